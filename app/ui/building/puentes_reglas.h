#pragma once
// Rules of the thermal-bridge page ("Puentes Térmicos"), without windows:
// the bridge options as the controls show them and as the building stores
// them, the pictures and the controls shown for each set, and the tables of
// the transmittance, temperature-factor and length edits.

#include <array>
#include <optional>
#include <string>

#include "app/model/registros.h"

class Edificio;

namespace editor::puentes {

// Bridge sets (Construccion::Def_Puentes_termicos).
inline constexpr int kNoAislado = 0, kAislado = 1, kContinuo = 2, kDarValores = 4, kLider = 5;
inline constexpr int kSinPilares = 3;  // pillar type without pillars

// The option controls: which of the three radio buttons is checked
// (0 RBPuentesTipicos, 1 RBPuentesEspeciales, 2 RBPuentesLider, -1 none)
// and the items of the four groups.
struct Opciones {
  int boton = 0;
  int forjados = 0;
  int pilar = 0;
  int ventanas = 0;
  int existencia = 0;
  bool operator==(const Opciones&) const = default;
};

// What the controls show for a building's record.
Opciones OpcionesDe(const Construccion& c);
// The record's options after a store of the controls (other fields as they were).
void GuardarOpciones(const Opciones& o, Construccion& c);
// The options of a record made consistent as a show of the page stores
// them: a typical set recomputes what its slab front and pillar type fix.
void NormalizarOpciones(Construccion& c);

// The picture files (under "\bmp\") of a set; an empty pillar picture when
// none is loaded. Nothing for a code that is no set.
struct Imagenes {
  std::string fachada, esquinas, ventana, pilar, terreno;
};
std::optional<Imagenes> ImagenesDe(const Construccion& c);

// What the page shows for a record.
struct Vista {
  bool forjados = true;     // RGForjados (typical sets)
  bool pilar = true;        // RGPuentesPilar
  bool ventanas = true;     // RGPuentesVentanas and BitBtn20
  int topVentanas = 48;     // RGPuentesVentanas top (BitBtn20 16 lower)
  bool existencia = false;  // RGPuentesExistenciaPilares
  bool anchuraPilar = true; // Label84, EAnchuraPilar
  bool imagenPilar = true;  // ImagePilar, EFIP, fiEFIP
  bool editables = false;   // the fourteen edits (white) or read-only (silver)
};
Vista VistaDe(const Construccion& c);

// The fourteen edits of the junctions, in the order of the store.
struct Union {
  const char* transmitancia;  // edit of the linear transmittance
  const char* factor;         // edit of the fRsi
  float Construccion::*ul;
  float Construccion::*fi;
};
const std::array<Union, 7>& Uniones();

// The twelve length edits, in the order of the store.
struct Longitud {
  const char* edit;
  float Construccion::*campo;
};
const std::array<Longitud, 12>& Longitudes();

inline constexpr const char* kEstimados = "Estimados";

// Why a perimeter the lengths page gives (the slab fronts, the roofs', the
// exterior floors', the ground slab's) of `valor` m cannot lie on the floor
// of `e` (longer than any outline it can have, see rangos::PerimetroMaximo);
// empty when it can, for another length, or while the lengths are estimated.
std::string MotivoPerimetro(const Edificio& e, float Construccion::*campo, float valor);
inline constexpr const char* kFacilitados = "Facilitados";
bool Estimados(const Construccion& c);

}  // namespace editor::puentes
