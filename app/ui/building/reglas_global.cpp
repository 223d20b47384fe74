#include "app/ui/building/reglas_global.h"

#include <utility>

#include "app/entry/rutinas/basicas/tipologias_uso.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/registros.h"
#include "platform/rtl/numeros.h"

namespace editor {

// --- Lists ------------------------------------------------------------------------

namespace {

std::vector<std::string> Numeros(int desde, int hasta) {
  std::vector<std::string> v;
  for (int i = desde; i <= hasta; ++i) v.push_back(std::to_string(i));
  return v;
}

struct FilaActividad {
  const char* texto;
  float sensible;  // W per person
  float latente;
};

// The table of activities (item 1 onwards of the list).
constexpr FilaActividad kActividades[] = {
    {"Certificación", 60, 37.88f},
    {"Sentado reposo (teatro, cine,..)", 71, 31},
    {"Sentado trabajo muy ligero (Oficina,...)", 78, 46},
    {"Sentado trabajo ligero (trabajo montaje,...)", 86, 79},
    {"De pie sin movimiento", 75, 49},
    {"De pie trabajo reducido (tiendas, bancos,..)", 89, 121},
    {"De pie trabajo moderado (taller, tornero,...)", 98, 129},
    {"De pie trabajo pesado (ejercicio, baile,...)", 109, 248},
    {"De pie trabajo muy pesado (gimnasio)", 139, 383},
};

const FilaActividad* Actividad(std::string_view texto) {
  for (const FilaActividad& a : kActividades)
    if (texto == a.texto) return &a;
  return nullptr;
}

struct FilaIDA {
  const char* clave;
  float caudal;  // m3/h per occupant
};
constexpr FilaIDA kIDA[] = {{"IDA1", 72.0f}, {"IDA2", 45.0f}, {"IDA3", 28.8f}};

}  // namespace

std::vector<std::string> PlantasSobreRasante() { return Numeros(0, 50); }
std::vector<std::string> PlantasBajoRasante() { return Numeros(0, 9); }
std::vector<std::string> ClasesHigrometria() { return {"3 (55%)", "4 (62%)", "5 (70%)"}; }
std::vector<std::string> NumerosTipologias() { return Numeros(1, Ventilacion::NumTipologias); }

const std::vector<std::string>& Actividades() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> r = {"Otro"};
    for (const FilaActividad& a : kActividades) r.emplace_back(a.texto);
    return r;
  }();
  return v;
}

int ItemDeTexto(const std::vector<std::string>& items, std::string_view texto, int sinIgual) {
  int item = sinIgual;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == texto) item = static_cast<int>(i);
  return item;
}

int ItemDeIndice(int indice, int n) { return indice >= 0 && indice < n ? indice : -1; }

// --- Air changes after CTE-HS3 --------------------------------------------------------

float CaudalViviendaHS3(int dormitorios, int estar, int banos) {
  const float b = static_cast<float>(dormitorios);
  float seco, humedo, minimo;
  if (b <= 1.0f) {
    seco = static_cast<float>(8 + 6 * estar);
    humedo = static_cast<float>(6 * banos);
    minimo = 12.0f;
  } else if (b == 2.0f) {
    seco = static_cast<float>(12 + 8 * estar);
    humedo = static_cast<float>(7 * banos);
    minimo = 24.0f;
  } else {
    seco = 8.0f + 4.0f * (b - 1.0f) + static_cast<float>(10 * estar);
    humedo = static_cast<float>(8 * banos);
    minimo = 33.0f;
  }
  if (humedo < minimo) humedo = minimo;
  return seco > humedo ? seco : humedo;
}

float RenovacionesHS3(const Ventilacion& v, int uso, float volumen) {
  float total = 0.0f;
  for (int t = 0; t < Ventilacion::NumTipologias; ++t) {
    if (t > 0 && v.UltimaTipologia < t) break;
    const auto k = static_cast<std::size_t>(t);
    const float vivienda = CaudalViviendaHS3(v.N_dormitorios_dobles[k], v.N_salas_estar_comedor[k],
                                             v.N_cuartos_de_banyo[k]);
    total += static_cast<float>(v.N_viviendas[k]) * vivienda;
  }
  if (UsoTerciario(uso) || volumen == 0.0f) return 0.0f;
  return total * 3.6f / volumen;
}

// --- Typologies -------------------------------------------------------------------------

Ventilacion TipologiasSegunUso(Ventilacion v, int uso) { return basicas::TipologiasSegunUso(std::move(v), uso); }

void PonerTipologiaFueraDeUso(Ventilacion& v, int tipologia) { basicas::PonerTipologiaFueraDeUso(v, tipologia); }

Ventilacion CambiarNumeroTipologias(Ventilacion v, int indice) {
  v.UltimaTipologia = indice;
  for (int t = 1; t < Ventilacion::NumTipologias; ++t) {
    int& viviendas = v.N_viviendas[static_cast<std::size_t>(t)];
    // Coming into use without dwellings: one dwelling, its rooms as they were.
    if (indice >= t && viviendas == 0) viviendas = 1;
    if (indice < t) viviendas = 0;
  }
  return v;
}

bool TipologiasDifierenEnCalculo(const Ventilacion& a, const Ventilacion& b) {
  return basicas::TipologiasDifierenEnCalculo(a, b);
}

// --- Design air changes -----------------------------------------------------------------

std::string TextoCaudalDiseno(float caudal) { return "Lo que supone " + rtl::FormatVentana(caudal, 5, 0) + " m3/h"; }

std::string NotaRenovaciones(const std::string& modoTrabajo) {
  return modoTrabajo == "Nuevo" ? "(debe cumplir como mínimo CTE-HS3)" : "(si no se conocen, utilizar 0,63 renov./h)";
}

// --- Occupants --------------------------------------------------------------------------

std::optional<float> CalorSensibleDeActividad(std::string_view actividad) {
  if (const FilaActividad* a = Actividad(actividad)) return a->sensible;
  return std::nullopt;
}

std::optional<float> CalorLatenteDeActividad(std::string_view actividad) {
  if (const FilaActividad* a = Actividad(actividad)) return a->latente;
  return std::nullopt;
}

void DerivarCargasOcupacion(DatosGenerales& d) {
  // No occupants without a floor area per person.
  const bool conArea = d.Nm2_p > 0.0f;
  d.Sensibleocupantes = conArea ? d.QOCUPSSimple / d.Nm2_p : 0.0f;
  d.Latenteocupantes = conArea ? d.QOCUPLSimple / d.Nm2_p : 0.0f;
}

std::string MotivoCargasOcupacion(float sensible, float latente, float m2PorPersona) {
  DatosGenerales d;
  d.QOCUPSSimple = sensible;
  d.QOCUPLSimple = latente;
  d.Nm2_p = m2PorPersona;
  DerivarCargasOcupacion(d);
  // Each load past its range, and that range (the same for both).
  std::string pasan;
  const rangos::Rango* rango = nullptr;
  for (const auto& [carga, que] : {std::pair{&DatosGenerales::Sensibleocupantes, "sensible"},
                                   std::pair{&DatosGenerales::Latenteocupantes, "latente"}}) {
    const rangos::Rango& r = rangos::CampoDe(carga)->rango;
    if (rangos::Motivo(r, d.*carga).empty()) continue;
    pasan += (pasan.empty() ? "" : " y ") + creible::Texto(d.*carga) + " W/m2 de calor " + que;
    rango = &r;
  }
  if (rango == nullptr) return {};
  return creible::TextoExacto(sensible) + " W/persona de calor sensible y " + creible::TextoExacto(latente) +
         " W/persona de calor latente en " + creible::TextoExacto(m2PorPersona) + " m2/persona dan " + pasan +
         ", más de lo que da edificio alguno (entre " + creible::Texto(rango->minimo) + " y " +
         creible::Texto(rango->maximo) + " W/m2)";
}

// --- IDA categories ----------------------------------------------------------------------

const std::vector<std::string>& CategoriasIDA() {
  static const std::vector<std::string> v = {kIDA[0].clave, kIDA[1].clave, kIDA[2].clave};
  return v;
}

float CaudalPorPersonaIDA(std::string_view categoria) {
  for (const FilaIDA& f : kIDA)
    if (categoria == f.clave) return f.caudal;
  return 0.0f;
}

float CaudalVentilacionIDA(std::string_view categoria, float suelo, float m2PorPersona) {
  if (m2PorPersona == 0.0f) return 0.0f;
  const float producto = CaudalPorPersonaIDA(categoria) * suelo;
  return producto / m2PorPersona;
}

float RenovacionesDeCaudal(float caudal, float volumen) { return volumen == 0.0f ? 0.0f : caudal / volumen; }

std::string TextoFilaIDA(std::string_view categoria, float caudal, float renovaciones) {
  return std::string(categoria) + "      Caudal = " + rtl::FormatVentana(caudal, 5, 0) +
         " m3/h      renovaciones/h = " + rtl::FormatVentana(renovaciones, 5, 2);
}

// --- Served areas ---------------------------------------------------------------------------

AreasServidas AreasQueSiguenAlSuelo(const std::string& seleccion, const std::string& tipoSistema) {
  AreasServidas a;
  if (seleccion != "Rend. estacional" && seleccion != "Rend. estacional (agua)" &&
      seleccion != "1 BC aire-agua dedicada")
    return a;
  a.acs = tipoSistema == "ACS";
  a.calefaccion = tipoSistema == "Calefaccion" || tipoSistema == "Calefaccion+Refrigeracion";
  a.refrigeracion = tipoSistema == "Refrigeracion" || tipoSistema == "Calefaccion+Refrigeracion";
  return a;
}

}  // namespace editor
