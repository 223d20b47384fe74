#include "app/ui/results/reglas_visitas.h"

#include <cmath>

namespace reglas_visitas {

std::string NombreEntrada(int entrada) {
  const int n = entrada % 3 + 1;
  return (entrada < 3 ? "visita " : "observación ") + std::to_string(n);
}

namespace {

template <typename D>
auto& Campo(D& d, int entrada) {
  switch (entrada) {
    case 0: return d.FechaVisita1;
    case 1: return d.FechaVisita2;
    case 2: return d.FechaVisita3;
    case 3: return d.FechaObservacion1;
    case 4: return d.FechaObservacion2;
    default: return d.FechaObservacion3;
  }
}

}  // namespace

std::string& CampoFecha(DatosGenerales& d, int entrada) { return Campo(d, entrada); }
const std::string& CampoFecha(const DatosGenerales& d, int entrada) { return Campo(d, entrada); }

int IndiceCuenta(float cuenta) {
  if (!std::isfinite(cuenta)) return -1;
  const float t = std::trunc(cuenta - 1.0f);  // 0.5 gives item 0
  if (t < 0.0f) return -1;
  return t > 2.0f ? 2 : static_cast<int>(t);
}

SubpaginasVisibles Subpaginas(float cuenta) {
  const int i = IndiceCuenta(cuenta);
  return {i >= 0, i >= 1, i >= 2};
}

FechasRellenadas RellenarFechas(const DatosGenerales& d, const rtl::Fecha& hoy) {
  FechasRellenadas r;
  for (int i = 0; i < kNumEntradas; ++i) {
    const std::string& campo = CampoFecha(d, i);
    r.fechas[static_cast<size_t>(i)] = hoy;
    if (campo.empty()) {
      continue;
    } else if (const auto f = rtl::ParseFecha(campo)) {
      r.fechas[static_cast<size_t>(i)] = *f;
    } else {
      r.invalidas.push_back(i);
    }
  }
  return r;
}

std::string AvisoFechasInvalidas(const DatosGenerales& d, const std::vector<int>& invalidas) {
  if (invalidas.empty()) return {};
  std::string t = invalidas.size() == 1 ? "La fecha guardada de la " : "Las fechas guardadas de la ";
  for (size_t k = 0; k < invalidas.size(); ++k) {
    if (k > 0) t += k + 1 == invalidas.size() ? " y de la " : ", de la ";
    t += NombreEntrada(invalidas[k]) + " («" + CampoFecha(d, invalidas[k]) + "»)";
  }
  t += invalidas.size() == 1 ? " no es una fecha válida (dd/mm/aaaa). Se muestra la fecha de hoy y el texto guardado "
                               "se conserva hasta que se elija otra fecha."
                             : " no son fechas válidas (dd/mm/aaaa). Se muestra la fecha de hoy y los textos "
                               "guardados se conservan hasta que se elijan otras fechas.";
  return t;
}

void GuardarCuenta(DatosGenerales& d, bool visitas, int indice, const std::array<rtl::Fecha, 3>& pickers) {
  (visitas ? d.NumeroVisitas : d.NumeroObservaciones) = static_cast<float>(indice + 1);
  const int primera = visitas ? 0 : 3;
  for (int k = 0; k < 3; ++k) {
    std::string& campo = CampoFecha(d, primera + k);
    if (indice < k) {
      campo.clear();
    } else if (campo.empty() || rtl::ParseFecha(campo)) {
      campo = rtl::FormatFecha(pickers[static_cast<size_t>(k)]);
    }
    // A stored text that is no date is kept: its picker shows today's date
    // in its place, and only a date chosen there replaces it.
  }
}

bool* Intervencion(DatosGenerales& d, int caja) {
  switch (caja) {
    case 1: return &d.CBGeneracionTermica;
    case 2: return &d.CBHuecos;
    case 3: return &d.CBCubiertas;
    case 4: return &d.CBFachadas;
    case 5: return &d.CBSuelos;
    case 6: return &d.CBMedianeras;
    case 7: return &d.CBSombras;
    case 8: return &d.CBRenovables;
    case 9: return &d.CBIluminacion2;
    case 10: return &d.CBDistribucion;
    case 11: return &d.CBRecuperacion;
    case 12: return &d.CBOtras;
    case 13: return &d.CBUsoIntervencion;
    default: return nullptr;
  }
}

std::string FaltaParaFicheroCompleto(bool administrativos, bool catastro, float numeroVisitas) {
  if (!administrativos) return kFaltanAdministrativos;
  if (!catastro) return kFaltaCatastro;
  if (!(numeroVisitas > 0.0f)) return kFaltanVisitas;
  return {};
}

}  // namespace reglas_visitas
