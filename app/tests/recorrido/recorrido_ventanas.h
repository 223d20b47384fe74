#pragma once
// What the walks over every number of the windows share: the project as the
// writer would save it (to tell what an entry stored), the edits and page
// controls shown under a control, and the walk of the main window's own
// page, the building editor's "Global" and "Edificio" and every node and
// solar tab of the systems window, each edit once, every page chosen as the
// user chooses it.

#include <exception>
#include <fstream>
#include <sstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/project/catalogo_equipos.h"
#include "app/project/escritor/escritor.h"
#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "common/xml/xml.h"

namespace recorrido::ventanas {

// Questions answered "No" (a walk saves and deletes nothing), notices "OK".
inline void ResponderNo(rtl::RecordingHost& host) {
  host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) {
    if (m.botones == rtl::Botones::Ok) return rtl::Respuesta::Ok;
    return m.botones == rtl::Botones::YesNo || m.botones == rtl::Botones::YesNoCancel ? rtl::Respuesta::No
                                                                                      : rtl::PrimerBoton(m.botones);
  };
}

// The project as the save would write it ("error: ..." when it cannot be).
inline std::string Instantanea() {
  XMLNode documento = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  XMLNode datos = documento.addChild("DatosEnergeticosDelEdificio").addChild("DatosPersonalizados");
  try {
    EscribirDatosProyecto(datos);
  } catch (const std::exception& e) {
    return std::string("error: ") + e.what();
  }
  return documento.createXMLStdString(1);
}

// The edits shown under `c` that `tomar` takes, in the order of the controls.
inline void Edits(ui::TWinControl* c, std::vector<ui::TEdit*>& v, const std::function<bool(const ui::TEdit*)>& tomar) {
  for (int i = 0; i < c->ControlCount(); ++i) {
    ui::TControl* h = c->Controls(i);
    if (auto* e = dynamic_cast<ui::TEdit*>(h)) {
      if (e->Showing() && e->Enabled() && !e->ReadOnly() && tomar(e)) v.push_back(e);
    } else if (auto* w = dynamic_cast<ui::TWinControl*>(h)) {
      if (w->Showing()) Edits(w, v, tomar);
    }
  }
}

// The lists shown under `c`, in the order of the controls.
inline void Listas(ui::TWinControl* c, std::vector<ui::TComboBox*>& v) {
  for (int i = 0; i < c->ControlCount(); ++i) {
    ui::TControl* h = c->Controls(i);
    if (auto* l = dynamic_cast<ui::TComboBox*>(h)) {
      if (l->Showing() && l->Enabled()) v.push_back(l);
    } else if (auto* w = dynamic_cast<ui::TWinControl*>(h)) {
      if (w->Showing()) Listas(w, v);
    }
  }
}

// The page controls shown under `c` (not those inside them).
inline void Paginas(ui::TWinControl* c, std::vector<ui::TPageControl*>& v) {
  for (int i = 0; i < c->ControlCount(); ++i)
    if (auto* w = dynamic_cast<ui::TWinControl*>(c->Controls(i))) {
      if (auto* p = dynamic_cast<ui::TPageControl*>(w)) {
        if (p->Showing()) v.push_back(p);
      } else if (w->Showing()) {
        Paginas(w, v);
      }
    }
}

// What a walk does: which edits it takes, what it does with each, what it
// does when another page comes into view, and the fill of the page on view
// (`rellenar`, set by the walk for each window; empty where none).
struct Recorrido {
  std::function<bool(const ui::TEdit*)> tomar;
  std::function<void(ui::TEdit*, const std::string& donde)> probar;
  std::function<void()> nuevaPagina;
  std::function<void()>* rellenar = nullptr;
  // What it does with each list shown, after the edits beside it (none:
  // the lists are not walked).
  std::function<void(ui::TComboBox*, const std::string& donde)> probarLista = nullptr;
};

// Every edit taken under `raiz`, then every list, then every page of its
// page controls (not those in `excluidas`), each edit and list once.
inline void Recorrer(ui::TWinControl* raiz, const std::string& donde, std::set<ui::TControl*>& hechos,
                     const std::set<ui::TPageControl*>& excluidas, const Recorrido& r) {
  std::vector<ui::TEdit*> edits;
  Edits(raiz, edits, r.tomar);
  for (ui::TEdit* e : edits)
    if (hechos.insert(e).second) r.probar(e, donde);
  if (r.probarLista) {
    std::vector<ui::TComboBox*> listas;
    Listas(raiz, listas);
    for (ui::TComboBox* l : listas)
      if (hechos.insert(l).second) r.probarLista(l, donde);
  }
  std::vector<ui::TPageControl*> paginas;
  Paginas(raiz, paginas);
  for (ui::TPageControl* p : paginas) {
    if (excluidas.count(p)) continue;
    for (int i = 0; i < p->PageCount(); ++i) {
      ui::TTabSheet* hoja = p->Pages(i);
      if (!hoja->TabVisible()) continue;
      if (p->ActivePage() != hoja && !ui::prueba::ElegirPagina(hoja)) continue;
      r.nuevaPagina();
      Recorrer(hoja, donde + "/" + hoja->Name(), hechos, excluidas, r);
    }
  }
}

inline void Rellenar(const Recorrido& r, std::function<void()> f) {
  if (r.rellenar != nullptr) *r.rellenar = std::move(f);
}

// The main window's own page.
inline void RecorrerPrincipal(TForm1& form, const std::string& nombre, const Recorrido& r) {
  std::set<ui::TControl*> hechos;
  Rellenar(r, [&form] { form.TSTituloAutorShow(nullptr); });
  Recorrer(form.TSTituloAutor, nombre + "/Principal", hechos, {form.PageControl1}, r);
  Rellenar(r, nullptr);
}

// The systems window shown: every node of its list and then its solar tabs,
// each edit once, on the first node that shows it; `alVer` is told of each
// node (by its text) or tab (by its name) as it comes into view. Ends on
// "Título", which closes it.
inline void RecorrerEquipos(TTEquipos& v, const std::string& nombre, const Recorrido& r,
                            const std::function<void(const std::string&)>& alVer = nullptr) {
  std::set<ui::TControl*> hechos;
  for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
    if (v.PageControl2->ActivePage() != v.TabSheet1) ui::prueba::ElegirPagina(v.TabSheet1);
    if (i >= v.LVSistemas->Items->Count()) break;
    const std::string nodo = v.LVSistemas->Items->Item(i)->Text();
    ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i));
    if (alVer) alVer(nodo);
    r.nuevaPagina();
    // The node's panel shown again, as a click on it does.
    Rellenar(r, [&v] { v.LVSistemasClick(nullptr); });
    Recorrer(v.TabSheet1, nombre + "/Equipos/" + std::to_string(i), hechos, {v.PageControl1, v.PageControl2}, r);
  }
  for (ui::TTabSheet* hoja : {v.TabSheet2, v.TabSheet3}) {
    if (!hoja->TabVisible()) continue;
    ui::prueba::ElegirPagina(hoja);
    if (alVer) alVer(hoja->Name());
    r.nuevaPagina();
    Rellenar(r, [&v] { v.RellenarPestanasSolares(); });
    Recorrer(hoja, nombre + "/Equipos/" + hoja->Name(), hechos, {v.PageControl1, v.PageControl2}, r);
  }
  Rellenar(r, nullptr);
  ASSERT_TRUE(ui::prueba::ElegirPagina(v.TSTituloAutor));
}

// The building editor, "Global" and "Edificio", and the systems window,
// every node of its list and then its solar tabs: each opened from the
// main window's tabs and closed by its own.
inline void RecorrerEditorYEquipos(TForm1& form, const std::string& nombre, const Recorrido& r) {
  {
    ui::prueba::AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      std::set<ui::TControl*> hechos;
      Rellenar(r, [&ed] { ed.RefrescarPaginas(); });
      for (ui::TTabSheet* hoja : {ed.TSGlobales, ed.TSEdificio}) {
        if (ed.PageControl1->ActivePage() != hoja) ui::prueba::ElegirPagina(hoja);
        r.nuevaPagina();
        Recorrer(hoja, nombre + "/Editor/" + hoja->Name(), hechos, {ed.PageControl1}, r);
      }
      Rellenar(r, nullptr);
      ASSERT_TRUE(ui::prueba::ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ui::prueba::ElegirPagina(form.TSGlobales));
  }
  {
    ui::prueba::AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) { RecorrerEquipos(dynamic_cast<TTEquipos&>(f), nombre, r); });
    ASSERT_TRUE(ui::prueba::ElegirPagina(form.TSEquipos));
  }
}

// A system of every service added to `e`, so that every panel of the
// systems window shows: boilers and split units, or, with `detalles`, heat
// pumps with their boilers and every detail shown (fan coils with their
// fans, the return loops).
inline void AnadirSistemasDeCadaServicio(Edificio& e, bool detalles) {
  struct Sistema {
    const char* servicio;
    const char* seleccion;
    const char* tipologia;
  };
  static const std::vector<Sistema> tandas[] = {
      {{"ACS", "1 Caldera", "Centralizada/Bloque"},
       {"Calefaccion", "1 Caldera", "Individual/Vivienda"},
       {"Refrigeracion", "Equipo Split", "Individual/Vivienda"},
       {"ACS+Calefaccion", "1 Caldera", "Individual/Vivienda"},
       {"Calefaccion+Refrigeracion", "Equipo Split", "Individual/Vivienda"},
       {"ACS+Calefaccion+Refrigeracion", "Rend. estacional (agua)", "Individual/Vivienda"}},
      {{"ACS", "1 BC aire-agua + 1 Caldera", "Centralizada/Bloque"},
       {"Calefaccion", "1 BC aire-agua + 1 Caldera", "Individual/Vivienda"},
       {"Refrigeracion", "1 BC aire-agua", "Individual/Vivienda"},
       {"ACS+Calefaccion", "1 BC aire-agua + 1 Caldera", "Individual/Vivienda"},
       {"Calefaccion+Refrigeracion", "1 BC aire-agua", "Individual/Vivienda"},
       {"ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", "Individual/Vivienda"}},
  };
  if (detalles) {
    DatosGenerales d = e.GetDatosGenerales();
    d.Modo_Vision = "Completo";
    e.SetDatosGenerales(d);
  }
  for (const Sistema& x : tandas[detalles ? 1 : 0]) {
    Instalaciones i = equipos::prueba::InstalacionValida(x.seleccion, x.tipologia);
    i.TipoGenerador1 = i.TipoGenerador2 = "Convencional";
    // A heat pump's power and input, as its cold ones, and the curves of its
    // kind, as the window gives a new one.
    i.QcalorBC1 = i.QFrioTot1;
    i.WeCalor1 = i.WeFrio1;
    ClaveCatalogoEquipo(i);
    if (detalles) {
      i.Emisor = "Fancoil";
      i.Retorno = "Con retorno";
    }
    // Each system its own name: the checks tell systems apart by it.
    auto* s = new SistemaResidencial(std::string(x.servicio) + " " + x.seleccion, 100, 100, 100, x.servicio);
    s->AnadirInstalaciones(i);
    e.AnadirSistemaResidencial(s);
  }
}

// The residential block with a storage tank fed straight from solar
// collectors, so that the solar-thermal tab is shown.
inline fs::path BloqueConSolarTermica(const fs::path& carpetaProyectos) {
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

}  // namespace recorrido::ventanas
