#pragma once
// What the certificate tests share: a temporary program folder (with a
// stand-in converter when asked), a recording host, a main window whose
// active building gives the use profile, and small file helpers.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/model/ventana_principal.h"
#include "app/reports/certificado/conversion_pdf.h"
#include "app/reports/certificado/modelo_certificado.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"
#include "platform/rtl/rutas.h"
#include "platform/rtl/tests/carpeta_temporal.h"

namespace certificado::prueba {

namespace fs = std::filesystem;

inline std::string Leer(const fs::path& p) { return rtl::LeerFichero(p).value_or("<no existe>"); }

inline void EscribirBinario(const fs::path& p, const std::string& datos) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << datos;
}

// A template file: the UTF-8 text stored in Windows-1252, as templates are.
inline fs::path Plantilla(const fs::path& p, const std::string& utf8) {
  EscribirBinario(p, rtl::Utf8ToCp1252(utf8));
  return p;
}

inline void Ejecutable(const fs::path& p, const std::string& guion) {
  EscribirBinario(p, guion);
  fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// A 24-bit BMP of w x h pixels: a coloured field with a dark band across
// its middle, so that a picture is easy to tell on a rendered page.
inline std::string Bmp(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
  int fila = (w * 3 + 3) & ~3;
  std::string datos;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) datos.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    datos.push_back(static_cast<char>(v & 0xFF));
    datos.push_back(static_cast<char>(v >> 8));
  };
  datos += "BM";
  u32(54 + fila * h), u16(0), u16(0), u32(54);
  u32(40), u32(w), u32(h), u16(1), u16(24), u32(0), u32(fila * h), u32(2835), u32(2835), u32(0), u32(0);
  for (int y = 0; y < h; ++y) {
    bool banda = y > h / 3 && y < 2 * h / 3;
    for (int x = 0; x < w; ++x) {
      datos.push_back(static_cast<char>(banda ? 20 : b));
      datos.push_back(static_cast<char>(banda ? 20 : g));
      datos.push_back(static_cast<char>(banda ? 20 : r));
    }
    datos.append(fila - w * 3, '\0');
  }
  return datos;
}

// Sets an environment variable for a scope.
class Entorno {
 public:
  Entorno(const char* nombre, const std::string& valor) : nombre_(nombre) {
    if (const char* v = std::getenv(nombre)) anterior_ = v;
    ::setenv(nombre, valor.c_str(), 1);
  }
  ~Entorno() {
    if (anterior_)
      ::setenv(nombre_, anterior_->c_str(), 1);
    else
      ::unsetenv(nombre_);
  }
  Entorno(const Entorno&) = delete;
  Entorno& operator=(const Entorno&) = delete;

 private:
  const char* nombre_;
  std::optional<std::string> anterior_;
};

class CertificadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp.ruta().empty());
    programa = tmp / "programa";
    documentos = tmp / "documentos";
    fs::create_directories(programa / "database");
    fs::create_directories(programa / "bmp");
    fs::create_directories(documentos);
    rtl::FijarCarpetaPrograma(programa);
  }
  void TearDown() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }

  void PerfilUso(int perfil) {
    DatosGenerales d = ventana.Gestor->activo->GetDatosGenerales();
    d.PerfilUso = perfil;
    ventana.Gestor->activo->SetDatosGenerales(d);
  }

  // A model on a template of the given text, whose PDF is "opened" into
  // `abiertos`.
  VORDA_TO_MODELOCERTIFICADO Modelo(const std::string& plantillaUtf8, const std::string& nombre = "plantilla.html") {
    VORDA_TO_MODELOCERTIFICADO m(Plantilla(tmp / nombre, plantillaUtf8).string());
    Observar(m);
    return m;
  }
  void Observar(VORDA_TO_MODELOCERTIFICADO& m) {
    m.AbrirPdf = [this](const fs::path& p, std::string*) {
      abiertos.push_back(p);
      return true;
    };
  }

  // A stand-in converter in the program folder: the shell text runs with
  // $SALIDA set to the PDF it was asked for; every argument is recorded in
  // argumentos.txt, one per line.
  void Conversor(const std::string& cuerpo) {
    Ejecutable(programa / "bmp" / "wkhtmltopdf" / "wkhtmltopdf",
               "#!/bin/sh\n"
               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                   (tmp / "argumentos.txt").string() +
                   "'\n"
                   "for a in \"$@\"; do SALIDA=\"$a\"; done\n" +
                   cuerpo + "\n");
  }
  // A converter that writes a valid one-page PDF and ends well.
  void ConversorCorrecto() {
    EscribirBinario(tmp / "una_pagina.pdf", PiePdf(1, "", ""));
    Conversor("/bin/cp '" + (tmp / "una_pagina.pdf").string() + "' \"$SALIDA\"");
  }

  // The lines a document holds, its line ends taken away.
  static std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> v;
    size_t i = 0;
    while (i < texto.size()) {
      size_t f = texto.find('\n', i);
      if (f == std::string::npos) f = texto.size();
      v.push_back(texto.substr(i, f - i));
      i = f + 1;
    }
    return v;
  }

  // The names in a folder.
  static std::vector<std::string> Contenido(const fs::path& carpeta) {
    std::vector<std::string> v;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }

  rtl::prueba::CarpetaTemporal tmp;
  fs::path programa, documentos;
  rtl::RecordingHost host;
  rtl::HostActual hostActual{host};
  VentanaPrincipal ventana;
  Form1Actual form1{ventana};
  std::vector<fs::path> abiertos;
};

}  // namespace certificado::prueba
