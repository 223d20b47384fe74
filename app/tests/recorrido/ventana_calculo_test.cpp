// What the window takes, the run takes. Every number edit of the main
// window, of the building editor's pages and of every panel of the systems
// window is typed at each edge its box states, and at three times, a
// third, half as much again and two thirds of what it holds within them; every item of every list on view is
// picked. What the window takes there (with no box, or with a word that
// takes it) leaves a building the whole gate of "Certificación" (the
// project check, a dwelling's hot water and shop windows, and the check
// before the run) takes as it took it before: it names nothing new. A text
// no item holds, typed into a list with an edit part, is refused with one
// box naming the list, and nothing is stored. The real figures the lists
// give (every activity of the occupants at the densities buildings have,
// the counts of dwellings and rooms up to their range's highest) go through
// the same check. Then the project is saved and reopened and keeps every
// figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/tests/recorrido/rango_en_caja.h"
#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/tests/recorrido/recorrido_ventanas.h"
#include "app/ui/building/reglas_global.h"
#include "app/ui/main/reglas.h"
#include "app/ui/main/rotulos.h"
#include "platform/rtl/numeros.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Salir;

// What the check before a run names, by the field it names (with its system
// and part) and why.
using Hallazgos = std::map<std::string, std::string>;

class LoQueLaVentanaTomaElCalculoToma : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    ventanas::ResponderNo(host);
  }

  Hallazgos Rechazos() {
    Hallazgos r;
    for (const motor::Rechazo& x : motor::RechazosAntesDeCalcular(Activo()))
      r.emplace(x.sistema + " · " + x.elemento + " · " + x.campo, x.motivo);
    return r;
  }

  // What the whole gate of "Certificación" names: what its tab asks before
  // the results window opens (every check of the project check that fails,
  // not only the one its box shows; a dwelling's hot water and shop
  // windows), then the check before the run.
  Hallazgos Puerta() {
    Hallazgos r = Rechazos();
    for (const motor::Rechazo& x : principal::RechazosCertificacion(Activo(), form->CBUso->ItemIndex()))
      r.emplace("Certificación · " + x.motivo, x.motivo);
    for (const principal::ProblemaProyecto& p : principal::ProblemasProyecto(Activo()))
      r.emplace("Certificación · " + p.texto, p.texto);
    return r;
  }

  // What the rule book of the check names: the numbers out of their range
  // and against the rules that tie them.
  Hallazgos DelLibro() {
    Hallazgos r;
    for (const rangos::FueraDeRango& x : rangos::ValoresFueraDeRango(Activo()))
      r.emplace(x.sistema + " · " + x.elemento + " · " + x.campo, x.motivo);
    return r;
  }

  // What the check names now that it did not name in `antes`.
  static std::vector<std::string> Nuevos(const Hallazgos& antes, const Hallazgos& ahora) {
    std::vector<std::string> v;
    for (const auto& [campo, motivo] : ahora)
      if (!antes.count(campo)) v.push_back(campo + ": " + motivo);
    return v;
  }

  // What the gate names after `c` took `texto` that is no refusal of what
  // was taken: the project check's word for what the building still lacks
  // (no floors, no habitable floor) after a 0, the "none" of a field; the
  // coherence of emitters and ventilation, which the systems window says
  // itself with its sign.
  std::vector<std::string> Refusados(const Hallazgos& antes, ui::TControl* c, const std::string& texto) {
    std::vector<std::string> v;
    const auto empieza = [](const std::string& t, const char* p) { return t.rfind(p, 0) == 0; };
    for (const auto& [campo, motivo] : Puerta()) {
      if (antes.count(campo)) continue;
      const bool cero = rtl::ParseNumber(texto).value_or(1) == 0;
      if (cero && empieza(campo, "Certificación · Falta")) continue;
      if (motivo == "La definición de equipos debe ser coherente con el sistema de ventilación definido.")
        if (auto* equipos = dynamic_cast<TTEquipos*>(c->Form()); equipos && equipos->PCongruente->Visible()) continue;
      v.push_back(campo + ": " + motivo);
    }
    return v;
  }
  std::vector<std::string> Nuevos(const Hallazgos& antes) { return Nuevos(antes, Rechazos()); }

  // Typed and left: the boxes it gave, but those of a word that takes what
  // was typed (a hall's height, a one-storey building's slab), which are
  // kept in `avisos`.
  std::vector<std::string> Teclear(ui::TEdit* e, const std::string& t) {
    host.mensajes.clear();
    avisos.clear();
    if (!ui::prueba::Enfocar(e) || !Escribir(e, t)) return {"(no se teclea)"};
    Salir(e);
    std::vector<std::string> cajas;
    for (const auto& m : host.mensajes)
      (m.titulo == "AVISO" && m.texto.find("se toma tal cual") != std::string::npos ? avisos : cajas)
          .push_back(m.texto);
    host.mensajes.clear();
    return cajas;
  }

  // One edit at each edge its box states (its lowest, its 0 where it takes
  // one, its highest): where the window takes it without a box, the check
  // before a run names no number it did not name (out of its range, or
  // against another). The highest stays, where it was taken and the check
  // took it, for the save: the next edits are typed beside it.
  void ProbarEdit(ui::TEdit* e, const std::string& donde) {
    if (!e->Showing() || !e->Enabled() || e->ReadOnly()) return;
    const std::string viejo = e->Text();
    const std::string id = donde + "/" + e->Name();
    const auto volver = [&] {
      if (e->Text() != viejo) Teclear(e, viejo);
    };
    const std::vector<std::string> enorme = Teclear(e, "1e30");
    volver();
    // A box that names two fields is a rule that ties them, not the range.
    if (enorme.size() != 1 || NombresEnCaja(enorme.front()).size() > 1) return;
    const std::optional<RangoLeido> r = LeerRango(enorme.front());
    if (!r) return;
    ++ediciones;
    probados.insert(e->Name());
    int decimales = 0;
    for (const std::string& t : {viejo, rtl::FormatShortest(r->minimo.value_or(0), ','),
                                 rtl::FormatShortest(r->maximo.value_or(0), ',')})
      if (const auto coma = t.find(','); coma != std::string::npos)
        decimales = std::max(decimales, static_cast<int>(t.size() - coma - 1));
    const double paso = std::pow(10.0, -decimales);
    std::vector<double> bordes;
    if (r->minimo) bordes.push_back(r->minimoIncluido ? *r->minimo : *r->minimo + paso);
    if (r->cero) bordes.push_back(0);
    // Three times and a third of what it holds, where the box takes them,
    // and half as much again and two thirds of it: a tie to another field
    // (a slab to the floor, the volume to it) is passed by less than three
    // times, as a one-storey building's slab or a hall's height passes it.
    const auto dentro = [&](double v) {
      const bool desde = !r->minimo || v > *r->minimo || (r->minimoIncluido && v == *r->minimo);
      return desde && (!r->maximo || v <= *r->maximo);
    };
    if (const std::optional<double> v = rtl::ParseNumber(viejo); v && *v != 0)
      for (double x : {*v * 3, *v / 3, *v * 1.5, *v / 1.5}) {
        const double redondo = *rtl::ParseNumber(rtl::FormatDecimals(x, decimales));
        if (dentro(redondo) && redondo != 0) bordes.push_back(redondo);
      }
    if (r->maximo) bordes.push_back(*r->maximo);
    const Hallazgos antes = Puerta();
    bool queda = false;
    for (std::size_t i = 0; i < bordes.size(); ++i) {
      const std::string texto = rtl::FormatDecimals(bordes[i], decimales);
      if (texto == viejo) continue;
      if (!Teclear(e, texto).empty()) continue;
      ++tomados;
      if (!avisos.empty()) ++tomadosConAviso;
      const std::vector<std::string> nuevos = Refusados(antes, e, texto);
      for (const std::string& n : nuevos) fallos.push_back(id + " ← " + texto + ": " + n);
      queda = r->maximo && i + 1 == bordes.size() && nuevos.empty() && quedarse;
      if (!queda) volver();
    }
    if (queda) ++quedados;
  }

  // Every item of a list on view picked: what each leaves the gate of
  // "Certificación" names nothing it did not, and the item shown before is
  // picked again. Then, in a list with an edit part, a text no item holds
  // typed and the list left: one box naming the list and the text, the
  // item kept, nothing stored and the results kept.
  void ProbarLista(ui::TComboBox* c, const std::string& donde) {
    if (!c->Showing() || !c->Enabled()) return;
    const std::string id = donde + "/" + c->Name();
    const int original = c->ItemIndex();
    const std::string antes = c->Text();
    // A list the building's text is no item of cannot be put back by a pick.
    if (original < 0 || antes.empty()) return;
    ++listas;
    probadas.insert(c->Name());
    const Hallazgos puerta = Puerta();
    const auto volver = [&] {
      if (c->ItemIndex() != original && c->ItemIndex() >= 0) ui::prueba::ElegirItem(c, original);
      host.mensajes.clear();
    };
    for (int i = 0; i < c->Items->Count(); ++i) {
      if (i == original) continue;
      host.mensajes.clear();
      // A pick that asks (a use that deletes systems) is answered "No".
      if (!ui::prueba::ElegirItem(c, i)) continue;
      ++elegidos;
      for (const std::string& n : Refusados(puerta, c, c->Items->Strings(i)))
        fallos.push_back(id + " ← «" + c->Items->Strings(i) + "»: " + n);
      volver();
      // Items of a list that another pick refilled are not this list's.
      if (!c->Showing() || c->Items->Count() <= i) break;
    }
    if (c->Style() != ui::csDropDown || !c->Showing() || !c->Enabled()) return;
    // A list that takes the certifier's own words (an unalterable element's kind).
    if (c->Toma("Texto que ninguna lista tiene")) return;
    const bool conResultados = Activo().TieneResultados();
    Activo().MarcarConResultados();
    const std::string guardado = ventanas::Instantanea();
    const std::string kNinguna = "Texto que ninguna lista tiene";
    host.mensajes.clear();
    if (!ui::prueba::Escribir(c, kNinguna)) {
      fallos.push_back(id + ": no se teclea");
    } else {
      Salir(c);
      ++tecleadas;
      std::vector<std::string> cajas;
      for (const auto& m : host.mensajes) cajas.push_back(m.texto);
      const bool una = cajas.size() == 1 &&
                       cajas.front().find("«" + kNinguna + "» no es ninguna de las opciones") != std::string::npos;
      // The list named first, by its caption.
      if (!una || cajas.front().rfind("«", 0) != 0 || NombreEnCaja(cajas.front()).empty() ||
          NombreEnCaja(cajas.front()) == "La lista")
        fallos.push_back(id + " ← «" + kNinguna + "»: " + std::to_string(cajas.size()) + " cajas" + Lista(cajas));
      if (c->Text() != antes) fallos.push_back(id + " ← «" + kNinguna + "»: muestra «" + c->Text() + "»");
      if (ventanas::Instantanea() != guardado) fallos.push_back(id + " ← «" + kNinguna + "»: se guarda algo");
      if (!Activo().TieneResultados()) fallos.push_back(id + " ← «" + kNinguna + "»: borra los resultados");
    }
    host.mensajes.clear();
    if (!conResultados) Activo().InvalidarResultados();
  }

  static std::string Lista(const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& x : v) t += "\n  " + x;
    return t;
  }

  // The walk of the lists alone, no edit typed.
  ventanas::Recorrido RecorridoDeListas() {
    ventanas::Recorrido r = Recorrido();
    r.tomar = [](const ui::TEdit*) { return false; };
    return r;
  }

  ventanas::Recorrido Recorrido() {
    return {[](const ui::TEdit* e) {
              return e->Text().find_first_of("0123456789") != std::string::npos &&
                     rtl::ParseNumber(e->Text()).has_value() && e->Name() != "EEdifCP" &&
                     e->Name() != "ECertificadorCP" && e->Name() != "ECertificadorMovil" && e->Name() != "EValor" &&
                     e->Name() != "EValor2";
            },
            [this](ui::TEdit* e, const std::string& donde) { ProbarEdit(e, donde); },
            [this] { host.mensajes.clear(); }, nullptr,
            listasTambien ? std::function<void(ui::TComboBox*, const std::string&)>(
                                [this](ui::TComboBox* c, const std::string& donde) { ProbarLista(c, donde); })
                          : nullptr};
  }

  // Saved with "Guardar" and opened again with "Abrir": every figure as it
  // was, the check naming nothing it did not name; with `sinCajas`, no box
  // at the opening either (a walk's projects hold systems the walk made,
  // not the window, which the opening names).
  void GuardarYReabrir(const std::string& nombre, bool sinCajas = true) {
    host.mensajes.clear();
    const std::string antes = ventanas::Instantanea();
    const Hallazgos libro = DelLibro();
    const fs::path copia = carpeta / "proyectos" / (nombre + "_reabierto.xml");
    fs::remove(copia);
    host.FicheroGuardar(copia.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::exists(copia)) << Mensajes();
    host.mensajes.clear();
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(copia));
    if (sinCajas) {
      EXPECT_TRUE(host.mensajes.empty()) << nombre << ": abrir dice" << Mensajes();
    }
    EXPECT_EQ(Nuevos(libro, DelLibro()), std::vector<std::string>{}) << nombre;
    const std::string despues = ventanas::Instantanea();
    EXPECT_EQ(despues, antes) << nombre;
  }

  // A project walked: the main window, "Global" and "Edificio" of the
  // editor, every node of the systems window; first its lists on the
  // project as it opens (the building as its certifier made it), then, on
  // the project opened again, its edits, keeping the highest each takes;
  // then saved and reopened.
  void RecorrerProyecto(const fs::path& fichero) {
    const std::string nombre = fichero.stem().string();
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    ventanas::RecorrerPrincipal(*form, nombre, RecorridoDeListas());
    ASSERT_NO_FATAL_FAILURE(ventanas::RecorrerEditorYEquipos(*form, nombre, RecorridoDeListas()));
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    listasTambien = false;
    ventanas::RecorrerPrincipal(*form, nombre, Recorrido());
    ASSERT_NO_FATAL_FAILURE(ventanas::RecorrerEditorYEquipos(*form, nombre, Recorrido()));
    listasTambien = true;
    ASSERT_NO_FATAL_FAILURE(GuardarYReabrir(nombre, false));
  }

  // The building editor opened on "Global", `hacer` done there, and closed
  // by its "Título" tab.
  void EnGlobal(const std::function<void(TDefEdificio&)>& hacer) {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      if (ed.PageControl1->ActivePage() != ed.TSGlobales) {
        ASSERT_TRUE(ElegirPagina(ed.TSGlobales));
      }
      if (ed.PageControl2->ActivePage() != ed.TabSheet1) {
        ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
      }
      ASSERT_NO_FATAL_FAILURE(hacer(ed));
      ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSGlobales));
    ASSERT_EQ(modal.Mostrados(), std::vector<std::string>{"DefEdificio"}) << Mensajes();
  }

  // "Certificación" of the building as it stands, through its tab: whether
  // the results window opened and the certification completed; the boxes
  // shown on the way.
  std::vector<std::string> CertificarPorLaPestana(bool& completa) {
    completa = false;
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      completa = r.ResultadoCertificacion == Certificacion::Resultado::Completa;
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    host.mensajes.clear();
    EXPECT_TRUE(ElegirPagina(form->TSResultados));
    std::vector<std::string> cajas;
    for (const auto& m : host.mensajes) cajas.push_back(m.texto);
    EXPECT_EQ(modal.Mostrados(), std::vector<std::string>{"ResultadosT"}) << Lista(cajas);
    return cajas;
  }

  std::vector<std::string> fallos;
  std::vector<std::string> avisos;  // the words of the last entry typed
  std::set<std::string> probados, probadas;  // the edits and lists walked
  bool quedarse = true, listasTambien = true;
  int ediciones = 0, tomados = 0, tomadosConAviso = 0, quedados = 0;
  int listas = 0, elegidos = 0, tecleadas = 0;
};

// Every edit of the windows at the edges its box states, on the road
// projects, the dwelling with equipment, the block with solar collectors,
// and every panel of the systems window.
TEST_F(LoQueLaVentanaTomaElCalculoToma, CadaEdicionEnLosBordesQueDiceSuCaja) {
  for (const char* f : {"bloque_viviendas.xml", "local_comercial.xml", "local_instalaciones.xml"})
    ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(CopiarFixture(f, std::string("bordes_") + f)));
  const fs::path vivienda = carpeta / "proyectos" / "bordes_vivienda_equipos.xml";
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/ui/systems/tests/fixtures/vivienda.xml", vivienda,
                fs::copy_options::overwrite_existing);
  ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(vivienda));
  const fs::path solar = ventanas::BloqueConSolarTermica(carpeta / "proyectos");
  ASSERT_FALSE(solar.empty());
  ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(solar));
  EXPECT_TRUE(probados.count("EditUADS")) << "la pestaña de solar térmica se recorre";
  // The panels no project shows: a system of every service, twice over.
  int tanda = 0;
  for (const char* f : {"bloque_viviendas.xml", "local_comercial.xml"})
    for (bool detalles : {false, true}) {
      const std::string nombre = "bordes_paneles" + std::to_string(++tanda) + "_" + f;
      // The lists first, then, on the project opened again, the edits.
      for (bool listasSolas : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture(f, nombre)));
        ventanas::AnadirSistemasDeCadaServicio(Activo(), detalles);
        listasTambien = listasSolas;
        const ventanas::Recorrido recorrido = listasSolas ? RecorridoDeListas() : Recorrido();
        AlMostrarModal modal;
        modal.Luego("TEquipos",
                    [&](ui::TForm& v) { ventanas::RecorrerEquipos(dynamic_cast<TTEquipos&>(v), nombre, recorrido); });
        ASSERT_TRUE(ElegirPagina(form->TSEquipos));
      }
      listasTambien = true;
      ASSERT_NO_FATAL_FAILURE(GuardarYReabrir(nombre, false));
    }
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " valores que la ventana toma y «Certificación» no:" << Lista(fallos);
  EXPECT_GT(ediciones, 400);
  EXPECT_GT(tomados, 900);
  EXPECT_GT(tomadosConAviso, 0);
  EXPECT_GT(quedados, 100);
  EXPECT_GT(listas, 100);
  EXPECT_GT(tecleadas, 50);
  // The activity, the lighting's VEEI rows, and in the systems window a
  // fuel, a boiler's type and a pump's control law among them.
  for (const char* l : {"CBActividad", "CBIEElim"}) EXPECT_TRUE(probadas.count(l)) << l;
  for (const char* parte : {"Comb", "CBTipoCaldera", "CB_"})
    EXPECT_TRUE(std::any_of(probadas.begin(), probadas.end(),
                            [&](const std::string& n) { return n.find(parte) != std::string::npos; }))
        << parte << ::testing::PrintToString(probadas);
  std::cout << "Bordes: " << ediciones << " ediciones, " << tomados << " valores tomados (" << tomadosConAviso
            << " con aviso), " << quedados << " máximos guardados; " << listas << " listas, " << elegidos
            << " elementos elegidos, " << tecleadas << " textos tecleados\n";
}

// The figures a box states that the check refused: the installed lighting
// at its highest in the shop with shop windows (102 W/m2 with them), the
// volume at 100 m over the floor (its design flow, 756 000 m3/h in the
// block), the heat per person at its highest. Each the window takes and the
// check takes, or the window refuses with one box and its reason.
TEST_F(LoQueLaVentanaTomaElCalculoToma, LosBordesQueElCalculoRechazaba) {
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "bordes_luz.xml")));
  const Hallazgos antes = Rechazos();
  EnGlobal([&](TDefEdificio& ed) {
    ASSERT_TRUE(ElegirPagina(ed.TabSheetIlu));
    EXPECT_TRUE(Teclear(ed.EPotIlu, "100").empty());
    EXPECT_EQ(Activo().GetDatosGenerales().EPotIluMax, 100.0f);
    // 840 W of shop windows over 420 m2.
    EXPECT_FLOAT_EQ(Activo().GetDatosGenerales().Iluminacion, 102.0f);
    ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
    EXPECT_TRUE(Teclear(ed.EQS_P, "10000").empty());
    EXPECT_EQ(Activo().GetDatosGenerales().QOCUPSSimple, 10000.0f);
  });
  EXPECT_EQ(Nuevos(antes), std::vector<std::string>{});
  ASSERT_NO_FATAL_FAILURE(GuardarYReabrir("bordes_luz"));
  EXPECT_EQ(Activo().GetDatosGenerales().EPotIluMax, 100.0f);
  EXPECT_EQ(Activo().GetDatosGenerales().QOCUPSSimple, 10000.0f);

  // The block: its volume at the highest the box states is past what its
  // floor can hold (2418 m high): one box names why; the volume is kept.
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "bordes_volumen.xml")));
  const float volumen = Activo().GetRecinto(0)->Volumen_total_m3;
  EnGlobal([&](TDefEdificio& ed) {
    const std::vector<std::string> cajas = Teclear(ed.EVAcond, "3000000");
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas.front().find("«Volumen total (m3)»"), std::string::npos) << cajas.front();
    EXPECT_NE(cajas.front().find("altura libre"), std::string::npos) << cajas.front();
    EXPECT_EQ(ed.EVAcond->Text(), "3721,5");
    // Nor is a floor its volume cannot hold.
    EXPECT_EQ(Teclear(ed.ESAcond, "900000").size(), 1u);
  });
  EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, volumen);
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "bordes_volumen.xml")));
  const Hallazgos delBloque = Rechazos();
  EnGlobal([&](TDefEdificio& ed) {
    // 80 m high (taken; its word waits for the floor, its pair); then a
    // floor of 30 000 m2, which the block's 248,5 m2 of floors cannot bear
    // (fifty times them is 12 425 m2), refused; 12 000 m2, 8,33 m high:
    // the pair's word now; then the volume at 100 m over it.
    EXPECT_EQ(Teclear(ed.EVAcond, "100000"), std::vector<std::string>{});
    EXPECT_EQ(avisos.size(), 0u) << Lista(avisos);
    const std::vector<std::string> cajas = Teclear(ed.ESAcond, "30000");
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas.front().find("menos de la 50ª parte (600 m²)"), std::string::npos) << cajas.front();
    EXPECT_EQ(ed.ESAcond->Text(), "1240,5");
    EXPECT_EQ(Teclear(ed.ESAcond, "12000"), std::vector<std::string>{});
    ASSERT_EQ(avisos.size(), 1u) << Lista(avisos);
    EXPECT_NE(avisos.front().find("dan 8,33 m"), std::string::npos) << avisos.front();
    EXPECT_EQ(Teclear(ed.EVAcond, "1200000"), std::vector<std::string>{});
  });
  EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 1200000.0f);
  // Its 0,63 air changes on 1 200 000 m3.
  EXPECT_EQ(Activo().GetDatosGenerales().Ventilacion, 756000.0f);
  EXPECT_EQ(Nuevos(delBloque), std::vector<std::string>{});
  // Opened again, its height is named once and taken.
  ASSERT_NO_FATAL_FAILURE(GuardarYReabrir("bordes_volumen", false));
  ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
  EXPECT_NE(host.mensajes.front().texto.find("la altura libre media pasa de 5 m"), std::string::npos) << Mensajes();
  EXPECT_NE(host.mensajes.front().texto.find("se calculará así"), std::string::npos) << Mensajes();
  EXPECT_EQ(Activo().GetDatosGenerales().Ventilacion, 756000.0f);
}

// The road's shop (420 m², 1680 m³) as a hall 5,5 m high (2310 m³), as
// "Global" takes it: one word when "Global" is left with the floor, the
// volume's pair, as it was (none at the volume's edit), and "Certificación"
// certifies it, saying it once more before the run. Then 1480 m³ over a
// floor of 370 m² (its 420 m² slab and roof measured to the walls' outer
// faces are 1,135 times it): one word, and it certifies. Before, the
// project check refused both ("menor de 5", "Demasiado suelo").
TEST_F(LoQueLaVentanaTomaElCalculoToma, UnaNaveYUnaLosaDeUnaPlantaPasanPorCertificacion) {
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "nave.xml")));
  if (!form->DatosAdministrativosCompletos()) {
    ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
  }
  EnGlobal([&](TDefEdificio& ed) {
    EXPECT_EQ(Teclear(ed.EVAcond, "2310"), std::vector<std::string>{});
    EXPECT_TRUE(avisos.empty()) << Lista(avisos);
  });
  const std::vector<std::string> alDejar = host.Textos();
  ASSERT_EQ(alDejar.size(), 1u) << Lista(alDejar);
  EXPECT_EQ(alDejar.front().rfind("«Volumen total (m3)»: la altura libre media pasa de 5 m (2310 m³ sobre 420 m² de "
                                  "superficie útil dan 5,5 m)",
                                  0),
            0u)
      << alDejar.front();
  EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 2310.0f);
  EXPECT_EQ(principal::ComprobarDatosProyecto(Activo()), "");
  bool completa = false;
  std::vector<std::string> cajas = CertificarPorLaPestana(completa);
  EXPECT_TRUE(completa) << Lista(cajas);
  int dichas = 0;
  for (const std::string& c : cajas) dichas += c.find("la altura libre media pasa de 5 m") != std::string::npos;
  EXPECT_EQ(dichas, 1) << Lista(cajas);

  EnGlobal([&](TDefEdificio& ed) {
    EXPECT_EQ(Teclear(ed.EVAcond, "1480"), std::vector<std::string>{});
    EXPECT_TRUE(avisos.empty()) << Lista(avisos);
    EXPECT_EQ(Teclear(ed.ESAcond, "370"), std::vector<std::string>{});
    ASSERT_EQ(avisos.size(), 1u) << Lista(avisos);
    EXPECT_NE(avisos.front().find("suman 420 m², más que la superficie útil habitable del edificio (370 m²), como en "
                                  "un edificio de una planta"),
              std::string::npos)
        << avisos.front();
  });
  EXPECT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 370.0f);
  EXPECT_EQ(principal::ComprobarDatosProyecto(Activo()), "");
  cajas = CertificarPorLaPestana(completa);
  EXPECT_TRUE(completa) << Lista(cajas);
}

// The road's shop (420 m² of floor, 1680 m³; a slab and a flat roof of
// 420 m²) resized on "Global" to each floor of the quick generator's
// sizes at a mean height of 2,5, 3 and 6 m, the floor typed first or the
// volume first, the editor closed after each pair. From 500 m² up every
// pair is stored in either order, with no box but the word of a hall's
// height, and "Certificación" names nothing it did not. Its 420 m² slab
// and roof cannot lie under 50 m² (more than twice the floor): refused in
// both orders, each edit with one box, and the building keeps its pair.
// Then the shop 50 times over, 21 000 m² (its slab the fiftieth of it) and
// 84 000 m³, typed volume first and floor first: both certify.
TEST_F(LoQueLaVentanaTomaElCalculoToma, ElSueloYElVolumenSeTomanEnCualquierOrden) {
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "pares_global.xml")));
  if (!form->DatosAdministrativosCompletos()) {
    ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
  }
  const Hallazgos antes = Puerta();
  const auto texto = [](double v) { return rtl::FormatShortest(static_cast<float>(std::round(v * 10) / 10), ','); };
  std::vector<std::string> malas;
  int tomados = 0, refusados = 0;
  const auto par = [&](const std::string& suelo, const std::string& volumen, bool sueloPrimero) {
    std::vector<std::string> cajas;
    EnGlobal([&](TDefEdificio& ed) {
      for (int i = 0; i < 2; ++i) {
        const bool elSuelo = (i == 0) == sueloPrimero;
        for (const std::string& c : Teclear(elSuelo ? ed.ESAcond : ed.EVAcond, elSuelo ? suelo : volumen))
          cajas.push_back(c);
      }
    });
    // And what closing the editor said.
    for (const auto& m : host.mensajes)
      if (m.texto.find("se toma tal cual") == std::string::npos) cajas.push_back(m.texto);
    host.mensajes.clear();
    return cajas;
  };
  for (double suelo : {50.0, 500.0, 1300.0, 2000.0, 5000.0, 20000.0})
    for (double altura : {2.5, 3.0, 6.0})
      for (bool sueloPrimero : {true, false}) {
        const std::string id = texto(suelo) + " m², " + texto(altura) + " m, " +
                               (sueloPrimero ? "suelo y volumen" : "volumen y suelo");
        const float volumen0 = Activo().GetRecinto(0)->Volumen_total_m3;
        const float suelo0 = Activo().GetRecinto(0)->Suelo_habitable_m2;
        const std::vector<std::string> cajas = par(texto(suelo), texto(suelo * altura), sueloPrimero);
        const Recinto& z = *Activo().GetRecinto(0);
        if (suelo < 420.0 / rangos::kVecesSuelo) {
          ++refusados;
          // The floor refused for its slab; the volume, where the floor it
          // had cannot hold it, when it is typed or when the editor closes.
          if (cajas.empty() || cajas.size() > 2)
            malas.push_back(id + ": " + std::to_string(cajas.size()) + " cajas" + Lista(cajas));
          for (const std::string& c : cajas)
            if (c.find("se toma un valor de") == std::string::npos) malas.push_back(id + ": " + c);
          if (std::none_of(cajas.begin(), cajas.end(),
                           [](const std::string& c) { return c.find("más del doble (100 m²)") != std::string::npos; }))
            malas.push_back(id + ": el suelo no se rechaza por la losa" + Lista(cajas));
          if (z.Volumen_total_m3 != volumen0 || z.Suelo_habitable_m2 != suelo0) malas.push_back(id + ": se guarda");
          continue;
        }
        ++tomados;
        for (const std::string& c : cajas) malas.push_back(id + ": " + c);
        if (z.Suelo_habitable_m2 != static_cast<float>(suelo) ||
            z.Volumen_total_m3 != static_cast<float>(std::round(suelo * altura * 10) / 10))
          malas.push_back(id + ": guarda " + texto(z.Suelo_habitable_m2) + " m² y " + texto(z.Volumen_total_m3) +
                          " m³");
        for (const std::string& n : Nuevos(antes, Puerta())) malas.push_back(id + ": " + n);
      }
  EXPECT_EQ(malas, std::vector<std::string>{}) << Lista(malas);
  EXPECT_EQ(tomados, 30);
  EXPECT_EQ(refusados, 6);
  for (bool sueloPrimero : {false, true}) {
    SCOPED_TRACE(sueloPrimero ? "suelo y volumen" : "volumen y suelo");
    EXPECT_EQ(par("420", "1680", true), std::vector<std::string>{});
    EXPECT_EQ(par("21000", "84000", sueloPrimero), std::vector<std::string>{});
    EXPECT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 21000.0f);
    EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 84000.0f);
    bool completa = false;
    const std::vector<std::string> cajas = CertificarPorLaPestana(completa);
    EXPECT_TRUE(completa) << Lista(cajas);
  }
}

// A figure of the pair kept on view waits for the other: the shop's volume
// typed as 84 000 m³ over its 420 m² (200 m high) is kept with no box and
// not stored, also when the page is filled again; a floor of 800 m² under
// it (105 m) names the pair, both
// typed, and stores nothing; a volume of 50 m³ is refused and the floor
// left on view is stored with the volume kept; 2400 m³ over it (3 m). A
// volume left waiting when the page is left is refused there, in one box,
// and the building keeps what it had; so is one no floor the building can
// have would hold (125 m³: its 420 m² slab needs a floor of 210 m²).
TEST_F(LoQueLaVentanaTomaElCalculoToma, UnaCifraDelParEsperaALaOtra) {
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "par_espera.xml")));
  EnGlobal([&](TDefEdificio& ed) {
    EXPECT_EQ(Teclear(ed.EVAcond, "84000"), std::vector<std::string>{});
    EXPECT_EQ(ed.EVAcond->Text(), "84000,0");
    EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 1680.0f);
    // The page filled again for the building keeps it on view.
    ed.RefrescarPaginas();
    EXPECT_EQ(ed.EVAcond->Text(), "84000,0");
    EXPECT_EQ(ed.ESAcond->Text(), "420,0");
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    // Entering the floor's edit stores nothing and says nothing.
    ASSERT_TRUE(ui::prueba::Enfocar(ed.ESAcond));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    std::vector<std::string> cajas = Teclear(ed.ESAcond, "800");
    EXPECT_EQ(cajas, std::vector<std::string>{});
    ASSERT_EQ(avisos.size(), 1u) << Lista(avisos);
    EXPECT_EQ(avisos.front(),
              "«Suelo habitable (m2)» y «Volumen total (m3)»: el volumen (84000 m³) sobre 800 m² de superficie útil "
              "da 105 m de altura libre, más de 100 m; se toma tal cual, pero no se guarda hasta que se corrija uno de "
              "los dos");
    EXPECT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 420.0f);
    // 50 m³ no floor its slab allows holds (50 m² at most, under a slab
    // of 420 m²): refused; the 800 m² on view, over the 1680 m³ kept
    // (2,1 m), is stored.
    cajas = Teclear(ed.EVAcond, "50");
    ASSERT_EQ(cajas.size(), 1u) << Lista(cajas);
    EXPECT_NE(cajas.front().find("; ninguna cifra de «Suelo habitable (m2)» lo arregla: con 50 m², "),
              std::string::npos)
        << cajas.front();
    EXPECT_NE(cajas.front().find("; se toma un valor de: 1680,0 m³"), std::string::npos) << cajas.front();
    EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 1680.0f);
    EXPECT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 800.0f);
    EXPECT_EQ(Teclear(ed.EVAcond, "2400"), std::vector<std::string>{});
    EXPECT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 800.0f);
    EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 2400.0f);
  });
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  // Filled again, nothing is typed: the volume waits, and the editor closed
  // refuses it.
  EnGlobal([&](TDefEdificio& ed) { EXPECT_EQ(Teclear(ed.EVAcond, "84000"), std::vector<std::string>{}); });
  ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
  EXPECT_EQ(host.mensajes.front().texto,
            "«Volumen total (m3)»: el volumen (84000 m³) sobre 800 m² de superficie útil da 105 m de altura libre, "
            "más de 100 m; se toma un valor de: 2400,0 m³");
  EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 2400.0f);
  EnGlobal([&](TDefEdificio& ed) {
    EXPECT_EQ(ed.EVAcond->Text(), "2400,0");
    EXPECT_EQ(Teclear(ed.ESAcond, "420"), std::vector<std::string>{});
    const std::vector<std::string> cajas = Teclear(ed.EVAcond, "125");
    ASSERT_EQ(cajas.size(), 1u) << Lista(cajas);
    EXPECT_EQ(cajas.front().rfind("«Volumen total (m3)»: el volumen (125 m³) no puede contener la superficie útil "
                                  "habitable (420 m²)",
                                  0),
              0u)
        << cajas.front();
    EXPECT_NE(cajas.front().find("; ninguna cifra de «Suelo habitable (m2)» lo arregla: con 125 m², los suelos en "
                                 "contacto con el terreno suman 420 m², más del doble (250 m²)"),
              std::string::npos)
        << cajas.front();
    EXPECT_EQ(ed.EVAcond->Text(), "2400,0");
  });
  EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 2400.0f);
}

// The quick generator's buildings as the window takes them: the shop with
// systems made anew by the generator on 2000 m² and 6000 m³ (the box's own
// design figures else), its hot water on an electric heater, and a block of
// 20 000 m² and 60 000 m³ with its floors and roofs, on a collective heat
// pump whose store has its coils: "Certificación" certifies each, and every
// edit of every window at the edges its box states, walked on the saved
// project, leaves the check naming nothing new.
TEST_F(LoQueLaVentanaTomaElCalculoToma, LosEdificiosDelAsistenteTambien) {
  struct Caso {
    const char* fixture;
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> cifras;  // edit of the box, text
    bool colectiva;
    const char* instalacion;
  };
  const Caso casos[] = {
      {"local_instalaciones.xml", "asistente_local", {{"EVAcond_2", "6000"}, {"ESAcond_2", "2000"}}, false,
       "1 Termo electrico"},
      {"bloque_viviendas.xml",
       "asistente_bloque",
       {{"ESAcond_2", "20000"},
        {"EVAcond_2", "60000"},
        {"ASUELOTE1_2", "2000"},
        {"ACUBIERTAH1_2", "2000"},
        {"AMURON1_2", "1341,6"},
        {"AMUROO1_2", "1341,6"},
        {"AMUROS1_2", "1341,6"},
        {"AMUROE1_2", "1341,6"},
        {"ENVBloque_2", "200"}},
       true,
       "1 BC aire-agua"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture(c.fixture, std::string(c.nombre) + ".xml")));
    if (!form->DatosAdministrativosCompletos()) {
      ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
    }
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    // The generator makes the hot water only: the default equipment heats and cools.
    if (!form->CBModoCalculoInstDefecto->Checked()) {
      ASSERT_TRUE(ui::prueba::Pulsar(form->CBModoCalculoInstDefecto));
    }
    ASSERT_TRUE(ui::prueba::Pulsar(form->SpeedButton16));
    ASSERT_TRUE(form->GBMagico->Visible());
    if (c.colectiva) {
      ASSERT_TRUE(ui::prueba::Pulsar(form->RadioButton3));
    }
    for (const auto& [edit, t] : c.cifras) {
      ui::TEdit* e = form->Buscar<ui::TEdit>(edit);
      ASSERT_NE(e, nullptr) << edit;
      EXPECT_EQ(Teclear(e, t), std::vector<std::string>{}) << edit;
    }
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBInstalacion, c.instalacion));
    // "Aceptar" asks before it replaces the project's systems: "Sí".
    host.mensajes.clear();
    host.responder = nullptr;
    ASSERT_TRUE(ui::prueba::Pulsar(form->BitBtnBaseDatos));
    ventanas::ResponderNo(host);
    ASSERT_FALSE(form->GBMagico->Visible()) << Mensajes();
    ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
    EXPECT_EQ(host.mensajes.front().botones, rtl::Botones::YesNo);
    EXPECT_EQ(Puerta(), Hallazgos{});
    bool completa = false;
    const std::vector<std::string> cajas = CertificarPorLaPestana(completa);
    EXPECT_TRUE(completa) << Lista(cajas);
    const fs::path fichero = carpeta / "proyectos" / (std::string(c.nombre) + "_hecho.xml");
    host.mensajes.clear();
    host.FicheroGuardar(fichero.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::exists(fichero)) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(fichero));
  }
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " valores que la ventana toma y «Certificación» no:" << Lista(fallos);
  EXPECT_GT(tomados, 100);
}

// Every activity of the list, and the heat typed with "Otro", at the
// densities buildings have, from a crowd standing close (0,5 m2/persona) to
// an office (20 m2/persona): the window takes each without a box, the loads
// per m2 are the heat per person over the floor per person, and the check
// before a run names nothing. Past what any building holds, the edit that
// makes it says why in one box and keeps what it had. The densest,
// saved and reopened, keeps every figure, and certifies.
TEST_F(LoQueLaVentanaTomaElCalculoToma, CadaActividadConLasDensidadesReales) {
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "densidades.xml")));
  const Hallazgos antes = Rechazos();
  const std::vector<std::string>& actividades = editor::Actividades();
  ASSERT_EQ(actividades.size(), 10u);
  const char* const kDensidades[] = {"20", "10", "9,6", "5", "3", "2,5", "1,5", "1", "0,5"};
  std::vector<std::string> malas;
  EnGlobal([&](TDefEdificio& ed) {
    ASSERT_TRUE(ed.PanelTerciario->Visible());
    for (std::size_t a = 0; a < actividades.size(); ++a) {
      for (const char* m2 : kDensidades) {
        ASSERT_TRUE(ui::prueba::ElegirItem(ed.CBActividad, static_cast<int>(a)));
        const std::vector<std::string> cajas = Teclear(ed.ENpT_m2, m2);
        const std::string id = actividades[a] + " con " + m2 + " m2/persona";
        if (!cajas.empty()) {
          malas.push_back(id + ": " + cajas.front());
          continue;
        }
        const DatosGenerales d = Activo().GetDatosGenerales();
        EXPECT_EQ(d.Actividad, actividades[a]) << id;
        EXPECT_EQ(d.Nm2_p, static_cast<float>(*entrada::LeerTecleado(m2))) << id;
        EXPECT_EQ(d.Sensibleocupantes, d.QOCUPSSimple / d.Nm2_p) << id;
        EXPECT_EQ(d.Latenteocupantes, d.QOCUPLSimple / d.Nm2_p) << id;
        for (const std::string& n : Nuevos(antes)) malas.push_back(id + ": " + n);
      }
    }
    // Past any building: a tenth of a m2 per person in a gym. The box names
    // the field typed and why; nothing is stored.
    const DatosGenerales d = Activo().GetDatosGenerales();
    const std::vector<std::string> cajas = Teclear(ed.ENpT_m2, "0,1");
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas.front().rfind("«m2/persona»: ", 0), 0u) << cajas.front();
    EXPECT_NE(cajas.front().find("3830 W/m2 de calor latente"), std::string::npos) << cajas.front();
    EXPECT_EQ(ed.ENpT_m2->Text(), "0,50");
    EXPECT_EQ(Activo().GetDatosGenerales().Nm2_p, d.Nm2_p);
    EXPECT_EQ(Activo().GetDatosGenerales().Latenteocupantes, d.Latenteocupantes);
    // No heat of the occupants at all: no hour of occupation.
    ASSERT_TRUE(ui::prueba::ElegirItem(ed.CBActividad, 0));
    EXPECT_EQ(Teclear(ed.EQS_P, "0").size(), 1u);
    EXPECT_EQ(Activo().GetDatosGenerales().QOCUPSSimple, 139.0f);
    ASSERT_TRUE(ui::prueba::ElegirItem(ed.CBActividad, 9));
  });
  EXPECT_EQ(malas, std::vector<std::string>{}) << Lista(malas);
  ASSERT_NO_FATAL_FAILURE(GuardarYReabrir("densidades"));
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Actividad, actividades.back());
  EXPECT_EQ(d.Nm2_p, 0.5f);
  EXPECT_EQ(d.Latenteocupantes, 766.0f);
  EXPECT_EQ(Nuevos(antes), std::vector<std::string>{});
  // "Certificación": the densest gym certifies.
  if (!form->DatosAdministrativosCompletos()) {
    ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
  }
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  });
  host.mensajes.clear();
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_EQ(modal.Mostrados(), std::vector<std::string>{"ResultadosT"}) << Mensajes();
}

// The dwellings and rooms of every dwelling type, each up to the highest
// its box states and one past the old reader's 100 000: taken, held by the
// check, saved and reopened as typed.
TEST_F(LoQueLaVentanaTomaElCalculoToma, CadaCuentaHastaSuMaximo) {
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "cuentas.xml")));
  const Hallazgos antes = Rechazos();
  struct Cuenta {
    const char* hoja;
    std::array<int, Ventilacion::NumTipologias> Ventilacion::*campo;
  };
  const Cuenta kCuentas[] = {
      {"N_viviendas", &Ventilacion::N_viviendas},
      {"N_dormitorios_dobles", &Ventilacion::N_dormitorios_dobles},
      {"N_salas_estar_comedor", &Ventilacion::N_salas_estar_comedor},
      {"N_cuartos_de_banyo", &Ventilacion::N_cuartos_de_banyo},
  };
  for (const char* valor : {"100001", "1000000000"}) {
    const std::string nombre = std::string("cuentas_") + valor;
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("bloque_viviendas.xml", nombre + ".xml")));
    std::vector<std::string> malas;
    EnGlobal([&](TDefEdificio& ed) {
      ASSERT_TRUE(ui::prueba::ElegirItem(ed.CBTipologia, 5));
      ui::TEdit* const edits[4][6] = {
          {ed.ENViviendas, ed.ENViviendasB, ed.ENViviendasC, ed.ENViviendasD, ed.ENViviendasE, ed.ENViviendasF},
          {ed.EditDD, ed.EditDDB, ed.EditDDC, ed.EditDDD, ed.EditDDE, ed.EditDDF},
          {ed.EditEC, ed.EditECB, ed.EditECC, ed.EditECD, ed.EditECE, ed.EditECF},
          {ed.EditCB, ed.EditCBB, ed.EditCBC, ed.EditCBD, ed.EditCBE, ed.EditCBF}};
      // The highest its box states.
      const std::vector<std::string> enorme = Teclear(ed.ENViviendas, "1e30");
      ASSERT_EQ(enorme.size(), 1u);
      const std::optional<RangoLeido> r = LeerRango(enorme.front());
      ASSERT_TRUE(r && r->maximo) << enorme.front();
      EXPECT_EQ(*r->maximo, 1.0e9f) << enorme.front();
      // Dwellings in the first type only (the others none), the rooms of
      // every type.
      for (int t = 1; t < 6; ++t) EXPECT_EQ(Teclear(edits[0][t], "0"), std::vector<std::string>{});
      for (int c = 0; c < 4; ++c)
        for (int t = 0; t < (c == 0 ? 1 : 6); ++t) {
          const std::vector<std::string> cajas = Teclear(edits[c][t], valor);
          if (!cajas.empty()) malas.push_back(edits[c][t]->Name() + ": " + cajas.front());
          EXPECT_EQ(edits[c][t]->Text(), valor) << edits[c][t]->Name();
        }
    });
    const Ventilacion v = Activo().GetVentilacion();
    for (const Cuenta& c : kCuentas)
      for (int t = 0; t < (c.campo == &Ventilacion::N_viviendas ? 1 : 6); ++t)
        EXPECT_EQ((v.*c.campo)[static_cast<std::size_t>(t)], std::stoi(valor)) << c.hoja << " " << t;
    for (const std::string& n : Nuevos(antes)) malas.push_back(n);
    EXPECT_EQ(malas, std::vector<std::string>{}) << valor << Lista(malas);
    ASSERT_NO_FATAL_FAILURE(GuardarYReabrir(nombre));
    const Ventilacion w = Activo().GetVentilacion();
    for (const Cuenta& c : kCuentas)
      for (int t = 0; t < (c.campo == &Ventilacion::N_viviendas ? 1 : 6); ++t)
        EXPECT_EQ((w.*c.campo)[static_cast<std::size_t>(t)], std::stoi(valor)) << c.hoja << " " << t;
  }
  // The dwellings of all the types together are a count too: past the
  // highest, the count typed, or the type brought into use with its one
  // dwelling, is refused with one box and the block keeps what it had.
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "cuentas_todas.xml")));
  EnGlobal([&](TDefEdificio& ed) {
    ASSERT_TRUE(ui::prueba::ElegirItem(ed.CBTipologia, 1));
    EXPECT_EQ(Teclear(ed.ENViviendasB, "0"), std::vector<std::string>{});
    EXPECT_EQ(Teclear(ed.ENViviendas, "1000000000"), std::vector<std::string>{});
    std::vector<std::string> cajas = Teclear(ed.ENViviendasB, "1");
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas.front().rfind("«Nº de viviendas · Tipo B»: ", 0), 0u) << cajas.front();
    EXPECT_EQ(ed.ENViviendasB->Text(), "0");
    ASSERT_TRUE(ui::prueba::ElegirItem(ed.CBTipologia, 0));
    host.mensajes.clear();
    ASSERT_TRUE(ui::prueba::ElegirItem(ed.CBTipologia, 2));
    ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
    EXPECT_EQ(host.mensajes.front().texto.rfind("«Nº de tipologías de vivienda»: ", 0), 0u) << Mensajes();
    EXPECT_EQ(ed.CBTipologia->ItemIndex(), 0);
  });
  const Ventilacion v = Activo().GetVentilacion();
  EXPECT_EQ(v.UltimaTipologia, 0);
  EXPECT_EQ(v.NumeroViviendas(), 1000000000);
  EXPECT_EQ(Nuevos({}), std::vector<std::string>{});
}

// The daily hot water typed as a final figure: the box states its range in
// litres a day, and a fraction the edit would write as the 0 of no figure
// (0,47) is refused with one box, the figure kept; one it writes whole is
// taken so.
TEST_F(LoQueLaVentanaTomaElCalculoToma, ElCaudalFinalDiceSuUnidadYNoSeBorraSolo) {
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "caudal_final.xml")));
  EnGlobal([&](TDefEdificio& ed) {
    ui::TEdit* e = ed.EditConsumoCTEACS3;
    EXPECT_EQ(rotulos::RotuloDe(e), "Caudal litros/día finales");
    std::vector<std::string> cajas = Teclear(e, "abc");
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas.front().find("debe estar entre 0 l/día y 10000000 l/día"), std::string::npos) << cajas.front();
    EXPECT_EQ(Teclear(e, "1200"), std::vector<std::string>{});
    EXPECT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, 1200.0f);
    for (const char* fraccion : {"0,47", "0,4", "-0,2"}) {
      cajas = Teclear(e, fraccion);
      ASSERT_EQ(cajas.size(), 1u) << fraccion;
      EXPECT_NE(cajas.front().find("l/día"), std::string::npos) << cajas.front();
      EXPECT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, 1200.0f) << fraccion;
      EXPECT_EQ(e->Text(), "1200") << fraccion;
    }
    EXPECT_EQ(Teclear(e, "12,6"), std::vector<std::string>{});
    EXPECT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, 13.0f);
    EXPECT_EQ(e->Text(), "13");
    // 0 is no figure: the demand worked out is used and shown again.
    EXPECT_EQ(Teclear(e, "0"), std::vector<std::string>{});
    EXPECT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, 0.0f);
  });
}

}  // namespace
}  // namespace recorrido
