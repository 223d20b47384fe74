#include "app/ui/systems/propuestas.h"

#include <cmath>
#include <string_view>

#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/reglas.h"
#include "platform/rtl/numeros.h"

namespace equipos {

namespace {

SolarTermicaDefecto CampoPropuesto(const Edificio& e) {
  const CampoSolarPedido p = CampoSolarDe(e, resultados::LitrosACSDiaUsados(e));
  return CampoSolarDefecto(p.litros, p.perdidaColector);
}

// `actual` takes `nueva` where it held `vieja` and the two proposals differ.
template <class T>
bool Seguir(T& actual, const T& vieja, const T& nueva) {
  if (!(actual == vieja) || vieja == nueva) return false;
  actual = nueva;
  return true;
}

// A unit's figure `actual` of `n` units that held `vieja` of `nv` units
// takes the share of `nueva` of `nn` units its `n` units give, the count as
// it stands; where the count held its proposal, as `n == nv`, that is the
// figure and count proposed.
bool SeguirParte(float& actual, int n, float vieja, int nv, float nueva, int nn) {
  if (n < 1 || nv < 1 || nn < 1) return Seguir(actual, vieja, nueva);
  const double dado = static_cast<double>(actual) * n, propuesto = static_cast<double>(vieja) * nv;
  if (!(std::fabs(dado - propuesto) <= 1e-6 * std::fabs(propuesto)) ||
      static_cast<double>(nueva) * nn == propuesto)
    return false;
  const float parte = static_cast<float>(static_cast<double>(nueva) * nn / n);
  if (parte == actual) return false;
  actual = parte;
  return true;
}

bool SeguirInstalacion(const Edificio& e, const std::string& servicio, Instalaciones& i,
                       const Propuestas::DeInstalacion& antes) {
  const Instalaciones& g = antes.guardada;
  if (i.Seleccion != g.Seleccion || i.TipoInstalacionesG != g.TipoInstalacionesG) return false;
  const Instalaciones nueva = PropuestaDe(e, servicio, i);
  const Instalaciones previa = i;
  const Instalaciones& vieja = antes.propuesta;
  bool cambia = false;
  // The counts first: a unit's figures are its count's share.
  cambia = Seguir(i.NEquipos, vieja.NEquipos, nueva.NEquipos) || cambia;
  const bool equiposPropuestos = previa.NEquipos == vieja.NEquipos;
  for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion()) {
    if (c.real != nullptr && EsCaudalOSaltoDeBomba(c.real)) continue;  // the pumps below
    if (c.real == &Instalaciones::CaudalVent || c.entero == &Instalaciones::NEmisores ||
        c.entero == &Instalaciones::NEquipos)
      continue;  // the fans below, the count above
    if (c.real != nullptr && EsCifraDeCadaUnidad(c.real) && !equiposPropuestos)
      cambia = SeguirParte(i.*c.real, i.NEquipos, vieja.*c.real, vieja.NEquipos, nueva.*c.real, nueva.NEquipos) ||
               cambia;
    else if (c.real != nullptr)
      cambia = Seguir(i.*c.real, vieja.*c.real, nueva.*c.real) || cambia;
    if (c.entero != nullptr) cambia = Seguir(i.*c.entero, vieja.*c.entero, nueva.*c.entero) || cambia;
  }
  // The emitters' fans: a flow whose emitters together hold the proposal
  // follows with them, a count typed staying.
  if (previa.NEmisores == vieja.NEmisores) {
    cambia = Seguir(i.NEmisores, vieja.NEmisores, nueva.NEmisores) || cambia;
    cambia = Seguir(i.CaudalVent, vieja.CaudalVent, nueva.CaudalVent) || cambia;
  } else {
    cambia = SeguirParte(i.CaudalVent, i.NEmisores, vieja.CaudalVent, vieja.NEmisores, nueva.CaudalVent,
                         nueva.NEmisores) ||
             cambia;
  }
  // The pumps by what they serve now: a pump whose proposal did not change,
  // or whose flow was typed, keeps its flow.
  const PotenciasDefecto potencias = PotenciasDeCadaUnidad(e, servicio, i);
  cambia = SeguirBombas(i, previa, servicio, potencias, antes.potencias) || cambia;
  if (cambia) {
    // Each pump's difference worked out afresh (and a seasonal generator's
    // missing flow), as the file keeps them.
    Instalaciones derivada = i;
    DimensionarBombas(derivada, servicio, potencias.calefaccion, potencias.refrigeracion);
    RedondearComoEnFichero(derivada);
    for (const std::string& b : NombresBombas()) {
      *Bomba(i, b).salto = *Bomba(derivada, b).salto;
      *Bomba(i, b).caudal = *Bomba(derivada, b).caudal;
    }
  }
  return cambia;
}

float Leido(const std::string& texto) { return static_cast<float>(rtl::ParseNumber(texto).value_or(0)); }

bool SeguirCampo(DatosGenerales& d, const SolarTermicaDefecto& viejo, const SolarTermicaDefecto& nuevo) {
  bool cambia = Seguir(d.N_colec_term, viejo.colectores, nuevo.colectores);
  for (const SolarTermicaDefecto::Valor& v : viejo.valores)
    for (const SolarTermicaDefecto::Valor& n : nuevo.valores)
      if (v.campo == n.campo) cambia = Seguir(d.*v.campo, Leido(v.texto), Leido(n.texto)) || cambia;
  return cambia;
}

// A fan power shown in whole watts holds its proposal within half a watt.
bool SeguirVentilador(float& actual, float vieja, float nueva) {
  if (!(std::fabs(actual - vieja) < 0.5f) || !(std::fabs(nueva - vieja) >= 0.5f)) return false;
  actual = nueva;
  return true;
}

}  // namespace

Instalaciones PropuestaDe(const Edificio& e, const std::string& servicio, const Instalaciones& i) {
  Instalaciones p = i;
  p.ServicioInstalacion = servicio;
  const EntradasEquipos entradas = EntradasDeEdificio(e);
  CrearEquipos(p, "Crear", entradas, PotenciaCalefaccionDefecto(e, p), PotenciaRefrigeracionDefecto(e, p), i.Seleccion);
  RedondearComoEnFichero(p);
  // The choices made since on the panel's lists, and the refill the window
  // made for those that decide the equipment.
  bool rellenar = false;
  for (const std::string& lista : ListasOpcion()) {
    OpcionPanel o;
    if (!OpcionDe(servicio, lista, o)) continue;
    if (o.texto != nullptr && p.*o.texto != i.*o.texto) {
      p.*o.texto = i.*o.texto;
      rellenar = rellenar || o.rellena;
    }
    if (o.indice != nullptr) p.*o.indice = i.*o.indice;
  }
  if (rellenar)
    CrearEquipos(p, "Rellenar", entradas, PotenciaCalefaccionDefecto(e, p), PotenciaRefrigeracionDefecto(e, p), "");
  RedondearComoEnFichero(p);
  return p;
}

Propuestas PropuestasDe(const Edificio& e) {
  Propuestas p;
  p.edificio = &e;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sistema = *e.GetSistemaResidencial(s);
    for (int k = 0; k < sistema.NumInstalaciones(); ++k) {
      const Instalaciones& i = *sistema.GetInstalaciones(k);
      p.instalaciones.push_back({&i, i, PropuestaDe(e, sistema.GetTipoSistema(), i),
                                 PotenciasDeCadaUnidad(e, sistema.GetTipoSistema(), i)});
    }
  }
  p.campo = CampoPropuesto(e);
  p.ventiladores = basicas::ConsumoVentiladores(EntradaConsumoDe(e));
  return p;
}

bool SeguirPropuestas(Edificio& e, const Propuestas& antes) {
  if (antes.edificio != &e) return false;
  bool cambia = false;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sistema = *e.GetSistemaResidencial(s);
    for (int k = 0; k < sistema.NumInstalaciones(); ++k) {
      Instalaciones& i = *sistema.GetInstalaciones(k);
      for (const Propuestas::DeInstalacion& a : antes.instalaciones)
        if (a.instalacion == &i) cambia = SeguirInstalacion(e, sistema.GetTipoSistema(), i, a) || cambia;
    }
  }
  DatosGenerales d = e.GetDatosGenerales();
  if (SeguirCampo(d, antes.campo, CampoPropuesto(e))) {
    e.SetDatosGenerales(d);
    cambia = true;
  }
  cambia = SeguirVentiladores(e, antes.ventiladores) || cambia;
  if (cambia) e.InvalidarResultados();
  return cambia;
}

bool SeguirVentiladores(Edificio& e, const Consumo& antes) {
  DatosGenerales d = e.GetDatosGenerales();
  const Consumo ahora = basicas::ConsumoVentiladores(EntradaConsumoDe(e));
  bool cambia = SeguirVentilador(d.WRecuperador, antes.recuperacion, ahora.recuperacion);
  cambia = SeguirVentilador(d.WRecuperadorr, antes.bypass, ahora.bypass) || cambia;
  if (!cambia) return false;
  e.SetDatosGenerales(d);
  e.InvalidarResultados();
  return true;
}

}  // namespace equipos
