// Hot-water schemes a project file may hold that the systems window does
// not make, and for which the hour would deliver nothing (a boiler without a
// store scheme, a water heater in a central system), book a store's heat
// unpaid (a store without a feed) or never leave water uncovered (a store
// whose set-points are 0): each is named in one message when the file opens,
// read as it stands, and refused by the check a certification runs before
// it calculates. A scheme the window makes opens and passes silently.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/project/tests/ayudas.h"

namespace {

struct Caso {
  const char* fichero;  // under fixtures/esquemas_acs/
  const char* sistema;
  const char* falta;    // what the message and the refusal say; "" for none
};

const Caso kCasos[] = {
    {"caldera_directo.xml", "Caldera de ACS del local", "la distribución «Directo» del generador «1 Caldera»"},
    {"calentador_central.xml", "Calentador comunitario", "un calentador de ACS sólo puede ser individual"},
    {"deposito_sin_alimentacion.xml", "Caldera con depósito", "tiene la alimentación «», que el programa no conoce"},
    {"consignas_cero.xml", "Caldera con depósito", "(alta 0 ºC, baja 0 ºC) no son mayores que 0"},
    {"caldera_deposito.xml", "Caldera con depósito", ""},
};

TEST(EsquemasNoProducibles, SeNombranAlAbrirYSeRechazanAlCertificar) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.fichero);
    Entorno en;
    const std::string ruta = RutaFixture(std::string("esquemas_acs/") + c.fichero);
    ASSERT_TRUE(en.Abrir(ruta));
    ASSERT_EQ(en.Activo().NumSistemasResidenciales(), 1);
    EXPECT_EQ(en.Activo().GetSistemaResidencial(0)->GetNombre(), c.sistema);
    const std::vector<motor::Rechazo> rechazos = instal::RechazosInstalaciones(en.Activo());
    if (std::string(c.falta).empty()) {
      EXPECT_TRUE(en.host.mensajes.empty()) << en.host.mensajes.front().texto;
      EXPECT_TRUE(rechazos.empty()) << rechazos.front().motivo;
      continue;
    }
    // One message at open, naming the file, the system and the fault.
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& texto = en.host.mensajes[0].texto;
    EXPECT_EQ(en.host.mensajes[0].titulo, "AVISO");
    for (const std::string& parte : {ruta, std::string("sistema «") + c.sistema + "»", std::string(c.falta),
                                     std::string("la certificación no se calcula con ellas")})
      EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    // The certification's check refuses it, once, where the user mends it.
    ASSERT_EQ(rechazos.size(), 1u);
    EXPECT_EQ(rechazos[0].sistema, c.sistema);
    EXPECT_EQ(rechazos[0].instalacion, 1);
    EXPECT_EQ(rechazos[0].ventana, "Instalaciones");
    EXPECT_NE(rechazos[0].motivo.find(c.falta), std::string::npos) << rechazos[0].motivo;
  }
}

// The file's texts are read as they stand: the open names them, it does not
// mend them behind the user's back.
TEST(EsquemasNoProducibles, SeLeenComoEstan) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("esquemas_acs/caldera_directo.xml")));
  const Instalaciones& i = *en.Activo().GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_EQ(i.Seleccion, "1 Caldera");
  EXPECT_EQ(i.Distribucion, "Directo");
  EXPECT_EQ(i.Alimentacion, "Alimentación agua red");
  EXPECT_FLOAT_EQ(i.QcalorCaldera1, 24.0f);
}

}  // namespace
