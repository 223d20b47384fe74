#include "tools/gbxml/mapping.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "platform/rtl/numeros.h"
#include "tools/gbxml/errores.h"

namespace tooZUKs {

using gbXML::gbBase;

namespace {

// Looks a key up; "" when absent.
std::string Buscar(const IdMap& m, const std::string& clave) {
  auto it = m.find(clave);
  return it == m.end() ? std::string() : it->second;
}

void Unir(std::string& lista, const std::string& id) {
  if (!lista.empty()) lista += ",";
  lista += id;
}

template <class C>
std::string Prop(base* o, int i) {
  return static_cast<C*>(o)->getProp(i);
}

}  // namespace

double LeerNumero(const std::string& texto) {
  size_t i = texto.find_first_not_of(" \t\r\n\f\v");
  if (i == std::string::npos) return 0;
  const char* p = texto.data() + i;
  const char* fin = texto.data() + texto.size();
  bool negativo = false;
  if (*p == '+' || *p == '-') negativo = *p++ == '-';
  if (p == fin || !((*p >= '0' && *p <= '9') || *p == '.')) return 0;
  double v = 0;
  auto r = std::from_chars(p, fin, v, std::chars_format::general);
  if (r.ec == std::errc::invalid_argument) return 0;
  if (r.ec == std::errc::result_out_of_range) v = HUGE_VAL;
  return negativo ? -v : v;
}

std::string Formato(double valor, int decimales) {
  return rtl::FormatDecimals(std::isfinite(valor) ? valor : 0.0, decimales, '.', rtl::Desempate::AlPar);
}

// ---------------------------------------------------------------------------
// Materials, layers, constructions and window types

std::string fEPCv3_gbMaterial(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map) {
  using M = gbXML::CMaterial;
  CModelo* m = modelo->get_Modelo();
  std::string MatIds;
  int sinUso = 0;
  std::string p[M::PROP_SIZE];
  for (base* mat : m->get_All(base::Material)) {
    const std::string id = mat->getId();
    p[gbBase::Name] = Prop<CMaterial>(mat, CMaterial::Nombre);
    p[M::Density] = Prop<CMaterial>(mat, CMaterial::Densidad);
    p[M::Density_Attr_unit] = "KgPerCubicM";
    p[M::Conductivity] = Prop<CMaterial>(mat, CMaterial::ConductividadTermica);
    p[M::Conductivity_Attr_unit] = "WPerMeterK";
    p[M::SpecificHeat] = Prop<CMaterial>(mat, CMaterial::CalorEspecifico);
    p[M::SpecificHeat_Attr_unit] = "JPerKgK";
    p[M::R_value] = Prop<CMaterial>(mat, CMaterial::ResistenciaTermica);
    p[M::R_value_Attr_unit] = "SquareMeterKPerW";
    const std::string difusividad = Prop<CMaterial>(mat, CMaterial::DifusividadVapor);
    if (difusividad.empty()) {
      p[M::Permeance] = p[M::Permeance_Attr_unit] = "";
    } else {
      double d = LeerNumero(difusividad);
      p[M::Permeance] = Formato(std::fabs(d) > 0.000001 ? 0.001 / d : 0.0, 7);
      p[M::Permeance_Attr_unit] = "PermSI";
    }
    // One gbXML Material per thickness at which any construction holds this
    // material, each made once.
    bool usado = false;
    for (base* c : m->get_All(base::ConsOpaco)) {
      auto* cons = static_cast<CConsOpaco*>(c);
      if (!cons->hasMaterial(id)) continue;
      usado = true;
      for (const SCapa& capa : cons->getCapas()) {
        if (capa.m_properties[SCapa::Material] != id) continue;
        const std::string espesor = capa.m_properties[SCapa::Espesor];
        if (espesor.empty()) Fallar(msg, "error: null thickness of ConsOpaco id=" + cons->getId());
        const std::string clave = id + "," + espesor;
        if (Id_map.count(clave)) continue;
        p[M::Thickness] = espesor;
        p[M::Thickness_Attr_unit] = "Meters";
        std::string nuevo = gb->add_Material(p, msg);
        Id_map.emplace(clave, nuevo);
        Unir(MatIds, nuevo);
      }
    }
    if (!usado) ++sinUso;
  }
  if (sinUso > 0) std::cout << "warning: " << sinUso << " Material not used\n";
  return MatIds;
}

std::string fEPCv3_gbLayer(EPCv3*, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map, const std::string& MatIds) {
  std::string ids;
  std::string p[gbXML::CLayer::PROP_SIZE];
  for (const std::string& material : gbBase::splitProperty(MatIds, ',')) {
    p[gbXML::CLayer::MaterialId] = material;
    std::string capa = gb->add_Layer(p, msg);
    Id_map.emplace(material, capa);
    Unir(ids, capa);
  }
  return ids;
}

std::string fEPCv3_gbConstruction(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map) {
  std::string ids;
  std::string p[gbXML::CConstruction::PROP_SIZE];
  for (base* c : modelo->get_Modelo()->get_All(base::ConsOpaco)) {
    auto* cons = static_cast<CConsOpaco*>(c);
    p[gbBase::Name] = cons->getProp(CConsOpaco::Nombre);
    std::string capas;
    for (const SCapa& capa : cons->getCapas()) {
      const std::string clave = capa.m_properties[SCapa::Material] + "," + capa.m_properties[SCapa::Espesor];
      const std::string material = Buscar(Id_map, clave);
      const std::string layer = material.empty() ? std::string() : Buscar(Id_map, material);
      if (layer.empty()) Fallar(msg, "in ConsOpaco named " + p[gbBase::Name] + "layer " + clave + " not found\n");
      Unir(capas, layer);
    }
    p[gbXML::CConstruction::LayerId_Ids] = capas;
    std::string nuevo = gb->add_Construction(p, msg);
    Id_map.emplace(cons->getId(), nuevo);
    Unir(ids, nuevo);
  }
  return ids;
}

namespace {

// The first object of a kind with that Id; null when none.
base* DeTipo(CModelo* m, base::Typed tipo, const std::string& id) {
  for (base* o : m->get_All(tipo))
    if (o->getId() == id) return o;
  return nullptr;
}

}  // namespace

std::string fEPCv3_gbWindowType(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map) {
  using W = gbXML::CWindowType;
  CModelo* m = modelo->get_Modelo();
  std::string ids;
  std::string p[W::PROP_SIZE];
  for (base* h : m->get_All(base::Hueco)) {
    p[gbBase::Name] = Prop<CHueco>(h, CHueco::Nombre);
    p[W::U_value] = Prop<CHueco>(h, CHueco::Transmitancia);
    p[W::U_value_Attr_unit] = "WPerSquareMeterK";
    const std::string construccion = Prop<CHueco>(h, CHueco::Construccion);
    base* cons = DeTipo(m, base::ConsHueco, construccion);
    if (!cons)
      Fallar(msg,
             "error:object Construction with id=" + construccion + " not found, referenced by Hueco id=" + h->getId());
    const std::string idVidrio = Prop<CConsHueco>(cons, CConsHueco::Vidrio);
    base* vidrio = DeTipo(m, base::Vidrio, idVidrio);
    if (!vidrio)
      Fallar(msg, "error:object Vidrio with id=" + idVidrio + " not found referenced by ConsHueco id=" + cons->getId());
    const std::string g = Prop<CVidrio>(vidrio, CVidrio::FactorSolarNormal);
    p[W::SolarHeatGainCoeff] = g.empty() ? "" : Formato(LeerNumero(g) / 0.87, 2);
    p[W::SolarHeatGainCoeff_Attr_unit] = g.empty() ? "" : "Fraction";
    std::string nuevo = gb->add_WindowType(p, msg);
    Unir(ids, nuevo);
    Id_map.emplace(h->getId(), nuevo);
  }
  return ids;
}

// ---------------------------------------------------------------------------
// Campus, location, building, spaces, surfaces and zones

std::string fEPCv3_gbCampus(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map) {
  using C = gbXML::CCampus;
  std::string p[C::PROP_SIZE];
  p[gbBase::Description] = modelo->get_DatosEdificio()->getProp(CDatosEdificio::Descripcion);
  p[C::Location_Id] = fEPCv3_gbLocation(modelo, gb, msg);
  p[C::Building_Ids] = fEPCv3_gbBuilding(modelo, gb, msg, Id_map);
  p[C::Surface_Ids] = fEPCv3_gbSurface(modelo, gb, msg, Id_map);
  return gb->add_Campus(p, msg);
}

std::string fEPCv3_gbLocation(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg) {
  std::string p[gbXML::CLocation::PROP_SIZE];
  p[gbXML::CLocation::ZipcodeOrPostalCode] = modelo->get_DatosEdificio()->getProp(CDatosEdificio::CodigoPostal);
  return gb->add_Location(p, msg);
}

std::string fEPCv3_gbBuilding(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map) {
  using B = gbXML::CBuilding;
  CDatosEdificio* datos = modelo->get_DatosEdificio();
  std::string p[B::PROP_SIZE];
  p[B::StreetAddress] = datos->getProp(CDatosEdificio::Direccion);
  p[B::Area] = datos->getProp(CDatosEdificio::SuperficieUtil);
  p[B::Space_Ids] = fEPCv3_gbSpace(modelo, gb, msg, Id_map);
  p[B::BuildingType_Attr] = "MultiFamily";
  return gb->add_Building(p, msg);
}

std::string fEPCv3_gbSpace(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map) {
  using S = gbXML::CSpace;
  CModelo* m = modelo->get_Modelo();
  std::string ids;
  std::string p[S::PROP_SIZE];
  for (base* e : m->get_All(base::Espacio)) {
    p[gbBase::Name] = Prop<CEspacio>(e, CEspacio::Nombre);
    p[S::AirChangesPerHour] = m->getGlobal()->getProp(CGlobal::VentilacionDiseno);
    p[S::Area] = Prop<CEspacio>(e, CEspacio::Superficie);
    p[S::Volume] = Prop<CEspacio>(e, CEspacio::Volumen);
    std::string nuevo = gb->add_Space(p, msg);
    Id_map.emplace(e->getId(), nuevo);
    Unir(ids, nuevo);
  }
  return ids;
}

namespace {

// The gbXML surface type of an opaque element; "" when the pair is unknown.
std::string TipoSuperficie(const std::string& contorno, const std::string& tipo) {
  struct Fila {
    const char* contorno;  // null: any
    const char* tipo;      // null: any
    const char* superficie;
  };
  static const Fila filas[] = {
      {"Exterior", "Fachada", "ExteriorWall"},
      {"Exterior", "Cubierta", "Roof"},
      {"Exterior", "Suelo", "ExposedFloor"},
      {"Interior", "ParticionInteriorVertical", "InteriorWall"},
      {"Interior", "ParticionInteriorHorizontal", "InteriorFloor"},
      {"Adiabatico", nullptr, "ExteriorWall"},
      {"Terreno", "Fachada", "UndergroundWall"},
      {"Terreno", "Suelo", "UndergroundSlab"},
      // A roof against the ground, as the certificate converter writes buried roofs.
      {"Terreno", "Cubierta", "UndergroundCeiling"},
      {nullptr, "Terreno", "UndergroundSlab"},
  };
  for (const Fila& f : filas)
    if ((!f.contorno || contorno == f.contorno) && (!f.tipo || tipo == f.tipo)) return f.superficie;
  return {};
}

}  // namespace

std::string fEPCv3_gbSurface(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map) {
  using S = gbXML::CSurface;
  using O = gbXML::COpening;
  CModelo* m = modelo->get_Modelo();
  const std::vector<base*> huecos = m->get_All(base::Hueco);
  std::string ids;
  std::string p[S::PROP_SIZE];
  std::string q[O::PROP_SIZE];
  for (base* o : m->get_All(base::Opaco)) {
    p[gbBase::Name] = Prop<COpaco>(o, COpaco::Nombre);
    p[S::Attr_constructionIdRef_Id] = Buscar(Id_map, Prop<COpaco>(o, COpaco::Construccion));
    if (p[S::Attr_constructionIdRef_Id].empty())
      Fallar(msg, "error:Opaco id=" + o->getId() + " has no target in gbXML. Probably its Construccion is undefined.");
    const std::string contorno = Prop<COpaco>(o, COpaco::CondicionContorno), tipo = Prop<COpaco>(o, COpaco::Tipo);
    p[S::Attr_surfaceType] = TipoSuperficie(contorno, tipo);
    if (p[S::Attr_surfaceType].empty())
      Fallar(msg, "error: pair CondicionContorno/Tipo unknown " + contorno + "/" + tipo);
    p[S::AdjacentSpaceId] = Buscar(Id_map, Prop<COpaco>(o, COpaco::Espacio));
    const std::string adyacente = Prop<COpaco>(o, COpaco::EspacioAdyacente);
    if (!adyacente.empty()) p[S::AdjacentSpaceId] += "," + Buscar(Id_map, adyacente);
    std::string aperturas;
    for (base* h : huecos) {
      if (Prop<CHueco>(h, CHueco::Opaco) != o->getId()) continue;
      q[gbBase::Name] = Prop<CHueco>(h, CHueco::Nombre);
      q[O::windowTypeIdRef] = Buscar(Id_map, h->getId());
      q[O::openingType] = "OperableWindow";
      Unir(aperturas, gb->add_Opening(q, msg));
    }
    p[S::Opening_Ids] = aperturas;
    std::string nuevo = gb->add_Surface(p, msg);
    Id_map.emplace(o->getId(), nuevo);
    Unir(ids, nuevo);
  }
  return ids;
}

std::string fEPCv3_gbZone(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map) {
  std::string ids;
  std::string p[gbXML::CZone::PROP_SIZE];
  for (base* e : modelo->get_Modelo()->get_All(base::Espacio)) {
    p[gbBase::Name] = Prop<CEspacio>(e, CEspacio::Nombre);
    std::string zona = gb->add_Zone(p, msg);
    Unir(ids, zona);
    if (gbBase* espacio = gb->getObject(Buscar(Id_map, e->getId())))
      espacio->setProperty(gbXML::CSpace::ZoneIdRef_Attr, zona);
  }
  return ids;
}

// ---------------------------------------------------------------------------

void fEPCv3_gbXML(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg) {
  IdMap Id_map;
  const std::string MatIds = fEPCv3_gbMaterial(modelo, gb, msg, Id_map);
  fEPCv3_gbLayer(modelo, gb, msg, Id_map, MatIds);
  fEPCv3_gbConstruction(modelo, gb, msg, Id_map);
  fEPCv3_gbWindowType(modelo, gb, msg, Id_map);
  fEPCv3_gbCampus(modelo, gb, msg, Id_map);
  fEPCv3_gbZone(modelo, gb, msg, Id_map);
  fEPCv3_gbPureHydronicLoop(modelo, gb, msg, Id_map);
  HVACmaps maps;
  find_HVAC_DHW_Systems(modelo, gb, msg, Id_map, maps);
  fEPCv3_gbAirLoopv1(modelo, gb, msg, Id_map, maps);
  fEPCv3_gbHydronicLoopv1(modelo, gb, msg, Id_map, maps);
}

}  // namespace tooZUKs
