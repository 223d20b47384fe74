// Project XML files of earlier versions: general data, use data, schedules
// and calendar, location, remote obstacles, global data and thermal bridges.

#include <gtest/gtest.h>

#include "antiguos_prueba.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"

namespace {

TEST(LectorXmlAntiguoGeneral, DatosGeneralesDeUnaVersion510) {
  EnAmbosModos(RutaFixture("antiguo_v510.xml"), [](EntornoAntiguo& en, Edificio& e) {
    const DatosGenerales d = e.GetDatosGenerales();
    // Added to an open project, the window keeps the project's date (none
    // in this one).
    const bool anadido = &e != &en.Edif("Viejo");
    ComprobarTextos({
        {"Version", d.Version, "VORDAPLUS v5.10"},
        {"ModoTrabajo", d.ModoTrabajo, "Existente"},
        {"Modo_Vision", d.Modo_Vision, "Completo"},
        {"Equipos_Defecto", d.Equipos_Defecto, "NO"},
        {"Reforma", d.Reforma, "Ampliación"},
        {"Tiposimulacion", d.Tiposimulacion, "CertificacionSolo"},
        // The simulation kind is tested before the kind of works.
        {"Tipo_certificado", d.Tipo_certificado, "Existente"},
        {"Uso", d.Uso, "Comercial"},
        {"Alcance", d.Alcance, "Completo"},
        {"NormativaEdificacion", d.NormativaEdificacion, "CTE 2006"},
        {"NormativaInstalaciones", d.NormativaInstalaciones, "RITE 2007"},
        {"Otra_legislacion_aplicable", d.Otra_legislacion_aplicable, "Ordenanza municipal"},
        {"Catastro", d.Catastro, "DGC"},
        {"GradoProteccion", d.GradoProteccion, "Integral"},
        {"Elemento_inalterable", d.Elemento_inalterable, "Ninguno"},
        {"Edificio_Titulo", d.Edificio_Titulo, "Oficinas Ruzafa"},
        {"ReferenciaCatastral", d.ReferenciaCatastral, "1234567YJ2713S0001AB"},
        {"AnoConstruccion", d.AnoConstruccion, "1960-1978"},
        {"NormativaVigente", d.NormativaVigente, "NBE-CT-79"},
        {"Direccion", d.Direccion, "Calle Sueca 12"},
        {"CodigoPostal", d.CodigoPostal, "-2012"},
        {"Certificador_Nombre", d.Certificador_Nombre, "Ana Pérez Gil"},
        {"Certificador_NIF", d.Certificador_NIF, "12345678Z"},
        {"Certificador_Empresa", d.Certificador_Empresa, "Estudio Turia"},
        {"Certificador_CIF", d.Certificador_CIF, "B46000000"},
        {"Certificador_Direccion", d.Certificador_Direccion, "Avenida del Puerto 3"},
        {"Certificador_Localidad", d.Certificador_Localidad, "Valencia"},
        {"Certificador_Provincia", d.Certificador_Provincia, "Valencia/València"},
        {"Certificador_CP", d.Certificador_CP, "46023"},
        {"Certificador_email", d.Certificador_email, "ana@turia.es"},
        {"Certificador_Profesion", d.Certificador_Profesion, "Arquitecta"},
        {"NExpedienteP", d.NExpedienteP, "P-2012-7"},
        {"NExpediente_ICE", d.NExpediente_ICE, "ICE-99"},
        {"Certificador_Telefono", d.Certificador_Telefono, "961000000"},
        {"Certificador_Movil", d.Certificador_Movil, "333333333"},
        {"Certificador_Colegio_Profesional", d.Certificador_Colegio_Profesional, "COACV"},
        {"Proyectista_Empresa", d.Proyectista_Empresa, "Proyectos Sur"},
        {"Proyectista_NIF", d.Proyectista_NIF, "87654321X"},
        {"Proyectista_Nombre", d.Proyectista_Nombre, "Luis"},
        {"Proyectista_Apellidos", d.Proyectista_Apellidos, "Martín Soler"},
        {"Proyectista_email", d.Proyectista_email, "luis@sur.es"},
        {"Proyectista_Direccion", d.Proyectista_Direccion, "Calle Colón 1"},
        {"Proyectista_Telefono", d.Proyectista_Telefono, "963000000"},
        {"Proyectista_Localidad", d.Proyectista_Localidad, "Valencia"},
        {"Proyectista_Provincia", d.Proyectista_Provincia, "Valencia/València"},
        {"Proyectista_CP", d.Proyectista_CP, "46004"},
        {"Proyectista_N_Colegiado", d.Proyectista_N_Colegiado, "4321"},
        {"Proyectista_Colegio_Profesional", d.Proyectista_Colegio_Profesional, "COACV"},
        {"Proyectista_Profesion", d.Proyectista_Profesion, "Arquitecto"},
        {"DateTimePicker1", en.ventana.Texto("DateTimePicker1"), anadido ? "" : "15/03/2012"},
    });
    EXPECT_EQ(d.PerfilUso, 3);
    EXPECT_EQ(en.ventana.Indice("CBDatabase"), 3);  // "-2012"
  });
}

TEST(LectorXmlAntiguoGeneral, DatosDeUsoDeUnaVersion510) {
  EnAmbosModos(RutaFixture("antiguo_v510.xml"), [](EntornoAntiguo&, Edificio& e) {
    const DatosGenerales d = e.GetDatosGenerales();
    ComprobarTextos({
        {"Tipo", d.Tipo, "Terciario"},
        {"Actividad", d.Actividad, "Otro"},
        {"CriterioACS", d.CriterioACS, "Litros por persona"},
        {"TipoVEIIMax", d.TipoVEIIMax, "VIEElim=3.0 Administrativo"},
        // "Varios" is absent: its defaults.
        {"ManejoVentilacion", d.ManejoVentilacion, "TomaUT"},
        {"UTAFreeCooling", d.UTAFreeCooling, "FreeCoolingTermico"},
        {"UTAHumectacion", d.UTAHumectacion, "HumectadorNo"},
        {"TipoCO2", d.TipoCO2, "Coef. operacionales"},
        {"ControlVent", d.ControlVent, "Control por compuertas"},
        {"RehabIntegralHE5", d.RehabIntegralHE5, "No"},
        {"AccionMes 1", d.AccionMes[1], "Sólo Cale"},
        {"AccionMes 2", d.AccionMes[2], ""},
        {"AccionMes 7", d.AccionMes[7], "Sólo Refri"},
        {"AccionMes 12", d.AccionMes[12], "Cale+Refri"},
    });
    ComprobarNumeros({
        {"Sensibleocupantes", d.Sensibleocupantes, 6},
        {"Latenteocupantes", d.Latenteocupantes, 4.5},
        // The file's 12,5 is no design flow: the air changes times the
        // volume, computed afresh (and named at open).
        {"Ventilacion", d.Ventilacion, 2041.2},
        {"Iluminacion", d.Iluminacion, 10},
        {"Equipos", d.Equipos, 4.5},
        {"QOCUPSSimple", d.QOCUPSSimple, 70},
        {"QOCUPLSimple", d.QOCUPLSimple, 45},
        {"Nm2_p", d.Nm2_p, 10},
        {"Lux", d.Lux, 500},
        {"EPotIluMax", d.EPotIluMax, 10},
        {"VEII", d.VEII, 2},  // 10 × 100 / 500
        {"Qescaparates", d.Qescaparates, 200},
        {"VEIIMax", d.VEIIMax, 3.5},
        {"WRecuperadorr", d.WRecuperadorr, 25},
        {"Teminrec", d.Teminrec, 15},
        {"Temaxrec", d.Temaxrec, 30},
        {"TminImp", d.TminImp, 14},
        {"HRmin", d.HRmin, 30},
        {"NEquiposVent", d.NEquiposVent, 1},
        {"TminFreeCooling", d.TminFreeCooling, 10},
        {"CaudalUTA", d.CaudalUTA, 0},
        {"RendVentToma", d.RendVentToma, 0.6},
        {"SuperficieTotalHE5", d.SuperficieTotalHE5, 0},
        // Schedules: "C7" before "7"; "8" when there is no "C8"; neither: 0.
        {"C1Laborable 1", d.C1Laborable[1], 0.1},
        {"C1Laborable 7", d.C1Laborable[7], 0.5},
        {"C1Laborable 8", d.C1Laborable[8], 0.7},
        {"C1Laborable 9", d.C1Laborable[9], 0},
        {"C1Laborable 24", d.C1Laborable[24], 1},
        {"CTChLaborable 8", d.CTChLaborable[8], 21},
        {"C2Laborable 8", d.C2Laborable[8], 0},  // a missing element: all zeros
        // Calendar: 3.7 is truncated; February has no day 29.
        {"dia 1", d.TipoDia[1], 1},
        {"dia 5", d.TipoDia[5], 3},
        {"dia 31", d.TipoDia[31], 2},
        {"dia 32", d.TipoDia[32], 2},
        {"dia 59", d.TipoDia[59], 2},
        {"dia 60", d.TipoDia[60], 3},
        {"dia 61", d.TipoDia[61], 0},
        {"dia 365", d.TipoDia[365], 9},
    });
  });
}

TEST(LectorXmlAntiguoGeneral, DatosDeUnaVersion42YDeUnaSinVersion) {
  EnAmbosModos(RutaFixture("antiguo_v42.xml"), [](EntornoAntiguo& en, Edificio& e) {
    const DatosGenerales d = e.GetDatosGenerales();
    ComprobarTextos({
        {"Tipo_certificado", d.Tipo_certificado, "ProyectoReforma"},
        {"AnoConstruccion", d.AnoConstruccion, "1960-1978"},
        {"Uso", d.Uso, "Otro"},
        {"Catastro", d.Catastro, "DGC"},
        {"Certificador_Movil", d.Certificador_Movil, "333333333"},
        // The empty ManejoVentilacion and the old CO2 text.
        {"ManejoVentilacion", d.ManejoVentilacion, "TomaUT"},
        {"TipoCO2", d.TipoCO2, "Coef. operacionales"},
    });
    EXPECT_EQ(en.ventana.Indice("CBDatabase"), 0);  // "50001"
    const Localizacion l = e.GetLocalizacion();
    EXPECT_EQ(l.Pt, 95000);
    EXPECT_TRUE(en.ventana.Marcado("RBPresiontotal"));
    EXPECT_EQ(l.mesmin, 6);
    EXPECT_EQ(l.mesmax, 8);
    EXPECT_FALSE(en.ventana.Marcado("CBZonaclimatica"));  // "si" is not "SI"
    const Ventilacion v = e.GetVentilacion();
    EXPECT_EQ(v.N_dormitorios_dobles[0], 3);  // the single bedrooms
    EXPECT_EQ(v.N_cuartos_de_banyo[0], 2);    // one more bathroom
    EXPECT_EQ(v.UltimaTipologia, 0);
  });
  EnAmbosModos(RutaFixture("antiguo_sin_version.xml"), [](EntornoAntiguo&, Edificio& e) {
    const DatosGenerales d = e.GetDatosGenerales();
    ComprobarTextos({
        {"Tipo_certificado", d.Tipo_certificado, "ProyectoNuevaConstruccion"},
        {"Alcance", d.Alcance, ""},  // present and empty: no default
        {"Uso", d.Uso, "Otro"},      // "comercial" is not in the list
        {"Certificador_Movil", d.Certificador_Movil, "0"},
        {"Tiposimulacion", d.Tiposimulacion, "Certificacion"},
    });
    EXPECT_EQ(e.GetLocalizacion().Pt, 101325);
    EXPECT_EQ(e.GetLocalizacion().mesmin, 6);
    EXPECT_EQ(e.GetLocalizacion().mesmax, 9);
  });
}

TEST(LectorXmlAntiguoGeneral, VersionSeisPuntoUnoTipoDeCertificadoVacioYPerfil) {
  EntornoAntiguo en;
  ASSERT_TRUE(en.Abrir(RutaFixture("antiguo_v61.xml")));
  const DatosGenerales d = en.Edif("Viejo").GetDatosGenerales();
  // Present with an empty value: no type of its own, the existing
  // building's, named once.
  EXPECT_EQ(d.Tipo_certificado, "Existente");
  EXPECT_EQ(d.TipoCertificado, "Existente");
  EXPECT_EQ(d.ModoTrabajo, "Existente");
  ASSERT_FALSE(en.host.mensajes.empty());
  EXPECT_NE(en.host.mensajes[0].texto.find("Modo_trabajo: el edificio existente no dice qué certificado es"),
            std::string::npos)
      << en.host.mensajes[0].texto;
  EXPECT_EQ(d.PerfilUso, 2);
  EXPECT_EQ(d.Tiposimulacion, "Certificacion");
  EXPECT_EQ(en.Edif("Viejo").GetLocalizacion().asnm, 667);
}

// Certificate type: the file's value, or derived from the work mode, the
// simulation kind and the kind of works (an existing building of none is
// certified as existing, named); an unknown mode is kept as it. The work
// mode the building is read with is its type's, named where the file gave
// another: the first run and the run after a save and reopen rate alike.
struct CasoCertificado {
  const char* tipo;  // null: no element
  const char* modo;
  const char* simulacion;
  const char* reforma;
  const char* esperado;  // null: the value of the reset building
  const char* nombrado;  // the leaf the open names, null for none
};

TEST(LectorXmlAntiguoGeneral, TipoDeCertificadoDerivado) {
  const CasoCertificado casos[] = {
      {"Existente", "Nuevo", "Certificacion", "", "Existente", "Modo_trabajo"},
      {"ObraReforma", "Nuevo", "Certificacion", "", "ObraReforma", "Modo_trabajo"},
      {"ProyectoNuevaConstruccion", "Existente", "Certificacion", "", "ProyectoNuevaConstruccion", "Modo_trabajo"},
      {"ObraNuevaConstruccion", "Nuevo", "Certificacion", "", "ObraNuevaConstruccion", nullptr},
      {"", "Nuevo", "Certificacion", "", "ProyectoNuevaConstruccion", nullptr},
      {"", "Existente", "Certificacion", "", "Existente", "Modo_trabajo"},
      {"Otro", "Existente", "CertificacionSolo", "", "Existente", "Tipo_certificado"},
      {nullptr, "Nuevo", "CertificacionSolo", "", "ProyectoNuevaConstruccion", nullptr},
      {nullptr, "Existente", "CertificacionSolo", "Ampliación", "Existente", nullptr},
      {nullptr, "Existente", "Certificacion", "Ampliación", "ProyectoAmpliacion", nullptr},
      {nullptr, "Existente", "Certificacion", "Cambio de uso", "ProyectoAmpliacion", nullptr},
      {nullptr, "Existente", "Certificacion", "Reforma >25% envolvente + Clima + ACS", "ProyectoReforma", nullptr},
      {nullptr, "Existente", "Certificacion", "Reforma <25% envolvente + Clima + ACS", "ProyectoReforma", nullptr},
      {nullptr, "Existente", "Certificacion", "Reforma >25% envolvente + Clima", "ProyectoReforma", nullptr},
      {nullptr, "Existente", "Certificacion", "Reforma <25% envolvente + Clima", "ProyectoReforma", nullptr},
      {nullptr, "Existente", "Certificacion", "Reforma >25% envolvente + ACS", "ProyectoReforma", nullptr},
      {nullptr, "Existente", "Certificacion", "Reforma <25% envolvente + ACS", "ProyectoReforma", nullptr},
      {nullptr, "Existente", "Certificacion", "Reforma >25% envolvente", "ProyectoReforma", nullptr},
      {nullptr, "Existente", "Certificacion", "Reforma <25% envolvente", "ProyectoReforma", nullptr},
      {nullptr, "Existente", "Certificacion", "reforma <25% envolvente", "Existente", "Modo_trabajo"},
      {nullptr, "Existente", "Certificacion", "", "Existente", "Modo_trabajo"},
      // A mode the program has not is kept as the type, for the checks to
      // name and refuse; none given leaves the type.
      {nullptr, "existente", "CertificacionSolo", "Ampliación", "existente", nullptr},
      {nullptr, "Rehabilitacion", "Certificacion", "", "Rehabilitacion", nullptr},
      {nullptr, "", "CertificacionSolo", "", nullptr, nullptr},
  };
  GestorEdifActivo fresco;
  fresco.Reiniciar();
  const std::string reinicio = fresco.activo->GetDatosGenerales().Tipo_certificado;
  for (const CasoCertificado& c : casos) {
    SCOPED_TRACE(std::string(c.modo) + " / " + c.simulacion + " / " + c.reforma);
    EntornoAntiguo en;
    std::string reforma;
    for (const char ch : std::string(c.reforma)) reforma += ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : std::string(1, ch);
    std::string generales = Hoja("Modo_trabajo", c.modo) + Hoja("TipoCalculoHE", reforma);
    if (c.tipo) generales += Hoja("Tipo_certificado", c.tipo);
    const Edificio& e = LeerAntiguo(
        en, DocumentoAntiguo("VORDAPLUS v5.10", "<Datos_Generales>" + generales + "</Datos_Generales><Datos_Uso>" +
                                                    Hoja("Tipo", "Residencial") +
                                                    Hoja("Tiposimulacion", c.simulacion) + "</Datos_Uso>"));
    const DatosGenerales& d = e.GetDatosGenerales();
    EXPECT_EQ(d.Tipo_certificado, c.esperado ? std::string(c.esperado) : reinicio);
    // The main window and the writer take the known type, and the mode is
    // the one it gives.
    if (c.esperado && rangos::MotivoOpcion(*rangos::OpcionDeHoja("TipoCertificado"), c.esperado).empty()) {
      EXPECT_EQ(d.TipoCertificado, c.esperado);
      DatosGenerales derivado = d;
      derivado.DerivarModoTrabajo();
      EXPECT_EQ(d.ModoTrabajo, derivado.ModoTrabajo);
    }
    int nombrados = 0;
    for (const std::string& t : en.host.Textos())
      if (c.nombrado && t.find(std::string(c.nombrado) + ": ") != std::string::npos) ++nombrados;
    EXPECT_EQ(nombrados, c.nombrado ? 1 : 0) << ::testing::PrintToString(en.host.Textos());
  }
}

TEST(LectorXmlAntiguoGeneral, UsoAlcanceMovilYConjuntoDeDatos) {
  struct Caso {
    std::string generales;
    const char* uso;
    const char* alcance;
    const char* movil;
    int conjunto;
  };
  const std::vector<Caso> casos = {
      {"", "Otro", "Completo", "333333333", 0},
      {Hoja("Uso", "ResidencialPublico") + Hoja("Alcance", "Parcial") + Hoja("Edificio_CP", "-1992"),
       "ResidencialPublico", "Parcial", "333333333", 1},
      {Hoja("Uso", "Restauración") + Hoja("Edificio_CP", "-2002") + Hoja("Certificador_Movil", ""), "Restauración",
       "Completo", "333333333", 2},
      {Hoja("Uso", "Religioso") + Hoja("Edificio_CP", "-2022") + Hoja("Certificador_Movil", "600000000"), "Religioso",
       "Completo", "600000000", 4},
      {Hoja("Uso", "Docente ") + Hoja("Edificio_CP", "-2012 "), "Otro", "Completo", "333333333", 0},
      {Hoja("Uso", "") + Hoja("Alcance", "") + Hoja("Edificio_CP", "46001"), "Otro", "", "333333333", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.generales);
    EntornoAntiguo en;
    const Edificio& e =
        LeerAntiguo(en, DocumentoAntiguo("VORDAPLUS v5.10", "<Datos_Generales>" + c.generales + "</Datos_Generales>"));
    const DatosGenerales d = e.GetDatosGenerales();
    EXPECT_EQ(d.Uso, c.uso);
    EXPECT_EQ(d.Alcance, c.alcance);
    EXPECT_EQ(d.Certificador_Movil, c.movil);
    EXPECT_EQ(en.ventana.Indice("CBDatabase"), c.conjunto);
  }
}

// Lighting of a tertiary building: the illuminance and the efficiency value
// derive each other. An efficiency value that is not 0 derives the
// illuminance, also a negative one.
TEST(LectorXmlAntiguoGeneral, IluminacionDerivada) {
  struct Caso {
    int perfil;
    std::string iluminacion;
    float lux, veii;
    const char* tipo;  // TipoVEIIMax
  };
  const char* kFijo = "VIEElim=(Definir)    Otros (iluminancia media)";
  const std::vector<Caso> casos = {
      {3, "Lux=\"500\" EPotIluMax=\"10\" TipoVEIIMax=\"T\"", 500, 2, "T"},
      {3, "VEII=\"2\" EPotIluMax=\"10\"", 500, 2, kFijo},
      {4, "EPotIluMax=\"10\"", 77, 0, kFijo},
      {3, "Lux=\"0\" EPotIluMax=\"10\"", 0, 9, ""},
      {3, "VEII=\"-2\" EPotIluMax=\"10\"", -500, -2, kFijo},
      {2, "Lux=\"500\" EPotIluMax=\"10\"", 77, 9, "antes"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.iluminacion);
    EntornoAntiguo en;
    // Values the read keeps where it derives nothing.
    DatosGenerales antes = en.Activo().GetDatosGenerales();
    antes.Lux = 77;
    antes.VEII = 9;
    antes.TipoVEIIMax = "antes";
    en.Activo().SetDatosGenerales(antes);
    LeerAntiguoEnElActivo(en, DocumentoAntiguo("VORDAPLUS v5.10",
                                               "<Datos_Generales>" + Hoja("Tipologia_edificio", std::to_string(c.perfil)) +
                                                   "</Datos_Generales><Datos_Uso>" + Hoja("Tipo", "Terciario") +
                                                   "<Iluminacion " + c.iluminacion + "/></Datos_Uso>"));
    const DatosGenerales d = en.Activo().GetDatosGenerales();
    EXPECT_FLOAT_EQ(d.Lux, c.lux);
    EXPECT_FLOAT_EQ(d.VEII, c.veii);
    EXPECT_EQ(d.TipoVEIIMax, c.tipo);
  }
}

TEST(LectorXmlAntiguoGeneral, VariosConValoresVaciosYTextosAntiguos) {
  EntornoAntiguo en;
  const Edificio& e = LeerAntiguo(
      en, DocumentoAntiguo("VORDAPLUS v5.10",
                           "<Datos_Uso>" + Hoja("Tipo", "Residencial") +
                               "<Varios WRecuperadorr=\"\" Teminrec=\"12\" ManejoVentilacion=\"\" "
                               "TipoCO2=\"Caudal definido en coef. operacionales\" UTAHumectacion=\"HumectadorSi\" "
                               "RendVentToma=\"0,7\" RehabIntegralHE5=\"Si\"/></Datos_Uso>"));
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.WRecuperadorr, 0);  // present, so no default
  EXPECT_FLOAT_EQ(d.Teminrec, 12);
  EXPECT_FLOAT_EQ(d.Temaxrec, 30);
  EXPECT_EQ(d.ManejoVentilacion, "TomaUT");
  EXPECT_EQ(d.TipoCO2, "Coef. operacionales");
  EXPECT_EQ(d.UTAHumectacion, "HumectadorSi");
  EXPECT_EQ(d.RehabIntegralHE5, "Si");
  // The intake values that Instalaciones leaves out take their defaults.
  EXPECT_FLOAT_EQ(d.RendVentToma, 0.6f);
  EXPECT_FLOAT_EQ(d.PerdPresionToma, 75);
}

TEST(LectorXmlAntiguoGeneral, HorariosPorNombreSinDistinguirCaja) {
  EntornoAntiguo en;
  const Edificio& e = LeerAntiguo(
      en, DocumentoAntiguo("VORDAPLUS v5.10", "<Datos_Uso>" + Hoja("Tipo", "Residencial") +
                                                  "<C1Laborable c7=\"0.4\"/><C2Domingo 7=\"0,9\"/></Datos_Uso>"));
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.C1Laborable[7], 0.4f);
  EXPECT_FLOAT_EQ(d.C2Domingo[7], 0.9f);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(d.AccionMes[static_cast<std::size_t>(m)], "") << m;
  for (int dia = 1; dia <= 365; ++dia) EXPECT_EQ(d.TipoDia[static_cast<std::size_t>(dia)], 0) << dia;
}

TEST(LectorXmlAntiguoGeneral, LocalizacionObstaculosYDatosGlobales) {
  EnAmbosModos(RutaFixture("antiguo_v510.xml"), [](EntornoAntiguo& en, Edificio& e) {
    const Localizacion l = e.GetLocalizacion();
    ComprobarTextos({
        {"Provincia", l.Provincia, "Valencia/València"},
        {"Municipio", l.Municipio, "Valencia"},
        {"ZonaClimatica", l.ZonaClimatica, "B3"},
        {"zona_radiante", l.zona_radiante, "IV"},
    });
    const ObstaculosRemotos o = e.GetObstaculosRemotos();
    const Ventilacion v = e.GetVentilacion();
    const Construccion c = e.GetConstruccion();
    const Recinto& z = *e.GetRecinto(0);
    ComprobarNumeros({
        {"asnm", l.asnm, 15},
        {"Pt", l.Pt, 101325},
        {"mesmin", l.mesmin, 6},
        {"mesmax", l.mesmax, 9},
        {"latitud", l.latitud, 39.47},
        {"Sur_Altura", o.Sur_Altura, 12},
        {"Sur_Distancia", o.Sur_Distancia, 20},
        {"Oeste_Altura", o.Oeste_Altura, 0},
        {"Este_Distancia", o.Este_Distancia, 0},
        {"Suelo_habitable_m2", z.Suelo_habitable_m2, 850.5},
        {"Volumen_total_m3", z.Volumen_total_m3, 2551.5},
        {"NPlantasSobreRasante", c.NPlantasSobreRasante, 3},
        {"NPlantasBajoRasante", c.NPlantasBajoRasante, 1},
        {"nrenovventilacion", v.nrenovventilacion, 0.8},
        {"UltimaTipologia", v.UltimaTipologia, 1},
        {"N_viviendas 1", v.N_viviendas[0], 2},  // "2.9"
        {"N_dormitorios_dobles 1", v.N_dormitorios_dobles[0], 2},
        {"N_cuartos_de_banyo 1", v.N_cuartos_de_banyo[0], 1},
        {"N_salas_estar_comedor 1", v.N_salas_estar_comedor[0], 1},
        {"N_viviendas 2", v.N_viviendas[1], 4},
        {"Espesor_forjado", c.Espesor_forjado, 0.3},
        {"Anchura_pilar", c.Anchura_pilar, 0.35},
        {"Def_Puentes_termicos", c.Def_Puentes_termicos, 4},  // "Dar valores"
        {"Def_Puentes_termicos_pilares", c.Def_Puentes_termicos_pilares, 3},
        {"Existencia_pilares", c.Existencia_pilares, 1},
        {"Def_Puentes_termicos_ventanas", c.Def_Puentes_termicos_ventanas, 1},
        {"U_L_Puentes_forjados", c.U_L_Puentes_forjados, 0.7},
        {"U_L_Puentes_ventanas", c.U_L_Puentes_ventanas, 0.2},
        {"U_L_Puentes_pilares", c.U_L_Puentes_pilares, 0},
        {"fi_Puentes_forjados", c.fi_Puentes_forjados, 0.75},
        {"Clase_de_higrometria", c.Clase_de_higrometria, 1},
        {"Perimetro_forjados", c.Perimetro_forjados, 120},
        {"Perimetro_huecos", c.Perimetro_huecos, 40},  // given lengths are kept
    });
    EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "Si");
    EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Facilitados");
    EXPECT_TRUE(en.ventana.Marcado("RadioButton2"));
    EXPECT_FALSE(en.ventana.Marcado("RBPresiontotal"));
    // The zone mark is the project's: an added building leaves it.
    EXPECT_EQ(en.ventana.Marcado("CBZonaclimatica"), &e == &en.Edif("Viejo"));
  });
}

TEST(LectorXmlAntiguoGeneral, DormitoriosYBanosSegunLaVersion) {
  const std::string tipo = "<Datos_Globales><Tipologias><T>" + Hoja("N_dormitorios_simples", "3") +
                           Hoja("N_dormitorios_dobles", "5") + Hoja("N_cuartos_de_banyo", "1") +
                           "</T></Tipologias></Datos_Globales>";
  struct Caso {
    const char* version;
    int dormitorios, banos;
  };
  for (const Caso c : {Caso{"VORDAPLUS v4.2", 3, 2}, Caso{"VORDAPLUS v4.1", 3, 2}, Caso{"VORDAPLUS v5.10", 5, 1},
                       Caso{"", 5, 1}, Caso{"VORDAPLUS v4.2 ", 5, 1}}) {
    SCOPED_TRACE(c.version);
    EntornoAntiguo en;
    const Ventilacion v = LeerAntiguo(en, DocumentoAntiguo(c.version, tipo)).GetVentilacion();
    EXPECT_EQ(v.N_dormitorios_dobles[0], c.dormitorios);
    EXPECT_EQ(v.N_cuartos_de_banyo[0], c.banos);
  }
}

TEST(LectorXmlAntiguoGeneral, SeccionesAusentesOMasTipologiasDeLasQueCaben) {
  EntornoAntiguo en;
  std::string tipologias;
  for (int i = 1; i <= 8; ++i) tipologias += "<T>" + Hoja("N_viviendas", std::to_string(i)) + "</T>";
  const Edificio& e = LeerAntiguo(
      en, DocumentoAntiguo("VORDAPLUS v5.10", "<Datos_Globales><Tipologias>" + tipologias +
                                                  "</Tipologias></Datos_Globales><Puentes_Termicos>" +
                                                  Hoja("Def_Puentes_termicos", "dar valores") +
                                                  "</Puentes_Termicos>"));
  const Ventilacion v = e.GetVentilacion();
  EXPECT_EQ(v.UltimaTipologia, 5);  // kept at the last of the six types
  EXPECT_EQ(v.N_viviendas[5], 6);
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.Def_Puentes_termicos, 5);  // not matched: the reset's "Lider"
  EXPECT_EQ(c.Clase_de_higrometria, 0);  // missing class: 0, not -3
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "");
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i) EXPECT_FLOAT_EQ(e.GetObstaculosRemotos()[i], 0) << i;
}

TEST(LectorXmlAntiguoGeneral, ClaseDeHigrometria) {
  struct Caso {
    const char* clase;  // null: no element
    int codigo;
  };
  for (const Caso c : {Caso{"3", 0}, Caso{"4", 1}, Caso{"5", 2}, Caso{"5.9", 2}, Caso{"7", 0}, Caso{"2", 0},
                       Caso{nullptr, 0}}) {
    SCOPED_TRACE(c.clase ? c.clase : "sin clase");
    EntornoAntiguo en;
    const std::string p = c.clase ? Hoja("Clase_de_higrometria", c.clase) : std::string();
    const Edificio& e =
        LeerAntiguo(en, DocumentoAntiguo("VORDAPLUS v5.10", "<Puentes_Termicos>" + p + "</Puentes_Termicos>"));
    EXPECT_EQ(e.GetConstruccion().Clase_de_higrometria, c.codigo);
  }
}

TEST(LectorXmlAntiguoGeneral, LongitudesEstimadasSustituyenALasDelFichero) {
  EntornoAntiguo en;
  const Edificio& e = LeerAntiguo(
      en, DocumentoAntiguo("VORDAPLUS v5.10",
                           "<Puentes_Termicos>" + Hoja("Longitud_puentes_termicos_modo", "Estimados") +
                               Hoja("Perimetro_huecos", "40") + "</Puentes_Termicos><Huecos><H>" +
                               Hoja("Ancho_m", "1") + Hoja("Alto_m", "1") + Hoja("Numero_ventanas_sur", "2") +
                               "</H></Huecos>"));
  EXPECT_EQ(e.GetConstruccion().Longitud_puentes_termicos_modo, "Estimados");
  EXPECT_NE(e.GetConstruccion().Perimetro_huecos, 40.0f);
}

TEST(LectorXmlAntiguoGeneral, DatosGeograficosSeLeenEnCualquierVersion) {
  for (const char* version : {"", "VORDAPLUS v4.1", "VORDAPLUS v5.10", "VORDAPLUS v6.1"}) {
    SCOPED_TRACE(version);
    EntornoAntiguo en;
    const Localizacion l =
        LeerAntiguo(en, DocumentoAntiguo(version, "<Datos_Geograficos>" + Hoja("Provincia", "Lugo") +
                                                      Hoja("asnm", "465") + "</Datos_Geograficos>"))
            .GetLocalizacion();
    EXPECT_EQ(l.Provincia, "Lugo");
    EXPECT_EQ(l.asnm, 465);
  }
}

}  // namespace
