// Response factors of every zone: 24 coefficients per element class that
// weight the zone air temperature of the current hour and the 23 before it,
// and the steady conductance A x U of every class that conducts heat.

#include <array>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_zona.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

namespace {

using Tabla = std::array<float, 24>;

// Tables by kind of element (lag 0..23).
constexpr Tabla kA = {-5.0613236f, 1.762527f,   0.98505014f, 0.62172157f, 0.3944478f,  0.25155923f,
                      0.16139548f, 0.10426067f, 0.06787614f, 0.04457217f, 0.0295471f,  0.01978673f,
                      0.01339282f, 0.00916533f, 0.00634217f, 0.0044368f,  0.00313667f, 0.00223962f,
                      0.00161381f, 0.00117253f, 0.00085818f, 0.00063213f, 0.00046816f, 0.00034829f};
constexpr Tabla kB = {-5.350886f,  1.2105969f,  0.5663152f,  0.3793238f,  0.28225014f, 0.22301286f,
                      0.18375292f, 0.15626128f, 0.13618392f, 0.12101081f, 0.1092024f,  0.7046866f,
                      0.09215204f, 0.08580955f, 0.52644527f, 0.07591285f, 0.07197527f, 0.06853598f,
                      0.06550242f, 0.06280293f, 0.06038124f, 0.05819262f, 0.05620113f, 0.05437761f};
constexpr Tabla kC = {-5.1268907f, 1.4684786f,  0.7801049f,  0.59806055f, 0.47368565f, 0.37617376f,
                      0.29880303f, 0.23735446f, 0.18854769f, 0.14978167f, 0.1189908f,  0.09453436f,
                      0.07510921f, 0.05968029f, 0.04742548f, 0.03769178f, 0.02996054f, 0.02381981f,
                      0.01894238f, 0.01506836f, 0.01199131f, 0.00954729f, 0.00760607f, 0.00553248f};
constexpr Tabla kD = {-7.7114596f, 1.4381334f,  0.7686557f,  0.55748653f, 0.44596308f, 0.37721267f,
                      0.33136314f, 0.2991266f,  0.27539787f, 0.25713205f, 0.24244481f, 0.23015083f,
                      0.21949814f, 0.21000674f, 0.2013682f,  0.19338252f, 0.18591844f, 0.17888832f,
                      0.1722323f,  0.16590825f, 0.15988539f, 0.15414038f, 0.14865464f, 0.14341286f};
constexpr Tabla kE = {-6.663538f,  1.4147455f,  0.6843439f,  0.48714292f, 0.38702062f, 0.3282756f,
                      0.2910089f,  0.265615f,   0.24697173f, 0.23226953f, 0.21995255f, 0.20915353f,
                      0.19938473f, 0.19036806f, 0.18194132f, 0.17400669f, 0.16650216f, 0.15938595f,
                      0.15262765f, 0.1462036f,  0.14009415f, 0.13428213f, 0.1287521f,  0.12348989f};
constexpr Tabla kF = {-4.824067f,  1.5160882f,  0.9895315f,  0.64713126f, 0.42344722f, 0.27727824f,
                      0.18173756f, 0.11926976f, 0.07840965f, 0.05166858f, 0.03415485f, 0.02267288f,
                      0.01513501f, 0.01017718f, 0.00690807f, 0.00474514f, 0.00330756f, 0.0023463f,
                      0.00169846f, 0.00125738f, 0.00095319f, 0.00074008f, 0.00058793f, 0.00047693f};
constexpr Tabla kG = {-4.8741016f, 0.6034523f,  0.40423197f, 0.33728695f, 0.2951556f,  0.26518968f,
                      0.24247f,    0.22452001f, 0.20991556f, 0.19776526f, 0.18747674f, 0.17863835f,
                      0.17095375f, 0.16420355f, 0.1582215f,  0.15287916f, 0.14807566f, 0.14373058f,
                      0.13977903f, 0.13616805f, 0.13285394f, 0.12980033f, 0.12697665f, 0.124357f};
constexpr Tabla kH = {-4.7647557f, 0.74199396f, 0.4300989f,  0.32956445f, 0.27733597f, 0.24657951f,
                      0.22679165f, 0.21284173f, 0.2020857f,  0.19314295f, 0.02382326f, 0.1781374f,
                      0.17148466f, 0.16521703f, 0.15927029f, 0.1536058f,  0.14819854f, 0.14303067f,
                      0.13808845f, 0.13336034f, 0.1288362f,  0.12450677f, 0.12036345f, 0.1163981f};
constexpr Tabla kI = {-4.299487f,  1.7842946f,  0.961994f,   0.5939641f,  0.36683634f, 0.22656117f,
                      0.13992645f, 0.08642035f, 0.05337468f, 0.03296549f, 0.02036066f, 0.01257585f,
                      0.0077679f,  0.00479849f, 0.00296456f, 0.00183192f, 0.00113239f, 0.00070036f,
                      0.00043353f, 0.00026874f, 0.00016696f, 0.00010411f, 3.28e-06f,   4.131e-05f};
constexpr Tabla kJ = {-15.208361f, 2.7592876f,  1.5617615f,  1.2948961f,  1.1432326f,  1.0194352f,
                      0.91044796f, 0.8133541f,  0.7266897f,  0.64926237f, 0.5799968f,  0.51840127f,
                      0.46326974f, 0.41403422f, 0.37006414f, 0.3307963f,  0.29572782f, 0.26440963f,
                      0.23644064f, 0.2114627f,  0.18915594f, 0.16923468f, 0.15144382f, 0.13555554f};

float SumaCola(const Tabla& X) {
  float s = 0.0f;
  for (int r = 1; r < 24; ++r) s += X[static_cast<std::size_t>(r)];
  return s;
}

// Adds conduction and storage elements to the zone's classes.
struct Montaje {
  Recinto& z;
  void Conduccion(int c, float A, float w, float U, const Tabla& X) const {
    const float Aw = A * w;
    const float escala = -(X[0] + U) / SumaCola(X);
    termico::FactorRespuesta(z, c, 0) += Aw * X[0];
    for (int r = 1; r < 24; ++r) termico::FactorRespuesta(z, c, r) += Aw * X[static_cast<std::size_t>(r)] * escala;
    termico::ConductanciaUA(z, c) += Aw * U;
  }
  void Almacen(int c, float A, const Tabla& X) const {
    for (int r = 0; r < 24; ++r) termico::FactorRespuesta(z, c, r) += A * X[static_cast<std::size_t>(r)];
  }
};

}  // namespace

void calculo::PrepararRespuestaRecintos() {
  const Construccion cons = edificio->GetConstruccion();
  const BaseCalculo b = Base();
  const float uMuro[5] = {b.UCTE_MuroExt1, b.UCTE_MuroExt2, b.UCTE_MuroExt3, b.UCTE_MuroExt4, b.UCTE_MuroExt5};
  const float uHz[3] = {b.UCTE_CubiertaHz1, b.UCTE_CubiertaHz2, b.UCTE_CubiertaHz3};
  const float uIncl[3] = {b.UCTE_CubiertaIncl1, b.UCTE_CubiertaIncl2, b.UCTE_CubiertaIncl3};
  using termico::ClaseRespuesta;

  for (int i = 0; i < edificio->NumRecintos(); ++i) {
    Recinto& z = *edificio->GetRecinto(i);
    for (auto& fila : z.CoeficientesHorarios) fila.fill(0.0f);
    for (int c = 0; c < termico::kClasesConductancia; ++c) termico::ConductanciaUA(z, c) = 0.0f;
    const Montaje m{z};

    // Exterior walls by orientation.
    const std::array<const std::array<float, 5>*, 6> muros = {&z.Muro_ext_norte_m2,   &z.Muro_ext_oeste_m2,
                                                               &z.Muro_ext_sur_oeste_m2, &z.Muro_ext_sur_m2,
                                                               &z.Muro_ext_sur_este_m2,  &z.Muro_ext_este_m2};
    for (int o = 0; o < 6; ++o)
      for (int k = 0; k < 5; ++k)
        m.Conduccion(ClaseRespuesta::MuroNorte + o, (*muros[static_cast<std::size_t>(o)])[static_cast<std::size_t>(k)],
                     1.0f, uMuro[k], kA);

    // Unheated-space rule: each pair on its own, only with both conductances positive.
    auto noHabitable = [&](int c, float Aiu, float Uiu, float Aue, float Uue, int clase, const Tabla& X) {
      const float Hiu = Aiu * Uiu, Hue = Aue * Uue;
      if (!(Hiu > 0.0f && Hue > 0.0f)) return;
      const float bf = FunBas->FactorReduccionNoHabitable(Hiu, Hue, clase);
      m.Conduccion(c, Aiu, bf, Uiu, X);
    };
    noHabitable(ClaseRespuesta::MuroLocalNoHab, z.Muro_otro_local_m2[0], b.U_MuroOtro3, z.Muro_otro_local_ext_m2[0],
                b.U_MuroExt6, cons.Renovacion_Otro_Local[0], kA);
    noHabitable(ClaseRespuesta::MuroLocalNoHab, z.Muro_otro_local_m2[1], b.U_MuroOtro7, z.Muro_otro_local_ext_m2[1],
                b.U_MuroExt7, cons.Renovacion_Otro_Local[1], kA);
    for (int k = 0; k < 2; ++k) m.Almacen(ClaseRespuesta::MuroTerreno, z.Muro_al_terreno_m2[static_cast<std::size_t>(k)], kB);
    for (int k = 0; k < 2; ++k)
      m.Almacen(ClaseRespuesta::MuroAdiabatico, z.Muro_adiabatico_m2[static_cast<std::size_t>(k)], kC);

    // Exterior roofs, by construction: the horizontal area, then the six inclined ones.
    for (int k = 0; k < 3; ++k) {
      const std::size_t j = static_cast<std::size_t>(k);
      m.Conduccion(ClaseRespuesta::CubiertaExt, z.Cubierta_horiz_sol_m2[j], 1.0f, uHz[k], kD);
      for (const auto* inc : {&z.Cubierta_incl_norte_m2, &z.Cubierta_incl_oeste_m2, &z.Cubierta_incl_sur_oeste_m2,
                              &z.Cubierta_incl_sur_m2, &z.Cubierta_incl_sur_este_m2, &z.Cubierta_incl_este_m2})
        m.Conduccion(ClaseRespuesta::CubiertaExt, (*inc)[j], 1.0f, uIncl[k], kD);
    }
    m.Conduccion(ClaseRespuesta::CubiertaTerreno, z.Cubierta_terreno_m2[0], 1.0f, b.U_TechoTerr1, kD);
    m.Conduccion(ClaseRespuesta::CubiertaTerreno, z.Cubierta_terreno_m2[1], 1.0f, b.U_TechoTerr2, kD);
    noHabitable(ClaseRespuesta::CubiertaBuhardilla, z.Cubierta_techo_ventilado_m2[0], b.U_TechoVent1,
                z.Cubierta_buhardilla_ext_m2[0], b.U_TechoVent2, cons.Renovacion_Buhardilla[0], kD);
    noHabitable(ClaseRespuesta::CubiertaBuhardilla, z.Cubierta_techo_ventilado_m2[1], b.U_TechoVent3,
                z.Cubierta_buhardilla_ext_m2[1], b.U_TechoVent4, cons.Renovacion_Buhardilla[1], kD);
    for (int k = 0; k < 2; ++k)
      m.Almacen(ClaseRespuesta::CubiertaAdiabatica, z.Cubierta_adiabatico_m2[static_cast<std::size_t>(k)], kE);

    // Floors.
    if (z.Suelo_ext_m2[0] > 0.0f) m.Conduccion(ClaseRespuesta::SueloExt, z.Suelo_ext_m2[0], 1.0f, b.UCTE_SueloExt1, kF);
    if (z.Suelo_ext_m2[1] > 0.0f) m.Conduccion(ClaseRespuesta::SueloExt, z.Suelo_ext_m2[1], 1.0f, b.UCTE_SueloExt2, kF);
    noHabitable(ClaseRespuesta::SueloLocalNoHab, z.Suelo_otro_local_m2[0], b.U_SueloVent1, z.Suelo_otro_local_ext_m2[0],
                b.U_MuroExt8, cons.Renovacion_Otro_Local_suelo[0], kF);
    noHabitable(ClaseRespuesta::SueloLocalNoHab, z.Suelo_otro_local_m2[1], b.U_SueloVent3, z.Suelo_otro_local_ext_m2[1],
                b.U_MuroExt9, cons.Renovacion_Otro_Local_suelo[1], kF);
    const float uSanitario[2] = {b.U_SueloOtro1, b.U_SueloOtro3};
    for (int k = 0; k < 2; ++k) {
      const float A = z.Suelo_vacio_sanitario_m2[static_cast<std::size_t>(k)];
      const float H = A * uSanitario[k];
      if (!(H > 0.0f)) continue;
      const float bf = FunBas->FactorReduccionNoHabitable(H, H, 4);
      m.Conduccion(ClaseRespuesta::SueloVacioSanitario, A, bf, uSanitario[k], kF);
    }
    for (int k = 0; k < 3; ++k) m.Almacen(ClaseRespuesta::SueloTerreno, z.Suelo_al_terreno_m2[static_cast<std::size_t>(k)], kG);
    for (int k = 0; k < 2; ++k)
      m.Almacen(ClaseRespuesta::SueloAdiabatico, z.Suelo_adiabatico_m2[static_cast<std::size_t>(k)], kH);

    // Total of the envelope classes.
    for (int r = 0; r < 24; ++r) {
      float s = 0.0f;
      for (int c = 1; c <= 18; ++c) s += termico::FactorRespuesta(z, c, r);
      termico::FactorRespuesta(z, ClaseRespuesta::Total, r) = s;
    }
    float K = 0.0f;
    for (int c : {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 14, 15, 16}) K += termico::ConductanciaUA(z, c);
    termico::ConductanciaUA(z, ClaseRespuesta::Total) = K;

    // Internal mass and internal floors.
    const float A = z.Suelo_habitable_m2;
    float Ai = A;
    for (int k = 0; k < 2; ++k) {
      const std::size_t j = static_cast<std::size_t>(k);
      Ai -= z.Suelo_adiabatico_m2[j] + z.Suelo_otro_local_m2[j] + z.Suelo_vacio_sanitario_m2[j] + z.Suelo_ext_m2[j];
    }
    for (int k = 0; k < 3; ++k) Ai -= z.Suelo_al_terreno_m2[static_cast<std::size_t>(k)];
    if (Ai < 0.0f) Ai = 0.0f;
    for (int r = 0; r < 24; ++r) {
      termico::FactorRespuesta(z, ClaseRespuesta::MasaInterior, r) = A * kI[static_cast<std::size_t>(r)];
      termico::FactorRespuesta(z, ClaseRespuesta::ForjadoInterior, r) = Ai * kJ[static_cast<std::size_t>(r)];
    }
  }
}
