#include "app/project/catalogo_equipos.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/entry/funbas.h"
#include "app/model/sistema_residencial.h"

namespace {
using I = Instalaciones;
}  // namespace

const std::array<CoeficienteCatalogo, 60> kCoeficientesCatalogo = {{
    {"CapTotRef_T", "Ra0", &I::aR0},  {"CapTotRef_T", "Ra1", &I::aR1}, {"CapTotRef_T", "Ra2", &I::aR2},
    {"CapTotRef_T", "Ra3", &I::aR3},  {"CapTotRef_T", "Ra4", &I::aR4}, {"CapTotRef_T", "Ra5", &I::aR5},
    {"CapSenRef_T", "Re0", &I::eR0},  {"CapSenRef_T", "Re1", &I::eR1}, {"CapSenRef_T", "Re2", &I::eR2},
    {"CapSenRef_T", "Re3", &I::eR3},  {"CapSenRef_T", "Re4", &I::eR4}, {"CapSenRef_T", "Re5", &I::eR5},
    {"CapSenRef_T", "Re6", &I::eR6},  {"ConRef_T", "Rb0", &I::bR0},    {"ConRef_T", "Rb1", &I::bR1},
    {"ConRef_T", "Rb2", &I::bR2},     {"ConRef_T", "Rb3", &I::bR3},    {"ConRef_T", "Rb4", &I::bR4},
    {"ConRef_T", "Rb5", &I::bR5},     {"ConRef_F", "Rc0", &I::cR0},    {"ConRef_F", "Rc1", &I::cR1},
    {"ConRef_F", "Rc2", &I::cR2},     {"ConRef_F", "Rc3", &I::cR3},    {"CapCal_T", "Tecamb", &I::TeCambio},
    {"CapCal_T", "Qaa0", &I::aaQ0},   {"CapCal_T", "Qaa1", &I::aaQ1},  {"CapCal_T", "Qaa2", &I::aaQ2},
    {"CapCal_T", "Qaa3", &I::aaQ3},   {"CapCal_T", "Qaa4", &I::aaQ4},  {"CapCal_T", "Qaa5", &I::aaQ5},
    {"CapCal_T", "Qab0", &I::abQ0},   {"CapCal_T", "Qab1", &I::abQ1},  {"CapCal_T", "Qab2", &I::abQ2},
    {"CapCal_T", "Qab3", &I::abQ3},   {"CapCal_T", "Qab4", &I::abQ4},  {"CapCal_T", "Qab5", &I::abQ5},
    {"ConCal_T", "Qba0", &I::baQ0},   {"ConCal_T", "Qba1", &I::baQ1},  {"ConCal_T", "Qba2", &I::baQ2},
    {"ConCal_T", "Qba3", &I::baQ3},   {"ConCal_T", "Qba4", &I::baQ4},  {"ConCal_T", "Qba5", &I::baQ5},
    {"ConCal_T", "Qbb0", &I::bbQ0},   {"ConCal_T", "Qbb1", &I::bbQ1},  {"ConCal_T", "Qbb2", &I::bbQ2},
    {"ConCal_T", "Qbb3", &I::bbQ3},   {"ConCal_T", "Qbb4", &I::bbQ4},  {"ConCal_T", "Qbb5", &I::bbQ5},
    {"ConCal_F", "Qc0", &I::cQ0},     {"ConCal_F", "Qc1", &I::cQ1},    {"ConCal_F", "Qc2", &I::cQ2},
    {"ConCal_F", "Qc3", &I::cQ3},     {"ren_F", "Cc0", &I::cC0},       {"ren_F", "Cc1", &I::cC1},
    {"ren_F", "Cc2", &I::cC2},        {"ren_F", "Cc3", &I::cC3},       {"ren_T", "Cg0", &I::gC0},
    {"ren_T", "Cg1", &I::gC1},        {"ren_T", "Cg2", &I::gC2},       {"ren_T", "Cg3", &I::gC3},
}};

namespace {

bool EsUno(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* t : lista)
    if (s == t) return true;
  return false;
}

void Poner(std::array<float*, 6> campos, const std::array<float, 6>& v) {
  for (std::size_t i = 0; i < campos.size(); ++i) *campos[i] = v[i];
}
void Poner4(std::array<float*, 4> campos, const std::array<float, 4>& v) {
  for (std::size_t i = 0; i < campos.size(); ++i) *campos[i] = v[i];
}

// Capacity curves, written into both sets of each pair.
void PonerCapacidades(Instalaciones& r, const std::array<float, 6>& a, const std::array<float, 6>& b) {
  Poner({&r.aaQ0, &r.aaQ1, &r.aaQ2, &r.aaQ3, &r.aaQ4, &r.aaQ5}, a);
  Poner({&r.abQ0, &r.abQ1, &r.abQ2, &r.abQ3, &r.abQ4, &r.abQ5}, a);
  Poner({&r.baQ0, &r.baQ1, &r.baQ2, &r.baQ3, &r.baQ4, &r.baQ5}, b);
  Poner({&r.bbQ0, &r.bbQ1, &r.bbQ2, &r.bbQ3, &r.bbQ4, &r.bbQ5}, b);
}

void CurvasAireAire(Instalaciones& r) {
  Poner({&r.aR0, &r.aR1, &r.aR2, &r.aR3, &r.aR4, &r.aR5},
        {0.8807845f, 0.014247648f, 0.000554364f, -0.007558056f, 0.0000329832f, -0.000191711f});
  r.eR0 = 0.5006018f;
  r.eR1 = -0.046438333f;
  r.eR2 = -0.000324724f;
  r.eR3 = 0.06995782f;
  r.eR4 = 0.0000342756f;
  r.eR5 = -0.013202081f;
  r.eR6 = 0.0000793065f;
  Poner({&r.bR0, &r.bR1, &r.bR2, &r.bR3, &r.bR4, &r.bR5},
        {0.1117801f, 0.028493334f, -0.000411156f, 0.021414276f, 0.000161125f, -0.000679104f});
  Poner4({&r.cR0, &r.cR1, &r.cR2, &r.cR3}, {0.20123006f, -0.0312175f, 1.9504979f, -1.1205105f});
  PonerCapacidades(r, {0.8147415f, 0.0f, 0.0f, 0.030682603f, 0.0000323028f, 0.0f},
                   {1.2012228f, 0.0f, 0.0f, -0.040063336f, 0.0010877f, 0.0f});
  r.TeCambio = 5.0f;
  Poner4({&r.cQ0, &r.cQ1, &r.cQ2, &r.cQ3}, {0.08565215f, 0.9388137f, -0.1834361f, 0.15897022f});
}

void CurvasAireAgua(Instalaciones& r) {
  PonerCapacidades(r, {0.8232f, 0.0f, 0.0f, 0.030682603f, 0.0000323028f, 0.0f},
                   {0.9496f, 0.0f, 0.0f, 0.009f, -0.0001f, 0.0f});
  r.TeCambio = 5.0f;
  Poner4({&r.cQ0, &r.cQ1, &r.cQ2, &r.cQ3}, {0.08565215f, 0.9388137f, -0.1834361f, 0.15897022f});
  Poner({&r.aR0, &r.aR1, &r.aR2, &r.aR3, &r.aR4, &r.aR5},
        {1.135579f, 0.0321174f, 0.0003726f, -0.0098532f, 0.00000972f, -0.00014904f});
  Poner({&r.bR0, &r.bR1, &r.bR2, &r.bR3, &r.bR4, &r.bR5},
        {0.6247622f, 0.00229039f, 0.00042308f, 0.0080703f, 0.00000829f, 0.00022873f});
  Poner4({&r.cR0, &r.cR1, &r.cR2, &r.cR3}, {0.08565215f, 0.9388137f, -0.1834361f, 0.15897022f});
}

// Part-load curve of a boiler; false for a kind without one.
bool CurvaCaldera(Instalaciones& r, const std::string& tipo) {
  const TipoCaldera* t = BuscarTipoCaldera(tipo);
  if (t == nullptr) return false;
  r.cC0 = t->c0;
  r.cC1 = t->c1;
  r.cC2 = r.cC3 = 0.0f;
  r.gC0 = 1.0f;
  r.gC1 = r.gC2 = r.gC3 = 0.0f;
  return true;
}

void BorrarCurvas(Instalaciones& r) {
  for (const CoeficienteCatalogo& c : kCoeficientesCatalogo) r.*(c.campo) = 0.0f;
}

}  // namespace

const std::array<TipoCaldera, 4> kTiposCalderaCatalogo = {{
    {"Convencional", 0.97f, 0.03f},
    {"Baja temperatura", 1.0f, 0.0f},
    {"Condensacion", 1.0914f, -0.0914f},
    {"Biomasa", 0.7159f, 0.2841f},
}};

const TipoCaldera* BuscarTipoCaldera(std::string_view tipo) {
  for (const TipoCaldera& t : kTiposCalderaCatalogo)
    if (tipo == t.texto) return &t;
  return nullptr;
}

std::vector<std::string> TextosTiposCaldera() {
  std::vector<std::string> textos;
  for (const TipoCaldera& t : kTiposCalderaCatalogo) textos.emplace_back(t.texto);
  return textos;
}

const std::string* TipoCalderaDe(const Instalaciones& r) {
  const std::string& s = r.Seleccion;
  if (s == "1 BC aire-agua + 1 Caldera") return &r.TipoGenerador2;
  if (EsUno(s, {"1 Calentador", "1 Caldera", "1 Caldera Mixta"})) return &r.TipoGenerador1;
  return nullptr;
}

bool CargarCurvaCaldera(Instalaciones& r) {
  const std::string* tipo = TipoCalderaDe(r);
  return tipo != nullptr && CurvaCaldera(r, *tipo);
}

void ClaveCatalogoEquipo(Instalaciones& r) {
  r.Fabricante = "Defecto";
  r.Modelo.clear();
  BorrarCurvas(r);
  const std::string& s = r.Seleccion;
  if (EsUno(s, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                "Caudal refrigerante variable", "Rooftop"}))
    CurvasAireAire(r);
  if (EsUno(s, {"1 BC aire-agua", "Enfriadora agua cond.aire", "1 BC aire-agua + 1 Caldera"})) CurvasAireAgua(r);
  if (const std::string* tipo = TipoCalderaDe(r)) CurvaCaldera(r, *tipo);
}

GeneradoresConCurvas ConCurvasDeCapacidad(std::string_view servicio, const Instalaciones& i) {
  const instal::ClaseInstalacion clase = instal::ClaseDe(servicio, i);
  return {(instal::ConACS(clase.servicio) || instal::ConCalefaccion(clase.servicio)) &&
              instal::BombaDeCalor(clase.equipo),
          instal::ConRefrigeracion(clase.servicio) && instal::EquipoDeFrio(clase.equipo)};
}

GeneradoresConCurvas DarCurvasDeSuClase(Instalaciones& i, GeneradoresConCurvas pedidas) {
  using I = Instalaciones;
  using Familia = std::vector<float I::*>;
  // Each curve of a side on its own: one the installation gives is kept.
  static const std::vector<Familia> kCalor = {
      {&I::aaQ0, &I::aaQ1, &I::aaQ2, &I::aaQ3, &I::aaQ4, &I::aaQ5},
      {&I::abQ0, &I::abQ1, &I::abQ2, &I::abQ3, &I::abQ4, &I::abQ5},
      {&I::baQ0, &I::baQ1, &I::baQ2, &I::baQ3, &I::baQ4, &I::baQ5},
      {&I::bbQ0, &I::bbQ1, &I::bbQ2, &I::bbQ3, &I::bbQ4, &I::bbQ5},
      {&I::cQ0, &I::cQ1, &I::cQ2, &I::cQ3},
      {&I::TeCambio}};
  static const std::vector<Familia> kFrio = {{&I::aR0, &I::aR1, &I::aR2, &I::aR3, &I::aR4, &I::aR5},
                                             {&I::eR0, &I::eR1, &I::eR2, &I::eR3, &I::eR4, &I::eR5, &I::eR6},
                                             {&I::bR0, &I::bR1, &I::bR2, &I::bR3, &I::bR4, &I::bR5},
                                             {&I::cR0, &I::cR1, &I::cR2, &I::cR3}};
  Instalaciones defecto = i;
  ClaveCatalogoEquipo(defecto);
  const auto dar = [&](const std::vector<Familia>& familias) {
    for (const Familia& f : familias)
      if (std::all_of(f.begin(), f.end(), [&](float I::*c) { return i.*c == 0.0f; }))
        for (float I::*c : f) i.*c = defecto.*c;
  };
  GeneradoresConCurvas dadas;
  dadas.calor = pedidas.calor && SinCurvasDeCalor(i) && !SinCurvasDeCalor(defecto);
  dadas.frio = pedidas.frio && SinCurvaDeFrio(i) && !SinCurvaDeFrio(defecto);
  if (dadas.calor) dar(kCalor);
  if (dadas.frio) dar(kFrio);
  return dadas;
}

// ---- The catalogue file ----------------------------------------------------------

namespace {

float NumeroCatalogo(const XMLNode& n, const char* atributo) {
  const char* v = n.getAttribute(atributo);
  return FunBas->TextoANumero(v ? v : "");
}

std::string Nombre(const XMLNode& n) {
  const char* v = n.getAttribute("name");
  return v ? v : "";
}

}  // namespace

float ModeloCatalogo::Coeficiente(float Instalaciones::*campo) const {
  for (size_t i = 0; i < kCoeficientesCatalogo.size(); ++i)
    if (kCoeficientesCatalogo[i].campo == campo) return coeficientes[i];
  return 0.0f;
}

ModeloCatalogo LeerModeloCatalogo(const XMLNode& n) {
  ModeloCatalogo m;
  const char* modelo = n.getAttribute("modelo");
  m.modelo = modelo ? modelo : "";
  m.PotTotRef = NumeroCatalogo(n, "PotTotRef");
  m.PotSenRef = NumeroCatalogo(n, "PotSenRef");
  m.ConRef = NumeroCatalogo(n, "ConRef");
  m.PotCal = NumeroCatalogo(n, "PotCal");
  m.ConCal = NumeroCatalogo(n, "ConCal");
  for (size_t i = 0; i < kCoeficientesCatalogo.size(); ++i) {
    const CoeficienteCatalogo& c = kCoeficientesCatalogo[i];
    m.coeficientes[i] = NumeroCatalogo(n.getChildNode(c.hijo), c.atributo);
  }
  return m;
}

std::vector<ModeloCatalogo> ModelosCatalogo(const XMLNode& elemento) {
  std::vector<ModeloCatalogo> modelos;
  for (int i = 0; i < elemento.nChildNode(); ++i) modelos.push_back(LeerModeloCatalogo(elemento.getChildNode(i)));
  return modelos;
}

std::vector<std::string> CatalogoEquipos::Marcas() const {
  std::vector<std::string> marcas;
  for (int i = 0; i < raiz.nChildNode(); ++i) marcas.push_back(Nombre(raiz.getChildNode(i)));
  return marcas;
}

namespace {

// The element-kind nodes of one brand node under the group and element kind.
void ElementosDeMarca(const XMLNode& marca, std::string_view grupo, std::string_view elemento,
                      std::vector<XMLNode>& nodos) {
  for (int g = 0; g < marca.nChildNode(); ++g) {
    XMLNode ng = marca.getChildNode(g);
    if (Nombre(ng) != grupo) continue;
    for (int e = 0; e < ng.nChildNode(); ++e) {
      XMLNode ne = ng.getChildNode(e);
      if (Nombre(ne) == elemento) nodos.push_back(ne);
    }
  }
}

}  // namespace

std::vector<XMLNode> CatalogoEquipos::Recorrer(std::string_view marca, std::string_view grupo,
                                               std::string_view elemento) const {
  std::vector<XMLNode> nodos;
  for (int m = 0; m < raiz.nChildNode(); ++m) {
    XMLNode nm = raiz.getChildNode(m);
    if (Nombre(nm) == marca) ElementosDeMarca(nm, grupo, elemento, nodos);
  }
  return nodos;
}

std::vector<std::string> CatalogoEquipos::MarcasConElemento(std::string_view grupo, std::string_view elemento) const {
  std::vector<std::string> marcas;
  for (int m = 0; m < raiz.nChildNode(); ++m) {
    XMLNode nm = raiz.getChildNode(m);
    std::vector<XMLNode> nodos;
    ElementosDeMarca(nm, grupo, elemento, nodos);
    marcas.insert(marcas.end(), nodos.size(), Nombre(nm));
  }
  return marcas;
}

LecturaCatalogoEquipos LeerCatalogoEquipos() { return LeerCatalogoEquipos(RutaTablaDatos("Equipos.xml")); }

LecturaCatalogoEquipos LeerCatalogoEquipos(const std::filesystem::path& ruta) {
  LecturaCatalogoEquipos r;
  r.catalogo.raiz = AbrirTablaDatos(ruta, "EquiposVorda", r.error);
  return r;
}
