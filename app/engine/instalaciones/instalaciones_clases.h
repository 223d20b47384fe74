#pragma once
// Kinds the installations' hour branches on. A system's service, an
// installation's generator kind (Seleccion) and its return loop (Retorno)
// are stored as texts, in the records and in the files; a run maps them once
// through the lookups below and the hour code switches on the kinds. A text
// that is none of the known ones maps to the "other" kind of its list, which
// no branch serves.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Instalaciones;

namespace instal {

enum class Servicio {
  Otro,
  ACS,                            // "ACS"
  ACSCalefaccion,                 // "ACS+Calefaccion"
  Calefaccion,                    // "Calefaccion"
  Refrigeracion,                  // "Refrigeracion"
  CalefaccionRefrigeracion,       // "Calefaccion+Refrigeracion"
  ACSCalefaccionRefrigeracion,    // "ACS+Calefaccion+Refrigeracion"
};

enum class Equipo {
  Otro,
  Caldera,                    // "1 Caldera"
  CalderaMixta,               // "1 Caldera Mixta"
  Calentador,                 // "1 Calentador"
  BCAireAgua,                 // "1 BC aire-agua"
  BCAireAguaCompacta,         // "1 BC aire-agua compacta"
  BCAireAguaCaldera,          // "1 BC aire-agua + 1 Caldera"
  BCAireAguaDedicada,         // "1 BC aire-agua dedicada"
  TermoElectrico,             // "1 Termo electrico"
  InteracumuladorElectrico,   // "1 Interacumulador electrico"
  EstacionalAgua,             // "Rend. estacional (agua)"
  EstacionalRefrigerante,     // "Rend. estacional (refrigerante)"
  Estacional,                 // "Rend. estacional"
  RadiadoresElectricos,       // "Radiadores eléctricos"
  EquipoVentana,              // "Equipo de Ventana"
  EquipoSplit,                // "Equipo Split"
  EquipoConductos,            // "Equipo Conductos"
  EquipoMultiSplit,           // "Equipo MultiSplit"
  CaudalRefrigeranteVariable, // "Caudal refrigerante variable"
  Rooftop,                    // "Rooftop"
  EnfriadoraAguaAire,         // "Enfriadora agua cond.aire"
};

enum class Retorno {
  Sin,  // any text but "Con retorno"
  Con,  // "Con retorno"
};

inline constexpr int kNumServicios = static_cast<int>(Servicio::ACSCalefaccionRefrigeracion) + 1;
inline constexpr int kNumEquipos = static_cast<int>(Equipo::EnfriadoraAguaAire) + 1;

// Kind of a stored text (exact match; "Otro" / "Sin" for any other text).
Servicio ServicioDe(std::string_view texto);
Equipo EquipoDe(std::string_view texto);
Retorno RetornoDe(std::string_view texto);

// The stored text of a kind ("" for the "other" kinds).
const char* TextoServicio(Servicio s);
const char* TextoEquipo(Equipo e);

// True for the services that include hot water.
constexpr bool ConACS(Servicio s) {
  return s == Servicio::ACS || s == Servicio::ACSCalefaccion || s == Servicio::ACSCalefaccionRefrigeracion;
}

// True for the services that include heating.
constexpr bool ConCalefaccion(Servicio s) {
  return s == Servicio::ACSCalefaccion || s == Servicio::Calefaccion || s == Servicio::CalefaccionRefrigeracion ||
         s == Servicio::ACSCalefaccionRefrigeracion;
}

// True for the services that include cooling.
constexpr bool ConRefrigeracion(Servicio s) {
  return s == Servicio::Refrigeracion || s == Servicio::CalefaccionRefrigeracion ||
         s == Servicio::ACSCalefaccionRefrigeracion;
}

// The air-to-air units.
constexpr bool EsAireAire(Equipo e) {
  return e == Equipo::EquipoVentana || e == Equipo::EquipoSplit || e == Equipo::EquipoConductos ||
         e == Equipo::EquipoMultiSplit || e == Equipo::CaudalRefrigeranteVariable || e == Equipo::Rooftop;
}

// The generator kinds that are heat pumps heating with the capacity curves
// of the installation (generator 1).
constexpr bool BombaDeCalor(Equipo e) {
  return EsAireAire(e) || e == Equipo::BCAireAgua || e == Equipo::BCAireAguaCaldera;
}

// The generator kinds that cool with the cooling capacity curve.
constexpr bool EquipoDeFrio(Equipo e) {
  return EsAireAire(e) || e == Equipo::BCAireAgua || e == Equipo::EnfriadoraAguaAire;
}

// The kinds of one installation of a system.
struct ClaseInstalacion {
  Servicio servicio = Servicio::Otro;
  Equipo equipo = Equipo::Otro;
  Retorno retorno = Retorno::Sin;
  // Its share of the building's hot-water draw (RepartirACS), set once a
  // run for the installations of hot-water systems.
  std::optional<float> parteACS;
  bool conRetorno() const { return retorno == Retorno::Con; }
};

// The kinds of installation `i` of a system whose service is `servicio`.
ClaseInstalacion ClaseDe(std::string_view servicio, const Instalaciones& i);

// The hot-water scheme of an installation: which tanks the hourly
// simulation of its hot water works with.
struct EsquemaACS {
  bool deposito = false;       // a storage tank (Volumen)
  bool depositoSolar = false;  // a solar tank (the building's Volumen_Dep_ST)
  bool solar = false;          // solar collectors feed it
  bool electrico = false;      // an electric water heater is the tank
  std::string distribucion;    // the distribution text read ("" when none)
  std::string alimentacion;    // the feed text read ("" when none)
};
EsquemaACS EsquemaACSDe(const ClaseInstalacion& clase, const Instalaciones& i);

// What keeps the hot water of an installation from being calculated as the
// systems window makes it: a kind, distribution, feed or typology the window
// does not offer for the service, for which the hour has no scheme (the
// generator would deliver nothing), a store without a feed it knows (its
// heat would be booked unpaid), or a store whose set-points the window's
// edits would not take (it would hand out water too cool for use). One
// Spanish sentence per fault, naming the text or figures read, with the
// field of the systems window that mends it; none for a service without hot
// water.
struct FaltaEsquema {
  std::string motivo;
  std::string campo;
};
inline constexpr const char* kCampoEsquema = "Tipo de generador, distribución y alimentación";
std::vector<FaltaEsquema> FaltasEsquema(std::string_view servicio, const Instalaciones& i);
// The sentences of FaltasEsquema alone.
std::vector<std::string> EsquemaNoProducible(std::string_view servicio, const Instalaciones& i);

}  // namespace instal
