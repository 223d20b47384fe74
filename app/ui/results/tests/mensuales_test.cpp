// The tab "Mensuales" of the results window: the grids show the texts of
// TablasMensuales for every selection, and the text export writes them.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/tests/resultados_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;
using V = std::vector<std::string>;

using ResultadosTMensuales = VentanaResultadosTest;

// A row's name as the grid shows it: the carriers in Spanish ("GasNatural"
// reads "Gas natural"); the table, and its export, keep the names.
std::string NombreMostrado(const std::string& nombre) {
  const std::string defecto = "Defecto ";
  if (nombre.rfind(defecto, 0) == 0)
    return defecto + basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, nombre.substr(defecto.size()));
  return basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, nombre);
}

// The grid shows the rows of the table: its row count, layout and texts.
void MismaRejilla(const TablasMensuales::Rejilla& t, const ui::TStringGrid* g, const std::string& que) {
  EXPECT_EQ(g->Visible(), t.Visible) << que << " " << g->Name();
  if (!t.Visible) return;
  ASSERT_EQ(g->RowCount(), t.RowCount) << que << " " << g->Name();
  EXPECT_EQ(g->ColCount(), 15);
  EXPECT_EQ(g->Top(), t.Top) << que << " " << g->Name();
  EXPECT_EQ(g->Height(), t.Height) << que << " " << g->Name();
  EXPECT_EQ(g->ColWidths(0), t.AnchoColumna0) << que << " " << g->Name();
  for (int f = 0; f < t.RowCount; ++f)
    for (int c = 0; c < 15; ++c)
      EXPECT_EQ(g->Cell(c, f), c == 0 ? NombreMostrado(t.Celda(c, f)) : t.Celda(c, f))
          << que << " " << g->Name() << " " << c << "," << f;
}

TEST_F(ResultadosTMensuales, LasRejillasMuestranLosTextosDeLaClase) {
  Proyecto(4);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  // The first fill after the creation: "Total", "Energia Final".
  ASSERT_TRUE(ElegirItem(r.RGServicioMes, 0));
  EXPECT_EQ(r.SGMensual_Cale->RowCount(), 12);
  EXPECT_EQ(r.SGMensual_Cale->Cell(0, 0), "Total (kWh)");
  EXPECT_NE(r.SGMensual_Cale->Cell(13, 11), "0,0") << "un edificio calculado tiene consumo";
  for (const ui::TControl* c : std::initializer_list<const ui::TControl*>{r.SGDefecto, r.SGDemanda_Mensual,
                                                                          r.SGMensual_Solar, r.Label39})
    EXPECT_FALSE(c->Visible()) << c->Name();

  struct Vista {
    int seleccion, servicio, tipo;
  };
  const Vista vistas[] = {{0, 1, 0}, {0, 2, 4}, {0, 3, 2}, {0, 4, 0}, {0, 5, 1}, {1, 0, 0}, {2, 0, 0}, {0, 0, 3}};
  for (const Vista& v : vistas) {
    ASSERT_TRUE(ElegirItem(r.RGSeleccion, v.seleccion));
    if (v.seleccion == 0) {
      ASSERT_TRUE(ElegirItem(r.RGServicioMes, v.servicio));
      ASSERT_TRUE(ElegirItem(r.RGTipoResultado, v.tipo));
    }
    const std::string que =
        std::to_string(v.seleccion) + "/" + std::to_string(v.servicio) + "/" + std::to_string(v.tipo);
    TablasMensuales t;
    t.Rellenar(v.seleccion, v.servicio, v.tipo, Activo());
    MismaRejilla(t.SGMensual_Cale, r.SGMensual_Cale, que);
    MismaRejilla(t.SGDemanda_Mensual, r.SGDemanda_Mensual, que);
    MismaRejilla(t.SGDefecto, r.SGDefecto, que);
    MismaRejilla(t.SGMensual_Solar, r.SGMensual_Solar, que);
    EXPECT_EQ(r.Label39->Visible(), t.Label39Visible) << que;
    EXPECT_EQ(r.RGServicioMes->Visible(), v.seleccion == 0) << que;
    EXPECT_EQ(r.RGTipoResultado->Visible(), v.seleccion == 0) << que;
    EXPECT_FALSE(r.Label133->Visible());
    EXPECT_FALSE(r.Label50->Visible());
  }
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

// The rows of the hot-water, solar and electricity tables read in Spanish,
// though the table and its export keep their names.
TEST_F(ResultadosTMensuales, LasFilasSeLeenConSusTildes) {
  Proyecto(4);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  auto columna = [](const ui::TStringGrid* g) {
    V v;
    for (int f = 0; f < g->RowCount(); ++f) v.push_back(g->Cell(0, f));
    return v;
  };
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 1));
  EXPECT_EQ(columna(r.SGMensual_Cale),
            (V{"Instalación ACS kWh", "Demanda ACS", "Depósito ACS", "Recirculación", "Total ACS"}));
  EXPECT_EQ(columna(r.SGMensual_Solar),
            (V{"Inst.term.solar  kWh  ", "Rad.sobre captadores", "E.captada captadores", "Pérd. tuberías campo",
               "Pérd. depósito solar", "Total energía aportada"}));
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 2));
  // A tertiary building (profile 4) has lighting.
  EXPECT_EQ(columna(r.SGMensual_Cale), (V{"Electricidad (kWh)", "ACS", "Calefacción", "Refrigeración", "Ventilación",
                                          "Iluminación", "Total", "", "FV paneles", "FV a compensar"}));
}

TEST_F(ResultadosTMensuales, LasCeldasSeDibujanConUnaSolaRegla) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  // A heading, a label and a number: each drawn with its alignment on the
  // grid's brush (white cells, grey fixed cells).
  struct Caso {
    int col, fila;
    bool fija;
  };
  for (Caso c : {Caso{3, 0, true}, Caso{0, 1, true}, Caso{5, 11, false}}) {
    const QImage img = r.SGMensual_Cale->PintarCelda(c.col, c.fila);
    ASSERT_FALSE(img.isNull());
    // The text is drawn: some pixels are dark.
    int oscuros = 0, izquierda = img.width(), derecha = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 100) {
          ++oscuros;
          izquierda = std::min(izquierda, x);
          derecha = std::max(derecha, x);
        }
    ASSERT_GT(oscuros, 0) << c.col << "," << c.fila;
    const int margenIzquierdo = izquierda, margenDerecho = img.width() - 1 - derecha;
    if (c.fila == 0) {
      EXPECT_LE(std::abs(margenIzquierdo - margenDerecho), 4) << "cabecera centrada";
    } else if (c.col == 0) {
      EXPECT_LT(margenIzquierdo, margenDerecho) << "rótulo a la izquierda";
    } else {
      EXPECT_GT(margenIzquierdo, margenDerecho) << "número a la derecha";
    }
  }
}

// --- Export -----------------------------------------------------------------------

std::string Leer(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The blocks of an export: title and row lines, split at the empty lines.
struct Bloque {
  std::string titulo;
  std::vector<std::string> filas;
  int vaciasDespues = 0;
};

std::vector<Bloque> PartirBloques(const std::string& texto) {
  std::vector<Bloque> v;
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t fin = texto.find("\r\n", i);
    const std::string linea = texto.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
    i = fin == std::string::npos ? texto.size() : fin + 2;
    if (linea.empty()) {
      if (!v.empty()) ++v.back().vaciasDespues;
    } else if (v.empty() || v.back().vaciasDespues > 0) {
      v.push_back({linea, {}, 0});
    } else {
      v.back().filas.push_back(linea);
    }
  }
  return v;
}

// The titles and row counts an export of every table writes.
std::vector<std::pair<std::string, int>> BloquesTodas(bool terciario) {
  std::vector<std::pair<std::string, int>> b = {
      {"Detalle demanda de ACS;", 5}, {"Detalle inst. termica solar para de ACS;", 6}, {"Demanda Total;", 4}};
  const char* tipos[5] = {"Energia final", "Energia primaria", "Energia primaria no renovable",
                          "Energia primaria renovable", "Emisiones CO2"};
  const char* servicios[6] = {" TOTAL", " servicio Calefaccion", " servicio Refrigeracion", " servicio Ventilacion",
                              " servicio ACS", " servicio Iluminacion"};
  for (int t = 0; t < 5; ++t)
    for (int s = 0; s < (terciario ? 6 : 5); ++s) {
      b.emplace_back(std::string(tipos[t]) + servicios[s] + ";", s == 3 || s == 5 ? 4 : 12);
      if (t == 0 && s == 1) b.emplace_back("Energia Inst. Defecto servicio Calefaccion", 2);
      if (t == 0 && s == 2) b.emplace_back("Energia Inst. Defecto", 2);
      if (t == 0 && s == 4) b.emplace_back("Energia Inst. Defecto servicio ACS", 2);
    }
  b.emplace_back("Calculo Energia electrica (kW) total compensada debido a FV para EPBD;", 10);
  b.emplace_back("Energia el\xE9" "ctrica (kWh) a compensar en cada servicio debido a FV para EPBD;", 6);
  return b;
}

TEST_F(ResultadosTMensuales, NombreDelFicheroExportado) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  const fs::path dir = carpeta_ / "proyectos";
  struct Caso {
    const char* elegido;
    const char* fichero;
  };
  for (Caso c : {Caso{"informe", "informe.txt"}, Caso{"informe.txt", "informe.txt"},
                 Caso{"informe.TXT", "informe.TXT.txt"}, Caso{"datos.txt.bak", "datos.txt"}}) {
    fs::remove(dir / c.fichero);
    host.FicheroGuardar((dir / c.elegido).string());
    ASSERT_TRUE(Pulsar(r.SpeedButton3));
    EXPECT_TRUE(fs::exists(dir / c.fichero)) << c.elegido;
    fs::remove(dir / c.fichero);
  }
  // The dialog: text files, starting in the projects folder.
  ASSERT_FALSE(host.dialogos.empty());
  EXPECT_EQ(host.dialogos.back().filtro, "Ficheros de texto (*.txt)|*.TXT");
  EXPECT_TRUE(fs::equivalent(host.dialogos.back().carpetaInicial, carpeta_ / "proyectos"))
      << host.dialogos.back().carpetaInicial;
  // A cancelled dialog writes nothing.
  ASSERT_TRUE(Pulsar(r.SpeedButton1));
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(ResultadosTMensuales, TodasLasTablasEnOrden) {
  for (int perfil : {0, 4}) {
    AbrirPrincipal(carpeta_);
    Proyecto(perfil);
    TResultadosT& r = AbrirResultados();
    ASSERT_TRUE(ElegirPagina(r.TabSheet2));
    ASSERT_TRUE(ElegirItem(r.RGSeleccion, 1));
    const fs::path f = carpeta_ / "proyectos" / "todas.txt";
    host.FicheroGuardar((carpeta_ / "proyectos" / "todas").string());
    ASSERT_TRUE(Pulsar(r.SpeedButton1));
    const std::string texto = Leer(f);
    fs::remove(f);
    const auto esperados = BloquesTodas(perfil >= 3);
    EXPECT_EQ(esperados.size(), perfil >= 3 ? 38u : 33u);
    const std::vector<Bloque> bloques = PartirBloques(texto);
    ASSERT_EQ(bloques.size(), esperados.size()) << perfil;
    for (std::size_t i = 0; i < bloques.size(); ++i) {
      EXPECT_EQ(bloques[i].titulo, esperados[i].first) << i;
      // The heading row and the table's rows, 15 fields each ended by ";".
      ASSERT_EQ(static_cast<int>(bloques[i].filas.size()), esperados[i].second) << esperados[i].first;
      for (const std::string& fila : bloques[i].filas) {
        EXPECT_EQ(std::count(fila.begin(), fila.end(), ';'), 15) << fila;
        EXPECT_EQ(fila.back(), ';');
      }
      EXPECT_EQ(bloques[i].vaciasDespues, i + 1 == bloques.size() ? 0 : 3) << esperados[i].first;
    }
    EXPECT_EQ(bloques[3].filas[0], "Total (kWh);ENE;FEB;MAR;ABR;MAY;JUN;JUL;AGO;SEP;OCT;NOV;DIC;ANUAL;ANUAL/m2;");
    EXPECT_EQ(bloques[0].filas[0].rfind("Instalacion ACS kWh;ENE;", 0), 0u);
    // Windows-1252, every line ended by CR LF.
    EXPECT_EQ(texto.find("\xC3"), std::string::npos);
    EXPECT_NE(texto.find("\xE9"), std::string::npos);
    for (std::size_t p = texto.find('\n'); p != std::string::npos; p = texto.find('\n', p + 1))
      ASSERT_TRUE(p > 0 && texto[p - 1] == '\r');
    // The selectors are where the user left them.
    EXPECT_EQ(r.RGSeleccion->ItemIndex(), 1);
    EXPECT_EQ(r.RGServicioMes->ItemIndex(), 0);
    EXPECT_EQ(r.RGTipoResultado->ItemIndex(), 0);
    EXPECT_TRUE(r.SGMensual_Solar->Visible());
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(ResultadosTMensuales, TablasVisibles) {
  Proyecto(4);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  struct Caso {
    int seleccion, servicio, tipo;
    V titulos;
  };
  const Caso casos[] = {
      {0, 1, 0, {"Energia final servicio Calefaccion;", "Energia Inst. Defecto servicio Calefaccion"}},
      {0, 1, 2, {"Energia primaria no renovable servicio Calefaccion;"}},
      {0, 5, 4, {"Emisiones CO2 servicio Iluminacion;"}},
      {1, 0, 0, {"Detalle demanda de ACS;", "Detalle inst. termica solar para de ACS;", "Demanda Total;"}},
      {2, 0, 0,
       {"Calculo Energia electrica (kW) total compensada debido a FV para EPBD;",
        "Energia el\xE9" "ctrica (kWh) a compensar en cada servicio debido a FV para EPBD;"}},
  };
  const fs::path f = carpeta_ / "proyectos" / "visibles.txt";
  for (const Caso& c : casos) {
    ASSERT_TRUE(ElegirItem(r.RGSeleccion, 0));
    ASSERT_TRUE(ElegirItem(r.RGServicioMes, c.servicio));
    ASSERT_TRUE(ElegirItem(r.RGTipoResultado, c.tipo));
    ASSERT_TRUE(ElegirItem(r.RGSeleccion, c.seleccion));
    host.FicheroGuardar(f.string());
    ASSERT_TRUE(Pulsar(r.SpeedButton3));
    V titulos;
    for (const Bloque& b : PartirBloques(Leer(f))) titulos.push_back(b.titulo);
    EXPECT_EQ(titulos, c.titulos) << c.seleccion << "/" << c.servicio << "/" << c.tipo;
    EXPECT_EQ(r.RGSeleccion->ItemIndex(), c.seleccion);
    EXPECT_EQ(r.RGServicioMes->ItemIndex(), c.servicio);
    EXPECT_EQ(r.RGTipoResultado->ItemIndex(), c.tipo);
    TablasMensuales t;
    t.Rellenar(c.seleccion, c.servicio, c.tipo, Activo());
    MismaRejilla(t.SGMensual_Cale, r.SGMensual_Cale, "tras exportar");
    fs::remove(f);
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(ResultadosTMensuales, FicheroQueNoSePuedeEscribir) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  ASSERT_TRUE(ElegirItem(r.RGServicioMes, 2));
  ASSERT_TRUE(ElegirItem(r.RGTipoResultado, 4));
  // A folder without write permission (root writes there all the same),
  // and a folder that is a file.
  const fs::path soloLectura = carpeta_ / "proyectos" / "solo_lectura";
  fs::create_directories(soloLectura);
  fs::permissions(soloLectura, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path fichero = carpeta_ / "proyectos" / "un_fichero";
  { std::ofstream(fichero) << "x"; }
  std::vector<fs::path> destinos = {fichero / "informe"};
  if (::geteuid() != 0) destinos.push_back(soloLectura / "informe");
  for (const fs::path& d : destinos) {
    host.Limpiar();
    host.FicheroGuardar(d.string());
    ASSERT_TRUE(Pulsar(r.SpeedButton1));
    ASSERT_EQ(host.mensajes.size(), 1u) << d;
    EXPECT_EQ(host.mensajes[0].texto.rfind("No se pudo escribir el fichero ", 0), 0u) << host.mensajes[0].texto;
    EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
    EXPECT_FALSE(fs::exists(d.string() + ".txt"));
    EXPECT_EQ(r.RGSeleccion->ItemIndex(), 0);
    EXPECT_EQ(r.RGServicioMes->ItemIndex(), 2);
    EXPECT_EQ(r.RGTipoResultado->ItemIndex(), 4);
    EXPECT_EQ(r.SGMensual_Cale->Cell(0, 0), "Refri (kg CO2)");
  }
  fs::permissions(soloLectura, fs::perms::owner_all);
  if (::geteuid() == 0) std::cout << "[ INFO ] root: la carpeta de solo lectura no impide escribir\n";
  EXPECT_TRUE(fs::is_empty(soloLectura));
}

// --- Picture ---------------------------------------------------------------------------

class CapturasResultadosMensuales : public ui::prueba::PruebaCapturas {};

TEST_F(CapturasResultadosMensuales, PestanaMensualesDelEdificioCertificado) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_mensuales");
  VentanaDeCaptura v;
  TResultadosT* r = v.r.get();
  ASSERT_TRUE(ElegirPagina(r->TabSheet2));
  const fs::path png = ui::prueba::Capturar(*r, "resultados_mensuales");
  ASSERT_FALSE(png.empty());
  EXPECT_GT(fs::file_size(png), 10000u);
  ASSERT_TRUE(ElegirItem(r->RGSeleccion, 1));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_mensuales_demanda").empty());
  ASSERT_TRUE(ElegirItem(r->RGSeleccion, 2));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_mensuales_fotovoltaica").empty());
}

}  // namespace
}  // namespace resultados_prueba
