#pragma once
// Set-up of the tests of the text project readers: old text files written
// as Windows-1252 bytes from their lines, and a main window whose program
// folder holds the climate table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "antiguos_prueba.h"
#include "app/project/lector_txt.h"
#include "platform/rtl/codificacion.h"

// The lines of a text project file. Labels and section names are given as
// the oldest band writes them; for the later bands Seccion and Par add the
// final ".". Linea adds a line as it is.
class Txt {
 public:
  Txt(std::string version, bool punto) : punto_(punto) { lineas_ = {"*[S] Version", std::move(version)}; }
  static Txt Antiguo() { return Txt("VORDA v_2.2", false); }
  static Txt V20(std::string version = "VORDA v2.3") { return Txt(std::move(version), true); }
  static Txt V24(std::string version = "VORDA v2.4") { return Txt(std::move(version), true); }

  const std::string& Version() const { return lineas_[1]; }
  Txt& Seccion(const std::string& nombre) {
    lineas_.push_back(punto_ ? "** Seccion." : "** Seccion");
    lineas_.push_back(nombre + (punto_ ? "." : ""));
    return *this;
  }
  Txt& Par(const std::string& etiqueta, const std::string& valor) {
    lineas_.push_back(etiqueta + (punto_ ? "." : ""));
    lineas_.push_back(valor);
    return *this;
  }
  Txt& Linea(const std::string& linea) {
    lineas_.push_back(linea);
    return *this;
  }
  Txt& Final() { return Par("*[S] Final", ""); }
  // The file's bytes: Windows-1252, lines ended by CR LF.
  std::string Bytes() const {
    std::string s;
    for (const std::string& l : lineas_) s += l + "\r\n";
    return rtl::Utf8ToCp1252(s);
  }

 private:
  bool punto_;
  std::vector<std::string> lineas_;
};

// A folder of its own for the life of the object.
class CarpetaPropia {
 public:
  explicit CarpetaPropia(const std::string& prefijo) {
    std::random_device rd;
    ruta_ = std::filesystem::temp_directory_path() /
            (prefijo + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaPropia() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  const std::filesystem::path& Ruta() const { return ruta_; }
  std::string Escribir(const std::string& nombre, const std::string& contenido) const {
    const auto p = ruta_ / nombre;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << contenido;
    return p.string();
  }

 private:
  std::filesystem::path ruta_;
};

// The climate table the build lays out beside the programs.
inline std::string RutaTablaClima() { return std::string(PV_BIN_DIR) + "/database/ZONACLIMATICATEMPYRAD.xml"; }

class EntornoTxt : public EntornoAntiguo {
 public:
  EntornoTxt() : programa_("pv_txt_programa_"), ficheros_("pv_txt_ficheros_") {
    ventana.CarpetaPrograma = programa_.Ruta().string();
    std::filesystem::create_directories(programa_.Ruta() / "database");
    std::error_code ec;
    std::filesystem::copy_file(RutaTablaClima(), programa_.Ruta() / "database" / "ZONACLIMATICATEMPYRAD.xml", ec);
  }

  // Replaces the climate table by the given text (no table when empty).
  void TablaClima(const std::string& xml) {
    const auto p = programa_.Ruta() / "database" / "ZONACLIMATICATEMPYRAD.xml";
    std::filesystem::remove(p);
    if (!xml.empty()) programa_.Escribir("database/ZONACLIMATICATEMPYRAD.xml", xml);
  }

  std::string Escribir(const std::string& nombre, const Txt& t) { return ficheros_.Escribir(nombre, t.Bytes()); }
  bool AbrirTxt(const Txt& t, const std::string& modo = "Nuevo") { return Abrir(Escribir("p.txt", t), modo); }
  // Opens the file in a new project and gives its building; a refused open
  // fails the test with the message shown.
  Edificio& LeerTxt(const Txt& t) {
    if (!AbrirTxt(t))
      throw std::runtime_error("apertura rechazada: " + (host.mensajes.empty() ? "" : host.mensajes.back().texto));
    return Edif("Viejo");
  }
  // Reads the file straight into the active building with the given reader,
  // as the open step calls it (version in EditVersion), without resets.
  void LeerEnElActivo(const Txt& t, void (*lector)(TAbrir&, const std::string&)) {
    const std::string f = Escribir("d.txt", t);
    ventana.PonerTexto("EditVersion", t.Version());
    TAbrir abrir(&operaciones);
    lector(abrir, f);
    abrir.AplicarCambiosPendientes();
  }

 private:
  CarpetaPropia programa_;
  CarpetaPropia ficheros_;
};

// A reader of text project files: LeerTxtAntiguo, LeerTxtV20 or LeerTxtV24.
using LectorTxt = void (*)(TAbrir&, const std::string&);

// Each band of the format: a file of it and the reader of its files.
struct BandaTxt {
  Txt base;
  LectorTxt lector;
};
inline std::vector<BandaTxt> Bandas() {
  return {{Txt::Antiguo(), LeerTxtAntiguo}, {Txt::V20(), LeerTxtV20}, {Txt::V24(), LeerTxtV24}};
}
// The reader of a file begun by Txt::Antiguo, V20 or V24 with its own
// version.
inline LectorTxt LectorDe(const Txt& t) {
  for (const BandaTxt& b : Bandas())
    if (b.base.Version() == t.Version()) return b.lector;
  ADD_FAILURE() << "ninguna banda tiene la versión " << t.Version();
  return LeerTxtV24;
}

// A climate table of the given rows ("<L P=... />").
inline std::string TablaDe(const std::string& filas) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZONACLIMATICATEMPYRAD>" + filas + "</ZONACLIMATICATEMPYRAD>";
}

// Opens the file over an open project of two buildings, in both modes: the
// open is refused with one message holding `fragmento` (and the line number
// when `conLinea`), and the project and the main window stay as they were.
inline void ComprobarRechazo(const Txt& fichero, const char* fragmento, bool conLinea) {
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    EntornoTxt en;
    PrepararProyectoAbierto(en);
    const FotoProyecto antes(en.ventana);
    EXPECT_FALSE(en.AbrirTxt(fichero, modo));
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    const std::string& texto = en.host.mensajes[0].texto;
    EXPECT_EQ(en.host.mensajes[0].titulo, "Error al abrir el proyecto");
    EXPECT_NE(texto.find(fragmento), std::string::npos) << texto;
    if (conLinea) {
      EXPECT_NE(texto.find("Línea "), std::string::npos) << texto;
    }
    EXPECT_TRUE(FotoProyecto(en.ventana) == antes);
  }
}
