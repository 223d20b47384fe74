// The choice lists of the service panels: a change goes into the shown
// installation at once, lays the panel out again and, when the choice
// decides the equipment, refills it and resets the solar-thermal defaults.
// The root-generator lists refuse a second known-efficiency generator.

#include <optional>

#include "app/engine/resultados/demanda_acs.h"
#include "app/model/campos.h"
#include "app/model/edificio.h"
#include "app/project/catalogo_equipos.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/opciones.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"
#include "platform/rtl/host.h"

using namespace ui;

namespace {

int NodoSeleccionado(const TTreeView* arbol) {
  const TTreeNode* n = arbol->Selected();
  return n ? n->AbsoluteIndex() : -1;
}

}  // namespace

void TTEquipos::GuardarOpcionSistema(const std::string& nombre) {
  if (Instalaciones* ins = InstalacionDestino()) {
    const std::string servicio = SistemaNumero(Destino().sistema)->GetTipoSistema();
    const Instalaciones antes = *ins;
    equipos::OpcionPanel opcion;
    bool rellenar = false;
    if (equipos::OpcionDe(servicio, nombre, opcion)) {
      const std::string lista =
          nombre != "TipologiaV" ? nombre : (servicio == "ACS" ? "CBTipologiaV" : "CBTipologiaVMixto");
      if (auto* caja = Buscar<TComboBox>(lista)) {
        if (opcion.texto != nullptr) {
          ins->*opcion.texto = caja->Text();
          Relleno relleno(*this);
          SeleccionarTexto(caja, ins->*opcion.texto);
        } else {
          ins->*opcion.indice = caja->ItemIndex();
        }
        rellenar = opcion.rellena;
        // A boiler's kind brings its own part-load curve, in every panel; a
        // refill loads it with the rest of the equipment.
        if (!rellenar && opcion.texto != nullptr && TipoCalderaDe(*ins) == &(ins->*opcion.texto))
          CargarCurvaCaldera(*ins);
      }
    }
    {
      Relleno relleno(*this);
      DisponerPanelSistema();
    }
    if (rellenar) {
      CrearEquiposSistema(*ins, "Rellenar", &antes);
      RellenarSolarTermicaDefecto();
    }
    equipos::CompletarLoQueElCalculoPide(*ins, antes, servicio);
    MostrarInstalacion(*ins, servicio);
    if (!(*ins == antes) && !campos::SoloDescriptivos(antes, *ins)) Activo().InvalidarResultados();
  }
  SeleccionarSistema();
}

void TTEquipos::RellenarEquiposSistema() {
  GuardarSistema("Todo", 0);
  if (Instalaciones* ins = InstalacionDestino()) CrearEquiposSistema(*ins, "Rellenar");
  RellenarSolarTermicaDefecto();
  SeleccionarSistema();
}

void TTEquipos::RellenarSolarTermicaDefecto() {
  DatosGenerales d = Activo().GetDatosGenerales();
  const int tipo = RBTipoInstalacionST->ItemIndex();
  // The field the installations fed from it ask for, all of them, in any
  // order they were made; none when no installation is fed from it, so that
  // a feed tried and left takes back the field it proposed.
  equipos::CampoSolarPedido pedido = equipos::CampoSolarDe(Activo(), resultados::LitrosACSDiaUsados(Activo()));
  if (!pedido.alimentado) pedido.perdidaColector = tipo == 1 || tipo == 3 ? 3.0f : 4.0f;
  const equipos::SolarTermicaDefecto s = equipos::CampoSolarDefecto(pedido.litros, pedido.perdidaColector);
  {
    // The tab shows the defaults it stores.
    Relleno relleno(*this);
    if (auto* e = Buscar<TEdit>("EditNcolectores")) EscribirEdit(e, std::to_string(s.colectores));
    for (const auto& v : s.valores)
      if (auto* e = Buscar<TEdit>(v.edit)) EscribirEdit(e, v.texto);
    if (auto* g = Buscar<TRadioGroup>("RGTipoColector")) g->SetItemIndex(0);
    if (auto* l = Buscar<TLabel>("LabelIntercambiador")) l->SetCaption(s.rotuloIntercambiador);
  }
  equipos::AplicarSolarTermicaDefecto(d, s, tipo);
  Activo().SetDatosGenerales(d);
  // The typed share can be edited again once no collectors are proposed.
  AjustarAporteSolar();
}

void TTEquipos::CambioOpcion(const std::string& lista) {
  if (Rellenando()) return;
  GuardarOpcionSistema(lista);
}

void TTEquipos::CambioEmisor(const std::string& lista, bool rehacerArbol) {
  if (Rellenando()) return;
  GuardarOpcionSistema(lista);
  if (!rehacerArbol) return;
  const int nodo = NodoSeleccionado(LVSistemas);
  MostrarListaSistemas();
  SeleccionarNodoSistema(nodo);
}

void TTEquipos::CambioRaiz(const std::string& sufijo) {
  if (Rellenando()) return;
  const std::string lista = "CBRaiz" + sufijo;
  auto* caja = Buscar<TComboBox>(lista);
  if (caja == nullptr) return;
  const int nodo = NodoSeleccionado(LVSistemas);
  const std::string tipo = caja->Text();
  std::vector<std::string> servicios;
  for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s)
    servicios.push_back(Activo().GetSistemaResidencial(s)->GetTipoSistema());
  const std::string rechazo = equipos::RechazoRaiz(lista, servicios, tipo);
  if (!rechazo.empty()) {
    // Refused: the stored kind is shown again and nothing of the model changes.
    rtl::host().Mensaje(rechazo, "AVISO", rtl::Botones::Ok);
    SeleccionarSistema();
    LeerSeleccionSistema();
    SistemaMostrado = SistemaActual;
    return;
  }
  GuardarOpcionSistema(lista);
  MostrarListaSistemas();
  SeleccionarNodoSistema(nodo);
  ListarMarcasEquipo(sufijo, equipos::GrupoCatalogoEquipo(tipo), equipos::ElementoCatalogoEquipo(tipo));
  if (auto* marca = Buscar<TComboBox>("CBElecMarca" + sufijo)) marca->SetItemIndex(0);
  RellenarEquiposSistema();
}

void TTEquipos::CBRaizACSChange(TObject*) { CambioRaiz("ACS"); }

void TTEquipos::EnlazarOpciones() {
  static constexpr const char* kRaices[] = {"ACS", "Mixto", "Cale", "Refri", "CaleRefri", "T"};
  for (const char* s : kRaices)
    if (auto* c = Buscar<TComboBox>(std::string("CBRaiz") + s)) {
      const std::string sufijo = s;
      c->OnChange = sufijo == "ACS" ? Metodo(this, &TTEquipos::CBRaizACSChange)
                                    : TNotifyEvent([this, sufijo](TObject*) { CambioRaiz(sufijo); });
    }
  for (const std::string& lista : equipos::ListasOpcion()) {
    if (lista.rfind("CBRaiz", 0) == 0) continue;
    if (lista == "TipologiaV") {
      for (const char* t : {"CBTipologiaV", "CBTipologiaVMixto"})
        if (auto* c = Buscar<TComboBox>(t)) c->OnChange = [this](TObject*) { CambioOpcion("TipologiaV"); };
      continue;
    }
    auto* c = Buscar<TComboBox>(lista);
    if (c == nullptr) continue;
    if (lista.rfind("RGEmisor", 0) == 0)
      c->OnChange = [this, lista](TObject*) { CambioEmisor(lista, lista != "RGEmisorT"); };
    else if (lista == "RBTipoDistriACS2")
      c->OnChange = [this, lista](TObject*) {
        if (Rellenando()) return;
        GuardarOpcionSistema(lista);
        RellenarEquiposSistema();
      };
    else
      c->OnChange = [this, lista](TObject*) { CambioOpcion(lista); };
  }
  // The fuel of a second known-efficiency generator has no field: its change stores nothing.
  if (auto* c = Buscar<TComboBox>("CBCombRDCale2")) c->OnChange = [this](TObject*) { CambioOpcion("CBCombRDCale2"); };
}

// ---------------------------------------------------------------------------
// Generator power edits and the help buttons
// ---------------------------------------------------------------------------

void TTEquipos::EditQcalorMixtoExit(TObject*) {
  if (Rellenando()) return;
  const std::string modo = Activo().GetDatosGenerales().Modo_Vision;
  const Instalaciones* mostrada = InstalacionDestino();
  const std::optional<Instalaciones> antes =
      mostrada != nullptr ? std::optional<Instalaciones>(*mostrada) : std::nullopt;
  GuardarSistema("Parte", SistemaMostrado);
  if (Instalaciones* ins = InstalacionDestino(); ins && antes && modo == "Simplificado") {
    // The simplified mode refills on a typed power; like every refill it
    // re-derives only what the power bears on, from the installation as it
    // stood: a fuel, a store or a set-point chosen in either mode stays.
    CrearEquiposSistema(*ins, "Rellenar", &*antes);
    MostrarInstalacion(*ins, SistemaNumero(Destino().sistema)->GetTipoSistema());
  }
  SeleccionarSistema();
}

void TTEquipos::BitBtnRadiaTClick(TObject*) {
  rtl::host().Mensaje("Los cálculos de suelo radiante son aproximados, no se contempla inercia.", "AVISO",
                      rtl::Botones::Ok);
}

void TTEquipos::BitBtn1islamMixtoClick(TObject*) {
  rtl::host().Mensaje(
      "El valor de calor perdido (W/mºC) se puede estimar mediante un programa de cálculo de aislamiento en un caso "
      "concreto.",
      "AVISO", rtl::Botones::Ok);
}

void TTEquipos::BitBtn4mixto2Click(TObject*) {
  rtl::host().Mensaje(
      "El valor de UA del depósito (W/ºC ó W/K, que es lo mismo) se puede estimar mediante un programa de cálculo de "
      "aislamiento en un caso concreto.",
      "AVISO", rtl::Botones::Ok);
}

void TTEquipos::EnlazarPotencias() {
  for (const char* n : {"EditQcalorACS", "EditQcalorACS2", "EditQcalorCale", "EditQcalorCale2", "EditQcalorMixto",
                        "EditQcalorMixto2", "EditCalorACS", "EditCalorACS2", "EditCalorCale", "EditCalorCale2",
                        "EditCalorMixto", "EditCalorMixto2", "EditCalorCaleRefri", "EditCalorCaleRefri2", "EditCalorT",
                        "EditQTRefRefri", "EditQTRefRefri2", "EditQTRefCaleRefri", "EditQTRefCaleRefri2", "EditQTRefT",
                        "EditACSRApoyo", "Edit2"})
    if (auto* e = Buscar<TEdit>(n)) e->OnExit = Metodo(this, &TTEquipos::EditQcalorMixtoExit);
  for (const char* b : {"BitBtnRadiaT", "BitBtnRadiaCale", "BitBtnRadiaMixto"})
    if (auto* x = Buscar<TBitBtn>(b)) x->OnClick = Metodo(this, &TTEquipos::BitBtnRadiaTClick);
  for (const char* b : {"BitBtn1islamACS", "BitBtn1islamT", "BitBtn1islamMixto", "BitBtn1islamES"})
    if (auto* x = Buscar<TBitBtn>(b)) x->OnClick = Metodo(this, &TTEquipos::BitBtn1islamMixtoClick);
  for (const char* b : {"BitBtn4mixto2", "BitBtn1mixto2"})
    if (auto* x = Buscar<TBitBtn>(b)) x->OnClick = Metodo(this, &TTEquipos::BitBtn4mixto2Click);
}
