// The routines that read the active building of the main window: section
// applicability, clearing of results, cadastral grid, element family,
// atmospheric pressure, fan consumption, internal loads and class letters.

#include <cmath>
#include <string>

#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/catalogos_tablas.h"
#include "app/entry/rutinas/basicas/lector_calculo.h"
#include "app/entry/rutinas/basicas/recuperador.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/rutinas_basicas.h"
#include "app/model/edificio.h"
#include "app/model/ventana_principal.h"

namespace basicas {

float CaudalDiseno(const Recinto& primeraZona, const Ventilacion& v) {
  return primeraZona.Volumen_total_m3 * v.nrenovventilacion;
}

float CaudalDiseno(const Edificio& e) {
  if (e.NumRecintos() == 0) return 0.0f;
  return CaudalDiseno(*e.GetRecinto(0), e.ConsultarVentilacion());
}

}  // namespace basicas

namespace {

LectorBaseCalculo& Lector() {
  static LectorBaseCalculo lector;
  return lector;
}

// Every caller expects an active building; without a main window or a
// building the routines answer as for an empty one instead of failing.
Edificio* Activo() {
  if (Form1 == nullptr || !Form1->Gestor) return nullptr;
  return Form1->Gestor->activo;
}

float EficienciaRecuperadorMejora(const Edificio& e) {
  const auto& l = Lector();
  return l.EficienciaRecuperadorMejora ? l.EficienciaRecuperadorMejora(e) : 0.0f;
}

}  // namespace

LectorBaseCalculo InstalarLectorBaseCalculo(const LectorBaseCalculo& lector) {
  LectorBaseCalculo anterior = Lector();
  Lector() = lector;
  return anterior;
}

const LectorBaseCalculo& LectorBaseCalculoInstalado() { return Lector(); }

std::string RutinasBasicas::AplicaSeccionHE(std::string seccion) {
  const Edificio* e = Activo();
  if (e == nullptr) return "";
  const DatosGenerales dg = e->GetDatosGenerales();
  return basicas::SeccionHEAplica(seccion, dg.ModoTrabajo, dg.Reforma);
}

void RutinasBasicas::InvalidarResultados(Edificio* edificio) {
  // Whatever the location: a building not located yet may hold results too
  // (a project read before its municipality was chosen).
  if (edificio != nullptr) edificio->InvalidarResultados();
}

bool RutinasBasicas::ValidarReferenciasCatastrales() {
  if (Form1 == nullptr) return true;
  const std::string registro = Form1->Texto("CBCatastro");
  const int filas = Form1->Filas("SGCatastro");
  bool correcto = true;
  for (int fila = 1; fila < filas; ++fila) {
    const char* tipos[3] = {"Parcela", "Inmueble", "Parte"};
    for (int col = 0; col < 3; ++col)
      if (ValidarReferenciaCatastral(Form1->Celda("SGCatastro", col, fila), registro, tipos[col]) == "incorrecto")
        correcto = false;
  }
  return correcto;
}

std::string RutinasBasicas::FamiliaElemento() {
  if (Form1 == nullptr) return "";
  return basicas::FamiliaDeElemento(Form1->ElementoEditado);
}

float RutinasBasicas::PresionAtmosferica() {
  const Edificio* e = Activo();
  const long double z = e ? e->GetLocalizacion().asnm : 0;
  // Above some 44 km the formula has no meaning; the pressure is taken as 0
  // there rather than an undefined value.
  const long double base = std::fmax(1.0L - 2.25577e-5L * z, 0.0L);
  return static_cast<float>(101325.0L * std::pow(base, 5.2559L));
}

float RutinasBasicas::BalanceVentilacionHora(int hora, float coeficiente, float text, std::string modo) {
  Edificio* e = Activo();
  if (e == nullptr || e->NumRecintos() == 0) return 0.0f;
  Recinto& zona = *e->GetRecinto(0);
  // Hours outside the year have no element of the zone's series to write.
  const bool horaValida = hora >= 1 && hora <= 8760;
  const float cae = horaValida ? zona.CaudalAireExterior[hora] : 0.0f;
  const float cuta = horaValida ? zona.CaudalAireUTA[hora] : 0.0f;

  const DatosGenerales& dg = e->ConsultarDatosGenerales();
  const Ventilacion& vent = e->ConsultarVentilacion();
  const float eficiencia = EficienciaRecuperadorMejora(*e);
  // A measure's unit in the building's own ventilation unit runs as the
  // building's own would; without one the measure's fans are its own.
  const basicas::Recuperacion u = basicas::RecuperadorSimulado(*e, dg, eficiencia);
  constexpr float kUnaHora = 1.0f / 3600.0f;

  float s = 1.0f;
  float r = 0.0f;
  bool bypass = false;

  // Share of the design flow (%) and the fan curve at it. A zero divisor
  // (no volume, no air changes, no design flow) means no flow.
  auto porcentaje = [](float caudal, float diseno) { return diseno != 0.0f ? caudal * 100.0f / diseno : 0.0f; };
  const float disenoZona = basicas::CaudalDiseno(zona, vent);

  if (dg.PerfilUso < 3) {
    if (dg.PerfilUso == 1) {
      int n = 0;
      for (int v : vent.N_viviendas) n += v;
      s = static_cast<float>(n);
    }
    const bool abiertas = dg.ManejoVentanas2 == "Abiertas" && coeficiente == 400.0f;
    if (dg.TipoVentilacion2 == "Mecanica" && !abiertas) {
      if (u.tipo == "No" || u.tipo == "SensibleSinBypass") {
        r = u.ventiladores * s;
      } else if (u.tipo == "SensibleConBypass") {
        bypass = dg.Teminrec < text && text < dg.Temaxrec;
        r = (bypass ? u.ventiladoresByPass : u.ventiladores) * s;
      }
    }
    if (eficiencia > 0.0f && !abiertas && !basicas::UnidadVentilacionSimulada(dg)) {
      // The recoverer fans of one unit move q / s; the building has s units.
      // A block without dwellings has no fans.
      r = 0.0f;
      if (s != 0.0f) {
        const float q = cae;
        const float eps = eficiencia * 0.01f;
        const float delta = (eps - 0.73f) * 3000.0f + 1100.0f - (q * kUnaHora) * 300.0f / s * 0.5f;
        r = 2.0f * delta * (q / s) * kUnaHora * s;
      }
    }
  } else if (dg.ManejoVentilacion == "UTAprimario_a_unid_terminales" ||
             dg.ManejoVentilacion == "UTAprimario_Ventilacion_indep." || dg.ManejoVentilacion == "UTA") {
    const bool uta = dg.ManejoVentilacion == "UTA";
    const float p = uta ? porcentaje(cuta, dg.CaudalUTA) : porcentaje(cae, disenoZona);
    const float f = FactorCargaVentilador(p, dg.ControlVent);
    if (u.tipo == "No" || u.tipo == "SensibleSinBypass" || u.tipo == "EntalpicoSinBypass") {
      r = u.ventiladores * f * s;
    } else if (u.tipo == "SensibleConBypass" || u.tipo == "EntalpicoConBypass") {
      if (modo == "SinFreecooling") {
        bypass = dg.Teminrec < text && text < dg.Temaxrec;
        r = (bypass ? u.ventiladoresByPass : u.ventiladores) * f * s;
      } else if (modo == "ConFreecooling") {
        bypass = uta || text > dg.TminImp;
        r = (bypass ? u.ventiladoresByPass : u.ventiladores) * f * s;
      }
    }
  } else {
    // Outdoor air taken at each terminal unit.
    const float p = porcentaje(cae, disenoZona);
    r = dg.RendVentToma != 0.0f ? p * 0.01f * (disenoZona * kUnaHora) * dg.PerdPresionToma / dg.RendVentToma
                                : 0.0f;
  }

  if (!std::isfinite(r)) r = 0.0f;
  if (horaValida) {
    if (bypass) zona.HorasByPass[hora] = 1.0f;
    zona.ConsumoVentilacion[hora] = r;
  }
  return r;
}

float RutinasBasicas::CargaInternaMedia() {
  const Edificio* e = Activo();
  if (e == nullptr) return 0.0f;
  const DatosGenerales dg = e->GetDatosGenerales();
  const bool terciario = dg.PerfilUso >= 3;
  constexpr int kOcupacion = 0, kIluminacion = 2, kEquipos = 3;  // groups C1, CIlu, CEq
  float suma = 0.0f;
  for (int j = 1; j <= 8760; ++j) {
    const int h = (j - 1) % 24 + 1;
    const int d = 1 + (j - 1) / 24;
    const int t = dg.TipoDia[d];
    long double cargas = 0.0L;
    if (t >= 1 && t <= 9) {
      const long double ocupacion = dg.Perfil(kOcupacion, t - 1)[h];
      const long double iluminacion = dg.Perfil(kIluminacion, t - 1)[h];
      const long double equipos = dg.Perfil(kEquipos, t - 1)[h];
      if (terciario) {
        cargas = ocupacion * 0.01L * dg.Sensibleocupantes + iluminacion * 0.01L * dg.Iluminacion +
                 equipos * 0.01L * dg.Equipos;
      } else {
        cargas = ocupacion + iluminacion + equipos;
      }
    }
    suma = static_cast<float>(suma + cargas);
  }
  return static_cast<float>(suma * 7.0L * (1.0L / 365.0L) * (1.0L / 168.0L));
}

std::string RutinasBasicas::ClaseEnergetica(std::string indicador, float valor) {
  const Edificio* e = Activo();
  const int i = basicas::IndiceIndicador(indicador);
  DatosGenerales dg;
  std::string zona;
  if (e != nullptr) dg = e->GetDatosGenerales(), zona = e->GetLocalizacion().ZonaClimatica;
  LimitesClaseEnergetica limites{};
  const auto& lector = Lector();
  if (e != nullptr && lector.LimitesClase && !lector.LimitesClase(*e, limites)) limites = {};
  basicas::LimitesIndicador l, total;
  for (int k = 0; k < 6; ++k) {
    l[k] = limites[k][i];
    total[k] = limites[k][0];
  }
  if (basicas::SinCalificacion(zona, dg.PerfilUso, i, l, total)) return "( - )";
  return basicas::LetraClase(l, valor, dg.ModoTrabajo == "Nuevo");
}
