// The "Titulo" tab shows what the building holds: after "Nuevo" (also right
// after another project was open) and after opening each road fixture,
// every control of the objective, building and certifier pages shows
// exactly the stored value, and a save right after "Nuevo" writes what the
// tab showed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/main/reglas.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "common/xml/xml.h"
#include "platform/rtl/fechas.h"

namespace principal::prueba {
namespace {

using ui::prueba::Pulsar;

// The objective the checked button stands for ("" with none checked).
std::string ObjetivoMostrado(const TForm1& f) {
  if (f.RBSimulacion->Checked()) return "Simulacion";
  if (f.RBCertificacionSolo->Checked()) return "CertificacionSolo";
  if (f.RBCertificacion->Checked()) return "Certificacion";
  return "";
}

// Every control of the three pages against the active building's records.
void ComprobarMostradoIgualGuardado(const TForm1& f) {
  const DatosGenerales d = f.Gestor->activo->GetDatosGenerales();
  const Localizacion l = f.Gestor->activo->GetLocalizacion();

  // "Objetivo, tipología y condiciones cálculo".
  EXPECT_EQ(ObjetivoMostrado(f), d.Tiposimulacion);
  EXPECT_EQ(f.CBUso->ItemIndex(), d.PerfilUso);
  EXPECT_EQ(f.CBUsoNuevo->Text(), d.Uso);
  EXPECT_EQ(f.CBTipo_certificado->Text(), d.TipoCertificado);
  const int tipo = f.CBTipo_certificado->ItemIndex();
  EXPECT_EQ(d.ModoTrabajo, (tipo == 1 || tipo == 4) ? "Nuevo" : "Existente");
  EXPECT_EQ(f.CBAlcance->Text(), d.Alcance);
  const int reforma = f.CBTipoCalculoHE->ItemIndex();
  EXPECT_EQ(reforma >= 0 ? listas_titulo::ReformasGuardadas[static_cast<std::size_t>(reforma)] : std::string(),
            d.Reforma);
  EXPECT_EQ(f.CBModoCalculoInstDefecto->Checked() ? "SI" : "NO", d.Equipos_Defecto);
  const int modo = f.RGModo_Vision->ItemIndex();
  EXPECT_EQ(modo >= 0 ? f.RGModo_Vision->Items->Get(modo) : std::string(), d.Modo_Vision);
  EXPECT_EQ(f.DateTimePicker1->Text(), d.Fecha);

  // "Datos del edificio y zona climática".
  for (const auto& [control, valor] : std::vector<std::pair<const ui::TControl*, std::string>>{
           {f.EEdifTitulo, d.Edificio_Titulo},
           {f.EEdifDireccion, d.Direccion},
           {f.EEdifCP, d.CodigoPostal},
           {f.ERefCatastral, d.ReferenciaCatastral},
           {f.CBEAnoConstruccion, d.AnoConstruccion},
           {f.CBConstruccion, d.NormativaEdificacion},
           {f.CBInstTermicas, d.NormativaInstalaciones},
           {f.ELegislacion, d.Otra_legislacion_aplicable},
           {f.CBGradoProteccion, d.GradoProteccion},
           {f.CBProvinciaxml, l.Provincia},
           {f.CBCiudadxml, l.Municipio},
           {f.EZTxml, l.ZonaClimatica},
           {f.CBEZT, l.ZonaClimatica},
           // "Datos del Certificador".
           {f.ECertificadorNombre, d.Certificador_Nombre},
           {f.ECertificadorNIF, d.Certificador_NIF},
           {f.ECertificadorEmpresa, d.Certificador_Empresa},
           {f.ECIFCertificador, d.Certificador_CIF},
           {f.ECertificadorDireccion, d.Certificador_Direccion},
           {f.ECertificadorProvincia, d.Certificador_Provincia},
           {f.ECertificadorLocalidad, d.Certificador_Localidad},
           {f.ECertificadorCP, d.Certificador_CP},
           {f.ECertificadoremail, d.Certificador_email},
           {f.ECertificadorMovil, d.Certificador_Movil},
           {f.CBTitulacion, d.Certificador_Profesion}})
    EXPECT_EQ(control->Text(), valor) << control->Name();
}

class MostradoIgualGuardado : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    if (HasFatalFailure()) return;
    form->Show();
    form->Panel44->Hide();
  }

  void AbrirFixture(const std::string& fixture) {
    const fs::path f = fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / fixture;
    ASSERT_TRUE(fs::exists(f)) << f;
    host.FicheroAbrir(f.string());
    ASSERT_TRUE(Pulsar(form->SBAbrir));
    ASSERT_EQ(form->NombreFichero, f.string()) << (host.mensajes.empty() ? "" : host.mensajes[0].texto);
  }

  void Nuevo() {
    host.Limpiar();
    ASSERT_TRUE(Pulsar(form->SBNuevo));
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
    ASSERT_EQ(form->Caption(), "Nuevo.xml");
  }

  // What "Nuevo" leaves, whatever was open before.
  void ComprobarNuevo() {
    ComprobarMostradoIgualGuardado(*form);
    const DatosGenerales d = Activo().GetDatosGenerales();
    EXPECT_EQ(d.Equipos_Defecto, "SI");
    EXPECT_TRUE(form->CBModoCalculoInstDefecto->Checked());
    EXPECT_EQ(d.Modo_Vision, "Simplificado");
    EXPECT_EQ(d.TipoCertificado, "ProyectoNuevaConstruccion");
    EXPECT_EQ(d.Tiposimulacion, "Certificacion");
    EXPECT_EQ(d.Certificador_Profesion, "Arquitectura");
    EXPECT_EQ(d.Alcance, "Completo");
    EXPECT_EQ(d.GradoProteccion, "Ninguna");
    EXPECT_EQ(d.Fecha, rtl::FormatFecha(rtl::Hoy()));
    // The references are the new project's: none, of the whole building.
    EXPECT_EQ(form->CBCatastro->Text(), "DGC");
    EXPECT_EQ(form->SGCatastro->RowCount(), 2);
    EXPECT_EQ(form->SGCatastro->Fila(1), (std::vector<std::string>{"", "", "Completo"}));
  }
};

TEST_F(MostradoIgualGuardado, AlArrancarYTrasNuevo) {
  {
    SCOPED_TRACE("al arrancar");
    ComprobarMostradoIgualGuardado(*form);
  }
  SCOPED_TRACE("Nuevo");
  ASSERT_NO_FATAL_FAILURE(Nuevo());
  ComprobarNuevo();
}

// Each road fixture opened shows what it holds; "Nuevo" right after it shows
// the new project's values, none of the file's.
TEST_F(MostradoIgualGuardado, CadaFixtureAbiertoYNuevoTrasEl) {
  struct Caso {
    const char* fixture;
    const char* modo;        // Modo_Vision in the file
    const char* equipos;     // Equipos_Defecto in the file
    const char* titulacion;  // Certificador_Profesion in the file
    const char* fecha;
  };
  for (const Caso& c : {Caso{"bloque_viviendas.xml", "Completo", "SI", "Arquitectura", "12/05/2025"},
                        Caso{"local_comercial.xml", "Completo", "NO", "Ingeniería Industrial", "20/06/2025"},
                        Caso{"local_instalaciones.xml", "Completo", "NO", "Ingeniería Industrial", "20/06/2025"}}) {
    SCOPED_TRACE(c.fixture);
    ASSERT_NO_FATAL_FAILURE(AbrirFixture(c.fixture));
    {
      SCOPED_TRACE("abierto");
      ComprobarMostradoIgualGuardado(*form);
      const DatosGenerales d = Activo().GetDatosGenerales();
      EXPECT_EQ(d.Modo_Vision, c.modo);
      EXPECT_EQ(d.Equipos_Defecto, c.equipos);
      EXPECT_EQ(d.Certificador_Profesion, c.titulacion);
      EXPECT_EQ(form->DateTimePicker1->Text(), c.fecha);
    }
    SCOPED_TRACE("Nuevo");
    ASSERT_NO_FATAL_FAILURE(Nuevo());
    ComprobarNuevo();
  }
}

// A building with texts its lists do not offer shows none of them, never
// the entry of the building shown before.
TEST_F(MostradoIgualGuardado, TextoQueLaListaNoOfreceNoMuestraElAnterior) {
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Alcance = "Parcial";
  d.GradoProteccion = "";
  d.Modo_Vision = "";
  d.Certificador_Profesion = "Ingeniero de caminos";
  d.Uso = "";
  Activo().SetDatosGenerales(d);
  form->MostrarDatosGenerales();
  EXPECT_EQ(form->CBAlcance->ItemIndex(), -1);
  EXPECT_EQ(form->CBGradoProteccion->ItemIndex(), -1);
  EXPECT_EQ(form->RGModo_Vision->ItemIndex(), -1);
  EXPECT_EQ(form->CBTitulacion->ItemIndex(), -1);
  EXPECT_EQ(form->CBUsoNuevo->ItemIndex(), -1);
  // Choosing the first degree now stores it: the list showed none.
  Ver(form->TabSheet3);
  ASSERT_TRUE(ui::prueba::ElegirItem(form->CBTitulacion, "Arquitectura"));
  EXPECT_EQ(Activo().GetDatosGenerales().Certificador_Profesion, "Arquitectura");
  // Showing again stores nothing: the texts the lists lack stay.
  form->GuardarDatosGenerales();
  EXPECT_EQ(Activo().GetDatosGenerales().Alcance, "Parcial");
  EXPECT_EQ(Activo().GetDatosGenerales().Modo_Vision, "");
}

// A save right after "Nuevo", after a project that held other choices,
// writes what the tab showed.
TEST_F(MostradoIgualGuardado, GuardarTrasNuevoEscribeLoMostrado) {
  ASSERT_NO_FATAL_FAILURE(AbrirFixture("local_comercial.xml"));
  ASSERT_NO_FATAL_FAILURE(Nuevo());
  const fs::path fichero = carpeta_ / "proyectos" / "nuevo_guardado.xml";
  fs::remove(fichero);
  host.FicheroGuardar(fichero.string());
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
  ASSERT_TRUE(fs::is_regular_file(fichero));
  EXPECT_EQ(Guardado(fichero, "Equipos_Defecto"), "SI");
  EXPECT_TRUE(form->CBModoCalculoInstDefecto->Checked());
  EXPECT_EQ(Guardado(fichero, "Modo_Vision"), "Simplificado");
  EXPECT_EQ(form->RGModo_Vision->Items->Get(form->RGModo_Vision->ItemIndex()), "Simplificado");
  EXPECT_EQ(Guardado(fichero, "Certificador_Profesion"), "Arquitectura");
  EXPECT_EQ(form->CBTitulacion->Text(), "Arquitectura");
  EXPECT_EQ(Guardado(fichero, "TipoCertificado"), form->CBTipo_certificado->Text());
  EXPECT_EQ(Guardado(fichero, "Fecha"), form->DateTimePicker1->Text());
  fs::remove(fichero);
}

// The three pages of the tab right after "Nuevo" that follows the block of
// dwellings, with a reference typed into the grid: for the eye.
class CapturasTituloNuevo : public MostradoIgualGuardado {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    MostradoIgualGuardado::SetUp();
  }
};

TEST_F(CapturasTituloNuevo, TresPaginasTrasNuevo) {
  ASSERT_NO_FATAL_FAILURE(AbrirFixture("bloque_viviendas.xml"));
  ASSERT_NO_FATAL_FAILURE(Nuevo());
  form->SetBounds(0, 0, 1280, 900);
  form->FormResize(form.get());
  Ver(form->TabSheet5);
  EXPECT_FALSE(ui::prueba::Capturar(*form, "titulo_nuevo_objetivo").empty());
  Ver(form->TabSheet2);
  ASSERT_TRUE(ui::prueba::ClicCelda(form->SGCatastro, 0, 1));
  ASSERT_TRUE(ui::prueba::Escribir(form->EValor, "2749704VK4724G"));
  ASSERT_TRUE(ui::prueba::ClicCelda(form->SGCatastro, 1, 1));
  EXPECT_FALSE(ui::prueba::Capturar(*form, "titulo_nuevo_edificio").empty());
  Ver(form->TabSheet3);
  EXPECT_FALSE(ui::prueba::Capturar(*form, "titulo_nuevo_certificador").empty());
}

}  // namespace
}  // namespace principal::prueba
