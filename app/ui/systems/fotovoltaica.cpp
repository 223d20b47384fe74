#include "app/ui/systems/fotovoltaica.h"

#include "app/entry/funbas.h"

namespace equipos {

float SuperficieFV(float potenciaPico) {
  return static_cast<float>(potenciaPico * kSuperficiePorKWp);
}

void DerivarSuperficiesFV(DatosGenerales& d) {
  d.Super_FV = SuperficieFV(d.PotPico_FV);
  d.Super_FV2 = SuperficieFV(d.PotPico_FV2);
  d.Super_FV3 = SuperficieFV(d.PotPico_FV3);
}

float PerdidasTotalesFV(const DatosGenerales& d) {
  return d.PSuciedad_FV + d.PTcelula_FV + d.PConversor_FV;
}

ProduccionFV SumarProduccionFV(const std::function<float(int)>& energiaHora) {
  ProduccionFV p;
  if (!energiaHora) return p;
  for (int h = 1; h <= 8760; ++h) {
    const int mes = FunBas->MesDeHora(static_cast<float>(h));
    const float e = energiaHora(h);
    if (mes >= 1 && mes <= 12) p.meses[mes - 1] += e;
    p.anual += e;
  }
  return p;
}

VistaDetalleFV AplicarDetalleFV(VistaDetalleFV v, AccionDetalleFV accion, const std::string& modoVision) {
  const bool simplificado = modoVision == "Simplificado";
  const auto detalle = [&] { v.perdidas = !(simplificado && !v.verDetalle); };
  switch (accion) {
    case AccionDetalleFV::MostrarPestana:
      v.verDetalle = false;
      v.ojoAbierto = true;
      v.ojoCerrado = false;
      if (!simplificado) {
        v.ojoAbierto = false;
        v.perdidas = true;
      }
      break;
    case AccionDetalleFV::AbrirOjo:
      v.verDetalle = true;
      detalle();
      v.ojoCerrado = true;
      v.ojoAbierto = false;
      break;
    case AccionDetalleFV::CerrarOjo:
      v.verDetalle = false;
      detalle();
      v.ojoCerrado = false;
      v.ojoAbierto = true;
      break;
    case AccionDetalleFV::SalirPestana:
      v.ojoAbierto = false;
      v.ojoCerrado = true;
      break;
  }
  return v;
}

}  // namespace equipos
