// Project XML files of earlier versions: the frame of the reader (which
// building element, the version, the companion file, the end of the read),
// the main window's controls held until the open succeeds, and files that
// cannot be read.

#include <gtest/gtest.h>

#include "antiguos_prueba.h"
#include "imagenes_prueba.h"

namespace {

TEST(LectorXmlAntiguoMarco, SinVersionSoloElPrimerEdificioYNombresEnCualquierCaja) {
  EntornoAntiguo en;
  en.ventana.PonerTexto("EditVersion", "VORDA 2026.09.30");
  ASSERT_TRUE(en.Abrir(RutaFixture("antiguo_sin_version.xml")));
  ASSERT_EQ(en.Gestor().NumEdificios(), 1);
  Edificio& e = en.Edif("Viejo");
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.Version, "");
  EXPECT_EQ(d.Edificio_Titulo, "Casa del Pinar");  // the second Vorda is not read
  EXPECT_EQ(e.GetLocalizacion().Provincia, "Soria");  // DATOS_GEOGRAFICOS / PROVINCIA
  EXPECT_EQ(e.GetLocalizacion().asnm, 1063);
  // Without a version the bedrooms are the double ones.
  EXPECT_EQ(e.GetVentilacion().N_dormitorios_dobles[0], 4);
  EXPECT_EQ(e.GetVentilacion().N_cuartos_de_banyo[0], 2);
  // The program's version stays: the file's is not the program's.
  EXPECT_EQ(en.ventana.Texto("EditVersion"), "VORDA 2026.09.30");
  EXPECT_EQ(en.ventana.Texto("Caption"), RutaFixture("antiguo_sin_version.xml"));
}

TEST(LectorXmlAntiguoMarco, SinTipoDeUsoNoSeLeenHorariosYAlFinalPerfilResidencial) {
  EntornoAntiguo en;
  const PerfilHorario antes = en.Activo().GetDatosGenerales().C1Laborable;
  ASSERT_TRUE(en.Abrir(RutaFixture("antiguo_sin_version.xml")));
  Edificio& e = en.Edif("Viejo");
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.Tiposimulacion, "Certificacion");
  EXPECT_EQ(d.Tipo, "");
  EXPECT_EQ(d.C1Laborable, antes);  // C7 0.5 of the file is not read
  const auto perfil = en.operaciones.LlamadasA("AplicarPerfilUso");
  ASSERT_EQ(perfil.size(), 1u);
  EXPECT_EQ(perfil[0].edificio, &e);
  EXPECT_EQ(perfil[0].argumentos, std::vector<std::string>{"Residencial"});

  // With a use type the profile is kept.
  EntornoAntiguo otro;
  ASSERT_TRUE(otro.Abrir(RutaFixture("antiguo_v510.xml")));
  EXPECT_TRUE(otro.operaciones.LlamadasA("AplicarPerfilUso").empty());
}

TEST(LectorXmlAntiguoMarco, CompaneroEnUnaVarianteConSuPropiaVersion) {
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    EntornoAntiguo en;
    const bool nuevo = std::string(modo) == "Nuevo";
    // The open project's date, as its base building holds it and the window
    // shows it.
    DatosGenerales d = en.Edif("Viejo").GetDatosGenerales();
    d.Fecha = "01/01/2000";
    en.Edif("Viejo").SetDatosGenerales(d);
    en.ventana.PonerTexto("DateTimePicker1", "01/01/2000");
    en.ventana.PonerTexto("EditVersion", "VORDA 2026.09.30");
    ASSERT_TRUE(en.Abrir(RutaFixture("antiguo_v61.xml"), modo));
    const char* base = nuevo ? "Viejo" : "Mejora_1";
    const char* variante = nuevo ? "Mejora_1" : "Mejora_2";
    ASSERT_EQ(en.Gestor().NumEdificios(), nuevo ? 2 : 3);
    Edificio& b = en.Edif(base);
    Edificio& m = en.Edif(variante);
    EXPECT_TRUE(en.Gestor().EsActivo(variante));
    EXPECT_EQ(b.GetDatosGenerales().Version, "VORDAPLUS v6.1");
    EXPECT_EQ(m.GetDatosGenerales().Version, "VORDAPLUS v5.09");
    EXPECT_EQ(m.GetDatosGenerales().Edificio_Titulo, "Piso Gran Vía mejorado");
    // The companion's own location, over the copy of the base building's.
    EXPECT_EQ(m.GetLocalizacion().latitud, 0.0f);
    EXPECT_EQ(m.GetLocalizacion().Municipio, "Madrid");
    EXPECT_NE(b.GetCalculo(), nullptr);
    EXPECT_NE(m.GetCalculo(), nullptr);
    // Each call tests its own version: 5.09 gives no recovery warning.
    EXPECT_EQ(m.GetDatosGenerales().Recuperador, "SensibleConBypass");
    // The companion's file names no base for it, and it stands elsewhere
    // than the base file: at the data set of 1992, the standard pressure,
    // its zone box ticked. Reading never moves it: it is read as an added
    // base of its own there, rated against its own reference, and one line
    // of the open says so (after the line on the base's certificate type,
    // which its file does not give).
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string nota = en.host.mensajes[0].texto;
    EXPECT_NE(nota.find("Edificio «" + std::string(variante) + "», CodigoPostal: el fichero no dice de qué edificio es "
                        "variante, y no está donde su edificio base «" + (nuevo ? "Base" : "Mejora_1") + "»"),
              std::string::npos)
        << nota;
    for (const char* dicho : {"CP «-1992» (su base, «28013»)", "la presión «Presión total 101325 Pa» (su base, "
                              "«Función de la altura» (95000 Pa))", "«Modificar Zona climática» marcada (su base, "
                              "sin marcar)", "se lee como un edificio añadido"})
      EXPECT_NE(nota.find(dicho), std::string::npos) << dicho << "\n" << nota;
    EXPECT_FALSE(m.MismoLugar(b));
    EXPECT_TRUE(m.Anadido());
    EXPECT_EQ(en.Gestor().OrigenReferencia(&m), &m);
    EXPECT_EQ(m.GetDatosGenerales().CodigoPostal, "-1992");
    EXPECT_TRUE(m.ZonaModificada());
    const auto clima = en.operaciones.LlamadasA("ActualizarLocalizacionClima");
    ASSERT_EQ(clima.size(), 2u);
    EXPECT_EQ(clima[0].edificio, &b);
    EXPECT_EQ(clima[1].edificio, &m);
    // The companion's controls replace the base file's. Added to an open
    // project, the project's date, zone mark and version stay, and both
    // buildings take its date.
    VentanaPrincipal& w = en.ventana;
    EXPECT_EQ(w.Texto("DateTimePicker1"), nuevo ? "20/05/2015" : "01/01/2000");
    if (!nuevo) {
      EXPECT_EQ(b.GetDatosGenerales().Fecha, "01/01/2000");
      EXPECT_EQ(m.GetDatosGenerales().Fecha, "01/01/2000");
    }
    EXPECT_EQ(w.Indice("CBDatabase"), 1);
    EXPECT_TRUE(w.Marcado("RadioButton2"));
    EXPECT_FALSE(w.Marcado("RBPresiontotal"));
    // The project's zone box is its base's (unticked); added, the project's
    // stays.
    EXPECT_FALSE(w.Marcado("CBZonaclimatica"));
    // The buttons' handler stores its own pressure into the active building;
    // each building keeps the pressure of its file.
    EXPECT_EQ(b.GetLocalizacion().Pt, 95000);
    EXPECT_EQ(m.GetLocalizacion().Pt, 101325);
    // The program's version stays: the file's is not the program's.
    EXPECT_EQ(w.Texto("EditVersion"), "VORDA 2026.09.30");
  }
}

// Pressure of the base file and of its companion ("" for none): each keeps
// the pressure of its file; a companion at another pressure than its base
// stands elsewhere, and is read as an added base of its own there, named
// once.
struct CasoPresion {
  const char* base;
  const char* companero;
  int ptBase;
  int ptCompanero;
  bool normal;  // RadioButton2 at the end
};

class LectorXmlAntiguoMarcoPresion : public ::testing::TestWithParam<CasoPresion> {};

TEST_P(LectorXmlAntiguoMarcoPresion, CadaEdificioConservaLaDeSuFichero) {
  const CasoPresion& c = GetParam();
  auto geo = [](const char* pt) {
    return "<Datos_Geograficos>" + Hoja("asnm", "800") + (*pt ? Hoja("Pt", pt) : std::string()) +
           "</Datos_Geograficos>";
  };
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    EntornoAntiguo en;
    CarpetaTemporal carpeta;
    const std::string f = carpeta.Escribir("p.xml", DocumentoAntiguo("VORDAPLUS v5.10", geo(c.base)));
    if (c.companero) carpeta.Escribir("p_M.xml", DocumentoAntiguo("VORDAPLUS v5.10", geo(c.companero)));
    ASSERT_TRUE(en.Abrir(f, modo));
    const bool nuevo = std::string(modo) == "Nuevo";
    EXPECT_EQ(en.Edif(nuevo ? "Viejo" : "Mejora_1").GetLocalizacion().Pt, c.ptBase);
    const bool nombrada = c.companero != nullptr && c.ptCompanero != c.ptBase;
    if (c.companero) {
      const Edificio& m = en.Edif(nuevo ? "Mejora_1" : "Mejora_2");
      EXPECT_EQ(m.GetLocalizacion().Pt, c.ptCompanero);
      EXPECT_EQ(m.Anadido(), nombrada);
      EXPECT_EQ(en.Gestor().OrigenReferencia(&m), nombrada ? &m : &en.Edif(nuevo ? "Viejo" : "Mejora_1"));
    }
    int notas = 0;
    for (const std::string& t : en.host.Textos())
      if (t.find(", Pt: el fichero no dice de qué edificio es variante, y no está donde su edificio base") !=
              std::string::npos &&
          t.find("se lee como un edificio añadido") != std::string::npos)
        ++notas;
    EXPECT_EQ(notas, nombrada ? 1 : 0) << ::testing::PrintToString(en.host.Textos());
    EXPECT_EQ(en.ventana.Marcado("RadioButton2"), c.normal);
    EXPECT_EQ(en.ventana.Marcado("RBPresiontotal"), !c.normal);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, LectorXmlAntiguoMarcoPresion,
                         ::testing::Values(CasoPresion{"", nullptr, 101325, 0, true},
                                           CasoPresion{"95000", nullptr, 95000, 0, false},
                                           CasoPresion{"95000", "", 95000, 101325, true},
                                           CasoPresion{"", "97000", 101325, 97000, false},
                                           CasoPresion{"93000", "97000", 93000, 97000, false}));

TEST(LectorXmlAntiguoMarco, ImagenesBajoDatosGeneralesOBajoDatosEdificio) {
  const std::string imagen = "<Imagen><![CDATA[" + DataURLPNG(2, 2) + "]]></Imagen>";
  const std::string vorda = Hoja("Version", "VORDAPLUS v5.10") + "<Datos_Generales>" + imagen +
                            "</Datos_Generales><Datos_Geograficos>" + Hoja("asnm", "10") + "</Datos_Geograficos>";
  auto documento = [&](int hermanos, bool enDatosEdificio) {
    std::string s = "<DatosEnergeticosDelEdificio><DatosPersonalizados><Vorda>" + vorda + "</Vorda></DatosPersonalizados>";
    if (enDatosEdificio) s += "<DatosEdificio>" + imagen + "</DatosEdificio>";
    for (int i = enDatosEdificio ? 2 : 1; i < hermanos; ++i) s += "<Otro/>";
    return s + "</DatosEnergeticosDelEdificio>";
  };
  struct Caso {
    int hijos;
    bool enDatosEdificio;
    bool tomada;
  };
  // Six children: the picture of Datos_Generales; seven: that of DatosEdificio.
  for (const Caso c : {Caso{6, false, true}, Caso{6, true, true}, Caso{7, false, false}, Caso{7, true, true}}) {
    SCOPED_TRACE(std::to_string(c.hijos) + (c.enDatosEdificio ? " DatosEdificio" : ""));
    EntornoAntiguo en;
    CarpetaTemporal carpeta;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir("i.xml", documento(c.hijos, c.enDatosEdificio))));
    EXPECT_EQ(!en.ventana.Imagen.empty(), c.tomada);
  }
}

// Files that cannot be read: the message, and the open project and the main
// window exactly as they were, in both modes.
struct CasoRoto {
  const char* nombre;
  std::string base;
  std::string companero;  // empty: no companion
  const char* titulo;
  const char* fragmento;
};

class LectorXmlAntiguoMarcoRotos : public ::testing::TestWithParam<CasoRoto> {};

TEST_P(LectorXmlAntiguoMarcoRotos, DejanElProyectoComoEstabaYLoDicen) {
  const CasoRoto& c = GetParam();
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    EntornoAntiguo en;
    PrepararProyectoAbierto(en);
    CarpetaTemporal carpeta;
    const std::string f = carpeta.Escribir("roto.xml", c.base);
    if (!c.companero.empty()) carpeta.Escribir("roto_M.xml", c.companero);
    const FotoProyecto antes(en.ventana);
    EXPECT_FALSE(en.Abrir(f, modo));
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    EXPECT_EQ(en.host.mensajes[0].titulo, c.titulo);
    EXPECT_NE(en.host.mensajes[0].texto.find(c.fragmento), std::string::npos) << en.host.mensajes[0].texto;
    EXPECT_TRUE(FotoProyecto(en.ventana) == antes);
    EXPECT_TRUE(en.operaciones.LlamadasA("ActualizarLocalizacionClima").empty());
  }
}

const std::string kBueno =
    DocumentoAntiguo("VORDAPLUS v5.10", "<Datos_Generales>" + Hoja("Fecha", "01/03/2012") + Hoja("Edificio_CP", "-2022") +
                                            "</Datos_Generales><Datos_Geograficos>" + Hoja("asnm", "100") +
                                            Hoja("Pt", "95000") + Hoja("Cambio_zona_temperatura", "NO") +
                                            "</Datos_Geograficos>");

std::string ConCapa(const std::string& numero) {
  return DocumentoAntiguo("VORDAPLUS v5.10",
                          "<Capas_materiales><C>" + Hoja("Nombre_material", "A") + Hoja("Espesor", "0.1") +
                              Hoja("Conductividad", "1") + "</C><C>" + Hoja("Nombre_material", "A") +
                              Hoja("Espesor", "0.1") + Hoja("Conductividad", "1") +
                              "</C></Capas_materiales><Composiciones><X name=\"MuroExt1\">" +
                              Hoja("NombreComposicion", "M") + Hoja("Capa", numero) + "</X></Composiciones>");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LectorXmlAntiguoMarcoRotos,
    ::testing::Values(
        CasoRoto{"base_ilegible", "<DatosEnergeticosDelEdificio><DatosPersonalizados><Vorda>", "",
                 "XML Parsing error", "XML Parsing error inside file"},
        CasoRoto{"companero_ilegible", kBueno, "<DatosEnergeticosDelEdificio><Datos", "Error al abrir el proyecto",
                 "XML Parsing error inside file"},
        CasoRoto{"companero_otra_raiz", kBueno, "<?xml version=\"1.0\"?><Proyecto/>", "Error al abrir el proyecto",
                 "First Tag should be 'DatosEnergeticosDelEdificio'"},
        CasoRoto{"sin_asnm",
                 DocumentoAntiguo("VORDAPLUS v5.10", "<Datos_Geograficos>" + Hoja("Pt", "95000") +
                                                         "</Datos_Geograficos>"),
                 "", "Error al abrir el proyecto", "'' no es un número entero válido (elemento asnm)"},
        // Without the location section every earlier version writes, the
        // version the file claims is named, not a leaf of that section.
        CasoRoto{"sin_datos_geograficos", Documento({Hoja("Version", "VORDAPLUS v5.10")}), "",
                 "Error al abrir el proyecto",
                 "dice ser de la versión «VORDAPLUS v5.10» (elemento «Version»), que no es la de este programa "
                 "(«VORDA 2026.09.30»), y no tiene la sección «Datos_Geograficos»"},
        CasoRoto{"asnm_decimal",
                 DocumentoAntiguo("VORDAPLUS v5.10",
                                  "<Datos_Geograficos>" + Hoja("asnm", "950,5") + "</Datos_Geograficos>"),
                 "", "Error al abrir el proyecto", "'950,5' no es un número entero válido (elemento asnm)"},
        CasoRoto{"pt_vacia",
                 DocumentoAntiguo("VORDAPLUS v6.1",
                                  "<Datos_Geograficos>" + Hoja("asnm", "9") + Hoja("Pt", "") + "</Datos_Geograficos>"),
                 "", "Error al abrir el proyecto", "(elemento Pt)"},
        CasoRoto{"fecha_mala",
                 DocumentoAntiguo("VORDAPLUS v5.10", "<Datos_Generales>" + Hoja("Fecha", "31/02/2012") +
                                                         "</Datos_Generales>"),
                 "", "Error al abrir el proyecto", "'31/02/2012' no es una fecha válida"},
        CasoRoto{"capa_cero", ConCapa("0"), "", "Error al abrir el proyecto", "material nº «0»"},
        CasoRoto{"capa_tras_el_final", ConCapa("3"), "", "Error al abrir el proyecto", "material nº «3»"},
        CasoRoto{"clave_desconocida",
                 DocumentoAntiguo("VORDAPLUS v5.10", "<Composiciones><X name=\"MuroExterior1\">" +
                                                         Hoja("NombreComposicion", "M") + "</X></Composiciones>"),
                 "", "Error al abrir el proyecto", "«MuroExterior1»"},
        CasoRoto{"ventanas_imposibles",
                 DocumentoAntiguo("VORDAPLUS v4.2",
                                  "<Huecos><H>" + Hoja("Numero_ventanas_sur", "1000000") + "</H></Huecos>"),
                 "", "Error al abrir el proyecto", "el número no es posible"},
        CasoRoto{"companero_sin_asnm", kBueno,
                 DocumentoAntiguo("VORDAPLUS v5.10", "<Datos_Geograficos>" + Hoja("Pt", "95000") +
                                                         "</Datos_Geograficos>"),
                 "Error al abrir el proyecto", "(elemento asnm)"},
        CasoRoto{"companero_sin_datos_geograficos", kBueno, Documento({Hoja("Version", "VORDAPLUS v5.10")}),
                 "Error al abrir el proyecto", "roto_M.xml» dice ser de la versión «VORDAPLUS v5.10»"},
        CasoRoto{"companero_fecha_mala", kBueno,
                 DocumentoAntiguo("VORDAPLUS v5.10",
                                  "<Datos_Generales>" + Hoja("Fecha", "3/13/2012") + "</Datos_Generales>"),
                 "Error al abrir el proyecto", "'3/13/2012' no es una fecha válida"}),
    [](const ::testing::TestParamInfo<CasoRoto>& i) { return std::string(i.param.nombre); });

TEST(LectorXmlAntiguoMarco, TrasUnaAperturaBuenaLosControlesMuestranElFichero) {
  EntornoAntiguo en;
  PrepararProyectoAbierto(en);
  CarpetaTemporal carpeta;
  ASSERT_TRUE(en.Abrir(carpeta.Escribir("b.xml", kBueno), "Anadir"));
  VentanaPrincipal& w = en.ventana;
  // The project's own date and zone mark stay; the added building takes the
  // project's date.
  EXPECT_EQ(w.Texto("DateTimePicker1"), "01/01/2000");
  EXPECT_EQ(en.Edif("Mejora_2").GetDatosGenerales().Fecha, "01/01/2000");
  EXPECT_TRUE(w.Marcado("CBZonaclimatica"));
  EXPECT_EQ(w.Indice("CBDatabase"), 4);
  EXPECT_FALSE(w.Marcado("RadioButton2"));
  EXPECT_TRUE(w.Marcado("RBPresiontotal"));
  EXPECT_EQ(en.Edif("Mejora_2").GetLocalizacion().Pt, 95000);
  // The buildings of the open project keep their own pressure.
  EXPECT_EQ(en.Edif("Viejo").GetLocalizacion().Pt, 99000);
  EXPECT_EQ(en.Edif("Mejora_1").GetLocalizacion().Pt, 99000);
}

TEST(LectorXmlAntiguoMarco, SinFechaElControlConservaLaSuya) {
  EntornoAntiguo en;
  en.ventana.PonerTexto("DateTimePicker1", "07/07/2007");
  CarpetaTemporal carpeta;
  ASSERT_TRUE(en.Abrir(carpeta.Escribir("s.xml", DocumentoAntiguo("VORDAPLUS v5.10", ""))));
  EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), "07/07/2007");
}

}  // namespace
