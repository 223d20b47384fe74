#pragma once
// A certifier's work in the systems window, as the road tests do it: the
// roads' projects opened from the main window, systems made from the tree's
// root, lists picked and edits typed as a user does, the use chosen on the
// main window, a save and reopen, and "Certificación" run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/main/form1.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/opciones.h"
#include "app/ui/systems/tests/instalaciones_distintas.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "platform/rtl/numeros.h"

namespace equipos::prueba {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

inline const std::string kRecorrido = std::string(PV_SOURCE_DIR) + "/app/tests/recorrido/fixtures/";

// A main window and the systems window as a certifier has them, for one
// case: the suite's cases share their name with the engine's cases of the
// same behaviour, so each builds its own.
class Obra : public VentanaEquiposTest {
 public:
  Obra() { SetUp(); }
  ~Obra() override {
    TearDown();
    RegistrarVentanaRuteada(VentanaRuteada::DefEdificio, nullptr);
  }
  void TestBody() override {}

  using VentanaEquiposTest::Abrir;
  using VentanaEquiposTest::Activo;
  using VentanaEquiposTest::Clic;
  using VentanaEquiposTest::EdificioCorrecto;
  using VentanaEquiposTest::form;
  using VentanaEquiposTest::host;
  using VentanaEquiposTest::ventana;

  // A project of the roads' fixtures, opened as the main window opens it.
  void AbrirFixture(const std::string& fixture) {
    host.FicheroAbrir(kRecorrido + fixture);
    form->ModoApertura = "Nuevo";
    ASSERT_TRUE(form->CargarProyecto()) << fixture << ": " << Mensajes();
    host.Limpiar();
  }

  // The roads' block of 15 dwellings with none of its systems: what a
  // system leaves uncovered the default equipment covers.
  void BloqueSinSistemas() {
    ASSERT_NO_FATAL_FAILURE(AbrirFixture("bloque_viviendas.xml"));
    while (Activo().NumSistemasResidenciales() > 0) Activo().BorrarSistemaResidencial(0);
    ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "SI");
  }

  std::string Mensajes() const {
    std::string t;
    for (const std::string& m : host.Textos()) t += "\n  " + m;
    return t;
  }

  // From the tree's root, "Crear instalación" of service `servicio`,
  // typology item `tipologia` (when the group offers it) and generator kind.
  void Crear(const Servicio& servicio, int tipologia, const std::string& tipo) {
    ASSERT_TRUE(Clic(0));
    ASSERT_TRUE(ElegirItem(ventana->RGTipoServicio, servicio.posicion));
    if (ventana->RGTipologiaInstalacion->Visible()) {
      ASSERT_TRUE(ElegirItem(ventana->RGTipologiaInstalacion, tipologia));
    }
    ASSERT_TRUE(ElegirItem(ventana->CBRaiz, tipo)) << servicio.texto << " " << tipo;
    ASSERT_TRUE(Pulsar(ventana->BitBtn3));
  }

  // The installation node of system `n` (from 1) clicked.
  void Mostrar(int n) { ASSERT_TRUE(Clic(2 * n)); }

  // Types into an edit of the window and leaves it as the user's Tab does.
  void Teclear(const std::string& edit, const std::string& texto) {
    auto* e = ventana->Buscar<ui::TEdit>(edit);
    ASSERT_NE(e, nullptr) << edit;
    ASSERT_TRUE(Escribir(e, texto)) << edit << " " << e->Text();
    Salir(e);
  }

  // A choice made in a list of the window as the user makes it.
  void Elegir(const std::string& lista, const std::string& item) {
    auto* c = ventana->Buscar<ui::TComboBox>(lista);
    ASSERT_NE(c, nullptr) << lista;
    ASSERT_TRUE(c->Visible()) << lista;
    ASSERT_TRUE(ElegirItem(c, item)) << lista << " " << item;
  }

  std::vector<std::string> Items(const std::string& lista) {
    std::vector<std::string> r;
    auto* c = ventana->Buscar<ui::TComboBox>(lista);
    if (c == nullptr) return r;
    for (int i = 0; i < c->Items->Count(); ++i) r.push_back(c->Items->Get(i));
    return r;
  }

  Instalaciones& Instalacion(int sistema) { return *Activo().GetSistemaResidencial(sistema - 1)->GetInstalaciones(0); }

  // The window closed, as leaving it does, and "Certificación" run.
  BaseCalculo Certificar() {
    ventana.reset();
    host.Limpiar();
    Certificacion c;
    const Certificacion::Resultado r = c.CertificarVariantes();
    EXPECT_EQ(r, Certificacion::Resultado::Completa) << Mensajes();
    for (const std::string& m : host.Textos()) EXPECT_EQ(m.find("Es un error del programa"), std::string::npos) << m;
    EXPECT_TRUE(form->Gestor->ActivarEdificio("Viejo"));
    const calculo* k = Activo().GetCalculo();
    EXPECT_NE(k, nullptr);
    return k != nullptr ? k->Base() : BaseCalculo{};
  }

  // What the check before a run names, in one text.
  std::string Rechazos() {
    std::string t;
    for (const motor::Rechazo& r : motor::RechazosAntesDeCalcular(Activo()))
      t += "\n  " + r.sistema + ": " + r.campo + ": " + r.motivo;
    return t;
  }

  MotorCalculoActual motor_;
};

// The project fixtures are laid out by the build.
inline bool HayDatos() { return HayDatosDePrograma() && std::filesystem::exists(kRecorrido + "local_comercial.xml"); }

// The generator kinds of every panel the add-service group makes, as its
// lists offer them for a typology.
struct Generador {
  const Servicio* servicio;
  int tipologia;
  std::string tipo;
};
inline std::vector<Generador> GeneradoresDeLaVentana(Obra& o) {
  std::vector<Generador> r;
  o.Abrir();
  for (const Servicio& s : Servicios()) {
    if (s.posicion > 4) continue;
    for (int tipologia : {0, 1}) {
      if (!o.Clic(0) || !ElegirItem(o.ventana->RGTipoServicio, s.posicion)) continue;
      if (!o.ventana->RGTipologiaInstalacion->Visible()) {
        if (tipologia == 0) continue;
      } else if (!ElegirItem(o.ventana->RGTipologiaInstalacion, tipologia)) {
        continue;
      }
      for (const std::string& tipo : o.Items("CBRaiz")) r.push_back({&s, tipologia, tipo});
    }
  }
  o.ventana.reset();
  return r;
}

// The same, as the window offers them in the road block without systems.
inline void GeneradoresDelBloque(std::vector<Generador>& generadores) {
  Obra o;
  ASSERT_NO_FATAL_FAILURE(o.BloqueSinSistemas());
  generadores = GeneradoresDeLaVentana(o);
}

inline Instalaciones ComoEnFichero(const Instalaciones& i) {
  Instalaciones r = i;
  RedondearComoEnFichero(r);
  return r;
}

// The stored fields in which two installations differ as the project file
// keeps them, the catalogue's curves by name and the run's own figures left
// aside.
inline std::vector<std::string> CamposDistintosEnFichero(const Instalaciones& a, const Instalaciones& b) {
  const Instalaciones x = ComoEnFichero(a), y = ComoEnFichero(b);
  std::vector<std::string> campos = CamposDistintos(x, y);
  std::erase(campos, "(curvas o datos de trabajo)");
  for (const CoeficienteCatalogo& c : kCoeficientesCatalogo)
    if (!(x.*c.campo == y.*c.campo)) campos.push_back(std::string(c.hijo) + "." + c.atributo);
  return campos;
}

// A number as the record holds it, every digit.
inline std::string Exacto(float x) {
  std::ostringstream s;
  s << std::setprecision(9) << x;
  return s.str();
}

// The pump table of system `n` as the window shows it, and the six pumps of
// its installation as the project file keeps them.
inline std::string TablaDeBombas(Obra& o, int n) {
  o.Mostrar(n);
  std::string t;
  for (int f = 1; f <= 6; ++f) {
    if (!o.ventana->CeldaBomba(f, 0)->Visible()) continue;
    t += o.ventana->CeldaBomba(f, 0)->Text() + ":";
    for (int c = 1; c <= 4; ++c) t += " " + o.ventana->CeldaBomba(f, c)->Text();
    t += " " + o.ventana->CajaBomba(f)->Text() + "\n";
  }
  Instalaciones i = o.Instalacion(n);
  RedondearComoEnFichero(i);
  for (const std::string& b : NombresBombas()) {
    const CamposBomba c = Bomba(i, b);
    t += "[" + b + " " + Exacto(*c.caudal) + " " + Exacto(*c.salto) + " " + Exacto(*c.altura) + " " +
         Exacto(*c.rendimiento) + " " + *c.control + "]";
  }
  return t;
}

// The row of pump `bomba` in a table's text; empty when it has none.
inline std::string FilaDe(const std::string& tabla, const std::string& bomba) {
  const std::size_t p = tabla.find(bomba + ":");
  if (p == std::string::npos) return {};
  return tabla.substr(p, tabla.find('\n', p) - p);
}

// The texts of a row's cells: pump, flow, head, efficiency, difference.
inline std::vector<std::string> Celdas(const std::string& fila) {
  std::vector<std::string> c;
  std::istringstream s(fila);
  for (std::string x; s >> x && c.size() < 5;) c.push_back(x);
  return c;
}

// The use item `uso` of the main window's list chosen on its "Titulo" tab,
// the systems window closed before.
inline void ElegirUsoPrincipal(Obra& o, int uso) {
  o.ventana.reset();
  TForm1& f = *o.form;
  f.PageControl1->SetActivePage(f.TSTituloAutor);
  if (f.PageControl3->ActivePage() != f.TabSheet5) {
    ASSERT_TRUE(ElegirPagina(f.TabSheet5));
  }
  ASSERT_TRUE(ElegirItem(f.CBUso, uso));
  ASSERT_EQ(o.Activo().GetDatosGenerales().PerfilUso, uso);
  o.host.Limpiar();
}

// The roads' block without systems, the uses `usos` chosen after one another.
inline void BloqueConUsos(Obra& o, const std::vector<int>& usos) {
  o.ventana.reset();
  o.host.Limpiar();
  // The question about the changes of the project open answered "No".
  if (o.form->ProyectoModificado()) o.host.Responder(rtl::Respuesta::No);
  ASSERT_NO_FATAL_FAILURE(o.BloqueSinSistemas());
  for (int u : usos) ASSERT_NO_FATAL_FAILURE(ElegirUsoPrincipal(o, u));
}

// The project saved as `fichero` with the main window's "Guardar" and opened
// again as the main window opens it, with no box.
inline void GuardarYReabrir(Obra& o, const fs::path& fichero) {
  o.ventana.reset();
  o.host.FicheroGuardar(fichero.string());
  ASSERT_TRUE(Pulsar(o.form->SBGuardar));
  ASSERT_TRUE(fs::is_regular_file(fichero)) << o.Mensajes();
  o.host.Limpiar();
  o.host.FicheroAbrir(fichero.string());
  o.form->ModoApertura = "Nuevo";
  ASSERT_TRUE(o.form->CargarProyecto()) << o.Mensajes();
  EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
  o.host.Limpiar();
}

// The installation of kind `g` made as the window makes it, its table.
inline std::string CrearConTabla(Obra& o, const Generador& g) {
  o.Abrir();
  o.Crear(*g.servicio, g.tipologia, g.tipo);
  if (o.Activo().NumSistemasResidenciales() != 1) return "no se creó";
  EXPECT_EQ(o.Instalacion(1).Seleccion, g.tipo);
  return TablaDeBombas(o, 1);
}

// The lists of a panel that refill the equipment (a feed, a store layout, a
// distribution, an emitter, a boiler or heat-pump type), as the window shows
// them for the installation.
inline std::vector<std::string> ListasQueRellenan(Obra& o, const std::string& servicio) {
  std::vector<std::string> r;
  for (const std::string& l : ListasOpcion()) {
    OpcionPanel op;
    if (l.rfind("CBRaiz", 0) == 0 || l == "TipologiaV" || !OpcionDe(servicio, l, op) || !op.rellena) continue;
    if (auto* c = o.ventana->Buscar<ui::TComboBox>(l); c != nullptr && c->Showing()) r.push_back(l);
  }
  return r;
}

// Every item of list `lista` of the panel tried, and the item shown set
// back; `comprobar(lista, item)` after each.
inline void ProbarCadaItem(Obra& o, const std::string& lista,
                           const std::function<void(const std::string&, const std::string&)>& comprobar) {
  const std::string original = o.ventana->Buscar<ui::TComboBox>(lista)->Text();
  for (const std::string& item : o.Items(lista)) {
    if (item == original) continue;
    SCOPED_TRACE(lista + " " + item);
    ASSERT_NO_FATAL_FAILURE(o.Elegir(lista, item));
    ASSERT_NO_FATAL_FAILURE(o.Elegir(lista, original));
    comprobar(lista, item);
  }
}

// The same for every list of the panel that refills the equipment.
inline void ProbarCadaItemQueRellena(Obra& o, const std::string& servicio,
                                     const std::function<void(const std::string&, const std::string&)>& comprobar) {
  for (const std::string& lista : ListasQueRellenan(o, servicio))
    ASSERT_NO_FATAL_FAILURE(ProbarCadaItem(o, lista, comprobar));
}

// Each list of the panel that refills the equipment: its first item other
// than the one shown tried, and the one shown set back.
inline void ProbarCadaListaQueRellena(Obra& o, const std::string& servicio) {
  for (const std::string& lista : ListasQueRellenan(o, servicio)) {
    const std::string original = o.ventana->Buscar<ui::TComboBox>(lista)->Text();
    for (const std::string& item : o.Items(lista))
      if (item != original) {
        ASSERT_NO_FATAL_FAILURE(o.Elegir(lista, item));
        ASSERT_NO_FATAL_FAILURE(o.Elegir(lista, original));
        break;
      }
  }
}

// The generator powers a panel shows for typing, in the order that keeps
// each tie (sensible within total cooling, a heat pump's ratio within its
// range) for a change of no more than 2,5 times up or down; `bajoLaPropuesta`
// where a lowering ends below the proposal.
inline std::vector<const FilaGuardado*> PotenciasTecleables(Obra& o, const std::string& servicio, bool subiendo,
                                                     bool bajoLaPropuesta = true) {
  using I = Instalaciones;
  const std::vector<float I::*> orden =
      subiendo ? std::vector<float I::*>{&I::QcalorCaldera1, &I::QcalorCaldera2, &I::QcalorBC1, &I::QFrioTot1,
                                         &I::QFrioSen1, &I::WeCalor1, &I::WeFrio1}
               : std::vector<float I::*>{&I::QcalorCaldera1, &I::QcalorCaldera2, &I::QFrioSen1, &I::QcalorBC1,
                                         &I::QFrioTot1, &I::WeCalor1, &I::WeFrio1};
  std::vector<const FilaGuardado*> r;
  for (float I::*campo : orden)
    for (const FilaGuardado& f : FilasGuardado(servicio)) {
      if (f.real != campo || std::find_if(r.begin(), r.end(), [&](auto* x) { return x->real == campo; }) != r.end())
        continue;
      auto* e = o.ventana->Buscar<ui::TEdit>(f.control);
      if (e != nullptr && e->Showing() && !e->ReadOnly() && o.Instalacion(1).*campo > 0) r.push_back(&f);
    }
  // A total cooling lowered below a sensible one the panel does not let type is refused.
  const auto tiene = [&](float I::*campo) {
    return std::any_of(r.begin(), r.end(), [&](const FilaGuardado* f) { return f->real == campo; });
  };
  if (!subiendo && bajoLaPropuesta && !tiene(&I::QFrioSen1))
    std::erase_if(r, [](const FilaGuardado* f) { return f->real == &I::QFrioTot1; });
  return r;
}

// A number of the installation the certifier typed: where the panel shows
// it, and how to read it from the record.
struct CampoTecleado {
  std::string control;
  std::function<float(Instalaciones&)> valor;
  std::string texto;  // as typed
};

// The texts a number could be typed at in place of `mostrado`, the text its
// edit shows: a tenth more, a tenth less, then one unit of its last decimal
// either way; each within [minimo, maximo] and shown unlike `mostrado`.
inline std::vector<std::string> OtrosTextos(const std::string& mostrado, float minimo, float maximo,
                                            const std::function<std::string(float)>& texto, float unidad) {
  const float v = static_cast<float>(rtl::ParseNumber(mostrado).value_or(0));
  std::vector<std::string> r;
  for (float x : {v * 1.1f, v * 0.9f, v + unidad, v - unidad, v + 2 * unidad}) {
    const std::string t = texto(x);
    const float leido = static_cast<float>(rtl::ParseNumber(t).value_or(0));
    if (t != mostrado && leido >= minimo && leido <= maximo && std::find(r.begin(), r.end(), t) == r.end())
      r.push_back(t);
  }
  return r;
}

// Types into `e` the first of `textos` the window takes without a box (a
// refused one gets its text back); the text it took, empty when it took none.
inline std::string TeclearElPrimeroQueTome(Obra& o, ui::TEdit* e, const std::vector<std::string>& textos) {
  for (const std::string& t : textos) {
    o.host.Limpiar();
    if (!Escribir(e, t)) continue;
    Salir(e);
    const bool tomado = o.host.mensajes.empty() && e->Text() == t;
    o.host.Limpiar();
    if (tomado) return t;
  }
  return {};
}

// Every number the panel shows for the installation of system 1, as the
// panel's own store rows and its pump table read them, typed at a value
// other than the one shown (the proposal, or what followed a figure typed
// before) within its key's range: the edits in the order the panel stores
// them (the powers, which come first from `antes`, left out), then the flow,
// head and efficiency of every pump shown. What was typed, and the edits
// shown that took no value, named in `sinTomar`.
inline std::vector<CampoTecleado> TeclearCadaNumero(Obra& o, const std::string& servicio,
                                                    const std::vector<std::string>& antes,
                                                    std::vector<std::string>& sinTomar) {
  std::vector<CampoTecleado> r;
  std::vector<std::string> vistos = antes;
  const bool individual = o.Instalacion(1).TipoInstalacionesG == "Individual/Vivienda";
  for (const FilaGuardado& f : FilasGuardado(servicio)) {
    auto* e = o.ventana->Buscar<ui::TEdit>(f.control);
    if (e == nullptr || !e->Showing() || e->ReadOnly()) continue;
    if (std::find(vistos.begin(), vistos.end(), f.control) != vistos.end()) continue;
    vistos.push_back(f.control);
    // A central plant stores one unit whatever is typed.
    if (f.como != ComoGuardar::Real && f.como != ComoGuardar::Entero && !individual) continue;
    const basicas::ClaveValidacion* k = basicas::BuscarClave(f.clave);
    if (k == nullptr) continue;
    const bool sinCero = (f.real != nullptr && CampoSinCero(f.real)) || (f.entero == nullptr && f.real == nullptr);
    const float unidad = ClaveEntera(f.clave) ? 1.0f : std::pow(10.0f, -static_cast<float>(f.decimales));
    const std::string tomado = TeclearElPrimeroQueTome(
        o, e,
        OtrosTextos(e->Text(), sinCero ? std::max(k->minimo, unidad) : k->minimo, k->maximo,
                    [&](float x) { return TextoDevuelto(x, f.clave, f.decimales, f.precision); }, unidad));
    if (tomado.empty()) {
      sinTomar.push_back(f.control);
      continue;
    }
    const auto real = f.real;
    const auto entero = f.entero;
    r.push_back({f.control,
                 [real, entero](Instalaciones& i) {
                   return real != nullptr ? i.*real : entero != nullptr ? static_cast<float>(i.*entero)
                                                                         : static_cast<float>(i.NEquipos);
                 },
                 tomado});
  }
  for (int fila = 1; fila <= 6; ++fila) {
    if (!o.ventana->CeldaBomba(fila, 0)->Visible()) continue;
    const std::string bomba = o.ventana->CeldaBomba(fila, 0)->Text();
    // Flow, head and efficiency as the table writes them.
    const auto texto = [](int c, float x) {
      const TextosBomba t = TextosFilaBomba(x, x, x, x);
      return c == 1 ? t.caudal : c == 2 ? t.altura : t.rendimiento;
    };
    for (int c = 1; c <= 3; ++c) {
      ui::TEdit* celda = o.ventana->CeldaBomba(fila, c);
      if (!celda->Showing() || celda->ReadOnly()) continue;
      const float unidad = c == 3 ? 0.01f : 1.0f;
      const std::string nombre = bomba + " columna " + std::to_string(c);
      const std::string tomado = TeclearElPrimeroQueTome(
          o, celda,
          OtrosTextos(celda->Text(), unidad, c == 3 ? 1.0f : 1e6f, [&](float x) { return texto(c, x); }, unidad));
      if (tomado.empty()) {
        sinTomar.push_back(nombre);
        continue;
      }
      r.push_back({nombre,
                   [bomba, c](Instalaciones& i) {
                     const CamposBomba b = Bomba(i, bomba);
                     return c == 1 ? *b.caudal : c == 2 ? *b.altura : *b.rendimiento;
                   },
                   tomado});
    }
  }
  return r;
}

// Every list of the panel that does not refill the equipment and holds a
// text of the installation (a fuel, a boiler's or a heat pump's type, the
// return loop) set to its first item other than the one shown, as a
// certifier picks it; the lists set.
inline std::vector<std::string> ElegirCadaListaQueNoRellena(Obra& o, const std::string& servicio) {
  std::vector<std::string> r;
  for (const std::string& l : ListasOpcion()) {
    OpcionPanel op;
    if (l.rfind("CBRaiz", 0) == 0 || !OpcionDe(servicio, l, op) || op.rellena || op.texto == nullptr) continue;
    auto* c = o.ventana->Buscar<ui::TComboBox>(l);
    if (c == nullptr || !c->Showing() || !c->Enabled()) continue;
    const std::string original = c->Text();
    for (const std::string& item : o.Items(l))
      if (item != original) {
        o.Elegir(l, item);
        r.push_back(l + " " + item);
        break;
      }
  }
  return r;
}

}  // namespace equipos::prueba
