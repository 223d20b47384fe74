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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  // Typed numbers (R14). The fill shows a value and remembers the text
  // written; the store reads the edit back: unchanged, the field keeps its
  // value; changed, it is validated by `clave`, written back with the
  // page's decimals and the field takes what `guarda` says. True when the
  // field changed.
  void MostrarNumero(ui::TEdit* edit, double valor, int decimales, bool entero = false);
  bool GuardarNumero(ui::TEdit* edit, float& campo, const std::string& clave, int decimales,
                     editor::GuardaNumero guarda);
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

  // --- Pages -------------------------------------------------------------------------
#include "app/ui/building/pagina_global.inc"
#include "app/ui/building/pagina_iluminacion.inc"
#include "app/ui/building/pagina_uso.inc"

 private:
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
                                                   editor::GuardaNumero guarda, bool entero);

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

// The editor in use: the one made last of those alive (null when none).
extern TDefEdificio* DefEdificio;
