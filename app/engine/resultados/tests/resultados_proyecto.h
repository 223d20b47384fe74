#pragma once
// A small building for whole-run tests and benchmarks of the certification:
// 100 m2 in Barcelona (climate zone C2), the same schedules every day.

#include <string>

#include "app/entry/funbas.h"
#include "app/model/edificio.h"

namespace proyecto_prueba {

// The files of the program folder that a whole run of this building reads.
inline constexpr const char* kFicherosDelPrograma[] = {
    "database/FactoresConversion.xml", "database/Defecto.xml",  "database/Capitales.xml",
    "database/NuevoUsoControl.xml",    "database/CoefTransf.xml", "database/Localidades.xml",
    "databaseCTE/ZonaC2.met"};

// Every day of the year the same schedules: occupied from 8 to 18 h in a
// tertiary building, all day in a dwelling; heating to 20 ºC and cooling to
// 25 ºC while occupied, the day's hot water spread over those hours.
inline void Horarios(DatosGenerales& d, bool terciario) {
  for (int dia = 1; dia <= 365; ++dia) d.TipoDia[static_cast<std::size_t>(dia)] = 1;
  for (std::size_t m = 1; m <= 12; ++m) d.AccionMes[m] = "Cale+Refri";
  for (std::size_t t = 1; t <= 24; ++t) {
    const bool ocupada = !terciario || (t >= 9 && t <= 18);
    // Tertiary schedules are percentages of the maximum loads; residential
    // ones are W/m2.
    const float carga = terciario ? 100.0f : 2.0f;
    for (int grupo : {0, 1, 2, 3}) d.Perfil(grupo, 0)[t] = ocupada ? carga : 0.0f;
    d.Perfil(4, 0)[t] = ocupada ? 20.0f : 0.0f;
    d.Perfil(5, 0)[t] = ocupada ? 25.0f : 0.0f;
    d.Perfil(6, 0)[t] = 100.0f;
    d.Perfil(7, 0)[t] = ocupada ? (terciario ? 10.0f : 100.0f / 24.0f) : 0.0f;
  }
}

// `perfil` is the use profile (0..2 residential, 3 and above tertiary).
inline void PrepararEdificio(Edificio& e, int perfil) {
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = "C2";
  l.Provincia = "Barcelona";
  l.asnm = 12;
  e.SetLocalizacion(l);
  DatosGenerales d = e.GetDatosGenerales();
  d.CodigoPostal = "";
  d.PerfilUso = perfil;
  d.Tiposimulacion = "Certificacion";
  d.Equipos_Defecto = "SI";
  d.CriterioACS = "Oficinas";
  d.Nm2_p = 10;
  d.DemandaDiariaAcs = 100;
  d.VEII = 3;
  d.VEIIMax = 4;
  d.Sensibleocupantes = 5;
  d.Latenteocupantes = 3;
  d.Iluminacion = 6;
  d.Equipos = 4;
  d.Eficiencia_recuperador = 0.6f;
  d.WRecuperador = 120;
  Horarios(d, perfil >= 3);
  e.SetDatosGenerales(d);
  Recinto& r = *e.GetRecinto(0);
  r.Suelo_habitable_m2 = 100;
  r.Volumen_total_m3 = 270;
  r.Muro_ext_norte_m2[0] = 25;
  r.Muro_ext_sur_m2[0] = 25;
  r.Muro_ext_este_m2[0] = 20;
  r.Muro_ext_oeste_m2[0] = 20;
  r.Cubierta_horiz_sol_m2[0] = 50;
  r.Suelo_al_terreno_m2[0] = 50;
  r.Perimetro_Ext_Suelo_Terreno_m[0] = 30;
  e.GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U = 0.8f;
  e.GetComposicion(FunBas->IndiceTipoElemento("TechoExt1"))->U = 0.5f;
  e.GetComposicion(FunBas->IndiceTipoElemento("SueloTerr1"))->U = 0.6f;
  e.InvalidarResultados();
}

// The variant `i` (1..5) of a project: the base building with better walls.
inline void MejorarMuros(Edificio& e, int i) {
  e.GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U = 0.8f - 0.1f * static_cast<float>(i);
  e.InvalidarResultados();
}

}  // namespace proyecto_prueba
