#pragma once
// The certificate exchange converter: from a saved project XML and the
// template "EPC_base.xml" to the certificate exchange XML ("EPCv3").
//
// One conversion fills a copy of the template section by section in a fixed
// order; every filler appends its elements to the template's sections and
// registers every object it writes in one element registry. The project is
// only read. A value that must be present and is not ends the conversion
// with FalloConversion (nothing is written); a template or project that does
// not parse ends it with ErrorLectura.

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/xml/xml.h"
#include "tools/certificate/epc_registro.h"

namespace epc {

// A conversion failure; what() is a Spanish reason.
class FalloConversion : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The template or the project is not readable as XML; what() is the
// library's parse text.
class ErrorLectura : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Conversor {
 public:
  // `plantilla` is the path of "EPC_base.xml"; notices go to `salida`, the
  // look-ups of references that fail to `errores`.
  Conversor(Log& log, std::ostream& salida, std::ostream& errores, std::filesystem::path plantilla);

  // Converts the project at `entrada` and writes the exchange document to
  // `salida` (through a temporary file renamed into place). False, with
  // nothing read or written, when the input does not exist. Messages name
  // the output `nombreSalida` (by default `salida`).
  bool GenerarEPCv3(const std::string& entrada, const std::string& salida, const std::string& nombreSalida = {});

  RegistroElementos& Registro() { return registro_; }

  // --- Value operations -------------------------------------------------------
  // The attribute "name" of the node's first child of that name; empty when
  // there is no such child; a child without the attribute is a failure.
  std::string LeeValorCampo(const XMLNode& nodo, const char* nombre) const;
  // The attribute "name" of the first child of that name, which must be there.
  std::string LeeAtributo(const XMLNode& nodo, const char* nombre) const;
  // The first text of the first child of that name, which must be there and hold one.
  std::string LeeTexto(const XMLNode& nodo, const char* nombre) const;
  // A number the exchange document carries with the project's digits: the
  // text with its commas turned into points, which must then be a plain
  // decimal number (sign, digits, one point); anything else is a failure
  // naming `que`.
  static std::string NumeroCopiado(const std::string& texto, const std::string& que);
  // A new last child holding one text.
  static XMLNode AgregaElementoTexto(XMLNode nodo, const char* nombre, const std::string& valor);
  // An XML comment after all the node's content, without accents.
  static void AgregaComentario(XMLNode nodo, const std::string& texto);

  // --- Fillers, in the order of the conversion --------------------------------
  void RellenaDatosEdificio();
  void RellenaDatosCertificado();
  void RellenaDatosCertificador();
  void RellenaModelo();
  void RellenaGlobal();
  void RellenaEspacio();
  void RellenaConstrucciones();
  void RellenaOpacos();
  void RellenaNodoHuecos();
  void RellenaNodoPuentesTermicos();
  void RellenaSombras();
  void RellenaSistemas();
  void CompruebaSistema(XMLNode sistema);
  void RellenaIndicadores();
  void RellenaIndicadoresReferencia();
  void RellenaTablas();
  void RellenaEscalas();
  void RellenaCalificacion();
  void RellenaRecomendacionesUso();
  void RellenaMedidasMejora();
  void RellenaInspeccionesObservaciones();
  void RellenaDatosBalance();
  void RellenaResultadosBalance();
  void RellenaOtrosIndicadores();

  // --- Materials and constructions ---------------------------------------------
  void RellenaMateriales(XMLNode construcciones, const XMLNode& materiales);
  void RellenaComposicionesOpacos(XMLNode construcciones, const XMLNode& composiciones, const std::string& absMuros,
                                  const std::string& absCubiertas);
  void CreaMaterialVirtual(XMLNode construcciones);
  // Returns the name registered for the material.
  std::string CreaMaterialEquivalente(const std::string& nombre, double conductividad, XMLNode construcciones);
  void CreaComposicionMuroVirtual(XMLNode construcciones);
  void CreaComposicionEquivalente(const std::string& nombre, double conductividad, XMLNode construcciones,
                                  const std::string& absortividad);
  void RellenaComposicionesHuecos(XMLNode construcciones, const XMLNode& huecos);

  // --- Opaque elements ------------------------------------------------------------
  void CreaOpacoMuroExterior(XMLNode opacos, std::string nombre, const std::string& codigo, const std::string& area,
                             const std::string& construccion, const std::string& transmitancia);
  void CreaMuroVirtual(const std::string& codigo, XMLNode opacos, XMLNode construcciones);
  void RellenaMurosExteriores(XMLNode opacos, const XMLNode& murosExt, XMLNode construcciones);
  void RellenaMurosOtros(XMLNode opacos, const XMLNode& murosOtros, XMLNode construcciones);
  void RellenaSuelosTerreno(XMLNode opacos, const XMLNode& suelosTerreno, XMLNode construcciones);
  void RellenaSuelosOtros(XMLNode opacos, const XMLNode& suelosOtros, XMLNode construcciones);
  void RellenaCubiertasHz(XMLNode opacos, const XMLNode& cubiertasHz, XMLNode construcciones);
  void RellenaCubiertasOtras(XMLNode opacos, const XMLNode& cubiertasOtras, XMLNode construcciones);
  void RellenaCubiertasInclinadas(XMLNode opacos, const XMLNode& cubiertasIncl, XMLNode construcciones);
  void CreaOpacoCubiertaInclinada(XMLNode opacos, const std::string& transmitancia, const std::string& construccion,
                                  const std::string& area, const std::string& codigo, std::string nombre);

  // --- Windows and thermal bridges --------------------------------------------------
  void RellenaHuecos(XMLNode huecos, const XMLNode& huecosProyecto, XMLNode opacos, XMLNode construcciones);
  void RellenaPuentesTermicos(XMLNode puentes, const XMLNode& puentesProyecto);

  // A kind of opaque element of the groups of a project section.
  struct TipoOpaco;

  // Window counts beyond this number are not written (the exchange readers' limit).
  static constexpr long long kMaximoVentanas = 100000;
  // A lower limit, for tests.
  void LimitaVentanas(long long maximo) { maximoVentanas_ = maximo; }

  // Puts the children of `Construcciones` in their final order (glasses,
  // frames, materials, window constructions, opaque constructions) in a new
  // `Construcciones` that becomes the last child of `Modelo`.
  void AgrupaConstrucciones(XMLNode construcciones);

  // Gives every `Id` of the subtree (the first `Id` child of each node) a new identifier.
  void RenuevaIds(XMLNode nodo);
  // The `Linea` values of a memo joined with nothing between them.
  std::string UneLineas(const XMLNode& memo) const;

  // Visits and observations beyond this number are not written.
  static constexpr int kMaximoVisitas = 100;

 private:
  // Template and project handles.
  struct Plantilla {
    XMLNode raiz, datosEdificio, datosCertificado, datosCertificador, modelo, global, espacios, construcciones, opacos,
        huecos, puentesTermicos, sombras, sistemas, inspecciones, indicadores, indicadoresReferencia, tablas, escalas,
        calificacion, recomendaciones, medidas, datosBalance, resultadosBalance, otrosIndicadores;
  };
  struct Proyecto {
    XMLNode raiz, personalizados, vorda, generales, referencias, inalterables, globales, modeloGlobal, global,
        espacio, materiales, composiciones, huecos, puentes, definicion, certificado, certificador, muros, murosExt,
        murosOtros, suelos, suelosTerreno, suelosOtros, cubiertas, cubiertasHz, cubiertasIncl, cubiertasOtras,
        indicadores, indicadoresReferencia, tablas, escalas, calificacion, recomendaciones, medidas, datosBalance,
        resultadosBalance, otrosIndicadores, sistemas;
  };

  // The record of an opaque element, its texts as written.
  struct Opaco {
    std::string nombre, condicion, construccion, azimut, inclinacion, superficie, tipo, orientacion, transmitancia;
  };
  void EscribeOpaco(XMLNode opacos, Opaco o);
  // Registers `nombre` (which may change) and appends an element `tipo`
  // holding its `Id` and `Nombre`.
  XMLNode NuevoObjeto(XMLNode padre, const char* tipo, std::string& nombre);
  // The Id of a name that the caller writes as a reference: a name that is not
  // registered is a conversion failure, with a log line naming `elemento`.
  std::string IdReferencia(const std::string& nombre, const std::string& elemento);
  // An Id to be written as a reference must not be empty.
  void CompruebaReferencia(const std::string& id, const std::string& elemento);
  void RellenaGrupos(XMLNode opacos, const XMLNode& seccion, const char* grupo, const TipoOpaco* tipos, int nTipos,
                     XMLNode construcciones, const std::string& absortividad, bool enFachada);

  XMLNode Abrir(const std::string& ruta) const;
  void TomarNodos();
  void LineaSeccion(const char* prefijo, const char* nombre);
  // The copy family: the project's section replaces the template's, or the template's is marked.
  XMLNode CopiaSeccion(const char* nombre, XMLNode& plantilla, const XMLNode& proyecto, XMLNode padre);
  static void MarcaIncompleta(XMLNode seccion);
  void Escribe(const std::string& salida, const std::string& nombre);

  Log& log_;
  std::ostream& salida_;
  std::ostream& errores_;
  std::filesystem::path plantilla_;
  RegistroElementos registro_;
  Plantilla p_;
  Proyecto v_;
  XMLNode documentoPlantilla_, documentoProyecto_;
  // Wall and roof absorptivity texts ("%.1f") of the project.
  std::string absortividadMuros_, absortividadCubiertas_;
  // The registered construction name of each project window type, by
  // position (empty for a type that gets no construction).
  std::vector<std::string> construccionesHuecos_;
  long long maximoVentanas_ = kMaximoVentanas;
};

}  // namespace epc
