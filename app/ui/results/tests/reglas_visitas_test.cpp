// Rules of the visits page and of the official file command, without the window.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/ui/results/reglas_visitas.h"

namespace {

using namespace reglas_visitas;

TEST(ReglasVisitas, IndiceYSubpaginasDeUnaCuenta) {
  // The sub-pages shown are those the box says: an empty box shows none,
  // a count read above 3 shows "3" and three.
  struct Caso {
    float cuenta;
    int indice;
    bool primera, segunda, tercera;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Caso& c : {Caso{0, -1, false, false, false}, Caso{1, 0, true, false, false}, Caso{2, 1, true, true, false},
                        Caso{3, 2, true, true, true}, Caso{4, 2, true, true, true}, Caso{0.5f, 0, true, false, false},
                        Caso{2.5f, 1, true, true, false}, Caso{-1, -1, false, false, false},
                        Caso{nan, -1, false, false, false}}) {
    SCOPED_TRACE(c.cuenta);
    EXPECT_EQ(IndiceCuenta(c.cuenta), c.indice);
    EXPECT_EQ(Subpaginas(c.cuenta).primera, c.primera);
    EXPECT_EQ(Subpaginas(c.cuenta).segunda, c.segunda);
    EXPECT_EQ(Subpaginas(c.cuenta).tercera, c.tercera);
  }
}

TEST(ReglasVisitas, RellenarFechas) {
  const rtl::Fecha hoy{17, 12, 2026};
  DatosGenerales d;
  d.FechaVisita1 = "5/3/2021";
  d.FechaVisita2 = "2021-03-05";
  d.FechaObservacion2 = "31/12/2020";
  const FechasRellenadas f = RellenarFechas(d, hoy);
  EXPECT_EQ(f.fechas[0], (rtl::Fecha{5, 3, 2021}));
  EXPECT_EQ(f.fechas[1], hoy);
  EXPECT_EQ(f.fechas[4], (rtl::Fecha{31, 12, 2020}));
  for (int i : {2, 3, 5}) EXPECT_EQ(f.fechas[static_cast<size_t>(i)], hoy);
  EXPECT_EQ(f.invalidas, std::vector<int>{1});
  // Shown, not stored: the record is the caller's, untouched (the function
  // takes it read-only); the empty fields show today's date.
  EXPECT_EQ(AvisoFechasInvalidas(d, f.invalidas),
            "La fecha guardada de la visita 2 («2021-03-05») no es una fecha válida (dd/mm/aaaa). Se muestra la fecha "
            "de hoy y el texto guardado se conserva hasta que se elija otra fecha.");
  EXPECT_EQ(AvisoFechasInvalidas(d, {}), "");
  d.FechaObservacion3 = "mañana";
  EXPECT_NE(AvisoFechasInvalidas(d, {1, 5}).find("visita 2 («2021-03-05») y de la observación 3 («mañana»)"),
            std::string::npos);
}

TEST(ReglasVisitas, GuardarCuenta) {
  const std::array<rtl::Fecha, 3> pickers = {rtl::Fecha{1, 2, 2023}, rtl::Fecha{3, 4, 2023}, rtl::Fecha{5, 6, 2023}};
  struct Caso {
    bool visitas;
    int indice;
    float cuenta;
    std::array<const char*, 3> fechas;
  };
  for (const Caso& c : {Caso{true, 0, 1, {"01/02/2023", "", ""}}, Caso{true, 2, 3, {"01/02/2023", "03/04/2023", "05/06/2023"}},
                        Caso{false, 1, 2, {"01/02/2023", "03/04/2023", ""}}, Caso{false, -1, 0, {"", "", ""}}}) {
    DatosGenerales d;
    for (int i = 0; i < kNumEntradas; ++i) CampoFecha(d, i) = "09/09/2009";
    d.Memo[3][0] = "texto";
    const DatosGenerales antes = d;
    GuardarCuenta(d, c.visitas, c.indice, pickers);
    SCOPED_TRACE(c.indice);
    EXPECT_EQ(c.visitas ? d.NumeroVisitas : d.NumeroObservaciones, c.cuenta);
    EXPECT_EQ(c.visitas ? d.NumeroObservaciones : d.NumeroVisitas, 0.0f);
    const int primera = c.visitas ? 0 : 3, otra = c.visitas ? 3 : 0;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(CampoFecha(d, primera + k), c.fechas[static_cast<size_t>(k)]);
      EXPECT_EQ(CampoFecha(d, otra + k), "09/09/2009");
    }
    EXPECT_EQ(d.Memo, antes.Memo);
  }
}

TEST(ReglasVisitas, GuardarCuentaConservaUnTextoQueNoEsFecha) {
  // The picker of an unreadable stored date shows today's date; a new count
  // does not write that date over the text nobody replaced.
  const std::array<rtl::Fecha, 3> pickers = {rtl::Fecha{1, 2, 2023}, rtl::Fecha{17, 12, 2026}, rtl::Fecha{5, 6, 2023}};
  DatosGenerales d;
  d.FechaVisita1 = "09/09/2009";
  d.FechaVisita2 = "2021-03-05";
  GuardarCuenta(d, true, 2, pickers);
  EXPECT_EQ(d.FechaVisita1, "01/02/2023");
  EXPECT_EQ(d.FechaVisita2, "2021-03-05");
  EXPECT_EQ(d.FechaVisita3, "05/06/2023");
  // Out of use it is stored empty, as every other date.
  GuardarCuenta(d, true, 0, pickers);
  EXPECT_EQ(d.FechaVisita2, "");
  EXPECT_EQ(d.NumeroVisitas, 1.0f);
}

TEST(ReglasVisitas, CadaCajaSuMarca) {
  const std::array<bool DatosGenerales::*, 13> enOrden = {
      &DatosGenerales::CBHuecos,       &DatosGenerales::CBCubiertas,   &DatosGenerales::CBFachadas,
      &DatosGenerales::CBSuelos,       &DatosGenerales::CBMedianeras,  &DatosGenerales::CBSombras,
      &DatosGenerales::CBGeneracionTermica, &DatosGenerales::CBRenovables, &DatosGenerales::CBIluminacion2,
      &DatosGenerales::CBDistribucion, &DatosGenerales::CBRecuperacion, &DatosGenerales::CBOtras,
      &DatosGenerales::CBUsoIntervencion};
  DatosGenerales d;
  for (size_t k = 0; k < enOrden.size(); ++k) EXPECT_EQ(Intervencion(d, kCajasEnOrden[k]), &(d.*enOrden[k])) << k;
  EXPECT_EQ(Intervencion(d, 0), nullptr);
  EXPECT_EQ(Intervencion(d, 14), nullptr);
}

TEST(ReglasVisitas, PrimeraCondicionQueFalta) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(FaltaParaFicheroCompleto(true, true, 1), "");
  EXPECT_EQ(FaltaParaFicheroCompleto(false, false, 0), kFaltanAdministrativos);
  EXPECT_EQ(FaltaParaFicheroCompleto(true, false, 0), kFaltaCatastro);
  EXPECT_EQ(FaltaParaFicheroCompleto(true, true, 0), kFaltanVisitas);
  EXPECT_EQ(FaltaParaFicheroCompleto(true, true, nan), kFaltanVisitas);
  EXPECT_NE(std::string(kEscritoCorto).find("'_certi.xml'               ! ATENCION !  SE GENERA"), std::string::npos);
}

}  // namespace
