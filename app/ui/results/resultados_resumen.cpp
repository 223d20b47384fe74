// The certification summary: the show steps of "Certificación" and
// "Resultados", the copy of the main window's state, the panel colours, the
// validity of the certification and the building switch.

#include "app/engine/calculo.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/resultados.h"
#include "app/ui/results/resultados_horarios.h"

using namespace ui;

// ---------------------------------------------------------------------------
// Show steps
// ---------------------------------------------------------------------------

void TResultadosT::TSResultadosShow(TObject*) {
  TForm1& f = Principal();
  if (cierrePendiente_ || f.CalculoCancelado) {
    // The run did not end whole: no building's results are shown; the
    // window goes back to "Titulo".
    f.CerrarAplicacion = "No";
    f.PaginaSiguiente = "TituloAutor";
    f.MostrarDatosGenerales();
    cierrePendiente_ = true;
    Close();
    f.CalculoCancelado = false;
    return;
  }
  RGEdificio->SetVisible(f.RGEdificio->Visible());
  CGauge5->Show();
  for (TLabel* l : {LabelDemCalefFG, LabelDemCalefG, LabelDemRefrigFG, LabelDemRefrigG, LabefCOTotalFG,
                    LabefCOTotalG, LabefCOCalefFG, LabefCOCalefG, LabefCORefrigFG, LabefCORefrigG, LabefCOACSFG,
                    LabefCOACSG, LabefCOILUFG, LabefCOILUG})
    l->Hide();

  // The building list, its choice that of the main window (the switch runs).
  const int n = f.Gestor->NumEdificios();
  RGEdificio->SetColumns(f.RGEdificio->Columns());
  RGEdificio->Items->Clear();
  std::vector<std::string> nombres = {"Base"};
  for (int i = 1; i < n && i < 6; ++i) nombres.push_back(kEdificiosSelector[static_cast<std::size_t>(i)]);
  RGEdificio->Items->Assign(nombres);
  RGEdificio->SetHeight(n * 15 + 25);
  ColocarSelector();
  RGEdificio->BringToFront();
  RGEdificio->SetItemIndex(f.RGEdificio->ItemIndex());
  if (const int i = RGEdificio->ItemIndex(); i >= 0 && i < 6)
    f.Gestor->ActivarEdificio(kEdificiosSelector[static_cast<std::size_t>(i)]);

  const DatosGenerales dg = f.Gestor->activo->GetDatosGenerales();
  ReflejarVentanaPrincipal();
  f.CerrarAplicacion = "Si";
  // The F and G bands follow the building each drawing of the scales shows
  // (MostrarEscalaCalificacion).
  RellenarServiciosMes(dg.PerfilUso);
  const bool simulacion = dg.Tiposimulacion == "Simulacion";
  TabSheet7->SetTabVisible(dg.PerfilUso >= 3 && !simulacion);
  ColorearPanelesResultados(f.ColorPanel);
  // The measure selection of the active building on the trend-study pages.
  RefrescarPagina(PaginaResultados::Tendencias);
  for (TComboBox* c : {CBmes, CBSemana, CBDia, CBmes2, CBSemana2, CBDia2, CBmes3, CBSemana3, CBDia3})
    if (c->Items->Count() > 0) c->SetItemIndex(0);
  PageControl3->SetBounds(PageControl3->Left(), PageControl3->Top(), PageControl1->Width(), PageControl1->Height());

  const bool certificacion = f.RBCertificacion->Checked() || f.RBCertificacionSolo->Checked();
  for (TTabSheet* t : {TabSheet3, TabSheet5, TabSheet23}) t->SetTabVisible(certificacion);
  // The hourly viewer's variable tree, rebuilt for the active building.
  Horarios->ReiniciarArbol();
  ComprobarValidezCertificacion();
  PageControl4->SetActivePage(simulacion ? TabSheet2 : TabSheet3);
  RellenarTablaReferencia();
  MostrarEscalaCalificacion();
}

void TResultadosT::TabSheet3Show(TObject*) {
  if (cierrePendiente_) return;
  RGUnidades->SetItemIndex(1);
  RellenarTablaReferencia();
  MostrarEscalaCalificacion();
}

void TResultadosT::ReflejarVentanaPrincipal() {
  TForm1& f = Principal();
  TSHE1->SetTabVisible(f.TSHE1->TabVisible());
  TSResultados->SetTabVisible(f.TSResultados->TabVisible());
  TSResultados->SetCaption(f.TSResultados->Caption());
  TSEquipos->SetTabVisible(f.TSEquipos->TabVisible());
  RGEdificio->SetVisible(f.RGEdificio->Visible());
  if (RGEdificio->ItemIndex() != f.RGEdificio->ItemIndex()) RGEdificio->SetItemIndex(f.RGEdificio->ItemIndex());
  TSComparacion->SetTabVisible(f.TSComparacion->TabVisible());
  SBDuplicar->SetEnabled(f.SBDuplicar->Enabled());
  SBBorrar->SetEnabled(f.SBBorrar->Enabled());
  SetCaption(f.Caption());
}

void TResultadosT::ColorearPanelesResultados(const std::string& color) {
  const TColor c = color == "Gris" ? clSilver : clWhite;
  for (TControl* control : std::initializer_list<TControl*>{Chart1, Chart2, Chart3, PMejorasDemanda, PMejorasSistema,
                                                            PResultados, Chart5D, Chart8})
    control->SetColor(c);
}

// ---------------------------------------------------------------------------
// Validity
// ---------------------------------------------------------------------------

void TResultadosT::ComprobarValidezCertificacion() {
  TForm1& f = Principal();
  Edificio& e = *f.Gestor->activo;
  const calculo* c = e.GetCalculo();
  if (c == nullptr || e.NumRecintos() == 0) return;
  const BaseCalculo b = c->Base();
  const reglas_resultados::Validez v =
      reglas_resultados::ComprobarValidez(b.HorasFueraConsigna1, b.HorasFueraConsigna2, e.GetRecinto(0)->HorasOcupadas);
  for (TLabel* l : {Label58, Label60}) {
    l->SetCaption(v.textoNoValida);
    l->SetVisible(!v.valida);
  }
  for (TLabel* l : {Label36, Label38}) {
    if (v.valida) l->SetCaption(v.textoValida);
    l->SetVisible(v.valida);
  }
  const bool comando = v.valida && f.Gestor->EsActivo("Viejo");
  for (TControl* control : std::initializer_list<TControl*>{BitBtn6, Panel5, Label24, Label25})
    control->SetVisible(comando);
}

// ---------------------------------------------------------------------------
// Building switch
// ---------------------------------------------------------------------------

void TResultadosT::PonerIndiceEdificioPrincipal(int indice) {
  TForm1& f = Principal();
  if (f.RGEdificio->ItemIndex() == indice) return;
  // The main window's handler would store its general data into the
  // active building: the index changes without it.
  const std::string antes = f.ActualizandoListaEdificios;
  f.ActualizandoListaEdificios = "Si";
  f.RGEdificio->SetItemIndex(indice);
  f.ActualizandoListaEdificios = antes;
}

void TResultadosT::RGEdificioClick(TObject*) {
  if (cierrePendiente_) return;
  TForm1& f = Principal();
  const int principal = f.RGEdificio->ItemIndex();
  const int i = RGEdificio->ItemIndex();
  if (i >= 0 && i < 6) {
    const char* elegido = kEdificiosSelector[static_cast<std::size_t>(i)];
    if (f.Gestor->GetEdificio(elegido) != nullptr) f.Gestor->ActivarEdificio(elegido);
  }
  TabSheet23->SetTabVisible(f.Gestor->EsActivo("Viejo"));
  if (PageControl1->ActivePage() == TSResultados) {
    ComprobarValidezCertificacion();
    RellenarTablaReferencia();
    MostrarEscalaCalificacion();
  }
  PaginaResultados mostrada;
  if (PaginaDe(PageControl4->ActivePage(), mostrada) && mostrada != PaginaResultados::Resultados)
    RefrescarPagina(mostrada);
  ColorearPanelesResultados(f.ColorPanel);
  PonerIndiceEdificioPrincipal(principal);
}
