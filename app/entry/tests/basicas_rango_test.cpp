// How a box words the range an entry takes: the bounds the check applies,
// in words that say whether an edge is taken, with the unit the field's
// caption shows.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/texto_rango.h"
#include "app/model/creible.h"
#include "platform/rtl/host.h"

namespace {

using entrada::Magnitud;
using entrada::RangoTomado;

constexpr float kInf = std::numeric_limits<float>::infinity();

std::string Numero(float v) { return creible::TextoExacto(v); }

TEST(TextoRango, CadaFormaDeRango) {
  struct Caso {
    RangoTomado rango;
    const char* unidad;
    const char* texto;
  };
  const Caso casos[] = {
      {{0, true, 100}, "m", "debe estar entre 0 m y 100 m"},
      {{0, false, 900000}, " m2", "debe ser mayor que 0 m2 y menor o igual que 900000 m2"},
      {{1, true, kInf}, "", "debe ser mayor o igual que 1"},
      {{0, false, kInf}, "W/m2K", "debe ser mayor que 0 W/m2K"},
      {{-kInf, true, 30}, "ºC", "debe ser menor o igual que 30 ºC"},
      {{-kInf, true, kInf}, "", "debe ser un número"},
      {{1, true, 500000, true}, "l", "debe ser 0 l o estar entre 1 l y 500000 l"},
      {{0.5f, false, 10, true}, "", "debe ser 0 o mayor que 0,5 y menor o igual que 10"},
  };
  for (const Caso& c : casos) EXPECT_EQ(entrada::TextoRango(c.rango, c.unidad, Numero), c.texto) << c.texto;
}

// A bound the edit cannot show moves inside the range to the nearest value it
// shows; a minimum above 0 that shows as 0 is "above 0".
TEST(TextoRango, ElRangoQueLaEdicionPuedeMostrar) {
  struct Caso {
    RangoTomado rango;
    int decimales;
    float minimo;
    bool incluido;
    float maximo;
  };
  const Caso casos[] = {
      {{0.00001f, true, 9999}, 3, 0, false, 9999},  // 0,00001 m shows as 0,000
      {{0.01f, true, 99999}, 1, 0, false, 99999},   // 0,01 kW shows as 0,0
      {{0.25f, true, 2.56f}, 1, 0.3f, true, 2.5f},  // 0,25 → 0,3 (0,2 is below); 2,56 → 2,5 (2,6 is above)
      {{0.5f, true, 1}, 2, 0.5f, true, 1},
      {{-300, true, 4000}, 0, -300, true, 4000},
      {{0, false, 900000}, 1, 0, false, 900000},
  };
  for (const Caso& c : casos) {
    const RangoTomado r = entrada::RangoMostrable(c.rango, c.decimales);
    EXPECT_FLOAT_EQ(r.minimo, c.minimo) << c.rango.minimo;
    EXPECT_EQ(r.minimoIncluido, c.incluido) << c.rango.minimo;
    EXPECT_FLOAT_EQ(r.maximo, c.maximo) << c.rango.maximo;
  }
}

TEST(TextoRango, LaUnidadQueMuestraElRotulo) {
  const std::pair<const char*, std::optional<std::string>> casos[] = {
      {"Volumen tanque (l)", "l"},
      {"Caudal real captador (l/h)", "l/h"},
      {"UA (W/ºC)", "W/ºC"},
      {"Long. tuberías (m)", "m"},
      {"Conversor DC/AC (inversor) (%)", "%"},
      {"Salto presiones bomba (m.c.a.)", "m.c.a."},
      {"Pérdidas W/mºC", "W/mºC"},
      {"Superficie de cada captador m2", "m2"},
      {"Orientación (-180<Az(º)<180) º", "º"},
      {"Calef.(ºC)", "ºC"},
      {"Eficiencia (%) Intercambiador", "%"},
      {"Equipos (W/m2) sensible", "W/m2"},
      {"Potencia nominal pico instalada (kWp) · Orient 1", "kWp"},
      {"Oeste · Altura (m)", "m"},
      {"Total · N, NE, NO", std::nullopt},
      {"Caudal(*)", std::nullopt},
      {"Datos ventilador · Salto P", std::nullopt},
      {"Conversor (inversor)", std::nullopt},
      {"nº renov/hora finales (utilizado por el programa)", std::nullopt},
      {"m2/persona", std::nullopt},  // the caption is the field, not its unit
      {"Total · O", std::nullopt},
  };
  for (const auto& [rotulo, unidad] : casos) EXPECT_EQ(entrada::UnidadDeRotulo(rotulo), unidad) << rotulo;
}

class CajaDelRango : public ::testing::Test {
 protected:
  std::string Caja() const {
    return host.mensajes.size() == 1 ? host.mensajes[0].texto
                                     : "(cajas: " + std::to_string(host.mensajes.size()) + ")";
  }
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
};

// The boxes of ValidarEntrada state the range the check applies, in the
// words of its rule, with the caption's unit.
TEST_F(CajaDelRango, ElRangoDeLaCajaEsElQueSeToma) {
  struct Caso {
    const char* rotulo;
    const char* clave;
    Magnitud magnitud;
    std::optional<entrada::Escritura> escritura;
    const char* tecleado;
    float anterior;
    const char* caja;
  };
  const Caso casos[] = {
      // A floor area is above 0: 0 refused, the box says so.
      {"Suelo habitable (m2)", "Area", Magnitud::Positiva, std::nullopt, "0", 1240.5f,
       "«Suelo habitable (m2)», debe ser mayor que 0 m2 y menor o igual que 900000 m2, se toma un valor de: 1240,5 m2"},
      // Letters in the same edit: the same range.
      {"Suelo habitable (m2)", "Area", Magnitud::Positiva, std::nullopt, "abc", 1240.5f,
       "«Suelo habitable (m2)», debe ser mayor que 0 m2 y menor o igual que 900000 m2, se toma un valor de: 1240,5 m2"},
      // A U edit of two decimals.
      {"U", "CoefU", Magnitud::SegunClave, entrada::Escritura{2}, "-1", 0.38f,
       "«U», debe ser mayor que 0 W/m2K y menor o igual que 10 W/m2K, se toma un valor de: 0,38 W/m2K"},
      // The caption's unit, not the key's ("litros").
      {"Volumen tanque (l)", "VolumenAcu", Magnitud::SegunClave, entrada::Escritura{0, 5, true}, "abc", 200,
       "«Volumen tanque (l)», debe estar entre 1 l y 500000 l, se toma un valor de: 200 l"},
      // A key without a maximum of its own: up to what no building passes.
      {"Nº equipos", "Cualquiera", Magnitud::NoNegativa, std::nullopt, "-3", 4,
       "«Nº equipos», debe estar entre 0 y 1000000000, se toma un valor de: 4"},
      // A thickness of three decimals: 0,00001 m shows as 0.
      {"esp", "EspesorNuevo", Magnitud::SegunClave, entrada::Escritura{3}, "5", 0.1f,
       "«esp», debe ser mayor que 0 m y menor o igual que 1 m, se toma un valor de: 0,1 m"},
  };
  for (const Caso& c : casos) {
    host.Limpiar();
    {
      const entrada::CampoEnCurso campo(c.rotulo);
      entrada::ValidarEntrada(c.tecleado, c.clave, c.anterior, c.magnitud, std::nullopt, c.escritura);
    }
    EXPECT_EQ(Caja(), c.caja) << c.rotulo << " ← " << c.tecleado;
  }
}

// A field where 0 means "none": 0 taken without a box, and the box of an
// entry below the minimum says 0 is taken too.
TEST_F(CajaDelRango, UnCampoDondeCeroEsNinguno) {
  const entrada::CampoEnCurso campo("Volumen tanque (l)");
  const entrada::Escritura entera{0, 5, true};
  EXPECT_EQ(entrada::ValidarEntradaEntre("0", 1, 500000, 200, entera, true), 0.0f);
  EXPECT_TRUE(host.mensajes.empty()) << Caja();
  EXPECT_EQ(entrada::ValidarEntradaEntre("-2", 1, 500000, 200, entera, true), std::nullopt);
  EXPECT_EQ(Caja(), "«Volumen tanque (l)», debe ser 0 l o estar entre 1 l y 500000 l, se toma un valor de: 200 l");
  host.Limpiar();
  // Without it 0 is below the minimum.
  EXPECT_EQ(entrada::ValidarEntradaEntre("0", 1, 500000, 200, entera), std::nullopt);
  EXPECT_EQ(Caja(), "«Volumen tanque (l)», debe estar entre 1 l y 500000 l, se toma un valor de: 200 l");
  host.Limpiar();
  // The edges are taken, just past them is refused.
  EXPECT_EQ(entrada::ValidarEntradaEntre("1", 1, 500000, 200, entera, true), 1.0f);
  EXPECT_EQ(entrada::ValidarEntradaEntre("500000", 1, 500000, 200, entera, true), 500000.0f);
  EXPECT_TRUE(host.mensajes.empty()) << Caja();
  EXPECT_EQ(entrada::ValidarEntradaEntre("500001", 1, 500000, 200, entera, true), std::nullopt);
  EXPECT_EQ(host.mensajes.size(), 1u);
}

// Each bound is taken, and one step of the edit past it is refused with one
// box, also where the float stored cannot tell the two apart (1 000 000 001
// and 1 000 000 000 are one float, so are 900 000,01 and 900 000).
TEST_F(CajaDelRango, UnPasoMasAllaDelBorde) {
  struct Caso {
    const char* tecleado;
    float minimo, maximo;
    entrada::Escritura escritura;
    bool tomado;
  };
  const entrada::Escritura entera{0, 5, true}, dos{2};
  const Caso casos[] = {
      {"1000000000", 0, 1e9f, entera, true},      {"1000000001", 0, 1e9f, entera, false},
      {"99999", 0, 99999, dos, true},             {"99999,01", 0, 99999, dos, false},
      {"900000", 0, 900000, dos, true},           {"900000,01", 0, 900000, dos, false},
      {"1000000", 0, 1e6f, dos, true},            {"1000000,01", 0, 1e6f, dos, false},
      {"10000", 0, 10000, dos, true},             {"10000,01", 0, 10000, dos, false},
      // Below the edit's last decimal it is the bound as shown.
      {"10000,004", 0, 10000, dos, true},         {"0,95", 0.05f, 0.95f, dos, true},
      {"0,96", 0.05f, 0.95f, dos, false},         {"0,05", 0.05f, 0.95f, dos, true},
      {"0,04", 0.05f, 0.95f, dos, false},
  };
  for (const Caso& c : casos) {
    host.Limpiar();
    const entrada::CampoEnCurso campo("Caudal");
    const std::optional<float> v = entrada::ValidarEntradaEntre(c.tecleado, c.minimo, c.maximo, 1, c.escritura);
    EXPECT_EQ(v.has_value(), c.tomado) << c.tecleado;
    EXPECT_EQ(host.mensajes.size(), c.tomado ? 0u : 1u) << c.tecleado << ": " << ::testing::PrintToString(host.Textos());
  }
  // With a key: a count past its most, and the key's own maximum.
  host.Limpiar();
  EXPECT_EQ(entrada::ValidarEntrada("1000000001", "Cualquiera", 4, Magnitud::NoNegativa, std::nullopt, entera),
            std::nullopt);
  EXPECT_EQ(host.mensajes.size(), 1u);
  host.Limpiar();
  EXPECT_EQ(entrada::ValidarEntrada("1000000000", "Cualquiera", 4, Magnitud::NoNegativa, std::nullopt, entera), 1e9f);
  EXPECT_TRUE(host.mensajes.empty()) << Caja();
  // The old value shown, typed back, is kept; one step past it is not.
  host.Limpiar();
  EXPECT_EQ(entrada::ValidarEntradaEntre("1000000001", 0, 1e9f, 1e9f, entera), std::nullopt);
  EXPECT_EQ(host.mensajes.size(), 1u);
}

}  // namespace
