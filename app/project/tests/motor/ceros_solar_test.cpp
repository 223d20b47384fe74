// The solar-thermal store (its volume and L/D), whose 0 is "none" only where
// the systems window does not ask for it: a 0 written where it asks is named
// when the file opens and refused before a run; where it does not, it opens
// without a word; a file without the leaf gets what the tab sizes for the
// collector field. The kinds come from the book's lists (every mode, every
// scheme, every feed of the hot-water installation).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_solar.h"
#include "app/project/escritor/guardar.h"
#include "app/project/tests/ceros_del_libro.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

namespace fs = std::filesystem;
using D = DatosGenerales;

std::vector<std::string> Lista(const char* hoja) {
  const rangos::Opcion* o = rangos::OpcionDeHoja(hoja);
  EXPECT_NE(o, nullptr) << hoja;
  return o != nullptr ? rangos::Items(*o) : std::vector<std::string>{};
}

const rangos::Campo<D>& CampoDe(float D::*m) { return *rangos::CampoDe(m); }

// The store's two fields.
std::vector<const rangos::Campo<D>*> Campos() { return {&CampoDe(&D::Volumen_Dep_ST), &CampoDe(&D::LD_Dep_ST)}; }

// A kind of building for the store: the mode, the scheme, the feed of the
// road project's hot-water boiler (a tank behind an exchanger) and whether
// it has collectors (8 of 2,1 m2).
struct Variante {
  std::string modo;
  int esquema;
  std::string alimentacion;
  bool colectores;
};

std::string Nombre(const Variante& v) {
  return v.modo + ", esquema " + std::to_string(v.esquema) + ", «" + v.alimentacion + "»" +
         (v.colectores ? ", con captadores" : ", sin captadores");
}

// Every mode, every scheme item (none chosen among them) and every feed.
std::vector<Variante> Variantes() {
  std::vector<Variante> v;
  for (const std::string& modo : Lista("Modo_Vision"))
    for (int esquema = -1; esquema <= 4; ++esquema)
      for (const std::string& f : Lista("Alimentacion4"))
        for (bool colectores : {true, false}) v.push_back({modo, esquema, f, colectores});
  return v;
}

class CerosSolar : public prueba::ProyectosEnCarpeta {
 protected:
  // The road project's building made of kind `v` (the store's own figures
  // those of a sized tab: 1260 l, L/D 2).
  void Hacer(Edificio& e, const Variante& v) {
    D d = e.GetDatosGenerales();
    d.Modo_Vision = v.modo;
    d.Tipo_Inst_ST = v.esquema;
    d.N_colec_term = v.colectores ? 8 : 0;
    d.Sup_colec_term = v.colectores ? 2.1f : 0.0f;
    d.Volumen_Dep_ST = 1260;
    d.LD_Dep_ST = 2;
    e.SetDatosGenerales(d);
    for (int s = 0; s < e.NumSistemasResidenciales(); ++s)
      if (SistemaResidencial* sistema = e.GetSistemaResidencial(s); sistema->GetTipoSistema() == "ACS")
        sistema->GetInstalaciones(0)->Alimentacion4 = v.alimentacion;
  }

  void AbrirRecorrido() {
    const fs::path fichero = Carpeta() / "proyectos" / "local_comercial.xml";
    prueba::Escribir(fichero, sin_sentido::Recorrido("local_comercial.xml"));
    Abrir(fichero);
  }

  std::string Proyecto(const Variante& v) {
    AbrirRecorrido();
    Hacer(*Form1->Gestor->activo, v);
    return Guardado();
  }

  D Datos() { return Activo().GetDatosGenerales(); }
};

// The rule worked by hand on a few kinds: the tab comes with a solar feed
// of the hot-water installation, the full mode shows the edits of a scheme
// with a store (all but 2, the recirculated one), and without collectors
// there is no field to store for.
TEST_F(CerosSolar, ElLibroPideElDepositoDondeLaPestanaLoMuestra) {
  AbrirRecorrido();
  Edificio& e = *Form1->Gestor->activo;
  const struct {
    Variante v;
    bool pedido;
  } casos[] = {
      {{"Completo", 0, "Directo solar intercambiador", true}, true},
      {{"Completo", 1, "Directo solar interacumulador", true}, true},
      {{"Completo", 4, "Recirculado solar intercambiador", true}, true},
      {{"Completo", 3, "Recirculado solar interacumulador", true}, true},
      {{"Completo", 2, "Directo solar intercambiador", true}, false},   // no store in the scheme
      {{"Completo", -1, "Directo solar intercambiador", true}, false},  // no scheme chosen
      {{"Simplificado", 0, "Directo solar intercambiador", true}, false},
      {{"Completo", 0, "Alimentación agua red", true}, false},  // no tab
      {{"Completo", 0, "Directo solar intercambiador", false}, false},
  };
  for (const auto& c : casos) {
    Hacer(e, c.v);
    EXPECT_EQ(rangos::pedidos::PideDepositoSolar(e), c.pedido) << Nombre(c.v);
  }
}

TEST_F(CerosSolar, UnCeroDondeSePideSeNombraYSeRechazaYDondeNoSeCalla) {
  AbrirRecorrido();
  // Of the kinds, the first asked for and the first not.
  std::optional<Variante> pedida, callada;
  int pedidas = 0;
  for (const Variante& v : Variantes()) {
    Hacer(*Form1->Gestor->activo, v);
    const bool p = rangos::pedidos::PideDepositoSolar(*Form1->Gestor->activo);
    pedidas += p ? 1 : 0;
    if (p && !pedida) pedida = v;
    if (!p && !callada) callada = v;
  }
  ASSERT_TRUE(pedida && callada);
  // The full mode with collectors asks for the 4 schemes with a store and
  // each of the 4 solar items of a tank's feed list: 16.
  EXPECT_EQ(pedidas, 16);
  const std::string conCampo = Proyecto(*pedida), sinPedir = Proyecto(*callada);
  for (const rangos::Campo<D>* c : Campos()) {
    SCOPED_TRACE(c->hoja);
    rangos::Rango sinNinguno = c->rango;
    sinNinguno.ceroEsNada = false;
    // "0 litros no está entre 1 y 500000 litros".
    const std::string motivo = rangos::Motivo(sinNinguno, 0.0);
    ASSERT_FALSE(motivo.empty());
    ASSERT_FALSE(ceros::Lugares(conCampo, c->hoja).empty()) << "la hoja no se guarda";

    std::vector<std::string> m = AbrirTexto(ceros::ConCero(conCampo, c->hoja));
    EXPECT_TRUE(Nombra(m, c->hoja, motivo)) << ::testing::PrintToString(m);
    EXPECT_TRUE(Rechaza(motivo));

    m = AbrirTexto(ceros::ConCero(sinPedir, c->hoja));
    EXPECT_FALSE(Nombra(m, c->hoja)) << ::testing::PrintToString(m);
    EXPECT_FALSE(Rechaza(motivo));
  }
}

// A file without the leaves gets the sized tab's: 75 l for each of the
// 8 × 2,1 = 16,8 m2, 1260 l, and L/D 2; without collectors none.
TEST_F(CerosSolar, UnFicheroSinElDepositoTomaElDelDimensionado) {
  for (bool colectores : {true, false}) {
    SCOPED_TRACE(colectores);
    std::string texto = Proyecto({"Completo", 0, "Directo solar intercambiador", colectores});
    texto = ceros::SinHoja(ceros::SinHoja(texto, "Volumen_Dep_ST"), "LD_Dep_ST");
    const std::vector<std::string> m = AbrirTexto(texto);
    EXPECT_FLOAT_EQ(Datos().Volumen_Dep_ST, colectores ? 1260.0f : 0.0f);
    EXPECT_FLOAT_EQ(Datos().LD_Dep_ST, colectores ? 2.0f : 0.0f);
    for (const rangos::Campo<D>* c : Campos()) {
      rangos::Rango sinNinguno = c->rango;
      sinNinguno.ceroEsNada = false;
      EXPECT_FALSE(Nombra(m, c->hoja)) << ::testing::PrintToString(m);
      EXPECT_FALSE(Rechaza(rangos::Motivo(sinNinguno, 0.0)));
    }
  }
}

}  // namespace
