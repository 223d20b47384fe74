#pragma once
// The results window: the modal window the main window's router opens for
// "Resultados", "Temp" and "Comparacion". Its creation certifies every
// building of the project; it then shows the certification summary, the
// rating scales and the monthly tables of the active building, and hosts
// the pages of other parts of the program (hourly viewer, element
// breakdown, trend studies, technical analysis, visits).
//
// Those pages register what they do here (RegistrarPaginaResultados): the
// refresh that fills a page for the active building, run by the page's show
// step and by the building switch, and the store that hands what a page
// shows to the building. The window keeps, per page, the building it was
// last filled for and runs a store only while that is the active building.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/ui/results/despeje_selector.h"
#include "platform/ui/kit.h"

class TForm1;
class TResultadosT;
class PaginaHorarios;
namespace reglas_analisis {
class Fuente;
}

// A colour written 0xRRGGBB as the window kit keeps it.
constexpr ui::TColor ColorDeRGB(std::uint32_t rgb) {
  return ui::RGB(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                 static_cast<int>(rgb & 0xFF));
}

// The buildings of the window's selector "Edificio", by item index.
inline constexpr std::array<const char*, 6> kEdificiosSelector = {"Viejo",    "Mejora_1", "Mejora_2",
                                                                 "Mejora_3", "Mejora_4", "Mejora_5"};

// The sub-tabs of "Certificación", in their order.
enum class PaginaResultados {
  Resultados,        // TabSheet3
  Mensuales,         // TabSheet2
  Horarios,          // TabSheet9
  Detalle,           // TabSheet4
  Tendencias,        // TabSheet5
  ObjetoReferencia,  // TabSheet7
  AnalisisTecnico,   // TabSheet6
  Visitas            // TabSheet23
};
inline constexpr int kNumPaginasResultados = 8;

struct AccionesPagina {
  // Fills the page for the active building.
  std::function<void(TResultadosT&)> Refrescar;
  // Stores what the page shows into the active building.
  std::function<void(TResultadosT&)> Guardar;
};
// Registers the actions of a page; returns the previous ones. "Mensuales"
// and "Objeto_Referencia" are the window's own and cannot be replaced.
AccionesPagina RegistrarPaginaResultados(PaginaResultados pagina, AccionesPagina acciones);
// The show step of the main tab "Comparación"; returns the previous one.
using AccionResultados = std::function<void(TResultadosT&)>;
AccionResultados RegistrarMostrarComparacion(AccionResultados accion);

class TResultadosT : public ui::TForm {
 public:
  TResultadosT();
  ~TResultadosT() override;

  // --- Frame ---------------------------------------------------------------
  ui::TPageControl* PageControl1;
  ui::TTabSheet *TSTituloAutor, *TSGlobales, *TSEdificio, *TSEquipos, *TSResultados, *TSComparacion, *TSHE1,
      *TSDefinicion;
  ui::TPageControl* PageControl4;
  ui::TTabSheet *TabSheet3, *TabSheet2, *TabSheet9, *TabSheet4, *TabSheet5, *TabSheet7, *TabSheet6, *TabSheet23;
  ui::TPageControl* PageControl5;
  ui::TTabSheet *TabSheet10, *TabSheet12, *TabSheet11, *TabSheet13, *TabSheet14, *TabSheet8;
  ui::TPageControl* PageControl3;
  ui::TTabSheet *TSGrafica, *TSNumerico, *TSXY, *TabSheet18;
  ui::TToolBar* ToolBarPrincipal;
  ui::TSpeedButton *SBAcerca, *SBNuevo, *SBAbrir, *SBGuardar, *SBBorrar, *SBDuplicar, *SBImpresor;
  ui::TCGauge* CGauge5;
  ui::TRadioGroup* RGEdificio;
  ui::TPanel* PanelUFSMax;
  ui::TImage* ImageUFSMax;
  ui::TBitBtn* BBZonaClimatica;
  ui::TPanel* PanelAbrir;
  ui::TBitBtn* BBAnalisisPuntual;
  ui::TPanel *Panel20, *PMejorasDemanda, *PMejorasSistema, *Panel10, *Panel16, *Panel39, *Panel1;
  ui::TLabel* Label35;
  ui::TChart *Chart1, *Chart2, *Chart3, *Chart5D, *Chart8;
  ui::TStringGrid* SGResultados;
  ui::TComboBox *CBmes, *CBSemana, *CBDia, *CBmes2, *CBSemana2, *CBDia2, *CBmes3, *CBSemana3, *CBDia3;
  ui::TChartPreviewer* ChartPreviewer1;
  ui::TSaveDialog* SaveDialog1;

  // --- "Mensuales" ------------------------------------------------------------
  ui::TPanel* PanelMensual;
  ui::TRadioGroup *RGSeleccion, *RGServicioMes, *RGTipoResultado;
  ui::TStringGrid *SGMensual_Cale, *SGDemanda_Mensual, *SGDefecto, *SGMensual_Solar;
  ui::TLabel *Label39, *Label133, *Label50;
  ui::TSpeedButton *SpeedButton1, *SpeedButton3;

  // --- "Objeto_Referencia" --------------------------------------------------------
  ui::TStringGrid* SGRef;
  ui::TRadioGroup* RGUnidades;
  ui::TSpeedButton* SpeedButton2;
  ui::TLabel *Label38, *Label60;

  // --- "Resultados": summary and rating scales ---------------------------------
  ui::TPanel* PResultados;
  ui::TScrollBox* SBResumen;  // the summary scrolls in a window narrower than it
  ui::TRadioGroup* RGCalificacion;
  ui::TLabel *Label36, *Label58, *Label24, *Label25, *Label61, *Label15, *Label31, *Label32, *Label33;
  // Without default equipment: each service's yearly share that the systems
  // left uncovered (instal::TextoCobertura); hidden otherwise.
  ui::TLabel* LabelNoCubierta;
  ui::TLabel *Label97, *Label98, *Label117, *Label40, *Label52, *Label29;
  ui::TBitBtn* BitBtn6;
  ui::TPanel* Panel5;
  ui::TImage* Image12;
  ui::TPanel* Panel22;
  ui::TLabel* LabelRecordatorio;
  ui::TButton* Button3;
  // One rating scale: its title, seven band labels (AB, BC, CD, DE, EF, FG,
  // G) and its letter label in a coloured panel.
  struct Escala {
    ui::TLabel* Titulo = nullptr;
    std::array<ui::TLabel*, 7> Bandas{};
    ui::TPanel* Panel = nullptr;
    ui::TLabel* Letra = nullptr;
  };
  Escala DemCalef, DemRefrig, COCalef, CORefrig, COACS, COILU, COTotal;
  // Band labels by their form names (LabelDemCalefAB ...).
  ui::TLabel *LabelDemCalefFG, *LabelDemCalefG, *LabelDemRefrigFG, *LabelDemRefrigG, *LabefCOTotalFG,
      *LabefCOTotalG, *LabefCOCalefFG, *LabefCOCalefG, *LabefCORefrigFG, *LabefCORefrigG, *LabefCOACSFG,
      *LabefCOACSG, *LabefCOILUFG, *LabefCOILUG;
  ui::TLabel *LabelDemCalefLetra, *LabelDemRefrigLetra, *LabefCOCalefLetra, *LabefCORefrigLetra, *LabefCOACSLetra,
      *LabefCOILULetra, *LabefCOTotalLetra;
  ui::TPanel *PDC, *PDR, *PEC, *PER, *PdACS, *PdILU, *PDT;
  // Value panels.
  ui::TPanel *Panel12, *Panel11, *PanelDemACS, *Panel9, *PdVentilacion, *Panel14, *Panel15, *Panel17, *Panel18,
      *Panel19;
  ui::TLabel *LabelDemCALE, *LabelDemREFRI, *LabelDemACS, *LabelDemILU, *LabelDemVENT, *LabelEmiCALE,
      *LabelEmiREFRI, *LabelEmiACS, *LabelEmiILU, *LabelEmiVENT, *LabelEmiTOT;

  // --- "Detalle": element breakdown --------------------------------------------------
  ui::TRadioGroup *RGTipoSalida, *RadioGroup7, *RBTipoAnalisis, *RGServicio2;
  ui::TPanel *PanelCalefaccion, *PanelRefrigeracion, *PanelTotal;
  // Copy and preview buttons of Chart1, Chart2 and Chart3.
  ui::TBitBtn *BitBtn35, *BitBtn36, *BitBtnCopiar2, *BitBtnImprimir2, *BitBtn39, *BitBtn41;

  // --- "Tendencias de Rehabilitaciones": measures, trend results, memos -------------
  ui::TRadioGroup *RGTipoDatosMejoraDemanda, *RGTipoDatosMejoraDemandaComb, *RGTipoDatosMejoraSistema,
      *RGTipoDatosMejoraDemandaSistemaCombi;
  ui::TGroupBox *GroupBox41, *GroupBox42, *GroupBox3, *GroupBox37, *GroupBox38, *GroupBox40, *GroupBox9, *GroupBox1;
  ui::TLabel *Label376, *Label53, *Label54, *Label55, *LL197;
  ui::TCheckBox* CBLL197;
  ui::TMemo *MemoMejora1, *MemoMejora2, *MemoMejora3;
  // The controls of measure n (CBLL<n>, LL<n>, EELL<n>, EELA<n>); all null
  // for a number that is no measure.
  struct ControlesMedida {
    ui::TCheckBox* CB = nullptr;
    ui::TLabel* LL = nullptr;
    ui::TEdit* EELL = nullptr;
    ui::TEdit* EELA = nullptr;
  };
  const ControlesMedida& Medida(int n) const;

  // --- Members -----------------------------------------------------------------------
  // The page "Horarios" with its controls.
  std::unique_ptr<PaginaHorarios> Horarios;
  std::string VariableHorariaElegida;
  // The certification service the creation runs.
  Certificacion certificacion;
  // How the creation's certification run ended.
  Certificacion::Resultado ResultadoCertificacion = Certificacion::Resultado::Completa;
  // The monthly tables as texts (the grids show them) and the
  // object-versus-reference table.
  TablasMensuales Tablas;
  TablaReferencia Referencia;

  // --- Frame handlers -----------------------------------------------------------------
  void FormCreate(ui::TObject* Sender);
  void FormActivate(ui::TObject* Sender);
  void FormResize(ui::TObject* Sender);
  void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
  void PageControl1Change(ui::TObject* Sender);
  void PageControl4Change(ui::TObject* Sender);
  void TSResultadosEnter(ui::TObject* Sender);
  void SBAbrirClick(ui::TObject* Sender);
  void SBGuardarClick(ui::TObject* Sender);
  void SBImpresorClick(ui::TObject* Sender);
  void SBDuplicarClick(ui::TObject* Sender);
  void SBNuevoClick(ui::TObject* Sender);
  void SBBorrarClick(ui::TObject* Sender);
  void SBAcercaClick(ui::TObject* Sender);
  void BBZonaClimaticaClick(ui::TObject* Sender);
  void Button3Click(ui::TObject* Sender);
  void TSComparacionShow(ui::TObject* Sender);
  void BitBtn6Click(ui::TObject* Sender);
  void Panel5Click(ui::TObject* Sender);

  // --- Monthly tables -------------------------------------------------------------------
  void RellenarTablasMensuales();
  void RGServicioMesClick(ui::TObject* Sender);
  void TabSheet2Show(ui::TObject* Sender);
  void SGMensual_CaleDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect, ui::TGridDrawState State);
  void SGDemanda_MensualDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect,
                                 ui::TGridDrawState State);
  void SGDefectoDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect, ui::TGridDrawState State);
  void SGMensual_SolarDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect, ui::TGridDrawState State);
  // "Todas" or "Visible".
  void GuardarTablasMensuales(const std::string& modo);
  void SpeedButton1Click(ui::TObject* Sender);
  void SpeedButton3Click(ui::TObject* Sender);
  // The service list of the monthly tables for the active building's use.
  void RellenarServiciosMes(int perfilUso);
  // A cell of a results grid: headings centred, the first column left, numbers right.
  void DibujarCeldaMensual(ui::TStringGrid* g, int ACol, int ARow, ui::TRect Rect);

  // --- Certification summary, building switch, rating scale --------------------------------
  void TSResultadosShow(ui::TObject* Sender);
  void TabSheet3Show(ui::TObject* Sender);
  void ReflejarVentanaPrincipal();
  void ColorearPanelesResultados(const std::string& color);
  // The validity of the active building's certification (labels and the
  // official-file command).
  void ComprobarValidezCertificacion();
  void RGEdificioClick(ui::TObject* Sender);
  void MostrarEscalaCalificacion();
  void RGCalificacionClick(ui::TObject* Sender);

  // --- "Objeto_Referencia" -----------------------------------------------------------
  void RellenarTablaReferencia();
  void TabSheet7Show(ui::TObject* Sender);
  void RGUnidadesClick(ui::TObject* Sender);
  void SGRefDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect, ui::TGridDrawState State);
  void SpeedButton2Click(ui::TObject* Sender);

  // --- "Detalle" -------------------------------------------------------------------------
  // Redraws the tab for the active building from its selectors.
  void RellenarDetalleElementos();
  void TabSheet4Show(ui::TObject* Sender);
  void RGServicio2Click(ui::TObject* Sender);
  void RBTipoAnalisisClick(ui::TObject* Sender);
  void RadioGroup7Click(ui::TObject* Sender);
  void RGTipoSalidaClick(ui::TObject* Sender);
  void BitBtn35Click(ui::TObject* Sender);
  void BitBtnCopiar2Click(ui::TObject* Sender);
  void BitBtn39Click(ui::TObject* Sender);
  void BitBtn36Click(ui::TObject* Sender);
  void BitBtnImprimir2Click(ui::TObject* Sender);
  void BitBtn41Click(ui::TObject* Sender);

  // --- "Tendencias de Rehabilitaciones" --------------------------------------------------------
  // Puts the active building's marks and amounts on the panel.
  void MostrarEstudioModificaciones();
  void CBLLClick(int n);
  void ComprobarNumeroMejoras();
  // Stores the amounts of the marked measures (0 for the others) into the
  // building the panel was filled for, when it is the active one.
  void GuardarEstudioModificaciones();
  void EELL3Change(ui::TObject* Sender);
  void TabSheet5Exit(ui::TObject* Sender);
  // "TodoDemanda", "CombDemanda", "TodoSistema", "CombSistema" or
  // "CombDemandaSistema".
  void MostrarResultadosTendencias(const std::string& tipo);
  // The data type of the active trend page ("" for "Otros datos de interés").
  std::string TipoDatosPaginaTendencias() const;
  // The page for the active building: the active trend page redrawn, the
  // panel reloaded.
  void RefrescarTendencias();
  void TabSheet10Show(ui::TObject* Sender);
  void TabSheet12Show(ui::TObject* Sender);
  void TabSheet11Show(ui::TObject* Sender);
  void TabSheet13Show(ui::TObject* Sender);
  void TabSheet14Show(ui::TObject* Sender);
  void RGTipoDatosMejoraDemandaClick(ui::TObject* Sender);
  void RGTipoDatosMejoraDemandaCombClick(ui::TObject* Sender);
  void RGTipoDatosMejoraSistemaClick(ui::TObject* Sender);
  void RGTipoDatosMejoraDemandaSistemaCombiClick(ui::TObject* Sender);
  void PageControl5Change(ui::TObject* Sender);
  void TabSheet8Show(ui::TObject* Sender);
  void MostrarOtrosDatosInteres();
  void MemoMejora1Exit(ui::TObject* Sender);
  void MemoMejora2Exit(ui::TObject* Sender);
  void MemoMejora3Exit(ui::TObject* Sender);

  // --- Improvement study ---------------------------------------------------------------------
  // The study of the active building (the button BBAnalisisPuntual; the
  // captions of the technical analysis may start it too). The gauge,
  // the remaining time in the caption and "Cancelar" (or Esc) while it
  // runs; the active trend page and Panel20 afterwards.
  void BBAnalisisPuntualClick(ui::TObject* Sender);
  // "Quedan: ..." in the window's caption.
  void MostrarTiempoRestante(float segundosPorCaso, float casosQuedan);
  // Stops the study under way at its next case (nothing when none runs).
  void CancelarEstudio();
  bool EstudioEnCurso() const { return estudioEnCurso_; }
  ui::TButton* BCancelarEstudio;
  EstudioMejoras Estudio;
  // --- "Visitas/Observaciones/Intervenciones" and the official file command -------------------
  ui::TPageControl *PageControl7, *PageControl8, *PageControl10;
  ui::TTabSheet *TabSheet24, *TabSheet25, *TabSheet26;                          // Visitas, Observaciones, Intervenciones
  ui::TTabSheet *TabSheet27, *TabSheet28, *TabSheet29, *TabSheet30, *TabSheet31, *TabSheet32;  // Visita1 ... Observacion3
  ui::TComboBox *CBVisitas, *CBObservaciones;
  ui::TDateTimePicker *DateTimePicker1, *DateTimePicker2, *DateTimePicker3, *DateTimePicker4, *DateTimePicker5,
      *DateTimePicker6;
  ui::TMemo *Memo1, *Memo2, *Memo3, *Memo4, *Memo5, *Memo6;
  ui::TLabel *StaticText1, *StaticText2, *StaticText3;
  ui::TGroupBox *GroupBox2, *GroupBox4, *GroupBox5;
  ui::TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
      *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12, *CheckBox13;
  ui::TSpeedButton* SpeedButton16;
  ui::TLabel* Label11;
  ui::TImage* Image1;  // in Panel5

  // Counts, dates and intervention boxes of the active building, then the
  // sub-pages by the counts.
  void MostrarVisitasObservaciones();
  // With the base building active: counts, dates and the six memos.
  void CargarVisitasObservaciones();
  void MostrarPestanasVisitasObservaciones();
  void TabSheet23Show(ui::TObject* Sender);
  void CBVisitasChange(ui::TObject* Sender);
  void CBObservacionesChange(ui::TObject* Sender);
  void DateTimePicker1Change(ui::TObject* Sender);
  void DateTimePicker2Change(ui::TObject* Sender);
  void DateTimePicker3Change(ui::TObject* Sender);
  void DateTimePicker4Change(ui::TObject* Sender);
  void DateTimePicker5Change(ui::TObject* Sender);
  void DateTimePicker6Change(ui::TObject* Sender);
  void Memo1Exit(ui::TObject* Sender);
  void Memo2Exit(ui::TObject* Sender);
  void Memo3Exit(ui::TObject* Sender);
  void Memo4Exit(ui::TObject* Sender);
  void Memo5Exit(ui::TObject* Sender);
  void Memo6Exit(ui::TObject* Sender);
  void CheckBox1Click(ui::TObject* Sender);
  void CheckBox2Click(ui::TObject* Sender);
  void CheckBox3Click(ui::TObject* Sender);
  void CheckBox4Click(ui::TObject* Sender);
  void CheckBox5Click(ui::TObject* Sender);
  void CheckBox6Click(ui::TObject* Sender);
  void CheckBox7Click(ui::TObject* Sender);
  void CheckBox8Click(ui::TObject* Sender);
  void CheckBox9Click(ui::TObject* Sender);
  void CheckBox10Click(ui::TObject* Sender);
  void CheckBox11Click(ui::TObject* Sender);
  void CheckBox12Click(ui::TObject* Sender);
  void CheckBox13Click(ui::TObject* Sender);
  // Hands the six visit and observation memos to the building, only while
  // the building they were loaded for is active.
  void GuardarMemosVisitas();

  // --- "Comparación": the base building against its variants -----------------------------------
  ui::TRadioGroup *RGTipoResul, *RGTipoValor;
  ui::TChart *ChartDemandaCale, *ChartDemandaRefri, *ChartEmisionesVent, *ChartEmisionesCale, *ChartEmisionesRefri,
      *ChartEmisionesACS, *ChartEmisionesTotales;
  ui::TLabel *Label219, *LabelLetraActual, *LabelLetraMejorado1, *LabelLetraMejorado2, *LabelLetraMejorado3,
      *LabelLetraMejorado4, *LabelLetraMejorado5;
  // "El edificio base no tiene resultados".
  ui::TLabel* LabelAvisoComparacion;
  // Copy and preview buttons of the seven charts.
  ui::TBitBtn *BitBtn13, *BitBtn14, *BitBtn42, *BitBtn43, *BitBtn44, *BitBtn45, *BitBtn46, *BitBtn47, *BitBtn48,
      *BitBtn49, *BitBtn50, *BitBtn51, *BitBtn52, *BitBtn53;
  // Rebuilds the charts and the rating column from the two selectors.
  void CompararVariantes();
  void RGTipoResulClick(ui::TObject* Sender);
  void BitBtn13Click(ui::TObject* Sender);
  void BitBtn14Click(ui::TObject* Sender);
  void BitBtn42Click(ui::TObject* Sender);
  void BitBtn43Click(ui::TObject* Sender);
  void BitBtn44Click(ui::TObject* Sender);
  void BitBtn45Click(ui::TObject* Sender);
  void BitBtn46Click(ui::TObject* Sender);
  void BitBtn47Click(ui::TObject* Sender);
  void BitBtn48Click(ui::TObject* Sender);
  void BitBtn49Click(ui::TObject* Sender);
  void BitBtn50Click(ui::TObject* Sender);
  void BitBtn51Click(ui::TObject* Sender);
  void BitBtn52Click(ui::TObject* Sender);
  void BitBtn53Click(ui::TObject* Sender);

  // --- "Análisis técnico": the shown building against the base building ---------------------
  ui::TPanel* PanelAnalisisTecnico;
  ui::TStringGrid *SGMejora, *SGMejora1, *SGMejora2, *SGMejora3;
  // Service captions over the pairs of the first grid.
  ui::TLabel *Label64, *Label65, *Label66, *Label75, *Label76, *Label77;
  // The figures the analysis reads for the active building: the monthly
  // tables' (null) or a stand-in.
  reglas_analisis::Fuente* FuenteAnalisis = nullptr;
  void TabSheet6Show(ui::TObject* Sender);
  // Rebuilds the four grids for the active building against "Viejo"; the
  // active building is the same afterwards, on every path.
  void MostrarAnalisisTecnico();
  // "base", "1", "2" or "3"; another text does nothing.
  void RellenarAnalisisTecnico(const std::string& fase);

  // --- Pages of other parts of the program -------------------------------------------------
  // The sub-tab of a page and back.
  ui::TTabSheet* Pestana(PaginaResultados pagina) const;
  bool PaginaDe(const ui::TTabSheet* pestana, PaginaResultados& pagina) const;
  // Fills a page for the active building and remembers the building.
  void RefrescarPagina(PaginaResultados pagina);
  // Runs a page's store when the page was last filled for the active
  // building; false when it did not run.
  bool GuardarPagina(PaginaResultados pagina);
  // The building a page was last filled for ("" when never).
  const std::string& EdificioRellenado(PaginaResultados pagina) const;

  // The main window.
  TForm1& Principal() const;

  // A chart's copy to the clipboard and its print preview.
  void CopiarGrafica(ui::TChart* c);
  void PrevisualizarGrafica(ui::TChart* c);

 private:
  void CrearControles();
  void CrearMensuales();
  void CrearReferencia();
  void CrearResumen();
  void CrearDetalle();
  void CrearMejoras();
  void EnlazarMejoras();
  void CrearEstudio();
  void EnlazarEstudio();
  // Panel20 with the base case's value, where it can be seen.
  void MostrarPanelCasoBase();
  // The study button at its place of the layout, or right of the trend
  // page's last tab when that place covers a tab of the upper tab strips.
  void ColocarBotonEstudio();
  bool estudioEnCurso_ = false;
  std::function<void()> cancelarEstudio_;
  void CrearComparacion();
  void CrearAnalisis();
  void GuardarMemo(ui::TMemo* memo, int fila);
  void CrearEscala(Escala& e, const char* prefijo, const char* letra, const char* panel, const char* titulo,
                   int x, int y);
  void EnlazarEventos();
  // Asks the window to close with a page for the router.
  void Cerrar(const std::string& pagina);
  void CopiarRejilla(const TablasMensuales::Rejilla& origen, ui::TStringGrid* destino);
  // The main window's RGEdificio index set without running its handler.
  void PonerIndiceEdificioPrincipal(int indice);
  // The building switch at its place, the pages' content clear of it.
  void ColocarSelector();
  std::unique_ptr<DespejeSelector> despeje_;
  // The active building's name ("" when none).
  std::string NombreActivo() const;

  // The visits page (resultados_visitas.cpp).
  void CrearVisitas();
  void EnlazarVisitas();
  // The counts and dates of the active building (empty dates stored as today).
  void RellenarCuentasYFechas();
  // True when the page's controls were filled for the active building and
  // no fill is running: only then do the page's handlers store.
  bool VisitasDelActivo() const;
  void GuardarFechaVisita(int entrada);
  void GuardarIntervencion(int caja);
  // The official file command: the save with the certificate flag; true
  // when the project file and the certificate were written.
  bool GuardarConCertificado();
  std::string visitasRellenadas_;  // building the counts, dates and boxes show
  bool rellenandoVisitas_ = false;
  std::vector<std::string> fechasAvisadas_;  // bad stored dates already reported
  struct BajaMemosVisitas {
    ~BajaMemosVisitas();
  } bajaMemosVisitas_;

  // Phase "base" of the technical analysis found results in "Viejo".
  bool baseAnalisisConResultados_ = false;
  std::array<std::string, kNumPaginasResultados> rellenado_;
  std::array<ControlesMedida, 102> medidas_{};
  // While the panel is filled its handlers store nothing.
  bool rellenandoMejoras_ = false;
  // The building the memos were shown for.
  std::string edificioMemos_;
  // The creation's run did not end whole: the window goes back to "Titulo"
  // when it is shown and shows nothing.
  bool cierrePendiente_ = false;
  // While the window lives, a save writes the results it shows.
  RegistroFuenteResultados fuenteResultados_;
};

// The window while it lives (set by its constructor, cleared by its destructor).
extern TResultadosT* ResultadosT;

// Registers the results window with the main window's router.
void RegistrarVentanaResultados();

// A white panel without a bevel, as the window's pages lay them out.
ui::TPanel* PanelBlanco(ui::TWinControl* padre, const char* nombre, int x, int y, int w, int h);
