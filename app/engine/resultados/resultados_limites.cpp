// Code limits of a building: heating and cooling demand and the HE0 limits
// of primary energy.
//
// Zones the program offers that the limit tables do not list (the Canary
// zones other than "alfa3c", "A2c", "B2c", "B3c", "C2c" and "C3c") take the
// limits of the group of their winter letter; a summer 4 in groups A to C
// has the cooling limit 20. A zone the program does not offer gets limits of
// 0 (no limit to compare with).
//
// The extra-peninsular factors of HE0 (residential 1.25 on the non-renewable
// and 1.15 on the total limit, other uses 1.4 on both) apply, as CTE DB-HE
// 2019 has it, to every building in Illes Balears, the Canary Islands,
// Ceuta and Melilla, whatever its zone code: by the territory of its
// province, never by the code (a code of another territory is refused
// before the run).

#include <string>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/entry/funbas.h"

namespace {

enum class GrupoHE0 { Ninguno, Alfa, A, B, C, D, E };

bool EsUno(const std::string& zona, std::initializer_list<const char*> lista) {
  for (const char* z : lista)
    if (zona == z) return true;
  return false;
}

// The group of a listed zone.
GrupoHE0 GrupoListado(const std::string& z) {
  if (z == "alfa3c") return GrupoHE0::Alfa;
  if (EsUno(z, {"A3", "A4", "A2c"})) return GrupoHE0::A;
  if (EsUno(z, {"B3", "B4", "B2c", "B3c"})) return GrupoHE0::B;
  if (EsUno(z, {"C1", "C2", "C3", "C4", "C2c", "C3c"})) return GrupoHE0::C;
  if (EsUno(z, {"D1", "D2", "D3"})) return GrupoHE0::D;
  if (z == "E1") return GrupoHE0::E;
  return GrupoHE0::Ninguno;
}

// The Canary zones the program offers beyond the listed ones.
GrupoHE0 GrupoCanarioNoListado(const std::string& z) {
  if (EsUno(z, {"alfa1c", "alfa2c", "alfa4c"})) return GrupoHE0::Alfa;
  if (EsUno(z, {"A1c", "A3c", "A4c"})) return GrupoHE0::A;
  if (EsUno(z, {"B1c", "B4c"})) return GrupoHE0::B;
  if (EsUno(z, {"C1c", "C4c"})) return GrupoHE0::C;
  if (EsUno(z, {"D1c", "D2c", "D3c"})) return GrupoHE0::D;
  if (z == "E1c") return GrupoHE0::E;
  return GrupoHE0::Ninguno;
}

}  // namespace

void calculo::LimitesHE0() {
  const float CFI = FunBas->CargaInternaMedia();
  const Edificio& activo = resultados::Activo(*edificio);
  const DatosGenerales dg = activo.GetDatosGenerales();
  const Localizacion loc = activo.GetLocalizacion();
  BaseCalculo b = edificio->GetCalculo()->Base();
  const std::string& zona = loc.ZonaClimatica;

  GrupoHE0 grupo = GrupoListado(zona);
  if (grupo == GrupoHE0::Ninguno) grupo = GrupoCanarioNoListado(zona);
  const bool extrapeninsular = resultados::TerritorioDeProvincia(loc.Provincia) != resultados::Territorio::Peninsula;
  const bool veranoCuatro = !zona.empty() && zona.size() >= 2 && zona[1] == '4';

  float base = 0, recargo = 0, refrigeracion = 0;
  float nrNuevo = 0, totNuevo = 0, nrExistente = 0, totExistente = 0;
  float constanteNR = 0, constanteTotal = 0;
  switch (grupo) {
    case GrupoHE0::Alfa:
      base = 15, recargo = 0, refrigeracion = 15;
      nrNuevo = 20, totNuevo = 40, nrExistente = 40, totExistente = 55;
      constanteNR = 70, constanteTotal = 165;
      break;
    case GrupoHE0::A:
      base = 15, recargo = 0, refrigeracion = veranoCuatro ? 20.0f : 15.0f;
      nrNuevo = 25, totNuevo = 50, nrExistente = 50, totExistente = 75;
      constanteNR = 55, constanteTotal = 155;
      break;
    case GrupoHE0::B:
      base = 15, recargo = 0, refrigeracion = veranoCuatro ? 20.0f : 15.0f;
      nrNuevo = 28, totNuevo = 56, nrExistente = 55, totExistente = 80;
      constanteNR = 50, constanteTotal = 150;
      break;
    case GrupoHE0::C:
      base = 20, recargo = 1000, refrigeracion = veranoCuatro ? 20.0f : 15.0f;
      nrNuevo = 32, totNuevo = 64, nrExistente = 65, totExistente = 90;
      constanteNR = 35, constanteTotal = 140;
      break;
    case GrupoHE0::D:
      base = 27, recargo = 2000, refrigeracion = 15;
      nrNuevo = 38, totNuevo = 76, nrExistente = 70, totExistente = 105;
      constanteNR = 20, constanteTotal = 130;
      break;
    case GrupoHE0::E:
      base = 40, recargo = 3000, refrigeracion = 15;
      nrNuevo = 43, totNuevo = 86, nrExistente = 80, totExistente = 115;
      constanteNR = 10, constanteTotal = 120;
      break;
    case GrupoHE0::Ninguno:
      break;
  }

  float noRenovable = 0.0f, total = 0.0f;
  if (grupo != GrupoHE0::Ninguno) {
    if (dg.PerfilUso >= 3) {
      noRenovable = 8.0f * CFI + constanteNR;
      total = 9.0f * CFI + constanteTotal;
      if (extrapeninsular) {
        noRenovable = noRenovable * 1.4f;
        total = total * 1.4f;
      }
    } else {
      const bool nuevo =
          dg.ModoTrabajo == "Nuevo" || (dg.ModoTrabajo == "Existente" && dg.Reforma == "Ampliación");
      noRenovable = nuevo ? nrNuevo : nrExistente;
      total = nuevo ? totNuevo : totExistente;
      if (extrapeninsular) {
        noRenovable = noRenovable * 1.25f;
        total = total * 1.15f;
      }
    }
  }
  // No floor area: the surcharge per m2 cannot be spread and is left out.
  b.DCALLIM = resultados::Cociente(recargo, resultados::SuperficiePrimerRecinto(activo)) + base;
  b.DREFLIM = refrigeracion;
  b.CEPNRENLIM = noRenovable;
  b.CEPTOTLIM = total;
  edificio->GetCalculo()->Base() = b;
}
