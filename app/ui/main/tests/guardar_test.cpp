// Saving from the main window: the "Guardar" button and the close query write
// the project through the save window.

#include <gtest/gtest.h>

#include "app/ui/main/tests/ventana_prueba.h"
#include "common/xml/xml.h"

namespace principal::prueba {
namespace {

using ui::prueba::Pulsar;

class Guardar : public VentanaPrincipalTest {
 protected:
  void TearDown() override {
    std::error_code ec;
    fs::remove(Fichero(), ec);
    VentanaPrincipalTest::TearDown();
  }
  std::string Fichero() const { return (carpeta_ / "proyectos" / "obra.xml").string(); }
  // The title of the first building of the file written.
  std::string TituloGuardado() const {
    XMLNode raiz = XMLNode::openFileHelper(Fichero().c_str(), "DatosEnergeticosDelEdificio");
    const char* t = raiz.getChildNode("DatosPersonalizados")
                        .getChildNode("Vorda")
                        .getChildNode("Datos_Generales")
                        .getChildNode("Edificio_Titulo")
                        .getAttribute("name");
    return t ? t : "<sin fichero>";
  }
};

TEST_F(Guardar, ElBotonGuardaElProyecto) {
  form->Show();
  Ver(form->TabSheet2);
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifTitulo, "Bloque A"));
  host.FicheroGuardar((carpeta_ / "proyectos" / "obra").string());
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  EXPECT_TRUE(host.mensajes.empty()) << (host.mensajes.empty() ? "" : host.mensajes[0].texto);
  ASSERT_TRUE(fs::is_regular_file(Fichero()));
  EXPECT_EQ(TituloGuardado(), "Bloque A");
  EXPECT_EQ(form->Caption(), Fichero());
  EXPECT_EQ(form->NombreFichero, Fichero());
  EXPECT_EQ(form->UltimaCarpeta, (carpeta_ / "proyectos").string());
  EXPECT_FALSE(form->ProyectoModificado());
  EXPECT_FALSE(form->GenerarCertificado);
}

TEST_F(Guardar, CerrarConSiGuardaYCierra) {
  form->Show();
  form->Panel44->Hide();
  Ver(form->TabSheet2);
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifTitulo, "Bloque B"));
  form->GuardarDatosGenerales();
  host.Responder(rtl::Respuesta::Yes);
  host.FicheroGuardar(Fichero());
  form->Close();
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "¿Quiere guardar el proyecto?");
  EXPECT_EQ(TituloGuardado(), "Bloque B");
  EXPECT_FALSE(form->Visible());
}

TEST_F(Guardar, CerrarConSiYDialogoCanceladoNoCierra) {
  form->Show();
  form->Panel44->Hide();
  Ver(form->TabSheet2);
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifTitulo, "Bloque C"));
  form->GuardarDatosGenerales();
  host.Responder(rtl::Respuesta::Yes);
  form->Close();  // the dialog gets no file: cancelled
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(fs::exists(Fichero()));
  EXPECT_TRUE(form->ProyectoModificado());
}

}  // namespace
}  // namespace principal::prueba
