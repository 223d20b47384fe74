// Numbers typed into the windows: a refused entry names the value kept and
// returns nothing; a quantity is never negative, absurd or (a U) 0; the
// key's own range and kind keep their rule with a single box; thousands
// grouped when both separators appear.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "platform/rtl/host.h"
#include "app/model/creible.h"

namespace {

using entrada::Magnitud;

struct CasoEntrada {
  const char* texto;
  const char* clave;
  Magnitud magnitud;
  std::optional<float> valor;  // nothing: refused
  const char* caja;            // caption of the one box, "" for none
  const char* nombra;          // end of the box's text ("" for none)
};

const CasoEntrada kCasos[] = {
    // Not a number as a whole: refused, the old value (7) named.
    {"abc", "Area", Magnitud::SegunClave, std::nullopt, "Se espera un nº real y no una letra",
     "se toma un valor de: 7 m2"},
    {"", "Long", Magnitud::SegunClave, std::nullopt, "Se espera un nº real y no una letra",
     "se toma un valor de: 7 m"},
    {"12abc", "Area", Magnitud::SegunClave, std::nullopt, "Se espera un nº real y no una letra", ""},
    {"1,2,3", "Area", Magnitud::SegunClave, std::nullopt, "Se espera un nº real y no una letra", ""},
    {"abc", "NViviendas", Magnitud::SegunClave, std::nullopt, "Se espera un nº entero y no una letra",
     "se toma un valor de: 7"},
    // Quantities: negative, absurd, a U of 0.
    {"-5", "Area", Magnitud::SegunClave, std::nullopt, "Se espera un mayor o igual al mínimo",
     "se toma un valor de: 7 m2"},
    {"1e30", "Volumen", Magnitud::SegunClave, std::nullopt, "Se espera un menor o igual al máximo",
     "se toma un valor de: 7 m3"},
    {"1e60", "Long", Magnitud::SegunClave, std::nullopt, "Se espera un menor o igual al máximo", ""},
    {"0", "CoefU", Magnitud::SegunClave, std::nullopt, "Se espera un mayor o igual al mínimo",
     "se toma un valor de: 7 W/m2K"},
    {"-5", "Cualquiera", Magnitud::NoNegativa, std::nullopt, "Se espera un mayor o igual al mínimo", ""},
    {"0", "Cualquiera", Magnitud::NoNegativa, 0.0f, "", ""},
    {"-5", "Cualquiera", Magnitud::SegunClave, -5.0f, "", ""},
    // The key's own rule, one box.
    {"12", "FSCristal", Magnitud::SegunClave, 0.8f, "Se espera un menor o igual al máximo",
     "se toma un valor de: 0,8"},
    // A fraction where a whole number goes: refused, the old value kept.
    {"-2.5", "RatioVent", Magnitud::SegunClave, std::nullopt, "Se espera un nº entero y no un real",
     "se toma un valor de: 7 m3/h"},
    {"2,7", "NVentanas", Magnitud::SegunClave, std::nullopt, "Se espera un nº entero y no un real",
     "se toma un valor de: 7"},
    {"-3", "RatioVent", Magnitud::SegunClave, 1000.0f, "Se espera un mayor o igual al mínimo", ""},
    {"-5", "TACS", Magnitud::SegunClave, 50.0f, "Se espera un mayor o igual al mínimo", ""},
    {"0", "PotCale", Magnitud::SegunClave, 24.0f, "Se espera un mayor o igual al mínimo", ""},
    {"950000", "Area", Magnitud::SegunClave, 0.0f, "Se espera un menor o igual al máximo", ""},
    // Separators.
    {"1.234,5", "Area", Magnitud::SegunClave, 1234.5f, "", ""},
    {"1,234.5", "Area", Magnitud::SegunClave, 1234.5f, "", ""},
    {"1.5", "Area", Magnitud::SegunClave, 1.5f, "", ""},
    {" 3,25 ", "Area", Magnitud::SegunClave, 3.25f, "", ""},
    {"-12,5", "Puente", Magnitud::SegunClave, 0.3f, "Se espera un mayor o igual al mínimo", ""},
    {"-0,5", "Puente", Magnitud::SegunClave, -0.5f, "", ""},
    {"1.234.567,5", "Consumo_agua_litros_dias", Magnitud::SegunClave, std::nullopt,
     "Se espera un nº entero y no un real", "se toma un valor de: 7 l/día"},
    {"1.234.567,0", "Consumo_agua_litros_dias", Magnitud::SegunClave, 1234567.0f, "", ""},
};

class EntradaTecleada : public ::testing::TestWithParam<CasoEntrada> {
 protected:
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
};

TEST_P(EntradaTecleada, UnaCajaComoMuchoYNadaSiSeRechaza) {
  const CasoEntrada& c = GetParam();
  const std::optional<float> v = entrada::ValidarEntrada(c.texto, c.clave, 7.0f, c.magnitud);
  EXPECT_EQ(v.has_value(), c.valor.has_value()) << c.texto << " " << c.clave;
  if (v && c.valor) {
    EXPECT_FLOAT_EQ(*v, *c.valor);
  }
  if (std::string(c.caja).empty()) {
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    return;
  }
  ASSERT_EQ(host.mensajes.size(), 1u) << c.texto << " " << c.clave;
  EXPECT_EQ(host.mensajes[0].titulo, c.caja);
  const std::string fin = c.nombra;
  const std::string& t = host.mensajes[0].texto;
  if (!fin.empty()) {
    EXPECT_EQ(t.substr(t.size() - std::min(t.size(), fin.size())), fin) << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Tabla, EntradaTecleada, ::testing::ValuesIn(kCasos));

TEST(EntradaTecleadaEntre, FueraDelIntervaloSeRechazaConUnaCaja) {
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  EXPECT_EQ(entrada::ValidarEntradaEntre("-5", 0.0f, 90.0f, 30.0f), std::nullopt);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "El valor, debe estar entre 0 y 90, se toma un valor de: 30");
  EXPECT_EQ(entrada::ValidarEntradaEntre("-180", -180.0f, 180.0f, 0.0f), -180.0f);
  EXPECT_EQ(entrada::ValidarEntradaEntre("1e30", -180.0f, 180.0f, 0.0f), std::nullopt);
  EXPECT_EQ(host.mensajes.size(), 2u);
  // Past single precision, or letters: refused too, one box naming the
  // interval and the value kept (never a substitute inside the interval).
  for (const char* texto : {"1e40", "-1e40", "abc", ""}) {
    SCOPED_TRACE(texto);
    host.Limpiar();
    EXPECT_EQ(entrada::ValidarEntradaEntre(texto, 0.0f, 90.0f, 45.0f), std::nullopt);
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].texto, "El valor, debe estar entre 0 y 90, se toma un valor de: 45");
  }
}

TEST(EntradaTecleadaSinCaja, SoloNumerosEnterosYFinitos) {
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  EXPECT_EQ(entrada::LeerTecleado("1.234,5"), 1234.5f);
  EXPECT_EQ(entrada::LeerTecleado("-5"), -5.0f);
  EXPECT_EQ(entrada::LeerTecleado("1e"), std::nullopt);
  EXPECT_EQ(entrada::LeerTecleado("-"), std::nullopt);
  EXPECT_EQ(entrada::LeerTecleado("1e60"), std::nullopt);
  EXPECT_EQ(entrada::LeerTecleado(""), std::nullopt);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST(EntradaTecleadaSinCaja, ValidarDatoAgrupaMilesConLosDosSeparadores) {
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  EXPECT_EQ(FunBas->ValidarDato("1.234,5", "Area"), 1234.5f);
  EXPECT_EQ(FunBas->ValidarDato("1,234.5", "Area"), 1234.5f);
  EXPECT_EQ(FunBas->ValidarDato("3,5", "Area"), 3.5f);
  EXPECT_TRUE(host.mensajes.empty());
}


// Number texts as a certifier types them, with the value each gives and
// the one box it shows. The figures are worked by hand: "1e3" is 10^3 =
// 1000; "2,5e2" is 2,5 x 100 = 250; 0,0001 written with two decimals is
// 0,00 and with one 0,0; 0,4567 with two decimals is 0,46.
struct CasoTexto {
  const char* texto;
  const char* clave;
  float anterior;
  Magnitud magnitud;
  int decimales;               // the edit's decimals; -1: as typed
  std::optional<float> valor;  // nothing: refused
  const char* caja;            // caption of the one box, "" for none
  const char* mensaje;         // its whole text
};

const CasoTexto kTextos[] = {
    // An exponent makes a whole number whole, also under an integer key.
    {"1e3", "NViviendas", 7, Magnitud::SegunClave, -1, 1000.0f, "", ""},
    {"1e3", "Cota", 7, Magnitud::SegunClave, 0, 1000.0f, "", ""},
    {"2,5e2", "NViviendas", 7, Magnitud::SegunClave, -1, 250.0f, "", ""},
    // Past the key's maximum: the key's substitute, named in its box.
    {"1e3", "TCalef", 60, Magnitud::SegunClave, 0, 80.0f, "Se espera un menor o igual al máximo",
     "La temperatura de impulsión del sistema de calefacción, debe estar entre 1 ºC y 95 ºC, se toma un valor de: "
     "80 ºC"},
    {"1e30", "TCalef", 60, Magnitud::SegunClave, 0, 80.0f, "Se espera un menor o igual al máximo",
     "La temperatura de impulsión del sistema de calefacción, debe estar entre 1 ºC y 95 ºC, se toma un valor de: "
     "80 ºC"},
    {"1e30", "Cota", 650, Magnitud::SegunClave, 0, 0.0f, "Se espera un menor o igual al máximo",
     "La cota, debe estar entre -300 m y 4000 m, se toma un valor de: 0 m"},
    {"99999999999999999999", "Cota", 650, Magnitud::SegunClave, 0, 0.0f, "Se espera un menor o igual al máximo",
     "La cota, debe estar entre -300 m y 4000 m, se toma un valor de: 0 m"},
    // A count past any building is refused, the old count kept.
    {"1e30", "NViviendas", 7, Magnitud::SegunClave, -1, std::nullopt, "Se espera un menor o igual al máximo", ""},
    // A fraction under an integer key is refused: the old value stays, named.
    {"1.5", "Cota", 650, Magnitud::SegunClave, 0, std::nullopt, "Se espera un nº entero y no un real",
     "La cota, debe estar entre -300 m y 4000 m, se toma un valor de: 650 m"},
    // Checked as the edit shows it: 0,0001 in a two-decimal U edit is a U
    // of 0, refused; the box names the U kept as the edit writes it.
    {"0,0001", "CoefU", 0.38f, Magnitud::SegunClave, 2, std::nullopt, "Se espera un mayor o igual al mínimo",
     "El coeficiente de transferencia de calor, debe ser mayor que 0 W/m2K y menor o igual que 10 W/m2K, se toma un "
     "valor de: 0,38 W/m2K"},
    {"-0", "CoefU", 0.38f, Magnitud::SegunClave, 2, std::nullopt, "Se espera un mayor o igual al mínimo",
     "El coeficiente de transferencia de calor, debe ser mayor que 0 W/m2K y menor o igual que 10 W/m2K, se toma un "
     "valor de: 0,38 W/m2K"},
    {"0,0001", "Area", 7, Magnitud::Positiva, 1, std::nullopt, "Se espera un mayor o igual al mínimo",
     "El área, debe ser mayor que 0 m2 y menor o igual que 900000 m2, se toma un valor de: 7 m2"},
    // Past the key's maximum its substitute, 0, is no floor area: refused;
    // the box states the same range, 0 not taken.
    {"950000", "Area", 1240.5f, Magnitud::Positiva, 1, std::nullopt, "Se espera un menor o igual al máximo",
     "El área, debe ser mayor que 0 m2 y menor o igual que 900000 m2, se toma un valor de: 1240,5 m2"},
    // Where 0 means none it is taken.
    {"0,0001", "Area", 7, Magnitud::SegunClave, 1, 0.0f, "", ""},
    {"0,4567", "Area", 7, Magnitud::SegunClave, 2, 0.46f, "", ""},
    // Lengths that cannot be negative are refused; out of the key's range
    // the key's substitute (0,2 m), its bounds written as typed (0,1, not
    // 0,100000001490116).
    {"-5", "Forjado", 0.35f, Magnitud::SegunClave, 2, std::nullopt, "Se espera un mayor o igual al mínimo",
     "El espesor del forjado, debe estar entre 0,1 m y 0,5 m, se toma un valor de: 0,35 m"},
    {"1e30", "AnchuraPilar", 0.3f, Magnitud::SegunClave, 2, std::nullopt, "Se espera un menor o igual al máximo",
     "La anchura del pilar, debe estar entre 0,1 m y 0,5 m, se toma un valor de: 0,3 m"},
    {"0,7", "Forjado", 0.35f, Magnitud::SegunClave, 2, 0.2f, "Se espera un menor o igual al máximo",
     "El espesor del forjado, debe estar entre 0,1 m y 0,5 m, se toma un valor de: 0,2 m"},
    // A load without a key that cannot be negative: no "-INF y INF"; the
    // range it takes, up to what no building passes.
    {"abc", "Cualquiera", 10, Magnitud::NoNegativa, 2, std::nullopt, "Se espera un nº real y no una letra",
     "El valor, debe estar entre 0 y 1000000000, se toma un valor de: 10"},
    {"12abc", "Cualquiera", 10, Magnitud::NoNegativa, 2, std::nullopt, "Se espera un nº real y no una letra", ""},
    {"NaN", "Area", 7, Magnitud::SegunClave, 1, std::nullopt, "Se espera un nº real y no una letra",
     "El área, debe estar entre 0 m2 y 900000 m2, se toma un valor de: 7 m2"},
    {"inf", "Area", 7, Magnitud::SegunClave, 1, std::nullopt, "Se espera un nº real y no una letra", ""},
    {"12,5,3", "Area", 7, Magnitud::SegunClave, 1, std::nullopt, "Se espera un nº real y no una letra", ""},
    // Blanks, a lone separator either way, a minus zero.
    {" 12 ", "Area", 7, Magnitud::SegunClave, 1, 12.0f, "", ""},
    {"1,234", "Area", 7, Magnitud::SegunClave, 3, 1.234f, "", ""},
    {"1.234", "Area", 7, Magnitud::SegunClave, 3, 1.234f, "", ""},
    {"-0", "Area", 7, Magnitud::SegunClave, 1, 0.0f, "", ""},
    // The shown value typed again is the stored one, even where the key's
    // range or the U rule would not take it (a pump efficiency of 0 read
    // from a file, the U of 0 of an unused construction).
    {"0", "RendB", 0, Magnitud::SegunClave, 2, 0.0f, "", ""},
    {"0,00", "CoefU", 0, Magnitud::SegunClave, 2, 0.0f, "", ""},
    {"0,38", "CoefU", 0.379999995f, Magnitud::SegunClave, 2, 0.379999995f, "", ""},
    {"0,5", "RendB", 0, Magnitud::SegunClave, 2, 0.5f, "", ""},
};

class TextosDeNumero : public ::testing::TestWithParam<CasoTexto> {
 protected:
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
};

TEST_P(TextosDeNumero, ValorYCaja) {
  const CasoTexto& c = GetParam();
  const std::optional<entrada::Escritura> escritura =
      c.decimales < 0 ? std::nullopt : std::optional<entrada::Escritura>(entrada::Escritura{c.decimales, 5, false});
  const std::optional<float> v =
      entrada::ValidarEntrada(c.texto, c.clave, c.anterior, c.magnitud, std::nullopt, escritura);
  ASSERT_EQ(v.has_value(), c.valor.has_value()) << c.texto << " " << c.clave << " " << v.value_or(-1);
  if (v) {
    EXPECT_FLOAT_EQ(*v, *c.valor) << c.texto << " " << c.clave;
    EXPECT_FALSE(std::signbit(*v)) << c.texto;
  }
  if (std::string(c.caja).empty()) {
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    return;
  }
  ASSERT_EQ(host.mensajes.size(), 1u) << c.texto << " " << c.clave;
  EXPECT_EQ(host.mensajes[0].titulo, c.caja);
  if (!std::string(c.mensaje).empty()) {
    EXPECT_EQ(host.mensajes[0].texto, c.mensaje);
  }
}

INSTANTIATE_TEST_SUITE_P(Tabla, TextosDeNumero, ::testing::ValuesIn(kTextos));

// A number of a message as the screen writes it: the edit's decimals with
// the trailing zeros dropped, or the shortest text of the float.
// The one number formatter of the messages.
TEST(TextoDeMensaje, SinRuidoDeComaFlotante) {
  EXPECT_EQ(creible::Texto(0.38f, 2), "0,38");
  EXPECT_EQ(creible::Texto(24.0f, 2), "24");
  EXPECT_EQ(creible::Texto(12.5f, 2), "12,5");
  EXPECT_EQ(creible::Texto(0.001f, 2), "0");
  EXPECT_EQ(creible::Texto(-0.001f, 2), "0");
  EXPECT_EQ(creible::TextoExacto(0.38f), "0,38");
  EXPECT_EQ(creible::TextoExacto(0.01f), "0,01");
  EXPECT_EQ(creible::TextoExacto(1e-5f), "0,00001");
  EXPECT_EQ(creible::TextoExacto(1e9f), "1000000000");
}

// While a field is in course every box names it as the window labels it,
// in place of its key's description: the key "QTCal" of an electric input,
// "NEmisores" of a unit count, "Cualquiera" of any number.
TEST(CampoEnCurso, LaCajaNombraElCampoComoLoRotulaLaVentana) {
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  struct Caso {
    const char* rotulo;
    const char* texto;
    const char* clave;
    float anterior;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"Pot. eléctrica (kW)", "abc", "CTCal", 2.5f,
       "«Pot. eléctrica (kW)», debe estar entre 0 kW y 99999 kW, se toma un valor de: 2,5 kW"},
      {"Nº equipos", "-3", "NEmisores", 4, "«Nº equipos», debe estar entre 0 y 1000000000, se toma un valor de: 4"},
      {"  UA   (W/ºC) ", "xyz", "PerDeposito", 6.46f,
       "«UA (W/ºC)», debe estar entre 0 W/ºC y 1000 W/ºC, se toma un valor de: 6,46 W/ºC"},
      // A field without bounds asks for a number; a caption that is a unit alone names none.
      {"L/h", "", "Cualquiera", 10, "«L/h», debe ser un número, se toma un valor de: 10"},
  };
  for (const Caso& c : casos) {
    host.Limpiar();
    {
      const entrada::CampoEnCurso campo(c.rotulo);
      EXPECT_EQ(entrada::ValidarEntrada(c.texto, c.clave, c.anterior), std::nullopt) << c.rotulo;
    }
    ASSERT_EQ(host.mensajes.size(), 1u) << c.rotulo;
    EXPECT_EQ(host.mensajes[0].texto, c.mensaje);
  }
  // Scopes nest; out of them the key's description again; an empty caption
  // names nothing.
  {
    const entrada::CampoEnCurso fuera("Fuera");
    {
      const entrada::CampoEnCurso dentro("Dentro");
      EXPECT_EQ(entrada::NombreCampo("El valor"), "«Dentro»");
    }
    EXPECT_EQ(entrada::NombreCampo("El valor"), "«Fuera»");
    EXPECT_EQ(entrada::ConCampo("Falta algo"), "«Fuera»: Falta algo");
  }
  EXPECT_EQ(entrada::NombreCampo("El valor"), "El valor");
  EXPECT_EQ(entrada::ConCampo("Falta algo"), "Falta algo");
  {
    const entrada::CampoEnCurso vacio("  ");
    EXPECT_EQ(entrada::NombreCampo("La cota"), "La cota");
  }
}

TEST(CampoEnCurso, SinBlancosSueltos) {
  const std::pair<const char*, const char*> casos[] = {
      {"El valor, debe estar entre -INF  y INF , se toma un valor de: 0 ",
       "El valor, debe estar entre -INF y INF, se toma un valor de: 0"},
      {"  La pérdida de calor , debe", "La pérdida de calor, debe"},
      {"Volumen\t(litros )", "Volumen (litros)"},
      {"a ; b", "a; b"},
      {"", ""},
  };
  for (const auto& [texto, limpio] : casos) EXPECT_EQ(entrada::SinBlancosSueltos(texto), limpio) << texto;
}

}  // namespace
