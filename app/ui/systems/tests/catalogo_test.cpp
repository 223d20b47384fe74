// The equipment catalogue in the systems window: brand lists, the model
// grid, the copy of a model, the return to the default equipment and a
// catalogue that cannot be read. The window reads the catalogue of the
// temporary program folder; the tests put a small catalogue there and put
// the program's own back afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/project/catalogo_equipos.h"
#include "app/ui/systems/catalogo.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "common/xml/xml.h"

namespace equipos::prueba {
namespace {

namespace fs = std::filesystem;
using ui::prueba::ClicCelda;
using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;

std::string LeerFichero(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void EscribirFichero(const fs::path& p, const std::string& texto) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << texto;
}

const fs::path kFixtures = fs::path(PV_SOURCE_DIR) / "app/ui/systems/tests/fixtures";

// The window over a catalogue of the test's choice; the program's own
// catalogue comes back after each test.
class CatalogoTest : public VentanaEquiposTest {
 protected:
  void SetUp() override {
    VentanaEquiposTest::SetUp();
    if (IsSkipped()) return;
    ruta_ = CarpetaPrograma() / "database" / "Equipos.xml";
    original_ = LeerFichero(ruta_);
    ASSERT_FALSE(original_.empty()) << ruta_;
    // The brand boxes are shown where the main window asks for equipment names.
    form->MostrarNombreEquipo = true;
  }
  void TearDown() override {
    if (!ruta_.empty()) EscribirFichero(ruta_, original_);
    VentanaEquiposTest::TearDown();
  }

  void UsarCatalogo(const std::string& fixture) { EscribirFichero(ruta_, LeerFichero(kFixtures / fixture)); }
  void CatalogoRoto(const std::string& texto) { EscribirFichero(ruta_, texto); }
  void SinCatalogo() { fs::remove(ruta_); }

  // One system of the service with the installation, shown in its panel.
  TTEquipos& Mostrar(const std::string& servicio, const Instalaciones& ins, int perfil = 1) {
    Perfil(perfil);
    AnadirSistema(Activo(), servicio, ins);
    TTEquipos& v = Abrir();
    EXPECT_TRUE(Clic(2));
    return v;
  }

  Instalaciones& Mostrada() { return *Activo().GetSistemaResidencial(0)->GetInstalaciones(0); }

  ui::TComboBox* Marca(const std::string& servicio) {
    const PanelCatalogo* p = PanelCatalogoDeServicio(servicio);
    return p ? ventana->Buscar<ui::TComboBox>(p->marca) : nullptr;
  }

  static std::vector<std::string> Items(const ui::TComboBox* c) {
    std::vector<std::string> r;
    for (int i = 0; i < c->Items->Count(); ++i) r.push_back(c->Items->Get(i));
    return r;
  }

  std::vector<std::vector<std::string>> Rejilla() const {
    std::vector<std::vector<std::string>> r;
    for (int f = 0; f < ventana->SGEquiposMarca->RowCount(); ++f) r.push_back(ventana->SGEquiposMarca->Fila(f));
    return r;
  }

  int ErroresCatalogo() const {
    int n = 0;
    for (const auto& m : host.mensajes)
      if (m.titulo == XML_PARSING_ERROR_CAPTION) {
        EXPECT_NE(m.texto.find("Equipos.xml"), std::string::npos) << m.texto;
        ++n;
      }
    return n;
  }

  fs::path ruta_;
  std::string original_;
};

// An installation whose curves and capacities all differ from what any
// catalogue model or the default equipment brings.
Instalaciones ConValoresPropios(const std::string& tipo) {
  Instalaciones i = InstalacionValida(tipo);
  for (const CoeficienteCatalogo& c : kCoeficientesCatalogo) i.*(c.campo) = 9.5f;
  i.QFrioTot1 = 11;
  i.QFrioSen1 = 7;
  i.WeFrio1 = 3;
  i.QcalorBC1 = 12;
  i.WeCalor1 = 4;
  i.Fabricante = "Otra";
  i.Modelo = "Propio";
  i.TipoGenerador1 = "Convencional";
  i.TipoGenerador2 = "Biomasa";
  return i;
}

// ---------------------------------------------------------------------------
// Generator kind to catalogue entry
// ---------------------------------------------------------------------------

TEST(CatalogoReglas, TipoDeGeneradorAGrupoYElemento) {
  struct Caso {
    const char* tipo;
    const char* grupo;
    const char* elemento;
  };
  const Caso casos[] = {
      {"1 Caldera", "Generadores", "Generadores"},
      {"1 Caldera Mixta", "Generadores", "Generadores"},
      {"1 BC aire-agua", "EquipoAW", "BC_aire_agua"},
      {"Enfriadora agua cond.aire", "EquipoAW", "Enfriadora_agua_cond_aire"},
      {"1 BC aire-agua + 1 Caldera", "EquipoAW", "BC_aire_agua"},
      {"Equipo de Ventana", "EquipoAA", "Equipo_de_Ventana"},
      {"Equipo Split", "EquipoAA", "Equipo_Split"},
      {"Rooftop", "EquipoAA", "Rooftop"},
      {"Equipo MultiSplit", "EquipoAA", "Equipo_MultiSplit"},
      {"Equipo Conductos", "EquipoAA", "Equipo_Conductos"},
      {"Caudal refrigerante variable", "EquipoAA", "Caudal_refrigerante_variable"},
      // Kinds without catalogue entries, and texts that only resemble a kind.
      {"1 Termo electrico", "", ""},
      {"1 Interacumulador electrico", "", ""},
      {"Radiadores eléctricos", "", ""},
      {"1 BC aire-agua compacta", "", ""},
      {"1 BC aire-agua dedicada", "", ""},
      {"1 Calentador", "", ""},
      {"Rend. estacional (agua)", "", ""},
      {"equipo split", "", ""},
      {"Equipo Split ", "", ""},
      {"", "", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(GrupoCatalogoEquipo(c.tipo), c.grupo) << c.tipo;
    EXPECT_EQ(ElementoCatalogoEquipo(c.tipo), c.elemento) << c.tipo;
  }
}

TEST(CatalogoReglas, CadaServicioTieneSuPanel) {
  for (const char* s : {"ACS+Calefaccion", "ACS", "Calefaccion", "Refrigeracion", "Calefaccion+Refrigeracion",
                        "ACS+Calefaccion+Refrigeracion"}) {
    const PanelCatalogo* p = PanelCatalogoDeServicio(s);
    ASSERT_NE(p, nullptr) << s;
    EXPECT_EQ(PanelCatalogoDeClave(p->clave), p);
    EXPECT_EQ(std::string(p->marca), std::string("CBElecMarca") + p->clave);
    EXPECT_EQ(std::string(p->raiz), std::string("CBRaiz") + p->clave);
  }
  EXPECT_EQ(PanelCatalogoDeServicio("Ventilacion"), nullptr);
  EXPECT_EQ(PanelCatalogoDeClave("Otro"), nullptr);
}

// ---------------------------------------------------------------------------
// Brand lists
// ---------------------------------------------------------------------------

struct CasoMarcas {
  const char* nombre;
  const char* servicio;
  const char* tipo;
  int perfil;
  std::vector<std::string> marcas;
};

class CatalogoMarcas : public CatalogoTest, public ::testing::WithParamInterface<CasoMarcas> {};

TEST_P(CatalogoMarcas, ListaLasMarcasDelTipoEnOrden) {
  const CasoMarcas& c = GetParam();
  UsarCatalogo("catalogo_marcas.xml");
  Mostrar(c.servicio, InstalacionValida(c.tipo), c.perfil);
  ui::TComboBox* marca = Marca(c.servicio);
  ASSERT_NE(marca, nullptr);
  EXPECT_EQ(Items(marca), c.marcas);
  EXPECT_EQ(ErroresCatalogo(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CatalogoEquipos, CatalogoMarcas,
    ::testing::Values(
        // Names compare exactly: "defecto" and "Defecto " are brands of their own;
        // a brand holding the element kind twice is listed twice.
        CasoMarcas{"Split", "Refrigeracion", "Equipo Split", 1, {"Defecto", "defecto", "Defecto ", "Alfa", "Beta", "Beta"}},
        CasoMarcas{"Caldera", "Calefaccion", "1 Caldera", 1, {"Defecto", "Alfa"}},
        CasoMarcas{"CalderaMixta", "ACS+Calefaccion", "1 Caldera Mixta", 1, {"Defecto", "Alfa"}},
        CasoMarcas{"BombaYCaldera", "ACS", "1 BC aire-agua + 1 Caldera", 1, {"Defecto", "Alfa"}},
        CasoMarcas{"Enfriadora", "Refrigeracion", "Enfriadora agua cond.aire", 1, {"Defecto"}},
        CasoMarcas{"Rooftop", "Refrigeracion", "Rooftop", 3, {"Defecto", "Alfa"}},
        CasoMarcas{"CaudalVariable", "Calefaccion+Refrigeracion", "Caudal refrigerante variable", 1,
                   {"Defecto", "Alfa"}},
        CasoMarcas{"TodosLosServicios", "ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", 1, {"Defecto", "Alfa"}},
        CasoMarcas{"TermoSinCatalogo", "ACS", "1 Termo electrico", 1, {}},
        CasoMarcas{"EstacionalSinCatalogo", "Calefaccion", "Rend. estacional (agua)", 1, {}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---------------------------------------------------------------------------
// Model grid
// ---------------------------------------------------------------------------

using CatalogoEquipos = CatalogoTest;

TEST_F(CatalogoEquipos, LaRejillaMuestraLosModelosDeLaMarca) {
  UsarCatalogo("catalogo_marcas.xml");
  TTEquipos& v = Mostrar("Refrigeracion", InstalacionValida("Equipo Split"));
  ASSERT_TRUE(v.CBElecMarcaRefri->Visible());
  EXPECT_FALSE(v.GBEquiposMarca->Visible());
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, "Alfa"));
  EXPECT_TRUE(v.GBEquiposMarca->Visible());
  EXPECT_TRUE(v.Label114->Visible());
  EXPECT_TRUE(v.EditNombreEqRefri->Visible());
  EXPECT_EQ(v.SGEquiposMarca->ColCount(), 8);
  const std::vector<int> anchos = {300, 80, 100, 80, 40, 80, 80, 40};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(v.SGEquiposMarca->ColWidths(c), anchos[c]) << c;
  using F = std::vector<std::string>;
  EXPECT_EQ(Rejilla(),
            (std::vector<F>{
                {"Modelo", "CapTRef(kW)", "CapSenRef(kW)", "ConRef(kW)", "EER", "CapCal(kW)", "ConCal(kW)", "COP"},
                {"Alfa Split 3,5", "3,5", "2,5", "1,0", "3,5", "4,0", "1,6", "2,5"},
                // Lower-case attribute names are read; no name gives an empty one; ConCal 0 gives COP 0.
                {"", "4,5", "3,0", "1,5", "3,0", "5,0", "0,0", "0,0"}}));

  // A brand holding the element kind twice: the grid comes from the last node.
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, 4));
  EXPECT_EQ(Rejilla(),
            (std::vector<F>{
                {"Modelo", "CapTRef(kW)", "CapSenRef(kW)", "ConRef(kW)", "EER", "CapCal(kW)", "ConCal(kW)", "COP"},
                {"Beta segundo A", "3,0", "2,0", "0,0", "0,0", "3,3", "1,1", "3,0"}}));
  // "defecto" is not the default brand: it opens its own models.
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, 1));
  ASSERT_EQ(v.SGEquiposMarca->RowCount(), 2);
  EXPECT_EQ(v.SGEquiposMarca->Cell(0, 1), "Split minusculas");
  EXPECT_EQ(ErroresCatalogo(), 0);
}

TEST_F(CatalogoEquipos, LasCeldasSeAlineanComoLaRejillaPide) {
  UsarCatalogo("catalogo_marcas.xml");
  TTEquipos& v = Mostrar("Refrigeracion", InstalacionValida("Equipo Split"));
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, "Alfa"));
  ui::TStringGrid* g = v.SGEquiposMarca;
  // The first and last columns of ink in a cell (pixels far from its
  // background; the selected row is drawn light on dark) tell where its text lies.
  const auto inicioTexto = [g](int col, int row) {
    const QImage img = g->PintarCelda(col, row);
    const QRgb fondo = img.pixel(img.width() - 1, 0);
    int primero = -1, ultimo = -1;
    for (int x = 0; x < img.width(); ++x)
      for (int y = 0; y < img.height(); ++y)
        if (std::abs(qGray(img.pixel(x, y)) - qGray(fondo)) > 80) {
          if (primero < 0) primero = x;
          ultimo = x;
          break;
        }
    return std::make_pair(primero, img.width() - 1 - ultimo);
  };
  const auto [izqModelo, derModelo] = inicioTexto(0, 1);
  EXPECT_LT(izqModelo, derModelo) << "the model's name is left-aligned";
  const auto [izqNumero, derNumero] = inicioTexto(1, 1);
  EXPECT_GT(izqNumero, derNumero) << "numbers are right-aligned";
  const auto [izqCabecera, derCabecera] = inicioTexto(0, 0);
  ASSERT_GE(izqCabecera, 0) << "the heading is drawn";
  EXPECT_NEAR(izqCabecera, derCabecera, 4) << "headings are centred";
}

// ---------------------------------------------------------------------------
// Confirmation
// ---------------------------------------------------------------------------

struct CasoAplicar {
  const char* nombre;
  const char* servicio;
  const char* tipo;
  int perfil;
  int marca;  // position in the brand box
  int fila;   // grid row chosen
  std::function<void(const Instalaciones& antes, const Instalaciones& despues)> comprobar;
};

// Every curve field of `despues` is `esperados` (by field) or 0.
void CurvasSon(const Instalaciones& despues, std::vector<std::pair<float Instalaciones::*, float>> esperados) {
  for (const CoeficienteCatalogo& c : kCoeficientesCatalogo) {
    float valor = 0;
    for (const auto& [campo, v] : esperados)
      if (campo == c.campo) valor = v;
    EXPECT_EQ(despues.*(c.campo), valor) << c.hijo << "/" << c.atributo;
  }
}

void CapacidadesSon(const Instalaciones& d, float tot, float sen, float wef, float qcal, float wecal) {
  EXPECT_EQ(d.QFrioTot1, tot);
  EXPECT_EQ(d.QFrioSen1, sen);
  EXPECT_EQ(d.WeFrio1, wef);
  EXPECT_EQ(d.QcalorBC1, qcal);
  EXPECT_EQ(d.WeCalor1, wecal);
}

void CapacidadesSinCambio(const Instalaciones& a, const Instalaciones& d) {
  CapacidadesSon(d, a.QFrioTot1, a.QFrioSen1, a.WeFrio1, a.QcalorBC1, a.WeCalor1);
}

using I = Instalaciones;

class CatalogoAplicar : public CatalogoTest, public ::testing::WithParamInterface<CasoAplicar> {};

TEST_P(CatalogoAplicar, AceptarCopiaElModeloElegido) {
  const CasoAplicar& c = GetParam();
  UsarCatalogo("catalogo_marcas.xml");
  TTEquipos& v = Mostrar(c.servicio, ConValoresPropios(c.tipo), c.perfil);
  ui::TComboBox* marca = Marca(c.servicio);
  ASSERT_NE(marca, nullptr);
  ASSERT_TRUE(ElegirItem(marca, c.marca));
  const std::string nombreMarca = marca->Text();
  ASSERT_TRUE(v.GBEquiposMarca->Visible());
  ASSERT_TRUE(ClicCelda(v.SGEquiposMarca, 0, c.fila));
  const Instalaciones antes = Mostrada();
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(v.Button1));
  const Instalaciones& despues = Mostrada();
  EXPECT_EQ(despues.Fabricante, nombreMarca);
  c.comprobar(antes, despues);
  EXPECT_FALSE(Activo().TieneResultados()) << "a copied model makes the results stale";
  EXPECT_FALSE(v.GBEquiposMarca->Visible());
  // The panel is shown again with the new maker and model.
  EXPECT_EQ(marca->Text(), nombreMarca);
  const PanelCatalogo* p = PanelCatalogoDeServicio(c.servicio);
  EXPECT_EQ(v.Buscar<ui::TEdit>(p->nombre)->Text(), despues.Modelo);
  EXPECT_EQ(v.SistemaMostrado, 1);
  EXPECT_EQ(ErroresCatalogo(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CatalogoEquipos, CatalogoAplicar,
    ::testing::Values(
        CasoAplicar{"SplitCopiaCurvasYCincoCapacidades", "Refrigeracion", "Equipo Split", 1, 3, 1,
                    [](const I&, const I& d) {
                      EXPECT_EQ(d.Modelo, "Alfa Split 3,5");
                      CapacidadesSon(d, 3.5f, 2.5f, 1, 4, 1.6f);
                      CurvasSon(d, {{&I::aR0, 0.9f},     {&I::aR1, 0.01f},     {&I::aR2, 0.001f},
                                    {&I::aR3, -0.007f},  {&I::aR4, 0.00003f},  {&I::aR5, -0.0002f},
                                    {&I::eR0, 0.5f},     {&I::eR1, -0.04f},    {&I::eR2, -0.0003f},
                                    {&I::eR3, 0.07f},    {&I::eR4, 0.00003f},  {&I::eR5, -0.013f},
                                    {&I::eR6, 0.00008f}, {&I::bR0, 0.11f},     {&I::bR5, -0.0007f},
                                    {&I::cR0, 0.2f},     {&I::cR3, -1.1f},     {&I::TeCambio, -2},
                                    {&I::aaQ0, 0.8f},    {&I::abQ0, 0.85f},    {&I::baQ0, 1.2f},
                                    {&I::bbQ0, 1.25f},   {&I::cQ0, 0.08f},     {&I::cQ1, 0.94f}});
                    }},
        // No modelo, names in any case, no CapSenRef_T: eR0..eR6 end at 0.
        CasoAplicar{"SinNombreMayusculasYSinSensible", "Refrigeracion", "Equipo Split", 1, 3, 2,
                    [](const I&, const I& d) {
                      EXPECT_EQ(d.Modelo, "");
                      CapacidadesSon(d, 4.5f, 3, 1.5f, 5, 0);
                      CurvasSon(d, {{&I::aR0, 0.95f}, {&I::aR5, -0.1f}, {&I::bR0, 0.12f}});
                    }},
        CasoAplicar{"CaudalVariableConservaLaSensible", "Refrigeracion", "Caudal refrigerante variable", 1, 1, 1,
                    [](const I& a, const I& d) {
                      EXPECT_EQ(d.Modelo, "Alfa VRF 22");
                      CapacidadesSon(d, 22.4f, a.QFrioSen1, 6.4f, 25, 6);
                      CurvasSon(d, {{&I::aR0, 1}});
                    }},
        CasoAplicar{"MultiSplitDeSuElemento", "Calefaccion+Refrigeracion", "Equipo MultiSplit", 1, 1, 1,
                    [](const I&, const I& d) {
                      EXPECT_EQ(d.Modelo, "Alfa Multi 7");
                      CapacidadesSon(d, 7.1f, 5, 2.2f, 8, 2);
                    }},
        CasoAplicar{"RooftopSinCapacidades", "Refrigeracion", "Rooftop", 3, 1, 1,
                    [](const I& a, const I& d) {
                      EXPECT_EQ(d.Modelo, "Alfa Roof 40");
                      CapacidadesSinCambio(a, d);
                      CurvasSon(d, {{&I::aR0, 0.99f}});
                    }},
        // "2,5" and "2.5" read 2.5, an empty value 0; the heat pump keeps the sensible capacity.
        CasoAplicar{"BombaAireAguaComaPuntoYVacio", "Calefaccion+Refrigeracion", "1 BC aire-agua", 1, 1, 1,
                    [](const I& a, const I& d) {
                      EXPECT_EQ(d.Modelo, "Alfa BC 8");
                      CapacidadesSon(d, 2.5f, a.QFrioSen1, 0, 8, 2.5f);
                      CurvasSon(d, {{&I::TeCambio, 2.5f},
                                    {&I::aaQ0, 0.9f},
                                    {&I::abQ3, 0.03f},
                                    {&I::baQ0, 1.5f},
                                    {&I::bbQ5, 0.002f},
                                    {&I::cQ0, 0.1f},
                                    {&I::cQ3, 0.9f}});
                    }},
        CasoAplicar{"BombaYCalderaTomaLaBomba", "ACS", "1 BC aire-agua + 1 Caldera", 1, 1, 1,
                    [](const I& a, const I& d) {
                      EXPECT_EQ(d.Modelo, "Alfa BC 8");
                      CapacidadesSon(d, 2.5f, a.QFrioSen1, 0, 8, 2.5f);
                    }},
        // Boilers are listed and applied: their efficiency curves and their name, no capacity.
        CasoAplicar{"CalderaAplicada", "Calefaccion", "1 Caldera", 1, 1, 1,
                    [](const I& a, const I& d) {
                      EXPECT_EQ(d.Modelo, "Alfa Cond 30");
                      CapacidadesSinCambio(a, d);
                      CurvasSon(d, {{&I::cC0, 1.05f},
                                    {&I::cC1, -0.05f},
                                    {&I::cC2, 0.25f},
                                    {&I::gC0, 1.02f},
                                    {&I::gC1, -0.001f}});
                    }},
        CasoAplicar{"CalderaMixtaAplicada", "ACS+Calefaccion", "1 Caldera Mixta", 1, 1, 1,
                    [](const I& a, const I& d) {
                      EXPECT_EQ(d.Modelo, "Alfa Cond 30");
                      CapacidadesSinCambio(a, d);
                    }},
        // The all-services panel copies the model chosen in its own box.
        CasoAplicar{"PanelDeTodosLosServicios", "ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", 1, 1, 1,
                    [](const I&, const I& d) { EXPECT_EQ(d.Modelo, "Alfa BC 8"); }},
        // Every node of a repeated element kind is copied in order: the last one stays.
        CasoAplicar{"MarcaRepetidaDejaElUltimoNodo", "Refrigeracion", "Equipo Split", 1, 5, 1,
                    [](const I&, const I& d) {
                      EXPECT_EQ(d.Modelo, "Beta segundo A");
                      CapacidadesSon(d, 3, 2, 0, 3.3f, 1.1f);
                      CurvasSon(d, {{&I::aR0, 0.6f}});
                    }},
        // Brands that only look like the default one bring their capacities.
        CasoAplicar{"MarcaEnMinusculasNoEsLaDefecto", "Refrigeracion", "Equipo Split", 1, 1, 1,
                    [](const I&, const I& d) {
                      EXPECT_EQ(d.Modelo, "Split minusculas");
                      CapacidadesSon(d, 1, 0, 0, 0, 0);
                    }},
        CasoAplicar{"MarcaConBlancoNoEsLaDefecto", "Refrigeracion", "Equipo Split", 1, 2, 1,
                    [](const I&, const I& d) {
                      EXPECT_EQ(d.Fabricante, "Defecto ");
                      EXPECT_EQ(d.Modelo, "Split con blanco");
                      EXPECT_EQ(d.QFrioTot1, 1);
                    }}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(CatalogoEquipos, AceptarEnLaCabeceraSoloCierraLaRejilla) {
  UsarCatalogo("catalogo_marcas.xml");
  TTEquipos& v = Mostrar("Refrigeracion", ConValoresPropios("Equipo Split"));
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, "Alfa"));
  ASSERT_TRUE(ClicCelda(v.SGEquiposMarca, 0, 0));
  const Instalaciones antes = Mostrada();
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(v.Button1));
  EXPECT_FALSE(v.GBEquiposMarca->Visible());
  EXPECT_TRUE(Mostrada() == antes);
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(CatalogoEquipos, CancelarNoCambiaNada) {
  UsarCatalogo("catalogo_marcas.xml");
  TTEquipos& v = Mostrar("Refrigeracion", ConValoresPropios("Equipo Split"));
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, "Alfa"));
  ASSERT_TRUE(ClicCelda(v.SGEquiposMarca, 0, 1));
  const Instalaciones antes = Mostrada();
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(v.Button2));
  EXPECT_FALSE(v.GBEquiposMarca->Visible());
  EXPECT_TRUE(Mostrada() == antes);
  EXPECT_TRUE(Activo().TieneResultados());
  // The panel is shown again from the installation: its own maker is not in the list.
  EXPECT_EQ(v.CBElecMarcaRefri->ItemIndex(), 0);
  EXPECT_EQ(v.EditNombreEqRefri->Text(), "Propio");
  EXPECT_EQ(v.SistemaMostrado, 1);
}

// ---------------------------------------------------------------------------
// The default position
// ---------------------------------------------------------------------------

TEST_F(CatalogoEquipos, PosicionCeroEnAcsOcultaSoloSuModelo) {
  UsarCatalogo("catalogo_marcas.xml");
  Instalaciones ins = ConValoresPropios("1 Caldera");
  ins.Fabricante = "Alfa";
  TTEquipos& v = Mostrar("ACS", ins);
  ASSERT_EQ(v.CBElecMarcaACS->Text(), "Alfa");
  ASSERT_TRUE(v.Label119->Visible());
  ASSERT_TRUE(v.EditNombreEqACS->Visible());
  std::vector<std::pair<std::string, bool>> antes;
  for (const PanelCatalogo& p : PanelesCatalogo())
    for (const char* n : {p.marca, p.etiqueta, p.nombre}) antes.emplace_back(n, Visible(n));
  antes.emplace_back("GBEquiposMarca", Visible("GBEquiposMarca"));
  Instalaciones esperada = Mostrada();
  ClaveCatalogoEquipo(esperada);

  ASSERT_TRUE(ElegirItem(v.CBElecMarcaACS, 0));
  for (const auto& [n, visible] : antes) {
    const bool oculto = n == "Label119" || n == "EditNombreEqACS";
    EXPECT_EQ(Visible(n), oculto ? false : visible) << n;
  }
  EXPECT_TRUE(Mostrada() == esperada);
  EXPECT_EQ(Mostrada().Fabricante, "Defecto");
  EXPECT_EQ(Mostrada().cC0, 0.97f) << "the boiler curve of its type";
}

TEST_F(CatalogoEquipos, PosicionCeroBorraResultadosSoloSiCambiaAlgo) {
  UsarCatalogo("catalogo_marcas.xml");
  // The all-services panel's box clears nothing when touched: what clears is the reset.
  Instalaciones ins = ConValoresPropios("1 BC aire-agua");
  TTEquipos& v = Mostrar("ACS+Calefaccion+Refrigeracion", ins);
  const Instalaciones antes = Mostrada();
  Instalaciones esperada = antes;
  ClaveCatalogoEquipo(esperada);
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaT, 0));
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(Mostrada() == esperada);
  CapacidadesSinCambio(antes, Mostrada());

  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaT, 0));
  EXPECT_TRUE(Activo().TieneResultados()) << "the default equipment again changes nothing";
  EXPECT_TRUE(Mostrada() == esperada);
}

TEST_F(CatalogoEquipos, PosicionCeroConLaRejillaAbiertaYLuegoAceptar) {
  UsarCatalogo("catalogo_marcas.xml");
  TTEquipos& v = Mostrar("Refrigeracion", ConValoresPropios("Equipo Split"));
  const Instalaciones ins = Mostrada();
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, "Alfa"));
  ASSERT_TRUE(ClicCelda(v.SGEquiposMarca, 0, 2));
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, 0));
  EXPECT_TRUE(v.GBEquiposMarca->Visible()) << "the grid stays open";
  EXPECT_FALSE(v.EditNombreEqRefri->Visible());
  EXPECT_EQ(Mostrada().Fabricante, "Defecto");
  ASSERT_TRUE(Pulsar(v.Button1));
  const Instalaciones& d = Mostrada();
  // Row 2 of the brand the box now shows, without capacities.
  EXPECT_EQ(d.Fabricante, "Defecto");
  EXPECT_EQ(d.Modelo, "Split D2");
  CapacidadesSinCambio(ins, d);
  CurvasSon(d, {{&I::aR0, 0.75f}, {&I::aR5, -0.25f}, {&I::eR6, 0.125f}});
  EXPECT_FALSE(v.GBEquiposMarca->Visible());
}

// ---------------------------------------------------------------------------
// Only the installation the panel shows
// ---------------------------------------------------------------------------

TEST_F(CatalogoEquipos, SinInstalacionMostradaNadaCambia) {
  UsarCatalogo("catalogo_marcas.xml");
  TTEquipos& v = Mostrar("Refrigeracion", ConValoresPropios("Equipo Split"));
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, "Alfa"));
  ASSERT_TRUE(ClicCelda(v.SGEquiposMarca, 0, 1));
  const Instalaciones antes = Mostrada();
  v.OlvidarDestino();
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(v.Button1));
  EXPECT_TRUE(Mostrada() == antes);
  EXPECT_FALSE(v.GBEquiposMarca->Visible());

  v.OlvidarDestino();
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, 0));
  EXPECT_TRUE(Mostrada() == antes) << "no reset without the installation shown";
}

// ---------------------------------------------------------------------------
// The program's own catalogue
// ---------------------------------------------------------------------------

struct CasoPrograma {
  const char* servicio;
  const char* tipo;
  int perfil;
};

TEST_F(CatalogoEquipos, ElCatalogoDelProgramaEmpiezaPorDefecto) {
  const CasoPrograma casos[] = {{"Calefaccion", "1 Caldera", 1},
                                {"ACS+Calefaccion", "1 Caldera Mixta", 1},
                                {"Calefaccion+Refrigeracion", "1 BC aire-agua", 1},
                                {"Refrigeracion", "Enfriadora agua cond.aire", 1},
                                {"ACS", "1 BC aire-agua + 1 Caldera", 1},
                                {"Refrigeracion", "Equipo de Ventana", 1},
                                {"Refrigeracion", "Equipo Split", 1},
                                {"Refrigeracion", "Rooftop", 3},
                                {"Refrigeracion", "Equipo MultiSplit", 1},
                                {"Refrigeracion", "Equipo Conductos", 1},
                                {"Refrigeracion", "Caudal refrigerante variable", 1}};
  for (const CasoPrograma& c : casos) {
    SCOPED_TRACE(c.tipo);
    TearDown();
    SetUp();
    Mostrar(c.servicio, ConValoresPropios(c.tipo), c.perfil);
    ui::TComboBox* marca = Marca(c.servicio);
    ASSERT_NE(marca, nullptr);
    ASSERT_GE(marca->Items->Count(), 2) << "the default brand and at least one other";
    EXPECT_EQ(marca->Items->Get(0), "Defecto");
    Instalaciones esperada = Mostrada();
    ClaveCatalogoEquipo(esperada);
    ASSERT_TRUE(ElegirItem(marca, 0));
    EXPECT_TRUE(Mostrada() == esperada);
    EXPECT_EQ(ErroresCatalogo(), 0);
  }
}

// ---------------------------------------------------------------------------
// A catalogue that cannot be read
// ---------------------------------------------------------------------------

using CatalogoAusente = CatalogoTest;

TEST_F(CatalogoAusente, SinFicheroAvisaYNoListaNada) {
  const char* const rotos[] = {"", "<EquiposVorda><Marca name=\"Defecto\">", "<OtraRaiz/>"};
  for (const char* roto : rotos) {
    SCOPED_TRACE(roto);
    TearDown();
    SetUp();
    if (*roto == '\0')
      SinCatalogo();
    else
      CatalogoRoto(roto);
    TTEquipos& v = Mostrar("Refrigeracion", ConValoresPropios("Equipo Split"));
    EXPECT_GE(ErroresCatalogo(), 1);
    EXPECT_EQ(v.CBElecMarcaRefri->Items->Count(), 0);
    EXPECT_FALSE(v.GBEquiposMarca->Visible());
    // The window goes on.
    ASSERT_TRUE(Clic(0));
    EXPECT_TRUE(v.BitBtn3->Visible());
    ASSERT_TRUE(Clic(2));
    EXPECT_TRUE(v.GeneradorRefri->Visible());
  }
}

TEST_F(CatalogoAusente, RotoAlAceptarNoCopiaNada) {
  UsarCatalogo("catalogo_marcas.xml");
  TTEquipos& v = Mostrar("Refrigeracion", ConValoresPropios("Equipo Split"));
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, "Alfa"));
  ASSERT_TRUE(ClicCelda(v.SGEquiposMarca, 0, 1));
  const Instalaciones antes = Mostrada();
  CatalogoRoto("<EquiposVorda><Marca");
  host.Limpiar();
  ASSERT_TRUE(Pulsar(v.Button1));
  EXPECT_GE(ErroresCatalogo(), 1);
  EXPECT_TRUE(Mostrada() == antes);
  EXPECT_FALSE(v.GBEquiposMarca->Visible());

  // A brand chosen while the file is broken opens no grid.
  UsarCatalogo("catalogo_marcas.xml");
  ASSERT_TRUE(Clic(2));
  CatalogoRoto("<EquiposVorda><Marca");
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, "Alfa"));
  EXPECT_EQ(ErroresCatalogo(), 1);
  EXPECT_FALSE(v.GBEquiposMarca->Visible());
}

// ---------------------------------------------------------------------------
// Picture
// ---------------------------------------------------------------------------

class CapturasCatalogo : public CatalogoTest {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con ctest -L capturas.";
    CatalogoTest::SetUp();
  }
};

TEST_F(CapturasCatalogo, ModelosDeUnaMarcaSobreElPanelDeRefrigeracion) {
  Instalaciones ins = InstalacionValida("Equipo Split");
  ins.Emisor = "Unid.Interior";
  TTEquipos& v = Mostrar("Refrigeracion", ins);
  ASSERT_GE(v.CBElecMarcaRefri->Items->Count(), 2);
  ASSERT_TRUE(ElegirItem(v.CBElecMarcaRefri, 1));
  ASSERT_TRUE(v.GBEquiposMarca->Visible());
  ASSERT_TRUE(ClicCelda(v.SGEquiposMarca, 0, 2));
  EXPECT_GE(v.SGEquiposMarca->RowCount(), 3);
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_catalogo_modelos").empty());
}

}  // namespace
}  // namespace equipos::prueba
