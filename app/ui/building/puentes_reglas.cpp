#include "app/ui/building/puentes_reglas.h"

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"

namespace editor::puentes {

Opciones OpcionesDe(const Construccion& c) {
  Opciones o;
  const int set = c.Def_Puentes_termicos;
  o.boton = set >= kNoAislado && set <= kContinuo ? 0 : set == kDarValores ? 1 : set == kLider ? 2 : -1;
  o.forjados = set >= kNoAislado && set <= kContinuo ? set : 0;
  o.pilar = c.Def_Puentes_termicos_pilares;
  o.ventanas = c.Def_Puentes_termicos_ventanas;
  o.existencia = c.Existencia_pilares;
  return o;
}

void GuardarOpciones(const Opciones& o, Construccion& c) {
  switch (o.boton) {
    case 0:
      if (o.forjados == kContinuo) {
        c.Def_Puentes_termicos = kContinuo;
        c.Def_Puentes_termicos_pilares = 1;
        c.Existencia_pilares = 0;
        c.Def_Puentes_termicos_ventanas = 1;
      } else {
        c.Def_Puentes_termicos = o.forjados;
        c.Def_Puentes_termicos_pilares = o.pilar;
        c.Existencia_pilares = o.pilar == kSinPilares ? 1 : 0;
        c.Def_Puentes_termicos_ventanas = o.ventanas;
      }
      break;
    case 1:
    case 2:
      c.Def_Puentes_termicos = o.boton == 1 ? kDarValores : kLider;
      c.Existencia_pilares = o.existencia == 0 ? 0 : 1;
      c.Def_Puentes_termicos_ventanas = o.ventanas;
      break;
    default:
      break;
  }
}

void NormalizarOpciones(Construccion& c) { GuardarOpciones(OpcionesDe(c), c); }

std::optional<Imagenes> ImagenesDe(const Construccion& c) {
  static constexpr const char* kVentana[] = {"VentanaSinAislFachada2.bmp", "VentanaAislContinuoMarco2.bmp",
                                             "VentanaNoAislContinuoMarco2.bmp"};
  static constexpr const char* kPilar[] = {"PilarNoAislado.bmp", "PilarAisladoExterior.bmp",
                                           "PilarAisladoInterior.bmp"};
  auto deTabla = [](const auto& tabla, int i) {
    return i >= 0 && i < static_cast<int>(std::size(tabla)) ? std::string(tabla[i]) : std::string();
  };
  switch (c.Def_Puentes_termicos) {
    case kNoAislado:
      return Imagenes{"FrenteForjadoNoAislado2.bmp", "FrenteForjadoNoAislado3.bmp",
                      deTabla(kVentana, c.Def_Puentes_termicos_ventanas), deTabla(kPilar, c.Def_Puentes_termicos_pilares),
                      "PuenteTerrenoNormal.bmp"};
    case kAislado:
      return Imagenes{"FrenteForjadoAislado2.bmp", "FrenteForjadoAislado3.bmp",
                      deTabla(kVentana, c.Def_Puentes_termicos_ventanas), deTabla(kPilar, c.Def_Puentes_termicos_pilares),
                      "PuenteTerrenoNormal.bmp"};
    case kContinuo:
      return Imagenes{"AislamientoContinuoFachada2.bmp", "AislamientoContinuoFachada3.bmp",
                      "VentanaAislContinuoMarco2.bmp", "PilarAisladoExterior.bmp", "PuenteTerrenoNormal.bmp"};
    case kDarValores:
      return Imagenes{"ParticularFachada2.bmp", "ParticularFachada3.bmp", "ParticularVentana2.bmp",
                      "ParticularPilar.bmp", "ParticularTerreno.bmp"};
    case kLider:
      return Imagenes{"LiderFachada2.bmp", "LiderFachada3.bmp", "LiderVentana2.bmp", "LiderPilar.bmp",
                      "LiderTerreno.bmp"};
    default:
      return std::nullopt;
  }
}

Vista VistaDe(const Construccion& c) {
  Vista v;
  const int set = c.Def_Puentes_termicos;
  const bool tipico = set >= kNoAislado && set <= kContinuo;
  v.forjados = tipico;
  v.pilar = tipico && set != kContinuo;
  v.ventanas = tipico && set != kContinuo;
  v.topVentanas = tipico ? 48 : 136;
  v.existencia = set == kDarValores || set == kLider;
  if (set == kContinuo)
    v.anchuraPilar = false;
  else if (tipico)
    v.anchuraPilar = c.Def_Puentes_termicos_pilares != kSinPilares;
  else if (v.existencia)
    v.anchuraPilar = c.Existencia_pilares != 1;
  if (set == kNoAislado || set == kAislado)
    v.imagenPilar = c.Def_Puentes_termicos_pilares != kSinPilares;
  else if (set == kContinuo || v.existencia)
    v.imagenPilar = c.Existencia_pilares != 1;
  v.editables = set == kDarValores;
  return v;
}

const std::array<Union, 7>& Uniones() {
  static const std::array<Union, 7> t{{
      {"EFIF", "fiEFIF", &Construccion::U_L_Puentes_forjados, &Construccion::fi_Puentes_forjados},
      {"EFIES", "fiEFIES", &Construccion::U_L_Puentes_esquina_saliente, &Construccion::fi_Puentes_esquina_saliente},
      {"EFIC", "fiEFIC", &Construccion::U_L_Puentes_cubiertas, &Construccion::fi_Puentes_cubiertas},
      {"EFISE", "fiEFISE", &Construccion::U_L_Puentes_suelo_exterior, &Construccion::fi_Puentes_suelo_exterior},
      {"EFIV", "fiEFIV", &Construccion::U_L_Puentes_ventanas, &Construccion::fi_Puentes_ventanas},
      {"EFIP", "fiEFIP", &Construccion::U_L_Puentes_pilares, &Construccion::fi_Puentes_pilares},
      {"EFIT", "fiEFIT", &Construccion::U_L_Puentes_suelo_terreno, &Construccion::fi_Puentes_suelo_terreno},
  }};
  return t;
}

const std::array<Longitud, 12>& Longitudes() {
  static const std::array<Longitud, 12> t{{
      {"ELPN", &Construccion::Long_pilares_Norte},
      {"ELPO", &Construccion::Long_pilares_Oeste},
      {"ELPSO", &Construccion::Long_pilares_SurOeste},
      {"ELPS", &Construccion::Long_pilares_Sur},
      {"ELPSE", &Construccion::Long_pilares_SurEste},
      {"ELPE", &Construccion::Long_pilares_Este},
      {"EditPerForjados", &Construccion::Perimetro_forjados},
      {"EditPerCubiertas", &Construccion::Perimetro_cubiertas},
      {"EditPerEsquinas", &Construccion::Longitud_esquinas_sal_menos_ent},
      {"EditPerSueloExt", &Construccion::Perimetro_suelo_ext},
      {"EditPerHuecos", &Construccion::Perimetro_huecos},
      {"EditPerTerreno", &Construccion::Perimetro_suelo_terreno},
  }};
  return t;
}

bool Estimados(const Construccion& c) { return c.Longitud_puentes_termicos_modo == kEstimados; }

std::string MotivoPerimetro(const Edificio& e, float Construccion::*campo, float valor) {
  using C = Construccion;
  const bool forjados = campo == &C::Perimetro_forjados;
  if (Estimados(e.GetConstruccion()) || (!forjados && campo != &C::Perimetro_cubiertas &&
                                         campo != &C::Perimetro_suelo_ext && campo != &C::Perimetro_suelo_terreno))
    return {};
  const std::optional<double> suelo = rangos::SueloDelEdificio(e);
  if (!suelo || !(*suelo > 0.0)) return {};
  const double maximo = forjados ? rangos::FrentesDeForjadoMaximos(*suelo) : rangos::PerimetroMaximo(*suelo);
  if (!(valor > maximo)) return {};
  return "la longitud (" + creible::TextoExacto(valor) + " m) pasa de " + creible::Texto(maximo) +
         " m, lo más que puede tener la superficie útil habitable del edificio (" + creible::Texto(*suelo) + " m²)";
}

}  // namespace editor::puentes
