// Climate pre-processing of a run: weather, moist air, beam irradiance,
// irradiance on the reference surfaces and through glazing, envelope
// responses, and version 1 of the variant's work file.

#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/engine/nucleo/nucleo_interno.h"
#include "app/engine/nucleo/nucleo_respuestas.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

void calculo::PrepararClima() {
  PesosSolaresHuecos = {0.3f, 0.17f, 0.11f, 0.08f, 0.07f, 0.06f, 0.05f, 0.04f, 0.04f, 0.04f, 0.03f};

  const std::filesystem::path fichero = motor::RutaFicheroTrabajo(edificio);
  const Construccion construccion = edificio->GetConstruccion();

  motor::LecturaClima lectura;
  if (!motor::LeerClimaEdificio(*edificio, lectura, true)) throw CalculoInterrumpido();
  motor::AplicarCabeceraClima(*edificio, lectura.cabecera);

  motor::EntradasRespuestas entradas;
  entradas.aw = motor::Absortancia(construccion.NColorMurosExt);
  entradas.ar = motor::Absortancia(construccion.NColorCubiertasExt);
  motor::FilaCoeficientes cw{}, cr{};
  motor::LeerCoeficientesTransferencia(motor::RutaLecturaDatos("\\database\\CoefTransf.xml"), cw, cr);

  const motor::HorasClima& x = lectura.horas;
  motor::SeriesClima(*this, x, motor::PresionClima(*edificio));

  // Total irradiance on the thirteen reference surfaces, kept for the
  // responses: vertical N, E, SE, S, SO, O; horizontal; 30º N, E, SE, S, SO, O.
  constexpr std::size_t n = kElementosHorarios;
  std::vector<float> superficies(13 * n, 0.0f);
  auto vertical = [&](std::size_t o) { return superficies.data() + o * n; };
  auto cubierta = [&](std::size_t o) { return superficies.data() + (6 + o) * n; };
  const auto& az = motor::kAzimutesSuperficies;
  SerieCalculo* vidrio[6] = {&IRADN, &IRADE, &IRADSE, &IRADS, &IRADSO, &IRADO};

  for (int h = 1; h <= 8760; ++h) {
    const float azs = AZIMUTS[h], zen = CENITS[h], bn = IDIRECTA[h], dh = IDIFUSA[h];
    for (std::size_t o = 0; o < 6; ++o) vertical(o)[h] = FunBas->RadiacionSuperficieInclinada(90, az[o], azs, zen, bn, dh);
    cubierta(0)[h] = FunBas->RadiacionSuperficieInclinada(0, 0, azs, zen, bn, dh);
    for (std::size_t o = 0; o < 6; ++o)
      cubierta(o + 1)[h] = FunBas->RadiacionSuperficieInclinada(30, az[o], azs, zen, bn, dh);
    for (std::size_t o = 0; o < 6; ++o) (*vidrio[o])[h] = FunBas->RadiacionSolarVidrio(90, az[o], azs, zen, bn, dh);
    IRADH[h] = FunBas->RadiacionSolarVidrio(0, 0, azs, zen, bn, dh);
  }

  entradas.T = x.T;
  entradas.Tcielo = x.Tcielo;
  entradas.D = IDIFUSA.data();
  for (std::size_t o = 0; o < 6; ++o) entradas.Iv[o] = vertical(o);
  for (std::size_t o = 0; o < 7; ++o) entradas.Ir[o] = cubierta(o);
  motor::SalidasRespuestas salidas;
  salidas.muro = {MLIGERON.data(), MLIGEROE.data(), MLIGEROSE.data(), MLIGEROS.data(), MLIGEROSO.data(),
                  MLIGEROO.data()};
  salidas.techo = {CLIGEROH.data(), CLIGERON.data(), CLIGEROE.data(), CLIGEROSE.data(),
                   CLIGEROS.data(), CLIGEROSO.data(), CLIGEROO.data()};
  salidas.suelo = SUELOEXT.data();
  salidas.cond = COND.data();
  motor::CalcularRespuestas(entradas, cw, cr, salidas);
  CLIGEROSS = CLIGEROS;

  const motor::FuentesTrabajo f = motor::FuentesTrabajoDe(*this, x.HR, x.Tcielo, cubierta(0));
  motor::EscribirFicheroTrabajo(fichero, motor::kAtributosVersion1, f);
}
