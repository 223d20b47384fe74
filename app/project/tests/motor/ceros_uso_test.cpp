// The use, lighting and ventilation figures whose 0 is "none" only while the
// building leaves them unused: a 0 written where the windows ask for the
// figure is named when the file opens and refused before a run; where they
// do not, it opens without a word; a file without the figure gets what a new
// building has. The cases come from the book's tables (every such field) and
// the book's lists (every use profile and ventilation kind).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/inicio.h"
#include "app/model/ventana_principal.h"
#include "app/project/escritor/guardar.h"
#include "app/project/tests/ceros_del_libro.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

namespace fs = std::filesystem;
using D = DatosGenerales;

// The fields of the use and renewables tables whose 0 is none only where the
// record leaves them unused.
std::vector<const rangos::Campo<D>*> CamposPedidos() {
  std::vector<const rangos::Campo<D>*> v;
  for (const auto* tabla : {&rangos::CamposUsoYVentilacion(), &rangos::CamposRenovables()})
    for (const rangos::Campo<D>& c : *tabla)
      if (c.pedido != nullptr && c.rango.ceroEsNada && c.rango.minimo > 0.0f) v.push_back(&c);
  return v;
}

std::vector<std::string> Lista(const char* hoja) {
  const rangos::Opcion* o = rangos::OpcionDeHoja(hoja);
  EXPECT_NE(o, nullptr) << hoja;
  return o != nullptr ? rangos::Items(*o) : std::vector<std::string>{};
}

// Every kind of building the windows tell apart for these fields: each use
// profile with each ventilation kind, flow modulation and humidification.
std::vector<std::function<void(D&)>> Variantes() {
  std::vector<std::function<void(D&)>> v;
  for (int uso = 0; uso <= 15; ++uso)
    for (const std::string& ventilacion : Lista("TipoVentilacion2"))
      for (const std::string& manejo : Lista("ManejoVentilacion"))
        for (const std::string& co2 : Lista("TipoCO2"))
          for (const std::string& humectacion : Lista("UTAHumectacion"))
            v.push_back([=](D& d) {
              d.PerfilUso = uso;
              d.TipoVentilacion2 = ventilacion;
              d.ManejoVentilacion = manejo;
              d.TipoCO2 = co2;
              d.UTAHumectacion = humectacion;
            });
  return v;
}


// What a building of `d`'s kind has for a leaf its file leaves out: a new
// building's (the ventilation's figures, 14 ºC, 30 %, 1 unit, 0,6; one
// dwelling; the limit of the use's load, 5, 8 or 10 W/m2 per 100 lux for a
// low, medium or high one), but the illuminance, which the power and the
// VEII the file keeps give (the page shows VEII = 100 × W/m2 / lux).
float Nuevo(const std::string& hoja, const D& d) {
  if (hoja == "Lux") return 100.0f * d.EPotIluMax / d.VEII;
  if (hoja == "VEIIMax") return principal::LimiteVEEIDeUso(d.PerfilUso);
  D nuevo;
  inicio::DatosGeneralesNuevos(nuevo, "29/12/2026");
  nuevo.PonerVentilacionPorDefecto();
  const rangos::Campo<D>* c = nullptr;
  for (const rangos::Campo<D>* x : CamposPedidos())
    if (x->hoja == hoja) c = x;
  return c != nullptr ? nuevo.*c->real : -1.0f;
}

class CerosUso : public prueba::ProyectosEnCarpeta {
 protected:
  // The road project opened, made of the kind `variante` gives, saved.
  std::string Proyecto(const std::function<void(D&)>& variante) {
    const fs::path fichero = Carpeta() / "proyectos" / "local_comercial.xml";
    prueba::Escribir(fichero, sin_sentido::Recorrido("local_comercial.xml"));
    Abrir(fichero);
    Edificio& e = *Form1->Gestor->activo;
    D d = e.GetDatosGenerales();
    variante(d);
    e.SetDatosGenerales(d);
    return Guardado();
  }

  D Datos() { return Activo().GetDatosGenerales(); }
};

// Of the kinds a project can be made, the first for which the field is
// asked for (or not), on the road project's own data.
std::optional<std::function<void(D&)>> Primera(const rangos::Campo<D>& c, const D& base, bool pedido) {
  for (const auto& f : Variantes()) {
    D d = base;
    f(d);
    if (c.pedido(d) == pedido) return f;
  }
  return std::nullopt;
}

TEST_F(CerosUso, UnCeroDondeSePideSeNombraYSeRechazaYDondeNoSeCalla) {
  const std::vector<const rangos::Campo<D>*> campos = CamposPedidos();
  // The ventilation panel's, the lighting page's and the block's dwellings at least.
  ASSERT_GE(campos.size(), 7u);
  Proyecto([](D&) {});
  const D base = Datos();
  for (const rangos::Campo<D>* c : campos) {
    SCOPED_TRACE(c->hoja);
    rangos::Rango sinNinguno = c->rango;
    sinNinguno.ceroEsNada = false;
    // "0 ºC no está entre 10 y 20 ºC".
    const std::string motivo = rangos::Motivo(sinNinguno, 0.0);
    ASSERT_FALSE(motivo.empty());
    const auto pedida = Primera(*c, base, true), callada = Primera(*c, base, false);
    ASSERT_TRUE(pedida && callada);

    const std::string conCampo = Proyecto(*pedida);
    ASSERT_FALSE(ceros::Lugares(conCampo, c->hoja).empty()) << "la hoja no se guarda";
    std::vector<std::string> m = AbrirTexto(ceros::ConCero(conCampo, c->hoja));
    EXPECT_TRUE(Nombra(m, c->hoja, motivo)) << ::testing::PrintToString(m);
    EXPECT_TRUE(Rechaza(motivo));

    // A file without the leaf: what a new building of that kind has, unsaid.
    m = AbrirTexto(ceros::SinHoja(conCampo, c->hoja));
    EXPECT_FALSE(Nombra(m, c->hoja)) << ::testing::PrintToString(m);
    EXPECT_FALSE(Rechaza(motivo));
    EXPECT_FLOAT_EQ(Datos().*c->real, Nuevo(c->hoja, Datos()));

    m = AbrirTexto(ceros::ConCero(Proyecto(*callada), c->hoja));
    EXPECT_FALSE(Nombra(m, c->hoja)) << ::testing::PrintToString(m);
    EXPECT_FALSE(Rechaza(motivo));
  }
}

}  // namespace

namespace {

// What the program makes holds no 0 where its windows ask for the figure:
// the road projects and a new building of every use, saved, reopen without
// a word about these leaves.
TEST_F(CerosUso, LasObrasDelProgramaNoDejanUnCeroDondeSePide) {
  std::vector<std::pair<std::string, std::string>> guardados;
  for (const char* nombre : {"local_comercial.xml", "bloque_viviendas.xml", "local_instalaciones.xml"}) {
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, sin_sentido::Recorrido(nombre));
    Abrir(fichero);
    guardados.push_back({nombre, Guardado()});
  }
  for (int uso = 0; uso <= 15; ++uso) {
    Form1->Gestor->Reiniciar();
    Edificio& e = Activo();
    D d = e.GetDatosGenerales();
    inicio::DatosGeneralesNuevos(d, "29/12/2026");
    d.PerfilUso = uso;
    e.SetDatosGenerales(d);
    principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(uso));
    Recinto& z = *e.GetRecinto(0);
    z.Suelo_habitable_m2 = 100;
    z.Volumen_total_m3 = 270;
    for (const rangos::Campo<D>* c : CamposPedidos())
      if (c->pedido(Datos())) {
        EXPECT_NE(Datos().*c->real, 0.0f) << "uso " << uso << ": " << c->hoja;
      }
    guardados.push_back({"nuevo de uso " + std::to_string(uso), Guardado()});
  }
  for (const auto& [nombre, texto] : guardados) {
    SCOPED_TRACE(nombre);
    const std::vector<std::string> m = AbrirTexto(texto);
    for (const rangos::Campo<D>* c : CamposPedidos()) EXPECT_FALSE(Nombra(m, c->hoja)) << ::testing::PrintToString(m);
  }
}

// The pressure is the program's figure: at sea level (101325 Pa) or the
// altitude's. One no altitude gives, 0 among them, is named with the
// figure the building's altitude gives, taken in its place; a file without
// it gets the altitude's, unsaid; the two the radio buttons store stay.
TEST_F(CerosUso, LaPresionDeUnFicheroEsLaDeUnaCota) {
  const std::string texto = Proyecto([](D&) {});
  const int cota = Activo().GetLocalizacion().asnm;
  const int deLaCota = basicas::PresionTotalPorCota(cota);
  const std::vector<ceros::Valor> lugares = ceros::Lugares(texto, "Pt");
  ASSERT_EQ(lugares.size(), 1u);
  const auto conPresion = [&](const std::string& pt) {
    std::string t = texto;
    t.replace(lugares[0].posicion, lugares[0].texto.size(), pt);
    return t;
  };
  struct Caso {
    std::string presion;  // written; "" leaves the leaf out
    bool nombrada;
    int tomada;
  };
  // 50000 Pa is the air of some 5600 m, above the highest altitude the
  // program takes; 200000 Pa no air on earth has.
  const Caso casos[] = {{"0", true, deLaCota},
                        {"50000", true, deLaCota},
                        {"200000", true, deLaCota},
                        {"", false, deLaCota},
                        {"101325", false, 101325},
                        {std::to_string(deLaCota), false, deLaCota}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.presion);
    const std::vector<std::string> m = AbrirTexto(c.presion.empty() ? ceros::SinHoja(texto, "Pt") : conPresion(c.presion));
    EXPECT_EQ(Nombra(m, "Pt", "se toma"), c.nombrada) << ::testing::PrintToString(m);
    EXPECT_EQ(Activo().GetLocalizacion().Pt, c.tomada);
  }
}

}  // namespace
