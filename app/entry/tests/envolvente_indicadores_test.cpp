// The HE1 indicators of the windows page and the project writer: limits by
// compactness and kind of work, the window and shading terms, the values
// that cannot be computed, missing table rows and broken tables, with small
// tables of known values in a temporary program folder.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/envolvente/indicadores_he1.h"
#include "app/model/modelo.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;

void Escribir(const fs::path& p, const std::string& texto) {
  std::ofstream f(p, std::ios::binary);
  f << texto;
}

class IndicadoresHE1Test : public ::testing::Test {
 protected:
  IndicadoresHE1Test() : actual_(ventana_) {}

  void SetUp() override {
    carpeta_ = fs::temp_directory_path() / ("pv_indicadores_he1_" + std::to_string(::getpid()));
    fs::create_directories(carpeta_ / "database");
    rtl::FijarCarpetaPrograma(carpeta_);
    rtl::FijarRaizDatos(carpeta_);
    EscribirTablas();
    // Zone D3, a new building; no windows, walls of U 0.5.
    Localizacion l = E().GetLocalizacion();
    l.ZonaClimatica = "D3";
    E().SetLocalizacion(l);
    Modo("Nuevo", "");
    for (int k = 0; k < Huecos::NumColumnas; ++k) G().Columna(k).QuitarRecintos(1000);
    E().GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U = 0.5f;
    // No thermal bridges unless a test gives them.
    Construccion c = E().GetConstruccion();
    c.Longitud_puentes_termicos_modo = "Facilitados";
    for (float* psi : {&c.U_L_Puentes_forjados, &c.U_L_Puentes_cubiertas, &c.U_L_Puentes_suelo_exterior,
                       &c.U_L_Puentes_esquina_saliente, &c.U_L_Puentes_ventanas, &c.U_L_Puentes_suelo_terreno,
                       &c.U_L_Puentes_pilares})
      *psi = 0;
    E().SetConstruccion(c);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
  }

  // K1 1.0, K4 0.5 (reform 2.0 and 1.0), VA2 6, VA4 3; irradiation N 50,
  // E/O 110, SE/SO 100, S 90, horizontal 200; shading rows 0,11 .. 0,26 in
  // the order of the program's list, the four columns alike except
  // "Doblebajoemisivo", which is 0,5 higher.
  void EscribirTablas() {
    Escribir(Db("Klimite.xml"),
             "<Klimite><L HE1=\"D3\" Compacidad1=\"1,0\" Compacidad4=\"0,5\" Compacidad1R=\"2\" Compacidad4R=\"1\" "
             "VA2=\"6\" VA4=\"3\"/></Klimite>");
    Escribir(Db("RadJulio.xml"),
             "<RadJulio><L HE1=\"D3\" Horiz=\"200\" NE=\"1\" E=\"110\" SE=\"100\" S=\"90\" SO=\"100\" O=\"110\" "
             "NO=\"1\" N=\"50\"/></RadJulio>");
    std::string acc = "<Accesorios>";
    int i = 11;
    for (const char* fila : kFilasAccesorios) {
      const std::string v = "0," + std::to_string(i);
      const std::string v2 = "0," + std::to_string(i + 50);
      acc += std::string("<L Tipo=\"") + fila + "\" Sencillo=\"" + v + "\" Doble=\"" + v +
             "\" Doblebajoemisivo=\"" + v2 + "\" Triplebajoemisivo=\"" + v + "\"/>";
      ++i;
    }
    Escribir(Db("Accesorios.xml"), acc + "</Accesorios>");
  }
  fs::path Db(const char* f) const { return carpeta_ / "database" / f; }

  void Modo(const std::string& modo, const std::string& reforma) {
    DatosGenerales d = E().GetDatosGenerales();
    d.ModoTrabajo = modo;
    d.Reforma = reforma;
    d.Tipon50 = "Teorico";
    E().SetDatosGenerales(d);
  }
  Edificio& E() { return *ventana_.Gestor->activo; }
  Huecos& G() { return *E().GetHuecos(0); }
  Recinto& Z() { return *E().GetRecinto(0); }

  fs::path carpeta_;
  VentanaPrincipal ventana_;

 private:
  Form1Actual actual_;
};

TEST_F(IndicadoresHE1Test, LimitsFollowCompactnessAndTheKindOfWork) {
  Z().Muro_ext_norte_m2[0] = 100;
  struct Caso {
    float V;
    const char* C;
    const char* Klim;
    const char* n50lim;
  };
  for (const Caso& c : {Caso{100, "1,00", "1,00", "6,00"}, Caso{400, "4,00", "0,50", "3,00"},
                        Caso{250, "2,50", "0,75", "5,25"}, Caso{200, "2,00", "0,83", "6,00"},
                        Caso{300, "3,00", "0,67", "4,50"}}) {
    Z().Volumen_total_m3 = c.V;
    const IndicadoresHE1 r = CalcularIndicadoresHE1(E(), 1);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.Compacidad, c.C);
    EXPECT_EQ(r.Klim, c.Klim) << c.V;
    EXPECT_EQ(r.n50Limite, c.n50lim) << c.V;
    EXPECT_EQ(r.K, "0,50");
    EXPECT_EQ(r.qmax, "2,00");
  }
  // At compactness 1: the reform columns only for an existing building with a larger work.
  Z().Volumen_total_m3 = 100;
  struct Obra {
    const char* modo;
    const char* reforma;
    const char* Klim;
  };
  for (const Obra& o : {Obra{"Existente", "Reforma <25% envolvente + Clima", "1,00"},
                        Obra{"Existente", "Ampliación", "1,00"}, Obra{"Nuevo", "Reforma >25% envolvente", "1,00"},
                        Obra{"Nuevo", "Cambio de uso", "1,00"}, Obra{"Existente", "Reforma >25% envolvente", "2,00"},
                        Obra{"Existente", "Cambio de uso", "2,00"}}) {
    Modo(o.modo, o.reforma);
    EXPECT_EQ(CalcularIndicadoresHE1(E(), 1).Klim, o.Klim) << o.modo << " " << o.reforma;
  }
}

TEST_F(IndicadoresHE1Test, WindowsAndShadingTerms) {
  Z().Muro_ext_norte_m2[0] = 100;
  Z().Volumen_total_m3 = 300;
  Z().Suelo_habitable_m2 = 100;
  G().Ancho_m = 1;
  G().Alto_m = 1;
  G().Permeabilidad_Ventanas = 27;
  G().Fraccion_marco_tanto_por_cien = 20;
  G().FS_cristal_tanto_por_uno = 0.5f;
  G().Longitud_alero_m = 0;
  // Two horizontal openings: in q, not in K nor n50.
  G().Columna(7).AnadirRecintos(2, &Z());
  IndicadoresHE1 r = CalcularIndicadoresHE1(E(), 1);
  EXPECT_EQ(r.limites.Ahuecos, 0.0f);
  EXPECT_EQ(r.limites.ChAh, 0.0f);
  const float lucernario = FunBas->FactorSombraLucernario(1, 1, 0);
  const float q0 = 2 * 200 * 0.8f * 0.5f * lucernario;
  EXPECT_NEAR(r.limites.q[6], q0, 1e-3);
  ASSERT_TRUE(r.qGrupo);
  EXPECT_NEAR(*r.qGrupo, q0 / 100, 1e-5);
  // n50 = 0.629 (16 x 100) / 300 for a new building; 29 for an existing one.
  ASSERT_TRUE(r.limites.n50);
  EXPECT_NEAR(*r.limites.n50, 0.629 * 1600 / 300, 1e-4);
  Modo("Existente", "");
  EXPECT_NEAR(*CalcularIndicadoresHE1(E(), 1).limites.n50, 0.629 * 2900 / 300, 1e-4);
  Modo("Nuevo", "");

  // Movable shading by meaning: awning and curtain rows, glazing "Otros" takes
  // the low-emissivity column.
  struct Caso {
    int sombra, cristal;
    float factor;
  };
  for (const Caso& c : {Caso{0, 1, 1.0f}, Caso{4, 1, 0.24f}, Caso{10, 1, 0.19f}, Caso{13, 1, 0.23f},
                        Caso{1, 0, 0.11f}, Caso{1, 5, 0.61f}, Caso{1, 2, 0.61f}, Caso{7, 1, 0.15f}}) {
    G().Indice_tipo_sombra_movil = c.sombra;
    G().Indice_tipo_cristal = c.cristal;
    r = CalcularIndicadoresHE1(E(), 1);
    EXPECT_NEAR(r.limites.q[6], q0 * c.factor, 1e-3) << c.sombra << " " << c.cristal;
  }

  // Two façade windows to the south enter K and n50 with the group's U.
  G().Indice_tipo_sombra_movil = 0;
  G().Columna(3).AnadirRecintos(2, &Z());
  r = CalcularIndicadoresHE1(E(), 1);
  EXPECT_EQ(r.limites.Ahuecos, 2.0f);
  EXPECT_EQ(r.limites.ChAh, 54.0f);
  const float U = FunBas->CalcularUHueco(G(), 0, 0);
  EXPECT_NEAR(*r.limites.K, (50 + 2 * U) / 102, 1e-5);
  // A second group with no irradiated window: the building q is the first one's.
  auto* otro = new Huecos(&E());
  for (int k = 0; k < Huecos::NumColumnas; ++k) otro->Columna(k).QuitarRecintos(1000);
  const IndicadoresHE1 dos = CalcularIndicadoresHE1(E(), 2);
  EXPECT_EQ(dos.qGrupoTexto, "0,00");
  EXPECT_EQ(dos.qsoljul, r.qsoljul);
  EXPECT_FALSE(CalcularIndicadoresHE1(E(), 3).qGrupo);
}

TEST_F(IndicadoresHE1Test, AnElementWithAreaAndNoUAddsItsAreaOnly) {
  Z().Muro_ext_norte_m2[0] = 50;
  Z().Muro_ext_sur_m2[1] = 50;  // type 2 has U 0
  Z().Volumen_total_m3 = 100;
  E().GetComposicion(FunBas->IndiceTipoElemento("MuroExt2"))->U = 0;
  const IndicadoresHE1 r = CalcularIndicadoresHE1(E(), 1);
  EXPECT_EQ(r.limites.Aext, 100.0f);
  EXPECT_EQ(r.K, "0,25");
  EXPECT_EQ(r.falloK, false);
}

TEST_F(IndicadoresHE1Test, ValuesThatCannotBeComputedAreDashesAndFail) {
  // No volume: n50 cannot be computed; the compactness is 0.
  Z().Muro_ext_norte_m2[0] = 100;
  Z().Suelo_habitable_m2 = 0;
  Z().Volumen_total_m3 = 0;
  IndicadoresHE1 r = CalcularIndicadoresHE1(E(), 1);
  EXPECT_EQ(r.n50Texto, "-");
  EXPECT_EQ(r.falloN50, true);
  EXPECT_EQ(r.Compacidad, "0,00");
  EXPECT_EQ(r.Klim, "1,00");
  // No habitable floor: q cannot be computed and fails.
  EXPECT_EQ(r.qsoljul, "-");
  EXPECT_EQ(r.qGrupoTexto, "-");
  EXPECT_EQ(r.falloQ, true);
  // No envelope: K, compactness and both limits.
  Z().Muro_ext_norte_m2[0] = 0;
  Z().Volumen_total_m3 = 300;
  Z().Suelo_habitable_m2 = 100;
  r = CalcularIndicadoresHE1(E(), 1);
  for (const std::string& t : {r.K, r.Compacidad, r.Klim, r.n50Limite}) EXPECT_EQ(t, "-");
  EXPECT_EQ(r.falloK, true);
  EXPECT_EQ(r.falloN50, true);
  EXPECT_EQ(r.qsoljul, "0,00");
  EXPECT_EQ(r.falloQ, false);
  // A measured n50 is shown as stored.
  DatosGenerales d = E().GetDatosGenerales();
  d.Tipon50 = "Medido";
  d.Valorn50 = 4.5f;
  E().SetDatosGenerales(d);
  EXPECT_EQ(CalcularIndicadoresHE1(E(), 1).n50Texto, "4,50");
}

TEST_F(IndicadoresHE1Test, MissingRowsAreDashesNotJudgedAndNamed) {
  Z().Muro_ext_norte_m2[0] = 100;
  Z().Volumen_total_m3 = 300;
  Z().Suelo_habitable_m2 = 100;
  Escribir(Db("RadJulio.xml"), "<RadJulio><L HE1=\"B3\" Horiz=\"1\" N=\"1\"/></RadJulio>");
  IndicadoresHE1 r = CalcularIndicadoresHE1(E(), 1);
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.qsoljul, "-");
  EXPECT_FALSE(r.falloQ);
  EXPECT_FALSE(r.faltas.empty());
  EXPECT_EQ(r.K, "0,50");
  Escribir(Db("Klimite.xml"), "<Klimite><L HE1=\"D3\" Compacidad1=\"1\" VA2=\"6\" VA4=\"3\"/></Klimite>");
  r = CalcularIndicadoresHE1(E(), 1);
  EXPECT_EQ(r.Klim, "-");
  EXPECT_FALSE(r.falloK);
  EXPECT_EQ(r.n50Limite, "4,50");
}

TEST_F(IndicadoresHE1Test, ATableMissingOrWithAnotherRootIsAnErrorAndNothingIsComputed) {
  Z().Muro_ext_norte_m2[0] = 100;
  Z().Volumen_total_m3 = 300;
  for (const char* f : {"Klimite.xml", "RadJulio.xml", "Accesorios.xml"}) {
    for (int caso = 0; caso < 2; ++caso) {
      EscribirTablas();
      if (caso == 0)
        fs::remove(Db(f));
      else
        Escribir(Db(f), "<Otra><L HE1=\"D3\"/></Otra>");
      const IndicadoresHE1 r = CalcularIndicadoresHE1(E(), 1);
      ASSERT_TRUE(r.error) << f << caso;
      EXPECT_FALSE(r.error->texto.empty());
      EXPECT_EQ(r.K, "-");
      EXPECT_EQ(r.n50Texto, "-");
      EXPECT_EQ(r.qmax, "2,00");
      EXPECT_FALSE(r.falloK);
    }
  }
}

TEST_F(IndicadoresHE1Test, EstimatedBridgeLengthsAreRefreshedFirstAndKeepTheResults) {
  Z().Muro_ext_norte_m2[0] = 100;
  Z().Muro_ext_sur_m2[0] = 100;
  Z().Cubierta_horiz_sol_m2[0] = 100;
  Z().Suelo_habitable_m2 = 100;
  Z().Volumen_total_m3 = 300;
  Construccion c = E().GetConstruccion();
  c.Longitud_puentes_termicos_modo = "Estimados";
  c.U_L_Puentes_forjados = 0.5f;
  c.Perimetro_forjados = 0;
  E().SetConstruccion(c);
  E().MarcarConResultados();
  const IndicadoresHE1 r = CalcularIndicadoresHE1(E(), 1);
  const Construccion estimada = E().GetConstruccion();
  EXPECT_GT(estimada.Perimetro_forjados, 0.0f);
  EXPECT_TRUE(E().TieneResultados());
  EXPECT_NEAR(r.limites.KLpuentes, 0.5f * estimada.Perimetro_forjados, 1e-4);
  ASSERT_TRUE(r.limites.K);
  EXPECT_EQ(r.limites.Aext, 300.0f);
  EXPECT_NEAR(*r.limites.K, (r.limites.KAext + r.limites.KLpuentes) / 300, 1e-5);
}

TEST_F(IndicadoresHE1Test, GroundElementsTakeTheirGroundUFromTheShownInputs) {
  Construccion c = E().GetConstruccion();
  c.Profundidad_muro_enterrado_m[0] = 1.26f;  // shown 1,3
  c.Profundidad_suelo_enterrado_m[0] = 0.0f;
  c.Tipo_aislamiento_suelo[0] = "SinAislamiento";
  E().SetConstruccion(c);
  E().GetComposicion(FunBas->IndiceTipoElemento("MuroTerr1"))->U = 0.456f;   // shown 0,46
  E().GetComposicion(FunBas->IndiceTipoElemento("SueloTerr1"))->U = 1.234f;  // shown 1,23
  Z().Suelo_al_terreno_m2[0] = 100.04f;
  Z().Perimetro_Ext_Suelo_Terreno_m[0] = 40.06f;
  const UOpacosHE1 u = UOpacosComoSeMuestran(E());
  const float muro = FunBas->CalcularUMuroTerreno(0.46f, 1.3f);
  EXPECT_NEAR(u.MuroTerr[0], std::round(muro * 100) / 100, 1e-6);
  const float suelo = FunBas->CalcularUSolera(1.23f, 100.0f, 40.1f, 0, "SinAislamiento", 0, 0);
  EXPECT_NEAR(u.SueloTerr[0], std::round(suelo * 100) / 100, 1e-6);
  EXPECT_EQ(u.MuroExt[0], 0.5f);
}

}  // namespace
