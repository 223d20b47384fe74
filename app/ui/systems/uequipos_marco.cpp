// The frame of the system panel: the layout and the display of one
// installation in the panel of its service, the pump rows and the eye
// buttons. Each service panel adds its branches (uequipos_<panel>.cpp).

#include "app/engine/resultados/aporte_solar.h"
#include "app/model/campos.h"
#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/systems/campos.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;

namespace {

// Brand box, "Modelo" label and name edit of each panel.
struct EquipoPanel {
  const char* marca;
  const char* modelo;
  const char* nombre;
};
constexpr EquipoPanel kEquiposPanel[] = {{"CBElecMarcaACS", "Label119", "EditNombreEqACS"},
                                         {"CBElecMarcaMixto", "Label19", "EditNombreEqMixto"},
                                         {"CBElecMarcaCale", "Label20", "EditNombreEqCale"},
                                         {"CBElecMarcaRefri", "Label114", "EditNombreEqRefri"},
                                         {"CBElecMarcaCaleRefri", "Label63", "EditNombreEqCaleRefri"},
                                         {"CBElecMarcaT", "Label22", "EditNombreEqT"}};

}  // namespace

void TTEquipos::DisponerPanelSistema() {
  const DatosGenerales d = Activo().GetDatosGenerales();
  for (const std::string& nombre : equipos::ControlesReinicio()) VisibleSiExiste(nombre, false);
  for (const char* nombre : {"EditQSRefRefri", "Label71", "EditQSRefCaleRefri", "Label74"})
    VisibleSiExiste(nombre, true);

  const TForm1& f = Principal();
  for (const EquipoPanel& p : kEquiposPanel)
    for (const char* nombre : {p.marca, p.modelo, p.nombre}) VisibleSiExiste(nombre, f.MostrarNombreEquipo);
  for (TSpeedButton* b : {SBCurvasACS2, SBCurvasMixto, SBCurvasMixto2, SBCurvasCale, SBCurvasCale2, SBCurvasRefri,
                          SBCurvasCaleRefri, SBCurvasT})
    b->SetVisible(f.EquiposDeCatalogo);
  const std::string tipoAcs = CBRaizACS->Text();
  SBCurvasACS->SetVisible(f.EquiposDeCatalogo && tipoAcs != "1 BC aire-agua dedicada" &&
                          tipoAcs != "1 Termo electrico" && tipoAcs != "1 Interacumulador electrico");

  TabSheet3->SetTabVisible(false);
  PBombas->Hide();
  for (int fila = 1; fila <= 6; ++fila) {
    for (int c = 0; c <= 4; ++c) CeldaBomba(fila, c)->Hide();
    CajaBomba(fila)->Hide();
    CeldaBomba(fila, 0)->SetText("60");
  }

  const std::string panel = equipos::TextoPanelDePosicion(RGTipoServicio->ItemIndex());
  int filas = 0;
  if (panel == "Calef+Refrig")
    DisponerCaleRefri(filas);
  else if (panel == "Refrigeración")
    DisponerRefri(filas);
  else if (panel == "Calefacción")
    DisponerCale(filas);
  else if (panel == "ACS")
    DisponerACS(filas);
  else if (panel == "ACS+Calef")
    DisponerMixto(filas);
  else if (panel == "ACS+Calef+Refrig")
    DisponerT(filas);
  // Without collectors, the share of the hot water covered by solar is typed
  // on the solar-thermal tab, whatever feeds the installation.
  if ((panel == "ACS" || panel == "ACS+Calef" || panel == "ACS+Calef+Refrig") && !aporte_solar::TieneCaptadores(d))
    TabSheet3->SetTabVisible(true);

  if (d.PerfilUso == 0) {
    VisibleSiExiste("Label93", false);
    VisibleSiExiste("Label327", false);
  }
}

void TTEquipos::MostrarInstalacion(Instalaciones& instalacion, const std::string& servicio) {
  Relleno relleno(*this);
  const equipos::Servicio* s = equipos::ServicioDeTexto(servicio);
  // The service of the panel that shows it: kept with the record, read by no calculation.
  if (s) instalacion.ServicioInstalacion = servicio;
  const Instalaciones antes = instalacion;
  RecordarDestino(instalacion);

  if (s) {
    const std::string texto = s->texto;
    if (texto == "ACS")
      MostrarACS(instalacion);
    else if (texto == "ACS+Calefaccion")
      MostrarMixto(instalacion);
    else if (texto == "Calefaccion")
      MostrarCale(instalacion);
    else if (texto == "Refrigeracion")
      MostrarRefri(instalacion);
    else if (texto == "Calefaccion+Refrigeracion")
      MostrarCaleRefri(instalacion);
    else if (texto == "ACS+Calefaccion+Refrigeracion")
      MostrarT(instalacion);
  }
  for (int fila = 1; fila <= 6; ++fila) {
    CajaBomba(fila)->SetEnabled(false);
    CajaBomba(fila)->SetColor(clSilver);
  }
  DimensionarBombas(instalacion, servicio);
  RellenarTablaBombas(instalacion);

  // Derived pump data written into the model make earlier results stale
  // (the model's list of descriptive fields decides what does not).
  if (!(instalacion == antes) && !campos::SoloDescriptivos(antes, instalacion)) Activo().InvalidarResultados();
}

void TTEquipos::RecordarDestino(const Instalaciones& instalacion) {
  const Edificio& e = Activo();
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sistema = *e.GetSistemaResidencial(s);
    for (int i = 0; i < sistema.NumInstalaciones(); ++i)
      if (sistema.GetInstalaciones(i) == &instalacion) {
        destino_ = {&e, s + 1, i + 1};
        return;
      }
  }
  destino_ = {};
}

void TTEquipos::AnadirFilaBomba(int fila, const std::string& nombre) {
  if (fila < 1 || fila > 6) return;
  for (int c = 0; c <= 4; ++c) CeldaBomba(fila, c)->Show();
  CajaBomba(fila)->Show();
  CeldaBomba(fila, 0)->SetText(nombre);
}

bool TTEquipos::MostrarDetalles() const {
  const std::string modo = Activo().GetDatosGenerales().Modo_Vision;
  return modo == "Completo" || (modo == "Simplificado" && VerDetallesSistema);
}

void TTEquipos::SBOjoAbiertoClick(TObject*) {
  VerDetallesSistema = true;
  DisponerPanelSistema();
  SBOjocerrado->Show();
  SBOjoAbierto->Hide();
}

void TTEquipos::SBOjocerradoClick(TObject*) {
  VerDetallesSistema = false;
  DisponerPanelSistema();
  SBOjoAbierto->Show();
  SBOjocerrado->Hide();
}

// ---------------------------------------------------------------------------
// Display and layout steps shared by the panels
// ---------------------------------------------------------------------------

void TTEquipos::Elegir(std::string_view caja, const std::string& texto, bool primeroSiNo) {
  if (auto* c = Buscar<TComboBox>(caja)) SeleccionarTexto(c, texto, primeroSiNo);
}

void TTEquipos::Numero(std::string_view edit, float valor, int decimales, int precision) {
  if (auto* e = Buscar<TEdit>(edit)) EscribirEdit(e, equipos::TextoNumero(valor, decimales, precision));
}

void TTEquipos::Entero(std::string_view edit, int valor) {
  if (auto* e = Buscar<TEdit>(edit)) EscribirEdit(e, equipos::TextoEntero(valor));
}

void TTEquipos::RellenarCampos(const Instalaciones& ins, std::string_view panel) {
  using equipos::Presentacion;
  for (const equipos::CampoPanel& c : equipos::CamposPanel(panel)) {
    switch (c.como) {
      case Presentacion::Real:
        Numero(c.control, ins.*c.real, c.decimales, c.precision);
        break;
      case Presentacion::Entero:
        Entero(c.control, ins.*c.entero);
        break;
      case Presentacion::Texto:
        Elegir(c.control, ins.*c.texto);
        break;
      case Presentacion::TextoOPrimero:
        Elegir(c.control, ins.*c.texto, true);
        break;
      case Presentacion::Indice:
        if (auto* caja = Buscar<TComboBox>(c.control)) caja->SetItemIndex(ins.*c.entero);
        break;
    }
  }
}

void TTEquipos::ElegirLadoInterior(std::string_view caja, const std::string& emisor) {
  auto* c = Buscar<TComboBox>(caja);
  if (!c) return;
  SeleccionarTexto(c, emisor, true);
  if (c->ItemIndex() == 0 && c->Items->Get(0) != emisor && equipos::EsLadoInterior(emisor)) {
    c->SetItemIndex(-1);
    c->SetText(emisor);
  }
}

void TTEquipos::AplicarTipologia(std::string_view etiqueta, std::string_view edit, const equipos::TituloTipologia& t) {
  if (t.cambia)
    if (TControl* l = Control(etiqueta)) l->SetCaption(t.texto);
  auto* e = Buscar<TEdit>(edit);
  if (!e || t.equipos == equipos::EstadoEquipos::SinCambio) return;
  const bool gris = t.equipos == equipos::EstadoEquipos::Gris;
  e->SetColor(gris ? clSilver : clWhite);
  e->SetReadOnly(gris);
}

std::function<std::string(std::string_view)> TTEquipos::LectorPanel() const {
  return [this](std::string_view caja) {
    const auto* c = Buscar<TComboBox>(caja);
    return c ? c->Text() : std::string();
  };
}

equipos::ContextoDisposicion TTEquipos::Contexto() const {
  return {MostrarDetalles(), Activo().GetDatosGenerales().PerfilUso};
}

void TTEquipos::AplicarDisposicion(const equipos::Disposicion& d, int& filas) {
  for (const auto& [nombre, visible] : d.visibles) VisibleSiExiste(nombre, visible);
  for (const auto& [imagen, fichero] : d.imagenes)
    if (auto* i = Buscar<TImage>(imagen)) CargarEsquema(i, fichero);
  for (const std::string& b : d.bombas) AnadirFilaBomba(++filas, b);
  if (d.pestanaSolar) TabSheet3->SetTabVisible(true);
  if (d.esquemaSolar >= 0) RBTipoInstalacionST->SetItemIndex(d.esquemaSolar);
  for (const auto& [nombre, titulo] : d.titulos)
    if (TControl* c = Control(nombre)) c->SetCaption(titulo);
  for (const equipos::Disposicion::Lugar& l : d.lugares)
    if (TControl* c = Control(l.control)) c->SetBounds(l.x, l.y, l.ancho, l.alto);
}

namespace {

bool Dentro(const TControl* c, const TWinControl* panel) {
  for (const TControl* p = c; p; p = p->Parent())
    if (p == panel) return true;
  return false;
}

void Recorrer(TWinControl* w, const std::function<void(TControl*)>& f) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    f(c);
    if (auto* h = dynamic_cast<TWinControl*>(c)) Recorrer(h, f);
  }
}

bool En(const std::vector<std::string>& lista, const std::string& nombre) {
  for (const std::string& n : lista)
    if (n == nombre) return true;
  return false;
}

}  // namespace

void TTEquipos::OcultarReinicio(TWinControl* panel) {
  for (const std::string& nombre : equipos::ControlesReinicio())
    if (TControl* c = Control(nombre); c && Dentro(c, panel)) c->Hide();
}

void TTEquipos::EnlazarPanel(TWinControl* panel, const EventosPanel& ev) {
  Recorrer(panel, [&](TControl* c) {
    const std::string& n = c->Name();
    if (En(ev.sinEventos, n)) return;
    if (auto* e = dynamic_cast<TEdit*>(c)) {
      const bool soloSalida = En(ev.soloSalida, n);
      if (ev.limpia && !soloSalida) {
        e->OnClick = Metodo(this, &TTEquipos::ENEquiposMixtoClick);
        if (!En(ev.soloClic, n)) e->OnChange = Metodo(this, &TTEquipos::ENEquiposMixtoClick);
      }
      if (!En(ev.salidaPropia, n)) e->OnExit = Metodo(this, &TTEquipos::EditfExit);
      if (En(ev.conEntrada, n)) e->OnEnter = Metodo(this, &TTEquipos::EditfExit);
    } else if (auto* b = dynamic_cast<TComboBox*>(c)) {
      if (ev.limpia) b->OnClick = Metodo(this, &TTEquipos::ENEquiposMixtoClick);
    }
  });
}
