// The editor's rules without a window, as tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/ui/building/cubiertas_reglas.h"
#include "app/ui/building/muros_reglas.h"
#include "app/ui/building/reglas.h"
#include "common/xml/base64.h"
#include "platform/rtl/host.h"
#include "platform/rtl/rutas.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;

// The walls' and the inclined roofs' pages name each orientation alike.
TEST(EditorEdificioReglas, OrientacionesConElMismoNombreEnMurosYCubiertas) {
  const auto cubiertas = cubiertas::Orientaciones();
  const auto muros = muros::Orientaciones();
  ASSERT_EQ(cubiertas.size(), muros.size());
  for (const cubiertas::Orientacion& c : cubiertas) {
    const auto m = std::find_if(muros.begin(), muros.end(),
                                [&](const muros::Orientacion& o) { return std::string(o.sufijo) == c.sufijo; });
    ASSERT_NE(m, muros.end()) << c.sufijo;
    EXPECT_EQ(std::string(m->titulo), c.titulo) << c.sufijo;
  }
}

TEST(EditorEdificioReglas, SelectorItemsAndHeight) {
  EXPECT_EQ(ElementosSelector(1), V{"Base"});
  EXPECT_EQ(ElementosSelector(3), (V{"Base", "Mejora_1", "Mejora_2"}));
  EXPECT_EQ(ElementosSelector(6), (V{"Base", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"}));
  EXPECT_EQ(ElementosSelector(9).size(), 6u);
  EXPECT_EQ(AltoSelector(1), 40);
  EXPECT_EQ(AltoSelector(6), 115);
  // In the editor's rows of three: 15 × 1 + 25 and 15 × 2 + 25.
  EXPECT_EQ(ColumnasSelector(1), 1);
  EXPECT_EQ(ColumnasSelector(2), 2);
  EXPECT_EQ(ColumnasSelector(6), 3);
  EXPECT_EQ(AltoSelector(3, ColumnasSelector(3)), 40);
  EXPECT_EQ(AltoSelector(4, ColumnasSelector(4)), 55);
  EXPECT_EQ(AltoSelector(6, ColumnasSelector(6)), 55);
}

struct CasoTexto {
  double valor;
  int decimales;
  bool entero;
  const char* texto;
};

class EditorEdificioTextoNumero : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(EditorEdificioTextoNumero, ShownAtItsDecimals) {
  EXPECT_EQ(TextoNumero(GetParam().valor, GetParam().decimales, GetParam().entero), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Tabla, EditorEdificioTextoNumero,
                         ::testing::Values(CasoTexto{0.456, 2, false, "0,46"}, CasoTexto{123456.7, 1, false, "123456,7"},
                                           CasoTexto{1240.5, 2, false, "1240,50"}, CasoTexto{1300.25, 2, false, "1300,25"}, CasoTexto{12345.67, 2, false, "12345,67"},
                                           CasoTexto{123456, 0, false, "123456"}, CasoTexto{9e8, 2, false, "900000000,00"}, CasoTexto{123456, 0, true, "123456"},
                                           CasoTexto{2.5, 0, true, "3"}, CasoTexto{-0.004, 2, false, "0,00"},
                                           CasoTexto{0.63, 2, false, "0,63"}));

TEST(EditorEdificioReglas, TextoComaIsTheMainWindowsRoutine) {
  EXPECT_EQ(TextoComa(0.63f, 2), "0,63");
  EXPECT_EQ(TextoComa(1234.5f, 1), "1234,5");
}

struct CasoTecleado {
  const char* texto;
  const char* recordado;
  const char* clave;
  int decimales;
  GuardaNumero guarda;
  bool entero;
  bool cambia;
  const char* mostrado;
  float valor;
  bool rechazado = false;
};

class EditorEdificioTecleado : public ::testing::TestWithParam<CasoTecleado> {};

TEST_P(EditorEdificioTecleado, ReadAsThePartStores) {
  rtl::RecordingHost host;
  rtl::HostActual actual(host);
  const CasoTecleado& c = GetParam();
  const auto n = LeerNumeroTecleado(c.texto, c.recordado, c.clave, c.decimales, c.guarda, c.entero);
  ASSERT_EQ(n.has_value(), c.cambia);
  if (!n) return;
  EXPECT_EQ(n->texto, c.mostrado);
  EXPECT_FLOAT_EQ(n->valor, c.valor);
  EXPECT_EQ(n->rechazado, c.rechazado);
  // One box at most: for a refused or replaced text, never for a good one.
  EXPECT_LE(host.mensajes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, EditorEdificioTecleado,
    ::testing::Values(
        CasoTecleado{"0,456", "0,00", "Cualquiera", 2, GuardaNumero::Mostrado, false, true, "0,46", 0.46f},
        CasoTecleado{"0,456", "0,00", "Cualquiera", 2, GuardaNumero::Validado, false, true, "0,46", 0.456f},
        CasoTecleado{"123456,7", "", "Cualquiera", 1, GuardaNumero::Mostrado, false, true, "123456,7", 123456.7f},
        CasoTecleado{"123456,7", "", "Cualquiera", 1, GuardaNumero::Validado, false, true, "123456,7", 123456.7f},
        CasoTecleado{"123456", "", "Cualquiera", 0, GuardaNumero::Validado, true, true, "123456", 123456.0f},
        CasoTecleado{"0,46", "0,46", "Cualquiera", 2, GuardaNumero::Mostrado, false, false, "", 0},
        // Out of the key's range: the substitute.
        CasoTecleado{"950000", "", "Area", 2, GuardaNumero::Validado, false, true, "0,00", 0.0f},
        // Not a number, or a quantity that cannot be: refused, the old text back.
        CasoTecleado{"abc", "0,75", "Renov", 2, GuardaNumero::Validado, false, true, "0,75", 0.75f, true},
        CasoTecleado{"", "1,50", "Long", 2, GuardaNumero::Mostrado, false, true, "1,50", 1.5f, true},
        CasoTecleado{"-5", "1240,5", "Area", 1, GuardaNumero::Mostrado, false, true, "1240,5", 1240.5f, true},
        CasoTecleado{"1e30", "3721,5", "Volumen", 1, GuardaNumero::Mostrado, false, true, "3721,5", 3721.5f, true},
        CasoTecleado{"0", "0,45", "CoefU", 2, GuardaNumero::Mostrado, false, true, "0,45", 0.45f, true},
        CasoTecleado{"-5", "40", "Cualquiera", 0, GuardaNumero::Mostrado, false, true, "40", 40.0f, true},
        // Both separators: thousands and decimals.
        CasoTecleado{"1.234,5", "12,0", "Area", 1, GuardaNumero::Mostrado, false, true, "1234,5", 1234.5f}));

// --- Pictures ---------------------------------------------------------------------

TEST(EditorEdificioReglas, PictureTextsCarryTheirBytes) {
  const std::string bytes("\xFF\xD8\xFF\x00\x01\x02", 6);
  const std::string texto = TextoImagenJPEG(bytes);
  EXPECT_EQ(texto, "<![CDATA[data:image/jpeg;base64," + CodificarBase64(bytes) + "]]>");
  EXPECT_EQ(kCabeceraImagen.size(), 32u);
  EXPECT_EQ(BytesDeTextoImagen(texto), bytes);
  EXPECT_EQ(TextoImagenJPEG(""), "<![CDATA[data:image/jpeg;base64,]]>");
  EXPECT_EQ(BytesDeTextoImagen(TextoImagenJPEG("")), "");
  // The header anywhere; the data URL without its wrapper, decoded to its last character.
  EXPECT_EQ(BytesDeTextoImagen("  <Imagen>" + texto), bytes);
  EXPECT_EQ(BytesDeTextoImagen("data:image/jpeg;base64,Zm9vYmFy"), "foobar");
  EXPECT_EQ(BytesDeTextoImagen("data:image/jpeg;base64,Zm9vYmE"), "fooba");
  // A PNG data URL, with or without CDATA markers, lines broken.
  EXPECT_EQ(BytesDeTextoImagen("data:image/png;base64,Zm9v\r\nYmFy"), "foobar");
  EXPECT_EQ(BytesDeTextoImagen("<![CDATA[data:image/png;base64,Zm9vYmFy]]>"), "foobar");
  // No picture data.
  EXPECT_FALSE(BytesDeTextoImagen("").has_value());
  EXPECT_FALSE(BytesDeTextoImagen("Zm9vYmFy").has_value());
  EXPECT_FALSE(BytesDeTextoImagen("data:image/gif;base64,Zm9v").has_value());
  EXPECT_FALSE(BytesDeTextoImagen("xx data:image/jpeg;base64,Zm9v").has_value());
}

TEST(EditorEdificioReglas, PictureKindsAndSignatures) {
  EXPECT_TRUE(EsJPEG(std::string("\xFF\xD8\xFF\xE0", 4)));
  EXPECT_FALSE(EsJPEG(std::string("\xFF\xD8", 2)));
  EXPECT_TRUE(EsPNG("\x89PNG\r\n\x1A\n...."));
  EXPECT_FALSE(EsPNG("PNG"));
  EXPECT_STREQ(FicheroImagenInformes(TipoImagenDe("Plano")), "\\bmp\\imagePlano.jpg");
  EXPECT_STREQ(FicheroImagenInformes(TipoImagenDe("Edificio")), "\\bmp\\imageEdificio.jpg");
}

// --- Help tables ---------------------------------------------------------------------

TEST(EditorEdificioReglas, HelpKeysYearsAndClassesNameTheProgramsPictures) {
  const struct {
    const char* clave;
    const char* imagen;
  } claves[] = {{"ConceptoGrupo", "\\bmp\\Concepto de grupo.bmp"},
                {"Techo ventilado", "\\bmp\\CubiertaOtro.bmp"},
                {"CubiertaIncli", "\\bmp\\Techo_Inclinado.bmp"},
                {"Profundidad suelo", "\\bmp\\SueloTerreno.bmp"},
                {"Muro Area variable", "\\bmp\\1Planofachada.bmp"},
                {"Profundidad muro", "\\bmp\\MuroTerreno.bmp"},
                {"Factor Solar 1", "\\bmp\\Factor_Solar1.bmp"},
                {"Vacio sanitario", "\\bmp\\Vacio sanitario.bmp"},
                {"Tipologias", "\\bmp\\envolvente termica.bmp"},
                {"Factor Solar 2", "\\bmp\\Factor_Solar2.bmp"},
                {"Toldos", "\\bmp\\Toldos.bmp"},
                {"Suelo no acondicionado", "\\bmp\\SueloOtro.bmp"},
                {"Cubierta Hz", "\\bmp\\CubiertaHz.bmp"},
                {"Suelo al exterior", "\\bmp\\suelo_al_exterior.bmp"},
                {"Nivel estanqueidad", "\\bmp\\Nivel_estanqueidad.bmp"},
                {"Renovaciones", "\\bmp\\Renovaciones_hora.bmp"},
                {"Persianas", "\\bmp\\Persianas.bmp"}};
  V todas;
  for (const auto& c : claves) {
    EXPECT_EQ(ImagenDeClaveAyuda(c.clave), c.imagen);
    todas.push_back(c.imagen);
  }
  EXPECT_EQ(ImagenDeClaveAyuda("toldos"), "");
  EXPECT_EQ(ImagenDeClaveAyuda("Toldos "), "");
  EXPECT_EQ(ImagenDeClaveAyuda(""), "");
  EXPECT_EQ(ImagenValoresU(2019), "\\bmp\\UCTE.bmp");
  EXPECT_EQ(ImagenValoresU(2013), "\\bmp\\Construccion_2013.bmp");
  EXPECT_EQ(ImagenValoresU(2000), "\\bmp\\Construccion_Antigua.bmp");
  EXPECT_EQ(ImagenValoresU(1979), "\\bmp\\NBECT79.bmp");
  EXPECT_EQ(ImagenValoresU(2006), "");
  for (int a : {2019, 2013, 2000, 1979}) todas.push_back(ImagenValoresU(a));
  for (ClaseElemento c : {ClaseElemento::Muro, ClaseElemento::Cubierta, ClaseElemento::Suelo}) {
    EXPECT_EQ(ImagenDeClase(c, -1), "");
    EXPECT_EQ(ImagenDeClase(c, 3), "");
    for (int i = 0; i < 3; ++i) todas.push_back(ImagenDeClase(c, i));
  }
  EXPECT_EQ(ImagenDeClase(ClaseElemento::Suelo, 1), "\\bmp\\SUELO_INTERIOR.bmp");
  for (const char* i : {kImagenKqlim, kImagenUAconsejado, kImagenJuntaMarco}) todas.push_back(i);
  // Every picture is delivered in the program's bmp folder.
  const fs::path bin = PV_BIN_DIR;
  if (!fs::exists(bin / "bmp")) GTEST_SKIP() << "Sin carpeta bmp en " << bin;
  for (const std::string& i : todas) EXPECT_TRUE(fs::exists(rtl::ResolverRuta(bin, i))) << i;
}

TEST(EditorEdificioReglas, PageHelpLinesKeepTheirShape) {
  for (PaginaAyuda p : {PaginaAyuda::Global, PaginaAyuda::Entorno, PaginaAyuda::Muros, PaginaAyuda::Cubiertas,
                        PaginaAyuda::Suelos, PaginaAyuda::Huecos}) {
    const V l = LineasAyudaPagina(p);
    ASSERT_FALSE(l.empty());
    for (std::size_t i = 0; i < l.size(); ++i) {
      EXPECT_FALSE(l[i].empty());
      if (l[i].rfind("\t- ", 0) == 0) {
        ASSERT_LT(i + 1, l.size());
        EXPECT_EQ(l[i + 1], " ");  // a blank between a heading and its text
      }
      EXPECT_FALSE(i > 0 && l[i] == " " && l[i - 1] == " ");
    }
  }
  EXPECT_TRUE(LineasAyudaPagina(PaginaAyuda::PuentesTermicos).empty());
  auto titulos = [](PaginaAyuda p) {
    V t;
    for (const std::string& l : LineasAyudaPagina(p))
      if (l.rfind("\t- ", 0) == 0) t.push_back(l.substr(3));
    return t;
  };
  EXPECT_EQ(titulos(PaginaAyuda::Global),
            (V{"Local habitable acondicionado/Local no habitable", "Volumen total ", "Suelo habitable ",
               "Suelo acondicionado en calefacción", "Suelo acondicionado en refrigeración", "Nº de renovaciones/hora",
               "Clase higrométrica"}));
  EXPECT_EQ(titulos(PaginaAyuda::Entorno), (V{"Ciudad:", "Sombras entorno:"}));
  EXPECT_EQ(titulos(PaginaAyuda::Muros),
            (V{"Clasificación", "Areas", "Orientaciones.", "Coef. Global de transmisión de calor (U ó transmitancia)",
               "Bases de datos"}));
  EXPECT_EQ(titulos(PaginaAyuda::Cubiertas),
            (V{"Clasificación", "Areas", "Orientaciones.", "Coef. Global de transmisión de calor."}));
  EXPECT_EQ(titulos(PaginaAyuda::Suelos), (V{"Clasificación", "Areas", "Coef. Global de transmisión de calor."}));
  EXPECT_TRUE(titulos(PaginaAyuda::Huecos).empty());
  // The hygrometric classes cite the 2016 standard.
  bool cita = false;
  for (const std::string& l : LineasAyudaPagina(PaginaAyuda::Global)) cita |= l.find("13788:2016") != std::string::npos;
  EXPECT_TRUE(cita);
}

TEST(EditorEdificioReglas, NotesAreOnePerButton) {
  V botones;
  for (const NotaAyuda& n : NotasAyuda()) {
    EXPECT_EQ(NotaDeBoton(n.boton), &n);
    botones.push_back(n.boton);
  }
  EXPECT_EQ(botones, (V{"BitBtn5", "BitBtn48", "BitBtn59", "BitBtn1", "BitBtn67", "BitBtn7", "BitBtn8", "BitBtn16",
                        "BitBtn17", "BitBtn6", "BitBtn35", "BitBtn68"}));
  EXPECT_EQ(NotaDeBoton("BitBtn36"), nullptr);
}

}  // namespace
}  // namespace editor
