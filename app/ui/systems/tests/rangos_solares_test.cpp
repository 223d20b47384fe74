// Each number the two solar tabs store is read by the range the readers
// check a file against: the tabs' own rows, each with its entry of the range
// table, and the store takes the ends of that range and refuses past them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/systems/guardado_solar.h"
#include "platform/rtl/host.h"

namespace equipos {
namespace {

using D = DatosGenerales;

// A number as typed, with a decimal comma.
std::string Tecleado(double v, int decimales) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", decimales, v);
  std::string s = b;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

int DecimalesDe(const char* edit) {
  for (const CampoSolar& c : CamposSolares())
    if (std::string(c.edit) == edit) return c.decimales;
  ADD_FAILURE() << edit << " no está entre los campos de las pestañas";
  return 0;
}

const rangos::Campo<D>* EntradaDe(const FilaSolar& f) {
  return f.entero != nullptr ? rangos::CampoDe(f.entero) : rangos::CampoDe(f.real);
}

TEST(UnRangoPorCampo, LasFilasDeLasPestanasSolaresTienenSuRango) {
  int filas = 0;
  for (const FilaSolar& f : FilasSolares()) {
    SCOPED_TRACE(f.edit);
    const rangos::Campo<D>* c = EntradaDe(f);
    ASSERT_NE(c, nullptr) << "el campo de la edición no tiene rango";
    EXPECT_TRUE(rangos::Motivo(c->rango, c->rango.maximo).empty());
    // A row read through a key reads the table entry's key.
    if (f.porClave) {
      ASSERT_NE(c->clave, nullptr);
      const rangos::Rango* r = rangos::RangoDeClave(c->clave);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(c->rango.maximo, r->maximo);
    }
    ++filas;
  }
  // Every photovoltaic input but the computed loss, every solar-thermal edit.
  EXPECT_EQ(filas, 35);
  const rangos::Campo<D>* f = rangos::CampoDe(&D::Aporte_solar_tanto_por_cien);
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(f->clave, "Porcentaje_solar");
}

class RangosSolares : public ::testing::Test {
 protected:
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  std::map<std::string, std::string> textos;

  EdicionesSolares Ediciones() {
    EdicionesSolares e;
    e.texto = [this](const std::string& edit) {
      auto i = textos.find(edit);
      return i == textos.end() ? std::string("0") : i->second;
    };
    e.escrito = [](const std::string&) -> const std::string* { return nullptr; };
    return e;
  }
};

// The ends of each row's range are taken; one step of the edit past the
// maximum or below the minimum is refused with
// one box and the field keeps its value.
TEST_F(RangosSolares, LosExtremosSeTomanYMasAllaSeRechazan) {
  for (const FilaSolar& f : FilasSolares()) {
    SCOPED_TRACE(f.edit);
    const rangos::Campo<D>* c = EntradaDe(f);
    ASSERT_NE(c, nullptr);
    const rangos::Rango& r = c->rango;
    const int decimales = f.entero != nullptr ? 0 : DecimalesDe(f.edit);
    const double paso = std::pow(10.0, -decimales);
    const auto guardado = [&](const GuardadoSolar& g) {
      return f.entero != nullptr ? static_cast<double>(g.datos.*f.entero) : static_cast<double>(g.datos.*f.real);
    };
    DatosGenerales antes;
    if (f.entero != nullptr) antes.*f.entero = 0; else antes.*f.real = 0;

    for (const double extremo : {static_cast<double>(r.minimo), static_cast<double>(r.maximo)}) {
      host.mensajes.clear();
      textos = {{"Editf", "50"}, {f.edit, Tecleado(extremo, decimales)}};
      const GuardadoSolar g = GuardarSolar(antes, Ediciones());
      EXPECT_TRUE(host.mensajes.empty()) << textos[f.edit];
      EXPECT_NEAR(guardado(g), extremo, paso / 2) << textos[f.edit];
    }

    // One step as the edit shows the number (five significant digits: a
    // step of 1 past 99999 shows, one of 0,01 does not).
    const auto pasoEn = [&](double v, double sentido) {
      double p = paso;
      if (f.entero == nullptr)
        while (entrada::ComoSeEscribe(static_cast<float>(v + sentido * p), {decimales, 5, false}) ==
               static_cast<float>(v))
          p *= 10;
      return v + sentido * p;
    };
    std::vector<double> fuera = {pasoEn(r.maximo, 1)};
    // Below a minimum above 0 that 0 stands beside: a negative number.
    fuera.push_back(r.ceroEsNada && r.minimo > 0.0f ? -paso : pasoEn(r.minimo, -1));
    for (const double v : fuera) {
      host.mensajes.clear();
      textos = {{"Editf", "50"}, {f.edit, Tecleado(v, decimales)}};
      const GuardadoSolar g = GuardarSolar(antes, Ediciones());
      EXPECT_EQ(host.mensajes.size(), 1u) << textos[f.edit];
      EXPECT_EQ(guardado(g), 0.0) << textos[f.edit];
    }
  }
}

}  // namespace
}  // namespace equipos
