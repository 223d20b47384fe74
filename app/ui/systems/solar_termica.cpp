#include "app/ui/systems/solar_termica.h"

#include <cmath>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_solar.h"
#include "app/model/creible.h"
#include "platform/rtl/numeros.h"

namespace equipos {

DimensionadoSolar DimensionarSolarTermico(float superficie, float perdidaColector) {
  // A negative field would give the tank the cube root of a negative volume.
  const float s = superficie > 0 ? superficie : 0.0f;
  const auto texto = [](float v, int decimales) { return rtl::FormatVentana(v, 5, decimales); };
  // The tank: a cylinder of 75 l per m2 whose height is four radii.
  const float litros = rangos::pedidos::kLitrosDepositoPorM2 * s;
  const float x = litros * 0.001f * (1 / 12.56f);
  const float r = std::pow(x, 1.0f / 3.0f);
  const float h = 4 * r;
  const float f = r * r * 6.28f + 6.28f * h * r;
  const std::string caudal = texto(50 * s, 0);
  using D = DatosGenerales;
  DimensionadoSolar d;
  d.valores = {
      {"EditCaudalColectorST", &D::Caudal_Col_ST, caudal},
      {"EditCaudalDepositoST", &D::Caudal_Dep_ST, caudal},
      {"EditCaudalRecirST", &D::Caudal_Rec_ST, caudal},
      {"EditVolumenDS", &D::Volumen_Dep_ST, texto(litros, 0)},
      {"EditLDDS", &D::LD_Dep_ST, texto(rangos::pedidos::kLDDepositoSolar, 1)},
      {"EditUADS", &D::UA_Dep_ST, texto(f * 1.01f, 2)},
      {"EditEfiInterST", &D::Efi_Inter_ST, texto(70, 0)},
      {"EditAreaSerpentin", &D::Area_Serp_ST, texto(0.25f * s, 2)},
      {"EditControlTmin", &D::Control_Tmin_ST, texto(2, 0)},
      {"EditPerdidaPColectorST", &D::PerdP_Col_ST, texto(perdidaColector, 2)},
      {"EditPerdidaPDepositoST", &D::PerdP_Dep_ST, texto(2, 2)},
      {"EditPerdidaPRecirST", &D::PerdP_Rec_ST, texto(2, 2)},
      {"EditLongitudTuberias", &D::Long_Tub_ST, texto(50, 0)},
      {"EditPerdCalorTuberias", &D::PerdCalor_Tub_ST, texto(0.2f, 2)},
  };
  const float potencia = 60 * s * 4184 * 15 * 0.7f * (1 / 3600.0f);
  d.rotuloIntercambiador = "Pot (" + texto(potencia, 0) + "W) Tcapta,e(60ºC) Tconsumo,e(45ºC)";
  return d;
}

}  // namespace equipos

#include "app/entry/funbas.h"

namespace equipos {

const std::vector<EditST>& EditsInstalacionST() {
  static const std::vector<EditST> kEdits = {
      {"EditVolumenDS", "LabelVolumenDS", "Volumen tanque (l)", FilaST::Deposito},
      {"EditLDDS", "LabelLDDS", "L/D", FilaST::Deposito},
      {"EditUADS", "LabelUADS", "UA (W/ºC)", FilaST::Deposito},
      {"EditCaudalColectorST", "LabelCaudalColectorST", "Caudal real captador (l/h)", FilaST::Colector},
      {"EditPerdidaPColectorST", "LabelPerdidaPColectorST", "Salto presiones captador (m.c.a.)", FilaST::Colector},
      {"EditCaudalDepositoST", "LabelCaudalDepositoST", "Caudal real interc-depósito (l/h)",
       FilaST::Intercambiador},
      {"EditPerdidaPDepositoST", "LabelPerdidaPDepositoST", "Salto presiones interc-depósito (m.c.a.)",
       FilaST::Intercambiador},
      {"EditCaudalRecirST", "LabelCaudalRecirST", "Caudal real recirculación (l/h)", FilaST::Recirculacion},
      {"EditPerdidaPRecirST", "LabelPerdidaPRecirST", "Salto presiones recirculación (m.c.a.)", FilaST::Recirculacion},
      {"EditEfiInterST", "LabelEfiInterST", "Eficiencia (%)   Intercambiador", FilaST::Intercambiador},
      {"EditLongitudTuberias", "LabelLongitudTuberias", "Long. tuberías (m)", FilaST::Colector},
      {"EditPerdCalorTuberias", "LabelPerdCalorTuberias", "Pérdidas W/mºC", FilaST::Colector},
      {"EditControlTmin", "LabelControlTmin", "Arranque Tcaptador>Ttanque         ºC", FilaST::Colector},
      {"EditAreaSerpentin", "LabelAreaSerpentin", "Área (m2)  Intercambiador", FilaST::Serpentin},
  };
  return kEdits;
}

bool EsquemaST::Muestra(FilaST f) const {
  switch (f) {
    case FilaST::Deposito:
      return deposito;
    case FilaST::Recirculacion:
      return recirculacion;
    case FilaST::Serpentin:
      return serpentin;
    case FilaST::Intercambiador:
      return intercambiador;
    case FilaST::Colector:
      return true;
  }
  return true;
}

std::optional<EsquemaST> EsquemaSolarTermico(int tipo) {
  static const EsquemaST kEsquemas[] = {
      {"Directo_solar_intercambiador.bmp", true, false, false, true},
      {"Directo_solar_interacumulador.bmp", true, false, true, false},
      {"Recirculado_solar.bmp", false, false, false, false},
      {"Recirculado_solar_interacumulador.bmp", true, true, true, false},
      {"Recirculado_solar_DepIntercambiador.bmp", true, true, false, true},
  };
  if (tipo < 0 || tipo > 5) return std::nullopt;
  return kEsquemas[tipo == 5 ? 4 : tipo];
}

std::optional<CurvaColector> CurvaDeColector(int tipo) {
  static const CurvaColector kCurvas[] = {{0.722f, 5.503f, 0.027f}, {0.722f, 3.39f, 0.014f}, {0.623f, 0.991f, 0.01f}};
  if (tipo < 0 || tipo > 2) return std::nullopt;
  return kCurvas[tipo];
}

std::string MotivoCampoSolar(float numero, float area) {
  const rangos::Rango& r = rangos::CampoDe(&DatosGenerales::Volumen_Dep_ST)->rango;
  const double litros = static_cast<double>(rangos::pedidos::kLitrosDepositoPorM2) * numero * area;
  if (!(litros > r.maximo)) return {};
  return creible::TextoExacto(numero) + " captadores de " + creible::TextoExacto(area) + " m2 dan un acumulador de " +
         creible::Texto(litros, 0) + " litros, más de " + creible::Texto(r.maximo, 0) + " litros";
}

float SuperficieColectores(const std::string& numero, const std::string& area, bool automatico) {
  const float n = automatico && numero.empty() ? 0.0f : FunBas->TextoANumero(numero);
  const float a = automatico && area.empty() ? 2.0f : FunBas->TextoANumero(area);
  return n * a;
}

}  // namespace equipos
