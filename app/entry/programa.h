#pragma once
// The window application's entry: checks the command line, fixes the program
// folder and creates the first four forms in their fixed order, then runs the
// message loop until the main window closes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class TForm;
}

// The program folder, written once by the entry before any form exists.
extern std::string DirectorioPrograma;

// The folder part of a program path: everything before its last backslash,
// "" when it has none (a forward slash is an ordinary character).
std::string CarpetaDeRutaPrograma(std::string_view rutaPrograma);

// Makers of the four forms created at start-up, in this order: the main
// window (it becomes the application's main form), the routine host, the
// description form and the building editor. Each returns the new form.
struct FormulariosIniciales {
  std::function<std::unique_ptr<ui::TForm>()> principal;
  std::function<std::unique_ptr<ui::TForm>()> funBas;
  std::function<std::unique_ptr<ui::TForm>()> definicion;
  std::function<std::unique_ptr<ui::TForm>()> edificio;
};

// Runs the program; returns its exit code: 1 for more than one argument
// ("Mal uso"), 0 otherwise, also after an error while the forms were created
// (shown in a box). The program folder is the folder of the running
// executable unless `carpetaPrograma` gives another one. With
// `ejecutarBucle` false the forms are created and destroyed without running
// the message loop (tests).
int WinMain(int argc, const char* const* argv, const FormulariosIniciales& formularios,
            std::string carpetaPrograma = {}, bool ejecutarBucle = true);
