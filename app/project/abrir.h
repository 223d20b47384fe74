#pragma once
// The open step: choosing a project file, choosing its reader by extension
// and version, and loading its buildings into the project of the main window
// (Form1), replacing it (mode "Nuevo") or adding to it (mode "Anadir").
//
// An open is all or nothing. A new project is read into a fresh holder that
// takes the place of the open one only when every building was read; added
// buildings go into the next free variant slots and are taken out again when
// the read fails. Changes to the main window's controls, its caption and its
// pictures are held until the open has succeeded. A file that cannot be read
// is reported with a Spanish message and leaves the open project, the active
// building and the main window as they were.
//
// The open form TAbrir lives for one open; the main window's open action
// creates it, calls FormCreate and frees it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/xml/xml.h"

class Edificio;
struct Localizacion;
class OperacionesVentanaPrincipal;
class VentanaPrincipal;

// A picture of the project read during an open, given to the main window
// when the open succeeds.
struct ImagenLeida {
  bool tocada = false;  // the open sets the main window's picture
  std::string texto;
  std::vector<unsigned char> pixeles;  // a BMP file; empty when not decodable
};

class TAbrir {
 public:
  // The main window's operations; the plain recorder when none is given.
  explicit TAbrir(OperacionesVentanaPrincipal* operaciones = nullptr);
  ~TAbrir();
  TAbrir(const TAbrir&) = delete;
  TAbrir& operator=(const TAbrir&) = delete;

  // At 1 the plan (photo) of the project is not taken from the file being
  // read: set from the start in mode "Anadir", and once a building supplied it.
  unsigned char PlanoFijado = 0;
  unsigned char ImagenFijada = 0;

  // The whole open step: asks for the file (projects and old text projects,
  // the main window's last folder and file name),
  // opens it in the main window's open mode and, when the file became the
  // project (mode "Nuevo"), keeps its folder and name as the main window's
  // last folder and file. Buildings added to the open project (mode
  // "Anadir") leave its name, caption and project fields as they were, and
  // take its certificate date.
  void FormCreate();

  // Reads the file in the mode ("Nuevo" or "Anadir"): ".xml" (any case) by
  // the XML route, anything else by the text route.
  void AbrirProyecto(const std::string& fichero, const std::string& modo);

  // Outcome of the last open: whether the project was changed, and the number
  // of buildings the project holds afterwards.
  bool Abierto() const { return abierto_; }
  int NumEdificios() const { return numEdificios_; }
  // Every line of the last open's message about values that are not valid,
  // in order and whole (the message shows the first five); empty after a
  // failed open.
  const std::vector<std::string>& Anotados() const { return anotados_; }

  OperacionesVentanaPrincipal& Operaciones() { return *operaciones_; }

  // --- Used by the readers --------------------------------------------------
  // A change of the main window to make when the open succeeds (in order).
  void Pendiente(std::function<void(VentanaPrincipal&)> cambio);
  // True while the open adds buildings to the open project (mode "Anadir").
  bool Anadiendo() const;
  // A change of the project's own fields on the main window (its cadastral
  // references, unalterable elements, certificate date, zone-change mark,
  // and caption): held as Pendiente when the file becomes the
  // project; dropped when its buildings are added to the open project, which
  // keeps its own.
  void PendienteDelProyecto(std::function<void(VentanaPrincipal&)> cambio);
  // The zone-change mark of the building being read ("Modificar Zona
  // climática"): an added building keeps the zone its file chose by hand,
  // whatever the project's box.
  void ZonaElegidaEnFichero(bool marcada) { zonaElegidaEnFichero_ = marcada; }
  bool ZonaElegidaEnFichero() const { return zonaElegidaEnFichero_; }
  // One row of the cadastral grid SGCatastro.
  struct ReferenciaCatastral {
    std::string parcela, inmueble, parte;
  };
  // The project's registry (CBCatastro) and its references in place of
  // whatever the grid showed, a heading row and at least one data row, with
  // EValor over the first, once the open succeeds; dropped when the file's
  // buildings are added to the open project. Every open that makes a
  // project gives the grid of a new one first; a reader that finds
  // references replaces it.
  void ReferenciasCatastralesDelProyecto(std::string registro, std::vector<ReferenciaCatastral> filas);
  // Makes the held changes now (on Form1) and gives the held pictures to the
  // main window. The open calls it when it succeeds; tests that call a
  // building reader directly call it themselves.
  void AplicarCambiosPendientes();
  void DescartarCambiosPendientes();
  ImagenLeida ImagenPendiente;
  ImagenLeida PlanoPendiente;
  // A stored kind text the program does not know (a boiler kind, named with
  // its system): all of one open are named in one message when it succeeds.
  void AvisarTipoDesconocido(std::string que);
  // An installation whose hot water the program cannot calculate as the
  // systems window makes it (instal::EsquemaNoProducible), named with its
  // system: all of one open are named in one message when it succeeds.
  void AvisarEsquemaNoProducible(std::string que);

  // The reader of the current format, for a file already parsed: the buildings
  // under DatosPersonalizados into the project. Returns the number of
  // buildings the project then holds; the project's count when refused.
  int AbrirXMLEdificios(XMLNode raiz, const std::string& fichero, const std::string& modo);

 private:
  bool zonaElegidaEnFichero_ = false;
  std::vector<std::string> tiposDesconocidos_;
  void MostrarTiposDesconocidos(const std::string& fichero);
  std::vector<std::string> esquemasNoProducibles_;
  void MostrarEsquemasNoProducibles(const std::string& fichero);
  // The file holds the figures of another calculation's run (not kept): one
  // line says so when the open succeeds.
  bool cifrasDeOtroCalculo_ = false;
  class Transaccion;
  friend class Transaccion;

  // Runs `lectura` as one open: on success the project and the held changes
  // are taken over; on failure everything is put back and the reason shown.
  bool Abrir(const std::string& fichero, const std::string& modo, const std::function<void()>& lectura);
  void RutaXML(const std::string& fichero, const std::string& modo);
  void RutaTexto(const std::string& fichero, const std::string& modo);
  // True when the file can be opened for reading; otherwise one box says
  // what it is (a folder, a file its user may not read, none).
  static bool SePuedeAbrir(const std::string& fichero);
  // AbrirProyecto for a file SePuedeAbrir has passed.
  void AbrirLegible(const std::string& fichero, const std::string& modo);
  // True when the file reads as a text project (its first line is the
  // version line); otherwise one box that names the file says why.
  static bool ProyectoDeTexto(const std::string& fichero);
  int LeerEdificiosActuales(XMLNode raiz, const std::string& fichero, const std::string& modo);
  void LeerXMLAnterior(const std::string& fichero, const std::string& modo, const std::string& version);
  // The building limit of the earlier formats; false (and the message shown)
  // when the open would exceed it.
  bool LimiteAnteriores(const std::string& modo, bool hayCompanero);
  void CrearYActivarMejora(int numero);
  // The companion file ("_M") of the earlier formats: the window without it,
  // or the building it is read into, made active after the `antes` buildings
  // the project held (none on a new open) with the first building's location.
  void SinCompanero();
  void ActivarCompanero(const std::string& companero, bool nuevo, int antes, const Localizacion& L);
  Edificio& Activo();
  void FijarBotonesEdificios(int n);

  OperacionesVentanaPrincipal* operaciones_;
  std::unique_ptr<OperacionesVentanaPrincipal> operacionesPropias_;
  std::vector<std::function<void(VentanaPrincipal&)>> pendientes_;
  // The cadastral grid an open that makes a project shows, made once the
  // open succeeds after the other changes.
  struct ReferenciasPendientes {
    std::string registro;
    std::vector<ReferenciaCatastral> filas;
  };
  std::optional<ReferenciasPendientes> referencias_;
  void MostrarReferencias(VentanaPrincipal& v, const ReferenciasPendientes& r);
  Transaccion* transaccion_ = nullptr;
  bool abierto_ = false;
  int numEdificios_ = 0;
  std::vector<std::string> anotados_;
};

// The current-format reader on a file: parses it (root
// "DatosEnergeticosDelEdificio") and reads its buildings as one open.
// Returns the number of buildings the project then holds.
int AbrirXMLEdificios(TAbrir& abrir, const std::string& fichero, const std::string& modo);

// The companion file of an earlier-format project: the file's name without
// its extension (any case) followed by `sufijo` ("_M.xml" or "_M.txt").
std::string NombreCompanero(const std::string& fichero, const std::string& sufijo);
// True when the companion file can be opened for reading.
bool ExisteMejorasXML(const std::string& fichero);
bool ExisteMejorasTxt(const std::string& fichero);

// Readers of the earlier formats, installed by their own subsystems. Each
// reads the named file into the active building of the main window and
// throws ErrorLectura when it cannot. Until a reader is installed, a file
// that needs it is refused with a message saying that its format cannot be
// read yet.
struct LectoresAnteriores {
  std::function<void(TAbrir&, const std::string&)> LeerXMLAntiguo;
  std::function<void(TAbrir&, const std::string&)> LeerTxtAntiguo;
  std::function<void(TAbrir&, const std::string&)> LeerTxtV20;
  std::function<void(TAbrir&, const std::string&)> LeerTxtV24;
};
// Installs the readers; returns the ones installed before.
LectoresAnteriores InstalarLectoresAnteriores(LectoresAnteriores lectores);
const LectoresAnteriores& LectoresAnterioresInstalados();
