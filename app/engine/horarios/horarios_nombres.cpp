#include "app/engine/horarios/horarios_nombres.h"

#include <array>

namespace horarios {

namespace {

// The part of a display text before its last "(" (empty without one).
std::string_view Prefijo(std::string_view texto) {
  const std::size_t p = texto.rfind('(');
  return p == std::string_view::npos ? std::string_view() : texto.substr(0, p);
}

// The code: what follows the last blank of the prefix.
std::string_view Codigo(std::string_view texto) {
  const std::string_view prefijo = Prefijo(texto);
  const std::size_t b = prefijo.rfind(' ');
  return b == std::string_view::npos ? prefijo : prefijo.substr(b + 1);
}

bool EsCifra(char c) { return c >= '0' && c <= '9'; }

constexpr std::array<std::string_view, 62> kFijas = {
    "Temp.seca TSE(ºC)",
    "Temp.húmeda THE(ºC)",
    "Temp.cielo TCIE(ºC)",
    "Hum.relativa FIE(%)",
    "Hum.específica WE(gr/kg)",
    "Temp.agua red TWR(ºC)",
    "Rad.directa RDIR(kWh/m2)",
    "Rad.difusa RDIF(kWh/m2)",
    "Rad.total Horizontal RTHz(kWh/m2)",
    "Rad.total Norte RTN(kWh/m2)",
    "Rad.total Este RTE(kWh/m2)",
    "Rad.total SurEste RTSE(kWh/m2)",
    "Rad.total Sur RTS(kWh/m2)",
    "Rad.total SurOeste RTSW(kWh/m2)",
    "Rad.total Oeste RTW(kWh/m2)",
    "Termostato Calefacción TCR(ºC)",
    "Termostato Refrigeración TRR(ºC)",
    "Calor sensible ocupantes DOCUP(kWh)",
    "Calor iuminación DILU(kWh)",
    "Calor equipos DEQU(kWh)",
    "Caudal ventilación QV(m3/h)",
    "Caudal aire exterior CAE(m3/h)",
    "Caudal aire uta CUTA(m3/h)",
    "Temp.seca local TSL(ºC)",
    "Temp.húmeda local THL(ºC)",
    "Hum.relativa local FIL(%)",
    "Hum.específica local WL(gr/kg)",
    "Demanda calef+refrig. DT(kWh)",
    "Dif.Temp.Consigna DIFT(ºC)",
    "Demanda DACS(kWh)",
    "Caudal agua a 60ºC CW60(l/h)",
    "Temp. agua caliente TWC(ºC)",
    "Caudal agua caliente CWT(l/h)",
    "Calor aportado defecto DACSD(kWh)",
    "Consumo defecto CACSD(kWh)",
    "Rad.total captadores RTC(kWh)",
    "Aporte solar captadores EASC(kWh)",
    "Temp.depósito solar TDS1(ºC)",
    "Temp.depósito solar TDS2(ºC)",
    "Temp.depósito solar TDS3(ºC)",
    "Temp.depósito solar TDS4(ºC)",
    "Temp.depósito solar TDS5(ºC)",
    "Pérdidas depósito solar PDS(kWh)",
    "Pérdidas tuberias captadores PTCS(kWh)",
    "Consumo bomba depósito solar BDEPS(Wh)",
    "Consumo bomba captadores solares BCS(Wh)",
    "Consumo bomba recirculación solar BRECS(Wh)",
    "Rad.total paneles RTP(kWh)",
    "Aporte solar fotovoltáico ASF(kWh)",
    "Demanda sensible DCAL(kWh)",
    "Calor aportado defecto DCALD(kWh)",
    "Consumo defecto CCALD(kWh)",
    "Demanda sensible DREF(kWh)",
    "Frio sensible aportado defecto DREFD(kWh)",
    "Calor intercambiado recuperador QIR(kWh)",
    "Calor extra humectador QEH(kWh)",
    "Consumo defecto CREFD(kWh)",
    "Consumo ventilación CV(Wh)",
    "Temp. salida recuperador TSR(ºC)",
    "Demanda Sensible Ventilación DVENT(kWh)",
    "Horas FreeCooling HFC(-)",
    "Horas ByPass HBP(-)",
};

}  // namespace

std::string CodigoVariable(std::string_view texto) { return std::string(Codigo(texto)); }

std::string UnidadVariable(std::string_view texto) {
  const std::size_t p = texto.rfind('(');
  return p == std::string_view::npos ? std::string() : std::string(texto.substr(p));
}

std::string RaizCodigoVariable(std::string_view texto) {
  std::string_view codigo = Codigo(texto);
  if (codigo.empty()) return {};
  if (EsCifra(codigo.front())) {
    // The system number, whatever its length.
    while (!codigo.empty() && EsCifra(codigo.front())) codigo.remove_prefix(1);
    return std::string(codigo);
  }
  return std::string(codigo.substr(1));
}

std::string CodigoDerivadoRendimiento(std::string_view raiz, std::string_view codigo, std::string_view tipo) {
  const std::size_t rend = codigo.rfind("Rend");
  if (rend == std::string_view::npos) return {};
  const std::size_t posRaiz = codigo.rfind(raiz);
  const std::string_view prefijo = posRaiz == std::string_view::npos ? codigo : codigo.substr(0, posRaiz);
  const std::string_view sufijo = codigo.substr(rend + 4);
  std::string_view letras;
  if (tipo == "Q")
    letras = codigo.find("REF") != std::string_view::npos ? "QT" : "Q";
  else if (tipo == "C")
    letras = "C";
  std::string r;
  r.reserve(prefijo.size() + letras.size() + sufijo.size());
  r.append(prefijo).append(letras).append(sufijo);
  return r;
}

std::string CabeceraVariable(std::string_view texto) {
  const std::size_t b = texto.rfind(' ');
  return b == std::string_view::npos ? std::string() : std::string(texto.substr(b + 1));
}

bool EstaMarcada(std::string_view texto) { return texto.find(kMarca) != std::string_view::npos; }

std::string AlternarMarca(std::string_view texto) {
  const std::size_t m = texto.rfind(kMarca);
  if (m == std::string_view::npos) return std::string(kMarca) + std::string(texto);
  return std::string(texto.substr(m + kMarca.size()));
}

bool EsVariableFija(std::string_view texto) {
  for (std::string_view f : kFijas)
    if (f == texto) return true;
  return false;
}

namespace {

// Parts of names as the program keeps them, and as they are shown.
struct Arreglo {
  std::string_view nombre, mostrado;
};
// The longer of two parts that begin alike comes first.
constexpr Arreglo kArreglos[] = {
    {"Calor iuminación", "Calor iluminación"},
    {"fotovoltáico", "fotovoltaico"},
    {"Fotovoltáica", "Fotovoltaica"},
    {"SurEste", "Sureste"},
    {"SurOeste", "Suroeste"},
    // The groups of a system's installation, named by its service.
    {"Instalación ACS+Calefaccion+Refrigeracion", "Instalación ACS + calefacción + refrigeración"},
    {"Instalación ACS+Calefaccion", "Instalación ACS + calefacción"},
    {"Instalación Calefaccion+Refrigeracion", "Instalación calefacción + refrigeración"},
    {"Instalación Calefaccion", "Instalación calefacción"},
    {"Instalación Refrigeracion", "Instalación refrigeración"},
};

std::string Cambiar(std::string_view texto, bool aMostrado) {
  // The day column of the numeric table.
  if (texto == (aMostrado ? "dia" : "día")) return aMostrado ? "día" : "dia";
  std::string r(texto);
  for (const Arreglo& a : kArreglos) {
    const std::string_view de = aMostrado ? a.nombre : a.mostrado, a_ = aMostrado ? a.mostrado : a.nombre;
    for (std::size_t p = r.find(de); p != std::string::npos; p = r.find(de, p + a_.size())) r.replace(p, de.size(), a_);
  }
  return r;
}

}  // namespace

std::string TextoMostrado(std::string_view nombre) { return Cambiar(nombre, true); }
std::string NombreDeTexto(std::string_view mostrado) { return Cambiar(mostrado, false); }

}  // namespace horarios
