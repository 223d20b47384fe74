#pragma once
// The calculation block of one building variant: general data, study
// settings, default installations, envelope U values, rating, climate-zone
// references, rating scale, monthly records, compliance values and
// conversion factors.
//
// A value type: users copy the whole block out of a building's calculation
// object, read or change the copy and assign it back whole. It holds no
// pointers; every number is a float (counts included) and starts at 0, every
// text starts empty.
//
// Later parts of the engine add their own fields through the fragments
// included near the end of the struct (base_calculo_*.inc); each fragment
// belongs to the part of the engine named in it. Fields added there must be
// plain values with a zero or empty default, so that copy and assignment
// stay whole-block operations.

#include <array>
#include <string>

struct BaseCalculo {
  // Element 0 the year, elements 1..12 January .. December.
  using RegistroMensual = std::array<float, 13>;
  // One value per orientation: 0 N, 1 O, 2 SO, 3 S, 4 SE, 5 E, 6 horizontal.
  using PorOrientacion = std::array<float, 7>;
  // One value per rating indicator (order of the class-letter routine).
  using PorIndicador = std::array<float, 12>;
  // One value per row of the conversion-factor table.
  using PorVector = std::array<float, 13>;

  // --- Building totals --------------------------------------------------------
  float VolumenTotal = 0;
  float SuperficieTotal = 0;
  float FraccionAlturaNeta = 0;

  // --- Improvement-trend study settings (0 = measure not applied) -----------
  float RAnadidaCubiertas = 0;
  float RAnadidaMuros = 0;
  float MejoraFotovoltaica = 0;
  float RAnadidaSuelos = 0;
  float MejoraUCristal = 0;
  float MejoraUMarco = 0;
  float MejoraPuentesTermicos = 0;
  float MejoraSombraVerano = 0;
  float MejoraPermeabilidad = 0;
  float MejoraFactorSolar = 0;
  float MejoraRecuperador = 0;

  // --- Study systems: "Normales" or "CasoConcreto" with carrier and efficiency
  std::string ModoSistemaACS;
  std::string CombustibleSistemaACS;
  float RendimientoSistemaACS = 0;
  std::string ModoSistemaCalefaccion;
  std::string CombustibleSistemaCalefaccion;
  float RendimientoSistemaCalefaccion = 0;
  std::string ModoSistemaRefrigeracion;
  std::string CombustibleSistemaRefrigeracion;
  float RendimientoSistemaRefrigeracion = 0;

  // --- Default installations (Defecto.xml) -----------------------------------
  float RendACS = 0;
  std::string CombACS;
  float RendCale = 0;
  std::string CombCale;
  float RendRefri = 0;  // 0.7 times the table's value
  std::string CombRefri;

  // --- Calculation U values of the envelope, W/m2K ---------------------------
  float UCTE_CubiertaHz1 = 0, UCTE_CubiertaIncl1 = 0, U_TechoVent2 = 0, U_TechoVent1 = 0, UCTE_MuroExt1 = 0,
        UCTE_MuroExt2 = 0, UCTE_MuroExt3 = 0, U_MuroOtro3 = 0, U_MuroTerr1 = 0, U_MuroExt6 = 0, UCTE_SueloExt1 = 0,
        U_SueloVent1 = 0, U_SueloOtro1 = 0, U_SueloTerr1 = 0, U_MuroExt8 = 0, UCTE_MuroAdiabatico1 = 0,
        UCTE_SueloAdiabatico1 = 0, UCTE_CubiertaAdiabatica1 = 0, UCTE_CubiertaHz2 = 0, UCTE_CubiertaHz3 = 0,
        UCTE_CubiertaIncl2 = 0, UCTE_CubiertaIncl3 = 0, U_TechoVent4 = 0, U_TechoVent3 = 0, UCTE_MuroExt4 = 0,
        UCTE_MuroExt5 = 0, U_MuroOtro7 = 0, U_MuroTerr2 = 0, U_MuroExt7 = 0, UCTE_SueloExt2 = 0, U_SueloVent3 = 0,
        U_SueloOtro3 = 0, U_SueloTerr2 = 0, U_SueloTerr3 = 0, U_MuroExt9 = 0, UCTE_MuroAdiabatico2 = 0,
        UCTE_SueloAdiabatico2 = 0, UCTE_CubiertaAdiabatica2 = 0, U_TechoTerr1 = 0, U_TechoTerr2 = 0,
        UCTE_CubiertaBuhardilla1 = 0, UCTE_CubiertaBuhardilla2 = 0, UCTE_MuroOtroLocal1 = 0,
        UCTE_MuroOtroLocal2 = 0, UCTE_SueloOtroLocal1 = 0, UCTE_SueloOtroLocal2 = 0,
        UCTE_SueloVacioSanitario1 = 0, UCTE_SueloVacioSanitario2 = 0, UCTE_MuroTerreno1 = 0,
        UCTE_MuroTerreno2 = 0, UCTE_SueloTerreno1 = 0, UCTE_SueloTerreno2 = 0, UCTE_SueloTerreno3 = 0;

  // --- Envelope areas by orientation ------------------------------------------
  PorOrientacion SuperficieOpacaOrientacion{};
  PorOrientacion SuperficieCajasOrientacion{};
  PorOrientacion SuperficieHuecosOrientacion{};
  PorOrientacion PorcentajeHuecosOrientacion{};

  // --- Rating -------------------------------------------------------------------
  std::string LetraDemandaCalefaccion;
  std::string LetraDemandaRefrigeracion;
  std::string LetraEmisionesCalefaccion;
  std::string LetraEmisionesRefrigeracion;
  std::string LetraEmisionesACS;
  std::string LetraEPriNoRCalefaccion;
  std::string LetraEPriNoRRefrigeracion;
  std::string LetraEPriNoRACS;
  float EmisionesTotales = 0;
  float EmisionesElectricidad = 0;
  std::string LetraEmisionesTotales;
  float EPriNoRTotales = 0;
  std::string LetraEPriNoRTotales;

  // --- Reference values of the climate zone (Localidades.xml) ----------------
  float RefZonaEmisionesCalefaccion = 0, RefZonaEmisionesACS = 0, RefZonaEmisionesRefrigeracion = 0,
        RefZonaCEPcalefaccion = 0, RefZonaCEPACS = 0, RefZonaCEPrefrigeracion = 0, RefZonaDemandaACS = 0;

  // --- Indicators of the reference building ----------------------------------
  float RefEdificioDemandaCalefaccion = 0, RefEdificioDemandaRefrigeracion = 0, RefEdificioDemandaACS = 0,
        RefEdificioEnergiaIluminacion = 0, RefEdificioEnergiaVentilacion = 0;
  float RefEdificioEmisionesCalefaccion = 0, RefEdificioEmisionesRefrigeracion = 0, RefEdificioEmisionesACS = 0,
        RefEdificioEmisionesIluminacion = 0, RefEdificioEmisionesVentilacion = 0, RefEdificioEmisionesTotales = 0;
  float RefEdificioEPriNoRCalefaccion = 0, RefEdificioEPriNoRRefrigeracion = 0, RefEdificioEPriNoRACS = 0,
        RefEdificioEPriNoRIluminacion = 0, RefEdificioEPriNoRVentilacion = 0, RefEdificioEPriNoRTotales = 0;

  // --- Hot-water demand of the year per m2 -------------------------------------
  float DemandaACSAnual = 0;

  // --- Rating scale: class boundaries of the twelve indicators ---------------
  PorIndicador LimiteAB{}, LimiteBC{}, LimiteCD{}, LimiteDE{}, LimiteEF{}, LimiteFG{};

  // --- Non-renewable final energy per m2 by service ---------------------------
  float EnergiaNoRenovableACS = 0, EnergiaNoRenovableCalefaccion = 0, EnergiaNoRenovableRefrigeracion = 0;

  // --- Monthly records (rows 0..75 of ResultadosMensuales, in this order) ----
  // Indicators by kind and service.
  RegistroMensual EmisionesRefrigeracion{}, EmisionesCalefaccion{}, EmisionesACS{}, EmisionesIlu{},
      EmisionesVentilacion{};
  RegistroMensual EPTotalRefrigeracion{}, EPTotalCalefaccion{}, EPTotalACS{}, EPTotalVentilacion{}, EPTotalIlu{};
  RegistroMensual EFinalRefrigeracion{}, EFinalCalefaccion{}, EFinalACS{}, EFinalIlu{}, EFinalVentilacion{};
  RegistroMensual EPriNoRRefrigeracion{}, EPriNoRCalefaccion{}, EPriNoRACS{}, EPriNoRIlu{}, EPriNoRVentilacion{};
  RegistroMensual EPRRefrigeracion{}, EPRCalefaccion{}, EPRACS{}, EPRVentilacion{}, EPRIlu{};
  // Consumption by service, kWh.
  RegistroMensual ElectricidadRefrigeracion{}, ElecEquiposRefrigeracion{}, ElecVentiladoresRefrigeracion{},
      ElecBombasRefrigeracion{};
  RegistroMensual ElectricidadCalefaccion{}, ElecEquiposCalefaccion{}, ElecVentiladoresCalefaccion{},
      ElecBombasCalefaccion{};
  RegistroMensual ElectricidadACS{}, ElecEquiposACS{}, ElecBombasACS{};
  RegistroMensual FVCompensadaACS{}, FVCompensadaCalefaccion{}, FVCompensadaRefrigeracion{},
      FVCompensadaVentilacion{}, FVCompensadaIlu{};
  RegistroMensual GasNaturalRefrigeracion{}, GasNaturalCalefaccion{}, GasNaturalACS{};
  RegistroMensual GasoleoRefrigeracion{}, GasoleoCalefaccion{}, GasoleoACS{};
  RegistroMensual GLPRefrigeracion{}, GLPCalefaccion{}, GLPACS{};
  RegistroMensual CarbonRefrigeracion{}, CarbonCalefaccion{}, CarbonACS{};
  RegistroMensual PelletRefrigeracion{}, BiomasaOtrosRefrigeracion{}, PelletCalefaccion{}, BiomasaOtrosCalefaccion{},
      PelletACS{}, BiomasaOtrosACS{};
  RegistroMensual MedioAmbienteRefrigeracion{}, MedioAmbienteCalefaccion{}, MedioAmbienteACS{};
  RegistroMensual DefectoCalefaccion{}, DefectoRefrigeracion{}, DefectoACS{};
  RegistroMensual ProduccionFV{};
  // Hot water and solar thermal, kWh.
  RegistroMensual PerdidaDepositoACS{}, PerdidaDepositoSolar{}, PerdidaRecirculacionACS{}, PerdidaTuberiasSolar{},
      EnergiaCaptadaSolar{}, RadiacionCaptadores{};
  // Biomass figure that the installations book with the biomass carriers.
  RegistroMensual Biomasa{};
  // Demands per m2 (heating months negative; element 0 of heating and cooling
  // the year as a positive number).
  RegistroMensual DemandaRefrigeracion{}, DemandaCalefaccion{}, DemandaACS{};

  // --- Run values of the simulation --------------------------------------------
  float HorasFueraConsigna1 = 0, HorasFueraConsigna2 = 0;
  float CorreccionCargaCalefaccion = 0, CorreccionCargaRefrigeracion = 0, CorreccionCargaACS = 0;
  float CargaNoAtendidaCalefaccion = 0, CargaNoAtendidaRefrigeracion = 0;

  // --- Compliance values ---------------------------------------------------------
  float DCALLIM = 0, DREFLIM = 0, CEPNRENLIM = 0, CEPTOTLIM = 0;
  float K = 0, KLIM = 0, QSOLJUL = 0, QSOLJULLIM = 0, N50 = 0, N50LIM = 0, VA = 0;

  // --- Fields of later parts of the engine --------------------------------------
#include "app/engine/termico/base_calculo_termico.inc"
#include "app/engine/balance/base_calculo_balance.inc"
#include "app/engine/instalaciones/base_calculo_instalaciones.inc"
#include "app/engine/resultados/base_calculo_resultados.inc"

  // --- Conversion factors by row of FactoresConversion.xml --------------------
  PorVector FactorCO2{}, FactorEPR{}, FactorEPNoR{}, FactorEPTotal{};

  // ---------------------------------------------------------------------------------
  static constexpr int NumRegistrosMensuales = 76;

  // The monthly records by row number 0..75 (the order above); another row
  // throws std::out_of_range.
  RegistroMensual& ResultadosMensuales(int fila);
  const RegistroMensual& ResultadosMensuales(int fila) const;

  // A block has stored results when its total emissions are not 0 and the
  // yearly heating and cooling demands plus the hot-water demand are not 0.
  bool TieneResultados() const;
  // Clears the four values that test above reads; every other field stays.
  void BorrarResultados();
};
