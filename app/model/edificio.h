#pragma once
// One building of a project (the base building, an improved variant or the
// reference building): its records, its zones, window groups, 52
// construction slots, shared materials and installation systems, and its
// calculation object.
//
// Records travel by value (getter copy, setter stores the whole record; the
// hourly steps read the general data in place);
// part objects travel by pointer and are edited in place. A building is
// copied deeply: the copy shares nothing with its source.
//
// Stored results. Every change of data a calculation reads (a setter whose
// record differs from the stored one in such data, adding or removing a
// zone, window group, material layer, system or installation, a new window
// count, a system's service or areas) goes through InvalidarResultados(),
// the one place that marks the building's results stale: it clears the
// model's "has results" flag and asks the engine to zero the stored results
// of the calculation object. Descriptive data (campos.h: names, address,
// certifier, dates, texts, the improvement study, a system's name) are
// stored and keep the results. A page that writes a field of a zone, window
// group, construction, material or installation in place calls
// InvalidarResultados() itself. Values derived from the building's own data
// keep the results: a run writes them inside an EscrituraCalculo scope,
// anybody else stores them with GuardarDerivados.
//
// The calculation object belongs to the engine. The engine installs its
// hooks (InstalarGanchosCalculo); from then on every building the model
// makes, new or copied, gets a fresh calculation object of its own, and the
// building destroys it with itself. Nobody else constructs one for a
// building the model made (the building accepts one only).

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/model/campos.h"
#include "app/model/composicion.h"
#include "app/model/huecos.h"
#include "app/model/recinto.h"
#include "app/model/registros.h"
#include "app/model/sistema_residencial.h"

class calculo;  // the engine's calculation object
class Edificio;
struct CifrasLeidas;  // a run's figures as a project file held them (app/project)

// What the engine provides so that the model can own its calculation objects
// without knowing them.
struct GanchosCalculo {
  // Builds a calculation object for the building; the object registers
  // itself with Edificio::SetCalculo.
  void (*Crear)(Edificio&) = nullptr;
  // Destroys a calculation object.
  void (*Destruir)(calculo*) = nullptr;
  // Zeroes the stored results of a calculation object, so that the next run
  // simulates its building again.
  void (*BorrarResultados)(calculo&) = nullptr;
  // A building changes slots (a variant deleted, the later ones move down):
  // the files the engine keeps for slot `de` become those of slot `a`. With
  // `a` null the building of `de` is gone and so are its files. False when
  // the files could not follow the building: it then loses its results.
  bool (*MoverFicheros)(const char* de, const char* a) = nullptr;
};

// Installs the hooks; returns the previous ones.
GanchosCalculo InstalarGanchosCalculo(const GanchosCalculo& ganchos);
const GanchosCalculo& GanchosCalculoInstalados();

// Installs hooks for a scope (tests) and restores the previous ones.
class GanchosCalculoActuales {
 public:
  explicit GanchosCalculoActuales(const GanchosCalculo& g) : anteriores_(InstalarGanchosCalculo(g)) {}
  ~GanchosCalculoActuales() { InstalarGanchosCalculo(anteriores_); }
  GanchosCalculoActuales(const GanchosCalculoActuales&) = delete;
  GanchosCalculoActuales& operator=(const GanchosCalculoActuales&) = delete;

 private:
  GanchosCalculo anteriores_;
};

// Destroys a building's calculation object through the engine hook that was
// in force when it was registered.
struct EliminadorCalculo {
  void (*destruir)(calculo*) = nullptr;
  void operator()(calculo* c) const {
    if (destruir) destruir(c);
  }
};

class Edificio {
 public:
  static constexpr int NumComposiciones = 52;

  // A new default building: 52 empty constructions named "No definido", one
  // default zone, one default window group, no materials, no systems, the
  // default records, and a calculation object when the engine is installed.
  Edificio();
  // A deep copy of every record, zone, window group (re-pointed to the
  // copy's zones), system and construction (with new materials; equal
  // materials collapse into one, unused ones are not copied). The second
  // text table of the improvement study stays empty. The copy gets a fresh
  // calculation object of its own (no results).
  Edificio(const Edificio& origen);
  Edificio& operator=(const Edificio&) = delete;
  ~Edificio();

  // --- Records -------------------------------------------------------------
  Localizacion GetLocalizacion() const { return localizacion_; }
  void SetLocalizacion(const Localizacion& l);
  CondicionesLocalidad GetCondicionesLocalidad() const { return condiciones_; }
  void SetCondicionesLocalidad(const CondicionesLocalidad& c);
  ObstaculosRemotos GetObstaculosRemotos() const { return obstaculos_; }
  void SetObstaculosRemotos(const ObstaculosRemotos& o);
  DatosGenerales GetDatosGenerales() const { return datos_; }
  // The stored record itself, read only: for the hourly steps, which read a
  // few fields every hour and must not copy the whole record for that.
  const DatosGenerales& ConsultarDatosGenerales() const { return datos_; }
  // Stores every field; of the arrays indexed from 1 only elements 1..24,
  // 1..365 and 1..12 (element 0 keeps the building's value).
  void SetDatosGenerales(const DatosGenerales& d);
  Ventilacion GetVentilacion() const { return ventilacion_; }
  const Ventilacion& ConsultarVentilacion() const { return ventilacion_; }
  void SetVentilacion(const Ventilacion& v);
  Construccion GetConstruccion() const { return construccion_; }
  void SetConstruccion(const Construccion& c);
  EstudioModificaciones GetEstudioModificaciones() const { return estudio_; }
  void SetEstudioModificaciones(const EstudioModificaciones& e);
  // Derived values (campos.h): only the derived fields of the record are
  // taken, and the results stay as they are.
  void GuardarDerivados(const DatosGenerales& d);
  void GuardarDerivados(const Construccion& c);
  // The embedded installation record (read only; NEquipos 1, the rest 0).
  Instalaciones GetInstalaciones() const { return instalacion_; }

  // Where the building comes from. The project's base "Viejo" and its
  // variants are of origin 0. A building brought into the project with
  // "Añadir" is a base of its own (Anadido): rated against a reference made
  // from itself, at its own pressure, place and zone; it takes an origin
  // number no other building of the program has had, and its "Duplicar"
  // copies and its reference take that number without the mark. A copy
  // keeps both (the holder's duplicate makes the copy a variant).
  bool Anadido() const { return anadido_; }
  int Origen() const { return origen_; }
  // How a building takes its origin: a change of what it is rated against
  // (its results go), or its file's relation read as the file holds it
  // (nothing it was rated on changes: the figures its file held stay).
  enum class Enlace { Cambiado, ComoSeGuardo };
  // True: a base of its own, with a new origin (an added base stays as it
  // is). False: of the project's base, origin 0. A change of its reference
  // clears its results.
  void MarcarAnadido(bool anadido, Enlace enlace = Enlace::Cambiado);
  // A variant of `base`: its origin, without the mark.
  void HacerVarianteDe(const Edificio& base, Enlace enlace = Enlace::Cambiado);
  // A variant of an added building that becomes the base of its origin (its
  // base was deleted).
  void HacerBase();
  // The «Modificar Zona climática» of a building of its own origin (the
  // project's box decides for origin 0). A copy keeps it.
  bool ZonaModificada() const { return zonaModificada_; }
  void MarcarZonaModificada(bool modificada) { zonaModificada_ = modificada; }

  // The place a variant shares with its base: province, municipality,
  // altitude, pressure, climate and radiation zones, the climate data set
  // (ConjuntoDeDatos of the postal code) and «Modificar Zona climática». The
  // postal code itself and the summer months are the building's own; the
  // latitude is the weather year's, which each run reads for the zone.
  bool MismoLugar(const Edificio& otro) const;
  // Takes `otro`'s place; a change of what a calculation reads clears the
  // results, as the setters do. False when it was there already.
  bool TomarLugarDe(const Edificio& otro);

  // --- Zones -----------------------------------------------------------------
  int NumRecintos() const { return static_cast<int>(recintos_.size()); }
  // Positions 0..NumRecintos()-1; another position throws std::out_of_range.
  Recinto* GetRecinto(int posicion) const;
  // Adopts a zone made with new: appends it and becomes its owner, unless it
  // is listed already. A zone of another building leaves that one first.
  void AnadirRecinto(Recinto* zona);
  // Takes a zone out of the list without destroying it (the caller owns it
  // again). Window entries that named it move to the first remaining zone,
  // or are dropped when no zone remains.
  void QuitarRecinto(Recinto* zona);
  // Takes the zone at that position out, as QuitarRecinto, and destroys it.
  void BorrarRecinto(int posicion);
  // Position of the zone; NumRecintos() when it is not listed.
  int IndiceRecinto(const Recinto* zona) const;

  // --- Window groups -------------------------------------------------------
  int NumHuecos() const { return static_cast<int>(huecos_.size()); }
  Huecos* GetHuecos(int posicion) const;
  // Adopts a group (the Huecos constructor calls it): appends it and becomes
  // its owner, unless it is listed already. A group of another building
  // leaves that one, and its window entries move to this building's zone at
  // the same position (the first zone when there is none at that position).
  void AnadirHuecos(Huecos* grupo);
  // Takes a group out of the list without destroying it (the caller owns it).
  void QuitarHuecos(Huecos* grupo);
  void BorrarHuecos(int posicion);

  // --- Constructions and materials -----------------------------------------
  // Slots 0..51 (the element type numbering of the catalogue).
  composicion* GetComposicion(int slot) const;
  // Empties the slot ("No definido", U 0, no layers) and destroys every
  // material that no construction uses any more.
  void VaciarComposicion(int slot);
  int NumMateriales() const { return static_cast<int>(materiales_.size()); }
  material* GetMaterial(int posicion) const;
  // Takes a material made with new. When an equal material (EsIgual) is
  // listed, `m` is destroyed and the listed one used; otherwise `m` is
  // appended. With a construction, a layer of the material used is appended
  // to it. Returns the material used; `m` must not be used afterwards.
  material* AnadirMaterial(material* m, composicion* c);
  // Position of the first listed material equal to m; -1 when none.
  int IndiceMaterial(const material* m) const;
  // Destroys the material at that position; refused (false) while a layer
  // still uses it.
  bool BorrarMaterial(int posicion);

  // --- Installation systems ------------------------------------------------
  int NumSistemasResidenciales() const { return static_cast<int>(sistemas_.size()); }
  SistemaResidencial* GetSistemaResidencial(int posicion) const;
  // Adopts a system made with new (once; a system of another building leaves it).
  void AnadirSistemaResidencial(SistemaResidencial* s);
  // Takes a system out of the list without destroying it.
  void QuitarSistemaResidencial(SistemaResidencial* s);
  void BorrarSistemaResidencial(int posicion);

  // --- Calculation object --------------------------------------------------
  calculo* GetCalculo() const { return calculo_.get(); }
  // Registers the building's calculation object (its constructor calls this).
  // A building holds one only: a second one is refused with
  // std::logic_error("m_ptrcalculo==NULL"); so is one while no engine hooks
  // are installed (the building could not destroy it).
  void SetCalculo(calculo* c);
  // The calculation object, made through the engine's hook when the
  // building has none yet; null when no engine is installed.
  calculo* AsegurarCalculo();

  // --- Stored results ------------------------------------------------------
  // Marks the stored results stale (see above).
  void InvalidarResultados();
  // The engine marks a building whose results it stored.
  void MarcarConResultados() {
    conResultados_ = true;
    cifrasBorradas_ = false;
  }
  bool TieneResultados() const { return conResultados_; }
  // The holder marks a building whose results or read figures a "Borrar"
  // dropped (it was rated against the building deleted, or its origin
  // changed): until a run gives it results again, a save says it could not
  // keep them. A copy is not marked.
  void MarcarCifrasBorradas() { cifrasBorradas_ = true; }
  bool CifrasBorradas() const { return cifrasBorradas_; }
  // The figures of a run the file the building was read from held (the
  // project reader keeps them, the writer writes them again): they stand
  // for the building's own results, while it has none, as long as its data
  // are as read; InvalidarResultados() drops them with any stored results.
  // A copy of the building holds none.
  void GuardarCifrasLeidas(std::shared_ptr<const CifrasLeidas> cifras) { cifrasLeidas_ = std::move(cifras); }
  const CifrasLeidas* GetCifrasLeidas() const { return cifrasLeidas_.get(); }

  // --- Cases of the improvement study -------------------------------------
  // Which data each study case was computed from; kept in memory only (a
  // copied building or a reopened project has no current case). The data
  // version goes up at every InvalidarResultados() that clears.
  unsigned long long VersionDatos() const { return version_; }
  // Case n (0..101) was computed now, from the present data.
  void SellarCasoEstudio(int n);
  // True when case n was stamped at the present data version.
  bool CasoEstudioVigente(int n) const;
  // The study's own runs: clears the results as InvalidarResultados() does,
  // without making the stamped cases stale.
  void BorrarResultadosParaEstudio();

  // Writes of derived values by the engine: while one is alive, changes to
  // this building do not clear its results.
  class EscrituraCalculo {
   public:
    explicit EscrituraCalculo(Edificio& e) : e_(e) { ++e_.escriturasCalculo_; }
    ~EscrituraCalculo() { --e_.escriturasCalculo_; }
    EscrituraCalculo(const EscrituraCalculo&) = delete;
    EscrituraCalculo& operator=(const EscrituraCalculo&) = delete;

   private:
    Edificio& e_;
  };

 private:
  // The record setters: a record that differs from the stored one replaces
  // it, and marks the results stale unless only descriptive fields differ.
  template <typename T, typename U>
  void GuardarRegistro(T& guardado, U&& nuevo) {
    if (nuevo == guardado) return;
    const bool descriptivo = campos::SoloDescriptivos(guardado, nuevo);
    guardado = std::forward<U>(nuevo);
    if (!descriptivo) InvalidarResultados();
  }
  void IniciarComposiciones();
  void AnadirComposicion(composicion* c);
  void CopiarDe(const Edificio& origen);
  void Liberar();
  // Entries of the window columns that name `zona` move to the first zone,
  // or are dropped when the building has none.
  void DesligarZonaDeHuecos(const Recinto* zona);
  // Re-points the entries of a group that came from `origen`.
  void ReapuntarHuecos(Huecos& grupo, const Edificio* origen);
  void CrearCalculoSiHayMotor();

  std::vector<std::unique_ptr<Recinto>> recintos_;
  std::vector<std::unique_ptr<Huecos>> huecos_;
  std::vector<std::unique_ptr<composicion>> composiciones_;
  std::vector<std::unique_ptr<material>> materiales_;
  std::vector<std::unique_ptr<SistemaResidencial>> sistemas_;
  Localizacion localizacion_;
  CondicionesLocalidad condiciones_;
  ObstaculosRemotos obstaculos_;
  DatosGenerales datos_;
  Ventilacion ventilacion_;
  Construccion construccion_;
  std::unique_ptr<calculo, EliminadorCalculo> calculo_;
  void (*borrarResultados_)(calculo&) = nullptr;
  Instalaciones instalacion_;
  EstudioModificaciones estudio_;
  bool conResultados_ = false;
  std::shared_ptr<const CifrasLeidas> cifrasLeidas_;
  bool cifrasBorradas_ = false;
  bool anadido_ = false;
  int origen_ = 0;
  bool zonaModificada_ = false;
  int escriturasCalculo_ = 0;
  unsigned long long version_ = 1;
  // Data version each study case was computed at (0: never).
  std::array<unsigned long long, EstudioModificaciones::NumMedidas> sellos_{};
};

// Copies made with the class's copy constructor (allocated with new).
Recinto* ClonarRecinto(const Recinto& zona);
// The copy registers itself with the source group's building, which owns it.
Huecos* ClonarHuecos(const Huecos& grupo);
SistemaResidencial* ClonarSistemaResidencial(const SistemaResidencial& sistema);
