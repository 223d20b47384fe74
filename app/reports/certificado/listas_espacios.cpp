// Variables of the space, its operation, the auxiliary energy, lighting, the
// secondary systems and the photovoltaic requirement.

#include <array>

#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/model/modelo.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/certificado/listas_interno.h"

using listas::Fijo;
using listas::General;

namespace {

std::string TextoPerfilUso(int perfil) {
  static constexpr std::array<const char*, 12> kTerciarios = {
      "noresidencial-8h-baja",   "noresidencial-8h-media",  "noresidencial-8h-alta",
      "noresidencial-12h-baja",  "noresidencial-12h-media", "noresidencial-12h-alta",
      "noresidencial-16h-baja",  "noresidencial-16h-media", "noresidencial-16h-alta",
      "noresidencial-24h-baja",  "noresidencial-24h-media", "noresidencial-24h-alta"};
  if (perfil < 3) return "residencial-24h-baja";
  if (perfil > 14) return "perfildeusuario";
  return kTerciarios[static_cast<std::size_t>(perfil - 3)];
}

// The sentence on the photovoltaic power that code section HE5 requires.
std::string FraseHE5(const DatosGenerales& d) {
  const bool aplica = d.ModoTrabajo == "Nuevo" || (d.ModoTrabajo == "Existente" && d.Reforma == "Cambio de uso") ||
                      d.RehabIntegralHE5 == "Si";
  if (!aplica) return "No es de aplicación en este caso.  Cumple";
  const bool residencial = d.PerfilUso < 3;
  const float p1 = static_cast<float>(d.SuperficieTotalHE5 * (residencial ? 0.005 : 0.01));
  float p2 = static_cast<float>(0.1 * (0.5 * d.SuperficieCubiertaHE5 - d.SuperficieCaptadorestermHE5));
  if (p2 < 0.0f) p2 = 0.0f;
  const float p = p1 <= p2 ? p1 : p2;
  if (!(d.SuperficieTotalHE5 > 1000.0f))
    return "No es de aplicación por ser la superficie útil construida + aparcamientos menor de 1000 m2. Cumple";
  const double instalada =
      static_cast<double>(d.PotPico_FV) + static_cast<double>(d.PotPico_FV2) + static_cast<double>(d.PotPico_FV3);
  const bool cumple = instalada >= p;
  return "Pot.fotovoltaica requerida = " + Fijo(p, 5, 1) + " kW  Pot.fotovoltaica instalada = " +
         Fijo(instalada, 5, 1) + (cumple ? " kW. Cumple" : " kW. No Cumple");
}

float SumaMeses(const BaseCalculo::RegistroMensual& r) {
  float s = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) s += r[m];
  return s;
}

}  // namespace

void ImpresorCertificado::RellenarListaEspacios(VORDA_TO_MODELOCERTIFICADO& modelo, std::string) {
  const Edificio& e = listas::EdificioActivo();
  const Recinto& zona = listas::PrimerRecinto(e);
  const BaseCalculo b = listas::BloqueConResultados(e);
  const DatosGenerales d = e.GetDatosGenerales();
  const bool terciario = d.PerfilUso >= 3;
  const float area = zona.Suelo_habitable_m2;
  const float volumen = zona.Volumen_total_m3;
  auto& vars = modelo.ListaVariables;
  auto anadir = [&vars](const char* nombre, std::string valor) { vars.emplace_back(nombre, std::move(valor)); };

  anadir("NOMBREESP", "Espacio");
  anadir("SUPERFICIEESP", General(area, 5));
  anadir("VOLUMENESP", General(volumen, 5));
  anadir("PERFILUSO", TextoPerfilUso(d.PerfilUso));
  anadir("ACONDESP", "ACOND");
  anadir("VENTILACIONESP", General(basicas::CaudalDiseno(e), 5));
  anadir("OPERACIONESP", terciario ? "20-25" : "17/20-25/27");
  anadir("CONSUMOBOMBAACS", Fijo(b.ElecBombasACS[0], 5, 2));
  anadir("CONSUMOBOMBACAL", Fijo(b.ElecBombasCalefaccion[0], 5, 2));
  anadir("CONSUMOBOMBAREF", Fijo(b.ElecBombasRefrigeracion[0], 5, 2));
  anadir("CONSUMOVENTREF", Fijo(SumaMeses(b.ElecVentiladoresRefrigeracion), 5, 2));
  anadir("CONSUMOVENTCAL", Fijo(SumaMeses(b.ElecVentiladoresCalefaccion), 5, 2));
  anadir("CONSUMOVENTREC", Fijo(static_cast<long double>(area) * b.EFinalVentilacion[0], 5, 2));
  anadir("NOMBRETORRE", "-");
  anadir("TIPOTORRE", "-");
  anadir("SERVICIOTORRE", "-");
  anadir("CONSUMOTORRE", "-");
  anadir("POTILU", General(d.EPotIluMax, 5));
  anadir("VEEI", General(d.VEII, 5));
  // Without an efficiency value the illuminance is unknown.
  anadir("ILUMINACIONESP", d.VEII != 0.0f ? General(d.EPotIluMax * 100.0f / d.VEII, 5) : "-");
  anadir("TORREREFRIGERACION", terciario ? "No existen" : "Solo en terciario");
  anadir("SISTEMASSECUNDARIOS", terciario ? "" : "Solo en terciario");
  if (terciario) {
    anadir("NOMBRESECUNDARIO", "UTA de aire primario");
    anadir("TIPOSECUNDARIO",
           TextoHTML(basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, d.ManejoVentilacion)));
    anadir("ZONASECUNDARIO", "Única");
    anadir("POTCALSEC", "0,0");
    anadir("POTFRIOSEC", "0,0");
    anadir("RENDCALSEC", "-");
    anadir("RENDFRIOSEC", "-");
    anadir("ENFGRATUITO", "No");
    anadir("ENFEVAP", "No");
    anadir("RECEENE", d.Recuperador == "No" ? "No" : "Sí");
    anadir("CONTROLSEC", d.TipoCO2 == "Proporcional al nº personas (sonda CO2)"
                             ? "Ventilación con sonda CO2"
                             : "Ventilación fijada en coef. operacionales");
  }
  anadir("H5FRASE", FraseHE5(d));
  anadir("VENTYBOMB", "");
}
