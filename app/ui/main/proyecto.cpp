// The tab router and the project commands of the main window.

#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "app/ui/main/form1.h"
#include "app/ui/main/reglas.h"
#include "app/ui/systems/propuestas.h"
#include "app/entry/funbas.h"
#include "app/project/abrir.h"
#include "app/engine/calculo.h"
#include "app/project/escritor/guardar.h"
#include "platform/os/procesos.h"
#include "platform/rtl/fechas.h"
#include "app/model/version.h"

using namespace ui;

namespace {

std::map<VentanaRuteada, FabricaVentana>& Fabricas() {
  static std::map<VentanaRuteada, FabricaVentana> f;
  return f;
}

PasosProyecto& Pasos() {
  static PasosProyecto p;
  return p;
}

struct DestinoPagina {
  const char* pagina;
  VentanaRuteada ventana;
  const char* descripcion;
};

const DestinoPagina kDestinos[] = {
    {"Global", VentanaRuteada::DefEdificio, "la definición del edificio"},
    {"Muros", VentanaRuteada::DefEdificio, "la definición del edificio"},
    {"Equipos", VentanaRuteada::TEquipos, "las instalaciones"},
    {"Resultados", VentanaRuteada::ResultadosT, "los resultados"},
    {"Temp", VentanaRuteada::ResultadosT, "los resultados"},
    {"Comparacion", VentanaRuteada::ResultadosT, "la comparación de edificios"},
    {"HE1", VentanaRuteada::HE1, "el cumplimiento del CTE"},
};

const DestinoPagina* DestinoDe(const std::string& pagina) {
  for (const DestinoPagina& d : kDestinos)
    if (pagina == d.pagina) return &d;
  return nullptr;
}

}  // namespace

FabricaVentana RegistrarVentanaRuteada(VentanaRuteada ventana, FabricaVentana fabrica) {
  FabricaVentana anterior = std::move(Fabricas()[ventana]);
  Fabricas()[ventana] = std::move(fabrica);
  return anterior;
}

PasosProyecto InstalarPasosProyecto(PasosProyecto pasos) {
  PasosProyecto anterior = std::move(Pasos());
  Pasos() = std::move(pasos);
  return anterior;
}

// ---------------------------------------------------------------------------
// Tab router
// ---------------------------------------------------------------------------

bool TForm1::HayEscaparateResidencial() {
  const Edificio& e = *Gestor->activo;
  for (int i = 0; i < e.NumHuecos(); ++i)
    if (e.GetHuecos(i)->Tipo_de_hueco == 3) return true;
  return false;
}

void TForm1::PageControl1Change(TObject*) {
  // The cover goes away once the user picks a tab.
  if (Panel44->Visible()) Panel44->Hide();
  GuardarDatosGenerales();
  try {
    TTabSheet* t = PageControl1->ActivePage();
    const char* pagina = nullptr;
    if (t == TSTituloAutor) pagina = "TituloAutor";
    else if (t == TSGlobales) pagina = "Global";
    else if (t == TSEdificio) pagina = "Muros";
    else if (t == TSEquipos) pagina = "Equipos";
    else if (t == TSComparacion) pagina = "Comparacion";
    if (pagina) {
      PaginaElegida = pagina;
      IrAPagina(PaginaElegida);
      return;
    }
    if (t != TSResultados && t != TSHE1) return;

    // The project check, a dwelling's hot water and shop windows; the
    // certification's own check before the run comes after.
    const std::vector<motor::Rechazo> rechazos = principal::RechazosCertificacion(*Gestor->activo, CBUso->ItemIndex());
    if (!rechazos.empty()) {
      motor::MostrarRechazo(rechazos);
      PageControl1->SetActivePage(TSTituloAutor);
      PaginaElegida = "TituloAutor";
    } else {
      PaginaElegida = t == TSResultados ? "Resultados" : "HE1";
    }
    IrAPagina(PaginaElegida);
  } catch (...) {
    IrAPagina("TituloAutor");
  }
}

void TForm1::MostrarVentanaNoDisponible(const std::string& pagina) {
  const DestinoPagina* d = DestinoDe(pagina);
  rtl::host().Mensaje(std::string("La ventana de ") + (d ? d->descripcion : pagina.c_str()) +
                          " todavía no está disponible en esta versión del programa. Se vuelve a la pestaña "
                          "\"Titulo\".",
                      "AVISO", rtl::Botones::Ok);
  PaginaSiguiente = "TituloAutor";
  CerrarAplicacion = "No";
}

void TForm1::IrAPagina(std::string pagina) {
  // Each pass opens one window; a window that keeps asking for windows is
  // followed, a name outside the table ends the chain on "Titulo".
  for (;;) {
    PaginaSiguiente = pagina;
    if (const DestinoPagina* d = DestinoDe(pagina)) {
      FabricaVentana& f = Fabricas()[d->ventana];
      std::unique_ptr<TForm> ventana = f ? f() : nullptr;
      if (ventana) {
        // What the window changes that proposals are sized on (the
        // dwellings, the daily hot water, the floor, the design flow) takes
        // every proposal still held along.
        static constexpr const char* kEdificios[] = {"Viejo",    "Mejora_1", "Mejora_2",
                                                     "Mejora_3", "Mejora_4", "Mejora_5"};
        std::vector<equipos::Propuestas> propuestas;
        for (const char* nombre : kEdificios)
          if (const Edificio* e = Gestor->GetEdificio(nombre)) propuestas.push_back(equipos::PropuestasDe(*e));
        ventana->ShowModal();
        ventana.reset();
        for (const char* nombre : kEdificios)
          if (Edificio* e = Gestor->GetEdificio(nombre))
            for (const equipos::Propuestas& p : propuestas) equipos::SeguirPropuestas(*e, p);
      } else {
        MostrarVentanaNoDisponible(pagina);
      }
    }
    if (CerrarAplicacion == "Si") {
      Close();
      return;
    }
    pagina = PaginaSiguiente;
    if (pagina == "Definicion") {
      PageControl1->SetActivePage(TBDefinicionD);
      ColorearPanelTitulo(ColorPanel);
      return;
    }
    if (pagina == "TituloAutor" || DestinoDe(pagina) == nullptr) {
      PageControl1->SetActivePage(TSTituloAutor);
      ColorearPanelTitulo(ColorPanel);
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Building switch
// ---------------------------------------------------------------------------

void TForm1::ActivarEdificioElegido() {
  static const char* kNombres[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
  const int i = RGEdificio->ItemIndex();
  if (i < 0 || i > 5) return;
  if (Gestor->GetEdificio(kNombres[i]) == nullptr) return;
  Gestor->ActivarEdificio(kNombres[i]);
}

void TForm1::RGEdificioClick(TObject*) {
  if (mostrando_) return;  // the list refilled by code switches nothing
  const bool definicion = PageControl1->ActivePage() == TBDefinicionD;
  if (definicion) {
    ActivarEdificioElegido();
    MostrarDefinicionTrasCambio();
  } else if (ActualizandoListaEdificios == "No") {
    GuardarDatosGenerales();
    ActivarEdificioElegido();
    ColorearPanelTitulo(ColorPanel);
    MostrarDatosGenerales();
    Label11->SetCaption(CabeceraFicheroClima());
  }
}

void TForm1::ColorearPanelTitulo(const std::string& color) { Panel9->SetColor(color == "Gris" ? clSilver : clWhite); }

// ---------------------------------------------------------------------------
// Unsaved work
// ---------------------------------------------------------------------------

bool TForm1::ConfirmarDescarte() {
  // A reference being typed is part of the work the question is about.
  TerminarEdicionRejillas(true);
  if (!ProyectoModificado()) return true;
  const char* texto = SoloResultadosSinGuardar()
                          ? "Los resultados de la certificación todavía no se han guardado. ¿Quiere guardar el "
                            "proyecto antes de continuar?"
                          : "El proyecto tiene cambios sin guardar. ¿Quiere guardar el proyecto antes de continuar?";
  const rtl::Respuesta r = rtl::host().Mensaje(texto, "Atención", rtl::Botones::YesNoCancel, rtl::Icono::Pregunta);
  if (r == rtl::Respuesta::Yes) return GuardarProyecto();
  return r == rtl::Respuesta::No;
}

// ---------------------------------------------------------------------------
// New project
// ---------------------------------------------------------------------------

void TForm1::SBNuevoClick(TObject*) { NuevoProyectoDesdeBoton(); }

bool TForm1::NuevoProyectoDesdeBoton() {
  if (!ConfirmarDescarte()) return false;
  for (TMemo* m : {MemoRecomendaciones, MemoSecuencia, MemoDescripcion, MemoOtrosDatos}) m->Clear();
  ReiniciarProyecto();
  return true;
}

bool TForm1::NuevoProyecto() {
  if (!ConfirmarDescarte()) return false;
  ReiniciarProyecto();
  return true;
}

void TForm1::ReiniciarProyecto() {
  TerminarEdicionRejillas(false);
  OlvidarDefinicion();
  inalterablesDe_ = nullptr;  // the elements grid is filled anew for the building shown next
  Gestor->ReiniciarConservandoLocalizacion();
  FunBas->ConstruccionPorDefecto();
  ReiniciarEstudioModificaciones();
  Gestor->activo->AsegurarCalculo();
  AvisoEstancamientoDado = false;
  SetCaption("Nuevo.xml");
  NombreFichero.clear();  // a new project has no file: its documents ask for a name
  // Nothing of the project that was open stays on the tab: the references
  // are the new project's, its certificate is dated today; nor are its
  // pictures the new project's.
  Imagen.clear();
  Plano.clear();
  ImagenPixeles.clear();
  PlanoPixeles.clear();
  CBCatastro->SetItemIndex(0);
  ReiniciarReferenciasCatastrales();
  DateTimePicker1->SetDate(rtl::Hoy());
  // Nor its zone chosen by hand: the new project's zone is its altitude's.
  if (Marcado("CBZonaclimatica") || CBZonaclimatica->Checked()) {
    zonaProyecto_ = false;
    ComoRelleno([this] { CBZonaclimatica->SetChecked(false); });
    ActualizarLocalizacionClima(CBProvinciaxml->Text(), CBCiudadxml->Text(), "NO");
  }
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  inicio::DatosGeneralesNuevos(d, DateTimePicker1->Text());
  Gestor->activo->SetDatosGenerales(d);
  AplicarPerfilUso("Residencial");
  MostrarDatosGenerales();
  BotonesEdificios(Gestor->NumEdificios());
  RefrescarDefinicion();
  MarcarProyectoGuardado();
}

// ---------------------------------------------------------------------------
// Open and add
// ---------------------------------------------------------------------------

void TForm1::SBAbrirClick(TObject*) {
  if (!ConfirmarDescarte()) return;
  ModoApertura = "Nuevo";
  Hide();
  AbrirConModo();
  Show();
}

void TForm1::SpeedButton4Click(TObject*) {
  const std::string r = ComprobarDatosProyecto();
  if (!r.empty()) {
    rtl::host().Mensaje("Se abre como si fuera nuevo, ya que el edificio que existe no tierne datos coherentes",
                        "AVISO", rtl::Botones::Ok);
    if (!ConfirmarDescarte()) return;
    ModoApertura = "Nuevo";
  } else {
    ModoApertura = "Anadir";
  }
  Hide();
  AbrirConModo();
  Show();
}

bool TForm1::CargarProyecto(bool* cancelado) {
  // The other windows' open buttons come here directly: a replacing open
  // asks before it discards unsaved work.
  const bool seguir = ModoApertura == "Anadir" || ConfirmarDescarte();
  if (cancelado != nullptr) *cancelado = !seguir;
  if (!seguir) return false;
  return AbrirConModo();
}

bool TForm1::AbrirConModo() {
  // The cell being edited keeps what was typed ("Añadir" keeps the grid);
  // the file's references then fill the grid, none through the editor.
  TerminarEdicionRejillas(true);
  PageControl1->SetActivePage(TSTituloAutor);
  PanelAbrir->Show();
  bool leido = false;
  if (Pasos().Abrir) {
    leido = Pasos().Abrir(*this);
  } else {
    // The open window: its creation asks for the file and reads it.
    TAbrir abrir(this);
    abrir.FormCreate();
    leido = abrir.Abierto();
  }
  PanelAbrir->Hide();
  // A cancelled or failed open leaves the project, its active building and the window as they were.
  if (!leido) return false;
  // The "Definición" tab's controls belong to the project that was open.
  OlvidarDefinicion();
  inalterablesDe_ = nullptr;  // the elements grid is filled anew for the building shown next
  // Every building passes once through the tab (a switch each): shown, and
  // stored back unchanged.
  const int n = MostrarEdificioBase();
  for (int i = 1; i < n; ++i) RGEdificio->SetItemIndex(i);
  BotonesEdificios(n);
  RGEdificio->SetItemIndex(0);
  if (ModoApertura != "Anadir") MarcarProyectoGuardado();
  return true;
}

// ---------------------------------------------------------------------------
// Save and print
// ---------------------------------------------------------------------------

void TForm1::SBGuardarClick(TObject*) {
  GuardarDatosGenerales();
  GenerarCertificado = false;
  GuardarProyecto();
  MostrarDatosGenerales();
}

bool TForm1::GuardarProyecto() {
  TerminarEdicionRejillas(true);
  bool guardado = false;
  CertificadoEscrito.clear();
  if (Pasos().Guardar) {
    guardado = Pasos().Guardar(*this);
  } else {
    // The save window: its creation asks for the file and writes it.
    TGuardar guardar;
    guardar.FormCreate();
    guardado = guardar.Guardado();
    if (guardado && (guardar.Certificado() == EstadoCertificado::Rellenando ||
                     guardar.Certificado() == EstadoCertificado::SinRellenador))
      CertificadoEscrito = TGuardar::NombreCertificado(guardar.Fichero());
  }
  if (guardado) MarcarProyectoGuardado();
  return guardado;
}

bool TForm1::ImprimirProyecto() {
  const std::string r = ComprobarDatosProyecto();
  if (r.empty()) {
    PageControl1->SetActivePage(TSTituloAutor);
    if (Pasos().Imprimir) {
      Pasos().Imprimir(*this);
      return true;
    }
    rtl::host().Mensaje("Imprimir todavía no está disponible en esta versión del programa.", "AVISO",
                        rtl::Botones::Ok);
  } else {
    rtl::host().Mensaje(r, "Valor incorrecto", rtl::Botones::Ok);
    PageControl1->SetActivePage(TSTituloAutor);
  }
  return false;
}

bool TForm1::ImprimirConCalculo() {
  if (!ComprobarDatosProyecto().empty()) return ImprimirProyecto();
  Edificio& e = *Gestor->activo;
  if (!e.TieneResultados()) {
    calculo* c = e.GetCalculo();
    if (c != nullptr && !c->Calcular(&Registro, "Todo")) return false;  // the run said why
    if (!e.TieneResultados()) {
      rtl::host().Mensaje("El edificio no tiene resultados calculados: no se imprime.", "AVISO", rtl::Botones::Ok);
      return false;
    }
  }
  return ImprimirProyecto();
}

// ---------------------------------------------------------------------------
// Duplicate and delete
// ---------------------------------------------------------------------------

void TForm1::SBDuplicarClick(TObject*) {
  DuplicarComprobado([this] { GuardarDatosGenerales(); });
}

bool TForm1::DuplicarComprobado(const std::function<void()>& antes) {
  if (Gestor->NumEdificios() >= GestorEdifActivo::MaxEdificios) {
    rtl::host().Mensaje("No se pueden duplicar más edificios. Máximo 5", "Acción no válida", rtl::Botones::Ok);
    return false;
  }
  const std::string r = ComprobarDatosProyecto();
  if (!r.empty()) {
    rtl::host().Mensaje(r, "Valor incorrecto", rtl::Botones::Ok);
    PageControl1->SetActivePage(TSTituloAutor);
    return false;
  }
  if (antes) antes();
  const bool hecho = DuplicarEdificio();
  MostrarListaEdificios();
  // At the most buildings "Duplicar" no longer applies: it stays, disabled.
  if (hecho) BotonesEdificios(Gestor->NumEdificios());
  return hecho;
}

bool TForm1::DuplicarEdificio() {
  if (Gestor->NumEdificios() >= GestorEdifActivo::MaxEdificios) {
    rtl::host().Mensaje("No se pueden duplicar más edificios. Máximo 5", "Acción no válida", rtl::Botones::Ok);
    return false;
  }
  RGEdificio->Show();
  TSComparacion->SetTabVisible(true);
  SBBorrar->SetEnabled(true);
  if (!Gestor->DuplicarActivo()) return false;
  // A new variant starts with its slot name as the improvement's name.
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  d.MedidaMejora = Gestor->NombreActivo();
  Gestor->activo->SetDatosGenerales(d);
  Gestor->activo->AsegurarCalculo();
  AvisoEstancamientoDado = false;
  ColorearPanelTitulo(ColorPanel);
  MostrarDatosGenerales();
  return true;
}

void TForm1::SBBorrarClick(TObject*) { BorrarEdificio(); }

bool TForm1::BorrarEdificio() {
  const std::string nombre = Gestor->NombreActivo();
  const std::string texto =
      nombre == "Viejo" && Gestor->GetEdificio("Mejora_1") == nullptr
          ? "El proyecto sólo tiene el edificio base: borrarlo empieza un proyecto nuevo y se pierden sus datos. "
            "¿Desea borrarlo?"
          : "¿Desea borrar el edificio " + std::string(nombre == "Viejo" ? "Base" : nombre) +
                "? Se pierden todos sus datos.";
  if (rtl::host().Mensaje(texto, "Atención", rtl::Botones::YesNo, rtl::Icono::Pregunta) != rtl::Respuesta::Yes)
    return false;
  if (Gestor->EsActivo("Viejo") && Gestor->GetEdificio("Mejora_1") == nullptr) {
    ReiniciarProyecto();
    return true;
  }
  OlvidarDefinicion();
  inalterablesDe_ = nullptr;  // the elements grid is filled anew for the building shown next
  constexpr std::array<const char*, 6> kSlots = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
  std::map<const Edificio*, std::string> slotAntes;
  for (const char* n : kSlots)
    if (const Edificio* e = Gestor->GetEdificio(n)) slotAntes[e] = n;
  // A building of another origin that becomes "Viejo" brings its own zone
  // box, which is then the project's (its pressure, shown from it, too).
  const Edificio* sucesor = Gestor->EsActivo("Viejo") ? Gestor->SucesorDeViejo() : nullptr;
  const bool cajaDelSucesor = sucesor != nullptr && sucesor->Origen() != 0;
  const bool cajaMarcada = sucesor != nullptr && sucesor->ZonaModificada();
  for (const char* n : kSlots)
    if (Gestor->EsActivo(n)) {
      Gestor->EliminarEdificio(n);
      break;
    }
  if (cajaDelSucesor) {
    zonaProyecto_ = cajaMarcada;
    if (origenMostrado_ == 0) ComoRelleno([&] { CBZonaclimatica->SetChecked(cajaMarcada); });
  }
  for (const char* n : kSlots) {
    Edificio* e = Gestor->GetEdificio(n);
    if (e == nullptr) continue;
    // Buildings move with their calculation objects; any without one gets it.
    e->AsegurarCalculo();
    // A variant still named after its slot (as "Duplicar" names it) takes
    // the name of the slot it moved to; the base has none. A name the user
    // gave stays.
    const auto antes = slotAntes.find(e);
    DatosGenerales d = e->GetDatosGenerales();
    if (antes != slotAntes.end() && antes->second != n && d.MedidaMejora == antes->second) {
      d.MedidaMejora = std::string(n) == "Viejo" ? std::string() : std::string(n);
      e->SetDatosGenerales(d);
    }
  }
  BotonesEdificios(MostrarEdificioBase());
  RefrescarDefinicion();
  return true;
}

int TForm1::MostrarEdificioBase() {
  Relleno relleno(*this);
  Gestor->ActivarEdificio("Viejo");
  MostrarDatosGenerales();
  MostrarListaEdificios();
  return Gestor->NumEdificios();
}

void TForm1::BotonesEdificios(int n) {
  Relleno relleno(*this);
  RGEdificio->SetVisible(n > 1);
  TSComparacion->SetTabVisible(n > 1);
  // The buttons keep their places whatever the count: one that does not
  // apply is disabled.
  SBBorrar->SetEnabled(n > 1);
  SBDuplicar->SetEnabled(n < 6);
}

// ---------------------------------------------------------------------------
// Cover and about panel, close query, package window
// ---------------------------------------------------------------------------

void TForm1::Image5Click(TObject*) {
  Panel44->Hide();
  Image5->Hide();
  Label144->Hide();
}

void TForm1::Label144Click(TObject* Sender) { Image5Click(Sender); }

void TForm1::BBZonaClimaticaClick(TObject*) {
  Panel44->Hide();
  Memo1->Hide();
}

void TForm1::SBAcercaClick(TObject*) {
  BBZonaClimatica->Show();
  Image7->Show();
  Memo1->Clear();
  const char* tab = "\t";
  const std::vector<std::string> lineas = {
      " ",
      std::string(tab) + "- Campo de aplicación de " + std::string(version::kNombre),
      " ",
      std::string(version::kNombre) + " es de aplicación para edificios residenciales y pequeños terciarios, tanto nuevos como existentes, "
      "en cualquier punto de la geografía española",
      " ",
      "El programa simula hora a hora tanto la demanda energética como el comportamiento de los equipos, por lo que "
      "sus resultados se aproximan a los del programa oficial de referencia, y permite analizar con rapidez "
      "mejoras de la envolvente y de los equipos.",
      " ",
      std::string(tab) + "- Equivalencia de espacios entre el programa oficial de referencia y Vorda",
      " ",
      "Los espacios habitables se consideran acondicionados, se declare o no en ellos una unidad terminal o un "
      "sistema, ya que siempre se supone un sistema declarado o por defecto; su volumen y su superficie deben "
      "contabilizarse.",
      "Los espacios no habitables del programa oficial de referencia no se definen en este programa.",
      " ",
      std::string(tab) + "- Principios básicos de Vorda ",
      " ",
      "Todo el edificio es una única zona térmica, por lo que sólo se definen los elementos de la envolvente que la "
      "limitan (con el exterior, el terreno, espacios no habitables u otros edificios), no las particiones ni los "
      "forjados interiores, que el programa tiene en cuenta de forma aproximada, igual que el mobiliario.",
      " ",
      "Los equipos y las instalaciones se consideran de forma global: se suman las potencias de todas las unidades "
      "y se dan como un total. Un edificio residencial con distintos tipos de instalación queda fuera del alcance "
      "estricto del programa; puede darse, del lado de la seguridad, la unidad de peor rendimiento con la potencia "
      "suma de todas.",
      " ",
      std::string(tab) + "- Autores/Versión",
      " ",
      "Programa desarrollado con el patrocinio de las administraciones que lo promueven.",
      " ",
      "Desarrollado por el grupo universitario de eficiencia energética en la edificación, con sus colaboradores.",
      " ",
      "Es la versión " + std::string(version::kNumero),
      " "};
  for (const std::string& l : lineas) Memo1->Lines->Add(l);
  Memo1->Show();
  Panel44->Show();
  Panel44->BringToFront();
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
  if (Panel44->Visible()) {
    Panel44->Hide();
    CanClose = false;
    return;
  }
  TerminarEdicionRejillas(true);
  if (!ProyectoModificado()) {
    CanClose = true;
    return;
  }
  const rtl::Respuesta r =
      rtl::host().Mensaje("¿Quiere guardar el proyecto?", "Confirmar", rtl::Botones::YesNoCancel, rtl::Icono::Pregunta);
  if (r == rtl::Respuesta::Yes)
    CanClose = GuardarProyecto();  // a save that did not happen keeps the window open
  else
    CanClose = r == rtl::Respuesta::No;
}

void TForm1::ToolBarPrincipalClick(TObject*) {
  // The package window, installed beside this program.
  const std::filesystem::path junto = RutaDatos("oZUK_Vorda");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(junto, ec)) {
    rtl::host().Mensaje("No se encuentra el programa de paquetes oZUK_Vorda en la carpeta del programa (" +
                            junto.parent_path().string() +
                            "). Se instala junto a PVORDAR: vuelva a instalar el programa completo.",
                        "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
    return;
  }
  std::string error;
  if (!os::Lanzar(junto.string(), {}, &error, junto.parent_path()))
    rtl::host().Mensaje("No se ha podido iniciar el programa de paquetes. " + error, "AVISO", rtl::Botones::Ok,
                        rtl::Icono::Aviso);
}
