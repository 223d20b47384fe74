#pragma once
// Runs of the road's project files as the program opens them: the built
// program folder's tables in the test's folder, and a fixture of the road
// copied there and opened as "Abrir" does.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/model/edificio.h"
#include "app/project/abrir.h"
#include "app/project/operaciones_ventana.h"

namespace prueba {

// A field of `kWp` panels at 30º facing south (5 m2 a kWp) as the building's
// first field; 0 takes it away.
inline void Fotovoltaica(Edificio& e, float kWp) {
  DatosGenerales d = e.GetDatosGenerales();
  d.Existe_fotovoltaica = kWp > 0.0f ? "SI" : "NO";
  d.Az_FV = 0;
  d.Incli_FV = 30;
  d.PotPico_FV = kWp;
  d.Super_FV = 5 * kWp;
  e.SetDatosGenerales(d);
  e.InvalidarResultados();
}

// The road's shop all electric: its split units, its hot-water store made an
// electric tank of 40 kW of the day's volume, no other system and no default
// equipment.
inline void LocalTodoElectrico(Edificio& e) {
  const float litros = resultados::LitrosACSDiaUsados(e);
  for (int s = e.NumSistemasResidenciales() - 1; s >= 0; --s) {
    SistemaResidencial& sis = *e.GetSistemaResidencial(s);
    const std::string servicio = sis.GetTipoSistema();
    if (servicio == "ACS") {
      Instalaciones& i = *sis.GetInstalaciones(0);
      i.Seleccion = i.SeleccionLeida = "1 Termo electrico";
      i.NEquipos = 1;
      i.Volumen = litros;
      i.UA_deposito = 0.01f * litros;
      i.Long_tuberias = 10;
      i.QApoyoEquipo = 40;
    } else if (servicio != "Calefaccion+Refrigeracion") {
      e.BorrarSistemaResidencial(s);
    }
  }
  DatosGenerales d = e.GetDatosGenerales();
  d.Equipos_Defecto = "NO";
  e.SetDatosGenerales(d);
  e.InvalidarResultados();
}

class ProyectosDelRecorrido : public Motor {
 protected:
  // Every data table of the program folder, the files a run reads and the
  // weather years `climas`.
  void CopiarDatos(std::initializer_list<const char*> climas) {
    namespace fs = std::filesystem;
    const fs::path origen = CarpetaProgramaConstruida() / "database";
    ASSERT_TRUE(fs::exists(origen / "Capitales.xml")) << "Faltan las tablas de datos en " << origen;
    fs::copy(origen, Carpeta() / "database", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* t : proyecto_prueba::kFicherosDelPrograma) ASSERT_TRUE(CopiarDeLaConstruccion(t)) << t;
    for (const char* c : climas) ASSERT_TRUE(CopiarDeLaConstruccion(c)) << c;
  }

  // The road's fixture `fichero` copied into the test's projects (over an
  // earlier copy) and opened, its base building active.
  void AbrirDelRecorrido(const std::string& fichero) {
    namespace fs = std::filesystem;
    const fs::path proyecto = Carpeta() / "proyectos" / fichero;
    fs::create_directories(proyecto.parent_path());
    fs::copy_file(RaizFuentes() / "app/tests/recorrido/fixtures" / fichero, proyecto,
                  fs::copy_options::overwrite_existing);
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(proyecto.string(), "Nuevo");
    ASSERT_TRUE(abrir.Abierto()) << (host.mensajes.empty() ? "" : host.Textos().back());
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  }

 private:
  OperacionesVentanaPrincipal operaciones_;
};

}  // namespace prueba
