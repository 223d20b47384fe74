// The check before a run refuses what no building has: each fault in one
// box that names the building, the part, the window, the tab and the field,
// and the run does not start.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/entry/funbas.h"
#include "app/model/creible.h"
#include "app/model/huecos.h"
#include "app/model/sistema_residencial.h"

namespace {

// One fault the box must name.
struct Fallo {
  const char* elemento;
  const char* campo;
  const char* ventana;
  const char* pestana;
  const char* motivo;  // a fragment of the reason
  const char* sistema = "";
  int instalacion = 0;
};

struct CasoPrevia {
  const char* nombre;
  std::function<void(Edificio&)> estropear;
  std::vector<Fallo> fallos;
};

constexpr const char* kHueco = "hueco «Ventana salón»";

int SlotMuro() { return FunBas->IndiceTipoElemento("MuroExt1"); }

Huecos& Grupo(Edificio& e) { return *e.GetHuecos(0); }

const CasoPrevia kCasos[] = {
    // Glass and frame of U 0: the edge of the glass and the shutter box alone
    // would still give the window a U above 0.
    {"VentanaDeVidrioYMarcoSinU",
     [](Edificio& e) {
       Grupo(e).U_cristal_W_m2K = 0;
       Grupo(e).U_marco_W_m2K = 0;
     },
     {{kHueco, "U del vidrio", "Edificio", "Huecos", "la U (0 W/m²K) es 0"},
      {kHueco, "U del marco", "Edificio", "Huecos", "la U (0 W/m²K) es 0"}}},
    {"MuroDeU0",
     [](Edificio& e) { e.GetComposicion(SlotMuro())->U = 0; },
     {{"Muro exterior, tipo 1 («Fachada de ladrillo»)", "U (W/m2K)", "Edificio", "Muros",
       "la U (0 W/m²K) es 0: el elemento se calcularía como un aislante perfecto"}}},
    {"ConductividadNegativa",
     [](Edificio& e) { e.GetComposicion(SlotMuro())->GetCapa(0)->Conductividad = -0.5f; },
     {{"material «Ladrillo» de «Fachada de ladrillo»", "Conductividad (W/mK)", "Edificio",
       "Muros, composición por capas", "-0,5 W/mK no está entre 0,00001 y 9999 W/mK"}}},
    // 100 000 m × 1,25 m = 125 000 m² a window, past 10 000 m².
    {"HuecoDeCienKilometros", [](Edificio& e) { Grupo(e).Ancho_m = 100000; },
     {{kHueco, "Anchura y altura", "Edificio", "Huecos", "la superficie de cada hueco (125000 m²) pasa de 10000 m²"}}},
    // A side of 0, which the page's edit does not take.
    {"HuecoSinAncho", [](Edificio& e) { Grupo(e).Ancho_m = 0; },
     {{kHueco, "Anchura", "Edificio", "Huecos", "0 m no está entre 0,01 y 1000000 m"}}},
    {"MuroDeDosKilometrosCuadrados", [](Edificio& e) { e.GetRecinto(0)->Muro_ext_sur_m2[0] = 2e6f; },
     {{"Muro exterior sur, tipo 1", "Superficie (m2)", "Edificio", "Muros", "2000000 m2 no está entre 0 y 900000 m2"}}},
    {"SueloHabitableNegativo", [](Edificio& e) { e.GetRecinto(0)->Suelo_habitable_m2 = -100; },
     {{"", "Superficie útil habitable", "Global", "Global/Ventilación/ACS",
       "-100 m2 no está entre 0 y 900000 m2"}}},
    // Only the party wall is left: nothing lets heat out.
    {"SoloElementosAdiabaticos",
     [](Edificio& e) {
       e.GetRecinto(0)->Muro_ext_sur_m2[0] = 0;
       Grupo(e).Columna(3).FijarNumVentanas(0, e.GetRecinto(0));
     },
     {{"", "Superficies de la envolvente", "Edificio", "Muros, Cubiertas, Suelos y Huecos",
       "no tiene envolvente que intercambie calor"}}},
    // 90 windows of 10 × 10 m to the south: 9000 m² of glass and 30 m² of
    // wall, where a building of 270 m³ at least 1 m deep has at most 270 m²
    // of facade.
    {"HuecosMayoresQueSuMuro",
     [](Edificio& e) {
       Grupo(e).Ancho_m = 10;
       Grupo(e).Alto_m = 10;
       Grupo(e).Columna(3).FijarNumVentanas(90, e.GetRecinto(0));
     },
     {{kHueco, "Número de huecos", "Edificio", "Huecos",
       "los huecos al sur (90 de «Ventana salón» de 100 m²) suman 9000 m², que con los 30 m² de muro exterior al sur "
       "hacen una fachada de 9030 m², más que toda la fachada que puede tener un edificio de 270 m³ (270 m² con 1 m "
       "de fondo)"}}},
    // The floor of 100 m² needs 100 m³ at a height of 1 m.
    {"VolumenCero", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 0; },
     {{"", "Volumen total (m3)", "Global", "Global/Ventilación/ACS",
       "el volumen (0 m³) no puede contener la superficie útil habitable (100 m²): con 1 m de altura libre necesita al "
       "menos 100 m³"}}},
    {"VolumenDeUnMetroCubico", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 1; },
     {{"", "Volumen total (m3)", "Global", "Global/Ventilación/ACS",
       "el volumen (1 m³) no puede contener la superficie útil habitable (100 m²)"}}},
    {"FactorSolar5", [](Edificio& e) { Grupo(e).FS_cristal_tanto_por_uno = 5; },
     {{kHueco, "Factor solar (tanto por uno)", "Edificio", "Huecos", "5 no está entre 0 y 0,9"}}},
    // With more frame than window the glass would have a negative area: the
    // frame share alone is named.
    {"MarcoDel150", [](Edificio& e) { Grupo(e).Fraccion_marco_tanto_por_cien = 150; },
     {{kHueco, "Fracc.marco", "Edificio", "Huecos", "150 % no está entre 0 y 100 %"}}},
    {"CalderaDePotenciaNegativa",
     [](Edificio& e) {
       DatosGenerales d = e.GetDatosGenerales();
       d.Equipos_Defecto = "NO";
       e.SetDatosGenerales(d);
       SistemaResidencial* s = proyecto_prueba::SistemaACSCaldera();
       s->GetInstalaciones(0)->QcalorCaldera1 = -24;
       e.AnadirSistemaResidencial(s);
     },
     {{"", "Potencia de la caldera", "Instalaciones", "Instalaciones",
       "la potencia de la caldera (-24 kW) es menor que 0: no cubre ninguna demanda", "ACS1", 1}}},
    // Names of 100 characters, quoted by their first 40.
    {"NombresLargosCitados",
     [](Edificio& e) {
       material& m = *e.GetComposicion(SlotMuro())->GetCapa(0);
       m.Nombre_material = std::string(100, 'M');
       m.Conductividad = 0;
       m.Resistencia_termica = 0;
       DatosGenerales d = e.GetDatosGenerales();
       d.Equipos_Defecto = "NO";
       e.SetDatosGenerales(d);
       SistemaResidencial* s = proyecto_prueba::SistemaACSCaldera();
       s->SetNombreSistema(std::string(100, 'S'));
       s->GetInstalaciones(0)->QcalorCaldera1 = 0;
       e.AnadirSistemaResidencial(s);
     },
     {{"material «MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM… (100 caracteres)» de «Fachada de ladrillo»", "Conductividad",
       "Edificio", "Muros, composición por capas", "la capa no tiene conductividad"},
      {"", "Potencia de la caldera", "Instalaciones", "Instalaciones", "la potencia de la caldera (0 kW) es 0",
       "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS… (100 caracteres)", 1}}},
    {"ZonaDesconocida",
     [](Edificio& e) {
       Localizacion l = e.GetLocalizacion();
       l.ZonaClimatica = "Z9";
       e.SetLocalizacion(l);
     },
     {{"", "Zona climática", "Título", "Datos del edificio y zona climática",
       "la zona climática «Z9» no es ninguna de las opciones («A4», «A3», «B4», «B3», «C1», «C2», «C3», «C4», «D1», "
       "«D2», «D3», «E1», «alfa1c», «alfa2c», «alfa3c», «alfa4c», «A1c», «A2c», «A3c», «A4c», «B1c», «B2c», «B3c», "
       "«B4c», «C1c», «C2c», «C3c», «C4c», «D1c», «D2c», «D3c», «E1c») y no tiene clima con el que calcular: elija "
       "otra en «Zona climática», en la pestaña «Título»"}}},
    // Each wall within its range, together past any building: 600 000 m² to
    // the south, 400 000 m² to the west and the party wall of 40 m² come to
    // 1 000 040 m²; the largest is named.
    {"MurosQueSumanMasQueNingunEdificio",
     [](Edificio& e) {
       e.GetRecinto(0)->Muro_ext_sur_m2[0] = 600000;
       e.GetRecinto(0)->Muro_ext_oeste_m2[0] = 400000;
     },
     {{"Muro exterior sur, tipo 1", "Superficie (m2)", "Edificio", "Muros",
       "la superficie (600000 m²) hace que los muros del edificio sumen 1000040 m², más de 1000000 m²"}}},
    // A negative input is quoted as the file or the window gave it, never
    // as 0; the installation's own check does not name it a second time.
    {"BombaDeCalorDePotenciaElectricaNegativa",
     [](Edificio& e) {
       auto* s = new SistemaResidencial("Bomba de calor", 100, 100, 100, "Calefaccion+Refrigeracion");
       Instalaciones i{};
       i.Seleccion = "Equipo Split";
       i.TipoInstalacionesG = "Individual/Vivienda";
       i.NEquipos = 1;
       i.QcalorBC1 = 14;
       i.WeCalor1 = -4.2f;
       i.QFrioSen1 = 10;
       i.QFrioTot1 = 13;
       i.WeFrio1 = 4.5f;
       s->AnadirInstalaciones(i);
       e.AnadirSistemaResidencial(s);
     },
     {{"", "Pot. eléctrica (kW)", "Instalaciones", "Instalaciones", "-4,2 kW no está entre 0 y 99999 kW",
       "Bomba de calor", 1}}},
    // Air changes below 0 are named as such, not as the negative use they
    // would give a system in the run.
    {"RenovacionesNegativas",
     [](Edificio& e) {
       Ventilacion v = e.GetVentilacion();
       v.nrenovventilacion = -1.2f;
       e.SetVentilacion(v);
     },
     {{"", "Renovaciones/hora", "Global", "Global/Ventilación/ACS", "-1,2 Renov/h no está entre 0 y 30 Renov/h"}}},
    // The sensible cooling of a unit above its total, and a store whose
    // lower set-point is above its higher one.
    {"SensibleMayorQueTotalYConsignasCruzadas",
     [](Edificio& e) {
       auto* s = new SistemaResidencial("Split", 100, 100, 100, "Calefaccion+Refrigeracion");
       Instalaciones i{};
       i.Seleccion = "Equipo Split";
       i.TipoInstalacionesG = "Individual/Vivienda";
       i.NEquipos = 1;
       i.QcalorBC1 = 14;
       i.WeCalor1 = 4.2f;
       i.QFrioSen1 = 50;
       i.QFrioTot1 = 13;
       i.WeFrio1 = 4.5f;
       i.TaltaD = 50;
       i.TbajaD = 60;
       s->AnadirInstalaciones(i);
       e.AnadirSistemaResidencial(s);
     },
     {{"", "Refrigeración: Sensible (kW)", "Instalaciones", "Instalaciones",
       "la potencia sensible (50 kW) pasa de la total (13 kW)", "Split", 1},
      {"", "Temp. consigna baja (ºC)", "Instalaciones", "Instalaciones",
       "la temperatura de consigna baja (60 ºC) pasa de la alta (50 ºC)", "Split", 1}}},
    // 14 kW of heat for 0,001 kW of electricity: a COP of 14 000.
    {"BombaDeCalorDeRendimientoImposible",
     [](Edificio& e) {
       auto* s = new SistemaResidencial("Bomba", 100, 100, 100, "Calefaccion+Refrigeracion");
       Instalaciones i{};
       i.Seleccion = "Equipo Split";
       i.TipoInstalacionesG = "Individual/Vivienda";
       i.NEquipos = 1;
       i.QcalorBC1 = 14;
       i.WeCalor1 = 0.001f;
       i.QFrioSen1 = 10;
       i.QFrioTot1 = 13;
       i.WeFrio1 = 4.5f;
       s->AnadirInstalaciones(i);
       e.AnadirSistemaResidencial(s);
     },
     {{"", "Pot. eléctrica (kW)", "Instalaciones", "Instalaciones",
       "0,001 kW eléctricos para 14 kW de calor dan un rendimiento de 14000, que no está entre 0,5 y 8", "Bomba",
       1}}},
    // A tertiary building whose occupants give no heat is not a use profile
    // without schedules.
    {"TerciarioSinCargaDeOcupantes",
     [](Edificio& e) {
       DatosGenerales d = e.GetDatosGenerales();
       d.PerfilUso = 3;
       d.Sensibleocupantes = 0;
       // The lighting page's figures a new building of the use gets: 1,5 W/m2
       // at 3 W/m2 per 100 lux is 50 lux, with the low load's limit of 5.
       d.Lux = 50;
       d.VEIIMax = 5;
       e.SetDatosGenerales(d);
     },
     {{"", "Ocupación (m²/persona y calor sensible por persona)", "Global", "Global/Ventilación/ACS",
       "la carga sensible de los ocupantes es 0 W/m²"}}},
};

class Previa : public prueba::Motor, public ::testing::WithParamInterface<CasoPrevia> {
 protected:
  void SetUp() override {
    EscribirTablas();
    Situar(Activo(), "D3");
    Edificio& e = Activo();
    Recinto& z = *e.GetRecinto(0);
    z.Suelo_habitable_m2 = 100;
    z.Volumen_total_m3 = 270;
    z.Muro_ext_sur_m2[0] = 30;
    z.Muro_adiabatico_m2[0] = 40;
    composicion* muro = e.GetComposicion(SlotMuro());
    muro->NombreComposicion = "Fachada de ladrillo";
    muro->U = 0.6f;
    e.AnadirMaterial(new material("Ladrillo", 0.115f, 0.991f, 2170, 1000, "LP", 0.116f, 10, "", "", "SI", "F"), muro);
    e.GetComposicion(FunBas->IndiceTipoElemento("MuroOtro1"))->U = 1.25f;  // the party wall
    Huecos* h = e.GetHuecos(0);  // the group every new building has
    h->Nombre_hueco = "Ventana salón";
    h->Ancho_m = 1.5f;
    h->Alto_m = 1.25f;
    h->U_cristal_W_m2K = 2.8f;
    h->U_marco_W_m2K = 3.2f;
    h->Fraccion_marco_tanto_por_cien = 20;
    h->Columna(3).FijarNumVentanas(2, &z);
    DatosGenerales d = e.GetDatosGenerales();
    d.Equipos_Defecto = "SI";
    d.TipoDia.fill(1);
    d.Perfil(0, 0)[1] = 1.0f;
    d.Sensibleocupantes = 4.5f;
    e.SetDatosGenerales(d);
    e.InvalidarResultados();
    const std::vector<motor::Rechazo> sano = motor::RechazosAntesDeCalcular(e);
    ASSERT_TRUE(sano.empty()) << motor::TextoRechazo(sano);
  }
};

TEST_P(Previa, UnaCajaNombraEdificioElementoVentanaPestanaYCampo) {
  const CasoPrevia& c = GetParam();
  Edificio& e = Activo();
  c.estropear(e);
  e.InvalidarResultados();

  const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(e);
  ASSERT_EQ(r.size(), c.fallos.size()) << motor::TextoRechazo(r);
  for (std::size_t i = 0; i < r.size(); ++i) {
    const Fallo& f = c.fallos[i];
    SCOPED_TRACE(f.campo);
    EXPECT_EQ(r[i].edificio, "Base");
    EXPECT_EQ(creible::Cita(r[i].sistema), f.sistema);  // the box quotes a long name by its start
    EXPECT_EQ(r[i].instalacion, f.instalacion);
    EXPECT_EQ(r[i].elemento, f.elemento);
    EXPECT_EQ(r[i].campo, f.campo);
    EXPECT_EQ(r[i].ventana, f.ventana);
    EXPECT_EQ(r[i].pestana, f.pestana);
    EXPECT_NE(r[i].motivo.find(f.motivo), std::string::npos) << r[i].motivo;
  }

  // The run refuses the building with that box, and nothing is rated.
  host.Limpiar();
  EXPECT_FALSE(e.GetCalculo()->Calcular(&Ventana().Registro, "Todo"));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  const std::string& caja = host.mensajes[0].texto;
  EXPECT_EQ(caja, motor::TextoRechazo(r));
  // The user's building is named, never the reference built from it.
  EXPECT_EQ(caja.find("Referencia"), std::string::npos) << caja;
  for (const Fallo& f : c.fallos) {
    const std::string lugar = std::string("Edificio \"Base\"") +
                              (*f.sistema ? std::string(", sistema \"") + f.sistema + "\"" : "") +
                              (f.instalacion > 0 ? ", instalación " + std::to_string(f.instalacion) : "") +
                              (*f.elemento ? std::string(", ") + f.elemento : "");
    EXPECT_NE(caja.find(lugar + ": "), std::string::npos) << caja;
    EXPECT_NE(caja.find(std::string("ventana \"") + f.ventana + "\", pestaña \"" + f.pestana + "\", campo \"" +
                        f.campo + "\""),
              std::string::npos)
        << caja;
  }
  EXPECT_FALSE(e.GetCalculo()->TieneResultados());
}

INSTANTIATE_TEST_SUITE_P(PreviaSinSentido, Previa, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoPrevia>& i) { return std::string(i.param.nombre); });

// A facade of glass is a building's own: a shop front with next to no wall
// (the 2 windows of 1,5 × 1,25 m to the south, 3,75 m², and 0,05 m² of wall:
// 98,7 % glass) and one with no wall at all are rated.
TEST_F(Previa, UnaFachadaDeVidrioSeCalcula) {
  Recinto& z = *Activo().GetRecinto(0);
  for (const float muro : {0.05f, 0.0f}) {
    SCOPED_TRACE(muro);
    z.Muro_ext_sur_m2[0] = muro;
    Activo().InvalidarResultados();
    const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(Activo());
    EXPECT_TRUE(r.empty()) << motor::TextoRechazo(r);
  }
}

}  // namespace
