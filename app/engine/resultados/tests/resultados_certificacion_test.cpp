// The certification run over the buildings of a project and the reference
// building, with the tables and weather years the build lays out.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>
#include <string>

#include "app/engine/instalaciones/tests/instalaciones_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"

namespace {

// A host that reports the run cancelled after `permitidas` calls.
class HostQueCancela : public rtl::RecordingHost {
 public:
  int permitidas = 0;
  int llamadas = 0;
  bool ProcesarEventos() override { return ++llamadas <= permitidas; }
};

// --- A run's own figures tied together ------------------------------------------------

// The factor of a carrier by kind (0 final energy, 1 total primary, 2
// non-renewable primary, 3 renewable primary, 4 CO2): the table's row the
// run read, or the fixed factors of the energy taken from the surroundings
// and of the photovoltaic electricity used on site.
float FactorLeido(const calculo& c, const std::string& portador, int tipo) {
  if (tipo == 0) return 1.0f;
  static const std::pair<const char*, int> kFilas[] = {{"Electricidad", 1}, {"Gasoleo_C", 6},      {"GLP", 7},
                                                       {"GasNatural", 8},   {"Carbon", 9},         {"Biomasa_Otros", 10},
                                                       {"Biomasa_Pellet", 11}, {"Energiasolartermica", 12}};
  for (const auto& [nombre, fila] : kFilas)
    if (portador == nombre) {
      const BaseCalculo::PorVector& v = tipo == 1   ? c.FactorEPTotal
                                        : tipo == 2 ? c.FactorEPNoR
                                        : tipo == 3 ? c.FactorEPR
                                                    : c.FactorCO2;
      return v[static_cast<std::size_t>(fila)];
    }
  if (portador == "MedioAmbiente" || portador == "Energiasolarfotovoltaica") return tipo == 1 || tipo == 3 ? 1.0f : 0.0f;
  return 0.0f;
}

struct Consumo {
  const char* portador;
  float energia;  // kWh of the month
};

using R = BaseCalculo::RegistroMensual;

// Consumption of a month by carrier of each service, as the run booked it.
std::vector<Consumo> ConsumosACS(const BaseCalculo& b, std::size_t m, bool terciario, bool defecto) {
  return {{"Electricidad", b.ElecEquiposACS[m] - b.FVCompensadaACS[m] + b.ElecBombasACS[m]},
          {"GasNatural", b.GasNaturalACS[m]},
          {"Gasoleo_C", b.GasoleoACS[m]},
          {"GLP", b.GLPACS[m]},
          {"Carbon", b.CarbonACS[m]},
          {"Biomasa_Pellet", b.PelletACS[m]},
          {"Biomasa_Otros", b.BiomasaOtrosACS[m]},
          {"Energiasolartermica", b.EnergiaCaptadaSolar[m] - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m]},
          {"MedioAmbiente", b.MedioAmbienteACS[m]},
          {"Energiasolarfotovoltaica", b.FVCompensadaACS[m]},
          {terciario ? "Electricidad" : "GasNatural", defecto ? b.DefectoACS[m] : 0.0f}};
}
std::vector<Consumo> ConsumosCalefaccion(const BaseCalculo& b, std::size_t m, bool terciario, bool defecto) {
  return {{"Electricidad", b.ElecEquiposCalefaccion[m] - b.FVCompensadaCalefaccion[m] + b.ElecBombasCalefaccion[m] +
                               b.ElecVentiladoresCalefaccion[m]},
          {"GasNatural", b.GasNaturalCalefaccion[m]},
          {"Gasoleo_C", b.GasoleoCalefaccion[m]},
          {"GLP", b.GLPCalefaccion[m]},
          {"Carbon", b.CarbonCalefaccion[m]},
          {"Biomasa_Pellet", b.PelletCalefaccion[m]},
          {"Biomasa_Otros", b.BiomasaOtrosCalefaccion[m]},
          {"MedioAmbiente", b.MedioAmbienteCalefaccion[m]},
          {"Energiasolarfotovoltaica", b.FVCompensadaCalefaccion[m]},
          {terciario ? "Gasoleo_C" : "GasNatural", defecto ? b.DefectoCalefaccion[m] : 0.0f}};
}
std::vector<Consumo> ConsumosRefrigeracion(const BaseCalculo& b, std::size_t m, bool, bool defecto) {
  return {{"Electricidad", b.ElecEquiposRefrigeracion[m] - b.FVCompensadaRefrigeracion[m] +
                               b.ElecBombasRefrigeracion[m] + b.ElecVentiladoresRefrigeracion[m]},
          {"GasNatural", b.GasNaturalRefrigeracion[m]},
          {"Gasoleo_C", b.GasoleoRefrigeracion[m]},
          {"GLP", b.GLPRefrigeracion[m]},
          {"Carbon", b.CarbonRefrigeracion[m]},
          {"Biomasa_Pellet", b.PelletRefrigeracion[m]},
          {"Biomasa_Otros", b.BiomasaOtrosRefrigeracion[m]},
          {"MedioAmbiente", b.MedioAmbienteRefrigeracion[m]},
          {"Energiasolarfotovoltaica", b.FVCompensadaRefrigeracion[m]},
          {"Electricidad", defecto ? b.DefectoRefrigeracion[m] : 0.0f}};
}

bool Cerca(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// Ties a building's run together: each indicator of a service and month is
// its consumption by carrier times the factors the run read; each yearly
// indicator is the sum of its months over the floor area; the totals are the
// sums of the services the rating counts; every letter is the class of the
// run's own value on the scale the run read (the reference building is not
// rated: `calificado` false).
void AtarCorrida(const Edificio& e, const char* nombre, bool calificado = true) {
  SCOPED_TRACE(nombre);
  const calculo& c = *e.GetCalculo();
  const BaseCalculo& b = c.Base();
  const DatosGenerales dg = e.GetDatosGenerales();
  const double A = e.GetRecinto(0)->Suelo_habitable_m2;
  ASSERT_GT(A, 0.0);
  ASSERT_TRUE(b.TieneResultados());
  const bool terciario = dg.PerfilUso >= 3;
  const bool defecto = dg.Equipos_Defecto == "SI";

  struct Servicio {
    const char* nombre;
    std::vector<Consumo> (*consumos)(const BaseCalculo&, std::size_t, bool, bool);
    std::array<const R*, 5> indicadores;  // by kind 0..4
  };
  const Servicio servicios[] = {
      {"ACS", ConsumosACS, {&b.EFinalACS, &b.EPTotalACS, &b.EPriNoRACS, &b.EPRACS, &b.EmisionesACS}},
      {"Calefaccion",
       ConsumosCalefaccion,
       {&b.EFinalCalefaccion, &b.EPTotalCalefaccion, &b.EPriNoRCalefaccion, &b.EPRCalefaccion, &b.EmisionesCalefaccion}},
      {"Refrigeracion",
       ConsumosRefrigeracion,
       {&b.EFinalRefrigeracion, &b.EPTotalRefrigeracion, &b.EPriNoRRefrigeracion, &b.EPRRefrigeracion,
        &b.EmisionesRefrigeracion}}};
  for (const Servicio& s : servicios) {
    for (int k = 0; k <= 4; ++k) {
      const R& r = *s.indicadores[static_cast<std::size_t>(k)];
      double anual = 0.0;
      for (std::size_t m = 1; m <= 12; ++m) {
        double esperado = 0.0;
        for (const Consumo& x : s.consumos(b, m, terciario, defecto))
          esperado += static_cast<double>(x.energia) * FactorLeido(c, x.portador, k);
        EXPECT_TRUE(Cerca(r[m], esperado)) << s.nombre << " kind " << k << " month " << m << ": " << r[m]
                                           << " against " << esperado;
        anual += r[m];
      }
      EXPECT_TRUE(Cerca(r[0], anual / A)) << s.nombre << " kind " << k << ": year " << r[0] << " against "
                                          << anual / A;
    }
  }
  // Ventilation (and lighting in a tertiary building): electricity per m2 by
  // month, the year the sum of the months.
  struct Electrico {
    const char* nombre;
    const R *final, *fv, *emisiones, *noRenovable;
  };
  std::vector<Electrico> electricos = {
      {"ventilacion", &b.EFinalVentilacion, &b.FVCompensadaVentilacion, &b.EmisionesVentilacion, &b.EPriNoRVentilacion}};
  if (terciario) electricos.push_back({"iluminacion", &b.EFinalIlu, &b.FVCompensadaIlu, &b.EmisionesIlu, &b.EPriNoRIlu});
  for (const Electrico& x : electricos) {
    double neta = 0.0, emisiones = 0.0, noRenovable = 0.0;
    for (std::size_t m = 1; m <= 12; ++m) {
      const double Eg = (*x.final)[m] - (*x.fv)[m];
      neta += Eg;
      EXPECT_TRUE(Cerca((*x.emisiones)[m], Eg * FactorLeido(c, "Electricidad", 4) / A)) << x.nombre << " " << m;
      EXPECT_TRUE(Cerca((*x.noRenovable)[m], Eg * FactorLeido(c, "Electricidad", 2) / A)) << x.nombre << " " << m;
      emisiones += (*x.emisiones)[m];
      noRenovable += (*x.noRenovable)[m];
    }
    EXPECT_TRUE(Cerca((*x.final)[0], neta / A)) << x.nombre;
    EXPECT_TRUE(Cerca((*x.emisiones)[0], emisiones)) << x.nombre;
    EXPECT_TRUE(Cerca((*x.noRenovable)[0], noRenovable)) << x.nombre;
  }
  // Demands per m2: cooling and hot water the sum of their months; heating
  // months are negative, the year positive.
  double calefaccion = 0.0, refrigeracion = 0.0, acs = 0.0;
  for (std::size_t m = 1; m <= 12; ++m) {
    calefaccion += b.DemandaCalefaccion[m];
    refrigeracion += b.DemandaRefrigeracion[m];
    acs += b.DemandaACS[m];
  }
  EXPECT_TRUE(Cerca(b.DemandaCalefaccion[0], -calefaccion)) << b.DemandaCalefaccion[0] << " " << calefaccion;
  EXPECT_TRUE(Cerca(b.DemandaRefrigeracion[0], refrigeracion)) << b.DemandaRefrigeracion[0] << " " << refrigeracion;
  EXPECT_TRUE(Cerca(b.DemandaACS[0], acs)) << b.DemandaACS[0] << " " << acs;

  // Totals: the services the rating counts, all but a service whose three
  // scales (demand 1|2, CO2 3|4, primary energy 6|7) the run read empty, and
  // cooling where the zone's code leaves it out.
  const std::string zona = e.GetLocalizacion().ZonaClimatica;
  auto cuenta = [&](std::initializer_list<std::size_t> indicadores) {
    if (*indicadores.begin() == 2 && basicas::CodigoSinRefrigeracion(zona, dg.PerfilUso)) return false;
    // A block that holds no scale at all (the reference building's) leaves
    // nothing out by its scales.
    bool sinEscala = true;
    for (int k = 0; k < 6; ++k) sinEscala = sinEscala && b.LimitesEscala(k)[0] == 0.0f;
    if (sinEscala) return true;
    for (std::size_t i : indicadores)
      for (int k = 0; k < 6; ++k)
        if (b.LimitesEscala(k)[i] != 0.0f) return true;
    return false;
  };
  const bool calefaccionCuenta = cuenta({1, 3, 6}), refrigeracionCuenta = cuenta({2, 4, 7});
  const bool acsCuenta = cuenta({5, 8}), iluminacionCuenta = terciario && cuenta({10, 11});
  auto total = [&](const R& cal, const R& ref, const R& a, const R& ven, const R& ilu) {
    return (calefaccionCuenta ? static_cast<double>(cal[0]) : 0.0) + (refrigeracionCuenta ? ref[0] : 0.0f) +
           (acsCuenta ? a[0] : 0.0f) + ven[0] + (iluminacionCuenta ? ilu[0] : 0.0f);
  };
  EXPECT_TRUE(Cerca(b.EmisionesTotales, total(b.EmisionesCalefaccion, b.EmisionesRefrigeracion, b.EmisionesACS,
                                              b.EmisionesVentilacion, b.EmisionesIlu)));
  EXPECT_TRUE(Cerca(b.EPriNoRTotales, total(b.EPriNoRCalefaccion, b.EPriNoRRefrigeracion, b.EPriNoRACS,
                                            b.EPriNoRVentilacion, b.EPriNoRIlu)));
  EXPECT_GT(b.EmisionesTotales, 0.0f);

  // Letters: the class of the run's value on the run's scale.
  if (!calificado) return;
  const bool nuevo = dg.ModoTrabajo == "Nuevo";
  struct Letra {
    const std::string* letra;
    const char* indicador;
    float valor;
  };
  const Letra letras[] = {{&b.LetraDemandaCalefaccion, "DemandaCalefaccion", b.DemandaCalefaccion[0]},
                          {&b.LetraDemandaRefrigeracion, "DemandaRefrigeracion", b.DemandaRefrigeracion[0]},
                          {&b.LetraEmisionesCalefaccion, "EmisionesCalefaccion", b.EmisionesCalefaccion[0]},
                          {&b.LetraEmisionesRefrigeracion, "EmisionesRefrigeracion", b.EmisionesRefrigeracion[0]},
                          {&b.LetraEmisionesACS, "EmisionesACS", b.EmisionesACS[0]},
                          {&b.LetraEmisionesTotales, "EmisionesTotales", b.EmisionesTotales},
                          {&b.LetraEPriNoRCalefaccion, "EPriNoRCalefaccion", b.EPriNoRCalefaccion[0]},
                          {&b.LetraEPriNoRRefrigeracion, "EPriNoRRefrigeracion", b.EPriNoRRefrigeracion[0]},
                          {&b.LetraEPriNoRACS, "EPriNoRACS", b.EPriNoRACS[0]},
                          {&b.LetraEPriNoRTotales, "EPriNoRTotales", b.EPriNoRTotales}};
  for (const Letra& l : letras) {
    const int i = basicas::IndiceIndicador(l.indicador);
    basicas::LimitesIndicador limites{}, total{};
    for (int k = 0; k < 6; ++k) {
      limites[static_cast<std::size_t>(k)] = b.LimitesEscala(k)[static_cast<std::size_t>(i)];
      total[static_cast<std::size_t>(k)] = b.LimitesEscala(k)[0];
    }
    if (basicas::SinCalificacion(zona, dg.PerfilUso, i, limites, total)) {
      EXPECT_EQ(*l.letra, "( - )") << l.indicador;
      continue;
    }
    EXPECT_GT(limites[5], 0.0f) << l.indicador << ": the run read a scale";
    EXPECT_EQ(*l.letra, basicas::LetraClase(limites, l.valor, nuevo)) << l.indicador << " " << l.valor;
  }
}

// The reference building's figures of a tertiary building: the reference
// run's demands, over the default efficiencies, times the factors the run
// read; the totals their sums; the scale the reference values times the
// band multipliers.
void AtarReferencia(const Edificio& e, const Edificio& referencia, const char* nombre) {
  SCOPED_TRACE(nombre);
  const calculo& c = *e.GetCalculo();
  const BaseCalculo& b = c.Base();
  const BaseCalculo& r = referencia.GetCalculo()->Base();
  ASSERT_TRUE(r.TieneResultados());
  double calefaccion = 0.0, refrigeracion = 0.0;
  for (std::size_t m = 1; m <= 12; ++m) {
    calefaccion += r.DemandaCalefaccion[m];
    refrigeracion += r.DemandaRefrigeracion[m];
  }
  EXPECT_TRUE(Cerca(b.RefEdificioDemandaCalefaccion, -calefaccion));
  EXPECT_TRUE(Cerca(b.RefEdificioDemandaRefrigeracion, refrigeracion));
  EXPECT_GT(b.RefEdificioDemandaCalefaccion, 0.0f);
  auto finalDe = [](float demanda, float rendimiento) { return rendimiento != 0.0f ? demanda / rendimiento : 0.0f; };
  const double fCal = finalDe(b.RefEdificioDemandaCalefaccion, b.RendCale);
  const double fRef = finalDe(b.RefEdificioDemandaRefrigeracion, b.RendRefri);
  const double fAcs = finalDe(b.RefEdificioDemandaACS, b.RendACS);
  const double ilu = b.RefEdificioEnergiaIluminacion;
  for (int k : {2, 4}) {
    const double cal = fCal * FactorLeido(c, b.CombCale, k), ref = fRef * FactorLeido(c, b.CombRefri, k),
                 acs = fAcs * FactorLeido(c, b.CombACS, k), luz = ilu * FactorLeido(c, "Electricidad", k);
    const bool co2 = k == 4;
    EXPECT_TRUE(Cerca(co2 ? b.RefEdificioEmisionesCalefaccion : b.RefEdificioEPriNoRCalefaccion, cal)) << k;
    EXPECT_TRUE(Cerca(co2 ? b.RefEdificioEmisionesRefrigeracion : b.RefEdificioEPriNoRRefrigeracion, ref)) << k;
    EXPECT_TRUE(Cerca(co2 ? b.RefEdificioEmisionesACS : b.RefEdificioEPriNoRACS, acs)) << k;
    EXPECT_TRUE(Cerca(co2 ? b.RefEdificioEmisionesIluminacion : b.RefEdificioEPriNoRIluminacion, luz)) << k;
    EXPECT_TRUE(Cerca(co2 ? b.RefEdificioEmisionesTotales : b.RefEdificioEPriNoRTotales, cal + ref + acs + luz)) << k;
  }
  // The scale: the reference indicators times 0.4, 0.65, 1, 1.3, 1.6 and 2.
  const float multiplicadores[6] = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
  const std::pair<int, float> indicadores[] = {
      {basicas::IndiceIndicador("DemandaCalefaccion"), b.RefEdificioDemandaCalefaccion},
      {basicas::IndiceIndicador("EmisionesTotales"), b.RefEdificioEmisionesTotales},
      {basicas::IndiceIndicador("EPriNoRTotales"), b.RefEdificioEPriNoRTotales}};
  for (const auto& [i, valor] : indicadores)
    for (int k = 0; k < 6; ++k)
      EXPECT_FLOAT_EQ(b.LimitesEscala(k)[static_cast<std::size_t>(i)], valor * multiplicadores[k]) << i << " " << k;
}

class Certificar : public prueba::ConDatosDelPrograma {
 protected:
  void Preparar(Edificio& e, int perfil) { proyecto_prueba::PrepararEdificio(e, perfil); }

  // "Viejo" and `mejoras` copies of it, the selector on `elegido`, with
  // `activo` active.
  void Proyecto(int perfil, int mejoras, int elegido, const std::string& activo) {
    Preparar(*Gestor().GetEdificio("Viejo"), perfil);
    for (int i = 0; i < mejoras; ++i) {
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
    }
    // The variants differ from the base building in their walls.
    for (int i = 1; i <= mejoras; ++i) proyecto_prueba::MejorarMuros(*Gestor().GetEdificio("Mejora_" + std::to_string(i)), i);
    Ventana().PonerIndice("RGEdificio", elegido);
    ASSERT_TRUE(Gestor().ActivarEdificio(activo));
  }

  const BaseCalculo& Bloque(const std::string& nombre) { return Gestor().GetEdificio(nombre)->GetCalculo()->Base(); }
};

TEST_F(Certificar, ProyectoResidencialConDosMejoras) {
  Proyecto(0, 2, 1, "Mejora_1");
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (host.mensajes.empty() ? "" : host.Textos().front());
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) {
    const BaseCalculo& b = Bloque(nombre);
    EXPECT_TRUE(b.TieneResultados()) << nombre;
    EXPECT_GT(b.EmisionesTotales, 0.0f) << nombre;
    EXPECT_GT(b.EPriNoRTotales, 0.0f) << nombre;
    for (const std::string* letra : {&b.LetraDemandaCalefaccion, &b.LetraEmisionesTotales, &b.LetraEPriNoRTotales,
                                     &b.LetraEmisionesACS, &b.LetraDemandaRefrigeracion})
      EXPECT_NE(letra->find_first_of("ABCDEFG"), std::string::npos) << nombre << " " << *letra;
    EXPECT_GT(b.LimiteAB[1], 0.0f) << nombre;
    EXPECT_GT(b.CEPNRENLIM, 0.0f) << nombre;
  }
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) {
    AtarCorrida(*Gestor().GetEdificio(nombre), nombre);
    // A building made as the program makes it lets air in and has loads:
    // it needs heating in winter and cooling in summer.
    EXPECT_GT(Bloque(nombre).DemandaCalefaccion[0], 1.0f) << nombre;
    EXPECT_GT(Bloque(nombre).DemandaRefrigeracion[0], 0.1f) << nombre;
  }
  // Better walls, less heating.
  EXPECT_LT(Bloque("Mejora_2").DemandaCalefaccion[0], Bloque("Viejo").DemandaCalefaccion[0]);
  // No reference building for residential uses; the selector's building is active.
  EXPECT_EQ(Gestor().GetEdificio("Referencia"), nullptr);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_FALSE(certificacion.TabObjetoReferenciaVisible);
}

TEST_F(Certificar, CertificarDeNuevoDaLosMismosResultados) {
  Proyecto(0, 1, 0, "Viejo");
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  const BaseCalculo primera = Bloque("Mejora_1");
  Gestor().GetEdificio("Mejora_1")->InvalidarResultados();
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  const BaseCalculo segunda = Bloque("Mejora_1");
  EXPECT_EQ(primera.EmisionesTotales, segunda.EmisionesTotales);
  EXPECT_EQ(primera.EPriNoRTotales, segunda.EPriNoRTotales);
  EXPECT_EQ(primera.DemandaCalefaccion, segunda.DemandaCalefaccion);
  EXPECT_EQ(primera.LetraEmisionesTotales, segunda.LetraEmisionesTotales);
}

TEST_F(Certificar, EdificioTerciarioContraSuEdificioDeReferencia) {
  Proyecto(4, 1, 0, "Viejo");
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (host.mensajes.empty() ? "" : host.Textos().front());
  EXPECT_TRUE(certificacion.TabObjetoReferenciaVisible);
  Edificio* referencia = Gestor().GetEdificio("Referencia");
  ASSERT_NE(referencia, nullptr);
  const BaseCalculo& r = referencia->GetCalculo()->Base();
  EXPECT_TRUE(r.TieneResultados());
  // The reference building: the base building's envelope at the reference
  // values, no heat recovery.
  EXPECT_FLOAT_EQ(referencia->GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U, 0.75185764f);
  EXPECT_EQ(referencia->GetDatosGenerales().Eficiencia_recuperador, 0.0f);
  // The reference lighting: the building's 4.5 W/m2 of the "8hM" profile at
  // the limit efficiency, 4.5 x 8 / 3.
  EXPECT_FLOAT_EQ(referencia->GetDatosGenerales().Iluminacion, 12.0f);
  for (const char* nombre : {"Viejo", "Mejora_1"}) {
    const BaseCalculo& b = Bloque(nombre);
    EXPECT_TRUE(b.TieneResultados()) << nombre;
    EXPECT_GT(b.RefEdificioEmisionesTotales, 0.0f) << nombre;
    EXPECT_GT(b.RefEdificioEnergiaIluminacion, 0.0f) << nombre;
    // The tertiary scale is built from the reference indicators and the
    // building is rated against it.
    EXPECT_FLOAT_EQ(b.LimiteAB[1], b.RefEdificioDemandaCalefaccion * 0.4f) << nombre;
    EXPECT_NE(b.LetraEmisionesTotales.find_first_of("ABCDEFG"), std::string::npos) << nombre;
    // The variants keep their own general data.
    EXPECT_FLOAT_EQ(Gestor().GetEdificio(nombre)->GetDatosGenerales().Eficiencia_recuperador, 75.0f);
  }
  for (const char* nombre : {"Viejo", "Mejora_1"}) {
    AtarCorrida(*Gestor().GetEdificio(nombre), nombre);
    // Both buildings share the base building's envelope and general data, so
    // their reference building is the one the last of them left.
    AtarReferencia(*Gestor().GetEdificio(nombre), *referencia, nombre);
  }
  AtarCorrida(*referencia, "Referencia", false);
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
}

// The daily hot water of a run: one figure for the thermal pass and the
// results, which follows the dwellings until a final figure is set.
TEST_F(Certificar, LaDemandaDeACSDelPasoTermicoYDeLosResultadosEsUna) {
  Proyecto(0, 0, 0, "Viejo");
  Edificio& e = *Gestor().GetEdificio("Viejo");
  const double A = e.GetRecinto(0)->Suelo_habitable_m2;
  auto comprobar = [&](float litros) {
    e.InvalidarResultados();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
    const calculo& c = *e.GetCalculo();
    EXPECT_FLOAT_EQ(c.LitrosACSDia, litros);
    EXPECT_FLOAT_EQ(c.LitrosACSDiaUsados(), c.LitrosACSDia);
    EXPECT_GT(c.Base().DemandaACSAnual, 0.0f);
    EXPECT_NEAR(c.Base().DemandaACSAnual * A, c.EnergiaACSAnual(), 1e-3 * c.EnergiaACSAnual());
    return c.EnergiaACSAnual();
  };
  // 28 litres a person and day, one dwelling (no centralisation factor).
  const float una = comprobar(1.5f * 28.0f);  // one double bedroom
  Ventilacion v = e.GetVentilacion();
  v.N_dormitorios_dobles[0] = 3;
  e.SetVentilacion(v);
  const float tres = comprobar(4.0f * 28.0f);
  EXPECT_NEAR(tres / una, 4.0f / 1.5f, 1e-3f);
  // A final figure set on the "Global" page is what the run reads; the
  // demand computed from the dwellings stays beside it.
  DatosGenerales d = e.GetDatosGenerales();
  d.DemandaDiariaAcs = 5000;
  e.SetDatosGenerales(d);
  EXPECT_NEAR(comprobar(5000.0f), tres * 5000.0f / 112.0f, 1e-3f * tres * 5000.0f / 112.0f);
  EXPECT_FLOAT_EQ(e.GetCalculo()->DemandaACSDiaria(), 112.0f);
}

// Three certified buildings, the middle one deleted: the last moves down a
// slot with its own work files and series, which equal a fresh run of it in
// its new slot; the deleted building's files are gone.
TEST_F(Certificar, AlBorrarUnaVarianteCadaEdificioConservaSusFicheros) {
  Proyecto(0, 2, 0, "Viejo");
  // The last variant has a hot-water boiler of its own: its hourly results
  // file differs from the others'.
  Gestor().GetEdificio("Mejora_2")->AnadirSistemaResidencial(proyecto_prueba::SistemaACSCaldera());
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  Edificio* viejo = Gestor().GetEdificio("Viejo");
  Edificio* segunda = Gestor().GetEdificio("Mejora_2");
  const std::string trabajoViejo = prueba::Leer(Database("Prueba.xml"));
  const std::string horarioViejo = prueba::Leer(Database("PruebaBis.xml"));
  const std::string trabajo2 = prueba::Leer(Database("PruebaR2.xml"));
  const std::string horario2 = prueba::Leer(Database("PruebaBisR2.xml"));
  ASSERT_FALSE(horario2.empty());
  ASSERT_TRUE(horario2 != prueba::Leer(Database("PruebaBisR1.xml"))) << "the two variants differ";
  const SerieHoraria calefaccion2 = segunda->GetRecinto(0)->DemandaCalefaccionHoraria;

  ASSERT_TRUE(Gestor().EliminarEdificio("Mejora_1"));
  ASSERT_EQ(Gestor().GetEdificio("Mejora_1"), segunda);
  EXPECT_TRUE(segunda->TieneResultados());
  EXPECT_TRUE(prueba::Leer(Database("PruebaR1.xml")) == trabajo2);
  EXPECT_TRUE(prueba::Leer(Database("PruebaBisR1.xml")) == horario2);
  EXPECT_FALSE(std::filesystem::exists(Database("PruebaR2.xml")));
  EXPECT_FALSE(std::filesystem::exists(Database("PruebaBisR2.xml")));
  EXPECT_TRUE(prueba::Leer(Database("PruebaBis.xml")) == horarioViejo);
  EXPECT_TRUE(viejo->TieneResultados());

  // A fresh run of the moved building in its new slot gives the same.
  segunda->InvalidarResultados();
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  EXPECT_TRUE(prueba::Leer(Database("PruebaBisR1.xml")) == horario2);
  EXPECT_TRUE(prueba::Leer(Database("PruebaR1.xml")) == trabajo2);
  EXPECT_EQ(segunda->GetRecinto(0)->DemandaCalefaccionHoraria, calefaccion2);
  EXPECT_TRUE(prueba::Leer(Database("Prueba.xml")) == trabajoViejo);
}

// A building whose files cannot follow it loses its results; it never
// shows the files the deleted building left in its new slot.
TEST_F(Certificar, SinSusFicherosElEdificioMovidoPierdeLosResultados) {
  Proyecto(0, 2, 0, "Viejo");
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  Edificio* segunda = Gestor().GetEdificio("Mejora_2");
  std::filesystem::remove(Database("PruebaBisR2.xml"));
  ASSERT_TRUE(Gestor().EliminarEdificio("Mejora_1"));
  EXPECT_FALSE(segunda->TieneResultados());
  EXPECT_FALSE(std::filesystem::exists(Database("PruebaBisR1.xml"))) << "the deleted building's series are gone";
  EXPECT_TRUE(Gestor().GetEdificio("Viejo")->TieneResultados());
}

TEST_F(Certificar, LosEdificiosConResultadosSePasanPorAlto) {
  Proyecto(4, 2, 2, "Mejora_2");
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) {
    BaseCalculo b = Bloque(nombre);
    b.EmisionesTotales = 7;
    b.DemandaCalefaccion[0] = 20;
    b.LetraEmisionesTotales = "Z";
    Gestor().GetEdificio(nombre)->GetCalculo()->Base() = b;
  }
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  EXPECT_EQ(Gestor().GetEdificio("Referencia"), nullptr);
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) EXPECT_EQ(Bloque(nombre).LetraEmisionesTotales, "Z");
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
}

TEST_F(Certificar, SinEdificioElegidoVuelveElActivoDeAntes) {
  Proyecto(0, 2, -1, "Mejora_1");
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) {
    BaseCalculo b = Bloque(nombre);
    b.EmisionesTotales = 7;
    b.DemandaCalefaccion[0] = 20;
    Gestor().GetEdificio(nombre)->GetCalculo()->Base() = b;
  }
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
}

TEST_F(Certificar, UnaCertificacionCanceladaDetieneElRecorrido) {
  Proyecto(0, 2, 0, "Mejora_2");
  HostQueCancela cancela;
  cancela.permitidas = 0;  // cancelled while the first building runs
  rtl::HostActual actual(cancela);
  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Cancelada);
  EXPECT_TRUE(Bloque("Viejo").TieneResultados());
  EXPECT_FALSE(Bloque("Mejora_1").TieneResultados());
  EXPECT_FALSE(Bloque("Mejora_2").TieneResultados());
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));  // the selector's building
}

TEST_F(Certificar, UnFalloDetieneElRecorridoYDevuelveElEdificio) {
  Proyecto(4, 1, 1, "Mejora_1");
  std::filesystem::remove(Database("Defecto.xml"));
  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Interrumpida);
  EXPECT_TRUE(host.Mostrado("Defecto.xml"));
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_FALSE(Bloque("Mejora_1").TieneResultados());
}

TEST_F(Certificar, EdificioDeReferenciaDeUnaMejora) {
  Proyecto(3, 2, 0, "Mejora_2");
  Edificio& mejora = *Gestor().GetEdificio("Mejora_2");
  DatosGenerales d = mejora.GetDatosGenerales();
  d.PerdPresionToma = 50;
  d.WRecuperadorr = 80;
  mejora.SetDatosGenerales(d);
  const DatosGenerales antes = mejora.GetDatosGenerales();
  Certificacion certificacion;
  float v[5] = {-1, -1, -1, -1, -1};
  ASSERT_TRUE(certificacion.CalcularEdificioReferencia(&v[0], &v[1], &v[2], &v[3], &v[4]));
  EXPECT_GT(v[0], 0.0f);
  EXPECT_GE(v[1], 0.0f);
  EXPECT_GT(v[2], 0.0f);
  EXPECT_GT(v[3], 0.0f);
  EXPECT_EQ(v[3], v[4]);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
  EXPECT_TRUE(mejora.GetDatosGenerales() == antes);
  const DatosGenerales ref = Gestor().GetEdificio("Referencia")->GetDatosGenerales();
  EXPECT_EQ(ref.PerdPresionToma, 0.0f);
  EXPECT_EQ(ref.WRecuperadorr, 0.0f);
  EXPECT_EQ(ref.PerfilUso, 3);
  // The reference building has the base building's walls, not the variant's.
  EXPECT_FLOAT_EQ(Gestor().GetEdificio("Referencia")->GetRecinto(0)->Muro_ext_norte_m2[0], 25.0f);
  // A second call replaces the reference building.
  float w[5];
  ASSERT_TRUE(certificacion.CalcularEdificioReferencia(&w[0], &w[1], &w[2], &w[3], &w[4]));
  EXPECT_EQ(w[0], v[0]);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
}


// --- What the engine cannot rate is refused before the run -----------------------------

// The cases: how the base building is spoilt, and what the box must say.
struct CasoSinSentido {
  const char* nombre;
  void (*estropear)(Edificio&);
  const char* motivo;  // the reason the box gives
  const char* donde;   // where it is mended
  int perfil = 0;      // the use: 3 and above tertiary, rated against a reference building made from it
};

// Default equipment off: what the building's systems do not cover stays
// uncovered.
void SinEquiposPorDefecto(Edificio& e) {
  DatosGenerales d = e.GetDatosGenerales();
  d.Equipos_Defecto = "NO";
  e.SetDatosGenerales(d);
}

void SinEnvolvente(Edificio& e) {
  Recinto& r = *e.GetRecinto(0);
  r.Muro_ext_norte_m2.fill(0);
  r.Muro_ext_sur_m2.fill(0);
  r.Muro_ext_este_m2.fill(0);
  r.Muro_ext_oeste_m2.fill(0);
  r.Cubierta_horiz_sol_m2.fill(0);
  r.Suelo_al_terreno_m2.fill(0);
  while (e.NumHuecos() > 0) e.BorrarHuecos(0);
  e.InvalidarResultados();
}

void SinSuperficie(Edificio& e) {
  e.GetRecinto(0)->Suelo_habitable_m2 = 0;
  e.InvalidarResultados();
}

void SinHorasOcupadas(Edificio& e) {
  DatosGenerales d = e.GetDatosGenerales();
  d.TipoDia.fill(0);
  e.SetDatosGenerales(d);
}

void AreaAbsurda(Edificio& e) {
  e.GetRecinto(0)->Muro_ext_norte_m2[0] = 1e30f;
  e.InvalidarResultados();
}

void ConductividadCero(Edificio& e) {
  composicion* muro = e.GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"));
  e.AnadirMaterial(new material("Ladrillo sin datos", 0.12f, 0.0f, 1000, 1000, "LSD", 0.0f, 10, "", "", "NO", "F"),
                   muro);
}

void ACSSinSistema(Edificio& e) { SinEquiposPorDefecto(e); }

void CalderaSinPotencia(Edificio& e) {
  SinEquiposPorDefecto(e);
  SistemaResidencial* s = proyecto_prueba::SistemaACSCaldera();
  s->GetInstalaciones(0)->QcalorCaldera1 = 0;
  e.AnadirSistemaResidencial(s);
}

void BombaDeCalorSinCurvas(Edificio& e) {
  SinEquiposPorDefecto(e);
  SistemaResidencial* s = proyecto_prueba::SistemaACSCaldera();
  Instalaciones& i = *s->GetInstalaciones(0);
  i.Seleccion = "1 BC aire-agua";
  i.QcalorBC1 = 8;
  i.WeCalor1 = 3;
  e.AnadirSistemaResidencial(s);
}

void RadiadoresSinPotencia(Edificio& e) {
  SinEquiposPorDefecto(e);
  e.AnadirSistemaResidencial(proyecto_prueba::SistemaACSCaldera());
  auto* s = new SistemaResidencial("Radiadores", 100, 100, 0, "Calefaccion");
  Instalaciones i;
  i.Seleccion = "Radiadores eléctricos";
  i.NEquipos = 1;
  i.RadiadorElectrico = 0;
  s->AnadirInstalaciones(i);
  e.AnadirSistemaResidencial(s);
}

void ZonaDesconocida(Edificio& e) {
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = "Z9";
  e.SetLocalizacion(l);
}

// The reference folds the walls to the ground onto the north wall: 999 999
// + 60 m² would be past any wall. The building's walls: north 999 999, south
// 25, east 20, west 20 and 60 to the ground, 1 000 124 m².
void MuroEnorme(Edificio& e) {
  Recinto& r = *e.GetRecinto(0);
  // Each within its range (900 000 m²), together past any building.
  r.Muro_ext_norte_m2[0] = 900000;
  r.Muro_al_terreno_m2[0] = 100060;
  e.GetComposicion(FunBas->IndiceTipoElemento("MuroTerr1"))->U = 0.9f;
}

const CasoSinSentido kCasosSinSentido[] = {
    {"SinEnvolvente", SinEnvolvente, "no tiene envolvente",
     "ventana \"Edificio\", pestaña \"Muros, Cubiertas, Suelos y Huecos\""},
    {"SinSuperficie", SinSuperficie, "no tiene superficie habitable",
     "ventana \"Global\", pestaña \"Global/Ventilación/ACS\""},
    {"SinHorasOcupadas", SinHorasOcupadas, "no tiene horas de ocupación", "ventana \"principal\", pestaña \"Perfil de uso\""},
    {"Area1e30", AreaAbsurda, "1E30 m2 no está entre 0 y 900000 m2", "ventana \"Edificio\", pestaña \"Muros\""},
    {"Conductividad0", ConductividadCero, "la capa no tiene conductividad (0 W/mK) ni resistencia térmica",
     "ventana \"Edificio\", pestaña \"Muros, composición por capas\""},
    {"DemandaACSSinSistema", ACSSinSistema, "tiene demanda de ACS (42 litros/día) y ningún sistema la cubre",
     "ventana \"Instalaciones\", pestaña \"ACS\""},
    {"CalderaDePotencia0", CalderaSinPotencia, "la potencia de la caldera (0 kW) es 0",
     "ventana \"Instalaciones\", pestaña \"Instalaciones\""},
    {"RadiadoresDePotencia0", RadiadoresSinPotencia, "la potencia de los radiadores eléctricos (0 kW) es 0",
     "ventana \"Instalaciones\", pestaña \"Instalaciones\""},
    {"BombaDeCalorConCurvasNulas", BombaDeCalorSinCurvas, "las curvas de capacidad de calor de la bomba de calor dan 0",
     "ventana \"Instalaciones\""},
    // What would keep a tertiary building's reference from being calculated
    // is said of the user's building before anything runs.
    {"TerciarioEnUnaZonaDesconocida", ZonaDesconocida,
     "Edificio \"Base\": la zona climática «Z9» no es ninguna de las opciones («A4», «A3», «B4», «B3», «C1», «C2», "
     "«C3», «C4», «D1», «D2», «D3», «E1», «alfa1c», «alfa2c», «alfa3c», «alfa4c», «A1c», «A2c», «A3c», «A4c», «B1c», "
     "«B2c», «B3c», «B4c», «C1c», «C2c», «C3c», «C4c», «D1c», «D2c», «D3c», «E1c») y no tiene clima con el que "
     "calcular: elija otra en «Zona climática», en la pestaña «Título»",
     "ventana \"Título\", pestaña \"Datos del edificio y zona climática\", campo \"Zona climática\"", 3},
    {"TerciarioConMurosEnormes", MuroEnorme,
     "Edificio \"Base\", Muro exterior norte, tipo 1: la superficie (900000 m²) hace que los muros del edificio "
     "sumen 1000125 m², más de 1000000 m²",
     "ventana \"Edificio\", pestaña \"Muros\", campo \"Superficie (m2)\"", 3},
};

class Rechazo : public Certificar, public ::testing::WithParamInterface<CasoSinSentido> {};

TEST_P(Rechazo, UnaCajaQueDiceQueYDondeYNingunResultado) {
  const CasoSinSentido& c = GetParam();
  Proyecto(c.perfil, 0, 0, "Viejo");
  Edificio& e = *Gestor().GetEdificio("Viejo");
  // One dwelling of one double bedroom: 1.5 occupants, 42 litres a day.
  Ventilacion v = e.GetVentilacion();
  v.N_viviendas[0] = 1;
  v.N_dormitorios_dobles[0] = 1;
  e.SetVentilacion(v);
  // The unspoilt building certifies (it has default equipment).
  {
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << (host.mensajes.empty() ? "" : host.Textos().front());
    ASSERT_TRUE(Bloque("Viejo").TieneResultados());
  }
  c.estropear(e);
  e.InvalidarResultados();
  host.Limpiar();

  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Interrumpida);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  const std::string& texto = host.mensajes[0].texto;
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_NE(texto.find("Edificio \"Base\""), std::string::npos) << texto;
  EXPECT_NE(texto.find(c.motivo), std::string::npos) << texto;
  EXPECT_NE(texto.find(std::string("Se corrige en: ") + c.donde), std::string::npos) << texto;
  EXPECT_NE(texto.find("No se calcula"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Referencia"), std::string::npos) << texto;
  // No results: nothing ran.
  const BaseCalculo& b = Bloque("Viejo");
  EXPECT_FALSE(b.TieneResultados());
  EXPECT_EQ(b.EmisionesTotales, 0.0f);
  EXPECT_EQ(b.DemandaACSAnual, 0.0f);
  EXPECT_FALSE(e.TieneResultados());

  // The engine's own run refuses the building with the same box.
  host.Limpiar();
  EXPECT_FALSE(e.GetCalculo()->Calcular(nullptr, "Todo"));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, texto);
  EXPECT_FALSE(Bloque("Viejo").TieneResultados());
}

INSTANTIATE_TEST_SUITE_P(SinSentido, Rechazo, ::testing::ValuesIn(kCasosSinSentido),
                         [](const ::testing::TestParamInfo<CasoSinSentido>& i) { return std::string(i.param.nombre); });

// A building whose file carries no "Con equipos por defecto" answer (an
// older file: the flag is "") is rated as the unticked box it shows: the
// heating its too small boiler leaves lets the zone drift, no default
// equipment is charged, exactly as with "NO".
TEST_F(Certificar, SinRespuestaDeEquiposPorDefectoEsComoNo) {
  struct Cifras {
    float horas = 0, defecto = 0, emisiones = 0;
  };
  Proyecto(0, 0, 0, "Viejo");
  auto calcular = [&](const char* marca) {
    Edificio& e = *Gestor().GetEdificio("Viejo");
    while (e.NumSistemasResidenciales() > 0) e.BorrarSistemaResidencial(0);
    DatosGenerales d = e.GetDatosGenerales();
    d.Equipos_Defecto = marca;
    e.SetDatosGenerales(d);
    e.AnadirSistemaResidencial(proyecto_prueba::SistemaACSCaldera());
    // A split of 0,5 kW, far below the heating and cooling loads.
    auto* clima = new SistemaResidencial("Split", 100, 100, 100, "Calefaccion+Refrigeracion");
    clima->AnadirInstalaciones(prueba_instalaciones::AireAire("Equipo Split", 0.5f, 0.4f, 0.2f));
    e.AnadirSistemaResidencial(clima);
    e.InvalidarResultados();
    host.Limpiar();
    EXPECT_TRUE(e.GetCalculo()->Calcular(nullptr, "Todo")) << marca << "\n" << ::testing::PrintToString(host.Textos());
    const BaseCalculo& b = Bloque("Viejo");
    Cifras c;
    c.horas = b.HorasFueraConsigna1 + b.HorasFueraConsigna2;
    for (std::size_t m = 1; m <= 12; ++m) c.defecto += b.DefectoCalefaccion[m] + b.DefectoRefrigeracion[m] + b.DefectoACS[m];
    c.emisiones = b.EmisionesTotales;
    return c;
  };
  const Cifras no = calcular("NO");
  const Cifras vacio = calcular("");
  EXPECT_GT(no.horas, 0.0f) << "the boiler is too small: the zone drifts";
  EXPECT_EQ(no.defecto, 0.0f);
  EXPECT_EQ(vacio.horas, no.horas);
  EXPECT_EQ(vacio.defecto, 0.0f);
  EXPECT_EQ(vacio.emisiones, no.emisiones);
}

// Several problems of several buildings: one box that names each.
TEST_F(Certificar, VariosProblemasEnUnaCaja) {
  Proyecto(0, 1, 0, "Viejo");
  SinSuperficie(*Gestor().GetEdificio("Viejo"));
  Edificio& mejora = *Gestor().GetEdificio("Mejora_1");
  CalderaSinPotencia(mejora);
  SistemaResidencial* s = proyecto_prueba::SistemaACSCaldera();
  s->GetInstalaciones(0)->RendCalor1 = 0;
  mejora.AnadirSistemaResidencial(s);
  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Interrumpida);
  ASSERT_EQ(host.mensajes.size(), 1u);
  const std::string& texto = host.mensajes[0].texto;
  EXPECT_NE(texto.find("Hay 3 datos que impiden el cálculo"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Edificio \"Base\": no tiene superficie habitable"), std::string::npos) << texto;
  EXPECT_NE(texto.find("campo \"Superficie útil habitable\""), std::string::npos) << texto;
  EXPECT_NE(texto.find("Edificio \"Mejora_1\", sistema \"ACS1\", instalación 1: la potencia de la caldera (0 kW) es 0"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("campo \"Potencia de la caldera\""), std::string::npos) << texto;
  // The boiler without efficiency in the same box, by the range of its
  // edit (0,5 to 1,1).
  EXPECT_NE(texto.find("Edificio \"Mejora_1\", sistema \"ACS1\", instalación 1: 0 no está entre 0,5 y 1,1"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("campo \"Rend. sobre PCI\""), std::string::npos) << texto;
  EXPECT_FALSE(Bloque("Viejo").TieneResultados());
  EXPECT_FALSE(Bloque("Mejora_1").TieneResultados());
}

// --- Yearly figures of buildings of several zones ------------------------------------------

class SumasAnuales : public Certificar, public ::testing::WithParamInterface<int> {};

TEST_P(SumasAnuales, CadaAnualEsLaSumaDeSusMesesYLaDeACSLaDeSusHoras) {
  const int zonas = GetParam();
  Proyecto(4, 0, 0, "Viejo");
  Edificio& e = *Gestor().GetEdificio("Viejo");
  DatosGenerales d = e.GetDatosGenerales();
  d.CriterioACS = "Oficinas";
  d.Nm2_p = 10;
  e.SetDatosGenerales(d);
  // Further zones as an old text project has them: each with its own area
  // and envelope.
  for (int z = 1; z < zonas; ++z) {
    Recinto* r = ClonarRecinto(*e.GetRecinto(0));
    r->Nombre = "Zona " + std::to_string(z + 1);
    r->Suelo_habitable_m2 = 60;
    r->Volumen_total_m3 = 180;
    e.AnadirRecinto(r);
  }
  e.InvalidarResultados();
  ASSERT_EQ(e.NumRecintos(), zonas);
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (host.mensajes.empty() ? "" : host.Textos().front());
  AtarCorrida(e, "Viejo");

  // Hot water: the year per m2 of the first zone is the building's hours
  // (the same in every zone) and the sum of the months.
  const BaseCalculo& b = Bloque("Viejo");
  const double A = e.GetRecinto(0)->Suelo_habitable_m2;
  double horas = 0.0;
  for (std::size_t h = 1; h <= 8760; ++h) horas += e.GetRecinto(0)->DemandaACSInicialHoraria[h];
  for (int z = 1; z < zonas; ++z)
    for (std::size_t h = 1; h <= 8760; h += 97)
      EXPECT_EQ(e.GetRecinto(z)->DemandaACSInicialHoraria[h], e.GetRecinto(0)->DemandaACSInicialHoraria[h]);
  ASSERT_GT(horas, 0.0);
  EXPECT_TRUE(Cerca(b.DemandaACSAnual, horas / A)) << b.DemandaACSAnual << " against " << horas / A;
  EXPECT_TRUE(Cerca(b.DemandaACSAnual, b.DemandaACS[0])) << b.DemandaACSAnual << " against " << b.DemandaACS[0];
  const calculo& c = *e.GetCalculo();
  EXPECT_NEAR(b.DemandaACSAnual * A, c.EnergiaACSAnual(), 1e-3 * c.EnergiaACSAnual());
}

INSTANTIATE_TEST_SUITE_P(SinSentido, SumasAnuales, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "Zonas"; });

}  // namespace
