// The improvement study: its cases run on the active building and their
// figures captured at the cases' slots.

#include "app/engine/resultados/resultados_estudio.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace {

constexpr int kNumSlots = EstudioModificaciones::NumMedidas;
constexpr int kCasoBase = 1;
constexpr int kCasoCierre = 286;

Edificio* Activo() {
  if (Form1 == nullptr || !Form1->Gestor) return nullptr;
  return Form1->Gestor->activo;
}

// A figure that is not a finite number is stored as 0.
float Finito(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

// The service figures read after a run, annual per m2.
struct Cifras {
  float final = 0, epTotal = 0, epNoRenovable = 0, emisiones = 0;
};

// The letters of the demands at slot n.
void LetrasDemanda(EstudioModificaciones& r, std::size_t n) {
  r.LetraDemandaCalefaccion()[n] = FunBas->ClaseEnergetica("DemandaCalefaccion", r.DemandaCale()[n]);
  r.LetraDemandaRefrigeracion()[n] = FunBas->ClaseEnergetica("DemandaRefrigeracion", r.DemandaRef()[n]);
}

// Letters of slot n from the values the record holds there.
void Letras(EstudioModificaciones& r, std::size_t n, bool terciario) {
  auto clase = [](const char* indicador, float valor) { return FunBas->ClaseEnergetica(indicador, valor); };
  LetrasDemanda(r, n);
  r.LetraEmisionesCalefaccion()[n] = clase("EmisionesCalefaccion", r.EmisionesCal()[n]);
  r.LetraEmisionesRefrigeracion()[n] = clase("EmisionesRefrigeracion", r.EmisionesRef()[n]);
  r.LetraEmisionesACS()[n] = clase("EmisionesACS", r.EmisionesACS()[n]);
  const float luzCO2 = terciario ? r.EmisionesIluminacion()[n] : 0.0f;
  r.LetraEmisionesTotales()[n] =
      clase("EmisionesTotales",
            r.EmisionesCal()[n] + r.EmisionesRef()[n] + r.EmisionesACS()[n] + luzCO2 + r.EmisionesVen()[n]);
  if (terciario) r.LetraEmisionesIlu()[n] = clase("EmisionesIlu", r.EmisionesIluminacion()[n]);
  r.LetraEPriNoRCalefaccion()[n] = clase("EPriNoRCalefaccion", r.EnergiaPrimariaCal()[n]);
  r.LetraEPriNoRRefrigeracion()[n] = clase("EPriNoRRefrigeracion", r.EnergiaPrimariaRef()[n]);
  r.LetraEPriNoRACS()[n] = clase("EPriNoRACS", r.EnergiaPrimariaACS()[n]);
  const float luzEP = terciario ? r.EnergiaPrimariaIluminacion()[n] : 0.0f;
  r.LetraEPriNoRTotales()[n] =
      clase("EPriNoRTotales", r.EnergiaPrimariaCal()[n] + r.EnergiaPrimariaRef()[n] + r.EnergiaPrimariaACS()[n] +
                                  luzEP + r.EnergiaPrimariaVen()[n]);
  if (terciario) r.LetraEPriNoRIlu()[n] = clase("EPriNoRIlu", r.EnergiaPrimariaIluminacion()[n]);
}

constexpr const char* kTituloAviso = "AVISO";

// The demands of slot n, yearly per m2 (heating positive).
void Demandas(EstudioModificaciones& r, std::size_t n, float demCal, float demRef, float demACS) {
  r.DemandaTotal()[n] = Finito(static_cast<double>(demRef) + demCal + demACS);
  r.DemandaCale()[n] = Finito(demCal);
  r.DemandaRef()[n] = Finito(demRef);
}

// A measure with which the building would not be rated: its demands, which
// are no rating, and their letters; every other figure 0 and no letter, and
// the reason its run gave. A run that ends without a rating keeps the
// months of its demands, not their years: these are the sums of the months
// (heating stored negative), as the run makes them.
void SinCifras(const BaseCalculo& w, EstudioModificaciones& r, std::size_t n, const std::string& porque) {
  for (int b = 0; b < EstudioModificaciones::NumBloques; ++b) {
    if (EstudioModificaciones::EsBloqueTexto(b)) {
      r.Textos(b)[n] = EstudioMejoras::kSinCalificacion;
    } else if (&r.Reales(b) != &r.Seleccionada() && &r.Reales(b) != &r.precio() &&
               &r.Reales(b) != &r.amortizacion()) {
      r.Reales(b)[n] = 0.0f;
    }
  }
  auto suma = [](const BaseCalculo::RegistroMensual& x) {
    float s = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) s += x[m];
    return s;
  };
  Demandas(r, n, -suma(w.DemandaCalefaccion) + 0.0f, suma(w.DemandaRefrigeracion), w.DemandaACS[0]);
  LetrasDemanda(r, n);
  r.MotivoSinCalificacion[n] = porque;
}

}  // namespace

bool EstudioMejoras::SinCalificacion(const EstudioModificaciones& r, int caso) {
  if (caso < 0 || caso >= kNumSlots) return false;
  return r.LetraEmisionesTotales()[static_cast<std::size_t>(caso)] == kSinCalificacion;
}

std::string EstudioMejoras::AvisoSinCalificacion() const {
  if (sinCalificar_.empty()) return "";
  std::string t;
  for (const MedidaSinCalificacion& m : sinCalificar_) {
    const std::string nombre = NombreMedida ? NombreMedida(m.numero) : "";
    t += t.empty() ? "" : "\n";
    t += "Con la mejora «" + (nombre.empty() ? "nº " + std::to_string(m.numero) : nombre) +
         "» el edificio no se calificaría: " + m.porque + ".";
  }
  return t + "\nLas demás mejoras se han estudiado y el edificio conserva su propia calificación.";
}

void EstudioMejoras::CapturarResultados(const BaseCalculo& w, EstudioModificaciones& r, int caso, bool terciario) {
  if (caso < 0 || caso >= kNumSlots) return;
  const auto n = static_cast<std::size_t>(caso);
  const float demACS = w.DemandaACS[0];
  Demandas(r, n, w.DemandaCalefaccion[0], w.DemandaRefrigeracion[0], demACS);
  r.MotivoSinCalificacion[n].clear();

  auto leer = [](float final, float epTotal, float epNoRenovable, float emisiones) {
    return Cifras{Finito(final), Finito(epTotal), Finito(epNoRenovable), Finito(emisiones)};
  };
  // A service served by the measure's generator holds what the run gave
  // it: the generator's consumption, with its share of the photovoltaics;
  // with solar collectors of a fixed share, the rest of the demand on the
  // building's own installations and the share as primary energy.
  const Cifras acs = leer(w.EFinalACS[0], w.EPTotalACS[0], w.EPriNoRACS[0], w.EmisionesACS[0]);
  const Cifras cal = leer(w.EFinalCalefaccion[0], w.EPTotalCalefaccion[0], w.EPriNoRCalefaccion[0],
                            w.EmisionesCalefaccion[0]);
  const Cifras ref = leer(w.EFinalRefrigeracion[0], w.EPTotalRefrigeracion[0], w.EPriNoRRefrigeracion[0],
                            w.EmisionesRefrigeracion[0]);
  const Cifras ilu = leer(w.EFinalIlu[0], w.EPTotalIlu[0], w.EPriNoRIlu[0], w.EmisionesIlu[0]);
  const Cifras ven = leer(w.EFinalVentilacion[0], w.EPTotalVentilacion[0], w.EPriNoRVentilacion[0],
                            w.EmisionesVentilacion[0]);
  const double luz = terciario ? 1.0 : 0.0;
  auto total = [&](float Cifras::*k) {
    return Finito(static_cast<double>(cal.*k) + ref.*k + acs.*k + ven.*k + luz * ilu.*k);
  };
  r.EnergiaFinalACSEsp()[n] = Finito(w.EnergiaNoRenovableACS);
  r.EnergiaFinalCalEsp()[n] = Finito(w.EnergiaNoRenovableCalefaccion);
  r.EnergiaFinalRefEsp()[n] = Finito(w.EnergiaNoRenovableRefrigeracion);
  r.EnergiaFinalTotalEsp()[n] =
      Finito(static_cast<double>(r.EnergiaFinalCalEsp()[n]) + r.EnergiaFinalRefEsp()[n] + r.EnergiaFinalACSEsp()[n] +
             ven.final + luz * ilu.final);

  r.EnergiaFinalTotal()[n] = total(&Cifras::final);
  r.EnergiaFinalACS()[n] = Finito(acs.final);
  r.EnergiaFinalIluminacion()[n] = Finito(ilu.final);
  r.EnergiaFinalCal()[n] = Finito(cal.final);
  r.EnergiaFinalRef()[n] = Finito(ref.final);
  r.EnergiaFinalVen()[n] = Finito(ven.final);

  r.EPTotalTotal()[n] = total(&Cifras::epTotal);
  r.EPTotalCal()[n] = Finito(cal.epTotal);
  r.EPTotalRef()[n] = Finito(ref.epTotal);
  r.EPTotalACS()[n] = Finito(acs.epTotal);
  r.EPTotalIluminacion()[n] = Finito(ilu.epTotal);
  r.EPTotalVen()[n] = Finito(ven.epTotal);

  r.EnergiaPrimariaTotal()[n] = total(&Cifras::epNoRenovable);
  r.EnergiaPrimariaCal()[n] = Finito(cal.epNoRenovable);
  r.EnergiaPrimariaRef()[n] = Finito(ref.epNoRenovable);
  r.EnergiaPrimariaACS()[n] = Finito(acs.epNoRenovable);
  r.EnergiaPrimariaIluminacion()[n] = Finito(ilu.epNoRenovable);
  r.EnergiaPrimariaVen()[n] = Finito(ven.epNoRenovable);

  r.EmisionesTotal()[n] = total(&Cifras::emisiones);
  r.EmisionesCal()[n] = Finito(cal.emisiones);
  r.EmisionesRef()[n] = Finito(ref.emisiones);
  r.EmisionesACS()[n] = Finito(acs.emisiones);
  r.EmisionesIluminacion()[n] = Finito(ilu.emisiones);
  r.EmisionesVen()[n] = Finito(ven.emisiones);
}

void EstudioMejoras::ReiniciarParametrosMejora() {
  Edificio* e = Activo();
  if (e == nullptr || e->GetCalculo() == nullptr) return;
  ReiniciarParametros(e->GetCalculo()->Base());
}

bool EstudioMejoras::SimularMedidaMejora(int n) {
  Edificio* activo = Activo();
  if (activo == nullptr) return false;
  Edificio& e = *activo;
  calculo* c = e.AsegurarCalculo();
  if (c == nullptr) return false;

  EstudioModificaciones r = e.GetEstudioModificaciones();
  const DatosGenerales& d = e.ConsultarDatosGenerales();
  const bool terciario = d.PerfilUso >= 3;
  // The preparation clears the previous case's parameters first.
  const std::string modo = PrepararCaso(n, c->Base());
  const bool enSlot = n >= 0 && n < kNumSlots;
  const auto slot = static_cast<std::size_t>(enSlot ? n : 0);

  if (modo == kTodo || modo == kTodoDesdeBucle) {
    const bool calcula = !c->Base().TieneResultados();
    const bool conReferencia = terciario && d.Tiposimulacion != "Simulacion" && calcula;
    using Reloj = std::chrono::steady_clock;
    // The block as the run left it, before the reference rating.
    BaseCalculo w;
    {
      // The time of the engine's runs, on every path.
      struct Cronometro {
        double& total;
        Reloj::time_point desde = Reloj::now();
        ~Cronometro() { total += std::chrono::duration<double>(Reloj::now() - desde).count(); }
      } cronometro{segundosCalculo_};
      std::array<float, 4> ref{};
      if (conReferencia) {
        if (ReutilizarReferencia && estudiando_ && referencia_) {
          ref = *referencia_;
        } else {
          Certificacion certificacion;
          float ilu2 = 0;
          ++referencias_;
          if (!certificacion.CalcularEdificioReferencia(&ref[0], &ref[1], &ref[2], &ref[3], &ilu2)) return false;
          if (ReutilizarReferencia && estudiando_) referencia_ = ref;
        }
      }
      if (calcula) ++simulaciones_;
      // A measure's run that ends without a figure to rate is said once,
      // naming the measure, when the study ends.
      const bool medida = enSlot && n != kCasoBase;
      c->CallarSinCalificacion = medida;
      const bool calculado = c->Calcular(&Form1->Registro, modo);
      c->CallarSinCalificacion = false;
      if (!calculado && medida && !c->SinCalificacion.empty() && !Form1->CalculoCancelado) {
        sinCalificar_.push_back({n, c->SinCalificacion});
        // The demands' letters, against the reference as a rated case's.
        if (conReferencia) c->CalcularIndicadoresReferencia(ref[0], ref[1], ref[2], ref[3]);
        SinCifras(c->Base(), r, slot, c->SinCalificacion);
        e.SetEstudioModificaciones(r);
        e.SellarCasoEstudio(n);
        return true;
      }
      if (!calculado) return false;
      if (Form1->CalculoCancelado) return false;
      if (calcula) segundos_ = std::chrono::duration<double>(Reloj::now() - cronometro.desde).count();
      w = c->Base();
      if (conReferencia) {
        c->CalcularIndicadoresReferencia(ref[0], ref[1], ref[2], ref[3]);
        c->CalificarVariante();
      }
    }
    CapturarResultados(w, r, n, terciario);
  }
  if (!enSlot) return true;
  Letras(r, slot, terciario);
  e.SetEstudioModificaciones(r);
  if (modo != kNada) e.SellarCasoEstudio(n);
  return true;
}

EstudioMejoras::Resultado EstudioMejoras::Ejecutar(const std::function<void(const Progreso&)>& informar) {
  Edificio* activo = Activo();
  if (activo == nullptr || activo->AsegurarCalculo() == nullptr) {
    rtl::host().Mensaje("No hay ningún edificio activo para el estudio de mejoras.", kTituloAviso, rtl::Botones::Ok);
    return Resultado::Interrumpido;
  }
  Edificio& e = *activo;
  const EstudioModificaciones::BloqueReales seleccion = e.GetEstudioModificaciones().Seleccionada();
  // The whole total is truncated after each addition.
  int marcadas = 0;
  for (float v : seleccion) marcadas = static_cast<int>(static_cast<float>(marcadas) + v);
  if (marcadas >= 4) return Resultado::Rechazado;
  std::vector<int> medidas;
  for (int n = 1; n < kNumSlots; ++n)
    if (seleccion[static_cast<std::size_t>(n)] == 1.0f) medidas.push_back(n);
  const int T = 1 + static_cast<int>(medidas.size());

  // The building active now is active at the end, on every path.
  ActivacionTemporal volver(*Form1->Gestor);
  // The reference figures are reused within this study only.
  struct Estudiando {
    EstudioMejoras& e;
    explicit Estudiando(EstudioMejoras& x) : e(x) {
      e.estudiando_ = true;
      e.referencia_.reset();
    }
    ~Estudiando() {
      e.estudiando_ = false;
      e.referencia_.reset();
    }
  } estudiando(*this);
  Form1->CalculoCancelado = false;
  segundos_ = 0.6;
  sinCalificar_.clear();
  simulaciones_ = referencias_ = 0;
  segundosCalculo_ = 0;

  Resultado resultado = Resultado::Completo;
  std::string causa;
  bool cerrado = false;
  try {
    if (!rtl::host().ProcesarEventos()) {
      resultado = Resultado::Cancelado;
    } else if (!SimularMedidaMejora(kCasoBase)) {
      resultado = Resultado::Interrumpido;
    } else {
      for (int d = 1; d <= static_cast<int>(medidas.size()); ++d) {
        if (!rtl::host().ProcesarEventos()) {
          resultado = Resultado::Cancelado;
          break;
        }
        if (informar) informar(Progreso{d, T + 1 - d, segundos_});
        e.BorrarResultadosParaEstudio();
        if (!SimularMedidaMejora(medidas[static_cast<std::size_t>(d - 1)])) {
          resultado = Resultado::Interrumpido;
          break;
        }
      }
    }
    if (resultado == Resultado::Completo) {
      e.BorrarResultadosParaEstudio();
      cerrado = SimularMedidaMejora(kCasoCierre);
      if (!cerrado) resultado = Resultado::Interrumpido;
    }
  } catch (const std::exception& ex) {
    resultado = Resultado::Interrumpido;
    causa = ex.what();
  } catch (...) {
    resultado = Resultado::Interrumpido;
  }

  bool sinResultados = false;
  if (!cerrado) {
    // Back to the building's own data and results, whatever happened; the
    // closing case is not cancelled.
    try {
      Form1->CalculoCancelado = false;
      e.BorrarResultadosParaEstudio();
      cerrado = SimularMedidaMejora(kCasoCierre);
    } catch (...) {
      cerrado = false;
    }
    if (!cerrado) {
      // Nothing of a measure may pass for the building's own results.
      try {
        ReiniciarParametrosMejora();
      } catch (...) {
      }
      e.BorrarResultadosParaEstudio();
      sinResultados = true;
      resultado = Resultado::Interrumpido;
    }
  }
  if (resultado == Resultado::Completo) {
    if (const std::string aviso = AvisoSinCalificacion(); !aviso.empty())
      rtl::host().Mensaje(aviso, kTituloAviso, rtl::Botones::Ok, rtl::Icono::Aviso);
  }
  if (resultado == Resultado::Interrumpido) {
    std::string texto = "Se ha interrumpido el estudio de mejoras.";
    if (!causa.empty()) texto += " Causa: " + causa + ".";
    texto += " Las mejoras ya calculadas conservan sus resultados";
    texto += sinResultados ? "; el edificio queda sin resultados y se calculará de nuevo."
                           : " y el edificio vuelve a tener los suyos propios.";
    rtl::host().Mensaje(texto, kTituloAviso, rtl::Botones::Ok, rtl::Icono::Aviso);
  }
  return resultado;
}

std::optional<EstudioMejoras::Ahorro> EstudioMejoras::AhorroFrenteABase(float base, float valor) {
  if (!(base > 0.0f) || !std::isfinite(base) || !std::isfinite(valor)) return std::nullopt;
  const double diferencia = static_cast<double>(base) - static_cast<double>(valor);
  return Ahorro{diferencia, diferencia * 100.0 / base};
}

int EstudioMejoras::Porcentaje(const Progreso& p) {
  const int T = p.hechos + p.quedan - 1;
  return T > 0 ? p.hechos * 100 / T : 0;
}

std::string EstudioMejoras::TextoTiempoRestante(float segundosPorCaso, float casosQuedan) {
  const float t = segundosPorCaso * casosQuedan;
  const int minutos = static_cast<int>(t * (1.0f / 60.0f));
  const float segundos = t - 60.0f * static_cast<float>(minutos);
  const std::string S = rtl::FormatFixed(segundos, 5, 0);
  if (t < 60.0f) return "Quedan: " + S + " segundos";
  return "Quedan: " + rtl::FormatDecimals(minutos, 0) + " minutos " + S + " segundos";
}
