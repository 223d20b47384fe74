// The improvement study: the measure table (no engine run), whole studies
// on the small building of the certification tests, and their failure and
// cancel paths.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/funbas.h"

namespace {

using B = BaseCalculo;
using Estudio = ::EstudioMejoras;

// ---------------------------------------------------------------------------
// The measure table
// ---------------------------------------------------------------------------

// What a case leaves in the block: the eleven parameters in the block's
// order (roofs, walls, photovoltaic, floors, glass U, frame U, thermal
// bridges, summer solar factor, permeability, glass solar factor, heat
// recovery), the overridden service ("" none, "ACS", "Cal", "Ref") with its
// carrier and efficiency, and the run mode.
struct Caso {
  int n;
  std::array<float, 11> p;
  const char* servicio;
  const char* combustible;
  float rendimiento;
  const char* modo;
};

constexpr const char* kBucle = "TodoDesdeBucle";
constexpr std::array<float, 11> kCero{};

std::vector<Caso> CasosDeLaTabla() {
  std::vector<Caso> v = {
      {1, kCero, "", "", 0, "Todo"},
      {286, kCero, "", "", 0, "Todo"},
      {2, kCero, "", "", 0, "Nada"},
      {0, kCero, "", "", 0, "Nada"},
      {-1, kCero, "", "", 0, "Nada"},
      {63, kCero, "", "", 0, "Nada"},
      {102, kCero, "", "", 0, "Nada"},
      {3, {0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {5, {1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {6, {1.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {9, {0, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {11, {0, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {12, {0, 1.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {15, {0, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {17, {0, 0, 0, 1.0f, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {18, {0, 0, 0, 1.5f, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {21, {0.5f, 0.5f, 0, 0.5f, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {23, {1.0f, 1.0f, 0, 1.0f, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {24, {1.5f, 1.5f, 0, 1.5f, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {26, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, "", "", 0, kBucle},
      {27, {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0}, "", "", 0, kBucle},
      {29, {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}, "", "", 0, kBucle},
      {31, {0, 0, 0, 0, 2.5f, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {32, {0, 0, 0, 0, 1.8f, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {34, {0, 0, 0, 0, 0, 2.2f, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {35, {0, 0, 0, 0, 0, 1.8f, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {37, {0, 0, 0, 0, 2.5f, 2.2f, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {38, {0, 0, 0, 0, 1.8f, 1.8f, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {40, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0}, "", "", 0, kBucle},
      {41, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25f, 0}, "", "", 0, kBucle},
      {43, {0, 0, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0}, "", "", 0, kBucle},
      {44, {0, 0, 0, 0, 0, 0, 0, 0.25f, 0, 0, 0}, "", "", 0, kBucle},
      {46, {0, 0, 0, 0, 0, 0, 0, 0, 9.0f, 0, 0}, "", "", 0, kBucle},
      {47, {0, 0, 0, 0, 0, 0, 0, 0, 3.0f, 0, 0}, "", "", 0, kBucle},
      {48, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 75}, "", "", 0, kBucle},
      {49, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84}, "", "", 0, kBucle},
      {50, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 93}, "", "", 0, kBucle},
      {51, kCero, "Cal", "Biomasa_Pellet", 0.75f, kBucle},
      {101, kCero, "Cal", "Biomasa_Pellet", 0.85f, kBucle},
      {52, kCero, "Cal", "Electricidad", 3.0f, kBucle},
      {100, kCero, "Cal", "Electricidad", 3.5f, kBucle},
      {53, kCero, "Ref", "Electricidad", 2.8f, kBucle},
      {99, kCero, "Ref", "Electricidad", 3.15f, kBucle},
      {54, kCero, "ACS", "Biomasa_Pellet", 0.75f, kBucle},
      {98, kCero, "ACS", "Biomasa_Pellet", 0.85f, kBucle},
      {55, kCero, "ACS", "60", 1.05f, kBucle},
      {97, kCero, "ACS", "70", 1.0f, kBucle},
      {56, kCero, "ACS", "Electricidad", 3.0f, kBucle},
      {96, kCero, "ACS", "Electricidad", 3.5f, kBucle},
      {57, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {58, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {59, {0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
      {60, {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0}, "", "", 0, kBucle},
  };
  // Combined envelope measures: (walls, roofs, bridges) by row; windows by
  // column (glass U, frame U, permeability).
  const float filas[12][3] = {{0.5f, 0, 0},       {1.0f, 0, 0},       {1.5f, 0, 0},       {0.5f, 0.5f, 0},
                              {1.0f, 1.0f, 0},    {1.5f, 1.5f, 0},    {0.5f, 0.5f, 4},    {1.0f, 1.0f, 4},
                              {1.5f, 1.5f, 4},    {0.5f, 0.5f, 1},    {1.0f, 1.0f, 1},    {1.5f, 1.5f, 1}};
  const float columnas[2][3] = {{2.5f, 2.2f, 9.0f}, {1.8f, 1.8f, 3.0f}};
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 2; ++c) {
      std::array<float, 11> p{};
      p[0] = filas[r][1];
      p[1] = filas[r][0];
      p[6] = filas[r][2];
      p[4] = columnas[c][0];
      p[5] = columnas[c][1];
      p[8] = columnas[c][2];
      v.push_back({61 + 3 * r + c, p, "", "", 0, kBucle});
    }
    if (r < 11) v.push_back({63 + 3 * r, kCero, "", "", 0, "Nada"});  // 63 .. 93; 96 is a measure
  }
  return v;
}

// A block left by an earlier case: every parameter and override set, and
// results that a preparation must keep.
BaseCalculo BloqueUsado() {
  B b;
  for (float B::*p : {&B::RAnadidaCubiertas, &B::RAnadidaMuros, &B::MejoraFotovoltaica, &B::RAnadidaSuelos,
                      &B::MejoraUCristal, &B::MejoraUMarco, &B::MejoraPuentesTermicos, &B::MejoraSombraVerano,
                      &B::MejoraPermeabilidad, &B::MejoraFactorSolar, &B::MejoraRecuperador})
    b.*p = 7.0f;
  b.ModoSistemaACS = b.ModoSistemaCalefaccion = b.ModoSistemaRefrigeracion = "CasoConcreto";
  b.CombustibleSistemaACS = b.CombustibleSistemaCalefaccion = b.CombustibleSistemaRefrigeracion = "Carbon";
  b.RendimientoSistemaACS = b.RendimientoSistemaCalefaccion = b.RendimientoSistemaRefrigeracion = 9.0f;
  b.EmisionesTotales = 33;
  b.DemandaCalefaccion[0] = 44;
  b.LetraEmisionesTotales = "C";
  return b;
}

void ComprobarCaso(const Caso& c, const BaseCalculo& previo) {
  SCOPED_TRACE("caso " + std::to_string(c.n));
  B b = previo;
  EXPECT_EQ(Estudio::PrepararCaso(c.n, b), c.modo);
  const std::array<float B::*, 11> campos = {
      &B::RAnadidaCubiertas, &B::RAnadidaMuros,       &B::MejoraFotovoltaica, &B::RAnadidaSuelos,
      &B::MejoraUCristal,    &B::MejoraUMarco,        &B::MejoraPuentesTermicos, &B::MejoraSombraVerano,
      &B::MejoraPermeabilidad, &B::MejoraFactorSolar, &B::MejoraRecuperador};
  for (std::size_t i = 0; i < campos.size(); ++i) EXPECT_EQ(b.*campos[i], c.p[i]) << "parameter " << i;
  struct Grupo {
    const char* nombre;
    const std::string& modo;
    const std::string& combustible;
    float rendimiento;
    const char* porDefecto;
  };
  const Grupo grupos[] = {
      {"ACS", b.ModoSistemaACS, b.CombustibleSistemaACS, b.RendimientoSistemaACS, "GasNatural"},
      {"Cal", b.ModoSistemaCalefaccion, b.CombustibleSistemaCalefaccion, b.RendimientoSistemaCalefaccion,
       "GasNatural"},
      {"Ref", b.ModoSistemaRefrigeracion, b.CombustibleSistemaRefrigeracion, b.RendimientoSistemaRefrigeracion,
       "Electricidad"}};
  for (const Grupo& g : grupos) {
    const bool este = std::string(c.servicio) == g.nombre;
    EXPECT_EQ(g.modo, este ? "CasoConcreto" : "Normales") << g.nombre;
    EXPECT_EQ(g.combustible, este ? c.combustible : g.porDefecto) << g.nombre;
    EXPECT_EQ(g.rendimiento, este ? c.rendimiento : 0.0f) << g.nombre;
  }
  // The results of the block are not the preparation's business.
  EXPECT_EQ(b.EmisionesTotales, previo.EmisionesTotales);
  EXPECT_EQ(b.DemandaCalefaccion, previo.DemandaCalefaccion);
  EXPECT_EQ(b.LetraEmisionesTotales, previo.LetraEmisionesTotales);
}

TEST(PreparacionMedidas, CadaCasoDejaSusValoresYNadaMas) {
  const std::vector<Caso> casos = CasosDeLaTabla();
  int medidas = 0;
  for (const Caso& c : casos) medidas += std::string(c.modo) == kBucle;
  EXPECT_EQ(medidas, Estudio::kNumMedidas);
  // From a block an earlier case left dirty, and from one that case 38 or
  // 26 left: nothing of the earlier case survives.
  B tras38, tras26;
  Estudio::PrepararCaso(38, tras38);
  Estudio::PrepararCaso(26, tras26);
  for (const Caso& c : casos)
    for (const B& previo : {BloqueUsado(), tras38, tras26}) ComprobarCaso(c, previo);
}

TEST(PreparacionMedidas, LaTablaTieneLasSetentaMedidasDeLaPagina) {
  std::set<int> numeros;
  for (const Estudio::Medida& m : Estudio::Medidas()) numeros.insert(m.numero);
  std::set<int> esperados;
  for (int n : {3, 5, 6, 9, 11, 12, 15, 17, 18, 21, 23, 24, 26, 27, 29, 31, 32, 34, 35, 37, 38, 40, 41, 43, 44, 46, 47,
                48, 49, 50})
    esperados.insert(n);
  for (int n = 51; n <= 62; ++n) esperados.insert(n);
  for (int n = 64; n <= 95; ++n)
    if (n % 3 != 0) esperados.insert(n);
  for (int n = 96; n <= 101; ++n) esperados.insert(n);
  EXPECT_EQ(numeros, esperados);
  EXPECT_EQ(Estudio::BuscarMedida(63), nullptr);
  EXPECT_EQ(Estudio::BuscarMedida(1), nullptr);
  ASSERT_NE(Estudio::BuscarMedida(49), nullptr);
  EXPECT_EQ(Estudio::BuscarMedida(49)->numero, 49);
}

TEST(PreparacionMedidas, TiempoRestante) {
  const std::pair<float, const char*> casos[] = {{0.0f, "Quedan: 0 segundos"},
                                                 {42.4f, "Quedan: 42 segundos"},
                                                 {59.4f, "Quedan: 59 segundos"},
                                                 {60.0f, "Quedan: 1 minutos 0 segundos"},
                                                 {135.0f, "Quedan: 2 minutos 15 segundos"}};
  for (const auto& [t, texto] : casos) EXPECT_EQ(Estudio::TextoTiempoRestante(t, 1.0f), texto) << t;
  // Seconds per case times the cases left.
  EXPECT_EQ(Estudio::TextoTiempoRestante(0.6f, 4.0f), "Quedan: 2 segundos");
  EXPECT_EQ(Estudio::TextoTiempoRestante(45.0f, 3.0f), "Quedan: 2 minutos 15 segundos");
}

TEST(PreparacionMedidas, PosicionDelIndicador) {
  // Three measures: four runs counted; measure runs 1..3 leave 4, 3, 2.
  EXPECT_EQ(Estudio::Porcentaje({1, 4, 0.6}), 25);
  EXPECT_EQ(Estudio::Porcentaje({2, 3, 0.6}), 50);
  EXPECT_EQ(Estudio::Porcentaje({3, 2, 0.6}), 75);
  EXPECT_EQ(Estudio::Porcentaje({1, 2, 0.6}), 50);
  EXPECT_EQ(Estudio::Porcentaje({0, 0, 0.6}), 0);
}

// ---------------------------------------------------------------------------
// Whole studies
// ---------------------------------------------------------------------------

bool Cerca(double a, double b, double rel = 1e-4) {
  return std::fabs(a - b) <= rel * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// A host that can stop a study: cancels from the `cancelarEn`-th question
// on, throws (not a std::exception) at a run's progress while `lanzar` is
// set, and remembers the block's parameters at each question.
struct Fallo {};
class HostDelEstudio : public rtl::RecordingHost {
 public:
  int cancelarEn = 0;
  int preguntas = 0;
  bool lanzar = false;
  std::vector<float> murosAlPreguntar, puentesAlPreguntar;
  bool ProcesarEventos() override {
    ++preguntas;
    if (Form1 != nullptr && Form1->Gestor->activo != nullptr) {
      const B& b = Form1->Gestor->activo->GetCalculo()->Base();
      murosAlPreguntar.push_back(b.RAnadidaMuros);
      puentesAlPreguntar.push_back(b.MejoraPuentesTermicos);
    }
    return cancelarEn == 0 || preguntas < cancelarEn;
  }
  void Progreso(int porcentaje, std::string_view texto) override {
    if (lanzar) {
      lanzar = false;
      throw Fallo{};
    }
    RecordingHost::Progreso(porcentaje, texto);
  }
  int Interrupciones() const {
    int n = 0;
    for (const auto& m : mensajes) n += m.texto.find("Se ha interrumpido el estudio de mejoras") != std::string::npos;
    return n;
  }
};

class EstudioMejoras : public prueba::ConDatosDelPrograma {
 protected:
  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }
  const B& Bloque() { return Viejo().GetCalculo()->Base(); }
  void Preparar(int perfil, const std::string& objetivo = "Certificacion") {
    proyecto_prueba::PrepararEdificio(Viejo(), perfil);
    if (objetivo != "Certificacion") {
      DatosGenerales d = Viejo().GetDatosGenerales();
      d.Tiposimulacion = objetivo;
      Viejo().SetDatosGenerales(d);
    }
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  }
  void Marcar(std::initializer_list<int> medidas) {
    EstudioModificaciones r = Viejo().GetEstudioModificaciones();
    for (int n : medidas) r.Seleccionada()[static_cast<std::size_t>(n)] = 1.0f;
    Viejo().SetEstudioModificaciones(r);
  }
  EstudioModificaciones Registro() { return Viejo().GetEstudioModificaciones(); }
  static float Anual(const B::RegistroMensual& r) {
    float s = 0;
    for (std::size_t m = 1; m <= 12; ++m) s += r[m];
    return s;
  }
  float Area() { return Viejo().GetRecinto(0)->Suelo_habitable_m2; }

  // A case alone on the building without results.
  B Caso(Estudio& estudio, int n) {
    Viejo().BorrarResultadosParaEstudio();
    EXPECT_TRUE(estudio.SimularMedidaMejora(n)) << n << (host.mensajes.empty() ? "" : host.Textos().front());
    return Bloque();
  }

  // The parameters and overrides are those of the unchanged building.
  void SinMedida() {
    const B& b = Bloque();
    B limpio = b;
    Estudio::ReiniciarParametros(limpio);
    EXPECT_EQ(b.RAnadidaMuros, 0.0f);
    EXPECT_EQ(b.MejoraPuentesTermicos, 0.0f);
    EXPECT_EQ(b.MejoraFotovoltaica, 0.0f);
    EXPECT_EQ(b.ModoSistemaACS, "Normales");
    EXPECT_EQ(b.ModoSistemaCalefaccion, "Normales");
    EXPECT_EQ(b.ModoSistemaRefrigeracion, "Normales");
    EXPECT_EQ(b.RendimientoSistemaACS, limpio.RendimientoSistemaACS);
    EXPECT_EQ(b.CombustibleSistemaRefrigeracion, limpio.CombustibleSistemaRefrigeracion);
  }

  // The results of a fresh certification of the building as it is.
  B Certificado() {
    Viejo().InvalidarResultados();
    Certificacion c;
    EXPECT_EQ(c.CertificarVariantes(), Certificacion::Resultado::Completa);
    return Bloque();
  }
  static void MismosResultados(const B& a, const B& b) {
    EXPECT_TRUE(b.TieneResultados());
    EXPECT_FLOAT_EQ(a.EmisionesTotales, b.EmisionesTotales);
    EXPECT_FLOAT_EQ(a.EPriNoRTotales, b.EPriNoRTotales);
    EXPECT_EQ(a.DemandaCalefaccion, b.DemandaCalefaccion);
    EXPECT_EQ(a.DemandaRefrigeracion, b.DemandaRefrigeracion);
    EXPECT_EQ(a.EFinalACS, b.EFinalACS);
    EXPECT_EQ(a.EmisionesCalefaccion, b.EmisionesCalefaccion);
    EXPECT_EQ(a.LetraEmisionesTotales, b.LetraEmisionesTotales);
    EXPECT_EQ(a.LetraEPriNoRTotales, b.LetraEPriNoRTotales);
    EXPECT_FLOAT_EQ(a.RefEdificioEmisionesTotales, b.RefEdificioEmisionesTotales);
  }
};

// The per-service blocks of slot n hold the block's own figures; the totals
// add lighting only for tertiary uses.
void ComprobarCaptura(const EstudioModificaciones& r, int n, const B& b, bool terciario) {
  SCOPED_TRACE("slot " + std::to_string(n));
  const auto k = static_cast<std::size_t>(n);
  EXPECT_FLOAT_EQ(r.DemandaCale()[k], b.DemandaCalefaccion[0]);
  EXPECT_FLOAT_EQ(r.DemandaRef()[k], b.DemandaRefrigeracion[0]);
  EXPECT_TRUE(Cerca(r.DemandaTotal()[k], b.DemandaCalefaccion[0] + b.DemandaRefrigeracion[0] + b.DemandaACS[0]));
  EXPECT_FLOAT_EQ(r.EnergiaFinalCal()[k], b.EFinalCalefaccion[0]);
  EXPECT_FLOAT_EQ(r.EnergiaFinalIluminacion()[k], b.EFinalIlu[0]);
  EXPECT_FLOAT_EQ(r.EnergiaFinalACSEsp()[k], b.EnergiaNoRenovableACS);
  EXPECT_FLOAT_EQ(r.EnergiaPrimariaCal()[k], b.EPriNoRCalefaccion[0]);
  EXPECT_FLOAT_EQ(r.EnergiaPrimariaIluminacion()[k], b.EPriNoRIlu[0]);
  EXPECT_FLOAT_EQ(r.EmisionesACS()[k], b.EmisionesACS[0]);
  EXPECT_FLOAT_EQ(r.EmisionesIluminacion()[k], b.EmisionesIlu[0]);
  EXPECT_FLOAT_EQ(r.EPTotalRef()[k], b.EPTotalRefrigeracion[0]);
  const double luz = terciario ? 1.0 : 0.0;
  EXPECT_TRUE(Cerca(r.EmisionesTotal()[k], static_cast<double>(b.EmisionesCalefaccion[0]) +
                                               b.EmisionesRefrigeracion[0] + b.EmisionesACS[0] +
                                               b.EmisionesVentilacion[0] + luz * b.EmisionesIlu[0]));
  EXPECT_TRUE(Cerca(r.EnergiaPrimariaTotal()[k], static_cast<double>(b.EPriNoRCalefaccion[0]) +
                                                     b.EPriNoRRefrigeracion[0] + b.EPriNoRACS[0] +
                                                     b.EPriNoRVentilacion[0] + luz * b.EPriNoRIlu[0]));
  EXPECT_TRUE(Cerca(r.EnergiaFinalTotal()[k], static_cast<double>(b.EFinalCalefaccion[0]) + b.EFinalRefrigeracion[0] +
                                                  b.EFinalACS[0] + b.EFinalVentilacion[0] + luz * b.EFinalIlu[0]));
  EXPECT_TRUE(Cerca(r.EnergiaFinalTotalEsp()[k], static_cast<double>(b.EnergiaNoRenovableCalefaccion) +
                                                     b.EnergiaNoRenovableRefrigeracion + b.EnergiaNoRenovableACS +
                                                     b.EFinalVentilacion[0] + luz * b.EFinalIlu[0]));
  // The letters: the class of the slot's own figures.
  EXPECT_EQ(r.LetraEmisionesTotales()[k], FunBas->ClaseEnergetica("EmisionesTotales", r.EmisionesTotal()[k]));
  EXPECT_EQ(r.LetraEPriNoRTotales()[k], FunBas->ClaseEnergetica("EPriNoRTotales", r.EnergiaPrimariaTotal()[k]));
  EXPECT_EQ(r.LetraDemandaCalefaccion()[k], FunBas->ClaseEnergetica("DemandaCalefaccion", r.DemandaCale()[k]));
  EXPECT_NE(r.LetraEmisionesTotales()[k].find_first_of("ABCDEFG"), std::string::npos);
  if (terciario) {
    EXPECT_EQ(r.LetraEmisionesIlu()[k], FunBas->ClaseEnergetica("EmisionesIlu", r.EmisionesIluminacion()[k]));
    EXPECT_FALSE(r.LetraEPriNoRIlu()[k].empty());
  } else {
    EXPECT_EQ(r.LetraEmisionesIlu()[k], "");
    EXPECT_EQ(r.LetraEPriNoRIlu()[k], "");
  }
}

TEST_F(EstudioMejoras, CapturaResidencialSinIluminacionEnLosTotales) {
  Preparar(0);
  Estudio estudio;
  const B b = Caso(estudio, 9);
  EXPECT_EQ(b.RAnadidaMuros, 0.5f) << "the measure stays until the next case";
  ComprobarCaptura(Registro(), 9, b, false);
  EXPECT_TRUE(Viejo().CasoEstudioVigente(9));
}

TEST_F(EstudioMejoras, CapturaTerciariaConIluminacion) {
  Preparar(4);
  Estudio estudio;
  const B b = Caso(estudio, 11);
  EXPECT_GT(b.EFinalIlu[0], 0.0f);
  ComprobarCaptura(Registro(), 11, b, true);
  EXPECT_EQ(estudio.SimulacionesReferencia(), 1);
}

TEST_F(EstudioMejoras, LaRefrigeracionSustituidaEsSuDemandaEntre2_8) {
  Preparar(0);
  Estudio estudio;
  const B base = Caso(estudio, 1);
  const B b = Caso(estudio, 53);
  ASSERT_GT(b.DemandaRefrigeracion[0], 0.0f);
  for (std::size_t m = 1; m <= 12; ++m) {
    EXPECT_TRUE(Cerca(b.ElectricidadRefrigeracion[m], Area() * b.DemandaRefrigeracion[m] / 2.8)) << m;
    EXPECT_EQ(b.DefectoRefrigeracion[m], 0.0f) << m;
  }
  // Heating and hot water keep their own systems' consumption.
  EXPECT_EQ(b.EFinalCalefaccion, base.EFinalCalefaccion);
  EXPECT_EQ(b.EFinalACS, base.EFinalACS);
  EXPECT_EQ(b.DefectoCalefaccion, base.DefectoCalefaccion);
  const EstudioModificaciones r = Registro();
  EXPECT_TRUE(Cerca(r.EnergiaFinalRef()[53], b.DemandaRefrigeracion[0] / 2.8f));
  EXPECT_FLOAT_EQ(r.EnergiaFinalCal()[53], base.EFinalCalefaccion[0]);
  const calculo& c = *Viejo().GetCalculo();
  EXPECT_FLOAT_EQ(r.EmisionesRef()[53], c.AplicarFactorCO2("Electricidad", r.EnergiaFinalRef()[53]));
}

TEST_F(EstudioMejoras, LaCaptacionSolarDel60PorCiento) {
  Preparar(0);
  Viejo().AnadirSistemaResidencial(proyecto_prueba::SistemaACSCaldera());
  Estudio estudio;
  const B base = Caso(estudio, 1);
  const B b = Caso(estudio, 55);
  // The boiler serves the 40 % the collectors leave, as it served the whole
  // demand in the base case: every hot-water consumption scaled alike.
  auto consumo = [](const B& x) {
    return std::vector<float>{Anual(x.ElectricidadACS), Anual(x.ElecEquiposACS), Anual(x.GasNaturalACS),
                              Anual(x.GasoleoACS),     Anual(x.GLPACS),         Anual(x.CarbonACS),
                              Anual(x.PelletACS),      Anual(x.BiomasaOtrosACS), Anual(x.MedioAmbienteACS),
                              Anual(x.DefectoACS)};
  };
  const std::vector<float> propio = consumo(base), resto = consumo(b);
  float total = 0;
  for (float v : propio) total += v;
  ASSERT_GT(total, 0.0f);
  for (std::size_t i = 0; i < propio.size(); ++i) EXPECT_TRUE(Cerca(resto[i], 0.4 * propio[i])) << i;
  const float D = b.DemandaACS[0];
  ASSERT_GT(D, 0.0f);
  const EstudioModificaciones e = Registro();
  EXPECT_TRUE(Cerca(e.EnergiaPrimariaACS()[55], 0.4 * base.EPriNoRACS[0], 1e-3));
  EXPECT_TRUE(Cerca(e.EmisionesACS()[55], 0.4 * base.EmisionesACS[0], 1e-3));
  EXPECT_GT(e.EmisionesACS()[55], 0.0f);
  // The collectors' share, a field's heat: solar-thermal final energy and
  // total primary energy, no fossil carrier's.
  EXPECT_TRUE(Cerca(e.EPTotalACS()[55], 0.6 * D + 0.4 * base.EPTotalACS[0], 1e-3));
  EXPECT_TRUE(Cerca(e.EnergiaFinalACS()[55], 0.6 * D + 0.4 * base.EFinalACS[0], 1e-3));
  EXPECT_TRUE(Cerca(e.EnergiaFinalACSEsp()[55], 0.4 * base.EnergiaNoRenovableACS, 1e-3));
  // The heating keeps what the base case had.
  EXPECT_FLOAT_EQ(e.EmisionesCal()[55], base.EmisionesCalefaccion[0]);
}

TEST_F(EstudioMejoras, LaCalderaDeBiomasaSustituyeSoloLaCalefaccionDeUnSistemaMixto) {
  Preparar(0);
  SistemaResidencial* mixto = proyecto_prueba::SistemaACSCaldera();
  SistemaResidencial* s = new SistemaResidencial("Mixto", 100, 100, 0, "ACS+Calefaccion");
  // The heating supply temperature and the emitters' pump the panel of
  // both services shows, as the window gives them.
  Instalaciones ins = *mixto->GetInstalaciones(0);
  ins.TimpCalor = 50;
  ins.RendSBZ = 0.55f;
  s->AnadirInstalaciones(ins);
  delete mixto;
  Viejo().AnadirSistemaResidencial(s);
  Estudio estudio;
  const B base = Caso(estudio, 1);
  ASSERT_GT(Anual(base.GasNaturalACS), 0.0f);
  ASSERT_GT(Anual(base.GasNaturalCalefaccion), 0.0f) << "the one boiler heats too";
  const B b = Caso(estudio, 51);
  for (std::size_t m = 1; m <= 12; ++m) {
    EXPECT_EQ(b.GasNaturalCalefaccion[m], 0.0f) << m;
    EXPECT_TRUE(Cerca(b.PelletCalefaccion[m], -Area() * b.DemandaCalefaccion[m] / 0.75, 1e-3)) << m;
  }
  EXPECT_EQ(b.GasNaturalACS, base.GasNaturalACS);
  EXPECT_EQ(b.EFinalACS, base.EFinalACS);
  const EstudioModificaciones r = Registro();
  EXPECT_TRUE(Cerca(r.EnergiaFinalCal()[51], b.DemandaCalefaccion[0] / 0.75f));
  const calculo& c = *Viejo().GetCalculo();
  EXPECT_FLOAT_EQ(r.EnergiaPrimariaCal()[51], c.AplicarFactorEPNoR("Biomasa_Pellet", r.EnergiaFinalCal()[51]));
}

TEST_F(EstudioMejoras, DiezKilovatiosFotovoltaicosSinCampoPropio) {
  Preparar(0);
  Estudio estudio;
  const B base = Caso(estudio, 1);
  EXPECT_EQ(Anual(base.ProduccionFV), 0.0f);
  const B b = Caso(estudio, 60);
  EXPECT_GT(Anual(b.ProduccionFV), 0.0f);
  // The same as a building whose first field has 10 kW of its own.
  estudio.ReiniciarParametrosMejora();
  DatosGenerales d = Viejo().GetDatosGenerales();
  d.PotPico_FV = 10;
  d.Super_FV = 10 * 5.88235294f;  // the panel area the photovoltaic tab gives 10 kWp
  Viejo().SetDatosGenerales(d);
  const B propio = Certificado();
  for (std::size_t m = 1; m <= 12; ++m) EXPECT_TRUE(Cerca(b.ProduccionFV[m], propio.ProduccionFV[m])) << m;
  EXPECT_LT(Registro().EmisionesTotal()[60], Registro().EmisionesTotal()[1]);
}

TEST_F(EstudioMejoras, ElCaso1ConResultadosGuardadosNoCalcula) {
  Preparar(4);
  const B guardado = Certificado();
  Estudio estudio;
  ASSERT_TRUE(estudio.SimularMedidaMejora(1));
  EXPECT_EQ(estudio.SimulacionesEdificio(), 0);
  EXPECT_EQ(estudio.SimulacionesReferencia(), 0);
  ComprobarCaptura(Registro(), 1, guardado, true);
  EXPECT_EQ(Bloque().LetraEmisionesTotales, guardado.LetraEmisionesTotales);
  EXPECT_TRUE(Viejo().CasoEstudioVigente(1));
}

TEST_F(EstudioMejoras, ConSimulacionNoHayEdificioDeReferencia) {
  Preparar(4, "Simulacion");
  Estudio estudio;
  Caso(estudio, 9);
  EXPECT_EQ(estudio.SimulacionesEdificio(), 1);
  EXPECT_EQ(estudio.SimulacionesReferencia(), 0);
  EXPECT_EQ(Gestor().GetEdificio("Referencia"), nullptr);
}

TEST_F(EstudioMejoras, ElModoNadaSoloRecalculaLasLetras) {
  Preparar(0);
  const B guardado = Certificado();
  EstudioModificaciones r = Registro();
  r.EmisionesCal()[63] = 3;
  r.EmisionesTotal()[63] = 4;
  r.LetraEmisionesCalefaccion()[63] = "Z";
  r.LetraEmisionesTotales()[63] = "Z";
  Viejo().SetEstudioModificaciones(r);
  Estudio estudio;
  ASSERT_TRUE(estudio.SimularMedidaMejora(63));
  EXPECT_EQ(estudio.SimulacionesEdificio(), 0);
  const EstudioModificaciones d = Registro();
  EXPECT_EQ(d.EmisionesCal()[63], 3.0f);
  EXPECT_EQ(d.EmisionesTotal()[63], 4.0f);
  EXPECT_EQ(d.LetraEmisionesCalefaccion()[63], FunBas->ClaseEnergetica("EmisionesCalefaccion", 3));
  EXPECT_NE(d.LetraEmisionesTotales()[63], "Z");
  EXPECT_FALSE(Viejo().CasoEstudioVigente(63)) << "nothing was computed for it";
  EXPECT_EQ(Bloque().EmisionesTotales, guardado.EmisionesTotales);
}

TEST_F(EstudioMejoras, MedidasMarcadasEnDesordenCorrenEnOrden) {
  Preparar(0);
  Marcar({60, 9, 26});
  HostDelEstudio h;
  rtl::HostActual actual(h);
  Estudio estudio;
  const EstudioModificaciones::BloqueReales seleccion = Registro().Seleccionada();
  std::vector<Estudio::Progreso> avances;
  ASSERT_EQ(estudio.Ejecutar([&](const Estudio::Progreso& p) { avances.push_back(p); }),
            Estudio::Resultado::Completo);
  EXPECT_TRUE(h.mensajes.empty());
  // Asked before cases 1, 9, 26 and 60: each question finds the measure of
  // the case before it in the block.
  EXPECT_EQ(h.murosAlPreguntar.size(), 4u);
  EXPECT_EQ(h.murosAlPreguntar.at(2), 0.5f);   // after 9
  EXPECT_EQ(h.puentesAlPreguntar.at(3), 1.0f);  // after 26
  EXPECT_EQ(h.puentesAlPreguntar.at(2), 0.0f);
  ASSERT_EQ(avances.size(), 3u);
  std::vector<int> gauge, quedan;
  for (const auto& p : avances) {
    gauge.push_back(Estudio::Porcentaje(p));
    quedan.push_back(p.quedan);
    EXPECT_GT(p.segundosPorCaso, 0.0);
  }
  EXPECT_EQ(gauge, (std::vector<int>{25, 50, 75}));
  EXPECT_EQ(quedan, (std::vector<int>{4, 3, 2}));
  for (int n : {1, 9, 26, 60}) EXPECT_TRUE(Viejo().CasoEstudioVigente(n)) << n;
  EXPECT_EQ(estudio.SimulacionesEdificio(), 5);
  // The closing case: no measure left, the building's own results.
  SinMedida();
  EXPECT_EQ(Registro().Seleccionada(), seleccion);
  const B tras = Bloque();
  ASSERT_TRUE(Viejo().TieneResultados());
  MismosResultados(Certificado(), tras);
  // Each measure changed its case.
  const EstudioModificaciones r = Registro();
  EXPECT_LT(r.DemandaCale()[9], r.DemandaCale()[1]);
  EXPECT_LT(r.EmisionesTotal()[60], r.EmisionesTotal()[1]);
  EXPECT_FLOAT_EQ(r.DemandaCale()[1], tras.DemandaCalefaccion[0]);
}

TEST_F(EstudioMejoras, SinMedidasSoloElCasoBaseYElDeCierre) {
  Preparar(0);
  Estudio estudio;
  int avisos = 0;
  ASSERT_EQ(estudio.Ejecutar([&](const Estudio::Progreso&) { ++avisos; }), Estudio::Resultado::Completo);
  EXPECT_EQ(avisos, 0);
  EXPECT_EQ(estudio.SimulacionesEdificio(), 2);
  EXPECT_TRUE(Viejo().CasoEstudioVigente(1));
  EXPECT_TRUE(Bloque().TieneResultados());
}

TEST_F(EstudioMejoras, CuatroMarcadasNoCalculaNada) {
  Preparar(0);
  Marcar({3, 9, 26, 60});
  const EstudioModificaciones antes = Registro();
  Estudio estudio;
  EXPECT_EQ(estudio.Ejecutar(), Estudio::Resultado::Rechazado);
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(estudio.SimulacionesEdificio(), 0);
  EXPECT_EQ(Registro(), antes);
  EXPECT_FALSE(Bloque().TieneResultados());
  // Values that add up to 4 only with their fractions do not count.
  EstudioModificaciones r = Registro();
  r.Seleccionada().fill(0);
  r.Seleccionada()[3] = r.Seleccionada()[9] = r.Seleccionada()[26] = 1.0f;
  r.Seleccionada()[60] = 0.6f;
  r.Seleccionada()[61] = 0.6f;
  Viejo().SetEstudioModificaciones(r);
  EXPECT_EQ(estudio.Ejecutar(), Estudio::Resultado::Completo);
}

TEST_F(EstudioMejoras, LosSellosSiguenLosDatosDelEdificio) {
  Preparar(0);
  Marcar({9});
  Estudio estudio;
  ASSERT_EQ(estudio.Ejecutar(), Estudio::Resultado::Completo);
  // A second study of the same data, with another measure.
  EstudioModificaciones r = Registro();
  r.Seleccionada()[9] = 0;
  r.Seleccionada()[3] = 1;
  Viejo().SetEstudioModificaciones(r);
  ASSERT_EQ(estudio.Ejecutar(), Estudio::Resultado::Completo);
  for (int n : {1, 3, 9}) EXPECT_TRUE(Viejo().CasoEstudioVigente(n)) << n;
  EXPECT_FALSE(Viejo().CasoEstudioVigente(5));
  // An edit of the building: every case is stale.
  Viejo().GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U = 0.5f;
  Viejo().InvalidarResultados();
  for (int n : {1, 3, 9}) EXPECT_FALSE(Viejo().CasoEstudioVigente(n)) << n;
}

TEST_F(EstudioMejoras, LaReferenciaReutilizadaDaLoMismoQueRecalculada) {
  Preparar(4);
  Marcar({9, 53});
  Estudio reutiliza;
  ASSERT_EQ(reutiliza.Ejecutar(), Estudio::Resultado::Completo);
  EXPECT_EQ(reutiliza.SimulacionesReferencia(), 1);
  EXPECT_LE(reutiliza.SimulacionesEdificio() + reutiliza.SimulacionesReferencia(), 2 + 3);
  const EstudioModificaciones una = Registro();
  const B tras = Bloque();

  Viejo().BorrarResultadosParaEstudio();
  Estudio recalcula;
  recalcula.ReutilizarReferencia = false;
  ASSERT_EQ(recalcula.Ejecutar(), Estudio::Resultado::Completo);
  EXPECT_EQ(recalcula.SimulacionesReferencia(), 4);
  const EstudioModificaciones otra = Registro();
  for (int n : {1, 9, 53}) {
    const auto k = static_cast<std::size_t>(n);
    EXPECT_EQ(una.EmisionesTotal()[k], otra.EmisionesTotal()[k]) << n;
    EXPECT_EQ(una.EnergiaPrimariaTotal()[k], otra.EnergiaPrimariaTotal()[k]) << n;
    EXPECT_EQ(una.DemandaTotal()[k], otra.DemandaTotal()[k]) << n;
    EXPECT_EQ(una.LetraEmisionesTotales()[k], otra.LetraEmisionesTotales()[k]) << n;
    EXPECT_EQ(una.LetraEPriNoRIlu()[k], otra.LetraEPriNoRIlu()[k]) << n;
  }
  MismosResultados(tras, Bloque());
  EXPECT_EQ(tras.LimiteAB, Bloque().LimiteAB);
}

// ---------------------------------------------------------------------------
// Failures and cancel
// ---------------------------------------------------------------------------

class EstudioMejorasFallos : public EstudioMejoras {
 protected:
  // After the study: the building back on its own data and results.
  void DeVuelta(const B& propio) {
    SinMedida();
    EXPECT_TRUE(Viejo().TieneResultados());
    MismosResultados(propio, Bloque());
    EXPECT_TRUE(Gestor().EsActivo("Viejo"));
  }
};

TEST_F(EstudioMejorasFallos, UnFalloEnElSegundoCaso) {
  Preparar(0);
  const B propio = Certificado();
  Marcar({9, 26});
  HostDelEstudio h;
  rtl::HostActual actual(h);
  const std::filesystem::path defecto = Database("Defecto.xml");
  const std::string contenido = prueba::Leer(defecto);
  // The engine's message about the missing table puts it back.
  h.responder = [&](const rtl::RecordingHost::MensajeMostrado& m) {
    if (m.texto.find("Defecto") != std::string::npos) prueba::Escribir(defecto, contenido);
    return rtl::Respuesta::Ok;
  };
  Estudio estudio;
  const auto r = estudio.Ejecutar([&](const Estudio::Progreso& p) {
    if (p.hechos == 1) std::filesystem::remove(defecto);
  });
  EXPECT_EQ(r, Estudio::Resultado::Interrumpido);
  EXPECT_EQ(h.Interrupciones(), 1);
  EXPECT_TRUE(h.Mostrado("Defecto.xml"));
  EXPECT_EQ(h.mensajes.size(), 2u) << "the engine's reason and the interruption";
  EXPECT_TRUE(Viejo().CasoEstudioVigente(1));
  EXPECT_FALSE(Viejo().CasoEstudioVigente(9));
  EXPECT_FALSE(Viejo().CasoEstudioVigente(26));
  DeVuelta(propio);
}

TEST_F(EstudioMejorasFallos, UnaExcepcionDentroDeUnCaso) {
  Preparar(0);
  const B propio = Certificado();
  Marcar({9, 26});
  HostDelEstudio h;
  rtl::HostActual actual(h);
  Estudio estudio;
  const auto r = estudio.Ejecutar([&](const Estudio::Progreso& p) { h.lanzar = p.hechos == 2; });
  EXPECT_EQ(r, Estudio::Resultado::Interrumpido);
  EXPECT_EQ(h.mensajes.size(), 1u);
  EXPECT_EQ(h.Interrupciones(), 1);
  EXPECT_TRUE(Viejo().CasoEstudioVigente(9)) << "the case before keeps its values";
  EXPECT_FALSE(Viejo().CasoEstudioVigente(26));
  DeVuelta(propio);
}

TEST_F(EstudioMejorasFallos, CancelarTrasLaPrimeraMedida) {
  Preparar(0);
  const B propio = Certificado();
  Marcar({9, 26, 60});
  HostDelEstudio h;
  h.cancelarEn = 3;  // before case 1, before 9, then cancelled before 26
  rtl::HostActual actual(h);
  Estudio estudio;
  int avances = 0;
  EXPECT_EQ(estudio.Ejecutar([&](const Estudio::Progreso&) { ++avances; }),
            Estudio::Resultado::Cancelado);
  EXPECT_EQ(avances, 1);
  EXPECT_TRUE(h.mensajes.empty());
  EXPECT_TRUE(Viejo().CasoEstudioVigente(9));
  EXPECT_FALSE(Viejo().CasoEstudioVigente(26));
  EXPECT_FALSE(Viejo().CasoEstudioVigente(60));
  EXPECT_LT(Registro().DemandaCale()[9], Registro().DemandaCale()[1]);
  DeVuelta(propio);
}

TEST_F(EstudioMejorasFallos, SiElCierreTambienFallaNoQuedanResultados) {
  Preparar(0);
  Marcar({9});
  std::filesystem::path defecto = Database("Defecto.xml");
  Estudio estudio;
  const auto r = estudio.Ejecutar([&](const Estudio::Progreso&) { std::filesystem::remove(defecto); });
  EXPECT_EQ(r, Estudio::Resultado::Interrumpido);
  EXPECT_FALSE(Viejo().TieneResultados());
  EXPECT_FALSE(Bloque().TieneResultados());
  SinMedida();
  int interrupciones = 0;
  for (const auto& m : host.mensajes)
    interrupciones += m.texto.find("Se ha interrumpido el estudio de mejoras") != std::string::npos;
  EXPECT_EQ(interrupciones, 1);
  EXPECT_TRUE(host.Mostrado("queda sin resultados"));
}

TEST_F(EstudioMejorasFallos, SinRendimientoONoFinitoSeGuardaCero) {
  Preparar(0);
  Estudio estudio;
  const B base = Caso(estudio, 1);
  // A heating generator of no efficiency: the run gives it no consumption.
  calculo& c = *Viejo().GetCalculo();
  Viejo().BorrarResultadosParaEstudio();
  Estudio::ReiniciarParametros(c.Base());
  c.Base().ModoSistemaCalefaccion = "CasoConcreto";
  c.Base().CombustibleSistemaCalefaccion = "Biomasa_Pellet";
  c.Base().RendimientoSistemaCalefaccion = 0;
  ASSERT_TRUE(c.Calcular(&Form1->Registro, Estudio::kTodoDesdeBucle)) << ::testing::PrintToString(host.Textos());
  B w = c.Base();
  EXPECT_EQ(Anual(w.PelletCalefaccion), 0.0f);
  // And a figure that is no number.
  w.EmisionesACS[0] = std::nanf("");
  w.EPTotalVentilacion[0] = std::numeric_limits<float>::infinity();
  EstudioModificaciones r = Registro();
  Estudio::CapturarResultados(w, r, 40, false);
  EXPECT_EQ(r.EnergiaFinalCal()[40], 0.0f);
  EXPECT_EQ(r.EnergiaPrimariaCal()[40], 0.0f);
  EXPECT_EQ(r.EmisionesCal()[40], 0.0f);
  EXPECT_EQ(r.EmisionesACS()[40], 0.0f);
  EXPECT_EQ(r.EPTotalVen()[40], 0.0f);
  EXPECT_TRUE(std::isfinite(r.EmisionesTotal()[40]));
  EXPECT_FLOAT_EQ(r.EmisionesTotal()[40], base.EmisionesRefrigeracion[0] + base.EmisionesVentilacion[0]);
}

}  // namespace
