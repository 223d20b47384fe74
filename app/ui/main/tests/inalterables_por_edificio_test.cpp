// Each building of a project keeps its own protection degree and its own
// unalterable elements: the grid shows those of the building the selector
// names, a switch or an open never empties or overwrites another's, and the
// save writes each building's under its own Datos_Generales (none under
// "Ninguna").

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/main/tests/ventana_prueba.h"
#include "common/xml/xml.h"

namespace principal::prueba {
namespace {

using ui::prueba::ClicCelda;
using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;
using Filas = std::vector<std::vector<std::string>>;

// The elements each building of a saved file keeps, by its place in the
// file; nothing for a building without ElementosInalterables.
std::vector<std::optional<Filas>> Guardados(const fs::path& fichero) {
  XMLNode raiz = XMLNode::openFileHelper(fichero.string().c_str(), "DatosEnergeticosDelEdificio");
  XMLNode datos = raiz.getChildNode("DatosPersonalizados");
  std::vector<std::optional<Filas>> r;
  for (int i = 0; i < datos.nChildNode("Vorda"); ++i) {
    XMLNode lista = datos.getChildNode("Vorda", i).getChildNode("Datos_Generales").getChildNode("ElementosInalterables");
    if (lista.isEmpty()) {
      r.emplace_back();
      continue;
    }
    Filas f;
    for (int k = 0; k < lista.nChildNode(); ++k) {
      XMLNode e = lista.getChildNode(k);
      const char* tipo = e.getChildNode("Tipo").getAttribute("name");
      const char* texto = e.getChildNode("Descripcion").getAttribute("name");
      f.push_back({tipo ? tipo : "", texto ? texto : ""});
    }
    r.emplace_back(f);
  }
  return r;
}

class InalterablesPorEdificio : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    if (HasFatalFailure()) return;
    form->Show();
    form->Panel44->Hide();
    EdificioCorrecto();
    Ver(form->TabSheet2);
  }
  void TearDown() override {
    for (const char* n : {"primero.xml", "segundo.xml"}) {
      std::error_code ec;
      fs::remove(Ruta(n), ec);
    }
    VentanaPrincipalTest::TearDown();
  }
  static fs::path Ruta(const char* nombre) { return carpeta_ / "proyectos" / nombre; }

  // The building the selector names: 0 the base, 1.. the variants.
  void Elegir(int edificio) {
    ASSERT_TRUE(ElegirItem(form->RGEdificio, edificio));
    ASSERT_EQ(form->RGEdificio->ItemIndex(), edificio);
  }

  // What the user types into row `fila`: the kind in the list over column
  // 0, the text in the edit over column 1, each left.
  void Teclear(int fila, const std::string& tipo, const std::string& texto) {
    ASSERT_TRUE(ClicCelda(form->SGInalterables, 0, fila));
    ASSERT_EQ(form->ActiveControl(), form->CBInalterable);
    ASSERT_TRUE(ui::prueba::Escribir(form->CBInalterable, tipo));
    ASSERT_TRUE(ClicCelda(form->SGInalterables, 1, fila));
    ASSERT_EQ(form->ActiveControl(), form->EValor2);
    ASSERT_TRUE(ui::prueba::Escribir(form->EValor2, texto));
    ui::prueba::Salir(form->EValor2);
  }

  // The rows the window shows: none while the grid is hidden.
  Filas Mostradas() const {
    Filas f;
    if (!form->SGInalterables->Visible()) return f;
    for (int r = 1; r < form->SGInalterables->RowCount(); ++r) f.push_back(form->SGInalterables->Fila(r));
    return f;
  }

  void Guardar(const char* nombre) {
    host.FicheroGuardar(Ruta(nombre).string());
    ASSERT_TRUE(Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::exists(Ruta(nombre))) << (host.mensajes.empty() ? "" : host.mensajes.back().texto);
  }

  void Reabrir(const char* nombre) {
    ASSERT_TRUE(form->NuevoProyecto());
    host.FicheroAbrir(Ruta(nombre).string());
    ASSERT_TRUE(Pulsar(form->SBAbrir));
    ASSERT_EQ(form->NombreFichero, Ruta(nombre).string());
  }

  // Each building, chosen in the selector, shows its degree and its rows.
  struct Esperado {
    const char* grado;
    Filas filas;  // as the grid shows them (one empty row for a protected building without elements)
  };
  void ComprobarVentana(const std::vector<Esperado>& esperados) {
    ASSERT_EQ(form->Gestor->NumEdificios(), static_cast<int>(esperados.size()));
    // Forth and back, so that every switch comes from another building.
    std::vector<int> orden;
    for (int i = 0; i < static_cast<int>(esperados.size()); ++i) orden.push_back(i);
    for (int i = static_cast<int>(esperados.size()) - 2; i >= 0; --i) orden.push_back(i);
    for (int i : orden) {
      SCOPED_TRACE("edificio " + std::to_string(i));
      ASSERT_NO_FATAL_FAILURE(Elegir(i));
      const Esperado& e = esperados[static_cast<std::size_t>(i)];
      EXPECT_EQ(form->CBGradoProteccion->Text(), e.grado);
      EXPECT_EQ(Mostradas(), e.filas);
    }
  }
};

// The base and a duplicate of it, both without protection: each takes its
// own degree and element, switched between, saved, reopened and saved again.
TEST_F(InalterablesPorEdificio, DosEdificiosCadaUnoLosSuyos) {
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_EQ(form->Gestor->NumEdificios(), 2);
  ASSERT_TRUE(form->Gestor->EsActivo("Mejora_1"));

  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Estructural"));
  ASSERT_NO_FATAL_FAILURE(Teclear(1, "Portal", "Portal de madera tallada"));
  const Filas portal = {{"Portal", "Portal de madera tallada"}};
  ASSERT_NO_FATAL_FAILURE(ComprobarVentana({{"Ninguna", {}}, {"Estructural", portal}}));

  ASSERT_NO_FATAL_FAILURE(Elegir(0));
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Integral"));
  // A protected building without elements shows one empty row to type into.
  EXPECT_EQ(Mostradas(), (Filas{{"", ""}}));
  ASSERT_NO_FATAL_FAILURE(Teclear(1, "Escaleras", "Escalera de piedra"));
  const Filas escalera = {{"Escaleras", "Escalera de piedra"}};
  ASSERT_NO_FATAL_FAILURE(ComprobarVentana({{"Integral", escalera}, {"Estructural", portal}}));

  const std::vector<std::optional<Filas>> esperados = {escalera, portal};
  ASSERT_NO_FATAL_FAILURE(Guardar("primero.xml"));
  EXPECT_EQ(Guardados(Ruta("primero.xml")), esperados);
  ASSERT_NO_FATAL_FAILURE(Reabrir("primero.xml"));
  EXPECT_EQ(Activo().GetDatosGenerales().ElementosInalterables,
            (std::vector<ElementoInalterable>{{"Escaleras", "Escalera de piedra"}}));
  ASSERT_NO_FATAL_FAILURE(ComprobarVentana({{"Integral", escalera}, {"Estructural", portal}}));
  // The passes through the selector changed nothing.
  EXPECT_FALSE(form->ProyectoModificado());
  ASSERT_NO_FATAL_FAILURE(Guardar("segundo.xml"));
  EXPECT_EQ(Guardados(Ruta("segundo.xml")), esperados);
}

// The base protected with two elements, a duplicate made before and a shop
// added from a file, both without protection: reopened, the base still
// shows and writes its two elements, the other two none.
TEST_F(InalterablesPorEdificio, TresEdificiosSoloElProtegidoEscribeLosSuyos) {
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_NO_FATAL_FAILURE(Elegir(0));
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Integral"));
  ASSERT_NO_FATAL_FAILURE(Teclear(1, "Fachada", "Sillería"));
  ASSERT_TRUE(Pulsar(form->Button1));
  ASSERT_NO_FATAL_FAILURE(Teclear(2, "Cubierta", "Teja árabe"));
  const Filas base = {{"Fachada", "Sillería"}, {"Cubierta", "Teja árabe"}};
  EXPECT_EQ(Mostradas(), base);

  const fs::path tienda = fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures/local_comercial.xml";
  host.FicheroAbrir(tienda.string());
  ASSERT_TRUE(Pulsar(form->SpeedButton4));
  ASSERT_EQ(form->Gestor->NumEdificios(), 3) << (host.mensajes.empty() ? "" : host.mensajes.back().texto);
  ASSERT_NO_FATAL_FAILURE(ComprobarVentana({{"Integral", base}, {"Ninguna", {}}, {"Ninguna", {}}}));

  const std::vector<std::optional<Filas>> esperados = {base, std::nullopt, std::nullopt};
  ASSERT_NO_FATAL_FAILURE(Guardar("primero.xml"));
  EXPECT_EQ(Guardados(Ruta("primero.xml")), esperados);
  ASSERT_NO_FATAL_FAILURE(Reabrir("primero.xml"));
  EXPECT_EQ(Mostradas(), base);
  ASSERT_NO_FATAL_FAILURE(ComprobarVentana({{"Integral", base}, {"Ninguna", {}}, {"Ninguna", {}}}));
  ASSERT_NO_FATAL_FAILURE(Guardar("segundo.xml"));
  EXPECT_EQ(Guardados(Ruta("segundo.xml")), esperados);

  // Without protection the base keeps none, and an empty row is no element.
  ASSERT_NO_FATAL_FAILURE(Elegir(0));
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Ninguna"));
  ASSERT_NO_FATAL_FAILURE(Elegir(1));
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Ambiental"));
  ASSERT_NO_FATAL_FAILURE(Guardar("primero.xml"));
  EXPECT_EQ(Guardados(Ruta("primero.xml")), (std::vector<std::optional<Filas>>{std::nullopt, Filas{}, std::nullopt}));
}

}  // namespace
}  // namespace principal::prueba
