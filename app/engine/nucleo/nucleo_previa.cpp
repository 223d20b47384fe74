// The check before a run: what keeps a building from being rated.

#include "app/engine/nucleo/nucleo_previa.h"

#include <cmath>
#include <optional>
#include <span>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/engine/nucleo/nucleo_clima.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "app/model/creible.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/sistema_residencial.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace motor {

namespace {

constexpr const char* kDondeSuperficie = "Ventana Global, pestaña Global/Ventilación/ACS";
constexpr const char* kDondeEnvolvente = "Ventana Edificio, pestañas Muros, Cubiertas, Suelos y Huecos";
constexpr const char* kDondeUso = "Ventana principal, Perfil de uso";
constexpr const char* kDondeACS = "Ventana Instalaciones, pestaña ACS";
constexpr const char* kDondeSistemas = "Ventana Instalaciones, pestaña Instalaciones";

bool Positivo(float x) { return x > 0.0f && std::isfinite(x); }

// "la potencia de la caldera (-24 kW) es menor que 0", with the value as the
// file or the window gave it.
std::string SinPotencia(const char* que, float valor) {
  const std::string dado = que + std::string(" (") + creible::TextoExacto(valor) + " kW)";
  if (!std::isfinite(valor)) return dado + " no es un número";
  return dado + (valor < 0.0f ? " es menor que 0" : " es 0");
}

bool EsReferencia(const std::string& nombre) { return nombre == "Referencia"; }

// The slot name as the building lists show it.
std::string NombreVisible(const std::string& slot) { return slot == "Viejo" || slot.empty() ? "Base" : slot; }

// The power a generator's service check names (with what it leaves
// uncovered), by the field the range table names it with.
const char* PotenciaDeServicio(const std::string& hoja) {
  static constexpr std::pair<const char*, const char*> kPotencias[] = {
      {"QcalorCaldera1", "Potencia de la caldera"},
      {"QcalorCaldera2", "Potencia de la caldera (generador 2)"},
      {"RadiadorElectrico", "Potencia de los radiadores eléctricos"},
      {"QcalorBC1", "Potencia de calor de la bomba de calor"},
      {"QFrioTot1", "Potencia de frío total"},
  };
  for (const auto& [h, campo] : kPotencias)
    if (hoja == h) return campo;
  return nullptr;
}

std::vector<Problema> ProblemasDe(Edificio& e, const std::string& nombre) {
  std::vector<Problema> p = EdificioSinCalculo(e, nombre);
  const std::vector<Problema> servicios = ServiciosSinCubrir(e, nombre, resultados::LitrosACSDiaUsados(e));
  // The reference building is the program's: what a user may enter is no
  // rule of it (its lighting, scaled to the limit efficiency, passes any
  // edit's range for an efficient building).
  if (EsReferencia(nombre)) {
    p.insert(p.end(), servicios.begin(), servicios.end());
    return p;
  }
  // Numbers outside the range the windows hold them in, and pairs against
  // the rule that ties them; a power the services' check names is not named
  // twice.
  for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e)) {
    bool nombrada = false;
    if (const char* campo = PotenciaDeServicio(v.hoja))
      for (const Problema& x : servicios)
        nombrada = nombrada || (x.sistema == v.sistema && x.instalacion == v.instalacion && x.campo == campo);
    if (!nombrada)
      p.push_back({nombre, v.sistema, v.campo, "Ventana " + v.ventana + ", pestaña " + v.pestana, v.motivo,
                   v.sistema.empty() ? v.elemento : "", v.instalacion, true});
  }
  p.insert(p.end(), servicios.begin(), servicios.end());
  return p;
}


}  // namespace

int HorasOcupadasPrevistas(const Edificio& e) {
  const DatosGenerales& d = e.GetDatosGenerales();
  const bool terciario = d.PerfilUso >= 3;
  int horas = 0;
  for (int dia = 1; dia <= 365; ++dia) {
    const int v = d.TipoDia[static_cast<std::size_t>(dia)];
    if (v == 0) continue;
    if (v < 1 || v > 9) {
      horas += 24;
      continue;
    }
    const auto& perfil = d.Perfil(0, v - 1);
    for (std::size_t t = 1; t <= 24; ++t) {
      const double q = terciario ? static_cast<double>(perfil[t]) * 0.01 * d.Sensibleocupantes : perfil[t];
      if (q > 0.0) ++horas;
    }
  }
  return horas;
}

std::vector<Problema> EdificioSinCalculo(const Edificio& e, const std::string& nombre) {
  std::vector<Problema> p;
  auto anadir = [&](std::string campo, std::string donde, std::string motivo) {
    p.push_back({nombre, "", std::move(campo), std::move(donde), std::move(motivo), ""});
  };
  const Localizacion lugar = e.GetLocalizacion();
  const std::string dondeZona = std::string("Ventana ") + kVentanaZona + ", pestaña " + kPaginaZona;
  for (const std::string& zona :
       {MotivoZonaClimatica(lugar.ZonaClimatica), MotivoZonaDeOtroTerritorio(lugar.ZonaClimatica, lugar.Provincia)})
    if (!zona.empty()) anadir(kCampoZona, dondeZona, zona);
  if (e.NumRecintos() == 0) {
    anadir("Superficie útil habitable", kDondeSuperficie, "no tiene ninguna zona que calcular");
    return p;
  }

  const float suelo = e.GetRecinto(0)->Suelo_habitable_m2;
  if (rangos::EnRango("Suelo_habitable_m2", suelo) && !(suelo > 0.0f))
    anadir("Superficie útil habitable", kDondeSuperficie, "no tiene superficie habitable calefactada (0 m²)");

  // Envelope: opaque elements of every zone and the windows; it must have
  // area and something through which heat leaves.
  double envolvente = 0.0;
  for (int z = 0; z < e.NumRecintos(); ++z)
    for (const creible::Familia& f : creible::FamiliasEnvolvente())
      for (std::size_t k = 0; k < f.ranuras.size(); ++k) envolvente += creible::AreaDeTipo(f, *e.GetRecinto(z), k);
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    int ventanas = 0;
    for (const ColumnaHuecos& c : h.Columnas) ventanas += c.NumVentanas();
    const float area = h.Ancho_m * h.Alto_m;
    if (!rangos::MotivoSuperficieHueco(area).empty() || !(area > 0.0f) || ventanas == 0) continue;
    envolvente += static_cast<double>(area) * ventanas;
    // A window or door whose glass and frame hold a U, but whose U comes to
    // nothing, would lose no heat at all.
    const bool partes = h.U_cristal_W_m2K > 0.0f && rangos::EnRango("U_cristal_W_m2K", h.U_cristal_W_m2K) &&
                        h.U_marco_W_m2K > 0.0f && rangos::EnRango("U_marco_W_m2K", h.U_marco_W_m2K) &&
                        rangos::EnRango("Fraccion_marco_tanto_por_cien", h.Fraccion_marco_tanto_por_cien);
    if (partes && !(FunBas->CalcularUHueco(h, 0.0f, 0.0f) > 0.0f))
      p.push_back({nombre, "", "U del vidrio y del marco", "Ventana Edificio, pestaña Huecos",
                   "el hueco no tiene U: se calcularía como un aislante perfecto",
                   "hueco " + creible::Entre(h.Nombre_hueco)});
  }
  if (!(envolvente > 0.0))
    anadir("Superficies de la envolvente", kDondeEnvolvente,
           "no tiene envolvente: ningún muro, cubierta, suelo ni hueco tiene superficie");
  else if (!creible::IntercambiaCalor(e))
    anadir("Superficies de la envolvente", kDondeEnvolvente,
           "no tiene envolvente que intercambie calor: todos sus muros, cubiertas y suelos son adiabáticos y no "
           "tiene huecos; defina al menos un elemento en contacto con el exterior, el terreno u otro local");

  const DatosGenerales& datos = e.GetDatosGenerales();
  if (datos.PerfilUso >= 3 && !(datos.Sensibleocupantes > 0.0f))
    anadir("Ocupación (m²/persona y calor sensible por persona)", kDondeSuperficie,
           "la carga sensible de los ocupantes es 0 W/m²: el edificio no tendría ninguna hora de ocupación");
  else if (HorasOcupadasPrevistas(e) == 0)
    anadir("Perfil de uso", kDondeUso,
           "no tiene horas de ocupación: el perfil de uso no tiene horarios; elija el perfil de uso");

  // Layers whose thermal resistance cannot be worked out.
  creible::ParaCadaCapa(e, [&](int slot, const composicion& c, const material& m) {
    const bool conductividad = std::isfinite(m.Conductividad) && m.Conductividad > 0.0f;
    const bool resistencia = std::isfinite(m.Resistencia_termica) && m.Resistencia_termica > 0.0f;
    // A negative conductivity is said by its range.
    if (conductividad || resistencia || m.Conductividad != 0.0f) return;
    p.push_back({nombre, "", "Conductividad",
                 "Ventana Edificio, pestaña " + FunBas->PaginaTipoElemento(slot) + ", composición por capas",
                 "la capa no tiene conductividad (0 W/mK) ni resistencia térmica",
                 "material " + creible::Entre(m.Nombre_material) + " de " + creible::Entre(c.NombreComposicion)});
  });
  return p;
}

std::vector<Problema> ServiciosSinCubrir(const Edificio& e, const std::string& nombre, float litrosACS) {
  std::vector<Problema> p;
  if (e.GetDatosGenerales().Equipos_Defecto == "SI") return p;
  bool conACS = false;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = e.GetSistemaResidencial(s);
    if (sistema == nullptr) continue;
    const std::string servicio = sistema->GetTipoSistema();
    const int n = sistema->NumInstalaciones();
    for (int k = 0; k < n; ++k) {
      const Instalaciones* i = sistema->GetInstalaciones(k);
      if (i == nullptr) continue;
      const instal::ClaseInstalacion clase = instal::ClaseDe(servicio, *i);
      const bool calor = instal::ConACS(clase.servicio) || instal::ConCalefaccion(clase.servicio);
      conACS = conACS || instal::ConACS(clase.servicio);
      auto anadir = [&](std::string campo, std::string motivo) {
        p.push_back({nombre, sistema->GetNombre(), std::move(campo), kDondeSistemas, std::move(motivo), "", k + 1});
      };
      const int caldera = instal::GeneradorCaldera(clase.equipo);
      const float potenciaCaldera = caldera == 2 ? i->QcalorCaldera2 : i->QcalorCaldera1;
      if (calor && caldera != 0 && !Positivo(potenciaCaldera))
        anadir(caldera == 2 ? "Potencia de la caldera (generador 2)" : "Potencia de la caldera",
               SinPotencia("la potencia de la caldera", potenciaCaldera) + ": no cubre ninguna demanda");
      if (instal::ConCalefaccion(clase.servicio) && clase.equipo == instal::Equipo::RadiadoresElectricos &&
          !Positivo(i->RadiadorElectrico))
        anadir("Potencia de los radiadores eléctricos",
               SinPotencia("la potencia de los radiadores eléctricos", i->RadiadorElectrico) +
                   ": no cubre la demanda de calor");
      if (calor && instal::BombaDeCalor(clase.equipo)) {
        if (!Positivo(i->QcalorBC1))
          anadir("Potencia de calor de la bomba de calor",
                 SinPotencia("la potencia de calor", i->QcalorBC1) + ": no cubre la demanda de calor");
        else if (SinCurvasDeCalor(*i))
          anadir("Curvas de capacidad de calor",
                 "las curvas de capacidad de calor de la bomba de calor dan 0: no cubre la demanda de calor");
      }
      if (instal::ConRefrigeracion(clase.servicio) && instal::EquipoDeFrio(clase.equipo)) {
        if (!Positivo(i->QFrioTot1))
          anadir("Potencia de frío total",
                 SinPotencia("la potencia de frío", i->QFrioTot1) + ": no cubre la demanda de frío");
        else if (SinCurvaDeFrio(*i))
          anadir("Curva de capacidad de frío", "la curva de capacidad de frío da 0: no cubre la demanda de frío");
      }
    }
  }
  if (litrosACS > 0.0f && !conACS)
    p.push_back({nombre, "", "Sistema de ACS", kDondeACS,
                 "tiene demanda de ACS (" + rtl::FormatGeneral(litrosACS, 7) +
                     " litros/día) y ningún sistema la cubre; añada un sistema de ACS o marque \"Con equipos por "
                     "defecto\" en la pestaña \"Título\"",
                 ""});
  return p;
}


namespace {

// A problem in the form every refusal of a run takes: "Ventana X, pestaña Y"
// names the window and its tab.
Rechazo ComoRechazo(const Problema& x) {
  Rechazo r;
  r.edificio = x.edificio;
  r.sistema = x.sistema;
  r.motivo = x.motivo;
  r.campo = x.campo;
  r.elemento = x.elemento;
  r.instalacion = x.instalacion;
  std::string donde = x.donde;
  if (donde.rfind("Ventana ", 0) == 0) donde = donde.substr(8);
  const std::size_t coma = donde.find(", ");
  r.ventana = donde.substr(0, coma);
  if (coma != std::string::npos) {
    std::string resto = donde.substr(coma + 2);
    for (const char* prefijo : {"pestañas ", "pestaña "})
      if (resto.rfind(prefijo, 0) == 0) {
        resto = resto.substr(std::string(prefijo).size());
        break;
      }
    // The system is named where the problem lies.
    if (resto.rfind("sistema ", 0) != 0) r.pestana = resto;
  }
  return r;
}

void Anadir(std::vector<Rechazo>& r, const std::vector<Problema>& problemas) {
  for (const Problema& x : problemas) r.push_back(ComoRechazo(x));
}

// The installations' own refusals, but for an installation whose numbers
// are already named out of their range: one fault is refused once.
void AnadirInstalaciones(std::vector<Rechazo>& r, const std::vector<Problema>& problemas,
                         std::vector<Rechazo> instalaciones) {
  for (Rechazo& x : instalaciones) {
    // A kind, distribution or feed that no number mends is named beside them.
    bool nombrada = false;
    for (const Problema& p : problemas)
      if (x.campo != instal::kCampoEsquema)
        nombrada = nombrada || (p.fueraDeRango && !x.sistema.empty() && p.edificio == x.edificio &&
                                p.sistema == x.sistema && p.instalacion == x.instalacion);
    if (!nombrada) r.push_back(std::move(x));
  }
}

}  // namespace

std::vector<Rechazo> RechazosAntesDeCalcular(Edificio& e) {
  std::vector<Rechazo> r;
  const std::vector<Problema> p = ProblemasDe(e, NombreVisible(NombreEdificio(&e)));
  Anadir(r, p);
  AnadirInstalaciones(r, p, instal::RechazosInstalaciones(e));
  return r;
}

std::vector<Rechazo> RechazosAntesDeCalcular(GestorEdifActivo& gestor) {
  std::vector<Rechazo> r;
  std::vector<Problema> todos;
  for (const std::string nombre : GestorEdifActivo::NombresEdificios) {
    if (nombre == "Referencia") continue;
    Edificio* e = gestor.GetEdificio(nombre);
    if (e == nullptr) continue;
    // A building with stored results is not run again.
    if (e->GetCalculo() != nullptr && e->GetCalculo()->Base().TieneResultados()) continue;
    std::vector<Problema> p = ProblemasDe(*e, NombreVisible(nombre));
    // The weather year of the zone, looked for before any building (or the
    // reference building made from it) runs: its absence is the user's.
    const Localizacion lugar = e->GetLocalizacion();
    if (EsZonaClimatica(lugar.ZonaClimatica))
      if (const FicheroClima f = FicheroClimaDe(e->GetDatosGenerales().CodigoPostal, lugar.ZonaClimatica);
          !f.falta.empty())
        p.push_back({NombreVisible(nombre), "", f.campo,
                     std::string("Ventana ") + kVentanaZona + ", pestaña " + kPaginaZona, f.falta, ""});
    Anadir(r, p);
    todos.insert(todos.end(), p.begin(), p.end());
  }
  AnadirInstalaciones(r, todos, instal::RechazosInstalaciones(gestor));
  return r;
}

namespace {

// What the check names and the run takes, of one building.
void AnadirAvisos(std::vector<Rechazo>& r, const Edificio& e, const std::string& nombre) {
  for (const rangos::FueraDeRango& v : rangos::PocoHabituales(e))
    r.push_back(ComoRechazo({nombre, "", v.campo, "Ventana " + v.ventana + ", pestaña " + v.pestana, v.motivo,
                             v.elemento, 0, true}));
}

}  // namespace

std::vector<Rechazo> AvisosAntesDeCalcular(Edificio& e) {
  std::vector<Rechazo> r;
  if (!EsReferencia(NombreEdificio(&e))) AnadirAvisos(r, e, NombreVisible(NombreEdificio(&e)));
  return r;
}

std::vector<Rechazo> AvisosAntesDeCalcular(GestorEdifActivo& gestor) {
  std::vector<Rechazo> r;
  for (const std::string nombre : GestorEdifActivo::NombresEdificios) {
    if (nombre == "Referencia") continue;
    const Edificio* e = gestor.GetEdificio(nombre);
    if (e == nullptr) continue;
    if (e->GetCalculo() != nullptr && e->GetCalculo()->Base().TieneResultados()) continue;
    AnadirAvisos(r, *e, NombreVisible(nombre));
  }
  return r;
}

std::string TextoAvisos(const std::vector<Rechazo>& avisos) {
  if (avisos.empty()) return "";
  return (avisos.size() == 1 ? std::string("Hay un dato poco habitual, que se calcula tal cual:\n")
                             : "Hay " + std::to_string(avisos.size()) + " datos poco habituales, que se calculan tal cual:\n") +
         TextoFaltas(avisos) + "\nSe calcula así";
}

bool MostrarAvisos(const std::vector<Rechazo>& avisos) {
  if (avisos.empty()) return false;
  rtl::host().Mensaje(TextoAvisos(avisos), kTituloRechazo, rtl::Botones::Ok, rtl::Icono::Aviso);
  return true;
}

std::string AvisoAntesDeCalcular(Edificio& e) { return TextoRechazo(RechazosAntesDeCalcular(e)); }

std::string AvisoAntesDeCalcular(GestorEdifActivo& gestor) { return TextoRechazo(RechazosAntesDeCalcular(gestor)); }

}  // namespace motor
