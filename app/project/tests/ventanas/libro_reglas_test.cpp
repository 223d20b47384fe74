// One rule book for every number a building holds: the building editor's
// pages, walked as a user walks them (every edit on view and the schedule
// grids), each with the field of the file it writes found by what a save
// writes after a value is typed into it. The range the edit enforces is the
// range of that field's entry in the book: its highest value is taken, one
// past it is not; a field an edit writes without an entry fails. The lists
// of the stored texts are those the windows offer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/project/escritor/guardar.h"
#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/engine/resultados/criterios_acs.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/reinicios.h"
#include "app/ui/building/reglas_global.h"
#include "app/ui/building/reglas_uso.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/opciones.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/entry/funbas.h"
#include "app/ui/main/definicion_reglas.h"
#include "app/ui/main/form1.h"
#include "app/ui/building/suelos_reglas.h"
#include "app/ui/systems/uequipos.h"
#include "app/ui/systems/ventilacion.h"
#include "app/model/inicio.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;
using namespace editor::prueba;
using ui::prueba::ClicCelda;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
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
  // What the project's save writes now, without the results a save adds
  // (the program's own).
  std::string GuardadoTexto() {
    const fs::path f = CarpetaDePrueba() / "libro_reglas.xml";
    host.Limpiar();
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(f.string()));
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string texto = s.str();
    return texto.substr(0, std::min(texto.find("<ResultadosBalance"), texto.size()));
  }
  Valores Guardado() { return LeerValores(GuardadoTexto()); }

  // The text typed into the edit and left, the page stored: the places whose
  // number changed.
  std::vector<std::pair<std::pair<std::string, int>, double>> Teclear(TDefEdificio& ed, ui::TEdit* e,
                                                                       const std::string& texto) {
    return Teclear(e, texto, [&ed] { ed.GuardarPaginasEdificio(); });
  }
  // The same in a window that stores with `guardar` (nothing where leaving
  // the edit stores it).
  std::vector<std::pair<std::pair<std::string, int>, double>> Teclear(ui::TEdit* e, const std::string& texto,
                                                                       const std::function<void()>& guardar) {
    const Valores antes = Guardado();
    host.Responder(rtl::Respuesta::No);
    if (!Escribir(e, texto)) return {};
    Salir(e);
    cajas = host.Textos();
    guardar();
    const Valores despues = Guardado();
    std::vector<std::pair<std::pair<std::string, int>, double>> cambios;
    for (const auto& [lugar, v] : despues) {
      const auto it = antes.find(lugar);
      if (it == antes.end() || it->second != v) cambios.push_back({lugar, v});
    }
    return cambios;
  }

  std::vector<std::string> cajas;  // the boxes of the last entry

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
          // Or refused for what the rest of the building is (a volume its
          // floor cannot have, shop windows no floor that small lights):
          // the one box says why, not a range.
          const bool toma = tomado(alto);
          const bool porElEdificio = !toma && cajas.size() == 1 && cajas.front().find(", debe ") == std::string::npos;
          EXPECT_TRUE(toma || porElEdificio) << lugar->first << ": " << ConComa(alto) << " no lo toma"
                                             << ::testing::PrintToString(cajas);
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

// The systems window: every service, typology and generator kind its lists
// offer a new system, made as the user makes it ("Crear instalación"), and
// every edit on view of the panel it shows (the generators, the pumps), of
// the ventilation group and of the two solar tabs, held to the entry of the
// field of the file it writes: its highest value is taken (unless a rule
// tying it to another field refuses that value), one past either end is not.
TEST_F(UnLibroDeReglas, CadaEdicionDeLosPanelesDeEquiposTieneElRangoDeSuEntrada) {
  Abrir(kLocal);
  {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.Modo_Vision = "Completo";
    Activo().SetDatosGenerales(d);
  }
  std::unique_ptr<TTEquipos> v;
  bool ofrecido = false;  // the last service asked for is one the window offers
  // A window on a building without systems, the service and typology chosen.
  const auto ventana = [&](int servicio, int tipologia) -> TTEquipos& {
    v.reset();
    while (Activo().NumSistemasResidenciales() > 0) Activo().BorrarSistemaResidencial(0);
    form->PaginaSiguiente = "Equipos";
    v = std::make_unique<TTEquipos>();
    v->Show();
    EXPECT_TRUE(ui::prueba::ClicNodo(v->LVSistemas, v->LVSistemas->Items->Item(0)));
    // A service the window does not offer (a hidden item) cannot be chosen.
    ofrecido = ElegirItem(v->RGTipoServicio, servicio);
    if (!ofrecido) return *v;
    if (v->RGTipologiaInstalacion->Visible()) {
      EXPECT_TRUE(ElegirItem(v->RGTipologiaInstalacion, tipologia));
    }
    return *v;
  };
  // The field of an installation by its leaf.
  const auto campo = [](const std::string& hoja) -> const rangos::Campo<Instalaciones>* {
    for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion())
      if (hoja == c.hoja) return &c;
    return nullptr;
  };
  std::set<std::pair<std::string, std::string>> comprobadas;  // edit and leaf
  std::set<std::string> hojas;
  int ediciones = 0;
  // Each edit on view of the window (within `dentro`), found with its field
  // and held to its entry; `ins` is the installation the panel shows.
  const auto recorrer = [&](TTEquipos& w, ui::TWinControl* dentro, Instalaciones* ins) {
    std::vector<ui::TEdit*> edits;
    for (int i = 0; i < w.ComponentCount(); ++i) {
      auto* e = dynamic_cast<ui::TEdit*>(w.Components(i));
      if (e == nullptr || !e->Showing() || !e->Enabled() || e->ReadOnly() || !rtl::ParseNumber(e->Text())) continue;
      if (dentro->ContainsControl(e)) edits.push_back(e);
    }
    for (ui::TEdit* e : edits) {
      if (!e->Showing() || e->ReadOnly()) continue;
      SCOPED_TRACE(e->Name());
      const std::optional<double> actual = rtl::ParseNumber(e->Text());
      if (!actual) continue;
      const int decimales = Decimales(e->Text());
      // The field it writes: a value it takes lands in one place of the file.
      std::optional<std::pair<std::string, int>> lugar;
      for (const double sonda : {*actual + 1, *actual / 2, *actual + 0.1, 0.5, 2.0}) {
        const std::string texto = rtl::FormatDecimals(sonda, decimales);
        for (const auto& [donde, x] : Teclear(e, texto, [] {}))
          if (std::fabs(x - *rtl::ParseNumber(texto)) < 1e-4) lugar = donde;
        if (lugar) break;
      }
      if (!lugar) continue;  // it writes no number of the file (a derived figure, a count the typology fixes)
      hojas.insert(lugar->first);
      if (!comprobadas.insert({e->Name(), lugar->first}).second) continue;
      const rangos::Rango* r = rangos::RangoDeHoja(lugar->first);
      EXPECT_NE(r, nullptr) << lugar->first << " lo escribe " << e->Name() << " y no tiene entrada";
      if (r == nullptr || !std::isfinite(r->maximo)) continue;
      const double salto = std::max(1.0, std::fabs(r->maximo) * 0.01);
      // The value the field holds after `x` is typed: read from the
      // installation where the book knows its member, else from a save.
      const rangos::Campo<Instalaciones>* c = ins != nullptr ? campo(lugar->first) : nullptr;
      const auto tomado = [&](double x) {
        const auto igual = [&](double y) {
          return std::fabs(y - x) <= 0.5 * std::pow(10.0, -decimales) + 1e-6 * std::fabs(x);
        };
        if (c != nullptr) {
          host.Responder(rtl::Respuesta::No);
          const std::size_t previas = host.Textos().size();
          if (!Escribir(e, ConComa(x))) return false;
          Salir(e);
          const std::vector<std::string> todas = host.Textos();
          cajas.assign(todas.begin() + static_cast<std::ptrdiff_t>(std::min(previas, todas.size())), todas.end());
          return igual(c->real != nullptr ? static_cast<double>(ins->*c->real) : ins->*c->entero);
        }
        for (const auto& [donde, y] : Teclear(e, ConComa(x), [] {}))
          if (donde == *lugar) return igual(y);
        return false;
      };
      // Whether a rule that ties the field to another refuses `x`.
      const auto atado = [&](double x) {
        if (c == nullptr) return false;
        Instalaciones copia = *ins;
        if (c->real != nullptr) copia.*c->real = static_cast<float>(x);
        if (c->entero != nullptr) copia.*c->entero = static_cast<int>(x);
        for (const rangos::Atadura& a : rangos::ReglasQueAtan(copia))
          if (a.campo == c || a.otro == c) return true;
        return false;
      };
      const double alto = std::trunc(r->maximo * std::pow(10.0, decimales)) / std::pow(10.0, decimales);
      tomado(alto - salto);
      if (!atado(alto)) {
        // Or refused for what the rest of the building is (a collector
        // field whose store no building has): the one box says why.
        cajas.clear();
        const bool toma = tomado(alto);
        const bool porElEdificio = !toma && cajas.size() == 1 && cajas.front().find(", debe ") == std::string::npos;
        EXPECT_TRUE(toma || porElEdificio) << lugar->first << ": " << ConComa(alto) << " no lo toma"
                                           << ::testing::PrintToString(cajas);
      }
      EXPECT_FALSE(tomado(r->maximo + salto)) << lugar->first << ": " << ConComa(r->maximo + salto) << " lo toma";
      if (std::isfinite(r->minimo)) {
        EXPECT_FALSE(tomado(r->minimo - salto)) << lugar->first;
      }
      ++ediciones;
    }
  };
  std::set<std::string> tipos, ofrecidos;
  const int servicios = ventana(0, 0).RGTipoServicio->Items->Count();
  const int tipologias = v->RGTipologiaInstalacion->Items->Count();
  int serviciosOfrecidos = 0;
  for (int servicio = 0; servicio < servicios; ++servicio) {
    // The services the window offers a new system.
    ventana(servicio, 0);
    if (!ofrecido) continue;
    ++serviciosOfrecidos;
    for (int tipologia = 0; tipologia < tipologias; ++tipologia) {
      const std::vector<std::string> generadores = ventana(servicio, tipologia).CBRaiz->Items->Vector();
      EXPECT_FALSE(generadores.empty());
      ofrecidos.insert(generadores.begin(), generadores.end());
      for (const std::string& generador : generadores) {
        TTEquipos& w = ventana(servicio, tipologia);
        SCOPED_TRACE(w.RGTipoServicio->Items->Get(servicio) + " · " + w.RGTipologiaInstalacion->Items->Get(tipologia) +
                     " · " + generador);
        ASSERT_TRUE(ElegirItem(w.CBRaiz, generador));
        host.Limpiar();
        ASSERT_TRUE(Pulsar(w.BitBtn3));
        ASSERT_EQ(Activo().NumSistemasResidenciales(), 1) << ::testing::PrintToString(host.Textos());
        tipos.insert(generador);
        recorrer(w, w.PEquipos, Activo().GetSistemaResidencial(0)->GetInstalaciones(0));
      }
    }
  }
  // The window offers a new system the first five services of its list.
  EXPECT_EQ(serviciosOfrecidos, 5);
  // Every kind of generator the lists offer was made and walked.
  EXPECT_EQ(tipos, ofrecidos);
  // The ventilation group (the tree's last node) and the solar tabs, with a
  // hot-water system fed by the sun (the solar-thermal tab shows with one).
  int central = -1;
  for (int tipologia = 0; tipologia < tipologias && central < 0; ++tipologia) {
    TTEquipos& w = ventana(3, tipologia);
    ASSERT_TRUE(ElegirItem(w.CBRaiz, 0));
    ASSERT_TRUE(Pulsar(w.BitBtn3));
    // Fed by the sun, as the user chooses it in the panel's feed list.
    for (const char* n : {"RGAlimentacion", "RGAlimentacion2", "RGAlimentacion3", "RGAlimentacion4"})
      if (auto* c = w.Buscar<ui::TComboBox>(n); c != nullptr && c->Showing())
        for (int i = 0; i < c->Items->Count(); ++i)
          if (c->Items->Get(i).find("solar") != std::string::npos) {
            EXPECT_TRUE(ElegirItem(c, i));
            break;
          }
    if (w.TabSheet3->TabVisible()) central = tipologia;
  }
  ASSERT_GE(central, 0) << "ninguna instalación de ACS alimentada por el sol muestra la pestaña solar";
  TTEquipos& w = *v;
  ASSERT_TRUE(ui::prueba::ClicNodo(w.LVSistemas, w.LVSistemas->Items->Item(w.LVSistemas->Items->Count() - 1)));
  ASSERT_TRUE(w.GBVentilacion->Visible());
  const int antesDeVentilacion = ediciones;
  recorrer(w, w.GBVentilacion, nullptr);
  EXPECT_GT(ediciones, antesDeVentilacion);
  for (ui::TTabSheet* pestana : {w.TabSheet2, w.TabSheet3}) {
    SCOPED_TRACE(pestana->Caption());
    ASSERT_TRUE(ElegirPagina(pestana));
    // The details shown, as the user asks for them.
    for (const char* ojo : {"SBOjoAbierto2", "SBOjoAbierto3"})
      if (auto* b = w.Buscar<ui::TSpeedButton>(ojo); b != nullptr && b->Showing()) Pulsar(b);
    const int antes = ediciones;
    recorrer(w, pestana, nullptr);
    EXPECT_GT(ediciones, antes);
  }
  v.reset();
  EXPECT_GT(ediciones, 100) << ::testing::PrintToString(hojas);
}

// The schedule grids: each row of a day grid takes the range of its group's
// entry, a cell typed at its highest is kept, one past it is not.
TEST_F(UnLibroDeReglas, LasRejillasDeHorariosTienenElRangoDeSuEntrada) {
  for (const char* fixture : {kLocal}) {
    Abrir(fixture);
    TDefEdificio& ed = Editor("Global");
    ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
    ASSERT_TRUE(Pulsar(ed.RBCasilla));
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

// Every text of a leaf a save writes, in file order.
std::vector<std::string> TextosDeHoja(const std::string& texto, const std::string& hoja) {
  std::vector<std::string> v;
  const std::string abre = "<" + hoja + " name=\"";
  for (std::size_t p = texto.find(abre); p != std::string::npos; p = texto.find(abre, p + 1)) {
    const std::size_t a = p + abre.size();
    std::string t = texto.substr(a, texto.find('"', a) - a);
    for (const auto& [de, a2] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}})
      for (std::size_t q = t.find(de); q != std::string::npos; q = t.find(de, q + 1)) t.replace(q, std::strlen(de), a2);
    v.push_back(t);
  }
  return v;
}

// Every option leaf's list is the list the window offers: the texts of the
// lists kept as texts are the window's items; of those kept as a number,
// each choice the window offers, made as the user makes it and saved,
// writes the item of the entry, and the choices write every item.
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
      {"GradoProteccion", listas_titulo::GradosProteccion},
      {"Tipo_aislamiento_suelo", {editor::suelos::kAislamientos.begin(), editor::suelos::kAislamientos.end()}},
      {"Recuperador", [] {
         std::vector<std::string> v;
         for (int i = 0; i < 5; ++i) v.push_back(equipos::RecuperadorDeItem(i, ""));
         return v;
       }()},
      {"ManejoVentanas2", {equipos::ManejoVentanasDeItem(0, ""), equipos::ManejoVentanasDeItem(1, "")}},
      // Each locality's radiation zone, as the climate table gives them.
      {"zona_radiante", [] {
         std::set<std::string> zonas;
         XMLNode t = XMLNode::openFileHelper(
             (std::string(PV_BIN_DIR) + "/database/ZONACLIMATICATEMPYRAD.xml").c_str(), "ZONACLIMATICATEMPYRAD");
         for (int i = 0; i < t.nChildNode(); ++i)
           if (const char* z = t.getChildNode(i).getAttribute("RAD")) zonas.insert(z);
         return std::vector<std::string>(zonas.begin(), zonas.end());
       }()},
  };
  // The lists of an installation's panels: its typology, heat pump, return,
  // feed and each pump's control law.
  const Lista instalacion[] = {
      {"TipoInstalacionesG", {equipos::TextoTipologia(0), equipos::TextoTipologia(1)}},
      {"TipoBC1", equipos::crear::kTiposBomba},
      {"Retorno", instal::ItemsCajaACS("RGRetornoACS")},
      {"Alimentacion", instal::ItemsCajaACS("RGAlimentacion")},
      {"controlSBZ", equipos::LeyesControl()},
      {"controlGEN1", equipos::LeyesControl()},
      {"controlGEN2", equipos::LeyesControl()},
      {"controlDEP", equipos::LeyesControl()},
      {"controlINT", equipos::LeyesControl()},
      {"controlRET", equipos::LeyesControl()},
      {"Actividad", editor::Actividades()},
  };
  std::set<std::string> vistas;
  for (const Lista& l : instalacion) {
    SCOPED_TRACE(l.hoja);
    const rangos::Opcion* o = rangos::OpcionDeHoja(l.hoja);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->lista, l.ventana);
    vistas.insert(l.hoja);
  }
  for (const Lista& l : listas) {
    SCOPED_TRACE(l.hoja);
    const rangos::Opcion* o = rangos::OpcionDeHoja(l.hoja);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->numerica);
    EXPECT_EQ(o->lista, l.ventana);
    vistas.insert(l.hoja);
  }
  // The kind of building of a residential and of a tertiary project.
  {
    std::vector<std::string> tipos;
    for (const char* f : {kBloque, kLocal}) {
      Abrir(f);
      tipos.push_back(Activo().GetDatosGenerales().Tipo);
    }
    EXPECT_EQ(tipos, rangos::OpcionDeHoja("Tipo")->lista);
    vistas.insert("Tipo");
    // With and without the default systems, as the title page's box stores them.
    std::set<std::string> modos;
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
      modos.insert(TextosDeHoja(GuardadoTexto(), "Equipos_Defecto").at(0));
    }
    const std::vector<std::string>& lista = rangos::OpcionDeHoja("Equipos_Defecto")->lista;
    EXPECT_EQ(modos, std::set<std::string>(lista.begin(), lista.end()));
    vistas.insert("Equipos_Defecto");
    // A new project's photovoltaic leaves, which no window writes, are items
    // of their lists; the use's list begins with the systems window's.
    ReiniciarDatosGenerales(Activo());
    const DatosGenerales& d = Activo().GetDatosGenerales();
    for (const auto& [hoja, texto] : {std::pair{"Existe_fotovoltaica", d.Existe_fotovoltaica},
                                      std::pair{"Uso_fotovoltaico", d.Uso_fotovoltaico}}) {
      EXPECT_EQ(rangos::MotivoOpcion(*rangos::OpcionDeHoja(hoja), texto), "") << hoja;
      vistas.insert(hoja);
    }
    form->PaginaSiguiente = "Equipos";
    TTEquipos equipos;
    const std::vector<std::string> usos = equipos.Buscar<ui::TComboBox>("CBFotovoltaica")->Items->Vector();
    const std::vector<std::string>& lista2 = rangos::OpcionDeHoja("Uso_fotovoltaico")->lista;
    EXPECT_EQ(std::vector<std::string>(lista2.begin(), lista2.begin() + static_cast<long>(usos.size())), usos);
  }
  // The bridges page's two buttons are the two modes.
  Abrir(kBloque);
  // The ventilation group's buttons, and what a residential road project keeps.
  {
    std::vector<std::string> tipos = {equipos::TipoVentilacionDeItem(0, ""), equipos::TipoVentilacionDeItem(1, "")};
    tipos.push_back(Activo().GetDatosGenerales().TipoVentilacion2);
    EXPECT_EQ(tipos, rangos::OpcionDeHoja("TipoVentilacion2")->lista);
    vistas.insert("TipoVentilacion2");
    // Every material of the project's layers is or is not of the standard's library.
    const rangos::Opcion* cte = rangos::OpcionDeHoja("Pertenece_a_base_de_datos_CTE");
    int materiales = 0;
    for (int k = 0; k < Activo().NumMateriales(); ++k, ++materiales)
      EXPECT_EQ(rangos::MotivoOpcion(*cte, Activo().GetMaterial(k)->Pertenece_a_base_de_datos_CTE), "");
    EXPECT_GT(materiales, 0);
    vistas.insert("Pertenece_a_base_de_datos_CTE");
  }
  TDefEdificio& ed = Editor("Edificio");
  ASSERT_TRUE(ElegirPagina(ed.TSPT));
  EXPECT_EQ(ed.RBEstimados->Caption(), rangos::OpcionDeHoja("Longitud_puentes_termicos_modo")->lista[0]);
  EXPECT_EQ(ed.RBFacilitados->Caption(), rangos::OpcionDeHoja("Longitud_puentes_termicos_modo")->lista[1]);
  // The kinds of n50 of the windows page, the scope of the title page, and
  // the objective of its calculation: each button as the user clicks it,
  // saved, and a new building's (no objective chosen yet).
  EXPECT_EQ(ed.CBn50->Items->Vector(), rangos::OpcionDeHoja("Tipon50")->lista);
  vistas.insert("Tipon50");
  EXPECT_EQ(form->CBAlcance->Items->Vector(), rangos::OpcionDeHoja("Alcance")->lista);
  vistas.insert("Alcance");
  {
    std::vector<std::string> objetivos;
    for (ui::TRadioButton* b : {form->RBCertificacion, form->RBCertificacionSolo, form->RBSimulacion}) {
      ASSERT_TRUE(Pulsar(b));
      objetivos.push_back(TextosDeHoja(GuardadoTexto(), "Tiposimulacion").at(0));
    }
    DatosGenerales nuevo;
    inicio::DatosGeneralesDeInicio(nuevo);
    objetivos.push_back(nuevo.Tiposimulacion);
    EXPECT_EQ(objetivos, rangos::OpcionDeHoja("Tiposimulacion")->lista);
    vistas.insert("Tiposimulacion");
  }
  {
    // The air changes of the global page: worked out by HS3 ("Aceptar") or typed.
    ed.RellenarPagina(ed.TabSheet1);
    std::vector<std::string> modos;
    ed.BBAceptarRenovClick(nullptr);
    modos.push_back(Activo().GetVentilacion().Calcular_Renov_h_segun_HS3);
    ed.EnrenovClick(nullptr);
    modos.push_back(Activo().GetVentilacion().Calcular_Renov_h_segun_HS3);
    EXPECT_EQ(modos, rangos::OpcionDeHoja("Calcular_Renov_h_segun_HS3")->lista);
    vistas.insert("Calcular_Renov_h_segun_HS3");
  }
  {
    // The systems window's working mode, its buttons' texts.
    form->PaginaSiguiente = "Equipos";
    TTEquipos equipos;
    EXPECT_EQ(equipos.RGModo_Vision2->Items->Vector(), rangos::OpcionDeHoja("Modo_Vision")->lista);
    vistas.insert("Modo_Vision");
  }

  using Eleccion = std::function<bool()>;
  const auto items = [](auto* control) {
    std::vector<Eleccion> v;
    for (int i = 0; i < control->Items->Count(); ++i)
      v.push_back([control, i] { return ElegirItem(control, i); });
    return v;
  };
  const auto tipicos = [&ed](Eleccion e) {
    return [&ed, e] { return Pulsar(ed.RBPuentesTipicos) && ElegirItem(ed.RGForjados, 0) && e(); };
  };
  const auto conTipicos = [&](std::vector<Eleccion> v) {
    for (Eleccion& e : v) e = tipicos(e);
    return v;
  };
  // The building set: the three kinds of slab front under the building's
  // characteristics, then the two other buttons.
  std::vector<Eleccion> juegos;
  for (int i = 0; i < ed.RGForjados->Items->Count(); ++i)
    juegos.push_back([&ed, i] { return Pulsar(ed.RBPuentesTipicos) && ElegirItem(ed.RGForjados, i); });
  juegos.push_back([&ed] { return Pulsar(ed.RBPuentesEspeciales); });
  juegos.push_back([&ed] { return Pulsar(ed.RBPuentesLider); });
  struct Paso {
    const char* hoja;
    ui::TTabSheet* hojaEditor;  // the page that holds the choice; none for the main window's
    std::function<void()> preparar;
    std::vector<Eleccion> elecciones;
  };
  const auto nada = [] {};
  const Paso pasos[] = {
      {"Def_Puentes_termicos", ed.TSPT, nada, juegos},
      {"Def_Puentes_termicos_pilares", ed.TSPT, nada, conTipicos(items(ed.RGPuentesPilar))},
      // Whether there are pillars follows the pillars' kind.
      {"Existencia_pilares", ed.TSPT, nada, conTipicos(items(ed.RGPuentesPilar))},
      {"Def_Puentes_termicos_ventanas", ed.TSPT, nada, conTipicos(items(ed.RGPuentesVentanas))},
      {"Renovacion_Otro_Local", ed.TSMuros, nada, items(ed.RGLNAMuro)},
      {"Renovacion_Buhardilla", ed.TSCubiertas, [&ed] { ASSERT_TRUE(ElegirItem(ed.CBTechosOtrosTipo, 1)); },
       items(ed.RGLNATecho)},
      {"Renovacion_Otro_Local_suelo", ed.TSSuelos, [&ed] { ASSERT_TRUE(ElegirItem(ed.CBSuelosOtrosTipo, 1)); },
       items(ed.RGLNASuelo)},
      {"Tipo_de_hueco", ed.TSHuecos, nada, items(ed.RGTipoHueco)},
      {"Existe_Caja_persiana", ed.TSHuecos, nada, items(ed.RGCajaPersiana)},
      {"Tipo_de_U_Caja_persiana", ed.TSHuecos, [&ed] { ASSERT_TRUE(ElegirItem(ed.RGCajaPersiana, 0)); },
       items(ed.RGUCajaPersiana)},
      {"Tipo_de_Vinf_Caja_persiana", ed.TSHuecos, [&ed] { ASSERT_TRUE(ElegirItem(ed.RGCajaPersiana, 0)); },
       items(ed.RGInfCajaPersiana)},
  };
  const auto escritos = [&](const char* hoja, const std::vector<Eleccion>& elecciones,
                            const std::function<void()>& guardar) {
    std::vector<std::vector<std::string>> vistos;
    for (const Eleccion& e : elecciones) {
      host.Limpiar();
      EXPECT_TRUE(e());
      guardar();
      vistos.push_back(TextosDeHoja(GuardadoTexto(), hoja));
    }
    // The place the choices write is the one they change.
    std::optional<std::size_t> cambia;
    for (const auto& v : vistos)
      for (std::size_t k = 0; k < v.size() && k < vistos[0].size() && !cambia; ++k)
        if (v[k] != vistos[0][k]) cambia = k;
    const std::size_t lugar = cambia.value_or(0);
    std::vector<std::string> textos;
    for (const auto& v : vistos)
      if (lugar < v.size() && std::find(textos.begin(), textos.end(), v[lugar]) == textos.end())
        textos.push_back(v[lugar]);
    return textos;
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.hoja);
    const rangos::Opcion* o = rangos::OpcionDeHoja(p.hoja);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->numerica);
    ElegirPagina(ed.TSEdificio);
    ElegirPagina(p.hojaEditor);
    p.preparar();
    EXPECT_EQ(escritos(p.hoja, p.elecciones, [&ed] { ed.GuardarPaginasEdificio(); }), o->lista);
    vistas.insert(p.hoja);
  }
  // The orientation of the space beside a wall is kept, never shown: its
  // list is the entry's.
  EXPECT_EQ(ed.CBOriMuroL_N->Items->Vector(), rangos::OpcionDeHoja("Orientacion_Otro_Local")->lista);
  vistas.insert("Orientacion_Otro_Local");
  editor.reset();

  // The cost and pay-back of an improvement, on the main window's page of
  // the improvement.
  Edificios(2);
  ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
  ElegirPagina(form->TabSheet8);
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
  for (const auto& [hoja, grupo] : {std::pair{"Coste", form->RGCoste}, std::pair{"PlazoAmortizacion", form->RGAmortizacion}}) {
    SCOPED_TRACE(hoja);
    EXPECT_EQ(escritos(hoja, items(grupo), [] {}), rangos::OpcionDeHoja(hoja)->lista);
    vistas.insert(hoja);
  }
  // The lists of the title page: the registry formats, the climate zones
  // its list is made with (it shows those of the building's territory), the
  // provinces of its list and the community each has,
  // and the kinds of work the title page stores with those of older files
  // that the rules of the sections rate.
  {
    Abrir(kLocal);
    for (const auto& [hoja, items] : {std::pair{"Registro", form->CBCatastro->Items->Vector()},
                                      std::pair{"ZonaClimatica", listas_titulo::ZonasClimaticas},
                                      std::pair{"Provincia", form->CBProvinciaxml->Items->Vector()}}) {
      SCOPED_TRACE(hoja);
      const rangos::Opcion* o = rangos::OpcionDeHoja(hoja);
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(rangos::Items(*o), items);
      vistas.insert(hoja);
    }
    EXPECT_GT(form->CBProvinciaxml->Items->Count(), 50);
    std::vector<std::string> comunidades;
    for (const std::string& p : form->CBProvinciaxml->Items->Vector()) {
      const std::string ca = FunBas->ComunidadAutonomaDeProvincia(p);
      if (std::find(comunidades.begin(), comunidades.end(), ca) == comunidades.end()) comunidades.push_back(ca);
    }
    EXPECT_EQ(rangos::Items(*rangos::OpcionDeHoja("ComunidadAutonoma")), comunidades);
    vistas.insert("ComunidadAutonoma");
    std::vector<std::string> obras = rangos::OpcionDeHoja("Reforma")->lista;
    for (const std::string& r : listas_titulo::ReformasGuardadas) {
      const auto it = std::find(obras.begin(), obras.end(), r);
      ASSERT_NE(it, obras.end()) << r;
      obras.erase(it);
    }
    EXPECT_EQ(obras, (std::vector<std::string>{"Ampliación", "Cambio de uso"}));
    vistas.insert("Reforma");
    // The box "Modificar Zona climática", ticked and clear as the save writes
    // it, then the spellings of older files that leave it clear.
    std::vector<std::string> zona;
    form->Show();
    for (ui::TTabSheet* t : {form->TSTituloAutor, form->TabSheet2, form->TabSheet6}) ElegirPagina(t);
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
      zona.push_back(TextosDeHoja(GuardadoTexto(), "Cambio_zona_temperatura").at(0));
    }
    if (zona[0] == "NO") std::swap(zona[0], zona[1]);
    zona.insert(zona.end(), {"Si", "si"});
    EXPECT_EQ(zona, rangos::OpcionDeHoja("Cambio_zona_temperatura")->lista);
    vistas.insert("Cambio_zona_temperatura");
    // The improvement's benefit boxes of the main window, each by its caption,
    // and every box of the improvement and of the interventions, ticked and
    // clear as the save writes it.
    for (const auto& c : principal::definicion::Condiciones) {
      const rangos::Opcion* o = nullptr;
      for (const rangos::Opcion& x : rangos::Opciones())
        if (x.donde.pestana == std::string("Definición") && x.rotulo == std::string(c.titulo)) o = &x;
      ASSERT_NE(o, nullptr) << c.titulo;
      auto* caja = form->Buscar<ui::TCheckBox>(c.control);
      ASSERT_NE(caja, nullptr) << c.control;
      EXPECT_EQ(caja->Caption(), o->rotulo);
    }
    for (const rangos::Opcion& o : rangos::Opciones()) {
      if (std::string_view(o.hoja).rfind("CB", 0) != 0) continue;
      SCOPED_TRACE(o.hoja);
      std::vector<std::string> escritos;
      for (const bool marcada : {true, false}) {
        DatosGenerales d = Activo().GetDatosGenerales();
        d.CBHuecos = d.CBCubiertas = d.CBFachadas = d.CBSuelos = d.CBMedianeras = d.CBSombras =
            d.CBGeneracionTermica = d.CBRenovables = d.CBIluminacion2 = d.CBDistribucion = d.CBRecuperacion =
                d.CBOtras = d.CBUsoIntervencion = marcada;
        for (const auto& c : principal::definicion::Condiciones) d.*c.campo = marcada;
        Activo().SetDatosGenerales(d);
        escritos.push_back(TextosDeHoja(GuardadoTexto(), o.hoja).at(0));
      }
      EXPECT_EQ(escritos, o.lista);
      vistas.insert(o.hoja);
    }
  }
  // The modulation of the outdoor air of the systems window; the HE5 box, a
  // new building's and ticked; the element kind of the layers' materials of
  // a residential road project, each of the two.
  {
    form->PaginaSiguiente = "Equipos";
    TTEquipos equipos;
    EXPECT_EQ(equipos.CBCO2->Items->Vector(), rangos::OpcionDeHoja("TipoCO2")->lista);
    vistas.insert("TipoCO2");
  }
  {
    DatosGenerales nuevo;
    inicio::DatosGeneralesDeInicio(nuevo);
    EXPECT_EQ(rangos::OpcionDeHoja("RehabIntegralHE5")->lista, (std::vector<std::string>{"Si", nuevo.RehabIntegralHE5}));
    vistas.insert("RehabIntegralHE5");
    Abrir(kBloque);
    std::set<std::string> aplicaciones;
    for (int k = 0; k < Activo().NumMateriales(); ++k) aplicaciones.insert(Activo().GetMaterial(k)->Aplicacion);
    const std::vector<std::string>& lista = rangos::OpcionDeHoja("Aplicacion")->lista;
    EXPECT_EQ(aplicaciones, std::set<std::string>(lista.begin(), lista.end()));
    vistas.insert("Aplicacion");
  }
  // The lists of the systems panels, as a tertiary building's window holds
  // them: an installation's field lists every item of every box that stores
  // into it, of any service.
  {
    Abrir(kLocal);
    form->PaginaSiguiente = "Equipos";
    TTEquipos equipos;
    using Lista = std::set<std::string>;
    const auto cajas = [&](std::string Instalaciones::*campo) {
      Lista v;
      for (int k = 1; k < instal::kNumServicios; ++k)
        for (const std::string& l : equipos::ListasOpcion()) {
          equipos::OpcionPanel o;
          if (!equipos::OpcionDe(instal::TextoServicio(static_cast<instal::Servicio>(k)), l, o) || o.texto != campo)
            continue;
          auto* caja = equipos.Buscar<ui::TComboBox>(l);
          EXPECT_NE(caja, nullptr) << l;
          if (caja != nullptr)
            for (const std::string& t : caja->Items->Vector()) v.insert(t);
        }
      EXPECT_FALSE(v.empty());
      return v;
    };
    const auto con = [](Lista v, std::initializer_list<const char*> mas) {
      for (const char* t : mas) v.insert(t);
      return v;
    };
    // The generator kinds each service offers to either typology.
    Lista tipos, servicios;
    for (int k = 1; k < instal::kNumServicios; ++k) {
      const std::string servicio = instal::TextoServicio(static_cast<instal::Servicio>(k));
      servicios.insert(servicio);
      for (int t = 0; t < 2; ++t)
        for (const std::string& g : instal::GeneradoresOfrecidos(equipos::TextoTipologia(t), servicio, 3))
          tipos.insert(g);
    }
    // The bloc's road project keeps a distribution of its own.
    Abrir(kBloque);
    const std::string distribucion = Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->Distribucion;
    EXPECT_EQ(distribucion, "Agua");
    std::vector<std::string> tiposCaldera = TextosTiposCaldera();
    std::vector<std::string> ventilaciones;
    for (int k = 0; k < 3; ++k)
      for (int p = 0; p < 2; ++p)
        if (std::find(ventilaciones.begin(), ventilaciones.end(), equipos::TipologiaDeItems(k, p)) ==
            ventilaciones.end())
          ventilaciones.push_back(equipos::TipologiaDeItems(k, p));
    std::vector<std::string> criterios = resultados::CriteriosACS();
    // The texts earlier files keep, each counted as any criterion outside the table.
    for (const char* t : {"Otro", "Escuelas", "Litros por persona"}) criterios.push_back(t);
    const std::pair<const char*, Lista> deInstalaciones[] = {
        {"Tipo_sistema", servicios},
        {"Seleccion", tipos},
        {"TipoGenerador1", Lista(tiposCaldera.begin(), tiposCaldera.end())},
        {"Distribucion", con(cajas(&Instalaciones::Distribucion), {distribucion.c_str()})},
        // The combined panel's equipment writes its store's text.
        {"Distribucion2", con(cajas(&Instalaciones::Distribucion2), {"Intercamb+Depósito"})},
        {"Alimentacion4", cajas(&Instalaciones::Alimentacion4)},
        {"Emisor", cajas(&Instalaciones::Emisor)},
        // The equipment of an electric kind writes its carrier.
        {"CombCalor1", con(cajas(&Instalaciones::CombCalor1), {"Electricidad"})},
        {"CombCalor2", cajas(&Instalaciones::CombCalor2)},
        {"CombEst", cajas(&Instalaciones::CombEst)},
        {"TipoGenerador2", cajas(&Instalaciones::TipoGenerador2)},
        {"TipoBC12", cajas(&Instalaciones::TipoBC12)},
        {"Alimentacion2", cajas(&Instalaciones::Alimentacion2)},
        {"Alimentacion3", cajas(&Instalaciones::Alimentacion3)},
        {"ConsumoEmisor", cajas(&Instalaciones::ConsumoEmisor)},
        {"CombCalorBio1", cajas(&Instalaciones::CombCalorBio1)},
        {"CombCalorBio2", cajas(&Instalaciones::CombCalorBio2)},
    };
    for (const auto& [hoja, ventana] : deInstalaciones) {
      SCOPED_TRACE(hoja);
      const rangos::Opcion* o = rangos::OpcionDeHoja(hoja);
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(Lista(o->lista.begin(), o->lista.end()), ventana);
      EXPECT_EQ(o->lista.size(), ventana.size()) << "un texto dos veces";
      vistas.insert(hoja);
    }
    const std::pair<const char*, std::vector<std::string>> delGrupo[] = {
        {"ManejoVentilacion", ventilaciones},
        {"ControlVent", {equipos::ControlVentDeItem(0), equipos::ControlVentDeItem(1)}},
        {"UTAFreeCooling", {equipos::FreeCoolingDeItem(0), equipos::FreeCoolingDeItem(1)}},
        // Version 4.2 files keep the humidifier as "HumectadorSi".
        {"UTAHumectacion",
         {equipos::HumectacionDeItem(0), equipos::HumectacionDeItem(1), equipos::HumectacionDeItem(2), "HumectadorSi"}},
        {"CriterioACS", criterios},
    };
    for (const auto& [hoja, ventana] : delGrupo) {
      SCOPED_TRACE(hoja);
      const rangos::Opcion* o = rangos::OpcionDeHoja(hoja);
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(o->lista, ventana);
      vistas.insert(hoja);
    }
  }
  // Every list of the book is one of these.
  for (const rangos::Opcion& o : rangos::Opciones()) EXPECT_EQ(vistas.count(o.hoja), 1u) << o.hoja;
}

// The lists of the main window that take a typed text: a text no item of
// a list of the book holds is not stored into the book's field (one box
// when the list is left, the stored text shown again), so no save holds it.
TEST_F(UnLibroDeReglas, UnaListaConEdicionNoGuardaUnTextoQueElLibroRechaza) {
  Abrir(kLocal);
  form->Show();
  const std::string kTecleado = "Foo";
  int listasDelLibro = 0;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* c = dynamic_cast<ui::TComboBox*>(form->Components(i));
    if (c == nullptr || c->Style() != ui::csDropDown) continue;
    const std::vector<ui::TTabSheet*> paginas = ui::prueba::PaginasDe(c);
    if (paginas.empty() || paginas.front() != form->TSTituloAutor) continue;
    ui::prueba::ElegirPaginasDe(c);
    if (!c->Showing() || !c->Enabled()) continue;
    SCOPED_TRACE(c->Name());
    const std::string antes = c->Text();
    host.Limpiar();
    if (!Escribir(c, kTecleado)) continue;
    Salir(c);
    const std::vector<std::string> cajas = host.Textos();
    const std::string guardado = GuardadoTexto();
    bool delLibro = false;
    for (const rangos::Opcion& o : rangos::Opciones()) {
      for (const std::string& t : TextosDeHoja(guardado, o.hoja)) EXPECT_NE(t, kTecleado) << o.hoja;
      for (const std::string& t : o.lista) delLibro = delLibro || t == antes;
    }
    if (!delLibro) continue;
    ++listasDelLibro;
    EXPECT_EQ(cajas.size(), 1u) << ::testing::PrintToString(cajas);
    if (!cajas.empty()) {
      EXPECT_NE(cajas[0].find("«" + kTecleado + "» no es ninguna de las opciones"), std::string::npos) << cajas[0];
    }
    EXPECT_EQ(c->Text(), antes);
  }
  // The certificate type and the year of construction.
  EXPECT_EQ(listasDelLibro, 2);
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
