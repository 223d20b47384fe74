#include "app/tests/disposicion/textos_mostrados.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>
#include <tuple>

#include "platform/ui/listas_mostradas.h"
#include "platform/ui/prueba/disposicion.h"

namespace textos {

namespace {

// Misspellings seen in the windows and documents, and their kin.
constexpr std::array<std::string_view, 62> kErratas = {
    "Colpiar",       "niminales",       "Penisular",      "Individdual",  "instalción",
    "Caracteriración", "persinas",      "Persina",        "iuminación",   "Guardar la tablas",
    "Ingenierría",   " dde ",           "fotovoltáic",    "Fotovoltáic",  "contínuo",
    "estandard",     "lo mas posible",  "y(o",            "UTAp.",        "UTAprimario",
    "Datos perdida", "Comp.Rehabilitado", "Permebilidad", "sino se conocen", "Si cumple",
    "la area",       "sepuede",         "ventans",        "acuústic",     " mas de ",
    "acondicioanda", "Ocubre",      "Valor limite",   "renv/h",       "salastécnicas",
    "Estacione de",  "zsalas",      ",(",             "renov.C",      "ventiladores  (",
    // The lighting index has one name, as the code DB-HE writes it: VEEI.
    "VIEE",          "VEII",        "VEEl",
    // A figure glued to its unit.
    "0lux",          "4renov",      "m2año",
    // One name per figure: "Umax" for every limit, "K límite", "n50".
    "U_CTE local",   "U_CTE terreno", "U_CTE vacío", "Kedificio",   "Klimite(",     "Klimite=",
    "nv50",          "n50edificio", "n50limite(",
    // Abbreviations of the improvement study's headings, a slip, the old
    // version, the cadastral heading's other spellings, a number glued to
    // its name.
    "b.emisivo",     "d.bajo emisivo", "aisl+aisl", "desticar", "V_6.1", "incluidos -_", "Generador1"};

// Whole texts that are a slip: a caption with a stray full stop.
constexpr std::array<std::string_view, 4> kTextosErrados = {"Atención.", "Cerramientos exterior", "SI", "NO"};

// English words no Spanish caption needs (compared in lower case).
constexpr std::array<std::string_view, 34> kIngles = {
    "text",    "files",   "file",    "plugin",  "tload",    "load",    "save",     "open",    "cancel",
    "close",   "print",   "preview", "help",    "button",   "label",   "edit",     "memo",    "panel",
    "chart",   "series",  "title",   "item",    "items",    "delete",  "warning",  "none",    "true",
    "false",   "yes",     "browse",  "default", "caption",  "tabsheet", "groupbox"};

// Words that carry an accent in Spanish (compared in lower case, written
// without it); every singular word ending in "cion" is one too.
constexpr std::array<std::string_view, 56> kSinTilde = {
    "titulo",   "sabado",    "dia",       "dias",       "imagenes",   "energia",   "codigo",
    "telefono", "numero",    "termica",   "termicas",   "termico",    "termicos", "climatica", "climaticas",
    "electrica", "electricas", "electrico", "perdidas", "caracteristicas", "calculo", "calculos", "metodo",
    "analisis", "mayusculas", "mayuscula", "minusculas", "unico",    "util",     "utiles",   "maximo",
    "minimo",   "valvula",   "periodos",  "automatico", "area",     "teorico",  "teorica",  "tipologia",
    "tipologias", "hibrida", "hibrido",   "metalica",   "metalico",  "vacio",    "fabrica",  "fabricas",
    "movil",    "moviles",   "alava",     "estandar",   "mecanica",  "mecanico", "indice",   "deposito",
    "tuberias"};

// A conductivity written with the unit of a transmittance.
const std::regex& ConductividadEnWm2K() {
  static const std::regex r(R"((λ|[Cc]onductividad)[^/]{0,24}W/m2K)");
  return r;
}

// Program names of things that must not be shown as they are stored.
constexpr std::array<std::string_view, 15> kInternos = {
    "ProyectoNuevaConstruccion", "ProyectoAmpliacion", "ProyectoReforma",       "ObraNuevaConstruccion",
    "ObraAmpliacion",            "ObraReforma",        "ModoTrabajo",           "bdEquipos",
    "ResidencialPublico",        "ActividadesRecreativas", "Antes_1979",      "Despues_2019",
    "TituloAutor",               "CertificacionSolo",  "TEquipos"};

// Units with a lower-case letter before an upper-case one, longest first.
constexpr std::array<std::string_view, 13> kUnidades = {"kgCO2", "tCO2", "m2K", "kgK", "KgK", "kWh", "MWh",
                                                        "GWh", "kWp", "kPa", "mK", "kW", "kJ"};

bool Letra(unsigned char c) { return std::isalpha(c) || c >= 0x80; }
bool Palabra(unsigned char c) { return Letra(c) || std::isdigit(c) || c == '_'; }

std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

bool Ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Runs of characters for which `en` holds.
template <typename F>
std::vector<std::string_view> Trozos(std::string_view t, F en) {
  std::vector<std::string_view> r;
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && !en(static_cast<unsigned char>(t[i]))) ++i;
    std::size_t j = i;
    while (j < t.size() && en(static_cast<unsigned char>(t[j]))) ++j;
    if (j > i) r.push_back(t.substr(i, j - i));
    i = j;
  }
  return r;
}

template <std::size_t N>
bool Esta(const std::array<std::string_view, N>& lista, std::string_view s) {
  return std::find(lista.begin(), lista.end(), s) != lista.end();
}

// A word written in the program's own way: parts joined by "_", or a
// lower-case letter followed by an upper-case one ("GasNatural"), units
// apart ("kWh", "kgCO2").
bool PareceInterno(std::string_view id) {
  if (Esta(kInternos, id)) return true;
  // Symbols of a formula or a curve ("fRsi", "cC0", "h_SO", "U_CTE") are
  // short; names the program keeps are longer.
  if (id.size() <= 5) return false;
  // The codes of the hourly variables ("1QCAL_ES", "1RendREF_ES") are shown
  // beside their description on purpose.
  static const std::regex kCodigo(R"(\d*(Rend)?[A-Z][A-Z0-9]*(_[A-Z0-9]+)*)");
  if (std::regex_match(id.begin(), id.end(), kCodigo)) return false;
  for (std::size_t i = 1; i + 1 < id.size(); ++i)
    if (id[i] == '_' && std::isalnum(static_cast<unsigned char>(id[i - 1])) &&
        std::isalnum(static_cast<unsigned char>(id[i + 1])))
      return true;
  std::string sinUnidades(id);
  for (std::string_view u : kUnidades)  // longest first
    for (std::size_t p = sinUnidades.find(u); p != std::string::npos; p = sinUnidades.find(u, p))
      sinUnidades.replace(p, u.size(), std::string(u.size(), ' '));
  for (std::size_t i = 0; i + 1 < sinUnidades.size(); ++i)
    if (std::islower(static_cast<unsigned char>(sinUnidades[i])) &&
        std::isupper(static_cast<unsigned char>(sinUnidades[i + 1])))
      return true;
  return false;
}

}  // namespace

const char* Nombre(Falta f) {
  switch (f) {
    case Falta::Errata: return "errata";
    case Falta::Ingles: return "inglés";
    case Falta::PuntoDecimal: return "punto decimal";
    case Falta::SinTilde: return "sin tilde";
    case Falta::NombreInterno: return "nombre interno";
    case Falta::Unidad: return "unidad";
    case Falta::PrincipioOculto: return "principio oculto";
    case Falta::Repetido: return "rótulo repetido";
  }
  return "";
}

std::vector<Hallazgo> Revisar(std::string_view texto) {
  std::vector<Hallazgo> r;
  for (std::string_view e : kErratas)
    if (texto.find(e) != std::string_view::npos) r.push_back({Falta::Errata, std::string(e)});
  if (Esta(kTextosErrados, texto)) r.push_back({Falta::Errata, std::string(texto)});
  if (texto.find("W/m2ºC") != std::string_view::npos) r.push_back({Falta::Unidad, "W/m2ºC"});
  std::match_results<std::string_view::const_iterator> m;
  if (std::regex_search(texto.begin(), texto.end(), m, ConductividadEnWm2K())) r.push_back({Falta::Unidad, m.str()});

  // Words: the same word twice in a row is a slip too.
  const std::vector<std::string_view> palabras = Trozos(texto, [](unsigned char c) { return Letra(c); });
  for (std::size_t i = 0; i < palabras.size(); ++i) {
    const std::string p = Minusculas(palabras[i]);
    // Units repeat in the headings of columns ("ºC  ºC"): words only.
    if (i > 0 && p.size() >= 3 && p.find("º") == std::string::npos && p == Minusculas(palabras[i - 1])) {
      // Only when nothing but blanks stands between them.
      const std::size_t fin = static_cast<std::size_t>(palabras[i - 1].data() + palabras[i - 1].size() - texto.data());
      const std::size_t ini = static_cast<std::size_t>(palabras[i].data() - texto.data());
      if (texto.substr(fin, ini - fin).find_first_not_of(' ') == std::string_view::npos)
        r.push_back({Falta::Errata, std::string(palabras[i - 1]) + " " + std::string(palabras[i])});
    }
    if (Esta(kIngles, p)) r.push_back({Falta::Ingles, std::string(palabras[i])});
    if (Ascii(p) && (Esta(kSinTilde, p) || (p.size() > 4 && p.ends_with("cion"))))
      r.push_back({Falta::SinTilde, std::string(palabras[i])});
  }

  // Identifiers: letters, digits and "_" together.
  for (std::string_view id : Trozos(texto, [](unsigned char c) { return Palabra(c); }))
    if (PareceInterno(id)) r.push_back({Falta::NombreInterno, std::string(id)});

  // Picture files named where a title belongs.
  static const std::regex kFichero(R"(([\w-]+)\.(bmp|BMP|jpg|JPG|jpeg|png|PNG)\b)");
  for (auto it = std::cregex_iterator(texto.data(), texto.data() + texto.size(), kFichero); it != std::cregex_iterator();
       ++it)
    r.push_back({Falta::NombreInterno, it->str()});

  // A decimal point between digits, unless the number is glued to a word
  // ("Vorda6.2"), is a dotted sequence ("2026.09.30"), or numbers a table of
  // the code ("Tabla 3.1") or a version ("VORDA 6.1").
  static const std::regex kPunto(R"((^|[^\w.])(\d+\.\d+)(?![\w.]))");
  static const std::regex kReferencia(R"((Tablas?|tablas?|VORDA|Vorda)\s*$)");
  for (auto it = std::cregex_iterator(texto.data(), texto.data() + texto.size(), kPunto); it != std::cregex_iterator();
       ++it) {
    const std::string antes(texto.substr(0, static_cast<std::size_t>(it->position(2))));
    if (!std::regex_search(antes, kReferencia)) r.push_back({Falta::PuntoDecimal, (*it)[2].str()});
  }
  return r;
}

// ---------------------------------------------------------------------------
// Gathering
// ---------------------------------------------------------------------------

namespace {

void Anadir(std::vector<TextoMostrado>& r, const std::string& ventana, const std::string& control,
            std::string_view texto) {
  if (!texto.empty()) r.push_back({ventana, control, std::string(texto)});
}

void AnadirLineas(std::vector<TextoMostrado>& r, const std::string& ventana, const std::string& control,
                  const ui::TStrings& lineas) {
  for (int i = 0; i < lineas.Count(); ++i) Anadir(r, ventana, control, lineas[i]);
}

// A list's box that shows the end of a text too long for it: the caret
// sits past its start, and the line edit scrolls to keep it in sight.
bool PrincipioOculto(ui::TComboBox* b) {
  const QLineEdit* l = b->Combo()->lineEdit();
  if (l == nullptr || l->cursorPosition() == 0 || l->text().isEmpty()) return false;
  constexpr int kMargenes = 4;  // the line edit's own, left and right
  return l->fontMetrics().horizontalAdvance(l->text()) > l->width() - kMargenes;
}

void DeComponente(ui::TComponent* c, const std::string& ventana, std::vector<TextoMostrado>& r) {
  using namespace ui;
  const std::string n = c->Name();
  if (auto* d = dynamic_cast<TOpenDialog*>(c)) {
    Anadir(r, ventana, n, d->Filter());
    Anadir(r, ventana, n, d->Title());
  }
  if (auto* s = dynamic_cast<TChartSeries*>(c)) Anadir(r, ventana, n, s->Title());
  if (auto* k = dynamic_cast<TControl*>(c)) {
    Anadir(r, ventana, n + " (pista)", k->Hint());
    if (!dynamic_cast<TEdit*>(c) && !dynamic_cast<TComboBox*>(c) && !dynamic_cast<TMemo*>(c) &&
        !dynamic_cast<TDateTimePicker*>(c) && !dynamic_cast<TStringGrid*>(c))
      Anadir(r, ventana, n, k->Caption());
  }
  if (auto* e = dynamic_cast<TEdit*>(c)) Anadir(r, ventana, n, e->Text());
  if (auto* m = dynamic_cast<TMemo*>(c)) AnadirLineas(r, ventana, n, *m->Lines);
  if (auto* b = dynamic_cast<TComboBox*>(c)) {
    if (const std::string visto = ui::TextoEnPantalla(b); !visto.empty())
      r.push_back({ventana, n, visto, PrincipioOculto(b)});
    for (int i = 0; i < b->Combo()->count(); ++i) Anadir(r, ventana, n, b->Combo()->itemText(i).toStdString());
  }
  if (auto* g = dynamic_cast<TRadioGroup*>(c)) AnadirLineas(r, ventana, n, *g->Items);
  // A grid's headings: its fixed rows and columns, and the first row and
  // column, which hold them in the grids drawn without fixed cells.
  if (auto* g = dynamic_cast<TStringGrid*>(c)) {
    for (int f = 0; f < g->RowCount(); ++f)
      for (int k = 0; k < g->ColCount(); ++k)
        if (f == 0 || k == 0 || f < g->FixedRows() || k < g->FixedCols()) Anadir(r, ventana, n, g->Cell(k, f));
  }
  if (auto* t = dynamic_cast<TTreeView*>(c))
    for (int i = 0; i < t->Items->Count(); ++i) Anadir(r, ventana, n, t->Items->Item(i)->Text());
  if (auto* l = dynamic_cast<TListView*>(c))
    for (int i = 0; i < l->Items->Count(); ++i) Anadir(r, ventana, n, l->Items->Item(i)->Caption());
  if (auto* g = dynamic_cast<TChart*>(c)) {
    for (TChartTitle* t : {g->Title, g->SubTitle, g->Foot}) AnadirLineas(r, ventana, n, *t->Text);
    for (TChartAxis* a : {g->LeftAxis, g->RightAxis, g->BottomAxis, g->DepthAxis})
      Anadir(r, ventana, n, a->Title->Caption());
    for (const std::string& e : g->EntradasLeyenda()) Anadir(r, ventana, n, e);
    for (int i = 0; i < g->SeriesCount(); ++i) Anadir(r, ventana, n, g->Series(i)->Title());
  }
  for (int i = 0; i < c->ComponentCount(); ++i) DeComponente(c->Components(i), ventana, r);
}

// A caption written over two labels, one under the other, read as one
// ("Caudal de aire exterior" / "total m3/h").
void DeRotulosPartidos(ui::TWinControl* padre, const std::string& ventana, std::vector<TextoMostrado>& r) {
  using namespace ui;
  for (int i = 0; i < padre->ControlCount(); ++i) {
    TControl* c = padre->Controls(i);
    if (auto* w = dynamic_cast<TWinControl*>(c)) DeRotulosPartidos(w, ventana, r);
    auto* a = dynamic_cast<TLabel*>(c);
    if (a == nullptr || a->Caption().empty()) continue;
    for (int j = 0; j < padre->ControlCount(); ++j) {
      auto* b = dynamic_cast<TLabel*>(padre->Controls(j));
      if (b == nullptr || b == a || b->Left() != a->Left() || b->Top() <= a->Top() || b->Top() - a->Top() > 24)
        continue;
      if (!b->Caption().empty()) Anadir(r, ventana, a->Name() + " + " + b->Name(), a->Caption() + " " + b->Caption());
    }
  }
}

// Groups side by side (one parent) that bear the same caption: the user
// cannot tell them apart.
void DeGruposRepetidos(ui::TWinControl* padre, const std::string& ventana, std::vector<TextoMostrado>& r) {
  using namespace ui;
  std::vector<const TControl*> grupos;
  for (int i = 0; i < padre->ControlCount(); ++i) {
    TControl* c = padre->Controls(i);
    if (auto* w = dynamic_cast<TWinControl*>(c)) DeGruposRepetidos(w, ventana, r);
    if ((dynamic_cast<TGroupBox*>(c) || dynamic_cast<TRadioGroup*>(c)) && c->Visible() && !c->Caption().empty())
      grupos.push_back(c);
  }
  for (std::size_t i = 0; i < grupos.size(); ++i)
    for (std::size_t j = i + 1; j < grupos.size(); ++j)
      if (grupos[i]->Caption() == grupos[j]->Caption())
        r.push_back({ventana, grupos[i]->Name() + " y " + grupos[j]->Name(), grupos[i]->Caption(), false, true});
}

}  // namespace

std::vector<TextoMostrado> TextosDe(ui::TForm& f, const std::string& ventana) {
  std::vector<TextoMostrado> r;
  Anadir(r, ventana, f.Name(), f.Caption());
  for (int i = 0; i < f.ComponentCount(); ++i) DeComponente(f.Components(i), ventana, r);
  DeRotulosPartidos(&f, ventana, r);
  DeGruposRepetidos(&f, ventana, r);
  return r;
}

std::vector<TextoMostrado> TextosDe(const rtl::RecordingHost& h) {
  std::vector<TextoMostrado> r;
  for (const auto& m : h.mensajes) {
    Anadir(r, "mensaje", m.titulo, m.texto);
    Anadir(r, "mensaje", "título", m.titulo);
  }
  for (const rtl::DialogoFichero& d : h.dialogos) {
    Anadir(r, "diálogo", "filtro", d.filtro);
    Anadir(r, "diálogo", "título", d.titulo);
  }
  for (const std::string& e : h.estados) Anadir(r, "estado", "", e);
  return r;
}

std::vector<TextoMostrado> TextosDe(std::string_view documento, const std::string& nombre) {
  std::vector<TextoMostrado> r;
  int numero = 0;
  for (std::size_t i = 0; i <= documento.size();) {
    std::size_t fin = documento.find('\n', i);
    if (fin == std::string_view::npos) fin = documento.size();
    ++numero;
    const std::string_view linea = documento.substr(i, fin - i);
    // The layout sets the cells of a table row apart by two blanks or more;
    // page breaks and those blanks are no text.
    static const std::regex kCelda(R"([^ \t\f\r]+( [^ \t\f\r]+)*)");
    for (auto it = std::cregex_iterator(linea.data(), linea.data() + linea.size(), kCelda);
         it != std::cregex_iterator(); ++it)
      Anadir(r, "documento " + nombre, "línea " + std::to_string(numero), it->str());
    i = fin + 1;
  }
  return r;
}

// ---------------------------------------------------------------------------
// Report
// ---------------------------------------------------------------------------

void Informe::Anadir(const std::vector<TextoMostrado>& textos) {
  for (const TextoMostrado& t : textos) {
    // One notation of areas per window (the messages, dialogs and documents
    // are read each on its own).
    static const std::regex kM2(R"((^|[/( ])m[23]([^0-9]|$))");
    const bool ventana = !t.ventana.starts_with("documento") && t.ventana != "mensaje" && t.ventana != "estado" &&
                         t.ventana != "diálogo";
    for (const auto& [lista, otra, hay] :
         {std::tuple{&conM2_, &conM2Volado_, std::regex_search(t.texto, kM2)},
          std::tuple{&conM2Volado_, &conM2_,
                     t.texto.find("m²") != std::string::npos || t.texto.find("m³") != std::string::npos}}) {
      if (!ventana || !hay || std::find(lista->begin(), lista->end(), t.ventana) != lista->end()) continue;
      lista->push_back(t.ventana);
      if (std::find(otra->begin(), otra->end(), t.ventana) != otra->end())
        faltas_.push_back(std::string(Nombre(Falta::Unidad)) + " «m2» y «m²» en una ventana (" + t.ventana + ", " +
                          t.control + ": «" + t.texto + "»)");
    }
    const std::string clave = t.ventana + '\n' + t.control + '\n' + t.texto + (t.repetido ? "\n2" : "");
    if (std::find(vistos_.begin(), vistos_.end(), clave) != vistos_.end()) continue;
    vistos_.push_back(clave);
    const bool permitido = std::any_of(permitidos_.begin(), permitidos_.end(), [&](const Permitido& p) {
      return (p.ventana.empty() || t.ventana.starts_with(p.ventana)) && ui::prueba::Encaja(p.texto, t.texto);
    });
    if (permitido) continue;
    // Each fault of a text once, where it was first seen.
    std::vector<Hallazgo> hallazgos = Revisar(t.texto);
    if (t.principioOculto) hallazgos.push_back({Falta::PrincipioOculto, t.texto});
    if (t.repetido) hallazgos = {{Falta::Repetido, t.texto}};
    for (const Hallazgo& h : hallazgos) {
      const std::string falta = std::string(Nombre(h.falta)) + " «" + h.palabra + "» en «" + t.texto + "»";
      if (std::find(claves_.begin(), claves_.end(), falta) != claves_.end()) continue;
      claves_.push_back(falta);
      faltas_.push_back(falta + " (" + t.ventana + ", " + t.control + ")");
    }
  }
}

bool Informe::Visto(std::string_view fragmento) const {
  return std::any_of(vistos_.begin(), vistos_.end(),
                     [&](const std::string& v) { return v.find(fragmento) != std::string::npos; });
}

std::string Informe::Texto() const {
  std::string t;
  for (const std::string& f : faltas_) t += "\n  " + f;
  return t;
}

}  // namespace textos
