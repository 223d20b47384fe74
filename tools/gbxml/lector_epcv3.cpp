#include "tools/gbxml/lector_epcv3.h"

#include <iostream>
#include <vector>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/kit_xml.h"
#include "tools/gbxml/tipos_sistema.h"

namespace tooZUKs {

namespace {

// One child to read into a property: its name and whether it must be there.
struct Campo {
  const char* nombre;
  bool requerido;
};

// Reads `campos` in order into an array of texts, one per field.
template <size_t N>
std::array<std::string, N> LeerCampos(pugi::xml_node elemento, const Campo (&campos)[N], std::string& msg) {
  std::array<std::string, N> p;
  for (size_t i = 0; i < N; ++i) p[i] = getChildText(elemento, campos[i].nombre, msg, 0, campos[i].requerido);
  return p;
}

constexpr bool R = true;   // required
constexpr bool O = false;  // optional

}  // namespace

std::string getChildText(pugi::xml_node elemento, const char* nombre, std::string& msg, int indice, bool requerido) {
  pugi::xml_node hijo = Hijo(elemento, nombre, indice);
  if (!hijo && requerido) Fallar(msg, std::string(":error:required <") + nombre + "> does not exists\n");
  return Texto(hijo);
}

std::unique_ptr<EPCv3> EPCv3_(const std::filesystem::path& fichero, std::string& msg) {
  const std::string ruta = fichero.string();
  msg = ruta + ":";
  auto modelo = std::make_unique<EPCv3>();
  auto doc = AbrirFichero(fichero, "DatosEnergeticosDelEdificio");
  pugi::xml_node raiz = doc->document_element();

  pugi::xml_node datos = Hijo(raiz, "DatosEdificio");
  if (!datos) Fallar(msg, ruta + ":error:" + "DatosEdificio element not found\n");
  DatosEdificio_(datos, modelo.get(), msg);

  pugi::xml_node mod = Hijo(raiz, "Modelo");
  if (!mod) Fallar(msg, ruta + ":error:" + "Modelo element not found\n");
  Modelo_(mod, modelo.get(), msg);

  pugi::xml_node sistemas = Hijo(mod, CModelo::Component[CModelo::Sistemas]);
  if (!sistemas) Fallar(msg, ruta + ":error:" + "Sistemas element not found\n");
  Sistemas_(sistemas, modelo.get(), msg);

  std::cout << "EPCv3:\t Number of child nodes " << NumeroHijos(raiz) << "\n";
  std::cout << "EPCV3:\t Number of HVAC systems " << NumeroHijos(sistemas) << "\n";
  return modelo;
}

void DatosEdificio_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg) {
  std::cout << "DatosEdificio_:\t" << NumeroHijos(elemento) << " ... only parsed \t" << 12 << "\n";
  std::array<std::string, CDatosEdificio::PROP_SIZE> p;
  const Campo campos[] = {{"Descripcion", R},       {"Direccion", R},    {"Municipio", R},    {"Provincia", R},
                          {"ComunidadAutonoma", R}, {"CodigoPostal", R}, {"ZonaClimatica", R}};
  for (int i = 0; i < 7; ++i) p[i] = getChildText(elemento, campos[i].nombre, msg, 0, campos[i].requerido);
  // The certificate converter writes "FechaConstruccion"; older files spell it with one c.
  p[CDatosEdificio::FechaConstrucion] = Hijo(elemento, "FechaConstruccion")
                                            ? getChildText(elemento, "FechaConstruccion", msg, 0, O)
                                            : getChildText(elemento, "FechaConstrucion", msg, 0, O);
  p[CDatosEdificio::NormativaEdificacion] = getChildText(elemento, "NormativaEdificacion", msg, 0, R);
  p[CDatosEdificio::NormativaInstalaciones] = getChildText(elemento, "NormativaInstalaciones", msg, 0, R);
  p[CDatosEdificio::NormativaOtra] = getChildText(elemento, "NormativaOtra", msg, 0, R);
  p[CDatosEdificio::SuperficieUtil] = getChildText(elemento, "SuperficieUtil", msg, 0, R);
  modelo->add_DatosEdificio(p.data(), msg);
}

namespace {

// The first child named after section `s` of the model; its absence is an error.
pugi::xml_node Seccion(pugi::xml_node modelo, CModelo::ComponentType s, std::string& msg) {
  const char* nombre = CModelo::Component[s];
  pugi::xml_node n = Hijo(modelo, nombre);
  if (!n) Fallar(msg, std::string("error:") + nombre + " not found\n");
  return n;
}

using LectorElemento = void (*)(pugi::xml_node, EPCv3*, int, std::string&);

// Reads every child named `nombre` of `seccion`, first to last.
void LeerTodos(pugi::xml_node seccion, const char* nombre, LectorElemento lector, EPCv3* modelo, std::string& msg) {
  int n = NumeroHijos(seccion, nombre);
  for (int i = 0; i < n; ++i) lector(Hijo(seccion, nombre, i), modelo, i, msg);
}

}  // namespace

void Modelo_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg) {
  std::cout << "Modelo_:\t" << NumeroHijos(elemento) << "\n";

  const char* global = CModelo::Component[CModelo::Global];
  pugi::xml_node g = Hijo(elemento, global);
  if (!g) Fallar(msg, std::string("error:") + global + " not found\n");
  Global_(g, modelo, msg);
  int nGlobal = NumeroHijos(elemento, global);
  std::cout << "Global_:\t" << nGlobal << "\n";
  if (nGlobal > 1) Fallar(msg, std::string("error:") + "more than one Global node\n");

  struct {
    CModelo::ComponentType seccion;
    const char* elemento;
    const char* linea;
    LectorElemento lector;
  } const envolvente[] = {{CModelo::Espacios, "Espacio", "Espacios_:\t", Espacio_},
                          {CModelo::Opacos, "Opaco", "Opacos_:\t", Opaco_},
                          {CModelo::Huecos, "Hueco", "Huecos_:\t", Hueco_}};
  for (const auto& e : envolvente) {
    pugi::xml_node s = Seccion(elemento, e.seccion, msg);
    std::cout << e.linea << NumeroHijos(s, e.elemento) << "\n";
    LeerTodos(s, e.elemento, e.lector, modelo, msg);
  }

  pugi::xml_node c = Seccion(elemento, CModelo::Construcciones, msg);
  std::cout << "Construcciones:"
            << "\n";
  struct {
    const char* elemento;
    const char* linea;
    LectorElemento lector;
  } const construcciones[] = {{"ConsOpaco", "ConsOpaco_:\t", ConsOpaco_},
                              {"ConsHueco", "ConsHueco_:\t", ConsHueco_},
                              {"Material", "Material:\t", Material_},
                              {"Vidrio", "Vidrio:\t", Vidrio_},
                              {"Marco", "Marco:\t", Marco_}};
  for (const auto& k : construcciones) std::cout << k.linea << NumeroHijos(c, k.elemento) << "\n";
  for (const auto& k : construcciones) LeerTodos(c, k.elemento, k.lector, modelo, msg);
}

void Global_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg) {
  const Campo campos[] = {{"DemandaDiariaAcs", R}, {"VentilacionDiseno", R},   {"N50Ensayo", R},
                          {"IntercambioAire", R},  {"PermeabilidadOpacos", R}, {"CargaInternaMedia", R}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_Global(p[0], p[1], p[2], p[3], p[4], p[5], msg);
}

void Espacio_(pugi::xml_node elemento, EPCv3* modelo, int, std::string& msg) {
  // The certificate converter leaves the lighting children out for dwellings;
  // nothing downstream reads them.
  const Campo campos[] = {{"Id", R},
                          {"Nombre", R},
                          {"Multiplicador", R},
                          {"Altura", R},
                          {"Cota", R},
                          {"EsInteriorEnvolvente", R},
                          {"NivelAcondicionamiento", R},
                          {"PerfilUso", R},
                          {"IluminacionPotenciaInstalada", O},
                          {"IluminanciaMedia", O},
                          {"TieneCal", R},
                          {"TieneRef", R},
                          {"Superficie", R},
                          {"Volumen", R},
                          {"Veei", R}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_Espacio(p.data(), msg);
}

void Opaco_(pugi::xml_node elemento, EPCv3* modelo, int, std::string& msg) {
  const Campo campos[] = {{"Id", R},      {"Nombre", R},           {"CondicionContorno", R}, {"Construccion", R},
                          {"Espacio", R}, {"EspacioAdyacente", R}, {"Geometria", R},         {"Superficie", R},
                          {"Tipo", R},    {"Orientacion", R},      {"Transmitancia", R}};
  std::array<std::string, COpaco::PROP_SIZE> p;
  auto leidos = LeerCampos(elemento, campos, msg);
  std::copy(leidos.begin(), leidos.end(), p.begin());  // PorDefecto is not read
  modelo->get_Modelo()->add_Opaco(p.data(), msg);
}

void Hueco_(pugi::xml_node elemento, EPCv3* modelo, int, std::string& msg) {
  // The certificate converter does not write Fshobst and PorDefecto; nothing
  // downstream reads them.
  const Campo campos[] = {{"Id", R},         {"Nombre", R}, {"Construccion", R}, {"Opaco", R},         {"Geometria", R},
                          {"Superficie", R}, {"Tipo", R},   {"Orientacion", R},  {"Transmitancia", R}, {"Fshobst", O},
                          {"PorDefecto", O}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_Hueco(p.data(), msg);
}

void ConsOpaco_(pugi::xml_node elemento, EPCv3* modelo, int, std::string& msg) {
  const Campo campos[] = {{"Id", R}, {"Nombre", R}, {"Absortividad", O}};
  auto p = LeerCampos(elemento, campos, msg);
  if (NumeroHijos(elemento, "Capas") != 1) Fallar(msg, "error: Capas in ConsOpaco " + p[CConsOpaco::Id]);
  pugi::xml_node capas = Hijo(elemento, "Capas");
  int n = NumeroHijos(capas, "Capa");
  std::vector<SCapa> lista(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    pugi::xml_node capa = Hijo(capas, "Capa", i);
    lista[i].m_properties[SCapa::Material] = getChildText(capa, "Material", msg, 0, R);
    lista[i].m_properties[SCapa::Espesor] = getChildText(capa, "Espesor", msg, 0, R);
  }
  modelo->get_Modelo()->add_ConsOpaco(p.data(), lista.data(), n, msg);
}

void ConsHueco_(pugi::xml_node elemento, EPCv3* modelo, int, std::string& msg) {
  const Campo campos[] = {{"Id", R},        {"Nombre", R},      {"Vidrio", R},
                          {"Marco", R},     {"C100", R},        {"Ff", R},
                          {"DeltaU", O},    {"FactorSolar", R}, {"FactorSolarSombraActivada", O},
                          {"PorDefecto", O}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_ConsHueco(p.data(), msg);
}

void Material_(pugi::xml_node elemento, EPCv3* modelo, int, std::string& msg) {
  std::array<std::string, CMaterial::PROP_SIZE> p;
  p[CMaterial::Id] = getChildText(elemento, "Id", msg, 0, R);
  p[CMaterial::Nombre] = getChildText(elemento, "Nombre", msg, 0, R);
  if (Hijo(elemento, "ConductividadTermica")) {
    p[CMaterial::ConductividadTermica] = getChildText(elemento, "ConductividadTermica", msg, 0, R);
    p[CMaterial::Densidad] = getChildText(elemento, "Densidad", msg, 0, R);
    p[CMaterial::CalorEspecifico] = getChildText(elemento, "CalorEspecifico", msg, 0, R);
  } else {
    p[CMaterial::ResistenciaTermica] = getChildText(elemento, "ResistenciaTermica", msg, 0, R);
  }
  p[CMaterial::DifusividadVapor] = getChildText(elemento, "DifusividadVapor", msg, 0, R);
  modelo->get_Modelo()->add_Material(p.data(), msg);
}

void Vidrio_(pugi::xml_node elemento, EPCv3* modelo, int, std::string& msg) {
  const Campo campos[] = {{"Id", R}, {"Nombre", R}, {"Transmitancia", R}, {"FactorSolarNormal", R}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_Vidrio(p.data(), msg);
}

void Marco_(pugi::xml_node elemento, EPCv3* modelo, int, std::string& msg) {
  const Campo campos[] = {{"Id", R}, {"Nombre", R}, {"Transmitancia", R}, {"Absortividad", R}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_Marco(p.data(), msg);
}

// ---------------------------------------------------------------------------
// Systems

bool TipoSistemaSecundarioValido(const std::string& tipo) {
  return tipo == kTipoOtro || BuscarTipoSistema(tipo) != nullptr;
}

void Sistemas_(pugi::xml_node sistemas, EPCv3* modelo, std::string& msg) {
  using Lector = void (*)(pugi::xml_node, EPCv3*, std::string&);
  // A kind read element by element, with its positions on its line.
  auto leidos = [&](const char* linea, const char* nombre, Lector lector) {
    int n = NumeroHijos(sistemas, nombre);
    std::cout << linea << n << " =>";
    for (int i = 0; i < n; ++i) {
      lector(Hijo(sistemas, nombre, i), modelo, msg);
      std::cout << " " << i;
    }
    std::cout << " done\n";
  };
  // A kind only counted.
  auto contados = [&](const char* linea, const char* nombre) {
    std::cout << linea << NumeroHijos(sistemas, nombre) << "\n";
  };
  std::cout << "Sistemas_:\t" << NumeroHijos(sistemas) << "\n";
  leidos(" Generador_:\t", "Generador", Generador_);
  contados(" CoGenerador_(not implemented):\t", "CoGenerador");
  leidos(" GeneradorTermosolar_:\t", "GeneradorTermosolar", GeneradorTermosolar_);
  contados(" GeneradorElectrico_(not implemented):\t", "GeneradorElectrico");
  leidos(" SistemaSecundario_:\t", "SistemaSecundario", SistemaSecundario_);
  leidos(" Acumulador_:\t", "Acumulador", Acumulador_);
  leidos(" VentiladorBomba_:\t", "VentiladorBomba", VentiladorBomba_);
  contados(" TorreRefrigeracion_:(not implemented)\t", "TorreRefrigeracion");
}

void Generador_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg) {
  const Campo campos[] = {{"Id", R},
                          {"Nombre", R},
                          {"Multiplicador", O},
                          {"Tipo", R},
                          {"Servicio", R},
                          {"PotenciaNominal", R},
                          {"RendimientoNominal", R},
                          {"RendimientoEstacional", R},
                          {"VectorEnergetico", R},
                          {"EsFicticio", O}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_Generador(p.data(), msg);
}

void GeneradorTermosolar_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg) {
  const Campo campos[] = {{"Id", R},       {"Nombre", R},          {"Multiplicador", O}, {"Tipo", R},
                          {"Servicio", R}, {"PotenciaNominal", R}, {"Eficiencia", O},    {"Superficie", O}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_GeneradorTermosolar(p.data(), msg);
}

void Acumulador_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg) {
  const Campo campos[] = {{"Id", R},       {"Nombre", R},  {"Multiplicador", O}, {"Tipo", R},
                          {"Servicio", R}, {"Volumen", R}, {"Perdidas", R},      {"Temperatura", R}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_Acumulador(p.data(), msg);
}

void VentiladorBomba_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg) {
  const Campo campos[] = {{"Id", R},        {"Nombre", R}, {"Multiplicador", O},      {"Tipo", R},
                          {"Servicio", R},  {"Caudal", R}, {"PotenciaEspecifica", R}, {"ConsumoAnual", R},
                          {"EsFicticio", O}};
  auto p = LeerCampos(elemento, campos, msg);
  modelo->get_Modelo()->add_VentiladorBomba(p.data(), msg);
}

void SistemaSecundario_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg) {
  std::array<std::string, CSistemaSecundario::PROP_SIZE> p;
  p[CSistemaSecundario::Id] = getChildText(elemento, "Id", msg, 0, R);
  p[CSistemaSecundario::Nombre] = getChildText(elemento, "Nombre", msg, 0, R);
  p[CSistemaSecundario::Multiplicador] = getChildText(elemento, "Multiplicador", msg, 0, O);
  p[CSistemaSecundario::Tipo] = getChildText(elemento, "Tipo", msg, 0, R);
  if (!TipoSistemaSecundarioValido(p[CSistemaSecundario::Tipo]))
    Fallar(msg, "error: SistemaSecundario not valid id=" + p[CSistemaSecundario::Id]);
  p[CSistemaSecundario::Zonas] = getChildText(elemento, "Zonas", msg, 0, R);
  const char* const opcionales[] = {"PotenciaCalor",       "RendimientoCalor",     "RendimientoEstacionalCalor",
                                    "PotenciaFrio",        "RendimientoFrio",      "RendimientoEstacionalFrio",
                                    "PotenciaVentilacion", "CaudalImpulsion",      "EnfriamientoEvaporativo",
                                    "RecuperacionEnergia", "EnfriamientoGratuito", "TipoControl"};
  int i = CSistemaSecundario::PotenciaCalor;
  for (const char* nombre : opcionales) p[i++] = getChildText(elemento, nombre, msg, 0, O);
  modelo->get_Modelo()->add_SistemaSecundario(p.data(), msg);
}

}  // namespace tooZUKs
