// "Crear" at every size the window takes: the roads' shop made anew by the
// quick generator at floors from a flat's to the largest the floor's edit
// takes, in three places (a summer-4 zone among them), and every panel and
// generator kind of the add-service group created on it in turn. Every
// figure the window proposes is one the rule book takes: where one unit's
// figure would pass its bound, the plant is that many like units (the
// generators and stores' count, the emitters a unit), each within it; and
// the building passes the check before a run. A sample of every panel
// certifies, its fans rated on flow × count × the hours they run, its hot
// water held by what "Crear" proposed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/main/asistente_reglas.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/propuestas.h"
#include "app/ui/systems/tests/obra_equipos.h"
#include "platform/rtl/numeros.h"

namespace equipos::prueba {
namespace {

// The floors (m²), the largest the floor's edit takes last.
constexpr double kSuelos[] = {50, 1000, 10600, 28000, 100000, 900000};
constexpr int kNumSuelos = static_cast<int>(std::size(kSuelos));

// The places: the shop's own Valencia (B3), Sevilla (B4, the summer zone of
// the most cold) and Burgos (E1, the winter zone of the most heat).
struct Lugar {
  const char* provincia;  // none: the shop's own place
  const char* zona;
};
const Lugar kLugares[] = {{nullptr, "B3"}, {"Sevilla", "B4"}, {"Burgos", "E1"}};

// What a certifier types into the quick generator for a shop of `suelo` m²
// 3 m high: up to 1 300 m² on one storey, then storeys of 1 000 m², at most
// twenty; the slab and the roof a storey's floor, four facades of a square
// plan, two windows on the south.
asistente::EntradasAsistente Medidas(const Edificio& e, double suelo, const std::string& criterio) {
  const double plantas = suelo <= 1300 ? 1 : std::min(20.0, std::round(suelo / 1000));
  const double planta = suelo / plantas;
  const auto texto = [](double v) { return rtl::FormatShortest(std::round(v * 10) / 10, ','); };
  asistente::EntradasAsistente in;
  in.periodo = "Despues_2019";
  in.usoIndice = e.GetDatosGenerales().PerfilUso;
  in.usoTexto = listas_titulo::Usos[static_cast<std::size_t>(in.usoIndice)];
  in.superficie = texto(suelo);
  in.volumen = texto(suelo * 3);
  in.suelo = in.cubierta = texto(planta);
  for (int o : {0, 1, 3, 5}) in.fachadas[static_cast<std::size_t>(o)] = texto(std::sqrt(planta) * 3 * plantas);
  in.huecos[0][3] = "2";
  in.puerta = asistente::Puerta::Ninguna;
  in.instalacion = "1 Caldera";
  in.individual = false;
  in.criterioACS = criterio;
  return in;
}

// The hot-water draws the shop is made with: the generator's own
// criterion, and a hospital's, whose stores pass the largest one the rule
// book takes.
const char* const kCriterios[] = {"Oficinas", "Hospitales y clínicas"};

// The shop in `l` made anew at `suelo` m², drawing the hot water of
// `criterio`, without systems: the roads' shop opened, its province chosen
// on the main window (its capital, and the zone of its altitude), the quick
// generator run on it.
void Tienda(Obra& o, const Lugar& l, double suelo, const std::string& criterio = kCriterios[0]) {
  o.ventana.reset();
  o.host.Limpiar();
  // The question about the changes of the project open answered "No".
  if (o.form->ProyectoModificado()) o.host.Responder(rtl::Respuesta::No);
  ASSERT_NO_FATAL_FAILURE(o.AbrirFixture("local_comercial.xml"));
  if (l.provincia != nullptr) {
    TForm1& f = *o.form;
    f.PageControl1->SetActivePage(f.TSTituloAutor);
    if (f.PageControl3->ActivePage() != f.TabSheet2) {
      ASSERT_TRUE(ElegirPagina(f.TabSheet2));
    }
    ASSERT_TRUE(ElegirItem(f.CBProvinciaxml, l.provincia));
  }
  ASSERT_EQ(o.Activo().GetLocalizacion().ZonaClimatica, l.zona);
  o.host.Limpiar();
  ASSERT_TRUE(asistente::ConstruirEdificioAsistente(o.Activo(), Medidas(o.Activo(), suelo, criterio),
                                                    CarpetaPrograma() / "database" / "ValoresDefectoU.xml"))
      << o.Mensajes();
  ASSERT_EQ(o.Activo().GetRecinto(0)->Suelo_habitable_m2, static_cast<float>(suelo));
  while (o.Activo().NumSistemasResidenciales() > 0) o.Activo().BorrarSistemaResidencial(0);
  // "Con equipos por defecto" ticked: a plant of one service leaves the
  // others to the default equipment.
  DatosGenerales d = o.Activo().GetDatosGenerales();
  d.Equipos_Defecto = "SI";
  o.Activo().SetDatosGenerales(d);
  o.host.Limpiar();
}

// The building's one system taken away, the window shown on none.
void Quitar(Obra& o) {
  o.ventana->OlvidarDestino();
  while (o.Activo().NumSistemasResidenciales() > 0) o.Activo().BorrarSistemaResidencial(0);
  o.ventana->MostrarListaSistemas();
}

std::string Nombre(const Generador& g, const Lugar& l, double suelo, const std::string& criterio = kCriterios[0]) {
  return std::string(g.servicio->texto) + " " + TextoTipologia(g.tipologia) + " «" + g.tipo + "», " + l.zona +
         ", " + rtl::FormatShortest(suelo, ',') + " m², " + criterio;
}

// What stops system 1 of the building as "Crear" made it: each figure the
// rule book refuses (its own range lookup), and what the check before a run
// names.
std::vector<std::string> Rechazos(Obra& o) {
  std::vector<std::string> r;
  for (const rangos::FueraDeRango& f : rangos::ValoresFueraDeRango(o.Activo()))
    r.push_back("libro: " + f.sistema + " · " + f.campo + ": " + f.motivo);
  for (const motor::Rechazo& x : motor::RechazosAntesDeCalcular(o.Activo()))
    r.push_back("antes del cálculo: " + x.sistema + " · " + x.campo + ": " + x.motivo);
  return r;
}

// The hot-water panels.
bool DeAcs(const Generador& g) {
  return g.servicio->texto == std::string("ACS") || g.servicio->texto == std::string("ACS+Calefaccion");
}

// A certification of the building, with the hot water as its plant holds
// it: no word of a store that does not reach its temperature, no hot water
// left uncovered for the default equipment.
void CertificarConSuAcs(Obra& o, bool acs, const std::string& nombre) {
  SCOPED_TRACE(nombre);
  const BaseCalculo b = o.Certificar();
  EXPECT_TRUE(b.TieneResultados());
  for (const std::string& m : o.host.Textos())
    EXPECT_EQ(m.find("no se consigue la temperatura mínima del ACS"), std::string::npos) << m;
  if (!acs) return;
  const instal::CoberturaServicio c = instal::CoberturaServicios(o.Activo())[0];
  EXPECT_GT(c.demanda, 0);
  EXPECT_EQ(c.noCubierta, 0) << "ACS no cubierta: " << c.Porcentaje() << " %";
}

class CrearACualquierTamano : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
    ASSERT_NO_FATAL_FAILURE(Tienda(o, kLugares[0], kSuelos[0]));
    generadores = GeneradoresDeLaVentana(o);
    ASSERT_GE(generadores.size(), 30u);
  }

  // The kind of the panel of `servicio` and typology item `tipologia`.
  const Generador* De(const char* servicio, int tipologia, const char* tipo) const {
    for (const Generador& g : generadores)
      if (g.servicio->texto == std::string(servicio) && g.tipologia == tipologia && g.tipo == tipo) return &g;
    return nullptr;
  }

  // The shop in `l` at `suelo` m² with the plant of `g` made by "Crear" in
  // «Completo», system 1 shown.
  void CrearEnCompleto(const Lugar& l, double suelo, const Generador* g) {
    ASSERT_NE(g, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tienda(o, l, suelo));
    DatosGenerales d = o.Activo().GetDatosGenerales();
    d.Modo_Vision = "Completo";
    o.Activo().SetDatosGenerales(d);
    o.Abrir();
    ASSERT_NO_FATAL_FAILURE(o.Crear(*g->servicio, g->tipologia, g->tipo));
    ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
  }

  Obra o;
  std::vector<Generador> generadores;
};

// The matrix: every panel × kind × floor × place made by "Crear", nothing
// the rule book or the check before a run refuses; the plants past one
// unit's bounds are like units.
TEST_F(CrearACualquierTamano, CadaPanelTipoSueloYZonaPasaLaComprobacion) {
  // The largest floor the floor's edit takes.
  ASSERT_EQ(kSuelos[kNumSuelos - 1], rangos::RangoDeClave("Area")->maximo);
  std::vector<std::string> fallos;
  int hechos = 0, repartidos = 0, depositos = 0, conEmisores = 0, esperados = 0;
  const double volumenMaximo = rangos::CampoDe(&Instalaciones::Volumen)->rango.maximo;
  for (const std::string criterio : kCriterios)
    for (const Lugar& l : kLugares)
      for (double suelo : kSuelos) {
        ASSERT_NO_FATAL_FAILURE(Tienda(o, l, suelo, criterio));
        o.Abrir();
        for (const Generador& g : generadores) {
          // The hospital's draw for the panels that heat hot water.
          if (criterio != kCriterios[0] && !DeAcs(g)) continue;
          ++esperados;
          const std::string nombre = Nombre(g, l, suelo, criterio);
          o.Crear(*g.servicio, g.tipologia, g.tipo);
          if (o.Activo().NumSistemasResidenciales() != 1) {
            fallos.push_back(nombre + ": no se crea" + o.Mensajes());
            Quitar(o);
            continue;
          }
          for (const std::string& r : Rechazos(o)) fallos.push_back(nombre + ": " + r);
          const Instalaciones& i = o.Instalacion(1);
          repartidos += i.NEquipos > 1 && g.tipologia == 0;
          depositos += i.NEquipos > 1 && i.Volumen * 1.01 * i.NEquipos > volumenMaximo;
          conEmisores += i.NEmisores > 1;
          ++hechos;
          Quitar(o);
        }
      }
  EXPECT_EQ(hechos, esperados);
  EXPECT_GT(repartidos, 0) << "a central plant past one unit's bounds";
  EXPECT_GT(depositos, 0) << "stores that hold more than the largest one";
  EXPECT_GT(conEmisores, 0) << "fans past one emitter's flow";
  std::string t;
  for (std::size_t k = 0; k < fallos.size() && k < 400; ++k) t += "\n  " + fallos[k];
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " fallos:" << t;
}

// A sample of every panel certified: every kind of the two hot-water
// panels, each at a floor, a place and a draw of its own (by turns, so that
// the sample holds every floor, every place and both draws) and again at
// the largest floor drawing a hospital's hot water in Burgos, whose mains
// are the coldest of the three; and the first kind of every other panel and
// typology. Each certifies with its hot water held by what "Crear"
// proposed: no word of a store that misses its temperature, none of its
// draw left to the default equipment.
TEST_F(CrearACualquierTamano, UnaMuestraDeCadaPanelCertifica) {
  struct Caso {
    const Generador* g;
    const Lugar* lugar;
    double suelo;
    std::string criterio;
  };
  std::vector<Caso> casos;
  for (std::size_t j = 0; j < generadores.size(); ++j) {
    const Generador& g = generadores[j];
    const bool primero = j == 0 || generadores[j - 1].servicio != g.servicio ||
                         generadores[j - 1].tipologia != g.tipologia;
    if (!DeAcs(g) && !primero) continue;
    const std::size_t n = casos.size();
    casos.push_back({&g, &kLugares[n % std::size(kLugares)], kSuelos[n % kNumSuelos],
                     DeAcs(g) ? kCriterios[(n / 2) % 2] : kCriterios[0]});
    if (DeAcs(g)) casos.push_back({&g, &kLugares[2], kSuelos[kNumSuelos - 1], kCriterios[1]});
  }
  std::set<std::string> paneles;
  std::set<double> suelos;
  for (const Caso& c : casos) {
    const std::string nombre = Nombre(*c.g, *c.lugar, c.suelo, c.criterio);
    SCOPED_TRACE(nombre);
    ASSERT_NO_FATAL_FAILURE(Tienda(o, *c.lugar, c.suelo, c.criterio));
    o.Abrir();
    ASSERT_NO_FATAL_FAILURE(o.Crear(*c.g->servicio, c.g->tipologia, c.g->tipo));
    ASSERT_EQ(o.Activo().NumSistemasResidenciales(), 1);
    ASSERT_EQ(Rechazos(o), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(CertificarConSuAcs(o, DeAcs(*c.g), nombre));
    paneles.insert(c.g->servicio->texto);
    suelos.insert(c.suelo);
  }
  EXPECT_EQ(paneles.size(), 5u);
  EXPECT_EQ(suelos.size(), std::size(kSuelos));
  RecordProperty("certificados", static_cast<int>(casos.size()));
}

// The fans of a central heat pump with fan-coils in Sevilla (B4) on
// 28 000 m²: the cold the emitters carry, 28 000 × 60 W/m² = 1 680 kW of
// sensible cold, 1 680 / 0,7 = 2 400 kW in all (above the heat, 28 000 ×
// 45 W/m² = 1 260 kW), at 250 m3/h a kW is 600 000 m3/h, past the 500 000
// one fan takes: two emitters of 300 000 m3/h on one unit. Each hour the
// fans run they draw 2 × 300 000 / 3 600 × 125 Pa / 0,6 = 34 722 W, in
// every hour with a heating or a cooling load, and the year's fans
// electricity is that times those hours.
TEST_F(CrearACualquierTamano, LosVentiladoresSonCaudalPorEmisoresPorHoras) {
  ASSERT_NO_FATAL_FAILURE(CrearEnCompleto(kLugares[1], 28000, De("Calefaccion+Refrigeracion", 0, "1 BC aire-agua")));
  const Instalaciones& i = o.Instalacion(1);
  EXPECT_EQ(i.Emisor, "Fancoil");
  EXPECT_EQ(i.NEquipos, 1);
  EXPECT_EQ(i.NEmisores, 2);
  EXPECT_NEAR(i.CaudalVent, 300000, 0.5);
  EXPECT_EQ(i.SaltoPVent, 125);
  EXPECT_NEAR(i.rendVent, 0.6f, 1e-6);
  ASSERT_EQ(Rechazos(o), std::vector<std::string>{});
  const BaseCalculo b = o.Certificar();
  ASSERT_TRUE(b.TieneResultados());
  constexpr double kPotencia = 2 * 300000.0 / 3600 * 125 / 0.6;  // W
  Recinto& z = *o.Activo().GetRecinto(0);
  for (const auto& [serie, mensual, nombre] :
       {std::tuple{instal::ConsumoVentiladoresHora, &BaseCalculo::ElecVentiladoresCalefaccion, "calefacción"},
        std::tuple{instal::ConsumoVentiladoresRefrigeracionHora, &BaseCalculo::ElecVentiladoresRefrigeracion,
                   "refrigeración"}}) {
    SCOPED_TRACE(nombre);
    int horas = 0;
    for (int h = 1; h <= 8760; ++h) {
      const double w = instal::Serie(z, serie)[h];
      if (w == 0) continue;
      ++horas;
      ASSERT_NEAR(w, kPotencia, 1e-4 * kPotencia) << "hour " << h;
    }
    double anual = 0;
    for (std::size_t m = 1; m <= 12; ++m) anual += (b.*mensual)[m];
    EXPECT_GT(horas, 0);
    EXPECT_NEAR(anual, kPotencia * horas / 1000, 1e-4 * anual) << horas << " h";
  }
}

// The counts shown where the certifier reads them. A central boiler with
// fan-coils heating the shop's 100 000 m² in Valencia: 100 000 × 45 W/m²
// = 4 500 kW, whose 1 125 000 m3/h three emitters of 375 000 m3/h carry,
// the count beside the units' in «Completo» with the fans' data; at
// 900 000 m², 40 500 kW on two like units (its zone pump would pass 100 m
// over the whole floor: 0,12 × √900 000 + 2 = 115,8 m), each of 20 250 kW,
// the units' count shown as the panel keeps it.
TEST_F(CrearACualquierTamano, LasCuentasSeMuestranJuntoASusCifras) {
  const Generador* g = De("Calefaccion", 0, "1 Caldera");
  ASSERT_NO_FATAL_FAILURE(CrearEnCompleto(kLugares[0], 100000, g));
  EXPECT_EQ(o.Instalacion(1).Emisor, "Fancoil");
  auto* emisores = o.ventana->Buscar<ui::TEdit>("NemisoresCale");
  ASSERT_NE(emisores, nullptr);
  EXPECT_TRUE(emisores->Showing());
  EXPECT_TRUE(o.ventana->Buscar<ui::TLabel>("Label6")->Visible());
  EXPECT_EQ(emisores->Text(), "3");
  EXPECT_EQ(o.ventana->Buscar<ui::TEdit>("EEmiCaudalCale")->Text(), "375000");
  EXPECT_EQ(o.ventana->Buscar<ui::TEdit>("ENEquiposCale")->Text(), "1");
  // «Simplificado» hides the fans' data, and their count with them.
  ASSERT_TRUE(ElegirItem(o.ventana->RGModo_Vision2, 0));
  ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
  EXPECT_FALSE(emisores->Showing());
  EXPECT_EQ(o.Instalacion(1).NEmisores, 3) << "and stores nothing";

  ASSERT_NO_FATAL_FAILURE(CrearEnCompleto(kLugares[0], 900000, g));
  EXPECT_EQ(o.Instalacion(1).NEquipos, 2);
  EXPECT_EQ(o.Instalacion(1).QcalorCaldera1, 20250);
  auto* equipos = o.ventana->Buscar<ui::TEdit>("ENEquiposCale");
  EXPECT_TRUE(equipos->Showing());
  EXPECT_EQ(equipos->Text(), "2");
  // Read by the certifier, kept by every store of the panel.
  ASSERT_NO_FATAL_FAILURE(o.Teclear("EditQcalorCale", "20000"));
  EXPECT_EQ(o.Instalacion(1).NEquipos, 2);
  EXPECT_EQ(o.Instalacion(1).QcalorCaldera1, 20000);
}

// A count typed is kept; a flow and count that together hold the proposal
// follow it. The same boiler on 100 000 m²: the emitters typed at four,
// the flow left at three's 375 000 m3/h, is the certifier's plant (4 ×
// 375 000 = 1 500 000 is no proposal): every list that refills tried and
// set back, and the floor grown to 120 000 m², keep both. Typed at five
// with 225 000 m3/h each, 1 125 000 m3/h together, it holds the proposal:
// the floor grown to 120 000 m² (5 400 kW, 1 350 000 m3/h) keeps the five
// and gives each 270 000 m3/h.
TEST_F(CrearACualquierTamano, UnaCuentaTecleadaSeQuedaYLaQueSostieneLaPropuestaLaSigue) {
  const Generador* g = De("Calefaccion", 0, "1 Caldera");
  struct Caso {
    const char* emisores;
    const char* caudal;  // empty: left as proposed
    int emisoresTras;
    float caudalTras;
  };
  for (const Caso& c : {Caso{"4", "", 4, 375000}, Caso{"5", "225000", 5, 270000}}) {
    SCOPED_TRACE(c.emisores);
    ASSERT_NO_FATAL_FAILURE(CrearEnCompleto(kLugares[0], 100000, g));
    ASSERT_NO_FATAL_FAILURE(o.Teclear("NemisoresCale", c.emisores));
    if (*c.caudal != '\0') {
      ASSERT_NO_FATAL_FAILURE(o.Teclear("EEmiCaudalCale", c.caudal));
    }
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    const Instalaciones tecleada = o.Instalacion(1);
    ASSERT_NO_FATAL_FAILURE(ProbarCadaItemQueRellena(o, "Calefaccion", [&](const std::string&, const std::string&) {
      EXPECT_EQ(o.Instalacion(1).NEmisores, tecleada.NEmisores) << "tried and set back";
      EXPECT_EQ(o.Instalacion(1).CaudalVent, tecleada.CaudalVent) << "tried and set back";
    }));
    o.ventana.reset();
    const Propuestas antes = PropuestasDe(o.Activo());
    o.Activo().GetRecinto(0)->Suelo_habitable_m2 = 120000;
    SeguirPropuestas(o.Activo(), antes);
    EXPECT_EQ(o.Instalacion(1).NEmisores, c.emisoresTras);
    EXPECT_NEAR(o.Instalacion(1).CaudalVent, c.caudalTras, 0.5f);
    EXPECT_NEAR(o.Instalacion(1).QcalorCaldera1, 5400, 0.01f) << "the boiler that held its proposal follows";
  }
}

// The engine rates like units as the plant they share: a unit's capacity,
// pumps' and fans' power times their count. The shop's individual boiler
// with fan-coils on 28 000 m² in Valencia, 28 000 × 45 W/m² = 1 260 kW
// as one unit, is typed as two of 630 kW, their fans at 315 000 / 2 =
// 157 500 m3/h each and their zone pump at 1 260 × 3 600 / (4,18 × 5) / 2 =
// 108 517 L/h (the boiler's own pump follows its power): the building
// certifies with the same figures.
TEST_F(CrearACualquierTamano, UnidadesIgualesCertificanComoLaPlantaQueReparten) {
  ASSERT_NO_FATAL_FAILURE(CrearEnCompleto(kLugares[0], 28000, De("Calefaccion", 1, "1 Caldera")));
  const Instalaciones una = o.Instalacion(1);
  ASSERT_EQ(una.NEquipos, 1);
  ASSERT_EQ(una.NEmisores, 1);
  ASSERT_EQ(una.QcalorCaldera1, 1260);
  ASSERT_NEAR(una.CaudalVent, 315000, 0.5f);
  ASSERT_NEAR(una.CaudalSBZ, 1260 * 3600 / (4.18 * 5), 1);
  const BaseCalculo antes = o.Certificar();
  o.Abrir();
  ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
  ASSERT_NO_FATAL_FAILURE(o.Teclear("ENEquiposCale", "2"));
  ASSERT_NO_FATAL_FAILURE(o.Teclear("EditQcalorCale", "630"));
  ASSERT_NO_FATAL_FAILURE(o.Teclear("EEmiCaudalCale", "157500"));
  int fila = 1;
  while (fila <= 6 && o.ventana->CeldaBomba(fila, 0)->Text() != "BSBZ") ++fila;
  ASSERT_LE(fila, 6);
  ui::TEdit* celda = o.ventana->CeldaBomba(fila, 1);
  ASSERT_TRUE(Escribir(celda, "108517"));
  Salir(celda);
  EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
  const Instalaciones dos = o.Instalacion(1);
  ASSERT_EQ(dos.NEquipos, 2);
  ASSERT_EQ(dos.QcalorCaldera1, 630);
  EXPECT_NEAR(dos.CaudalGEN1, una.CaudalGEN1 / 2, 1);
  EXPECT_EQ(dos.CaudalSBZ, 108517);
  const BaseCalculo despues = o.Certificar();
  EXPECT_EQ(despues.LetraEmisionesTotales, antes.LetraEmisionesTotales);
  EXPECT_EQ(despues.LetraEPriNoRTotales, antes.LetraEPriNoRTotales);
  for (const auto& [a, b, nombre] :
       {std::tuple{antes.EmisionesTotales, despues.EmisionesTotales, "emisiones"},
        std::tuple{antes.EPriNoRTotales, despues.EPriNoRTotales, "primaria no renovable"}})
    EXPECT_NEAR(b, a, 1e-4 * a) << nombre;
  double ventiladores[2] = {0, 0};
  for (std::size_t m = 1; m <= 12; ++m) {
    ventiladores[0] += antes.ElecVentiladoresCalefaccion[m];
    ventiladores[1] += despues.ElecVentiladoresCalefaccion[m];
  }
  EXPECT_GT(ventiladores[0], 0);
  EXPECT_NEAR(ventiladores[1], ventiladores[0], 1e-4 * ventiladores[0]);
}

}  // namespace
}  // namespace equipos::prueba
