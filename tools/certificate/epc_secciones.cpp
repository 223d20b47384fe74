// The sections of the exchange document that the converter fills from the
// project's identification data, global data and visits, and those it
// copies whole (systems and results).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <vector>

#include "tools/certificate/epc_conversor.h"
#include "tools/certificate/epc_textos.h"

namespace epc {

// ---------------------------------------------------------------------------
// Building, certificate and certifier data
// ---------------------------------------------------------------------------

void Conversor::RellenaDatosEdificio() {
  XMLNode d = p_.datosEdificio;
  const XMLNode& g = v_.generales;
  auto campo = [&](const char* escrito, const char* leido) { AgregaElementoTexto(d, escrito, LeeValorCampo(g, leido)); };
  campo("Descripcion", "Edificio_Titulo");
  campo("Direccion", "Direccion");
  campo("Municipio", "Municipio");
  campo("Provincia", "Provincia");
  campo("ComunidadAutonoma", "ComunidadAutonoma");
  campo("CodigoPostal", "CodigoPostal");
  campo("ZonaClimatica", "ZonaClimatica");
  campo("FechaConstruccion", "AnoConstruccion");
  campo("NormativaEdificacion", "NormativaEdificacion");
  campo("NormativaInstalaciones", "NormativaInstalaciones");
  campo("NormativaOtra", "Otra_legislacion_aplicable");

  XMLNode referencias = d.addChild("ReferenciasCatastrales");
  AgregaElementoTexto(referencias, "Registro", LeeAtributo(v_.referencias, "Registro"));
  const int refs = v_.referencias.nChildNode("Ref");
  for (int i = 0; i < refs; ++i) {
    const XMLNode origen = v_.referencias.getChildNode("Ref", i);
    XMLNode ref = referencias.addChild("Ref");
    for (const char* parte : {"Parcela", "Inmueble", "Parte"}) AgregaElementoTexto(ref, parte, LeeAtributo(origen, parte));
  }

  const std::string grado = LeeValorCampo(g, "GradoProteccion");
  AgregaElementoTexto(d, "GradoProteccion", grado.empty() ? "Ninguna" : grado);

  XMLNode inalterables = d.addChild("ElementosInalterables");
  const int elementos = v_.inalterables.nChildNode("Elemento");
  for (int i = 0; i < elementos; ++i) {
    const XMLNode origen = v_.inalterables.getChildNode("Elemento", i);
    XMLNode elemento = inalterables.addChild("Elemento");
    AgregaElementoTexto(elemento, "Tipo", LeeValorCampo(origen, "Tipo"));
    AgregaElementoTexto(elemento, "Descripcion", LeeValorCampo(origen, "Descripcion"));
  }

  const std::string alcance = LeeValorCampo(g, "Alcance");
  AgregaElementoTexto(d, "Alcance", alcance.empty() ? "Completo" : alcance);

  const std::string uso = LeeAtributo(g, "Uso");
  if (!uso.empty()) {
    AgregaElementoTexto(d, "Uso", uso);
  } else {
    AgregaElementoTexto(d, "Uso", " ");
    AgregaComentario(d, "NOTA: Uso no definido en Vorda");
  }

  // An element written without text reads back without one: both count as empty.
  const XMLNode unidades = g.getChildNode("NumUnidadesUso");
  if (unidades.isEmpty()) LeeTexto(g, "NumUnidadesUso");
  const char* texto = unidades.getText(0);
  if (texto != nullptr && texto[0] != '\0') {
    AgregaElementoTexto(d, "NumUnidadesUso", texto);
  } else {
    AgregaElementoTexto(d, "NumUnidadesUso", "1");
    AgregaComentario(d, "NOTA: NumUnidadesUso no leído de Vorda");
  }

  AgregaElementoTexto(d, "PlantasSobreRasante", LeeValorCampo(v_.globales, "NPlantasSobreRasante"));
  AgregaElementoTexto(d, "PlantasBajoRasante", LeeValorCampo(v_.globales, "NPlantasBajoRasante"));
  AgregaElementoTexto(d, "SuperficieUtil",
                      NumeroCopiado(LeeValorCampo(v_.globales, "Suelo_habitable_m2"), "Suelo_habitable_m2"));

  for (const char* nombre : {"Imagen", "Plano"}) {
    XMLNode destino = d.addChild(nombre);
    const XMLClear c = g.getChildNode(nombre).getClear(0);
    if (c.value != nullptr) destino.addClear(QuitaCDATA(c.value).c_str());
  }
}

void Conversor::RellenaDatosCertificado() {
  XMLNode d = p_.datosCertificado;
  const XMLNode& c = v_.certificado;
  AgregaElementoTexto(d, "TipoCertificado", LeeTexto(c, "TipoCertificado"));
  AgregaElementoTexto(d, "Escala", LeeTexto(c, "Escala"));
  XMLNode procedimiento = d.addChild("Procedimiento");
  const XMLNode origen = c.getChildNode("Procedimiento");
  if (origen.isEmpty()) LeeTexto(c, "Procedimiento");
  AgregaElementoTexto(procedimiento, "Nombre", LeeTexto(origen, "Nombre"));
  AgregaElementoTexto(procedimiento, "Version", LeeTexto(origen, "Version"));
  AgregaElementoTexto(d, "FechaGeneracion", LeeTexto(c, "FechaGeneracion"));
  AgregaElementoTexto(d, "FechaCalificacion", LeeTexto(c, "FechaCalificacion"));
}

void Conversor::RellenaDatosCertificador() {
  XMLNode d = p_.datosCertificador;
  const XMLNode& c = v_.certificador;
  auto atributo = [&](const char* escrito, const char* leido) { AgregaElementoTexto(d, escrito, LeeAtributo(c, leido)); };
  atributo("NombreApellidos", "NombreApellidos");
  atributo("Nif", "Nif");
  atributo("RazonSocial", "RazonSocial");
  atributo("NifEntidad", "NifEntidad");
  atributo("Domicilio", "Domicilio");
  atributo("Municipio", "Municipio");
  atributo("CodigoPostal", "CodigoPostal");
  atributo("Provincia", "Certificador_Provincia");
  AgregaElementoTexto(d, "ComunidadAutonoma", LeeTexto(c, "Certificador_ComunidadAutonoma"));
  atributo("Email", "Email");
  atributo("Telefono", "Telefono");
  atributo("Titulacion", "Titulacion");
}

// ---------------------------------------------------------------------------
// Global data and the single space
// ---------------------------------------------------------------------------

void Conversor::RellenaGlobal() {
  XMLNode d = p_.global;
  const XMLNode& g = v_.global;
  auto numero = [&](const char* nombre) { AgregaElementoTexto(d, nombre, NumeroCopiado(LeeTexto(g, nombre), nombre)); };
  auto opcional = [&](const char* nombre) {
    const char* t = g.getChildNode(nombre).getText(0);
    AgregaElementoTexto(d, nombre, t != nullptr && t[0] != '\0' ? NumeroCopiado(t, nombre) : "");
  };
  numero("DemandaDiariaAcs");
  numero("VentilacionDiseno");
  opcional("N50Ensayo");
  opcional("IntercambioAire");
  numero("PermeabilidadOpacos");
  numero("CargaInternaMedia");
}

void Conversor::RellenaEspacio() {
  XMLNode espacio = p_.espacios.addChild("Espacio");
  std::string nombre = "Unico";
  registro_.RegistraElemento(nombre);
  const XMLNode& e = v_.espacio;

  const double volumen = NumeroDe(LeeAtributo(v_.globales, "Volumen_total_m3"));
  const double area = NumeroDe(LeeAtributo(v_.globales, "Suelo_habitable_m2"));
  std::string altura = "0.00";
  if (area != 0.0 && std::isfinite(volumen / area))
    altura = RealATextoDosDecimales(volumen / area);
  else
    log_.Linea("La superficie útil del edificio es 0: la altura del espacio se escribe 0.00.");

  AgregaElementoTexto(espacio, "Id", registro_.IdPorNombre(nombre, RegistroElementos::Consulta::Referencia));
  AgregaElementoTexto(espacio, "Nombre", nombre);
  AgregaElementoTexto(espacio, "Multiplicador", "1");
  AgregaElementoTexto(espacio, "Altura", altura);
  AgregaElementoTexto(espacio, "Cota", NumeroCopiado(LeeAtributo(v_.generales, "asnm"), "asnm"));
  AgregaElementoTexto(espacio, "EsInteriorEnvolvente", "Si");
  AgregaElementoTexto(espacio, "NivelAcondicionamiento", "Acondicionado");
  AgregaElementoTexto(espacio, "PerfilUso", LeeTexto(e, "PerfilUso"));
  for (const char* iluminacion : {"IluminacionPotenciaInstalada", "IluminanciaMedia"})
    if (!e.getChildNode(iluminacion).isEmpty())
      AgregaElementoTexto(espacio, iluminacion, NumeroCopiado(LeeTexto(e, iluminacion), iluminacion));
  AgregaElementoTexto(espacio, "TieneCal", LeeTexto(e, "TieneCal"));
  AgregaElementoTexto(espacio, "TieneRef", LeeTexto(e, "TieneRef"));
  AgregaElementoTexto(espacio, "Superficie",
                      NumeroCopiado(LeeAtributo(v_.globales, "Suelo_habitable_m2"), "Suelo_habitable_m2"));
  AgregaElementoTexto(espacio, "Volumen", NumeroCopiado(LeeAtributo(v_.globales, "Volumen_total_m3"), "Volumen_total_m3"));
  AgregaElementoTexto(espacio, "Veei", NumeroCopiado(LeeTexto(e, "Veei"), "Veei"));
}

// ---------------------------------------------------------------------------
// Sections copied from the project
// ---------------------------------------------------------------------------

void Conversor::MarcaIncompleta(XMLNode seccion) {
  seccion.updateText(" ", 0);
  AgregaComentario(seccion, "NOTA: Falta completar");
}

XMLNode Conversor::CopiaSeccion(const char* nombre, XMLNode& plantilla, const XMLNode& proyecto, XMLNode padre) {
  LineaSeccion("Rellena ", nombre);
  if (proyecto.isEmpty()) {
    MarcaIncompleta(plantilla);
    return {};
  }
  plantilla.deleteNodeContent();
  plantilla = padre.addChild(proyecto.deepCopy());
  return plantilla;
}

namespace {

bool MismoNombre(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

// The fields the exchange reader requires of each kind of system it reads,
// besides the Id and the Zonas that the converter fills itself. Other kinds
// (photovoltaics, cogeneration, cooling towers) it counts without reading.
struct CamposSistema {
  const char* clase;
  std::vector<const char*> requeridos;
};
const CamposSistema kCamposSistema[] = {
    {"Generador",
     {"Nombre", "Tipo", "Servicio", "PotenciaNominal", "RendimientoNominal", "RendimientoEstacional",
      "VectorEnergetico"}},
    {"GeneradorTermosolar", {"Nombre", "Tipo", "Servicio", "PotenciaNominal"}},
    {"SistemaSecundario", {"Nombre", "Tipo"}},
    {"Acumulador", {"Nombre", "Tipo", "Servicio", "Volumen", "Perdidas", "Temperatura"}},
    {"VentiladorBomba", {"Nombre", "Tipo", "Servicio", "Caudal", "PotenciaEspecifica", "ConsumoAnual"}},
};

// The secondary-system types the exchange reader takes, with the
// window application's spelling "MultiSplit".
constexpr const char* kTiposSecundario[] = {
    "SoloVentilacion", "ClimatizadoraAirePrimario", "EfectoJoule", "Termoventilador", "AireCaudalConstante",
    "AireCaudalVariable", "AireDobleConducto", "FanCoil", "CalefactoAgua", "Autonomo", "Split", "Multisplit",
    "MultiSplit", "VRV", "Otro"};

// Position of the first child named `nombre` among the node's content entries; -1 when none.
int PosicionDe(const XMLNode& nodo, const char* nombre) {
  for (int i = 0; i < nodo.nElement(); ++i) {
    const XMLContent c = nodo.getContent(i);
    if (c.kind == eXMLContentChild && MismoNombre(nodo.getChildNode(c.index).getName(), nombre)) return i;
  }
  return -1;
}

std::string TextoHijo(const XMLNode& nodo, const char* nombre) {
  const char* t = nodo.getChildNode(nombre).getText(0);
  return t != nullptr ? t : "";
}

}  // namespace

void Conversor::CompruebaSistema(XMLNode sistema) {
  const CamposSistema* campos = nullptr;
  for (const CamposSistema& c : kCamposSistema)
    if (MismoNombre(sistema.getName(), c.clase)) campos = &c;
  if (campos == nullptr) return;
  // A file that the exchange reader would refuse is not written.
  auto falla = [&](const std::string& por) {
    const std::string linea = "El sistema " + std::string(campos->clase) + " '" + TextoHijo(sistema, "Nombre") +
                              "' del proyecto " + por;
    log_.Linea(linea);
    throw FalloConversion(linea);
  };
  for (const char* campo : campos->requeridos)
    if (sistema.getChildNode(campo).isEmpty()) falla("no tiene el elemento " + std::string(campo) + ".");
  if (!MismoNombre(campos->clase, "SistemaSecundario")) return;

  // The window application leaves the type empty for terminal units it does
  // not classify: they are "Otro" in the exchange.
  XMLNode tipo = sistema.getChildNode("Tipo");
  const std::string texto = TextoHijo(sistema, "Tipo");
  if (texto.empty()) {
    tipo.updateText("Otro", 0);
    AgregaComentario(sistema, "NOTA: Tipo no definido en Vorda");
  } else if (std::none_of(std::begin(kTiposSecundario), std::end(kTiposSecundario),
                          [&](const char* t) { return texto == t; })) {
    falla("tiene un tipo que el intercambio no admite: '" + texto + "'.");
  }
  // Each secondary system names the single space as its zone.
  if (sistema.getChildNode("Zonas").isEmpty()) sistema.addChild("Zonas", 0, PosicionDe(sistema, "Tipo") + 1);
}

void Conversor::RellenaSistemas() {
  const XMLNode copia = CopiaSeccion("Sistemas", p_.sistemas, v_.sistemas, p_.modelo);
  if (copia.isEmpty()) return;
  const int n = copia.nChildNode();
  for (int i = 0; i < n; ++i) {
    XMLNode sistema = copia.getChildNode(i);
    CompruebaSistema(sistema);
    // The exchange reader requires an Id on every system.
    if (sistema.getChildNode("Id").isEmpty()) sistema.addChild("Id", 0, 0);
    RenuevaIds(sistema);
  }
  const int secundarios = copia.nChildNode("SistemaSecundario");
  for (int i = 0; i < secundarios; ++i) {
    XMLNode zonas = copia.getChildNode("SistemaSecundario", i).getChildNode("Zonas");
    zonas.addText(registro_.IdPorNombre("Unico", RegistroElementos::Consulta::Referencia).c_str());
  }
}

void Conversor::RellenaSombras() { AgregaComentario(p_.sombras, "NOTA: No hay nada definido en Vorda"); }

void Conversor::RellenaIndicadores() { CopiaSeccion("Indicadores", p_.indicadores, v_.indicadores, p_.raiz); }

void Conversor::RellenaIndicadoresReferencia() {
  if (v_.indicadoresReferencia.isEmpty()) {
    LineaSeccion("Rellena ", "IndicadoresReferencia");
    p_.indicadoresReferencia.deleteNodeContent();
    return;
  }
  CopiaSeccion("IndicadoresReferencia", p_.indicadoresReferencia, v_.indicadoresReferencia, p_.raiz);
}

void Conversor::RellenaTablas() {
  if (!CopiaSeccion("Tablas", p_.tablas, v_.tablas, p_.raiz).isEmpty()) {
    p_.tablas = p_.raiz.getChildNode("Tablas");
    RenuevaIds(p_.tablas);
  }
}

void Conversor::RellenaEscalas() { CopiaSeccion("Escalas", p_.escalas, v_.escalas, p_.raiz); }
void Conversor::RellenaCalificacion() { CopiaSeccion("Calificacion", p_.calificacion, v_.calificacion, p_.raiz); }
void Conversor::RellenaRecomendacionesUso() {
  CopiaSeccion("RecomendacionesUso", p_.recomendaciones, v_.recomendaciones, p_.raiz);
}
void Conversor::RellenaMedidasMejora() { CopiaSeccion("MedidasMejora", p_.medidas, v_.medidas, p_.raiz); }
void Conversor::RellenaDatosBalance() { CopiaSeccion("DatosBalance", p_.datosBalance, v_.datosBalance, p_.raiz); }
void Conversor::RellenaResultadosBalance() {
  CopiaSeccion("ResultadosBalance", p_.resultadosBalance, v_.resultadosBalance, p_.raiz);
}
void Conversor::RellenaOtrosIndicadores() {
  CopiaSeccion("OtrosIndicadores", p_.otrosIndicadores, v_.otrosIndicadores, p_.raiz);
}

void Conversor::RenuevaIds(XMLNode nodo) {
  XMLNode id = nodo.getChildNode("Id");
  if (!id.isEmpty()) id.updateText(registro_.NuevoUUID().c_str(), 0);
  const int n = nodo.nChildNode();
  for (int i = 0; i < n; ++i) RenuevaIds(nodo.getChildNode(i));
}

std::string Conversor::UneLineas(const XMLNode& memo) const {
  std::string r;
  const int n = memo.nChildNode("Linea");
  for (int i = 0; i < n; ++i) {
    // A line without its value adds nothing.
    const char* valor = memo.getChildNode("Linea", i).getAttribute("name");
    if (valor != nullptr) r += valor;
  }
  return r;
}

// ---------------------------------------------------------------------------
// Inspections, observations and interventions
// ---------------------------------------------------------------------------

void Conversor::RellenaInspeccionesObservaciones() {
  LineaSeccion("Rellena ", "InspeccionesObservaciones");
  XMLNode d = p_.inspecciones;
  const XMLNode& def = v_.definicion;

  struct Serie {
    const char* contador;
    const char* elemento;
    const char* fecha;
    int primerMemo;
  };
  for (const Serie& s : {Serie{"NumeroVisitas", "Visita", "FechaVisita", 1},
                         Serie{"NumeroObservaciones", "Observacion", "FechaObservacion", 4}}) {
    const long long leido = EnteroDe(LeeValorCampo(def, s.contador));
    // A damaged count must not make millions of elements.
    const int n = static_cast<int>(std::clamp<long long>(leido, 0, kMaximoVisitas));
    if (leido > kMaximoVisitas)
      log_.Linea(std::string(s.contador) + " vale " + EnteroATexto(leido) + ": se escriben " +
                 EnteroATexto(kMaximoVisitas) + ".");
    for (int k = 1; k <= n; ++k) {
      const std::string fecha = LeeValorCampo(def, (std::string(s.fecha) + EnteroATexto(k)).c_str());
      const std::string descripcion =
          k <= 3 ? UneLineas(def.getChildNode(("Memo" + EnteroATexto(s.primerMemo + k - 1)).c_str())) : "";
      XMLNode e = d.addChild(s.elemento);
      AgregaElementoTexto(e, "Fecha", fecha);
      AgregaElementoTexto(e, "Descripcion", descripcion);
    }
  }

  struct Marca {
    const char* casilla;
    const char* clave;
  };
  static constexpr Marca kMarcas[] = {
      {"CBHuecos", "EnvHuecos"},
      {"CBCubiertas", " EnvCubierta"},
      {"CBFachadas", " EnvFachada"},
      {"CBSuelos", " EnvSuelo"},
      {"CBMedianeras", " EnvMedianeras"},
      {"CBSombras", " EnvProteccionSolar"},
      {"CBGeneracionTermica", " InstGeneracionTermica"},
      {"CBRenovables", " InstIncorporacionRenovables"},
      {"CBIluminacion2", " InstIluminacion"},
      {"CBDistribucion", " InstSistemasDistribucion"},
      {"CBRecuperacion", " InstRecuperacionEnergia"},
      {"CBOtras", " InstOtras"},
      {"CBUsoIntervencion", " UsoModificacionCondicionesUso"},
  };
  XMLNode intervenciones = d.addChild("Intervenciones");
  const XMLNode origen = def.getChildNode("Intervenciones");
  std::string texto;
  for (const Marca& m : kMarcas)
    if (LeeValorCampo(origen, m.casilla) == "Si") texto += m.clave;
  intervenciones.addText(texto.c_str());
  AgregaComentario(intervenciones, "NOTA: Falta un checkbutton para la opción InstAutomatizacionControl");
}

}  // namespace epc
