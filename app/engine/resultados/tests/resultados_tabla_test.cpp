// The object-versus-reference table and its text export.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/funbas.h"
#include "platform/rtl/codificacion.h"

namespace {

class Tabla : public prueba::Motor {
 protected:
  void SetUp() override {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = 3;
    d.Tiposimulacion = "Certificacion";
    d.VEII = 4;
    d.VEIIMax = 2;
    d.ModoTrabajo = "Nuevo";
    Activo().SetDatosGenerales(d);
    Activo().GetRecinto(0)->Suelo_habitable_m2 = 250;
    Calculo().QILUhT.fill(1.0f);  // 8.76 kWh/m2 of lighting a year
    BaseCalculo b = Calculo().Base();
    const std::pair<int, float> filas[] = {{74, 40}, {73, 20}, {75, 10}, {14, 3}, {1, 8}, {0, 4}, {2, 2},
                                           {3, 1},   {4, 0.5f}, {16, 30}, {15, 20}, {17, 10}, {18, 5}, {19, 2}};
    for (const auto& [fila, v] : filas) b.ResultadosMensuales(fila)[0] = v;
    b.RefEdificioDemandaCalefaccion = 50;
    b.RefEdificioDemandaRefrigeracion = 10;
    b.RefEdificioEmisionesCalefaccion = 10;
    b.RefEdificioEmisionesRefrigeracion = 0;  // a reference without cooling
    b.RefEdificioEmisionesACS = 2;
    b.RefEdificioEmisionesIluminacion = 2;
    b.RefEdificioEmisionesTotales = 14;
    b.RefEdificioEPriNoRCalefaccion = 40;
    b.RefEdificioEPriNoRTotales = 100;
    for (int k = 0; k < 6; ++k) b.LimitesEscala(k).fill(10.0f * static_cast<float>(k + 1));
    Calculo().Base() = b;
  }
  void Sistema(const std::string& tipo) {
    Activo().AnadirSistemaResidencial(new SistemaResidencial("Sistema", 0, 0, 0, tipo));
  }
  TablaReferencia t;
  const std::string& Celda(int c, int f) { return t.Cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(f)]; }
};

TEST_F(Tabla, ValoresPorMetroCuadrado) {
  t.RellenarTablaReferencia();
  EXPECT_FALSE(t.Label50Visible);
  EXPECT_EQ(Celda(0, 0), "Indicador Energético");
  EXPECT_EQ(Celda(4, 0), "Calificación");
  EXPECT_EQ(Celda(0, 1), "Demanda calefacción (kWh/m2)");
  EXPECT_EQ(Celda(0, 5), "Energía ventilación (kWh/m2)");
  EXPECT_EQ(Celda(0, 19), "* Energia primaria no renovable Totales (kWh/m2)");
  EXPECT_EQ(t.AnchoColumna[0], 310);
  // Heating demand: 40 against 50, index 0,80, letter by 40 on limits 10..60.
  EXPECT_EQ(Celda(1, 1), "40,00");
  EXPECT_EQ(Celda(2, 1), "50,00");
  EXPECT_EQ(Celda(3, 1), "0,80");
  EXPECT_EQ(Celda(4, 1), "E");
  // Hot water: the object's value in both columns.
  EXPECT_EQ(Celda(2, 3), "10,00");
  EXPECT_EQ(Celda(3, 3), "-");
  // Lighting: 8.76 kWh/m2; the reference scaled by 2 / 4.
  EXPECT_EQ(Celda(1, 4), "8,76");
  EXPECT_EQ(Celda(2, 4), "4,38");
  EXPECT_EQ(Celda(1, 5), "3,00");
  EXPECT_EQ(Celda(2, 5), "0,00");
  // A reference without cooling emissions: no index, no letter.
  EXPECT_EQ(Celda(3, 8), "-");
  EXPECT_EQ(Celda(4, 8), "-");
  // Ventilation gets an index but never a letter.
  EXPECT_EQ(Celda(3, 11), "-");
  // Totals add the rows: 8 + 4 + 2 + 1 + 0.5 and 30 + 20 + 10 + 5 + 2.
  EXPECT_EQ(Celda(1, 12), "15,50");
  EXPECT_EQ(Celda(3, 12), rtl::FormatDecimals(15.5f / 14.0f, 2, ','));
  EXPECT_EQ(Celda(1, 19), "67,00");
  EXPECT_EQ(Celda(3, 19), "0,67");
  EXPECT_EQ(Celda(4, 19), FunBas->ClaseEnergetica("EPriNoRTotales", 67.0f));
  // Without systems every service gets its note.
  EXPECT_EQ(Celda(5, 7), "No existe equipo Calef.");
  EXPECT_EQ(Celda(5, 15), "No existe equipo Refri.");
  EXPECT_EQ(Celda(5, 16), "No existe equipo ACS");
}

TEST_F(Tabla, ValoresTotalesConLasMismasIndicesYLetras) {
  t.RellenarTablaReferencia();
  const auto porM2 = t.Cells;
  t.RGUnidades = 0;
  t.RellenarTablaReferencia();
  EXPECT_EQ(Celda(0, 1), "Demanda calefacción (kWh)");
  EXPECT_EQ(Celda(1, 1), "10000,00");
  EXPECT_EQ(Celda(2, 1), "12500,00");
  EXPECT_EQ(Celda(2, 5), "0,00");
  EXPECT_EQ(Celda(1, 5), "750,00");
  for (int fila = 1; fila < 20; ++fila) {
    EXPECT_EQ(Celda(3, fila), porM2[3][static_cast<std::size_t>(fila)]) << fila;
    EXPECT_EQ(Celda(4, fila), porM2[4][static_cast<std::size_t>(fila)]) << fila;
  }
}

// Every row names the unit its figures are in, and object and reference
// show the same two decimals, in both units.
TEST_F(Tabla, CadaFilaEnSuUnidadConDosDecimales) {
  for (int unidades : {1, 0}) {
    t.RGUnidades = unidades;
    t.RellenarTablaReferencia();
    for (int fila = 1; fila < 20; ++fila) {
      const std::string& rotulo = Celda(0, fila);
      if (rotulo.empty()) continue;
      EXPECT_EQ(rotulo.find("/m2)") != std::string::npos, unidades == 1) << rotulo;
      for (int columna : {1, 2}) {
        const std::string& v = Celda(columna, fila);
        if (v == "-" || v.empty()) continue;
        EXPECT_EQ(v.find(','), v.size() - 3) << rotulo << " columna " << columna << ": " << v;
      }
    }
  }
}

TEST_F(Tabla, NotasDeLosEquipos) {
  Sistema("ACS+Calefaccion+Refrigeracion");
  t.RellenarTablaReferencia();
  EXPECT_EQ(Celda(5, 7), "No existe equipo Calef.");
  EXPECT_EQ(Celda(5, 14), "No existe equipo Calef.");
  EXPECT_EQ(Celda(5, 8), "");
  EXPECT_EQ(Celda(5, 9), "");
}

TEST_F(Tabla, EdificioResidencialYSinEficienciaDeIluminacion) {
  DatosGenerales d = Activo().GetDatosGenerales();
  d.PerfilUso = 1;
  d.VEII = 0;
  Activo().SetDatosGenerales(d);
  BaseCalculo b = Calculo().Base();
  b.ResultadosMensuales(73)[0] = 20;
  b.ResultadosMensuales(74)[0] = 40;
  Calculo().Base() = b;
  t.RellenarTablaReferencia();
  for (int fila : {4, 10, 17})
    for (int col = 0; col <= 4; ++col) EXPECT_EQ(Celda(col, fila), "") << col << " " << fila;
  for (int fila : {7, 8, 9, 14, 15, 16}) EXPECT_EQ(Celda(5, fila), "") << fila;
  EXPECT_EQ(Celda(1, 12), "14,50");  // lighting left out
  EXPECT_EQ(Celda(1, 19), "62,00");

  d.PerfilUso = 3;
  Activo().SetDatosGenerales(d);
  t.RellenarTablaReferencia();
  EXPECT_EQ(Celda(2, 4), "-");
}

TEST_F(Tabla, UnProyectoDeSimulacionNoTocaLaTabla) {
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Tiposimulacion = "Simulacion";
  Activo().SetDatosGenerales(d);
  t.RellenarTablaReferencia();
  EXPECT_TRUE(t.Label50Visible);
  EXPECT_EQ(Celda(0, 0), "");
}

TEST_F(Tabla, AlineacionDeLasCeldas) {
  using A = TablaReferencia::Alineacion;
  EXPECT_EQ(TablaReferencia::AlineacionCelda(0, 0), A::Centro);
  EXPECT_EQ(TablaReferencia::AlineacionCelda(0, 3), A::Izquierda);
  EXPECT_EQ(TablaReferencia::AlineacionCelda(2, 3), A::Derecha);
  EXPECT_EQ(TablaReferencia::AlineacionCelda(4, 3), A::Centro);
  EXPECT_EQ(TablaReferencia::AlineacionCelda(5, 3), A::Centro);
}

TEST(TablaExportacion, NombreDelFichero) {
  EXPECT_EQ(TablaReferencia::NombreFicheroExportacion("datos"), "datos.txt");
  EXPECT_EQ(TablaReferencia::NombreFicheroExportacion("datos.txt"), "datos.txt");
  EXPECT_EQ(TablaReferencia::NombreFicheroExportacion("datos.TXT"), "datos.TXT.txt");
  EXPECT_EQ(TablaReferencia::NombreFicheroExportacion("tabla.txt.old"), "tabla.txt");
}

TEST(TablaExportacion, TablaVacia) {
  TablaReferencia t;
  std::string esperado = "Detalle edificio objeto / referencia;\r\n";
  for (int i = 0; i < 20; ++i) esperado += ";;;;;;\r\n";
  EXPECT_EQ(t.TextoExportacion(), esperado);
}

TEST_F(Tabla, GuardarDatosEscribeEnWindows1252) {
  t.RellenarTablaReferencia();
  const auto ruta = Carpeta() / "proyectos" / "tabla";
  std::filesystem::create_directories(ruta.parent_path());
  host.FicheroGuardar(ruta.string());
  ASSERT_TRUE(t.GuardarDatos());
  ASSERT_EQ(host.dialogos.size(), 1u);
  EXPECT_EQ(host.dialogos[0].filtro, "Ficheros de texto (*.txt)|*.TXT");
  const std::string texto = prueba::Leer(ruta.string() + ".txt");
  EXPECT_EQ(texto, t.TextoExportacion());
  EXPECT_NE(texto.find("Indicador Energ\xE9tico;Edif. Objeto;Edif. Referencia;Indice;Calificaci\xF3n;;\r\n"),
            std::string::npos);
  EXPECT_NE(texto.find("Demanda calefacci\xF3n (kWh/m2);40,00;50,00;0,80;E;;\r\n"), std::string::npos);
}

TEST_F(Tabla, GuardarDatosCanceladoOFallido) {
  EXPECT_FALSE(t.GuardarDatos());  // the dialog is cancelled
  EXPECT_TRUE(host.mensajes.empty());
  host.FicheroGuardar((Carpeta() / "no_existe" / "tabla").string());
  EXPECT_FALSE(t.GuardarDatos());
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("No se han podido guardar"), std::string::npos);
}

}  // namespace
