// The project files that make no sense but open (sin_sentido_casos.h):
// opened, saved and opened again they are the same building, and a second
// save writes the very same file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/inicio.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "app/project/tests/fuera_de_rango_casos.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/project/tests/sin_sentido_casos.h"
#include "app/project/tests/sin_sentido_libro_casos.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;

class FicherosSinSentido : public prueba::ProyectosEnCarpeta {
 protected:
  void Guardar(const fs::path& fichero) {
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(fichero.string()));
    EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  }
};

TEST_F(FicherosSinSentido, GuardadosYReabiertosSonIguales) {
  const std::string base = sin_sentido::Base();
  for (const sin_sentido::SinSentido& c : sin_sentido::CasosSinSentido()) {
    if (!c.abre) continue;
    SCOPED_TRACE(c.fichero);
    const fs::path fichero = Carpeta() / "proyectos" / c.fichero;
    prueba::Escribir(fichero, c.cambio(base));
    Abrir(fichero);
    const fs::path primero = Carpeta() / "proyectos" / "primero.xml", segundo = Carpeta() / "proyectos" / "segundo.xml";
    Guardar(primero);
    const std::vector<std::string> reabierto = Abrir(primero);
    Guardar(segundo);
    EXPECT_EQ(prueba::Leer(segundo), prueba::Leer(primero));
    // What was read as it stood is named again; what was taken in its place
    // is now the building's own value and opens without a word.
    for (const std::string& m : reabierto) EXPECT_EQ(m.find("se toma un valor de"), std::string::npos) << m;
  }
}

// What the program makes opens without a box: the road projects, opened,
// saved and opened again.
TEST_F(FicherosSinSentido, LasObrasDelProgramaAbrenSinCaja) {
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  for (const char* nombre : {"local_comercial.xml", "bloque_viviendas.xml", "local_instalaciones.xml"}) {
    SCOPED_TRACE(nombre);
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, prueba::Leer(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / nombre));
    EXPECT_TRUE(Abrir(fichero).empty()) << ::testing::PrintToString(host.Textos());
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    Guardar(guardado);
    EXPECT_TRUE(Abrir(guardado).empty()) << ::testing::PrintToString(host.Textos());
  }
}

// A new building of every use profile, as "Nuevo" and the use list make
// it, with a floor and a volume: saved and opened again, no value of it is
// named outside its range.
TEST_F(FicherosSinSentido, CadaUsoNuevoAbreSinValoresFueraDeRango) {
  for (int uso = 0; uso <= 15; ++uso) {
    SCOPED_TRACE(uso);
    Form1->Gestor->Reiniciar();
    Edificio& e = *Form1->Gestor->activo;
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = uso;
    e.SetDatosGenerales(d);
    principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(uso));
    Recinto& z = *e.GetRecinto(0);
    z.Suelo_habitable_m2 = 100;
    z.Volumen_total_m3 = 270;
    const fs::path guardado = Carpeta() / "proyectos" / "nuevo.xml";
    Guardar(guardado);
    for (const std::string& m : Abrir(guardado)) {
      EXPECT_EQ(m.find("no está entre"), std::string::npos) << m;
      EXPECT_EQ(m.find("se toma"), std::string::npos) << m;
    }
  }
}

// A text with control characters, from a file or typed: the save drops
// them, so the file it writes is well-formed and opens without a word
// about them.
TEST_F(FicherosSinSentido, UnTituloConCaracteresDeControlSeGuardaBienFormado) {
  const std::string titulo = "Colegio p&#250;blico A&#241;o 1975";
  const fs::path fichero = Carpeta() / "proyectos" / "control.xml";
  prueba::Escribir(fichero, sin_sentido::Valor(sin_sentido::Base(), "Edificio_Titulo", titulo,
                                               "Colegio\x01 p&#250;blico\x1B A&#241;o 1975"));
  const std::vector<std::string> abierto = Abrir(fichero);
  ASSERT_EQ(abierto.size(), 1u) << ::testing::PrintToString(abierto);
  EXPECT_NE(abierto[0].find("Edificio_Titulo: el texto tenía caracteres de control, que se han quitado"),
            std::string::npos)
      << abierto[0];
  // As if typed: the record holds them again.
  Edificio& e = *Form1->Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  d.Direccion = "Calle\x02 Mayor\x7F 1";
  e.SetDatosGenerales(d);

  const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
  Guardar(guardado);
  const std::string texto = prueba::Leer(guardado);
  for (char c : texto)
    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
        << "byte " << static_cast<int>(static_cast<unsigned char>(c));
  XMLResults r;
  XMLNode raiz = XMLNode::openFileHelper(guardado.string().c_str(), "DatosEnergeticosDelEdificio", &r);
  EXPECT_EQ(r.error, eXMLErrorNone);
  EXPECT_FALSE(raiz.isEmpty());
  // A strict parser (installed with the project's packages) takes it as well.
  ASSERT_TRUE(fs::exists("/usr/bin/xmllint"));
  EXPECT_EQ(std::system(("/usr/bin/xmllint --noout '" + guardado.string() + "' 2>/dev/null").c_str()), 0);

  EXPECT_TRUE(Abrir(guardado).empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(Form1->Gestor->activo->GetDatosGenerales().Edificio_Titulo, "Colegio público Año 1975");
  EXPECT_EQ(Form1->Gestor->activo->GetDatosGenerales().Direccion, "Calle Mayor\x7F 1");
}

// A value a file gives outside its field's range, past the decimals the
// field is written with: the save keeps it as the file wrote it, so the
// reopened project is the same building and is named again, never a valid
// value made by rounding (-0,001 would come back as 0, 1,001 as 1).
TEST_F(FicherosSinSentido, FueraDeRangoSeGuardaComoEstaba) {
  struct Caso {
    const char* fixture;
    const char* hoja;
    const char* de;
    const char* a;
  };
  const Caso casos[] = {
      {"local_comercial.xml", "Suelo_habitable_m2", "420", "-0,001"},
      {"bloque_viviendas.xml", "Conductividad", "0,04", "-0,001"},
      {"bloque_viviendas.xml", "FS_cristal_tanto_por_uno", "0,75", "1,001"},
      {"local_comercial.xml", "UA_deposito", "10,3", "-0,001"},
      {"local_comercial.xml", "RendCalor1", "0,95", "1,104"},
      {"bloque_viviendas.xml", "Densidad", "1140", "-0,0001"},
      {"bloque_viviendas.xml", "Separacion_ventanas_vertical_sur", "3", "-0,001"},
      {"local_comercial.xml", "Ancho_m", "4", "0,004"},
  };
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hoja);
    const fs::path fichero = Carpeta() / "proyectos" / "fuera.xml";
    prueba::Escribir(fichero, sin_sentido::Valor(prueba::Leer(fs::path(PV_SOURCE_DIR) /
                                                              "app/tests/recorrido/fixtures" / c.fixture),
                                                 c.hoja, c.de, c.a));
    const std::vector<std::string> abierto = Abrir(fichero);
    ASSERT_FALSE(abierto.empty());
    EXPECT_NE(abierto[0].find(c.a), std::string::npos) << abierto[0];
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
    const std::string texto = prueba::Leer(guardado);
    EXPECT_NE(texto.find("<" + std::string(c.hoja) + " name=\"" + c.a + "\"/>"), std::string::npos)
        << c.hoja;
    const std::vector<std::string> reabierto = Abrir(guardado);
    ASSERT_FALSE(reabierto.empty());
    EXPECT_NE(reabierto[0].find(c.a), std::string::npos) << reabierto[0];
  }
}

// A value its range takes but that the field's decimals would round into
// one the range refuses, or into nothing (a U of 0,004 written "0"): the save
// keeps every digit, so the reopened project says word for word what the
// first open said. (A window side of 0,004 m is below the centimetre its
// edit writes: named, and kept as written, with the values above.)
TEST_F(FicherosSinSentido, DentroDeRangoNoSeRedondeaANadaNiFueraDeEl) {
  struct Caso {
    const char* hoja;
    const char* de;
    const char* a;
  };
  const Caso casos[] = {{"U_Muro_ext_W_m2K", "0,38", "0,004"}};
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hoja);
    const fs::path fichero = Carpeta() / "proyectos" / "redondeo.xml";
    prueba::Escribir(fichero, sin_sentido::Valor(prueba::Leer(fs::path(PV_SOURCE_DIR) /
                                                              "app/tests/recorrido/fixtures/local_comercial.xml"),
                                                 c.hoja, c.de, c.a));
    const std::vector<std::string> abierto = Abrir(fichero);
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
    EXPECT_NE(prueba::Leer(guardado).find("<" + std::string(c.hoja) + " name=\"" + c.a + "\"/>"), std::string::npos);
    EXPECT_EQ(Abrir(guardado), abierto);
  }
}

// Every number the writer writes for an installation has a range in the
// one table the readers and the panels read.
class UnRangoPorCampo : public FicherosSinSentido {};

TEST_F(UnRangoPorCampo, CadaNumeroQueElEscritorEscribeDeUnaInstalacion) {
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  // Leaves with a rule of their own: the floor a system serves (against the
  // building's floor) and the list item of the return hours.
  const std::set<std::string> propias = {"Sup_ACS", "Sup_Calefaccion", "Sup_Refrigeracion", "NHretorno"};
  std::set<std::string> vistas;
  for (const char* nombre : {"bloque_viviendas.xml", "local_instalaciones.xml"}) {
    SCOPED_TRACE(nombre);
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, prueba::Leer(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / nombre));
    Abrir(fichero);
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    Guardar(guardado);
    XMLResults r;
    XMLNode raiz = XMLNode::openFileHelper(guardado.string().c_str(), "DatosEnergeticosDelEdificio", &r);
    ASSERT_FALSE(raiz.isEmpty());
    XMLNode instalaciones =
        raiz.getChildNode("DatosPersonalizados").getChildNode("Vorda").getChildNode("Instalaciones");
    for (int i = 0; i < instalaciones.nChildNode(); ++i) {
      XMLNode sistema = instalaciones.getChildNode(i);
      if (sistema.nChildNode() < 2) continue;
      for (int k = 0; k < sistema.nChildNode(); ++k) {
        XMLNode hoja = sistema.getChildNode(k);
        const char* valor = hoja.getAttribute("name");
        if (valor == nullptr || !rtl::ParseNumber(valor)) continue;
        const std::string n = hoja.getName();
        vistas.insert(n);
        bool conRango = propias.count(n) > 0;
        for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion()) conRango = conRango || n == c.hoja;
        EXPECT_TRUE(conRango) << n << " = " << valor;
      }
    }
  }
  // The systems of the two projects write most of an installation's numbers.
  EXPECT_GT(vistas.size(), 60u);
}

// Leaves whose every number is a value: the curve coefficients (the curve
// editor takes any number) and the temperature at which the heat pump hands
// over to the boiler, which the curves read alike; texts written with
// digits (postal codes, telephones).
const std::set<std::string> kCualquierNumero = {
    "aaQ#", "abQ#", "baQ#", "bbQ#", "cQ#", "aR#", "eR#", "bR#", "cR#", "cC#", "gC#", "TeCambio",
    "CodigoPostal", "Certificador_CP", "Certificador_Movil", "Telefono",
    // The calculation revision of the figures beside it, which no window
    // edits: any other than this program's keeps no figure.
    "RevisionCalculo",
};

// A leaf of the file: the element that holds a number in its "name", or an
// element and attribute; its number of a list (C12, Tipo3) as "#".
struct Numero {
  std::string hoja;
  std::string generica;
  std::size_t posicion;  // of the value in the text
  std::size_t largo;
};

std::vector<Numero> NumerosDe(const std::string& texto) {
  static const std::regex kNumero("([A-Za-z_][A-Za-z0-9_]*)=\"(-?[0-9]+(,[0-9]+)?)\"");
  static const std::regex kCifras("[0-9]+");
  std::vector<Numero> v;
  std::set<std::string> vistas;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), kNumero); it != std::sregex_iterator(); ++it) {
    const std::size_t pos = static_cast<std::size_t>(it->position(0));
    const std::size_t abre = texto.rfind('<', pos);
    const std::string elemento = texto.substr(abre + 1, texto.find_first_of(" />", abre + 1) - abre - 1);
    const std::string atributo = (*it)[1];
    const std::string hoja = atributo == "name" ? elemento : elemento + "@" + atributo;
    const std::string generica = std::regex_replace(hoja, kCifras, "#");
    if (!vistas.insert(generica).second) continue;
    v.push_back({hoja, generica, pos + atributo.size() + 2, static_cast<std::size_t>((*it)[2].length())});
  }
  return v;
}

TEST_F(UnRangoPorCampo, CadaNumeroDelFicheroFueraDeSuRangoSeNombra) {
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  std::map<std::string, std::string> sinNombrar;
  std::set<std::string> vistas;
  for (const char* nombre : {"local_comercial.xml", "bloque_viviendas.xml", "local_instalaciones.xml"}) {
    SCOPED_TRACE(nombre);
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, prueba::Leer(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / nombre));
    Abrir(fichero);
    // What the writer writes, every leaf of it.
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
    const std::string texto = prueba::Leer(guardado);
    // The results the save adds are the program's own, never read back.
    const std::string datos = texto.substr(0, std::min(texto.find("<ResultadosBalance"), texto.size()));
    for (const Numero& n : NumerosDe(datos)) {
      vistas.insert(n.generica);
      if (kCualquierNumero.count(n.generica) > 0) continue;
      for (const char* malo : {"-1000000", "10000000000"}) {
        std::string t = texto;
        t.replace(n.posicion, n.largo, malo);
        const fs::path f = Carpeta() / "proyectos" / "fuera_de_rango.xml";
        prueba::Escribir(f, t);
        host.Limpiar();
        TAbrir abrir(&operaciones_);
        abrir.AbrirProyecto(f.string(), "Nuevo");
        if (!abrir.Abierto()) continue;  // refused whole, with its box
        const std::vector<std::string> cajas = host.Textos();
        Edificio& e = *Form1->Gestor->activo;
        e.InvalidarResultados();
        const bool rechazado = !motor::RechazosAntesDeCalcular(e).empty();
        bool tomado = false;
        for (const std::string& c : cajas) tomado = tomado || c.find("se toma") != std::string::npos;
        if (cajas.empty() || !(rechazado || tomado))
          sinNombrar.emplace(n.generica, std::string(nombre) + ": " + n.hoja + " = " + malo +
                                             (cajas.empty() ? " sin caja" : " sin rechazo"));
      }
    }
  }
  for (const auto& [hoja, que] : sinNombrar) ADD_FAILURE() << que;
  // The three projects write most of what a building holds.
  EXPECT_GT(vistas.size(), 300u);
}



// The texts of the file that are the user's own words, which no list holds:
// names, addresses, descriptions, codes typed as given, by leaf or by the
// element that holds it ("Elemento/Tipo": an unalterable element's kind,
// typed in its grid cell, and a cadastral reference's part). The building's
// and the installations' norms are typed into their lists, and so is the
// lighting limit's kind (a text no row holds is the limit typed).
const std::set<std::string> kTextosLibres = {
    "Certificador_Provincia", "Domicilio", "Email", "Municipio", "Nif", "NifEntidad", "NombreApellidos",
    "RazonSocial", "Titulacion", "Certificador_CIF", "Certificador_Direccion", "Certificador_Empresa",
    "Certificador_Localidad", "Certificador_NIF", "Certificador_Nombre", "Certificador_Profesion",
    "Certificador_email", "Direccion", "Edificio_Titulo", "NormativaEdificacion", "Otra_legislacion_aplicable",
    "MedidaMejora", "Descripcion", "Nombre_hueco", "NombreComposicion", "Iniciales", "Material",
    "Nombre_material", "Grupo", "Linea", "Inmueble", "Parcela", "Fabricante", "Modelo", "Nombre_sistema",
    "Version", "Elemento/Tipo", "Parte", "NormativaInstalaciones", "TipoVEIIMax",
};

// The dates, each held to the calendar by its own rule.
const std::set<std::string> kFechas = {"Fecha",           "FechaVisita1",      "FechaVisita2",     "FechaVisita3",
                                       "FechaObservacion1", "FechaObservacion2", "FechaObservacion3"};

// Numbers the program works out and writes (the standard's U of each
// element, the solar pumps' and the ventilation's energy, the photovoltaic
// cells' loss by their temperature, which the systems window shows greyed),
// the places of a list a leaf points to, and the construction slot a
// composition fills (the program's own name: a file with another is refused
// whole).
const std::set<std::string> kCalculados = {
    "WBombCAPST", "WBombDEPST", "WBombRECST", "WEnergiaFinalVent", "WEnergiaFinalVentUTC", "WEnergiaFinalVentUTR",
    "ConsumoVentilacionAExt", "Aporte_fotovoltaico_kwh_ano", "PerfilUso", "IndiceMaterial", "Indice_capa_material",
    "Indice_cristal_concreto", "Medida", "PTcelula_FV", "Composiciones/Aplicacion",
    // How the building came into the project ("Añadir" or a variant), which
    // no window edits.
    "EdificioAnadido",
};

// The results of a run that a system record carries after its generators
// (seasonal figures, pumps and fans), by their names with the digits as "#":
// written from the run, read by nobody as data.
const std::set<std::string> kResultadosDeSistema = {
    "ACSTotalProducido_#",       "CaleTotalProducido_#",       "EnergiaConsumidaEnACS_#",  "EnergiaConsumidaEnCale_#",
    "RendimientoEstacionalACS_#", "RendimientoEstacionalCale_#", "SCOPEstacionalACS_#",      "SCOPEstacionalCale_#",
    "FrioTotalProducido",        "EnergiaConsumidaEnFrio",     "RendimientoEstacional",    "SEEREstacional",
    "Caudal#BombaDEP",           "Caudal#BombaGEN#",           "Caudal#BombaGEN#C",        "Caudal#BombaGEN#R",
    "Caudal#BombaINT",           "Caudal#BombaRET",            "Caudal#BombaSBZ",          "Caudal#BombaSBZC",
    "Caudal#BombaSBZR",          "Caudal#VentUTC",             "Caudal#VentUTR",           "ConsumoBombaDEP",
    "ConsumoBombaGEN#",          "ConsumoBombaGEN#C",          "ConsumoBombaGEN#R",        "ConsumoBombaINT",
    "ConsumoBombaRET",           "ConsumoBombaSBZ",            "ConsumoBombaSBZC",         "ConsumoBombaSBZR",
    "ConsumoVentUTC",            "ConsumoVentUTR",             "PotenciaEspecificaDEP",    "PotenciaEspecificaGEN#",
    "PotenciaEspecificaGEN#C",   "PotenciaEspecificaGEN#R",    "PotenciaEspecificaINT",    "PotenciaEspecificaRET",
    "PotenciaEspecificaSBZ",     "PotenciaEspecificaSBZC",     "PotenciaEspecificaSBZR",   "PotenciaEspecificaVentUTC",
    "PotenciaEspecificaVentUTR"};

// Leaves of a list the book does not hold yet, named so that none is added
// unseen.
const std::set<std::string> kSinListaTodavia = {};

// The rule book holds every list of the windows the writer writes a leaf of:
// walking what the writer writes of the road projects and of the reader's
// fixture, every text leaf (an element's "name" or an attribute) is a number
// the book has a range for, an item of a list of the book, or one of the
// user's own words above. Each leaf of a list, given a text no item is, is
// named when the file opens (the leaf, in the book's words) and refused by
// the check before a run, or said with the item taken in its place.
class UnLibroDeReglas : public FicherosSinSentido {};

TEST_F(UnLibroDeReglas, CadaOpcionQueElEscritorEscribeTieneSuLista) {
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  // A tag, its attributes and whether it closes itself or another.
  static const std::regex kEtiqueta("<(/?)([A-Za-z_][A-Za-z0-9_]*)([^<>]*?)(/?)>");
  static const std::regex kAtributo(" ([A-Za-z_][A-Za-z0-9_]*)=\"([^\"]*)\"");
  static const std::regex kCifras("[0-9]+");
  std::map<std::string, std::string> sinNombrar, sinLista;
  std::set<std::string> vistas, libres, resultados;
  const std::vector<std::pair<std::string, std::string>> proyectos = {
      {"local_comercial.xml", sin_sentido::Recorrido("local_comercial.xml")},
      {"bloque_viviendas.xml", sin_sentido::Recorrido("bloque_viviendas.xml")},
      {"local_instalaciones.xml", sin_sentido::Recorrido("local_instalaciones.xml")},
      {"un_edificio.xml", sin_sentido::Base()}};
  for (const auto& [nombre, contenido] : proyectos) {
    SCOPED_TRACE(nombre);
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, contenido);
    Abrir(fichero);
    // The figures only a run works out are written from a run: the shop
    // is certified before its save.
    if (nombre == "local_comercial.xml") {
      Certificacion certificacion;
      ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
          << ::testing::PrintToString(host.Textos());
    }
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
    const std::string texto = prueba::Leer(guardado);
    const std::string datos = texto.substr(0, std::min(texto.find("<ResultadosBalance"), texto.size()));
    std::vector<std::string> abiertas;  // the elements the walk is inside
    for (auto it = std::sregex_iterator(datos.begin(), datos.end(), kEtiqueta); it != std::sregex_iterator(); ++it) {
      const std::string elemento = (*it)[2];
      if ((*it)[1].matched && (*it)[1].length() > 0) {
        if (!abiertas.empty()) abiertas.pop_back();
        continue;
      }
      const std::string padre = abiertas.empty() ? "" : abiertas.back();
      const std::string atributos = (*it)[3];
      const std::size_t desde = static_cast<std::size_t>(it->position(3));
      for (auto a = std::sregex_iterator(atributos.begin(), atributos.end(), kAtributo); a != std::sregex_iterator();
           ++a) {
        const std::string atributo = (*a)[1], valor = (*a)[2];
        // The element's "name" is its leaf's value; any other attribute is a leaf of its own.
        const std::string hoja = atributo == "name" ? elemento : atributo;
        const std::string donde = (atributo == "name" ? padre : elemento) + "/" + hoja;
        const std::string generica = std::regex_replace(hoja, kCifras, "#");
        const rangos::Opcion* o = rangos::OpcionDeHoja(hoja);
        // A cell of a list's row (the months' actions) is the row's.
        if (atributo != "name" && rangos::OpcionDeHoja(elemento) != nullptr) continue;
        bool aparte = false;
        for (const std::set<std::string>* grupo : {&kTextosLibres, &kFechas, &kCalculados, &kSinListaTodavia})
          for (const std::string& l : {donde, hoja})
            if (grupo->count(l) > 0) {
              aparte = true;
              libres.insert(l);
            }
        if (aparte || hoja.rfind("UCTE_", 0) == 0) continue;
        if (atributo == "name" && padre == "Tipo_sistema" && kResultadosDeSistema.count(generica) > 0) {
          resultados.insert(generica);
          continue;
        }
        if (o == nullptr) {
          if (valor.empty()) continue;  // a text or number not given
          if (rtl::ParseNumber(valor).has_value()) {
            // The cells of the grids and the counts of the lists are the
            // grids' and the lists' own.
            if (atributo != "name") continue;
            if (rangos::RangoDeHoja(hoja) == nullptr && kCualquierNumero.count(generica) == 0)
              sinLista.emplace(donde, nombre + ": " + valor + " sin rango");
            continue;
          }
          sinLista.emplace(donde, nombre + ": «" + valor + "»");
          continue;
        }
        if (o->numerica || !vistas.insert(hoja).second) continue;
        std::string t = texto;
        t.replace(desde + static_cast<std::size_t>(a->position(2)), valor.size(), "Foo");
        const fs::path f = Carpeta() / "proyectos" / "opcion.xml";
        prueba::Escribir(f, t);
        host.Limpiar();
        TAbrir abrir(&operaciones_);
        abrir.AbrirProyecto(f.string(), "Nuevo");
        ASSERT_TRUE(abrir.Abierto()) << hoja << ": " << ::testing::PrintToString(host.Textos());
        bool nombrada = false, tomada = false;
        for (const std::string& c : host.Textos()) {
          nombrada = nombrada || (c.find(hoja + ": ") != std::string::npos &&
                                  c.find("«Foo» no es ninguna de las opciones") != std::string::npos);
          tomada = tomada || (c.find("«Foo» no es ninguna de las opciones (") != std::string::npos &&
                              c.find(", se toma «") != std::string::npos);
        }
        Edificio& e = *Form1->Gestor->activo;
        e.InvalidarResultados();
        const bool rechazada = motor::RechazosAntesDeCalcular(e).size() > 0;
        if (!nombrada || !(rechazada || tomada))
          sinNombrar.emplace(hoja, nombre + (nombrada ? ": sin rechazo" : ": sin caja"));
      }
      if ((*it)[4].length() == 0) abiertas.push_back(elemento);
    }
  }
  for (const auto& [hoja, que] : sinNombrar) ADD_FAILURE() << hoja << " = Foo, " << que;
  for (const auto& [donde, que] : sinLista) ADD_FAILURE() << donde << " no tiene rango, lista ni es texto libre: " << que;
  // The lists the title page, the systems window, the global data, the
  // envelope pages and the layers offer, and the user's own words.
  EXPECT_GE(vistas.size(), 30u) << ::testing::PrintToString(vistas);
  // The certified shop's save (from no results window) carries its systems'
  // results, every one of them.
  EXPECT_EQ(resultados, kResultadosDeSistema);
  // Every leaf named above is one the writer writes, and none has an entry.
  for (const std::set<std::string>* grupo : {&kTextosLibres, &kFechas, &kCalculados, &kSinListaTodavia})
    for (const std::string& l : *grupo) {
      EXPECT_EQ(libres.count(l), 1u) << l;
      const std::string hoja = l.substr(l.find('/') + 1);
      EXPECT_TRUE(rangos::OpcionDeHoja(hoja) == nullptr || l != hoja) << l << " tiene su lista";
    }
}

// The second generator's kinds, the solar feeds, the indoor fan and the
// biomass fuels: "Foo" in the first installation of the installations road
// project (heating and cooling, which writes every leaf) is named at open with
// the book's items and refused before a run by its field's label.
TEST_F(UnLibroDeReglas, LasOpcionesDelSegundoGeneradorYLaBiomasaFueraDeSuListaSeRechazan) {
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  const fs::path fichero = Carpeta() / "proyectos" / "local_instalaciones.xml";
  prueba::Escribir(fichero, sin_sentido::Recorrido("local_instalaciones.xml"));
  Abrir(fichero);
  const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
  ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
  const std::string texto = prueba::Leer(guardado);
  for (const char* hoja :
       {"TipoGenerador2", "TipoBC12", "Alimentacion2", "Alimentacion3", "ConsumoEmisor", "CombCalorBio1", "CombCalorBio2"}) {
    SCOPED_TRACE(hoja);
    const rangos::Opcion* o = rangos::OpcionDeHoja(hoja);
    ASSERT_NE(o, nullptr);
    const std::regex hojaEscrita("<" + std::string(hoja) + " name=\"([^\"]*)\"");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(texto, m, hojaEscrita));
    std::string t = texto;
    t.replace(static_cast<std::size_t>(m.position(1)), static_cast<std::size_t>(m.length(1)), "Foo");
    const fs::path f = Carpeta() / "proyectos" / "opcion.xml";
    prueba::Escribir(f, t);
    std::string items;
    for (const std::string& i : o->lista) items += (items.empty() ? "«" : ", «") + i + "»";
    bool nombrada = false;
    for (const std::string& c : Abrir(f))
      nombrada = nombrada || (c.find(std::string(hoja) + ": ") != std::string::npos &&
                              c.find("«Foo» no es ninguna de las opciones (" + items + ")") != std::string::npos);
    EXPECT_TRUE(nombrada) << ::testing::PrintToString(host.Textos());
    Edificio& e = *Form1->Gestor->activo;
    e.InvalidarResultados();
    bool rechazada = false;
    for (const motor::Rechazo& r : motor::RechazosAntesDeCalcular(e))
      rechazada = rechazada || (r.campo == o->rotulo && r.motivo.find("«Foo»") != std::string::npos);
    EXPECT_TRUE(rechazada);
  }
}

// What the program and its earlier versions wrote holds items of the book's
// lists: the road projects, the reader's projects and those of earlier
// versions open with no line that names a text of a list, but where the
// reader says what it takes in its place, and the water heater kind of
// version 4.2 ("Efecto Joule"), which no scheme of the program heats.
TEST_F(UnLibroDeReglas, LosProyectosDelProgramaNoTienenTextosFueraDeSusListas) {
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  if (!CopiarDeLaConstruccion("database/ZONACLIMATICATEMPYRAD.xml"))
    GTEST_SKIP() << "La construcción aún no ha generado ZONACLIMATICATEMPYRAD.xml";
  std::vector<fs::path> ficheros;
  for (const char* nombre : {"local_comercial.xml", "bloque_viviendas.xml", "local_instalaciones.xml"})
    ficheros.push_back(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / nombre);
  for (const fs::directory_entry& f : fs::directory_iterator(fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures"))
    if (f.is_regular_file() && f.path().extension() == ".xml" &&
        prueba::Leer(f.path()).find("<Vorda>") != std::string::npos)
      ficheros.push_back(f.path());
  int abiertos = 0;
  for (const fs::path& f : ficheros) {
    SCOPED_TRACE(f.filename().string());
    const fs::path copia = Carpeta() / "proyectos" / f.filename();
    fs::copy_file(f, copia, fs::copy_options::overwrite_existing);
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(copia.string(), "Nuevo");
    if (!abrir.Abierto()) continue;
    ++abiertos;
    for (const std::string& m : host.Textos()) {
      std::stringstream lineas(m);
      for (std::string l; std::getline(lineas, l);)
        for (const rangos::Opcion& o : rangos::Opciones())
          if (l.rfind("- " + std::string(o.hoja) + ": ", 0) == 0 && l.find(", se toma «") == std::string::npos &&
              l.find("«Efecto Joule» no es") == std::string::npos) {
            EXPECT_EQ(l.find("no es ninguna de las opciones"), std::string::npos) << l;
          }
    }
  }
  // The three road projects and the reader's of this version and the earlier ones.
  EXPECT_GE(abiertos, 12);
}

// A save never changes whether or why a building is refused: every file of
// the nonsense suites and every road project, opened and checked before a
// run, saved, reopened and checked again, gives the same findings word for
// word; a road project certifies to the same letters and figures.
class GuardarNoCambiaElVeredicto : public FicherosSinSentido {
 protected:
  void SetUp() override {
    FicherosSinSentido::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaD3.met"));
  }

  // The findings of the check before a run of the open project's buildings.
  std::string Veredicto() {
    Form1->Gestor->activo->InvalidarResultados();
    return motor::AvisoAntesDeCalcular(*Form1->Gestor);
  }

  // Opened, checked, saved, reopened and checked: both findings.
  std::pair<std::string, std::string> AntesYDespues(const std::string& nombre, const std::string& contenido) {
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, contenido);
    Abrir(fichero);
    const std::string antes = Veredicto();
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    host.Limpiar();
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
    Abrir(guardado);
    return {antes, Veredicto()};
  }
};

TEST_F(GuardarNoCambiaElVeredicto, LosFicherosSinSentidoDicenLoMismo) {
  const std::string base = sin_sentido::Base();
  for (const sin_sentido::SinSentido& c : sin_sentido::CasosSinSentido()) {
    if (!c.abre) continue;
    SCOPED_TRACE(c.fichero);
    const auto [antes, despues] = AntesYDespues(c.fichero, c.cambio(base));
    EXPECT_EQ(despues, antes);
  }
}

TEST_F(GuardarNoCambiaElVeredicto, LoQueLasVentanasNoTienenDiceLoMismo) {
  const std::string base = sin_sentido::Base();
  for (const sin_sentido::SinSentido& c : sin_sentido::CasosDelLibro()) {
    if (!c.abre) continue;
    SCOPED_TRACE(c.fichero);
    const auto [antes, despues] = AntesYDespues(c.fichero, c.cambio(base));
    EXPECT_EQ(despues, antes);
  }
}

// The lines of an open: every note about a value (the one message shows
// the first five of them), and each line of the other summaries ("- ...").
std::set<std::string> LineasDichas(const TAbrir& abrir, const std::vector<std::string>& mensajes) {
  std::set<std::string> v(abrir.Anotados().begin(), abrir.Anotados().end());
  for (const std::string& m : mensajes) {
    std::stringstream s(m);
    for (std::string l; std::getline(s, l);)
      if (l.rfind("- ", 0) == 0) v.insert(l.substr(2));
  }
  return v;
}

// Every old text project and every project of an earlier version of the
// reader tests, opened, checked, saved in the current format, reopened and
// checked again: the reopen says no line the first open did not say (a value
// taken in place of the file's is the building's own after the save), the
// check before a run finds the same, word for word, and every number holds
// every digit it was rated with.
TEST_F(GuardarNoCambiaElVeredicto, LosProyectosAntiguosDicenLoMismo) {
  if (!CopiarDeLaConstruccion("database/ZONACLIMATICATEMPYRAD.xml"))
    GTEST_SKIP() << "La construcción aún no ha generado ZONACLIMATICATEMPYRAD.xml";
  const fs::path fixtures = fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures";
  // Companions (a project's improvements) lie beside their project.
  for (const fs::directory_entry& f : fs::directory_iterator(fixtures))
    if (f.is_regular_file())
      fs::copy_file(f.path(), Carpeta() / "proyectos" / f.path().filename(), fs::copy_options::overwrite_existing);
  const auto abrir = [&](const fs::path& fichero) {
    host.Limpiar();
    TAbrir a(&operaciones_);
    a.AbrirProyecto(fichero.string(), "Nuevo");
    return std::make_pair(a.Abierto(), LineasDichas(a, host.Textos()));
  };
  // The open project written with every number in full, line by line.
  const auto completo = [&] {
    const fs::path f = Carpeta() / "proyectos" / "completo.xml";
    ConNumerosCompletos c;
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(f.string()));
    std::vector<std::string> lineas;
    std::stringstream s(prueba::Leer(f));
    for (std::string l; std::getline(s, l);) lineas.push_back(l);
    return lineas;
  };
  int vistos = 0;
  std::size_t mayor = 0;  // the most lines an open said
  for (const fs::directory_entry& f : fs::directory_iterator(fixtures)) {
    const std::string nombre = f.path().filename().string();
    if (!f.is_regular_file() || nombre.find("_M.") != std::string::npos) continue;
    const std::string contenido = prueba::Leer(f.path());
    const bool texto = f.path().extension() == ".txt";
    const bool anterior = f.path().extension() == ".xml" && contenido.find("<Vorda>") != std::string::npos &&
                          contenido.find(sin_sentido::kVersion) == std::string::npos;
    if (!texto && !anterior) continue;
    SCOPED_TRACE(nombre);
    const auto [abierto, dichas] = abrir(Carpeta() / "proyectos" / nombre);
    if (!abierto) continue;  // refused whole: nothing to save
    ++vistos;
    mayor = std::max(mayor, dichas.size());
    const std::string antes = Veredicto();
    const std::vector<std::string> cifras = completo();
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string())) << ::testing::PrintToString(host.Textos());
    const auto [reabierto, reabiertas] = abrir(guardado);
    ASSERT_TRUE(reabierto) << ::testing::PrintToString(host.Textos());
    for (const std::string& l : reabiertas) EXPECT_TRUE(dichas.count(l) > 0) << l;
    EXPECT_EQ(Veredicto(), antes);
    // The save rounds no number the building was rated with.
    const std::vector<std::string> enCifras = completo();
    ASSERT_EQ(enCifras.size(), cifras.size());
    for (std::size_t i = 0; i < cifras.size(); ++i) EXPECT_EQ(enCifras[i], cifras[i]);
  }
  // The text projects and the projects of versions 4.2, 5.08, 5.10 and 6.1,
  // one saying more than the five notes its message shows.
  EXPECT_GE(vistos, 12);
  EXPECT_GT(mayor, 5u);
}

// A value of a text project finer than the decimals the writer keeps for
// its field (a volume of 1945,35 m³, one decimal) is read, rated, saved and
// reopened with every digit: the reopened project holds the very number and
// certifies to the very same figures. A floor that fits the decimals (480 m²)
// is written as ever, "480,0".
TEST_F(GuardarNoCambiaElVeredicto, UnProyectoDeTextoSeGuardaConSusCifras) {
  if (!CopiarDeLaConstruccion("database/ZONACLIMATICATEMPYRAD.xml"))
    GTEST_SKIP() << "La construcción aún no ha generado ZONACLIMATICATEMPYRAD.xml";
  fs::copy(prueba::CarpetaProgramaConstruida() / "database", Carpeta() / "database",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaC2.met"));  // Barcelona
  std::string texto = prueba::Leer(fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/texto_v26.txt");
  texto = sin_sentido::Cambiar(texto, "*[F] Volumen total acondicionado m3.\r\n1296\r\n",
                               "*[F] Volumen total acondicionado m3.\r\n1945,35\r\n");
  const fs::path fichero = Carpeta() / "proyectos" / "cifras.txt";
  prueba::Escribir(fichero, texto);
  Abrir(fichero);
  Edificio& e = *Form1->Gestor->activo;
  const float leido = e.GetRecinto(0)->Volumen_total_m3;
  EXPECT_EQ(leido, 1945.35f);
  // The file has neither use profile nor systems: a dwelling with the
  // default systems, as the certificate test of text projects sets it.
  principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(1));
  DatosGenerales d = e.GetDatosGenerales();
  d.Equipos_Defecto = "SI";
  e.SetDatosGenerales(d);
  // The letters and the unrounded figures of the base building.
  const auto certificar = [&]() {
    EXPECT_EQ(Veredicto(), "");
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    const BaseCalculo& b = Form1->Gestor->GetEdificio("Viejo")->GetCalculo()->Base();
    return std::make_tuple(b.LetraEmisionesTotales, b.LetraEPriNoRTotales, b.EmisionesTotales, b.EPriNoRTotales);
  };
  const auto antes = certificar();
  EXPECT_GT(std::get<2>(antes), 0.0f);

  const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
  host.Limpiar();
  ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
  const std::string escrito = prueba::Leer(guardado);
  EXPECT_NE(escrito.find("<Volumen_total_m3 name=\"1945,35\"/>"), std::string::npos);
  EXPECT_NE(escrito.find("<Suelo_habitable_m2 name=\"480,0\"/>"), std::string::npos);
  Abrir(guardado);
  EXPECT_EQ(Form1->Gestor->activo->GetRecinto(0)->Volumen_total_m3, leido);
  EXPECT_EQ(certificar(), antes);
}

TEST_F(GuardarNoCambiaElVeredicto, CadaValorFueraDeRangoSigueRechazado) {
  for (const fuera_de_rango::Caso& c : fuera_de_rango::Casos()) {
    SCOPED_TRACE(c.nombre);
    const auto [antes, despues] =
        AntesYDespues(std::string(c.nombre) + ".xml", c.cambio(sin_sentido::Recorrido(c.fixture)));
    EXPECT_NE(antes.find(c.campo.substr(0, 40)), std::string::npos) << antes;
    EXPECT_EQ(despues, antes);
  }
}

TEST_F(GuardarNoCambiaElVeredicto, LasObrasDelProgramaSeCertificanIgual) {
  for (const char* ruta : {"databaseCTE/ZonaB3.met"}) ASSERT_TRUE(CopiarDeLaConstruccion(ruta));
  fs::copy(prueba::CarpetaProgramaConstruida() / "database", Carpeta() / "database",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  int certificadas = 0;
  for (const char* nombre : {"local_comercial.xml", "bloque_viviendas.xml", "local_instalaciones.xml"}) {
    SCOPED_TRACE(nombre);
    // The letters and the figures as the results window shows them.
    const auto certificar = [&]() {
      Certificacion certificacion;
      EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
          << ::testing::PrintToString(host.Textos());
      const BaseCalculo& b = Form1->Gestor->GetEdificio("Viejo")->GetCalculo()->Base();
      return std::vector<std::string>{b.LetraEmisionesTotales, b.LetraEPriNoRTotales,
                                      rtl::FormatDecimals(b.EmisionesTotales, 2),
                                      rtl::FormatDecimals(b.EPriNoRTotales, 2)};
    };
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, sin_sentido::Recorrido(nombre));
    Abrir(fichero);
    const std::string veredicto = Veredicto();
    std::vector<std::string> antes;
    if (veredicto.empty()) antes = certificar();
    const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
    Abrir(guardado);
    EXPECT_EQ(Veredicto(), veredicto);
    if (!veredicto.empty()) continue;
    EXPECT_EQ(certificar(), antes);
    ++certificadas;
  }
  EXPECT_GE(certificadas, 2);
}

}  // namespace
