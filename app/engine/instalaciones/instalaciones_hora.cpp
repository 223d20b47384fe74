// Hour of one installation: set-up, dispatch by service and kind, the models
// of the generators, emitters and circuits, and the booking of the hour.

#include <algorithm>
#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/entry/funbas.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"
#include "common/xml/xml.h"

using namespace instal;
using E = instal::Equipo;

struct calculo::HoraInstalacion {
  HoraInstalacion(Instalaciones& i, const ClaseInstalacion& c, XMLNode& it, BaseCalculo& b)
      : inst(i), clase(c), item(it), base(b) {}
  Instalaciones& inst;
  const ClaseInstalacion& clase;
  XMLNode& item;
  int sistema = 0;
  int hora = 1;
  int mes = 1;
  float D = 1;     // dwelling divisor
  float N = 0;     // NEquipos
  float The = 0, Thi = 0, Tcons = 0, Tse = 0;
  float cargaACS = 0, cargaCal = 0, cargaRef = 0;
  float noACS = 0, noCal = 0, noRef = 0;
  float caudalACS = 0;  // the hour's draw at TimpACS, l/s
  Recinto* zona = nullptr;
  BaseCalculo& base;  // the calculation block, whose monthly records the hour adds to
  // Working values of the hour.
  std::string carrier1, carrier2;
  float W1A = 0, W1H = 0, W1C = 0, W2A = 0, W2H = 0;
  float AA = 0, AH = 0, AC = 0;
  float frio = 0;  // cold delivered (kW)
  float B1 = 0, B2 = 0;
  ResultadoACSHora acs;
  bool acsCorrio = false;

  float& Serie(SalidaInstalacion s) { return instal::Serie(*zona, s)[hora]; }
  // Heat the hot-water loop (kWh) loses: the month's record and the installation's.
  void PerdidaRecirculacion(float kWh) {
    base.PerdidaRecirculacionACS[mes] += kWh;
    PerdidaACS(inst) += kWh;
  }
  // Heat delivered and final energy of the heating side's generators 1 and 2
  // (kW; the series hold W). A hybrid books its boiler apart as well: the
  // second generator, and the first too when the boiler runs alone.
  void SeriesCalefaccion(float H1, float E1, float H2, float E2) {
    Serie(CalefaccionEntregadaHora) += (H1 + H2) * 1000.0f;
    Serie(ConsumoCalefaccionHora) += (E1 + E2) * 1000.0f;
    if (clase.equipo != E::BCAireAguaCaldera) return;
    Serie(CalefaccionCalderaHora) += H2 * 1000.0f;
    Serie(ConsumoCalderaHora) += E2 * 1000.0f;
    if (inst.EControlTe >= Tse) {
      Serie(CalefaccionCalderaHora) += H1 * 1000.0f;
      Serie(ConsumoCalderaHora) += E1 * 1000.0f;
    }
  }
};

// The load that runs the side, its emitter fan counters and pump series, and
// the circuit names and pump counters of a combined heating and cooling
// installation.
struct calculo::LadoServicio {
  float HoraInstalacion::*carga;
  float Instalaciones::*consumoVentiladores;
  BaseCalculo::RegistroMensual BaseCalculo::*ventiladoresMes;
  SalidaInstalacion serieVentiladores;
  SalidaInstalacion serieBombas;
  const char* emisoresCombinado;
  const char* gen1Combinado;
  float Instalaciones::*bombaGEN1Combinado;
  const char* sbzCombinado;
  float Instalaciones::*bombaSBZCombinado;
};

const calculo::LadoServicio calculo::LadoCalor = {.carga = &HoraInstalacion::cargaCal,
                                                   .consumoVentiladores = &Instalaciones::ConsumoVentUTC,
                                                   .ventiladoresMes = &BaseCalculo::ElecVentiladoresCalefaccion,
                                                   .serieVentiladores = ConsumoVentiladoresHora,
                                                   .serieBombas = ConsumoBombasHora,
                                                   .emisoresCombinado = "EmisoresC",
                                                   .gen1Combinado = "CaudalGEN1C",
                                                   .bombaGEN1Combinado = &Instalaciones::ConsumoBombaGEN1C,
                                                   .sbzCombinado = "CaudalSBZC",
                                                   .bombaSBZCombinado = &Instalaciones::ConsumoBombaSBZC};
const calculo::LadoServicio calculo::LadoFrio = {.carga = &HoraInstalacion::cargaRef,
                                                  .consumoVentiladores = &Instalaciones::ConsumoVentUTR,
                                                  .ventiladoresMes = &BaseCalculo::ElecVentiladoresRefrigeracion,
                                                  .serieVentiladores = ConsumoVentiladoresRefrigeracionHora,
                                                  .serieBombas = ConsumoBombasRefrigeracionHora,
                                                  .emisoresCombinado = "EmisoresR",
                                                  .gen1Combinado = "CaudalGEN1R",
                                                  .bombaGEN1Combinado = &Instalaciones::ConsumoBombaGEN1R,
                                                  .sbzCombinado = "CaudalSBZR",
                                                  .bombaSBZCombinado = &Instalaciones::ConsumoBombaSBZR};

namespace {

bool EmisorVentilador(const std::string& e) {
  return Es(e, {"Fancoil", "Conductos", "Fancoil + Sist.Vent.", "Conductos + Sist.Vent."});
}

const char* Combustible(const Instalaciones& i, bool segundo) {
  if (segundo) return i.TipoGenerador2 == "Biomasa" ? i.CombCalorBio2.c_str() : i.CombCalor2.c_str();
  return i.TipoGenerador1 == "Biomasa" ? i.CombCalorBio1.c_str() : i.CombCalor1.c_str();
}

// Result of a boiler hour (hot water first).
struct Caldera {
  float C = 0, r = 0, QA = 0, QH = 0, UA = 0, UH = 0, eta = 0, WA = 0, WH = 0;
};

}  // namespace

void calculo::SimularInstalacionHora(float temperaturaHumedaExterior, float temperaturaHumedaInterior, float consigna,
                                     float temperaturaSecaExterior, Instalaciones& inst, std::string servicio,
                                     float cargaACS, float cargaCalefaccion, float cargaRefrigeracion,
                                     float* noCubiertaACS, float* noCubiertaCalefaccion,
                                     float* noCubiertaRefrigeracion, int hora, XMLNode item, int sistema) {
  InstalacionHora(temperaturaHumedaExterior, temperaturaHumedaInterior, consigna, temperaturaSecaExterior, inst,
                  ClaseSuelta(servicio, inst), cargaACS, cargaCalefaccion, cargaRefrigeracion, noCubiertaACS,
                  noCubiertaCalefaccion, noCubiertaRefrigeracion, hora, item, sistema);
}

void calculo::InstalacionHora(float temperaturaHumedaExterior, float temperaturaHumedaInterior, float consigna,
                              float temperaturaSecaExterior, Instalaciones& inst, const ClaseInstalacion& clase,
                              float cargaACS, float cargaCalefaccion, float cargaRefrigeracion, float* noCubiertaACS,
                              float* noCubiertaCalefaccion, float* noCubiertaRefrigeracion, int hora, XMLNode item,
                              int sistema) {
  HoraInstalacion w(inst, clase, item, Base());
  w.sistema = sistema;
  w.hora = hora;
  w.The = temperaturaHumedaExterior;
  w.Thi = temperaturaHumedaInterior;
  w.Tcons = consigna;
  w.Tse = temperaturaSecaExterior;
  w.cargaACS = cargaACS;
  w.cargaCal = cargaCalefaccion;
  w.cargaRef = cargaRefrigeracion;
  w.zona = edificio->GetRecinto(0);
  const DatosGenerales& datos = edificio->ConsultarDatosGenerales();

  // Draw of the hour at the installation's supply temperature.
  const int mes = FunBas->MesDeHora(static_cast<float>(hora));
  float tUsada = 60.0f;
  w.caudalACS = CaudalACS(CCACh[hora], LitrosACSDia, edificio->GetCondicionesLocalidad().TempAguaRed[mes - 1],
                          inst, false, 60.0f, false, 60.0f, tUsada);
  EscribirTemperaturaACSHora("60", w.caudalACS * 3600.0f, item);
  if (hora == 1) {
    ConsumoTotal(inst) = ProduccionTotal(inst) = DemandaCubiertaTotal(inst) = 0.0f;
    inst.ConsumoBombaSBZ = inst.ConsumoBombaGEN1 = inst.ConsumoBombaGEN2 = inst.ConsumoBombaDEP = 0.0f;
    inst.ConsumoBombaINT = inst.ConsumoBombaRET = inst.ConsumoBombaSBZR = inst.ConsumoBombaSBZC = 0.0f;
    inst.ConsumoBombaGEN1R = inst.ConsumoBombaGEN1C = 0.0f;
  }
  w.mes = mes;
  w.noACS = cargaACS;
  w.noCal = cargaCalefaccion;
  w.noRef = cargaRefrigeracion;
  w.D = (datos.PerfilUso == 2 && inst.TipoInstalacionesG == "Centralizada/Bloque" && datos.NVBloqueF > 0.0f)
            ? datos.NVBloqueF : 1.0f;
  w.N = static_cast<float>(inst.NEquipos);

  switch (clase.servicio) {
    case Servicio::ACS: HoraACS(w); break;
    case Servicio::ACSCalefaccion: HoraACSCalefaccion(w); break;
    case Servicio::Calefaccion: HoraCalefaccion(w); break;
    case Servicio::Refrigeracion: HoraRefrigeracion(w, false); break;
    case Servicio::CalefaccionRefrigeracion: HoraCalefaccionRefrigeracion(w); break;
    case Servicio::ACSCalefaccionRefrigeracion:
    case Servicio::Otro: break;  // no hour of its own
  }
  FinHoraInstalacion(w);

  auto limpio = [](float v) { return std::isfinite(v) ? v : 0.0f; };
  if (noCubiertaACS) *noCubiertaACS = limpio(w.noACS);
  if (noCubiertaCalefaccion) *noCubiertaCalefaccion = limpio(w.noCal);
  if (noCubiertaRefrigeracion) *noCubiertaRefrigeracion = limpio(w.noRef);
}

// --- Hot water only ---------------------------------------------------------------

void calculo::HoraACS(HoraInstalacion& w) {
  Instalaciones& inst = w.inst;
  const std::string& sel = inst.Seleccion;
  const Equipo eq = w.clase.equipo;
  float L = w.cargaACS, Q1 = 0, W1 = 0;
  bool corrio = false;
  auto rutina = [&]() {
    ACSHora(w.hora, inst, w.clase, w.item, w.sistema, w.acs);
    w.acsCorrio = true;
  };
  // Recirculation step of the emitters and circuits, shared by the paths.
  auto recirculacion = [&](bool sumarCarga) {
    if (!w.clase.conRetorno()) return;
    float R = 0.0f, Lr = 0.0f;
    const bool bomba = inst.NHretorno == 0 || (inst.NHretorno == 1 && w.caudalACS > 0.0f);
    if (bomba) {
      R = PotenciaBomba(inst.CaudalRET, inst.PRET, inst.RendRET, inst.controlRET, 1.0f) * 1000.0f * w.N / w.D;
      Lr = inst.Long_tuberias * inst.Pot_perdida_m_tub * 0.001f * (inst.TimpACS - 20.0f) * w.N / w.D;
      w.PerdidaRecirculacion(Lr);
      if (sumarCarga) L += Lr;
    }
    EscribirCaudalHora("CaudalRET", R, w.item, w.sistema);
    inst.ConsumoBombaRET += R;
    EscribirPerdidaHora("perdidaTubRet", Lr * 1000.0f, w.item, w.sistema);
    w.Serie(ConsumoBombasACSHora) += R;
  };

  // A. Direct heaters.
  if ((inst.TipoInstalacionesG == "Individual/Vivienda" && eq == E::Calentador &&
       (inst.Distribucion2 == "Directo" || inst.Distribucion2 == "Intercambiador")) ||
      eq == E::BCAireAguaDedicada) {
    rutina();
    corrio = true;
    L = w.acs.calorSuministrado;
    w.noACS = 0.0f;
    recirculacion(true);
    if (eq == E::Calentador) {
      if (L > 0.0f) {
        const float C = w.N * inst.QcalorCaldera1 / w.D;
        if (C > 0.0f) {
          const float r = L / C;
          Q1 = r > 1.0f ? C : L;
          w.noACS = r > 1.0f ? L - C : 0.0f;
          const float eta = inst.RendCalor1 * CurvaCargaParcialCaldera(r, inst) * CurvaTemperaturaCaldera(0.0f, inst);
          if (eta > 0.0f && std::isfinite(eta)) {
            W1 = Q1 / eta;
          } else {
            W1 = Q1 = 0.0f;  // nothing burnt, nothing delivered
            w.noACS = L;
          }
        } else {
          w.noACS = L;
        }
        w.carrier1 = Combustible(inst, false);
        if (inst.TipoGenerador1 == "Biomasa") w.B1 = Q1;
        ConsumoACS(inst) += W1;
        ProduccionACS(inst) += Q1;
      }
      EscribirRendimientoHora("ACS", sel, Q1, 0.0f, W1, w.item, w.sistema, "");
      w.Serie(ACSEntregadaHora) += Q1;
    } else {
      if (L > 0.0f) {
        if (inst.SCOP != 0.0f) {
          W1 = L / inst.SCOP;
          Q1 = L;
          w.noACS = 0.0f;
        } else {
          w.noACS = L;
        }
        w.carrier1 = "Electricidad";
        w.AA = Q1 - W1;
        ConsumoACS(inst) += W1;
        ProduccionACS(inst) += Q1;
      }
      EscribirRendimientoHora("ACS", sel, Q1, 0.0f, W1, w.item, w.sistema, "");
      w.Serie(ACSEntregadaHora) += Q1;
    }
  }

  const std::string& dist = inst.Distribucion;
  const bool electrico = eq == E::TermoElectrico || eq == E::InteracumuladorElectrico;
  // B. Stored schemes (an electric heater on the solar coil is left to path C,
  // so the tank is simulated once).
  const bool almacen =
      ((eq == E::Caldera && Es(dist, {"Interacumu+lado_generador", "Intercamb+Depósito"})) ||
       (eq == E::BCAireAgua && Es(dist, {"Depósito", "Interacumu+lado_generador", "Intercamb+Depósito"})) ||
       (eq == E::BCAireAguaCaldera && Es(dist, {"Interacumu+lado_generador", "Intercamb+Depósito"})) ||
       dist == "Interacumu+lado_solar") &&
      !electrico && !corrio;
  if (almacen) {
    rutina();
    corrio = true;
    const ResultadoACSHora& a = w.acs;
    if (w.clase.conRetorno()) {
      w.PerdidaRecirculacion(a.perdidaRecirculacion);
      EscribirPerdidaHora("perdidaTubRet", a.perdidaRecirculacion * 1000.0f, w.item, w.sistema);
    }
    L = a.calorSuministrado;
    Q1 = 0.0f;
    w.noACS = 0.0f;
    const float Br = a.energiaApoyo;
    // A store the hour did not simulate (a feed it does not know), or one no
    // generator of the kind heats, hands nothing to the hot water: its load
    // stays uncovered rather than delivered unpaid.
    const bool generador = eq == E::BCAireAgua || eq == E::Caldera || eq == E::BCAireAguaCaldera;
    if (!a.depositoPrincipal || !generador) {
      L = 0.0f;
      w.noACS = w.cargaACS;
      EscribirRendimientoHora("ACS", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "");
    }
    switch (a.depositoPrincipal ? eq : E::Otro) {
    case E::BCAireAgua:
      Q1 = L;
      W1 = a.consumoGenerador;
      EscribirRendimientoHora("ACS", sel, Q1, 0.0f, W1, w.item, w.sistema, "");
      w.Serie(ACSEntregadaHora) += Q1;
      w.AA = Q1 - W1;
      Q1 += Br;
      W1 += Br;
      w.Serie(ResistenciaApoyoACSHora) += Br * 1000.0f;
      w.carrier1 = "Electricidad";
      ConsumoACS(inst) += W1;
      ProduccionACS(inst) += Q1;
      EscribirRendimientoHora("ACS", sel, Br, 0.0f, Br, w.item, w.sistema, "RA");
      w.Serie(ACSEntregadaHora) += Br;
      break;
    case E::Caldera:
      Q1 = L;
      W1 = a.consumoGenerador;
      w.carrier1 = Combustible(inst, false);
      if (inst.TipoGenerador1 == "Biomasa") w.B1 = Q1;
      ConsumoACS(inst) += W1;
      ProduccionACS(inst) += Q1;
      EscribirRendimientoHora("ACS", sel, Q1, 0.0f, W1, w.item, w.sistema, "");
      w.Serie(ACSEntregadaHora) += Q1;
      break;
    case E::BCAireAguaCaldera:
      Q1 = L;
      W1 = a.consumoGenerador;
      if (inst.EControlTe < w.Tse) {
        w.AA = Q1 - W1;
        Q1 += Br;
        W1 += Br;
        w.Serie(ResistenciaApoyoACSHora) += Br * 1000.0f;
        w.carrier1 = "Electricidad";
        ConsumoACS(inst) += W1;
        ProduccionACS(inst) += Q1;
        EscribirRendimientoHora("ACS", sel, Q1, 0.0f, W1, w.item, w.sistema, "BC");
        EscribirRendimientoHora("ACS", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "CA");
      } else {
        w.carrier1 = Combustible(inst, true);
        if (inst.TipoGenerador2 == "Biomasa") w.B1 = Q1;
        ConsumoACS2(inst) += W1;
        ProduccionACS2(inst) += Q1;
        EscribirRendimientoHora("ACS", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "BC");
        EscribirRendimientoHora("ACS", sel, Q1, 0.0f, W1, w.item, w.sistema, "CA");
      }
      w.Serie(ACSEntregadaHora) += Q1;
      break;
    default:
      break;
    }
    if (a.depositoPrincipal && generador) w.noACS += a.noCubierta;
    const auto& t = inst.EstadoDepositoACS;
    EscribirTDHora(t[0], t[1], t[2], t[3], t[4], w.item, w.sistema);
  }

  // C. Electric water heaters.
  if (electrico && !corrio) {
    rutina();
    const ResultadoACSHora& a = w.acs;
    if (w.clase.conRetorno()) {
      w.PerdidaRecirculacion(a.perdidaRecirculacion);
      EscribirPerdidaHora("perdidaTubRet", a.perdidaRecirculacion * 1000.0f, w.item, w.sistema);
    }
    w.noACS = a.noCubierta;
    Q1 = W1 = a.calorSuministrado;
    w.carrier1 = "Electricidad";
    ConsumoACS(inst) += W1;
    ProduccionACS(inst) += Q1;
    EscribirRendimientoHora("ACS", sel, Q1, 0.0f, W1, w.item, w.sistema, "");
    w.Serie(ACSEntregadaHora) += Q1;
    const auto& t = inst.EstadoDepositoACS;
    EscribirTDHora(t[0], t[1], t[2], t[3], t[4], w.item, w.sistema);
  }

  ConsumoTotal(inst) += W1;
  ProduccionTotal(inst) += Q1;
  DemandaCubiertaTotal(inst) += Q1;
  w.W1A = W1;
}

// --- Boiler, heat pump and seasonal generator models -------------------------------

namespace {

// Boiler hour (hot water first). A boiler without capacity or efficiency
// delivers nothing and leaves both loads unmet.
Caldera HoraCaldera(const calculo& c, const Instalaciones& i, float LA, float LH, float N, float D, float Tw,
                    bool segundo) {
  Caldera b;
  const float Q = segundo ? i.QcalorCaldera2 : i.QcalorCaldera1;
  const float rend = segundo ? i.RendCalor2 : i.RendCalor1;
  b.C = N * Q / D;
  b.UA = LA;
  b.UH = LH;
  if (!(b.C > 0.0f)) return b;
  b.r = (LA + LH) / b.C;
  if (b.r > 1.0f && LA / b.C > 1.0f) {
    b.QA = b.C; b.QH = 0; b.UA = LA - b.C; b.UH = LH;
  } else if (b.r > 1.0f) {
    b.QA = LA; b.QH = b.C - LA; b.UA = 0; b.UH = LH + LA - b.C;
  } else {
    b.QA = LA; b.QH = LH; b.UA = 0; b.UH = 0;
  }
  b.eta = rend * c.CurvaCargaParcialCaldera(b.r, i) * c.CurvaTemperaturaCaldera(Tw, i);
  if (b.eta > 0.0f && std::isfinite(b.eta)) {
    b.WA = b.QA / b.eta;
    b.WH = b.QH / b.eta;
  } else {
    b.QA = b.QH = b.WA = b.WH = 0.0f;
    b.UA = LA;
    b.UH = LH;
  }
  return b;
}

// Air-to-water heat pump of the combined service (hot water first, with the
// tank's back-up heater).
struct BombaACC {
  float Tw = 0, C = 0, r = 0, QA = 0, QH = 0, UA = 0, UH = 0, WA = 0, WH = 0, EA = 0, EH = 0;
};

BombaACC HoraBombaACC(const calculo& c, const Instalaciones& i, float LA, float LH, float N, float D, float Twb) {
  BombaACC b;
  const float Cn = N * i.QcalorBC1 / D, Pn = N * i.WeCalor1 / D;
  if (LA > 0.0f && LH > 0.0f) b.Tw = std::max(i.TaltaD + 5.0f, i.TimpCalor);
  else if (LA > 0.0f && LH == 0.0f) b.Tw = i.TaltaD + 5.0f;
  else b.Tw = i.TimpCalor;
  b.C = Cn * c.CurvaCapacidadCalorAW(b.Tw, Twb, i);
  if (i.TipoBC1 == "Partida") b.C -= i.Distanciaext_int * i.Perdida_m_tub_ext_int * b.C * 0.01f;
  b.UA = LA;
  b.UH = LH;
  if (!(LA + LH > 0.0f)) {
    b.UA = b.UH = 0.0f;
    return b;
  }
  if (!(b.C > 0.0f)) return b;  // no capacity: nothing delivered
  b.r = (LA + LH) / b.C;
  const float EIR = c.CurvaConsumoCalorAW(b.Tw, Twb, i);
  const float apoyo = i.QApoyoTermo;
  if (b.r > 1.0f && LA / b.C > 1.0f) {
    b.UH = LH;
    b.UA = LA - b.C;
    b.QH = 0.0f;
    const float ratio = apoyo != 0.0f ? b.UA / apoyo : 1.01f;
    const float sA = 1.0f;  // QH is 0
    if (ratio > 1.0f) {
      b.UA -= apoyo;
      b.QA = b.C + apoyo;
      b.WA = Pn * EIR * sA * c.CurvaCargaParcialCalorAW(1.0f, i) + apoyo;
    } else {
      b.UA = 0.0f;
      b.WA = Pn * EIR * sA * c.CurvaCargaParcialCalorAW(1.0f, i) + apoyo * ratio;
      b.QA = b.C + apoyo * ratio;
    }
    b.WH = 0.0f;
    b.EA = b.QA - b.WA;
    b.EH = 0.0f;
  } else if (b.r > 1.0f) {
    b.QA = LA; b.QH = b.C - LA; b.UA = 0; b.UH = LH + LA - b.C;
    const float sA = b.QA / (b.QA + b.QH), sH = b.QH / (b.QA + b.QH);
    b.WA = Pn * EIR * sA * c.CurvaCargaParcialCalorAW(1.0f, i);
    b.WH = Pn * EIR * sH * c.CurvaCargaParcialCalorAW(1.0f, i);
    b.EA = b.QA - b.WA;
    b.EH = b.QH - b.WH;
  } else {
    b.QA = LA; b.QH = LH; b.UA = b.UH = 0;
    const float sA = b.QA / (b.QA + b.QH), sH = b.QH / (b.QA + b.QH);
    b.WA = Pn * EIR * sA * b.r;
    b.WH = Pn * EIR * sH * c.CurvaCargaParcialCalorAW(b.r, i);
    b.EA = b.QA - b.WA;
    b.EH = b.QH - b.WH;
  }
  return b;
}

// Heating-only air-to-water heat pump.
struct BombaCal {
  float C = 0, r = 0, H = 0, U = 0, E = 0, A = 0;
};

BombaCal HoraBombaCal(const calculo& c, const Instalaciones& i, float carga, float N, float D, float Th) {
  BombaCal b;
  const float P = N * i.WeCalor1 / D, Q = N * i.QcalorBC1 / D;
  const float Tw = i.TimpCalor;
  b.C = c.CurvaCapacidadCalorAW(Tw, Th, i) * Q;
  if (i.TipoBC1 == "Partida") b.C -= i.Distanciaext_int * i.Perdida_m_tub_ext_int * Q * 0.01f;
  b.U = carga;
  if (!(carga > 0.0f)) {
    b.U = 0.0f;
    return b;
  }
  if (!(b.C > 0.0f)) return b;
  b.r = carga / b.C;
  b.H = b.r > 1.0f ? b.C : carga;
  b.U = b.r > 1.0f ? carga - b.C : 0.0f;
  b.E = c.CurvaConsumoCalorAW(Tw, Th, i) * (b.H / b.C) * P * c.CurvaCargaParcialCalorAW(1.0f, i);
  b.A = b.H - b.E;
  return b;
}

}  // namespace

// --- Combined hot water and heating -------------------------------------------------

void calculo::HoraACSCalefaccion(HoraInstalacion& w) {
  Instalaciones& inst = w.inst;
  const std::string& sel = inst.Seleccion;
  const Equipo eq = w.clase.equipo;
  ACSHora(w.hora, inst, w.clase, w.item, w.sistema, w.acs);
  w.acsCorrio = true;
  float LA = w.acs.calorSuministrado;
  const float LH = w.cargaCal;
  const auto& t = inst.EstadoDepositoACS;
  EscribirTDHora(t[0], t[1], t[2], t[3], t[4], w.item, w.sistema);
  w.noACS = 0.0f;

  // Recirculation: the tank's own loop pump when the hot-water hour ran a main
  // tank, else the loop of the emitters and circuits; booked once either way.
  float perdidaLazo = 0.0f;
  bool lazoContado = false;
  if (w.clase.conRetorno()) {
    if (w.acs.depositoPrincipal) {
      perdidaLazo = w.acs.perdidaRecirculacion;
      w.PerdidaRecirculacion(perdidaLazo);
      lazoContado = true;
      EscribirPerdidaHora("perdidaTubRet", perdidaLazo * 1000.0f, w.item, w.sistema);
    } else {
      float R = 0.0f;
      const bool bomba = inst.NHretorno == 0 || (inst.NHretorno == 1 && w.caudalACS > 0.0f);
      if (bomba) {
        R = PotenciaBomba(inst.CaudalRET, inst.PRET, inst.RendRET, inst.controlRET, 1.0f) * 1000.0f * w.N / w.D;
        perdidaLazo = inst.Long_tuberias * inst.Pot_perdida_m_tub * 0.001f * (inst.TimpACS - 20.0f) * w.N / w.D;
        w.PerdidaRecirculacion(perdidaLazo);
        lazoContado = true;
      } else {
        perdidaLazo = w.acs.perdidaRecirculacion;
      }
      EscribirCaudalHora("CaudalRET", R, w.item, w.sistema);
      inst.ConsumoBombaRET += R;
      EscribirPerdidaHora("perdidaTubRet", perdidaLazo * 1000.0f, w.item, w.sistema);
      w.Serie(ConsumoBombasACSHora) += R;
    }
    if (eq == E::CalderaMixta) LA += perdidaLazo;
  }

  float QA = 0, QH = 0, WA = 0, WH = 0, QH2 = 0, WH2 = 0, QA2 = 0, WA2 = 0;
  auto ventiladores = [&](bool corre, const char* nombre) {
    if (EmisorVentilador(inst.Emisor))
      VentiladoresEmisoresHora(w, LadoCalor, corre ? PotenciaEmisoresHora(w) : 0.0f, nombre);
  };
  auto bombaSBZ = [&](bool corre, float x) {
    float S = 0.0f;
    if (corre) {
      S = PotenciaBomba(inst.CaudalSBZ, inst.PSBZ, inst.RendSBZ, inst.controlSBZ, x) * 1000.0f * w.N / w.D;
      w.Serie(ConsumoBombasHora) += S;
      inst.ConsumoBombaSBZ += S;
    }
    EscribirCaudalHora("CaudalSBZ", S, w.item, w.sistema);
  };
  auto bombaGEN1 = [&](float la, float lh) {
    if (lh > 0.0f) {
      const float G = PotenciaBomba(inst.CaudalGEN1, inst.PGEN1, inst.RendGEN1, inst.controlGEN1, 1.0f) * 1000.0f *
                      w.N / w.D;
      w.Serie(ConsumoBombasHora) += G - (la > 0.0f ? w.acs.bombaGEN1 : 0.0f);
      EscribirCaudalHora("CaudalGEN1", G, w.item, w.sistema);
      inst.ConsumoBombaGEN1 += G;
    } else if (la > 0.0f) {
      EscribirCaudalHora("CaudalGEN1", w.acs.bombaGEN1, w.item, w.sistema);
      inst.ConsumoBombaGEN1 += w.acs.bombaGEN1;
    } else {
      EscribirCaudalHora("CaudalGEN1", 0.0f, w.item, w.sistema);
    }
  };

  const bool hibrido = eq == E::BCAireAguaCaldera;
  switch (eq) {
  case E::CalderaMixta: {
    float r = 0.0f;
    if (LA + LH > 0.0f) {
      const Caldera b = HoraCaldera(*this, inst, LA, LH, w.N, w.D, 0.0f, false);
      QA = b.QA; QH = b.QH; WA = b.WA; WH = b.WH; w.noACS = b.UA; w.noCal = b.UH; r = b.r;
      w.carrier1 = Combustible(inst, false);
      if (inst.TipoGenerador1 == "Biomasa") w.B1 = QA;
      if (!lazoContado && w.clase.conRetorno()) w.PerdidaRecirculacion(perdidaLazo);
    }
    ventiladores(LH > 0.0f, "Emisores");
    bombaSBZ(LH > 0.0f, r);
    EscribirRendimientoHora("ACC", sel, QA + QH, 0.0f, WA + WH, w.item, w.sistema, "");
    w.Serie(ACSEntregadaHora) += QA;
    break;
  }
  case E::EstacionalAgua:
    if (LA + LH > 0.0f) {
      const float eta = inst.RendCalorEst;
      if (eta != 0.0f) {
        QA = LA; QH = LH; WA = LA / eta; WH = LH / eta; w.noACS = w.noCal = 0.0f;
        if (eta > 1.0f) { w.AA = LA - WA; w.AH = LH - WH; }
      } else {
        w.noACS = LA;
        w.noCal = LH;
      }
      w.carrier1 = inst.CombEst;
      if (inst.CombEst == "Biomasa_Pellet" || inst.CombEst == "Biomasa_Otros") w.B1 = QA;
    }
    ventiladores(LH > 0.0f, "Emisores");
    bombaSBZ(LH > 0.0f, 1.0f);
    EscribirRendimientoHora("ACC", sel, QA + QH, 0.0f, WA + WH, w.item, w.sistema, "");
    w.Serie(ACSEntregadaHora) += QA;
    break;
  case E::Caldera: {
    const Caldera b = HoraCaldera(*this, inst, LA, LH, w.N, w.D, 0.0f, false);
    QA = b.QA; QH = b.QH; WA = b.WA; WH = b.WH; w.noACS = b.UA; w.noCal = b.UH;
    w.carrier1 = Combustible(inst, false);
    if (inst.TipoGenerador1 == "Biomasa") w.B1 = QA;
    ventiladores(QH > 0.0f, "Emisores");
    bombaSBZ(QH > 0.0f, LH > 0.0f ? QH / LH : 0.0f);
    bombaGEN1(LA, LH);
    EscribirRendimientoHora("ACC", sel, QA + QH, 0.0f, WA + WH, w.item, w.sistema, "");
    w.Serie(ACSEntregadaHora) += QA;
    break;
  }
  case E::BCAireAgua: {
    const BombaACC b = HoraBombaACC(*this, inst, LA, LH, w.N, w.D, w.The);
    QA = b.QA; QH = b.QH; WA = b.WA; WH = b.WH; w.noACS = b.UA; w.noCal = b.UH;
    w.AA = b.EA; w.AH = b.EH;
    w.carrier1 = "Electricidad";
    ventiladores(QH > 0.0f, "Emisores");
    bombaSBZ(QH > 0.0f, LH > 0.0f ? QH / LH : 0.0f);
    bombaGEN1(LA, LH);
    EscribirRendimientoHora("ACC", sel, QA + QH, 0.0f, WA + WH, w.item, w.sistema, "");
    EscribirRendimientoHora("ACC", sel, w.acs.energiaApoyo, 0.0f, w.acs.energiaApoyo, w.item, w.sistema, "RA");
    w.Serie(ACSEntregadaHora) += QA;
    break;
  }
  case E::BCAireAguaCaldera: {
    const bool soloCaldera = inst.EControlTe >= w.Tse;
    if (!soloCaldera) {
      const BombaACC b = HoraBombaACC(*this, inst, LA, LH, w.N, w.D, w.The);
      QA = b.QA; QH = b.QH; WA = b.WA; WH = b.WH; w.AA = b.EA; w.AH = b.EH;
      w.carrier1 = "Electricidad";
      const float RA = b.UA, RH = b.UH;
      ventiladores(QH > 0.0f, "Emisores");
      bombaSBZ(QH > 0.0f, LH > 0.0f ? QH / LH : 0.0f);
      bombaGEN1(LA, LH);
      EscribirRendimientoHora("ACC", sel, QA + QH, 0.0f, WA + WH, w.item, w.sistema, "BC");
      ConsumoACS(inst) += WA; ProduccionACS(inst) += QA;
      ConsumoCalefaccion(inst) += WH; ProduccionCalefaccion(inst) += QH;
      w.Serie(ACSEntregadaHora) += QA;
      if (RA > 0.0f || RH > 0.0f) {
        const Caldera c2 = HoraCaldera(*this, inst, RA, RH, w.N, w.D, b.Tw, true);
        QA2 = c2.QA; QH2 = c2.QH; WA2 = c2.WA; WH2 = c2.WH; w.noACS = c2.UA; w.noCal = c2.UH;
        w.carrier2 = Combustible(inst, true);
        if (inst.TipoGenerador2 == "Biomasa") w.B2 = QA2;
        EscribirRendimientoHora("ACC", sel, QA2 + QH2, 0.0f, WA2 + WH2, w.item, w.sistema, "CA");
        w.Serie(ACSEntregadaHora) += QA2;
        const float P2 = PotenciaBomba(inst.CaudalGEN2, inst.PGEN2, inst.RendGEN2, inst.controlGEN2, 1.0f) * 1000.0f *
                         w.N / w.D;
        EscribirCaudalHora("CaudalGEN2", P2, w.item, w.sistema);
        inst.ConsumoBombaGEN2 += P2;
        w.Serie(ConsumoBombasHora) += 0.5f * P2;
        w.Serie(ConsumoBombasACSHora) += 0.5f * P2;
        ConsumoACS2(inst) += WA2; ProduccionACS2(inst) += QA2;
        ConsumoCalefaccion2(inst) += WH2; ProduccionCalefaccion2(inst) += QH2;
      } else {
        EscribirRendimientoHora("ACC", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "CA");
        EscribirCaudalHora("CaudalGEN2", 0.0f, w.item, w.sistema);
        w.noACS = w.noCal = 0.0f;
      }
    } else {
      const Caldera b = HoraCaldera(*this, inst, LA, LH, w.N, w.D, 0.0f, true);
      QA = b.QA; QH = b.QH; WA = b.WA; WH = b.WH; w.noACS = b.UA; w.noCal = b.UH;
      w.carrier1 = Combustible(inst, true);
      if (inst.TipoGenerador2 == "Biomasa") w.B1 = QA;
      ventiladores(QH > 0.0f, "Emisores");
      bombaSBZ(QH > 0.0f, LH > 0.0f ? QH / LH : 0.0f);
      EscribirCaudalHora("CaudalGEN1", 0.0f, w.item, w.sistema);
      EscribirRendimientoHora("ACC", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "BC");
      float P2 = 0.0f;
      if (LA + LH > 0.0f) {
        P2 = PotenciaBomba(inst.CaudalGEN2, inst.PGEN2, inst.RendGEN2, inst.controlGEN2, 1.0f) * 1000.0f * w.N / w.D;
        inst.ConsumoBombaGEN2 += P2;
        w.Serie(ConsumoBombasHora) += 0.5f * P2;
        w.Serie(ConsumoBombasACSHora) += 0.5f * P2;
      }
      EscribirCaudalHora("CaudalGEN2", P2, w.item, w.sistema);
      EscribirRendimientoHora("ACC", sel, QA + QH, 0.0f, WA + WH, w.item, w.sistema, "CA");
      w.Serie(ACSEntregadaHora) += QA;
      ConsumoACS2(inst) += WA; ProduccionACS2(inst) += QA;
      ConsumoCalefaccion2(inst) += WH; ProduccionCalefaccion2(inst) += QH;
    }
    break;
  }
  default:
    // A kind this service does not know delivers nothing: both loads stay unmet.
    w.noACS = LA;
    break;
  }
  // Water the store delivered below its lower set-point is not covered
  // either: the combined generator heats the store, the store serves the draw.
  w.noACS += w.acs.noCubierta;

  if (!hibrido) {
    ConsumoACS(inst) += WA; ProduccionACS(inst) += QA;
    ConsumoCalefaccion(inst) += WH; ProduccionCalefaccion(inst) += QH;
  }
  // Totals of both generators.
  ConsumoTotal(inst) += WA + WH + WA2 + WH2;
  ProduccionTotal(inst) += QA + QH + QA2 + QH2;
  DemandaCubiertaTotal(inst) += QH + QH2;
  w.SeriesCalefaccion(QH, WH, QH2, WH2);
  w.W1A = WA;
  w.W1H = WH;
  w.W2A = WA2;
  w.W2H = WH2;
}

// --- Water side of heating and cooling ---------------------------------------------

float calculo::PotenciaEmisoresHora(const HoraInstalacion& w) const {
  const Instalaciones& inst = w.inst;
  return PotenciaVentilador(inst.NEmisores, inst.CaudalVent, inst.SaltoPVent, inst.rendVent) * w.N / w.D;
}

void calculo::VentiladoresEmisoresHora(HoraInstalacion& w, const LadoServicio& lado, float F, const char* nombre) {
  w.inst.*lado.consumoVentiladores += F;
  (w.base.*lado.ventiladoresMes)[w.mes] += F;
  w.Serie(lado.serieVentiladores) += F * 1000.0f;
  EscribirEmisoresHora(nombre, F, w.item, w.sistema);
}

// A combined installation writes and counts each side's circuits apart.
void calculo::LadoAgua(HoraInstalacion& w, const LadoServicio& lado, float fraccionZona, bool combinado) {
  Instalaciones& inst = w.inst;
  const bool carga = w.*lado.carga > 0.0f;
  if (EmisorVentilador(inst.Emisor))
    VentiladoresEmisoresHora(w, lado, carga ? PotenciaEmisoresHora(w) : 0.0f,
                             combinado ? lado.emisoresCombinado : "Emisores");
  const float G =
      carga ? PotenciaBomba(inst.CaudalGEN1, inst.PGEN1, inst.RendGEN1, inst.controlGEN1, 1.0f) * 1000.0f * w.N / w.D
            : 0.0f;
  EscribirCaudalHora(combinado ? lado.gen1Combinado : "CaudalGEN1", G, w.item, w.sistema);
  inst.ConsumoBombaGEN1 += G;
  if (combinado) inst.*lado.bombaGEN1Combinado += G;
  float S = 0.0f;
  if (inst.Distribucion == "Con colector") {
    S = carga ? PotenciaBomba(inst.CaudalSBZ, inst.PSBZ, inst.RendSBZ, inst.controlSBZ, fraccionZona) * 1000.0f * w.N /
                    w.D
              : 0.0f;
    EscribirCaudalHora(combinado ? lado.sbzCombinado : "CaudalSBZ", S, w.item, w.sistema);
    inst.ConsumoBombaSBZ += S;
    if (combinado) inst.*lado.bombaSBZCombinado += S;
  }
  w.Serie(lado.serieBombas) += G + S;
}

// --- Heating only ------------------------------------------------------------------

void calculo::HoraCalefaccion(HoraInstalacion& w) {
  Instalaciones& inst = w.inst;
  const std::string& sel = inst.Seleccion;
  const Equipo eq = w.clase.equipo;
  const float carga = w.cargaCal;
  float H1 = 0, E1 = 0, H2 = 0, E2 = 0;
  const bool hibrido = eq == E::BCAireAguaCaldera;
  auto estacional = [&]() {
    const float eta = inst.RendCalorEst;
    if (eta != 0.0f) {
      H1 = carga;
      E1 = carga / eta;
      w.noCal = 0.0f;
      if (eta > 1.0f) w.AH = H1 - E1;
    } else {
      w.noCal = carga;  // nothing delivered without an efficiency
    }
    w.carrier1 = inst.CombEst;
  };
  switch (eq) {
  case E::RadiadoresElectricos: {
    const float C = w.N * inst.RadiadorElectrico / w.D;
    if (C > 0.0f) {
      const float r = carga / C;
      H1 = r > 1.0f ? C : carga;
      w.noCal = r > 1.0f ? carga - C : 0.0f;
      E1 = LimitarFraccion(r) * C;
    }
    w.carrier1 = "Electricidad";
    EscribirRendimientoHora("CAL", sel, H1, 0.0f, E1, w.item, w.sistema, "");
    break;
  }
  case E::EstacionalAgua:
    estacional();
    LadoAgua(w, LadoCalor, 1.0f, false);
    EscribirRendimientoHora("CAL", sel, H1, 0.0f, E1, w.item, w.sistema, "");
    break;
  case E::EstacionalRefrigerante:
  case E::Estacional:
    estacional();
    EscribirRendimientoHora("CAL", sel, H1, 0.0f, E1, w.item, w.sistema, "");
    break;
  case E::Caldera: {
    const Caldera b = HoraCaldera(*this, inst, 0.0f, carga, w.N, w.D, 0.0f, false);
    H1 = b.QH;
    E1 = b.WH;
    w.noCal = b.UH;
    w.carrier1 = Combustible(inst, false);
    LadoAgua(w, LadoCalor, b.r, false);
    EscribirRendimientoHora("CAL", sel, H1, 0.0f, E1, w.item, w.sistema, "");
    break;
  }
  case E::BCAireAgua: {
    const BombaCal b = HoraBombaCal(*this, inst, carga, w.N, w.D, w.The);
    H1 = b.H; E1 = b.E; w.noCal = b.U; w.AH = b.A;
    w.carrier1 = "Electricidad";
    LadoAgua(w, LadoCalor, b.r, false);
    EscribirRendimientoHora("CAL", sel, H1, 0.0f, E1, w.item, w.sistema, "");
    break;
  }
  case E::BCAireAguaCaldera:
    if (inst.EControlTe < w.Tse) {
      const BombaCal b = HoraBombaCal(*this, inst, carga, w.N, w.D, w.The);
      H1 = b.H; E1 = b.E; w.noCal = b.U; w.AH = b.A;
      w.carrier1 = "Electricidad";
      LadoAgua(w, LadoCalor, b.r, false);
      ConsumoCalefaccion(inst) += E1;
      ProduccionCalefaccion(inst) += H1;
      EscribirRendimientoHora("CAL", sel, H1, 0.0f, E1, w.item, w.sistema, "BC");
      if (w.noCal > 0.0f) {
        const float L2 = w.noCal;
        const float C2 = w.N * inst.QcalorCaldera2 / w.D;
        if (C2 > 0.0f) {
          const float r2 = L2 / C2;
          H2 = r2 > 1.0f ? C2 : L2;
          w.noCal = r2 > 1.0f ? L2 - C2 : 0.0f;
          const float eta2 =
              inst.RendCalor2 * CurvaCargaParcialCaldera(r2, inst) * CurvaTemperaturaCaldera(inst.TimpCalor, inst);
          if (eta2 > 0.0f && std::isfinite(eta2)) {
            E2 = H2 / eta2;
          } else {
            H2 = E2 = 0.0f;
            w.noCal = L2;
          }
        }
        w.carrier2 = Combustible(inst, true);
        const float P2 =
            PotenciaBomba(inst.CaudalGEN2, inst.PGEN2, inst.RendGEN2, inst.controlGEN2, 1.0f) * 1000.0f * w.N / w.D;
        EscribirCaudalHora("CaudalGEN2", P2, w.item, w.sistema);
        inst.ConsumoBombaGEN2 += P2;
        w.Serie(ConsumoBombasHora) += P2;
        ConsumoCalefaccion2(inst) += E2;
        ProduccionCalefaccion2(inst) += H2;
        EscribirRendimientoHora("CAL", sel, H2, 0.0f, E2, w.item, w.sistema, "CA");
      } else {
        EscribirCaudalHora("CaudalGEN2", 0.0f, w.item, w.sistema);
        EscribirRendimientoHora("CAL", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "CA");
      }
    } else {
      const Caldera b = HoraCaldera(*this, inst, 0.0f, carga, w.N, w.D, 0.0f, true);
      H1 = b.QH; E1 = b.WH; w.noCal = b.UH;
      w.carrier1 = Combustible(inst, true);
      if (EmisorVentilador(inst.Emisor))
        VentiladoresEmisoresHora(w, LadoCalor, carga > 0.0f ? PotenciaEmisoresHora(w) : 0.0f, "Emisores");
      EscribirCaudalHora("CaudalGEN1", 0.0f, w.item, w.sistema);
      float S = 0.0f;
      if (inst.Distribucion == "Con colector") {
        S = carga > 0.0f
                ? PotenciaBomba(inst.CaudalSBZ, inst.PSBZ, inst.RendSBZ, inst.controlSBZ, b.r) * 1000.0f * w.N / w.D
                : 0.0f;
        EscribirCaudalHora("CaudalSBZ", S, w.item, w.sistema);
        inst.ConsumoBombaSBZ += S;
      }
      EscribirRendimientoHora("CAL", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "BC");
      const float P2 = carga > 0.0f ? PotenciaBomba(inst.CaudalGEN2, inst.PGEN2, inst.RendGEN2, inst.controlGEN2, b.r) *
                                          1000.0f * w.N / w.D
                                    : 0.0f;
      EscribirCaudalHora("CaudalGEN2", P2, w.item, w.sistema);
      inst.ConsumoBombaGEN2 += P2;
      w.Serie(ConsumoBombasHora) += S + P2;
      ConsumoCalefaccion2(inst) += E1;
      ProduccionCalefaccion2(inst) += H1;
      EscribirRendimientoHora("CAL", sel, H1, 0.0f, E1, w.item, w.sistema, "CA");
    }
    break;
  default:
    break;
  }
  // Closing step (a kind this service does not know delivers nothing).
  if (!hibrido) {
    ConsumoCalefaccion(inst) += E1;
    ProduccionCalefaccion(inst) += H1;
  }
  ConsumoTotal(inst) += E1 + E2;
  ProduccionTotal(inst) += H1 + H2;
  DemandaCubiertaTotal(inst) += H1 + H2;
  w.SeriesCalefaccion(H1, E1, H2, E2);
  w.W1H = E1;
  w.W2H = E2;
}

// --- Cooling -----------------------------------------------------------------------

void calculo::HoraRefrigeracion(HoraInstalacion& w, bool combinado) {
  Instalaciones& inst = w.inst;
  const std::string& sel = inst.Seleccion;
  const Equipo eq = w.clase.equipo;
  const float q = w.cargaRef;
  float S = 0, T = 0, E = 0;
  bool corrio = true;
  const float P = instal::PresionAltitud(static_cast<float>(edificio->GetLocalizacion().asnm));
  auto relacionBateria = [&]() -> float {
    if (w.hora == 1) return 0.7f;
    const float t = w.zona->TempSecaLocal[w.hora];
    const float hr = FunBas->HumedadRelativa(t, w.zona->HumedadEspecificaLocal[w.hora], P);
    const float R = FunBas->FactorCalorSensible(t, hr, P, inst.TimpFrio + 0.5f * inst.DTGEN1);
    return (R > 0.0f && std::isfinite(R)) ? R : 0.7f;
  };
  switch (eq) {
  case E::EquipoVentana:
  case E::EquipoSplit:
  case E::EquipoConductos:
  case E::Rooftop:
  case E::CaudalRefrigeranteVariable:
  case E::EquipoMultiSplit: {
    const bool linea = eq != E::EquipoVentana;
    const bool vrv = eq == E::CaudalRefrigeranteVariable;
    const float Pn = w.N * inst.WeFrio1 / w.D;
    const float Sn = vrv ? inst.QFrioTot1 * 0.7f * w.N / w.D : w.N * inst.QFrioSen1 / w.D;
    float Cs = CapacidadSensibleFrioAA(w.Thi, w.Tcons, w.Tse, inst) * Sn;
    const float fraccionLinea = linea ? inst.Distanciaext_int * inst.Perdida_m_tub_ext_int * 0.01f : 0.0f;
    Cs -= fraccionLinea * Sn;
    float x = 0.0f;
    if (Cs > 0.0f) {
      const float r = q / Cs;
      if (r > 1.0f) {
        S = Cs;
        w.noRef = q - Cs;
        x = 1.0f;
      } else {
        S = q;
        w.noRef = 0.0f;
        x = r;
      }
      E = CurvaConsumoFrioAA(w.Thi, w.Tse, inst) * Pn * CurvaCargaParcialFrioAA(x, inst);
      T = CurvaCapacidadFrioAA(w.Thi, w.Tse, inst) * (w.N / w.D) * inst.QFrioTot1 * x * (1.0f - fraccionLinea);
    } else {
      w.noRef = q;  // no capacity: nothing delivered
    }
    w.carrier1 = "Electricidad";
    if ((vrv || eq == E::EquipoMultiSplit) && inst.ConsumoEmisor == "Añadir consumo ventilador interior")
      VentiladoresEmisoresHora(w, LadoFrio, q > 0.0f ? PotenciaEmisoresHora(w) : 0.0f,
                               combinado ? LadoFrio.emisoresCombinado : "Emisores");
    break;
  }
  case E::EnfriadoraAguaAire:
    if (combinado) {
      corrio = false;
      break;
    }
    [[fallthrough]];
  case E::BCAireAgua: {
    const float R = relacionBateria();
    const float EERn = inst.WeFrio1 != 0.0f ? inst.QFrioTot1 / inst.WeFrio1 : 0.0f;
    const float Qn = w.N * inst.QFrioTot1 / w.D;
    const float tw = inst.TimpFrio;
    float Qs = CurvaCapacidadFrioAW(tw, w.Tse, inst) * (Qn * R);
    if (inst.TipoBC1 == "Partida") Qs -= inst.Distanciaext_int * inst.Perdida_m_tub_ext_int * Qn * 0.01f;
    float r = 0.0f;
    if (Qs > 0.0f) {
      r = q / Qs;
      float eps;
      if (r > 1.0f) {
        S = Qs;
        w.noRef = q - Qs;
        eps = RelacionCapacidadConsumoFrioAW(tw, w.Tse, inst) * EERn * FraccionFuncionamientoFrioAW(1.0f, inst);
        T = Qs / R;
      } else {
        S = q;
        w.noRef = 0.0f;
        eps = RelacionCapacidadConsumoFrioAW(tw, w.Tse, inst) * EERn * FraccionFuncionamientoFrioAW(r, inst);
        T = r * Qs / R;
      }
      if (eps > 0.0f && std::isfinite(eps)) {
        E = T / eps;
      } else if (q > 0.0f) {
        S = T = E = 0.0f;  // no efficiency: nothing delivered
        w.noRef = q;
      }
    } else {
      w.noRef = q;
    }
    w.carrier1 = "Electricidad";
    LadoAgua(w, LadoFrio, r, combinado);
    break;
  }
  case E::EstacionalAgua:
  case E::EstacionalRefrigerante: {
    const bool agua = eq == E::EstacionalAgua;
    const float R = agua ? relacionBateria() : 0.7f;
    const float e = inst.RendFrioEst * R;
    if (e != 0.0f) {
      S = q;
      T = q / R;
      E = S / e;
      w.noRef = 0.0f;
    } else {
      w.noRef = q;
    }
    w.carrier1 = inst.CombEst;
    if (agua) LadoAgua(w, LadoFrio, 1.0f, combinado);
    break;
  }
  default:
    corrio = false;
    break;
  }
  if (!corrio) return;
  EscribirRendimientoHora("REF", sel, S, T, E, w.item, w.sistema, "");
  ConsumoRefrigeracion(inst) += E;
  ConsumoTotal(inst) += E;
  ProduccionRefrigeracion(inst) += S;
  DemandaCubiertaTotal(inst) += S;
  ProduccionTotal(inst) += T;
  w.Serie(RefrigeracionTotalHora) += 1000.0f * T;
  w.Serie(RefrigeracionEntregadaHora) += 1000.0f * S;
  w.Serie(ConsumoRefrigeracionHora) += 1000.0f * E;
  w.W1C = E;
  w.frio = S;
}

// --- Heating and cooling ---------------------------------------------------------

void calculo::HoraCalefaccionRefrigeracion(HoraInstalacion& w) {
  Instalaciones& inst = w.inst;
  const std::string& sel = inst.Seleccion;
  const Equipo eq = w.clase.equipo;
  const bool ventInterior = inst.ConsumoEmisor == "Añadir consumo ventilador interior";
  const bool multi = eq == E::EquipoMultiSplit || eq == E::CaudalRefrigeranteVariable;
  const bool agua = eq == E::BCAireAgua || eq == E::EstacionalAgua;
  if (w.cargaRef > 0.0f) {
    HoraRefrigeracion(w, true);
  } else {
    if (multi && ventInterior) EscribirEmisoresHora("EmisoresR", 0.0f, w.item, w.sistema);
    if (agua) {
      if (EmisorVentilador(inst.Emisor)) EscribirEmisoresHora("EmisoresR", 0.0f, w.item, w.sistema);
      EscribirCaudalHora("CaudalGEN1R", 0.0f, w.item, w.sistema);
      if (inst.Distribucion == "Con colector") EscribirCaudalHora("CaudalSBZR", 0.0f, w.item, w.sistema);
    }
    EscribirRendimientoHora("REF", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "");
  }

  const float L = w.cargaCal;
  if (!(L > 0.0f)) {
    if (multi && ventInterior) EscribirEmisoresHora("EmisoresC", 0.0f, w.item, w.sistema);
    if (agua) {
      if (EmisorVentilador(inst.Emisor)) EscribirEmisoresHora("EmisoresC", 0.0f, w.item, w.sistema);
      EscribirCaudalHora("CaudalGEN1C", 0.0f, w.item, w.sistema);
      if (inst.Distribucion == "Con colector") EscribirCaudalHora("CaudalSBZC", 0.0f, w.item, w.sistema);
    }
    EscribirRendimientoHora("CAL", sel, 0.0f, 0.0f, 0.0f, w.item, w.sistema, "");
    return;
  }
  float Qd = 0, E = 0;
  bool corrio = true;
  switch (eq) {
  case E::EquipoVentana:
  case E::EquipoSplit:
  case E::EquipoConductos:
  case E::Rooftop:
  case E::EquipoMultiSplit:
  case E::CaudalRefrigeranteVariable: {
    const float Wn = w.N * inst.WeCalor1 / w.D, Qn = w.N * inst.QcalorBC1 / w.D;
    float Q = Qn * CurvaCapacidadCalorAA(w.Tcons, w.The, inst);
    if (eq != E::EquipoVentana) Q -= inst.Distanciaext_int * inst.Perdida_m_tub_ext_int * Q * 0.01f;
    if (Q > 0.0f) {
      const float x = L / Q;
      if (x > 1.0f) {
        Qd = Q;
        w.noCal = L - Q;
        E = Wn * CurvaConsumoCalorAA(w.Tcons, w.The, inst) * CurvaCargaParcialCalorAA(1.0f, inst);
      } else {
        Qd = L;
        w.noCal = 0.0f;
        E = Wn * CurvaConsumoCalorAA(w.Tcons, w.The, inst) * CurvaCargaParcialCalorAA(x, inst);
      }
      w.AH = Qd - E;
    }
    w.carrier1 = "Electricidad";
    if (multi && ventInterior) VentiladoresEmisoresHora(w, LadoCalor, PotenciaEmisoresHora(w), "EmisoresC");
    break;
  }
  case E::BCAireAgua: {
    const BombaCal b = HoraBombaCal(*this, inst, L, w.N, w.D, w.The);
    Qd = b.H; E = b.E; w.noCal = b.U; w.AH = b.A;
    w.carrier1 = "Electricidad";
    LadoAgua(w, LadoCalor, b.r, true);
    break;
  }
  case E::EstacionalAgua:
  case E::EstacionalRefrigerante: {
    const float eta = inst.RendCalorEst;
    if (eta != 0.0f) {
      Qd = L;
      E = L / eta;
      w.noCal = 0.0f;
      if (eta > 1.0f) w.AH = Qd - E;
    } else {
      w.noCal = L;
    }
    w.carrier1 = inst.CombEst;
    if (eq == E::EstacionalAgua) LadoAgua(w, LadoCalor, 1.0f, true);
    break;
  }
  default:
    corrio = false;
    break;
  }
  if (!corrio) return;
  EscribirRendimientoHora("CAL", sel, Qd, 0.0f, E, w.item, w.sistema, "");
  ConsumoCalefaccion(inst) += E;
  ProduccionCalefaccion(inst) += Qd;
  ConsumoTotal(inst) += E;
  ProduccionTotal(inst) += Qd;
  DemandaCubiertaTotal(inst) += Qd;
  w.Serie(CalefaccionEntregadaHora) += Qd * 1000.0f;
  w.Serie(ConsumoCalefaccionHora) += E * 1000.0f;
  w.W1H = E;
}

// --- End of the hour ---------------------------------------------------------------

void calculo::FinHoraInstalacion(HoraInstalacion& w) {
  BaseCalculo& b = w.base;
  const int m = w.mes;
  const Equipo eq = w.clase.equipo;
  if (ConACS(w.clase.servicio)) {
    const ResultadoACSHora& a = w.acs;
    if (eq != E::Calentador && eq != E::BCAireAguaDedicada)
      EscribirPerdidaHora("perdidaDepACS", a.perdidaDeposito * -1000.0f / 3.6e6f, w.item, w.sistema);
    w.Serie(PerdidaDepositoSolarHora) += a.perdidaDepositoSolar * -1000.0f / 3.6e6f;  // every installation's solar tank
    b.PerdidaDepositoACS[m] -= a.perdidaDeposito / 3.6e6f;
    PerdidaACS(w.inst) -= a.perdidaDeposito / 3.6e6f;
    b.PerdidaDepositoSolar[m] -= a.perdidaDepositoSolar / 3.6e6f;
    b.PerdidaTuberiasSolar[m] += a.perdidaTuberiasCaptadores / 6e4f;
    b.EnergiaCaptadaSolar[m] += a.energiaCaptadores / 3600.0f;
    b.RadiacionCaptadores[m] += a.radiacionCaptadores * 0.001f;
    // What the collectors gave, less their pipes' and the solar tank's losses.
    w.inst.SolarACS += a.energiaCaptadores / 3600.0f - a.perdidaTuberiasCaptadores / 6e4f +
                       a.perdidaDepositoSolar / 3.6e6f;
    w.inst.CalorDepositosACS += a.calorDepositos;
  }
  // Heat taken from the surroundings: what a generator delivered beyond the
  // energy it consumed. A generator that consumed more than it delivered in
  // the hour lost the excess and took none: never below 0.
  auto ambiente = [](float a) { return a > 0.0f ? a : 0.0f; };
  const float AA = ambiente(w.AA), AH = ambiente(w.AH), AC = ambiente(w.AC);
  b.MedioAmbienteACS[m] += AA;
  b.MedioAmbienteCalefaccion[m] += AH;
  b.MedioAmbienteRefrigeracion[m] += AC;
  w.inst.MedioAmbienteACS += AA;
  w.inst.MedioAmbienteCalefaccion += AH;
  // False when the carrier has no conversion factors: nothing is booked.
  auto reservar = [&](const std::string& c, float aACS, float aCal, float aRef, float biomasa) {
    using R = BaseCalculo::RegistroMensual;
    R *acs = nullptr, *cal = nullptr, *ref = nullptr;
    bool bio = false;
    if (c == "Electricidad") { acs = &b.ElecEquiposACS; cal = &b.ElecEquiposCalefaccion; ref = &b.ElecEquiposRefrigeracion; }
    else if (c == "GasNatural") { acs = &b.GasNaturalACS; cal = &b.GasNaturalCalefaccion; ref = &b.GasNaturalRefrigeracion; }
    else if (c == "Gasoleo_C") { acs = &b.GasoleoACS; cal = &b.GasoleoCalefaccion; ref = &b.GasoleoRefrigeracion; }
    else if (c == "GLP") { acs = &b.GLPACS; cal = &b.GLPCalefaccion; ref = &b.GLPRefrigeracion; }
    else if (c == "Carbon") { acs = &b.CarbonACS; cal = &b.CarbonCalefaccion; ref = &b.CarbonRefrigeracion; }
    else if (c == "Biomasa_Pellet") { acs = &b.PelletACS; cal = &b.PelletCalefaccion; ref = &b.PelletRefrigeracion; bio = true; }
    else if (c == "Biomasa_Otros") { acs = &b.BiomasaOtrosACS; cal = &b.BiomasaOtrosCalefaccion; ref = &b.BiomasaOtrosRefrigeracion; bio = true; }
    else return false;
    (*acs)[m] += aACS;
    (*cal)[m] += aCal;
    (*ref)[m] += aRef;
    if (bio) b.Biomasa[m] += biomasa;
    return true;
  };
  const bool dos = eq == E::BCAireAguaCaldera;
  ExigirEnergiaPagada(w.sistema, w.hora, {w.W1A, w.W1H, w.W1C, dos ? w.W2A : 0.0f, dos ? w.W2H : 0.0f},
                      AA + AH, w.frio > 0.0f && !(w.W1C > 0.0f));
  if (!reservar(w.carrier1, w.W1A, w.W1H, w.W1C, w.B1) && w.W1A + w.W1H + w.W1C != 0.0f)
    SinPortador(w.sistema, w.carrier1);
  if (dos && !reservar(w.carrier2, w.W2A, w.W2H, 0.0f, w.B2) && w.W2A + w.W2H != 0.0f)
    SinPortador(w.sistema, w.carrier2);
}

// --- Energy that is paid for ------------------------------------------------------

std::string calculo::NombreSistemaHora(int sistema) const {
  const SistemaResidencial* s = edificio != nullptr && sistema >= 0 && sistema < edificio->NumSistemasResidenciales()
                                    ? edificio->GetSistemaResidencial(sistema)
                                    : nullptr;
  return s != nullptr ? "El sistema «" + s->GetNombre() + "»" : "Un sistema";
}

void calculo::ExigirEnergiaPagada(int sistema, int hora, std::initializer_list<float> consumos, float ambiente,
                                  bool frioSinConsumo) const {
  float pagada = 0.0f;
  for (float c : consumos) {
    if (c < 0.0f)
      motor::Interrumpir(NombreSistemaHora(sistema) + " tendría un consumo negativo (" + creible::Texto(c, 3) +
                         " kWh) en la hora " + motor::TextoEntero(hora) +
                         " del año: sus curvas de consumo no son válidas. Corríjalas en la ventana «Instalaciones».");
    pagada += c;
  }
  // A heat pump draws heat from the outside air only while it consumes, and
  // a cooling unit gives cold only while it consumes.
  const bool calorSinConsumo = ambiente > 0.0f && !(pagada > 0.0f);
  if (calorSinConsumo || frioSinConsumo)
    motor::Interrumpir(NombreSistemaHora(sistema) + (calorSinConsumo ? " daría calor" : " daría frío") +
                       " sin consumir energía en la hora " + motor::TextoEntero(hora) +
                       " del año: su curva de consumo da 0. Corrija sus curvas de consumo en la ventana "
                       "«Instalaciones».");
}

void calculo::SinPortador(int sistema, const std::string& portador) const {
  motor::Interrumpir(NombreSistemaHora(sistema) +
                     (portador.empty() ? std::string(" consume energía y no tiene combustible")
                                       : " consume «" + portador + "», que no tiene factores de conversión") +
                     ": sus emisiones y su energía primaria no se pueden calcular. Elija su combustible en la ventana "
                     "«Instalaciones».");
}
