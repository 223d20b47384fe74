// An old text project of a tertiary building in two zones, opened through
// the open command and certified: the whole building counts once, as the
// same building described in one zone, and a save and a reopen rate it the
// same again.

#include <gtest/gtest.h>

#include <cmath>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/model/inicio.h"
#include "app/project/abrir.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;

class DosZonas : public prueba::ConDatosDelPrograma {
 protected:
  DosZonas() : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())) {}
  ~DosZonas() override {
    InstalarLectoresAnteriores(anteriores_);
    rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable());
  }

  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (IsSkipped()) return;
    if (!CopiarDeLaConstruccion("database/ZONACLIMATICATEMPYRAD.xml"))
      GTEST_SKIP() << "La construcción aún no ha generado ZONACLIMATICATEMPYRAD.xml";
    // The K check reads its tables from the program folder.
    rtl::FijarCarpetaPrograma(Carpeta());
    rtl::FijarRaizDatos(Carpeta());
    for (const char* t : {"database/Klimite.xml", "database/RadJulio.xml", "database/Accesorios.xml"})
      ASSERT_TRUE(CopiarDeLaConstruccion(t)) << t;
    fs::create_directories(Carpeta() / "proyectos");
    for (const char* f : {"dos_zonas.txt", "una_zona.txt"})
      fs::copy_file(prueba::RaizFuentes() / "app/project/tests/fixtures" / f, Carpeta() / "proyectos" / f,
                    fs::copy_options::overwrite_existing);
    // What the writer takes from the main window.
    Ventana().PonerTexto("DateTimePicker1", "03/02/2026");
    Ventana().PonerFilas("SGCatastro", 1);
    Ventana().PonerFilas("SGInalterables", 1);
  }

  // Opens a project file; the messages of the open are kept.
  void Abrir(const fs::path& fichero) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(fichero.string(), "Nuevo");
    EXPECT_TRUE(abrir.Abierto()) << (host.mensajes.empty() ? "" : host.Textos().back());
    mensajesDeApertura_ = host.Textos();
  }

  // An old text project with an office profile and the default systems (the
  // old text format carries neither).
  void AbrirTexto(const char* fichero) {
    Abrir(Carpeta() / "proyectos" / fichero);
    Edificio& e = Base();
    principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(3));
    DatosGenerales d = e.GetDatosGenerales();
    d.Equipos_Defecto = "SI";
    e.SetDatosGenerales(d);
  }

  const BaseCalculo& Certificar() {
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << (host.mensajes.empty() ? "" : host.Textos().front());
    return Base().GetCalculo()->Base();
  }

  Edificio& Base() { return *Gestor().GetEdificio("Viejo"); }

  // K with the page values, from the tables of the program folder.
  float K() {
    std::string error;
    const std::optional<ResultadoLimitesHE1> l = cumplimiento::LimitesHE1DeLasPaginas(Base(), &error);
    if (!l || !l->K) {
      ADD_FAILURE() << "K sin calcular: " << error;
      return NAN;
    }
    EXPECT_FLOAT_EQ(l->Aext, 1290);
    EXPECT_FLOAT_EQ(l->KLpuentes, 89);
    return *l->K;
  }

  OperacionesVentanaPrincipal operaciones_;
  std::vector<std::string> mensajesDeApertura_;

 private:
  LectoresAnteriores anteriores_;
};

// The figures of a rating that must agree.
void Iguales(const BaseCalculo& a, const BaseCalculo& b) {
  ASSERT_TRUE(a.TieneResultados());
  ASSERT_TRUE(b.TieneResultados());
  EXPECT_FLOAT_EQ(a.DemandaCalefaccion[0], b.DemandaCalefaccion[0]);
  EXPECT_FLOAT_EQ(a.DemandaRefrigeracion[0], b.DemandaRefrigeracion[0]);
  EXPECT_FLOAT_EQ(a.EmisionesTotales, b.EmisionesTotales);
  EXPECT_EQ(a.LetraEmisionesTotales, b.LetraEmisionesTotales);
  EXPECT_EQ(a.LetraEPriNoRTotales, b.LetraEPriNoRTotales);
  EXPECT_EQ(a.LetraDemandaCalefaccion, b.LetraDemandaCalefaccion);
  EXPECT_EQ(a.LetraDemandaRefrigeracion, b.LetraDemandaRefrigeracion);
}

// The zone: offices 300 m² (900 m³) and archive 200 m² (600 m³); walls
// north 100 m² (offices), south 60 + 80 m², east 50 m² (archive), roof and
// floor over the air 300 + 200 m².
void UnaZonaConTodo(const Edificio& e) {
  ASSERT_EQ(e.NumRecintos(), 1);
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_FLOAT_EQ(z.Suelo_habitable_m2, 300 + 200);
  EXPECT_FLOAT_EQ(z.Volumen_total_m3, 900 + 600);
  EXPECT_FLOAT_EQ(z.Muro_ext_sur_m2[0], 60 + 80);
  EXPECT_FLOAT_EQ(z.Muro_ext_norte_m2[0], 100);
  EXPECT_FLOAT_EQ(z.Muro_ext_este_m2[0], 50);
  EXPECT_FLOAT_EQ(z.Cubierta_horiz_sol_m2[0], 300 + 200);
  EXPECT_FLOAT_EQ(z.Suelo_ext_m2[0], 300 + 200);
}

// K over the whole envelope, with the thermal bridges of the roof edge and
// of the floor over the air (0,5 W/mK each; the others 0). The lengths are
// estimated for the building as a whole: the perimeter of a square of the
// roof's (and the floor's) 500 m², 4 × √500 = 89,44, kept in whole metres:
// 89 m each, 0,5 × 89 + 0,5 × 89 = 89 W/K.
//   walls 290 m² × 0,6 + roof 500 m² × 0,4 + floor 500 m² × 0,5
//   = 174 + 200 + 250 = 624 W/K; K = (624 + 89) / 1290 m² = 0,5527.
// Zone 0 alone with both zones' bridges would give (96 + 120 + 150 + 89) /
// (160 + 300 + 300) = 0,599.
constexpr double kK = (624.0 + 89.0) / 1290.0;

TEST_F(DosZonas, ElEdificioEnteroCuentaUnaVez) {
  AbrirTexto("dos_zonas.txt");
  // Said once at the open.
  ASSERT_EQ(mensajesDeApertura_.size(), 1u) << ::testing::PrintToString(mensajesDeApertura_);
  EXPECT_NE(mensajesDeApertura_[0].find("el proyecto describe 2 zonas; se han unido en una sola de 500 m² y 1500 m³"),
            std::string::npos)
      << mensajesDeApertura_[0];
  UnaZonaConTodo(Base());
  const BaseCalculo dos = Certificar();
  EXPECT_NEAR(K(), kK, 1e-5);
  // The yearly heating demand per m² is the months' sum, over the whole
  // building's 500 m².
  ASSERT_TRUE(dos.TieneResultados());
  EXPECT_GT(dos.DemandaCalefaccion[0], 0.0f);
  float meses = 0;  // the months keep heating negative
  for (std::size_t m = 1; m <= 12; ++m) meses -= dos.DemandaCalefaccion[m];
  EXPECT_NEAR(dos.DemandaCalefaccion[0], meses, 1e-3f * meses);

  // Saved and opened again: the file holds the one zone; K and the rating
  // agree. The program's own file opens without a word.
  const fs::path guardado = Carpeta() / "proyectos" / "dos_zonas.xml";
  host.Limpiar();
  TGuardar guardar;
  ASSERT_TRUE(guardar.GuardarProyectoXML(guardado.string()));
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  Abrir(guardado);
  EXPECT_TRUE(mensajesDeApertura_.empty()) << ::testing::PrintToString(mensajesDeApertura_);
  UnaZonaConTodo(Base());
  EXPECT_NEAR(K(), kK, 1e-5);
  const BaseCalculo reabierto = Certificar();
  Iguales(reabierto, dos);
  // Saved again, the file is the same.
  const fs::path otraVez = Carpeta() / "proyectos" / "otra_vez.xml";
  ASSERT_TRUE(TGuardar().GuardarProyectoXML(otraVez.string()));
  EXPECT_EQ(prueba::Leer(otraVez), prueba::Leer(guardado));

  // The same building written as one zone rates the same: a demand figure
  // of an hourly simulation of a year cannot be worked by hand, but its
  // twin must give the very same one.
  AbrirTexto("una_zona.txt");
  EXPECT_TRUE(mensajesDeApertura_.empty()) << ::testing::PrintToString(mensajesDeApertura_);
  UnaZonaConTodo(Base());
  const BaseCalculo una = Certificar();
  EXPECT_NEAR(K(), kK, 1e-5);
  Iguales(una, dos);
}

}  // namespace
