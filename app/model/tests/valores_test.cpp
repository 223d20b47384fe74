#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/model/valores.h"
#include "app/model/ventana_principal.h"

namespace {

TEST(Registrador, AnadirSerieAddsOneZeroedSeries) {
  Registrador r;
  Valores& v = AnadirSerie(r, "0-CubHzExt");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(&r.at("0-CubHzExt"), &v);
  EXPECT_EQ(v.ValorHora.size(), 8761u);
  for (float x : v.ValorHora) ASSERT_EQ(x, 0.0f);
  EXPECT_EQ(v.CoeficienteSol, 0.0f);
  EXPECT_EQ(v.CoeficienteSombra, 0.0f);
  EXPECT_EQ(v.NumeroElementos, 0.0f);
  EXPECT_TRUE(v.Zona.empty() && v.Grupo.empty() && v.Subgrupo.empty() && v.Elemento.empty() &&
              v.Orientacion.empty());
}

TEST(Registrador, AnadirSerieKeepsAnExistingSeries) {
  Registrador r;
  Valores& v = AnadirSerie(r, "0-Muro1S");
  v.Zona = "0";
  v.Grupo = "Opacos";
  v.Elemento = "Muro1";
  v.Orientacion = "SUR";
  v.CoeficienteSol = 4.5f;
  v.ValorHora[8760] = -120.0f;
  Valores& otra = AnadirSerie(r, "0-Muro1S");
  EXPECT_EQ(&otra, &v);
  EXPECT_EQ(r.size(), 1u);
  EXPECT_EQ(otra.Grupo, "Opacos");
  EXPECT_EQ(otra.CoeficienteSol, 4.5f);
  EXPECT_EQ(otra.ValorHora[8760], -120.0f);
}

TEST(Registrador, NamesDifferingInCaseAreTwoSeriesAndWalkInNameOrder) {
  Registrador r;
  AnadirSerie(r, "1-SueloExt");
  AnadirSerie(r, "0-muro1S");
  AnadirSerie(r, "0-Muro1S");
  EXPECT_EQ(r.size(), 3u);
  std::vector<std::string> nombres;
  for (const auto& [nombre, serie] : r) nombres.push_back(nombre);
  EXPECT_EQ(nombres, (std::vector<std::string>{"0-Muro1S", "0-muro1S", "1-SueloExt"}));
  EXPECT_NE(BuscarSerie(r, "0-muro1S"), BuscarSerie(r, "0-Muro1S"));
  EXPECT_EQ(BuscarSerie(r, "0-MURO1S"), nullptr);
  EXPECT_EQ(r.size(), 3u);  // looking up creates nothing
}

// --- Main window state ----------------------------------------------------------

TEST(VentanaPrincipal, StartsWithADefaultViejoAndPlainDefaults) {
  VentanaPrincipal v;
  ASSERT_NE(v.Gestor, nullptr);
  EXPECT_TRUE(v.Gestor->EsActivo("Viejo"));
  EXPECT_TRUE(v.Registro.empty());
  EXPECT_FALSE(v.ModoBateria);
  EXPECT_TRUE(v.EquiposDeCatalogo);
  EXPECT_FALSE(v.GenerarCertificado);
  EXPECT_EQ(v.MaxLineasTexto, 40);
}

TEST(VentanaPrincipal, ControlsKeepWhatIsPutIntoThem) {
  VentanaPrincipal v;
  EXPECT_EQ(v.Texto("EditVersion"), "");
  EXPECT_FALSE(v.Marcado("CBCatastro"));
  EXPECT_EQ(v.Indice("RGEdificio"), -1);
  EXPECT_TRUE(v.Elementos("RGEdificio").empty());
  EXPECT_EQ(v.Celda("SGCatastro", 1, 1), "");
  EXPECT_EQ(v.Filas("SGCatastro"), 0);
  EXPECT_TRUE(v.Visible("SBDuplicar"));

  v.PonerTexto("CBCatastro", "DGC");
  v.PonerMarcado("CBModoCalculoInstDefecto", true);
  v.PonerElementos("RGEdificio", {"Viejo", "Mejora_1"});
  v.PonerIndice("RGEdificio", 1);
  v.PonerFilas("SGCatastro", 3);
  v.PonerColumnas("SGCatastro", 3);
  v.PonerCelda("SGCatastro", 0, 1, "9872023VH5797S");
  v.PonerCelda("SGCatastro", 1, 0, "Inmueble");
  v.PonerVisible("SBDuplicar", false);

  EXPECT_EQ(v.Texto("CBCatastro"), "DGC");
  EXPECT_TRUE(v.Marcado("CBModoCalculoInstDefecto"));
  EXPECT_EQ(v.Elementos("RGEdificio"), (std::vector<std::string>{"Viejo", "Mejora_1"}));
  EXPECT_EQ(v.Indice("RGEdificio"), 1);
  EXPECT_EQ(v.Filas("SGCatastro"), 3);
  EXPECT_EQ(v.Columnas("SGCatastro"), 3);
  EXPECT_EQ(v.Celda("SGCatastro", 0, 1), "9872023VH5797S");
  EXPECT_EQ(v.Celda("SGCatastro", 1, 0), "Inmueble");
  EXPECT_EQ(v.Celda("SGCatastro", 1, 1), "");
  EXPECT_FALSE(v.Visible("SBDuplicar"));
  EXPECT_EQ(v.Texto("OtroControl"), "");
}

TEST(VentanaPrincipal, Form1IsInstalledForAScopeAndRestoredOnEveryPath) {
  ASSERT_EQ(Form1, nullptr);
  VentanaPrincipal a, b;
  {
    Form1Actual fa(a);
    EXPECT_EQ(Form1, &a);
    try {
      Form1Actual fb(b);
      EXPECT_EQ(Form1, &b);
      throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Form1, &a);
  }
  EXPECT_EQ(Form1, nullptr);
}

TEST(VentanaPrincipal, ProgramPathsResolveUnderTheProgramFolder) {
  namespace fs = std::filesystem;
  const fs::path carpeta = fs::temp_directory_path() / ("pv_model_ventana_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta / "database");
  std::ofstream(carpeta / "database" / "Capitales.xml") << "<CAPITALES/>";
  VentanaPrincipal v;
  v.CarpetaPrograma = carpeta.string();
  EXPECT_EQ(v.RutaPrograma("\\DATABASE\\capitales.xml"), carpeta / "database" / "Capitales.xml");
  EXPECT_EQ(v.RutaPrograma("\\bmp\\imagePlano.jpg"), carpeta / "bmp" / "imagePlano.jpg");
  fs::remove_all(carpeta);
}

}  // namespace
