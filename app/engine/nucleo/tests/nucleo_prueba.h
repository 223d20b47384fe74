#pragma once
// A program folder of the engine's own for a test: a temporary folder with
// `database` and `databaseCTE`, the engine installed, a recording host and a
// main window whose program folder is the temporary one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace prueba {

namespace fs = std::filesystem;

inline fs::path RaizFuentes() { return fs::path(PV_SOURCE_DIR); }
// The official D3 reference year.
inline fs::path MetD3Oficial() { return RaizFuentes().parent_path() / "shared" / "data" / "climate" / "zonaD3.met"; }
// The program folder the build lays out.
inline fs::path CarpetaProgramaConstruida() { return fs::path(PV_BIN_DIR); }

inline void Escribir(const fs::path& ruta, const std::string& texto) {
  fs::create_directories(ruta.parent_path());
  std::ofstream f(ruta, std::ios::binary);
  f << texto;
}

inline std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Fields of one hour of a synthetic weather file, in file order.
struct HoraMet {
  float T = 20, Tcielo = 10, Ddir = 0, Ddif = 0, W = 0.008f, HR = 50, Az = 0, Zen = 90;
};

// A weather file of 8760 rows of 13 tab-separated fields
// (month, day, hour, T, Tsky, Ddir, Ddif, W, HR, f3, f4, azimuth, zenith).
inline std::string TextoMet(const std::function<HoraMet(int)>& hora,
                            const std::string& cabecera = "40.4\t3.7\t667\t0", const std::string& titulo = "Prueba") {
  std::string t = titulo + "\r\n" + cabecera + "\r\n";
  auto n = [](float v, int decimales) { return rtl::FormatDecimals(v, decimales, '.'); };
  for (int h = 1; h <= 8760; ++h) {
    const HoraMet x = hora(h);
    t += "1\t1\t" + n(static_cast<float>((h - 1) % 24 + 1), 0) + "\t" + n(x.T, 4) + "\t" + n(x.Tcielo, 4) + "\t" +
         n(x.Ddir, 4) + "\t" + n(x.Ddif, 4) + "\t" + n(x.W, 6) + "\t" + n(x.HR, 4) + "\t0\t0\t" + n(x.Az, 4) + "\t" +
         n(x.Zen, 4) + "\r\n";
  }
  return t;
}

class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    std::random_device rd;
    ruta_ = fs::temp_directory_path() /
            ("pv_motor_" + std::to_string(::getpid()) + "_" + rtl::FormatDecimals(rd(), 0) + rtl::FormatDecimals(rd(), 0));
    fs::create_directories(ruta_);
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    fs::remove_all(ruta_, ec);
  }
  const fs::path& ruta() const { return ruta_; }

 private:
  fs::path ruta_;
};

// Base fixture: engine, host and main window over a temporary program folder.
class Motor : public ::testing::Test {
 protected:
  Motor() : hostActual_(host), form1_(ventana_) {
    ventana_.CarpetaPrograma = carpeta_.ruta().string();
    fs::create_directories(Carpeta() / "database");
    fs::create_directories(Carpeta() / "databaseCTE");
  }

  const fs::path& Carpeta() const { return carpeta_.ruta(); }
  fs::path Database(const std::string& nombre) const { return Carpeta() / "database" / nombre; }
  VentanaPrincipal& Ventana() { return ventana_; }
  GestorEdifActivo& Gestor() { return *ventana_.Gestor; }
  Edificio& Activo() { return *ventana_.Gestor->activo; }
  calculo& Calculo() { return *Activo().GetCalculo(); }

  // The building's zone, province and altitude; climate data set by CodigoPostal.
  void Situar(Edificio& e, const std::string& zona, const std::string& provincia = "Madrid", int asnm = 667,
              const std::string& codigoPostal = "") {
    Localizacion l = e.GetLocalizacion();
    l.ZonaClimatica = zona;
    l.Provincia = provincia;
    l.asnm = asnm;
    e.SetLocalizacion(l);
    DatosGenerales d = e.GetDatosGenerales();
    d.CodigoPostal = codigoPostal;
    e.SetDatosGenerales(d);
  }

  // Copies a file of the program folder the build laid out; false when the
  // build has not made it.
  bool CopiarDeLaConstruccion(const std::string& relativa) {
    const fs::path origen = CarpetaProgramaConstruida() / relativa;
    if (!fs::exists(origen)) return false;
    fs::create_directories((Carpeta() / relativa).parent_path());
    fs::copy_file(origen, Carpeta() / relativa, fs::copy_options::overwrite_existing);
    return true;
  }

  // Small tables of known content for the steps of a run.
  static std::string FilaFactores(int i) {
    const std::string v = rtl::FormatDecimals(i, 0);
    return "<Fila CO2=\"0." + v + "\" EPR=\"1." + v + "\" EPNoR=\"2." + v + "\" EPTotal=\"3." + v + "\"/>";
  }
  void EscribirFactores(int filas = 13) {
    std::string t = "<?xml version=\"1.0\"?>\n<FACTORES_CONVERSION>";
    for (int i = 0; i < filas; ++i) t += FilaFactores(i);
    Escribir(Database("FactoresConversion.xml"), t + "</FACTORES_CONVERSION>");
  }
  void EscribirDefecto(const std::string& atributos =
                           "RENDACSR=\"0.92\" COMBACSR=\"GasNatural\" RENDCALER=\"0.9\" COMBCALER=\"GasNatural\" "
                           "RENDREFRIR=\"2.5\" COMBREFRIR=\"Electricidad\" RENDACST=\"1,0\" COMBACST=\"Electricidad\" "
                           "RENDCALET=\"0.7\" COMBCALET=\"Gasoleo_C\" RENDREFRIT=\"2\" COMBREFRIT=\"Electricidad\"") {
    Escribir(Database("Defecto.xml"), "<DEFECTO><DEFECTO " + atributos + "/></DEFECTO>");
  }
  static std::string FilaCapital(const std::string& p, const std::string& cota, const std::string& trene = "8",
                                 const std::string& trjul = "20", const std::string& tmedene = "5",
                                 const std::string& humene = "80") {
    return "<Capital P=\"" + p + "\" Cota=\"" + cota + "\" TRENE=\"" + trene +
           "\" TRFEB=\"9\" TRMAR=\"10\" TRABR=\"11\" TRMAY=\"12\" TRJUN=\"13\" TRJUL=\"" + trjul +
           "\" TRAGO=\"14\" TRSEP=\"13\" TROCT=\"12\" TRNOV=\"10\" TRDIC=\"9\" TMEDENE=\"" + tmedene +
           "\" HUMENE=\"" + humene + "\"/>";
  }
  void EscribirCapitales(const std::string& filas = FilaCapital("Madrid", "667")) {
    Escribir(Database("Capitales.xml"), "<CAPITALES>" + filas + "</CAPITALES>");
  }
  void EscribirUsoControl(int horas = 8760) {
    std::string t = "<CargaInternaVORDA4.0>";
    for (int h = 1; h <= horas; ++h)
      t += "<Hora QOCUPSR=\"2.15\" QILUR=\"0.44\" QEQR=\"0.44\" NRR=\"100\" TCR=\"17\" TRR=\"" +
           std::string(h % 24 < 8 ? "0" : "27") + "\"/>";
    Escribir(Database("NuevoUsoControl.xml"), t + "</CargaInternaVORDA4.0>");
  }
  void EscribirCoefTransf() {
    std::string t = "<CoefTransf>";
    for (const char* tipo : {"MuroLigero", "TechoMedio"}) {
      t += std::string("<L Tipo=\"") + tipo + "\"";
      for (int k = 0; k < 48; ++k)
        t += " A" + rtl::FormatDecimals(k, 0) + "=\"" + (k < 4 ? "0.25" : "0") + "\"";
      t += "/>";
    }
    Escribir(Database("CoefTransf.xml"), t + "</CoefTransf>");
  }
  // The localities table, without localities (the rating scale is not what these tests look at).
  void EscribirLocalidades() { Escribir(Database("Localidades.xml"), "<Base_Datos></Base_Datos>"); }
  void EscribirTablas() {
    EscribirLocalidades();
    EscribirFactores();
    EscribirDefecto();
    EscribirCapitales();
    EscribirUsoControl();
    EscribirCoefTransf();
  }

  rtl::RecordingHost host;

 private:
  CarpetaTemporal carpeta_;
  MotorCalculoActual motor_;
  rtl::HostActual hostActual_;
  VentanaPrincipal ventana_;
  Form1Actual form1_;
};

// Whole runs over the tables and the C2 weather year the build lays out. A
// normal build makes them: one that is missing fails the test.
class ConDatosDelPrograma : public Motor {
 protected:
  void SetUp() override {
    for (const char* t : proyecto_prueba::kFicherosDelPrograma)
      ASSERT_TRUE(CopiarDeLaConstruccion(t)) << "Falta " << (CarpetaProgramaConstruida() / t)
                                             << ": la construcción debe generar la carpeta del programa (datos)";
  }
};

}  // namespace prueba
