// Figures the earlier releases' quick generator wrote out of their ranges: a
// store's coils by the systems window's parabola without its top (below 0
// past 7 070 litres), and at its largest buildings a store and generator
// past any one the rule book takes. Opened today, each is named once, its
// field as the window labels it, and taken as the program derives it (the
// coil from the store's volume; the store as like units that together give
// it, each with the coils and UA of its store): the check before a run asks
// nothing, and a save reopened names nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/project/lector_edificio.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

namespace fs = std::filesystem;
using I = Instalaciones;

constexpr const char* kSistema = "Caldera de ACS del local";

class GeneradorAnterior : public prueba::ProyectosEnCarpeta {
 protected:
  // The road's shop with `cambio` made to its file, opened as the open
  // command does: every note of the open.
  std::vector<std::string> AbrirLocal(const std::function<std::string(const std::string&)>& cambio,
                                      const std::string& nombre = "local.xml") {
    const fs::path f = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(f, cambio(sin_sentido::Recorrido("local_comercial.xml")));
    return AbrirGuardado(f);
  }
  // The open project saved and opened again: the notes of that open.
  std::vector<std::string> GuardarYReabrir() {
    const fs::path f = Carpeta() / "proyectos" / "guardado.xml";
    host.Limpiar();
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(f.string()));
    return AbrirGuardado(f);
  }
  I& Acs() {
    for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s)
      if (Activo().GetSistemaResidencial(s)->GetNombre() == kSistema)
        return *Activo().GetSistemaResidencial(s)->GetInstalaciones(0);
    throw std::runtime_error("sin el sistema de ACS");
  }
  // What the check before a run asks of the hot-water system.
  std::vector<std::string> RechazosDelAcs() {
    Activo().InvalidarResultados();
    std::vector<std::string> v;
    for (const motor::Rechazo& r : motor::RechazosAntesDeCalcular(Activo()))
      if (r.sistema == kSistema) v.push_back(r.campo + ": " + r.motivo);
    return v;
  }
};

// A coil out of its range, on either coil, below 0 or past the largest
// area, at stores below, on and past the parabola's top: one line names
// the system, the field and the value, and takes the window's coil for the
// store. By hand, x = volume / 100 on -0,0051 x² + 0,3569 x + 0,2701:
// 200 l, x = 2: -0,0204 + 0,7138 + 0,2701 = 0,9635; 3 000 l, x = 30:
// -4,59 + 10,707 + 0,2701 = 6,3871; 12 000 l past the top x = 0,3569 /
// 0,0102 = 34,99: -6,2440 + 12,4880 + 0,2701 = 6,5141. A coil in its range,
// however unlike its store's, is kept as written.
TEST_F(GeneradorAnterior, UnSerpentinFueraDeSuRangoSeTomaDelVolumen) {
  struct Caso {
    const char* volumen;
    float area;  // the window's, by hand
  };
  const Caso volumenes[] = {{"200", 0.9635f}, {"3000", 6.3871f}, {"12000", 6.5141f}};
  const std::pair<const char*, const char*> serpentines[] = {{"AintermbD", "Área intercamb (m2)"},
                                                             {"AintermbD2", "Área intercamb.solar (m2)"}};
  int casos = 0;
  for (const Caso& v : volumenes)
    for (const auto& [hoja, rotulo] : serpentines)
      for (const char* escrito : {"-22,1809", "950000", "1000"}) {
        SCOPED_TRACE(std::string(v.volumen) + " l, " + hoja + " = " + escrito);
        const bool enRango = std::string(escrito) == "1000";
        const std::vector<std::string> lineas = AbrirLocal([&](const std::string& s) {
          return sin_sentido::Valor(sin_sentido::Valor(s, "Volumen", "2310", v.volumen), hoja, "5,8", escrito);
        });
        const float I::*campo = std::string(hoja) == "AintermbD" ? &I::AintermbD : &I::AintermbD2;
        if (enRango) {
          EXPECT_EQ(lineas, std::vector<std::string>{});
          EXPECT_FLOAT_EQ(Acs().*campo, 1000.0f);
        } else {
          ASSERT_EQ(lineas.size(), 1u) << ::testing::PrintToString(lineas);
          const std::string dicho = std::string(hoja) + ": sistema «" + kSistema + "», " + rotulo + ": " + escrito +
                                    " m2 no está entre 0 y 900000 m2";
          EXPECT_EQ(lineas[0].rfind(dicho, 0), 0u) << lineas[0];
          EXPECT_NE(lineas[0].find("«Volumen (litros)» = " + std::string(v.volumen) + " litros"), std::string::npos)
              << lineas[0];
          EXPECT_NE(lineas[0].find("se toma un valor de: " + creible::Texto(v.area) + " m2"), std::string::npos)
              << lineas[0];
          EXPECT_NEAR(Acs().*campo, v.area, 5e-4f);
        }
        EXPECT_EQ(RechazosDelAcs(), std::vector<std::string>{});
        const float tomado = Acs().*campo;
        EXPECT_EQ(GuardarYReabrir(), std::vector<std::string>{});
        EXPECT_FLOAT_EQ(Acs().*campo, tomado);
        ++casos;
      }
  EXPECT_EQ(casos, 18);
}

// The store of one of the earlier generator's hot-water installations for
// `volumen` litres: a tertiary building's own store holds the day's draw,
// a collective one half of it; the power heats half the day's draw by 45 K
// in an hour; the pumps carry it with 5 K; the coils by the parabola
// without its top; the loss of a cylinder twice as high as it is wide.
void ComoElGeneradorAnterior(I& r, double volumen, bool colectiva) {
  const double diaria = colectiva ? 2 * volumen : volumen;
  const double p = diaria * 0.5 * 4.18 * 45 / 3600;
  const double x = volumen / 100;
  const double radio = std::cbrt(volumen * 0.001 / 12.56);
  r.Volumen = static_cast<float>(volumen);
  r.QcalorCaldera1 = r.QcalorCaldera2 = r.QcalorBC1 = static_cast<float>(p);
  r.WeCalor1 = static_cast<float>(p / 3);
  r.CaudalGEN1 = r.CaudalGEN2 = r.CaudalINT = static_cast<float>(p * 3600 / (4.18 * 5));
  r.CaudalDEP = 0.5f * r.CaudalGEN1;
  r.AintermbD = r.AintermbD2 = static_cast<float>(-0.0051 * x * x + 0.3569 * x + 0.2701);
  r.LD_deposito = 2;
  r.UA_deposito = static_cast<float>((6.28 * radio * radio + 6.28 * 4 * radio * radio) * 1.01);
  r.NEquipos = 1;
}

// Over the stores the earlier generator gave, up to its largest building's
// (a 900 000 m² hotel of five stars and high load heating its own water:
// 150 000 people by 69 litres, 10 350 000 litres), individual and
// collective: a store past the rule book's 500 000 litres is taken as the
// fewest like units in whose bounds each falls (by hand: 500 001 l, 2;
// 1 000 000 l, 2; 4 600 000 l, 10, each of 460 000 l and 12 017,5 kW;
// 10 350 000 l, 21; collectively 2 500 000 l, 5, its power of 130 625 kW in
// 2), together the file's store, powers and flows; every figure of the
// installation is then in its range, named once. A dwelling of a block,
// whose units do not share its draw, keeps its store and coils, refused.
TEST_F(GeneradorAnterior, UnDepositoPasadoDeSuCotaSeTomaEnEquiposIguales) {
  struct Caso {
    double volumen;
    bool colectiva;
    int perfil;   // the use's item on the main window
    int equipos;  // by hand; 1 where the store is kept
  };
  const Caso casos[] = {{8000, false, 6, 1},      {500000, false, 6, 1},    {500001, false, 6, 2},
                        {1000000, false, 6, 2},   {4600000, false, 6, 10},  {10350000, false, 6, 21},
                        {2500000, true, 6, 5},    {4600000, false, 2, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.volumen) + " l" + (c.colectiva ? ", colectiva" : "") + ", uso " +
                 std::to_string(c.perfil));
    AbrirLocal([](const std::string& s) { return s; });
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = c.perfil;
    Activo().SetDatosGenerales(d);
    ComoElGeneradorAnterior(Acs(), c.volumen, c.colectiva);
    const I antes = Acs();
    host.Limpiar();
    lectura::TomarCifrasDerivadasDeInstalaciones(Activo());
    const I& r = Acs();
    EXPECT_EQ(r.NEquipos, c.equipos);
    const std::vector<std::string> dicho = host.Textos();
    if (c.perfil == 2) {
      // The store stays, and so do its coils (derived from no store the rule
      // book takes): the check names it.
      EXPECT_FLOAT_EQ(r.Volumen, antes.Volumen);
      EXPECT_FLOAT_EQ(r.AintermbD, antes.AintermbD);
      EXPECT_EQ(dicho, std::vector<std::string>{});
      const std::vector<std::string> rechazos = RechazosDelAcs();
      EXPECT_TRUE(std::any_of(rechazos.begin(), rechazos.end(),
                              [](const std::string& x) { return x.rfind("Volumen (litros): ", 0) == 0; }))
          << ::testing::PrintToString(rechazos);
      continue;
    }
    // Together, what the file gave.
    const float n = static_cast<float>(r.NEquipos);
    for (float I::*f : {&I::Volumen, &I::QcalorCaldera1, &I::QcalorBC1, &I::WeCalor1, &I::CaudalGEN1, &I::CaudalDEP})
      EXPECT_NEAR(n * (r.*f), antes.*f, 1e-5f * antes.*f);
    // The fewest units: one fewer leaves the store or a power past its bound.
    if (c.equipos > 1) {
      const float m = n - 1;
      EXPECT_TRUE(antes.Volumen / m > 500000 || antes.QcalorCaldera1 / m > 99999);
      ASSERT_EQ(dicho.size(), 1u) << ::testing::PrintToString(dicho);
      EXPECT_NE(dicho[0].find("se toman " + std::to_string(c.equipos) + " equipos iguales"), std::string::npos)
          << dicho[0];
      EXPECT_NE(dicho[0].find("«Nº equipos» 1 → " + std::to_string(c.equipos)), std::string::npos) << dicho[0];
    } else {
      // The two coils, each on its line.
      EXPECT_EQ(dicho.size(), 2u) << ::testing::PrintToString(dicho);
    }
    // The top of the parabola (each unit holds more than 3 500 litres).
    EXPECT_NEAR(r.AintermbD, 6.5141f, 5e-4f);
    EXPECT_NEAR(r.AintermbD2, 6.5141f, 5e-4f);
    EXPECT_GT(r.UA_deposito, 0.0f);
    EXPECT_EQ(RechazosDelAcs(), std::vector<std::string>{});
  }
  // One unit of 460 000 litres: radius (460 / (6,28 · 2))^⅓ = 3,3209 m, UA
  // 1,01 · 31,4 · 11,0285 = 349,76 W/ºC; saved and reopened as taken.
  AbrirLocal([](const std::string& s) { return s; });
  ComoElGeneradorAnterior(Acs(), 4600000, false);
  lectura::TomarCifrasDerivadasDeInstalaciones(Activo());
  EXPECT_NEAR(Acs().UA_deposito, 349.76f, 0.05f);
  EXPECT_FLOAT_EQ(Acs().Volumen, 460000.0f);
  EXPECT_EQ(GuardarYReabrir(), std::vector<std::string>{});
  EXPECT_EQ(Acs().NEquipos, 10);
  EXPECT_FLOAT_EQ(Acs().Volumen, 460000.0f);
  EXPECT_NEAR(Acs().QcalorCaldera1, 12017.5f, 0.01f);
}

// A store past its bound whose coil is not the earlier generator's (typed
// by hand into a file) is no generator's: named and refused, as any other
// figure past its range.
TEST_F(GeneradorAnterior, UnDepositoPasadoDeSuCotaSinElSerpentinDelGeneradorSeRechaza) {
  const std::vector<std::string> lineas =
      AbrirLocal([](const std::string& s) { return sin_sentido::Valor(s, "Volumen", "2310", "4600000"); });
  ASSERT_EQ(lineas.size(), 1u) << ::testing::PrintToString(lineas);
  EXPECT_NE(lineas[0].find("no se podrá certificar"), std::string::npos) << lineas[0];
  EXPECT_EQ(Acs().NEquipos, 1);
  EXPECT_EQ(RechazosDelAcs().size(), 1u);
}

// The road's shop whose store the earlier generator sized at 9 166,67
// litres (a 2 000 m² hotel's), its coils at -9,868236 m², certifies.
TEST_F(GeneradorAnterior, ElLocalConElSerpentinNegativoSeCertifica) {
  const std::vector<std::string> lineas = AbrirLocal([](const std::string& s) {
    return sin_sentido::Valor(
        sin_sentido::Valor(sin_sentido::Valor(s, "Volumen", "2310", "9166,67"), "AintermbD", "5,8", "-9,868236"),
        "AintermbD2", "5,8", "-9,868236");
  });
  EXPECT_EQ(lineas.size(), 2u) << ::testing::PrintToString(lineas);
  host.Limpiar();
  Certificacion c;
  EXPECT_EQ(c.CertificarVariantes(), Certificacion::Resultado::Completa) << ::testing::PrintToString(host.Textos());
}

}  // namespace
