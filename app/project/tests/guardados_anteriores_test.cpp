// The saves earlier releases made (fixtures/anterior of 2cf44b8, its folders
// 731ec74 and 21285fc6 of the releases after it; made by
// scripts/corpus_anterior.sh with each release's build: the fixture projects
// it opened and saved, its generator's buildings, its windows' roads, among
// them buildings brought in with "Añadir", from another place and at the
// base's own place, and their "Duplicar" copies), each with the figures that
// release's certification gave every building beside it, or the release's
// refusal where it did not certify the save (its generator's large
// buildings, whose store it sized past the systems window's rules). Today
// each opens with no more than named values (nothing refused: every
// installation figure its file holds outside its range is named and taken),
// every building at the place its file holds, under the base it was copied
// from and that stands there, certifies, and every building gives the same
// letters and figures within 0,01 %, or the change the tables below name
// and explain; saved today and reopened, nothing is taken again and every
// building stands and rates so (where the release gave no figures, as the
// save rated as opened).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/gestor_edif_activo.h"
#include "app/engine/nucleo/nucleo_fichero_horario.h"
#include "app/project/cifras_leidas.h"
#include "app/project/lectura.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;

fs::path Corpus() { return prueba::RaizFuentes() / "app/project/tests/fixtures/anterior"; }

// The saves of both releases with their figures, each release's in order.
std::vector<fs::path> Guardados() {
  std::vector<fs::path> guardados;
  for (const fs::path& carpeta : {Corpus(), Corpus() / "731ec74", Corpus() / "21285fc6"}) {
    std::vector<fs::path> v;
    for (const auto& f : fs::directory_iterator(carpeta))
      if (f.path().extension() == ".xml" && fs::exists(fs::path(f.path()).replace_extension(".cifras")))
        v.push_back(f.path());
    std::sort(v.begin(), v.end());
    guardados.insert(guardados.end(), v.begin(), v.end());
  }
  return guardados;
}

// What today's open names and takes otherwise than the release that wrote
// the save did, and the figures that follow from it.
struct Cambio {
  const char* hoja;    // the leaf the open names, null for any
  const char* dicho;   // a part of what it says of it
  std::vector<std::string> cifras;  // the figures it changes, as the .cifras name them
  const char* motivo;
};
const std::vector<Cambio> kCambios = {
    // The design air flow is the air changes by the volume: the previous
    // release rated the ventilation fans of a tertiary building on the flow
    // the file gave (a third to a fifth of it in these saves), today on the
    // flow the program computes. The fans' energy follows, and with their heat
    // the heating and cooling demands (by less than 0,1 %).
    {"Ventilacion", "es una cifra que calcula el programa",
     {"EPriNoRVentilacion", "EPTotalVentilacion", "EPriNoRTotales", "EmisionesTotales", "DemandaCalefaccion",
      "DemandaRefrigeracion", "EPriNoRCalefaccion", "EPriNoRRefrigeracion", "EPTotalCalefaccion",
      "EPTotalRefrigeracion", "EmisionesCalefaccion", "EmisionesRefrigeracion"},
     "la ventilación de diseño es la que calcula el programa"},
    // A building whose file names no base and stands elsewhere than the
    // file's base is read as an added base: simulated at its own pressure
    // choice, as it was alone, where the release that read it as a variant
    // of the file's base took the project's (its main window's buttons).
    // The heat and cold it needs follow the air's density.
    {nullptr, "se lee como un edificio añadido",
     {"DemandaCalefaccion", "DemandaRefrigeracion", "EPriNoRCalefaccion", "EPriNoRRefrigeracion",
      "EPTotalCalefaccion", "EPTotalRefrigeracion", "EmisionesCalefaccion", "EmisionesRefrigeracion",
      "EPriNoRTotales", "EmisionesTotales"},
     "un edificio que no está donde la base de su fichero se calcula a su propia presión"},
};

// Today's run of one building: its calculation object and the hourly
// results the run wrote (its slot's file), read when a change asks for them.
class RunDeHoy {
 public:
  explicit RunDeHoy(Edificio& e) : edificio_(e) {}
  calculo& Calculo() const { return *edificio_.GetCalculo(); }
  // The 8760 hours, each with its attributes.
  XMLNode Horas() {
    if (horas_.isEmpty()) {
      XMLResults r;
      horas_ = XMLNode::openFileHelper(motor::RutaFicheroHorario(&edificio_).string().c_str(), "DatosVORDA6.1", &r);
    }
    return horas_;
  }

 private:
  Edificio& edificio_;
  XMLNode horas_;
};

// What today's run books otherwise than the releases that wrote the saves
// did, whatever the open says: the figures it changes, and by how much each
// changes, worked out from today's run of the building.
struct Cuenta {
  double cambio = 0.0;  // today's figure less the release's
  double margen = 0.0;  // how far the figures it was worked from round it
};
struct CambioDelCalculo {
  std::vector<std::string> cifras;
  const char* motivo;
  // The working of one of `cifras`.
  Cuenta (*cuanto)(RunDeHoy& hoy, const std::string& cifra) = nullptr;
};

// Half a unit of the last digit a number's text keeps.
double MedioUltimoDigito(const char* texto) {
  const char* punto = std::strchr(texto, '.');
  const int decimales = punto == nullptr ? 0 : static_cast<int>(std::strlen(punto + 1));
  return 0.5 * std::pow(10.0, -decimales);
}

// The heat pumps' hours of a service the releases booked below 0 ambient
// heat: in each hour, what each heat pump's unit of the service consumed
// beyond the heat it delivered (its hourly results «<n>Q<service><kind>»
// and «<n>C<service><kind>», kWh), at the total primary-energy factor of
// ambient heat. A seasonal unit books its ambient heat at a constant
// efficiency above 1, never below 0; cooling books none.
// By hand, the road shop of 731ec74 (its split «1QCAL_ES», «1CCAL_ES»): 20,896
// kWh consumed beyond what it gave, factor 1 (ren 1, nren 0): its heating's
// total primary energy 3 678,853 then, 3 699,749 today.
Cuenta AmbienteBajoCero(RunDeHoy& hoy, const std::string& cifra) {
  const std::string servicio = cifra == "EPTotalCalefaccion" ? "CAL" : cifra == "EPTotalACS" ? "ACS" : "";
  if (servicio.empty()) return {};
  static const std::vector<std::string> kBombas = {"_BC", "_BCD", "_ES", "_EC", "_RFT", "_EM", "_VRV", "_EV"};
  const XMLNode horas = hoy.Horas();
  double bajoCero = 0.0, margen = 0.0;
  for (int h = 0; h < horas.nChildNode(); ++h) {
    const XMLNode hora = horas.getChildNode(h);
    for (int a = 0; a < hora.nAttribute(); ++a) {
      const std::string nombre = hora.getAttributeAt(a).name;
      const std::size_t q = nombre.find_first_not_of("0123456789");
      if (q == 0 || q == std::string::npos || nombre.compare(q, 1 + servicio.size(), "Q" + servicio) != 0) continue;
      if (std::find(kBombas.begin(), kBombas.end(), nombre.substr(q + 1 + servicio.size())) == kBombas.end()) continue;
      std::string consumo = nombre;
      consumo[q] = 'C';
      const char* c = hora.getAttribute(consumo.c_str());
      if (c == nullptr) continue;
      const char* dado = hora.getAttributeAt(a).value;
      const double exceso = rtl::ParseNumberPrefix(c) - rtl::ParseNumberPrefix(dado);
      if (exceso <= 0.0) continue;
      bajoCero += exceso;
      margen += MedioUltimoDigito(c) + MedioUltimoDigito(dado);
    }
  }
  const double factor = hoy.Calculo().AplicarFactorEPTotal("MedioAmbiente", 1.0f);
  return {factor * bajoCero, factor * margen};
}

const std::vector<CambioDelCalculo> kCambiosDelCalculo = {
    // A heat pump's hour whose electricity exceeds the heat it delivers
    // takes no ambient heat: the releases booked it below 0, so the total
    // primary energy of the service (which counts the ambient heat) is
    // today that much higher; its non-renewable part, its emissions and its
    // letters stay.
    {{"EPTotalCalefaccion", "EPTotalACS"},
     "una hora en la que la bomba de calor consume más de lo que da no toma energía ambiente negativa",
     AmbienteBajoCero},
};

// Whether a figure's change from `antes` to `hoy` is one of today's run: as
// much as its working gives (within the rounding of what it was worked from
// and 0,01 % of the figure).
bool CambioDelCalculoDe(const std::string& cifra, const std::string& antes, const std::string& hoy, RunDeHoy& run) {
  for (const CambioDelCalculo& c : kCambiosDelCalculo) {
    if (std::find(c.cifras.begin(), c.cifras.end(), cifra) == c.cifras.end()) continue;
    if (c.cuanto == nullptr) {
      ADD_FAILURE() << "el cambio «" << c.motivo << "» no dice cuánto cambia " << cifra;
      return false;
    }
    const double a = std::strtod(antes.c_str(), nullptr), h = std::strtod(hoy.c_str(), nullptr);
    const Cuenta cuenta = c.cuanto(run, cifra);
    if (cuenta.cambio != 0.0 &&
        std::fabs(h - a - cuenta.cambio) <= cuenta.margen + 1e-4 * std::max(std::fabs(a), std::fabs(h))) {
      std::printf("[ a mano ] %s: entonces %.3f, hoy %.3f: %.3f ± %.3f por «%s»\n", cifra.c_str(), a, h, cuenta.cambio,
                  cuenta.margen, c.motivo);
      return true;
    }
  }
  return false;
}

// The change named at this open of building `edificio` (as the lines name
// it, empty in a file of one building) that explains a figure; none when no
// change does.
const Cambio* CambioDe(const std::vector<std::string>& lineas, const std::string& edificio, const std::string& cifra) {
  for (const Cambio& c : kCambios) {
    if (std::find(c.cifras.begin(), c.cifras.end(), cifra) == c.cifras.end()) continue;
    const std::string de = edificio.empty() ? "" : "Edificio «" + edificio + "», ";
    const std::string hoja = c.hoja ? de + c.hoja + ": " : de;
    for (const std::string& l : lineas)
      if (l.rfind(hoja, 0) == 0 && l.find(c.dicho) != std::string::npos) return &c;
  }
  return nullptr;
}

// name=value lines.
std::map<std::string, std::string> LeerCifras(const fs::path& f) {
  std::map<std::string, std::string> m;
  std::istringstream s(prueba::Leer(f));
  for (std::string linea; std::getline(s, linea);)
    if (const std::size_t igual = linea.find('='); igual != std::string::npos)
      m[linea.substr(0, igual)] = linea.substr(igual + 1);
  return m;
}

float Anual(const BaseCalculo::RegistroMensual& r) {
  float s = 0;
  for (std::size_t m = 1; m <= 12; ++m) s += r[m];
  return s;
}

// Today's figures by the names the corpus gives them.
std::map<std::string, std::string> Cifras(const BaseCalculo& b) {
  std::map<std::string, std::string> t;
  const auto real = [&](const char* n, float v) { t[n] = rtl::FormatDecimals(v, 9, '.'); };
  t["LetraEPriNoRTotales"] = b.LetraEPriNoRTotales;
  t["LetraEPriNoRCalefaccion"] = b.LetraEPriNoRCalefaccion;
  t["LetraEPriNoRRefrigeracion"] = b.LetraEPriNoRRefrigeracion;
  t["LetraEPriNoRACS"] = b.LetraEPriNoRACS;
  t["LetraEmisionesTotales"] = b.LetraEmisionesTotales;
  t["LetraEmisionesCalefaccion"] = b.LetraEmisionesCalefaccion;
  t["LetraEmisionesRefrigeracion"] = b.LetraEmisionesRefrigeracion;
  t["LetraEmisionesACS"] = b.LetraEmisionesACS;
  t["LetraDemandaCalefaccion"] = b.LetraDemandaCalefaccion;
  t["LetraDemandaRefrigeracion"] = b.LetraDemandaRefrigeracion;
  real("EPriNoRTotales", b.EPriNoRTotales);
  real("EmisionesTotales", b.EmisionesTotales);
  real("EPriNoRCalefaccion", Anual(b.EPriNoRCalefaccion));
  real("EPriNoRRefrigeracion", Anual(b.EPriNoRRefrigeracion));
  real("EPriNoRACS", Anual(b.EPriNoRACS));
  real("EPriNoRIlu", Anual(b.EPriNoRIlu));
  real("EPriNoRVentilacion", Anual(b.EPriNoRVentilacion));
  real("EPTotalCalefaccion", Anual(b.EPTotalCalefaccion));
  real("EPTotalRefrigeracion", Anual(b.EPTotalRefrigeracion));
  real("EPTotalACS", Anual(b.EPTotalACS));
  real("EPTotalIlu", Anual(b.EPTotalIlu));
  real("EPTotalVentilacion", Anual(b.EPTotalVentilacion));
  real("EmisionesCalefaccion", Anual(b.EmisionesCalefaccion));
  real("EmisionesRefrigeracion", Anual(b.EmisionesRefrigeracion));
  real("EmisionesACS", Anual(b.EmisionesACS));
  real("EmisionesIlu", Anual(b.EmisionesIlu));
  real("DemandaCalefaccion", Anual(b.DemandaCalefaccion));
  real("DemandaRefrigeracion", Anual(b.DemandaRefrigeracion));
  real("DemandaACS", Anual(b.DemandaACS));
  return t;
}

// The same figure: letters equal, numbers within 0,01 % (or both below a
// thousandth).
bool Igual(const std::string& antes, const std::string& hoy) {
  if (antes == hoy) return true;
  char* fin = nullptr;
  const double a = std::strtod(antes.c_str(), &fin);
  if (fin == antes.c_str() || *fin != '\0') return false;
  const double h = std::strtod(hoy.c_str(), &fin);
  if (fin == hoy.c_str() || *fin != '\0') return false;
  return std::fabs(a - h) <= 1e-4 * std::max(std::fabs(a), std::fabs(h)) || (std::fabs(a) < 1e-3 && std::fabs(h) < 1e-3);
}

// Where a building stands, as its file holds it and as it is read: the
// place a variant shares with its base (Edificio::MismoLugar).
struct Lugar {
  std::string provincia, municipio, zona, radiante, conjunto;
  int asnm = 0, pt = 0;
  bool caja = false;
  bool operator==(const Lugar&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Lugar& l) {
  return os << l.provincia << "/" << l.municipio << " " << l.asnm << " m " << l.pt << " Pa " << l.zona << " "
            << l.radiante << " datos «" << l.conjunto << "» caja " << (l.caja ? "SI" : "NO");
}

Lugar LugarDe(const Edificio& e) {
  const Localizacion l = e.GetLocalizacion();
  return {l.Provincia, l.Municipio, l.ZonaClimatica, l.zona_radiante,
          ConjuntoDeDatos(e.GetDatosGenerales().CodigoPostal), l.asnm, l.Pt, e.ZonaModificada()};
}

// What a save's file holds of each of its buildings, in order.
struct EnFichero {
  Lugar lugar;
  std::string anadido;  // the mark, "" without one
  bool conBase = false;  // it names a base
};

std::vector<EnFichero> LeerFichero(const fs::path& f) {
  XMLResults r;
  XMLNode raiz = XMLNode::openFileHelper(f.string().c_str(), "DatosEnergeticosDelEdificio", &r);
  XMLNode datos = raiz.getChildNode("DatosPersonalizados");
  const auto hoja = [](XMLNode padre, const char* h) {
    const char* v = padre.getChildNode(h).getAttribute("name");
    return std::string(v ? v : "");
  };
  const auto entero = [&](XMLNode padre, const char* h) { return std::atoi(hoja(padre, h).c_str()); };
  std::vector<EnFichero> v;
  for (int k = 0; k < datos.nChildNode(); ++k) {
    XMLNode vorda = datos.getChildNode(k);
    XMLNode d = vorda.getChildNode("Datos_Generales");
    v.push_back({{hoja(d, "Provincia"), hoja(d, "Municipio"), hoja(d, "ZonaClimatica"), hoja(d, "zona_radiante"),
                  ConjuntoDeDatos(hoja(d, "CodigoPostal")), entero(d, "asnm"), entero(d, "Pt"),
                  hoja(d, "Cambio_zona_temperatura") == "SI"},
                 hoja(vorda, "EdificioAnadido"),
                 !vorda.getChildNode("EdificioBase").isEmpty()});
  }
  return v;
}

// An installation figure a file holds outside the range the rule book
// gives it: the system's name, the field as the window labels it, the value
// as written.
struct FueraDeRangoEnFichero {
  std::string sistema, rotulo, valor;
};

std::vector<FueraDeRangoEnFichero> InstalacionesFueraDeRango(const fs::path& f) {
  XMLResults r;
  XMLNode raiz = XMLNode::openFileHelper(f.string().c_str(), "DatosEnergeticosDelEdificio", &r);
  XMLNode datos = raiz.getChildNode("DatosPersonalizados");
  std::vector<FueraDeRangoEnFichero> v;
  for (int k = 0; k < datos.nChildNode(); ++k) {
    XMLNode instalaciones = datos.getChildNode(k).getChildNode("Instalaciones");
    for (int j = 0; j < instalaciones.nChildNode(); ++j) {
      XMLNode s = instalaciones.getChildNode(j);
      if (s.nChildNode() < 2) continue;
      const char* nombre = s.getChildNode("Nombre_sistema").getAttribute("name");
      for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion()) {
        const char* valor = s.getChildNode(c.hoja).getAttribute("name");
        if (c.real == nullptr || valor == nullptr) continue;
        if (!rangos::Motivo(c.rango, lectura::ComoNumero(valor)).empty())
          v.push_back({nombre ? nombre : "", c.rotulo, valor});
      }
    }
  }
  return v;
}

std::string Slot(std::size_t k) { return GestorEdifActivo::NombresEdificios[k == 0 ? 0 : k + 1]; }
// The position in the file of the building in slot `slot`.
std::size_t Posicion(const std::string& slot) {
  return slot == "Viejo" ? 0 : std::stoul(slot.substr(std::string("Mejora_").size()));
}

// The copies the road that made a save names, by slot: untouched, or changed since.
struct Copias {
  std::map<std::string, std::string> intactas, mejoradas;
};
std::string Mostrado(const std::string& slot) { return slot == "Viejo" ? "Base" : slot; }

class GuardadosDeLaVersionAnterior : public prueba::ProyectosEnCarpeta {
 protected:
  void SetUp() override {
    ProyectosEnCarpeta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(CopiarTodosLosClimas());
  }

  // The slot of the building each building is rated against.
  std::vector<std::string> Bases() {
    std::vector<std::string> v;
    for (std::size_t k = 0; k < static_cast<std::size_t>(Gestor().NumEdificios()); ++k) {
      const Edificio* b = Gestor().OrigenReferencia(Gestor().GetEdificio(Slot(k)));
      std::string nombre = "(ninguno)";
      for (const char* n : GestorEdifActivo::NombresEdificios)
        if (b != nullptr && Gestor().GetEdificio(n) == b) nombre = n;
      v.push_back(nombre);
    }
    return v;
  }

  // Every building stands at the place its file holds, under a base that
  // stands there: a base of its own where it is marked, never the file's
  // base from elsewhere; a copy, untouched or changed, under its source's
  // base, wherever the bases stand.
  void ComprobarLugares(const std::vector<EnFichero>& fichero, const Copias& copias, const std::string& cuando) {
    SCOPED_TRACE(cuando);
    ASSERT_EQ(Gestor().NumEdificios(), static_cast<int>(fichero.size()));
    const std::vector<std::string> bases = Bases();
    for (std::size_t k = 0; k < fichero.size(); ++k) {
      const std::string s = Slot(k);
      const Edificio& e = *Gestor().GetEdificio(s);
      EXPECT_EQ(LugarDe(e), fichero[k].lugar) << s;
      const Edificio& base = *Gestor().GetEdificio(bases[k]);
      EXPECT_TRUE(e.MismoLugar(base)) << s << " bajo " << bases[k];
      if (k == 0) continue;
      if (fichero[k].anadido == "SI") {
        EXPECT_EQ(bases[k], s);
      } else if (!fichero[k].conBase && bases[k] == "Viejo") {
        EXPECT_EQ(fichero[k].lugar, fichero[0].lugar) << s << " bajo " << bases[k];
      }
      for (const auto* de : {&copias.intactas, &copias.mejoradas})
        if (const auto c = de->find(s); c != de->end()) {
          EXPECT_EQ(bases[k], bases[Posicion(c->second)]) << s << " copia de " << c->second;
        }
    }
  }
};

TEST_F(GuardadosDeLaVersionAnterior, SeAbrenYCertificanComoEntonces) {
  const std::vector<fs::path> guardados = Guardados();
  // The fixture projects, the generator's buildings and the windows' roads
  // of both releases.
  ASSERT_GE(guardados.size(), 40u);
  bool bloque = false;
  int anadidos = 0, copiasComparadas = 0, sinCifras = 0, tomados = 0, copiasJuntoALaBase = 0;
  for (const fs::path& g : guardados) {
    const std::string nombre = g.parent_path().filename().string() + "/" + g.stem().string();
    SCOPED_TRACE(nombre);
    const fs::path copia = Carpeta() / "proyectos" / g.filename();
    fs::copy_file(g, copia, fs::copy_options::overwrite_existing);
    const std::map<std::string, std::string> antes = LeerCifras(fs::path(g).replace_extension(".cifras"));
    // The release refused it: there are no figures of its own to compare.
    const bool conCifras = !antes.count("error");
    sinCifras += conCifras ? 0 : 1;
    Copias copias;
    for (const auto& [clave, valor] : antes)
      for (auto [fin, de] : {std::pair{std::string(":copia"), &copias.intactas},
                             std::pair{std::string(":copiaMejorada"), &copias.mejoradas}})
        if (clave.size() > fin.size() && clave.substr(clave.size() - fin.size()) == fin)
          (*de)[clave.substr(0, clave.size() - fin.size())] = valor;
    const std::vector<EnFichero> fichero = LeerFichero(g);
    ASSERT_FALSE(fichero.empty());
    const std::vector<std::string> lineas = AbrirGuardado(copia);
    // What the open says is the values it named and took, never a refusal,
    // and, of a save with the release's figures, that they are worked out
    // again (CifrasDeEstaVersion follows them).
    std::vector<rtl::RecordingHost::MensajeMostrado> notas;
    for (const rtl::RecordingHost::MensajeMostrado& m : host.mensajes) {
      if (m.texto == lectura::TextoCifrasDeOtroCalculo(copia.string())) continue;
      notas.push_back(m);
      EXPECT_EQ(m.titulo, "Valor incorrecto") << m.texto;
      EXPECT_NE(m.texto.find("cada línea dice qué se ha tomado"), std::string::npos) << m.texto;
      EXPECT_EQ(m.texto.find("no se podrá certificar"), std::string::npos) << m.texto;
    }
    // How a building was read is never hidden behind «… y N más».
    for (const std::string& l : lineas)
      if (l.find("se lee como") != std::string::npos) {
        ASSERT_EQ(notas.size(), 1u);
        EXPECT_NE(notas[0].texto.find("- " + l), std::string::npos) << l << "\n" << notas[0].texto;
      }
    // Every installation figure out of its range is named, its field as the
    // window labels it, and taken.
    const std::vector<FueraDeRangoEnFichero> fuera = InstalacionesFueraDeRango(g);
    for (const FueraDeRangoEnFichero& f : fuera)
      EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(),
                              [&](const std::string& l) {
                                return l.find("sistema «" + f.sistema + "»") != std::string::npos &&
                                       l.find(f.rotulo) != std::string::npos &&
                                       l.find("se toma") != std::string::npos;
                              }))
          << f.sistema << ", " << f.rotulo << " = " << f.valor << "\n" << ::testing::PrintToString(lineas);
    tomados += fuera.empty() ? 0 : 1;
    ASSERT_NO_FATAL_FAILURE(ComprobarLugares(fichero, copias, "abierto"));
    const std::vector<std::string> bases = Bases();
    for (std::size_t k = 1; k < bases.size(); ++k) anadidos += bases[k] == Slot(k) ? 1 : 0;
    // Copies of an added building at the place of the file's base, read
    // under their source.
    for (const auto* de : {&copias.intactas, &copias.mejoradas})
      for (const auto& [copia, fuente] : *de)
        copiasJuntoALaBase += bases[Posicion(fuente)] != "Viejo" &&
                              fichero[Posicion(copia)].lugar == fichero[0].lugar && !fichero[Posicion(copia)].conBase;
    // Today's save of it writes what was taken: reopened, nothing is taken
    // again (what was read as it stood is named again), and every building
    // stands where it stood, under the same base.
    {
      const fs::path hoy = Carpeta() / "proyectos" / (g.stem().string() + "_hoy.xml");
      host.Limpiar();
      ASSERT_TRUE(TGuardar().GuardarProyectoXML(hoy.string()));
      for (const std::string& l : AbrirGuardado(hoy)) {
        EXPECT_EQ(l.find("se toma"), std::string::npos) << l;
        EXPECT_EQ(l.find("el de una instalación nueva"), std::string::npos) << l;
        EXPECT_EQ(l.find("se lee como"), std::string::npos) << l;
      }
      ASSERT_NO_FATAL_FAILURE(ComprobarLugares(fichero, copias, "guardado hoy y reabierto"));
      EXPECT_EQ(Bases(), bases);
    }
    host.Limpiar();
    Certificacion certificacion;
    // A save refused is one fault of its own: the next is tried.
    if (certificacion.CertificarVariantes() != Certificacion::Resultado::Completa) {
      ADD_FAILURE() << "no se certifica: " << ::testing::PrintToString(host.Textos());
      continue;
    }
    // Each building's figures as the release rated it: the project's base
    // and its variants as rated in the project; a building read as a base
    // of its own, and its untouched copies, as the release rated that
    // building alone, and a changed copy of it as the release rated the
    // copy alone (the release rated such a copy against the project's base,
    // and at the project's pressure: a variant is its source's now).
    int comparadas = 0, explicadas = 0;
    std::map<std::string, std::map<std::string, std::string>> deHoy;
    for (std::size_t k = 0; k < bases.size(); ++k) {
      const std::string s = Slot(k);
      SCOPED_TRACE(s);
      RunDeHoy run(*Gestor().GetEdificio(s));
      const std::map<std::string, std::string> hoy = Cifras(Gestor().GetEdificio(s)->GetCalculo()->Base());
      deHoy[s] = hoy;
      std::string prefijo = k == 0 ? "" : s + ":";
      if (!conCifras) continue;
      if (bases[k] != "Viejo") {
        const auto c = copias.intactas.find(s);
        const auto m = copias.mejoradas.find(s);
        if (m != copias.mejoradas.end() && bases[Posicion(m->second)] == bases[k]) {
          prefijo = s + ":solo:";
        } else if (bases[k] == s || (c != copias.intactas.end() && bases[Posicion(c->second)] == bases[k])) {
          prefijo = bases[k] + ":solo:";
        } else {
          ADD_FAILURE() << "no hay cifras de la versión para " << s << ", bajo " << bases[k];
          continue;
        }
      }
      for (const auto& [cifra, valor] : hoy) {
        const std::string clave = prefijo + cifra;
        ASSERT_TRUE(antes.count(clave)) << clave;
        ++comparadas;
        if (Igual(antes.at(clave), valor)) continue;
        if (CambioDelCalculoDe(cifra, antes.at(clave), valor, run)) {
          ++explicadas;
          continue;
        }
        const Cambio* cambio = CambioDe(lineas, bases.size() > 1 ? Mostrado(s) : "", cifra);
        EXPECT_NE(cambio, nullptr) << clave << ": entonces " << antes.at(clave) << ", hoy " << valor;
        if (cambio != nullptr) ++explicadas;
      }
    }
    // Without the release's figures: the save as opened rates as today's
    // save of it reopened.
    if (!conCifras) {
      AbrirGuardado(copia);
      host.Limpiar();
      Certificacion abierto;
      ASSERT_EQ(abierto.CertificarVariantes(), Certificacion::Resultado::Completa)
          << ::testing::PrintToString(host.Textos());
      for (std::size_t k = 0; k < bases.size(); ++k)
        for (const auto& [cifra, valor] : Cifras(Gestor().GetEdificio(Slot(k))->GetCalculo()->Base())) {
          ++comparadas;
          EXPECT_PRED2(Igual, valor, deHoy.at(Slot(k)).at(cifra)) << Slot(k) << " " << cifra;
        }
    }
    EXPECT_GT(comparadas, 20 * static_cast<int>(bases.size()));
    if (explicadas > 0) RecordProperty(nombre, std::to_string(explicadas) + " cifras con su cambio explicado");
    // An untouched copy rates as its source.
    for (const auto& [copiaDe, fuente] : copias.intactas) {
      EXPECT_EQ(deHoy.at(copiaDe), deHoy.at(fuente)) << copiaDe << " copia de " << fuente;
      ++copiasComparadas;
    }
    // The case the earlier release certified at 34,47 kg CO2/m² E.
    if (antes.at("origen") == "app/tests/recorrido/fixtures/bloque_viviendas.xml") {
      bloque = true;
      EXPECT_EQ(deHoy.at("Viejo").at("LetraEmisionesTotales"), "E");
      EXPECT_NEAR(Gestor().GetEdificio("Viejo")->GetCalculo()->Base().EmisionesTotales, 34.47f, 0.005f);
    }
  }
  EXPECT_TRUE(bloque);
  // Buildings read as bases of their own, and copies of them, in saves of both releases.
  EXPECT_GE(anadidos, 4);
  EXPECT_GE(copiasComparadas, 6);
  // Of the roads with a shop at the base's own place: two copies in each of
  // four saves of each release before «EdificioBase» (731ec74).
  EXPECT_GE(copiasJuntoALaBase, 8);
  // The generator's large buildings the release refused, and saves with
  // installation figures out of their ranges.
  EXPECT_GE(sinCifras, 8);
  EXPECT_GE(tomados, 8);
}

}  // namespace
