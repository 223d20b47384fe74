// An old text project of a block of dwellings and its improvement companion,
// opened through the open command and then certified by the engine.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/project/abrir.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"

namespace {

namespace fs = std::filesystem;

// The lines of a box, each a value named.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> v;
  std::stringstream s(texto);
  for (std::string l; std::getline(s, l);)
    if (l.rfind("- ", 0) == 0) v.push_back(l);
  return v;
}

class LectorTextoCompleto : public prueba::ConDatosDelPrograma {
 protected:
  LectorTextoCompleto() : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())) {}
  ~LectorTextoCompleto() override { InstalarLectoresAnteriores(anteriores_); }

  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (IsSkipped()) return;
    if (!CopiarDeLaConstruccion("database/ZONACLIMATICATEMPYRAD.xml"))
      GTEST_SKIP() << "La construcción aún no ha generado ZONACLIMATICATEMPYRAD.xml";
    // The project and its companion beside it, as the user keeps them.
    for (const char* f : {"texto_v26.txt", "texto_v26_M.txt"}) {
      const fs::path origen = prueba::RaizFuentes() / "app/project/tests/fixtures" / f;
      fs::create_directories(Carpeta() / "proyectos");
      fs::copy_file(origen, Carpeta() / "proyectos" / f, fs::copy_options::overwrite_existing);
    }
  }

  bool Abrir() {
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto((Carpeta() / "proyectos" / "texto_v26.txt").string(), "Nuevo");
    return abrir.Abierto();
  }

  OperacionesVentanaPrincipal operaciones_;

 private:
  LectoresAnteriores anteriores_;
};

TEST_F(LectorTextoCompleto, ProyectoYCompaneroSeLeenYSeCalculan) {
  ASSERT_TRUE(Abrir()) << (host.mensajes.empty() ? "" : host.Textos().back());
  // The facade's stored U is not that of its layers, as the current format
  // says it: one box.
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_NE(host.mensajes[0].texto.find("la U de «Fachada de ladrillo» en el fichero (1,30 W/m²K) no es la de sus "
                                        "capas (1,85 W/m²K)"),
            std::string::npos)
      << host.mensajes[0].texto;
  ASSERT_EQ(Gestor().NumEdificios(), 2);
  Edificio& v = *Gestor().GetEdificio("Viejo");
  Edificio& m = *Gestor().GetEdificio("Mejora_1");

  const DatosGenerales d = v.GetDatosGenerales();
  const Localizacion l = v.GetLocalizacion();
  const Ventilacion vent = v.GetVentilacion();
  const Construccion c = v.GetConstruccion();
  const Recinto& z = *v.GetRecinto(0);
  EXPECT_EQ(d.Edificio_Titulo, "Edificio Diagonal");
  EXPECT_EQ(d.Direccion, "Avinguda Diagonal");
  EXPECT_EQ(d.EdificioEsc, "A");
  EXPECT_EQ(d.Fecha, "14/06/2006");
  EXPECT_EQ(d.ReferenciaCatastral, "0834567DF3803C0001XY");
  EXPECT_EQ(d.Certificador_Nombre, "Jordi Puig Serra");
  EXPECT_EQ(d.Certificador_Apellidos, "");
  EXPECT_EQ(d.TipoCertificado, "Existente");
  EXPECT_EQ(d.PerfilUso, 1);
  EXPECT_EQ(Ventana().Texto("DateTimePicker1"), "14/06/2006");
  // The place of the indexes, with its climate from the table.
  EXPECT_EQ(l.Provincia, "Barcelona");
  EXPECT_EQ(l.Municipio, "Barcelona");
  EXPECT_EQ(l.ZonaClimatica, "C2");
  EXPECT_EQ(l.asnm, 12);
  EXPECT_FLOAT_EQ(v.GetObstaculosRemotos().Sur_Altura, 15);
  EXPECT_EQ(vent.UltimaTipologia, 1);
  EXPECT_EQ(vent.N_viviendas[0], 4);
  EXPECT_EQ(vent.N_dormitorios_dobles[0], 3);
  EXPECT_EQ(vent.N_cuartos_de_banyo[0], 2);
  EXPECT_FLOAT_EQ(vent.nrenovventilacion, 0.63f);
  EXPECT_FLOAT_EQ(z.Suelo_habitable_m2, 480);
  EXPECT_FLOAT_EQ(z.Volumen_total_m3, 1296);
  EXPECT_FLOAT_EQ(c.Espesor_forjado, 0.3f);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Estimados");
  EXPECT_EQ(c.TextoAuxiliarConstruccion, "Si");
  EXPECT_FLOAT_EQ(z.Muro_ext_sur_m2[0], 120);
  EXPECT_FLOAT_EQ(z.Cubierta_horiz_sol_m2[0], 140);
  EXPECT_FLOAT_EQ(z.Suelo_al_terreno_m2[0], 160);
  EXPECT_EQ(c.Tipo_aislamiento_suelo[0], "SinAislamiento");
  EXPECT_FLOAT_EQ(v.GetComposicion(0)->U, 1.3f);
  EXPECT_FLOAT_EQ(v.GetComposicion(7)->U, 1.8f);  // MuroOtro1
  const composicion& fachada = *v.GetComposicion(0);
  EXPECT_EQ(fachada.NombreComposicion, "Fachada de ladrillo");
  ASSERT_EQ(fachada.NumCapas(), 3);
  EXPECT_EQ(fachada.GetCapa(0)->Nombre_material, "Mortero de cemento (2,0cm)");
  EXPECT_EQ(fachada.GetCapa(2)->Nombre_material, "Enlucido de yeso (1,5cm)");
  ASSERT_EQ(v.NumHuecos(), 1);
  const Huecos& h = *v.GetHuecos(0);
  EXPECT_EQ(h.Nombre_hueco, "Ventana salón");
  EXPECT_EQ(h.Columna(3).NumVentanas(), 10);
  EXPECT_FLOAT_EQ(h.Columna(3).AlturaObstaculo[1], 15);
  EXPECT_EQ(h.Existe_Caja_persiana, 0);
  EXPECT_EQ(v.GetEstudioModificaciones().TextosEstudio2[0][0], "Inspección visual de fachadas y cubierta.");

  // The companion: the improved variant with the base building's place.
  EXPECT_EQ(m.GetDatosGenerales().Edificio_Titulo, "Edificio Diagonal mejorado");
  EXPECT_FLOAT_EQ(m.GetComposicion(0)->U, 0.45f);
  EXPECT_FLOAT_EQ(m.GetHuecos(0)->U_cristal_W_m2K, 2.8f);
  EXPECT_EQ(m.GetLocalizacion().ZonaClimatica, "C2");
  EXPECT_EQ(m.GetEstudioModificaciones().TextosEstudio2[1][0], "Mejora: aislamiento por el exterior.");
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));

  // The old text format carries no schedules and no systems: after the open
  // the user gives the buildings their use profile (the residential profile) and the default systems.
  for (Edificio* e : {&v, &m}) {
    DatosGenerales g = e->GetDatosGenerales();
    g.Equipos_Defecto = "SI";
    e->SetDatosGenerales(g);
    principal::AplicarPerfilUso(*e, principal::CodigoPerfilDeUso(0));
  }

  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (host.mensajes.empty() ? "" : host.Textos().front());
  for (const char* nombre : {"Viejo", "Mejora_1"}) {
    SCOPED_TRACE(nombre);
    const BaseCalculo& b = Gestor().GetEdificio(nombre)->GetCalculo()->Base();
    EXPECT_TRUE(b.TieneResultados());
    for (float x : {b.EmisionesTotales, b.EPriNoRTotales, b.DemandaACSAnual, b.EnergiaNoRenovableCalefaccion,
                    b.EnergiaNoRenovableACS})
      EXPECT_TRUE(std::isfinite(x));
    for (const BaseCalculo::RegistroMensual* r :
         {&b.DemandaCalefaccion, &b.DemandaRefrigeracion, &b.DemandaACS, &b.EmisionesCalefaccion, &b.EmisionesACS,
          &b.EPriNoRCalefaccion, &b.EPriNoRACS, &b.ElectricidadCalefaccion})
      for (float x : *r) EXPECT_TRUE(std::isfinite(x));
    EXPECT_GT(b.DemandaCalefaccion[0], 0.0f);
    EXPECT_GT(b.EmisionesTotales, 0.0f);
    EXPECT_NE(b.LetraEmisionesTotales.find_first_of("ABCDEFG"), std::string::npos) << b.LetraEmisionesTotales;
  }
  // Better walls, roof and windows: less heating.
  EXPECT_LT(m.GetCalculo()->Base().DemandaCalefaccion[0], v.GetCalculo()->Base().DemandaCalefaccion[0]);
}

// Opened as it is, the old text project has no schedules: the certification
// refuses both buildings in one box that says where the use profile is
// chosen, and nothing is rated.
TEST_F(LectorTextoCompleto, SinPerfilDeUsoNoSeCalculaYSeDiceDonde) {
  ASSERT_TRUE(Abrir()) << (host.mensajes.empty() ? "" : host.Textos().back());
  host.Limpiar();
  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Interrumpida);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  const std::string& texto = host.mensajes[0].texto;
  for (const char* edificio : {"Edificio \"Base\"", "Edificio \"Mejora_1\""}) {
    const std::string linea = std::string(edificio) + ": no tiene horas de ocupación";
    EXPECT_NE(texto.find(linea), std::string::npos) << texto;
  }
  EXPECT_NE(texto.find("Se corrige en: ventana \"principal\", pestaña \"Perfil de uso\", campo \"Perfil de uso\"."),
            std::string::npos)
      << texto;
  for (const char* nombre : {"Viejo", "Mejora_1"}) {
    const BaseCalculo& b = Gestor().GetEdificio(nombre)->GetCalculo()->Base();
    EXPECT_FALSE(b.TieneResultados()) << nombre;
    EXPECT_EQ(b.EmisionesTotales, 0.0f) << nombre;
  }
}

// The old text projects of the reader tests, opened, saved in the current
// format and opened again: the reopen says nothing the first open did not.
TEST_F(LectorTextoCompleto, GuardadoYReabiertoSinCajaNueva) {
  for (const char* f : {"una_zona.txt", "dos_zonas.txt", "texto_v26.txt"}) {
    SCOPED_TRACE(f);
    fs::copy_file(prueba::RaizFuentes() / "app/project/tests/fixtures" / f, Carpeta() / "proyectos" / f,
                  fs::copy_options::overwrite_existing);
    host.Limpiar();
    {
      TAbrir abrir(&operaciones_);
      abrir.AbrirProyecto((Carpeta() / "proyectos" / f).string(), "Nuevo");
      ASSERT_TRUE(abrir.Abierto()) << ::testing::PrintToString(host.Textos());
    }
    std::set<std::string> dichas;
    for (const std::string& t : host.Textos())
      for (const std::string& l : Lineas(t)) dichas.insert(l);
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
    host.Limpiar();
    {
      TAbrir abrir(&operaciones_);
      abrir.AbrirProyecto(guardado.string(), "Nuevo");
      ASSERT_TRUE(abrir.Abierto()) << ::testing::PrintToString(host.Textos());
    }
    for (const std::string& t : host.Textos())
      for (const std::string& l : Lineas(t)) EXPECT_TRUE(dichas.count(l) > 0) << l;
  }
}

}  // namespace
