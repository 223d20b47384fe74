#pragma once
// The list fillers of the certificate documents. Each one reads the active
// building of the main window (Form1->Gestor) and the results of its last
// calculation run, and appends finished texts (numbers with a decimal comma,
// project texts escaped for HTML) to a certificate model. The flavour text
// chooses the layout: exactly "HE" gives the verification of the building
// code, any other text the energy certificate.
//
// The print window TImpresor derives from ImpresorCertificado; the fillers
// use nothing of the window, so they are tested without one.
//
// A filler that cannot read what it needs (no active building, no zone, no
// calculation object, no calculation results) shows why (caption "Atención")
// and throws ImpresionInterrumpida: the print stops there. The two fill
// orders of the documents (RellenarListasCertificado, RellenarListasHE)
// catch it and return false.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/engine/resultados/resultados_estudio.h"
#include "app/reports/certificado/modelo_certificado.h"

class Edificio;
class composicion;
class material;

class ImpresionInterrumpida : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The HE1 figures a compliance check computed for the building printed; a
// figure it could not compute is absent (printed "-", its check fails).
struct FigurasHE1 {
  std::optional<float> K, KLIM, QSOLJUL;
};

// How a print command ended. Whatever went wrong has been shown to the user.
struct ResultadoImpresion {
  bool escrito = false;    // the HTML and the PDF were written
  bool cancelado = false;  // the user cancelled the name dialog: nothing written, nothing said
  std::string motivo;      // why no document (or no PDF) was made
  std::filesystem::path html, pdf;
};

// The HTML name of a document of the project file `proyecto`: its ".xml" or
// ".txt" extension (any case) replaced by ".html", or by "_HE.html" for the
// compliance report ("/p/casa.xml" gives "/p/casa.html" and
// "/p/casa_HE.html"). Empty when `proyecto` names no project file.
std::string NombreDocumentoDeProyecto(const std::string& proyecto, bool informeHE);

struct EstudioModificaciones;
// IndicadorMejora on a study: 0 for a name or mode it does not know (names
// and modes are exact texts), a case outside 0..101, cost and payback in a
// mode other than "Absoluto", and a relative change against a base of 0.
float IndicadorMejora(const EstudioModificaciones& estudio, int caso, const std::string& nombre,
                      const std::string& modo, float base);

// The panel the print window offers: the compliance report while the
// compliance window ("HE1") is up, else the certificate of the building's
// kind of work ("Nuevo" or "Existente", exact texts); none for another kind.
// The texts of the building that every page of both documents shows, each
// read from the one place that holds it.
struct DatosGenerales;
// The cadastral reference: the general data's reference text when there is
// one, else the main window's reference rows (parcel and property joined;
// the part is not printed), rows separated by ", ".
std::string ReferenciaCatastralDocumento(const DatosGenerales& d);
// The certificate date stored in the general data, as dd/mm/yyyy (the text
// as stored when it is not a date).
std::string FechaDocumento(const DatosGenerales& d);
// The regulations in force: the general data's regulation text, or, when
// it holds none, the building and thermal-installation regulations shown on
// the main window.
std::string NormativaDocumento(const DatosGenerales& d);
// The kind of document for the building's state (kind of work "Nuevo" or
// "Existente"): the compliance report says "NUEVO" or "EXISTENTE"; the
// certificate "EXISTENTES", or for a new building the phase asked for
// ("NUEVOS. PROYECTO" when the kind asked for is not a new one).
std::string TipoDocumento(bool informeHE, const std::string& pedido, const std::string& modoTrabajo);

enum class PanelImpresion { Ninguno, InformeHE, CertificadoNuevo, CertificadoExistente };
PanelImpresion ElegirPanelImpresion(const std::string& paginaSiguiente, const std::string& modoTrabajo);

class ImpresorCertificado {
 public:
  virtual ~ImpresorCertificado() = default;

  // --- Print commands -----------------------------------------------------------
  // The energy certificate and the compliance report of the active building,
  // beside the project file (a project never saved asks for the name). Before
  // filling anything the command brings the building up to date: a building
  // without results is certified first (a cancelled or stopped run prints
  // nothing), then the compliance check runs for it, storing its HE1 figures
  // and writing its result files (a table that cannot be read stops the
  // print). The certificate then needs its improvement pages current: when
  // a selected measure's study case (or the base case) is missing or stale,
  // the improvement study runs first (cancelled or failed: nothing is
  // printed; with more than three measures selected it cannot, and nothing
  // is printed). `tipo` is the kind text of the button.
  ResultadoImpresion ImprimirCertificado(std::string tipo);
  ResultadoImpresion ImprimirVerificacionHE(std::string tipo);
  // Called on every model a command makes, before it is filled (tests
  // replace how the PDF is opened).
  std::function<void(VORDA_TO_MODELOCERTIFICADO&)> PrepararModelo;
  // Told as each measure of the certificate's improvement study starts.
  std::function<void(const EstudioMejoras::Progreso&)> ProgresoEstudio;

  // Whether the certificate's improvement pages need the study first: the
  // base case or a selected measure (one the study computes) was never
  // studied or was studied before the building's last change. With more
  // than three measures selected no single study can compute them.
  enum class EstadoEstudio { Vigente, Necesario, Imposible };
  static EstadoEstudio EstudioDelCertificado(const Edificio& e);

  // --- Variables --------------------------------------------------------------
  // Appends every named variable of the documents for the active building,
  // in the order the templates rely on (a variable whose placeholder holds
  // another's comes first). `tipo` is the kind of document the button asked
  // for. Pictures are named through the model's picture folder, so the
  // model's document name is set first. Throws ImpresionInterrumpida (after
  // saying why) when there is no active building, zone or calculation, or
  // when a result file of the building's compliance check cannot be read.
  void RellenarVariablesCertificado(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  // One result of the active building's improvement study: indicator
  // `nombre` ("DemandaCale", "EmisionesTotal", "PrecioMejora" ...) of study
  // case `caso`, as stored ("Absoluto"), its change against `base` in
  // percent ("Relativo") or the saving `base` minus it ("Diferencia").
  float IndicadorMejora(int caso, const std::string& nombre, const std::string& modo, float base) const;
  // The HE1 figures of the check the print command ran; when unset, those
  // the building's calculation block holds are printed.
  std::optional<FigurasHE1> FigurasComprobacion;

  // The fill orders of the two documents, after their variables: the energy
  // certificate ("Certi") and the verification of the code ("HE"). False
  // when a filler stopped the print (its message has been shown).
  bool RellenarListasCertificado(VORDA_TO_MODELOCERTIFICADO& modelo);
  bool RellenarListasHE(VORDA_TO_MODELOCERTIFICADO& modelo);

  // --- Opaque envelope ------------------------------------------------------
  // Refills ListaCerramientos and ListaCerramientosCapas from the first
  // zone's areas and the 52 construction slots; returns the rows of
  // ListaCerramientos.
  int RellenarListaCerramientos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  // The construction's name, escaped.
  std::string NombreComposicion(const composicion& c) const;
  // Its U value in general-5.
  std::string TransmitanciaComposicion(const composicion& c) const;
  // How the U value was obtained: by its layers, a default value of the
  // element with slot `codigo`, or typed by the user.
  std::string ModoObtencionCerramiento(const composicion& c, int codigo) const;
  // The seven texts of a layer row.
  void TextosCapa(const material& m, std::string& nombre, std::string& conductividad, std::string& densidad,
                  std::string& calorEspecifico, std::string& factorVapor, std::string& resistenciaTermica,
                  std::string& espesor) const;

  // --- Windows, thermal bridges, spaces ------------------------------------
  // Refills ListaHuecos; returns its rows.
  int RellenarListaHuecos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  // "HE" only: appends the eight kinds of linear thermal bridge.
  void RellenarListaPuentesTermicos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  // Appends the variables of the space, operation, auxiliary energy,
  // lighting, secondary systems and photovoltaic sentence (same for both
  // flavours).
  void RellenarListaEspacios(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);

  // --- Equipment ----------------------------------------------------------------
  // Each refills its list, appends its total-power variables and returns its
  // rows.
  int RellenarListaEquiposCal(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  int RellenarListaEquiposRef(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  int RellenarListaEquiposACS(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);

  // --- Consumption by system (fills ListaConsumos) --------------------------
  void RellenarListaProducciones(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);

 private:
  ResultadoImpresion ImprimirSeguro(bool informeHE, std::string tipo);
  ResultadoImpresion Imprimir(bool informeHE, std::string tipo);
  std::string EstudioAlDia(Edificio& e);
};
