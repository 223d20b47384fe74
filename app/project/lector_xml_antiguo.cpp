// Project XML files of earlier versions. Most sections hold the same elements
// as the files the building reader reads, and are read by its sections; what
// only these files carry (the tests and improvement texts) and what they read
// otherwise (the installations of every version, the intake defaults, the
// lighting of a negative efficiency value, the hygrometry class) is here.

#include "app/project/lector_xml_antiguo.h"

#include <cmath>

#include "app/model/creible.h"
#include "app/model/ventana_principal.h"
#include "app/project/error_lectura.h"
#include "app/project/lectura.h"
#include "platform/rtl/numeros.h"

namespace lectura {

namespace {

constexpr const char* kRaiz = "DatosEnergeticosDelEdificio";

// With no illuminance given, a non-zero efficiency value derives it, also a
// negative one (the building reader derives it only from a positive value).
void IluminanciaDeValorNegativo(Lectura& l) {
  XMLNode uso = l.vorda.getChildNode("Datos_Uso");
  if (!TieneValor(uso, "Tipo") || l.dg.PerfilUso < 3) return;
  XMLNode ilu = uso.getChildNode("Iluminacion");
  if (Atributo(ilu, "Lux") || !(l.dg.VEII < 0)) return;
  const float lux = 100.0f * l.dg.EPotIluMax / l.dg.VEII;
  if (std::isfinite(lux)) l.dg.Lux = lux;
}

// The class of the file is 3, 4 or 5; anything else (also a missing class)
// would leave a code the users of the field do not know.
void HigrometriaConocida(Lectura& l) {
  int& c = l.cons.Clase_de_higrometria;
  if (c < 0 || c > 2) c = 0;
}

// The intake values these files leave out of Instalaciones take their
// defaults (the building reader keeps those of the use data).
void TomaDeAirePorDefecto(Lectura& l) {
  XMLNode s = l.vorda.getChildNode("Instalaciones");
  if (!TieneValor(s, "RendVentToma")) l.dg.RendVentToma = 0.6f;
  if (!TieneValor(s, "PerdPresionToma")) l.dg.PerdPresionToma = 75.0f;
}

std::string Linea(XMLNode datos, int numero) {
  const std::string hoja = "Linea" + rtl::FormatDecimals(numero, 0);
  return Texto(datos, hoja.c_str());
}

// Pruebas: up to three dated tests of ten lines, into the visit dates and the
// tests texts. Mejoras: three improvement descriptions of ten lines.
void LeerPruebasYMejoras(Lectura& l, EstudioModificaciones& est) {
  XMLNode pruebas = l.vorda.getChildNode("Pruebas");
  const int c = pruebas.nChildNode();
  l.dg.NumeroVisitas = static_cast<float>(c > 0 ? c - 1 : 0);
  std::string* fechas[3] = {&l.dg.FechaVisita1, &l.dg.FechaVisita2, &l.dg.FechaVisita3};
  for (int k = 0; k < 3; ++k) {
    // The first test is always read; the others only when the file has them.
    if (k > 0 && k >= c) break;
    XMLNode prueba = pruebas.getChildNode(k);
    *fechas[k] = Texto(prueba, "Fecha");
    XMLNode datos = prueba.getChildNode("Datos");
    auto& fila = est.TextosEstudio2[static_cast<std::size_t>(k)];
    for (int j = 1; j <= 10; ++j) fila[static_cast<std::size_t>(j - 1)] = Linea(datos, 10 * k + j);
  }

  XMLNode mejoras = l.vorda.getChildNode("Mejoras");
  for (int k = 0; k < 3; ++k) {
    const std::string nombre = "Mejora" + rtl::FormatDecimals(k + 1, 0);
    XMLNode datos = mejoras.getChildNode(nombre.c_str()).getChildNode("Datos1");
    auto& fila = est.TextosEstudio1[static_cast<std::size_t>(k)];
    for (int j = 1; j <= 10; ++j) fila[static_cast<std::size_t>(j - 1)] = Linea(datos, j);
  }
}

}  // namespace

}  // namespace lectura

using namespace lectura;

void LeerXMLAntiguo(TAbrir& abrir, const std::string& fichero) {
  XMLResults resultado;
  XMLNode raiz = XMLNode::openFileHelper(fichero.c_str(), kRaiz, &resultado);
  if (raiz.isEmpty()) throw ErrorLectura(XMLNode::openFileErrorText(fichero, kRaiz, resultado));
  if (!Form1 || !Form1->Gestor || !Form1->Gestor->activo) throw ErrorLectura("No hay ningún edificio activo.");
  Edificio& e = *Form1->Gestor->activo;

  Lectura l = EmpezarLectura(abrir, raiz.getChildNode("DatosPersonalizados").getChildNode("Vorda"), raiz, e);
  // Every earlier version writes the location section: a building without
  // it is of no version this reader knows, whatever its version text says.
  if (l.vorda.getChildNode("Datos_Geograficos").isEmpty())
    throw ErrorLectura("El edificio del fichero «" + fichero + "» " +
                       (l.version.empty() ? std::string("no dice su versión")
                                          : "dice ser de la versión «" + creible::Cita(l.version) +
                                                "» (elemento «Version»), que no es la de este programa («VORDA "
                                                "2026.09.30»),") +
                       " y no tiene la sección «Datos_Geograficos» que llevan los proyectos de las versiones "
                       "anteriores: no se sabe cómo leerlo.");

  LeerDatosGenerales61(l);
  LeerDatosUso(l);  // with the schedules, the calendar and the pictures
  IluminanciaDeValorNegativo(l);
  // Whatever the version, unlike the building reader.
  LeerDatosGeograficos61(l);
  LeerObstaculosRemotos(l);
  LeerDatosGlobales(l);
  LeerPuentesTermicos(l);
  HigrometriaConocida(l);
  LeerCubiertas(l);
  LeerMuros(l);
  LeerSuelos(l);
  LeerHuecos(l);
  LeerMaterialesYComposiciones(l);
  // Every version's systems are read; the building reader refuses the oldest.
  LeerInstalacionesEdificio(l);
  TomaDeAirePorDefecto(l);
  LeerSistemas(l);
  LeerMedidasMejora(l);

  EstudioModificaciones est = e.GetEstudioModificaciones();
  LeerPruebasYMejoras(l, est);

  e.SetEstudioModificaciones(est);
  TerminarLectura(l);
}
