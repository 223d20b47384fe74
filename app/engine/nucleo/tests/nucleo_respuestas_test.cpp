// Responses of light walls, light roofs and exterior floors, and the time lag.

#include <gtest/gtest.h>

#include <vector>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_desfase.h"
#include "app/engine/nucleo/nucleo_respuestas.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"

namespace {

constexpr std::size_t N = 8761;

// Inputs and outputs of the responses over whole-year arrays.
struct Caso {
  std::vector<float> T = std::vector<float>(N, 22.5f), Tc = std::vector<float>(N, 22.5f),
                     D = std::vector<float>(N, 0.0f);
  std::vector<std::vector<float>> Iv = std::vector<std::vector<float>>(6, std::vector<float>(N, 0.0f));
  std::vector<std::vector<float>> Ir = std::vector<std::vector<float>>(7, std::vector<float>(N, 0.0f));
  std::vector<std::vector<float>> muro = std::vector<std::vector<float>>(6, std::vector<float>(N, -99.0f));
  std::vector<std::vector<float>> techo = std::vector<std::vector<float>>(7, std::vector<float>(N, -99.0f));
  std::vector<float> suelo = std::vector<float>(N, -99.0f), cond = std::vector<float>(N, -99.0f);

  void Calcular(const motor::FilaCoeficientes& cw, const motor::FilaCoeficientes& cr, float aw = 0.6f,
                float ar = 0.6f) {
    motor::EntradasRespuestas e;
    e.T = T.data();
    e.Tcielo = Tc.data();
    e.D = D.data();
    for (int o = 0; o < 6; ++o) e.Iv[o] = Iv[o].data();
    for (int o = 0; o < 7; ++o) e.Ir[o] = Ir[o].data();
    e.aw = aw;
    e.ar = ar;
    motor::SalidasRespuestas s;
    for (int o = 0; o < 6; ++o) s.muro[o] = muro[o].data();
    for (int o = 0; o < 7; ++o) s.techo[o] = techo[o].data();
    s.suelo = suelo.data();
    s.cond = cond.data();
    motor::CalcularRespuestas(e, cw, cr, s);
  }
};

motor::FilaCoeficientes Impulso() {
  motor::FilaCoeficientes c{};
  c[0] = 1.0f;
  return c;
}

motor::FilaCoeficientes Iguales() {
  motor::FilaCoeficientes c;
  c.fill(0.5f);
  return c;
}

TEST(Respuestas, SinSolYAVeintidosYMedioSonCero) {
  Caso c;
  c.Calcular(Iguales(), Iguales());
  for (int h : {1, 2, 47, 48, 4000, 8760}) {
    for (int o = 0; o < 6; ++o) EXPECT_FLOAT_EQ(c.muro[o][h], 0.0f);
    for (int o = 0; o < 7; ++o) EXPECT_FLOAT_EQ(c.techo[o][h], 0.0f);
    EXPECT_FLOAT_EQ(c.suelo[h], 0.0f);
    EXPECT_FLOAT_EQ(c.cond[h], 0.0f);
  }
}

TEST(Respuestas, UnSoloCoeficienteDaLaHoraMisma) {
  Caso c;
  const int h = 3000;
  c.T[h] = 30.0f;
  c.Tc[h] = 10.0f;
  c.D[h] = 100.0f;
  c.Iv[3][h] = 500.0f;  // south wall
  c.Ir[0][h] = 700.0f;  // horizontal roof
  c.Calcular(Impulso(), Impulso(), 0.8f, 0.7f);
  const float tw = (12.0f * 30.0f + 2.5f * 30.0f + 2.5f * 10.0f) / 17.0f;
  const float tr = (20.0f * 30.0f + 5.0f * 10.0f) / 25.0f;
  EXPECT_NEAR(c.muro[3][h], 0.8f * 500.0f / 17.0f + tw - 22.5f, 1e-4f);
  EXPECT_NEAR(c.muro[0][h], tw - 22.5f, 1e-4f);
  EXPECT_NEAR(c.techo[0][h], 0.7f * 700.0f / 25.0f + tr - 22.5f, 1e-4f);
  EXPECT_NEAR(c.suelo[h], 0.8f * 100.0f / 25.0f + 30.0f - 22.5f, 1e-4f);
  EXPECT_FLOAT_EQ(c.cond[h], 7.5f);
  // The hour after sees nothing of it with a single coefficient.
  EXPECT_FLOAT_EQ(c.muro[3][h + 1], 0.0f);
}

TEST(Respuestas, ConCoeficientesIgualesLaPrimeraHoraPromediaElFinalDelAno) {
  Caso c;
  // Walls see T only (Tsky = T gives Tw = T): hour 1 averages hour 1 and 8714..8760.
  for (int h = 1; h <= 8760; ++h) c.T[h] = c.Tc[h] = static_cast<float>(h % 97);
  c.Calcular(Iguales(), Iguales());
  double suma = c.T[1];
  for (int h = 8714; h <= 8760; ++h) suma += c.T[h];
  EXPECT_NEAR(c.muro[0][1], suma / 48.0 - 22.5, 1e-3);
  double suma100 = 0;
  for (int h = 53; h <= 100; ++h) suma100 += c.T[h];
  EXPECT_NEAR(c.techo[4][100], suma100 / 48.0 - 22.5, 1e-3);
}

TEST(Respuestas, Absortancias) {
  EXPECT_EQ(motor::Absortancia(0), 0.6f);
  EXPECT_EQ(motor::Absortancia(1), 0.7f);
  EXPECT_EQ(motor::Absortancia(2), 0.8f);
  EXPECT_EQ(motor::Absortancia(5), 0.6f);
  EXPECT_EQ(motor::Absortancia(-1), 0.6f);
}

class TablaCoeficientes : public prueba::Motor {
 protected:
  std::string Fila(const char* tipo, const std::string& a0, int hasta = 48) {
    std::string f = std::string("<L Tipo=\"") + tipo + "\"";
    for (int k = 0; k < hasta; ++k) f += " A" + rtl::FormatDecimals(k, 0) + "=\"" + (k == 0 ? a0 : "0.5") + "\"";
    return f + "/>";
  }
};

TEST_F(TablaCoeficientes, SeLeenLasDosFilas) {
  prueba::Escribir(Database("CoefTransf.xml"), "<CoefTransf><L Tipo=\"Otro\"/>" + Fila("TechoMedio", "0,25") +
                                                   Fila("MuroLigero", "2") + "</CoefTransf>");
  motor::FilaCoeficientes cw{}, cr{};
  motor::LeerCoeficientesTransferencia(Database("CoefTransf.xml"), cw, cr);
  EXPECT_EQ(cw[0], 2.0f);
  EXPECT_EQ(cw[47], 0.5f);
  EXPECT_EQ(cr[0], 0.25f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(TablaCoeficientes, FaltasDetienenElCalculo) {
  motor::FilaCoeficientes cw{}, cr{};
  // No file, a row missing, a coefficient missing, a row adding up to 0.
  const std::string casos[] = {
      "",
      "<CoefTransf>" + Fila("MuroLigero", "1") + "</CoefTransf>",
      "<CoefTransf>" + Fila("MuroLigero", "1") + Fila("TechoMedio", "1", 47) + "</CoefTransf>",
      "<CoefTransf>" + Fila("MuroLigero", "-23.5") + Fila("TechoMedio", "1") + "</CoefTransf>",
  };
  for (const std::string& contenido : casos) {
    host.Limpiar();
    std::filesystem::remove(Database("CoefTransf.xml"));
    if (!contenido.empty()) prueba::Escribir(Database("CoefTransf.xml"), contenido);
    EXPECT_THROW(motor::LeerCoeficientesTransferencia(Database("CoefTransf.xml"), cw, cr), CalculoInterrumpido)
        << contenido;
    EXPECT_EQ(host.mensajes.size(), 1u);
  }
}

// --- Time lag --------------------------------------------------------------------

TEST(Desfase, LosPesosSumanCien) {
  int s = 0;
  for (int w : motor::kPesosDesfase) s += w;
  EXPECT_EQ(s, 100);
}

TEST(Desfase, SerieConstanteNoCambia) {
  for (float f : {0.2f, 0.4f, 0.54f, 0.67f, 0.9f}) {
    std::vector<float> x(N, 10.0f);
    motor::AplicarDesfase(x.data(), f);
    for (int h : {1, 2, 22, 23, 5000, 8760}) EXPECT_NEAR(x[h], 10.0f, 1e-5f) << f;
  }
}

TEST(Desfase, PulsoDeEquipos) {
  // QEQh (f = 0.9): 100 at one hour, 0 at every other.
  std::vector<float> x(N, 0.0f);
  const int h0 = 4000;
  x[h0] = 100.0f;
  motor::AplicarDesfase(x.data(), 0.9f);
  const float esperado[] = {93.1f, 1.6f, 1.1f, 0.7f, 0.6f, 0.4f, 0.4f, 0.3f, 0.3f, 0.2f, 0.2f,
                            0.2f,  0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.0f, 0.0f};
  for (int k = 0; k < 23; ++k) EXPECT_NEAR(x[h0 + k], esperado[k], 1e-4f) << "hora +" << k;
  EXPECT_EQ(x[h0 - 1], 0.0f);
  EXPECT_EQ(x[h0 + 23], 0.0f);
}

TEST(Desfase, LaColaDeLaUltimaHoraVaAlPrincipioDelAno) {
  std::vector<float> x(N, 0.0f);
  x[8760] = 100.0f;
  motor::AplicarDesfase(x.data(), 0.4f);
  EXPECT_NEAR(x[8760], 0.4f * 100 + 0.6f * 31, 1e-4f);
  EXPECT_NEAR(x[1], 0.6f * 16, 1e-4f);
  EXPECT_NEAR(x[11], 0.6f * 2, 1e-4f);
  EXPECT_NEAR(x[20], 0.6f * 1, 1e-4f);
  EXPECT_EQ(x[21], 0.0f);
  EXPECT_EQ(x[8759], 0.0f);
}

}  // namespace
