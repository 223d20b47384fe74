// The building's place in a whole certification: a zone whose scale has no
// band for a service leaves it unrated and out of the totals, and a weather
// year that is not there is said of the user's building.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_clima.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"

namespace {

class LugarCertificado : public prueba::ProyectosDelRecorrido {
 protected:
  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  void Situar(const char* provincia, const char* municipio, const char* zona, int asnm) {
    Localizacion l = Viejo().GetLocalizacion();
    l.Provincia = provincia;
    l.Municipio = municipio;
    l.ZonaClimatica = zona;
    l.asnm = asnm;
    Viejo().SetLocalizacion(l);
  }

  Certificacion::Resultado Certificar() {
    host.Limpiar();
    Certificacion certificacion;
    const Certificacion::Resultado r = certificacion.CertificarVariantes();
    EXPECT_TRUE(Gestor().ActivarEdificio("Viejo"));
    return r;
  }
};

// The block of dwellings certified in a summer zone 1 of the peninsula and of
// the Canary Islands, and in an alfa zone: what the zone's scale does not
// rate reads "( - )" and its figures stay out of both totals, which are the
// sums of the services left (hot water and ventilation always).
TEST_F(LugarCertificado, ElBloqueSinEscalaDeUnServicioNoLoCuenta) {
  struct Caso {
    const char* provincia;
    const char* municipio;
    const char* zona;
    int asnm;
    bool calefaccion, refrigeracion;  // rated
  };
  for (const Caso& c : {Caso{"A Coruña", "Coruña (A)", "C1", 26, true, false},
                        Caso{"Santa Cruz de Tenerife", "Santa Cruz de Tenerife", "E1c", 2000, true, false},
                        Caso{"Santa Cruz de Tenerife", "Santa Cruz de Tenerife", "alfa1c", 5, false, false},
                        Caso{"Santa Cruz de Tenerife", "Santa Cruz de Tenerife", "alfa3c", 5, false, true}}) {
    SCOPED_TRACE(c.zona);
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({}));
    ASSERT_TRUE(CopiarDeLaConstruccion(std::string("databaseCTE/Zona") + c.zona + ".met"));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido("bloque_viviendas.xml"));
    Situar(c.provincia, c.municipio, c.zona, c.asnm);
    ASSERT_EQ(Certificar(), Certificacion::Resultado::Completa) << ::testing::PrintToString(host.Textos());
    const BaseCalculo& b = Viejo().GetCalculo()->Base();
    ASSERT_TRUE(b.TieneResultados());
    const float emisiones = (c.calefaccion ? b.EmisionesCalefaccion[0] : 0.0f) +
                            (c.refrigeracion ? b.EmisionesRefrigeracion[0] : 0.0f) + b.EmisionesACS[0] +
                            b.EmisionesVentilacion[0];
    const float primaria = (c.calefaccion ? b.EPriNoRCalefaccion[0] : 0.0f) +
                           (c.refrigeracion ? b.EPriNoRRefrigeracion[0] : 0.0f) + b.EPriNoRACS[0] +
                           b.EPriNoRVentilacion[0];
    EXPECT_FLOAT_EQ(b.EmisionesTotales, emisiones);
    EXPECT_FLOAT_EQ(b.EPriNoRTotales, primaria);
    auto calificada = [](const std::string& l) { return l.size() == 1 && l >= "A" && l <= "G"; };
    for (const std::string* l : {&b.LetraDemandaCalefaccion, &b.LetraEmisionesCalefaccion, &b.LetraEPriNoRCalefaccion})
      EXPECT_TRUE(c.calefaccion ? calificada(*l) : *l == "( - )") << *l;
    for (const std::string* l :
         {&b.LetraDemandaRefrigeracion, &b.LetraEmisionesRefrigeracion, &b.LetraEPriNoRRefrigeracion})
      EXPECT_TRUE(c.refrigeracion ? calificada(*l) : *l == "( - )") << *l;
    for (const std::string* l : {&b.LetraEmisionesACS, &b.LetraEmisionesTotales, &b.LetraEPriNoRTotales})
      EXPECT_TRUE(calificada(*l)) << *l;
    EXPECT_GT(b.EmisionesTotales, 0.0f);
  }
}

// Without the weather year of the zone the certification is refused before
// anything runs, in one box that names the user's building ("Base"), also
// for the shop, whose reference building would run first.
TEST_F(LugarCertificado, SinAnoClimaticoLaCajaNombraElEdificio) {
  for (const char* fichero : {"bloque_viviendas.xml", "local_comercial.xml"}) {
    SCOPED_TRACE(fichero);
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({}));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(fichero));
    EXPECT_EQ(Certificar(), Certificacion::Resultado::Interrumpida);
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    const std::string& caja = host.mensajes[0].texto;
    EXPECT_NE(caja.find("Edificio \"Base\": " + std::string(motor::kTextoSinFicheroMet)), std::string::npos) << caja;
    EXPECT_NE(caja.find("campo \"Zona climática\""), std::string::npos) << caja;
    EXPECT_EQ(caja.find("Referencia"), std::string::npos) << caja;
    EXPECT_FALSE(Viejo().TieneResultados());
  }
  // Should the year go missing once the run started (the reference building
  // of the shop runs its own climate step), the box names "Base" as well.
  ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido("local_comercial.xml"));
  host.Limpiar();
  Certificacion certificacion;
  EXPECT_FALSE(certificacion.CalcularEdificioReferencia(nullptr, nullptr, nullptr, nullptr, nullptr));
  ASSERT_FALSE(host.mensajes.empty());
  const std::string& caja = host.mensajes.back().texto;
  EXPECT_NE(caja.find("Edificio \"Base\": " + std::string(motor::kTextoSinFicheroMet)), std::string::npos) << caja;
  EXPECT_EQ(caja.find("Referencia"), std::string::npos) << caja;
}

}  // namespace
