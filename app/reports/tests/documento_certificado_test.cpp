// The certificate model and its document writer on small templates, with a
// stand-in converter: template language, markers, encoding, escaping,
// pictures and the failure paths.

#include <climits>
#include <functional>

#include "app/reports/tests/certificado_prueba.h"

namespace certificado::prueba {
namespace {

// A cell and a row as the tables are written.
std::string C(const char* apertura, const std::string& valor) {
  return std::string("\t\t") + apertura + "\n\t\t\t<P CLASS=\"western\" ALIGN=CENTER>" + valor + "</P>\n\t\t</TD>\n";
}
std::string F(const std::string& celdas) { return "\t<TR VALIGN=MIDDLE>\n" + celdas + "\t</TR>\n"; }
constexpr const char* TD = "<TD>";
constexpr const char* TDB = "<TD >";

// A row: first cell opening `primera`, the others `otras`, values "<p>1".."<p>n".
std::string FilaDe(const char* primera, const char* otras, const std::string& p, int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += C(i == 1 ? primera : otras, p + std::to_string(i));
  return F(s);
}

std::string CabeceraCondensaciones() {
  std::string s = C(TD, "Tipo") + C(TD, "Nombre") + C(TD, "F1") + C(TD, "F2");
  for (int i = 0; i <= 10; ++i) s += C(TD, "Capa" + std::to_string(i));
  s += "\t\t<TD>\t\t\t<P CLASS=\"western\" ALIGN=CENTER>Cumplimiento</P>\n\t\t</TD>\n";
  return F(s);
}

class DocumentoCertificado : public CertificadoTest {
 protected:
  // Writes the document of `m` as documentos/Casa.html with the stand-in
  // converter and returns the HTML as UTF-8.
  std::string Escribir(VORDA_TO_MODELOCERTIFICADO& m) {
    if (!fs::exists(programa / "bmp" / "wkhtmltopdf" / "wkhtmltopdf")) ConversorCorrecto();
    ultimo = m.EscribirDocumento((documentos / "Casa.html").string(), "1234567AB1234C0001XY", "16/12/2026");
    return rtl::Cp1252ToUtf8(Leer(documentos / "Casa.html"));
  }
  ResultadoDocumento ultimo;
};

// --- Template and its choice -------------------------------------------------

TEST_F(DocumentoCertificado, EligeLaPlantillaPorElPerfilDeUso) {
  Plantilla(programa / "database" / "PLANTILLA_CERTIFICADO_VIVIENDA.html", "vivienda\n");
  Plantilla(programa / "database" / "CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html",
            "terciario\n");
  struct Caso {
    int perfil;
    const char* fichero;
    const char* contenido;
  };
  for (const Caso& c : {Caso{0, "PLANTILLA_CERTIFICADO_VIVIENDA.html", "vivienda\n"},
                        Caso{2, "PLANTILLA_CERTIFICADO_VIVIENDA.html", "vivienda\n"},
                        Caso{3, "CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html", "terciario\n"},
                        Caso{14, "CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html", "terciario\n"}}) {
    PerfilUso(c.perfil);
    VORDA_TO_MODELOCERTIFICADO m("");
    Observar(m);
    EXPECT_EQ(m.RutaPlantilla, (programa / "database" / c.fichero).string()) << c.perfil;
    EXPECT_EQ(Escribir(m), c.contenido) << c.perfil;
  }
  // A path given is used unchanged, even when no such file exists.
  VORDA_TO_MODELOCERTIFICADO dada("/no/existe/Informe HE.html");
  EXPECT_EQ(dada.RutaPlantilla, "/no/existe/Informe HE.html");
}

TEST_F(DocumentoCertificado, UnModeloNuevoEstaVacioYCopiaLaPlantilla) {
  auto m = Modelo("<html>\n<!--TAG:LISTADO_HUECOS -->\n<!--TAG:MEJORAS -->\n</html>\n");
  EXPECT_TRUE(m.ListaVariables.empty() && m.ListaCerramientos.empty() && m.ListaCerramientosCapas.empty() &&
              m.ListaHuecos.empty() && m.ListaConsumos.empty() && m.ListaProducciones.empty() &&
              m.ListaPuentesTermicos.empty() && m.ListaFuncionamiento.empty() && m.ListaEquiposCal.empty() &&
              m.ListaEquiposRef.empty() && m.ListaEquiposACS.empty() && m.ListaMejoras.empty() &&
              m.ListaCondensaciones.empty());
  EXPECT_EQ(Escribir(m), "<html>\n</html>\n");
  EXPECT_TRUE(ultimo.Correcto()) << ultimo.error;
  EXPECT_EQ(abiertos, std::vector<fs::path>{documentos / "Casa.pdf"});
  EXPECT_EQ(Contenido(documentos), (std::vector<std::string>{"Casa.html", "Casa.pdf"}));
  EXPECT_TRUE(host.mensajes.empty());
}

// --- Placeholders ---------------------------------------------------------------

TEST_F(DocumentoCertificado, Variables) {
  struct Caso {
    const char* nombre;
    std::vector<VBLE> variables;
    std::string linea, esperada;
  };
  const std::vector<Caso> casos = {
      {"dos de variables distintas: la primera de la lista", {{"A", "1"}, {"B", "2"}}, "x _B_ y _A_ z", "x _B_ y 1 z"},
      {"la misma dos veces: solo la primera", {{"A", "1"}}, "<td>_A_</td><td>_A_</td>", "<td>1</td><td>_A_</td>"},
      {"B antes que A_B: la cola de A_B", {{"B", "b"}, {"A_B", "ab"}}, "<_A_B_>", "<_Ab>"},
      {"A_B antes que B: entera", {{"A_B", "ab"}, {"B", "b"}}, "<_A_B_>", "<ab>"},
      {"al principio de la línea", {{"A", "1"}}, "_A_ inicio", "1 inicio"},
      {"variable que falta", {{"A", "1"}}, "queda _C_", "queda _C_"},
      {"el valor no se vuelve a buscar", {{"A", "_B_"}, {"B", "2"}}, "_A_", "_B_"},
      {"valor con marcas HTML, tal cual", {{"A", "1<BR>2 &amp;"}}, "<p>_A_</p>", "<p>1<BR>2 &amp;</p>"},
      {"sin variables", {}, "_A_", "_A_"},
  };
  for (const Caso& c : casos) {
    auto m = Modelo(c.linea + "\n");
    m.ListaVariables = c.variables;
    EXPECT_EQ(Escribir(m), c.esperada + "\n") << c.nombre;
    EXPECT_EQ(m.ListaVariables.size(), c.variables.size()) << c.nombre;  // the lists are read, not changed
  }
}

// --- Markers ----------------------------------------------------------------------

TEST_F(DocumentoCertificado, CadaMarcadorEscribeSusFilas) {
  Plantilla(programa / "database" / "PLANTILLA_MEJORAS.html", "<p>_X_</p>\n");
  struct Caso {
    const char* marcador;
    std::function<void(VORDA_TO_MODELOCERTIFICADO&)> llenar;
    std::string filas;
  };
  const std::vector<Caso> casos = {
      {"<!--TAG:LISTADO_CERRAMIENTOS",
       [](auto& m) {
         m.ListaCerramientos.emplace_back("c1", "c2", "c3", "c4", "c5");
         m.ListaCerramientos.back().Capas.emplace_back("no", "se", "imprime", "n", "n", "n", "n");
         m.ListaCerramientos.emplace_back("d1", "d2", "d3", "d4", "d5");
       },
       FilaDe(TD, TD, "c", 5) + FilaDe(TD, TD, "d", 5)},
      {"<!--TAG:LISTADO_HUECOS",
       [](auto& m) { m.ListaHuecos.emplace_back("h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"); },
       FilaDe(TDB, TD, "h", 8)},
      {"<!--TAG:LISTADO_EQUCAL", [](auto& m) { m.ListaEquiposCal.emplace_back("e1", "e2", "e3", "e4", "e5", "e6"); },
       FilaDe(TDB, TDB, "e", 6)},
      {"<!--TAG:LISTADO_EQUREF", [](auto& m) { m.ListaEquiposRef.emplace_back("r1", "r2", "r3", "r4", "r5", "r6"); },
       FilaDe(TDB, TDB, "r", 6)},
      {"<!--TAG:LISTADO_EQUACS", [](auto& m) { m.ListaEquiposACS.emplace_back("a1", "a2", "a3", "a4", "a5", "a6"); },
       FilaDe(TDB, TDB, "a", 6)},
      {"<!--TAG:LISTADO_CONSUMOS", [](auto& m) { m.ListaConsumos.emplace_back("k1", "k2", "k3", "k4"); },
       FilaDe(TDB, TD, "k", 4)},
      {"<!--TAG:MEJORAS",
       [](auto& m) {
         m.ListaMejoras.emplace_back("no se imprime");
         m.ListaMejoras.back().Variables.emplace_back("X", "valor");
       },
       "<P CLASS=\"western\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm\"><B>MEJORA 1</B></P>\n<p>valor</p>\n"},
      {"<!--TAG:CONDENSACIONES_MUROS", [](auto&) {}, CabeceraCondensaciones()},
      {"<!--TAG:CERRAMIENTOS_CAPAS",
       [](auto& m) {
         m.ListaCerramientosCapas.emplace_back("Muro", "", "", "", "");
         m.ListaCerramientosCapas.back().Capas.emplace_back("m1", "m2", "m3", "m4", "m5", "m6", "m7");
       },
       "\t\t\t<P CLASS=\"western\" ALIGN=LEFT>Composici&oacute;n: Muro</P>\n"
       "<TABLE BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0 width=\"100%\">\n"
       "\t<COL WIDTH=40%>\n\t<COL WIDTH=10%>\n\t<COL WIDTH=10%>\n\t<COL WIDTH=10%>\n\t<COL WIDTH=10%>\n"
       "\t<COL WIDTH=10%>\n\t<COL WIDTH=10%>\n" +
           F(C(TD, "Nombre de la capa") + C(TD, "cond<BR>[W/(mK)]") + C(TD, "den<BR>[kg/m<sup>3</sup>]") +
             C(TD, "Cp<BR>[kJ/(kgK)]") + C(TD, "&mu;<BR>[adim.]") + C(TD, "rterm<BR>[m<sup>2</sup>K/W]") +
             C(TD, "esp<BR>[m]")) +
           FilaDe(TD, TD, "m", 7) + "</TABLE>\n"},
      {"<!--TAG:LISTADO_PRODUCCIONES", [](auto& m) { m.ListaProducciones.emplace_back("p1", "p2", "p3", "p4"); },
       FilaDe(TDB, TD, "p", 4)},
      {"<!--TAG:LISTADO_PUENTESTERMICOS",
       [](auto& m) { m.ListaPuentesTermicos.emplace_back("t1", "t2", "t3", "t4", "t5"); }, FilaDe(TDB, TD, "t", 5)},
      {"<!--TAG:LISTADO_FUNCIONAMIENTO",
       [](auto& m) { m.ListaFuncionamiento.emplace_back("f1", "f2", "f3", "f4", "f5", "f6"); },
       FilaDe(TDB, TD, "f", 6)},
  };
  for (const Caso& c : casos) {
    auto m = Modelo(std::string("antes\n") + c.marcador + " -->\ndespués\n");
    c.llenar(m);
    EXPECT_EQ(Escribir(m), "antes\n" + c.filas + "después\n") << c.marcador;
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(DocumentoCertificado, UnaFilaDeHuecosLineaALinea) {
  auto m = Modelo("<!--TAG:LISTADO_HUECOS-->\n");
  m.ListaHuecos.emplace_back("V1", "Hueco", "2,00", "3,30", "0,70", "Estimado", "Conocido", "27");
  std::vector<std::string> lineas = Lineas(Escribir(m));
  ASSERT_EQ(lineas.size(), 26u);
  EXPECT_EQ(lineas[0], "\t<TR VALIGN=MIDDLE>");
  EXPECT_EQ(lineas[1], "\t\t<TD >");
  EXPECT_EQ(lineas[2], "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>V1</P>");
  EXPECT_EQ(lineas[3], "\t\t</TD>");
  EXPECT_EQ(lineas[4], "\t\t<TD>");
  EXPECT_EQ(lineas[5], "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>Hueco</P>");
  EXPECT_EQ(lineas[23], "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>27</P>");
  EXPECT_EQ(lineas[25], "\t</TR>");
}

TEST_F(DocumentoCertificado, ComentariosDeLosMarcadores) {
  const std::string huecos = FilaDe(TDB, TD, "h", 8);
  const std::string cerramientos = FilaDe(TD, TD, "c", 5);
  struct Caso {
    const char* nombre;
    std::string plantilla, esperada;
    bool lleno = true;
  };
  const std::vector<Caso> casos = {
      {"marcador y cierre en una línea", "a\n  <!--TAG:LISTADO_HUECOS -->\nb\n", "a\n" + huecos + "b\n"},
      {"comentario de tres líneas", "a\n<!--TAG:LISTADO_HUECOS\n_A_ relleno\n-->\nb\n", "a\n" + huecos + "b\n"},
      {"dos marcadores: el de orden 1", "a\n<!--TAG:LISTADO_HUECOS <!--TAG:LISTADO_CERRAMIENTOS -->\nb\n",
       "a\n" + cerramientos + "b\n"},
      {"otro comentario TAG se copia", "a\n<!--TAG:OTRO _A_ -->\nb\n", "a\n<!--TAG:OTRO 1 -->\nb\n"},
      {"lista vacía: sin rastro", "a\n<!--TAG:LISTADO_HUECOS\nx\n-->\nb\n", "a\nb\n", false},
      {"líneas CRLF", "a\r\n<!--TAG:LISTADO_HUECOS\r\n-->\r\nb\r\n", "a\n" + huecos + "b\n"},
  };
  for (const Caso& c : casos) {
    auto m = Modelo(c.plantilla);
    m.ListaVariables.emplace_back("A", "1");
    if (c.lleno) {
      m.ListaHuecos.emplace_back("h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8");
      m.ListaCerramientos.emplace_back("c1", "c2", "c3", "c4", "c5");
    }
    EXPECT_EQ(Escribir(m), c.esperada) << c.nombre;
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(DocumentoCertificado, UnComentarioSinCerrarOmiteElRestoYLoDiceUnaVez) {
  auto m = Modelo("a\n<!--TAG:LISTADO_HUECOS\nb\n<!--TAG:LISTADO_CONSUMOS\nc\n");
  m.ListaHuecos.emplace_back("h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8");
  EXPECT_EQ(Escribir(m), "a\n" + FilaDe(TDB, TD, "h", 8));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("plantilla.html"), std::string::npos) << host.mensajes[0].texto;
  EXPECT_NE(host.mensajes[0].texto.find("se ha omitido el resto"), std::string::npos);
  EXPECT_EQ(host.mensajes[0].titulo, "Atención");
  EXPECT_TRUE(ultimo.Correcto());  // the document is still made
}

// --- Layer tables, improvement pages, condensation ----------------------------------

TEST_F(DocumentoCertificado, TablasDeCapas) {
  VORDA_TO_MODELOCERTIFICADO m("x");
  m.ListaCerramientosCapas.emplace_back("No definido", "", "", "", "");
  m.ListaCerramientosCapas.back().Capas.emplace_back("x", "x", "x", "x", "x", "x", "x");
  m.ListaCerramientosCapas.emplace_back("Fachada", "", "", "", "");
  m.ListaCerramientosCapas.back().Capas.emplace_back("Ladrillo", "0,85", "1800", "1", "10", "0,14", "0,115");
  m.ListaCerramientosCapas.back().Capas.emplace_back("Yeso", "0,57", "1150", "1", "6", "0,03", "0,015");
  m.ListaCerramientosCapas.emplace_back("No definido ", "", "", "", "");
  m.EscribirCerramientosCapas();
  std::vector<std::string> l = Lineas(m.Salida);
  const size_t filaCabecera = 1 + 1 + 7, tamFila = 2 + 7 * 3;
  // Fachada: caption, start, 7 columns, header, 2 layers, end; "No definido ": the same without layers.
  ASSERT_EQ(l.size(), (filaCabecera + 3 * tamFila + 1) + (filaCabecera + tamFila + 1));
  EXPECT_EQ(l[0], "\t\t\t<P CLASS=\"western\" ALIGN=LEFT>Composici&oacute;n: Fachada</P>");
  EXPECT_EQ(l[1], "<TABLE BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0 width=\"100%\">");
  EXPECT_EQ(l[2], "\t<COL WIDTH=40%>");
  EXPECT_EQ(l[8], "\t<COL WIDTH=10%>");
  EXPECT_EQ(l[9], "\t<TR VALIGN=MIDDLE>");
  EXPECT_EQ(l[filaCabecera + tamFila + 2], "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>Ladrillo</P>");
  EXPECT_EQ(l[filaCabecera + 2 * tamFila + 2], "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>Yeso</P>");
  EXPECT_EQ(l[filaCabecera + 2 * tamFila + 20], "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>0,015</P>");
  EXPECT_EQ(l[filaCabecera + 3 * tamFila], "</TABLE>");
  const size_t segunda = filaCabecera + 3 * tamFila + 1;
  EXPECT_EQ(l[segunda], "\t\t\t<P CLASS=\"western\" ALIGN=LEFT>Composici&oacute;n: No definido </P>");
  EXPECT_EQ(l[segunda + filaCabecera + 2], "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>Nombre de la capa</P>");
  EXPECT_EQ(l.back(), "</TABLE>");
  EXPECT_EQ(m.Salida.find("No definido<"), std::string::npos);
}

TEST_F(DocumentoCertificado, PaginasDeMejoras) {
  Plantilla(programa / "database" / "PLANTILLA_MEJORAS.html", "<p>Residencial _TITULO_ _TITULO_ _GENERAL_</p>\n");
  Plantilla(programa / "database" / "PLANTILLA_MEJORAS_TERCIARIO.html", "<p>Terciario _TITULO_</p>\n");
  const std::string cabecera = "<P CLASS=\"western\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm\"><B>MEJORA ";
  const std::string salto =
      "<P CLASS=\"TITULOS\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm; page-break-before: always\"> \n";
  auto mejoras = [](int n) {
    std::vector<MEJORA> v;
    for (int i = 1; i <= n; ++i) {
      v.emplace_back("Mejora " + std::to_string(i));
      v.back().Variables.emplace_back("TITULO", "M" + std::to_string(i));
    }
    return v;
  };
  struct Caso {
    int perfil, cuantas;
    std::string esperada;
  };
  const std::vector<Caso> casos = {
      {2, 0, ""},
      {2, 1, cabecera + "1</B></P>\n<p>Residencial M1 _TITULO_ _GENERAL_</p>\n"},
      {2, 3,
       cabecera + "1</B></P>\n<p>Residencial M1 _TITULO_ _GENERAL_</p>\n" + salto + cabecera +
           "2</B></P>\n<p>Residencial M2 _TITULO_ _GENERAL_</p>\n" + salto + cabecera +
           "3</B></P>\n<p>Residencial M3 _TITULO_ _GENERAL_</p>\n"},
      {3, 2, cabecera + "1</B></P>\n<p>Terciario M1</p>\n" + salto + cabecera + "2</B></P>\n<p>Terciario M2</p>\n"},
  };
  for (const Caso& c : casos) {
    PerfilUso(c.perfil);
    VORDA_TO_MODELOCERTIFICADO m("x");
    m.ListaVariables.emplace_back("GENERAL", "no llega a las mejoras");
    m.ListaMejoras = mejoras(c.cuantas);
    m.EscribirMejoras();
    EXPECT_EQ(m.Salida, c.esperada) << c.perfil << " " << c.cuantas;
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(DocumentoCertificado, SinPlantillaDeMejorasCadaPaginaLlevaSuTituloYUnMensaje) {
  PerfilUso(3);
  auto m = Modelo("a\n<!--TAG:MEJORAS-->\nb\n");
  m.ListaMejoras.emplace_back("uno");
  m.ListaMejoras.emplace_back("dos");
  const std::string cabecera = "<P CLASS=\"western\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm\"><B>MEJORA ";
  EXPECT_EQ(Escribir(m), "a\n" + cabecera + "1</B></P>\n" +
                             "<P CLASS=\"TITULOS\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm; page-break-before: always\"> \n" +
                             cabecera + "2</B></P>\nb\n");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("PLANTILLA_MEJORAS_TERCIARIO.html"), std::string::npos);
  EXPECT_TRUE(ultimo.Correcto());
}

TEST_F(DocumentoCertificado, TablaDeCondensaciones) {
  auto textos = [](const char* p, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(p + std::to_string(i));
    return v;
  };
  auto compo = [&](int capas1, int capas2) {
    CONDENSACION_COMPO c;
    c.Nombre = "Fachada";
    c.Tipo = "Muro";
    c.Cumplimiento = "Cumple";
    c.F1_1 = "no";
    c.F1_2 = "no";
    c.F2_1 = "0,78";
    c.F2_2 = "0,61";
    c.Capas_1 = textos("a", capas1);
    c.Capas_2 = textos("b", capas2);
    return c;
  };
  auto capas = [&](const char* p, int n) {
    std::string s;
    for (const std::string& t : textos(p, n)) s += C(TD, t);
    return s;
  };
  auto filas = [&](int capas1, int capas2) {
    return F(C("<TD rowspan=\"2\">", "Muro") + C("<TD rowspan=\"2\">", "Fachada") + C(TD, "FRsi") + C(TD, "0,78") +
             capas("a", capas1) + "\t\t<TD></TD>\n") +
           F(C(TD, "FRsi,min") + C(TD, "0,61") + capas("b", capas2) +
             "\t\t<TD>\t\t\t<P CLASS=\"western\" ALIGN=CENTER>Cumple</P>\n\t\t</TD>\n");
  };
  struct Caso {
    std::vector<std::pair<int, int>> compos;
  };
  for (const Caso& c : {Caso{{}}, Caso{{{11, 11}}}, Caso{{{3, 11}, {0, 2}}}}) {
    VORDA_TO_MODELOCERTIFICADO m("x");
    std::string esperada = CabeceraCondensaciones();
    for (auto [a, b] : c.compos) {
      m.ListaCondensaciones.push_back(compo(a, b));
      esperada += filas(a, b);
    }
    m.EscribirCondensaciones();
    EXPECT_EQ(m.Salida, esperada) << c.compos.size();
  }
  // The header alone is 16 cells; an eleven-text record has 16 and 14 cell openings.
  VORDA_TO_MODELOCERTIFICADO m("x");
  m.EscribirCondensaciones();
  auto aperturas = [](const std::string& s) {
    size_t n = 0;
    for (size_t p = s.find("<TD"); p != std::string::npos; p = s.find("<TD", p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(aperturas(m.Salida), 16u);
  m.Salida.clear();
  m.ListaCondensaciones.push_back(compo(11, 11));
  m.EscribirCondensaciones();
  EXPECT_EQ(aperturas(m.Salida), 16u + 16u + 14u);
}

// --- Encoding and escaping ----------------------------------------------------------

TEST_F(DocumentoCertificado, PlantillaYSalidaEnWindows1252) {
  EscribirBinario(tmp / "w.html", "<p>_A\xD1O_ \xE1</p>\n<p>_VALOR_</p>\n");
  VORDA_TO_MODELOCERTIFICADO m((tmp / "w.html").string());
  Observar(m);
  m.ListaVariables.emplace_back("AÑO", "2026");
  m.ListaVariables.emplace_back("VALOR", "100 € ŝ");
  Escribir(m);
  EXPECT_EQ(Leer(documentos / "Casa.html"), "<p>2026 \xE1</p>\n<p>100 \x80 &#349;</p>\n");
}

TEST_F(DocumentoCertificado, TextoHTMLEscapaLosTextosDelProyecto) {
  EXPECT_EQ(TextoHTML("<script>alert(1)</script> & \"x\" 'y'"),
            "&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;x&quot; &#39;y&#39;");
  EXPECT_EQ(TextoHTML("Año 2026 €"), "Año 2026 €");
  EXPECT_EQ(TextoHTML(""), "");
}

TEST(CadenasCertificado, EnteroACadenaYEntreComillas) {
  EXPECT_EQ(EnteroACadena(0), "0");
  EXPECT_EQ(EnteroACadena(-12), "-12");
  EXPECT_EQ(EnteroACadena(INT_MIN), "-2147483648");
  EXPECT_EQ(EntreComillas("C:\\obras\\mi casa.pdf"), "\"C:\\obras\\mi casa.pdf\"");
  EXPECT_EQ(EntreComillas(""), "\"\"");
  EXPECT_EQ(EntreComillas("a\"b"), "\"a\"b\"");
}

TEST(CadenasCertificado, NombreDelPdf) {
  EXPECT_EQ(NombrePdf("/obras/Casa.html"), fs::path("/obras/Casa.pdf"));
  EXPECT_EQ(NombrePdf("/obras/x.html/b.html"), fs::path("/obras/x.html/b.pdf"));
  EXPECT_EQ(NombrePdf("/obras/a.html.html"), fs::path("/obras/a.html.pdf"));
  EXPECT_EQ(NombrePdf("/obras/CASA.HTML"), fs::path("/obras/CASA.pdf"));
  EXPECT_EQ(NombrePdf("informe"), fs::path("informe.pdf"));
}

// --- Pictures -------------------------------------------------------------------------

TEST_F(DocumentoCertificado, ImagenesEnSuCarpetaJuntoAlDocumento) {
  EscribirBinario(programa / "bmp" / "flechaB.bmp", "flecha");
  auto m = Modelo("<img src=\"_FLECHA_\">\n<img src=\"_FOTO_\">\n");
  m.NombreDocumento(documentos / "Casa.html");
  m.ListaVariables.emplace_back("FLECHA", m.ImagenPrograma("flechaB.bmp"));
  m.ListaVariables.emplace_back("FOTO", m.ImagenGenerada("../foto obra.jpg", {'j', 'p', 'g'}));
  EXPECT_EQ(Escribir(m), "<img src=\"Casa_imagenes/flechaB.bmp\">\n<img src=\"Casa_imagenes/foto%20obra.jpg\">\n");
  EXPECT_EQ(Leer(documentos / "Casa_imagenes" / "flechaB.bmp"), "flecha");
  EXPECT_EQ(Leer(documentos / "Casa_imagenes" / "foto obra.jpg"), "jpg");
  EXPECT_EQ(Contenido(documentos / "Casa_imagenes"), (std::vector<std::string>{"flechaB.bmp", "foto obra.jpg"}));

  VORDA_TO_MODELOCERTIFICADO otro("x");
  otro.NombreDocumento("/obras/Obra ñ/Casa ñ.html");
  EXPECT_EQ(otro.ImagenPrograma("flechaB.bmp"), "Casa%20%C3%B1_imagenes/flechaB.bmp");
}

TEST_F(DocumentoCertificado, UnaImagenDelProgramaQueFaltaDetieneElDocumento) {
  EscribirBinario(documentos / "Casa.html", "anterior");
  auto m = Modelo("<img src=\"_FLECHA_\">\n");
  m.NombreDocumento(documentos / "Casa.html");
  m.ListaVariables.emplace_back("FLECHA", m.ImagenPrograma("flechaZ.bmp"));
  ConversorCorrecto();
  Escribir(m);
  EXPECT_FALSE(ultimo.html);
  EXPECT_FALSE(ultimo.pdf);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("flechaZ.bmp"), std::string::npos) << host.mensajes[0].texto;
  EXPECT_EQ(Leer(documentos / "Casa.html"), "anterior");
  EXPECT_EQ(Contenido(documentos), std::vector<std::string>{"Casa.html"});
  EXPECT_FALSE(fs::exists(tmp / "argumentos.txt"));  // the converter never ran
  EXPECT_TRUE(abiertos.empty());
}

// --- Failures --------------------------------------------------------------------------

TEST_F(DocumentoCertificado, SinPlantillaNoSeEscribeNada) {
  EscribirBinario(documentos / "Casa.html", "documento anterior");
  ConversorCorrecto();
  VORDA_TO_MODELOCERTIFICADO m((tmp / "no existe.html").string());
  Observar(m);
  ResultadoDocumento r = m.EscribirDocumento((documentos / "Casa.html").string(), "R", "16/12/2026");
  EXPECT_FALSE(r.html);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto,
            "No se pudo abrir el fichero plantilla entrada html " + (tmp / "no existe.html").string());
  EXPECT_EQ(host.mensajes[0].titulo, "Atención");
  EXPECT_EQ(r.error, host.mensajes[0].texto);
  EXPECT_EQ(Leer(documentos / "Casa.html"), "documento anterior");
  EXPECT_EQ(Contenido(documentos), std::vector<std::string>{"Casa.html"});
  EXPECT_FALSE(fs::exists(tmp / "argumentos.txt"));
  EXPECT_TRUE(abiertos.empty());
}

TEST_F(DocumentoCertificado, ElConversorRecibeUnaListaDeArgumentos) {
  auto m = Modelo("<p>x</p>\n");
  ConversorCorrecto();
  Escribir(m);
  EXPECT_TRUE(ultimo.Correcto()) << ultimo.error;
  const std::string html = (documentos / "Casa.html").string();
  std::vector<std::string> args = Lineas(Leer(tmp / "argumentos.txt"));
  ASSERT_EQ(args.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 11),
            (std::vector<std::string>{"-q", "--disable-javascript", "--encoding", "windows-1252", "--page-width",
                                      "210mm", "--page-height", "275mm", "--allow", documentos.string(), html}));
  // The body goes to a work file beside the PDF, gone afterwards.
  EXPECT_EQ(fs::path(args[11]).parent_path(), documentos);
  EXPECT_EQ(Contenido(documentos), (std::vector<std::string>{"Casa.html", "Casa.pdf"}));
  EXPECT_EQ(abiertos, std::vector<fs::path>{documentos / "Casa.pdf"});
}

TEST_F(DocumentoCertificado, FallosDeLaConversion) {
  fs::create_directories(tmp / "vacia");
  struct Caso {
    const char* nombre;
    std::optional<std::string> conversor;  // nothing: no converter in the program folder
    bool sinPath;                          // PATH finds no program
    const char* motivo;
  };
  const std::string copia = "/bin/cp '" + (tmp / "una_pagina.pdf").string() + "' \"$SALIDA\"";
  const std::vector<Caso> casos = {
      {"escribe el PDF y termina con 1", copia + "\nexit 1", false, "terminó con el código 1"},
      {"no escribe nada", "exit 0", false, "no escribió el documento"},
      {"no termina a tiempo", "sleep 30", false, "no terminó en 1 segundos"},
      {"no hay conversor", std::nullopt, true, "no se encuentra el programa wkhtmltopdf"},
      {"no hay qpdf", copia, true, "no se encuentra el programa qpdf"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove_all(programa / "bmp" / "wkhtmltopdf");
    ConversorCorrecto();
    if (c.conversor)
      Conversor(*c.conversor);
    else
      fs::remove_all(programa / "bmp" / "wkhtmltopdf");
    std::optional<Entorno> path;
    if (c.sinPath) path.emplace("PATH", (tmp / "vacia").string());
    host.Limpiar();
    abiertos.clear();
    auto m = Modelo("<p>_A_</p>\n");
    m.ListaVariables.emplace_back("A", "hecho");
    m.LimiteConversion = std::chrono::seconds(1);
    ResultadoDocumento r = m.EscribirDocumento((documentos / "Casa.html").string(), "R", "16/12/2026");
    EXPECT_TRUE(r.html);
    EXPECT_FALSE(r.pdf);
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].texto.rfind("No se pudo crear el documento pdf: ", 0), 0u) << host.mensajes[0].texto;
    EXPECT_NE(host.mensajes[0].texto.find(c.motivo), std::string::npos) << host.mensajes[0].texto;
    EXPECT_EQ(host.mensajes[0].titulo, "Atención");
    EXPECT_EQ(r.error, host.mensajes[0].texto);
    EXPECT_TRUE(abiertos.empty());
    EXPECT_EQ(Leer(documentos / "Casa.html"), "<p>hecho</p>\n");
    EXPECT_EQ(Contenido(documentos), std::vector<std::string>{"Casa.html"});  // no PDF, no work files
  }
}

TEST_F(DocumentoCertificado, UnPdfAnteriorQuedaComoEstabaSiLaConversionFalla) {
  EscribirBinario(documentos / "Casa.pdf", "pdf anterior");
  Conversor("exit 1");
  auto m = Modelo("<p>x</p>\n");
  Escribir(m);
  EXPECT_FALSE(ultimo.pdf);
  EXPECT_EQ(Leer(documentos / "Casa.pdf"), "pdf anterior");
  EXPECT_EQ(Contenido(documentos), (std::vector<std::string>{"Casa.html", "Casa.pdf"}));
}

}  // namespace
}  // namespace certificado::prueba
