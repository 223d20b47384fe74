#pragma once
// The gbXML model: one object per gbXML element of fifteen kinds, each a
// fixed array of property texts, all kept in one store that hands out a
// fresh identifier to every object. The store keeps its objects in the order
// they were added, so that a run with the same identifiers writes the same
// document.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace gbXML {

class gbBase {
 public:
  enum Propiedades { Id, Name, Description, BASE_PROP_SIZE };
  enum Typed {
    Campus,
    Location,
    Building,
    Space,
    Surface,
    Construction,
    Layer,
    Material,
    Opening,
    WindowType,
    Zone,
    AirLoop,
    AirLoopEquipment,
    HydronicLoop,
    HydronicLoopEquipment,
    ENDTYPED
  };

  explicit gbBase(Typed tipo) : m_Type(tipo) {}
  virtual ~gbBase() = default;
  gbBase(const gbBase&) = delete;
  gbBase& operator=(const gbBase&) = delete;

  std::string getId() const { return m_properties[Id]; }
  std::string getName() const { return m_properties[Name]; }
  std::string getDescription() const { return m_properties[Description]; }
  Typed getType() const { return m_Type; }
  void setBaseProperty(int indice, const std::string& texto);

  // Sets an own property (3 to PROP_SIZE - 1); any other index is ignored.
  virtual void setProperty(int indice, const std::string& texto) = 0;
  // An own property; the empty text for any other index (0 to 2 included).
  virtual std::string getProperty(int indice) const = 0;

  // The entries of a list property cut at `separador`, each without leading
  // and trailing blanks (the space only); the empty text gives none.
  static std::vector<std::string> splitProperty(const std::string& texto, char separador);

  struct HashFunction {
    size_t operator()(const gbBase* o) const { return std::hash<std::string>()(o->getId()); }
  };

 protected:
  std::array<std::string, BASE_PROP_SIZE> m_properties;
  Typed m_Type;
};

// A gbXML object of kind T with N properties in all (the first three are the base's).
template <gbBase::Typed T, int N>
class ObjetoGb : public gbBase {
 public:
  static constexpr int kTamano = N;
  // From an array of N texts: 0 Id (a fresh identifier when empty), 1 Name,
  // 2 Description, then the own properties.
  explicit ObjetoGb(const std::string* p);
  void setProperty(int indice, const std::string& texto) override {
    if (indice >= BASE_PROP_SIZE && indice < N) m_propios[indice - BASE_PROP_SIZE] = texto;
  }
  std::string getProperty(int indice) const override {
    return indice >= BASE_PROP_SIZE && indice < N ? m_propios[indice - BASE_PROP_SIZE] : std::string();
  }

 private:
  std::array<std::string, N - BASE_PROP_SIZE> m_propios;
};

// A new identifier: "_" and the lower-case text of a random version-4 UUID
// (37 characters).
std::string getNewUUID();
// Replaces the source of identifiers (tests use fixed ones); an empty
// function restores the random one. Returns the previous source.
std::function<std::string()> FijarFuenteIds(std::function<std::string()> fuente);

template <gbBase::Typed T, int N>
ObjetoGb<T, N>::ObjetoGb(const std::string* p) : gbBase(T) {
  m_properties[Id] = p[Id].empty() ? getNewUUID() : p[Id];
  m_properties[Name] = p[Name];
  m_properties[Description] = p[Description];
  for (int i = BASE_PROP_SIZE; i < N; ++i) m_propios[i - BASE_PROP_SIZE] = p[i];
}

class CCampus : public ObjetoGb<gbBase::Campus, 6> {
 public:
  enum Propiedades { Location_Id = 3, Building_Ids, Surface_Ids, PROP_SIZE };
  using ObjetoGb::ObjetoGb;
};

class CLocation : public ObjetoGb<gbBase::Location, 8> {
 public:
  enum Propiedades { ZipcodeOrPostalCode = 3, Longitude, Latitude, Elevation, CADMdodelAzimuth, PROP_SIZE };
  using ObjetoGb::ObjetoGb;
};

class CBuilding : public ObjetoGb<gbBase::Building, 17> {
 public:
  enum Propiedades {
    StreetAddress = 3,
    Area,
    Space_Ids,
    AverageNumberOfFloors,
    InfiltrationFlow,
    AnalysisParameter,
    ShellGeometry_Id,
    SpaceBoundary_Id,
    Lighting_Ids,
    IntEquipId,
    MeterId,
    PeakDomesticHotWaterFlow,
    BuildingStorey_Id,
    BuildingType_Attr,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CSpace : public ObjetoGb<gbBase::Space, 27> {
 public:
  enum Propiedades {
    Lighting_Ids = 3,
    LightingControl,
    InfiltrationFlow,
    PeopleNumber,
    PeopleHeatGain,
    LightPowerPerArea,
    EquipPowerPerArea,
    AirChangesPerHour,
    Area,
    Temperature,
    Volume,
    AnalysisParameter,
    PlanarGeometry,
    ShellGeometry,
    AirLoopId_Ids,
    HydronicLoopId_Ids,
    MeterId,
    IntEquipId,
    AirLoopEquipmentId_Ids,
    HydronicLoopEquipmentId_Ids,
    CADObjectId_Ids,
    TypeCode,
    SpaceBoundary,
    ZoneIdRef_Attr,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CSurface : public ObjetoGb<gbBase::Surface, 12> {
 public:
  enum Propiedades {
    FamilyName = 3,
    AdjacentSpaceId,
    RectangularGeometry,
    PlanarGeometry,
    Opening_Ids,
    CADObjectId,
    Attr_surfaceType,
    Attr_constructionIdRef_Id,
    Attr_exposedToSun,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CConstruction : public ObjetoGb<gbBase::Construction, 19> {
 public:
  enum Propiedades {
    U_value = 3,
    Absorptance,
    Roughness,
    Albedo,
    Reflectance,
    Transmittance,
    Emittance,
    Cost,
    PercentExisting,
    FireFace,
    LayerId_Ids,
    ExtEquipId,
    LoadCalcInputParameters,
    DOELibIdRef,
    programId,
    constructionIsSchematic,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CLayer : public ObjetoGb<gbBase::Layer, 8> {
 public:
  enum Propiedades { Cost = 3, InsideAirFilmResistance, MaterialId, HOutside, DOELibIdRef, PROP_SIZE };
  using ObjetoGb::ObjetoGb;
};

class CMaterial : public ObjetoGb<gbBase::Material, 39> {
 public:
  enum Propiedades {
    Absortance = 3,
    Absortance_Attr_type,
    Absortance_Attr_unit,
    Roughness,
    Roughness_Attr_value,
    Albedo,
    Reflectance,
    Reflectance_Attr_type,
    Reflectance_Attr_surfaceType,
    Reflectance_Attr_unit,
    Transmittance,
    Emittance,
    Emittance_Attr_type,
    Emittance_Attr_surfaceType,
    Emittance_Attr_unit,
    ImageTexture,
    R_value,
    R_value_Attr_unit,
    Thickness,
    Thickness_Attr_unit,
    Conductivity,
    Conductivity_Attr_unit,
    Density,
    Density_Attr_unit,
    SpecificHeat,
    SpecificHeat_Attr_unit,
    Permeance,
    Permeance_Attr_unit,
    Porosity,
    Porosity_Attr_unit,
    RecycledContent,
    Fire,
    Cost,
    IndoorAirQuality,
    CADMaterialId,
    Reference,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class COpening : public ObjetoGb<gbBase::Opening, 23> {
 public:
  enum Propiedades {
    U_value = 3,
    ShadingCoeff,
    SolarHeatGainCoeff,
    Transmittance,
    Reflectance,
    GlazeConductivity,
    Emittance,
    Setback,
    NaturalVentHiTemp,
    NaturalVentLoTemp,
    NaturalVentOccDep,
    RectangularGeometry,
    PlanarGeometry,
    CADObjectId,
    coordinatesAbsolute,
    interiorShadeType,
    exteriorShadeType,
    windowTypeIdRef,
    constructionIdRef,
    openingType,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CWindowType : public ObjetoGb<gbBase::WindowType, 21> {
 public:
  enum Propiedades {
    U_value = 3,
    U_value_Attr_unit,
    ShadingCoeff,
    ShadingCoeff_Attr_unit,
    SolarHeatGainCoeff,
    SolarHeatGainCoeff_Attr_unit,
    Transmittance,
    Reflectance,
    Emittance,
    Blind,
    Frame,
    Gap,
    Glaze,
    Cost,
    ExtEquipId,
    windowTypeIsSchematic_Attr,
    DOELibIdRef_Attr,
    programId_Attr,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CZone : public ObjetoGb<gbBase::Zone, 35> {
 public:
  enum Propiedades {
    Flow = 3,
    SecondaryFlow,
    AirChangesPerHour,
    FlowPerArea,
    FlowPerPerson,
    OAFlowPerArea,
    OAFlowPerPerson,
    OAFlowPerZone,
    MaxOAFlowPerZone,
    MinOAFlowPerZone,
    MinimumOutdoorAirControlType,
    DesignHeatT,
    DesignCoolT,
    DesignHeatRH,
    DesignCoolRH,
    IndoorAirQuality,
    HydronicLoopId,
    AirLoopId,
    ZoneHVACEquipmentId,
    CADObjectId,
    TypeCode,
    CoolingSizingFactor,
    HeatingSizingFactor,
    BaseboardHeatingType,
    heatSchedIdRef,
    coolSchedIdRef,
    outAirSchedIdRef,
    airChangesSchedIdRef,
    fanSchedIdRef,
    fanTempSchedIdRef,
    ifcGUID,
    programId,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CAirLoop : public ObjetoGb<gbBase::AirLoop, 8> {
 public:
  enum Propiedades {
    AirLoopEquipment_Ids = 3,
    TemperatureControl,
    PressureControl,
    controlZoneIdRef,
    systemType_Attr,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CAirLoopEquipment : public ObjetoGb<gbBase::AirLoopEquipment, 26> {
 public:
  enum Propiedades {
    equipmentType_Attr = 3,
    EconomizerLockout_unit_Attr,
    Power_s,
    Power_unit_Attr,
    Power_powerType_Attr,
    Power_useType_Attr,
    Capacity_s,
    Capacity_capacityType_Attr,
    Capacity_unit_Attr,
    Efficiency_s,
    Efficiency_standardsType_Attr,
    Efficiency_efficiencyType_Attr,
    Efficiency_operationType_Attr,
    Efficiency_perfomanceId_Attr,
    RatedFlow,
    RatedFlow_unit_Attr,
    HeatRecoveryType_unit_Attr,
    SensibleHeatRecoveryEffectiveness,
    LatentHeatRecoveryEffectiveness,
    CoolingCoilType_unit_Attr,
    HydronicLoopId_hydronicLoopIdRef_Attr,
    HydronicLoopId_hydronicLoopType_Attr,
    HydronicLoopId_coilType_Attr,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CHydronicLoop : public ObjetoGb<gbBase::HydronicLoop, 10> {
 public:
  enum Propiedades {
    loopType_Attr = 3,
    fluidType_Attr,
    chillerType_Attr,
    HydronicLoopEquipment_Ids,
    FlowControl,
    TemperatureControl,
    DesignCoolT,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

class CHydronicLoopEquipment : public ObjetoGb<gbBase::HydronicLoopEquipment, 17> {
 public:
  enum Propiedades {
    equipmentType_Attr = 3,
    Power_s,
    Power_unit_Attr,
    Power_powerType_Attr,
    Power_useType_Attr,
    Capacity_s,
    Capacity_capacityType_Attr,
    Capacity_unit_Attr,
    Efficiency_s,
    Efficiency_standardsType_Attr,
    Efficiency_efficiencyType_Attr,
    Efficiency_operationType_Attr,
    RatedFlow,
    RatedFlow_unit_Attr,
    PROP_SIZE
  };
  using ObjetoGb::ObjetoGb;
};

// The store. It owns every object added to it.
class CgbXML {
 public:
  CgbXML() = default;
  CgbXML(const CgbXML&) = delete;
  CgbXML& operator=(const CgbXML&) = delete;

  // Takes `objeto` into the store. An object that is already stored appends
  // "error: inserting Object into gbXML" to `msg` and throws it (the store
  // keeps its one copy).
  bool storeObject(gbBase* objeto, std::string& msg);

  // Each makes an object from an array of the class's PROP_SIZE texts, stores
  // it and returns its Id.
  std::string add_Campus(const std::string* p, std::string& msg);
  std::string add_Location(const std::string* p, std::string& msg);
  std::string add_Building(const std::string* p, std::string& msg);
  std::string add_Space(const std::string* p, std::string& msg);
  std::string add_Surface(const std::string* p, std::string& msg);
  std::string add_Opening(const std::string* p, std::string& msg);
  std::string add_Construction(const std::string* p, std::string& msg);
  std::string add_Layer(const std::string* p, std::string& msg);
  std::string add_Material(const std::string* p, std::string& msg);
  std::string add_WindowType(const std::string* p, std::string& msg);
  std::string add_Zone(const std::string* p, std::string& msg);
  std::string add_AirLoop(const std::string* p, std::string& msg);
  std::string add_AirLoopEquipment(const std::string* p, std::string& msg);
  std::string add_HydronicLoop(const std::string* p, std::string& msg);
  std::string add_HydronicLoopEquipment(const std::string* p, std::string& msg);

  // The first object (in the order added) with that Id; null when none.
  gbBase* getObject(const std::string& id) const;
  // The objects of one kind, in the order added.
  std::vector<gbBase*> get_All(gbBase::Typed tipo) const;

 private:
  template <class C>
  std::string Anadir(const std::string* p, std::string& msg);

  std::vector<std::unique_ptr<gbBase>> m_objetos;
  std::unordered_set<const gbBase*> m_guardados;
  std::unordered_map<std::string, gbBase*> m_porId;
};

}  // namespace gbXML
