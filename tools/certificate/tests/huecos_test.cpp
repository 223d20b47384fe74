// Windows on their virtual walls, and thermal bridges.

#include <gtest/gtest.h>

#include "tools/certificate/tests/certificado_prueba.h"

namespace {

using namespace epc::prueba;

class Vorda2EPCv3Huecos : public Conversion {
 protected:
  // The fixture's window type V1 (1,20 × 1,50) with these counts N, W, SW, S, SE, E, H.
  static XMLNode Tipo(XMLNode proyecto, std::vector<const char*> cuentas, int posicion = 0) {
    XMLNode h = Nodo(Vorda(proyecto), "Huecos").getChildNode("Hueco", posicion);
    const char* campos[] = {"Numero_ventanas_norte", "Numero_ventanas_oeste", "Numero_ventanas_sur_oeste",
                            "Numero_ventanas_sur", "Numero_ventanas_sur_este", "Numero_ventanas_este",
                            "Numero_lucernarios_Hz"};
    for (int i = 0; i < 7; ++i) Valor(h, campos[i], cuentas[static_cast<std::size_t>(i)]);
    return h;
  }
  static XMLNode Huecos(const Resultado& r) { return Nodo(r.salida, "Modelo/Huecos"); }
  static XMLNode Opacos(const Resultado& r) { return Nodo(r.salida, "Modelo/Opacos"); }
  static std::string MuroDe(const Resultado& r, const XMLNode& hueco) {
    return TextoDe(Con(Opacos(r), "Opaco", "Id", TextoDe(hueco, "Opaco")), "Nombre");
  }
  static std::string ConstruccionDe(const Resultado& r, const XMLNode& hueco) {
    return TextoDe(Con(Nodo(r.salida, "Modelo/Construcciones"), "ConsHueco", "Id", TextoDe(hueco, "Construccion")),
                   "Nombre");
  }
};

TEST_F(Vorda2EPCv3Huecos, VentanasYLucernario) {
  XMLNode p = Proyecto();
  Tipo(p, {"2", "0", "0", "0", "0", "0", "1"});
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  EXPECT_EQ(Nombres(Huecos(r), "Hueco"), (std::vector<std::string>{"V1N0", "V1N1", "V1H0"}));
  const XMLNode v = PorNombre(Huecos(r), "Hueco", "V1N1");
  EXPECT_EQ(Hijos(v), (std::vector<std::string>{"Id", "Nombre", "Construccion", "Opaco", "Geometria", "Superficie", "Tipo",
                                               "Orientacion", "Transmitancia"}));
  EXPECT_EQ(Hijos(Nodo(v, "Geometria")), (std::vector<std::string>{"Alto", "Ancho", "Retranqueo"}));
  EXPECT_EQ(TextoDe(v, "Geometria/Alto"), "1.50");
  EXPECT_EQ(TextoDe(v, "Geometria/Ancho"), "1.20");
  EXPECT_EQ(TextoDe(v, "Geometria/Retranqueo"), "0.05");
  EXPECT_EQ(TextoDe(v, "Superficie"), "1.80");
  EXPECT_EQ(TextoDe(v, "Tipo"), "Hueco");
  EXPECT_EQ(TextoDe(v, "Transmitancia"), "3.10");
  EXPECT_EQ(MuroDe(r, v), "muro_virtual_N");
  EXPECT_EQ(ConstruccionDe(r, v), "Compo_V1");
  const XMLNode lucernario = PorNombre(Huecos(r), "Hueco", "V1H0");
  EXPECT_EQ(TextoDe(lucernario, "Orientacion"), "H");
  EXPECT_EQ(MuroDe(r, lucernario), "muro_virtual_H");
  // The skylight's wall is written like the façade ones.
  const XMLNode muro = PorNombre(Opacos(r), "Opaco", "muro_virtual_H");
  EXPECT_EQ(TextoDe(muro, "Geometria/Azimut"), "0");
  EXPECT_EQ(TextoDe(muro, "Geometria/Inclinacion"), "90");
  EXPECT_EQ(TextoDe(muro, "Tipo"), "Fachada");
  EXPECT_EQ(TextoDe(muro, "Orientacion"), "H");
  EXPECT_EQ(TextoDe(muro, "Superficie"), "0");
  EXPECT_EQ(TextoDe(muro, "Transmitancia"), "0.1");
  EXPECT_EQ(TextoDe(PorNombre(Opacos(r), "Opaco", "muro_virtual_N"), "Geometria/Azimut"), "180");
  // The virtual walls follow every other opaque element, in the order the windows needed them.
  const std::vector<std::string> opacos = Nombres(Opacos(r), "Opaco");
  EXPECT_EQ(std::vector<std::string>(opacos.end() - 2, opacos.end()),
            (std::vector<std::string>{"muro_virtual_N", "muro_virtual_H"}));
}

TEST_F(Vorda2EPCv3Huecos, Cuentas) {
  struct Caso {
    const char* cuenta;
    int ventanas;
  };
  for (const Caso& c : {Caso{"2,7", 2}, Caso{"-1", 0}, Caso{"", 0}, Caso{"0", 0}, Caso{"10", 3}}) {
    SCOPED_TRACE(c.cuenta);
    XMLNode p = Proyecto();
    Tipo(p, {"0", "0", "0", c.cuenta, "0", "0", "0"});
    // A damaged count is capped (here at 3).
    LimitaVentanas(3);
    const Resultado r = Convertir(p);
    ASSERT_TRUE(r.escrito) << r.fallo;
    EXPECT_EQ(Huecos(r).nChildNode("Hueco"), c.ventanas);
    EXPECT_EQ(PorNombre(Opacos(r), "Opaco", "muro_virtual_S").isEmpty(), c.ventanas == 0);
    EXPECT_EQ(r.log.find("se escriben 3") != std::string::npos, std::string(c.cuenta) == "10");
  }
}

TEST_F(Vorda2EPCv3Huecos, DosTiposDelMismoNombre) {
  XMLNode p = Proyecto();
  Tipo(p, {"1", "0", "0", "0", "0", "0", "0"});
  XMLNode segundo = Nodo(Vorda(p), "Huecos").addChild(Nodo(Vorda(p), "Huecos/Hueco").deepCopy());
  Valor(segundo, "U_cristal_W_m2K", "1,6");
  Valor(segundo, "Numero_ventanas_sur", "0");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  // The second type reuses the north wall; its windows are named on and use their own construction.
  EXPECT_EQ(Nombres(Huecos(r), "Hueco"), (std::vector<std::string>{"V1N0", "V1N1"}));
  EXPECT_EQ(Nombres(Opacos(r), "Opaco").back(), "muro_virtual_N");
  EXPECT_EQ(MuroDe(r, PorNombre(Huecos(r), "Hueco", "V1N1")), "muro_virtual_N");
  EXPECT_EQ(ConstruccionDe(r, PorNombre(Huecos(r), "Hueco", "V1N0")), "Compo_V1");
  EXPECT_EQ(ConstruccionDe(r, PorNombre(Huecos(r), "Hueco", "V1N1")), "Compo_V2");
  const XMLNode c = Nodo(r.salida, "Modelo/Construcciones");
  EXPECT_EQ(TextoDe(PorNombre(c, "Vidrio", "Compo_V2_vidrio"), "Transmitancia"), "1.60");
}

class Vorda2EPCv3Puentes : public Conversion {};

TEST_F(Vorda2EPCv3Puentes, Puentes) {
  const char* longitudes[] = {"Perimetro_forjados", "Perimetro_cubiertas", "Longitud_esquinas_sal_menos_ent",
                              "Perimetro_huecos", "Perimetro_suelo_terreno", "Perimetro_suelo_ext"};
  const char* pilares[] = {"Long_pilares_Norte", "Long_pilares_Oeste", "Long_pilares_SurOeste", "Long_pilares_Sur",
                           "Long_pilares_SurEste", "Long_pilares_Este"};
  struct Caso {
    const char* nombre;
    std::vector<const char*> longitudes;  // the six of `longitudes`
    std::vector<const char*> pilares;
    std::vector<std::string> puentes;
    std::vector<std::string> valores;  // Longitud of each
  };
  const Caso casos[] = {
      {"ninguno", {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}, {"0", "0", "0", "0", "0", "0"}, {}, {}},
      {"forjados", {"12,50", "0,00", "0,00", "0,00", "0,00", "0,00"}, {"0", "0", "0", "0", "0", "0"}, {"Forjados"},
       {"12.50"}},
      {"pilares", {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}, {"1,00", "2,50", "0,00", "0,00", "0,00", "0,00"},
       {"Pilares"}, {"3.50"}},
      {"pilares casi nulos", {"0", "0", "0", "0", "0", "0"}, {"0,001", "0,002", "0", "0", "0", "0"}, {}, {}},
      {"pilares negativos", {"0", "0", "0", "0", "0", "0"}, {"1", "-2", "0", "0", "0", "0"}, {}, {}},
      {"los siete", {"1", "2", "3", "4", "5", "6"}, {"0", "0", "0", "0", "0", "7"},
       {"Forjados", "Cubiertas", "Esquinas", "Huecos", "Solera", "Pilares", "SueloExterior"},
       {"1", "2", "3", "4", "5", "7.00", "6"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    XMLNode p = Proyecto();
    XMLNode puentes = Nodo(Vorda(p), "Puentes_Termicos");
    for (int i = 0; i < 6; ++i) Valor(puentes, longitudes[i], c.longitudes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 6; ++i) Valor(puentes, pilares[i], c.pilares[static_cast<std::size_t>(i)]);
    Valor(puentes, "U_L_Puentes_forjados", "0,00");
    const Resultado r = Convertir(p);
    ASSERT_TRUE(r.escrito) << r.fallo;
    const XMLNode salida = Nodo(r.salida, "Modelo/PuentesTermicos");
    EXPECT_EQ(Nombres(salida, "PuenteTermico"), c.puentes);
    for (std::size_t i = 0; i < c.puentes.size(); ++i)
      EXPECT_EQ(TextoDe(PorNombre(salida, "PuenteTermico", c.puentes[i]), "Longitud"), c.valores[i]);
  }
  const Resultado r = ConvertirFixture();
  ASSERT_TRUE(r.escrito) << r.fallo;
  const XMLNode forjados = PorNombre(Nodo(r.salida, "Modelo/PuentesTermicos"), "PuenteTermico", "Forjados");
  EXPECT_EQ(Hijos(forjados), (std::vector<std::string>{"Id", "Nombre", "Tipo", "Longitud", "Transmitancia"}));
  EXPECT_EQ(TextoDe(forjados, "Tipo"), "Forjado");
  EXPECT_EQ(TextoDe(forjados, "Longitud"), "48.00");
  EXPECT_EQ(TextoDe(forjados, "Transmitancia"), "0.41");
  EXPECT_EQ(TextoDe(PorNombre(Nodo(r.salida, "Modelo/PuentesTermicos"), "PuenteTermico", "Solera"), "Tipo"), "Solera");
}

TEST_F(Vorda2EPCv3Puentes, NombreYaTomado) {
  // A project composition named "Solera" takes the name first: the bridge is written as Solera1.
  XMLNode p = Proyecto();
  XMLNode a = Nodo(Vorda(p), "Composiciones").addChild("Aplicacion");
  a.addAttribute("name", "Solera");
  a.addChild("IndiceMaterial").addAttribute("name", "5");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  const XMLNode solera = PorNombre(Nodo(r.salida, "Modelo/PuentesTermicos"), "PuenteTermico", "Solera1");
  ASSERT_FALSE(solera.isEmpty());
  EXPECT_EQ(TextoDe(solera, "Tipo"), "Solera");
  EXPECT_NE(r.out.find("El elemento: Solera ya poseía el Id: "), std::string::npos);
}

}  // namespace
