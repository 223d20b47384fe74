#pragma once
// Starting other programs. A program is always started with its argument
// list as given, never through a shell: no argument is split, expanded or
// interpreted. A program name without a slash is looked up in PATH.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace os {

struct Opciones {
  // Working folder of the program; empty: the current one.
  std::filesystem::path carpeta;
  // Time limit; zero: none. A program still running when it is reached is
  // stopped (with every process it started in its process group).
  std::chrono::milliseconds limite{0};
  // Keep the program's standard output / standard error in the result
  // (otherwise they go where this program's go). Standard input is empty.
  bool capturarSalida = false;
  bool capturarErrores = false;
};

enum class Fin {
  Terminado,      // ran and ended by itself; `codigo` is its exit code
  NoIniciado,     // could not be started (missing, not executable ...)
  TiempoAgotado,  // stopped at the time limit
  Senal,          // ended by a signal; `senal` is its number
};

struct Resultado {
  Fin fin = Fin::NoIniciado;
  int codigo = -1;
  int senal = 0;
  std::string salida;
  std::string errores;
  // Spanish description of anything but a run that ended with code 0:
  // "No se pudo iniciar el programa <p>: <motivo>",
  // "El programa <p> terminó con el código <n>",
  // "El programa <p> no terminó en <s> segundos y se ha detenido",
  // "El programa <p> terminó por la señal <n>". Empty on success.
  std::string error;
  bool Correcto() const { return fin == Fin::Terminado && codigo == 0; }
};

// Starts `programa` with `argumentos` and waits for it.
Resultado Ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                   const Opciones& opciones = {});

// Stops the program Ejecutar is waiting for now, if any, with every process
// of its group: SIGTERM, a few seconds to end, then SIGKILL; and waits for
// it. Async-signal-safe: for the handler of a signal that stops this
// program, so that what it started does not outlive it. Ejecutar does not
// return normally once its program has been stopped this way.
void DetenerProgramaEnEspera() noexcept;

// Starts `programa` with `argumentos` without waiting: it runs on its own
// (own session, standard input and output to /dev/null) and leaves no
// zombie behind. Returns whether it started; on failure `error` gets
// "No se pudo iniciar el programa <p>: <motivo>".
bool Lanzar(const std::string& programa, const std::vector<std::string>& argumentos, std::string* error = nullptr,
            const std::filesystem::path& carpeta = {});

// Opens a document with the desktop's viewer for its kind (xdg-open),
// without waiting. False, with a Spanish message, when the document does not
// exist or the viewer could not be started.
bool AbrirDocumento(const std::filesystem::path& documento, std::string* error = nullptr);

// Where PATH (or the usual folders when it is unset) finds an executable
// `programa`; a name with a slash is returned as it is. Empty when not found.
std::filesystem::path BuscarPrograma(const std::string& programa);

}  // namespace os
