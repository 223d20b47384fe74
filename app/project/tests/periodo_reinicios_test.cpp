#include <gtest/gtest.h>

#include "app/project/periodo_construccion.h"
#include "app/project/reinicios.h"
#include "ayudas.h"

namespace {

TEST(PeriodoConstruccion, ClasesYAnos) {
  const std::pair<const char*, const char*> casos[] = {
      {"", "POST-2018"},          {"0", "POST-2018"},           {"sin fecha", "POST-2018"}, {"1899", "ANTE-1900"},
      {"1900", "1900-1939"},      {"1939", "1900-1939"},        {"1940", "1940-1959"},      {"1978", "1960-1978"},
      {"1979", "1979-2005"},      {"2005", "1979-2005"},        {"2006", "2006-2012"},      {"2012", "2006-2012"},
      {"2018", "2013-2018"},      {"2018,5", "2013-2018"},      {"2019", "POST-2018"},      {"-50", "ANTE-1900"},
      {"1960-1978", "1960-1978"}, {"1960 - 1978", "1960-1978"}, {"ANTE-1900", "ANTE-1900"}, {"POST-2018", "POST-2018"},
      {"1975", "1960-1978"},
  };
  for (const auto& [texto, clase] : casos) EXPECT_EQ(PeriodoConstruccion(texto), clase) << "«" << texto << "»";
}

TEST(Reinicios, ConstruccionVentilacionYObstaculos) {
  Entorno en;
  Edificio& e = en.Activo();
  Construccion c = e.GetConstruccion();
  c.Def_Puentes_termicos = 1;
  c.Existencia_pilares = 1;
  c.Clase_de_higrometria = 2;
  c.Perimetro_huecos = 40;
  c.Long_pilares_Este = 3;
  c.Espesor_forjado = 0.35f;
  e.SetConstruccion(c);
  Ventilacion v = e.GetVentilacion();
  for (int t = 0; t < 6; ++t) {
    v.N_viviendas[t] = 2 + t;
    v.N_dormitorios_dobles[t] = 3;
    v.N_salas_estar_comedor[t] = 1;
    v.N_cuartos_de_banyo[t] = 2;
  }
  v.UltimaTipologia = 5;
  v.nrenovventilacion = 0.63f;
  e.SetVentilacion(v);
  ObstaculosRemotos o;
  o.Sur_Altura = 12;
  o.Este_Distancia = 7;
  e.SetObstaculosRemotos(o);

  ReiniciarConstruccion(e);
  ReiniciarVentilacion(e);
  ReiniciarObstaculosRemotos(e);

  c = e.GetConstruccion();
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  EXPECT_EQ(c.Def_Puentes_termicos_pilares, 0);
  EXPECT_EQ(c.Existencia_pilares, 0);
  EXPECT_EQ(c.Def_Puentes_termicos_ventanas, 0);
  EXPECT_EQ(c.Clase_de_higrometria, 0);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Estimados");
  EXPECT_EQ(c.Perimetro_huecos, 0.0f);
  EXPECT_EQ(c.Long_pilares_Este, 0.0f);
  EXPECT_EQ(c.Espesor_forjado, 0.35f);  // not listed: kept

  v = e.GetVentilacion();
  EXPECT_EQ(v.N_viviendas[0], 2);
  EXPECT_EQ(v.N_dormitorios_dobles[0], 3);
  EXPECT_EQ(v.N_viviendas[1], 3);
  EXPECT_EQ(v.N_dormitorios_dobles[1], 0);
  EXPECT_EQ(v.N_salas_estar_comedor[1], 0);
  EXPECT_EQ(v.N_cuartos_de_banyo[1], 0);
  for (int t = 2; t < 6; ++t) {
    EXPECT_EQ(v.N_viviendas[t], 0);
    EXPECT_EQ(v.N_cuartos_de_banyo[t], 0);
  }
  EXPECT_EQ(v.UltimaTipologia, 0);
  EXPECT_FLOAT_EQ(v.nrenovventilacion, 0.63f);
  EXPECT_EQ(e.GetObstaculosRemotos(), ObstaculosRemotos{});
}

TEST(Reinicios, DatosGeneralesDeXMLYDeTexto) {
  Entorno en;
  Edificio& e = en.Activo();
  DatosGenerales d = e.GetDatosGenerales();
  d.ModoTrabajo = "Existente";
  d.Recuperador = "EntalpicoConBypass";
  d.Eficiencia_recuperador = 60;
  d.Aporte_fotovoltaico_kwh_ano = 900;
  d.Uso_fotovoltaico = "Todo";
  d.Edificio_Titulo = "Casa";
  e.SetDatosGenerales(d);

  ReiniciarDatosGeneralesTxt(e);
  d = e.GetDatosGenerales();
  EXPECT_EQ(d.ModoTrabajo, "Nuevo");
  EXPECT_EQ(d.Aporte_fotovoltaico_kwh_ano, 0.0f);
  EXPECT_EQ(d.Uso_fotovoltaico, "Refrigeracion");
  EXPECT_EQ(d.Recuperador, "EntalpicoConBypass");  // the text reset leaves it
  EXPECT_EQ(d.Eficiencia_recuperador, 60.0f);

  ReiniciarDatosGenerales(e);
  d = e.GetDatosGenerales();
  EXPECT_EQ(d.Recuperador, "No");
  EXPECT_EQ(d.Eficiencia_recuperador, 75.0f);
  EXPECT_EQ(d.Eficiencia_recuperador_Ental, 25.0f);
  EXPECT_EQ(d.Tipon50, "Teorico");
  EXPECT_EQ(d.TipoCO2, "Coef. operacionales");
  EXPECT_FLOAT_EQ(d.RendVentToma, 0.6f);
  EXPECT_EQ(d.PerdPresionToma, 75.0f);
  EXPECT_EQ(d.NVBloqueF, 1.0f);
  EXPECT_EQ(d.PSuciedad_FV, 6.0f);
  EXPECT_EQ(d.PTcelula_FV, 9.0f);
  EXPECT_EQ(d.PConversor_FV, 4.0f);
  EXPECT_EQ(d.Sup_colec_term, 2.0f);
  EXPECT_FLOAT_EQ(d.AA_colec_term, 0.6722f);
  EXPECT_FLOAT_EQ(d.BB_colec_term, 3.8074f);
  EXPECT_FLOAT_EQ(d.CC_colec_term, 0.0098f);
  EXPECT_FLOAT_EQ(d.PerdCalor_Tub_ST, 0.2f);
  EXPECT_EQ(d.Control_Tmin_ST, 2.0f);
  EXPECT_EQ(d.RehabIntegralHE5, "No");
  EXPECT_EQ(d.Edificio_Titulo, "Casa");  // not listed: kept
}

}  // namespace
