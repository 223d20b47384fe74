#pragma once
// The main window: the project's buildings and the shared state through
// which every other window works with it, the tab router that chains the
// modal windows, the project commands every toolbar calls, the project
// check, small shared routines and the "Titulo" tab with the general data
// of the active building.
//
// The windows the router opens (building editor, systems, results,
// compliance) and the open, save and print steps live in other libraries:
// they register themselves here (RegistrarVentanaRuteada, InstalarPasosProyecto)
// so that this window needs none of them to build. A page whose window is not
// registered tells the user it is not available yet and goes back to "Titulo".

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QImage>

#include "app/model/ventana_principal.h"
#include "app/project/operaciones_ventana.h"
#include "app/ui/main/asistente_reglas.h"
#include "platform/ui/kit.h"

// Program folder set by the program entry before the main window is created
// (without trailing separator). Empty: the folder of the running executable.
extern std::string CarpetaProgramaGlobal;

// The heading of the cadastral grid's last column, whatever the registry.
inline constexpr const char* kParteCatastro = "Parte (3 a 36 nº, letras, - ó _)";

// A speed button of a window's tool bar: its member, name, caption and hint.
struct BotonBarra {
  ui::TSpeedButton** boton;
  const char* nombre;
  const char* texto;
  std::string pista;
};
// Makes the buttons on the tool bar in order, each `ancho` pixels wide,
// with their hints shown.
void CrearBotonesBarra(ui::TToolBar* barra, std::initializer_list<BotonBarra> botones, int ancho);

// The windows the router creates modally, one new instance per visit.
enum class VentanaRuteada { DefEdificio, TEquipos, ResultadosT, HE1 };
using FabricaVentana = std::function<std::unique_ptr<ui::TForm>()>;
// Registers the maker of a routed window; returns the previous one.
FabricaVentana RegistrarVentanaRuteada(VentanaRuteada ventana, FabricaVentana fabrica);

class TForm1;

// The open, save and print steps. Abrir reads a project with the mode in
// TForm1::ModoApertura and returns true when a file was read into the
// project (false when cancelled or refused; the project is then unchanged).
// Guardar writes the project and returns true only when the file was
// written. Imprimir shows the print window.
struct PasosProyecto {
  std::function<bool(TForm1&)> Abrir;
  std::function<bool(TForm1&)> Guardar;
  std::function<void(TForm1&)> Imprimir;
};
// Installs the steps; returns the previous ones.
PasosProyecto InstalarPasosProyecto(PasosProyecto pasos);

class TForm1 : public ui::TForm, public VentanaPrincipal, public OperacionesVentanaPrincipal {
 public:
  TForm1();
  ~TForm1() override;

  // --- Controls --------------------------------------------------------------
  ui::TPageControl* PageControl1;
  ui::TTabSheet *TSTituloAutor, *TSGlobales, *TSEdificio, *TSEquipos, *TSResultados, *TSComparacion, *TSHE1,
      *TBDefinicionD;
  ui::TToolBar* ToolBarPrincipal;
  ui::TSpeedButton *SBAcerca, *SBNuevo, *SBAbrir, *SBGuardar, *SBBorrar, *SBDuplicar, *SpeedButton4;
  ui::TCGauge* CGauge5;
  ui::TRadioGroup* RGEdificio;
  ui::TPanel* Panel44;
  ui::TImage *Image7, *Image5;
  ui::TLabel *Label144, *Label36, *Label38, *Label39, *Label42, *Label44, *Label45, *Label46;
  ui::TMemo* Memo1;
  ui::TBitBtn* BBZonaClimatica;
  ui::TPanel* PanelAbrir;
  ui::TOpenDialog* OpenDialog1;

  // "Titulo" tab.
  ui::TPanel* Panel9;
  ui::TPageControl* PageControl3;
  ui::TTabSheet *TabSheet5, *TabSheet2, *TabSheet3;
  ui::TGroupBox* GBObjetivo;
  ui::TRadioButton *RBCertificacion, *RBCertificacionSolo, *RBSimulacion;
  ui::TRadioGroup* RGModo_Vision;
  ui::TCheckBox* CBModoCalculoInstDefecto;
  ui::TLabel *Label1, *Label4, *Label85, *Label43, *Label32, *Label35, *Label47, *Label12, *Label13;
  ui::TComboBox *CBUso, *CBUsoNuevo, *CBAlcance, *CBTipo_certificado, *CBTipoCalculoHE, *CBmesmin, *CBmesmax;
  ui::TImage* Image1;
  ui::TBitBtn *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn7;
  ui::TEdit* EditVersion;
  ui::TDateTimePicker* DateTimePicker1;
  ui::TGroupBox* GBMagico;

  // The quick building generator, the box GBMagico ("Asistente mágico").
  ui::TLabel* LabelDefinicionExpress;
  ui::TSpeedButton* SpeedButton16;
  ui::TGroupBox *BDGeneralesVA, *GBTipoEdificio, *GBMurosTipo1, *GroupBox4, *GroupBox5, *GroupBox6, *GroupBox7,
      *GroupBox15, *GroupBox17;
  ui::TEdit *EVAcond_2, *ESAcond_2, *ENVBloque_2, *EditDD_2, *EditCB_2, *Enrenov2, *EditFV, *AMUROADI_2,
      *AMUROOL1_2, *ACUBIERTAH1_2, *ASUELOTE1_2, *EAncho_P, *EAlto_P;
  ui::TComboBox *CBAnoConst, *CBInstalacion, *ComboBox1, *CBCriterioACS;
  ui::TBitBtn *BitBtn59, *BitBtn6, *BitBtnBaseDatos, *BitBtn8;
  ui::TLabel* Label50;
  ui::TRadioButton *RadioButton1, *RadioButton3, *RadioButton7, *RBST, *RBSVS, *RBSaLA, *RBSNA, *RBTExt, *RBTaBuh,
      *RBTaLA, *RBPuertaMadera, *RBPuertaMetalica;
  // By orientation N, O, SO, S, SE, E (AMURON1_2 ..., MURONNeta ...).
  std::array<ui::TEdit*, 6> AMURO{}, MURONeta{};
  // By window type 1..4 (size columns 2..5): counts by orientation
  // (ENHUECON_2 ...), sizes, glazing and movable shading.
  std::array<std::array<ui::TEdit*, 6>, 4> ENHUECO{};
  std::array<ui::TEdit*, 4> EAncho{}, EAlto{};
  std::array<ui::TRadioButton*, 4> RBVidrioS{}, RBVidrioD{}, RBSombraN{}, RBSombraP{}, RBSombraV{};

  ui::TPageControl* PageControl5;
  ui::TTabSheet* TabSheet4;
  ui::TEdit *EEdifTitulo, *EEdifDireccion, *EEdifCP, *EEdifCA, *ERefCatastral, *ELegislacion;
  ui::TComboBox *CBProvinciaxml, *CBCiudadxml, *CBEAnoConstruccion, *CBConstruccion, *CBInstTermicas,
      *CBGradoProteccion, *CBCatastro, *CBInalterable;
  ui::TStringGrid *SGCatastro, *SGInalterables;
  ui::TEdit *EValor, *EValor2;
  ui::TButton *BVentanasMas, *BVentanasMenos, *Button1, *Button2;
  ui::TLabel* Label24;
  // On a variant: why its place cannot be changed there (hidden on a base).
  ui::TLabel* LLugarBase;

  ui::TPageControl* PageControl2;
  ui::TTabSheet* TabSheet6;
  ui::TEdit *Easnmxml, *Elatitudxml, *EZTxml, *EZRxml;
  ui::TRadioButton *RadioButton2, *RBPresiontotal;
  ui::TCheckBox* CBZonaclimatica;
  ui::TComboBox *CBEZT, *CBDatabase;
  ui::TLabel* Label11;
  ui::TBitBtn *BitBtn1, *BitBtn10;
  // The same for the climate page.
  ui::TLabel* LLugarBaseClima;

  ui::TPageControl* PageControl6;
  ui::TTabSheet* TabSheet1;
  ui::TEdit *ECertificadorNombre, *ECertificadorNIF, *ECertificadorEmpresa, *ECIFCertificador,
      *ECertificadorDireccion, *ECertificadorCP, *ECertificadorCA, *ECertificadoremail, *ECertificadorMovil;
  ui::TComboBox *ECertificadorProvincia, *ECertificadorLocalidad, *CBTitulacion;
  ui::TSpeedButton *SpeedButton1, *SpeedButton2;

  // "Definición" tab: the stored texts, the improvement panel and the data views.
  ui::TPageControl* PageControl8;
  ui::TTabSheet* TabSheet8;
  ui::TPanel *PanelMejora, *PanelBase;
  ui::TLabel *Label86, *Label87, *Label88, *Label17, *Label23;
  ui::TEdit* Edit1;
  ui::TMemo *MemoDescripcion, *MemoOtrosDatos, *MemoRecomendaciones, *MemoSecuencia;
  ui::TRadioGroup *RGCoste, *RGAmortizacion;
  ui::TGroupBox* GroupBox1;
  ui::TCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9,
      *CheckBox10;
  ui::TTabSheet* TabSheet10;
  ui::TPageControl* PageControl9;
  ui::TTabSheet *TabSheet11, *TabSheet12;
  ui::TLabel *Label18, *Label14;
  ui::TComboBox *CBTipoCompa2, *CBEdificioA, *CBTipoCompa, *CBEdificioB;
  ui::TMemo *MemoD, *MemoA, *MemoB;

  // --- Members ------------------------------------------------------------
  // (Gestor, Registro, CarpetaPrograma, ElementoEditado, ModoApertura,
  // UltimaCarpeta, NombreFichero, Imagen, Plano, EquiposDeCatalogo,
  // AvisoEstancamientoDado, CalculoCancelado, GenerarCertificado and
  // MaxLineasTexto come with VentanaPrincipal.)
  std::array<int, 10> VariablesGraficaMultiple{};
  std::string PaginaElegida;
  std::string PaginaSiguiente;
  std::string CerrarAplicacion;
  std::string ColorPanel;
  bool MostrarNombreEquipo = false;
  bool MostrarRecordatorio = true;
  bool ComparacionPreparada = false;
  std::string CarpetaEjecutable;
  std::string AvisoRecorteTexto;
  std::string EdicionActiva;
  std::string ActualizandoListaEdificios;

  // A fill of the window's controls from the model. While one lives, the
  // handlers the controls fire store nothing: EdicionActiva is "No",
  // ActualizandoListaEdificios "Si" and the window is showing; the three go
  // back to what they were when it ends, on every path. Fills nest. Every
  // fill of the main window and of the building editor's shell holds one.
  class Relleno {
   public:
    explicit Relleno(TForm1& f);
    ~Relleno();
    Relleno(const Relleno&) = delete;
    Relleno& operator=(const Relleno&) = delete;

   private:
    TForm1& f_;
    bool mostrando_;
    std::string edicion_, actualizando_;
  };
  // True while a fill is on.
  bool Rellenando() const { return mostrando_; }
  std::string TipoCerramiento;
  std::string CarpetaActual;
  std::array<int, 366> CalendarioAnual{};
  std::array<float, 20> ValoresAnalisisTecnico{};

  // --- Start-up, layout, shutdown ----------------------------------------
  void FormCreate(ui::TObject* Sender);
  void FormDestroy(ui::TObject* Sender);
  void FormResize(ui::TObject* Sender);
  void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
  void TSResultadosShow(ui::TObject* Sender);
  void HabilitarEdicion();
  static std::string CarpetaDelEjecutable();

  // --- Tab router ------------------------------------------------------------
  void PageControl1Change(ui::TObject* Sender);
  void IrAPagina(std::string pagina);
  bool HayEscaparateResidencial();

  // --- Project actions -------------------------------------------------------
  void ActivarEdificioElegido();
  // True when a file was read into the project (false when the user kept
  // the unsaved work, cancelled the dialog or the file was refused).
  // `cancelado`, when given, tells whether the user kept the unsaved work:
  // then nothing at all happened, and the window that asked stays as it was.
  bool CargarProyecto(bool* cancelado = nullptr);
  // True when the project was written.
  bool GuardarProyecto();
  // The certificate file the last save wrote with GenerarCertificado set
  // ("" when it wrote none).
  std::string CertificadoEscrito;
  // True when the print window was shown.
  bool ImprimirProyecto();
  // The print command: the project check, the calculation of the active
  // building (mode "Todo"; nothing runs while it holds results), then
  // ImprimirProyecto. False, after saying why, when nothing was printed.
  bool ImprimirConCalculo();
  // True when the copy was made.
  bool DuplicarEdificio();
  // The duplicate command: refused at six buildings and when the project
  // check finds a problem (both say so); `antes` runs just before the copy
  // (the caller's store of what it shows). True when the copy was made.
  bool DuplicarComprobado(const std::function<void()>& antes);
  // Asks before discarding unsaved work; false when the user kept it.
  bool NuevoProyecto();
  // The new command: NuevoProyecto, with the "Definición" memos cleared
  // first; false when the user kept the unsaved work.
  bool NuevoProyectoDesdeBoton();
  // Asks first; false when the user kept the building.
  bool BorrarEdificio();
  // After an open or a deletion: "Viejo" active and shown, and the building
  // list rebuilt; returns the number of buildings.
  int MostrarEdificioBase();
  // The building list, the comparison tab and the delete and duplicate
  // buttons for a project of n buildings.
  void BotonesEdificios(int n);
  void ColorearPanelTitulo(const std::string& color);
  void SBNuevoClick(ui::TObject* Sender);
  void SBAbrirClick(ui::TObject* Sender);
  void SpeedButton4Click(ui::TObject* Sender);
  void SBGuardarClick(ui::TObject* Sender);
  void SBDuplicarClick(ui::TObject* Sender);
  void SBBorrarClick(ui::TObject* Sender);
  void SBAcercaClick(ui::TObject* Sender);
  void RGEdificioClick(ui::TObject* Sender);
  void Image5Click(ui::TObject* Sender);
  void Label144Click(ui::TObject* Sender);
  void BBZonaClimaticaClick(ui::TObject* Sender);
  void ToolBarPrincipalClick(ui::TObject* Sender);
  // The project differs from what was last opened, saved or started
  // (results it holds and has not saved count: the save writes them).
  bool ProyectoModificado() const;
  // The only difference is results calculated since (the data are as saved).
  bool SoloResultadosSinGuardar() const;
  // Remembers the project as it is now as the saved state.
  void MarcarProyectoGuardado();

  // --- Project check and queries ---------------------------------------------
  std::string ComprobarDatosProyecto();
  bool DatosAdministrativosCompletos();
  // The results windows' print command: ImprimirProyecto when the
  // administrative data are complete, otherwise a box that nothing is
  // printed, naming every missing field with its tab and page.
  void ImprimirConDatosAdministrativos();
  // The cover picture into `imagen` and its panel shown in front; a picture
  // that cannot be loaded gives the box `aviso` + its path and shows nothing.
  void MostrarPortada(ui::TImage* imagen, ui::TPanel* panel, const std::string& aviso);
  void ReiniciarEstudioModificaciones();
  void AcsConAporteSolar(const Instalaciones& instalacion, std::string& resultado, const std::string& servicio,
                         std::string& alimentacion);
  float NumeroEquiposAcs();

  // --- Shared routines ---------------------------------------------------------
  static std::string NumeroATextoComa(float valor, int decimales);
  float PermeabilidadVentana(int grupo);
  static std::string RutaEjecutable();
  static std::string CarpetaDeRuta(const std::string& ruta);
  // The cross-section picture of a construction; an empty picture when the
  // starting picture is missing, a null one when a placeholder or ground
  // picture cannot be read.
  QImage DibujarCapasCerramiento(const std::vector<std::string>& codigos,
                                                       const std::vector<std::string>& espesores, int numero,
                                                       const std::string& tipo);
  static float CoeficienteSuperficial(const std::string& coeficiente, const std::string& tipo);
  std::string TipoCerramientoDeElemento(const std::string& elemento);

  // --- General data: show and store --------------------------------------------
  void MostrarDatosGenerales();
  // Stores the controls the user changed since the fill for the active
  // building; nothing during a fill.
  void GuardarDatosGenerales();
  void MostrarListaEdificios();
  void SeleccionarZonaClimatica(const std::string& zona);
  void GuardarZonaClimatica(const std::string& zona);
  void TSTituloAutorShow(ui::TObject* Sender);
  void TSTituloAutorExit(ui::TObject* Sender);
  // --- "Definición" tab (definicion.cpp) ------------------------------------
  // Stores the named memo into its text block of the active building: the
  // tab's four memos (blocks 0 and 7) only when the tab was filled for the
  // active building and the memo was edited since; "Memo1" to "Memo6" (blocks
  // 1 to 6) from the results window's memos while it has registered them.
  // More than MaxLineasTexto displayed lines: warning, and the memo is cut.
  void GuardarMemo(const std::string& memo);
  // Fills the texts page (memos of the active building's kind, the benefit
  // boxes, cost, payback and name) from the active building.
  void MostrarDefinicion();
  void TBDefinicionDShow(ui::TObject* Sender);
  // The texts of "Definición" share the height of their page: it does not scroll.
  void AjustarDefinicion();
  void TabSheet8Show(ui::TObject* Sender);
  void MemoRecomendacionesExit(ui::TObject* Sender);
  void MemoDescripcionExit(ui::TObject* Sender);
  void MemoSecuenciaExit(ui::TObject* Sender);
  void MemoOtrosDatosExit(ui::TObject* Sender);
  void CheckBox2Click(ui::TObject* Sender);
  void CheckBox3Click(ui::TObject* Sender);
  void CheckBox4Click(ui::TObject* Sender);
  void CheckBox5Click(ui::TObject* Sender);
  void CheckBox6Click(ui::TObject* Sender);
  void CheckBox7Click(ui::TObject* Sender);
  void CheckBox8Click(ui::TObject* Sender);
  void CheckBox9Click(ui::TObject* Sender);
  void CheckBox10Click(ui::TObject* Sender);
  void RGCosteClick(ui::TObject* Sender);
  void RGAmortizacionClick(ui::TObject* Sender);
  void Edit1Exit(ui::TObject* Sender);
  // Data views.
  void TabSheet10Show(ui::TObject* Sender);
  void CBTipoCompa2Change(ui::TObject* Sender);
  void TabSheet12Show(ui::TObject* Sender);
  void CBEdificioAChange(ui::TObject* Sender);
  // The building switch on this tab: refill and captions.
  void MostrarDefinicionTrasCambio();
  // While the tab is shown, its pages show the active building again (after
  // a deletion or a new project the selector names another building).
  void RefrescarDefinicion();
  // The standard text of an improvement measure (see medidas_mejora.h).
  static std::string TextoMedidaMejora(int numero);
  // The results window's visit and observation memos, by name ("Memo1" to
  // "Memo6"); null for a memo it does not offer. The results window
  // registers it when it is made and registers an empty one when it goes.
  // It must offer only memos it filled for the active building.
  using MemosResultados = std::function<ui::TMemo*(const std::string& nombre)>;
  // Returns the previous provider.
  static MemosResultados RegistrarMemosResultados(MemosResultados proveedor);

  // --- Objective, working mode and use ---------------------------------------
  void RBCertificacionClick(ui::TObject* Sender);
  void RBCertificacionSoloClick(ui::TObject* Sender);
  void RBSimulacionClick(ui::TObject* Sender);
  void RGModo_VisionClick(ui::TObject* Sender);
  void CBModoCalculoInstDefectoClick(ui::TObject* Sender);
  void CBTipoCalculoHEChange(ui::TObject* Sender);
  void CBUsoChange(ui::TObject* Sender);
  void BitBtn3Click(ui::TObject* Sender);
  void BitBtn4Click(ui::TObject* Sender);
  void BitBtn5Click(ui::TObject* Sender);
  void AplicarPerfilUso(const std::string& perfil);

  // --- Quick building generator -----------------------------------------------------
  void SpeedButton16Click(ui::TObject* Sender);
  void BitBtnBaseDatosClick(ui::TObject* Sender);
  void BitBtn8Click(ui::TObject* Sender);
  void BitBtn59Click(ui::TObject* Sender);
  void AMURON1_2Exit(ui::TObject* Sender);
  void RadioButton1Click(ui::TObject* Sender);
  void RadioButton3Click(ui::TObject* Sender);
  void CalcularSuperficieNetaMuros();
  void RellenarTiposInstalacionAsistente();
  // Runs the generator on the active building; false when it did not run.
  bool ConstruirEdificioAsistente();
  // What the box holds now.
  asistente::EntradasAsistente LeerEntradasAsistente() const;

  // --- Location tables and climate -----------------------------------------------
  void CargarProvincias();
  int IndiceProvincia(const std::string& provincia, const std::string& lista);
  void CargarLocalidades(const std::string& provincia, const std::string& lista);
  int IndiceLocalidad(const std::string& localidad, const std::string& lista);
  std::string CapitalDeProvincia(const std::string& provincia);
  std::string ComunidadAutonomaDeProvincia(const std::string& provincia);
  std::string ZonaClimaticaPorAltitud(const std::string& provincia, int altitud);
  void ActualizarLocalizacionClima(const std::string& provincia, const std::string& localidad,
                                   const std::string& modo);
  std::string CabeceraFicheroClima();
  // The building goes to the capital of the province of CBProvinciaxml: its
  // localities, region, location and weather, stored with the general data.
  void LocalizarEnCapital();

  // --- What the project reader calls (OperacionesVentanaPrincipal) -------------
  void ActualizarLocalizacionClima(Edificio& edificio, const std::string& provincia, const std::string& municipio,
                                   const std::string& conAltitud) override;
  void AplicarPerfilUso(Edificio& edificio, const std::string& perfil) override;
  void ReiniciarEstudioModificaciones(Edificio& edificio) override;
  void SituarEValor() override;
  // Reloads the weather of the active building (the calculation object's
  // climate load as far as it concerns this window: title line into Label11,
  // altitude and latitude of the weather file into the climate edits).
  void RecargarClima();
  // The weather file's altitude, shown in the altitude edit (the engine's
  // climate load puts it there by name). It is the weather station's, not
  // the building's: the edit stores it into the building only once the
  // user has typed into it.
  void MostrarAltitudClima(const std::string& texto);
  // The altitude edit left while the zone is chosen by hand: the stored
  // altitude shown again, with its pressure (one box for another text).
  void AltitudConZonaModificada();
  // Who reloads the weather; empty: the active building's calculation object
  // (calculo::CargarClima) or, without the engine, RecargarClima's own reading.
  std::function<void(TForm1&)> CargaClima;

  // --- Certifier -------------------------------------------------------------------
  void ECertificadorProvinciaChange(ui::TObject* Sender);
  void ECertificadorLocalidadChange(ui::TObject* Sender);
  void CBTitulacionChange(ui::TObject* Sender);
  void SpeedButton1Click(ui::TObject* Sender);
  void SpeedButton2Click(ui::TObject* Sender);
  void RecuperarCertificador();
  bool DatosCertificadorCompletos();
  // The item of CBTitulacion carrying exactly this text; -1 for none.
  int IndiceTitulacion(const std::string& titulacion);
  // The certifier file: read where the user's copy or the program folder
  // has it, written into the user's writable data root.
  std::filesystem::path RutaCertificadorLectura() const;
  std::filesystem::path RutaCertificadorEscritura() const;

  // --- Cadastral references, unalterable elements, protection --------------------
  void SGCatastroClick(ui::TObject* Sender);
  // Each column of the cadastral grid as wide as its heading (the grid no
  // narrower than designed), the + and - buttons beside the grid.
  void AjustarRejillaCatastro();
  void EValorExit(ui::TObject* Sender);
  void BVentanasMasClick(ui::TObject* Sender);
  void BVentanasMenosClick(ui::TObject* Sender);
  void CBCatastroChange(ui::TObject* Sender);
  void SGInalterablesClick(ui::TObject* Sender);
  void EValor2Exit(ui::TObject* Sender);
  void CBInalterableExit(ui::TObject* Sender);
  void Button1Click(ui::TObject* Sender);
  void Button2Click(ui::TObject* Sender);
  void CBGradoProteccionChange(ui::TObject* Sender);
  void CBTipo_certificadoClick(ui::TObject* Sender);
  void CBTipo_certificadoChange(ui::TObject* Sender);
  void CBEAnoConstruccionChange(ui::TObject* Sender);
  // Leaving the certificate type or the year of construction: a typed text
  // no item of its list holds is refused with one box, the stored one kept.
  void ListaTecleadaExit(ui::TObject* Sender);
  void CBConstruccionChange(ui::TObject* Sender);
  void CBInstTermicasChange(ui::TObject* Sender);
  // Ends the edit of the grids' floating editors (cadastral references,
  // unalterable elements): each editor's text goes into the cell it was laid
  // over (`guardar`) or is dropped, and the editor hides. Opens, "Añadir",
  // saves and a new project run it first, so that what is typed is kept and
  // no cell takes another cell's text.
  void TerminarEdicionRejillas(bool guardar);
  // The unalterable elements grid into the active building, when it was
  // filled for that building and its rows changed since (wholly empty rows
  // are no element).
  void GuardarInalterables();

  // --- Location and climate handlers -----------------------------------------------
  void CBProvinciaxmlChange(ui::TObject* Sender);
  void CBCiudadxmlChange(ui::TObject* Sender);
  void EasnmxmlChange(ui::TObject* Sender);
  void EasnmxmlExit(ui::TObject* Sender);
  void CBZonaclimaticaClick(ui::TObject* Sender);
  void EZTxmlExit(ui::TObject* Sender);
  void CBEZTChange(ui::TObject* Sender);
  void CBEZTExit(ui::TObject* Sender);
  void RadioButton2Click(ui::TObject* Sender);
  void RBPresiontotalClick(ui::TObject* Sender);
  void EEdifCPChange(ui::TObject* Sender);
  void EEdifCPEnter(ui::TObject* Sender);
  void EEdifCPExit(ui::TObject* Sender);
  void ECertificadorCPEnter(ui::TObject* Sender);
  void ECertificadorCPExit(ui::TObject* Sender);
  void CBDatabaseChange(ui::TObject* Sender);
  void CBmesminChange(ui::TObject* Sender);
  void CBmesmaxChange(ui::TObject* Sender);
  void CBProvinciaxmlClick(ui::TObject* Sender);
  void BitBtn1Click(ui::TObject* Sender);
  void BitBtn7Click(ui::TObject* Sender);
  void BitBtn10Click(ui::TObject* Sender);

  // --- Controls by name (VentanaPrincipal) ---------------------------------------
  using ui::TControl::Visible;
  std::string Texto(const std::string& control) const override;
  void PonerTexto(const std::string& control, const std::string& texto) override;
  // The window's caption, the project's name, and with it that of the
  // windows open in front that show it.
  void PonerTitulo(const std::string& titulo);
  bool Marcado(const std::string& control) const override;
  void PonerMarcado(const std::string& control, bool marcado) override;
  int Indice(const std::string& control) const override;
  void PonerIndice(const std::string& control, int indice) override;
  std::vector<std::string> Elementos(const std::string& control) const override;
  void PonerElementos(const std::string& control, const std::vector<std::string>& elementos) override;
  std::string Celda(const std::string& control, int columna, int fila) const override;
  void PonerCelda(const std::string& control, int columna, int fila, const std::string& texto) override;
  int Filas(const std::string& control) const override;
  void PonerFilas(const std::string& control, int filas) override;
  int Columnas(const std::string& control) const override;
  void PonerColumnas(const std::string& control, int columnas) override;
  bool Visible(const std::string& control) const override;
  void PonerVisible(const std::string& control, bool visible) override;
  bool Habilitado(const std::string& control) const override;
  void PonerHabilitado(const std::string& control, bool habilitado) override;
  void ComoRelleno(const std::function<void()>& cambios) override;

  // A path under the program folder ("\database\Capitales.xml").
  std::filesystem::path RutaDatos(std::string_view relativa) const;

 private:
  void CrearControles();
  void CrearTitulo();
  void CrearDefinicion();
  void CrearDatosProblema();
  void EnlazarDefinicion();
  // The building the "Definición" tab's texts page was filled for (holder,
  // slot and building); its stores write only while that building is the
  // active one. Forgotten when the project is replaced.
  struct DefinicionLlenada {
    const GestorEdifActivo* gestor = nullptr;
    std::string slot;
    const Edificio* edificio = nullptr;
  };
  DefinicionLlenada definicionLlenada_;
  bool DefinicionDelActivo() const;
  void OlvidarDefinicion() { definicionLlenada_ = {}; }
  // One benefit box or band stored into the active building.
  void GuardarCampoMejora(const std::function<void(DatosGenerales&)>& cambio);
  void GuardarCondicion(int indice);
  // The building description into the data views' memos.
  void Describir(const std::string& modo);
  void CrearAsistente();
  void CrearPortada();
  void EnlazarEventos();
  // The open step with the building-list refresh (shared by open and add);
  // true when a file was read.
  bool AbrirConModo();
  // The new project without asking (delete of the only building, new).
  void ReiniciarProyecto();
  // The cadastral grid with one empty reference of the whole building
  // (part "Completo"), as a change of registry format leaves it.
  void ReiniciarReferenciasCatastrales();
  // Asks before discarding unsaved work; true to go on.
  bool ConfirmarDescarte();
  void PanelAyuda(const std::string& imagen, bool ocultarCreditos);
  void MostrarVentanaNoDisponible(const std::string& pagina);
  bool EsZonaConocida(const std::string& zona) const;
  // The zone list offers the zones of the province's territory only.
  void OfrecerZonasDeProvincia(const std::string& provincia);
  // `guardar` false: the controls only (a fill stores nothing).
  void ActualizarLocalizacion(Edificio& edificio, const std::string& provincia, const std::string& localidad,
                              const std::string& modo, bool controles, bool guardar = true);
  std::filesystem::path RutaFicheroClima(const std::string& carpetaConjunto, const std::string& zona) const;

  // What the project holds, compared to tell unsaved work: every record,
  // the counts of zones, window groups, systems and materials, the U values
  // and the cadastral references grid.
  struct Huella;
  std::unique_ptr<Huella> TomarHuella() const;
  std::unique_ptr<Huella> huellaGuardada_;
  // True while a fill runs (Relleno): the buttons, boxes and lists it sets
  // run none of their handlers.
  bool mostrando_ = false;
  // The origin of the building shown (0: the base or one of its variants).
  // «Modificar Zona climática» shows the project's box for origin 0 and an
  // added building's own for its origin; the project's waits in
  // zonaProyecto_ meanwhile.
  int origenMostrado_ = 0;
  bool zonaProyecto_ = false;
  void MostrarCajaZona();
  // The pressure buttons show a building's base's choice.
  void MostrarPresion();
  // A variant stands where its base stands (its place is its base's): on a
  // variant the location controls of the page (province, municipality,
  // altitude, pressure, zone box and list, data set) show its base's place
  // and take no edit, and a hint on each page says so; on a base they are
  // open. A variant's postal code is its own, but names no data set.
  void MostrarLugarDeLaBase();
  // True while the building shown is a variant, whose place is its base's.
  bool LugarDeOtro() const;
  // After anything that may have changed a base's place: its variants take
  // it (clearing their results).
  void LlevarLugarAVariantes();
  // The altitude edit shows the weather file's altitude (none typed since).
  bool altitudDeClima_ = false;
  bool poniendoAltitudClima_ = false;
  // The postal codes (building's, certifier's) shown when their edits were
  // entered or last filled: what a refused entry shows again.
  std::string cpAlEntrar_, cpCertificadorAlEntrar_;
  // What the fills showed in the controls the stores read, and for which
  // building. A store writes a field only when its control now differs from
  // what was shown for the active building: a control nobody edited, or one
  // filled for another building, stores nothing.
  struct Mostrado {
    const Edificio* edificio = nullptr;
    std::string estado;
  };
  std::map<const ui::TControl*, Mostrado> mostrado_;
  static std::string EstadoControl(const ui::TControl* c);
  void RecordarMostrado(std::initializer_list<const ui::TControl*> controles);
  bool Editado(const ui::TControl* c) const;
  // The general-data controls as they are now become what was shown.
  void RecordarGenerales();
  // A grid's floating editor and the cell it stands over (-1: none). Leaving
  // the editor writes its text into that cell, never into another, and only
  // when it was typed into (it differs from what it was laid there with).
  struct EditorCelda {
    ui::TStringGrid* rejilla = nullptr;
    ui::TWinControl* editor = nullptr;
    int col = -1, fila = -1;
    std::string mostrado;
  };
  std::array<EditorCelda, 3> editoresCelda_{};
  // The building the unalterable elements grid was filled for, the elements
  // it then held and the rows shown for them.
  const Edificio* inalterablesDe_ = nullptr;
  std::vector<ElementoInalterable> inalterablesModelo_, inalterablesMostrados_;
  std::vector<ElementoInalterable> FilasInalterables() const;
  void MostrarInalterables(const DatosGenerales& d);
  EditorCelda& EditorDe(const ui::TWinControl* editor);
  // Lays the editor over its grid's current cell, showing that cell's text;
  // `enfocar`: shown with the keyboard in it, as a click on the cell does.
  void ColocarEditorCelda(EditorCelda& e, bool enfocar);
  void DejarEditorCelda(EditorCelda& e, bool guardar);
  // The unalterable elements' editors over the first row, each on its
  // column; `soloSueltos`: only those that stand over no cell.
  void ReposarEditoresInalterables(bool soloSueltos = false);
  // Editors that stand over a cell and are not being typed into show that
  // cell's text again (a fill changed the grid under them).
  void ReflejarEditoresCelda();
  bool creado_ = false;
  // The figures of the quick generator's box typed since it was opened: a
  // pair its ties bind is named once both are.
  std::set<asistente::Figura> tecleadasAsistente_;
};

// Values of the Titulo tab's lists, in item order.
namespace listas_titulo {
extern const std::vector<std::string> Usos;
extern const std::vector<std::string> UsosTerciarios;
extern const std::vector<std::string> TiposCertificado;
extern const std::vector<std::string> Reformas;          // items, as the list shows them
extern const std::vector<std::string> ReformasGuardadas; // stored texts
extern const std::vector<std::string> Titulaciones;
extern const std::vector<std::string> ZonasClimaticas;
extern const std::vector<std::string> AnosConstruccion;
extern const std::vector<std::string> NormasEdificacion;
extern const std::vector<std::string> NormasInstalaciones;
extern const std::vector<std::string> GradosProteccion;
extern const std::vector<std::string> RegistrosCatastro;
extern const std::vector<std::string> ElementosInalterables;
extern const std::vector<std::string> ConjuntosClima;
}  // namespace listas_titulo
