// Renewable energy, airtightness and ventilation leaves of Instalaciones,
// then one record per installation system of the project writer: identity,
// distribution and circuits, generators and the catalogue curves.

#include <array>
#include <cmath>

#include "app/model/modelo.h"
#include "app/project/escritor/secciones.h"

namespace escritura {

namespace {

float Finito(double v) {
  const auto f = static_cast<float>(v);
  return std::isfinite(f) ? f : 0.0f;
}

using D = DatosGenerales;

// The photovoltaic and solar-thermal leaves, in the file's order.
constexpr CampoGeneral kHojasSolares[] = {
    {"PotPico_FV", &D::PotPico_FV, nullptr, nullptr, 2},
    {"PotPico_FV2", &D::PotPico_FV2, nullptr, nullptr, 2},
    {"PotPico_FV3", &D::PotPico_FV3, nullptr, nullptr, 2},
    {"Super_FV", &D::Super_FV, nullptr, nullptr, 2},
    {"Super_FV2", &D::Super_FV2, nullptr, nullptr, 2},
    {"Super_FV3", &D::Super_FV3, nullptr, nullptr, 2},
    {"Az_FV", &D::Az_FV, nullptr, nullptr, 0},
    {"Az_FV2", &D::Az_FV2, nullptr, nullptr, 0},
    {"Az_FV3", &D::Az_FV3, nullptr, nullptr, 0},
    {"Incli_FV", &D::Incli_FV, nullptr, nullptr, 0},
    {"Incli_FV2", &D::Incli_FV2, nullptr, nullptr, 0},
    {"Incli_FV3", &D::Incli_FV3, nullptr, nullptr, 0},
    {"PSuciedad_FV", &D::PSuciedad_FV, nullptr, nullptr, 0},
    {"PTcelula_FV", &D::PTcelula_FV, nullptr, nullptr, 0},
    {"PConversor_FV", &D::PConversor_FV, nullptr, nullptr, 0},
    {"Aporte_solar_tanto_por_cien", &D::Aporte_solar_tanto_por_cien, nullptr, nullptr, 2},
    {"N_colec_term", nullptr, &D::N_colec_term},
    {"Sup_colec_term", &D::Sup_colec_term, nullptr, nullptr, 2},
    {"Incli_colec_term", &D::Incli_colec_term, nullptr, nullptr, 0},
    {"Azimut_colec_term", &D::Azimut_colec_term, nullptr, nullptr, 0},
    {"AA_colec_term", &D::AA_colec_term, nullptr, nullptr, 4},
    {"BB_colec_term", &D::BB_colec_term, nullptr, nullptr, 4},
    {"CC_colec_term", &D::CC_colec_term, nullptr, nullptr, 4},
    {"Tipo_Inst_ST", nullptr, &D::Tipo_Inst_ST},
    {"Volumen_Dep_ST", &D::Volumen_Dep_ST, nullptr, nullptr, 0},
    // The tank's L/D and UA with the decimals the solar-thermal tab shows
    // and its sizing works out (whole numbers would change them on reopening).
    {"LD_Dep_ST", &D::LD_Dep_ST, nullptr, nullptr, 1},
    {"UA_Dep_ST", &D::UA_Dep_ST, nullptr, nullptr, 2},
    {"Caudal_Col_ST", &D::Caudal_Col_ST, nullptr, nullptr, 0},
    {"PerdP_Col_ST", &D::PerdP_Col_ST, nullptr, nullptr, 2},
    {"Caudal_Dep_ST", &D::Caudal_Dep_ST, nullptr, nullptr, 0},
    {"PerdP_Dep_ST", &D::PerdP_Dep_ST, nullptr, nullptr, 2},
    {"Caudal_Rec_ST", &D::Caudal_Rec_ST, nullptr, nullptr, 0},
    {"PerdP_Rec_ST", &D::PerdP_Rec_ST, nullptr, nullptr, 2},
    {"Efi_Inter_ST", &D::Efi_Inter_ST, nullptr, nullptr, 0},
    {"Long_Tub_ST", &D::Long_Tub_ST, nullptr, nullptr, 0},
    {"PerdCalor_Tub_ST", &D::PerdCalor_Tub_ST, nullptr, nullptr, 2},
    {"Control_Tmin_ST", &D::Control_Tmin_ST, nullptr, nullptr, 0},
    {"Area_Serp_ST", &D::Area_Serp_ST, nullptr, nullptr, 2},
};
constexpr int kDecimalesDemandaDiaria = 2;
constexpr int kDecimalesN50 = 2;

void EscribirHojasGenerales(PaseEscritura& p, XMLNode s) {
  const DatosGenerales& dg = p.dg;
  const BaseCalculo& b = p.base;
  const Recinto& z = Zona0(p.edificio);
  auto n = [&](const char* nombre, float v, int d) { HojaComa(s, nombre, v, d); };
  // A yearly energy of the building's run (or as its file had it); none
  // without one.
  auto delCalculo = [&](const char* nombre, float v) {
    HojaDelCalculo(p, s, nombre, [&] { HojaComaFija(s, nombre, v, 2); });
  };
  n("Aporte_fotovoltaico_kwh_ano", dg.Aporte_fotovoltaico_kwh_ano, 2);
  Hoja(s, "Existe_fotovoltaica", dg.Existe_fotovoltaica);
  Hoja(s, "Uso_fotovoltaico", dg.Uso_fotovoltaico);
  for (const CampoGeneral& h : kHojasSolares)
    n(h.nombre, h.real != nullptr ? dg.*h.real : static_cast<float>(dg.*h.entero), h.decimales);
  delCalculo("WBombCAPST", Finito(dg.WBombCAPST * 0.001L));
  delCalculo("WBombDEPST", Finito(dg.WBombDEPST * 0.001L));
  delCalculo("WBombRECST", Finito(dg.WBombRECST * 0.001L));
  delCalculo("WEnergiaFinalVent", Finito(static_cast<long double>(z.Suelo_habitable_m2) * b.EFinalVentilacion[0]));
  float utc = 0, utr = 0;
  for (int m = 1; m <= 12; ++m) {
    utc += b.ElecVentiladoresCalefaccion[static_cast<std::size_t>(m)];
    utr += b.ElecVentiladoresRefrigeracion[static_cast<std::size_t>(m)];
  }
  delCalculo("WEnergiaFinalVentUTC", utc);
  delCalculo("WEnergiaFinalVentUTR", utr);
  Hoja(s, "Tipon50", dg.Tipon50);
  n("Valorn50", dg.Valorn50, kDecimalesN50);
  Hoja(s, "TipoVentilacion2", dg.TipoVentilacion2);
  Hoja(s, "ManejoVentanas2", dg.ManejoVentanas2);
  Hoja(s, "Recuperador", dg.Recuperador);
  n("ERelaMasa", dg.ERelaMasa, 2);
  n("NVBloqueF", dg.NVBloqueF, 0);
  n("WRecuperador", dg.WRecuperador, 2);
  n("Teminrec", dg.Teminrec, 1);
  n("Temaxrec", dg.Temaxrec, 1);
  n("TminImp", dg.TminImp, 1);
  n("HRmin", dg.HRmin, 0);
  n("Eficiencia_recuperador", dg.Eficiencia_recuperador, 0);
  n("Eficiencia_recuperador_Ental", dg.Eficiencia_recuperador_Ental, 0);
  n("ConsumoAgua_litros_dia", dg.DemandaDiariaAcs, kDecimalesDemandaDiaria);
  const float ventilacionAExt = z.ConsumoVentilacion[0];
  delCalculo("ConsumoVentilacionAExt", ventilacionAExt);

  if (dg.PerfilUso < 3 && dg.TipoVentilacion2 == "Mecanica") {
    const float caudal = Finito(static_cast<long double>(z.Volumen_total_m3) * p.vent.nrenovventilacion);
    // No design flow, no specific fan power.
    const float potencia = dg.WRecuperador > 0.0f && caudal > 0.0f
                               ? Finito(dg.WRecuperador / (static_cast<long double>(caudal) * (1.0L / 3600.0L)))
                               : 0.0f;
    // Worked out afresh at every save, never read.
    HojaComaFija(s, "Caudal2Vent", caudal, 2);
    HojaComaFija(s, "PotenciaEspecificaVent", potencia, 2);
    delCalculo("ConsumoVentilacionAExt", ventilacionAExt);
  }
}

// --- System records ----------------------------------------------------------------

struct Campo {
  enum Tipo { Texto, Real, Entero } tipo;
  const char* hoja;
  std::string Instalaciones::*texto = nullptr;
  float Instalaciones::*real = nullptr;
  int Instalaciones::*entero = nullptr;
  int decimales = 0;
};

constexpr Campo T(const char* h, std::string Instalaciones::*c) { return {Campo::Texto, h, c, nullptr, nullptr, 0}; }
constexpr Campo R(const char* h, float Instalaciones::*c, int d) { return {Campo::Real, h, nullptr, c, nullptr, d}; }
constexpr Campo E(const char* h, int Instalaciones::*c) { return {Campo::Entero, h, nullptr, nullptr, c, 0}; }

#define PV_T(x) T(#x, &Instalaciones::x)
#define PV_R(x, d) R(#x, &Instalaciones::x, d)
#define PV_E(x) E(#x, &Instalaciones::x)

// Identity and typology after the system's own five leaves.
const Campo kIdentidad[] = {
    PV_T(Seleccion),     PV_T(TipoInstalacionesG), PV_T(TipoGenerador1), PV_T(TipoBC1),
    PV_T(TipoGenerador2), PV_T(TipoBC12),          PV_T(Distribucion),   PV_T(Distribucion2),
    PV_T(Retorno),       PV_T(Alimentacion),       PV_T(Alimentacion2),  PV_T(Alimentacion3),
    PV_T(Alimentacion4), PV_R(EControlTe, 1),      PV_E(NEmisores),      PV_T(Emisor),
    PV_T(ConsumoEmisor), PV_E(NEquipos),
};

#define PV_CIRCUITO(c, dt) PV_R(Caudal##c, 2), PV_R(DT##c, dt), PV_R(P##c, 2), PV_R(Rend##c, 2), PV_T(control##c)

// Distribution, storage and circuits.
const Campo kDistribucion[] = {
    PV_R(Long_tuberias, 2),
    PV_R(Pot_perdida_m_tub, 2),
    PV_E(NHretorno),
    PV_R(Distanciaext_int, 2),
    PV_R(Perdida_m_tub_ext_int, 2),
    PV_R(Volumen, 2),
    PV_R(UA_deposito, 2),
    PV_R(LD_deposito, 1),
    PV_R(TaltaD, 2),
    PV_R(TbajaD, 2),
    PV_R(AintermbD, 2),
    PV_R(AintermbD2, 2),
    PV_R(EfiIntercamb, 2),
    PV_CIRCUITO(SBZ, 1),
    PV_CIRCUITO(GEN1, 1),
    PV_CIRCUITO(GEN2, 1),
    PV_CIRCUITO(DEP, 1),
    PV_CIRCUITO(INT, 1),
    PV_CIRCUITO(RET, 0),
    PV_R(TimpCalor, 0),
    PV_R(saltoGenerador, 0),
    PV_R(TimpACS, 0),
    PV_R(TimpFrio, 0),
    PV_R(saltoZona, 0),
    PV_R(CaudalVent, 0),
    PV_R(SaltoPVent, 0),
    PV_R(rendVent, 2),
};
#undef PV_CIRCUITO

// Generators.
const Campo kGeneradores[] = {
    PV_R(QcalorCaldera1, 2), PV_R(RendCalor1, 2),  PV_T(CombCalor1),       PV_T(CombCalorBio1), PV_R(RadiadorElectrico, 2),
    PV_E(Nradiadores),       PV_R(QcalorCaldera2, 2), PV_R(RendCalor2, 2), PV_T(CombCalor2),    PV_T(CombCalorBio2),
    PV_R(QcalorBC1, 2),      PV_R(WeCalor1, 2),    PV_R(QcalorBC2, 2),     PV_R(WeCalor2, 2),   PV_R(RendCalorEst, 2),
    PV_R(RendFrioEst, 2),    PV_R(RendACSEst, 2),  PV_R(SCOP, 2),          PV_R(QFrioSen1, 2),  PV_R(QFrioTot1, 2),
    PV_R(WeFrio1, 2),        PV_R(QFrioSen2, 2),   PV_R(QFrioTot2, 2),     PV_R(WeFrio2, 2),    PV_R(QApoyoEquipo, 2),
    PV_R(QApoyoTermo, 2),    PV_T(CombEst),
};

// Maker, model and the 60 curve coefficients.
const Campo kCurvas[] = {
    PV_T(Fabricante), PV_T(Modelo), PV_R(aaQ0, 8), PV_R(aaQ1, 8), PV_R(aaQ2, 8), PV_R(aaQ3, 8), PV_R(aaQ4, 8),
    PV_R(aaQ5, 8),    PV_R(abQ0, 8), PV_R(abQ1, 8), PV_R(abQ2, 8), PV_R(abQ3, 8), PV_R(abQ4, 8), PV_R(abQ5, 8),
    PV_R(baQ0, 8),    PV_R(baQ1, 8), PV_R(baQ2, 8), PV_R(baQ3, 8), PV_R(baQ4, 8), PV_R(baQ5, 8), PV_R(bbQ0, 8),
    PV_R(bbQ1, 8),    PV_R(bbQ2, 8), PV_R(bbQ3, 8), PV_R(bbQ4, 8), PV_R(bbQ5, 8), PV_R(cQ0, 8),  PV_R(cQ1, 8),
    PV_R(cQ2, 8),     PV_R(cQ3, 8),  PV_R(aR0, 8),  PV_R(aR1, 8),  PV_R(aR2, 8),  PV_R(aR3, 8),  PV_R(aR4, 8),
    PV_R(aR5, 8),     PV_R(eR0, 8),  PV_R(eR1, 8),  PV_R(eR2, 8),  PV_R(eR3, 8),  PV_R(eR4, 8),  PV_R(eR5, 8),
    PV_R(eR6, 8),     PV_R(bR0, 8),  PV_R(bR1, 8),  PV_R(bR2, 8),  PV_R(bR3, 8),  PV_R(bR4, 8),  PV_R(bR5, 8),
    PV_R(cR0, 8),     PV_R(cR1, 8),  PV_R(cR2, 8),  PV_R(cR3, 8),  PV_R(cC0, 8),  PV_R(cC1, 8),  PV_R(cC2, 8),
    PV_R(cC3, 8),     PV_R(gC0, 8),  PV_R(gC1, 8),  PV_R(gC2, 8),  PV_R(gC3, 8),  PV_R(TeCambio, 8),
};

#undef PV_T
#undef PV_R
#undef PV_E

template <std::size_t N>
void EscribirCampos(XMLNode registro, const Instalaciones& r, const Campo (&campos)[N]) {
  for (const Campo& c : campos) switch (c.tipo) {
      case Campo::Texto:
        Hoja(registro, c.hoja, r.*c.texto);
        break;
      case Campo::Real:
        HojaComa(registro, c.hoja, r.*c.real, c.decimales);
        break;
      case Campo::Entero:
        HojaComa(registro, c.hoja, static_cast<float>(r.*c.entero), 0);
        break;
    }
}

template <std::size_t N>
void Redondear(Instalaciones& r, const Campo (&campos)[N]) {
  for (const Campo& c : campos)
    if (c.tipo == Campo::Real && SeGuardaRedondeado(c.hoja, r.*c.real, c.decimales))
      r.*c.real = ComoEnFichero(r.*c.real, c.decimales);
}

void EscribirSistema(PaseEscritura& p, int indice, XMLNode instalaciones, SistemaResidencial& s,
                     const ExtensionesEscritor& extensiones) {
  // A system always holds an installation; one without is written with the
  // values of a new record.
  Instalaciones vacia{};
  Instalaciones& r = s.NumInstalaciones() > 0 ? *s.GetInstalaciones(0) : vacia;
  XMLNode registro = Hijo(instalaciones, "Tipo_sistema");
  Hoja(registro, "Tipo_sistema", s.GetTipoSistema());
  Hoja(registro, "Nombre_sistema", s.GetNombre());
  HojaComa(registro, "Sup_ACS", s.GetSupACS(), 2);
  HojaComa(registro, "Sup_Calefaccion", s.GetSupCalefaccion(), 2);
  HojaComa(registro, "Sup_Refrigeracion", s.GetSupRefrigeracion(), 2);
  EscribirCampos(registro, r, kIdentidad);
  EscribirCampos(registro, r, kDistribucion);
  EscribirCampos(registro, r, kGeneradores);
  if (p.llamada.resultados != nullptr) EscribirResultadosSistema(p, indice, registro, s, r);
  if (extensiones.TrasGeneradores) extensiones.TrasGeneradores(p, registro, s, r);
  if (Form1->EquiposDeCatalogo) EscribirCampos(registro, r, kCurvas);
}

}  // namespace

void EscribirInstalaciones(PaseEscritura& p, const ExtensionesEscritor& extensiones) {
  XMLNode s = p.instalaciones = Hijo(p.vorda, "Instalaciones");
  EscribirHojasGenerales(p, s);
  const int n = p.edificio.NumSistemasResidenciales();
  p.llamada.renovables.assign(static_cast<std::size_t>(n), RenovablesSistema{});
  for (int i = 0; i < n; ++i) EscribirSistema(p, i, s, *p.edificio.GetSistemaResidencial(i), extensiones);
}

}  // namespace escritura

float ComoEnFichero(float DatosGenerales::*campo, float valor) {
  if (campo == &DatosGenerales::DemandaDiariaAcs) return ComoEnFichero(valor, escritura::kDecimalesDemandaDiaria);
  if (campo == &DatosGenerales::Valorn50) return ComoEnFichero(valor, escritura::kDecimalesN50);
  std::optional<int> d = escritura::DecimalesDeUso(campo);
  if (!d) d = escritura::DecimalesEn(escritura::kHojasSolares, campo);
  return d ? ComoEnFichero(valor, *d) : valor;
}

// The catalogue curves are left alone: they are the catalogue's, not worked out.
void RedondearComoEnFichero(Instalaciones& r) {
  escritura::Redondear(r, escritura::kIdentidad);
  escritura::Redondear(r, escritura::kDistribucion);
  escritura::Redondear(r, escritura::kGeneradores);
}
