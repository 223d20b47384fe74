#pragma once
// The messages, progress and status the core shows to the user. The core
// never includes a window header: it talks to the user through the Host that
// is current. The window application installs a Qt host; tests install a
// RecordingHost that keeps every message and answers questions from a script.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// Buttons of a message box, as the class library names them.
enum class Botones { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
// Icon of a message box (informative only).
enum class Icono { Ninguno, Informacion, Aviso, Error, Pregunta };
// The answer to a message box.
enum class Respuesta { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// A file dialog request: filter strings as the class library writes them
// ("Ficheros XML (*.xml)|*.xml|Todos (*.*)|*.*").
struct DialogoFichero {
  std::string titulo;
  std::string filtro;
  std::string carpetaInicial;
  std::string nombreInicial;
  std::string extensionPorDefecto;
};

class Host {
 public:
  virtual ~Host() = default;
  // A modal message box; returns the button pressed.
  virtual Respuesta Mensaje(std::string_view texto, std::string_view titulo, Botones botones = Botones::Ok,
                            Icono icono = Icono::Ninguno) = 0;
  // Progress of long work, 0..100, with an optional caption ("" keeps the last one).
  virtual void Progreso(int porcentaje, std::string_view texto = {}) = 0;
  // A status text (window caption or status line).
  virtual void Estado(std::string_view texto) = 0;
  // Open and save dialogs: the chosen file, or "" when cancelled.
  virtual std::string ElegirFicheroAbrir(const DialogoFichero& d) = 0;
  virtual std::string ElegirFicheroGuardar(const DialogoFichero& d) = 0;
  // Lets the window system handle pending events during long runs; the core
  // checks the returned flag to stop a run the user cancelled.
  virtual bool ProcesarEventos() { return true; }

  // A warning that is shown at most once per run (key chosen by the caller).
  // Returns true when it was shown now.
  bool AvisoUnaVez(std::string_view clave, std::string_view texto, std::string_view titulo);
  // Starts a new run: every once-per-run warning may be shown again.
  void NuevaEjecucion() { avisosDados_.clear(); }

  // Class-library style helpers.
  void ShowMessage(std::string_view texto) { Mensaje(texto, TituloAplicacion(), Botones::Ok); }
  static std::string_view TituloAplicacion() { return "PVORDAR"; }

 private:
  std::vector<std::string> avisosDados_;
};

// The current host. There is always one: until a program installs its own, a
// host that writes messages to standard error and answers every question
// with its first button is current.
Host& host();
// Installs `h` as the current host; returns the previous one.
Host* InstalarHost(Host* h);

// Installs a host for a scope and restores the previous one on every path.
class HostActual {
 public:
  explicit HostActual(Host& h) : anterior_(InstalarHost(&h)) {}
  ~HostActual() { InstalarHost(anterior_); }
  HostActual(const HostActual&) = delete;
  HostActual& operator=(const HostActual&) = delete;

 private:
  Host* anterior_;
};

// A host for tests: keeps every message and answers from a script.
class RecordingHost : public Host {
 public:
  struct MensajeMostrado {
    std::string texto;
    std::string titulo;
    Botones botones;
    Icono icono;
    Respuesta respuesta;
  };

  Respuesta Mensaje(std::string_view texto, std::string_view titulo, Botones botones, Icono icono) override;
  void Progreso(int porcentaje, std::string_view texto) override;
  void Estado(std::string_view texto) override;
  std::string ElegirFicheroAbrir(const DialogoFichero& d) override;
  std::string ElegirFicheroGuardar(const DialogoFichero& d) override;

  // Script: answers given in order; when it runs out, the first button of the box.
  void Responder(Respuesta r) { respuestas_.push_back(r); }
  // A function that decides the answer from the message (takes precedence over the script).
  std::function<Respuesta(const MensajeMostrado&)> responder;
  // Files the dialogs return, in order; "" (cancel) when none is left.
  void FicheroAbrir(std::string f) { abrir_.push_back(std::move(f)); }
  void FicheroGuardar(std::string f) { guardar_.push_back(std::move(f)); }

  std::vector<MensajeMostrado> mensajes;
  std::vector<int> progresos;
  std::vector<std::string> estados;
  std::vector<DialogoFichero> dialogos;

  // The texts of the messages shown, in order.
  std::vector<std::string> Textos() const;
  bool Mostrado(std::string_view fragmento) const;
  void Limpiar();

 private:
  std::vector<Respuesta> respuestas_;
  std::vector<std::string> abrir_, guardar_;
  size_t siguiente_ = 0, siguienteAbrir_ = 0, siguienteGuardar_ = 0;
};

// The first button of a box: what a host answers when nobody decides.
Respuesta PrimerBoton(Botones b);
// The box's cancelling button, which Escape and the window's close box
// press: the answer that leaves things as they were ("Cancelar", "No" of a
// yes/no question, "Anular" of abort/retry/ignore, the one "Aceptar").
Respuesta BotonDeCancelar(Botones b);

}  // namespace rtl
