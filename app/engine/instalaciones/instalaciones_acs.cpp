// Hot-water system hour: draw, main and solar tanks, solar collectors,
// recirculation and generator circuits, simulated minute by minute.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_balance.h"
#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/engine/instalaciones/instalaciones_reparto.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/model/ventana_principal.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"

using namespace instal;
using E = instal::Equipo;

namespace {

constexpr float kCp = 4184.0f;

// Slot of the solar tank's layer series that shows the state at the end of
// hour h: the slot of h + 1 (the end of hour 8760 in the slot of hour 1).
int RanuraFin(int h) { return h % 8760 + 1; }

// Outlet temperature of a coil (over layers 3 to 5 of a tank at `T`) with
// area `area`, water flow `caudal` (kg/s) and inlet `entrada`.
float SalidaSerpentinPrincipal(float area, float caudal, float entrada, const std::array<float, 5>& T) {
  if (!(caudal > 0.0f)) return T[4];
  const float x = area > 0.0f ? std::exp(-200.0f * area / (3.0f * caudal * kCp)) : 1.0f;
  return x * x * x * entrada + (1.0f - x) * (x * x * T[2] + x * T[3] + T[4]);
}

}  // namespace

void calculo::AvisoInstalaciones(int clave, const char* texto) {
  if (avisosInstalaciones_[clave]) return;
  avisosInstalaciones_[clave] = true;
  static const char* claves[] = {"instalaciones.volumen", "instalaciones.volumenSolar", "instalaciones.estancamiento",
                                 "instalaciones.resistencia"};
  rtl::host().AvisoUnaVez(claves[clave], texto, "AVISO");
}

float calculo::SimularACSHora(int hora, Instalaciones& inst, const std::string& servicio, XMLNode item, int sistema,
                              ResultadoACSHora& r) {
  return ACSHora(hora, inst, ClaseSuelta(servicio, inst), item, sistema, r);
}

ClaseInstalacion calculo::ClaseSuelta(const std::string& servicio, const Instalaciones& inst) const {
  ClaseInstalacion c = ClaseDe(servicio, inst);
  c.parteACS = ParteACSDe(*edificio, inst);
  return c;
}

float calculo::ACSHora(int hora, Instalaciones& inst, const ClaseInstalacion& clase, XMLNode item, int sistema,
                       ResultadoACSHora& r) {
  r = ResultadoACSHora{};
  const DatosGenerales& datos = edificio->ConsultarDatosGenerales();
  const Localizacion loc = edificio->GetLocalizacion();
  const CondicionesLocalidad cond = edificio->GetCondicionesLocalidad();
  Recinto& zona = *edificio->GetRecinto(0);
  const int perfil = datos.PerfilUso;
  const float nvb = datos.NVBloqueF;
  const float nvbDiv = nvb > 0.0f ? nvb : 1.0f;  // a block without dwellings counts one
  const int viviendas = static_cast<int>(nvb);
  const std::string& tipologia = inst.TipoInstalacionesG;
  const bool individual = tipologia == "Individual/Vivienda";
  const bool central = tipologia == "Centralizada/Bloque";
  // One dwelling of a block: a central plant serves the block's dwellings
  // and the dwelling takes its part of the plant's figures (capacity,
  // losses, pumps, solar field); a system of the dwelling's own heats the
  // dwelling's whole draw and books its figures whole, whatever the count.
  const float D = perfil == 2 && central ? nvbDiv : 1.0f;
  const Equipo eq = clase.equipo;
  const bool conRetorno = clase.conRetorno();

  // --- Scheme ---------------------------------------------------------------------
  const EsquemaACS disposicion = EsquemaACSDe(clase, inst);
  const bool dep = disposicion.deposito, solDep = disposicion.depositoSolar, solar = disposicion.solar,
             elec = disposicion.electrico;
  const std::string& distrib = disposicion.distribucion;
  const std::string& feed = disposicion.alimentacion;
  const auto directoSolar = {"Directo solar intercambiador", "Directo solar interacumulador"};
  const auto solaresS = {"Recirculado solar intercambiadorS", "Recirculado solar interacumuladorS"};
  const bool acsCal = clase.servicio == Servicio::ACSCalefaccion;
  const bool feedInterc = Es(feed, {"Directo solar intercambiador", "Recirculado solar intercambiador",
                                    "Recirculado solar intercambiadorS"});
  const bool feedInteracu = Es(feed, {"Directo solar interacumulador", "Recirculado solar interacumulador",
                                      "Recirculado solar interacumuladorS"});
  const bool feedDirecto = Es(feed, directoSolar);
  const bool feedRecirc = Es(feed, {"Recirculado solar intercambiador", "Recirculado solar interacumulador"});
  const bool feedS = Es(feed, solaresS);
  const bool feedRecircSolar = feed == "Recirculado solar";

  if (hora == 1) inst.EstadoACS = {0, 0, 0, 0};

  // --- Volume checks --------------------------------------------------------------
  bool nulo = false;
  if (dep && !(inst.Volumen >= VolumenMinimoDeposito())) {
    if (hora == 1) AvisoInstalaciones(0, "El depósito no puede tener un volumen nulo. Los cálculos no se realizan");
    nulo = true;
  }
  if (!nulo && solDep && datos.Volumen_Dep_ST == 0.0f) {
    if (hora == 1)
      AvisoInstalaciones(1, "El depósito solar no puede tener un volumen nulo. Los cálculos no se realizan");
    nulo = true;
  }
  if (nulo) {
    if (Form1 != nullptr) Form1->CalculoCancelado = true;
    return 0.0f;
  }

  // --- Share of the draw and unit count ------------------------------------------
  // The installation heats the share of the draw the run gave it (one
  // division for the building, RepartirACS), its units sharing it; one
  // dwelling of a block heats its share with one unit.
  const float cuota = clase.parteACS.value_or(0.0f);
  const float n = inst.NEquipos > 0 ? static_cast<float>(inst.NEquipos) : 1.0f;
  const float parteUnidad = perfil == 2 ? cuota : cuota / n;
  // The litres of the hour the work file keeps: a tertiary unit's own.
  const float cuotaLitros = perfil >= 3 && individual ? parteUnidad : cuota;
  // What one unit takes of the solar field's flows, and the installation's
  // part of the field's figures: the share of the draw it heats. Each
  // installation steps its own solar tank, as if the field served its share
  // of the draw alone, so that no installation reads what another left.
  const float solarUnidad = perfil == 2 ? cuota : parteUnidad;
  const float parteSolar = cuota;

  // Generator scheme of the main tank.
  enum class Esquema { Ninguno, DepositoAC, DepositoA, InteracumuladorAC, LadoGenerador, IntercambDeposito, LadoSolar };
  Esquema esquema = Esquema::Ninguno;
  if (dep && !elec) {
    if (distrib == "Depósito") esquema = acsCal ? Esquema::DepositoAC : Esquema::DepositoA;
    else if (distrib == "Interacumulador" && acsCal) esquema = Esquema::InteracumuladorAC;
    else if (distrib == "Interacumu+lado_generador") esquema = Esquema::LadoGenerador;
    else if (distrib == "Intercamb+Depósito") esquema = Esquema::IntercambDeposito;
    else if (distrib == "Interacumu+lado_solar") esquema = Esquema::LadoSolar;
  }
  r.depositoPrincipal = dep;
  const bool conGenerador = esquema == Esquema::LadoGenerador || esquema == Esquema::IntercambDeposito;
  const bool hibrido = eq == E::BCAireAguaCaldera;

  // Final energy per unit of heat for the schemes whose generator the tank
  // thermostat runs (at the supply temperature TaltaD + 5).
  auto factorConsumo = [&](int h) -> float {
    const float tw = inst.TaltaD + 5.0f;
    const bool bomba = eq == E::BCAireAgua || (hibrido && inst.EControlTe < TSE[h]);
    if (bomba) {
      const float cap = CurvaCapacidadCalorAW(tw, THE[h], inst) * inst.QcalorBC1;
      if (!(cap > 0.0f)) return 0.0f;
      return inst.WeCalor1 * CurvaConsumoCalorAW(tw, THE[h], inst) / cap;
    }
    const float rend = hibrido ? inst.RendCalor2 : inst.RendCalor1;
    const float eta = rend * CurvaCargaParcialCaldera(1.0f, inst) * CurvaTemperaturaCaldera(tw, inst);
    return eta > 0.0f ? 1.0f / eta : 0.0f;
  };

  // The most a generator the tank thermostat runs can give the simulated
  // tank in a minute (J), hot water first: its capacity (a combined heat
  // pump's with its back-up heater, and a hybrid's boiler behind it); below 0
  // for the schemes whose generator has a step of its own, or none.
  const bool termostato = esquema == Esquema::DepositoAC || esquema == Esquema::DepositoA ||
                          esquema == Esquema::InteracumuladorAC || esquema == Esquema::LadoSolar;
  auto capacidadMinuto = [&](int h) -> float {
    if (!termostato) return -1.0f;
    const float unidades = perfil == 2 ? n : 1.0f;  // the tank simulated serves them all
    const bool bomba = eq == E::BCAireAgua || (hibrido && inst.EControlTe < TSE[h]);
    float kW;
    if (bomba) {
      kW = CurvaCapacidadCalorAW(inst.TaltaD + 5.0f, THE[h], inst) * inst.QcalorBC1;
      if (inst.TipoBC1 == "Partida") kW -= inst.Distanciaext_int * inst.Perdida_m_tub_ext_int * kW * 0.01f;
      if (acsCal) kW += inst.QApoyoTermo + (hibrido ? inst.QcalorCaldera2 : 0.0f);
    } else if (eq == E::Caldera || hibrido) {
      kW = hibrido ? inst.QcalorCaldera2 : inst.QcalorCaldera1;
    } else {
      return -1.0f;
    }
    return std::max(kW, 0.0f) * unidades * 1000.0f * 60.0f;
  };

  float valorRetorno = 0.0f;
  DepositoEntrada ed;
  DepositoSalida sd;
  std::array<std::array<float, 5>, 61> Tp{}, Ts{};

  // Power (W) of the pumps at full flow, booked for each minute they run.
  const float wBombaGEN1 = PotenciaBomba(inst.CaudalGEN1, inst.PGEN1, inst.RendGEN1, inst.controlGEN1, 1) * 1000;
  const float wBombaGEN2 = PotenciaBomba(inst.CaudalGEN2, inst.PGEN2, inst.RendGEN2, inst.controlGEN2, 1) * 1000;
  const float wBombaDEP = PotenciaBomba(inst.CaudalDEP, inst.PDEP, inst.RendDEP, inst.controlDEP, 1) * 1000;
  const float wBombaINT = PotenciaBomba(inst.CaudalINT, inst.PINT, inst.RendINT, inst.controlINT, 1) * 1000;
  const float wBombaRecST = PotenciaBomba(datos.Caudal_Rec_ST, datos.PerdP_Rec_ST, 0.55f, "Cte", 1.0f) * 1000.0f;

  const int primera = hora == 1 ? 8600 : hora;
  for (int paso = 0; ; ++paso) {
    const bool calentamiento = hora == 1 && paso < 161;
    const int hs = calentamiento ? 8600 + paso : hora;
    const bool ordinario = !calentamiento;
    const int mes = FunBas->MesDeHora(static_cast<float>(hs));
    const float Tred = cond.TempAguaRed[mes - 1];
    const float Tamb = (TSEMensual[mes] + ((mes >= loc.mesmin && mes <= loc.mesmax) ? 25.0f : 20.0f)) * 0.5f;
    const int horaGenerador = hora;  // the generator step sees hour 1 during the warm-up
    const float tope = inst.TaltaD + 5.0f;
    // A tank's inputs of a minute from its layers at the minute's start.
    auto entradaDeposito = [Tamb](float volumen, float ua, float ld, const std::array<float, 5>& T0) {
      DepositoEntrada d;
      d.V = volumen;
      d.UA = ua;
      d.LD = ld;
      d.Tamb = Tamb;
      d.T0 = T0;
      return d;
    };

    if (dep) {
      if (calentamiento && hs == primera) inst.EstadoDepositoACS.fill(inst.TimpACS);
      Tp[0] = inst.EstadoDepositoACS;
    }
    if (solDep) {
      if (calentamiento && hs == 8600) inst.EstadoDepositoSolar.fill(25.0f);
      Ts[0] = inst.EstadoDepositoSolar;
    }

    float sumaGEN1 = 0, sumaGEN2 = 0, sumaDEP = 0, sumaINT = 0, sumaRET = 0;
    double pedidoHora = 0.0, dadoHora = 0.0;  // J, the main tank's draw
    float sumaCap = 0, sumaDepST = 0, sumaRec = 0;
    float energiaCaptadores = 0;
    r.energiaCaptadores = 0;
    r.radiacionCaptadores = 0;
    const float factor = (dep && !elec && !conGenerador) ? factorConsumo(hs) : 0.0f;

    // Solar field of the hour.
    const float A = static_cast<float>(datos.N_colec_term) * datos.Sup_colec_term;
    const float G = solar ? FunBas->RadiacionSuperficieInclinada(datos.Incli_colec_term, datos.Azimut_colec_term,
                                                                 AZIMUTS[hs], CENITS[hs], IDIRECTA[hs], IDIFUSA[hs])
                          : 0.0f;
    float mc = 0, me = 0, Tr = 0, Te = 0, N = 0, salidaSerpSolar = 0, salidaSerpPrincipal = 0;
    float salidaIntercACS = 0, caudalIntercACS = 0;
    float perdidaTuberiasMinuto = 0;

    for (int m = 1; m <= 60; ++m) {
      float Tusada = 60.0f;
      float g = instal::CaudalACS(CCACh[hs], LitrosACSDia, Tred, inst, dep, Tp[m - 1][0], solDep,
                                  Ts[m - 1][0], Tusada);
      if (m == 60 && ordinario && (dep || solDep)) {
        EscribirTemperaturaACSHora("T", g * 3600.0f * cuotaLitros, item);
        EscribirTemperaturaACSHora("Temp", Tusada, item);
      }
      g *= D;  // a central plant of a block heats every dwelling's draw

      // Collector loop.
      perdidaTuberiasMinuto = 0.0f;
      if (solar) {
        if (!(G > 0.0f) || !(A > 0.0f) || !(datos.Caudal_Col_ST > 0.0f)) {
          N = mc = me = 0.0f;
        } else {
          const float porM2 = datos.Caudal_Col_ST / A;
          mc = datos.Caudal_Col_ST / 3600.0f;
          r.radiacionCaptadores += parteSolar * A * G / 60.0f / D;
          float T0;
          if (feedInterc) T0 = Ts[m - 1][4];
          else if (feedInteracu) T0 = m == 1 ? Ts[0][4] : salidaSerpSolar;
          else T0 = m == 1 ? Tp[0][4] : salidaSerpPrincipal;  // "Recirculado solar"
          const float kT = datos.Long_Tub_ST * 0.5f * datos.PerdCalor_Tub_ST;
          const float mcp = mc * kCp;
          float Ls = (T0 - TSE[hs]) * kT;
          float Tin = T0 - Ls / mcp;
          auto colector = [&](float entrada, float& Q, float& Lr) {
            Q = FunBas->CalorColectorSolar(static_cast<float>(datos.N_colec_term), datos.Sup_colec_term,
                                           datos.AA_colec_term, datos.BB_colec_term, datos.CC_colec_term, porM2,
                                           entrada, G, TSE[hs], datos.Control_Tmin_ST, kCp);
            const float Tout = Q / mcp + entrada;
            Lr = (Tout - TSE[hs]) * kT;
            Tr = Tout - Ls / mcp;
            N = Q - Ls - Lr;
          };
          float Q = 0, Lr = 0;
          colector(Tin, Q, Lr);
          mc = datos.Caudal_Col_ST / 3600.0f;
          if (N > 0.0f) sumaCap += PotenciaBomba(datos.Caudal_Col_ST, datos.PerdP_Col_ST, 0.55f, "Cte", 1.0f) * 1000.0f;
          Te = Tr;
          if (feedInterc) {
            const float eps = datos.Efi_Inter_ST * 0.01f;
            me = datos.Caudal_Dep_ST / 3600.0f;
            float previa = T0;
            for (int n = 1;; ++n) {
              float Tx = 0, dummy = 0;
              TemperaturasSalidaIntercambiador(mc, kCp, Tr, Tx, eps, me, kCp, T0, dummy);
              Ls = (previa - TSE[hs]) * kT;
              previa = Tx;
              Tin = Tx - Ls / mcp;
              colector(Tin, Q, Lr);
              float sal1 = 0;
              TemperaturasSalidaIntercambiador(mc, kCp, Tr, sal1, eps, me, kCp, T0, Te);
              const float Qe = (Te - T0) * me * kCp;
              if (Q == 0.0f) {
                N = mc = me = 0.0f;
                break;
              }
              if (n > 10 || N == 0.0f) break;
              const float d = (Qe - N) * 100.0f / N;
              if (d > -1.0f && d < 1.0f) break;
            }
            if (N > 0.0f)
              sumaDepST += PotenciaBomba(datos.Caudal_Dep_ST, datos.PerdP_Dep_ST, 0.55f, "Cte", 1.0f) * 1000.0f;
          }
          if (N > 0.0f) {
            perdidaTuberiasMinuto = parteSolar * (Ls + Lr);
            r.perdidaTuberiasCaptadores += parteSolar * (Ls + Lr);
          } else if (N < 0.0f) {
            N = mc = me = 0.0f;
          }
          valorRetorno = N;
        }
        if (calentamiento) r.perdidaTuberiasCaptadores = 0.0f;
      }
      if (m == 60 && ordinario && solar) {
        if (feedInterc)
          AcumularConsumoBombaHora("CaudalDEPST", parteSolar * sumaDepST, perfil, 0, tipologia, viviendas, item, sistema,
                                   inst, hs);
        AcumularConsumoBombaHora("CaudalCAPST", parteSolar * sumaCap, perfil, 0, tipologia, viviendas, item, sistema,
                                 inst, hs);
        if (r.perdidaTuberiasCaptadores < 0.0f) r.perdidaTuberiasCaptadores = 0.0f;
        EscribirPerdidaHora("perdidaTubCap",
                            r.perdidaTuberiasCaptadores * 0.001f / 60.0f / D, item);
      }

      // Solar tank.
      float calorSolarTanque = 0.0f;
      float cedidoTransferencia = 0.0f;  // J the solar tank's transfer stream took out of it (below 0)
      if (solDep) {
        ed = entradaDeposito(datos.Volumen_Dep_ST, datos.UA_Dep_ST, datos.LD_Dep_ST, Ts[m - 1]);
        if (feedDirecto) {
          ed.g = g;
          ed.h = Tred;
        } else if (feedRecirc) {
          const float caudalRec = datos.Caudal_Rec_ST / 3600.0f;
          if (distrib == "Intercambiador") {
            caudalIntercACS = 0.0f;
            if (g > 0.0f) {
              float tanque = 0.0f;
              TemperaturasSalidaIntercambiador(g, kCp, Tred, salidaIntercACS, datos.Efi_Inter_ST * 0.01f,
                                               caudalRec, kCp, Ts[m - 1][0], tanque);
              caudalIntercACS = g;
              ed.g = caudalRec;
              ed.h = tanque;
              sumaRec += wBombaRecST;
            }
          } else if (Ts[m - 1][0] > Tp[m - 1][4]) {
            ed.g = caudalRec;
            ed.h = Tp[m - 1][4];
            sumaRec += wBombaRecST;
          }
        } else if (feedS) {
          if (Ts[m - 1][0] > Tp[m - 1][4]) {
            ed.g = datos.Caudal_Rec_ST / 3600.0f;
            // The water comes back as the main tank's coil leaves it this
            // minute: the loop carries no heat the coil did not give.
            ed.h = SalidaSerpentinPrincipal(inst.AintermbD2, datos.Caudal_Rec_ST * solarUnidad / 3600.0f,
                                            Ts[m - 1][0], Tp[m - 1]);
            sumaRec += wBombaRecST;
          }
        }
        if (feedInterc) {
          ed.t = me;
          ed.v = Te;
          ed.w = 3;
        } else if (feedInteracu) {
          ed.r = datos.Area_Serp_ST;
          ed.u = mc;
          ed.v = Tr;
        }
        DepositoACSMinuto(ed, sd);
        Ts[m] = sd.T;
        salidaSerpSolar = sd.salidaSerpentin2;
        calorSolarTanque = parteSolar * (sd.Qt + sd.Qu);
        if (feedRecirc || feedS) cedidoTransferencia = parteSolar * sd.Qg;
        if (ordinario) r.perdidaDepositoSolar += parteSolar * sd.Qamb;
        if (Ts[m][0] > 95.0f && !(Form1 != nullptr && Form1->AvisoEstancamientoDado)) {
          if (Form1 != nullptr) Form1->AvisoEstancamientoDado = true;
          AvisoInstalaciones(2,
                             "Demasiados colectores térmicos solares, la instalación llega al estancamiento. La "
                             "simulación de la instalación de ACS puede ser no correcta");
        }
        if (m == 60 && ordinario) {
          if (feedRecirc || feedS)
            AcumularConsumoBombaHora("CaudalRECST", parteSolar * sumaRec, perfil, 0, tipologia, viviendas, item,
                                     sistema, inst, hs);
          EscribirPerdidaHora("perdidaDepSolar",
                              -r.perdidaDepositoSolar * 0.001f / 3600.0f / D, item);
        }
      }

      // Main tank.
      if (dep) {
        const float gDep = g;
        ed = entradaDeposito(inst.Volumen, inst.UA_deposito, inst.LD_deposito, Tp[m - 1]);
        // Recirculation.
        const float T1 = Tp[m - 1][0];
        ed.o = 2;
        ed.tr = T1;
        if (conRetorno && ordinario &&
            (inst.NHretorno == 0 || (inst.NHretorno == 1 && gDep > 0.0f)) && inst.CaudalRET > 0.0f) {
          ed.l = inst.CaudalRET / 3600.0f;
          ed.tr = T1 - inst.Long_tuberias * inst.Pot_perdida_m_tub * (T1 - 20.0f) / (ed.l * kCp);
          sumaRET += PotenciaBomba(inst.CaudalRET, inst.PRET, inst.RendRET, inst.controlRET, 1.0f) * 1000.0f;
          r.perdidaRecirculacion +=
              static_cast<float>(inst.NEquipos) * inst.Long_tuberias * inst.Pot_perdida_m_tub * 0.001f * (T1 - 20.0f);
        }
        if (m == 60 && ordinario && conRetorno)
          AcumularConsumoBombaHora("CaudalRET", sumaRET, perfil, inst.NEquipos, tipologia, viviendas, item, sistema,
                                   inst, hs);
        ed.h = feedDirecto ? Ts[m][0] : Tred;
        float caudalDraw = gDep * parteUnidad;
        // Solar input.
        if (feedRecirc || feedS) {
          float caudal = 0.0f, temp = 0.0f;
          if (Ts[m - 1][0] > Tp[m - 1][4]) {
            caudal = datos.Caudal_Rec_ST * solarUnidad / 3600.0f;
            temp = Ts[m - 1][0];
          }
          if (feedRecirc) {
            ed.t = caudal;
            ed.v = temp;
            ed.w = 3;
          } else {
            ed.r = inst.AintermbD2;
            ed.u = caudal;
            ed.v = temp;
          }
        }
        float caudalINT = 0.0f, calorGen = 0.0f, potenciaGen = 0.0f, resistenciaGen = 0.0f;
        float caudalTanque = 0.0f, caudalGen = 0.0f;
        if (elec) {
          const bool termo = eq == E::TermoElectrico;
          const float sonda = termo ? Tp[m - 1][4] : Tp[m - 1][1];
          float& P = EstadoResistencia(inst);
          if (sonda < inst.TbajaD) P = inst.QApoyoEquipo * 1000.0f;
          else if (sonda > inst.TaltaD) P = 0.0f;
          ed.P = P;
          ed.nodoResistencia = termo ? 5 : 2;
          if (!termo) {
            ed.r = inst.AintermbD2;
            if (feedRecircSolar) {
              ed.u = mc * solarUnidad;
              ed.v = Tr;
            } else if (feedS && Ts[m - 1][0] > Tp[m - 1][4]) {
              // The transfer loop runs when the solar tank's loop does: the
              // coil takes no heat the solar tank did not give.
              ed.u = datos.Caudal_Rec_ST * solarUnidad / 3600.0f;
              ed.v = Ts[m - 1][0];
            }
            caudalDraw = perfil == 2 ? gDep : gDep * parteUnidad;
          }
        } else {
          // Tank thermostat on layer 2 for the schemes without a generator step.
          const float T2 = Tp[m - 1][1];
          const bool on = T2 < inst.TbajaD, off = T2 > inst.TaltaD;
          float& flujo = EstadoCaudalGenerador(inst);
          float& flujoSerp = EstadoCaudalSerpentin(inst);
          float& flujoInt = EstadoCaudalIntercambiador(inst);
          switch (esquema) {
            case Esquema::DepositoAC: {
              if (on) { flujo = inst.CaudalDEP / 3600.0f; flujoInt = inst.CaudalINT / 3600.0f; }
              if (off) { flujo = 0.0f; flujoInt = 0.0f; }
              caudalINT = flujoInt;
              ed.C = flujo;
              ed.F = 1;
              float salGen = tope, salTanque = Tp[m - 1][4];
              TemperaturasSalidaIntercambiador(caudalINT, kCp, tope, salGen, inst.EfiIntercamb * 0.01f, flujo, kCp,
                                               Tp[m - 1][4], salTanque);
              ed.E = salTanque;
              if (flujo > 0.0f) sumaGEN1 += wBombaGEN1;
              if (caudalINT > 0.0f) {
                sumaDEP += wBombaDEP;
                sumaINT += wBombaINT;
              }
              break;
            }
            case Esquema::DepositoA:
            case Esquema::LadoSolar: {
              if (on) flujo = inst.CaudalGEN1 / 3600.0f;
              if (off) flujo = 0.0f;
              ed.C = flujo;
              ed.E = flujo > 0.0f ? tope : 0.0f;
              ed.F = 1;
              if (flujo > 0.0f) sumaGEN1 += wBombaGEN1;
              if (esquema == Esquema::LadoSolar) {
                // The collector water reaches the tank through its solar coil.
                ed.r = inst.AintermbD2;
                if (feedRecircSolar) {
                  ed.u = mc * solarUnidad;
                  ed.v = Tr;
                } else if (feedS && Ts[m - 1][0] > Tp[m - 1][4]) {
                  ed.u = datos.Caudal_Rec_ST * solarUnidad / 3600.0f;
                  ed.v = Ts[m - 1][0];
                } else {
                  ed.u = 0.0f;
                  ed.v = 0.0f;
                }
              }
              break;
            }
            case Esquema::InteracumuladorAC: {
              if (on) flujoSerp = inst.CaudalDEP / 3600.0f;
              if (off) flujoSerp = 0.0f;
              ed.B = inst.AintermbD;
              ed.D = flujoSerp;
              ed.E = flujoSerp > 0.0f ? tope : 0.0f;
              if (flujoSerp > 0.0f) {
                sumaGEN1 += wBombaGEN1;
                sumaDEP += wBombaDEP;
              }
              break;
            }
            case Esquema::LadoGenerador:
            case Esquema::IntercambDeposito: {
              const bool serp = esquema == Esquema::LadoGenerador;
              float& circuito = serp ? flujoSerp : flujo;
              float& generador = flujoInt;
              const float Tin = GeneradorACS(eq, inst, kCp, Tp[m - 1][1], Tp[m - 1][2], Tp[m - 1][3], Tp[m - 1][4],
                                             calorGen, potenciaGen, resistenciaGen, horaGenerador, m, circuito,
                                             generador);
              // A generator that delivers nothing sends no water into the tank.
              const float q = calorGen > 0.0f ? circuito : 0.0f;
              if (serp) {
                ed.B = inst.AintermbD;
                ed.D = q;
              } else {
                ed.C = q;
                ed.F = eq == E::BCAireAgua ? 3 : 1;
              }
              ed.E = Tin;
              if (resistenciaGen > 0.0f) {
                ed.P = resistenciaGen;
                ed.nodoResistencia = 2;
              }
              caudalTanque = circuito;
              caudalGen = serp ? circuito : generador;
              if (caudalGen != 0.0f) {
                const bool gen2 = hibrido && TSE[hs] <= inst.EControlTe;
                if (gen2) sumaGEN2 += wBombaGEN2;
                else sumaGEN1 += wBombaGEN1;
              }
              if (!serp && caudalTanque > 0.0f)
                sumaDEP += wBombaDEP;
              break;
            }
            case Esquema::Ninguno:
              break;
          }
        }
        ed.g = caudalDraw;
        DepositoACSMinuto(ed, sd);
        // The tank takes no more heat than its generator has: the water
        // it cannot heat stays cold, and is uncovered when drawn.
        if (const float maximo = capacidadMinuto(hs); maximo >= 0.0f) {
          const bool serpentin = esquema == Esquema::InteracumuladorAC;
          float& caudalCalor = serpentin ? ed.D : ed.C;
          for (int k = 0; k < 4 && caudalCalor > 0.0f; ++k) {
            const float dado = serpentin ? sd.QD : sd.QC;
            if (!(dado > maximo * 1.0005f)) break;
            caudalCalor *= maximo > 0.0f ? maximo / dado : 0.0f;
            DepositoACSMinuto(ed, sd);
          }
        }
        Tp[m] = sd.T;
        salidaSerpPrincipal = sd.salidaSerpentin2;
        // The collector loop that feeds the tank's own coil brings the
        // installation's solar heat (every unit's coil).
        if (feedRecircSolar) calorSolarTanque = sd.Qu * (perfil == 2 ? 1.0f : n);
        // The transfer loop hands the main tank what its stream (or coil)
        // brought in the minute; the solar tank's side of the loop, worked
        // from the same minute's temperatures, differs from it by the step.
        // The solar heat is what the main tank received.
        if (feedRecirc || feedS)
          calorSolarTanque += (feedRecirc ? sd.Qt : sd.Qu) * (perfil == 2 ? 1.0f : n) + cedidoTransferencia;
        const float calorCorriente = std::max(sd.QC, 0.0f);
        // The shell loss of every unit's tank; one dwelling of a block has
        // its own tank, or its part of the central one (below).
        if (ordinario) r.perdidaDeposito += sd.Qamb * (perfil == 2 ? 1.0f : static_cast<float>(inst.NEquipos));
        float calorHora = 0.0f;
        if (elec) {
          r.calorSuministrado += sd.Qheat * 0.001f / 3600.0f;
        } else {
          switch (esquema) {
            case Esquema::DepositoAC:
              // The heat the exchanger's stream brought into the tank: the
              // generator pays for no more than the store received.
              calorHora = calorCorriente * 0.001f / 3600.0f;
              break;
            case Esquema::InteracumuladorAC:
              calorHora = std::max(sd.QD, 0.0f) * 0.001f / 3600.0f;
              break;
            case Esquema::LadoGenerador:
            case Esquema::IntercambDeposito: {
              const float e = (esquema == Esquema::LadoGenerador ? std::max(sd.QD, 0.0f) : calorCorriente) * 0.001f / 3600.0f;
              r.calorSuministrado += e;
              if (calorGen > 0.0f) r.consumoGenerador += e * potenciaGen / calorGen;
              r.energiaApoyo += sd.Qheat * 0.001f / 3600.0f;
              break;
            }
            case Esquema::DepositoA:
            case Esquema::LadoSolar:
              calorHora = calorCorriente * 0.001f / 3600.0f;
              break;
            case Esquema::Ninguno:
              break;
          }
          r.calorSuministrado += calorHora;
          r.consumoGenerador += calorHora * factor;
        }
        // Water delivered below its use temperature (which its draw was
        // worked out for) is not covered, whatever heats the store.
        const float uso = TemperaturaUsoDeposito(inst);
        if (Tp[m][0] < uso) r.noCubierta += (uso - Tp[m][0]) * caudalDraw * kCp * 0.001f / 60.0f;
        // The heat the draw was worked out for and the heat the tank gave it.
        if (ordinario && caudalDraw > 0.0f && Tusada > ed.h) {
          pedidoHora += caudalDraw * kCp * (Tusada - ed.h) * 60.0f;
          dadoHora -= sd.Qg;
        }
        if (elec && Tp[m - 1][0] + 2.0f < inst.TbajaD)
          AvisoInstalaciones(3, "En algún momento no se consigue la temperatura mínima del ACS. Aumentar potencia "
                                "resistencia eléctrica.");
      } else if (solDep) {
        // Solar preheating without a main tank: the generator tops the water up.
        if (distrib == "Intercambiador") {
          // Up to the temperature the draw was worked out for: water the
          // exchanger leaves cooler than the solar tank needs it too.
          if (caudalIntercACS > 0.0f && salidaIntercACS < Tusada)
            r.calorSuministrado += (Tusada - salidaIntercACS) * caudalIntercACS * parteUnidad * kCp * 0.001f / 60.0f;
          // The solar heat is what the exchanger gave the draw (see the
          // transfer loop to a main tank).
          if (feedRecirc)
            calorSolarTanque += (salidaIntercACS - Tred) * caudalIntercACS * cuota * kCp * 60.0f + cedidoTransferencia;
        } else if (Ts[m][0] <= inst.TimpACS) {
          r.calorSuministrado += (inst.TimpACS - Ts[m][0]) * g * parteUnidad * kCp * 0.001f / 60.0f;
        }
      } else {
        // Heated to the temperature the draw was worked out for (60 ºC when the
        // supply set is not above the mains), so the heat is never negative.
        r.calorSuministrado += g * parteUnidad * kCp * (Tusada - Tred) * 0.001f / 60.0f;
        if (m == 60 && ordinario) {
          EscribirTemperaturaACSHora("T", g * 3600.0f * cuotaLitros, item);
          EscribirTemperaturaACSHora("Temp", inst.TimpACS, item);
        }
      }
      if (ordinario) energiaCaptadores += 0.001f * (perdidaTuberiasMinuto * 60.0f + calorSolarTanque);
    }

    if (ordinario) {
      // Where the minute steps give the draw more or less heat in the hour
      // than it was worked out for (a store small for its draw or its
      // generator), beyond what the use temperature leaves uncovered and
      // beyond the balance's own tolerance: what it lacks is uncovered, what
      // it has above it is lost at the taps.
      if (pedidoHora > 0.0) {
        const double falta = pedidoHora - dadoHora - static_cast<double>(r.noCubierta) * 3.6e6;
        if (falta > instal::kToleranciaBalance * pedidoHora) r.noCubierta += static_cast<float>(falta / 3.6e6);
        if (-falta > instal::kToleranciaBalance * pedidoHora)
          r.perdidaDeposito += static_cast<float>(falta) * (perfil == 2 ? 1.0f : static_cast<float>(inst.NEquipos));
      }
      // The heat the stores gave up over the hour (kWh; below 0 when they
      // gained): the main tank's units as the delivered heat counts them,
      // the solar tank as the field's figures.
      auto cedido = [](const std::array<float, 5>& inicio, const std::array<float, 5>& fin, float litros) {
        float d = 0.0f;
        for (int k = 0; k < 5; ++k) d += inicio[k] - fin[k];
        return litros * 0.2f * d * kCp / 3.6e6f;  // five equal layers, 1 kg a litre
      };
      if (dep) r.calorDepositos += cedido(Tp[0], Tp[60], inst.Volumen) * (perfil != 2 ? n : central ? 1.0f / nvbDiv : 1.0f);
      if (solDep)
        r.calorDepositos += cedido(Ts[0], Ts[60], datos.Volumen_Dep_ST) * parteSolar / D;
      r.perdidaTuberiasCaptadores /= D;
      r.perdidaDepositoSolar /= D;
      r.energiaCaptadores = energiaCaptadores / D;
      // An hour whose coil took heat out of the solar tank gave it none: the
      // figure stays negative, so that no solar heat is booked that the tank
      // did not receive.
      if (solar) EscribirCaptadoresHora("EnergiaCaptadores", r.energiaCaptadores / 3600.0f, item);
      // The installation's own circuits, and its share of the solar field's
      // (what the field's pump figures book for it).
      const float P = sumaGEN1 + sumaGEN2 + sumaDEP + sumaINT + sumaRET;
      const float S = parteSolar * (sumaCap + sumaDepST + sumaRec);
      float& bombas = instal::Serie(zona, instal::ConsumoBombasACSHora)[hs];
      // The first generator's pump of the combined schemes serves both loads:
      // the heating side books the hour it runs and takes this share off.
      if (esquema == Esquema::DepositoAC || esquema == Esquema::InteracumuladorAC) r.bombaGEN1 = sumaGEN1;
      if (perfil == 2 && central) {
        bombas += (P + S) / nvbDiv / 60.0f;
        if (r.bombaGEN1 > 0.0f) r.bombaGEN1 = r.bombaGEN1 / nvbDiv / 60.0f;
        r.calorSuministrado /= nvbDiv;
        r.energiaApoyo /= nvbDiv;
        r.noCubierta /= nvbDiv;
        r.consumoGenerador /= nvbDiv;
      } else if (perfil == 2) {
        bombas += (P + S) / 60.0f;
        if (r.bombaGEN1 > 0.0f) r.bombaGEN1 = r.bombaGEN1 / 60.0f;
      } else {
        bombas += (n * P + S) / 60.0f;
        if (r.bombaGEN1 > 0.0f) r.bombaGEN1 = n * r.bombaGEN1 / 60.0f;
        r.calorSuministrado *= n;
        r.energiaApoyo *= n;
        r.noCubierta *= n;
        r.consumoGenerador *= n;
      }
    }
    if (solDep) inst.EstadoDepositoSolar = Ts[60];
    if (depositoSolarMostrado_ == nullptr || depositoSolarMostrado_ == &inst)
      for (int k = 0; k < 5; ++k) zona.TempDepositoSolar[k][RanuraFin(hs)] = solDep ? Ts[60][k] : 0.0f;
    if (dep)
      inst.EstadoDepositoACS = Tp[60];
    else
      inst.EstadoDepositoACS.fill(0.0f);
    if (calentamiento && paso == 160) {
      r.noCubierta = r.calorSuministrado = r.energiaApoyo = r.consumoGenerador = 0.0f;
      r.perdidaRecirculacion = 0.0f;
    }
    if (ordinario) break;
  }
  r.perdidaRecirculacion *= 1.0f / 60.0f;
  if (perfil == 2 && central && nvb != 0.0f) {
    r.perdidaRecirculacion /= nvb;
    r.perdidaDeposito /= nvb;
  }
  r.calorUtilColectores = valorRetorno;
  return valorRetorno;
}
