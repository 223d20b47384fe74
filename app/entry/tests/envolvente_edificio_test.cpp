// Routines that read or write the active building: window U and solar gain,
// shading of a window group, clear-sky irradiance at the building, default
// bridge values, global geometry and the thermal-bridge length estimate.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/entry/funbas.h"
#include "app/model/modelo.h"

namespace {

class ConEdificio : public ::testing::Test {
 protected:
  ConEdificio() : actual_(ventana_) {}
  Edificio& E() { return *ventana_.Gestor->activo; }
  Huecos& G() { return *E().GetHuecos(0); }
  Recinto& Z() { return *E().GetRecinto(0); }

  VentanaPrincipal ventana_;

 private:
  Form1Actual actual_;
};

}  // namespace

// ---- Window U ----

using UHueco = ConEdificio;

TEST_F(UHueco, GrupoNuevo) {
  // 2 x 1 m, frame 10 %, glass and frame 5.7, monolithic glass, no shutter box.
  EXPECT_NEAR(FunBas->CalcularUHueco(1, 0, 0), 5.7f, 1e-5);
  // Double glass and wooden frame: psi 0.05 over Lg = 6 sqrt(0.9) = 5.692 m.
  G().Indice_tipo_cristal = 1;
  G().Indice_marco = 3;
  EXPECT_NEAR(FunBas->CalcularUHueco(1, 0, 0), 5.842f, 1e-3);
  EXPECT_NEAR(FunBas->CalcularUHueco(1, 0, 0), 5.7 + 0.05 * 6 * std::sqrt(0.9) / 2, 1e-5);
}

TEST_F(UHueco, ValoresDadosYCajaDePersiana) {
  // Ug 3 and Uf 2 passed in replace the group's own: (2*0.2 + 3*1.8)/2.
  EXPECT_NEAR(FunBas->CalcularUHueco(1, 3.0f, 2.0f), 2.9f, 1e-5);
  // A shutter box 0.25 m high over the 2 m width with U 1.0:
  // (5.7*0.2 + 5.7*1.8 + 1.0*0.5) / 2.5.
  G().Existe_Caja_persiana = 0;
  G().U_Caja_de_persiana_W_m2K = 1.0f;
  EXPECT_NEAR(FunBas->CalcularUHueco(1, 0, 0), (5.7 * 2 + 0.5) / 2.5, 1e-5);
}

TEST_F(UHueco, SinAreaOSinGrupo) {
  G().Ancho_m = 0.0f;
  EXPECT_NEAR(FunBas->CalcularUHueco(1, 3.0f, 2.0f), 10 * 2.0 * 0.01 + (1 - 0.1) * 3.0, 1e-5);
  EXPECT_EQ(FunBas->CalcularUHueco(0, 0, 0), 0.0f);
  EXPECT_EQ(FunBas->CalcularUHueco(2, 0, 0), 0.0f);
}

TEST(UHuecoSinVentana, SinEdificioActivoDaCero) {
  ASSERT_EQ(Form1, nullptr);
  EXPECT_EQ(FunBas->CalcularUHueco(1, 0, 0), 0.0f);
  EXPECT_EQ(FunBas->GananciaSolarHueco(2, "S", 1, 100), 0.0f);
  EXPECT_EQ(FunBas->CalcularGeometriaGlobal(), 0.0f);
  FunBas->EstimarPuentesTermicos();
  FunBas->ConstruccionPorDefecto();
}

// ---- Solar gain ----

using Ganancia = ConEdificio;

TEST_F(Ganancia, FactoresDelGrupo) {
  // No shading element: g (100 - f)/100 area irradiance.
  EXPECT_NEAR(FunBas->GananciaSolarHueco(2.0f, "S", 1, 500.0f), 0.85 * 0.9 * 2 * 500, 1e-3);
  // Overhang L/H 0.3, D/H 0.1 on the south (0.82), louvres 1 (0.49).
  G().Longitud_alero_m = 0.3f;
  G().Distancia_alero_m = 0.1f;
  G().Indice_tipo_sombra_fija = 1;
  EXPECT_NEAR(FunBas->GananciaSolarHueco(2.0f, "S", 1, 500.0f), 0.85 * 0.9 * 2 * 500 * 0.82 * 0.49, 1e-3);
  // North: every table gives 1.
  EXPECT_NEAR(FunBas->GananciaSolarHueco(2.0f, "N", 1, 500.0f), 0.85 * 0.9 * 2 * 500, 1e-3);
  G().Fraccion_marco_tanto_por_cien = 100.0f;
  EXPECT_EQ(FunBas->GananciaSolarHueco(2.0f, "S", 1, 500.0f), 0.0f);
  EXPECT_EQ(FunBas->GananciaSolarHueco(2.0f, "S", 5, 500.0f), 0.0f);
}

// ---- Shading of a group and clear sky at the building ----

using SombraGrupo = ConEdificio;

TEST_F(SombraGrupo, UsaLaLatitudYElHuecoDelGrupo) {
  Localizacion l = E().GetLocalizacion();
  l.latitud = 41.4f;
  l.asnm = 650;
  E().SetLocalizacion(l);
  G().Longitud_alero_m = 0.6f;
  G().Distancia_alero_m = 0.1f;
  G().Retranqueo_m = 0.15f;
  float alt = 0, az = 0, azF = 0, alt2 = 0, az2 = 0, azF2 = 0;
  std::string sol, sol2;
  const float s = FunBas->FraccionSombraHueco(13, "SO", 200, alt, az, azF, sol, 1);
  const float r = FunBas->FraccionSombraHueco(13, "SO", 200, alt2, az2, azF2, sol2, 41.4f, 0.15f, 0.6f, 0.1f, 2.0f, 1.0f);
  EXPECT_EQ(s, r);
  EXPECT_EQ(alt, alt2);
  EXPECT_EQ(sol, "Si");
  EXPECT_GT(s, 0.0f);
  // A group that does not exist has no opening to light.
  EXPECT_EQ(FunBas->FraccionSombraHueco(13, "SO", 200, alt, az, azF, sol, 7), 1.0f);
  EXPECT_EQ(sol, "Si");

  const float cielo = FunBas->RadiacionCieloDespejado(200.0f, 7, 12.0f, 60.0f, 10.0f, 0.0f, 90.0f);
  EXPECT_EQ(cielo, FunBas->RadiacionCieloDespejado(200.0f, 7, 12.0f, 60.0f, 10.0f, 0.0f, 90.0f, 41.4f, 650));
  EXPECT_GT(cielo, 0.0f);
}

// ---- Default bridge values ----

using PuentesEdificio = ConEdificio;

TEST_F(PuentesEdificio, ConstruccionPorDefectoDelEdificioActivo) {
  Localizacion l = E().GetLocalizacion();
  l.ZonaClimatica = "B3";
  E().SetLocalizacion(l);
  ASSERT_EQ(E().GetConstruccion().Def_Puentes_termicos, 5);
  FunBas->ConstruccionPorDefecto();
  Construccion c = E().GetConstruccion();
  EXPECT_FLOAT_EQ(c.U_L_Puentes_ventanas, 0.27f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_forjados, 0.42f);
  EXPECT_FLOAT_EQ(c.fi_Puentes_pilares, 0.59f);
  ASSERT_TRUE(FunBas->PuentesTermicosModoLider().has_value());
  EXPECT_FLOAT_EQ(FunBas->PuentesTermicosModoLider()->fi_Puentes_pilares, 0.59f);

  // In batch mode nothing changes.
  l.ZonaClimatica = "E1";
  E().SetLocalizacion(l);
  ventana_.ModoBateria = true;
  FunBas->ConstruccionPorDefecto();
  EXPECT_EQ(E().GetConstruccion(), c);
  ventana_.ModoBateria = false;
  FunBas->ConstruccionPorDefecto();
  EXPECT_FLOAT_EQ(E().GetConstruccion().U_L_Puentes_ventanas, 0.29f);
}

// ---- Global geometry ----

using Geometria = ConEdificio;

TEST_F(Geometria, AlturaDelEdificio) {
  // One zone of 300 m3 and 100 m2.
  EXPECT_FLOAT_EQ(FunBas->CalcularGeometriaGlobal(), 3.0f);  // no floors at all
  Z().Suelo_al_terreno_m2[0] = 50.0f;
  EXPECT_FLOAT_EQ(FunBas->CalcularGeometriaGlobal(), 6.0f);
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  Z().Suelo_ext_m2[1] = 20.0f;
  EXPECT_FLOAT_EQ(FunBas->CalcularGeometriaGlobal(), 3.0f);
  // Floors over another space open to the outside are not counted.
  Z().Suelo_ext_m2[1] = 0.0f;
  Z().Suelo_al_terreno_m2[0] = 50.0f;
  Z().Suelo_otro_local_ext_m2[0] = 50.0f;
  EXPECT_FLOAT_EQ(FunBas->CalcularGeometriaGlobal(), 6.0f);
}

TEST_F(Geometria, DosZonas) {
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  E().AnadirRecinto(new Recinto());
  EXPECT_FLOAT_EQ(FunBas->CalcularGeometriaGlobal(), 6.0f);
}

TEST_F(Geometria, SinSueloHabitable) {
  Z().Suelo_habitable_m2 = 0.0f;
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  EXPECT_EQ(FunBas->CalcularGeometriaGlobal(), 0.0f);
}

// ---- Thermal-bridge lengths ----

namespace {

// The one-zone example: habitable area `Au`, volume `V`, exterior walls of
// `muro` m2 to the north, west, south and east.
void Ejemplo(Edificio& e, float Au, float V, float muro) {
  Recinto& z = *e.GetRecinto(0);
  z.Suelo_habitable_m2 = Au;
  z.Volumen_total_m3 = V;
  z.Cubierta_horiz_sol_m2[0] = 100.0f;
  z.Muro_ext_norte_m2[0] = muro;
  z.Muro_ext_oeste_m2[0] = muro;
  z.Muro_ext_sur_m2[0] = muro;
  z.Muro_ext_este_m2[0] = muro;
  e.GetHuecos(0)->Columna(3).AnadirRecintos(4, &z);
  Construccion c = e.GetConstruccion();
  c.Longitud_puentes_termicos_modo = "Estimados";
  e.SetConstruccion(c);
}

struct Longitudes {
  float forjados, terreno, cubiertas, sueloExt, esquinas, norte, oeste, surOeste, sur, surEste, este, huecos;
};

void Comprobar(const Construccion& c, const Longitudes& l) {
  EXPECT_EQ(c.Perimetro_forjados, l.forjados);
  EXPECT_EQ(c.Perimetro_suelo_terreno, l.terreno);
  EXPECT_EQ(c.Perimetro_cubiertas, l.cubiertas);
  EXPECT_EQ(c.Perimetro_suelo_ext, l.sueloExt);
  EXPECT_EQ(c.Longitud_esquinas_sal_menos_ent, l.esquinas);
  EXPECT_EQ(c.Long_pilares_Norte, l.norte);
  EXPECT_EQ(c.Long_pilares_Oeste, l.oeste);
  EXPECT_EQ(c.Long_pilares_SurOeste, l.surOeste);
  EXPECT_EQ(c.Long_pilares_Sur, l.sur);
  EXPECT_EQ(c.Long_pilares_SurEste, l.surEste);
  EXPECT_EQ(c.Long_pilares_Este, l.este);
  EXPECT_EQ(c.Perimetro_huecos, l.huecos);
}

}  // namespace

using Estimacion = ConEdificio;

TEST_F(Estimacion, EjemploDeUnaPlanta) {
  Ejemplo(E(), 100, 300, 30);
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  FunBas->EstimarPuentesTermicos();
  // h 3, n 1; pillars 0.25*40 - 3 = 7, 7*3 = 21 over four equal facades: 5.25.
  Comprobar(E().GetConstruccion(), {0, 40, 40, 0, 12, 5, 5, 0, 5, 0, 5, 24});
}

TEST_F(Estimacion, DosPlantasSobreLaMismaHuella) {
  Ejemplo(E(), 200, 600, 60);
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  FunBas->EstimarPuentesTermicos();
  Comprobar(E().GetConstruccion(), {40, 40, 40, 0, 24, 10, 10, 0, 10, 0, 10, 24});
}

TEST_F(Estimacion, SueloSobreCamaraSanitaria) {
  Ejemplo(E(), 81, 243, 30);
  Z().Suelo_vacio_sanitario_m2[0] = 81.0f;
  FunBas->EstimarPuentesTermicos();
  // Floor perimeter 36: slab fronts 0.6*36 + (40 - 36) = 25.6; pillars 6*3 = 18, 4.5 each.
  Comprobar(E().GetConstruccion(), {25, 0, 40, 0, 12, 4, 4, 0, 4, 0, 4, 24});
}

TEST_F(Estimacion, SoloConElModoEstimados) {
  Ejemplo(E(), 100, 300, 30);
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  for (const char* modo : {"estimados", "ESTIMADOS", "", "Dados"}) {
    Construccion c = E().GetConstruccion();
    c.Longitud_puentes_termicos_modo = modo;
    c.Perimetro_forjados = 77.0f;
    c.Long_pilares_Sur = 3.0f;
    E().SetConstruccion(c);
    FunBas->EstimarPuentesTermicos();
    EXPECT_EQ(E().GetConstruccion(), c) << modo;
  }
}

TEST_F(Estimacion, AreasQueNoCuentan) {
  Ejemplo(E(), 100, 300, 30);
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  FunBas->EstimarPuentesTermicos();
  const Construccion antes = E().GetConstruccion();
  Z().Cubierta_horiz_sombra_m2[0] = 40.0f;
  Z().Cubierta_incl_sur_Sombra_m2[1] = 20.0f;
  Z().Muro_ext_Var_sur_m2[0] = 10.0f;
  Z().Muro_otro_local_ext_m2[0] = 25.0f;
  Z().Suelo_otro_local_ext_m2[0] = 30.0f;
  Z().Cubierta_buhardilla_ext_m2[0] = 15.0f;
  FunBas->EstimarPuentesTermicos();
  EXPECT_EQ(E().GetConstruccion(), antes);
}

TEST_F(Estimacion, NumeroDePlantas) {
  // 150 m2 of habitable area over 100 in contact: 1.5 storeys (not rounded);
  // h = 450/150 = 3, corners 4*3*1.5 = 18.
  Ejemplo(E(), 150, 450, 30);
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  FunBas->EstimarPuentesTermicos();
  EXPECT_EQ(E().GetConstruccion().Longitud_esquinas_sal_menos_ent, 18.0f);
  // Nothing in contact: one storey.
  Z().Suelo_al_terreno_m2[0] = 0.0f;
  FunBas->EstimarPuentesTermicos();
  EXPECT_EQ(E().GetConstruccion().Longitud_esquinas_sal_menos_ent, 12.0f);
  // Small floors: perimeters of 12 or less give no pillars.
  Z().Suelo_al_terreno_m2[0] = 9.0f;
  FunBas->EstimarPuentesTermicos();
  const Construccion c = E().GetConstruccion();
  EXPECT_EQ(c.Long_pilares_Norte + c.Long_pilares_Sur + c.Long_pilares_Este + c.Long_pilares_Oeste, 0.0f);
}

TEST_F(Estimacion, MurosAdiabaticos) {
  // Adiabatic walls of the first class cut the corners to 4 h n Aw / (Aw + Awa);
  // 120 / (120 + 40) * 12 = 9.
  Ejemplo(E(), 100, 300, 30);
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  Z().Muro_adiabatico_m2[0] = 40.0f;
  FunBas->EstimarPuentesTermicos();
  EXPECT_EQ(E().GetConstruccion().Longitud_esquinas_sal_menos_ent, 9.0f);
  // Of the second class only (building total 0): corners stay 4 h n.
  Z().Muro_adiabatico_m2 = {0.0f, 40.0f};
  FunBas->EstimarPuentesTermicos();
  EXPECT_EQ(E().GetConstruccion().Longitud_esquinas_sal_menos_ent, 12.0f);
}

TEST_F(Estimacion, SinSueloHabitableNiVolumen) {
  // No storey height: walls, corners and pillars are 0; the floor and roof
  // perimeters stand.
  Ejemplo(E(), 0, 0, 30);
  Z().Suelo_al_terreno_m2[0] = 100.0f;
  FunBas->EstimarPuentesTermicos();
  Comprobar(E().GetConstruccion(), {0, 40, 40, 0, 0, 0, 0, 0, 0, 0, 0, 24});
}

TEST_F(Estimacion, VariasZonasSumanSusPartes) {
  // The one-storey example split into two equal zones gives the lengths of
  // the single zone.
  Ejemplo(E(), 50, 150, 15);
  Z().Suelo_al_terreno_m2[0] = 50.0f;
  Z().Cubierta_horiz_sol_m2[0] = 50.0f;
  auto* z2 = new Recinto(Z());
  E().AnadirRecinto(z2);
  FunBas->EstimarPuentesTermicos();
  Comprobar(E().GetConstruccion(), {0, 40, 40, 0, 12, 5, 5, 0, 5, 0, 5, 24});
}
