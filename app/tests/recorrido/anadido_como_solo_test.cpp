// A building brought into a project with "Añadir edificios al proyecto
// actual" is rated as it is alone: every road project and the quick
// generator's house, each added to another through the main window, shows
// in "Certificación" and prints in its certificate the letters, scales and
// figures it shows and prints alone, and a save and reopen gives every
// building of the project those figures again: its reference is its own,
// and so is its pressure (the house stands at the standard one, the road's
// files at their altitude's, one above 1 000 m). A variant made with
// "Duplicar" is rated as its base, whether of the base or of an added
// building, and a file's variant added to a project stays its base's. A
// variant stands where its base stands: moved with it, and taken back to it
// from a file whose variant names its base and stands elsewhere; a building
// whose file names no base for it is never moved by the open.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/model/creible.h"
#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/ui/results/reglas_mejoras.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// What a building showed and printed.
struct Calificado {
  Figuras figuras;
  std::vector<std::string> escalas;  // each scale shown: its bands' captions
  std::vector<std::string> impreso;  // the certificate's figures with decimals, in order
  int paginasMejora = 0;             // the certificate's improvement pages
  // When read: every label of "Tendencias de Rehabilitaciones", page by
  // page and row by row, after the certificate computed its measures.
  std::vector<std::string> tendencias;
  bool operator==(const Calificado&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Calificado& c) {
  os << c.figuras << "| mejoras: " << c.paginasMejora << " | escalas:";
  for (const std::string& s : c.escalas) os << " " << s;
  os << " | impreso:";
  for (const std::string& s : c.impreso) os << " " << s;
  if (!c.tendencias.empty()) os << " | tendencias:";
  for (const std::string& s : c.tendencias) os << " " << s;
  return os;
}

// Every figure with decimals a printed text holds ("1.234,56", "0,00"), in
// order: the dates, names and references around them are the project's.
std::vector<std::string> CifrasImpresas(const std::string& texto) {
  std::vector<std::string> v;
  static const std::regex r("(^|[^0-9,.])([0-9]{1,3}(\\.[0-9]{3})*,[0-9]+)");
  for (auto i = std::sregex_iterator(texto.begin(), texto.end(), r); i != std::sregex_iterator(); ++i)
    v.push_back((*i)[2].str());
  return v;
}

// How many improvement pages ("MEJORA 1", "MEJORA 2" ...) a printed text holds.
int PaginasMejora(const std::string& texto) {
  static const std::regex r("MEJORA [0-9]+");
  return static_cast<int>(std::distance(std::sregex_iterator(texto.begin(), texto.end(), r), std::sregex_iterator()));
}

// The first place where two rated buildings differ, for the message.
std::string Diferencia(const Calificado& a, const Calificado& b) {
  if (a.figuras != b.figuras || a.escalas != b.escalas || a.paginasMejora != b.paginasMejora ||
      a.tendencias != b.tendencias)
    return ::testing::PrintToString(a) + "\n  frente a\n" + ::testing::PrintToString(b);
  for (std::size_t i = 0; i < std::max(a.impreso.size(), b.impreso.size()); ++i) {
    const std::string x = i < a.impreso.size() ? a.impreso[i] : "(nada)";
    const std::string y = i < b.impreso.size() ? b.impreso[i] : "(nada)";
    if (x != y) return "cifra impresa nº " + std::to_string(i + 1) + ": " + x + " frente a " + y;
  }
  return "";
}

class AnadidoComoSolo : public PruebaRecorrido {
 protected:
  // The projects: every file of the road's fixtures, then the quick
  // generator's house saved as a project.
  std::vector<fs::path> Proyectos() {
    // The house first, in the window as it starts: at the standard pressure
    // its buttons start with, where the road's files take their altitude's.
    const fs::path casa = carpeta / "proyectos" / "solo_casa_asistente.xml";
    fs::remove(casa);
    GenerarCasa(casa);
    EXPECT_EQ(Activo().GetLocalizacion().Pt, 101325);
    std::vector<fs::path> v;
    for (const auto& e : fs::directory_iterator(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures"))
      if (e.path().extension() == ".xml") v.push_back(CopiarFixture(e.path().filename().string(),
                                                                    "solo_" + e.path().filename().string()));
    std::sort(v.begin(), v.end());
    // A file that lacks the certifier's mandatory data gets them, and one
    // whose systems leave a service uncovered "Con equipos por defecto", as
    // the refusal asks, typed and saved: every building of the road
    // certifies and prints.
    for (const fs::path& p : v) {
      Preparar(p);
      EXPECT_NE(Activo().GetLocalizacion().Pt, 101325) << p;
    }
    // The shop moved to Soria, above 1 000 m, at its altitude's pressure.
    const fs::path alto = carpeta / "proyectos" / "solo_local_soria.xml";
    fs::remove(alto);
    for (const fs::path& p : v)
      if (p.filename() == "solo_local_comercial.xml") {
        Abrir(p);
        MostrarPagina(form->TabSheet4);
        EXPECT_TRUE(ElegirItem(form->CBProvinciaxml, "Soria"));
        MostrarPagina(form->TabSheet6);
        if (!form->RBPresiontotal->Checked()) {
          EXPECT_TRUE(Pulsar(form->RBPresiontotal));
        }
        EXPECT_GT(Activo().GetLocalizacion().asnm, 1000);
        EXPECT_NE(Activo().GetLocalizacion().Pt, 101325);
        host.FicheroGuardar(alto.string());
        EXPECT_TRUE(Pulsar(form->SBGuardar));
      }
    if (fs::is_regular_file(alto)) v.push_back(alto);
    if (fs::is_regular_file(casa)) v.push_back(casa);
    return v;
  }

  // A page of the building's data on the "Titulo" tab shown.
  void MostrarPagina(ui::TTabSheet* hoja) {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet2) {
      EXPECT_TRUE(ElegirPagina(form->TabSheet2));
    }
    if (hoja->PageControl()->ActivePage() != hoja) {
      EXPECT_TRUE(ElegirPagina(hoja));
    }
  }

  // The building of the main window's selector `i` shown, then "Duplicar".
  void Duplicar(int i) {
    ASSERT_TRUE(ElegirItem(form->RGEdificio, i));
    const int antes = form->Gestor->NumEdificios();
    host.Limpiar();
    ASSERT_TRUE(Pulsar(form->SBDuplicar));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    ASSERT_EQ(form->Gestor->NumEdificios(), antes + 1);
  }

  // The base each building is rated against, by slot name.
  std::string BaseDe(const std::string& nombre) {
    const GestorEdifActivo& g = *form->Gestor;
    const Edificio* b = g.OrigenReferencia(g.GetEdificio(nombre));
    for (const char* n : GestorEdifActivo::NombresEdificios)
      if (b != nullptr && g.GetEdificio(n) == b) return n;
    return "(ninguno)";
  }

  // A road file opened, given what a certification needs and saved.
  void Preparar(const fs::path& p) {
    Abrir(p);
    if (!motor::RechazosAntesDeCalcular(*form->Gestor).empty()) {
      form->PageControl1->SetActivePage(form->TSTituloAutor);
      if (form->PageControl3->ActivePage() != form->TabSheet5) {
        EXPECT_TRUE(ElegirPagina(form->TabSheet5));
      }
      if (form->CBModoCalculoInstDefecto->Checked()) {
        EXPECT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
      }
      EXPECT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
      EXPECT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "SI");
      EXPECT_TRUE(motor::RechazosAntesDeCalcular(*form->Gestor).empty()) << p;
    }
    if (form->ProyectoModificado()) {
      host.FicheroGuardar(p.string());
      EXPECT_TRUE(Pulsar(form->SBGuardar));
    }
  }

  // "Nuevo", the generator's house, "Guardar".
  void GenerarCasa(const fs::path& fichero) {
    ASSERT_NO_FATAL_FAILURE(DatosDeLaCasaDelAsistente());
    ASSERT_NO_FATAL_FAILURE(RellenarAsistenteDeLaCasa());
    host.Limpiar();
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
    ASSERT_FALSE(form->GBMagico->Visible());
    host.Limpiar();
    host.FicheroGuardar(fichero.string());
    ASSERT_TRUE(Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::is_regular_file(fichero)) << Mensajes();
  }

  void Abrir(const fs::path& fichero) {
    host.Limpiar();
    // The results of the last certification are not saved: "No".
    if (form->ProyectoModificado()) host.Responder(rtl::Respuesta::No);
    const bool pregunta = form->ProyectoModificado();
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    // Only the question answered.
    EXPECT_EQ(host.mensajes.size(), pregunta ? 1u : 0u) << Mensajes();
    if (!form->DatosAdministrativosCompletos()) {
      form->PageControl1->SetActivePage(form->TSTituloAutor);
      form->PageControl3->SetActivePage(form->TabSheet2);
      ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
    }
    host.Limpiar();
  }

  // "Añadir" on the main window's tool bar, the file dialog answered.
  void Anadir(const fs::path& fichero) {
    const int antes = form->Gestor->NumEdificios();
    host.Limpiar();
    host.FicheroAbrir(fichero.string());
    ASSERT_TRUE(Pulsar(form->SpeedButton4));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    ASSERT_EQ(form->Gestor->NumEdificios(), antes + 1) << Mensajes();
  }

  // The bands of every scale shown, in both units.
  static std::vector<std::string> Escalas(TResultadosT& r) {
    std::vector<std::string> v;
    for (int unidad : {0, 1}) {
      EXPECT_TRUE(ElegirItem(r.RGCalificacion, unidad));
      for (TResultadosT::Escala* e :
           {&r.DemCalef, &r.DemRefrig, &r.COCalef, &r.CORefrig, &r.COACS, &r.COILU, &r.COTotal}) {
        if (!e->Panel->Visible()) continue;
        std::string t = e->Panel->Name() + ":";
        for (ui::TLabel* b : e->Bandas)
          if (b != nullptr && b->Visible()) t += " [" + b->Caption() + "]";
        v.push_back(t);
      }
    }
    EXPECT_TRUE(ElegirItem(r.RGCalificacion, 0));
    return v;
  }

  // What the trend study shows of the building on each of its pages
  // ("Demanda", "Equipos") and rows: the base case and every measure.
  static std::vector<std::string> Tendencias(TResultadosT& r) {
    std::vector<std::string> v;
    const auto mostrar = [](ui::TTabSheet* h) { return h->PageControl()->ActivePage() == h || ElegirPagina(h); };
    EXPECT_TRUE(mostrar(r.TabSheet5));
    for (auto [hoja, filas] : {std::pair{r.TabSheet10, r.RGTipoDatosMejoraDemanda},
                               std::pair{r.TabSheet11, r.RGTipoDatosMejoraSistema}}) {
      EXPECT_TRUE(mostrar(hoja));
      for (int f = 0; f < filas->Items->Count(); ++f) {
        EXPECT_TRUE(ElegirItem(filas, f));
        std::string t = hoja->Caption() + "/" + filas->Items->Get(f) + ": " + r.Label376->Caption();
        for (const reglas_mejoras::Medida& m : reglas_mejoras::Medidas())
          t += " [" + std::to_string(m.numero) + " " + r.Medida(m.numero).LL->Caption() + "]";
        v.push_back(t);
      }
      EXPECT_TRUE(ElegirItem(filas, 0));
    }
    EXPECT_TRUE(mostrar(r.TabSheet3));
    return v;
  }

  // "Certificación" from the main window: `alAbrir` first (on the results
  // window as it opens), each building of the selector read and its
  // certificate printed, the rating column of "Comparación" read; then
  // "Guardar" into `guardar` when given.
  std::vector<Calificado> Certificar(const fs::path& guardar = {},
                                     const std::function<void(TResultadosT&)>& alAbrir = {}) {
    std::vector<Calificado> v;
    const bool imprimir = HayConversores();
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      if (alAbrir) alAbrir(r);
      const int n = form->Gestor->NumEdificios();
      for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("edificio " + std::to_string(i));
        if (n > 1) {
          ASSERT_TRUE(ElegirItem(r.RGEdificio, i));
        }
        Calificado c;
        c.figuras = Leer(r);
        c.escalas = Escalas(r);
        if (imprimir) {
          fs::path pdf;
          const bool existente = Activo().GetDatosGenerales().ModoTrabajo == "Existente";
          modal.Luego("Impresor", ImprimirEn(existente ? "PExistente" : "Pnuevo1", &pdf));
          ASSERT_TRUE(Pulsar(r.SBImpresor));
          ASSERT_TRUE(fs::is_regular_file(pdf)) << Mensajes();
          const std::string texto = TextoPdf(pdf);
          c.impreso = CifrasImpresas(texto);
          c.paginasMejora = PaginasMejora(texto);
          EXPECT_FALSE(c.impreso.empty());
          fs::remove(pdf);
          if (leerTendencias_) c.tendencias = Tendencias(r);
        }
        v.push_back(std::move(c));
      }
      // Each building's line of the comparison: its own letter and total.
      if (n > 1 && static_cast<int>(v.size()) == n) {
        EXPECT_TRUE(ElegirPagina(r.TSComparacion));
        const std::array<ui::TLabel*, 6> lineas = {r.LabelLetraActual,    r.LabelLetraMejorado1,
                                                   r.LabelLetraMejorado2, r.LabelLetraMejorado3,
                                                   r.LabelLetraMejorado4, r.LabelLetraMejorado5};
        for (int i = 0; i < n; ++i)
          EXPECT_EQ(lineas[static_cast<std::size_t>(i)]->Caption(),
                    std::string(i == 0 ? "Base" : "Mejora_" + std::to_string(i)) + ": " +
                        v[static_cast<std::size_t>(i)].figuras.emisiones)
              << "comparación, edificio " << i;
      }
      if (!guardar.empty()) {
        host.FicheroGuardar(guardar.string());
        ASSERT_TRUE(Pulsar(r.SBGuardar));
        ASSERT_TRUE(fs::is_regular_file(guardar)) << Mensajes();
      }
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    EXPECT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(static_cast<int>(v.size()), form->Gestor->NumEdificios()) << Mensajes();
    return v;
  }

  // Each project alone, once.
  const Calificado& Solo(const fs::path& p) {
    if (auto i = solos_.find(p); i != solos_.end()) return i->second;
    Abrir(p);
    const std::vector<Calificado> c = Certificar();
    EXPECT_EQ(c.size(), 1u) << p;
    return solos_[p] = c.empty() ? Calificado{} : c.front();
  }

  std::map<fs::path, Calificado> solos_;
  bool leerTendencias_ = false;  // Certificar reads the trend study too
};

TEST_F(AnadidoComoSolo, CadaProyectoAnadidoAOtroSeCalificaComoSolo) {
  const std::vector<fs::path> proyectos = Proyectos();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(proyectos.size(), 4u);
  for (const fs::path& p : proyectos) {
    SCOPED_TRACE(p.filename().string());
    Solo(p);
  }
  // Each project added to the one before it and to the one after it in the
  // list (the first and the last are neighbours): a shop into a block of
  // dwellings, a house into a shop, a shop into a house...
  for (std::size_t k = 0; k < proyectos.size(); ++k)
    for (std::size_t paso : {proyectos.size() - 1, std::size_t{1}}) {
      const fs::path& base = proyectos[(k + paso) % proyectos.size()];
      const fs::path& anadido = proyectos[k];
      SCOPED_TRACE(anadido.filename().string() + " añadido a " + base.filename().string());
      ASSERT_NO_FATAL_FAILURE(Abrir(base));
      ASSERT_NO_FATAL_FAILURE(Anadir(anadido));
      EXPECT_TRUE(form->Gestor->GetEdificio("Mejora_1")->Anadido());
      // Once for each project: "Duplicar" on the added building, then on
      // its copy; both copies are its variants, shown with its pressure.
      const bool copias = paso == 1;
      if (copias) {
        ASSERT_NO_FATAL_FAILURE(Duplicar(1));
        ASSERT_NO_FATAL_FAILURE(Duplicar(2));
        EXPECT_FALSE(form->RBPresiontotal->Enabled());
        EXPECT_EQ(form->RBPresiontotal->Checked(), form->Gestor->GetEdificio("Mejora_1")->GetLocalizacion().Pt != 101325);
        ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
      }
      const std::vector<std::string> bases =
          copias ? std::vector<std::string>{"Viejo", "Mejora_1", "Mejora_1", "Mejora_1"}
                 : std::vector<std::string>{"Viejo", "Mejora_1"};
      for (std::size_t i = 0; i < bases.size(); ++i)
        EXPECT_EQ(BaseDe(i == 0 ? "Viejo" : "Mejora_" + std::to_string(i)), bases[i]) << i;
      const fs::path guardado = carpeta / "proyectos" / ("anadido_" + std::to_string(k) + ".xml");
      fs::remove(guardado);
      const std::vector<Calificado> juntos = Certificar(guardado);
      ASSERT_EQ(juntos.size(), bases.size());
      EXPECT_EQ(Diferencia(juntos[0], Solo(base)), "") << "la base";
      EXPECT_EQ(Diferencia(juntos[1], Solo(anadido)), "") << "el añadido";
      for (std::size_t i = 2; i < juntos.size(); ++i)
        EXPECT_EQ(Diferencia(juntos[i], Solo(anadido)), "") << "la copia Mejora_" << i << " del añadido";

      // Saved and opened again: the same figures for every building, the
      // added building still one and its copies its variants.
      ASSERT_NO_FATAL_FAILURE(Abrir(guardado));
      ASSERT_EQ(form->Gestor->NumEdificios(), static_cast<int>(bases.size()));
      EXPECT_FALSE(form->Gestor->GetEdificio("Viejo")->Anadido());
      EXPECT_TRUE(form->Gestor->GetEdificio("Mejora_1")->Anadido());
      for (std::size_t i = 0; i < bases.size(); ++i)
        EXPECT_EQ(BaseDe(i == 0 ? "Viejo" : "Mejora_" + std::to_string(i)), bases[i]) << "reabierto " << i;
      const std::vector<Calificado> reabiertos = Certificar();
      ASSERT_EQ(reabiertos.size(), bases.size());
      for (std::size_t i = 0; i < reabiertos.size(); ++i)
        EXPECT_EQ(Diferencia(reabiertos[i], juntos[i]), "") << "el edificio " << i << " reabierto";
      fs::remove(guardado);
    }
}

}  // namespace
}  // namespace recorrido


namespace recorrido {
namespace {

// "Duplicar" on each project: the variant, a copy of the base, is rated as
// the base alone, against the base's reference.
TEST_F(AnadidoComoSolo, CadaVarianteDuplicadaSeCalificaComoSuBase) {
  const std::vector<fs::path> proyectos = Proyectos();
  ASSERT_FALSE(HasFatalFailure());
  for (const fs::path& p : proyectos) {
    SCOPED_TRACE(p.filename().string());
    const Calificado solo = Solo(p);
    ASSERT_NO_FATAL_FAILURE(Abrir(p));
    ASSERT_TRUE(Pulsar(form->SBDuplicar));
    ASSERT_EQ(form->Gestor->NumEdificios(), 2);
    EXPECT_FALSE(form->Gestor->GetEdificio("Mejora_1")->Anadido());
    const std::vector<Calificado> c = Certificar();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(Diferencia(c[0], solo), "") << "la base";
    EXPECT_EQ(Diferencia(c[1], solo), "") << "la variante";
    if (Activo().GetDatosGenerales().PerfilUso < 3) continue;

    // A tertiary file of a base and a variant that differs from it (more hot
    // water a day, which its own reference would take too), added to the
    // next project: the variant is still rated against its base, as in the
    // file alone, and the file's base is an added base.
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
    Edificio& variante = *form->Gestor->GetEdificio("Mejora_1");
    DatosGenerales d = variante.GetDatosGenerales();
    d.DemandaDiariaAcs = std::max(2 * d.DemandaDiariaAcs, 400.0f);
    variante.SetDatosGenerales(d);
    const fs::path fichero = carpeta / "proyectos" / ("con_variante_" + p.filename().string());
    fs::remove(fichero);
    const std::vector<Calificado> solos = Certificar(fichero);
    ASSERT_EQ(solos.size(), 2u);
    EXPECT_EQ(Diferencia(solos[0], solo), "") << "la base del fichero";
    const fs::path& otro = proyectos[(static_cast<std::size_t>(&p - proyectos.data()) + 1) % proyectos.size()];
    ASSERT_NO_FATAL_FAILURE(Abrir(otro));
    const int antes = form->Gestor->NumEdificios();
    host.Limpiar();
    host.FicheroAbrir(fichero.string());
    ASSERT_TRUE(Pulsar(form->SpeedButton4));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    ASSERT_EQ(form->Gestor->NumEdificios(), antes + 2);
    EXPECT_TRUE(form->Gestor->GetEdificio("Mejora_1")->Anadido());
    EXPECT_FALSE(form->Gestor->GetEdificio("Mejora_2")->Anadido());
    EXPECT_EQ(BaseDe("Mejora_2"), "Mejora_1");
    const std::vector<Calificado> juntos = Certificar();
    ASSERT_EQ(juntos.size(), 3u);
    EXPECT_EQ(Diferencia(juntos[1], solos[0]), "") << "la base del fichero añadida";
    EXPECT_EQ(Diferencia(juntos[2], solos[1]), "") << "la variante del fichero añadida";
    fs::remove(fichero);
  }
}

// A building brought in with "Añadir" moved to another town while the
// project's «Modificar Zona climática» is ticked or not: its zone is its
// town's, by its own box (unticked, as in its file), and it is rated as the
// same move alone; the project's box stays the base's.
TEST_F(AnadidoComoSolo, UnAnadidoMovidoDeLocalidadTomaSuZonaComoSolo) {
  const fs::path base = CopiarFixture("bloque_viviendas.xml", "zona_base.xml");
  const fs::path tienda = CopiarFixture("local_comercial.xml", "zona_tienda.xml");
  ASSERT_NO_FATAL_FAILURE(Preparar(base));
  ASSERT_NO_FATAL_FAILURE(Preparar(tienda));
  EXPECT_FALSE(form->CBZonaclimatica->Checked());
  MostrarPagina(form->TabSheet4);
  ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Burgos"));
  const std::string zona = Activo().GetLocalizacion().ZonaClimatica;
  EXPECT_EQ(zona, "E1");
  const std::vector<Calificado> sola = Certificar();
  ASSERT_EQ(sola.size(), 1u);
  for (bool marcada : {true, false}) {
    SCOPED_TRACE(marcada ? "caja del proyecto marcada" : "caja del proyecto sin marcar");
    ASSERT_NO_FATAL_FAILURE(Abrir(base));
    MostrarPagina(form->TabSheet6);
    if (form->CBZonaclimatica->Checked() != marcada) {
      ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
    }
    const std::string zonaBase = Activo().GetLocalizacion().ZonaClimatica;
    ASSERT_NO_FATAL_FAILURE(Anadir(tienda));
    // Its copy, made before the move, moves with it.
    ASSERT_NO_FATAL_FAILURE(Duplicar(1));
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
    EXPECT_FALSE(form->CBZonaclimatica->Checked()) << "la caja del añadido es la suya";
    MostrarPagina(form->TabSheet4);
    ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Burgos"));
    EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetLocalizacion().ZonaClimatica, zona);
    EXPECT_EQ(form->EZTxml->Text(), zona);
    EXPECT_TRUE(form->Gestor->GetEdificio("Mejora_2")->MismoLugar(*form->Gestor->GetEdificio("Mejora_1")));
    EXPECT_EQ(form->Gestor->GetEdificio("Mejora_2")->GetLocalizacion().Provincia, "Burgos");
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
    EXPECT_EQ(form->CBZonaclimatica->Checked(), marcada) << "la caja del proyecto";
    EXPECT_EQ(Activo().GetLocalizacion().ZonaClimatica, zonaBase);
    const fs::path guardado = carpeta / "proyectos" / "zona_juntos.xml";
    fs::remove(guardado);
    const std::vector<Calificado> juntos = Certificar(guardado);
    ASSERT_EQ(juntos.size(), 3u);
    EXPECT_EQ(Diferencia(juntos[1], sola[0]), "") << "el añadido movido";
    EXPECT_EQ(Diferencia(juntos[2], sola[0]), "") << "la copia del añadido movido";
    ASSERT_NO_FATAL_FAILURE(Abrir(guardado));
    EXPECT_EQ(form->CBZonaclimatica->Checked(), marcada) << "la caja del proyecto reabierto";
    for (const char* n : {"Mejora_1", "Mejora_2"}) {
      EXPECT_EQ(form->Gestor->GetEdificio(n)->GetLocalizacion().ZonaClimatica, zona) << n;
      EXPECT_FALSE(form->Gestor->GetEdificio(n)->ZonaModificada()) << n;
    }
    const std::vector<Calificado> reabiertos = Certificar();
    ASSERT_EQ(reabiertos.size(), 3u);
    EXPECT_EQ(Diferencia(reabiertos[1], sola[0]), "") << "el añadido reabierto";
    EXPECT_EQ(Diferencia(reabiertos[2], sola[0]), "") << "la copia del añadido reabierta";
    fs::remove(guardado);
  }
}

// The text of a file.
std::string LeerTexto(const fs::path& f) {
  std::ifstream i(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(i), std::istreambuf_iterator<char>());
}

// The k-th building (from 0) of a project file's text, and where it starts.
std::pair<std::size_t, std::size_t> EdificioDelTexto(const std::string& texto, int k) {
  std::size_t a = texto.find("<Vorda>");
  for (int i = 0; i < k && a != std::string::npos; ++i) a = texto.find("<Vorda>", a + 1);
  const std::size_t b = a == std::string::npos ? a : texto.find("</Vorda>", a);
  return {a, b == std::string::npos ? b : b + 8};
}

// The place leaves of building `k` of the file `fichero` given the values
// those leaves hold in the first building of `de`, as a hand-edited file.
void PonerLugarDe(const fs::path& fichero, int k, const fs::path& de) {
  const std::string origen = LeerTexto(de);
  std::string texto = LeerTexto(fichero);
  const auto [a, b] = EdificioDelTexto(texto, k);
  ASSERT_NE(b, std::string::npos);
  std::string edificio = texto.substr(a, b - a);
  for (const char* hoja : {"Provincia", "Municipio", "asnm", "Pt", "ZonaClimatica", "zona_radiante", "latitud"}) {
    const std::regex r("<" + std::string(hoja) + " name=\"[^\"]*\"/>");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(origen, m, r)) << hoja;
    ASSERT_TRUE(std::regex_search(edificio, r)) << hoja;
    edificio = std::regex_replace(edificio, r, m.str(0), std::regex_constants::format_first_only);
  }
  std::ofstream(fichero, std::ios::binary) << texto.substr(0, a) + edificio + texto.substr(b);
}

// Files whose building stands elsewhere than the building the file makes
// its base, made by hand from the program's saves.
class LugarDelFichero : public AnadidoComoSolo {
 protected:
  // The project `p` moved to Burgos, as the window puts it there, saved.
  fs::path EnBurgos(const fs::path& p) {
    const fs::path burgos = carpeta / "proyectos" / "lugar_tienda_burgos.xml";
    Abrir(p);
    MostrarPagina(form->TabSheet4);
    EXPECT_TRUE(ElegirItem(form->CBProvinciaxml, "Burgos"));
    host.FicheroGuardar(burgos.string());
    EXPECT_TRUE(Pulsar(form->SBGuardar));
    return burgos;
  }

  // The open project saved as `fichero` (which names every variant's
  // base), its building `k` put at the place of `de`, and opened: without
  // `conBase` the file names no base, as the releases before «EdificioBase»
  // wrote it.
  void GuardarEnOtroLugarYAbrir(const fs::path& fichero, int k, const fs::path& de, bool conBase) {
    host.FicheroGuardar(fichero.string());
    ASSERT_TRUE(Pulsar(form->SBGuardar));
    ASSERT_NE(LeerTexto(fichero).find("<EdificioBase"), std::string::npos);
    if (!conBase) {
      const std::string sin =
          std::regex_replace(LeerTexto(fichero), std::regex("\\s*<EdificioBase name=\"[^\"]*\"/>"), "");
      std::ofstream(fichero, std::ios::binary) << sin;
    }
    ASSERT_NO_FATAL_FAILURE(PonerLugarDe(fichero, k, de));
    host.Limpiar();
    host.Responder(rtl::Respuesta::No);  // the results of the last certification are not saved
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
  }
};

// A current file whose variant names its base and stands elsewhere (a
// hand-edited file): the open names it once, and the variant takes its
// base's place, rated as the base alone.
TEST_F(LugarDelFichero, UnaVarianteQueNombraSuBaseEnOtroLugarSeNombraYSeCalificaEnElDeSuBase) {
  const fs::path tienda = CopiarFixture("local_comercial.xml", "lugar_tienda.xml");
  const fs::path bloque = CopiarFixture("bloque_viviendas.xml", "lugar_bloque.xml");
  ASSERT_NO_FATAL_FAILURE(Preparar(tienda));
  ASSERT_NO_FATAL_FAILURE(Preparar(bloque));
  const Calificado solo = Solo(bloque);
  const Localizacion base = Activo().GetLocalizacion();
  // Elsewhere: the shop moved to Burgos.
  const fs::path burgos = EnBurgos(tienda);
  // The shop with the block brought in and its copy, which the file writes
  // as a variant of the block («EdificioBase»); the copy then put in Burgos.
  ASSERT_NO_FATAL_FAILURE(Abrir(tienda));
  ASSERT_NO_FATAL_FAILURE(Anadir(bloque));
  ASSERT_NO_FATAL_FAILURE(Duplicar(1));
  const fs::path fichero = carpeta / "proyectos" / "lugar_variante_fuera.xml";
  ASSERT_NO_FATAL_FAILURE(GuardarEnOtroLugarYAbrir(fichero, 2, burgos, true));
  ASSERT_EQ(form->Gestor->NumEdificios(), 3);
  int notas = 0;
  for (const std::string& m : host.Textos())
    if (m.find("Edificio «Mejora_2», Provincia: no está donde su edificio base «Mejora_1»") != std::string::npos) {
      ++notas;
      for (const std::string& tomado : {std::string("se toma Provincia ") + creible::Entre(base.Provincia) +
                                            " (tenía «Burgos»)",
                                        std::string("a.s.n.m. (m) ") + creible::Texto(base.asnm, 0)})
        EXPECT_NE(m.find(tomado), std::string::npos) << tomado << "\n" << m;
    }
  EXPECT_EQ(notas, 1) << Mensajes();
  const Edificio& v = *form->Gestor->GetEdificio("Mejora_2");
  EXPECT_TRUE(v.MismoLugar(*form->Gestor->GetEdificio("Mejora_1")));
  EXPECT_EQ(v.GetLocalizacion().Provincia, base.Provincia);
  EXPECT_EQ(v.GetLocalizacion().Pt, base.Pt);
  EXPECT_EQ(BaseDe("Mejora_2"), "Mejora_1");
  // Shown, it offers no second place.
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 2));
  MostrarPagina(form->TabSheet4);
  EXPECT_FALSE(form->CBProvinciaxml->Enabled());
  EXPECT_EQ(form->CBProvinciaxml->Text(), base.Provincia);
  EXPECT_TRUE(form->LLugarBase->Visible());
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
  if (!form->DatosAdministrativosCompletos()) {
    ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
  }
  const std::vector<Calificado> juntos = Certificar();
  ASSERT_EQ(juntos.size(), 3u);
  EXPECT_EQ(Diferencia(juntos[1], solo), "") << "el añadido";
  EXPECT_EQ(Diferencia(juntos[2], solo), "") << "la variante, en el lugar de su base";
  fs::remove(fichero);
}

// A file whose building names no base for it and stands elsewhere than the
// file's base (an earlier release's save, a hand-edited file): reading
// never moves it. It is read as an added base of its own where it stands,
// named once, shown with its own place, and rated as it is alone there.
TEST_F(LugarDelFichero, UnEdificioSinBaseEnOtroLugarDelFicheroSeLeeComoAnadidoDondeEsta) {
  const fs::path tienda = CopiarFixture("local_comercial.xml", "lugar_tienda.xml");
  ASSERT_NO_FATAL_FAILURE(Preparar(tienda));
  const Calificado sola = Solo(tienda);
  // The shop moved to Burgos: alone there.
  const fs::path burgos = EnBurgos(tienda);
  const Localizacion enBurgos = Activo().GetLocalizacion();
  const Calificado solaEnBurgos = Solo(burgos);
  // The shop and its copy, a variant of the file's base: the file names no
  // base for it; the copy then put in Burgos.
  ASSERT_NO_FATAL_FAILURE(Abrir(tienda));
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  const Localizacion base = Activo().GetLocalizacion();
  const fs::path fichero = carpeta / "proyectos" / "lugar_variante_fuera.xml";
  ASSERT_NO_FATAL_FAILURE(GuardarEnOtroLugarYAbrir(fichero, 1, burgos, false));
  ASSERT_EQ(form->Gestor->NumEdificios(), 2);
  int notas = 0;
  for (const std::string& m : host.Textos())
    if (m.find("Edificio «Mejora_1», Provincia: el fichero no dice de qué edificio es variante, y no está donde su "
               "edificio base «Base» (Provincia «Burgos» (su base, " +
               creible::Entre(base.Provincia) + ")") != std::string::npos) {
      ++notas;
      EXPECT_NE(m.find("se lee como un edificio añadido"), std::string::npos) << m;
      EXPECT_EQ(m.find("se toma Provincia"), std::string::npos) << m;
    }
  EXPECT_EQ(notas, 1) << Mensajes();
  const Edificio& v = *form->Gestor->GetEdificio("Mejora_1");
  EXPECT_TRUE(v.Anadido());
  EXPECT_EQ(BaseDe("Mejora_1"), "Mejora_1");
  EXPECT_FALSE(v.MismoLugar(*form->Gestor->GetEdificio("Viejo")));
  EXPECT_EQ(v.GetLocalizacion().Provincia, "Burgos");
  EXPECT_EQ(v.GetLocalizacion().Pt, enBurgos.Pt);
  // Shown, its own place.
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
  MostrarPagina(form->TabSheet4);
  EXPECT_TRUE(form->CBProvinciaxml->Enabled());
  EXPECT_EQ(form->CBProvinciaxml->Text(), "Burgos");
  EXPECT_FALSE(form->LLugarBase->Visible());
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
  if (!form->DatosAdministrativosCompletos()) {
    ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
  }
  const fs::path guardado = carpeta / "proyectos" / "lugar_variante_fuera_guardado.xml";
  const std::vector<Calificado> juntos = Certificar(guardado);
  ASSERT_EQ(juntos.size(), 2u);
  EXPECT_EQ(Diferencia(juntos[0], sola), "") << "la base";
  EXPECT_EQ(Diferencia(juntos[1], solaEnBurgos), "") << "el edificio en Burgos, como solo allí";
  // Saved, it is an added building of the file: reopened, nothing said, the
  // same figures.
  ASSERT_NO_FATAL_FAILURE(Abrir(guardado));
  EXPECT_TRUE(form->Gestor->GetEdificio("Mejora_1")->Anadido());
  const std::vector<Calificado> reabiertos = Certificar();
  ASSERT_EQ(reabiertos.size(), 2u);
  EXPECT_EQ(Diferencia(reabiertos[1], solaEnBurgos), "") << "reabierto";
  for (const fs::path& f : {fichero, guardado, burgos}) fs::remove(f);
}

// An earlier release's save of a Madrid block, its improvement and a
// Valencia shop brought in with "Añadir" (written before the file named
// each building's base) rates the same opened and added to another
// project: "Añadir" brings its three buildings, the shop at its own place
// as a base of its own, each rated and printed as when the save is opened.
TEST_F(LugarDelFichero, UnGuardadoAnteriorRindeLoMismoAbiertoQueAnadido) {
  const fs::path anterior = carpeta / "proyectos" / "anterior_anadir_con.xml";
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/anterior" /
                    "ventanas-AnadirConservaElProyecto.ElBloqueConSuMejoraGuardaSusReferencias-anadir_con.xml",
                anterior, fs::copy_options::overwrite_existing);
  // Opened: its box names how each building was read.
  host.Limpiar();
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(anterior));
  {
    // The line on how the shop was read first, counted apart from the
    // values it names (its boilers' efficiencies at 0).
    const std::vector<std::string> caja = host.Textos();
    ASSERT_EQ(caja.size(), 1u) << Mensajes();
    EXPECT_NE(caja.front().find("» tiene una nota sobre la base, el lugar o el tipo de certificado de sus edificios y "
                                "5 valores que no son válidos; cada línea dice qué se ha tomado:\n- Edificio "
                                "«Mejora_2», Provincia: el fichero no dice de qué edificio es variante"),
              std::string::npos)
        << caja.front();
  }
  host.Limpiar();
  ASSERT_EQ(form->Gestor->NumEdificios(), 3);
  const Localizacion bloque = form->Gestor->GetEdificio("Viejo")->GetLocalizacion();
  const Localizacion tienda = form->Gestor->GetEdificio("Mejora_2")->GetLocalizacion();
  ASSERT_NE(bloque.Municipio, tienda.Municipio);
  // The release wrote each building's certifier apart: every one given them.
  const auto certificador = [&] {
    for (int i = form->Gestor->NumEdificios() - 1; i >= 0; --i) {
      ASSERT_TRUE(ElegirItem(form->RGEdificio, i));
      form->PageControl1->SetActivePage(form->TSTituloAutor);
      form->PageControl3->SetActivePage(form->TabSheet2);
      if (!form->DatosAdministrativosCompletos()) {
        ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
      }
    }
  };
  ASSERT_NO_FATAL_FAILURE(certificador());
  const std::vector<Calificado> abiertos = Certificar();
  ASSERT_EQ(abiertos.size(), 3u);

  const fs::path local = CopiarFixture("local_comercial.xml", "anterior_local.xml");
  ASSERT_NO_FATAL_FAILURE(Preparar(local));
  ASSERT_NO_FATAL_FAILURE(Abrir(local));
  host.FicheroAbrir(anterior.string());
  ASSERT_TRUE(Pulsar(form->SpeedButton4));
  ASSERT_EQ(form->Gestor->NumEdificios(), 4) << Mensajes();
  // The line that says how the shop was read, and nothing refused.
  int notas = 0;
  for (const std::string& m : host.Textos()) {
    EXPECT_EQ(m.find("no se ha"), std::string::npos) << m;
    notas += m.find("se lee como un edificio añadido") != std::string::npos;
  }
  EXPECT_EQ(notas, 1) << Mensajes();
  host.Limpiar();
  ASSERT_NO_FATAL_FAILURE(certificador());
  EXPECT_EQ(BaseDe("Mejora_1"), "Mejora_1") << "the block, a base of its own";
  EXPECT_EQ(BaseDe("Mejora_2"), "Mejora_1") << "its improvement";
  EXPECT_EQ(BaseDe("Mejora_3"), "Mejora_3") << "the shop, where its file puts it";
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_3")->GetLocalizacion().Municipio, tienda.Municipio);
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_3")->GetLocalizacion().asnm, tienda.asnm);
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetLocalizacion().Municipio, bloque.Municipio);
  const std::vector<Calificado> anadidos = Certificar();
  ASSERT_EQ(anadidos.size(), 4u);
  for (std::size_t k = 0; k < abiertos.size(); ++k)
    EXPECT_EQ(Diferencia(anadidos[k + 1], abiertos[k]), "") << "edificio " << k << " del guardado";
  for (const fs::path& f : {anterior, local}) fs::remove(f);
}

// The shop at Soria, above 1 000 m, at its altitude's pressure, with an
// improvement measure marked: alone, then added to a block of dwellings at
// the standard pressure and copied there, it prints the same bands and
// figures on its certificate and on its improvement page, its trend study
// shows the same figures and letters, and its comparison line is its own.
TEST_F(AnadidoComoSolo, UnAnadidoEnAlturaImprimeSusBandasTambienEnSuPaginaDeMejora) {
  if (!HayConversores()) GTEST_SKIP() << "Sin wkhtmltopdf o pdftotext no se imprime.";
  leerTendencias_ = true;
  const fs::path base = CopiarFixture("bloque_viviendas.xml", "mejora_base.xml");
  const fs::path tienda = CopiarFixture("local_comercial.xml", "mejora_tienda_soria.xml");
  // The block at the standard pressure: a reference that took the
  // project's pressure would be simulated there.
  ASSERT_NO_FATAL_FAILURE(Preparar(base));
  MostrarPagina(form->TabSheet6);
  if (!form->RadioButton2->Checked()) {
    ASSERT_TRUE(Pulsar(form->RadioButton2));
  }
  host.FicheroGuardar(base.string());
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  ASSERT_NO_FATAL_FAILURE(Preparar(tienda));
  MostrarPagina(form->TabSheet4);
  ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Soria"));
  MostrarPagina(form->TabSheet6);
  if (!form->RBPresiontotal->Checked()) {
    ASSERT_TRUE(Pulsar(form->RBPresiontotal));
  }
  ASSERT_GT(Activo().GetLocalizacion().asnm, 1000);
  // One measure of "Tendencias de Rehabilitaciones" marked (20 mm more on
  // the roof), then the whole certificate printed and saved.
  const auto marcar = [](TResultadosT& r) {
    ASSERT_TRUE(ElegirPagina(r.TabSheet5));
    if (!r.Medida(3).CB->Checked()) {
      ASSERT_TRUE(Pulsar(r.Medida(3).CB));
    }
    ASSERT_TRUE(ElegirPagina(r.TabSheet3));
  };
  ASSERT_EQ(Certificar(tienda, marcar).size(), 1u);
  // Alone as saved, with its mark: its improvement page printed.
  const std::vector<Calificado> sola = {Solo(tienda)};
  EXPECT_EQ(sola[0].paginasMejora, 1);
  // Its trend study shows the marked measure rated ("[3 C 52,44]").
  static const std::regex calificada("\\[3 [A-G] [0-9]");
  EXPECT_TRUE(std::any_of(sola[0].tendencias.begin(), sola[0].tendencias.end(),
                          [](const std::string& s) { return std::regex_search(s, calificada); }))
      << ::testing::PrintToString(sola[0]);
  EXPECT_EQ(Activo().GetEstudioModificaciones().Seleccionada()[3], 1.0f);

  ASSERT_NO_FATAL_FAILURE(Abrir(base));
  ASSERT_NO_FATAL_FAILURE(Anadir(tienda));
  ASSERT_NO_FATAL_FAILURE(Duplicar(1));
  const std::vector<Calificado> juntos = Certificar();
  ASSERT_EQ(juntos.size(), 3u);
  EXPECT_EQ(Diferencia(juntos[1], sola[0]), "") << "el añadido";
  EXPECT_EQ(Diferencia(juntos[2], sola[0]), "") << "la copia del añadido";
  fs::remove(tienda);
}

}  // namespace
}  // namespace recorrido
