// The text project reader: general data and global data.

#include <gtest/gtest.h>

#include "txt_prueba.h"

namespace {

Txt Generales(Txt t) {
  return t.Seccion("Datos Generales")
      .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Terciario")
      .Par("*[S] Modo trabajo: Existente/Nuevo", "Existente")
      .Par("*[S] Fecha", "5/3/2009")
      .Par("*[S] NºExpedienteP", "P-7")
      .Par("*[S] NºExpediente ICE", "ICE-7")
      .Par("*[S] Edificio Titulo", "Casa Marí")
      .Par("*[S] Edificio Direccion", "Mayor")
      .Par("*[S] Edificio Nº", "5")
      .Par("*[S] Edificio Esc", "B")
      .Par("*[S] Edificio Código Postal", "46410")
      .Par("*[S] Edificio Localidad", "Sueca")
      .Par("*[S] Edificio Provincia", "Valencia/València")
      .Par("*[S] Proyectista Apellidos", "Pons")
      .Par("*[S] Proyectista Nombre", "Eva")
      .Par("*[S] Proyectista Fax", "960000001")
      .Par("*[S] Proyectista NºColegiado", "77")
      .Par("*[S] Certificador Apellidos", "Gil Mas")
      .Par("*[S] Certificador Nombre", "Ana")
      .Par("*[S] Certificador NIF", "1Z")
      .Par("*[S] Certificador Movil", "600000000")
      .Par("*[S] Certificador Colegio Profesional", "COACV")
      .Par("*[S] Certificador Profesion", "Arquitecta")
      .Par("*[S] Referencia Catastral", "RC1")
      .Par("*[S] Ano Construccion", "1975")
      .Par("*[S] Legislacion aplicable", "NBE")
      .Par("*[S] CIF certificador", "B1")
      .Final();
}

TEST(LectorTextoGeneral, DatosGeneralesSegunElLector) {
  struct Caso {
    const char* nombre;
    Txt fichero;
    void (*lector)(TAbrir&, const std::string&);
    int perfil;
    const char* direccion;
    const char* escalera;
    const char* proyectista;
    const char* catastral;
  };
  const std::vector<Caso> casos = {
      {"antiguo", Generales(Txt::Antiguo()), LeerTxtAntiguo, 3, "Mayor 5 B", "2013", "", ""},
      {"v20", Generales(Txt::V20()), LeerTxtV20, 3, "Mayor 5 B", "2013", "Pons", ""},
      // "Terciario" is not a typology of the later band.
      {"v24", Generales(Txt::V24("VORDA v4.1")), LeerTxtV24, 1, "Mayor", "B", "", "RC1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntornoTxt en;
    en.Activo().SetDatosGenerales([&] {
      DatosGenerales d = en.Activo().GetDatosGenerales();
      d.PerfilUso = 1;
      return d;
    }());
    en.LeerEnElActivo(c.fichero, c.lector);
    const DatosGenerales d = en.Activo().GetDatosGenerales();
    EXPECT_EQ(d.PerfilUso, c.perfil);
    ComprobarTextos({
        {"ModoTrabajo", d.ModoTrabajo, "Existente"},
        {"Fecha", d.Fecha, "05/03/2009"},
        {"DateTimePicker1", en.ventana.Texto("DateTimePicker1"), "05/03/2009"},
        {"NExpedienteP", d.NExpedienteP, "P-7"},
        {"NExpediente_ICE", d.NExpediente_ICE, "ICE-7"},
        {"Edificio_Titulo", d.Edificio_Titulo, "Casa Marí"},
        {"Direccion", d.Direccion, c.direccion},
        {"EdificioNumero", d.EdificioNumero, "5"},
        {"EdificioEsc", d.EdificioEsc, c.escalera},
        {"CodigoPostal", d.CodigoPostal, "46410"},
        {"Proyectista_Apellidos", d.Proyectista_Apellidos, c.proyectista},
        // Name and surnames in the one text the title page holds.
        {"Certificador_Apellidos", d.Certificador_Apellidos, ""},
        {"Certificador_Nombre", d.Certificador_Nombre, "Ana Gil Mas"},
        // The certificate type follows the state the file keeps.
        {"TipoCertificado", d.TipoCertificado, "Existente"},
        {"Certificador_NIF", d.Certificador_NIF, "1Z"},
        {"Certificador_Movil", d.Certificador_Movil, "600000000"},
        // "Colegio Profesional" does not hold the profession label.
        {"Certificador_Colegio_Profesional", d.Certificador_Colegio_Profesional, "COACV"},
        {"Certificador_Profesion", d.Certificador_Profesion, "Arquitecta"},
        {"ReferenciaCatastral", d.ReferenciaCatastral, c.catastral},
        {"AnoConstruccion", d.AnoConstruccion, c.catastral[0] ? "1975" : ""},
        {"NormativaVigente", d.NormativaVigente, c.catastral[0] ? "NBE" : ""},
        {"Certificador_CIF", d.Certificador_CIF, c.catastral[0] ? "B1" : ""},
    });
    if (c.proyectista[0]) {
      EXPECT_EQ(d.Proyectista_Nombre, "Eva");
      EXPECT_EQ(d.TextoAuxiliar13, "960000001");
      EXPECT_EQ(d.Proyectista_N_Colegiado, "77");
    }
    // The later bands take the names of the place indexes after the loop,
    // except in version 4.1; the file has none, so V20 ends in "Valencia".
    EXPECT_EQ(en.Activo().GetLocalizacion().Municipio, c.lector == LeerTxtV20 ? "Valencia" : "Sueca");
  }
}

// The certificate type from the state the file keeps (a building that was
// another project's type before keeps none of it), and the certifier's
// name and surnames as one text, in every band of the format.
TEST(LectorTextoGeneral, TipoDelModoYNombreConApellidos) {
  struct Caso {
    const char* modo;
    const char* apellidos;
    const char* nombre;
    const char* tipo;
    const char* nombreGuardado;
  };
  const Caso casos[] = {
      {"Existente", "García López", "José", "Existente", "José García López"},
      {"Nuevo", "García López", "José", "ProyectoNuevaConstruccion", "José García López"},
      {"Existente", "", "José", "Existente", "José"},
      {"Nuevo", "García López", "", "ProyectoNuevaConstruccion", "García López"},
  };
  for (const auto& [banda, lector] : Bandas())
    for (const Caso& c : casos) {
      SCOPED_TRACE(banda.Version() + " " + c.modo + " / " + c.apellidos + " / " + c.nombre);
      EntornoTxt en;
      DatosGenerales antes = en.Activo().GetDatosGenerales();
      antes.TipoCertificado = "ObraReforma";
      en.Activo().SetDatosGenerales(antes);
      Txt t = banda;
      en.LeerEnElActivo(t.Seccion("Datos Generales")
                            .Par("*[S] Modo trabajo: Existente/Nuevo", c.modo)
                            .Par("*[S] Certificador Apellidos", c.apellidos)
                            .Par("*[S] Certificador Nombre", c.nombre)
                            .Final(),
                        lector);
      const DatosGenerales d = en.Activo().GetDatosGenerales();
      EXPECT_EQ(d.ModoTrabajo, c.modo);
      EXPECT_EQ(d.TipoCertificado, c.tipo);
      EXPECT_EQ(d.Certificador_Nombre, c.nombreGuardado);
      EXPECT_EQ(d.Certificador_Apellidos, "");
    }
}

// A kind that is not the exact word is no kind of the list: the file is
// refused, the open project kept; none given leaves the kind.
TEST(LectorTextoGeneral, TipologiasQueNoSonLaPalabraExacta) {
  for (const char* valor : {"Bloque ", "bloque", "Vivienda"}) {
    SCOPED_TRACE(valor);
    EntornoTxt en;
    EXPECT_FALSE(en.AbrirTxt(Txt::Antiguo()
                                 .Seccion("Datos Generales")
                                 .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", valor)
                                 .Final()));
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    EXPECT_NE(en.host.mensajes[0].texto.find("no es ninguna de las opciones del programa"), std::string::npos)
        << en.host.mensajes[0].texto;
  }
  EntornoTxt en;
  const Edificio& e = en.LeerTxt(
      Txt::Antiguo().Seccion("Datos Generales").Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "").Final());
  EXPECT_EQ(e.GetDatosGenerales().PerfilUso, 0);
}

TEST(LectorTextoGeneral, SinLocalidadSeConservaLaDelEdificio) {
  EntornoTxt en;
  Localizacion l = en.Activo().GetLocalizacion();
  l.Municipio = "Gandía";
  l.Provincia = "Valencia/València";
  en.Activo().SetLocalizacion(l);
  // The building's date, which the date control shows.
  DatosGenerales d = en.Activo().GetDatosGenerales();
  d.Fecha = "01/01/2001";
  en.Activo().SetDatosGenerales(d);
  en.ventana.PonerTexto("DateTimePicker1", "01/01/2001");
  en.LeerEnElActivo(Txt::Antiguo()
                        .Seccion("Datos Generales")
                        .Par("*[S] Edificio Provincia", "Valencia/València")
                        .Par("*[S] Fecha", "")
                        .Final(),
                    LeerTxtAntiguo);
  EXPECT_EQ(en.Activo().GetLocalizacion().Municipio, "Gandía");
  // An empty date changes nothing.
  EXPECT_EQ(en.Activo().GetDatosGenerales().Fecha, "01/01/2001");
  EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), "01/01/2001");
}

TEST(LectorTextoGeneral, FicheroEnWindows1252) {
  EntornoTxt en;
  const std::string f =
      en.Escribir("w.txt", Txt::V24().Seccion("Datos Generales").Par("*[S] Edificio Titulo", "Año Ñandú").Final());
  // The accented letters are single bytes in the file.
  EXPECT_NE(Txt::V24().Par("x", "Ñ").Bytes().find('\xD1'), std::string::npos);
  ASSERT_TRUE(en.Abrir(f));
  EXPECT_EQ(en.Edif("Viejo").GetDatosGenerales().Edificio_Titulo, "Año Ñandú");
}

// Control characters in a text: dropped and said once, naming the field as
// the window labels it (with its page where captions repeat), in every band
// of the format; a line no window shows as a text by the file's label
// without its type mark.
TEST(LectorTextoGeneral, CaracteresDeControlSeQuitanYSeDicen) {
  struct Caso {
    const char* etiqueta;
    const char* campo;
  } const casos[] = {
      {"*[S] Edificio Titulo", "Nombre del edificio"},
      {"*[S] Certificador CP", "CP (Datos del Certificador)"},
      {"*[S] Edificio Código Postal", "CP (Datos del edificio y zona climática)"},
      {"*[S] NºExpedienteP", "NºExpedienteP"},
  };
  for (const Caso& c : casos)
    for (Txt t : {Txt::Antiguo(), Txt::V20(), Txt::V24()}) {
      SCOPED_TRACE(t.Version() + " " + c.etiqueta);
      EntornoTxt en;
      const std::string f =
          en.Escribir("c.txt", t.Seccion("Datos Generales").Par(c.etiqueta, "Casa\x01 Mar\x1B\x7F").Final());
      ASSERT_TRUE(en.Abrir(f));
      if (std::string(c.etiqueta) == "*[S] Edificio Titulo") {
        EXPECT_EQ(en.Edif("Viejo").GetDatosGenerales().Edificio_Titulo, "Casa Mar\x7F");
      }
      // (Without a town the later bands also say where the building is put.)
      int veces = 0;
      for (const std::string& m : en.host.Textos())
        if (m.find("caracteres de control, que se han quitado") != std::string::npos) {
          ++veces;
          EXPECT_NE(m.find(std::string(c.campo) + ": el texto tenía caracteres de control, que se han quitado: "
                                                  "'Casa Mar"),
                    std::string::npos)
              << m;
          EXPECT_EQ(m.find("*["), std::string::npos) << m;
        }
      EXPECT_EQ(veces, 1) << ::testing::PrintToString(en.host.Textos());
    }
}

// --- Global data ----------------------------------------------------------------------------

Txt Residencial(Txt t, const char* tipologia = "Bloque") {
  return t.Seccion("Datos Generales")
      .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", tipologia)
      .Seccion("Datos Globales");
}

TEST(LectorTextoGlobal, TipologiasDeViviendas) {
  for (auto [nombre, base] : {std::pair<const char*, Txt>{"antiguo", Txt::Antiguo()},
                              std::pair<const char*, Txt>{"v20", Txt::V20()},
                              std::pair<const char*, Txt>{"v24", Txt::V24()}}) {
    SCOPED_TRACE(nombre);
    EntornoTxt en;
    Txt t = Residencial(base)
                .Par("*[I] Numero viviendas", "9")  // no typology yet: ignored
                .Par("*[I] Numero tipologias totales", "3")
                .Par("*[I] Numero viviendas", "4")
                .Par("*[I] Numero tipologia", "2")
                .Par("*[I] Numero dormitorios dobles", "2")
                .Par("*[I] Numero dormitorios simples", "1")
                .Par("*[I] Numero cuartos de banyo", "1")
                .Par("*[I] Numero salas estar comedor", "1")
                .Par("*[I] Numero tipologia", "4")
                .Par("*[I] Numero dormitorios simples", "2")
                .Par("*[I] Numero dormitorios dobles", "1")
                .Par("*[I] Numero tipologia", "6")
                .Par("*[I] Numero dormitorios simples", "3")
                .Par("*[I] Numero tipologia", "7")
                .Par("*[I] Numero viviendas", "5")
                .Par("*[S] Calcular Renov/h según HS3: Si/No", "Si")
                .Par("*[F] Suelo acondicionado con equipos de calefacción m2", "80,5")
                .Par("*[F] Suelo acondicionado con equipos de refrigeración m2", "60")
                .Par("*[F] Suelo total acondicionado m2", "90")
                .Par("*[F] Volumen total acondicionado m3", "243")
                .Par("*[F] Numero renovaciones/hora", "0,63")
                // Zone labels are not read in the residential reading.
                .Par("*[S] Nombre recinto", "Salón")
                .Final();
    const Edificio& e = en.LeerTxt(t);
    const Ventilacion v = e.GetVentilacion();
    EXPECT_EQ(v.UltimaTipologia, 2);
    EXPECT_EQ(v.N_viviendas, (std::array<int, 6>{0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(v.N_dormitorios_dobles, (std::array<int, 6>{0, 3, 0, 1, 0, 3}));
    EXPECT_EQ(v.N_cuartos_de_banyo, (std::array<int, 6>{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(v.N_salas_estar_comedor, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "Si");
    EXPECT_FLOAT_EQ(v.nrenovventilacion, 0.63f);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().SueloCalefaccion, 80.5f);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().SueloRefrigeracion, 60);
    ASSERT_EQ(e.NumRecintos(), 1);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, 90);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 243);
    EXPECT_NE(e.GetRecinto(0)->Nombre, "Salón");
  }
}

TEST(LectorTextoGlobal, MasTipologiasDeLasQueCaben) {
  EntornoTxt en;
  const Ventilacion v =
      en.LeerTxt(Residencial(Txt::V24()).Par("*[I] Numero tipologias totales", "9").Final()).GetVentilacion();
  EXPECT_EQ(v.UltimaTipologia, 5);  // the record holds six
}

Txt Recintos(Txt base, const char* cuenta) {
  return Residencial(std::move(base), "Terciario").Par("*[I] Numero total recintos", cuenta);
}

TEST(LectorTextoGlobal, RecintosSegunElLector) {
  struct Caso {
    const char* nombre;
    Txt fichero;
    int recintos;
    int indice;         // the zone the labels filled
    const char* texto;  // its name
  };
  const std::vector<Caso> casos = {
      {"antiguo", Recintos(Txt::Antiguo(), "4").Par("*[I] Numero del recinto", "2").Par("*[S] Nombre recinto", "07"),
       5, 2, "7"},
      {"v20", Recintos(Txt::V20(), "4").Par("*[I] Numero del recinto", "2").Par("*[S] Nombre recinto", "07"), 4, 1,
       "07"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntornoTxt en;
    Txt t = c.fichero;
    t.Par("*[F] Volumen total m3", "150")
        .Par("*[F] Suelo habitable m3", "50")
        .Par("*[S] Uso", "Alta")
        .Par("*[S] Control", "12 h")
        .Par("*[F] Caudal Aire Exterior m3/h", "400")
        .Par("*[F] Eficiencia energetica iluminacion proyecto", "3,5")
        .Par("*[F] Eficiencia energetica iluminacion HE3", "4")
        .Par("*[F] Carga iluminacion W/m2", "12")
        // Residential labels are not read in the zone reading.
        .Par("*[F] Numero renovaciones/hora", "3")
        .Final();
    const Recinto* antes = en.Activo().GetRecinto(0);
    en.LeerEnElActivo(t, LectorDe(t));
    const Edificio& e = en.Activo();
    ASSERT_EQ(e.NumRecintos(), c.recintos);
    for (int i = 0; i < e.NumRecintos(); ++i) EXPECT_NE(e.GetRecinto(i), antes);
    const Recinto& z = *e.GetRecinto(c.indice);
    EXPECT_EQ(z.Nombre, c.texto);
    EXPECT_FLOAT_EQ(z.Volumen_total_m3, 150);
    EXPECT_FLOAT_EQ(z.Suelo_habitable_m2, 50);
    EXPECT_EQ(z.Uso, "Alta");
    EXPECT_EQ(z.Control, "12 h");
    EXPECT_FLOAT_EQ(z.CaudalAireExteriorNominal, 400);
    EXPECT_FLOAT_EQ(z.EficienciaIluminacionProyecto, 3.5f);
    EXPECT_FLOAT_EQ(z.EficienciaIluminacionHE3, 4);
    EXPECT_FLOAT_EQ(z.CargaIluminacion, 12);
    EXPECT_FLOAT_EQ(e.GetVentilacion().nrenovventilacion, 0);
  }
}

TEST(LectorTextoGlobal, NombreDeRecintoQueNoEsUnNumeroEnElFormatoAntiguo) {
  EntornoTxt en;
  EXPECT_FALSE(en.AbrirTxt(
      Recintos(Txt::Antiguo(), "1").Par("*[I] Numero del recinto", "1").Par("*[S] Nombre recinto", "Aula").Final()));
  EXPECT_TRUE(en.host.Mostrado("valor «Aula»): el valor no es un número entero"));
}

TEST(LectorTextoGlobal, LasVentanasColocadasAntesSobrevivenALaReconstruccion) {
  EntornoTxt en;
  Edificio& e = en.Activo();
  Recinto* segunda = new Recinto();
  e.AnadirRecinto(segunda);
  Recinto* primera = e.GetRecinto(0);
  Huecos* g = new Huecos(&e);
  g->Columna(3).AnadirRecintos(2, segunda);
  g->Columna(5).AnadirRecintos(1, primera);
  en.LeerEnElActivo(Recintos(Txt::V20(), "3").Final(), LeerTxtV20);
  ASSERT_EQ(e.NumRecintos(), 3);
  // Each window keeps the zone at the position its old zone had.
  EXPECT_EQ(g->Columna(3).NumVentanasEn(e.GetRecinto(1)), 2);
  EXPECT_EQ(g->Columna(5).NumVentanasEn(e.GetRecinto(0)), 1);

  // With fewer zones than before, the windows of a zone that has no new
  // counterpart go to the first one.
  en.LeerEnElActivo(Recintos(Txt::V20(), "1").Final(), LeerTxtV20);
  ASSERT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(g->Columna(3).NumVentanasEn(e.GetRecinto(0)), 2);
  EXPECT_EQ(g->Columna(5).NumVentanasEn(e.GetRecinto(0)), 1);
}

}  // namespace

namespace {

// Letters where a real number goes: the box names the file's line and label,
// the value is 0 and the read goes on. Written zeros and numbers with
// trailing text say nothing.
TEST(LectorTextoGlobal, LetrasEnUnRealDicenLineaYEtiqueta) {
  struct Caso {
    const char* valor;
    float leido;
    bool avisa;
  };
  for (const Caso& c : {Caso{"abc", 0, true}, Caso{"-x", 0, true}, Caso{",", 0, true}, Caso{"0", 0, false},
                        Caso{"0,0", 0, false}, Caso{"-,5", -0.5f, false}, Caso{"90", 90, false}}) {
    EntornoTxt en;
    const Txt t = Txt::V24("VORDA v5.0")
                      .Seccion("Datos Generales")
                      .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Bloque")
                      .Seccion("Datos Globales")
                      .Par("*[F] Suelo total acondicionado m2", c.valor)
                      .Par("*[F] Volumen total acondicionado m3", "243")
                      .Final();
    const Edificio& e = en.LeerTxt(t);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, c.leido) << c.valor;
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 243) << c.valor;
    // The open gathers the reader's messages about values into one box.
    std::vector<std::string> avisos;
    for (const std::string& t : en.host.Textos()) {
      if (t.find("se espera un nº real") != std::string::npos) avisos.push_back(t);
      EXPECT_EQ(t.find("-INF"), std::string::npos) << c.valor << ": " << t;
    }
    if (!c.avisa) {
      EXPECT_TRUE(avisos.empty()) << c.valor << ": " << ::testing::PrintToString(avisos);
      continue;
    }
    ASSERT_EQ(avisos.size(), 1u) << c.valor << ::testing::PrintToString(en.host.Textos());
    EXPECT_NE(avisos[0].find(std::string("Línea 9 («*[F] Suelo total acondicionado m2.», valor «") + c.valor +
                             "»): se espera un nº real y no una letra, se toma un valor de: 0"),
              std::string::npos)
        << avisos[0];
  }
}

}  // namespace
