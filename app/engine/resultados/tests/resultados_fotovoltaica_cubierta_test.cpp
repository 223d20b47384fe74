// Photovoltaics that cover all the electricity a building uses. The road's
// shop and block, all electric (split units for heating and cooling,
// electric tanks for the hot water, no default equipment), with a field of
// panels at 30º facing south of 5 to 500 kWp. Below full cover the building
// is rated and no service takes less than nothing from the grid; at and
// above it every power gives the same outcome: no rating, and one message
// that names the user's building and its photovoltaics (the shop's
// reference building, which runs first, is not named). The results window
// reads back every figure of its own table without a box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/resultados/credito_fotovoltaico.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/entry/funbas.h"

namespace {

using B = BaseCalculo;

const char* const kLocal = "local_comercial.xml";
const char* const kBloque = "bloque_viviendas.xml";

class FotovoltaicaQueLoCubreTodo : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({"databaseCTE/ZonaB3.met", "databaseCTE/ZonaD3.met"}));
    // The shop's own split unit and hot-water store, as its file has them,
    // stand for the units of both buildings.
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kLocal));
    split_ = *Sistema("Calefaccion+Refrigeracion").GetInstalaciones(0);
    deposito_ = *Sistema("ACS").GetInstalaciones(0);
  }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  SistemaResidencial& Sistema(const std::string& servicio) {
    for (int s = 0; s < Viejo().NumSistemasResidenciales(); ++s)
      if (Viejo().GetSistemaResidencial(s)->GetTipoSistema() == servicio) return *Viejo().GetSistemaResidencial(s);
    ADD_FAILURE() << "no " << servicio;
    return *Viejo().GetSistemaResidencial(0);
  }

  // An electric tank of `litros` for `unidades` dwellings of type `tipo`
  // with a resistance of `kW`.
  Instalaciones Termo(int tipo, int unidades, float litros, float kW) const {
    Instalaciones i = deposito_;
    i.Seleccion = i.SeleccionLeida = "1 Termo electrico";
    i.Nradiadores = tipo;
    i.NEquipos = unidades;
    i.Volumen = litros;
    i.UA_deposito = 0.01f * litros;
    i.Long_tuberias = 10;
    i.QApoyoEquipo = kW;
    return i;
  }

  void Anadir(const std::string& nombre, const std::string& servicio, const Instalaciones& i, float acs,
              float calor) {
    auto* s = new SistemaResidencial(nombre, acs, calor, calor, servicio);
    s->AnadirInstalaciones(i);
    Viejo().AnadirSistemaResidencial(s);
  }

  // The project opened all electric, without default equipment.
  void Preparar(const char* fichero) {
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(fichero));
    Edificio& e = Viejo();
    const float area = e.GetRecinto(0)->Suelo_habitable_m2;
    for (int s = e.NumSistemasResidenciales() - 1; s >= 0; --s) e.BorrarSistemaResidencial(s);
    const float litros = resultados::LitrosACSDiaUsados(e);
    if (e.GetDatosGenerales().PerfilUso == 1) {
      // A split unit and an electric tank in every dwelling.
      const Ventilacion v = e.GetVentilacion();
      Instalaciones split = split_;
      split.NEquipos = v.NumeroViviendas();
      Anadir("Splits", "Calefaccion+Refrigeracion", split, 0, area);
      for (int t = 0; t < 2; ++t)
        Anadir(std::string("Termos tipo ") + static_cast<char>('A' + t), "ACS",
               Termo(t, v.N_viviendas[static_cast<std::size_t>(t)], litros / static_cast<float>(v.NumeroViviendas()),
                     4),
               area, 0);
    } else {
      Anadir("Split", "Calefaccion+Refrigeracion", split_, 0, area);
      Anadir("Termo", "ACS", Termo(0, 1, litros, 40), area, 0);
    }
    DatosGenerales d = e.GetDatosGenerales();
    d.Equipos_Defecto = "NO";
    d.Existe_fotovoltaica = "SI";
    d.Az_FV = 0;
    d.Incli_FV = 30;
    e.SetDatosGenerales(d);
  }

  void Potencia(float kWp) {
    DatosGenerales d = Viejo().GetDatosGenerales();
    d.PotPico_FV = kWp;
    d.Super_FV = 5 * kWp;
    Viejo().SetDatosGenerales(d);
    Viejo().InvalidarResultados();
  }

  Instalaciones split_, deposito_;
};

// A message without its figure of kWh: the same outcome reads the same.
std::string SinCifra(const std::string& texto) {
  const std::size_t a = texto.find('('), b = texto.find(')');
  return a == std::string::npos || b == std::string::npos ? texto : texto.substr(0, a) + texto.substr(b);
}

TEST_F(FotovoltaicaQueLoCubreTodo, MismoDesenlaceDesdeQueLaCubreYNingunServicioBajoCero) {
  for (const char* fichero : {kLocal, kBloque}) {
    SCOPED_TRACE(fichero);
    ASSERT_NO_FATAL_FAILURE(Preparar(fichero));
    std::string desenlace;  // the message of the first power that covers it all
    int calificadas = 0;
    // The shop's reference building runs first: where its panels cover all
    // of its electricity (at 500 kWp surely) it hands the shop its demands
    // all the same, and the shop's own run rates it or says why not. Every
    // power that covers the shop reads the same, about the shop.
    for (const float kWp : {5.0f, 30.0f, 45.0f, 50.0f, 100.0f, 500.0f}) {
      SCOPED_TRACE(std::to_string(kWp) + " kWp");
      Potencia(kWp);
      host.Limpiar();
      Certificacion certificacion;
      const Certificacion::Resultado r = certificacion.CertificarVariantes();
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      if (r == Certificacion::Resultado::Completa && desenlace.empty()) {
        // Rated: every service takes from the grid its electricity less its
        // share of the production, never less than nothing.
        ASSERT_TRUE(Viejo().TieneResultados());
        const B& b = Viejo().GetCalculo()->Base();
        double produccion = 0;
        for (std::size_t m = 1; m <= 12; ++m) {
          const float electricidad[5] = {b.ElectricidadACS[m], b.ElectricidadCalefaccion[m],
                                         b.ElectricidadRefrigeracion[m], b.EFinalVentilacion[m], b.EFinalIlu[m]};
          const float credito[5] = {b.FVCompensadaACS[m], b.FVCompensadaCalefaccion[m],
                                    b.FVCompensadaRefrigeracion[m], b.FVCompensadaVentilacion[m], b.FVCompensadaIlu[m]};
          for (int s = 0; s < 5; ++s) {
            EXPECT_GE(credito[s], 0.0f) << "mes " << m << ", servicio " << s;
            EXPECT_LE(credito[s], electricidad[s]) << "mes " << m << ", servicio " << s;
          }
          produccion += b.ProduccionFV[m];
        }
        EXPECT_GT(produccion, 0);
        for (const float emisiones : {b.EmisionesACS[0], b.EmisionesCalefaccion[0], b.EmisionesRefrigeracion[0],
                                      b.EmisionesVentilacion[0], b.EmisionesIlu[0]})
          EXPECT_GE(emisiones, 0.0f);
        EXPECT_GT(b.EmisionesTotales, 0.0f);
        // The results window reads the building's and the reference's
        // figures of its own table back: none is read as letters.
        TablaReferencia tabla;
        tabla.RellenarTablaReferencia();
        host.Limpiar();
        for (int columna = 1; columna <= 2; ++columna)
          for (int fila = 1; fila < TablaReferencia::NumFilas; ++fila)
            FunBas->TextoANumero(tabla.Cells[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)]);
        EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
        ++calificadas;
        continue;
      }
      // Covered whole: from here on, at every power, not rated and one
      // message that names the user's building and its photovoltaics.
      EXPECT_EQ(r, Certificacion::Resultado::Interrumpida) << "a larger field rated after a smaller one was not";
      EXPECT_FALSE(Viejo().TieneResultados());
      ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
      const std::string& texto = host.mensajes[0].texto;
      for (const char* parte : {"El cálculo del edificio «Base» ha terminado sin resultados: la energía solar "
                                "fotovoltaica (",
                                " kWh al año) compensa toda la electricidad", "no se muestra ninguna calificación"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
      EXPECT_EQ(texto.find("«Referencia»"), std::string::npos) << texto;
      EXPECT_EQ(texto.find("referencia"), std::string::npos) << texto;
      EXPECT_NE(texto.find("compensa toda la electricidad que consume y"), std::string::npos) << texto;
      if (desenlace.empty()) desenlace = SinCifra(texto);
      EXPECT_EQ(SinCifra(texto), desenlace);
    }
    EXPECT_GE(calificadas, 1) << "5 kWp are far from covering the building";
    EXPECT_FALSE(desenlace.empty()) << "500 kWp cover all the electricity of the building";
  }
}

// A month whose panels produce exactly the services' electricity, where a
// service's share of the production (production × its electricity / the
// total) comes out a rounding residue above its own electricity: 10,1 kWh
// of 51,6 (with 41,5 for another service) gives 51,6 × 10,1 / 51,6 =
// 10,100001 in single precision. Each service is credited with its own
// electricity to the last bit and takes nothing from the grid; with
// production to spare the same. Short of it, no service takes more than it
// uses, and together no more than the production.
TEST_F(FotovoltaicaQueLoCubreTodo, CreditoDelMesConResiduoDeRedondeo) {
  using namespace resultados;
  volatile float x = 10.1f, y = 41.5f;
  const float total = x + y;
  ASSERT_GT(total * x / total, x) << "the case must leave a residue above the service's electricity";
  struct Caso {
    int servicio, otro;
    bool terciario;
  };
  const Caso casos[] = {{FVACS, FVCalefaccion, true},          {FVCalefaccion, FVRefrigeracion, true},
                        {FVRefrigeracion, FVVentilacion, true}, {FVVentilacion, FVACS, true},
                        {FVIluminacion, FVACS, true},           {FVACS, FVVentilacion, false},
                        {FVVentilacion, FVRefrigeracion, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.servicio) + (c.terciario ? " terciario" : " vivienda"));
    ElectricidadServicios e{};
    e[static_cast<std::size_t>(c.servicio)] = x;
    e[static_cast<std::size_t>(c.otro)] = y;
    for (const float produccion : {total, 60.0f}) {
      const ElectricidadServicios credito = CreditosFotovoltaicos(produccion, e, c.terciario);
      for (std::size_t k = 0; k < e.size(); ++k) {
        EXPECT_EQ(credito[k], e[k]) << "servicio " << k << ", producción " << produccion;
        EXPECT_EQ(ElectricidadDeRed(e[k], credito[k]), 0.0f);
      }
    }
    const ElectricidadServicios parcial = CreditosFotovoltaicos(30.0f, e, c.terciario);
    float suma = 0;
    for (std::size_t k = 0; k < e.size(); ++k) {
      EXPECT_LE(parcial[k], e[k]);
      EXPECT_GE(parcial[k], 0.0f);
      suma += parcial[k];
    }
    EXPECT_LE(suma, 30.0f * (1 + 1e-6f));
  }
}


}  // namespace
