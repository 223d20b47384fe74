#pragma once
// Shared set-up of the reader tests: a recording host, a main window of the
// plain kind, a stand-in for the engine's calculation object, and helpers
// that read a building element written inline.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/model/modelo.h"
#include "app/model/tests/calculo_de_prueba.h"
#include "app/project/abrir.h"
#include "app/project/error_lectura.h"
#include "app/project/lector_edificio.h"
#include "app/project/operaciones_ventana.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"

inline std::string RutaFixture(const std::string& nombre) {
  return std::string(PV_SOURCE_DIR) + "/app/project/tests/fixtures/" + nombre;
}

// A main window (of the given kind) with its project, a recording host and
// the stand-in engine, installed for the life of the object.
template <class Ventana>
class EntornoCon {
 public:
  EntornoCon() : motor_(GanchosDePrueba()), host_(host), form_(ventana) {
    ventana.Gestor->Reiniciar();
    ventana.ModoApertura = "Nuevo";
  }

  rtl::RecordingHost host;
  Ventana ventana;
  OperacionesVentanaPrincipal operaciones;

  GestorEdifActivo& Gestor() { return *ventana.Gestor; }
  Edificio& Activo() { return *ventana.Gestor->activo; }
  Edificio& Edif(const char* nombre) {
    Edificio* e = ventana.Gestor->GetEdificio(nombre);
    if (!e) throw std::runtime_error(std::string("no hay edificio ") + nombre);
    return *e;
  }

  // Opens a file as the open command does (mode as given).
  bool Abrir(const std::string& fichero, const std::string& modo = "Nuevo") {
    TAbrir abrir(&operaciones);
    if (modo == "Anadir") abrir.PlanoFijado = abrir.ImagenFijada = 1;
    abrir.AbrirProyecto(fichero, modo);
    anotados = abrir.Anotados();
    return abrir.Abierto();
  }
  // Every note of the last open, whole (its message shows the first ones).
  std::vector<std::string> anotados;

 private:
  GanchosCalculoActuales motor_;
  rtl::HostActual host_;
  Form1Actual form_;
};

using Entorno = EntornoCon<VentanaPrincipal>;

// A project document with the given building elements (the text of each
// element's children) under DatosPersonalizados.
inline std::string Documento(std::initializer_list<std::string> edificios) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatosEnergeticosDelEdificio><DatosPersonalizados>";
  for (const std::string& e : edificios) s += "<Vorda>" + e + "</Vorda>";
  s += "</DatosPersonalizados></DatosEnergeticosDelEdificio>";
  return s;
}

// Reads one building element, written inline, into the active building and
// applies the held main-window changes.
inline void LeerEdificio(Entorno& entorno, const std::string& cuerpo) {
  XMLResults r;
  XMLNode raiz = XMLNode::parseString(Documento({cuerpo}).c_str(), "DatosEnergeticosDelEdificio", &r);
  ASSERT_EQ(r.error, eXMLErrorNone);
  TAbrir abrir(&entorno.operaciones);
  LeerXMLEdificio(abrir, raiz.getChildNode("DatosPersonalizados").getChildNode(0), raiz);
  abrir.AplicarCambiosPendientes();
}

inline std::string Hoja(const std::string& nombre, const std::string& valor) {
  return "<" + nombre + " name=\"" + valor + "\"/>";
}

inline const std::string kVersionActual = Hoja("Version", "VORDA 2026.09.30");

// A building element of the current version as the program saves one: the
// version, `cuerpo`, and every section a saved element holds that `cuerpo`
// lacks, empty (the global data with a floor area and a volume). It opens
// without a word about missing sections or a floor area of 0.
inline std::string EdificioCompleto(const std::string& cuerpo) {
  auto tiene = [&](const std::string& s) {
    for (const char* fin : {">", "/>", " "})
      if (cuerpo.find("<" + s + fin) != std::string::npos) return true;
    return false;
  };
  std::string e = tiene("Version") ? cuerpo : kVersionActual + cuerpo;
  for (const char* s : {"Datos_Generales", "Definicion", "Datos_Uso", "Puentes_Termicos",
                        "Cubiertas", "Muros", "Suelos", "Huecos", "Capas_materiales", "Composiciones", "Instalaciones"})
    if (!tiene(s)) e += std::string("<") + s + "/>";
  if (!tiene("Datos_Globales"))
    e += "<Datos_Globales>" + Hoja("Suelo_habitable_m2", "100") + Hoja("Volumen_total_m3", "270") + "</Datos_Globales>";
  return e;
}

// A temporary folder for files a test writes; removed with the object.
class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ruta_ = std::filesystem::temp_directory_path() /
            (std::string("pv_lector_") + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
             info->name());
    std::filesystem::remove_all(ruta_);
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  std::string Escribir(const std::string& nombre, const std::string& contenido) const {
    const auto p = ruta_ / nombre;
    std::ofstream f(p, std::ios::binary);
    f << contenido;
    return p.string();
  }
  std::string Ruta(const std::string& nombre) const { return (ruta_ / nombre).string(); }

 private:
  std::filesystem::path ruta_;
};
