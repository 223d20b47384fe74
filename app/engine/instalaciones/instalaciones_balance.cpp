// The energy balance of a run, checked by the engine before it rates: what
// each installation delivered to each service, and what its stores gave up
// of the heat they held, is the load it was handed and its losses, less the
// solar heat it received and what it left uncovered;
// the hot-water shares add up to the whole draw; the fuel booked to the
// carriers is what the installations' generators consumed.

#include "app/engine/instalaciones/instalaciones_balance.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/rechazo_calculo.h"
#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"
#include "platform/rtl/numeros.h"

namespace instal {

namespace {

// kWh as the box writes them: no decimals, the decimal comma.
std::string KWh(double v) {
  const double r = std::round(v);
  return rtl::FormatDecimals(static_cast<float>(r == 0.0 ? 0.0 : r), 0, ',') + " kWh";
}

// The service after "de" and after "en".
const char* const kDeServicio[3] = {"del ACS", "de la calefacción", "de la refrigeración"};

}  // namespace

std::string TextoBalance(const FaltaBalance& f) {
  const std::string servicio = kDeServicio[f.servicio < 0 || f.servicio > 2 ? 0 : f.servicio];
  std::string t = "El cálculo del edificio «" + f.edificio + "» no cierra el balance de energía " + servicio;
  switch (f.tipo) {
    case FaltaBalance::Tipo::Instalacion:
      t += " en el sistema «" + f.sistema + "» (instalación " + std::to_string(f.instalacion) + "): demanda " +
           KWh(f.demanda) + ", entregado " + KWh(f.entregado) + ", pérdidas " + KWh(f.perdidas) + ", solar " +
           KWh(f.solar) + ", no cubierto " + KWh(f.noCubierto) +
           (f.almacen != 0.0 ? ", cedido por los depósitos " + KWh(f.almacen) : std::string()) +
           "; lo entregado difiere en " + KWh(std::fabs(f.diferencia)) +
           " de la demanda más las pérdidas, menos lo solar y lo no cubierto";
      break;
    case FaltaBalance::Tipo::Reparto:
      t += ": su demanda (" + KWh(f.demandaServicio) + ") se ha repartido entre los sistemas y la superficie sin "
           "sistema como " + KWh(f.entregado) + "; la diferencia es de " + KWh(std::fabs(f.diferencia));
      break;
    case FaltaBalance::Tipo::SinConsumo:
      t += " en el sistema «" + f.sistema + "» (instalación " + std::to_string(f.instalacion) + "): entrega " +
           KWh(f.entregado) + " sin consumir energía";
      break;
    case FaltaBalance::Tipo::Combustible:
      t += ": los generadores consumen " + KWh(f.consumo) + " de energía final y los combustibles suman " +
           KWh(f.facturado) + "; la diferencia es de " + KWh(std::fabs(f.diferencia));
      break;
  }
  t += ", más del " + rtl::FormatDecimals(static_cast<float>(kToleranciaBalance * 100.0), 1, ',') +
       " % de la demanda " + servicio + " del edificio (" + KWh(f.demandaServicio) + ").";
  return t;
}

}  // namespace instal

std::vector<instal::FaltaBalance> calculo::FaltasBalance() {
  using instal::FaltaBalance;
  std::vector<FaltaBalance> faltas;
  Edificio& e = *edificio;
  const BaseCalculo& b = Base();
  const bool referencia = motor::NombreEdificio(edificio) == "Referencia" && !EdificioRepresentado.empty();
  const std::string nombre = referencia ? "referencia de " + motor::NombreEdificioEnLista(EdificioRepresentado)
                                        : motor::NombreEdificioEnLista(e);
  const double demanda[3] = {b.DemandaAnualACS, b.DemandaAnualCalefaccion, b.DemandaAnualRefrigeracion};
  auto anadir = [&](FaltaBalance f) {
    f.edificio = nombre;
    f.demandaServicio = demanda[f.servicio];
    const double d = std::fabs(f.diferencia);
    if (!(d <= instal::kToleranciaBalance * demanda[f.servicio]) && !(d <= instal::kBalanceMinimoKWh))
      faltas.push_back(f);
  };

  double cargaACS = 0.0, consumo[3] = {0.0, 0.0, 0.0};
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sis = *e.GetSistemaResidencial(s);
    const instal::Servicio servicio = instal::ServicioDe(sis.GetTipoSistema());
    const bool da[3] = {instal::ConACS(servicio), instal::ConCalefaccion(servicio),
                        instal::ConRefrigeracion(servicio)};
    for (int k = 0; k < sis.NumInstalaciones(); ++k) {
      Instalaciones& i = *sis.GetInstalaciones(k);
      CuentaInstalacion cuenta;
      if (static_cast<std::size_t>(s) < cuentasInstalaciones_.size() &&
          static_cast<std::size_t>(k) < cuentasInstalaciones_[static_cast<std::size_t>(s)].size())
        cuenta = cuentasInstalaciones_[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
      const double entregado[3] = {
          static_cast<double>(instal::ProduccionACS(i)) + instal::ProduccionACS2(i),
          static_cast<double>(instal::ProduccionCalefaccion(i)) + instal::ProduccionCalefaccion2(i),
          instal::ProduccionRefrigeracion(i)};
      const double consume[3] = {
          static_cast<double>(instal::ConsumoACS(i)) + instal::ConsumoACS2(i),
          static_cast<double>(instal::ConsumoCalefaccion(i)) + instal::ConsumoCalefaccion2(i),
          instal::ConsumoRefrigeracion(i)};
      for (int v = 0; v < 3; ++v) {
        consumo[v] += consume[v];
        if (!da[v] && entregado[v] == 0.0) continue;
        const auto x = static_cast<std::size_t>(v);
        FaltaBalance f;
        f.servicio = v;
        f.sistema = sis.GetNombre();
        f.instalacion = k + 1;
        f.demanda = da[v] ? cuenta.carga[x] : 0.0;
        f.noCubierto = da[v] ? cuenta.noCubierta[x] : 0.0;
        f.entregado = entregado[v];
        if (v == 0) {
          f.perdidas = instal::PerdidaACS(i);
          f.solar = i.SolarACS;
          f.almacen = i.CalorDepositosACS;
          cargaACS += f.demanda;
        }
        f.diferencia = f.entregado + f.almacen - (f.demanda + f.perdidas - f.solar - f.noCubierto);
        anadir(f);
        // No heat (or cold) without final energy.
        if (!(consume[v] > 0.0)) {
          FaltaBalance g = f;
          g.tipo = FaltaBalance::Tipo::SinConsumo;
          g.consumo = consume[v];
          g.diferencia = g.entregado;
          anadir(g);
        }
      }
    }
  }

  // The draw: the installations' shares and the floor no system serves are
  // the whole of it.
  FaltaBalance reparto;
  reparto.tipo = FaltaBalance::Tipo::Reparto;
  reparto.entregado = cargaACS + static_cast<double>(repartoACS_.sinSistema) * demanda[0];
  reparto.diferencia = reparto.entregado - demanda[0];
  anadir(reparto);

  // The fuel: what the generators consumed is what the carriers were booked.
  using R = BaseCalculo::RegistroMensual;
  const std::vector<const R*> portadores[3] = {
      {&b.ElecEquiposACS, &b.GasNaturalACS, &b.GasoleoACS, &b.GLPACS, &b.CarbonACS, &b.PelletACS,
       &b.BiomasaOtrosACS},
      {&b.ElecEquiposCalefaccion, &b.GasNaturalCalefaccion, &b.GasoleoCalefaccion, &b.GLPCalefaccion,
       &b.CarbonCalefaccion, &b.PelletCalefaccion, &b.BiomasaOtrosCalefaccion},
      {&b.ElecEquiposRefrigeracion, &b.GasNaturalRefrigeracion, &b.GasoleoRefrigeracion, &b.GLPRefrigeracion,
       &b.CarbonRefrigeracion, &b.PelletRefrigeracion, &b.BiomasaOtrosRefrigeracion}};
  for (int v = 0; v < 3; ++v) {
    FaltaBalance f;
    f.tipo = FaltaBalance::Tipo::Combustible;
    f.servicio = v;
    f.consumo = consumo[v];
    for (const R* r : portadores[v])
      for (std::size_t m = 1; m <= 12; ++m) f.facturado += (*r)[m];
    f.diferencia = f.facturado - f.consumo;
    anadir(f);
  }
  return faltas;
}

void calculo::ComprobarBalanceEnergia() {
  const std::vector<instal::FaltaBalance> faltas = FaltasBalance();
  if (faltas.empty()) return;
  std::string texto;
  for (const instal::FaltaBalance& f : faltas) texto += (texto.empty() ? "" : "\n\n") + instal::TextoBalance(f);
  texto += "\n\nEs un error del programa: el edificio no se califica y no se guarda ningún resultado de este cálculo.";
  motor::Interrumpir(texto);
}
