// "Borrar" after a run, through the main window: the buildings rated
// against the one deleted keep no figure, and "Guardar" says so and writes
// no result of theirs; a building nobody is rated against goes with its
// record only, and the save keeps every other figure without a word. The
// window's own steps around the deletion (the slot names, the building
// shown next) drop nothing more.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "common/xml/xml.h"

namespace principal::prueba {
namespace {

namespace fs = std::filesystem;
using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;

constexpr const char* kSlots[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3"};

class BorrarTrasCertificar : public VentanaQueCertifica {
 protected:
  void SetUp() override {
    VentanaQueCertifica::SetUp();
    if (HasFatalFailure()) return;
    tienda = carpeta / "proyectos" / "tienda_borrar.xml";
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures/local_comercial.xml", tienda,
                  fs::copy_options::overwrite_existing);
  }
  void TearDown() override {
    VentanaQueCertifica::TearDown();
    std::error_code ec;
    for (const char* n : {"tienda_borrar.xml", "borrado.xml", "certificado_borrar.xml"})
      fs::remove(carpeta / "proyectos" / n, ec);
  }

  std::string Mensajes() const { return ::testing::PrintToString(host.Textos()); }

  // The shop, "Duplicar" of it, the shop again with "Añadir" and "Duplicar"
  // of that one: the base, its improvement, the added shop, its copy. Each
  // copy with a better split, so that every building rates apart.
  void Preparar() {
    NuevaVentana();
    host.FicheroAbrir(tienda.string());
    ASSERT_TRUE(Pulsar(form->SBAbrir));
    ASSERT_EQ(form->NombreFichero, tienda.string()) << Mensajes();
    ASSERT_TRUE(Pulsar(form->SBDuplicar)) << Mensajes();
    host.Limpiar();
    host.FicheroAbrir(tienda.string());
    ASSERT_TRUE(Pulsar(form->SpeedButton4)) << Mensajes();
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 2));
    ASSERT_TRUE(Pulsar(form->SBDuplicar)) << Mensajes();
    ASSERT_EQ(form->Gestor->NumEdificios(), 4);
    ASSERT_TRUE(form->Gestor->GetEdificio("Mejora_2")->Anadido());
    for (const char* n : {"Mejora_1", "Mejora_3"}) {
      Edificio& e = *form->Gestor->GetEdificio(n);
      ASSERT_GT(e.NumSistemasResidenciales(), 0);
      Instalaciones& s = *e.GetSistemaResidencial(0)->GetInstalaciones(0);
      s.WeCalor1 *= 0.8f;
      s.WeFrio1 *= 0.8f;
      e.InvalidarResultados();
    }
    host.Limpiar();
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa) << Mensajes();
    for (const char* n : kSlots) ASSERT_TRUE(form->Gestor->GetEdificio(n)->GetCalculo()->Base().TieneResultados()) << n;
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
  }

  fs::path tienda;
};

// Each building deleted after the run, as the certifier does it: chosen in
// the selector, "Borrar", "Sí", "Guardar"; in the session of the run, and
// after the certified project was saved and opened again.
TEST_F(BorrarTrasCertificar, LoCalificadoFrenteAlBorradoNoSeGuarda) {
  struct Caso {
    int borrado;
    const char* perdidos;  // the save's word, or none
    std::vector<bool> conCifras;  // each slot's figures in the save
  };
  const Caso casos[] = {
      // The base: its improvement is the base now, rated against a reference
      // of the building deleted.
      {0, "«Base»", {false, true, true}},
      {1, nullptr, {true, true, true}},  // the improvement: nobody's base
      // The added shop: its copy is a base now.
      {2, "«Mejora_2»", {true, true, false}},
      {3, nullptr, {true, true, true}},  // the added shop's copy
  };
  const fs::path guardado = carpeta / "proyectos" / "borrado.xml";
  const fs::path certificado = carpeta / "proyectos" / "certificado_borrar.xml";
  for (const bool reabierto : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(kSlots[c.borrado]) + (reabierto ? ", reabierto" : ""));
      ASSERT_NO_FATAL_FAILURE(Preparar());
      if (reabierto) {
        // Saved with the run's figures and opened again: the figures the file
        // keeps go the same way.
        host.FicheroGuardar(certificado.string());
        ASSERT_TRUE(Pulsar(form->SBGuardar));
        ASSERT_TRUE(host.Textos().empty()) << Mensajes();
        NuevaVentana();
        host.FicheroAbrir(certificado.string());
        ASSERT_TRUE(Pulsar(form->SBAbrir));
        ASSERT_TRUE(host.Textos().empty()) << Mensajes();
        for (const char* n : kSlots) ASSERT_NE(form->Gestor->GetEdificio(n)->GetCifrasLeidas(), nullptr) << n;
      }
      ASSERT_TRUE(ElegirItem(form->RGEdificio, c.borrado));
      host.Limpiar();
      host.Responder(rtl::Respuesta::Yes);
      ASSERT_TRUE(Pulsar(form->SBBorrar));
      ASSERT_EQ(form->Gestor->NumEdificios(), 3);
      // The window shows another building, as after any deletion.
      ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
      ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));

      host.Limpiar();
      fs::remove(guardado);
      host.FicheroGuardar(guardado.string());
      ASSERT_TRUE(Pulsar(form->SBGuardar));
      ASSERT_TRUE(fs::exists(guardado)) << Mensajes();
      std::vector<std::string> palabra;
      if (c.perdidos != nullptr)
        palabra.push_back(std::string("No se han guardado los resultados: los de ") + c.perdidos +
                          " se perdieron al borrar un edificio; se calcularán de nuevo en «Certificación».");
      EXPECT_EQ(host.Textos(), palabra);

      XMLResults r;
      const XMLNode raiz = XMLNode::openFileHelper(guardado, "DatosEnergeticosDelEdificio", &r);
      const XMLNode datos = raiz.getChildNode("DatosPersonalizados");
      ASSERT_EQ(datos.nChildNode("Vorda"), 3);
      for (int k = 0; k < 3; ++k) {
        const bool tiene = datos.getChildNode("Vorda", k).createXMLStdString().find("WEnergiaFinalVent") !=
                           std::string::npos;
        EXPECT_EQ(tiene, c.conCifras[static_cast<std::size_t>(k)]) << "edificio " << k;
      }
      // The certificate's results and measure records: whole, or none where
      // a figure was lost.
      const XMLNode base = datos.getChildNode("Vorda");
      const bool entero = c.perdidos == nullptr;
      EXPECT_EQ(!base.getChildNode("Indicadores").isEmpty(), entero);
      const XMLNode medidas = base.getChildNode("MedidasMejora");
      for (int m = 0; m < medidas.nChildNode("MedidaMejora"); ++m)
        EXPECT_EQ(!medidas.getChildNode("MedidaMejora", m).getChildNode("Indicadores").isEmpty(), entero) << m;
      if (entero) {
        EXPECT_GT(medidas.nChildNode("MedidaMejora"), 0);
      }
    }
  }
}

}  // namespace
}  // namespace principal::prueba
