// A file's figures are this program's only where this calculation made
// them: every save names the calculation revision beside the version text.
// An earlier release's save (the committed corpus, fixtures/anterior and its
// folders) keeps none: one line at open, a save writes none, and the
// certificate converter refuses it. This release's certified save, with or
// without added buildings and copies, reopened and saved as the main window
// saves, is the certified save byte for byte and converts to the same
// exchange file. And the figures a run writes are those of this revision:
// a change that moves them raises the revision.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/model/version.h"
#include "app/project/cifras_leidas.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "common/xml/xml.h"
#include "platform/os/procesos.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;

using prueba::ConvertirCertificado;

// The leaves and sections of a save that only a run's figures write.
constexpr const char* kDelCalculo[] = {"<Indicadores>", "<Calificacion>", "<DatosBalance>", "UCTE_Muro_ext_W_m2K",
                                       "WEnergiaFinalVent", "CaleTotalProducido_1", "IntercambioAire>"};

// What the converter says of a project without a run's figures.
constexpr const char* kSinResultados = " no tiene los resultados de un cálculo: certifique el edificio";

fs::path Corpus() { return prueba::RaizFuentes() / "app/project/tests/fixtures/anterior"; }
fs::path Recorrido(const char* nombre) { return prueba::RaizFuentes() / "app/tests/recorrido/fixtures" / nombre; }

XMLNode Raiz(const fs::path& fichero) {
  XMLResults r;
  return XMLNode::openFileHelper(fichero, "DatosEnergeticosDelEdificio", &r);
}

// Where two texts differ first: the line of each, or empty when they are the same.
std::string PrimeraDiferencia(const std::string& a, const std::string& b) {
  if (a == b) return {};
  std::size_t p = 0;
  while (p < a.size() && p < b.size() && a[p] == b[p]) ++p;
  const auto linea = [p](const std::string& t) {
    const std::size_t i = t.rfind('\n', p == 0 ? 0 : p - 1);
    const std::size_t inicio = i == std::string::npos ? 0 : i + 1;
    return t.substr(inicio, t.find('\n', p) - inicio);
  };
  return "«" + linea(a) + "» donde «" + linea(b) + "»";
}

// The exchange file with each identifier the converter made up (a UUID)
// named by the order it first appears in, so two conversions compare.
std::string SinIdentificadores(std::string t) {
  static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  std::map<std::string, std::string> nombres;
  std::string r;
  auto desde = t.cbegin();
  for (std::sregex_iterator i(t.begin(), t.end(), uuid), fin; i != fin; ++i) {
    r.append(desde, t.cbegin() + i->position());
    auto [n, nuevo] = nombres.try_emplace(i->str(), "id" + std::to_string(nombres.size()));
    r += n->second;
    desde = t.cbegin() + i->position() + i->length();
  }
  r.append(desde, t.cend());
  return r;
}

bool ConResultados(const fs::path& fichero) {
  return !Raiz(fichero).getChildNode("DatosPersonalizados").getChildNode("Vorda").getChildNode("Indicadores").isEmpty();
}

class CifrasDeEstaVersion : public prueba::GuardadosDelPrograma {
 public:
  using GuardadosDelPrograma::Activo;
  using GuardadosDelPrograma::Gestor;

  // "Añadir" of a file into the open project.
  void Anadir(const fs::path& fichero) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(fichero.string(), "Anadir");
    EXPECT_TRUE(abrir.Abierto()) << ::testing::PrintToString(host.Textos());
  }

  // "Duplicar" of a building, its copy changed as an improvement measure:
  // a better generator (a boiler of 95 %, a heat pump that consumes a fifth
  // less).
  void Duplicar(const std::string& de, const std::string& medida) {
    ASSERT_TRUE(Gestor().ActivarEdificio(de));
    ASSERT_TRUE(Gestor().DuplicarActivo());
    Edificio& v = Activo();
    DatosGenerales d = v.GetDatosGenerales();
    d.MedidaMejora = medida;
    v.SetDatosGenerales(d);
    ASSERT_GT(v.NumSistemasResidenciales(), 0);
    Instalaciones& s = *v.GetSistemaResidencial(0)->GetInstalaciones(0);
    if (s.Seleccion.find("Caldera") != std::string::npos) {
      s.RendCalor1 = 0.95f;
    } else {
      s.WeCalor1 *= 0.8f;
      s.WeFrio1 *= 0.8f;
    }
    v.InvalidarResultados();
  }

 protected:
  void SetUp() override {
    GuardadosDelPrograma::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(CopiarTodosLosClimas());
    relojAnterior_ = InstalarRelojEscritor([] { return *rtl::ParseFecha("03/02/2026"); });
  }
  void TearDown() override {
    InstalarRelojEscritor(relojAnterior_);
    GuardadosDelPrograma::TearDown();
  }

  // A copy of a fixture in the test's folder.
  fs::path Copia(const fs::path& fixture, const std::string& nombre) {
    const fs::path c = Proyecto(nombre);
    fs::copy_file(fixture, c, fs::copy_options::overwrite_existing);
    return c;
  }

 private:
  RelojEscritor relojAnterior_;
};

// Every save of the earlier releases (2cf44b8, 731ec74, 21285fc6) opens
// keeping no figure of its file: the one line of a file that holds a run's
// figures, said once and only then; no building holds its file's figures;
// a save as the main window saves (no run in the session) writes none and
// names this revision; the converter refuses that save with its line.
TEST_F(CifrasDeEstaVersion, UnGuardadoDeOtraVersionNoConservaNingunaCifra) {
  std::vector<fs::path> guardados;
  for (const fs::path& carpeta : {Corpus(), Corpus() / "731ec74", Corpus() / "21285fc6"})
    for (const auto& f : fs::directory_iterator(carpeta))
      if (f.path().extension() == ".xml") guardados.push_back(f.path());
  std::sort(guardados.begin(), guardados.end());
  ASSERT_GE(guardados.size(), 60u);
  int conCifras = 0;
  for (const fs::path& g : guardados) {
    const std::string nombre = g.parent_path().filename().string() + "/" + g.stem().string();
    SCOPED_TRACE(nombre);
    const fs::path copia = Copia(g, "anterior.xml");
    const bool tiene = ConResultados(g);
    conCifras += tiene ? 1 : 0;
    const std::vector<std::string> mensajes = Abrir(copia);
    const std::string linea = lectura::TextoCifrasDeOtroCalculo(copia.string());
    // Alone, a box of its own; beside the open's notes, the close of their box.
    const auto conLinea = std::count_if(mensajes.begin(), mensajes.end(), [&](const std::string& m) {
      return m == linea || m.ends_with("\n\n" + linea);
    });
    EXPECT_EQ(conLinea, tiene ? 1 : 0) << ::testing::PrintToString(mensajes);
    if (tiene) {
      EXPECT_EQ(mensajes.size(), 1u) << "one box at open" << ::testing::PrintToString(mensajes);
    }
    for (const char* n : GestorEdifActivo::NombresEdificios) {
      if (const Edificio* e = Gestor().GetEdificio(n)) {
        EXPECT_EQ(e->GetCifrasLeidas(), nullptr) << n;
      }
    }
    const fs::path guardado = Proyecto("anterior_guardado.xml");
    const std::string texto = GuardarComoLaVentanaPrincipal(guardado);
    EXPECT_TRUE(host.Textos().empty()) << ::testing::PrintToString(host.Textos());
    for (const char* hoja : kDelCalculo) EXPECT_EQ(texto.find(hoja), std::string::npos) << hoja;
    EXPECT_NE(texto.find("<RevisionCalculo name=\"" + std::to_string(version::kRevisionCalculo) + "\"/>"),
              std::string::npos);
    const os::Resultado r = ConvertirCertificado(guardado, Proyecto("anterior_certi.xml"));
    EXPECT_EQ(r.codigo, 1) << r.error;
    EXPECT_NE(r.errores.find(kSinResultados), std::string::npos) << r.errores;
    EXPECT_FALSE(fs::exists(Proyecto("anterior_certi.xml")));
  }
  // The windows' roads of each release that certified and saved.
  EXPECT_GE(conCifras, 30);
}

// A project as a certifier makes it from a road's fixture: the steps after
// it is opened.
struct Camino {
  const char* nombre;
  const char* base;  // the fixture opened
  std::function<void(CifrasDeEstaVersion&)> pasos;
};

// The roads of this release to a project of several buildings: an
// improvement of the base, an added building and its copies (one of them
// improved), an added building that is the base's own file (its use and
// spaces those of the base), a variant of the base whose spaces the
// certifier changed.
std::vector<Camino> Caminos() {
  return {
      {"la tienda sola", "local_comercial.xml", [](CifrasDeEstaVersion&) {}},
      {"el bloque y su mejora", "bloque_viviendas.xml",
       [](CifrasDeEstaVersion& t) { t.Duplicar("Viejo", "Fachada aislada"); }},
      {"el bloque con la tienda añadida y sus copias", "bloque_viviendas.xml",
       [](CifrasDeEstaVersion& t) {
         t.Anadir(Recorrido("local_comercial.xml"));
         ASSERT_TRUE(t.Gestor().ActivarEdificio("Mejora_1"));
         ASSERT_TRUE(t.Gestor().DuplicarActivo());
         t.Duplicar("Mejora_1", "Tienda con fachada aislada");
       }},
      {"la tienda con ella misma añadida y su mejora", "local_comercial.xml",
       [](CifrasDeEstaVersion& t) {
         t.Anadir(Recorrido("local_comercial.xml"));
         t.Duplicar("Mejora_1", "Fachada aislada");
       }},
      {"la tienda y una mejora con otros espacios", "local_comercial.xml",
       [](CifrasDeEstaVersion& t) {
         t.Duplicar("Viejo", "Zona de venta");
         t.Activo().GetRecinto(0)->Nombre = "Zona de venta";
         t.Activo().InvalidarResultados();
         t.Anadir(Recorrido("local_comercial.xml"));
       }},
  };
}

// Certified and saved from the results window, converted; reopened (no
// word: the file names every variant's base and this revision, so the
// reader decides nothing), every building holds its file's figures, and
// saved as the main window saves: the certified save byte for byte, which
// converts to the same exchange file. The same save naming another
// revision, or none, keeps no figure: one line at open, no figure saved,
// the converter's refusal.
TEST_F(CifrasDeEstaVersion, ReabiertoYGuardadoEsElCertificadoYSeConvierteIgual) {
  for (const Camino& c : Caminos()) {
    SCOPED_TRACE(c.nombre);
    Abrir(Copia(Recorrido(c.base), "base.xml"));
    NombrarCertificador();
    ASSERT_NO_FATAL_FAILURE(c.pasos(*this));
    ASSERT_NO_FATAL_FAILURE(Certificar());
    const int edificios = Gestor().NumEdificios();
    const fs::path certificado = Proyecto("certificado.xml");
    const std::string original = GuardarCertificado(certificado);
    for (const char* hoja : kDelCalculo) ASSERT_NE(original.find(hoja), std::string::npos) << hoja;
    const os::Resultado fresco = ConvertirCertificado(certificado, Proyecto("certificado_certi.xml"));
    ASSERT_TRUE(fresco.Correcto()) << fresco.error << "\n" << fresco.errores;

    EXPECT_TRUE(Abrir(certificado).empty()) << ::testing::PrintToString(host.Textos());
    ASSERT_EQ(Gestor().NumEdificios(), edificios);
    for (const char* n : GestorEdifActivo::NombresEdificios) {
      if (const Edificio* e = Gestor().GetEdificio(n); e != nullptr && std::string(n) != "Referencia") {
        EXPECT_NE(e->GetCifrasLeidas(), nullptr) << n;
      }
    }
    const fs::path reabierto = Proyecto("reabierto.xml");
    EXPECT_EQ(PrimeraDiferencia(GuardarComoLaVentanaPrincipal(reabierto), original), "");
    EXPECT_TRUE(host.Textos().empty()) << ::testing::PrintToString(host.Textos());
    const os::Resultado r = ConvertirCertificado(reabierto, Proyecto("reabierto_certi.xml"));
    ASSERT_TRUE(r.Correcto()) << r.error << "\n" << r.errores;
    EXPECT_EQ(PrimeraDiferencia(SinIdentificadores(prueba::Leer(Proyecto("reabierto_certi.xml"))),
                                SinIdentificadores(prueba::Leer(Proyecto("certificado_certi.xml")))),
              "");

    const std::string revision = "<RevisionCalculo name=\"" + std::to_string(version::kRevisionCalculo) + "\"/>";
    for (const std::string& otra :
         {"<RevisionCalculo name=\"" + std::to_string(version::kRevisionCalculo + 1) + "\"/>", std::string()}) {
      SCOPED_TRACE(otra.empty() ? "sin revisión" : otra);
      std::string texto = original;
      for (std::size_t p = texto.find(revision); p != std::string::npos; p = texto.find(revision, p + otra.size()))
        texto.replace(p, revision.size(), otra);
      const fs::path tocado = Proyecto("otra_revision.xml");
      prueba::Escribir(tocado, texto);
      EXPECT_EQ(Abrir(tocado), std::vector<std::string>{lectura::TextoCifrasDeOtroCalculo(tocado.string())});
      const std::string sin = GuardarComoLaVentanaPrincipal(Proyecto("otra_revision_guardado.xml"));
      for (const char* hoja : kDelCalculo) EXPECT_EQ(sin.find(hoja), std::string::npos) << hoja;
      const os::Resultado rechazo =
          ConvertirCertificado(Proyecto("otra_revision_guardado.xml"), Proyecto("otra_revision_certi.xml"));
      EXPECT_EQ(rechazo.codigo, 1);
      EXPECT_NE(rechazo.errores.find(kSinResultados), std::string::npos) << rechazo.errores;
    }
  }
}

// "Borrar" of each building of a certified project (the shop, its
// improvement, the shop added to it and that one's improvement) after the
// run, then a save as the main window saves: a building rated against the
// one deleted keeps no figure (the base's successor, rated against the
// deleted base's reference; the added building's copy, now a base), so no
// result section and no measure record of a deleted base is saved, and the
// save names the buildings it could not keep; the others keep their own
// figures. Deleting a building nobody is rated against keeps every figure:
// the save is whole, without the deleted building's record.
TEST_F(CifrasDeEstaVersion, BorrarUnaBaseDejaSinCifrasLoQueSeCalificoFrenteAElla) {
  struct Caso {
    const char* borrado;
    std::vector<std::string> sinCifras;  // slots after the deletion
  };
  const Caso casos[] = {
      {"Viejo", {"Base"}},         // its improvement is "Viejo" now
      {"Mejora_1", {}},            // the improvement
      {"Mejora_2", {"Mejora_2"}},  // the added shop: its copy is the base now
      {"Mejora_3", {}},            // the added shop's improvement
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.borrado);
    Abrir(Copia(Recorrido("local_comercial.xml"), "base.xml"));
    NombrarCertificador();
    ASSERT_NO_FATAL_FAILURE(Duplicar("Viejo", "Split más eficiente"));
    Anadir(Recorrido("local_comercial.xml"));
    ASSERT_NO_FATAL_FAILURE(Duplicar("Mejora_2", "Tienda con split más eficiente"));
    ASSERT_NO_FATAL_FAILURE(Certificar());
    ASSERT_TRUE(Gestor().EliminarEdificio(c.borrado));
    const std::string texto = GuardarComoLaVentanaPrincipal(Proyecto("borrado.xml"));
    const XMLNode base = Raiz(Proyecto("borrado.xml")).getChildNode("DatosPersonalizados").getChildNode("Vorda");
    if (c.sinCifras.empty()) {
      EXPECT_TRUE(host.Textos().empty()) << ::testing::PrintToString(host.Textos());
      EXPECT_FALSE(base.getChildNode("Indicadores").isEmpty());
      EXPECT_EQ(base.getChildNode("MedidasMejora").nChildNode("MedidaMejora"), 2);
      continue;
    }
    std::string lista;
    for (const std::string& n : c.sinCifras) lista += (lista.empty() ? "«" : " y «") + n + "»";
    EXPECT_EQ(host.Textos(), std::vector<std::string>{"No se han guardado los resultados: los de " + lista +
                                                      " se perdieron al borrar un edificio; se calcularán de nuevo "
                                                      "en «Certificación»."});
    for (const char* hoja : {"<Indicadores>", "<Calificacion>", "<DatosBalance>", "CaleTotalProducido_1"})
      EXPECT_EQ(texto.find(hoja), std::string::npos) << hoja;
    const XMLNode medidas = base.getChildNode("MedidasMejora");
    for (int m = 0; m < medidas.nChildNode("MedidaMejora"); ++m)
      EXPECT_TRUE(medidas.getChildNode("MedidaMejora", m).getChildNode("Indicadores").isEmpty()) << m;
    // What still stands keeps its own figures.
    for (int k = 0; k < 3; ++k) {
      const std::string slot = GestorEdifActivo::NombresEdificios[k == 0 ? 0 : static_cast<std::size_t>(k + 1)];
      const bool perdidas = std::find(c.sinCifras.begin(), c.sinCifras.end(), k == 0 ? "Base" : slot) !=
                            c.sinCifras.end();
      const std::string v = Raiz(Proyecto("borrado.xml"))
                                .getChildNode("DatosPersonalizados")
                                .getChildNode("Vorda", k)
                                .createXMLStdString();
      EXPECT_EQ(v.find("WEnergiaFinalVent") != std::string::npos, !perdidas) << slot;
    }
    EXPECT_EQ(ConvertirCertificado(Proyecto("borrado.xml"), Proyecto("borrado_certi.xml")).codigo, 1);
  }
}

// What a run adds to a save: every node of `con` (the save with the run's
// figures) that `sin` (the same project saved without them) lacks, whole,
// and every attribute or text of a node both hold that differs, each with
// its path; in document order.
void LoQueAnadeElCalculo(XMLNode con, XMLNode sin, const std::string& camino, std::string& salida) {
  for (int a = 0; a < con.nAttribute(); ++a) {
    const XMLAttribute at = con.getAttributeAt(a);
    const char* otro = sin.getAttribute(at.name);
    if (otro == nullptr || std::string(otro) != at.value) salida += camino + "@" + at.name + "=" + at.value + "\n";
  }
  const char* texto = con.getText();
  const char* otroTexto = sin.getText();
  if (texto != nullptr && (otroTexto == nullptr || std::string(otroTexto) != texto))
    salida += camino + "=" + texto + "\n";
  std::map<std::string, int> vistos;
  for (int i = 0; i < con.nChildNode(); ++i) {
    const XMLNode hijo = con.getChildNode(i);
    const std::string nombre = hijo.getName() ? hijo.getName() : "";
    const int k = vistos[nombre]++;
    const XMLNode suyo = sin.getChildNode(nombre.c_str(), k);
    const std::string aqui = camino + "/" + nombre + "[" + std::to_string(k) + "]";
    if (suyo.isEmpty())
      salida += aqui + ":" + hijo.createXMLStdString() + "\n";
    else
      LoQueAnadeElCalculo(hijo, suyo, aqui, salida);
  }
}

// 64-bit FNV-1a, as hexadecimal text.
std::string Digesto(const std::string& t) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : t) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char texto[17];
  std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(h));
  return texto;
}

// The figures this revision's run writes of the roads' shop and block and
// of the wizard's house (as 731ec74 saved it, certified today), as one
// digest: the revision it was taken at and the digest.
struct CifrasDeLaRevision {
  int revision;
  const char* digesto;
};
constexpr CifrasDeLaRevision kCifrasDeLaRevision = {1, "0fbc103755d6e7e6"};

// The figures a run writes are this revision's: each project certified and
// saved, what the run added to its save (against the same project saved
// without the run's figures) digested. A change that moves any of them
// (a calculation, a rounding of the writer) must raise the revision, so
// that no file of the revision before keeps its figures.
TEST_F(CifrasDeEstaVersion, LasCifrasQueEscribeUnCalculoSonLasDeSuRevision) {
  const fs::path proyectos[] = {
      Recorrido("local_comercial.xml"), Recorrido("bloque_viviendas.xml"),
      Corpus() / "731ec74/ventanas-CasaDelAsistenteReabre.LoImpresoEsLoQueSeReabre-casa_asistente.xml"};
  std::string figuras;
  for (const fs::path& f : proyectos) {
    SCOPED_TRACE(f.filename().string());
    Abrir(Copia(f, "proyecto.xml"));
    NombrarCertificador();
    ASSERT_NO_FATAL_FAILURE(Certificar());
    GuardarCertificado(Proyecto("con.xml"));
    for (const char* n : GestorEdifActivo::NombresEdificios)
      if (Edificio* e = Gestor().GetEdificio(n)) e->InvalidarResultados();
    GuardarComoLaVentanaPrincipal(Proyecto("sin.xml"));
    std::string anadido;
    LoQueAnadeElCalculo(Raiz(Proyecto("con.xml")), Raiz(Proyecto("sin.xml")), "", anadido);
    ASSERT_GT(anadido.size(), 10000u) << anadido;
    figuras += f.filename().string() + "\n" + anadido;
  }
  const std::string digesto = Digesto(figuras);
  std::printf("[ a mano ] %zu caracteres de cifras, digesto %s\n", figuras.size(), digesto.c_str());
  EXPECT_EQ(kCifrasDeLaRevision.revision, version::kRevisionCalculo)
      << "Se ha subido la revisión del cálculo: ponga en kCifrasDeLaRevision la revisión "
      << version::kRevisionCalculo << " y el digesto " << digesto << ".";
  EXPECT_EQ(digesto, kCifrasDeLaRevision.digesto)
      << "Las cifras que escribe un cálculo han cambiado: suba version::kRevisionCalculo (hoy "
      << version::kRevisionCalculo << ") y ponga en kCifrasDeLaRevision la nueva revisión y el digesto " << digesto
      << ".";
}

}  // namespace
