// The two postal codes of "Título", the building's and the certifier's «CP:»:
// a code that is not one, typed and left, gives one box naming the field and
// the code the edit showed, which it shows again; nothing is stored. The
// code brought back is the project's own, also right after another project
// was open and edited.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/main/rotulos.h"
#include "app/ui/main/tests/ventana_prueba.h"

namespace principal::prueba {
namespace {

using ui::prueba::Pulsar;

class CodigosPostales : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    if (HasFatalFailure()) return;
    form->Show();
    form->Panel44->Hide();
  }

  void AbrirFixture(const char* nombre) {
    const fs::path f = fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / nombre;
    host.Responder(rtl::Respuesta::No);  // an edited project is not saved
    host.FicheroAbrir(f.string());
    ASSERT_TRUE(Pulsar(form->SBAbrir));
    ASSERT_EQ(form->NombreFichero, f.string());
    host.Limpiar();
  }

  // The edit in view: its pages chosen, outermost first.
  void Mostrar(ui::TEdit* e) {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    std::vector<ui::TTabSheet*> hojas;
    for (ui::TWinControl* p = e->Parent(); p != nullptr; p = p->Parent())
      if (auto* h = dynamic_cast<ui::TTabSheet*>(p)) hojas.insert(hojas.begin(), h);
    for (ui::TTabSheet* h : hojas)
      if (!h->Showing()) {
        ASSERT_TRUE(ui::prueba::ElegirPagina(h)) << h->Name();
      }
    ASSERT_TRUE(e->Showing());
  }

  // Typed into the edit (entering it as a click does) and left; the tab
  // stored afterwards, as entering another of its texts does.
  void Teclear(ui::TEdit* e, const std::string& texto) {
    host.Limpiar();
    ASSERT_TRUE(ui::prueba::Enfocar(e));
    ASSERT_TRUE(ui::prueba::Escribir(e, texto));
    ui::prueba::Salir(e);
  }

  // Each bad entry: one box with the caption and the old code; the edit
  // shows it again and the building keeps it.
  void Rechazos(ui::TEdit* e, const std::string DatosGenerales::*campo, const std::string& viejo,
                const std::vector<std::string>& malos) {
    for (const std::string& malo : malos) {
      SCOPED_TRACE(e->Name() + " ← \"" + malo + "\"");
      ASSERT_NO_FATAL_FAILURE(Teclear(e, malo));
      ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
      const std::string& caja = host.mensajes[0].texto;
      const std::string rotulo = rotulos::RotuloDe(e);
      EXPECT_FALSE(rotulo.empty());
      EXPECT_EQ(caja.rfind("«" + rotulo + "»", 0), 0u) << caja;
      EXPECT_NE(caja.find("se toma un valor de: " + viejo), std::string::npos) << caja;
      EXPECT_EQ(e->Text(), viejo);
      form->GuardarDatosGenerales();
      EXPECT_EQ(Activo().GetDatosGenerales().*campo, viejo);
    }
  }
};

// Letters, a code longer than five digits, digits with letters, blanks or
// a sign inside: none is a postal code.
const std::vector<std::string> kMalos = {"abc", "1234567890", "280011", "46a23", "46 023", "4602.3", "+4602", "1e3"};

TEST_F(CodigosPostales, ElDelEdificioConservaElSuyo) {
  ASSERT_NO_FATAL_FAILURE(AbrirFixture("local_instalaciones.xml"));
  ASSERT_EQ(Activo().GetDatosGenerales().CodigoPostal, "46023");
  ASSERT_NO_FATAL_FAILURE(Mostrar(form->EEdifCP));
  EXPECT_EQ(form->EEdifCP->Text(), "46023");
  ASSERT_NO_FATAL_FAILURE(Rechazos(form->EEdifCP, &DatosGenerales::CodigoPostal, "46023", kMalos));

  // Another code typed and stored in this project; then the other shop
  // opened: its own code comes back after a typo, not the first project's.
  ASSERT_NO_FATAL_FAILURE(Teclear(form->EEdifCP, "28001"));
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  form->GuardarDatosGenerales();
  ASSERT_EQ(Activo().GetDatosGenerales().CodigoPostal, "28001");
  ASSERT_NO_FATAL_FAILURE(AbrirFixture("local_comercial.xml"));
  ASSERT_NO_FATAL_FAILURE(Mostrar(form->EEdifCP));
  EXPECT_EQ(form->EEdifCP->Text(), "46023");
  ASSERT_NO_FATAL_FAILURE(Rechazos(form->EEdifCP, &DatosGenerales::CodigoPostal, "46023", {"abc"}));

  // The typo typed while the edit keeps the focus over the open (no entry
  // after it): the shown code comes back all the same.
  ASSERT_TRUE(ui::prueba::Enfocar(form->EEdifCP));
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifCP, "28001"));
  form->GuardarDatosGenerales();
  ASSERT_NO_FATAL_FAILURE(AbrirFixture("local_instalaciones.xml"));
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifCP, "xyz"));
  ui::prueba::Salir(form->EEdifCP);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("se toma un valor de: 46023"), std::string::npos) << host.mensajes[0].texto;
  EXPECT_EQ(form->EEdifCP->Text(), "46023");
}

// The certifier's code takes the same rule; a data set's mark is the
// building's, no certifier's code.
TEST_F(CodigosPostales, ElDelCertificadorRechazaLoMismo) {
  ASSERT_NO_FATAL_FAILURE(AbrirFixture("local_instalaciones.xml"));
  ASSERT_NO_FATAL_FAILURE(Mostrar(form->ECertificadorCP));
  ASSERT_NO_FATAL_FAILURE(Teclear(form->ECertificadorCP, "46001"));
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  form->GuardarDatosGenerales();
  ASSERT_EQ(Activo().GetDatosGenerales().Certificador_CP, "46001");
  std::vector<std::string> malos = kMalos;
  for (const char* marca : {"-5", "-2012"}) malos.emplace_back(marca);
  ASSERT_NO_FATAL_FAILURE(Rechazos(form->ECertificadorCP, &DatosGenerales::Certificador_CP, "46001", malos));
  // Up to five digits, or none, are codes.
  for (const char* bueno : {"08", "28013", ""}) {
    ASSERT_NO_FATAL_FAILURE(Teclear(form->ECertificadorCP, bueno));
    EXPECT_TRUE(host.mensajes.empty()) << bueno;
    form->GuardarDatosGenerales();
    EXPECT_EQ(Activo().GetDatosGenerales().Certificador_CP, bueno);
  }
}

}  // namespace
}  // namespace principal::prueba
