#include "tools/certificate/epc_conversor.h"

#include <system_error>

#include "platform/rtl/ficheros.h"
#include "tools/certificate/epc_textos.h"
#include "tools/comun/archivos_propios.h"

namespace epc {

namespace {

constexpr const char* kRaiz = "DatosEnergeticosDelEdificio";

// "Vorda/Datos_Generales/Uso": where a node stands, for the messages.
std::string Ruta(const XMLNode& nodo) {
  std::string r;
  for (XMLNode n = nodo; !n.isEmpty() && n.getName() != nullptr; n = n.getParentNode())
    r = r.empty() ? std::string(n.getName()) : std::string(n.getName()) + "/" + r;
  return r;
}

}  // namespace

Conversor::Conversor(Log& log, std::ostream& salida, std::ostream& errores, std::filesystem::path plantilla)
    : log_(log), salida_(salida), errores_(errores), plantilla_(std::move(plantilla)), registro_(log, salida, errores) {}

// ---------------------------------------------------------------------------
// Value operations
// ---------------------------------------------------------------------------

std::string Conversor::LeeValorCampo(const XMLNode& nodo, const char* nombre) const {
  const XMLNode hijo = nodo.getChildNode(nombre);
  if (hijo.isEmpty()) return {};
  const char* valor = hijo.getAttribute("name");
  if (valor == nullptr) throw FalloConversion("El elemento " + Ruta(hijo) + " del proyecto no tiene el valor \"name\".");
  return valor;
}

std::string Conversor::LeeAtributo(const XMLNode& nodo, const char* nombre) const {
  if (nodo.getChildNode(nombre).isEmpty())
    throw FalloConversion("Falta el elemento " + std::string(nombre) + " en " +
                          (nodo.isEmpty() ? std::string("el proyecto") : Ruta(nodo)) + ".");
  return LeeValorCampo(nodo, nombre);
}

std::string Conversor::LeeTexto(const XMLNode& nodo, const char* nombre) const {
  const XMLNode hijo = nodo.getChildNode(nombre);
  if (hijo.isEmpty())
    throw FalloConversion("Falta el elemento " + std::string(nombre) + " en " +
                          (nodo.isEmpty() ? std::string("el proyecto") : Ruta(nodo)) + ".");
  const char* texto = hijo.getText(0);
  if (texto == nullptr) throw FalloConversion("El elemento " + Ruta(hijo) + " del proyecto no tiene texto.");
  return texto;
}

std::string Conversor::NumeroCopiado(const std::string& texto, const std::string& que) {
  const std::string t = ComasAPuntos(texto);
  std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
  const std::size_t inicio = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  bool valido = i > inicio;
  if (valido && i < t.size() && t[i] == '.') {
    const std::size_t decimales = ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    valido = i > decimales;
  }
  if (!valido || i != t.size())
    throw FalloConversion("El valor de " + que + " del proyecto no es un número: '" + texto + "'.");
  return t;
}

XMLNode Conversor::AgregaElementoTexto(XMLNode nodo, const char* nombre, const std::string& valor) {
  XMLNode hijo = nodo.addChild(nombre);
  hijo.addText(valor.c_str());
  return hijo;
}

void Conversor::AgregaComentario(XMLNode nodo, const std::string& texto) {
  nodo.addClear(QuitaAcentos(texto).c_str(), "<!--", "-->");
}

// ---------------------------------------------------------------------------
// The conversion
// ---------------------------------------------------------------------------

XMLNode Conversor::Abrir(const std::string& ruta) const {
  // A pipe or a device would be waited on; a file that cannot be read is no
  // parse error (a folder is left to the parser, which does not open it).
  const herramientas::EstadoEntrada e = herramientas::ComprobarEntrada(ruta, true);
  if (e.estado != herramientas::Entrada::Carpeta)
    if (const std::optional<std::string> porque = herramientas::PorQueNoSeLee(e, "un archivo XML"))
      throw FalloConversion("El archivo " + ruta + " " + *porque + ".");
  XMLResults r;
  XMLNode raiz = XMLNode::openFileHelper(ruta.c_str(), kRaiz, &r);
  if (raiz.isEmpty()) throw ErrorLectura(XMLNode::openFileErrorText(ruta, kRaiz, r));
  return raiz;
}

void Conversor::TomarNodos() {
  Plantilla& p = p_;
  p.datosEdificio = p.raiz.getChildNode("DatosEdificio");
  p.datosCertificado = p.raiz.getChildNode("DatosCertificado");
  p.datosCertificador = p.raiz.getChildNode("DatosCertificador");
  p.modelo = p.raiz.getChildNode("Modelo");
  p.global = p.modelo.getChildNode("Global");
  p.espacios = p.modelo.getChildNode("Espacios");
  p.construcciones = p.modelo.getChildNode("Construcciones");
  p.opacos = p.modelo.getChildNode("Opacos");
  p.huecos = p.modelo.getChildNode("Huecos");
  p.puentesTermicos = p.modelo.getChildNode("PuentesTermicos");
  p.sombras = p.modelo.getChildNode("Sombras");
  p.sistemas = p.modelo.getChildNode("Sistemas");
  p.inspecciones = p.raiz.getChildNode("InspeccionesObservaciones");
  p.indicadores = p.raiz.getChildNode("Indicadores");
  p.indicadoresReferencia = p.raiz.getChildNode("IndicadoresReferencia");
  p.tablas = p.raiz.getChildNode("Tablas");
  p.escalas = p.raiz.getChildNode("Escalas");
  p.calificacion = p.raiz.getChildNode("Calificacion");
  p.recomendaciones = p.raiz.getChildNode("RecomendacionesUso");
  p.medidas = p.raiz.getChildNode("MedidasMejora");
  p.datosBalance = p.raiz.getChildNode("DatosBalance");
  p.resultadosBalance = p.raiz.getChildNode("ResultadosBalance");
  p.otrosIndicadores = p.raiz.getChildNode("OtrosIndicadores");

  Proyecto& v = v_;
  v.personalizados = v.raiz.getChildNode("DatosPersonalizados");
  v.vorda = v.personalizados.getChildNode("Vorda");
  v.generales = v.vorda.getChildNode("Datos_Generales");
  v.referencias = v.generales.getChildNode("ReferenciasCatastrales");
  v.inalterables = v.generales.getChildNode("ElementosInalterables");
  v.globales = v.vorda.getChildNode("Datos_Globales");
  v.modeloGlobal = v.globales.getChildNode("Modelo");
  v.global = v.modeloGlobal.getChildNode("Global");
  v.espacio = v.modeloGlobal.getChildNode("Espacios").getChildNode("Espacio");
  v.materiales = v.vorda.getChildNode("Capas_materiales");
  v.composiciones = v.vorda.getChildNode("Composiciones");
  v.huecos = v.vorda.getChildNode("Huecos");
  v.puentes = v.vorda.getChildNode("Puentes_Termicos");
  v.definicion = v.vorda.getChildNode("Definicion");
  v.certificado = v.vorda.getChildNode("DatosCertificado");
  v.certificador = v.vorda.getChildNode("DatosCertificador");
  v.muros = v.vorda.getChildNode("Muros");
  v.murosExt = v.muros.getChildNode("MurosExt");
  v.murosOtros = v.muros.getChildNode("MurosOtros");
  v.suelos = v.vorda.getChildNode("Suelos");
  v.suelosTerreno = v.suelos.getChildNode("SuelosTerreno");
  v.suelosOtros = v.suelos.getChildNode("SuelosOtros");
  v.cubiertas = v.vorda.getChildNode("Cubiertas");
  v.cubiertasHz = v.cubiertas.getChildNode("CubiertasHz");
  v.cubiertasIncl = v.cubiertas.getChildNode("CubiertasIncl");
  v.cubiertasOtras = v.cubiertas.getChildNode("CubiertasOtras");
  v.indicadores = v.vorda.getChildNode("Indicadores");
  v.indicadoresReferencia = v.vorda.getChildNode("IndicadoresReferencia");
  v.tablas = v.vorda.getChildNode("Tablas");
  v.escalas = v.vorda.getChildNode("Escalas");
  v.calificacion = v.vorda.getChildNode("Calificacion");
  v.recomendaciones = v.vorda.getChildNode("RecomendacionesUso");
  v.medidas = v.vorda.getChildNode("MedidasMejora");
  v.datosBalance = v.vorda.getChildNode("DatosBalance");
  v.resultadosBalance = v.vorda.getChildNode("ResultadosBalance");
  v.otrosIndicadores = v.vorda.getChildNode("OtrosIndicadores");
  v.sistemas = v.vorda.getChildNode("Sistemas");
}

void Conversor::LineaSeccion(const char* prefijo, const char* nombre) {
  log_.Linea(std::string(prefijo) + "\"" + nombre + "\"");
}

bool Conversor::GenerarEPCv3(const std::string& entrada, const std::string& salida,
                             const std::string& nombreSalida) {
  std::error_code ec;
  if (entrada.empty() || !std::filesystem::exists(entrada, ec)) return false;

  log_.Linea("Leyendo los nodos del EPC base");
  p_.raiz = Abrir(plantilla_.string());
  log_.Linea("Leyendo los nodos del fichero Vorda");
  v_.raiz = Abrir(entrada);
  TomarNodos();
  if (v_.certificado.isEmpty()) log_.Linea("El archivo de Vorda no está calculado o guardado.");
  // The exchange file carries the figures of a run of the building (its
  // indicators, rating and code-method U values), which the program writes
  // only when the project is saved from its results: without them there is
  // no certificate to convert.
  if (v_.indicadores.isEmpty()) {
    const std::string linea = "El proyecto " + entrada +
                              " no tiene los resultados de un cálculo: certifique el edificio y guárdelo desde "
                              "la ventana de resultados antes de generar el certificado.";
    log_.Linea(linea);
    throw FalloConversion(linea);
  }

  struct Seccion {
    const char* nombre;
    void (Conversor::*relleno)();
  };
  static constexpr Seccion kSecciones[] = {
      {"DatosEdificio", &Conversor::RellenaDatosEdificio},
      {"DatosCertificado", &Conversor::RellenaDatosCertificado},
      {"DatosCertificador", &Conversor::RellenaDatosCertificador},
      {"Modelo", &Conversor::RellenaModelo},
      {"Indicadores", &Conversor::RellenaIndicadores},
      {"IndicadoresReferencia", &Conversor::RellenaIndicadoresReferencia},
      {"Tablas", &Conversor::RellenaTablas},
      {"Escalas", &Conversor::RellenaEscalas},
      {"Calificacion", &Conversor::RellenaCalificacion},
      {"RecomendacionesUso", &Conversor::RellenaRecomendacionesUso},
      {"MedidasMejora", &Conversor::RellenaMedidasMejora},
      {"InspeccionesObservaciones", &Conversor::RellenaInspeccionesObservaciones},
      {"DatosBalance", &Conversor::RellenaDatosBalance},
      {"ResultadosBalance", &Conversor::RellenaResultadosBalance},
      {"OtrosIndicadores", &Conversor::RellenaOtrosIndicadores},
  };
  for (const Seccion& s : kSecciones) {
    LineaSeccion("Rellena nodo: ", s.nombre);
    (this->*s.relleno)();
  }

  LineaSeccion("Rellena nodo: ", "DatosPersonalizados");
  p_.raiz.getChildNode("DatosPersonalizados").deleteNodeContent();
  p_.raiz.addChild(v_.personalizados.deepCopy());

  AgrupaConstrucciones(p_.construcciones);

  log_.Linea("Escribe el archivo EPCv3");
  Escribe(salida, nombreSalida.empty() ? salida : nombreSalida);
  return true;
}

void Conversor::Escribe(const std::string& salida, const std::string& nombre) {
  std::string error;
  if (!rtl::EscribirFicheroSeguro(salida, p_.raiz.createFileText(nullptr, 1), &error))
    throw FalloConversion("No se pudo escribir el archivo " + nombre + ": " + error.substr(error.rfind(": ") + 2) +
                          ".");
}

// ---------------------------------------------------------------------------
// Drivers of Modelo
// ---------------------------------------------------------------------------

void Conversor::RellenaModelo() {
  RellenaGlobal();
  RellenaEspacio();
  RellenaConstrucciones();
  RellenaOpacos();
  RellenaNodoHuecos();
  RellenaNodoPuentesTermicos();
  RellenaSombras();
  RellenaSistemas();
}

void Conversor::RellenaConstrucciones() {
  LineaSeccion("Rellena ", "Materiales");
  RellenaMateriales(p_.construcciones, v_.materiales);

  LineaSeccion("Rellena ", "Composiciones opacos");
  auto absortividad = [this](const XMLNode& seccion, const char* color, const char* valor) {
    const XMLNode nodoColor = seccion.getChildNode(color);
    if (nodoColor.isEmpty())
      throw FalloConversion("Falta el elemento " + std::string(color) + " en " +
                            (seccion.isEmpty() ? std::string("el proyecto") : Ruta(seccion)) + ".");
    return RealATextoUnDecimal(NumeroDe(LeeAtributo(nodoColor, valor)));
  };
  absortividadMuros_ = absortividad(v_.muros, "NColorMurosExt", "AbsortividadMurosExt");
  absortividadCubiertas_ = absortividad(v_.cubiertas, "NColorCubiertasExt", "AbsortividadCubiertasExt");
  RellenaComposicionesOpacos(p_.construcciones, v_.composiciones, absortividadMuros_, absortividadCubiertas_);

  LineaSeccion("Rellena ", "Composiciones huecos, vidrios y marcos");
  RellenaComposicionesHuecos(p_.construcciones, v_.huecos);
}

void Conversor::RellenaOpacos() {
  struct Relleno {
    const char* etiqueta;
    void (Conversor::*relleno)(XMLNode, const XMLNode&, XMLNode);
    XMLNode Proyecto::*seccion;
  };
  static constexpr Relleno kRellenos[] = {
      {"Muros Exteriores", &Conversor::RellenaMurosExteriores, &Proyecto::murosExt},
      {"Muros Otros", &Conversor::RellenaMurosOtros, &Proyecto::murosOtros},
      {"Suelos Terreno", &Conversor::RellenaSuelosTerreno, &Proyecto::suelosTerreno},
      {"Suelos Otros", &Conversor::RellenaSuelosOtros, &Proyecto::suelosOtros},
      {"Cubiertas Hz", &Conversor::RellenaCubiertasHz, &Proyecto::cubiertasHz},
      {"Cubiertas Inclinadas", &Conversor::RellenaCubiertasInclinadas, &Proyecto::cubiertasIncl},
      {"Cubiertas Otras", &Conversor::RellenaCubiertasOtras, &Proyecto::cubiertasOtras},
  };
  for (const Relleno& r : kRellenos) {
    LineaSeccion("Rellena ", r.etiqueta);
    (this->*r.relleno)(p_.opacos, v_.*r.seccion, p_.construcciones);
  }
}

void Conversor::RellenaNodoHuecos() {
  LineaSeccion("Rellena ", "Huecos");
  RellenaHuecos(p_.huecos, v_.huecos, p_.opacos, p_.construcciones);
}

void Conversor::RellenaNodoPuentesTermicos() {
  LineaSeccion("Rellena ", "Puentes térmicos");
  RellenaPuentesTermicos(p_.puentesTermicos, v_.puentes);
}

// ---------------------------------------------------------------------------
// Final order of Construcciones
// ---------------------------------------------------------------------------

void Conversor::AgrupaConstrucciones(XMLNode construcciones) {
  if (construcciones.isEmpty()) return;
  XMLNode nueva = construcciones.getParentNode().addChild("Construcciones");
  for (const char* tipo : {"Vidrio", "Marco", "Material", "ConsHueco", "ConsOpaco"}) {
    const int n = construcciones.nChildNode(tipo);
    for (int i = 0; i < n; ++i) nueva.addChild(construcciones.getChildNode(tipo, i).deepCopy());
  }
  construcciones.deleteNodeContent();
  p_.construcciones = nueva;
}

}  // namespace epc
