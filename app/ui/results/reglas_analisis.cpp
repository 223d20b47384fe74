// Rules of the technical analysis: heads, base figures, values, savings,
// percentages and letters of the four grids.

#include "app/ui/results/reglas_analisis.h"

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/ui/results/reglas_comparacion.h"
#include "app/ui/results/reglas_resultados.h"
#include "platform/rtl/numeros.h"

namespace reglas_analisis {

float FuenteCertificacion::TotalAnualPorM2(int servicio, int tipoResultado) {
  if (servicio == 0) return TotalCertificado(tipoResultado);
  const Edificio* e = gestor_.activo;
  if (e == nullptr || e->GetCalculo() == nullptr) return 0.0f;
  // The service as the certification counts it in its total, two decimals.
  const float v = resultados::AnualServicio(e->GetCalculo()->Base(), servicio, tipoResultado);
  return std::isfinite(v) ? rtl::ComoSeMuestra(v, 2) : v;
}

float FuenteCertificacion::DemandaAnualPorM2(bool calefaccion) {
  const Edificio* e = gestor_.activo;
  return e != nullptr ? TablasMensuales::DemandaAnualPorM2(calefaccion, *e) : 0.0f;
}

float FuenteCertificacion::TotalCertificado(int tipoResultado) {
  const Edificio* e = gestor_.activo;
  if (e == nullptr || e->GetCalculo() == nullptr) return 0.0f;
  const auto contados = resultados::ServiciosQueCuenta(*e, e->GetCalculo()->Base());
  return reglas_comparacion::TotalMostrado(e->GetCalculo()->Base(), tipoResultado, contados);
}

std::string Fuente::CifraConLetra(int, int, const std::string&) { return {}; }
std::string Fuente::CifraDemandaConLetra(bool, const std::string&) { return {}; }

std::string FuenteCertificacion::CifraConLetra(int servicio, int tipoResultado, const std::string& letra) {
  const Edificio* e = gestor_.activo;
  if (e == nullptr || e->GetCalculo() == nullptr) return {};
  // The columns of the rating limits by service (total, heating, cooling,
  // -, hot water, lighting) for emissions and for primary energy.
  static constexpr int kEmisiones[6] = {0, 3, 4, -1, 5, 10}, kPrimaria[6] = {9, 6, 7, -1, 8, 11};
  if (servicio < 0 || servicio > 5 || (tipoResultado != 4 && tipoResultado != 2)) return {};
  const int columna = (tipoResultado == 4 ? kEmisiones : kPrimaria)[servicio];
  if (columna < 0) return {};
  const BaseCalculo& b = e->GetCalculo()->Base();
  // The figure the cell rounds: the service as counted, the certification's total.
  const float v = servicio == 0 ? resultados::TotalContado(b, tipoResultado, resultados::ServiciosQueCuenta(*e, b))
                                : resultados::AnualServicio(b, servicio, tipoResultado);
  if (!std::isfinite(v)) return {};
  return reglas_resultados::EscalasEdificio(b, e->GetDatosGenerales().ModoTrabajo).Cifra(columna, v, letra).cifra;
}

std::string FuenteCertificacion::CifraDemandaConLetra(bool calefaccion, const std::string& letra) {
  const Edificio* e = gestor_.activo;
  if (e == nullptr || e->GetCalculo() == nullptr) return {};
  const BaseCalculo& b = e->GetCalculo()->Base();
  // The demand the letter was given for.
  const float v = calefaccion ? b.DemandaCalefaccion[0] : b.DemandaRefrigeracion[0];
  if (!std::isfinite(v)) return {};
  return reglas_resultados::EscalasEdificio(b, e->GetDatosGenerales().ModoTrabajo)
      .Cifra(calefaccion ? 1 : 2, v, letra)
      .cifra;
}

bool ConResultados(const Edificio& e) {
  const calculo* c = e.GetCalculo();
  return c != nullptr && e.NumRecintos() > 0 && c->Base().TieneResultados();
}

Reglas ReglasDe(const std::string& zona, const DatosGenerales& dg, const BaseCalculo& escalas) {
  const resultados::ServiciosContados contados = resultados::ServiciosQueCuenta(zona, dg, escalas);
  Reglas r;
  r.terciario = dg.PerfilUso >= 3;
  r.sinCalefaccion = !contados.calefaccion;
  r.sinRefrigeracion = !contados.refrigeracion;
  return r;
}

const std::string& Rejilla::Celda(int columna, int fila) const {
  static const std::string vacia;
  if (columna < 0 || columna >= columnas || fila < 0 || fila >= 3) return vacia;
  return Cells[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)];
}

std::string& Rejilla::Celda(int columna, int fila) {
  return Cells.at(static_cast<std::size_t>(columna)).at(static_cast<std::size_t>(fila));
}

std::string TextoValor(float v) { return std::isfinite(v) ? rtl::NumeroATextoComa(v, 2) : std::string("-"); }


VistaAnalisis Cabeceras() {
  struct Cabecera {
    const char* indicador;
    const char* unidad;
    const char* fila1;
    const char* impar;
    int columnas;
  };
  static constexpr Cabecera kCabeceras[4] = {{"Energía Final", "  (kWh/m2 año)", "Consumo", "%", 14},
                                             {"Emisiones", "  (kgCO2/m2 año)", "Emisiones", "Cali,%", 14},
                                             {"E.prim.no renov.", "  (kWh/m2 año)", "Consumo", "Cali,%", 14},
                                             {"Demanda", "  (kWh/m2 año)", "Demanda", "Cali,%", 6}};
  VistaAnalisis v;
  for (std::size_t g = 0; g < 4; ++g) {
    Rejilla& r = v.rejillas[g];
    const Cabecera& c = kCabeceras[g];
    r.columnas = c.columnas;
    r.Celda(0, 0) = c.indicador;
    r.Celda(0, 1) = c.unidad;
    r.Celda(1, 1) = c.fila1;
    r.Celda(1, 2) = "Ahorro";
    for (int col = 2; col < r.columnas; col += 2) {
      r.Celda(col, 0) = "Valor";
      r.Celda(col + 1, 0) = c.impar;
    }
  }
  // Ventilation has no letter.
  v.rejillas[1].Celda(11, 0) = "%";
  v.rejillas[2].Celda(11, 0) = "%";
  return v;
}

void FaseBase(Fuente& f, const Reglas& r, Valores& v) {
  for (int g = 0; g < 3; ++g) {
    const int tipo = kTipoRejilla[static_cast<std::size_t>(g)];
    for (int k = 1; k <= 6; ++k) {
      if (k == 4 && !r.terciario) continue;
      float valor = k == kTotal ? f.TotalCertificado(tipo)
                                : f.TotalAnualPorM2(kServicioPar[static_cast<std::size_t>(k)], tipo);
      if (g == 0 && ((k == 1 && r.sinCalefaccion) || (k == 2 && r.sinRefrigeracion))) valor = 0.0f;
      v[static_cast<std::size_t>(6 * g + k - 1)] = valor;
    }
  }
  v[18] = f.DemandaAnualPorM2(true);
  v[19] = f.DemandaAnualPorM2(false);
}

namespace {

// Value, saving and percentage of one pair against a base figure.
void Par(Rejilla& r, int k, float v, const float* base, bool conResultados) {
  if (!conResultados) {
    r.Celda(2 * k, 1) = "-";
    r.Celda(2 * k, 2) = "-";
    r.Celda(2 * k + 1, 2) = "-";
    return;
  }
  r.Celda(2 * k, 1) = TextoValor(v);
  if (base == nullptr || !std::isfinite(v) || !std::isfinite(*base)) {
    r.Celda(2 * k, 2) = "-";
    r.Celda(2 * k + 1, 2) = "-";
    return;
  }
  r.Celda(2 * k, 2) = reglas_comparacion::TextoValor(*base - v);
  r.Celda(2 * k + 1, 2) = reglas_comparacion::TextoValor(reglas_comparacion::Ahorro(*base, v));
}

void SinPar(Rejilla& r, int k) {
  r.Celda(2 * k, 1).clear();
  r.Celda(2 * k, 2).clear();
  r.Celda(2 * k + 1, 2).clear();
}

}  // namespace

void FaseValores(Fuente& f, const Reglas& r, const Valores* base, bool conResultados, VistaAnalisis& vista) {
  for (int g = 0; g < 3; ++g) {
    Rejilla& rejilla = vista.rejillas[static_cast<std::size_t>(g)];
    const int tipo = kTipoRejilla[static_cast<std::size_t>(g)];
    for (int k = 1; k <= 6; ++k) {
      if (k == 4 && !r.terciario) {
        // Lighting is no service of a residential building.
        SinPar(rejilla, k);
        rejilla.Celda(9, 1).clear();
        continue;
      }
      if ((k == 1 && r.sinCalefaccion) || (k == 2 && r.sinRefrigeracion)) {
        SinPar(rejilla, k);
        continue;
      }
      const float v = !conResultados ? 0.0f
                      : k == kTotal  ? f.TotalCertificado(tipo)
                                     : f.TotalAnualPorM2(kServicioPar[static_cast<std::size_t>(k)], tipo);
      const float* b = base != nullptr ? &(*base)[static_cast<std::size_t>(6 * g + k - 1)] : nullptr;
      Par(rejilla, k, v, b, conResultados);
    }
  }
  for (int col = 3; col <= 13; col += 2) vista.rejillas[0].Celda(col, 1).clear();

  Rejilla& demanda = vista.rejillas[kDemanda];
  if (r.sinCalefaccion) {
    SinPar(demanda, 1);
  } else {
    const float calefaccion = conResultados ? f.DemandaAnualPorM2(true) : 0.0f;
    Par(demanda, 1, calefaccion, base != nullptr ? &(*base)[18] : nullptr, conResultados);
  }
  if (r.sinRefrigeracion) {
    SinPar(demanda, 2);
  } else {
    const float refrigeracion = conResultados ? f.DemandaAnualPorM2(false) : 0.0f;
    Par(demanda, 2, refrigeracion, base != nullptr ? &(*base)[19] : nullptr, conResultados);
  }
}

std::string LetraDeEtiqueta(const std::string& caption, bool mostrada) {
  if (!mostrada) return "-";
  // The box of an unrated service says only "( - )".
  if (caption.find("( - )") != std::string::npos) return "-";
  const std::size_t blanco = caption.find_last_of(' ');
  std::string letra = blanco == std::string::npos ? caption : caption.substr(0, blanco);
  const std::size_t ini = letra.find_first_not_of(' ');
  if (ini == std::string::npos) return "-";
  letra = letra.substr(ini, letra.find_last_not_of(' ') - ini + 1);
  if (letra == "( - )") return "-";
  return letra;
}

void CifrasDeLasLetras(Fuente& f, int g, bool conResultados, Letras& l) {
  if ((g != 1 && g != 2) || !conResultados) return;
  const int tipo = kTipoRejilla[static_cast<std::size_t>(g)];
  l.cifraCalefaccion = f.CifraConLetra(1, tipo, l.calefaccion);
  l.cifraRefrigeracion = f.CifraConLetra(2, tipo, l.refrigeracion);
  l.cifraAcs = f.CifraConLetra(4, tipo, l.acs);
  l.cifraIluminacion = f.CifraConLetra(5, tipo, l.iluminacion);
  l.cifraTotal = f.CifraConLetra(0, tipo, l.total);
}

namespace {

// A pair's letter cell and, beside a letter A..G with a summary figure, its
// value cell with that figure.
void PonerLetra(Rejilla& r, int k, const std::string& letra, const std::string& cifra) {
  r.Celda(2 * k + 1, 1) = letra;
  if (reglas_resultados::ClaseDeLetra(letra) >= 0 && !cifra.empty()) r.Celda(2 * k, 1) = cifra;
}

}  // namespace

void FaseLetras(int g, const Reglas& r, bool conResultados, const Letras& l, VistaAnalisis& vista) {
  if (g != 1 && g != 2) return;
  Rejilla& rejilla = vista.rejillas[static_cast<std::size_t>(g)];
  auto letra = [conResultados](const std::string& s) { return conResultados ? s : std::string("-"); };
  PonerLetra(rejilla, 1, r.sinCalefaccion ? std::string() : letra(l.calefaccion), l.cifraCalefaccion);
  PonerLetra(rejilla, 2, r.sinRefrigeracion ? std::string() : letra(l.refrigeracion), l.cifraRefrigeracion);
  PonerLetra(rejilla, 3, letra(l.acs), l.cifraAcs);
  PonerLetra(rejilla, 4, r.terciario ? letra(l.iluminacion) : std::string(), l.cifraIluminacion);
  rejilla.Celda(11, 1).clear();
  PonerLetra(rejilla, 6, letra(l.total), l.cifraTotal);
}

void LetrasDemanda(const Reglas& r, bool conResultados, const std::string& calefaccion,
                   const std::string& refrigeracion, const std::string& cifraCalefaccion,
                   const std::string& cifraRefrigeracion, VistaAnalisis& vista) {
  Rejilla& demanda = vista.rejillas[kDemanda];
  PonerLetra(demanda, 1, r.sinCalefaccion ? std::string() : conResultados ? calefaccion : std::string("-"),
             cifraCalefaccion);
  PonerLetra(demanda, 2, r.sinRefrigeracion ? std::string() : conResultados ? refrigeracion : std::string("-"),
             cifraRefrigeracion);
}

void SinDatos(VistaAnalisis& vista) {
  for (std::size_t g = 0; g < 4; ++g) {
    Rejilla& r = vista.rejillas[g];
    for (int col = 2; col < r.columnas; ++col) {
      const bool letra = col % 2 == 1;
      if (!(letra && (g == 0 || col == 11))) r.Celda(col, 1) = "-";
      r.Celda(col, 2) = "-";
    }
  }
}

}  // namespace reglas_analisis
