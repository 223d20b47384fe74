// The system tree and the showing of the selected node: the system's data,
// its generator list, its installation in the panel of its service, the
// add and delete controls and the working mode.

#include <algorithm>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;

namespace {

const char* const kCoherencia = "La definición de equipos debe ser coherente con el sistema de ventilación definido.";

int IndiceSeleccionado(const TTreeView* arbol) {
  const TTreeNode* n = arbol->Selected();
  return n ? n->AbsoluteIndex() : -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tree
// ---------------------------------------------------------------------------

void TTEquipos::MostrarListaSistemas() {
  const std::vector<equipos::NodoArbol> nodos = equipos::NodosArbol(Activo());
  TTreeNodes& items = *LVSistemas->Items;
  items.Clear();
  TTreeNode* porNivel[3] = {nullptr, nullptr, nullptr};
  for (const equipos::NodoArbol& n : nodos) {
    const int nivel = n.nivel < 0 ? 0 : (n.nivel > 2 ? 2 : n.nivel);
    TTreeNode* padre = nivel == 0 ? nullptr : porNivel[nivel - 1];
    porNivel[nivel] = items.AddChild(padre, basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, n.texto));
  }
  for (int i = 0; i < items.Count(); ++i) items.Item(i)->Expand();
  AjustarArbol();
  if (items.Count() > 0) items.Item(items.Count() - 1)->SetSelected(true);
  const bool terciario = Activo().GetDatosGenerales().PerfilUso > 2;
  PCongruente->SetVisible(terciario && Principal().ComprobarDatosProyecto() == kCoherencia);
}

void TTEquipos::AjustarArbol() {
  // The tree takes the height its nodes need, never less than it was made
  // with: it shows its root and every node without a bar of its own. What
  // lies under it in the column moves with its lower edge, and the page
  // scrolls where the column grows past it.
  const int alto = std::max(kAltoArbol, LVSistemas->AltoContenido());
  const int cambio = alto - LVSistemas->Height();
  if (cambio == 0) return;
  for (int i = 0; i < Panel3->ControlCount(); ++i)
    if (TControl* c = Panel3->Controls(i); c != LVSistemas) c->SetTop(c->Top() + cambio);
  LVSistemas->SetHeight(alto);
  AjustarPanelEquipos();
}

void TTEquipos::LeerSeleccionSistema() {
  equipos::LeerSeleccion(Activo(), LVSistemas->Items->Count(), IndiceSeleccionado(LVSistemas), SistemaActual,
                         InstalacionActual);
}

void TTEquipos::SeleccionarNodoSistema(int indice) {
  if (indice < 0 || indice >= LVSistemas->Items->Count()) return;
  LVSistemas->Items->Item(indice)->SetSelected(true);
}

// ---------------------------------------------------------------------------
// Showing the selected node
// ---------------------------------------------------------------------------

void TTEquipos::LVSistemasClick(TObject*) {
  const int s = IndiceSeleccionado(LVSistemas);
  if (s < 0) return;
  if (s > 2 * Activo().NumSistemasResidenciales()) {
    MostrarVentilacion();
    return;
  }
  SeleccionarSistema();
  LeerSeleccionSistema();
  SistemaMostrado = SistemaActual;
  GBVentilacion->Hide();
  AjustarPanelEquipos();
}

void TTEquipos::SeleccionarSistema() {
  const TTreeNode* nodo = LVSistemas->Selected();
  if (nodo == nullptr) return;
  PanelListo = false;
  {
    Relleno relleno(*this);
    if (nodo->Level() != 0) {
      CBRaiz->Hide();
      Label18->Show();
      Label251->Show();
      GroupBox4->Show();
      SpeedButton16->SetVisible(RGModo_Vision2->ItemIndex() != 0);
      BitBtn3->Hide();
      Label110->Hide();
      LeerSeleccionSistema();
      if (Instalaciones* ins = InstalacionNumero(SistemaActual, InstalacionActual)) {
        const SistemaResidencial& sistema = *SistemaNumero(SistemaActual);
        MostrarDatosSistema(sistema);
        const std::string servicio = sistema.GetTipoSistema();
        const std::string tipologia = ins->TipoInstalacionesG;
        ListarGeneradoresSistema(tipologia, servicio);
        MostrarInstalacion(*ins, servicio);
        DisponerPanelSistema();
        MostrarInstalacion(*ins, servicio);
      }
    } else {
      for (TControl* c : std::initializer_list<TControl*>{GeneradorACS, GeneradorT, GeneradorCaleRefri, GeneradorCale,
                                                          GeneradorRefri, GeneradorMixto, GroupBox4})
        c->Hide();
      BitBtn3->Show();
      Label110->Show();
      PBombas->Hide();
      Label18->Hide();
      Label251->Hide();
      ActualizarGeneradoresServicio();
      CBRaiz->Show();
      CBRaiz->SetItemIndex(0);
    }
    DisponerControlesServicio();
    AplicarModoTrabajoSistema();
  }
  PanelListo = true;
  RGModo_Vision2->Show();
  AjustarPanelEquipos();
}

void TTEquipos::MostrarDatosSistema(const SistemaResidencial& sistema) {
  LACS->Hide();
  for (TEdit* e : {EAcondSistemaACS, EAcondSistemaACSCalefac, EAcondSistemaCalef, EAcondSistemaRefrig,
                   EAcondSistemaCalefRefrig, EAcondSistemaT})
    e->Hide();
  for (TLabel* l : {LACSCalef, LCale, LRefri, LCalefRefrig, LT}) l->Show();
  EscribirEdit(NombreSistema, sistema.GetNombre());
  const std::string acs = equipos::TextoNumero(sistema.GetSupACS(), 2);
  EscribirEdit(EAcondSistemaACS, acs);
  EscribirEdit(EAcondSistemaACSCalefac, acs);
  EscribirEdit(EAcondSistemaT, acs);
  EscribirEdit(EAcondSistemaCalef, equipos::TextoNumero(sistema.GetSupCalefaccion(), 2));
  const std::string refri = equipos::TextoNumero(sistema.GetSupRefrigeracion(), 2);
  EscribirEdit(EAcondSistemaRefrig, refri);
  EscribirEdit(EAcondSistemaCalefRefrig, refri);

  struct Area {
    const char* servicio;
    TLabel* etiqueta;
    TEdit* edit;
  };
  const Area areas[] = {{"Calefaccion+Refrigeracion", LCalefRefrig, EAcondSistemaCalefRefrig},
                        {"Refrigeracion", LRefri, EAcondSistemaRefrig},
                        {"Calefaccion", LCale, EAcondSistemaCalef},
                        {"ACS", LACS, EAcondSistemaACS},
                        {"ACS+Calefaccion", LACSCalef, EAcondSistemaACSCalefac},
                        {"ACS+Calefaccion+Refrigeracion", LT, EAcondSistemaT}};
  const std::string servicio = sistema.GetTipoSistema();
  for (const Area& a : areas) {
    if (servicio != a.servicio) continue;
    RGTipoServicio->SetItemIndex(equipos::ServicioDeTexto(servicio)->posicion);
    a.etiqueta->Show();
    a.edit->Show();
  }
}

void TTEquipos::DisponerControlesServicio() {
  BBEliminaServicio->Hide();
  const auto editables = [this] {
    for (TEdit* e : {NombreSistema, EAcondSistemaACS, EAcondSistemaCalef, EAcondSistemaRefrig, EAcondSistemaACSCalefac,
                     EAcondSistemaCalefRefrig}) {
      e->SetReadOnly(false);
      e->SetColor(clWhite);
    }
  };
  const TTreeNode* nodo = LVSistemas->Selected();
  if (LVSistemas->Items->Count() == 0) {
    editables();
    RGTipoServicio->SetEnabled(false);
    return;
  }
  const int nivel = nodo ? nodo->Level() : -1;
  if (nivel == 0) {
    RGTipoServicio->Show();
    RGTipologiaInstalacion->SetItemIndex(1);
    RGTipologiaInstalacion->SetVisible(Activo().GetDatosGenerales().PerfilUso != 0);
  } else if (nivel == 1 || nivel == 2) {
    BBEliminaServicio->Show();
    RGTipologiaInstalacion->Hide();
    RGTipoServicio->Hide();
  }
  if (nivel >= 0 && nivel <= 2) editables();
}

void TTEquipos::AplicarModoTrabajoSistema() {
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == "Simplificado";
  SBOjocerrado->SetVisible(simplificado && VerDetallesSistema);
  SBOjoAbierto->SetVisible(simplificado && !VerDetallesSistema);
  for (const std::string& nombre : equipos::EditsModoSimplificado()) {
    auto* e = Buscar<TEdit>(nombre);
    if (!e) continue;
    e->SetReadOnly(simplificado);
    e->SetColor(simplificado ? clSilver : clWindow);
  }
}

// ---------------------------------------------------------------------------
// Generator kinds and the add-service group
// ---------------------------------------------------------------------------

void TTEquipos::ListarGeneradoresSistema(const std::string& tipologia, const std::string& servicio) {
  const int perfil = Activo().GetDatosGenerales().PerfilUso;
  for (TComboBox* c : {CBRaizACS, CBRaizMixto, CBRaizCale, CBRaizRefri, CBRaizCaleRefri, CBRaizT}) c->Items->Clear();
  const equipos::Servicio* s = equipos::ServicioDeTexto(servicio);
  if (!s) return;
  if (auto* c = Buscar<TComboBox>(s->caja)) c->Items->Assign(equipos::ListarGeneradores(tipologia, servicio, perfil));
}

void TTEquipos::ListarGeneradoresServicio(const std::string& tipologia, const std::string& servicio) {
  CBRaiz->Items->Clear();
  CBRaiz->Items->Assign(equipos::ListarGeneradores(tipologia, servicio, Activo().GetDatosGenerales().PerfilUso));
}

void TTEquipos::ActualizarGeneradoresServicio() {
  ListarGeneradoresServicio(equipos::TextoTipologia(RGTipologiaInstalacion->ItemIndex()),
                            equipos::TextoServicio(RGTipoServicio->ItemIndex()));
}

void TTEquipos::RGTipologiaInstalacionClick(TObject*) {
  ActualizarGeneradoresServicio();
  CBRaiz->SetItemIndex(0);
  GBVentilacion->Hide();
}

float TTEquipos::PotenciaCalefaccionDefecto(const Instalaciones& instalacion) const {
  return equipos::PotenciaCalefaccionDefecto(Activo(), instalacion);
}

float TTEquipos::PotenciaRefrigeracionDefecto(const Instalaciones& instalacion) const {
  return equipos::PotenciaRefrigeracionDefecto(Activo(), instalacion);
}

equipos::PotenciasDefecto TTEquipos::PotenciasDeCadaUnidad(const Instalaciones& instalacion) const {
  const SistemaResidencial* s = SistemaNumero(Destino().sistema);
  return equipos::PotenciasDeCadaUnidad(Activo(), s != nullptr ? s->GetTipoSistema() : instalacion.ServicioInstalacion,
                                        instalacion);
}

float TTEquipos::CaudalUTADefecto() const { return equipos::CaudalUTADefecto(Activo()); }
