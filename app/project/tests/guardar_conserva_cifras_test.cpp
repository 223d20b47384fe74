// A save keeps the figures of a run the project still holds, from any
// window: a certified save reopened and saved again as the main window
// saves (no results window, no run) is the same file, every result leaf
// with it, and the certificate converter takes it; a descriptive edit keeps
// them; an edit a run reads drops them all, as a fresh save without a run
// has none.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/project/cifras_leidas.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "common/xml/xml.h"
#include "platform/os/procesos.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kEdificios[] = {"Viejo", "Mejora_1", "Mejora_2"};

// The leaves and sections of a save that only a run's figures write.
constexpr const char* kDelCalculo[] = {"<Indicadores>", "<Calificacion>", "<DatosBalance>", "UCTE_Muro_ext_W_m2K",
                                       "WEnergiaFinalVent", "CaleTotalProducido_1", "IntercambioAire>"};

using prueba::ConvertirCertificado;

XMLNode Vorda(const fs::path& fichero, int k) {
  XMLResults r;
  return XMLNode::openFileHelper(fichero, "DatosEnergeticosDelEdificio", &r)
      .getChildNode("DatosPersonalizados")
      .getChildNode("Vorda", k);
}

class GuardarConservaLasCifras : public prueba::GuardadosDelPrograma {
 protected:
  // The road's shop with two variants of its own (a better wall, a better
  // split), each with its measure's name, certified.
  void TiendaCertificada() {
    const fs::path copia = Proyecto("local_comercial.xml");
    fs::copy_file(prueba::RaizFuentes() / "app/tests/recorrido/fixtures/local_comercial.xml", copia,
                  fs::copy_options::overwrite_existing);
    Abrir(copia);
    NombrarCertificador();
    for (int k = 1; k <= 2; ++k) {
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
      Edificio& v = Activo();
      DatosGenerales d = v.GetDatosGenerales();
      d.MedidaMejora = k == 1 ? "Fachada aislada" : "Split más eficiente";
      v.SetDatosGenerales(d);
      if (k == 1) {
        v.GetComposicion(0)->U *= 0.5f;
      } else {
        Instalaciones& s = *v.GetSistemaResidencial(0)->GetInstalaciones(0);
        s.WeCalor1 *= 0.8f;
        s.WeFrio1 *= 0.8f;
      }
      v.InvalidarResultados();
    }
    ASSERT_NO_FATAL_FAILURE(Certificar());
  }
};

// Certified and saved from the results window, reopened (no building holds
// a run now, each holds its file's figures) and saved from the main window:
// the same file, byte for byte, so every result leaf of the three buildings
// (the base's closing sections, each variant's measure record, every system
// record's results, the code-method U values) is there, and the converter
// writes the exchange file from it. A run in the session saved from the
// main window writes the same file too.
TEST_F(GuardarConservaLasCifras, ReabiertoYGuardadoSinCambiosGuardaCadaHojaYSeConvierte) {
  ASSERT_NO_FATAL_FAILURE(TiendaCertificada());
  const fs::path certificado = Proyecto("certificado.xml");
  const std::string original = GuardarCertificado(certificado);
  for (const char* hoja : kDelCalculo) ASSERT_NE(original.find(hoja), std::string::npos) << hoja;
  ASSERT_EQ(Vorda(certificado, 0).getChildNode("MedidasMejora").nChildNode("MedidaMejora"), 2);

  // The session's own run, saved from the main window.
  EXPECT_EQ(GuardarComoLaVentanaPrincipal(Proyecto("en_la_sesion.xml")), original);

  Abrir(certificado);
  for (const char* n : kEdificios) {
    const Edificio* e = Gestor().GetEdificio(n);
    ASSERT_NE(e, nullptr) << n;
    EXPECT_FALSE(e->GetCalculo()->Base().TieneResultados()) << n;
    EXPECT_NE(e->GetCifrasLeidas(), nullptr) << n;
  }
  const fs::path reabierto = Proyecto("reabierto.xml");
  const std::string guardado = GuardarComoLaVentanaPrincipal(reabierto);
  EXPECT_TRUE(host.Textos().empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(guardado, original);

  const os::Resultado r = ConvertirCertificado(reabierto, Proyecto("reabierto_certi.xml"));
  EXPECT_TRUE(r.Correcto()) << r.error << "\n" << r.errores;
  EXPECT_TRUE(fs::exists(Proyecto("reabierto_certi.xml")));
  // Reopened once more and saved again: still the same.
  Abrir(reabierto);
  EXPECT_EQ(GuardarComoLaVentanaPrincipal(Proyecto("otra_vez.xml")), original);
}

// Reopened, what no run reads is edited (the certifier, a measure's name,
// an observation): the figures stay, the edits are saved. Then a figure a
// run reads (the variant's wall): no building's figures are saved, nor any
// of the run's leaves, and the converter refuses the file as it refuses a
// project never certified.
TEST_F(GuardarConservaLasCifras, UnaEdicionDescriptivaLasConservaYUnaQueCambiaUnaCifraNo) {
  ASSERT_NO_FATAL_FAILURE(TiendaCertificada());
  const fs::path certificado = Proyecto("certificado.xml");
  {
    RegistroFuenteResultados ventanaDeResultados;
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(certificado.string()));
  }
  Abrir(certificado);
  {
    DatosGenerales d = Gestor().GetEdificio("Viejo")->GetDatosGenerales();
    d.Certificador_Nombre = "Marta Elena";
    d.NumeroObservaciones = 1;
    d.FechaObservacion1 = "04/02/2026";
    Gestor().GetEdificio("Viejo")->SetDatosGenerales(d);
    DatosGenerales m = Gestor().GetEdificio("Mejora_1")->GetDatosGenerales();
    m.MedidaMejora = "Fachada con SATE";
    Gestor().GetEdificio("Mejora_1")->SetDatosGenerales(m);
  }
  for (const char* n : kEdificios) ASSERT_NE(Gestor().GetEdificio(n)->GetCifrasLeidas(), nullptr) << n;
  const fs::path descriptivo = Proyecto("descriptivo.xml");
  const std::string texto = GuardarComoLaVentanaPrincipal(descriptivo);
  EXPECT_NE(texto.find("Marta Elena"), std::string::npos);
  EXPECT_NE(texto.find("<Nombre>Fachada con SATE</Nombre>"), std::string::npos);
  EXPECT_NE(texto.find("<Fecha>04/02/2026</Fecha>"), std::string::npos);
  // Every section of the run's figures as the certified save wrote it.
  for (int k = 0; k < 3; ++k) {
    const XMLNode antes = Vorda(certificado, k), ahora = Vorda(descriptivo, k);
    for (const char* s : {"Instalaciones", "Sistemas", "Indicadores", "IndicadoresReferencia", "Tablas", "Escalas",
                          "Calificacion", "DatosBalance", "ResultadosBalance", "OtrosIndicadores", "Muros",
                          "Cubiertas", "Suelos"})
      EXPECT_EQ(ahora.getChildNode(s).createXMLStdString(), antes.getChildNode(s).createXMLStdString())
          << k << " " << s;
  }
  for (int m = 0; m < 2; ++m)
    for (const char* s : {"Indicadores", "Calificacion"}) {
      auto medida = [&](const fs::path& f) {
        return Vorda(f, 0).getChildNode("MedidasMejora").getChildNode("MedidaMejora", m).getChildNode(s);
      };
      EXPECT_FALSE(medida(certificado).isEmpty());
      EXPECT_EQ(medida(descriptivo).createXMLStdString(), medida(certificado).createXMLStdString()) << m << " " << s;
    }
  EXPECT_TRUE(ConvertirCertificado(descriptivo, Proyecto("descriptivo_certi.xml")).Correcto());

  // A figure a run reads, in the variant: the project has no complete run.
  Edificio& variante = *Gestor().GetEdificio("Mejora_1");
  variante.GetComposicion(0)->U *= 0.9f;
  variante.InvalidarResultados();
  EXPECT_EQ(variante.GetCifrasLeidas(), nullptr);
  EXPECT_NE(Gestor().GetEdificio("Viejo")->GetCifrasLeidas(), nullptr);
  const fs::path cambiado = Proyecto("cambiado.xml");
  const std::string sin = GuardarComoLaVentanaPrincipal(cambiado);
  EXPECT_EQ(host.Textos(),
            std::vector<std::string>{"No se han guardado los resultados: el cálculo no está completo."});
  // No section and no system record of any run's results; the edited
  // variant holds none of its own figures, the base and the other variant
  // keep theirs (their data are as read).
  for (const char* hoja : {"<Indicadores>", "<Calificacion>", "<DatosBalance>", "CaleTotalProducido_1"})
    EXPECT_EQ(sin.find(hoja), std::string::npos) << hoja;
  auto suyas = [&](const fs::path& f, int k) {
    const std::string v = Vorda(f, k).createXMLStdString();
    int n = 0;
    for (const char* hoja : {"UCTE_Muro_ext_W_m2K", "WEnergiaFinalVent", "<IntercambioAire>"})
      n += v.find(hoja) != std::string::npos ? 1 : 0;
    return n;
  };
  EXPECT_EQ(suyas(cambiado, 0), 3);
  EXPECT_EQ(suyas(cambiado, 1), 0);
  EXPECT_EQ(suyas(cambiado, 2), 3);
  const os::Resultado r = ConvertirCertificado(cambiado, Proyecto("cambiado_certi.xml"));
  EXPECT_EQ(r.codigo, 1);
  EXPECT_NE(r.errores.find(" no tiene los resultados de un cálculo"), std::string::npos) << r.errores;
  EXPECT_FALSE(fs::exists(Proyecto("cambiado_certi.xml")));

  // Every building edited: nothing of any run is saved.
  for (const char* n : {"Viejo", "Mejora_2"}) {
    Gestor().GetEdificio(n)->GetComposicion(0)->U *= 0.9f;
    Gestor().GetEdificio(n)->InvalidarResultados();
  }
  const fs::path ninguna = Proyecto("sin_cifras.xml");
  const std::string texto2 = GuardarComoLaVentanaPrincipal(ninguna);
  for (const char* hoja : kDelCalculo) EXPECT_EQ(texto2.find(hoja), std::string::npos) << hoja;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(suyas(ninguna, k), 0) << k;
}

// A certified save whose variant was put by hand at another altitude: the
// variant names its base, so the open takes it to its base's place and
// names it; what it is rated on is not what the file's figures were worked
// out on, so none is saved again, whichever building the note was about,
// and the converter refuses the file until it is certified.
TEST_F(GuardarConservaLasCifras, UnaAperturaQueNombraAlgoNoConservaNinguna) {
  ASSERT_NO_FATAL_FAILURE(TiendaCertificada());
  const fs::path certificado = Proyecto("certificado.xml");
  {
    RegistroFuenteResultados ventanaDeResultados;
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(certificado.string()));
  }
  std::string texto = prueba::Leer(certificado);
  const std::size_t segundo = texto.find("<Vorda", texto.find("<Vorda") + 1);
  ASSERT_NE(segundo, std::string::npos);
  const std::string asnm = "<asnm name=\"23\"/>";
  const std::size_t donde = texto.find(asnm, segundo);
  ASSERT_NE(donde, std::string::npos);
  texto.replace(donde, asnm.size(), "<asnm name=\"40\"/>");
  const fs::path tocado = Proyecto("a_mano.xml");
  prueba::Escribir(tocado, texto);

  const std::vector<std::string> avisos = AbrirGuardado(tocado);
  ASSERT_EQ(avisos.size(), 1u) << ::testing::PrintToString(avisos);
  EXPECT_NE(avisos[0].find("no está donde su edificio base «Base»"), std::string::npos) << avisos[0];
  EXPECT_FALSE(Gestor().GetEdificio("Mejora_1")->Anadido());
  EXPECT_EQ(Gestor().GetEdificio("Mejora_1")->GetLocalizacion().asnm, 23);
  for (const char* n : kEdificios) EXPECT_EQ(Gestor().GetEdificio(n)->GetCifrasLeidas(), nullptr) << n;
  const fs::path guardado = Proyecto("a_mano_guardado.xml");
  const std::string sin = GuardarComoLaVentanaPrincipal(guardado);
  for (const char* hoja : kDelCalculo) EXPECT_EQ(sin.find(hoja), std::string::npos) << hoja;
  EXPECT_EQ(ConvertirCertificado(guardado, Proyecto("a_mano_certi.xml")).codigo, 1);
}

}  // namespace
