// The simulation of one building variant: start of the run, set-up of the
// thermal model, the thermal pass over the year, the hourly work file, the
// installations pass and the energy accounting by service and carrier.

#include <algorithm>
#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/estudio_solar.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/engine/resultados/aporte_solar.h"
#include "app/engine/resultados/credito_fotovoltaico.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/engine/termico/termico_estado.h"
#include "app/engine/termico/termico_zona.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"

// ---------------------------------------------------------------------------
// Calls into the installations and results parts of the engine, as the
// driver makes them.
// ---------------------------------------------------------------------------
namespace llamadas {

inline void ActualizarProgreso(calculo& c, int hora, int paso) { c.ActualizarProgreso(hora, paso); }
inline void ConsumoIluminacion(calculo& c) { c.ConsumoIluminacion(); }
inline void RepartirSuperficieSistemas(calculo& c) { c.RepartirSuperficieSistemas(); }
inline void SimularInstalacionesHora(calculo& c, float the, float tbhLocal, float consigna, float tse, int hora,
                                     XMLNode item, bool soloVentilacion) {
  c.SimularInstalacionesHora(the, tbhLocal, consigna, tse, hora, item, soloVentilacion ? 1 : 0);
}
inline void CargaLatenteHora(calculo& c, int hora, float latente, float eficienciaLatente) {
  c.CargaLatenteHora(hora, latente, eficienciaLatente);
}
inline float ProduccionFVHora(calculo& c, int hora) { return c.ProduccionFVHora(hora); }
// F(c, kind, E).
inline float FactorPaso(calculo& c, const std::string& portador, int tipo, float energia) {
  return c.AplicarFactorPaso(portador, tipo, energia);
}
inline float FactorCO2(calculo& c, const std::string& portador, float e) { return c.AplicarFactorCO2(portador, e); }
inline float FactorEPNoR(calculo& c, const std::string& portador, float e) { return c.AplicarFactorEPNoR(portador, e); }
inline float FactorEPR(calculo& c, const std::string& portador, float e) { return c.AplicarFactorEPR(portador, e); }
inline float FactorEPTotal(calculo& c, const std::string& portador, float e) {
  return c.AplicarFactorEPTotal(portador, e);
}

}  // namespace llamadas

namespace {

// Per-m2 value, 0 without floor area.
float PorArea(double v, double A) {
  if (!(A > 0.0)) return 0.0f;
  const double r = v / A;
  return std::isfinite(r) ? static_cast<float>(r) : 0.0f;
}

// Writes the hourly results file of the variant (temporary file renamed over
// the target); a failed write is reported once and the run goes on.
void EscribirFicheroHorario(const Edificio* edificio, const XMLNode& documento);

bool FreeCoolingPosible(const DatosGenerales& dg) {
  return (dg.TipoCO2 == "SondaCO2 con freecooling" || dg.TipoCO2 == "Coef. operacionales + freecooling") &&
         (dg.ManejoVentilacion == "UTAprimario_a_unid_terminales" ||
          dg.ManejoVentilacion == "UTAprimario_Ventilacion_indep." || dg.ManejoVentilacion == "UTA");
}

}  // namespace

// ---------------------------------------------------------------------------
// Free-cooling retry of a zone and hour (thermal pass, and the installations
// pass after its re-balance). True when it ran.
// ---------------------------------------------------------------------------
namespace termico {

bool ReintentoFreeCooling(calculo& c, Registrador* registro, int z, int h) {
  calculo::EstadoTermico& t = c.Termico();
  calculo::EstadoTermico::EstadoHora& eh = t.hora;
  const DatosGenerales& dg = t.datos;
  if (!(dg.PerfilUso > 3 && FreeCoolingPosible(dg))) return false;
  Recinto& R = *c.edificio->GetRecinto(z);
  const std::size_t hh = static_cast<std::size_t>(h);
  const float T = R.TempSecaLocal[hh];
  const float Te = c.TSE[hh];
  bool reintento = false;
  if (dg.UTAFreeCooling == "FreeCoolingTermico") {
    reintento = R.CargaRefrigeracion[hh] > 0.0f && T > Te;
  } else if (dg.UTAFreeCooling == "FreeCoolingEntalpico") {
    const float he = FunBas->Entalpia(Te, c.WE[hh]);
    const float hz = FunBas->Entalpia(T, R.HumedadEspecificaLocal[hh]);
    reintento = R.CargaRefrigeracion[hh] > 0.0f && T > Te && he < hz;
  }
  if (!reintento) return false;
  c.VentilacionZonaHora(h, eh.HVentDirecta, eh.HVentRecuperada, eh.CapacidadAire, eh.EficienciaRecuperador,
                        eh.EficienciaLatente, "ConFreecooling", eh.CargaNeta, eh.Densidad);
  c.BalanceZonaHora(registro, z, h, eh.HVentRecuperada, eh.HVentDirecta, eh.CapacidadAire, eh.CalefaccionM2,
                    eh.RefrigeracionM2, 0.0f, eh.EficienciaRecuperador);
  return true;
}

}  // namespace termico

// ---------------------------------------------------------------------------
// The driver
// ---------------------------------------------------------------------------

void calculo::SimularVariante(Registrador* registro) {
  Registrador propio;
  if (registro == nullptr) registro = &propio;
  Edificio& e = *edificio;
  if (e.NumRecintos() == 0) return;  // a building always has a zone; nothing to simulate without one
  // What the run writes into its building is derived data: it does not
  // clear the results the run is producing.
  Edificio::EscrituraCalculo escritura(e);

  // Start of the run: everything a run adds to starts clean.
  DatosGenerales dg = e.GetDatosGenerales();
  BaseCalculo b = Base();
  for (int fila = 10; fila <= 14; ++fila) b.ResultadosMensuales(fila).fill(0.0f);
  for (int fila = 25; fila < BaseCalculo::NumRegistrosMensuales; ++fila) b.ResultadosMensuales(fila).fill(0.0f);
  for (int z = 0; z < e.NumRecintos(); ++z) {
    Recinto& r = *e.GetRecinto(z);
    for (SerieHoraria* s :
         {&r.DemandaACSHoraria, &r.DemandaACSInicialHoraria, &r.DemandaRefrigeracionHoraria,
          &r.DemandaCalefaccionHoraria, &r.CargaRefrigeracion, &r.CargaCalefaccion, &r.CalorACSDefecto, &r.FrioDefecto,
          &r.CalorDefecto, &r.CalorRecuperador, &r.DemandaVentilacion, &r.TempSalidaRecuperador, &r.HorasFreeCooling,
          &r.HorasByPass, &r.CaudalAireExterior, &r.CaudalAireUTA, &r.CalorHumectador, &r.TempSecaLocal,
          &r.HumedadEspecificaLocal, &r.AporteFotovoltaico, &r.ConsumoVentilacion, &r.DifTempConsigna})
      s->fill(0.0f);
    for (SerieHoraria& s : r.SalidasInstalaciones) s.fill(0.0f);
    for (SerieHoraria& s : r.TempDepositoSolar) s.fill(0.0f);
    r.HorasOcupadas = 0.0f;
  }
  for (int g = 0; g < e.NumHuecos(); ++g)
    for (ColumnaHuecos& col : e.GetHuecos(g)->Columnas) col.HistoriaHoraria.fill(0.0f);
  b.HorasFueraConsigna1 = 0.0f;
  b.HorasFueraConsigna2 = 0.0f;
  LitrosACSDia = LitrosACSDiaUsados();
  b.CargaNoAtendidaCalefaccion = 0.0f;
  b.CargaNoAtendidaRefrigeracion = 0.0f;
  Base() = b;
  llamadas::ConsumoIluminacion(*this);

  // Set-up of the thermal model.
  InvalidarCacheSeries();
  UltimaRenovacionTeorico = 0.0f;
  UltimoCaudalTeorico = 0.0f;
  CalcularTotalesRecintos();
  registro->clear();
  CrearSeriesOpacos(registro);
  CalcularTransmitancias();
  CrearSeriesHuecos(registro);
  CrearSeriesCargas(registro);
  PrepararRespuestaRecintos();
  CalcularCoeficientesTerreno();
  FunBas->EstimarPuentesTermicos(e);
  CoeficientePuentesTermicos();
  SuperficiesPorOrientacion();
  InfiltracionHuecosZona();
  TransmitanciaHuecosHoraria();
  ConductanciaHuecosZona();
  GeometriaGlobal = FunBas->CalcularGeometriaGlobal(e);
  dg = e.GetDatosGenerales();

  // Hour state and the working copy for the passes.
  termico::ResolverSeries(*this, *registro);
  EstadoTermico& t = Termico();
  t.hora = {};
  EstadoTermico::EstadoHora& eh = t.hora;
  b = Base();
  b.DemandaACSAnual = 0.0f;
  e.GetRecinto(0)->HorasOcupadas = 0.0f;

  // Thermal pass.
  const bool reintentoCaudal = dg.ManejoVentilacion == "UTA" && dg.ControlVent != "Control por compuertas";
  for (int h = 1; h <= 8760; ++h) {
    llamadas::ActualizarProgreso(*this, h, 0);
    const int m = FunBas->MesDeHora(static_cast<float>(h));
    SoleamientoHuecosHora(m, registro);
    SoleamientoMurosHora(m, registro);
    const std::size_t hh = static_cast<std::size_t>(h);
    for (int z = 0; z < e.NumRecintos(); ++z) {
      Recinto& R = *e.GetRecinto(z);
      VentilacionZonaHora(h, eh.HVentDirecta, eh.HVentRecuperada, eh.CapacidadAire, eh.EficienciaRecuperador,
                          eh.EficienciaLatente, "SinFreecooling", eh.CargaNeta, eh.Densidad);
      OpacosZonaHora(h, z, registro);
      HuecosZonaHora(h, z, registro);
      BalanceZonaHora(registro, z, h, eh.HVentRecuperada, eh.HVentDirecta, eh.CapacidadAire, eh.CalefaccionM2,
                      eh.RefrigeracionM2, 0.0f, eh.EficienciaRecuperador);
      eh.CargaNeta = R.CargaRefrigeracion[hh] - R.CargaCalefaccion[hh];
      if (reintentoCaudal && eh.CargaNeta != 0.0f) {
        VentilacionZonaHora(h, eh.HVentDirecta, eh.HVentRecuperada, eh.CapacidadAire, eh.EficienciaRecuperador,
                            eh.EficienciaLatente, "SinFreecooling", eh.CargaNeta, eh.Densidad);
        BalanceZonaHora(registro, z, h, eh.HVentRecuperada, eh.HVentDirecta, eh.CapacidadAire, eh.CalefaccionM2,
                        eh.RefrigeracionM2, 0.0f, eh.EficienciaRecuperador);
      }
      termico::ReintentoFreeCooling(*this, registro, z, h);
      const termico::DemandasHora demandas = termico::DemandasDeLaHora(R.CargaCalefaccion[hh], R.CargaRefrigeracion[hh]);
      R.DemandaCalefaccionHoraria[hh] = demandas.calefaccion;
      R.DemandaRefrigeracionHoraria[hh] = demandas.refrigeracion;
      R.CargaCalefaccion[hh] *= 0.001f;
      R.CargaRefrigeracion[hh] *= 0.001f;
      R.DemandaVentilacion[hh] *= 0.001f;
    }
  }
  trabajo_ = b;
  GuardarPasoTermico();

  PasoInstalaciones(registro);
  CerrarPasoInstalaciones();
  ContabilidadEnergia();
}

// ---------------------------------------------------------------------------
// Installations pass
// ---------------------------------------------------------------------------

void calculo::PasoInstalaciones(Registrador* registro) {
  Edificio& e = *edificio;
  EstadoTermico::EstadoHora& eh = Termico().hora;
  const DatosGenerales dg = e.GetDatosGenerales();
  const CondicionesLocalidad cond = e.GetCondicionesLocalidad();
  BaseCalculo& b = trabajo_;
  Recinto& R = *e.GetRecinto(0);
  const double A = R.Suelo_habitable_m2;

  bool soloVentilacion = false;
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    const SistemaResidencial* s = e.GetSistemaResidencial(i);
    for (int j = 0; j < s->NumInstalaciones(); ++j)
      if (s->GetInstalaciones(j)->Emisor == "Sist.Vent.") soloVentilacion = true;
  }

  // The hourly results file: kept in memory during the pass, written once at its end.
  XMLNode documento = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  XMLNode raiz = documento.addChild("DatosVORDA6.1", 0, -1);

  const float presion = FunBas->PresionAtmosferica();
  const char* modoRecuperador =
      dg.PerfilUso <= 3 ? "SinFreecooling" : (FreeCoolingPosible(dg) ? "ConFreecooling" : "SinFreecooling");
  for (int h = 1; h <= 8760; ++h) {
    const std::size_t hh = static_cast<std::size_t>(h);
    XMLNode item = raiz.addChild("Item", 0, -1);
    const int m = FunBas->MesDeHora(static_cast<float>(h));
    const std::size_t mm = static_cast<std::size_t>(m);

    // Hot water of the hour.
    const float E = 0.01f * CCACh[hh] * LitrosACSDia * (60.0f - cond.TempAguaRed[mm - 1]) * 4.184f / 3600.0f;
    for (int z = 0; z < e.NumRecintos(); ++z) {
      Recinto& Rz = *e.GetRecinto(z);
      Rz.DemandaACSHoraria[hh] = E;
      Rz.DemandaACSInicialHoraria[hh] = E;
    }
    b.DemandaACSAnual += E;
    b.DemandaCalefaccion[mm] += PorArea(R.DemandaCalefaccionHoraria[hh], A);
    b.DemandaRefrigeracion[mm] += PorArea(R.DemandaRefrigeracionHoraria[hh], A);
    b.DemandaACS[mm] += PorArea(R.DemandaACSInicialHoraria[hh], A);

    const float tbh = h == 1 ? 15.0f
                             : FunBas->TemperaturaBulboHumedo(R.TempSecaLocal[hh - 1], R.HumedadEspecificaLocal[hh - 1],
                                                              presion);
    Base() = b;
    if (h == 1) llamadas::RepartirSuperficieSistemas(*this);
    const float consigna =
        R.CargaCalefaccion[hh] < 0.0f ? TCR[hh] : (R.CargaRefrigeracion[hh] > 0.0f ? TRR[hh] : 0.0f);
    llamadas::SimularInstalacionesHora(*this, THE[hh], tbh, consigna, TSE[hh], h, item, soloVentilacion);
    b = Base();

    RecuperacionCalorHora(h, eh.EficienciaRecuperador, eh.EficienciaLatente, modoRecuperador);

    // Without default equipment (the box unticked: any text but "SI") the
    // load the systems leave lets the zone drift.
    if (dg.Equipos_Defecto != "SI") {
      const float qh = 1000.0f * b.CargaNoAtendidaCalefaccion;
      const float qc = 1000.0f * b.CargaNoAtendidaRefrigeracion;
      const float noCubierta = qh != 0.0f ? -qh : qc;
      R.DifTempConsigna[hh] = 0.0f;
      if (noCubierta != 0.0f) {
        BalanceZonaHora(registro, 0, h, eh.HVentRecuperada, eh.HVentDirecta, eh.CapacidadAire, eh.CalefaccionM2,
                        eh.RefrigeracionM2, noCubierta, eh.EficienciaRecuperador);
        // The free-cooling retries size the fan with the re-balanced zone's
        // net load of this hour (W).
        eh.CargaNeta = 1000.0f * (R.CargaRefrigeracion[hh] - R.CargaCalefaccion[hh]);
        const bool reintento = termico::ReintentoFreeCooling(*this, registro, 0, h);
        const float T = R.TempSecaLocal[hh];
        const std::string& accion = dg.AccionMes[mm];
        const bool ocupada = QOCUPShT[hh] > 0.0f;
        if (TCR[hh] > 0.0f && T < TCR[hh] && (accion == "Sólo Cale" || accion == "Cale+Refri") && ocupada)
          R.DifTempConsigna[hh] = T - TCR[hh];
        else if (TRR[hh] > 0.0f && T > TRR[hh] && (accion == "Sólo Refri" || accion == "Cale+Refri") && ocupada)
          R.DifTempConsigna[hh] = T - TRR[hh];
        else
          R.DifTempConsigna[hh] = 0.0f;
        if (reintento) {
          R.CargaCalefaccion[hh] *= 0.001f;
          R.CargaRefrigeracion[hh] *= 0.001f;
          R.DemandaVentilacion[hh] *= 0.001f;
        }
      }
    }
    if (QOCUPShT[hh] > 0.0f) R.HorasOcupadas += 1.0f;

    const float latente = R.SalidasInstalaciones[termico::kSalidaFrioTotalAportado][hh] -
                          R.SalidasInstalaciones[termico::kSalidaFrioSensibleAportado][hh] +
                          R.FrioDefecto[hh] * 0.3f / 0.7f;
    llamadas::CargaLatenteHora(*this, h, latente, eh.EficienciaLatente);
    if (latente > 0.0f) llamadas::CargaLatenteHora(*this, h, latente, eh.EficienciaLatente);

    const float v = 0.001f * R.ConsumoVentilacion[hh];
    b.EFinalVentilacion[mm] += v;
    R.ConsumoVentilacion[0] += v;
    b.ProduccionFV[mm] += llamadas::ProduccionFVHora(*this, h);
    b.ElecBombasACS[mm] += 0.001f * R.SalidasInstalaciones[termico::kSalidaBombasACS][hh];
    b.ElecBombasCalefaccion[mm] += 0.001f * R.SalidasInstalaciones[termico::kSalidaBombasCalefaccion][hh];
    b.ElecBombasRefrigeracion[mm] += 0.001f * R.SalidasInstalaciones[termico::kSalidaBombasRefrigeracion][hh];
    if (R.DifTempConsigna[hh] < -1.0f) b.HorasFueraConsigna1 += 1.0f;
    if (R.DifTempConsigna[hh] > 1.0f) b.HorasFueraConsigna2 += 1.0f;
  }
  EscribirFicheroHorario(edificio, documento);
  b.DemandaACSAnual = PorArea(b.DemandaACSAnual, A);
}

namespace {

// Services replaced by a study system, on the months of the working block
// `b` (first-zone area A). The whole consumption of the service's own
// installations gives way to the study generator's, booked under its
// carrier; electricity goes where the conversion reads it (the equipment).
// An efficiency of 0 gives no consumption. Solar collectors covering a
// share of the hot-water demand ("60", "70") leave the rest to the
// building's own hot-water installations, at their carriers and
// efficiency (see aporte_solar.h).
void SustituirSistemasEstudio(BaseCalculo& b, double A) {
  auto estudio = [&](float rend, double energia) { return rend != 0.0f ? static_cast<float>(A * energia / rend) : 0.0f; };
  using Registro = BaseCalculo::RegistroMensual;
  auto registroDe = [](const std::string& c, Registro& elec, Registro& gas, Registro& gasoleo, Registro& glp,
                       Registro& carbon, Registro& pellet, Registro& otros) -> Registro* {
    return c == "Electricidad"     ? &elec
           : c == "GasNatural"     ? &gas
           : c == "Gasoleo_C"      ? &gasoleo
           : c == "GLP"            ? &glp
           : c == "Carbon"         ? &carbon
           : c == "Biomasa_Pellet" ? &pellet
           : c == "Biomasa_Otros"  ? &otros
                                   : nullptr;
  };
  if (b.ModoSistemaCalefaccion == "CasoConcreto") {
    Registro* r = registroDe(b.CombustibleSistemaCalefaccion, b.ElectricidadCalefaccion, b.GasNaturalCalefaccion,
                             b.GasoleoCalefaccion, b.GLPCalefaccion, b.CarbonCalefaccion, b.PelletCalefaccion,
                             b.BiomasaOtrosCalefaccion);
    for (std::size_t m = 1; m <= 12; ++m) {
      for (auto* x : {&b.ElectricidadCalefaccion, &b.GasNaturalCalefaccion, &b.GasoleoCalefaccion, &b.GLPCalefaccion,
                      &b.CarbonCalefaccion, &b.PelletCalefaccion, &b.BiomasaOtrosCalefaccion,
                      &b.MedioAmbienteCalefaccion, &b.EFinalCalefaccion, &b.DefectoCalefaccion,
                      &b.ElecEquiposCalefaccion, &b.ElecVentiladoresCalefaccion, &b.ElecBombasCalefaccion})
        (*x)[m] = 0.0f;
      if (r) (*r)[m] = estudio(b.RendimientoSistemaCalefaccion, -static_cast<double>(b.DemandaCalefaccion[m]));
      b.ElecEquiposCalefaccion[m] = b.ElectricidadCalefaccion[m];
    }
    b.ElecBombasCalefaccion[0] = 0.0f;
  }
  if (b.ModoSistemaRefrigeracion == "CasoConcreto") {
    for (std::size_t m = 1; m <= 12; ++m) {
      for (auto* x : {&b.ElectricidadRefrigeracion, &b.GasNaturalRefrigeracion, &b.GasoleoRefrigeracion,
                      &b.GLPRefrigeracion, &b.CarbonRefrigeracion, &b.PelletRefrigeracion,
                      &b.BiomasaOtrosRefrigeracion, &b.MedioAmbienteRefrigeracion, &b.EFinalRefrigeracion,
                      &b.DefectoRefrigeracion, &b.ElecEquiposRefrigeracion, &b.ElecVentiladoresRefrigeracion,
                      &b.ElecBombasRefrigeracion})
        (*x)[m] = 0.0f;
      if (b.CombustibleSistemaRefrigeracion == "Electricidad")
        b.ElectricidadRefrigeracion[m] = estudio(b.RendimientoSistemaRefrigeracion, b.DemandaRefrigeracion[m]);
      b.ElecEquiposRefrigeracion[m] = b.ElectricidadRefrigeracion[m];
    }
    b.ElecBombasRefrigeracion[0] = 0.0f;
  }
  // Solar collectors of a fixed share leave the building's own hot-water
  // installations in place (the share is taken off them afterwards).
  if (b.ModoSistemaACS == "CasoConcreto" && !(CuotaSolarEstudio(b.CombustibleSistemaACS) > 0.0f)) {
    Registro* const acs[] = {&b.ElectricidadACS, &b.GasNaturalACS, &b.GasoleoACS, &b.GLPACS, &b.CarbonACS,
                             &b.PelletACS, &b.BiomasaOtrosACS, &b.MedioAmbienteACS, &b.EFinalACS, &b.DefectoACS,
                             &b.PerdidaDepositoACS, &b.PerdidaDepositoSolar, &b.PerdidaRecirculacionACS,
                             &b.PerdidaTuberiasSolar, &b.EnergiaCaptadaSolar, &b.RadiacionCaptadores,
                             &b.ElecEquiposACS, &b.ElecBombasACS};
    Registro* r = registroDe(b.CombustibleSistemaACS, b.ElectricidadACS, b.GasNaturalACS, b.GasoleoACS, b.GLPACS,
                             b.CarbonACS, b.PelletACS, b.BiomasaOtrosACS);
    for (std::size_t m = 1; m <= 12; ++m) {
      for (Registro* x : acs) (*x)[m] = 0.0f;
      if (r) (*r)[m] = estudio(b.RendimientoSistemaACS, b.DemandaACS[m]);
      b.ElecEquiposACS[m] = b.ElectricidadACS[m];
    }
    b.ElecBombasACS[0] = 0.0f;
  }
}

void EscribirFicheroHorario(const Edificio* edificio, const XMLNode& documento) {
  const std::string nombre = motor::NombreFicheroHorario(motor::NombreEdificio(edificio));
  if (nombre.empty()) return;  // a building outside the project has no slot, so no file
  const std::string texto = documento.createXMLStdString(1);
  std::string error;
  if (!rtl::EscribirFicheroSeguro(motor::RutaEscrituraDatos("\\database\\" + nombre), texto, &error))
    rtl::host().AvisoUnaVez("FicheroHorario", error, "AVISO");
}

}  // namespace

// ---------------------------------------------------------------------------
// Energy accounting by service and carrier
// ---------------------------------------------------------------------------

void calculo::ContabilidadEnergia() {
  BaseCalculo& b = trabajo_;
  const DatosGenerales dg = edificio->GetDatosGenerales();
  const double A = edificio->GetRecinto(0)->Suelo_habitable_m2;
  const bool terciario = dg.PerfilUso >= 3;
  const bool defecto = dg.Equipos_Defecto == "SI";
  auto F = [this](const char* c, int k, float E) { return llamadas::FactorPaso(*this, c, k, E); };

  // 1-2.
  auto sumaMeses = [](BaseCalculo::RegistroMensual& r) {
    float s = 0.0f;
    for (int m = 1; m <= 12; ++m) s += r[static_cast<std::size_t>(m)];
    r[0] = s;
  };
  sumaMeses(b.DemandaACS);
  // The yearly demands the rating reads are the sums of their months (the
  // first zone's hourly demands per m2), heating as a positive number.
  sumaMeses(b.DemandaRefrigeracion);
  sumaMeses(b.DemandaCalefaccion);
  b.DemandaCalefaccion[0] = -b.DemandaCalefaccion[0] + 0.0f;
  sumaMeses(b.ElecBombasACS);
  sumaMeses(b.ElecBombasCalefaccion);
  sumaMeses(b.ElecBombasRefrigeracion);
  for (auto* r : {&b.FVCompensadaVentilacion, &b.EFinalVentilacion, &b.EmisionesVentilacion, &b.EPriNoRVentilacion,
                  &b.EPRVentilacion, &b.EPTotalVentilacion, &b.FVCompensadaIlu, &b.EFinalIlu, &b.EmisionesIlu,
                  &b.EPriNoRIlu, &b.EPRIlu, &b.EPTotalIlu})
    (*r)[0] = 0.0f;

  // 5. Services replaced by a study system, before the photovoltaic shares:
  // the building with the measure is rated as its certification would rate
  // it, each service taking its share from the electricity it uses with the
  // measure.
  SustituirSistemasEstudio(b, A);
  // A simulated field's captured energy closes the year on the hot-water
  // demand and losses before any carrier is converted, so that every table,
  // total and window converts the same heat.
  AjusteBalance = RazonBalanceSolar(b, 0.0f);
  if (AjusteBalance != 1.0f)
    for (std::size_t m = 1; m <= 12; ++m) b.EnergiaCaptadaSolar[m] *= AjusteBalance;
  // A fixed solar share of the hot water: the installations serve the rest,
  // a field without losses delivers the share.
  const float cuotaSolar = aporte_solar::Cuota(b, dg, motor::NombreEdificio(edificio) == "Referencia");
  aporte_solar::ComoCampo(b, cuotaSolar, A);
  aporte_solar::InstalacionesComoCampo(*edificio, cuotaSolar);

  // 3. Photovoltaic shares and the ventilation and lighting indicators.
  for (std::size_t m = 1; m <= 12; ++m) {
    b.ElectricidadACS[m] = b.ElecEquiposACS[m] + b.ElecBombasACS[m] + (terciario ? b.DefectoACS[m] : 0.0f);
    b.ElectricidadCalefaccion[m] = b.ElecEquiposCalefaccion[m] + b.ElecVentiladoresCalefaccion[m] + b.ElecBombasCalefaccion[m];
    b.ElectricidadRefrigeracion[m] = b.ElecEquiposRefrigeracion[m] + b.ElecVentiladoresRefrigeracion[m] +
                                     b.ElecBombasRefrigeracion[m] +
                                     (defecto ? b.DefectoRefrigeracion[m] : 0.0f);
    const resultados::ElectricidadServicios credito = resultados::CreditosFotovoltaicos(
        b.ProduccionFV[m],
        {b.ElectricidadACS[m], b.ElectricidadCalefaccion[m], b.ElectricidadRefrigeracion[m], b.EFinalVentilacion[m],
         b.EFinalIlu[m]},
        terciario);
    b.FVCompensadaACS[m] = credito[resultados::FVACS];
    b.FVCompensadaCalefaccion[m] = credito[resultados::FVCalefaccion];
    b.FVCompensadaRefrigeracion[m] = credito[resultados::FVRefrigeracion];
    b.FVCompensadaVentilacion[m] = credito[resultados::FVVentilacion];
    b.FVCompensadaIlu[m] = credito[resultados::FVIluminacion];
    auto servicio = [&](BaseCalculo::RegistroMensual& fv, BaseCalculo::RegistroMensual& ef,
                        BaseCalculo::RegistroMensual& co2, BaseCalculo::RegistroMensual& nr,
                        BaseCalculo::RegistroMensual& r, BaseCalculo::RegistroMensual& tot) {
      fv[0] += fv[m];
      const float Eg = resultados::ElectricidadDeRed(ef[m], fv[m]);
      const float Vf = fv[m];
      ef[0] += Eg + Vf;  // the service's electricity, from the grid and from the panels
      co2[m] = PorArea(llamadas::FactorCO2(*this, "Electricidad", Eg) +
                           llamadas::FactorCO2(*this, "Energiasolarfotovoltaica", Vf), A);
      co2[0] += co2[m];
      nr[m] = PorArea(llamadas::FactorEPNoR(*this, "Electricidad", Eg) +
                          llamadas::FactorEPNoR(*this, "Energiasolarfotovoltaica", Vf), A);
      nr[0] += nr[m];
      r[m] = PorArea(llamadas::FactorEPR(*this, "Electricidad", Eg) +
                         llamadas::FactorEPR(*this, "Energiasolarfotovoltaica", Vf), A);
      r[0] += r[m];
      tot[m] = PorArea(llamadas::FactorEPTotal(*this, "Electricidad", Eg) +
                           llamadas::FactorEPTotal(*this, "Energiasolarfotovoltaica", Vf), A);
      tot[0] += tot[m];
    };
    servicio(b.FVCompensadaVentilacion, b.EFinalVentilacion, b.EmisionesVentilacion, b.EPriNoRVentilacion,
             b.EPRVentilacion, b.EPTotalVentilacion);
    if (terciario)
      servicio(b.FVCompensadaIlu, b.EFinalIlu, b.EmisionesIlu, b.EPriNoRIlu, b.EPRIlu, b.EPTotalIlu);
  }
  // 4.
  b.EFinalVentilacion[0] = PorArea(b.EFinalVentilacion[0], A);
  b.EFinalIlu[0] = PorArea(b.EFinalIlu[0], A);

  // 6.
  for (auto* r : {&b.ElectricidadCalefaccion, &b.GasNaturalCalefaccion, &b.GasoleoCalefaccion, &b.GLPCalefaccion,
                  &b.CarbonCalefaccion, &b.PelletCalefaccion, &b.BiomasaOtrosCalefaccion, &b.MedioAmbienteCalefaccion,
                  &b.ElectricidadRefrigeracion, &b.GasNaturalRefrigeracion, &b.GasoleoRefrigeracion,
                  &b.GLPRefrigeracion, &b.CarbonRefrigeracion, &b.PelletRefrigeracion, &b.BiomasaOtrosRefrigeracion,
                  &b.MedioAmbienteRefrigeracion, &b.ElectricidadACS, &b.GasNaturalACS, &b.GasoleoACS, &b.GLPACS,
                  &b.CarbonACS, &b.PelletACS, &b.BiomasaOtrosACS, &b.MedioAmbienteACS, &b.PerdidaDepositoACS,
                  &b.PerdidaDepositoSolar, &b.PerdidaRecirculacionACS, &b.PerdidaTuberiasSolar, &b.EnergiaCaptadaSolar,
                  &b.RadiacionCaptadores})
    (*r)[0] = 0.0f;

  // 7. Conversion by kind and month.
  BaseCalculo::RegistroMensual* const registrosACS[5] = {&b.EFinalACS, &b.EPTotalACS, &b.EPriNoRACS, &b.EPRACS,
                                                          &b.EmisionesACS};
  BaseCalculo::RegistroMensual* const registrosCal[5] = {&b.EFinalCalefaccion, &b.EPTotalCalefaccion,
                                                          &b.EPriNoRCalefaccion, &b.EPRCalefaccion,
                                                          &b.EmisionesCalefaccion};
  BaseCalculo::RegistroMensual* const registrosRef[5] = {&b.EFinalRefrigeracion, &b.EPTotalRefrigeracion,
                                                          &b.EPriNoRRefrigeracion, &b.EPRRefrigeracion,
                                                          &b.EmisionesRefrigeracion};
  double anualACS[5] = {}, anualCal[5] = {}, anualRef[5] = {};
  double co2ElecACS = 0, co2ElecCal = 0, co2ElecRef = 0, noRenACS = 0, noRenCal = 0, noRenRef = 0;
  double defACS = 0, defCal = 0, defRef = 0;
  const char* cACS = dg.PerfilUso < 3 ? "GasNatural" : "Electricidad";
  const char* cCal = dg.PerfilUso < 3 ? "GasNatural" : "Gasoleo_C";
  // The electricity a service takes from the grid: none when the credit is
  // all of it. Where the credit is larger than the equipment's and pumps' own
  // (it also counts the default equipment's electricity), the rest comes off
  // the default equipment's.
  struct Red {
    float propia = 0, defecto = 0;
  };
  auto red = [](float credito, float electricidad, float propia, float defectoElectrico) {
    if (credito > 0.0f && credito >= electricidad) return Red{};
    if (propia >= 0.0f) return Red{propia, defectoElectrico};
    return Red{0.0f, resultados::ElectricidadDeRed(defectoElectrico, -propia)};
  };
  for (int k = 0; k <= 4; ++k) {
    for (std::size_t m = 1; m <= 12; ++m) {
      const float defectoACS = defecto ? b.DefectoACS[m] : 0.0f;
      const Red redACS = red(b.FVCompensadaACS[m], b.ElectricidadACS[m],
                             b.ElecEquiposACS[m] - b.FVCompensadaACS[m] + b.ElecBombasACS[m],
                             terciario ? defectoACS : 0.0f);
      float s = F("Electricidad", k, redACS.propia);
      if (k == 4) co2ElecACS += s;
      s += F("GasNatural", k, b.GasNaturalACS[m]) + F("Gasoleo_C", k, b.GasoleoACS[m]) + F("GLP", k, b.GLPACS[m]) +
           F("Carbon", k, b.CarbonACS[m]) + F("Biomasa_Pellet", k, b.PelletACS[m]) +
           F("Biomasa_Otros", k, b.BiomasaOtrosACS[m]);
      if (k == 0) noRenACS += s;
      s += F("Energiasolartermica", k, b.EnergiaCaptadaSolar[m] - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m]) +
           F("MedioAmbiente", k, b.MedioAmbienteACS[m]) + F("Energiasolarfotovoltaica", k, b.FVCompensadaACS[m]);
      if (defecto) {
        const float d = F(cACS, k, terciario ? redACS.defecto : defectoACS);
        s += d;
        if (k == 4 && terciario) co2ElecACS += d;
        if (k == 0) noRenACS += d;
      }
      (*registrosACS[k])[m] = s;
      anualACS[k] += s;

      s = F("Electricidad", k,
            red(b.FVCompensadaCalefaccion[m], b.ElectricidadCalefaccion[m],
                b.ElecEquiposCalefaccion[m] - b.FVCompensadaCalefaccion[m] + b.ElecBombasCalefaccion[m] +
                    b.ElecVentiladoresCalefaccion[m],
                0.0f)
                .propia);
      if (k == 4) co2ElecCal += s;
      s += F("GasNatural", k, b.GasNaturalCalefaccion[m]) + F("Gasoleo_C", k, b.GasoleoCalefaccion[m]) +
           F("GLP", k, b.GLPCalefaccion[m]) + F("Carbon", k, b.CarbonCalefaccion[m]) +
           F("Biomasa_Pellet", k, b.PelletCalefaccion[m]) + F("Biomasa_Otros", k, b.BiomasaOtrosCalefaccion[m]);
      if (k == 0) noRenCal += s;
      s += F("MedioAmbiente", k, b.MedioAmbienteCalefaccion[m]) +
           F("Energiasolarfotovoltaica", k, b.FVCompensadaCalefaccion[m]);
      if (defecto) {
        const float d = F(cCal, k, b.DefectoCalefaccion[m]);
        s += d;
        if (k == 0) noRenCal += d;
      }
      (*registrosCal[k])[m] = s;
      anualCal[k] += s;

      const Red redRef = red(b.FVCompensadaRefrigeracion[m], b.ElectricidadRefrigeracion[m],
                             b.ElecEquiposRefrigeracion[m] - b.FVCompensadaRefrigeracion[m] +
                                 b.ElecBombasRefrigeracion[m] + b.ElecVentiladoresRefrigeracion[m],
                             defecto ? b.DefectoRefrigeracion[m] : 0.0f);
      const float electricaRef = F("Electricidad", k, redRef.propia);
      if (k == 4) co2ElecRef += electricaRef;
      s = electricaRef + F("GasNatural", k, b.GasNaturalRefrigeracion[m]) +
          F("Gasoleo_C", k, b.GasoleoRefrigeracion[m]) + F("GLP", k, b.GLPRefrigeracion[m]) + F("Carbon", k, b.CarbonRefrigeracion[m]) +
          F("Biomasa_Pellet", k, b.PelletRefrigeracion[m]) + F("Biomasa_Otros", k, b.BiomasaOtrosRefrigeracion[m]);
      if (k == 0) noRenRef += s;
      s += F("MedioAmbiente", k, b.MedioAmbienteRefrigeracion[m]) +
           F("Energiasolarfotovoltaica", k, b.FVCompensadaRefrigeracion[m]);
      if (defecto) {
        const float d = F("Electricidad", k, redRef.defecto);
        s += d;
        if (k == 4) co2ElecRef += d;
        if (k == 0) noRenRef += d;
      }
      (*registrosRef[k])[m] = s;
      anualRef[k] += s;

      if (k == 0) {
        defACS += F(cACS, 0, b.DefectoACS[m]);
        defCal += F(cCal, 0, b.DefectoCalefaccion[m]);
        defRef += F("Electricidad", 0, b.DefectoRefrigeracion[m]);
      }
    }
  }
  // 8-9.
  for (int k = 0; k <= 4; ++k) {
    (*registrosACS[k])[0] = PorArea(anualACS[k], A);
    (*registrosCal[k])[0] = PorArea(anualCal[k], A);
    (*registrosRef[k])[0] = PorArea(anualRef[k], A);
  }
  b.EnergiaNoRenovableACS = PorArea(noRenACS, A);
  b.EnergiaNoRenovableCalefaccion = PorArea(noRenCal, A);
  b.EnergiaNoRenovableRefrigeracion = PorArea(noRenRef, A);
  b.DefectoACS[0] = PorArea(defACS, A);
  b.DefectoCalefaccion[0] = PorArea(defCal, A);
  b.DefectoRefrigeracion[0] = PorArea(defRef, A);
  b.EmisionesElectricidad = PorArea(co2ElecRef + co2ElecCal + co2ElecACS, A) + b.EmisionesVentilacion[0] +
                            (terciario ? b.EmisionesIlu[0] : 0.0f);
  // 10.
  Base() = b;
}
