// Use, lighting and ventilation in the range table.

#include <cmath>
#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_uso.h"
#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace {

using D = DatosGenerales;

inline constexpr Donde kIluminacion{"Global", "Iluminación"};
inline constexpr Donde kHE5{"HE1", "HE5"};
inline constexpr Donde kVisitas{"Certificación", "Visitas/Observaciones/Intervenciones"};

// What one occupant gives off, sensible or latent: a crowd at heavy work
// stays far below 10 kW each.
const Rango kCargaPorPersona = Propio(0, 10000, "W/persona");
// The visits and observations the results window holds.
const Rango kCuentaVisitas = Propio(0, 3, "", true);
// The installation's VEII is 100 × power / illuminance: no more than the
// highest power over the lowest illuminance their edits take.
const Rango& RangoVEII() {
  static const Rango r = [] {
    const Rango potencia = DeClave("PotIlu"), lux = DeClave("Lux");
    return Propio(0, 100.0f * potencia.maximo / lux.minimo, "W/m2 por cada 100lux");
  }();
  return r;
}
// A year's electricity of the building's fans, kWh: no building spends a
// thousand million.
const Rango kEnergiaAnual = Propio(0, 1.0e9f, "kWh");

constexpr const char* kByPassMinima = "Control del by-pass: T exterior mínima (ºC)";
constexpr const char* kByPassMaxima = "Control del by-pass: T exterior máxima (ºC)";

}  // namespace

const std::vector<Campo<DatosGenerales>>& CamposUsoYVentilacion() {
  static const std::vector<Campo<D>> t = {
      // Use: the loads of one occupant of a tertiary building.
      RealPropio<D>("QOCUPSSimple", "Calor sensible (W/persona)", kGlobal, kCargaPorPersona, &D::QOCUPSSimple),
      RealPropio<D>("QOCUPLSimple", "Calor latente (W/persona)", kGlobal, kCargaPorPersona, &D::QOCUPLSimple),
      // Lighting: a tertiary building's (a residential one's is not given).
      Pedido(Real<D>("Lux", "Iluminación media en plano horizontal (lux)", kIluminacion, "Lux", &D::Lux),
             pedidos::PideIluminacion),
      Real<D>("EPotIluMax", "Potencia de iluminación (W/m2)", kIluminacion, "PotIlu", &D::EPotIluMax),
      Real<D>("Qescaparates", "Potencia de escaparates (W)", kIluminacion, "Escaparates", &D::Qescaparates),
      Pedido(Real<D>("VEIIMax", "VEEI límite (W/m2 por cada 100lux)", kIluminacion, "EVEIIMax", &D::VEIIMax),
             pedidos::PideIluminacion),
      RealPropio<D>("VEII", "VEII Instalación = 100*(W/m2) / Lux", kIluminacion, RangoVEII(), &D::VEII),
      // The air handling of the building, in the systems window.
      Real<D>("ERelaMasa", "Relación masas aire extracción/exterior", kSistemas, "ERelaMasa", &D::ERelaMasa),
      Real<D>("WRecuperador", "Consumo ventiladores (modo recuperación) (W)", kSistemas, "DWVent", &D::WRecuperador),
      Real<D>("WRecuperadorr", "Consumo ventiladores (modo by-pass) (W)", kSistemas, "DWVent", &D::WRecuperadorr),
      // The by-pass set-points: outside their ranges by the table, against
      // each other by the rule below.
      Real<D>("Teminrec", kByPassMinima, kSistemas, "Teminrec", &D::Teminrec, false),
      Real<D>("Temaxrec", kByPassMaxima, kSistemas, "Temaxrec", &D::Temaxrec, false),
      // The air handling's figures: a new building holds them from the
      // start and their edits take no 0; 0 is none only where the panel
      // does not show the edit for the building's kind of ventilation.
      Pedido(Real<D>("TminImp", "Tmín imp. (ºC)", kSistemas, "TminImp", &D::TminImp), pedidos::PideTminImp),
      Pedido(Real<D>("HRmin", "HR mín. local (%)", kSistemas, "HRmin", &D::HRmin), pedidos::PideHRmin),
      Pedido(Real<D>("NEquiposVent", "Nº equipos", kSistemas, "NEquiposVent", &D::NEquiposVent),
             pedidos::PideNEquiposVent),
      // No edit: the program sets it, by the key of its figure; 0 is none.
      Real<D>("TminFreeCooling", "Temperatura mínima de free-cooling (ºC)", kSistemas, "TminFreeCooling",
              &D::TminFreeCooling),
      Real<D>("CaudalUTA", "Caudal de aire TOTAL impulsión UTAs m3/h", kSistemas, "CaudalV", &D::CaudalUTA),
      Pedido(Real<D>("RendVentToma", "Rendimiento ventilador", kSistemas, "RendV", &D::RendVentToma),
             pedidos::PideRendVentToma),
      Real<D>("PerdPresionToma", "Pérdida presión (Pa)", kSistemas, "DPVent2", &D::PerdPresionToma),
      // The dwellings of a block, asked for a block of dwellings only.
      Pedido(Real<D>("NVBloqueF", "Número viviendas del bloque", kGlobal, "Entero1", &D::NVBloqueF),
             pedidos::PideViviendasBloque),
      // The areas of the HE5 page.
      Real<D>("SuperficieTotalHE5",
              "S: Superficie construida del edificio (m2). Incluye sup. dedicada a aparcamientos", kHE5, "Area",
              &D::SuperficieTotalHE5),
      Real<D>("SuperficieCubiertaHE5", "Sc: Superficie cubierta no transitable (m2)", kHE5, "Area",
              &D::SuperficieCubiertaHE5),
      Real<D>("SuperficieCaptadorestermHE5",
              "Soc: Superficie cubierta no transitable (m2) ocupada por captadores solares térmicos", kHE5, "Area",
              &D::SuperficieCaptadorestermHE5),
      // Visits and observations: none (0) to as many as the window holds.
      RealPropio<D>("NumeroVisitas", "Nº Visitas", kVisitas, kCuentaVisitas, &D::NumeroVisitas),
      RealPropio<D>("NumeroObservaciones", "Nº Observaciones", kVisitas, kCuentaVisitas, &D::NumeroObservaciones),
  };
  return t;
}

std::string ReglaByPass(float minima, float maxima) {
  if (!(minima > maxima)) return {};
  return "la temperatura mínima del by-pass (" + ConUnidad(creible::TextoExacto(minima), "ºC") +
         ") pasa de la máxima (" + ConUnidad(creible::TextoExacto(maxima), "ºC") + ")";
}

const std::vector<Cifra>& CifrasVentilacion() {
  // The fans' yearly electricity, of the last run: the next one works it out again.
  static const std::vector<Cifra> t = {
      {"WEnergiaFinalVent", "Energía final anual de ventilación", kSistemas, kEnergiaAnual, nullptr, 0},
      {"WEnergiaFinalVentUTC", "Energía final anual de los ventiladores en calefacción", kSistemas, kEnergiaAnual,
       nullptr, 0},
      {"WEnergiaFinalVentUTR", "Energía final anual de los ventiladores en refrigeración", kSistemas, kEnergiaAnual,
       nullptr, 0},
      {"ConsumoVentilacionAExt", "Consumo anual de la ventilación del aire exterior", kSistemas, kEnergiaAnual,
       nullptr, 0},
  };
  return t;
}

const std::vector<Copia>& CopiasDeUso() {
  static const std::vector<Copia> t = {{"Teminrec", &D::Teminrec, 1},
                                       {"Temaxrec", &D::Temaxrec, 1},
                                       {"TminImp", &D::TminImp, 1},
                                       {"HRmin", &D::HRmin, 0}};
  return t;
}

std::string CopiaDistinta(const Copia& k, double leido, const DatosGenerales& d) {
  const double tomado = d.*k.real, escala = std::pow(10.0, k.decimales);
  if (std::round(leido * escala) == std::round(tomado * escala)) return {};
  const Campo<D>* c = CampoDe(k.real);
  const std::string unidad = c != nullptr ? c->rango.unidad : std::string();
  return std::string(c != nullptr ? c->rotulo : k.hoja) + ": los datos de instalaciones guardan " +
         ConUnidad(creible::TextoExacto(leido), unidad) + " y los de uso " +
         ConUnidad(creible::TextoExacto(tomado), unidad) + "; se toma el de los datos de uso";
}

namespace tabla {

void RevisarUsoYVentilacion(Revision& r, const Edificio& e) {
  const DatosGenerales& d = e.GetDatosGenerales();
  // A tertiary building's occupants: loads per person with no floor per
  // person are a building without anyone, which its edit (above 0) cannot
  // make.
  if (d.PerfilUso >= 3 && d.Nm2_p == 0.0f && (d.QOCUPSSimple > 0.0f || d.QOCUPLSimple > 0.0f) &&
      !r.Nombrada("Nm2_p", 0)) {
    const Campo<D>* c = CampoDe(&D::Nm2_p);
    r.Anadir("", "", 0, c->rotulo, c->hoja, c->donde,
             "0 m²/persona con cargas por persona (" + ConUnidad(Numero(d.QOCUPSSimple), "W/persona") +
                 " sensible): un edificio sin ocupantes; la ocupación es mayor que 0 y hasta " +
                 ConUnidad(Numero(c->rango.maximo), c->rango.unidad),
             {CampoDe(&D::QOCUPSSimple)->hoja});
  }
  // The rule tying the by-pass set-points, where the table names neither.
  const std::string m = ReglaByPass(d.Teminrec, d.Temaxrec);
  if (!m.empty() && !r.Nombrada("Teminrec", 0) && !r.Nombrada("Temaxrec", 0)) {
    const Campo<D>* c = CampoDe(&D::Teminrec);
    r.Anadir("", "", 0, c->rotulo, c->hoja, c->donde, m, {CampoDe(&D::Temaxrec)->hoja});
  }
}

}  // namespace tabla

}  // namespace rangos
