#include "app/engine/horarios/horarios_lector.h"

#include <array>

#include "app/engine/calculo.h"
#include "app/engine/horarios/horarios_nombres.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/model/recinto.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/codificacion.h"

namespace horarios {

namespace {

using Fila = VariableHoraria::Fila;

enum class Serie : unsigned char {
  Ninguna, TSL, WL, DIFT, DCAL, DREF, DACS, DACSD, DCALD, DREFD, QIR, QEH, CV, DVENT, TSR, HFC, HBP, CAE, CUTA, ASF,
  TDS1, TDS2, TDS3, TDS4, TDS5,
};

const SerieHoraria* SerieDeZona(const Recinto& r, Serie s) {
  switch (s) {
    case Serie::Ninguna: return nullptr;
    case Serie::TSL: return &r.TempSecaLocal;
    case Serie::WL: return &r.HumedadEspecificaLocal;
    case Serie::DIFT: return &r.DifTempConsigna;
    case Serie::DCAL: return &r.DemandaCalefaccionHoraria;
    case Serie::DREF: return &r.DemandaRefrigeracionHoraria;
    case Serie::DACS: return &r.DemandaACSHoraria;
    case Serie::DACSD: return &r.CalorACSDefecto;
    case Serie::DCALD: return &r.CalorDefecto;
    case Serie::DREFD: return &r.FrioDefecto;
    case Serie::QIR: return &r.CalorRecuperador;
    case Serie::QEH: return &r.CalorHumectador;
    case Serie::CV: return &r.ConsumoVentilacion;
    case Serie::DVENT: return &r.DemandaVentilacion;
    case Serie::TSR: return &r.TempSalidaRecuperador;
    case Serie::HFC: return &r.HorasFreeCooling;
    case Serie::HBP: return &r.HorasByPass;
    case Serie::CAE: return &r.CaudalAireExterior;
    case Serie::CUTA: return &r.CaudalAireUTA;
    case Serie::ASF: return &r.AporteFotovoltaico;
    case Serie::TDS1: return &r.TempDepositoSolar[0];
    case Serie::TDS2: return &r.TempDepositoSolar[1];
    case Serie::TDS3: return &r.TempDepositoSolar[2];
    case Serie::TDS4: return &r.TempDepositoSolar[3];
    case Serie::TDS5: return &r.TempDepositoSolar[4];
  }
  return nullptr;
}

// What the factor of a row is.
enum class Escala : unsigned char { Fija, Balance, RendACS, RendCalefaccion, RendRefrigeracion };

// A row of the chain chosen by the whole display text.
struct FilaTexto {
  std::string_view texto;
  Fila fila;
  const char* atributo = "";
  bool bis = false;
  float factor = 1.0f;
  Serie serie = Serie::Ninguna;
  float azimut = 0.0f;
  Escala escala = Escala::Fija;
};

constexpr float kMil = 1000.0f;
constexpr float kMilesima = 0.001f;

// The rows in chain order (the hot-water root-code rows and the equipment
// rows follow, chosen by the root code).
const FilaTexto kFilasTexto[] = {
    {"Temp.seca TSE(ºC)", Fila::Atributo, "TSE"},
    {"Temp.húmeda THE(ºC)", Fila::Atributo, "THE"},
    {"Temp.cielo TCIE(ºC)", Fila::Atributo, "TCIE"},
    {"Hum.relativa FIE(%)", Fila::Atributo, "FIE"},
    {"Hum.específica WE(gr/kg)", Fila::Atributo, "WE", false, kMil},
    {"Temp.agua red TWR(ºC)", Fila::AguaRed},
    {"Rad.directa RDIR(kWh/m2)", Fila::Atributo, "IDIRECTA", false, kMilesima},
    {"Rad.difusa RDIF(kWh/m2)", Fila::Atributo, "IDIFUSA", false, kMilesima},
    {"Rad.total Horizontal RTHz(kWh/m2)", Fila::Atributo, "RADH", false, kMilesima},
    {"Rad.total Norte RTN(kWh/m2)", Fila::Fachada, "", false, 1.0f, Serie::Ninguna, 180.0f},
    {"Rad.total Este RTE(kWh/m2)", Fila::Fachada, "", false, 1.0f, Serie::Ninguna, -90.0f},
    {"Rad.total SurEste RTSE(kWh/m2)", Fila::Fachada, "", false, 1.0f, Serie::Ninguna, -45.0f},
    {"Rad.total Sur RTS(kWh/m2)", Fila::Fachada, "", false, 1.0f, Serie::Ninguna, 0.0f},
    {"Rad.total SurOeste RTSW(kWh/m2)", Fila::Fachada, "", false, 1.0f, Serie::Ninguna, 45.0f},
    {"Rad.total Oeste RTW(kWh/m2)", Fila::Fachada, "", false, 1.0f, Serie::Ninguna, 90.0f},
    {"Termostato Calefacción TCR(ºC)", Fila::Atributo, "TCR"},
    {"Termostato Refrigeración TRR(ºC)", Fila::Atributo, "TRR"},
    {"Calor sensible ocupantes DOCUP(kWh)", Fila::CargaInterna, "QOCUPShT"},
    {"Calor iuminación DILU(kWh)", Fila::CargaInterna, "QILUhT"},
    {"Calor equipos DEQU(kWh)", Fila::CargaInterna, "QEQhT"},
    {"Caudal ventilación QV(m3/h)", Fila::CaudalVentilacion, "NRR"},
    {"Caudal aire exterior CAE(m3/h)", Fila::Serie, "", false, 1.0f, Serie::CAE},
    {"Caudal aire uta CUTA(m3/h)", Fila::Serie, "", false, 1.0f, Serie::CUTA},
    {"Temp.seca local TSL(ºC)", Fila::Serie, "", false, 1.0f, Serie::TSL},
    {"Temp.húmeda local THL(ºC)", Fila::BulboHumedo},
    {"Hum.relativa local FIL(%)", Fila::HumedadRelativa},
    {"Hum.específica local WL(gr/kg)", Fila::Serie, "", false, kMil, Serie::WL},
    {"Demanda calef+refrig. DT(kWh)", Fila::Demanda},
    {"Dif.Temp.Consigna DIFT(ºC)", Fila::Serie, "", false, 1.0f, Serie::DIFT},
    // The run keeps the hour's hot-water demand as the positive heat the
    // water needs: it is shown as it is.
    {"Demanda DACS(kWh)", Fila::Serie, "", false, 1.0f, Serie::DACS},
    {"Caudal agua a 60ºC CW60(l/h)", Fila::Atributo, "CW60", true},
    {"Temp. agua caliente TWC(ºC)", Fila::Atributo, "TWC", true},
    {"Caudal agua caliente CWT(l/h)", Fila::Atributo, "CWT", true},
    {"Calor aportado defecto DACSD(kWh)", Fila::Serie, "", false, kMilesima, Serie::DACSD},
    {"Consumo defecto CACSD(kWh)", Fila::ConsumoDefecto, "", false, 1.0f, Serie::DACSD, 0.0f, Escala::RendACS},
    {"Rad.total captadores RTC(kWh)", Fila::Captadores},
    {"Aporte solar captadores EASC(kWh)", Fila::Atributo, "EASC", true, 1.0f, Serie::Ninguna, 0.0f, Escala::Balance},
    {"Temp.depósito solar TDS1(ºC)", Fila::Serie, "", false, 1.0f, Serie::TDS1},
    {"Temp.depósito solar TDS2(ºC)", Fila::Serie, "", false, 1.0f, Serie::TDS2},
    {"Temp.depósito solar TDS3(ºC)", Fila::Serie, "", false, 1.0f, Serie::TDS3},
    {"Temp.depósito solar TDS4(ºC)", Fila::Serie, "", false, 1.0f, Serie::TDS4},
    {"Temp.depósito solar TDS5(ºC)", Fila::Serie, "", false, 1.0f, Serie::TDS5},
    {"Pérdidas depósito solar PDS(kWh)", Fila::Atributo, "PDS", true},
    {"Consumo bomba depósito solar BDEPS(Wh)", Fila::Atributo, "WDEPS", true},
    {"Consumo bomba captadores solares BCS(Wh)", Fila::Atributo, "WCS", true},
    {"Consumo bomba recirculación solar BRECS(Wh)", Fila::Atributo, "WRECS", true},
    {"Pérdidas tuberias captadores PTCS(kWh)", Fila::Atributo, "PTCS", true},
    {"Rad.total paneles RTP(kWh)", Fila::Paneles},
    {"Aporte solar fotovoltáico ASF(kWh)", Fila::Serie, "", false, 1.0f, Serie::ASF},
    {"Demanda sensible DCAL(kWh)", Fila::Serie, "", false, 1.0f, Serie::DCAL},
    {"Calor aportado defecto DCALD(kWh)", Fila::Serie, "", false, kMilesima, Serie::DCALD},
    {"Consumo defecto CCALD(kWh)", Fila::ConsumoDefecto, "", false, 1.0f, Serie::DCALD, 0.0f, Escala::RendCalefaccion},
    {"Demanda sensible DREF(kWh)", Fila::Serie, "", false, 1.0f, Serie::DREF},
    {"Frio sensible aportado defecto DREFD(kWh)", Fila::Serie, "", false, kMilesima, Serie::DREFD},
    {"Calor intercambiado recuperador QIR(kWh)", Fila::Serie, "", false, kMilesima, Serie::QIR},
    {"Calor extra humectador QEH(kWh)", Fila::Serie, "", false, kMilesima, Serie::QEH},
    {"Consumo defecto CREFD(kWh)", Fila::ConsumoDefecto, "", false, 1.0f, Serie::DREFD, 0.0f,
     Escala::RendRefrigeracion},
    {"Consumo ventilación CV(Wh)", Fila::Serie, "", false, 1.0f, Serie::CV},
    {"Demanda Sensible Ventilación DVENT(kWh)", Fila::Serie, "", false, -1.0f, Serie::DVENT},
    {"Temp. salida recuperador TSR(ºC)", Fila::Serie, "", false, 1.0f, Serie::TSR},
    {"Horas FreeCooling HFC(-)", Fila::Serie, "", false, 1.0f, Serie::HFC},
    {"Horas ByPass HBP(-)", Fila::Serie, "", false, 1.0f, Serie::HBP},
};

// Hot-water rows by root code: the attribute is the code itself.
struct FilaRaiz {
  std::string_view raiz;
  float factor;
};
constexpr FilaRaiz kFilasDepositoACS[] = {
    {"TD1_", 1.0f}, {"TD2_", 1.0f}, {"TD3_", 1.0f}, {"TD4_", 1.0f}, {"TD5_", 1.0f},
    {"PDACS", kMilesima}, {"PRET", kMilesima},
};

// Equipment outputs read as they are held.
constexpr std::string_view kEquiposTexto[] = {
    "QACS_CL", "CACS_CL", "QACS_BCD", "CACS_BCD", "QACS_BC", "CACS_BC", "QACS_RA", "QACS_CA", "CACS_CA",
    "QACS_TE", "CACS_TE", "QACS_IE", "CACS_IE", "QACC_CA", "CACC_CA", "QACC_BC", "CACC_BC", "QACC_RA",
    "QACC_CM", "CACC_CM", "QCAL_CA", "CCAL_CA", "QCAL_BC", "CCAL_BC", "QCAL_RE", "CCAL_RE", "QCAL_REW",
    "CCAL_REW", "RendCAL_REW", "QCAL_RER", "CCAL_RER", "QCAL_EV", "CCAL_EV", "QCAL_ES", "CCAL_ES", "QCAL_EC",
    "CCAL_EC", "QCAL_VRV", "CCAL_VRV", "QCAL_RFT", "CCAL_RFT", "QCAL_EM", "CCAL_EM", "QREF_EV", "QTREF_EV",
    "CREF_EV", "QREF_ES", "QTREF_ES", "CREF_ES", "QREF_EC", "QTREF_EC", "CREF_EC", "QREF_VRV", "QTREF_VRV",
    "CREF_VRV", "QREF_RFT", "QTREF_RFT", "CREF_RFT", "QREF_EM", "QTREF_EM", "CREF_EM", "QREF_REW", "QTREF_REW",
    "CREF_REW", "QREF_RER", "QTREF_RER", "CREF_RER", "QREF_BC", "QTREF_BC", "CREF_BC", "QREF_EA", "QTREF_EA",
    "CREF_EA", "WRET", "WGEN1", "WGEN2", "WDEP", "WINT", "WSBZ", "WVEMI", "WSBZC", "WGEN1C", "WGEN2C",
    "WVEMIC", "WSBZR", "WGEN1R", "WGEN2R", "WVEMIR",
};

// Efficiencies worked out as heat over consumption.
constexpr std::string_view kEquiposRendimiento[] = {
    "RendACS_CL", "RendACS_BCD", "RendACS_BC", "RendACS_CA", "RendACS_TE", "RendACS_IE", "RendACC_CA",
    "RendACC_BC", "RendACC_CM", "RendCAL_CA", "RendCAL_BC", "RendCAL_RE", "RendCAL_RER", "RendCAL_EV",
    "RendCAL_ES", "RendCAL_EC", "RendCAL_VRV", "RendCAL_RFT", "RendCAL_EM", "RendREF_EV", "RendREF_ES",
    "RendREF_EC", "RendREF_VRV", "RendREF_RFT", "RendREF_EM", "RendREF_REW", "RendREF_RER", "RendREF_BC",
    "RendREF_EA",
};

template <typename T>
bool Contiene(const T& tabla, std::string_view codigo) {
  for (std::string_view c : tabla)
    if (c == codigo) return true;
  return false;
}

const char* Valor(const XMLNode& item, const AtributoHorario& a) {
  if (a.pista >= 0) {
    const XMLAttribute at = item.getAttributeAt(a.pista);
    if (at.name != nullptr && rtl::EqualsIgnoreCase(at.name, a.nombre)) return at.value;
  }
  return item.getAttribute(a.nombre.c_str());
}

}  // namespace

LectorVariables::LectorVariables(const Edificio& e, XMLNode raizPrueba, XMLNode raizPruebaBis)
    : prueba_(std::move(raizPrueba)),
      pruebaBis_(std::move(raizPruebaBis)),
      zona_(e.NumRecintos() > 0 ? e.GetRecinto(0) : nullptr),
      dg_(e.GetDatosGenerales()),
      condiciones_(e.GetCondicionesLocalidad()),
      renovaciones_(e.GetVentilacion().nrenovventilacion),
      presion_(FunBas->PresionAtmosferica()) {
  if (const calculo* c = e.GetCalculo()) {
    rendimientoACS_ = c->RendACS;
    rendimientoCalefaccion_ = c->RendCale;
    rendimientoRefrigeracion_ = c->RendRefri;
    factorBalance_ = c->FactorBalance;
  }
}

AtributoHorario LectorVariables::Atributo(std::string nombre, bool bis) const {
  AtributoHorario a;
  const XMLNode primera = (bis ? pruebaBis_ : prueba_).getChildNode(0);
  for (int i = 0; i < primera.nAttribute(); ++i) {
    const XMLAttribute at = primera.getAttributeAt(i);
    if (at.name != nullptr && rtl::EqualsIgnoreCase(at.name, nombre)) {
      a.pista = i;
      break;
    }
  }
  a.nombre = std::move(nombre);
  return a;
}

VariableHoraria LectorVariables::Resolver(std::string_view texto) const {
  VariableHoraria v;
  for (const FilaTexto& f : kFilasTexto) {
    if (f.texto != texto) continue;
    v.fila_ = f.fila;
    v.bis_ = f.bis;
    v.factor_ = f.factor;
    v.azimut_ = f.azimut;
    if (f.atributo[0] != '\0') v.a_ = Atributo(f.atributo, f.bis);
    if (zona_ != nullptr) {
      v.serie_ = SerieDeZona(*zona_, f.serie);
      if (f.fila == Fila::Demanda) {
        v.serie_ = &zona_->DemandaRefrigeracionHoraria;
        v.serie2_ = &zona_->DemandaCalefaccionHoraria;
      }
      if (f.fila == Fila::BulboHumedo || f.fila == Fila::HumedadRelativa) {
        v.serie_ = &zona_->TempSecaLocal;
        v.serie2_ = &zona_->HumedadEspecificaLocal;
      }
    }
    switch (f.escala) {
      case Escala::Fija: break;
      case Escala::Balance: v.factor_ = factorBalance_; break;
      case Escala::RendACS: v.factor_ = rendimientoACS_; break;
      case Escala::RendCalefaccion: v.factor_ = rendimientoCalefaccion_; break;
      case Escala::RendRefrigeracion: v.factor_ = rendimientoRefrigeracion_; break;
    }
    // The rows of the first zone need one.
    const bool deZona = f.serie != Serie::Ninguna || f.fila == Fila::Demanda || f.fila == Fila::BulboHumedo ||
                        f.fila == Fila::HumedadRelativa || f.fila == Fila::CargaInterna ||
                        f.fila == Fila::CaudalVentilacion;
    if (deZona && zona_ == nullptr) v.fila_ = Fila::Ninguna;
    return v;
  }

  const std::string codigo = CodigoVariable(texto);
  const std::string raiz = RaizCodigoVariable(texto);
  if (raiz.empty()) return v;
  for (const FilaRaiz& f : kFilasDepositoACS) {
    if (f.raiz != raiz) continue;
    v.fila_ = Fila::Atributo;
    v.bis_ = true;
    v.factor_ = f.factor;
    v.a_ = Atributo(codigo, true);
    return v;
  }
  if (Contiene(kEquiposTexto, raiz)) {
    v.fila_ = Fila::Atributo;
    v.bis_ = true;
    v.a_ = Atributo(codigo, true);
    return v;
  }
  if (Contiene(kEquiposRendimiento, raiz)) {
    v.fila_ = Fila::Rendimiento;
    v.bis_ = true;
    v.a_ = Atributo(CodigoDerivadoRendimiento(raiz, codigo, "Q"), true);
    v.b_ = Atributo(CodigoDerivadoRendimiento(raiz, codigo, "C"), true);
  }
  return v;
}

bool LectorVariables::Numero(const XMLNode& item, const AtributoHorario& a, float* x) {
  const char* t = Valor(item, a);
  if (!motor::TieneValor(t)) return false;
  *x = numeros_.Cualquiera(t);
  return true;
}

bool LectorVariables::Sol(const XMLNode& item, float* azimut, float* cenit, float* directa, float* difusa) {
  static const AtributoHorario kAzimut{"AZIMUTS", motor::IndiceAtributoTrabajo("AZIMUTS")},
      kCenit{"CENITS", motor::IndiceAtributoTrabajo("CENITS")},
      kDirecta{"IDIRECTA", motor::IndiceAtributoTrabajo("IDIRECTA")},
      kDifusa{"IDIFUSA", motor::IndiceAtributoTrabajo("IDIFUSA")};
  return Numero(item, kAzimut, azimut) && Numero(item, kCenit, cenit) && Numero(item, kDirecta, directa) &&
         Numero(item, kDifusa, difusa);
}

bool LectorVariables::Leer(const VariableHoraria& v, int hora, float* valor) {
  *valor = 0.0f;
  if (!v.EsVariable() || hora < 1 || hora > kHorasAno) return false;
  const std::size_t h = static_cast<std::size_t>(hora);
  const XMLNode item = (v.bis_ ? pruebaBis_ : prueba_).getChildNode(hora - 1);
  float x = 0.0f;
  switch (v.fila_) {
    case Fila::Ninguna:
      return false;
    case Fila::Atributo:
      if (!Numero(item, v.a_, &x)) return false;
      *valor = x * v.factor_;
      return true;
    case Fila::Fachada: {
      float az, ce, di, df;
      if (!Sol(item, &az, &ce, &di, &df)) return false;
      *valor = FunBas->RadiacionSuperficieInclinada(90.0f, v.azimut_, az, ce, di, df) * kMilesima;
      return true;
    }
    case Fila::AguaRed: {
      const int m = FunBas->MesDeHora(static_cast<float>(hora));
      *valor = condiciones_.TempAguaRed[static_cast<std::size_t>(m - 1)];
      return true;
    }
    case Fila::CargaInterna:
      if (!Numero(item, v.a_, &x)) return false;
      *valor = x * zona_->Suelo_habitable_m2 * kMilesima;
      return true;
    case Fila::CaudalVentilacion: {
      if (!Numero(item, v.a_, &x)) return false;
      const float V = zona_->Volumen_total_m3;
      const bool ventanasAbiertas = x == 400.0f && dg_.ManejoVentanas2 == "Abiertas";
      *valor = dg_.PerfilUso >= 3 || ventanasAbiertas ? V * x * 0.01f : V * renovaciones_;
      return true;
    }
    case Fila::Serie:
      *valor = (*v.serie_)[h] * v.factor_;
      return true;
    case Fila::Demanda:
      *valor = (*v.serie_)[h] + (*v.serie2_)[h];
      return true;
    case Fila::BulboHumedo:
      *valor = FunBas->TemperaturaBulboHumedo((*v.serie_)[h], (*v.serie2_)[h], presion_);
      return true;
    case Fila::HumedadRelativa:
      *valor = FunBas->HumedadRelativa((*v.serie_)[h], (*v.serie2_)[h], presion_);
      return true;
    case Fila::ConsumoDefecto:
      // A default efficiency of 0 gives no consumption rather than an infinite one.
      *valor = v.factor_ != 0.0f ? (*v.serie_)[h] * kMilesima / v.factor_ : 0.0f;
      return true;
    case Fila::Captadores: {
      float az, ce, di, df;
      if (!Sol(item, &az, &ce, &di, &df)) return false;
      const float I =
          FunBas->RadiacionSuperficieInclinada(dg_.Incli_colec_term, dg_.Azimut_colec_term, az, ce, di, df);
      x = I * static_cast<float>(dg_.N_colec_term) * dg_.Sup_colec_term * kMilesima;
      if (dg_.PerfilUso == 2) x = dg_.NVBloqueF > 0.0f ? x / dg_.NVBloqueF : 0.0f;
      *valor = x;
      return true;
    }
    case Fila::Paneles: {
      float az, ce, di, df;
      if (!Sol(item, &az, &ce, &di, &df)) return false;
      const std::array<std::array<float, 3>, 3> campos = {{{dg_.Incli_FV, dg_.Az_FV, dg_.Super_FV},
                                                           {dg_.Incli_FV2, dg_.Az_FV2, dg_.Super_FV2},
                                                           {dg_.Incli_FV3, dg_.Az_FV3, dg_.Super_FV3}}};
      for (const auto& c : campos)
        x = x + FunBas->RadiacionSuperficieInclinada(c[0], c[1], az, ce, di, df) * c[2] * kMilesima;
      if (dg_.PerfilUso == 2) x = dg_.NVBloqueF > 0.0f ? x / dg_.NVBloqueF : 0.0f;
      *valor = x;
      return true;
    }
    case Fila::Rendimiento: {
      float q, c;
      if (!Numero(item, v.a_, &q) || !Numero(item, v.b_, &c)) return false;
      *valor = c > 0.0f ? q / c : 0.0f;
      return true;
    }
  }
  return false;
}

float LeerVariableHoraria(int hora, XMLNode raizPrueba, XMLNode raizPruebaBis, std::string texto, bool* hayValor) {
  float valor = 0.0f;
  bool hay = false;
  if (Form1 != nullptr && Form1->Gestor && Form1->Gestor->activo != nullptr) {
    LectorVariables lector(*Form1->Gestor->activo, std::move(raizPrueba), std::move(raizPruebaBis));
    hay = lector.Leer(lector.Resolver(texto), hora, &valor);
  }
  if (hayValor != nullptr) *hayValor = hay;
  return valor;
}

}  // namespace horarios
