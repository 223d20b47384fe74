#include "tools/gbxml/escritor_gbxml.h"

#include <initializer_list>
#include <vector>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/kit_xml.h"

namespace tooZUKs {

using namespace gbXML;

namespace {

const char* NombreTipo(gbBase::Typed t) {
  static const char* const nombres[] = {
      "Campus",       "Location", "Building",         "Space",        "Surface",
      "Construction", "Layer",    "Material",         "Opening",      "WindowType",
      "Zone",         "AirLoop",  "AirLoopEquipment", "HydronicLoop", "HydronicLoopEquipment"};
  return t >= 0 && t < gbBase::ENDTYPED ? nombres[t] : "?";
}

// An attribute to write: optional ones are left out when empty.
struct Atributo {
  const char* nombre;
  std::string valor;
  bool requerido = true;
};

constexpr bool kOpcional = false;

// Entry j of a list property; empty past its end.
std::string Entrada(const std::vector<std::string>& lista, size_t j) { return j < lista.size() ? lista[j] : ""; }

std::vector<std::string> Partir(const gbBase& o, int propiedad) {
  return gbBase::splitProperty(o.getProperty(propiedad), ',');
}

// Where the parallel lists of an equipment lie in each equipment class.
struct IndicesListas {
  int potencia, unidad, clase, uso, capacidad, tipoCapacidad, unidadCapacidad, eficiencia, tipoEficiencia, operacion,
      caudal, unidadCaudal;
};
constexpr IndicesListas kListasAire = {CAirLoopEquipment::Power_s,
                                       CAirLoopEquipment::Power_unit_Attr,
                                       CAirLoopEquipment::Power_powerType_Attr,
                                       CAirLoopEquipment::Power_useType_Attr,
                                       CAirLoopEquipment::Capacity_s,
                                       CAirLoopEquipment::Capacity_capacityType_Attr,
                                       CAirLoopEquipment::Capacity_unit_Attr,
                                       CAirLoopEquipment::Efficiency_s,
                                       CAirLoopEquipment::Efficiency_efficiencyType_Attr,
                                       CAirLoopEquipment::Efficiency_operationType_Attr,
                                       CAirLoopEquipment::RatedFlow,
                                       CAirLoopEquipment::RatedFlow_unit_Attr};
constexpr IndicesListas kListasAgua = {CHydronicLoopEquipment::Power_s,
                                       CHydronicLoopEquipment::Power_unit_Attr,
                                       CHydronicLoopEquipment::Power_powerType_Attr,
                                       CHydronicLoopEquipment::Power_useType_Attr,
                                       CHydronicLoopEquipment::Capacity_s,
                                       CHydronicLoopEquipment::Capacity_capacityType_Attr,
                                       CHydronicLoopEquipment::Capacity_unit_Attr,
                                       CHydronicLoopEquipment::Efficiency_s,
                                       CHydronicLoopEquipment::Efficiency_efficiencyType_Attr,
                                       CHydronicLoopEquipment::Efficiency_operationType_Attr,
                                       CHydronicLoopEquipment::RatedFlow,
                                       CHydronicLoopEquipment::RatedFlow_unit_Attr};

// The parallel lists of one equipment, cut into entries.
struct Listas {
  std::vector<std::string> potencia, unidad, clase, uso, capacidad, tipoCapacidad, unidadCapacidad, eficiencia,
      tipoEficiencia, operacion, caudal, unidadCaudal;
  Listas(const gbBase& q, const IndicesListas& i)
      : potencia(Partir(q, i.potencia)),
        unidad(Partir(q, i.unidad)),
        clase(Partir(q, i.clase)),
        uso(Partir(q, i.uso)),
        capacidad(Partir(q, i.capacidad)),
        tipoCapacidad(Partir(q, i.tipoCapacidad)),
        unidadCapacidad(Partir(q, i.unidadCapacidad)),
        eficiencia(Partir(q, i.eficiencia)),
        tipoEficiencia(Partir(q, i.tipoEficiencia)),
        operacion(Partir(q, i.operacion)),
        caudal(Partir(q, i.caudal)),
        unidadCaudal(Partir(q, i.unidadCaudal)) {}
};

// Writes the document; `error` starts as "gbXML_:" and gets the error's words.
class Escritor {
 public:
  explicit Escritor(const CgbXML& m) : m_(m) {}

  std::unique_ptr<pugi::xml_document> Documento();

 private:
  [[noreturn]] void Error(const std::string& texto) { Fallar(error_, texto); }

  pugi::xml_node Elemento(pugi::xml_node padre, const char* nombre, const gbBase& o,
                          std::initializer_list<Atributo> atributos);
  void Nombre(pugi::xml_node e, const gbBase& o) {
    if (!o.getName().empty()) e.append_child("Name").text().set(o.getName().c_str());
  }
  // A value element: left out when its value or a required attribute is empty.
  void Valor(pugi::xml_node padre, const char* nombre, const std::string& valor,
             std::initializer_list<Atributo> atributos, const gbBase& o);
  void Referencias(pugi::xml_node padre, const char* nombre, const char* atributo, const std::string& lista);

  void Campus(pugi::xml_node raiz);
  void Building(pugi::xml_node campus);
  void Surface(pugi::xml_node campus, const gbBase& s);
  void WindowType(pugi::xml_node raiz, const gbBase& w);
  void Construction(pugi::xml_node raiz, const gbBase& c);
  void Layer(pugi::xml_node raiz, const gbBase& l);
  void Material(pugi::xml_node raiz, const gbBase& m);
  void Zone(pugi::xml_node raiz, const gbBase& z);
  void AirLoop(pugi::xml_node raiz, const gbBase& a);
  void AirLoopEquipment(pugi::xml_node bucle, const gbBase& e);
  void HydronicLoop(pugi::xml_node raiz, const gbBase& h);
  void HydronicLoopEquipment(pugi::xml_node bucle, const gbBase& e);
  // Entry j of the groups of an equipment.
  void Potencia(pugi::xml_node e, const Listas& l, size_t j, const gbBase& q);
  void Capacidad(pugi::xml_node e, const Listas& l, size_t j, const gbBase& q);
  void Eficiencia(pugi::xml_node e, const Listas& l, size_t j, const gbBase& q);
  void Caudal(pugi::xml_node e, const Listas& l, size_t j, const gbBase& q);

  // The objects of kind `t` named by the entries of a list property.
  std::vector<const gbBase*> Lista(const std::string& ids, gbBase::Typed t) const;

  const CgbXML& m_;
  std::string error_ = "gbXML_:";
};

std::unique_ptr<pugi::xml_document> Escritor::Documento() {
  auto doc = DocumentoNuevo();
  pugi::xml_node raiz = doc->append_child("gbXML");
  raiz.append_attribute("SurfaceReferenceLocation") = "Centerline";
  AtributosDeRaiz(raiz, kNamespaceGbXML);

  Campus(raiz);
  for (const gbBase* o : m_.get_All(gbBase::WindowType)) WindowType(raiz, *o);
  for (const gbBase* o : m_.get_All(gbBase::Construction)) Construction(raiz, *o);
  for (const gbBase* o : m_.get_All(gbBase::Layer)) Layer(raiz, *o);
  for (const gbBase* o : m_.get_All(gbBase::Material)) Material(raiz, *o);
  for (const gbBase* o : m_.get_All(gbBase::Zone)) Zone(raiz, *o);
  for (const gbBase* o : m_.get_All(gbBase::AirLoop)) AirLoop(raiz, *o);
  for (const gbBase* o : m_.get_All(gbBase::HydronicLoop)) HydronicLoop(raiz, *o);
  return doc;
}

pugi::xml_node Escritor::Elemento(pugi::xml_node padre, const char* nombre, const gbBase& o,
                                  std::initializer_list<Atributo> atributos) {
  pugi::xml_node e = padre.append_child(nombre);
  e.append_attribute("id") = o.getId().c_str();
  for (const Atributo& a : atributos) {
    if (a.valor.empty()) {
      if (a.requerido) Error(std::string("error:") + NombreTipo(o.getType()) + " " + o.getId() + " has no " + a.nombre);
      continue;
    }
    e.append_attribute(a.nombre) = a.valor.c_str();
  }
  return e;
}

void Escritor::Valor(pugi::xml_node padre, const char* nombre, const std::string& valor,
                     std::initializer_list<Atributo> atributos, const gbBase& o) {
  if (valor.empty()) return;
  if (!EsDecimal(valor))
    Error(std::string("error:") + NombreTipo(o.getType()) + " " + o.getId() + ": " + nombre + " \"" + valor +
          "\" is not a decimal number");
  for (const Atributo& a : atributos)
    if (a.requerido && a.valor.empty()) return;
  pugi::xml_node e = padre.append_child(nombre);
  for (const Atributo& a : atributos)
    if (!a.valor.empty()) e.append_attribute(a.nombre) = a.valor.c_str();
  e.text().set(valor.c_str());
}

void Escritor::Referencias(pugi::xml_node padre, const char* nombre, const char* atributo, const std::string& lista) {
  for (const std::string& id : gbBase::splitProperty(lista, ','))
    if (!id.empty()) padre.append_child(nombre).append_attribute(atributo) = id.c_str();
}

std::vector<const gbBase*> Escritor::Lista(const std::string& ids, gbBase::Typed t) const {
  std::vector<const gbBase*> objetos;
  for (const std::string& id : gbBase::splitProperty(ids, ',')) {
    const gbBase* o = m_.getObject(id);
    if (o && o->getType() == t) objetos.push_back(o);
  }
  return objetos;
}

void Escritor::Campus(pugi::xml_node raiz) {
  std::vector<gbBase*> campus = m_.get_All(gbBase::Campus);
  if (campus.empty()) Error("error:no Campus created by the EPCv3 mapping to gbXML");
  std::vector<gbBase*> superficies = m_.get_All(gbBase::Surface);
  if (!superficies.empty() && superficies.size() < 4)
    Error("error:Campus with " + std::to_string(superficies.size()) +
          " Surface elements: a gbXML 6.01 campus needs at least 4");
  pugi::xml_node c = Elemento(raiz, "Campus", *campus.front(), {});
  Nombre(c, *campus.front());

  std::vector<gbBase*> lugares = m_.get_All(gbBase::Location);
  if (lugares.empty()) Error("error:no Location created by the EPCv3 mapping to gbXML");
  c.append_child("Location")
      .append_child("ZipcodeOrPostalCode")
      .text()
      .set(lugares.front()->getProperty(CLocation::ZipcodeOrPostalCode).c_str());

  Building(c);
  for (const gbBase* s : superficies) Surface(c, *s);
}

void Escritor::Building(pugi::xml_node campus) {
  std::vector<gbBase*> edificios = m_.get_All(gbBase::Building);
  if (edificios.empty()) Error("error:no Building created by the EPCv3 mapping to gbXML");
  const gbBase& b = *edificios.front();
  pugi::xml_node e = Elemento(campus, "Building", b, {{"buildingType", b.getProperty(CBuilding::BuildingType_Attr)}});
  Nombre(e, b);
  e.append_child("StreetAddress").text().set(b.getProperty(CBuilding::StreetAddress).c_str());
  Valor(e, "Area", b.getProperty(CBuilding::Area), {}, b);
  for (const gbBase* s : m_.get_All(gbBase::Space)) {
    pugi::xml_node sp = Elemento(e, "Space", *s, {{"zoneIdRef", s->getProperty(CSpace::ZoneIdRef_Attr), kOpcional}});
    Nombre(sp, *s);
    Valor(sp, "Area", s->getProperty(CSpace::Area), {}, *s);
    Valor(sp, "Volume", s->getProperty(CSpace::Volume), {}, *s);
  }
}

void Escritor::Surface(pugi::xml_node campus, const gbBase& s) {
  pugi::xml_node e = Elemento(campus, "Surface", s,
                              {{"constructionIdRef", s.getProperty(CSurface::Attr_constructionIdRef_Id)},
                               {"surfaceType", s.getProperty(CSurface::Attr_surfaceType)}});
  Nombre(e, s);
  Referencias(e, "AdjacentSpaceId", "spaceIdRef", s.getProperty(CSurface::AdjacentSpaceId));
  for (const gbBase* o : Lista(s.getProperty(CSurface::Opening_Ids), gbBase::Opening)) {
    pugi::xml_node op = Elemento(e, "Opening", *o,
                                 {{"openingType", o->getProperty(COpening::openingType)},
                                  {"windowTypeIdRef", o->getProperty(COpening::windowTypeIdRef), kOpcional}});
    Nombre(op, *o);
  }
}

void Escritor::WindowType(pugi::xml_node raiz, const gbBase& w) {
  pugi::xml_node e = Elemento(raiz, "WindowType", w, {});
  Nombre(e, w);
  Valor(e, "U-value", w.getProperty(CWindowType::U_value), {{"unit", w.getProperty(CWindowType::U_value_Attr_unit)}},
        w);
  Valor(e, "SolarHeatGainCoeff", w.getProperty(CWindowType::SolarHeatGainCoeff),
        {{"unit", w.getProperty(CWindowType::SolarHeatGainCoeff_Attr_unit)}}, w);
}

void Escritor::Construction(pugi::xml_node raiz, const gbBase& c) {
  pugi::xml_node e = Elemento(raiz, "Construction", c, {});
  Nombre(e, c);
  Referencias(e, "LayerId", "layerIdRef", c.getProperty(CConstruction::LayerId_Ids));
}

void Escritor::Layer(pugi::xml_node raiz, const gbBase& l) {
  pugi::xml_node e = Elemento(raiz, "Layer", l, {});
  Nombre(e, l);
  Referencias(e, "MaterialId", "materialIdRef", l.getProperty(CLayer::MaterialId));
}

void Escritor::Material(pugi::xml_node raiz, const gbBase& m) {
  using M = gbXML::CMaterial;
  pugi::xml_node e = Elemento(raiz, "Material", m, {});
  Nombre(e, m);
  Valor(e, "Thickness", m.getProperty(M::Thickness), {{"unit", m.getProperty(M::Thickness_Attr_unit), kOpcional}}, m);
  if (!m.getProperty(M::Conductivity).empty()) {
    Valor(e, "Conductivity", m.getProperty(M::Conductivity), {{"unit", m.getProperty(M::Conductivity_Attr_unit)}}, m);
    Valor(e, "Density", m.getProperty(M::Density), {{"unit", m.getProperty(M::Density_Attr_unit)}}, m);
    Valor(e, "SpecificHeat", m.getProperty(M::SpecificHeat), {{"unit", m.getProperty(M::SpecificHeat_Attr_unit)}}, m);
  } else {
    Valor(e, "R-value", m.getProperty(M::R_value), {{"unit", m.getProperty(M::R_value_Attr_unit)}}, m);
  }
  Valor(e, "Permeance", m.getProperty(M::Permeance), {{"unit", m.getProperty(M::Permeance_Attr_unit)}}, m);
}

void Escritor::Zone(pugi::xml_node raiz, const gbBase& z) {
  pugi::xml_node e = Elemento(raiz, "Zone", z, {});
  Nombre(e, z);
  Referencias(e, "AirLoopId", "airLoopIdRef", z.getProperty(CZone::AirLoopId));
}

void Escritor::AirLoop(pugi::xml_node raiz, const gbBase& a) {
  pugi::xml_node e =
      Elemento(raiz, "AirLoop", a, {{"systemType", a.getProperty(CAirLoop::systemType_Attr), kOpcional}});
  Nombre(e, a);
  for (const gbBase* q : Lista(a.getProperty(CAirLoop::AirLoopEquipment_Ids), gbBase::AirLoopEquipment))
    AirLoopEquipment(e, *q);
}

void Escritor::AirLoopEquipment(pugi::xml_node bucle, const gbBase& q) {
  using A = CAirLoopEquipment;
  const std::string tipo = q.getProperty(A::equipmentType_Attr);
  pugi::xml_node e = Elemento(bucle, "AirLoopEquipment", q, {{"equipmentType", tipo}});
  e.append_child("Description").text().set(q.getDescription().c_str());
  const Listas l(q, kListasAire);
  for (size_t j = 0; j < l.potencia.size(); ++j) {
    Potencia(e, l, j, q);
    if (tipo == "Fan")
      Caudal(e, l, j, q);
    else
      Capacidad(e, l, j, q);
    Eficiencia(e, l, j, q);
  }
  const auto bucles = Partir(q, A::HydronicLoopId_hydronicLoopIdRef_Attr),
             tiposBucle = Partir(q, A::HydronicLoopId_hydronicLoopType_Attr);
  for (size_t k = 0; k < bucles.size(); ++k) {
    if (bucles[k].empty() || Entrada(tiposBucle, k).empty()) continue;
    pugi::xml_node h = e.append_child("HydronicLoopId");
    h.append_attribute("hydronicLoopIdRef") = bucles[k].c_str();
    h.append_attribute("hydronicLoopType") = tiposBucle[k].c_str();
  }
}

void Escritor::HydronicLoop(pugi::xml_node raiz, const gbBase& h) {
  pugi::xml_node e = Elemento(raiz, "HydronicLoop", h,
                              {{"loopType", h.getProperty(CHydronicLoop::loopType_Attr)},
                               {"fluidType", h.getProperty(CHydronicLoop::fluidType_Attr)}});
  Nombre(e, h);
  for (const gbBase* q : Lista(h.getProperty(CHydronicLoop::HydronicLoopEquipment_Ids), gbBase::HydronicLoopEquipment))
    HydronicLoopEquipment(e, *q);
}

void Escritor::HydronicLoopEquipment(pugi::xml_node bucle, const gbBase& q) {
  const std::string tipo = q.getProperty(CHydronicLoopEquipment::equipmentType_Attr);
  pugi::xml_node e = Elemento(bucle, "HydronicLoopEquipment", q, {{"equipmentType", tipo}});
  e.append_child("Description").text().set(q.getDescription().c_str());
  const Listas l(q, kListasAgua);
  for (size_t j = 0; j < l.potencia.size(); ++j) {
    Potencia(e, l, j, q);
    if (tipo == "Pump") {
      Caudal(e, l, j, q);
    } else {
      Capacidad(e, l, j, q);
      Eficiencia(e, l, j, q);
    }
  }
  if (tipo == "Storage") {
    for (size_t k = 0; k < l.capacidad.size(); ++k) {
      Capacidad(e, l, k, q);
      Eficiencia(e, l, k, q);
    }
  }
}

void Escritor::Potencia(pugi::xml_node e, const Listas& l, size_t j, const gbBase& q) {
  Valor(e, "Power", Entrada(l.potencia, j),
        {{"powerType", Entrada(l.clase, j)}, {"unit", Entrada(l.unidad, j)}, {"useType", Entrada(l.uso, j)}}, q);
}

void Escritor::Capacidad(pugi::xml_node e, const Listas& l, size_t j, const gbBase& q) {
  Valor(e, "Capacity", Entrada(l.capacidad, j),
        {{"unit", Entrada(l.unidadCapacidad, j)}, {"capacityType", Entrada(l.tipoCapacidad, j)}}, q);
}

void Escritor::Eficiencia(pugi::xml_node e, const Listas& l, size_t j, const gbBase& q) {
  Valor(e, "Efficiency", Entrada(l.eficiencia, j),
        {{"efficiencyType", Entrada(l.tipoEficiencia, j)}, {"operationType", Entrada(l.operacion, j), kOpcional}}, q);
}

void Escritor::Caudal(pugi::xml_node e, const Listas& l, size_t j, const gbBase& q) {
  Valor(e, "RatedFlow", Entrada(l.caudal, j), {{"unit", Entrada(l.unidadCaudal, j)}}, q);
}

}  // namespace

void AtributosDeRaiz(pugi::xml_node raiz, const char* xmlns) {
  const std::pair<const char*, const char*> atributos[] = {
      {"areaUnit", "SquareMeters"},
      {"lengthUnit", "Meters"},
      {"temperatureUnit", "C"},
      {"useSIUnitsForResults", "true"},
      {"version", "6.01"},
      {"volumeUnit", "CubicMeters"},
      {"xmlns", xmlns},
      {"xmlns:xhtml", "http://www.w3.org/1999/xhtml"},
      {"xmlns:xsd", "http://www.w3.org/2001/XMLSchema"},
      {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
  };
  for (const auto& [n, v] : atributos) raiz.append_attribute(n) = v;
  raiz.append_attribute("xsi:schemaLocation") = (std::string(kNamespaceGbXML) + " " + kEsquemaGbXML).c_str();
}

bool EsDecimal(const std::string& texto) {
  size_t i = texto.find_first_not_of(" \t\r\n");
  size_t fin = texto.find_last_not_of(" \t\r\n");
  if (i == std::string::npos) return false;
  ++fin;
  if (texto[i] == '+' || texto[i] == '-') ++i;
  bool digito = false, punto = false;
  for (; i < fin; ++i) {
    char c = texto[i];
    if (c >= '0' && c <= '9') {
      digito = true;
    } else if (c == '.' && !punto) {
      punto = true;
    } else {
      return false;
    }
  }
  return digito;
}

std::unique_ptr<pugi::xml_document> gbXML_(const CgbXML& modelo) { return Escritor(modelo).Documento(); }

}  // namespace tooZUKs
