// The certification run over the buildings of a project and the reference
// building, with the tables and weather years the build lays out.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/funbas.h"

namespace {

// A host that reports the run cancelled after `permitidas` calls.
class HostQueCancela : public rtl::RecordingHost {
 public:
  int permitidas = 0;
  int llamadas = 0;
  bool ProcesarEventos() override { return ++llamadas <= permitidas; }
};

class Certificar : public prueba::ConDatosDelPrograma {
 protected:
  void Preparar(Edificio& e, int perfil) { proyecto_prueba::PrepararEdificio(e, perfil); }

  // "Viejo" and `mejoras` copies of it, the selector on `elegido`, with
  // `activo` active.
  void Proyecto(int perfil, int mejoras, int elegido, const std::string& activo) {
    Preparar(*Gestor().GetEdificio("Viejo"), perfil);
    for (int i = 0; i < mejoras; ++i) {
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
    }
    // The variants differ from the base building in their walls.
    for (int i = 1; i <= mejoras; ++i) proyecto_prueba::MejorarMuros(*Gestor().GetEdificio("Mejora_" + std::to_string(i)), i);
    Ventana().PonerIndice("RGEdificio", elegido);
    ASSERT_TRUE(Gestor().ActivarEdificio(activo));
  }

  const BaseCalculo& Bloque(const std::string& nombre) { return Gestor().GetEdificio(nombre)->GetCalculo()->Base(); }
};

TEST_F(Certificar, ProyectoResidencialConDosMejoras) {
  Proyecto(0, 2, 1, "Mejora_1");
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (host.mensajes.empty() ? "" : host.Textos().front());
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) {
    const BaseCalculo& b = Bloque(nombre);
    EXPECT_TRUE(b.TieneResultados()) << nombre;
    EXPECT_GT(b.EmisionesTotales, 0.0f) << nombre;
    EXPECT_GT(b.EPriNoRTotales, 0.0f) << nombre;
    for (const std::string* letra : {&b.LetraDemandaCalefaccion, &b.LetraEmisionesTotales, &b.LetraEPriNoRTotales,
                                     &b.LetraEmisionesACS, &b.LetraDemandaRefrigeracion})
      EXPECT_NE(letra->find_first_of("ABCDEFG"), std::string::npos) << nombre << " " << *letra;
    EXPECT_GT(b.LimiteAB[1], 0.0f) << nombre;
    EXPECT_GT(b.CEPNRENLIM, 0.0f) << nombre;
  }
  // Better walls, less heating.
  EXPECT_LT(Bloque("Mejora_2").DemandaCalefaccion[0], Bloque("Viejo").DemandaCalefaccion[0]);
  // No reference building for residential uses; the selector's building is active.
  EXPECT_EQ(Gestor().GetEdificio("Referencia"), nullptr);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_FALSE(certificacion.TabObjetoReferenciaVisible);
}

TEST_F(Certificar, CertificarDeNuevoDaLosMismosResultados) {
  Proyecto(0, 1, 0, "Viejo");
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  const BaseCalculo primera = Bloque("Mejora_1");
  Gestor().GetEdificio("Mejora_1")->InvalidarResultados();
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  const BaseCalculo segunda = Bloque("Mejora_1");
  EXPECT_EQ(primera.EmisionesTotales, segunda.EmisionesTotales);
  EXPECT_EQ(primera.EPriNoRTotales, segunda.EPriNoRTotales);
  EXPECT_EQ(primera.DemandaCalefaccion, segunda.DemandaCalefaccion);
  EXPECT_EQ(primera.LetraEmisionesTotales, segunda.LetraEmisionesTotales);
}

TEST_F(Certificar, EdificioTerciarioContraSuEdificioDeReferencia) {
  Proyecto(4, 1, 0, "Viejo");
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (host.mensajes.empty() ? "" : host.Textos().front());
  EXPECT_TRUE(certificacion.TabObjetoReferenciaVisible);
  Edificio* referencia = Gestor().GetEdificio("Referencia");
  ASSERT_NE(referencia, nullptr);
  const BaseCalculo& r = referencia->GetCalculo()->Base();
  EXPECT_TRUE(r.TieneResultados());
  // The reference building: the base building's envelope at the reference
  // values, no heat recovery.
  EXPECT_FLOAT_EQ(referencia->GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U, 0.75185764f);
  EXPECT_EQ(referencia->GetDatosGenerales().Eficiencia_recuperador, 0.0f);
  EXPECT_FLOAT_EQ(referencia->GetDatosGenerales().Iluminacion, 8.0f);
  for (const char* nombre : {"Viejo", "Mejora_1"}) {
    const BaseCalculo& b = Bloque(nombre);
    EXPECT_TRUE(b.TieneResultados()) << nombre;
    EXPECT_GT(b.RefEdificioEmisionesTotales, 0.0f) << nombre;
    EXPECT_GT(b.RefEdificioEnergiaIluminacion, 0.0f) << nombre;
    // The tertiary scale is built from the reference indicators and the
    // building is rated against it.
    EXPECT_FLOAT_EQ(b.LimiteAB[1], b.RefEdificioDemandaCalefaccion * 0.4f) << nombre;
    EXPECT_NE(b.LetraEmisionesTotales.find_first_of("ABCDEFG"), std::string::npos) << nombre;
    // The variants keep their own general data.
    EXPECT_FLOAT_EQ(Gestor().GetEdificio(nombre)->GetDatosGenerales().Eficiencia_recuperador, 0.6f);
  }
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
}

TEST_F(Certificar, LosEdificiosConResultadosSePasanPorAlto) {
  Proyecto(4, 2, 2, "Mejora_2");
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) {
    BaseCalculo b = Bloque(nombre);
    b.EmisionesTotales = 7;
    b.DemandaCalefaccion[0] = 20;
    b.LetraEmisionesTotales = "Z";
    Gestor().GetEdificio(nombre)->GetCalculo()->Base() = b;
  }
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  EXPECT_EQ(Gestor().GetEdificio("Referencia"), nullptr);
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) EXPECT_EQ(Bloque(nombre).LetraEmisionesTotales, "Z");
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
}

TEST_F(Certificar, SinEdificioElegidoVuelveElActivoDeAntes) {
  Proyecto(0, 2, -1, "Mejora_1");
  for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2"}) {
    BaseCalculo b = Bloque(nombre);
    b.EmisionesTotales = 7;
    b.DemandaCalefaccion[0] = 20;
    Gestor().GetEdificio(nombre)->GetCalculo()->Base() = b;
  }
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
}

TEST_F(Certificar, UnaCertificacionCanceladaDetieneElRecorrido) {
  Proyecto(0, 2, 0, "Mejora_2");
  HostQueCancela cancela;
  cancela.permitidas = 0;  // cancelled while the first building runs
  rtl::HostActual actual(cancela);
  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Cancelada);
  EXPECT_TRUE(Bloque("Viejo").TieneResultados());
  EXPECT_FALSE(Bloque("Mejora_1").TieneResultados());
  EXPECT_FALSE(Bloque("Mejora_2").TieneResultados());
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));  // the selector's building
}

TEST_F(Certificar, UnFalloDetieneElRecorridoYDevuelveElEdificio) {
  Proyecto(4, 1, 1, "Mejora_1");
  std::filesystem::remove(Database("Defecto.xml"));
  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Interrumpida);
  EXPECT_TRUE(host.Mostrado("Defecto.xml"));
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_FALSE(Bloque("Mejora_1").TieneResultados());
}

TEST_F(Certificar, EdificioDeReferenciaDeUnaMejora) {
  Proyecto(3, 2, 0, "Mejora_2");
  Edificio& mejora = *Gestor().GetEdificio("Mejora_2");
  DatosGenerales d = mejora.GetDatosGenerales();
  d.PerdPresionToma = 50;
  d.WRecuperadorr = 80;
  mejora.SetDatosGenerales(d);
  const DatosGenerales antes = mejora.GetDatosGenerales();
  Certificacion certificacion;
  float v[5] = {-1, -1, -1, -1, -1};
  ASSERT_TRUE(certificacion.CalcularEdificioReferencia(&v[0], &v[1], &v[2], &v[3], &v[4]));
  EXPECT_GT(v[0], 0.0f);
  EXPECT_GE(v[1], 0.0f);
  EXPECT_GT(v[2], 0.0f);
  EXPECT_GT(v[3], 0.0f);
  EXPECT_EQ(v[3], v[4]);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
  EXPECT_TRUE(mejora.GetDatosGenerales() == antes);
  const DatosGenerales ref = Gestor().GetEdificio("Referencia")->GetDatosGenerales();
  EXPECT_EQ(ref.PerdPresionToma, 0.0f);
  EXPECT_EQ(ref.WRecuperadorr, 0.0f);
  EXPECT_EQ(ref.PerfilUso, 3);
  // The reference building has the base building's walls, not the variant's.
  EXPECT_FLOAT_EQ(Gestor().GetEdificio("Referencia")->GetRecinto(0)->Muro_ext_norte_m2[0], 25.0f);
  // A second call replaces the reference building.
  float w[5];
  ASSERT_TRUE(certificacion.CalcularEdificioReferencia(&w[0], &w[1], &w[2], &w[3], &w[4]));
  EXPECT_EQ(w[0], v[0]);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
}

}  // namespace
