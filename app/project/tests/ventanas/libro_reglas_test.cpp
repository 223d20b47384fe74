// One rule book for every number a building holds: the building editor's
// pages, walked as a user walks them (every edit on view and the schedule
// grids), each with the field of the file it writes found by what a save
// writes after a value is typed into it. The range the edit enforces is the
// range of that field's entry in the book: its highest value is taken, one
// past it is not; a field an edit writes without an entry fails. The lists
// of the stored texts are those the windows offer.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/project/escritor/guardar.h"
#include "app/ui/building/reglas_uso.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/ui/main/form1.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;
using namespace editor::prueba;
using ui::prueba::ClicCelda;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Salir;

// Every number of a saved file by its place: the leaf and how many of that
// leaf come before it.
using Valores = std::map<std::pair<std::string, int>, double>;

// A leaf is the element that holds a number in its "name", or the attribute
// that holds it (the lighting's Lux); the hours and days of the schedules
// and the calendar are the grids'.
Valores LeerValores(const std::string& texto) {
  static const std::regex kNumero("<([A-Za-z_][A-Za-z0-9_]*) name=\"(-?[0-9]+(,[0-9]+)?)\"|"
                                  " ([A-Za-z_][A-Za-z0-9_]*)=\"(-?[0-9]+(,[0-9]+)?)\"");
  static const std::regex kCelda("C[0-9]+");
  Valores v;
  std::map<std::string, int> cuenta;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), kNumero); it != std::sregex_iterator(); ++it) {
    const bool hoja = (*it)[1].matched;
    const std::string nombre = hoja ? (*it)[1].str() : (*it)[4].str();
    if (!hoja && (nombre == "name" || std::regex_match(nombre, kCelda))) continue;
    v[{nombre, cuenta[nombre]++}] = rtl::ParseNumber(hoja ? (*it)[2].str() : (*it)[5].str()).value_or(0.0);
  }
  return v;
}

// The decimals an edit shows its number with.
int Decimales(const std::string& texto) {
  const std::size_t coma = texto.find(',');
  return coma == std::string::npos ? 0 : static_cast<int>(texto.size() - coma - 1);
}

std::string ConComa(double v) { return creible::TextoExacto(v); }

class UnLibroDeReglas : public PruebaEditor {
 protected:
  // What the project's save writes now.
  Valores Guardado() {
    const fs::path f = CarpetaDePrueba() / "libro_reglas.xml";
    host.Limpiar();
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(f.string()));
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string texto = s.str();
    // The results a save adds are the program's own.
    return LeerValores(texto.substr(0, std::min(texto.find("<ResultadosBalance"), texto.size())));
  }

  // The text typed into the edit and left, the page stored: the places whose
  // number changed.
  std::vector<std::pair<std::pair<std::string, int>, double>> Teclear(TDefEdificio& ed, ui::TEdit* e,
                                                                       const std::string& texto) {
    const Valores antes = Guardado();
    host.Responder(rtl::Respuesta::No);
    if (!Escribir(e, texto)) return {};
    Salir(e);
    ed.GuardarPaginasEdificio();
    const Valores despues = Guardado();
    std::vector<std::pair<std::pair<std::string, int>, double>> cambios;
    for (const auto& [lugar, v] : despues) {
      const auto it = antes.find(lugar);
      if (it == antes.end() || it->second != v) cambios.push_back({lugar, v});
    }
    return cambios;
  }

  // The edits on view of a sheet, as a user finds them.
  static std::vector<ui::TEdit*> Edits(TDefEdificio& ed, ui::TTabSheet* hoja) {
    std::vector<ui::TEdit*> v;
    for (int i = 0; i < ed.ComponentCount(); ++i) {
      auto* e = dynamic_cast<ui::TEdit*>(ed.Components(i));
      if (e == nullptr || !e->Showing() || !e->Enabled() || e->ReadOnly()) continue;
      for (const ui::TWinControl* p = e->Parent(); p != nullptr; p = p->Parent())
        if (p == hoja) {
          v.push_back(e);
          break;
        }
    }
    return v;
  }
};

TEST_F(UnLibroDeReglas, CadaEdicionDeLasPaginasTieneElRangoDeSuEntrada) {
  int comprobadas = 0;
  std::set<std::string> hojas;
  for (const char* fixture : {kLocal, kBloque}) {
    SCOPED_TRACE(fixture);
    Abrir(fixture);
    TDefEdificio& ed = Editor("Edificio");
    struct Hoja {
      ui::TTabSheet* principal;
      ui::TTabSheet* hoja;
    };
    const Hoja paginas[] = {{ed.TSGlobales, ed.TabSheet1}, {ed.TSGlobales, ed.TabSheetIlu},
                            {ed.TSEdificio, ed.TSLocalidad}, {ed.TSEdificio, ed.TSMuros},
                            {ed.TSEdificio, ed.TSCubiertas}, {ed.TSEdificio, ed.TSSuelos},
                            {ed.TSEdificio, ed.TSPT},        {ed.TSEdificio, ed.TSHuecos}};
    for (const Hoja& p : paginas) {
      // A page already on view is not chosen again.
      ElegirPagina(p.principal);
      ElegirPagina(p.hoja);
      if (p.principal->PageControl()->ActivePage() != p.principal || p.hoja->PageControl()->ActivePage() != p.hoja)
        continue;
      for (ui::TEdit* e : Edits(ed, p.hoja)) {
        if (!e->Showing() || e->ReadOnly()) continue;
        SCOPED_TRACE(p.hoja->Caption() + " · " + e->Name());
        const std::optional<double> actual = rtl::ParseNumber(e->Text());
        if (!actual) continue;  // a text, not a number
        const int decimales = Decimales(e->Text());
        // The field it writes: a value it takes lands in one place of the file.
        std::optional<std::pair<std::string, int>> lugar;
        for (const double sonda : {*actual + 1, *actual / 2, *actual + 0.1, 0.5, 2.0}) {
          const std::string texto = rtl::FormatDecimals(sonda, decimales);
          for (const auto& [donde, v] : Teclear(ed, e, texto)) {
            if (std::fabs(v - *rtl::ParseNumber(texto)) < 1e-4) lugar = donde;
          }
          if (lugar) break;
        }
        if (!lugar) continue;  // it writes no number of the file (a preview, a derived figure)
        hojas.insert(lugar->first);
        const rangos::Rango* r = rangos::RangoDeHoja(lugar->first);
        EXPECT_NE(r, nullptr) << lugar->first << " lo escribe " << e->Name() << " y no tiene entrada";
        if (r == nullptr) continue;
        if (!std::isfinite(r->maximo)) continue;
        const double salto = std::max(1.0, std::fabs(r->maximo) * 0.01);
        // Its highest value is taken, one past it is not.
        const auto tomado = [&](double v) {
          for (const auto& [donde, x] : Teclear(ed, e, ConComa(v))) {
            if (donde == *lugar) return std::fabs(x - v) <= 0.5 * std::pow(10.0, -decimales) + 1e-6 * std::fabs(v);
          }
          return false;
        };
        const double alto = std::trunc(r->maximo * std::pow(10.0, decimales)) / std::pow(10.0, decimales);
        Teclear(ed, e, ConComa(alto - salto));
        // A window's side goes as high as its area lets it.
        bool atado = false;
        for (const rangos::Suelto& x : rangos::Sueltos()) atado = atado || (x.hoja == lugar->first && x.atado);
        if (!atado) {
          EXPECT_TRUE(tomado(alto)) << lugar->first << ": " << ConComa(alto) << " no lo toma";
        }
        EXPECT_FALSE(tomado(r->maximo + salto)) << lugar->first << ": " << ConComa(r->maximo + salto) << " lo toma";
        if (std::isfinite(r->minimo)) {
          EXPECT_FALSE(tomado(r->minimo - salto)) << lugar->first;
        }
        ++comprobadas;
      }
      ed.GuardarPaginasEdificio();
    }
    editor.reset();
  }
  // The pages write the envelope, the windows, the bridges and the use.
  EXPECT_GT(comprobadas, 60) << ::testing::PrintToString(hojas);
}

// The schedule grids: each row of a day grid takes the range of its group's
// entry, a cell typed at its highest is kept, one past it is not.
TEST_F(UnLibroDeReglas, LasRejillasDeHorariosTienenElRangoDeSuEntrada) {
  for (const char* fixture : {kLocal}) {
    Abrir(fixture);
    TDefEdificio& ed = Editor("Global");
    ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
    ASSERT_TRUE(ui::prueba::Pulsar(ed.RBCasilla));
    const bool terciario = Activo().GetDatosGenerales().PerfilUso >= 3;
    int filas = 0;
    for (int fila = 0; fila < editor::kFilasValor; ++fila) {
      const int grupo = editor::GrupoDeFila(fila, terciario);
      SCOPED_TRACE(rangos::NombreHorario(grupo, terciario));
      const rangos::Rango& r = rangos::RangoHorario(grupo, terciario);
      const int rr = fila + 1;  // under the heading row of the first grid
      // Hour 3, outside the working day: the set-points of the other row are 0.
      const auto tecleado = [&](double v) {
        host.Limpiar();
        if (!ClicCelda(ed.SGUso1, 3, rr)) return std::string("?");
        if (!Escribir(ed.sEspesor[0], ConComa(v))) return std::string("?");
        Salir(ed.sEspesor[0]);
        return ed.SGUso1->Cell(3, rr);
      };
      const int d = editor::DecimalesDeFila(fila, terciario);
      EXPECT_EQ(tecleado(r.maximo), editor::TextoCelda(r.maximo, d));
      EXPECT_EQ(host.mensajes.size(), 0u);
      EXPECT_EQ(tecleado(r.maximo + 1), editor::TextoCelda(r.maximo, d));
      EXPECT_EQ(host.mensajes.size(), 1u);
      ++filas;
    }
    EXPECT_EQ(filas, editor::kFilasValor);
  }
}

// Every option leaf's list is the list the window offers.
TEST_F(UnLibroDeReglas, CadaListaDeOpcionesEsLaDeLaVentana) {
  struct Lista {
    const char* hoja;
    std::vector<std::string> ventana;
  };
  const Lista listas[] = {
      {"Uso", listas_titulo::UsosTerciarios},
      {"TipoCertificado", listas_titulo::TiposCertificado},
      {"AnoConstruccion", listas_titulo::AnosConstruccion},
      {"AccionMes", {editor::kAcciones.begin(), editor::kAcciones.end()}},
      {"Longitud_puentes_termicos_modo", {"Estimados", "Facilitados"}},
  };
  for (const Lista& l : listas) {
    SCOPED_TRACE(l.hoja);
    const rangos::Opcion* o = rangos::OpcionDeHoja(l.hoja);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->lista, l.ventana);
  }
  EXPECT_EQ(rangos::Opciones().size(), std::size(listas));
  // The bridges page's two buttons are the two modes.
  Abrir(kLocal);
  TDefEdificio& ed = Editor("Edificio");
  ASSERT_TRUE(ElegirPagina(ed.TSPT));
  EXPECT_EQ(ed.RBEstimados->Caption(), rangos::OpcionDeHoja("Longitud_puentes_termicos_modo")->lista[0]);
  EXPECT_EQ(ed.RBFacilitados->Caption(), rangos::OpcionDeHoja("Longitud_puentes_termicos_modo")->lista[1]);
}

// The book's entries are generated from what the program stores: every
// number the road projects (files the program wrote) hold has an entry of
// the book by its leaf, or is a text written with digits or an index the
// reader checks against its list. A number the program stores and the book
// does not hold fails here.
TEST_F(UnLibroDeReglas, CadaNumeroQueElProgramaGuardaTieneEntrada) {
  // Texts written with digits; list items and indices the reader refuses
  // outside their list; the curve coefficients, any number.
  const std::set<std::string> kSinRango = {"CodigoPostal", "Certificador_CP", "Certificador_Movil", "Telefono",
                                           "PerfilUso",    "IndiceMaterial",  "Indice_capa_material"};
  static const std::regex kNumero("<([A-Za-z_][A-Za-z0-9_]*) name=\"(-?[0-9]+(,[0-9]+)?)\"|"
                                  " ([A-Za-z_][A-Za-z0-9_]*)=\"(-?[0-9]+(,[0-9]+)?)\"");
  static const std::regex kCelda("C[0-9]+");
  std::set<std::string> vistas, sinEntrada;
  for (const char* f : {"local_comercial.xml", "bloque_viviendas.xml", "local_instalaciones.xml"}) {
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/app/tests/recorrido/fixtures/" + f, std::ios::binary);
    std::stringstream leido;
    leido << in.rdbuf();
    std::string t = leido.str();
    t = t.substr(0, std::min(t.find("<ResultadosBalance"), t.size()));
    for (auto it = std::sregex_iterator(t.begin(), t.end(), kNumero); it != std::sregex_iterator(); ++it) {
      const bool hoja = (*it)[1].matched;
      const std::string nombre = hoja ? (*it)[1].str() : (*it)[4].str();
      if (!hoja && (nombre == "name" || std::regex_match(nombre, kCelda))) continue;
      if (!vistas.insert(nombre).second || kSinRango.count(nombre) > 0) continue;
      bool cifra = false;
      for (const rangos::Cifra& c : rangos::CifrasDelPrograma()) cifra = cifra || nombre == c.hoja;
      for (const rangos::Copia& c : rangos::CopiasDeUso()) cifra = cifra || nombre == c.hoja;
      if (rangos::RangoDeHoja(nombre) == nullptr && !cifra) sinEntrada.insert(nombre);
    }
  }
  EXPECT_TRUE(sinEntrada.empty()) << ::testing::PrintToString(sinEntrada);
  EXPECT_GT(vistas.size(), 180u);
}


}  // namespace
