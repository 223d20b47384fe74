// Makes the corpus of saves of an earlier release: compiled against that
// release's tree and linked with its libraries (corpus_anterior.sh). Every
// fixture project of that tree it can open is saved through its own open and
// save; its quick building generator makes a few buildings, saved alike.
// Each save is certified by that release and its figures are written beside
// it (<name>.cifras: one "name=value" line per indicator of the base
// building; "Mejora_k:name=value" for each other building of the save as it
// was rated in the project, and "Mejora_k:solo:name=value" as it is rated
// alone, every other building deleted and its own pressure choice on the
// main window; "Mejora_k:copia=Mejora_j" where the road that saved it says
// the building is an untouched copy of another, "Mejora_k:copiaMejorada=
// Mejora_j" a copy changed since).
//
// Environment: CORPUS_SALIDA (the folder written), CORPUS_FUENTES (the tree
// whose fixtures are read).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/engine/calculo.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/inicio.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "app/ui/main/asistente_reglas.h"

namespace {

namespace fs = std::filesystem;

std::string Entorno(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v ? v : "";
}

std::string Real(float v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
  return b;
}

class Corpus : public prueba::ConDatosDelPrograma {
 protected:
  Corpus() : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())) {}
  ~Corpus() override { InstalarLectoresAnteriores(anteriores_); }

  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (HasFatalFailure()) return;
    // Every table and every climate the fixtures may name.
    for (const char* carpeta : {"database", "databaseCTE"})
      for (const auto& t : fs::directory_iterator(prueba::CarpetaProgramaConstruida() / carpeta))
        if (t.is_regular_file()) CopiarDeLaConstruccion(std::string(carpeta) + "/" + t.path().filename().string());
    fs::create_directories(Carpeta() / "proyectos");
    salida = Entorno("CORPUS_SALIDA");
    ASSERT_FALSE(salida.empty());
    fs::create_directories(salida);
  }

  bool Abrir(const fs::path& fichero) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(fichero.string(), "Nuevo");
    return abrir.Abierto() && Gestor().activo != nullptr && Activo().NumRecintos() > 0;
  }

  // The project certified; the indicators of building `nombre`, each line
  // led by `prefijo`, or why it was not rated.
  std::string Certificar(const std::string& nombre = "Viejo", const std::string& prefijo = "") {
    host.Limpiar();
    Certificacion c;
    Certificacion::Resultado r;
    try {
      r = c.CertificarVariantes();
    } catch (const std::exception& x) {
      return std::string("error=") + x.what() + "\n";
    }
    if (r != Certificacion::Resultado::Completa || !Gestor().ActivarEdificio(nombre))
      return "error=" + (host.mensajes.empty() ? std::string("sin certificar") : host.Textos().front()) + "\n";
    return Indicadores(Activo().GetCalculo()->Base(), prefijo);
  }

  // The indicators of a certified building, each line led by `prefijo`.
  static std::string Indicadores(const BaseCalculo& b, const std::string& prefijo) {
    std::string t;
    const auto letra = [&](const char* n, const std::string& v) { t += prefijo + n + "=" + v + "\n"; };
    const auto real = [&](const char* n, float v) { t += prefijo + n + "=" + Real(v) + "\n"; };
    // A monthly record's year: months 1 to 12.
    const auto ano = [&](const char* n, const BaseCalculo::RegistroMensual& r) {
      float s = 0;
      for (int m = 1; m <= 12; ++m) s += r[static_cast<std::size_t>(m)];
      real(n, s);
    };
    letra("LetraEPriNoRTotales", b.LetraEPriNoRTotales);
    letra("LetraEPriNoRCalefaccion", b.LetraEPriNoRCalefaccion);
    letra("LetraEPriNoRRefrigeracion", b.LetraEPriNoRRefrigeracion);
    letra("LetraEPriNoRACS", b.LetraEPriNoRACS);
    letra("LetraEmisionesTotales", b.LetraEmisionesTotales);
    letra("LetraEmisionesCalefaccion", b.LetraEmisionesCalefaccion);
    letra("LetraEmisionesRefrigeracion", b.LetraEmisionesRefrigeracion);
    letra("LetraEmisionesACS", b.LetraEmisionesACS);
    letra("LetraDemandaCalefaccion", b.LetraDemandaCalefaccion);
    letra("LetraDemandaRefrigeracion", b.LetraDemandaRefrigeracion);
    real("EPriNoRTotales", b.EPriNoRTotales);
    real("EmisionesTotales", b.EmisionesTotales);
    ano("EPriNoRCalefaccion", b.EPriNoRCalefaccion);
    ano("EPriNoRRefrigeracion", b.EPriNoRRefrigeracion);
    ano("EPriNoRACS", b.EPriNoRACS);
    ano("EPriNoRIlu", b.EPriNoRIlu);
    ano("EPriNoRVentilacion", b.EPriNoRVentilacion);
    ano("EPTotalCalefaccion", b.EPTotalCalefaccion);
    ano("EPTotalRefrigeracion", b.EPTotalRefrigeracion);
    ano("EPTotalACS", b.EPTotalACS);
    ano("EPTotalIlu", b.EPTotalIlu);
    ano("EPTotalVentilacion", b.EPTotalVentilacion);
    ano("EmisionesCalefaccion", b.EmisionesCalefaccion);
    ano("EmisionesRefrigeracion", b.EmisionesRefrigeracion);
    ano("EmisionesACS", b.EmisionesACS);
    ano("EmisionesIlu", b.EmisionesIlu);
    ano("DemandaCalefaccion", b.DemandaCalefaccion);
    ano("DemandaRefrigeracion", b.DemandaRefrigeracion);
    ano("DemandaACS", b.DemandaACS);
    return t;
  }

  // A save certified as it stands, and its figures beside it; one the
  // release does not certify is not kept, unless `sinCifras` keeps it with
  // the release's refusal on one line («error=») in place of figures. Each
  // building but the base is certified alone too: the save opened again and
  // every other building deleted, so that it is the base.
  void Conservar(const fs::path& guardado, const std::string& nombre, const std::string& origen,
                 bool sinCifras = false) {
    if (!Abrir(guardado)) {
      std::printf("%s: su guardado no se abre\n", nombre.c_str());
      return;
    }
    std::string cifras = Certificar();
    if (cifras.rfind("error=", 0) == 0) {
      std::printf("%s: %s", nombre.c_str(), cifras.c_str());
      if (!sinCifras) return;
      std::string linea = cifras.substr(0, cifras.find_last_not_of('\n') + 1);
      for (std::size_t k = 0; (k = linea.find('\n', k)) != std::string::npos;) {
        const std::size_t fin = linea.find_first_not_of('\n', k);
        linea.replace(k, fin - k, " ");
      }
      fs::copy_file(guardado, fs::path(salida) / (nombre + ".xml"), fs::copy_options::overwrite_existing);
      std::ofstream(fs::path(salida) / (nombre + ".cifras"), std::ios::binary)
          << "origen=" << origen << "\n" << linea << "\n";
      return;
    }
    std::vector<std::string> otros;
    for (std::size_t k = 2; k < GestorEdifActivo::NombresEdificios.size(); ++k)
      if (const Edificio* e = Gestor().GetEdificio(GestorEdifActivo::NombresEdificios[k]);
          e != nullptr && e->GetCalculo() != nullptr)
        otros.push_back(GestorEdifActivo::NombresEdificios[k]);
    for (const std::string& o : otros) cifras += Indicadores(Gestor().GetEdificio(o)->GetCalculo()->Base(), o + ":");
    for (const std::string& o : otros) {
      if (!Abrir(guardado)) return;
      for (auto n = GestorEdifActivo::NombresEdificios.rbegin(); n != GestorEdifActivo::NombresEdificios.rend(); ++n)
        if (*n != o && std::string(*n) != "Referencia" && Gestor().GetEdificio(*n) != nullptr)
          Gestor().EliminarEdificio(*n);
      if (Gestor().NumEdificios() != 1) {
        std::printf("%s: %s no se queda solo\n", nombre.c_str(), o.c_str());
        return;
      }
      // Alone it is the project's base, and the main window's title page
      // shows its own pressure choice, which a run of the base reads.
      const bool porCota = Gestor().GetEdificio("Viejo")->GetLocalizacion().Pt != 101325;
      const bool antes = Form1->Marcado("RBPresiontotal"), antesEstandar = Form1->Marcado("RadioButton2");
      Form1->PonerMarcado("RBPresiontotal", porCota);
      Form1->PonerMarcado("RadioButton2", !porCota);
      const std::string solo = Certificar("Viejo", o + ":solo:");
      Form1->PonerMarcado("RBPresiontotal", antes);
      Form1->PonerMarcado("RadioButton2", antesEstandar);
      if (solo.rfind("error=", 0) == 0) {
        std::printf("%s: %s solo: %s", nombre.c_str(), o.c_str(), solo.c_str());
        return;
      }
      cifras += solo;
    }
    // The copies the road that saved it names: untouched, or changed since.
    std::ifstream copias(fs::path(guardado).replace_extension(".copias"));
    for (std::string linea; std::getline(copias, linea);)
      if (const std::size_t igual = linea.find('='); igual != std::string::npos) {
        const std::string copia = linea.substr(0, igual);
        const std::size_t dos = copia.find(':');
        cifras += copia.substr(0, dos) + (dos == std::string::npos ? ":copia=" : ":copiaMejorada=") +
                  linea.substr(igual + 1) + "\n";
      }
    fs::copy_file(guardado, fs::path(salida) / (nombre + ".xml"), fs::copy_options::overwrite_existing);
    std::ofstream(fs::path(salida) / (nombre + ".cifras"), std::ios::binary) << "origen=" << origen << "\n" << cifras;
    std::printf("%s: %s\n", nombre.c_str(), cifras.substr(0, cifras.find('\n')).c_str());
  }

  // The open project saved as `nombre`, certified from that save.
  void Guardar(const std::string& nombre, const std::string& origen, bool sinCifras = false) {
    const fs::path guardado = Carpeta() / "proyectos" / (nombre + ".xml");
    host.Limpiar();
    if (!TGuardar().GuardarProyectoXML(guardado.string())) {
      std::printf("%s: no se guarda\n", nombre.c_str());
      return;
    }
    Conservar(guardado, nombre, origen, sinCifras);
  }

  // The building the program starts with, its use (item `indice` of the
  // main window's list) chosen on the main window.
  void EdificioDeInicio(int indice) {
    Gestor().Reiniciar();
    DatosGenerales d = Activo().GetDatosGenerales();
    inicio::DatosGeneralesDeInicio(d);
    d.PerfilUso = indice;
    Activo().SetDatosGenerales(d);
    Localizacion l = Activo().GetLocalizacion();
    inicio::LocalizacionDeInicio(l);
    Activo().SetLocalizacion(l);
    Construccion k = Activo().GetConstruccion();
    inicio::ConstruccionDeInicio(k);
    Activo().SetConstruccion(k);
    principal::AplicarPerfilUso(Activo(), principal::CodigoPerfilDeUso(indice));
  }

  // The generator's entries for `uso` as the box sets them when it opens.
  static asistente::EntradasAsistente EntradasAlAbrir(int tipoCertificado, const char* uso, int indice,
                                                      bool individual) {
    asistente::EntradasAsistente e;
    const asistente::AperturaAsistente a = asistente::AbrirAsistente(tipoCertificado, uso);
    e.periodo = asistente::kPeriodos[static_cast<std::size_t>(a.periodo)];
    if (a.cubierta != asistente::Cubierta::Ninguna) e.tipoCubierta = a.cubierta;
    if (a.suelo != asistente::Suelo::Ninguno) e.tipoSuelo = a.suelo;
    e.usoTexto = uso;
    e.usoIndice = indice;
    e.individual = individual;
    return e;
  }

  std::string salida;
  OperacionesVentanaPrincipal operaciones_;

 private:
  LectoresAnteriores anteriores_;
};

TEST_F(Corpus, ProyectosDeLasPruebas) {
  const fs::path fuentes = Entorno("CORPUS_FUENTES");
  ASSERT_FALSE(fuentes.empty());
  std::vector<fs::path> ficheros;
  for (const char* raiz : {"app", "tools"})
    for (const auto& f : fs::recursive_directory_iterator(fuentes / raiz))
      if (f.is_regular_file() && f.path().string().find("/fixtures/") != std::string::npos &&
          (f.path().extension() == ".xml" || f.path().extension() == ".txt"))
        ficheros.push_back(f.path());
  std::sort(ficheros.begin(), ficheros.end());
  for (const fs::path& f : ficheros) {
    const std::string relativa = fs::relative(f, fuentes).string();
    std::string nombre = relativa;
    for (char& c : nombre)
      if (c == '/') c = '-';
    nombre = "proyecto-" + nombre.substr(0, nombre.rfind('.'));
    const fs::path copia = Carpeta() / "proyectos" / f.filename();
    fs::copy_file(f, copia, fs::copy_options::overwrite_existing);
    if (!Abrir(copia)) {
      std::printf("%s: no se abre\n", nombre.c_str());
      continue;
    }
    Guardar(nombre, relativa);
  }
}

// The generator's buildings: each use it offers, new and existing, with
// each installation kind it lists for a new house and for a block's
// collective plant, and with the kind it proposes elsewhere.
TEST_F(Corpus, EdificiosDelAsistente) {
  struct Caso {
    const char* nombre;
    const char* uso;
    int indice;  // of the main window's use list
    bool individual;
    int tipoCertificado;  // item of the main window's certificate kind
    bool todosLosTipos;   // every installation kind, or the one proposed
    std::function<void(asistente::EntradasAsistente&)> cambio;
  };
  const auto fachadas = [](asistente::EntradasAsistente& e) {
    e.fachadas = {"30", "30", "0", "30", "0", "30"};
    e.huecos[0] = {"2", "2", "0", "2", "0", "2"};
  };
  const auto grande = [&](asistente::EntradasAsistente& e) {
    fachadas(e);
    e.volumen = "3000";
    e.superficie = "1000";
    e.cubierta = e.suelo = "250";
  };
  const auto oficina = [&](asistente::EntradasAsistente& e) {
    fachadas(e);
    e.volumen = "1500";
    e.superficie = "500";
    e.cubierta = e.suelo = "500";
  };
  const std::vector<Caso> casos = {
      {"unifamiliar", "Vivienda Unifamiliar", 0, true, 1, true, fachadas},
      {"unifamiliar-existente", "Vivienda Unifamiliar", 0, true, 0, false, fachadas},
      {"bloque", "Edificios en Bloque", 1, false, 1, true, grande},
      {"bloque-individual", "Edificios en Bloque", 1, true, 1, false, grande},
      {"vivienda-en-bloque", "Vivienda dentro de un Bloque", 2, true, 1, false, fachadas},
      {"oficina", "Terciario 8h Carga interna Media", 4, true, 1, false, oficina},
      {"oficina-fotovoltaica", "Terciario 8h Carga interna Media", 4, true, 1, false,
       [&](asistente::EntradasAsistente& e) {
         oficina(e);
         e.fotovoltaica = "3";
       }},
      {"oficina-12h-colectiva", "Terciario 12h Carga interna Alta", 8, false, 1, true, oficina},
  };
  for (const Caso& c : casos) {
    const asistente::TiposInstalacion tipos = asistente::TiposInstalacionAsistente(c.uso, c.individual, !c.individual);
    std::vector<std::string> elegidos;
    if (c.todosLosTipos) elegidos = tipos.items;
    else if (!tipos.items.empty()) elegidos = {tipos.items[tipos.elegido >= 0 ? tipos.elegido : 0]};
    for (const std::string& tipo : elegidos) {
      EdificioDeInicio(c.indice);
      asistente::EntradasAsistente e = EntradasAlAbrir(c.tipoCertificado, c.uso, c.indice, c.individual);
      c.cambio(e);
      e.instalacion = tipo;
      std::string nombre = std::string("asistente-") + c.nombre + (c.todosLosTipos ? "-" + tipo : "");
      for (char& x : nombre)
        if (x == ' ' || x == '+') x = '_';
      host.Limpiar();
      if (!asistente::ConstruirEdificioAsistente(Activo(), e, Carpeta() / "database" / "ValoresDefectoU.xml")) {
        std::printf("%s: el asistente no lo hace: %s\n", nombre.c_str(),
                    host.mensajes.empty() ? "" : host.Textos().front().c_str());
        continue;
      }
      Guardar(nombre, std::string("asistente: ") + c.uso + ", " + tipo);
    }
  }
}

// The generator's large buildings: a block of dwellings and tertiary
// activities (each drawing its activity's hot water already, so that the
// store is sized on it) of 1 300, 2 000, 5 000 and 20 000 m² of floor at a
// mean height of 3 m, with the installation kind the box proposes; one of
// the largest hotels it offers, past every bound of one store and its
// generator. Up to 1 300 m² one storey, then storeys of 1 000 m², at most
// 20 (so that the slab holds a building's share of its floor): the slab and
// the roof a storey's floor, four facades of a square plan, two windows of
// the first type on each. Each save is kept, with the release's figures
// or, where the release did not certify it, its refusal.
TEST_F(Corpus, EdificiosGrandesDelAsistente) {
  struct Uso {
    const char* nombre;
    const char* uso;
    int indice;  // of the main window's use list
    bool individual;
    const char* criterio;  // the tertiary activity; empty for a block
    int tipo;              // item of the kinds the box lists
    std::vector<double> suelos;
  };
  const std::vector<double> kSuelos = {1300, 2000, 5000, 20000};
  const std::vector<Uso> usos = {
      {"bloque", "Edificios en Bloque", 1, false, "", 0, kSuelos},
      {"oficina", "Terciario 8h Carga interna Media", 4, true, "Oficinas", -1, kSuelos},
      {"escuela", "Terciario 8h Carga interna Baja", 3, false, "Escuela con ducha", 1, kSuelos},
      {"hotel", "Terciario 12h Carga interna Alta", 8, false, "Hotel ****", 0, kSuelos},
      {"hospital", "Terciario 24h Carga interna Media", 13, false, "Hospitales y clínicas", 1, kSuelos},
      {"hotel-individual", "Terciario 16h Carga interna Alta", 11, true, "Hotel *****", -1, {20000, 400000}},
  };
  // To the tenth, as typed.
  const auto texto = [](double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.1f", std::round(v * 10) / 10);
    std::string t = b;
    if (t.size() > 2 && t.substr(t.size() - 2) == ".0") t.resize(t.size() - 2);
    for (char& c : t)
      if (c == '.') c = ',';
    return t;
  };
  for (const Uso& u : usos)
    for (double suelo : u.suelos) {
      EdificioDeInicio(u.indice);
      if (*u.criterio != '\0') {
        DatosGenerales d = Activo().GetDatosGenerales();
        d.CriterioACS = u.criterio;
        Activo().SetDatosGenerales(d);
      }
      asistente::EntradasAsistente e = EntradasAlAbrir(1, u.uso, u.indice, u.individual);
      const double plantas = suelo <= 1300 ? 1 : std::min(20.0, std::round(suelo / 1000));
      const double planta = suelo / plantas;
      e.superficie = texto(suelo);
      e.volumen = texto(3 * suelo);
      e.cubierta = e.suelo = texto(planta);
      const std::string fachada = texto(std::sqrt(planta) * 3 * plantas);
      e.fachadas = {fachada, fachada, "0", fachada, "0", fachada};
      e.huecos[0] = {"2", "2", "0", "2", "0", "2"};
      if (*u.criterio != '\0') e.criterioACS = u.criterio;
      else e.viviendasBloque = std::to_string(static_cast<int>(suelo / 100));
      const asistente::TiposInstalacion tipos = asistente::TiposInstalacionAsistente(u.uso, u.individual, !u.individual);
      const int tipo = u.tipo >= 0 ? u.tipo : tipos.elegido;
      if (tipo < 0 || tipo >= static_cast<int>(tipos.items.size())) {
        std::printf("asistente-grande-%s: el asistente no ofrece el tipo %d\n", u.nombre, tipo);
        continue;
      }
      e.instalacion = tipos.items[static_cast<std::size_t>(tipo)];
      std::string nombre = std::string("asistente-grande-") + u.nombre + "-" + std::to_string(static_cast<int>(suelo));
      host.Limpiar();
      if (!asistente::ConstruirEdificioAsistente(Activo(), e, Carpeta() / "database" / "ValoresDefectoU.xml")) {
        std::printf("%s: el asistente no lo hace: %s\n", nombre.c_str(),
                    host.mensajes.empty() ? "" : host.Textos().front().c_str());
        continue;
      }
      Guardar(nombre,
              std::string("asistente: ") + u.uso + (*u.criterio ? std::string(", ") + u.criterio : "") + ", " +
                  e.instalacion + ", " + e.superficie + " m², " + e.volumen + " m³",
              true);
    }
}

// What the release's windows saved along the roads of its own tests
// (CORPUS_VENTANAS, kept there by its road harness), certified as saved.
TEST_F(Corpus, GuardadosDeLasVentanas) {
  const std::string ventanas = Entorno("CORPUS_VENTANAS");
  if (ventanas.empty() || !fs::exists(ventanas)) GTEST_SKIP() << "sin guardados de las ventanas";
  std::vector<fs::path> ficheros;
  for (const auto& f : fs::directory_iterator(ventanas))
    if (f.path().extension() == ".xml") ficheros.push_back(f.path());
  std::sort(ficheros.begin(), ficheros.end());
  for (const fs::path& f : ficheros) {
    const fs::path copia = Carpeta() / "proyectos" / f.filename();
    fs::copy_file(f, copia, fs::copy_options::overwrite_existing);
    if (const fs::path copias = fs::path(f).replace_extension(".copias"); fs::exists(copias))
      fs::copy_file(copias, fs::path(copia).replace_extension(".copias"), fs::copy_options::overwrite_existing);
    Conservar(copia, f.stem().string(), "ventanas: " + f.stem().string().substr(9));
  }
}

}  // namespace
