#pragma once
// Installation systems. A system has a name, the service it gives, the
// floor areas it serves and an ordered list of installations; an
// installation record holds everything about one installation and a few
// sums that the engine accumulates while it simulates it.

#include <array>
#include <memory>
#include <string>
#include <vector>

class Edificio;
struct DatosGenerales;

// One installation: a plain record. Fields stored in the project file are
// named after their element in the system's group; the others are working
// fields of the engine.
struct Instalaciones {
  // Kept with the record, not in the project file: the generator kind as last
  // stored or read, the service of the panel that shows the installation and
  // its served area.
  std::string SeleccionLeida;
  std::string ServicioInstalacion;
  float SupInstalacion = 0;

  std::string Seleccion;
  std::string TipoInstalacionesG;  // "Individual/Vivienda" / "Centralizada/Bloque"
  std::string TipoGenerador1;
  std::string TipoBC1;
  std::string TipoGenerador2;
  std::string TipoBC12;
  std::string Distribucion;
  std::string Distribucion2;
  std::string Retorno;
  std::string Alimentacion;
  std::string Alimentacion2;
  std::string Alimentacion3;
  std::string Alimentacion4;
  float EControlTe = 0;
  int NEmisores = 0;
  std::string Emisor;
  std::string ConsumoEmisor;
  int NEquipos = 0;
  float Long_tuberias = 0;
  float Pot_perdida_m_tub = 0;
  int NHretorno = 0;
  float Distanciaext_int = 0;
  float Perdida_m_tub_ext_int = 0;
  float Volumen = 0;
  float UA_deposito = 0;
  float LD_deposito = 0;
  float TaltaD = 0;
  float TbajaD = 0;
  float AintermbD = 0;
  float AintermbD2 = 0;
  float EfiIntercamb = 0;
  // Pump of the circuit to the emitters.
  float CaudalSBZ = 0, DTSBZ = 0, PSBZ = 0, RendSBZ = 0;
  std::string controlSBZ;
  float ConsumoBombaSBZ = 0, ConsumoBombaSBZR = 0, ConsumoBombaSBZC = 0;  // working, Wh
  // Pump of generator 1.
  float CaudalGEN1 = 0, DTGEN1 = 0, PGEN1 = 0, RendGEN1 = 0;
  std::string controlGEN1;
  float ConsumoBombaGEN1 = 0, ConsumoBombaGEN1C = 0, ConsumoBombaGEN1R = 0;  // working, Wh
  // Pump of generator 2.
  float CaudalGEN2 = 0, DTGEN2 = 0, PGEN2 = 0, RendGEN2 = 0;
  std::string controlGEN2;
  float ConsumoBombaGEN2 = 0;  // working, Wh
  // Pump of the storage-tank circuit.
  float CaudalDEP = 0, DTDEP = 0, PDEP = 0, RendDEP = 0;
  std::string controlDEP;
  float ConsumoBombaDEP = 0;  // working, Wh
  // Pump of the heat-exchanger circuit.
  float CaudalINT = 0, DTINT = 0, PINT = 0, RendINT = 0;
  std::string controlINT;
  float ConsumoBombaINT = 0;  // working, Wh
  // Pump of the return circuit.
  float CaudalRET = 0, DTRET = 0, PRET = 0, RendRET = 0;
  std::string controlRET;
  float ConsumoBombaRET = 0;  // working, Wh
  float TimpCalor = 0;
  float saltoGenerador = 0;
  float TimpACS = 0;
  float TimpFrio = 0;
  float saltoZona = 0;
  float CaudalVent = 0;
  float SaltoPVent = 0;
  float rendVent = 0;
  float ConsumoVentUTC = 0;  // working
  float ConsumoVentUTR = 0;  // working
  float QcalorCaldera1 = 0;
  float RendCalor1 = 0;
  std::string CombCalor1;
  std::string CombCalorBio1;
  float RadiadorElectrico = 0;
  int Nradiadores = 0;
  float QcalorCaldera2 = 0;
  float RendCalor2 = 0;
  std::string CombCalor2;
  std::string CombCalorBio2;
  float QcalorBC1 = 0, WeCalor1 = 0, QcalorBC2 = 0, WeCalor2 = 0;
  float RendCalorEst = 0, RendFrioEst = 0, RendACSEst = 0, SCOP = 0;
  float QFrioSen1 = 0, QFrioTot1 = 0, WeFrio1 = 0;
  float QFrioSen2 = 0, QFrioTot2 = 0, WeFrio2 = 0;
  float QApoyoEquipo = 0, QApoyoTermo = 0;
  std::string CombEst;
  std::string Fabricante;  // "Defecto" when the default curves apply
  std::string Modelo;
  // Performance curves.
  float aaQ0 = 0, aaQ1 = 0, aaQ2 = 0, aaQ3 = 0, aaQ4 = 0, aaQ5 = 0;
  float abQ0 = 0, abQ1 = 0, abQ2 = 0, abQ3 = 0, abQ4 = 0, abQ5 = 0;
  float baQ0 = 0, baQ1 = 0, baQ2 = 0, baQ3 = 0, baQ4 = 0, baQ5 = 0;
  float bbQ0 = 0, bbQ1 = 0, bbQ2 = 0, bbQ3 = 0, bbQ4 = 0, bbQ5 = 0;
  float cQ0 = 0, cQ1 = 0, cQ2 = 0, cQ3 = 0;
  float aR0 = 0, aR1 = 0, aR2 = 0, aR3 = 0, aR4 = 0, aR5 = 0;
  float eR0 = 0, eR1 = 0, eR2 = 0, eR3 = 0, eR4 = 0, eR5 = 0, eR6 = 0;
  float bR0 = 0, bR1 = 0, bR2 = 0, bR3 = 0, bR4 = 0, bR5 = 0;
  float cR0 = 0, cR1 = 0, cR2 = 0, cR3 = 0;
  float cC0 = 0, cC1 = 0, cC2 = 0, cC3 = 0;
  float gC0 = 0, gC1 = 0, gC2 = 0, gC3 = 0;
  float TeCambio = 0;
  // Working state and sums of the hourly simulation.
  std::array<float, 5> EstadoDepositoACS{};
  std::array<float, 5> EstadoDepositoSolar{};  // the layers of its own solar tank (top first)
  std::array<float, 4> EstadoACS{};
  std::array<float, 10> EnergiaGenerador{};
  std::array<float, 4> ResultadosCombustible{};
  std::array<float, 3> SumasInstalacion{};
  float PerdidaACS = 0;  // heat its hot-water stores and loops lost over a run (kWh)
  float SolarACS = 0;    // solar heat its hot water received over a run (kWh)
  float CalorDepositosACS = 0;  // heat its stores gave up over a run (kWh; below 0 when they gained)
  // Heat its generators took from their surroundings for hot water and for
  // heating over a run (kWh, never below 0): the one booking that the
  // monthly tables, the certificate and the saved results all read.
  float MedioAmbienteACS = 0, MedioAmbienteCalefaccion = 0;

  bool operator==(const Instalaciones&) const = default;
};

// Whether a heat pump's heat capacity curves (full and part load) are all 0,
// and whether a cold unit's capacity curve is: none given, so the unit would
// give no heat or cold.
bool SinCurvasDeCalor(const Instalaciones& i);
bool SinCurvaDeFrio(const Instalaciones& i);

class SistemaResidencial {
 public:
  SistemaResidencial(std::string nombre, float supACS, float supCalefaccion, float supRefrigeracion,
                     std::string tipo);
  // Copies the name, the areas, the service and a new copy of every
  // installation, in order. The copy belongs to no building.
  SistemaResidencial(const SistemaResidencial& otro);
  SistemaResidencial& operator=(const SistemaResidencial&) = delete;
  // A system still listed in a building leaves it first.
  ~SistemaResidencial();

  std::string GetNombre() const { return Nombre_sistema; }
  void SetNombreSistema(const std::string& nombre);
  std::string GetTipoSistema() const { return Tipo_sistema; }
  void SetTipoSistema(const std::string& tipo);
  float GetSupACS() const { return Sup_ACS; }
  float GetSupCalefaccion() const { return Sup_Calefaccion; }
  float GetSupRefrigeracion() const { return Sup_Refrigeracion; }
  void SetSupACS(float v);
  void SetSupCalefaccion(float v);
  void SetSupRefrigeracion(float v);

  int NumInstalaciones() const { return static_cast<int>(instalaciones_.size()); }
  // The i-th installation itself (not a copy); i in 0..NumInstalaciones()-1.
  Instalaciones* GetInstalaciones(int i) const;
  // Appends a new record filled from r; r stays the caller's.
  void AnadirInstalaciones(const Instalaciones& r);
  void BorrarInstalaciones(int i);
  // Copies every field of `origen` into `destino`.
  static void CopiarInstalaciones(Instalaciones& destino, const Instalaciones& origen);

  Edificio* Propietario() const { return edificio_; }

 private:
  friend class Edificio;
  void CambioDeDatos();

  std::string Nombre_sistema;
  std::string Tipo_sistema;
  float Sup_ACS = 0;
  float Sup_Calefaccion = 0;
  float Sup_Refrigeracion = 0;
  std::vector<std::unique_ptr<Instalaciones>> instalaciones_;
  Edificio* edificio_ = nullptr;
};

// After the habitable floor of the building's first zone changed from
// `sueloAnterior`: every served area of its systems (hot water, heating,
// cooling) that equalled the old floor, to the stored two decimals, serves
// the new floor. Areas that served part of the old floor stay. A certified
// tertiary building's lighting load that was its installed power over the
// old floor is that power over the new one; a load above it comes down to it.
void SeguirSueloHabitable(Edificio& edificio, float sueloAnterior);
// Its rule for the lighting load, on a copy of the general data: true when
// the load changed.
bool IluminacionSigueAlSuelo(DatosGenerales& d, float suelo, float sueloAnterior);
