// The frame of the description: line routines, chapter choice and order, the
// two uses.

#include <cmath>
#include <limits>

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(DescripcionMarco, EscribirTituloVaALasTresListas) {
  Escritor e;
  e.EscribirTitulo("Hueco : ", "V1", "x");
  for (const Texto* t : {&e.lineas.A, &e.lineas.B, &e.lineas.D}) EXPECT_EQ(*t, Texto{"Hueco : V1    x"});
}

TEST(DescripcionMarco, EscribirDatoSegunModo) {
  Escritor e;
  e.EscribirDato("Et", "a", "b", "C");
  e.EscribirDato("Et", "solo", "b", "C1");
  e.EscribirDato("Et", "a", "b", "");
  EXPECT_EQ(e.lineas.D, (Texto{"  Et a", "solo"}));
  EXPECT_EQ(e.lineas.A, Texto{"  Et a"});
  EXPECT_EQ(e.lineas.B, Texto{"  Et b"});
}

TEST(DescripcionMarco, EscribirCapasDosLineasPorCapa) {
  auto ed = prueba::Nuevo();
  composicion& c = prueba::Construir(*ed, "MuroExt1", "Fachada", 0.5f,
                                     {{"Ladrillo", 0.115f, 0.85f, 1800.0f, 1000.0f, 0.1353f, 10.0f},
                                      {"EPS", 0.05f, 0.0375f, 30.0f, 1000.0f, 1.3333f, 20.0f}});
  Escritor e;
  e.EscribirCapas(c);
  const std::string s18(18, ' ');
  EXPECT_EQ(e.lineas.D, (Texto{std::string(16, ' ') + "Ladrillo",
                               s18 + "   esp.=0,115   k  =0,850   ro =1800,00   Cp =1000,00   Rv =10,00   Rt =0,135",
                               std::string(16, ' ') + "EPS",
                               s18 + "   esp.=0,050   k  =0,038   ro =30,00   Cp =1000,00   Rv =20,00   Rt =1,333"}));
  EXPECT_TRUE(e.lineas.A.empty());
  Escritor vacia;
  vacia.EscribirCapas(composicion("No definido"));
  EXPECT_TRUE(vacia.lineas.D.empty());
}

struct CasoTexto {
  const char* nombre;
  std::string a, b, d, modo;
  bool escrito;
  Texto A, B, D;
  bool escritoDespues;
};

TEST(DescripcionMarco, CompararTextoSegunModo) {
  const std::string t = "Tit : ";
  const CasoTexto casos[] = {
      {"iguales", "x", "x", "x", "", false, {}, {}, {"  Et = x"}, false},
      {"distintos",
       "x",
       "y",
       "z",
       "",
       false,
       {"Tit :     ", "  Et = x"},
       {"Tit :     ", "  Et = y"},
       {"Tit :     ", "  Et = z"},
       true},
      {"titulo ya escrito", "x", "y", "z", "", true, {"  Et = x"}, {"  Et = y"}, {"  Et = z"}, true},
      {"SinIgual", "x", "y", "", "SinIgual", true, {"  Etx"}, {" Ety"}, {}, true},
      {"otro modo sin lineas A y B", "x", "y", "", "Z", false, {"Tit :     "}, {"Tit :     "}, {"Tit :     "}, true},
      {"C1", "x", "x", "solo", "C1", false, {}, {}, {"solo"}, false},
      {"subrayado", "", "", "valor", "_", false, {}, {}, {"  Etvalor"}, false},
      {"D vacio en C1", "x", "x", "", "C1", false, {}, {}, {}, false},
  };
  for (const CasoTexto& c : casos) {
    Escritor e;
    const bool escrito = e.CompararTexto("Et", c.a, c.b, c.d, c.modo, c.escrito, t);
    EXPECT_EQ(escrito, c.escritoDespues) << c.nombre;
    EXPECT_EQ(e.lineas.A, c.A) << c.nombre;
    EXPECT_EQ(e.lineas.B, c.B) << c.nombre;
    EXPECT_EQ(e.lineas.D, c.D) << c.nombre;
  }
}

struct CasoNumero {
  const char* nombre;
  float a, b, d;
  int decimales;
  std::string modo;
  Texto A, B, D;
};

TEST(DescripcionMarco, CompararNumeroSegunModo) {
  const CasoNumero casos[] = {
      {"iguales, modo vacio", 1.5f, 1.5f, 2.25f, 2, "", {}, {}, {"  Et = 2,25 m"}},
      {"D cero en modo 0", 1.0f, 1.0f, 0.0f, 2, "0", {}, {}, {}},
      {"D negativo en modo 0", 1.0f, 1.0f, -3.0f, 2, "0", {}, {}, {}},
      {"D cero en modo vacio", 1.0f, 1.0f, 0.0f, 0, "", {}, {}, {"  Et = 0 m"}},
      {"distintos solo tras los decimales",
       39.471f,
       39.474f,
       0.0f,
       2,
       "0",
       {"T    ", "  Et = 39,47 m"},
       {"T    ", "  Et = 39,47 m"},
       {"T    "}},
      {"distintos en modo 0 sin D",
       1.0f,
       2.0f,
       0.0f,
       0,
       "0",
       {"T    ", "  Et = 1 m"},
       {"T    ", "  Et = 2 m"},
       {"T    "}},
      {"NaN cuenta como igual", kNaN, 2.0f, 1.0f, 1, "0", {}, {}, {"  Et = 1,0 m"}},
      {"dos NaN iguales", kNaN, kNaN, 1.0f, 1, "0", {}, {}, {"  Et = 1,0 m"}},
      {"D NaN en modo vacio", 1.0f, 1.0f, kNaN, 2, "", {}, {}, {"  Et = - m"}},
      {"D NaN en modo 0", 1.0f, 1.0f, kNaN, 2, "0", {}, {}, {}},
      {"D infinito", 1.0f, 1.0f, kInf, 2, "0", {}, {}, {"  Et = - m"}},
      {"A infinito distinto",
       kInf,
       1.0f,
       1.0f,
       0,
       "0",
       {"T    ", "  Et = - m"},
       {"T    ", "  Et = 1 m"},
       {"T    ", "  Et = 1 m"}},
  };
  for (const CasoNumero& c : casos) {
    Escritor e;
    e.CompararNumero("Et", c.a, c.b, c.d, " m", c.decimales, c.modo, false, "T");
    EXPECT_EQ(e.lineas.A, c.A) << c.nombre;
    EXPECT_EQ(e.lineas.B, c.B) << c.nombre;
    EXPECT_EQ(e.lineas.D, c.D) << c.nombre;
  }
}

TEST(DescripcionMarco, ClaveDelCapituloSegunLaPaginaVisible) {
  struct Caso {
    std::string principal, datos, esperado;
  };
  const Caso casos[] = {
      {"TBDefinicionD", "TabSheet12", "Muros"},
      {"TBDefinicionD", "TabSheet11", "Huecos"},
      {"TBDefinicionD", "TabSheet10", ""},
      {"TSTituloAutor", "TabSheet11", ""},
      {"", "", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ClaveCapitulo(c.principal, c.datos, "Muros", "Huecos"), c.esperado) << c.principal << c.datos;
}

TEST(DescripcionMarco, SlotDeCadaSelector) {
  const std::pair<int, const char*> casos[] = {{0, "Viejo"},    {1, "Mejora_1"}, {3, "Mejora_3"},
                                               {5, "Mejora_5"}, {6, "Viejo"},    {-1, "Viejo"}};
  for (const auto& [indice, slot] : casos) EXPECT_EQ(SlotDeSelector(indice), slot) << indice;
}

// The D headings of the chapters in writing order.
Texto Titulos(const Texto& d) {
  Texto t;
  for (const std::string& l : d)
    if (!l.empty() && l[0] != ' ' && (l.find(" : ") != std::string::npos || l.rfind("Inst: ", 0) == 0)) t.push_back(l);
  return t;
}

std::unique_ptr<Edificio> EdificioCompleto() {
  auto e = prueba::Nuevo();
  prueba::Zona(*e).Muro_ext_sur_m2[0] = 20.0f;
  prueba::Zona(*e).Cubierta_horiz_sol_m2[0] = 50.0f;
  prueba::Zona(*e).Suelo_al_terreno_m2[0] = 50.0f;
  (new Huecos(*e))->Nombre_hueco = "V1";
  auto* s = new SistemaResidencial("S", 0, 100, 0, "Calefaccion");
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  i.NEquipos = 1;
  s->AnadirInstalaciones(i);
  e->AnadirSistemaResidencial(s);
  return e;
}

TEST(DescripcionMarco, TodoEscribeLosCapitulosEnSuOrden) {
  auto e = EdificioCompleto();
  const Lineas l = prueba::Uno("Todo", *e);
  EXPECT_EQ(Titulos(l.D),
            (Texto{"Condiciones Exteriores : ", "Datos Globales : ", "Sombras Entorno : ", "Muros exteriores : ",
                   "Muro Exterior 1 : ", "Cubiertas exteriores : ", "Cubierta Hz. Exterior 1 : ", "Suelo Terreno 1 : ",
                   "Puentes Térmicos : ", "Hueco : V1", "Inst: Calefacción 1 Caldera 1 Eq.", "Inst: Ventilación  ",
                   "Condiciones Uso : "}));
  EXPECT_TRUE(l.A.empty());
  EXPECT_TRUE(l.B.empty());
}

TEST(DescripcionMarco, UnaClaveEscribeSoloSuCapitulo) {
  auto e = EdificioCompleto();
  EXPECT_EQ(Titulos(prueba::Uno("Datos globales", *e).D), Texto{"Datos Globales : "});
  EXPECT_EQ(Titulos(prueba::Uno("Puentes termicos", *e).D), Texto{"Puentes Térmicos : "});
  EXPECT_TRUE(prueba::Uno("puentes termicos", *e).D.empty());
  EXPECT_TRUE(prueba::Uno("", *e).D.empty());
}

TEST(DescripcionMarco, CompararUnEdificioConsigoMismoSoloDaLineasD) {
  auto e = EdificioCompleto();
  const Lineas l = prueba::Comparar("Todo", *e, *e, *e);
  EXPECT_TRUE(l.A.empty());
  EXPECT_TRUE(l.B.empty());
  EXPECT_EQ(Titulos(l.D).back(), "Condiciones Uso : ");
  // The chapters of the envelope and site write the same D lines in both uses.
  for (int c = 0; c < 7; ++c)
    EXPECT_EQ(prueba::Comparar(kClavesCapitulos[c], *e, *e, *e).D, prueba::Uno(kClavesCapitulos[c], *e).D)
        << kClavesCapitulos[c];
}

TEST(DescripcionMarco, EnElUsoDeUnEdificioAyBSonElActivo) {
  auto activo = EdificioCompleto();
  auto otro = prueba::Nuevo();
  prueba::Zona(*otro).Volumen_total_m3 = 999.0f;
  const Lineas l = Describir("C", "Todo", *otro, *otro, *activo);
  EXPECT_TRUE(l.A.empty());
  EXPECT_EQ(l.D, prueba::Uno("Todo", *activo).D);
}

TEST(DescripcionMarco, UnEdificioSinZonasNoSeDescribe) {
  auto e = EdificioCompleto();
  auto sinZonas = prueba::Nuevo();
  sinZonas->BorrarRecinto(0);
  EXPECT_TRUE(prueba::Uno("Todo", *sinZonas).D.empty());
  const Lineas l = prueba::Comparar("Todo", *e, *sinZonas, *e);
  EXPECT_TRUE(l.A.empty() && l.B.empty() && l.D.empty());
}

}  // namespace
}  // namespace descripcion
