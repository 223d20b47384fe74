// Rating of a building, its rating scale and the reference-building indicators.

#include <string>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/funbas.h"

namespace {

// Climate zone code to the name of its Localidad in Localidades.xml; null
// for a code outside the 32.
const char* NombreLocalidad(const std::string& zona) {
  static const char* const kZonas[32][2] = {
      {"A3", "A3_peninsular"},       {"A4", "A4_peninsular"},       {"B3", "B3_peninsular"},
      {"B4", "B4_peninsular"},       {"C1", "C1_peninsular"},       {"C2", "C2_peninsular"},
      {"C3", "C3_peninsular"},       {"C4", "C4_peninsular"},       {"D1", "D1_peninsular"},
      {"D2", "D2_peninsular"},       {"D3", "D3_peninsular"},       {"E1", "E1_peninsular"},
      {"alfa1c", "alpha1_extrapeninsular"}, {"alfa2c", "alpha2_extrapeninsular"},
      {"alfa3c", "alpha3_extrapeninsular"}, {"alfa4c", "alpha4_extrapeninsular"},
      {"A1c", "A1_extrapeninsular"}, {"A2c", "A2_extrapeninsular"}, {"A3c", "A3_extrapeninsular"},
      {"A4c", "A4_extrapeninsular"}, {"B1c", "B1_extrapeninsular"}, {"B2c", "B2_extrapeninsular"},
      {"B3c", "B3_extrapeninsular"}, {"B4c", "B4_extrapeninsular"}, {"C1c", "C1_extrapeninsular"},
      {"C2c", "C2_extrapeninsular"}, {"C3c", "C3_extrapeninsular"}, {"C4c", "C4_extrapeninsular"},
      {"D1c", "D1_extrapeninsular"}, {"D2c", "D2_extrapeninsular"}, {"D3c", "D3_extrapeninsular"},
      {"E1c", "E1_extrapeninsular"}};
  for (const auto& z : kZonas)
    if (zona == z[0]) return z[1];
  return nullptr;
}

// The first text of an element ("" when it has none).
const char* PrimerTexto(const XMLNode& n) {
  const char* t = n.getText();
  return t != nullptr ? t : "";
}

// The first child named `nombre` whose attribute "nombre" is `valor`.
XMLNode HijoNombrado(const XMLNode& padre, const char* elemento, const char* valor) {
  return padre.getChildNodeWithAttribute(elemento, "nombre", valor);
}

}  // namespace

void calculo::CalificarVariante() {
  const Edificio& activo = resultados::Activo(*edificio);
  const DatosGenerales dg = activo.GetDatosGenerales();
  const Localizacion loc = activo.GetLocalizacion();
  BaseCalculo b = edificio->GetCalculo()->Base();
  auto anual = [&b](int fila) { return b.ResultadosMensuales(fila)[0]; };
  auto letra = [](const char* clave, float valor) { return FunBas->ClaseEnergetica(clave, valor); };

  b.LetraDemandaCalefaccion = letra("DemandaCalefaccion", anual(74));
  b.LetraDemandaRefrigeracion = letra("DemandaRefrigeracion", anual(73));
  b.LetraEmisionesCalefaccion = letra("EmisionesCalefaccion", anual(1));
  b.LetraEmisionesRefrigeracion = letra("EmisionesRefrigeracion", anual(0));
  b.LetraEmisionesACS = letra("EmisionesACS", anual(2));

  const resultados::ServiciosContados contados = resultados::ServiciosQueCuenta(loc.ZonaClimatica, dg, b);
  b.EmisionesTotales = resultados::TotalContado(b, 4, contados);
  b.LetraEmisionesTotales = letra("EmisionesTotales", b.EmisionesTotales);

  b.LetraEPriNoRCalefaccion = letra("EPriNoRCalefaccion", anual(16));
  b.LetraEPriNoRRefrigeracion = letra("EPriNoRRefrigeracion", anual(15));
  b.LetraEPriNoRACS = letra("EPriNoRACS", anual(17));
  b.EPriNoRTotales = resultados::TotalContado(b, 2, contados);
  b.LetraEPriNoRTotales = letra("EPriNoRTotales", b.EPriNoRTotales);

  edificio->GetCalculo()->Base() = b;
}

void calculo::LeerZonaClimatica() { LeerEscalaCalificacion(); }

void calculo::LeerEscalaCalificacion() {
  const Localizacion loc = resultados::Activo(*edificio).GetLocalizacion();
  const DatosGenerales dg = edificio->GetDatosGenerales();
  BaseCalculo b = edificio->GetCalculo()->Base();

  if (dg.PerfilUso >= 3) {
    static constexpr float kMultiplicadores[6] = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
    const float referencia[12] = {
        b.RefEdificioEmisionesCalefaccion + b.RefEdificioEmisionesRefrigeracion + b.RefEdificioEmisionesACS +
            b.RefEdificioEmisionesIluminacion,
        b.RefEdificioDemandaCalefaccion,
        b.RefEdificioDemandaRefrigeracion,
        b.RefEdificioEmisionesCalefaccion,
        b.RefEdificioEmisionesRefrigeracion,
        b.RefEdificioEmisionesACS,
        b.RefEdificioEPriNoRCalefaccion,
        b.RefEdificioEPriNoRRefrigeracion,
        b.RefEdificioEPriNoRACS,
        b.RefEdificioEPriNoRTotales,
        b.RefEdificioEmisionesIluminacion,
        b.RefEdificioEPriNoRIluminacion};
    for (int k = 0; k < 6; ++k)
      for (std::size_t i = 0; i < 12; ++i) b.LimitesEscala(k)[i] = referencia[i] * kMultiplicadores[k];
    edificio->GetCalculo()->Base() = b;
    return;
  }

  const XMLNode raiz = motor::AbrirTabla(motor::RutaLecturaDatos("\\database\\Localidades.xml"), "Base_Datos");
  const char* nombreLocalidad = NombreLocalidad(loc.ZonaClimatica);
  const XMLNode localidad = nombreLocalidad != nullptr ? HijoNombrado(raiz, "Localidad", nombreLocalidad) : XMLNode();
  const XMLNode tipo = HijoNombrado(localidad, "Tipo", dg.PerfilUso == 0 ? "Unifamiliar" : "Bloque");
  const bool nuevo = dg.ModoTrabajo == "Nuevo" || (dg.ModoTrabajo == "Existente" && dg.Reforma == "Ampliación");
  const XMLNode referencia = HijoNombrado(tipo, "Referencia", nuevo ? "Nuevo" : "Existente");

  motor::LectorNumeros lector;
  auto valor = [&](const char* nombre) { return lector.TextoANumero(PrimerTexto(referencia.getChildNode(nombre))); };
  // Read in this order; each value goes to its own place of the block.
  b.ValoresReferencia(0) = valor("EmisionesCalefaccion");
  b.ValoresReferencia(2) = valor("EmisionesRefrigeracion");
  b.ValoresReferencia(1) = valor("EmisionesACS");
  b.ValoresReferencia(3) = valor("CEPcalefaccion");
  b.ValoresReferencia(5) = valor("CEPrefrigeracion");
  b.ValoresReferencia(4) = valor("CEPACS");
  b.ValoresReferencia(6) = valor("DemandaCalefaccion");
  b.ValoresReferencia(7) = valor("DemandaRefrigeracion");
  b.ValoresReferencia(8) = valor("DemandaACS");
  b.ValoresReferencia(9) = dg.ModoTrabajo == "Nuevo" ? valor("DemandaACS_solar_minima") : b.ValoresReferencia(8);
  b.ValoresReferencia(10) = valor("EmisionesTotales");
  b.ValoresReferencia(11) = valor("CEPtotal");

  struct LimiteLeido {
    const char* nombre;
    std::size_t indicador;
    bool vacioPrimero;  // an empty first limit leaves the indicator unrated
  };
  static constexpr LimiteLeido kLimites[10] = {
      {"DemandaCalefaccion", 1, false},    {"DemandaRefrigeracion", 2, true}, {"EmisionesCalefaccion", 3, false},
      {"EmisionesRefrigeracion", 4, true}, {"EmisionesACS", 5, false},        {"CEPcalefaccion", 6, false},
      {"CEPrefrigeracion", 7, true},       {"CEPACS", 8, false},              {"CEPtotal", 9, false},
      {"EmisionesTotales", 0, false}};
  for (const LimiteLeido& l : kLimites) {
    const XMLNode limites = HijoNombrado(tipo, "Limites", l.nombre);
    if (l.vacioPrimero && PrimerTexto(limites.getChildNode(0))[0] == '\0') {
      for (int k = 0; k < 6; ++k) b.LimitesEscala(k)[l.indicador] = 0.0f;
      continue;
    }
    for (int k = 0; k < 6; ++k)
      b.LimitesEscala(k)[l.indicador] = lector.TextoANumero(PrimerTexto(limites.getChildNode(k)));
  }
  edificio->GetCalculo()->Base() = b;
}

void calculo::CalcularIndicadoresReferencia(float demandaCalefaccion, float demandaRefrigeracion, float demandaACS,
                                            float consumoIluminacion) {
  Edificio& activo = resultados::Activo(*edificio);
  const Localizacion loc = activo.GetLocalizacion();
  calculo& c = *activo.GetCalculo();
  BaseCalculo b = c.Base();

  b.RefEdificioDemandaCalefaccion = demandaCalefaccion;
  b.RefEdificioDemandaRefrigeracion = demandaRefrigeracion;
  b.RefEdificioEnergiaIluminacion = consumoIluminacion;
  const float solar = FunBas->ContribucionSolarMinima(loc.zona_radiante, c.LitrosACSDiaUsados());
  b.RefEdificioDemandaACS = demandaACS * (1.0f - solar);
  b.RefEdificioEnergiaVentilacion = 0.0f;

  // Final energy of a service: its demand over the default efficiency (no
  // efficiency, no final energy).
  const float finalCalefaccion = resultados::Cociente(b.RefEdificioDemandaCalefaccion, b.RendCale);
  const float finalRefrigeracion = resultados::Cociente(b.RefEdificioDemandaRefrigeracion, b.RendRefri);
  const float finalACS = resultados::Cociente(b.RefEdificioDemandaACS, b.RendACS);

  b.RefEdificioEmisionesCalefaccion = c.AplicarFactorCO2(b.CombCale, finalCalefaccion);
  b.RefEdificioEmisionesRefrigeracion = c.AplicarFactorCO2(b.CombRefri, finalRefrigeracion);
  b.RefEdificioEmisionesACS = c.AplicarFactorCO2(b.CombACS, finalACS);
  b.RefEdificioEmisionesIluminacion = c.AplicarFactorCO2("Electricidad", b.RefEdificioEnergiaIluminacion);
  b.RefEdificioEmisionesVentilacion = c.AplicarFactorCO2("Electricidad", b.RefEdificioEnergiaVentilacion);
  float emisiones = 0.0f;
  emisiones += b.RefEdificioEmisionesACS;
  emisiones += b.RefEdificioEmisionesCalefaccion;
  emisiones += b.RefEdificioEmisionesRefrigeracion;
  emisiones += b.RefEdificioEmisionesIluminacion;
  emisiones += b.RefEdificioEmisionesVentilacion;
  b.RefEdificioEmisionesTotales = emisiones;

  b.RefEdificioEPriNoRCalefaccion = c.AplicarFactorEPNoR(b.CombCale, finalCalefaccion);
  b.RefEdificioEPriNoRRefrigeracion = c.AplicarFactorEPNoR(b.CombRefri, finalRefrigeracion);
  b.RefEdificioEPriNoRACS = c.AplicarFactorEPNoR(b.CombACS, finalACS);
  b.RefEdificioEPriNoRIluminacion = c.AplicarFactorEPNoR("Electricidad", b.RefEdificioEnergiaIluminacion);
  b.RefEdificioEPriNoRVentilacion = c.AplicarFactorEPNoR("Electricidad", b.RefEdificioEnergiaVentilacion);
  float primaria = 0.0f;
  primaria += b.RefEdificioEPriNoRACS;
  primaria += b.RefEdificioEPriNoRCalefaccion;
  primaria += b.RefEdificioEPriNoRRefrigeracion;
  primaria += b.RefEdificioEPriNoRIluminacion;
  primaria += b.RefEdificioEPriNoRVentilacion;
  b.RefEdificioEPriNoRTotales = primaria;

  c.Base() = b;
  c.LeerEscalaCalificacion();
}
