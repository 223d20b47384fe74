// The three-building fixture in both open modes, and the version 6.1 fixture.

#include <gtest/gtest.h>

#include "ayudas.h"

namespace {

TEST(TresEdificios, ModoNuevoLlenaViejoYMejorasEnOrden) {
  Entorno en;
  en.ventana.PonerFilas("SGInalterables", 5);
  en.ventana.PonerCelda("SGInalterables", 0, 3, "viejo");
  ASSERT_TRUE(en.Abrir(RutaFixture("tres_edificios.xml")));
  EXPECT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
  GestorEdifActivo& g = en.Gestor();
  ASSERT_EQ(g.NumEdificios(), 3);
  EXPECT_TRUE(g.EsActivo("Mejora_2"));  // the building read last

  Edificio& viejo = en.Edif("Viejo");
  Edificio& m1 = en.Edif("Mejora_1");
  Edificio& m2 = en.Edif("Mejora_2");
  for (Edificio* e : {&viejo, &m1, &m2}) EXPECT_NE(e->GetCalculo(), nullptr);

  const DatosGenerales d0 = viejo.GetDatosGenerales();
  EXPECT_EQ(d0.Edificio_Titulo, "Bloque de viviendas");
  EXPECT_EQ(d0.Uso, "Otro");
  EXPECT_EQ(d0.Coste, 0);     // "<500" is band 0
  EXPECT_EQ(d0.PlazoAmortizacion, 3);
  EXPECT_FLOAT_EQ(d0.Lux, 0.0f);     // residential profile: lighting not read
  EXPECT_EQ(d0.Tipon50, "Teorico");
  EXPECT_EQ(viejo.GetLocalizacion().ZonaClimatica, "D3");
  EXPECT_EQ(viejo.GetLocalizacion().Pt, 93900);
  EXPECT_FLOAT_EQ(viejo.GetLocalizacion().latitud, 40.4f);
  ASSERT_EQ(viejo.NumHuecos(), 1);
  EXPECT_EQ(viejo.GetHuecos(0)->Columna(3).NumVentanas(), 10);
  ASSERT_EQ(viejo.NumSistemasResidenciales(), 1);
  const Instalaciones& iv = *viejo.GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_FLOAT_EQ(iv.aaQ0, 0.8232f);  // air-to-water curves
  EXPECT_FLOAT_EQ(iv.cC0, 0.7159f);   // and the biomass boiler of the second generator

  const DatosGenerales d1 = m1.GetDatosGenerales();
  EXPECT_EQ(d1.Edificio_Titulo, "Bloque con fachada aislada");
  EXPECT_EQ(d1.GradoProteccion, "Ninguna");
  ASSERT_EQ(m1.NumHuecos(), 2);
  EXPECT_EQ(m1.GetHuecos(0)->Nombre_hueco, "V1 mejorada");
  EXPECT_FLOAT_EQ(m1.GetHuecos(0)->U_cristal_W_m2K, 1.4f);
  EXPECT_EQ(m1.GetHuecos(1)->Columna(0).NumVentanas(), 3);
  EXPECT_EQ(m1.NumSistemasResidenciales(), 0);
  EXPECT_FLOAT_EQ(m1.GetEstudioModificaciones().Seleccionada()[5], 1.0f);
  EXPECT_FLOAT_EQ(m1.GetEstudioModificaciones().precio()[5], 8000.0f);
  EXPECT_FLOAT_EQ(viejo.GetEstudioModificaciones().Seleccionada()[5], 0.0f);

  EXPECT_EQ(m2.GetDatosGenerales().Edificio_Titulo, "Bloque con caldera nueva");
  EXPECT_EQ(m2.NumHuecos(), 0);  // an empty Huecos: the default group is gone too
  ASSERT_EQ(m2.NumSistemasResidenciales(), 1);
  EXPECT_EQ(m2.GetSistemaResidencial(0)->GetNombre(), "Caldera de condensación");
  // The third building has no use data: the residential profile is applied to it alone.
  const auto perfiles = en.operaciones.LlamadasA("AplicarPerfilUso");
  ASSERT_EQ(perfiles.size(), 1u);
  EXPECT_EQ(perfiles[0].edificio, &m2);
  EXPECT_EQ(perfiles[0].argumentos[0], "Residencial");

  // Pictures: the first building that carries each, here the first improvement.
  EXPECT_EQ(en.ventana.Imagen.substr(0, 22), "data:image/png;base64,");
  EXPECT_EQ(en.ventana.ImagenPixeles.size(), 54u + 16);  // 5 × 1
  EXPECT_EQ(en.ventana.PlanoPixeles.size(), 54u + 24);   // 3 × 2

  // Controls: the last building's date, the zone mark only for "SI". The
  // unalterable elements are each building's: none under "Ninguna" (its
  // file's rows are not read), and the reader leaves the window's grid to
  // the window.
  VentanaPrincipal& v = en.ventana;
  EXPECT_EQ(v.Texto("DateTimePicker1"), "05/07/2025");
  EXPECT_FALSE(v.Marcado("CBZonaclimatica"));
  EXPECT_TRUE(d0.ElementosInalterables.empty());
  EXPECT_TRUE(d1.ElementosInalterables.empty());
  EXPECT_EQ(v.Filas("SGInalterables"), 5);
  EXPECT_EQ(v.Celda("SGInalterables", 0, 3), "viejo");
  EXPECT_TRUE(v.Visible("RGEdificio"));
  EXPECT_TRUE(v.Habilitado("SBBorrar"));
  EXPECT_TRUE(v.Visible("TSComparacion"));
  EXPECT_TRUE(v.Habilitado("SBDuplicar"));
}

TEST(TresEdificios, ModoAnadirSigueAlProyectoYConservaSusImagenes) {
  Entorno en;
  en.Gestor().CrearMejora("Mejora_1");
  en.Gestor().ActivarEdificio("Viejo");
  Edificio* viejoAntes = &en.Edif("Viejo");
  Edificio* mejoraAntes = &en.Edif("Mejora_1");
  DatosGenerales d = viejoAntes->GetDatosGenerales();
  d.Edificio_Titulo = "Proyecto abierto";
  viejoAntes->SetDatosGenerales(d);
  en.ventana.Imagen = "foto del proyecto";
  en.ventana.ImagenPixeles = {9};

  ASSERT_TRUE(en.Abrir(RutaFixture("tres_edificios.xml"), "Anadir"));
  GestorEdifActivo& g = en.Gestor();
  EXPECT_EQ(g.NumEdificios(), 5);
  EXPECT_EQ(&en.Edif("Viejo"), viejoAntes);
  EXPECT_EQ(&en.Edif("Mejora_1"), mejoraAntes);
  EXPECT_EQ(viejoAntes->GetDatosGenerales().Edificio_Titulo, "Proyecto abierto");
  EXPECT_EQ(en.Edif("Mejora_2").GetDatosGenerales().Edificio_Titulo, "Bloque de viviendas");
  EXPECT_EQ(en.Edif("Mejora_3").GetDatosGenerales().Edificio_Titulo, "Bloque con fachada aislada");
  EXPECT_EQ(en.Edif("Mejora_4").GetDatosGenerales().Edificio_Titulo, "Bloque con caldera nueva");
  EXPECT_TRUE(g.EsActivo("Mejora_4"));
  EXPECT_EQ(en.ventana.Imagen, "foto del proyecto");
  EXPECT_EQ(en.ventana.ImagenPixeles, std::vector<unsigned char>{9});
  // Adding never clears the improvement study of a building of the open project.
  EXPECT_TRUE(en.operaciones.LlamadasA("ReiniciarEstudioModificaciones").empty());
}

TEST(TresEdificios, ModoAnadirQueSuperaSeisSeRechazaSinCambios) {
  Entorno en;
  for (const char* m : {"Mejora_1", "Mejora_2", "Mejora_3"}) en.Gestor().CrearMejora(m);
  en.Gestor().ActivarEdificio("Mejora_1");
  ASSERT_FALSE(en.Abrir(RutaFixture("tres_edificios.xml"), "Anadir"));
  ASSERT_EQ(en.host.mensajes.size(), 1u);
  EXPECT_EQ(en.host.mensajes[0].texto, "El nº total de edificios sería mayor de 6");
  EXPECT_EQ(en.host.mensajes[0].titulo, "No se abre ningún fichero nuevo");
  EXPECT_EQ(en.Gestor().NumEdificios(), 4);
  EXPECT_TRUE(en.Gestor().EsActivo("Mejora_1"));
  EXPECT_EQ(en.ventana.Texto("Caption"), "");
}

TEST(Version61, DatosGeneralesUbicacionEInstalaciones) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("version61.xml")));
  // no notice for the old recovery kind in 6.1
  EXPECT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
  Edificio& e = en.Edif("Viejo");
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.Version, "VORDAPLUS v6.1");
  EXPECT_EQ(d.PerfilUso, 2);
  EXPECT_EQ(d.ModoTrabajo, "Existente");
  EXPECT_EQ(d.Modo_Vision, "Simplificado");
  EXPECT_EQ(d.Equipos_Defecto, "NO");
  EXPECT_EQ(d.Reforma, "Cambio de uso");
  EXPECT_EQ(d.Tiposimulacion, "Certificacion");
  EXPECT_EQ(d.Tipo_certificado, "ProyectoAmpliacion");
  EXPECT_EQ(d.Uso, "Comercial");
  EXPECT_EQ(d.Alcance, "Completo");
  EXPECT_EQ(d.NormativaEdificacion, "CTE 2006");
  EXPECT_EQ(d.NormativaInstalaciones, "RITE 2007");
  EXPECT_EQ(d.Otra_legislacion_aplicable, "Ninguna");
  EXPECT_EQ(d.Catastro, "DGC");
  EXPECT_EQ(d.GradoProteccion, "Integral");
  EXPECT_EQ(d.Elemento_inalterable, "Ninguno");
  EXPECT_EQ(d.Edificio_Titulo, "Vivienda en bloque");
  EXPECT_EQ(d.ReferenciaCatastral, "9872023VH5797S0001WX");
  EXPECT_EQ(d.AnoConstruccion, "1960-1978");  // the year 1975 as its period
  EXPECT_EQ(d.NormativaVigente, "NBE-CT-79");
  EXPECT_EQ(d.Direccion, "Plaza Mayor, 1");
  EXPECT_EQ(d.CodigoPostal, "-2012");
  EXPECT_EQ(d.Certificador_Nombre, "Luis Pérez");
  EXPECT_EQ(d.Certificador_Empresa, "");
  EXPECT_EQ(d.Certificador_Localidad, "Sevilla");
  EXPECT_EQ(d.NExpedienteP, "P-2019-7");
  EXPECT_EQ(d.NExpediente_ICE, "ICE-88");
  EXPECT_EQ(d.Certificador_Telefono, "954000000");
  EXPECT_EQ(d.Certificador_Movil, "333333333");
  EXPECT_EQ(d.Certificador_Colegio_Profesional, "COIIAS");
  EXPECT_EQ(d.Proyectista_Empresa, "Proyectos SA");
  EXPECT_EQ(d.Proyectista_NIF, "A11111111");
  EXPECT_EQ(d.Proyectista_Nombre, "Eva");
  EXPECT_EQ(d.Proyectista_Apellidos, "Ruiz Soto");
  EXPECT_EQ(d.Proyectista_email, "eva@example.com");
  EXPECT_EQ(d.Proyectista_Direccion, "Calle Luna, 5");
  EXPECT_EQ(d.Proyectista_Telefono, "955000000");
  EXPECT_EQ(d.Proyectista_Localidad, "Sevilla");
  EXPECT_EQ(d.Proyectista_Provincia, "Sevilla");
  EXPECT_EQ(d.Proyectista_CP, "41002");
  EXPECT_EQ(d.Proyectista_N_Colegiado, "1234");
  EXPECT_EQ(d.Proyectista_Colegio_Profesional, "COAS");
  EXPECT_EQ(d.Proyectista_Profesion, "Arquitecta");
  EXPECT_FLOAT_EQ(d.Sensibleocupantes, 2.15f);
  EXPECT_FLOAT_EQ(d.Lux, 0.0f);  // use 2 is residential
  EXPECT_EQ(d.Recuperador, "SensibleConBypass");
  EXPECT_FLOAT_EQ(d.DemandaDiariaAcs, 112.0f);

  const Localizacion l = e.GetLocalizacion();
  EXPECT_EQ(l.Provincia, "Sevilla");
  EXPECT_EQ(l.Municipio, "Sevilla");
  EXPECT_EQ(l.asnm, 9);
  EXPECT_EQ(l.Pt, 101325);
  EXPECT_EQ(l.mesmin, 5);
  EXPECT_EQ(l.mesmax, 10);
  EXPECT_EQ(l.ZonaClimatica, "B4");
  EXPECT_FLOAT_EQ(l.latitud, 37.38f);
  EXPECT_EQ(l.zona_radiante, "V");

  VentanaPrincipal& v = en.ventana;
  EXPECT_EQ(v.Texto("DateTimePicker1"), "20/11/2019");
  EXPECT_EQ(v.Indice("CBDatabase"), 3);
  EXPECT_TRUE(v.Marcado("RadioButton2"));
  EXPECT_FALSE(v.Marcado("RBPresiontotal"));
  EXPECT_FALSE(v.Marcado("CBZonaclimatica"));

  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, 95.5f);
  EXPECT_EQ(e.GetVentilacion().N_cuartos_de_banyo[0], 2);
  // Lengths "Estimados": the estimate replaces the 40 m read.
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  EXPECT_EQ(c.Clase_de_higrometria, 0);
  EXPECT_GE(c.Perimetro_huecos, 9.0f);
  EXPECT_LE(c.Perimetro_huecos, 10.0f);
  ASSERT_EQ(e.NumSistemasResidenciales(), 1);
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetInstalaciones(0)->Fabricante, "Defecto");
}

TEST(Version61, CertificadoDerivadoYConjuntoDeDatos) {
  struct Caso {
    const char* modo;
    const char* tipoCalculo;
    const char* tiposimulacion;
    const char* cp;
    const char* esperado;
    int conjunto;
  };
  const Caso casos[] = {
      {"Nuevo", "", "Certificacion", "28001", "ProyectoNuevaConstruccion", 0},
      {"Existente", "Cambio de uso", "CertificacionSolo", "-1992", "Existente", 1},
      {"Existente", "Ampliación", "Certificacion", "-2002", "ProyectoAmpliacion", 2},
      {"Existente", "Reforma >25% envolvente + ACS", "Certificacion", "-2022", "ProyectoReforma", 4},
      // No kind of works the program knows: the existing building's type,
      // whatever the building held before.
      {"Existente", "Otra obra", "Certificacion", "", "Existente", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipoCalculo);
    Entorno en;
    DatosGenerales d = en.Activo().GetDatosGenerales();
    d.Tipo_certificado = "antes";
    en.Activo().SetDatosGenerales(d);
    LeerEdificio(en, Hoja("Version", "VORDAPLUS v6.1") + "<Datos_Generales>" + Hoja("Modo_trabajo", c.modo) +
                         Hoja("TipoCalculoHE", c.tipoCalculo) + Hoja("Edificio_CP", c.cp) + "</Datos_Generales>" +
                         "<Datos_Uso>" + Hoja("Tipo", "") + Hoja("Tiposimulacion", c.tiposimulacion) +
                         "</Datos_Uso><Datos_Geograficos>" + Hoja("asnm", "100") + Hoja("Pt", "95000") +
                         "</Datos_Geograficos>");
    EXPECT_EQ(en.Activo().GetDatosGenerales().Tipo_certificado, c.esperado);
    EXPECT_EQ(en.ventana.Indice("CBDatabase"), c.conjunto);
    EXPECT_TRUE(en.ventana.Marcado("RBPresiontotal"));
    EXPECT_FALSE(en.ventana.Marcado("RadioButton2"));
    EXPECT_EQ(en.Activo().GetLocalizacion().Pt, 95000);
    EXPECT_EQ(en.Activo().GetLocalizacion().mesmin, 6);  // absent: the summer of June to September
    EXPECT_EQ(en.Activo().GetLocalizacion().mesmax, 9);
  }
}

TEST(Version61, SinTipoDeUsoLaSimulacionEsCertificacion) {
  Entorno en;
  LeerEdificio(en, Hoja("Version", "VORDAPLUS v6.1") + "<Datos_Uso>" + Hoja("Tiposimulacion", "Simulacion") +
                       "</Datos_Uso><Datos_Geograficos>" + Hoja("asnm", "1") + "</Datos_Geograficos>");
  EXPECT_EQ(en.Activo().GetDatosGenerales().Tiposimulacion, "Certificacion");
  // The same elements in a current file leave the general data's value.
  Entorno actual;
  DatosGenerales d = actual.Activo().GetDatosGenerales();
  d.Tiposimulacion = "Simulacion";
  actual.Activo().SetDatosGenerales(d);
  LeerEdificio(actual, kVersionActual + "<Datos_Generales>" + Hoja("Tiposimulacion", "Simulacion") +
                           Hoja("Fecha", "01/01/2020") + "</Datos_Generales><Datos_Uso>" + Hoja("Tipo", "X") +
                           "</Datos_Uso>");
  EXPECT_EQ(actual.Activo().GetDatosGenerales().Tiposimulacion, "Simulacion");
}

}  // namespace

namespace {

TEST(Version61, ElTipoDeCertificadoLlegaAlCampoQueUsanLaVentanaYElEscritor) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("version61_tipo_certificado.xml")));
  const DatosGenerales d = en.Edif("Viejo").GetDatosGenerales();
  EXPECT_EQ(d.Tipo_certificado, "ObraReforma");
  EXPECT_EQ(d.TipoCertificado, "ObraReforma");
}

TEST(ReferenciasCatastrales, TodasLasDelFicheroYNingunaDelProyectoAnterior) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("catastro_doce.xml")));
  VentanaPrincipal& v = en.ventana;
  ASSERT_EQ(v.Filas("SGCatastro"), 13);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(v.Celda("SGCatastro", 0, k), std::to_string(1000000 + k)) << k;
    EXPECT_EQ(v.Celda("SGCatastro", 2, k), (k < 10 ? "000" : "00") + std::to_string(k)) << k;
  }
  // The next project has two references: the grid shows those two only.
  ASSERT_TRUE(en.Abrir(RutaFixture("un_edificio.xml")));
  ASSERT_EQ(v.Filas("SGCatastro"), 3);
  EXPECT_EQ(v.Celda("SGCatastro", 0, 1), "1234567");
  EXPECT_EQ(v.Celda("SGCatastro", 0, 2), "7654321");
  for (int k = 3; k <= 12; ++k)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(v.Celda("SGCatastro", c, k), "") << k;
}

}  // namespace
