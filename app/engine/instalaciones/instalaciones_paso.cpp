// Installations pass of one hour: served areas of the systems, the split of
// the building's loads among them, the default equipment, the progress gauge
// and the moisture balance of the indoor air.

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_reparto.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/model/ventana_principal.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"

float instal::PresionAltitud(float altitud) {
  const double base = std::fmax(1.0 - 2.25577e-5 * altitud, 0.0);
  return static_cast<float>(101325.0 * std::pow(base, 5.2559));
}

using instal::ClaseInstalacion;
using instal::Servicio;
using E = instal::Equipo;

namespace {

// Unit kinds with a refrigerant circuit between an outdoor and an indoor unit.
bool AireAire(E k) {
  return k == E::EquipoVentana || k == E::EquipoSplit || k == E::EquipoConductos || k == E::EquipoMultiSplit ||
         k == E::CaudalRefrigeranteVariable || k == E::Rooftop;
}

// Heating and cooling capacity of a system (kW) from its first installation.
void Capacidades(const ClaseInstalacion& c, const Instalaciones& i, float& calor, float& frio) {
  calor = frio = 0.0f;
  const float n = static_cast<float>(i.NEquipos);
  const E k = c.equipo;
  if (c.servicio == Servicio::ACSCalefaccion || c.servicio == Servicio::Calefaccion) {
    if (k == E::Caldera || (c.servicio == Servicio::ACSCalefaccion && k == E::CalderaMixta))
      calor = n * i.QcalorCaldera1;
    else if (k == E::BCAireAgua) calor = n * i.QcalorBC1;
    else if (k == E::BCAireAguaCaldera) calor = n * (i.QcalorCaldera1 + i.QcalorBC1) * 0.5f;
    else if (c.servicio == Servicio::Calefaccion && k == E::RadiadoresElectricos) calor = n * i.RadiadorElectrico;
  } else if (c.servicio == Servicio::Refrigeracion) {
    if (AireAire(k) || k == E::BCAireAgua || k == E::EnfriadoraAguaAire) frio = n * i.QFrioTot1;
  } else if (c.servicio == Servicio::CalefaccionRefrigeracion) {
    if (AireAire(k) || k == E::BCAireAgua) {
      calor = n * i.QcalorBC1;
      frio = n * i.QFrioTot1;
    }
  }
}

// Where an installation's working sums keep the heat delivered to hot
// water, heating and cooling (its first generator's; instalaciones_series.h).
constexpr std::size_t kProduccion[3] = {1, 3, 5};

bool Estacional(E k) { return k == E::EstacionalAgua || k == E::EstacionalRefrigerante || k == E::Estacional; }

// A system served by the air of the ventilation (or a rooftop unit) rather
// than in the rooms.
bool DeVentilacion(const Instalaciones& i, const ClaseInstalacion& c) {
  return i.Emisor == "Sist.Vent." || c.equipo == E::Rooftop;
}

}  // namespace

void calculo::ClasificarInstalaciones() {
  Edificio& e = *edificio;
  repartoACS_ = instal::RepartirACS(e);
  clasesInstalaciones_.resize(static_cast<std::size_t>(e.NumSistemasResidenciales()));
  depositoSolarMostrado_ = nullptr;
  float mayor = 0.0f;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    const std::string servicio = sis->GetTipoSistema();
    std::vector<ClaseInstalacion>& clases = clasesInstalaciones_[static_cast<std::size_t>(s)];
    clases.resize(static_cast<std::size_t>(sis->NumInstalaciones()));
    const bool conACS = instal::ConACS(instal::ServicioDe(servicio));
    for (int k = 0; k < sis->NumInstalaciones(); ++k) {
      ClaseInstalacion& c = clases[static_cast<std::size_t>(k)];
      const Instalaciones& i = *sis->GetInstalaciones(k);
      c = instal::ClaseDe(servicio, i);
      if (!conACS) continue;
      c.parteACS = repartoACS_.Parte(s, k);
      // The hourly viewer shows the solar tank of the installation with the
      // largest share of the field.
      if (instal::EsquemaACSDe(c, i).depositoSolar && *c.parteACS > mayor) {
        mayor = *c.parteACS;
        depositoSolarMostrado_ = &i;
      }
    }
  }
}

const ClaseInstalacion& calculo::ClaseDeInstalacion(int sistema, int instalacion) {
  const auto s = static_cast<std::size_t>(sistema), k = static_cast<std::size_t>(instalacion);
  if (s >= clasesInstalaciones_.size() || k >= clasesInstalaciones_[s].size() ||
      clasesInstalaciones_.size() != static_cast<std::size_t>(edificio->NumSistemasResidenciales()))
    ClasificarInstalaciones();
  return clasesInstalaciones_[s][k];
}

void calculo::RepartirSuperficieSistemas() {
  Edificio& e = *edificio;
  Edificio::EscrituraCalculo escritura(e);
  ClasificarInstalaciones();
  // A run starts clean: the installations' sums and state, their hourly
  // series and the solar tank's layers, the warnings of the run.
  for (bool& a : avisosInstalaciones_) a = false;
  bombasSolares_ = {};
  BaseCalculo& b = Base();
  b.EnergiaCubiertaCalefaccion = b.EnergiaCubiertaRefrigeracion = b.EnergiaCubiertaACS = 0.0f;
  b.DemandaAnualCalefaccion = b.DemandaAnualRefrigeracion = b.DemandaAnualACS = 0.0f;
  b.NoCubiertaAnualCalefaccion = b.NoCubiertaAnualRefrigeracion = b.NoCubiertaAnualACS = 0.0f;
  coberturaSistemas_.assign(static_cast<std::size_t>(e.NumSistemasResidenciales()), CoberturaSistema{});
  cuentasInstalaciones_.assign(static_cast<std::size_t>(e.NumSistemasResidenciales()), {});
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s)
    cuentasInstalaciones_[static_cast<std::size_t>(s)].assign(
        static_cast<std::size_t>(e.GetSistemaResidencial(s)->NumInstalaciones()), CuentaInstalacion{});
  Recinto& zona = *e.GetRecinto(0);
  for (SerieHoraria& s : zona.SalidasInstalaciones) s.fill(0.0f);
  for (SerieHoraria& s : zona.TempDepositoSolar) s.fill(0.0f);
  zona.CalorACSDefecto.fill(0.0f);
  zona.CalorDefecto.fill(0.0f);
  zona.FrioDefecto.fill(0.0f);
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    for (int k = 0; k < sis->NumInstalaciones(); ++k) {
      Instalaciones& i = *sis->GetInstalaciones(k);
      i.EnergiaGenerador.fill(0.0f);
      i.ResultadosCombustible.fill(0.0f);
      i.SumasInstalacion.fill(0.0f);
      i.PerdidaACS = 0.0f;
      i.SolarACS = i.CalorDepositosACS = 0.0f;
      i.MedioAmbienteACS = i.MedioAmbienteCalefaccion = 0.0f;
      i.EstadoACS.fill(0.0f);
      i.EstadoDepositoACS.fill(0.0f);
      i.EstadoDepositoSolar.fill(0.0f);
      i.ConsumoVentUTC = i.ConsumoVentUTR = 0.0f;
    }
  }

  RepartirSuperficiesServidas();
}

void calculo::SuperficiesTecleadas() {
  const Edificio& e = *edificio;
  superficiesServidas_.assign(static_cast<std::size_t>(e.NumSistemasResidenciales()), SuperficieServida{});
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sis = *e.GetSistemaResidencial(s);
    superficiesServidas_[static_cast<std::size_t>(s)] = {sis.GetSupCalefaccion(), sis.GetSupRefrigeracion()};
  }
}

void calculo::RepartirSuperficiesServidas() {
  Edificio& e = *edificio;
  const int nSis = e.NumSistemasResidenciales();
  SuperficiesTecleadas();
  if (e.NumRecintos() == 0) return;
  const float A0 = e.GetRecinto(0)->Suelo_habitable_m2;
  float calorSala = 0, frioSala = 0, calorVent = 0, frioVent = 0;
  for (int s = 0; s < nSis; ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    if (sis->NumInstalaciones() == 0) continue;
    SuperficieServida& a = superficiesServidas_[static_cast<std::size_t>(s)];
    const Instalaciones& i = *sis->GetInstalaciones(0);
    const ClaseInstalacion& c = ClaseDeInstalacion(s, 0);
    const bool vent = i.Emisor == "Sist.Vent.";
    const bool estacionalAgua = c.equipo == E::EstacionalAgua || c.equipo == E::EstacionalRefrigerante;
    float calor, frio;
    Capacidades(c, i, calor, frio);
    if (c.servicio == Servicio::ACSCalefaccion) {
      calorSala += calor;
      if (c.equipo == E::EstacionalAgua) a.calefaccion = A0;
    } else if (c.servicio == Servicio::Calefaccion) {
      (vent ? calorVent : calorSala) += calor;
      if (Estacional(c.equipo)) a.calefaccion = A0;
    } else if (c.servicio == Servicio::Refrigeracion) {
      (vent ? frioVent : frioSala) += frio;
      if (estacionalAgua) a.refrigeracion = A0;
    } else if (c.servicio == Servicio::CalefaccionRefrigeracion) {
      (vent ? calorVent : calorSala) += calor;
      (vent ? frioVent : frioSala) += frio;
      if (estacionalAgua) a.calefaccion = a.refrigeracion = A0;
    }
  }
  for (int s = 0; s < nSis; ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    if (sis->NumInstalaciones() == 0) continue;
    const Instalaciones& i = *sis->GetInstalaciones(0);
    const ClaseInstalacion& c = ClaseDeInstalacion(s, 0);
    if (Estacional(c.equipo)) continue;
    float calor, frio;
    Capacidades(c, i, calor, frio);
    const bool vent = i.Emisor == "Sist.Vent.";
    const float sumaCalor = vent ? calorVent : calorSala;
    const float sumaFrio = vent ? frioVent : frioSala;
    SuperficieServida& a = superficiesServidas_[static_cast<std::size_t>(s)];
    a.calefaccion = sumaCalor > 0.0f ? A0 * (calor / sumaCalor) : 0.0f;
    a.refrigeracion = sumaFrio > 0.0f ? A0 * (frio / sumaFrio) : 0.0f;
  }
}

void calculo::SimularInstalacionesHora(float temperaturaHumedaExterior, float temperaturaHumedaInterior,
                                       float consigna, float temperaturaSecaExterior, int hora, XMLNode item,
                                       unsigned char flagVent) {
  ActualizarProgreso(hora, 1);
  Edificio& e = *edificio;
  const DatosGenerales& datos = e.ConsultarDatosGenerales();
  const bool uta = datos.ManejoVentilacion == "UTA";
  Recinto& zona = *e.GetRecinto(0);
  const float A0 = zona.Suelo_habitable_m2;
  const int nSis = e.NumSistemasResidenciales();
  if (clasesInstalaciones_.size() != static_cast<std::size_t>(nSis)) ClasificarInstalaciones();
  // An hour simulated outside a run takes the areas as typed.
  if (superficiesServidas_.size() != static_cast<std::size_t>(nSis)) SuperficiesTecleadas();
  const auto servida = [this](int s) -> const SuperficieServida& {
    return superficiesServidas_[static_cast<std::size_t>(s)];
  };
  auto parte = [A0](float x) { return A0 > 0.0f ? x / A0 : 0.0f; };
  auto cociente = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };

  float SCal = 0, SRef = 0;
  for (int s = 0; s < nSis; ++s) {
    SCal += servida(s).calefaccion;
    SRef += servida(s).refrigeracion;
  }
  if (!(A0 >= SCal)) SCal = A0;
  if (!(A0 >= SRef)) SRef = A0;

  const float DACS = zona.DemandaACSInicialHoraria[hora];
  const float DCAL = zona.DemandaCalefaccionHoraria[hora];
  const float DREF = zona.DemandaRefrigeracionHoraria[hora];
  const float DVENT = zona.DemandaVentilacion[hora];
  const bool modoVent = !uta && flagVent == 1;

  // Hot water: every installation heats the share of the draw the run gave
  // it, wherever it is simulated, and leaves uncovered what it does not heat
  // of it. QACS is what the installations were handed, NACS what they left.
  float QACS = 0, NACS = 0;
  // The part of the hour's draw an installation is handed.
  auto cargaACSDe = [&](const ClaseInstalacion& clase) {
    return DACS > 0.0f ? DACS * clase.parteACS.value_or(0.0f) : 0.0f;
  };
  if (cuentasInstalaciones_.size() != static_cast<std::size_t>(nSis))
    cuentasInstalaciones_.assign(static_cast<std::size_t>(nSis), {});
  // The installations of system s, each with its share of the draw and the
  // given heating and cooling loads; the system's uncovered values are those
  // of its last installation, hot water's the sum of all.
  float UACS = 0, UCal = 0, URef = 0;
  auto sistema = [&](int s, float cCal, float cRef) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    std::vector<CuentaInstalacion>& cuentas = cuentasInstalaciones_[static_cast<std::size_t>(s)];
    if (cuentas.size() != static_cast<std::size_t>(sis->NumInstalaciones()))
      cuentas.assign(static_cast<std::size_t>(sis->NumInstalaciones()), CuentaInstalacion{});
    float cargaACS = 0.0f, dejadaACS = 0.0f;
    for (int k = 0; k < sis->NumInstalaciones(); ++k) {
      const ClaseInstalacion& clase = ClaseDeInstalacion(s, k);
      const float carga = cargaACSDe(clase);
      UACS = 0.0f;
      Instalaciones& inst = *sis->GetInstalaciones(k);
      const bool fuga = FugaDePrueba.sistema == s && FugaDePrueba.instalacion == k;
      const float antes = fuga ? inst.EnergiaGenerador[kProduccion[FugaDePrueba.servicio % 3]] : 0.0f;
      InstalacionHora(temperaturaHumedaExterior, temperaturaHumedaInterior, consigna, temperaturaSecaExterior, inst,
                      clase, carga, cCal, cRef, &UACS, &UCal, &URef, hora, item, s);
      if (fuga) {
        float& entregado = inst.EnergiaGenerador[kProduccion[FugaDePrueba.servicio % 3]];
        entregado -= FugaDePrueba.fraccion * (entregado - antes);
      }
      const float dejada = std::fmin(std::fmax(UACS, 0.0f), carga);
      CuentaInstalacion& c = cuentas[static_cast<std::size_t>(k)];
      c.carga[0] += carga;
      c.noCubierta[0] += dejada;
      c.carga[1] += cCal;
      c.noCubierta[1] += std::fmin(std::fmax(UCal, 0.0f), cCal);
      c.carga[2] += cRef;
      c.noCubierta[2] += std::fmin(std::fmax(URef, 0.0f), cRef);
      cargaACS += carga;
      dejadaACS += dejada;
    }
    QACS += cargaACS;
    NACS += dejadaACS;
    return std::pair{cargaACS, dejadaACS};
  };
  // A system the hour does not simulate leaves its share of the draw uncovered.
  auto sinSimular = [&](int s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    float carga = 0.0f;
    for (int k = 0; k < sis->NumInstalaciones(); ++k) carga += cargaACSDe(ClaseDeInstalacion(s, k));
    QACS += carga;
    NACS += carga;
    Cobertura(s, carga, carga, 0.0f, 0.0f, 0.0f, 0.0f);
  };

  // Ventilation mode: the ventilation systems take the ventilation air's load
  // first. Where that load is a share of the hour's heating (or cooling)
  // demand, the room systems and the unserved area get the rest of it, so
  // that no share of the demand is lost or counted twice; any other demand
  // goes to the rooms whole.
  float VCal = 0, VRef = 0;
  float cargaVentCal = 0, cargaVentRef = 0, cubiertaVent = 0, cubiertaVentRef = 0;
  const bool parteCal = modoVent && DVENT > 0.0f && DCAL < 0.0f;
  const bool parteRef = modoVent && DVENT < 0.0f && DREF > 0.0f;
  if (modoVent) {
    for (int s = 0; s < nSis; ++s) {
      SistemaResidencial* sis = e.GetSistemaResidencial(s);
      if (sis->NumInstalaciones() == 0) continue;
      if (!DeVentilacion(*sis->GetInstalaciones(0), ClaseDeInstalacion(s, 0))) continue;
      const float cal = (DVENT > 0.0f && servida(s).calefaccion != 0.0f)
                            ? DVENT * cociente(servida(s).calefaccion, SCal) : 0.0f;
      const float ref = (DVENT < 0.0f && servida(s).refrigeracion != 0.0f)
                            ? -DVENT * cociente(servida(s).refrigeracion, SRef) : 0.0f;
      UCal = URef = 0.0f;
      const auto [cargaACS, dejadaACS] = sistema(s, cal, ref);
      UCal = std::fmin(std::fmax(UCal, 0.0f), cal);
      URef = std::fmin(std::fmax(URef, 0.0f), ref);
      Cobertura(s, cargaACS, dejadaACS, cal, UCal, ref, URef);
      VCal += UCal;
      VRef += URef;
      cargaVentCal += cal;
      cargaVentRef += ref;
      cubiertaVent += cal - UCal;
      cubiertaVentRef += ref - URef;
    }
  }
  const float demandaCal = DCAL < 0.0f ? -DCAL : 0.0f;
  const float demandaRef = DREF > 0.0f ? DREF : 0.0f;
  const float baseCal = parteCal ? std::fmax(demandaCal - cargaVentCal, 0.0f) : demandaCal;
  const float baseRef = parteRef ? std::fmax(demandaRef - cargaVentRef, 0.0f) : demandaRef;
  // Ventilation systems that handled more than the side's demand count only
  // the demand's share of what they covered and left.
  if (parteCal && cargaVentCal > demandaCal) {
    const float f = demandaCal / cargaVentCal;
    cubiertaVent *= f;
    VCal *= f;
  }
  if (parteRef && cargaVentRef > demandaRef) {
    const float f = demandaRef / cargaVentRef;
    cubiertaVentRef *= f;
    VRef *= f;
  }
  const float QCal = baseCal * parte(SCal) + (parteCal ? VCal : 0.0f);
  const float QRef = baseRef * parte(SRef) + (parteRef ? VRef : 0.0f);
  if (!parteCal) cubiertaVent = 0.0f;  // ventilation heat outside the heating demand
  if (!parteRef) cubiertaVentRef = 0.0f;

  float RCal = QCal, RRef = QRef;
  for (int s = 0; s < nSis; ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    if (sis->NumInstalaciones() == 0) continue;
    const bool sala = !DeVentilacion(*sis->GetInstalaciones(0), ClaseDeInstalacion(s, 0));
    // Ventilation and rooftop systems join the room loop only with an air
    // handling unit; otherwise their share stays uncovered (ventilation mode
    // simulated them above) and reaches the default equipment.
    if (!sala && !uta) {
      if (!modoVent) sinSimular(s);
      continue;
    }
    UCal = URef = 0.0f;
    const float ACal = servida(s).calefaccion, ARef = servida(s).refrigeracion;
    float cCal = (DCAL == 0.0f || ACal == 0.0f) ? 0.0f : baseCal * cociente(ACal, SCal);
    if (cCal > RCal) cCal = RCal;
    float cRef = (DREF == 0.0f || ARef == 0.0f) ? 0.0f : baseRef * cociente(ARef, SRef);
    if (cRef > RRef) cRef = RRef;
    const auto [cargaACS, dejadaACS] = sistema(s, cCal, cRef);
    // An installation never leaves more uncovered than the share it was given.
    UCal = std::fmin(std::fmax(UCal, 0.0f), cCal);
    URef = std::fmin(std::fmax(URef, 0.0f), cRef);
    Cobertura(s, cargaACS, dejadaACS, cCal, UCal, cRef, URef);
    RCal = RCal - cCal + UCal;
    RRef = RRef - cRef + URef;
  }
  float NCal = RCal, NRef = RRef;
  if (NCal < 0.001f) NCal = 0.0f;
  if (NRef < 0.001f) NRef = 0.0f;
  if (NACS < 0.001f) NACS = 0.0f;

  BaseCalculo& b = Base();
  b.EnergiaCubiertaCalefaccion += QCal - NCal + cubiertaVent;
  b.EnergiaCubiertaRefrigeracion += QRef - NRef + cubiertaVentRef;
  b.EnergiaCubiertaACS += QACS - NACS;
  b.CargaNoCubiertaCalefaccion = NCal;
  b.CargaNoCubiertaRefrigeracion = NRef;
  b.CargaNoCubiertaACS = NACS;
  b.CargaSinSistemaACS = DACS > 0.0f ? DACS * repartoACS_.sinSistema : 0.0f;
  b.CorreccionCargaACS = b.CargaSinSistemaACS;
  b.CorreccionCargaCalefaccion = DCAL == 0.0f ? 0.0f : baseCal * parte(A0 - SCal);
  b.CorreccionCargaRefrigeracion = DREF == 0.0f ? 0.0f : baseRef * parte(A0 - SRef);
  b.CargaNoAtendidaCalefaccion = NCal + b.CorreccionCargaCalefaccion;
  b.CargaNoAtendidaRefrigeracion = NRef + b.CorreccionCargaRefrigeracion;
  b.CargaDefectoACS = NACS + b.CargaSinSistemaACS;
  b.DemandaAnualCalefaccion += demandaCal;
  b.DemandaAnualRefrigeracion += demandaRef;
  b.DemandaAnualACS += DACS > 0.0f ? DACS : 0.0f;
  b.NoCubiertaAnualCalefaccion += b.CargaNoAtendidaCalefaccion;
  b.NoCubiertaAnualRefrigeracion += b.CargaNoAtendidaRefrigeracion;
  b.NoCubiertaAnualACS += b.CargaDefectoACS;
  const int m = FunBas->MesDeHora(static_cast<float>(hora));
  if (datos.Equipos_Defecto != "SI")
    b.DefectoACS[m] = 0.0f;
  else
    b.DefectoACS[m] += cociente(b.CargaDefectoACS, b.RendACS);
  zona.CalorACSDefecto[hora] = b.CargaDefectoACS * 1000.0f;
  if (datos.Equipos_Defecto == "SI") {
    b.DefectoCalefaccion[m] += cociente(b.CargaNoAtendidaCalefaccion, b.RendCale);
    zona.CalorDefecto[hora] = b.CargaNoAtendidaCalefaccion * 1000.0f;
    b.DefectoRefrigeracion[m] += cociente(b.CargaNoAtendidaRefrigeracion, b.RendRefri);
    zona.FrioDefecto[hora] = b.CargaNoAtendidaRefrigeracion * 1000.0f;
  } else {
    b.DefectoCalefaccion[m] = 0.0f;
    b.DefectoRefrigeracion[m] = 0.0f;
  }
}

void calculo::Cobertura(int sistema, float cargaACS, float noACS, float cargaCal, float noCal, float cargaRef,
                        float noRef) {
  if (sistema < 0 || static_cast<std::size_t>(sistema) >= coberturaSistemas_.size()) return;
  CoberturaSistema& c = coberturaSistemas_[static_cast<std::size_t>(sistema)];
  c.carga[0] += cargaACS;
  c.noCubierta[0] += noACS;
  c.carga[1] += cargaCal;
  c.noCubierta[1] += noCal;
  c.carga[2] += cargaRef;
  c.noCubierta[2] += noRef;
}

void calculo::ActualizarProgreso(int hora, int pasada) {
  const int m0 = FunBas->MesDeHora(static_cast<float>(hora - 1));
  const int m1 = FunBas->MesDeHora(static_cast<float>(hora));
  if (Form1 == nullptr) return;
  if (pasada == 0) {
    if (m0 == 1) Form1->PonerVisible("CGauge5", true);
    if (m1 != m0) rtl::host().Progreso(m1 * 50 / 12);
  } else if (pasada == 1) {
    if (m1 != m0) rtl::host().Progreso(m1 * 50 / 12 + 50);
    if (m0 == 12) Form1->PonerVisible("CGauge5", false);
  }
}

void calculo::CargaLatenteHora(int hora, float L, float eficienciaLatente) {
  Edificio& e = *edificio;
  const DatosGenerales& datos = e.ConsultarDatosGenerales();
  Recinto& zona = *e.GetRecinto(0);
  const float V = zona.Volumen_total_m3;
  const float S = zona.Suelo_habitable_m2;
  const float T = zona.TempSecaLocal[hora];
  SerieHoraria& WL = zona.HumedadEspecificaLocal;
  // A building without volume has no air to balance: the indoor air follows
  // the outdoor air.
  if (!(V > 0.0f)) {
    WL[hora] = WE[hora];
    return;
  }
  const bool ventanas = NRR[hora] == 400.0f && datos.ManejoVentanas2 == "Abiertas" && datos.PerfilUso < 3;
  float n = ventanas ? NRR[hora] / 100.0f : zona.CaudalAireExterior[hora] / V;
  if (n == 0.0f) n = 0.01f;
  const float hv = 2501.0f + 1.86f * T;
  const float W0 = hora == 1 ? static_cast<float>(S * QOCUPLh[1] * 0.8333333333333334 / (V * hv * n)) + WE[1]
                             : WL[hora - 1];
  const float Ws = ventanas ? WE[hora] : WE[hora] - eficienciaLatente / 100.0f * (WE[hora] - W0);
  const float P = instal::PresionAltitud(static_cast<float>(e.GetLocalizacion().asnm));
  const float v = FunBas->VolumenEspecifico(T, W0, P);
  const float M = v > 0.0f ? V / v : 0.0f;
  if (!(M > 0.0f)) {
    WL[hora] = WE[hora];
    return;
  }
  const float G = S * QOCUPLh[hora] * 0.001f;
  const float A = ((G - L * 0.001f) / hv) / M + Ws * n / 3600.0f;
  const float k = -n / 3600.0f;
  const double E = std::exp(3600.0 * k);
  float W = static_cast<float>(E * (W0 + A / k) - A / k);
  const float Wsat = FunBas->HumedadAbsoluta(T, 100.0f, P);
  if (W > Wsat) W = Wsat;
  const float Wd = FunBas->HumedadAbsoluta(10.0f, 100.0f, P);
  if (W < Wd && L > 0.0f) W = Wd;
  // An empty humidifier text means no humidifier, as "HumectadorNo".
  if (datos.UTAHumectacion != "HumectadorNo" && !datos.UTAHumectacion.empty()) {
    const float Wm = FunBas->HumedadAbsoluta(T, datos.HRmin, P);
    if (W < Wm) {
      W = Wm;
      const float Ap = static_cast<float>(k * (W0 * E - Wm) / (1.0 - E));
      zona.CalorHumectador[hora] = 1000.0f * (M * (Ap - Ws * n / 3600.0f) * hv - G + L * 0.001f);
    }
  }
  WL[hora] = W;
}
