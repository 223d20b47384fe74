// A plant read from a file gets what a new installation of its kind gets in
// the systems window where the file leaves it out: a heat pump's or a cold
// unit's capacity curves, given as none by a maker's record, are its kind's,
// each curve the file gives kept; a heat pump's power and input at 0 are a
// new one's; and the figures derived from a power so taken go with it. Each
// is said once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/project/catalogo_equipos.h"
#include "ayudas.h"

namespace {

// One system with one installation of service `servicio` and kind `tipo`, of
// a maker, `hojas` its other leaves.
std::string Sistema(const std::string& servicio, const std::string& tipo, const std::string& hojas) {
  return "<Instalaciones><Tipo_sistema>" + Hoja("Tipo_sistema", servicio) + Hoja("Nombre_sistema", "Bomba") +
         Hoja("Sup_ACS", "100") + Hoja("Sup_Calefaccion", "100") + Hoja("Sup_Refrigeracion", "100") +
         Hoja("Seleccion", tipo) + Hoja("TipoInstalacionesG", "Individual/Vivienda") + Hoja("Fabricante", "Marca") +
         Hoja("Modelo", "M-1") + hojas + "</Tipo_sistema></Instalaciones>";
}

struct Leida {
  Instalaciones instalacion;
  std::vector<std::string> notas;
};

Leida Leer(const std::string& servicio, const std::string& tipo, const std::string& hojas) {
  Entorno en;
  CarpetaTemporal carpeta;
  const std::string fichero =
      carpeta.Escribir("sistema.xml", Documento({EdificioCompleto(Sistema(servicio, tipo, hojas))}));
  EXPECT_TRUE(en.Abrir(fichero));
  Leida l;
  l.notas = en.anotados;
  if (en.Activo().NumSistemasResidenciales() == 1)
    l.instalacion = *en.Activo().GetSistemaResidencial(0)->GetInstalaciones(0);
  return l;
}

bool Dice(const Leida& l, const std::string& texto) {
  for (const std::string& n : l.notas)
    if (n.find(texto) != std::string::npos) return true;
  return false;
}

// Every service and every generator kind of the engine's lists, of a maker
// whose record leaves out every curve but the heat pump's part-load curve
// (cQ): a heat pump that heats takes its kind's heat capacity and
// consumption curves, keeps its own part-load curve, and it is said; a unit
// that cools takes its kind's cold curves; any other installation keeps
// every curve at 0 and nothing is said of curves.
TEST(EquipoDeUnaNueva, LasCurvasQueNoSeDanSonLasDeSuClase) {
  int calor = 0, frio = 0, otros = 0;
  for (int s = 1; s < instal::kNumServicios; ++s)
    for (int k = 1; k < instal::kNumEquipos; ++k) {
      const std::string servicio = instal::TextoServicio(static_cast<instal::Servicio>(s));
      const std::string tipo = instal::TextoEquipo(static_cast<instal::Equipo>(k));
      SCOPED_TRACE(servicio + " " + tipo);
      const Leida l = Leer(servicio, tipo, Hoja("cQ0", "0,5") + Hoja("cQ1", "0,5"));
      const Instalaciones& i = l.instalacion;
      ASSERT_EQ(i.SeleccionLeida, tipo);
      Instalaciones defecto = i;
      ClaveCatalogoEquipo(defecto);
      const GeneradoresConCurvas con = ConCurvasDeCapacidad(servicio, i);
      EXPECT_EQ(Dice(l, "curvas de capacidad de calor"), con.calor && !SinCurvasDeCalor(defecto));
      EXPECT_EQ(Dice(l, "curva de capacidad de frío"), con.frio && !SinCurvaDeFrio(defecto));
      if (con.calor && !SinCurvasDeCalor(defecto)) {
        EXPECT_EQ(i.aaQ0, defecto.aaQ0);
        EXPECT_EQ(i.abQ3, defecto.abQ3);
        EXPECT_EQ(i.bbQ4, defecto.bbQ4);
        EXPECT_EQ(i.TeCambio, defecto.TeCambio);
        ++calor;
      } else {
        EXPECT_EQ(i.aaQ0, 0.0f);
      }
      EXPECT_EQ(i.cQ0, 0.5f) << "a curve the file gives is kept";
      EXPECT_EQ(i.cQ1, 0.5f);
      if (con.frio && !SinCurvaDeFrio(defecto)) {
        EXPECT_EQ(i.aR0, defecto.aR0);
        EXPECT_EQ(i.eR6, defecto.eR6);
        EXPECT_EQ(i.cR3, defecto.cR3);
        ++frio;
      } else {
        EXPECT_EQ(i.aR0, 0.0f);
      }
      otros += !con.calor && !con.frio;
    }
  EXPECT_GE(calor, 20) << "the air units and the water heat pumps of every service that heats";
  EXPECT_GE(frio, 15) << "the air units, the water heat pump and the chiller of every service that cools";
  EXPECT_GT(otros, 50);
}

// Powers at 0, worked by hand: a heat pump gets the 10 kW a new one gets,
// and its input at its kind's ratio (10 / 3 = 3,33 heating; a reversible
// split's 0,5 × 10 = 5); a cold power at 0 takes 10 kW with its input and
// its sensible part (0,4 × 10 = 4 and 0,7 × 10 = 7 for a chiller; a split's
// 0,45 × 10 = 4,5 and 0,75 × 10 = 7,5), a sensible part the file gives for
// the power it left out said. A power and an input the file gives stay.
TEST(EquipoDeUnaNueva, UnaPotenciaQueNoSeDaLlevaSusCifras) {
  struct Caso {
    const char* servicio;
    const char* tipo;
    std::string hojas;
    float QcalorBC1, WeCalor1, QFrioTot1, WeFrio1, QFrioSen1;
    std::vector<const char*> dichos;
  };
  const Caso casos[] = {
      {"Calefaccion", "1 BC aire-agua", Hoja("QcalorBC1", "0") + Hoja("WeCalor1", "0"), 10, 3.33f, 0, 0, 0,
       {"QcalorBC1: sistema «Bomba», Pot. calorífica (kW): 0 kW no da calor, se toma un valor de: 10 kW",
        "WeCalor1: sistema «Bomba», Pot. eléctrica (kW): 0 kW daría calor sin consumo, se toma un valor de: 3,33 kW"}},
      {"Calefaccion", "1 BC aire-agua", Hoja("QcalorBC1", "12") + Hoja("WeCalor1", "0"), 12, 4, 0, 0, 0,
       {"WeCalor1: sistema «Bomba», Pot. eléctrica (kW): 0 kW daría calor sin consumo, se toma un valor de: 4 kW"}},
      {"Calefaccion", "1 BC aire-agua", Hoja("QcalorBC1", "12") + Hoja("WeCalor1", "5"), 12, 5, 0, 0, 0, {}},
      {"Calefaccion+Refrigeracion", "Equipo Split",
       Hoja("QcalorBC1", "0") + Hoja("WeCalor1", "0") + Hoja("QFrioTot1", "0") + Hoja("WeFrio1", "0") +
           Hoja("QFrioSen1", "0"),
       10, 5, 10, 4.5f, 7.5f,
       {"se toma un valor de: 5 kW", "se toma un valor de: 4,5 kW", "se toma un valor de: 7,5 kW"}},
      {"Refrigeracion", "Enfriadora agua cond.aire",
       Hoja("QFrioTot1", "0") + Hoja("WeFrio1", "0") + Hoja("QFrioSen1", "62,03"), 0, 0, 10, 4, 7,
       {"WeFrio1: sistema «Bomba», Refrigeración: Consumida (kW): 0 kW no está entre",
        "QFrioSen1: sistema «Bomba», Refrigeración: Sensible (kW): '62,03' kW va con «Refrigeración: Total (kW)», "
        "que no se daba, se toma un valor de: 7 kW, el de una instalación nueva"}},
      {"Refrigeracion", "Enfriadora agua cond.aire",
       Hoja("QFrioTot1", "20") + Hoja("WeFrio1", "6") + Hoja("QFrioSen1", "14"), 0, 0, 20, 6, 14, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio) + " " + c.tipo + " " + c.hojas);
    const Leida l = Leer(c.servicio, c.tipo, c.hojas);
    const Instalaciones& i = l.instalacion;
    if (c.QcalorBC1 > 0) {
      EXPECT_FLOAT_EQ(i.QcalorBC1, c.QcalorBC1);
      EXPECT_FLOAT_EQ(i.WeCalor1, c.WeCalor1);
    }
    if (c.QFrioTot1 > 0) {
      EXPECT_FLOAT_EQ(i.QFrioTot1, c.QFrioTot1);
      EXPECT_FLOAT_EQ(i.WeFrio1, c.WeFrio1);
      EXPECT_FLOAT_EQ(i.QFrioSen1, c.QFrioSen1);
    }
    for (const char* d : c.dichos) EXPECT_TRUE(Dice(l, d)) << d << "\n" << ::testing::PrintToString(l.notas);
    if (c.dichos.empty()) {
      EXPECT_FALSE(Dice(l, "el de una instalación nueva")) << ::testing::PrintToString(l.notas);
    }
  }
}

}  // namespace
