// Edge cases of the sections of the building reader, each on a building
// element written inline and read into the active building.

#include <gtest/gtest.h>

#include "ayudas.h"

namespace {

std::string Generales(const std::string& hojas, const char* fecha = "01/01/2024") {
  return kVersionActual + "<Datos_Generales>" + Hoja("Fecha", fecha) + hojas + "</Datos_Generales>";
}

// --- Frame and general data ----------------------------------------------------------

TEST(Marco, VersionEnMinusculasNoLeeLosDatosGenerales) {
  Entorno en;
  DatosGenerales d = en.Activo().GetDatosGenerales();
  d.Edificio_Titulo = "Antes";
  en.Activo().SetDatosGenerales(d);
  LeerEdificio(en, Hoja("Version", "vorda 2026.09.30") + "<Datos_Generales>" + Hoja("Edificio_Titulo", "Nuevo") +
                       "</Datos_Generales>");
  EXPECT_EQ(en.Activo().GetDatosGenerales().Edificio_Titulo, "Antes");
  EXPECT_EQ(en.Activo().GetDatosGenerales().Version, "vorda 2026.09.30");
  // Systems are not read for it, and the user is told.
  EXPECT_TRUE(en.host.Mostrado("No se leen las instalaciones, por cambiar completamente su definición"));
}

TEST(Marco, HojaAusenteVaciaElCampoEnLaVersionActual) {
  Entorno en;
  DatosGenerales d = en.Activo().GetDatosGenerales();
  d.Edificio_Titulo = "Antes";
  en.Activo().SetDatosGenerales(d);
  LeerEdificio(en, Generales(""));
  EXPECT_EQ(en.Activo().GetDatosGenerales().Edificio_Titulo, "");
  EXPECT_EQ(en.Activo().GetDatosGenerales().GradoProteccion, "Ninguna");
  EXPECT_EQ(en.Activo().GetDatosGenerales().Uso, "Otro");
}

TEST(Marco, NombresSinCajaPrimeroQueCuentaYEnterosTruncados) {
  Entorno en;
  LeerEdificio(en, kVersionActual + "<DATOS_GENERALES><FECHA name=\"02/03/2021\"/><Fecha name=\"04/05/2022\"/>" +
                       Hoja("PerfilUso", "7,9") + Hoja("asnm", "-12,9") + "</DATOS_GENERALES>");
  EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), "02/03/2021");
  EXPECT_EQ(en.Activo().GetDatosGenerales().PerfilUso, 7);
  EXPECT_EQ(en.Activo().GetLocalizacion().asnm, -12);
}

TEST(Marco, SinDatosDeUsoSeAplicaElPerfilResidencial) {
  Entorno en;
  LeerEdificio(en, Generales(""));
  ASSERT_EQ(en.operaciones.LlamadasA("AplicarPerfilUso").size(), 1u);
  EXPECT_EQ(en.operaciones.LlamadasA("AplicarPerfilUso")[0].edificio, &en.Activo());
  EXPECT_EQ(en.Activo().GetDatosGenerales().Tipo, "");
}

TEST(Marco, FechaQueNoEsFechaDetieneLaLecturaSinEscribirRegistros) {
  Entorno en;
  DatosGenerales d = en.Activo().GetDatosGenerales();
  d.Edificio_Titulo = "Antes";
  en.Activo().SetDatosGenerales(d);
  for (const char* mala : {"2024-01-15", "15/13/2024", "hoy"}) {
    SCOPED_TRACE(mala);
    EXPECT_THROW(LeerEdificio(en, kVersionActual + "<Datos_Generales>" + Hoja("Edificio_Titulo", "X") +
                                      Hoja("Fecha", mala) + "</Datos_Generales>"),
                 ErrorLectura);
    EXPECT_EQ(en.Activo().GetDatosGenerales().Edificio_Titulo, "Antes");
  }
}

TEST(Marco, NumeroQueNoEsNumeroAvisaYDaCero) {
  Entorno en;
  LeerEdificio(en, Generales(Hoja("latitud", "cuarenta")));
  EXPECT_FLOAT_EQ(en.Activo().GetLocalizacion().latitud, 0.0f);
  EXPECT_EQ(en.host.mensajes.size(), 1u);
}

TEST(DatosGenerales, CatastroLlenaLaRejillaSinFilasDeAntes) {
  Entorno en;
  // A grid of four rows left by a project read before.
  en.ventana.PonerFilas("SGCatastro", 4);
  en.ventana.PonerCelda("SGCatastro", 0, 3, "de antes");
  en.ventana.PonerCelda("SGCatastro", 2, 1, "parte de antes");
  LeerEdificio(en, Generales("<ReferenciasCatastrales>" + Hoja("Registro", "BFA") + "<Ref>" + Hoja("Parcela", "P1") +
                             "</Ref><Ref>" + Hoja("Inmueble", "I2") + "</Ref></ReferenciasCatastrales>"));
  VentanaPrincipal& v = en.ventana;
  EXPECT_EQ(v.Texto("CBCatastro"), "BFA");
  EXPECT_EQ(v.Filas("SGCatastro"), 3);
  EXPECT_EQ(v.Celda("SGCatastro", 0, 1), "P1");
  EXPECT_EQ(v.Celda("SGCatastro", 1, 1), "");
  EXPECT_EQ(v.Celda("SGCatastro", 2, 1), "");
  EXPECT_EQ(v.Celda("SGCatastro", 1, 2), "I2");
  EXPECT_EQ(v.Celda("SGCatastro", 0, 3), "");
  EXPECT_EQ(v.Texto("EValor"), "P1");
}

TEST(DatosGenerales, SinReferenciasLaRejillaQuedaConUnaFilaVacia) {
  Entorno en;
  en.ventana.PonerFilas("SGCatastro", 3);
  en.ventana.PonerCelda("SGCatastro", 0, 2, "de antes");
  LeerEdificio(en, Generales(""));
  EXPECT_EQ(en.ventana.Filas("SGCatastro"), 2);
  EXPECT_EQ(en.ventana.Celda("SGCatastro", 0, 2), "");
}

TEST(DatosGenerales, DiezElementosInalterables) {
  Entorno en;
  std::string elementos;
  for (int i = 0; i < 10; ++i)
    elementos += "<Elemento>" + Hoja("Tipo", "T" + std::string(1, char('0' + i))) + "</Elemento>";
  LeerEdificio(en, Generales(Hoja("GradoProteccion", "Integral") + "<ElementosInalterables>" + elementos +
                             "</ElementosInalterables>"));
  // The building keeps its ten elements; the window shows those of the
  // building it shows.
  const auto leidos = en.Activo().GetDatosGenerales().ElementosInalterables;
  ASSERT_EQ(leidos.size(), 10u);
  EXPECT_EQ(leidos[9].Tipo, "T9");
  EXPECT_EQ(leidos[9].Descripcion, "");
}

TEST(Definicion, BloquesDeTextoYBandas) {
  Entorno en;
  DatosGenerales d = en.Activo().GetDatosGenerales();
  for (auto& bloque : d.Memo) bloque.fill("previa");
  en.Activo().SetDatosGenerales(d);
  std::string memo2 = "<Memo2>", memo5 = "<Memo5>";
  for (int i = 0; i < 3; ++i) memo2 += Hoja("Linea", "m2-" + std::string(1, char('a' + i)));
  for (int i = 0; i < 45; ++i) memo5 += "<L name=\"x\"/>";
  LeerEdificio(en, Generales("") + "<Definicion>" + memo2 + "</Memo2>" + memo5 + "</Memo5>" + Hoja("Coste", "1000") +
                       Hoja("PlazoAmortizacion", "20") + "</Definicion>");
  d = en.Activo().GetDatosGenerales();
  EXPECT_EQ(d.Memo[2][0], "m2-a");
  EXPECT_EQ(d.Memo[2][2], "m2-c");
  EXPECT_EQ(d.Memo[2][3], "");
  EXPECT_EQ(d.Memo[2][4], "previa");
  EXPECT_EQ(d.Memo[5][39], "x");
  EXPECT_EQ(d.Memo[3][0], "");  // missing block: line 0 only
  EXPECT_EQ(d.Memo[3][1], "previa");
  EXPECT_EQ(d.Coste, 1);
  EXPECT_EQ(d.PlazoAmortizacion, 0);
}

// --- Location, obstacles, global data -------------------------------------------------

TEST(Ubicacion61, AltitudQueNoEsEnteraDetieneLaLectura) {
  for (const std::string& geo : {std::string(""), Hoja("asnm", "950,5"), Hoja("asnm", "9") + Hoja("Pt", "1e5")}) {
    SCOPED_TRACE(geo);
    Entorno en;
    EXPECT_THROW(
        LeerEdificio(en, Hoja("Version", "VORDAPLUS v6.1") + "<Datos_Geograficos>" + geo + "</Datos_Geograficos>"),
        ErrorLectura);
  }
}

TEST(Ubicacion, UnaVersionActualNoLeeDatosGeograficos) {
  Entorno en;
  LeerEdificio(en, Generales(Hoja("ZonaClimatica", "C2")) + "<Datos_Geograficos>" + Hoja("zona_temperatura", "E1") +
                       "</Datos_Geograficos>");
  EXPECT_EQ(en.Activo().GetLocalizacion().ZonaClimatica, "C2");
}

TEST(Obstaculos, SoloLosDadosCambianYTambienDentroDeDatosGenerales) {
  for (bool dentro : {false, true}) {
    SCOPED_TRACE(dentro);
    Entorno en;
    ObstaculosRemotos o;
    for (int i = 0; i < 10; ++i) o[i] = 7;
    en.Activo().SetObstaculosRemotos(o);
    const std::string obs = "<Obstaculos_remotos>" + Hoja("Sur_Altura", "3") + Hoja("Sur_Distancia", "25,5") +
                            Hoja("Este_Altura", "") + "</Obstaculos_remotos>";
    LeerEdificio(
        en, dentro ? kVersionActual + "<Datos_Generales>" + Hoja("Fecha", "01/01/2024") + obs + "</Datos_Generales>"
                   : Generales("") + obs);
    o = en.Activo().GetObstaculosRemotos();
    EXPECT_FLOAT_EQ(o.Sur_Altura, 3.0f);
    EXPECT_FLOAT_EQ(o.Sur_Distancia, 25.5f);
    EXPECT_FLOAT_EQ(o.Este_Altura, 0.0f);  // present with an empty value
    EXPECT_FLOAT_EQ(o.Oeste_Altura, 7.0f);
    EXPECT_FLOAT_EQ(o.Este_Distancia, 7.0f);
  }
}

TEST(Tipologias, VersionesCuatroYSietePuestas) {
  Entorno en;
  Ventilacion v = en.Activo().GetVentilacion();
  v.N_viviendas.fill(9);
  en.Activo().SetVentilacion(v);
  const std::string t = "<Tipologia>" + Hoja("N_viviendas", "2") + Hoja("N_dormitorios_simples", "3") +
                        Hoja("N_dormitorios_dobles", "1") + Hoja("N_cuartos_de_banyo", "1") + "</Tipologia>";
  LeerEdificio(en, Hoja("Version", "VORDAPLUS v4.2") + "<Datos_Globales><Tipologias>" + t + t +
                       "</Tipologias></Datos_Globales>");
  v = en.Activo().GetVentilacion();
  EXPECT_EQ(v.UltimaTipologia, 1);
  EXPECT_EQ(v.N_dormitorios_dobles[0], 3);
  EXPECT_EQ(v.N_cuartos_de_banyo[0], 2);
  EXPECT_EQ(v.N_viviendas[1], 2);
  EXPECT_EQ(v.N_viviendas[2], 9);  // types C to F unchanged

  Entorno siete;
  std::string todas;
  for (int i = 0; i < 7; ++i) todas += t;
  LeerEdificio(siete, kVersionActual + "<Datos_Globales><Tipologias>" + todas + "</Tipologias></Datos_Globales>");
  v = siete.Activo().GetVentilacion();
  EXPECT_EQ(v.UltimaTipologia, 5);  // the record holds six
  EXPECT_EQ(v.N_dormitorios_dobles[5], 1);
  EXPECT_EQ(v.N_cuartos_de_banyo[5], 1);
}

// --- Use data, schedules, pictures ----------------------------------------------------

TEST(DatosUso, IluminacionPorEficienciaYDivisoresNulos) {
  Entorno en;
  DatosGenerales d = en.Activo().GetDatosGenerales();
  d.PerfilUso = 4;
  d.VEII = 3;
  d.Lux = 250;
  en.Activo().SetDatosGenerales(d);
  LeerEdificio(en, Hoja("Version", "") + "<Datos_Uso>" + Hoja("Tipo", "") +
                       "<Iluminacion Lux=\"0\" EPotIluMax=\"12\"/></Datos_Uso>");
  d = en.Activo().GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.Lux, 0.0f);
  EXPECT_FLOAT_EQ(d.VEII, 3.0f);  // no division by 0
  EXPECT_EQ(d.TipoVEIIMax, "");

  LeerEdificio(en, Hoja("Version", "") + "<Datos_Uso>" + Hoja("Tipo", "") +
                       "<Iluminacion VEII=\"2,5\" EPotIluMax=\"10\"/></Datos_Uso>");
  d = en.Activo().GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.VEII, 2.5f);
  EXPECT_FLOAT_EQ(d.Lux, 400.0f);
  EXPECT_EQ(d.TipoVEIIMax, "VIEElim=(Definir)    Otros (iluminancia media)");

  LeerEdificio(en, Hoja("Version", "") + "<Datos_Uso>" + Hoja("Tipo", "") + "<Iluminacion/></Datos_Uso>");
  d = en.Activo().GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.VEII, 0.0f);
  EXPECT_FLOAT_EQ(d.Lux, 400.0f);
}

TEST(DatosUso, SinVariosTodasLasOpcionesPorDefecto) {
  Entorno en;
  LeerEdificio(en, kVersionActual + "<Datos_Uso>" + Hoja("Tipo", "R") + "</Datos_Uso><Instalaciones/>");
  const DatosGenerales d = en.Activo().GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.WRecuperadorr, 25);
  EXPECT_FLOAT_EQ(d.Teminrec, 15);
  EXPECT_FLOAT_EQ(d.Temaxrec, 30);
  EXPECT_FLOAT_EQ(d.TminImp, 14);
  EXPECT_FLOAT_EQ(d.HRmin, 30);
  EXPECT_FLOAT_EQ(d.NEquiposVent, 1);
  EXPECT_EQ(d.ManejoVentilacion, "TomaUT");
  EXPECT_EQ(d.UTAFreeCooling, "FreeCoolingTermico");
  EXPECT_EQ(d.UTAHumectacion, "HumectadorNo");
  EXPECT_EQ(d.TipoCO2, "Coef. operacionales");
  EXPECT_EQ(d.ControlVent, "Control por compuertas");
  EXPECT_FLOAT_EQ(d.TminFreeCooling, 10);
  EXPECT_FLOAT_EQ(d.CaudalUTA, 0);
  EXPECT_FLOAT_EQ(d.RendVentToma, 0.6f);
  EXPECT_FLOAT_EQ(d.PerdPresionToma, 75);
  EXPECT_EQ(d.RehabIntegralHE5, "No");
  // And without Instalaciones leaves, the building-wide defaults.
  EXPECT_EQ(d.Tipon50, "Teorico");
  EXPECT_FLOAT_EQ(d.ERelaMasa, 1);
  EXPECT_FLOAT_EQ(d.NVBloqueF, 1);
  EXPECT_FLOAT_EQ(d.WRecuperador, 100);
  EXPECT_EQ(d.Recuperador, "");
}

TEST(DatosUso, SinNombreDeTipoNoSeLeeNadaDelApartado) {
  Entorno en;
  DatosGenerales d = en.Activo().GetDatosGenerales();
  d.C1Laborable[5] = 0.75f;
  d.TipoDia[10] = 2;
  d.Sensibleocupantes = 3;
  en.Activo().SetDatosGenerales(d);
  LeerEdificio(en, Generales("") +
                       "<Datos_Uso><Tipo/><Valores_Maximos Sensibleocupantes=\"9\"/>"
                       "<C1Laborable C5=\"0\"/><Enero C10=\"5\"/></Datos_Uso>");
  d = en.Activo().GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.C1Laborable[5], 0.75f);
  EXPECT_EQ(d.TipoDia[10], 2);
  EXPECT_FLOAT_EQ(d.Sensibleocupantes, 3.0f);
}

TEST(Horarios, AtributoConCYNumeroDesnudo) {
  Entorno en;
  LeerEdificio(en, kVersionActual + "<Datos_Uso>" + Hoja("Tipo", "T") +
                       "<C2Domingo C7=\"0,4\" 7=\"0,9\" 8=\"0,3\" C0=\"4\"/></Datos_Uso>");
  const DatosGenerales d = en.Activo().GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.C2Domingo[7], 0.4f);
  EXPECT_FLOAT_EQ(d.C2Domingo[8], 0.3f);
  EXPECT_FLOAT_EQ(d.C2Domingo[0], 0.0f);  // position 0 is never read
  EXPECT_EQ(d.AccionMes[1], "");
}

TEST(Imagenes, RaizConSieteHijosLasTomaDeDatosEdificio) {
  Entorno en;
  const std::string png =
      "data:image/"
      "png;base64,"
      "iVBORw0KGgoAAAANSUhEUgAAAAUAAAABCAIAAACZnPOkAAAAGElEQVR4nGNgYJDjYpAXYVCQY1DUYFACAAaqAQXSBMS7AAAAAElFTkSuQmCC";
  std::string doc = "<DatosEnergeticosDelEdificio><DatosPersonalizados><Vorda>" + kVersionActual + "<Datos_Generales>" +
                    Hoja("Fecha", "01/01/2020") +
                    "<Imagen><![CDATA[no se usa]]></Imagen></Datos_Generales></Vorda></DatosPersonalizados>"
                    "<DatosEdificio><Imagen><![CDATA[" +
                    png +
                    "]]></Imagen></DatosEdificio>"
                    "<A/><B/><C/><D/><E/></DatosEnergeticosDelEdificio>";
  XMLNode raiz = XMLNode::parseString(doc.c_str(), "DatosEnergeticosDelEdificio");
  ASSERT_EQ(raiz.nChildNode(), 7);
  TAbrir abrir(&en.operaciones);
  LeerXMLEdificio(abrir, raiz.getChildNode("DatosPersonalizados").getChildNode(0), raiz);
  abrir.AplicarCambiosPendientes();
  EXPECT_EQ(en.ventana.Imagen, png);
  EXPECT_EQ(en.ventana.ImagenPixeles.size(), 54u + 16);
}

// --- Envelope -----------------------------------------------------------------------------

TEST(Envolvente, SinSeccionesLosIndicesQuedanEnMenosUnoYNadaMas) {
  Entorno en;
  Recinto& z = *en.Activo().GetRecinto(0);
  z.Cubierta_horiz_sol_m2[0] = 11;
  z.Muro_ext_sur_m2[2] = 22;
  z.Suelo_al_terreno_m2[1] = 33;
  z.RMuroExt1Reh = 1;
  en.Activo().GetComposicion(0)->U = 1.5f;
  Construccion c = en.Activo().GetConstruccion();
  c.NColorMurosExt = 2;
  c.Renovacion_Buhardilla[0] = 3;
  en.Activo().SetConstruccion(c);
  LeerEdificio(en, kVersionActual);
  c = en.Activo().GetConstruccion();
  for (int indice :
       {c.CubiertasHz, c.CubiertasIncl, c.CubiertasOtras, c.MurosExt, c.MurosOtros, c.SuelosTerreno, c.SuelosOtros})
    EXPECT_EQ(indice, -1);
  EXPECT_EQ(c.NColorMurosExt, 0);
  EXPECT_EQ(c.NColorCubiertasExt, 0);
  EXPECT_EQ(c.Renovacion_Buhardilla[0], 3);
  EXPECT_FLOAT_EQ(z.Cubierta_horiz_sol_m2[0], 11);
  EXPECT_FLOAT_EQ(z.Muro_ext_sur_m2[2], 22);
  EXPECT_FLOAT_EQ(z.Suelo_al_terreno_m2[1], 33);
  EXPECT_EQ(z.RMuroExt1Reh, 1);
  EXPECT_FLOAT_EQ(en.Activo().GetComposicion(0)->U, 1.5f);
  // Missing thermal bridges: numbers 0 but the slab and the pillar (a new
  // building's 0,2 and 0,3 m), mode empty, a new building's class 3 (index 0).
  EXPECT_EQ(c.Clase_de_higrometria, 0);
  EXPECT_FLOAT_EQ(c.Espesor_forjado, 0.2f);
  EXPECT_FLOAT_EQ(c.Anchura_pilar, 0.3f);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "");
}

TEST(Envolvente, TiposDeMasNoSeLeenLaCuentaSeQuedaEnElUltimoYSoloZonaPrimera) {
  Entorno en;
  en.Activo().AnadirRecinto(new Recinto());
  en.Activo().AnadirRecinto(new Recinto());
  std::string hz;
  for (int i = 0; i < 4; ++i)
    hz += "<T" + std::string(1, char('a' + i)) + ">" + Hoja("Cubierta_horiz_sol_m2", "10") +
          Hoja("U_Cubierta_horiz_sol_W_m2K", "0,5") + "</T" + std::string(1, char('a' + i)) + ">";
  const std::string ter = "<S>" + Hoja("Suelo_al_terreno_m2", "5") + "</S>";
  LeerEdificio(en, kVersionActual + "<Cubiertas><CubiertasHz>" + hz +
                       "</CubiertasHz></Cubiertas><Suelos><SuelosTerreno>" + ter + ter + ter + ter +
                       "</SuelosTerreno><SuelosOtros><A/></SuelosOtros></Suelos>");
  const Construccion c = en.Activo().GetConstruccion();
  // Four children of each family: the count stays at the model's last type.
  EXPECT_EQ(c.CubiertasHz, 2);
  EXPECT_EQ(c.SuelosTerreno, 2);
  EXPECT_EQ(c.SuelosOtros, 0);
  EXPECT_FLOAT_EQ(en.Activo().GetRecinto(0)->Cubierta_horiz_sol_m2[2], 10);
  EXPECT_FLOAT_EQ(en.Activo().GetComposicion(17)->U, 0.5f);
  EXPECT_FLOAT_EQ(en.Activo().GetComposicion(18)->U, 0.0f);  // the fourth child names no slot
  EXPECT_FLOAT_EQ(en.Activo().GetRecinto(1)->Cubierta_horiz_sol_m2[0], 0);
  EXPECT_FLOAT_EQ(en.Activo().GetRecinto(2)->Suelo_al_terreno_m2[0], 0);
}

TEST(Envolvente, EleccionesSinCoincidenciaConservanElValor) {
  Entorno en;
  Construccion c = en.Activo().GetConstruccion();
  c.Def_Puentes_termicos = 2;
  c.Orientacion_Otro_Local = {4, 4};
  c.Renovacion_Otro_Local = {1, 1};
  en.Activo().SetConstruccion(c);
  LeerEdificio(en, kVersionActual + "<Puentes_Termicos>" + Hoja("Def_Puentes_termicos", "lider") +
                       "</Puentes_Termicos><Muros><MurosOtros><A>" + Hoja("Orientacion_Otro_Local", "norte") +
                       Hoja("Renovacion_Otro_Local", "renovh=0,5") + "</A><B>" +
                       Hoja("Orientacion_Otro_Local", "Este") + "</B></MurosOtros></Muros>");
  c = en.Activo().GetConstruccion();
  EXPECT_EQ(c.Def_Puentes_termicos, 2);
  EXPECT_EQ(c.Orientacion_Otro_Local[0], 4);
  EXPECT_EQ(c.Renovacion_Otro_Local[0], 1);
  EXPECT_EQ(c.Orientacion_Otro_Local[1], 5);
}

TEST(Envolvente, LongitudesEstimadasSustituyenALasLeidas) {
  Entorno en;
  LeerEdificio(en, kVersionActual + "<Puentes_Termicos>" + Hoja("Longitud_puentes_termicos_modo", "Estimados") +
                       Hoja("Perimetro_huecos", "40") + "</Puentes_Termicos><Huecos/>");
  EXPECT_FLOAT_EQ(en.Activo().GetConstruccion().Perimetro_huecos, 0.0f);  // no windows
}

// --- Window groups --------------------------------------------------------------------------

TEST(Huecos, LeerDosVecesDejaSoloLosSegundos) {
  Entorno en;
  const std::string uno = kVersionActual + "<Huecos><H>" + Hoja("Nombre_hueco", "A") + "</H><H>" +
                          Hoja("Nombre_hueco", "B") + "</H></Huecos>";
  LeerEdificio(en, uno);
  ASSERT_EQ(en.Activo().NumHuecos(), 2);
  LeerEdificio(en, kVersionActual + "<Huecos><X/></Huecos>");
  ASSERT_EQ(en.Activo().NumHuecos(), 1);
  EXPECT_EQ(en.Activo().GetHuecos(0)->Nombre_hueco, "");  // the starting name never survives
}

TEST(Huecos, NumeroDeVentanasImposibleEsUnError) {
  Entorno en;
  EXPECT_THROW(LeerEdificio(en, kVersionActual + "<Huecos><H>" + Hoja("Numero_ventanas_sur", "1e9") + "</H></Huecos>"),
               ErrorLectura);
}

// --- Materials and compositions ---------------------------------------------------------------

std::string Material(const char* nombre, const char* espesor, const char* lambda, const char* densidad = "1") {
  return "<M>" + Hoja("Nombre_material", nombre) + Hoja("Espesor", espesor) + Hoja("Conductividad", lambda) +
         Hoja("Densidad", densidad) + "</M>";
}

TEST(Composiciones, OrdenDeSeccionesClavesRepetidasYCapasTruncadas) {
  Entorno en;
  LeerEdificio(en, kVersionActual + "<Composiciones><C name=\"SueloInt4\">" + Hoja("NombreComposicion", "Primera") +
                       Hoja("I", "1") + "</C><C name=\"SueloInt4\">" + Hoja("NombreComposicion", "Segunda") +
                       Hoja("I", "2,9") + Hoja("I", "2") + "</C></Composiciones><Capas_materiales>" +
                       Material("", "0,1", "1") + Material("", "0,1", "1", "5") + Material("B", "0,1", "1") +
                       "</Capas_materiales>");
  Edificio& e = en.Activo();
  ASSERT_EQ(e.NumMateriales(), 2);  // the two unnamed equal ones are one
  const composicion* c = e.GetComposicion(51);
  EXPECT_EQ(c->NombreComposicion, "Segunda");
  ASSERT_EQ(c->NumCapas(), 3);
  EXPECT_EQ(c->GetCapa(0), e.GetMaterial(0));
  EXPECT_EQ(c->GetCapa(1), e.GetMaterial(0));  // material 2 was merged into the first
  EXPECT_EQ(c->GetCapa(2), e.GetMaterial(0));
  EXPECT_EQ(e.GetMaterial(0)->GetUsos(), 3);
  EXPECT_EQ(e.GetMaterial(1)->GetUsos(), 0);
}

TEST(Composiciones, ReferenciasQueNoLleganANingunSitioSonErrores) {
  const std::string mats = "<Capas_materiales>" + Material("A", "0,1", "1") + "</Capas_materiales>";
  const std::string casos[] = {
      "<Composiciones><C name=\"MuroExt1\">" + Hoja("NombreComposicion", "X") + Hoja("I", "0") + "</C></Composiciones>",
      "<Composiciones><C name=\"MuroExt1\">" + Hoja("NombreComposicion", "X") + Hoja("I", "2") + "</C></Composiciones>",
      "<Composiciones><C name=\"MuroExt1\">" + Hoja("NombreComposicion", "X") + "<I/></C></Composiciones>",
      "<Composiciones><C name=\"MuroExterior\">" + Hoja("NombreComposicion", "X") + "</C></Composiciones>",
      "<Composiciones><C>" + Hoja("NombreComposicion", "X") + "</C></Composiciones>",
  };
  for (const std::string& c : casos) {
    SCOPED_TRACE(c);
    Entorno en;
    EXPECT_THROW(LeerEdificio(en, kVersionActual + mats + c), ErrorLectura);
  }
}

// --- Renewables, ventilation and systems by version --------------------------------------------

TEST(Instalaciones, CorreccionDeLasVersionesCuatro) {
  Entorno en;
  LeerEdificio(en, Hoja("Version", "VORDAPLUS v4.2") + "<Instalaciones>" + Hoja("Recuperador", "ConFreecooling") +
                       Hoja("TipoVentilacion2", "Mecanica") + Hoja("PotPico_FV", "5") + Hoja("Incli_FV", "10") +
                       Hoja("Valorn50", "3") + Hoja("NVBloqueF", "4") + "<S>" + Hoja("Tipo_sistema", "ACS") +
                       Hoja("Seleccion", "1 Caldera") + "</S><S>" + Hoja("Tipo_sistema", "ACS") +
                       Hoja("Seleccion", "1 Caldera") + "</S></Instalaciones>");
  const DatosGenerales d = en.Activo().GetDatosGenerales();
  EXPECT_EQ(d.Recuperador, "No");
  EXPECT_EQ(d.TipoVentilacion2, "Hibrida");
  EXPECT_EQ(d.ManejoVentanas2, "Abiertas");
  EXPECT_FLOAT_EQ(d.PotPico_FV, 0);
  EXPECT_FLOAT_EQ(d.Incli_FV, 40);
  EXPECT_FLOAT_EQ(d.Incli_FV3, 40);
  EXPECT_FLOAT_EQ(d.WRecuperador, 25);
  EXPECT_FLOAT_EQ(d.Eficiencia_recuperador, 75);
  EXPECT_FLOAT_EQ(d.Valorn50, 3);  // not corrected
  EXPECT_FLOAT_EQ(d.NVBloqueF, 4);
  EXPECT_EQ(en.Activo().NumSistemasResidenciales(), 0);
  // One notice for the old recovery kind (4.2 is before 5.09), one for the systems.
  const auto textos = en.host.Textos();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0], "Revisar datos consumo recuperador. Se cambia definición a partir de la versión 5.09");
  EXPECT_EQ(textos[1], "No se leen las instalaciones, por cambiar completamente su definición");
  EXPECT_EQ(en.host.mensajes[1].titulo, "AVISO Versión antigua");
}

TEST(Instalaciones, RecuperadorAntiguoSegunVersion) {
  struct Caso {
    const char* version;
    const char* valor;
    const char* queda;
    bool aviso;
  };
  for (const Caso& c : {Caso{"VORDAPLUS v5.08", "ConFreecooling", "SensibleConBypass", true},
                        Caso{"VORDAPLUS v5.09", "SinFreecooling", "SensibleSinBypass", false},
                        Caso{"VORDA 2026.09.30", "SensibleSinBypass", "SensibleSinBypass", false},
                        Caso{"VORDA 2026.09.30", "ConFreecooling", "SensibleConBypass", true}}) {
    SCOPED_TRACE(c.version);
    Entorno en;
    LeerEdificio(en, Hoja("Version", c.version) + "<Instalaciones>" + Hoja("Recuperador", c.valor) +
                         Hoja("ERelaMasa", "0") + "</Instalaciones>");
    EXPECT_EQ(en.Activo().GetDatosGenerales().Recuperador, c.queda);
    EXPECT_FLOAT_EQ(en.Activo().GetDatosGenerales().ERelaMasa, 1.0f);
    EXPECT_EQ(en.host.Mostrado("Revisar datos consumo recuperador"), c.aviso);
  }
}

TEST(Instalaciones, CadaHijoSeClasificaPorSiMismo) {
  Entorno en;
  // A system first, a leaf with one child of its own between systems, a leaf
  // after them: every element with two or more children is a system.
  const std::string sistema = "<S>" + Hoja("Tipo_sistema", "Refrigeracion") + Hoja("Nombre_sistema", "R") +
                              Hoja("Seleccion", "Rooftop") + "</S>";
  LeerEdificio(en, kVersionActual + "<Instalaciones>" + sistema + "<Raro><Uno name=\"1\"/></Raro>" + sistema +
                       Hoja("Valorn50", "2") + "</Instalaciones>");
  Edificio& e = en.Activo();
  ASSERT_EQ(e.NumSistemasResidenciales(), 2);
  EXPECT_EQ(e.GetSistemaResidencial(1)->GetTipoSistema(), "Refrigeracion");
  EXPECT_FLOAT_EQ(e.GetSistemaResidencial(1)->GetInstalaciones(0)->TeCambio, 5.0f);  // air-to-air defaults
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Valorn50, 2.0f);
  EXPECT_TRUE(en.host.mensajes.empty());
}

TEST(Instalaciones, SeAnadenALosSistemasQueYaHabia) {
  Entorno en;
  en.Activo().AnadirSistemaResidencial(new SistemaResidencial("Previo", 0, 0, 0, "ACS"));
  LeerEdificio(en, kVersionActual + "<Instalaciones><S>" + Hoja("Tipo_sistema", "ACS") + Hoja("Nombre_sistema", "N") +
                       "</S></Instalaciones>");
  ASSERT_EQ(en.Activo().NumSistemasResidenciales(), 2);
  EXPECT_EQ(en.Activo().GetSistemaResidencial(0)->GetNombre(), "Previo");
  EXPECT_EQ(en.Activo().GetSistemaResidencial(1)->GetNombre(), "N");
}

TEST(Instalaciones, RendimientoEstacionalSoloEnCalefaccionIndividual) {
  Entorno en;
  auto s = [](const char* tipo, const char* tipologia) {
    return "<S>" + Hoja("Tipo_sistema", tipo) + Hoja("Seleccion", "Rend. estacional (refrigerante)") +
           Hoja("TipoInstalacionesG", tipologia) + "</S>";
  };
  LeerEdificio(en, kVersionActual + "<Instalaciones>" + s("Calefaccion+Refrigeracion", "Individual/Vivienda") +
                       s("Calefaccion", "Centralizada/Bloque") + s("Calefaccion", "Individual/Vivienda") +
                       "</Instalaciones>");
  Edificio& e = en.Activo();
  ASSERT_EQ(e.NumSistemasResidenciales(), 3);
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetInstalaciones(0)->Seleccion, "Rend. estacional (refrigerante)");
  EXPECT_EQ(e.GetSistemaResidencial(1)->GetInstalaciones(0)->Seleccion, "Rend. estacional (refrigerante)");
  EXPECT_EQ(e.GetSistemaResidencial(2)->GetInstalaciones(0)->Seleccion, "Rend. estacional");
}

// --- Improvement measures ------------------------------------------------------------------------

TEST(Medidas, SeBorranTodasAntesDeLeerIncluidasLasUltimasAmortizaciones) {
  Entorno en;
  EstudioModificaciones est = en.Activo().GetEstudioModificaciones();
  est.Seleccionada()[51] = 1;
  est.amortizacion()[51] = 4;
  est.amortizacion()[91] = 6;
  est.precio()[100] = 70;
  est.Reales(44)[3] = 8;  // another block is not this section's
  en.Activo().SetEstudioModificaciones(est);
  LeerEdificio(en, kVersionActual +
                       "<MedidasMejora><M name=\"4\"/><Mejora><Texto name=\"sin numero\"/></Mejora>"
                       "<M name=\"1e30\"/></MedidasMejora>");
  est = en.Activo().GetEstudioModificaciones();
  for (int i = 0; i < EstudioModificaciones::NumMedidas; ++i) {
    EXPECT_EQ(est.Seleccionada()[i], 0.0f) << i;
    EXPECT_EQ(est.precio()[i], 0.0f) << i;
    EXPECT_EQ(est.amortizacion()[i], 0.0f) << i;
  }
  EXPECT_EQ(est.Reales(44)[3], 8.0f);
}

TEST(Medidas, ElementoVacioNoTocaElEstudio) {
  Entorno en;
  EstudioModificaciones est = en.Activo().GetEstudioModificaciones();
  est.Seleccionada()[51] = 1;
  en.Activo().SetEstudioModificaciones(est);
  LeerEdificio(en, kVersionActual + "<MedidasMejora/>");
  EXPECT_EQ(en.Activo().GetEstudioModificaciones().Seleccionada()[51], 1.0f);
}

}  // namespace
