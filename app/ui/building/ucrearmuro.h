#pragma once
// The construction composer "Crear un cerramiento" (FCrearMuro), opened by
// the construction chooser's "Crear solución": a new library construction
// built layer by layer from the material library, starting from the
// construction chosen in the chooser. The upper group browses and edits the
// material library; the lower one holds the layers, their totals and picture.
// "Aceptar" appends the construction to the chooser's subtype.
//
// The libraries are read again at every step; the window keeps the rows of
// the material list it shows and the layers being composed.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/project/bibliotecas.h"
#include "app/project/materiales_biblioteca.h"
#include "platform/ui/kit.h"

class TForm1;

class TFCrearMuro : public ui::TForm {
 public:
  // The construction kind, the chooser's subtype and the position within it
  // of the chosen construction, the starting point.
  TFCrearMuro(TForm1& principal, std::string tipo, std::string subtipo, int posicion);
  ~TFCrearMuro() override;

  ui::TPanel* Panel2;
  // Material library ("Grupo de materiales").
  ui::TGroupBox* GroupBox3;
  ui::TComboBox* ComboBoxMaterial;
  ui::TLabel *Label22, *LCabecera, *LUnidades;
  ui::TRadioGroup* DGCTE;
  ui::TStringGrid *SG_Capa, *SG_Material;
  ui::TSpeedButton *SBMoverDatoArriba, *SBMoverDatoAbajo;
  ui::TBitBtn *BBCrearCapa, *BBEliminarMaterial, *SpeedButton9;
  // "Añadir nuevo material".
  ui::TPanel* Panel1;
  ui::TLabel *LGrupo, *LEMk, *LEMcp, *LEMden, *LEMResistT;
  ui::TEdit *EEspesificacion, *EMespesor, *EMk, *EMcp, *EMden, *EMnu, *EMResistT, *EMini;
  ui::TSpeedButton* SpeedButton1;
  ui::TBitBtn *BitBtn2N, *BitBtn3;
  // "Añadir nueva capa".
  ui::TPanel* PNuevoEspesor;
  ui::TEdit* ENuevoEspesor;
  ui::TLabel* Rango;
  ui::TBitBtn *BBNuevoMaterial, *BBCancelarNuevoMaterial;
  // Reserved initials.
  ui::TPanel* PanelInicialesMateriales;
  ui::TMemo* Memo1;
  ui::TBitBtn* BitBtn1;
  // "Crear cerramiento".
  ui::TGroupBox* GroupBoxCerramiento;
  ui::TLabel *Clasificacion, *LExt, *LInt, *LTizquierda, *LTderecha, *LTSuperior, *LTInferior, *LHE, *LHI;
  ui::TEdit *EditNombreMuro, *EdithExt, *EdithInt, *sEspesor;
  ui::TStringGrid *SG_CompoPro;
  ui::TImage* Image3;
  ui::TLabel *LabelK, *LabelPeso, *LabelRV, *LabelEsp;
  ui::TBitBtn *OKBtn, *CancelBtn, *BBEliminarCapa, *BBEliminarcerramiento;
  ui::TSpeedButton *SBMoverDatoCerramientoArriba, *SBMoverDatoCerramientoAbajo;

  // "Aceptar" or "Cancelar" as the window closes; empty while it is open.
  std::string Resultado;
  int FilaEditada = -1;
  // The layers being composed, exterior first.
  std::vector<CapaBiblioteca> capas;

  void FormActivate(ui::TObject* Sender);
  void FormResize(ui::TObject* Sender);
  void MostrarTipoCerramiento();
  void CargarComposicionBase(const std::string& tipo, const std::string& subtipo, int posicion);
  // Both read the material library afresh, or take the tree `leida` just read.
  void RellenarGruposMateriales(const Biblioteca* leida = nullptr);
  void CargarMateriales(const std::string& grupo, const Biblioteca* leida = nullptr);
  void MostrarMateriales();
  void ActualizarComposicion();
  void MostrarDibujoCapas();
  void MoverCapa(bool arriba);
  void MoverMaterial(bool abajo);

  void DGCTEClick(ui::TObject* Sender);
  void ComboBoxMaterialChange(ui::TObject* Sender);
  void SG_CapaClick(ui::TObject* Sender);
  void SBMoverDatoArribaClick(ui::TObject* Sender);
  void SBMoverDatoAbajoClick(ui::TObject* Sender);
  void BBCrearCapaClick(ui::TObject* Sender);
  void BBEliminarMaterialClick(ui::TObject* Sender);
  void ENuevoEspesorExit(ui::TObject* Sender);
  void BitBtn2NClick(ui::TObject* Sender);
  void BitBtnCancelarClick(ui::TObject* Sender);
  void BBNuevoMaterialClick(ui::TObject* Sender);
  void BBCancelarNuevoMaterialClick(ui::TObject* Sender);
  void SpeedButton1Click(ui::TObject* Sender);
  void BitBtn1Click(ui::TObject* Sender);
  void SpeedButton9Click(ui::TObject* Sender);
  void BBEliminarCapaClick(ui::TObject* Sender);
  void BBEliminarcerramientoClick(ui::TObject* Sender);
  void SBMoverDatoCerramientoAbajoClick(ui::TObject* Sender);
  void SBMoverDatoCerramientoArribaClick(ui::TObject* Sender);
  void SG_CompoProDblClick(ui::TObject* Sender);
  void sEspesorExit(ui::TObject* Sender);
  void OKBtnClick(ui::TObject* Sender);
  void CancelBtnClick(ui::TObject* Sender);

 private:
  bool AbrirMaterialesConAviso(LecturaBiblioteca& l);
  std::string Seccion() const;  // "cte" or "nocte"
  const biblioteca::FilaMaterial* MaterialActual() const;
  void PonerBotonesMateriales();
  void VerCapas(bool si);
  void OcultarEditorEspesor();
  void Informar(const std::string& error);
  void Cerrar(const char* resultado);
  // A number written into an edit by the window; a refused entry shows it again.
  void MostrarNumero(ui::TEdit* edit, const std::string& texto);
  // A number edit left: its text read by `clave` and written back with
  // `decimales`; refused (one box), the edit shows its last number again
  // and nothing comes back. An unchanged text gives its number silently.
  std::optional<float> LeerNumero(ui::TEdit* edit, const char* clave, int decimales,
                                  entrada::Magnitud magnitud = entrada::Magnitud::SegunClave);
  // The new material's numbers: what each field may hold.
  std::optional<float> LeerNumeroMaterial(ui::TEdit* edit);
  void EditMaterialExit(ui::TObject* Sender);

  TForm1& principal_;
  std::string tipo_;
  std::string subtipo_;
  int posicion_ = 0;
  std::vector<biblioteca::FilaMaterial> materiales_;
  std::string grupo_ = "Todos";
  bool iniciado_ = false;
  bool mostrando_ = false;
  std::map<const ui::TEdit*, std::string> numerosMostrados_;
};

// The table of reserved initials shown over the window.
extern const char* const kInicialesReservadas;
