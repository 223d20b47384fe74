// The code tables, the construction and material libraries and the equipment
// catalogue read through the program's own readers: the files as generated,
// small files holding the edge cases, and broken files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/envolvente/tablas_he1.h"
#include "app/model/sistema_residencial.h"
#include "app/project/bibliotecas.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/valores_defecto_u.h"
#include "data/tools/comun/comun.h"
#include "platform/os/procesos.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

fs::path Generada(const std::string& nombre) { return fs::path(PV_DATOS_GENERADOS) / nombre; }
fs::path Fuente(const std::string& rel) { return fs::path(PV_SOURCE_DIR) / "data" / rel; }

std::string LeerBytes(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// A folder of small files, removed at the end of the test.
class Carpeta {
 public:
  Carpeta() {
    dir_ = fs::temp_directory_path() / ("pv_lectores_" + std::to_string(::getpid()) + "_" + std::to_string(++n_));
    fs::create_directories(dir_);
  }
  ~Carpeta() { fs::remove_all(dir_); }
  fs::path Escribir(const std::string& nombre, const std::string& texto) const {
    std::ofstream(dir_ / nombre, std::ios::binary) << texto;
    return dir_ / nombre;
  }
  fs::path Ruta(const std::string& nombre) const { return dir_ / nombre; }

 private:
  fs::path dir_;
  static inline int n_ = 0;
};

// Records the message boxes of one test.
struct Mensajes {
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  std::vector<std::string> Titulos() const {
    std::vector<std::string> t;
    for (const auto& m : host.mensajes) t.push_back(m.titulo);
    return t;
  }
};

std::vector<std::vector<std::string>> Zonas() {
  auto csv = datos::Csv::Leer(Fuente("tools/clima/inputs/zones.csv"));
  std::vector<std::vector<std::string>> z;
  for (size_t i = 0; i < csv.Filas(); ++i) z.push_back({csv.Valor(i, "zone_code"), csv.Valor(i, "winter_zone")});
  return z;
}

std::string Minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

float Num(const std::string& t) { return FunBas->TextoANumero(t); }

const char* const kPeriodos[] = {"Antes_1979", "1979-2013", "2013-2019", "Despues_2019"};

}  // namespace

// ---------------------------------------------------------------- zone tables

TEST(LectoresZonas, CadaZonaEncuentraSuFilaEnMayusculasYMinusculas) {
  Mensajes m;
  const auto zonas = Zonas();
  ASSERT_EQ(zonas.size(), 32u);
  for (const auto& z : zonas) {
    for (const std::string& codigo : {z[0], Minusculas(z[0])}) {
      SCOPED_TRACE(codigo);
      auto fila = LeerFilaValorMaximoU(Generada("ValorMaximoU.xml"), codigo);
      ASSERT_FALSE(fila.error);
      ASSERT_FALSE(fila.fila.Vacia()) << fila.falta;
      EXPECT_EQ(*fila.fila.Texto("HE1"), z[0]);
      for (auto lectura :
           {LeerValoresMaximosU(Generada("ValorMaximoU.xml"), codigo), LeerKlimite(Generada("Klimite.xml"), codigo),
            LeerRadJulio(Generada("RadJulio.xml"), codigo)}) {
        ASSERT_FALSE(lectura.error);
        EXPECT_TRUE(lectura.valores.Completa()) << lectura.valores.faltas.front();
        for (const auto& v : lectura.valores.valores) EXPECT_TRUE(v && *v > 0);
      }
    }
    // The zone's winter class has a record in every period.
    for (const char* p : kPeriodos) {
      auto u = LeerValoresDefectoU(Generada("ValoresDefectoU.xml"), p, z[1]);
      EXPECT_TRUE(u.Completa()) << p << " " << z[1];
    }
  }
  auto d3 = LeerFilaValorMaximoU(Generada("ValorMaximoU.xml"), "D3");
  EXPECT_EQ(*d3.fila.Texto("MuroMax"), "0,41");
  auto k = LeerKlimite(Generada("Klimite.xml"), "D3").valores;
  EXPECT_EQ(*k.Valor("Compacidad1"), 0.48f);
  EXPECT_EQ(*k.Valor("Compacidad4R"), 0.70f);
  EXPECT_EQ(*k.Valor("VA2"), 6.0f);
  EXPECT_EQ(*LeerRadJulio(Generada("RadJulio.xml"), "D3").valores.Valor("S"), 89.6f);
  EXPECT_EQ(*LeerValoresMaximosU(Generada("ValorMaximoU.xml"), "d3").valores.Valor("PermeabilidadMax"), 9.0f);
  EXPECT_TRUE(m.host.mensajes.empty());
}

// ---------------------------------------------------------------- movable shading

TEST(LectoresSombras, UnSoloSignificadoConElMotor) {
  Mensajes m;
  auto a = LeerAccesorios(Generada("Accesorios.xml"));
  ASSERT_FALSE(a.error);
  ASSERT_TRUE(a.tabla.faltas.empty()) << a.tabla.faltas.front();
  // Reference glazing of the columns the page's glazing kinds take.
  const float ggl[3] = {0.85f, 0.75f, 0.67f};
  for (int tipo = 1; tipo <= 13; ++tipo)
    for (int cristal = 0; cristal <= 2; ++cristal) {
      SCOPED_TRACE(std::to_string(tipo) + " / " + std::to_string(cristal));
      auto f = FactorSombraMovil(a.tabla, tipo, cristal);
      ASSERT_TRUE(f);
      EXPECT_NEAR(*f * ggl[cristal], FunBas->FactorSolarProteccionActivada(tipo, cristal, 0.0f), 0.015);
    }
  // By meaning, not by position.
  const std::map<int, std::string> filas = {{4, "Toldo exterior blanco"},    {6, "Toldo exterior oscuro"},
                                            {7, "Persiana interior blanca"}, {9, "Persiana interior oscura"},
                                            {10, "Cortina interior blanca"}, {12, "Cortina interior oscura"},
                                            {13, "Contraventanas"}};
  for (const auto& [tipo, fila] : filas) EXPECT_EQ(FilaAccesorioDeSombraMovil(tipo), fila);
  for (int sin : {0, 14, -1}) {
    EXPECT_EQ(FilaAccesorioDeSombraMovil(sin), nullptr);
    EXPECT_EQ(FactorSombraMovil(a.tabla, sin, 1), 1.0f);
  }
  EXPECT_EQ(FactorSombraMovil(a.tabla, 2, -1), FactorSombraMovil(a.tabla, 2, 0));
  EXPECT_EQ(FactorSombraMovil(a.tabla, 2, 5), FactorSombraMovil(a.tabla, 2, 2));
  EXPECT_EQ(*FactorSombraMovil(a.tabla, 1, 0), 0.071f);
  EXPECT_TRUE(m.host.mensajes.empty());
}

// ---------------------------------------------------------------- libraries

namespace {

bool EsVertical(const std::string& tipo) { return tipo.rfind("Muros_", 0) == 0; }

void ComprobarDibujo(const std::string& ini) {
  EXPECT_TRUE(FunBas->ExisteDibujoMaterial(ini)) << ini;
  for (const char* carpeta : {"Materiales", "MaterialesT"})
    EXPECT_TRUE(fs::exists(fs::path(PV_BIN_DIR) / "bmp" / carpeta / (ini + ".BMP"))) << carpeta << "/" << ini;
}

}  // namespace

TEST(LectoresComposiciones, LaBibliotecaEnviada) {
  Mensajes m;
  auto c = AbrirComposiciones(Generada("Composiciones.xml"));
  ASSERT_FALSE(c.error);
  auto mat = AbrirMateriales(Generada("Materiales.xml"));
  ASSERT_FALSE(mat.error);
  const Biblioteca& b = c.biblioteca;
  auto resumen = datos::Csv::Leer(Fuente("tools/construcciones/inputs/compositions_summary.csv"));
  size_t composiciones = 0;
  ASSERT_EQ(b.raiz.nChildNode(), 7);
  for (const char* tipo : kTiposComposicion) {
    SCOPED_TRACE(tipo);
    ElementoTabla t = b.Hijo(b.raiz, tipo);
    ASSERT_TRUE(t.Existe()) << t.falta;
    auto subtipos = Biblioteca::Nombres(t.nodo);
    ASSERT_FALSE(subtipos.empty());
    EXPECT_EQ(std::set<std::string>(subtipos.begin(), subtipos.end()).size(), subtipos.size());
    XMLNode orientacion = mat.biblioteca.raiz.getChildNode(EsVertical(tipo) ? "verticales" : "horizontales");
    for (const auto& st : subtipos) {
      ASSERT_FALSE(st.empty());
      XMLNode s = b.Grupo(t.nodo, st).nodo;
      auto nombres = Biblioteca::Nombres(s);
      for (int i = 0; i < static_cast<int>(nombres.size()); ++i) {
        SCOPED_TRACE(nombres[i]);
        ++composiciones;
        XMLNode comp = b.EnPosicion(s, i).nodo;
        // By position and by name (any case) the same construction.
        EXPECT_EQ(comp, b.Composicion(s, Minusculas(nombres[i])).nodo);
        auto capas = Biblioteca::Capas(comp);
        ASSERT_FALSE(capas.empty());
        double r = 0, peso = 0;
        for (const auto& capa : capas) {
          r += Num(capa.rterm);
          peso += Num(capa.den) * Num(capa.espesor);
          ComprobarDibujo(capa.ini);
          // The layer's material stands in the material library, under the
          // orientation of the kind, the section of its cte and the group of
          // its grupo_name, with the same texts.
          XMLNode grupo = mat.biblioteca.Grupo(orientacion.getChildNode(capa.cte.c_str()), capa.grupo_name).nodo;
          bool hallada = false;
          for (int e = 0; e < grupo.nChildNode(); ++e) {
            EntradaBiblioteca en = Biblioteca::Entrada(grupo.getChildNode(e));
            hallada = hallada || (en.especificacion == capa.especificacion && en.k == capa.k && en.den == capa.den &&
                                  en.cp == capa.cp && en.rvapor == capa.rvapor);
          }
          EXPECT_TRUE(hallada) << capa.especificacion << " en " << capa.grupo_name;
        }
        size_t fila = resumen.Filas();
        for (size_t k = 0; k < resumen.Filas(); ++k)
          if (resumen.Valor(k, "tipo_cerramiento") == tipo && resumen.Valor(k, "subtipo") == st &&
              resumen.Valor(k, "composicion") == nombres[i])
            fila = k;
        ASSERT_LT(fila, resumen.Filas());
        EXPECT_NEAR(r, resumen.Numero(fila, "R_capas_m2K_W"), 0.0005);
        EXPECT_NEAR(peso, resumen.Numero(fila, "peso_kg_m2"), 0.51);
      }
    }
  }
  EXPECT_EQ(composiciones, resumen.Filas());
  EXPECT_TRUE(m.host.mensajes.empty());
}

TEST(LectoresMateriales, LaBibliotecaEnviada) {
  Mensajes m;
  auto l = AbrirMateriales(Generada("Materiales.xml"));
  ASSERT_FALSE(l.error);
  const Biblioteca& b = l.biblioteca;
  const std::set<std::string> reservadas = {
      "AC", "AI", "AL", "BR", "CR", "CU", "ES", "FE", "LA", "NI", "PB", "TI", "ZI", "AE", "CG", "EP", "MW",
      "PR", "AF", "BE", "AP", "AR", "BA", "CZ", "GN", "GR", "LI", "MR", "PD", "PI", "PN", "SX", "TV", "TR",
      "AS", "PA", "PC", "PF", "PM", "PP", "PS", "PT", "RE", "RF", "RP", "TP", "XP", "PE", "PU", "PV", "LN",
      "BC", "BH", "BM", "LH", "LM", "LP", "BT", "BU", "CC", "CD", "CN", "ED", "NE", "PL", "PX", "BX", "TC",
      "TD", "CA", "CS", "CL", "CV", "CM", "CX", "CO", "SC", "VI", "EE", "SG", "SI", "EY", "FA", "FC", "FD",
      "FH", "FM", "FS", "RA", "RC", "RD", "RH", "RM", "RS", "RT", "HA", "HL", "HM", "TH", "LC", "LS", "MB",
      "MF", "MH", "MN", "MP", "MS", "MT", "MU", "MV", "MC", "MY", "MO", "SF", "SL", "XX"};
  ASSERT_EQ(reservadas.size(), 116u);
  const std::vector<std::string> ladrillos = {
      "Tabique de LH sencillo [40 mm < Espesor < 60 mm]",   "Tabicón de LH doble [60 mm < E < 90 mm]",
      "Tabicón de LH triple [100 mm < E < 110 mm]",         "Tabique de LH sencillo Gran Formato [40 mm < E < 60 mm]",
      "Tabicón de LH doble Gran Formato 60 mm < E < 90 mm", "Tabicón de LH triple Gran Formato 100 mm < E < 110 mm",
      "1/2 pie LP métrico o catalán 40 mm < G < 60 mm",     "1/2 pie LP métrico o catalán 60 mm < G < 80 mm",
      "1/2 pie LP métrico o catalán 80 mm < G < 100 mm",    "1 pie LP métrico o catalán 40 mm < G < 60 mm",
      "1 pie LP métrico o catalán 60 mm < G < 80 mm",       "1 pie LP métrico o catalán 80 mm < G < 100 mm",
      "1/2 pie LM métrico o catalán 40 mm < G < 50 mm",     "1 pie LM métrico o catalán 40 mm < G < 50 mm"};
  // Air-gap resistance by group, orientation and thickness.
  auto camara = [](const std::string& grupo, bool muro, double e) -> double {
    if (grupo == "Cámara de aire muy ventilada") return 0.05;
    if (grupo == "Cámara de aire ligeramente ventilada")
      return e <= 0.01 ? 0.075 : (muro ? (e <= 0.02 ? 0.085 : 0.09) : 0.08);
    return e <= 0.01 ? 0.15 : (muro ? (e <= 0.02 ? 0.17 : 0.18) : 0.16);
  };
  const std::vector<std::string> camaras = {"Cámara de aire sin ventilar", "Cámara de aire ligeramente ventilada",
                                            "Cámara de aire muy ventilada"};
  for (const std::string o : {"verticales", "horizontales"}) {
    SCOPED_TRACE(o);
    ElementoTabla orientacion = b.Hijo(b.raiz, o);
    ASSERT_TRUE(orientacion.Existe());
    XMLNode cte = b.Hijo(orientacion.nodo, "cte").nodo;
    std::vector<std::string> obligados = camaras;
    obligados.push_back("Fábricas de ladrillo");
    if (o == "verticales")
      for (const char* g : {"Fábricas de bloque cerámico de arcilla aligerada",
                            "Fábricas de bloque de hormigón convencional", "Fábricas de bloque de hormigón aligerado"})
        obligados.push_back(g);
    for (const auto& g : obligados) EXPECT_TRUE(b.Grupo(cte, g).Existe()) << g;
    std::set<std::string> enLadrillo;
    XMLNode fl = b.Grupo(cte, "Fábricas de ladrillo").nodo;
    for (int i = 0; i < fl.nChildNode(); ++i) enLadrillo.insert(Biblioteca::Entrada(fl.getChildNode(i)).especificacion);
    for (const auto& n : ladrillos) EXPECT_TRUE(enLadrillo.count(n)) << n;
    XMLNode nocte = b.Hijo(orientacion.nodo, "nocte").nodo;
    EXPECT_EQ(Biblioteca::Nombres(nocte), (std::vector<std::string>{"Sin inercia", "Con inercia"}));

    for (const std::string seccion : {"cte", "nocte"}) {
      XMLNode s = b.Hijo(orientacion.nodo, seccion).nodo;
      for (int g = 0; g < s.nChildNode(); ++g) {
        XMLNode grupo = s.getChildNode(g);
        const std::string nombre = Biblioteca::Nombres(s)[static_cast<size_t>(g)];
        SCOPED_TRACE(nombre);
        EXPECT_EQ(std::string(grupo.getName()), "grupo");
        ASSERT_GT(grupo.nChildNode(), 0);
        std::set<std::string> cerrados;
        std::string anterior;
        float espesorAnterior = 0;
        for (int i = 0; i < grupo.nChildNode(); ++i) {
          EntradaBiblioteca e = Biblioteca::Entrada(b.EnPosicion(grupo, i).nodo);
          SCOPED_TRACE(e.especificacion + " " + e.espesor);
          EXPECT_EQ(e.cte, seccion);
          const float espesor = Num(e.espesor);
          EXPECT_GT(espesor, 0.0f);
          // The thicknesses of one material together and ascending.
          if (e.especificacion == anterior) {
            EXPECT_GT(espesor, espesorAnterior);
          } else {
            EXPECT_FALSE(cerrados.count(e.especificacion));
            cerrados.insert(anterior);
          }
          anterior = e.especificacion;
          espesorAnterior = espesor;
          if (seccion == "cte") {
            EXPECT_TRUE(reservadas.count(e.ini)) << e.ini;
          }
          ComprobarDibujo(e.ini);
          if (std::find(camaras.begin(), camaras.end(), nombre) != camaras.end()) {
            EXPECT_FLOAT_EQ(Num(e.rterm), static_cast<float>(camara(nombre, o == "verticales", espesor)));
            EXPECT_EQ(e.k + e.den + e.cp, "");
          }
        }
      }
    }
  }
  EXPECT_TRUE(m.host.mensajes.empty());
}

TEST(LectoresBibliotecas, ReescribirSinCambiosDaLosMismosBytes) {
  Carpeta dir;
  for (const char* f : {"Materiales.xml", "Composiciones.xml"}) {
    SCOPED_TRACE(f);
    const std::string original = LeerBytes(Generada(f));
    ASSERT_EQ(original.substr(0, 3), "\xEF\xBB\xBF");
    const fs::path copia = dir.Escribir(f, original);
    auto l = std::string(f) == "Materiales.xml" ? AbrirMateriales(copia) : AbrirComposiciones(copia);
    ASSERT_FALSE(l.error);
    EXPECT_EQ(l.biblioteca.destino, copia);
    ASSERT_EQ(l.biblioteca.Escribir(), eXMLErrorNone);
    EXPECT_EQ(LeerBytes(copia), original);
  }
}

// ---------------------------------------------------------------- equipment catalogue

namespace {

// Generator kinds of the systems window, and the catalogue rows they map to.
struct Clase {
  const char* seleccion;
  const char* grupo;
  const char* elemento;
};
const Clase kClases[] = {{"1 Calentador", "", ""},
                         {"1 Caldera", "Generadores", "Generadores"},
                         {"1 Caldera Mixta", "Generadores", "Generadores"},
                         {"1 BC aire-agua", "EquipoAW", "BC_aire_agua"},
                         {"1 BC aire-agua + 1 Caldera", "EquipoAW", "BC_aire_agua"},
                         {"1 BC aire-agua dedicada", "", ""},
                         {"1 Termo electrico", "", ""},
                         {"1 Interacumulador electrico", "", ""},
                         {"Radiadores eléctricos", "", ""},
                         {"Enfriadora agua cond.aire", "EquipoAW", "Enfriadora_agua_cond_aire"},
                         {"Equipo de Ventana", "EquipoAA", "Equipo_de_Ventana"},
                         {"Equipo Split", "EquipoAA", "Equipo_Split"},
                         {"Equipo Conductos", "EquipoAA", "Equipo_Conductos"},
                         {"Equipo MultiSplit", "EquipoAA", "Equipo_MultiSplit"},
                         {"Caudal refrigerante variable", "EquipoAA", "Caudal_refrigerante_variable"},
                         {"Rooftop", "EquipoAA", "Rooftop"},
                         {"Rend. estacional (agua)", "", ""},
                         {"Rend. estacional (refrigerante)", "", ""},
                         {"Rend. estacional", "", ""},
                         {"Rend. estacional conocido", "", ""}};

}  // namespace

TEST(LectoresCatalogo, ElCatalogoEnviado) {
  Mensajes m;
  auto l = LeerCatalogoEquipos(Generada("Equipos.xml"));
  ASSERT_FALSE(l.error);
  const CatalogoEquipos& c = l.catalogo;
  const auto marcas = c.Marcas();
  ASSERT_EQ(marcas, (std::vector<std::string>{"Defecto", "Genérico"}));
  // No group or element kind twice in a brand; "Defecto" holds every one
  // another brand holds.
  std::map<std::string, std::set<std::pair<std::string, std::string>>> tiene;
  for (int i = 0; i < c.raiz.nChildNode(); ++i) {
    XMLNode marca = c.raiz.getChildNode(i);
    std::set<std::string> grupos;
    for (int g = 0; g < marca.nChildNode(); ++g) {
      XMLNode grupo = marca.getChildNode(g);
      EXPECT_TRUE(grupos.insert(grupo.getAttribute("name")).second);
      for (int e = 0; e < grupo.nChildNode(); ++e)
        EXPECT_TRUE(tiene[marcas[static_cast<size_t>(i)]]
                        .insert({grupo.getAttribute("name"), grupo.getChildNode(e).getAttribute("name")})
                        .second);
    }
  }
  for (const auto& [marca, elementos] : tiene)
    for (const auto& e : elementos) EXPECT_TRUE(tiene["Defecto"].count(e)) << marca << " " << e.second;
  EXPECT_EQ(tiene["Defecto"].size(), 9u);

  for (const Clase& k : kClases) {
    SCOPED_TRACE(k.seleccion);
    const auto con = c.MarcasConElemento(k.grupo, k.elemento);
    if (std::string(k.grupo).empty()) {
      EXPECT_TRUE(con.empty());
      continue;
    }
    EXPECT_EQ(con, marcas);
    for (const auto& marca : marcas) {
      auto nodos = c.Recorrer(marca, k.grupo, k.elemento);
      ASSERT_EQ(nodos.size(), 1u);
      EXPECT_FALSE(ModelosCatalogo(nodos[0]).empty());
    }
  }

  // Every "Defecto" model carries the curves of the reset of its kind, float
  // for float; so does every generic model.
  const std::map<std::string, std::string> calderas = {{"Caldera de condensación", "Condensacion"},
                                                       {"Caldera de baja temperatura", "Baja temperatura"},
                                                       {"Caldera convencional", "Convencional"},
                                                       {"Caldera de biomasa", "Biomasa"},
                                                       {"Caldera condensación gas 24 kW", "Condensacion"},
                                                       {"Caldera condensación gas 35 kW", "Condensacion"},
                                                       {"Caldera condensación gas 100 kW", "Condensacion"},
                                                       {"Caldera baja temperatura gasóleo 30 kW", "Baja temperatura"},
                                                       {"Caldera estándar gas 24 kW (anterior a 2015)", "Convencional"},
                                                       {"Caldera biomasa pellet 25 kW", "Biomasa"}};
  int comprobados = 0;
  for (const auto& marca : marcas)
    for (const Clase& k : kClases) {
      if (std::string(k.grupo).empty() || k.seleccion == std::string("1 Caldera Mixta") ||
          k.seleccion == std::string("1 BC aire-agua + 1 Caldera"))
        continue;
      for (const auto& modelo : ModelosCatalogo(c.Recorrer(marca, k.grupo, k.elemento).at(0))) {
        SCOPED_TRACE(modelo.modelo);
        Instalaciones r;
        r.Seleccion = k.seleccion;
        if (std::string(k.grupo) == "Generadores") r.TipoGenerador1 = calderas.at(modelo.modelo);
        ClaveCatalogoEquipo(r);
        for (const auto& coef : kCoeficientesCatalogo)
          EXPECT_EQ(modelo.Coeficiente(coef.campo), r.*(coef.campo)) << coef.hijo << " " << coef.atributo;
        ++comprobados;
      }
    }
  // Every model of the file.
  EXPECT_EQ(comprobados, static_cast<int>(datos::Csv::Leer(Fuente("tools/equipos/inputs/equipos.csv")).Filas()));
  EXPECT_TRUE(m.host.mensajes.empty());
}

// ---------------------------------------------------------------- thermal bridges

TEST(LectoresPuentesTermicos, LaPlantillaEnviada) {
  Mensajes m;
  auto l = LeerPuentesTermicos(Fuente("database/PuentesTermicos.xml"));
  ASSERT_FALSE(l.error);
  ASSERT_TRUE(l.tabla.faltas.empty()) << l.tabla.faltas.front();
  ASSERT_TRUE(l.tabla.cabecera);
  EXPECT_EQ(*l.tabla.cabecera->Tipo(), "Puente térmico");
  EXPECT_EQ(*l.tabla.cabecera->FrsiMin(), "fRsi,min");
  std::set<std::string> tipos, nombres;
  for (const auto& f : l.tabla.filas) {
    ASSERT_TRUE(f);
    tipos.insert(*f->Tipo());
    nombres.insert(*f->Nombre());
    // Nothing computed yet.
    EXPECT_EQ(*f->Frsi(), "-");
    EXPECT_EQ(*f->FrsiMin(), "-");
    EXPECT_EQ(*f->Cumplimiento(), "-");
  }
  EXPECT_EQ(tipos.size(), 7u);
  EXPECT_EQ(nombres.size(), 7u);
  EXPECT_EQ(*l.tabla.filas[0]->Nombre(), "Forjado");
  EXPECT_EQ(*l.tabla.filas[6]->Nombre(), "Terreno");
}

// ---------------------------------------------------------------- edge cases, small files

TEST(LectoresValorMaximoU, FilaYValorComoLosGuardaElFichero) {
  Mensajes m;
  Carpeta dir;
  const fs::path f = dir.Escribir("ValorMaximoU.xml",
                                  "<?xml version=\"1.0\"?>\n<VALORMAXIMOU>\n"
                                  "  <l he1=\"B3\" muromax=\"0,45\" TechoExtMax=\"0,38\"/>\n"
                                  "  <L HE1=\"B3\" MuroMax=\"9,99\"/>\n"
                                  "  <L HE1=\"C1\" MuroMax=\"0.45\"/>\n"
                                  "</VALORMAXIMOU>\n");
  struct Caso {
    const char* zona;
    std::optional<std::string> texto;  // MuroMax as stored
  };
  // A lower-case zone finds the row; the first of two rows of one zone
  // counts; a lower-case attribute name is found; the text is handed on as
  // written, with its comma or its point.
  for (Caso c : {Caso{"b3", "0,45"}, Caso{"B3", "0,45"}, Caso{"c1", "0.45"}}) {
    SCOPED_TRACE(c.zona);
    auto l = LeerFilaValorMaximoU(f, c.zona);
    ASSERT_FALSE(l.error);
    ASSERT_FALSE(l.fila.Vacia());
    EXPECT_EQ(l.fila.Texto("MuroMax"), c.texto);
    EXPECT_EQ(*LeerValoresMaximosU(f, c.zona).valores.Valor("MuroMax"), 0.45f);
  }
  auto sinFila = LeerFilaValorMaximoU(f, "X9");
  EXPECT_TRUE(sinFila.fila.Vacia());
  EXPECT_NE(sinFila.falta.find("ValorMaximoU.xml"), std::string::npos);
  EXPECT_NE(sinFila.falta.find("X9"), std::string::npos);
  EXPECT_EQ(LeerFilaValorMaximoU(f, "C1").fila.Texto("TechoExtMax"), std::nullopt);
  EXPECT_TRUE(m.host.mensajes.empty());
  // A value that is not a number: the routine's message and 0.
  dir.Escribir("Letras.xml", "<VALORMAXIMOU><L HE1=\"D3\" MuroMax=\"abc\"/></VALORMAXIMOU>");
  EXPECT_EQ(*LeerValoresMaximosU(dir.Ruta("Letras.xml"), "D3").valores.Valor("MuroMax"), 0.0f);
  EXPECT_EQ(m.Titulos(), (std::vector<std::string>{"Se espera un nº real y no una letra"}));
}

TEST(LectoresComposiciones, BusquedasPorNombreYPosicion) {
  Mensajes m;
  Carpeta dir;
  const fs::path f = dir.Escribir(
      "Composiciones.xml",
      "<ComposicionesVorda><Muros_exterior-interior>"
      "<grupo name=\"Fachadas\"><Composicion name=\"Uno\"><Capa espesor=\"0,1\" rterm=\"0.5\"/></Composicion>"
      "<Composicion name=\"Dos\"><Capa especificacion=\"Ladrillo\"/><Capa/></Composicion></grupo>"
      "<grupo name=\"fachadas\"><Composicion name=\"Tres\"/></grupo>"
      "</Muros_exterior-interior></ComposicionesVorda>");
  auto l = AbrirComposiciones(f);
  ASSERT_FALSE(l.error);
  const Biblioteca& b = l.biblioteca;
  XMLNode tipo = b.Hijo(b.raiz, "muros_exterior-interior").nodo;
  EXPECT_EQ(Biblioteca::Nombres(tipo), (std::vector<std::string>{"Fachadas", "fachadas"}));
  // The first of two subtypes of one name, any case.
  XMLNode s = b.Grupo(tipo, "FACHADAS").nodo;
  EXPECT_EQ(Biblioteca::Nombres(s), (std::vector<std::string>{"Uno", "Dos"}));
  EXPECT_EQ(b.EnPosicion(s, 1).nodo, b.Composicion(s, "dos").nodo);
  auto capas = Biblioteca::Capas(b.Composicion(s, "DOS").nodo);
  ASSERT_EQ(capas.size(), 2u);
  EXPECT_EQ(capas[0].especificacion, "Ladrillo");
  EXPECT_EQ(capas[0].espesor, "");  // an absent attribute: empty text
  EXPECT_EQ(capas[1].ini, "");
  auto uno = Biblioteca::Capas(b.EnPosicion(s, 0).nodo);
  EXPECT_EQ(uno[0].espesor, "0,1");
  EXPECT_EQ(Num(uno[0].rterm), 0.5f);
  // What the file lacks comes back absent, saying what.
  struct Falta {
    ElementoTabla e;
    const char* texto;
  };
  for (const Falta& x : {Falta{b.Hijo(b.raiz, "Forjados_interior-terreno"), "Forjados_interior-terreno"},
                         Falta{b.Grupo(tipo, "Medianeras"), "Medianeras"}, Falta{b.Composicion(s, "Cuatro"), "Cuatro"},
                         Falta{b.EnPosicion(s, 2), "2"}, Falta{b.EnPosicion(s, -1), "-1"}}) {
    EXPECT_FALSE(x.e.Existe());
    EXPECT_NE(x.e.falta.find("Composiciones.xml"), std::string::npos) << x.e.falta;
    EXPECT_NE(x.e.falta.find(x.texto), std::string::npos) << x.e.falta;
  }
  EXPECT_TRUE(m.host.mensajes.empty());
}

TEST(LectoresMateriales, GruposYEntradas) {
  Carpeta dir;
  const fs::path f = dir.Escribir(
      "Materiales.xml",
      "<MaterialesVorda><verticales><cte>"
      "<grupo name=\"Aislantes\"><Material especificacion=\"MW\" espesor=\"0,040\" ini=\"MW\" cte=\"cte\"/>"
      "<M especificacion=\"EPS\"/></grupo>"
      "<grupo name=\"aislantes\"><Material especificacion=\"Otro\"/></grupo>"
      "</cte><nocte/></verticales></MaterialesVorda>");
  auto l = AbrirMateriales(f);
  ASSERT_FALSE(l.error);
  const Biblioteca& b = l.biblioteca;
  ElementoTabla o = b.Hijo(b.raiz, "VERTICALES");
  ASSERT_TRUE(o.Existe());
  XMLNode cte = b.Hijo(o.nodo, "cte").nodo;
  EXPECT_EQ(Biblioteca::Nombres(cte), (std::vector<std::string>{"Aislantes", "aislantes"}));
  XMLNode g = b.Grupo(cte, "AISLANTES").nodo;
  EXPECT_EQ(g.nChildNode(), 2);
  EntradaBiblioteca e = Biblioteca::Entrada(b.EnPosicion(g, 0).nodo);
  EXPECT_EQ(e.espesor, "0,040");
  EXPECT_EQ(e.cte, "cte");
  EntradaBiblioteca sinAtributos = Biblioteca::Entrada(b.EnPosicion(g, 1).nodo);  // whatever its tag
  EXPECT_EQ(sinAtributos.especificacion, "EPS");
  EXPECT_EQ(sinAtributos.k + sinAtributos.rterm + sinAtributos.ini, "");
  EXPECT_FALSE(b.Hijo(b.raiz, "horizontales").Existe());
  EXPECT_FALSE(b.Grupo(b.Hijo(o.nodo, "nocte").nodo, "Sin inercia").Existe());
  EXPECT_NE(b.Grupo(cte, "Metales").falta.find("Metales"), std::string::npos);
}

TEST(LectoresCatalogo, MarcasNombresYValores) {
  Mensajes m;
  Carpeta dir;
  const fs::path f = dir.Escribir(
      "Equipos.xml",
      "<EQUIPOSVORDA>"
      "<Marca name=\"Defecto\"><Grupo name=\"EquipoAA\"><Elemento name=\"Equipo_Split\">"
      "<Equipo modelo=\"A\" POTTOTREF=\"2,5\" potcal=\"2.5\" ConRef=\"\"><captotref_t ra0=\"1,5\" RA5=\"-0.25\"/>"
      "<CapCal_T TECAMB=\"5\"/></Equipo>"
      "<X><ren_F Cc3=\"0.5\"/></X>"
      "</Elemento></Grupo><Grupo name=\"EquipoAA\"><Elemento name=\"Equipo_Split\"><Equipo modelo=\"B\"/></Elemento>"
      "<Elemento name=\"Equipo_Split\"><Equipo modelo=\"C\"/></Elemento></Grupo></Marca>"
      "<Marca name=\"defecto\"><Grupo name=\"EquipoAA\"><Elemento name=\"Equipo_Split\"/></Grupo></Marca>"
      "<Marca name=\"Defecto \"><Grupo name=\"EquipoAA\"><Elemento name=\"Equipo_Split\"/></Grupo></Marca>"
      "</EQUIPOSVORDA>");
  auto l = LeerCatalogoEquipos(f);
  ASSERT_FALSE(l.error);
  const CatalogoEquipos& c = l.catalogo;
  EXPECT_EQ(c.Marcas(), (std::vector<std::string>{"Defecto", "defecto", "Defecto "}));
  // Names compare exactly: another case or a trailing blank is another brand.
  // A brand holding an element kind more than once yields every node.
  auto nodos = c.Recorrer("Defecto", "EquipoAA", "Equipo_Split");
  ASSERT_EQ(nodos.size(), 3u);
  EXPECT_EQ(ModelosCatalogo(nodos[1])[0].modelo, "B");
  EXPECT_EQ(ModelosCatalogo(nodos[2])[0].modelo, "C");
  EXPECT_EQ(c.MarcasConElemento("EquipoAA", "Equipo_Split"),
            (std::vector<std::string>{"Defecto", "Defecto", "Defecto", "defecto", "Defecto "}));
  EXPECT_TRUE(c.Recorrer("DEFECTO", "EquipoAA", "Equipo_Split").empty());
  EXPECT_TRUE(c.Recorrer("Defecto", "EquipoAA", "Equipo_split").empty());
  // Attribute and child names in any case; comma or point; empty or absent 0.
  auto modelos = ModelosCatalogo(nodos[0]);
  ASSERT_EQ(modelos.size(), 2u);
  const ModeloCatalogo& a = modelos[0];
  EXPECT_EQ(a.PotTotRef, 2.5f);
  EXPECT_EQ(a.PotCal, 2.5f);
  EXPECT_EQ(a.ConRef, 0.0f);
  EXPECT_EQ(a.PotSenRef, 0.0f);
  EXPECT_EQ(a.Coeficiente(&Instalaciones::aR0), 1.5f);
  EXPECT_EQ(a.Coeficiente(&Instalaciones::aR5), -0.25f);
  EXPECT_EQ(a.Coeficiente(&Instalaciones::TeCambio), 5.0f);
  for (auto campo : {&Instalaciones::eR0, &Instalaciones::eR3, &Instalaciones::eR6})
    EXPECT_EQ(a.Coeficiente(campo), 0.0f);
  // A model without "modelo" has an empty name.
  EXPECT_EQ(modelos[1].modelo, "");
  EXPECT_EQ(modelos[1].Coeficiente(&Instalaciones::cC3), 0.5f);
  EXPECT_TRUE(m.host.mensajes.empty());
}

TEST(LectoresPuentesTermicos, FilasPorPosicion) {
  Mensajes m;
  Carpeta dir;
  std::string x = "<PUENTESTERMICOS><Cabecera TIPO=\"T\" Nombre=\"N\" FRSI=\"f\" FRSIMIN=\"fm\" Cumplimiento=\"C\"/>";
  for (int i = 1; i <= 8; ++i) {
    const std::string n = std::to_string(i);
    // Any element name; the verdict attribute in capitals or in small letters.
    x += "<Fila" + n + " tipo=\"t" + n + "\" NOMBRE=\"n" + n + "\" frsi=\"0,70\" FRSIMIN=\"0,61\" " +
         (i % 2 ? "CUMPLIMIENTO" : "cumplimiento") + "=\"Cumple\"/>";
  }
  x += "</PUENTESTERMICOS>";
  auto l = LeerPuentesTermicos(dir.Escribir("PuentesTermicos.xml", x));
  ASSERT_FALSE(l.error);
  EXPECT_TRUE(l.tabla.faltas.empty());
  EXPECT_EQ(*l.tabla.cabecera->Cumplimiento(), "C");
  for (int i = 0; i < 7; ++i) {
    const auto& f = *l.tabla.filas[static_cast<size_t>(i)];
    EXPECT_EQ(*f.Tipo(), "t" + std::to_string(i + 1));  // the eighth junction row is ignored
    EXPECT_EQ(*f.Frsi(), "0,70");
    EXPECT_EQ(*f.FrsiMin(), "0,61");
    EXPECT_EQ(*f.Cumplimiento(), "Cumple");
  }
  EXPECT_TRUE(m.host.mensajes.empty());
}

TEST(LectoresValoresDefectoU, PeriodoClaseYLimitesDeLasClaves) {
  Carpeta dir;
  auto fichero = [&](const std::string& valores) {
    return dir.Escribir("ValoresDefectoU.xml", "<ValoresDefectoU><despues_2019><b " + valores +
                                                   "/></despues_2019><Antes_1979/></ValoresDefectoU>");
  };
  auto atributos = [](std::vector<std::string> v) {
    std::string t;
    for (size_t i = 0; i < v.size(); ++i) t += std::string(kValoresDefectoU[i]) + "=\"" + v[i] + "\" ";
    return t;
  };
  struct Caso {
    const char* nombre;
    std::vector<std::string> textos;
    std::vector<float> esperados;
    std::vector<std::string> cajas;
  };
  const std::vector<Caso> casos = {
      {"limites aceptados",
       {"0", "10", "0,5", "0.5", "1", "2", "3", "4", "5", "6", "7", "5,8"},
       {0, 10, 0.5f, 0.5f, 1, 2, 3, 4, 5, 6, 7, 5.8f},
       {}},
      {"fuera de limites y letras, en el orden de los doce",
       {"10,5", "1", "abc", "1", "1", "1", "1", "1", "1", "1", "-1", "8"},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5},
       {"Se espera un menor o igual al máximo", "Se espera un nº real y no una letra",
        "Se espera un mayor o igual al mínimo", "Se espera un menor o igual al máximo"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Mensajes m;
    // Period and class tags in any case.
    auto l = LeerValoresDefectoU(fichero(atributos(c.textos)), "Despues_2019", "B");
    ASSERT_TRUE(l.Completa());
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(l.valores[i], c.esperados[i]) << kValoresDefectoU[i];
    EXPECT_EQ(m.Titulos(), c.cajas);
  }
  // Missing pieces: absent, named, and no box before anything is converted.
  Mensajes m;
  const fs::path f = fichero(atributos({"abc", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));  // no hueco
  struct Falta {
    const char* periodo;
    const char* clase;
    const char* texto;
  };
  for (Falta x :
       {Falta{"despues 2019", "B", "despues 2019"}, Falta{"Despues_2019", "alfa", "alfa"},
        Falta{"Antes_1979", "B", "B"}, Falta{"Despues_2019", "", "clase"}, Falta{"Despues_2019", "B", "hueco"}}) {
    SCOPED_TRACE(x.texto);
    auto l = LeerValoresDefectoU(f, x.periodo, x.clase);
    EXPECT_FALSE(l.error);
    EXPECT_FALSE(l.Completa());
    ASSERT_EQ(l.faltas.size(), 1u);
    EXPECT_NE(l.faltas[0].find("ValoresDefectoU.xml"), std::string::npos);
    EXPECT_NE(l.faltas[0].find(x.texto), std::string::npos) << l.faltas[0];
  }
  EXPECT_TRUE(m.host.mensajes.empty());
}

// ---------------------------------------------------------------- broken files

TEST(LectoresTablasHostiles, ErrorConFicheroYPosicionSinCajaNiSalida) {
  Mensajes m;
  Carpeta dir;
  using Lector = std::function<std::optional<ErrorTabla>(const fs::path&)>;
  struct Tabla {
    const char* fichero;
    const char* raiz;
    Lector leer;
  };
  const std::vector<Tabla> tablas = {
      {"ValorMaximoU.xml", "VALORMAXIMOU", [](const fs::path& p) { return LeerFilaValorMaximoU(p, "D3").error; }},
      {"ValorMaximoU.xml", "VALORMAXIMOU", [](const fs::path& p) { return LeerValoresMaximosU(p, "D3").error; }},
      {"Klimite.xml", "Klimite", [](const fs::path& p) { return LeerKlimite(p, "D3").error; }},
      {"RadJulio.xml", "RadJulio", [](const fs::path& p) { return LeerRadJulio(p, "D3").error; }},
      {"Accesorios.xml", "Accesorios", [](const fs::path& p) { return LeerAccesorios(p).error; }},
      {"PuentesTermicos.xml", "PUENTESTERMICOS", [](const fs::path& p) { return LeerPuentesTermicos(p).error; }},
      {"Composiciones.xml", "ComposicionesVorda", [](const fs::path& p) { return AbrirComposiciones(p).error; }},
      {"Materiales.xml", "MaterialesVorda", [](const fs::path& p) { return AbrirMateriales(p).error; }},
      {"Equipos.xml", "EquiposVorda", [](const fs::path& p) { return LeerCatalogoEquipos(p).error; }},
      {"ValoresDefectoU.xml", "ValoresDefectoU",
       [](const fs::path& p) { return LeerValoresDefectoU(p, "Antes_1979", "A").error; }},
  };
  struct Fallo {
    const char* nombre;
    const char* texto;  // null: no file
    XMLErrorInfo codigo;
  };
  const std::vector<Fallo> fallos = {{"falta", nullptr, eXMLErrorFileNotFound},
                                     {"truncado", "<?xml version=\"1.0\"?>\n<%s>\n  <L a=\"1", eXMLErrorNone},
                                     {"otra raiz", "<Otra><L/></Otra>", eXMLErrorFirstTagNotFound}};
  for (const auto& t : tablas)
    for (const auto& f : fallos) {
      SCOPED_TRACE(std::string(t.fichero) + " " + f.nombre);
      const fs::path ruta = dir.Ruta(std::string(f.nombre) + "_" + t.fichero);
      if (f.texto) {
        std::string x = f.texto;
        const size_t p = x.find("%s");
        if (p != std::string::npos) x.replace(p, 2, t.raiz);
        dir.Escribir(ruta.filename().string(), x);
      }
      std::optional<ErrorTabla> e = t.leer(ruta);
      ASSERT_TRUE(e);
      EXPECT_EQ(e->ruta, ruta);
      if (f.codigo != eXMLErrorNone) {
        EXPECT_EQ(e->codigo, f.codigo);
      } else {
        EXPECT_NE(e->codigo, eXMLErrorNone);
      }
      EXPECT_NE(e->texto.find(ruta.string()), std::string::npos) << e->texto;
      EXPECT_NE(e->texto.find("At line " + std::to_string(e->linea) + ", column " + std::to_string(e->columna)),
                std::string::npos)
          << e->texto;
      if (f.codigo == eXMLErrorFirstTagNotFound) {
        EXPECT_NE(e->texto.find(t.raiz), std::string::npos);
      }
    }
  // The process is still here, and nothing was shown.
  EXPECT_TRUE(m.host.mensajes.empty());
}

TEST(LectoresTablasHostiles, LoQueFaltaEsAusenteNuncaCero) {
  Mensajes m;
  Carpeta dir;
  // A zone without a row, a row without a value.
  const fs::path k = dir.Escribir("Klimite.xml", "<Klimite><L HE1=\"D3\" Compacidad1=\"0.48\" VA2=\"6\"/></Klimite>");
  auto sinZona = LeerKlimite(k, "E1").valores;
  ASSERT_EQ(sinZona.faltas.size(), 1u);
  EXPECT_NE(sinZona.faltas[0].find("E1"), std::string::npos);
  for (const auto& v : sinZona.valores) EXPECT_FALSE(v);
  auto d3 = LeerKlimite(k, "D3").valores;
  EXPECT_EQ(*d3.Valor("Compacidad1"), 0.48f);
  EXPECT_FALSE(d3.Valor("Compacidad4"));
  EXPECT_FALSE(d3.Completa());
  EXPECT_EQ(d3.faltas.size(), 4u);
  EXPECT_NE(d3.faltas[0].find("Compacidad4"), std::string::npos);
  EXPECT_NE(d3.faltas[0].find("Klimite.xml"), std::string::npos);
  auto rad = LeerRadJulio(dir.Escribir("RadJulio.xml", "<RadJulio><L HE1=\"D3\" N=\"58\"/></RadJulio>"), "D3").valores;
  EXPECT_EQ(*rad.Valor("N"), 58.0f);
  EXPECT_FALSE(rad.Valor("S"));
  // A device without a row, a row without a column: no factor.
  auto acc = LeerAccesorios(dir.Escribir("Accesorios.xml",
                                         "<Accesorios><L Tipo=\"persiana exterior blanca\" Sencillo=\"0.071\"/>"
                                         "</Accesorios>"));
  ASSERT_FALSE(acc.error);
  EXPECT_EQ(*FactorSombraMovil(acc.tabla, 1, 0), 0.071f);  // the Tipo in any case
  EXPECT_FALSE(FactorSombraMovil(acc.tabla, 1, 1));
  EXPECT_FALSE(FactorSombraMovil(acc.tabla, 4, 0));
  EXPECT_EQ(FactorSombraMovil(acc.tabla, 0, 0), 1.0f);
  EXPECT_EQ(acc.tabla.faltas.size(), 15u + 3u);
  EXPECT_NE(acc.tabla.faltas.back().find("Toldo exterior oscuro"), std::string::npos);
  // Fewer than eight junction rows: the rows that exist, and what is missing.
  auto pt = LeerPuentesTermicos(
      dir.Escribir("PuentesTermicos.xml",
                   "<PUENTESTERMICOS><L TIPO=\"a\" Nombre=\"b\" FRSI=\"c\" FRSIMIN=\"d\" Cumplimiento=\"e\"/>"
                   "<L TIPO=\"Frentes\" Nombre=\"Forjado\" FRSI=\"-\" FRSIMIN=\"-\"/></PUENTESTERMICOS>"));
  ASSERT_FALSE(pt.error);
  ASSERT_TRUE(pt.tabla.filas[0]);
  EXPECT_EQ(*pt.tabla.filas[0]->Nombre(), "Forjado");
  EXPECT_FALSE(pt.tabla.filas[0]->Cumplimiento());
  for (size_t i = 1; i < 7; ++i) EXPECT_FALSE(pt.tabla.filas[i]);
  ASSERT_EQ(pt.tabla.faltas.size(), 2u);
  EXPECT_NE(pt.tabla.faltas[0].find("2 filas de las 8"), std::string::npos) << pt.tabla.faltas[0];
  EXPECT_NE(pt.tabla.faltas[1].find("Cumplimiento"), std::string::npos);
  EXPECT_TRUE(m.host.mensajes.empty());
}

TEST(LectoresCarpetaDelPrograma, LasNueveTablasEstanJuntoAlPrograma) {
  for (const char* f : {"ValorMaximoU.xml", "Klimite.xml", "RadJulio.xml", "Accesorios.xml", "PuentesTermicos.xml",
                        "Composiciones.xml", "Materiales.xml", "ValoresDefectoU.xml", "Equipos.xml"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(PV_BIN_DIR) / "database" / f)) << f;
  // The results of the compliance check are not shipped: it writes them.
  for (const char* f : {"ValorMaximo.xml", "Condensacion.xml"}) EXPECT_FALSE(fs::exists(Fuente("database") / f)) << f;
}

// ---------------------------------------------------------------- generators

TEST(LectoresGeneradores, RechazanLoQueNoSePuedeEnviar) {
  struct Caso {
    const char* nombre;
    const char* generador;
    const char* entradas;  // folder of data/tools copied
    const char* fichero;   // input changed
    std::string (*cambio)(std::string);
    const char* motivo;  // in the message
  };
  const std::vector<Caso> casos = {
      {"zona sin fila", "generar_limites_he1", "limites_he1", "he1_klimite.csv",
       [](std::string t) {
         const size_t p = t.find("\nE1c,");
         return t.erase(p + 1, t.find('\n', p + 1) - p);
       },
       "E1c"},
      {"accesorio sin celda", "generar_limites_he1", "limites_he1", "accesorios_filas.csv",
       [](std::string t) { return t.replace(t.find("exterior,oscuro,,"), 17, "exterior,verde,,"); }, "tabla 12"},
      {"fila que no se lee", "generar_construcciones", "construcciones", "default_u_by_period.csv",
       [](std::string t) {  // one field less
         return t.replace(t.find("\nAntes_1979,alfa,primary,2.38,"), 30, "\nAntes_1979,alfa,primary,");
       },
       "campos"},
      {"material sin espesor", "generar_construcciones", "construcciones", "materials.csv",
       [](std::string t) {
         return t.replace(t.find("Basalto [2700 < d < 3000],0.3,"), 30, "Basalto [2700 < d < 3000],x,");
       },
       "no es un n"},
      {"capacidad que no es un numero", "generar_equipos", "equipos", "equipos.csv",
       [](std::string t) { return t.replace(t.find(",24,24.74,"), 10, ",24,abc,"); }, "abc"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Carpeta dir;
    const fs::path entradas = dir.Ruta("inputs"), salida = dir.Ruta("salida");
    fs::copy(Fuente(std::string("tools/") + c.entradas + "/inputs"), entradas);
    std::string texto = LeerBytes(entradas / c.fichero);
    const std::string cambiado = c.cambio(texto);
    ASSERT_NE(cambiado, texto);
    dir.Escribir(std::string("inputs/") + c.fichero, cambiado);
    std::vector<std::string> args = {entradas.string()};
    if (std::string(c.generador) == "generar_limites_he1")
      args.push_back(Fuente("tools/clima/inputs/zones.csv").string());
    if (std::string(c.generador) == "generar_equipos") args[0] = (entradas / "equipos.csv").string();
    args.push_back(salida.string());
    os::Opciones o;
    o.capturarErrores = true;
    o.limite = std::chrono::seconds(60);
    const os::Resultado r = os::Ejecutar((fs::path(PV_GENERADORES) / c.generador).string(), args, o);
    EXPECT_EQ(r.fin, os::Fin::Terminado);
    EXPECT_NE(r.codigo, 0);
    EXPECT_NE(r.errores.find(c.motivo), std::string::npos) << r.errores;
  }
}
