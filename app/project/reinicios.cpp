#include "app/project/reinicios.h"

#include "app/model/edificio.h"
#include "app/model/ventana_principal.h"

namespace {

Edificio* Activo() { return Form1 && Form1->Gestor ? Form1->Gestor->activo : nullptr; }

}  // namespace

void ReiniciarConstruccion(Edificio& edificio) {
  Construccion c = edificio.GetConstruccion();
  c.Def_Puentes_termicos = 5;
  c.Def_Puentes_termicos_pilares = 0;
  c.Existencia_pilares = 0;
  c.Def_Puentes_termicos_ventanas = 0;
  c.Clase_de_higrometria = 0;
  c.Longitud_puentes_termicos_modo = "Estimados";
  c.Long_pilares_Norte = c.Long_pilares_Oeste = c.Long_pilares_SurOeste = 0;
  c.Long_pilares_Sur = c.Long_pilares_SurEste = c.Long_pilares_Este = 0;
  c.Perimetro_forjados = c.Perimetro_cubiertas = c.Longitud_esquinas_sal_menos_ent = 0;
  c.Perimetro_suelo_ext = c.Perimetro_huecos = c.Perimetro_suelo_terreno = 0;
  edificio.SetConstruccion(c);
}

void ReiniciarVentilacion(Edificio& edificio) {
  Ventilacion v = edificio.GetVentilacion();
  v.N_dormitorios_dobles[1] = 0;
  v.N_salas_estar_comedor[1] = 0;
  v.N_cuartos_de_banyo[1] = 0;
  for (int t = 2; t < Ventilacion::NumTipologias; ++t) {
    v.N_viviendas[t] = 0;
    v.N_dormitorios_dobles[t] = 0;
    v.N_salas_estar_comedor[t] = 0;
    v.N_cuartos_de_banyo[t] = 0;
  }
  v.UltimaTipologia = 0;
  edificio.SetVentilacion(v);
}

void ReiniciarObstaculosRemotos(Edificio& edificio) { edificio.SetObstaculosRemotos(ObstaculosRemotos{}); }

void ReiniciarDatosGenerales(Edificio& edificio) {
  DatosGenerales d = edificio.GetDatosGenerales();
  d.ModoTrabajo = "Nuevo";
  d.Existe_fotovoltaica = "No";
  d.Aporte_fotovoltaico_kwh_ano = 0;
  d.Uso_fotovoltaico = "Refrigeracion";
  d.PonerVentilacionPorDefecto();
  d.NVBloqueF = 1;
  d.PonerRenovablesPorDefecto();
  // The reset clears the tilts too, where a new project leaves them at 40.
  d.PotPico_FV = d.PotPico_FV2 = d.PotPico_FV3 = 0;
  d.Super_FV = d.Super_FV2 = d.Super_FV3 = 0;
  d.Az_FV = d.Az_FV2 = d.Az_FV3 = 0;
  d.Incli_FV = d.Incli_FV2 = d.Incli_FV3 = 0;
  d.N_colec_term = 0;
  d.PonerSolarTermicaPorDefecto();
  d.WBombRECST = d.WBombCAPST = d.WBombDEPST = 0;
  edificio.SetDatosGenerales(d);
}

void ReiniciarDatosGeneralesTxt(Edificio& edificio) {
  DatosGenerales d = edificio.GetDatosGenerales();
  d.ModoTrabajo = "Nuevo";
  d.Aporte_fotovoltaico_kwh_ano = 0;
  d.Uso_fotovoltaico = "Refrigeracion";
  edificio.SetDatosGenerales(d);
}

void ReiniciarConstruccion() {
  if (Edificio* e = Activo()) ReiniciarConstruccion(*e);
}
void ReiniciarVentilacion() {
  if (Edificio* e = Activo()) ReiniciarVentilacion(*e);
}
void ReiniciarObstaculosRemotos() {
  if (Edificio* e = Activo()) ReiniciarObstaculosRemotos(*e);
}
void ReiniciarDatosGenerales() {
  if (Edificio* e = Activo()) ReiniciarDatosGenerales(*e);
}
void ReiniciarDatosGeneralesTxt() {
  if (Edificio* e = Activo()) ReiniciarDatosGeneralesTxt(*e);
}
