#pragma once
// The construction chooser "Elección de cerramientos" (FMuros): the library
// constructions of the edited element's kind, subtype by subtype, the chosen
// one and the element's own construction, each with layers, U, weight and
// picture. "Aceptar" assigns the chosen construction to the element's slot,
// "Anular cerramiento" empties it; the list's buttons edit the library file.
// The walls, roofs and floors pages open it through ElegirComposicionElemento
// (RegistrarElegirCerramientos registers it there).
//
// Every display reads the library file again; the window keeps only the rows
// of the list it shows (subtype and position of each construction).

#include <string>
#include <vector>

#include "app/project/composiciones_biblioteca.h"
#include "platform/ui/kit.h"

class TForm1;
class composicion;

class TFMuros : public ui::TForm {
 public:
  explicit TFMuros(TForm1& principal);
  ~TFMuros() override;

  ui::TGroupBox* GroupBox2;
  ui::TComboBox* CBSubtipo;
  ui::TLabel *Label2, *Label5, *SUbClasificacion, *Label3;
  ui::TStringGrid* SG_Compo;
  ui::TSpeedButton *SBMoverDatoCerramientoArriba, *SBMoverDatoCerramientoAbajo;
  ui::TBitBtn *BitBtnAnadirNuevoCerra, *BBEliminar, *BitBtn5;
  ui::TGroupBox* GroupBox3;  // "Elegido"
  ui::TImage* ImageBaseDatosCerra;
  ui::TLabel *LUElegido, *LPesoElegido;
  ui::TMemo* Cerramiento;
  ui::TBitBtn* BitBtnBaseDatos;
  ui::TGroupBox* GroupBox1;  // "Asignado"
  ui::TImage* ImageBaseDatosCerraEdificio;
  ui::TLabel *LUElegidoEdificio, *LPesoElegidoEdificio;
  ui::TMemo* CerramientoEdificio;
  ui::TSpeedButton* SpeedButton1;
  ui::TBitBtn *BitBtn2, *BitBtn1;

  // Set when "Aceptar" or "Anular cerramiento" changed the element.
  bool ResultadoCrearMuro = false;

  void FormActivate(ui::TObject* Sender);
  // Keeps "Base datos" to the window's size.
  void FormResize(ui::TObject* Sender);
  void RellenarSubtipos();
  // Refills the list with `fila` as the current row (past the end: the last)
  // and shows that construction. False when the file could not be read.
  bool MostrarListaComposiciones(int fila);
  void MostrarCerramientoEdificio();

  void CBSubtipoChange(ui::TObject* Sender);
  void SG_CompoClick(ui::TObject* Sender);
  void SBMoverDatoCerramientoArribaClick(ui::TObject* Sender);
  void SBMoverDatoCerramientoAbajoClick(ui::TObject* Sender);
  void BitBtnAnadirNuevoCerraClick(ui::TObject* Sender);
  void BBEliminarClick(ui::TObject* Sender);
  void SpeedButton1Click(ui::TObject* Sender);
  void BitBtnBaseDatosClick(ui::TObject* Sender);
  void BitBtn2Click(ui::TObject* Sender);
  void BitBtn1Click(ui::TObject* Sender);
  void BitBtn5Click(ui::TObject* Sender);

 private:
  bool Abrir(LecturaBiblioteca& l);
  bool TodosElegido() const;
  composicion* Composicion() const;
  void MoverComposicion(bool arriba);
  void Informar(const std::string& error);

  TForm1& principal_;
  std::string tipo_;
  int slot_ = -1;
  float hi_ = 0, he_ = 0;
  std::vector<biblioteca::FilaComposicion> filas_;
  int posicion_ = 0;  // of the chosen construction within the label's subtype
  bool iniciado_ = false;
  bool mostrando_ = false;
};

// Registers the chooser with the envelope pages.
void RegistrarElegirCerramientos();
