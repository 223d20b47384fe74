#pragma once
// The exchange model: the content of one certificate exchange file held as
// texts, exactly as read. Objects carry a kind and are found by their Id.
// Spaces, opaque elements, windows and the systems live in a numbered node
// store that refuses a repeated Id; constructions and their parts live in a
// set that keeps every object. Both keep the order in which objects were
// added, so every listing is in file order.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tooZUKs {

class base {
 public:
  enum Typed {
    Espacio,
    Opaco,
    Hueco,
    ConsOpaco,
    ConsHueco,
    Material,
    Vidrio,
    Marco,
    Generador,
    CoGenerador,
    GeneradorTermosolar,
    GeneradorElectrico,
    SistemaSecundario,
    TorreRefrigeracion,
    VentiladorBomba,
    Acumulador,
    ENDTYPED
  };

  explicit base(Typed tipo) : m_Type(tipo) {}
  virtual ~base() = default;
  base(const base&) = delete;
  base& operator=(const base&) = delete;

  virtual std::string getId() const { return {}; }
  Typed getType() const { return m_Type; }

  struct HashFunction {
    size_t operator()(const base* objeto) const { return std::hash<std::string>()(objeto->getId()); }
  };

 protected:
  const Typed m_Type;
};

// An exchange object of kind T with N property texts; Id is always index 0.
template <base::Typed T, int N>
class ObjetoEPC : public base {
 public:
  explicit ObjetoEPC(const std::string* propiedades) : base(T) {
    for (int i = 0; i < N; ++i) m_properties[i] = propiedades[i];
  }
  std::string getId() const override { return m_properties[0]; }
  std::string getProp(int indice) const { return indice >= 0 && indice < N ? m_properties[indice] : std::string(); }

 protected:
  std::array<std::string, N> m_properties;
};

class CEspacio : public ObjetoEPC<base::Espacio, 15> {
 public:
  enum Propiedades {
    Id,
    Nombre,
    Multiplicador,
    Altura,
    Cota,
    EsInteriorEnvolvente,
    NivelAcondicionamiento,
    PerfilUso,
    IluminacionPotenciaInstalada,
    IluminanciaMedia,
    TieneCal,
    TieneRef,
    Superficie,
    Volumen,
    Veei,
    PROP_SIZE
  };
  using ObjetoEPC::ObjetoEPC;
};

class COpaco : public ObjetoEPC<base::Opaco, 12> {
 public:
  enum Propiedades {
    Id,
    Nombre,
    CondicionContorno,
    Construccion,
    Espacio,
    EspacioAdyacente,
    Geometria,
    Superficie,
    Tipo,
    Orientacion,
    Transmitancia,
    PorDefecto,
    PROP_SIZE
  };
  using ObjetoEPC::ObjetoEPC;
};

class CHueco : public ObjetoEPC<base::Hueco, 11> {
 public:
  enum Propiedades {
    Id,
    Nombre,
    Construccion,
    Opaco,
    Geometria,
    Superficie,
    Tipo,
    Orientacion,
    Transmitancia,
    Fshobst,
    PorDefecto,
    PROP_SIZE
  };
  using ObjetoEPC::ObjetoEPC;
};

// One layer of an opaque construction.
struct SCapa {
  enum Capa { Material, Espesor, CAPA_SIZE };
  std::array<std::string, CAPA_SIZE> m_properties;
};

class CConsOpaco : public ObjetoEPC<base::ConsOpaco, 3> {
 public:
  enum Propiedades { Id, Nombre, Absortividad, PROP_SIZE };
  CConsOpaco(const std::string* propiedades, const SCapa* capas, int nCapas)
      : ObjetoEPC(propiedades), m_capas(capas, capas + (nCapas > 0 ? nCapas : 0)) {}

  const std::vector<SCapa>& getCapas() const { return m_capas; }
  // The thickness of the first layer of that material; empty when none has it.
  std::string getThickness(const std::string& idMaterial) const;
  bool hasMaterial(const std::string& idMaterial) const;

 private:
  std::vector<SCapa> m_capas;
};

class CConsHueco : public ObjetoEPC<base::ConsHueco, 10> {
 public:
  enum Propiedades {
    Id,
    Nombre,
    Vidrio,
    Marco,
    C100,
    Ff,
    DeltaU,
    FactorSolar,
    FactorSolarSombraActivada,
    PorDefecto,
    PROP_SIZE
  };
  using ObjetoEPC::ObjetoEPC;
};

class CMaterial : public ObjetoEPC<base::Material, 7> {
 public:
  enum Propiedades {
    Id,
    Nombre,
    ConductividadTermica,
    Densidad,
    CalorEspecifico,
    ResistenciaTermica,
    DifusividadVapor,
    PROP_SIZE
  };
  using ObjetoEPC::ObjetoEPC;
};

class CVidrio : public ObjetoEPC<base::Vidrio, 4> {
 public:
  enum Propiedades { Id, Nombre, Transmitancia, FactorSolarNormal, PROP_SIZE };
  using ObjetoEPC::ObjetoEPC;
};

class CMarco : public ObjetoEPC<base::Marco, 4> {
 public:
  enum Propiedades { Id, Nombre, Transmitancia, Absortividad, PROP_SIZE };
  using ObjetoEPC::ObjetoEPC;
};

class CGenerador : public ObjetoEPC<base::Generador, 10> {
 public:
  enum Propiedades {
    Id,
    Nombre,
    Multiplicador,
    Tipo,
    Servicio,
    PotenciaNominal,
    RendimientoNominal,
    RendimientoEstacional,
    VectorEnergetico,
    EsFicticio,
    PROP_SIZE
  };
  using ObjetoEPC::ObjetoEPC;
};

class CGeneradorTermosolar : public ObjetoEPC<base::GeneradorTermosolar, 8> {
 public:
  enum Propiedades { Id, Nombre, Multiplicador, Tipo, Servicio, PotenciaNominal, Eficiencia, Superficie, PROP_SIZE };
  using ObjetoEPC::ObjetoEPC;
};

class CSistemaSecundario : public ObjetoEPC<base::SistemaSecundario, 17> {
 public:
  enum Propiedades {
    Id,
    Nombre,
    Multiplicador,
    Tipo,
    Zonas,
    PotenciaCalor,
    RendimientoCalor,
    RendimientoEstacionalCalor,
    PotenciaFrio,
    RendimientoFrio,
    RendimientoEstacionalFrio,
    PotenciaVentilacion,
    CaudalImpulsion,
    EnfriamientoEvaporativo,
    RecuperacionEnergia,
    EnfriamientoGratuito,
    TipoControl,
    PROP_SIZE
  };
  using ObjetoEPC::ObjetoEPC;
};

class CVentiladorBomba : public ObjetoEPC<base::VentiladorBomba, 9> {
 public:
  enum Propiedades {
    Id,
    Nombre,
    Multiplicador,
    Tipo,
    Servicio,
    Caudal,
    PotenciaEspecifica,
    ConsumoAnual,
    EsFicticio,
    PROP_SIZE
  };
  using ObjetoEPC::ObjetoEPC;
};

class CAcumulador : public ObjetoEPC<base::Acumulador, 8> {
 public:
  enum Propiedades { Id, Nombre, Multiplicador, Tipo, Servicio, Volumen, Perdidas, Temperatura, PROP_SIZE };
  using ObjetoEPC::ObjetoEPC;
};

// The building-wide values; not an object of the store.
class CGlobal {
 public:
  enum Propiedades {
    DemandaDiariaAcs,
    VentilacionDiseno,
    N50Ensayo,
    IntercambioAire,
    PermeabilidadOpacos,
    CargaInternaMedia,
    PROP_SIZE
  };
  CGlobal(std::string demandaDiariaAcs, std::string ventilacionDiseno, std::string n50Ensayo,
          std::string intercambioAire, std::string permeabilidadOpacos, std::string cargaInternaMedia);
  std::string getProp(int indice) const;

  std::string m_DemandaDiariaAcs, m_VentilacionDiseno, m_N50Ensayo, m_IntercambioAire, m_PermeabilidadOpacos,
      m_CargaInternaMedia;

 private:
  std::array<std::string, PROP_SIZE> m_properties;
};

// The building data.
class CDatosEdificio {
 public:
  enum DatosEdificioType {
    Descripcion,
    Direccion,
    Municipio,
    Provincia,
    ComunidadAutonoma,
    CodigoPostal,
    ZonaClimatica,
    FechaConstrucion,
    NormativaEdificacion,
    NormativaInstalaciones,
    NormativaOtra,
    SuperficieUtil,
    PROP_SIZE
  };
  explicit CDatosEdificio(const std::string* propiedades);
  std::string getProp(int indice) const;

 private:
  std::array<std::string, PROP_SIZE> m_properties;
};

// The numbered store of node objects: node n holds the n-th object added.
// No edges: it serves as a table from node number to object.
class AlmacenNodos {
 public:
  int size() const { return static_cast<int>(m_nodos.size()); }
  // Adds node `numero` holding `objeto` (taking it); false, and nothing
  // taken, when that number is already a node.
  bool add_node_with_prop(int numero, std::unique_ptr<base>& objeto);
  // The object of an existing node.
  base* node_prop(int numero) const { return m_nodos.at(numero).get(); }
  // Removes the node with its object; false when there is no such node.
  bool remove_nodes(int numero) { return m_nodos.erase(numero) == 1; }

 private:
  std::map<int, std::unique_ptr<base>> m_nodos;
};

class CModelo {
 public:
  enum ComponentType {
    Global,
    Espacios,
    Opacos,
    Huecos,
    PuentesTermicos,
    Sombras,
    Construcciones,
    Sistemas,
    PROP_SIZE
  };
  static const char* const Component[PROP_SIZE];

  CModelo() = default;
  ~CModelo();
  CModelo(const CModelo&) = delete;
  CModelo& operator=(const CModelo&) = delete;

  void add_Global(std::string demandaDiariaAcs, std::string ventilacionDiseno, std::string n50Ensayo,
                  std::string intercambioAire, std::string permeabilidadOpacos, std::string cargaInternaMedia,
                  std::string& msg);

  // Node objects; a repeated Id appends ":error:id <Id> already exists\n" to
  // `msg` and throws it (the object stays in the store).
  bool add_Espacio(const std::string* propiedades, std::string& msg);
  bool add_Opaco(const std::string* propiedades, std::string& msg);
  bool add_Hueco(const std::string* propiedades, std::string& msg);
  bool add_Generador(const std::string* propiedades, std::string& msg);
  bool add_GeneradorTermosolar(const std::string* propiedades, std::string& msg);
  bool add_SistemaSecundario(const std::string* propiedades, std::string& msg);
  bool add_VentiladorBomba(const std::string* propiedades, std::string& msg);
  bool add_Acumulador(const std::string* propiedades, std::string& msg);

  // Set objects; never refused.
  bool add_ConsOpaco(const std::string* propiedades, const SCapa* capas, int nCapas, std::string& msg);
  bool add_ConsHueco(const std::string* propiedades, std::string& msg);
  bool add_Material(const std::string* propiedades, std::string& msg);
  bool add_Vidrio(const std::string* propiedades, std::string& msg);
  bool add_Marco(const std::string* propiedades, std::string& msg);

  // Every object of a kind, in the order added.
  std::vector<base*> get_All(base::Typed tipo) const;
  // The first object with that Id: set objects first, then nodes; null when none.
  base* getObject(const std::string& id) const;
  CGlobal* getGlobal() const { return m_uset_Global.empty() ? nullptr : m_uset_Global.front().get(); }

 private:
  bool AnadirNodo(std::unique_ptr<base> objeto, std::string& msg);
  bool AnadirConjunto(std::unique_ptr<base> objeto);

  std::vector<std::unique_ptr<CGlobal>> m_uset_Global;
  std::vector<std::unique_ptr<base>> m_uset_Objects;
  AlmacenNodos m_g;
  std::map<std::string, int> m_IdToNodeId;
};

class EPCv3 {
 public:
  EPCv3() : m_ptr_Model(std::make_unique<CModelo>()) {}

  // Keeps the first building data given; later calls change nothing.
  void add_DatosEdificio(const std::string* propiedades, std::string& msg);
  CDatosEdificio* get_DatosEdificio() const { return m_ptr_DatosEdif.get(); }
  CModelo* get_Modelo() const { return m_ptr_Model.get(); }

 private:
  std::unique_ptr<CDatosEdificio> m_ptr_DatosEdif;
  std::unique_ptr<CModelo> m_ptr_Model;
};

}  // namespace tooZUKs
