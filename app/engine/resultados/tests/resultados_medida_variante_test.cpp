// Each measure of the improvement study is rated as the building with the
// measure would be certified. On the road's shop and block of dwellings,
// with panels of 0, 3, 10 and 20 kWp, and on the shop all electric under
// 50 kWp: the building is duplicated, the measure's change is made to the
// copy through the model, as the measure describes it, and the copy is
// certified. The measures are the study's own table's: every generator, hot-
// water and photovoltaic measure, and the first that insulates the roofs,
// the walls and the floors.
//
// Where the model holds no building with the measure, the panels' credit is
// checked by hand instead: with panels, the case's non-renewable primary
// energy and emissions are those of the same case without panels less what
// the panels' production, at most each month's electricity, saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/estudio_solar.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/engine/termico/termico_zona.h"
#include "app/entry/funbas.h"
#include "app/model/gestor_edif_activo.h"

namespace {

using B = BaseCalculo;
using Medida = EstudioMejoras::Medida;
using Servicio = EstudioMejoras::Servicio;

constexpr double kTolerancia = 0.01;

// The measures checked, from the study's table.
std::vector<const Medida*> MedidasDelEstudio() {
  std::vector<const Medida*> medidas;
  std::vector<float B::*> aislados;
  for (const Medida& m : EstudioMejoras::Medidas()) {
    bool fotovoltaica = false;
    for (const EstudioMejoras::Valor& v : m.valores) fotovoltaica = fotovoltaica || v.campo == &B::MejoraFotovoltaica;
    if (m.servicio != Servicio::Ninguno || fotovoltaica) {
      medidas.push_back(&m);
      continue;
    }
    // The first measure that adds insulation to one kind of element alone.
    const float B::*campo = m.valores[0].campo;
    const bool uno = m.valores[1].campo == nullptr;
    const bool aislamiento =
        campo == &B::RAnadidaCubiertas || campo == &B::RAnadidaMuros || campo == &B::RAnadidaSuelos;
    if (uno && aislamiento && std::find(aislados.begin(), aislados.end(), campo) == aislados.end()) {
      aislados.push_back(m.valores[0].campo);
      medidas.push_back(&m);
    }
  }
  return medidas;
}

// ---- The building with the measure -------------------------------------------------------

// The element types whose constructions take an added resistance, as the
// measures define them: the roofs, walls and floors, those against the
// ground, the partitions to unheated spaces and, of those spaces, the outer
// walls ("MuroExt6", "MuroExt7") and the ventilated roofs.
struct Aislados {
  float B::*campo;
  std::vector<const char*> tipos;
};
const std::vector<Aislados>& TiposAislados() {
  static const std::vector<Aislados> t = {
      {&B::RAnadidaCubiertas,
       {"TechoExt1", "TechoExt2", "TechoExt3", "TechoInc1", "TechoInc2", "TechoInc3", "TechoTerr1", "TechoTerr2",
        "TechoVent1", "TechoVent2", "TechoVent3", "TechoVent4"}},
      {&B::RAnadidaMuros,
       {"MuroExt1", "MuroExt2", "MuroExt3", "MuroExt4", "MuroExt5", "MuroExt6", "MuroExt7", "MuroTerr1",
        "MuroTerr2", "MuroOtro3", "MuroOtro7"}},
      {&B::RAnadidaSuelos,
       {"SueloTerr1", "SueloTerr2", "SueloTerr3", "SueloExt1", "SueloExt2", "SueloVent1", "SueloVent3", "SueloOtro1",
        "SueloOtro3"}},
  };
  return t;
}

// A property of the windows that every group takes in place of its own.
struct Ventanas {
  float B::*campo;
  float Huecos::*propiedad;
};
constexpr Ventanas kVentanas[] = {{&B::MejoraUCristal, &Huecos::U_cristal_W_m2K},
                                  {&B::MejoraUMarco, &Huecos::U_marco_W_m2K},
                                  {&B::MejoraPermeabilidad, &Huecos::Permeabilidad_Ventanas}};

// ---- Thermal bridges --------------------------------------------------------------------

// The linear transmittances (W/mK) of the combined measures' thermal-bridge
// variants: 0 keeps the building's own. Variant 1, continuous facade
// insulation, takes the slab fronts, ground floor, floors over outdoor air
// and roof edges from the climate's table by the zone's winter letter;
// variant 4 insulates the window reveals alone.
struct Variante {
  float pilares, esquinas, ventanas;
  bool tablaClima;
};
std::optional<Variante> VarianteDePuentes(float v) {
  if (v == 1.0f) return Variante{0.04f, 0.16f, 0.19f, true};
  if (v == 4.0f) return Variante{0, 0, 0.19f, false};
  return std::nullopt;
}

// The climate table's slab fronts by the zone's winter letter, D and E
// alike; its ground floor, floors over outdoor air and roof edges are 0,12,
// 0,19 and 0,19 in every zone.
float FrenteForjado(const std::string& zona) {
  const char letra = zona.rfind("alfa", 0) == 0 ? 'A' : zona.empty() ? 0 : zona[0];
  switch (letra) {
    case 'A': return -0.05f;
    case 'B': return -0.04f;
    case 'C': return -0.03f;
    default: return -0.02f;
  }
}

// The page "Puentes Térmicos" with the set "fijar valores" ("Dar valores")
// and the variant's values typed into its edits. The page's ground-floor
// value counts a third of its length, the climate table's the whole: its
// 0,12 is typed three times over. False where no set of typed values gives
// the variant: a building "Sin pilares" whose typical set counts the
// pillars, which the set "fijar valores" drops.
bool PuentesDeVariante(Edificio& v, float variante, std::string& porque) {
  const std::optional<Variante> p = VarianteDePuentes(variante);
  if (!p) {
    ADD_FAILURE() << "variante de puentes térmicos " << variante << ": no se sabe hacer";
    return false;
  }
  Construccion c = v.GetConstruccion();
  if (c.Existencia_pilares == 1 && c.Def_Puentes_termicos != 4 && c.Def_Puentes_termicos != 5) {
    porque = "con «fijar valores» los pilares de un edificio sin pilares no cuentan";
    return false;
  }
  c.Def_Puentes_termicos = 4;
  if (p->pilares != 0) c.U_L_Puentes_pilares = p->pilares;
  if (p->esquinas != 0) c.U_L_Puentes_esquina_saliente = p->esquinas;
  if (p->ventanas != 0) c.U_L_Puentes_ventanas = p->ventanas;
  if (p->tablaClima) {
    c.U_L_Puentes_forjados = FrenteForjado(v.GetLocalizacion().ZonaClimatica);
    c.U_L_Puentes_suelo_terreno = 3 * 0.12f;
    c.U_L_Puentes_suelo_exterior = c.U_L_Puentes_cubiertas = 0.19f;
  }
  v.SetConstruccion(c);
  return true;
}

// The bridges' coefficient (W/K) of the building's page: each junction's
// value by its length, the ground floor's a third.
double CoeficientePuentes(const Construccion& c) {
  const double pilares = static_cast<double>(c.Long_pilares_Norte) + c.Long_pilares_Oeste + c.Long_pilares_SurOeste +
                         c.Long_pilares_Sur + c.Long_pilares_SurEste + c.Long_pilares_Este;
  return pilares * c.U_L_Puentes_pilares + c.Longitud_esquinas_sal_menos_ent * c.U_L_Puentes_esquina_saliente +
         c.Perimetro_forjados * c.U_L_Puentes_forjados + c.Perimetro_suelo_terreno * c.U_L_Puentes_suelo_terreno / 3 +
         c.Perimetro_suelo_ext * c.U_L_Puentes_suelo_exterior + c.Perimetro_cubiertas * c.U_L_Puentes_cubiertas +
         c.Perimetro_huecos * c.U_L_Puentes_ventanas;
}

// The air-to-air unit `i` made a cooling unit of the measure: the sensible
// demand of every hour over `eer`, whatever the temperatures and the load
// (flat curves, a consumption proportional to the load, no refrigerant
// line, capacity for any hour).
void RefrigeracionComoMedida(Instalaciones& i, float eer) {
  i.QFrioSen1 = i.QFrioTot1 = 99999;
  i.WeFrio1 = i.QFrioSen1 / eer;
  i.Fabricante = i.Modelo = "Defecto";
  i.eR0 = 1;
  i.eR1 = i.eR2 = i.eR3 = i.eR4 = i.eR5 = i.eR6 = 0;
  i.bR0 = 1;
  i.bR1 = i.bR2 = i.bR3 = i.bR4 = i.bR5 = 0;
  i.cR0 = i.cR2 = i.cR3 = 0;
  i.cR1 = 1;
  i.Distanciaext_int = 0;
}

bool AireAire(const std::string& seleccion) {
  for (const char* k : {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit"})
    if (seleccion == k) return true;
  return false;
}

// How the measure's service leaves the building's own installations.
enum class Reparto {
  Quitado,    // off them: the measure's generator is added
  EnSuSitio,  // the installation's own unit made the measure's
  Imposible,  // the model holds no such building
};

// Takes the measure's service off the building's own installations, the
// other services keeping what those give them.
Reparto QuitarServicio(Edificio& v, const Medida& m, std::string& porque) {
  const char* servicio = m.servicio == Servicio::ACS           ? "ACS"
                         : m.servicio == Servicio::Calefaccion ? "Calefaccion"
                                                               : "Refrigeracion";
  for (int k = v.NumSistemasResidenciales() - 1; k >= 0; --k) {
    SistemaResidencial& sis = *v.GetSistemaResidencial(k);
    const std::string tipo = sis.GetTipoSistema();
    Instalaciones& i = *sis.GetInstalaciones(0);
    if (tipo == servicio) {
      v.BorrarSistemaResidencial(k);
    } else if (m.servicio == Servicio::Calefaccion && tipo == "Calefaccion+Refrigeracion") {
      sis.SetTipoSistema("Refrigeracion");
      sis.SetSupCalefaccion(0);
    } else if (m.servicio == Servicio::Refrigeracion && tipo == "Calefaccion+Refrigeracion" && AireAire(i.Seleccion)) {
      // A heating-only unit of this kind is none the model knows: the unit
      // keeps its heating and its cooling becomes the measure's.
      RefrigeracionComoMedida(i, m.rendimiento);
      return Reparto::EnSuSitio;
    } else if (tipo.find(servicio) != std::string::npos) {
      // The study keeps the other service as the shared installation ran
      // with both (a boiler's efficiency follows the load of both): no
      // building without that service on it runs so.
      porque = "«" + sis.GetNombre() + "» (" + tipo + ") sirve también otro servicio";
      return Reparto::Imposible;
    }
  }
  return Reparto::Quitado;
}

// The measure's generator, given the figure the measure names for it: the
// demand over its efficiency, in its carrier.
SistemaResidencial* GeneradorDeMedida(const Medida& m, float area) {
  const std::string c = m.combustible;
  Instalaciones i;
  i.TipoInstalacionesG = "Individual/Vivienda";
  i.NEquipos = 1;
  SistemaResidencial* s = nullptr;
  if (m.servicio == Servicio::Refrigeracion) {
    s = new SistemaResidencial("Medida", 0, 0, area, "Refrigeracion");
    i.Seleccion = "Rend. estacional (refrigerante)";
    // Its seasonal EER, rated on the total cooling: the demand over 0,7 x EER.
    i.RendFrioEst = m.cifra;
    i.CombEst = c;
  } else if (m.servicio == Servicio::Calefaccion) {
    s = new SistemaResidencial("Medida", 0, area, 0, "Calefaccion");
    i.Seleccion = "Rend. estacional";
    i.RendCalorEst = m.cifra;
    i.CombEst = c;
  } else {
    s = new SistemaResidencial("Medida", area, 0, 0, "ACS");
    i.TimpACS = 60;
    if (c == "Electricidad") {
      // An air-to-water heat pump of that seasonal COP, heating the water
      // as it is drawn.
      i.Seleccion = "1 BC aire-agua dedicada";
      i.SCOP = m.cifra;
    } else {
      // A boiler of that seasonal efficiency at every load and temperature,
      // heating the water as it is drawn.
      i.Seleccion = "1 Calentador";
      i.Distribucion2 = "Directo";
      i.QcalorCaldera1 = 9999;
      i.RendCalor1 = m.cifra;
      // A biomass boiler burns from the biomass list, another from the fuel list.
      const bool biomasa = c.rfind("Biomasa", 0) == 0;
      i.TipoGenerador1 = biomasa ? "Biomasa" : "Convencional";
      (biomasa ? i.CombCalorBio1 : i.CombCalor1) = c;
      i.cC0 = i.gC0 = 1;
    }
  }
  i.SeleccionLeida = i.Seleccion;
  s->AnadirInstalaciones(i);
  return s;
}

// The building `v` (a copy of the base) with measure `m`, as the measure
// describes it. False, with the reason, when the model holds no such
// building.
bool ConMedida(Edificio& v, const Medida& m, std::string& porque) {
  for (const EstudioMejoras::Valor& x : m.valores) {
    if (x.campo == nullptr) break;
    if (x.valor == 0.0f) continue;  // a parameter of 0 changes nothing
    const auto t = std::find_if(TiposAislados().begin(), TiposAislados().end(),
                                [&](const Aislados& a) { return a.campo == x.campo; });
    const auto w = std::find_if(std::begin(kVentanas), std::end(kVentanas),
                                [&](const Ventanas& k) { return k.campo == x.campo; });
    if (w != std::end(kVentanas)) {
      for (int g = 0; g < v.NumHuecos(); ++g) v.GetHuecos(g)->*(w->propiedad) = x.valor;
    } else if (t != TiposAislados().end()) {
      // The resistance in series with every construction of those types.
      for (const char* tipo : t->tipos) {
        composicion* c = v.GetComposicion(FunBas->IndiceTipoElemento(tipo));
        if (c != nullptr && c->U != 0.0f) c->U = 1.0f / (1.0f / c->U + x.valor);
      }
    } else if (x.campo == &B::MejoraPuentesTermicos) {
      if (!PuentesDeVariante(v, x.valor, porque)) return false;
    } else if (x.campo == &B::MejoraFotovoltaica) {
      // The peak power added to the first field.
      DatosGenerales d = v.GetDatosGenerales();
      d.Existe_fotovoltaica = "SI";
      d.PotPico_FV += x.valor;
      d.Super_FV = std::max(d.Super_FV, 5 * d.PotPico_FV);
      v.SetDatosGenerales(d);
    } else {
      ADD_FAILURE() << "medida " << m.numero << ": no se sabe hacer su cambio en el edificio";
      return false;
    }
  }
  if (m.servicio != Servicio::Ninguno) {
    if (CuotaSolarEstudio(m.combustible) > 0.0f) {
      porque = "ningún captador solar del modelo cubre una parte fija de la demanda";
      return false;
    }
    const Reparto r = QuitarServicio(v, m, porque);
    if (r == Reparto::Imposible) return false;
    if (r == Reparto::Quitado) v.AnadirSistemaResidencial(GeneradorDeMedida(m, v.GetRecinto(0)->Suelo_habitable_m2));
  }
  v.InvalidarResultados();
  return true;
}

// ---- Figures compared ------------------------------------------------------------------

struct Cifras {
  bool calificado = false;
  double demandaCal = 0, demandaRef = 0;
  double final = 0, primaria = 0, emisiones = 0;  // final energy of the carriers, non-renewable EP, CO2
  std::string letraPrimaria, letraEmisiones;
  std::string porque;  // why it was not rated
};

Cifras DelEstudio(const EstudioModificaciones& r, int n) {
  const auto k = static_cast<std::size_t>(n);
  Cifras c;
  c.calificado = !EstudioMejoras::SinCalificacion(r, n);
  c.demandaCal = r.DemandaCale()[k];
  c.demandaRef = r.DemandaRef()[k];
  c.final = r.EnergiaFinalTotalEsp()[k];
  c.primaria = r.EnergiaPrimariaTotal()[k];
  c.emisiones = r.EmisionesTotal()[k];
  c.letraPrimaria = r.LetraEPriNoRTotales()[k];
  c.letraEmisiones = r.LetraEmisionesTotales()[k];
  c.porque = r.MotivoSinCalificacion[k];
  return c;
}

// The certified building's figures: its rated totals and letters, and its
// final energy as the certificate totals it (each service's carriers, net
// of the panels, with the fans' and a tertiary building's lighting).
Cifras DeLaCertificacion(const Edificio& e) {
  const B& b = e.GetCalculo()->Base();
  const bool terciario = e.GetDatosGenerales().PerfilUso >= 3;
  Cifras c;
  c.calificado = b.TieneResultados();
  c.demandaCal = b.DemandaCalefaccion[0];
  c.demandaRef = b.DemandaRefrigeracion[0];
  c.final = static_cast<double>(b.EnergiaNoRenovableCalefaccion) + b.EnergiaNoRenovableRefrigeracion +
            b.EnergiaNoRenovableACS + b.EFinalVentilacion[0] + (terciario ? b.EFinalIlu[0] : 0.0f);
  c.primaria = b.EPriNoRTotales;
  c.emisiones = b.EmisionesTotales;
  c.letraPrimaria = b.LetraEPriNoRTotales;
  c.letraEmisiones = b.LetraEmisionesTotales;
  return c;
}

void Iguales(const Cifras& estudio, const Cifras& variante) {
  ASSERT_EQ(estudio.calificado, variante.calificado);
  EXPECT_NEAR(estudio.demandaCal, variante.demandaCal, kTolerancia);
  EXPECT_NEAR(estudio.demandaRef, variante.demandaRef, kTolerancia);
  if (!estudio.calificado) return;
  EXPECT_NEAR(estudio.final, variante.final, kTolerancia);
  EXPECT_NEAR(estudio.primaria, variante.primaria, kTolerancia);
  EXPECT_NEAR(estudio.emisiones, variante.emisiones, kTolerancia);
  EXPECT_EQ(estudio.letraPrimaria, variante.letraPrimaria);
  EXPECT_EQ(estudio.letraEmisiones, variante.letraEmisiones);
}

// What a case's run leaves for the panels' check: each month's electricity
// of the services the panels credit, and its production.
struct Meses {
  std::array<double, 13> electricidad{}, produccion{};
};
Meses DelCaso(const Edificio& e) {
  const B& b = e.GetCalculo()->Base();
  const bool terciario = e.GetDatosGenerales().PerfilUso >= 3;
  Meses r;
  for (std::size_t m = 1; m <= 12; ++m) {
    r.electricidad[m] = static_cast<double>(b.ElectricidadACS[m]) + b.ElectricidadCalefaccion[m] +
                        b.ElectricidadRefrigeracion[m] + b.EFinalVentilacion[m] + (terciario ? b.EFinalIlu[m] : 0.0f);
    r.produccion[m] = b.ProduccionFV[m];
  }
  return r;
}

// ---- The suite -----------------------------------------------------------------------

struct Proyecto {
  const char* nombre;
  const char* fichero;
  const char* clima;
  bool todoElectrico;
  std::vector<float> potencias;  // kWp, 0 first where it is checked
};

class MedidaIgualQueVariante : public prueba::ProyectosDelRecorrido,
                               public ::testing::WithParamInterface<Proyecto> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({GetParam().clima}));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(GetParam().fichero));
    if (GetParam().todoElectrico) prueba::LocalTodoElectrico(Viejo());
  }
  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  void Certificar(Certificacion::Resultado esperado = Certificacion::Resultado::Completa) {
    host.Limpiar();
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), esperado) << ::testing::PrintToString(host.Textos());
  }

  // Each measure's case as a study runs it, then the building's own: the
  // base certified once.
  void Estudiar(const std::vector<const Medida*>& medidas, std::map<int, Cifras>& cifras,
                std::map<int, Meses>& meses) {
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    EstudioMejoras estudio;
    for (const Medida* m : medidas) {
      Viejo().BorrarResultadosParaEstudio();
      ASSERT_TRUE(estudio.SimularMedidaMejora(m->numero)) << m->numero << ::testing::PrintToString(host.Textos());
      cifras[m->numero] = DelEstudio(Viejo().GetEstudioModificaciones(), m->numero);
      meses[m->numero] = DelCaso(Viejo());
      muroDelEspacio_[m->numero] = Viejo().GetCalculo()->Base().U_MuroExt6;
      puentes_[m->numero] = termico::HPuentesTermicos(*Viejo().GetRecinto(0));
    }
    // The building back on its own results.
    Viejo().BorrarResultadosParaEstudio();
    ASSERT_TRUE(estudio.SimularMedidaMejora(286));
    ASSERT_TRUE(Viejo().TieneResultados());
  }

  // Each variant certified, five at a time; a building the panels cover
  // whole ends its batch, whose certification stops there.
  void Variantes(const std::vector<const Medida*>& medidas, const std::map<int, Cifras>& estudio, int& hechas) {
    std::vector<const Medida*> lote;
    auto certificarLote = [&](Certificacion::Resultado esperado) {
      if (lote.empty()) return;
      ASSERT_NO_FATAL_FAILURE(Certificar(esperado));
      for (std::size_t j = 0; j < lote.size(); ++j) {
        SCOPED_TRACE("medida " + std::to_string(lote[j]->numero));
        const Edificio& v = *Gestor().GetEdificio(GestorEdifActivo::NombresEdificios[2 + j]);
        const Cifras& e = estudio.at(lote[j]->numero);
        Cifras c = DeLaCertificacion(v);
        if (!e.calificado) {
          // Not rated either, for the same reason; its demands, which the
          // run computed, are the sums of their months.
          ASSERT_FALSE(e.porque.empty());
          EXPECT_TRUE(host.Mostrado(e.porque)) << e.porque << "\n" << ::testing::PrintToString(host.Textos());
          const B& b = v.GetCalculo()->Base();
          c.demandaCal = c.demandaRef = 0;
          for (std::size_t m = 1; m <= 12; ++m) {
            c.demandaCal -= b.DemandaCalefaccion[m];
            c.demandaRef += b.DemandaRefrigeracion[m];
          }
        }
        Iguales(e, c);
        ++hechas;
      }
      for (std::size_t j = lote.size(); j-- > 0;)
        ASSERT_TRUE(Gestor().EliminarEdificio(GestorEdifActivo::NombresEdificios[2 + j]));
      lote.clear();
    };
    for (const Medida* m : medidas) {
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
      std::string porque;
      if (!ConMedida(*Gestor().activo, *m, porque)) {
        ASSERT_FALSE(porque.empty()) << m->numero;
        ASSERT_TRUE(Gestor().EliminarEdificio(Gestor().NombreActivo()));
        continue;
      }
      lote.push_back(m);
      if (!estudio.at(m->numero).calificado) {
        ASSERT_NO_FATAL_FAILURE(certificarLote(Certificacion::Resultado::Interrumpida));
      } else if (lote.size() == 5) {
        ASSERT_NO_FATAL_FAILURE(certificarLote(Certificacion::Resultado::Completa));
      }
    }
    ASSERT_NO_FATAL_FAILURE(certificarLote(Certificacion::Resultado::Completa));
  }

  // The outer wall of the first unheated space beside the walls, as each
  // case's run took it (W/m2K).
  std::map<int, float> muroDelEspacio_;
  // The thermal bridges' coefficient each case's run took (W/K).
  std::map<int, float> puentes_;
};

TEST_P(MedidaIgualQueVariante, CadaMedidaComoLaCertificacionDelEdificioConElla) {
  const std::vector<const Medida*> medidas = MedidasDelEstudio();
  // 6 heating, cooling and hot-water generators in two columns, 4
  // photovoltaic fields, 3 insulations.
  ASSERT_EQ(medidas.size(), 19u);
  const float A = Viejo().GetRecinto(0)->Suelo_habitable_m2;
  std::map<int, Cifras> sinPaneles;
  std::map<int, Meses> mesesSinPaneles;
  int variantes = 0, aMano = 0;
  for (float kWp : GetParam().potencias) {
    SCOPED_TRACE(std::to_string(kWp) + " kWp");
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    prueba::Fotovoltaica(Viejo(), kWp);
    std::map<int, Cifras> estudio;
    std::map<int, Meses> meses;
    ASSERT_NO_FATAL_FAILURE(Estudiar(medidas, estudio, meses));
    ASSERT_NO_FATAL_FAILURE(Variantes(medidas, estudio, variantes));

    // The panels by hand, against the same case without the building's
    // panels: each month they save their production, at most the
    // electricity of the month.
    if (kWp == 0.0f) {
      sinPaneles = estudio;
      mesesSinPaneles = meses;
      continue;
    }
    if (sinPaneles.empty()) continue;
    const calculo& c = *Viejo().GetCalculo();
    const double primaria = c.AplicarFactorEPNoR("Electricidad", 1.0f) -
                            c.AplicarFactorEPNoR("Energiasolarfotovoltaica", 1.0f);
    const double co2 = c.AplicarFactorCO2("Electricidad", 1.0f) - c.AplicarFactorCO2("Energiasolarfotovoltaica", 1.0f);
    for (const Medida* m : medidas) {
      SCOPED_TRACE("medida " + std::to_string(m->numero) + " a mano");
      const Cifras& con = estudio.at(m->numero);
      const Cifras& sin = sinPaneles.at(m->numero);
      if (!con.calificado) continue;
      // The case's own field of a photovoltaic measure credits it already
      // without the building's panels.
      const Meses& a = meses.at(m->numero);
      const Meses& b = mesesSinPaneles.at(m->numero);
      double ahorro = 0;
      for (std::size_t mes = 1; mes <= 12; ++mes) {
        EXPECT_NEAR(a.electricidad[mes], b.electricidad[mes], 1e-3 * std::max(1.0, b.electricidad[mes]))
            << "panels change no consumption";
        ahorro += std::min(a.produccion[mes], a.electricidad[mes]) - std::min(b.produccion[mes], b.electricidad[mes]);
      }
      EXPECT_GT(ahorro, 0.0);
      EXPECT_NEAR(con.primaria, sin.primaria - primaria * ahorro / A, kTolerancia);
      EXPECT_NEAR(con.emisiones, sin.emisiones - co2 * ahorro / A, kTolerancia);
      ++aMano;
    }
  }
  // Every measure the model can build: all on the shop but the solar
  // shares; on the block, whose one boiler heats and makes the hot water,
  // the cooling, the panels and the insulations.
  const int porPotencia = GetParam().fichero == std::string("bloque_viviendas.xml") ? 9 : 17;
  EXPECT_EQ(variantes, porPotencia * static_cast<int>(GetParam().potencias.size()));
  if (GetParam().potencias.front() == 0.0f) {
    EXPECT_EQ(aMano, 19 * static_cast<int>(GetParam().potencias.size() - 1));
  }
}

// Every measure that insulates the walls, on the block, whose dwellings
// border an unheated space: 85 m2 of partition (U 1,6) and, of the space, 60
// m2 of outer wall ("MuroExt6", U 2,2). Each variant insulates every wall kind
// the measures name, that outer wall included; with the measure's thermal
// bridges, its page "Puentes Térmicos" holds the variant's values.
class MedidaIgualQueVarianteEnMuros : public MedidaIgualQueVariante {};

TEST_P(MedidaIgualQueVarianteEnMuros, CadaMedidaDeMurosComoElEdificioConElla) {
  std::vector<const Medida*> medidas;
  std::map<int, float> variantes;  // thermal-bridge variant by measure
  for (const Medida& m : EstudioMejoras::Medidas()) {
    bool muros = false;
    float puentes = 0;
    for (const EstudioMejoras::Valor& v : m.valores) {
      muros = muros || (v.campo == &B::RAnadidaMuros && v.valor != 0.0f);
      if (v.campo == &B::MejoraPuentesTermicos) puentes = v.valor;
    }
    if (!muros) continue;
    medidas.push_back(&m);
    if (puentes != 0.0f) variantes[m.numero] = puentes;
  }
  // 3 walls alone, 3 with roofs and floors, 12 packages with windows, 12
  // with thermal bridges too: 79 to 86 insulate the window reveals, 88 to 95
  // the whole facade.
  ASSERT_EQ(medidas.size(), 30u);
  std::map<int, float> esperadas;
  for (int n : {79, 80, 82, 83, 85, 86}) esperadas[n] = 4;
  for (int n : {88, 89, 91, 92, 94, 95}) esperadas[n] = 1;
  EXPECT_EQ(variantes, esperadas);

  // The space as the block defines it.
  const int muroExt6 = FunBas->IndiceTipoElemento("MuroExt6");
  const int particion = FunBas->IndiceTipoElemento("MuroOtro3");
  ASSERT_NE(Viejo().GetComposicion(muroExt6), nullptr);
  ASSERT_NE(Viejo().GetComposicion(particion), nullptr);
  EXPECT_FLOAT_EQ(Viejo().GetComposicion(muroExt6)->U, 2.2f);
  EXPECT_FLOAT_EQ(Viejo().GetComposicion(particion)->U, 1.6f);
  float Aiu = 0, Aue = 0;
  for (int i = 0; i < Viejo().NumRecintos(); ++i) {
    Aiu += Viejo().GetRecinto(i)->Muro_otro_local_m2[0];
    Aue += Viejo().GetRecinto(i)->Muro_otro_local_ext_m2[0];
  }
  EXPECT_FLOAT_EQ(Aiu, 85.0f);
  EXPECT_FLOAT_EQ(Aue, 60.0f);

  prueba::Fotovoltaica(Viejo(), 0.0f);
  std::map<int, Cifras> estudio;
  std::map<int, Meses> meses;
  ASSERT_NO_FATAL_FAILURE(Estudiar(medidas, estudio, meses));
  // By hand, 2 cm (0,5 m2K/W) on the outer wall: 1 / (1/2,2 + 0,5) = 1,048;
  // 4 and 6 cm: 0,688 and 0,512. The space's outer conductance goes from
  // 60 x 2,2 = 132 to 62,9 W/K with 2 cm.
  EXPECT_NEAR(muroDelEspacio_.at(9), 1.048, 0.001);
  EXPECT_NEAR(muroDelEspacio_.at(11), 0.688, 0.001);
  EXPECT_NEAR(muroDelEspacio_.at(12), 0.512, 0.001);
  for (const Medida* m : medidas) {
    float r = 0;
    for (const EstudioMejoras::Valor& v : m->valores)
      if (v.campo == &B::RAnadidaMuros) r = v.valor;
    EXPECT_NEAR(muroDelEspacio_.at(m->numero), 1.0 / (1.0 / 2.2 + r), 0.001) << m->numero;
  }
  // The bridges each run took are those of the page as the variant holds
  // it, the building's own without one. By hand on the block (zone D3, with
  // pillars, the lengths estimated from its envelope when it opened): 110 m
  // of pillars at 0,77, 42 m of corners at 0,08, 305 m of slab fronts at
  // 0,41, 63 m of ground floor at 0,12 / 3, 64 m of roof edge at 0,38 and
  // 271 m of window reveals at 0,11 give 269,76 W/K; reveals at 0,19
  // (variant 4) 291,44; variant 1, 110 x 0,04 + 42 x 0,16 - 305 x 0,02 +
  // 63 x 0,12 + 64 x 0,19 + 271 x 0,19 = 76,23.
  const Construccion propia = Viejo().GetConstruccion();
  ASSERT_EQ(propia.Existencia_pilares, 0);
  EXPECT_FLOAT_EQ(propia.Long_pilares_Norte + propia.Long_pilares_Oeste + propia.Long_pilares_SurOeste +
                      propia.Long_pilares_Sur + propia.Long_pilares_SurEste + propia.Long_pilares_Este,
                  110.0f);
  EXPECT_FLOAT_EQ(propia.Longitud_esquinas_sal_menos_ent, 42.0f);
  EXPECT_FLOAT_EQ(propia.Perimetro_forjados, 305.0f);
  EXPECT_FLOAT_EQ(propia.Perimetro_suelo_terreno, 63.0f);
  EXPECT_FLOAT_EQ(propia.Perimetro_suelo_ext, 0.0f);
  EXPECT_FLOAT_EQ(propia.Perimetro_cubiertas, 64.0f);
  EXPECT_FLOAT_EQ(propia.Perimetro_huecos, 271.0f);
  const std::map<float, double> porVariante = {{0.0f, 269.76}, {4.0f, 291.44}, {1.0f, 76.23}};
  for (const Medida* m : medidas) {
    SCOPED_TRACE("medida " + std::to_string(m->numero));
    const float variante = variantes.count(m->numero) != 0 ? variantes.at(m->numero) : 0.0f;
    const std::unique_ptr<Edificio> copia = GestorEdifActivo::ClonarEdificio(Viejo());
    std::string porque;
    if (variante != 0.0f) {
      ASSERT_TRUE(PuentesDeVariante(*copia, variante, porque)) << porque;
    }
    EXPECT_NEAR(puentes_.at(m->numero), CoeficientePuentes(copia->GetConstruccion()), 0.01);
    EXPECT_NEAR(puentes_.at(m->numero), porVariante.at(variante), 0.01);
  }
  int hechas = 0;
  ASSERT_NO_FATAL_FAILURE(Variantes(medidas, estudio, hechas));
  EXPECT_EQ(hechas, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Recorrido, MedidaIgualQueVarianteEnMuros,
    ::testing::Values(Proyecto{"Bloque", "bloque_viviendas.xml", "databaseCTE/ZonaD3.met", false, {0}}),
    [](const ::testing::TestParamInfo<Proyecto>& i) { return std::string(i.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    Recorrido, MedidaIgualQueVariante,
    ::testing::Values(Proyecto{"Local", "local_comercial.xml", "databaseCTE/ZonaB3.met", false, {0, 3, 10, 20}},
                      Proyecto{"Bloque", "bloque_viviendas.xml", "databaseCTE/ZonaD3.met", false, {0, 3, 10, 20}},
                      Proyecto{"LocalTodoElectrico", "local_comercial.xml", "databaseCTE/ZonaB3.met", true, {50}}),
    [](const ::testing::TestParamInfo<Proyecto>& i) { return std::string(i.param.nombre); });

}  // namespace
