// The systems of the exchange model as gbXML loops: the grouping by system
// name, the code tables, the equipment records and the air-loop and
// hot-water steps.
#include <iostream>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/escritor_gbxml.h"
#include "tools/gbxml/mapping.h"
#include "tools/gbxml/tipos_sistema.h"

namespace tooZUKs {

using gbXML::gbBase;
using A = gbXML::CAirLoopEquipment;
using H = gbXML::CHydronicLoopEquipment;

std::string NombreSistema(const std::string& nombre) { return nombre.substr(0, nombre.find(':')); }

int AddToMapList(MapaSistemas& maplist, std::string Name, base* ptr_Object) {
  maplist[NombreSistema(Name)].push_back(ptr_Object);
  return 1;
}

namespace {

template <class C>
std::string Prop(base* o, int i) {
  return static_cast<C*>(o)->getProp(i);
}

std::string Nombre(base* o) {
  switch (o->getType()) {
    case base::SistemaSecundario:
      return Prop<CSistemaSecundario>(o, CSistemaSecundario::Nombre);
    case base::Generador:
      return Prop<CGenerador>(o, CGenerador::Nombre);
    case base::GeneradorTermosolar:
      return Prop<CGeneradorTermosolar>(o, CGeneradorTermosolar::Nombre);
    case base::VentiladorBomba:
      return Prop<CVentiladorBomba>(o, CVentiladorBomba::Nombre);
    case base::Acumulador:
      return Prop<CAcumulador>(o, CAcumulador::Nombre);
    default:
      return {};
  }
}

void Unir(std::string& lista, const std::string& id) {
  if (!lista.empty()) lista += ",";
  lista += id;
}

bool Contiene(const std::string& texto, const char* parte) { return texto.find(parte) != std::string::npos; }

// A value that goes into gbXML as written must be a decimal number: in a
// list property a comma would also cut it in two.
std::string Decimal(base* o, const char* clase, const char* propiedad, const std::string& valor, std::string& msg) {
  if (!valor.empty() && !EsDecimal(valor))
    Fallar(msg, std::string("error: ") + clase + " " + o->getId() + ": " + propiedad + " \"" + valor +
                    "\" is not a decimal number\n");
  return valor;
}

}  // namespace

void find_HVAC_DHW_Systems(EPCv3* modelo, gbXML::CgbXML*, std::string&, IdMap&, HVACmaps& maps) {
  CModelo* m = modelo->get_Modelo();
  std::cout << "HVAC.SYSTEMS\n";
  for (base* s : m->get_All(base::SistemaSecundario)) AddToMapList(maps[iMapComponents], Nombre(s), s);
  std::cout << "System: con Sistemas secundarios=\t" << maps[iMapComponents].size() << std::endl;
  for (base::Typed tipo : {base::Generador, base::GeneradorTermosolar, base::VentiladorBomba, base::Acumulador}) {
    for (base* o : m->get_All(tipo)) {
      const std::string nombre = Nombre(o);
      AddToMapList(maps[maps[iMapComponents].count(NombreSistema(nombre)) ? iMapComponents : iMapComponentsNOSs],
                   nombre, o);
    }
  }
  std::cout << "System: sin Sistemas secundarios=\t" << maps[iMapComponentsNOSs].size() << std::endl;
}

std::string SistemaSecundarioToAirLoopType(std::string SistemaSecundarioType, std::string& msg) {
  if (const TipoSistema* t = BuscarTipoSistema(SistemaSecundarioType)) return std::string(t->systemType);
  if (SistemaSecundarioType == kTipoOtro) return {};
  Fallar(msg, "error: unknown SistemaSecundario type " + SistemaSecundarioType + "\n");
}

std::string VectorEnergetico(std::string vector) {
  static const std::pair<const char*, const char*> tabla[] = {
      {"ELECTRICIDAD", "Electricity"}, {"GASNATURAL", "NaturalGas"}, {"GLP", "Propane"},
      {"GASOLEO", "Diesel"},           {"BIOMASA", "Biogas"},        {"BIOCARBURANTE", "Biogas"},
      {"BIOMASADENSIFICADA", "Biogas"}};
  for (const auto& [de, a] : tabla) {
    if (vector != de) continue;
    if (std::string(a) == "Biogas") std::cout << "warning: all biofuel is exportes as biogas\n";
    return a;
  }
  return "unknown";
}

namespace {

// ---------------------------------------------------------------------------
// Equipment records

enum Banderas : unsigned char { fAirEq = 128, fHydEq = 64, fACS = 4, fCAL = 2, fREF = 1 };

// Where each value lies in the property array of an equipment class.
struct Indices {
  int tipo, potencia, unidad, clase, uso, capacidad, tipoCapacidad, unidadCapacidad, eficiencia, tipoEficiencia,
      operacion, caudal, unidadCaudal;
};
constexpr Indices kAire = {A::equipmentType_Attr,
                           A::Power_s,
                           A::Power_unit_Attr,
                           A::Power_powerType_Attr,
                           A::Power_useType_Attr,
                           A::Capacity_s,
                           A::Capacity_capacityType_Attr,
                           A::Capacity_unit_Attr,
                           A::Efficiency_s,
                           A::Efficiency_efficiencyType_Attr,
                           A::Efficiency_operationType_Attr,
                           A::RatedFlow,
                           A::RatedFlow_unit_Attr};
constexpr Indices kAgua = {H::equipmentType_Attr,
                           H::Power_s,
                           H::Power_unit_Attr,
                           H::Power_powerType_Attr,
                           H::Power_useType_Attr,
                           H::Capacity_s,
                           H::Capacity_capacityType_Attr,
                           H::Capacity_unit_Attr,
                           H::Efficiency_s,
                           H::Efficiency_efficiencyType_Attr,
                           H::Efficiency_operationType_Attr,
                           H::RatedFlow,
                           H::RatedFlow_unit_Attr};

using ArrayAire = std::array<std::string, A::PROP_SIZE>;
using ArrayAgua = std::array<std::string, H::PROP_SIZE>;

// What one component writes into its array: values are appended after
// `sep` ("," once the array has a power entry), a few are assigned.
class Escritura {
 public:
  Escritura(std::string* a, const Indices& i) : a_(a), i_(i), sep_(a[i.potencia].empty() ? "" : ",") {}
  const Indices& i() const { return i_; }
  void Anadir(int indice, const std::string& valor) { a_[indice] += sep_ + valor; }
  void Asignar(int indice, const std::string& valor) { a_[indice] = valor; }

 private:
  std::string* a_;
  const Indices& i_;
  std::string sep_;
};

// The collecting of one loop step. The arrays belong to the system being
// walked; the flags and the kind that opened each key last the whole step.
struct Registros {
  bool aire;  // the air-loop step (else the hot-water step)
  std::map<std::string, ArrayAire> gbA_EquipPropMap;
  std::map<std::string, ArrayAgua> gbH_EquipPropMap;
  std::map<std::string, unsigned char> flagsMap;
  std::map<std::string, base::Typed> origen;
  std::string servicioBucle = "ACS";  // the service of the hot-water step's loop

  void NuevoSistema() {
    gbA_EquipPropMap.clear();
    gbH_EquipPropMap.clear();
  }
  // The array of a key, made with its flags when it is new.
  ArrayAire& Aire(const std::string& clave, unsigned char banderas, base::Typed de) {
    if (!gbA_EquipPropMap.count(clave)) Abrir(clave, banderas, de);
    return gbA_EquipPropMap[clave];
  }
  ArrayAgua& Agua(const std::string& clave, unsigned char banderas, base::Typed de) {
    if (!gbH_EquipPropMap.count(clave)) Abrir(clave, banderas, de);
    return gbH_EquipPropMap[clave];
  }

 private:
  void Abrir(const std::string& clave, unsigned char banderas, base::Typed de) {
    flagsMap[clave] = banderas;
    origen[clave] = de;
  }
};

const char* const kClasesAgua[] = {"CalderaConvencional", "CalderaElectrica",         "CalderaBajaTemperatura",
                                   "CalderaCondensacion", "CalderaBiomasa",           "CalderaAcsConvencional",
                                   "CalderaGenerica",     "ExpansionDirectaAireAgua", "RendimientoConstante"};

bool EsClaseAgua(const std::string& tipo) {
  for (const char* c : kClasesAgua)
    if (tipo == c) return true;
  return false;
}

bool EsClaseAire(const std::string& tipo) {
  return tipo == "ExpansionDirectaAireAire" || tipo == "CalefaccionElectrica";
}

// The generator record: multiplicity, class, service and its values.
void RegistroGenerador(Registros& r, base* g, const std::string& descripcionBucle, std::string& msg) {
  using G = CGenerador;
  const std::string id = g->getId(), tipo = Prop<G>(g, G::Tipo), servicio = Prop<G>(g, G::Servicio);
  const std::string clave = tipo + ":" + Prop<G>(g, G::Nombre);

  // A generator that states no multiplicity (the second generator of a
  // hot-water heat pump with a boiler is written so) takes its loop's.
  const std::string multiplicidad = descripcionBucle.size() > 9 ? descripcionBucle.substr(9) : "";
  const std::string multiplicador = Prop<G>(g, G::Multiplicador);
  if (!multiplicador.empty() && multiplicidad != multiplicador)
    Fallar(msg, "error: multiplicador in generator " + id +
                    (r.aire ? " does not match SistemaSecundario value\n"
                            : " does not match other multiplicities while in HydronicLoop function.\n"));

  const bool aire = EsClaseAire(tipo);
  if (!(aire && r.aire) && !EsClaseAgua(tipo))
    Fallar(msg, "error:Generador " + clave + (r.aire ? "no implementado\n" : " no implementado\n"));
  std::string* a = aire ? r.Aire(clave, 0, base::Generador).data() : r.Agua(clave, 0, base::Generador).data();
  const Indices& i = aire ? kAire : kAgua;
  r.flagsMap[clave] |= aire ? fAirEq : fHydEq;
  if (!aire) {
    if (Contiene(clave, "Caldera")) a[i.tipo] = "Boiler";
    if ((r.aire || r.servicioBucle == "REF") && Contiene(clave, "AireAgua")) a[i.tipo] = "Chiller";
  }

  if (!r.aire && servicio != r.servicioBucle) Fallar(msg, "error: unknown. HydronicLoop Generator\n");
  struct Columna {
    const char* servicio;
    Banderas bandera;
    const char* uso;
    const char* tipoCapacidad;
    const char* operacion;
  };
  static const Columna columnas[] = {{"CAL", fCAL, "Heating", "Heating", "Heating"},
                                     {"REF", fREF, "Cooling", "CoolingTotal", "Cooling"},
                                     {"ACS", fACS, "Heating", "Heating", "Heating"}};
  for (const Columna& c : columnas) {
    if (servicio != c.servicio) continue;
    if (c.bandera == fACS && aire) Fallar(msg, "error: generador " + id + " taken as AirLoopEquipment\n");
    r.flagsMap[clave] |= c.bandera;
    const std::string potencia = Decimal(g, "Generador", "PotenciaNominal", Prop<G>(g, G::PotenciaNominal), msg);
    const std::string rendimiento =
        Decimal(g, "Generador", "RendimientoNominal", Prop<G>(g, G::RendimientoNominal), msg);
    const std::string vector = Prop<G>(g, G::VectorEnergetico);
    std::string combustible = VectorEnergetico(vector);
    if (combustible == "unknown") {
      // gbXML has no fuel for it: the entry's Power is left out of the document.
      combustible.clear();
      msg += "warning: VectorEnergetico " + vector + " of Generador " + id +
             " has no gbXML fuel: its Power is not written\n";
    }
    Escritura e(a, i);
    e.Asignar(gbBase::Description, descripcionBucle);
    e.Anadir(i.potencia, potencia);
    e.Anadir(i.unidad, "Kilowatt");
    e.Anadir(i.clase, combustible);
    e.Anadir(i.uso, c.uso);
    e.Anadir(i.capacidad, Formato(LeerNumero(rendimiento) * LeerNumero(potencia), 2));
    e.Anadir(i.tipoCapacidad, c.tipoCapacidad);
    e.Anadir(i.unidadCapacidad, "kW");
    e.Anadir(i.eficiencia, rendimiento);
    e.Anadir(i.tipoEficiencia, "kWPerkW");
    e.Anadir(i.operacion, c.operacion);
  }
}

// Power use and operation of a fan or pump by the services its key serves.
std::pair<const char*, const char*> UsoYOperacion(unsigned char banderas) {
  const bool cal = banderas & fCAL, ref = banderas & fREF;
  if (cal && ref) return {"Both", "HeatingAndCooling"};
  if (cal) return {"Heating", "Heating"};
  if (ref) return {"Cooling", "Cooling"};
  return {"Other", ""};
}

// The fan-or-pump record.
void RegistroVentiladorBomba(Registros& r, base* b, const std::string& sistema, std::string& msg) {
  using V = CVentiladorBomba;
  const std::string tipo = Prop<V>(b, V::Tipo), servicio = Prop<V>(b, V::Servicio);
  const std::string clave = tipo + ":" + Prop<V>(b, V::Nombre);
  if (!r.aire && tipo != "Bomba") Fallar(msg, "error: VentiladorBomba in system " + sistema + " is not a pump\n");
  std::string* a = nullptr;
  if (r.aire && tipo == "Ventilador") a = r.Aire(clave, fAirEq, base::VentiladorBomba).data();
  if (tipo == "Bomba") a = r.Agua(clave, fHydEq, base::VentiladorBomba).data();
  if (!a) return;
  unsigned char& banderas = r.flagsMap[clave];
  if (Contiene(servicio, "ACS")) banderas |= fACS;
  if (r.aire && Contiene(servicio, "CAL")) banderas |= fCAL;
  if (r.aire && Contiene(servicio, "REF")) banderas |= fREF;

  const double caudal = LeerNumero(Prop<V>(b, V::Caudal)), especifica = LeerNumero(Prop<V>(b, V::PotenciaEspecifica));
  const auto [uso, operacion] = UsoYOperacion(banderas);
  const Indices& i = tipo == "Ventilador" ? kAire : kAgua;
  Escritura e(a, i);
  if (tipo == "Ventilador") {
    e.Anadir(i.potencia, Formato(caudal * especifica / 3600 / 1000, 2));
    e.Anadir(i.clase, "Electricity");
    e.Anadir(i.uso, uso);
    e.Anadir(i.operacion, operacion);
    e.Anadir(i.unidadCaudal, "CubicMPerHr");
    e.Anadir(i.caudal, Decimal(b, "VentiladorBomba", "Caudal", Prop<V>(b, V::Caudal), msg));
    e.Anadir(i.tipoEficiencia, "FanEff");
  } else {
    const double tasa = caudal / 3600;
    const bool acs = banderas & fACS;
    e.Asignar(i.tipo, "Pump");
    e.Asignar(gbBase::Description, "");
    e.Anadir(i.potencia, Formato(tasa * especifica / 1000, 2));
    e.Anadir(i.clase, r.aire ? "Electricity" : "HotWater");
    // A pump of a hot-water system that serves no hot water gets "Other" too:
    // gbXML requires a use.
    e.Anadir(i.uso, r.aire ? uso : "Other");
    e.Anadir(i.operacion, r.aire ? operacion : (acs ? "Heating" : ""));
    e.Anadir(i.unidadCaudal, "LPerSec");
    e.Anadir(i.caudal, Formato(tasa, 2));
    e.Anadir(i.tipoEficiencia, "EnergyFactor");
  }
  e.Anadir(i.unidad, "Kilowatt");
  e.Anadir(i.eficiencia, Decimal(b, "VentiladorBomba", "PotenciaEspecifica", Prop<V>(b, V::PotenciaEspecifica), msg));
}

// The tank record (hot-water systems).
void RegistroAcumulador(Registros& r, base* t, std::string& msg) {
  using T = CAcumulador;
  const std::string clave = Prop<T>(t, T::Tipo) + ":" + Prop<T>(t, T::Nombre);
  std::string* a = r.Agua(clave, fHydEq, base::Acumulador).data();
  unsigned char& banderas = r.flagsMap[clave];
  if (Contiene(Prop<T>(t, T::Servicio), "ACS")) banderas |= fACS;
  if (Prop<T>(t, T::Tipo) != "AcumuladorAguaCaliente") return;
  const Indices& i = kAgua;
  Escritura e(a, i);
  e.Asignar(i.tipo, "Storage");
  e.Asignar(gbBase::Description, "");
  e.Anadir(i.potencia, "");
  e.Anadir(i.unidad, "Kilowatt");
  e.Anadir(i.clase, "Water");
  e.Anadir(i.uso, "Other");
  e.Anadir(i.operacion, banderas & fACS ? "Heating" : "");
  e.Anadir(i.eficiencia, Formato(LeerNumero(Prop<T>(t, T::Perdidas)) / 1000, 5));
  e.Anadir(i.tipoEficiencia, "kWPerC");
  e.Anadir(i.capacidad, Decimal(t, "Acumulador", "Volumen", Prop<T>(t, T::Volumen), msg));
  e.Anadir(i.tipoCapacidad, "Volume");
  e.Anadir(i.unidadCapacidad, "CubicMeters");
}

// gbXML requires an equipment type. An equipment the records leave without
// one gets the nearest valid type, with a warning in the message text.
void TipoQueFalta(std::string& tipo, const std::string& clave, const std::string& sistema, const char* nuevo,
                  std::string& msg) {
  if (!tipo.empty()) return;
  tipo = nuevo;
  msg += "warning: equipment " + clave + " of system " + sistema + " has no gbXML equipment type: written as " + tipo +
         "\n";
}

// ---------------------------------------------------------------------------
// Air loops

// The equipment type of a direct-expansion air equipment by its services and
// the loop's system type: a heat pump when it heats, an air conditioner when
// it only cools. Other system types leave it as it is.
void TipoExpansionDirecta(ArrayAire& a, unsigned char banderas, const std::string& systemType) {
  const bool cal = banderas & fCAL, ref = banderas & fREF;
  if (!cal && !ref) return;
  if (systemType == "SplitSystemsWithNaturalVentilation") {
    a[A::equipmentType_Attr] = cal ? "SplitHP" : "SplitAC";
  } else if (systemType == "PackagedSingleZone") {
    a[A::equipmentType_Attr] = cal ? "UnitaryHP" : "UnitaryAC";
  } else if (systemType == "VariableRefrigerantFlow") {
    a[A::equipmentType_Attr] = "Coil";
    a[A::CoolingCoilType_unit_Attr] = "DirectExpansion";
  }
}

// Ties the zones of the spaces a secondary system serves to the air loop.
void ZonasDelBucle(base* x, const std::string& idBucle, gbXML::CgbXML* gb, const IdMap& Id_map, std::string& msg) {
  for (const std::string& pieza : gbBase::splitProperty(Prop<CSistemaSecundario>(x, CSistemaSecundario::Zonas), '\n')) {
    if (pieza.empty()) continue;
    auto it = Id_map.find(pieza);
    gbBase* espacio = it == Id_map.end() ? nullptr : gb->getObject(it->second);
    if (!espacio || espacio->getType() != gbBase::Space) {
      msg += "warning: SistemaSecundario " + x->getId() + " serves " + pieza + ", which is no space: skipped\n";
      continue;
    }
    gbBase* zona = gb->getObject(espacio->getProperty(gbXML::CSpace::ZoneIdRef_Attr));
    if (!zona || zona->getType() != gbBase::Zone) {
      msg += "warning: the space " + pieza + " served by SistemaSecundario " + x->getId() + " has no zone: skipped\n";
      continue;
    }
    std::string bucles = zona->getProperty(gbXML::CZone::AirLoopId);
    bool yaServida = false;  // by this loop, through another secondary system or piece
    for (const std::string& b : gbBase::splitProperty(bucles, ',')) yaServida |= b == idBucle;
    if (yaServida) continue;
    Unir(bucles, idBucle);
    zona->setProperty(gbXML::CZone::AirLoopId, bucles);
  }
}

// ---------------------------------------------------------------------------
// Loops of systems without a secondary system

// A system without a secondary system is a hot-water installation, unless
// it is one of the window application's substitute systems for heating or
// cooling, whose generators are named "<system>:SUS".
struct BucleSinSecundario {
  const char* servicio;
  const char* loopType;
  const char* equipo;  // the equipment type of a generator that has none
};

BucleSinSecundario TipoDeBucle(const std::vector<base*>& lista) {
  static const BucleSinSecundario kACS = {"ACS", "DomesticHotWater", "HotWaterHeater"};
  static const BucleSinSecundario kSustitucion[] = {{"CAL", "HotWater", "Boiler"},
                                                    {"REF", "PrimaryChilledWater", "Chiller"}};
  bool sustitucion = false;
  std::string servicio;
  for (base* c : lista) {
    if (c->getType() != base::Generador) continue;
    const std::string nombre = Prop<CGenerador>(c, CGenerador::Nombre);
    const std::string s = Prop<CGenerador>(c, CGenerador::Servicio);
    const bool sus = nombre.size() >= 4 && nombre.compare(nombre.size() - 4, 4, ":SUS") == 0;
    if (!sus || (!servicio.empty() && s != servicio)) return kACS;
    sustitucion = true;
    servicio = s;
  }
  for (const BucleSinSecundario& b : kSustitucion)
    if (sustitucion && servicio == b.servicio) return b;
  return kACS;
}

}  // namespace

std::string fEPCv3_gbAirLoopv1(EPCv3*, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map, HVACmaps& maps) {
  using L = gbXML::CAirLoop;
  using HL = gbXML::CHydronicLoop;
  Registros r{true, {}, {}, {}, {}};
  for (const auto& [S, lista] : maps[iMapComponents]) {
    std::cout << "Procesando sistema ..." << S << "\n";
    r.NuevoSistema();
    gbBase* bucle = nullptr;
    std::string idBucle, idsAire, idsACS, idsCalor, idCalor;
    for (base* c : lista) {
      switch (c->getType()) {
        case base::SistemaSecundario: {
          using X = CSistemaSecundario;
          if (!bucle) {
            std::string p[L::PROP_SIZE];
            p[gbBase::Name] = S;
            p[gbBase::Description] = "Quantity=" + Prop<X>(c, X::Multiplicador);
            p[L::systemType_Attr] = SistemaSecundarioToAirLoopType(Prop<X>(c, X::Tipo), msg);
            if (p[L::systemType_Attr].empty())
              msg += "warning: SistemaSecundario " + c->getId() + " of type " + Prop<X>(c, X::Tipo) +
                     " has no gbXML system type: AirLoop " + S + " written without one\n";
            idBucle = gb->add_AirLoop(p, msg);
            bucle = gb->getObject(idBucle);
          }
          ZonasDelBucle(c, idBucle, gb, Id_map, msg);
          if (bucle->getProperty(L::systemType_Attr) == "FanCoil") {
            const std::string nombre = Prop<X>(c, X::Nombre);
            ArrayAire& v = r.Aire("Ventilador:" + nombre, fAirEq, base::SistemaSecundario);
            v[A::equipmentType_Attr] = "Fan";
            v[gbBase::Description] = bucle->getDescription();
            ArrayAire& b = r.Aire(Prop<X>(c, X::Tipo) + ":" + nombre + "Coil", fAirEq, base::SistemaSecundario);
            b[A::equipmentType_Attr] = "Coil";
            b[gbBase::Description] = bucle->getDescription();
          }
          break;
        }
        case base::Generador:
          RegistroGenerador(r, c, bucle->getDescription(), msg);
          break;
        case base::VentiladorBomba:
          RegistroVentiladorBomba(r, c, S, msg);
          break;
        default:
          break;
      }
    }

    const std::string systemType = bucle->getProperty(L::systemType_Attr);
    for (auto& [K, a] : r.gbA_EquipPropMap) {
      const unsigned char banderas = r.flagsMap[K];
      if (Contiene(K, "ExpansionDirectaAireAire")) {
        TipoExpansionDirecta(a, banderas, systemType);
        if (!a[A::equipmentType_Attr].empty() && (banderas & (fCAL | fREF)) == fCAL)
          msg += "warning: equipment " + K + " of system " + S + " is a heat pump that only heats: written as " +
                 a[A::equipmentType_Attr] + "\n";
      }
      TipoQueFalta(a[A::equipmentType_Attr], K, S, K.rfind("Ventilador:", 0) == 0 ? "Fan" : "Coil", msg);
      Unir(idsAire, gb->add_AirLoopEquipment(a.data(), msg));
      bucle->setProperty(L::AirLoopEquipment_Ids, idsAire);
    }
    r.gbA_EquipPropMap.clear();

    std::string DHW_propiedades[HL::PROP_SIZE], HHC_propiedades[HL::PROP_SIZE];
    bool conACS = false, conCalor = false;
    for (auto& [K, a] : r.gbH_EquipPropMap) {
      const unsigned char banderas = r.flagsMap[K];
      struct {
        Banderas bandera;
        std::string* ids;
        std::string* propiedades;
        bool* hecho;
        const char* tipoBucle;
        const char* tipoEquipo;
      } const bucles[] = {{fACS, &idsACS, DHW_propiedades, &conACS, "DomesticHotWater", "HotWaterHeater"},
                          {fCAL, &idsCalor, HHC_propiedades, &conCalor, "HotWater", "Boiler"}};
      for (const auto& b : bucles) {
        if (!(banderas & b.bandera)) continue;
        ArrayAgua copia = a;
        TipoQueFalta(copia[H::equipmentType_Attr], K, S, b.tipoEquipo, msg);
        Unir(*b.ids, gb->add_HydronicLoopEquipment(copia.data(), msg));
        if (!*b.hecho) {
          *b.hecho = true;
          b.propiedades[gbBase::Name] = S;
          b.propiedades[gbBase::Description] = a[gbBase::Description];
          b.propiedades[HL::loopType_Attr] = b.tipoBucle;
          b.propiedades[HL::fluidType_Attr] = "Water";
        }
      }
    }
    r.gbH_EquipPropMap.clear();
    if (conACS) {
      DHW_propiedades[HL::HydronicLoopEquipment_Ids] = idsACS;
      gb->add_HydronicLoop(DHW_propiedades, msg);
      std::cout << "\tCreado sistema hydronico DHW\n";
    }
    if (conCalor) {
      HHC_propiedades[HL::HydronicLoopEquipment_Ids] = idsCalor;
      idCalor = gb->add_HydronicLoop(HHC_propiedades, msg);
      std::cout << "\tCreado sistema hydronico HEATING\n";
    }

    const std::vector<std::string> equipos = gbBase::splitProperty(bucle->getProperty(L::AirLoopEquipment_Ids), ',');
    std::cout << "\tAirLoopEquipment totales =" << equipos.size() << "\n";
    for (const std::string& id : equipos) {
      gbBase* q = gb->getObject(id);
      if (q && q->getProperty(A::equipmentType_Attr) == "Coil" && !idCalor.empty()) {
        q->setProperty(A::HydronicLoopId_hydronicLoopIdRef_Attr, idCalor);
        q->setProperty(A::HydronicLoopId_hydronicLoopType_Attr, "HotWater");
      }
    }
  }
  return {};
}

// ---------------------------------------------------------------------------
// Hot-water loops

std::string fEPCv3_gbHydronicLoopv1(EPCv3*, gbXML::CgbXML* gb, std::string& msg, IdMap&, HVACmaps& maps) {
  using HL = gbXML::CHydronicLoop;
  Registros r{false, {}, {}, {}, {}};
  for (const auto& [S, lista] : maps[iMapComponentsNOSs]) {
    std::cout << "Procesando sistema ..." << S << "\n";
    r.NuevoSistema();
    gbBase* bucle = nullptr;
    std::string ids;
    const BucleSinSecundario tipo = TipoDeBucle(lista);
    r.servicioBucle = tipo.servicio;
    // The loop is made at the first component that makes equipment: the
    // first generator, or else the first pump or tank, with the multiplicity
    // the pump or tank states.
    auto Bucle = [&](const std::string& descripcion) {
      if (bucle) return;
      std::string p[HL::PROP_SIZE];
      p[gbBase::Name] = S;
      p[gbBase::Description] = descripcion;
      p[HL::loopType_Attr] = tipo.loopType;
      p[HL::fluidType_Attr] = "Water";
      bucle = gb->getObject(gb->add_HydronicLoop(p, msg));
    };
    auto Cantidad = [](const std::string& multiplicador) {
      return multiplicador.empty() ? std::string() : "Quantity=" + multiplicador;
    };
    for (base* c : lista) {
      switch (c->getType()) {
        case base::Generador:
          Bucle("Quantity=" + Prop<CGenerador>(c, CGenerador::Multiplicador));
          RegistroGenerador(r, c, bucle->getDescription(), msg);
          break;
        case base::VentiladorBomba:
          RegistroVentiladorBomba(r, c, S, msg);
          Bucle(Cantidad(Prop<CVentiladorBomba>(c, CVentiladorBomba::Multiplicador)));
          break;
        case base::Acumulador:
          RegistroAcumulador(r, c, msg);
          Bucle(Cantidad(Prop<CAcumulador>(c, CAcumulador::Multiplicador)));
          break;
        default:
          break;
      }
    }
    for (auto& [K, a] : r.gbH_EquipPropMap) {
      TipoQueFalta(a[H::equipmentType_Attr], K, S, r.origen[K] == base::Acumulador ? "Storage" : tipo.equipo, msg);
      Unir(ids, gb->add_HydronicLoopEquipment(a.data(), msg));
      bucle->setProperty(HL::HydronicLoopEquipment_Ids, ids);
    }
    r.gbH_EquipPropMap.clear();
  }
  return {};
}

std::string fEPCv3_gbPureHydronicLoop(EPCv3* modelo, gbXML::CgbXML*, std::string&, IdMap&) {
  CModelo* m = modelo->get_Modelo();
  const std::vector<base*> secundarios = m->get_All(base::SistemaSecundario);
  std::cout << "ACS puro (sin SistemaSecundario):\n";
  struct {
    base::Typed tipo;
    const char* linea;
  } const clases[] = {{base::Generador, " generadores\n"},
                      {base::GeneradorTermosolar, " generadores termosolares\n"},
                      {base::VentiladorBomba, " ventiladorbomba\n"},
                      {base::Acumulador, " Acumuladores\n"}};
  // Per secondary system, the components of its system of each kind.
  for (base* s : secundarios) {
    const std::string sistema = NombreSistema(Nombre(s));
    for (const auto& c : clases) {
      int n = 0;
      for (base* o : m->get_All(c.tipo)) n += NombreSistema(Nombre(o)) == sistema;
      std::cout << " Encontrados " << n << c.linea;
    }
  }
  MapaSistemas mapDHWs;
  for (const auto& c : clases) {
    for (base* o : m->get_All(c.tipo)) {
      bool conSecundario = false;
      for (base* s : secundarios) conSecundario |= NombreSistema(Nombre(s)) == NombreSistema(Nombre(o));
      if (!conSecundario) AddToMapList(mapDHWs, Nombre(o), o);
    }
  }
  std::cout << "Cantidad de Sistemas sin SistemaSecundario= " << mapDHWs.size() << "\n";
  return {};
}

}  // namespace tooZUKs
