// A careless user in every window: each editable number of the main window,
// of every page of the building editor and of every panel of the systems
// window gets each of the texts of kEntradas (letters, blanks, separators,
// exponents, signs, "NaN", a number past any float's integers, a text
// typed and then Escape) and is left.
// A refused entry changes nothing (one message, the old text shown again,
// nothing stored, the results kept); no entry stores a negative, infinite or
// absurd value where the quantity cannot hold one; "1.234,5" is 1 234,5 and
// "1e3" is 1000; after every try the edit shows what the project holds, as
// the window writes it when it fills the page again; typing the old text
// back stores it again. Then the project is saved and reopened unchanged.
// The walk prints the tally of reactions.

#include <gtest/gtest.h>

#include <Qt>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/project/escritor/escritor.h"
#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/ui/main/rotulos.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ClicNodo;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Salir;

// "12" typed, then the Escape key, then the edit left.
constexpr const char* kEscape = "12 + Esc";
const char* const kEntradas[] = {"abc",    "",      "-5",   "0",   "1e30", "1.5", "1.234,5",
                                 " 12 ",   "12,5,3", "1e3", "0,0001", "-0", "NaN", "inf",
                                 "99999999999999999999", "9999999999999999999999999999999999999999",
                                 "12abc", "1.234", "1,234", "2,47", kEscape};

// Texts that are no number: refused.
bool Rechazable(std::string_view entrada) {
  for (std::string_view t : {"abc", "", "12,5,3", "NaN", "inf", "12abc"})
    if (entrada == t) return true;
  return false;
}

// Controls where the quantity may be 0 or negative, or where an accepted
// entry changes a related value, and why.
struct Excepcion {
  const char* control;
  const char* motivo;
};
const Excepcion kExcepciones[] = {
    {"Elatitudxml", "una latitud puede ser negativa (sur)"},
    {"Easnmxml", "la cota admite valores bajo el nivel del mar (hasta -300 m)"},
    {"EditAzFV", "el azimut va de -180 a 180"},
    {"EditAzFV2", "el azimut va de -180 a 180"},
    {"EditAzFV3", "el azimut va de -180 a 180"},
    {"EditAzimutColector", "el azimut va de -180 a 180"},
    {"EditAAColector", "coeficiente de la curva del captador; su signo lo da el ensayo"},
    {"EditBBColector", "coeficiente de la curva del captador; su signo lo da el ensayo"},
    {"EditCCColector", "coeficiente de la curva del captador; su signo lo da el ensayo"},
    {"EditControlTmin", "una temperatura de control, puede ser bajo cero"},
    {"EditTextCamb", "la temperatura exterior de cambio va de -30 a 30 ºC"},
    {"AMUROS1", "un total de 0 lleva su parte a 0; volver a teclear el total no devuelve la parte"},
    {"ACUBIERTAH1", "un total de 0 lleva su parte a 0; volver a teclear el total no devuelve la parte"},
    {"ACUBIERTAS1", "un total de 0 lleva su parte a 0; volver a teclear el total no devuelve la parte"},
    {"ETeminrec", "la temperatura de by-pass va de -30 a 50 ºC"},
    {"ETemaxrec", "la temperatura de by-pass va de -30 a 50 ºC"},
    {"Enrenov", "las renovaciones tecleadas fijan el caudal de diseño (renovaciones por volumen), que un fichero "
                "puede traer distinto o no traer"},
};

// Edits that show a figure worked out while none is stored: typing it back
// stores it, so the project holds a value it did not hold before (the same
// figure in use).
const Excepcion kCifraMostrada[] = {
    {"EditConsumoCTEACS3", "sin cifra final muestra la demanda calculada; teclearla la fija como cifra final"},
};

bool MuestraCifraCalculada(const std::string& control) {
  for (const Excepcion& e : kCifraMostrada)
    if (control == e.control) return true;
  return false;
}

// Edits that hold texts made of digits, not quantities: left out of the walk.
const Excepcion kTextos[] = {
    {"EEdifCP", "código postal; un texto (un valor negativo abre la elección de datos)"},
    {"ECertificadorCP", "código postal del certificador, un texto"},
    {"ECertificadorMovil", "teléfono del certificador, un texto"},
    {"EValor", "referencia catastral, un texto"},
    {"EValor2", "elemento inalterable, un texto"},
};

bool EsTexto(const std::string& control) {
  for (const Excepcion& e : kTextos)
    if (control == e.control) return true;
  return false;
}

const Excepcion* ExcepcionDe(const std::string& control) {
  for (const Excepcion& e : kExcepciones)
    if (control == e.control) return &e;
  return nullptr;
}

enum class Reaccion {
  Conservado,       // one message, old value kept
  Sustituido,       // a message, the value replaced by a default or limit
  CeroTrasMensaje,  // a message, 0 stored
  SinMensaje,       // changed with no message
  TextoSinGuardar,  // the bad text left on screen, nothing stored
  VariosMensajes,   // several messages
  Distinto,         // what is shown is not what is stored
  SinCambio,        // nothing to change (the same value)
};
const char* const kNombresReaccion[] = {
    "un mensaje, valor conservado", "mensaje y valor sustituido", "mensaje y 0 guardado",
    "cambio sin mensaje",           "texto malo sin guardar",     "varios mensajes",
    "mostrado distinto de guardado", "sin cambio"};

// The leaves of a project text: "path name=value" lines, in order.
std::vector<std::string> Lineas(const std::string& t) {
  std::vector<std::string> v;
  std::istringstream in(t);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

// The values of the lines that differ (same line count assumed; otherwise
// every line of the second text is compared by position as far as it goes).
std::vector<std::string> ValoresCambiados(const std::string& a, const std::string& b) {
  const auto la = Lineas(a), lb = Lineas(b);
  std::vector<std::string> r;
  for (size_t i = 0; i < lb.size(); ++i) {
    if (i < la.size() && la[i] == lb[i]) continue;
    const std::string& l = lb[i];
    const auto p = l.find("name=\"");
    if (p == std::string::npos) {
      // An element's text: <X>value</X>.
      const auto a = l.find('>'), b = l.rfind("</");
      r.push_back(a != std::string::npos && b != std::string::npos && b > a ? l.substr(a + 1, b - a - 1) : l);
      continue;
    }
    const auto q = l.find('"', p + 6);
    r.push_back(l.substr(p + 6, q == std::string::npos ? std::string::npos : q - p - 6));
  }
  return r;
}

// A value stored from the entry that the quantity cannot hold: the -5 typed,
// anything infinite or past 1e12 from "1e30", a U of 0.
bool Absurdo(const std::string& valor, std::string_view entrada, bool esU) {
  const auto v = rtl::ParseNumber(valor);
  if (!v) {
    std::string s = valor;
    std::transform(s.begin(), s.end(), s.begin(), ::tolower);
    return s == "inf" || s == "-inf" || s == "nan" || s == "-nan";
  }
  if (!std::isfinite(*v) || std::fabs(*v) > 1e12) return true;
  if (entrada == "-5" && *v == -5) return true;
  return esU && (entrada == "0" || entrada == "-0" || entrada == "0,0001") && *v == 0;
}

// The U edits of the envelope pages and of the windows.
bool EsU(const std::string& control) {
  return control.rfind("UMURO", 0) == 0 || control.rfind("UCUBIERTA", 0) == 0 || control.rfind("USUELO", 0) == 0 ||
         control == "EUCRISTAL" || control == "EUMARCO";
}

// Two lines of a project text that hold the same numbers, up to the last
// digits a float carries (a worked-out coefficient written with seven
// decimals may differ in the seventh).
bool MismosNumeros(const std::string& a, const std::string& b) {
  std::vector<std::string> pa, pb;
  const auto partes = [](const std::string& l, std::vector<std::string>& v) {
    std::string t;
    for (char c : l) {
      if (c == '"') {
        v.push_back(t);
        t.clear();
      } else {
        t += c;
      }
    }
    v.push_back(t);
  };
  partes(a, pa);
  partes(b, pb);
  if (pa.size() != pb.size()) return false;
  for (std::size_t i = 0; i < pa.size(); ++i) {
    if (pa[i] == pb[i]) continue;
    const auto x = rtl::ParseNumber(pa[i]), y = rtl::ParseNumber(pb[i]);
    if (!x || !y || std::fabs(*x - *y) > 1e-5 * std::max(1.0, std::fabs(*x))) return false;
  }
  return true;
}

// The residential block with a storage tank fed straight from solar
// collectors, so that the solar-thermal tab is shown.
fs::path BloqueConSolarTermica(const fs::path& carpetaProyectos) {
  std::ifstream in(fs::path(PV_SOURCE_DIR) / "app/ui/building/tests/fixtures/bloque_viviendas.xml");
  std::stringstream texto;
  texto << in.rdbuf();
  std::string t = texto.str();
  const std::string distribucion = "<Distribucion name=\"Agua\"/>";
  const auto p = t.find(distribucion);
  if (p == std::string::npos) return {};
  t.replace(p, distribucion.size(),
            "<Distribucion name=\"Dep&#243;sito\"/><Alimentacion name=\"Directo solar intercambiador\"/>"
            "<TaltaD name=\"60\"/><TbajaD name=\"50\"/><EfiIntercamb name=\"75\"/>");
  const fs::path destino = carpetaProyectos / "bloque_solar_termica.xml";
  std::ofstream(destino) << t;
  return destino;
}

class EntradaIncorrecta : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    // Questions are answered "No": a walk must not delete anything.
    host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) {
      if (m.botones == rtl::Botones::Ok) return rtl::Respuesta::Ok;
      return m.botones == rtl::Botones::YesNo || m.botones == rtl::Botones::YesNoCancel ? rtl::Respuesta::No
                                                                                        : rtl::PrimerBoton(m.botones);
    };
  }

  std::string Instantanea() {
    XMLNode documento = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
    XMLNode datos = documento.addChild("DatosEnergeticosDelEdificio").addChild("DatosPersonalizados");
    try {
      EscribirDatosProyecto(datos);
    } catch (const std::exception& e) {
      return std::string("error: ") + e.what();
    }
    return documento.createXMLStdString(1);
  }

  static bool EsNumero(const std::string& t) {
    return !t.empty() && t.find_first_of("0123456789") != std::string::npos && rtl::ParseNumber(t).has_value();
  }

  // The entry typed as the user types it: the text, and for kEscape "12"
  // and then the Escape key.
  static bool Teclear(ui::TEdit* e, const char* entrada) {
    if (entrada != kEscape) return Escribir(e, entrada);
    if (!Escribir(e, "12")) return false;
    ui::prueba::PulsarTecla(e, Qt::Key_Escape);
    return true;
  }

  // One entry typed into the edit and left; the page filled again to see
  // what it shows for what was stored; then the old text typed back.
  void Intentar(ui::TEdit* e, const std::string& donde, const char* entrada) {
    const std::string viejo = e->Text();
    // The project before the edit is entered.
    if (!vigente) vigente = Instantanea();
    const std::string antes = *vigente;
    vigente.reset();
    Activo().MarcarConResultados();
    host.mensajes.clear();
    if (!ui::prueba::Enfocar(e) || !Teclear(e, entrada)) {
      ADD_FAILURE() << donde << "/" << e->Name() << " no admite \"" << entrada << "\"";
      return;
    }
    Salir(e);
    const size_t mensajes = host.mensajes.size();
    std::string textos;
    for (const auto& m : host.mensajes) textos += " [" + m.titulo + ": " + m.texto + "]";
    // Every box names the field as the window labels it, without stray blanks.
    for (const auto& m : host.mensajes) RevisarCaja(e, donde, entrada, m);
    const std::string mostrado = e->Text();
    const bool conResultados = Activo().TieneResultados();
    const std::string despues = Instantanea();
    const bool cambiado = despues != antes;

    // Shown and stored: the page filled again from the project writes what
    // it holds; the edit must already show that. Filling stores nothing.
    std::string rellenado = mostrado;
    if (rellenar) {
      host.mensajes.clear();
      rellenar();
      if (e->Showing()) rellenado = e->Text();
      EXPECT_EQ(Instantanea(), despues) << donde << "/" << e->Name() << ": rellenar la página guarda algo";
      EXPECT_TRUE(host.mensajes.empty()) << donde << "/" << e->Name() << ": rellenar la página muestra "
                                         << host.mensajes.front().texto;
    }
    const bool mostradoDistinto = rellenado != mostrado;

    // Typed back.
    bool noVuelve = false;
    std::string final = despues;
    if (e->Showing() && !e->ReadOnly() && e->Enabled() && e->Text() != viejo) {
      host.mensajes.clear();
      if (Escribir(e, viejo)) {
        Salir(e);
        final = Instantanea();
        // An old value the rule now refuses cannot be typed back; its box says so.
        noVuelve = final != antes && host.mensajes.empty();
      }
    }
    vigente = final;
    host.mensajes.clear();

    const std::string control = e->Name();
    const std::string id = donde + "/" + control + " ← \"" + entrada + "\"";
    const auto valores = cambiado ? ValoresCambiados(antes, despues) : std::vector<std::string>{};
    Reaccion r;
    if (mensajes > 1)
      r = Reaccion::VariosMensajes;
    else if (mostradoDistinto && !cambiado)
      r = Reaccion::TextoSinGuardar;
    else if (mostradoDistinto || (noVuelve && mensajes == 0))
      r = Reaccion::Distinto;
    else if (mensajes == 1 && !cambiado)
      // A substitute shown for a value the project file does not carry counts as replaced.
      r = mostrado == viejo ? Reaccion::Conservado : Reaccion::Sustituido;
    else if (mensajes == 1)
      r = std::any_of(valores.begin(), valores.end(), [](const std::string& v) { return rtl::ParseNumber(v) == 0.0; })
              ? Reaccion::CeroTrasMensaje
              : Reaccion::Sustituido;
    else if (cambiado)
      r = Reaccion::SinMensaje;
    else
      r = Reaccion::SinCambio;
    ++cuenta[static_cast<int>(r)];
    ++intentos;
    const std::string distinta = control + "|" + entrada;
    if (vistos.insert(distinta).second) ++cuentaDistinta[static_cast<int>(r)];

    // A refused entry changes nothing and says so once, control by control.
    const Excepcion* excepcion = ExcepcionDe(control);
    EXPECT_LE(mensajes, 1u) << id << textos;
    EXPECT_EQ(mostrado, rellenado) << id << ": muestra un valor y guarda otro" << textos;
    if (excepcion == nullptr && !MuestraCifraCalculada(control)) {
      EXPECT_FALSE(noVuelve) << id << ": el texto anterior tecleado de nuevo no deja el valor anterior";
    }
    if (Rechazable(entrada)) {
      EXPECT_FALSE(cambiado) << id << " guarda algo:" << textos;
      EXPECT_EQ(mostrado, viejo) << id;
      EXPECT_EQ(mensajes, 1u) << id;
    }
    // Refused or unchanged: the results stay.
    if (!cambiado) {
      EXPECT_TRUE(conResultados) << id << ": borra los resultados sin cambiar nada";
    }
    if (excepcion == nullptr) {
      for (const std::string& v : valores) {
        EXPECT_FALSE(Absurdo(v, entrada, EsU(control))) << id << " guarda " << v << textos;
      }
    }
    // "1e3" is the whole number 1000 (not 1 taken from a real).
    if (std::string_view(entrada) == "1e3") {
      EXPECT_EQ(textos.find("Se espera un nº entero y no un real"), std::string::npos) << id << textos;
    }
    // What is typed with the edit's own decimals is shown and stored so.
    if (std::string_view(entrada) == "2,47" && cambiado && mensajes == 0 && Decimales(viejo) == 2) {
      EXPECT_EQ(mostrado, "2,47") << id;
      // A value alone, or one attribute of a line of several.
      EXPECT_TRUE(std::any_of(valores.begin(), valores.end(), [](const std::string& v) {
        return rtl::ParseNumber(v) == 2.47 || v.find("\"2,47\"") != std::string::npos;
      }))
          << id << " guarda " << ::testing::PrintToString(valores);
    }
    if (std::string_view(entrada) == "1.234,5" && cambiado && mensajes == 0) {
      // Shown (and stored) with the field's decimals.
      EXPECT_NEAR(::entrada::LeerTecleado(mostrado).value_or(0), 1234.5f, 0.5f) << id << " muestra " << mostrado;
    }
    if (std::getenv("PV_RECORRIDO_DETALLE"))
      std::cout << kNombresReaccion[static_cast<int>(r)] << "\t" << id << "\t" << mostrado << "\t" << rellenado
                << textos << "\n";
  }

  // The decimals a number text shows (0 without a decimal comma).
  static int Decimales(const std::string& t) {
    const auto coma = t.find(',');
    return coma == std::string::npos ? 0 : static_cast<int>(t.size() - coma - 1);
  }

  // A box about the entry of `e`: it carries the caption the window shows
  // beside the edit, no bare "El valor", no doubled blank, no blank before a
  // comma and none at its end.
  void RevisarCaja(const ui::TEdit* e, const std::string& donde, const char* entrada,
                         const rtl::RecordingHost::MensajeMostrado& m) {
    const std::string id = donde + "/" + e->Name() + " ← \"" + entrada + "\": [" + m.titulo + ": " + m.texto + "]";
    const std::string rotulo = rotulos::RotuloDe(e);
    EXPECT_FALSE(rotulo.empty()) << id << ": la ventana no muestra rótulo junto al campo";
    if (!rotulo.empty()) {
      EXPECT_NE(m.texto.find(rotulo), std::string::npos) << id << ": no nombra «" << rotulo << "»";
    }
    EXPECT_NE(m.texto.rfind("El valor", 0), 0u) << id;
    EXPECT_EQ(m.texto.find("  "), std::string::npos) << id;
    EXPECT_EQ(m.texto.find(" ,"), std::string::npos) << id;
    EXPECT_TRUE(m.texto.empty() || m.texto.back() != ' ') << id;
    // A number past any float is a number, not letters.
    if (*entrada != '\0' && std::string_view(entrada).find_first_not_of('9') == std::string_view::npos) {
      EXPECT_EQ(m.titulo.find("letra"), std::string::npos) << id;
    }
    ++cajas;
  }

  void ProbarEdit(ui::TEdit* e, const std::string& donde) {
    controles.insert(e->Name());
    if (soloTeclear) {
      // Typed and left, nothing typed back: the value stays for the save.
      if (ui::prueba::Enfocar(e) && Escribir(e, soloTeclear)) Salir(e);
      host.mensajes.clear();
      return;
    }
    rotulosVistos[e->Name()].insert(rotulos::RotuloDe(e));
    for (const char* entrada : entradas) {
      if (!e->Showing() || !e->Enabled() || e->ReadOnly()) return;
      Intentar(e, donde, entrada);
    }
  }

  static void Edits(ui::TWinControl* c, std::vector<ui::TEdit*>& v) {
    for (int i = 0; i < c->ControlCount(); ++i) {
      ui::TControl* h = c->Controls(i);
      if (auto* e = dynamic_cast<ui::TEdit*>(h)) {
        if (e->Showing() && e->Enabled() && !e->ReadOnly() && EsNumero(e->Text()) && !EsTexto(e->Name()))
          v.push_back(e);
      } else if (auto* w = dynamic_cast<ui::TWinControl*>(h)) {
        if (w->Showing()) Edits(w, v);
      }
    }
  }
  static void Paginas(ui::TWinControl* c, std::vector<ui::TPageControl*>& v) {
    for (int i = 0; i < c->ControlCount(); ++i)
      if (auto* w = dynamic_cast<ui::TWinControl*>(c->Controls(i))) {
        if (auto* p = dynamic_cast<ui::TPageControl*>(w)) {
          if (p->Showing()) v.push_back(p);
        } else if (w->Showing()) {
          Paginas(w, v);
        }
      }
  }

  // Every numeric edit shown under `raiz`, then every page of its page
  // controls (not those in `excluidas`).
  void Recorrer(ui::TWinControl* raiz, const std::string& donde, std::set<ui::TEdit*>& hechos,
                const std::set<ui::TPageControl*>& excluidas) {
    std::vector<ui::TEdit*> edits;
    Edits(raiz, edits);
    for (ui::TEdit* e : edits)
      if (hechos.insert(e).second) ProbarEdit(e, donde);
    std::vector<ui::TPageControl*> paginas;
    Paginas(raiz, paginas);
    for (ui::TPageControl* p : paginas) {
      if (excluidas.count(p)) continue;
      for (int i = 0; i < p->PageCount(); ++i) {
        ui::TTabSheet* hoja = p->Pages(i);
        if (!hoja->TabVisible()) continue;
        if (p->ActivePage() != hoja && !ElegirPagina(hoja)) continue;
        host.mensajes.clear();
        vigente.reset();
        Recorrer(hoja, donde + "/" + hoja->Name(), hechos, excluidas);
      }
    }
  }

  void RecorrerFixture(const fs::path& fichero, bool numerosCompletos = false) {
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    vigente.reset();
    host.mensajes.clear();
    const std::string nombre = fichero.stem().string();
    // The main window's own page.
    {
      std::set<ui::TEdit*> hechos;
      rellenar = [this] { form->TSTituloAutorShow(nullptr); };
      Recorrer(form->TSTituloAutor, nombre + "/Principal", hechos, {form->PageControl1});
    }
    // The building editor: "Global" and "Edificio".
    {
      AlMostrarModal modal;
      modal.Luego("DefEdificio", [&](ui::TForm& f) {
        auto& ed = dynamic_cast<TDefEdificio&>(f);
        std::set<ui::TEdit*> hechos;
        rellenar = [&ed] { ed.RefrescarPaginas(); };
        for (ui::TTabSheet* hoja : {ed.TSGlobales, ed.TSEdificio}) {
          if (ed.PageControl1->ActivePage() != hoja) ElegirPagina(hoja);
          host.mensajes.clear();
          vigente.reset();
          Recorrer(hoja, nombre + "/Editor/" + hoja->Name(), hechos, {ed.PageControl1});
        }
        rellenar = nullptr;
        ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
      });
      ASSERT_TRUE(ElegirPagina(form->TSGlobales));
    }
    // The systems window: every node of the tree.
    {
      AlMostrarModal modal;
      modal.Luego("TEquipos", [&](ui::TForm& f) {
        auto& v = dynamic_cast<TTEquipos&>(f);
        // Each edit once, on the first node that shows it.
        std::set<ui::TEdit*> hechos;
        for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
          if (v.PageControl2->ActivePage() != v.TabSheet1) ElegirPagina(v.TabSheet1);
          if (i >= v.LVSistemas->Items->Count()) break;
          ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i));
          host.mensajes.clear();
          vigente.reset();
          // The node's panel shown again, as a click on it does.
          rellenar = [&v] { v.LVSistemasClick(nullptr); };
          Recorrer(v.TabSheet1, nombre + "/Equipos/" + std::to_string(i), hechos, {v.PageControl1, v.PageControl2});
        }
        for (ui::TTabSheet* hoja : {v.TabSheet2, v.TabSheet3}) {
          if (!hoja->TabVisible()) continue;
          ElegirPagina(hoja);
          host.mensajes.clear();
          vigente.reset();
          rellenar = [&v] { v.RellenarPestanasSolares(); };
          Recorrer(hoja, nombre + "/Equipos/" + hoja->Name(), hechos, {v.PageControl1, v.PageControl2});
        }
        rellenar = nullptr;
        ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
      });
      ASSERT_TRUE(ElegirPagina(form->TSEquipos));
    }
    rellenar = nullptr;
    host.mensajes.clear();
    // Saved and reopened unchanged.
    const std::string antes = Instantanea();
    std::string completos;
    if (numerosCompletos) {
      ConNumerosCompletos c;
      completos = Instantanea();
    }
    const fs::path copia = carpeta / "proyectos" / (nombre + "_recorrido.xml");
    fs::remove(copia);
    host.FicheroGuardar(copia.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::exists(copia)) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(copia));
    EXPECT_EQ(ValoresCambiados(antes, Instantanea()), std::vector<std::string>{}) << nombre;
    if (!numerosCompletos) return;
    // Every number in full: a value held finer than the file keeps it.
    std::string reabiertos;
    {
      ConNumerosCompletos c;
      reabiertos = Instantanea();
    }
    const auto antesL = Lineas(completos), despuesL = Lineas(reabiertos);
    ASSERT_EQ(antesL.size(), despuesL.size()) << nombre;
    for (std::size_t i = 0; i < antesL.size(); ++i) {
      if (antesL[i] == despuesL[i]) continue;
      EXPECT_TRUE(MismosNumeros(antesL[i], despuesL[i])) << nombre << "\n  antes:  " << antesL[i]
                                                         << "\n  después: " << despuesL[i];
    }
  }

  // The walk over the road projects, the dwelling with equipment and the
  // block with solar panels, each copied under `prefijo`.
  void RecorrerLosProyectos(const std::string& prefijo) {
    for (const char* f : {"bloque_viviendas.xml", "local_comercial.xml", "local_instalaciones.xml"})
      ASSERT_NO_FATAL_FAILURE(RecorrerFixture(CopiarFixture(f, prefijo + f)));
    const fs::path vivienda = carpeta / "proyectos" / (prefijo + "vivienda_equipos.xml");
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/ui/systems/tests/fixtures/vivienda.xml", vivienda,
                  fs::copy_options::overwrite_existing);
    ASSERT_NO_FATAL_FAILURE(RecorrerFixture(vivienda));
    const fs::path solar = BloqueConSolarTermica(carpeta / "proyectos");
    ASSERT_FALSE(solar.empty());
    ASSERT_NO_FATAL_FAILURE(RecorrerFixture(solar));
    EXPECT_TRUE(controles.count("EditUADS")) << "la pestaña de solar térmica se recorre";
  }

  void Informe() {
    std::cout << "Intentos: " << intentos << " en " << controles.size() << " controles; distintos: " << vistos.size()
              << "; cajas: " << cajas << "\n";
    for (int i = 0; i < 8; ++i)
      std::cout << "  " << kNombresReaccion[i] << ": " << cuenta[i] << " (distintos " << cuentaDistinta[i] << ")\n";
  }

  const char* soloTeclear = nullptr;   // one text typed into every edit, nothing checked
  std::vector<const char*> entradas{std::begin(kEntradas), std::end(kEntradas)};  // typed into every edit
  std::map<std::string, std::set<std::string>> rotulosVistos;  // the captions each edit showed beside it
  std::optional<std::string> vigente;  // the project now, when known
  std::function<void()> rellenar;      // fills the window's page on view again from the project
  int intentos = 0;
  int cajas = 0;  // boxes seen
  int cuenta[8] = {};
  int cuentaDistinta[8] = {};
  std::set<std::string> vistos, controles;
};

// A number typed with more decimals than an edit shows, in every edit of
// every window: what the project holds after the entries is what it holds
// after saving and reopening, every number in full (a value kept finer than
// the file keeps it would give other figures once the project is reopened).
TEST_F(EntradaIncorrecta, LoTecleadoSeReabreIgual) {
  soloTeclear = "7,3456";
  for (const char* f : {"bloque_viviendas.xml", "local_comercial.xml", "local_instalaciones.xml"}) {
    const fs::path fichero = CopiarFixture(f, std::string("reabrir_") + f);
    ASSERT_NO_FATAL_FAILURE(RecorrerFixture(fichero, true));
  }
  const fs::path solar = BloqueConSolarTermica(carpeta / "proyectos");
  ASSERT_FALSE(solar.empty());
  ASSERT_NO_FATAL_FAILURE(RecorrerFixture(solar, true));
  EXPECT_TRUE(controles.count("EditUADS")) << "la pestaña de solar térmica se recorre";
  const fs::path vivienda = carpeta / "proyectos" / "reabrir_vivienda_equipos.xml";
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/ui/systems/tests/fixtures/vivienda.xml", vivienda,
                fs::copy_options::overwrite_existing);
  // A file written by hand holds finer values than this program writes
  // (806,4 where the file keeps 806): the walk starts from its saved copy.
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(vivienda));
  const fs::path guardada = carpeta / "proyectos" / "reabrir_vivienda_guardada.xml";
  host.FicheroGuardar(guardada.string());
  ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
  ASSERT_NO_FATAL_FAILURE(RecorrerFixture(guardada, true));
  EXPECT_GT(controles.size(), 100u);
}

TEST_F(EntradaIncorrecta, CadaNumeroDeLasVentanasConCadaEntrada) {
  ASSERT_NO_FATAL_FAILURE(RecorrerLosProyectos(""));
  Informe();
  EXPECT_GT(controles.size(), 100u);
}

// Every box names its field by the caption the window shows beside the
// edit: letters typed into each edit of the windows give one box each, and
// the box carries that caption (the walk's own check). The captions it
// reads are those a user reads on the screen: a table of them checked by
// eye on the windows' pictures, for labels beside, above (a heading), in
// two lines, of a table's row and column, and of a table of edits whose
// heads are themselves edits.
using CajaNombraSuCampo = EntradaIncorrecta;

TEST_F(CajaNombraSuCampo, ElRotuloDeCadaEdicionEsElQueSeLee) {
  entradas = {"abc"};
  ASSERT_NO_FATAL_FAILURE(RecorrerLosProyectos("rotulos_"));
  EXPECT_EQ(cajas, intentos) << "letters give one box in every edit";
  const std::pair<const char*, const char*> kRotulos[] = {
      {"Easnmxml", "a.s.n.m. (m)"},
      {"ESAcond", "Suelo habitable (m2)"},
      {"ENViviendas", "Nº de viviendas · Tipo A"},
      {"EditDDB", "nº dormitorios · Tipo B"},
      {"Enrenov", "nº renov/hora finales (utilizado por el programa)"},
      {"ENpT_m2", "m2/persona"},
      {"AMUROO1", "Total · O"},
      {"AMUROO1Var", "Fuera 1º plano · O"},
      {"AMURON1", "Total · N, NE, NO"},
      {"AMUROOL1", "Local no hab. · Área"},
      {"UMUROOL1", "Local no hab. · U"},
      {"AMUROADI", "Medianeras · Área"},
      {"ACUBIERTAOL1", "Local/Buhardilla · Área"},
      {"EAlto", "Altura"},
      {"ENHUECON", "Ventana N"},
      {"EditPerForjados", "Forjados"},
      {"EditVolAcumACS", "Volumen (litros)"},
      {"EditUAACS", "UA (W/ºC)"},
      {"EditLDACS", "L/D"},
      {"EfiIntercambMixto", "Eficiencia intercambiador (%)"},
      {"E_11", "BSBZ · L/h"},
  };
  for (const auto& [control, rotulo] : kRotulos) {
    const auto it = rotulosVistos.find(control);
    if (it == rotulosVistos.end()) {
      ADD_FAILURE() << control << " no se recorre";
      continue;
    }
    EXPECT_TRUE(it->second.count(rotulo)) << control << ": " << ::testing::PrintToString(it->second);
  }
}

}  // namespace
}  // namespace recorrido
