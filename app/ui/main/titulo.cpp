// The "Titulo" tab: show and store of the general data, the building list,
// objective, working mode and use, certifier, cadastral references and
// protection.

#include <algorithm>
#include <stdexcept>

#include "app/engine/cumplimiento/aplicabilidad.h"
#include "app/entry/rutinas/basicas/tipologias_uso.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/reglas.h"
#include "app/ui/systems/propuestas.h"
#include "common/xml/aviso_fichero.h"
#include "common/xml/xml.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

using namespace ui;

namespace {

int IndiceExacto(const TStrings& items, const std::string& texto) {
  for (int i = 0; i < items.Count(); ++i)
    if (items[i] == texto) return i;
  return -1;
}

// The sections that apply to the active building as it stands, as the
// compliance window checks them.
void MostrarAplicabilidad(TForm1& f) {
  if (f.Gestor->activo == nullptr) return;
  f.Label47->SetCaption(cumplimiento::TextoAplicabilidad(cumplimiento::SeccionesAplicables(*f.Gestor->activo)));
}

// Rows a grid of the tab shows before it scrolls (the unalterable elements
// grid grows by "+" up to fewer rows than a deletion or an open show).
constexpr int kFilasVisiblesCatastro = 7;
constexpr int kFilasVisiblesInalterables = 7;
constexpr int kFilasAnadidasInalterables = 4;

// The grid as tall as its rows, up to `maximo` rows (then it scrolls): every
// row shows whole and no bar appears while they fit.
void AjustarAlturaRejilla(TStringGrid* g, int maximo) {
  const int filas = std::min(g->RowCount(), maximo);
  g->SetHeight(filas * (g->DefaultRowHeight() + g->GridLineWidth()));
}

struct EncabezadoCatastro {
  const char* registro;
  const char* c0;
  const char* c1;
  const char* c2;
};
const EncabezadoCatastro kEncabezados[] = {
    {"DGC", "Parcela (14 nº ó mayúsculas)", "Inmueble (4 nº y 2 mayúsculas)", kParteCatastro},
    {"AFA", "Parcela (8 nº)", "Inmueble (2 nº ó mayús. + 8 nº + 2 mayús.)", kParteCatastro},
    {"BFA", "Parcela (12 nº)", "Inmueble (4 nº)", kParteCatastro},
    {"GFA", "Parcela (9 nº)", "Inmueble (7 nº + 1 mayúscula)", kParteCatastro},
    {"RRTN", "Parcela (9 nº)", "Inmueble (18 nº + 2 mayúsculas)", kParteCatastro},
};

// The certifier file's elements and the general-data field of each.
struct CampoCertificador {
  const char* elemento;
  std::string DatosGenerales::*campo;
};
const CampoCertificador kCertificador[] = {
    {"Nombre", &DatosGenerales::Certificador_Nombre},
    {"Razon_social", &DatosGenerales::Certificador_Empresa},
    {"Domicilio", &DatosGenerales::Certificador_Direccion},
    {"CIF", &DatosGenerales::Certificador_CIF},
    {"NIF", &DatosGenerales::Certificador_NIF},
    {"CP", &DatosGenerales::Certificador_CP},
    {"email", &DatosGenerales::Certificador_email},
    {"titulacion", &DatosGenerales::Certificador_Profesion},
    {"provincia", &DatosGenerales::Certificador_Provincia},
    {"municipio", &DatosGenerales::Certificador_Localidad},
    {"Telefono", &DatosGenerales::Certificador_Telefono},
    {"Movil", &DatosGenerales::Certificador_Movil},
    {"Colegio", &DatosGenerales::Certificador_Colegio_Profesional},
};

std::string ContenidoCertificadorVacio() {
  std::string s = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CERTIFICADOR>\n";
  for (const CampoCertificador& c : kCertificador) s += std::string("\t<") + c.elemento + " name=\"\"/>\n";
  s += "</CERTIFICADOR>\n";
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Fills and what they showed
// ---------------------------------------------------------------------------

TForm1::Relleno::Relleno(TForm1& f)
    : f_(f), mostrando_(f.mostrando_), edicion_(f.EdicionActiva), actualizando_(f.ActualizandoListaEdificios) {
  f_.mostrando_ = true;
  f_.EdicionActiva = "No";
  f_.ActualizandoListaEdificios = "Si";
}

TForm1::Relleno::~Relleno() {
  f_.mostrando_ = mostrando_;
  f_.EdicionActiva = edicion_;
  f_.ActualizandoListaEdificios = actualizando_;
}

std::string TForm1::EstadoControl(const TControl* c) {
  if (const auto* x = dynamic_cast<const TComboBox*>(c)) return std::to_string(x->ItemIndex()) + '\x1f' + x->Text();
  if (const auto* x = dynamic_cast<const TCheckBox*>(c)) return x->Checked() ? "1" : "0";
  if (const auto* x = dynamic_cast<const TRadioGroup*>(c)) return std::to_string(x->ItemIndex());
  if (const auto* x = dynamic_cast<const TRadioButton*>(c)) return x->Checked() ? "1" : "0";
  return c->Text();
}

void TForm1::RecordarMostrado(std::initializer_list<const TControl*> controles) {
  for (const TControl* c : controles) mostrado_[c] = Mostrado{Gestor->activo, EstadoControl(c)};
}

bool TForm1::Editado(const TControl* c) const {
  const auto it = mostrado_.find(c);
  if (it == mostrado_.end() || it->second.edificio != Gestor->activo) return false;
  return EstadoControl(c) != it->second.estado;
}

namespace {

// The lists of the title page with an edit part whose field is a list of the
// rule book: a text typed that no item holds is not stored; when the list is
// left it is refused with one box and the stored text shown again.
struct ListaTecleada {
  TComboBox* TForm1::*lista;
  const char* hoja;
  std::string DatosGenerales::*campo;
};
const ListaTecleada kListasTecleadas[] = {
    {&TForm1::CBTipo_certificado, "TipoCertificado", &DatosGenerales::TipoCertificado},
    {&TForm1::CBEAnoConstruccion, "AnoConstruccion", &DatosGenerales::AnoConstruccion},
};

// Why the text a list shows is no item of its field's list; empty when it
// is one, or the list holds no field of a list.
std::string MotivoTecleado(TForm1& f, const TControl* c) {
  for (const ListaTecleada& l : kListasTecleadas)
    if (f.*l.lista == c) return rangos::MotivoOpcion(*rangos::OpcionDeHoja(l.hoja), (f.*l.lista)->Text());
  return {};
}

// The text controls of the general-data store and the field of each.
struct TextoGeneral {
  TEdit* TForm1::*edit;
  TComboBox* TForm1::*lista;
  std::string DatosGenerales::*campo;
};
const TextoGeneral kTextosGenerales[] = {
    {&TForm1::EEdifTitulo, nullptr, &DatosGenerales::Edificio_Titulo},
    {&TForm1::ERefCatastral, nullptr, &DatosGenerales::ReferenciaCatastral},
    {nullptr, &TForm1::CBEAnoConstruccion, &DatosGenerales::AnoConstruccion},
    {&TForm1::EEdifDireccion, nullptr, &DatosGenerales::Direccion},
    {&TForm1::EEdifCP, nullptr, &DatosGenerales::CodigoPostal},
    {&TForm1::ECertificadorNombre, nullptr, &DatosGenerales::Certificador_Nombre},
    {&TForm1::ECertificadorNIF, nullptr, &DatosGenerales::Certificador_NIF},
    {&TForm1::ECertificadorEmpresa, nullptr, &DatosGenerales::Certificador_Empresa},
    {&TForm1::ECIFCertificador, nullptr, &DatosGenerales::Certificador_CIF},
    {&TForm1::ECertificadorDireccion, nullptr, &DatosGenerales::Certificador_Direccion},
    {nullptr, &TForm1::ECertificadorLocalidad, &DatosGenerales::Certificador_Localidad},
    {nullptr, &TForm1::ECertificadorProvincia, &DatosGenerales::Certificador_Provincia},
    {&TForm1::ECertificadorCP, nullptr, &DatosGenerales::Certificador_CP},
    {&TForm1::ECertificadoremail, nullptr, &DatosGenerales::Certificador_email},
    {&TForm1::ECertificadorMovil, nullptr, &DatosGenerales::Certificador_Movil},
    {nullptr, &TForm1::CBTitulacion, &DatosGenerales::Certificador_Profesion},
    {nullptr, &TForm1::CBConstruccion, &DatosGenerales::NormativaEdificacion},
    {nullptr, &TForm1::CBInstTermicas, &DatosGenerales::NormativaInstalaciones},
};

TControl* ControlDe(TForm1& f, const TextoGeneral& t) {
  return t.edit ? static_cast<TControl*>(f.*t.edit) : static_cast<TControl*>(f.*t.lista);
}

}  // namespace

// ---------------------------------------------------------------------------
// Show and store
// ---------------------------------------------------------------------------

void TForm1::MostrarDatosGenerales() {
  Relleno relleno(*this);
  const DatosGenerales d = Gestor->activo->GetDatosGenerales();
  const Localizacion l = Gestor->activo->GetLocalizacion();

  // Every list shows the entry the building holds, or none when it holds a
  // text the list does not offer: never the entry of the building shown before.
  CBUso->SetItemIndex(d.PerfilUso >= 0 && d.PerfilUso < CBUso->Items->Count() ? d.PerfilUso : -1);
  CBAlcance->SetItemIndex(IndiceExacto(*CBAlcance->Items, d.Alcance));

  const std::string objetivo = d.Tiposimulacion == "Simulacion"          ? "Simulacion"
                               : d.Tiposimulacion == "CertificacionSolo" ? "CertificacionSolo"
                                                                         : "Certificacion";
  const bool simulacion = objetivo == "Simulacion", completa = objetivo == "Certificacion";
  (simulacion ? RBSimulacion : completa ? RBCertificacion : RBCertificacionSolo)->SetChecked(true);
  Label1->Show();
  CBUso->Show();
  Label85->SetVisible(!simulacion);
  CBTipo_certificado->SetVisible(!simulacion);
  Label4->SetVisible(!simulacion && d.PerfilUso >= 3);
  CBUsoNuevo->SetVisible(!simulacion && d.PerfilUso >= 3);
  Label32->SetVisible(!simulacion);
  CBAlcance->SetVisible(!simulacion);
  for (TControl* c : std::initializer_list<TControl*>{Image1, Label35, Label47, BitBtn3, BitBtn4, BitBtn5, BitBtn7})
    c->SetVisible(completa);
  MostrarAplicabilidad(*this);
  for (TControl* c : std::initializer_list<TControl*>{Label12, Label13, CBmesmin, CBmesmax}) c->SetVisible(simulacion);
  TSHE1->SetTabVisible(completa);
  TSResultados->SetCaption(simulacion ? "Simulación" : "Certificación");
  if (simulacion) {
    CBmesmin->SetItemIndex(l.mesmin);
    CBmesmax->SetItemIndex(l.mesmax);
  }

  CBTipo_certificado->SetText(d.TipoCertificado);  // a typed type shows as typed
  {
    const auto& r = listas_titulo::ReformasGuardadas;
    const auto it = std::find(r.begin(), r.end(), d.Reforma);
    CBTipoCalculoHE->SetItemIndex(it != r.end() ? static_cast<int>(it - r.begin()) : -1);
  }
  {
    const int t = CBTipo_certificado->ItemIndex();
    const bool reforma = completa && !(t == 1 || t == 2 || t == 4 || t == 5);
    CBTipoCalculoHE->SetVisible(reforma);
    Label43->SetVisible(reforma);
  }
  // The calculation takes default equipment only for "SI".
  CBModoCalculoInstDefecto->SetChecked(d.Equipos_Defecto == "SI");
  CBGradoProteccion->SetItemIndex(IndiceExacto(*CBGradoProteccion->Items, d.GradoProteccion));
  RGModo_Vision->SetItemIndex(d.Modo_Vision == "Simplificado" ? 0 : d.Modo_Vision == "Completo" ? 1 : -1);
  CBUsoNuevo->SetItemIndex(IndiceExacto(*CBUsoNuevo->Items, d.Uso));
  // The project's date, as the building holds it.
  if (rtl::ParseFecha(d.Fecha)) DateTimePicker1->SetText(d.Fecha);
  if (d.PerfilUso < 3) {
    Label4->Hide();
    CBUsoNuevo->Hide();
  }

  EEdifTitulo->SetText(d.Edificio_Titulo);
  ERefCatastral->SetText(d.ReferenciaCatastral);
  CBEAnoConstruccion->SetText(d.AnoConstruccion);
  CBConstruccion->SetText(d.NormativaEdificacion);
  CBInstTermicas->SetText(d.NormativaInstalaciones);
  ELegislacion->SetText(d.Otra_legislacion_aplicable);
  EEdifDireccion->SetText(d.Direccion);
  EEdifCP->SetText(cpAlEntrar_ = d.CodigoPostal);
  ECertificadorNombre->SetText(d.Certificador_Nombre);
  ECertificadorNIF->SetText(d.Certificador_NIF);
  ECertificadorEmpresa->SetText(d.Certificador_Empresa);
  ECIFCertificador->SetText(d.Certificador_CIF);
  ECertificadorDireccion->SetText(d.Certificador_Direccion);
  ECertificadorCP->SetText(cpCertificadorAlEntrar_ = d.Certificador_CP);
  ECertificadoremail->SetText(d.Certificador_email);
  ECertificadorMovil->SetText(d.Certificador_Movil);

  CBTitulacion->SetItemIndex(IndiceTitulacion(d.Certificador_Profesion));

  ECertificadorProvincia->SetItemIndex(IndiceProvincia(d.Certificador_Provincia, "Certificador"));
  CargarLocalidades(d.Certificador_Provincia, "Certificador");
  ECertificadorLocalidad->SetItemIndex(IndiceLocalidad(d.Certificador_Localidad, "Certificador"));
  ECertificadorCA->SetText(ComunidadAutonomaDeProvincia(ECertificadorProvincia->Text()));

  CBProvinciaxml->SetItemIndex(IndiceProvincia(l.Provincia, "Edificio"));
  CargarLocalidades(l.Provincia, "Edificio");
  CBCiudadxml->SetItemIndex(IndiceLocalidad(l.Municipio, "Edificio"));

  SGCatastro->SetCell(2, 0, kParteCatastro);
  for (const EncabezadoCatastro& e : kEncabezados)
    if (CBCatastro->Text() == e.registro) {
      SGCatastro->SetCell(0, 0, e.c0);
      SGCatastro->SetCell(1, 0, e.c1);
      SGCatastro->SetCell(2, 0, e.c2);
    }
  AjustarRejillaCatastro();

  if (!ConjuntoDeDatos(d.CodigoPostal).empty())
    Easnmxml->SetText(NumeroATextoComa(static_cast<float>(l.asnm), 0));
  else
  {
    ActualizarLocalizacion(*Gestor->activo, CBProvinciaxml->Text(), CBCiudadxml->Text(), "NO", true, false);
    // The latitude the building holds (a weather file may have given it),
    // which the calculation and the description use, not the table's.
    Elatitudxml->SetText(rtl::FormatDecimals(l.latitud, 2, ','));
  }
  EEdifCA->SetText(ComunidadAutonomaDeProvincia(CBProvinciaxml->Text()));

  {
    const std::string zona = Gestor->activo->GetLocalizacion().ZonaClimatica;
    OfrecerZonasDeProvincia(l.Provincia);
    EZTxml->SetText(zona);
    SeleccionarZonaClimatica(zona);
  }
  ColorearPanelTitulo(ColorPanel);
  MostrarPresion();
  MostrarCajaZona();
  MostrarLugarDeLaBase();
  {
    const std::string& cp = d.CodigoPostal;
    CBDatabase->SetItemIndex(cp == "-1992" ? 1 : cp == "-2002" ? 2 : cp == "-2012" ? 3 : cp == "-2022" ? 4 : 0);
  }

  MostrarInalterables(d);

  {
    int k = 2;
    while (k < SGCatastro->RowCount() && !SGCatastro->Cell(0, k).empty()) ++k;
    SGCatastro->SetRowCount(k);
    AjustarAlturaRejilla(SGCatastro, kFilasVisiblesCatastro);
  }
  ReflejarEditoresCelda();
  RecordarGenerales();
}

void TForm1::MostrarPresion() {
  const Edificio* e = Gestor->activo;
  const Edificio* base = Gestor->OrigenReferencia(e);
  const int pt = (base != nullptr ? *base : *e).GetLocalizacion().Pt;
  RadioButton2->SetChecked(pt == 101325);
  RBPresiontotal->SetChecked(pt != 101325);
}

bool TForm1::LugarDeOtro() const {
  const Edificio* e = Gestor ? Gestor->activo : nullptr;
  const Edificio* base = e ? Gestor->OrigenReferencia(e) : nullptr;
  return base != nullptr && base != e;
}

void TForm1::MostrarLugarDeLaBase() {
  const bool variante = LugarDeOtro();
  for (TControl* c : std::initializer_list<TControl*>{CBProvinciaxml, CBCiudadxml, Easnmxml, RadioButton2,
                                                       RBPresiontotal, CBZonaclimatica, CBDatabase})
    c->SetEnabled(!variante);
  // The zone is typed and chosen only while the box is ticked on a base;
  // otherwise the edit shows it, grey.
  const bool zonaEditable = !variante && CBZonaclimatica->Checked();
  EZTxml->SetColor(zonaEditable ? clWhite : clSilver);
  CBEZT->SetColor(zonaEditable ? clWhite : clSilver);
  EZTxml->SetReadOnly(!zonaEditable);
  CBEZT->SetEnabled(zonaEditable);
  LLugarBase->SetVisible(variante);
  LLugarBaseClima->SetVisible(variante);
  const Edificio* base = Gestor->OrigenReferencia(Gestor->activo);
  // A variant's postal code is its own, unless its base's names a data set
  // (then the edit holds the base's mark).
  EEdifCP->SetEnabled(!variante || ConjuntoDeDatos(base->GetDatosGenerales().CodigoPostal).empty());
  if (!variante) return;
  std::string nombre = "Base";
  for (const char* n : {"Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
    if (Gestor->GetEdificio(n) == base) nombre = n;
  LLugarBase->SetCaption("Variante de «" + nombre + "»: provincia y municipio son los de su edificio base, donde se "
                         "cambian.");
  LLugarBaseClima->SetCaption("Variante de «" + nombre +
                              "»: altitud, presión, zona climática y datos climáticos son los de su edificio base, "
                              "donde se cambian.");
}

void TForm1::LlevarLugarAVariantes() {
  if (Gestor) Gestor->LlevarLugaresAVariantes();
}

void TForm1::MostrarCajaZona() {
  const Edificio* e = Gestor->activo;
  const int origen = e ? e->Origen() : 0;
  if (origenMostrado_ == 0 && origen != 0) zonaProyecto_ = CBZonaclimatica->Checked();
  const bool antes = origenMostrado_ != 0;
  origenMostrado_ = origen;
  if (origen != 0)
    CBZonaclimatica->SetChecked(Gestor->OrigenReferencia(e)->ZonaModificada());
  else if (antes)
    CBZonaclimatica->SetChecked(zonaProyecto_);
}

void TForm1::RecordarGenerales() {
  RecordarMostrado({CBTipo_certificado, CBModoCalculoInstDefecto, CBAlcance, CBTipoCalculoHE, RGModo_Vision,
                    ELegislacion, DateTimePicker1, CBProvinciaxml, CBCiudadxml});
  for (const TextoGeneral& t : kTextosGenerales) RecordarMostrado({ControlDe(*this, t)});
}

void TForm1::GuardarDatosGenerales() {
  // A fill under way stores nothing; nor does a control that shows what was
  // filled for the active building (Editado).
  if (mostrando_ || Gestor->activo == nullptr) return;
  GuardarInalterables();
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  if (Editado(CBTipo_certificado) && MotivoTecleado(*this, CBTipo_certificado).empty()) {
    const int t = CBTipo_certificado->ItemIndex();
    d.ModoTrabajo = (t == 1 || t == 4) ? "Nuevo" : "Existente";
    d.TipoCertificado = CBTipo_certificado->Text();
  }
  if (Editado(CBModoCalculoInstDefecto)) d.Equipos_Defecto = CBModoCalculoInstDefecto->Checked() ? "SI" : "NO";
  if (Editado(CBAlcance)) d.Alcance = CBAlcance->ItemIndex() == 0 ? "Completo" : "Parte";
  if (int r = CBTipoCalculoHE->ItemIndex();
      Editado(CBTipoCalculoHE) && r >= 0 && r < static_cast<int>(listas_titulo::ReformasGuardadas.size()))
    d.Reforma = listas_titulo::ReformasGuardadas[r];
  if (Editado(RGModo_Vision)) {
    if (RGModo_Vision->ItemIndex() == 0) d.Modo_Vision = "Simplificado";
    if (RGModo_Vision->ItemIndex() == 1) d.Modo_Vision = "Completo";
  }
  for (const TextoGeneral& t : kTextosGenerales)
    if (const TControl* c = ControlDe(*this, t); Editado(c) && MotivoTecleado(*this, c).empty()) d.*t.campo = c->Text();
  if (Editado(DateTimePicker1)) {
    d.Fecha = DateTimePicker1->Text();
    // One certificate date for the project: every building keeps it.
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5", "Referencia"})
      if (Edificio* otro = Gestor->GetEdificio(n); otro != nullptr && otro != Gestor->activo) {
        DatosGenerales o = otro->GetDatosGenerales();
        o.Fecha = d.Fecha;
        otro->SetDatosGenerales(o);
      }
  }
  if (Editado(ELegislacion)) d.NormativaVigente = d.Otra_legislacion_aplicable = ELegislacion->Text();
  Gestor->activo->SetDatosGenerales(d);

  Localizacion l = Gestor->activo->GetLocalizacion();
  if (Editado(CBProvinciaxml)) l.Provincia = CBProvinciaxml->Text();
  if (Editado(CBCiudadxml)) l.Municipio = CBCiudadxml->Text();
  Gestor->activo->SetLocalizacion(l);
  // What is stored now is what the controls show.
  RecordarGenerales();

  if (Gestor->EsActivo("Viejo")) {
    GuardarMemo("MemoRecomendaciones");
    GuardarMemo("MemoSecuencia");
  } else {
    GuardarMemo("MemoDescripcion");
    GuardarMemo("MemoOtrosDatos");
  }
  // A base's province, municipality or postal code stored: its variants
  // are where it is.
  LlevarLugarAVariantes();
}

void TForm1::MostrarListaEdificios() {
  // Setting the item index fires the building switch: a fill.
  Relleno relleno(*this);
  static const char* kVariantes[] = {"Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
  const int n = Gestor->NumEdificios();
  RGEdificio->Items->BeginUpdate();
  RGEdificio->Items->Clear();
  RGEdificio->Items->Add("Base");
  for (int i = 0; i < n - 1 && i < 5; ++i) RGEdificio->Items->Add(kVariantes[i]);
  RGEdificio->Items->EndUpdate();
  int elegido = 0;
  for (int i = 0; i < 5; ++i)
    if (Gestor->EsActivo(kVariantes[i])) {
      elegido = i + 1;
      break;
    }
  RGEdificio->SetItemIndex(elegido);
  RGEdificio->SetHeight(15 * n + 25);
}

void TForm1::SeleccionarZonaClimatica(const std::string& zona) {
  // A zone the list does not offer (one of another territory read from a
  // file) is shown as it is, never as another entry.
  int elegido = -1;
  for (int i = 0; i < CBEZT->Items->Count(); ++i)
    if (CBEZT->Items->Get(i) == zona) elegido = i;
  CBEZT->SetItemIndex(elegido);
  if (elegido < 0) CBEZT->SetText(zona);
}

void TForm1::GuardarZonaClimatica(const std::string& zona) {
  Localizacion l = Gestor->activo->GetLocalizacion();
  l.ZonaClimatica = zona;
  Gestor->activo->SetLocalizacion(l);
}

void TForm1::TSTituloAutorShow(TObject*) {
  if (!creado_) return;
  Relleno relleno(*this);
  MostrarDatosGenerales();
  MostrarListaEdificios();
}

void TForm1::TSTituloAutorExit(TObject*) {
  if (!creado_ || mostrando_) return;
  GuardarDatosGenerales();
  MostrarDatosGenerales();
}

// ---------------------------------------------------------------------------
// Objective, working mode and use
// ---------------------------------------------------------------------------

namespace {

void CambiarObjetivo(TForm1& f, const std::string& objetivo) {
  f.PanelAbrir->Show();
  const std::string anterior = f.Gestor->activo->GetDatosGenerales().Tiposimulacion;
  f.GuardarDatosGenerales();
  DatosGenerales d = f.Gestor->activo->GetDatosGenerales();
  d.Tiposimulacion = objetivo;
  f.Gestor->activo->SetDatosGenerales(d);
  if (objetivo != "Simulacion" && f.CBUso->ItemIndex() <= 2 && anterior == "Simulacion") {
    f.AplicarPerfilUso("Residencial");
    f.RecargarClima();
  }
  f.MostrarDatosGenerales();
  f.PanelAbrir->Hide();
}

}  // namespace

void TForm1::RBCertificacionClick(TObject*) {
  if (!mostrando_) CambiarObjetivo(*this, "Certificacion");
}

void TForm1::RBCertificacionSoloClick(TObject*) {
  if (!mostrando_) CambiarObjetivo(*this, "CertificacionSolo");
}

void TForm1::RBSimulacionClick(TObject*) {
  if (!mostrando_) CambiarObjetivo(*this, "Simulacion");
}

void TForm1::RGModo_VisionClick(TObject*) {
  if (mostrando_) return;
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  if (RGModo_Vision->ItemIndex() == 0) d.Modo_Vision = "Simplificado";
  if (RGModo_Vision->ItemIndex() == 1) d.Modo_Vision = "Completo";
  Gestor->activo->SetDatosGenerales(d);
}

void TForm1::CBModoCalculoInstDefectoClick(TObject*) {
  if (mostrando_) return;
  GuardarDatosGenerales();
}

void TForm1::CBTipoCalculoHEChange(TObject*) {
  if (mostrando_) return;
  GuardarDatosGenerales();
  MostrarAplicabilidad(*this);
}

void TForm1::CBUsoChange(TObject*) {
  if (mostrando_) return;
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  if (d.PerfilUso == 15 && d.Tipo == "Terciario") {
    d.Uso = CBUsoNuevo->Text();
    Gestor->activo->SetDatosGenerales(d);
    MostrarDatosGenerales();
    return;
  }
  const int nuevo = CBUso->ItemIndex();
  const bool cambiaDeClase = (d.PerfilUso < 3 && nuevo >= 3) || (d.PerfilUso >= 3 && nuevo < 3);
  Edificio& e = *Gestor->activo;
  // The use sets the dwellings and the daily hot water: what the systems
  // window proposed on them and still holds follows.
  const equipos::Propuestas propuestas = equipos::PropuestasDe(e);
  if (cambiaDeClase && e.NumSistemasResidenciales() > 0) {
    const rtl::Respuesta r = rtl::host().Mensaje(
        "Al cambiar entre uso residencial y terciario se borran todas las instalaciones definidas del edificio. "
        "¿Desea continuar?",
        "Atención", rtl::Botones::YesNo, rtl::Icono::Pregunta);
    if (r != rtl::Respuesta::Yes) {
      MostrarDatosGenerales();  // the list goes back to the stored use
      return;
    }
  }
  if (cambiaDeClase) {
    for (int i = e.NumSistemasResidenciales() - 1; i >= 0; --i) e.BorrarSistemaResidencial(i);
    d.Recuperador = "No";
  }
  d.PerfilUso = nuevo;
  d.Uso = CBUsoNuevo->Text();
  if (nuevo <= 2) {
    d.Tipo = "Residencial";
  } else {
    d.Tipo = "Terciario";
    d.ManejoVentanas2 = "Cerradas";
  }
  e.SetDatosGenerales(d);
  basicas::AjustarTipologiasAlUso(e);
  d = e.GetDatosGenerales();
  d.ManejoVentanas2 = "Cerradas";
  const std::string codigo = principal::CodigoPerfilDeUso(d.PerfilUso);
  d.Alcance = CBAlcance->ItemIndex() == 0 ? "Completo" : "Parte";
  e.SetDatosGenerales(d);
  AplicarPerfilUso(codigo);
  equipos::SeguirPropuestas(e, propuestas);
  MostrarDatosGenerales();
}

void TForm1::BitBtn3Click(TObject*) { PanelAyuda("\\bmp\\AplicacionHE0.bmp", false); }
void TForm1::BitBtn4Click(TObject*) { PanelAyuda("\\bmp\\AplicacionHE1.bmp", false); }
void TForm1::BitBtn5Click(TObject*) { PanelAyuda("\\bmp\\AplicacionHE4.bmp", false); }

void TForm1::PanelAyuda(const std::string& imagen, bool ocultarCreditos) {
  const std::filesystem::path ruta = RutaDatos(imagen);
  if (!Image7->Picture->LoadFromFile(ruta)) {
    rtl::host().Mensaje("No se pudo cargar la imagen " + ruta.string(), "AVISO", rtl::Botones::Ok);
    return;
  }
  if (ocultarCreditos)
    for (TControl* c : std::initializer_list<TControl*>{Label36, Label38, Label39, Label42, Label44, Label45, Label46})
      c->Hide();
  Image7->Show();
  BBZonaClimatica->Show();
  Panel44->Show();
  Panel44->BringToFront();
}

void TForm1::AplicarPerfilUso(const std::string& perfil) { principal::AplicarPerfilUso(*Gestor->activo, perfil); }

// ---------------------------------------------------------------------------
// Certifier
// ---------------------------------------------------------------------------

void TForm1::ECertificadorProvinciaChange(TObject*) {
  if (mostrando_) return;
  const std::string provincia = ECertificadorProvincia->Text();
  const std::string capital = CapitalDeProvincia(provincia);
  CargarLocalidades(provincia, "Certificador");
  ECertificadorLocalidad->SetItemIndex(IndiceLocalidad(capital, "Certificador"));
  ECertificadorCA->SetText(ComunidadAutonomaDeProvincia(provincia));
  GuardarDatosGenerales();
}

void TForm1::ECertificadorLocalidadChange(TObject*) { GuardarDatosGenerales(); }
void TForm1::CBTitulacionChange(TObject*) { GuardarDatosGenerales(); }

bool TForm1::DatosCertificadorCompletos() {
  for (const TControl* c : std::initializer_list<const TControl*>{
           ECertificadorNombre, ECertificadorNIF, ECertificadorEmpresa, ECIFCertificador, ECertificadorDireccion,
           ECertificadorProvincia, ECertificadorLocalidad, ECertificadorCP, ECertificadoremail, CBTitulacion,
           ECertificadorMovil})
    if (c->Text().empty()) return false;
  return true;
}

int TForm1::IndiceTitulacion(const std::string& titulacion) { return IndiceExacto(*CBTitulacion->Items, titulacion); }

std::filesystem::path TForm1::RutaCertificadorLectura() const {
  const char* rel = "\\database\\Certificador.xml";
  if (std::filesystem::path(CarpetaPrograma) == rtl::CarpetaPrograma()) return rtl::RutaLectura(rel);
  return RutaDatos(rel);
}

std::filesystem::path TForm1::RutaCertificadorEscritura() const {
  const char* rel = "\\database\\Certificador.xml";
  if (std::filesystem::path(CarpetaPrograma) == rtl::CarpetaPrograma()) return rtl::RutaEscritura(rel);
  return RutaDatos(rel);
}

void TForm1::RecuperarCertificador() {
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  std::filesystem::path ruta = RutaCertificadorLectura();
  std::error_code ec;
  if (!std::filesystem::exists(ruta, ec)) {
    // A missing file is made empty where the user's data are written.
    const std::filesystem::path nueva = RutaCertificadorEscritura();
    std::string error;
    if (rtl::EscribirFicheroSeguro(nueva, ContenidoCertificadorVacio(), &error)) {
      rtl::host().Mensaje("No existía el fichero de datos del certificador; se ha creado vacío en " + nueva.string(),
                          "AVISO", rtl::Botones::Ok);
      ruta = nueva;
    } else {
      rtl::host().Mensaje("No existe el fichero de datos del certificador y no se ha podido crear. " + error, "AVISO",
                          rtl::Botones::Ok);
      return;
    }
  }
  XMLResults res;
  XMLNode raiz = XMLNode::openFileHelper(ruta, "CERTIFICADOR", &res);
  if (raiz.isEmpty()) {
    rtl::host().Mensaje(TextoErrorFicheroXML(ClaseFicheroXML::Datos, ruta.string(), "CERTIFICADOR", res),
                        XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok);
    return;
  }
  for (const CampoCertificador& c : kCertificador) {
    XMLNode hijo = raiz.getChildNode(c.elemento);
    const char* v = hijo.isEmpty() ? nullptr : hijo.getAttribute("name");
    d.*c.campo = v ? v : "";
  }
  // A degree the list does not offer (none stored yet) is the list's first.
  if (IndiceTitulacion(d.Certificador_Profesion) < 0) d.Certificador_Profesion = inicio::kTitulacionPorDefecto;
  Gestor->activo->SetDatosGenerales(d);
  if (creado_) MostrarDatosGenerales();
}

void TForm1::SpeedButton2Click(TObject*) { RecuperarCertificador(); }

void TForm1::SpeedButton1Click(TObject*) {
  if (!DatosCertificadorCompletos()) {
    rtl::host().Mensaje("No se almacena por existir algún campo en blanco", "Atención", rtl::Botones::Ok);
    return;
  }
  const std::filesystem::path lectura = RutaCertificadorLectura();
  XMLResults res;
  XMLNode raiz = XMLNode::openFileHelper(lectura, "CERTIFICADOR", &res);
  std::error_code ec;
  if (raiz.isEmpty() && !std::filesystem::exists(lectura, ec)) {
    raiz = XMLNode::parseString(ContenidoCertificadorVacio().c_str() + 3, "CERTIFICADOR");
  } else if (raiz.isEmpty()) {
    rtl::host().Mensaje(TextoErrorFicheroXML(ClaseFicheroXML::Datos, lectura.string(), "CERTIFICADOR", res),
                        XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok);
    return;
  }
  const std::pair<const char*, TControl*> valores[] = {
      {"Nombre", ECertificadorNombre},   {"Razon_social", ECertificadorEmpresa},
      {"Domicilio", ECertificadorDireccion}, {"CIF", ECIFCertificador},
      {"NIF", ECertificadorNIF},         {"CP", ECertificadorCP},
      {"email", ECertificadoremail},     {"titulacion", CBTitulacion},
      {"provincia", ECertificadorProvincia}, {"municipio", ECertificadorLocalidad},
      {"Movil", ECertificadorMovil}};
  for (const auto& [elemento, control] : valores) {
    XMLNode hijo = raiz.getChildNode(elemento);
    if (hijo.isEmpty()) continue;
    const std::string texto = control->Text();
    hijo.updateAttribute(texto.c_str(), nullptr, "name");
  }
  const std::string contenido =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + raiz.createXMLStdString(1);
  std::string error;
  if (!rtl::EscribirFicheroSeguro(RutaCertificadorEscritura(), contenido, &error))
    rtl::host().Mensaje("No se han almacenado los datos del certificador. " + error, "AVISO", rtl::Botones::Ok);
}

// ---------------------------------------------------------------------------
// Cadastral references, unalterable elements, protection
// ---------------------------------------------------------------------------

void TForm1::AjustarRejillaCatastro() {
  constexpr int kAnchoDisenado = 540, kMargen = 6, kMinimo = 60;
  TCanvas* lienzo = SGCatastro->Canvas();
  const int linea = SGCatastro->GridLineWidth();
  const int ultima = SGCatastro->ColCount() - 1;
  int total = 0;
  for (int c = 0; c <= ultima; ++c) {
    const int w = std::max(lienzo->TextWidth(SGCatastro->Cell(c, 0)) + kMargen, kMinimo);
    SGCatastro->SetColWidths(c, w);
    total += w + linea;
  }
  // Room left over goes to the free part, the longest reference.
  if (total < kAnchoDisenado) SGCatastro->SetColWidths(ultima, SGCatastro->ColWidths(ultima) + kAnchoDisenado - total);
  SGCatastro->SetWidth(std::max(total, kAnchoDisenado));
  // One above the other: side by side they would run past the page.
  const int x = SGCatastro->Left() + SGCatastro->Width() + 5;
  BVentanasMas->SetBounds(x, SGCatastro->Top(), BVentanasMas->Width(), BVentanasMas->Height());
  BVentanasMenos->SetBounds(x, SGCatastro->Top() + BVentanasMas->Height() + 3, BVentanasMenos->Width(),
                            BVentanasMenos->Height());
}

TForm1::EditorCelda& TForm1::EditorDe(const TWinControl* editor) {
  for (EditorCelda& e : editoresCelda_)
    if (e.editor == editor) return e;
  throw std::logic_error("editor de rejilla desconocido");
}

void TForm1::ColocarEditorCelda(EditorCelda& e, bool enfocar) {
  e.col = e.rejilla->Col();
  e.fila = e.rejilla->Row();
  e.rejilla->ColocarEditor(e.editor, 1, 0, enfocar);
  e.mostrado = e.editor->Text();
}

void TForm1::DejarEditorCelda(EditorCelda& e, bool guardar) {
  const int col = e.col, fila = e.fila;
  // Forgotten before it hides: hiding it moves the focus and runs its exit.
  e.col = e.fila = -1;
  if (guardar && col >= 0 && e.editor->Text() != e.mostrado) e.rejilla->SetCell(col, fila, e.editor->Text());
  e.editor->Hide();
}

void TForm1::TerminarEdicionRejillas(bool guardar) {
  for (EditorCelda& e : editoresCelda_)
    if (e.editor != nullptr) DejarEditorCelda(e, guardar);
  if (guardar) GuardarInalterables();
}

void TForm1::ReflejarEditoresCelda() {
  for (EditorCelda& e : editoresCelda_) {
    if (e.editor == nullptr || e.col < 0 || ActiveControl() == e.editor) continue;
    if (e.col >= e.rejilla->ColCount() || e.fila >= e.rejilla->RowCount())
      DejarEditorCelda(e, false);
    else
      e.editor->SetText(e.mostrado = e.rejilla->Cell(e.col, e.fila));
  }
}

// After an open the editors lie over the first row of the grids it filled.
void TForm1::SituarEValor() {
  SGCatastro->SetSelection({0, 1, 0, 1});
  ColocarEditorCelda(EditorDe(EValor), false);
}

std::vector<ElementoInalterable> TForm1::FilasInalterables() const {
  std::vector<ElementoInalterable> filas;
  for (int r = 1; r < SGInalterables->RowCount(); ++r) filas.push_back({SGInalterables->Cell(0, r), SGInalterables->Cell(1, r)});
  return filas;
}

namespace {

std::vector<ElementoInalterable> SinFilasVacias(std::vector<ElementoInalterable> filas) {
  std::erase_if(filas, [](const ElementoInalterable& e) { return e.Tipo.empty() && e.Descripcion.empty(); });
  return filas;
}

}  // namespace

void TForm1::MostrarInalterables(const DatosGenerales& d) {
  const Edificio* edificio = Gestor->activo;
  if (d.GradoProteccion == "Ninguna") {
    // The rows go: what their editors held goes with them.
    for (TWinControl* e : {static_cast<TWinControl*>(EValor2), static_cast<TWinControl*>(CBInalterable)})
      DejarEditorCelda(EditorDe(e), false);
    for (TControl* c : std::initializer_list<TControl*>{Label24, SGInalterables, EValor2, CBInalterable}) c->Hide();
    for (int r = 1; r < SGInalterables->RowCount(); ++r) {
      SGInalterables->SetCell(0, r, "");
      SGInalterables->SetCell(1, r, "");
    }
    SGInalterables->SetRowCount(1);
    Button1->Hide();
    Button2->Hide();
    inalterablesDe_ = edificio;
    inalterablesModelo_.clear();
    inalterablesMostrados_.clear();
    return;
  }
  for (TControl* c : std::initializer_list<TControl*>{Label24, SGInalterables, EValor2, CBInalterable}) c->Show();
  SGInalterables->SetCell(0, 0, "Tipo");
  SGInalterables->SetCell(1, 0, "Texto");
  // The grid keeps what it shows of this building (rows added or typed and
  // not yet stored); another building, or other elements, fill it anew.
  const bool mismo =
      inalterablesDe_ == edificio && SGInalterables->RowCount() > 1 && inalterablesModelo_ == d.ElementosInalterables;
  if (!mismo) {
    const auto& elementos = d.ElementosInalterables;
    const int n = static_cast<int>(elementos.size());
    for (int r = 1; r < SGInalterables->RowCount(); ++r) {
      SGInalterables->SetCell(0, r, "");
      SGInalterables->SetCell(1, r, "");
    }
    SGInalterables->SetRowCount(std::max(2, n + 1));
    for (int i = 0; i < n; ++i) {
      SGInalterables->SetCell(0, i + 1, elementos[static_cast<std::size_t>(i)].Tipo);
      SGInalterables->SetCell(1, i + 1, elementos[static_cast<std::size_t>(i)].Descripcion);
    }
    inalterablesDe_ = edificio;
    inalterablesModelo_ = elementos;
    inalterablesMostrados_ = FilasInalterables();
  }
  SGInalterables->SetFixedRows(1);  // lost while the grid had the heading alone
  SGInalterables->SetSelection({SGInalterables->Col(), 1, SGInalterables->Col(), 1});  // no click from the show
  if (mismo) {
    // The editors show: one that stands over no cell goes over the first element.
    ReposarEditoresInalterables(true);
  } else {
    AjustarAlturaRejilla(SGInalterables, kFilasVisiblesInalterables);
    ReposarEditoresInalterables();
  }
  Button1->Show();
  Button2->Show();
}

void TForm1::GuardarInalterables() {
  if (mostrando_ || Gestor->activo == nullptr || inalterablesDe_ != Gestor->activo) return;
  const std::vector<ElementoInalterable> filas = FilasInalterables();
  if (filas == inalterablesMostrados_) return;
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  d.ElementosInalterables = SinFilasVacias(filas);
  Gestor->activo->SetDatosGenerales(d);
  inalterablesModelo_ = d.ElementosInalterables;
  inalterablesMostrados_ = filas;
}

void TForm1::ReposarEditoresInalterables(bool soloSueltos) {
  EditorCelda& texto = EditorDe(EValor2);
  EditorCelda& tipo = EditorDe(CBInalterable);
  if (!soloSueltos || texto.col < 0) {
    SGInalterables->SetSelection({1, 1, 1, 1});
    ColocarEditorCelda(texto, false);
  }
  if (!soloSueltos || tipo.col < 0) {
    SGInalterables->SetSelection({0, 1, 0, 1});
    ColocarEditorCelda(tipo, false);
  }
}

void TForm1::SGCatastroClick(TObject*) {
  if (SGCatastro->Row() == 0) return;
  // What the editor held goes into its own cell first; then it takes the
  // keys typed after the click.
  EditorCelda& e = EditorDe(EValor);
  DejarEditorCelda(e, true);
  ColocarEditorCelda(e, true);
}

void TForm1::EValorExit(TObject*) { DejarEditorCelda(EditorDe(EValor), true); }

void TForm1::BVentanasMasClick(TObject*) {
  SGCatastro->SetRowCount(SGCatastro->RowCount() + 1);
  AjustarAlturaRejilla(SGCatastro, kFilasVisiblesCatastro);
}

namespace {

// Deletes the selected row of a grid (rows move up, the last is emptied),
// keeping the heading and one data row.
void BorrarFilaRejilla(TStringGrid* g) {
  const int sel = std::max(1, g->Row());
  for (int r = sel; r < g->RowCount() - 1; ++r)
    for (int c = 0; c < g->ColCount(); ++c) g->SetCell(c, r, g->Cell(c, r + 1));
  for (int c = 0; c < g->ColCount(); ++c) g->SetCell(c, g->RowCount() - 1, "");
  if (g->RowCount() > 2) g->SetRowCount(g->RowCount() - 1);
}

}  // namespace

void TForm1::BVentanasMenosClick(TObject*) {
  EditorCelda& e = EditorDe(EValor);
  DejarEditorCelda(e, true);
  BorrarFilaRejilla(SGCatastro);
  AjustarAlturaRejilla(SGCatastro, kFilasVisiblesCatastro);
  // The rows moved: the editor goes back over the first reference.
  SGCatastro->SetSelection({0, 1, 0, 1});
  ColocarEditorCelda(e, false);
}

void TForm1::ReiniciarReferenciasCatastrales() {
  DejarEditorCelda(EditorDe(EValor), false);
  SGCatastro->LimpiarCeldas();
  SGCatastro->SetRowCount(2);
  SGCatastro->SetCell(0, 1, "");
  SGCatastro->SetCell(1, 1, "");
  SGCatastro->SetCell(2, 1, "Completo");
  EValor->SetText("");
}

void TForm1::CBCatastroChange(TObject*) {
  if (mostrando_) return;
  ReiniciarReferenciasCatastrales();
  MostrarDatosGenerales();
}

void TForm1::SGInalterablesClick(TObject*) {
  if (SGInalterables->Row() == 0) return;
  EditorCelda& e = EditorDe(SGInalterables->Col() == 1 ? static_cast<TWinControl*>(EValor2)
                                                         : static_cast<TWinControl*>(CBInalterable));
  DejarEditorCelda(e, true);
  GuardarInalterables();
  ColocarEditorCelda(e, true);
}

void TForm1::EValor2Exit(TObject*) {
  DejarEditorCelda(EditorDe(EValor2), true);
  GuardarInalterables();
}

void TForm1::CBInalterableExit(TObject*) {
  DejarEditorCelda(EditorDe(CBInalterable), true);
  GuardarInalterables();
}

void TForm1::Button1Click(TObject*) {
  SGInalterables->SetRowCount(SGInalterables->RowCount() + 1);
  if (SGInalterables->RowCount() <= kFilasAnadidasInalterables)
    AjustarAlturaRejilla(SGInalterables, kFilasAnadidasInalterables);
  GuardarInalterables();
}

void TForm1::Button2Click(TObject*) {
  EditorCelda& tipo = EditorDe(CBInalterable);
  EditorCelda& texto = EditorDe(EValor2);
  DejarEditorCelda(tipo, true);
  DejarEditorCelda(texto, true);
  BorrarFilaRejilla(SGInalterables);
  AjustarAlturaRejilla(SGInalterables, kFilasVisiblesInalterables);
  GuardarInalterables();
  // The rows moved: the editors go back over the first element.
  ReposarEditoresInalterables();
}

void TForm1::CBGradoProteccionChange(TObject*) {
  if (mostrando_) return;
  GuardarInalterables();
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  const int i = CBGradoProteccion->ItemIndex();
  d.GradoProteccion = i >= 0 && i < 4 ? listas_titulo::GradosProteccion[static_cast<size_t>(i)] : "Ninguna";
  // Without protection the building keeps no unalterable element.
  if (d.GradoProteccion == "Ninguna") d.ElementosInalterables.clear();
  Gestor->activo->SetDatosGenerales(d);
  MostrarDatosGenerales();
}

void TForm1::CBTipo_certificadoClick(TObject*) {
  // A text being typed that no item holds waits for the list to be left.
  if (mostrando_ || !MotivoTecleado(*this, CBTipo_certificado).empty()) return;
  GuardarDatosGenerales();
  MostrarListaEdificios();
  MostrarDatosGenerales();
}

void TForm1::CBTipo_certificadoChange(TObject* Sender) { CBTipo_certificadoClick(Sender); }

// The period and regulation lists store the tab first, so that the item the
// user picked is kept when the tab is shown again.
void TForm1::CBEAnoConstruccionChange(TObject* Sender) {
  if (mostrando_ || !MotivoTecleado(*this, dynamic_cast<TControl*>(Sender)).empty()) return;
  GuardarDatosGenerales();
  MostrarDatosGenerales();
}

void TForm1::ListaTecleadaExit(TObject* Sender) {
  if (mostrando_ || Gestor->activo == nullptr) return;
  for (const ListaTecleada& l : kListasTecleadas) {
    TComboBox* c = this->*l.lista;
    if (c != Sender) continue;
    const std::string motivo = MotivoTecleado(*this, c);
    if (motivo.empty()) return;
    const std::string guardado = Gestor->activo->GetDatosGenerales().*l.campo;
    rtl::host().Mensaje("«" + std::string(rangos::OpcionDeHoja(l.hoja)->rotulo) + "»: " + motivo + "; se mantiene " +
                            creible::Entre(guardado) + ".",
                        "Valor incorrecto", rtl::Botones::Ok);
    Relleno relleno(*this);
    c->SetText(guardado);
    RecordarMostrado({c});
  }
}
void TForm1::CBConstruccionChange(TObject* Sender) { CBEAnoConstruccionChange(Sender); }
void TForm1::CBInstTermicasChange(TObject* Sender) { CBEAnoConstruccionChange(Sender); }
