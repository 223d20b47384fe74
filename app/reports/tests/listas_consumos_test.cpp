// The consumption list by system, service and energy carrier.

#include <functional>

#include "app/reports/tests/listas_prueba.h"

namespace listas::prueba {
namespace {

using instal::ConsumoACS;
using instal::ConsumoACS2;
using instal::ConsumoCalefaccion;
using instal::ConsumoCalefaccion2;
using instal::ConsumoRefrigeracion;
using instal::ProduccionACS;
using instal::ProduccionCalefaccion;

struct CasoConsumo {
  const char* nombre;
  std::function<void(ListasCertificado&)> preparar;
  Filas filas;
};

TEST_F(ListasCertificado, ConsumosPorSistema) {
  const std::vector<CasoConsumo> casos = {
      {"bomba de calor de dos unidades",
       [](ListasCertificado& t) {
         Instalaciones i = ListasCertificado::Inst("1 BC aire-agua", 2);
         ConsumoCalefaccion(i) = 1000.4f;
         ProduccionCalefaccion(i) = 3500.6f;
         i.MedioAmbienteCalefaccion = 2500.2f;  // as the run booked it
         t.Sistema("Calefaccion", i);
       },
       {{"(2x) BC aire-agua", "ELECTRICIDAD", "CAL", "1000"}, {"(2x) BC aire-agua", "MEDIOAMBIENTE", "CAL", "2500"}}},
      {"rendimiento declarado por debajo y por encima de 1, de cualquier combustible",
       [](ListasCertificado& t) {
         // At 0,965 and 0,93 a unit takes no ambient heat: no row (never a
         // negative one).
         Instalaciones i = ListasCertificado::Inst("Rend. estacional (refrigerante)");
         i.CombEst = "Electricidad";
         i.RendCalorEst = 0.965f;
         ConsumoCalefaccion(i) = 1000;
         ProduccionCalefaccion(i) = 965;
         t.Sistema("Calefaccion", i);
         Instalaciones g = ListasCertificado::Inst("Rend. estacional (agua)");
         g.CombEst = "GasNatural";
         g.RendCalorEst = 0.93f;
         ConsumoCalefaccion(g) = 700;
         ProduccionCalefaccion(g) = 650;
         t.Sistema("Calefaccion", g);
         // At 1,20 on gas it takes 1 - 1 / 1,2 of its heat, as on electricity:
         // 11180,4 kWh give 9317 of gas and 1863,4 of ambient heat.
         Instalaciones b = ListasCertificado::Inst("Rend. estacional (refrigerante)");
         b.CombEst = "GasNatural";
         b.RendCalorEst = 1.2f;
         ConsumoCalefaccion(b) = 9317;
         ProduccionCalefaccion(b) = 11180.4f;
         b.MedioAmbienteCalefaccion = 1863.4f;
         t.Sistema("Calefaccion", b);
       },
       {{"(1x) Rend. estacional", "ELECTRICIDAD", "CAL", "1000"},
        {"(1x) Rend. estacional (agua)", "GASNATURAL", "CAL", "700"},
        {"(1x) Rend. estacional", "GASNATURAL", "CAL", "9317"},
        {"(1x) Rend. estacional", "MEDIOAMBIENTE", "CAL", "1863"}}},
      {"caldera de biomasa e híbrido",
       [](ListasCertificado& t) {
         Instalaciones c = ListasCertificado::Inst("1 Caldera");
         c.TipoGenerador1 = "Biomasa";
         c.CombCalor1 = "GasNatural";
         c.CombCalorBio1 = "Biomasa_Pellet";
         ConsumoCalefaccion(c) = 5000;
         ConsumoACS(c) = 1500;
         t.Sistema("ACS+Calefaccion", c);
         Instalaciones h = ListasCertificado::Inst("1 BC aire-agua + 1 Caldera");
         h.TipoGenerador2 = "Biomasa";
         h.CombCalorBio2 = "Biomasa_Otros";
         ConsumoACS(h) = 300;
         ProduccionACS(h) = 900;
         h.MedioAmbienteACS = 600;
         ConsumoACS2(h) = 123456;
         t.Sistema("ACS", h);
       },
       {{"(1x) Caldera", "BIOMASA", "CAL", "5000"},
        {"(1x) Caldera", "BIOMASA", "ACS", "1500"},
        {"(1x) BC aire-agua", "ELECTRICIDAD", "ACS", "300"},
        {"(1x) BC aire-agua", "MEDIOAMBIENTE", "ACS", "600"},
        {"(1x) Caldera", "BIOMASA", "ACS", "123456"}}},
      {"unidades de aire y enfriadora",
       [](ListasCertificado& t) {
         Instalaciones s = ListasCertificado::Inst("Equipo Split", 3);
         ConsumoCalefaccion(s) = 99999;
         ProduccionCalefaccion(s) = 99999;
         ConsumoRefrigeracion(s) = 250.5f;
         t.Sistema("Calefaccion+Refrigeracion", s);
         Instalaciones e = ListasCertificado::Inst("Enfriadora agua cond.aire");
         ConsumoRefrigeracion(e) = 800;
         t.Sistema("Refrigeracion", e);
         t.Sistema("Calefaccion+Refrigeracion", e);  // no chiller rows in a heating and cooling system
       },
       {{"(3x) Equipo Split", "ELECTRICIDAD", "CAL", "99999"},
        {"(3x) Equipo Split", "MEDIOAMBIENTE", "CAL", "0"},
        {"(3x) Equipo Split", "ELECTRICIDAD", "REF", "251"},
        {"(1x) Enfriadora agua cond.aire", "ELECTRICIDAD", "REF", "800"}}},
      {"rendimiento declarado con calor y frío",
       [](ListasCertificado& t) {
         Instalaciones i = ListasCertificado::Inst("Rend. estacional (agua)");
         i.CombEst = "Electricidad";
         i.RendCalorEst = 3;
         ConsumoCalefaccion(i) = 100;
         ProduccionCalefaccion(i) = 300;
         i.MedioAmbienteCalefaccion = 200;
         ConsumoRefrigeracion(i) = 50;
         t.Sistema("Calefaccion+Refrigeracion", i);
         Instalaciones r = i;
         r.CombEst = "Gasoleo_C";
         t.Sistema("Refrigeracion", r);
         t.Sistema("ACS+Calefaccion+Refrigeracion", i);
         Instalaciones x = ListasCertificado::Inst("Radiadores eléctricos");
         ConsumoCalefaccion(x) = 10;
         t.Sistema("ACS+Calefaccion", x);
       },
       {{"(1x) Rend. estacional (agua)", "ELECTRICIDAD", "CAL", "100"},
        {"(1x) Rend. estacional (agua)", "MEDIOAMBIENTE", "CAL", "200"},
        {"(1x) Rend. estacional (agua)", "ELECTRICIDAD", "REF", "50"},
        {"(1x) Rend. estacional (agua)", "GASOLEO_C", "REF", "50"}}},
      {"agua caliente eléctrica y combustible desconocido",
       [](ListasCertificado& t) {
         Instalaciones i = ListasCertificado::Inst("1 Termo electrico");
         ConsumoACS(i) = 1200;
         t.Sistema("ACS", i);
         Instalaciones c = ListasCertificado::Inst("1 Calentador");
         c.CombCalor1 = "Hidrógeno";
         ConsumoACS(c) = 40;
         t.Sistema("ACS", c);
       },
       {{"(1x) Termo electrico", "ELECTRICIDAD", "ACS", "1200"}, {"(1x) Calentador", "", "ACS", "40"}}},
      {"consumos de un bloque con seis cifras: sin forma exponencial",
       [](ListasCertificado& t) {
         Instalaciones c = ListasCertificado::Inst("1 Caldera");
         c.CombCalor1 = "GasNatural";
         ConsumoCalefaccion(c) = 128390.4f;  // 128390,398... as a float: 128390
         ConsumoACS(c) = 99999.5f;           // five nines and a half round up: 100000
         t.Sistema("ACS+Calefaccion", c);
       },
       {{"(1x) Caldera", "GASNATURAL", "CAL", "128390"}, {"(1x) Caldera", "GASNATURAL", "ACS", "100000"}}},
  };
  for (const CasoConsumo& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.Gestor->Reiniciar();
    Datos([](DatosGenerales& d) {
      d.Equipos_Defecto = "NO";
      d.TipoVentilacion2 = "Hibrida";
      d.N_colec_term = 0;
    });
    c.preparar(*this);
    EXPECT_EQ(Consumos(), c.filas);
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(ListasCertificado, ConsumosSustitucionYVentilacion) {
  struct Caso {
    int perfil;
    const char* defecto;
    const char* ventilacion;
    float acs, cal, ref, ventilacionPorArea;
    Filas filas;
  };
  const std::vector<Caso> casos = {
      {2, "SI", "Mecanica", 1.5f, 20.004f, 3, 2.5f,
       {{"Sistema sustitución", "GASNATURAL", "ACS", "150"},
        {"Sistema sustitución", "GASNATURAL", "CAL", "2000"},
        {"Sistema sustitución", "ELECTRICIDAD", "REF", "300"},
        {"EQUIPO EXCLUSIVO VENTILACIÓN", "ELECTRICIDAD", "VEN", "250"}}},
      {3, "SI", "Hibrida", 1.5f, 20, 3, 2.5f,
       {{"Sistema sustitución", "ELECTRICIDAD", "ACS", "150"},
        {"Sistema sustitución", "GASOLEO_C", "CAL", "2000"},
        {"Sistema sustitución", "ELECTRICIDAD", "REF", "300"}}},
      {0, "SI", "Mecanica", 0, 0.8f, 0, 0,
       {{"Sistema sustitución", "GASNATURAL", "CAL", "80"},
        {"EQUIPO EXCLUSIVO VENTILACIÓN", "ELECTRICIDAD", "VEN", "0"}}},
      {0, "Si", "mecanica", 1.5f, 0.8f, 0.3f, 1, {}},
  };
  for (const Caso& c : casos) {
    ventana.Gestor->Reiniciar();
    Zona().Suelo_habitable_m2 = 100;
    Datos([&](DatosGenerales& d) {
      d.PerfilUso = c.perfil;
      d.Equipos_Defecto = c.defecto;
      d.TipoVentilacion2 = c.ventilacion;
      d.N_colec_term = 0;
    });
    // The annual final energy of the default equipment per m2 (kWh/m2).
    Bloque().DefectoACS[0] = c.acs;
    Bloque().DefectoCalefaccion[0] = c.cal;
    Bloque().DefectoRefrigeracion[0] = c.ref;
    Bloque().DefectoACS[1] = 1000;  // the months are not read
    Bloque().EFinalVentilacion[0] = c.ventilacionPorArea;
    EXPECT_EQ(Consumos(), c.filas) << c.perfil << " " << c.defecto << " " << c.ventilacion;
  }
}

TEST_F(ListasCertificado, ConsumosSolarTermicaUnaVez) {
  Datos([](DatosGenerales& d) {
    d.Equipos_Defecto = "NO";
    d.TipoVentilacion2 = "Hibrida";
    d.N_colec_term = 4;
  });
  for (std::size_t m = 1; m <= 12; ++m) {
    Bloque().EnergiaCaptadaSolar[m] = 150;
    Bloque().PerdidaTuberiasSolar[m] = 10;
    Bloque().PerdidaDepositoSolar[m] = 15;
  }
  Instalaciones c = ListasCertificado::Inst("1 Caldera");
  c.CombCalor1 = "GasNatural";
  ConsumoCalefaccion(c) = 3000;
  Sistema("Calefaccion", c);
  Instalaciones a = ListasCertificado::Inst("Radiadores eléctricos");
  Sistema("ACS+Calefaccion", a);  // no rows of its own, but the solar row follows it
  Instalaciones t = ListasCertificado::Inst("1 Termo electrico");
  ConsumoACS(t) = 500;
  Sistema("ACS", t);
  EXPECT_EQ(Consumos(), (Filas{{"(1x) Caldera", "GASNATURAL", "CAL", "3000"},
                               {"Inst. solar térmica", "MEDIOAMBIENTE", "ACS", "1500"},
                               {"(1x) Termo electrico", "ELECTRICIDAD", "ACS", "500"}}));
  // A second fill gives the same rows once.
  EXPECT_EQ(Consumos().size(), 3u);

  Datos([](DatosGenerales& d) { d.N_colec_term = 0; });
  EXPECT_EQ(Consumos().size(), 2u);
}

}  // namespace
}  // namespace listas::prueba
