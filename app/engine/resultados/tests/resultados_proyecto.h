#pragma once
// A small building for whole-run tests and benchmarks of the certification,
// built as the program builds it: 100 m2 in Barcelona (climate zone C2).

#include <string>

#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/model/inicio.h"

namespace proyecto_prueba {

// The files of the program folder that a whole run of this building reads.
inline constexpr const char* kFicherosDelPrograma[] = {
    "database/FactoresConversion.xml", "database/Defecto.xml",  "database/Capitales.xml",
    "database/NuevoUsoControl.xml",    "database/CoefTransf.xml", "database/Localidades.xml",
    "databaseCTE/ZonaC2.met"};

// A building as the program makes it: the records the main window writes
// at start-up (ventilation and air tightness included), the construction
// defaults of its zone, the "Certificacion" objective, the use chosen in the
// use list (its profile, as the use list's handler applies it), 100 m2 in
// Barcelona (climate zone C2) with walls, a roof and a ground floor.
// `perfil` is the use (0..2 residential, 3 and above tertiary).
inline void PrepararEdificio(Edificio& e, int perfil) {
  DatosGenerales d = e.GetDatosGenerales();
  inicio::DatosGeneralesDeInicio(d);
  e.SetDatosGenerales(d);
  Localizacion l = e.GetLocalizacion();
  inicio::LocalizacionDeInicio(l);
  e.SetLocalizacion(l);
  Construccion c = e.GetConstruccion();
  inicio::ConstruccionDeInicio(c);
  FunBas->ConstruccionPorDefecto(c, l.ZonaClimatica);
  e.SetConstruccion(c);
  // The objective the window sets at start-up.
  d = e.GetDatosGenerales();
  d.Tiposimulacion = "Certificacion";
  e.SetDatosGenerales(d);

  // The province and its capital, as the location list gives them.
  l = e.GetLocalizacion();
  l.ZonaClimatica = "C2";
  l.Provincia = "Barcelona";
  l.Municipio = "Barcelona";
  l.asnm = 12;
  e.SetLocalizacion(l);

  // The envelope, as the building editor stores it.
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

  // The use, as the use list's handler writes it (after the envelope, so
  // that the ventilation flow follows the volume).
  d = e.GetDatosGenerales();
  d.PerfilUso = perfil;
  if (perfil >= 3) {
    d.Tipo = "Terciario";
    d.ManejoVentanas2 = "Cerradas";
  }
  e.SetDatosGenerales(d);
  principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(perfil));
}

// The variant `i` (1..5) of a project: the base building with better walls.
inline void MejorarMuros(Edificio& e, int i) {
  e.GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U = 0.8f - 0.1f * static_cast<float>(i);
  e.InvalidarResultados();
}

// A hot-water system with one gas boiler and its store, as the systems
// window makes it, for runs whose hourly results files hold the
// installations' hours.
inline SistemaResidencial* SistemaACSCaldera() {
  auto* s = new SistemaResidencial("ACS1", 100, 0, 0, "ACS");
  Instalaciones ins;
  ins.NEquipos = 1;
  ins.Seleccion = "1 Caldera";
  ins.TipoInstalacionesG = "Individual/Vivienda";
  ins.Distribucion = "Intercamb+Depósito";
  ins.Alimentacion4 = "Alimentación agua red";
  ins.Volumen = 150.0f;
  ins.UA_deposito = 1.5f;
  ins.LD_deposito = 2.0f;
  ins.TaltaD = 60.0f;
  ins.TbajaD = 45.0f;
  ins.EfiIntercamb = 75.0f;
  ins.CaudalGEN1 = ins.CaudalINT = 1033.0f;
  ins.CaudalDEP = 516.0f;
  // The pumps' efficiency the window gives; without head they draw nothing.
  ins.RendGEN1 = ins.RendDEP = 0.55f;
  ins.QcalorCaldera1 = 24.0f;
  ins.RendCalor1 = 0.9f;
  ins.cC0 = ins.gC0 = 1.0f;
  ins.TipoGenerador1 = "Convencional";
  ins.CombCalor1 = "GasNatural";
  ins.TimpACS = 50.0f;
  s->AnadirInstalaciones(ins);
  return s;
}

}  // namespace proyecto_prueba
