// The page "Horarios": the numeric table and its export, the variable
// selectors, the XY chart and the chart of up to ten variables.

#include "app/engine/horarios/horarios_nombres.h"
#include "app/engine/horarios/horarios_vistas.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/resultados.h"
#include "app/ui/results/resultados_horarios.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/filtros.h"

using namespace ui;


// ---------------------------------------------------------------------------
// "Numérico"
// ---------------------------------------------------------------------------

void PaginaHorarios::RellenarTablaHoraria(bool guardar) {
  // The marked nodes from the bottom of the tree upwards.
  std::vector<std::string> marcados;
  for (int i = LVVariables->Items->Count() - 1; i >= 0; --i) {
    const std::string t = horarios::NombreDeTexto(LVVariables->Items->Item(i)->Text());
    if (horarios::EstaMarcada(t)) marcados.push_back(t);
  }
  horarios::TablaHoraria tabla;
  horarios::RellenarTablaHoraria(Activo(), marcados, &tabla);

  TStringGrid* g = r_.SGResultados;
  const int columnas = static_cast<int>(tabla.filas[0].size());
  g->SetRowCount(static_cast<int>(tabla.filas.size()));
  g->SetColCount(columnas);
  g->SetFixedRows(1);
  g->SetFixedCols(1);
  g->SetColWidths(0, 40);
  for (int c = 1; c < 4; ++c) g->SetColWidths(c, 30);
  for (int c = 4; c < columnas; ++c) g->SetColWidths(c, g->DefaultColWidth());
  for (std::size_t f = 0; f < tabla.filas.size(); ++f)
    for (std::size_t c = 0; c < tabla.filas[f].size(); ++c)
      g->SetCell(static_cast<int>(c), static_cast<int>(f),
                 f == 0 ? horarios::TextoMostrado(tabla.filas[f][c]) : tabla.filas[f][c]);
  if (!guardar) return;

  TSaveDialog* d = r_.SaveDialog1;
  d->SetFilter(rtl::kFiltroTexto);
  d->SetFileName("");
  d->SetInitialDir(r_.Principal().RutaPrograma("\\proyectos\\").string());
  d->SetDefaultExt("");
  if (!d->Execute()) return;
  const std::string fichero = TablaReferencia::NombreFicheroExportacion(d->FileName());
  std::string error;
  if (!rtl::EscribirFicheroSeguro(fichero, rtl::Utf8ToCp1252(horarios::TextoTablaHoraria(tabla)), &error))
    rtl::host().Mensaje(error, "AVISO", rtl::Botones::Ok);
}

// ---------------------------------------------------------------------------
// Variable selectors
// ---------------------------------------------------------------------------

void PaginaHorarios::RellenarSelectoresVariables() {
  std::vector<std::string> entradas;
  for (int i = 0; i < LVVariables->Items->Count(); ++i) {
    TTreeNode* n = LVVariables->Items->Item(i);
    LVVariables->SetSelected(n);
    const std::string t = horarios::NombreDeTexto(n->Text());
    switch (n->Level()) {
      case 0:
        entradas.push_back(horarios::AlternarMarca(t));
        break;
      case 1:
        entradas.push_back(horarios::EsVariableFija(t) ? t : horarios::AlternarMarca(t));
        break;
      case 2:
        entradas.push_back(t);
        break;
      default:
        break;
    }
  }
  for (std::string& e : entradas) e = horarios::TextoMostrado(e);
  std::vector<std::string> x = {horarios::kEjeHora};
  x.insert(x.end(), entradas.begin(), entradas.end());
  CBX->Items->Assign(x);
  CBY->Items->Assign(entradas);
  std::vector<std::string> multiples = {horarios::kNinguno};
  multiples.insert(multiples.end(), entradas.begin(), entradas.end());
  for (std::size_t i = 0; i < 5; ++i) {
    CBIzq[i]->Items->Assign(multiples);
    CBDer[i]->Items->Assign(multiples);
    CBIzq[i]->SetItemIndex(0);
    CBDer[i]->SetItemIndex(0);
  }
  CBY->SetItemIndex(entradas.size() > 1 ? 1 : 0);
  CBX->SetItemIndex(0);
}

// ---------------------------------------------------------------------------
// "GraficaXY"
// ---------------------------------------------------------------------------

void PaginaHorarios::RGperiodo2Click(TObject*) {
  DibujarGraficaXY();
  MostrarSelectoresPeriodo(RGperiodo2->ItemIndex(), r_.CBmes2, r_.CBSemana2, r_.CBDia2);
}

void PaginaHorarios::DibujarGraficaXY() {
  const horarios::DibujoXY d = horarios::DibujarXY(Activo(), horarios::NombreDeTexto(CBX->Text()),
                                                   horarios::NombreDeTexto(CBY->Text()), PeriodoXY());
  if (!d.aviso.empty()) {
    rtl::host().Mensaje(d.aviso, "AVISO", rtl::Botones::Ok);
    return;
  }
  Chart5->Hide();
  FastLineSeries1->Clear();
  Series1->Clear();
  Chart5->Title->Text->Clear();
  Chart5->Title->Text->Add(horarios::TextoMostrado(d.titulo));
  if (!d.dibujado) return;
  for (const horarios::DibujoXY::Punto& p : d.puntos) {
    FastLineSeries1->AddXY(p.x, p.y, "", clRed);
    Series1->AddXY(p.x, p.y, "", clRed);
  }
  Chart5->BottomAxis->Title->SetCaption(CBX->Text());
  Chart5->LeftAxis->Title->SetCaption(CBY->Text());
  Chart5->Show();
}

// ---------------------------------------------------------------------------
// "Grafica +"
// ---------------------------------------------------------------------------

void PaginaHorarios::RGperiodo3Click(TObject*) {
  DibujarGraficaMultiple();
  MostrarSelectoresPeriodo(RGperiodo3->ItemIndex(), r_.CBmes3, r_.CBSemana3, r_.CBDia3);
}

void PaginaHorarios::CBDia3Change(TObject*) {
  std::array<int, 10>& kept = r_.Principal().VariablesGraficaMultiple;
  for (std::size_t i = 0; i < 5; ++i) {
    kept[i] = CBIzq[i]->ItemIndex();
    kept[5 + i] = CBDer[i]->ItemIndex();
  }
  DibujarGraficaMultiple();
}

void PaginaHorarios::DibujarGraficaMultiple() {
  // The kept choices; one beyond its list (another tree) is "Ninguno".
  std::array<int, 10>& kept = r_.Principal().VariablesGraficaMultiple;
  std::array<std::string, 10> textos;
  for (std::size_t i = 0; i < 10; ++i) {
    TComboBox* c = i < 5 ? CBIzq[i] : CBDer[i - 5];
    if (kept[i] < 0 || kept[i] >= c->Items->Count()) kept[i] = 0;
    c->SetItemIndex(kept[i]);
    textos[i] = c->Items->Count() > 0 ? horarios::NombreDeTexto(c->Text()) : std::string(horarios::kNinguno);
  }
  const horarios::DibujoMultiple d = horarios::DibujarMultiple(Activo(), textos, PeriodoMultiple());
  if (!d.dibujado) {
    if (!d.aviso.empty()) rtl::host().Mensaje(d.aviso, "AVISO", rtl::Botones::Ok);
    return;
  }
  Chart6->Hide();
  for (std::size_t i = 0; i < 10; ++i) {
    TLineSeries* s = SeriesMultiple[i];
    s->Clear();
    const horarios::DibujoMultiple::Serie& serie = d.series[i];
    s->SetActive(serie.activa);
    if (!serie.titulo.empty()) s->SetTitle(horarios::TextoMostrado(serie.titulo));
    for (const horarios::DibujoHorario::Punto& p : serie.puntos) s->AddXY(p.hora, p.valor, "", clRed);
  }
  Chart6->Title->Text->Clear();
  Chart6->Title->Text->Add(horarios::TextoMostrado(d.titulo));
  Chart6->Legend->SetVisible(d.leyenda);
  Chart6->Show();
  Chart6->RightAxis->Title->SetCaption(d.unidadDerecha);
  Chart6->LeftAxis->Title->SetCaption(d.unidadIzquierda);
  Chart6->LeftAxis->SetMinMax(-1e8, 1e8);
  Chart6->LeftAxis->SetMinMax(d.izquierdaMinimo, d.izquierdaMaximo);
  Chart6->RightAxis->SetMinMax(-1e8, 1e8);
  Chart6->RightAxis->SetMinMax(d.derechaMinimo, d.derechaMaximo);
  if (!d.aviso.empty()) rtl::host().Mensaje(d.aviso, "AVISO", rtl::Botones::Ok);
}
