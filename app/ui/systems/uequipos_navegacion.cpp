// The tab strip, the installations page, the toolbar and the building switch.

#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/reglas.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"
#include "platform/rtl/numeros.h"

using namespace ui;

void TTEquipos::Cerrar(const std::string& pagina) {
  TForm1& f = Principal();
  f.PaginaSiguiente = pagina;
  f.CerrarAplicacion = "No";
  Close();
}

// ---------------------------------------------------------------------------
// Tab strip and the installations page
// ---------------------------------------------------------------------------

void TTEquipos::PageControl1Change(TObject*) {
  TForm1& f = Principal();
  const Edificio& e = Activo();
  const bool residencial = e.GetDatosGenerales().PerfilUso < 3;
  bool hayAcs = false;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s)
    hayAcs = hayAcs || principal::EsServicioAcs(e.GetSistemaResidencial(s)->GetTipoSistema());

  const TTabSheet* t = PageControl1->ActivePage();
  std::string pagina;
  if (t == TSTituloAutor)
    pagina = "TituloAutor";
  else if (t == TSGlobales)
    pagina = "Global";
  else if (t == TSEdificio)
    pagina = "Muros";
  else if (t == TSEquipos)
    pagina = "Equipos";
  else if (t == TSComparacion)
    pagina = "Comparacion";
  else if (t == TSDefinicion)
    pagina = "Definicion";
  else if (t == TSResultados || t == TSHE1) {
    const std::vector<equipos::Aviso> avisos =
        equipos::RevisarCalculo(f.ComprobarDatosProyecto(), residencial, hayAcs, f.HayEscaparateResidencial());
    if (avisos.empty()) {
      pagina = t == TSResultados ? "Resultados" : "HE1";
    } else {
      // Everything that refuses the calculation, in one box.
      motor::MostrarRechazo(principal::RechazosCalculo(e, residencial, hayAcs, f.HayEscaparateResidencial()));
      PageControl1->SetActivePage(TSTituloAutor);
      pagina = "TituloAutor";
    }
  }
  if (pagina.empty()) return;
  f.PaginaSiguiente = pagina;
  if (pagina != "Equipos") Cerrar(pagina);
}

void TTEquipos::TSEquiposShow(TObject*) {
  {
    Relleno relleno(*this);
    const DatosGenerales d = Activo().GetDatosGenerales();
    if (d.Modo_Vision == "Simplificado")
      RGModo_Vision2->SetItemIndex(0);
    else if (d.Modo_Vision == "Completo")
      RGModo_Vision2->SetItemIndex(1);
    MostrarListaSistemas();
    const Edificio& e = Activo();
    const float area = e.NumRecintos() > 0 ? e.GetRecinto(0)->Suelo_habitable_m2 : 0.0f;
    EscribirEdit(ESAcondDoble, rtl::FormatDecimals(area, 2));
    SeleccionarNodoSistema(LVSistemas->Items->Count() - 1);
  }
  MostrarVentilacion();
}

// ---------------------------------------------------------------------------
// Toolbar
// ---------------------------------------------------------------------------

void TTEquipos::SBNuevoClick(TObject*) {
  // The user may keep the project: the window stays.
  if (!Principal().NuevoProyecto()) return;
  OlvidarDestino();
  Cerrar("TituloAutor");
}

void TTEquipos::SBAbrirClick(TObject*) {
  PanelAbrir->Show();
  Principal().ModoApertura = "Nuevo";
  bool cancelado = false;
  Principal().CargarProyecto(&cancelado);
  PanelAbrir->Hide();
  // The user kept the project: this window stays.
  if (cancelado) return;
  OlvidarDestino();
  TForm1& f = Principal();
  f.CerrarAplicacion = "No";
  f.PaginaSiguiente = "TituloAutor";
  f.MostrarDatosGenerales();
  Close();
}

void TTEquipos::SBGuardarClick(TObject*) {
  if (GBVentilacion->Visible()) {
    ValidarDatosVentilacion();
    GuardarVentilacion();
  }
  GuardarSistema("Todo", SistemaMostrado);
  GuardarEnergiaSolar();
  Principal().GuardarProyecto();
}

void TTEquipos::SBBorrarClick(TObject*) {
  // The user may keep the building: the window stays.
  if (!Principal().BorrarEdificio()) return;
  OlvidarDestino();
  Cerrar("TituloAutor");
}

void TTEquipos::SBDuplicarClick(TObject*) {
  TForm1& f = Principal();
  if (f.Gestor->NumEdificios() >= GestorEdifActivo::MaxEdificios) {
    rtl::host().Mensaje("No se pueden duplicar más edificios. Máximo 5", "Acción no válida", rtl::Botones::Ok);
    return;
  }
  const std::string r = f.ComprobarDatosProyecto();
  if (!r.empty()) {
    rtl::host().Mensaje(r, "Valor incorrecto", rtl::Botones::Ok);
    PageControl1->SetActivePage(TSTituloAutor);
    return;
  }
  GuardarSistema("Todo", SistemaMostrado);
  GuardarEnergiaSolar();
  f.DuplicarEdificio();
  OlvidarDestino();
  Cerrar("TituloAutor");
}

void TTEquipos::SBImpresorClick(TObject*) {
  TForm1& f = Principal();
  const std::string r = f.ComprobarDatosProyecto();
  if (r.empty()) {
    f.ImprimirProyecto();
  } else {
    rtl::host().Mensaje(r, "Valor incorrecto", rtl::Botones::Ok);
    PageControl1->SetActivePage(TSTituloAutor);
  }
}

// ---------------------------------------------------------------------------
// Building switch
// ---------------------------------------------------------------------------

void TTEquipos::RGEdificioClick(TObject*) {
  if (volviendoEdificio_) return;
  TForm1& f = Principal();
  {
    Relleno relleno(*this);
    const std::string r = f.ComprobarDatosProyecto();
    if (r.empty()) {
      const TTabSheet* pagina = PageControl2->ActivePage();
      PageControl2->SetActivePage(TabSheet1);
      const TTreeNode* nodo = LVSistemas->Selected();
      int indice = nodo ? nodo->AbsoluteIndex() : 0;

      // The main window's list follows; its own handler would store its
      // general tab into the building being left, so it does not run.
      const std::string actualizando = f.ActualizandoListaEdificios;
      f.ActualizandoListaEdificios = "Si";
      f.RGEdificio->SetItemIndex(RGEdificio->ItemIndex());
      f.ActualizandoListaEdificios = actualizando;
      f.ActivarEdificioElegido();
      f.MostrarDatosGenerales();
      OlvidarDestino();
      RellenarPestanasSolares();

      MostrarListaSistemas();
      if (indice > LVSistemas->Items->Count() - 1) indice = 0;
      SeleccionarNodoSistema(indice);
      SeleccionarSistema();
      MostrarVentilacion();
      AplicarColorPanelesEquipos(f.ColorPanel);
      if (pagina == TabSheet2) PageControl2->SetActivePage(TabSheet2);
    } else {
      rtl::host().Mensaje(r, "Valor incorrecto", rtl::Botones::Ok);
      PageControl1->SetActivePage(TSTituloAutor);
      VolverAEdificioActivo();
    }
  }
  f.EdicionActiva = "Si";
}

void TTEquipos::VolverAEdificioActivo() {
  const GestorEdifActivo& g = *Principal().Gestor;
  int posicion = 0;
  for (int i = 1; i <= 5; ++i)
    if (g.EsActivo("Mejora_" + std::to_string(i))) posicion = i;
  volviendoEdificio_ = true;
  RGEdificio->SetItemIndex(posicion);
  volviendoEdificio_ = false;
}
