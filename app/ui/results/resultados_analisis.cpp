// The sub-tab "Análisis técnico": four read-only grids that set the active
// building against the base building "Viejo" service by service, with the
// letters of the certification summary. The cells come from
// reglas_analisis; here the grids are laid out and the phases run with the
// right building active.

#include <exception>

#include "app/engine/calculo.h"
#include "app/model/gestor_edif_activo.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_analisis.h"
#include "app/ui/results/resultados.h"

using namespace ui;

namespace {

constexpr int kIzquierda = 40;
constexpr int kAnchoColumna0 = 110;
constexpr int kAnchoColumna = 70;
constexpr int kAltoFila = 24;

TStringGrid* RejillaAnalisis(TWinControl* padre, const char* nombre, int top, int columnas, int ancho) {
  auto* g = Crear<TStringGrid>(padre, nombre, kIzquierda, top, ancho, 88);
  g->SetColCount(columnas);
  g->SetRowCount(3);
  g->SetFixedRows(1);
  g->SetFixedCols(1);
  g->SetDefaultColWidth(kAnchoColumna);
  g->SetDefaultRowHeight(kAltoFila);
  g->SetColWidths(0, kAnchoColumna0);
  g->SetScrollBars(ssNone);
  g->SetDefaultDrawing(true);
  // Headings centred, the row labels left, figures right; a read-only
  // grid shows no current cell.
  g->OnDrawCell = [g](TObject*, int col, int fila, TRect r, TGridDrawState estado) {
    TCanvas* c = g->Canvas();
    if (!estado.Contains(gdFixed)) {
      c->Brush->SetColor(clWhite);
      c->Font->SetColor(clBlack);
    }
    c->FillRect(r);
    const TAlignment a = fila == 0 ? taCenter : col <= 1 ? taLeftJustify : taRightJustify;
    c->TextAlineado(r, g->Cell(col, fila), a, tlCenter);
  };
  return g;
}

TLabel* Servicio(TWinControl* padre, const char* nombre, const char* texto, int x) {
  auto* l = Crear<TLabel>(padre, nombre, x, 56, 120, 16);
  l->SetCaption(texto);
  l->Font->SetName("MS Sans Serif");
  l->Font->SetHeight(-13);
  l->Font->SetStyle({fsBold});
  return l;
}

reglas_analisis::Letras LetrasResumen(const TResultadosT& r) {
  using reglas_analisis::LetraDeEtiqueta;
  reglas_analisis::Letras l;
  l.calefaccion = LetraDeEtiqueta(r.LabefCOCalefLetra->Caption(), r.PEC->Visible());
  l.refrigeracion = LetraDeEtiqueta(r.LabefCORefrigLetra->Caption(), r.PER->Visible());
  l.acs = LetraDeEtiqueta(r.LabefCOACSLetra->Caption(), r.PdACS->Visible());
  l.iluminacion = LetraDeEtiqueta(r.LabefCOILULetra->Caption(), r.PdILU->Visible());
  l.total = LetraDeEtiqueta(r.LabefCOTotalLetra->Caption(), r.PDT->Visible());
  return l;
}

}  // namespace

void TResultadosT::CrearAnalisis() {
  PanelAnalisisTecnico = PanelBlanco(TabSheet6, "PanelAnalisisTecnico", 0, 0, 1240, 800);
  // The page in its panel's colour round the panel, at any size of the window.
  TabSheet6->SetColor(PanelAnalisisTecnico->Color());
  TWinControl* p = PanelAnalisisTecnico;
  Label64 = Servicio(p, "Label64", "Calefacción", 232);
  Label65 = Servicio(p, "Label65", "Refrigeración", 392);
  Label66 = Servicio(p, "Label66", "ACS", 560);
  Label75 = Servicio(p, "Label75", "Iluminación", 672);
  Label76 = Servicio(p, "Label76", "Ventilación", 808);
  Label77 = Servicio(p, "Label77", "Total", 984);
  SGMejora = RejillaAnalisis(p, "SGMejora", 73, 14, 1041);
  SGMejora1 = RejillaAnalisis(p, "SGMejora1", 177, 14, 1041);
  SGMejora2 = RejillaAnalisis(p, "SGMejora2", 281, 14, 1041);
  SGMejora3 = RejillaAnalisis(p, "SGMejora3", 393, 6, 473);
}

void TResultadosT::TabSheet6Show(TObject*) { RefrescarPagina(PaginaResultados::AnalisisTecnico); }

namespace {

// The grids as texts and back.
reglas_analisis::VistaAnalisis Leer(const std::array<TStringGrid*, 4>& g) {
  reglas_analisis::VistaAnalisis v;
  for (std::size_t i = 0; i < 4; ++i) {
    reglas_analisis::Rejilla& r = v.rejillas[i];
    r.columnas = g[i]->ColCount();
    for (int col = 0; col < r.columnas; ++col)
      for (int fila = 0; fila < 3; ++fila) r.Celda(col, fila) = g[i]->Cell(col, fila);
  }
  return v;
}

void Escribir(const reglas_analisis::VistaAnalisis& v, const std::array<TStringGrid*, 4>& g) {
  for (std::size_t i = 0; i < 4; ++i) {
    const reglas_analisis::Rejilla& r = v.rejillas[i];
    for (int col = 0; col < r.columnas; ++col)
      for (int fila = 0; fila < 3; ++fila) g[i]->SetCell(col, fila, r.Celda(col, fila));
  }
}

}  // namespace

void TResultadosT::MostrarAnalisisTecnico() {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  GestorEdifActivo& gestor = *Form1->Gestor;
  const std::array<TStringGrid*, 4> rejillas = {SGMejora, SGMejora1, SGMejora2, SGMejora3};
  for (TStringGrid* g : rejillas) {
    g->SetColWidths(0, kAnchoColumna0);
    g->SetLeft(kIzquierda);
  }
  // Every refresh starts from the heads alone: nothing of an earlier
  // building stays in a cell.
  Escribir(reglas_analisis::Cabeceras(), rejillas);
  try {
    {
      // "Viejo" for the base figures; the building active before comes back
      // when the scope ends, also by an exception.
      ActivacionTemporal base(gestor, "Viejo");
      if (base.Activado())
        RellenarAnalisisTecnico("base");
      else
        baseAnalisisConResultados_ = false;
    }
    RellenarAnalisisTecnico("1");
    // The summary rated by non-renewable primary energy, then by emissions
    // (a change of choice redraws it through its click).
    if (RGCalificacion->ItemIndex() != 1)
      RGCalificacion->SetItemIndex(1);
    else
      MostrarEscalaCalificacion();
    RellenarAnalisisTecnico("3");
    RGCalificacion->SetItemIndex(0);
    RellenarAnalisisTecnico("2");
  } catch (...) {
    // No figure of the failed refresh is left as if it were current.
    reglas_analisis::VistaAnalisis v = reglas_analisis::Cabeceras();
    reglas_analisis::SinDatos(v);
    Escribir(v, rejillas);
    throw;
  }
}

void TResultadosT::RellenarAnalisisTecnico(const std::string& fase) {
  if (fase != "base" && fase != "1" && fase != "2" && fase != "3") return;
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  TForm1& f = Principal();
  const Edificio& activo = *f.Gestor->activo;
  static const BaseCalculo kSinEscalas;
  const reglas_analisis::Reglas reglas = reglas_analisis::ReglasDe(
      activo.GetLocalizacion().ZonaClimatica, activo.GetDatosGenerales(), activo.GetCalculo() != nullptr ? activo.GetCalculo()->Base() : kSinEscalas);
  const bool conResultados = reglas_analisis::ConResultados(activo);
  reglas_analisis::FuenteCertificacion tablas(*f.Gestor);
  reglas_analisis::Fuente& fuente = FuenteAnalisis != nullptr ? *FuenteAnalisis : tablas;

  if (fase == "base") {
    baseAnalisisConResultados_ = conResultados;
    if (conResultados) reglas_analisis::FaseBase(fuente, reglas, f.ValoresAnalisisTecnico);
    return;
  }
  const std::array<TStringGrid*, 4> rejillas = {SGMejora, SGMejora1, SGMejora2, SGMejora3};
  reglas_analisis::VistaAnalisis v = Leer(rejillas);
  if (fase == "1") {
    reglas_analisis::FaseValores(fuente, reglas, baseAnalisisConResultados_ ? &f.ValoresAnalisisTecnico : nullptr,
                                 conResultados, v);
  } else {
    // The letters and, beside them, their figures as the scales write them.
    const int g = fase == "3" ? 2 : 1;
    reglas_analisis::Letras letras = LetrasResumen(*this);
    reglas_analisis::CifrasDeLasLetras(fuente, g, conResultados, letras);
    reglas_analisis::FaseLetras(g, reglas, conResultados, letras, v);
    // The demand letters do not depend on the rating choice; they are taken
    // once the summary has been rated for this building.
    if (fase == "3") {
      const std::string calefaccion = reglas_analisis::LetraDeEtiqueta(LabelDemCalefLetra->Caption(), PDC->Visible());
      const std::string refrigeracion =
          reglas_analisis::LetraDeEtiqueta(LabelDemRefrigLetra->Caption(), PDR->Visible());
      reglas_analisis::LetrasDemanda(reglas, conResultados, calefaccion, refrigeracion,
                                     conResultados ? fuente.CifraDemandaConLetra(true, calefaccion) : std::string(),
                                     conResultados ? fuente.CifraDemandaConLetra(false, refrigeracion) : std::string(),
                                     v);
    }
  }
  Escribir(v, rejillas);
}
