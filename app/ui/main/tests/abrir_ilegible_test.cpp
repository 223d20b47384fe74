// "Abrir" on something that is no file to read: a folder, or a file its user
// may not read. One box says which, and the open project stays as it was.

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "app/ui/main/tests/ventana_prueba.h"

namespace {

namespace fs = std::filesystem;
using principal::prueba::VentanaPrincipalTest;

// Run by root, the test thread gives up for a while the capabilities that
// let root read any file, so that a file's permissions bite as they do for
// a user. False when that cannot be done.
class PermisosDeUsuario {
 public:
  PermisosDeUsuario() {
    if (::geteuid() != 0) {
      hecho_ = true;
      return;
    }
    cabecera_.version = _LINUX_CAPABILITY_VERSION_3;
    cabecera_.pid = 0;
    if (::syscall(SYS_capget, &cabecera_, antes_) != 0) return;
    __user_cap_data_struct sin[2];
    std::memcpy(sin, antes_, sizeof sin);
    for (const int c : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) sin[c / 32].effective &= ~(1u << (c % 32));
    hecho_ = restaurar_ = ::syscall(SYS_capset, &cabecera_, sin) == 0;
  }
  ~PermisosDeUsuario() {
    if (restaurar_) ::syscall(SYS_capset, &cabecera_, antes_);
  }
  PermisosDeUsuario(const PermisosDeUsuario&) = delete;
  PermisosDeUsuario& operator=(const PermisosDeUsuario&) = delete;
  bool Hecho() const { return hecho_; }

 private:
  __user_cap_header_struct cabecera_{};
  __user_cap_data_struct antes_[2]{};
  bool hecho_ = false, restaurar_ = false;
};

class AbrirCarpetaOIlegible : public VentanaPrincipalTest {
 protected:
  // The project open: a title of its own and a second building.
  void ProyectoAbierto() {
    EdificioCorrecto();
    DatosGenerales d = Activo().GetDatosGenerales();
    d.Edificio_Titulo = "Proyecto abierto";
    Activo().SetDatosGenerales(d);
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBDuplicar));
    // "¿Quiere guardar el proyecto?": no.
    host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) {
      return m.botones == rtl::Botones::YesNoCancel ? rtl::Respuesta::No : rtl::PrimerBoton(m.botones);
    };
    form->Show();
  }

  // "Abrir" on `ruta`: the one box shown besides the question.
  std::string Abrir(const fs::path& ruta) {
    host.Limpiar();
    host.FicheroAbrir(ruta.string());
    EXPECT_TRUE(ui::prueba::Pulsar(form->SBAbrir));
    std::vector<rtl::RecordingHost::MensajeMostrado> cajas;
    for (const auto& m : host.mensajes)
      if (m.botones != rtl::Botones::YesNoCancel) cajas.push_back(m);
    EXPECT_EQ(cajas.size(), 1u) << ::testing::PrintToString(host.Textos());
    if (cajas.empty()) return {};
    EXPECT_EQ(cajas[0].titulo, "No se abre ningún fichero nuevo");
    return cajas[0].texto;
  }

  void SigueComoEstaba(const std::string& caption, const std::string& nombreFichero) {
    EXPECT_EQ(form->Gestor->NumEdificios(), 2);
    EXPECT_TRUE(form->Gestor->EsActivo("Mejora_1"));
    EXPECT_EQ(form->Gestor->GetEdificio("Viejo")->GetDatosGenerales().Edificio_Titulo, "Proyecto abierto");
    EXPECT_EQ(form->Caption(), caption);
    EXPECT_EQ(form->NombreFichero, nombreFichero);
  }
};

// A folder whose name reads as a project, one without extension (the
// route of the old text projects), and files of both kinds that nobody may
// read.
TEST_F(AbrirCarpetaOIlegible, UnaCajaDiceQueEsYElProyectoSigue) {
  enum class Es { Carpeta, EnlaceACarpeta, Ilegible };
  struct Caso {
    const char* nombre;
    Es es;
    const char* motivo;
  };
  const Caso casos[] = {
      {"carpeta.xml", Es::Carpeta, "es una carpeta, no un fichero"},
      {"carpeta", Es::Carpeta, "es una carpeta, no un fichero"},
      // A link whose name reads as a project, to a folder.
      {"enlace.xml", Es::EnlaceACarpeta, "es una carpeta, no un fichero"},
      {"ilegible.xml", Es::Ilegible, "su usuario no tiene permiso para leerlo"},
      {"ilegible.txt", Es::Ilegible, "su usuario no tiene permiso para leerlo"},
  };
  ProyectoAbierto();
  const std::string caption = form->Caption(), nombreFichero = form->NombreFichero;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path ruta = carpeta_ / "proyectos" / c.nombre;
    if (c.es == Es::Carpeta) {
      fs::create_directories(ruta);
    } else if (c.es == Es::EnlaceACarpeta) {
      fs::create_directories(carpeta_ / "destino");
      fs::create_directory_symlink(carpeta_ / "destino", ruta);
    } else {
      std::ofstream(ruta) << "<?xml version=\"1.0\"?><DatosEnergeticosDelEdificio/>\n";
      fs::permissions(ruta, fs::perms::owner_write);  // written by its owner, read by nobody
    }
    std::string texto;
    {
      PermisosDeUsuario usuario;
      if (!usuario.Hecho()) GTEST_SKIP() << "no se pueden dejar los permisos de root para la prueba";
      texto = Abrir(ruta);
    }
    EXPECT_EQ(texto, "No se ha podido abrir «" + ruta.string() + "»: " + c.motivo +
                         ". El proyecto abierto no ha cambiado; elija un proyecto guardado con este programa.");
    SigueComoEstaba(caption, nombreFichero);
    fs::remove_all(ruta);
  }
}

}  // namespace
