#include "app/ui/systems/fotovoltaica.h"

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/project/escritor/escritor.h"

namespace equipos {

float SuperficieFV(float potenciaPico) { return rangos::SuperficieFVPropuesta(potenciaPico); }

void DerivarSuperficiesFV(DatosGenerales& d) {
  d.Super_FV = ComoEnFichero(&DatosGenerales::Super_FV, SuperficieFV(d.PotPico_FV));
  d.Super_FV2 = ComoEnFichero(&DatosGenerales::Super_FV2, SuperficieFV(d.PotPico_FV2));
  d.Super_FV3 = ComoEnFichero(&DatosGenerales::Super_FV3, SuperficieFV(d.PotPico_FV3));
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

#include "app/engine/calculo.h"
#include "app/model/edificio.h"

namespace equipos {

namespace {

void Sumar(Edificio& e, ResultadoFV& r) {
  calculo* c = e.GetCalculo();
  if (c == nullptr) return;
  r.produccion = SumarProduccionFV([c](int h) { return c->ProduccionFVHora(h); });
  r.perdidaTemperatura = c->PerdidasTemperaturaFV();
}

}  // namespace

EntradasFV EntradasDe(const DatosGenerales& d) {
  EntradasFV x;
  x.potPico[0] = d.PotPico_FV;
  x.potPico[1] = d.PotPico_FV2;
  x.potPico[2] = d.PotPico_FV3;
  x.azimut[0] = d.Az_FV;
  x.azimut[1] = d.Az_FV2;
  x.azimut[2] = d.Az_FV3;
  x.inclinacion[0] = d.Incli_FV;
  x.inclinacion[1] = d.Incli_FV2;
  x.inclinacion[2] = d.Incli_FV3;
  x.suciedad = d.PSuciedad_FV;
  x.conversor = d.PConversor_FV;
  return x;
}

ResultadoFV CalcularProduccionFV(Edificio& e, const EntradasFV& x) {
  DatosGenerales d = e.GetDatosGenerales();
  // An area follows its peak power when that changes; an unchanged power
  // keeps the area stored with it (from the file, say), so nothing drifts.
  float DatosGenerales::*const potencias[3] = {&DatosGenerales::PotPico_FV, &DatosGenerales::PotPico_FV2,
                                               &DatosGenerales::PotPico_FV3};
  float DatosGenerales::*const superficies[3] = {&DatosGenerales::Super_FV, &DatosGenerales::Super_FV2,
                                                 &DatosGenerales::Super_FV3};
  // A changed value as the project file keeps it; an unchanged one as it is.
  const auto guardar = [&d](float DatosGenerales::*campo, float valor) {
    if (d.*campo != valor) d.*campo = ComoEnFichero(campo, valor);
  };
  for (int i = 0; i < 3; ++i) {
    const float potencia = ComoEnFichero(potencias[i], x.potPico[i]);
    if (d.*potencias[i] == potencia) continue;
    d.*potencias[i] = potencia;
    guardar(superficies[i], SuperficieFV(potencia));
  }
  guardar(&DatosGenerales::Az_FV, x.azimut[0]);
  guardar(&DatosGenerales::Az_FV2, x.azimut[1]);
  guardar(&DatosGenerales::Az_FV3, x.azimut[2]);
  guardar(&DatosGenerales::Incli_FV, x.inclinacion[0]);
  guardar(&DatosGenerales::Incli_FV2, x.inclinacion[1]);
  guardar(&DatosGenerales::Incli_FV3, x.inclinacion[2]);
  guardar(&DatosGenerales::PSuciedad_FV, x.suciedad);
  guardar(&DatosGenerales::PConversor_FV, x.conversor);
  ResultadoFV r;
  r.perdidasTotales = PerdidasTotalesFV(d);
  // Only a real change reaches the building (and clears its results).
  if (!(d == e.GetDatosGenerales())) e.SetDatosGenerales(d);
  Sumar(e, r);
  return r;
}

ResultadoFV ProduccionFVGuardada(Edificio& e) {
  ResultadoFV r;
  r.perdidasTotales = PerdidasTotalesFV(e.GetDatosGenerales());
  Sumar(e, r);
  return r;
}

}  // namespace equipos
