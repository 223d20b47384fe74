// The package window, headless: the form as the user sees it, export and
// import through the real programs, the checks of a chosen file, and the
// failures. Dialogs and messages are answered by the recording host.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <fstream>

#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"
#include "tools/package/form1.h"
#include "tools/pruebas/ficheros.h"

namespace {

namespace fs = std::filesystem;
using ozuk::TForm1;
using prueba::CarpetaTemporal;
using V = std::vector<std::string>;

const fs::path kIntercambio = fs::path(PV_SOURCE_DIR) / "tools/gbxml/tests/fixtures/intercambio_basico.xml";

// The temporary folders the window makes, so that a test can see none is left.
int CarpetasDeTrabajo() {
  int n = 0;
  for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
    n += e.path().filename().string().rfind("oZUK_Vorda-", 0) == 0;
  return n;
}

class Ventana : public ui::prueba::PruebaVentanas {
 protected:
  void SetUp() override {
    rtl::FijarCarpetaPrograma(PV_BIN_DIR);
    form = std::make_unique<TForm1>();
    form->Show();
    antes = CarpetasDeTrabajo();
  }
  void TearDown() override {
    form.reset();
    rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable());
    EXPECT_EQ(CarpetasDeTrabajo(), antes) << "a temporary folder was left behind";
  }
  // A certificate exchange file in `carpeta` under `nombre`.
  std::string Certificado(const fs::path& carpeta, const std::string& nombre) {
    fs::create_directories(carpeta);
    fs::copy_file(kIntercambio, carpeta / nombre, fs::copy_options::overwrite_existing);
    return (carpeta / nombre).string();
  }
  // Chooses `fichero` in the dialog and clicks the button.
  void Elegir(ui::TControl* boton, const std::string& fichero) {
    host.FicheroAbrir(fichero);
    ASSERT_TRUE(ui::prueba::Pulsar(boton));
  }
  std::string Exportar(const std::string& certificado) {
    Elegir(form->SB_Escribe_oZUK, certificado);
    return host.mensajes.empty() ? "" : host.mensajes.back().texto;
  }
  std::string Importar(const std::string& paquete) {
    Elegir(form->SBAbrir, paquete);
    return host.mensajes.empty() ? "" : host.mensajes.back().texto;
  }

  std::unique_ptr<TForm1> form;
  int antes = 0;
};

TEST_F(Ventana, FormularioComoLoDescribeElPrograma) {
  EXPECT_EQ(form->Caption(), "Complemento oZUK de Vorda6.2");
  EXPECT_EQ(form->Name(), "Form1");
  // The form's place as given (a shown form may be moved by the window system).
  TForm1 nuevo;
  EXPECT_EQ((std::array<int, 4>{nuevo.Left(), nuevo.Top(), nuevo.Width(), nuevo.Height()}),
            (std::array<int, 4>{192, 117, 729, 540}));
  EXPECT_EQ(form->Color(), ui::clBtnFace);
  EXPECT_EQ(form->Font->Name(), "MS Sans Serif");
  struct Caja {
    ui::TControl* c;
    std::array<int, 4> medidas;
  } const cajas[] = {{form->Image1, {168, 8, 313, 97}},
                     {form->SB_Escribe_oZUK, {8, 134, 129, 115}},
                     {form->SBAbrir, {9, 270, 128, 115}}};
  for (const Caja& k : cajas)
    EXPECT_EQ((std::array<int, 4>{k.c->Left(), k.c->Top(), k.c->Width(), k.c->Height()}), k.medidas) << k.c->Name();
  // The labels keep their place and width; their text wraps, the height follows it.
  EXPECT_EQ((std::array<int, 3>{form->Label1->Left(), form->Label1->Top(), form->Label1->Width()}),
            (std::array<int, 3>{144, 176, 554}));
  EXPECT_EQ((std::array<int, 3>{form->Label2->Left(), form->Label2->Top(), form->Label2->Width()}),
            (std::array<int, 3>{144, 304, 402}));
  EXPECT_TRUE(form->Label1->WordWrap() && form->Label2->WordWrap());
  EXPECT_GE(form->Label1->Height(), 20);
  EXPECT_LT(form->Label1->Top() + form->Label1->Height(), form->SBAbrir->Top());
  EXPECT_EQ(form->Label1->Caption(), "Seleccione un archivo _certi.xml de Vorda v6.2 para convertir en  formato oZUK");
  EXPECT_EQ(form->Label2->Caption(), "Seleccione un archivo oZUK para convertirlo a Vorda v6.2");
  EXPECT_EQ(form->SB_Escribe_oZUK->Hint(), "Exportar a paquete .oZUK");
  EXPECT_EQ(form->SBAbrir->Hint(), "Abrir proyecto XML");
  EXPECT_TRUE(form->SB_Escribe_oZUK->ShowHint() && form->SBAbrir->ShowHint());
  EXPECT_FALSE(form->Image1->Picture->Empty());
  EXPECT_FALSE(form->SB_Escribe_oZUK->Glyph->Empty());
  EXPECT_FALSE(form->SBAbrir->Glyph->Empty());
  EXPECT_EQ(form->Image1->Picture->Width(), 313);

  // Cancelled dialogs: nothing happens; each asks in the projects folder with its filter.
  ASSERT_TRUE(ui::prueba::Pulsar(form->SB_Escribe_oZUK));
  ASSERT_TRUE(ui::prueba::Pulsar(form->SBAbrir));
  ASSERT_EQ(host.dialogos.size(), 2u);
  EXPECT_EQ(host.dialogos[0].filtro, "Archivos _certi.xml (*.xml)|*.xml");
  EXPECT_EQ(host.dialogos[1].filtro, "Archivos oZUK (*.oZUK)|*.oZUK");
  EXPECT_EQ(host.dialogos[0].carpetaInicial, (fs::path(PV_BIN_DIR) / "proyectos").string());
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Ventana, ExportarEImportar) {
  CarpetaTemporal carpeta;
  const std::string certificado = Certificado(carpeta.ruta(), "casa_certi.xml");
  const std::string paquete = (carpeta / "casa_certi.oZUK").string();
  std::string consola;
  {
    ui::prueba::AlMostrarModal modal;
    modal.Luego("FormSalida", [&](ui::TForm& f) {
      auto& salida = static_cast<ozuk::TFormSalida&>(f);
      EXPECT_TRUE(salida.MemoSalida->ReadOnly());
      consola = salida.MemoSalida->Text();
      ui::prueba::Pulsar(salida.BAceptar);
    });
    EXPECT_EQ(Exportar(certificado), "Se ha generado el archivo:\n" + paquete);
  }
  EXPECT_EQ(host.Textos(), (V{"Se va a escribir en formato .oZUK el archivo:\n" + certificado,
                              "Se ha generado el archivo:\n" + paquete}));
  EXPECT_NE(consola.find("Start ..."), std::string::npos);
  EXPECT_NE(consola.find("... done."), std::string::npos);
  EXPECT_EQ(prueba::ContenidoPaquete(paquete), (V{"interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
  EXPECT_EQ(carpeta.Nombres(), (V{"casa_certi.oZUK", "casa_certi.xml"}));

  host.Limpiar();
  const std::string salida = (carpeta / "casa_certi_EPC_VORDA.xml").string();
  EXPECT_EQ(Importar(paquete), "Se ha escrito el archivo para Vorda:\n" + salida);
  EXPECT_EQ(carpeta.Nombres(), (V{"casa_certi.oZUK", "casa_certi.xml", "casa_certi_EPC_VORDA.xml"}));
  EXPECT_NE(prueba::Leer(salida).find("<Municipio>Madrid</Municipio>"), std::string::npos);
}

TEST_F(Ventana, NombresDeLosFicheros) {
  CarpetaTemporal carpeta;
  // A name in capitals is a certificate too.
  const std::string mayusculas = Certificado(carpeta.ruta(), "CASA_CERTI.XML");
  EXPECT_EQ(Exportar(mayusculas), "Se ha generado el archivo:\n" + (carpeta / "CASA_CERTI.oZUK").string());
  // A package name with two dots.
  fs::copy_file(carpeta / "CASA_CERTI.oZUK", carpeta / "a.b.oZUK");
  EXPECT_EQ(Importar((carpeta / "a.b.oZUK").string()),
            "Se ha escrito el archivo para Vorda:\n" + (carpeta / "a.b_EPC_VORDA.xml").string());
  // A name that does not end in _certi.xml, and an extension in other letters.
  host.Limpiar();
  const std::string otro = Certificado(carpeta.ruta(), "casa.xml");
  EXPECT_EQ(Exportar(otro), "Se requiere un archivo terminado en _certi.xml para poder convertirlo.");
  EXPECT_EQ(host.mensajes.back().titulo, "Aviso");
  fs::copy_file(carpeta / "CASA_CERTI.oZUK", carpeta / "b.OZUK");
  EXPECT_EQ(Importar((carpeta / "b.OZUK").string()), "Se requiere un archivo de extensión .oZUK");
  EXPECT_EQ(host.mensajes.back().titulo, "Aviso");
  EXPECT_EQ(host.mensajes.size(), 2u);
  // Files that do not exist.
  EXPECT_EQ(Importar((carpeta / "falta.oZUK").string()),
            "El archivo de entrada no existe: " + (carpeta / "falta.oZUK").string());
  EXPECT_EQ(Exportar((carpeta / "falta_certi.xml").string()),
            "El archivo de entrada no existe: " + (carpeta / "falta_certi.xml").string());
  EXPECT_EQ(carpeta.Nombres(),
            (V{"CASA_CERTI.XML", "CASA_CERTI.oZUK", "a.b.oZUK", "a.b_EPC_VORDA.xml", "b.OZUK", "casa.xml"}));
}

TEST_F(Ventana, CarpetaDelMismoNombreQueYaExistia) {
  CarpetaTemporal carpeta;
  Exportar(Certificado(carpeta.ruta(), "casa_certi.xml"));
  fs::create_directory(carpeta / "casa_certi");
  prueba::Escribir(carpeta / "casa_certi" / "mio.txt", "no tocar");
  Importar((carpeta / "casa_certi.oZUK").string());
  EXPECT_EQ(prueba::Leer(carpeta / "casa_certi" / "mio.txt"), "no tocar");
  EXPECT_EQ(fs::directory_iterator(carpeta / "casa_certi") != fs::directory_iterator(), true);
  EXPECT_TRUE(fs::exists(carpeta / "casa_certi_EPC_VORDA.xml"));
}

TEST_F(Ventana, RutasConSignos) {
  CarpetaTemporal carpeta;
  const fs::path rara = carpeta / "mis cosas & (copia) 100% !^ 'a'";
  const std::string certificado = Certificado(rara, "casa $x; `y`_certi.xml");
  const std::string paquete = (rara / "casa $x; `y`_certi.oZUK").string();
  EXPECT_EQ(Exportar(certificado), "Se ha generado el archivo:\n" + paquete);
  EXPECT_EQ(Importar(paquete),
            "Se ha escrito el archivo para Vorda:\n" + (rara / "casa $x; `y`_certi_EPC_VORDA.xml").string());
  V nombres;
  for (const auto& e : fs::directory_iterator(rara)) nombres.push_back(e.path().filename().string());
  std::sort(nombres.begin(), nombres.end());
  EXPECT_EQ(nombres, (V{"casa $x; `y`_certi.oZUK", "casa $x; `y`_certi.xml", "casa $x; `y`_certi_EPC_VORDA.xml"}));
  EXPECT_EQ(carpeta.Nombres(), (V{"mis cosas & (copia) 100% !^ 'a'"}));
}

// A stand-in for tooZUKs in a program folder of its own.
void Sustituto(const fs::path& carpeta, const std::string& guion) {
  fs::create_directories(carpeta);
  prueba::Escribir(carpeta / "tooZUKs", "#!/bin/sh\n" + guion);
  fs::permissions(carpeta / "tooZUKs", fs::perms::owner_all);
}

TEST_F(Ventana, UnPaqueteViejoNoEsUnExito) {
  CarpetaTemporal carpeta;
  const std::string certificado = Certificado(carpeta.ruta(), "casa_certi.xml");
  const std::string paquete = (carpeta / "casa_certi.oZUK").string();
  prueba::Escribir(paquete, "paquete de otra vez");
  struct Caso {
    std::string guion;
    std::string error;
  } const casos[] = {
      {"echo 'algo va mal' >&2\nexit 3\n", "No se ha encontrado el archivo:\n" + paquete + "\n\nEl programa " +
                                               (carpeta / "programas" / "tooZUKs").string() +
                                               " terminó con el código 3\nalgo va mal\n"},
      {"exit 0\n", "No se ha encontrado el archivo:\n" + paquete +
                       "\n\nEl programa tooZUKs terminó sin escribir el archivo " + paquete},
  };
  for (const Caso& c : casos) {
    Sustituto(carpeta / "programas", c.guion);
    rtl::FijarCarpetaPrograma(carpeta / "programas");
    host.Limpiar();
    EXPECT_EQ(Exportar(certificado), c.error);
    EXPECT_EQ(host.mensajes.back().titulo, "Aviso");
  }
  EXPECT_EQ(prueba::Leer(paquete), "paquete de otra vez");
  // Without the program at all.
  fs::remove(carpeta / "programas" / "tooZUKs");
  EXPECT_NE(Exportar(certificado).find("No se pudo iniciar el programa"), std::string::npos);
}

// A ZIP archive of stored entries, names as given (also "../x").
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entradas) {
  auto crc = [](const std::string& d) {
    uint32_t c = 0xFFFFFFFF;
    for (unsigned char b : d) {
      c ^= b;
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
  };
  std::string z, central;
  auto u16 = [](std::string& s, uint16_t v) { s += char(v & 0xFF), s += char(v >> 8); };
  auto u32 = [&](std::string& s, uint32_t v) { u16(s, v & 0xFFFF), u16(s, v >> 16); };
  for (const auto& [nombre, datos] : entradas) {
    const uint32_t desplazamiento = static_cast<uint32_t>(z.size()), c = crc(datos);
    const uint32_t n = static_cast<uint32_t>(datos.size());
    u32(z, 0x04034b50), u16(z, 20), u16(z, 0), u16(z, 0), u16(z, 0), u16(z, 0), u32(z, c), u32(z, n), u32(z, n);
    u16(z, static_cast<uint16_t>(nombre.size())), u16(z, 0);
    z += nombre + datos;
    u32(central, 0x02014b50), u16(central, 20), u16(central, 20), u16(central, 0), u16(central, 0), u16(central, 0);
    u16(central, 0), u32(central, c), u32(central, n), u32(central, n),
        u16(central, static_cast<uint16_t>(nombre.size()));
    u16(central, 0), u16(central, 0), u16(central, 0), u16(central, 0), u32(central, 0), u32(central, desplazamiento);
    central += nombre;
  }
  const uint32_t inicio = static_cast<uint32_t>(z.size());
  z += central;
  u32(z, 0x06054b50), u16(z, 0), u16(z, 0), u16(z, static_cast<uint16_t>(entradas.size()));
  u16(z, static_cast<uint16_t>(entradas.size())), u32(z, static_cast<uint32_t>(central.size())), u32(z, inicio),
      u16(z, 0);
  return z;
}

TEST_F(Ventana, PaqueteConRutasHaciaFuera) {
  const std::string fuera = "pv_fuera_" + std::to_string(::getpid());
  const std::string interfaz =
      "<?xml version=\"1.0\"?>\n<oZUKxml><Spain><EPC><VORDA><DatosEnergeticosDelEdificio>"
      "<DatosEdificio/></DatosEnergeticosDelEdificio></VORDA></EPC></Spain></oZUKxml>\n";
  const std::vector<std::pair<std::string, std::string>> hacia_fuera = {
      {"../" + fuera, "fuera"}, {"../../" + fuera, "fuera"}, {"sub/../../" + fuera, "fuera"}};
  auto nada_fuera = [&](const CarpetaTemporal& carpeta) {
    for (const fs::path& donde :
         {fs::temp_directory_path(), fs::temp_directory_path().parent_path(), carpeta.ruta().parent_path()})
      EXPECT_FALSE(fs::exists(donde / fuera)) << donde;
  };
  {
    // Entries that climb out are not extracted; the interface at the top is.
    CarpetaTemporal carpeta;
    auto entradas = hacia_fuera;
    entradas.push_back({"interfazVORDA_oZUK.xml", interfaz});
    prueba::Escribir(carpeta / "casa.oZUK", Zip(entradas));
    ASSERT_EQ(prueba::ContenidoPaquete(carpeta / "casa.oZUK").size(), 4u) << "7za reads the hand-made archive";
    const std::string salida = (carpeta / "casa_EPC_VORDA.xml").string();
    EXPECT_EQ(Importar((carpeta / "casa.oZUK").string()), "Se ha escrito el archivo para Vorda:\n" + salida);
    EXPECT_EQ(carpeta.Nombres(), (V{"casa.oZUK", "casa_EPC_VORDA.xml"}));
    nada_fuera(carpeta);
  }
  {
    // An interface that is not at the top of the package is not looked for.
    CarpetaTemporal carpeta;
    auto entradas = hacia_fuera;
    entradas.push_back({"../interfazVORDA_oZUK.xml", interfaz});
    prueba::Escribir(carpeta / "casa.oZUK", Zip(entradas));
    EXPECT_NE(Importar((carpeta / "casa.oZUK").string()).find("El paquete no contiene el archivo"), std::string::npos);
    EXPECT_EQ(carpeta.Nombres(), (V{"casa.oZUK"}));
    nada_fuera(carpeta);
    EXPECT_FALSE(fs::exists(carpeta.ruta().parent_path() / "interfazVORDA_oZUK.xml"));
  }
}

TEST_F(Ventana, PaqueteSinInterfaz) {
  CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "casa.oZUK", Zip({{"otro.xml", "<a/>"}}));
  EXPECT_EQ(Importar((carpeta / "casa.oZUK").string()),
            "No se ha encontrado el archivo:\n" + (carpeta / "casa_EPC_VORDA.xml").string() +
                "\n\nEl paquete no contiene el archivo interfazVORDA_oZUK.xml");
  EXPECT_EQ(carpeta.Nombres(), (V{"casa.oZUK"}));
}

// A package that is a pipe is refused at once (7za would wait on it for
// ever), and so is one that cannot be read.
TEST_F(Ventana, PaqueteQueNoEsUnArchivo) {
  CarpetaTemporal carpeta;
  prueba::CrearTuberia(carpeta / "t.oZUK");
  EXPECT_EQ(Importar((carpeta / "t.oZUK").string()),
            "No se ha encontrado el archivo:\n" + (carpeta / "t_EPC_VORDA.xml").string() + "\n\nEl paquete " +
                (carpeta / "t.oZUK").string() + " es una tubería (FIFO), no un paquete oZUK.");
  EXPECT_EQ(carpeta.Nombres(), (V{"t.oZUK"}));
}

// A package of no bytes or of one: one Spanish line that says it is no
// package (never 7-Zip's words), and nothing written.
using DiceLoQuePasa = Ventana;
TEST_F(DiceLoQuePasa, PaqueteVacioODeUnByte) {
  CarpetaTemporal carpeta;
  struct Caso {
    const char* nombre;
    std::string contenido, motivo;
  } const casos[] = {
      {"vacio.oZUK", "", "está vacío, no es un paquete oZUK."},
      {"byte.oZUK", "x", "no es un paquete oZUK: 7-Zip no lo reconoce como archivo comprimido."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path paquete = carpeta / c.nombre;
    prueba::Escribir(paquete, c.contenido);
    const std::string salida = (carpeta / (paquete.stem().string() + "_EPC_VORDA.xml")).string();
    host.Limpiar();
    EXPECT_EQ(Importar(paquete.string()),
              "No se ha encontrado el archivo:\n" + salida + "\n\nEl paquete " + paquete.string() + " " + c.motivo);
    EXPECT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(prueba::Leer(paquete), c.contenido);
    EXPECT_FALSE(fs::exists(salida));
  }
  EXPECT_EQ(carpeta.Nombres(), (V{"byte.oZUK", "vacio.oZUK"}));
}

}  // namespace
