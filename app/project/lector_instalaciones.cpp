// Renewable energy, airtightness, ventilation and the installation systems
// of the building reader.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/instalaciones/instalaciones_reparto.h"
#include "app/entry/rutinas/basicas/dimensionado_equipos.h"
#include "app/entry/rutinas/basicas/grafias_anteriores.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_solar.h"
#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_uso.h"
#include "app/model/creible.h"
#include "app/model/curvas_sistema.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/lector_edificio.h"
#include "app/project/lectura.h"
#include "platform/rtl/host.h"

namespace lectura {

namespace {

// Decimal places of a number's text; -1 for none.
int Decimales(const char* texto) {
  if (texto == nullptr) return -1;
  const std::string t = texto;
  const std::size_t coma = t.find_last_of(",.");
  return coma == std::string::npos ? 0 : static_cast<int>(t.size() - coma - 1);
}

// The by-pass fans' power lives in the use data, with every digit. Earlier
// saves wrote it there rounded to the watt and here with two decimals: the
// fuller of the two is taken where they are the same figure; unlike, the
// use data's, and the difference is said.
void LeerVentiladoresByPass(Lectura& l, XMLNode s) {
  if (!TieneValor(s, "WRecuperadorr")) return;
  DatosGenerales& dg = l.dg;
  const char* uso = Atributo(l.vorda.getChildNode("Datos_Uso").getChildNode("Varios"), "WRecuperadorr");
  const float aqui = Numero(s, "WRecuperadorr");
  if (uso == nullptr) {
    dg.WRecuperadorr = aqui;
    return;
  }
  const rangos::Copia copia{"WRecuperadorr", &DatosGenerales::WRecuperadorr, std::max(Decimales(uso), 0)};
  if (const std::string m = rangos::CopiaDistinta(copia, aqui, dg); !m.empty())
    Anotar(copia.hoja, m);
  else if (Decimales(Valor(s, "WRecuperadorr")) > Decimales(uso))
    dg.WRecuperadorr = aqui;
}

void LeerHojasGenerales(Lectura& l, XMLNode s) {
  DatosGenerales& dg = l.dg;
  dg.Aporte_fotovoltaico_kwh_ano = Numero(s, "Aporte_fotovoltaico_kwh_ano");
  dg.Existe_fotovoltaica = Texto(s, "Existe_fotovoltaica");
  dg.Uso_fotovoltaico = Texto(s, "Uso_fotovoltaico");
  dg.PotPico_FV = Numero(s, "PotPico_FV");
  dg.PotPico_FV2 = Numero(s, "PotPico_FV2");
  dg.PotPico_FV3 = Numero(s, "PotPico_FV3");
  dg.Super_FV = Numero(s, "Super_FV");
  dg.Super_FV2 = Numero(s, "Super_FV2");
  dg.Super_FV3 = Numero(s, "Super_FV3");
  dg.Az_FV = Numero(s, "Az_FV");
  dg.Az_FV2 = Numero(s, "Az_FV2");
  dg.Az_FV3 = Numero(s, "Az_FV3");
  dg.Incli_FV = Numero(s, "Incli_FV");
  dg.Incli_FV2 = Numero(s, "Incli_FV2");
  dg.Incli_FV3 = Numero(s, "Incli_FV3");
  dg.PSuciedad_FV = Numero(s, "PSuciedad_FV");
  dg.PTcelula_FV = Numero(s, "PTcelula_FV");
  dg.PConversor_FV = Numero(s, "PConversor_FV");
  dg.Aporte_solar_tanto_por_cien = Numero(s, "Aporte_solar_tanto_por_cien");
  dg.N_colec_term = Entero(s, "N_colec_term");
  dg.Sup_colec_term = Numero(s, "Sup_colec_term");
  dg.Incli_colec_term = Numero(s, "Incli_colec_term");
  dg.Azimut_colec_term = Numero(s, "Azimut_colec_term");
  dg.AA_colec_term = Numero(s, "AA_colec_term");
  dg.BB_colec_term = Numero(s, "BB_colec_term");
  dg.CC_colec_term = Numero(s, "CC_colec_term");
  dg.Tipo_Inst_ST = Entero(s, "Tipo_Inst_ST");
  dg.Volumen_Dep_ST = Numero(s, "Volumen_Dep_ST");
  dg.LD_Dep_ST = Numero(s, "LD_Dep_ST");
  // A file without the store's volume or L/D gets what the solar tab sizes
  // for its collector field; none without collectors.
  if (const float campo = static_cast<float>(dg.N_colec_term) * dg.Sup_colec_term;
      dg.N_colec_term > 0 && dg.Sup_colec_term > 0.0f) {
    if (!TieneValor(s, "Volumen_Dep_ST")) dg.Volumen_Dep_ST = std::round(rangos::pedidos::kLitrosDepositoPorM2 * campo);
    if (!TieneValor(s, "LD_Dep_ST")) dg.LD_Dep_ST = rangos::pedidos::kLDDepositoSolar;
  }
  dg.UA_Dep_ST = Numero(s, "UA_Dep_ST");
  dg.Caudal_Col_ST = Numero(s, "Caudal_Col_ST");
  dg.PerdP_Col_ST = Numero(s, "PerdP_Col_ST");
  dg.Caudal_Dep_ST = Numero(s, "Caudal_Dep_ST");
  dg.PerdP_Dep_ST = Numero(s, "PerdP_Dep_ST");
  dg.Caudal_Rec_ST = Numero(s, "Caudal_Rec_ST");
  dg.PerdP_Rec_ST = Numero(s, "PerdP_Rec_ST");
  dg.Efi_Inter_ST = Numero(s, "Efi_Inter_ST");
  dg.Long_Tub_ST = Numero(s, "Long_Tub_ST");
  dg.PerdCalor_Tub_ST = Numero(s, "PerdCalor_Tub_ST");
  dg.Control_Tmin_ST = Numero(s, "Control_Tmin_ST");
  dg.Area_Serp_ST = Numero(s, "Area_Serp_ST");
  dg.Valorn50 = Numero(s, "Valorn50");
  dg.Tipon50 = ComoItem(rangos::kListaN50, Texto(s, "Tipon50"), "Tipon50");
  if (dg.Tipon50 != "Teorico" && dg.Tipon50 != "Medido") {
    // Where the file gives a text no list holds, said; none given is the theoretical one.
    if (!dg.Tipon50.empty()) Anotar("Tipon50", NingunaOpcion(dg.Tipon50, "Tipon50", std::string_view("Teorico")));
    dg.Tipon50 = "Teorico";
  }

  dg.TipoVentilacion2 = Texto(s, "TipoVentilacion2");
  dg.ManejoVentanas2 = Texto(s, "ManejoVentanas2");
  dg.Recuperador = Texto(s, "Recuperador");
  const bool anterior = dg.Recuperador == "SinFreecooling" || dg.Recuperador == "ConFreecooling";
  if (dg.Recuperador == "SinFreecooling") dg.Recuperador = "SensibleSinBypass";
  if (dg.Recuperador == "ConFreecooling") dg.Recuperador = "SensibleConBypass";
  if (anterior && !l.VersionEs({"VORDAPLUS v5.09", "VORDAPLUS v5.10", "VORDAPLUS v5.11", "VORDAPLUS v6.1"}))
    rtl::host().Mensaje("Revisar datos consumo recuperador. Se cambia definición a partir de la versión 5.09", "AVISO",
                        rtl::Botones::Ok);

  dg.ERelaMasa = TieneValor(s, "ERelaMasa") ? Numero(s, "ERelaMasa") : 1.0f;
  if (dg.ERelaMasa == 0.0f) dg.ERelaMasa = 1.0f;
  // One dwelling where the file gives none; a 0 written for a block of
  // dwellings, whose page asks for the count, is kept for the check to name.
  dg.NVBloqueF = Numero(s, "NVBloqueF");
  if (dg.NVBloqueF == 0.0f && !(TieneValor(s, "NVBloqueF") && rangos::pedidos::PideViviendasBloque(dg)))
    dg.NVBloqueF = 1.0f;
  dg.WRecuperador = TieneValor(s, "WRecuperador") ? Numero(s, "WRecuperador") : 100.0f;
  LeerVentiladoresByPass(l, s);
  if (TieneValor(s, "RendVentToma")) dg.RendVentToma = Numero(s, "RendVentToma");
  if (TieneValor(s, "PerdPresionToma")) dg.PerdPresionToma = Numero(s, "PerdPresionToma");
  // Copies of the use data's set-points: named where unlike the field.
  for (const rangos::Copia& c : rangos::CopiasDeUso())
    if (TieneValor(s, c.hoja))
      if (const std::string m = rangos::CopiaDistinta(c, Numero(s, c.hoja), dg); !m.empty()) Anotar(c.hoja, m);
  dg.Eficiencia_recuperador = Numero(s, "Eficiencia_recuperador");
  dg.Eficiencia_recuperador_Ental = Numero(s, "Eficiencia_recuperador_Ental");

  // Not PonerVentilacionPorDefecto: these files get 25 W for the recovery
  // fans and keep the n50, free-cooling and humidification values read.
  if (l.VersionEs({"VORDAPLUS v4.1", "VORDAPLUS v4.2"})) {
    dg.ManejoVentanas2 = "Abiertas";
    dg.ERelaMasa = 1;
    dg.WRecuperador = 25;
    dg.WRecuperadorr = 25;
    dg.Teminrec = 15;
    dg.Temaxrec = 30;
    dg.TminImp = 14;
    dg.HRmin = 30;
    dg.NEquiposVent = 1;
    dg.ManejoVentilacion = "TomaUT";
    dg.TipoCO2 = "Coef. operacionales";
    dg.ControlVent = "Control por compuertas";
    dg.TminFreeCooling = 10;
    dg.CaudalUTA = 0;
    dg.RendVentToma = 0.6f;
    dg.PerdPresionToma = 75;
    dg.SuperficieTotalHE5 = dg.SuperficieCubiertaHE5 = dg.SuperficieCaptadorestermHE5 = 0;
    dg.Eficiencia_recuperador = 75;
    dg.Eficiencia_recuperador_Ental = 25;
    dg.TipoVentilacion2 = "Hibrida";
    dg.Recuperador = "No";
    dg.PotPico_FV = dg.PotPico_FV2 = dg.PotPico_FV3 = 0;
    dg.Super_FV = dg.Super_FV2 = dg.Super_FV3 = 0;
    dg.Az_FV = dg.Az_FV2 = dg.Az_FV3 = 0;
    dg.Incli_FV = dg.Incli_FV2 = dg.Incli_FV3 = 40;
    dg.PSuciedad_FV = 6;
    dg.PTcelula_FV = 9;
    dg.PConversor_FV = 4;
  }

  // The model keeps the daily hot-water demand under this name.
  dg.DemandaDiariaAcs = Numero(s, "ConsumoAgua_litros_dia");

  // The program's own figures (the pumps' and fans' energies are written,
  // never read back): one outside its range is worked out afresh.
  for (const rangos::Cifra& c : rangos::CifrasDelPrograma()) {
    if (!TieneValor(s, c.hoja)) continue;
    const std::string m = rangos::CifraFueraDeRango(c, Numero(s, c.hoja));
    if (m.empty()) continue;
    Anotar(c.hoja, m);
    if (c.real != nullptr) dg.*c.real = c.tomado;
  }
}

void LeerCurvas(XMLNode s, Instalaciones& r) {
  struct Campo {
    const char* hoja;
    float Instalaciones::*campo;
  };
#define PV_CURVA(x) Campo{#x, &Instalaciones::x},
  static const Campo kCurvas[] = {PV_COEFICIENTES_CURVA(PV_CURVA) PV_CURVA(TeCambio)};
#undef PV_CURVA
  for (const Campo& c : kCurvas) r.*c.campo = Numero(s, c.hoja);
  // Without gC0 the efficiency does not change with the load.
  if (!TieneValor(s, "gC0")) r.gC0 = 1.0f;
}

// The floor a system serves for one service. Below 0 it is named and the
// building's habitable floor taken for a service the system gives (none for
// one it does not). Past the building's floor it is kept (the calculation
// never counts more than the building's floor): the windows make it when the
// floor is lowered after the system was made, so it is named only past any
// floor the building's volume can hold.
float SuperficieServida(Lectura& l, XMLNode s, const char* hoja, const char* servicio, const std::string& sistema,
                        const std::string& tipoSistema) {
  const char* valor = Valor(s, hoja);
  const float area = ComoNumero(valor);
  const float suelo = l.Zona0().Suelo_habitable_m2;
  if (!(suelo > 0.0f) || !rangos::EnRango("Suelo_habitable_m2", suelo)) return area;
  const std::string servida = "la superficie que sirve el sistema " + creible::Entre(sistema) + " ('" +
                              creible::Cita(ComoTexto(valor)) + "' m²) ";
  if (area < 0.0f) {
    const float tomado = tipoSistema.find(servicio) != std::string::npos ? suelo : 0.0f;
    Anotar(hoja, servida + "es menor que 0, se toma un valor de: " + creible::Texto(tomado));
    return tomado;
  }
  const float volumen = l.Zona0().Volumen_total_m3;
  const float mayorSuelo = rangos::EnRango("Volumen_total_m3", volumen) && volumen > 0.0f
                               ? static_cast<float>(volumen / rangos::kAlturaMinima)
                               : suelo;
  if (area > std::fmax(suelo, mayorSuelo) + 0.1f)
    Anotar(hoja, servida + "pasa de la superficie útil habitable del edificio (" +
                     creible::Texto(suelo) + " m²" +
                     "); se ha leído tal cual y el cálculo no cuenta más superficie que la del edificio");
  return area;
}

std::string DelSistema(const std::string& nombre) { return "sistema " + creible::Entre(nombre) + ", "; }

std::string DeUnaNueva(const rangos::Campo<Instalaciones>& c, float valor) {
  return ", se toma un valor de: " + creible::Texto(valor) + (c.rango.unidad.empty() ? "" : " " + c.rango.unidad) +
         ", el de una instalación nueva";
}

// Field `c` read without a value, or at a 0 its range refuses (or that
// `sinCero` says why the window refuses), takes what a new installation of
// the kind gets in the window; a 0 written is said. True when it was taken.
bool TomarDeUnaNueva(XMLNode s, const std::string& tipoSistema, const std::string& nombre,
                     const rangos::Campo<Instalaciones>& c, Instalaciones& r, const char* sinCero = nullptr) {
  rangos::Rango sinNinguno = c.rango;
  sinNinguno.ceroEsNada = false;
  const bool falta = !TieneValor(s, c.hoja);
  std::string motivo = falta || r.*c.real != 0.0f ? std::string() : rangos::Motivo(sinNinguno, 0.0);
  if (!falta && r.*c.real == 0.0f && motivo.empty() && sinCero != nullptr) motivo = sinCero;
  if (!falta && motivo.empty()) return false;
  const std::optional<rangos::ValorNuevo> v = rangos::ValorNuevoEnInstalacion(tipoSistema, r, c.hoja);
  if (!v) return false;
  if (!motivo.empty()) Anotar(c.hoja, DelSistema(nombre) + c.rotulo + ": " + motivo + DeUnaNueva(c, v->valor));
  r.*c.real = v->valor;
  return true;
}

// What a new installation of the kind gets, where the file leaves it out:
// the fields the window asks for; a heat pump's heat power and input; and
// the figures derived from a power taken so (an input, the sensible cold),
// at the kind's ratio, a figure written for the power left out said.
void DarLoDeUnaNueva(XMLNode s, const std::string& tipoSistema, const std::string& nombre, Instalaciones& r) {
  using I = Instalaciones;
  std::vector<float I::*> tomadas;
  const auto tomada = [&](float I::*campo) {
    return std::find(tomadas.begin(), tomadas.end(), campo) != tomadas.end();
  };
  const auto tomar = [&](const rangos::Campo<I>& c, const char* sinCero = nullptr) {
    if (!tomada(c.real) && TomarDeUnaNueva(s, tipoSistema, nombre, c, r, sinCero)) tomadas.push_back(c.real);
  };
  for (const rangos::Campo<I>& c : rangos::CamposInstalacion())
    if (c.real != nullptr && rangos::PedidoEnInstalacion(tipoSistema, r, c.hoja)) tomar(c);
  // A heat pump's power and input, which the window takes above 0 alone.
  if (ConCurvasDeCapacidad(tipoSistema, r).calor) {
    tomar(*rangos::CampoDe(&I::QcalorBC1), "0 kW no da calor");
    tomar(*rangos::CampoDe(&I::WeCalor1), "0 kW daría calor sin consumo");
  }
  for (const rangos::FiguraDerivada& d : rangos::FigurasDerivadas()) {
    if (!tomada(d.potencia) || tomada(d.campo)) continue;
    const std::optional<rangos::ValorNuevo> v = rangos::ValorNuevoEnInstalacion(tipoSistema, r, d.hoja);
    if (!v || r.*d.campo == v->valor) continue;
    const rangos::Campo<I>& c = *rangos::CampoDe(d.campo);
    if (TieneValor(s, d.hoja))
      Anotar(d.hoja, DelSistema(nombre) + c.rotulo + ": '" + creible::Cita(Texto(s, d.hoja)) + "' " +
                         c.rango.unidad + " va con «" + rangos::CampoDe(d.potencia)->rotulo + "», que no se daba" +
                         DeUnaNueva(c, v->valor));
    r.*d.campo = v->valor;
  }
}

// The capacity curves of a heat pump or a cold unit of a maker, given as
// none, are its kind's; said once.
void DarCurvasDeUnaNueva(const std::string& tipoSistema, const std::string& nombre, Instalaciones& r) {
  const GeneradoresConCurvas dadas = DarCurvasDeSuClase(r, ConCurvasDeCapacidad(tipoSistema, r));
  if (dadas.calor)
    Anotar("aaQ0", DelSistema(nombre) + "curvas de capacidad de calor: las curvas de la bomba de calor dan 0, se "
                                        "toman las de una instalación nueva de su tipo");
  if (dadas.frio)
    Anotar("aR0", DelSistema(nombre) + "curva de capacidad de frío: la curva del equipo da 0, se toma la de una "
                                       "instalación nueva de su tipo");
}

// A boiler's fuel; earlier versions wrote natural gas as the fuel box's
// caption spells it.
std::string CombustibleCaldera(std::string texto) { return texto == "Gas Natural" ? "GasNatural" : texto; }

// Whether the range table names a text of the installation's hot-water
// scheme that is no item of its list (its service, kind, typology,
// distributions or feeds): the scheme is not named a second time.
bool EsquemaNombrado(const std::string& servicio, const Instalaciones& r) {
  const std::pair<const char*, const std::string*> hojas[] = {{"Tipo_sistema", &servicio},
                                                              {"Seleccion", &r.Seleccion},
                                                              {"TipoInstalacionesG", &r.TipoInstalacionesG},
                                                              {"Distribucion", &r.Distribucion},
                                                              {"Distribucion2", &r.Distribucion2},
                                                              {"Alimentacion", &r.Alimentacion},
                                                              {"Alimentacion2", &r.Alimentacion2},
                                                              {"Alimentacion3", &r.Alimentacion3},
                                                              {"Alimentacion4", &r.Alimentacion4}};
  for (const auto& [hoja, texto] : hojas)
    if (!rangos::MotivoOpcion(*rangos::OpcionDeHoja(hoja), *texto).empty()) return true;
  return false;
}

void LeerSistema(Lectura& l, XMLNode s) {
  auto* sistema = new SistemaResidencial("", 0, 0, 0, "");
  std::unique_ptr<SistemaResidencial> propio(sistema);
  const std::string tipoSistema = Texto(s, "Tipo_sistema");
  const std::string nombre = Texto(s, "Nombre_sistema");
  sistema->SetTipoSistema(tipoSistema);
  sistema->SetNombreSistema(nombre);
  sistema->SetSupACS(SuperficieServida(l, s, "Sup_ACS", "ACS", nombre, tipoSistema));
  sistema->SetSupCalefaccion(SuperficieServida(l, s, "Sup_Calefaccion", "Calefaccion", nombre, tipoSistema));
  sistema->SetSupRefrigeracion(SuperficieServida(l, s, "Sup_Refrigeracion", "Refrigeracion", nombre, tipoSistema));

  Instalaciones r{};
  r.Seleccion = Texto(s, "Seleccion");
  r.SeleccionLeida = r.Seleccion;
  r.TipoInstalacionesG = Texto(s, "TipoInstalacionesG");
  if (r.Seleccion == "Rend. estacional (refrigerante)" && r.TipoInstalacionesG == "Individual/Vivienda" &&
      tipoSistema == "Calefaccion")
    r.Seleccion = "Rend. estacional";

  r.TipoGenerador1 = Texto(s, "TipoGenerador1");
  r.TipoBC1 = Texto(s, "TipoBC1");
  r.TipoGenerador2 = Texto(s, "TipoGenerador2");
  r.TipoBC12 = Texto(s, "TipoBC12");
  r.Distribucion = Texto(s, "Distribucion");
  r.Distribucion2 = Texto(s, "Distribucion2");
  r.Retorno = Texto(s, "Retorno");
  r.Alimentacion = Texto(s, "Alimentacion");
  r.Alimentacion2 = Texto(s, "Alimentacion2");
  r.Alimentacion3 = Texto(s, "Alimentacion3");
  r.Alimentacion4 = Texto(s, "Alimentacion4");
  r.EControlTe = Numero(s, "EControlTe");
  r.NEmisores = Entero(s, "NEmisores");
  r.Emisor = Texto(s, "Emisor");
  r.ConsumoEmisor = Texto(s, "ConsumoEmisor");
  r.NEquipos = Entero(s, "NEquipos");
  r.Long_tuberias = Numero(s, "Long_tuberias");
  r.Pot_perdida_m_tub = Numero(s, "Pot_perdida_m_tub");
  r.NHretorno = Entero(s, "NHretorno");
  r.Distanciaext_int = Numero(s, "Distanciaext_int");
  r.Perdida_m_tub_ext_int = Numero(s, "Perdida_m_tub_ext_int");
  r.Volumen = Numero(s, "Volumen");
  r.UA_deposito = Numero(s, "UA_deposito");
  r.LD_deposito = Numero(s, "LD_deposito");
  r.TaltaD = Numero(s, "TaltaD");
  r.TbajaD = Numero(s, "TbajaD");
  r.AintermbD = Numero(s, "AintermbD");
  r.AintermbD2 = Numero(s, "AintermbD2");
  r.EfiIntercamb = Numero(s, "EfiIntercamb");

  struct Circuito {
    const char* caudal;
    const char* dt;
    const char* p;
    const char* rend;
    const char* control;
    float Instalaciones::*Caudal;
    float Instalaciones::*DT;
    float Instalaciones::*P;
    float Instalaciones::*Rend;
    std::string Instalaciones::*Control;
  };
#define PV_CIRCUITO(c)                                                                                       \
  Circuito {                                                                                                 \
    "Caudal" #c, "DT" #c, "P" #c, "Rend" #c, "control" #c, &Instalaciones::Caudal##c, &Instalaciones::DT##c, \
        &Instalaciones::P##c, &Instalaciones::Rend##c, &Instalaciones::control##c                            \
  }
  static const Circuito kCircuitos[] = {PV_CIRCUITO(SBZ), PV_CIRCUITO(GEN1), PV_CIRCUITO(GEN2),
                                        PV_CIRCUITO(DEP), PV_CIRCUITO(INT),  PV_CIRCUITO(RET)};
#undef PV_CIRCUITO
  for (const Circuito& c : kCircuitos) {
    r.*c.Caudal = Numero(s, c.caudal);
    r.*c.DT = Numero(s, c.dt);
    r.*c.P = Numero(s, c.p);
    r.*c.Rend = Numero(s, c.rend);
    r.*c.Control = Texto(s, c.control);
  }

  r.TimpCalor = Numero(s, "TimpCalor");
  r.saltoGenerador = Numero(s, "saltoGenerador");
  r.TimpACS = Numero(s, "TimpACS");
  r.TimpFrio = Numero(s, "TimpFrio");
  r.saltoZona = Numero(s, "saltoZona");
  r.CaudalVent = Numero(s, "CaudalVent");
  r.SaltoPVent = Numero(s, "SaltoPVent");
  r.rendVent = Numero(s, "rendVent");
  r.QcalorCaldera1 = Numero(s, "QcalorCaldera1");
  r.RendCalor1 = Numero(s, "RendCalor1");
  r.CombCalor1 = CombustibleCaldera(Texto(s, "CombCalor1"));
  r.CombCalorBio1 = Texto(s, "CombCalorBio1");
  r.RadiadorElectrico = Numero(s, "RadiadorElectrico");
  r.Nradiadores = Entero(s, "Nradiadores");
  r.QcalorCaldera2 = Numero(s, "QcalorCaldera2");
  r.RendCalor2 = Numero(s, "RendCalor2");
  r.CombCalor2 = CombustibleCaldera(Texto(s, "CombCalor2"));
  r.CombCalorBio2 = Texto(s, "CombCalorBio2");
  r.QcalorBC1 = Numero(s, "QcalorBC1");
  r.WeCalor1 = Numero(s, "WeCalor1");
  r.QcalorBC2 = Numero(s, "QcalorBC2");
  r.WeCalor2 = Numero(s, "WeCalor2");
  r.RendCalorEst = Numero(s, "RendCalorEst");
  r.RendFrioEst = Numero(s, "RendFrioEst");
  r.RendACSEst = Numero(s, "RendACSEst");
  r.SCOP = Numero(s, "SCOP");
  r.QFrioSen1 = Numero(s, "QFrioSen1");
  r.QFrioTot1 = Numero(s, "QFrioTot1");
  r.WeFrio1 = Numero(s, "WeFrio1");
  r.QFrioSen2 = Numero(s, "QFrioSen2");
  r.QFrioTot2 = Numero(s, "QFrioTot2");
  r.WeFrio2 = Numero(s, "WeFrio2");
  r.QApoyoEquipo = Numero(s, "QApoyoEquipo");
  r.QApoyoTermo = Numero(s, "QApoyoTermo");
  r.CombEst = Texto(s, "CombEst");

  // Files of earlier versions leave out some fields the calculation reads
  // for the installation, or write 0 in them where 0 was "none": they get
  // what a new installation of the kind gets in the window, and a 0 written
  // is said.
  DarLoDeUnaNueva(s, tipoSistema, nombre, r);

  const bool deCatalogo = !Form1 || Form1->EquiposDeCatalogo;
  if (deCatalogo) {
    r.Fabricante = Texto(s, "Fabricante");
    r.Modelo = Texto(s, "Modelo");
    if (!TieneValor(s, "Fabricante")) {
      r.Fabricante = "Defecto";
      r.Modelo = "Defecto";
      ClaveCatalogoEquipo(r);
    } else {
      LeerCurvas(s, r);
    }
  }
  if (deCatalogo && TieneValor(s, "Fabricante")) DarCurvasDeUnaNueva(tipoSistema, nombre, r);

  if (!EsquemaNombrado(tipoSistema, r))
    for (const std::string& falta : instal::EsquemaNoProducible(tipoSistema, r))
      l.abrir.AvisarEsquemaNoProducible("sistema " + creible::Entre(Texto(s, "Nombre_sistema")) + ": " + falta);

  sistema->AnadirInstalaciones(r);
  l.edificio.AnadirSistemaResidencial(propio.release());
}

}  // namespace

void LeerInstalacionesEdificio(Lectura& l) { LeerHojasGenerales(l, l.vorda.getChildNode("Instalaciones")); }

void LeerSistemas(Lectura& l) {
  XMLNode s = l.vorda.getChildNode("Instalaciones");
  // Every child is judged on its own: a system element has two or more
  // children, a leaf at most one, wherever it stands.
  int sistemas = 0;
  for (int i = 0; i < s.nChildNode(); ++i) sistemas += s.getChildNode(i).nChildNode() >= 2 ? 1 : 0;
  ComprobarCuenta(sistemas, kMaxSistemas, "Instalaciones", "sistemas de instalaciones");
  for (int i = 0; i < s.nChildNode(); ++i) {
    XMLNode hijo = s.getChildNode(i);
    if (hijo.nChildNode() >= 2) LeerSistema(l, hijo);
  }
  if (const std::optional<instal::ACSDoble> doble = instal::RepartirACS(l.edificio).doble)
    l.abrir.AvisarEsquemaNoProducible("sistema " + creible::Entre(doble->central) + ": " + doble->motivo);
}

// --- What an earlier release derived out of range --------------------------------

namespace {

using I = Instalaciones;

std::string Motivo(float I::*campo, float valor) { return rangos::Motivo(rangos::CampoDe(campo)->rango, valor); }

std::string ConUnidad(float I::*campo, float valor) {
  const std::string& u = rangos::CampoDe(campo)->rango.unidad;
  return creible::Texto(valor) + (u.empty() ? "" : " " + u);
}

std::string Rotulo(float I::*campo) { return rangos::CampoDe(campo)->rotulo; }

// The coils of a store, which the systems window derives from its volume
// (equipos::AreaIntercambiador).
constexpr float I::*kSerpentines[] = {&I::AintermbD, &I::AintermbD2};

// Whether the store's coil is the one the earlier releases' quick generator
// gave it: the window's parabola of its volume without its top, below 0
// past 7 070 litres (as the file writes both, to a ten-thousandth of it).
bool SerpentinDelGeneradorAnterior(const I& r) {
  const double x = static_cast<double>(r.Volumen) / 100.0;
  const double area = -0.0051 * x * x + 0.3569 * x + 0.2701;
  return area < 0.0 && std::fabs(r.AintermbD - area) <= 1e-4 * std::fabs(area) + 0.01;
}

// The figures of one of an installation's like units that share out what
// the file gives for the whole (the store, the generators' powers and
// inputs, the back-up resistances, the pumps' flows, the pipes); the store,
// the powers and the flows say how many units it takes.
struct PorEquipo {
  float I::*campo;
  bool cuenta;  // whether its range says how many units
};
constexpr PorEquipo kPorEquipo[] = {
    {&I::Volumen, true},      {&I::QcalorCaldera1, true}, {&I::QcalorCaldera2, true}, {&I::QcalorBC1, true},
    {&I::WeCalor1, true},     {&I::QcalorBC2, true},      {&I::WeCalor2, true},       {&I::QApoyoEquipo, false},
    {&I::QApoyoTermo, false}, {&I::CaudalSBZ, true},      {&I::CaudalGEN1, true},     {&I::CaudalGEN2, true},
    {&I::CaudalDEP, true},    {&I::CaudalINT, true},      {&I::CaudalRET, true},      {&I::Long_tuberias, false},
};

// How many like units give what the file gives where one unit the rule
// book takes cannot: 1 where one can, or where no number of units can (a
// figure below its range, or not finite, or more units than the count
// takes).
int EquiposQueLoDan(const I& r) {
  double n = 1;
  for (const PorEquipo& p : kPorEquipo) {
    if (!p.cuenta) continue;
    const rangos::Rango& rango = rangos::CampoDe(p.campo)->rango;
    const float v = r.*p.campo;
    if (!std::isfinite(v) || v < rango.minimo) return 1;
    if (v > rango.maximo) n = std::max(n, std::ceil(static_cast<double>(v) / rango.maximo));
  }
  const double total = n * std::max(r.NEquipos, 1);
  return total <= rangos::CampoDe(&I::NEquipos)->rango.maximo ? static_cast<int>(n) : 1;
}

// The installation as `n` like units that together give what it gave: each
// with its part of the store, the powers, the flows and the pipes, and the
// coils and the UA the systems window gives its store. The changes, as the
// note says them.
std::string PartirEnEquipos(I& r, int n) {
  std::vector<std::string> cambios;
  const auto cambio = [&](const std::string& rotulo, const std::string& antes, const std::string& ahora) {
    const std::string t = "«" + rotulo + "» " + antes + " → " + ahora;
    if (std::find(cambios.begin(), cambios.end(), t) == cambios.end()) cambios.push_back(t);
  };
  const auto tomar = [&](float I::*campo, float valor) {
    const float antes = r.*campo;
    r.*campo = valor;
    if (valor != antes) cambio(Rotulo(campo), creible::TextoExacto(antes), ConUnidad(campo, valor));
  };
  const int antes = std::max(r.NEquipos, 1);
  r.NEquipos = antes * n;
  cambio(rangos::CampoDe(&I::NEquipos)->rotulo, std::to_string(antes), std::to_string(r.NEquipos));
  for (const PorEquipo& p : kPorEquipo) tomar(p.campo, r.*p.campo / static_cast<float>(n));
  for (float I::*c : kSerpentines) tomar(c, equipos::AreaIntercambiador(r.Volumen));
  tomar(&I::UA_deposito, equipos::UADeposito(r.Volumen, r.LD_deposito));
  std::string t;
  for (const std::string& c : cambios) t += (t.empty() ? "" : ", ") + c;
  return t;
}

}  // namespace

void TomarCifrasDerivadasDeInstalaciones(Edificio& e) {
  // A dwelling of a block heats its own draw with one unit: its units share
  // no draw.
  const bool compartida = e.GetDatosGenerales().PerfilUso != 2;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sistema = *e.GetSistemaResidencial(s);
    const std::string del = DelSistema(sistema.GetNombre());
    for (int k = 0; k < sistema.NumInstalaciones(); ++k) {
      I& r = *sistema.GetInstalaciones(k);
      // A hot-water store the earlier releases' quick generator sized past
      // any one store or generator the rule book takes (a large hotel's):
      // like units that share the draw.
      if (const int n = compartida && sistema.GetTipoSistema() == "ACS" && SerpentinDelGeneradorAnterior(r)
                            ? EquiposQueLoDan(r)
                            : 1;
          n > 1) {
        std::string fuera;
        const char* hoja = nullptr;
        for (const PorEquipo& p : kPorEquipo)
          if (const std::string m = Motivo(p.campo, r.*p.campo); p.cuenta && !m.empty()) {
            if (hoja == nullptr) hoja = rangos::CampoDe(p.campo)->hoja;
            const std::string t = Rotulo(p.campo) + ": " + m;
            if (fuera.find(t) == std::string::npos) fuera += (fuera.empty() ? "" : "; ") + t;
          }
        const std::string cambios = PartirEnEquipos(r, n);
        Anotar(hoja, del + fuera + "; un solo depósito con su generador no llega a tanto: se toman " +
                         std::to_string(n) +
                         " equipos iguales que juntos dan lo que da el fichero, cada uno con su parte, y el área de "
                         "intercambio y la UA que la ventana de sistemas da a su depósito: " +
                         cambios);
      }
      // A coil out of its range (the earlier generator's of a store past
      // the parabola's top): the one the window derives from the store.
      for (float I::*c : kSerpentines) {
        const std::string motivo = Motivo(c, r.*c);
        const float tomado = equipos::AreaIntercambiador(r.Volumen);
        if (motivo.empty() || !Motivo(&I::Volumen, r.Volumen).empty() || !Motivo(c, tomado).empty()) continue;
        Anotar(rangos::CampoDe(c)->hoja, del + Rotulo(c) + ": " + motivo +
                                             "; es una cifra que la ventana de sistemas calcula con «" +
                                             Rotulo(&I::Volumen) + "» = " + ConUnidad(&I::Volumen, r.Volumen) +
                                             ", se toma un valor de: " + ConUnidad(c, tomado));
        r.*c = tomado;
      }
    }
  }
}

void LeerInstalaciones(Lectura& l) {
  LeerInstalacionesEdificio(l);

  if (!l.VersionEs({"VORDAPLUS v5.0", "VORDAPLUS v5.02", "VORDAPLUS v5.03", "VORDAPLUS v5.04", "VORDAPLUS v5.05",
                    "VORDAPLUS v5.06", "VORDAPLUS v5.07", "VORDAPLUS v5.08", "VORDAPLUS v5.09", "VORDAPLUS v5.10",
                    "VORDAPLUS v5.11", "VORDAPLUS v6.1", "VORDAPLUS v6.2", "VORDA 2026.09.30"})) {
    rtl::host().Mensaje("No se leen las instalaciones, por cambiar completamente su definición",
                        "AVISO Versión antigua", rtl::Botones::Ok);
    return;
  }
  LeerSistemas(l);
}

}  // namespace lectura
