// The work files of a certification, byte for byte: the buildings of the
// results benchmark (a dwelling and a tertiary building with their variants
// and reference buildings) certified over tables and a weather year written
// here, and the FNV-1a hash of every file the runs leave. The hashes were
// taken before the engine's files were written and read without the XML
// tree; a change that alters a single byte of any file fails here. The
// figures every building of the runs ends with (demands, final and primary
// energy, emissions by month and service, letters) are hashed as well, bit
// for bit. A change of the engine's results that is meant must record the
// new hashes (the failure message prints them).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/model/gestor_edif_activo.h"

namespace {

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string Hex(std::uint64_t v) {
  static const char* kCifras = "0123456789abcdef";
  std::string s(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = kCifras[v & 15];
  return s;
}

class Huellas : public prueba::Motor {
 protected:
  void SetUp() override {
    EscribirTablas();
    EscribirCapitales(FilaCapital("Barcelona", "12", "9", "21", "9", "70"));
    // A year of Barcelona's kind: mild winters, warm summers, a daily swing
    // and sun by day.
    prueba::Escribir(Carpeta() / "databaseCTE" / "ZonaC2.met", prueba::TextoMet([](int h) {
                       const double dia = (h - 1) / 24, hora = (h - 1) % 24 + 1;
                       prueba::HoraMet x;
                       x.T = static_cast<float>(15.5 - 6.5 * std::cos(2 * M_PI * (dia - 20) / 365) -
                                                4.0 * std::cos(2 * M_PI * (hora - 4) / 24));
                       x.Tcielo = x.T - 10.0f;
                       const double cenit = std::fmin(120.0, 20 + 7.5 * std::fabs(hora - 12.5) +
                                                                  25 * std::cos(2 * M_PI * (dia - 172) / 365) + 25);
                       x.Zen = static_cast<float>(cenit);
                       x.Az = static_cast<float>((hora - 12.5) * 15);
                       x.Ddir = cenit < 90 ? static_cast<float>(700 * std::cos(cenit * M_PI / 180)) : 0.0f;
                       x.Ddif = cenit < 90 ? static_cast<float>(120 * std::cos(cenit * M_PI / 180)) : 0.0f;
                       x.HR = static_cast<float>(65 + 15 * std::sin(2 * M_PI * hora / 24));
                       x.W = 0.008f + 0.003f * static_cast<float>(std::sin(2 * M_PI * dia / 365));
                       return x;
                     },
                                                                             "40.4\t3.7\t12\t0", "ZonaC2 de prueba"));
  }

  // Certifies "Viejo" of the use and two variants; the hashes by file name.
  std::map<std::string, std::string> Certificar(int perfil) {
    Gestor().Reiniciar();
    proyecto_prueba::PrepararEdificio(*Gestor().GetEdificio("Viejo"), perfil);
    // A boiler for the hot water, so that the hourly results files hold the
    // installations' hours.
    Gestor().GetEdificio("Viejo")->AnadirSistemaResidencial(proyecto_prueba::SistemaACSCaldera());
    for (int i = 1; i <= 2; ++i) {
      Gestor().ActivarEdificio("Viejo");
      Gestor().DuplicarActivo();
      proyecto_prueba::MejorarMuros(*Gestor().GetEdificio("Mejora_" + std::to_string(i)), i);
    }
    Ventana().PonerIndice("RGEdificio", 0);
    Gestor().ActivarEdificio("Viejo");
    Certificacion c;
    EXPECT_EQ(c.CertificarVariantes(), Certificacion::Resultado::Completa)
        << (host.mensajes.empty() ? "" : host.Textos().front());
    std::map<std::string, std::string> h;
    for (const auto& e : std::filesystem::directory_iterator(Carpeta() / "database"))
      if (e.path().filename().string().rfind("Prueba", 0) == 0)
        h[e.path().filename().string()] = Hex(Fnv1a(prueba::Leer(e.path())));
    return h;
  }

  // Hash of the results of every building of the project, by name.
  std::map<std::string, std::string> Resultados() {
    using R = BaseCalculo::RegistroMensual;
    static const R BaseCalculo::*const kRegistros[] = {
        &BaseCalculo::DemandaCalefaccion,     &BaseCalculo::DemandaRefrigeracion,  &BaseCalculo::DemandaACS,
        &BaseCalculo::EFinalCalefaccion,      &BaseCalculo::EFinalRefrigeracion,   &BaseCalculo::EFinalACS,
        &BaseCalculo::EFinalIlu,              &BaseCalculo::EFinalVentilacion,     &BaseCalculo::EPriNoRCalefaccion,
        &BaseCalculo::EPriNoRRefrigeracion,   &BaseCalculo::EPriNoRACS,            &BaseCalculo::EPriNoRIlu,
        &BaseCalculo::EPriNoRVentilacion,     &BaseCalculo::EmisionesCalefaccion,  &BaseCalculo::EmisionesRefrigeracion,
        &BaseCalculo::EmisionesACS,           &BaseCalculo::EmisionesIlu,          &BaseCalculo::EmisionesVentilacion,
        &BaseCalculo::ElectricidadCalefaccion, &BaseCalculo::ElectricidadRefrigeracion, &BaseCalculo::ElectricidadACS,
        &BaseCalculo::GasNaturalACS,          &BaseCalculo::PerdidaDepositoACS};
    std::map<std::string, std::string> h;
    for (const char* nombre : GestorEdifActivo::NombresEdificios) {
      const Edificio* e = Gestor().GetEdificio(nombre);
      if (!e || !e->GetCalculo()) continue;
      const BaseCalculo& b = e->GetCalculo()->Base();
      std::string bytes;
      auto anadir = [&bytes](const void* p, std::size_t n) { bytes.append(static_cast<const char*>(p), n); };
      for (const auto r : kRegistros) anadir((b.*r).data(), sizeof(float) * (b.*r).size());
      for (float v : {b.EmisionesTotales, b.EPriNoRTotales, b.HorasFueraConsigna1, b.HorasFueraConsigna2})
        anadir(&v, sizeof v);
      bytes += b.LetraEmisionesTotales + "|" + b.LetraEPriNoRTotales + "|" + b.LetraDemandaCalefaccion + "|" +
               b.LetraDemandaRefrigeracion;
      h[nombre] = Hex(Fnv1a(bytes));
    }
    return h;
  }

  static std::string Tabla(const std::map<std::string, std::string>& h) {
    std::string s;
    for (const auto& [nombre, hash] : h) s += "      {\"" + nombre + "\", \"" + hash + "\"},\n";
    return s;
  }
};

TEST_F(Huellas, LosFicherosDeTrabajoDeLaCertificacionNoCambianNiUnByte) {
  const std::map<std::string, std::string> residencial = {
      {"Prueba.xml", "637e60c5c3529333"},      {"PruebaBis.xml", "a4101f1231376d9b"},
      {"PruebaBisR1.xml", "a4101f1231376d9b"}, {"PruebaBisR2.xml", "a4101f1231376d9b"},
      {"PruebaR1.xml", "637e60c5c3529333"},    {"PruebaR2.xml", "637e60c5c3529333"},
  };
  const std::map<std::string, std::string> terciario = {
      {"Prueba.xml", "e347a9437bb29dfe"},          {"PruebaBis.xml", "04508cab38aa4b54"},
      {"PruebaBisR1.xml", "04508cab38aa4b54"},     {"PruebaBisR2.xml", "04508cab38aa4b54"},
      {"PruebaBisReferencia.xml", "04508cab38aa4b54"}, {"PruebaR1.xml", "e347a9437bb29dfe"},
      {"PruebaR2.xml", "e347a9437bb29dfe"},        {"PruebaReferencia.xml", "14d9f793dae900e2"},
  };
  // The tables written here give the dwelling no scale, nor the tertiary
  // reference building its own: those get no letter («( - )»).
  const std::map<std::string, std::string> resultadosResidencial = {
      {"Mejora_1", "b2385d8d4dd72126"}, {"Mejora_2", "3943082a570e497a"}, {"Viejo", "b22cfb16c29bb1a8"}};
  const std::map<std::string, std::string> resultadosTerciario = {{"Mejora_1", "2e85ec725caefcec"},
                                                                  {"Mejora_2", "662f0aad2f3b5d15"},
                                                                  {"Referencia", "bad2c7bb036f33de"},
                                                                  {"Viejo", "9e2ac56901bfd22d"}};
  const auto r = Certificar(0);
  EXPECT_EQ(r, residencial) << "Residential files now:\n" << Tabla(r);
  const auto rr = Resultados();
  EXPECT_EQ(rr, resultadosResidencial) << "Residential results now:\n" << Tabla(rr);
  const auto t = Certificar(4);
  EXPECT_EQ(t, terciario) << "Tertiary files now:\n" << Tabla(t);
  const auto rt = Resultados();
  EXPECT_EQ(rt, resultadosTerciario) << "Tertiary results now:\n" << Tabla(rt);
}

}  // namespace
