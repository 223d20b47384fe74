// Adding a system: the "Crear instalación" command, the new system with its
// first installation, and the equipment of an installation ("Crear" and
// "Rellenar").

#include <functional>
#include <initializer_list>

#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/systems/anadir.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"
#include "platform/rtl/numeros.h"

using namespace ui;

namespace {

const char* const kCoherencia = "La definición de equipos debe ser coherente con el sistema de ventilación definido.";

}  // namespace

void TTEquipos::BitBtn3Click(TObject*) {
  GBVentilacion->Hide();
  const int perfil = Activo().GetDatosGenerales().PerfilUso;
  if (PanelListo) AnadirServicioElegido(perfil);
  // Also after a refusal.
  Activo().InvalidarResultados();
}

void TTEquipos::CBRaizChange(TObject*) { GBVentilacion->Hide(); }

void TTEquipos::AnadirServicioElegido(int perfil) {
  const int servicio = RGTipoServicio->ItemIndex();
  const int tipologia = RGTipologiaInstalacion->ItemIndex();
  const equipos::ServicioNuevo* nuevo = equipos::ServicioNuevoDe(servicio);
  if (nuevo == nullptr) return;
  if (CBRaiz->ItemIndex() < 0) {
    rtl::host().Mensaje("Se debe elegir un tipo de generador. No se construye el sistema", "AVISO", rtl::Botones::Ok);
    return;
  }
  const std::string tipo = CBRaiz->Text();
  const std::vector<std::string> avisos = equipos::ComprobarCoexistencia(Activo(), servicio, tipologia, tipo);
  // Every rule the new system breaks, in one box.
  if (!avisos.empty()) {
    rtl::host().Mensaje(equipos::MensajeCoexistencia(avisos), "AVISO", rtl::Botones::Ok);
    return;
  }

  // The panel of the new system: its name, its area and its generator kind.
  for (TEdit* e : {EAcondSistemaACS, EAcondSistemaCalef, EAcondSistemaRefrig, EAcondSistemaACSCalefac,
                   EAcondSistemaCalefRefrig, EAcondSistemaT})
    EscribirEdit(e, "0");
  EscribirEdit(NombreSistema, nuevo->nombre);
  auto* area = Buscar<TEdit>(nuevo->area);
  EscribirEdit(area, ESAcondDoble->Text());
  for (TEdit* e : {NombreSistema, EAcondSistemaACS, EAcondSistemaCalef, EAcondSistemaRefrig, EAcondSistemaACSCalefac,
                   EAcondSistemaCalefRefrig}) {
    e->SetReadOnly(false);
    e->SetColor(clWhite);
  }
  for (TEdit* e : {EAcondSistemaACS, EAcondSistemaCalef, EAcondSistemaRefrig, EAcondSistemaACSCalefac,
                   EAcondSistemaCalefRefrig, EAcondSistemaT})
    e->SetVisible(e == area);

  const std::string textoServicio = equipos::TextoServicio(servicio);
  const std::string textoTipologia = equipos::TextoTipologia(tipologia);
  {
    Relleno relleno(*this);
    ListarGeneradoresSistema(textoTipologia, textoServicio);
    if (auto* raiz = Buscar<TComboBox>(equipos::ServicioDeTexto(textoServicio)->caja))
      raiz->SetItemIndex(CBRaiz->ItemIndex());
    MostrarListaSistemas();
    if (LVSistemas->Items->Count() > 0) SeleccionarNodoSistema(0);
    DisponerPanelSistema();
  }

  if (AnadirSistema()) {
    LeerSeleccionSistema();
    if (Instalaciones* ins = InstalacionNumero(SistemaActual, InstalacionActual)) {
      const std::string kind = SistemaNumero(SistemaActual)->GetTipoSistema();
      CrearEquiposSistema(*ins, "Crear");
      MostrarInstalacion(*ins, kind);
    }
  }

  const int n = Activo().NumSistemasResidenciales();
  MostrarListaSistemas();
  SeleccionarNodoSistema(2 * n);
  SeleccionarSistema();
  LeerSeleccionSistema();
  SistemaMostrado = SistemaActual;
  PCongruente->SetVisible(perfil > 2 && Principal().ComprobarDatosProyecto() == kCoherencia);
}

bool TTEquipos::AnadirSistema() {
  const int servicio = RGTipoServicio->ItemIndex();
  const equipos::ServicioNuevo* nuevo = equipos::ServicioNuevoDe(servicio);
  if (nuevo == nullptr) return false;
  const std::string texto = Buscar<TEdit>(nuevo->area)->Text();
  // A text that is no number, or a number the key refuses, is no area.
  const std::optional<double> leido = rtl::ParseNumber(texto);
  if (!leido || *leido <= 0) {
    rtl::host().Mensaje("La superficie acondicionada tiene que ser mayor que cero. No se crea el sistema",
                        "Valor incorrecto", rtl::Botones::Ok);
    return false;
  }
  if (!equipos::TextoValido(texto, "Area")) {
    // Past the largest area: the key's one box, naming the field.
    const entrada::CampoEnCurso campo = rotulos::CampoDe(Buscar<TEdit>(nuevo->area));
    FunBas->ValidarDato(texto, "Area");
    return false;
  }

  const std::string textoServicio = equipos::TextoServicio(servicio);
  const std::string textoTipologia = equipos::TextoTipologia(RGTipologiaInstalacion->ItemIndex());
  const std::string tipo = Buscar<TComboBox>(equipos::ServicioDeTexto(textoServicio)->caja)->Text();
  {
    Relleno relleno(*this);
    ListarGeneradoresSistema(textoTipologia, textoServicio);
    // The refilled list keeps the kind the command put there.
    Buscar<TComboBox>(equipos::ServicioDeTexto(textoServicio)->caja)->SetText(tipo);
  }
  const Instalaciones registro = RellenarInstalacionDefecto(textoServicio, textoTipologia);

  float acs = 0, calefaccion = 0, refrigeracion = 0;
  if (nuevo->acs) acs = FunBas->ValidarDato(texto, "Area");
  if (nuevo->calefaccion) calefaccion = FunBas->ValidarDato(texto, "Area");
  if (nuevo->refrigeracion) refrigeracion = FunBas->ValidarDato(texto, "Area");
  auto* sistema = new SistemaResidencial(NombreSistema->Text(), acs, calefaccion, refrigeracion, textoServicio);
  sistema->AnadirInstalaciones(registro);
  Activo().AnadirSistemaResidencial(sistema);

  MostrarListaSistemas();
  SeleccionarNodoSistema(LVSistemas->Items->Count() - 1);
  SeleccionarSistema();
  return true;
}

void TTEquipos::RecordarDiseno() {
  std::function<void(TWinControl*)> recorrer = [&](TWinControl* w) {
    for (int i = 0; i < w->ControlCount(); ++i) {
      TControl* c = w->Controls(i);
      if (auto* e = dynamic_cast<TEdit*>(c)) diseno_[e->Name()] = {e->Text(), -1};
      if (auto* b = dynamic_cast<TComboBox*>(c)) diseno_[b->Name()] = {b->Text(), b->ItemIndex()};
      if (auto* h = dynamic_cast<TWinControl*>(c)) recorrer(h);
    }
  };
  for (TWinControl* p : std::initializer_list<TWinControl*>{GeneradorACS, GeneradorMixto, GeneradorCale, GeneradorRefri,
                                                            GeneradorCaleRefri, GeneradorT, PBombas})
    recorrer(p);
  // The generator kind is the one the add step puts in the panel.
  for (const equipos::Servicio& s : equipos::Servicios()) diseno_.erase(s.caja);
}

Instalaciones TTEquipos::RellenarInstalacionDefecto(const std::string& servicio, const std::string& tipologia) {
  equipos::LectorControles lector;
  lector.texto = [this](std::string_view nombre) {
    if (auto d = diseno_.find(std::string(nombre)); d != diseno_.end()) return d->second.first;
    const TControl* c = Control(nombre);
    return c ? c->Text() : std::string();
  };
  lector.indice = [this](std::string_view nombre) {
    if (auto d = diseno_.find(std::string(nombre)); d != diseno_.end()) return d->second.second;
    const auto* c = Buscar<TComboBox>(nombre);
    return c ? c->ItemIndex() : -1;
  };
  return equipos::InstalacionDefecto(servicio, tipologia, lector);
}

void TTEquipos::CrearEquiposSistema(Instalaciones& instalacion, const std::string& modo,
                                    const Instalaciones* previa) {
  std::string tipo;
  if (modo == "Crear")
    if (const equipos::Servicio* s = equipos::ServicioDeTexto(instalacion.ServicioInstalacion))
      if (auto* raiz = Buscar<TComboBox>(s->caja)) tipo = raiz->Text();
  const Instalaciones antes = instalacion;
  // A refill lets the pumps follow from the installation as it stood before
  // the change that asked for it: a flow typed before stays.
  const std::vector<std::string> avisos = equipos::CrearEquipos(
      instalacion, modo, equipos::EntradasDeEdificio(Activo()), PotenciaCalefaccionDefecto(instalacion),
      PotenciaRefrigeracionDefecto(instalacion), tipo, previa != nullptr ? previa : &antes);
  // Kept as the project file keeps it: a reopened building computes the same.
  RedondearComoEnFichero(instalacion);
  for (const std::string& a : avisos) rtl::host().Mensaje(a, "AVISO", rtl::Botones::Ok);
  if (!(instalacion == antes)) Activo().InvalidarResultados();
}
