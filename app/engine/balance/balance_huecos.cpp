// Solar gains of the windows of a zone in one hour.

#include <algorithm>
#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

namespace {

// Blocks in visiting order: column, facade azimuth, orientation text of the
// shading routines ("" for north and horizontal).
struct Bloque {
  int columna;
  float azimut;
  const char* texto;
};
constexpr Bloque kBloques[7] = {{0, 180.0f, ""},  {1, 90.0f, "O"},  {2, 45.0f, "SO"}, {3, 0.0f, "S"},
                                {4, -45.0f, "SE"}, {5, -90.0f, "E"}, {7, 0.0f, ""}};

}  // namespace

void calculo::HuecosZonaHora(int hora, int zona, Registrador* registro) {
  if (registro == nullptr || hora < 1 || hora > 8760 || zona < 0 || zona >= edificio->NumRecintos()) return;
  termico::ResolverSeries(*this, *registro);
  EstadoTermico& t = Termico();
  EstadoTermico::SeriesZona& sz = t.zonas[static_cast<std::size_t>(zona)];
  const Recinto* recinto = edificio->GetRecinto(zona);
  const BaseCalculo& b = Base();
  const std::size_t h = static_cast<std::size_t>(hora);
  const int mes = FunBas->MesDeHora(static_cast<float>(hora));
  const bool verano = !(mes < t.localizacion.mesmin || mes > t.localizacion.mesmax);
  const char* estacion = verano ? "Verano" : "Invierno";
  const int perfil = t.datos.PerfilUso;
  const float irad[8] = {IRADN[h], IRADO[h], IRADSO[h], IRADS[h], IRADSE[h], IRADE[h], 0.0f, IRADH[h]};
  const std::array<float, 11>& W = PesosSolaresHuecos;

  for (int g = 0; g < edificio->NumHuecos(); ++g) {
    const Huecos& grupo = *edificio->GetHuecos(g);
    const float gV = b.MejoraFactorSolar != 0.0f ? b.MejoraFactorSolar : grupo.FS_cristal_tanto_por_uno;
    const float Um = b.MejoraUMarco != 0.0f ? b.MejoraUMarco : grupo.U_marco_W_m2K;
    const float FM = grupo.Fraccion_marco_tanto_por_cien;
    for (const Bloque& bl : kBloques) {
      const ColumnaHuecos& col = grupo.Columna(bl.columna);
      if (!(col.SuperficieHuecos > 0.0f)) continue;
      const float gS = verano ? col.FactorFS * gV : gV;
      if (perfil >= 3 && std::find(col.Recintos.begin(), col.Recintos.end(), recinto) == col.Recintos.end()) continue;
      // A column counted in a zone that has no series for it writes nothing.
      EstadoTermico::SerieGanancia& sg = sz.ganancias[static_cast<std::size_t>(g)][static_cast<std::size_t>(bl.columna)];
      if (sg.serie == nullptr) continue;
      float gw = (1.0f - FM * 0.01f) * gS + FM * 0.028f * Um * 0.01f;
      if (verano && b.MejoraSombraVerano > 0.0f) gw *= b.MejoraSombraVerano;
      const float S = sg.serie->CoeficienteSol;
      const float IRADo = irad[bl.columna];

      if (bl.columna == 7 || grupo.Tipo_de_hueco == 2) {
        gw *= FunBas->FactorSombraLucernario(grupo.Ancho_m, grupo.Alto_m, grupo.Longitud_alero_m);
        const double valor = bl.columna == 7 ? static_cast<double>(S) * gw * IRADH[h]
                                             : static_cast<double>(S) * gw * (0.3 * IRADo + 0.7 * IRADH[h]);
        sg.serie->ValorHora[h] = std::isfinite(valor) ? static_cast<float>(valor) : 0.0f;
        continue;
      }

      // Ordinary windows: sunlit and shaded parts (the sunlit part never negative).
      float A1 = 0.0f;
      if (bl.columna != 0) {
        const float sombra = std::clamp(sg.serie->CoeficienteSombra, 0.0f, std::max(S, 0.0f));
        A1 = (S - sombra) *
             FunBas->FraccionSoleadaHueco(AZIMUTS[h], CENITS[h], bl.texto, grupo.Retranqueo_m, grupo.Longitud_alero_m,
                                          grupo.Distancia_alero_m, grupo.Ancho_m, grupo.Alto_m) *
             FunBas->FactorSombraProteccion(grupo.Indice_tipo_sombra_fija, bl.texto);
      }
      const float A2 = S - A1;
      const double E = static_cast<double>(IRADo) * A1 + static_cast<double>(IRADN[h]) * A2;
      const float fc = perfil < 3 ? FunBas->FraccionCierreHoraria(hora, estacion) : 0.0f;
      const double Q0 = E * (1.0f - fc) * gw;
      double Q = Q0;
      if (grupo.Indice_tipo_sombra_movil != 0) {
        const float I = FunBas->RadiacionSuperficieInclinada(90.0f, bl.azimut, AZIMUTS[h], CENITS[h], IDIRECTA[h],
                                                             IDIFUSA[h]);
        const float fa = FunBas->FraccionProteccionActivada(hora, estacion, grupo.Indice_tipo_control_Verano,
                                                            grupo.Indice_tipo_control_Invierno, I);
        const float gA = FunBas->FactorSolarProteccionActivada(grupo.Indice_tipo_sombra_movil,
                                                               grupo.Indice_tipo_cristal, grupo.U_cristal_W_m2K);
        const double Qp = E * ((1.0f - fa) * gw + fa * gA);
        Q = verano ? std::min(Qp, Q0) : std::max(Qp, Q0);
      }
      if (!std::isfinite(Q)) Q = 0.0;
      // Radiant part over the current and the ten previous hours.
      double retardado = 0.0;
      for (int k = 1; k <= 10; ++k)
        retardado += static_cast<double>(W[static_cast<std::size_t>(k)]) * sg.historia[static_cast<std::size_t>(k)];
      const double valor = (0.67f + (1.0f - 0.67f) * W[0]) * Q + (1.0f - 0.67f) * retardado;
      sg.serie->ValorHora[h] = static_cast<float>(valor);
      for (int k = 10; k >= 2; --k) sg.historia[static_cast<std::size_t>(k)] = sg.historia[static_cast<std::size_t>(k - 1)];
      sg.historia[1] = static_cast<float>(Q);
    }
  }
}
