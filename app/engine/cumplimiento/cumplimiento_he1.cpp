// The HE1 check: the order of its steps, HE0, the K, n50 and solar-control
// texts, the verdicts, the result files and what is stored back.

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/aplicabilidad.h"
#include "app/engine/cumplimiento/cumplimiento_interno.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"
#include "platform/rtl/host.h"

namespace cumplimiento {

using interno::Texto;

namespace {

std::string T2(std::optional<float> v) { return Texto(v, 5, 2); }
std::string T3(std::optional<float> v) { return Texto(v, 4, 3); }

// ---- HE0 ------------------------------------------------------------------------------------

void ComprobarHE0(const Edificio& e, const BaseCalculo& b, const DatosGenerales& d, ComprobacionHE1& r) {
  // With the two decimals the documents print them with.
  r.LDemandaRealCalef = Texto(b.DemandaCalefaccion[0], 18, 2);
  r.LDemandaRealRefrig = Texto(b.DemandaRefrigeracion[0], 18, 2);
  r.LConsumoLimiteEnergiaprimaria = Texto(b.CEPNRENLIM, 5, 2);
  r.LConsumoLimiteEnergiaprimariaTotal = Texto(b.CEPTOTLIM, 5, 2);
  r.LNHFCalor = Texto(b.HorasFueraConsigna1, 5, 0);
  r.LNHFFrio = Texto(b.HorasFueraConsigna2, 5, 0);
  const float horas = e.NumRecintos() > 0 ? e.GetRecinto(0)->HorasOcupadas : 0.0f;
  r.LNHFTotales = Texto(horas, 5, 0);
  // Heating, cooling, hot water and the ventilation fans; lighting only
  // for other uses than residential.
  const float total = resultados::ConsumoHE0(b, 1, d);
  const float noRenovable = resultados::ConsumoHE0(b, 2, d);
  r.LConsumoRealEnergiaprimaria = Texto(noRenovable, 5, 2);
  r.LConsumoRealEnergiaprimariaTotal = Texto(total, 5, 2);

  r.ChartHE0 = {{1, b.CEPNRENLIM, "Límite", kRojo}, {2, noRenovable, "Real", kVerde}};
  r.ChartHE01 = {{1, b.CEPTOTLIM, "Límite", kRojo}, {2, total, "Real", kVerde}};

  const bool aplica = SeccionesAplicables(e).he0;
  auto veredicto = [&](bool noCumple) { return !aplica ? "No Aplicable" : noCumple ? "No Cumple" : "Cumple"; };
  r.LHEHoras = veredicto(b.HorasFueraConsigna1 + b.HorasFueraConsigna2 > 0.04f * horas);
  r.LHE01 = veredicto(total > b.CEPTOTLIM);
  r.LHE0 = veredicto(noRenovable > b.CEPNRENLIM);
  r.resaltadoHE0 = aplica && (r.LHEHoras == "No Cumple" || r.LHE01 == "No Cumple" || r.LHE0 == "No Cumple");
}

// ---- K, n50, solar control ------------------------------------------------------------------

void ComprobarKLimite(const ResultadoLimitesHE1& l, const std::string& zona, bool aplicaKq, BaseCalculo& b,
                      ComprobacionHE1& r) {
  r.SGKlimite = {{"", "K*A o K*L", "A"},
                 {"Cerramientos exterior", T2(l.KAext), T2(l.Aext)},
                 {"Cerramientos terreno", T2(l.KAterr), T2(l.Aterr)},
                 {"Huecos", T2(l.KAhuecos), T2(l.Ahuecos)},
                 {"Puentes térmicos", T2(l.KLpuentes), ""}};
  const float A = l.Aext + l.Aterr + l.Ahuecos;
  r.LabelKlimite3 = "Compacidad edificio= Volumen/(Aext+Aterreno) = " + Texto(l.V, 4, 1) + "/" + Texto(A, 4, 1) +
                    " = " + T3(l.C) + "m";
  r.LabelKlimite2 = "K = (KAterr+KAext+KAhuecos+K*Lpuentes)/(Aterr+Aext+Ahuecos) = " + T3(l.K) + " [W/m2K]";
  r.LabelKlimite4 = "Con una compacidad = " + T3(l.C) + " y para la zona climática " + zona +
                    " tenemos K límite = " + T3(l.Klim) + " [W/m2K]";
  b.VA = l.C.value_or(0.0f);
  b.K = l.K.value_or(0.0f);
  b.KLIM = l.Klim.value_or(0.0f);
  if (!aplicaKq) {
    r.LabelKg1 = "No Aplicable";
    r.CumpleK = true;
    return;
  }
  if (!l.K || !l.Klim) {
    // Without K or its limit nothing can be compared: the check fails.
    r.LabelKg1 = "No se puede comparar K edificio (" + T3(l.K) + ") con K límite (" + T3(l.Klim) + ")";
    r.CumpleK = false;
  } else if (*l.K > *l.Klim) {
    r.LabelKg1 = "Como K edificio (" + T3(l.K) + ") > K límite (" + T3(l.Klim) + ")";
    r.CumpleK = false;
  } else {
    r.LabelKg1 = "Como K edificio (" + T3(l.K) + ") <= K límite (" + T3(l.Klim) + ")";
    r.CumpleK = true;
  }
}

void ComprobarN50(const ResultadoLimitesHE1& l, const DatosGenerales& d, BaseCalculo& b, ComprobacionHE1& r) {
  r.SGNV50limite = RejillaVacia(3, 3);
  r.SGNV50limiteVisible = false;
  auto noAplica = [&](const char* texto) {
    r.Labelnv52 = texto;
    r.LabelVAlimite2.clear();
    r.LabelVAlimite3.clear();
    b.N50 = 0;
    b.N50LIM = 0;
  };
  if (d.ModoTrabajo == "Existente") return noAplica(" No aplicable en el caso de edificio existente; luego ");
  if (!(l.Ahabitable > 120.0f))
    return noAplica(" No aplicable en este caso ya que Ahabitable es <= 120 m2 ; luego CUMPLE");

  std::optional<float> n;
  if (d.Tipon50 == "Teorico") {
    n = l.n50;
    r.SGNV50limiteVisible = true;
    r.SGNV50limite = {{"", "C*A", "A"},
                      {"Cerramientos opacos", T2(l.C0 * l.Aext), T2(l.Aext)},
                      {"Huecos", T2(l.ChAh), T2(l.Ahuecos)}};
    r.LabelVAlimite3 = "n50 = 0,629(C0*A0+Ch*Ah)/V = " + T3(n) + " [h-1]";
  } else {
    n = d.Valorn50;
    r.LabelVAlimite3 = "n50 = " + T3(n) + " [h-1] (valor medido)";
  }
  b.N50 = n.value_or(0.0f);
  b.N50LIM = l.n50Limite.value_or(0.0f);
  r.LabelVAlimite2 = "Con una compacidad = " + T3(l.C) + " tenemos n50 límite = " + T3(l.n50Limite) + " [h-1]";
  if (!n || !l.n50Limite) {
    r.Labelnv52 = "No se puede comparar n50 edificio (" + T3(n) + ") con n50 límite (" + T3(l.n50Limite) + ")";
    r.CumpleN50 = false;
  } else if (*n > *l.n50Limite) {
    r.Labelnv52 = "n50 edificio (" + T3(n) + ") > n50 límite (" + T3(l.n50Limite) + ")";
    r.CumpleN50 = false;
  } else {
    r.Labelnv52 = "n50 edificio (" + T3(n) + ") <= n50 límite (" + T3(l.n50Limite) + ")";
    r.CumpleN50 = true;
  }
}

void ComprobarControlSolar(const ResultadoLimitesHE1& l, BaseCalculo& b, ComprobacionHE1& r) {
  static constexpr const char* kFilas[7] = {"Norte", "Oeste", "Suroeste", "Sur", "Sureste", "Este", "Hz."};
  r.SGqjulio_A = {{"", "Av*Hsol,julio", "qsol,julio"}};
  for (std::size_t o = 0; o < 7; ++o) r.SGqjulio_A.push_back({kFilas[o], T2(l.AvH[o]), T2(l.q[o])});
  r.Labelq_A1 = "Valor de suma (qsol,julio)/A = " + T3(l.qsolA);
  r.CumpleControlSolar = l.qsolA.has_value() && !(*l.qsolA > 2.0f);
  b.QSOLJUL = l.qsolA.value_or(0.0f);
  b.QSOLJULLIM = 2.0f;
}

// ---- Verdicts -------------------------------------------------------------------------------

void MostrarVeredictosHE1(const BaseCalculo& b, const DatosGenerales& d, bool aplicaKq, ComprobacionHE1& r) {
  if (aplicaKq) {
    if (b.DemandaCalefaccion[0] >= 15.0f || b.DemandaRefrigeracion[0] >= 15.0f)
      r.LabelKg = r.CumpleK ? "Cumple K edificio" : "No Cumple K edificio";
    else
      r.LabelKg = "No aplicable. Demanda (ambos<15kW/hm2 año).";
  } else {
    r.LabelKg = "No Aplicable";
    r.CumpleK = true;
  }
  if (d.ModoTrabajo == "Nuevo") {
    r.Labelnv50 = r.CumpleN50 ? "Cumple el valor de relación cambio aire" : "No Cumple el valor de relación cambio aire";
  } else {
    r.Labelnv50 = "No aplicable";
    r.CumpleN50 = true;
  }
  if (aplicaKq) {
    r.Labelq_A3 = r.CumpleControlSolar ? "Cumple el valor del control solar" : "No Cumple el valor del control solar";
  } else {
    r.Labelq_A3 = "No Aplicable";
    r.CumpleControlSolar = true;
  }
  r.resaltadoTlimite = !(r.CumpleControlSolar && r.CumpleN50 && r.CumpleK);
  r.LabelPTG = r.CumplePuentesTermicos ? "Cumple condensaciones puentes térmicos"
                                       : "No Cumple condensaciones puentes térmicos";
  r.LabelCCG =
      r.CumpleCondensaciones ? "Cumple condensaciones cerramientos" : "No Cumple condensaciones cerramientos";
  r.resaltadoCondensaciones = !(r.CumplePuentesTermicos && r.CumpleCondensaciones);
  r.LabelVMG = r.CumpleValoresMaximos ? "Cumple U valores máximos" : "No Cumple U valores máximos";
  r.resaltadoMaximos = !r.CumpleValoresMaximos;
  r.resaltadoHE1 = !(r.CumpleValoresMaximos && r.CumpleK && r.CumpleN50 && r.CumpleControlSolar &&
                     r.CumpleCondensaciones && r.CumplePuentesTermicos);
}

// ---- Abandoned check ---------------------------------------------------------------------------

// Every verdict says why nothing could be checked; every check fails.
ComprobacionHE1 Abandonada(const std::string& motivo) {
  ComprobacionHE1 r;
  r.comprobado = false;
  r.motivo = motivo;
  for (std::string* t : {&r.LHEHoras, &r.LHE01, &r.LHE0, &r.LabelVMG, &r.LabelKg1, &r.LabelKg, &r.Labelnv52,
                         &r.Labelnv50, &r.Labelq_A3, &r.LabelPTG, &r.LabelCCG})
    *t = motivo;
  r.resaltadoHE0 = true;
  return r;
}

std::string NombreFichero(const std::filesystem::path& ruta) { return ruta.filename().string(); }

// Of the thermal-bridge template the check takes the header and the labels
// of the junction rows, not their values.
bool FaltaDePlantillaNecesaria(const std::string& falta) {
  if (falta.find("la fila 0 ") != std::string::npos) return true;
  for (const char* a : {"\"FRSI\"", "\"FRSIMIN\"", "\"Cumplimiento\""})
    if (falta.find(a) != std::string::npos) return false;
  return true;
}

}  // namespace

ComprobacionHE1 ComprobarHE1(Edificio& e, std::string_view variante) {
  calculo* c = e.GetCalculo();
  if (c == nullptr || !c->Base().TieneResultados())
    return Abandonada("No se puede comprobar: el edificio no tiene resultados de cálculo");
  const std::string slot(variante);
  if (NombreFicheroCumplimiento(slot, FicheroHE1::ValorMaximo).empty())
    return Abandonada("No se puede comprobar: el edificio no forma parte del proyecto");

  // Copies of the records, taken at the start.
  const Localizacion loc = e.GetLocalizacion();
  const DatosGenerales d = e.GetDatosGenerales();
  BaseCalculo b = c->Base();
  const std::string zona = loc.ZonaClimatica;

  // The tables: one that cannot be read abandons the check.
  auto errorTabla = [](const ErrorTabla& err) {
    rtl::host().Mensaje(err.texto, XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
    return Abandonada("No se puede comprobar: falta o está dañado el fichero " + NombreFichero(err.ruta));
  };
  const LecturaTablasHE1 tablas = LeerTablasHE1(zona, EsReformaHE1(d));
  if (tablas.error) return errorTabla(*tablas.error);
  const LecturaValoresTabla maximos = LeerValoresMaximosU(zona);
  if (maximos.error) return errorTabla(*maximos.error);
  const LecturaPuentesTermicos plantilla = LeerPuentesTermicos();
  if (plantilla.error) return errorTabla(*plantilla.error);

  ComprobacionHE1 r;
  r.comprobado = true;
  r.CumpleValoresMaximos = r.CumpleK = r.CumpleN50 = r.CumpleControlSolar = r.CumpleCondensaciones =
      r.CumplePuentesTermicos = true;

  ComprobarHE0(e, b, d, r);

  const interno::ValoresMaximos vm = interno::ComprobarValoresMaximos(e, b, d, maximos.valores);
  r.SGValorMaximo = vm.rejilla;
  r.CumpleValoresMaximos = vm.cumple;

  const bool aplicaKq = basicas::SeccionHEAplica("HE1Kq", d.ModoTrabajo, d.Reforma) == "SI";
  r.limites = CalcularLimitesHE1(e, UOpacosDelCalculo(b), 16.0f, tablas.tablas);
  ComprobarKLimite(r.limites, zona, aplicaKq, b, r);
  ComprobarN50(r.limites, d, b, r);
  ComprobarControlSolar(r.limites, b, r);

  const interno::Condensaciones cond = interno::ComprobarCondensacionCerramientos(e);
  r.fRsiMin = cond.fRsiMin;
  r.SGCondensacion = cond.rejilla;
  r.CumpleCondensaciones = cond.cumple;
  {
    // fRsi,min is a figure the check derives: it keeps the results.
    Construccion cons = e.GetConstruccion();
    cons.fRsi_min = cond.fRsiMin;
    e.GuardarDerivados(cons);
  }
  const interno::Puentes puentes =
      interno::ComprobarCondensacionPuentes(e.GetConstruccion(), e.GetConstruccion().fRsi_min, plantilla.tabla);
  r.SGPuentes = puentes.rejilla;
  r.CumplePuentesTermicos = puentes.cumple;

  MostrarVeredictosHE1(b, d, aplicaKq, r);
  // The figures stored in the copy reach the building's calculation block.
  c->Base() = b;

  // What the tables lack, told once.
  std::vector<std::string> faltas = tablas.tablas.faltas;
  for (const std::string& f : maximos.valores.faltas) faltas.push_back(f);
  for (const std::string& f : r.limites.faltas) faltas.push_back(f);
  for (const std::string& f : plantilla.tabla.faltas)
    if (FaltaDePlantillaNecesaria(f)) faltas.push_back(f);
  if (!faltas.empty()) {
    std::string texto = "Faltan datos en las tablas de la comprobación HE1; las comprobaciones que los necesitan no cumplen:";
    for (const std::string& f : faltas) texto += "\n" + f;
    rtl::host().Mensaje(texto, "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
  }

  // The building's result files, each written whole through a temporary file.
  std::vector<std::string> errores;
  auto escribir = [&](const XMLNode& nodo, FicheroHE1 f) {
    const std::filesystem::path ruta = RutaFicheroCumplimiento(slot, f);
    const XMLErrorInfo err = nodo.writeToFile(ruta, nullptr, 1);
    if (err != eXMLErrorNone)
      errores.push_back("No se pudo escribir el fichero " + ruta.string() + ": " + XMLNode::getErrorMessage(err));
  };
  escribir(vm.documento, FicheroHE1::ValorMaximo);
  escribir(cond.documento, FicheroHE1::Condensacion);
  escribir(puentes.documento, FicheroHE1::PuentesTermicos);
  if (!errores.empty()) {
    std::string texto;
    for (const std::string& t : errores) texto += (texto.empty() ? "" : "\n") + t;
    rtl::host().Mensaje(texto + "\nSe conservan los ficheros anteriores.", "AVISO", rtl::Botones::Ok,
                        rtl::Icono::Aviso);
  }
  return r;
}

}  // namespace cumplimiento
