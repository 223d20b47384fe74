// The open command: broken files leave the open project as it was, the
// routes by extension and version, the earlier formats through installed
// readers, and the dialog step.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/project/reinicios.h"
#include "ayudas.h"
#include "imagenes_prueba.h"

namespace {

std::string LeerTexto(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A project of two buildings with values of its own, to see that a failed
// open leaves it exactly as it was.
struct ProyectoAbierto {
  explicit ProyectoAbierto(Entorno& en) : en(en) {
    en.Gestor().CrearMejora("Mejora_1");
    for (const char* n : {"Viejo", "Mejora_1"}) {
      DatosGenerales d = en.Edif(n).GetDatosGenerales();
      d.Edificio_Titulo = std::string("Abierto ") + n;
      en.Edif(n).SetDatosGenerales(d);
    }
    en.Gestor().ActivarEdificio("Mejora_1");
    en.ventana.Imagen = "foto";
    en.ventana.ImagenPixeles = {1, 2};
    en.ventana.Plano = "plano";
    en.ventana.PonerTexto("Caption", "antes.xml");
    en.ventana.PonerTexto("DateTimePicker1", "01/01/2000");
    en.ventana.PonerTexto("CBCatastro", "AFA");
    en.ventana.PonerTexto("EditVersion", "version anterior");
    en.ventana.PonerVisible("RGEdificio", true);
    en.ventana.NombreFichero = "antes.xml";
    en.ventana.UltimaCarpeta = "/proyectos";
    viejo = &en.Edif("Viejo");
    mejora = &en.Edif("Mejora_1");
    calculos = calculo::vivos;
  }

  void ComprobarIntacto() const {
    GestorEdifActivo& g = en.Gestor();
    EXPECT_EQ(g.NumEdificios(), 2);
    EXPECT_EQ(g.GetEdificio("Viejo"), viejo);
    EXPECT_EQ(g.GetEdificio("Mejora_1"), mejora);
    EXPECT_TRUE(g.EsActivo("Mejora_1"));
    EXPECT_EQ(viejo->GetDatosGenerales().Edificio_Titulo, "Abierto Viejo");
    EXPECT_EQ(mejora->GetDatosGenerales().Edificio_Titulo, "Abierto Mejora_1");
    EXPECT_EQ(viejo->NumHuecos(), 1);
    EXPECT_EQ(en.ventana.Imagen, "foto");
    EXPECT_EQ(en.ventana.ImagenPixeles, (std::vector<unsigned char>{1, 2}));
    EXPECT_EQ(en.ventana.Plano, "plano");
    EXPECT_EQ(en.ventana.Texto("Caption"), "antes.xml");
    EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), "01/01/2000");
    EXPECT_EQ(en.ventana.Texto("CBCatastro"), "AFA");
    EXPECT_EQ(en.ventana.Texto("EditVersion"), "version anterior");
    EXPECT_TRUE(en.ventana.Visible("RGEdificio"));
    EXPECT_EQ(calculo::vivos, calculos);
  }

  Entorno& en;
  Edificio* viejo;
  Edificio* mejora;
  int calculos;
};

struct CasoRoto {
  const char* nombre;
  std::string contenido;
  const char* titulo;     // caption of the message shown
  const char* fragmento;  // part of its text
};

class FicherosRotos : public ::testing::TestWithParam<CasoRoto> {};

TEST_P(FicherosRotos, DejanElProyectoComoEstabaYLoDicen) {
  const CasoRoto& c = GetParam();
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    Entorno en;
    ProyectoAbierto antes(en);
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.Escribir(c.nombre, c.contenido);
    EXPECT_FALSE(en.Abrir(fichero, modo));
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    EXPECT_EQ(en.host.mensajes[0].titulo, c.titulo);
    EXPECT_NE(en.host.mensajes[0].texto.find(c.fragmento), std::string::npos) << en.host.mensajes[0].texto;
    antes.ComprobarIntacto();
  }
}

std::string Truncado() {
  const std::string s = LeerTexto(RutaFixture("un_edificio.xml"));
  return s.substr(0, s.size() / 2);
}

std::string SieteEdificios() {
  const std::string e = EdificioCompleto("<Datos_Generales>" + Hoja("Fecha", "01/01/2024") + "</Datos_Generales>");
  return Documento({e, e, e, e, e, e, e});
}

std::string ConImagenGIF() {
  return Documento({EdificioCompleto("<Datos_Generales><Imagen><![CDATA[data:image/gif;base64," +
                                     Base64("GIF89a....") + "]]></Imagen></Datos_Generales>")});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FicherosRotos,
    ::testing::Values(
        CasoRoto{"no_xml.xml", "Esto no es un proyecto.\n", "XML Parsing error", "XML Parsing error inside file"},
        CasoRoto{"truncado.xml", Truncado(), "XML Parsing error", "truncado.xml"},
        CasoRoto{"otra_raiz.xml", "<?xml version=\"1.0\"?><Proyecto><DatosPersonalizados/></Proyecto>",
                 "XML Parsing error", "First Tag should be 'DatosEnergeticosDelEdificio'"},
        CasoRoto{"version_desconocida.xml", Documento({Hoja("Version", "VORDAPLUS v3.0")}),
                 "Error al abrir el proyecto", "todavía no puede leer"},
        CasoRoto{"siete.xml", SieteEdificios(), "No se abre ningún fichero nuevo",
                 "El nº total de edificios sería mayor de 6"},
        CasoRoto{"fecha_mala.xml",
                 Documento({kVersionActual + "<Datos_Generales>" + Hoja("Fecha", "31/02/2024") + "</Datos_Generales>"}),
                 "Error al abrir el proyecto", "'31/02/2024' no es una fecha válida"},
        CasoRoto{"sin_edificios.xml", Documento({}), "Error al abrir el proyecto", "no contiene ningún edificio"},
        CasoRoto{"capa_mala.xml",
                 Documento({kVersionActual + "<Composiciones><A name=\"MuroExt1\">" + Hoja("NombreComposicion", "X") +
                            Hoja("IndiceMaterial", "1") + "</A></Composiciones>"}),
                 "Error al abrir el proyecto", "no está en Capas_materiales"}));

TEST(FicherosRotos, ImagenQueNoSeQuiereAbrirCancelaSinMasMensajes) {
  Entorno en;
  ProyectoAbierto antes(en);
  en.host.Responder(rtl::Respuesta::No);
  CarpetaTemporal carpeta;
  EXPECT_FALSE(en.Abrir(carpeta.Escribir("gif.xml", ConImagenGIF())));
  ASSERT_EQ(en.host.mensajes.size(), 1u);
  EXPECT_EQ(en.host.mensajes[0].botones, rtl::Botones::YesNo);
  antes.ComprobarIntacto();
}

TEST(FicherosRotos, ImagenQueNoEsPNGNiJPEGSePuedeAbrirSinElla) {
  Entorno en;
  en.host.Responder(rtl::Respuesta::Yes);
  CarpetaTemporal carpeta;
  EXPECT_TRUE(en.Abrir(carpeta.Escribir("gif.xml", ConImagenGIF())));
  EXPECT_EQ(en.host.mensajes.size(), 1u);
  EXPECT_EQ(en.ventana.Imagen.substr(0, 22), "data:image/gif;base64,");
  EXPECT_TRUE(en.ventana.ImagenPixeles.empty());
}

TEST(FicherosRotos, UnErrorEnElTercerEdificioDeshaceLosDosPrimeros) {
  std::string doc = LeerTexto(RutaFixture("tres_edificios.xml"));
  const auto pos = doc.find("05/07/2025");
  ASSERT_NE(pos, std::string::npos);
  doc.replace(pos, 10, "5 de julio");
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    Entorno en;
    ProyectoAbierto antes(en);
    CarpetaTemporal carpeta;
    EXPECT_FALSE(en.Abrir(carpeta.Escribir("tres.xml", doc), modo));
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    EXPECT_NE(en.host.mensajes[0].texto.find("'5 de julio' no es una fecha válida"), std::string::npos);
    antes.ComprobarIntacto();
    EXPECT_EQ(en.Gestor().GetEdificio("Mejora_2"), nullptr);
  }
}

TEST(FicherosRotos, FechaVaciaNoDetieneLaLectura) {
  Entorno en;
  en.ventana.PonerTexto("DateTimePicker1", "01/01/2000");
  CarpetaTemporal carpeta;
  EXPECT_TRUE(en.Abrir(
      carpeta.Escribir("sin_fecha.xml", Documento({EdificioCompleto("<Datos_Generales>" + Hoja("Fecha", "") +
                                                                    Hoja("Edificio_Titulo", "Sin fecha") +
                                                                    "</Datos_Generales>")}))));
  EXPECT_TRUE(en.host.mensajes.empty());
  EXPECT_EQ(en.Activo().GetDatosGenerales().Edificio_Titulo, "Sin fecha");
  EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), "01/01/2000");
}

TEST(AbrirXMLEdificios, LimitesDeSeisEdificios) {
  // A refused file leaves the project's own count (nothing is reset).
  struct Caso {
    int abiertos;
    int enFichero;
    const char* modo;
    int resultado;
    bool abierto;
  };
  for (const Caso& c : {Caso{1, 6, "Nuevo", 6, true}, Caso{2, 4, "Anadir", 6, true}, Caso{2, 5, "Anadir", 2, false},
                        Caso{6, 1, "Anadir", 6, false}, Caso{3, 7, "Nuevo", 3, false}}) {
    SCOPED_TRACE(c.enFichero);
    Entorno en;
    static const char* kMejoras[] = {"Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
    for (int i = 1; i < c.abiertos; ++i) en.Gestor().CrearMejora(kMejoras[i - 1]);
    // Building elements of any name count, in document order.
    std::string doc = "<?xml version=\"1.0\"?><DatosEnergeticosDelEdificio><DatosPersonalizados>";
    for (int i = 0; i < c.enFichero; ++i) {
      const std::string nombre = std::string("Edificio") + char('A' + i);
      doc += "<" + nombre + ">" +
             EdificioCompleto("<Datos_Generales>" + Hoja("Edificio_Titulo", nombre) + "</Datos_Generales>") + "</" +
             nombre + ">";
    }
    doc += "</DatosPersonalizados></DatosEnergeticosDelEdificio>";
    CarpetaTemporal carpeta;
    TAbrir abrir(&en.operaciones);
    EXPECT_EQ(AbrirXMLEdificios(abrir, carpeta.Escribir("p.xml", doc), c.modo), c.resultado);
    EXPECT_EQ(en.Gestor().NumEdificios(), c.resultado);
    EXPECT_EQ(abrir.Abierto(), c.abierto);
    if (c.abierto) {
      const int primero = c.modo == std::string("Nuevo") ? 0 : c.abiertos;
      const char* slot = primero == 0 ? "Viejo" : kMejoras[primero - 1];
      EXPECT_EQ(en.Edif(slot).GetDatosGenerales().Edificio_Titulo, "EdificioA");
      EXPECT_EQ(en.Edif("Mejora_5").GetDatosGenerales().Edificio_Titulo,
                std::string("Edificio") + char('A' + c.enFichero - 1));
    }
  }
}

// --- Earlier formats through installed readers --------------------------------------

// A reader of earlier XML files for the tests: takes the title from the
// file's first Vorda and can be told to fail.
class LectoresDePrueba {
 public:
  LectoresDePrueba() {
    LectoresAnteriores l;
    l.LeerXMLAntiguo = [this](TAbrir&, const std::string& f) { Leer("xml", f); };
    l.LeerTxtV24 = [this](TAbrir&, const std::string& f) { Leer("v24", f); };
    l.LeerTxtV20 = [this](TAbrir&, const std::string& f) { Leer("v20", f); };
    anteriores_ = InstalarLectoresAnteriores(std::move(l));
  }
  ~LectoresDePrueba() { InstalarLectoresAnteriores(anteriores_); }

  void Leer(const std::string& quien, const std::string& fichero) {
    leidos.push_back(quien + ":" + fichero);
    versiones.push_back(Form1->Texto("EditVersion"));
    if (fichero == fallaCon) throw ErrorLectura("Dato ilegible en la línea 12.");
    Edificio& e = *Form1->Gestor->activo;
    DatosGenerales d = e.GetDatosGenerales();
    d.Edificio_Titulo = "Leido de " + fichero;
    e.SetDatosGenerales(d);
    Localizacion l = e.GetLocalizacion();
    l.Provincia = "Soria";
    l.Municipio = "Soria " + quien;
    e.SetLocalizacion(l);
  }

  std::vector<std::string> leidos;
  std::vector<std::string> versiones;
  std::string fallaCon;

 private:
  LectoresAnteriores anteriores_;
};

const std::string kXMLAnterior = Documento({Hoja("Version", "VORDAPLUS v5.08")});

TEST(FormatosAnteriores, XMLConCompaneroEnModoNuevo) {
  Entorno en;
  LectoresDePrueba lectores;
  CarpetaTemporal carpeta;
  const std::string f = carpeta.Escribir("casa.XML", kXMLAnterior);
  const std::string comp = carpeta.Escribir("casa_M.xml", kXMLAnterior);
  en.ventana.PonerTexto("EditVersion", "VORDA 2026.09.30");
  ASSERT_TRUE(en.Abrir(f));
  EXPECT_EQ(lectores.leidos, (std::vector<std::string>{"xml:" + f, "xml:" + comp}));
  ASSERT_EQ(en.Gestor().NumEdificios(), 2);
  Edificio& v = en.Edif("Viejo");
  Edificio& m = en.Edif("Mejora_1");
  EXPECT_EQ(v.GetDatosGenerales().Edificio_Titulo, "Leido de " + f);
  EXPECT_EQ(m.GetDatosGenerales().Edificio_Titulo, "Leido de " + comp);
  // The resets ran before each reader.
  EXPECT_EQ(m.GetDatosGenerales().Recuperador, "No");
  EXPECT_EQ(m.GetConstruccion().Longitud_puentes_termicos_modo, "Estimados");
  EXPECT_NE(v.GetCalculo(), nullptr);
  EXPECT_NE(m.GetCalculo(), nullptr);
  const auto clima = en.operaciones.LlamadasA("ActualizarLocalizacionClima");
  ASSERT_EQ(clima.size(), 2u);
  EXPECT_EQ(clima[0].edificio, &v);
  EXPECT_EQ(clima[0].argumentos, (std::vector<std::string>{"Soria", "Soria xml", "NO"}));
  EXPECT_EQ(clima[1].edificio, &m);
  VentanaPrincipal& w = en.ventana;
  // The program's version stays: the files' is not the program's.
  EXPECT_EQ(w.Texto("EditVersion"), "VORDA 2026.09.30");
  EXPECT_EQ(w.Texto("Caption"), f);
  EXPECT_TRUE(w.Visible("RGEdificio"));
  EXPECT_EQ(w.Indice("RGEdificio"), 1);
  EXPECT_FALSE(w.Habilitado("SBDuplicar"));
  EXPECT_TRUE(w.Habilitado("SBBorrar"));
}

TEST(FormatosAnteriores, LimiteEnModoAnadirConYSinCompanero) {
  for (bool conCompanero : {true, false}) {
    SCOPED_TRACE(conCompanero);
    Entorno en;
    LectoresDePrueba lectores;
    for (const char* n : {"Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4"}) en.Gestor().CrearMejora(n);
    CarpetaTemporal carpeta;
    const std::string f = carpeta.Escribir("casa.xml", kXMLAnterior);
    if (conCompanero) carpeta.Escribir("casa_M.xml", kXMLAnterior);
    EXPECT_EQ(en.Abrir(f, "Anadir"), !conCompanero);
    if (conCompanero) {
      EXPECT_TRUE(lectores.leidos.empty());
      EXPECT_EQ(en.Gestor().NumEdificios(), 5);
      EXPECT_TRUE(en.host.Mostrado("El nº total de edificios sería mayor de 6"));
    } else {
      EXPECT_EQ(en.Gestor().NumEdificios(), 6);
      EXPECT_EQ(en.Edif("Mejora_5").GetDatosGenerales().Edificio_Titulo, "Leido de " + f);
      EXPECT_TRUE(en.Gestor().EsActivo("Mejora_5"));
    }
  }
}

TEST(FormatosAnteriores, FalloDelCompaneroDeshaceTodo) {
  Entorno en;
  ProyectoAbierto antes(en);
  LectoresDePrueba lectores;
  CarpetaTemporal carpeta;
  const std::string f = carpeta.Escribir("casa.xml", kXMLAnterior);
  lectores.fallaCon = carpeta.Escribir("casa_M.xml", kXMLAnterior);
  EXPECT_FALSE(en.Abrir(f, "Anadir"));
  EXPECT_TRUE(en.host.Mostrado("Dato ilegible en la línea 12."));
  antes.ComprobarIntacto();
  EXPECT_TRUE(en.operaciones.LlamadasA("ActualizarLocalizacionClima").empty());
}

TEST(FormatosAnteriores, SinLectorInstaladoSeDiceQueNoSePuedeLeerTodavia) {
  Entorno en;
  ProyectoAbierto antes(en);
  CarpetaTemporal carpeta;
  EXPECT_FALSE(en.Abrir(carpeta.Escribir("a.xml", kXMLAnterior)));
  EXPECT_TRUE(en.host.Mostrado("«VORDAPLUS v5.08»"));
  EXPECT_TRUE(en.host.Mostrado("todavía no puede leer"));
  antes.ComprobarIntacto();
  en.host.Limpiar();
  EXPECT_FALSE(en.Abrir(carpeta.Escribir("b.txt", "*[S] Version\nVORDA v5.03\n")));
  EXPECT_TRUE(en.host.Mostrado("todavía no puede leer"));
  antes.ComprobarIntacto();
}

TEST(FormatosAnteriores, TextoSegunSuVersion) {
  Entorno en;
  LectoresDePrueba lectores;
  CarpetaTemporal carpeta;
  // 5.03: the companion is not read, though it counts for the limit.
  const std::string f = carpeta.Escribir("obra.TXT", "*[S] Version\r\nVORDA v5.03\r\ndatos\r\n");
  carpeta.Escribir("obra_M.txt", "*[S] Version\nVORDA v2.5\n");
  en.ventana.PonerTexto("EditVersion", "VORDA 2026.09.30");
  ASSERT_TRUE(en.Abrir(f));
  EXPECT_EQ(lectores.leidos, (std::vector<std::string>{"v24:" + f}));
  EXPECT_EQ(lectores.versiones, (std::vector<std::string>{"VORDA v5.03"}));
  EXPECT_EQ(en.Gestor().NumEdificios(), 1);
  // The reader saw the file's version; the program's stays.
  EXPECT_EQ(en.ventana.Texto("EditVersion"), "VORDA 2026.09.30");
  EXPECT_TRUE(en.operaciones.LlamadasA("ActualizarLocalizacionClima").empty());
  // Only three general data are reset for text files.
  EXPECT_EQ(en.Activo().GetDatosGenerales().Uso_fotovoltaico, "Refrigeracion");
}

TEST(FormatosAnteriores, TextoV21SinLectorLeeSuCompanero) {
  Entorno en;
  LectoresDePrueba lectores;
  CarpetaTemporal carpeta;
  const std::string f = carpeta.Escribir("v.txt", "*[S] Version\nVORDA_v2.1\n");
  const std::string comp = carpeta.Escribir("v_M.txt", "*[S] Version\nVORDA v2.2\n");
  ASSERT_TRUE(en.Abrir(f));
  EXPECT_EQ(lectores.leidos, (std::vector<std::string>{"v20:" + comp}));
  EXPECT_EQ(en.Gestor().NumEdificios(), 2);
  EXPECT_EQ(en.ventana.Texto("Caption"), comp);  // the text route keeps the companion's name
}

TEST(FormatosAnteriores, TextosQueNoSonProyectos) {
  struct Caso {
    const char* contenido;
    const char* fragmento;
  };
  for (const Caso& c :
       {Caso{"Lista de la compra\n", "primera línea"}, Caso{"*Version\nVORDA v5.03\n", "no indica la versión"},
        Caso{"*[S] Version\nVORDA v9.9\n", "versión desconocida («VORDA v9.9»)"}}) {
    SCOPED_TRACE(c.contenido);
    Entorno en;
    ProyectoAbierto antes(en);
    LectoresDePrueba lectores;
    CarpetaTemporal carpeta;
    EXPECT_FALSE(en.Abrir(carpeta.Escribir("x.txt", c.contenido)));
    EXPECT_TRUE(en.host.Mostrado(c.fragmento)) << en.host.Textos()[0];
    EXPECT_TRUE(lectores.leidos.empty());
    antes.ComprobarIntacto();
  }
}

// --- The dialog step ----------------------------------------------------------------

TEST(FormCreate, DialogoRutasYCarpeta) {
  Entorno en;
  CarpetaTemporal carpeta;
  const std::string f = carpeta.Escribir("dialogo.xml", Documento({EdificioCompleto("")}));
  en.ventana.UltimaCarpeta = "/inicial";
  en.ventana.NombreFichero = "/inicial/anterior.xml";

  {  // cancelled
    TAbrir abrir(&en.operaciones);
    abrir.FormCreate();
    ASSERT_EQ(en.host.dialogos.size(), 1u);
    EXPECT_EQ(en.host.dialogos[0].filtro, "Proyectos (*.xml)|*.xml|Proyectos de texto antiguos (*.txt)|*.TXT");
    EXPECT_EQ(en.host.dialogos[0].carpetaInicial, "/inicial");
    EXPECT_EQ(en.host.dialogos[0].nombreInicial, "/inicial/anterior.xml");
    EXPECT_FALSE(abrir.Abierto());
    EXPECT_EQ(en.ventana.NombreFichero, "/inicial/anterior.xml");
  }
  {  // another extension: told, nothing read
    en.host.FicheroAbrir(carpeta.Escribir("notas.doc", "x"));
    TAbrir abrir(&en.operaciones);
    abrir.FormCreate();
    EXPECT_TRUE(en.host.Mostrado("no es un proyecto"));
    EXPECT_EQ(en.ventana.UltimaCarpeta, "/inicial");
  }
  {  // opened: folder and name kept
    en.host.FicheroAbrir(f);
    TAbrir abrir(&en.operaciones);
    abrir.FormCreate();
    EXPECT_TRUE(abrir.Abierto());
    EXPECT_EQ(en.ventana.NombreFichero, f);
    EXPECT_EQ(en.ventana.UltimaCarpeta, f.substr(0, f.rfind('/')));
  }
  {  // a text file that is no project: one box that names it, no notice
    en.host.Limpiar();
    const std::string notas = carpeta.Escribir("notas.txt", "Lista de la compra\nPan\n");
    en.host.FicheroAbrir(notas);
    TAbrir abrir(&en.operaciones);
    abrir.FormCreate();
    EXPECT_FALSE(abrir.Abierto());
    ASSERT_EQ(en.host.mensajes.size(), 1u) << (en.host.mensajes.empty() ? "" : en.host.mensajes[1].texto);
    EXPECT_EQ(en.host.mensajes[0].texto,
              "El fichero «" + notas + "» no es un proyecto de texto: su primera línea no es la de la versión.");
    EXPECT_NE(en.ventana.NombreFichero, notas);
  }
  {  // a text file shows the notice first; mode "Anadir" fixes the pictures
    en.host.Limpiar();
    en.ventana.ModoApertura = "Anadir";
    en.host.FicheroAbrir(carpeta.Escribir("viejo.txt", "*[S] Version\nVORDA v4.0\n"));
    TAbrir abrir(&en.operaciones);
    abrir.FormCreate();
    EXPECT_EQ(abrir.ImagenFijada, 1);
    EXPECT_EQ(abrir.PlanoFijado, 1);
    ASSERT_GE(en.host.mensajes.size(), 1u);
    EXPECT_EQ(en.host.mensajes[0].titulo, "AVISO");
    EXPECT_NE(en.host.mensajes[0].texto.find("Está leyendo un fichero de anteriores versiones"), std::string::npos);
  }
}

// What the main window holds of the project itself: caption, date,
// references and their register, unalterable elements, zone-change mark,
// version text, file name and last folder.
std::vector<std::string> CamposDelProyecto(const VentanaPrincipal& w) {
  std::vector<std::string> v = {w.Texto("Caption"),     w.Texto("DateTimePicker1"), w.Texto("CBCatastro"),
                                w.Texto("EditVersion"), w.NombreFichero,            w.UltimaCarpeta,
                                w.Marcado("CBZonaclimatica") ? "SI" : "NO"};
  for (const char* rejilla : {"SGCatastro", "SGInalterables"}) {
    v.push_back(std::string(rejilla) + " " + std::to_string(w.Filas(rejilla)));
    for (int fila = 1; fila < w.Filas(rejilla); ++fila)
      for (int columna = 0; columna < 3; ++columna) v.push_back(w.Celda(rejilla, columna, fila));
  }
  return v;
}

// "Añadir": the buildings of the file bring only themselves, whatever its
// format. The open project keeps what the main window holds of it, and the
// added buildings take the certificate date its base building holds, not one
// the window happens to show. When the file becomes the project ("Nuevo")
// those fields are the file's.
TEST(AnadirEdificios, ElProyectoAbiertoConservaSusCamposYSuNombre) {
  LectoresDePrueba lectores;
  const std::string generales =
      "<Datos_Generales>" + Hoja("Fecha", "20/06/2025") + "<ReferenciasCatastrales>" + Hoja("Registro", "BFA") +
      "<Ref>" + Hoja("Parcela", "1111111AA1111A") + Hoja("Inmueble", "0002XX") + Hoja("Parte", "Completo") +
      "</Ref></ReferenciasCatastrales>" + Hoja("GradoProteccion", "Integral") + "<ElementosInalterables><Elemento>" +
      Hoja("Tipo", "Fachada") + Hoja("Descripcion", "Piedra") + "</Elemento></ElementosInalterables>" +
      Hoja("Cambio_zona_temperatura", "SI") + "</Datos_Generales>";
  const std::string texto = "*[S] Version\nVORDA v4.0\n";
  struct Caso {
    const char* nombre;
    const char* modo;
    const char* fichero;
    std::string contenido;
    const char* companero;  // "" for none
    int anadidos;
  } const casos[] = {
      {"actual", "Anadir", "tienda.xml", Documento({EdificioCompleto(generales)}), "", 1},
      {"xml anterior", "Anadir", "casa.xml", kXMLAnterior, "casa_M.xml", 2},
      {"texto", "Anadir", "casa.txt", texto, "casa_M.txt", 2},
      {"actual, nuevo", "Nuevo", "tienda.xml", Documento({EdificioCompleto(generales)}), "", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Entorno en;
    ProyectoAbierto abierto(en);
    VentanaPrincipal& w = en.ventana;
    // The project's date, neither the window's ("01/01/2000") nor the file's.
    const std::string fechaDelProyecto = "15/04/2023";
    for (const char* n : {"Viejo", "Mejora_1"}) {
      DatosGenerales d = en.Edif(n).GetDatosGenerales();
      d.Fecha = fechaDelProyecto;
      en.Edif(n).SetDatosGenerales(d);
    }
    w.PonerFilas("SGCatastro", 2);
    const char* const referencia[] = {"9872023VK4797A", "0001FQ", "Completo"};
    for (int columna = 0; columna < 3; ++columna) w.PonerCelda("SGCatastro", columna, 1, referencia[columna]);
    w.PonerFilas("SGInalterables", 1);
    const std::vector<std::string> antes = CamposDelProyecto(w);
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.Escribir(c.fichero, c.contenido);
    if (*c.companero) carpeta.Escribir(c.companero, c.contenido);

    w.ModoApertura = c.modo;
    en.host.FicheroAbrir(fichero);
    TAbrir abrir(&en.operaciones);
    abrir.FormCreate();
    ASSERT_TRUE(abrir.Abierto()) << (en.host.mensajes.empty() ? "" : en.host.mensajes.back().texto);

    if (std::string(c.modo) == "Nuevo") {
      const std::vector<std::string> leidos = CamposDelProyecto(w);
      EXPECT_EQ(leidos[0], fichero);
      EXPECT_EQ(leidos[1], "20/06/2025");
      EXPECT_EQ(leidos[2], "BFA");
      EXPECT_EQ(w.Celda("SGCatastro", 0, 1), "1111111AA1111A");
      // The elements are the building's own.
      const std::vector<ElementoInalterable> piedra = {{"Fachada", "Piedra"}};
      EXPECT_EQ(en.Edif("Viejo").GetDatosGenerales().ElementosInalterables, piedra);
      EXPECT_TRUE(w.Marcado("CBZonaclimatica"));
      EXPECT_EQ(w.NombreFichero, fichero);
      continue;
    }
    EXPECT_EQ(CamposDelProyecto(w), antes);
    ASSERT_EQ(en.Gestor().NumEdificios(), 2 + c.anadidos);
    EXPECT_EQ(en.Edif("Viejo").GetDatosGenerales().Edificio_Titulo, "Abierto Viejo");
    EXPECT_EQ(en.Edif("Mejora_1").GetDatosGenerales().Edificio_Titulo, "Abierto Mejora_1");
    // An added building of the current format brings its own elements; the
    // open project's buildings keep theirs.
    EXPECT_TRUE(en.Edif("Viejo").GetDatosGenerales().ElementosInalterables.empty());
    if (std::string(c.nombre) == "actual") {
      const std::vector<ElementoInalterable> piedra = {{"Fachada", "Piedra"}};
      EXPECT_EQ(en.Edif("Mejora_2").GetDatosGenerales().ElementosInalterables, piedra);
    }
    // The file's base brought in is an added base, whatever the route, and
    // the file's variant (its companion, or its second building) is a
    // variant of it; the project's are not added.
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3"}) {
      if (en.Gestor().GetEdificio(n) == nullptr) continue;
      EXPECT_EQ(en.Edif(n).Anadido(), std::string(n) == "Mejora_2") << n;
      const bool delAnadido = std::string(n) == "Mejora_2" || std::string(n) == "Mejora_3";
      EXPECT_EQ(en.Gestor().OrigenReferencia(&en.Edif(n)),
                en.Gestor().GetEdificio(delAnadido ? "Mejora_2" : "Viejo")) << n;
    }
    ASSERT_EQ(antes[1], "01/01/2000");
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3"}) {
      if (en.Gestor().GetEdificio(n) == nullptr) continue;
      EXPECT_EQ(en.Edif(n).GetDatosGenerales().Fecha, fechaDelProyecto) << n;
    }
  }
}

// Opened as the project, a current file says which of its buildings came in
// with "Añadir": "SI" marks one added, "NO" or no mark (a file of an earlier
// release of this format) a variant; the base is the base whatever its mark;
// another text is named and read as a variant. (The added building is of a
// floor area of its own: a copy is read under the one whose spaces it holds.)
TEST(AnadirEdificios, ElFicheroDiceQueEdificiosSeAnadieron) {
  const std::string v = kVersionActual;
  const std::string otroSuelo =
      "<Datos_Globales>" + Hoja("Suelo_habitable_m2", "90") + Hoja("Volumen_total_m3", "270") + "</Datos_Globales>";
  Entorno en;
  CarpetaTemporal carpeta;
  const std::string fichero =
      carpeta.Escribir("marcas.xml", Documento({EdificioCompleto(v + Hoja("EdificioAnadido", "SI")),
                                                EdificioCompleto(v + Hoja("EdificioAnadido", "SI") + otroSuelo),
                                                EdificioCompleto(v + Hoja("EdificioAnadido", "NO")),
                                                EdificioCompleto(v), EdificioCompleto(v + Hoja("EdificioAnadido", "Quiza"))}));
  en.ventana.ModoApertura = "Nuevo";
  en.host.FicheroAbrir(fichero);
  TAbrir abrir(&en.operaciones);
  abrir.FormCreate();
  ASSERT_TRUE(abrir.Abierto()) << (en.host.mensajes.empty() ? "" : en.host.mensajes.back().texto);
  ASSERT_EQ(en.Gestor().NumEdificios(), 5);
  EXPECT_FALSE(en.Edif("Viejo").Anadido());
  EXPECT_TRUE(en.Edif("Mejora_1").Anadido());
  EXPECT_FALSE(en.Edif("Mejora_2").Anadido());
  EXPECT_FALSE(en.Edif("Mejora_3").Anadido());
  EXPECT_FALSE(en.Edif("Mejora_4").Anadido());
  ASSERT_EQ(abrir.Anotados().size(), 1u) << ::testing::PrintToString(abrir.Anotados());
  EXPECT_NE(abrir.Anotados()[0].find("«Quiza» no es «SI»"), std::string::npos) << abrir.Anotados()[0];
  EXPECT_NE(abrir.Anotados()[0].find("Mejora_4"), std::string::npos) << abrir.Anotados()[0];
}

// The lines of the open's one box that name something: each «- …», and
// «… y N más.».
std::vector<std::string> LineasDeLaCaja(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream t(texto);
  for (std::string l; std::getline(t, l);)
    if (l.rfind("- ", 0) == 0 || l.rfind("… y ", 0) == 0) lineas.push_back(l);
  return lineas;
}

// A base whose six boxes of the improvement's conditions hold a text no
// item holds: six values named and taken.
std::string BaseConSeisCasillasQueNoSonNinguna() {
  std::string casillas;
  for (const char* c : {"CBConfort", "CBIluminacion", "CBMovilidad", "CBSeguridad", "CBAccesibilidad", "CBIncendios"})
    casillas += Hoja(c, "Quizá");
  return EdificioCompleto("<Definicion><CondicionesMejora>" + casillas + "</CondicionesMejora></Definicion>");
}

// What changes what a building is rated on (the base it is read under, its
// place, its certificate type) comes first in the open's one box, before
// the other values named, and «… y N más» hides only values: six boxes of
// the base given a text no item holds are named after it, the first five,
// whatever building the line is of.
TEST(AnadirEdificios, LoQueCambiaLoQueSeCalificaSeDiceAntesQueLoDemas) {
  const std::string base = BaseConSeisCasillasQueNoSonNinguna();
  struct Caso {
    const char* nombre;
    std::string segundo;  // the second building
    const char* dicho;    // what its line says
  };
  const std::string v = kVersionActual;
  const Caso casos[] = {
      {"en otro lugar sin base",
       EdificioCompleto("<Datos_Generales>" + Hoja("Provincia", "Soria") + "</Datos_Generales>"),
       "se lee como un edificio añadido"},
      {"marca que no es ninguna", EdificioCompleto(v + Hoja("EdificioAnadido", "Quiza")), "«Quiza» no es «SI»"},
      {"base que no es otro edificio", EdificioCompleto(v + Hoja("EdificioBase", "Mejora_9")),
       "«Mejora_9» no es otro edificio del fichero"},
      {"presión de ninguna cota",
       EdificioCompleto("<Datos_Generales>" + Hoja("asnm", "0") + Hoja("Pt", "5") + "</Datos_Generales>"),
       "no es la de ninguna cota"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Entorno en;
    CarpetaTemporal carpeta;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir("orden.xml", Documento({base, c.segundo}))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::vector<std::string> lineas = LineasDeLaCaja(en.host.mensajes[0].texto);
    ASSERT_EQ(lineas.size(), 7u) << en.host.mensajes[0].texto;
    EXPECT_EQ(lineas.front().rfind("- Edificio «Mejora_1», ", 0), 0u) << lineas.front();
    EXPECT_NE(lineas.front().find(c.dicho), std::string::npos) << lineas.front();
    for (std::size_t i = 1; i < 6; ++i)
      EXPECT_NE(lineas[i].find("«Quizá» no es ninguna de las opciones"), std::string::npos) << lineas[i];
    EXPECT_EQ(lineas.back(), "… y 1 más.");
  }
}

// A file whose second building stands elsewhere than its base and names no
// base for it, with no mark or marked «NO» (as the earlier releases wrote an
// added building and its copy): nothing moves. It is read as an added base
// where it stands; the next building at its place, as its variant; the
// file's base keeps its own place.
TEST(AnadirEdificios, UnEdificioDeOtroLugarNoSeMueveConMarcaOSinElla) {
  const std::string v = kVersionActual;
  const auto en = [&](const char* provincia, const std::string& marca) {
    return EdificioCompleto(v + marca + "<Datos_Generales>" + Hoja("Provincia", provincia) + "</Datos_Generales>");
  };
  for (const std::string& marca : {std::string(), Hoja("EdificioAnadido", "NO")}) {
    SCOPED_TRACE(marca.empty() ? "sin marca" : marca);
    Entorno e;
    CarpetaTemporal carpeta;
    ASSERT_TRUE(e.Abrir(carpeta.Escribir(
        "lugares.xml", Documento({en("Madrid", ""), en("Soria", marca), en("Soria", marca), en("Madrid", marca)}))));
    ASSERT_EQ(e.Gestor().NumEdificios(), 4);
    const GestorEdifActivo& g = e.Gestor();
    EXPECT_EQ(e.Edif("Viejo").GetLocalizacion().Provincia, "Madrid");
    EXPECT_EQ(e.Edif("Mejora_1").GetLocalizacion().Provincia, "Soria");
    EXPECT_EQ(e.Edif("Mejora_2").GetLocalizacion().Provincia, "Soria");
    EXPECT_EQ(e.Edif("Mejora_3").GetLocalizacion().Provincia, "Madrid");
    EXPECT_TRUE(e.Edif("Mejora_1").Anadido());
    EXPECT_EQ(g.OrigenReferencia(g.GetEdificio("Mejora_1")), g.GetEdificio("Mejora_1"));
    EXPECT_EQ(g.OrigenReferencia(g.GetEdificio("Mejora_2")), g.GetEdificio("Mejora_1")) << "the copy at its place";
    EXPECT_EQ(g.OrigenReferencia(g.GetEdificio("Mejora_3")), g.GetEdificio("Viejo")) << "at the base's place";
    // One line for each building at another place: how it was read.
    int notas = 0;
    for (const std::string& l : e.anotados)
      notas += l.find("el fichero no dice de qué edificio es variante") != std::string::npos;
    EXPECT_EQ(notas, 2) << ::testing::PrintToString(e.anotados);
  }
}

// A file of six buildings, each of the five after the base with a mark no
// item holds and standing in a province of its own, and the base with six
// boxes no item holds: ten notes on how buildings were read (two of each
// building), every one in the box and before any value taken, whatever
// their number; of the six values, the first five, and «… y 1 más.».
TEST(AnadirEdificios, CadaNotaSobreComoSeLeeUnEdificioSeDiceAntesQueLosValores) {
  const std::string base = BaseConSeisCasillasQueNoSonNinguna();
  const auto en = [](const char* provincia) {
    return EdificioCompleto(kVersionActual + Hoja("EdificioAnadido", "Quiza") + "<Datos_Generales>" +
                            Hoja("Provincia", provincia) + "</Datos_Generales>");
  };
  Entorno e;
  CarpetaTemporal carpeta;
  ASSERT_TRUE(e.Abrir(carpeta.Escribir(
      "diez_notas.xml", Documento({base, en("Soria"), en("Burgos"), en("León"), en("Ávila"), en("Segovia")}))));
  ASSERT_EQ(e.Gestor().NumEdificios(), 6);
  ASSERT_EQ(e.host.mensajes.size(), 1u) << ::testing::PrintToString(e.host.Textos());
  const std::string& texto = e.host.mensajes[0].texto;
  EXPECT_NE(texto.find("tiene 10 notas sobre la base, el lugar o el tipo de certificado de sus edificios y 6 valores "
                       "que no son válidos"),
            std::string::npos)
      << texto;
  const std::vector<std::string> lineas = LineasDeLaCaja(texto);
  ASSERT_EQ(lineas.size(), 16u) << texto;
  for (std::size_t i = 0; i < 10; ++i) {
    // Each building's mark as its file is read, then how each is read where
    // it stands, in the file's order.
    const std::string edificio = "- Edificio «Mejora_" + std::to_string(i % 5 + 1) + "», ";
    EXPECT_EQ(lineas[i].rfind(edificio, 0), 0u) << lineas[i];
    EXPECT_NE(lineas[i].find(i < 5 ? "«Quiza» no es «SI»" : "se lee como un edificio añadido"), std::string::npos)
        << lineas[i];
  }
  for (std::size_t i = 10; i < 15; ++i)
    EXPECT_NE(lineas[i].find("«Quizá» no es ninguna de las opciones"), std::string::npos) << lineas[i];
  EXPECT_EQ(lineas.back(), "… y 1 más.");
  // Each is a base of its own where it stands.
  for (const char* n : {"Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
    EXPECT_EQ(e.Gestor().OrigenReferencia(&e.Edif(n)), &e.Edif(n)) << n;
}

// A file whose buildings name no base (as the releases before «EdificioBase»
// wrote an added building's copies, marked «NO» or not at all), each a house
// or a shop by its use (the main window's use) and its floor area: every
// copy is read under the building it holds the use and spaces of, where it
// stands at that building's place, also where the house and the shop stand
// at one place; place decides between bases alike, and where nothing tells,
// the file's base where the building stands at its place. A line says how
// each building was read otherwise than as the file's base's variant, or
// where nothing told.
TEST(AnadirEdificios, CadaCopiaSeLeeBajoElEdificioDelQueEsCopia) {
  struct Edif {
    const char* marca;  // «EdificioAnadido», empty for none
    int uso;            // PerfilUso: 0 a house, 6 a shop
    const char* suelo;
    const char* provincia;
  };
  const Edif casa{"NO", 0, "150", "Madrid"}, tienda{"SI", 6, "420", "Madrid"}, copiaTienda{"NO", 6, "420", "Madrid"};
  struct Caso {
    const char* nombre;
    std::vector<Edif> edificios;
    std::vector<const char*> bases;  // the slot each is rated against
    std::vector<const char*> dichos;  // what the line of each building says, in order ("" for none)
  };
  const Caso casos[] = {
      {"la tienda y sus copias antes de la copia de la casa",
       {casa, tienda, copiaTienda, copiaTienda, casa},
       {"Viejo", "Mejora_1", "Mejora_1", "Mejora_1", "Viejo"},
       {"", "", "tiene el uso y los espacios de «Mejora_1»: se lee como variante de «Mejora_1»",
        "tiene el uso y los espacios de «Mejora_1»: se lee como variante de «Mejora_1»", ""}},
      {"la copia de la casa antes de la tienda",
       {casa, casa, tienda, copiaTienda, copiaTienda},
       {"Viejo", "Viejo", "Mejora_2", "Mejora_2", "Mejora_2"},
       {"", "", "", "se lee como variante de «Mejora_2»", "se lee como variante de «Mejora_2»"}},
      {"sin marcas: nada dice que la tienda se añadió",
       {casa, {"", 6, "420", "Madrid"}, {"", 6, "420", "Madrid"}},
       {"Viejo", "Viejo", "Viejo"},
       {"", "ni su uso ni sus espacios son los de ningún edificio base anterior, y por su lugar se lee como variante "
            "de «Base»",
        "ni su uso ni sus espacios son los de ningún edificio base anterior, y por su lugar se lee como variante de "
        "«Base»"}},
      {"una casa añadida igual que la base: nada las distingue",
       {casa, {"SI", 0, "150", "Madrid"}, casa},
       {"Viejo", "Mejora_1", "Viejo"},
       {"", "", "tiene el uso y los espacios de «Base» y de «Mejora_1» por igual, y por su lugar se lee como variante de "
                "«Base»"}},
      {"la copia de la tienda en otro lugar que la tienda",
       {casa, {"SI", 6, "420", "Soria"}, copiaTienda},
       {"Viejo", "Mejora_1", "Mejora_2"},
       {"", "", "tiene el uso y los espacios de «Mejora_1», que está en otro lugar, y una variante se califica donde su "
                "base: se lee como un edificio añadido"}},
      {"una tienda de otro suelo: su uso",
       {casa, tienda, {"NO", 6, "300", "Madrid"}},
       {"Viejo", "Mejora_1", "Mejora_1"},
       {"", "", "tiene el uso de «Mejora_1»: se lee como variante de «Mejora_1»"}},
      {"una casa de otro suelo: el uso de la base",
       {casa, tienda, {"NO", 0, "90", "Madrid"}},
       {"Viejo", "Mejora_1", "Viejo"},
       {"", "", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<std::string> vordas;
    for (const Edif& x : c.edificios)
      vordas.push_back(EdificioCompleto(
          kVersionActual + (*x.marca ? Hoja("EdificioAnadido", x.marca) : std::string()) + "<Datos_Generales>" +
          Hoja("PerfilUso", std::to_string(x.uso)) + Hoja("Provincia", x.provincia) + "</Datos_Generales>" +
          "<Datos_Globales>" + Hoja("Suelo_habitable_m2", x.suelo) + Hoja("Volumen_total_m3", std::to_string(3 * std::stoi(x.suelo))) +
          "</Datos_Globales>"));
    std::string documento = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatosEnergeticosDelEdificio><DatosPersonalizados>";
    for (const std::string& v : vordas) documento += "<Vorda>" + v + "</Vorda>";
    documento += "</DatosPersonalizados></DatosEnergeticosDelEdificio>";
    Entorno e;
    CarpetaTemporal carpeta;
    ASSERT_TRUE(e.Abrir(carpeta.Escribir("copias.xml", documento)));
    ASSERT_EQ(e.Gestor().NumEdificios(), static_cast<int>(c.edificios.size()));
    for (std::size_t k = 0; k < c.edificios.size(); ++k) {
      const char* slot = k == 0 ? "Viejo" : GestorEdifActivo::NombresEdificios[k + 1];
      EXPECT_EQ(e.Gestor().OrigenReferencia(&e.Edif(slot)), &e.Edif(c.bases[k])) << slot;
      EXPECT_TRUE(e.Edif(slot).MismoLugar(e.Edif(c.bases[k]))) << slot;
      const std::string de = "Edificio «" + std::string(slot) + "», ";
      std::vector<std::string> suyas;
      for (const std::string& l : e.anotados)
        if (l.rfind(de, 0) == 0 && l.find("el fichero no dice de qué edificio es variante") != std::string::npos)
          suyas.push_back(l);
      if (*c.dichos[k] == '\0') {
        EXPECT_TRUE(suyas.empty()) << slot << ": " << ::testing::PrintToString(suyas);
      } else {
        ASSERT_EQ(suyas.size(), 1u) << slot << ": " << ::testing::PrintToString(e.anotados);
        EXPECT_NE(suyas[0].find(c.dichos[k]), std::string::npos) << suyas[0];
      }
    }
  }
}

TEST(Companeros, NombreSinExtensionEnCualquierCaja) {
  EXPECT_EQ(NombreCompanero("/a/b.xml/Casa.XML", "_M.xml"), "/a/b.xml/Casa_M.xml");
  EXPECT_EQ(NombreCompanero("C:\\txt.dir\\casa.Txt", "_M.txt"), "C:\\txt.dir\\casa_M.txt");
  EXPECT_EQ(NombreCompanero("/a.b/casa", "_M.txt"), "/a.b/casa_M.txt");
}

}  // namespace

namespace {

std::string SistemaCaldera(const std::string& nombre, const std::string& tipo) {
  return "<Tipo_sistema>" + Hoja("Tipo_sistema", "ACS+Calefaccion") + Hoja("Nombre_sistema", nombre) +
         Hoja("Seleccion", "1 Caldera") + Hoja("TipoGenerador1", tipo) + Hoja("QcalorCaldera1", "150") +
         "</Tipo_sistema>";
}

}  // namespace

// A boiler kind the program does not write is named in one message when the
// file opens, as no item of the boiler list (a long name or kind by its
// start and length); the known kinds open without one.
TEST(TiposDesconocidos, UnMensajeQueNombraCadaCalderaDesconocida) {
  struct Caso {
    std::vector<std::pair<const char*, const char*>> sistemas;
    std::vector<const char*> nombrados;
  };
  const std::string largo(100, 'L'), tipoLargo(100, 'T');
  const std::string largoCitado = "«" + std::string(40, 'L') + "… (100 caracteres)»";
  const std::string tipoCitado = "«" + std::string(40, 'T') + "… (100 caracteres)»";
  for (const Caso& c : {Caso{{{"Caldera comunitaria", "Estandar"}}, {"Caldera comunitaria", "Estandar"}},
                        Caso{{{"A", "Convencional"}, {"B", "Estandar"}, {"C", "Gas"}}, {"«B»", "«Estandar»", "«C»", "«Gas»"}},
                        Caso{{{"A", "Convencional"}, {largo.c_str(), tipoLargo.c_str()}},
                             {largoCitado.c_str(), tipoCitado.c_str()}},
                        Caso{{{"A", "Convencional"}, {"B", "Biomasa"}}, {}}}) {
    Entorno en;
    CarpetaTemporal carpeta;
    std::string sistemas;
    for (auto [nombre, tipo] : c.sistemas) sistemas += SistemaCaldera(nombre, tipo);
    ASSERT_TRUE(en.Abrir(carpeta.Escribir("calderas.xml",
                                          Documento({EdificioCompleto("<Datos_Generales>" + Hoja("Fecha", "01/02/2024") +
                                                                      "</Datos_Generales><Instalaciones>" + sistemas +
                                                                      "</Instalaciones>")}))));
    EXPECT_EQ(en.Activo().NumSistemasResidenciales(), static_cast<int>(c.sistemas.size()));
    if (c.nombrados.empty()) {
      EXPECT_TRUE(en.host.mensajes.empty()) << en.host.mensajes.front().texto;
      continue;
    }
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    const std::string& texto = en.host.mensajes.front().texto;
    for (const char* n : c.nombrados) EXPECT_NE(texto.find(n), std::string::npos) << n << "\n" << texto;
    EXPECT_EQ(texto.find("«A»"), std::string::npos) << texto;
    for (char letra : {'L', 'T'}) EXPECT_EQ(texto.find(std::string(41, letra)), std::string::npos) << texto;
    EXPECT_NE(texto.find("no es ninguna de las opciones («Convencional», «Baja temperatura», «Condensacion», "
                         "«Biomasa»)"),
              std::string::npos)
        << texto;
  }
}

// The file's certificate date is the building's, and the main window's
// date picker shows the same; a date written short is kept in two digits.
TEST(FechaDelCertificado, ElLectorLaGuardaEnElEdificioYEnLaVentana) {
  for (auto [enFichero, guardada] : {std::pair{"12/05/2025", "12/05/2025"}, std::pair{"3/7/2024", "03/07/2024"}}) {
    Entorno en;
    en.ventana.PonerTexto("DateTimePicker1", "01/01/2000");
    CarpetaTemporal carpeta;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(
        "fecha.xml", Documento({EdificioCompleto("<Datos_Generales>" + Hoja("Fecha", enFichero) + "</Datos_Generales>")}))));
    EXPECT_EQ(en.Activo().GetDatosGenerales().Fecha, guardada);
    EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), guardada);
  }
}
