#include "app/model/recinto.h"

#include "app/model/edificio.h"

Recinto::Recinto()
    : Nombre("Zona_Térmica_1"),
      Volumen_total_m3(300.0f),
      Suelo_habitable_m2(100.0f),
      CaudalAireExteriorNominal(300.0f),
      Uso("Media"),
      Control("16 h"),
      EficienciaIluminacionProyecto(4.0f),
      EficienciaIluminacionHE3(10.0f),
      CargaIluminacion(20.0f) {}

Recinto::Recinto(const Recinto& o)
    : Nombre(o.Nombre),
      Volumen_total_m3(o.Volumen_total_m3),
      Suelo_habitable_m2(o.Suelo_habitable_m2),
      CaudalAireExteriorNominal(o.CaudalAireExteriorNominal),
      Uso(o.Uso),
      Control(o.Control),
      EficienciaIluminacionProyecto(o.EficienciaIluminacionProyecto),
      EficienciaIluminacionHE3(o.EficienciaIluminacionHE3),
      CargaIluminacion(o.CargaIluminacion),
      Cubierta_horiz_sol_m2(o.Cubierta_horiz_sol_m2),
      Cubierta_horiz_sombra_m2(o.Cubierta_horiz_sombra_m2),
      Cubierta_incl_norte_m2(o.Cubierta_incl_norte_m2),
      Cubierta_incl_oeste_m2(o.Cubierta_incl_oeste_m2),
      Cubierta_incl_sur_oeste_m2(o.Cubierta_incl_sur_oeste_m2),
      Cubierta_incl_sur_m2(o.Cubierta_incl_sur_m2),
      Cubierta_incl_sur_este_m2(o.Cubierta_incl_sur_este_m2),
      Cubierta_incl_este_m2(o.Cubierta_incl_este_m2),
      Cubierta_incl_norte_Sombra_m2(o.Cubierta_incl_norte_Sombra_m2),
      Cubierta_incl_oeste_Sombra_m2(o.Cubierta_incl_oeste_Sombra_m2),
      Cubierta_incl_sur_oeste_Sombra_m2(o.Cubierta_incl_sur_oeste_Sombra_m2),
      Cubierta_incl_sur_Sombra_m2(o.Cubierta_incl_sur_Sombra_m2),
      Cubierta_incl_sur_este_Sombra_m2(o.Cubierta_incl_sur_este_Sombra_m2),
      Cubierta_incl_este_Sombra_m2(o.Cubierta_incl_este_Sombra_m2),
      Cubierta_techo_ventilado_m2(o.Cubierta_techo_ventilado_m2),
      Cubierta_buhardilla_ext_m2(o.Cubierta_buhardilla_ext_m2),
      Cubierta_adiabatico_m2(o.Cubierta_adiabatico_m2),
      Cubierta_terreno_m2(o.Cubierta_terreno_m2),
      Muro_ext_norte_m2(o.Muro_ext_norte_m2),
      Muro_ext_oeste_m2(o.Muro_ext_oeste_m2),
      Muro_ext_sur_oeste_m2(o.Muro_ext_sur_oeste_m2),
      Muro_ext_sur_m2(o.Muro_ext_sur_m2),
      Muro_ext_sur_este_m2(o.Muro_ext_sur_este_m2),
      Muro_ext_este_m2(o.Muro_ext_este_m2),
      Muro_ext_Var_oeste_m2(o.Muro_ext_Var_oeste_m2),
      Muro_ext_Var_sur_oeste_m2(o.Muro_ext_Var_sur_oeste_m2),
      Muro_ext_Var_sur_m2(o.Muro_ext_Var_sur_m2),
      Muro_ext_Var_sur_este_m2(o.Muro_ext_Var_sur_este_m2),
      Muro_ext_Var_este_m2(o.Muro_ext_Var_este_m2),
      Muro_otro_local_m2(o.Muro_otro_local_m2),
      Muro_otro_local_ext_m2(o.Muro_otro_local_ext_m2),
      Muro_al_terreno_m2(o.Muro_al_terreno_m2),
      Muro_adiabatico_m2(o.Muro_adiabatico_m2),
      Suelo_ext_m2(o.Suelo_ext_m2),
      Suelo_otro_local_m2(o.Suelo_otro_local_m2),
      Suelo_otro_local_ext_m2(o.Suelo_otro_local_ext_m2),
      Suelo_vacio_sanitario_m2(o.Suelo_vacio_sanitario_m2),
      Suelo_adiabatico_m2(o.Suelo_adiabatico_m2),
      Perimetro_Ext_Vacio_Sanitario_m(o.Perimetro_Ext_Vacio_Sanitario_m),
      Suelo_al_terreno_m2(o.Suelo_al_terreno_m2),
      Perimetro_Ext_Suelo_Terreno_m(o.Perimetro_Ext_Suelo_Terreno_m),
      DemandaACSHoraria(o.DemandaACSHoraria),
      DemandaACSInicialHoraria(o.DemandaACSInicialHoraria),
      DemandaRefrigeracionHoraria(o.DemandaRefrigeracionHoraria),
      DemandaCalefaccionHoraria(o.DemandaCalefaccionHoraria),
      CargaRefrigeracion(o.CargaRefrigeracion),
      CargaCalefaccion(o.CargaCalefaccion),
      CalorACSDefecto(o.CalorACSDefecto),
      FrioDefecto(o.FrioDefecto),
      CalorDefecto(o.CalorDefecto),
      CalorRecuperador(o.CalorRecuperador),
      DemandaVentilacion(o.DemandaVentilacion),
      TempSalidaRecuperador(o.TempSalidaRecuperador),
      HorasFreeCooling(o.HorasFreeCooling),
      HorasByPass(o.HorasByPass),
      CaudalAireExterior(o.CaudalAireExterior),
      CaudalAireUTA(o.CaudalAireUTA),
      CalorHumectador(o.CalorHumectador),
      TempSecaLocal(o.TempSecaLocal),
      HumedadEspecificaLocal(o.HumedadEspecificaLocal),
      // AporteFotovoltaico, SalidasInstalaciones and ConsumoVentilacion start at 0.
      TempDepositoSolar(o.TempDepositoSolar),
      DifTempConsigna(o.DifTempConsigna),
      HorasOcupadas(o.HorasOcupadas),
      CoeficientesHorarios(o.CoeficientesHorarios),
      CoeficientesZona(o.CoeficientesZona),
      SumasCubiertas(o.SumasCubiertas) {
  for (const MarcaRehabilitacion& m : MarcasRehabilitacion()) this->*m.campo = o.*m.campo;
  for (int h = 1; h <= 24; ++h) {
    FactorHuecosVerano[h] = o.FactorHuecosVerano[h];
    FactorHuecosInvierno[h] = o.FactorHuecosInvierno[h];
  }
}

Recinto::~Recinto() {
  if (edificio_) edificio_->QuitarRecinto(this);
}

std::string Recinto::NombreTipo() const { return "Recinto"; }

namespace {

#define PV_MARCA(campo) Recinto::MarcaRehabilitacion{#campo, &Recinto::campo}

const Recinto::MarcaRehabilitacion kMarcas[] = {
    PV_MARCA(RMuroExt1Reh),
    PV_MARCA(RMuroExt2Reh),
    PV_MARCA(RMuroExt3Reh),
    PV_MARCA(RMuroExt4Reh),
    PV_MARCA(RMuroExt5Reh),
    PV_MARCA(RMuroOLocal1Reh),
    PV_MARCA(RMuroOLocal2Reh),
    PV_MARCA(RMuroTerreno1Reh),
    PV_MARCA(RMuroTerreno2Reh),
    PV_MARCA(RMuroDusoMedianera1Reh),
    PV_MARCA(RMuroDusoMedianera2Reh),
    PV_MARCA(RMuroInteriorDUso1Reh),
    PV_MARCA(RMuroInteriorDUso2Reh),
    PV_MARCA(RMuroInteriorMUso1Reh),
    PV_MARCA(RMuroInteriorMUso2Reh),
    PV_MARCA(RCubiertaExt1Reh),
    PV_MARCA(RCubiertaExt2Reh),
    PV_MARCA(RCubiertaExt3Reh),
    PV_MARCA(RCubiertaExtInc1Reh),
    PV_MARCA(RCubiertaExtInc2Reh),
    PV_MARCA(RCubiertaExtInc3Reh),
    PV_MARCA(RCubiertaOLocal1Reh),
    PV_MARCA(RCubiertaOLocal2Reh),
    PV_MARCA(RCubiertaTerreno1Reh),
    PV_MARCA(RCubiertaTerreno2Reh),
    PV_MARCA(RCubiertaDUsoMedianera1Reh),
    PV_MARCA(RCubiertaDUsoMedianera2Reh),
    PV_MARCA(RCubiertaInteriorMUso1Reh),
    PV_MARCA(RCubiertaInteriorMUso2Reh),
    PV_MARCA(RCubiertaInteriorDUso1Reh),
    PV_MARCA(RCubiertaInteriorDUso2Reh),
    PV_MARCA(RSueloTerreno1Reh),
    PV_MARCA(RSueloTerreno2Reh),
    PV_MARCA(RSueloTerreno3Reh),
    PV_MARCA(RSueloOLocal1Reh),
    PV_MARCA(RSueloOLocal2Reh),
    PV_MARCA(RSueloVacio1Reh),
    PV_MARCA(RSueloVacio2Reh),
    PV_MARCA(RSueloExterior1Reh),
    PV_MARCA(RSueloExterior2Reh),
    PV_MARCA(RSueloDUsoMedianera1Reh),
    PV_MARCA(RSueloDUsoMedianera2Reh),
    PV_MARCA(RSueloInteriorMUso1Reh),
    PV_MARCA(RSueloInteriorMUso2Reh),
    PV_MARCA(RSueloInteriorDUso1Reh),
    PV_MARCA(RSueloInteriorDUso2Reh),
};

#undef PV_MARCA

static_assert(std::size(kMarcas) == 46);

}  // namespace

std::span<const Recinto::MarcaRehabilitacion> Recinto::MarcasRehabilitacion() { return kMarcas; }
