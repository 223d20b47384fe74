// Hot-water schemes a project file may hold that the systems window does
// not make, and for which the hour would deliver nothing (a boiler without a
// store scheme, a water heater in a central system), book a store's heat
// unpaid (a store without a feed), hand out water too cool for use (a store
// whose set-points the window's edits refuse) or heat the draw twice (a
// central system beside an individual one): each is named in one message
// when the file opens, read as it stands, and refused once by the check a
// certification runs before it calculates, naming the system and the field
// to mend. A scheme the window makes opens and passes silently.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/project/tests/ayudas.h"
#include "platform/rtl/ficheros.h"

namespace {

struct Caso {
  const char* fichero;  // under fixtures/esquemas_acs/
  const char* sistema;  // the system named; the file's last
  const char* falta;    // what the message and the refusal say; "" for none
  const char* campo = "Tipo de generador, distribución y alimentación";  // the field to mend
  int sistemas = 1;     // systems of the file
};

const Caso kCasos[] = {
    {"caldera_directo.xml", "Caldera de ACS del local", "la distribución «Directo» del generador «1 Caldera»"},
    {"calentador_central.xml", "Calentador comunitario", "un calentador de ACS sólo puede ser individual"},
    {"deposito_sin_alimentacion.xml", "Caldera con depósito", "tiene la alimentación «», que el programa no conoce"},
    {"consignas_20_15.xml", "Caldera con depósito",
     "las temperaturas de consigna del depósito (alta 20 ºC, baja 15 ºC) están fuera de lo que acepta "
     "la ventana de sistemas (alta de 46 ºC a 90 ºC, baja de 45 ºC a 90 ºC): el depósito daría el agua "
     "más fría de lo que se usa",
     "Temp. consigna alta (ºC) y baja (ºC)"},
    {"acs_central_e_individual.xml", "Caldera comunitaria",
     "es una instalación centralizada de ACS y el edificio tiene también una individual (sistema «Caldera del "
     "local»): el ACS se calentaría más de una vez",
     "Tipología instalación", 2},
    // The block's two dwelling types on individual boilers and a central one
    // besides: the central unit is no dwelling's, and the double hot water
    // is the one reason.
    {"bloque_central_e_individual.xml", "Caldera comunitaria",
     "es una instalación centralizada de ACS y el edificio tiene también una individual (sistema «ACS individual "
     "A»): el ACS se calentaría más de una vez",
     "Tipología instalación", 3},
    {"caldera_deposito.xml", "Caldera con depósito", ""},
};

TEST(EsquemasNoProducibles, SeNombranAlAbrirYSeRechazanAlCertificar) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.fichero);
    Entorno en;
    const std::string ruta = RutaFixture(std::string("esquemas_acs/") + c.fichero);
    ASSERT_TRUE(en.Abrir(ruta));
    ASSERT_EQ(en.Activo().NumSistemasResidenciales(), c.sistemas);
    EXPECT_EQ(en.Activo().GetSistemaResidencial(c.sistemas - 1)->GetNombre(), c.sistema);
    const std::vector<motor::Rechazo> rechazos = instal::RechazosInstalaciones(en.Gestor());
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
    EXPECT_EQ(rechazos[0].campo, c.campo);
    EXPECT_NE(rechazos[0].motivo.find(c.falta), std::string::npos) << rechazos[0].motivo;
    const std::string caja = motor::TextoRechazo(rechazos);
    for (const std::string& parte : {std::string("sistema \"") + c.sistema + "\"",
                                     std::string("campo \"") + c.campo + "\"", std::string(c.falta)})
      EXPECT_NE(caja.find(parte), std::string::npos) << parte << "\n" << caja;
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

// A store's set-points written 0, as earlier versions wrote the ones they
// left out: named at open, each takes what a new installation gets in the
// window, and the scheme is refused by nothing.
TEST(EsquemasNoProducibles, ConsignasCeroSeNombranYTomanLasDeUnaNueva) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("esquemas_acs/consignas_cero.xml")));
  ASSERT_EQ(en.Activo().NumSistemasResidenciales(), 1);
  const SistemaResidencial& s = *en.Activo().GetSistemaResidencial(0);
  const Instalaciones& i = *s.GetInstalaciones(0);
  for (const char* hoja : {"TaltaD", "TbajaD"}) {
    SCOPED_TRACE(hoja);
    const std::optional<rangos::ValorNuevo> v = rangos::ValorNuevoEnInstalacion(s.GetTipoSistema(), i, hoja);
    ASSERT_TRUE(v.has_value());
    const rangos::Campo<Instalaciones>* campo = nullptr;
    for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion())
      if (c.hoja == std::string(hoja)) campo = &c;
    ASSERT_NE(campo, nullptr);
    EXPECT_FLOAT_EQ(i.*campo->real, v->valor);
    bool nombrada = false;
    for (const std::string& a : en.anotados)
      nombrada = nombrada || (a.find(std::string(hoja) + ": sistema «Caldera con depósito», " + campo->rotulo +
                                     ": 0 ºC no está entre") != std::string::npos &&
                              a.find("se toma un valor de: " + creible::Texto(v->valor) + " ºC") != std::string::npos);
    EXPECT_TRUE(nombrada) << ::testing::PrintToString(en.anotados);
  }
  // The window's new boiler store: 60 ºC above, 45 ºC below.
  EXPECT_FLOAT_EQ(i.TaltaD, 60.0f);
  EXPECT_FLOAT_EQ(i.TbajaD, 45.0f);
  const std::vector<motor::Rechazo> rechazos = instal::RechazosInstalaciones(en.Gestor());
  EXPECT_TRUE(rechazos.empty()) << rechazos.front().motivo;
}

// A long system name is quoted by its start and its length, both where a
// system is named on its own and where a central one is named beside an
// individual.
TEST(EsquemasNoProducibles, UnNombreLargoSeCitaCortado) {
  const std::string largo(100, 'C');
  const std::string citado = "sistema «" + std::string(40, 'C') + "… (100 caracteres)»";
  for (auto [fichero, nombre] : {std::pair{"caldera_directo.xml", "Caldera de ACS del local"},
                                 std::pair{"acs_central_e_individual.xml", "Caldera comunitaria"}}) {
    SCOPED_TRACE(fichero);
    std::string contenido = rtl::LeerFichero(RutaFixture(std::string("esquemas_acs/") + fichero)).value();
    const std::string de = std::string("<Nombre_sistema name=\"") + nombre + "\"/>";
    const std::size_t p = contenido.find(de);
    ASSERT_NE(p, std::string::npos);
    contenido.replace(p, de.size(), "<Nombre_sistema name=\"" + largo + "\"/>");
    Entorno en;
    CarpetaTemporal carpeta;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(fichero, contenido)));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& texto = en.host.mensajes[0].texto;
    EXPECT_NE(texto.find(citado), std::string::npos) << texto;
    EXPECT_EQ(texto.find(std::string(41, 'C')), std::string::npos) << texto;
  }
}

}  // namespace
