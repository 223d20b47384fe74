// The real conversion: wkhtmltopdf and qpdf, checked with pdfinfo, pdftotext,
// pdfimages and pdftoppm. The pages are also rendered as PNG under
// build/capturas/certificado/ to be looked at.

#include <chrono>
#include <iostream>
#include <regex>
#include <sstream>

#include "app/reports/tests/certificado_prueba.h"
#include "app/reports/tests/salida_programa.h"
#include "platform/os/procesos.h"

namespace certificado::prueba {
namespace {

constexpr double kAnchoA4 = 595.276, kAltoA4 = 841.89, kMargen = 28.3465;
constexpr double kBanda = 31.18;  // 11 mm

struct Palabra {
  std::string texto;
  double x0, y0, x1, y1;  // from the top left corner of the page, in points
};

std::vector<Palabra> Palabras(const fs::path& pdf, int pagina) {
  std::string p = std::to_string(pagina);
  std::string xml = Salida("pdftotext", {"-bbox", "-f", p, "-l", p, pdf.string(), "-"});
  static const std::regex kPalabra(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<Palabra> v;
  for (std::sregex_iterator it(xml.begin(), xml.end(), kPalabra), fin; it != fin; ++it)
    v.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return v;
}

// A page rendered as RGB pixels.
struct Imagen {
  int ancho = 0, alto = 0;
  std::string rgb;
  // Pixels within `tolerancia` of a colour.
  int Cuantos(int r, int g, int b, int tolerancia = 40) const {
    int n = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
      n += std::abs(static_cast<unsigned char>(rgb[i]) - r) <= tolerancia &&
           std::abs(static_cast<unsigned char>(rgb[i + 1]) - g) <= tolerancia &&
           std::abs(static_cast<unsigned char>(rgb[i + 2]) - b) <= tolerancia;
    return n;
  }
};

Imagen Renderizar(const fs::path& pdf, int pagina, const fs::path& base) {
  std::string p = std::to_string(pagina);
  Salida("pdftoppm", {"-r", "50", "-f", p, "-l", p, "-singlefile", pdf.string(), base.string()});
  std::string datos = Leer(base.string() + ".ppm");
  std::istringstream in(datos);
  std::string magia;
  int maximo = 0;
  Imagen img;
  in >> magia >> img.ancho >> img.alto >> maximo;
  in.get();
  if (magia != "P6" || maximo != 255) return {};
  img.rgb = datos.substr(static_cast<size_t>(in.tellg()));
  return img;
}

class ConversionPdf : public CertificadoTest {
 protected:
  void SetUp() override {
    for (const char* p : {"wkhtmltopdf", "qpdf", "pdfinfo", "pdftotext", "pdftoppm", "pdfimages"})
      if (os::BuscarPrograma(p).empty()) GTEST_SKIP() << "Falta el programa " << p << " (scripts/deps.sh lo instala)";
    CertificadoTest::SetUp();
    capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas" / "certificado";
    fs::create_directories(capturas);
  }

  static std::string Texto(const fs::path& pdf, int pagina) {
    std::string p = std::to_string(pagina);
    return Salida("pdftotext", {"-f", p, "-l", p, pdf.string(), "-"});
  }
  static int Imagenes(const fs::path& pdf) {
    std::string lista = Salida("pdfimages", {"-list", pdf.string()});
    return static_cast<int>(std::count(lista.begin(), lista.end(), '\n')) - 2;  // two heading lines
  }

  fs::path capturas;
};

TEST_F(ConversionPdf, TresPaginasConPieEImagenes) {
  EscribirBinario(programa / "bmp" / "flechaB.bmp", Bmp(90, 30, 0, 160, 60));
  EscribirBinario(programa / "bmp" / "escala.bmp", Bmp(90, 30, 220, 120, 0));
  const std::string foto = Bmp(80, 60, 40, 80, 220);

  VORDA_TO_MODELOCERTIFICADO m(std::string(PV_SOURCE_DIR) + "/app/reports/tests/fixtures/certificado_tres_paginas.html");
  Observar(m);
  const fs::path html = documentos / "Casa.html", pdf = documentos / "Casa.pdf";
  m.NombreDocumento(html);
  m.ListaVariables.emplace_back("TITULO", TextoHTML("<script>alert(1)</script> & \"x\""));
  m.ListaVariables.emplace_back("AÑO", "2026");
  m.ListaVariables.emplace_back("IMPORTE", "100 € ŝ");
  m.ListaVariables.emplace_back("FLECHA", m.ImagenPrograma("flechaB.bmp"));
  m.ListaVariables.emplace_back("ESCALA", m.ImagenPrograma("escala.bmp"));
  m.ListaVariables.emplace_back("FOTO", m.ImagenGenerada("foto.bmp", {foto.begin(), foto.end()}));
  for (const char* n : {"Fachada norte", "Fachada sur", "Cubierta"})
    m.ListaCerramientos.emplace_back(n, "Fachada", "25,00", "0,45", "Estimado");
  m.ListaCerramientosCapas.emplace_back("Muro de ladrillo", "", "", "", "");
  m.ListaCerramientosCapas.back().Capas.emplace_back("Ladrillo", "0,85", "1800", "1", "10", "0,14", "0,115");

  auto t0 = std::chrono::steady_clock::now();
  ResultadoDocumento r = m.EscribirDocumento(html.string(), "1234567AB1234C0001XY", "16/12/2026");
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  std::cout << "Documento de tres páginas: " << ms << " ms\n";
  RecordProperty("milisegundos", static_cast<int>(ms));

  ASSERT_TRUE(r.Correcto()) << r.error;
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(abiertos, std::vector<fs::path>{pdf});
  EXPECT_EQ(Contenido(documentos), (std::vector<std::string>{"Casa.html", "Casa.pdf", "Casa_imagenes"}));
  EXPECT_EQ(Contenido(documentos / "Casa_imagenes"),
            (std::vector<std::string>{"escala.bmp", "flechaB.bmp", "foto.bmp"}));

  std::string info = Salida("pdfinfo", {pdf.string()});
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  EXPECT_EQ(Imagenes(pdf), 3);

  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("página " + std::to_string(i));
    std::string texto = Texto(pdf, i);
    EXPECT_NE(texto.find("Fecha 16/12/2026"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Ref. Catastral 1234567AB1234C0001XY"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Página " + std::to_string(i) + " de 3"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("SCRIPT_EJECUTADO"), std::string::npos);

    // The footer lies in the bottom band, under the body; left, centre and right.
    std::vector<Palabra> palabras = Palabras(pdf, i);
    ASSERT_FALSE(palabras.empty());
    const double limite = kAltoA4 - kBanda;
    std::vector<Palabra> pie;
    for (const Palabra& p : palabras) {
      if (p.y0 >= limite)
        pie.push_back(p);
      else
        EXPECT_LE(p.y1, limite) << p.texto;
    }
    ASSERT_EQ(pie.size(), 2u + 3u + 4u);
    EXPECT_EQ(pie[0].texto, "Fecha");
    EXPECT_NEAR(pie[0].x0, kMargen, 0.5);
    EXPECT_EQ(pie[2].texto, "Ref.");
    EXPECT_NEAR((pie[2].x0 + pie[4].x1) / 2, kAnchoA4 / 2, 0.5);
    EXPECT_EQ(pie[8].texto, "3");
    EXPECT_NEAR(pie[8].x1, kAnchoA4 - kMargen, 0.5);

    Salida("pdftoppm", {"-r", "60", "-png", "-f", std::to_string(i), "-l", std::to_string(i), "-singlefile",
                        pdf.string(), (capturas / ("tres_paginas-" + std::to_string(i))).string()});
    EXPECT_TRUE(fs::exists(capturas / ("tres_paginas-" + std::to_string(i) + ".png")));
  }
  std::string primera = Texto(pdf, 1);
  EXPECT_NE(primera.find("Edificio: <script>alert(1)</script> & \"x\""), std::string::npos) << primera;
  EXPECT_NE(primera.find("Año: 2026"), std::string::npos) << primera;
  EXPECT_NE(primera.find("Importe: 100 € ŝ"), std::string::npos) << primera;
  EXPECT_NE(Texto(pdf, 2).find("Fachada norte"), std::string::npos);
  EXPECT_NE(Texto(pdf, 3).find("Muro de ladrillo"), std::string::npos);

  // The three pictures are shown on the first page.
  Imagen img = Renderizar(pdf, 1, tmp / "pagina1");
  ASSERT_GT(img.ancho, 0);
  EXPECT_GT(img.Cuantos(0, 160, 60), 200);
  EXPECT_GT(img.Cuantos(220, 120, 0), 200);
  EXPECT_GT(img.Cuantos(40, 80, 220), 500);
}

TEST_F(ConversionPdf, ReferenciaConComillasYCarpetaConBlancoYEnie) {
  EscribirBinario(programa / "bmp" / "flechaB.bmp", Bmp(90, 30, 0, 160, 60));
  const fs::path obra = tmp / "Obra ñ";
  fs::create_directories(obra);
  auto m = Modelo("<html><body><p>Obra</p><img src=\"_FLECHA_\" width=150 height=50></body></html>\n");
  const fs::path html = obra / "Casa ñ.html", pdf = obra / "Casa ñ.pdf";
  m.NombreDocumento(html);
  m.ListaVariables.emplace_back("FLECHA", m.ImagenPrograma("flechaB.bmp"));
  const std::string referencia = "A\"B & C %PATH% $(touch x) `touch y` (Ñ€)";
  ResultadoDocumento r = m.EscribirDocumento(html.string(), referencia, "16/12/2026");
  ASSERT_TRUE(r.Correcto()) << r.error;
  EXPECT_EQ(r.rutaPdf, pdf);
  EXPECT_EQ(Contenido(obra), (std::vector<std::string>{"Casa ñ.html", "Casa ñ.pdf", "Casa ñ_imagenes"}));
  EXPECT_TRUE(fs::exists(obra / "Casa ñ_imagenes" / "flechaB.bmp"));
  EXPECT_EQ(Imagenes(pdf), 1);
  EXPECT_NE(Texto(pdf, 1).find("Ref. Catastral " + referencia), std::string::npos) << Texto(pdf, 1);
  for (const fs::path& carpeta : {obra, tmp.ruta(), programa, fs::current_path()})
    for (const char* f : {"x", "y"}) EXPECT_FALSE(fs::exists(carpeta / f)) << carpeta / f;
  Salida("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf.string(), (capturas / "blanco_y_enie").string()});
}

// A picture the document names but that does not exist: no PDF, and the
// reason is told in Spanish, without the converter's English line.
TEST_F(ConversionPdf, ImagenQueFaltaSeDiceEnEspanol) {
  auto m = Modelo("<html><body><p>Obra</p><img src=\"_FOTO_\" width=150 height=50></body></html>\n");
  const fs::path html = documentos / "Casa.html";
  m.NombreDocumento(html);
  m.ListaVariables.emplace_back("FOTO", "no_existe.bmp");
  ResultadoDocumento r = m.EscribirDocumento(html.string(), "", "16/12/2026");
  EXPECT_FALSE(r.Correcto());
  EXPECT_FALSE(fs::exists(documentos / "Casa.pdf"));
  EXPECT_NE(r.error.find("no se pudo cargar una imagen u otro fichero del documento"), std::string::npos) << r.error;
  EXPECT_EQ(r.error.find("Exit with code"), std::string::npos) << r.error;
  EXPECT_EQ(r.error.find("network error"), std::string::npos) << r.error;
  ASSERT_FALSE(host.mensajes.empty());
  EXPECT_EQ(host.mensajes.back().texto, r.error);
  EXPECT_TRUE(abiertos.empty());
}

}  // namespace
}  // namespace certificado::prueba
