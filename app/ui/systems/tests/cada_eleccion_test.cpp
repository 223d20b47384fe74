// What the certifier chose on a service panel stays whichever working mode
// the window shows: «Simplificado» only hides fields. A power typed there
// re-derives what the power bears on, as in «Completo»; a fuel, a type, an
// emitter, a store's volume, shape, loss and set-points, an input typed
// before or after the power are kept; switching the mode stores nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/opciones.h"
#include "app/ui/systems/tests/obra_equipos.h"
#include "platform/rtl/numeros.h"

namespace equipos::prueba {
namespace {

constexpr int kSimplificado = 0, kCompleto = 1;  // the items of «Modo de trabajo»

const char* NombreModo(int modo) { return modo == kSimplificado ? "Simplificado" : "Completo"; }

// The stored fields in which two installations differ.
std::string Distintos(const Instalaciones& a, const Instalaciones& b) {
  std::string t;
  for (const std::string& c : CamposDistintosEnFichero(a, b)) t += (t.empty() ? "" : ", ") + c;
  return t;
}

std::vector<Instalaciones> Todas(Obra& o) {
  std::vector<Instalaciones> r;
  for (int s = 0; s < o.Activo().NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = o.Activo().GetSistemaResidencial(s);
    for (int i = 0; i < sistema->NumInstalaciones(); ++i) r.push_back(ComoEnFichero(*sistema->GetInstalaciones(i)));
  }
  return r;
}

// «Modo de trabajo» set on the systems window as the certifier sets it:
// every stored field of every installation stays as it was.
void Modo(Obra& o, int modo) {
  const std::vector<Instalaciones> antes = Todas(o);
  ASSERT_TRUE(ElegirItem(o.ventana->RGModo_Vision2, modo));
  ASSERT_EQ(o.Activo().GetDatosGenerales().Modo_Vision, NombreModo(modo));
  const std::vector<Instalaciones> despues = Todas(o);
  ASSERT_EQ(despues.size(), antes.size());
  for (std::size_t k = 0; k < antes.size(); ++k)
    EXPECT_EQ(Distintos(antes[k], despues[k]), "") << "the mode set to " << NombreModo(modo);
}

// One step of a certifier's road: a list set to an item, or an edit typed.
struct Paso {
  std::string control;
  std::string texto;
  bool lista = false;
};

// What a road leaves: the installation, its steps, the boxes it showed.
struct Camino {
  Instalaciones instalacion;
  std::vector<Paso> pasos;
  std::vector<std::string> cajas;
};

// The phases of a road: the choices (every list of the panel set to its
// first other item), the numbers (every edit the mode leaves editable typed
// at another value of its range), the generator's powers typed at 1,1 times
// the proposal.
enum class Fase { Elecciones, Numeros, Potencias };

// The phase played for the first time on the installation of system 1 in
// the mode shown, its steps added to `pasos`.
void Jugar(Obra& o, const std::string& servicio, Fase fase, std::vector<Paso>& pasos) {
  if (fase == Fase::Elecciones) {
    std::vector<std::string> listas = ListasQueRellenan(o, servicio);
    for (const std::string& l : ListasOpcion()) {
      OpcionPanel op;
      if (l.rfind("CBRaiz", 0) == 0 || !OpcionDe(servicio, l, op) || op.rellena || op.texto == nullptr) continue;
      listas.push_back(l);
    }
    for (const std::string& l : listas) {
      auto* c = o.ventana->Buscar<ui::TComboBox>(l);
      if (c == nullptr || !c->Showing() || !c->Enabled()) continue;
      const std::string original = c->Text();
      for (const std::string& item : o.Items(l))
        if (item != original) {
          ASSERT_NO_FATAL_FAILURE(o.Elegir(l, item));
          pasos.push_back({l, item, true});
          break;
        }
    }
  } else if (fase == Fase::Numeros) {
    // The powers are a phase of their own; the inputs that follow them are
    // typed among the numbers.
    std::vector<std::string> potencias;
    for (const FilaGuardado* f : PotenciasTecleables(o, servicio, true))
      if (f->real != &Instalaciones::WeCalor1 && f->real != &Instalaciones::WeFrio1) potencias.push_back(f->control);
    std::vector<std::string> sinTomar;
    for (const CampoTecleado& c : TeclearCadaNumero(o, servicio, potencias, sinTomar))
      pasos.push_back({c.control, c.texto, false});
  } else {
    const Instalaciones propuesta = o.Instalacion(1);
    for (const FilaGuardado* f : PotenciasTecleables(o, servicio, true)) {
      if (f->real == &Instalaciones::WeCalor1 || f->real == &Instalaciones::WeFrio1) continue;
      const std::string texto = rtl::FormatVentana(1.1f * propuesta.*(f->real), 8, 2);
      ASSERT_NO_FATAL_FAILURE(o.Teclear(f->control, texto));
      pasos.push_back({f->control, texto, false});
    }
  }
}

// A step played again as the certifier makes it.
void Repetir(Obra& o, const Paso& p) {
  if (p.lista)
    ASSERT_NO_FATAL_FAILURE(o.Elegir(p.control, p.texto));
  else
    ASSERT_NO_FATAL_FAILURE(o.Teclear(p.control, p.texto));
}

// The plant of kind `g` made in the road block, shown in `modo`; then the
// phases in `orden`, played afresh (`guion` null) or as the steps of
// `guion`, with the mode switched to the other and back between phases
// where `cambiar`.
Camino Recorrer(Obra& o, const Generador& g, int modo, bool cambiar, const std::vector<Fase>& orden,
                const std::vector<std::vector<Paso>>* guion) {
  Camino c;
  const std::string servicio = g.servicio->texto;
  [&] {
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    o.Abrir();
    ASSERT_NO_FATAL_FAILURE(o.Crear(*g.servicio, g.tipologia, g.tipo));
    ASSERT_EQ(o.Activo().NumSistemasResidenciales(), 1);
    ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
    ASSERT_NO_FATAL_FAILURE(Modo(o, modo));
    o.host.Limpiar();
    for (std::size_t f = 0; f < orden.size(); ++f) {
      if (cambiar && f > 0) {
        ASSERT_NO_FATAL_FAILURE(Modo(o, 1 - modo));
        ASSERT_NO_FATAL_FAILURE(Modo(o, modo));
      }
      if (guion == nullptr) {
        std::vector<Paso> pasos;
        ASSERT_NO_FATAL_FAILURE(Jugar(o, servicio, orden[f], pasos));
        c.pasos.insert(c.pasos.end(), pasos.begin(), pasos.end());
      } else {
        for (const Paso& p : (*guion)[f]) ASSERT_NO_FATAL_FAILURE(Repetir(o, p));
      }
    }
  }();
  c.cajas = o.host.Textos();
  o.host.Limpiar();
  if (o.Activo().NumSistemasResidenciales() == 1) c.instalacion = ComoEnFichero(o.Instalacion(1));
  return c;
}

// The steps of a road split by phase, as Recorrer plays them again.
std::vector<std::vector<Paso>> PorFases(Obra& o, const Generador& g, const std::vector<Fase>& orden) {
  // Played once in «Simplificado», whose steps the other roads repeat.
  std::vector<std::vector<Paso>> fases;
  const std::string servicio = g.servicio->texto;
  [&] {
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    o.Abrir();
    ASSERT_NO_FATAL_FAILURE(o.Crear(*g.servicio, g.tipologia, g.tipo));
    ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
    ASSERT_NO_FATAL_FAILURE(Modo(o, kSimplificado));
    for (Fase f : orden) {
      fases.emplace_back();
      ASSERT_NO_FATAL_FAILURE(Jugar(o, servicio, f, fases.back()));
    }
  }();
  o.host.Limpiar();
  return fases;
}

// Every step of the road still shown as it was made, the panel shown afresh
// from what is stored: a list at its item (and its field holding it), an
// edit at its text.
std::string NoGuardados(Obra& o, const std::string& servicio, const std::vector<std::vector<Paso>>& fases) {
  o.Mostrar(1);
  std::string t;
  for (const std::vector<Paso>& fase : fases)
    for (const Paso& p : fase) {
      if (p.lista) {
        const auto* c = o.ventana->Buscar<ui::TComboBox>(p.control);
        OpcionPanel op;
        const bool guardada = OpcionDe(servicio, p.control, op) && op.texto != nullptr
                                  ? o.Instalacion(1).*op.texto == p.texto
                                  : c != nullptr && c->Text() == p.texto;
        if (c == nullptr || c->Text() != p.texto || !guardada)
          t += "\n  " + p.control + ": " + (c ? c->Text() : "?") + " (elegido " + p.texto + ")";
      } else {
        const auto* e = o.ventana->Buscar<ui::TEdit>(p.control);
        if (e == nullptr || e->Text() != p.texto)
          t += "\n  " + p.control + ": " + (e ? e->Text() : "?") + " (tecleado " + p.texto + ")";
      }
    }
  return t;
}

// The letters a certification gives, with the total emissions.
std::string Letras(Obra& o) {
  const BaseCalculo b = o.Certificar();
  std::string l;
  for (const std::string* x : {&b.LetraDemandaCalefaccion, &b.LetraDemandaRefrigeracion, &b.LetraEmisionesCalefaccion,
                               &b.LetraEmisionesRefrigeracion, &b.LetraEmisionesACS, &b.LetraEPriNoRCalefaccion,
                               &b.LetraEPriNoRRefrigeracion, &b.LetraEPriNoRACS, &b.LetraEmisionesTotales,
                               &b.LetraEPriNoRTotales})
    l += (x->empty() ? std::string("-") : *x) + " ";
  return l + rtl::FormatDecimals(b.EmisionesTotales, 2);
}

class CadaEleccionEnCadaModo : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  }
};

// Every panel and generator kind the window makes in the road block, in
// both orders (the choices and the numbers before the powers, and after
// them): played in «Simplificado» with the mode switched to «Completo» and
// back between the phases, in «Completo» so, and in «Completo» alone. Each
// stores every step as it was made, the three store the same fields and
// show the same boxes, and a sample of kinds certifies with the same
// letters in both modes. Switching the mode never changes a stored figure
// (Modo checks it at every switch).
TEST_F(CadaEleccionEnCadaModo, LoElegidoSeQuedaYElCaminoGuardaLoMismo) {
  std::vector<Generador> generadores;
  ASSERT_NO_FATAL_FAILURE(GeneradoresDelBloque(generadores));
  const std::vector<std::vector<Fase>> ordenes = {{Fase::Elecciones, Fase::Numeros, Fase::Potencias},
                                                  {Fase::Potencias, Fase::Elecciones, Fase::Numeros}};
  // The central plants whose choices a refill of «Simplificado» put back.
  const auto enLaMuestra = [](const Generador& g) {
    return g.tipologia == 0 && (g.tipo == "1 Caldera" || g.tipo == "1 BC aire-agua + 1 Caldera" ||
                                g.tipo == "Enfriadora agua cond.aire" || g.tipo == "1 Termo electrico");
  };
  int caminos = 0, pasos = 0, certificados = 0;
  std::vector<std::string> elegidas;
  Obra o;
  for (const Generador& g : generadores) {
    const std::string servicio = g.servicio->texto;
    for (std::size_t n = 0; n < ordenes.size(); ++n) {
      SCOPED_TRACE(servicio + " " + TextoTipologia(g.tipologia) + " " + g.tipo + (n == 0 ? ", potencia al final"
                                                                                      : ", potencia primero"));
      const std::vector<std::vector<Paso>> fases = PorFases(o, g, ordenes[n]);
      ASSERT_EQ(fases.size(), ordenes[n].size());
      for (const std::vector<Paso>& f : fases) {
        pasos += static_cast<int>(f.size());
        for (const Paso& p : f)
          if (p.lista && std::find(elegidas.begin(), elegidas.end(), p.control) == elegidas.end())
            elegidas.push_back(p.control);
      }
      const Camino solo = Recorrer(o, g, kCompleto, false, ordenes[n], &fases);
      EXPECT_EQ(NoGuardados(o, servicio, fases), "") << "«Completo»";
      const bool certificar = n == 0 && enLaMuestra(g);
      const std::string letras = certificar ? Letras(o) : "";
      struct Via {
        int modo;
        const char* nombre;
      };
      for (const Via v : {Via{kSimplificado, "«Simplificado», cambiando de modo"},
                          Via{kCompleto, "«Completo», cambiando de modo"}}) {
        SCOPED_TRACE(v.nombre);
        const Camino c = Recorrer(o, g, v.modo, true, ordenes[n], &fases);
        EXPECT_EQ(NoGuardados(o, servicio, fases), "");
        EXPECT_EQ(Distintos(solo.instalacion, c.instalacion), "") << "against «Completo» alone";
        EXPECT_EQ(c.cajas, solo.cajas);
        if (certificar && v.modo == kSimplificado) {
          EXPECT_EQ(Letras(o), letras);
          ++certificados;
        }
        ++caminos;
      }
    }
  }
  RecordProperty("caminos", caminos);
  RecordProperty("pasos", pasos);
  RecordProperty("certificados", certificados);
  // The fuels, the boilers' and heat pumps' types and the emitters of the
  // panels, as the window offers them in the block.
  for (const char* l : {"RGACSComb", "RGRadCombCale", "RGMixtoComb", "CBTipoCalderaMixto", "RGEmisorMixto",
                        "RGEmisorCale", "RGEmisorRefri"})
    EXPECT_NE(std::find(elegidas.begin(), elegidas.end(), l), elegidas.end()) << l;
  EXPECT_GE(caminos, 160) << "every panel and kind, both orders, two roads that switch the mode";
  EXPECT_GE(pasos, 750) << "every choice and number of every panel";
  EXPECT_GE(certificados, 5);
}

// A central boiler's panel of the road block: its service, the edit of its
// power, the power proposed and typed at twice.
struct PanelCaldera {
  const char* servicio;
  const char* potencia;
  const char* propuesta;
  const char* doble;
};
const PanelCaldera kMixto{"ACS+Calefaccion", "EditQcalorMixto", "104,44", "208,88"};
const PanelCaldera kAcs{"ACS", "EditQcalorACS", "36,21", "72,42"};

// The road block's cold from a central chiller and the panel's central
// boiler (system 2), made in «Simplificado»; `pasos` made there, then the
// boiler's power typed at twice the proposal, and "Certificación". The
// boiler as stored before the run, and the floor the figures are per m² of.
struct Certificado {
  BaseCalculo b;
  Instalaciones caldera;
  float area = 0;
};
Certificado BloqueConCaldera(const PanelCaldera& panel, const std::vector<Paso>& pasos) {
  Obra o;
  Certificado c;
  [&] {
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    o.Abrir();
    for (const auto& [servicio, tipo] :
         {std::pair{"Refrigeracion", "Enfriadora agua cond.aire"}, std::pair{panel.servicio, "1 Caldera"}}) {
      const auto s = std::find_if(Servicios().begin(), Servicios().end(),
                                  [&](const Servicio& x) { return x.texto == std::string(servicio); });
      ASSERT_NE(s, Servicios().end()) << servicio;
      ASSERT_NO_FATAL_FAILURE(o.Crear(*s, 0, tipo));
    }
    ASSERT_EQ(o.Activo().NumSistemasResidenciales(), 2);
    ASSERT_NO_FATAL_FAILURE(o.Mostrar(2));
    ASSERT_EQ(o.ventana->Buscar<ui::TEdit>(panel.potencia)->Text(), panel.propuesta);
    ASSERT_NO_FATAL_FAILURE(Modo(o, kSimplificado));
    for (const Paso& p : pasos) ASSERT_NO_FATAL_FAILURE(Repetir(o, p));
    ASSERT_NO_FATAL_FAILURE(o.Teclear(panel.potencia, panel.doble));
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    // The panel shown again shows what is stored.
    o.Mostrar(2);
    for (const Paso& p : pasos)
      if (p.lista)
        EXPECT_EQ(o.ventana->Buscar<ui::TComboBox>(p.control)->Text(), p.texto);
      else
        EXPECT_EQ(o.ventana->Buscar<ui::TEdit>(p.control)->Text(), p.texto);
    c.caldera = o.Instalacion(2);
    c.area = resultados::SuperficiePrimerRecinto(o.Activo());
    c.b = o.Certificar();
  }();
  return c;
}

// On gas oil the block is rated on gas oil: the boiler's fuel, burnt at
// 0,311 kg CO2 a kWh where natural gas gives 0,252, raises the total by
// (0,311 − 0,252) × the fuel ÷ the floor: 0,059 × 133 691,5 kWh ÷
// 1 240,5 m² = 6,359 kg/m², from D 31,13 to E 37,49. (The fan-coils' fans
// run on the block's 68,23 kW of heat, not on the 104,44 kW its boiler
// heats with the hot water: 17 058 m3/h, not 26 110, for the same hours,
// 5 000 × 68,23 / 104,44 = 3 266 kWh of electricity, 1 734 less at
// 0,331 kg a kWh over the floor: 0,46 kg/m² below 31,59 and 37,95.)
TEST_F(CadaEleccionEnCadaModo, LaCalderaDelBloqueEnGasoleoCertificaEnGasoleo) {
  const Certificado natural = BloqueConCaldera(kMixto, {});
  EXPECT_EQ(natural.caldera.CombCalor1, "GasNatural");
  const Certificado gasoleo = BloqueConCaldera(kMixto, {{"RGMixtoComb", "Gasoleo_C", true}});
  EXPECT_EQ(gasoleo.caldera.CombCalor1, "Gasoleo_C") << "chosen before the power";
  EXPECT_EQ(gasoleo.caldera.QcalorCaldera1, 208.88f);
  const BaseCalculo& b = gasoleo.b;
  double combustible = 0;
  for (std::size_t m = 1; m <= 12; ++m) {
    combustible += static_cast<double>(b.GasoleoCalefaccion[m]) + b.GasoleoACS[m];
    EXPECT_EQ(b.GasNaturalCalefaccion[m] + b.GasNaturalACS[m], 0.0f) << "month " << m;
  }
  EXPECT_NEAR(combustible, 133691.5, 50);
  EXPECT_NEAR(gasoleo.area, 1240.5f, 0.05f);
  EXPECT_NEAR(b.EmisionesTotales - natural.b.EmisionesTotales, combustible * (0.311 - 0.252) / gasoleo.area, 0.01);
  EXPECT_EQ(natural.b.LetraEmisionesTotales, "D");
  EXPECT_NEAR(natural.b.EmisionesTotales, 31.13f, 0.005f);
  EXPECT_EQ(b.LetraEmisionesTotales, "E");
  EXPECT_NEAR(b.EmisionesTotales, 37.49f, 0.005f);
}

// A store's loss typed from its data sheet, 2 W/K where the rule gives the
// block's 693 L hot-water store 4,60, stays through the power typed after
// it, and the hot water is rated on it: F 5,80 where the rule's loss gives
// G 5,94.
TEST_F(CadaEleccionEnCadaModo, LaPerdidaTecleadaDelDepositoSeQueda) {
  const Certificado regla = BloqueConCaldera(kAcs, {});
  EXPECT_NEAR(regla.caldera.UA_deposito, 4.60f, 0.005f);
  const Certificado tecleada = BloqueConCaldera(kAcs, {{"EditUAACS", "2,00", false}});
  EXPECT_EQ(tecleada.caldera.UA_deposito, 2.0f);
  EXPECT_EQ(regla.b.LetraEmisionesACS, "G");
  EXPECT_NEAR(regla.b.ResultadosMensuales(2)[0], 5.94f, 0.005f);
  EXPECT_EQ(tecleada.b.LetraEmisionesACS, "F");
  EXPECT_NEAR(tecleada.b.ResultadosMensuales(2)[0], 5.80f, 0.005f);
}

}  // namespace
}  // namespace equipos::prueba
