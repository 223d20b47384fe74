// The spellings earlier versions wrote for a list's item, read through the
// open command as that item, each named; a work mode or a kind of building
// no version wrote, named and refused as a current file's unknown type and
// use profile are. The cases come from the program's own tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/grafias_anteriores.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/project/tests/antiguos_prueba.h"
#include "app/project/tests/ayudas.h"
#include "app/project/tests/sin_sentido_casos.h"
#include "app/project/tests/txt_prueba.h"
#include "common/xml/xml.h"

namespace {

using sin_sentido::Cambiar;
using sin_sentido::Valor;

std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The items of a list with earlier spellings, as the program has them now
// (the provinces from the capitals table of the program folder the build
// lays out).
std::vector<std::string> ItemsDe(std::string_view hoja) {
  return rangos::Items(*rangos::OpcionDeHoja(hoja));
}

// An open with the program's own tables.
void ConTablas(Entorno& en) { en.ventana.CarpetaPrograma = PV_BIN_DIR; }

// Every earlier spelling is no item, and reads as an item of its list.
TEST(FicherosSinSentido, CadaGrafiaAnteriorEsDeUnaOpcion) {
  Entorno en;
  ConTablas(en);
  ASSERT_FALSE(rangos::ListasConGrafiasAnteriores().empty());
  for (const rangos::ListaConGrafias& l : rangos::ListasConGrafiasAnteriores()) {
    SCOPED_TRACE(l.hoja);
    const std::vector<std::string> items = ItemsDe(l.hoja);
    ASSERT_FALSE(items.empty());
    for (const rangos::GrafiaAnterior& g : l.grafias) {
      EXPECT_EQ(std::count(items.begin(), items.end(), g.escrita), 0) << g.escrita;
      EXPECT_EQ(std::count(items.begin(), items.end(), g.item), 1) << g.item;
      EXPECT_EQ(rangos::ItemDeGrafiaAnterior(l.hoja, g.escrita), std::string(g.item));
      EXPECT_EQ(rangos::ItemDeGrafiaAnterior(l.hoja, g.item), std::nullopt);
    }
  }
}

// Where each list's text is in a file of each earlier format that keeps it.
struct Ruta {
  const char* nombre;
  const char* hoja;        // the list
  const char* fixture;     // the reader's fixture
  const char* elemento;    // its leaf there
  const char* escrito;     // what the fixture writes
  const char* leido;       // the item read, as the building keeps it
};

std::string Leido(const Edificio& e, std::string_view hoja) {
  if (hoja == rangos::kListaProvincias) return e.GetLocalizacion().Provincia;
  return e.GetDatosGenerales().Tipon50;
}

TEST(FicherosSinSentido, LasGrafiasAnterioresSeLeenComoSuOpcion) {
  LectoresInstalados lectores;
  const Ruta rutas[] = {
      {"actual", rangos::kListaProvincias, "un_edificio.xml", "Provincia", "Valencia/Val&#232;ncia", ""},
      {"6.1", rangos::kListaProvincias, "version61.xml", "Provincia", "Sevilla", ""},
      {"actual", rangos::kListaN50, "un_edificio.xml", "Tipon50", "Medido", ""},
      {"5.10", rangos::kListaN50, "antiguo_v510.xml", "Tipon50", "medido", ""},
  };
  int casos = 0;
  CarpetaTemporal carpeta;
  for (const Ruta& r : rutas) {
    const std::string base = Leer(RutaFixture(r.fixture));
    for (const rangos::GrafiaAnterior& g : rangos::GrafiasAnteriores(r.hoja)) {
      SCOPED_TRACE(std::string(r.nombre) + " " + r.hoja + " " + g.escrita);
      ++casos;
      Entorno en;
      ConTablas(en);
      ASSERT_FALSE(ItemsDe(r.hoja).empty());
      ASSERT_TRUE(en.Abrir(carpeta.Escribir("grafia.xml", Valor(base, r.elemento, r.escrito, g.escrita))));
      EXPECT_EQ(Leido(en.Activo(), r.hoja), g.item);
      // Named once, with the item taken; nothing says it is no option.
      std::string todo;
      for (const std::string& t : en.anotados) todo += t + "\n";
      const std::string dice = "«" + std::string(g.escrita) + "» es como escribían «" + g.item +
                               "» las versiones anteriores y otras formas oficiales del nombre: se toma «" + g.item +
                               "»";
      EXPECT_NE(todo.find(dice), std::string::npos) << todo;
      EXPECT_EQ(todo.find("no es ninguna de las opciones («" + ItemsDe(r.hoja).front()), std::string::npos) << todo;
      en.Activo().InvalidarResultados();
      for (const motor::Rechazo& x : motor::RechazosAntesDeCalcular(en.Activo()))
        EXPECT_EQ(x.motivo.find(g.escrita), std::string::npos) << x.motivo;
    }
  }
  EXPECT_GE(casos, 2 * 15);
}

// The first place of a province in the program's climate table.
std::string LugarDe(const std::string& provincia) {
  XMLResults r;
  XMLNode t = XMLNode::openFileHelper(RutaTablaClima().c_str(), "ZONACLIMATICATEMPYRAD", &r);
  for (int i = 0; i < t.nChildNode(); ++i)
    if (const char* p = t.getChildNode(i).getAttribute("P"); p != nullptr && provincia == p)
      return t.getChildNode(i).getAttribute("C");
  return {};
}

// A text project of a version that keeps its own place names: an earlier
// spelling of its province is the province, named, and the building is
// placed in its town of the climate table.
TEST(FicherosSinSentido, LasProvinciasAnterioresDeUnProyectoDeTexto) {
  for (const rangos::GrafiaAnterior& g : rangos::GrafiasAnteriores(rangos::kListaProvincias)) {
    SCOPED_TRACE(g.escrita);
    const std::string lugar = LugarDe(g.item);
    ASSERT_FALSE(lugar.empty());
    EntornoTxt en;
    const Edificio& e = en.LeerTxt(Txt::V24("VORDA v4.1")
                                       .Seccion("Datos Generales")
                                       .Par("*[S] Edificio Localidad", lugar)
                                       .Par("*[S] Edificio Provincia", g.escrita)
                                       .Final());
    EXPECT_EQ(e.GetLocalizacion().Provincia, g.item);
    EXPECT_EQ(e.GetLocalizacion().Municipio, lugar);
    std::string todo;
    for (const std::string& t : en.anotados) todo += t + "\n";
    EXPECT_NE(todo.find("«" + std::string(g.escrita) + "» es como escribían «" + g.item + "»"), std::string::npos)
        << todo;
    EXPECT_EQ(en.host.Textos().size(), 1u) << ::testing::PrintToString(en.host.Textos());
  }
}

// The 5.10 office's «medido» is its measured n50, not the theoretical one.
TEST(FicherosSinSentido, ElN50MedidoDeLaVersionAnterior) {
  LectoresInstalados lectores;
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("antiguo_v510.xml")));
  EXPECT_EQ(en.Activo().GetDatosGenerales().Tipon50, "Medido");
}

// A work mode no version wrote, in a 6.1 file and in a text project: kept
// as the certificate type, named at open in the words of a current file's
// unknown type and refused before a run, never a new building. The modes
// the program knows give their types.
TEST(FicherosSinSentido, UnModoDeTrabajoDesconocidoSeNombraYSeRechaza) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::string v61 = Leer(RutaFixture("version61.xml"));
  std::vector<std::string> modos = {"Rehabilitacion", "existente", "Nueva"};
  for (const std::string& modo : modos) {
    SCOPED_TRACE(modo);
    const std::string dice = "Tipo certificado: «" + modo + "» no es ninguna de las opciones («Existente»";
    {
      Entorno en;
      ASSERT_TRUE(en.Abrir(carpeta.Escribir("modo61.xml", Valor(v61, "Modo_trabajo", "Existente", modo))));
      EXPECT_EQ(en.Activo().GetDatosGenerales().TipoCertificado, modo);
      std::string todo;
      for (const std::string& t : en.anotados) todo += t + "\n";
      EXPECT_NE(todo.find(dice), std::string::npos) << todo;
      en.Activo().InvalidarResultados();
      EXPECT_NE(motor::TextoRechazo(motor::RechazosAntesDeCalcular(en.Activo())).find("«" + modo + "»"),
                std::string::npos);
    }
    {
      EntornoTxt en;
      ASSERT_TRUE(en.AbrirTxt(
          Txt::V24().Seccion("Datos Generales").Par("*[S] Modo trabajo: Existente/Nuevo", modo).Final()));
      EXPECT_EQ(en.Edif("Viejo").GetDatosGenerales().TipoCertificado, modo);
      std::string todo;
      for (const std::string& t : en.anotados) todo += t + "\n";
      EXPECT_NE(todo.find(dice), std::string::npos) << todo;
      en.Edif("Viejo").InvalidarResultados();
      EXPECT_NE(motor::TextoRechazo(motor::RechazosAntesDeCalcular(en.Edif("Viejo"))).find("«" + modo + "»"),
                std::string::npos);
    }
  }
  for (const char* modo : rangos::ModosDeTrabajo()) {
    SCOPED_TRACE(modo);
    EntornoTxt en;
    ASSERT_TRUE(en.AbrirTxt(
        Txt::V24().Seccion("Datos Generales").Par("*[S] Modo trabajo: Existente/Nuevo", modo).Final()));
    EXPECT_EQ(en.Edif("Viejo").GetDatosGenerales().TipoCertificado,
              std::string(modo) == "Nuevo" ? "ProyectoNuevaConstruccion" : "Existente");
    Entorno x;
    ASSERT_TRUE(x.Abrir(carpeta.Escribir("modo61.xml", Valor(v61, "Modo_trabajo", "Existente", modo))));
    EXPECT_EQ(x.Activo().GetDatosGenerales().ModoTrabajo, modo);
  }
}

// A kind of building no version wrote is refused at open, naming the line
// and the kinds, as a current file's use profile no list has; every kind
// of the list opens.
TEST(FicherosSinSentido, UnTipoDeEdificioDesconocidoSeRechaza) {
  std::string lista;
  for (const char* t : rangos::TipologiasDeTexto()) lista += (lista.empty() ? "«" : ", «") + std::string(t) + "»";
  for (const Txt& banda : {Txt::Antiguo(), Txt::V20(), Txt::V24()})
    for (const char* tipo : {"Oficina", "bloque", "Bloque ", "Vivienda"}) {
      SCOPED_TRACE(banda.Version() + " " + tipo);
      EntornoTxt en;
      Txt t = banda;
      EXPECT_FALSE(en.AbrirTxt(
          t.Seccion("Datos Generales").Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", tipo).Final()));
      ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
      EXPECT_NE(en.host.mensajes[0].texto.find(std::string("valor «") + tipo + "»): no es ninguna de las opciones "
                                               "del programa (" + lista + ")"),
                std::string::npos)
          << en.host.mensajes[0].texto;
    }
  for (const Txt& banda : {Txt::Antiguo(), Txt::V20()})
    for (int i = 0; i < static_cast<int>(rangos::TipologiasDeTexto().size()); ++i) {
      const char* tipo = rangos::TipologiasDeTexto()[static_cast<std::size_t>(i)];
      SCOPED_TRACE(banda.Version() + " " + tipo);
      EntornoTxt en;
      Txt t = banda;
      const Edificio& e = en.LeerTxt(
          t.Seccion("Datos Generales").Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", tipo).Final());
      EXPECT_EQ(e.GetDatosGenerales().PerfilUso, i);
    }
}

}  // namespace
