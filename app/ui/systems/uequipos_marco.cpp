// The frame of the system panel: the layout and the display of one
// installation in the panel of its service, the pump rows and the eye
// buttons. Each service panel adds its branches (uequipos_<panel>.cpp).

#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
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
  if (panel == "Calef+Refrig") DisponerCaleRefri(filas);
  else if (panel == "Refrigeración") DisponerRefri(filas);
  else if (panel == "Calefacción") DisponerCale(filas);
  else if (panel == "ACS") DisponerACS(filas);
  else if (panel == "ACS+Calef") DisponerMixto(filas);
  else if (panel == "ACS+Calef+Refrig") DisponerT(filas);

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
    if (texto == "ACS") MostrarACS(instalacion);
    else if (texto == "ACS+Calefaccion") MostrarMixto(instalacion);
    else if (texto == "Calefaccion") MostrarCale(instalacion);
    else if (texto == "Refrigeracion") MostrarRefri(instalacion);
    else if (texto == "Calefaccion+Refrigeracion") MostrarCaleRefri(instalacion);
    else if (texto == "ACS+Calefaccion+Refrigeracion") MostrarT(instalacion);
  }
  for (int fila = 1; fila <= 6; ++fila) {
    CajaBomba(fila)->SetEnabled(false);
    CajaBomba(fila)->SetColor(clSilver);
  }
  DimensionarBombas(instalacion, servicio);
  RellenarTablaBombas(instalacion);

  // Derived pump data written into the model make earlier results stale.
  if (!(instalacion == antes)) Activo().InvalidarResultados();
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
