// A fraction typed where a whole number goes: every numeric edit the
// windows show (the main window and its generator box, every page of the
// building editor, every node and solar tab of the systems window, found by
// walking their controls) is given "2,5" and "0,47" and left. An edit that
// says it holds a whole number (its box for letters expects one, or its box
// for the fraction does) refuses a fraction: one box saying a whole number
// is expected and naming the old value as the one taken, the old text shown
// again, nothing stored and the results kept; the page filled again shows
// the old value too. Real quantities are left to the walk of every entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/tests/recorrido/recorrido_ventanas.h"
#include "platform/rtl/numeros.h"

namespace recorrido {
namespace {

using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Salir;

constexpr const char* kEntero = "Se espera un nº entero y no un real";
const char* const kFracciones[] = {"2,5", "0,47"};

// Edits that hold texts made of digits, not quantities.
bool EsTexto(const std::string& control) {
  for (const char* t : {"EEdifCP", "ECertificadorCP", "ECertificadorMovil", "EValor", "EValor2"})
    if (control == t) return true;
  return false;
}

class EntradaEntera : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    // Questions are answered "No": a walk must not delete anything.
    ventanas::ResponderNo(host);
  }

  static std::string Instantanea() { return ventanas::Instantanea(); }

  // Whether the edit says it holds a whole number: letters typed into it
  // are refused with "Se espera un nº entero y no una letra".
  bool DiceEntero(ui::TEdit* e) {
    const std::string viejo = e->Text();
    host.Limpiar();
    if (!ui::prueba::Enfocar(e) || !Escribir(e, "abc")) return false;
    Salir(e);
    const bool entero = std::any_of(host.mensajes.begin(), host.mensajes.end(), [](const auto& m) {
      return m.titulo == "Se espera un nº entero y no una letra";
    });
    Restaurar(e, viejo);
    return entero;
  }

  // The fractions typed into one edit.
  void Probar(ui::TEdit* e, const std::string& donde) {
    if (!e->Showing() || !e->Enabled() || e->ReadOnly()) return;
    const bool entero = DiceEntero(e);
    for (const char* fraccion : kFracciones) {
      if (!e->Showing() || !e->Enabled() || e->ReadOnly()) return;
      const std::string id = donde + "/" + e->Name() + " ← \"" + fraccion + "\"";
      const std::string viejo = e->Text();
      const std::string antes = Instantanea();
      Activo().MarcarConResultados();
      host.Limpiar();
      if (!ui::prueba::Enfocar(e) || !Escribir(e, fraccion)) {
        ADD_FAILURE() << id << ": no admite la entrada";
        return;
      }
      Salir(e);
      ++intentos;
      const auto cajas = host.mensajes;
      const std::string mostrado = e->Text();
      const bool diceEntero = std::any_of(cajas.begin(), cajas.end(), [](const auto& m) { return m.titulo == kEntero; });
      // A real quantity (shown with the decimals its field keeps): another walk's.
      if (!entero && !diceEntero) {
        Restaurar(e, viejo);
        continue;
      }
      enteros.insert(e->Name());
      const std::string despues = Instantanea();
      std::string textos;
      for (const auto& m : cajas) textos += " [" + m.titulo + ": " + m.texto + "]";
      EXPECT_EQ(cajas.size(), 1u) << id << textos;
      EXPECT_TRUE(diceEntero) << id << " muestra " << mostrado << textos;
      EXPECT_EQ(mostrado, viejo) << id << textos;
      EXPECT_TRUE(despues == antes) << id << ": guarda algo" << textos;
      EXPECT_TRUE(Activo().TieneResultados()) << id << ": borra los resultados";
      for (const auto& m : cajas) {
        const std::string tomado = "se toma un valor de: " + viejo;
        const std::size_t p = m.texto.find(tomado);
        // The old value, whole (its unit may follow).
        EXPECT_TRUE(p != std::string::npos &&
                    (p + tomado.size() == m.texto.size() || m.texto.compare(p + tomado.size(), 1, " ") == 0))
            << id << ": " << m.texto;
      }
      // The page filled again from the project shows what it holds.
      if (rellenar) {
        rellenar();
        if (e->Showing()) {
          EXPECT_EQ(e->Text(), viejo) << id << ": guardado distinto de lo mostrado";
        }
      }
      if (e->Showing() && e->Text() != viejo) Restaurar(e, viejo);
    }
  }

  void Restaurar(ui::TEdit* e, const std::string& viejo) {
    if (e->Text() == viejo || !e->Showing() || !e->Enabled() || e->ReadOnly()) return;
    if (ui::prueba::Enfocar(e) && Escribir(e, viejo)) Salir(e);
    host.Limpiar();
  }

  void RecorrerProyecto(const fs::path& fichero) {
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    host.Limpiar();
    const std::string nombre = fichero.stem().string();
    const ventanas::Recorrido recorrido{
        [](const ui::TEdit* e) { return rtl::ParseNumber(e->Text()).has_value() && !EsTexto(e->Name()); },
        [this](ui::TEdit* e, const std::string& donde) { Probar(e, donde); }, [this] { host.Limpiar(); },
        &rellenar};
    ventanas::RecorrerPrincipal(*form, nombre, recorrido);
    // The generator's box, opened on its page of the main window.
    auto* hoja = dynamic_cast<ui::TTabSheet*>(form->GBMagico->Parent());
    ASSERT_NE(hoja, nullptr);
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (!hoja->Showing()) {
      ASSERT_TRUE(ElegirPagina(hoja));
    }
    ASSERT_TRUE(ui::prueba::Pulsar(form->SpeedButton16));
    std::set<ui::TControl*> hechos;
    ventanas::Recorrer(form->GBMagico, nombre + "/Asistente", hechos, {}, recorrido);
    ASSERT_TRUE(ui::prueba::Pulsar(form->BitBtn8));
    ASSERT_NO_FATAL_FAILURE(ventanas::RecorrerEditorYEquipos(*form, nombre, recorrido));
  }

  std::function<void()> rellenar;  // fills the page on view again from the project
  std::set<std::string> enteros;   // the whole-number edits found
  int intentos = 0;
};

// A fixture with some of its texts replaced, saved as `destino` among the
// projects; empty when a text is not there.
fs::path Variante(const fs::path& fixture, const std::vector<std::pair<std::string, std::string>>& cambios,
                  const fs::path& destino) {
  std::ifstream in(fixture);
  std::stringstream texto;
  texto << in.rdbuf();
  std::string t = texto.str();
  for (const auto& [de, a] : cambios) {
    const auto p = t.find(de);
    if (p == std::string::npos) return {};
    t.replace(p, de.size(), a);
  }
  std::ofstream(destino) << t;
  return destino;
}

TEST_F(EntradaEntera, UnaFraccionNuncaSustituyeUnEntero) {
  for (const char* f : {"bloque_viviendas.xml", "local_comercial.xml", "local_instalaciones.xml"})
    ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(CopiarFixture(f, std::string("enteros_") + f)));
  const fs::path vivienda = carpeta / "proyectos" / "enteros_vivienda.xml";
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/ui/systems/tests/fixtures/vivienda.xml", vivienda,
                fs::copy_options::overwrite_existing);
  ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(vivienda));
  // The block with a storage tank fed straight from solar collectors (the
  // solar-thermal tab), and the offices with a heat pump that serves every
  // service (the panel of all services).
  const fs::path solar = Variante(fs::path(PV_SOURCE_DIR) / "app/ui/building/tests/fixtures/bloque_viviendas.xml",
                                  {{"<Distribucion name=\"Agua\"/>",
                                    "<Distribucion name=\"Dep&#243;sito\"/><Alimentacion name=\"Directo solar "
                                    "intercambiador\"/><TaltaD name=\"60\"/><TbajaD name=\"50\"/><EfiIntercamb "
                                    "name=\"75\"/>"}},
                                  carpeta / "proyectos" / "enteros_bloque_solar.xml");
  ASSERT_FALSE(solar.empty());
  ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(solar));
  const fs::path todos = Variante(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures/local_instalaciones.xml",
                                  {{"<Tipo_sistema name=\"Calefaccion+Refrigeracion\"/>",
                                    "<Tipo_sistema name=\"ACS+Calefaccion+Refrigeracion\"/>"},
                                   {"<Seleccion name=\"Equipo Split\"/>",
                                    "<Seleccion name=\"1 BC aire-agua\"/><Distribucion name=\"Agua\"/>"}},
                                  carpeta / "proyectos" / "enteros_todos_servicios.xml");
  ASSERT_FALSE(todos.empty());
  ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(todos));
  std::cout << "Fracciones: " << intentos << " entradas; " << enteros.size() << " ediciones de números enteros:";
  for (const std::string& e : enteros) std::cout << " " << e;
  std::cout << "\n";
  // Those the walk must reach: dwelling counts and rooms, pump flows and
  // heads, tank volumes and set-points, window counts of the generator.
  for (const char* e : {"ENViviendas", "EditDDB", "E_11", "EditVolAcumACS", "EfiIntercambMixto", "ENVBloque_2"})
    EXPECT_TRUE(enteros.count(e)) << e << " no se ha recorrido como número entero";
  EXPECT_GE(enteros.size(), 37u);
}

}  // namespace
}  // namespace recorrido
