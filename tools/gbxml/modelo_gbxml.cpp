#include "tools/gbxml/modelo_gbxml.h"

#include <uuid/uuid.h>

#include "tools/gbxml/errores.h"

namespace gbXML {

namespace {

std::string UuidAleatorio() {
  uuid_t u;
  uuid_generate_random(u);
  char texto[37];
  uuid_unparse_lower(u, texto);
  return "_" + std::string(texto);
}

std::function<std::string()>& Fuente() {
  static std::function<std::string()> fuente;
  return fuente;
}

}  // namespace

std::string getNewUUID() { return Fuente() ? Fuente()() : UuidAleatorio(); }

std::function<std::string()> FijarFuenteIds(std::function<std::string()> fuente) {
  std::function<std::string()> anterior = std::move(Fuente());
  Fuente() = std::move(fuente);
  return anterior;
}

void gbBase::setBaseProperty(int indice, const std::string& texto) {
  if (indice >= 0 && indice < BASE_PROP_SIZE) m_properties[indice] = texto;
}

std::vector<std::string> gbBase::splitProperty(const std::string& texto, char separador) {
  std::vector<std::string> piezas;
  if (texto.empty()) return piezas;
  size_t inicio = 0;
  for (;;) {
    size_t fin = texto.find(separador, inicio);
    std::string pieza = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    size_t a = pieza.find_first_not_of(' ');
    size_t b = pieza.find_last_not_of(' ');
    piezas.push_back(a == std::string::npos ? std::string() : pieza.substr(a, b - a + 1));
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  return piezas;
}

bool CgbXML::storeObject(gbBase* objeto, std::string& msg) {
  if (!objeto || !m_guardados.insert(objeto).second) tooZUKs::Fallar(msg, "error: inserting Object into gbXML");
  m_objetos.emplace_back(objeto);
  m_porId.emplace(objeto->getId(), objeto);
  return true;
}

template <class C>
std::string CgbXML::Anadir(const std::string* p, std::string& msg) {
  auto objeto = std::make_unique<C>(p);
  std::string id = objeto->getId();
  storeObject(objeto.get(), msg);
  objeto.release();
  return id;
}

std::string CgbXML::add_Campus(const std::string* p, std::string& msg) { return Anadir<CCampus>(p, msg); }
std::string CgbXML::add_Location(const std::string* p, std::string& msg) { return Anadir<CLocation>(p, msg); }
std::string CgbXML::add_Building(const std::string* p, std::string& msg) { return Anadir<CBuilding>(p, msg); }
std::string CgbXML::add_Space(const std::string* p, std::string& msg) { return Anadir<CSpace>(p, msg); }
std::string CgbXML::add_Surface(const std::string* p, std::string& msg) { return Anadir<CSurface>(p, msg); }
std::string CgbXML::add_Opening(const std::string* p, std::string& msg) { return Anadir<COpening>(p, msg); }
std::string CgbXML::add_Construction(const std::string* p, std::string& msg) { return Anadir<CConstruction>(p, msg); }
std::string CgbXML::add_Layer(const std::string* p, std::string& msg) { return Anadir<CLayer>(p, msg); }
std::string CgbXML::add_Material(const std::string* p, std::string& msg) { return Anadir<CMaterial>(p, msg); }
std::string CgbXML::add_WindowType(const std::string* p, std::string& msg) { return Anadir<CWindowType>(p, msg); }
std::string CgbXML::add_Zone(const std::string* p, std::string& msg) { return Anadir<CZone>(p, msg); }
std::string CgbXML::add_AirLoop(const std::string* p, std::string& msg) { return Anadir<CAirLoop>(p, msg); }
std::string CgbXML::add_AirLoopEquipment(const std::string* p, std::string& msg) {
  return Anadir<CAirLoopEquipment>(p, msg);
}
std::string CgbXML::add_HydronicLoop(const std::string* p, std::string& msg) { return Anadir<CHydronicLoop>(p, msg); }
std::string CgbXML::add_HydronicLoopEquipment(const std::string* p, std::string& msg) {
  return Anadir<CHydronicLoopEquipment>(p, msg);
}

gbBase* CgbXML::getObject(const std::string& id) const {
  auto it = m_porId.find(id);
  return it == m_porId.end() ? nullptr : it->second;
}

std::vector<gbBase*> CgbXML::get_All(gbBase::Typed tipo) const {
  std::vector<gbBase*> todos;
  for (const auto& o : m_objetos)
    if (o->getType() == tipo) todos.push_back(o.get());
  return todos;
}

}  // namespace gbXML
