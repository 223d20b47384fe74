#include "app/engine/nucleo/nucleo_respuestas.h"

#include <memory>
#include <string>

#include "app/engine/nucleo/nucleo_comun.h"

namespace motor {

namespace {

constexpr int kHoras = 8760;
constexpr float kHw = 17.0f;  // exterior surface coefficient of walls, W/m2K
constexpr float kHr = 25.0f;  // of roofs
constexpr float kTInterior = 22.5f;

void LeerFila(const XMLNode& raiz, const std::filesystem::path& ruta, const char* tipo, FilaCoeficientes& fila) {
  const XMLNode l = raiz.getChildNodeWithAttribute("L", "Tipo", tipo);
  const std::string tabla = "La tabla de coeficientes de transferencia " + TextoRuta(ruta);
  if (l.isEmpty()) Interrumpir(tabla + " no tiene la fila \"" + tipo + "\".");
  LectorNumeros lector;
  for (int k = 0; k < 48; ++k) {
    const std::string nombre = "A" + TextoEntero(k);
    const char* texto = l.getAttribute(nombre.c_str());
    if (texto == nullptr) Interrumpir(tabla + " no tiene el coeficiente " + nombre + " de la fila \"" + tipo + "\".");
    fila[static_cast<std::size_t>(k)] = lector.Cualquiera(texto);
  }
}

float Suma(const FilaCoeficientes& c) {
  float s = 0.0f;
  for (float v : c) s += v;
  return s;
}

}  // namespace

float Absortancia(int color) {
  switch (color) {
    case 1:
      return 0.7f;
    case 2:
      return 0.8f;
    default:
      return 0.6f;
  }
}

void LeerCoeficientesTransferencia(const std::filesystem::path& ruta, FilaCoeficientes& muro,
                                   FilaCoeficientes& techo) {
  const XMLNode raiz = AbrirTabla(ruta, "CoefTransf");
  LeerFila(raiz, ruta, "MuroLigero", muro);
  LeerFila(raiz, ruta, "TechoMedio", techo);
  // Each response is divided by the sum of its row.
  if (Suma(muro) == 0.0f || Suma(techo) == 0.0f)
    Interrumpir("La tabla de coeficientes de transferencia " + TextoRuta(ruta) +
                " no es válida: los coeficientes de una fila suman 0.");
}

void CalcularRespuestas(const EntradasRespuestas& e, const FilaCoeficientes& cw, const FilaCoeficientes& cr,
                        const SalidasRespuestas& s) {
  const float aw = e.aw, ar = e.ar;
  // Equivalent outdoor temperatures of vertical surfaces and of roofs.
  std::unique_ptr<float[]> tw(new float[kHoras + 1]), tr(new float[kHoras + 1]);
  for (int h = 1; h <= kHoras; ++h) {
    tw[h] = ((kHw - 5.0f) * e.T[h] + 2.5f * e.T[h] + 2.5f * e.Tcielo[h]) / kHw;
    tr[h] = ((kHr - 5.0f) * e.T[h] + 5.0f * e.Tcielo[h]) / kHr;
  }
  const float sw = Suma(cw), sr = Suma(cr);

  for (int h = 1; h <= kHoras; ++h) {
    std::array<float, 6> accMuro{};
    std::array<float, 7> accTecho{};
    float accSuelo = 0.0f;
    for (int k = 0; k < 48; ++k) {
      int j = h - k;
      if (j <= 0) j += kHoras;
      const float wk = cw[static_cast<std::size_t>(k)];
      const float rk = cr[static_cast<std::size_t>(k)];
      for (std::size_t o = 0; o < 6; ++o) accMuro[o] += (aw * e.Iv[o][j] / kHw + tw[j]) * wk;
      for (std::size_t o = 0; o < 7; ++o) accTecho[o] += (ar * e.Ir[o][j] / kHr + tr[j]) * rk;
      // Exterior floor: diffuse light only, fixed absorptance, air temperature.
      accSuelo += (0.8f * e.D[j] / kHr + e.T[j]) * rk;
    }
    for (std::size_t o = 0; o < 6; ++o) s.muro[o][h] = accMuro[o] / sw - kTInterior;
    for (std::size_t o = 0; o < 7; ++o) s.techo[o][h] = accTecho[o] / sr - kTInterior;
    s.suelo[h] = accSuelo / sr - kTInterior;
    s.cond[h] = e.T[h] - kTInterior;
  }
}

}  // namespace motor
