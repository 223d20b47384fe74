// The fans of a heat-recovery unit and the unit a run simulates.

#include "app/entry/rutinas/basicas/recuperador.h"

#include <cmath>

#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/model/edificio.h"

namespace basicas {

Consumo ConsumoVentiladores(const EntradaConsumo& e) {
  enum class Clase { SinBypass, ConBypass, Ninguno };
  const Clase clase = e.recuperador == "SensibleSinBypass" || e.recuperador == "EntalpicoSinBypass" ? Clase::SinBypass
                      : e.recuperador == "SensibleConBypass" || e.recuperador == "EntalpicoConBypass"
                          ? Clase::ConBypass
                          : Clase::Ninguno;
  float r = e.recuperacion, b = e.bypass;
  if (e.perfil < 3) {
    // No unit at all counts as one.
    const float n = e.unidades == 0 || std::isnan(e.unidades) ? 1.0f : e.unidades;
    const float ef = e.eficiencia * 0.01f;
    const float p = (ef - 0.73f) * 3000.0f + 1100.0f - (e.exterior / 3600.0f) * 300.0f / n * 0.5f;
    const float q = 2.0f * p * e.exterior / n / 3600.0f;
    r = clase == Clase::Ninguno ? q * 0.5f : q;
    b = clase == Clase::ConBypass ? q * 0.5f : 0.0f;
  } else {
    struct Fila {
      const char* manejo;
      float conRecuperador, bypass, sinRecuperador;
      bool deUTA;
    };
    static const Fila kFilas[] = {{"UTA", 2300, 2000, 2000, true},
                                  {"UTAprimario_a_unid_terminales", 1450, 1300, 1300, false},
                                  {"UTAprimario_Ventilacion_indep.", 1800, 1650, 1650, false}};
    for (const Fila& f : kFilas) {
      if (e.manejo != f.manejo) continue;
      const float caudal = f.deUTA ? e.caudalUTA : e.exterior;
      const float fr = clase == Clase::Ninguno ? f.sinRecuperador : f.conRecuperador;
      const float fb = clase == Clase::ConBypass ? f.bypass : 0.0f;
      r = caudal * fr / 3600.0f;
      b = caudal * fb / 3600.0f;
    }
  }
  if (!(r >= 15.0f)) r = 15.0f;
  if (!(b >= 15.0f)) b = 15.0f;
  return {r, b};
}

bool UnidadVentilacionSimulada(const DatosGenerales& d) {
  if (d.PerfilUso < 3) return d.TipoVentilacion2 == "Mecanica";
  return d.ManejoVentilacion == "UTA" || d.ManejoVentilacion == "UTAprimario_a_unid_terminales" ||
         d.ManejoVentilacion == "UTAprimario_Ventilacion_indep.";
}

Recuperacion RecuperadorSimulado(const Edificio& e, const DatosGenerales& d, float eficienciaMedida) {
  Recuperacion u{d.Recuperador,  d.Eficiencia_recuperador, d.Eficiencia_recuperador_Ental,
                 d.ERelaMasa,    d.WRecuperador,           d.WRecuperadorr};
  if (eficienciaMedida == 0.0f || !UnidadVentilacionSimulada(d)) return u;
  u.tipo = kRecuperadorDeMedida;
  u.eficiencia = eficienciaMedida;
  u.latente = 0;
  if (d.Recuperador == kRecuperadorDeMedida) return u;
  // Another kind chosen in the window sizes the fans of the new one.
  EntradaConsumo entrada;
  entrada.perfil = d.PerfilUso;
  entrada.recuperador = u.tipo;
  entrada.manejo = d.ManejoVentilacion;
  entrada.exterior = CaudalDiseno(e);
  if (d.PerfilUso == 1) {
    int n = 0;
    for (int v : e.ConsultarVentilacion().N_viviendas) n += v;
    entrada.unidades = static_cast<float>(n);
  }
  entrada.eficiencia = eficienciaMedida;
  entrada.caudalUTA = d.CaudalUTA;
  entrada.recuperacion = d.WRecuperador;
  entrada.bypass = d.WRecuperadorr;
  const Consumo c = ConsumoVentiladores(entrada);
  u.ventiladores = c.recuperacion;
  u.ventiladoresByPass = c.bypass;
  return u;
}

}  // namespace basicas
