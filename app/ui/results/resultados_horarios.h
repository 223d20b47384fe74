#pragma once
// The page "Horarios" of the results window: the tree of hourly variables
// of the shown building and four inner pages, the chart of one variable
// ("Gráfica", 2D line or 3D surface), the numeric table of the year with
// its text export ("Numérico"), the XY chart ("GraficaXY") and the chart of
// up to ten variables on two axes ("Grafica +"). What they show is computed
// without a window in app/engine/horarios; the page reads its selectors,
// draws and shows the boxes.

#include <array>
#include <string>

#include "app/engine/horarios/horarios_grafica.h"
#include "platform/ui/kit.h"

class TResultadosT;
class Edificio;

class PaginaHorarios {
 public:
  // Creates the page's controls on the window's "Horarios" page and binds
  // their events (the window's own selectors and charts included).
  explicit PaginaHorarios(TResultadosT& r);

  // --- Controls ---------------------------------------------------------------------
  ui::TTreeView* LVVariables;
  // "Gráfica"
  ui::TRadioGroup *RGTipoGraficaTemp, *RGperiodo;
  ui::TLabel* Label1;
  ui::TEdit* Edit1;
  ui::TBitBtn *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;
  ui::TLineSeries *Series14, *Series15;
  ui::TSurfaceSeries *SurfaceSeries3, *SurfaceSeries4;
  // "Numérico"
  ui::TButton *Button2, *Button1;
  // "GraficaXY"
  ui::TLabel *Label21, *Label18;
  ui::TComboBox *CBY, *CBX;
  ui::TPanel* Panel4;
  ui::TRadioGroup* RGperiodo2;
  ui::TChart* Chart5;
  ui::TFastLineSeries* FastLineSeries1;
  ui::TPointSeries* Series1;
  ui::TBitBtn *BitBtn1, *BitBtn10;
  // "Grafica +"
  ui::TLabel *Label26, *Label27, *Label20;
  std::array<ui::TComboBox*, 5> CBIzq{}, CBDer{};
  ui::TPanel* Panel7;
  ui::TRadioGroup* RGperiodo3;
  ui::TChart* Chart6;
  // Series4 .. Series13, then the inactive Series16 of the read-out.
  std::array<ui::TLineSeries*, 11> SeriesMultiple{};
  ui::TEdit* Edit2;
  ui::TBitBtn *BitBtn11, *BitBtn12;

  // --- Handlers ------------------------------------------------------------------------
  void TabSheet9Show(ui::TObject* Sender);
  void TSGraficaShow(ui::TObject* Sender);
  void TSNumericoShow(ui::TObject* Sender);
  void TSXYShow(ui::TObject* Sender);
  void TabSheet18Show(ui::TObject* Sender);
  void RGperiodoClick(ui::TObject* Sender);
  void RGperiodo2Click(ui::TObject* Sender);
  void RGperiodo3Click(ui::TObject* Sender);
  void LVVariablesClick(ui::TObject* Sender);
  void Chart8MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
  void Chart6MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
  // Stores the ten choices of the multiple chart in the main window and redraws.
  void CBDia3Change(ui::TObject* Sender);

  // --- Routines ------------------------------------------------------------------------
  // The tree for the shown building (no marks).
  void ConstruirArbolVariables();
  // Empties the tree; the next showing of "Horarios" builds it again.
  void ReiniciarArbol();
  bool SeleccionarVariableArbol(const std::string& texto);
  void RedibujarGraficaHoraria();
  void DibujarGraficaHoraria(const std::string& texto);
  // Builds the table; with `guardar`, asks for a file and writes it.
  void RellenarTablaHoraria(bool guardar);
  void RellenarSelectoresVariables();
  void DibujarGraficaXY();
  void DibujarGraficaMultiple();
  // After a switch of the shown building, with "Horarios" on display.
  void CambioDeEdificio();

  horarios::Periodo PeriodoGrafica() const;
  horarios::Periodo PeriodoXY() const;
  horarios::Periodo PeriodoMultiple() const;

 private:
  void CrearControles();
  void EnlazarEventos();
  const Edificio& Activo() const;
  TResultadosT& r_;
  bool arbolPendiente_ = true;
  // The building the tree was built for.
  std::string arbolDe_;
};

// Shows the month, week and day selectors that a period uses.
void MostrarSelectoresPeriodo(int periodo, ui::TComboBox* mes, ui::TComboBox* semana, ui::TComboBox* dia);

// Registers the page's refresh (run by the building switch) with the window.
void RegistrarPaginaHorarios();
