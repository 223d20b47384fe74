// Each number the pages of bridges, walls, roofs and floors store has the
// range the readers check a file against: read from the pages' own rows,
// every field one past its range is named by the range table, and what the
// program's sets of bridges give is inside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "app/ui/building/cubiertas_reglas.h"
#include "app/ui/building/envolvente.h"
#include "app/ui/building/muros_reglas.h"
#include "app/ui/building/puentes_reglas.h"
#include "app/ui/building/suelos_reglas.h"

namespace {

using rangos::FueraDeRango;

// The lines of the check that name `campo` and the file element `hoja`.
int Lineas(const Edificio& e, const std::string& campo, const std::string& hoja) {
  int n = 0;
  for (const FueraDeRango& f : rangos::ValoresFueraDeRango(e)) n += f.campo == campo && f.hoja == hoja ? 1 : 0;
  return n;
}

const rangos::Rango& DeClave(const char* clave) {
  const rangos::Rango* r = rangos::RangoDeClave(clave);
  EXPECT_NE(r, nullptr) << clave;
  static const rangos::Rango kNinguno{0, 0, ""};
  return r != nullptr ? *r : kNinguno;
}

// The bridge edits read their key from the table: it is a key of the key
// table, its range the field's, and one past it is named.
TEST(UnRangoPorCampo, LasEdicionesDeLosPuentesTermicos) {
  std::vector<float Construccion::*> campos;
  for (const editor::puentes::Union& u : editor::puentes::Uniones()) {
    campos.push_back(u.ul);
    campos.push_back(u.fi);
  }
  for (const editor::puentes::Longitud& l : editor::puentes::Longitudes()) campos.push_back(l.campo);
  ASSERT_EQ(campos.size(), 26u);
  for (float Construccion::*m : campos) {
    const rangos::Campo<Construccion>* c = rangos::CampoDe(m);
    ASSERT_NE(c, nullptr) << "un campo de la página no tiene rango";
    SCOPED_TRACE(c->hoja);
    ASSERT_NE(c->clave, nullptr);
    const rangos::Rango& r = DeClave(c->clave);
    EXPECT_EQ(c->rango.minimo, r.minimo);
    EXPECT_EQ(c->rango.maximo, r.maximo);
    EXPECT_EQ(c->rango.unidad, r.unidad);
    // Typed values, with pillars and lengths given.
    for (const float fuera : {r.minimo - 1.0f, r.maximo + 1.0f}) {
      Edificio e;
      Construccion k = e.GetConstruccion();
      k.Def_Puentes_termicos = editor::puentes::kDarValores;
      k.Existencia_pilares = 0;
      k.Longitud_puentes_termicos_modo = editor::puentes::kFacilitados;
      k.*m = fuera;
      e.SetConstruccion(k);
      EXPECT_EQ(Lineas(e, c->rotulo, c->hoja), 1) << fuera;
    }
    Edificio e;
    Construccion k = e.GetConstruccion();
    k.Def_Puentes_termicos = editor::puentes::kDarValores;
    k.*m = r.maximo;
    e.SetConstruccion(k);
    // A floor whose outline is as long as the longest length: 500 000 m²
    // as a strip 1 m wide.
    e.GetRecinto(0)->Suelo_habitable_m2 = 500000;
    EXPECT_EQ(Lineas(e, c->rotulo, c->hoja), 0);
  }
  // A temperature factor is a fraction of the temperature difference.
  const rangos::Rango& fi = rangos::CampoDe(&Construccion::fi_Puentes_forjados)->rango;
  EXPECT_EQ(fi.minimo, 0.0f);
  EXPECT_EQ(fi.maximo, 1.0f);
}

// What the program's sets give for every zone opens without a line: a
// pillar's factor of a set without pillars (100) is no factor to check.
TEST(UnRangoPorCampo, LosConjuntosDePuentesDelProgramaEstanEnSuRango) {
  const char* zonas[] = {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1", "alfa3c", "B2c"};
  int vistos = 0;
  for (const int set : {editor::puentes::kNoAislado, editor::puentes::kAislado, editor::puentes::kContinuo,
                        editor::puentes::kLider})
    for (int pilar = 0; pilar <= editor::puentes::kSinPilares; ++pilar)
      for (int ventana = 0; ventana < 3; ++ventana)
        for (const char* zona : zonas) {
          Construccion c;
          c.Def_Puentes_termicos = set;
          c.Def_Puentes_termicos_pilares = pilar;
          c.Def_Puentes_termicos_ventanas = ventana;
          editor::puentes::NormalizarOpciones(c);
          FunBasPorDefecto().ConstruccionPorDefecto(c, zona);
          for (const editor::puentes::Union& u : editor::puentes::Uniones()) {
            EXPECT_EQ(rangos::MotivoFactor(c, u.fi, c.*u.fi), "") << set << " " << pilar << " " << zona;
            ++vistos;
          }
        }
  EXPECT_GT(vistos, 1000);
  // The same 100 where there are pillars to check is named.
  Construccion c;
  c.Existencia_pilares = 0;
  EXPECT_EQ(rangos::MotivoFactor(c, &Construccion::fi_Puentes_pilares, 1.5f), "1,5 no está entre 0 y 1");
  EXPECT_EQ(rangos::MotivoFactor(c, &Construccion::fi_Puentes_forjados, 100.0f), "100 no está entre 0 y 1");
}

// Every U edit of the walls, roofs and floors pages, by the key its store
// types it with: one past the key is named on its element's slot, the
// key's highest is not.
TEST(UnRangoPorCampo, LasUDeLasPaginasDeMurosCubiertasYSuelos) {
  const rangos::Rango& u = DeClave(rangos::kClaveU);
  int filas = 0;
  for (const auto filasDePagina : {editor::muros::Filas(), editor::cubiertas::Filas(), editor::suelos::Filas()})
    for (const editor::FilaElemento& f : filasDePagina) {
      SCOPED_TRACE(f.clave);
      const editor::ElementoEnvolvente* el = editor::ElementoDeClave(f.clave);
      ASSERT_NE(el, nullptr);
      for (const auto& [valor, lineas] : {std::pair{u.maximo + 1.0f, 1}, std::pair{u.maximo, 0}}) {
        Edificio e;
        e.GetComposicion(el->slot)->U = valor;
        int n = 0;
        for (const FueraDeRango& x : rangos::ValoresFueraDeRango(e)) n += x.campo == "U (W/m2K)" ? 1 : 0;
        EXPECT_EQ(n, lineas) << valor;
      }
      ++filas;
    }
  EXPECT_EQ(filas, 52);
}

// The renovation boxes, the areas outside the facade's first plane and the
// resistance of a floor's insulation.
TEST(UnRangoPorCampo, LasCasillasLasAreasFueraDelPrimerPlanoYLaResistencia) {
  int casillas = 0;
  for (const auto filasDePagina : {editor::muros::Filas(), editor::cubiertas::Filas(), editor::suelos::Filas()})
    for (const editor::FilaElemento& f : filasDePagina) {
      if (f.marca == nullptr) continue;
      SCOPED_TRACE(f.clave);
      std::string hoja;
      for (const Recinto::MarcaRehabilitacion& m : Recinto::MarcasRehabilitacion())
        if (m.campo == f.marca) hoja = m.nombre;
      for (const auto& [valor, lineas] : {std::pair{2, 1}, std::pair{-1, 1}, std::pair{1, 0}}) {
        Edificio e;
        e.GetRecinto(0)->*f.marca = valor;
        EXPECT_EQ(Lineas(e, "Reh.", hoja), lineas) << valor;
      }
      ++casillas;
    }
  EXPECT_EQ(casillas, 46);

  const rangos::Rango& area = DeClave(rangos::kClaveArea);
  int fuera = 0;
  for (const editor::muros::Orientacion& o : editor::muros::Orientaciones()) {
    if (o.fuera == nullptr) continue;
    for (std::size_t k = 0; k < 5; ++k)
      for (const auto& [valor, lineas] : {std::pair{-1.0f, 1}, std::pair{area.maximo + 1.0f, 1}, std::pair{0.0f, 0}}) {
        Edificio e;
        (e.GetRecinto(0)->*o.fuera)[k] = valor;
        int n = 0;
        for (const FueraDeRango& x : rangos::ValoresFueraDeRango(e))
          n += x.campo == "Fuera 1º plano" && x.elemento.find("tipo " + std::to_string(k + 1)) != std::string::npos;
        EXPECT_EQ(n, lineas) << o.sufijo << " " << k << " " << valor;
      }
    ++fuera;
  }
  EXPECT_EQ(fuera, 5);

  const rangos::Rango& ra = DeClave(rangos::kClaveResistencia);
  ASSERT_EQ(editor::suelos::TiposTerreno().size(), 3u);
  for (std::size_t n = 0; n < 3; ++n)
    for (const auto& [valor, lineas] : {std::pair{ra.maximo + 1.0f, 1}, std::pair{-1.0f, 1}, std::pair{ra.maximo, 0}}) {
      Edificio e;
      Construccion c = e.GetConstruccion();
      c.Ra_Resitencia_aislante_m2K_W[n] = valor;
      e.SetConstruccion(c);
      EXPECT_EQ(Lineas(e, "Ra (m2K/W)", "Ra_Resitencia_aislante_m2K_W"), lineas) << n << " " << valor;
    }
}

}  // namespace
