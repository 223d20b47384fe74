// Window groups of the project writer: one Hueco per group with its 75
// leaves, the counts and obstacles of each orientation last.

#include <array>
#include <cmath>

#include "app/entry/funbas.h"
#include "app/model/modelo.h"
#include "app/project/escritor/secciones.h"
#include "app/project/tablas_proyecto.h"

namespace escritura {

namespace {

using tablas_proyecto::kOrientacionesHuecos;
using Obstaculo = tablas_proyecto::ObstaculoHueco;
using Orientacion = tablas_proyecto::OrientacionHueco;

// Solar factor of the opening: glass and frame by the frame fraction, the
// frame's absorptivity taken as 0.7; none for an opening that is all frame.
float FactorSolar(const Huecos& h) {
  const double fm = h.Fraccion_marco_tanto_por_cien;
  if (fm == 100.0) return 0.0f;
  return static_cast<float>((100.0 - fm) * (h.FS_cristal_tanto_por_uno * 0.01) +
                            fm * (h.U_marco_W_m2K * 0.04 * 0.01) * 0.7);
}

float Finito(float v) { return std::isfinite(v) ? v : 0.0f; }

void EscribirGrupo(XMLNode hueco, const Huecos& h) {
  auto dos = [&](const char* nombre, float v) { HojaComa(hueco, nombre, v, 2); };
  auto entero = [&](const char* nombre, int v) { HojaComa(hueco, nombre, static_cast<float>(v), 0); };
  Hoja(hueco, "Nombre_hueco", h.Nombre_hueco);
  HojaComa(hueco, "Ancho_m", h.Ancho_m, kDecimalesHueco);
  HojaComa(hueco, "Alto_m", h.Alto_m, kDecimalesHueco);
  dos("Retranqueo_m", h.Retranqueo_m);
  dos("Distancia_alero_m", h.Distancia_alero_m);
  dos("Longitud_alero_m", h.Longitud_alero_m);
  entero("Indice_tipo_cristal", h.Indice_tipo_cristal);
  entero("Indice_cristal_concreto", h.Indice_tipo_cristal <= 4 ? h.Indice_cristal_concreto : 0);
  entero("Indice_marco", h.Indice_marco);
  entero("Indice_tipo_junta", h.Indice_tipo_junta);
  entero("Indice_tipo_sombra_fija", h.Indice_tipo_sombra_fija);
  entero("Indice_tipo_sombra_movil", h.Indice_tipo_sombra_movil);
  entero("Indice_tipo_control_Verano", h.Indice_tipo_control_Verano);
  entero("Indice_tipo_control_Invierno", h.Indice_tipo_control_Invierno);
  dos("U_cristal_W_m2K", h.U_cristal_W_m2K);
  entero("HuecoReh", h.HuecoReh);
  dos("FS_cristal_tanto_por_uno", h.FS_cristal_tanto_por_uno);
  dos("U_marco_W_m2K", h.U_marco_W_m2K);
  dos("Fraccion_marco_tanto_por_cien", h.Fraccion_marco_tanto_por_cien);
  dos("Valor_multiplicativo_FS_verano", h.Valor_multiplicativo_FS_verano);
  dos("Valor_multiplicativo_FS_invierno", h.Valor_multiplicativo_FS_invierno);
  dos("Valor_multiplicativo_U_verano", h.Valor_multiplicativo_U_verano);
  dos("Valor_multiplicativo_U_invierno", h.Valor_multiplicativo_U_invierno);
  dos("U_Caja_de_persiana_W_m2K", h.U_Caja_de_persiana_W_m2K);
  dos("Altura_Caja_de_persiana_m", h.Altura_Caja_de_persiana_m);
  dos("Vinf_Caja_de_persiana_m3_h", h.Vinf_Caja_de_persiana_m3_h);
  dos("Permeabilidad_Ventanas", h.Permeabilidad_Ventanas);
  static constexpr std::array<const char*, 2> kCaja = {"Existe", "No existe"};
  static constexpr std::array<const char*, 4> kUCaja = {"Sin aislamiento", "1-2 cm aislamiento", "2-4 cm aislamiento",
                                                        "Se falicita U"};
  static constexpr std::array<const char*, 4> kVinfCaja = {"Estanco", "1 mm rendija", "2 mm rendija", "Se facilita V"};
  static constexpr std::array<const char*, 4> kTipos = {"Ventana", "Puerta", "Lucernario", "Escaparate"};
  Hoja(hueco, "Existe_Caja_persiana", TextoDeCodigo(kCaja, h.Existe_Caja_persiana));
  Hoja(hueco, "Tipo_de_U_Caja_persiana", TextoDeCodigo(kUCaja, h.Tipo_de_U_Caja_persiana));
  Hoja(hueco, "Tipo_de_Vinf_Caja_persiana", TextoDeCodigo(kVinfCaja, h.Tipo_de_Vinf_Caja_persiana));
  Hoja(hueco, "Tipo_de_hueco", TextoDeCodigo(kTipos, h.Tipo_de_hueco));

  const float F = FactorSolar(h);
  const float activada =
      F * FunBas->FactorSolarProteccionActivada(h.Indice_tipo_sombra_movil, h.Indice_tipo_cristal, h.U_cristal_W_m2K);
  HojaTexto(hueco, "C100", DosDecimales(h.Permeabilidad_Ventanas));
  HojaTexto(hueco, "Ff", DosDecimales(h.Fraccion_marco_tanto_por_cien * 0.01));
  HojaTexto(hueco, "FactorSolar", DosDecimales(F));
  HojaTexto(hueco, "FactorSolarSombraActivada", DosDecimales(Finito(activada)));
  HojaTexto(hueco, "UHueco", DosDecimales(Finito(FunBas->CalcularUHueco(h, 0, 0))));
  HojaTexto(hueco, "FSHueco", DosDecimales(F));

  for (const Orientacion& o : kOrientacionesHuecos) {
    const ColumnaHuecos& columna = h.Columna(o.columna);
    entero(o.ventanas, columna.NumVentanas());
    if (o.separacion) dos(o.separacion, columna.Separacion_ventanas_vertical);
    for (const Obstaculo& ob : o.obstaculos) {
      if (!ob.altura) break;
      const auto k = static_cast<std::size_t>(ob.hueco);
      dos(ob.altura, columna.AlturaObstaculo[k]);
      dos(ob.distancia, columna.DistanciaObstaculo[k]);
    }
  }
}

}  // namespace

void EscribirHuecos(PaseEscritura& p) {
  XMLNode huecos = Hijo(p.vorda, "Huecos");
  const int n = p.edificio.NumHuecos();
  for (int i = 0; i < n; ++i) EscribirGrupo(Hijo(huecos, "Hueco"), *p.edificio.GetHuecos(i));
}

}  // namespace escritura
