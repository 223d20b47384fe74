#include "app/ui/systems/catalogo.h"

#include "app/model/sistema_residencial.h"
#include "platform/rtl/numeros.h"

namespace equipos {

// ---------------------------------------------------------------------------
// Generator kinds
// ---------------------------------------------------------------------------

namespace {

struct KindCatalogo {
  const char* tipo;
  const char* grupo;
  const char* elemento;
};
constexpr KindCatalogo kKinds[] = {
    {"1 Caldera", "Generadores", "Generadores"},
    {"1 Caldera Mixta", "Generadores", "Generadores"},
    {"1 BC aire-agua", "EquipoAW", "BC_aire_agua"},
    {"Enfriadora agua cond.aire", "EquipoAW", "Enfriadora_agua_cond_aire"},
    {"1 BC aire-agua + 1 Caldera", "EquipoAW", "BC_aire_agua"},
    {"Equipo de Ventana", "EquipoAA", "Equipo_de_Ventana"},
    {"Equipo Split", "EquipoAA", "Equipo_Split"},
    {"Rooftop", "EquipoAA", "Rooftop"},
    {"Equipo MultiSplit", "EquipoAA", "Equipo_MultiSplit"},
    {"Equipo Conductos", "EquipoAA", "Equipo_Conductos"},
    {"Caudal refrigerante variable", "EquipoAA", "Caudal_refrigerante_variable"},
};

}  // namespace

EntradaCatalogo EntradaCatalogoEquipo(std::string_view tipo) {
  for (const KindCatalogo& k : kKinds)
    if (tipo == k.tipo) return {k.grupo, k.elemento};
  return {};
}

std::string GrupoCatalogoEquipo(const std::string& tipo) { return EntradaCatalogoEquipo(tipo).grupo; }

std::string ElementoCatalogoEquipo(const std::string& tipo) { return EntradaCatalogoEquipo(tipo).elemento; }

// ---------------------------------------------------------------------------
// Panels
// ---------------------------------------------------------------------------

const std::vector<PanelCatalogo>& PanelesCatalogo() {
  static const std::vector<PanelCatalogo> paneles = {
      {"Mixto", "ACS+Calefaccion", "CBElecMarcaMixto", "CBRaizMixto", "Label19", "EditNombreEqMixto"},
      {"ACS", "ACS", "CBElecMarcaACS", "CBRaizACS", "Label119", "EditNombreEqACS"},
      {"Cale", "Calefaccion", "CBElecMarcaCale", "CBRaizCale", "Label20", "EditNombreEqCale"},
      {"Refri", "Refrigeracion", "CBElecMarcaRefri", "CBRaizRefri", "Label114", "EditNombreEqRefri"},
      {"CaleRefri", "Calefaccion+Refrigeracion", "CBElecMarcaCaleRefri", "CBRaizCaleRefri", "Label63",
       "EditNombreEqCaleRefri"},
      {"T", "ACS+Calefaccion+Refrigeracion", "CBElecMarcaT", "CBRaizT", "Label22", "EditNombreEqT"},
  };
  return paneles;
}

namespace {

template <typename Campo>
const PanelCatalogo* PanelPor(Campo campo, std::string_view texto) {
  for (const PanelCatalogo& p : PanelesCatalogo())
    if (texto == p.*campo) return &p;
  return nullptr;
}

}  // namespace

const PanelCatalogo* PanelCatalogoDeClave(std::string_view clave) { return PanelPor(&PanelCatalogo::clave, clave); }

const PanelCatalogo* PanelCatalogoDeServicio(std::string_view servicio) {
  return PanelPor(&PanelCatalogo::servicio, servicio);
}

// ---------------------------------------------------------------------------
// Model grid
// ---------------------------------------------------------------------------

const std::array<const char*, kColumnasModelos>& CabecerasModelos() {
  static constexpr std::array<const char*, kColumnasModelos> cabeceras = {
      "Modelo", "CapTRef(kW)", "CapSenRef(kW)", "ConRef(kW)", "EER", "CapCal(kW)", "ConCal(kW)", "COP"};
  return cabeceras;
}

const std::array<int, kColumnasModelos>& AnchosModelos() {
  static constexpr std::array<int, kColumnasModelos> anchos = {300, 80, 100, 80, 40, 80, 80, 40};
  return anchos;
}

std::vector<std::string> FilaModelo(const ModeloCatalogo& m) {
  const auto texto = [](float v) { return rtl::NumeroATextoComa(v, 1); };
  const float eer = m.ConRef > 0 ? m.PotTotRef / m.ConRef : 0.0f;
  const float cop = m.ConCal > 0 ? m.PotCal / m.ConCal : 0.0f;
  return {m.modelo,     texto(m.PotTotRef), texto(m.PotSenRef), texto(m.ConRef), texto(eer),
          texto(m.PotCal), texto(m.ConCal), texto(cop)};
}

std::optional<std::vector<std::vector<std::string>>> FilasModelos(const CatalogoEquipos& catalogo,
                                                                  std::string_view marca, std::string_view grupo,
                                                                  std::string_view elemento) {
  const std::vector<XMLNode> nodos = catalogo.Recorrer(marca, grupo, elemento);
  if (nodos.empty()) return std::nullopt;
  std::vector<std::vector<std::string>> filas;
  filas.emplace_back(CabecerasModelos().begin(), CabecerasModelos().end());
  for (const ModeloCatalogo& m : ModelosCatalogo(nodos.back())) filas.push_back(FilaModelo(m));
  return filas;
}

// ---------------------------------------------------------------------------
// Copy of a model
// ---------------------------------------------------------------------------

namespace {

// The capacities an element kind brings: all five, all but the sensible
// cooling capacity, or none.
enum class Capacidades { Todas, SinSensible, Ninguna };

Capacidades CapacidadesDe(std::string_view elemento) {
  for (const char* e : {"Equipo_de_Ventana", "Equipo_Split", "Equipo_MultiSplit", "Equipo_Conductos"})
    if (elemento == e) return Capacidades::Todas;
  if (elemento == "Caudal_refrigerante_variable" || elemento == "BC_aire_agua") return Capacidades::SinSensible;
  return Capacidades::Ninguna;
}

}  // namespace

void CopiarModelo(const ModeloCatalogo& m, std::string_view marca, std::string_view elemento, Instalaciones& ins) {
  for (size_t i = 0; i < kCoeficientesCatalogo.size(); ++i) ins.*(kCoeficientesCatalogo[i].campo) = m.coeficientes[i];
  ins.Fabricante = std::string(marca);
  ins.Modelo = m.modelo;
  if (marca == "Defecto") return;
  const Capacidades c = CapacidadesDe(elemento);
  if (c == Capacidades::Ninguna) return;
  ins.QFrioTot1 = m.PotTotRef;
  if (c == Capacidades::Todas) ins.QFrioSen1 = m.PotSenRef;
  ins.WeFrio1 = m.ConRef;
  ins.QcalorBC1 = m.PotCal;
  ins.WeCalor1 = m.ConCal;
}

bool AplicarModeloCatalogo(const CatalogoEquipos& catalogo, int posicion, std::string_view marca,
                           std::string_view grupo, std::string_view elemento, Instalaciones& ins) {
  bool aplicado = false;
  if (posicion < 1) return false;
  for (const XMLNode& nodo : catalogo.Recorrer(marca, grupo, elemento)) {
    if (posicion > nodo.nChildNode()) continue;
    CopiarModelo(LeerModeloCatalogo(nodo.getChildNode(posicion - 1)), marca, elemento, ins);
    aplicado = true;
  }
  return aplicado;
}

}  // namespace equipos
