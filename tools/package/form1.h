#pragma once
// The package window of oZUK_Vorda: export a certificate exchange XML
// ("…_certi.xml") to an exchange package (".oZUK") and import a package back
// to a certificate exchange XML. The programs it runs (tooZUKs, oZUK_to_EPC)
// lie in the program folder; 7za is found on PATH. What they write is shown
// in a read-only text box when a command ends.

#include <filesystem>
#include <string>

#include "platform/ui/kit.h"
#include "tools/package/reglas.h"

namespace ozuk {

class TForm1 : public ui::TForm {
 public:
  TForm1();
  ~TForm1() override;

  void SB_Escribe_oZUKClick(ui::TObject* Sender);
  void SBAbrirClick(ui::TObject* Sender);

  // The folder of the programs and pictures: the program folder.
  std::filesystem::path ProgramFolder() const;

  ui::TImage* Image1;
  ui::TSpeedButton* SB_Escribe_oZUK;
  ui::TLabel* Label1;
  ui::TSpeedButton* SBAbrir;
  ui::TLabel* Label2;
  ui::TOpenDialog* OpenDialog1;

 private:
  bool Elegir(const char* filtro, std::string& fichero);
  // Shows what the programs wrote, then whether the command made its file.
  void Informar(const Resultado& r, const std::string& exito);
};

// The dialog that shows the programs' output.
class TFormSalida : public ui::TForm {
 public:
  explicit TFormSalida(const std::string& texto);
  ui::TMemo* MemoSalida;
  ui::TButton* BAceptar;
};

// Captions of the two kinds of box.
inline constexpr const char* kAviso = "Aviso";
inline constexpr const char* kTituloPrograma = "oZUK_Vorda";

}  // namespace ozuk
