#pragma once
// Shared set-up of the writer tests: a main window of the plain kind with
// its project and a program folder holding a small capitals table, the
// calculation engine, a recording host and a fixed clock; helpers that write
// the project and read what was written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/model/modelo.h"
#include "app/project/abrir.h"
#include "app/project/escritor/escritor.h"
#include "app/project/operaciones_ventana.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"

namespace prueba_escritor {

namespace fs = std::filesystem;

inline const char* kCapitales =
    "<CAPITALES>"
    "<CAPITAL P=\"Valencia\" C=\"Valencia\" CA=\"Comunitat Valenciana\"/>"
    "<CAPITAL P=\"Madrid\" C=\"Madrid\" CA=\"Comunidad de Madrid\"/>"
    "<CAPITAL P=\"Sevilla\" C=\"Sevilla\" CA=\"Andaluc&#237;a\"/>"
    "</CAPITALES>";

inline std::string RutaFixtureLector(const std::string& nombre) {
  return std::string(PV_SOURCE_DIR) + "/app/project/tests/fixtures/" + nombre;
}

// A folder removed with the object.
class Carpeta {
 public:
  explicit Carpeta(const std::string& nombre) {
    ruta = fs::temp_directory_path() / ("pv_escritor_" + nombre + "_" + std::to_string(::getpid()));
    fs::remove_all(ruta);
    fs::create_directories(ruta);
  }
  ~Carpeta() {
    std::error_code ec;
    fs::permissions(ruta, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(ruta, ec);
  }
  Carpeta(const Carpeta&) = delete;
  Carpeta& operator=(const Carpeta&) = delete;
  fs::path ruta;
};

inline std::string NombrePrueba() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info ? std::string(info->test_suite_name()) + "_" + info->name() : std::string("fuera");
}

inline rtl::Fecha kHoy{14, 5, 2026};

// The whole set-up, installed for the life of the object.
class Entorno {
 public:
  Entorno() : carpeta(NombrePrueba()), host_(host), form_(ventana) {
    fs::create_directories(carpeta.ruta / "database");
    std::ofstream(carpeta.ruta / "database" / "Capitales.xml") << kCapitales;
    ventana.CarpetaPrograma = carpeta.ruta.string();
    ventana.Gestor->Reiniciar();
    ventana.ModoApertura = "Nuevo";
    ventana.PonerTexto("DateTimePicker1", "03/02/2026");
    ventana.PonerTexto("CBCatastro", "DGC");
    ventana.PonerFilas("SGCatastro", 1);
    ventana.PonerFilas("SGInalterables", 1);
    relojAnterior_ = InstalarRelojEscritor([] { return kHoy; });
  }
  ~Entorno() { InstalarRelojEscritor(relojAnterior_); }

  Carpeta carpeta;
  MotorCalculoActual motor;
  rtl::RecordingHost host;
  VentanaPrincipal ventana;
  OperacionesVentanaPrincipal operaciones;

  GestorEdifActivo& Gestor() { return *ventana.Gestor; }
  Edificio& Activo() { return *ventana.Gestor->activo; }
  Edificio& Edif(const char* nombre) {
    Edificio* e = ventana.Gestor->GetEdificio(nombre);
    if (!e) throw std::runtime_error(std::string("no hay edificio ") + nombre);
    return *e;
  }

  // The document frame with the writer's buildings; the root element.
  XMLNode Escribir() {
    XMLNode raiz = XMLNode::createXMLTopNode("DatosEnergeticosDelEdificio");
    EscribirDatosProyecto(raiz.addChild("DatosPersonalizados"));
    return raiz;
  }
  // The written document as the file holds it (declaration and tabs).
  std::string EscribirTexto() {
    XMLNode doc = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
    XMLNode raiz = doc.addChild("DatosEnergeticosDelEdificio");
    EscribirDatosProyecto(raiz.addChild("DatosPersonalizados"));
    return doc.createXMLStdString(1);
  }
  // Writes the project to a file of the folder; its path.
  std::string EscribirFichero(const std::string& nombre) {
    const fs::path ruta = carpeta.ruta / nombre;
    std::ofstream(ruta, std::ios::binary) << EscribirTexto();
    return ruta.string();
  }
  // Opens a project file as the open command does (mode "Nuevo").
  bool Abrir(const std::string& fichero) {
    TAbrir abrir(&operaciones);
    abrir.AbrirProyecto(fichero, "Nuevo");
    return abrir.Abierto();
  }

 private:
  rtl::HostActual host_;
  Form1Actual form_;
  RelojEscritor relojAnterior_;
};

// The building element of pass i (from 0) and its section.
inline XMLNode Vorda(XMLNode raiz, int i = 0) { return raiz.getChildNode("DatosPersonalizados").getChildNode("Vorda", i); }
inline XMLNode Seccion(XMLNode raiz, const char* seccion, int i = 0) { return Vorda(raiz, i).getChildNode(seccion); }

// The attribute `name` of the first child of that name; "<ninguno>" when
// there is no such child, "<sin name>" when it has no attribute.
inline std::string Valor(XMLNode padre, const char* hoja) {
  XMLNode h = padre.getChildNode(hoja);
  if (h.isEmpty()) return "<ninguno>";
  const char* v = h.getAttribute("name");
  return v ? v : "<sin name>";
}
// The text of the first child of that name ("" without text).
inline std::string TextoDe(XMLNode padre, const char* hoja) {
  const char* t = padre.getChildNode(hoja).getText();
  return t ? t : "";
}
// Names of the children of an element, in order.
inline std::vector<std::string> Nombres(XMLNode e) {
  std::vector<std::string> r;
  for (int i = 0; i < e.nChildNode(); ++i) r.push_back(e.getChildNode(i).getName());
  return r;
}

// A layer whose material is not in the building's list (a project the
// writer cannot write), removed with the object.
struct CapaSuelta {
  explicit CapaSuelta(Edificio& e, int slot = 0) : e(e), slot(slot) {
    m = new material("Suelto", 0.1f, 1, 1, 1, "", 0, 0, "", "", "NO", "F");
    e.GetComposicion(slot)->NombreComposicion = "Con capa suelta";
    e.GetComposicion(slot)->AnadirCapa(m);
  }
  ~CapaSuelta() {
    e.GetComposicion(slot)->VaciarCapas();
    delete m;
  }
  CapaSuelta(const CapaSuelta&) = delete;
  CapaSuelta& operator=(const CapaSuelta&) = delete;
  Edificio& e;
  int slot;
  material* m;
};

// Sets a record of a building through its getter and setter.
template <typename F>
void ConDatosGenerales(Edificio& e, F cambio) {
  DatosGenerales d = e.GetDatosGenerales();
  cambio(d);
  e.SetDatosGenerales(d);
}
template <typename F>
void ConConstruccion(Edificio& e, F cambio) {
  Construccion c = e.GetConstruccion();
  cambio(c);
  e.SetConstruccion(c);
}
template <typename F>
void ConVentilacion(Edificio& e, F cambio) {
  Ventilacion v = e.GetVentilacion();
  cambio(v);
  e.SetVentilacion(v);
}

}  // namespace prueba_escritor
