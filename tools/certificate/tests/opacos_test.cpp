// Opaque elements: exterior walls, other walls and ground floors, other
// floors and roofs, inclined roofs; their constructions.

#include <gtest/gtest.h>

#include "tools/certificate/tests/certificado_prueba.h"

namespace {

using namespace epc::prueba;

// A group of a project section: its fields and values.
using Grupo = std::vector<std::pair<std::string, std::string>>;

class Vorda2EPCv3Opacos : public Conversion {
 protected:
  // The project with one section's groups replaced.
  static void Grupos(XMLNode proyecto, const std::string& seccion, const char* grupo, const std::vector<Grupo>& grupos) {
    XMLNode s = Nodo(Vorda(proyecto), seccion);
    ASSERT_FALSE(s.isEmpty()) << seccion;
    while (s.nChildNode(grupo) > 0) s.getChildNode(grupo).deleteNodeContent();
    for (const Grupo& g : grupos) {
      XMLNode e = s.addChild(grupo);
      for (const auto& [campo, valor] : g) e.addChild(campo.c_str()).addAttribute("name", valor.c_str());
    }
  }
  // The opaque elements whose names begin with `prefijo`, in order.
  static std::vector<std::string> Elementos(const Resultado& r, const std::string& prefijo) {
    std::vector<std::string> n;
    for (const std::string& nombre : Nombres(Nodo(r.salida, "Modelo/Opacos"), "Opaco"))
      if (nombre.rfind(prefijo, 0) == 0) n.push_back(nombre);
    return n;
  }
  static XMLNode Opaco(const Resultado& r, const std::string& nombre) {
    return PorNombre(Nodo(r.salida, "Modelo/Opacos"), "Opaco", nombre);
  }
  static XMLNode Construccion(const Resultado& r, const std::string& nombre) {
    return PorNombre(Nodo(r.salida, "Modelo/Construcciones"), "ConsOpaco", nombre);
  }
  // The construction an opaque element points to.
  static std::string ConstruccionDe(const Resultado& r, const std::string& opaco) {
    const std::string id = TextoDe(Opaco(r, opaco), "Construccion");
    return TextoDe(Con(Nodo(r.salida, "Modelo/Construcciones"), "ConsOpaco", "Id", id), "Nombre");
  }
  // The material of the single layer of an equivalent construction.
  static XMLNode MaterialDe(const Resultado& r, const std::string& construccion) {
    const std::string id = TextoDe(Construccion(r, construccion), "Capas/Capa/Material");
    return Con(Nodo(r.salida, "Modelo/Construcciones"), "Material", "Id", id);
  }
  // How many times the log reports that name missing from the registry: once
  // for the registration of a project composition, twice for an equivalent
  // construction (the writer's look-up first).
  static int NoEncontrado(const Resultado& r, const std::string& nombre) {
    const std::string linea = "El nombre '" + nombre + "' no se encuentra en el mapa.";
    int n = 0;
    for (std::size_t i = r.log.find(linea); i != std::string::npos; i = r.log.find(linea, i + 1)) ++n;
    return n;
  }
  static std::vector<std::string> Registro(const XMLNode& opaco) {
    return {TextoDe(opaco, "CondicionContorno"), TextoDe(opaco, "Geometria/Azimut"), TextoDe(opaco, "Geometria/Inclinacion"),
            TextoDe(opaco, "Superficie"),        TextoDe(opaco, "Tipo"),             TextoDe(opaco, "Orientacion"),
            TextoDe(opaco, "Transmitancia")};
  }
};

// A wall type with its north, south, east and west areas.
Grupo MuroExt(const char* n, const char* s, const char* e, const char* u, const char* w = "0") {
  return {{"Muro_ext_norte_m2", n}, {"Muro_ext_oeste_m2", w}, {"Muro_ext_sur_oeste_m2", "0"}, {"Muro_ext_sur_m2", s},
          {"Muro_ext_sur_este_m2", "0"}, {"Muro_ext_este_m2", e}, {"UCTE_Muro_ext_W_m2K", u}};
}

TEST_F(Vorda2EPCv3Opacos, MurosExteriores) {
  struct Caso {
    const char* nombre;
    std::vector<Grupo> muros;
    std::vector<std::string> elementos;
    std::vector<std::string> superficies;
  };
  const Caso casos[] = {
      {"dos tipos", {MuroExt("10", "0", "5", "1,39"), MuroExt("0", "0", "0", "0,45", "7")},
       {"MuroExt1N", "MuroExt1E", "MuroExt2W"}, {"10", "5", "7"}},
      {"áreas nulas", {MuroExt("0", "0", "0", "1,39"), MuroExt("0,00", "0", "0", "0,45")}, {}, {}},
      {"áreas 0,5 / 12,50 / 0", {MuroExt("0,5", "12,50", "0", "1,39")}, {"MuroExt1N", "MuroExt1S"},
       {"0.5", "12.50"}},
      // An area that prints 0.00 writes nothing.
      {"área 0,004", {MuroExt("0,004", "3", "0", "1,39")}, {"MuroExt1S"}, {"3"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    XMLNode p = Proyecto();
    Grupos(p, "Muros/MurosExt", "MuroExt", c.muros);
    const Resultado r = Convertir(p);
    ASSERT_TRUE(r.escrito) << r.fallo;
    EXPECT_EQ(Elementos(r, "MuroExt"), c.elementos);
    for (std::size_t i = 0; i < c.elementos.size(); ++i)
      EXPECT_EQ(TextoDe(Opaco(r, c.elementos[i]), "Superficie"), c.superficies[i]);
    // Every wall type has its construction: the project's for MuroExt1, an equivalent one for MuroExt2.
    EXPECT_EQ(Nodo(Construccion(r, "MuroExt1"), "Capas").nChildNode("Capa"), 3);
    EXPECT_EQ(NoEncontrado(r, "MuroExt1"), 1);
    if (c.muros.size() == 2) {
      EXPECT_EQ(Nodo(Construccion(r, "MuroExt2"), "Capas").nChildNode("Capa"), 1);
      EXPECT_EQ(NoEncontrado(r, "MuroExt2"), 2);
    }
  }
}

TEST_F(Vorda2EPCv3Opacos, MuroExteriorYSuConstruccionEquivalente) {
  XMLNode p = Proyecto();
  Grupos(p, "Muros/MurosExt", "MuroExt", {MuroExt("10", "0", "5", "1,39"), MuroExt("0", "0", "0", "0,45", "7")});
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  EXPECT_EQ(Registro(Opaco(r, "MuroExt1N")),
            (std::vector<std::string>{"Exterior", "180", "90", "10", "Fachada", "N", "1.39"}));
  EXPECT_EQ(Registro(Opaco(r, "MuroExt1E")), (std::vector<std::string>{"Exterior", "90", "90", "5", "Fachada", "E", "1.39"}));
  EXPECT_EQ(Registro(Opaco(r, "MuroExt2W")),
            (std::vector<std::string>{"Exterior", "-90", "90", "7", "Fachada", "W", "0.45"}));
  EXPECT_EQ(ConstruccionDe(r, "MuroExt1N"), "MuroExt1");
  EXPECT_EQ(ConstruccionDe(r, "MuroExt2W"), "MuroExt2");
  EXPECT_EQ(Hijos(Opaco(r, "MuroExt2W")),
            (std::vector<std::string>{"Id", "Nombre", "CondicionContorno", "Construccion", "Espacio", "EspacioAdyacente",
                                      "Geometria", "Superficie", "Tipo", "Orientacion", "Transmitancia"}));
  EXPECT_EQ(TextoDe(Opaco(r, "MuroExt2W"), "Espacio"), TextoDe(r.salida, "Modelo/Espacios/Espacio/Id"));
  // The equivalent construction: one layer 1 m thick, conductivity = U.
  const XMLNode equivalente = Construccion(r, "MuroExt2");
  EXPECT_EQ(TextoDe(equivalente, "Absortividad"), "0.6");
  EXPECT_EQ(TextoDe(equivalente, "Capas/Capa/Espesor"), "1");
  const XMLNode material = MaterialDe(r, "MuroExt2");
  EXPECT_EQ(TextoDe(material, "Nombre"), "Material_virtual");
  EXPECT_EQ(TextoDe(material, "ConductividadTermica"), "0.450");
  EXPECT_EQ(TextoDe(material, "Densidad"), "1000.0");
}

TEST_F(Vorda2EPCv3Opacos, MurosOtrosYSuelosTerreno) {
  XMLNode p = Proyecto();
  auto muroOtro = [](const char* local, const char* terreno, const char* adiabatico, const char* u) {
    return Grupo{{"Muro_otro_local_m2", local}, {"U_Muro_otro_local_W_m2K", u}, {"Muro_al_terreno_m2", terreno},
                 {"UCTE_Muro_terreno_W_m2K", u},  {"Muro_adiabatico_m2", adiabatico},
                 {"UCTE_Muro_adiabatico_W_m2K", u}};
  };
  Grupos(p, "Muros/MurosOtros", "Muro_otro",
         {muroOtro("0", "0", "12,5", "0,6"), muroOtro("4", "0,004", "3", "0,5")});
  auto suelo = [](const char* a, const char* u) {
    return Grupo{{"Suelo_al_terreno_m2", a}, {"UCTE_Suelo_terreno_W_m2K", u}};
  };
  Grupos(p, "Suelos/SuelosTerreno", "Suelo_terreno", {suelo("60", "0,52"), suelo("20", "0,6"), suelo("10", "0,7")});
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  // The first entry's adiabatic wall only; the second's three kinds but the ground wall of 0,004.
  EXPECT_EQ(Elementos(r, "Muro"), (std::vector<std::string>{"MuroExt1N", "MuroExt1S", "MuroExt1E", "MuroAdiabatico1",
                                                            "MuroOtroLocal9", "MuroAdiabatico7"}));
  EXPECT_EQ(Registro(Opaco(r, "MuroAdiabatico1")),
            (std::vector<std::string>{"Adiabatico", "0", "90", "12.50", "Adiabatico", "N", "0.60"}));
  EXPECT_EQ(Registro(Opaco(r, "MuroOtroLocal9")),
            (std::vector<std::string>{"Adiabatico", "0", "90", "4.00", "Fachada", "N", "0.50"}));
  EXPECT_EQ(ConstruccionDe(r, "MuroAdiabatico1"), "MuroOtro1");
  // The second group takes the applications of the second group.
  EXPECT_EQ(ConstruccionDe(r, "MuroOtroLocal9"), "MuroOtro7");
  EXPECT_EQ(ConstruccionDe(r, "MuroAdiabatico7"), "MuroOtro5");
  EXPECT_EQ(TextoDe(MaterialDe(r, "MuroOtro1"), "ConductividadTermica"), "0.600");
  EXPECT_EQ(TextoDe(Construccion(r, "MuroOtro7"), "Absortividad"), "0.6");
  // Ground floors: SueloTerr1 is the project's composition.
  EXPECT_EQ(Elementos(r, "SueloTerreno"), (std::vector<std::string>{"SueloTerreno1", "SueloTerreno2", "SueloTerreno3"}));
  EXPECT_EQ(ConstruccionDe(r, "SueloTerreno1"), "SueloTerr1");
  EXPECT_EQ(ConstruccionDe(r, "SueloTerreno3"), "SueloTerr3");
  EXPECT_EQ(TextoDe(Construccion(r, "SueloTerr1"), "Capas/Capa/Espesor"), "0.15");
  EXPECT_EQ(NoEncontrado(r, "SueloTerr1"), 1);
  EXPECT_EQ(NoEncontrado(r, "SueloTerr2"), 2);
  EXPECT_EQ(Registro(Opaco(r, "SueloTerreno2")),
            (std::vector<std::string>{"Terreno", "0", "90", "20.00", "Suelo", "N", "0.60"}));
}

TEST_F(Vorda2EPCv3Opacos, SuelosYCubiertasHorizontales) {
  XMLNode p = Proyecto();
  auto sueloOtro = [](const char* ext, const char* local, const char* vacio, const char* adiabatico) {
    return Grupo{{"Suelo_ext_m2", ext},          {"UCTE_Suelo_ext_W_m2K", "0,45"},
                 {"Suelo_otro_local_m2", local}, {"U_Suelo_otro_local_W_m2K", "0,5"},
                 {"Suelo_vacio_sanitario_m2", vacio}, {"UCTE_Suelo_vacio_sanitario_W_m2K", "0,55"},
                 {"Suelo_adiabatico_m2", adiabatico}, {"UCTE_Suelo_adiabatico_W_m2K", "0,65"}};
  };
  Grupos(p, "Suelos/SuelosOtros", "Suelo_otro", {sueloOtro("12,50", "0", "8", "6"), sueloOtro("0", "5", "4", "3")});
  Grupos(p, "Cubiertas/CubiertasHz", "CubiertaHz",
         {{{"Cubierta_horiz_sol_m2", "60"}, {"U_Cubierta_horiz_sol_W_m2K", "0,85"}},
          {{"Cubierta_horiz_sol_m2", "10"}, {"U_Cubierta_horiz_sol_W_m2K", "0,4"}}});
  auto otra = [](const char* terreno, const char* buhardilla, const char* adiabatica) {
    return Grupo{{"Cubierta_terreno_m2", terreno},        {"U_Cubierta_terreno_W_m2K", "0,3"},
                 {"Cubierta_buhardilla_ext_m2", buhardilla}, {"UCTE_Cubierta_buhardilla_ext_W_m2K", "0,35"},
                 {"Cubierta_adiabatico_m2", adiabatica},  {"UCTE_Cubierta_adiabatico_W_m2K", "0,45"}};
  };
  Grupos(p, "Cubiertas/CubiertasOtras", "CubiertaOtras", {otra("5", "6", "7"), otra("5", "6", "7")});
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;

  EXPECT_EQ(Elementos(r, "Suelo"), (std::vector<std::string>{"SueloTerreno1", "SueloExterior1", "SueloVentilado1",
                                                             "SueloAdiabatico1", "SueloOtroLocal2", "SueloVentilado3",
                                                             "SueloAdiabatico3"}));
  EXPECT_EQ(Registro(Opaco(r, "SueloExterior1")),
            (std::vector<std::string>{"Exterior", "0", "0", "12.50", "Suelo", "H", "0.45"}));
  EXPECT_EQ(ConstruccionDe(r, "SueloExterior1"), "SueloExt1");
  EXPECT_EQ(TextoDe(MaterialDe(r, "SueloExt1"), "ConductividadTermica"), "0.450");
  EXPECT_EQ(TextoDe(Construccion(r, "SueloExt1"), "Absortividad"), "0.6");
  EXPECT_EQ(Registro(Opaco(r, "SueloVentilado1")),
            (std::vector<std::string>{"Adiabatico", "0", "0", "8.00", "Suelo", "H", "0.55"}));
  EXPECT_EQ(ConstruccionDe(r, "SueloVentilado1"), "SueloOtro1");
  EXPECT_EQ(Registro(Opaco(r, "SueloAdiabatico1")),
            (std::vector<std::string>{"Adiabatico", "0", "0", "6.00", "Adiabatico", "H", "0.65"}));
  EXPECT_EQ(ConstruccionDe(r, "SueloAdiabatico1"), "SueloOtro2");
  // The second group: floors over other premises on SueloVent3.
  EXPECT_EQ(ConstruccionDe(r, "SueloOtroLocal2"), "SueloVent3");
  EXPECT_EQ(ConstruccionDe(r, "SueloVentilado3"), "SueloOtro3");
  EXPECT_EQ(ConstruccionDe(r, "SueloAdiabatico3"), "SueloOtro4");

  // Horizontal roofs: TechoExt1 is the project's; the second takes the roof absorptivity 0,7.
  EXPECT_EQ(ConstruccionDe(r, "CubiertaHz1"), "TechoExt1");
  EXPECT_EQ(TextoDe(Construccion(r, "TechoExt1"), "Absortividad"), "0.7");
  EXPECT_EQ(ConstruccionDe(r, "CubiertaHz2"), "TechoExt2");
  EXPECT_EQ(TextoDe(Construccion(r, "TechoExt2"), "Absortividad"), "0.7");
  EXPECT_EQ(Registro(Opaco(r, "CubiertaHz2")),
            (std::vector<std::string>{"Exterior", "0", "0", "10.00", "Cubierta", "H", "0.40"}));

  // Other roofs: the second group's buried and party roofs on TechoTerr2 and TechoOtro2.
  EXPECT_EQ(Elementos(r, "Techo"), (std::vector<std::string>{"TechoTerreno1", "TechoOtroLocal1", "TechoAdiabatico1",
                                                             "TechoTerreno3", "TechoOtroLocal3", "TechoAdiabatico3"}));
  EXPECT_EQ(ConstruccionDe(r, "TechoTerreno1"), "TechoTerr1");
  EXPECT_EQ(ConstruccionDe(r, "TechoTerreno3"), "TechoTerr2");
  EXPECT_EQ(ConstruccionDe(r, "TechoOtroLocal3"), "TechoVent3");
  EXPECT_EQ(ConstruccionDe(r, "TechoAdiabatico1"), "TechoOtro1");
  EXPECT_EQ(ConstruccionDe(r, "TechoAdiabatico3"), "TechoOtro2");
  EXPECT_EQ(Registro(Opaco(r, "TechoTerreno1")),
            (std::vector<std::string>{"Terreno", "0", "0", "5.00", "Cubierta", "H", "0.30"}));
  EXPECT_EQ(Registro(Opaco(r, "TechoAdiabatico3")),
            (std::vector<std::string>{"Adiabatico", "0", "0", "7.00", "Adiabatico", "H", "0.45"}));
  EXPECT_EQ(TextoDe(Construccion(r, "TechoTerr2"), "Absortividad"), "0.6");
}

TEST_F(Vorda2EPCv3Opacos, CubiertasInclinadas) {
  auto grupo = [](const char* u, std::vector<const char*> areas) {
    const char* campos[] = {"Cubierta_incl_norte_m2", "Cubierta_incl_oeste_m2", "Cubierta_incl_sur_oeste_m2",
                            "Cubierta_incl_sur_m2", "Cubierta_incl_sur_este_m2", "Cubierta_incl_este_m2"};
    Grupo g = {{"UCTE_Cubierta_incl_W_m2K", u}};
    for (int i = 0; i < 6; ++i) g.push_back({campos[i], areas[static_cast<std::size_t>(i)]});
    return g;
  };
  struct Caso {
    const char* nombre;
    std::vector<Grupo> grupos;
    std::vector<std::string> elementos;
    std::vector<std::string> azimuts;
  };
  const Caso casos[] = {
      {"sur", {grupo("0,40", {"0,00", "0,00", "0,00", "20,00", "0,00", "0,00"})}, {"CubiertaInclinadaS1"}, {"0"}},
      {"seis",
       {grupo("0,5", {"1", "2", "3", "4", "5", "6"})},
       {"CubiertaInclinadaN1", "CubiertaInclinadaW1", "CubiertaInclinadaSW1", "CubiertaInclinadaS1",
        "CubiertaInclinadaSE1", "CubiertaInclinadaE1"},
       {"180", "-90", "-45", "0", "45", "90"}},
      // One rule for all six orientations: 0,004 prints 0.00.
      {"0,004", {grupo("0,5", {"0,004", "0,004", "0,004", "0,004", "0,004", "0,004"})}, {}, {}},
      {"segundo grupo",
       {grupo("0,5", {"0", "0", "0", "0", "0", "0"}), grupo("0,3", {"2", "0", "0", "0", "0", "0"})},
       {"CubiertaInclinadaN2"},
       {"180"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    XMLNode p = Proyecto();
    Grupos(p, "Cubiertas/CubiertasIncl", "CubiertaIncl", c.grupos);
    const Resultado r = Convertir(p);
    ASSERT_TRUE(r.escrito) << r.fallo;
    EXPECT_EQ(Elementos(r, "CubiertaInclinada"), c.elementos);
    for (std::size_t i = 0; i < c.elementos.size(); ++i) {
      const XMLNode o = Opaco(r, c.elementos[i]);
      EXPECT_EQ(TextoDe(o, "Geometria/Azimut"), c.azimuts[i]);
      EXPECT_EQ(TextoDe(o, "Geometria/Inclinacion"), "30");
      EXPECT_EQ(TextoDe(o, "Tipo"), "Cubierta");
      EXPECT_EQ(TextoDe(o, "CondicionContorno"), "Exterior");
      EXPECT_EQ(ConstruccionDe(r, c.elementos[i]), "TechoInc" + c.elementos[i].substr(c.elementos[i].size() - 1));
    }
    // Every group has its construction, whatever its areas.
    for (std::size_t g = 1; g <= c.grupos.size(); ++g) {
      const XMLNode construccion = Construccion(r, "TechoInc" + std::to_string(g));
      ASSERT_FALSE(construccion.isEmpty()) << g;
      EXPECT_EQ(TextoDe(construccion, "Absortividad"), "0.7");
    }
  }
  XMLNode p = Proyecto();
  Grupos(p, "Cubiertas/CubiertasIncl", "CubiertaIncl", {grupo("0,40", {"0,00", "0,00", "0,00", "20,00", "0,00", "0,00"})});
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  EXPECT_EQ(Registro(Opaco(r, "CubiertaInclinadaS1")),
            (std::vector<std::string>{"Exterior", "0", "30", "20.00", "Cubierta", "S", "0.40"}));
  EXPECT_EQ(TextoDe(MaterialDe(r, "TechoInc1"), "ConductividadTermica"), "0.400");
}

}  // namespace
