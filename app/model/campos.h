#pragma once
// Which fields of each record a calculation reads, in one place.
//
// Descriptive fields are data no calculation reads (names, address,
// cadastral references, the certifier's and designer's data, dates, visits,
// observations, interventions, description and measure texts, the
// improvement study): a record that differs from the stored one in these
// fields only is stored without making the building's results stale.
//
// Derived fields are values a run, a save or a check works out from the
// building's own data and stores back (estimated thermal-bridge lengths,
// the compliance figures and inputs, the photovoltaic temperature loss): stored
// through Edificio::GuardarDerivados they keep the results they come from.
// Stored through the ordinary setter they are data like any other (the user
// may give the lengths by hand).
//
// Every other field is read by a calculation: a change clears the results.

#include <tuple>
#include <type_traits>

#include "app/model/composicion.h"
#include "app/model/huecos.h"
#include "app/model/recinto.h"
#include "app/model/registros.h"

namespace campos {

// The lists of a record: tuples of member pointers. A record without a list
// has none of that kind.
template <typename R>
struct Listas {
  static constexpr std::tuple<> Descriptivos() { return {}; }
  static constexpr std::tuple<> Derivados() { return {}; }
};

template <>
struct Listas<DatosGenerales> {
  using D = DatosGenerales;
  static constexpr auto Descriptivos() {
    return std::make_tuple(
        // Names and texts of the building and of the improvement.
        &D::Edificio_Titulo, &D::MedidaMejora, &D::Memo,
        // Address and cadastral references.
        &D::Direccion, &D::EdificioNumero, &D::EdificioEsc, &D::ReferenciaCatastral, &D::Catastro,
        // What the protection keeps unaltered.
        &D::ElementosInalterables,
        // Certifier.
        &D::Certificador_Empresa, &D::Certificador_Apellidos, &D::Certificador_Nombre, &D::Certificador_Direccion,
        &D::Certificador_NIF, &D::Certificador_CP, &D::Certificador_Localidad, &D::Certificador_Provincia,
        &D::Certificador_Telefono, &D::Certificador_Movil, &D::Certificador_CIF, &D::Certificador_email,
        &D::Certificador_Colegio_Profesional, &D::Certificador_Profesion,
        // Designer.
        &D::Proyectista_Apellidos, &D::Proyectista_Nombre, &D::Proyectista_Direccion, &D::Proyectista_NIF,
        &D::Proyectista_CP, &D::Proyectista_Localidad, &D::Proyectista_Provincia, &D::Proyectista_Telefono,
        &D::Proyectista_email, &D::Proyectista_Empresa, &D::Proyectista_N_Colegiado,
        &D::Proyectista_Colegio_Profesional, &D::Proyectista_Profesion,
        // Dates, visits and observations.
        &D::Fecha, &D::FechaVisita1, &D::FechaVisita2, &D::FechaVisita3, &D::FechaObservacion1,
        &D::FechaObservacion2, &D::FechaObservacion3, &D::NumeroVisitas, &D::NumeroObservaciones,
        // The intervention: what it betters, what it touches, its cost and payback.
        &D::CBConfort, &D::CBIluminacion, &D::CBMovilidad, &D::CBSeguridad, &D::CBAccesibilidad, &D::CBIncendios,
        &D::CBSalubridad, &D::CBRuido, &D::CBOtros, &D::Coste, &D::PlazoAmortizacion, &D::CBHuecos,
        &D::CBCubiertas, &D::CBFachadas, &D::CBSuelos, &D::CBMedianeras, &D::CBSombras, &D::CBGeneracionTermica,
        &D::CBRenovables, &D::CBIluminacion2, &D::CBDistribucion, &D::CBRecuperacion, &D::CBOtras,
        &D::CBUsoIntervencion);
  }
  static constexpr auto Derivados() {
    // The HE5 areas and the integral-renovation mark are inputs of the
    // compliance check only; no calculation reads them.
    return std::make_tuple(&D::SuperficieTotalHE5, &D::SuperficieCubiertaHE5, &D::SuperficieCaptadorestermHE5,
                           &D::RehabIntegralHE5, &D::PTcelula_FV);
  }
};

template <>
struct Listas<Construccion> {
  using C = Construccion;
  static constexpr std::tuple<> Descriptivos() { return {}; }
  static constexpr auto Derivados() {
    return std::make_tuple(&C::Long_pilares_Norte, &C::Long_pilares_Oeste, &C::Long_pilares_SurOeste,
                           &C::Long_pilares_Sur, &C::Long_pilares_SurEste, &C::Long_pilares_Este,
                           &C::Perimetro_forjados, &C::Perimetro_cubiertas, &C::Longitud_esquinas_sal_menos_ent,
                           &C::Perimetro_suelo_ext, &C::Perimetro_huecos, &C::Perimetro_suelo_terreno, &C::fRsi_min);
  }
};

// No calculation of the building reads its improvement study: the selection,
// cost and payback of the measures, their texts and the figures the
// improvement studies keep there.
template <>
struct Listas<EstudioModificaciones> {
  using E = EstudioModificaciones;
  static constexpr auto Descriptivos() {
    return std::make_tuple(&E::TextosEstudio1, &E::TextosEstudio2, &E::BloquesReales, &E::BloquesTextos,
                           &E::ValoresFinales, &E::MotivoSinCalificacion);
  }
  static constexpr std::tuple<> Derivados() { return {}; }
};

// The parts of a building that pages write in place (zones, window groups,
// constructions): their names are descriptive.
template <>
struct Listas<Recinto> {
  static constexpr auto Descriptivos() { return std::make_tuple(&Recinto::Nombre); }
  static constexpr std::tuple<> Derivados() { return {}; }
};
template <>
struct Listas<Huecos> {
  static constexpr auto Descriptivos() { return std::make_tuple(&Huecos::Nombre_hueco); }
  static constexpr std::tuple<> Derivados() { return {}; }
};
template <>
struct Listas<composicion> {
  static constexpr auto Descriptivos() { return std::make_tuple(&composicion::NombreComposicion); }
  static constexpr std::tuple<> Derivados() { return {}; }
};

// True when `campo` is in the descriptive list of its record or part.
template <typename R, typename T>
constexpr bool EsDescriptivo(T R::*campo) {
  return std::apply(
      [campo](auto... m) {
        return ([&] {
          if constexpr (std::is_same_v<decltype(m), T R::*>)
            return m == campo;
          else
            return false;
        }() || ...);
      },
      Listas<R>::Descriptivos());
}

// Copies the fields of `lista` from `de` into `a`.
template <typename R, typename Lista>
void Copiar(const Lista& lista, const R& de, R& a) {
  std::apply([&](auto... m) { ((a.*m = de.*m), ...); }, lista);
}

// True when `nuevo` differs from `guardado` in descriptive fields only (also
// when the two are equal).
template <typename R>
bool SoloDescriptivos(const R& guardado, const R& nuevo) {
  R resto = guardado;
  Copiar(Listas<R>::Descriptivos(), nuevo, resto);
  return resto == nuevo;
}

// `guardado` takes the derived fields of `derivado`; the rest stays.
template <typename R>
void CopiarDerivados(const R& derivado, R& guardado) {
  Copiar(Listas<R>::Derivados(), derivado, guardado);
}

}  // namespace campos
