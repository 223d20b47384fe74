// Every figure the systems window proposes follows one rule whatever the
// road: the emitter units' fans are sized on the load their emitters carry,
// never on a typed generator power or on the sensible part of the cold; a
// heat pump's or a cold unit's input follows its typed power at its kind's
// ratio until it is typed; a list tried and set back, a use chosen and given
// back, leave every stored field as it was; and a plant read from a file
// without its power, input or curves gets what a new one of its kind gets.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/tests/instalaciones_distintas.h"
#include "app/ui/systems/tests/obra_equipos.h"
#include "platform/rtl/numeros.h"

namespace equipos::prueba {
namespace {

constexpr int kBloque = 1, kPiso = 2;  // the main window's use items

std::string Unidos(const std::vector<std::string>& v) {
  std::string t;
  for (const std::string& s : v) t += (t.empty() ? "" : ", ") + s;
  return t;
}

// The stored fields in which two installations differ (the run's own
// figures left aside), with the figures of those the window proposes.
std::string Distintos(const Instalaciones& a, const Instalaciones& b) {
  const Instalaciones x = ComoEnFichero(a), y = ComoEnFichero(b);
  const std::vector<std::string> campos = CamposDistintosEnFichero(a, b);
  std::string t = Unidos(campos);
  const auto cifra = [&](const char* nombre, float Instalaciones::*c) {
    if (std::find(campos.begin(), campos.end(), nombre) != campos.end())
      t += "\n  " + std::string(nombre) + ": " + Exacto(x.*c) + " -> " + Exacto(y.*c);
  };
  cifra("CaudalVent", &Instalaciones::CaudalVent);
  cifra("WeCalor1", &Instalaciones::WeCalor1);
  cifra("WeFrio1", &Instalaciones::WeFrio1);
  cifra("QFrioSen1", &Instalaciones::QFrioSen1);
  cifra("TimpCalor", &Instalaciones::TimpCalor);
  return t;
}

// The generator powers a panel shows for typing (the inputs, which follow
// them, left out), in the order that keeps the sensible cold within the
// total.
std::vector<const FilaGuardado*> Potencias(Obra& o, const std::string& servicio) {
  std::vector<const FilaGuardado*> r = PotenciasTecleables(o, servicio, true);
  std::erase_if(r, [](const FilaGuardado* f) {
    return f->real == &Instalaciones::WeCalor1 || f->real == &Instalaciones::WeFrio1;
  });
  return r;
}

// The state of the generator's power a road starts from: as proposed,
// typed at some times the proposal one after the other, and then typed back
// as its box showed it.
struct EstadoPotencia {
  const char* nombre;
  std::vector<float> veces;
  bool devuelta;
};
const EstadoPotencia kEstados[] = {
    {"propuesta", {}, false},
    {"tecleada x2", {2}, false},
    {"tecleada x4", {4}, false},
    {"tecleada x2 y borrada", {2}, true},
};

// The powers typed and the texts they were left at.
using Tecleadas = std::vector<std::pair<std::string, std::string>>;

// Types the powers of the installation of system 1 at `estado`: at its
// times the proposal, or, given `textos`, those texts. False when the panel
// shows no power to type and `estado` would type one.
bool Teclear(Obra& o, const std::string& servicio, const EstadoPotencia& estado, Tecleadas* tecleadas = nullptr,
             const Tecleadas* textos = nullptr) {
  const Instalaciones propuesta = o.Instalacion(1);
  const std::vector<const FilaGuardado*> potencias = Potencias(o, servicio);
  if (potencias.empty()) return estado.veces.empty();
  o.host.Limpiar();
  if (textos != nullptr && !estado.veces.empty() && !estado.devuelta) {
    // In the order that keeps the sensible cold within the total, up or down.
    bool subiendo = true;
    for (const FilaGuardado* f : potencias)
      for (const auto& [control, texto] : *textos)
        if (control == f->control) subiendo = rtl::ParseNumber(texto).value_or(0) >= propuesta.*(f->real);
    for (const FilaGuardado* f : PotenciasTecleables(o, servicio, subiendo, false))
      for (const auto& [control, texto] : *textos)
        if (control == f->control) o.Teclear(control, texto);
  } else {
    std::vector<std::string> mostradas;
    for (const FilaGuardado* f : potencias) mostradas.push_back(o.ventana->Buscar<ui::TEdit>(f->control)->Text());
    for (float veces : estado.veces)
      for (const FilaGuardado* f : potencias)
        o.Teclear(f->control, rtl::FormatVentana(veces * propuesta.*(f->real), 8, 2));
    if (estado.devuelta)
      for (std::size_t k = potencias.size(); k-- > 0;) o.Teclear(potencias[k]->control, mostradas[k]);
  }
  EXPECT_TRUE(o.host.mensajes.empty()) << estado.nombre << o.Mensajes();
  if (tecleadas != nullptr)
    for (const FilaGuardado* f : potencias)
      tecleadas->emplace_back(f->control, o.ventana->Buscar<ui::TEdit>(f->control)->Text());
  return true;
}

// The use item `uso` chosen on the main window and `vuelta` after it; the
// systems window opened again on system 1.
void UsoYVuelta(Obra& o, int uso, int vuelta) {
  ASSERT_NO_FATAL_FAILURE(ElegirUsoPrincipal(o, uso));
  ASSERT_NO_FATAL_FAILURE(ElegirUsoPrincipal(o, vuelta));
  o.Abrir();
  ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
}

// The plant of kind `g` made in the road block, system 1 shown.
void Hacer(Obra& o, const Generador& g) {
  o.Abrir();
  ASSERT_NO_FATAL_FAILURE(o.Crear(*g.servicio, g.tipologia, g.tipo));
  ASSERT_EQ(o.Activo().NumSistemasResidenciales(), 1);
  ASSERT_EQ(o.Instalacion(1).Seleccion, g.tipo);
  ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
}

// The letters a certification gives, and the fans' electricity (kWh).
struct Certificado {
  std::string letras;
  double ventiladores = 0;
};
Certificado Certificar(Obra& o) {
  const BaseCalculo b = o.Certificar();
  Certificado c;
  for (const std::string* l : {&b.LetraDemandaCalefaccion, &b.LetraDemandaRefrigeracion, &b.LetraEmisionesCalefaccion,
                               &b.LetraEmisionesRefrigeracion, &b.LetraEmisionesACS, &b.LetraEPriNoRCalefaccion,
                               &b.LetraEPriNoRRefrigeracion, &b.LetraEPriNoRACS, &b.LetraEmisionesTotales,
                               &b.LetraEPriNoRTotales})
    c.letras += (l->empty() ? std::string("-") : *l) + " ";
  for (std::size_t m = 1; m <= 12; ++m)
    c.ventiladores += static_cast<double>(b.ElecVentiladoresCalefaccion[m]) + b.ElecVentiladoresRefrigeracion[m];
  EXPECT_NE(c.letras.find_first_of("ABCDEFG"), std::string::npos) << "rated";
  return c;
}

// The kinds certified for letters: the first kind of each panel and
// typology, and the central plants whose fans or heat pump's input a refill
// or a typed power resized.
bool EnLaMuestra(const std::vector<Generador>& generadores, const Generador& g) {
  for (const Generador& x : generadores)
    if (x.servicio == g.servicio && x.tipologia == g.tipologia) {
      if (&x == &g) return true;
      break;
    }
  return g.tipologia == 0 && (g.tipo == "1 Caldera" || g.tipo == "1 BC aire-agua" ||
                              g.tipo == "1 BC aire-agua + 1 Caldera" || g.tipo == "Enfriadora agua cond.aire");
}

// Every item of every list that refills tried and set back on the shown
// installation: each leaves every stored field as it was before the roads
// (the next item tried from it again where one did not); with `conLetras`,
// certified before the roads and after, the same letters and fans'
// electricity. `listas` gathers the lists tried.
void IdasYVueltas(Obra& o, const std::string& servicio, bool conLetras, int& idas, int& certificados,
                  std::vector<std::string>* listas = nullptr) {
  Certificado antes;
  if (conLetras) {
    antes = Certificar(o);
    o.Abrir();
    ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
  }
  const Instalaciones base = ComoEnFichero(o.Instalacion(1));
  ASSERT_NO_FATAL_FAILURE(ProbarCadaItemQueRellena(o, servicio, [&](const std::string& lista, const std::string&) {
    if (listas != nullptr && std::find(listas->begin(), listas->end(), lista) == listas->end())
      listas->push_back(lista);
    const std::string d = Distintos(base, o.Instalacion(1));
    EXPECT_EQ(d, "") << "tried and set back";
    if (!d.empty()) {
      o.Instalacion(1) = base;
      o.Mostrar(1);
    }
    ++idas;
  }));
  if (conLetras) {
    const Certificado despues = Certificar(o);
    EXPECT_EQ(despues.letras, antes.letras) << "the letters after every list tried and set back";
    EXPECT_NEAR(despues.ventiladores, antes.ventiladores, 1e-6 * antes.ventiladores);
    o.Abrir();
    ++certificados;
  }
}

// The generator kinds the window offers in the road block without systems,
// for each panel and typology.
class CadaCifraPropuestaSeaCualSeaElCamino : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
    ASSERT_NO_FATAL_FAILURE(GeneradoresDelBloque(generadores));
  }
  // The plant of that panel, typology and kind made in the road block.
  void HacerEnElBloque(Obra& o, const char* servicio, int tipologia, const char* tipo,
                       const std::vector<int>& usos = {}) {
    const Generador* g = nullptr;
    for (const Generador& x : generadores)
      if (x.servicio->texto == std::string(servicio) && x.tipologia == tipologia && x.tipo == tipo) g = &x;
    ASSERT_NE(g, nullptr) << servicio << " " << tipo;
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, usos));
    ASSERT_NO_FATAL_FAILURE(Hacer(o, *g));
  }
  std::vector<Generador> generadores;
};

// Every panel and generator kind the window makes in the road block, each
// generator power proposed, typed at twice and four times the proposal, and
// typed at twice and given back as its box showed it: every item of every
// list that refills it tried and set back leaves every stored field as it
// was; a power typed and given back leaves the installation as created; and
// «Vivienda dentro de un Bloque» chosen and «Edificios en Bloque» given back
// (which leaves the building one dwelling) store what the plant made after
// both uses stores with the same powers.
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, CadaListaProbadaYDevueltaDejaCadaCampo) {
  int idas = 0, usos = 0, devueltas = 0, conPotencia = 0, certificados = 0;
  std::vector<std::string> listas;
  Obra o;
  for (const Generador& g : generadores) {
    const std::string servicio = g.servicio->texto;
    for (const EstadoPotencia& estado : kEstados) {
      SCOPED_TRACE(servicio + " " + TextoTipologia(g.tipologia) + " " + g.tipo + ", potencia " + estado.nombre);
      ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
      ASSERT_NO_FATAL_FAILURE(Hacer(o, g));
      const Instalaciones creada = ComoEnFichero(o.Instalacion(1));
      Tecleadas tecleadas;
      if (!Teclear(o, servicio, estado, &tecleadas)) break;
      conPotencia += !estado.veces.empty();
      if (estado.devuelta) {
        EXPECT_EQ(Distintos(creada, o.Instalacion(1)), "") << "the powers typed back";
        ++devueltas;
      }
      // The letters of a sample, before the roads and after.
      const bool conLetras = &estado == &kEstados[1] && EnLaMuestra(generadores, g);
      ASSERT_NO_FATAL_FAILURE(IdasYVueltas(o, servicio, conLetras, idas, certificados, &listas));
      ASSERT_NO_FATAL_FAILURE(UsoYVuelta(o, kPiso, kBloque));
      const Instalaciones trasElUso = ComoEnFichero(o.Instalacion(1));
      ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {kPiso, kBloque}));
      ASSERT_NO_FATAL_FAILURE(Hacer(o, g));
      ASSERT_TRUE(Teclear(o, servicio, estado, nullptr, &tecleadas));
      EXPECT_EQ(Distintos(o.Instalacion(1), trasElUso), "") << "the use chosen and given back, against the uses first";
      ++usos;
    }
  }
  RecordProperty("idas", idas);
  RecordProperty("usos", usos);
  RecordProperty("devueltas", devueltas);
  RecordProperty("conPotencia", conPotencia);
  RecordProperty("certificados", certificados);
  // Every list whose change refills, as the window offers them in the block.
  for (const char* l : {"RGEmisorCale", "RGEmisorRefri", "RGEmisorCaleRefri", "RGEmisorMixto", "RGAlimentacion",
                        "RGAlimentacionMixto", "RBTipoDistriACS", "RBTipoDistriMixto", "CBTipoBCRefri"})
    EXPECT_NE(std::find(listas.begin(), listas.end(), l), listas.end()) << l;
  EXPECT_GE(idas, 500) << "every item of every list that refills, four powers each";
  EXPECT_GE(usos, 160) << "every panel and kind, four powers each";
  EXPECT_GE(devueltas, 35) << "every kind with a power to type";
  EXPECT_GE(conPotencia, 110) << "three typed powers of every kind with a power to type";
  EXPECT_GE(certificados, 15) << "every panel and typology, and the central plants with fans or heat pumps";
}

// Every panel and generator kind the window makes in the road block, its
// powers typed at four times the proposal: made and typed; made, every list
// that refills tried (its first other item) and set back, then typed at
// twice and at four times; made, deleted and made again, then typed. The
// three store the same fields.
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, ElMismoEquipoPorTresCaminosGuardaLoMismo) {
  const EstadoPotencia doble = kEstados[1], cuadruple = kEstados[2];
  ASSERT_EQ(cuadruple.veces, std::vector<float>{4});
  int caminos = 0;
  Obra o;
  for (const Generador& g : generadores) {
    const std::string servicio = g.servicio->texto;
    SCOPED_TRACE(servicio + " " + TextoTipologia(g.tipologia) + " " + g.tipo);
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    ASSERT_NO_FATAL_FAILURE(Hacer(o, g));
    Tecleadas tecleadas;
    if (!Teclear(o, servicio, cuadruple, &tecleadas)) continue;
    const Instalaciones directa = ComoEnFichero(o.Instalacion(1));

    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    ASSERT_NO_FATAL_FAILURE(Hacer(o, g));
    ASSERT_NO_FATAL_FAILURE(ProbarCadaListaQueRellena(o, servicio));
    ASSERT_TRUE(Teclear(o, servicio, doble));
    ASSERT_TRUE(Teclear(o, servicio, cuadruple, nullptr, &tecleadas));
    EXPECT_EQ(Distintos(directa, o.Instalacion(1)), "") << "every list tried first, then twice and four times";

    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    ASSERT_NO_FATAL_FAILURE(Hacer(o, g));
    ASSERT_TRUE(o.Clic(1));
    o.host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(ui::prueba::Pulsar(o.ventana->BBEliminaServicio));
    ASSERT_EQ(o.Activo().NumSistemasResidenciales(), 0) << o.Mensajes();
    o.host.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Hacer(o, g));
    ASSERT_TRUE(Teclear(o, servicio, cuadruple, nullptr, &tecleadas));
    EXPECT_EQ(Distintos(directa, o.Instalacion(1)), "") << "deleted and made again";
    ++caminos;
  }
  EXPECT_GE(caminos, 25) << "every kind with a power to type";
}

// Every panel and generator kind the window makes in the road block, every
// list that does not refill set to another item, and every number the panel
// shows for the installation typed at a value other than the one it shows
// (its proposal, or what followed a figure typed before) within its range:
// every item of every list that refills tried and set back leaves every
// stored field as it was, typed figures and choices kept (the generator's
// kind is chosen when the system is made: its list is not open here); a
// sample certifies with the same letters and fans' electricity after the
// roads; the use chosen and given back leaves every number typed as it was.
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, CadaCifraTecleadaSeQuedaPorCadaLista) {
  const EstadoPotencia tecleada{"tecleada x1,1", {1.1f}, false};
  int idas = 0, numeros = 0, elegidas = 0, certificados = 0;
  Obra o;
  for (const Generador& g : generadores) {
    const std::string servicio = g.servicio->texto;
    SCOPED_TRACE(servicio + " " + TextoTipologia(g.tipologia) + " " + g.tipo);
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    ASSERT_NO_FATAL_FAILURE(Hacer(o, g));
    Instalaciones creada = ComoEnFichero(o.Instalacion(1));
    elegidas += static_cast<int>(ElegirCadaListaQueNoRellena(o, servicio).size());
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    // The powers first, as their inputs follow them; then every other number.
    Tecleadas potencias;
    Teclear(o, servicio, tecleada, &potencias);
    std::vector<std::string> yaTecleadas;
    std::vector<CampoTecleado> campos;
    for (const auto& [control, texto] : potencias) {
      yaTecleadas.push_back(control);
      for (const FilaGuardado& f : FilasGuardado(servicio))
        if (f.control == control && f.real != nullptr) {
          const auto real = f.real;
          campos.push_back({control, [real](Instalaciones& i) { return i.*real; }, texto});
          break;
        }
    }
    std::vector<std::string> sinTomar;
    for (CampoTecleado& c : TeclearCadaNumero(o, servicio, yaTecleadas, sinTomar)) campos.push_back(std::move(c));
    EXPECT_EQ(Unidos(sinTomar), "") << "every number shown takes another value of its range";
    Instalaciones base = ComoEnFichero(o.Instalacion(1));
    for (CampoTecleado& c : campos) EXPECT_NE(c.valor(base), c.valor(creada)) << c.control << " typed";
    numeros += static_cast<int>(campos.size());

    ASSERT_NO_FATAL_FAILURE(IdasYVueltas(o, servicio, EnLaMuestra(generadores, g), idas, certificados));
    EXPECT_EQ(Distintos(base, o.Instalacion(1)), "") << "after the roads";
    ASSERT_NO_FATAL_FAILURE(UsoYVuelta(o, kPiso, kBloque));
    Instalaciones trasElUso = ComoEnFichero(o.Instalacion(1));
    for (CampoTecleado& c : campos)
      EXPECT_EQ(c.valor(trasElUso), c.valor(base)) << c.control << ": the use chosen and given back";
  }
  RecordProperty("idas", idas);
  RecordProperty("numeros", numeros);
  RecordProperty("elegidas", elegidas);
  RecordProperty("certificados", certificados);
  EXPECT_GE(idas, 150) << "every item of every list that refills, every kind of every panel";
  EXPECT_GE(numeros, 500) << "every number of every panel";
  EXPECT_GE(elegidas, 30) << "the fuels and types of every panel";
  EXPECT_GE(certificados, 15);
}

// Every panel and generator kind the window makes in the road block,
// nothing typed: each item of every list that refills, picked as the
// certifier picks it, stores what a refill of every figure for that choice
// stores (the whole refill on the installation as it stood, the choice
// made, and the pumps' differences the panel derives on showing it). A
// refill that re-derives only what its change bears on misses no figure
// the change bears on, whichever list and kind.
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, SinNadaTecleadoCadaListaDaTodoLoQueElRellenoPropone) {
  int elegidos = 0;
  Obra o;
  for (const Generador& g : generadores) {
    const std::string servicio = g.servicio->texto;
    SCOPED_TRACE(servicio + " " + TextoTipologia(g.tipologia) + " " + g.tipo);
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    ASSERT_NO_FATAL_FAILURE(Hacer(o, g));
    const EntradasEquipos entradas = EntradasDeEdificio(o.Activo());
    for (const std::string& lista : ListasQueRellenan(o, servicio)) {
      OpcionPanel op;
      ASSERT_TRUE(OpcionDe(servicio, lista, op)) << lista;
      if (op.texto == nullptr) continue;
      const std::string original = o.ventana->Buscar<ui::TComboBox>(lista)->Text();
      for (const std::string& item : o.Items(lista)) {
        if (item == original) continue;
        SCOPED_TRACE(lista + " " + item);
        const Instalaciones antes = o.Instalacion(1);
        ASSERT_NO_FATAL_FAILURE(o.Elegir(lista, item));
        Instalaciones entera = antes;
        entera.*op.texto = o.Instalacion(1).*op.texto;
        const float calor = PotenciaCalefaccionDefecto(o.Activo(), entera);
        const float frio = PotenciaRefrigeracionDefecto(o.Activo(), entera);
        CrearEquipos(entera, "Rellenar", entradas, calor, frio, "");
        RedondearComoEnFichero(entera);
        CompletarLoQueElCalculoPide(entera, antes, servicio);
        // The pumps' differences as the panel shown derives them.
        DimensionarBombas(entera, servicio, calor, frio);
        EXPECT_EQ(Distintos(entera, o.Instalacion(1)), "") << "the whole refill against the window's";
        ++elegidos;
        ASSERT_NO_FATAL_FAILURE(o.Elegir(lista, original));
        if (!Distintos(antes, o.Instalacion(1)).empty()) {
          o.Instalacion(1) = antes;
          o.Mostrar(1);
        }
      }
    }
  }
  RecordProperty("elegidos", elegidos);
  EXPECT_GE(elegidos, 150) << "every item of every list that refills, every kind of every panel";
}

// The block's central boilers of hot water, and of hot water and heating,
// their store's volume typed: the store's loss and its coils follow the
// volume while they hold their proposal, and a loss typed stays. A
// cylinder of height 2 × its diameter, V = 1 m3: r = (1 / (6,28 × 2))^(1/3)
// = 0,4301 m, h = 4 r = 1,7205 m, its skin 6,28 r² + 6,28 h r = 1,1618 +
// 4,6473 = 5,8091 m², UA = 1,01 × that = 5,867 W/ºC. The coil on V / 100 =
// 10: −0,0051 × 100 + 0,3569 × 10 + 0,2701 = 3,329 m²; at 2 000 L, x = 20:
// −2,04 + 7,138 + 0,2701 = 5,368 m².
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, LaPerdidaYElSerpentinSiguenAlVolumenTecleado) {
  struct Panel {
    const char* servicio;
    const char* volumen;
    const char* ua;
    const char* uaMostrada;  // 5,867 at the edit's decimals
  };
  for (const Panel& p : {Panel{"ACS", "EditVolAcumACS", "EditUAACS", "5,87"},
                         Panel{"ACS+Calefaccion", "EditVolAcumMixto", "EditUAMixto", "5,9"}}) {
    SCOPED_TRACE(p.servicio);
    Obra o;
    ASSERT_NO_FATAL_FAILURE(HacerEnElBloque(o, p.servicio, 0, "1 Caldera"));
    ASSERT_EQ(o.Instalacion(1).LD_deposito, 2);
    ASSERT_NO_FATAL_FAILURE(o.Teclear(p.volumen, "1000"));
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    EXPECT_NEAR(o.Instalacion(1).UA_deposito, 5.867f, 0.005f);
    EXPECT_NEAR(o.Instalacion(1).AintermbD, 3.329f, 0.005f);
    EXPECT_NEAR(o.Instalacion(1).AintermbD2, 3.329f, 0.005f);
    EXPECT_EQ(o.ventana->Buscar<ui::TEdit>(p.ua)->Text(), p.uaMostrada) << "shown as it follows";
    ASSERT_NO_FATAL_FAILURE(o.Teclear(p.ua, "7"));
    ASSERT_NO_FATAL_FAILURE(o.Teclear(p.volumen, "2000"));
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    EXPECT_EQ(o.Instalacion(1).UA_deposito, 7) << "typed, kept";
    EXPECT_NEAR(o.Instalacion(1).AintermbD, 5.368f, 0.005f);
  }
}

// The road block's dwellings' electric stores, their volume typed: the
// element follows the volume while it holds its proposal, and one typed
// stays. A dwelling's store holds its day, 1 386 / 15 = 92,4 L, and its
// element a kilowatt per 100 L and one more, at most 3: trunc(0,924 + 1) =
// 1 kW, never less than its part of the busiest hour, 14 % of its day
// heated by 60 ºC, 0,14 × 92,4 × 4,184 × 60 / 3 600 = 0,90 kW. Typed at
// 2 200 L: min(trunc(22 + 1), 3) = 3 kW, its loss UA = 9,93 W/ºC (a
// cylinder twice as high as wide, r = (2,2 / 12,56)^(1/3) = 0,5595 m, its
// skin 6,28 r² + 6,28 × 4r × r = 9,83 m², × 1,01).
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, ElApoyoDelTermoSigueAlVolumenTecleado) {
  Obra o;
  ASSERT_NO_FATAL_FAILURE(HacerEnElBloque(o, "ACS", 1, "1 Termo electrico"));
  const DatosGenerales& d = o.Activo().GetDatosGenerales();
  float parte = 0;
  for (std::size_t dia = 1; dia <= 365; ++dia)
    if (const int tipo = d.TipoDia[dia]; tipo >= 1)
      for (std::size_t h = 1; h <= 24; ++h) parte = std::max(parte, d.Perfil(7, tipo - 1)[h]);
  ASSERT_EQ(parte, 14) << "the busiest hour of the block's schedule";
  ASSERT_NEAR(o.Instalacion(1).Volumen, 92.4f, 0.05f);
  EXPECT_EQ(o.Instalacion(1).QApoyoEquipo, 1);
  EXPECT_EQ(o.ventana->Buscar<ui::TEdit>("EditACSRApoyo")->Text(), "1,00");
  ASSERT_NO_FATAL_FAILURE(o.Teclear("EditVolAcumACS", "2200"));
  EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
  EXPECT_EQ(o.Instalacion(1).QApoyoEquipo, 3);
  EXPECT_EQ(o.Instalacion(1).QApoyoTermo, 3);
  EXPECT_NEAR(o.Instalacion(1).UA_deposito, 9.93f, 0.005f);
  EXPECT_EQ(o.ventana->Buscar<ui::TEdit>("EditACSRApoyo")->Text(), "3,00") << "shown as it follows";
  ASSERT_NO_FATAL_FAILURE(o.Teclear("EditACSRApoyo", "5"));
  ASSERT_NO_FATAL_FAILURE(o.Teclear("EditVolAcumACS", "100"));
  EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
  EXPECT_EQ(o.Instalacion(1).QApoyoEquipo, 5) << "typed, kept";
}

// ---------------------------------------------------------------------------
// The emitter units' fans on the load their emitters carry
// ---------------------------------------------------------------------------

// The road block's central plants with fan-coils: a combined boiler, the
// combined hybrid, a chiller. The fans' flow is the load the emitters carry
// at 250 m3/h a kW (3 600 / 14,4). The combined plant's box shows 104,44 kW,
// the block's heat and hot water its generator heats; the hot water goes to
// the store, never through the fan-coils, which carry the heat alone: the
// block's 1 240,5 m² at zone D's 55 W/m² = 68,2275 kW, 68,23 × 250 =
// 17 058 m3/h (the zone pump's 11 752 L/h carry the same 68,23 kW at 5 ºC).
// The chiller's box shows the cold the fan-coils carry: 88,61 kW × 250 =
// 22 152,5 m3/h (the boxes' two decimals leave 250 × 0,005 = 1,25 m3/h
// either way). With the plant's
// power typed at twice, every item of every list that refills tried and set
// back, the use chosen and given back and the powers typed back, the flow
// is still that; the plant typed at twice and tried over every list
// certifies with the letters and the fans' electricity of the same plant
// typed and left alone.
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, ElCaudalDeLosFancoilsEsElDeLaCargaPorCadaCamino) {
  struct Caso {
    const char* servicio;
    const char* tipo;
    const char* potencia;  // the edit of the power its box shows
    const char* mostrada;  // as it shows it
    float caudal;          // m3/h, by hand
    bool certificar;
  };
  const Caso casos[] = {
      {"ACS+Calefaccion", "1 Caldera", "EditQcalorMixto", "104,44", 68.23f * 250, true},
      {"ACS+Calefaccion", "1 BC aire-agua + 1 Caldera", "EditQcalorMixto2", "104,44", 68.23f * 250, false},
      {"Refrigeracion", "Enfriadora agua cond.aire", "EditQTRefRefri", "88,61", 88.61f * 250, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio) + " " + c.tipo);
    Obra o;
    ASSERT_NO_FATAL_FAILURE(HacerEnElBloque(o, c.servicio, 0, c.tipo));
    ASSERT_EQ(o.Instalacion(1).Emisor, "Fancoil");
    auto* potencia = o.ventana->Buscar<ui::TEdit>(c.potencia);
    ASSERT_NE(potencia, nullptr);
    EXPECT_EQ(potencia->Text(), c.mostrada);
    const float creado = o.Instalacion(1).CaudalVent;
    EXPECT_NEAR(creado, c.caudal, 1.25f + 0.5f) << "the emitters' load at 250 m3/h a kW, as the file keeps it";
    EXPECT_EQ(o.Instalacion(1).NEmisores, 1) << "one emitter takes it";
    // Typed at twice, the plant alone.
    const std::string doble = rtl::FormatVentana(2 * rtl::ParseNumber(c.mostrada).value_or(0), 8, 2);
    ASSERT_NO_FATAL_FAILURE(o.Teclear(c.potencia, doble));
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    EXPECT_EQ(o.Instalacion(1).CaudalVent, creado) << "a typed power leaves the fans on the load";
    Certificado solo;
    if (c.certificar) {
      solo = Certificar(o);
      o.Abrir();
      ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
    }
    const Instalaciones tecleada = ComoEnFichero(o.Instalacion(1));
    // Every road.
    int idas = 0;
    ASSERT_NO_FATAL_FAILURE(ProbarCadaItemQueRellena(o, c.servicio, [&](const std::string&, const std::string&) {
      EXPECT_EQ(o.Instalacion(1).CaudalVent, creado) << "tried and set back";
      ++idas;
    }));
    EXPECT_GE(idas, 3) << "its feeds, layouts and emitters";
    EXPECT_EQ(Distintos(tecleada, o.Instalacion(1)), "");
    if (c.certificar) {
      const Certificado recorrido = Certificar(o);
      EXPECT_EQ(recorrido.letras, solo.letras);
      EXPECT_NEAR(recorrido.ventiladores, solo.ventiladores, 1e-6 * solo.ventiladores);
      EXPECT_GT(solo.ventiladores, 0);
      o.Abrir();
      ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
    }
    ASSERT_NO_FATAL_FAILURE(o.Teclear(c.potencia, c.mostrada));
    EXPECT_EQ(o.Instalacion(1).CaudalVent, creado) << "the power typed back";
    // The use chosen and given back leaves the block one dwelling, with the
    // draw of one: the flow "Crear" gives the plant made after both uses.
    ASSERT_NO_FATAL_FAILURE(UsoYVuelta(o, kPiso, kBloque));
    const float seguido = o.Instalacion(1).CaudalVent;
    ASSERT_NO_FATAL_FAILURE(HacerEnElBloque(o, c.servicio, 0, c.tipo, {kPiso, kBloque}));
    EXPECT_EQ(seguido, o.Instalacion(1).CaudalVent) << "the use chosen and given back";
  }
}

// The road block with its combined central boiler as "Crear" made it in the
// release before, saved by that release: its fan-coils' flow then sized on
// the heat and the hot water, 104,44 × 250 = 26 109 m3/h as the file keeps
// it. Opened, the plant keeps the flow it stores (it was read, never
// proposed): shown, every list that refills tried and set back, the use
// chosen and given back. Rated on it, its fans draw what the plant made now
// draws in the same hours, times 26 109 over the 17 058 m3/h of now.
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, UnBloqueGuardadoAntesConservaElCaudalQueGuarda) {
  constexpr float kGuardado = 26109;
  Obra ahora;
  ASSERT_NO_FATAL_FAILURE(HacerEnElBloque(ahora, "ACS+Calefaccion", 0, "1 Caldera"));
  const float propuesto = ahora.Instalacion(1).CaudalVent;
  ASSERT_NEAR(propuesto, 68.23f * 250, 1.75f);
  const Certificado nuevo = Certificar(ahora);

  Obra o;
  o.host.FicheroAbrir(std::string(PV_SOURCE_DIR) + "/app/ui/systems/tests/fixtures/bloque_mixto_anterior.xml");
  o.form->ModoApertura = "Nuevo";
  ASSERT_TRUE(o.form->CargarProyecto()) << o.Mensajes();
  EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
  ASSERT_EQ(o.Activo().NumSistemasResidenciales(), 1);
  ASSERT_EQ(o.Instalacion(1).Seleccion, "1 Caldera");
  EXPECT_EQ(o.Instalacion(1).CaudalVent, kGuardado) << "as read";
  o.Abrir();
  ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
  EXPECT_EQ(o.Instalacion(1).CaudalVent, kGuardado) << "shown";
  int idas = 0;
  ASSERT_NO_FATAL_FAILURE(ProbarCadaItemQueRellena(o, "ACS+Calefaccion", [&](const std::string&, const std::string&) {
    EXPECT_EQ(o.Instalacion(1).CaudalVent, kGuardado) << "tried and set back";
    ++idas;
  }));
  EXPECT_GE(idas, 3);
  const Certificado guardado = Certificar(o);
  EXPECT_GT(nuevo.ventiladores, 0);
  EXPECT_NEAR(guardado.ventiladores / nuevo.ventiladores, kGuardado / propuesto, 1e-4);
  ASSERT_NO_FATAL_FAILURE(UsoYVuelta(o, kPiso, kBloque));
  EXPECT_EQ(o.Instalacion(1).CaudalVent, kGuardado) << "the use chosen and given back";
}

// ---------------------------------------------------------------------------
// An input follows its typed power until it is typed itself
// ---------------------------------------------------------------------------

// Types `texto` into the edit and reads what the panel then shows in `otro`.
std::string TeclearYLeer(Obra& o, const char* edit, const std::string& texto, const char* otro) {
  o.Teclear(edit, texto);
  EXPECT_TRUE(o.host.mensajes.empty()) << edit << " " << texto << o.Mensajes();
  o.host.Limpiar();
  return o.ventana->Buscar<ui::TEdit>(otro)->Text();
}

// The road block's heat pumps and cold units, made by the window, their
// power typed: each follows at its kind's ratio, worked by hand as the edits
// of two decimals show them; an input typed stays through later powers.
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, ElConsumoSigueALaPotenciaTecleadaHastaQueSeTeclea) {
  struct Paso {
    const char* potencia;  // typed
    const char* derivado;  // shown after
  };
  struct Caso {
    const char* servicio;
    int tipologia;
    const char* tipo;
    const char* editPotencia;
    const char* editDerivado;
    const char* propuesta;  // the power and the figure the window proposes
    const char* propuestoDerivado;
    std::vector<Paso> pasos;  // the last gives the proposal back
    const char* tecleado;     // a figure typed, within its ties at every power of the steps
  };
  const Caso casos[] = {
      // 68,2275 kW of heat at a COP of 3: 22,7425; then 136,46 / 3 = 45,486…
      // and 204,69 / 3 = 68,23. Typed 34,11: a COP from 2 to 6.
      {"Calefaccion", 0, "1 BC aire-agua", "EditCalorCale", "EditWeCale", "68,23", "22,74",
       {{"136,46", "45,49"}, {"204,69", "68,23"}, {"68,23", "22,74"}}, "34,11"},
      // 62,025 / 0,7 = 88,607 kW of cold at 0,4 kW a kW: 35,443; then
      // 0,4 × 177,22 = 70,888. Typed 53,16: from 1,67 to 3,33.
      {"Refrigeracion", 0, "Enfriadora agua cond.aire", "EditQTRefRefri", "EditWeRefRefri", "88,61", "35,44",
       {{"177,22", "70,89"}, {"88,61", "35,44"}}, "53,16"},
      // The block's 1 386 litres a day heated 45 ºC at half a day:
      // 1 386 × 0,5 × 4,18 × 45 / 3 600 = 36,209 kW, at a COP of 3 12,070;
      // then 72,42 / 3 = 24,14. Typed 18,11: a COP from 2 to 4.
      {"ACS", 0, "1 BC aire-agua", "EditCalorACS", "EditWeACS", "36,21", "12,07",
       {{"72,42", "24,14"}, {"36,21", "12,07"}}, "18,11"},
      // A split's unit of 2 kW of heat for 1 kW; 3 kW for 0,5 × 3 = 1,5.
      {"Calefaccion+Refrigeracion", 1, "Equipo Split", "EditCalorCaleRefri", "EditWeCalCaleRefri", "2,00", "1,00",
       {{"3", "1,50"}, {"2", "1,00"}}, "1,20"},
      // Its 2 kW of cold for 0,9 kW and 1,5 kW sensible: 3 kW for 1,35 and 2,25.
      {"Calefaccion+Refrigeracion", 1, "Equipo Split", "EditQTRefCaleRefri", "EditWeRefCaleRefri", "2,00", "0,90",
       {{"3", "1,35"}, {"2", "0,90"}}, "1,20"},
      {"Calefaccion+Refrigeracion", 1, "Equipo Split", "EditQTRefCaleRefri", "EditQSRefCaleRefri", "2,00", "1,50",
       {{"3", "2,25"}, {"2", "1,50"}}, "1,40"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio) + " " + c.tipo + " " + c.editDerivado);
    Obra o;
    ASSERT_NO_FATAL_FAILURE(HacerEnElBloque(o, c.servicio, c.tipologia, c.tipo));
    EXPECT_EQ(o.ventana->Buscar<ui::TEdit>(c.editPotencia)->Text(), c.propuesta);
    EXPECT_EQ(o.ventana->Buscar<ui::TEdit>(c.editDerivado)->Text(), c.propuestoDerivado);
    const Instalaciones creada = ComoEnFichero(o.Instalacion(1));
    for (const Paso& p : c.pasos) EXPECT_EQ(TeclearYLeer(o, c.editPotencia, p.potencia, c.editDerivado), p.derivado);
    EXPECT_EQ(Distintos(creada, o.Instalacion(1)), "") << "the proposal typed back";
    // Typed, it stays whatever power follows.
    EXPECT_EQ(TeclearYLeer(o, c.editDerivado, c.tecleado, c.editDerivado), c.tecleado);
    for (const Paso& p : c.pasos)
      EXPECT_EQ(TeclearYLeer(o, c.editPotencia, p.potencia, c.editDerivado), c.tecleado) << p.potencia;
  }
}

// ---------------------------------------------------------------------------
// A plant read without what a new one gets
// ---------------------------------------------------------------------------

// The project saved with the main window's "Guardar", its text changed by
// `cambiar`, and opened again; the boxes the opening showed.
std::vector<std::string> GuardarCambiarYAbrir(Obra& o, const fs::path& fichero,
                                              const std::function<std::string(std::string)>& cambiar) {
  o.ventana.reset();
  o.host.FicheroGuardar(fichero.string());
  EXPECT_TRUE(ui::prueba::Pulsar(o.form->SBGuardar));
  std::string texto;
  {
    std::ifstream f(fichero, std::ios::binary);
    texto.assign(std::istreambuf_iterator<char>(f), {});
  }
  {
    std::ofstream f(fichero, std::ios::binary | std::ios::trunc);
    f << cambiar(texto);
  }
  o.host.Limpiar();
  o.host.FicheroAbrir(fichero.string());
  o.form->ModoApertura = "Nuevo";
  EXPECT_TRUE(o.form->CargarProyecto()) << o.Mensajes();
  std::vector<std::string> cajas = o.host.Textos();
  o.host.Limpiar();
  o.Abrir();
  o.Mostrar(1);
  return cajas;
}

// Every leaf `hoja` of the text given `valor`.
std::string Poner(std::string texto, const std::string& hoja, const std::string& valor) {
  return std::regex_replace(texto, std::regex("<" + hoja + " name=\"[^\"]*\"/>"),
                            "<" + hoja + " name=\"" + valor + "\"/>");
}

// Every leaf of a curve family removed.
std::string Quitar(const std::string& texto, const std::string& familia) {
  return std::regex_replace(texto, std::regex("[ \t]*<(" + familia + ")[0-9]? name=\"[^\"]*\"/>\r?\n"), "");
}

// The road block's central chiller saved with its cold power, its input and
// every cold curve at 0 (its sensible part kept: the block's 62,025 kW), and
// its central heat pump saved with its power and input at 0 and without its
// heat curves: each opens with one box that names what it takes (10 kW and
// the input of 10 kW at its kind's ratio, 0,4 × 10 = 4 and 10 / 3 = 3,33,
// the chiller's sensible part 0,7 × 10 = 7; its kind's curves), follows the
// real power typed (88,61 kW for 35,44; 68,23 for 22,74) and stores then
// what the window made; both certify with the letters of the plant the
// window made.
TEST_F(CadaCifraPropuestaSeaCualSeaElCamino, UnEquipoLeidoSinCurvasNiPotenciaCertificaConSuPotencia) {
  struct Caso {
    const char* servicio;
    const char* tipo;
    std::vector<const char*> ceros;  // leaves saved as 0
    const char* curvas;              // curve families left out
    const char* editPotencia;
    const char* real;
    std::vector<const char*> dichos;  // in the box
  };
  const Caso casos[] = {
      {"Refrigeracion",
       "Enfriadora agua cond.aire",
       {"QFrioTot1", "WeFrio1", "aR0", "aR1", "aR2", "aR3", "aR4", "aR5", "eR0", "eR1", "eR2", "eR3", "eR4", "eR5",
        "eR6", "bR0", "bR1", "bR2", "bR3", "bR4", "bR5", "cR0", "cR1", "cR2", "cR3"},
       nullptr,
       "EditQTRefRefri",
       "88,61",
       {"QFrioTot1: ", "se toma un valor de: 10 kW, el de una instalación nueva", "WeFrio1: ",
        "se toma un valor de: 4 kW, el de una instalación nueva", "QFrioSen1: ",
        "'62,03' kW va con «Refrigeración: Total (kW)», que no se daba, se toma un valor de: 7 kW",
        "curva de capacidad de frío"}},
      {"Calefaccion",
       "1 BC aire-agua",
       {"QcalorBC1", "WeCalor1"},
       "aaQ|abQ|baQ|bbQ|cQ|TeCambio",
       "EditCalorCale",
       "68,23",
       {"QcalorBC1: ", "se toma un valor de: 10 kW, el de una instalación nueva", "WeCalor1: ",
        "se toma un valor de: 3,33 kW, el de una instalación nueva", "curvas de capacidad de calor"}},
  };
  const fs::path fichero = CarpetaPrograma() / "proyectos" / "leido_sin_curvas.xml";
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio) + " " + c.tipo);
    Obra o;
    ASSERT_NO_FATAL_FAILURE(HacerEnElBloque(o, c.servicio, 0, c.tipo));
    EXPECT_EQ(o.ventana->Buscar<ui::TEdit>(c.editPotencia)->Text(), c.real);
    const Instalaciones hecha = ComoEnFichero(o.Instalacion(1));
    const Certificado delaVentana = Certificar(o);
    const std::vector<std::string> cajas = GuardarCambiarYAbrir(o, fichero, [&](std::string t) {
      for (const char* h : c.ceros) t = Poner(t, h, "0");
      return c.curvas != nullptr ? Quitar(t, c.curvas) : t;
    });
    ASSERT_EQ(cajas.size(), 1u) << ::testing::PrintToString(cajas);
    for (const char* d : c.dichos) EXPECT_NE(cajas[0].find(d), std::string::npos) << d << "\n" << cajas[0];
    EXPECT_EQ(motor::RechazosAntesDeCalcular(o.Activo()).size(), 0u) << o.Rechazos();
    o.host.Limpiar();
    o.Teclear(c.editPotencia, c.real);
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    EXPECT_EQ(Distintos(hecha, o.Instalacion(1)), "") << "read, its real power typed, as the window made it";
    const Certificado leida = Certificar(o);
    EXPECT_EQ(leida.letras, delaVentana.letras);
  }
}

}  // namespace
}  // namespace equipos::prueba
