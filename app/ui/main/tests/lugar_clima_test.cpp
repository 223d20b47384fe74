// The project's own place and climate on the "Titulo" tab: an open keeps the
// place, zone and altitude of its file whatever project was open before; the
// zone chosen in the list is the zone shown beside it; each province's list
// offers the zones of its own territory.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/engine/nucleo/tests/zonas_del_programa.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/project/abrir.h"
#include "app/project/lectores_del_programa.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "common/xml/xml.h"

namespace principal::prueba {
namespace {

namespace fs = std::filesystem;
using ::prueba::ZonaDelPrograma;
using ::prueba::ZonasDelPrograma;
using ui::prueba::ElegirItem;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;

// A text as the project writer puts it into a file: non-ASCII letters as
// numeric character references.
std::string ComoReferencias(const std::string& t) {
  std::string r;
  for (std::size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) {
      r += t[i++];
      continue;
    }
    const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    std::uint32_t cp = c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    r += "&#" + std::to_string(cp) + ";";
    i += static_cast<std::size_t>(n);
  }
  return r;
}

// A project of the road's fixtures put in a place of its own.
struct Lugar {
  const char* nombre;
  const char* fixture;
  const char* provincia;
  const char* municipio;
  const char* zona;
  int asnm;
  bool marcado;  // "Modificar Zona climática"
};

// Madrid forced to E1 and the shop in Tenerife chose their zone; A Coruña,
// Badajoz and Palma take the zone of their altitude (C1 below 200 m, C4
// below 400 m, B3c below 250 m).
const Lugar kLugares[] = {
    {"madrid_e1", "bloque_viviendas.xml", "Madrid", "Madrid", "E1", 655, true},
    {"tenerife", "local_comercial.xml", "Santa Cruz de Tenerife", "Santa Cruz de Tenerife", "alfa1c", 5, true},
    {"coruna", "bloque_viviendas.xml", "A Coruña", "Coruña (A)", "C1", 26, false},
    {"badajoz", "bloque_viviendas.xml", "Badajoz", "Badajoz", "C4", 186, false},
    {"palma", "bloque_viviendas.xml", "Illes Balears", "Palma de Mallorca", "B3c", 15, false},
};

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::string ConHoja(const std::string& texto, const std::string& hoja, const std::string& valor) {
  const std::regex r("<" + hoja + " name=\"[^\"]*\"/>");
  EXPECT_TRUE(std::regex_search(texto, r)) << hoja;
  return std::regex_replace(texto, r, "<" + hoja + " name=\"" + ComoReferencias(valor) + "\"/>");
}

fs::path EscribirProyecto(const fs::path& carpeta, const Lugar& l, const char* zona = nullptr) {
  std::string t = Leer(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / l.fixture);
  t = ConHoja(t, "Provincia", l.provincia);
  t = ConHoja(t, "Municipio", l.municipio);
  t = ConHoja(t, "ZonaClimatica", zona != nullptr ? zona : l.zona);
  t = ConHoja(t, "asnm", std::to_string(l.asnm));
  t = ConHoja(t, "Cambio_zona_temperatura", l.marcado ? "SI" : "NO");
  const fs::path f = carpeta / "proyectos" / (std::string(l.nombre) + (zona != nullptr ? "_otra.xml" : ".xml"));
  std::ofstream(f, std::ios::binary) << t;
  return f;
}

// What a certification gives the base building.
struct Cifras {
  float emisiones, primaria, calefaccion, refrigeracion, limiteNR, limiteTotal;
  std::string letraEmisiones, letraPrimaria, letraCalefaccion, letraRefrigeracion;
  bool operator==(const Cifras&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Cifras& c) {
  return os << c.letraEmisiones << " " << c.emisiones << ", " << c.letraPrimaria << " " << c.primaria << ", "
            << c.letraCalefaccion << " " << c.calefaccion << ", " << c.letraRefrigeracion << " " << c.refrigeracion
            << ", HE0 " << c.limiteNR << " / " << c.limiteTotal;
}

class LugarDelProyecto : public VentanaQueCertifica {
 protected:
  void SetUp() override {
    VentanaQueCertifica::SetUp();
    if (HasFatalFailure()) return;
    for (const Lugar& l : kLugares) ficheros[l.nombre] = EscribirProyecto(carpeta, l);
    NuevaVentana();
  }

  Edificio& Activo() { return *form->Gestor->activo; }

  // "Abrir" on the tool bar, the file dialog answered: no box.
  void Abrir(const fs::path& f) {
    host.Limpiar();
    host.FicheroAbrir(f.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBAbrir));
    ASSERT_EQ(form->NombreFichero, f.string()) << ::testing::PrintToString(host.Textos());
  }

  // The place of its file, in the building and on the tab.
  void ComprobarLugar(const Lugar& l) {
    const Localizacion loc = Activo().GetLocalizacion();
    EXPECT_EQ(loc.ZonaClimatica, l.zona);
    EXPECT_EQ(loc.asnm, l.asnm);
    EXPECT_EQ(loc.Provincia, l.provincia);
    EXPECT_EQ(loc.Municipio, l.municipio);
    EXPECT_EQ(form->EZTxml->Text(), l.zona);
    EXPECT_EQ(form->CBEZT->Text(), l.zona);
    EXPECT_EQ(form->Easnmxml->Text(), std::to_string(l.asnm));
    EXPECT_EQ(form->CBProvinciaxml->Text(), l.provincia);
    EXPECT_EQ(form->CBCiudadxml->Text(), l.municipio);
    EXPECT_EQ(form->CBZonaclimatica->Checked(), l.marcado);
  }

  // "Guardar" writes the place the building holds.
  void ComprobarGuardado(const Lugar& l) {
    const fs::path f = carpeta / "proyectos" / "guardado_lugar.xml";
    fs::remove(f);
    host.Limpiar();
    host.FicheroGuardar(f.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::is_regular_file(f)) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(Guardado(f, "ZonaClimatica"), l.zona);
    EXPECT_EQ(Guardado(f, "asnm"), std::to_string(l.asnm));
    EXPECT_EQ(Guardado(f, "Provincia"), l.provincia);
    EXPECT_EQ(Guardado(f, "Municipio"), l.municipio);
    EXPECT_EQ(Guardado(f, "Cambio_zona_temperatura"), l.marcado ? "SI" : "NO");
    fs::remove(f);
  }

  Cifras Certificar() {
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    EXPECT_TRUE(form->Gestor->ActivarEdificio("Viejo"));
    const BaseCalculo& b = Activo().GetCalculo()->Base();
    EXPECT_TRUE(b.TieneResultados());
    return {b.EmisionesTotales,      b.EPriNoRTotales,          b.DemandaCalefaccion[0],    b.DemandaRefrigeracion[0],
            b.CEPNRENLIM,            b.CEPTOTLIM,               b.LetraEmisionesTotales,    b.LetraEPriNoRTotales,
            b.LetraDemandaCalefaccion, b.LetraDemandaRefrigeracion};
  }

  // The figures of the file opened first in a fresh window, once per file.
  Cifras Fresca(const Lugar& l) {
    static std::map<std::string, Cifras> cifras;
    if (const auto i = cifras.find(l.nombre); i != cifras.end()) return i->second;
    NuevaVentana();
    Abrir(ficheros[l.nombre]);
    ComprobarLugar(l);
    const Cifras c = Certificar();
    cifras.emplace(l.nombre, c);
    NuevaVentana();
    return c;
  }

  std::map<std::string, fs::path> ficheros;
};

// Every pair of a project whose zone was chosen by hand and one whose zone
// its altitude gives, in both orders, with and without "Nuevo" between.
struct Secuencia {
  int primero, segundo;
  bool nuevo;
};

std::vector<Secuencia> Secuencias() {
  std::vector<Secuencia> v;
  for (int marcado : {0, 1})
    for (int altitud : {2, 3, 4})
      for (bool nuevo : {false, true}) {
        v.push_back({marcado, altitud, nuevo});
        v.push_back({altitud, marcado, nuevo});
      }
  return v;
}

class AbrirConservaSuLugar : public LugarDelProyecto, public ::testing::WithParamInterface<Secuencia> {};

TEST_P(AbrirConservaSuLugar, ElEdificioAbiertoTieneElLugarDeSuFichero) {
  const Lugar& a = kLugares[GetParam().primero];
  const Lugar& b = kLugares[GetParam().segundo];
  const Cifras esperadas = Fresca(b);
  ASSERT_FALSE(HasFailure());
  {
    SCOPED_TRACE(a.nombre);
    ASSERT_NO_FATAL_FAILURE(Abrir(ficheros[a.nombre]));
    ComprobarLugar(a);
  }
  if (GetParam().nuevo) {
    host.Limpiar();
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBNuevo));
    ASSERT_EQ(form->Caption(), "Nuevo.xml");
  }
  SCOPED_TRACE(b.nombre);
  ASSERT_NO_FATAL_FAILURE(Abrir(ficheros[b.nombre]));
  ComprobarLugar(b);
  ASSERT_NO_FATAL_FAILURE(ComprobarGuardado(b));
  EXPECT_EQ(Certificar(), esperadas);
}

// An old text project has no zone chosen by hand: opened after one whose
// zone was (Madrid, E1 by hand), directly or after "Nuevo", the box is
// unticked, the zone is the text project's own and the altitude can be
// typed, as in a fresh window; a later change of town takes the zone of the
// new town's altitude, as there.
TEST_P(AbrirConservaSuLugar, UnProyectoDeTextoTrasUnaZonaForzada) {
  if (GetParam().primero != 0 || GetParam().segundo != 2) GTEST_SKIP() << "una vez tras la zona forzada";
  const fs::path texto = fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/una_zona.txt";
  // The program's readers of the earlier formats, as the program installs them.
  struct Lectores {
    LectoresAnteriores antes = InstalarLectoresAnteriores(LectoresDelPrograma());
    ~Lectores() { InstalarLectoresAnteriores(antes); }
  } lectores;
  struct Estado {
    std::string zona, eztxml;
    int asnm;
    bool marcado, zonaDeSoloLectura, cotaDeSoloLectura;
    bool operator==(const Estado&) const = default;
  };
  const auto estado = [&] {
    return Estado{Activo().GetLocalizacion().ZonaClimatica, form->EZTxml->Text(), Activo().GetLocalizacion().asnm,
                  form->CBZonaclimatica->Checked(), form->EZTxml->ReadOnly(), form->Easnmxml->ReadOnly()};
  };
  // Another town of the province of the text project.
  const auto otroMunicipio = [&] {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    form->PageControl3->SetActivePage(form->TabSheet2);
    const std::string antes = form->CBCiudadxml->Text();
    const int i = form->CBCiudadxml->ItemIndex() == 0 ? 1 : 0;
    EXPECT_TRUE(ElegirItem(form->CBCiudadxml, i));
    EXPECT_NE(form->CBCiudadxml->Text(), antes);
  };
  NuevaVentana();
  ASSERT_NO_FATAL_FAILURE(Abrir(texto));
  const Estado fresco = estado();
  EXPECT_FALSE(fresco.marcado);
  EXPECT_TRUE(fresco.zonaDeSoloLectura);
  EXPECT_FALSE(fresco.cotaDeSoloLectura);
  otroMunicipio();
  const Estado frescoOtro = estado();
  EXPECT_EQ(frescoOtro.zona, form->ZonaClimaticaPorAltitud(form->CBProvinciaxml->Text(), frescoOtro.asnm));

  NuevaVentana();
  ASSERT_NO_FATAL_FAILURE(Abrir(ficheros["madrid_e1"]));
  ComprobarLugar(kLugares[0]);
  ASSERT_TRUE(form->CBZonaclimatica->Checked());
  if (GetParam().nuevo) {
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBNuevo));
    EXPECT_FALSE(form->CBZonaclimatica->Checked());
    EXPECT_TRUE(form->EZTxml->ReadOnly());
    const Localizacion l = Activo().GetLocalizacion();
    EXPECT_EQ(l.ZonaClimatica, form->ZonaClimaticaPorAltitud(l.Provincia, l.asnm));
    EXPECT_EQ(form->EZTxml->Text(), l.ZonaClimatica);
  }
  ASSERT_NO_FATAL_FAILURE(Abrir(texto));
  EXPECT_EQ(estado(), fresco);
  otroMunicipio();
  EXPECT_EQ(estado(), frescoOtro);
}

// "Añadir" by every route of the open (a current file, a 6.1 file, an old
// text project) into a project whose zone is its altitude's (A Coruña, box
// unticked): the added building keeps the zone it has when its file is
// opened alone (the zone its file chose by hand: E1 in Madrid, alfa1c in
// Tenerife), also after the building switch shows it and after a save and
// reopen; the project keeps its box and its own zone.
TEST_P(AbrirConservaSuLugar, AnadirConservaLaZonaDeSuFichero) {
  if (GetParam().primero != 0 || GetParam().segundo != 2 || GetParam().nuevo) GTEST_SKIP() << "una vez";
  struct Lectores {
    LectoresAnteriores antes = InstalarLectoresAnteriores(LectoresDelPrograma());
    ~Lectores() { InstalarLectoresAnteriores(antes); }
  } lectores;
  // The 6.1 file of Madrid, its zone chosen by hand: E1 where Madrid's
  // altitude gives D3.
  std::string t = Leer(fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/antiguo_v61.xml");
  const std::string zona = "<zona_temperatura name=\"D3\"/>";
  ASSERT_NE(t.find(zona), std::string::npos);
  t.replace(t.find(zona), zona.size(),
            "<zona_temperatura name=\"E1\"/><Cambio_zona_temperatura name=\"SI\"/>");
  const fs::path v61 = carpeta / "proyectos" / "v61_e1.xml";
  std::ofstream(v61, std::ios::binary) << t;
  struct Ruta {
    const char* nombre;
    fs::path fichero;
    const char* zona;  // worked out from the file: its zone chosen by hand, or its altitude's
  };
  const Ruta rutas[] = {{"xml_actual_madrid_e1", ficheros["madrid_e1"], "E1"},
                        {"xml_actual_tenerife", ficheros["tenerife"], "alfa1c"},
                        {"xml_61_e1", v61, "E1"},
                        {"texto", fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/una_zona.txt", nullptr}};
  for (const Ruta& r : rutas) {
    SCOPED_TRACE(r.nombre);
    NuevaVentana();
    ASSERT_NO_FATAL_FAILURE(Abrir(r.fichero));
    const std::string sola = Activo().GetLocalizacion().ZonaClimatica;
    if (r.zona != nullptr) {
      EXPECT_EQ(sola, r.zona);
    }

    NuevaVentana();
    ASSERT_NO_FATAL_FAILURE(Abrir(ficheros["coruna"]));
    ComprobarLugar(kLugares[2]);
    host.Limpiar();
    host.FicheroAbrir(r.fichero.string());
    ASSERT_TRUE(Pulsar(form->SpeedButton4));
    ASSERT_EQ(form->Gestor->NumEdificios(), 2) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetLocalizacion().ZonaClimatica, sola);
    EXPECT_EQ(form->Gestor->GetEdificio("Viejo")->GetLocalizacion().ZonaClimatica, "C1");
    EXPECT_FALSE(form->CBZonaclimatica->Checked());
    // Shown by the building switch, and back to the base.
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
    EXPECT_EQ(Activo().GetLocalizacion().ZonaClimatica, sola);
    EXPECT_EQ(form->EZTxml->Text(), sola);
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
    EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetLocalizacion().ZonaClimatica, sola);
    ComprobarLugar(kLugares[2]);
    // Saved and opened again: the project's place and box, the added
    // building's zone.
    const fs::path guardado = carpeta / "proyectos" / "anadido_lugar.xml";
    fs::remove(guardado);
    host.Limpiar();
    host.FicheroGuardar(guardado.string());
    ASSERT_TRUE(Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::is_regular_file(guardado)) << ::testing::PrintToString(host.Textos());
    NuevaVentana();
    ASSERT_NO_FATAL_FAILURE(Abrir(guardado));
    ASSERT_EQ(form->Gestor->NumEdificios(), 2);
    ComprobarLugar(kLugares[2]);
    EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetLocalizacion().ZonaClimatica, sola);
    fs::remove(guardado);
  }
}

std::string NombreSecuencia(const ::testing::TestParamInfo<Secuencia>& i) {
  return std::string(kLugares[i.param.primero].nombre) + (i.param.nuevo ? "_nuevo_" : "_") +
         kLugares[i.param.segundo].nombre;
}

INSTANTIATE_TEST_SUITE_P(, AbrirConservaSuLugar, ::testing::ValuesIn(Secuencias()), NombreSecuencia);

// The cadastral grid after an open is the project's own, whatever project
// was open before: a current file's references (one of the block's, twelve
// of another file, given there as AFA), none for an earlier XML project or
// an old text one, which keep none (the grid of a new project: DGC, one
// empty reference of the whole building). Each pair in both orders, with
// and without "Nuevo" between, against the file opened in a fresh window.
struct ProyectoConReferencias {
  const char* nombre;
  fs::path fichero;
};

class AbrirMuestraSusReferencias : public LugarDelProyecto {
 protected:
  struct Rejilla {
    std::string registro, editor;
    std::vector<std::vector<std::string>> filas;  // the heading row first
    bool operator==(const Rejilla&) const = default;
    friend void PrintTo(const Rejilla& r, std::ostream* os) {
      *os << r.registro << " «" << r.editor << "»";
      for (const auto& f : r.filas) *os << " | " << ::testing::PrintToString(f);
    }
  };

  Rejilla Mostrada() const {
    Rejilla r{form->CBCatastro->Text(), form->EValor->Text(), {}};
    for (int f = 0; f < form->SGCatastro->RowCount(); ++f) r.filas.push_back(form->SGCatastro->Fila(f));
    return r;
  }

  std::vector<ProyectoConReferencias> Proyectos() {
    const fs::path fixtures = fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures";
    const fs::path afa = carpeta / "proyectos" / "catastro_doce_afa.xml";
    std::string t = Leer(fixtures / "catastro_doce.xml");
    const std::string dgc = "<Registro name=\"DGC\"/>";
    EXPECT_NE(t.find(dgc), std::string::npos);
    t.replace(t.find(dgc), dgc.size(), "<Registro name=\"AFA\"/>");
    std::ofstream(afa, std::ios::binary) << t;
    return {{"bloque", fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures/bloque_viviendas.xml"},
            {"doce_afa", afa},
            {"xml_anterior", fixtures / "antiguo_v61.xml"},
            {"texto", fixtures / "una_zona.txt"}};
  }
};

TEST_F(AbrirMuestraSusReferencias, LaRejillaEsLaDelProyectoAbierto) {
  struct Lectores {
    LectoresAnteriores antes = InstalarLectoresAnteriores(LectoresDelPrograma());
    ~Lectores() { InstalarLectoresAnteriores(antes); }
  } lectores;
  const std::vector<ProyectoConReferencias> proyectos = Proyectos();
  std::map<std::string, Rejilla> fresca;
  for (const ProyectoConReferencias& p : proyectos) {
    NuevaVentana();
    ASSERT_NO_FATAL_FAILURE(Abrir(p.fichero)) << p.nombre;
    fresca[p.nombre] = Mostrada();
  }
  // What the files hold, read by hand: the block's one reference; twelve,
  // 1000001 YJ2701S 0001 first and 1000012 YJ2712S 0012 last.
  ASSERT_EQ(fresca["bloque"].filas.size(), 2u);
  EXPECT_EQ(fresca["bloque"].filas[1], (std::vector<std::string>{"9872023VK4797A", "0001FQ", "Completo"}));
  EXPECT_EQ(fresca["bloque"].editor, "9872023VK4797A");
  EXPECT_EQ(fresca["doce_afa"].registro, "AFA");
  ASSERT_EQ(fresca["doce_afa"].filas.size(), 13u);
  EXPECT_EQ(fresca["doce_afa"].filas[1], (std::vector<std::string>{"1000001", "YJ2701S", "0001"}));
  EXPECT_EQ(fresca["doce_afa"].filas[12], (std::vector<std::string>{"1000012", "YJ2712S", "0012"}));
  EXPECT_EQ(fresca["doce_afa"].filas[0][0], "Parcela (8 nº)");
  for (const char* sin : {"xml_anterior", "texto"}) {
    SCOPED_TRACE(sin);
    EXPECT_EQ(fresca[sin].registro, "DGC");
    ASSERT_EQ(fresca[sin].filas.size(), 2u);
    EXPECT_EQ(fresca[sin].filas[1], (std::vector<std::string>{"", "", "Completo"}));
    EXPECT_EQ(fresca[sin].editor, "");
  }
  NuevaVentana();
  for (const ProyectoConReferencias& a : proyectos)
    for (const ProyectoConReferencias& b : proyectos)
      for (bool nuevo : {false, true}) {
        if (a.nombre == b.nombre) continue;
        SCOPED_TRACE(std::string(a.nombre) + (nuevo ? " Nuevo " : " ") + b.nombre);
        ASSERT_NO_FATAL_FAILURE(Abrir(a.fichero));
        if (nuevo) {
          ASSERT_TRUE(ui::prueba::Pulsar(form->SBNuevo));
        }
        ASSERT_NO_FATAL_FAILURE(Abrir(b.fichero));
        EXPECT_EQ(Mostrada(), fresca[b.nombre]);
      }
}

// A file whose zone is one its province's territory does not have is named
// when it opens, read as it is (shown as it is, not as another entry of the
// list) and refused once before any run.
TEST_F(LugarDelProyecto, ZonaDeOtroTerritorioSeNombraYNoSeCalcula) {
  const fs::path f = EscribirProyecto(carpeta, kLugares[0], "A3c");
  ASSERT_NO_FATAL_FAILURE(Abrir(f));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_TRUE(EnOrden(host.mensajes[0].texto, {"«A3c»", "«Madrid»", "A4, A3", "D3 y E1"})) << host.mensajes[0].texto;
  EXPECT_EQ(Activo().GetLocalizacion().ZonaClimatica, "A3c");
  EXPECT_EQ(form->EZTxml->Text(), "A3c");
  EXPECT_EQ(form->CBEZT->Text(), "A3c");
  EXPECT_EQ(form->CBEZT->ItemIndex(), -1);
  host.Limpiar();
  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Interrumpida);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_TRUE(EnOrden(host.mensajes[0].texto, {"Edificio \"Base\": la zona climática «A3c» no es de la provincia "
                                               "«Madrid»",
                                               "campo \"Zona climática\"", "No se calcula"}))
      << host.mensajes[0].texto;
  EXPECT_FALSE(Activo().TieneResultados());
}

// The tab of the Madrid block forced to E1, opened after the shop in
// Tenerife: for the eye, the zone chosen in the list and beside it.
class CapturasLugarDelProyecto : public LugarDelProyecto {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    LugarDelProyecto::SetUp();
  }
};

TEST_F(CapturasLugarDelProyecto, ZonaElegidaTrasOtroProyecto) {
  ASSERT_NO_FATAL_FAILURE(Abrir(ficheros["tenerife"]));
  ASSERT_NO_FATAL_FAILURE(Abrir(ficheros["madrid_e1"]));
  form->PageControl1->SetActivePage(form->TSTituloAutor);
  form->PageControl3->SetActivePage(form->TabSheet2);
  ComprobarLugar(kLugares[0]);
  EXPECT_EQ(form->CBEZT->Items->Count(), 12);
  ASSERT_FALSE(ui::prueba::Capturar(*form, "titulo_zona_elegida_madrid_e1").empty());
}

// The text project opened after the Madrid block forced to E1: the box
// unticked, the zone grey beside its list, the altitude white.
TEST_F(CapturasLugarDelProyecto, ProyectoDeTextoTrasUnaZonaForzada) {
  struct Lectores {
    LectoresAnteriores antes = InstalarLectoresAnteriores(LectoresDelPrograma());
    ~Lectores() { InstalarLectoresAnteriores(antes); }
  } lectores;
  ASSERT_NO_FATAL_FAILURE(Abrir(ficheros["madrid_e1"]));
  ASSERT_NO_FATAL_FAILURE(Abrir(fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/una_zona.txt"));
  form->PageControl1->SetActivePage(form->TSTituloAutor);
  form->PageControl3->SetActivePage(form->TabSheet2);
  EXPECT_FALSE(form->CBZonaclimatica->Checked());
  ASSERT_FALSE(ui::prueba::Capturar(*form, "titulo_texto_tras_zona_forzada").empty());
}

// --- The zone list ---------------------------------------------------------------

using ZonaDeLaLista = VentanaPrincipalTest;

// The provinces of the program folder's table with their autonomous
// community.
std::vector<std::pair<std::string, std::string>> Provincias(const fs::path& carpeta) {
  std::vector<std::pair<std::string, std::string>> v;
  XMLNode t = XMLNode::openFileHelper((carpeta / "database" / "Capitales.xml").string().c_str(), "CAPITALES");
  for (int i = 0; i < t.nChildNode(); ++i) {
    const XMLNode n = t.getChildNode(i);
    v.emplace_back(n.getAttribute("P") ? n.getAttribute("P") : "", n.getAttribute("CA") ? n.getAttribute("CA") : "");
  }
  return v;
}

// The codes the list must offer in a province of that community: the
// peninsular ones on the peninsula, the extra-peninsular ones elsewhere,
// those of the alfa winter zones in the Canary Islands only.
std::set<std::string> ZonasDeLaComunidad(const std::vector<ZonaDelPrograma>& zonas, const std::string& comunidad) {
  const bool canarias = comunidad == "Canarias";
  const bool fuera = canarias || comunidad == "Illes Balears" || comunidad == "Ceuta" || comunidad == "Melilla";
  std::set<std::string> s;
  for (const ZonaDelPrograma& z : zonas)
    if (fuera ? !z.Peninsular() && (canarias || !z.Alfa()) : z.Peninsular()) s.insert(z.codigo);
  return s;
}

TEST_F(ZonaDeLaLista, CadaProvinciaOfreceLasZonasDeSuTerritorio) {
  Ver(form->TabSheet2);
  const std::vector<ZonaDelPrograma> zonas = ZonasDelPrograma();
  ASSERT_EQ(zonas.size(), 32u);
  const auto provincias = Provincias(carpeta_);
  ASSERT_EQ(provincias.size(), 52u);
  std::map<std::size_t, int> tamanos;
  for (const auto& [provincia, comunidad] : provincias) {
    SCOPED_TRACE(provincia);
    ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, provincia));
    const std::vector<std::string> lista = form->CBEZT->Items->Vector();
    const std::set<std::string> esperadas = ZonasDeLaComunidad(zonas, comunidad);
    EXPECT_EQ(std::set<std::string>(lista.begin(), lista.end()), esperadas);
    EXPECT_EQ(lista.size(), esperadas.size()) << "each code once";
    // The zone the province's capital takes is one of them, shown in both.
    const std::string zona = Activo().GetLocalizacion().ZonaClimatica;
    EXPECT_EQ(esperadas.count(zona), 1u) << zona;
    EXPECT_EQ(form->EZTxml->Text(), zona);
    EXPECT_EQ(form->CBEZT->Text(), zona);
    ++tamanos[lista.size()];
  }
  // 47 peninsular provinces with 12 codes, Balearic Islands, Ceuta and Melilla
  // with 16, the two Canary provinces with 20.
  EXPECT_EQ(tamanos, (std::map<std::size_t, int>{{12, 47}, {16, 3}, {20, 2}}));
}

// Each zone chosen from the list, in a province of each territory: stored,
// shown in «Zona climática:» and the list, its weather year's title shown.
TEST_F(ZonaDeLaLista, CadaZonaElegidaEsLaMostradaYLaGuardada) {
  Ver(form->TabSheet2);
  ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
  ASSERT_TRUE(form->CBZonaclimatica->Checked());
  for (const char* provincia : {"Madrid", "Illes Balears", "Santa Cruz de Tenerife", "Melilla"}) {
    SCOPED_TRACE(provincia);
    ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, provincia));
    const std::vector<std::string> lista = form->CBEZT->Items->Vector();
    ASSERT_FALSE(lista.empty());
    // In the order of the list and back, so that every choice is a change.
    std::vector<std::string> orden = lista;
    orden.insert(orden.end(), lista.rbegin() + 1, lista.rend());
    for (const std::string& zona : orden) {
      host.Limpiar();
      ASSERT_TRUE(ElegirItem(form->CBEZT, zona));
      EXPECT_EQ(Activo().GetLocalizacion().ZonaClimatica, zona);
      EXPECT_EQ(form->EZTxml->Text(), zona);
      EXPECT_EQ(form->CBEZT->Text(), zona);
      EXPECT_EQ(form->Label11->Caption().rfind("Zona" + zona, 0), 0u) << form->Label11->Caption();
      EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
    }
  }
}

// Typed into the list, a code of another territory is not stored: leaving
// the list says so once and shows the zone stored again. A province of
// another territory takes the zone of its altitude in place of one chosen
// by hand that it does not have.
TEST_F(ZonaDeLaLista, ZonaDeOtroTerritorioNoSeGuarda) {
  Ver(form->TabSheet2);
  ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Madrid"));
  ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
  ASSERT_TRUE(ElegirItem(form->CBEZT, "E1"));
  host.Limpiar();
  ASSERT_TRUE(Escribir(form->CBEZT, "B3c"));
  ui::prueba::Salir(form->CBEZT);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "Valor incorrecto");
  // The list holds Madrid's zones: the box names them, and nothing typed
  // (not "B3" on the way to "B3c") was stored: the zone chosen is kept.
  EXPECT_TRUE(EnOrden(host.mensajes[0].texto, {"«Zona climática»", "«B3c»", "«B3»", "«E1»"})) << host.mensajes[0].texto;
  const std::string guardada = Activo().GetLocalizacion().ZonaClimatica;
  EXPECT_EQ(guardada, "E1");
  EXPECT_NE(host.mensajes[0].texto.find("se mantiene «" + guardada + "»"), std::string::npos);
  EXPECT_EQ(form->CBEZT->Text(), guardada);
  EXPECT_EQ(form->EZTxml->Text(), guardada);

  ASSERT_TRUE(ElegirItem(form->CBEZT, "E1"));
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Illes Balears"));
  EXPECT_TRUE(form->CBZonaclimatica->Checked());
  const Localizacion l = Activo().GetLocalizacion();
  EXPECT_EQ(l.ZonaClimatica, form->ZonaClimaticaPorAltitud("Illes Balears", l.asnm));
  EXPECT_EQ(l.ZonaClimatica.back(), 'c');
  EXPECT_EQ(form->EZTxml->Text(), l.ZonaClimatica);
  EXPECT_EQ(form->CBEZT->Text(), l.ZonaClimatica);
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
}

}  // namespace
}  // namespace principal::prueba
