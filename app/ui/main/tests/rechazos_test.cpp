// A calculation that cannot start says so in one box, whatever stops it:
// each kind of refusal names the building, the system and installation, the
// field and the window and tab where the user mends it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/engine/nucleo/nucleo_interno.h"
#include "app/engine/nucleo/rechazo_calculo.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/ui/main/reglas.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "platform/rtl/numeros.h"

namespace principal::prueba {
namespace {

// A hot-water boiler with its tank, with every figure its panel shows (the
// tank's, and the pumps of the generator and of the tank, as the window
// fills them); the cases spoil one field.
Instalaciones CalderaConDeposito() {
  Instalaciones i;
  i.NEquipos = 1;
  i.Seleccion = "1 Caldera";
  i.TipoInstalacionesG = "Individual/Vivienda";
  i.Distribucion = "Intercamb+Depósito";
  i.Alimentacion4 = "Alimentación agua red";
  i.Volumen = 150;
  i.LD_deposito = 2;
  i.TaltaD = 60;
  i.TbajaD = 45;
  i.RendGEN1 = i.RendDEP = 0.55f;
  i.QcalorCaldera1 = 24;
  i.RendCalor1 = 0.92f;
  i.TipoGenerador1 = "Condensacion";
  i.cC0 = 1.0914f;
  i.cC1 = -0.0914f;
  i.gC0 = 1;
  return i;
}

void AnadirSistema(Edificio& e, const char* nombre, const Instalaciones& i) {
  // Without default equipment nothing covers what a generator leaves.
  DatosGenerales d = e.GetDatosGenerales();
  d.Equipos_Defecto = "NO";
  e.SetDatosGenerales(d);
  auto* s = new SistemaResidencial(nombre, 100, 0, 0, "ACS");
  s->AnadirInstalaciones(i);
  e.AnadirSistemaResidencial(s);
}

enum class Via { Certificacion, Clima, Comprobacion };

struct CasoRechazo {
  const char* nombre;
  std::function<void(TForm1&, Edificio&)> preparar;
  Via via;
  // What the box must name.
  std::vector<std::string> partes;
};

class RechazoDelCalculo : public VentanaPrincipalTest, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoDelCalculo, UnaCajaNombraEdificioSistemaCampoYVentana) {
  const CasoRechazo& c = GetParam();
  c.preparar(*form, Activo());
  host.Limpiar();
  const bool tieneResultados = Activo().TieneResultados();
  switch (c.via) {
  case Via::Certificacion: {
    Certificacion cert;
    EXPECT_EQ(cert.CertificarVariantes(), Certificacion::Resultado::Interrumpida);
    break;
  }
  case Via::Clima: {
    motor::LecturaClima lectura;
    EXPECT_FALSE(motor::LeerClimaEdificio(Activo(), lectura, true));
    break;
  }
  case Via::Comprobacion: {
    const Edificio& e = Activo();
    bool acs = false, escaparate = false;
    for (int s = 0; s < e.NumSistemasResidenciales(); ++s)
      acs = acs || EsServicioAcs(e.GetSistemaResidencial(s)->GetTipoSistema());
    for (int h = 0; h < e.NumHuecos(); ++h) escaparate = escaparate || e.GetHuecos(h)->Tipo_de_hueco == 3;
    EXPECT_TRUE(motor::MostrarRechazo(RechazosCalculo(e, e.GetDatosGenerales().PerfilUso < 3, acs, escaparate)));
    break;
  }
  }
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(Textos());
  EXPECT_EQ(host.mensajes[0].titulo, motor::kTituloRechazo);
  const std::string& t = host.mensajes[0].texto;
  for (const std::string& p : c.partes) EXPECT_NE(t.find(p), std::string::npos) << p << "\n" << t;
  EXPECT_EQ(t.substr(t.size() - std::string("No se calcula").size()), "No se calcula") << t;
  EXPECT_EQ(Activo().TieneResultados(), tieneResultados);
}

const std::string kEnInstalaciones = "ventana \"Instalaciones\", pestaña \"Instalaciones\"";

INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoDelCalculo,
    ::testing::Values(
        CasoRechazo{"deposito_de_cero_litros",
                    [](TForm1&, Edificio& e) {
                      Instalaciones i = CalderaConDeposito();
                      i.Volumen = 0;
                      AnadirSistema(e, "ACS vivienda", i);
                    },
                    Via::Certificacion,
                    // The tank's volume edit takes 1 to 500000 litres.
                    {"Edificio \"Base\", sistema \"ACS vivienda\", instalación 1:",
                     "0 litros no está entre 1 y 500000 litros", kEnInstalaciones + ", campo \"Volumen (litros)\""}},
        CasoRechazo{"deposito_de_medio_litro",
                    [](TForm1&, Edificio& e) {
                      Instalaciones i = CalderaConDeposito();
                      i.Volumen = 0.4f;
                      AnadirSistema(e, "Termo", i);
                    },
                    Via::Certificacion,
                    {"sistema \"Termo\", instalación 1:", kEnInstalaciones + ", campo \"Volumen (litros)\""}},
        // A boiler kind the window's list does not offer (no curve either).
        CasoRechazo{"caldera_de_tipo_desconocido",
                    [](TForm1&, Edificio& e) {
                      Instalaciones i = CalderaConDeposito();
                      i.TipoGenerador1 = "Estandar";
                      i.cC0 = i.cC1 = i.gC0 = 0;
                      AnadirSistema(e, "Caldera comunitaria", i);
                    },
                    Via::Certificacion,
                    {"Edificio \"Base\", sistema \"Caldera comunitaria\", instalación 1: «Estandar» no es ninguna de "
                     "las opciones («Convencional», «Baja temperatura», «Condensacion», «Biomasa»)",
                     kEnInstalaciones + ", campo \"Tipo de caldera\""}},
        CasoRechazo{"caldera_sin_rendimiento_en_una_mejora",
                    [](TForm1& f, Edificio& e) {
                      AnadirSistema(e, "ACS base", CalderaConDeposito());
                      ASSERT_TRUE(f.Gestor->CrearMejora("Mejora_1"));
                      Instalaciones i = CalderaConDeposito();
                      i.RendCalor1 = 0;
                      AnadirSistema(*f.Gestor->activo, "ACS mejorada", i);
                      ASSERT_TRUE(f.Gestor->ActivarEdificio("Viejo"));
                    },
                    Via::Certificacion,
                    // The boiler's efficiency edit takes 0,5 to 1,1.
                    {"Edificio \"Mejora_1\", sistema \"ACS mejorada\", instalación 1:", "0 no está entre 0,5 y 1,1",
                     kEnInstalaciones + ", campo \"Rend. sobre PCI\""}},
        CasoRechazo{"sin_fichero_de_clima",
                    [](TForm1&, Edificio& e) {
                      DatosGenerales d = e.GetDatosGenerales();
                      d.CodigoPostal = "-1992";
                      e.SetDatosGenerales(d);
                      Localizacion l = e.GetLocalizacion();
                      l.ZonaClimatica = "D3";
                      e.SetLocalizacion(l);
                    },
                    Via::Clima,
                    {"Edificio \"Base\":", "No se pudo abrir el fichero .met", "ZonaD3.met", "database1992",
                     "el código postal es \"-1992\"",
                     "ventana \"Título\", pestaña \"Datos del edificio y zona climática\", campo \"Código postal\""}},
        CasoRechazo{"comprobacion_sin_suelos",
                    [](TForm1&, Edificio& e) {
                      Recinto& r = *e.GetRecinto(0);
                      r.Suelo_habitable_m2 = 100;
                      r.Volumen_total_m3 = 300;
                      AnadirSistema(e, "ACS", CalderaConDeposito());
                    },
                    Via::Comprobacion,
                    {"Edificio \"Base\": Faltan definir características de los suelos",
                     "ventana \"Edificio\", pestaña \"Suelos\", campo \"Superficie\""}},
        CasoRechazo{"comprobacion_sin_equipos",
                    [](TForm1&, Edificio& e) {
                      Recinto& r = *e.GetRecinto(0);
                      r.Suelo_habitable_m2 = 100;
                      r.Volumen_total_m3 = 300;
                      r.Suelo_al_terreno_m2[0] = 100;
                      e.GetComposicion(31)->U = 0.5f;
                      Instalaciones i = CalderaConDeposito();
                      i.NEquipos = 0;
                      AnadirSistema(e, "ACS sin equipos", i);
                    },
                    Via::Comprobacion,
                    {"sistema \"ACS sin equipos\", instalación 1: El nº de equipos",
                     kEnInstalaciones + ", campo \"Nº equipos\""}},
        CasoRechazo{"residencial_sin_acs_y_con_escaparate",
                    [](TForm1&, Edificio& e) {
                      Recinto& r = *e.GetRecinto(0);
                      r.Suelo_habitable_m2 = 100;
                      r.Volumen_total_m3 = 300;
                      r.Suelo_al_terreno_m2[0] = 100;
                      e.GetComposicion(31)->U = 0.5f;
                      e.GetHuecos(0)->Tipo_de_hueco = 3;
                      e.GetHuecos(0)->Nombre_hueco = "Tienda";
                      ASSERT_LT(e.GetDatosGenerales().PerfilUso, 3);
                    },
                    Via::Comprobacion,
                    {"Hay 2 datos que impiden el cálculo", "Edificio \"Base\": Se debe definir una instalación de ACS.",
                     kEnInstalaciones + ", campo \"Servicio\"", "grupo de huecos \"Tienda\"",
                     "ventana \"Edificio\", pestaña \"Huecos\", campo \"Tipo\""}}),
    [](const ::testing::TestParamInfo<CasoRechazo>& i) { return std::string(i.param.nombre); });

TEST(TextoRechazo, SinFallosNoHayCaja) {
  rtl::RecordingHost host;
  rtl::HostActual actual(host);
  EXPECT_EQ(motor::TextoRechazo({}), "");
  EXPECT_FALSE(motor::MostrarRechazo({}));
  EXPECT_TRUE(host.mensajes.empty());
}

TEST(TextoRechazo, NombresDeLosEdificios) {
  EXPECT_EQ(motor::NombreEdificioEnLista("Viejo"), "Base");
  EXPECT_EQ(motor::NombreEdificioEnLista(""), "Base");
  EXPECT_EQ(motor::NombreEdificioEnLista("Mejora_3"), "Mejora_3");
}

// The smallest volume the run accepts is the smallest the tank's edit
// accepts: a typed 0 is refused with the key's message, 1 is taken.
TEST(TextoRechazo, ElVolumenMinimoDelCalculoEsElDeLaEdicion) {
  const basicas::ClaveValidacion* clave = basicas::BuscarClave("VolumenAcu");
  ASSERT_NE(clave, nullptr);
  EXPECT_EQ(instal::VolumenMinimoDeposito(), clave->minimo);
  EXPECT_GT(instal::VolumenMinimoDeposito(), 0.0f);
  rtl::RecordingHost host;
  rtl::HostActual actual(host);
  const std::string minimo = rtl::FormatDecimals(instal::VolumenMinimoDeposito(), 0);
  EXPECT_EQ(FunBas->ValidarDato(minimo, "VolumenAcu"), instal::VolumenMinimoDeposito());
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_NE(FunBas->ValidarDato("0", "VolumenAcu"), 0.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("debe estar entre " + minimo + " litros"), std::string::npos)
      << host.mensajes[0].texto;
}

}  // namespace
}  // namespace principal::prueba
