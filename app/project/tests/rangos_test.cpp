// Each number of a project file has the range of the edit that writes it:
// one outside it, in any field family, opens with one box that names the
// field as the window labels it, the value as the file writes it and the
// range, and the check before a run refuses it once. The road projects
// open without a box.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"
#include "app/model/inicio.h"
#include "app/project/tests/antiguos_prueba.h"
#include "app/project/tests/ayudas.h"
#include "app/project/tests/fuera_de_rango_casos.h"
#include "app/project/tests/sin_sentido_casos.h"
#include "app/project/tests/txt_prueba.h"

namespace {

using sin_sentido::Cambiar;
using sin_sentido::ConInstalacion;
using sin_sentido::Recorrido;
using sin_sentido::Valor;


constexpr const char* kLocal = fuera_de_rango::kLocal;
constexpr const char* kBloque = fuera_de_rango::kBloque;
using fuera_de_rango::Caso;
using fuera_de_rango::Casos;

TEST(FicherosSinSentido, CadaFamiliaDeCamposFueraDeSuRango) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(c.nombre);
    const std::string fichero = carpeta.Escribir(std::string(c.nombre) + ".xml", c.cambio(Recorrido(c.fixture)));
    Entorno en;
    ASSERT_TRUE(en.Abrir(fichero));
    // One box, one line for the value.
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& caja = en.host.mensajes[0].texto;
    EXPECT_EQ(en.host.mensajes[0].titulo, "Valor incorrecto");
    EXPECT_NE(caja.find("tiene un valor que no es válido"), std::string::npos) << caja;
    for (const std::string& f : c.dice) EXPECT_NE(caja.find(f), std::string::npos) << f << "\n" << caja;
    EXPECT_NE(caja.find("no se podrá certificar hasta corregirlo en la ventana"), std::string::npos) << caja;

    // The check before a run refuses it once, naming the field.
    en.Activo().InvalidarResultados();
    const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
    int veces = 0;
    for (const motor::Rechazo& x : r) veces += x.campo == c.campo ? 1 : 0;
    EXPECT_EQ(veces, 1) << motor::TextoRechazo(r);
    EXPECT_EQ(r.size(), 1u) << motor::TextoRechazo(r);
  }
}

// A sensible power past its range and past the total is named once, for
// its range: the rule that ties it to the total adds no second line.
TEST(FicherosSinSentido, UnValorFueraDeRangoYDeSuParUnaLinea) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::string fichero =
      carpeta.Escribir("sensible.xml", Valor(Recorrido(kLocal), "QFrioSen1", "10", "100000"));
  Entorno en;
  ASSERT_TRUE(en.Abrir(fichero));
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  const std::string& caja = en.host.mensajes[0].texto;
  EXPECT_NE(caja.find("Sensible (kW): 100000 kW no está entre"), std::string::npos) << caja;
  EXPECT_EQ(caja.find("pasa de la total"), std::string::npos) << caja;
  en.Activo().InvalidarResultados();
  const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
  EXPECT_EQ(r.size(), 1u) << motor::TextoRechazo(r);
}

// What the windows make opens without a box: the road projects, and the
// values at the very ends of their ranges.
TEST(FicherosSinSentido, LoQueLasVentanasHacenAbreSinCaja) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::pair<const char*, std::string> casos[] = {
      {"local.xml", Recorrido(kLocal)},
      {"bloque.xml", Recorrido(kBloque)},
      {"extremos.xml",
       Valor(Valor(Valor(Valor(Recorrido(kLocal), "RendCalor1", "0,95", "1"), "TimpACS", "60", "45"), "Volumen",
                   "2310", "500000"),
             "U_L_Puentes_cubiertas", "0,34", "-1")},
  };
  for (const auto& [nombre, contenido] : casos) {
    SCOPED_TRACE(nombre);
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(nombre, contenido)));
    EXPECT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
    const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
    EXPECT_TRUE(r.empty()) << motor::TextoRechazo(r);
  }
}

// The second building of a file is read as the first: a version this
// reader does not take, or none, refuses the file naming the building, and
// an "Añadir" refused leaves the open project as it was.
TEST(FicherosSinSentido, ElSegundoEdificioConOtraVersion) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::string base = Recorrido(kLocal);
  const std::size_t a = base.find("<Vorda>"), b = base.find("</Vorda>") + 8;
  const std::string edificio = base.substr(a, b - a);
  const auto dos = [&](const std::string& segundo) { return base.substr(0, b) + segundo + base.substr(b); };
  const std::string version = "<Version name=\"VORDA 2026.09.30\"/>";
  struct Caso {
    const char* nombre;
    std::string contenido;
    std::string dice;
  };
  const Caso casos[] = {
      {"v61.xml", dos(Cambiar(edificio, version, "<Version name=\"VORDAPLUS v6.1\"/>")),
       "El edificio nº 2 del fichero dice ser de la versión «VORDAPLUS v6.1» (elemento «Version»)"},
      {"v99.xml", dos(Cambiar(edificio, version, "<Version name=\"VORDAPLUS v9.9\"/>")),
       "El edificio nº 2 del fichero dice ser de la versión «VORDAPLUS v9.9»"},
      {"sin.xml", dos(Cambiar(edificio, version, "")), "El edificio nº 2 del fichero no tiene el elemento «Version»"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string fichero = carpeta.Escribir(c.nombre, c.contenido);
    for (const char* modo : {"Nuevo", "Anadir"}) {
      SCOPED_TRACE(modo);
      Entorno en;
      ASSERT_TRUE(en.Abrir(RutaFixture("un_edificio.xml")));
      const int antes = en.Gestor().NumEdificios();
      Edificio* activo = en.Gestor().activo;
      const float suelo = activo->GetRecinto(0)->Suelo_habitable_m2;
      en.host.Limpiar();
      EXPECT_FALSE(en.Abrir(fichero, modo));
      ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
      const std::string& caja = en.host.mensajes[0].texto;
      EXPECT_NE(caja.find(c.dice), std::string::npos) << caja;
      EXPECT_EQ(caja.find("asnm"), std::string::npos) << caja;
      EXPECT_NE(caja.find("El proyecto abierto no se ha modificado"), std::string::npos) << caja;
      EXPECT_EQ(en.Gestor().NumEdificios(), antes);
      EXPECT_EQ(en.Gestor().activo, activo);
      EXPECT_EQ(activo->GetRecinto(0)->Suelo_habitable_m2, suelo);
    }
  }
  // Both of the current version: opened, and a value of the second named
  // with its building.
  Entorno en;
  ASSERT_TRUE(en.Abrir(carpeta.Escribir("dos.xml", dos(Valor(edificio, "RendCalor1", "0,95", "12")))));
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  EXPECT_NE(en.host.mensajes[0].texto.find("Edificio «Mejora_1», RendCalor1: sistema «Caldera de ACS del local», Rend. "
                                           "sobre PCI: 12 no está entre 0,5 y 1"),
            std::string::npos)
      << en.host.mensajes[0].texto;
}

// A title with control characters: named at the open and dropped; a leaf
// given twice is named, the first taken.
TEST(FicherosSinSentido, CaracteresDeControlYHojasRepetidas) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::string base = Recorrido(kLocal);
  {
    Entorno en;
    const std::string titulo = "Local comercial Avenida del Puerto";
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(
        "control.xml", Valor(base, "Edificio_Titulo", titulo, "Local\x01 comercial\x1B Avenida del Puerto"))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_NE(en.host.mensajes[0].texto.find("Edificio_Titulo: el texto tenía caracteres de control, que se han "
                                             "quitado: 'Local comercial Avenida del Puerto'"),
              std::string::npos)
        << en.host.mensajes[0].texto;
    EXPECT_EQ(en.Activo().GetDatosGenerales().Edificio_Titulo, titulo);
  }
  {
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(
        "dos_veces.xml", Cambiar(base, "<Suelo_habitable_m2 name=\"420\"/>",
                                 "<Suelo_habitable_m2 name=\"420\"/><Suelo_habitable_m2 name=\"42\"/>"))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_NE(en.host.mensajes[0].texto.find(
                  "Suelo_habitable_m2: aparece 2 veces en el mismo elemento con valores distintos; se toma el "
                  "primero ('420')"),
              std::string::npos)
        << en.host.mensajes[0].texto;
    EXPECT_EQ(en.Activo().GetRecinto(0)->Suelo_habitable_m2, 420.0f);
  }
}

// The pressure is the program's figure: one no altitude gives is named and
// computed afresh from the building's altitude.
TEST(FicherosSinSentido, PresionQueNingunaCotaDa) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  Entorno en;
  ASSERT_TRUE(en.Abrir(carpeta.Escribir("pt.xml", Valor(Recorrido(kLocal), "Pt", "101052", "-101052"))));
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  EXPECT_NE(en.host.mensajes[0].texto.find("Pt: la presión atmosférica (-101052 Pa) no es la de ninguna cota"),
            std::string::npos)
      << en.host.mensajes[0].texto;
  EXPECT_EQ(en.Activo().GetLocalizacion().Pt, basicas::PresionTotalPorCota(23));

  // The pressures of the highest and the lowest altitude the title page
  // takes open without a box; one pascal past either is named.
  const basicas::ClaveValidacion& cota = *basicas::BuscarClave("Cota");
  const int baja = basicas::PresionTotalPorCota(static_cast<int>(cota.maximo)),
            alta = basicas::PresionTotalPorCota(static_cast<int>(cota.minimo));
  ASSERT_LT(baja, alta);
  for (const auto& [pt, nombrada] : {std::pair{baja, false}, std::pair{alta, false}, std::pair{baja - 1, true},
                                     std::pair{alta + 1, true}}) {
    SCOPED_TRACE(pt);
    Entorno otro;
    ASSERT_TRUE(otro.Abrir(
        carpeta.Escribir("pt" + std::to_string(pt) + ".xml",
                         Valor(Recorrido(kLocal), "Pt", "101052", std::to_string(pt)))));
    EXPECT_EQ(otro.host.mensajes.size(), nombrada ? 1u : 0u) << ::testing::PrintToString(otro.host.Textos());
    EXPECT_EQ(otro.Activo().GetLocalizacion().Pt, nombrada ? basicas::PresionTotalPorCota(23) : pt);
  }
}

// The program's own figures of the renewables (the cell-temperature loss,
// the yearly photovoltaic yield, the pumps' energy): one outside its range
// is named and taken afresh, and nothing is left for the check before a run.
TEST(FicherosSinSentido, LasCifrasSolaresDelProgramaSeTomanDeNuevo) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  struct Caso {
    const char* hoja;
    const char* valor;
    std::string dice;
    float DatosGenerales::*miembro;
    float tomado;
  };
  const Caso casos[] = {
      {"PTcelula_FV", "500",
       "Temp. operación célula (%): 500 % no está entre 0 y 100 %; es una cifra que calcula el programa, se toma un "
       "valor de: 9",
       &DatosGenerales::PTcelula_FV, 9},
      {"Aporte_fotovoltaico_kwh_ano", "-800", "Aportación fotovoltaica (kWh/año): -800 kWh/año no está entre 0 y",
       &DatosGenerales::Aporte_fotovoltaico_kwh_ano, 0},
      {"WBombCAPST", "-5", "Energía de la bomba del captador: -5 kWh no está entre 0 y", &DatosGenerales::WBombCAPST,
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hoja);
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(std::string(c.hoja) + ".xml",
                                          ConInstalacion(Recorrido(kLocal), Hoja(c.hoja, c.valor)))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& caja = en.host.mensajes[0].texto;
    EXPECT_NE(caja.find(c.dice), std::string::npos) << caja;
    EXPECT_NE(caja.find("se toma un valor de: " + creible::Texto(c.tomado)), std::string::npos) << caja;
    EXPECT_EQ(en.Activo().GetDatosGenerales().*c.miembro, c.tomado);
    en.Activo().InvalidarResultados();
    EXPECT_TRUE(motor::RechazosAntesDeCalcular(en.Activo()).empty());
  }
}

// What the program works out itself (a set of bridges' temperature factor,
// an estimated length, a code-method U, a colour's absorptivity): a value
// outside its range is named with what is taken, and no check refuses it.
TEST(FicherosSinSentido, LoQueElProgramaCalculaSeNombraYSeToma) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  struct Tomado {
    const char* nombre;
    const char* fixture;
    std::function<std::string(const std::string&)> cambio;
    std::string dice;
    std::function<void(const Construccion& leida, const Construccion& original)> queda;
  };
  const Tomado casos[] = {
      // The set "Aislado" in zone B3 gives 0,79 to the slab front.
      {"FactorDelConjuntoMenos3", kLocal,
       [](const std::string& s) { return Valor(s, "fi_Puentes_forjados", "0,79", "-3"); },
       "Forjado, fRsi: -3 no está entre 0 y 1; es el del conjunto de puentes térmicos: se toma 0,79",
       [](const Construccion& c, const Construccion&) { EXPECT_EQ(c.fi_Puentes_forjados, 0.79f); }},
      {"PilaresEstimadosMenos30", kBloque, [](const std::string& s) { return Valor(s, "Long_pilares_Sur", "45", "-30"); },
       "Long. pilares sur (m): -30 m no está entre 0 y 1000000 m; en el modo «Estimados» la longitud la estima el "
       "programa: se toma la estimada",
       [](const Construccion& c, const Construccion& o) { EXPECT_EQ(c.Long_pilares_Sur, o.Long_pilares_Sur); }},
      {"UDeReferenciaMenos1", kBloque,
       [](const std::string& s) {
         return Cambiar(s, "<Muro_ext_Var_sur_m2 name=\"24\"/>",
                        "<Muro_ext_Var_sur_m2 name=\"24\"/><UCTE_Muro_ext_W_m2K name=\"-1\"/>");
       },
       "UCTE_Muro_ext_W_m2K: U de referencia: -1 W/m2K no está entre 0 y 10 W/m2K; la calcula el programa: se toma "
       "la suya",
       nullptr},
      {"Absortividad5", kBloque,
       [](const std::string& s) {
         return Cambiar(s, "<NColorMurosExt name=\"2\"/>",
                        "<NColorMurosExt name=\"2\"><AbsortividadMurosExt name=\"5\"/></NColorMurosExt>");
       },
       "AbsortividadMurosExt: Absortividad: 5 no está entre 0 y 1; es la del color exterior: se toma 0,8", nullptr},
  };
  for (const Tomado& c : casos) {
    SCOPED_TRACE(c.nombre);
    Construccion original;
    {
      Entorno o;
      ASSERT_TRUE(o.Abrir(carpeta.Escribir(std::string("original_") + c.nombre + ".xml", Recorrido(c.fixture))));
      original = o.Activo().GetConstruccion();
    }
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(std::string(c.nombre) + ".xml", c.cambio(Recorrido(c.fixture)))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& caja = en.host.mensajes[0].texto;
    EXPECT_NE(caja.find(c.dice), std::string::npos) << caja;
    EXPECT_EQ(caja.find("no se podrá certificar"), std::string::npos) << caja;
    if (c.queda) c.queda(en.Activo().GetConstruccion(), original);
    en.Activo().InvalidarResultados();
    const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
    EXPECT_TRUE(r.empty()) << motor::TextoRechazo(r);
  }
}

}  // namespace

namespace {

// Air changes outside their range are named once: the air flow the program
// works out from them when it applies a use profile (volume × renewals, as an
// earlier version's file is opened) is no second value of the file.
TEST(FicherosSinSentido, LasRenovacionesFueraDeRangoSeNombranUnaVez) {
  Edificio e;
  Recinto& z = *e.GetRecinto(0);
  z.Suelo_habitable_m2 = 640;
  z.Volumen_total_m3 = 1729.35f;
  Ventilacion v = e.GetVentilacion();
  v.nrenovventilacion = -0.8f;
  e.SetVentilacion(v);
  DatosGenerales d = e.GetDatosGenerales();
  d.Ventilacion = z.Volumen_total_m3 * v.nrenovventilacion;  // -1383,48 m3/h
  e.SetDatosGenerales(d);
  int renovaciones = 0, ventilacion = 0;
  for (const rangos::FueraDeRango& f : rangos::ValoresFueraDeRango(e)) {
    renovaciones += f.hoja == "nrenovventilacion" ? 1 : 0;
    ventilacion += f.hoja == "Ventilacion" ? 1 : 0;
  }
  EXPECT_EQ(renovaciones, 1);
  EXPECT_EQ(ventilacion, 0);
  // An air flow of its own, past its range, is the file's and is named.
  d.Ventilacion = -5000;
  e.SetDatosGenerales(d);
  ventilacion = 0;
  for (const rangos::FueraDeRango& f : rangos::ValoresFueraDeRango(e)) ventilacion += f.hoja == "Ventilacion" ? 1 : 0;
  EXPECT_EQ(ventilacion, 1);
}

// A project of an earlier version without use data: the reader applies the
// residential use profile, as the program's main window does, and the design
// air flow it works out (1729,35 m³ × -0,8 = -1383,48 m³/h) is no value of
// the file: the air changes of -0,8 are named once when it opens and refused
// once before a run.
TEST(FicherosSinSentido, UnaVersionAnteriorNombraSusRenovacionesUnaVez) {
  class ConPerfilDeUso : public OperacionesVentanaPrincipal {
   public:
    void AplicarPerfilUso(Edificio& e, const std::string& perfil) override {
      OperacionesVentanaPrincipal::AplicarPerfilUso(e, perfil);
      principal::AplicarPerfilUso(e, perfil);
    }
  };
  LectoresInstalados lectores;
  Entorno en;
  ConPerfilDeUso operaciones;
  TAbrir abrir(&operaciones);
  abrir.AbrirProyecto(RutaFixture("antiguo_v42_renovaciones.xml"), "Nuevo");
  ASSERT_TRUE(abrir.Abierto());
  ASSERT_EQ(operaciones.LlamadasA("AplicarPerfilUso").size(), 1u);
  // The profile gives the design air flow the file does not hold.
  EXPECT_NEAR(en.Activo().GetDatosGenerales().Ventilacion, 1729.35 * -0.8, 0.01);
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  const std::string& caja = en.host.mensajes[0].texto;
  const auto veces = [](const std::string& t, const std::string& que) {
    int n = 0;
    for (std::size_t p = t.find(que); p != std::string::npos; p = t.find(que, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(veces(caja, "-0,8 Renov/h no está entre 0 y 30 Renov/h"), 1) << caja;
  EXPECT_EQ(veces(caja, "1383"), 0) << caja;
  EXPECT_EQ(veces(caja, "Ventilación (m3/h)"), 0) << caja;
  // The one box says as many values as it lists.
  const int lineas = veces(caja, "\n- ");
  EXPECT_NE(caja.find(lineas == 1 ? "tiene un valor que no es válido" : std::to_string(lineas) + " valores"),
            std::string::npos)
      << caja;

  const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
  const std::string texto = motor::TextoRechazo(r);
  EXPECT_EQ(veces(texto, "-0,8 Renov/h"), 1) << texto;
  EXPECT_EQ(veces(texto, "1383"), 0) << texto;
  // "Hay N datos" counts the faults it lists, each once.
  EXPECT_NE(texto.find(r.size() == 1 ? "Hay un dato" : "Hay " + std::to_string(r.size()) + " datos"),
            std::string::npos);
  EXPECT_EQ(veces(texto, "Se corrige en:"), static_cast<int>(r.size())) << texto;
}

}  // namespace

namespace {

// The old text route names a value of the file the way the current format
// does: the value as written, the options or the range, what is taken; the
// check before a run refuses what it names as out of range.
TEST(FicherosSinSentido, LaRutaDeTextoNombraComoElFormatoActual) {
  CarpetaTemporal carpeta;
  struct Caso {
    const char* etiqueta;
    const char* valor;
    std::vector<std::string> dice;
    const char* rechazado;  // the field the check before a run names; "" when none
    int ocurrencia = 1;
  };
  const Caso casos[] = {
      {"*[I] Numero ventanas sur", "-6",
       {"'-6' huecos del grupo «Ventana salón»: el número es menor que 0, se toma un valor de: 0"}, ""},
      {"*[I] Clase de higrometria: 3/4/5", "9", {"Clase de higrometría: 9 no está entre 3 y 5"},
       "Clase de higrometría"},
      {"*[I] Clase de higrometria: 3/4/5", "35", {"Clase de higrometría: 35 no está entre 3 y 5"},
       "Clase de higrometría"},
      {"*[S] Puentes termicos: No aislado/Aislado/Continuo/Dar valores/Lider", "Foo",
       {"«Foo» no es ninguna de las opciones («No aislado», «Aislado», «Continuo», «Dar valores», «Lider»), se toma"},
       ""},
      {"*[S] Existe Caja persiana: Existe/No existe", "Quiza",
       {"«Quiza» no es ninguna de las opciones («Existe», «No existe»), se toma «No existe»"}, ""},
      {"*[S] Puentes termicos pilares: Pilares no aislados/Pilares aislados ext/Pilares aislados int/Sin pilares",
       "Foo", {"«Foo» no es ninguna de las opciones («Pilares no aislados»"}, ""},
      // A list kept as its text.
      {"*[S] Longitud pilares modo: Estimados/Facilitados", "Foo",
       {"«Foo» no es ninguna de las opciones («Estimados», «Facilitados»), se toma"}, ""},
      {"*[I] Altura sobre nivel mar", "9000",
       {"la cota (9000 m) no está entre -300 y 4000 m; se toma la de Barcelona: 12 m"}, ""},
      {"*[F] Latitud", "200", {"la latitud (200 º) no está entre -90 y 90 º; se toma la de Barcelona"}, ""},
      {"*[I] Numero viviendas", "-3",
       {"'-3' viviendas de la tipología 1: el número es menor que 0, se toma un valor de: 0"}, ""},
  };
  std::ifstream f(RutaFixture("texto_v26.txt"), std::ios::binary);
  std::stringstream leido;
  leido << f.rdbuf();
  const std::string original = leido.str();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.etiqueta) + " " + c.valor);
    // The value line after the label (the labels end in ".").
    std::string texto = original;
    const std::string etiqueta = std::string(c.etiqueta) + ".\r\n";
    std::size_t p = 0;
    for (int k = 0; k < c.ocurrencia; ++k) {
      p = texto.find(etiqueta, p);
      ASSERT_NE(p, std::string::npos);
      p += etiqueta.size();
    }
    texto.replace(p, texto.find("\r\n", p) - p, c.valor);
    EntornoTxt en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir("texto_v26.txt", texto))) << ::testing::PrintToString(en.host.Textos());
    std::string todo;
    for (const std::string& t : en.host.Textos()) todo += t + "\n";
    for (const std::string& f : c.dice) EXPECT_NE(todo.find(f), std::string::npos) << f << "\n" << todo;
    Edificio& v = en.Edif("Viejo");
    v.InvalidarResultados();
    const std::string rechazo = motor::AvisoAntesDeCalcular(v);
    if (*c.rechazado != '\0')
      EXPECT_NE(rechazo.find(c.rechazado), std::string::npos) << rechazo;
    else
      EXPECT_EQ(rechazo.find("no está entre"), std::string::npos) << rechazo;
  }
}

}  // namespace
