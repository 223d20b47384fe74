// Materials, opaque constructions and window constructions of `Construcciones`.

#include "tools/certificate/epc_conversor.h"
#include "tools/certificate/epc_textos.h"

namespace epc {

namespace {

std::string TextoHijo(const XMLNode& n, const char* hijo) {
  const char* t = n.getChildNode(hijo).getText(0);
  return t != nullptr ? t : "";
}

// The values of a `Material` after its `Id`.
struct ValoresMaterial {
  std::string nombre, conductividad, densidad, calor, difusividad;
};

// Registers a material under `registro` (which may change) and appends it; returns its Id.
std::string Material(RegistroElementos& registro, XMLNode construcciones, std::string& nombreRegistro,
                     const ValoresMaterial& v) {
  registro.RegistraElemento(nombreRegistro);
  const std::string id = registro.IdPorNombre(nombreRegistro);
  XMLNode e = construcciones.addChild("Material");
  Conversor::AgregaElementoTexto(e, "Id", id);
  Conversor::AgregaElementoTexto(e, "Nombre", v.nombre);
  Conversor::AgregaElementoTexto(e, "ConductividadTermica", v.conductividad);
  Conversor::AgregaElementoTexto(e, "Densidad", v.densidad);
  Conversor::AgregaElementoTexto(e, "CalorEspecifico", v.calor);
  Conversor::AgregaElementoTexto(e, "DifusividadVapor", v.difusividad);
  return id;
}

}  // namespace

std::string Conversor::IdReferencia(const std::string& nombre, const std::string& elemento) {
  const std::string id = registro_.IdPorNombre(nombre, RegistroElementos::Consulta::Referencia);
  CompruebaReferencia(id, elemento + " nombra '" + nombre + "'");
  return id;
}

void Conversor::CompruebaReferencia(const std::string& id, const std::string& elemento) {
  if (!id.empty()) return;
  // A file with a dangling reference is not written.
  const std::string linea = "Referencia sin resolver: " + elemento + ", que no está en el documento.";
  log_.Linea(linea);
  throw FalloConversion(linea);
}

XMLNode Conversor::NuevoObjeto(XMLNode padre, const char* tipo, std::string& nombre) {
  registro_.RegistraElemento(nombre);
  XMLNode e = padre.addChild(tipo);
  AgregaElementoTexto(e, "Id", registro_.IdPorNombre(nombre));
  AgregaElementoTexto(e, "Nombre", nombre);
  return e;
}

void Conversor::RellenaMateriales(XMLNode construcciones, const XMLNode& materiales) {
  const int n = materiales.nChildNode("Material");
  for (int i = 0; i < n; ++i) {
    const XMLNode m = materiales.getChildNode("Material", i);
    // Registered under its index, written under its own name.
    std::string nombre = "material_" + LeeAtributo(m, "Indice_capa_material");
    const ValoresMaterial v = {LeeAtributo(m, "Nombre_material"),
                               RealATextoTresDecimales(NumeroDe(LeeAtributo(m, "Conductividad"))),
                               RealATextoUnDecimal(NumeroDe(LeeAtributo(m, "Densidad"))),
                               RealATextoUnDecimal(NumeroDe(LeeAtributo(m, "CalorEspecifico"))),
                               RealATextoUnDecimal(NumeroDe(LeeAtributo(m, "Resisvidad_relativa_vapor")))};
    const std::string id = Material(registro_, construcciones, nombre, v);
    registro_.RegistraIndiceMaterial(id, LeeAtributo(m, "Espesor"));
  }
}

void Conversor::RellenaComposicionesOpacos(XMLNode construcciones, const XMLNode& composiciones,
                                           const std::string& absMuros, const std::string& absCubiertas) {
  const int n = composiciones.nChildNode("Aplicacion");
  for (int i = 0; i < n; ++i) {
    const XMLNode aplicacion = composiciones.getChildNode("Aplicacion", i);
    if (aplicacion.nChildNode() == 0) continue;
    const char* propio = aplicacion.getAttribute("name");
    if (propio == nullptr) throw FalloConversion("Una aplicación de Composiciones del proyecto no tiene el valor \"name\".");
    std::string nombre = propio;
    const std::string& absortividad = nombre.find("Muro") != std::string::npos ? absMuros : absCubiertas;
    XMLNode c = NuevoObjeto(construcciones, "ConsOpaco", nombre);
    AgregaElementoTexto(c, "Absortividad", absortividad);
    XMLNode capas = c.addChild("Capas");
    const int nCapas = aplicacion.nChildNode("IndiceMaterial");
    for (int j = 0; j < nCapas; ++j) {
      const XMLNode indice = aplicacion.getChildNode("IndiceMaterial", j);
      const char* valor = indice.getAttribute("name");
      if (valor == nullptr)
        throw FalloConversion("Una capa de la composición " + nombre + " del proyecto no tiene el valor \"name\".");
      const std::string material =
          IdReferencia(std::string("material_") + valor, "la capa " + EnteroATexto(j + 1) + " de " + nombre);
      XMLNode capa = capas.addChild("Capa");
      AgregaElementoTexto(capa, "Material", material);
      AgregaElementoTexto(capa, "Espesor", ComasAPuntos(registro_.MaterialPorIndice(material)));
    }
  }
}

void Conversor::CreaMaterialVirtual(XMLNode construcciones) {
  std::string nombre = "material_virtual";
  Material(registro_, construcciones, nombre, {"Material_virtual", "0.01", "1000", "1000.0", "10.0"});
}

std::string Conversor::CreaMaterialEquivalente(const std::string& nombre, double conductividad,
                                               XMLNode construcciones) {
  std::string registrado = nombre;
  Material(registro_, construcciones, registrado,
           {"Material_virtual", RealATextoTresDecimales(conductividad), "1000.0", "1000.0", "10.0"});
  return registrado;
}

void Conversor::CreaComposicionMuroVirtual(XMLNode construcciones) {
  std::string nombre = "composicion_muro_virtual";
  XMLNode c = NuevoObjeto(construcciones, "ConsOpaco", nombre);
  AgregaElementoTexto(c, "Absortividad", "0.6");
  XMLNode capas = c.addChild("Capas");
  CreaMaterialVirtual(construcciones);
  XMLNode capa = capas.addChild("Capa");
  AgregaElementoTexto(capa, "Material", IdReferencia("material_virtual", "la capa de " + nombre));
  AgregaElementoTexto(capa, "Espesor", "0.5");
}

void Conversor::CreaComposicionEquivalente(const std::string& nombre, double conductividad, XMLNode construcciones,
                                           const std::string& absortividad) {
  std::string registrado = nombre;
  XMLNode c = NuevoObjeto(construcciones, "ConsOpaco", registrado);
  AgregaElementoTexto(c, "Absortividad", absortividad);
  XMLNode capas = c.addChild("Capas");
  // One layer 1 m thick whose conductivity is the element's U value.
  const std::string material = CreaMaterialEquivalente(nombre + "_mat", conductividad, construcciones);
  XMLNode capa = capas.addChild("Capa");
  AgregaElementoTexto(capa, "Material", IdReferencia(material, "la capa de " + registrado));
  AgregaElementoTexto(capa, "Espesor", "1");
}

void Conversor::RellenaComposicionesHuecos(XMLNode construcciones, const XMLNode& huecos) {
  const int n = huecos.nChildNode("Hueco");
  construccionesHuecos_.assign(static_cast<std::size_t>(n), std::string());
  for (int i = 0; i < n; ++i) {
    const XMLNode h = huecos.getChildNode("Hueco", i);
    std::string nombre = "Compo_" + LeeAtributo(h, "Nombre_hueco");
    const double ancho = NumeroDe(LeeAtributo(h, "Ancho_m")), alto = NumeroDe(LeeAtributo(h, "Alto_m"));
    if (!(alto * ancho > 0.0)) continue;
    registro_.RegistraElemento(nombre);
    construccionesHuecos_[static_cast<std::size_t>(i)] = nombre;
    const std::string id = registro_.IdPorNombre(nombre);

    std::string vidrio = nombre + "_vidrio";
    XMLNode v = NuevoObjeto(construcciones, "Vidrio", vidrio);
    AgregaElementoTexto(v, "Transmitancia", RealATextoDosDecimales(NumeroDe(LeeAtributo(h, "U_cristal_W_m2K"))));
    AgregaElementoTexto(v, "FactorSolarNormal",
                        RealATextoDosDecimales(NumeroDe(LeeAtributo(h, "FS_cristal_tanto_por_uno"))));

    std::string marco = nombre + "_marco";
    XMLNode m = NuevoObjeto(construcciones, "Marco", marco);
    AgregaElementoTexto(m, "Transmitancia", RealATextoDosDecimales(NumeroDe(LeeAtributo(h, "U_marco_W_m2K"))));
    AgregaElementoTexto(m, "Absortividad", "0.7");

    XMLNode c = construcciones.addChild("ConsHueco");
    AgregaElementoTexto(c, "Id", id);
    AgregaElementoTexto(c, "Nombre", nombre);
    AgregaElementoTexto(c, "Vidrio", TextoHijo(v, "Id"));
    AgregaElementoTexto(c, "Marco", TextoHijo(m, "Id"));
    for (const char* valor : {"C100", "Ff", "FactorSolar", "FactorSolarSombraActivada"})
      AgregaElementoTexto(c, valor, RealATextoDosDecimales(NumeroDe(LeeTexto(h, valor))));
  }
}

}  // namespace epc
