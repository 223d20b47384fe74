// Every window a certifier walks, on a real display with a window manager,
// used with the screen's keyboard and mouse: every edit of the main
// window's page, of "Global" and "Edificio" of the building editor and of
// every node and solar tab of the systems window is clicked, given back the
// text it shows and left with the Tab key. The click puts the focus in the
// edit, the Tab key on the next control of the window's tab order, for the
// keyboard and for the window alike, whatever the edit's exit refills.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/tests/recorrido/recorrido_ventanas.h"
#include "app/ui/main/asistente_reglas.h"
#include "app/ui/main/reglas.h"
#include "platform/ui/dialogos.h"
#include "platform/rtl/host_reenvio.h"
#include "platform/ui/prueba/pantalla.h"

namespace recorrido {
namespace {

class UnaCajaEnPantalla : public PruebaRecorrido {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: se prueba con xvfb-run (ctest -L capturas).";
    if (!gestor_.Arrancar()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    ventanas::ResponderNo(host);
    // On the screen and active before the first click, as the user finds
    // it; "Abrir" then hides and shows it again within milliseconds (the
    // test answers the file dialog at once), and it must be active again.
    ASSERT_TRUE(ui::prueba::VentanaActiva(form->Widget())) << "la ventana principal no se activa";
  }

  static std::string Leer(const fs::path& fichero) {
    std::ifstream in(fichero);
    std::stringstream leido;
    leido << in.rdbuf();
    return leido.str();
  }

  static std::string Foco() {
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr) return "";
    const ui::TControl* c = ui::TControl::DeWidget(w);
    return c ? c->Name() : "(fuera)";
  }
  static std::string EnVentana(const ui::TForm& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : ""; }
  static std::string Siguiente(const ui::TForm& f, const ui::TWinControl* c) {
    const std::vector<ui::TWinControl*> orden = f.OrdenTabulacion();
    for (std::size_t i = 0; i < orden.size(); ++i)
      if (orden[i] == c) return orden[(i + 1) % orden.size()]->Name();
    return "";
  }

  void Probar(ui::TEdit* e, const std::string& donde) {
    ui::TForm* f = e->Form();
    if (f == nullptr || !e->Showing() || !e->Enabled() || e->ReadOnly()) return;
    const std::string id = donde + "/" + e->Name();
    ASSERT_TRUE(ui::prueba::VentanaActiva(f->Widget())) << id << ": la ventana no se activa";
    // Whole in view and on the screen, the window's page scrolled as the
    // user scrolls it.
    EXPECT_TRUE(ui::prueba::Alcanzar(e)) << id << ": fuera de la vista o de la pantalla";
    // Under the pointer at its centre, no control over it.
    const bool alClic = ui::prueba::ClicEnPantalla(e->Editor());
    EXPECT_TRUE(alClic) << id << ": el clic no llega a la edición";
    if (!alClic) return;
    host.Limpiar();
    EXPECT_EQ(Foco(), e->Name()) << id << ": el clic";
    EXPECT_EQ(EnVentana(*f), e->Name()) << id << ": el clic";
    const QString texto = e->Editor()->text();
    bool ascii = true;
    for (QChar ch : texto) ascii = ascii && ch.unicode() < 0x7f;
    if (ascii && Foco() == e->Name()) {
      EXPECT_TRUE(ui::prueba::SustituirEnPantalla(texto)) << id;
    }
    ASSERT_TRUE(ui::prueba::TeclaEnPantalla(Qt::Key_Tab)) << id << ": ninguna edición tiene el foco";
    if (e->Form() == nullptr || !e->Showing()) return;
    const std::string siguiente = Siguiente(*f, e);
    EXPECT_EQ(Foco(), siguiente) << id << ": el tabulador";
    EXPECT_EQ(EnVentana(*f), siguiente) << id << ": el tabulador";
    EXPECT_TRUE(host.mensajes.empty()) << id << Mensajes();
    ++probadas;
    formas.insert(f->Name());
  }

  void RecorrerProyecto(const fs::path& fichero) {
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    host.Limpiar();
    const std::string nombre = fichero.stem().string();
    const ventanas::Recorrido recorrido{[](const ui::TEdit*) { return true; },
                                        [this](ui::TEdit* e, const std::string& donde) { Probar(e, donde); },
                                        [this] { host.Limpiar(); }, nullptr};
    ventanas::RecorrerPrincipal(*form, nombre, recorrido);
    ASSERT_NO_FATAL_FAILURE(ventanas::RecorrerEditorYEquipos(*form, nombre, recorrido));
  }

  int probadas = 0;
  std::set<std::string> formas;
  ui::prueba::GestorDeVentanas gestor_;
};

TEST_F(UnaCajaEnPantalla, CadaVentanaLlevaElFocoDondeLoPoneLaMano) {
  for (const char* f : {"local_comercial.xml", "bloque_viviendas.xml"})
    ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(CopiarFixture(f, std::string("foco_") + f)));
  std::cout << "Foco: " << probadas << " ediciones en " << formas.size() << " ventanas\n";
  EXPECT_EQ(formas, (std::set<std::string>{"Form1", "DefEdificio", "TEquipos"}));
  EXPECT_GT(probadas, 200);
}

// "Imprimir" on the results window of a project that lacks every
// administrative datum the documents need: one box names each missing
// field and where it is mended, and the box fits the screen the suite runs
// on (1366 x 768), its «Aceptar» in sight. Its picture goes to
// build/capturas/imprimir_sin_datos_1.png.
TEST_F(UnaCajaEnPantalla, LaCajaDeImprimirSinDatosCabeEnLaPantalla) {
  // The project without its building's and certifier's data.
  const fs::path fichero = CopiarFixture("local_comercial.xml", "imprimir_sin_datos.xml");
  std::string texto;
  {
    texto = std::regex_replace(
        Leer(fichero), std::regex("(<(Certificador_[A-Za-z]+|Edificio_Titulo|Direccion|CodigoPostal|AnoConstruccion) "
                                "name=\")[^\"]*\""),
        "$1\"");
  }
  std::ofstream(fichero) << texto;
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
  host.Limpiar();
  ui::QtHost pantalla;
  std::vector<std::string> vistas;
  {
    ui::prueba::AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      ASSERT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      ASSERT_TRUE(ui::prueba::VentanaActiva(r.Widget())) << "la ventana no se activa";
      {
        rtl::HostActual real(pantalla);
        ui::prueba::CajasEnPantalla cajas;
        cajas.fotos = "imprimir_sin_datos";
        ASSERT_TRUE(ui::prueba::Pulsar(r.SBImpresor));
        ui::prueba::Dejar(200);
        vistas = cajas.textos;
        EXPECT_TRUE(cajas.fuera.empty()) << ::testing::PrintToString(cajas.fuera);
      }
      EXPECT_EQ(r.ModalResult(), ui::mrNone);
      ASSERT_TRUE(ui::prueba::ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados(), std::vector<std::string>{"ResultadosT"});
  }
  ASSERT_EQ(vistas.size(), 1u) << ::testing::PrintToString(vistas);
  const std::string& caja = vistas.front();
  EXPECT_EQ(caja.rfind(principal::kNoSeImprime, 0), 0u) << caja;
  // Every field: the building's four and the certifier's ten (the NIF or
  // the entity's), each with where it is mended.
  int campos = 0;
  for (std::size_t p = caja.find("Se corrige en:"); p != std::string::npos; p = caja.find("Se corrige en:", p + 1))
    ++campos;
  EXPECT_EQ(campos, 14) << caja;
  for (const char* campo :
       {"\"Nombre del edificio\"", "\"Dirección\"", "\"Nombre apellidos\"", "\"Teléfono\"", "\"NIF\""})
    EXPECT_NE(caja.find(campo), std::string::npos) << campo << "\n" << caja;
}

// A large building's floor and volume typed key by key into the quick
// generator's box and into "Global", in either order, each left with the
// Tab key: the boxes that open on the screen are those the pair calls for,
// no more. A 4 000 m² office 3 m high opens none in either order (the
// first figure waits for the second); a 6 m hall of that floor opens one
// «AVISO», once both are typed. Each pair is the one the building keeps.
TEST_F(UnaCajaEnPantalla, ElSueloYElVolumenEnCualquierOrdenAbrenLasCajasDelPar) {
  struct Par {
    const char *suelo, *volumen;
    int cajas;
    bool sueloPrimero;
  };
  // The box keeps what was typed in it last (a figure typed again as it
  // stands is no entry): each pair and order its own figures.
  const Par pares[] = {{"4000", "12000", 0, true},
                       {"4010", "12030", 0, false},
                       {"4100", "24600", 1, true},
                       {"4110", "24660", 1, false}};
  ui::QtHost pantalla;
  // Types both figures in the order given; the boxes seen.
  const auto teclear = [&](ui::TEdit* primero, const char* a, ui::TEdit* segundo, const char* b) {
    rtl::HostActual real(pantalla);
    ui::prueba::CajasEnPantalla cajas;
    for (const auto& [e, texto] : {std::pair{primero, a}, std::pair{segundo, b}}) {
      EXPECT_TRUE(ui::prueba::Alcanzar(e)) << e->Name();
      EXPECT_TRUE(ui::prueba::ClicEnPantalla(e->Editor())) << e->Name();
      EXPECT_TRUE(ui::prueba::SustituirEnPantalla(QString::fromUtf8(texto))) << e->Name();
      EXPECT_TRUE(ui::prueba::TeclaEnPantalla(Qt::Key_Tab)) << e->Name();
      // Time for every box to open and be answered, and for the focus to settle.
      ui::prueba::Esperar([] { return false; }, 1500);
    }
    return cajas.textos;
  };
  const auto comprobar = [](const std::vector<std::string>& vistas, const Par& p) {
    EXPECT_EQ(static_cast<int>(vistas.size()), p.cajas) << ::testing::PrintToString(vistas);
    for (const std::string& v : vistas) EXPECT_NE(v.find("altura"), std::string::npos) << v;
  };
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "par_pantalla.xml")));

  // The generator's box, opened on the shop for each pair (100 m², 300 m³ the first time).
  form->PageControl1->SetActivePage(form->TSTituloAutor);
  if (form->PageControl3->ActivePage() != form->TabSheet5) {
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TabSheet5));
  }
  const auto nombre = [](const char* donde, const Par& p) {
    return std::string(donde) + " " + p.suelo + " m² " + p.volumen + " m³, " +
           (p.sueloPrimero ? "suelo" : "volumen") + " primero";
  };
  for (const Par& p : pares) {
    SCOPED_TRACE(nombre("asistente", p));
    ASSERT_TRUE(ui::prueba::Pulsar(form->SpeedButton16));
    ASSERT_TRUE(form->GBMagico->Visible());
    const std::vector<std::string> vistas = p.sueloPrimero
                                                ? teclear(form->ESAcond_2, p.suelo, form->EVAcond_2, p.volumen)
                                                : teclear(form->EVAcond_2, p.volumen, form->ESAcond_2, p.suelo);
    comprobar(vistas, p);
    const asistente::EntradasAsistente in = form->LeerEntradasAsistente();
    EXPECT_EQ(in.superficie, p.suelo);
    EXPECT_EQ(in.volumen, p.volumen);
    EXPECT_TRUE(asistente::TamanoDelAsistente(in).rotas.empty());
  }

  // "Global" of the shop (420 m², 1 680 m³), each order from the shop as read.
  for (const Par& p : pares) {
    SCOPED_TRACE(nombre("Global", p));
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "par_pantalla_global.xml")));
    ui::prueba::AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      ASSERT_TRUE(ui::prueba::VentanaActiva(ed.Widget())) << "la ventana no se activa";
      if (ed.PageControl1->ActivePage() != ed.TSGlobales) {
        ASSERT_TRUE(ui::prueba::ElegirPagina(ed.TSGlobales));
      }
      const std::vector<std::string> vistas = p.sueloPrimero ? teclear(ed.ESAcond, p.suelo, ed.EVAcond, p.volumen)
                                                             : teclear(ed.EVAcond, p.volumen, ed.ESAcond, p.suelo);
      comprobar(vistas, p);
      const Recinto& zona = *Activo().GetRecinto(0);
      EXPECT_FLOAT_EQ(zona.Suelo_habitable_m2, std::stof(p.suelo));
      EXPECT_FLOAT_EQ(zona.Volumen_total_m3, std::stof(p.volumen));
      ASSERT_TRUE(ui::prueba::ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TSGlobales));
  }
}

// The messages of the core on the screen, the file dialogs answered by the
// test's host.
class MensajesEnPantalla : public rtl::HostReenvio {
 public:
  MensajesEnPantalla(rtl::Host& dialogos, rtl::Host& pantalla) : rtl::HostReenvio(dialogos), pantalla_(pantalla) {}
  rtl::Respuesta Mensaje(std::string_view texto, std::string_view titulo, rtl::Botones botones,
                         rtl::Icono icono) override {
    return pantalla_.Mensaje(texto, titulo, botones, icono);
  }

 private:
  rtl::Host& pantalla_;
};

// "Abrir" of a file of six buildings (the road's shop, and five copies of
// it, each marked with a text that is no mark and moved to a province of
// its own): the open's one box holds every one of its ten lines on how a
// building was read, before any value taken, and fits the screen the suite
// runs on (1366 x 768), its «Aceptar» in sight. Its picture goes to
// build/capturas/abrir_diez_notas_1.png.
TEST_F(UnaCajaEnPantalla, LasNotasDeAbrirCabenEnLaPantalla) {
  const fs::path fichero = CopiarFixture("local_comercial.xml", "abrir_diez_notas.xml");
  const std::string texto = Leer(fichero);
  const std::size_t a = texto.find("<Vorda>"), b = texto.find("</Vorda>") + std::string("</Vorda>").size();
  ASSERT_NE(a, std::string::npos);
  const std::string vorda = texto.substr(a, b - a);
  std::string edificios = vorda;
  for (const char* provincia : {"Soria", "Burgos", "León", "Ávila", "Segovia"}) {
    std::string otro = std::regex_replace(vorda, std::regex("<Version name=\"[^\"]*\"/>"),
                                          "$&<EdificioAnadido name=\"Quiza\"/>", std::regex_constants::format_first_only);
    otro = std::regex_replace(otro, std::regex("<Provincia name=\"[^\"]*\"/>"),
                              std::string("<Provincia name=\"") + provincia + "\"/>",
                              std::regex_constants::format_first_only);
    otro = std::regex_replace(otro, std::regex("<Municipio name=\"[^\"]*\"/>"),
                              std::string("<Municipio name=\"") + provincia + "\"/>",
                              std::regex_constants::format_first_only);
    edificios += otro;
  }
  std::ofstream(fichero, std::ios::binary) << texto.substr(0, a) + edificios + texto.substr(b);
  ASSERT_FALSE(form->ProyectoModificado());
  ui::QtHost pantalla;
  MensajesEnPantalla mensajes(host, pantalla);
  std::vector<std::string> vistas;
  {
    rtl::HostActual real(mensajes);
    ui::prueba::CajasEnPantalla cajas;
    cajas.fotos = "abrir_diez_notas";
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    ui::prueba::Dejar(200);
    vistas = cajas.textos;
    EXPECT_TRUE(cajas.fuera.empty()) << ::testing::PrintToString(cajas.fuera);
  }
  ASSERT_EQ(form->Gestor->NumEdificios(), 6);
  ASSERT_EQ(vistas.size(), 1u) << ::testing::PrintToString(vistas);
  std::vector<std::string> lineas;
  std::istringstream caja(vistas.front());
  for (std::string l; std::getline(caja, l);)
    if (l.rfind("- ", 0) == 0) lineas.push_back(l);
  // The ten first: each copy's mark, then how each is read where it stands.
  ASSERT_GE(lineas.size(), 10u) << vistas.front();
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(lineas[i].rfind("- Edificio «Mejora_" + std::to_string(i % 5 + 1) + "», ", 0), 0u) << lineas[i];
    EXPECT_NE(lineas[i].find(i < 5 ? "«Quiza» no es «SI»" : "se lee como un edificio añadido"), std::string::npos)
        << lineas[i];
  }
  for (std::size_t i = 10; i < lineas.size(); ++i)
    EXPECT_EQ(lineas[i].find("se lee como"), std::string::npos) << lineas[i];
}

}  // namespace
}  // namespace recorrido
