#pragma once
// The building editor: the modal window in which the user describes one
// building of the project, its global data, schedules, lighting and pictures
// on the page "Global" and its envelope on the page "Edificio". The main
// window's tab router opens it for the pages "Global" and "Muros" and frees
// it when it closes. It keeps no model data: every page reads the active
// building when it is filled and writes it back when it is stored.
//
// This file is the frame: creation, the tab strip that hands over to the
// other windows, the building switch, the toolbar, closing, layout and panel
// colours, the page registry and the commit of the page on view
// (paginas.cpp), the plan and photo (imagenes.cpp) and the help panel
// (ayuda.cpp). Each page lives in a source file of its own; paginas.h says
// how a page is written.

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/building/envolvente.h"
#include "app/ui/building/paginas.h"
#include "app/ui/building/reglas.h"
#include "platform/ui/kit.h"

class TForm1;

class TDefEdificio : public ui::TForm {
 public:
  // An editor on the main window (null: the main window in use, Form1).
  explicit TDefEdificio(TForm1* principal = nullptr);
  ~TDefEdificio() override;

  TForm1& Principal() const { return principal_; }

  // --- Frame controls -----------------------------------------------------
  ui::TPageControl* PageControl1;
  ui::TTabSheet *TSTituloAutor, *TSGlobales, *TSEdificio, *TSEquipos, *TSResultados, *TSComparacion, *TSHE1,
      *TSDefinicion;
  // "Global": "Global/Ventilación/ACS", "Iluminación",
  // "Coef. operacionales y funcionales", "Imagenes".
  ui::TPageControl* PageControl2;
  ui::TTabSheet *TabSheet1, *TabSheetIlu, *TabSheet3, *TabSheet2;
  // "Edificio": "Entorno", "Muros", "Cubiertas", "Suelos", "Puentes Térmicos", "Huecos".
  ui::TPageControl* PageControl4;
  ui::TTabSheet *TSLocalidad, *TSMuros, *TSCubiertas, *TSSuelos, *TSPT, *TSHuecos;
  ui::TRadioGroup* RGEdificio;
  ui::TToolBar* ToolBarPrincipal;
  ui::TSpeedButton *SBAcerca, *SBNuevo, *SBAbrir, *SBGuardar, *SBBorrar, *SBDuplicar, *SBImpresor;
  ui::TCGauge* CGauge5;
  // Floating panels, shown by the pages over the page area.
  ui::TPanel* PanelU;
  ui::TImage* Image13;
  ui::TPanel* PanelUFSMax;
  ui::TImage* ImageUFSMax;
  ui::TMemo* Memo1;
  ui::TBitBtn* BBZonaClimatica;
  ui::TLabel* LAvisoAyuda;  // one line when a help picture is missing
  ui::TGroupBox* GBObstaculos;
  ui::TGroupBox* AsignarPropiedades;
  ui::TPanel* PanelAbrir;
  ui::TOpenDialog* OpenDialog1;
  ui::TEdit* EditComodin;

  // "Imagenes": the plan and the photo of the project.
  ui::TImage *ImagePlano, *ImageEdificio;
  ui::TButton *B_PLANO, *B_EDIFICIO, *Button1, *Button2;
  ui::TLabel *LPlano, *LEdificio;

  // Controls of the pages that the creation sequence sets; the page that
  // holds each places it and binds its events.
  ui::TEdit* Enrenov;                                    // "Global/Ventilación/ACS"
  ui::TImage *Image14, *Image2;                          // "Entorno"
  ui::TImage* Image25;                                   // "Huecos"
  ui::TComboBox *CBVisualizacion, *CBVisualizacionResidencial, *CBn50;  // "Huecos"
  // Class radio groups of the default-U panels of walls, roofs and floors;
  // created by their pages (null until then).
  ui::TRadioGroup *RadioGroup5 = nullptr, *RadioGroup3 = nullptr, *RadioGroup6 = nullptr;

  // The thermal-bridge page's fill clears it while it runs; the store of the
  // bridge options acts only while it is set.
  bool PuentesMostrados = false;

  // --- Frame ------------------------------------------------------------------
  void FormCreate(ui::TObject* Sender);
  void FormActivate(ui::TObject* Sender);
  void PageControl1Change(ui::TObject* Sender);
  void RGEdificioClick(ui::TObject* Sender);
  void SBNuevoClick(ui::TObject* Sender);
  void SBAbrirClick(ui::TObject* Sender);
  void SBGuardarClick(ui::TObject* Sender);
  void SBImpresorClick(ui::TObject* Sender);
  void SBDuplicarClick(ui::TObject* Sender);
  void SBBorrarClick(ui::TObject* Sender);
  void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
  void FormResize(ui::TObject* Sender);
  // Bound to change and click events of the pages that need no action.
  void CBUsoClick(ui::TObject* Sender);
  // The pages call it right after hiding a floating panel; no effect.
  void PanelOcultado();
  // Paints the page panels in the main window's panel colour ("Gris"
  // silver, else white).
  void AplicarColorPaneles();
  void CopiarEstadoVentanaPrincipal();

  // --- Pages (paginas.cpp) -----------------------------------------------------
  struct Pagina {
    std::function<void()> Rellenar;  // model -> controls
    std::function<void()> Guardar;   // controls -> model (may be empty)
  };
  // Registers the fill and store of a sheet; the sheet's OnShow fills it.
  void RegistrarPagina(ui::TTabSheet* hoja, Pagina pagina);
  // Fills a registered sheet for the active building inside a fill guard
  // and remembers the building; nothing for a sheet not registered.
  void RellenarPagina(ui::TTabSheet* hoja);
  // The sheet was last filled for the building now active.
  bool PaginaAlDia(const ui::TTabSheet* hoja) const;
  // A handler of the sheet may store: no fill is under way and the sheet
  // was filled for the active building.
  bool PuedeGuardar(const ui::TTabSheet* hoja) const;
  // Stores the page on view into the active building: on "Global" its
  // general sub-page (and "Iluminación" while it is on view), on "Edificio"
  // the sub-page on view; a page not filled for the active building stores
  // nothing.
  void GuardarPaginasEdificio();
  // Refills the pages on view for the active building (after a switch):
  // on "Global" its general sub-page and the sub-page on view, and the
  // sub-page of "Edificio" last on view; then the panel colours.
  void RefrescarPaginas();

  // Typed numbers. The fill shows a value and remembers the text
  // written; the store reads the edit back: unchanged, the field keeps its
  // value; changed, it is validated by `clave`, written back with the
  // page's decimals and the field takes what `guarda` says. True when the
  // field changed. `magnitud` overrides what the key says of the quantity
  // (an area that cannot be 0).
  void MostrarNumero(ui::TEdit* edit, double valor, int decimales, bool entero = false);
  bool GuardarNumero(ui::TEdit* edit, float& campo, const std::string& clave, int decimales,
                     editor::GuardaNumero guarda, std::optional<entrada::Magnitud> magnitud = std::nullopt);
  bool GuardarNumero(ui::TEdit* edit, int& campo, const std::string& clave);

  // --- Plan and photo (imagenes.cpp) -------------------------------------------
  void TabSheet2Show(ui::TObject* Sender);
  void B_PLANOClick(ui::TObject* Sender);
  void B_EDIFICIOClick(ui::TObject* Sender);
  void Button1Click(ui::TObject* Sender);
  void Button2Click(ui::TObject* Sender);
  // Asks for a JPEG file and stores it as the picture of the kind ("Plano"
  // or "Edificio"); false when nothing was stored (cancelled or refused).
  bool ElegirImagenJPEG(const std::string& tipo);
  // Shows the picture of the kind and writes its JPEG copy for the reports.
  void MostrarImagenJPEG(const std::string& tipo);
  // Each choose button shows while its kind has no picture, each remove
  // button while it has one.
  void MostrarBotonesImagenes();

  // --- Help panel (ayuda.cpp) ------------------------------------------------
  void SBAcercaClick(ui::TObject* Sender);
  void BBZonaClimaticaClick(ui::TObject* Sender);
  // The picture of a help key (the page on view is stored first).
  void MostrarAyuda(const std::string& clave);
  void MostrarAyudaValoresU(int ano);
  void MostrarAyudaKqlim();
  void MostrarAyudaUAconsejado();
  // Pictures by construction class and the frame joint.
  void BitBtn25Click(ui::TObject* Sender);
  void BitBtn26Click(ui::TObject* Sender);
  void BitBtn30Click(ui::TObject* Sender);
  void BitBtn20Click(ui::TObject* Sender);
  // Help-picture buttons of the pages.
  void BitBtn60Click(ui::TObject* Sender);
  void BitBtn10Click(ui::TObject* Sender);
  void BitBtn21Click(ui::TObject* Sender);
  void BitBtn28Click(ui::TObject* Sender);
  void BitBtn23Click(ui::TObject* Sender);
  void BitBtn22Click(ui::TObject* Sender);
  void BitBtn58Click(ui::TObject* Sender);
  void BitBtn19Click(ui::TObject* Sender);
  void BitBtn27Click(ui::TObject* Sender);
  void BitBtn18Click(ui::TObject* Sender);
  void BitBtn40Click(ui::TObject* Sender);
  void BitBtn49Click(ui::TObject* Sender);
  void BitBtn15Click(ui::TObject* Sender);
  void BitBtn14Click(ui::TObject* Sender);
  void BitBtn50Click(ui::TObject* Sender);
  void BitBtn51Click(ui::TObject* Sender);
  void BitBtn57Click(ui::TObject* Sender);
  void BitBtn45Click(ui::TObject* Sender);
  void BitBtn24Click(ui::TObject* Sender);
  void BitBtn29Click(ui::TObject* Sender);
  void BitBtn2Click(ui::TObject* Sender);
  void BitBtn38Click(ui::TObject* Sender);
  void BitBtn4Click(ui::TObject* Sender);
  void BitBtn44Click(ui::TObject* Sender);
  // Help notes of the pages (a message box each).
  void BitBtn5Click(ui::TObject* Sender);
  void BitBtn48Click(ui::TObject* Sender);
  void BitBtn59Click(ui::TObject* Sender);
  void BitBtn1Click(ui::TObject* Sender);
  void BitBtn67Click(ui::TObject* Sender);
  void BitBtn7Click(ui::TObject* Sender);
  void BitBtn8Click(ui::TObject* Sender);
  void BitBtn16Click(ui::TObject* Sender);
  void BitBtn17Click(ui::TObject* Sender);
  void BitBtn6Click(ui::TObject* Sender);
  void BitBtn35Click(ui::TObject* Sender);
  void BitBtn68Click(ui::TObject* Sender);
  // The remote-obstacle procedures of the building and of a window group.
  void BitBtn34Click(ui::TObject* Sender);
  void BitBtn33Click(ui::TObject* Sender);
  // The thermal-bridge guide in the help panel.
  void BitBtn36Click(ui::TObject* Sender);

  // --- Construction tools of the envelope pages (construcciones.cpp) ------------
  // Shared by the walls, roofs and floors pages and the pages built on them
  // (thermal bridges, windows, the construction library). The pages' rules
  // are in envolvente.h; the controls a rule names are found by name.
  //
  // The construction chooser of one element: commits the page on view
  // (GuardarPaginasEdificio), names the element in TForm1::ElementoEditado
  // and its kind in TForm1::TipoCerramiento, and shows the chooser TFMuros
  // modally (RegistrarElegirComposicion); returns 0. The caller refills its
  // page, draws the build-up and clears the results.
  int ElegirComposicionElemento(const std::string& clave);
  // The build-up of an element's construction in the pair (picture and
  // list) of the page of its key (walls, roofs, floors; "MuroExt8" and
  // "MuroExt9" on the floors page). A construction without layers hides the
  // three pairs; a text that is none of the 52 keys draws nothing.
  void DibujarComposicion(const std::string& clave);
  // "Ocultar" hides, "Aparecer" shows the "Reh." boxes of a page ("Muros",
  // "Cubiertas", "Suelos", "Huecos"); any other text changes nothing.
  void MostrarCasillasRehabilitacion(const std::string& accion, const std::string& pagina);
  // Applies a page fill to the controls it names (inside the page's fill).
  void AplicarVista(const editor::VistaPagina& v);
  // The U help panel (PanelU) and its hidden U-mode buttons.
  ui::TBitBtn* BBPanelu = nullptr;
  ui::TRadioButton *RBUreal = nullptr, *RBULider = nullptr;
  void BBUClick(ui::TObject* Sender);
  void BBPaneluClick(ui::TObject* Sender);
  void RBUrealClick(ui::TObject* Sender);
  void RBULiderClick(ui::TObject* Sender);
  // The limit and computed U edits of the envelope pages are read-only: a
  // click clears the results, entering or leaving them stores nothing.
  void EUmaxCTEClick(ui::TObject* Sender);

  // --- Walls page (muros.cpp; rules in muros_reglas.h) ---------------------------
  ui::TPanel* PMuros = nullptr;
  ui::TPanel* PUDefectoMurosExistentes = nullptr;
  ui::TImage *ImageMuro = nullptr, *ImageBaseDatosMuros = nullptr;
  ui::TMemo* DatosMuros = nullptr;
  ui::TComboBox *CBMurosTipo = nullptr, *CBColorMuro = nullptr, *CBMurosOtrosTipo = nullptr;
  ui::TComboBox *CBOriMuroL_N = nullptr, *CBOriMuroL_N2 = nullptr;
  ui::TRadioGroup *RGLNAMuro = nullptr, *RGLNAMuro2 = nullptr;
  ui::TBitBtn* BBU = nullptr;
  void MostrarMuros();
  void TSMurosShow(ui::TObject* Sender);
  void GuardarAreasMuros();
  void GuardarUMuros();
  void AMURON1Exit(ui::TObject* Sender);
  void CBMuroExt1Click(ui::TObject* Sender);
  void UMURO1Exit(ui::TObject* Sender);
  void CBMurosTipoChange(ui::TObject* Sender);
  void CBMurosOtrosTipoChange(ui::TObject* Sender);
  void RGLNAMuroClick(ui::TObject* Sender);
  void RGLNAMuro2Click(ui::TObject* Sender);
  void MostrarImagenMuro(const std::string& clave);
  // Construction buttons.
  void SBMuroExt1Click(ui::TObject*), SBMuroExt2Click(ui::TObject*), SBMuroExt3Click(ui::TObject*),
      SBMuroExt4Click(ui::TObject*), SBMuroExt5Click(ui::TObject*), SBMuroLN1Click(ui::TObject*),
      SBMuroNE1Click(ui::TObject*), SBMuroTerr1Click(ui::TObject*), SBMuroMedianera1Click(ui::TObject*),
      SBMuroPart1Click(ui::TObject*), SBMuroPartD1Click(ui::TObject*), SBMuroLN2Click(ui::TObject*),
      SBMuroNE2Click(ui::TObject*), SBMuroTerr2Click(ui::TObject*), SBMuroMedianera2Click(ui::TObject*),
      SBMuroPart2Click(ui::TObject*), SBMuroPartD2Click(ui::TObject*);
  // Element pictures (a click into an element's boxes).
  void UMURO1Click(ui::TObject*), UMURO2Click(ui::TObject*), UMURO3Click(ui::TObject*), UMURO4Click(ui::TObject*),
      UMURO5Click(ui::TObject*), UMUROOL1Click(ui::TObject*), UMUROOL3Click(ui::TObject*),
      UMUROTE1Click(ui::TObject*), UMUROADIClick(ui::TObject*), UMUROPIClick(ui::TObject*),
      UMUROPIDClick(ui::TObject*), UMUROOL12Click(ui::TObject*), UMUROOL32Click(ui::TObject*),
      UMUROTE12Click(ui::TObject*), UMUROADI2Click(ui::TObject*), UMUROPI2Click(ui::TObject*),
      UMUROPID2Click(ui::TObject*);

  // --- Roofs page (cubiertas.cpp; rules in cubiertas_reglas.h) -------------------
  ui::TPanel* PTechos = nullptr;
  ui::TPanel* PUDefectoCubiertasExistentes = nullptr;
  ui::TImage *ImageTecho = nullptr, *ImageBaseDatosCubiertas = nullptr;
  ui::TMemo* DatosCubiertas = nullptr;
  ui::TComboBox *CBTechosHzTipo = nullptr, *CBColorCubiertas = nullptr, *CBTechosInclTipo = nullptr,
                *CBTechosOtrosTipo = nullptr;
  ui::TRadioGroup *RGLNATecho = nullptr, *RGLNATecho2 = nullptr;
  ui::TBitBtn* BitBtn11 = nullptr;
  void MostrarCubiertas();
  void TSCubiertasShow(ui::TObject* Sender);
  void GuardarAreasCubiertas();
  void GuardarUCubiertas();
  void ACUBIERTAH1Exit(ui::TObject* Sender);
  void UCUBIERTAH1Exit(ui::TObject* Sender);
  void CBCubiertaExt1Click(ui::TObject* Sender);
  void CBTechosHzTipoChange(ui::TObject* Sender);
  void CBTechosInclTipoChange(ui::TObject* Sender);
  void CBTechosOtrosTipoChange(ui::TObject* Sender);
  void RGLNATechoClick(ui::TObject* Sender);
  void RGLNATecho2Click(ui::TObject* Sender);
  void MostrarImagenCubierta(const std::string& grupo);
  // Construction buttons.
  void SBTechoHzExt1Click(ui::TObject*), SBTechoHzExt2Click(ui::TObject*), SBTechoHzExt3Click(ui::TObject*),
      SBTechoIncExt1Click(ui::TObject*), SBTechoIncExt2Click(ui::TObject*), SBTechoIncExt3Click(ui::TObject*),
      SBTechoLB1Click(ui::TObject*), SBTechoBE1Click(ui::TObject*), SBTechoLB2Click(ui::TObject*),
      SBTechoBE2Click(ui::TObject*), SBTechoMedianera1Click(ui::TObject*), SBTechoMedianera2Click(ui::TObject*),
      SBTechoPart1Click(ui::TObject*), SBTechoPart2Click(ui::TObject*), SBTechoPartD1Click(ui::TObject*),
      SBTechoPartD2Click(ui::TObject*), SBTechoTerr1Click(ui::TObject*), SBTechoTerr2Click(ui::TObject*);
  // Row pictures (a click into a row's boxes).
  void UCUBIERTAH1Click(ui::TObject*), UCUBIERTAH12Click(ui::TObject*), UCUBIERTAH13Click(ui::TObject*),
      UCUBIERTANClick(ui::TObject*), UCUBIERTAN2Click(ui::TObject*), UCUBIERTAN3Click(ui::TObject*),
      UCUBIERTAOL1Click(ui::TObject*), UCUBIERTAOL3Click(ui::TObject*), UCUBIERTAOL12Click(ui::TObject*),
      UCUBIERTAOL32Click(ui::TObject*), UCUBIERTAADIClick(ui::TObject*), UCUBIERTAADI2Click(ui::TObject*),
      UCUBIERTAPIClick(ui::TObject*), UCUBIERTAPI2Click(ui::TObject*), UCUBIERTAPIDClick(ui::TObject*),
      UCUBIERTAPID2Click(ui::TObject*), UCUBIERTATERClick(ui::TObject*), UCUBIERTATER2Click(ui::TObject*);

  // --- Floors page (suelos.cpp; rules in suelos_reglas.h) -------------------------
  ui::TPanel* PSuelos = nullptr;
  ui::TPanel* PUDefectoSuelosExistentes = nullptr;
  ui::TImage *ImageSuelo = nullptr, *ImageBaseDatosSuelos = nullptr;
  ui::TMemo* DatosSuelos = nullptr;
  ui::TComboBox *CBSuelosTipo = nullptr, *CBSuelosOtrosTipo = nullptr;
  ui::TRadioGroup *RGLNASuelo = nullptr, *RGLNASuelo2 = nullptr;
  ui::TBitBtn* BitBtn13 = nullptr;
  void MostrarSuelos();
  void TSSuelosShow(ui::TObject* Sender);
  void GuardarUSuelos();
  void GuardarAreasSuelos();
  void USUELOTE1Exit(ui::TObject* Sender);
  void ASUELOTE1Exit(ui::TObject* Sender);
  void CBSueloTerreno1Click(ui::TObject* Sender);
  void CBSuelosTipoChange(ui::TObject* Sender);
  void CBSuelosOtrosTipoChange(ui::TObject* Sender);
  void RBPerifericoClick(ui::TObject* Sender);
  void GBAislamientoClick(ui::TObject* Sender);
  void RGLNASueloClick(ui::TObject* Sender);
  void RGLNASuelo2Click(ui::TObject* Sender);
  void MostrarImagenSuelo(const std::string& grupo);
  // Construction buttons.
  void SBSueloTerr1Click(ui::TObject*), SBSueloTerr2Click(ui::TObject*), SBSueloTerr3Click(ui::TObject*),
      SBSueloExt1Click(ui::TObject*), SBSueloExt2Click(ui::TObject*), SBSueloLN1Click(ui::TObject*),
      SBSueloLN2Click(ui::TObject*), SBSueloNE1Click(ui::TObject*), SBSueloNE2Click(ui::TObject*),
      SBSueloVacioS1Click(ui::TObject*), SBSueloVacioS2Click(ui::TObject*), SBSueloMedianera1Click(ui::TObject*),
      SBSueloMedianera2Click(ui::TObject*), SBSueloPart1Click(ui::TObject*), SBSueloPart2Click(ui::TObject*),
      SBSueloPartD1Click(ui::TObject*), SBSueloPartD2Click(ui::TObject*);
  // Row pictures (a click into a row's boxes).
  void USUELOTE1Click(ui::TObject*), USUELOTE12Click(ui::TObject*), USUELOTE13Click(ui::TObject*),
      USUELOEX1Click(ui::TObject*), USUELOEX12Click(ui::TObject*), USUELOOL1Click(ui::TObject*),
      USUELOOL12Click(ui::TObject*), USUELOOL3Click(ui::TObject*), USUELOOL32Click(ui::TObject*),
      USUELOOL2Click(ui::TObject*), USUELOOL22Click(ui::TObject*), USUELOADIClick(ui::TObject*),
      USUELOADI2Click(ui::TObject*), USUELOPIClick(ui::TObject*), USUELOPI2Click(ui::TObject*),
      USUELOPIDClick(ui::TObject*), USUELOPID2Click(ui::TObject*);

  // --- Pages -------------------------------------------------------------------------
#include "app/ui/building/pagina_global.inc"
#include "app/ui/building/pagina_iluminacion.inc"
#include "app/ui/building/pagina_uso.inc"
#include "app/ui/building/pagina_huecos.inc"
#include "app/ui/building/pagina_entorno.inc"

 public:
  // --- Thermal-bridge page (puentes.cpp; rules in puentes_reglas.h) -------------
  ui::TPanel* PanelPuentes = nullptr;
  ui::TGroupBox *GBPuentesTermicos = nullptr, *GroupBox3 = nullptr;
  ui::TRadioButton *RBPuentesTipicos = nullptr, *RBPuentesEspeciales = nullptr, *RBPuentesLider = nullptr;
  ui::TRadioGroup *RGForjados = nullptr, *RGPuentesVentanas = nullptr, *RGPuentesPilar = nullptr,
                  *RGPuentesExistenciaPilares = nullptr;
  ui::TEdit *EForjado = nullptr, *EAnchuraPilar = nullptr;
  ui::TLabel *Label83 = nullptr, *Label84 = nullptr;
  ui::TImage *ImageFachada = nullptr, *ImageEsquinas = nullptr, *ImageVentana = nullptr, *Image1 = nullptr,
             *ImagePilar = nullptr;
  ui::TRadioButton *RBEstimados = nullptr, *RBFacilitados = nullptr;
  ui::TBitBtn *BitBtn20 = nullptr, *BitBtn6 = nullptr, *BitBtn36 = nullptr;
  void MostrarPuentesTermicos();
  void GuardarOpcionesPuentes();
  void RBPuentesTipicosClick(ui::TObject* Sender);
  void TSPTShow(ui::TObject* Sender);
  void MostrarLongitudesPuentes();
  void MostrarModoLongitudes();
  void GuardarLongitudesPuentes();
  void GuardarModoLongitudes();
  void ELPNEnter(ui::TObject* Sender);
  void RBEstimadosClick(ui::TObject* Sender);
  void GuardarTransmitanciasPuentes();
  void GuardarForjadoPilar();
  void EFIFExit(ui::TObject* Sender);
  void EForjadoEnter(ui::TObject* Sender);
  void EForjadoClick(ui::TObject* Sender);
  void EAnchuraPilarClick(ui::TObject* Sender);

 private:
  void CrearPuentes();
  void CrearCubiertas();
  void CrearSuelos();
  friend class FormularioEditor;
  void CrearPanelU();
  void CrearMuros();
  // The page's construction button and element picture: the chooser then
  // the refill, the build-up and the clearing; the picture, the build-up,
  // `despues` (when given) and the clearing.
  void BotonComposicion(ui::TTabSheet* hoja, const char* clave, bool dibujar = true);
  void ClicElemento(ui::TTabSheet* hoja, const std::function<void()>& imagen, const char* clave,
                    const std::function<void()>& despues = {});
  // A page's show: the blank element picture, the build-up pair hidden,
  // the fill.
  void MostrarHojaEnvolvente(ui::TTabSheet* hoja, ui::TImage* elemento, ui::TImage* capas, ui::TMemo* lista);
  // The picture of a page's picture key into its element picture.
  void CargarImagenElemento(ui::TImage* imagen, editor::PaginaEnvolvente pagina, const std::string& grupo);
  // A store handler of a page: the store over the page's controls, then
  // the refill; nothing while a fill runs or for a page not filled for the
  // active building.
  void GuardarYRellenar(ui::TTabSheet* hoja, const std::function<void(editor::Formulario&, Edificio&)>& guardar);
  // The edit of `hoja` whose text was typed (it differs from what the page
  // wrote); null when none was.
  const ui::TControl* EditTecleado(const ui::TTabSheet* hoja) const;
  void CrearMarco();
  void CrearPanelesFlotantes();
  void CrearImagenes();
  void CrearControlesDePaginas();
  void EnlazarEventos();
  // The tab of the strip for a sheet.
  editor::Pestana PestanaDe(const ui::TTabSheet* hoja) const;
  // Closes the editor after a toolbar command that acted: the floating
  // panels go, and the router opens "Titulo".
  void CerrarTrasOrden();
  // The selector and the pages follow the building the main window made
  // active (after an open that read nothing).
  void SeguirEdificioActivo();
  // The building switch's columns, size and place for n buildings.
  void AjustarSelector(int n);
  int IzquierdaSelector(int ancho) const;
  // The kind's picture text in the main window, and its control.
  std::string& TextoImagen(editor::TipoImagen tipo) const;
  ui::TImage* ControlImagen(editor::TipoImagen tipo) const;
  // The choose and remove buttons: a picture chosen and shown (nothing
  // shown after a cancel or a refusal), or removed; then the general
  // sub-page and the buttons.
  void CambiarImagen(const std::string& tipo);
  void QuitarImagen(editor::TipoImagen tipo);
  // The help panel in picture mode (a picture loaded when one is named;
  // a missing one leaves the area empty with a notice) or in text mode.
  void AyudaImagen(const std::string& relativa);
  void AyudaTexto(const std::vector<std::string>& lineas);
  void MostrarNota(const char* boton);
  std::filesystem::path RutaPrograma(std::string_view relativa) const;
  // A typed number read back from its edit (see GuardarNumero): written
  // back and remembered; nothing when the edit shows what was last written.
  std::optional<editor::NumeroTecleado> LeerNumero(ui::TEdit* edit, const std::string& clave, int decimales,
                                                   editor::GuardaNumero guarda, bool entero,
                                                   std::optional<entrada::Magnitud> magnitud = std::nullopt);

  TForm1& principal_;
  struct PaginaRegistrada {
    Pagina pagina;
    const Edificio* edificio = nullptr;  // last filled for
  };
  std::map<const ui::TTabSheet*, PaginaRegistrada> paginas_;
  // The text each typed-number edit was last given by a fill or a store.
  std::map<const ui::TEdit*, std::string> numerosEscritos_;
  // The tab the strip rests on ("Global" or "Edificio").
  ui::TTabSheet* pestanaEnVista_ = nullptr;
};

// The construction chooser TFMuros ("Elección de cerramientos"): the
// construction library registers its maker at start-up. It is made for one
// element (TForm1::ElementoEditado, TForm1::TipoCerramiento), shown modally,
// and changes only that element's slot of the active building; FMuros names
// it while it is open. Returns the previous maker.
using FabricaElegirComposicion = std::function<std::unique_ptr<ui::TForm>(TForm1&)>;
FabricaElegirComposicion RegistrarElegirComposicion(FabricaElegirComposicion fabrica);
extern ui::TForm* FMuros;

// The editor in use: the one made last of those alive (null when none).
extern TDefEdificio* DefEdificio;
