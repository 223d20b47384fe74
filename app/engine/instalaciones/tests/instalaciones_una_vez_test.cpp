// The hot-water draw is heated once: a file with two central hot-water
// systems is named when it opens and refused once before a run; a system
// serves the floor its area gives (a raised floor that its area equalled
// moves it along) and heats that share of the draw and no more; the rest of
// the floor is uncovered, charged once to the default equipment. And the
// engine checks its own balance: a run made to lose heat is refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_balance.h"
#include "app/engine/instalaciones/instalaciones_reparto.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/instalaciones/tests/propuestas_acs.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/project/abrir.h"
#include "app/project/operaciones_ventana.h"

namespace {

namespace fs = std::filesystem;

using propuestas_acs::kBloque;
using propuestas_acs::kLocal;
using propuestas_acs::Proyecto;

std::string Fixture(const Proyecto& p) {
  std::ifstream f(prueba::RaizFuentes() / "app/tests/recorrido/fixtures" / p.fichero, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every `de` of `texto` replaced by `a`; fails the test when there is none.
std::string Cambiar(std::string texto, const std::string& de, const std::string& a) {
  std::size_t n = 0;
  for (std::size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + a.size()), ++n)
    texto.replace(i, de.size(), a);
  EXPECT_GT(n, 0u) << de;
  return texto;
}

// The element of the system whose service is `servicio` (its first).
std::string ElementoSistema(const std::string& texto, const std::string& servicio) {
  const std::size_t dentro = texto.find("<Tipo_sistema name=\"" + servicio + "\"/>");
  if (dentro == std::string::npos) return "";
  const std::size_t inicio = texto.rfind("<Tipo_sistema>", dentro);
  const std::string fin = "</Tipo_sistema>";
  const std::size_t cierre = texto.find(fin, dentro);
  return texto.substr(inicio, cierre + fin.size() - inicio);
}

// The shop's hot-water boiler, central, serving `area` (its text as saved).
std::string CalderaCentral(const std::string& nombre, const std::string& area) {
  std::string c = ElementoSistema(Fixture(kLocal), "ACS");
  c = Cambiar(c, "<TipoInstalacionesG name=\"Individual/Vivienda\"/>", "<TipoInstalacionesG name=\"Centralizada/Bloque\"/>");
  c = Cambiar(c, "<Sup_ACS name=\"420\"/>", "<Sup_ACS name=\"" + area + "\"/>");
  return Cambiar(c, "<Nombre_sistema name=\"Caldera de ACS del local\"/>", "<Nombre_sistema name=\"" + nombre + "\"/>");
}

// The last system's element of the file followed by `otros`.
std::string ConSistemas(std::string texto, const std::string& otros) {
  const std::size_t fin = texto.rfind("</Instalaciones>");
  texto.insert(texto.rfind('\n', fin) + 1, otros + "\n");
  return texto;
}

class UnaVez : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(CopiarDatos({kLocal.clima, kBloque.clima})); }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  // `texto` saved as a project file and opened as "Abrir" opens it; the
  // messages of the open are kept.
  void Abrir(const std::string& texto, const std::string& nombre) {
    const fs::path ruta = Carpeta() / "proyectos" / nombre;
    fs::create_directories(ruta.parent_path());
    std::ofstream(ruta, std::ios::binary) << texto;
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(ruta.string(), "Nuevo");
    ASSERT_TRUE(abrir.Abierto()) << ::testing::PrintToString(host.Textos());
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    abiertos_ = host.Textos();
  }

  std::vector<std::string> abiertos_;

 private:
  OperacionesVentanaPrincipal operaciones_;
};

// --- Two central hot-water systems from a file ------------------------------------------

using ACSUnaVezPorReparto = UnaVez;

TEST_F(ACSUnaVezPorReparto, DosCentralesSeNombranAlAbrirYSeRechazanUnaVez) {
  struct Caso {
    const char* nombre;
    std::string texto;
    const char* segundo;  // the system named
    const char* primero;
  };
  std::string local = Fixture(kLocal);
  const std::string caldera = ElementoSistema(local, "ACS");
  ASSERT_FALSE(caldera.empty());
  local = Cambiar(local, caldera, CalderaCentral("Caldera de ACS del local", "420"));
  std::string mitades = Fixture(kLocal);
  mitades = Cambiar(mitades, caldera, CalderaCentral("Caldera de ACS del local", "210"));
  const Caso casos[] = {
      {"local_dos_calderas.xml", ConSistemas(local, CalderaCentral("Segunda caldera", "420")), "Segunda caldera",
       "Caldera de ACS del local"},
      {"local_dos_mitades.xml", ConSistemas(mitades, CalderaCentral("Segunda caldera", "210")), "Segunda caldera",
       "Caldera de ACS del local"},
      // The block's central combined boiler and a central hot-water boiler.
      {"bloque_dos_centrales.xml", ConSistemas(Fixture(kBloque), CalderaCentral("Caldera de ACS", "1240,5")),
       "Caldera de ACS", "Caldera comunitaria"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(Abrir(c.texto, c.nombre));
    // One box at open, naming the second central system and the first.
    ASSERT_EQ(abiertos_.size(), 1u) << ::testing::PrintToString(abiertos_);
    for (const std::string& parte : {std::string("sistema «") + c.segundo + "»",
                                     std::string("es una segunda instalación centralizada de ACS (la primera es la "
                                                 "del sistema «") + c.primero + "»)"})
      EXPECT_NE(abiertos_[0].find(parte), std::string::npos) << parte << "\n" << abiertos_[0];
    // Refused once, before the run, where the user mends it.
    host.Limpiar();
    EXPECT_FALSE(Viejo().GetCalculo()->Calcular(nullptr, "Todo"));
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    const std::string& caja = host.mensajes[0].texto;
    for (const std::string& parte : {std::string("sistema \"") + c.segundo + "\"", std::string("Tipología instalación"),
                                     std::string("Deje un solo sistema centralizado de ACS")})
      EXPECT_NE(caja.find(parte), std::string::npos) << parte << "\n" << caja;
    EXPECT_FALSE(Viejo().GetCalculo()->Base().TieneResultados());
  }
}

// --- Each system heats the floor it serves --------------------------------------------------

// The hot water of a year, kWh, and the parts the tests work by hand.
struct AnoACS {
  double demanda = 0, entregado = 0, perdidas = 0, solar = 0, noCubierto = 0, defecto = 0;
  double almacen = 0;  // what the stores gave up over the year
  std::vector<double> cargas;         // of each hot-water system
  std::vector<double> noCubiertas;    // what each left of it
  std::string rechazo;
};

AnoACS Ano(Edificio& ed) {
  AnoACS r;
  calculo& c = *ed.GetCalculo();
  const BaseCalculo& b = c.Base();
  r.demanda = b.DemandaAnualACS;
  r.noCubierto = b.NoCubiertaAnualACS;
  for (std::size_t m = 1; m <= 12; ++m) r.defecto += static_cast<double>(b.DefectoACS[m]) * b.RendACS;
  for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sis = *ed.GetSistemaResidencial(s);
    if (!instal::ConACS(instal::ServicioDe(sis.GetTipoSistema()))) continue;
    for (int k = 0; k < sis.NumInstalaciones(); ++k) {
      Instalaciones& i = *sis.GetInstalaciones(k);
      r.entregado += static_cast<double>(instal::ProduccionACS(i)) + instal::ProduccionACS2(i);
      r.perdidas += instal::PerdidaACS(i);
      r.solar += i.SolarACS;
      r.almacen += i.CalorDepositosACS;
    }
    r.cargas.push_back(c.CoberturaSistemas().at(static_cast<std::size_t>(s)).carga[0]);
    r.noCubiertas.push_back(c.CoberturaSistemas().at(static_cast<std::size_t>(s)).noCubierta[0]);
  }
  return r;
}

// A certification's run of the building as it stands, and the year.
AnoACS Certificar(Edificio& ed, rtl::RecordingHost& host) {
  ed.InvalidarResultados();
  host.Limpiar();
  EXPECT_TRUE(ed.GetCalculo()->Calcular(nullptr, "Todo")) << ::testing::PrintToString(host.Textos());
  return Ano(ed);
}

// The year balances: what the generators delivered, what the stores gave up
// of the heat they held and what stayed uncovered is the demand and the
// losses, less the solar heat, to 0,1 %; the default
// equipment (when ticked) is charged what stayed uncovered and nothing else;
// each system was handed its share of the demand.
void Comprobar(const AnoACS& r, const std::vector<double>& partes, bool conDefecto) {
  ASSERT_GT(r.demanda, 0.0);
  std::cout << "[cifras] demanda " << r.demanda << " entregado " << r.entregado << " perdidas " << r.perdidas
            << " solar " << r.solar << " no_cubierto " << r.noCubierto << " defecto " << r.defecto << " depositos "
            << r.almacen << "\n";
  EXPECT_NEAR(r.entregado + r.almacen + r.noCubierto, r.demanda + r.perdidas - r.solar, 0.001 * r.demanda)
      << "entregado " << r.entregado << " no cubierto " << r.noCubierto << " pérdidas " << r.perdidas << " solar "
      << r.solar << " cedido por los depósitos " << r.almacen;
  ASSERT_EQ(r.cargas.size(), partes.size());
  double sinSistema = 1.0, dejado = 0.0;
  for (std::size_t s = 0; s < partes.size(); ++s) {
    EXPECT_NEAR(r.cargas[s], partes[s] * r.demanda, 1e-4 * r.demanda) << "sistema " << s + 1;
    sinSistema -= partes[s];
    dejado += r.noCubiertas[s];
  }
  // Uncovered: the floor without system and what the systems left of their shares.
  EXPECT_NEAR(r.noCubierto, sinSistema * r.demanda + dejado, 1e-4 * r.demanda);
  EXPECT_NEAR(r.defecto, conDefecto ? r.noCubierto : 0.0, 1e-4 * r.demanda);
}

void ConDefecto(Edificio& ed, bool si) {
  DatosGenerales d = ed.GetDatosGenerales();
  d.Equipos_Defecto = si ? "SI" : "NO";
  ed.SetDatosGenerales(d);
}

// The floor raised on the "Global" page, as its store does it: the floor,
// then every served area that equalled the old floor.
void Suelo(Edificio& ed, float suelo) {
  Recinto& zona = *ed.GetRecinto(0);
  const float anterior = zona.Suelo_habitable_m2;
  zona.Suelo_habitable_m2 = suelo;
  SeguirSueloHabitable(ed, anterior);
}

TEST_F(ACSUnaVezPorReparto, SueloAumentadoEnLaPaginaGlobal) {
  struct Caso {
    const Proyecto* proyecto;
    float suelo;
    bool defecto;
  };
  // (The block has cooling demand and no cooling system: without default
  // equipment it is refused for that, whatever its hot water.)
  const Caso casos[] = {{&kLocal, 800, true}, {&kLocal, 800, false}, {&kLocal, 500, true}, {&kLocal, 500, false},
                        {&kBloque, 1500, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.proyecto->fichero) + " " + std::to_string(c.suelo) + (c.defecto ? " SI" : " NO"));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(c.proyecto->fichero));
    Edificio& ed = Viejo();
    ConDefecto(ed, c.defecto);
    Suelo(ed, c.suelo);
    // The one hot-water system served the whole old floor (420 m2 of 420,
    // 1240,5 of 1240,5): it serves the whole new one, and heats the whole
    // draw.
    for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
      const SistemaResidencial& sis = *ed.GetSistemaResidencial(s);
      if (instal::ConACS(instal::ServicioDe(sis.GetTipoSistema()))) {
        EXPECT_EQ(sis.GetSupACS(), c.suelo);
      }
    }
    ASSERT_NO_FATAL_FAILURE(Comprobar(Certificar(ed, host), {1.0}, c.defecto));
  }
}

// Served areas a file gives below the floor: each system heats its share of
// the draw, the floor without system is uncovered.
TEST_F(ACSUnaVezPorReparto, AreasServidasDeUnFichero) {
  const std::string local = Fixture(kLocal);
  const std::string bloque = Fixture(kBloque);
  const std::string caldera = ElementoSistema(local, "ACS");
  const std::string cien = Cambiar(caldera, "<Sup_ACS name=\"420\"/>", "<Sup_ACS name=\"100\"/>");
  struct Caso {
    const char* nombre;
    std::string texto;
    std::vector<double> partes;  // worked from the areas
    bool defecto;
  };
  const Caso casos[] = {
      // The boiler serves 200 of the shop's 420 m2.
      {"local_200.xml", Cambiar(local, "<Sup_ACS name=\"420\"/>", "<Sup_ACS name=\"200\"/>"), {200.0 / 420}, true},
      {"local_200_sin_defecto.xml", Cambiar(local, "<Sup_ACS name=\"420\"/>", "<Sup_ACS name=\"200\"/>"),
       {200.0 / 420}, false},
      // Two boilers of 100 m2 each, one unit each: 100 of 420 m2 each.
      {"local_dos_de_100.xml",
       ConSistemas(Cambiar(local, caldera, cien),
                   Cambiar(cien, "Caldera de ACS del local", "Segunda caldera")),
       {100.0 / 420, 100.0 / 420}, true},
      // The shop's floor at 800 m2 in the file, the boiler at its 420; the
      // lighting load as the windows make it, the power installed and the
      // shop windows over that floor: 10 + 840 / 800 W/m2.
      {"local_800.xml",
       Cambiar(Cambiar(local, "<Suelo_habitable_m2 name=\"420\"/>", "<Suelo_habitable_m2 name=\"800\"/>"),
               "Iluminacion=\"12\"", "Iluminacion=\"11,05\""),
       {420.0 / 800}, true},
      // The block's floor at 1500 m2, its central boiler at 1240,5.
      {"bloque_1500.xml",
       Cambiar(bloque, "<Suelo_habitable_m2 name=\"1240,5\"/>", "<Suelo_habitable_m2 name=\"1500\"/>"),
       {1240.5 / 1500}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(Abrir(c.texto, c.nombre));
    EXPECT_TRUE(abiertos_.empty()) << ::testing::PrintToString(abiertos_);
    Edificio& ed = Viejo();
    ConDefecto(ed, c.defecto);
    ASSERT_NO_FATAL_FAILURE(Comprobar(Certificar(ed, host), c.partes, c.defecto));
  }
}

// The block's two dwelling types on individual boilers of 400 m2 each: 800 of
// its 1240,5 m2 served, shared by the types' occupants (type A 10 dwellings
// of 4 occupants, type B 5 of 3: 40 and 15 of 55).
TEST_F(ACSUnaVezPorReparto, BloqueConDosIndividualesDe400) {
  ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kBloque.fichero));
  Edificio& ed = Viejo();
  propuestas_acs::QuitarACS(ed);
  const Ventilacion v = ed.GetVentilacion();
  ASSERT_EQ(v.N_viviendas[0], 10);
  ASSERT_EQ(v.N_dormitorios_dobles[0], 3);
  ASSERT_EQ(v.N_viviendas[1], 5);
  ASSERT_EQ(v.N_dormitorios_dobles[1], 2);
  struct Esquema {
    const char* servicio = "ACS";
    bool central = false;
    const char* seleccion = "1 Caldera";
    const char* distribucion = "Intercamb+Depósito";
    const char* alimentacion = "Alimentación agua red";
  };
  const float litros = resultados::LitrosACSDiaUsados(ed);
  const float area = ed.GetRecinto(0)->Suelo_habitable_m2;
  for (int t = 0; t < 2; ++t) {
    Instalaciones i = propuestas_acs::Propuesta(Esquema{}, litros, area, v.NumeroViviendas(), t, v.N_viviendas[t],
                                                0.0f, v.N_cuartos_de_banyo[0]);
    i.Distribucion = "Intercamb+Depósito";
    i.Alimentacion4 = "Alimentación agua red";
    auto* s = new SistemaResidencial(std::string("ACS tipo ") + static_cast<char>('A' + t), 400, 0, 0, "ACS");
    s->AnadirInstalaciones(i);
    ed.AnadirSistemaResidencial(s);
  }
  const double servida = 800.0 / 1240.5;
  ASSERT_NO_FATAL_FAILURE(Comprobar(Certificar(ed, host), {servida * 40 / 55, servida * 15 / 55}, true));
}

// --- The engine's own balance -------------------------------------------------------------

// A run made to lose part of one installation's heat is refused in one box
// that names the building, the service, the system and installation and
// the figures; nothing is rated. A loss within the balance's tolerance (0,5
// % of the service's demand) passes.
using BalanceDelMotor = UnaVez;

TEST_F(BalanceDelMotor, SinFugaElBalanceCierra) {
  for (const Proyecto* p : {&kLocal, &kBloque}) {
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(p->fichero));
    Certificar(Viejo(), host);
    EXPECT_TRUE(Viejo().GetCalculo()->FaltasBalance().empty()) << p->fichero;
  }
}

// A store whose heat at the end of the year is not what it held at its
// start: the shop's 2310 litres for a draw of 100 litres a day (set on the
// "Global" page). What the store gained over the year is more than the
// balance's tolerance, so the balance closes only with it counted.
TEST_F(BalanceDelMotor, ElCalorQueGuardaElDepositoEntraEnElBalance) {
  ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kLocal.fichero));
  Edificio& ed = Viejo();
  DatosGenerales d = ed.GetDatosGenerales();
  d.DemandaDiariaAcs = 100;
  ed.SetDatosGenerales(d);
  ASSERT_EQ(ed.GetSistemaResidencial(1)->GetInstalaciones(0)->Volumen, 2310.0f);
  const AnoACS r = Certificar(ed, host);
  ASSERT_GT(std::fabs(r.almacen), std::max(instal::kToleranciaBalance * r.demanda, instal::kBalanceMinimoKWh))
      << "the store's heat must matter to the balance";
  const std::vector<instal::FaltaBalance> faltas = ed.GetCalculo()->FaltasBalance();
  EXPECT_TRUE(faltas.empty()) << (faltas.empty() ? "" : instal::TextoBalance(faltas[0]));
  // The year balances with it, to 0,1 % of the demand.
  ASSERT_NO_FATAL_FAILURE(Comprobar(r, {1.0}, true));
}

TEST_F(BalanceDelMotor, UnaFugaSeRechazaEnUnaCaja) {
  struct Caso {
    int sistema, servicio;
    float fraccion;
    const char* servicioTexto;  // as the box names it
    const char* sistemaNombre;
    bool rechazo;
  };
  // The shop: its split heats and cools (system 1), its boiler heats the hot
  // water (system 2). 1 % of what the boiler delivers is past 0,5 % of the
  // demand (it delivers the demand and its store's losses); 0,2 % is not.
  const Caso casos[] = {
      {1, 0, 0.01f, "del ACS", "Caldera de ACS del local", true},
      {0, 1, 0.02f, "de la calefacción", "Bomba de calor del local", true},
      {0, 2, 0.02f, "de la refrigeración", "Bomba de calor del local", true},
      {1, 0, 0.002f, "", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.sistema) + " " + std::to_string(c.servicio) + " " + std::to_string(c.fraccion));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kLocal.fichero));
    Edificio& ed = Viejo();
    if (c.rechazo) {
      ASSERT_EQ(ed.GetSistemaResidencial(c.sistema)->GetNombre(), c.sistemaNombre);
    }
    calculo& calc = *ed.GetCalculo();
    calc.FugaDePrueba = {c.sistema, 0, c.servicio, c.fraccion};
    ConDefecto(ed, true);
    ed.InvalidarResultados();
    host.Limpiar();
    const bool calculado = calc.Calcular(nullptr, "Todo");
    calc.FugaDePrueba = {};
    if (!c.rechazo) {
      EXPECT_TRUE(calculado) << ::testing::PrintToString(host.Textos());
      continue;
    }
    EXPECT_FALSE(calculado);
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    const std::string& caja = host.mensajes[0].texto;
    for (const std::string& parte :
         {std::string("El cálculo del edificio «Base» no cierra el balance de energía ") + c.servicioTexto,
          std::string("en el sistema «") + c.sistemaNombre + "» (instalación 1)", std::string("demanda "),
          std::string("entregado "), std::string("pérdidas "), std::string("solar "), std::string("no cubierto "),
          std::string("el edificio no se califica")})
      EXPECT_NE(caja.find(parte), std::string::npos) << parte << "\n" << caja;
    EXPECT_FALSE(calc.Base().TieneResultados());
    // What the run lost is the fault: the part dropped of what the
    // installation would have delivered, (1 - f) of it kept.
    const std::vector<instal::FaltaBalance> faltas = calc.FaltasBalance();
    ASSERT_EQ(faltas.size(), 1u);
    EXPECT_EQ(faltas[0].servicio, c.servicio);
    EXPECT_NEAR(-faltas[0].diferencia, c.fraccion / (1.0 - c.fraccion) * faltas[0].entregado,
                0.001 * faltas[0].demandaServicio);
  }
}

}  // namespace
