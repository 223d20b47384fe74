// The sections the converter fills from a project: document frame, building,
// certificate and certifier data, global data and the single space, copied
// sections, inspections.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/certificate/tests/certificado_prueba.h"

namespace {

using namespace epc::prueba;

class Vorda2EPCv3Secciones : public Conversion {};

TEST_F(Vorda2EPCv3Secciones, SoloElPrimerVordaYDatosPersonalizadosAlFinal) {
  XMLNode p = Proyecto();
  XMLNode tercero = Nodo(p, "DatosPersonalizados").addChild("Vorda");
  tercero.addChild("Datos_Generales").addChild("Edificio_Titulo").addAttribute("name", "Mejora 2");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  EXPECT_EQ(TextoDe(r.salida, "DatosEdificio/Descripcion"), "Vivienda unifamiliar en Córdoba");
  const std::vector<std::string> raiz = Hijos(r.salida);
  ASSERT_FALSE(raiz.empty());
  EXPECT_EQ(raiz.back(), "DatosPersonalizados");
  const XMLNode copia = Nodo(r.salida, "DatosPersonalizados");
  ASSERT_EQ(copia.nChildNode("Vorda"), 3);
  EXPECT_EQ(std::string(Nodo(copia.getChildNode("Vorda", 2), "Datos_Generales/Edificio_Titulo").getAttribute("name")),
            "Mejora 2");
  // The copy keeps every section of the first building as the project has it.
  EXPECT_EQ(Hijos(copia.getChildNode("Vorda", 0)), Hijos(Vorda(Proyecto())));
}

TEST_F(Vorda2EPCv3Secciones, DatosDelEdificio) {
  const Resultado r = ConvertirFixture();
  ASSERT_TRUE(r.escrito) << r.fallo;
  const XMLNode d = Nodo(r.salida, "DatosEdificio");
  EXPECT_EQ(Hijos(d), (std::vector<std::string>{"Descripcion", "Direccion", "Municipio", "Provincia",
                                                "ComunidadAutonoma", "CodigoPostal", "ZonaClimatica",
                                                "FechaConstruccion", "NormativaEdificacion", "NormativaInstalaciones",
                                                "NormativaOtra", "ReferenciasCatastrales", "GradoProteccion",
                                                "ElementosInalterables", "Alcance", "Uso", "NumUnidadesUso",
                                                "PlantasSobreRasante", "PlantasBajoRasante", "SuperficieUtil", "Imagen",
                                                "Plano"}));
  EXPECT_EQ(TextoDe(d, "Direccion"), "Calle Ñandú 3");
  EXPECT_EQ(TextoDe(d, "FechaConstruccion"), "1975");
  EXPECT_EQ(TextoDe(d, "NormativaOtra"), "");
  EXPECT_EQ(TextoDe(d, "SuperficieUtil"), "120.5");
  EXPECT_EQ(TextoDe(d, "ReferenciasCatastrales/Registro"), "Registro de la Propiedad nº 2");
  // The picture's CDATA section is kept as such; no drawing gives an empty element.
  ASSERT_EQ(Nodo(d, "Imagen").nClear(), 1);
  EXPECT_STREQ(Nodo(d, "Imagen").getClear(0).openTag, "<![CDATA[");
  EXPECT_EQ(std::string(Nodo(d, "Imagen").getClear(0).value).substr(0, 12), "iVBORw0KGgoA");
  EXPECT_EQ(Nodo(d, "Plano").nClear() + Nodo(d, "Plano").nText(), 0);
  // The certificate and the certifier.
  EXPECT_EQ(Hijos(Nodo(r.salida, "DatosCertificado")),
            (std::vector<std::string>{"TipoCertificado", "Escala", "Procedimiento", "FechaGeneracion",
                                      "FechaCalificacion"}));
  EXPECT_EQ(TextoDe(r.salida, "DatosCertificado/Procedimiento/Version"), "2026.09.30");
  EXPECT_EQ(TextoDe(r.salida, "DatosCertificador/Provincia"), "Córdoba");
  EXPECT_EQ(TextoDe(r.salida, "DatosCertificador/ComunidadAutonoma"), "Andalucía");
  EXPECT_EQ(Hijos(Nodo(r.salida, "DatosCertificador")).size(), 12u);
}

TEST_F(Vorda2EPCv3Secciones, ValoresDelEdificio) {
  struct Caso {
    const char* nombre;
    std::function<void(XMLNode)> cambio;
    const char* ruta;      // in DatosEdificio
    const char* esperado;  // its text
    const char* comentario;
  };
  const Caso casos[] = {
      {"grado vacío", [](XMLNode v) { Valor(v, "Datos_Generales/GradoProteccion", ""); }, "GradoProteccion", "Ninguna",
       nullptr},
      {"sin grado", [](XMLNode v) { Quitar(v, "Datos_Generales/GradoProteccion"); }, "GradoProteccion", "Ninguna",
       nullptr},
      {"grado dado", [](XMLNode v) { Valor(v, "Datos_Generales/GradoProteccion", "Integral"); }, "GradoProteccion",
       "Integral", nullptr},
      {"alcance vacío", [](XMLNode v) { Valor(v, "Datos_Generales/Alcance", ""); }, "Alcance", "Completo", nullptr},
      // A text of one blank (a reader trims it; the file holds it).
      {"uso vacío", [](XMLNode v) { Valor(v, "Datos_Generales/Uso", ""); }, "Uso", "",
       "NOTA: Uso no definido en Vorda"},
      {"unidades vacías", [](XMLNode v) { Nodo(v, "Datos_Generales/NumUnidadesUso").updateText("", 0); },
       "NumUnidadesUso", "1", "NOTA: NumUnidadesUso no leido de Vorda"},
      {"unidades sin texto",
       [](XMLNode v) {
         Quitar(v, "Datos_Generales/NumUnidadesUso");
         Nodo(v, "Datos_Generales").addChild("NumUnidadesUso");
       },
       "NumUnidadesUso", "1", "NOTA: NumUnidadesUso no leido de Vorda"},
      {"superficie con coma", [](XMLNode v) { Valor(v, "Datos_Globales/Suelo_habitable_m2", "123,4"); },
       "SuperficieUtil", "123.4", nullptr},
      {"año", [](XMLNode v) { Valor(v, "Datos_Generales/AnoConstruccion", "1975"); }, "FechaConstruccion", "1975",
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    XMLNode p = Proyecto();
    c.cambio(Vorda(p));
    const Resultado r = Convertir(p);
    ASSERT_TRUE(r.escrito) << r.fallo;
    const XMLNode d = Nodo(r.salida, "DatosEdificio");
    EXPECT_EQ(TextoDe(d, c.ruta), c.esperado);
    const std::vector<std::string> comentarios = Comentarios(d);
    if (c.comentario != nullptr)
      EXPECT_EQ(comentarios, (std::vector<std::string>{c.comentario}));
    else
      EXPECT_TRUE(comentarios.empty());
    if (std::string(c.nombre) == "uso vacío") {
      EXPECT_NE(Leer(UltimaSalida()).find("<Uso> </Uso>"), std::string::npos);
    }
  }
}

TEST_F(Vorda2EPCv3Secciones, ReferenciasYElementosInalterables) {
  XMLNode p = Proyecto();
  XMLNode refs = Nodo(Vorda(p), "Datos_Generales/ReferenciasCatastrales");
  Quitar(refs, "Ref");
  Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  EXPECT_EQ(Hijos(Nodo(r.salida, "DatosEdificio/ReferenciasCatastrales")), (std::vector<std::string>{"Registro"}));
  // No ElementosInalterables in the project: an empty element, no comment.
  const XMLNode inalterables = Nodo(r.salida, "DatosEdificio/ElementosInalterables");
  EXPECT_EQ(inalterables.nChildNode() + inalterables.nClear(), 0);

  // Three references, their children in another order.
  for (const char* n : {"1", "2", "3"}) {
    XMLNode ref = refs.addChild("Ref");
    ref.addChild("Parte").addAttribute("name", (std::string("P") + n).c_str());
    ref.addChild("Inmueble").addAttribute("name", (std::string("I") + n).c_str());
    ref.addChild("Parcela").addAttribute("name", (std::string("C") + n).c_str());
  }
  XMLNode lista = Nodo(Vorda(p), "Datos_Generales").addChild("ElementosInalterables");
  XMLNode elemento = lista.addChild("Elemento");
  elemento.addChild("Tipo").addAttribute("name", "Fachada");
  elemento.addChild("Descripcion").addAttribute("name", "Zócalo de piedra");
  r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  const XMLNode escritas = Nodo(r.salida, "DatosEdificio/ReferenciasCatastrales");
  ASSERT_EQ(escritas.nChildNode("Ref"), 3);
  for (int i = 0; i < 3; ++i) {
    const XMLNode ref = escritas.getChildNode("Ref", i);
    EXPECT_EQ(Hijos(ref), (std::vector<std::string>{"Parcela", "Inmueble", "Parte"}));
    EXPECT_EQ(TextoDe(ref, "Parcela"), "C" + std::to_string(i + 1));
    EXPECT_EQ(TextoDe(ref, "Parte"), "P" + std::to_string(i + 1));
  }
  EXPECT_EQ(TextoDe(r.salida, "DatosEdificio/ElementosInalterables/Elemento/Descripcion"), "Zócalo de piedra");
}

TEST_F(Vorda2EPCv3Secciones, ValoresQueFaltan) {
  struct Caso {
    const char* nombre;
    std::function<void(XMLNode)> cambio;
    const char* motivo;
  };
  const Caso casos[] = {
      {"sin Uso", [](XMLNode v) { Quitar(v, "Datos_Generales/Uso"); }, "Uso"},
      {"Uso sin valor", [](XMLNode v) { Nodo(v, "Datos_Generales/Uso").deleteNodeContent(), Nodo(v, "Datos_Generales").addChild("Uso"); },
       "Uso"},
      {"sin NumUnidadesUso", [](XMLNode v) { Quitar(v, "Datos_Generales/NumUnidadesUso"); }, "NumUnidadesUso"},
      {"sin Registro", [](XMLNode v) { Quitar(v, "Datos_Generales/ReferenciasCatastrales/Registro"); }, "Registro"},
      {"sin Version", [](XMLNode v) { Quitar(v, "DatosCertificado/Procedimiento/Version"); }, "Version"},
      {"sin DatosCertificado", [](XMLNode v) { Quitar(v, "DatosCertificado"); }, "TipoCertificado"},
      {"sin comunidad del certificador",
       [](XMLNode v) { Quitar(v, "DatosCertificador/Certificador_ComunidadAutonoma"); },
       "Certificador_ComunidadAutonoma"},
      {"sin demanda de ACS", [](XMLNode v) { Quitar(v, "Datos_Globales/Modelo/Global/DemandaDiariaAcs"); },
       "DemandaDiariaAcs"},
      {"sin Veei", [](XMLNode v) { Quitar(v, "Datos_Globales/Modelo/Espacios/Espacio/Veei"); }, "Veei"},
      {"sin volumen", [](XMLNode v) { Quitar(v, "Datos_Globales/Volumen_total_m3"); }, "Volumen_total_m3"},
      {"sin color de muros", [](XMLNode v) { Quitar(v, "Muros/NColorMurosExt"); }, "NColorMurosExt"},
      // A number copied with the project's digits must be one.
      {"superficie con miles", [](XMLNode v) { Valor(v, "Datos_Globales/Suelo_habitable_m2", "1.234,5"); },
       "Suelo_habitable_m2 del proyecto no es un número: '1.234,5'"},
      {"superficie vacía", [](XMLNode v) { Valor(v, "Datos_Globales/Suelo_habitable_m2", ""); }, "Suelo_habitable_m2"},
      {"veei", [](XMLNode v) { Texto(v, "Datos_Globales/Modelo/Espacios/Espacio/Veei", "n/d"); }, "Veei"},
      {"sin absortividad de cubiertas",
       [](XMLNode v) { Quitar(v, "Cubiertas/NColorCubiertasExt/AbsortividadCubiertasExt"); },
       "AbsortividadCubiertasExt"},
      {"campo sin valor",
       [](XMLNode v) {
         Quitar(v, "Datos_Generales/Municipio");
         Nodo(v, "Datos_Generales").addChild("Municipio");
       },
       "Municipio"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    XMLNode p = Proyecto();
    c.cambio(Vorda(p));
    const Resultado r = Convertir(p);
    EXPECT_FALSE(r.escrito);
    EXPECT_NE(r.fallo.find(c.motivo), std::string::npos) << r.fallo;
  }
}

TEST_F(Vorda2EPCv3Secciones, SinDatosCertificadoSeAvisaEnElLog) {
  XMLNode p = Proyecto();
  Quitar(Vorda(p), "DatosCertificado");
  const Resultado r = Convertir(p);
  EXPECT_FALSE(r.escrito);
  const std::vector<std::string> log = Lineas(r.log);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[2], "El archivo de Vorda no está calculado o guardado.");
  // The failure comes at the certificate, after the building data.
  EXPECT_EQ(log.back(), "Rellena nodo: \"DatosCertificado\"");
}

TEST_F(Vorda2EPCv3Secciones, DatosGlobales) {
  XMLNode p = Proyecto();
  Quitar(Vorda(p), "Datos_Globales/Modelo/Global/IntercambioAire");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  const XMLNode g = Nodo(r.salida, "Modelo/Global");
  EXPECT_EQ(Hijos(g), (std::vector<std::string>{"DemandaDiariaAcs", "VentilacionDiseno", "N50Ensayo", "IntercambioAire",
                                                "PermeabilidadOpacos", "CargaInternaMedia"}));
  EXPECT_EQ(TextoDe(g, "DemandaDiariaAcs"), "112.00");
  // Row 3 holds no text in the project, row 4 is missing: both empty.
  EXPECT_EQ(TextoDe(g, "N50Ensayo"), "");
  EXPECT_EQ(TextoDe(g, "IntercambioAire"), "");
  EXPECT_EQ(TextoDe(g, "CargaInternaMedia"), "4.40");
}

TEST_F(Vorda2EPCv3Secciones, EspacioUnico) {
  struct Caso {
    const char* area;
    const char* volumen;
    bool iluminacion;
    const char* altura;
  };
  const Caso casos[] = {
      {"80,0", "220,0", false, "2.75"},
      {"95,5", "257,9", true, "2.70"},
      {"0", "220,0", false, "0.00"},
      {"0,0", "0", false, "0.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.area) + " " + c.volumen);
    XMLNode p = Proyecto();
    Valor(Vorda(p), "Datos_Globales/Suelo_habitable_m2", c.area);
    Valor(Vorda(p), "Datos_Globales/Volumen_total_m3", c.volumen);
    if (c.iluminacion) {
      XMLNode e = Nodo(Vorda(p), "Datos_Globales/Modelo/Espacios/Espacio");
      // In the project's order, after Veei: the exchange space puts them after PerfilUso.
      e.addChild("IluminanciaMedia").addText("500");
      e.addChild("IluminacionPotenciaInstalada").addText("8.50");
      Nodo(Vorda(p), "Datos_Globales/Modelo/Espacios").addChild("Espacio").addChild("PerfilUso").addText("otro");
    }
    const Resultado r = Convertir(p);
    ASSERT_TRUE(r.escrito) << r.fallo;
    const XMLNode espacios = Nodo(r.salida, "Modelo/Espacios");
    ASSERT_EQ(espacios.nChildNode(), 1);
    const XMLNode e = espacios.getChildNode(0);
    std::vector<std::string> orden = {"Id", "Nombre", "Multiplicador", "Altura", "Cota", "EsInteriorEnvolvente",
                                      "NivelAcondicionamiento", "PerfilUso"};
    if (c.iluminacion) orden.insert(orden.end(), {"IluminacionPotenciaInstalada", "IluminanciaMedia"});
    orden.insert(orden.end(), {"TieneCal", "TieneRef", "Superficie", "Volumen", "Veei"});
    EXPECT_EQ(Hijos(e), orden);
    EXPECT_EQ(TextoDe(e, "Altura"), c.altura);
    EXPECT_EQ(TextoDe(e, "Nombre"), "Unico");
    EXPECT_EQ(TextoDe(e, "Multiplicador"), "1");
    EXPECT_EQ(TextoDe(e, "Cota"), "123");
    EXPECT_EQ(TextoDe(e, "Superficie"), epc::ComasAPuntos(c.area));
    EXPECT_EQ(TextoDe(e, "Volumen"), epc::ComasAPuntos(c.volumen));
    EXPECT_EQ(TextoDe(e, "PerfilUso"), "residencial-24h-baja");
    if (c.iluminacion) {
      EXPECT_EQ(TextoDe(e, "IluminacionPotenciaInstalada"), "8.50");
    }
    EXPECT_EQ(TextoDe(e, "Id").size(), 36u);
    const bool avisoAltura = r.log.find("la altura del espacio se escribe 0.00") != std::string::npos;
    EXPECT_EQ(avisoAltura, std::string(c.altura) == "0.00");
  }
}

TEST_F(Vorda2EPCv3Secciones, SistemasCopiados) {
  XMLNode p = Proyecto();
  // A system element without Id, and a second secondary system.
  XMLNode sistemas = Nodo(Vorda(p), "Sistemas");
  XMLNode sinId = sistemas.addChild("GeneradorTermosolar");
  for (const auto& [campo, valor] : {std::pair<const char*, const char*>{"Nombre", "SOLTER:CAP"},
                                     {"Multiplicador", "1"}, {"Tipo", "Otro"}, {"Servicio", "ACS"},
                                     {"PotenciaNominal", "2.80"}})
    sinId.addChild(campo).addText(valor);
  XMLNode segundo = sistemas.addChild("SistemaSecundario");
  segundo.addChild("Id");
  segundo.addChild("Nombre").addText("VENT");
  segundo.addChild("Tipo").addText("SoloVentilacion");
  segundo.addChild("Zonas");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  const std::string unico = TextoDe(r.salida, "Modelo/Espacios/Espacio/Id");
  const XMLNode copia = Nodo(r.salida, "Modelo/Sistemas");
  ASSERT_EQ(copia.nChildNode(), 7);
  std::set<std::string> ids = {unico};
  for (int i = 0; i < copia.nChildNode(); ++i) {
    const XMLNode s = copia.getChildNode(i);
    SCOPED_TRACE(TextoDe(s, "Nombre"));
    EXPECT_EQ(Hijos(s).front(), "Id");
    const std::string id = TextoDe(s, "Id");
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(ids.insert(id).second) << "repetido " << id;
  }
  for (int i = 0; i < copia.nChildNode("SistemaSecundario"); ++i)
    EXPECT_EQ(TextoDe(copia.getChildNode("SistemaSecundario", i), "Zonas"), unico);
  // The copy follows Modelo's other children, before the regrouped constructions.
  const std::vector<std::string> modelo = Hijos(Nodo(r.salida, "Modelo"));
  EXPECT_EQ(modelo, (std::vector<std::string>{"Global", "Espacios", "Opacos", "Huecos", "PuentesTermicos", "Sombras",
                                              "Sistemas", "Construcciones"}));
  EXPECT_EQ(Comentarios(Nodo(r.salida, "Modelo/Sombras")),
            (std::vector<std::string>{"NOTA: No hay nada definido en Vorda"}));
  // Finding "Unico" reports nothing.
  EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST_F(Vorda2EPCv3Secciones, SistemasQueElLectorDelIntercambioRequiere) {
  // What the exchange reader requires of the copied systems. The window
  // application leaves the type of a terminal unit it does not classify empty.
  {
    XMLNode p = Proyecto();
    XMLNode secundario = Nodo(Vorda(p), "Sistemas/SistemaSecundario");
    secundario.getChildNode("Tipo").deleteNodeContent();
    secundario.getChildNode("Zonas").deleteNodeContent();
    secundario.addChild("Tipo", 0, 3);
    const Resultado r = Convertir(p);
    ASSERT_TRUE(r.escrito) << r.fallo;
    const XMLNode s = Nodo(r.salida, "Modelo/Sistemas/SistemaSecundario");
    EXPECT_EQ(TextoDe(s, "Tipo"), "Otro");
    EXPECT_EQ(Comentarios(s), (std::vector<std::string>{"NOTA: Tipo no definido en Vorda"}));
    // A system without Zonas gets one after its type, naming the single space.
    const std::vector<std::string> hijos = Hijos(s);
    ASSERT_GE(hijos.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(hijos.begin(), hijos.begin() + 5),
              (std::vector<std::string>{"Id", "Nombre", "Multiplicador", "Tipo", "Zonas"}));
    EXPECT_EQ(TextoDe(s, "Zonas"), TextoDe(r.salida, "Modelo/Espacios/Espacio/Id"));
  }
  // A missing field, or a type the exchange does not know, fails the
  // conversion: no file is written.
  struct Caso {
    const char* sistema;
    const char* campo;
    const char* tipo;  // the new Tipo, or null to remove `campo`
    const char* mensaje;
  } const casos[] = {
      {"Generador", "VectorEnergetico", nullptr,
       "El sistema Generador 'ACSCAL-1:GEN1' del proyecto no tiene el elemento VectorEnergetico."},
      {"Generador", "Tipo", nullptr, "El sistema Generador 'ACSCAL-1:GEN1' del proyecto no tiene el elemento Tipo."},
      {"SistemaSecundario", "Tipo", nullptr,
       "El sistema SistemaSecundario 'ACSCAL-1' del proyecto no tiene el elemento Tipo."},
      {"SistemaSecundario", "Tipo", "split",
       "El sistema SistemaSecundario 'ACSCAL-1' del proyecto tiene un tipo que el intercambio no admite: 'split'."},
      {"Acumulador", "Perdidas", nullptr,
       "El sistema Acumulador 'ACSCAL-1:ACU' del proyecto no tiene el elemento Perdidas."},
      {"VentiladorBomba", "ConsumoAnual", nullptr,
       "El sistema VentiladorBomba 'ACSCAL-1:BSBZ' del proyecto no tiene el elemento ConsumoAnual."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sistema) + "/" + c.campo);
    XMLNode p = Proyecto();
    XMLNode s = Nodo(Vorda(p), std::string("Sistemas/") + c.sistema);
    if (c.tipo != nullptr) {
      s.getChildNode(c.campo).updateText(c.tipo, 0);
    } else {
      s.getChildNode(c.campo).deleteNodeContent();
    }
    const Resultado r = Convertir(p);
    EXPECT_FALSE(r.escrito);
    EXPECT_EQ(r.fallo, c.mensaje);
    EXPECT_NE(r.log.find(c.mensaje), std::string::npos) << r.log;
  }
  // Kinds the reader only counts are copied as they are.
  XMLNode p = Proyecto();
  Nodo(Vorda(p), "Sistemas").addChild("GeneradorElectrico").addChild("Nombre").addText("SOLFOT:FV");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  EXPECT_EQ(Hijos(Nodo(r.salida, "Modelo/Sistemas/GeneradorElectrico")), (std::vector<std::string>{"Id", "Nombre"}));
}

TEST_F(Vorda2EPCv3Secciones, SeccionesDeResultados) {
  // All ten: they follow the template's other children in the order of the fill.
  Resultado r = ConvertirFixture();
  ASSERT_TRUE(r.escrito) << r.fallo;
  EXPECT_EQ(Hijos(r.salida),
            (std::vector<std::string>{"DatosEdificio", "DatosCertificado", "DatosCertificador", "Modelo",
                                      "InspeccionesObservaciones", "Indicadores", "IndicadoresReferencia", "Tablas",
                                      "Escalas", "Calificacion", "RecomendacionesUso", "MedidasMejora", "DatosBalance",
                                      "ResultadosBalance", "OtrosIndicadores", "DatosPersonalizados"}));
  EXPECT_EQ(TextoDe(r.salida, "Indicadores/EnergiaPrimariaNoRenovable/Global"), "148.20");
  EXPECT_EQ(TextoDe(r.salida, "RecomendacionesUso/Recomendacion"), "Ventilar por la mañana.");

  // Without the results of a run (a project saved without a calculation has
  // none of these sections) there is no certificate: nothing is written.
  XMLNode p = Proyecto();
  for (const char* s : {"Indicadores", "IndicadoresReferencia", "Tablas", "Escalas", "Calificacion",
                        "RecomendacionesUso", "MedidasMejora", "DatosBalance", "ResultadosBalance", "OtrosIndicadores",
                        "Sistemas"})
    Quitar(Vorda(p), s);
  r = Convertir(p);
  EXPECT_FALSE(r.escrito);
  EXPECT_NE(r.fallo.find(" no tiene los resultados de un cálculo: certifique el edificio"), std::string::npos)
      << r.fallo;
  EXPECT_EQ(Lineas(r.log).back(), r.fallo);

  // With its results, a section the project lacks keeps its place with a
  // blank and the comment; IndicadoresReferencia goes; Sistemas is marked too.
  p = Proyecto();
  for (const char* s : {"IndicadoresReferencia", "Tablas", "Escalas", "Calificacion", "RecomendacionesUso",
                        "MedidasMejora", "DatosBalance", "ResultadosBalance", "OtrosIndicadores", "Sistemas"})
    Quitar(Vorda(p), s);
  r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  std::vector<std::string> hijos = Hijos(r.salida);
  std::sort(hijos.begin(), hijos.end());
  EXPECT_EQ(hijos, (std::vector<std::string>{"Calificacion", "DatosBalance", "DatosCertificado", "DatosCertificador",
                                             "DatosEdificio", "DatosPersonalizados", "Escalas", "Indicadores",
                                             "InspeccionesObservaciones", "MedidasMejora", "Modelo", "OtrosIndicadores",
                                             "RecomendacionesUso", "ResultadosBalance", "Tablas"}));
  EXPECT_EQ(TextoDe(r.salida, "Indicadores/EnergiaPrimariaNoRenovable/Global"), "148.20");
  const std::string texto = Leer(UltimaSalida());
  for (const char* s : {"Tablas", "OtrosIndicadores", "Modelo/Sistemas"}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(Hijos(Nodo(r.salida, s)).size(), 0u);
    EXPECT_EQ(Comentarios(Nodo(r.salida, s)), (std::vector<std::string>{"NOTA: Falta completar"}));
  }
  // The blank text stands before the comment (the reader above trims it).
  EXPECT_NE(texto.find("<Tablas>\n\t\t \n\t\t<!--NOTA: Falta completar-->"), std::string::npos);
  EXPECT_NE(texto.find("<Sistemas>\n\t\t\t \n\t\t\t<!--NOTA: Falta completar-->"), std::string::npos);
}

TEST_F(Vorda2EPCv3Secciones, IdentificadoresDeTablasRenovados) {
  XMLNode p = Proyecto();
  XMLNode sistema = Nodo(Vorda(p), "Tablas/EnergiasRenovables/Termica/Sistema");
  sistema.addChild("Id", 0, 0).addText("viejo");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  const std::string id = TextoDe(r.salida, "Tablas/EnergiasRenovables/Termica/Sistema/Id");
  EXPECT_EQ(id.size(), 36u);
  EXPECT_NE(id, TextoDe(r.salida, "Modelo/Espacios/Espacio/Id"));
}

TEST_F(Vorda2EPCv3Secciones, InspeccionesObservaciones) {
  struct Caso {
    const char* nombre;
    const char* visitas;
    const char* observaciones;
    std::vector<std::pair<const char*, const char*>> marcas;
    int nVisitas, nObservaciones;
    const char* intervenciones;
  };
  const Caso casos[] = {
      {"dos visitas", "2", "1", {}, 2, 1, ""},
      {"cuatro visitas", "4", "5", {{"CBHuecos", "Si"}, {"CBFachadas", "Si"}}, 4, 5, "EnvHuecos EnvFachada"},
      {"solo cubiertas", "0", "", {{"CBCubiertas", "Si"}, {"CBSuelos", "si"}}, 0, 0, " EnvCubierta"},
      {"todas", "-3", "x", {{"CBHuecos", "Si"}, {"CBUsoIntervencion", "Si"}, {"CBIluminacion2", "Si"}}, 0, 0,
       "EnvHuecos InstIluminacion UsoModificacionCondicionesUso"},
      // A damaged count is capped.
      {"muchas", "2000000000", "3", {}, epc::Conversor::kMaximoVisitas, 3, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    XMLNode p = Proyecto();
    Valor(Vorda(p), "Definicion/NumeroVisitas", c.visitas);
    Valor(Vorda(p), "Definicion/NumeroObservaciones", c.observaciones);
    for (const auto& [casilla, valor] : c.marcas) Valor(Vorda(p), std::string("Definicion/Intervenciones/") + casilla, valor);
    const Resultado r = Convertir(p);
    ASSERT_TRUE(r.escrito) << r.fallo;
    const XMLNode d = Nodo(r.salida, "InspeccionesObservaciones");
    EXPECT_EQ(d.nChildNode("Visita"), c.nVisitas);
    EXPECT_EQ(d.nChildNode("Observacion"), c.nObservaciones);
    EXPECT_EQ(Hijos(d).back(), "Intervenciones");
    // The reader trims texts; the file keeps the leading blank of " EnvCubierta".
    EXPECT_EQ(TextoDe(d, "Intervenciones"), std::string(c.intervenciones).substr(c.intervenciones[0] == ' ' ? 1 : 0));
    if (c.intervenciones[0] == ' ') {
      EXPECT_NE(Leer(UltimaSalida()).find(std::string("\t") + c.intervenciones + "\n"), std::string::npos);
    }
    EXPECT_EQ(Comentarios(Nodo(d, "Intervenciones")),
              (std::vector<std::string>{"NOTA: Falta un checkbutton para la opcion InstAutomatizacionControl"}));
    if (c.nVisitas >= 2) {
      EXPECT_EQ(Hijos(d.getChildNode("Visita", 0)), (std::vector<std::string>{"Fecha", "Descripcion"}));
      EXPECT_EQ(TextoDe(d.getChildNode("Visita", 0), "Fecha"), "12/01/2026");
      // The lines of a memo run together.
      EXPECT_EQ(TextoDe(d.getChildNode("Visita", 0), "Descripcion"), "Visita de toma de datos. Se midió la vivienda.");
      EXPECT_EQ(TextoDe(d.getChildNode("Visita", 1), "Descripcion"), "Segunda visita.");
    }
    if (c.nVisitas == 4) {
      // The third has a date and no memo; the fourth neither.
      EXPECT_EQ(TextoDe(d.getChildNode("Visita", 2), "Fecha"), "01/02/2026");
      EXPECT_EQ(TextoDe(d.getChildNode("Visita", 2), "Descripcion"), "");
      EXPECT_EQ(TextoDe(d.getChildNode("Visita", 3), "Fecha"), "");
      EXPECT_EQ(TextoDe(d.getChildNode("Observacion", 0), "Descripcion"), "Carpinterías en mal estado.");
      EXPECT_EQ(TextoDe(d.getChildNode("Observacion", 3), "Descripcion"), "");
      EXPECT_EQ(TextoDe(d.getChildNode("Observacion", 4), "Descripcion"), "");
    }
  }
}

TEST_F(Vorda2EPCv3Secciones, OrdenDelLog) {
  const Resultado r = ConvertirFixture();
  ASSERT_TRUE(r.escrito) << r.fallo;
  std::vector<std::string> secciones;
  for (const std::string& l : Lineas(r.log))
    if (l.rfind("Rellena nodo: ", 0) == 0) secciones.push_back(l.substr(14));
  EXPECT_EQ(secciones,
            (std::vector<std::string>{"\"DatosEdificio\"", "\"DatosCertificado\"", "\"DatosCertificador\"", "\"Modelo\"",
                                      "\"Indicadores\"", "\"IndicadoresReferencia\"", "\"Tablas\"", "\"Escalas\"",
                                      "\"Calificacion\"", "\"RecomendacionesUso\"", "\"MedidasMejora\"",
                                      "\"InspeccionesObservaciones\"", "\"DatosBalance\"", "\"ResultadosBalance\"",
                                      "\"OtrosIndicadores\"", "\"DatosPersonalizados\""}));
  const std::vector<std::string> log = Lineas(r.log);
  EXPECT_EQ(log.front(), "Leyendo los nodos del EPC base");
  EXPECT_EQ(log[1], "Leyendo los nodos del fichero Vorda");
  EXPECT_EQ(log.back(), "Escribe el archivo EPCv3");
}

}  // namespace
