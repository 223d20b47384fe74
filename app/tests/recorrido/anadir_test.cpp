// "Añadir edificios al proyecto actual" through the real windows: the block
// of dwellings with a variant takes the shop's building, and the project
// stays the block's: its cadastral references, register, date and general
// data, its caption and the file name "Guardar" proposes. The added
// building brings only itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// The value of the first leaf of that name ("" when missing).
std::string Hoja(const std::string& texto, const std::string& hoja) {
  const std::string inicio = "<" + hoja + " name=\"";
  const std::size_t a = texto.find(inicio);
  if (a == std::string::npos) return "";
  const std::size_t b = texto.find('"', a + inicio.size());
  return texto.substr(a + inicio.size(), b - a - inicio.size());
}

// Each building's general data in a saved project file.
std::vector<std::string> DatosGeneralesGuardados(const fs::path& fichero) {
  std::vector<std::string> v;
  for (const std::string& edificio : Bloques(rtl::LeerFichero(fichero).value_or(""), "Vorda")) {
    const std::vector<std::string> d = Bloques(edificio, "Datos_Generales");
    v.push_back(d.empty() ? std::string() : d.front());
  }
  return v;
}

class AnadirConservaElProyecto : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    bloque = CopiarFixture("bloque_viviendas.xml", "anadir_bloque.xml");
    tienda = CopiarFixture("local_comercial.xml", "anadir_local.xml");
    for (const char* n : {"anadir_bloque_mejora", "anadir_sin", "anadir_con"})
      for (const char* ext : {".xml", ".pdf"}) fs::remove(carpeta / "proyectos" / (std::string(n) + ext));
  }

  // "Guardar" under `fichero`; returns the name the dialog proposed.
  std::string Guardar(const fs::path& fichero) {
    host.dialogos.clear();
    host.FicheroGuardar(fichero.string());
    EXPECT_TRUE(Pulsar(form->SBGuardar));
    EXPECT_TRUE(fs::is_regular_file(fichero)) << Mensajes();
    EXPECT_EQ(form->NombreFichero, fichero.string());
    return host.dialogos.empty() ? std::string() : host.dialogos.back().nombreInicial;
  }

  fs::path bloque, tienda;
};

TEST_F(AnadirConservaElProyecto, ElBloqueConSuMejoraGuardaSusReferencias) {
  const std::string fuente = rtl::LeerFichero(bloque).value_or("");
  const std::string parcela = Hoja(fuente, "Parcela"), inmueble = Hoja(fuente, "Inmueble");
  const std::string registro = Hoja(fuente, "Registro"), fecha = Hoja(fuente, "Fecha");
  const std::string tituloTienda = Hoja(rtl::LeerFichero(tienda).value_or(""), "Edificio_Titulo");
  ASSERT_FALSE(parcela.empty());
  ASSERT_FALSE(inmueble.empty());
  ASSERT_NE(fecha, Hoja(rtl::LeerFichero(tienda).value_or(""), "Fecha"));
  ASSERT_EQ(Hoja(rtl::LeerFichero(tienda).value_or(""), "Parcela"), "");  // the shop has none

  // The block with a variant, saved: its file holds the references for both.
  const fs::path conMejora = carpeta / "proyectos" / "anadir_bloque_mejora.xml";
  AbrirConBoton(bloque);
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_EQ(form->Gestor->NumEdificios(), 2);
  Guardar(conMejora);
  for (const std::string& d : DatosGeneralesGuardados(conMejora))
    ASSERT_EQ(Hoja(d, "Parcela"), parcela);
  ASSERT_TRUE(host.mensajes.empty()) << Mensajes();

  // Opened and saved without "Añadir": what the block's buildings are.
  const fs::path sin = carpeta / "proyectos" / "anadir_sin.xml";
  AbrirConBoton(conMejora);
  Guardar(sin);
  const std::vector<std::string> antes = DatosGeneralesGuardados(sin);
  ASSERT_EQ(antes.size(), 2u);

  // Opened again, the shop added.
  AbrirConBoton(conMejora);
  const std::string carpetaAntes = form->UltimaCarpeta;
  host.Limpiar();
  host.FicheroAbrir(tienda.string());
  ASSERT_TRUE(Pulsar(form->SpeedButton4));
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_EQ(form->Gestor->NumEdificios(), 3);
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_2")->GetDatosGenerales().Edificio_Titulo, tituloTienda);
  EXPECT_EQ(form->Caption(), conMejora.string());
  EXPECT_EQ(form->NombreFichero, conMejora.string());
  EXPECT_EQ(form->UltimaCarpeta, carpetaAntes);
  EXPECT_EQ(form->CBCatastro->Text(), registro);
  EXPECT_EQ(form->SGCatastro->Cell(0, 1), parcela);
  EXPECT_EQ(form->SGCatastro->Cell(1, 1), inmueble);
  EXPECT_EQ(form->DateTimePicker1->Text(), fecha);

  // "Guardar" proposes the block's file; saved under a new name.
  const fs::path con = carpeta / "proyectos" / "anadir_con.xml";
  EXPECT_EQ(Guardar(con), conMejora.string());
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  const std::vector<std::string> despues = DatosGeneralesGuardados(con);
  ASSERT_EQ(despues.size(), 3u);
  for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(despues[k], antes[k]) << "edificio " << k;
  // The shop is itself under the project's references and date.
  EXPECT_EQ(Hoja(despues[2], "Edificio_Titulo"), tituloTienda);
  EXPECT_EQ(Bloques(despues[2], "ReferenciasCatastrales"), Bloques(antes[0], "ReferenciasCatastrales"));
  EXPECT_EQ(Hoja(despues[2], "Fecha"), fecha);

  // "Imprimir" in the base's editor: the certificate names the block's
  // reference on every page.
  if (!HayConversores()) GTEST_SKIP() << "Faltan wkhtmltopdf o pdftotext: el certificado no se imprime";
  ASSERT_TRUE(form->Gestor->EsActivo("Viejo"));
  fs::path pdf;
  {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      ASSERT_TRUE(Pulsar(ed.SBImpresor));
      ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
    });
    modal.Luego("Impresor", ImprimirEn("PExistente", &pdf));
    ASSERT_TRUE(ElegirPagina(form->TSEdificio));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"DefEdificio", "Impresor"}));
  }
  ASSERT_TRUE(fs::is_regular_file(pdf)) << Mensajes();
  const std::string texto = TextoPdf(pdf);
  std::vector<std::string> paginas{""};
  for (char ch : texto) {
    if (ch == '\f')
      paginas.emplace_back();
    else
      paginas.back().push_back(ch);
  }
  if (paginas.back().find_first_not_of(" \n") == std::string::npos) paginas.pop_back();
  ASSERT_GT(paginas.size(), 1u);
  for (std::size_t p = 0; p < paginas.size(); ++p)
    EXPECT_NE(paginas[p].find(parcela + inmueble), std::string::npos) << "página " << p + 1 << "\n" << paginas[p];
}

}  // namespace
}  // namespace recorrido
