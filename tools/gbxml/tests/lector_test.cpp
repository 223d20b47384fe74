// The exchange reader: document, building data, model sections, envelope
// elements and systems, with their console lines and their errors.
#include <gtest/gtest.h>

#include <functional>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/kit_xml.h"
#include "tools/gbxml/lector_epcv3.h"
#include "tools/gbxml/tests/ayudas.h"

namespace {

using namespace tooZUKs;
using prueba::Hoja;
using prueba::Intercambio;

struct Lectura {
  std::unique_ptr<EPCv3> modelo;
  bool fallo = false;
  std::string error;  // the text thrown
  std::string msg;    // the message text afterwards
  std::string salida;
  std::string ruta;
};

Lectura Leer(Intercambio& x) {
  prueba::CarpetaTemporal carpeta;
  Lectura l;
  l.ruta = x.Guardar(carpeta / "casa_certi.xml").string();
  prueba::SalidaCapturada salida;
  try {
    l.modelo = EPCv3_(l.ruta, l.msg);
  } catch (const TextoError& e) {
    l.fallo = true;
    l.error = e.texto;
  }
  l.salida = salida.Texto();
  return l;
}

std::string Prop(base* o, int i) {
  switch (o->getType()) {
    case base::Espacio:
      return static_cast<CEspacio*>(o)->getProp(i);
    case base::Hueco:
      return static_cast<CHueco*>(o)->getProp(i);
    case base::Material:
      return static_cast<CMaterial*>(o)->getProp(i);
    case base::ConsOpaco:
      return static_cast<CConsOpaco*>(o)->getProp(i);
    case base::SistemaSecundario:
      return static_cast<CSistemaSecundario*>(o)->getProp(i);
    case base::Generador:
      return static_cast<CGenerador*>(o)->getProp(i);
    default:
      return "?";
  }
}

TEST(TooZUKsLector, FicheroCompleto) {
  Intercambio x;
  Lectura l = Leer(x);
  ASSERT_FALSE(l.fallo) << l.error;
  EXPECT_EQ(l.msg, l.ruta + ":");
  CModelo* m = l.modelo->get_Modelo();
  EXPECT_EQ(l.modelo->get_DatosEdificio()->getProp(CDatosEdificio::CodigoPostal), "28001");
  EXPECT_EQ(l.modelo->get_DatosEdificio()->getProp(CDatosEdificio::FechaConstrucion), "1985");
  EXPECT_EQ(m->getGlobal()->getProp(CGlobal::VentilacionDiseno), "0.63");
  EXPECT_EQ(m->get_All(base::Espacio).size(), 1u);
  EXPECT_EQ(m->get_All(base::Opaco).size(), 4u);
  EXPECT_EQ(m->get_All(base::Material).size(), 3u);
  EXPECT_EQ(m->get_All(base::Acumulador).size(), 1u);
  // A Geometria made of sub-elements has no text of its own.
  EXPECT_EQ(static_cast<COpaco*>(m->get_All(base::Opaco)[0])->getProp(COpaco::Geometria), "");
  auto* c1 = static_cast<CConsOpaco*>(m->getObject("C1"));
  ASSERT_EQ(c1->getCapas().size(), 2u);
  EXPECT_EQ(c1->getThickness("M2"), "0.04");
  EXPECT_EQ(l.salida,
            "DatosEdificio_:\t12 ... only parsed \t12\n"
            "Modelo_:\t7\n"
            "Global_:\t1\n"
            "Espacios_:\t1\n"
            "Opacos_:\t4\n"
            "Huecos_:\t1\n"
            "Construcciones:\n"
            "ConsOpaco_:\t2\n"
            "ConsHueco_:\t1\n"
            "Material:\t3\n"
            "Vidrio:\t1\n"
            "Marco:\t1\n"
            "Sistemas_:\t3\n"
            " Generador_:\t1 => 0 done\n"
            " CoGenerador_(not implemented):\t0\n"
            " GeneradorTermosolar_:\t0 => done\n"
            " GeneradorElectrico_(not implemented):\t0\n"
            " SistemaSecundario_:\t0 => done\n"
            " Acumulador_:\t1 => 0 done\n"
            " VentiladorBomba_:\t1 => 0 done\n"
            " TorreRefrigeracion_:(not implemented)\t0\n"
            "EPCv3:\t Number of child nodes 3\n"
            "EPCV3:\t Number of HVAC systems 3\n");
}

// A case of the table: an edit of the basic exchange file and what reading it gives.
struct Caso {
  const char* nombre;
  std::function<void(Intercambio&)> editar;
  // Empty: the file is read; otherwise the end of the thrown message text.
  std::string error;
  std::function<void(const Lectura&)> comprobar = [](const Lectura&) {};
};

void Quitar(pugi::xml_node n) { n.parent().remove_child(n); }

pugi::xml_node Sistemas(Intercambio& x) { return x.En("Modelo/Sistemas"); }

pugi::xml_node Secundario(Intercambio& x, const std::string& id, const std::string& tipo, bool conZonas = true) {
  pugi::xml_node s = Sistemas(x).append_child("SistemaSecundario");
  Hoja(s, "Id", id);
  Hoja(s, "Nombre", "CLI:" + id);
  Hoja(s, "Tipo", tipo);
  if (conZonas) Hoja(s, "Zonas", "E1");
  return s;
}

const Caso kCasos[] = {
    {"SinProvincia", [](Intercambio& x) { Quitar(x.En("DatosEdificio/Provincia")); },
     ":error:required <Provincia> does not exists\n",
     [](const Lectura& l) { EXPECT_EQ(l.error, l.ruta + ":" + ":error:required <Provincia> does not exists\n"); }},
    {"SinFechaDeConstruccion", [](Intercambio& x) { Quitar(x.En("DatosEdificio/FechaConstruccion")); }, "",
     [](const Lectura& l) { EXPECT_EQ(l.modelo->get_DatosEdificio()->getProp(CDatosEdificio::FechaConstrucion), ""); }},
    {"FechaConUnaSolaC", [](Intercambio& x) { x.En("DatosEdificio/FechaConstruccion").set_name("FechaConstrucion"); },
     "",
     [](const Lectura& l) {
       EXPECT_EQ(l.modelo->get_DatosEdificio()->getProp(CDatosEdificio::FechaConstrucion), "1985");
     }},
    {"DosDatosEdificio",
     [](Intercambio& x) {
       pugi::xml_node otro = x.Raiz().insert_copy_after(x.En("DatosEdificio"), x.En("DatosEdificio"));
       otro.child("Descripcion").text().set("Segundo");
     },
     "",
     [](const Lectura& l) {
       EXPECT_EQ(l.modelo->get_DatosEdificio()->getProp(CDatosEdificio::Descripcion), "Vivienda unifamiliar");
     }},
    {"SeccionesEnMinusculas",
     [](Intercambio& x) {
       x.En("Modelo/Espacios/Espacio").set_name("espacio");
       x.En("Modelo/Espacios").set_name("espacios");
       x.En("Modelo/Sistemas").set_name("SISTEMAS");
       x.En("Modelo").set_name("modelo");
     },
     "", [](const Lectura& l) { EXPECT_EQ(l.modelo->get_Modelo()->get_All(base::Espacio).size(), 1u); }},
    {"DosGlobal", [](Intercambio& x) { x.Modelo().insert_copy_after(x.En("Modelo/Global"), x.En("Modelo/Global")); },
     "error:more than one Global node\n",
     [](const Lectura& l) {
       EXPECT_NE(l.salida.find("Global_:\t2\n"), std::string::npos);
       EXPECT_EQ(l.salida.find("Espacios_:"), std::string::npos);
     }},
    {"SinGlobal", [](Intercambio& x) { Quitar(x.En("Modelo/Global")); }, "error:Global not found\n"},
    {"SinOpacos", [](Intercambio& x) { Quitar(x.En("Modelo/Opacos")); }, "error:Opacos not found\n"},
    {"SinModelo", [](Intercambio& x) { Quitar(x.En("Modelo")); }, "Modelo element not found\n"},
    {"EspaciosVacio", [](Intercambio& x) { Quitar(x.En("Modelo/Espacios/Espacio")); }, "",
     [](const Lectura& l) {
       EXPECT_NE(l.salida.find("Espacios_:\t0\n"), std::string::npos);
       EXPECT_TRUE(l.modelo->get_Modelo()->get_All(base::Espacio).empty());
     }},
    {"ConstruccionesSoloMateriales",
     [](Intercambio& x) {
       pugi::xml_node c = x.En("Modelo/Construcciones");
       for (const char* n : {"ConsOpaco", "ConsHueco", "Vidrio", "Marco"})
         while (c.child(n)) c.remove_child(c.child(n));
     },
     "",
     [](const Lectura& l) {
       EXPECT_NE(l.salida.find("ConsOpaco_:\t0\nConsHueco_:\t0\nMaterial:\t3\nVidrio:\t0\nMarco:\t0\n"),
                 std::string::npos);
       EXPECT_EQ(l.modelo->get_Modelo()->get_All(base::Material).size(), 3u);
     }},
    {"SinSistemas", [](Intercambio& x) { Quitar(Sistemas(x)); }, ":error:Sistemas element not found\n",
     [](const Lectura& l) {
       EXPECT_NE(l.salida.find("Marco:\t1\n"), std::string::npos);
       EXPECT_EQ(l.error, l.ruta + ":" + l.ruta + ":error:Sistemas element not found\n");
     }},
    {"SinVeei", [](Intercambio& x) { Quitar(x.En("Modelo/Espacios/Espacio/Veei")); },
     ":error:required <Veei> does not exists\n"},
    {"ConsOpacoSinCapas", [](Intercambio& x) { Quitar(x.En("Modelo/Construcciones/ConsOpaco/Capas")); },
     "error: Capas in ConsOpaco C1"},
    {"ConsOpacoConDosCapas",
     [](Intercambio& x) {
       pugi::xml_node c = x.En("Modelo/Construcciones/ConsOpaco");
       c.append_copy(c.child("Capas"));
     },
     "error: Capas in ConsOpaco C1"},
    {"ConsOpacoSinAbsortividadYCapasVacias",
     [](Intercambio& x) {
       pugi::xml_node c = x.En("Modelo/Construcciones/ConsOpaco");
       c.remove_child("Absortividad");
       while (c.child("Capas").child("Capa")) c.child("Capas").remove_child("Capa");
     },
     "",
     [](const Lectura& l) {
       auto* c = static_cast<CConsOpaco*>(l.modelo->get_Modelo()->getObject("C1"));
       EXPECT_EQ(c->getProp(CConsOpaco::Absortividad), "");
       EXPECT_TRUE(c->getCapas().empty());
     }},
    {"CapaSinEspesor", [](Intercambio& x) { Quitar(x.En("Modelo/Construcciones/ConsOpaco/Capas/Capa/Espesor")); },
     ":error:required <Espesor> does not exists\n"},
    {"MaterialConConductividadYResistencia",
     [](Intercambio& x) { Hoja(x.En("Modelo/Construcciones/Material"), "ResistenciaTermica", "0.5"); }, "",
     [](const Lectura& l) {
       base* m = l.modelo->get_Modelo()->getObject("M1");
       EXPECT_EQ(Prop(m, CMaterial::ConductividadTermica), "0.35");
       EXPECT_EQ(Prop(m, CMaterial::ResistenciaTermica), "");
       base* r = l.modelo->get_Modelo()->getObject("M2");
       EXPECT_EQ(Prop(r, CMaterial::ResistenciaTermica), "0.18");
       EXPECT_EQ(Prop(r, CMaterial::Densidad), "");
       EXPECT_EQ(Prop(r, CMaterial::DifusividadVapor), "1");
     }},
    {"MaterialSinConductividadNiResistencia",
     [](Intercambio& x) { Quitar(x.En("Modelo/Construcciones/Material/ConductividadTermica")); },
     ":error:required <ResistenciaTermica> does not exists\n"},
    {"MaterialConConductividadSinDensidad",
     [](Intercambio& x) { Quitar(x.En("Modelo/Construcciones/Material/Densidad")); },
     ":error:required <Densidad> does not exists\n"},
    {"ConsHuecoSinOpcionales", [](Intercambio&) {}, "",
     [](const Lectura& l) { EXPECT_EQ(l.modelo->get_Modelo()->get_All(base::ConsHueco).size(), 1u); }},
    {"MarcoSinId", [](Intercambio& x) { Quitar(x.En("Modelo/Construcciones/Marco/Id")); },
     ":error:required <Id> does not exists\n"},
    {"IdDeNodoRepetido",
     [](Intercambio& x) { x.En("Modelo/Opacos/Opaco").next_sibling("Opaco").child("Id").text().set("E1"); },
     ":error:id E1 already exists\n"},
    {"IdDeConjuntoRepetido",
     [](Intercambio& x) {
       x.En("Modelo/Construcciones/Material").next_sibling("Material").child("Id").text().set("M1");
     },
     "",
     [](const Lectura& l) {
       int n = 0;
       for (base* m : l.modelo->get_Modelo()->get_All(base::Material)) n += m->getId() == "M1";
       EXPECT_EQ(n, 2);
     }},
    {"SecundarioEnMinusculas", [](Intercambio& x) { Secundario(x, "S1", "split", false); },
     "error: SistemaSecundario not valid id=S1"},
    {"SecundarioOtro", [](Intercambio& x) { Secundario(x, "S1", "Otro"); }, ""},
    {"SecundariosDeLaVentanaDeSistemas",
     [](Intercambio& x) {
       Secundario(x, "S1", "AireCaudalVariable");
       Hoja(Secundario(x, "S2", "MultiSplit"), "PotenciaFrio", "3.5");
     },
     "",
     [](const Lectura& l) {
       auto s = l.modelo->get_Modelo()->get_All(base::SistemaSecundario);
       ASSERT_EQ(s.size(), 2u);
       EXPECT_EQ(Prop(s[0], CSistemaSecundario::Tipo), "AireCaudalVariable");
       EXPECT_EQ(Prop(s[0], CSistemaSecundario::PotenciaFrio), "");
       EXPECT_EQ(Prop(s[1], CSistemaSecundario::Tipo), "MultiSplit");
       EXPECT_EQ(Prop(s[1], CSistemaSecundario::PotenciaFrio), "3.5");
       EXPECT_EQ(Prop(s[1], CSistemaSecundario::Zonas), "E1");
     }},
    {"SecundarioSinZonas", [](Intercambio& x) { Secundario(x, "S1", "Split", false); },
     ":error:required <Zonas> does not exists\n"},
    {"GeneradorSinVector", [](Intercambio& x) { Quitar(x.En("Modelo/Sistemas/Generador/VectorEnergetico")); },
     ":error:required <VectorEnergetico> does not exists\n",
     [](const Lectura& l) { EXPECT_NE(l.salida.find(" Generador_:\t1 =>"), std::string::npos); }},
    {"GeneradorSinOpcionalesYConDosNombres",
     [](Intercambio& x) {
       pugi::xml_node g = x.En("Modelo/Sistemas/Generador");
       g.remove_child("Multiplicador");
       g.insert_child_after("Nombre", g.child("Nombre")).text().set("otro");
     },
     "",
     [](const Lectura& l) {
       base* g = l.modelo->get_Modelo()->getObject("G1");
       EXPECT_EQ(Prop(g, CGenerador::Multiplicador), "");
       EXPECT_EQ(Prop(g, CGenerador::EsFicticio), "");
       EXPECT_EQ(Prop(g, CGenerador::Nombre), "ACS-1:GEN1");
     }},
    {"SistemasNoLeidosSoloContados",
     [](Intercambio& x) {
       Sistemas(x).append_child("CoGenerador");
       Sistemas(x).append_child("TorreRefrigeracion").append_child("Nada");
       Sistemas(x).append_child("Otra");
     },
     "",
     [](const Lectura& l) {
       EXPECT_NE(l.salida.find("Sistemas_:\t6\n"), std::string::npos);
       EXPECT_NE(l.salida.find(" CoGenerador_(not implemented):\t1\n"), std::string::npos);
       EXPECT_NE(l.salida.find(" TorreRefrigeracion_:(not implemented)\t1\n"), std::string::npos);
     }},
    {"HijosOpcionalesDelCertificado",
     [](Intercambio&) {},  // the fixture has neither lighting children nor Fshobst/PorDefecto
     "",
     [](const Lectura& l) {
       base* e = l.modelo->get_Modelo()->getObject("E1");
       EXPECT_EQ(Prop(e, CEspacio::IluminacionPotenciaInstalada), "");
       EXPECT_EQ(Prop(e, CEspacio::Veei), "");
       base* h = l.modelo->get_Modelo()->getObject("H1");
       EXPECT_EQ(Prop(h, CHueco::Fshobst), "");
       EXPECT_EQ(Prop(h, CHueco::Transmitancia), "3.30");
     }},
    {"HijosOpcionalesPresentes",
     [](Intercambio& x) {
       Hoja(x.En("Modelo/Espacios/Espacio"), "IluminanciaMedia", "500");
       Hoja(x.En("Modelo/Huecos/Hueco"), "Fshobst", "0.8");
     },
     "",
     [](const Lectura& l) {
       EXPECT_EQ(Prop(l.modelo->get_Modelo()->getObject("E1"), CEspacio::IluminanciaMedia), "500");
       EXPECT_EQ(Prop(l.modelo->get_Modelo()->getObject("H1"), CHueco::Fshobst), "0.8");
     }},
    {"TextosRecortados",
     [](Intercambio& x) {
       x.En("Modelo/Espacios/Espacio/Nombre").text().set("  \n\tSalon \r\n");
       x.En("Modelo/Espacios/Espacio/Veei").text().set(" \n\t ");
     },
     "",
     [](const Lectura& l) {
       base* e = l.modelo->get_Modelo()->getObject("E1");
       EXPECT_EQ(Prop(e, CEspacio::Nombre), "Salon");
       EXPECT_EQ(Prop(e, CEspacio::Veei), "");
     }},
};

class LectorCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(LectorCasos, Lee) {
  const Caso& c = GetParam();
  Intercambio x;
  c.editar(x);
  Lectura l = Leer(x);
  if (c.error.empty()) {
    ASSERT_FALSE(l.fallo) << l.error;
  } else {
    ASSERT_TRUE(l.fallo);
    ASSERT_GE(l.error.size(), c.error.size());
    EXPECT_EQ(l.error.substr(l.error.size() - c.error.size()), c.error) << l.error;
    EXPECT_EQ(l.error.rfind(l.ruta + ":", 0), 0u) << l.error;
    EXPECT_EQ(l.msg, l.error);
  }
  c.comprobar(l);
}

INSTANTIATE_TEST_SUITE_P(TooZUKsLector, LectorCasos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(TooZUKsLector, LineasDeSistemasConPosiciones) {
  Intercambio x;
  pugi::xml_node s = x.En("Modelo/Sistemas");
  pugi::xml_node g2 = s.insert_copy_after(s.child("Generador"), s.child("Generador"));
  g2.child("Id").text().set("G2");
  Secundario(x, "S1", "Split");
  Lectura l = Leer(x);
  ASSERT_FALSE(l.fallo) << l.error;
  EXPECT_NE(l.salida.find("Sistemas_:\t5\n"
                          " Generador_:\t2 => 0 1 done\n"
                          " CoGenerador_(not implemented):\t0\n"
                          " GeneradorTermosolar_:\t0 => done\n"
                          " GeneradorElectrico_(not implemented):\t0\n"
                          " SistemaSecundario_:\t1 => 0 done\n"
                          " Acumulador_:\t1 => 0 done\n"
                          " VentiladorBomba_:\t1 => 0 done\n"
                          " TorreRefrigeracion_:(not implemented)\t0\n"),
            std::string::npos)
      << l.salida;
  // A reader that fails leaves its line without the position.
  g2.child("Id").text().set("G1");
  Lectura mal = Leer(x);
  ASSERT_TRUE(mal.fallo);
  EXPECT_NE(mal.salida.find(" Generador_:\t2 => 0"), std::string::npos);
  EXPECT_EQ(mal.salida.find(" Generador_:\t2 => 0 1"), std::string::npos);
  EXPECT_EQ(mal.error.substr(mal.error.size() - 28), ":error:id G1 already exists\n");
}

TEST(TooZUKsLector, GetChildTextDirecto) {
  pugi::xml_document d;
  d.load_string("<a><B>uno</B><b>dos</b><c/></a>", pugi::parse_default | pugi::parse_trim_pcdata);
  std::string msg = "m:";
  EXPECT_EQ(getChildText(d.child("a"), "b", msg, 0, true), "uno");
  EXPECT_EQ(getChildText(d.child("a"), "b", msg, 1, true), "dos");
  EXPECT_EQ(getChildText(d.child("a"), "c", msg, 0, true), "");
  EXPECT_EQ(getChildText(d.child("a"), "z", msg, 0, false), "");
  EXPECT_THROW(getChildText(d.child("a"), "z", msg, 0, true), TextoError);
  EXPECT_EQ(msg, "m::error:required <z> does not exists\n");
}

TEST(TooZUKsLector, FicheroQueNoSeAnalizaOConOtraRaiz) {
  prueba::CarpetaTemporal carpeta;
  std::string msg;
  prueba::Escribir(carpeta / "roto.xml", "<DatosEnergeticosDelEdificio><a></DatosEnergeticosDelEdificio>");
  prueba::Escribir(carpeta / "otro.xml", "<?xml version=\"1.0\"?>\n<Otra/>");
  try {
    EPCv3_(carpeta / "roto.xml", msg);
    FAIL();
  } catch (const ErrorParseo& e) {
    EXPECT_EQ(e.texto.rfind("XML Parsing error inside file '" + (carpeta / "roto.xml").string() + "'.\n", 0), 0u);
    EXPECT_NE(e.texto.find("\nAt line 1, column "), std::string::npos) << e.texto;
  }
  try {
    EPCv3_(carpeta / "otro.xml", msg);
    FAIL();
  } catch (const ErrorParseo& e) {
    EXPECT_NE(e.texto.find("First Tag should be 'DatosEnergeticosDelEdificio'.\n"), std::string::npos) << e.texto;
  }
}

TEST(TooZUKsLector, AnidamientoLimitado) {
  prueba::CarpetaTemporal carpeta;
  auto anidado = [](int niveles) {
    std::string t;
    for (int i = 1; i < niveles; ++i) t += "<a>";
    for (int i = 1; i < niveles; ++i) t += "</a>";
    return "<DatosEnergeticosDelEdificio>" + t + "</DatosEnergeticosDelEdificio>";
  };
  std::string msg;
  prueba::Escribir(carpeta / "hondo.xml", anidado(kProfundidadMaxima + 1));
  try {
    EPCv3_(carpeta / "hondo.xml", msg);
    FAIL();
  } catch (const ErrorParseo& e) {
    EXPECT_NE(e.texto.find("Elements nested deeper than 256 levels"), std::string::npos) << e.texto;
  }
  // At the limit the file is read (and then lacks its sections).
  prueba::Escribir(carpeta / "justo.xml", anidado(kProfundidadMaxima));
  EXPECT_THROW(EPCv3_(carpeta / "justo.xml", msg), TextoError);
  EXPECT_NE(msg.find("DatosEdificio element not found"), std::string::npos);
}

}  // namespace
