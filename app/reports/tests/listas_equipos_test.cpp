// Heating, cooling and hot-water equipment lists.

#include <functional>

#include "app/reports/tests/listas_prueba.h"

namespace listas::prueba {
namespace {

using instal::ConsumoACS2;
using instal::ConsumoCalefaccion;
using instal::ConsumoCalefaccion2;
using instal::ConsumoRefrigeracion;
using instal::ConsumoTotal;
using instal::ProduccionACS2;
using instal::ProduccionCalefaccion;
using instal::ProduccionCalefaccion2;
using instal::ProduccionRefrigeracion;
using instal::ProduccionTotal;

Instalaciones Caldera(float q, float rend, const std::string& comb, int n = 1) {
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  i.NEquipos = n;
  i.QcalorCaldera1 = q;
  i.RendCalor1 = rend;
  i.CombCalor1 = comb;
  i.TipoGenerador1 = "Convencional";
  return i;
}

struct CasoEquipo {
  const char* nombre;
  std::function<void(ListasCertificado&)> preparar;
  Filas certificado, he;
  const char* total;  // text of the total-power variables
};

void Comprobar(ListasCertificado& t, const std::vector<CasoEquipo>& casos,
               const std::function<int(ListasCertificado&, const char*)>& rellenar,
               const std::function<Filas(ListasCertificado&)>& filas, const char* variable) {
  for (const CasoEquipo& c : casos) {
    SCOPED_TRACE(c.nombre);
    t.ventana.Gestor->Reiniciar();
    c.preparar(t);
    EXPECT_EQ(rellenar(t, "Certi"), static_cast<int>(c.certificado.size()));
    EXPECT_EQ(filas(t), c.certificado);
    EXPECT_EQ(t.Variable(variable), c.total);
    EXPECT_EQ(rellenar(t, "HE"), static_cast<int>(c.he.size()));
    EXPECT_EQ(filas(t), c.he);
    EXPECT_EQ(t.Variable(variable), c.total);
  }
  EXPECT_TRUE(t.host.mensajes.empty());
}

// --- Heating ------------------------------------------------------------------------

TEST_F(ListasCertificado, EquiposCalefaccion) {
  const std::vector<CasoEquipo> casos = {
      {"caldera de 24 kW",
       [](ListasCertificado& t) {
         Instalaciones i = Caldera(24, 0.92f, "GasNatural");
         ConsumoCalefaccion(i) = 1000;
         ProduccionCalefaccion(i) = 920;
         t.Sistema("Calefaccion", i);
       },
       {{"Calefacción", "(1x) Caldera", "24", "92", "Gas natural", "Definido por usuario"}},
       {{"Calefacción", "(1x) Caldera", "24", "0,92", "0,92", "Gas natural"}},
       "24"},
      {"dos calderas de 10 kW de biomasa sin consumo",
       [](ListasCertificado& t) {
         Instalaciones i = Caldera(10, 0.85f, "GasNatural", 2);
         i.TipoGenerador1 = "Biomasa";
         i.CombCalorBio1 = "Biomasa_Pellet";
         t.Sistema("ACS+Calefaccion", i);
       },
       {{"ACS + calefacción", "(2x) Caldera", "20", "-", "Biomasa pellet", "Definido por usuario"}},
       {{"ACS + calefacción", "(2x) Caldera", "20", "0,85", "-", "Biomasa pellet"}},
       "20"},
      {"híbrido de bomba y caldera",
       [](ListasCertificado& t) {
         Instalaciones i = Inst("1 BC aire-agua + 1 Caldera");
         i.QcalorBC1 = 8;
         i.WeCalor1 = 2.5f;
         i.QcalorCaldera2 = 20;
         i.RendCalor2 = 0.95f;
         i.CombCalor2 = "Gasoleo_C";
         ConsumoCalefaccion(i) = 1000;
         ProduccionCalefaccion(i) = 3000;
         ConsumoCalefaccion2(i) = 500;
         ProduccionCalefaccion2(i) = 450;
         t.Sistema("Calefaccion", i);
       },
       {{"Calefacción", "(1x) BC aire-agua", "8", "300", "Electricidad", "Definido por usuario"},
        {"Calefacción", "(1x) Caldera", "20", "90", "Gasóleo C", "Definido por usuario"}},
       {{"Calefacción", "(1x) BC aire-agua", "8", "3,2", "3", "Electricidad"},
        {"Calefacción", "(1x) Caldera", "20", "0,95", "0,9", "Gasóleo C"}},
       "28"},
      {"rendimiento estacional declarado",
       [](ListasCertificado& t) {
         Instalaciones i = Inst("Rend. estacional (agua)");
         i.RendCalorEst = 0.9f;
         i.CombEst = "GLP";
         t.Sistema("Calefaccion", i);
       },
       {{"Calefacción", "(1x) Rend. estacional (agua)", "", "90", "GLP", "Definido por usuario"}},
       {{"Calefacción", "(1x) Rend. estacional (agua)", "", "0,9", "0,9", "GLP"}},
       "-"},
      {"radiadores y unidad partida",
       [](ListasCertificado& t) {
         Instalaciones r = Inst("Radiadores eléctricos", 3);
         r.RadiadorElectrico = 1.5f;
         r.Nradiadores = 7;
         t.Sistema("Calefaccion", r);
         Instalaciones s = Inst("Equipo Split");
         s.QcalorBC1 = 4;
         s.WeCalor1 = 0;  // no electric input: no efficiency
         t.Sistema("Calefaccion+Refrigeracion", s);
         t.Sistema("ACS", Caldera(30, 0.9f, "GasNatural"));
         t.Sistema("Refrigeracion", Inst("Equipo Split"));
       },
       {{"Calefacción", "(3x) Radiadores eléctricos", "4,5", "-", "Electricidad", "Definido por usuario"},
        {"Calefacción + refrigeración", "(1x) Equipo Split", "4", "-", "Electricidad", "Definido por usuario"}},
       {{"Calefacción", "(3x) Radiadores eléctricos", "4,5", "1", "-", "Electricidad"},
        {"Calefacción + refrigeración", "(1x) Equipo Split", "4", "-", "-", "Electricidad"}},
       "8,5"},
      {"tipo desconocido tras uno conocido",
       [](ListasCertificado& t) {
         t.Sistema("Calefaccion", Caldera(24, 0.92f, "GasNatural"));
         Instalaciones i = Inst("Rooftop");
         i.QcalorBC1 = 50;
         i.WeCalor1 = 10;
         ConsumoCalefaccion(i) = 100;
         ProduccionCalefaccion(i) = 300;
         t.Sistema("Calefaccion", i);
         auto* vacio = new SistemaResidencial("Vacío", 0, 0, 0, "Calefaccion");
         t.E().AnadirSistemaResidencial(vacio);
       },
       {{"Calefacción", "(1x) Caldera", "24", "-", "Gas natural", "Definido por usuario"},
        {"Calefacción", "(1x) Rooftop", "", "-", "-", "Definido por usuario"}},
       {{"Calefacción", "(1x) Caldera", "24", "0,92", "-", "Gas natural"},
        {"Calefacción", "(1x) Rooftop", "", "-", "-", "-"}},
       "24"},
      {"sistema de sustitución sin sistemas",
       [](ListasCertificado& t) {
         t.Datos([](DatosGenerales& d) { d.Equipos_Defecto = "SI"; });
         t.Bloque().RendCale = 0.92f;
         t.Bloque().CombCale = "GasNatural";
       },
       {{"Sistema sustitución", "Rend. constante", "-", "92", "Gas natural", "Definido por defecto"}},
       {{"Sistema sustitución", "Rend. constante", "-", "0,92", "0,92", "Gas natural"}},
       "-"},
  };
  Comprobar(
      *this, casos, [](ListasCertificado& t, const char* tipo) { return t.EquiposCal(tipo); },
      [](ListasCertificado& t) { return Textos(t.modelo.ListaEquiposCal); }, "TOTALPOTCAL");
}

TEST_F(ListasCertificado, EquiposCalefaccionPotenciaTotal) {
  struct Caso {
    float potencia;
    const char* texto;
  };
  for (const Caso& c : {Caso{0.05f, "-"}, Caso{0.1f, "0,1"}, Caso{0.2f, "0,2"}, Caso{123456.7f, "123457"}}) {
    ventana.Gestor->Reiniciar();
    Sistema("Calefaccion", Caldera(c.potencia, 0.9f, "GasNatural"));
    modelo.ListaVariables.clear();
    EquiposCal("HE");
    ASSERT_EQ(modelo.ListaVariables.size(), 2u);
    EXPECT_EQ(modelo.ListaVariables[0].Nombre, "POTNOMCALEF");
    EXPECT_EQ(modelo.ListaVariables[0].Valor, c.texto) << c.potencia;
    EXPECT_EQ(modelo.ListaVariables[1].Nombre, "TOTALPOTCAL");
    EXPECT_EQ(modelo.ListaVariables[1].Valor, c.texto) << c.potencia;
  }
}

// --- Cooling ---------------------------------------------------------------------------

TEST_F(ListasCertificado, EquiposRefrigeracion) {
  const std::vector<CasoEquipo> casos = {
      {"unidad partida",
       [](ListasCertificado& t) {
         Instalaciones i = Inst("Equipo Split");
         i.QFrioTot1 = 3.5f;
         i.WeFrio1 = 1.1f;
         ConsumoRefrigeracion(i) = 1000;
         ProduccionRefrigeracion(i) = 2800;
         t.Sistema("Refrigeracion", i);
       },
       {{"Refrigeración", "(1x) Equipo Split", "3,5", "280", "Electricidad", "Definido por usuario"}},
       {{"Refrigeración", "(1x) Equipo Split", "3,5", "3,182", "2,8", "Electricidad"}},
       "3,5"},
      {"dos equipos de conductos y una bomba",
       [](ListasCertificado& t) {
         Instalaciones i = Inst("Equipo Conductos", 2);
         i.QFrioTot1 = 5;
         i.WeFrio1 = 1.6f;
         t.Sistema("Calefaccion+Refrigeracion", i);
         Instalaciones b = Inst("1 BC aire-agua");
         b.QFrioTot1 = 6;
         b.WeFrio1 = 2;
         t.Sistema("Refrigeracion", b);
         Instalaciones e = Inst("Enfriadora agua cond.aire");
         e.QFrioTot1 = 40;
         e.WeFrio1 = 0;
         t.Sistema("Calefaccion+Refrigeracion", e);  // a chiller only in a cooling system
       },
       {{"Calefacción + refrigeración", "(2x) Equipo Conductos", "10", "-", "Electricidad", "Definido por usuario"},
        {"Refrigeración", "(1x) BC aire-agua", "6", "-", "Electricidad", "Definido por usuario"},
        {"Calefacción + refrigeración", "(1x) Enfriadora agua cond.aire", "", "-", "-", "Definido por usuario"}},
       {{"Calefacción + refrigeración", "(2x) Equipo Conductos", "10", "3,125", "-", "Electricidad"},
        {"Refrigeración", "(1x) BC aire-agua", "6", "3", "-", "Electricidad"},
        {"Calefacción + refrigeración", "(1x) Enfriadora agua cond.aire", "", "-", "-", "-"}},
       "16"},
      {"rendimiento declarado y sustitución",
       [](ListasCertificado& t) {
         Instalaciones i = Inst("Rend. estacional (refrigerante)");
         i.RendFrioEst = 2.6f;
         i.CombEst = "Electricidad";
         t.Sistema("Calefaccion+Refrigeracion", i);
         t.Sistema("Calefaccion", Caldera(24, 0.9f, "GasNatural"));
         t.Datos([](DatosGenerales& d) { d.Equipos_Defecto = "SI"; });
         t.Bloque().RendRefri = 1.4f;
         t.Bloque().CombRefri = "Electricidad";
       },
       {{"Calefacción + refrigeración", "(1x) Rend. estacional (refrigerante)", "", "-", "Electricidad",
         "Definido por usuario"},
        {"Sistema sustitución", "Rend. constante", "-", "140", "Electricidad", "Definido por defecto"}},
       {{"Calefacción + refrigeración", "(1x) Rend. estacional (refrigerante)", "", "2,6", "-", "Electricidad"},
        {"Sistema sustitución", "Rend. constante", "-", "1,4", "1,4", "Electricidad"}},
       "-"},
  };
  Comprobar(
      *this, casos, [](ListasCertificado& t, const char* tipo) { return t.EquiposRef(tipo); },
      [](ListasCertificado& t) { return Textos(t.modelo.ListaEquiposRef); }, "TOTALPOTREF");
  EXPECT_EQ(Variable("POTNOMREF"), "-");
}

// --- Hot water -------------------------------------------------------------------------

TEST_F(ListasCertificado, EquiposACS) {
  const std::vector<CasoEquipo> casos = {
      {"caldera de 24 kW",
       [](ListasCertificado& t) {
         Instalaciones i = Caldera(24, 0.9f, "GasNatural");
         i.Distribucion = "Directo";
         ConsumoTotal(i) = 1000;
         ProduccionTotal(i) = 900;
         t.Sistema("ACS", i);
       },
       {{"ACS", "(1x) Caldera", "24", "90", "Gas natural", "Definido por usuario"}},
       {{"ACS", "(1x) Caldera", "24", "0,9", "0,9", "Gas natural"}},
       "24"},
      {"termo eléctrico sin consumo y caldera mixta",
       [](ListasCertificado& t) {
         Instalaciones i = Inst("1 Termo electrico");
         i.QApoyoEquipo = 2;
         t.Sistema("ACS", i);
         Instalaciones m = Caldera(12, 0.88f, "GasNatural", 2);
         m.Seleccion = "1 Caldera Mixta";
         t.Sistema("ACS+Calefaccion", m);
       },
       {{"ACS", "(1x) Termo eléctrico", "2", "", "Electricidad", "Definido por usuario"},
        {"ACS + calefacción", "(2x) Caldera Mixta", "24", "", "Gas natural", "Definido por usuario"}},
       {{"ACS", "(1x) Termo eléctrico", "2", "1", "-", "Electricidad"},
        {"ACS + calefacción", "(2x) Caldera Mixta", "24", "0,88", "-", "Gas natural"}},
       "26"},
      {"híbrido con interacumulador al lado solar",
       [](ListasCertificado& t) {
         Instalaciones i = Inst("1 BC aire-agua + 1 Caldera");
         i.Distribucion = "Interacumu+lado_solar";
         i.QcalorBC1 = 8;
         i.WeCalor1 = 2.5f;
         i.QcalorCaldera2 = 20;
         i.RendCalor2 = 0.9f;
         i.TipoGenerador2 = "Biomasa";
         i.CombCalor2 = "GasNatural";
         i.CombCalorBio2 = "Biomasa_Otros";
         ConsumoTotal(i) = 400;
         ProduccionTotal(i) = 1000;
         ConsumoACS2(i) = 100;
         ProduccionACS2(i) = 85;
         t.Sistema("ACS", i);
       },
       {{"ACS", "(1x) BC aire-agua", "8", "250", "Electricidad", "Definido por usuario"},
        {"ACS", "(1x) Caldera", "20", "85", "Otra biomasa", "Definido por usuario"}},
       {{"ACS", "(1x) BC aire-agua", "8", "3,2", "2,5", "Electricidad"},
        {"ACS", "(1x) Caldera", "20", "0,9", "0,85", "Otra biomasa"}},
       "28"},
      {"bomba con depósito: tipo sin línea",
       [](ListasCertificado& t) {
         Instalaciones i = Inst("1 BC aire-agua");
         i.Distribucion = "Depósito";
         i.QcalorBC1 = 8;
         i.WeCalor1 = 2.5f;
         t.Sistema("ACS", i);
         Instalaciones d = Inst("1 BC aire-agua dedicada");
         d.SCOP = 2.9f;
         d.QcalorBC1 = 3;
         t.Sistema("ACS", d);
       },
       {{"ACS", "(1x) 1 BC aire-agua", "", "-", "-", "Definido por usuario"},
        {"ACS", "(1x) BC aire-agua dedicada", "", "", "Electricidad", "Definido por usuario"}},
       {{"ACS", "(1x) 1 BC aire-agua", "", "-", "-", "-"},
        {"ACS", "(1x) BC aire-agua dedicada", "", "2,9", "-", "Electricidad"}},
       "0"},
      {"sustitución sin sistemas",
       [](ListasCertificado& t) {
         t.Datos([](DatosGenerales& d) { d.Equipos_Defecto = "SI"; });
         t.Bloque().RendACS = 0.8f;
         t.Bloque().CombACS = "Electricidad";
       },
       {{"Sistema sustitución", "Rend. constante", "-", "80", "Electricidad", "Definido por defecto"}},
       {{"Sistema sustitución", "Rend. constante", "-", "0,8", "0,8", "Electricidad"}},
       "0"},
      {"servicios sin agua caliente", [](ListasCertificado& t) {
         t.Sistema("Calefaccion", Caldera(24, 0.9f, "GasNatural"));
         t.Sistema("ACS+Calefaccion+Refrigeracion", Caldera(24, 0.9f, "GasNatural"));
       },
       {}, {}, "0"},
  };
  Comprobar(
      *this, casos, [](ListasCertificado& t, const char* tipo) { return t.EquiposACS(tipo); },
      [](ListasCertificado& t) { return Textos(t.modelo.ListaEquiposACS); }, "TOTALPOTACS");
}

TEST_F(ListasCertificado, EquiposACSYCalefaccionListanElMismoSistema) {
  Instalaciones i = Caldera(24, 0.9f, "GasNatural");
  i.Distribucion = "Depósito";
  Sistema("ACS+Calefaccion", i);
  EquiposCal("HE");
  EquiposACS("HE");
  EXPECT_EQ(Variable("TOTALPOTCAL"), "24");
  EXPECT_EQ(Variable("TOTALPOTACS"), "24");
  EXPECT_EQ(modelo.ListaEquiposCal.size(), 1u);
  EXPECT_EQ(modelo.ListaEquiposACS.size(), 1u);
}

// --- Missing data ------------------------------------------------------------------------

TEST_F(ListasCertificado, SinDatosParaImprimirSeDetiene) {
  struct Caso {
    const char* nombre;
    std::function<void(ListasCertificado&)> preparar;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {"sin recintos", [](ListasCertificado& t) { t.E().BorrarRecinto(0); }, "El edificio no tiene recintos"},
      {"sin objeto de cálculo",
       [](ListasCertificado& t) {
         GanchosCalculoActuales sinMotor{GanchosCalculo{}};
         t.ventana.Gestor->Reiniciar();
       },
       "El edificio no tiene cálculo"},
      {"sin resultados", [](ListasCertificado& t) { t.E().InvalidarResultados(); },
       "El edificio no tiene resultados de cálculo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.Gestor->Reiniciar();
    Zona().Cubierta_horiz_sol_m2[0] = 50;
    ConResultados();
    c.preparar(*this);
    host.mensajes.clear();
    modelo.ListaCerramientos.assign(1, MC_CERRAMIENTO("anterior", "", "", "", ""));
    EXPECT_FALSE(impresor.RellenarListasHE(modelo));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].texto, c.mensaje);
    EXPECT_EQ(host.mensajes[0].titulo, "Atención");
    EXPECT_EQ(modelo.ListaCerramientos.size(), 1u);  // the filler stopped before it changed anything
    for (auto filler : {&ImpresorCertificado::RellenarListaEquiposCal, &ImpresorCertificado::RellenarListaEquiposRef,
                         &ImpresorCertificado::RellenarListaEquiposACS})
      EXPECT_THROW((impresor.*filler)(modelo, "Certi"), ImpresionInterrumpida);
    EXPECT_THROW(impresor.RellenarListaEspacios(modelo, "Certi"), ImpresionInterrumpida);
    EXPECT_THROW(impresor.RellenarListaProducciones(modelo, "HE"), ImpresionInterrumpida);
  }
  // The thermal bridges need neither zone nor results.
  impresor.RellenarListaPuentesTermicos(modelo, "HE");
  EXPECT_EQ(modelo.ListaPuentesTermicos.size(), 8u);

  // Without an active building nothing can be printed.
  ventana.Gestor->BorrarTodos();
  host.mensajes.clear();
  EXPECT_FALSE(impresor.RellenarListasCertificado(modelo));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "No hay edificio activo");
  EXPECT_THROW(impresor.RellenarListaPuentesTermicos(modelo, "HE"), ImpresionInterrumpida);
}

TEST_F(ListasCertificado, OrdenesDeRellenoDeLosDocumentos) {
  Zona().Cubierta_horiz_sol_m2[0] = 50;
  Instalaciones i = Caldera(24, 0.9f, "GasNatural");
  i.Distribucion = "Directo";
  Sistema("ACS", i);
  ConResultados();
  EXPECT_TRUE(impresor.RellenarListasCertificado(modelo));
  EXPECT_EQ(modelo.ListaCerramientos.size(), 1u);
  EXPECT_EQ(modelo.ListaHuecos.size(), 1u);  // the default window group
  EXPECT_TRUE(modelo.ListaPuentesTermicos.empty());
  EXPECT_EQ(modelo.ListaEquiposACS.size(), 1u);
  EXPECT_TRUE(modelo.ListaConsumos.empty());
  EXPECT_EQ(Variable("PERFILUSO"), "residencial-24h-baja");
  EXPECT_EQ(Variable("TOTALPOTACS"), "24");
  EXPECT_TRUE(impresor.RellenarListasHE(modelo));
  EXPECT_EQ(modelo.ListaPuentesTermicos.size(), 8u);
  EXPECT_EQ(modelo.ListaConsumos.size(), 1u);
  EXPECT_EQ(modelo.ListaCerramientos[0].Superficie, "H");
  EXPECT_TRUE(host.mensajes.empty());
}

}  // namespace
}  // namespace listas::prueba
