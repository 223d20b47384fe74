// The certifier's road through the real windows, as a user walks it: the
// main window opens a project with "Abrir", the building editor changes a
// wall, "Certificación" certifies and shows letters and figures, a change
// clears them and a new certification gives new ones, "Guardar" writes a new
// file that opens again to the same figures, and "Imprimir" writes the
// certificate and the compliance report as PDF documents whose text holds
// the building's name, its letters and its figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;

// One project of the road.
struct Caso {
  const char* fixture;  // under fixtures/
  const char* titulo;   // its "Edificio_Titulo"
  const char* zona;
  const char* provincia;
  const char* panelImpresion;  // the certificate's panel of the print window
  const char* muro;            // a wall construction without layers
  const char* editU;           // its U on the walls page
  bool completarCertificador;  // the file lacks the certifier's mandatory data
};

class RecorridoCertificador : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    if (!HayConversores()) GTEST_SKIP() << "Faltan wkhtmltopdf o pdftotext";
  }

  void Recorrer(const Caso& c);
};

void RecorridoCertificador::Recorrer(const Caso& c) {
  const fs::path original = carpeta / "proyectos" / c.fixture;
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / c.fixture, original,
                fs::copy_options::overwrite_existing);
  const fs::path nuevo = carpeta / "proyectos" / (std::string("copia_") + c.fixture);
  const std::string base = nuevo.stem().string();
  for (const fs::path& p : {nuevo, nuevo.parent_path() / (base + ".pdf"), nuevo.parent_path() / (base + "_HE.pdf")})
    fs::remove(p);

  // --- Open and the general data -------------------------------------------------
  AbrirConBoton(original);
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_EQ(form->Caption(), original.string());
  EXPECT_EQ(form->EEdifTitulo->Text(), c.titulo);
  EXPECT_EQ(form->EZTxml->Text(), c.zona);
  EXPECT_EQ(form->CBProvinciaxml->Text(), c.provincia);
  EXPECT_FALSE(form->ProyectoModificado());
  EXPECT_EQ(form->DatosAdministrativosCompletos(), !c.completarCertificador);
  if (c.completarCertificador) CompletarCertificador();
  const float uOriginal = Activo().GetComposicion(editor::ElementoDeClave(c.muro)->slot)->U;

  // --- Editor: a wall's U, then "Certificación" from the editor's tab ---------------
  Figuras primera;
  {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      TeclearUMuro(ed, c.editU, "0,6");
      ASSERT_TRUE(ElegirPagina(ed.TSResultados)) << Mensajes();
    });
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      EXPECT_EQ(r.PageControl1->ActivePage(), r.TSResultados);
      primera = Leer(r);
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEdificio));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"DefEdificio", "ResultadosT"}));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_FLOAT_EQ(Activo().GetComposicion(editor::ElementoDeClave(c.muro)->slot)->U, 0.6f) << uOriginal;
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_TRUE(form->ProyectoModificado());
  ASSERT_FALSE(primera.letras.empty());
  for (const std::string& l : primera.letras) {
    EXPECT_NE(std::string("ABCDEFG").find(l.substr(0, 1)), std::string::npos) << l;
    EXPECT_GE(Numero(l), 0) << l;
  }
  for (const std::string& l : {primera.calefaccion, primera.emisiones, primera.primaria, primera.emisionesCalefaccion})
    EXPECT_GT(Numero(l), 0) << l;
  const BaseCalculo b1 = Activo().GetCalculo()->Base();
  // A tertiary building's scales read the object-versus-reference table,
  // whose yearly figures are the sums of the months: the same figure to the
  // last shown decimal.
  EXPECT_EQ(primera.calefaccion.substr(0, 1), b1.LetraDemandaCalefaccion);
  EXPECT_NEAR(Numero(primera.calefaccion), b1.DemandaCalefaccion[0], 0.0101);
  EXPECT_EQ(primera.emisiones.substr(0, 1), b1.LetraEmisionesTotales);
  EXPECT_NEAR(Numero(primera.emisiones), b1.EmisionesTotales, 0.0101);

  // --- A worse wall clears the results; a new certification shows more heating -------
  {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      TeclearUMuro(dynamic_cast<TDefEdificio&>(f), c.editU, "2,5");
      EXPECT_FALSE(Activo().TieneResultados()) << "the change clears the results";
      ASSERT_TRUE(ElegirPagina(dynamic_cast<TDefEdificio&>(f).TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEdificio));
  }
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_EQ(Activo().GetCalculo()->Base().EmisionesTotales, 0.0f);

  Figuras segunda;
  fs::path certificado;
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      segunda = Leer(r);
      // "Guardar" to a new file, then "Imprimir" the certificate.
      host.FicheroGuardar(nuevo.string());
      ASSERT_TRUE(Pulsar(r.SBGuardar));
      ASSERT_TRUE(Pulsar(r.SBImpresor));
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    modal.Luego("Impresor", ImprimirEn(c.panelImpresion, &certificado));
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT", "Impresor"}));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_NE(segunda, primera);
  EXPECT_GT(Numero(segunda.calefaccion), Numero(primera.calefaccion)) << primera << "\n" << segunda;
  ASSERT_TRUE(fs::is_regular_file(nuevo));
  EXPECT_EQ(form->NombreFichero, nuevo.string());
  EXPECT_FALSE(form->ProyectoModificado());
  EXPECT_EQ(certificado, nuevo.parent_path() / (base + ".pdf"));
  const BaseCalculo b2 = Activo().GetCalculo()->Base();

  // --- The new file opens again to the same figures ----------------------------------
  form->NuevoProyecto();
  EXPECT_NE(form->EEdifTitulo->Text(), c.titulo);
  AbrirConBoton(nuevo);
  EXPECT_EQ(form->EEdifTitulo->Text(), c.titulo);
  EXPECT_FLOAT_EQ(Activo().GetComposicion(editor::ElementoDeClave(c.muro)->slot)->U, 2.5f);
  Figuras tercera;
  fs::path informe;
  std::string kVentana, kLimiteVentana;
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      tercera = Leer(dynamic_cast<TResultadosT&>(f));
      ASSERT_TRUE(ElegirPagina(dynamic_cast<TResultadosT&>(f).TSHE1));
    });
    modal.Luego("HE1", [&](ui::TForm& f) {
      auto& he = dynamic_cast<THE1&>(f);
      // The envelope's K and its limit as the compliance window states them.
      std::smatch m;
      const std::string k = he.LabelKlimite2->Caption(), limite = he.LabelKlimite4->Caption();
      if (std::regex_search(k, m, std::regex("= ([0-9]+,[0-9]+) \\["))) kVentana = m[1];
      if (std::regex_search(limite, m, std::regex("K límite = ([0-9]+,[0-9]+)"))) kLimiteVentana = m[1];
      ASSERT_TRUE(Pulsar(he.SBImpresor));
      ASSERT_TRUE(ElegirPagina(he.TSTituloAutor));
    });
    modal.Luego("Impresor", ImprimirEn("PHE1", &informe));
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT", "HE1", "Impresor"}));
  }
  // The saved file holds the HE1 figures the compliance window states (the
  // program installs the writer's HE1 figures at start).
  {
    const std::string guardado = rtl::LeerFichero(nuevo).value_or("");
    auto indicador = [&](const std::string& nombre) {
      std::smatch m;
      return std::regex_search(guardado, m, std::regex("<" + nombre + ">([^<]*)</" + nombre + ">")) ? m[1].str()
                                                                                                    : std::string();
    };
    // The window shows K to two decimals, the file keeps more.
    std::string k = kVentana;
    for (char& ch : k)
      if (ch == ',') ch = '.';
    ASSERT_FALSE(k.empty());
    ASSERT_FALSE(indicador("K").empty());
    EXPECT_NEAR(std::stod(indicador("K")), std::stod(k), 0.005) << indicador("K") << " " << kVentana;
    for (const char* nombre : {"Compacidad", "n50", "qsoljul"}) {
      ASSERT_TRUE(std::regex_match(indicador(nombre), std::regex("[0-9]+\\.[0-9]+"))) << nombre << ": "
                                                                                     << indicador(nombre);
      EXPECT_GT(std::stod(indicador(nombre)), 0.0) << nombre;
    }
    // A theoretical n50 is the one computed, in the file and in the building.
    if (Activo().GetDatosGenerales().Tipon50 == "Teorico") {
      EXPECT_NEAR(std::stod(indicador("n50")), Activo().GetDatosGenerales().Valorn50, 0.005);
    }
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_EQ(tercera, segunda);
  EXPECT_EQ(informe, nuevo.parent_path() / (base + "_HE.pdf"));

  // --- The documents' text: the building, its global figures and the
  // heating indicators with their letters, as "Certificación" showed them ---------
  ASSERT_TRUE(fs::is_regular_file(certificado));
  const std::string textoCertificado = TextoPdf(certificado);
  EXPECT_NE(textoCertificado.find(c.titulo), std::string::npos) << textoCertificado;
  for (float global : {b2.EmisionesTotales, b2.EPriNoRTotales}) {
    const std::string cifra = reglas_resultados::NumeroEtiqueta(global, 2);
    EXPECT_NE(textoCertificado.find(cifra), std::string::npos) << cifra << "\n" << textoCertificado;
  }
  for (const std::string& parcial : {segunda.emisionesCalefaccion, segunda.primariaCalefaccion})
    EXPECT_TRUE(CifraConLetra(textoCertificado, Cifra(parcial), parcial[0])) << parcial << "\n" << textoCertificado;
  ASSERT_TRUE(fs::is_regular_file(informe));
  const std::string textoInforme = TextoPdf(informe);
  // Every placeholder of both documents received its value.
  // (a placeholder stands alone: ESQUINA_CONVEXA_FORJADO is a bridge's name)
  const std::regex marca(
      "(^|[^A-Za-z0-9_])_([A-Z0-9]|\xC3\x91)([A-Z0-9_]|\xC3\x91)*(\\.(BMP|bmp))?_($|[^A-Za-z0-9_])");
  for (const std::string* t : {&textoCertificado, &textoInforme}) {
    std::smatch m;
    EXPECT_FALSE(std::regex_search(*t, m, marca)) << m.str() << "\n" << *t;
  }
  EXPECT_NE(textoInforme.find(c.titulo), std::string::npos) << textoInforme;
  const std::string cep = reglas_resultados::NumeroEtiqueta(b2.EPriNoRTotales, 2);
  EXPECT_TRUE(std::regex_search(textoInforme, std::regex("Cep,nren[^\\n]*\\n?[ \\t]*" + cep + "\\s")))
      << cep << "\n" << textoInforme;
  ASSERT_FALSE(kVentana.empty());
  ASSERT_FALSE(kLimiteVentana.empty());
  EXPECT_TRUE(std::regex_search(textoInforme, std::regex("Coeficiente global de transmisi[^\\n]*\\s" + kVentana +
                                                              "\\s+" + kLimiteVentana + "\\s")))
      << kVentana << " " << kLimiteVentana << "\n" << textoInforme;
}

// The results window as the road leaves it after "Certificación", for each
// project, at the pictures' size.
class CapturasRecorrido : public RecorridoCertificador {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
    RecorridoCertificador::SetUp();
  }
};

TEST_F(CapturasRecorrido, ResultadosDeCadaProyecto) {
  for (const char* fixture : {"bloque_viviendas.xml", "local_comercial.xml"}) {
    const fs::path fichero = carpeta / "proyectos" / fixture;
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / fixture, fichero,
                  fs::copy_options::overwrite_existing);
    if (form->ProyectoModificado()) host.Responder(rtl::Respuesta::No);  // the last project is not saved
    AbrirConBoton(fichero);
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      r.SetWindowState(ui::wsNormal);
      r.SetBounds(0, 0, 1280, 900);
      r.FormResize(&r);
      EXPECT_FALSE(ui::prueba::Capturar(r, std::string("recorrido_") + fs::path(fixture).stem().string()).empty());
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
  }
}

TEST_F(RecorridoCertificador, BloqueDeViviendas) {
  Recorrer({"bloque_viviendas.xml", "Bloque de viviendas Calle del Olmo", "D3", "Madrid", "PExistente", "MuroExt2", "UMURO2", false});
}

TEST_F(RecorridoCertificador, LocalComercial) {
  Recorrer({"local_comercial.xml", "Local comercial Avenida del Puerto", "B3", "Valencia/València", "Pnuevo1", "MuroExt1", "UMURO1", true});
}

}  // namespace
}  // namespace recorrido
