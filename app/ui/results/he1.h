#pragma once
// The compliance window: the active building of the project against the
// energy sections HE0 to HE5 of the building code. The tab router creates it
// for the page "HE1", shows it modally and destroys it when it closes.
//
// Its creation brings every building up to date (the certification run),
// fills the HE2 to HE5 tabs and closes toward "Titulo" when a run did not
// end whole; each activation on the page "HE1", each choice of its "HE" tab
// and each building switch runs the HE0 and HE1 checks. The window computes
// nothing itself: the HE0/HE1 check is the engine's (cumplimiento.h), the
// other tabs come from the rules in he1_reglas.h.

#include <memory>
#include <optional>
#include <string>

#include "app/engine/base_calculo.h"
#include "app/engine/cumplimiento/cumplimiento_vista.h"
#include "app/model/registros.h"
#include "app/ui/results/despeje_selector.h"
#include "platform/ui/kit.h"

class TForm1;
class Edificio;

class THE1 : public ui::TForm {
 public:
  THE1();
  ~THE1() override;

  // --- Frame --------------------------------------------------------------------
  ui::TPageControl* PageControl1;
  ui::TTabSheet *TSTituloAutor, *TSGlobales, *TSEdificio, *TSEquipos, *TSResultados, *TSComparacion, *TSHE1,
      *TSDefinicion;
  ui::TToolBar* ToolBarPrincipal;
  ui::TSpeedButton *SBAcerca, *SBNuevo, *SBAbrir, *SBGuardar, *SBBorrar, *SBDuplicar, *SBImpresor;
  ui::TCGauge* CGauge5;
  ui::TRadioGroup* RGEdificio;
  ui::TPanel* PanelUFSMax;
  ui::TImage* ImageUFSMax;
  ui::TBitBtn* BBZonaClimatica;
  ui::TPanel* PanelAbrir;
  ui::TChartPreviewer* ChartPreviewer1;

  // The section tabs.
  ui::TPageControl* PageControl4;
  ui::TTabSheet *TSimplificado, *TGeneral, *TabSheet1, *TabSheet4, *TabSheet5, *TabSheet6;

  // --- HE0 ------------------------------------------------------------------------
  ui::TLabel *LConsumoLimiteEnergiaprimaria, *LConsumoLimiteEnergiaprimariaTotal, *LConsumoRealEnergiaprimaria,
      *LConsumoRealEnergiaprimariaTotal, *LNHFCalor, *LNHFFrio, *LNHFTotales, *LHEHoras, *LHE01, *LHE0;
  ui::TChart *ChartHE0, *ChartHE01;
  ui::TBitBtn *BitBtn1, *BitBtn2, *BitBtn11, *BitBtn12;

  // --- HE1 ------------------------------------------------------------------------
  ui::TPanel* Panel2;
  ui::TPageControl* PageControl5;
  ui::TTabSheet *TCumlimientoG, *TMaximosG, *TCondensacionesG, *Tlimite;
  // "Demanda"
  ui::TLabel *LDemandaRealCalef, *LDemandaRealRefrig, *LabelDemandaVMG;
  ui::TChart *ChartHE1Cale, *ChartHE1Refri;
  ui::TBitBtn *BitBtn42, *BitBtn43, *BitBtn46, *BitBtn47;
  // "Valores Máximos"
  ui::TLabel *Label129, *Label20, *LabelVMG;
  ui::TStringGrid* SGValorMaximo;
  // "Condensaciones"
  ui::TStringGrid *SGCondensacion, *SGPuentes;
  ui::TLabel *LabelPTG, *LabelCCG;
  // "K límite, qsol,julio/A, n50"
  ui::TLabel *LabelKlimite1, *LabelKlimite2, *LabelKlimite3, *LabelKlimite4, *LabelKg1, *LabelKg;
  ui::TStringGrid* SGKlimite;
  ui::TLabel *LabelVAlimite1, *LabelVAlimite2, *LabelVAlimite3, *Labelnv52, *Labelnv50;
  ui::TStringGrid* SGNV50limite;
  ui::TLabel *Label21, *Label22, *Label23, *Label25, *Labelq_A1, *Labelq_A3;
  ui::TStringGrid* SGqjulio_A;

  // --- HE2 ------------------------------------------------------------------------
  ui::TPageControl* PageControl3;
  ui::TTabSheet *Demanda, *Energiafinal, *TabSheet7;
  ui::TChart *Chart6, *Chart5;
  ui::TBarSeries *Cons_Calef, *Cons_Refrig, *Cons_ACS, *Calefaccion, *Refrigeracion, *ACS;
  ui::TRadioGroup *RGTipoResultado, *RGTipoEficiencia;
  ui::TCheckBox* CBValores;
  ui::TBitBtn *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7;
  ui::TStringGrid* SGCoefPaso;

  // --- HE3 ------------------------------------------------------------------------
  ui::TLabel *LabelHE3_1, *LabelHE3_2, *LabelHE3_3, *LabelHE3_4, *LabelHE3_5, *LabelHE3_6, *LabelHE3_7;

  // --- HE4 ------------------------------------------------------------------------
  ui::TEdit *EditNP, *EditNVT, *EditFcentra, *EditConsumoACS, *EditTred, *EditZR, *EditASolar, *EditCEACS, *Editf;
  ui::TLabel* LabelCUMPEHE4;
  // The captions of the first three rows (a tertiary building's differ).
  ui::TLabel *LabelEditNP, *LabelEditNVT, *LabelEditFcentra;
  ui::TStringGrid *SGHE4Demanda, *SGRenovACS;

  // --- HE5 ------------------------------------------------------------------------
  ui::TEdit *EditS, *EditSc, *EditSoc;
  ui::TLabel *Label49, *Label32, *Label33, *Label5, *Label45, *Label31, *Label29, *Label30;
  ui::TCheckBox* CBRehabIntegral;

  // --- Handlers -------------------------------------------------------------------
  void FormCreate(ui::TObject* Sender);
  void FormShow(ui::TObject* Sender);
  void FormActivate(ui::TObject* Sender);
  void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
  void FormResize(ui::TObject* Sender);
  void PageControl1Change(ui::TObject* Sender);
  void RGEdificioClick(ui::TObject* Sender);
  void SBAbrirClick(ui::TObject* Sender);
  void SBGuardarClick(ui::TObject* Sender);
  void SBImpresorClick(ui::TObject* Sender);
  void SBDuplicarClick(ui::TObject* Sender);
  void SBNuevoClick(ui::TObject* Sender);
  void SBBorrarClick(ui::TObject* Sender);
  void SBAcercaClick(ui::TObject* Sender);
  void BBZonaClimaticaClick(ui::TObject* Sender);
  void RGTipoResultadoClick(ui::TObject* Sender);
  void CBValoresClick(ui::TObject* Sender);
  void EditSChange(ui::TObject* Sender);
  void EditSExit(ui::TObject* Sender);
  // The area a text gives when it reads as one (within the key "Area"), without a box.
  static std::optional<float> AreaTecleada(const std::string& texto);
  void CBRehabIntegralClick(ui::TObject* Sender);
  void TabSheet6Show(ui::TObject* Sender);
  void SGHE4DemandaDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect, ui::TGridDrawState State);
  void SGRenovACSDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect, ui::TGridDrawState State);
  // The other grids only show figures: drawn without the selection.
  void RejillaLecturaDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect, ui::TGridDrawState State);
  // Copy and preview buttons of the six charts.
  void BitBtn1Click(ui::TObject* Sender);
  void BitBtn2Click(ui::TObject* Sender);
  void BitBtn11Click(ui::TObject* Sender);
  void BitBtn12Click(ui::TObject* Sender);
  void BitBtn42Click(ui::TObject* Sender);
  void BitBtn43Click(ui::TObject* Sender);
  void BitBtn46Click(ui::TObject* Sender);
  void BitBtn47Click(ui::TObject* Sender);
  void BitBtn6Click(ui::TObject* Sender);
  void BitBtn7Click(ui::TObject* Sender);
  void BitBtn4Click(ui::TObject* Sender);
  void BitBtn5Click(ui::TObject* Sender);

  // --- Methods --------------------------------------------------------------------
  // The certification run over every building; false when it did not end whole.
  bool CalcularVariantes();
  void SincronizarConVentanaPrincipal();
  void ColorearPanelHE1();
  void ComprobarHE3();
  void ComprobarHE4();
  void RellenarResultadosHE2();
  void ComprobarHE5();
  void MostrarPaginaHE5();
  // The HE0 and HE1 checks of the active building, shown on their tabs.
  void ComprobarHE1();

 private:
  void CrearControles();
  void CrearHE0();
  void CrearHE1();
  void CrearHE2();
  void CrearHE3();
  void CrearHE4();
  void CrearHE5();
  void EnlazarEventos();
  TForm1& Principal() const;
  // The five records of the active building, copied afresh.
  void CopiarRegistros();
  // The HE2 to HE5 tabs filled for the active building.
  void RellenarPestanasHE2aHE5();
  // Leaves toward the page of the main window's router.
  void Salir(const std::string& pagina);
  void CopiarGrafica(ui::TChart* c);
  void VistaPreviaGrafica(ui::TChart* c);
  void DibujarCeldaHE4(ui::TStringGrid* g, int ACol, int ARow, ui::TRect Rect);
  // The building switch at its place, the pages' content clear of it.
  void ColocarSelector();
  std::unique_ptr<DespejeSelector> despeje_;

  // Record copies taken after the recalculation and at each building switch.
  DatosGenerales datos_;
  Ventilacion ventilacion_;
  CondicionesLocalidad condiciones_;
  Localizacion localizacion_;
  BaseCalculo base_;

  // Set during creation: the window ends as soon as it is shown.
  bool terminar_ = false;
  // True while creating or while a page is filled: the handlers store nothing.
  bool creando_ = true;
  bool rellenandoHE5_ = false;
  // The building the HE5 tab was filled for and the texts it wrote there.
  const Edificio* edificioHE5_ = nullptr;
  std::string mostradoS_, mostradoSc_, mostradoSoc_;
  // The areas stored when each edit was entered: a refused entry leaves them.
  float alEntrarS_ = 0, alEntrarSc_ = 0, alEntrarSoc_ = 0;
  // An area edited since the fill is stored from its text; the others keep
  // their stored value.
  bool editadoS_ = false, editadoSc_ = false, editadoSoc_ = false;
};

// The window being shown (null while there is none).
extern THE1* HE1;

// Registers the window with the main window's router.
void RegistrarVentanaHE1();
