// The main window: its controls, creation, layout, shutdown and the access
// to its controls by name.

#include "app/ui/main/form1.h"

#include "app/entry/rutinas/basicas/validacion_rangos.h"

#include <unistd.h>

#include <filesystem>

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/ui/main/reglas.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/listas_mostradas.h"
#include "platform/rtl/filtros.h"
#include "app/model/version.h"

std::string CarpetaProgramaGlobal;

namespace listas_titulo {
const std::vector<std::string> Usos = {"Vivienda Unifamiliar",
                                       "Edificios en Bloque",
                                       "Vivienda dentro de un Bloque",
                                       "Terciario 8h Carga interna Baja",
                                       "Terciario 8h Carga interna Media",
                                       "Terciario 8h Carga interna Alta",
                                       "Terciario 12h Carga interna Baja",
                                       "Terciario 12h Carga interna Media",
                                       "Terciario 12h Carga interna Alta",
                                       "Terciario 16h Carga interna Baja",
                                       "Terciario 16h Carga interna Media",
                                       "Terciario 16h Carga interna Alta",
                                       "Terciario 24h Carga interna Baja",
                                       "Terciario 24h Carga interna Media",
                                       "Terciario 24h Carga interna Alta",
                                       "Terciario Perfil Usuario"};
const std::vector<std::string> UsosTerciarios = {"ResidencialPublico", "Administrativo", "Sanitario",
                                                 "Comercial",          "Docente",        "Cultural",
                                                 "Deportivo",          "Restauración",   "Transporte",
                                                 "ActividadesRecreativas", "Religioso",  "Otro"};
const std::vector<std::string> TiposCertificado = {"Existente",         "ProyectoNuevaConstruccion",
                                                   "ProyectoAmpliacion", "ProyectoReforma",
                                                   "ObraNuevaConstruccion", "ObraAmpliacion", "ObraReforma"};
const std::vector<std::string> Reformas = {"Reforma >25% envolvente + Clima + ACS",
                                           "Reforma <25% envolvente + Clima + ACS",
                                           "Reforma >25% envolvente + Clima ",
                                           "Reforma <25% envolvente + Clima ",
                                           "Reforma >25% envolvente + ACS",
                                           "Reforma <25% envolvente + ACS",
                                           "Reforma >25% envolvente ",
                                           "Reforma <25% envolvente"};
const std::vector<std::string> ReformasGuardadas = {"Reforma >25% envolvente + Clima + ACS",
                                                    "Reforma <25% envolvente + Clima + ACS",
                                                    "Reforma >25% envolvente + Clima",
                                                    "Reforma <25% envolvente + Clima",
                                                    "Reforma >25% envolvente + ACS",
                                                    "Reforma <25% envolvente + ACS",
                                                    "Reforma >25% envolvente",
                                                    "Reforma <25% envolvente"};
const std::vector<std::string> Titulaciones = {"Arquitectura",
                                               "Arquitectura técnica o aparejadores",
                                               "Ingenierría Aeronáutica",
                                               "Ingeniería Agrónoma",
                                               "Ingeniería de Caminos, Canales y Puertos",
                                               "Ingeniería Industrial",
                                               "Ingeniería de Minas",
                                               "Ingeniería de Montes",
                                               "Ingeniería Naval y Oceánica",
                                               "Ingeniería dde Telecomunicación",
                                               "Ingeniería Técnica Aeronáutica",
                                               "Ingeniería Técnia Agrícola",
                                               "Ingeniería Técnica Forestal",
                                               "Ingeniería Técnica Industrial",
                                               "Ingeniería Técnica de Minas",
                                               "Ingeniería Técnica Naval",
                                               "Ingeniería Técnica de Obras Públicas",
                                               "Ingeniería Técnica Telecomunicación",
                                               "Ingeneiería Técnica Topógrafía",
                                               "Ingeniería Química",
                                               "Otra(.*)"};
const std::vector<std::string> ZonasClimaticas = {
    "A4",     "A3",     "B4",     "B3",     "C1",  "C2",  "C3",  "C4",  "D1",  "D2",  "D3",
    "E1",     "alfa1c", "alfa2c", "alfa3c", "alfa4c", "A1c", "A2c", "A3c", "A4c", "B1c", "B2c",
    "B3c",    "B4c",    "C1c",    "C2c",    "C3c", "C4c", "D1c", "D2c", "D3c", "E1c"};
const std::vector<std::string> AnosConstruccion = {"ANTE-1900", "1900-1939", "1940-1959", "1960-1978",
                                                   "1979-2005", "2006-2012", "2013-2018", "POST-2018"};
const std::vector<std::string> NormasEdificacion = {"ANTE_NBE_CT_79", "NBE_CT_79", "CTE_DB_HE_2006",
                                                    "CTE_DB_HE_2013", "CTE_DB_HE_2019"};
const std::vector<std::string> NormasInstalaciones = {"ANTE_RD_1490_1975", "RD_1490_1975", "RICCACS_RD_1618_1980",
                                                      "RITE_1998",         "RITE_2007",    "RITE_2013",
                                                      "RITE_2021"};
const std::vector<std::string> GradosProteccion = {"Ninguna", "Integral", "Estructural", "Ambiental"};
const std::vector<std::string> RegistrosCatastro = {"DGC", "AFA", "BFA", "GFA", "RRTN"};
const std::vector<std::string> ElementosInalterables = {"Ninguno", "Fachada", "Cubierta", "Portal",
                                                        "Escaleras", "Patio",  "Otro"};
const std::vector<std::string> ConjuntosClima = {"Oficial", "1992", "2002", "2012", "2022"};
}  // namespace listas_titulo

using namespace ui;

namespace {

template <typename T>
T* Poner(TWinControl* padre, const char* nombre, int x, int y, int w, int h) {
  return Crear<T>(padre, nombre, x, y, w, h);
}

TLabel* Etiqueta(TWinControl* padre, const char* nombre, const char* texto, int x, int y) {
  auto* l = new TLabel(padre, nombre);
  l->SetBounds(x, y, 100, 16);
  l->SetCaption(texto);
  return l;
}

TComboBox* Lista(TWinControl* padre, const char* nombre, int x, int y, int w, const std::vector<std::string>& items,
                 TComboBoxStyle estilo) {
  auto* c = Crear<TComboBox>(padre, nombre, x, y, w, 21);
  c->SetStyle(estilo);
  c->Items->Assign(items);
  c->SetDropDownCount(16);
  return c;
}

int Anonimos = 0;
std::string SinNombre() { return "EtiquetaTitulo" + std::to_string(++Anonimos); }

}  // namespace

// ---------------------------------------------------------------------------
// The saved state of the project, to tell unsaved work.
// ---------------------------------------------------------------------------

struct TForm1::Huella {
  struct Edif {
    bool existe = false;
    DatosGenerales datos;
    Localizacion localizacion;
    CondicionesLocalidad condiciones;
    ObstaculosRemotos obstaculos;
    Ventilacion ventilacion;
    Construccion construccion;
    EstudioModificaciones estudio;
    int recintos = 0, huecos = 0, sistemas = 0, materiales = 0;
    std::vector<float> u;
    // The save writes the results a building holds.
    bool resultados = false;
    bool operator==(const Edif&) const = default;
  };
  std::vector<Edif> edificios;
  std::vector<std::vector<std::string>> catastro;
  bool operator==(const Huella&) const = default;
};

namespace {

std::vector<std::vector<std::string>> FilasDe(const TStringGrid* g) {
  std::vector<std::vector<std::string>> f;
  for (int r = 0; r < g->RowCount(); ++r) f.push_back(g->Fila(r));
  return f;
}

}  // namespace

std::unique_ptr<TForm1::Huella> TForm1::TomarHuella() const {
  auto h = std::make_unique<Huella>();
  for (const char* nombre : GestorEdifActivo::NombresEdificios) {
    if (std::string(nombre) == "Referencia") continue;
    Huella::Edif e;
    if (const Edificio* ed = Gestor->GetEdificio(nombre)) {
      e.existe = true;
      e.datos = ed->GetDatosGenerales();
      e.localizacion = ed->GetLocalizacion();
      e.condiciones = ed->GetCondicionesLocalidad();
      e.obstaculos = ed->GetObstaculosRemotos();
      e.ventilacion = ed->GetVentilacion();
      e.construccion = ed->GetConstruccion();
      // A figure the compliance check derives and the project file does not keep.
      e.construccion.fRsi_min = 0;
      e.estudio = ed->GetEstudioModificaciones();
      e.recintos = ed->NumRecintos();
      e.huecos = ed->NumHuecos();
      e.sistemas = ed->NumSistemasResidenciales();
      e.materiales = ed->NumMateriales();
      for (int s = 0; s < Edificio::NumComposiciones; ++s) e.u.push_back(ed->GetComposicion(s)->U);
      e.resultados = ed->TieneResultados();
    }
    h->edificios.push_back(std::move(e));
  }
  h->catastro = FilasDe(SGCatastro);
  return h;
}

bool TForm1::ProyectoModificado() const { return !huellaGuardada_ || !(*TomarHuella() == *huellaGuardada_); }

bool TForm1::SoloResultadosSinGuardar() const {
  if (!huellaGuardada_) return false;
  Huella ahora = *TomarHuella();
  if (ahora == *huellaGuardada_) return false;
  Huella antes = *huellaGuardada_;
  // Besides the results, what a run derives and stores back into the
  // records: the largest air change, the solar pumps' energy, the local
  // conditions of the tables and the weather file's latitude.
  for (Huella* h : {&ahora, &antes})
    for (Huella::Edif& e : h->edificios) {
      e.resultados = false;
      e.ventilacion.IntercambioAire = 0;
      e.datos.WBombRECST = e.datos.WBombCAPST = e.datos.WBombDEPST = 0;
      e.condiciones = {};
      e.localizacion.latitud = 0;
    }
  return ahora == antes;
}

void TForm1::MarcarProyectoGuardado() { huellaGuardada_ = TomarHuella(); }

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

TForm1::TForm1() : TForm("Form1") {
  Form1 = this;
  SetCaption("Nuevo.xml");
  SetBounds(0, 0, 1280, 900);
  CrearControles();
  EnlazarEventos();
  DoCreate();
  creado_ = true;
}

TForm1::~TForm1() {
  DoDestroy();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CrearControles() {
  PageControl1 = Poner<TPageControl>(this, "PageControl1", 0, 0, 1260, 860);
  TSTituloAutor = new TTabSheet(PageControl1, "TSTituloAutor");
  TSTituloAutor->SetCaption("Título");
  TSGlobales = new TTabSheet(PageControl1, "TSGlobales");
  TSGlobales->SetCaption("Global");
  TSEdificio = new TTabSheet(PageControl1, "TSEdificio");
  TSEdificio->SetCaption("Edificio");
  TSEquipos = new TTabSheet(PageControl1, "TSEquipos");
  TSEquipos->SetCaption("Instalaciones");
  TSResultados = new TTabSheet(PageControl1, "TSResultados");
  TSResultados->SetCaption("Certificación");
  TSComparacion = new TTabSheet(PageControl1, "TSComparacion");
  TSComparacion->SetCaption("Comparación");
  TSHE1 = new TTabSheet(PageControl1, "TSHE1");
  TSHE1->SetCaption("HE");
  TBDefinicionD = new TTabSheet(PageControl1, "TBDefinicionD");
  TBDefinicionD->SetCaption("Definición");

  CrearTitulo();
  CrearDefinicion();
  CrearPortada();

  ToolBarPrincipal = Poner<TToolBar>(this, "ToolBarPrincipal", 860, 0, 400, 24);
  CrearBotonesBarra(ToolBarPrincipal,
                    {{&SBAcerca, "SBAcerca", "Acerca", version::Pista() + " Acerca de."},
                     {&SBNuevo, "SBNuevo", "Nuevo", "Nuevo proyecto"},
                     {&SBAbrir, "SBAbrir", "Abrir", "Abrir proyecto"},
                     {&SBGuardar, "SBGuardar", "Guardar", "Guardar"},
                     {&SBBorrar, "SBBorrar", "Borrar", "Borrar edificio"},
                     {&SBDuplicar, "SBDuplicar", "Duplicar", "Crear edificio mejorado (duplica actual)"},
                     {&SpeedButton4, "SpeedButton4", "Añadir", "Anadir edificios al proyecto actual"}},
                    50);
  CGauge5 = Poner<TCGauge>(ToolBarPrincipal, "CGauge5", 0, 2, 40, 18);

  RGEdificio = Poner<TRadioGroup>(this, "RGEdificio", 1003, 25, 240, 40);
  RGEdificio->SetCaption("Edificio");
  RGEdificio->Items->Add("Base");
  RGEdificio->SetColumns(1);

  PanelAbrir = Poner<TPanel>(this, "PanelAbrir", 450, 350, 320, 40);
  PanelAbrir->SetCaption("Abriendo fichero ....................");
  PanelAbrir->SetColor(clWhite);
  PanelAbrir->Hide();

  OpenDialog1 = new TOpenDialog(this, "OpenDialog1");
  OpenDialog1->SetFilter(rtl::kFiltroProyectoOTexto);
}

void CrearBotonesBarra(TToolBar* barra, std::initializer_list<BotonBarra> botones, int ancho) {
  for (const BotonBarra& b : botones) {
    *b.boton = Poner<TSpeedButton>(barra, b.nombre, 0, 0, ancho, 22);
    (*b.boton)->SetCaption(b.texto);
    // Each caption keeps some air inside its button's frame.
    const int texto = QFontMetrics((*b.boton)->Widget()->font()).horizontalAdvance(QString::fromUtf8(b.texto));
    (*b.boton)->SetWidth(std::max(ancho - 8, texto + 10));
    (*b.boton)->SetHint(b.pista);
    (*b.boton)->SetShowHint(true);
  }
}

void TForm1::CrearTitulo() {
  Panel9 = Poner<TPanel>(TSTituloAutor, "Panel9", 0, 0, 1250, 830);
  Panel9->SetBevelOuter(bvNone);
  Panel9->SetColor(clWhite);
  PageControl3 = Poner<TPageControl>(Panel9, "PageControl3", 5, 5, 1080, 640);
  TabSheet5 = new TTabSheet(PageControl3, "TabSheet5");
  TabSheet5->SetCaption("Objetivo, tipología y condiciones cálculo");
  TabSheet2 = new TTabSheet(PageControl3, "TabSheet2");
  TabSheet2->SetCaption("Datos del edificio y zona climática");
  TabSheet3 = new TTabSheet(PageControl3, "TabSheet3");
  TabSheet3->SetCaption("Datos del Certificador");

  // Objective, type and calculation conditions.
  TWinControl* p = TabSheet5;
  GBObjetivo = Poner<TGroupBox>(p, "GBObjetivo", 10, 10, 430, 100);
  GBObjetivo->SetCaption("Objetivo de aplicación del programa");
  RBCertificacion = Poner<TRadioButton>(GBObjetivo, "RBCertificacion", 10, 20, 400, 20);
  RBCertificacion->SetCaption("Certificación Energética y Cumplimiento CTE 2022");
  RBCertificacionSolo = Poner<TRadioButton>(GBObjetivo, "RBCertificacionSolo", 10, 45, 400, 20);
  RBCertificacionSolo->SetCaption("Certificación Energética");
  RBCertificacionSolo->SetChecked(true);
  RBSimulacion = Poner<TRadioButton>(GBObjetivo, "RBSimulacion", 10, 70, 400, 20);
  RBSimulacion->SetCaption("Simulación Energética Libre");
  RGModo_Vision = Poner<TRadioGroup>(p, "RGModo_Vision", 460, 10, 180, 70);
  RGModo_Vision->SetCaption("Modo de trabajo");
  RGModo_Vision->Items->Assign(std::vector<std::string>{"Simplificado", "Completo"});
  CBModoCalculoInstDefecto = Poner<TCheckBox>(p, "CBModoCalculoInstDefecto", 660, 20, 220, 20);
  CBModoCalculoInstDefecto->SetCaption("Con equipos por defecto");

  Label1 = Etiqueta(p, "Label1", "Uso:", 10, 130);
  CBUso = Lista(p, "CBUso", 150, 126, 300, listas_titulo::Usos, csDropDownList);
  Label4 = Etiqueta(p, "Label4", "Uso terciario:", 470, 130);
  CBUsoNuevo = Lista(p, "CBUsoNuevo", 580, 126, 220, listas_titulo::UsosTerciarios, csDropDownList);
  basicas::MostrarComo(CBUsoNuevo, basicas::ListaMostrada::UsoTerciario);
  Label85 = Etiqueta(p, "Label85", "Tipo certificado:", 10, 160);
  CBTipo_certificado = Lista(p, "CBTipo_certificado", 150, 156, 300, listas_titulo::TiposCertificado, csDropDown);
  basicas::MostrarComo(CBTipo_certificado, basicas::ListaMostrada::TipoCertificado);
  CBTipo_certificado->SetItemIndex(1);
  Label32 = Etiqueta(p, "Label32", "Alcance:", 470, 160);
  CBAlcance = Lista(p, "CBAlcance", 580, 156, 220, {"Completo", "Parte"}, csDropDownList);
  Label43 = Etiqueta(p, "Label43", "Tipo de reforma:", 10, 190);
  CBTipoCalculoHE = Lista(p, "CBTipoCalculoHE", 150, 186, 300, listas_titulo::Reformas, csDropDownList);
  std::vector<std::string> meses;
  for (int m = static_cast<int>(rangos::RangoMesVerano().minimo); m <= static_cast<int>(rangos::RangoMesVerano().maximo);
       ++m)
    meses.push_back(std::to_string(m));
  Label12 = Etiqueta(p, "Label12", "Mes inicio verano:", 10, 220);
  CBmesmin = Lista(p, "CBmesmin", 150, 216, 60, meses, csDropDownList);
  CBmesmin->SetItemIndex(6);
  Label13 = Etiqueta(p, "Label13", "Mes fin verano:", 230, 220);
  CBmesmax = Lista(p, "CBmesmax", 340, 216, 60, meses, csDropDownList);
  CBmesmax->SetItemIndex(9);
  Label12->Hide();
  Label13->Hide();
  CBmesmin->Hide();
  CBmesmax->Hide();
  Image1 = Poner<TImage>(p, "Image1", 10, 250, 40, 40);
  Label35 = Etiqueta(p, "Label35", "Aplicabilidad", 60, 252);
  Label47 = Etiqueta(p, "Label47", "HE0  HE1  HE4", 60, 272);
  BitBtn3 = Poner<TBitBtn>(p, "BitBtn3", 180, 250, 50, 25);
  BitBtn3->SetCaption("HE0");
  BitBtn4 = Poner<TBitBtn>(p, "BitBtn4", 235, 250, 50, 25);
  BitBtn4->SetCaption("HE1");
  BitBtn5 = Poner<TBitBtn>(p, "BitBtn5", 290, 250, 50, 25);
  BitBtn5->SetCaption("HE4");
  BitBtn7 = Poner<TBitBtn>(p, "BitBtn7", 345, 250, 30, 25);
  BitBtn7->SetCaption("?");
  for (TControl* b : {static_cast<TControl*>(BitBtn3), static_cast<TControl*>(BitBtn4),
                      static_cast<TControl*>(BitBtn5), static_cast<TControl*>(BitBtn7)}) {
    b->SetHint("Requisitos reglamentarios");
    b->SetShowHint(true);
  }
  Etiqueta(p, "Label2", "Versión:", 10, 320);
  EditVersion = Poner<TEdit>(p, "EditVersion", 150, 316, 200, 21);
  EditVersion->SetText(std::string(version::kTexto));
  EditVersion->SetReadOnly(true);
  EditVersion->SetHint("Versión del programa, no modificable");
  EditVersion->SetShowHint(true);
  Etiqueta(p, "Label3", "Fecha certificado:", 380, 320);
  DateTimePicker1 = Poner<TDateTimePicker>(p, "DateTimePicker1", 500, 316, 120, 21);
  GBMagico = Poner<TGroupBox>(p, "GBMagico", 660, 250, 300, 120);
  GBMagico->SetCaption("Asistente mágico");
  CrearAsistente();

  // Building data and climate zone.
  PageControl5 = Poner<TPageControl>(TabSheet2, "PageControl5", 5, 5, 620, 600);
  TabSheet4 = new TTabSheet(PageControl5, "TabSheet4");
  TabSheet4->SetCaption("Edificio (campos administrativos  obligatorios en Certificación Energética)");
  p = TabSheet4;
  Etiqueta(p, SinNombre().c_str(), "Nombre del edificio:", 10, 14);
  EEdifTitulo = Poner<TEdit>(p, "EEdifTitulo", 165, 10, 430, 21);
  Etiqueta(p, SinNombre().c_str(), "Dirección:", 10, 42);
  EEdifDireccion = Poner<TEdit>(p, "EEdifDireccion", 165, 38, 430, 21);
  Etiqueta(p, SinNombre().c_str(), "Provincia:", 10, 70);
  CBProvinciaxml = Lista(p, "CBProvinciaxml", 165, 66, 250, {}, csDropDownList);
  CBProvinciaxml->SetDropDownCount(26);
  Etiqueta(p, SinNombre().c_str(), "CP:", 430, 70);
  EEdifCP = Poner<TEdit>(p, "EEdifCP", 460, 66, 100, 21);
  Etiqueta(p, SinNombre().c_str(), "Municipio:", 10, 98);
  CBCiudadxml = Lista(p, "CBCiudadxml", 165, 94, 250, {}, csDropDownList);
  CBCiudadxml->SetDropDownCount(30);
  LLugarBase = Etiqueta(p, "LLugarBase", "", 430, 92);
  LLugarBase->SetAutoSize(false);
  LLugarBase->SetWordWrap(true);
  LLugarBase->SetBounds(430, 90, 185, 58);
  LLugarBase->Hide();
  Etiqueta(p, SinNombre().c_str(), "Comunidad Autónoma:", 10, 126);
  EEdifCA = Poner<TEdit>(p, "EEdifCA", 165, 122, 250, 21);
  EEdifCA->SetReadOnly(true);
  EEdifCA->SetColor(clSilver);
  Etiqueta(p, SinNombre().c_str(), "Ref.catastral:", 10, 154);
  ERefCatastral = Poner<TEdit>(p, "ERefCatastral", 165, 150, 300, 21);
  Etiqueta(p, SinNombre().c_str(), "Año construcción:", 10, 182);
  CBEAnoConstruccion = Lista(p, "CBEAnoConstruccion", 165, 178, 150, listas_titulo::AnosConstruccion, csDropDown);
  CBEAnoConstruccion->SetText("POST-2018");
  // A year is one of its items too, as the rule book's list takes it.
  CBEAnoConstruccion->SetTomaTambien([](std::string_view t) {
    return !t.empty() && rangos::MotivoOpcion(*rangos::OpcionDeHoja("AnoConstruccion"), t).empty();
  });
  Etiqueta(p, SinNombre().c_str(), "Norma Edificación:", 10, 210);
  CBConstruccion = Lista(p, "CBConstruccion", 165, 206, 200, listas_titulo::NormasEdificacion, csDropDown);
  basicas::MostrarComo(CBConstruccion, basicas::ListaMostrada::NormaEdificacion);
  CBConstruccion->SetText("CTE_DB_HE_2019");
  Etiqueta(p, SinNombre().c_str(), "Norma Inst. Térmicas:", 10, 238);
  CBInstTermicas = Lista(p, "CBInstTermicas", 165, 234, 200, listas_titulo::NormasInstalaciones, csDropDown);
  basicas::MostrarComo(CBInstTermicas, basicas::ListaMostrada::NormaInstalaciones);
  CBInstTermicas->SetText("RITE_2021");
  Etiqueta(p, SinNombre().c_str(), "Otra legislación:", 10, 266);
  ELegislacion = Poner<TEdit>(p, "ELegislacion", 165, 262, 430, 21);
  Etiqueta(p, SinNombre().c_str(), "Registro:", 10, 294);
  CBCatastro = Lista(p, "CBCatastro", 165, 290, 70, listas_titulo::RegistrosCatastro, csDropDownList);
  CBCatastro->SetItemIndex(0);
  // Where the registry formats of the references are explained.
  // The registry list is narrow enough ("RRTN") to leave the guide's name its room.
  Etiqueta(p, "LGuiaCatastro", "Ver: Guia_incorporacion_ReferenciasCatastrales-20260710.pdf", 241, 294)
      ->SetBounds(241, 294, 378, 16);
  SGCatastro = Poner<TStringGrid>(p, "SGCatastro", 10, 318, 540, 51);
  SGCatastro->SetColCount(3);
  SGCatastro->SetRowCount(2);
  SGCatastro->SetFixedCols(0);
  SGCatastro->SetFixedRows(1);
  SGCatastro->SetDefaultColWidth(178);
  SGCatastro->SetCell(2, 1, "Completo");
  SGCatastro->SetSelection({0, 1, 0, 1});
  EValor = Poner<TEdit>(p, "EValor", 11, 343, 178, 24);
  BVentanasMas = Poner<TButton>(p, "BVentanasMas", 555, 318, 25, 25);
  BVentanasMas->SetCaption("+");
  BVentanasMenos = Poner<TButton>(p, "BVentanasMenos", 585, 318, 25, 25);
  BVentanasMenos->SetCaption("-");
  Etiqueta(p, SinNombre().c_str(), "Grado de protección:", 10, 424);
  CBGradoProteccion = Lista(p, "CBGradoProteccion", 165, 420, 150, listas_titulo::GradosProteccion, csDropDownList);
  CBGradoProteccion->SetItemIndex(0);
  Label24 = Etiqueta(p, "Label24", "Elemento inalterable", 10, 450);
  SGInalterables = Poner<TStringGrid>(p, "SGInalterables", 10, 470, 560, 51);
  SGInalterables->SetColCount(2);
  SGInalterables->SetRowCount(2);
  SGInalterables->SetFixedCols(0);
  SGInalterables->SetFixedRows(1);
  SGInalterables->SetColWidths(0, 120);
  SGInalterables->SetSelection({1, 1, 1, 1});
  EValor2 = Poner<TEdit>(p, "EValor2", 131, 495, 300, 24);
  CBInalterable = Lista(p, "CBInalterable", 11, 495, 120, listas_titulo::ElementosInalterables, csDropDown);
  // The kind of an unalterable element is the certifier's own word where
  // none of the items fits: a typed text is taken as it stands.
  CBInalterable->SetTomaTambien([](std::string_view) { return true; });
  editoresCelda_ = {EditorCelda{SGCatastro, EValor, -1, -1, {}}, EditorCelda{SGInalterables, EValor2, -1, -1, {}},
                    EditorCelda{SGInalterables, CBInalterable, -1, -1, {}}};
  Button1 = Poner<TButton>(p, "Button1", 575, 470, 25, 25);
  Button1->SetCaption("+");
  Button2 = Poner<TButton>(p, "Button2", 575, 500, 25, 25);
  Button2->SetCaption("-");

  PageControl2 = Poner<TPageControl>(TabSheet2, "PageControl2", 630, 5, 420, 370);
  TabSheet6 = new TTabSheet(PageControl2, "TabSheet6");
  TabSheet6->SetCaption("Zona climática");
  p = TabSheet6;
  Etiqueta(p, SinNombre().c_str(), "a.s.n.m. (m):", 10, 14);
  Easnmxml = Poner<TEdit>(p, "Easnmxml", 150, 10, 80, 21);
  Easnmxml->SetText("6");
  Easnmxml->SetHint("Altura sobre el nivel del mar, debe estar entre 0 y 3000 m");
  Easnmxml->SetShowHint(true);
  Etiqueta(p, SinNombre().c_str(), "Latitud:", 10, 42);
  Elatitudxml = Poner<TEdit>(p, "Elatitudxml", 150, 38, 80, 21);
  Elatitudxml->SetText("39");
  Elatitudxml->SetReadOnly(true);
  Elatitudxml->SetColor(clSilver);
  Elatitudxml->SetHint("El valor debe estar entre -90 y +90º");
  RadioButton2 = Poner<TRadioButton>(p, "RadioButton2", 10, 66, 300, 20);
  RadioButton2->SetCaption("Presión total 101325 Pa");
  RadioButton2->SetChecked(true);
  RBPresiontotal = Poner<TRadioButton>(p, "RBPresiontotal", 10, 90, 380, 20);
  RBPresiontotal->SetCaption("Función de la altura ");
  CBZonaclimatica = Poner<TCheckBox>(p, "CBZonaclimatica", 10, 118, 250, 20);
  CBZonaclimatica->SetCaption("Modificar Zona climática");
  Etiqueta(p, SinNombre().c_str(), "Zona climática:", 10, 150);
  EZTxml = Poner<TEdit>(p, "EZTxml", 150, 146, 60, 21);
  EZTxml->SetText("B3");
  EZTxml->SetReadOnly(true);
  EZTxml->SetColor(clSilver);
  CBEZT = Lista(p, "CBEZT", 220, 146, 80, listas_titulo::ZonasClimaticas, csDropDown);
  CBEZT->SetText("B3");
  CBEZT->SetEnabled(false);
  CBEZT->SetColor(clSilver);
  Etiqueta(p, SinNombre().c_str(), "Zona radiación:", 10, 178);
  EZRxml = Poner<TEdit>(p, "EZRxml", 150, 174, 60, 21);
  EZRxml->SetText("IV");
  EZRxml->SetReadOnly(true);
  EZRxml->SetColor(clSilver);
  CBDatabase = Lista(p, "CBDatabase", 150, 202, 100, listas_titulo::ConjuntosClima, csDropDownList);
  CBDatabase->Hide();
  Label11 = Etiqueta(p, "Label11", "a.s.n.m.", 10, 232);
  Label11->SetAutoSize(false);
  Label11->SetWidth(400);
  Label11->Hide();
  BitBtn1 = Poner<TBitBtn>(p, "BitBtn1", 10, 262, 120, 25);
  BitBtn1->SetCaption("Zonificación");
  BitBtn1->SetHint("Zonificación reglamentaria");
  BitBtn10 = Poner<TBitBtn>(p, "BitBtn10", 140, 262, 30, 25);
  BitBtn10->SetCaption("?");
  BitBtn10->SetHint("Requisitos reglamentarios");
  LLugarBaseClima = Etiqueta(p, "LLugarBaseClima", "", 10, 296);
  LLugarBaseClima->SetAutoSize(false);
  LLugarBaseClima->SetWordWrap(true);
  LLugarBaseClima->SetBounds(10, 296, 400, 40);
  LLugarBaseClima->Hide();

  // Certifier.
  PageControl6 = Poner<TPageControl>(TabSheet3, "PageControl6", 5, 5, 700, 400);
  TabSheet1 = new TTabSheet(PageControl6, "TabSheet1");
  TabSheet1->SetCaption("Técnico habilitado (campos administrativos obligatorios en Certificación Energética)");
  p = TabSheet1;
  struct Campo {
    TEdit** e;
    const char* nombre;
    const char* etiqueta;
    int x, y, w;
  };
  for (const Campo& c : std::initializer_list<Campo>{
           {&ECertificadorNombre, "ECertificadorNombre", "Nombre apellidos", 10, 10, 300},
           {&ECertificadorNIF, "ECertificadorNIF", "NIF:", 10, 38, 150},
           {&ECertificadorEmpresa, "ECertificadorEmpresa", "Razón social:", 10, 66, 300},
           {&ECIFCertificador, "ECIFCertificador", "NIF Entidad", 10, 94, 150},
           {&ECertificadorDireccion, "ECertificadorDireccion", "Domicilio", 10, 122, 300},
           {&ECertificadorCP, "ECertificadorCP", "CP:", 10, 206, 100},
           {&ECertificadorCA, "ECertificadorCA", "Comunidad Autónoma", 10, 234, 250},
           {&ECertificadoremail, "ECertificadoremail", "e-mail:", 10, 262, 250},
           {&ECertificadorMovil, "ECertificadorMovil", "Teléfono:", 10, 318, 150}}) {
    Etiqueta(p, SinNombre().c_str(), c.etiqueta, c.x, c.y + 4);
    *c.e = Poner<TEdit>(p, c.nombre, c.x + 150, c.y, c.w, 21);
  }
  ECertificadorNombre->SetHint("Nombre del autor");
  ECertificadorEmpresa->SetHint("Nombre de la empresa");
  ECertificadorNIF->SetText(".");
  ECIFCertificador->SetText(".");
  ECertificadorCA->SetReadOnly(true);
  ECertificadorCA->SetColor(clSilver);
  Etiqueta(p, SinNombre().c_str(), "Provincia:", 10, 154);
  ECertificadorProvincia = Lista(p, "ECertificadorProvincia", 160, 150, 250, {}, csDropDownList);
  Etiqueta(p, SinNombre().c_str(), "Municipio:", 10, 182);
  ECertificadorLocalidad = Lista(p, "ECertificadorLocalidad", 160, 178, 250, {}, csDropDownList);
  Etiqueta(p, SinNombre().c_str(), "Titulación habilitante:", 10, 294);
  CBTitulacion = Lista(p, "CBTitulacion", 160, 290, 300, listas_titulo::Titulaciones, csDropDownList);
  basicas::MostrarComo(CBTitulacion, basicas::ListaMostrada::Titulacion);
  SpeedButton1 = Poner<TSpeedButton>(p, "SpeedButton1", 480, 10, 90, 25);
  SpeedButton1->SetCaption("Almacenar");
  SpeedButton1->SetHint("Almacenar datos certificador");
  SpeedButton1->SetShowHint(true);
  SpeedButton2 = Poner<TSpeedButton>(p, "SpeedButton2", 480, 40, 90, 25);
  SpeedButton2->SetCaption("Recuperar");
  SpeedButton2->SetHint("Recuperar datos certificador");
  SpeedButton2->SetShowHint(true);
}

void TForm1::CrearPortada() {
  // Below the tab strip, so that the tabs stay in sight and lead into the program.
  Panel44 = Poner<TPanel>(this, "Panel44", 0, 24, 1260, 836);
  Panel44->SetColor(clWhite);
  Panel44->SetBevelOuter(bvNone);
  Image7 = Poner<TImage>(Panel44, "Image7", 20, 20, 700, 500);
  Image7->SetStretch(true);
  Image7->SetProportional(true);
  Image5 = Poner<TImage>(Panel44, "Image5", 760, 60, 120, 120);
  Image5->SetStretch(true);
  Image5->SetProportional(true);
  Image5->SetHint("Hacer click sobre el icono");
  Image5->SetShowHint(true);
  Label144 = Etiqueta(Panel44, "Label144", "Entrar", 790, 190);
  Label144->Font->SetSize(14);
  Label36 = Etiqueta(Panel44, "Label36", "", 760, 240);
  Label36->SetCaption(std::string(version::kTexto) + " - Certificación energética de edificios");
  Label38 = Etiqueta(Panel44, "Label38", "Autores: grupo de investigación en eficiencia energética de la edificación", 760,
                     265);
  Label39 = Etiqueta(Panel44, "Label39", "Colaboradores: técnicos y estudiantes del grupo", 760, 285);
  Label42 = Etiqueta(Panel44, "Label42", "Con el patrocinio de las administraciones colaboradoras", 760, 305);
  Label44 = Etiqueta(Panel44, "Label44", "Universidad", 760, 325);
  Label45 = Etiqueta(Panel44, "Label45", "Compruebe los datos del certificador y la localidad del edificio", 760, 360);
  Label46 = Etiqueta(Panel44, "Label46", "Pulse \"Entrar\" o el icono para empezar", 760, 380);
  Memo1 = Poner<TMemo>(Panel44, "Memo1", 20, 530, 1000, 260);
  Memo1->SetReadOnly(true);
  Memo1->Hide();
  BBZonaClimatica = Poner<TBitBtn>(Panel44, "BBZonaClimatica", 1040, 530, 90, 28);
  BBZonaClimatica->SetCaption("Ocultar");
  BBZonaClimatica->Hide();
}

void TForm1::EnlazarEventos() {
  EnlazarDefinicion();
  OnCreate = Metodo(this, &TForm1::FormCreate);
  OnDestroy = Metodo(this, &TForm1::FormDestroy);
  OnResize = Metodo(this, &TForm1::FormResize);
  OnCloseQuery = Metodo(this, &TForm1::FormCloseQuery);
  PageControl1->OnChange = Metodo(this, &TForm1::PageControl1Change);
  TSResultados->OnShow = Metodo(this, &TForm1::TSResultadosShow);
  TSTituloAutor->OnShow = Metodo(this, &TForm1::TSTituloAutorShow);
  TSTituloAutor->OnExit = Metodo(this, &TForm1::TSTituloAutorExit);

  SBNuevo->OnClick = Metodo(this, &TForm1::SBNuevoClick);
  SBAbrir->OnClick = Metodo(this, &TForm1::SBAbrirClick);
  SpeedButton4->OnClick = Metodo(this, &TForm1::SpeedButton4Click);
  SBGuardar->OnClick = Metodo(this, &TForm1::SBGuardarClick);
  SBDuplicar->OnClick = Metodo(this, &TForm1::SBDuplicarClick);
  SBBorrar->OnClick = Metodo(this, &TForm1::SBBorrarClick);
  SBAcerca->OnClick = Metodo(this, &TForm1::SBAcercaClick);
  RGEdificio->OnClick = Metodo(this, &TForm1::RGEdificioClick);
  Image5->OnClick = Metodo(this, &TForm1::Image5Click);
  Label144->OnClick = Metodo(this, &TForm1::Label144Click);
  BBZonaClimatica->OnClick = Metodo(this, &TForm1::BBZonaClimaticaClick);
  ToolBarPrincipal->OnClick = Metodo(this, &TForm1::ToolBarPrincipalClick);

  RBCertificacion->OnClick = Metodo(this, &TForm1::RBCertificacionClick);
  RBCertificacionSolo->OnClick = Metodo(this, &TForm1::RBCertificacionSoloClick);
  RBSimulacion->OnClick = Metodo(this, &TForm1::RBSimulacionClick);
  RGModo_Vision->OnClick = Metodo(this, &TForm1::RGModo_VisionClick);
  CBModoCalculoInstDefecto->OnClick = Metodo(this, &TForm1::CBModoCalculoInstDefectoClick);
  CBTipoCalculoHE->OnChange = Metodo(this, &TForm1::CBTipoCalculoHEChange);
  CBUso->OnChange = Metodo(this, &TForm1::CBUsoChange);
  CBUsoNuevo->OnChange = Metodo(this, &TForm1::CBUsoChange);
  CBAlcance->OnChange = Metodo(this, &TForm1::CBUsoChange);
  BitBtn3->OnClick = Metodo(this, &TForm1::BitBtn3Click);
  BitBtn4->OnClick = Metodo(this, &TForm1::BitBtn4Click);
  BitBtn5->OnClick = Metodo(this, &TForm1::BitBtn5Click);

  ECertificadorProvincia->OnChange = Metodo(this, &TForm1::ECertificadorProvinciaChange);
  ECertificadorLocalidad->OnChange = Metodo(this, &TForm1::ECertificadorLocalidadChange);
  CBTitulacion->OnChange = Metodo(this, &TForm1::CBTitulacionChange);
  SpeedButton1->OnClick = Metodo(this, &TForm1::SpeedButton1Click);
  SpeedButton2->OnClick = Metodo(this, &TForm1::SpeedButton2Click);

  SGCatastro->OnClick = Metodo(this, &TForm1::SGCatastroClick);
  EValor->OnExit = Metodo(this, &TForm1::EValorExit);
  BVentanasMas->OnClick = Metodo(this, &TForm1::BVentanasMasClick);
  BVentanasMenos->OnClick = Metodo(this, &TForm1::BVentanasMenosClick);
  CBCatastro->OnChange = Metodo(this, &TForm1::CBCatastroChange);
  SGInalterables->OnClick = Metodo(this, &TForm1::SGInalterablesClick);
  EValor2->OnExit = Metodo(this, &TForm1::EValor2Exit);
  CBInalterable->OnExit = Metodo(this, &TForm1::CBInalterableExit);
  Button1->OnClick = Metodo(this, &TForm1::Button1Click);
  Button2->OnClick = Metodo(this, &TForm1::Button2Click);
  CBGradoProteccion->OnChange = Metodo(this, &TForm1::CBGradoProteccionChange);
  CBTipo_certificado->OnClick = Metodo(this, &TForm1::CBTipo_certificadoClick);
  CBTipo_certificado->OnChange = Metodo(this, &TForm1::CBTipo_certificadoChange);
  CBEAnoConstruccion->OnChange = Metodo(this, &TForm1::CBEAnoConstruccionChange);
  CBTipo_certificado->OnExit = Metodo(this, &TForm1::ListaTecleadaExit);
  CBEAnoConstruccion->OnExit = Metodo(this, &TForm1::ListaTecleadaExit);
  CBConstruccion->OnChange = Metodo(this, &TForm1::CBConstruccionChange);
  CBInstTermicas->OnChange = Metodo(this, &TForm1::CBInstTermicasChange);

  CBProvinciaxml->OnChange = Metodo(this, &TForm1::CBProvinciaxmlChange);
  CBCiudadxml->OnChange = Metodo(this, &TForm1::CBCiudadxmlChange);
  Easnmxml->OnChange = Metodo(this, &TForm1::EasnmxmlChange);
  Easnmxml->OnEnter = Metodo(this, &TForm1::EasnmxmlExit);
  Easnmxml->OnExit = Metodo(this, &TForm1::EasnmxmlExit);
  CBZonaclimatica->OnClick = Metodo(this, &TForm1::CBZonaclimaticaClick);
  EZTxml->OnChange = Metodo(this, &TForm1::EZTxmlExit);
  EZTxml->OnExit = Metodo(this, &TForm1::EZTxmlExit);
  CBEZT->OnChange = Metodo(this, &TForm1::CBEZTChange);
  CBEZT->OnExit = Metodo(this, &TForm1::CBEZTExit);
  RadioButton2->OnClick = Metodo(this, &TForm1::RadioButton2Click);
  RBPresiontotal->OnClick = Metodo(this, &TForm1::RBPresiontotalClick);
  EEdifCP->OnChange = Metodo(this, &TForm1::EEdifCPChange);
  EEdifCP->OnEnter = Metodo(this, &TForm1::EEdifCPEnter);
  EEdifCP->OnExit = Metodo(this, &TForm1::EEdifCPExit);
  CBDatabase->OnChange = Metodo(this, &TForm1::CBDatabaseChange);
  CBmesmin->OnChange = Metodo(this, &TForm1::CBmesminChange);
  CBmesmax->OnChange = Metodo(this, &TForm1::CBmesmaxChange);
  for (TControl* c : std::initializer_list<TControl*>{CBmesmin, CBmesmax, CBUso, CBUsoNuevo, CBTipoCalculoHE,
                                                      CBAlcance, CBProvinciaxml, CBCiudadxml, CBDatabase, Easnmxml,
                                                      CBEZT})
    c->OnClick = Metodo(this, &TForm1::CBProvinciaxmlClick);
  BitBtn1->OnClick = Metodo(this, &TForm1::BitBtn1Click);
  BitBtn7->OnClick = Metodo(this, &TForm1::BitBtn7Click);
  BitBtn10->OnClick = Metodo(this, &TForm1::BitBtn10Click);

  DateTimePicker1->OnChange = Metodo(this, &TForm1::TSTituloAutorExit);
  // (The two postal codes' own handlers store the tab too.)
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           ERefCatastral, EEdifTitulo, EEdifDireccion, ELegislacion, EEdifCA, CBEAnoConstruccion, CBConstruccion,
           CBInstTermicas, ECertificadorCA, ECertificadorEmpresa, ECIFCertificador, ECertificadorNIF,
           ECertificadorDireccion, ECertificadoremail, ECertificadorNombre, ECertificadorMovil})
    c->OnEnter = Metodo(this, &TForm1::TSTituloAutorExit);
  ECertificadorCP->OnEnter = Metodo(this, &TForm1::ECertificadorCPEnter);
  ECertificadorCP->OnExit = Metodo(this, &TForm1::ECertificadorCPExit);
}

// ---------------------------------------------------------------------------
// Creation, layout, shutdown
// ---------------------------------------------------------------------------

std::string TForm1::CarpetaDelEjecutable() {
  std::string r = RutaEjecutable();
  const size_t p = r.find_last_of("/\\");
  return p == std::string::npos ? std::string() : r.substr(0, p + 1);
}

std::filesystem::path TForm1::RutaDatos(std::string_view relativa) const {
  return rtl::ResolverRuta(CarpetaPrograma, relativa);
}

void TForm1::FormCreate(TObject*) {
  MaxLineasTexto = 40;
  AvisoRecorteTexto = "Se han definido más de " + std::to_string(MaxLineasTexto) +
                      " líneas, se recorta el texto a las " + std::to_string(MaxLineasTexto) + " primeras líneas";
  CarpetaEjecutable = CarpetaDelEjecutable();
  SetWindowState(wsMaximized);
  FormResize(this);
  {
    std::error_code ec;
    CarpetaActual = std::filesystem::current_path(ec).string();
  }
  CalculoCancelado = false;
  GenerarCertificado = false;
  ModoBateria = false;
  CarpetaPrograma = CarpetaProgramaGlobal.empty() ? rtl::CarpetaPrograma().string() : CarpetaProgramaGlobal;
  while (CarpetaPrograma.size() > 1 && (CarpetaPrograma.back() == '/' || CarpetaPrograma.back() == '\\'))
    CarpetaPrograma.pop_back();
  UltimaCarpeta = (std::filesystem::path(CarpetaPrograma) / "proyectos").string();
  // A cover picture that cannot be read leaves its place empty.
  Image7->Picture->LoadFromFile(RutaDatos("\\bmp\\caratulaglobal.bmp"));
  Image5->Picture->LoadFromFile(RutaDatos("\\bmp\\Dibujo.bmp"));

  // Grids of the "Titulo" tab.
  SGCatastro->SetCell(0, 0, "Parcela (14 nº ó mayúsculas)");
  SGCatastro->SetCell(1, 0, "Inmueble (4 nº y 2 mayúsculas)");
  SGCatastro->SetCell(2, 0, kParteCatastro);
  AjustarRejillaCatastro();
  EValor->Show();
  SGInalterables->SetCell(0, 0, "Tipo");
  SGInalterables->SetCell(1, 0, "Texto");
  // The text column takes the room the type column leaves: no bar.
  SGInalterables->SetColWidths(1, SGInalterables->Width() - SGInalterables->ColWidths(0) -
                                      2 * SGInalterables->GridLineWidth());
  EValor2->SetWidth(300);
  EValor2->Show();
  // Each editor lies over the first cell of its column: the type over
  // "Tipo", the text over "Texto".
  ColocarEditorCelda(EditorDe(EValor), false);
  ReposarEditoresInalterables();
  CBInalterable->Show();

  HabilitarEdicion();
  DateTimePicker1->SetDate(rtl::Hoy());

  Gestor->Reiniciar();
  {
    DatosGenerales d = Gestor->activo->GetDatosGenerales();
    CBTipo_certificado->SetItemIndex(1);
    inicio::DatosGeneralesDeInicio(d);
    Gestor->activo->SetDatosGenerales(d);
  }
  RecuperarCertificador();
  {
    Localizacion l = Gestor->activo->GetLocalizacion();
    inicio::LocalizacionDeInicio(l);
    Gestor->activo->SetLocalizacion(l);
  }
  {
    Construccion c = Gestor->activo->GetConstruccion();
    inicio::ConstruccionDeInicio(c);
    Gestor->activo->SetConstruccion(c);
    FunBas->ConstruccionPorDefecto();
  }
  Gestor->activo->AsegurarCalculo();
  AvisoEstancamientoDado = false;
  RecargarClima();
  SetCaption("Nuevo.xml");
  // The objective button stores the whole tab: the tab shows the new
  // building first, so that the store takes its values and not the empty
  // controls of a window just made.
  CargarProvincias();
  MostrarDatosGenerales();
  {
    Relleno relleno(*this);
    RBCertificacionSolo->SetChecked(true);  // the button checked as the window is designed
  }
  RBCertificacion->SetChecked(true);
  MostrarDatosGenerales();
  VariablesGraficaMultiple.fill(0);
  EquiposDeCatalogo = true;
  MostrarNombreEquipo = false;
  MostrarRecordatorio = true;
  AplicarPerfilUso("Residencial");
  CBDatabase->SetItemIndex(0);
  ActualizandoListaEdificios = "No";
  EdicionActiva = "Si";
  TSComparacion->SetTabVisible(false);
  {
    EstudioModificaciones e = Gestor->activo->GetEstudioModificaciones();
    for (auto& fila : e.TextosEstudio1)
      for (auto& t : fila) t.clear();
    Gestor->activo->SetEstudioModificaciones(e);
  }
  ValoresAnalisisTecnico.fill(0);
  PageControl1->SetActivePage(TSTituloAutor);
  // One building: the switch hidden, "Borrar" disabled as after any open.
  BotonesEdificios(Gestor->NumEdificios());
  MarcarProyectoGuardado();
}

void TForm1::HabilitarEdicion() {
  for (TTabSheet* t : {TSEquipos, TSGlobales, TSEdificio, TSResultados}) t->SetTabVisible(true);
  for (TSpeedButton* b : {SBDuplicar, SBGuardar, SBAcerca, SBNuevo}) b->Show();
  for (TEdit* e : {EEdifTitulo, EEdifDireccion, ERefCatastral, EEdifCP, ELegislacion, ECertificadorEmpresa}) {
    e->SetReadOnly(false);
    e->SetColor(clWhite);
  }
  CBTitulacion->SetColor(clWhite);
  DateTimePicker1->SetEnabled(true);
}

void TForm1::FormDestroy(TObject*) {
  // The holder goes with the window; its buildings with it.
  if (Gestor) Gestor->BorrarTodos();
}

void TForm1::FormResize(TObject*) {
  // The panels and the page control fill the client area.
  const int w = Width(), h = Height();
  Panel44->SetBounds(0, 24, w, h - 24);
  // The tool bar ends at the window's right edge.
  ToolBarPrincipal->SetBounds(w - ToolBarPrincipal->Width(), 0, ToolBarPrincipal->Width(), ToolBarPrincipal->Height());
  RGEdificio->SetBounds(w - 257, 25, RGEdificio->Width(), RGEdificio->Height());
  PageControl1->SetBounds(PageControl1->Left(), PageControl1->Top(), w, h);
  Panel9->SetBounds(Panel9->Left(), Panel9->Top(), w, h);
  AjustarDefinicion();
}

void TForm1::TSResultadosShow(TObject*) {
  if (RGEdificio->Items->Count() > 0) RGEdificio->SetItemIndex(0);
}

// ---------------------------------------------------------------------------
// Controls by name
// ---------------------------------------------------------------------------

std::string TForm1::Texto(const std::string& control) const {
  if (control == Name() || control == "Form1" || control == "Caption") return Caption();
  // A page control answers with the name of the page it shows.
  if (auto* p = Buscar<TPageControl>(control)) return p->ActivePage() ? p->ActivePage()->Name() : std::string();
  if (auto* c = Buscar<TControl>(control)) return c->Text();
  return VentanaPrincipal::Texto(control);
}

void TForm1::PonerTitulo(const std::string& titulo) {
  const std::string antes = Caption();
  SetCaption(titulo);
  // The windows open in front of this one show the project's name too.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* f = dynamic_cast<TForm*>(TControl::DeWidget(w));
    if (f && f != this && f->Widget() == w && w->isVisible() && f->Caption() == antes) f->SetCaption(titulo);
  }
}

void TForm1::PonerTexto(const std::string& control, const std::string& texto) {
  if (control == Name() || control == "Form1" || control == "Caption") return PonerTitulo(texto);
  if (control == "Easnmxml") return MostrarAltitudClima(texto);
  if (auto* p = Buscar<TPageControl>(control)) {
    for (int i = 0; i < p->PageCount(); ++i)
      if (p->Pages(i)->Name() == texto) p->SetActivePage(p->Pages(i));
    return;
  }
  if (auto* c = Buscar<TControl>(control)) return c->SetText(texto);
  VentanaPrincipal::PonerTexto(control, texto);
}

bool TForm1::Marcado(const std::string& control) const {
  // The project's choices while a building of an added origin is shown:
  // its own box, and the pressure of the base "Viejo".
  if (origenMostrado_ != 0 && control == "CBZonaclimatica") return zonaProyecto_;
  if (origenMostrado_ != 0 && control == "RBPresiontotal" && Gestor)
    if (const Edificio* v = Gestor->GetEdificio("Viejo")) return v->GetLocalizacion().Pt != 101325;
  if (auto* c = Buscar<TCheckBox>(control)) return c->Checked();
  if (auto* r = Buscar<TRadioButton>(control)) return r->Checked();
  return VentanaPrincipal::Marcado(control);
}

void TForm1::PonerMarcado(const std::string& control, bool marcado) {
  if (origenMostrado_ != 0 && control == "CBZonaclimatica") {
    zonaProyecto_ = marcado;
    return;
  }
  if (auto* c = Buscar<TCheckBox>(control)) return c->SetChecked(marcado);
  if (auto* r = Buscar<TRadioButton>(control)) return r->SetChecked(marcado);
  VentanaPrincipal::PonerMarcado(control, marcado);
}

int TForm1::Indice(const std::string& control) const {
  if (auto* c = Buscar<TComboBox>(control)) return c->ItemIndex();
  if (auto* p = Buscar<TPageControl>(control)) return p->ActivePageIndex();
  if (auto* g = Buscar<TRadioGroup>(control)) return g->ItemIndex();
  return VentanaPrincipal::Indice(control);
}

void TForm1::PonerIndice(const std::string& control, int indice) {
  if (auto* c = Buscar<TComboBox>(control)) return c->SetItemIndex(indice);
  if (auto* p = Buscar<TPageControl>(control)) return p->SetActivePageIndex(indice);
  if (auto* g = Buscar<TRadioGroup>(control)) return g->SetItemIndex(indice);
  VentanaPrincipal::PonerIndice(control, indice);
}

std::vector<std::string> TForm1::Elementos(const std::string& control) const {
  if (auto* c = Buscar<TComboBox>(control)) return c->Items->Vector();
  if (auto* g = Buscar<TRadioGroup>(control)) return g->Items->Vector();
  if (auto* m = Buscar<TMemo>(control)) return m->Lines->Vector();
  return VentanaPrincipal::Elementos(control);
}

void TForm1::PonerElementos(const std::string& control, const std::vector<std::string>& elementos) {
  if (auto* c = Buscar<TComboBox>(control)) return c->Items->Assign(elementos);
  if (auto* g = Buscar<TRadioGroup>(control)) return g->Items->Assign(elementos);
  if (auto* m = Buscar<TMemo>(control)) return m->Lines->Assign(elementos);
  VentanaPrincipal::PonerElementos(control, elementos);
}

std::string TForm1::Celda(const std::string& control, int columna, int fila) const {
  if (auto* g = Buscar<TStringGrid>(control)) return g->Cell(columna, fila);
  return VentanaPrincipal::Celda(control, columna, fila);
}

void TForm1::PonerCelda(const std::string& control, int columna, int fila, const std::string& texto) {
  if (auto* g = Buscar<TStringGrid>(control)) return g->SetCell(columna, fila, texto);
  VentanaPrincipal::PonerCelda(control, columna, fila, texto);
}

int TForm1::Filas(const std::string& control) const {
  if (auto* g = Buscar<TStringGrid>(control)) return g->RowCount();
  return VentanaPrincipal::Filas(control);
}

void TForm1::PonerFilas(const std::string& control, int filas) {
  if (auto* g = Buscar<TStringGrid>(control)) return g->SetRowCount(filas);
  VentanaPrincipal::PonerFilas(control, filas);
}

int TForm1::Columnas(const std::string& control) const {
  if (auto* g = Buscar<TStringGrid>(control)) return g->ColCount();
  return VentanaPrincipal::Columnas(control);
}

void TForm1::PonerColumnas(const std::string& control, int columnas) {
  if (auto* g = Buscar<TStringGrid>(control)) return g->SetColCount(columnas);
  VentanaPrincipal::PonerColumnas(control, columnas);
}

bool TForm1::Visible(const std::string& control) const {
  if (auto* t = Buscar<TTabSheet>(control)) return t->TabVisible();
  if (auto* c = Buscar<TControl>(control)) return c->Visible();
  return VentanaPrincipal::Visible(control);
}

void TForm1::PonerVisible(const std::string& control, bool visible) {
  if (auto* t = Buscar<TTabSheet>(control)) return t->SetTabVisible(visible);
  if (auto* c = Buscar<TControl>(control)) return c->SetVisible(visible);
  VentanaPrincipal::PonerVisible(control, visible);
}

bool TForm1::Habilitado(const std::string& control) const {
  if (auto* c = Buscar<TControl>(control)) return c->Enabled();
  return VentanaPrincipal::Habilitado(control);
}

void TForm1::PonerHabilitado(const std::string& control, bool habilitado) {
  if (auto* c = Buscar<TControl>(control)) return c->SetEnabled(habilitado);
  VentanaPrincipal::PonerHabilitado(control, habilitado);
}

void TForm1::ComoRelleno(const std::function<void()>& cambios) {
  Relleno relleno(*this);
  cambios();
}
