// An old text project of a tertiary building in two zones, opened through
// the open command and certified: the whole building counts once, as the
// same building described in one zone.

#include <gtest/gtest.h>

#include <cmath>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/model/inicio.h"
#include "app/project/abrir.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"

namespace {

namespace fs = std::filesystem;

class DosZonas : public prueba::ConDatosDelPrograma {
 protected:
  DosZonas() : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())) {}
  ~DosZonas() override { InstalarLectoresAnteriores(anteriores_); }

  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (IsSkipped()) return;
    if (!CopiarDeLaConstruccion("database/ZONACLIMATICATEMPYRAD.xml"))
      GTEST_SKIP() << "La construcción aún no ha generado ZONACLIMATICATEMPYRAD.xml";
    for (const char* f : {"dos_zonas.txt", "una_zona.txt"}) {
      fs::create_directories(Carpeta() / "proyectos");
      fs::copy_file(prueba::RaizFuentes() / "app/project/tests/fixtures" / f, Carpeta() / "proyectos" / f,
                    fs::copy_options::overwrite_existing);
    }
  }

  // Opens the project, gives it an office profile and the default systems
  // (the old text format carries neither) and certifies it.
  const BaseCalculo& Certificar(const char* fichero) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto((Carpeta() / "proyectos" / fichero).string(), "Nuevo");
    EXPECT_TRUE(abrir.Abierto()) << (host.mensajes.empty() ? "" : host.Textos().back());
    Edificio& e = *Gestor().GetEdificio("Viejo");
    principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(3));
    DatosGenerales d = e.GetDatosGenerales();
    d.Equipos_Defecto = "SI";
    e.SetDatosGenerales(d);
    mensajesDeApertura_ = host.Textos();
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << (host.mensajes.empty() ? "" : host.Textos().front());
    return e.GetCalculo()->Base();
  }

  OperacionesVentanaPrincipal operaciones_;
  std::vector<std::string> mensajesDeApertura_;

 private:
  LectoresAnteriores anteriores_;
};

TEST_F(DosZonas, ElEdificioEnteroCuentaUnaVez) {
  const BaseCalculo dos = Certificar("dos_zonas.txt");
  // Said once at the open.
  ASSERT_EQ(mensajesDeApertura_.size(), 1u) << ::testing::PrintToString(mensajesDeApertura_);
  EXPECT_NE(mensajesDeApertura_[0].find("el proyecto describe 2 zonas; se han unido en una sola de 500 m² y 1500 m³"),
            std::string::npos)
      << mensajesDeApertura_[0];

  Edificio& e = *Gestor().GetEdificio("Viejo");
  ASSERT_EQ(e.NumRecintos(), 1);
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_FLOAT_EQ(z.Suelo_habitable_m2, 300 + 200);
  EXPECT_FLOAT_EQ(z.Volumen_total_m3, 900 + 600);
  EXPECT_FLOAT_EQ(z.Muro_ext_sur_m2[0], 60 + 80);
  EXPECT_FLOAT_EQ(z.Muro_ext_norte_m2[0], 100);
  EXPECT_FLOAT_EQ(z.Muro_ext_este_m2[0], 50);
  EXPECT_FLOAT_EQ(z.Cubierta_horiz_sol_m2[0], 300 + 200);
  EXPECT_FLOAT_EQ(z.Suelo_ext_m2[0], 300 + 200);

  // K over the whole envelope, no thermal bridges (all given as 0):
  // walls 290 m² × 0,6 + roof 500 m² × 0,4 + floor 500 m² × 0,5
  // = 174 + 200 + 250 = 624 W/K over 1290 m².
  const std::optional<ResultadoLimitesHE1> limites = cumplimiento::LimitesHE1DeLasPaginas(e);
  ASSERT_TRUE(limites.has_value());
  ASSERT_TRUE(limites->K.has_value());
  EXPECT_NEAR(*limites->K, 624.0 / 1290.0, 1e-4);
  EXPECT_FLOAT_EQ(limites->Aext, 1290);
  EXPECT_FLOAT_EQ(limites->KLpuentes, 0);

  // The same building written as one zone rates the same.
  const BaseCalculo una = Certificar("una_zona.txt");
  ASSERT_TRUE(dos.TieneResultados());
  EXPECT_GT(dos.DemandaCalefaccion[0], 0.0f);
  EXPECT_FLOAT_EQ(dos.DemandaCalefaccion[0], una.DemandaCalefaccion[0]);
  EXPECT_FLOAT_EQ(dos.DemandaRefrigeracion[0], una.DemandaRefrigeracion[0]);
  EXPECT_FLOAT_EQ(dos.EmisionesTotales, una.EmisionesTotales);
  EXPECT_EQ(dos.LetraEmisionesTotales, una.LetraEmisionesTotales);
  EXPECT_EQ(dos.LetraEPriNoRTotales, una.LetraEPriNoRTotales);
  // The yearly heating demand per m² is the months' sum.
  float meses = 0;
  for (std::size_t m = 1; m <= 12; ++m) meses += dos.DemandaCalefaccion[m];
  EXPECT_NEAR(dos.DemandaCalefaccion[0], meses, 1e-3f * meses);
}

}  // namespace
