#pragma once
// The texts a user reads in the windows and the printed documents, and what
// is wrong with one: a misspelt word, an English word, a decimal point, a
// missing accent, a wrong unit, a name the program uses inside (a stored
// code, a control's name, a picture's file name) shown as if it were
// Spanish, or a text shown from its middle.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/host.h"
#include "platform/ui/kit.h"

namespace textos {

enum class Falta { Errata, Ingles, PuntoDecimal, SinTilde, NombreInterno, Unidad, PrincipioOculto, Repetido };
const char* Nombre(Falta f);

struct Hallazgo {
  Falta falta;
  std::string palabra;  // the word or fragment at fault
};

// Everything wrong with one text.
std::vector<Hallazgo> Revisar(std::string_view texto);

// A text shown, and where.
struct TextoMostrado {
  std::string ventana, control, texto;
  bool principioOculto = false;  // a box shows the text's end and hides its start
  bool repetido = false;         // a group's caption that another group beside it bears too
};

// Every text the form's controls show or hold ready to show (a group's
// caption borne by another group beside it marked as such): captions,
// hints, items of lists and radio groups, headings of grids (fixed rows and
// columns), tree nodes, list items, memo lines, chart titles, axis titles and
// legend entries, dialog filters; hidden controls included. Lists are read
// as the screen shows them, and a caption written over two labels one under
// the other is read as one text too.
std::vector<TextoMostrado> TextosDe(ui::TForm& f, const std::string& ventana);
// The messages, file dialogs and status texts the host was asked to show.
std::vector<TextoMostrado> TextosDe(const rtl::RecordingHost& h);
// The text of a printed document as pdftotext -layout gives it: each line,
// or each cell of a table row (set apart by two blanks or more), a text.
std::vector<TextoMostrado> TextosDe(std::string_view documento, const std::string& nombre);

// Texts the windows show on purpose that the rules would take for a fault
// (a window name, empty for all; the text shown, '*' for any run of
// letters; why it stands).
struct Permitido {
  std::string_view ventana, texto, motivo;
};

// What is wrong over many texts, each text once.
class Informe {
 public:
  explicit Informe(std::span<const Permitido> permitidos) : permitidos_(permitidos) {}
  void Anadir(const std::vector<TextoMostrado>& textos);
  std::size_t Faltas() const { return faltas_.size(); }
  std::size_t Revisados() const { return vistos_.size(); }
  std::string Texto() const;
  // True when some text shown so far holds the fragment.
  bool Visto(std::string_view fragmento) const;

 private:
  std::span<const Permitido> permitidos_;
  std::vector<std::string> vistos_;
  // The windows that write areas "m2" and those that write "m²".
  std::vector<std::string> conM2_, conM2Volado_;
  std::vector<std::string> claves_, faltas_;
};

}  // namespace textos
