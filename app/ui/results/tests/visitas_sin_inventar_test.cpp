// A visit is what the user enters: looking at the visits page of a project
// without visits stores nothing (the pickers show today's date, none is
// kept) and leaves nothing unsaved; its certificate prints no visit line.
// A date chosen, or a count, is stored and printed.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "app/engine/calculo.h"
#include "app/reports/certificado/variables_interno.h"
#include "app/ui/results/reglas_visitas.h"
#include "app/ui/results/tests/visitas_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirFecha;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;

class VisitasSinInventar : public VisitasPrueba {
 protected:
  // The certificate's visit lines, FECHAVISITA1 to 3, as the print's
  // visits stretch fills them from the building.
  std::array<std::string, 3> LineasDeVisita() {
    Edificio& e = Edif("Viejo");
    const calculo& c = *e.GetCalculo();
    const variables::Entradas in{e,
                                 *e.GetRecinto(0),
                                 c,
                                 e.GetDatosGenerales(),
                                 e.GetVentilacion(),
                                 e.GetLocalizacion(),
                                 c.Base(),
                                 e.GetEstudioModificaciones(),
                                 std::nullopt};
    VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
    modelo.NombreDocumento(principal::prueba::CarpetaCompletaDelPrograma() / "proyectos" / "Visitas.html");
    variables::Visitas(in, modelo);
    std::array<std::string, 3> r{"<no existe>", "<no existe>", "<no existe>"};
    for (const VBLE& v : modelo.ListaVariables)
      for (int k = 0; k < 3; ++k)
        if (v.Nombre == "FECHAVISITA" + std::to_string(k + 1)) r[static_cast<std::size_t>(k)] = v.Valor;
    return r;
  }
};

TEST_F(VisitasSinInventar, MirarNoGuardaNadaYEscribirSi) {
  // What a new building holds: a count of one that nobody chose, no date.
  TResultadosT& r = AbrirCon([](DatosGenerales& d) {
    d.NumeroVisitas = 1;
    d.NumeroObservaciones = 1;
    for (int i = 0; i < reglas_visitas::kNumEntradas; ++i) reglas_visitas::CampoFecha(d, i).clear();
  });
  form->MarcarProyectoGuardado();
  const DatosGenerales antes = Datos();

  // Every sub-page looked at.
  ASSERT_TRUE(ElegirPagina(r.TabSheet23));
  for (ui::TTabSheet* t : {r.TabSheet24, r.TabSheet27, r.TabSheet25, r.TabSheet30, r.TabSheet26})
    ASSERT_TRUE(t->Showing() || ElegirPagina(t)) << t->Name();
  // The page shows the count and today's date as defaults...
  EXPECT_EQ(r.CBVisitas->Text(), "1");
  EXPECT_EQ(r.DateTimePicker1->Date(), rtl::Hoy());
  // ... and keeps none of them.
  EXPECT_TRUE(Datos() == antes);
  EXPECT_FALSE(form->ProyectoModificado());
  EXPECT_TRUE(host.Textos().empty()) << host.Textos().front();
  EXPECT_EQ(LineasDeVisita(), (std::array<std::string, 3>{"", "", ""}));
  SigueConResultados();

  // A date chosen for the first visit: stored and printed.
  ASSERT_TRUE(ElegirPagina(r.TabSheet24));
  ASSERT_TRUE(r.TabSheet27->Showing() || ElegirPagina(r.TabSheet27));
  ASSERT_TRUE(ElegirFecha(r.DateTimePicker1, {9, 10, 2023}));
  EXPECT_EQ(Datos().FechaVisita1, "09/10/2023");
  EXPECT_TRUE(form->ProyectoModificado());
  EXPECT_EQ(LineasDeVisita(), (std::array<std::string, 3>{"Visita1. Fecha: 09/10/2023", "", ""}));

  // Two visits chosen: the second takes the date its picker shows (today's,
  // now confirmed) and prints it.
  ASSERT_TRUE(ElegirItem(r.CBVisitas, 1));
  const std::string hoy = rtl::FormatFecha(rtl::Hoy());
  EXPECT_EQ(Datos().NumeroVisitas, 2.0f);
  EXPECT_EQ(Datos().FechaVisita2, hoy);
  EXPECT_EQ(LineasDeVisita(), (std::array<std::string, 3>{"Visita1. Fecha: 09/10/2023", "Visita2. Fecha: " + hoy, ""}));
  // The observations nobody touched stay undated.
  EXPECT_EQ(Datos().FechaObservacion1, "");
  SigueConResultados();
}

}  // namespace
}  // namespace resultados_prueba
