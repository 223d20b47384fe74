// Where the user's pointer goes: each window's tool bar keeps every button
// in its place with one, two and six buildings (a button that does not
// apply is disabled, never taken away); on a 1366 x 768 laptop the
// ventilation node of the systems window and the page "Definición" fit
// without a bar; the print window's bar stands at its end when a box says
// the document is written.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/reports/certificado/modelo_certificado.h"
#include "app/tests/disposicion/recorrido_ventanas.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

struct Boton {
  std::string nombre;
  QRect lugar;  // in the window
  bool visible, habilitado;
  bool operator==(const Boton&) const = default;
};

void PrintTo(const Boton& b, std::ostream* os) {
  *os << b.nombre << " (" << b.lugar.x() << "," << b.lugar.y() << " " << b.lugar.width() << "x" << b.lugar.height()
      << (b.visible ? "" : ", oculto") << (b.habilitado ? "" : ", deshabilitado") << ")";
}

// The buttons of a window's tool bar, as the user sees them.
std::vector<Boton> Barra(ui::TForm& f) {
  QCoreApplication::sendPostedEvents();
  std::vector<Boton> v;
  auto* barra = f.Buscar<ui::TToolBar>("ToolBarPrincipal");
  if (barra == nullptr) return v;
  for (int i = 0; i < barra->ControlCount(); ++i) {
    auto* b = dynamic_cast<ui::TSpeedButton*>(barra->Controls(i));
    if (b == nullptr) continue;
    const QWidget* w = b->Widget();
    v.push_back({b->Name(), QRect(w->mapTo(f.Widget(), QPoint(0, 0)), w->size()), w->isVisibleTo(f.Widget()),
                 b->Enabled()});
  }
  return v;
}

bool ConBarra(const QScrollBar* b) { return b->isVisible() && b->maximum() > b->minimum(); }

class BotonesEnSuSitio : public RecorridoEnPortatil {
 protected:

  // Results made up for every building: the results and compliance windows
  // open without a run.
  void ResultadosFicticios() {
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      if (Edificio* e = form->Gestor->GetEdificio(n)) {
        BaseCalculo& b = e->GetCalculo()->Base();
        b.EmisionesTotales = 10;
        b.DemandaCalefaccion[0] = 20;
        b.DemandaRefrigeracion[0] = 5;
        b.DemandaACSAnual = 15;
        e->MarcarConResultados();
      }
  }

  // The bar of every window the main window's tabs open.
  std::map<std::string, std::vector<Boton>> Barras() {
    std::map<std::string, std::vector<Boton>> m;
    m["Principal"] = Barra(*form);
    EnVentana(form->TSGlobales, "DefEdificio", [&](ui::TForm& f) { m["Edificio"] = Barra(f); });
    EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) { m["Instalaciones"] = Barra(f); });
    ResultadosFicticios();
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      m["Resultados"] = Barra(f);
      ASSERT_TRUE(ElegirPagina(f.Buscar<ui::TTabSheet>("TSHE1")));
    });
    modal.Luego("HE1", [&](ui::TForm& f) {
      m["HE"] = Barra(f);
      ASSERT_TRUE(ElegirPagina(f.Buscar<ui::TTabSheet>("TSTituloAutor")));
    });
    EXPECT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT", "HE1"})) << Mensajes();
    return m;
  }
};

TEST_F(BotonesEnSuSitio, CadaBotonDeCadaBarraEnSuSitio) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "botones_bloque.xml"));
  std::map<int, std::map<std::string, std::vector<Boton>>> barras;
  for (int n : {1, 2, 6}) {
    while (form->Gestor->NumEdificios() < n) ASSERT_TRUE(Pulsar(form->SBDuplicar)) << Mensajes();
    ASSERT_EQ(form->Gestor->NumEdificios(), n);
    barras[n] = Barras();
    ASSERT_EQ(barras[n].size(), 5u) << n;
    for (const auto& [ventana, botones] : barras[n]) {
      ASSERT_GE(botones.size(), 6u) << ventana;
      for (const Boton& b : botones) {
        // Every button shown; "Imprimir" has no use in the systems window.
        EXPECT_EQ(b.visible, !(ventana == "Instalaciones" && b.nombre == "SBImpresor")) << ventana << " " << b.nombre;
        if (b.nombre == "SBBorrar") {
          EXPECT_EQ(b.habilitado, n > 1) << ventana << " con " << n;
        }
        if (b.nombre == "SBDuplicar") {
          EXPECT_EQ(b.habilitado, n < 6) << ventana << " con " << n;
        }
      }
    }
  }
  // The same places, the same buttons, whatever the count.
  for (const auto& [ventana, botones] : barras[1]) {
    const auto sitios = [](std::vector<Boton> v) {
      for (Boton& b : v) b.habilitado = true;
      return v;
    };
    EXPECT_EQ(sitios(barras[2][ventana]), sitios(botones)) << ventana << " con 2 edificios";
    EXPECT_EQ(sitios(barras[6][ventana]), sitios(botones)) << ventana << " con 6 edificios";
  }
  // A click where "Duplicar" stands with six buildings makes none.
  ASSERT_FALSE(form->SBDuplicar->Enabled());
  EXPECT_FALSE(Pulsar(form->SBDuplicar));
  EXPECT_EQ(form->Gestor->NumEdificios(), 6);
}

// The ventilation node of the house ("Ventanas Abiertas noche verano") and
// of the shop ("Sist.Ventilación Toma a U.T."): the page fits, the tree
// shows its root and the group its caption.
TEST_F(BotonesEnSuSitio, ElNodoDeVentilacionSinBarraEnPortatil) {
  const fs::path vivienda = carpeta / "proyectos" / "botones_vivienda.xml";
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/ui/systems/tests/fixtures/vivienda.xml", vivienda,
                fs::copy_options::overwrite_existing);
  int vistos = 0;
  for (const fs::path& f : {vivienda, CopiarFixture("local_comercial.xml", "botones_local.xml")}) {
    AbrirConBoton(f);
    EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& ventana) {
      auto& v = dynamic_cast<TTEquipos&>(ventana);
      // The panel of a system first, then the ventilation node: the group
      // lies over what the panel showed.
      const int sistema = v.LVSistemas->Items->Count() > 2 ? 2 : 0;
      ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(sistema)));
      ui::TTreeNode* nodo = nullptr;
      for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
        const std::string t = v.LVSistemas->Items->Item(i)->Text();
        if (t.rfind("Ventanas", 0) == 0 || t.rfind("Sist.Ventilaci", 0) == 0 || t.rfind("Ventilaci", 0) == 0)
          nodo = v.LVSistemas->Items->Item(i);
      }
      ASSERT_NE(nodo, nullptr);
      const std::string texto = nodo->Text();
      ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, nodo));
      QCoreApplication::sendPostedEvents();
      auto* area = qobject_cast<QScrollArea*>(v.TabSheet1->Widget());
      ASSERT_NE(area, nullptr);
      EXPECT_FALSE(ConBarra(area->verticalScrollBar())) << texto << ": " << area->verticalScrollBar()->maximum() << " px";
      EXPECT_FALSE(ConBarra(area->horizontalScrollBar())) << texto;
      EXPECT_TRUE(ui::prueba::EnVista(v.GBVentilacion->Widget(), v.Widget())) << texto;
      EXPECT_TRUE(ui::prueba::EnVista(v.LVSistemas->Widget(), v.Widget())) << texto;
      ++vistos;
    });
  }
  EXPECT_EQ(vistos, 2);
}

// "Definición" with a variant: the improvement's texts and the base's fit
// the page, and a text that wraps has no bar along its bottom.
TEST_F(BotonesEnSuSitio, DefinicionSinBarraEnPortatil) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "botones_definicion.xml"));
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  for (int edificio : {1, 0}) {
    ASSERT_TRUE(ui::prueba::ElegirItem(form->RGEdificio, edificio));
    ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
    if (form->PageControl8->ActivePage() != form->TabSheet8) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet8));
    }
    QCoreApplication::sendPostedEvents();
    const std::string pagina = form->TabSheet8->Caption();
    auto* area = qobject_cast<QScrollArea*>(form->TabSheet8->Widget());
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(ConBarra(area->verticalScrollBar())) << pagina << ": " << area->verticalScrollBar()->maximum() << " px";
    EXPECT_FALSE(ConBarra(area->horizontalScrollBar())) << pagina;
    for (ui::TMemo* m : {form->MemoDescripcion, form->MemoOtrosDatos, form->MemoRecomendaciones, form->MemoSecuencia}) {
      if (!m->Widget()->isVisibleTo(form->Widget())) continue;
      EXPECT_TRUE(ui::prueba::EnVista(m->Widget(), form->Widget())) << pagina << ": " << m->Name();
      EXPECT_FALSE(m->Editor()->horizontalScrollBar()->isVisible()) << pagina << ": " << m->Name();
    }
    ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  }
}

// A print whose document is written: when a box speaks of it (here the
// viewer that could not open it), the print window's bar stands at 100 %.
TEST_F(BotonesEnSuSitio, LaBarraDeImpresionAlFinalCuandoHablaSuCaja) {
  if (!HayConversores()) GTEST_SKIP() << "sin wkhtmltopdf: no se imprime";
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "botones_impresion.xml"));
  if (!form->DatosAdministrativosCompletos()) CompletarCertificador();
  ResultadosFicticios();
  std::vector<int> enCaja;
  TImpresor* impresor = nullptr;
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    ASSERT_TRUE(Pulsar(f.Buscar<ui::TSpeedButton>("SBImpresor")));
    ASSERT_TRUE(ElegirPagina(f.Buscar<ui::TTabSheet>("TSTituloAutor")));
  });
  modal.Luego("Impresor", [&](ui::TForm& f) {
    auto& w = dynamic_cast<TImpresor&>(f);
    impresor = &w;
    w.PrepararModelo = [](VORDA_TO_MODELOCERTIFICADO& m) {
      m.AbrirPdf = [](const fs::path&, std::string* error) {
        *error = "no hay visor de documentos";
        return false;
      };
    };
    host.responder = [&](const rtl::RecordingHost::MensajeMostrado& m) {
      enCaja.push_back(impresor->CGauge5->PercentDone());
      return rtl::PrimerBoton(m.botones);
    };
    ASSERT_TRUE(Pulsar(w.BB_Imprimir));
    EXPECT_EQ(w.Caption(), "Documento escrito") << w.LabelEstado->Caption() << Mensajes();
    host.responder = nullptr;
    ASSERT_TRUE(Pulsar(w.BitBtn1));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  ASSERT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT", "Impresor"})) << Mensajes();
  bool visor = false;
  for (const std::string& t : host.Textos()) visor |= t.find("se ha creado, pero no se pudo abrir") != std::string::npos;
  EXPECT_TRUE(visor) << Mensajes();
  EXPECT_FALSE(enCaja.empty());
  for (int p : enCaja) EXPECT_EQ(p, 100);
}

}  // namespace
}  // namespace recorrido

namespace recorrido {
namespace {

// Pictures of the windows mended here, maximised on the laptop and on a
// 1920 x 1080 screen (build/capturas).
class CapturasBotones : public BotonesEnSuSitio {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run";
    BotonesEnSuSitio::SetUp();
  }
  // `en` on each screen, the window maximised there.
  void EnCadaPantalla(ui::TForm& f, const std::function<void(const std::string&)>& en) {
    for (const ui::TRect& p : {ui::TRect{0, 0, 1366, 728}, ui::TRect{0, 0, 1920, 1040}}) {
      ui::prueba::PantallaSimulada pantalla(p);
      f.SetWindowState(ui::wsNormal);
      f.SetWindowState(ui::wsMaximized);
      QCoreApplication::sendPostedEvents();
      en(std::to_string(p.Width()));
    }
  }
};

TEST_F(CapturasBotones, VentanasArregladas) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "capturas_botones.xml"));
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_TRUE(ui::prueba::ElegirItem(form->RGEdificio, 1));
  ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
  EnCadaPantalla(*form, [&](const std::string& n) { ui::prueba::Capturar(*form, "botones_definicion_" + n); });
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  {
    ResultadosFicticios();
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      EnCadaPantalla(f, [&](const std::string& n) { ui::prueba::Capturar(f, "botones_resultados_" + n); });
      ASSERT_TRUE(ElegirPagina(f.Buscar<ui::TTabSheet>("TSTituloAutor")));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
  }
  // The systems window with every detail: a mixed system of heat pump and
  // boiler, an all-services heat pump with fan coils, and the ventilation
  // node after them.
  {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.Modo_Vision = "Completo";
    Activo().SetDatosGenerales(d);
    for (auto [servicio, seleccion] : {std::pair{"ACS+Calefaccion", "1 BC aire-agua + 1 Caldera"},
                                       std::pair{"ACS+Calefaccion+Refrigeracion", "1 BC aire-agua"}}) {
      Instalaciones i = equipos::prueba::InstalacionValida(seleccion, "Individual/Vivienda");
      i.Emisor = "Fancoil";
      i.Retorno = "Con retorno";
      auto* sistema = new SistemaResidencial(std::string("Sistema ") + seleccion, 100, 100, 100, servicio);
      sistema->AnadirInstalaciones(i);
      Activo().AnadirSistemaResidencial(sistema);
    }
  }
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
      const std::string t = v.LVSistemas->Items->Item(i)->Text();
      for (auto [nodo, nombre] : {std::pair{"1 BC aire-agua + 1 Caldera", "botones_mixto_"},
                                  std::pair{"1 BC aire-agua", "botones_todos_servicios_"}})
        if (t == nodo) {
          ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i)));
          EnCadaPantalla(v, [&](const std::string& n) { ui::prueba::Capturar(v, std::string(nombre) + n); });
        }
    }
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
      const std::string t = v.LVSistemas->Items->Item(i)->Text();
      if (t.rfind("Ventanas", 0) == 0 || t.rfind("Sist.Ventilaci", 0) == 0) {
        ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i)));
        EnCadaPantalla(v, [&](const std::string& n) { ui::prueba::Capturar(v, "botones_ventilacion_" + n); });
      }
    }
  });
}

}  // namespace
}  // namespace recorrido
