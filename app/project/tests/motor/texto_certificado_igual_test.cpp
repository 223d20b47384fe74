// An old text project keeps through a save what its own text says and
// brings nothing of the project open before: saved, it writes none of that
// project's pictures; an existing building certifies, prints and reopens as
// an existing building, and the certifier's surnames read from it are
// printed and kept.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/model/inicio.h"
#include "app/project/abrir.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "common/xml/xml.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;

class TextoCertificadoIgual : public prueba::ConDatosDelPrograma {
 protected:
  TextoCertificadoIgual() : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())) {}
  ~TextoCertificadoIgual() override {
    InstalarLectoresAnteriores(anteriores_);
    rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable());
  }

  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every table: the print's compliance check reads many.
    for (const auto& t : fs::directory_iterator(prueba::CarpetaProgramaConstruida() / "database")) {
      if (!t.is_regular_file()) continue;
      ASSERT_TRUE(CopiarDeLaConstruccion("database/" + t.path().filename().string()));
    }
    rtl::FijarCarpetaPrograma(Carpeta());
    rtl::FijarRaizDatos(Carpeta());
    fs::create_directories(Carpeta() / "proyectos");
    for (const char* f : {"una_zona.txt", "texto_v26.txt", "texto_v26_M.txt"})
      fs::copy_file(prueba::RaizFuentes() / "app/project/tests/fixtures" / f, Carpeta() / "proyectos" / f,
                    fs::copy_options::overwrite_existing);
    // What the writer takes from the main window.
    Ventana().PonerTexto("DateTimePicker1", "03/02/2026");
    Ventana().PonerFilas("SGCatastro", 1);
  }

  void Abrir(const fs::path& fichero) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(fichero.string(), "Nuevo");
    ASSERT_TRUE(abrir.Abierto()) << (host.mensajes.empty() ? "" : host.Textos().back());
  }

  void Guardar(const fs::path& fichero) {
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(fichero.string())) << ::testing::PrintToString(host.Textos());
  }

  // The base building certified, and what its certificate prints, by
  // variable name.
  std::map<std::string, std::string> CertificarEImprimir() {
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << (host.mensajes.empty() ? "" : host.Textos().front());
    EXPECT_TRUE(Gestor().ActivarEdificio("Viejo"));
    const DatosGenerales d = Activo().GetDatosGenerales();
    // As the print command does: the compliance check first (its result
    // files are printed), then the variables, the heading for what the
    // building is, whichever of the two buttons was pressed.
    const cumplimiento::ComprobacionHE1 he1 = cumplimiento::ComprobarHE1(Activo(), "Viejo");
    EXPECT_TRUE(he1.comprobado) << he1.motivo;
    ImpresorCertificado impresor;
    impresor.FigurasComprobacion = FigurasHE1{he1.limites.K, he1.limites.Klim, he1.limites.qsolA};
    VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
    modelo.NombreDocumento(Carpeta() / "proyectos" / "certificado.html");
    impresor.RellenarVariablesCertificado(modelo, TipoDocumento(false, "NUEVOS. PROYECTO", d.ModoTrabajo));
    std::map<std::string, std::string> v;
    for (const VBLE& x : modelo.ListaVariables) v.emplace(x.Nombre, x.Valor);
    return v;
  }

  OperacionesVentanaPrincipal operaciones_;

 private:
  LectoresAnteriores anteriores_;
};

// The picture texts a saved file carries anywhere: photo, plan.
std::pair<std::string, std::string> ImagenesGuardadas(const fs::path& fichero) {
  const std::string texto = prueba::Leer(fichero);
  const auto dentro = [&texto](const std::string& elemento) {
    const std::size_t a = texto.find("<" + elemento + ">");
    if (a == std::string::npos) return std::string();
    const std::size_t b = texto.find("</" + elemento + ">", a);
    return texto.substr(a, b == std::string::npos ? std::string::npos : b - a);
  };
  return {dentro("Imagen"), dentro("Plano")};
}

// A text project of each version band, opened over a project that has a
// photo and a plan, then saved: the file holds neither.
TEST_F(TextoCertificadoIgual, SuGuardadoNoEscribeLasImagenesDelAnterior) {
  struct Banda {
    const char* version;
    bool punto;  // the later bands end labels and section names with "."
  };
  for (const Banda& b : {Banda{"VORDA v_2.2", false}, Banda{"VORDA v2.3", true}, Banda{"VORDA v2.6", true},
                         Banda{"VORDA v6.1", true}}) {
    SCOPED_TRACE(b.version);
    Ventana().Imagen = "data:image/png;base64,iVBORw0KGgo=";
    Ventana().ImagenPixeles = {1, 2, 3};
    Ventana().Plano = "data:image/jpeg;base64,/9j/4AAQ";
    Ventana().PlanoPixeles = {4, 5};
    const std::string p = b.punto ? "." : "";
    const fs::path fichero = Carpeta() / "proyectos" / "corto.txt";
    prueba::Escribir(fichero, std::string("*[S] Version\r\n") + b.version + "\r\n** Seccion" + p + "\r\nDatos Generales" +
                                  p + "\r\n*[S] Modo trabajo: Existente/Nuevo" + p + "\r\nExistente\r\n*[S] Final" + p +
                                  "\r\n\r\n");
    ASSERT_NO_FATAL_FAILURE(Abrir(fichero));
    EXPECT_TRUE(Ventana().Imagen.empty());
    EXPECT_TRUE(Ventana().Plano.empty());
    const fs::path guardado = Carpeta() / "proyectos" / "corto.xml";
    ASSERT_NO_FATAL_FAILURE(Guardar(guardado));
    const auto [foto, plano] = ImagenesGuardadas(guardado);
    EXPECT_EQ(foto.find("base64"), std::string::npos) << foto;
    EXPECT_EQ(plano.find("base64"), std::string::npos) << plano;
  }
}

// Offices of version 2.3 and a block of version 2.6 with its improvement
// and the certifier's surnames, both existing, with a use profile and the
// default systems: certified and printed, saved, reopened, certified and
// printed again. The building stays existing (type, state, the document's
// heading), every figure, letter and scale is the same and the certifier's
// full name is printed both times.
TEST_F(TextoCertificadoIgual, ExistenteConSuNombreAntesYDespuesDeGuardar) {
  struct Caso {
    const char* fichero;
    int perfil;
    const char* nombre;  // printed: the name (and surnames), a blank, the surnames field left empty
  };
  for (const Caso& c : {Caso{"una_zona.txt", 3, " "}, Caso{"texto_v26.txt", 1, "Jordi Puig Serra "}}) {
    SCOPED_TRACE(c.fichero);
    ASSERT_NO_FATAL_FAILURE(Abrir(Carpeta() / "proyectos" / c.fichero));
    for (const char* n : {"Viejo", "Mejora_1"}) {
      Edificio* e = Gestor().GetEdificio(n);
      if (e == nullptr) continue;
      principal::AplicarPerfilUso(*e, principal::CodigoPerfilDeUso(c.perfil));
      DatosGenerales d = e->GetDatosGenerales();
      d.Equipos_Defecto = "SI";
      e->SetDatosGenerales(d);
    }
    const DatosGenerales leido = Gestor().GetEdificio("Viejo")->GetDatosGenerales();
    EXPECT_EQ(leido.TipoCertificado, "Existente");
    EXPECT_EQ(leido.ModoTrabajo, "Existente");
    const std::map<std::string, std::string> antes = CertificarEImprimir();
    ASSERT_FALSE(antes.empty());
    EXPECT_EQ(antes.at("TIPOCERTI"), "EXISTENTES");
    EXPECT_EQ(antes.at("NOMBRECERT"), c.nombre);

    // The main window's date shows the building's, which the save writes.
    Ventana().PonerTexto("DateTimePicker1", leido.Fecha);
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    ASSERT_NO_FATAL_FAILURE(Guardar(guardado));
    ASSERT_NO_FATAL_FAILURE(Abrir(guardado));
    const DatosGenerales reabierto = Gestor().GetEdificio("Viejo")->GetDatosGenerales();
    EXPECT_EQ(reabierto.TipoCertificado, "Existente");
    EXPECT_EQ(reabierto.ModoTrabajo, "Existente");
    const std::map<std::string, std::string> despues = CertificarEImprimir();
    // Heading, name, cadastral reference, legislation, figures, letters and
    // scales: the same document. Not the test lines of the visits, which
    // the current format does not carry.
    for (const auto& [nombre, valor] : antes) {
      if (nombre.rfind("PRUEBA", 0) == 0) continue;
      const auto it = despues.find(nombre);
      ASSERT_NE(it, despues.end()) << nombre;
      EXPECT_EQ(it->second, valor) << nombre;
    }
    EXPECT_EQ(despues.size(), antes.size());
    if (std::string(c.fichero) == "texto_v26.txt") {
      // The text's own reference and legislation, as the title page shows them.
      EXPECT_EQ(despues.at("REFCAT"), "0834567DF3803C0001XY");
      EXPECT_EQ(despues.at("NORM"), "NBE-CT-79");
    }
  }
}

}  // namespace
