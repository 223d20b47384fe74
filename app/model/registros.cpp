#include "app/model/registros.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/rtl/fechas.h"

// ---------------------------------------------------------------------------
// DatosGenerales
// ---------------------------------------------------------------------------

namespace {

using MiembroPerfil = PerfilHorario DatosGenerales::*;

constexpr MiembroPerfil kPerfiles[DatosGenerales::NumGruposPerfil][DatosGenerales::NumTiposDia] = {
    {&DatosGenerales::C1Laborable, &DatosGenerales::C1Sabado, &DatosGenerales::C1Domingo, &DatosGenerales::C1E1,
     &DatosGenerales::C1E2, &DatosGenerales::C1E3, &DatosGenerales::C1E4, &DatosGenerales::C1E5,
     &DatosGenerales::C1E6},
    {&DatosGenerales::C2Laborable, &DatosGenerales::C2Sabado, &DatosGenerales::C2Domingo, &DatosGenerales::C2E1,
     &DatosGenerales::C2E2, &DatosGenerales::C2E3, &DatosGenerales::C2E4, &DatosGenerales::C2E5,
     &DatosGenerales::C2E6},
    {&DatosGenerales::CIluLaborable, &DatosGenerales::CIluSabado, &DatosGenerales::CIluDomingo,
     &DatosGenerales::CIluE1, &DatosGenerales::CIluE2, &DatosGenerales::CIluE3, &DatosGenerales::CIluE4,
     &DatosGenerales::CIluE5, &DatosGenerales::CIluE6},
    {&DatosGenerales::CEqLaborable, &DatosGenerales::CEqSabado, &DatosGenerales::CEqDomingo, &DatosGenerales::CEqE1,
     &DatosGenerales::CEqE2, &DatosGenerales::CEqE3, &DatosGenerales::CEqE4, &DatosGenerales::CEqE5,
     &DatosGenerales::CEqE6},
    {&DatosGenerales::CTChLaborable, &DatosGenerales::CTChSabado, &DatosGenerales::CTChDomingo,
     &DatosGenerales::CTChE1, &DatosGenerales::CTChE2, &DatosGenerales::CTChE3, &DatosGenerales::CTChE4,
     &DatosGenerales::CTChE5, &DatosGenerales::CTChE6},
    {&DatosGenerales::CTRhLaborable, &DatosGenerales::CTRhSabado, &DatosGenerales::CTRhDomingo,
     &DatosGenerales::CTRhE1, &DatosGenerales::CTRhE2, &DatosGenerales::CTRhE3, &DatosGenerales::CTRhE4,
     &DatosGenerales::CTRhE5, &DatosGenerales::CTRhE6},
    {&DatosGenerales::CNRLaborable, &DatosGenerales::CNRSabado, &DatosGenerales::CNRDomingo,
     &DatosGenerales::CNRE1, &DatosGenerales::CNRE2, &DatosGenerales::CNRE3, &DatosGenerales::CNRE4,
     &DatosGenerales::CNRE5, &DatosGenerales::CNRE6},
    {&DatosGenerales::CCACLaborable, &DatosGenerales::CCACSabado, &DatosGenerales::CCACDomingo,
     &DatosGenerales::CCACE1, &DatosGenerales::CCACE2, &DatosGenerales::CCACE3, &DatosGenerales::CCACE4,
     &DatosGenerales::CCACE5, &DatosGenerales::CCACE6},
};

MiembroPerfil MiembroDePerfil(int grupo, int tipoDia) {
  if (grupo < 0 || grupo >= DatosGenerales::NumGruposPerfil || tipoDia < 0 || tipoDia >= DatosGenerales::NumTiposDia)
    throw std::out_of_range("Perfil horario inexistente");
  return kPerfiles[grupo][tipoDia];
}

}  // namespace

PerfilHorario& DatosGenerales::Perfil(int grupo, int tipoDia) { return this->*MiembroDePerfil(grupo, tipoDia); }

const PerfilHorario& DatosGenerales::Perfil(int grupo, int tipoDia) const {
  return this->*MiembroDePerfil(grupo, tipoDia);
}

DatosGenerales DatosGenerales::PorDefecto() {
  DatosGenerales d;
  d.PerfilUso = 0;
  d.ModoTrabajo = "Nuevo";
  d.TipoCertificado = "ProyectoNuevaConstruccion";
  d.TipoImpresion = "Nuevo";
  d.Version = "VORDA_v2.1";
  d.Fecha = rtl::FormatFecha(rtl::Hoy());
  return d;
}

void DatosGenerales::DerivarModoTrabajo() {
  if (TipoCertificado.empty()) return;
  ModoTrabajo = TipoCertificado == "ProyectoNuevaConstruccion" || TipoCertificado == "ObraNuevaConstruccion"
                    ? "Nuevo"
                    : "Existente";
}

void DatosGenerales::PonerVentilacionPorDefecto() {
  Tipon50 = "Teorico";
  Valorn50 = 0;
  TipoVentilacion2 = "Hibrida";
  ManejoVentanas2 = "Abiertas";
  ManejoVentilacion = "TomaUT";
  TipoCO2 = "Coef. operacionales";
  ControlVent = "Control por compuertas";
  UTAFreeCooling = "FreeCoolingTermico";
  UTAHumectacion = "HumectadorNo";
  TminFreeCooling = 10;
  CaudalUTA = 0;
  RendVentToma = 0.6f;
  PerdPresionToma = 75;
  Recuperador = "No";
  Eficiencia_recuperador = 75;
  Eficiencia_recuperador_Ental = 25;
  ERelaMasa = 1;
  WRecuperador = 100;
  WRecuperadorr = 25;
  Teminrec = 15;
  Temaxrec = 30;
  TminImp = 14;
  HRmin = 30;
  NEquiposVent = 1;
}

void DatosGenerales::PonerRenovablesPorDefecto() {
  SuperficieTotalHE5 = SuperficieCubiertaHE5 = SuperficieCaptadorestermHE5 = 0;
  RehabIntegralHE5 = "No";
  PSuciedad_FV = 6;
  PTcelula_FV = 9;
  PConversor_FV = 4;
}

void DatosGenerales::PonerSolarTermicaPorDefecto() {
  Sup_colec_term = 2;
  AA_colec_term = 0.6722f;
  BB_colec_term = 3.8074f;
  CC_colec_term = 0.0098f;
  PerdP_Col_ST = 4;
  PerdP_Dep_ST = 2;
  Efi_Inter_ST = 70;
  Long_Tub_ST = 60;
  PerdCalor_Tub_ST = 0.2f;
  Control_Tmin_ST = 2;
}

// ---------------------------------------------------------------------------
// CondicionesLocalidad
// ---------------------------------------------------------------------------

namespace {

float* PosicionCondiciones(CondicionesLocalidad& c, int p) {
  if (p >= 1 && p <= 12) return &c.TempAguaRed[p - 1];
  switch (p) {
    case 0: return &c.TempAguaRedAnual;
    case 13: return &c.TempExteriorMediaAnual;
    case 14: return &c.AmplitudTempExterior;
    case 15: return &c.TempEneroEdificio;
    case 16: return &c.HumedadEneroEdificio;
    case 17: return &c.Cota;
    case 18: return &c.TMEDENE;
    case 19: return &c.HUMENE;
    case 20: return &c.PresionVaporEnero;
    default: throw std::out_of_range("Posición de las condiciones de la localidad fuera de 0..20");
  }
}

}  // namespace

float& CondicionesLocalidad::operator[](int posicion) { return *PosicionCondiciones(*this, posicion); }

float CondicionesLocalidad::operator[](int posicion) const {
  return *PosicionCondiciones(const_cast<CondicionesLocalidad&>(*this), posicion);
}

void CondicionesDeCapital(CondicionesLocalidad& c, int asnm, const DatosCapital& capital,
                          const std::function<double(double)>& presionSaturacion) {
  static constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The mains water follows the altitude difference with a gradient that is
  // halved from April to September.
  const float diferencia = static_cast<float>(asnm) - capital.Cota;
  for (int m = 0; m < 12; ++m) {
    const double gradiente = (m >= 3 && m <= 8) ? 0.0033 : 0.0066;
    c.TempAguaRed[m] = static_cast<float>(capital.TR[m] - diferencia * gradiente);
  }
  double suma = 0;
  for (int m = 0; m < 12; ++m) suma += static_cast<double>(c.TempAguaRed[m]) * kDiasMes[m];
  c.TempAguaRedAnual = static_cast<float>(suma / 365.0);

  c.TMEDENE = capital.TMEDENE;
  c.HUMENE = capital.HUMENE;
  if (static_cast<float>(asnm) <= capital.Cota) {
    c.TempEneroEdificio = capital.TMEDENE;
    c.HumedadEneroEdificio = capital.HUMENE;
  } else {
    c.TempEneroEdificio = static_cast<float>(capital.TMEDENE + (capital.Cota - static_cast<float>(asnm)) * 0.01);
    const double pvCapital = presionSaturacion(capital.TMEDENE) * capital.HUMENE * 0.01;
    const double ps = presionSaturacion(c.TempEneroEdificio);
    double hr = ps > 0 ? pvCapital * 100.0 / ps : 100.0;
    if (!(hr <= 100.0)) hr = 100.0;  // also catches a NaN from a broken table
    c.HumedadEneroEdificio = static_cast<float>(hr);
  }
  c.Cota = capital.Cota;
  c.PresionVaporEnero =
      static_cast<float>(presionSaturacion(c.TempEneroEdificio) * c.HumedadEneroEdificio * 0.01);
}

void CondicionesDeClima(CondicionesLocalidad& c, std::span<const float> temperaturaHora) {
  static constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (temperaturaHora.size() < static_cast<std::size_t>(8761))
    throw std::invalid_argument("Faltan horas en la serie de temperaturas exteriores");
  std::array<double, 12> medias{};
  int hora = 1;
  for (int m = 0; m < 12; ++m) {
    const int horas = kDiasMes[m] * 24;
    double suma = 0;
    for (int i = 0; i < horas; ++i) suma += temperaturaHora[hora++];
    medias[m] = suma / horas;
  }
  double anual = 0;
  for (double v : medias) anual += v;
  anual /= 12.0;
  double amplitud = 0;
  for (double v : medias) amplitud = std::max(amplitud, std::fabs(v - anual));
  c.TempExteriorMediaAnual = static_cast<float>(anual);
  c.AmplitudTempExterior = static_cast<float>(amplitud);
}

// ---------------------------------------------------------------------------
// ObstaculosRemotos
// ---------------------------------------------------------------------------

namespace {

float* PosicionObstaculos(ObstaculosRemotos& o, int p) {
  switch (p) {
    case 0: return &o.Oeste_Altura;
    case 1: return &o.Oeste_Distancia;
    case 2: return &o.SurOeste_Altura;
    case 3: return &o.SurOeste_Distancia;
    case 4: return &o.Sur_Altura;
    case 5: return &o.Sur_Distancia;
    case 6: return &o.SurEste_Altura;
    case 7: return &o.SurEste_Distancia;
    case 8: return &o.Este_Altura;
    case 9: return &o.Este_Distancia;
    default: throw std::out_of_range("Posición de los obstáculos remotos fuera de 0..9");
  }
}

}  // namespace

float& ObstaculosRemotos::operator[](int posicion) { return *PosicionObstaculos(*this, posicion); }

float ObstaculosRemotos::operator[](int posicion) const {
  return *PosicionObstaculos(const_cast<ObstaculosRemotos&>(*this), posicion);
}

// ---------------------------------------------------------------------------
// Ventilacion, Construccion
// ---------------------------------------------------------------------------

int Ventilacion::NumeroViviendas() const {
  // Each type's count is held to its range; their sum past any integer is
  // refused by the rule book and never wraps around here.
  long long n = 0;
  for (int v : N_viviendas) n += v;
  return static_cast<int>(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Ventilacion Ventilacion::PorDefecto() {
  Ventilacion v;
  v.N_viviendas[0] = 1;
  v.N_dormitorios_dobles[0] = 1;
  v.N_salas_estar_comedor[0] = 0;
  v.N_cuartos_de_banyo[0] = 1;
  v.nrenovventilacion = 1.0f;
  v.Calcular_Renov_h_segun_HS3 = "No";
  v.UltimaTipologia = 0;
  return v;
}

Construccion Construccion::PorDefecto() {
  Construccion c;
  c.TextoAuxiliarConstruccion = "Si";
  c.Espesor_forjado = 0.2f;
  c.Anchura_pilar = 0.3f;
  c.Def_Puentes_termicos = 5;
  c.Tipo_aislamiento_suelo = {"SinAislamiento", "SinAislamiento", "SinAislamiento"};
  c.Profundidad_muro_enterrado_m = {1.0f, 1.0f};
  return c;
}

// ---------------------------------------------------------------------------
// EstudioModificaciones
// ---------------------------------------------------------------------------

namespace {

constexpr bool kEsTexto[EstudioModificaciones::NumBloques] = {
    // 0..9
    false, false, true, false, true, false, false, false, false, false,
    // 10..19
    false, false, false, false, false, false, false, false, false, false,
    // 20..29
    false, false, true, false, true, false, true, false, true, false,
    // 30..39
    false, true, false, true, false, true, false, true, false, true,
    // 40..49
    false, false, false, false, false, true, false, true, false, true,
    // 50..55
    false, true, false, true, false, true};

struct Posiciones {
  int v[EstudioModificaciones::NumBloques];
};

constexpr Posiciones CalcularPosiciones() {
  Posiciones p{};
  int reales = 0, textos = 0;
  for (int b = 0; b < EstudioModificaciones::NumBloques; ++b) p.v[b] = kEsTexto[b] ? textos++ : reales++;
  return p;
}

constexpr Posiciones kPosicion = CalcularPosiciones();

static_assert(kPosicion.v[55] == EstudioModificaciones::NumBloquesTexto - 1);
static_assert(kPosicion.v[54] == EstudioModificaciones::NumBloquesReales - 1);

int PosicionBloque(int bloque, bool texto) {
  if (bloque < 0 || bloque >= EstudioModificaciones::NumBloques || kEsTexto[bloque] != texto)
    throw std::out_of_range(texto ? "El bloque del estudio no es de textos" : "El bloque del estudio no es de valores");
  return kPosicion.v[bloque];
}

}  // namespace

bool EstudioModificaciones::EsBloqueTexto(int bloque) {
  return bloque >= 0 && bloque < NumBloques && kEsTexto[bloque];
}

EstudioModificaciones::BloqueReales& EstudioModificaciones::Reales(int bloque) {
  return BloquesReales[PosicionBloque(bloque, false)];
}
const EstudioModificaciones::BloqueReales& EstudioModificaciones::Reales(int bloque) const {
  return BloquesReales[PosicionBloque(bloque, false)];
}
EstudioModificaciones::BloqueTextos& EstudioModificaciones::Textos(int bloque) {
  return BloquesTextos[PosicionBloque(bloque, true)];
}
const EstudioModificaciones::BloqueTextos& EstudioModificaciones::Textos(int bloque) const {
  return BloquesTextos[PosicionBloque(bloque, true)];
}

std::string ConjuntoDeDatos(const std::string& codigoPostal) {
  for (const char* marca : {"-1992", "-2002", "-2012", "-2022"})
    if (codigoPostal == marca) return marca;
  return {};
}
