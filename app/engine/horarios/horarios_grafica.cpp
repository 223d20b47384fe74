// Period arithmetic and the summary line of the hourly charts.

#include "app/engine/horarios/horarios_grafica.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/horarios/horarios_ficheros.h"
#include "app/engine/horarios/horarios_lector.h"
#include "app/engine/horarios/horarios_nombres.h"
#include "app/model/edificio.h"
#include "app/entry/rutinas/basicas/rutinas_basicas.h"
#include "platform/rtl/numeros.h"

namespace horarios {

namespace {

constexpr std::array<int, 12> kDiasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

RutinasBasicas& Calendario() {
  static RutinasBasicas r;
  return r;
}

int Indice(int i, int n) { return i >= 0 && i < n ? i : 0; }

}  // namespace

int HoraInicioMes(int k) {
  int dias = 0;
  for (int m = 1; m < std::clamp(k, 1, 12); ++m) dias += kDiasMes[static_cast<std::size_t>(m - 1)];
  return 1 + 24 * dias;
}

const std::vector<std::string>& NombresMeses() {
  static const std::vector<std::string> m = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                             "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  return m;
}

const std::vector<std::string>& EtiquetasSemanas() {
  static const std::vector<std::string> s = [] {
    std::vector<std::string> v;
    auto texto = [](int diaDelAno) {
      int m = 0, d = diaDelAno;
      while (d > kDiasMes[static_cast<std::size_t>(m)]) d -= kDiasMes[static_cast<std::size_t>(m++)];
      std::string mes = NombresMeses()[static_cast<std::size_t>(m)];
      mes[0] = static_cast<char>(mes[0] - 'A' + 'a');
      return std::to_string(d) + " " + mes;
    };
    for (int w = 0; w < 52; ++w) v.push_back(texto(7 * w + 1) + " al " + texto(7 * w + 7));
    return v;
  }();
  return s;
}

const std::vector<std::string>& TextosDias() {
  static const std::vector<std::string> d = [] {
    std::vector<std::string> v;
    for (int i = 1; i <= 31; ++i) v.push_back(std::to_string(i));
    return v;
  }();
  return d;
}

int HoraInicioPeriodo(const Periodo& p) {
  const int mes = Indice(p.mes, 12), semana = Indice(p.semana, 52), dia = Indice(p.dia, 31);
  switch (p.tipo) {
    case 1:
      return HoraInicioMes(mes + 1);
    case 2:
      return 168 * semana + 1;
    case 3:
      return HoraInicioMes(mes + 1) + 24 * dia;
    default:
      return 1;
  }
}

int HoraFinPeriodo(const Periodo& p, int primera) {
  switch (p.tipo) {
    case 1: {
      const int mes = Indice(p.mes, 12);
      return mes == 11 ? 8760 : HoraInicioMes(mes + 2) - 1;
    }
    case 2:
      return primera + 167;
    case 3:
      return primera + 23;
    default:
      return 8760;
  }
}

bool ExisteDiaElegido(int mes, int dia) {
  mes = Indice(mes, 12);
  dia = Indice(dia, 31);
  if ((mes == 3 || mes == 5 || mes == 8 || mes == 10) && dia == 30) return false;
  return !(mes == 1 && dia >= 28);
}

std::string TextoInstante(float hora) {
  const int h = Calendario().HoraDelDia(hora);
  const int d = Calendario().DiaDelMesDeHora(hora);
  const int m = Calendario().MesDeHora(hora);
  if (h <= 0 || h > 24 || d >= 32) return {};
  return std::to_string(h) + "h   " + std::to_string(d) + "/" + std::to_string(m);
}

TextosPeriodo TextosDePeriodo(int tipo, const std::string& mes, const std::string& semana, const std::string& dia) {
  switch (tipo) {
    case 0:
      return {"Anual             ", " kWh/m2 año", " kWh/año", " kWh/m2 año"};
    case 1:
      return {"Mes=" + mes + "        ", " kWh/m2 mes", " kWh/mes", " kWh/m2 mes"};
    case 2:
      return {"Semana=" + semana + "        ", " kWh/m2 semana", " kWh/semana", " kWh/m2 semana"};
    case 3:
      return {"Día" + dia + "  " + mes + "        ", " kWh/m2 día", " kWh/día", " kWh/m2 día"};
    default:
      return {};
  }
}

void Estadisticas::Anadir(int hora, float valor, bool terciario) {
  ++cuenta;
  if (valor > maximo) {
    maximo = valor;
    horaMaximo = hora;
  }
  if (valor < minimo) {
    minimo = valor;
    horaMinimo = hora;
  }
  suma += valor;
  if (terciario) {
    (valor >= 0 ? sumaPrimera : sumaSegunda) += valor;
  } else {
    const int mes = Calendario().MesDeHora(static_cast<float>(hora));
    (mes >= 6 && mes <= 9 ? sumaPrimera : sumaSegunda) += valor;
  }
}

// ---------------------------------------------------------------------------
// The groups of the title
// ---------------------------------------------------------------------------

namespace {

enum class Grupo {
  Temperaturas,
  Termostatos,
  DiferenciaConsigna,
  FreeCooling,
  ByPass,
  Radiacion,
  HumedadRelativa,
  HumedadEspecifica,
  DemandaTotal,
  VentilacionRecuperador,
  OtrasEnergias,
  PerdidasACS,
  ConsumosWh,
  GananciasSolares,
  CaudalesAire,
  CaudalesAgua,
  RendimientoCalor,
  RendimientoFrio,
  Ninguno
};

struct Miembros {
  Grupo grupo;
  std::vector<std::string> textos;  // whole display texts
  std::vector<std::string> raices;  // root codes
};

const std::vector<Miembros>& Grupos() {
  static const std::vector<Miembros> g = {
      {Grupo::Temperaturas,
       {"Temp.seca TSE(ºC)", "Temp.húmeda THE(ºC)", "Temp.cielo TCIE(ºC)", "Temp.agua red TWR(ºC)",
        "Temp.seca local TSL(ºC)", "Temp.húmeda local THL(ºC)", "Temp.depósito solar TDS1(ºC)",
        "Temp.depósito solar TDS2(ºC)", "Temp.depósito solar TDS3(ºC)", "Temp.depósito solar TDS4(ºC)",
        "Temp.depósito solar TDS5(ºC)", "Temp. agua caliente TWC(ºC)", "Temp. salida recuperador TSR(ºC)"},
       {"TD1_", "TD2_", "TD3_", "TD4_", "TD5_"}},
      {Grupo::Termostatos, {"Termostato Calefacción TCR(ºC)", "Termostato Refrigeración TRR(ºC)"}, {}},
      {Grupo::DiferenciaConsigna, {"Dif.Temp.Consigna DIFT(ºC)"}, {}},
      {Grupo::FreeCooling, {"Horas FreeCooling HFC(-)"}, {}},
      {Grupo::ByPass, {"Horas ByPass HBP(-)"}, {}},
      {Grupo::Radiacion,
       {"Rad.directa RDIR(kWh/m2)", "Rad.difusa RDIF(kWh/m2)", "Rad.total Horizontal RTHz(kWh/m2)",
        "Rad.total Norte RTN(kWh/m2)", "Rad.total Este RTE(kWh/m2)", "Rad.total SurEste RTSE(kWh/m2)",
        "Rad.total Sur RTS(kWh/m2)", "Rad.total SurOeste RTSW(kWh/m2)", "Rad.total Oeste RTW(kWh/m2)"},
       {}},
      {Grupo::HumedadRelativa, {"Hum.relativa FIE(%)", "Hum.relativa local FIL(%)"}, {}},
      {Grupo::HumedadEspecifica, {"Hum.específica WE(gr/kg)", "Hum.específica local WL(gr/kg)"}, {}},
      {Grupo::DemandaTotal, {"Demanda calef+refrig. DT(kWh)"}, {}},
      {Grupo::VentilacionRecuperador,
       {"Demanda Sensible Ventilación DVENT(kWh)", "Calor intercambiado recuperador QIR(kWh)"},
       {}},
      {Grupo::OtrasEnergias,
       {"Calor sensible ocupantes DOCUP(kWh)", "Calor iuminación DILU(kWh)", "Calor equipos DEQU(kWh)",
        "Demanda DACS(kWh)", "Calor aportado defecto DACSD(kWh)", "Consumo defecto CACSD(kWh)",
        "Demanda sensible DCAL(kWh)", "Calor aportado defecto DCALD(kWh)", "Consumo defecto CCALD(kWh)",
        "Demanda sensible DREF(kWh)", "Frio sensible aportado defecto DREFD(kWh)", "Consumo defecto CREFD(kWh)",
        "Calor extra humectador QEH(kWh)"},
       {"QACS_CL",  "CACS_CL",   "QACS_BCD", "CACS_BCD", "QACS_BC",   "CACS_BC",  "QACS_RA",   "QACS_CA",
        "CACS_CA",  "QACS_TE",   "CACS_TE",  "QACS_IE",  "CACS_IE",   "QACC_CA",  "CACC_CA",   "QACC_BC",
        "CACC_BC",  "QACC_CM",   "CACC_CM",  "QACC_RA",  "QCAL_CA",   "CCAL_CA",  "QCAL_BC",   "CCAL_BC",
        "QCAL_RE",  "CCAL_RE",   "QCAL_REW", "CCAL_REW", "QCAL_RER",  "CCAL_RER", "QREF_EV",   "QTREF_EV",
        "CREF_EV",  "QREF_ES",   "QTREF_ES", "CREF_ES",  "QREF_EC",   "QTREF_EC", "CREF_EC",   "QREF_VRV",
        "QTREF_VRV", "CREF_VRV", "QREF_RFT", "QTREF_RFT", "CREF_RFT", "QREF_EM",  "QTREF_EM",  "CREF_EM",
        "QREF_REW", "QTREF_REW", "CREF_REW", "QREF_RER", "QTREF_RER", "CREF_RER", "QREF_BC",   "QTREF_BC",
        "CREF_BC",  "QREF_EA",   "QTREF_EA", "CREF_EA",  "QCAL_EV",   "CCAL_EV",  "QCAL_ES",   "CCAL_ES",
        "QCAL_EC",  "CCAL_EC",   "QCAL_VRV", "CCAL_VRV", "QCAL_RFT",  "CCAL_RFT", "QCAL_EM",   "CCAL_EM",
        "WVEMI",    "WVEMIC",    "WVEMIR"}},
      {Grupo::PerdidasACS,
       {"Pérdidas depósito solar PDS(kWh)", "Pérdidas tuberias captadores PTCS(kWh)"},
       {"PDACS", "PRET"}},
      {Grupo::ConsumosWh,
       {"Consumo bomba depósito solar BDEPS(Wh)", "Consumo bomba captadores solares BCS(Wh)",
        "Consumo bomba recirculación solar BRECS(Wh)", "Consumo ventilación CV(Wh)"},
       {"WRET", "WGEN1", "WGEN2", "WDEP", "WINT", "WSBZ", "WSBZC", "WGEN1C", "WGEN2C", "WSBZR", "WGEN1R",
        "WGEN2R"}},
      {Grupo::GananciasSolares,
       {"Rad.total captadores RTC(kWh)", "Aporte solar captadores EASC(kWh)", "Rad.total paneles RTP(kWh)",
        "Aporte solar fotovoltáico ASF(kWh)"},
       {}},
      {Grupo::CaudalesAire,
       {"Caudal ventilación QV(m3/h)", "Caudal aire exterior CAE(m3/h)", "Caudal aire uta CUTA(m3/h)"},
       {}},
      {Grupo::CaudalesAgua, {"Caudal agua a 60ºC CW60(l/h)", "Caudal agua caliente CWT(l/h)"}, {}},
      {Grupo::RendimientoCalor,
       {},
       {"RendACS_CL", "RendACS_BCD", "RendACS_BC", "RendACS_CA", "RendACS_TE", "RendACS_IE", "RendACC_CA",
        "RendACC_BC", "RendACC_CM", "RendCAL_CA", "RendCAL_BC", "RendCAL_RE", "RendCAL_REW", "RendCAL_RER",
        "RendCAL_EV", "RendCAL_ES", "RendCAL_EC", "RendCAL_VRV", "RendCAL_RFT", "RendCAL_EM"}},
      {Grupo::RendimientoFrio,
       {},
       {"RendREF_EV", "RendREF_ES", "RendREF_EC", "RendREF_VRV", "RendREF_RFT", "RendREF_EM", "RendREF_REW",
        "RendREF_RER", "RendREF_BC", "RendREF_EA"}},
  };
  return g;
}

Grupo GrupoDe(const std::string& texto) {
  const std::string raiz = RaizCodigoVariable(texto);
  for (const Miembros& m : Grupos()) {
    if (std::find(m.textos.begin(), m.textos.end(), texto) != m.textos.end()) return m.grupo;
    if (!raiz.empty() && std::find(m.raices.begin(), m.raices.end(), raiz) != m.raices.end()) return m.grupo;
  }
  return Grupo::Ninguno;
}

std::string N(float v, int p, int d) { return rtl::FormatFixed(std::isfinite(v) ? v : 0.0f, p, d, ','); }

std::string Instante(int hora) { return TextoInstante(static_cast<float>(hora)); }

// "Máximo=" max + unit + "  (" time ")   Mínimo=" min + unit + sep + "(" time ")".
std::string Extremos(const Estadisticas& e, int pMax, int dMax, int pMin, int dMin, const std::string& unidad,
                     const std::string& antesMinimo = "  (") {
  return "Máximo=" + N(e.maximo, pMax, dMax) + unidad + "  (" + Instante(e.horaMaximo) + ")   Mínimo=" +
         N(e.minimo, pMin, dMin) + unidad + antesMinimo + Instante(e.horaMinimo) + ")";
}

}  // namespace

Pasada SegundaPasada(const std::string& texto) {
  switch (GrupoDe(texto)) {
    case Grupo::FreeCooling:
      return Pasada::FreeCooling;
    case Grupo::ByPass:
      return Pasada::ByPass;
    case Grupo::RendimientoCalor:
    case Grupo::RendimientoFrio:
      return Pasada::Rendimiento;
    default:
      return Pasada::Ninguna;
  }
}

std::string TituloGrafica(const std::string& texto, const Estadisticas& e, const TextosPeriodo& t,
                          const DatosTitulo& d) {
  const Grupo g = GrupoDe(texto);
  std::string s;
  switch (g) {
    case Grupo::Temperaturas:
      s = Extremos(e, 5, 1, 5, 1, " ºC") + "  Medio=" + N(e.Media(), 5, 1) + " ºC";
      break;
    case Grupo::Termostatos:
      s = Extremos(e, 5, 1, 5, 1, " ºC") + "  ";
      break;
    case Grupo::DiferenciaConsigna:
      s = Extremos(e, 5, 1, 5, 1, " ºC") + "   NhFueraConsigna_Calor= " + N(d.horasFueraCalor, 5, 0) +
          " h      NHFueraConsigna_Frio= " + N(d.horasFueraFrio, 5, 0) + " h";
      break;
    case Grupo::FreeCooling:
      s = "   Nh FreeCooling= " + N(d.horasContadas, 5, 0) + " h";
      break;
    case Grupo::ByPass:
      s = "   Nh ByPass= " + N(d.horasContadas, 5, 0) + " h";
      break;
    case Grupo::Radiacion:
      s = Extremos(e, 5, 2, 5, 0, " kWh/m2") + "  Suma= " + N(e.suma, 6, 2) + t.u1;
      break;
    case Grupo::HumedadRelativa:
      s = Extremos(e, 5, 0, 5, 0, " %") + "  Medio=" + N(e.Media(), 5, 0) + " %";
      break;
    case Grupo::HumedadEspecifica:
      s = Extremos(e, 5, 2, 5, 2, " gr/kg") + "  Medio=" + N(e.Media(), 5, 2) + " gr/kg";
      break;
    case Grupo::DemandaTotal:
      s = Extremos(e, 5, 2, 5, 2, " kWh") + "  ";
      break;
    case Grupo::VentilacionRecuperador:
      s = Extremos(e, 5, 1, 5, 1, " kWh") + "  Suma>0= " + N(e.sumaPrimera, 6, 2) + t.u2 + "  Suma<0= " +
          N(e.sumaSegunda, 6, 2) + t.u2;
      break;
    case Grupo::OtrasEnergias:
      s = Extremos(e, 5, 2, 5, 2, " kWh") + " Suma= " + N(e.suma, 6, 0) + t.u2 + "      " +
          (d.area > 0 ? N(e.suma / d.area, 5, 2) : std::string("-")) + t.u3;
      break;
    case Grupo::PerdidasACS:
      s = Extremos(e, 5, 2, 5, 2, " kWh") + "  Suma= " + N(e.suma, 6, 0) + t.u2;
      break;
    case Grupo::ConsumosWh:
      s = Extremos(e, 5, 1, 5, 1, " Wh") + "  Suma= " + N(static_cast<float>(e.suma * 0.001), 6, 2) + t.u2;
      break;
    case Grupo::GananciasSolares:
      s = Extremos(e, 5, 1, 5, 0, " kWh") + "  Suma= " + N(e.suma, 6, 2) + t.u2;
      break;
    case Grupo::CaudalesAire:
      s = Extremos(e, 5, 0, 5, 0, " m3/h") + "  Medio=" + N(e.Media(), 5, 0) + " m3/h";
      break;
    case Grupo::CaudalesAgua:
      s = Extremos(e, 5, 0, 5, 0, " l/h") + "  Suma=" + N(e.suma, 8, 0) + " litros";
      break;
    case Grupo::RendimientoCalor:
    case Grupo::RendimientoFrio: {
      std::string ratio;
      if (!(d.sumaCalor > 0))
        ratio = N(0, 5, 2);
      else if (d.sumaConsumo != 0)
        ratio = N(d.sumaCalor / d.sumaConsumo, 5, 2);
      else
        ratio = "-";
      s = Extremos(e, 5, 2, 5, 2, "", "   (") + "  " +
          (g == Grupo::RendimientoCalor ? "    SCOP/SRend= " : "    SEER/SRend= ") + ratio;
      break;
    }
    case Grupo::Ninguno:
      break;
  }
  return t.etiqueta + s;
}

void LimitesEje(float maximo, float minimo, double& inferior, double& superior) {
  const double rango = static_cast<double>(maximo) - static_cast<double>(minimo);
  superior = maximo + rango * 0.05;
  inferior = minimo - rango * 0.05;
}

DibujoHorario DibujarVariable(const Edificio& e, const std::string& texto, const Periodo& p, bool tresD) {
  DibujoHorario d;
  if (p.tipo == 3 && !ExisteDiaElegido(p.mes, p.dia)) {
    d.aviso = kDiaInexistente;
    return d;
  }
  if (p.tipo == 3 && tresD) {
    d.aviso = kSinTresDDiario;
    return d;
  }
  const Recinto* zona = e.NumRecintos() > 0 ? e.GetRecinto(0) : nullptr;
  if (zona == nullptr || e.GetCalculo() == nullptr) return d;
  const FicherosHorarios f = AbrirFicherosHorarios(e);
  if (!f.Abiertos()) return d;
  const bool terciario = e.GetDatosGenerales().PerfilUso >= 3;
  const BaseCalculo& b = e.GetCalculo()->Base();

  const int primera = HoraInicioPeriodo(p), ultima = HoraFinPeriodo(p, primera);
  LectorVariables lector(e, f.prueba, f.pruebaBis);
  const VariableHoraria v = lector.Resolver(texto);
  Estadisticas& est = d.estadisticas;
  for (int h = std::max(primera, 1); h <= std::min(ultima, 8760); ++h) {
    float x = 0;
    if (!lector.Leer(v, h, &x)) continue;
    est.Anadir(h, x, terciario);
    d.linea.push_back({h, x});
    d.superficie.push_back({(h - 1) / 24 + 1, x, (h - 1) % 24 + 1});
  }

  DatosTitulo datos;
  datos.horasFueraCalor = b.HorasFueraConsigna1;
  datos.horasFueraFrio = b.HorasFueraConsigna2;
  datos.area = zona->Suelo_habitable_m2;
  switch (SegundaPasada(texto)) {
    case Pasada::FreeCooling:
    case Pasada::ByPass: {
      const SerieHoraria& horas =
          SegundaPasada(texto) == Pasada::ByPass ? zona->HorasByPass : zona->HorasFreeCooling;
      for (int h = std::max(primera, 1); h <= std::min(ultima, 8760); ++h)
        datos.horasContadas += horas[static_cast<std::size_t>(h)];
      break;
    }
    case Pasada::Rendimiento: {
      const std::string raiz = RaizCodigoVariable(texto), codigo = CodigoVariable(texto);
      const std::string calor = CodigoDerivadoRendimiento(raiz, codigo, "Q");
      const std::string consumo = CodigoDerivadoRendimiento(raiz, codigo, "C");
      motor::LectorNumeros numeros;
      for (int h = std::max(primera, 1); h <= std::min(ultima, 8760); ++h) {
        const XMLNode item = f.pruebaBis.getChildNode(h - 1);
        if (const char* t = item.getAttribute(calor.c_str())) datos.sumaCalor += numeros.Cualquiera(t);
        if (const char* t = item.getAttribute(consumo.c_str())) datos.sumaConsumo += numeros.Cualquiera(t);
      }
      break;
    }
    case Pasada::Ninguna:
      break;
  }
  static const std::vector<std::string>& meses = NombresMeses();
  const TextosPeriodo textos = TextosDePeriodo(p.tipo, meses[static_cast<std::size_t>(Indice(p.mes, 12))],
                                                       EtiquetasSemanas()[static_cast<std::size_t>(Indice(p.semana, 52))],
                                                       TextosDias()[static_cast<std::size_t>(Indice(p.dia, 31))]);
  // A variable without values in the period shows the label alone and no range.
  if (est.cuenta == 0) {
    d.titulo = textos.etiqueta;
  } else {
    d.titulo = TituloGrafica(texto, est, textos, datos);
    LimitesEje(est.maximo, est.minimo, d.ejeMinimo, d.ejeMaximo);
  }
  d.dibujado = true;
  return d;
}

}  // namespace horarios
