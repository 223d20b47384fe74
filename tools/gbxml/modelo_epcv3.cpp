#include "tools/gbxml/modelo_epcv3.h"

#include "tools/gbxml/errores.h"

namespace tooZUKs {

std::string CConsOpaco::getThickness(const std::string& idMaterial) const {
  for (const SCapa& c : m_capas)
    if (c.m_properties[SCapa::Material] == idMaterial) return c.m_properties[SCapa::Espesor];
  return {};
}

bool CConsOpaco::hasMaterial(const std::string& idMaterial) const {
  for (const SCapa& c : m_capas)
    if (c.m_properties[SCapa::Material] == idMaterial) return true;
  return false;
}

CGlobal::CGlobal(std::string demandaDiariaAcs, std::string ventilacionDiseno, std::string n50Ensayo,
                 std::string intercambioAire, std::string permeabilidadOpacos, std::string cargaInternaMedia)
    : m_DemandaDiariaAcs(demandaDiariaAcs),
      m_VentilacionDiseno(ventilacionDiseno),
      m_N50Ensayo(n50Ensayo),
      m_IntercambioAire(intercambioAire),
      m_PermeabilidadOpacos(permeabilidadOpacos),
      m_CargaInternaMedia(cargaInternaMedia),
      m_properties{std::move(demandaDiariaAcs), std::move(ventilacionDiseno),   std::move(n50Ensayo),
                   std::move(intercambioAire),  std::move(permeabilidadOpacos), std::move(cargaInternaMedia)} {}

std::string CGlobal::getProp(int indice) const {
  return indice >= 0 && indice < PROP_SIZE ? m_properties[indice] : std::string();
}

CDatosEdificio::CDatosEdificio(const std::string* propiedades) {
  for (int i = 0; i < PROP_SIZE; ++i) m_properties[i] = propiedades[i];
}

std::string CDatosEdificio::getProp(int indice) const {
  return indice >= 0 && indice < PROP_SIZE ? m_properties[indice] : std::string();
}

bool AlmacenNodos::add_node_with_prop(int numero, std::unique_ptr<base>& objeto) {
  if (m_nodos.count(numero)) return false;
  m_nodos.emplace(numero, std::move(objeto));
  return true;
}

const char* const CModelo::Component[CModelo::PROP_SIZE] = {
    "Global", "Espacios", "Opacos", "Huecos", "Puentes Termicos", "Sombras", "Construcciones", "Sistemas"};

CModelo::~CModelo() {
  m_uset_Global.clear();
  m_uset_Objects.clear();
  for (int n = 1; m_g.size() > 0; ++n) m_g.remove_nodes(n);
}

void CModelo::add_Global(std::string demandaDiariaAcs, std::string ventilacionDiseno, std::string n50Ensayo,
                         std::string intercambioAire, std::string permeabilidadOpacos, std::string cargaInternaMedia,
                         std::string&) {
  m_uset_Global.push_back(std::make_unique<CGlobal>(std::move(demandaDiariaAcs), std::move(ventilacionDiseno),
                                                    std::move(n50Ensayo), std::move(intercambioAire),
                                                    std::move(permeabilidadOpacos), std::move(cargaInternaMedia)));
}

bool CModelo::AnadirNodo(std::unique_ptr<base> objeto, std::string& msg) {
  std::string id = objeto->getId();
  int numero = m_g.size() + 1;
  m_g.add_node_with_prop(numero, objeto);
  if (!m_IdToNodeId.emplace(id, numero).second) Fallar(msg, ":error:id " + id + " already exists\n");
  return true;
}

bool CModelo::AnadirConjunto(std::unique_ptr<base> objeto) {
  m_uset_Objects.push_back(std::move(objeto));
  return true;
}

bool CModelo::add_Espacio(const std::string* p, std::string& msg) {
  return AnadirNodo(std::make_unique<CEspacio>(p), msg);
}
bool CModelo::add_Opaco(const std::string* p, std::string& msg) { return AnadirNodo(std::make_unique<COpaco>(p), msg); }
bool CModelo::add_Hueco(const std::string* p, std::string& msg) { return AnadirNodo(std::make_unique<CHueco>(p), msg); }
bool CModelo::add_Generador(const std::string* p, std::string& msg) {
  return AnadirNodo(std::make_unique<CGenerador>(p), msg);
}
bool CModelo::add_GeneradorTermosolar(const std::string* p, std::string& msg) {
  return AnadirNodo(std::make_unique<CGeneradorTermosolar>(p), msg);
}
bool CModelo::add_SistemaSecundario(const std::string* p, std::string& msg) {
  return AnadirNodo(std::make_unique<CSistemaSecundario>(p), msg);
}
bool CModelo::add_VentiladorBomba(const std::string* p, std::string& msg) {
  return AnadirNodo(std::make_unique<CVentiladorBomba>(p), msg);
}
bool CModelo::add_Acumulador(const std::string* p, std::string& msg) {
  return AnadirNodo(std::make_unique<CAcumulador>(p), msg);
}

bool CModelo::add_ConsOpaco(const std::string* p, const SCapa* capas, int nCapas, std::string&) {
  return AnadirConjunto(std::make_unique<CConsOpaco>(p, capas, nCapas));
}
bool CModelo::add_ConsHueco(const std::string* p, std::string&) {
  return AnadirConjunto(std::make_unique<CConsHueco>(p));
}
bool CModelo::add_Material(const std::string* p, std::string&) {
  return AnadirConjunto(std::make_unique<CMaterial>(p));
}
bool CModelo::add_Vidrio(const std::string* p, std::string&) { return AnadirConjunto(std::make_unique<CVidrio>(p)); }
bool CModelo::add_Marco(const std::string* p, std::string&) { return AnadirConjunto(std::make_unique<CMarco>(p)); }

std::vector<base*> CModelo::get_All(base::Typed tipo) const {
  std::vector<base*> todos;
  switch (tipo) {
    case base::ConsOpaco:
    case base::ConsHueco:
    case base::Material:
    case base::Vidrio:
    case base::Marco:
      for (const auto& o : m_uset_Objects)
        if (o->getType() == tipo) todos.push_back(o.get());
      break;
    case base::Espacio:
    case base::Opaco:
    case base::Hueco:
    case base::Generador:
    case base::GeneradorTermosolar:
    case base::SistemaSecundario:
    case base::VentiladorBomba:
    case base::Acumulador:
      for (int n = 1; n <= m_g.size(); ++n)
        if (m_g.node_prop(n)->getType() == tipo) todos.push_back(m_g.node_prop(n));
      break;
    default:
      break;
  }
  return todos;
}

base* CModelo::getObject(const std::string& id) const {
  for (const auto& o : m_uset_Objects)
    if (o->getId() == id) return o.get();
  for (int n = 1; n <= m_g.size(); ++n)
    if (m_g.node_prop(n)->getId() == id) return m_g.node_prop(n);
  return nullptr;
}

void EPCv3::add_DatosEdificio(const std::string* propiedades, std::string&) {
  if (!m_ptr_DatosEdif) m_ptr_DatosEdif = std::make_unique<CDatosEdificio>(propiedades);
}

}  // namespace tooZUKs
