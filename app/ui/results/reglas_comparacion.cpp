// Rules of the variant comparison: figures, titles, bars and rating lines.

#include "app/ui/results/reglas_comparacion.h"

#include <algorithm>
#include <cmath>

#include "app/engine/base_calculo.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/ui/results/reglas_resultados.h"
#include "platform/rtl/numeros.h"

namespace reglas_comparacion {

const std::array<Puesto, kMaxEdificios> kPuestos = {{
    {"Viejo", "Base", 0x808080, "Base: ", 0x000000},
    {"Mejora_1", "Mejora_1", 0xC0C0C0, "Mejora_1: ", 0x808080},
    {"Mejora_2", "Mejora_2", 0xFF00FF, "Mejora_2: ", 0xFF00FF},
    {"Mejora_3", "Mejora_3", 0xFF0000, "Mejora_3: ", 0xFF0000},
    {"Mejora_4", "Mejora_4", 0x008000, "Mejora_4: ", 0x008000},
    {"Mejora_5", "Mejora_5", 0x0000FF, "Mejora_5: ", 0x0000FF},
}};

const std::array<TitulosTipo, kNumTiposResultado> kTitulos = {{
    {{"Energía final Ventilación", "Energía final Calefacción", "Energía final Refrigeración", "Energía final ACS",
      "Energía final Total"},
     "kWh/m2año"},
    {{"E.primaria total Vent.", "E.primaria total Calef.", "E.primaria total Refrig.", "E.primaria total ACS",
      "E.primaria total"},
     "kWh/m2año"},
    {{"E.primaria no renov.Vent.", "E.primaria no renov.Calef.", "E.primaria no renov.Refrig.",
      "E.primaria no renov.ACS", "E.primaria no renov.Total"},
     "kWh/m2año"},
    {{"E.primaria renov. Vent.", "E.primaria renov. Calef.", "E.primaria renov. Refrig.", "E.primaria renov. ACS",
      "E.primaria renov. Total"},
     "kWh/m2año"},
    {{"Emisiones Ventilación", "Emisiones Calefacción", "Emisiones Refrigeración", "Emisiones ACS",
      "Emisiones Totales"},
     "kgCO2/m2año"},
}};

namespace {

Servicios Anuales(const BaseCalculo::RegistroMensual& vent, const BaseCalculo::RegistroMensual& cale,
                  const BaseCalculo::RegistroMensual& refri, const BaseCalculo::RegistroMensual& acs,
                  const BaseCalculo::RegistroMensual& ilu) {
  return {vent[0], cale[0], refri[0], acs[0], ilu[0]};
}

}  // namespace

Cifras CifrasDe(const BaseCalculo& b, resultados::ServiciosContados contados, const std::string& estado) {
  Cifras c;
  c.conResultados = b.TieneResultados();
  c.demandaCalefaccion = b.DemandaCalefaccion[0];
  c.demandaRefrigeracion = b.DemandaRefrigeracion[0];
  c.tipos[0] = Anuales(b.EFinalVentilacion, b.EFinalCalefaccion, b.EFinalRefrigeracion, b.EFinalACS, b.EFinalIlu);
  c.tipos[1] =
      Anuales(b.EPTotalVentilacion, b.EPTotalCalefaccion, b.EPTotalRefrigeracion, b.EPTotalACS, b.EPTotalIlu);
  c.tipos[2] =
      Anuales(b.EPriNoRVentilacion, b.EPriNoRCalefaccion, b.EPriNoRRefrigeracion, b.EPriNoRACS, b.EPriNoRIlu);
  c.tipos[3] = Anuales(b.EPRVentilacion, b.EPRCalefaccion, b.EPRRefrigeracion, b.EPRACS, b.EPRIlu);
  c.tipos[4] = Anuales(b.EmisionesVentilacion, b.EmisionesCalefaccion, b.EmisionesRefrigeracion, b.EmisionesACS,
                       b.EmisionesIlu);
  c.letraEmisiones = resultados::LetraCertificada(b, 0);
  c.letraPrimariaNoRenovable = resultados::LetraCertificada(b, 9);
  for (int t = 0; t < kNumTiposResultado; ++t) c.totales[static_cast<std::size_t>(t)] = TotalMostrado(b, t, contados);
  // The line's figure beside the letter: the certification's total (of the
  // bar), rounded once as the total's scale writes it beside that letter.
  const reglas_resultados::EscalasEdificio escalas(b, estado);
  auto cifra = [&](int columna, int tipo, const std::string& letra) {
    const float t = resultados::TotalContado(b, tipo, contados);
    return std::isfinite(t) ? escalas.Cifra(columna, t, letra).cifra : std::string("-");
  };
  c.cifraEmisiones = cifra(0, kEmisiones, c.letraEmisiones);
  c.cifraPrimariaNoRenovable = cifra(9, kPrimariaNoRenovable, c.letraPrimariaNoRenovable);
  return c;
}

float TotalMostrado(const BaseCalculo& b, int tipoResultado, resultados::ServiciosContados contados) {
  // Rounded once, from the unrounded total: never a sum of rounded services.
  const float t = resultados::TotalContado(b, tipoResultado, contados);
  return std::isfinite(t) ? rtl::ComoSeMuestra(t, 2) : t;
}

float Ahorro(float base, float valor) {
  if (!(base > 0.0f)) return 0.0f;
  const float diferencia = base - valor;
  const float porCien = diferencia * 100.0f;
  return porCien / base;
}

std::string TextoValor(float v) { return std::isfinite(v) ? rtl::FormatFixed(v, 5, 2) : std::string("-"); }

VistaComparacion Comparar(const std::vector<Cifras>& edificios, int tipoResultado, int tipoValor) {
  VistaComparacion vista;
  const bool tipoValido = tipoResultado >= 0 && tipoResultado < kNumTiposResultado;
  const bool ahorro = tipoValor == kPorcentajeAhorro;
  const bool calificado = tipoResultado == kEmisiones || tipoResultado == kPrimariaNoRenovable;

  vista.graficas[DemandaCale].titulo = kTituloDemandaCale;
  vista.graficas[DemandaRefri].titulo = kTituloDemandaRefri;
  for (Grafica g : {DemandaCale, DemandaRefri}) vista.graficas[g].tituloEje = ahorro ? kEjeAhorro : kEjeDemanda;
  if (tipoValido) {
    const TitulosTipo& t = kTitulos[static_cast<std::size_t>(tipoResultado)];
    const Grafica servicios[5] = {EmisionesVent, EmisionesCale, EmisionesRefri, EmisionesACS, EmisionesTotales};
    for (int i = 0; i < 5; ++i) {
      VistaGrafica& g = vista.graficas[servicios[i]];
      g.conTitulo = true;
      g.titulo = basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, t.graficas[static_cast<std::size_t>(i)]);
      g.tituloEje = ahorro ? kEjeAhorro : basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, t.eje);
    }
  }
  vista.calificacionVisible = calificado;

  if (edificios.empty()) return vista;
  const Cifras& base = edificios.front();
  vista.baseSinResultados = !base.conResultados;

  // Each chart's figure of a building.
  auto figuras = [&](const Cifras& c) {
    std::array<float, kNumGraficas> f{};
    f[DemandaCale] = c.demandaCalefaccion;
    f[DemandaRefri] = c.demandaRefrigeracion;
    if (tipoValido) {
      const Servicios& s = c.tipos[static_cast<std::size_t>(tipoResultado)];
      f[EmisionesVent] = s.ventilacion;
      f[EmisionesCale] = s.calefaccion;
      f[EmisionesRefri] = s.refrigeracion;
      f[EmisionesACS] = s.acs;
      f[EmisionesTotales] = c.totales[static_cast<std::size_t>(tipoResultado)];
    }
    return f;
  };
  const int graficas = tipoValido ? kNumGraficas : 2;

  const int n = static_cast<int>(std::min<std::size_t>(edificios.size(), kMaxEdificios));
  for (int k = 1; k <= n; ++k) {
    const Cifras& c = edificios[static_cast<std::size_t>(k - 1)];
    const Puesto& p = kPuestos[static_cast<std::size_t>(k - 1)];
    LineaCalificacion& linea = vista.lineas[static_cast<std::size_t>(k - 1)];
    linea.visible = calificado;
    if (!c.conResultados) {
      linea.texto = std::string(p.prefijo) + "sin resultados";
      continue;
    }
    // The line writes the total of the bar beside its letter, as the
    // total's scale writes it there.
    if (tipoResultado == kEmisiones)
      linea.texto = p.prefijo + c.letraEmisiones + " " + c.cifraEmisiones;
    else if (tipoResultado == kPrimariaNoRenovable)
      linea.texto = p.prefijo + c.letraPrimariaNoRenovable + " " + c.cifraPrimariaNoRenovable;

    // Its own base's figures, never another's.
    const bool conBase = c.base >= 0 && c.base < static_cast<int>(edificios.size());
    const Cifras& suya = conBase ? edificios[static_cast<std::size_t>(c.base)] : c;
    if (ahorro && (!conBase || !suya.conResultados)) continue;
    const std::array<float, kNumGraficas> deBase = figuras(suya);
    const std::array<float, kNumGraficas> propias = figuras(c);
    for (int g = 0; g < graficas; ++g) {
      const float v = propias[static_cast<std::size_t>(g)];
      const float b = deBase[static_cast<std::size_t>(g)];
      if (!std::isfinite(v) || (ahorro && !std::isfinite(b))) continue;
      const float valor = ahorro ? Ahorro(b, v) : v;
      if (!std::isfinite(valor)) continue;
      vista.graficas[static_cast<std::size_t>(g)].barras.push_back({k, valor, p.etiqueta, p.colorBarra});
    }
  }
  return vista;
}

}  // namespace reglas_comparacion
