// The panel "Resultados": seven rating scales with their letter panels, the
// value panels, the validity texts, the official-file command and the
// reminder; and the display that fills it for the active building.

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/funbas.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/resultados.h"

using namespace ui;
using reglas_resultados::Limites;
using reglas_resultados::NumeroEtiqueta;

namespace {

constexpr int kAltoBanda = 20;
constexpr int kPasoBanda = 24;
// Scale titles end before the letter panel (150 right of the bands).
constexpr int kAnchoTitulo = 148;
// The room the summary's contents take (the right column ends at 1230, the
// note under the scales at 642): a smaller page scrolls.
constexpr int kAnchoResumen = 1240;
constexpr int kAltoResumen = 642;

TLabel* Etiqueta(TWinControl* padre, const std::string& nombre, const std::string& texto, int x, int y, int w,
                 bool negrita = false) {
  auto* l = Crear<TLabel>(padre, nombre, x, y, w, 18);
  l->SetAutoSize(false);
  l->SetCaption(texto);
  if (negrita) l->Font->SetStyle({fsBold});
  return l;
}

int Anonimas = 0;
std::string SinNombre() { return "EtiquetaResumen" + std::to_string(++Anonimas); }

// A value shown in a small framed panel, with its caption to the left.
TPanel* PanelValor(TWinControl* padre, const char* panel, TLabel*& valor, const char* nombreValor, int x, int y) {
  auto* p = Crear<TPanel>(padre, panel, x, y, 90, 24);
  p->SetBevelOuter(bvLowered);
  p->SetColor(clWhite);
  valor = Crear<TLabel>(p, nombreValor, 4, 3, 82, 18);
  valor->SetAutoSize(false);
  valor->SetAlignment(taRightJustify);
  valor->Font->SetStyle({fsBold});
  return p;
}

}  // namespace

void TResultadosT::CrearEscala(Escala& e, const char* prefijo, const char* letra, const char* panel,
                               const char* titulo, int x, int y) {
  static const char* const kSufijos[7] = {"AB", "BC", "CD", "DE", "EF", "FG", "G"};
  // The title keeps left of the letter panel, which rises to it on class A.
  if (e.Titulo == nullptr) e.Titulo = Etiqueta(PResultados, SinNombre(), titulo, x, y - 24, kAnchoTitulo, true);
  for (int k = 0; k < 7; ++k) {
    auto* b = Crear<TLabel>(PResultados, std::string(prefijo) + kSufijos[k], x, y + k * kPasoBanda, 110 + 5 * k,
                            kAltoBanda);
    b->SetAutoSize(false);
    b->SetTransparent(false);
    b->SetColor(ColorDeRGB(reglas_resultados::ColorClase(k)));
    b->SetLayout(tlCenter);
    e.Bandas[static_cast<std::size_t>(k)] = b;
  }
  e.Panel = Crear<TPanel>(PResultados, panel, x + 150, y - 16, 80, 48);
  e.Panel->SetColor(clWhite);
  e.Letra = Crear<TLabel>(e.Panel, letra, 2, 2, 76, 44);
  e.Letra->SetAutoSize(false);
  e.Letra->SetAlignment(taCenter);
  e.Letra->SetLayout(tlCenter);
  e.Letra->Font->SetStyle({fsBold});
}

void TResultadosT::CrearResumen() {
  SBResumen = Crear<TScrollBox>(TabSheet3, "SBResumen", 0, 0, 1240, 800);
  SBResumen->SetAlign(alClient);
  SBResumen->SetTamanoMinimo(kAnchoResumen, kAltoResumen);
  PResultados = Crear<TPanel>(SBResumen, "PResultados", 0, 0, 1240, 800);
  PResultados->SetAlign(alClient);
  PResultados->SetBevelOuter(bvNone);
  PResultados->SetColor(clWhite);
  TWinControl* p = PResultados;

  RGCalificacion = Crear<TRadioGroup>(p, "RGCalificacion", 8, 4, 470, 44);
  RGCalificacion->SetCaption("Calificación");
  RGCalificacion->SetColumns(2);
  RGCalificacion->Items->Assign(std::vector<std::string>{"Emisiones", "Energía primaria no renovable"});
  RGCalificacion->SetItemIndex(0);

  // Demand scales.
  Label97 = Etiqueta(p, "Label97", "Demanda sensible (kWh/m2 año)", 8, 58, 400, true);
  CrearEscala(DemCalef, "LabelDemCalef", "LabelDemCalefLetra", "PDC", "Calefacción", 8, 112);
  CrearEscala(DemRefrig, "LabelDemRefrig", "LabelDemRefrigLetra", "PDR", "Refrigeración", 248, 112);
  Panel12 = PanelValor(p, "Panel12", LabelDemCALE, "LabelDemCALE", 8, 286);
  Panel11 = PanelValor(p, "Panel11", LabelDemREFRI, "LabelDemREFRI", 248, 286);

  // Other demands and ventilation.
  Etiqueta(p, SinNombre(), "Demanda ACS (kWh/m2 año)", 500, 92, 225);
  PanelDemACS = PanelValor(p, "PanelDemACS", LabelDemACS, "LabelDemACS", 730, 88);
  Label52 = Etiqueta(p, "Label52", "Energía iluminación (kWh/m2 año)", 500, 122, 225);
  Panel9 = PanelValor(p, "Panel9", LabelDemILU, "LabelDemILU", 730, 118);
  PdVentilacion = Crear<TPanel>(p, "PdVentilacion", 500, 150, 330, 70);
  PdVentilacion->SetBevelOuter(bvNone);
  PdVentilacion->SetColor(clWhite);
  Label40 = Etiqueta(PdVentilacion, "Label40", "Ventilación", 0, 0, 200, true);
  Etiqueta(PdVentilacion, SinNombre(), "Energía final (kWh/m2 año)", 0, 24, 225);
  PanelValor(PdVentilacion, "PanelDemVENT", LabelDemVENT, "LabelDemVENT", 230, 20);
  Etiqueta(PdVentilacion, SinNombre(), "Emisiones / EP no renovable", 0, 50, 225);
  PanelValor(PdVentilacion, "PanelEmiVENT", LabelEmiVENT, "LabelEmiVENT", 230, 46);
  PdVentilacion->SetHeight(72);

  // Validity, and to its right the official-file command: the button, the
  // panel with its picture under it, then the two captions.
  Label36 = Etiqueta(p, "Label36", "", 500, 232, 400);
  Label58 = Etiqueta(p, "Label58", "", 500, 232, 400);
  for (TLabel* l : {Label36, Label58}) {
    l->SetWordWrap(true);
    l->SetHeight(36);
  }
  Label58->Font->SetColor(clRed);
  Label58->Hide();
  BitBtn6 = Crear<TBitBtn>(p, "BitBtn6", 920, 178, 310, 28);
  BitBtn6->SetCaption("Genera el fichero para la administración");
  Panel5 = Crear<TPanel>(p, "Panel5", 920, 210, 113, 100);
  Panel5->SetColor(clWhite);
  Label24 = Etiqueta(p, "Label24", "Fichero xml para la administración", 920, 312, 310, true);
  Label25 = Etiqueta(p, "Label25", "fichero acabado en \"_certi.xml\"", 920, 330, 310, true);
  Label61 = Etiqueta(p, "Label61", "", 500, 316, 500);
  Label61->Font->SetColor(clNavy);
  Label61->Hide();

  // Reminder.
  Panel22 = Crear<TPanel>(p, "Panel22", 880, 60, 350, 110);
  Panel22->SetColor(RGB(255, 255, 225));
  LabelRecordatorio = Crear<TLabel>(Panel22, "LabelRecordatorio", 8, 6, 334, 64);
  LabelRecordatorio->SetAutoSize(false);
  LabelRecordatorio->SetWordWrap(true);
  LabelRecordatorio->SetCaption(
      "Recuerde: el fichero para la administración se genera con el botón \"Genera el fichero para la "
      "administración\" cuando la certificación es válida.");
  Button3 = Crear<TButton>(Panel22, "Button3", 262, 76, 80, 26);
  Button3->SetCaption("Ocultar");

  // Service scales.
  Label98 = Etiqueta(p, "Label98", "Emisiones CO2 (kg/m2 año)", 8, 336, 400, true);
  CrearEscala(COCalef, "LabefCOCalef", "LabefCOCalefLetra", "PEC", "Calefacción", 8, 392);
  CrearEscala(CORefrig, "LabefCORefrig", "LabefCORefrigLetra", "PER", "Refrigeración", 248, 392);
  CrearEscala(COACS, "LabefCOACS", "LabefCOACSLetra", "PdACS", "ACS", 488, 392);
  Label29 = Etiqueta(p, "Label29", "Iluminación", 728, 368, kAnchoTitulo, true);
  COILU.Titulo = Label29;
  CrearEscala(COILU, "LabefCOILU", "LabefCOILULetra", "PdILU", "", 728, 392);
  // The long total title on two lines, ending where the other titles end.
  Label117 = Etiqueta(p, "Label117", "Emisiones Totales CO2 (kg/m2 año)", 968, 350, kAnchoTitulo, true);
  Label117->SetHeight(36);
  Label117->SetWordWrap(true);
  Label117->SetLayout(tlBottom);
  COTotal.Titulo = Label117;
  CrearEscala(COTotal, "LabefCOTotal", "LabefCOTotalLetra", "PDT", "", 968, 392);
  Panel14 = PanelValor(p, "Panel14", LabelEmiCALE, "LabelEmiCALE", 8, 566);
  Panel15 = PanelValor(p, "Panel15", LabelEmiREFRI, "LabelEmiREFRI", 248, 566);
  Panel17 = PanelValor(p, "Panel17", LabelEmiACS, "LabelEmiACS", 488, 566);
  Panel18 = PanelValor(p, "Panel18", LabelEmiILU, "LabelEmiILU", 728, 566);
  Panel19 = PanelValor(p, "Panel19", LabelEmiTOT, "LabelEmiTOT", 968, 566);

  Label31 = Etiqueta(p, "Label31", "No existe equipos", 8, 596, 200);
  Label32 = Etiqueta(p, "Label32", "No existe equipos", 248, 596, 200);
  Label33 = Etiqueta(p, "Label33", "No existe equipos", 488, 596, 200);
  for (TLabel* l : {Label31, Label32, Label33}) l->Hide();
  LabelNoCubierta = Etiqueta(p, "LabelNoCubierta", "", 8, 604, 960);
  LabelNoCubierta->Hide();
  Label15 = Etiqueta(p, "Label15",
                     "Se incluye en emisiones y energía primaria no renovable de Calefacción y Refrigeración el consumo del ventilador "
                     "de ventilación (recuperador)",
                     8, 624, 1100);
  Image12 = Crear<TImage>(p, "Image12", 1100, 600, 40, 40);
  Image12->Hide();

  LabelDemCalefFG = DemCalef.Bandas[5];
  LabelDemCalefG = DemCalef.Bandas[6];
  LabelDemRefrigFG = DemRefrig.Bandas[5];
  LabelDemRefrigG = DemRefrig.Bandas[6];
  LabefCOTotalFG = COTotal.Bandas[5];
  LabefCOTotalG = COTotal.Bandas[6];
  LabefCOCalefFG = COCalef.Bandas[5];
  LabefCOCalefG = COCalef.Bandas[6];
  LabefCORefrigFG = CORefrig.Bandas[5];
  LabefCORefrigG = CORefrig.Bandas[6];
  LabefCOACSFG = COACS.Bandas[5];
  LabefCOACSG = COACS.Bandas[6];
  LabefCOILUFG = COILU.Bandas[5];
  LabefCOILUG = COILU.Bandas[6];
  LabelDemCalefLetra = DemCalef.Letra;
  LabelDemRefrigLetra = DemRefrig.Letra;
  LabefCOCalefLetra = COCalef.Letra;
  LabefCORefrigLetra = CORefrig.Letra;
  LabefCOACSLetra = COACS.Letra;
  LabefCOILULetra = COILU.Letra;
  LabefCOTotalLetra = COTotal.Letra;
  PDC = DemCalef.Panel;
  PDR = DemRefrig.Panel;
  PEC = COCalef.Panel;
  PER = CORefrig.Panel;
  PdACS = COACS.Panel;
  PdILU = COILU.Panel;
  PDT = COTotal.Panel;
}

void TResultadosT::RGCalificacionClick(TObject*) { MostrarEscalaCalificacion(); }

// ---------------------------------------------------------------------------
// The display
// ---------------------------------------------------------------------------

namespace {

// What one scale is drawn with.
struct DatosEscala {
  int columna = 0;             // column of the band limits
  float valor = 0;             // value that places the panel
  std::string letra;           // letter shown
  std::string textoLetra;      // text of the letter label
  std::string letraComprobada; // letter of the E-band check
  int decimales = 1;
  bool nuevoSinEF = false;     // heating scales: an existing building without E|F is drawn as new
  bool exigeEF = false;        // heating demand
  bool comprobacionE = true;
  std::uint32_t colorE = reglas_resultados::kRojo;
};

Limites Columna(const BaseCalculo& b, int columna) {
  Limites L{};
  for (int k = 0; k < 6; ++k) L[static_cast<std::size_t>(k)] = b.LimitesEscala(k)[static_cast<std::size_t>(columna)];
  return L;
}

void Dibujar(TResultadosT::Escala& e, const DatosEscala& d, const BaseCalculo& b, const std::string& estado) {
  const Limites L = Columna(b, d.columna);
  const auto textos = reglas_resultados::TextosBandas(L, estado, d.decimales, d.nuevoSinEF);
  for (std::size_t k = 0; k < 7; ++k)
    if (textos[k]) e.Bandas[k]->SetCaption(*textos[k]);
  e.Letra->SetCaption(d.textoLetra);
  const reglas_resultados::Colocacion c =
      reglas_resultados::ColocarPanel(d.valor, d.letraComprobada, L, d.exigeEF, d.comprobacionE, d.colorE);
  e.Panel->SetColor(ColorDeRGB(c.color));
  e.Panel->SetTop(e.Bandas[static_cast<std::size_t>(c.clase)]->Top() - 16);
  e.Panel->BringToFront();
}

}  // namespace

void TResultadosT::MostrarEscalaCalificacion() {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  Edificio& edificio = *Form1->Gestor->activo;
  calculo* c = edificio.GetCalculo();
  if (c == nullptr || edificio.NumRecintos() == 0) return;

  // 1. The block as the run left it; then the zone and limits read again.
  const BaseCalculo b = c->Base();
  try {
    c->LeerZonaClimatica();
  } catch (const CalculoInterrumpido&) {
    // The locality table could not be read (the reason has been shown):
    // the scales stay empty.
    for (Escala* e : {&DemCalef, &DemRefrig, &COCalef, &CORefrig, &COACS, &COILU, &COTotal}) {
      for (TLabel* l : e->Bandas) l->SetCaption("");
      e->Letra->SetCaption("");
      e->Panel->Hide();
    }
    return;
  }
  const DatosGenerales dg = edificio.GetDatosGenerales();
  const bool terciario = dg.PerfilUso >= 3;
  const int eleccion = RGCalificacion->ItemIndex();
  const bool emisiones = eleccion == 0;
  const std::string& estado = dg.ModoTrabajo;

  // 2. Headings.
  PdVentilacion->Show();
  Label40->Show();
  Label97->SetCaption("Demanda sensible (kWh/m2 año)");
  Label98->SetCaption(emisiones ? "Emisiones CO2 (kg/m2 año)" : "Energía primaria no renovable (kWh/m2 año)");
  Label117->SetCaption(emisiones ? "Emisiones Totales CO2 (kg/m2 año)" : "Energía primaria no renov.(kWh/m2 año)");

  // 3. Lighting, a tertiary service.
  for (TControl* control : std::initializer_list<TControl*>{Label52, Label29, Panel9, PdILU})
    control->SetVisible(terciario);
  for (TLabel* l : COILU.Bandas) l->SetVisible(terciario);
  if (!terciario)
    for (TPanel* panel : {Panel18, Panel14, Panel15, Panel17, Panel19, Panel12, Panel11}) panel->Hide();

  // 4. Demand values, from a per-m2 reference table of the display's own,
  // whatever unit the tab "Objeto_Referencia" shows.
  TablaReferencia ref;
  ref.RGUnidades = 1;
  ref.RellenarTablaReferencia();
  auto celda = [&ref](int col, int fila) -> const std::string& {
    return ref.Cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(fila)];
  };
  LabelDemCALE->SetCaption(celda(1, 1));
  LabelDemREFRI->SetCaption(celda(1, 2));
  LabelDemACS->SetCaption(celda(1, 3));
  LabelDemILU->SetCaption(celda(1, 4));
  RGSeleccion->SetItemIndex(0);
  RGTipoResultado->SetItemIndex(0);
  RGServicioMes->SetItemIndex(3);
  RellenarTablasMensuales();
  LabelDemVENT->SetCaption(SGMensual_Cale->Cell(14, 3));

  // 5. Service values.
  const int fila0 = eleccion == 0 ? 7 : eleccion == 1 ? 14 : -1;
  if (fila0 > 0) {
    TLabel* const valores[6] = {LabelEmiCALE, LabelEmiREFRI, LabelEmiACS, LabelEmiILU, LabelEmiVENT, LabelEmiTOT};
    for (int k = 0; k < 6; ++k) valores[k]->SetCaption(celda(1, fila0 + k));
  }

  // Value, letter and figure of a scale: the function the documents print
  // them with.
  using reglas_resultados::EscalaCalificacion;
  auto figura = [&](EscalaCalificacion e) {
    return reglas_resultados::FiguraDeEscala(e, emisiones, b, ref, terciario, estado);
  };
  auto datos = [](const reglas_resultados::FiguraEscala& f) {
    DatosEscala d;
    d.columna = f.columna;
    d.valor = f.valor;
    d.letra = f.letra;
    d.textoLetra = f.Rotulo();
    d.letraComprobada = f.letra;
    d.decimales = f.decimales;
    return d;
  };

  // 6-9. The seven scales: a service the rating leaves unrated has none
  // (resultados::LetraCertificada gives it "( - )"); a dwelling has no
  // lighting scale.
  struct Dibujo {
    Escala* escala;
    EscalaCalificacion cual;
    bool calefaccion;  // heating scales: an existing building without E|F is drawn as new
    TLabel* valor;     // the value under the scale
  };
  const Dibujo dibujos[7] = {{&DemCalef, EscalaCalificacion::DemandaCalefaccion, true, LabelDemCALE},
                             {&DemRefrig, EscalaCalificacion::DemandaRefrigeracion, false, LabelDemREFRI},
                             {&COCalef, EscalaCalificacion::Calefaccion, true, LabelEmiCALE},
                             {&CORefrig, EscalaCalificacion::Refrigeracion, false, LabelEmiREFRI},
                             {&COACS, EscalaCalificacion::ACS, false, LabelEmiACS},
                             {&COILU, EscalaCalificacion::Iluminacion, false, LabelEmiILU},
                             {&COTotal, EscalaCalificacion::Total, false, LabelEmiTOT}};
  for (const Dibujo& dib : dibujos) {
    const reglas_resultados::FiguraEscala fig = figura(dib.cual);
    const bool iluminacion = dib.cual == EscalaCalificacion::Iluminacion;
    const bool dibujada = iluminacion ? terciario && fig.dibujada : fig.dibujada;
    DatosEscala d = datos(fig);
    if (dib.calefaccion) {
      d.nuevoSinEF = true;
      d.colorE = reglas_resultados::kNaranja;
    }
    d.exigeEF = dib.cual == EscalaCalificacion::DemandaCalefaccion;
    d.comprobacionE = !iluminacion;
    if (dibujada) Dibujar(*dib.escala, d, b, estado);
    // The value under a drawn scale is the figure beside its letter.
    const bool demanda =
        dib.cual == EscalaCalificacion::DemandaCalefaccion || dib.cual == EscalaCalificacion::DemandaRefrigeracion;
    if (dibujada && (demanda || fila0 > 0)) dib.valor->SetCaption(fig.cifra);
    // The bands follow the building shown: F and G only on a scale drawn
    // for an existing building (not on a heating scale without an E|F
    // limit, which is drawn as a new building's).
    const bool conFG =
        dibujada && estado == "Existente" && !reglas_resultados::EscalaDeNuevo(Columna(b, d.columna), estado, d.nuevoSinEF);
    for (std::size_t k = 0; k < 7; ++k) dib.escala->Bandas[k]->SetVisible(dibujada && (k < 5 || conFG));
    // An unrated service shows "( - )" under its title, with no bands.
    const bool sinCalificar = !dibujada && (terciario || !iluminacion);
    if (sinCalificar) {
      dib.escala->Letra->SetCaption("( - )");
      dib.escala->Panel->SetColor(clWhite);
      dib.escala->Panel->SetTop(dib.escala->Bandas[0]->Top() - 16);
    }
    dib.escala->Panel->SetVisible(dibujada || sinCalificar);
    if (dib.escala->Titulo != nullptr) dib.escala->Titulo->SetVisible(iluminacion ? terciario : true);
  }
  if (!terciario)
    LabelEmiVENT->SetCaption(NumeroEtiqueta(emisiones ? b.EmisionesVentilacion[0] : b.EPriNoRVentilacion[0], 2));
  else if (!figura(EscalaCalificacion::Total).dibujada)
    LabelEmiTOT->SetCaption(NumeroEtiqueta(emisiones ? b.EmisionesTotales : b.EPriNoRTotales, 2));

  // 10. Visibility.
  for (TLabel* l : {Label31, Label32, Label33}) l->Hide();

  // 11. Zone note: the services the zone's scales leave out of the rating.
  const std::string zona = edificio.GetLocalizacion().ZonaClimatica;
  const resultados::ServiciosContados contados = resultados::ServiciosQueCuenta(edificio, b);
  const char* fuera = !contados.calefaccion && !contados.refrigeracion ? "contabilizan calefacción ni refrigeración"
                      : !contados.calefaccion                           ? "contabiliza calefacción"
                      : !contados.refrigeracion                         ? "contabiliza refrigeración"
                                                                        : nullptr;
  Label61->SetVisible(fuera != nullptr);
  if (fuera != nullptr) Label61->SetCaption(std::string("No se ") + fuera + " por estar en zona " + zona);

  // 12. Reminder.
  Panel22->SetVisible(Principal().MostrarRecordatorio);

  // 13. What the systems left uncovered, red above the share a
  // certification names.
  const std::string cobertura = instal::TextoCobertura(edificio);
  LabelNoCubierta->SetCaption(cobertura);
  LabelNoCubierta->SetVisible(!cobertura.empty());
  bool aviso = false;
  for (const instal::CoberturaServicio& s : instal::CoberturaServicios(edificio))
    aviso = aviso || s.Porcentaje() > instal::kPorcentajeNoCubiertoAviso;
  LabelNoCubierta->Font->SetColor(aviso ? clRed : clNavy);
}
