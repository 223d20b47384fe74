#pragma once
// What the print tests share: the engine installed, a temporary program
// folder (a small provinces table, the box pictures and the base building's
// compliance result files), a main window whose active building carries a
// calculation block, the print core and readers of the variables it
// appended.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/motor.h"
#include "app/model/modelo.h"
#include "app/reports/certificado/conversion_pdf.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/tests/certificado_prueba.h"
#include "platform/rtl/host.h"

namespace impresion::prueba {

namespace fs = std::filesystem;
using certificado::prueba::Bmp;
using certificado::prueba::EscribirBinario;

// The tables and pictures a print reads beyond those of a whole run: the
// compliance tables, the box marks, the scale and the rating arrows.
inline constexpr const char* kFicherosDeImpresion[] = {
    "database/Klimite.xml",      "database/RadJulio.xml", "database/Accesorios.xml", "database/ValorMaximoU.xml",
    "database/PuentesTermicos.xml", "bmp/marcado.bmp",    "bmp/blanco.bmp",          "bmp/escala.bmp",
    "bmp/flechaA.bmp",           "bmp/flechaB.bmp",       "bmp/flechaC.bmp",         "bmp/flechaD.bmp",
    "bmp/flechaE.bmp",           "bmp/flechaF.bmp",       "bmp/flechaG.bmp"};

// A stand-in converter in the program folder: it writes a valid one-page
// PDF under the name it was asked for.
inline void ConversorDePrueba(const fs::path& programa) {
  EscribirBinario(programa / "una_pagina.pdf", certificado::PiePdf(1, "", ""));
  certificado::prueba::Ejecutable(programa / "bmp" / "wkhtmltopdf" / "wkhtmltopdf",
                                  "#!/bin/sh\nfor a in \"$@\"; do SALIDA=\"$a\"; done\n/bin/cp '" +
                                      (programa / "una_pagina.pdf").string() + "' \"$SALIDA\"\n");
}

// Result files of a compliance check, as the check writes them: a header row,
// then the rows.
inline std::string ValorMaximoXML(const std::string& uproyecto = "0,55") {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VALORMAXIMO>\n"
                  "  <L CERRAMIENTO=\"Cerramiento\" UPROYECTO=\"U proyecto\" UMAX=\"U max\" CUMPLIMIENTO=\"Cumplimiento\"/>\n";
  for (int r = 1; r <= 13; ++r)
    x += "  <L CERRAMIENTO=\"Fila " + std::to_string(r) + "\" UPROYECTO=\"" + uproyecto + "\" UMAX=\"0," +
         std::to_string(60 + r) + "\" CUMPLIMIENTO=\"Cumple\"/>\n";
  return x + "</VALORMAXIMO>\n";
}
inline std::string PuentesTermicosXML() {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PUENTESTERMICOS>\n"
                  "  <L TIPO=\"Tipo\" Nombre=\"Nombre\" FRSI=\"fRsi\" FRSIMIN=\"fRsi,min\" Cumplimiento=\"Cumplimiento\"/>\n";
  for (int r = 1; r <= 7; ++r)
    x += "  <L TIPO=\"PT\" Nombre=\"Union " + std::to_string(r) + "\" FRSI=\"0,7" + std::to_string(r) +
         "\" FRSIMIN=\"0,61\" Cumplimiento=\"Cumple\"/>\n";
  return x + "</PUENTESTERMICOS>\n";
}
inline std::string CondensacionXML(int filas = 2) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONDENSACION>\n  <L Tipo=\"TIPO\" Nombre=\"NOMBRE\"/>\n";
  for (int r = 1; r <= filas; ++r) {
    const bool primera = r % 2 == 1;
    x += std::string("  <L Tipo=\"Muro\" Nombre=\"Muro ") + std::to_string((r + 1) / 2) + "\" F1=\"" +
         (primera ? "fRsi" : "fRsi,min") + "\" F2=\"" + (primera ? "0,8" : "0,6") + std::to_string(r) + "\"";
    for (int k = 0; k <= 10; ++k)
      x += " CAPA" + std::to_string(k) + "=\"" + (k < 3 ? std::to_string(r * 100 + k) : "") + "\"";
    x += primera ? "/>\n" : " Cumplimiento=\"Cumple\"/>\n";
  }
  return x + "</CONDENSACION>\n";
}
inline void ResultadosComprobacion(std::string_view variante, const std::string& valorMaximo = ValorMaximoXML(),
                                   const std::string& puentes = PuentesTermicosXML(),
                                   const std::string& condensacion = CondensacionXML()) {
  using cumplimiento::FicheroHE1;
  using cumplimiento::RutaFicheroCumplimiento;
  EscribirBinario(RutaFicheroCumplimiento(variante, FicheroHE1::ValorMaximo), valorMaximo);
  EscribirBinario(RutaFicheroCumplimiento(variante, FicheroHE1::PuentesTermicos), puentes);
  EscribirBinario(RutaFicheroCumplimiento(variante, FicheroHE1::Condensacion), condensacion);
}

class Impresion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp.ruta().empty());
    programa = tmp / "programa";
    fs::create_directories(programa / "database");
    EscribirBinario(programa / "database" / "Capitales.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CAPITALES>\n"
                    "  <Capital P=\"Madrid\" C=\"Madrid\" CA=\"Comunidad de Madrid\"/>\n"
                    "  <Capital P=\"Sevilla\" C=\"Sevilla\" CA=\"Andaluc&#237;a\"/>\n"
                    "</CAPITALES>\n");
    EscribirBinario(programa / "bmp" / "marcado.bmp", Bmp(8, 8, 0, 160, 0));
    EscribirBinario(programa / "bmp" / "blanco.bmp", Bmp(8, 8, 250, 250, 250));
    EscribirBinario(programa / "bmp" / "escala.bmp", Bmp(40, 20, 0, 100, 200));
    EscribirBinario(programa / "bmp" / "vacio.bmp", Bmp(4, 4, 255, 255, 255));
    for (const char* l : {"A", "B", "C", "D", "E", "F", "G"})
      EscribirBinario(programa / "bmp" / (std::string("flecha") + l + ".bmp"), Bmp(12, 8, 0, 0, 0));
    rtl::FijarCarpetaPrograma(programa);
    // The base building's compliance check has run.
    ResultadosComprobacion("Viejo");
    ventana.CarpetaPrograma = programa.string();
  }
  void TearDown() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }

  Edificio& E() { return *ventana.Gestor->activo; }
  Recinto& Zona() { return *E().GetRecinto(0); }
  BaseCalculo& Bloque() { return E().GetCalculo()->Base(); }

  // Changes of the records clear the block's results: change them first.
  template <class F>
  void Datos(F cambio) {
    DatosGenerales d = E().GetDatosGenerales();
    cambio(d);
    E().SetDatosGenerales(d);
  }
  void Zona(const std::string& zona, const std::string& provincia = "Madrid", const std::string& municipio = "Madrid") {
    Localizacion l = E().GetLocalizacion();
    l.ZonaClimatica = zona;
    l.Provincia = provincia;
    l.Municipio = municipio;
    E().SetLocalizacion(l);
  }

  // The residential existing building in "D3" and the tertiary new one.
  void ResidencialExistente() {
    Datos([](DatosGenerales& d) {
      d.PerfilUso = 1;
      d.ModoTrabajo = "Existente";
      d.Reforma = "Reforma >25% envolvente + Clima + ACS";
      d.Edificio_Titulo = "Casa <Norte> & Sur";
      d.Direccion = "Calle Mayor 1";
      d.CodigoPostal = "28001";
      d.ReferenciaCatastral = "1234567VK4713S0001AB";
      d.AnoConstruccion = "1975";
      d.NormativaVigente = "NBE-CT-79";
      d.Certificador_Nombre = "Ana";
      d.Certificador_Apellidos = "";
      d.Certificador_Provincia = "Ourense";
      d.Certificador_Profesion = "Arquitecta";
      d.Recuperador = "No";
      d.DemandaDiariaAcs = 140;
    });
    Zona("D3");
    Zona().Suelo_habitable_m2 = 92.5f;
    Zona().Volumen_total_m3 = 250.0f;
    Zona().HorasOcupadas = 1000.0f;
  }
  void TerciarioNuevo() {
    Datos([](DatosGenerales& d) {
      d.PerfilUso = 3;
      d.ModoTrabajo = "Nuevo";
      d.Edificio_Titulo = "Oficinas";
      d.Certificador_Nombre = "Luis";
      d.Certificador_Apellidos = "Gil Ruiz";
      d.Certificador_Provincia = "Sevilla";
      d.CriterioACS = "Oficinas";
      d.Nm2_p = 1;
      d.DemandaDiariaAcs = 300;
      d.Recuperador = "EntalpicoConBypass";
      d.Eficiencia_recuperador = 0.7f;
      d.Eficiencia_recuperador_Ental = 0.55f;
    });
    Zona("B4", "Sevilla", "Sevilla");
    Zona().Suelo_habitable_m2 = 1234.567f;
    Zona().Volumen_total_m3 = 3500.0f;
    Zona().HorasOcupadas = 2000.0f;
  }

  // A block as a run leaves it, with the rating scale the run read
  // (limits 10, 20 .. 60 for every indicator): without one the building
  // would have no rating.
  void ConResultados() {
    Bloque().EmisionesTotales = 23.456f;
    Bloque().DemandaCalefaccion[0] = 40.0f;
    Bloque().DemandaRefrigeracion[0] = 10.0f;
    for (int k = 0; k < 6; ++k) Bloque().LimitesEscala(k).fill(10.0f * static_cast<float>(k + 1));
  }

  // The filler on a fresh model; the document is "<documentos>/Casa.html".
  void Rellenar(const std::string& tipo = "EXISTENTES") {
    modelo = std::make_unique<VORDA_TO_MODELOCERTIFICADO>("plantilla.html");
    modelo->NombreDocumento(tmp / "documentos" / "Casa.html");
    impresor.RellenarVariablesCertificado(*modelo, tipo);
  }

  // The value the document shows: the first variable of that name.
  std::string V(const std::string& nombre) const {
    for (const VBLE& v : modelo->ListaVariables)
      if (v.Nombre == nombre) return v.Valor;
    return "<no existe>";
  }
  std::vector<std::string> Nombres() const {
    std::vector<std::string> n;
    for (const VBLE& v : modelo->ListaVariables) n.push_back(v.Nombre);
    return n;
  }
  // The names from `desde` up to (not including) `hasta`.
  std::vector<std::string> Tramo(const std::string& desde, const std::string& hasta) const {
    std::vector<std::string> n = Nombres(), t;
    bool dentro = false;
    for (const std::string& s : n) {
      if (s == desde) dentro = true;
      if (s == hasta) break;
      if (dentro) t.push_back(s);
    }
    return t;
  }

  MotorCalculoActual motor;
  rtl::prueba::CarpetaTemporal tmp;
  fs::path programa;
  rtl::RecordingHost host;
  rtl::HostActual hostActual{host};
  VentanaPrincipal ventana;
  Form1Actual form1{ventana};
  ImpresorCertificado impresor;
  std::unique_ptr<VORDA_TO_MODELOCERTIFICADO> modelo;
};

}  // namespace impresion::prueba
