// Numbers typed into the windows: a refused entry names the value kept and
// returns nothing; a quantity is never negative, absurd or (a U) 0; the
// key's own range and kind keep their rule with a single box; thousands
// grouped when both separators appear.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "platform/rtl/host.h"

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
     "se toma un valor de: 7 "},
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
     "se toma un valor de: 0,800000011920929 "},
    {"-2.5", "RatioVent", Magnitud::SegunClave, 1000.0f, "Se espera un mayor o igual al mínimo", ""},
    {"2,7", "NVentanas", Magnitud::SegunClave, 2.0f, "Se espera un nº entero y no un real", ""},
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
    {"1.234.567,5", "Consumo_agua_litros_dias", Magnitud::SegunClave, 1234567.0f,
     "Se espera un nº entero y no un real", ""},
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
  EXPECT_EQ(host.mensajes[0].texto, "El valor, debe estar entre 0  y 90 , se toma un valor de: 30 ");
  EXPECT_EQ(entrada::ValidarEntradaEntre("-180", -180.0f, 180.0f, 0.0f), -180.0f);
  EXPECT_EQ(entrada::ValidarEntradaEntre("1e30", -180.0f, 180.0f, 0.0f), std::nullopt);
  EXPECT_EQ(host.mensajes.size(), 2u);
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

}  // namespace
