// Location tables, the climate-zone rule, the weather file's title line and
// the handlers of the location and climate controls.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_clima.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/reglas.h"
#include "app/ui/main/rotulos.h"
#include "common/xml/aviso_fichero.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

using namespace ui;

namespace {

// A postal code as the edit may hold it: empty, up to five digits, or (the
// building's, `conMarca`) "-" and up to four (the mark of a data set,
// "-2012", as its choice writes it).
bool CodigoPostalValido(std::string_view t, bool conMarca = true) {
  const bool conjunto = conMarca && !t.empty() && t.front() == '-';
  if (conjunto) t.remove_prefix(1);
  if (t.size() > (conjunto ? 4u : 5u)) return false;
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A table of the data folder, parsed anew at every lookup. A table that is
// missing or does not parse is reported once and reads as empty.
XMLNode AbrirTabla(const TForm1& f, const char* relativa, const char* raiz) {
  const std::filesystem::path ruta = f.RutaDatos(relativa);
  XMLResults res;
  XMLNode n = XMLNode::openFileHelper(ruta, raiz, &res);
  if (n.isEmpty())
    rtl::host().AvisoUnaVez(ruta.string(), TextoErrorFicheroXML(ClaseFicheroXML::Datos, ruta.string(), raiz, res),
                            XML_PARSING_ERROR_CAPTION);
  return n;
}

std::string Atributo(const XMLNode& n, const char* nombre) {
  const char* v = n.getAttribute(nombre);
  return v ? v : "";
}

const char* kCapitales = "\\database\\Capitales.xml";
const char* kLocalidades = "\\database\\ZONACLIMATICATEMPYRAD.xml";

std::string CarpetaConjunto(const std::string& conjunto) {
  if (conjunto == "1992" || conjunto == "-1992") return "\\database1992\\";
  if (conjunto == "2002" || conjunto == "-2002") return "\\database2002\\";
  if (conjunto == "2012" || conjunto == "-2012") return "\\database2012\\";
  if (conjunto == "2022" || conjunto == "-2022") return "\\database2022\\";
  return "\\databaseCTE\\";
}

// The weather file of the zone could not be read: which file, and why it
// was looked for.
void AvisoSinFicheroClima(const std::filesystem::path& ruta, const std::string& codigoPostal, const std::string& zona) {
  const std::string texto =
      ruta.empty() ? std::string(motor::kTextoSinFicheroMet) + ": la zona climática \"" + zona +
                         "\" no es ninguna de las zonas del programa y no nombra ningún fichero de clima."
                   : motor::TextoSinFicheroClima(ruta, codigoPostal, zona);
  rtl::host().Mensaje(texto, motor::kTituloFicheroMet, rtl::Botones::Ok);
}

// The pressure the button stores, as the building's description shows it.
std::string TextoPresion(int altitud) {
  return "Pt=f(a.s.n.m)  " + rtl::NumeroATextoComa(static_cast<float>(basicas::PresionTotalPorCota(altitud)), 0) +
         " Pa";
}

}  // namespace

// ---------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------

void TForm1::CargarProvincias() {
  CBProvinciaxml->Items->Clear();
  ECertificadorProvincia->Items->Clear();
  XMLNode t = AbrirTabla(*this, kCapitales, "CAPITALES");
  std::vector<std::string> provincias;
  for (int i = 0; i < t.nChildNode(); ++i) provincias.push_back(Atributo(t.getChildNode(i), "P"));
  CBProvinciaxml->Items->Assign(provincias);
  ECertificadorProvincia->Items->Assign(provincias);
}

namespace {

int UltimoIgual(const TStrings& items, const std::string& texto) {
  if (texto.empty()) return -1;
  int r = -1;
  for (int i = 0; i < items.Count(); ++i)
    if (items.Get(i) == texto) r = i;
  return r;
}

}  // namespace

int TForm1::IndiceProvincia(const std::string& provincia, const std::string& lista) {
  return UltimoIgual(*(lista == "Certificador" ? ECertificadorProvincia : CBProvinciaxml)->Items, provincia);
}

int TForm1::IndiceLocalidad(const std::string& localidad, const std::string& lista) {
  return UltimoIgual(*(lista == "Certificador" ? ECertificadorLocalidad : CBCiudadxml)->Items, localidad);
}

void TForm1::CargarLocalidades(const std::string& provincia, const std::string& lista) {
  TComboBox* c = lista == "Certificador" ? ECertificadorLocalidad : CBCiudadxml;
  c->Items->Clear();
  XMLNode t = AbrirTabla(*this, kLocalidades, "ZONACLIMATICATEMPYRAD");
  std::vector<std::string> localidades;
  for (int i = 0; i < t.nChildNode(); ++i) {
    XMLNode n = t.getChildNode(i);
    if (Atributo(n, "P") == provincia) localidades.push_back(Atributo(n, "C"));
  }
  c->Items->Assign(localidades);
}

std::string TForm1::CapitalDeProvincia(const std::string& provincia) {
  return FunBas->DatoDeProvincia(RutaDatos(kCapitales), provincia, "C");
}

std::string TForm1::ComunidadAutonomaDeProvincia(const std::string& provincia) {
  return FunBas->DatoDeProvincia(RutaDatos(kCapitales), provincia, "CA");
}

std::string TForm1::ZonaClimaticaPorAltitud(const std::string& provincia, int altitud) {
  return principal::ZonaClimaticaDeCapital(CapitalDeProvincia(provincia), altitud);
}

void TForm1::ActualizarLocalizacionClima(const std::string& provincia, const std::string& localidad,
                                         const std::string& modo) {
  ActualizarLocalizacion(*Gestor->activo, provincia, localidad, modo, true);
}

void TForm1::ActualizarLocalizacionClima(Edificio& edificio, const std::string& provincia,
                                         const std::string& municipio, const std::string& conAltitud) {
  // The tab shows the active building only; another building is updated
  // from the tables alone.
  ActualizarLocalizacion(edificio, provincia, municipio, conAltitud, &edificio == Gestor->activo);
}

void TForm1::ActualizarLocalizacion(Edificio& edificio, const std::string& provincia, const std::string& localidad,
                                    const std::string& modo, bool controles, bool guardar) {
  Localizacion l = edificio.GetLocalizacion();
  std::string capital;
  XMLNode t = AbrirTabla(*this, kLocalidades, "ZONACLIMATICATEMPYRAD");
  for (int i = 0; i < t.nChildNode(); ++i) {
    XMLNode n = t.getChildNode(i);
    if (Atributo(n, "P") != provincia || Atributo(n, "C") != localidad) continue;
    if (modo == "SI") {
      const std::string a = Atributo(n, "A");
      l.asnm = static_cast<int>(std::trunc(FunBas->TextoANumero(a)));
      if (controles) Easnmxml->SetText(NumeroATextoComa(static_cast<float>(l.asnm), 0));
    } else if (controles) {
      Easnmxml->SetText(NumeroATextoComa(static_cast<float>(l.asnm), 0));
    }
    const std::string latitud = Atributo(n, "LAT");
    l.latitud = FunBas->ValidarDato(latitud, "Latitud");
    if (controles) Elatitudxml->SetText(latitud.empty() ? latitud : rtl::FormatDecimals(l.latitud, 2, ','));
    capital = CapitalDeProvincia(provincia);
    // A zone chosen by hand stays while it is one of the province's
    // territory; in another province the altitude chooses it.
    const bool manual = ZonaModificada(edificio) &&
                        motor::ZonaDelTerritorio(l.ZonaClimatica, motor::TerritorioDeProvincia(provincia));
    if (manual) {
      if (controles) EZTxml->SetText(l.ZonaClimatica);
    } else {
      const std::string zona = ZonaClimaticaPorAltitud(provincia, l.asnm);
      l.ZonaClimatica = zona;
      if (controles) {
        EZTxml->SetText(zona);
        SeleccionarZonaClimatica(zona);
      }
    }
  }
  if (!capital.empty())
    for (int i = 0; i < t.nChildNode(); ++i) {
      XMLNode n = t.getChildNode(i);
      if (Atributo(n, "P") == provincia && Atributo(n, "C") == capital) {
        if (controles) EZRxml->SetText(Atributo(n, "RAD"));
        l.zona_radiante = Atributo(n, "RAD");
      }
    }
  if (guardar) edificio.SetLocalizacion(l);
}

void TForm1::OfrecerZonasDeProvincia(const std::string& provincia) {
  const std::vector<std::string> zonas = motor::ZonasDelTerritorio(motor::TerritorioDeProvincia(provincia));
  if (CBEZT->Items->Vector() != zonas) CBEZT->Items->Assign(zonas);
}

bool TForm1::EsZonaConocida(const std::string& zona) const {
  for (const std::string& z : listas_titulo::ZonasClimaticas)
    if (z == zona) return true;
  return false;
}

std::filesystem::path TForm1::RutaFicheroClima(const std::string& carpetaConjunto, const std::string& zona) const {
  // Only a known zone code names a weather file.
  if (!EsZonaConocida(zona)) return {};
  return RutaDatos(carpetaConjunto + "Zona" + zona + ".met");
}

std::string TForm1::CabeceraFicheroClima() {
  const std::string conjunto = CBDatabase->Text();
  const std::string carpeta = CarpetaConjunto(conjunto);
  if (carpeta != "\\databaseCTE\\") EEdifCP->SetText("-" + conjunto);
  const std::filesystem::path ruta = RutaFicheroClima(carpeta, Gestor->activo->GetLocalizacion().ZonaClimatica);
  std::ifstream f;
  if (!ruta.empty()) f.open(ruta, std::ios::binary);
  std::string linea;
  if (!f || !std::getline(f, linea)) {
    AvisoSinFicheroClima(ruta, carpeta == "\\databaseCTE\\" ? EEdifCP->Text() : "-" + conjunto,
                         Gestor->activo->GetLocalizacion().ZonaClimatica);
    return {};
  }
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  return linea;
}

void TForm1::RecargarClima() {
  if (CargaClima) {
    CargaClima(*this);
    return;
  }
  if (calculo* c = Gestor->activo->GetCalculo()) {
    c->CargarClima();
    return;
  }
  // Without the calculation engine only what this window shows is read: the
  // title line of the building's weather file. The file's altitude is the
  // reference altitude of the zone, not the building's, so it is not put into
  // the altitude edit, where entering the edit would store it.
  const Edificio& e = *Gestor->activo;
  const std::filesystem::path ruta =
      RutaFicheroClima(CarpetaConjunto(e.GetDatosGenerales().CodigoPostal), e.GetLocalizacion().ZonaClimatica);
  std::ifstream f;
  if (!ruta.empty()) f.open(ruta, std::ios::binary);
  std::string linea;
  if (!f || !std::getline(f, linea)) {
    AvisoSinFicheroClima(ruta, e.GetDatosGenerales().CodigoPostal, e.GetLocalizacion().ZonaClimatica);
    return;
  }
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  Label11->SetCaption(linea);
}

void TForm1::LocalizarEnCapital() {
  const std::string provincia = CBProvinciaxml->Text();
  const std::string capital = CapitalDeProvincia(provincia);
  CargarLocalidades(provincia, "Edificio");
  CBCiudadxml->SetItemIndex(IndiceLocalidad(capital, "Edificio"));
  EEdifCA->SetText(ComunidadAutonomaDeProvincia(provincia));
  OfrecerZonasDeProvincia(provincia);
  ActualizarLocalizacionClima(provincia, CBCiudadxml->Text(), "SI");
  GuardarDatosGenerales();
  RecargarClima();
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

// The location handlers change the place of a base only (a variant's
// controls take no edit): its variants then take it.

void TForm1::CBProvinciaxmlChange(TObject*) {
  if (mostrando_ || LugarDeOtro()) return;
  PanelAbrir->Show();
  Easnmxml->SetReadOnly(false);
  LocalizarEnCapital();
  LlevarLugarAVariantes();
  PanelAbrir->Hide();
}

void TForm1::CBCiudadxmlChange(TObject*) {
  if (mostrando_ || LugarDeOtro()) return;
  ActualizarLocalizacionClima(CBProvinciaxml->Text(), CBCiudadxml->Text(), "SI");
  GuardarDatosGenerales();
  LlevarLugarAVariantes();
}

void TForm1::MostrarAltitudClima(const std::string& texto) {
  poniendoAltitudClima_ = true;
  Easnmxml->SetText(texto);
  poniendoAltitudClima_ = false;
  altitudDeClima_ = true;
}

void TForm1::EasnmxmlChange(TObject*) {
  // The weather file's altitude is shown, not taken: the pressure and zone
  // shown stay the building's.
  altitudDeClima_ = poniendoAltitudClima_;
  if (poniendoAltitudClima_) return;
  if (!creado_ && Gestor->activo == nullptr) return;
  const std::string texto = Easnmxml->Text();
  if (texto.empty()) return;
  // A preview while the user types; the altitude is checked when the edit
  // is left.
  const std::optional<float> h = entrada::LeerTecleado(texto);
  if (!h || *h < -300.0f || *h > 4000.0f) return;
  const int altitud = static_cast<int>(std::trunc(*h));
  RBPresiontotal->SetCaption(TextoPresion(altitud));
  if (!CBZonaclimatica->Checked()) {
    const std::string zona = ZonaClimaticaPorAltitud(CBProvinciaxml->Text(), altitud);
    EZTxml->SetText(zona);
    SeleccionarZonaClimatica(zona);
  }
}

void TForm1::EasnmxmlExit(TObject*) {
  if (!creado_ || mostrando_ || altitudDeClima_ || LugarDeOtro()) return;
  if (CBZonaclimatica->Checked()) {
    AltitudConZonaModificada();
    return;
  }
  PanelAbrir->Show();
  Localizacion l = Gestor->activo->GetLocalizacion();
  const entrada::CampoEnCurso campo = rotulos::CampoDe(Easnmxml);
  const std::optional<float> cota =
      entrada::ValidarEntrada(Easnmxml->Text(), "Cota", static_cast<float>(l.asnm), entrada::Magnitud::SegunClave,
                              std::nullopt, entrada::Escritura{0, 5, true});
  if (cota && static_cast<int>(std::trunc(*cota)) != l.asnm) {
    l.asnm = static_cast<int>(std::trunc(*cota));
    l.ZonaClimatica = ZonaClimaticaPorAltitud(CBProvinciaxml->Text(), l.asnm);
    Gestor->activo->SetLocalizacion(l);
  }
  // The stored altitude is shown (a refused text, "1.5" taken as 1), with
  // its pressure, and the stored zone in place of the one previewed.
  Easnmxml->SetText(NumeroATextoComa(static_cast<float>(l.asnm), 0));
  EZTxml->SetText(l.ZonaClimatica);
  SeleccionarZonaClimatica(l.ZonaClimatica);
  LlevarLugarAVariantes();
  PanelAbrir->Hide();
}

// With the zone chosen by hand the altitude is not stored (it would choose
// the zone): a typed altitude other than the stored one is refused with one
// box, and the edit and the pressure caption show the stored altitude again.
void TForm1::AltitudConZonaModificada() {
  const int guardada = Gestor->activo->GetLocalizacion().asnm;
  const std::string texto = NumeroATextoComa(static_cast<float>(guardada), 0);
  if (Easnmxml->Text() != texto) {
    const entrada::CampoEnCurso campo = rotulos::CampoDe(Easnmxml);
    const std::optional<float> tecleada = entrada::LeerTecleado(Easnmxml->Text());
    if (!tecleada) {
      // Not a number, or past any float: the box of such an entry, naming
      // the altitude kept.
      entrada::ValidarEntrada(Easnmxml->Text(), "Cota", static_cast<float>(guardada), entrada::Magnitud::SegunClave,
                              static_cast<float>(guardada));
    } else if (*tecleada != static_cast<float>(guardada)) {
      rtl::host().Mensaje(entrada::NombreCampo("La cota") + " no se modifica mientras \"" + CBZonaclimatica->Caption() +
                              "\" está marcada, se toma un valor de: " + texto + " m",
                          "Acción no válida", rtl::Botones::Ok);
    }
  }
  Easnmxml->SetText(texto);
  RBPresiontotal->SetCaption(TextoPresion(guardada));
}

void TForm1::CBZonaclimaticaClick(TObject*) {
  if (!creado_) return;
  // Clicked on a base, the box is its own (for "Viejo", the project's too).
  const bool base = !mostrando_ && Gestor->activo && !LugarDeOtro();
  if (base) Gestor->activo->MarcarZonaModificada(CBZonaclimatica->Checked());
  // Ticked, the zone is typed and chosen by hand (MostrarLugarDeLaBase
  // opens the edit and the list); unticked, the tables give it again.
  if (!CBZonaclimatica->Checked() && base)
    ActualizarLocalizacionClima(CBProvinciaxml->Text(), CBCiudadxml->Text(), "SI");
  MostrarLugarDeLaBase();
  if (base) LlevarLugarAVariantes();
}

void TForm1::EZTxmlExit(TObject*) {}

void TForm1::CBEZTChange(TObject*) {
  if (mostrando_ || LugarDeOtro()) return;
  // A zone typed letter by letter is stored once it is a zone of the
  // province's territory; the edit beside the list shows the zone stored.
  const std::string zona = CBEZT->Text();
  if (!motor::ZonaDelTerritorio(zona, motor::TerritorioDeProvincia(Gestor->activo->GetLocalizacion().Provincia)))
    return;
  PanelAbrir->Show();
  GuardarZonaClimatica(zona);
  EZTxml->SetText(zona);
  RecargarClima();
  LlevarLugarAVariantes();
  PanelAbrir->Hide();
}

// A text left in the list that is not the zone stored (typed, or a zone of
// another territory) is refused with one box; the list shows the stored zone.
void TForm1::CBEZTExit(TObject*) {
  if (!creado_ || mostrando_) return;
  const Localizacion l = Gestor->activo->GetLocalizacion();
  const std::string texto = CBEZT->Text();
  if (texto == l.ZonaClimatica) return;
  const std::string motivo = motor::EsZonaClimatica(texto) ? motor::MotivoZonaDeOtroTerritorio(texto, l.Provincia)
                                                           : motor::MotivoZonaClimatica(texto);
  if (!motivo.empty())
    rtl::host().Mensaje("«" + std::string(motor::kCampoZona) + "»: " + motivo + "; se mantiene " +
                          creible::Entre(l.ZonaClimatica) + ".",
                      "Valor incorrecto", rtl::Botones::Ok);
  SeleccionarZonaClimatica(l.ZonaClimatica);
  EZTxml->SetText(l.ZonaClimatica);
}

void TForm1::RadioButton2Click(TObject*) {
  if (mostrando_ || !creado_) return;
  if (LugarDeOtro()) return;
  Localizacion l = Gestor->activo->GetLocalizacion();
  l.Pt = RadioButton2->Checked() ? 101325 : principal::PresionTotalPorAltitud(l.asnm);
  Gestor->activo->SetLocalizacion(l);
  LlevarLugarAVariantes();
}

void TForm1::RBPresiontotalClick(TObject* Sender) { RadioButton2Click(Sender); }

// A postal code, or a data set's mark ("-2012"): a negative number typed
// opens the choice of data set. Checked when the edit is left.
void TForm1::EEdifCPChange(TObject*) {
  const std::string texto = EEdifCP->Text();
  if (texto.empty() || texto == "-") return;
  // A variant's data set is its base's: its code opens no choice.
  const bool conjunto = !LugarDeOtro() && CodigoPostalValido(texto) && texto.front() == '-';
  CBDatabase->SetVisible(conjunto);
  Label11->SetVisible(conjunto);
}

// Entering a postal code stores the tab, as entering any text of it does;
// the code then shown is the one a refused entry brings back.
void TForm1::EEdifCPEnter(TObject* Sender) {
  TSTituloAutorExit(Sender);
  cpAlEntrar_ = EEdifCP->Text();
}

void TForm1::ECertificadorCPEnter(TObject* Sender) {
  TSTituloAutorExit(Sender);
  cpCertificadorAlEntrar_ = ECertificadorCP->Text();
}

namespace {

// A postal code left: kept when valid; otherwise one box naming the field
// and the code it had, which the edit shows again. False when refused. On a
// variant (`variante`) the data set is its base's: the edit takes a postal
// code only.
bool CodigoPostalDejado(TEdit* e, std::string& anterior, bool conMarca, bool variante = false) {
  if (CodigoPostalValido(e->Text(), conMarca && !variante)) {
    anterior = e->Text();
    return true;
  }
  const entrada::CampoEnCurso campo = rotulos::CampoDe(e);
  const char* motivo = variante && !e->Text().empty() && e->Text().front() == '-'
                           ? "el conjunto de datos climáticos de una variante es el de su edificio base, y se "
                             "elige en él; un código postal son hasta 5 cifras, se toma un valor de: "
                       : conMarca ? "un código postal son hasta 5 cifras (o un conjunto de datos como -2012), se toma "
                                    "un valor de: "
                                  : "un código postal son hasta 5 cifras, se toma un valor de: ";
  rtl::host().Mensaje(entrada::ConCampo(motivo + (anterior.empty() ? std::string("(vacío)") : anterior)),
                      "Valor incorrecto", rtl::Botones::Ok);
  e->SetText(anterior);
  return false;
}

}  // namespace

void TForm1::EEdifCPExit(TObject*) {
  if (mostrando_) return;
  CodigoPostalDejado(EEdifCP, cpAlEntrar_, true, LugarDeOtro());
}

void TForm1::ECertificadorCPExit(TObject*) {
  if (mostrando_) return;
  CodigoPostalDejado(ECertificadorCP, cpCertificadorAlEntrar_, false);
}

void TForm1::CBDatabaseChange(TObject*) {
  if (mostrando_ || LugarDeOtro()) return;
  if (CBDatabase->Text() == "Oficial" || CBDatabase->ItemIndex() <= 0) {
    PanelAbrir->Show();
    EEdifCP->SetText("");
    Easnmxml->SetReadOnly(false);
    CBDatabase->Hide();
    CBZonaclimatica->SetChecked(false);
    LocalizarEnCapital();
    PanelAbrir->Hide();
  } else {
    Easnmxml->SetReadOnly(true);
    CBZonaclimatica->SetChecked(true);
    PanelAbrir->Show();
    RecargarClima();
    PanelAbrir->Hide();
    Label11->SetCaption(CabeceraFicheroClima());
  }
  LlevarLugarAVariantes();
}

// A summer whose first month comes after its last is refused with one box;
// the list shows the stored month again.
void TForm1::CBmesminChange(TObject*) {
  if (mostrando_) return;
  Localizacion l = Gestor->activo->GetLocalizacion();
  if (const std::string m = rangos::MesesDeVeranoCruzados(CBmesmin->ItemIndex(), l.mesmax); !m.empty()) {
    rtl::host().Mensaje("«Mes inicio verano»: " + m + "; se mantiene " + std::to_string(l.mesmin) + ".",
                        "Valor incorrecto", rtl::Botones::Ok);
    CBmesmin->SetItemIndex(l.mesmin);
    return;
  }
  l.mesmin = CBmesmin->ItemIndex();
  Gestor->activo->SetLocalizacion(l);
}

void TForm1::CBmesmaxChange(TObject*) {
  if (mostrando_) return;
  Localizacion l = Gestor->activo->GetLocalizacion();
  if (const std::string m = rangos::MesesDeVeranoCruzados(l.mesmin, CBmesmax->ItemIndex()); !m.empty()) {
    rtl::host().Mensaje("«Mes fin verano»: " + m + "; se mantiene " + std::to_string(l.mesmax) + ".",
                        "Valor incorrecto", rtl::Botones::Ok);
    CBmesmax->SetItemIndex(l.mesmax);
    return;
  }
  l.mesmax = CBmesmax->ItemIndex();
  Gestor->activo->SetLocalizacion(l);
}

// A click on these lists and edits changes nothing by itself: the change
// handlers store what was chosen, and the building's setters clear its
// results when the data changed.
void TForm1::CBProvinciaxmlClick(TObject*) {}

void TForm1::BitBtn1Click(TObject*) { PanelAyuda("\\bmp\\zona termica radiacion.bmp", true); }

void TForm1::BitBtn7Click(TObject*) {
  PanelAyuda(EEdifTitulo->Text() == "V O R D A" ? "\\bmp\\Cerveza.bmp" : "\\bmp\\Aplicabilidad.bmp", true);
}

void TForm1::BitBtn10Click(TObject*) {
  rtl::host().Mensaje(
      "Se puede modificar la zona climática por defecto (Tabla a-Anejo B del CTE-HE) si existe algún documento "
      "reconocido que indica otra zona térmica (es responsabilidad del certificador la asignación de la zona "
      "climática correcta) ",
      "AVISO", rtl::Botones::Ok);
}
