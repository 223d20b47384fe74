// The print window headless, on a real main window: the panel offered by
// page and kind of work, the resize rule, a print that writes its documents
// and one that cannot, the main window's print button opening it, and its
// pictures.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/motor.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/reports/tests/impresion_prueba.h"
#include "app/reports/uimpresor.h"
#include "app/ui/main/form1.h"
#include "platform/os/procesos.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"

namespace {

namespace fs = std::filesystem;

void Escribir(const fs::path& p, const std::string& datos) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << datos;
}

// A program folder with what a whole run, the compliance check and a
// printed document read: the build's tables and pictures, fixture templates
// and a stand-in converter.
fs::path CarpetaPrograma() {
  const fs::path origen = PV_BIN_DIR;
  const fs::path destino = fs::temp_directory_path() / ("pv_impresor_" + std::to_string(::getpid()));
  fs::remove_all(destino);
  fs::create_directories(destino / "proyectos");
  for (const char* f : proyecto_prueba::kFicherosDelPrograma) {
    fs::create_directories((destino / f).parent_path());
    fs::copy_file(origen / f, destino / f);
  }
  auto copiar = [&](const char* f) {
    fs::create_directories((destino / f).parent_path());
    if (fs::exists(origen / f)) fs::copy_file(origen / f, destino / f);
  };
  for (const char* f : {"database/ZONACLIMATICATEMPYRAD.xml", "database/Certificador.xml", "bmp/vacio.bmp"}) copiar(f);
  for (const char* f : impresion::prueba::kFicherosDeImpresion) copiar(f);
  // The plain blank picture, where the build does not lay one out.
  if (!fs::exists(destino / "bmp" / "vacio.bmp"))
    Escribir(destino / "bmp" / "vacio.bmp", impresion::prueba::Bmp(4, 4, 255, 255, 255));
  Escribir(destino / "database" / "PLANTILLA_CERTIFICADO_VIVIENDA.html",
           "<html><body><h1>Certificado</h1>\n<p>Ref. _REFCAT_ en _ZC_</p>\n</body></html>\n");
  Escribir(destino / "database" / "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html",
           "<html><body><h1>Informe CTE-HE</h1>\n<p>K = _K_</p>\n</body></html>\n");
  impresion::prueba::ConversorDePrueba(destino);
  return destino;
}

class ImpresorVentana : public ui::prueba::PruebaVentanas {
 protected:
  void SetUp() override {
    carpeta = CarpetaPrograma();
    rtl::FijarCarpetaPrograma(carpeta);
    CarpetaProgramaGlobal = carpeta.string();
    form = std::make_unique<TForm1>();
    proyecto_prueba::PrepararEdificio(Activo(), 0);
    Modo("Existente");
    form->NombreFichero = (carpeta / "proyectos" / "casa.xml").string();
    host.Limpiar();
  }
  void TearDown() override {
    impresor.reset();
    form.reset();
    InstalarPasosProyecto({});
    rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable());
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }

  Edificio& Activo() { return *form->Gestor->activo; }
  void Modo(const std::string& modo) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.ModoTrabajo = modo;
    d.ReferenciaCatastral = "9872023VH5797S0001WX";
    Activo().SetDatosGenerales(d);
  }
  // The window as the print button makes it, on page `pagina`.
  TImpresor& Abrir(const std::string& pagina) {
    impresor.reset();
    form->PaginaSiguiente = pagina;
    impresor = std::make_unique<TImpresor>();
    impresor->PrepararModelo = [this](VORDA_TO_MODELOCERTIFICADO& m) {
      m.AbrirPdf = [this](const fs::path& p, std::string*) {
        abiertos.push_back(p);
        return true;
      };
    };
    return *impresor;
  }

  MotorCalculoActual motor;
  fs::path carpeta;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TImpresor> impresor;
  std::vector<fs::path> abiertos;
};

TEST_F(ImpresorVentana, PanelSegunPaginaYModoDeTrabajo) {
  struct Caso {
    const char* pagina;
    const char* modo;
    const char* panel;  // "" none
  };
  const Caso casos[] = {
      {"HE1", "Nuevo", "PHE1"},          {"HE1", "Existente", "PHE1"},
      {"HE1", "Otro", "PHE1"},           {"Resultados", "Nuevo", "Pnuevo1"},
      {"Resultados", "Existente", "PExistente"}, {"Resultados", "Otro", ""},
      {"Comparacion", "Nuevo", "Pnuevo1"}, {"Comparacion", "Existente", "PExistente"},
      {"Comparacion", "", ""},          {"TituloAutor", "Nuevo", "Pnuevo1"},
      {"TituloAutor", "Existente", "PExistente"}, {"Global", "nuevo", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pagina) + " / " + c.modo);
    Modo(c.modo);
    TImpresor& w = Abrir(c.pagina);
    const std::string panel = c.panel;
    EXPECT_EQ(w.PHE1->Visible(), panel == "PHE1");
    EXPECT_EQ(w.Pnuevo1->Visible(), panel == "Pnuevo1");
    EXPECT_EQ(w.PExistente->Visible(), panel == "PExistente");
    // One print button per panel; the second buttons are never offered.
    EXPECT_TRUE(w.BBHE1Simpli->Visible());
    EXPECT_TRUE(w.Panel6->Visible());
    EXPECT_TRUE(w.BB_Imprimir->Visible());
    EXPECT_FALSE(w.Panel2->Visible());
    EXPECT_FALSE(w.Panel7->Visible());
    EXPECT_FALSE(w.CGauge5->Visible());
    EXPECT_EQ(w.Caption(), "Impresor");
    EXPECT_EQ(w.WindowState(), ui::TWindowState::wsMaximized);
  }
}

TEST_F(ImpresorVentana, AlRedimensionarElPanelLlenaLaVentana) {
  TImpresor& w = Abrir("Resultados");
  for (auto [ancho, alto] : {std::pair{800, 600}, std::pair{1200, 900}}) {
    w.SetBounds(0, 0, ancho, alto);
    w.FormResize(&w);
    // The whole client area.
    EXPECT_EQ(w.Panel1->Width(), ancho);
    EXPECT_EQ(w.Panel1->Height(), alto);
  }
}

TEST_F(ImpresorVentana, UnaImpresionCorrectaDiceDocumentoEscrito) {
  TImpresor& w = Abrir("Resultados");
  ASSERT_TRUE(w.PExistente->Visible());
  ASSERT_TRUE(ui::prueba::Pulsar(w.BB_Imprimir));
  EXPECT_EQ(w.Caption(), "Documento escrito") << (host.mensajes.empty() ? "" : host.Textos().front());
  EXPECT_TRUE(w.CGauge5->Visible());
  EXPECT_EQ(w.CGauge5->PercentDone(), 100);
  EXPECT_EQ(w.LabelEstado->Caption(), "");
  EXPECT_TRUE(fs::is_regular_file(carpeta / "proyectos" / "casa.html"));
  EXPECT_TRUE(fs::is_regular_file(carpeta / "proyectos" / "casa.pdf"));
  EXPECT_EQ(abiertos, std::vector<fs::path>{carpeta / "proyectos" / "casa.pdf"});

  // The compliance report from the compliance window: its own name.
  TImpresor& he = Abrir("HE1");
  ASSERT_TRUE(ui::prueba::Pulsar(he.BBHE1Simpli));
  EXPECT_EQ(he.Caption(), "Documento escrito");
  EXPECT_TRUE(fs::is_regular_file(carpeta / "proyectos" / "casa_HE.pdf"));
  EXPECT_TRUE(fs::is_regular_file(carpeta / "proyectos" / "casa.pdf"));
}

TEST_F(ImpresorVentana, UnaImpresionFallidaDiceElMotivo) {
  fs::remove(carpeta / "database" / "PLANTILLA_CERTIFICADO_VIVIENDA.html");
  TImpresor& w = Abrir("Resultados");
  ASSERT_TRUE(ui::prueba::Pulsar(w.BB_Imprimir));
  EXPECT_EQ(w.Caption(), "Impresor");
  EXPECT_FALSE(w.CGauge5->Visible());
  EXPECT_NE(w.LabelEstado->Caption().find("No se pudo abrir el fichero plantilla entrada html"), std::string::npos)
      << w.LabelEstado->Caption();
  ASSERT_FALSE(host.mensajes.empty());
  EXPECT_EQ(host.mensajes.back().titulo, "Atención");
  EXPECT_FALSE(fs::exists(carpeta / "proyectos" / "casa.html"));
  EXPECT_TRUE(abiertos.empty());
}

// The certificate of a project whose selected measures were never studied:
// the study runs inside the print, its progress on the gauge and in the
// caption, with Cancelar the only button that answers.
class EstudioEnLaVentana : public ImpresorVentana {
 protected:
  struct Paso {
    int gauge;
    std::string caption;
    bool cancelar, salir;
  };
  // The window's own progress, then what it shows (and `alPaso`).
  TImpresor& AbrirConEstudio(std::function<void(TImpresor&)> alPaso = {}) {
    EstudioModificaciones e = Activo().GetEstudioModificaciones();
    e.Seleccionada()[9] = e.Seleccionada()[26] = 1.0f;
    Activo().SetEstudioModificaciones(e);
    TImpresor& w = Abrir("Resultados");
    auto propio = w.ProgresoEstudio;
    w.ProgresoEstudio = [this, &w, propio, alPaso](const EstudioMejoras::Progreso& p) {
      propio(p);
      pasos.push_back({w.CGauge5->PercentDone(), w.Caption(), w.BCancelar->Visible() && w.BCancelar->Enabled(),
                       w.BitBtn1->Enabled()});
      if (alPaso) alPaso(w);
    };
    return w;
  }
  std::vector<Paso> pasos;
};

TEST_F(EstudioEnLaVentana, ElEstudioMuestraSuProgreso) {
  TImpresor& w = AbrirConEstudio();
  EXPECT_FALSE(w.BCancelar->Visible());
  ASSERT_TRUE(ui::prueba::Pulsar(w.BB_Imprimir));
  EXPECT_EQ(w.Caption(), "Documento escrito") << (host.mensajes.empty() ? "" : host.Textos().front());
  ASSERT_EQ(pasos.size(), 2u);
  EXPECT_EQ(pasos[0].gauge, 33);
  EXPECT_EQ(pasos[1].gauge, 66);
  for (const Paso& p : pasos) {
    EXPECT_EQ(p.caption.rfind("Estudio de mejoras. Quedan: ", 0), 0u) << p.caption;
    EXPECT_TRUE(p.cancelar);
    EXPECT_FALSE(p.salir);
  }
  EXPECT_FALSE(w.BCancelar->Visible());
  EXPECT_TRUE(w.BitBtn1->Enabled());
  EXPECT_EQ(w.CGauge5->PercentDone(), 100);
  EXPECT_TRUE(Activo().CasoEstudioVigente(9) && Activo().CasoEstudioVigente(26));
  EXPECT_TRUE(fs::is_regular_file(carpeta / "proyectos" / "casa.pdf"));
}

TEST_F(EstudioEnLaVentana, CancelarDuranteElEstudioNoImprimeNada) {
  TImpresor& w = AbrirConEstudio([](TImpresor& v) { ui::prueba::Pulsar(v.BCancelar); });
  ASSERT_TRUE(ui::prueba::Pulsar(w.BB_Imprimir));
  EXPECT_EQ(pasos.size(), 1u);
  EXPECT_EQ(w.Caption(), "Impresor");
  EXPECT_FALSE(w.CGauge5->Visible());
  EXPECT_NE(w.LabelEstado->Caption().find("Estudio de mejoras cancelado"), std::string::npos)
      << w.LabelEstado->Caption();
  EXPECT_TRUE(host.Mostrado("Estudio de mejoras cancelado: no se ha impreso ningún documento."));
  EXPECT_FALSE(w.BCancelar->Visible());
  EXPECT_TRUE(w.BB_Imprimir->Enabled());
  EXPECT_FALSE(fs::exists(carpeta / "proyectos" / "casa.html"));
  EXPECT_TRUE(abiertos.empty());
  // The next print is not cancelled by the last one's click.
  pasos.clear();
  TImpresor& otra = AbrirConEstudio();
  ASSERT_TRUE(ui::prueba::Pulsar(otra.BB_Imprimir));
  EXPECT_EQ(otra.Caption(), "Documento escrito");
}

TEST_F(ImpresorVentana, ElBotonImprimirDeLaVentanaPrincipalLaAbre) {
  RegistrarImpresor();
  ui::prueba::AlMostrarModal modal;
  bool visto = false;
  modal.Luego("Impresor", [&](ui::TForm& f) {
    auto& w = dynamic_cast<TImpresor&>(f);
    visto = w.PExistente->Visible() && Impresor == &w;
    ui::prueba::Pulsar(w.BitBtn1);
  });
  form->PaginaSiguiente = "TituloAutor";
  ASSERT_EQ(form->ComprobarDatosProyecto(), "");
  EXPECT_TRUE(form->ImprimirProyecto());
  EXPECT_TRUE(visto);
  EXPECT_EQ(modal.Mostrados(), std::vector<std::string>{"Impresor"});
  EXPECT_EQ(Impresor, nullptr);
}

// The advice under the print panels names what is true on this system.
class TextosLinux : public ImpresorVentana {
 protected:
  static void Etiquetas(ui::TWinControl* w, std::vector<std::string>& textos) {
    for (int i = 0; i < w->ControlCount(); ++i) {
      ui::TControl* c = w->Controls(i);
      if (auto* l = dynamic_cast<ui::TLabel*>(c)) textos.push_back(l->Caption());
      if (auto* h = dynamic_cast<ui::TWinControl*>(c)) Etiquetas(h, textos);
    }
  }
};

TEST_F(TextosLinux, ElConsejoDeImpresionNombraLoDeEsteSistema) {
  TImpresor& w = Abrir("Resultados");
  std::vector<std::string> textos;
  Etiquetas(&w, textos);
  ASSERT_GT(textos.size(), 5u);
  for (const std::string& t : textos) {
    SCOPED_TRACE(t);
    for (const char* ajeno : {".exe", "administrador", "compatibilidad", "VORDA5.0", ":\\"})
      EXPECT_EQ(t.find(ajeno), std::string::npos) << ajeno;
  }
  EXPECT_NE(w.Label14->Caption().find("wkhtmltopdf (paquete de Debian «wkhtmltopdf»)"), std::string::npos)
      << w.Label14->Caption();
  EXPECT_NE(w.Label14->Caption().find("permiso de escritura"), std::string::npos);
  const std::string carpetas = w.Label17->Caption();
  EXPECT_EQ(carpetas.rfind("Carpeta del programa: " + carpeta.string(), 0), 0u) << carpetas;
  const fs::path conversor = os::BuscarPrograma("wkhtmltopdf");
  EXPECT_NE(carpetas.find("wkhtmltopdf: " + (conversor.empty() ? std::string("no está instalado") : conversor.string())),
            std::string::npos)
      << carpetas;
}

class CapturasImpresor : public ImpresorVentana {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
    ImpresorVentana::SetUp();
  }
};

TEST_F(CapturasImpresor, CadaPanel) {
  struct Caso {
    const char* pagina;
    const char* modo;
    const char* nombre;
  };
  for (const Caso& c : {Caso{"Resultados", "Existente", "impresor_existente"},
                        Caso{"Resultados", "Nuevo", "impresor_nuevo"}, Caso{"HE1", "Existente", "impresor_he"},
                        Caso{"Resultados", "", "impresor_sin_panel"}}) {
    Modo(c.modo);
    TImpresor& w = Abrir(c.pagina);
    w.SetWindowState(ui::TWindowState::wsNormal);
    w.SetBounds(0, 0, 1000, 680);
    w.FormResize(&w);
    if (std::string(c.nombre) == "impresor_existente") {
      ASSERT_TRUE(ui::prueba::Pulsar(w.BB_Imprimir));
      ASSERT_EQ(w.Caption(), "Documento escrito");
    }
    EXPECT_FALSE(ui::prueba::Capturar(w, c.nombre).empty());
  }
}

// The window while the certificate's improvement study runs.
class CapturasEstudioImpresor : public EstudioEnLaVentana {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
    EstudioEnLaVentana::SetUp();
  }
};

TEST_F(CapturasEstudioImpresor, DuranteElEstudio) {
  Modo("Existente");
  std::filesystem::path captura;
  TImpresor& w = AbrirConEstudio([&](TImpresor& v) {
    if (captura.empty()) captura = ui::prueba::Capturar(v, "impresor_estudio");
  });
  w.SetWindowState(ui::TWindowState::wsNormal);
  w.SetBounds(0, 0, 1000, 680);
  w.FormResize(&w);
  ASSERT_TRUE(ui::prueba::Pulsar(w.BB_Imprimir));
  EXPECT_FALSE(captura.empty());
  EXPECT_EQ(w.Caption(), "Documento escrito");
}

}  // namespace
