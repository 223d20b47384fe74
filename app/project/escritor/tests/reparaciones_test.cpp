// What the writer does where a plain copy of the building would lose or
// corrupt data: derived values refreshed without clearing results, every
// variant refreshed in its own pass, the active building kept, layers that
// name no listed material, pictures, several zones, a missing capitals table,
// and the HE1 figures.

#include <gtest/gtest.h>

#include <string>

#include "app/project/tests/imagenes_prueba.h"
#include "escritor_prueba.h"
#include "platform/rtl/numeros.h"

namespace prueba_escritor {
namespace {

// A building whose bridge lengths are estimated from its envelope, with
// stale lengths stored.
void LongitudesAntiguas(Edificio& e) {
  Recinto& z = *e.GetRecinto(0);
  z.Suelo_habitable_m2 = 200;
  z.Volumen_total_m3 = 600;
  z.Muro_ext_norte_m2[0] = 60;
  z.Muro_ext_sur_m2[0] = 60;
  z.Suelo_al_terreno_m2[0] = 100;
  z.Cubierta_horiz_sol_m2[0] = 100;
  Edificio::EscrituraCalculo sinBorrar(e);
  ConConstruccion(e, [](Construccion& c) {
    c.Longitud_puentes_termicos_modo = "Estimados";
    c.Perimetro_forjados = 999;
    c.Perimetro_cubiertas = 999;
  });
}

// Results as a finished run leaves them.
void ConResultados(Edificio& e) {
  calculo& c = *e.GetCalculo();
  c.EmisionesTotales = 21.5f;
  c.DemandaCalefaccion[0] = 40;
  c.DemandaACS[0] = 12;
  c.LetraEmisionesTotales = "C";
  e.MarcarConResultados();
  ASSERT_TRUE(c.TieneResultados());
}

TEST(ValoresDerivados, SeGuardanSinBorrarLosResultados) {
  Entorno en;
  Edificio& e = en.Activo();
  LongitudesAntiguas(e);
  ConResultados(e);
  XMLNode p = Seccion(en.Escribir(), "Puentes_Termicos");
  EXPECT_TRUE(e.TieneResultados());
  EXPECT_TRUE(e.GetCalculo()->TieneResultados());
  EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 21.5f);
  EXPECT_EQ(e.GetCalculo()->LetraEmisionesTotales, "C");
  // The file holds the re-estimated lengths, as the model now does.
  const Construccion c = e.GetConstruccion();
  EXPECT_NE(c.Perimetro_forjados, 999.0f);
  EXPECT_EQ(Valor(p, "Perimetro_forjados"), rtl::NumeroATextoComa(c.Perimetro_forjados, 2));
  EXPECT_EQ(Valor(p, "Perimetro_cubiertas"), rtl::NumeroATextoComa(c.Perimetro_cubiertas, 2));
}

TEST(ValoresDerivados, CadaVarianteEnSuPase) {
  // A variant that is not active is refreshed too, as a reopen would.
  Entorno en;
  en.Gestor().CrearMejora("Mejora_1");
  LongitudesAntiguas(en.Edif("Mejora_1"));
  en.Gestor().ActivarEdificio("Viejo");
  XMLNode raiz = en.Escribir();
  const Construccion c = en.Edif("Mejora_1").GetConstruccion();
  EXPECT_NE(c.Perimetro_forjados, 999.0f);
  EXPECT_EQ(Valor(Seccion(raiz, "Puentes_Termicos", 1), "Perimetro_forjados"),
            rtl::NumeroATextoComa(c.Perimetro_forjados, 2));
  EXPECT_TRUE(en.Gestor().EsActivo("Viejo"));
}

TEST(EdificioActivo, SeRecuperaTambienTrasUnError) {
  Entorno en;
  en.Gestor().CrearMejora("Mejora_1");
  en.Gestor().CrearMejora("Mejora_2");
  CapaSuelta suelta(en.Edif("Mejora_2"), 3);
  en.Gestor().ActivarEdificio("Mejora_1");
  XMLNode raiz = XMLNode::createXMLTopNode("DatosEnergeticosDelEdificio");
  XMLNode dp = raiz.addChild("DatosPersonalizados");
  try {
    EscribirDatosProyecto(dp);
    FAIL() << "se esperaba un error";
  } catch (const ErrorEscritura& e) {
    const std::string t = e.what();
    EXPECT_NE(t.find("Suelto"), std::string::npos) << t;
    EXPECT_NE(t.find("Mejora_2"), std::string::npos) << t;
    EXPECT_NE(t.find("MuroExt4"), std::string::npos) << t;
  }
  EXPECT_EQ(dp.nChildNode(), 0);  // nothing of the project is left
  EXPECT_TRUE(en.Gestor().EsActivo("Mejora_1"));
}

TEST(EdificioActivo, ReferenciaActivaSigueActiva) {
  Entorno en;
  en.Gestor().CrearMejora("Mejora_1");
  ASSERT_TRUE(en.Gestor().CrearReferencia());
  ASSERT_TRUE(en.Gestor().ActivarEdificio("Referencia"));
  XMLNode raiz = en.Escribir();
  EXPECT_EQ(raiz.getChildNode("DatosPersonalizados").nChildNode(), 2);  // the reference building is not written
  EXPECT_TRUE(en.Gestor().EsActivo("Referencia"));
}

TEST(Imagenes, CasosDelTexto) {
  const std::string url = DataURLPNG(3, 2);
  struct Caso {
    std::string texto;
    int secciones;
    std::string contenido;
    bool aviso;
  };
  const Caso casos[] = {
      {"", 0, "", false},
      {url, 1, url, false},
      // The building editor keeps its own markers: the closing one is left out.
      {"<![CDATA[" + url + "]]>", 1, "<![CDATA[" + url, false},
      {"data:image/png;base64,AB]]>CD", 0, "", true},
  };
  for (const Caso& c : casos) {
    Entorno en;
    en.ventana.Imagen = c.texto;
    en.ventana.Plano = url;
    XMLNode d = Seccion(en.Escribir(), "Datos_Generales");
    XMLNode imagen = d.getChildNode("Imagen");
    ASSERT_FALSE(imagen.isEmpty());
    EXPECT_EQ(imagen.nClear(), c.secciones) << c.texto;
    if (c.secciones) {
      EXPECT_EQ(std::string(imagen.getClear(0).value), c.contenido);
    }
    EXPECT_EQ(d.getChildNode("Plano").nClear(), 1);
    EXPECT_EQ(en.host.mensajes.size(), c.aviso ? 1u : 0u) << c.texto;
    if (c.aviso) {
      EXPECT_NE(en.host.mensajes[0].texto.find("La foto del edificio"), std::string::npos);
    }
  }
}

// The Imagen element of a written file.
std::string ElementoImagen(const std::string& w) {
  const std::size_t i = w.find("<Imagen>"), f = w.find("</Imagen>");
  return i == std::string::npos || f == std::string::npos ? std::string() : w.substr(i, f - i);
}

TEST(Imagenes, ElTextoDelEditorSeReabreYSeGuardaIgual) {
  Entorno en;
  en.ventana.Imagen = "<![CDATA[" + DataURLPNG(3, 2) + "]]>";
  const std::string w1 = en.EscribirTexto();
  // One section, closed once.
  const std::string elemento = ElementoImagen(w1);
  ASSERT_FALSE(elemento.empty());
  EXPECT_EQ(elemento.find("]]>"), elemento.rfind("]]>"));
  ASSERT_TRUE(en.Abrir(en.EscribirFichero("foto.xml")));
  EXPECT_EQ(en.ventana.Imagen, "<![CDATA[" + DataURLPNG(3, 2));
  EXPECT_FALSE(en.ventana.ImagenPixeles.empty());  // the picture is shown
  EXPECT_EQ(ElementoImagen(en.EscribirTexto()), elemento);
}

TEST(Recintos, AvisoUnaVezPorEdificioYGuardado) {
  Entorno en;
  en.Activo().AnadirRecinto(new Recinto());
  en.Activo().AnadirRecinto(new Recinto());
  en.Gestor().CrearMejora("Mejora_1");
  en.Gestor().ActivarEdificio("Viejo");
  en.Escribir();
  ASSERT_EQ(en.host.mensajes.size(), 1u);
  EXPECT_EQ(en.host.mensajes[0].texto, "El edificio «Viejo» tiene 3 recintos; el proyecto guarda solo el primero.");
  en.Escribir();
  EXPECT_EQ(en.host.mensajes.size(), 2u);  // once for each save
}

TEST(Capitales, SinTablaLaComunidadVaciaUnAvisoYElArbolEscrito) {
  Entorno en;
  en.Gestor().CrearMejora("Mejora_1");
  std::filesystem::remove(en.carpeta.ruta / "database" / "Capitales.xml");
  for (const char* n : {"Viejo", "Mejora_1"}) {
    Localizacion l = en.Edif(n).GetLocalizacion();
    l.Provincia = "Madrid";
    en.Edif(n).SetLocalizacion(l);
    ConDatosGenerales(en.Edif(n), [](DatosGenerales& d) { d.Certificador_Provincia = "Madrid"; });
  }
  XMLNode raiz = en.Escribir();
  ASSERT_EQ(raiz.getChildNode("DatosPersonalizados").nChildNode(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Valor(Seccion(raiz, "Datos_Generales", i), "ComunidadAutonoma"), "");
    EXPECT_EQ(TextoDe(Seccion(raiz, "DatosCertificador", i), "Certificador_ComunidadAutonoma"), "");
  }
  ASSERT_EQ(en.host.mensajes.size(), 1u);
  EXPECT_EQ(en.host.mensajes[0].titulo, "XML Parsing error");
  EXPECT_NE(en.host.mensajes[0].texto.find("Capitales.xml"), std::string::npos);
}

// --- The HE1 figures -------------------------------------------------------------------

// A stand-in of the HE1 function: figures that tell the buildings apart,
// compactness not computable for the variants.
ValoresHE1 HE1DePrueba(Edificio& e) {
  const bool viejo = Form1->Gestor->GetEdificio("Viejo") == &e;
  ValoresHE1 v;
  v.K = viejo ? 0.456f : 9.0f;
  v.qsoljul = viejo ? 1.25f : 9.0f;
  v.n50 = viejo ? 6.0f : 4.321f;
  if (viejo) v.Compacidad = 2.5f;
  return v;
}

struct HE1Instalada {
  explicit HE1Instalada(CalculoLimitesHE1 f) : anterior(InstalarCalculoLimitesHE1(std::move(f))) {}
  ~HE1Instalada() { InstalarCalculoLimitesHE1(anterior); }
  CalculoLimitesHE1 anterior;
};

// The four texts the base building's pass keeps for the closing sections.
TextosLimitesHE1 EscribirYGuardarLimites(Entorno& en, XMLNode* raiz = nullptr) {
  TextosLimitesHE1 r;
  ExtensionesEscritor ext;
  ext.TrasInstalaciones = [&](PaseEscritura& p) {
    if (p.nombre == "Viejo") r = p.Limites();
  };
  const ExtensionesEscritor antes = InstalarExtensionesEscritor(ext);
  XMLNode x = en.Escribir();
  InstalarExtensionesEscritor(antes);
  if (raiz) *raiz = x;
  return r;
}

TEST(LimitesHE1, N50TeoricoYTextosDelEdificioBase) {
  Entorno en;
  HE1Instalada he1(HE1DePrueba);
  en.Gestor().CrearMejora("Mejora_1");
  ConDatosGenerales(en.Edif("Viejo"), [](DatosGenerales& d) {
    d.Tipon50 = "Medido";
    d.Valorn50 = 3.5f;
  });
  ConDatosGenerales(en.Edif("Mejora_1"), [](DatosGenerales& d) {
    d.Tipon50 = "Teorico";
    d.Valorn50 = 1;
  });
  ConResultados(en.Edif("Mejora_1"));
  en.Gestor().ActivarEdificio("Mejora_1");  // whichever is active, the texts are those of "Viejo"
  XMLNode raiz;
  const TextosLimitesHE1 t = EscribirYGuardarLimites(en, &raiz);
  EXPECT_EQ(t.K, "0.46");
  EXPECT_EQ(t.qsoljul, "1.25");
  EXPECT_EQ(t.n50, "6.00");
  EXPECT_EQ(t.Compacidad, "2.50");
  // The theoretical n50 is stored as a derived value: the results stay.
  EXPECT_EQ(Valor(Seccion(raiz, "Instalaciones", 1), "Valorn50"), "4,32");
  EXPECT_EQ(en.Edif("Mejora_1").GetDatosGenerales().Valorn50, 4.32f);  // as the file keeps it
  EXPECT_TRUE(en.Edif("Mejora_1").TieneResultados());
  // A measured n50 stays as stored.
  EXPECT_EQ(Valor(Seccion(raiz, "Instalaciones", 0), "Valorn50"), "3,50");
  EXPECT_TRUE(en.Gestor().EsActivo("Mejora_1"));
}

TEST(LimitesHE1, NoCalculableDaTextoVacio) {
  Entorno en;
  HE1Instalada he1([](Edificio&) {
    ValoresHE1 v;
    v.K = 0.5f;
    return v;
  });
  ConDatosGenerales(en.Activo(), [](DatosGenerales& d) {
    d.Tipon50 = "Teorico";
    d.Valorn50 = 2.5f;
  });
  const TextosLimitesHE1 t = EscribirYGuardarLimites(en);
  EXPECT_EQ(t.K, "0.50");
  EXPECT_EQ(t.qsoljul, "");
  EXPECT_EQ(t.n50, "");
  EXPECT_EQ(t.Compacidad, "");
  EXPECT_EQ(en.Activo().GetDatosGenerales().Valorn50, 2.5f);  // nothing computed, nothing stored
}

TEST(LimitesHE1, SinFuncionN50ComoEstaYTextosVacios) {
  Entorno en;
  ConDatosGenerales(en.Activo(), [](DatosGenerales& d) {
    d.Tipon50 = "Teorico";
    d.Valorn50 = 2.5f;
  });
  XMLNode raiz;
  const TextosLimitesHE1 t = EscribirYGuardarLimites(en, &raiz);
  EXPECT_EQ(Valor(Seccion(raiz, "Instalaciones"), "Valorn50"), "2,50");
  EXPECT_EQ(t.K + t.qsoljul + t.n50 + t.Compacidad, "");
}

}  // namespace
}  // namespace prueba_escritor
