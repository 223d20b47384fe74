#pragma once
// The systems window: the installations of the active building. The system
// tree lists the building's systems; the selected system's installation is
// shown in the service panel of its service, laid out by its choices, with
// its circulation pumps; the tab strip and the toolbar are those of every
// editor window. The main window's tab router creates it for the page
// "Equipos", shows it modally and destroys it when it closes.
//
// The window keeps no model data: it reads the active building of
// TForm1::Gestor and writes back into it. What it computes without controls
// lives in equipos:: (reglas.h).
//
// Fills. While the window fills controls from the model it holds a Relleno
// (EdicionActiva "No" and the window's own flag), so the handlers that
// store or clear results return at once. The service panel stores only into
// the installation MostrarInstalacion recorded (Destino()).
//
// Neighbouring parts of the window (ventilation group, solar tabs, storing
// the panel, the equipment catalogue) reach the window through the virtual
// members below; until they are filled these do nothing.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/systems/bombas.h"
#include "app/ui/systems/equipamiento.h"
#include "platform/ui/kit.h"

class Edificio;
namespace equipos {
struct Disposicion;
struct TituloTipologia;
struct ContextoDisposicion;
struct ResultadoFV;
struct EdicionesSolares;
}  // namespace equipos
class SistemaResidencial;
class TForm1;
struct DatosGenerales;
struct Instalaciones;

class TTEquipos : public ui::TForm {
 public:
  TTEquipos();
  ~TTEquipos() override;

  // The left column (the system tree and the add-service controls), and
  // where the panels right of it start.
  static constexpr int kAnchoColumna = 252;
  static constexpr int kIzquierdaPaneles = kAnchoColumna + 4;
  // The system tree's height as made (it grows with its nodes).
  static constexpr int kAltoArbol = 210;

  // --- Frame ------------------------------------------------------------------
  ui::TPageControl* PageControl1;
  ui::TTabSheet *TSTituloAutor, *TSGlobales, *TSEdificio, *TSEquipos, *TSResultados, *TSComparacion, *TSHE1,
      *TSDefinicion;
  ui::TPageControl* PageControl2;
  ui::TTabSheet *TabSheet1, *TabSheet2, *TabSheet3;
  ui::TPanel *PEquipos, *Panel1, *Panel2;
  ui::TRadioGroup* RBTipoInstalacionST;
  ui::TRadioGroup* RGEdificio;
  ui::TToolBar* ToolBarPrincipal;
  ui::TSpeedButton *SBAcerca, *SBNuevo, *SBAbrir, *SBGuardar, *SBBorrar, *SBDuplicar, *SBImpresor;
  ui::TCGauge* CGauge5;
  ui::TPanel *PanelUFSMax, *PanelAbrir;
  ui::TImage* ImageUFSMax;
  ui::TMemo* Memo1;
  ui::TBitBtn* BBZonaClimatica;

  // --- Left column ----------------------------------------------------------
  ui::TPanel* Panel3;
  ui::TTreeView* LVSistemas;
  ui::TRadioGroup *RGTipoServicio, *RGTipologiaInstalacion, *RGModo_Vision2;
  ui::TLabel *Label110, *Label18, *Label251;
  ui::TComboBox* CBRaiz;
  ui::TBitBtn *BitBtn3, *BBEliminaServicio;
  ui::TGroupBox* GroupBox4;
  ui::TSpeedButton *SBOjoAbierto, *SBOjocerrado, *SpeedButton16, *SBBaseDatosEquipos;
  ui::TPanel* PCongruente;

  // --- Generales, system name and served areas --------------------------------
  ui::TGroupBox *GBGeneralesm2, *GroupBox2;
  ui::TEdit *ESAcondDoble, *NombreSistema;
  ui::TLabel *LACS, *LACSCalef, *LCale, *LRefri, *LCalefRefrig, *LT;
  ui::TEdit *EAcondSistemaACS, *EAcondSistemaACSCalefac, *EAcondSistemaCalef, *EAcondSistemaRefrig,
      *EAcondSistemaCalefRefrig, *EAcondSistemaT;

  // --- Service panels -----------------------------------------------------------
  ui::TPanel *GeneradorACS, *GeneradorMixto, *GeneradorCale, *GeneradorRefri, *GeneradorCaleRefri, *GeneradorT;
  ui::TComboBox *CBRaizACS, *CBRaizMixto, *CBRaizCale, *CBRaizRefri, *CBRaizCaleRefri, *CBRaizT;
  ui::TComboBox *RGEmisorCale, *RGEmisorCaleRefri, *RGEmisorRefri, *RGEmisorCaleVRV, *RGEmisorCaleRefriVRV,
      *RGEmisorRefriVRV;
  ui::TComboBox *CBElecMarcaACS, *CBElecMarcaMixto, *CBElecMarcaCale, *CBElecMarcaRefri, *CBElecMarcaCaleRefri,
      *CBElecMarcaT;
  ui::TLabel *Label119, *Label19, *Label20, *Label114, *Label63, *Label22;
  ui::TEdit *EditNombreEqACS, *EditNombreEqMixto, *EditNombreEqCale, *EditNombreEqRefri, *EditNombreEqCaleRefri,
      *EditNombreEqT;
  ui::TSpeedButton *SBCurvasACS, *SBCurvasACS2, *SBCurvasMixto, *SBCurvasMixto2, *SBCurvasCale, *SBCurvasCale2,
      *SBCurvasRefri, *SBCurvasCaleRefri, *SBCurvasT;

  // --- Pump table -----------------------------------------------------------------
  ui::TPanel* PBombas;
  // Cells E_<row><column>, rows 1..6, columns 0 name, 1 flow, 2 head,
  // 3 efficiency, 4 temperature difference; boxes CB_<row>.
  ui::TEdit* CeldaBomba(int fila, int columna) const;
  ui::TComboBox* CajaBomba(int fila) const;

  // --- Catalogue and ventilation groups ------------------------------------------
  ui::TGroupBox* GBEquiposMarca;
  ui::TStringGrid* SGEquiposMarca;
  ui::TButton *Button1, *Button2;
  ui::TGroupBox* GBVentilacion;

  // --- Members ----------------------------------------------------------------------
  int SistemaActual = 0;
  int SistemaMostrado = 0;
  int InstalacionActual = 0;
  bool PanelListo = false;
  // The window has taken its page on arrival: coming back to it from a
  // window it opened (the curves) leaves the node shown.
  bool llegada_ = false;
  bool VerDetallesSistema = false;
  bool VerDetallesFV = false;
  bool VerDetallesSolar = false;

  // --- Shell ----------------------------------------------------------------------
  void FormCreate(ui::TObject* Sender);
  void FormActivate(ui::TObject* Sender);
  void FormResize(ui::TObject* Sender);
  void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
  void AplicarColorPanelesEquipos(const std::string& color);
  void CopiarEstadoVentanaPrincipal();

  // --- System tree ------------------------------------------------------------------
  void MostrarListaSistemas();
  void LeerSeleccionSistema();
  void SeleccionarNodoSistema(int indice);

  // --- Showing the selected system ----------------------------------------------------
  void LVSistemasClick(ui::TObject* Sender);
  void SeleccionarSistema();
  void MostrarDatosSistema(const SistemaResidencial& sistema);
  void DisponerControlesServicio();
  void AplicarModoTrabajoSistema();

  // --- System panel frame ---------------------------------------------------------------
  void DisponerPanelSistema();
  void MostrarInstalacion(Instalaciones& instalacion, const std::string& servicio);
  void AnadirFilaBomba(int fila, const std::string& nombre);
  void SBOjoAbiertoClick(ui::TObject* Sender);
  void SBOjocerradoClick(ui::TObject* Sender);

  // --- Generator kinds and the add-service group --------------------------------------
  void ListarGeneradoresSistema(const std::string& tipologia, const std::string& servicio);
  void ListarGeneradoresServicio(const std::string& tipologia, const std::string& servicio);
  void ActualizarGeneradoresServicio();
  void RGTipologiaInstalacionClick(ui::TObject* Sender);
  float PotenciaCalefaccionDefecto(const Instalaciones& instalacion) const;
  float PotenciaRefrigeracionDefecto(const Instalaciones& instalacion) const;
  // The default powers one unit of the shown system's installation carries,
  // which its pumps are proposed on.
  equipos::PotenciasDefecto PotenciasDeCadaUnidad(const Instalaciones& instalacion) const;
  // The pumps of the shown system's installation `instalacion` that cannot carry their circuit's heat.
  std::vector<equipos::SaltoImposible> SaltosImposibles(const Instalaciones& instalacion) const;
  float CaudalUTADefecto() const;

  // --- Adding a system and its equipment -------------------------------------------------
  // "Crear instalación": the coexistence checks, then the new system with its
  // first installation and its equipment; the results are cleared in any case.
  void BitBtn3Click(ui::TObject* Sender);
  // A kind chosen in the add-service group hides the ventilation group.
  void CBRaizChange(ui::TObject* Sender);
  // Creates the system the add-service group asks for; false when its area is refused.
  bool AnadirSistema();
  Instalaciones RellenarInstalacionDefecto(const std::string& servicio, const std::string& tipologia);
  // Mode "Crear" or "Rellenar" on an installation; shows the messages of a refill.
  // A refill's figures follow from `antes`, the installation before the change
  // that asks for it (by default as it is now): only what the change bears on,
  // a typed figure kept, in every working mode.
  void CrearEquiposSistema(Instalaciones& instalacion, const std::string& modo,
                           const Instalaciones* antes = nullptr);

  // --- Storing the panel, the pump table and deleting a service ---------------------------
  // Leaving a value cell of the pump table: the whole table into the shown installation.
  void E_11Exit(ui::TObject* Sender);
  // Removes the selected system (or installation) after asking.
  void BBEliminaServicioClick(ui::TObject* Sender);

  // --- Choice lists of the panels -------------------------------------------------------------
  // Stores list `nombre` ("TipologiaV" for the dwelling-typology list) into the shown
  // installation, lays the panel out again and refills when the choice decides the equipment.
  void GuardarOpcionSistema(const std::string& nombre);
  // The whole panel stored, the equipment refilled, the solar-thermal defaults reset.
  void RellenarEquiposSistema();
  void CBRaizACSChange(ui::TObject* Sender);
  // The building's solar-thermal installation back to the defaults of its hot-water demand.
  void RellenarSolarTermicaDefecto();

  // Leaving a generator-power edit: the panel stored; in "Simplificado" the
  // equipment refilled from the installation as it stood.
  void EditQcalorMixtoExit(ui::TObject* Sender);
  void BitBtnRadiaTClick(ui::TObject* Sender);
  void BitBtn1islamMixtoClick(ui::TObject* Sender);
  void BitBtn4mixto2Click(ui::TObject* Sender);

  // --- Equipment catalogue ---------------------------------------------------------------
  // A brand chosen in a panel's box: position 0 puts the shown installation
  // back on the default equipment, a later one opens the grid of its models.
  void CBElecMarcaMixtoChange(ui::TObject* Sender);
  void CBElecMarcaACSChange(ui::TObject* Sender);
  void CBElecMarcaCaleChange(ui::TObject* Sender);
  void CBElecMarcaRefriChange(ui::TObject* Sender);
  void CBElecMarcaCaleRefriChange(ui::TObject* Sender);
  void CBElecMarcaTChange(ui::TObject* Sender);
  // The models of a brand's element kind into SGEquiposMarca; false when the
  // catalogue could not be opened (its message shown).
  bool MostrarModelosMarca(const std::string& marca, const std::string& grupo, const std::string& elemento);
  // The model at `posicion` (from 1) into the installation; false when
  // nothing was copied.
  bool AplicarModeloCatalogo(int posicion, const std::string& marca, const std::string& grupo,
                             const std::string& elemento, Instalaciones& instalacion);
  void SGEquiposMarcaDrawCell(ui::TObject* Sender, int ACol, int ARow, ui::TRect Rect, ui::TGridDrawState State);
  // "Aceptar": the selected model into the shown installation; "Cancelar".
  void Button1Click(ui::TObject* Sender);
  void Button2Click(ui::TObject* Sender);
  // The curve buttons of the first and of the second generator: the panel
  // stored, then the equipment database window on the shown installation.
  void SBCurvasCaleRefriClick(ui::TObject* Sender);
  void SBCurvasMixto2Click(ui::TObject* Sender);
  // Opens the equipment database window modally on the page of the shown
  // installation's generator (1 or 2) and destroys it when it closes; with
  // no installation shown nothing opens.
  void MostrarCurvasEquipo(int generador);

  // --- Entry handlers and working mode ---------------------------------------------------
  void EditfExit(ui::TObject* Sender);
  void ENEquiposMixtoClick(ui::TObject* Sender);
  void EditNcolectoresClick(ui::TObject* Sender);
  void RGTipoServicioClick(ui::TObject* Sender);
  void RGModo_Vision2Click(ui::TObject* Sender);
  void EAcondSistemaACSEnter(ui::TObject* Sender);
  void EAcondSistemaCalefEnter(ui::TObject* Sender);
  void EAcondSistemaRefrigEnter(ui::TObject* Sender);
  void EAcondSistemaACSCalefacEnter(ui::TObject* Sender);
  void EAcondSistemaCalefRefrigEnter(ui::TObject* Sender);
  void CBRadiadoresCaleClick(ui::TObject* Sender);

  // --- Navigation and toolbar ----------------------------------------------------------------
  void PageControl1Change(ui::TObject* Sender);
  void TSEquiposShow(ui::TObject* Sender);
  void SBNuevoClick(ui::TObject* Sender);
  void SBAbrirClick(ui::TObject* Sender);
  void SBGuardarClick(ui::TObject* Sender);
  void SBBorrarClick(ui::TObject* Sender);
  void SBDuplicarClick(ui::TObject* Sender);
  void SBImpresorClick(ui::TObject* Sender);
  void RGEdificioClick(ui::TObject* Sender);

  // --- Help ------------------------------------------------------------------------------------
  void MostrarImagenAyuda(const std::string& clave);
  void BitBtn6Click(ui::TObject* Sender);
  void BitBtn7Click(ui::TObject* Sender);
  void BitBtn13Click(ui::TObject* Sender);
  void BitBtn11Click(ui::TObject* Sender);
  void SBAcercaClick(ui::TObject* Sender);
  void BBZonaClimaticaClick(ui::TObject* Sender);

  // --- Neighbouring parts ------------------------------------------------------------------
  // Ventilation group: fills and shows it in place of the service panels and
  // hides the add-service and system controls of the left column.
  virtual void MostrarVentilacion();
  virtual void ValidarDatosVentilacion();
  virtual void GuardarVentilacion();
  // Stores the service panel into the recorded installation (Destino()).
  virtual void GuardarSistema(const std::string& ambito, int sistema);
  virtual void GuardarEnergiaSolar();
  virtual void TabSheet2Show(ui::TObject* Sender);
  // Refills a panel's brand box (panel key "Mixto", "ACS", "Cale", "Refri",
  // "CaleRefri" or "T") with the catalogue's brands holding the group and
  // element kind, in file order; selects none. An unreadable catalogue
  // leaves it empty.
  virtual void ListarMarcasEquipo(const std::string& clave, const std::string& grupo, const std::string& elemento);

  // --- Ventilation group (uequipos_ventilacion.cpp) ------------------------------------
  ui::TRadioGroup *RGTipoVentilacion2, *RGManejoVentanas, *RGCaudalMovido, *GBUTAPrimario, *RGRecuperador,
      *RGFreeCooling, *RGHumectacion, *RGControlVentilacion;
  ui::TComboBox* CBCO2;
  ui::TEdit *EEfiRecupe, *EEfiRecuperadorEntal, *ERealMasa, *EditWVent, *EditWVentr, *EditTeminrec, *EditTemaxrec,
      *ETminImp, *EHRmin, *ENEquiposVent, *EditRendVent, *EPerdPresionVent, *ECaudalUTA, *EditVexterior, *Edit6;
  ui::TSpeedButton* SpeedButton1;
  ui::TBitBtn *BitBtn9, *BitBtn1;
  void CBCO2Change(ui::TObject* Sender);
  void CBCO2Click(ui::TObject* Sender);
  void RGRecuperadorClick(ui::TObject* Sender);
  void RGFreeCoolingClick(ui::TObject* Sender);
  void RGHumectacionClick(ui::TObject* Sender);
  void RGTipoVentilacion2Click(ui::TObject* Sender);
  void RGManejoVentanasClick(ui::TObject* Sender);
  void RGControlVentilacionClick(ui::TObject* Sender);
  void GBUTAPrimarioClick(ui::TObject* Sender);
  void RGCaudalMovidoClick(ui::TObject* Sender);
  void SpeedButton1Click(ui::TObject* Sender);
  void BitBtn9Click(ui::TObject* Sender);
  void BitBtn1Click(ui::TObject* Sender);
  void EEfiRecupeExit(ui::TObject* Sender);
  void GBVentilacionExit(ui::TObject* Sender);
  void CalcularConsumoVentiladores();
  void ActualizarAvisoCoherencia(const DatosGenerales& copia);
  // The building the ventilation group was last drawn for (null: none).
  const Edificio* VentilacionDe() const { return ventilacionDe_; }

  // --- Solar tabs (uequipos_solar.cpp) ---------------------------------------------------
  // Writes every control of both tabs from the active building's record and
  // records that building: a store writes a tab only into the building it
  // was filled for.
  void RellenarPestanasSolares();
  const Edificio* SolarFVDe() const { return solarFVDe_; }
  const Edificio* SolarSTDe() const { return solarSTDe_; }
  void CalcularProduccionFV();
  void MostrarDetalleFV();
  void TabSheet2Exit(ui::TObject* Sender);
  void EPotPicoExit(ui::TObject* Sender);
  void SpeedButton4Click(ui::TObject* Sender);
  void SBOjoAbierto3Click(ui::TObject* Sender);
  void SBOjoCerrado3Click(ui::TObject* Sender);
  void TabSheet3Show(ui::TObject* Sender);
  void TabSheet3Exit(ui::TObject* Sender);
  void MostrarEsquemaST();
  void AjustarEdicionSolar();
  void AjustarEdicionSistemaST();
  // The typed solar share: editable for a building without collectors.
  void AjustarAporteSolar();
  void RGTipoColectorClick(ui::TObject* Sender);
  void SBOjoAbierto2Click(ui::TObject* Sender);
  void SBOjoCerrado2Click(ui::TObject* Sender);
  void RellenarDatosSistemaST();
  void EditNcolectoresEnter(ui::TObject* Sender);
  void RBTipoInstalacionSTClick(ui::TObject* Sender);
  void SpeedButton17Click(ui::TObject* Sender);
  void EditAzimutColectorExit(ui::TObject* Sender);

  // --- Store target ---------------------------------------------------------------------------
  // The installation the service panel was last filled from.
  struct DestinoPanel {
    const Edificio* edificio = nullptr;
    int sistema = 0;      // 1-based
    int instalacion = 0;  // 1-based
    bool operator==(const DestinoPanel&) const = default;
  };
  const DestinoPanel& Destino() const { return destino_; }
  // The recorded installation when it still belongs to the active building; else null.
  Instalaciones* InstalacionDestino() const;
  void OlvidarDestino() {
    destino_ = {};
    ventilacionDe_ = nullptr;
    solarFVDe_ = solarSTDe_ = nullptr;
  }

  // --- Small shared steps --------------------------------------------------------------------------
  // The system and installation of the active building by 1-based number;
  // null when the number is out of range (a stale number means no system).
  SistemaResidencial* SistemaNumero(int sistema) const;
  Instalaciones* InstalacionNumero(int sistema, int instalacion) const;
  // True while the window fills controls from the model.
  bool Rellenando() const { return rellenando_ > 0; }
  // The file name last loaded (or asked for) into a scheme picture; empty when none.
  std::string ImagenCargada(const ui::TImage* imagen) const;
  // The text the window last wrote into an edit (fill or write-back).
  std::string TextoEscrito(const ui::TEdit* edit) const;

  // The decisions of a panel's layout applied to the controls (pump rows
  // numbered after `filas`).
  void AplicarDisposicion(const equipos::Disposicion& d, int& filas);

  // Holds EdicionActiva at "No" and the window's fill flag for a scope.
  class Relleno {
   public:
    explicit Relleno(TTEquipos& v);
    ~Relleno();
    Relleno(const Relleno&) = delete;
    Relleno& operator=(const Relleno&) = delete;

   private:
    TTEquipos& v_;
    std::string edicionAntes_;
  };

 protected:
  TForm1& Principal() const;
  Edificio& Activo() const;
  // Writes a text into an edit and remembers it.
  void EscribirEdit(ui::TEdit* edit, const std::string& texto);
  // Loads "\bmp\Equipos\<nombre>" into a scheme picture; a missing file
  // empties the picture and is reported once per run.
  void CargarEsquema(ui::TImage* imagen, const std::string& nombre);
  // Selects the item of equal text (the last one); no equal item: none, or
  // the first item with `primeroSiNo` (an empty text selects none).
  static void SeleccionarTexto(ui::TComboBox* caja, const std::string& texto, bool primeroSiNo = false);
  // A control of the window by name (null when the window has none of that name).
  ui::TControl* Control(std::string_view nombre) const;
  void VisibleSiExiste(std::string_view nombre, bool visible);

  // Display steps by control name: select by text, a real with its decimals
  // (and significant digits), a whole number.
  void Elegir(std::string_view caja, const std::string& texto, bool primeroSiNo = false);
  void Numero(std::string_view edit, float valor, int decimales, int precision = 5);
  void Entero(std::string_view edit, int valor);
  // Every field of a panel's table (campos.h) into its control.
  void RellenarCampos(const Instalaciones& instalacion, std::string_view panel);
  // The indoor side of an air unit: a known indoor text the list of this use
  // does not offer stays shown as stored; any other text falls back to the first item.
  void ElegirLadoInterior(std::string_view caja, const std::string& emisor);
  // The typology caption and the state of the units edit.
  void AplicarTipologia(std::string_view etiqueta, std::string_view edit, const equipos::TituloTipologia& t);
  // The layout's reader of the panels' boxes and its context.
  std::function<std::string(std::string_view)> LectorPanel() const;
  equipos::ContextoDisposicion Contexto() const;
  // Hides the controls of a panel that the frame's reset hides (their design state).
  void OcultarReinicio(ui::TWinControl* panel);
  // Binds the shared entry handlers to the edits and boxes of a panel.
  struct EventosPanel {
    bool limpia = true;                     // touching clears the results
    std::vector<std::string> soloClic;      // edits without the change event
    std::vector<std::string> soloSalida;    // edits that only store when left
    std::vector<std::string> sinEventos;    // controls bound to nothing here
    std::vector<std::string> salidaPropia;  // edits left through another handler
    std::vector<std::string> conEntrada;    // edits that also store when entered
  };
  void EnlazarPanel(ui::TWinControl* panel, const EventosPanel& eventos);

 private:
  // Service panels, one file each: the controls, the display branch and the
  // layout branch (which adds its pump rows, counting them in `filas`).
  void CrearPanelACS();
  void CrearPanelMixto();
  void CrearPanelCale();
  void CrearPanelRefri();
  void CrearPanelCaleRefri();
  void CrearPanelT();
  void MostrarACS(Instalaciones& instalacion);
  void MostrarMixto(Instalaciones& instalacion);
  void MostrarCale(Instalaciones& instalacion);
  void MostrarRefri(Instalaciones& instalacion);
  void MostrarCaleRefri(Instalaciones& instalacion);
  void MostrarT(Instalaciones& instalacion);
  void MostrarFrio(Instalaciones& instalacion, const std::string& clave);
  void DisponerACS(int& filas);
  void DisponerMixto(int& filas);
  void DisponerCale(int& filas);
  void DisponerRefri(int& filas);
  void DisponerCaleRefri(int& filas);
  void DisponerT(int& filas);
  // The pumps: sizing pass and table fill of the display.
  void DimensionarBombas(Instalaciones& instalacion, const std::string& servicio);
  void RellenarTablaBombas(const Instalaciones& instalacion);
  // The details rule: "Completo", or "Simplificado" with the details shown.
  bool MostrarDetalles() const;
  void RecordarDestino(const Instalaciones& instalacion);
  void AnadirServicioElegido(int perfil);
  // The six rows of the pump table into the installation's pumps; with `conSalto` the DT column too.
  void GuardarTablaBombas(Instalaciones& instalacion, bool conSalto);
  // The dwellings of the type an individual hot-water installation of a
  // block serves (the panel's type); nothing in any other building,
  // typology or service.
  std::optional<float> UnidadesDelTipo(const Instalaciones& instalacion, const std::string& servicio);
  // The change handlers of the choice lists: plain, emitter (tree rebuilt) and root generator.
  void CambioOpcion(const std::string& lista);
  void CambioEmisor(const std::string& lista, bool rehacerArbol);
  void CambioRaiz(const std::string& sufijo);
  void EnlazarOpciones();
  void EnlazarPotencias();
  void EnlazarCatalogo();
  void CambioMarca(const std::string& clave);

  void CrearControles();
  void CrearIzquierda();
  void CrearGenerales();
  void CrearPanelesServicio();
  void CrearTablaBombas();
  void CrearAyuda();
  void EnlazarEventos();
  void ComprobarArea(ui::TEdit* edit);
  // Puts the building switch on the active building's item without running its handler.
  void VolverAEdificioActivo();
  void Cerrar(const std::string& pagina);

  DestinoPanel destino_;
  // The texts (and box selections) of the service panels and the pump table
  // as the window makes them: a new installation starts from these, never
  // from what the panels show of another installation.
  void RecordarDiseno();
  std::map<std::string, std::pair<std::string, int>> diseno_;
  // Ventilation group: controls, drawing and the edits a store must read.
  void CrearVentilacion();
  void EnlazarVentilacion();
  void MostrarVentilacionResidencial(const DatosGenerales& d);
  // Lays the group's left column out by what it shows.
  void ApilarVentilacion();
  // Sizes the systems panel to its page and to what it shows.
  void AjustarPanelEquipos();
  void AjustarArbol();
  std::map<const ui::TControl*, int> arribaDiseno_;  // the outdoor-air rows as designed
  void MostrarVentilacionTerciario(const DatosGenerales& d);
  void ComprobarEditVentilacion(ui::TEdit* edit, const char* clave, int decimales);
  const Edificio* ventilacionDe_ = nullptr;
  // Solar tabs: controls, events, the fill of each tab and the sizing's writes.
  void CrearPestanasSolares();
  void EnlazarPestanasSolares();
  void RellenarPestanaFV(const DatosGenerales& d);
  void RellenarPestanaST(const DatosGenerales& d);
  void MostrarProduccionFV(const equipos::ResultadoFV& r);
  void DimensionarDesde(float superficie);
  // What the store rules read of the tabs: each edit's text and the text last written into it.
  equipos::EdicionesSolares EdicionesDeLasPestanas() const;
  const Edificio* solarFVDe_ = nullptr;
  const Edificio* solarSTDe_ = nullptr;
  int tipoRellenado_ = -1;  // the scheme item the solar-thermal fill selected
  std::vector<const ui::TEdit*> ventilacionTocada_;
  int rellenando_ = 0;
  bool volviendoEdificio_ = false;
  std::map<const ui::TImage*, std::string> imagenes_;
  std::map<const ui::TEdit*, std::string> textosEscritos_;
};

// The window of the current visit (null before and after it).
extern TTEquipos* TEquipos;
