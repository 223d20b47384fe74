#pragma once
// The buildings of one project and which of them is active: the base
// building "Viejo", up to five improved variants "Mejora_1" .. "Mejora_5" and,
// during a certification, the reference building "Referencia". Every window
// and the engine work on the active building; to work on another one they
// activate it for a scope (ActivacionTemporal), which puts the previous one
// back on every path.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/model/edificio.h"

class GestorEdifActivo {
 public:
  // Slot names, in the holder's order.
  static constexpr std::array<const char*, 7> NombresEdificios = {"Viejo",    "Referencia", "Mejora_1", "Mejora_2",
                                                                   "Mejora_3", "Mejora_4",   "Mejora_5"};
  static constexpr int MaxEdificios = 6;  // Viejo and five variants

  // No building, no active building.
  GestorEdifActivo();
  ~GestorEdifActivo();
  GestorEdifActivo(const GestorEdifActivo&) = delete;
  GestorEdifActivo& operator=(const GestorEdifActivo&) = delete;

  // The active building (null while there is none). Read only: the active
  // building changes through ActivarEdificio and the operations below.
  Edificio* const& activo;

  // Makes the building of that slot active. An empty slot or a name outside
  // the table is refused: nothing changes and the result is false.
  bool ActivarEdificio(const std::string& nombre);
  bool SeleccionarEdificio(const std::string& nombre) { return ActivarEdificio(nombre); }
  // True when that slot holds the active building (an empty slot never does).
  bool EsActivo(const std::string& nombre) const;
  // 1 plus the variants in use ("Viejo" always counts, "Referencia" never).
  int NumEdificios() const;
  // The building of a slot; null when empty or unknown.
  Edificio* GetEdificio(const std::string& nombre) const;
  // The slot name of the active building; empty when there is none.
  std::string NombreActivo() const;

  // Destroys every building (Viejo, Referencia, Mejora_1 .. Mejora_5); no
  // active building.
  void BorrarTodos();
  // Only a new default "Viejo", active.
  void Reiniciar();
  // As Reiniciar, keeping the active building's location and local
  // conditions in the new "Viejo" (plain Reiniciar when none is active).
  void ReiniciarConservandoLocalizacion();
  // For "Mejora_1" .. "Mejora_5": a new default building in that slot
  // (replacing any), active. Another name: false, nothing changes.
  bool CrearMejora(const std::string& nombre);
  // A copy of the active building into the first free variant slot, active:
  // a variant of the building's base ("Viejo", or the added building the
  // active one is or comes from).
  // False (nothing changes) when the five are in use or none is active.
  bool DuplicarActivo();
  // A fresh copy, as the reference building (replacing any), of the building
  // the active one is rated against (OrigenReferencia). The copy keeps the
  // origin of the building it was made for, so it is simulated at that
  // building's pressure, place and zone. The active building stays; when it
  // was the old reference, the new one is. False when there is no "Viejo".
  bool CrearReferencia();
  // The base of `e`, whose copy CrearReferencia makes for it: "Viejo" for the
  // base and its variants, the added building itself or the one it was
  // copied from for a building of an added origin.
  const Edificio* OrigenReferencia(const Edificio* e) const;
  // The same building, to change what the base holds for its origin.
  Edificio* BaseDe(const Edificio* e) { return const_cast<Edificio*>(OrigenReferencia(e)); }
  // Makes `variante` a variant of `base` ("Viejo" or an added building; a
  // variant of a variant is one of its base). False, nothing changed, for an
  // empty or unknown slot, the reference, "Viejo" as the variant, or one
  // slot for both.
  bool HacerVariante(const std::string& variante, const std::string& base);
  // What a project file keeps of a building's origin: kBaseAnadida for an
  // added base, kVarianteDeViejo for a variant of "Viejo", k >= 1 for a
  // variant of the added base that the file holds k-th after "Viejo" (the
  // file holds the buildings in slot order). 0 for "Viejo" itself, an empty
  // or unknown slot; a file read back gives 0 to a building it names no
  // base for.
  static constexpr int kBaseAnadida = -1;
  static constexpr int kVarianteDeViejo = -2;
  int BaseEnFichero(const std::string& nombre) const;
  // The relations a file kept, given back to the buildings read from it, in
  // the file's order (`nombres`, the file's base first; `bases` as
  // BaseEnFichero wrote them). With `anadidos` the file is added to a project:
  // its base is an added base. A relation the file holds (a mark of an added
  // base, a base named: the file's own or an added base of the file) is
  // read as it was saved, which changes nothing a building was rated on: the
  // figures its file held stay. A building whose file names no base for it
  // (0: every earlier release, a base position that names no added base of
  // the file) is read under the base before it
  // in the file that it was copied from: a copy holds its source's use (the
  // main window's use and the use text) and its spaces (each zone's name
  // and floor area) until they are changed, so the bases before it it is
  // most like are looked at first (Parecido), and of those the one at its
  // place. Reading never moves a building, and a variant stands where its
  // base stands: a building most like bases that all stand elsewhere is an
  // added base of its own where it stands. Where nothing tells (like no
  // base, or as like two at its place) it is read by its place: a variant
  // of the file's base where it stands at that base's place (MismoLugar),
  // else of the nearest base of its own before it at its place, else an
  // added base itself. Each building read otherwise than as a variant of
  // the file's base that is most like it, in the file's order, for the open
  // to name; a building the reader decided so (not as a variant of the
  // file's base it stands with and is most like) loses the figures its file
  // held.
  struct Parecido {
    bool uso = false, espacios = false;
    int Grado() const { return static_cast<int>(uso) + static_cast<int>(espacios); }
  };
  // What `e` holds of `base` that a copy keeps of its source.
  static Parecido ParecidoA(const Edificio& e, const Edificio& base);
  struct BaseParecida {
    std::string base;  // slot name
    Parecido parecido;
  };
  struct LeidoSinBase {
    std::string edificio, base;  // slot names; the same for an added base of its own
    // The bases before it it is most like, and what it shares with each;
    // none when it shares nothing with any.
    std::vector<BaseParecida> parecidos;
    // Read under the one of them at its place; as an added base, all of
    // them standing elsewhere; by its place, nothing telling.
    enum class Como { PorSuParecido, ParecidoEnOtroLugar, PorSuLugar } como = Como::PorSuLugar;
  };
  std::vector<LeidoSinBase> EnlazarLeidos(const std::vector<std::string>& nombres, const std::vector<int>& bases,
                                          bool anadidos);
  // A variant stands where its base stands: every variant whose base is
  // another building takes its base's place (Edificio::TomarLugarDe); after
  // EnlazarLeidos only a variant whose file named its base can be elsewhere. The
  // reference is a fresh copy of its base, made for each run, and is left as
  // the run made it. What each variant that moved held before, in slot
  // order, so that an open can name it.
  struct LugarTomado {
    std::string variante, base;  // slot names
    Localizacion antes;
    std::string codigoPostalAntes;
    bool zonaModificadaAntes = false;
  };
  std::vector<LugarTomado> LlevarLugaresAVariantes();
  // The building that deleting "Viejo" makes "Viejo": its first variant
  // left, else "Mejora_1" (null when there is none).
  const Edificio* SucesorDeViejo() const;
  // Destroys the named building; later variants move down one slot (the
  // buildings themselves move, with all their data and calculation
  // objects, and the engine's files of each slot move with them: a building
  // whose files could not follow loses its results). After deleting a
  // variant "Viejo" is active; after deleting "Viejo" its first variant left
  // (else the former "Mejora_1", with the buildings of its origin) is
  // "Viejo" and active, the variants after it moving down. Deleting an added
  // base makes its first copy left the added base. Every building rated
  // against the one deleted loses its results and the figures its file held
  // (it is rated against another building now), as does every one whose
  // origin changed; each that held some is marked so
  // (Edificio::CifrasBorradas). Deleting "Viejo" while
  // there is no "Mejora_1" is refused (a project keeps a building), as is an
  // unknown name or an empty slot: false.
  bool EliminarEdificio(const std::string& nombre);

  // A new copy of a building (the Edificio copy constructor).
  static std::unique_ptr<Edificio> ClonarEdificio(const Edificio& e);

 private:
  friend class ActivacionTemporal;
  static int Slot(const std::string& nombre);  // -1 when unknown
  int SlotDe(const Edificio* e) const;         // -1 when not held
  // Every building of an added origin has its base: one whose base is gone
  // takes the first copy left; those of the building in "Viejo" are of the
  // project's base.
  void SanearOrigenes();

  static constexpr int kViejo = 0, kReferencia = 1, kMejora1 = 2;
  std::array<std::unique_ptr<Edificio>, 7> slots_;
  Edificio* activo_ = nullptr;
};

// Activates a building for a scope and puts the previously active one back
// when the scope ends, also when it ends by an exception. When the previous
// building has been destroyed meanwhile, the building now in its slot (or
// else "Viejo") becomes active.
class ActivacionTemporal {
 public:
  // Only remembers the active building (for code that activates several).
  explicit ActivacionTemporal(GestorEdifActivo& gestor);
  // Remembers, then activates `nombre`; Activado() says whether it could.
  ActivacionTemporal(GestorEdifActivo& gestor, const std::string& nombre);
  ~ActivacionTemporal();
  ActivacionTemporal(const ActivacionTemporal&) = delete;
  ActivacionTemporal& operator=(const ActivacionTemporal&) = delete;

  bool Activado() const { return activado_; }

 private:
  GestorEdifActivo& gestor_;
  Edificio* anterior_;
  int slotAnterior_;
  bool activado_ = false;
};
