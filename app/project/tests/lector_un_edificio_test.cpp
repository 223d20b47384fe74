// The one-building fixture, read through the open command, checked field by
// field for every section of the building reader.

#include <gtest/gtest.h>

#include "ayudas.h"

namespace {

class UnEdificio : public ::testing::Test {
 protected:
  void SetUp() override {
    en.ventana.Imagen = "foto anterior";
    en.ventana.Plano = "plano anterior";
    en.ventana.PlanoPixeles = {1, 2, 3};
    ASSERT_TRUE(en.Abrir(RutaFixture("un_edificio.xml")));
    ASSERT_TRUE(en.host.mensajes.empty()) << en.host.mensajes[0].texto;
    e = &en.Edif("Viejo");
    dg = e->GetDatosGenerales();
    loc = e->GetLocalizacion();
    cons = e->GetConstruccion();
    vent = e->GetVentilacion();
    z = e->GetRecinto(0);
  }

  float U(int slot) const { return e->GetComposicion(slot)->U; }

  Entorno en;
  Edificio* e = nullptr;
  DatosGenerales dg;
  Localizacion loc;
  Construccion cons;
  Ventilacion vent;
  Recinto* z = nullptr;
};

TEST_F(UnEdificio, ProyectoYVentana) {
  EXPECT_EQ(en.Gestor().NumEdificios(), 1);
  EXPECT_TRUE(en.Gestor().EsActivo("Viejo"));
  EXPECT_NE(e->GetCalculo(), nullptr);
  VentanaPrincipal& v = en.ventana;
  EXPECT_EQ(v.Texto("Caption"), RutaFixture("un_edificio.xml"));
  EXPECT_FALSE(v.Visible("RGEdificio"));
  EXPECT_FALSE(v.Habilitado("SBBorrar"));
  EXPECT_FALSE(v.Visible("TSComparacion"));
  EXPECT_TRUE(v.Habilitado("SBDuplicar"));
  EXPECT_EQ(v.Texto("EditVersion"), "");  // the current format leaves it
  EXPECT_EQ(en.operaciones.LlamadasA("ReiniciarEstudioModificaciones").size(), 1u);
  EXPECT_TRUE(en.operaciones.LlamadasA("AplicarPerfilUso").empty());
}

TEST_F(UnEdificio, DatosGenerales) {
  EXPECT_EQ(dg.Version, "VORDA 2026.09.30");
  EXPECT_EQ(dg.Tiposimulacion, "Certificacion");  // not the Datos_Uso value
  EXPECT_EQ(dg.Equipos_Defecto, "NO");
  EXPECT_EQ(loc.mesmin, 6);
  EXPECT_EQ(loc.mesmax, 9);
  EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), "15/03/2024");
  EXPECT_EQ(dg.Modo_Vision, "Completo");
  EXPECT_EQ(dg.TipoCertificado, "Existente");
  EXPECT_EQ(dg.ModoTrabajo, "Existente");  // the file keeps the type only; the state follows it
  EXPECT_EQ(dg.PerfilUso, 5);
  EXPECT_EQ(dg.Uso, "Docente");
  EXPECT_EQ(dg.Reforma, "Reforma <25% envolvente");
  EXPECT_EQ(dg.Alcance, "Completo");
  EXPECT_EQ(dg.Edificio_Titulo, "Colegio público Año 1975");
  EXPECT_EQ(dg.Direccion, "Calle Mayor, 3");
  EXPECT_EQ(loc.Provincia, "Valencia/València");
  EXPECT_EQ(loc.Municipio, "Valencia");
  EXPECT_EQ(dg.CodigoPostal, "46001");
  EXPECT_EQ(dg.AnoConstruccion, "1979-2005");
  EXPECT_EQ(dg.NormativaEdificacion, "NBE-CT-79");
  EXPECT_EQ(dg.NormativaInstalaciones, "RITE");
  EXPECT_EQ(dg.Otra_legislacion_aplicable, "Ordenanza municipal");
  EXPECT_EQ(dg.GradoProteccion, "Integral");
  EXPECT_EQ(loc.ZonaClimatica, "B3");
  EXPECT_EQ(loc.asnm, 15);
  EXPECT_EQ(loc.Pt, 101145);
  EXPECT_EQ(loc.zona_radiante, "IV");
  EXPECT_FLOAT_EQ(loc.latitud, 39.4667f);
  EXPECT_EQ(dg.Certificador_Nombre, "Ana García");
  EXPECT_EQ(dg.Certificador_NIF, "12345678Z");
  EXPECT_EQ(dg.Certificador_Empresa, "Energía SL");
  EXPECT_EQ(dg.Certificador_CIF, "B12345678");
  EXPECT_EQ(dg.Certificador_Direccion, "Avenida del Puerto, 10");
  EXPECT_EQ(dg.Certificador_Localidad, "Valencia");
  EXPECT_EQ(dg.Certificador_Provincia, "Valencia");
  EXPECT_EQ(dg.Certificador_CP, "46023");
  EXPECT_EQ(dg.Certificador_email, "ana@example.com");
  EXPECT_EQ(dg.Certificador_Profesion, "Arquitecta");
  EXPECT_EQ(dg.Certificador_Movil, "600111222");
}

TEST_F(UnEdificio, ControlesCatastroEInalterables) {
  VentanaPrincipal& v = en.ventana;
  EXPECT_EQ(v.Texto("CBCatastro"), "DGC");
  EXPECT_EQ(v.Celda("SGCatastro", 0, 1), "1234567");
  EXPECT_EQ(v.Celda("SGCatastro", 1, 1), "YJ2713S");
  EXPECT_EQ(v.Celda("SGCatastro", 2, 1), "0001");
  EXPECT_EQ(v.Celda("SGCatastro", 0, 2), "7654321");
  EXPECT_EQ(v.Celda("SGCatastro", 2, 2), "0002");
  EXPECT_EQ(v.Texto("EValor"), "1234567");
  // The unalterable elements are the building's own, in file order.
  const std::vector<ElementoInalterable> elementos = {{"Fachada", "Fachada principal de ladrillo"},
                                                      {"Cubierta", "Teja árabe"},
                                                      {"Huecos", "Carpintería original"}};
  EXPECT_EQ(dg.ElementosInalterables, elementos);
  EXPECT_TRUE(v.Marcado("CBZonaclimatica"));
  EXPECT_EQ(en.operaciones.LlamadasA("SituarEValor").size(), 1u);
}

TEST_F(UnEdificio, Definicion) {
  EXPECT_EQ(dg.Memo[0][0], "Mantener las persianas bajadas en verano.");
  EXPECT_EQ(dg.Memo[0][1], "Ventilar por la mañana.");
  EXPECT_EQ(dg.Memo[0][2], "");
  EXPECT_EQ(dg.Memo[2][0], "Primera visita");
  EXPECT_EQ(dg.Memo[2][1], "");
  EXPECT_EQ(dg.Memo[2][2], "Tercera línea");
  EXPECT_FLOAT_EQ(dg.NumeroVisitas, 2.0f);
  EXPECT_EQ(dg.FechaVisita1, "01/02/2024");
  EXPECT_EQ(dg.FechaVisita2, "08/02/2024");
  EXPECT_EQ(dg.FechaVisita3, "15/03/2024");
  EXPECT_FLOAT_EQ(dg.NumeroObservaciones, 1.0f);
  EXPECT_EQ(dg.FechaObservacion1, "09/02/2024");
  EXPECT_EQ(dg.MedidaMejora, "Aislamiento de fachada");
  EXPECT_TRUE(dg.CBConfort);
  EXPECT_FALSE(dg.CBIluminacion);
  EXPECT_FALSE(dg.CBSeguridad);
  EXPECT_TRUE(dg.CBSalubridad);
  EXPECT_TRUE(dg.CBRuido);
  EXPECT_FALSE(dg.CBOtros);
  EXPECT_EQ(dg.Coste, 3);
  EXPECT_EQ(dg.PlazoAmortizacion, 1);
  EXPECT_TRUE(dg.CBHuecos);
  EXPECT_FALSE(dg.CBCubiertas);
  EXPECT_TRUE(dg.CBFachadas);
  EXPECT_TRUE(dg.CBGeneracionTermica);
  EXPECT_FALSE(dg.CBRecuperacion);
  EXPECT_TRUE(dg.CBUsoIntervencion);
}

TEST_F(UnEdificio, DatosDeUso) {
  EXPECT_EQ(dg.Tipo, "Terciario");
  EXPECT_FLOAT_EQ(dg.Sensibleocupantes, 4.5f);
  EXPECT_FLOAT_EQ(dg.Latenteocupantes, 2.25f);
  EXPECT_FLOAT_EQ(dg.Ventilacion, 2874.0f);  // 0,63 air changes over 4 561,5 m3, whole
  EXPECT_FLOAT_EQ(dg.Iluminacion, 8.0f);
  EXPECT_FLOAT_EQ(dg.Equipos, 4.5f);
  EXPECT_FLOAT_EQ(dg.QOCUPSSimple, 70.0f);
  EXPECT_FLOAT_EQ(dg.QOCUPLSimple, 45.0f);
  EXPECT_EQ(dg.Actividad, "Otro");
  EXPECT_EQ(dg.CriterioACS, "Escuelas");
  EXPECT_FLOAT_EQ(dg.Nm2_p, 10.0f);
  // Lighting of a tertiary use, given by its illuminance.
  EXPECT_FLOAT_EQ(dg.Lux, 500.0f);
  EXPECT_FLOAT_EQ(dg.EPotIluMax, 10.0f);
  EXPECT_FLOAT_EQ(dg.VEII, 2.0f);
  EXPECT_FLOAT_EQ(dg.Qescaparates, 0.0f);
  EXPECT_FLOAT_EQ(dg.VEIIMax, 3.5f);
  EXPECT_EQ(dg.TipoVEIIMax, "VIEElim=3,5    Docente");
  // Options: given, given empty, and defaults.
  EXPECT_FLOAT_EQ(dg.WRecuperadorr, 40.0f);
  EXPECT_FLOAT_EQ(dg.Teminrec, 12.5f);
  EXPECT_FLOAT_EQ(dg.Temaxrec, 28.0f);
  EXPECT_FLOAT_EQ(dg.TminImp, 14.0f);
  EXPECT_FLOAT_EQ(dg.HRmin, 35.0f);
  EXPECT_FLOAT_EQ(dg.NEquiposVent, 1.0f);
  EXPECT_EQ(dg.ManejoVentilacion, "TomaUT");
  EXPECT_EQ(dg.UTAFreeCooling, "");
  EXPECT_EQ(dg.UTAHumectacion, "HumectadorNo");
  EXPECT_EQ(dg.TipoCO2, "Coef. operacionales");
  EXPECT_EQ(dg.ControlVent, "Control por compuertas");
  EXPECT_FLOAT_EQ(dg.TminFreeCooling, 12.0f);
  EXPECT_FLOAT_EQ(dg.CaudalUTA, 3500.0f);
  EXPECT_FLOAT_EQ(dg.RendVentToma, 0.55f);     // Instalaciones has no leaf of its own
  EXPECT_FLOAT_EQ(dg.PerdPresionToma, 90.0f);  // the Instalaciones leaf stands
  EXPECT_FLOAT_EQ(dg.SuperficieTotalHE5, 1500.0f);
  EXPECT_FLOAT_EQ(dg.SuperficieCubiertaHE5, 0.0f);
  EXPECT_EQ(dg.RehabIntegralHE5, "Si");
}

TEST_F(UnEdificio, HorariosCalendarioYAcciones) {
  EXPECT_FLOAT_EQ(dg.C1Laborable[1], 0.0f);
  EXPECT_FLOAT_EQ(dg.C1Laborable[8], 0.5f);
  EXPECT_FLOAT_EQ(dg.C1Laborable[9], 1.0f);
  EXPECT_FLOAT_EQ(dg.C1Laborable[17], 0.25f);
  EXPECT_FLOAT_EQ(dg.C1Laborable[24], 1.0f);
  EXPECT_FLOAT_EQ(dg.CTChLaborable[1], 17.0f);
  EXPECT_FLOAT_EQ(dg.CTChLaborable[2], 0.0f);
  EXPECT_FLOAT_EQ(dg.CTChLaborable[7], 20.0f);
  EXPECT_FLOAT_EQ(dg.CTChLaborable[8], 20.0f);  // attribute named by the bare hour
  EXPECT_FLOAT_EQ(dg.CTChLaborable[24], 17.0f);
  EXPECT_FLOAT_EQ(dg.CCACE6[12], 12.0f);
  EXPECT_FLOAT_EQ(dg.CCACE6[13], 0.0f);
  EXPECT_EQ(dg.TipoDia[1], 3);
  EXPECT_EQ(dg.TipoDia[2], 1);
  EXPECT_EQ(dg.TipoDia[3], 0);
  EXPECT_EQ(dg.TipoDia[31], 2);
  EXPECT_EQ(dg.TipoDia[32], 1);  // 1 February
  EXPECT_EQ(dg.TipoDia[59], 4);  // 28 February
  EXPECT_EQ(dg.TipoDia[60], 9);  // 1 March
  EXPECT_EQ(dg.TipoDia[61], 0);
  EXPECT_EQ(dg.AccionMes[1], "Cale+Refri");
  EXPECT_EQ(dg.AccionMes[2], "Sólo Cale");
  EXPECT_EQ(dg.AccionMes[3], "");
  EXPECT_EQ(dg.AccionMes[12], "Nada");
}

TEST_F(UnEdificio, Imagenes) {
  EXPECT_EQ(en.ventana.Imagen.substr(0, 22), "data:image/png;base64,");
  ASSERT_EQ(en.ventana.ImagenPixeles.size(), 54u + 12 * 2);  // 3 × 2, rows padded to 12 bytes
  // First stored row is the picture's last: pixel (0,1) = (0, 20, 31) as blue, green, red.
  EXPECT_EQ(en.ventana.ImagenPixeles[54], 31);
  EXPECT_EQ(en.ventana.ImagenPixeles[55], 20);
  EXPECT_EQ(en.ventana.ImagenPixeles[56], 0);
  // The file's Plano is empty: the project's plan is cleared.
  EXPECT_EQ(en.ventana.Plano, "");
  EXPECT_TRUE(en.ventana.PlanoPixeles.empty());
}

TEST_F(UnEdificio, ObstaculosGlobalesYTipologias) {
  const ObstaculosRemotos o = e->GetObstaculosRemotos();
  EXPECT_FLOAT_EQ(o.Sur_Altura, 12.5f);
  EXPECT_FLOAT_EQ(o.Sur_Distancia, 20.0f);
  EXPECT_FLOAT_EQ(o.Este_Altura, 6.0f);
  EXPECT_FLOAT_EQ(o.Oeste_Altura, 0.0f);
  EXPECT_FLOAT_EQ(z->Suelo_habitable_m2, 1520.5f);
  EXPECT_FLOAT_EQ(z->Volumen_total_m3, 4561.5f);
  EXPECT_EQ(cons.NPlantasSobreRasante, 3);
  EXPECT_EQ(cons.NPlantasBajoRasante, 1);
  EXPECT_FLOAT_EQ(vent.nrenovventilacion, 0.63f);
  EXPECT_EQ(vent.Calcular_Renov_h_segun_HS3, "Si");
  EXPECT_EQ(vent.UltimaTipologia, 1);
  EXPECT_EQ(vent.N_viviendas[0], 4);
  EXPECT_EQ(vent.N_dormitorios_dobles[0], 3);
  EXPECT_EQ(vent.N_salas_estar_comedor[0], 1);
  EXPECT_EQ(vent.N_cuartos_de_banyo[0], 2);
  EXPECT_EQ(vent.N_viviendas[1], 2);
  EXPECT_EQ(vent.N_cuartos_de_banyo[1], 1);
}

TEST_F(UnEdificio, PuentesTermicos) {
  EXPECT_FLOAT_EQ(cons.Espesor_forjado, 0.3f);
  EXPECT_FLOAT_EQ(cons.Anchura_pilar, 0.35f);
  EXPECT_EQ(cons.Def_Puentes_termicos, 4);
  EXPECT_EQ(cons.Def_Puentes_termicos_pilares, 1);
  EXPECT_EQ(cons.Existencia_pilares, 0);
  EXPECT_EQ(cons.Def_Puentes_termicos_ventanas, 1);
  EXPECT_FLOAT_EQ(cons.U_L_Puentes_forjados, 0.5f);
  EXPECT_FLOAT_EQ(cons.U_L_Puentes_cubiertas, 0.75f);
  EXPECT_FLOAT_EQ(cons.U_L_Puentes_suelo_exterior, 0.25f);
  EXPECT_FLOAT_EQ(cons.U_L_Puentes_esquina_saliente, 0.125f);
  EXPECT_FLOAT_EQ(cons.U_L_Puentes_ventanas, 0.0625f);
  EXPECT_FLOAT_EQ(cons.U_L_Puentes_pilares, 1.5f);
  EXPECT_FLOAT_EQ(cons.U_L_Puentes_suelo_terreno, 0.375f);
  EXPECT_FLOAT_EQ(cons.fi_Puentes_forjados, 0.5f);
  EXPECT_FLOAT_EQ(cons.fi_Puentes_cubiertas, 0.625f);
  EXPECT_FLOAT_EQ(cons.fi_Puentes_suelo_exterior, 0.75f);
  EXPECT_FLOAT_EQ(cons.fi_Puentes_esquina_saliente, 0.875f);
  EXPECT_FLOAT_EQ(cons.fi_Puentes_ventanas, 0.5f);
  EXPECT_FLOAT_EQ(cons.fi_Puentes_pilares, 0.25f);
  EXPECT_FLOAT_EQ(cons.fi_Puentes_suelo_terreno, 0.125f);
  EXPECT_EQ(cons.Clase_de_higrometria, 1);
  EXPECT_EQ(cons.Longitud_puentes_termicos_modo, "Facilitados");
  // Lengths given (not estimated) stay as read.
  EXPECT_FLOAT_EQ(cons.Long_pilares_Norte, 12.0f);
  EXPECT_FLOAT_EQ(cons.Long_pilares_Oeste, 9.0f);
  EXPECT_FLOAT_EQ(cons.Long_pilares_Sur, 15.0f);
  EXPECT_FLOAT_EQ(cons.Long_pilares_Este, 9.0f);
  EXPECT_FLOAT_EQ(cons.Perimetro_forjados, 240.0f);
  EXPECT_FLOAT_EQ(cons.Perimetro_cubiertas, 80.0f);
  EXPECT_FLOAT_EQ(cons.Longitud_esquinas_sal_menos_ent, 36.0f);
  EXPECT_FLOAT_EQ(cons.Perimetro_suelo_ext, 0.0f);
  EXPECT_FLOAT_EQ(cons.Perimetro_huecos, 180.5f);
  EXPECT_FLOAT_EQ(cons.Perimetro_suelo_terreno, 80.0f);
}

TEST_F(UnEdificio, Cubiertas) {
  EXPECT_EQ(cons.NColorCubiertasExt, 1);
  EXPECT_EQ(cons.CubiertasHz, 1);
  EXPECT_EQ(cons.CubiertasIncl, 0);
  EXPECT_EQ(cons.CubiertasOtras, 1);
  EXPECT_FLOAT_EQ(z->Cubierta_horiz_sol_m2[0], 400.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_horiz_sombra_m2[0], 50.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_horiz_sol_m2[1], 100.0f);
  EXPECT_FLOAT_EQ(U(15), 0.34f);
  EXPECT_FLOAT_EQ(U(16), 0.9f);
  EXPECT_EQ(z->RCubiertaExt1Reh, 1);
  EXPECT_EQ(z->RCubiertaExt2Reh, 1);
  EXPECT_FLOAT_EQ(z->Cubierta_incl_norte_m2[0], 30.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_incl_sur_m2[0], 30.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_incl_este_m2[0], 5.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_incl_norte_Sombra_m2[0], 2.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_incl_sur_Sombra_m2[0], 1.0f);
  EXPECT_FLOAT_EQ(U(18), 1.2f);
  EXPECT_EQ(z->RCubiertaExtInc1Reh, 0);
  EXPECT_FLOAT_EQ(z->Cubierta_techo_ventilado_m2[0], 20.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_buhardilla_ext_m2[0], 24.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_adiabatico_m2[0], 10.0f);
  EXPECT_FLOAT_EQ(z->Cubierta_terreno_m2[0], 5.0f);
  EXPECT_FLOAT_EQ(U(27), 1.1f);
  EXPECT_FLOAT_EQ(U(28), 2.5f);
  EXPECT_EQ(cons.Renovacion_Buhardilla[0], 3);
  EXPECT_FLOAT_EQ(U(23), 1.4f);
  EXPECT_FLOAT_EQ(U(21), 0.8f);
  EXPECT_FLOAT_EQ(U(25), 1.6f);
  EXPECT_FLOAT_EQ(U(48), 1.7f);
  EXPECT_EQ(z->RCubiertaOLocal1Reh, 1);
  EXPECT_EQ(z->RCubiertaTerreno1Reh, 0);
  EXPECT_EQ(z->RCubiertaDUsoMedianera1Reh, 1);
  EXPECT_EQ(z->RCubiertaInteriorMUso1Reh, 0);
  EXPECT_EQ(z->RCubiertaInteriorDUso1Reh, 1);
  // Type 2 of the other roofs: its own fields, an unmatched level left alone.
  EXPECT_FLOAT_EQ(z->Cubierta_techo_ventilado_m2[1], 8.0f);
  EXPECT_FLOAT_EQ(U(29), 3.0f);
  EXPECT_FLOAT_EQ(U(30), 3.5f);
  EXPECT_EQ(cons.Renovacion_Buhardilla[1], 0);
  EXPECT_FLOAT_EQ(U(49), 2.25f);
  EXPECT_EQ(z->RCubiertaInteriorDUso2Reh, 1);
}

TEST_F(UnEdificio, Muros) {
  EXPECT_EQ(cons.NColorMurosExt, 2);
  EXPECT_EQ(cons.MurosExt, 1);
  EXPECT_EQ(cons.MurosOtros, 1);
  EXPECT_FLOAT_EQ(z->Muro_ext_norte_m2[0], 150.0f);
  EXPECT_FLOAT_EQ(z->Muro_ext_oeste_m2[0], 80.0f);
  EXPECT_FLOAT_EQ(z->Muro_ext_sur_m2[0], 150.0f);
  EXPECT_FLOAT_EQ(z->Muro_ext_este_m2[0], 80.0f);
  EXPECT_FLOAT_EQ(z->Muro_ext_Var_oeste_m2[0], 10.0f);
  EXPECT_FLOAT_EQ(z->Muro_ext_Var_sur_m2[0], 12.5f);
  EXPECT_FLOAT_EQ(U(0), 0.6f);
  EXPECT_EQ(z->RMuroExt1Reh, 1);
  EXPECT_FLOAT_EQ(z->Muro_ext_sur_m2[1], 20.0f);
  EXPECT_FLOAT_EQ(U(1), 0.55f);
  EXPECT_EQ(z->RMuroExt2Reh, 0);
  EXPECT_FLOAT_EQ(z->Muro_otro_local_m2[0], 30.0f);
  EXPECT_FLOAT_EQ(z->Muro_otro_local_ext_m2[0], 40.0f);
  EXPECT_FLOAT_EQ(z->Muro_al_terreno_m2[0], 60.0f);
  EXPECT_FLOAT_EQ(z->Muro_adiabatico_m2[0], 120.0f);
  EXPECT_FLOAT_EQ(U(11), 1.8f);
  EXPECT_FLOAT_EQ(U(12), 2.1f);
  EXPECT_EQ(cons.Renovacion_Otro_Local[0], 2);
  EXPECT_EQ(cons.Orientacion_Otro_Local[0], 2);
  EXPECT_FLOAT_EQ(U(5), 0.9f);
  EXPECT_FLOAT_EQ(cons.Profundidad_muro_enterrado_m[0], 2.5f);
  EXPECT_FLOAT_EQ(U(7), 1.25f);
  EXPECT_FLOAT_EQ(U(9), 2.0f);
  EXPECT_FLOAT_EQ(U(46), 1.9f);
  EXPECT_EQ(z->RMuroOLocal1Reh, 1);
  EXPECT_EQ(z->RMuroTerreno1Reh, 0);
  EXPECT_EQ(z->RMuroDusoMedianera1Reh, 1);  // element name in other letter case
  EXPECT_EQ(z->RMuroInteriorDUso1Reh, 0);
  EXPECT_EQ(z->RMuroInteriorMUso1Reh, 1);
  EXPECT_FLOAT_EQ(z->Muro_adiabatico_m2[1], 15.0f);
  EXPECT_EQ(cons.Renovacion_Otro_Local[1], 0);
  EXPECT_FLOAT_EQ(cons.Profundidad_muro_enterrado_m[1], 0.0f);  // absent: 0, no minimum
  EXPECT_FLOAT_EQ(U(47), 2.2f);
  EXPECT_EQ(z->RMuroInteriorMUso2Reh, 1);
}

TEST_F(UnEdificio, Suelos) {
  EXPECT_EQ(cons.SuelosTerreno, 0);
  EXPECT_EQ(cons.SuelosOtros, 1);
  EXPECT_FLOAT_EQ(z->Suelo_al_terreno_m2[0], 500.0f);
  EXPECT_FLOAT_EQ(z->Perimetro_Ext_Suelo_Terreno_m[0], 90.0f);
  EXPECT_FLOAT_EQ(U(31), 0.49f);
  EXPECT_FLOAT_EQ(cons.Profundidad_suelo_enterrado_m[0], 0.5f);
  EXPECT_EQ(cons.Tipo_aislamiento_suelo[0], "Periferico");
  EXPECT_FLOAT_EQ(cons.D_Longitud_aislamiento_m[0], 1.5f);
  EXPECT_FLOAT_EQ(cons.Ra_Resitencia_aislante_m2K_W[0], 1.25f);
  EXPECT_EQ(z->RSueloTerreno1Reh, 1);
  EXPECT_FLOAT_EQ(z->Suelo_ext_m2[0], 12.0f);
  EXPECT_FLOAT_EQ(z->Suelo_otro_local_m2[0], 30.0f);
  EXPECT_FLOAT_EQ(z->Suelo_otro_local_ext_m2[0], 18.0f);
  EXPECT_FLOAT_EQ(z->Suelo_vacio_sanitario_m2[0], 45.0f);
  EXPECT_FLOAT_EQ(z->Suelo_adiabatico_m2[0], 60.0f);
  EXPECT_FLOAT_EQ(z->Perimetro_Ext_Vacio_Sanitario_m[0], 27.0f);
  EXPECT_FLOAT_EQ(U(34), 0.6f);
  EXPECT_FLOAT_EQ(U(36), 1.2f);
  EXPECT_FLOAT_EQ(U(37), 2.4f);
  EXPECT_EQ(cons.Renovacion_Otro_Local_suelo[0], 1);
  EXPECT_FLOAT_EQ(U(40), 0.7f);
  EXPECT_FLOAT_EQ(U(42), 1.3f);
  EXPECT_FLOAT_EQ(U(44), 1.8f);
  EXPECT_FLOAT_EQ(U(50), 1.75f);
  EXPECT_EQ(z->RSueloOLocal1Reh, 1);
  EXPECT_EQ(z->RSueloVacio1Reh, 1);
  EXPECT_EQ(z->RSueloExterior1Reh, 0);
  EXPECT_EQ(z->RSueloDUsoMedianera1Reh, 1);
  EXPECT_EQ(z->RSueloInteriorMUso1Reh, 0);
  EXPECT_EQ(z->RSueloInteriorDUso1Reh, 1);
  EXPECT_FLOAT_EQ(z->Suelo_ext_m2[1], 3.0f);
  EXPECT_FLOAT_EQ(U(35), 0.65f);
  EXPECT_EQ(cons.Renovacion_Otro_Local_suelo[1], 0);  // "renovh=5," matches nothing
  EXPECT_FLOAT_EQ(U(51), 1.5f);
  EXPECT_EQ(z->RSueloInteriorDUso2Reh, 0);  // -0,7
}

TEST_F(UnEdificio, GruposDeHuecos) {
  ASSERT_EQ(e->NumHuecos(), 3);
  Recinto* z0 = e->GetRecinto(0);

  const Huecos& a = *e->GetHuecos(0);
  EXPECT_EQ(a.Nombre_hueco, "Ventana aula");
  EXPECT_FLOAT_EQ(a.Ancho_m, 1.5f);
  EXPECT_FLOAT_EQ(a.Alto_m, 1.25f);
  EXPECT_FLOAT_EQ(a.Retranqueo_m, 0.15f);
  EXPECT_FLOAT_EQ(a.Distancia_alero_m, 0.5f);
  EXPECT_FLOAT_EQ(a.Longitud_alero_m, 0.75f);
  EXPECT_EQ(a.Indice_tipo_cristal, 2);
  EXPECT_EQ(a.Indice_cristal_concreto, 4);
  EXPECT_EQ(a.Indice_marco, 3);
  EXPECT_EQ(a.Indice_tipo_junta, 1);
  EXPECT_EQ(a.Indice_tipo_sombra_fija, 2);
  EXPECT_EQ(a.Indice_tipo_sombra_movil, 1);
  EXPECT_EQ(a.Indice_tipo_control_Verano, 1);
  EXPECT_EQ(a.Indice_tipo_control_Invierno, 0);
  EXPECT_FLOAT_EQ(a.U_cristal_W_m2K, 2.8f);
  EXPECT_EQ(a.HuecoReh, 1);
  EXPECT_FLOAT_EQ(a.FS_cristal_tanto_por_uno, 0.75f);
  EXPECT_FLOAT_EQ(a.U_marco_W_m2K, 3.2f);
  EXPECT_FLOAT_EQ(a.Fraccion_marco_tanto_por_cien, 25.0f);
  EXPECT_FLOAT_EQ(a.Valor_multiplicativo_FS_verano, 0.5f);
  EXPECT_FLOAT_EQ(a.Valor_multiplicativo_FS_invierno, 1.0f);
  EXPECT_FLOAT_EQ(a.Valor_multiplicativo_U_verano, 1.0f);
  EXPECT_FLOAT_EQ(a.Valor_multiplicativo_U_invierno, 0.875f);
  EXPECT_FLOAT_EQ(a.U_Caja_de_persiana_W_m2K, 1.5f);
  EXPECT_FLOAT_EQ(a.Altura_Caja_de_persiana_m, 0.3f);
  EXPECT_FLOAT_EQ(a.Vinf_Caja_de_persiana_m3_h, 2.0f);
  EXPECT_FLOAT_EQ(a.Permeabilidad_Ventanas, 27.0f);
  EXPECT_EQ(a.Existe_Caja_persiana, 0);
  EXPECT_EQ(a.Tipo_de_U_Caja_persiana, 3);
  EXPECT_EQ(a.Tipo_de_Vinf_Caja_persiana, 2);
  EXPECT_EQ(a.Tipo_de_hueco, 0);
  EXPECT_EQ(a.Columna(0).NumVentanas(), 6);
  EXPECT_EQ(a.Columna(0).NumVentanasEn(z0), 6);
  EXPECT_FLOAT_EQ(a.Columna(0).Separacion_ventanas_vertical, 3.0f);
  EXPECT_EQ(a.Columna(1).NumVentanas(), 0);
  EXPECT_FLOAT_EQ(a.Columna(1).Separacion_ventanas_vertical, 3.5f);
  EXPECT_FLOAT_EQ(a.Columna(1).AlturaObstaculo[1], 11.0f);
  EXPECT_FLOAT_EQ(a.Columna(1).DistanciaObstaculo[1], 12.0f);
  EXPECT_FLOAT_EQ(a.Columna(1).AlturaObstaculo[0], 13.0f);
  EXPECT_FLOAT_EQ(a.Columna(1).DistanciaObstaculo[0], 14.0f);
  EXPECT_FLOAT_EQ(a.Columna(1).AlturaObstaculo[2], 0.0f);
  EXPECT_EQ(a.Columna(3).NumVentanas(), 2);  // 2,9
  EXPECT_FLOAT_EQ(a.Columna(3).Separacion_ventanas_vertical, 3.2f);
  EXPECT_FLOAT_EQ(a.Columna(3).AlturaObstaculo[2], 21.0f);
  EXPECT_FLOAT_EQ(a.Columna(3).DistanciaObstaculo[2], 22.0f);
  EXPECT_FLOAT_EQ(a.Columna(3).AlturaObstaculo[1], 23.0f);
  EXPECT_FLOAT_EQ(a.Columna(3).DistanciaObstaculo[1], 24.0f);
  EXPECT_FLOAT_EQ(a.Columna(3).AlturaObstaculo[0], 25.0f);
  EXPECT_FLOAT_EQ(a.Columna(3).DistanciaObstaculo[0], 26.0f);
  EXPECT_EQ(a.Columna(5).NumVentanas(), 0);  // -1
  EXPECT_FLOAT_EQ(a.Columna(5).Separacion_ventanas_vertical, 2.75f);
  EXPECT_FLOAT_EQ(a.Columna(5).AlturaObstaculo[2], 31.0f);
  EXPECT_FLOAT_EQ(a.Columna(5).DistanciaObstaculo[1], 34.0f);
  EXPECT_EQ(a.Columna(6).NumVentanas(), 0);
  EXPECT_EQ(a.Columna(7).NumVentanas(), 0);

  const Huecos& b = *e->GetHuecos(1);
  EXPECT_EQ(b.Nombre_hueco, "Lucernario patio");
  EXPECT_EQ(b.Tipo_de_hueco, 2);
  EXPECT_FLOAT_EQ(b.U_cristal_W_m2K, 0.0f);  // absent number: 0, not the group's 5,7
  EXPECT_EQ(b.Existe_Caja_persiana, 1);      // absent choice: the group's start value
  EXPECT_EQ(b.Tipo_de_U_Caja_persiana, 1);
  EXPECT_EQ(b.Tipo_de_Vinf_Caja_persiana, 0);
  // Absent season multipliers keep the group's 1: a 0 would take the windows
  // out of the heat balance.
  EXPECT_FLOAT_EQ(b.Valor_multiplicativo_FS_verano, 1.0f);
  EXPECT_FLOAT_EQ(b.Valor_multiplicativo_FS_invierno, 1.0f);
  EXPECT_FLOAT_EQ(b.Valor_multiplicativo_U_verano, 1.0f);
  EXPECT_FLOAT_EQ(b.Valor_multiplicativo_U_invierno, 1.0f);
  EXPECT_EQ(b.Columna(7).NumVentanas(), 4);
  EXPECT_EQ(b.Columna(2).NumVentanas(), 1);
  EXPECT_FLOAT_EQ(b.Columna(2).Separacion_ventanas_vertical, 4.0f);
  EXPECT_FLOAT_EQ(b.Columna(2).AlturaObstaculo[2], 41.0f);
  EXPECT_FLOAT_EQ(b.Columna(2).AlturaObstaculo[1], 42.0f);
  EXPECT_FLOAT_EQ(b.Columna(2).DistanciaObstaculo[0], 43.0f);
  EXPECT_FLOAT_EQ(b.Columna(7).Separacion_ventanas_vertical, 3.0f);

  const Huecos& c = *e->GetHuecos(2);
  EXPECT_EQ(c.Nombre_hueco, "Puerta acceso");
  EXPECT_EQ(c.Tipo_de_hueco, 1);
  EXPECT_EQ(c.Existe_Caja_persiana, 1);
  EXPECT_EQ(c.Tipo_de_U_Caja_persiana, 1);  // only "Se falicita U" gives 3
  EXPECT_FLOAT_EQ(c.Valor_multiplicativo_U_invierno, 0.0f);  // a 0 written in the file is kept
  EXPECT_FLOAT_EQ(c.Valor_multiplicativo_U_verano, 1.0f);
  EXPECT_EQ(c.Columna(4).NumVentanas(), 1);
  EXPECT_FLOAT_EQ(c.Columna(4).AlturaObstaculo[2], 51.0f);
  EXPECT_FLOAT_EQ(c.Columna(4).DistanciaObstaculo[0], 52.0f);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(e->GetHuecos(k)->Propietario(), e);
}

TEST_F(UnEdificio, MaterialesYComposiciones) {
  // The third material equals the first (name, thickness, conductivity) and is merged.
  ASSERT_EQ(e->NumMateriales(), 3);
  material* lp = e->GetMaterial(0);
  material* eps = e->GetMaterial(1);
  material* yeso = e->GetMaterial(2);
  EXPECT_EQ(lp->Nombre_material, "1/2 pie LP métrico o catalán");
  EXPECT_FLOAT_EQ(lp->Espesor, 0.115f);
  EXPECT_FLOAT_EQ(lp->Conductividad, 0.991f);
  EXPECT_FLOAT_EQ(lp->Densidad, 2170.0f);  // the first one stays
  EXPECT_FLOAT_EQ(lp->CalorEspecifico, 1000.0f);
  EXPECT_EQ(lp->Iniciales, "LP");
  EXPECT_FLOAT_EQ(lp->Resistencia_termica, 0.116f);
  EXPECT_FLOAT_EQ(lp->Resisvidad_relativa_vapor, 10.0f);
  EXPECT_EQ(lp->Material, "Fabrica");
  EXPECT_EQ(lp->Grupo, "Fabricas de ladrillo");
  EXPECT_EQ(lp->Pertenece_a_base_de_datos_CTE, "SI");
  EXPECT_EQ(lp->Aplicacion, "F");
  EXPECT_EQ(eps->Nombre_material, "EPS Poliestireno Expandido");
  EXPECT_EQ(yeso->Nombre_material, "Enlucido de yeso");
  EXPECT_EQ(yeso->Aplicacion, "M");

  // Layer 4 is the fourth material of the file (the plaster), although the
  // merge left it third in the list.
  const composicion* fachada = e->GetComposicion(0);
  EXPECT_EQ(fachada->NombreComposicion, "Fachada ladrillo con EPS");
  ASSERT_EQ(fachada->NumCapas(), 3);
  EXPECT_EQ(fachada->GetCapa(0), lp);
  EXPECT_EQ(fachada->GetCapa(1), eps);
  EXPECT_EQ(fachada->GetCapa(2), yeso);
  EXPECT_FLOAT_EQ(fachada->U, 0.6f);  // set by the wall section

  const composicion* cubierta = e->GetComposicion(15);
  EXPECT_EQ(cubierta->NombreComposicion, "Cubierta plana");
  ASSERT_EQ(cubierta->NumCapas(), 3);
  EXPECT_EQ(cubierta->GetCapa(0), lp);  // material 3 was merged into the first
  EXPECT_EQ(cubierta->GetCapa(1), eps);
  EXPECT_EQ(cubierta->GetCapa(2), eps);

  EXPECT_EQ(e->GetComposicion(1)->NombreComposicion, "No definido");
  EXPECT_EQ(e->GetComposicion(1)->NumCapas(), 0);
  EXPECT_EQ(e->GetComposicion(31)->NombreComposicion, "No definido");
  EXPECT_EQ(e->GetComposicion(31)->NumCapas(), 0);
  EXPECT_EQ(lp->GetUsos(), 2);
  EXPECT_EQ(eps->GetUsos(), 3);
  EXPECT_EQ(yeso->GetUsos(), 1);
}

TEST_F(UnEdificio, RenovablesYVentilacion) {
  EXPECT_FLOAT_EQ(dg.Aporte_fotovoltaico_kwh_ano, 4500.0f);
  EXPECT_EQ(dg.Existe_fotovoltaica, "Si");
  EXPECT_EQ(dg.Uso_fotovoltaico, "Todo");
  EXPECT_FLOAT_EQ(dg.PotPico_FV, 5.0f);
  EXPECT_FLOAT_EQ(dg.PotPico_FV2, 2.5f);
  EXPECT_FLOAT_EQ(dg.Super_FV, 30.0f);
  EXPECT_FLOAT_EQ(dg.Super_FV2, 15.0f);
  EXPECT_FLOAT_EQ(dg.Az_FV2, -45.0f);
  EXPECT_FLOAT_EQ(dg.Incli_FV, 30.0f);
  EXPECT_FLOAT_EQ(dg.Incli_FV2, 15.0f);
  EXPECT_FLOAT_EQ(dg.PSuciedad_FV, 5.0f);
  EXPECT_FLOAT_EQ(dg.PTcelula_FV, 8.0f);
  EXPECT_FLOAT_EQ(dg.PConversor_FV, 3.0f);
  EXPECT_FLOAT_EQ(dg.Aporte_solar_tanto_por_cien, 60.0f);
  EXPECT_EQ(dg.N_colec_term, 12);
  EXPECT_FLOAT_EQ(dg.Sup_colec_term, 2.25f);
  EXPECT_FLOAT_EQ(dg.Incli_colec_term, 45.0f);
  EXPECT_FLOAT_EQ(dg.Azimut_colec_term, 10.0f);
  EXPECT_FLOAT_EQ(dg.AA_colec_term, 0.75f);
  EXPECT_FLOAT_EQ(dg.BB_colec_term, 3.5f);
  EXPECT_FLOAT_EQ(dg.CC_colec_term, 0.0125f);
  EXPECT_EQ(dg.Tipo_Inst_ST, 2);
  EXPECT_FLOAT_EQ(dg.Volumen_Dep_ST, 1500.0f);
  EXPECT_FLOAT_EQ(dg.LD_Dep_ST, 2.0f);
  EXPECT_FLOAT_EQ(dg.UA_Dep_ST, 3.5f);
  EXPECT_FLOAT_EQ(dg.Caudal_Col_ST, 600.0f);
  EXPECT_FLOAT_EQ(dg.PerdP_Col_ST, 4.0f);
  EXPECT_FLOAT_EQ(dg.Caudal_Dep_ST, 500.0f);
  EXPECT_FLOAT_EQ(dg.PerdP_Dep_ST, 2.0f);
  EXPECT_FLOAT_EQ(dg.Caudal_Rec_ST, 300.0f);
  EXPECT_FLOAT_EQ(dg.PerdP_Rec_ST, 1.5f);
  EXPECT_FLOAT_EQ(dg.Efi_Inter_ST, 75.0f);
  EXPECT_FLOAT_EQ(dg.Long_Tub_ST, 45.0f);
  EXPECT_FLOAT_EQ(dg.PerdCalor_Tub_ST, 0.25f);
  EXPECT_FLOAT_EQ(dg.Control_Tmin_ST, 3.0f);
  EXPECT_FLOAT_EQ(dg.Area_Serp_ST, 1.75f);
  EXPECT_FLOAT_EQ(dg.Valorn50, 4.5f);
  EXPECT_EQ(dg.Tipon50, "Medido");
  EXPECT_EQ(dg.TipoVentilacion2, "Mecanica");
  EXPECT_EQ(dg.ManejoVentanas2, "Cerradas");
  EXPECT_EQ(dg.Recuperador, "EntalpicoConBypass");
  EXPECT_FLOAT_EQ(dg.ERelaMasa, 0.5f);
  EXPECT_FLOAT_EQ(dg.NVBloqueF, 1.0f);  // 0 becomes 1
  EXPECT_FLOAT_EQ(dg.WRecuperador, 80.0f);
  EXPECT_FLOAT_EQ(dg.Eficiencia_recuperador, 70.0f);
  EXPECT_FLOAT_EQ(dg.Eficiencia_recuperador_Ental, 55.0f);
  EXPECT_FLOAT_EQ(dg.DemandaDiariaAcs, 1250.5f);
}

TEST_F(UnEdificio, Sistemas) {
  ASSERT_EQ(e->NumSistemasResidenciales(), 3);

  const SistemaResidencial& acs = *e->GetSistemaResidencial(0);
  EXPECT_EQ(acs.GetTipoSistema(), "ACS");
  EXPECT_EQ(acs.GetNombre(), "Caldera ACS");
  EXPECT_FLOAT_EQ(acs.GetSupACS(), 1520.5f);
  EXPECT_FLOAT_EQ(acs.GetSupCalefaccion(), 0.0f);
  ASSERT_EQ(acs.NumInstalaciones(), 1);
  const Instalaciones& i0 = *acs.GetInstalaciones(0);
  EXPECT_EQ(i0.Seleccion, "1 Caldera");
  EXPECT_EQ(i0.SeleccionLeida, "1 Caldera");
  EXPECT_EQ(i0.TipoInstalacionesG, "Centralizada/Bloque");
  EXPECT_EQ(i0.TipoGenerador1, "Condensacion");
  EXPECT_EQ(i0.Distribucion, "Intercamb+Depósito");
  EXPECT_EQ(i0.Retorno, "Con retorno");
  EXPECT_FLOAT_EQ(i0.EControlTe, 0.5f);
  EXPECT_EQ(i0.NEmisores, 3);
  EXPECT_EQ(i0.Emisor, "Radiadores");
  EXPECT_EQ(i0.NEquipos, 1);
  EXPECT_FLOAT_EQ(i0.Long_tuberias, 120.0f);
  EXPECT_FLOAT_EQ(i0.Volumen, 500.0f);
  EXPECT_FLOAT_EQ(i0.CaudalSBZ, 1.5f);
  EXPECT_FLOAT_EQ(i0.DTSBZ, 5.0f);
  EXPECT_FLOAT_EQ(i0.PSBZ, 20.0f);
  EXPECT_FLOAT_EQ(i0.RendSBZ, 0.6f);
  EXPECT_EQ(i0.controlSBZ, "Cte");
  EXPECT_FLOAT_EQ(i0.CaudalRET, 0.25f);
  EXPECT_EQ(i0.controlRET, "Cte");
  EXPECT_FLOAT_EQ(i0.TimpACS, 60.0f);
  EXPECT_FLOAT_EQ(i0.QcalorCaldera1, 45.0f);
  EXPECT_FLOAT_EQ(i0.RendCalor1, 0.95f);
  EXPECT_EQ(i0.CombCalor1, "GasNatural");
  EXPECT_FLOAT_EQ(i0.RendACSEst, 0.9f);
  EXPECT_EQ(i0.CombEst, "GasNatural");
  // No maker: the catalogue's default equipment for a condensing boiler.
  EXPECT_EQ(i0.Fabricante, "Defecto");
  EXPECT_EQ(i0.Modelo, "");
  EXPECT_FLOAT_EQ(i0.cC0, 1.0914f);
  EXPECT_FLOAT_EQ(i0.cC1, -0.0914f);
  EXPECT_FLOAT_EQ(i0.gC0, 1.0f);
  EXPECT_FLOAT_EQ(i0.aaQ0, 0.0f);  // its leaf is not read

  const SistemaResidencial& split = *e->GetSistemaResidencial(1);
  EXPECT_EQ(split.GetTipoSistema(), "Calefaccion+Refrigeracion");
  EXPECT_EQ(split.GetNombre(), "Split aulas");
  EXPECT_FLOAT_EQ(split.GetSupCalefaccion(), 800.0f);
  EXPECT_FLOAT_EQ(split.GetSupRefrigeracion(), 800.0f);
  const Instalaciones& i1 = *split.GetInstalaciones(0);
  EXPECT_EQ(i1.Seleccion, "Equipo Split");
  EXPECT_EQ(i1.NEquipos, 8);
  EXPECT_FLOAT_EQ(i1.CaudalVent, 1200.0f);
  EXPECT_FLOAT_EQ(i1.SaltoPVent, 150.0f);
  EXPECT_FLOAT_EQ(i1.rendVent, 0.65f);
  EXPECT_FLOAT_EQ(i1.QcalorBC1, 7.1f);
  EXPECT_FLOAT_EQ(i1.WeCalor1, 2.2f);
  EXPECT_FLOAT_EQ(i1.QFrioSen1, 5.25f);
  EXPECT_FLOAT_EQ(i1.QFrioTot1, 7.0f);
  EXPECT_FLOAT_EQ(i1.WeFrio1, 2.5f);
  EXPECT_FLOAT_EQ(i1.SCOP, 3.8f);
  EXPECT_EQ(i1.Fabricante, "Marca");
  EXPECT_EQ(i1.Modelo, "MS-70");
  EXPECT_FLOAT_EQ(i1.aaQ0, 0.9f);
  EXPECT_FLOAT_EQ(i1.aaQ5, 0.0125f);
  EXPECT_FLOAT_EQ(i1.bbQ2, -0.5f);
  EXPECT_FLOAT_EQ(i1.cQ3, 0.25f);
  EXPECT_FLOAT_EQ(i1.eR6, 0.001f);
  EXPECT_FLOAT_EQ(i1.cC1, 0.125f);
  EXPECT_FLOAT_EQ(i1.gC0, 1.0f);  // absent gC0 gives 1
  EXPECT_FLOAT_EQ(i1.gC1, 0.5f);
  EXPECT_FLOAT_EQ(i1.aR0, 1.0f);
  EXPECT_FLOAT_EQ(i1.aR1, 0.0f);  // a curve given is kept as given
  EXPECT_FLOAT_EQ(i1.TeCambio, 7.0f);

  const SistemaResidencial& bc = *e->GetSistemaResidencial(2);
  EXPECT_EQ(bc.GetTipoSistema(), "Calefaccion");
  const Instalaciones& i2 = *bc.GetInstalaciones(0);
  EXPECT_EQ(i2.Seleccion, "Rend. estacional");
  EXPECT_EQ(i2.SeleccionLeida, "Rend. estacional (refrigerante)");
  EXPECT_FLOAT_EQ(i2.RendCalorEst, 2.5f);
  EXPECT_EQ(i2.Fabricante, "Otra");
  EXPECT_FLOAT_EQ(i2.gC0, 0.8f);
}

TEST_F(UnEdificio, MedidasDeMejora) {
  const EstudioModificaciones est = e->GetEstudioModificaciones();
  EXPECT_FLOAT_EQ(est.Seleccionada()[3], 1.0f);
  EXPECT_FLOAT_EQ(est.precio()[3], 1500.0f);  // the later child stands
  EXPECT_FLOAT_EQ(est.amortizacion()[3], 8.0f);
  EXPECT_FLOAT_EQ(est.Seleccionada()[4], 0.0f);  // not a selectable measure
  EXPECT_FLOAT_EQ(est.precio()[4], 0.0f);
  EXPECT_FLOAT_EQ(est.Seleccionada()[91], 1.0f);
  EXPECT_FLOAT_EQ(est.precio()[91], 300.0f);
  EXPECT_FLOAT_EQ(est.amortizacion()[91], 12.25f);
  EXPECT_FLOAT_EQ(est.Seleccionada()[0], 0.0f);
}

// A box of an improvement's benefits or of the interventions is ticked by
// "Si" alone: another text leaves it clear and is said, with "No" taken; "No"
// and a text not given say nothing.
TEST(CasillasDelFichero, SoloSiLaMarcaYOtroTextoSeDice) {
  struct Caso {
    const char* valor;
    bool marcada;
    bool dicho;
  };
  const Caso casos[] = {
      {"Si", true, false}, {"No", false, false}, {"", false, false}, {"si", false, true}, {"Foo", false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    Entorno en;
    LeerEdificio(en, EdificioCompleto("<Definicion><CondicionesMejora>" + Hoja("CBSeguridad", c.valor) +
                                      "</CondicionesMejora><Intervenciones>" + Hoja("CBCubiertas", c.valor) +
                                      "</Intervenciones></Definicion>"));
    const DatosGenerales dg = Form1->Gestor->activo->GetDatosGenerales();
    EXPECT_EQ(dg.CBSeguridad, c.marcada);
    EXPECT_EQ(dg.CBCubiertas, c.marcada);
    int dichos = 0;
    for (const auto& m : en.host.mensajes)
      dichos += m.texto == "«" + std::string(c.valor) + "» no es ninguna de las opciones («Si», «No»), se toma «No»";
    EXPECT_EQ(dichos, c.dicho ? 2 : 0) << ::testing::PrintToString(en.host.Textos());
  }
}

}  // namespace
