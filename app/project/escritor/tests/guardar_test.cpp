// The save command: the dialog and the name written, the file, saves that
// fail, the building active afterwards, and the certificate with stand-ins
// of the converter and the filler.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/project/escritor/guardar.h"
#include "platform/os/procesos.h"
#include "escritor_prueba.h"
#include "platform/rtl/ficheros.h"

namespace prueba_escritor {
namespace {

std::string Leer(const fs::path& f) { return rtl::LeerFichero(f).value_or("<sin fichero>"); }

// Files of a folder whose name holds ".tmp" (a write's temporary files).
int Temporales(const fs::path& carpeta) {
  int n = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(carpeta, ec))
    if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
  return n;
}

// The main window's state the save may change.
struct EstadoVentana {
  std::string caption, fichero, carpeta;
  bool certificado;
  bool operator==(const EstadoVentana&) const = default;
};
EstadoVentana Estado(const VentanaPrincipal& v) {
  return {v.Texto("Caption"), v.NombreFichero, v.UltimaCarpeta, v.GenerarCertificado};
}

// How a save command ended.
struct Salida {
  bool guardado;
  std::string fichero;
  EstadoCertificado certificado;
  bool Guardado() const { return guardado; }
  const std::string& Fichero() const { return fichero; }
  EstadoCertificado Certificado() const { return certificado; }
};

// Runs the save command with the dialog answering `elegido` ("" cancels).
Salida Guardar(Entorno& en, const std::string& elegido) {
  en.host.FicheroGuardar(elegido);
  TGuardar g;
  g.FormCreate();
  return {g.Guardado(), g.Fichero(), g.Certificado()};
}

TEST(TGuardar, NombreEscritoYVentana) {
  struct Caso {
    const char* elegido;
    const char* escrito;
  };
  const Caso casos[] = {{"casa", "casa.xml"},          {"casa.xml", "casa.xml"},        {"casa.txt", "casa.xml"},
                        {"casa.xml.txt", "casa.xml"},  {"casa.txt.old", "casa.xml"},    {"CASA.XML", "CASA.XML.xml"},
                        {"casa.TXT", "casa.TXT.xml"}};
  for (const Caso& c : casos) {
    Entorno en;
    // A folder whose name holds ".xml" and ".txt" stays as it is.
    const fs::path carpeta = en.carpeta.ruta / "obras.xml" / "b.txt";
    fs::create_directories(carpeta);
    en.ventana.PonerTexto("Caption", "Nuevo.xml");
    en.ventana.UltimaCarpeta = "/proyectos";
    const Salida g = Guardar(en, (carpeta / c.elegido).string());
    const std::string escrito = (carpeta / c.escrito).string();
    EXPECT_TRUE(g.Guardado()) << c.elegido;
    EXPECT_EQ(g.Fichero(), escrito);
    EXPECT_TRUE(fs::is_regular_file(escrito)) << escrito;
    EXPECT_EQ(en.ventana.Texto("Caption"), escrito);
    EXPECT_EQ(en.ventana.NombreFichero, escrito);
    EXPECT_EQ(en.ventana.UltimaCarpeta, carpeta.string());
    ASSERT_EQ(en.host.dialogos.size(), 1u);
    EXPECT_EQ(en.host.dialogos[0].filtro, "Proyectos (*.xml)|*.xml");
    EXPECT_EQ(en.host.dialogos[0].nombreInicial, "Nuevo.xml");
    EXPECT_EQ(en.host.dialogos[0].carpetaInicial, "/proyectos");
    EXPECT_TRUE(en.host.mensajes.empty());
    EXPECT_EQ(g.Certificado(), EstadoCertificado::NoPedido);
  }
  EXPECT_EQ(TGuardar::NombreProyecto("C:\\obras.xml\\casa.txt"), "C:\\obras.xml\\casa.xml");
  EXPECT_EQ(TGuardar::NombreCertificado("/obras/casa.xml"), "/obras/casa_certi.xml");
}

TEST(TGuardar, DialogoCanceladoNoEscribeNada) {
  Entorno en;
  en.ventana.PonerTexto("Caption", "antes.xml");
  const EstadoVentana antes = Estado(en.ventana);
  en.Gestor().CrearMejora("Mejora_1");
  const Salida g = Guardar(en, "");
  EXPECT_FALSE(g.Guardado());
  EXPECT_EQ(Estado(en.ventana), antes);
  EXPECT_TRUE(en.Gestor().EsActivo("Mejora_1"));
  EXPECT_TRUE(en.host.mensajes.empty());
  EXPECT_EQ(Temporales(en.carpeta.ruta), 0);
}

// Buildings as the main window makes them for a new project.
void ComoProyectoNuevo(Edificio& e) {
  ConDatosGenerales(e, [](DatosGenerales& d) {
    d.Tiposimulacion = "Certificacion";
    d.PonerVentilacionPorDefecto();
    d.PonerRenovablesPorDefecto();
    d.PonerSolarTermicaPorDefecto();
    d.NVBloqueF = 1;
    d.Tipo = "Residencial";
    d.GradoProteccion = "Ninguna";
  });
}

TEST(TGuardar, FicheroSeAbreYSeGuardaIgual) {
  Entorno en;
  en.Gestor().CrearMejora("Mejora_1");
  en.Gestor().CrearMejora("Mejora_2");
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) ComoProyectoNuevo(en.Edif(n));
  const std::string f = (en.carpeta.ruta / "proyecto.xml").string();
  ASSERT_TRUE(Guardar(en, f).Guardado());
  const std::string bytes = Leer(f);
  EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatosEnergeticosDelEdificio>", 0), 0u);
  XMLResults r;
  XMLNode raiz = XMLNode::openFileHelper(f.c_str(), "DatosEnergeticosDelEdificio", &r);
  ASSERT_FALSE(raiz.isEmpty());
  EXPECT_EQ(Nombres(raiz), std::vector<std::string>{"DatosPersonalizados"});
  EXPECT_EQ(Nombres(raiz.getChildNode("DatosPersonalizados")), (std::vector<std::string>{"Vorda", "Vorda", "Vorda"}));
  // The file opens without a message, and saved again gives the same bytes.
  ASSERT_TRUE(en.Abrir(f));
  EXPECT_TRUE(en.host.mensajes.empty());
  en.Gestor().ActivarEdificio("Viejo");
  ASSERT_TRUE(Guardar(en, f).Guardado());
  const std::string otra = Leer(f);
  EXPECT_TRUE(otra == bytes);
  std::istringstream x(bytes), y(otra);
  int diferencias = 0;
  for (std::string a, b; std::getline(x, a) && std::getline(y, b);)
    if (a != b && diferencias++ < 5) ADD_FAILURE() << a << "\n" << b;
  EXPECT_EQ(Temporales(en.carpeta.ruta), 0);
}

// --- Saves that fail ------------------------------------------------------------------

// A stand-in converter that would show whether anything was started.
void Sustitutos(const fs::path& programa, std::initializer_list<const char*> nombres) {
  for (const char* n : nombres) {
    fs::copy_file(PV_SUSTITUTO, programa / n, fs::copy_options::overwrite_existing);
    fs::permissions(programa / n, fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST(TGuardar, GuardadoFallidoNoTocaNada) {
  enum Caso { SinCarpeta, EsCarpeta, ErrorDelEscritor };
  for (Caso caso : {SinCarpeta, EsCarpeta, ErrorDelEscritor}) {
    Entorno en;
    Sustitutos(en.carpeta.ruta, {"vorda2EPCv3", "lumaprint"});
    en.Gestor().CrearMejora("Mejora_1");
    en.ventana.PonerTexto("Caption", "antes.xml");
    en.ventana.NombreFichero = "antes.xml";
    en.ventana.UltimaCarpeta = "/antes";
    en.ventana.GenerarCertificado = true;
    const fs::path existente = en.carpeta.ruta / "existente.xml";
    std::ofstream(existente) << "contenido anterior";
    std::string elegido = existente.string();
    std::unique_ptr<CapaSuelta> capa;
    if (caso == SinCarpeta) elegido = (en.carpeta.ruta / "no_existe" / "casa.xml").string();
    if (caso == EsCarpeta) {
      fs::create_directories(en.carpeta.ruta / "carpeta.xml");
      elegido = (en.carpeta.ruta / "carpeta.xml").string();
    }
    if (caso == ErrorDelEscritor) capa = std::make_unique<CapaSuelta>(en.Edif("Viejo"));
    const EstadoVentana antes = Estado(en.ventana);
    const Salida g = Guardar(en, elegido);
    SCOPED_TRACE(caso);
    EXPECT_FALSE(g.Guardado());
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    EXPECT_EQ(en.host.mensajes[0].titulo, "Error al guardar el proyecto");
    const std::string& texto = en.host.mensajes[0].texto;
    const std::string inicio = "No se ha podido guardar el proyecto en «" + TGuardar::NombreProyecto(elegido) + "»: ";
    EXPECT_EQ(texto.rfind(inicio, 0), 0u) << texto;
    // What the disk holds is said: the file the save would have replaced is
    // kept; where there was none, none was made.
    const std::string queda =
        caso == ErrorDelEscritor ? ".\nEl fichero «" + existente.string() + "» que había en el disco sigue como estaba."
                                 : std::string(".\nNo se ha escrito nada en el disco.");
    EXPECT_TRUE(texto.size() > queda.size() && texto.compare(texto.size() - queda.size(), queda.size(), queda) == 0)
        << texto;
    EXPECT_EQ(Leer(existente), "contenido anterior");
    EXPECT_EQ(Temporales(en.carpeta.ruta), 0);
    EXPECT_EQ(Estado(en.ventana), antes);
    EXPECT_FALSE(fs::exists(en.carpeta.ruta / "vorda2EPCv3.registro"));  // nothing started
    EXPECT_TRUE(en.Gestor().EsActivo("Mejora_1"));
    EXPECT_EQ(g.Certificado(), EstadoCertificado::NoPedido);
  }
}

// A disk that fills up half way through the write (a limit on the size of
// the files this process writes): the save says so and that the file on the
// disk is as it was, and it is. Run in a child process, which the limit
// would otherwise stay with. Exit code 0: all held.
void GuardarConElDiscoLleno() {
  Entorno en;
  const fs::path existente = en.carpeta.ruta / "existente.xml";
  std::ofstream(existente) << "contenido anterior";
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit limite{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &limite);
  const Salida g = Guardar(en, existente.string());
  const std::string esperado = "No se ha podido guardar el proyecto en «" + existente.string() +
                               "»: no se ha podido escribir el fichero completo (¿disco lleno?).\nEl fichero «" +
                               existente.string() + "» que había en el disco sigue como estaba.";
  const bool dicho = en.host.mensajes.size() == 1 && en.host.mensajes[0].texto == esperado;
  const bool intacto = Leer(existente) == "contenido anterior" && Temporales(en.carpeta.ruta) == 0;
  std::exit(!g.Guardado() && dicho && intacto ? 0 : 1);
}

TEST(TGuardar, DiscoLlenoDiceQueElFicheroSigueComoEstaba) {
  EXPECT_EXIT(GuardarConElDiscoLleno(), ::testing::ExitedWithCode(0), "");
}

// --- The building active after a save ---------------------------------------------------

TEST(TGuardar, EdificioActivoTrasGuardar) {
  for (const char* activo : {"Mejora_2", "Referencia"}) {
    Entorno en;
    for (const char* n : {"Mejora_1", "Mejora_2", "Mejora_3"}) en.Gestor().CrearMejora(n);
    en.Gestor().CrearReferencia();
    ASSERT_TRUE(en.Gestor().ActivarEdificio(activo));
    EXPECT_TRUE(Guardar(en, (en.carpeta.ruta / "a.xml").string()).Guardado());
    EXPECT_TRUE(en.Gestor().EsActivo(activo)) << activo;
    // Also when the writer stops.
    CapaSuelta capa(en.Edif("Mejora_3"));
    EXPECT_FALSE(Guardar(en, (en.carpeta.ruta / "b.xml").string()).Guardado());
    EXPECT_TRUE(en.Gestor().EsActivo(activo)) << activo;
  }
}

// --- The certificate --------------------------------------------------------------------------

std::vector<std::string> Lineas(const fs::path& f) {
  std::vector<std::string> r;
  std::istringstream s(Leer(f));
  for (std::string l; std::getline(s, l);) r.push_back(l);
  return r;
}

bool Esperar(const fs::path& f) {
  for (int i = 0; i < 500 && !fs::exists(f); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(f);
}

class Certificado : public ::testing::Test {
 public:
  void SetUp() override {
    en.ventana.GenerarCertificado = true;
    proyecto = (en.carpeta.ruta / "obra con espacios.xml").string();
    certificado = (en.carpeta.ruta / "obra con espacios_certi.xml").string();
    carpetaAntes = fs::current_path();
  }
  void TearDown() override { EXPECT_EQ(fs::current_path(), carpetaAntes); }

  fs::path Programa() const { return en.carpeta.ruta; }
  void Comportamiento(const char* programa, const char* fichero, const std::string& contenido) {
    std::ofstream(Programa() / (std::string(programa) + fichero)) << contenido;
  }
  // The save; the project file must be written in every case.
  Salida Guardar() {
    TGuardar g;
    g.LimiteConversor = std::chrono::milliseconds(1500);
    en.host.FicheroGuardar(proyecto);
    g.FormCreate();
    EXPECT_TRUE(g.Guardado());
    EXPECT_TRUE(fs::is_regular_file(proyecto));
    return {g.Guardado(), g.Fichero(), g.Certificado()};
  }
  bool Mostrado(const std::string& s) const { return en.host.Mostrado(s); }

  Entorno en;
  std::string proyecto, certificado;
  fs::path carpetaAntes;
};

TEST_F(Certificado, ConversorYRellenador) {
  Sustitutos(Programa(), {"vorda2EPCv3", "lumaprint"});
  const Salida g = Guardar();
  EXPECT_EQ(g.Certificado(), EstadoCertificado::Rellenando);
  // The converter got (project, certificate) and ran in the program folder.
  EXPECT_EQ(Lineas(Programa() / "vorda2EPCv3.registro"),
            (std::vector<std::string>{"carpeta=" + Programa().string(), "argumento=" + proyecto,
                                      "argumento=" + certificado}));
  EXPECT_TRUE(fs::is_regular_file(certificado));
  ASSERT_EQ(en.host.mensajes.size(), 1u);
  EXPECT_EQ(en.host.mensajes[0].texto, "Relleno el pdf del certificado");
  EXPECT_EQ(en.host.mensajes[0].titulo, "ATENCION");
  // The filler, started without waiting, got the certificate.
  ASSERT_TRUE(Esperar(Programa() / "lumaprint.registro"));
  std::vector<std::string> r;
  for (int i = 0; i < 100 && (r = Lineas(Programa() / "lumaprint.registro")).size() < 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(r, (std::vector<std::string>{"carpeta=" + Programa().string(), "argumento=" + certificado}));
}

TEST_F(Certificado, SinRellenadorSeDiceQueNoEstaInstalado) {
  Sustitutos(Programa(), {"vorda2EPCv3"});
  if (!os::BuscarPrograma("lumaprint").empty()) GTEST_SKIP() << "lumaprint está instalado en esta máquina";
  const Salida g = Guardar();
  EXPECT_EQ(g.Certificado(), EstadoCertificado::SinRellenador);
  EXPECT_TRUE(fs::is_regular_file(certificado));
  ASSERT_EQ(en.host.mensajes.size(), 1u);
  EXPECT_EQ(en.host.mensajes[0].texto, "El certificado se ha escrito en «" + certificado +
                                           "»; el programa lumaprint, que rellena el PDF, no está instalado.");
  EXPECT_EQ(en.host.mensajes[0].titulo, "ATENCION");
  EXPECT_FALSE(Mostrado("Relleno el pdf"));
}

TEST_F(Certificado, ConversorQueFalla) {
  struct Caso {
    const char* nombre;
    std::function<void(Certificado&)> preparar;
    const char* fragmento;
  };
  const Caso casos[] = {
      {"falta", [](Certificado&) {}, "no se encuentra el programa vorda2EPCv3 en «"},
      {"codigo 1", [](Certificado& c) { c.Comportamiento("vorda2EPCv3", ".codigo", "1"); }, "terminó con el código 1"},
      {"sin salida", [](Certificado& c) { c.Comportamiento("vorda2EPCv3", ".sin_salida", ""); },
       "no ha escrito «"},
      {"tiempo", [](Certificado& c) { c.Comportamiento("vorda2EPCv3", ".espera", "5"); }, "no terminó en"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::error_code ec;
    for (const char* f : {"vorda2EPCv3", "vorda2EPCv3.codigo", "vorda2EPCv3.sin_salida", "vorda2EPCv3.espera",
                          "lumaprint.registro"})
      fs::remove(Programa() / f, ec);
    fs::remove(certificado, ec);
    en.host.Limpiar();
    if (std::string(c.nombre) != "falta") Sustitutos(Programa(), {"vorda2EPCv3"});
    Sustitutos(Programa(), {"lumaprint"});
    c.preparar(*this);
    const Salida g = Guardar();
    EXPECT_EQ(g.Certificado(), EstadoCertificado::Fallido);
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    EXPECT_NE(en.host.mensajes[0].texto.find(c.fragmento), std::string::npos) << en.host.mensajes[0].texto;
    EXPECT_EQ(en.host.mensajes[0].titulo, "ATENCION");
    EXPECT_FALSE(Mostrado("Relleno el pdf"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(Programa() / "lumaprint.registro"));  // no filler
  }
}

TEST_F(Certificado, SinMarcaNoSeArrancaNada) {
  Sustitutos(Programa(), {"vorda2EPCv3", "lumaprint"});
  en.ventana.GenerarCertificado = false;
  const Salida g = Guardar();
  EXPECT_EQ(g.Certificado(), EstadoCertificado::NoPedido);
  EXPECT_FALSE(fs::exists(Programa() / "vorda2EPCv3.registro"));
  EXPECT_TRUE(en.host.mensajes.empty());
}

}  // namespace
}  // namespace prueba_escritor
