// What the walls, roofs and floors pages share: their row list, the types
// in use, the store of the "Reh." boxes and of a group's airtightness level.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "app/ui/building/envolvente.h"
#include "app/ui/building/tests/envolvente_prueba.h"
#include "app/ui/building/tests/formulario_prueba.h"

namespace editor::prueba {
namespace {

using R = Recinto;

struct Tipo {
  FilaElemento fila;
};

constexpr FilaElemento Fila(const char* clave, const char* casilla = nullptr, int Recinto::*marca = nullptr) {
  return {clave, "U", "Nombre", "SB", casilla, marca, "Imagen"};
}

constexpr Tipo kPrimeros[] = {{Fila("A1")}, {Fila("A2")}};
constexpr Tipo kSegundos[] = {{Fila("B1")}};
constexpr FilaOtros kOtros[] = {
    {"Uno", {{Fila("O1g1"), Fila("O1g2")}}, {nullptr, nullptr}, nullptr, nullptr},
    {"Dos", {{Fila("O2g1"), Fila("O2g2")}}, {nullptr, nullptr}, nullptr, nullptr},
};

std::vector<std::string> Claves(std::span<const FilaElemento> filas) {
  std::vector<std::string> v;
  for (const FilaElemento& f : filas) v.emplace_back(f.clave);
  return v;
}

TEST(EnvolventeComun, PageRowsAreTheTypesThenEachGroupOfTheOtherRows) {
  const auto filas = FilasDePagina<7>(kOtros, kPrimeros, kSegundos);
  EXPECT_EQ(Claves(filas), (std::vector<std::string>{"A1", "A2", "B1", "O1g1", "O2g1", "O1g2", "O2g2"}));
  // A list too short for its rows is a fault of the table, not a silent cut.
  EXPECT_THROW(FilasDePagina<6>(kOtros, kPrimeros, kSegundos), std::out_of_range);
}

TEST(EnvolventeComun, TheFirstTypeIsAlwaysInUseTheOthersUpToTheSelector) {
  struct Caso {
    std::size_t tipo;
    int ultimo;
    bool enUso;
  };
  const Caso casos[] = {{0, 0, true}, {0, -1, true}, {1, 0, false}, {1, 1, true},
                        {2, 1, false}, {2, 2, true}, {4, 4, true}, {4, 3, false}};
  for (const Caso& c : casos) EXPECT_EQ(TipoEnUso(c.tipo, c.ultimo), c.enUso) << c.tipo << " " << c.ultimo;
}

class EnvolventeComunEdificio : public PruebaEditor {
 protected:
  Edificio e;
};

TEST_F(EnvolventeComunEdificio, RehBoxesAreStoredIntoTheirMarksOfTheFirstZone) {
  e.GetRecinto(0)->RMuroExt1Reh = 0;
  e.GetRecinto(0)->RMuroExt2Reh = 1;
  const FilaElemento filas[] = {Fila("MuroExt1", "CBMuroExt1", &R::RMuroExt1Reh),
                                Fila("MuroExt2", "CBMuroExt2", &R::RMuroExt2Reh), Fila("MuroExt6")};
  FormularioDePrueba f;
  f.marcas["CBMuroExt1"] = true;
  f.marcas["CBMuroExt2"] = false;
  GuardarMarcas(f, e, filas);
  EXPECT_EQ(e.GetRecinto(0)->RMuroExt1Reh, 1);
  EXPECT_EQ(e.GetRecinto(0)->RMuroExt2Reh, 0);
}

TEST_F(EnvolventeComunEdificio, AGroupsLevelIsStoredAtOnceAndNothingOutOfRange) {
  const std::array<int, 2> muros = e.GetConstruccion().Renovacion_Otro_Local;
  CambiarNivelGrupo(e, &Construccion::Renovacion_Otro_Local_suelo, 1, 3);
  CambiarNivelGrupo(e, &Construccion::Renovacion_Otro_Local_suelo, 0, 2);
  EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local_suelo, (std::array<int, 2>{2, 3}));
  EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local, muros);
  for (const auto& [grupo, nivel] : {std::pair{-1, 1}, std::pair{2, 1}, std::pair{0, -1}})
    CambiarNivelGrupo(e, &Construccion::Renovacion_Otro_Local_suelo, grupo, nivel);
  EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local_suelo, (std::array<int, 2>{2, 3}));
}

}  // namespace
}  // namespace editor::prueba
