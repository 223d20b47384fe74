// Files of earlier versions that the current reader reads (they carry
// Datos_Geograficos/mesmin): what each version branch does.

#include <gtest/gtest.h>

#include "ayudas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"

namespace {

TEST(Versiones, Version42) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("version42.xml")));
  Edificio& e = en.Edif("Viejo");
  const DatosGenerales d = e.GetDatosGenerales();
  // Neither general-data block runs; the use section sets the simulation mode.
  EXPECT_EQ(d.Edificio_Titulo, "");
  EXPECT_EQ(d.Tiposimulacion, "CertificacionSolo");
  EXPECT_EQ(e.GetLocalizacion().asnm, 0);
  // Dwelling types: single bedrooms as double ones, one more bathroom.
  const Ventilacion v = e.GetVentilacion();
  EXPECT_EQ(v.N_dormitorios_dobles[0], 3);
  EXPECT_EQ(v.N_cuartos_de_banyo[0], 2);
  // The correction of the earliest versions, over the use data and the file.
  EXPECT_EQ(d.ManejoVentanas2, "Abiertas");
  EXPECT_FLOAT_EQ(d.ERelaMasa, 1);
  EXPECT_FLOAT_EQ(d.WRecuperador, 25);
  EXPECT_FLOAT_EQ(d.WRecuperadorr, 25);
  EXPECT_FLOAT_EQ(d.Teminrec, 15);
  EXPECT_EQ(d.ManejoVentilacion, "TomaUT");
  EXPECT_FLOAT_EQ(d.Eficiencia_recuperador, 75);
  EXPECT_FLOAT_EQ(d.Eficiencia_recuperador_Ental, 25);
  EXPECT_EQ(d.TipoVentilacion2, "Hibrida");
  EXPECT_EQ(d.Recuperador, "No");
  EXPECT_FLOAT_EQ(d.PotPico_FV, 0);
  EXPECT_FLOAT_EQ(d.Incli_FV, 40);
  EXPECT_FLOAT_EQ(d.PSuciedad_FV, 6);
  // What the correction does not name keeps the value read.
  EXPECT_EQ(d.UTAHumectacion, "HumectadorSi");
  EXPECT_EQ(d.RehabIntegralHE5, "Si");
  EXPECT_FLOAT_EQ(d.Aporte_fotovoltaico_kwh_ano, 800);
  EXPECT_FLOAT_EQ(d.Valorn50, 6);
  EXPECT_EQ(d.Tipon50, "Medido");
  EXPECT_FLOAT_EQ(d.DemandaDiariaAcs, 120);
  // No systems, with the notice; the recovery notice too (4.2 is before 5.09).
  EXPECT_EQ(e.NumSistemasResidenciales(), 0);
  EXPECT_EQ(en.host.Textos(), (std::vector<std::string>{
                                  "Revisar datos consumo recuperador. Se cambia definición a partir de la versión 5.09",
                                  "No se leen las instalaciones, por cambiar completamente su definición"}));
}

TEST(Versiones, Version508) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("version508.xml")));
  Edificio& e = en.Edif("Viejo");
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.Tiposimulacion, "CertificacionSolo");
  EXPECT_EQ(e.GetVentilacion().N_dormitorios_dobles[0], 2);  // double bedrooms from 5.0 on
  EXPECT_EQ(e.GetVentilacion().N_cuartos_de_banyo[0], 1);
  EXPECT_FLOAT_EQ(d.PotPico_FV, 3);
  EXPECT_EQ(d.Recuperador, "SensibleConBypass");
  // The file keeps no panel area: its peak power takes the area the
  // photovoltaic page proposes for it (3 × 5,882… = 17,65 m²), named.
  ASSERT_EQ(en.host.mensajes.size(), 2u) << ::testing::PrintToString(en.host.Textos());
  EXPECT_EQ(en.host.mensajes[0].titulo, "AVISO");
  EXPECT_NE(en.host.mensajes[1].texto.find("Potencia pico (kWp): 3 kWp sin superficie de captación; se toma la que "
                                           "propone la página «E.Solar fotovoltaica (sistema centralizado)»: "
                                           "17,65 m²"),
            std::string::npos)
      << en.host.mensajes[1].texto;
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Super_FV, 17.65f);
  for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e))
    EXPECT_EQ(v.motivo.find("kWp por m²"), std::string::npos) << v.motivo;
  ASSERT_EQ(e.NumSistemasResidenciales(), 1);
  const Instalaciones& i = *e.GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_EQ(i.TipoGenerador1, "Baja temperatura");
  EXPECT_FLOAT_EQ(i.cC0, 1.0f);
  EXPECT_FLOAT_EQ(i.gC0, 1.0f);
}

TEST(Versiones, VentanasDeUnEdificioConVariasZonasVanALaPrimera) {
  Entorno en;
  Recinto* segunda = new Recinto();
  en.Activo().AnadirRecinto(segunda);
  LeerEdificio(en, kVersionActual + "<Huecos><H>" + Hoja("Numero_ventanas_sur", "3") +
                       Hoja("Numero_lucernarios_Hz", "2") + "</H></Huecos>");
  const Huecos& h = *en.Activo().GetHuecos(0);
  EXPECT_EQ(h.Columna(3).NumVentanasEn(en.Activo().GetRecinto(0)), 3);
  EXPECT_EQ(h.Columna(7).NumVentanasEn(en.Activo().GetRecinto(0)), 2);
  EXPECT_EQ(h.Columna(3).NumVentanasEn(segunda), 0);
}

}  // namespace
