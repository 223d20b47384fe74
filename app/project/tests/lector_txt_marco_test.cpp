// The text project reader: the frame (lines, pairs, sections, the end
// label, the version behaviours, what follows the loop), files that cannot
// be read, and the tests block.

#include <gtest/gtest.h>

#include "app/project/reinicios.h"
#include "txt_prueba.h"

namespace {

// The general data of a building reset by the open of a text file.
DatosGenerales GeneralesReiniciados() {
  GestorEdifActivo g;
  g.Reiniciar();
  ReiniciarDatosGeneralesTxt(*g.activo);
  return g.activo->GetDatosGenerales();
}

TEST(LectorTextoMarco, FicheroMinimoV24) {
  EntornoTxt en;
  en.ventana.PonerTexto("EditVersion", "VORDA 2026.09.30");
  const Edificio& e = en.LeerTxt(Txt::V24().Seccion("Datos Generales").Final());
  // What the format does not carry and the bare building leaves empty is
  // what a current file without it reads as: a save and a reopen keep it.
  DatosGenerales g = GeneralesReiniciados();
  EXPECT_EQ(g.Tipon50, "");
  g.Tipon50 = "Teorico";
  g.ERelaMasa = 1;
  g.NVBloqueF = 1;
  g.Uso = "Otro";
  EXPECT_TRUE(e.GetDatosGenerales() == g);
  Construccion c;
  c.Espesor_forjado = 0.2f;
  c.Anchura_pilar = 0.3f;
  c.TextoAuxiliarConstruccion = "Si";
  EXPECT_TRUE(e.GetConstruccion() == c);
  EXPECT_TRUE(e.GetVentilacion() == Ventilacion{});
  EXPECT_TRUE(e.GetObstaculosRemotos() == ObstaculosRemotos{});
  const EstudioModificaciones m = e.GetEstudioModificaciones();
  EXPECT_EQ(m.TextosEstudio2[0][0], "No se han realizado pruebas ni comporbaciones");
  int vacios = 0;
  for (const auto& fila : m.TextosEstudio2)
    for (const auto& t : fila) vacios += t.empty();
  EXPECT_EQ(vacios, 32);
  for (const auto& fila : m.TextosEstudio1)
    for (const auto& t : fila) EXPECT_EQ(t, "");
  // The program's version stays: the file's is not the program's.
  EXPECT_EQ(en.ventana.Texto("EditVersion"), "VORDA 2026.09.30");
}

TEST(LectorTextoMarco, FicheroMinimoV20ConservaLasDescripcionesDeMejora) {
  EntornoTxt en;
  EstudioModificaciones antes = en.Activo().GetEstudioModificaciones();
  antes.TextosEstudio1[1][3] = "Aislar fachada";
  antes.TextosEstudio2[2][2] = "prueba anterior";
  en.Activo().SetEstudioModificaciones(antes);
  ReiniciarDatosGeneralesTxt(en.Activo());
  const DatosGenerales reiniciados = en.Activo().GetDatosGenerales();
  en.LeerEnElActivo(Txt::V20().Seccion("Datos Generales").Final(), LeerTxtV20);
  const EstudioModificaciones m = en.Activo().GetEstudioModificaciones();
  EXPECT_EQ(m.TextosEstudio1[1][3], "Aislar fachada");
  EXPECT_EQ(m.TextosEstudio2[0][0], "No se han realizado pruebas ni comprobaciones");
  EXPECT_EQ(m.TextosEstudio2[2][2], "");
  EXPECT_TRUE(en.Activo().GetDatosGenerales() == reiniciados);
  EXPECT_FLOAT_EQ(en.Activo().GetConstruccion().Espesor_forjado, 0.2f);
}

// The general data keep the reset building's values where the file says
// nothing: schedules, ventilation and solar defaults.
TEST(LectorTextoMarco, LosDatosGeneralesConservanLosDelEdificioReiniciado) {
  EntornoTxt en;
  DatosGenerales d = en.Activo().GetDatosGenerales();
  d.C1Laborable[9] = 0.75f;
  d.ManejoVentilacion = "TomaUT";
  d.RendVentToma = 0.6f;
  d.PSuciedad_FV = 6;
  d.TipoDia[100] = 2;
  d.Tipon50 = "Teorico";
  en.Activo().SetDatosGenerales(d);
  en.LeerEnElActivo(Txt::V24()
                        .Seccion("Datos Generales")
                        .Par("*[S] Edificio Titulo", "Casa")
                        .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Bloque")
                        .Final(),
                    LeerTxtV24);
  const DatosGenerales r = en.Activo().GetDatosGenerales();
  EXPECT_EQ(r.Edificio_Titulo, "Casa");
  EXPECT_EQ(r.PerfilUso, 1);
  EXPECT_FLOAT_EQ(r.C1Laborable[9], 0.75f);
  EXPECT_EQ(r.ManejoVentilacion, "TomaUT");
  EXPECT_FLOAT_EQ(r.RendVentToma, 0.6f);
  EXPECT_FLOAT_EQ(r.PSuciedad_FV, 6);
  EXPECT_EQ(r.TipoDia[100], 2);
  EXPECT_EQ(r.Tipon50, "Teorico");
}

// How lines become pairs and pairs reach a section.
struct CasoLineas {
  const char* nombre;
  Txt fichero;
  const char* titulo;  // Edificio_Titulo read
  const char* nif;     // Certificador_NIF read
};

class LectorTextoMarcoLineas : public ::testing::TestWithParam<CasoLineas> {};

TEST_P(LectorTextoMarcoLineas, Pares) {
  const CasoLineas& c = GetParam();
  EntornoTxt en;
  const DatosGenerales d = en.LeerTxt(c.fichero).GetDatosGenerales();
  EXPECT_EQ(d.Edificio_Titulo, c.titulo);
  EXPECT_EQ(d.Certificador_NIF, c.nif);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LectorTextoMarcoLineas,
    ::testing::Values(
        CasoLineas{"texto_alrededor",
                   Txt::V24()
                       .Seccion("Datos Generales")
                       .Linea("3 *[S] Edificio Titulo. (nombre)")
                       .Linea("Casa")
                       .Final(),
                   "Casa", ""},
        CasoLineas{"final_dentro_de_un_texto",
                   Txt::V24()
                       .Seccion("Datos Generales")
                       .Par("*[S] Edificio Titulo", "Casa")
                       .Linea("*[S] Final.izado")
                       .Linea("")
                       .Par("*[S] Certificador NIF", "1Z"),
                   "Casa", ""},
        CasoLineas{"cabecera_con_blanco",
                   Txt::V24()
                       .Seccion("Datos Generales")
                       .Linea("** Seccion. ")
                       .Linea("Otra cosa.")
                       .Par("*[S] Edificio Titulo", "Casa")
                       .Final(),
                   "Casa", ""},
        CasoLineas{"seccion_con_blanco",
                   Txt::V24()
                       .Linea("** Seccion.")
                       .Linea("Datos Generales. ")
                       .Par("*[S] Edificio Titulo", "Casa")
                       .Seccion("Datos Generales")
                       .Par("*[S] Certificador NIF", "1Z")
                       .Final(),
                   "", "1Z"},
        CasoLineas{"una_linea_vacia_v24",
                   Txt::V24()
                       .Seccion("Datos Generales")
                       .Linea("")
                       .Par("*[S] Edificio Titulo", "Casa")
                       .Par("*[S] Certificador NIF", "1Z")
                       .Final(),
                   "Casa", "1Z"},
        CasoLineas{"dos_lineas_vacias_v20",
                   Txt::V20()
                       .Seccion("Datos Generales")
                       .Linea("")
                       .Linea("")
                       .Par("*[S] Edificio Titulo", "Casa")
                       .Par("*[S] Certificador NIF", "1Z")
                       .Final(),
                   "", "1Z"},
        CasoLineas{"una_linea_vacia_antiguo",
                   Txt::Antiguo()
                       .Seccion("Datos Generales")
                       .Par("*[S] Edificio Titulo", "Casa")
                       .Linea("")
                       .Par("*[S] Certificador NIF", "1Z")
                       .Par("*[S] Certificador Nombre", "*[S] Certificador NIF")
                       .Linea("2Z")
                       .Final(),
                   "Casa", "2Z"},
        CasoLineas{"pares_antes_de_la_primera_seccion",
                   Txt::V24().Par("*[S] Edificio Titulo", "Casa").Seccion("Datos Generales").Final(), "", ""},
        CasoLineas{"etiquetas_sin_punto_en_v24",
                   Txt::V24()
                       .Seccion("Datos Generales")
                       .Linea("*[S] Edificio Titulo")
                       .Linea("Casa")
                       .Final(),
                   "", ""},
        CasoLineas{"antiguo_sin_punto",
                   Txt::Antiguo().Seccion("Datos Generales").Par("*[S] Edificio Titulo", "Casa").Final(), "Casa",
                   ""}),
    [](const ::testing::TestParamInfo<CasoLineas>& i) { return std::string(i.param.nombre); });

TEST(LectorTextoMarco, NombresDeLugarSegunLaVersion) {
  auto fichero = [](const char* version) {
    return Txt::V24(version)
        .Seccion("Datos Generales")
        .Par("*[S] Edificio Localidad", "Soria")
        .Par("*[S] Edificio Provincia", "Soria")
        .Seccion("Datos Geograficos/obstaculos remotos")
        .Par("*[I] Indice Provincia datos climáticos", "31")
        .Par("*[I] Indice Ciudad datos climáticos", "10")
        .Final();
  };
  struct Caso {
    const char* version;
    const char* provincia;
    const char* municipio;
  };
  for (const Caso c : {Caso{"VORDA v4.1", "Soria", "Soria"}, Caso{"VORDA v2.7", "Soria", "Soria"},
                       Caso{"VORDA v5.0", "Madrid", "Madrid"}, Caso{"VORDA v2.4", "Madrid", "Madrid"}}) {
    SCOPED_TRACE(c.version);
    EntornoTxt en;
    const Localizacion l = en.LeerTxt(fichero(c.version)).GetLocalizacion();
    EXPECT_EQ(l.Provincia, c.provincia);
    EXPECT_EQ(l.Municipio, c.municipio);
  }
}

// Files that cannot be read: the message names the line, and the project,
// its active building and the main window stay as they were.
struct CasoRotoTxt {
  const char* nombre;
  Txt fichero;
  const char* fragmento;
};

class LectorTextoMarcoRotos : public ::testing::TestWithParam<CasoRotoTxt> {};

TEST_P(LectorTextoMarcoRotos, DejanElProyectoComoEstabaYLoDicen) {
  ComprobarRechazo(GetParam().fichero, GetParam().fragmento, false);
}

Txt ConGenerales() {
  return Txt::V24("VORDA v5.0")
      .Seccion("Datos Generales")
      .Par("*[S] Edificio Titulo", "Roto")
      .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Bloque");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LectorTextoMarcoRotos,
    ::testing::Values(
        CasoRotoTxt{"decimal_en_entero",
                    ConGenerales()
                        .Seccion("Datos Geograficos/obstaculos remotos")
                        .Par("*[I] Altura sobre nivel mar", "650.5")
                        .Final(),
                    "Línea 11 («*[I] Altura sobre nivel mar.», valor «650.5»): el valor no es un número entero"},
        CasoRotoTxt{"fecha_mala", Txt::Antiguo().Seccion("Datos Generales").Par("*[S] Fecha", "30/02/2009").Final(),
                    "Línea 5 («*[S] Fecha», valor «30/02/2009»): no es una fecha válida"},
        // A value of 1000 characters is quoted by its first 40.
        CasoRotoTxt{"fecha_enorme",
                    Txt::Antiguo().Seccion("Datos Generales").Par("*[S] Fecha", std::string(1000, 'x')).Final(),
                    "Línea 5 («*[S] Fecha», valor «xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx… (1000 caracteres)»): no es "
                    "una fecha válida"},
        CasoRotoTxt{"sin_final", ConGenerales(), "El fichero termina sin la línea «*[S] Final.»"},
        CasoRotoTxt{"sin_final_antiguo", Txt::Antiguo().Seccion("Datos Generales").Par("*[S] Edificio Titulo", "X"),
                    "El fichero termina sin la línea «*[S] Final»"},
        CasoRotoTxt{"recinto_fuera_de_la_lista",
                    Txt::V20()
                        .Seccion("Datos Generales")
                        .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Terciario")
                        .Seccion("Datos Globales")
                        .Par("*[I] Numero total recintos", "2")
                        .Par("*[I] Numero del recinto", "3")
                        .Par("*[S] Nombre recinto", "Aula")
                        .Final(),
                    "Línea 13 («*[S] Nombre recinto.», valor «Aula»): el edificio no tiene el recinto nº 3 (tiene 2)"},
        CasoRotoTxt{"sin_recintos",
                    Txt::V20()
                        .Seccion("Datos Generales")
                        .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Terciario")
                        .Seccion("Datos Globales")
                        .Par("*[I] Numero total recintos", "0")
                        .Final(),
                    "el edificio quedaría sin ningún recinto"},
        CasoRotoTxt{"recintos_imposibles",
                    Txt::Antiguo()
                        .Seccion("Datos Generales")
                        .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Terciario")
                        .Seccion("Datos Globales")
                        .Par("*[I] Numero total recintos", "5000")
                        .Final(),
                    "el número de recintos no es posible"}),
    [](const ::testing::TestParamInfo<CasoRotoTxt>& i) { return std::string(i.param.nombre); });

TEST(LectorTextoMarco, CompaneroQueFallaDeshaceElEdificioBase) {
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    EntornoTxt en;
    PrepararProyectoAbierto(en);
    const FotoProyecto antes(en.ventana);
    const std::string base = en.Escribir("c.txt", Txt::V24().Seccion("Datos Generales").Final());
    en.Escribir("c_M.txt", Txt::V24().Seccion("Datos Generales").Par("*[S] Edificio Titulo", "Mejora"));
    EXPECT_FALSE(en.Abrir(base, modo));
    EXPECT_TRUE(FotoProyecto(en.ventana) == antes);
    EXPECT_TRUE(en.host.Mostrado("«*[S] Final.»"));
  }
}

TEST(LectorTextoPruebas, LineasDelBloqueDePruebas) {
  struct Caso {
    Txt fichero;
    const char* fila1;  // row 1, text 1
    const char* fila2;  // row 2, text 1
  };
  const char* kDefecto = "No se han realizado pruebas ni comporbaciones";
  const std::vector<Caso> casos = {
      {Txt::V24().Seccion("Pruebas").Par("*[S] Linea 11", "Prueba de estanqueidad").Final(), kDefecto,
       "Prueba de estanqueidad"},
      {Txt::V24().Seccion("Pruebas").Par("*[S] Linea 1", "").Final(), "", ""},
      {Txt::V24().Seccion("Pruebas").Par("*[S] Linea 1", "a").Par("*[S] Linea 1", "b").Final(), "b", ""},
      {Txt::V24().Final(), kDefecto, ""},
  };
  for (const Caso& c : casos) {
    EntornoTxt en;
    const EstudioModificaciones m = en.LeerTxt(c.fichero).GetEstudioModificaciones();
    EXPECT_EQ(m.TextosEstudio2[0][0], c.fila1);
    EXPECT_EQ(m.TextosEstudio2[1][0], c.fila2);
    EXPECT_EQ(m.TextosEstudio2[0][9], "");
  }
}

TEST(LectorTextoPruebas, TreintaLineasEnSuSitioYLaUndecimaNoSeToca) {
  EntornoTxt en;
  EstudioModificaciones antes = en.Activo().GetEstudioModificaciones();
  for (auto& fila : antes.TextosEstudio2) fila[10] = "undecimo";
  en.Activo().SetEstudioModificaciones(antes);
  Txt t = Txt::V20().Seccion("Pruebas");
  for (int k = 30; k >= 1; --k) t.Par("*[S] Linea " + std::to_string(k), "L" + std::to_string(k));
  en.LeerEnElActivo(t.Final(), LeerTxtV20);
  const EstudioModificaciones m = en.Activo().GetEstudioModificaciones();
  for (int k = 1; k <= 30; ++k)
    EXPECT_EQ(m.TextosEstudio2[static_cast<std::size_t>((k - 1) / 10)][static_cast<std::size_t>((k - 1) % 10)],
              "L" + std::to_string(k));
  for (const auto& fila : m.TextosEstudio2) EXPECT_EQ(fila[10], "");  // emptied before the loop, never written
}

TEST(LectorTextoPruebas, ElFormatoAntiguoNoTocaLasPruebas) {
  EntornoTxt en;
  EstudioModificaciones antes = en.Activo().GetEstudioModificaciones();
  antes.TextosEstudio2[0][0] = "de antes";
  en.Activo().SetEstudioModificaciones(antes);
  en.LeerEnElActivo(Txt::Antiguo().Seccion("Pruebas").Par("*[S] Linea 1.", "nueva").Final(), LeerTxtAntiguo);
  EXPECT_EQ(en.Activo().GetEstudioModificaciones().TextosEstudio2[0][0], "de antes");
}

}  // namespace
