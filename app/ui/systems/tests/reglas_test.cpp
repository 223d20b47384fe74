// The systems window's rules without a window: generator kinds, default
// sizing, the tree texts and the reading of a node, the rating checks, the
// help texts and the number texts.

#include "app/ui/systems/reglas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace equipos {
namespace {

using V = std::vector<std::string>;

void PonerDatos(Edificio& e, int perfil, const std::string& zona, float area) {
  DatosGenerales d = e.GetDatosGenerales();
  d.PerfilUso = perfil;
  e.SetDatosGenerales(d);
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = zona;
  e.SetLocalizacion(l);
  e.GetRecinto(0)->Suelo_habitable_m2 = area;
}

Instalaciones Tipologia(const std::string& t) {
  Instalaciones i;
  i.TipoInstalacionesG = t;
  return i;
}

// ---------------------------------------------------------------------------
// Default sizing
// ---------------------------------------------------------------------------

struct CasoPotencia {
  const char* nombre;
  int perfil;
  const char* zona;
  float area;
  const char* tipologia;
  std::array<int, 6> viviendas;
  float bloque;  // NVBloqueF
  float calor, frio;
};

class PotenciaDefecto : public ::testing::TestWithParam<CasoPotencia> {};

TEST_P(PotenciaDefecto, PorZonaAreaYTipologia) {
  const CasoPotencia& c = GetParam();
  Edificio e;
  PonerDatos(e, c.perfil, c.zona, c.area);
  DatosGenerales d = e.GetDatosGenerales();
  d.NVBloqueF = c.bloque;
  e.SetDatosGenerales(d);
  Ventilacion v = e.GetVentilacion();
  for (int i = 0; i < 6; ++i) v.N_viviendas[static_cast<size_t>(i)] = c.viviendas[static_cast<size_t>(i)];
  e.SetVentilacion(v);
  const Instalaciones ins = Tipologia(c.tipologia);
  const float calor = PotenciaCalefaccionDefecto(e, ins);
  const float frio = PotenciaRefrigeracionDefecto(e, ins);
  EXPECT_TRUE(std::isfinite(calor) && std::isfinite(frio));
  EXPECT_NEAR(calor, c.calor, 1e-4) << c.nombre;
  EXPECT_NEAR(frio, c.frio, 1e-4) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PotenciaDefecto,
    ::testing::Values(
        CasoPotencia{"D3Unifamiliar", 0, "D3", 100, "Individual/Vivienda", {}, 1, 5.5f, 5.0f},
        CasoPotencia{"Alfa3c", 0, "alfa3c", 100, "Individual/Vivienda", {}, 1, 1.0f, 5.0f},
        CasoPotencia{"A4c", 0, "A4c", 1000, "Individual/Vivienda", {}, 1, 35.0f, 60.0f},
        CasoPotencia{"BloqueIndividual", 1, "C2", 1000, "Individual/Vivienda", {4, 0, 0, 0, 0, 6}, 1, 5.0f, 4.0f},
        CasoPotencia{"BloqueCentral", 1, "C2", 1000, "Centralizada/Bloque", {4, 0, 0, 0, 0, 6}, 1, 50.0f, 40.0f},
        CasoPotencia{"ViviendaEnBloqueCentral", 2, "E1", 90, "Centralizada/Bloque", {}, 20, 108.0f, 72.0f},
        CasoPotencia{"ViviendaEnBloqueIndividual", 2, "E1", 90, "Individual/Vivienda", {}, 20, 5.4f, 3.6f},
        CasoPotencia{"TerciarioSinEscala", 3, "C2", 1000, "Individual/Vivienda", {4, 0, 0, 0, 0, 6}, 20, 50.0f, 40.0f},
        CasoPotencia{"TipologiaDesconocida", 1, "C2", 1000, "Otra", {4, 0, 0, 0, 0, 6}, 20, 50.0f, 40.0f},
        // No dwellings entered: one dwelling, never an infinite power.
        CasoPotencia{"BloqueSinViviendas", 1, "C2", 1000, "Individual/Vivienda", {}, 1, 50.0f, 40.0f},
        // A code outside the tables gives 0 W/m2.
        CasoPotencia{"ZonaDesconocida", 0, "Z9", 100, "Individual/Vivienda", {}, 1, 0.0f, 0.0f},
        CasoPotencia{"ZonaAlfaSinSufijo", 0, "alfa3", 100, "Individual/Vivienda", {}, 1, 0.0f, 0.0f}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(PotenciaDefectoCaudal, CaudalUTAYEdificioSinZonas) {
  Edificio e;
  PonerDatos(e, 0, "D3", 100);
  EXPECT_NEAR(CaudalUTADefecto(e), 1250.0f, 1e-2);
  e.BorrarRecinto(0);
  ASSERT_EQ(e.NumRecintos(), 0);
  EXPECT_EQ(PotenciaCalefaccionDefecto(e, Tipologia("Individual/Vivienda")), 0.0f);
  EXPECT_EQ(CaudalUTADefecto(e), 0.0f);
}

TEST(PotenciaDefectoCaudal, TablasDeZonas) {
  for (const char* z : {"A1", "B2c", "C3", "D4c", "E2"}) EXPECT_GT(PotenciaInviernoZona(z), 0) << z;
  EXPECT_EQ(PotenciaInviernoZona("B2c"), 45);
  EXPECT_EQ(PotenciaVeranoZona("alfa1c"), 40);
  EXPECT_EQ(PotenciaVeranoZona("E4"), 60);
  EXPECT_EQ(PotenciaVeranoZona("d3"), 0) << "codes are compared whole and exactly";
  EXPECT_EQ(PotenciaInviernoZona(""), 0);
}

// ---------------------------------------------------------------------------
// Generator kinds
// ---------------------------------------------------------------------------

struct CasoGeneradores {
  const char* servicio;
  const char* tipologia;
  int perfil;
  V tipos;
};

class ListarGeneradoresTest : public ::testing::TestWithParam<CasoGeneradores> {};

TEST_P(ListarGeneradoresTest, PorServicioYTipologia) {
  const CasoGeneradores& c = GetParam();
  EXPECT_EQ(ListarGeneradores(c.tipologia, c.servicio, c.perfil), c.tipos) << c.servicio << " " << c.tipologia;
}

const char* const kC = "Centralizada/Bloque";
const char* const kI = "Individual/Vivienda";

INSTANTIATE_TEST_SUITE_P(
    ListarGeneradores, ListarGeneradoresTest,
    ::testing::Values(
        CasoGeneradores{"ACS", kC, 2, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera"}},
        CasoGeneradores{"ACS",
                        kI,
                        2,
                        {"1 Calentador", "1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                         "1 BC aire-agua dedicada", "1 Termo electrico", "1 Interacumulador electrico"}},
        CasoGeneradores{"ACS+Calefaccion", kC, 2, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera"}},
        CasoGeneradores{
            "ACS+Calefaccion", kI, 2, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 Caldera Mixta"}},
        CasoGeneradores{"Calefaccion",
                        kC,
                        3,
                        {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Rend. estacional (agua)",
                         "Rend. estacional (refrigerante)"}},
        CasoGeneradores{"Calefaccion",
                        kI,
                        2,
                        {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Radiadores eléctricos",
                         "Rend. estacional (agua)", "Rend. estacional"}},
        CasoGeneradores{"Calefaccion",
                        kI,
                        3,
                        {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Radiadores eléctricos",
                         "Rooftop", "Rend. estacional (agua)", "Rend. estacional"}},
        CasoGeneradores{"Refrigeracion",
                        kC,
                        3,
                        {"1 BC aire-agua", "Enfriadora agua cond.aire", "Rend. estacional (agua)",
                         "Rend. estacional (refrigerante)"}},
        CasoGeneradores{"Refrigeracion",
                        kI,
                        2,
                        {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                         "Caudal refrigerante variable", "1 BC aire-agua", "Enfriadora agua cond.aire",
                         "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}},
        CasoGeneradores{"Refrigeracion",
                        kI,
                        3,
                        {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                         "Caudal refrigerante variable", "1 BC aire-agua", "Enfriadora agua cond.aire", "Rooftop",
                         "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}},
        CasoGeneradores{"Calefaccion+Refrigeracion",
                        kC,
                        3,
                        {"1 BC aire-agua", "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}},
        CasoGeneradores{"Calefaccion+Refrigeracion",
                        kI,
                        2,
                        {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                         "Caudal refrigerante variable", "1 BC aire-agua", "Rend. estacional (agua)",
                         "Rend. estacional (refrigerante)"}},
        CasoGeneradores{"Calefaccion+Refrigeracion",
                        kI,
                        3,
                        {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                         "Caudal refrigerante variable", "1 BC aire-agua", "Rooftop", "Rend. estacional (agua)",
                         "Rend. estacional (refrigerante)"}},
        CasoGeneradores{"ACS+Calefaccion+Refrigeracion", kC, 2, {"1 BC aire-agua", "Rend. estacional (agua)"}},
        CasoGeneradores{"ACS+Calefaccion+Refrigeracion", kI, 3, {"1 BC aire-agua", "Rend. estacional (agua)"}},
        CasoGeneradores{"Ventilacion", kI, 3, {}}, CasoGeneradores{"ACS", "Individual", 3, {}},
        CasoGeneradores{"acs", kI, 3, {}}));

TEST(ListarGeneradores, CentralizadasNuncaRooftopYRecuentosPorUso) {
  for (const Servicio& s : Servicios())
    for (int perfil : {0, 2, 3, 14}) {
      const V tipos = ListarGeneradores(kC, s.texto, perfil);
      EXPECT_EQ(std::count(tipos.begin(), tipos.end(), "Rooftop"), 0) << s.texto;
    }
  EXPECT_EQ(ListarGeneradores(kI, "Calefaccion", 2).size(), 6u);
  EXPECT_EQ(ListarGeneradores(kI, "Refrigeracion", 2).size(), 9u);
  EXPECT_EQ(ListarGeneradores(kI, "Calefaccion+Refrigeracion", 2).size(), 8u);
  EXPECT_EQ(ListarGeneradores(kI, "Calefaccion", 3).size(), 7u);
  EXPECT_EQ(ListarGeneradores(kI, "Refrigeracion", 3).size(), 10u);
  EXPECT_EQ(ListarGeneradores(kI, "Calefaccion+Refrigeracion", 3).size(), 9u);
}

TEST(ServiciosDelGrupo, TextosDeServicioYTipologia) {
  EXPECT_EQ(TextoServicio(0), "Calefaccion+Refrigeracion");
  EXPECT_EQ(TextoServicio(3), "ACS");
  EXPECT_EQ(TextoServicio(4), "ACS+Calefaccion");
  EXPECT_EQ(TextoServicio(5), "") << "the add-service group offers five services";
  EXPECT_EQ(TextoServicio(-1), "");
  EXPECT_EQ(TextoTipologia(0), "Centralizada/Bloque");
  EXPECT_EQ(TextoTipologia(1), "Individual/Vivienda");
  EXPECT_EQ(TextoTipologia(2), "");
  EXPECT_EQ(TextoPanelDePosicion(5), "ACS+Calef+Refrig");
  EXPECT_EQ(TextoPanelDePosicion(-1), "");
  EXPECT_EQ(ServicioDeTexto("ACS+Calefaccion")->posicion, 4);
  EXPECT_EQ(ServicioDeTexto("ACS+Calefacción"), nullptr);
}

// ---------------------------------------------------------------------------
// Tree
// ---------------------------------------------------------------------------

void PonerVentilacion(Edificio& e, std::function<void(DatosGenerales&)> f) {
  DatosGenerales d = e.GetDatosGenerales();
  f(d);
  e.SetDatosGenerales(d);
}

void AnadirSistema(Edificio& e, const std::string& servicio, const std::string& seleccion,
                   const std::string& emisor = "") {
  auto* s = new SistemaResidencial(servicio, 100, 100, 100, servicio);
  Instalaciones i;
  i.Seleccion = seleccion;
  i.Emisor = emisor;
  s->AnadirInstalaciones(i);
  e.AnadirSistemaResidencial(s);
}

struct CasoArbol {
  const char* nombre;
  std::function<void(Edificio&)> preparar;
  std::vector<NodoArbol> nodos;
};

class ArbolSistemas : public ::testing::TestWithParam<CasoArbol> {};

TEST_P(ArbolSistemas, TextosYNiveles) {
  Edificio e;
  PonerVentilacion(e, [](DatosGenerales& d) {
    d.PerfilUso = 0;
    d.Equipos_Defecto = "";
    d.TipoVentilacion2 = "Mecanica";
    d.ManejoVentanas2 = "Abiertas";
    d.Recuperador = "No";
  });
  GetParam().preparar(e);
  EXPECT_EQ(NodosArbol(e), GetParam().nodos);
}

void Terciario(Edificio& e, const std::string& manejo) {
  PonerVentilacion(e, [&](DatosGenerales& d) {
    d.PerfilUso = 3;
    d.ManejoVentilacion = manejo;
    d.Recuperador = "SensibleConBypass";
    d.ControlVent = "Variador de frecuencia";
    d.UTAHumectacion = "HumectadorVapor";
    d.TipoCO2 = "Coef. operacionales";
  });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArbolSistemas,
    ::testing::Values(
        CasoArbol{"ResidencialSinSistemas",
                  [](Edificio&) {},
                  {{"Edificio", 0},
                   {"Ventilación Mecánica", 1},
                   {"Ventanas Abiertas noche verano", 2},
                   {"Sin recuperador", 2}}},
        CasoArbol{"Hibrida",
                  [](Edificio& e) {
                    PonerVentilacion(e, [](DatosGenerales& d) {
                      d.TipoVentilacion2 = "Hibrida";
                      d.ManejoVentanas2 = "Cerradas";
                    });
                  },
                  {{"Edificio", 0}, {"Ventilación Híbrida", 1}, {"Ventanas Cerradas noche verano", 2}}},
        CasoArbol{"EquiposDefectoSoloEnMayusculas",
                  [](Edificio& e) {
                    PonerVentilacion(e, [](DatosGenerales& d) {
                      d.Equipos_Defecto = "Si";
                      d.Recuperador = "EntalpicoConBypass";
                    });
                  },
                  {{"Edificio", 0},
                   {"Ventilación Mecánica", 1},
                   {"Ventanas Abiertas noche verano", 2},
                   {"Recuperador sensible con by-pass", 2}}},
        CasoArbol{"EquiposDefecto",
                  [](Edificio& e) {
                    PonerVentilacion(e, [](DatosGenerales& d) {
                      d.Equipos_Defecto = "SI";
                      d.Recuperador = "X";
                    });
                  },
                  {{"Edificio (Con equipos defecto)", 0},
                   {"Ventilación Mecánica", 1},
                   {"Ventanas Abiertas noche verano", 2}}},
        // A project without a recovery value: no empty last node to select.
        CasoArbol{"ResidencialSinRecuperadorLeido",
                  [](Edificio& e) { PonerVentilacion(e, [](DatosGenerales& d) { d.Recuperador = ""; }); },
                  {{"Edificio", 0}, {"Ventilación Mecánica", 1}, {"Ventanas Abiertas noche verano", 2}}},
        CasoArbol{"SistemasConSufijos",
                  [](Edificio& e) {
                    AnadirSistema(e, "Calefaccion", "Rend. estacional", "Radiadores");
                    AnadirSistema(e, "Refrigeracion", "Equipo Conductos", "Fancoil");
                    AnadirSistema(e, "ACS", "1 Caldera");
                  },
                  {{"Edificio", 0},
                   {"Calefacción", 1},
                   {"Rend. estacional", 2},
                   {"Refrigeración (Conductos)", 1},
                   {"Equipo Conductos", 2},
                   {"ACS", 1},
                   {"1 Caldera", 2},
                   {"Ventilación Mecánica", 1},
                   {"Ventanas Abiertas noche verano", 2},
                   {"Sin recuperador", 2}}},
        CasoArbol{
            "TerciarioTomaUT",
            [](Edificio& e) {
              Terciario(e, "TomaUT");
              AnadirSistema(e, "Calefaccion", "1 Caldera", "Fancoil + Sist.Vent.");
            },
            {{"Edificio", 0}, {"Calefacción (Fancoil+)", 1}, {"1 Caldera", 2}, {"Sist.Ventilación Toma a U.T.", 1}}},
        CasoArbol{"TerciarioUTA",
                  [](Edificio& e) {
                    Terciario(e, "UTA");
                    AnadirSistema(e, "Calefaccion", "1 Caldera", "Fancoil + Sist.Vent.");
                    AnadirSistema(e, "Calefaccion+Refrigeracion", "1 BC aire-agua", "Sist.Vent.");
                    AnadirSistema(e, "ACS+Calefaccion", "1 Caldera", "Radiadores + Sist.Vent.");
                  },
                  {{"Edificio", 0},
                   {"Calefacción (Fancoil+UTA)", 1},
                   {"1 Caldera", 2},
                   {"Calef+Refrig (UTA)", 1},
                   {"1 BC aire-agua", 2},
                   {"ACS+Calef(Radiadores+UTA)", 1},
                   {"1 Caldera", 2},
                   {"Sist.Ventilación UTA (Sistema todo aire)", 1},
                   {"Recuperador sensible con by-pass", 2},
                   {"Con Variador. Con Humectador Vapor", 2},
                   {"Sin freecooling. Sin sonda CO2.", 2}}},
        CasoArbol{"TerciarioUTApSinFreeCoolingConocido",
                  [](Edificio& e) {
                    Terciario(e, "UTAprimario_a_unid_terminales");
                    PonerVentilacion(e, [](DatosGenerales& d) {
                      d.Recuperador = "No";
                      d.ControlVent = "";
                      d.UTAHumectacion = "HumectadorNo";
                      d.TipoCO2 = "Coef. operacionales + freecooling";
                      d.UTAFreeCooling = "";
                    });
                    AnadirSistema(e, "Refrigeracion", "1 BC aire-agua", "Unid.Interior + Sist.Vent.");
                  },
                  {{"Edificio", 0},
                   {"Refrigeración (Unid.Interior+UTAp)", 1},
                   {"1 BC aire-agua", 2},
                   {"Sist.Ventilación UTA aire primario a U.T.", 1},
                   {"Sin Recuperador", 2},
                   {"Sin Variador. Sin Humectador", 2},
                   {"Sin Variador. Sin Humectador", 2}}},
        CasoArbol{"TerciarioSondaCO2",
                  [](Edificio& e) {
                    Terciario(e, "UTAprimario_Ventilacion_indep.");
                    PonerVentilacion(e, [](DatosGenerales& d) {
                      d.TipoCO2 = "SondaCO2 con freecooling";
                      d.UTAFreeCooling = "FreeCoolingEntalpico";
                      d.UTAHumectacion = "HumectadorAgua";
                    });
                  },
                  {{"Edificio", 0},
                   {"Sist.Ventilación UTA aire primario independ.", 1},
                   {"Recuperador sensible con by-pass", 2},
                   {"Con Variador. Con Humectador Agua", 2},
                   {"Freecooling entálpico. Con sonda CO2.", 2}}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(ArbolSistemasTextos, SufijosDeEmisor) {
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  i.Emisor = "Suelo radiante + Sist.Vent.";
  EXPECT_EQ(TextoNodoSistema("Calefaccion", &i, "UTA"), "Calefacción (Suelo radiante+UTA)");
  i.Emisor = "Unid.Interior";
  EXPECT_EQ(TextoNodoSistema("Calefaccion+Refrigeracion", &i, ""), "Calef+Refrig (Unid.Interior)");
  i.Emisor = "Otro";
  EXPECT_EQ(TextoNodoSistema("ACS+Calefaccion+Refrigeracion", &i, ""), "ACS+Calef+Refrig");
  i.Seleccion = "Rend. estacional (refrigerante)";
  i.Emisor = "Fancoil";
  EXPECT_EQ(TextoNodoSistema("Refrigeracion", &i, ""), "Refrigeración");
  i.Seleccion = "Equipo Split";
  EXPECT_EQ(TextoNodoSistema("Refrigeracion", &i, ""), "Refrigeración (Unid.Interior)");
}

TEST(ArbolSistemasTextos, LeerSeleccionConTresSistemas) {
  Edificio e;
  for (int k = 0; k < 3; ++k) AnadirSistema(e, "ACS", "1 Caldera");
  const int nodos = static_cast<int>(NodosArbol(e).size());
  struct Caso {
    int indice, sistema, instalacion;
  };
  for (const Caso c : {Caso{5, 3, 1}, Caso{6, 3, 1}, Caso{7, 3, 1}, Caso{1, 1, 1}, Caso{4, 2, 1}}) {
    int s = 9, i = 9;
    LeerSeleccion(e, nodos, c.indice, s, i);
    EXPECT_EQ(s, c.sistema) << c.indice;
    EXPECT_EQ(i, c.instalacion) << c.indice;
  }
  int s = 2, i = 1;
  LeerSeleccion(e, nodos, 0, s, i);
  EXPECT_EQ(s, 2) << "the building node keeps the numbers";
  LeerSeleccion(e, nodos, -1, s, i);
  EXPECT_EQ(s, 2) << "no selection keeps them";
  LeerSeleccion(e, 1, 5, s, i);
  EXPECT_EQ(s, 0) << "fewer than two nodes: none";
  EXPECT_EQ(i, 0);
}

TEST(ArbolSistemasTextos, NumeroValido) {
  Edificio e;
  AnadirSistema(e, "ACS", "1 Caldera");
  EXPECT_TRUE(NumeroValido(e, 1, 1));
  EXPECT_TRUE(NumeroValido(e, 1));
  EXPECT_FALSE(NumeroValido(e, 0));
  EXPECT_FALSE(NumeroValido(e, 2));
  EXPECT_FALSE(NumeroValido(e, 1, 2));
  EXPECT_FALSE(NumeroValido(e, 1, -1));
}

// ---------------------------------------------------------------------------
// Rating checks, lists, help and numbers
// ---------------------------------------------------------------------------

TEST(RevisionCalculo, TresAvisosEnOrdenYTerciarioPasa) {
  using A = std::vector<Aviso>;
  EXPECT_EQ(RevisarCalculo("", true, false, false),
            (A{{"Se debe definir una instalación de ACS. No se calcula", "AVISO"}}));
  EXPECT_EQ(RevisarCalculo("", true, true, true),
            (A{{"Existe un hueco definido como escaparate en un edificio residencial. No se calcula", "AVISO"}}));
  EXPECT_EQ(RevisarCalculo("Falta X", true, false, true),
            (A{{"Falta X", "Valor incorrecto"},
               {"Se debe definir una instalación de ACS. No se calcula", "AVISO"},
               {"Existe un hueco definido como escaparate en un edificio residencial. No se calcula", "AVISO"}}));
  EXPECT_TRUE(RevisarCalculo("", false, false, true).empty());
  EXPECT_TRUE(RevisarCalculo("", true, true, false).empty());
  EXPECT_EQ(RevisarCalculo("Falta X", false, false, true), (A{{"Falta X", "Valor incorrecto"}}));
}

TEST(ListasPorUso, EmisoresYSeleccionesIniciales) {
  EXPECT_EQ(EmisoresPorUso("RGEmisorCale", 2), (V{"Radiadores", "Fancoil", "Conductos", "Suelo radiante"}));
  EXPECT_EQ(EmisoresPorUso("RGEmisorCale", 3).size(), 9u);
  EXPECT_EQ(EmisoresPorUso("RGEmisorRefri", 0), (V{"Fancoil", "Conductos"}));
  EXPECT_EQ(EmisoresPorUso("RGEmisorCaleRefri", 5).back(), "Sist.Vent.");
  EXPECT_EQ(EmisoresPorUso("RGEmisorCaleVRV", 1), (V{"Unid.Interior"}));
  EXPECT_EQ(EmisoresPorUso("RGEmisorRefriVRV", 3), (V{"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."}));
  EXPECT_EQ(ListasEmisoresPorUso().size(), 6u);
  EXPECT_EQ(SeleccionesIniciales().size(), 74u);
  EXPECT_EQ(EditsModoSimplificado().size(), 55u);
  for (const std::string& e : EditsModoSimplificado()) EXPECT_EQ(e.find("T", e.size() - 1), std::string::npos) << e;
}

TEST(AyudaTexto, VeintiochoLineasConRedaccionNeutra) {
  const V& l = LineasAyuda();
  ASSERT_EQ(l.size(), 28u);
  for (size_t i = 0; i < l.size(); i += 2) EXPECT_EQ(l[i], " ");
  EXPECT_EQ(l[1], "\t- Suelo habitable ");
  EXPECT_EQ(l[3],
            "Son los suelos que pertenecen a los 'Locales habitables acondicionados', (el programa oficial de "
            "referencia). Independientemente de declarar o no una unidad terminal/sistema en dicho local. En dicha "
            "superficie no se considera el ocupado por cerramientos exteriores o a locales no acondicionados, si que "
            "se incluyen las superficies ocupadas por las particiones interiores. Se encuentra en Vorda dentro de la "
            "pestaña global.");
  EXPECT_EQ(l[17],
            "En el caso de ACS y si existen varios acumuladores se deberá sumar el volumen de acumulación. Igualmente "
            "el valor de UA indicado será la suma de los correspondientes UA de todos los equipos independientes. En "
            "caso de conocerse las dimensiones y el grado de aislamiento, mediante un programa de cálculo de "
            "aislamiento de puede determinar el valor del UA del depósito.");
  EXPECT_EQ(l[21],
            "Las potencias indicadas para equipos sólo frío, bomba de calor aire-aire ó bomba de calor aire-agua "
            "deben ser en condiciones eurovent (como en el programa oficial de referencia)");
  EXPECT_EQ(l[27],
            "Por último indicar que en Vorda se han considerado las curvas que por defecto son asignadas en el "
            "programa oficial de referencia a los equipos, y que modifican las prestaciones de los mismos tanto en "
            "función de su carga parcial, como en función de sus condiciones operacionales (temperaturas de "
            "trabajo).");
  for (const std::string& linea : l) {
    EXPECT_EQ(linea.find("http"), std::string::npos);
    EXPECT_EQ(linea.find("www"), std::string::npos);
  }
  EXPECT_EQ(FicheroImagenAyuda("Eurovent1"), "\\bmp\\Eurovent1.bmp");
  EXPECT_EQ(FicheroImagenAyuda("eurovent1"), "");
}

TEST(NumerosPaneles, CifrasYDecimales) {
  EXPECT_EQ(TextoNumero(1234.567f, 2), "1234,57");
  EXPECT_EQ(TextoNumero(12345.67f, 2), "12345,67");
  EXPECT_EQ(TextoNumero(0.95f, 2), "0,95");
  // Past five integer digits, every digit and the decimals (123456,703125 as a float).
  EXPECT_EQ(TextoNumero(123456.7f, 2), "123456,70");
  EXPECT_EQ(TextoNumero(1722.488f, 0, 6), "1722");
  EXPECT_EQ(TextoNumero(20.67f, 1), "20,7");
  EXPECT_EQ(TextoEntero(150000), "150000");
}

}  // namespace
}  // namespace equipos
