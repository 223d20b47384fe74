// A save reopened certifies as before the save. Every road project, every
// save of the previous release's corpus and the quick generator's buildings
// (a house and a block with each installation kind it offers them, a
// dwelling in a block and an office with the kind it proposes), moved to Soria
// (1 063 m, zone E1) and then back to where it was: at each place it is
// certified and printed, saved as from the results window, reopened,
// certified and printed again, and every figure and letter the certificate
// prints (its variables and its lists, for the base building and each
// variant) is the same, and so is every figure of its rating.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/inicio.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/project/tests/motor/certificado_impreso.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/ui/main/asistente_reglas.h"
#include "common/xml/xml.h"
#include "platform/os/procesos.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kVariantes[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};

using prueba::ConvertirCertificado;

// A project to certify: a file, or a building the generator makes.
struct Proyecto {
  std::string nombre;
  fs::path fichero;                  // opened as it is
  std::function<bool()> construir;   // or made in the open project
};

class GuardarYReabrirCertificaIgual : public prueba::ProyectosEnCarpeta {
 protected:
  GuardarYReabrirCertificaIgual() : he1_(InstalarCalculoLimitesHE1(ValoresHE1DeLasTablas)) {}
  ~GuardarYReabrirCertificaIgual() override {
    InstalarCalculoLimitesHE1(he1_);
    rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable());
  }

  void SetUp() override {
    ProyectosEnCarpeta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every weather year: Soria's and those of the places the projects name.
    ASSERT_NO_FATAL_FAILURE(CopiarTodosLosClimas());
    rtl::FijarCarpetaPrograma(Carpeta());
    rtl::FijarRaizDatos(Carpeta());
    // What the writer takes from the main window.
    Ventana().PonerTexto("DateTimePicker1", "03/02/2026");
    Ventana().PonerFilas("SGCatastro", 1);
  }

  // Every building of the project where `lugar` says (its pressure button as
  // it was: the standard one, or the one of its altitude).
  void Situar(const Localizacion& lugar) {
    for (const char* n : kVariantes) {
      Edificio* e = Gestor().GetEdificio(n);
      if (e == nullptr) continue;
      Localizacion l = e->GetLocalizacion();
      if (lugar.Municipio.empty()) {
        // Back where it was.
        e->SetLocalizacion(suyas_.at(n));
        continue;
      }
      const bool estandar = l.Pt == 101325;
      l.Provincia = lugar.Provincia;
      l.Municipio = lugar.Municipio;
      l.asnm = lugar.asnm;
      l.latitud = lugar.latitud;
      l.zona_radiante = lugar.zona_radiante;
      l.ZonaClimatica = lugar.ZonaClimatica;
      l.Pt = estandar ? 101325 : basicas::PresionTotalPorCota(l.asnm);
      e->SetLocalizacion(l);
    }
  }

  // The project certified: every building's printed figures and letters and
  // its rating's figures, by place; a failure names why.
  std::map<std::string, std::string> CertificarEImprimir() {
    host.Limpiar();
    Certificacion certificacion;
    const Certificacion::Resultado r = certificacion.CertificarVariantes();
    EXPECT_EQ(r, Certificacion::Resultado::Completa) << ::testing::PrintToString(host.Textos());
    std::map<std::string, std::string> v;
    if (r != Certificacion::Resultado::Completa) return v;
    for (const char* n : kVariantes) {
      if (Gestor().GetEdificio(n) == nullptr) continue;
      EXPECT_TRUE(Gestor().ActivarEdificio(n));
      Imprimir(n, v);
    }
    EXPECT_TRUE(Gestor().ActivarEdificio("Viejo"));
    return v;
  }

  // What the certificate of the active building prints, and its rating.
  void Imprimir(const std::string& n, std::map<std::string, std::string>& v) {
    ImpresorCertificado impresor;
    VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
    EXPECT_EQ(prueba::RellenarCertificado(impresor, modelo, Activo(), n, Carpeta() / "proyectos" / "certificado.html"),
              "")
        << n;
    impresor.RellenarListaCerramientos(modelo, "Certi");
    impresor.RellenarListaHuecos(modelo, "Certi");
    impresor.RellenarListaEquiposCal(modelo, "Certi");
    impresor.RellenarListaEquiposRef(modelo, "Certi");
    impresor.RellenarListaEquiposACS(modelo, "Certi");
    impresor.RellenarListaProducciones(modelo, "Certi");
    const std::string p = n + "/";
    for (const VBLE& x : modelo.ListaVariables) v[p + x.Nombre] = x.Valor;
    const auto fila = [&](const std::string& lista, std::size_t i, const std::vector<std::string>& textos) {
      for (std::size_t k = 0; k < textos.size(); ++k)
        v[p + lista + "/" + std::to_string(i) + "/" + std::to_string(k)] = textos[k];
    };
    for (std::size_t i = 0; i < modelo.ListaCerramientos.size(); ++i) {
      const MC_CERRAMIENTO& c = modelo.ListaCerramientos[i];
      fila("cerramiento", i, {c.Nombre, c.Tipo, c.Superficie, c.Transmitancia, c.ModoObtencion});
    }
    for (std::size_t i = 0; i < modelo.ListaHuecos.size(); ++i) {
      const HUECO& h = modelo.ListaHuecos[i];
      fila("hueco", i, {h.Nombre, h.Tipo, h.Superficie, h.Transmitancia, h.FactorSolar, h.Permeabilidad});
    }
    const auto equipos = [&](const char* lista, const auto& filas) {
      for (std::size_t i = 0; i < filas.size(); ++i)
        fila(lista, i, {filas[i].Nombre, filas[i].Tipo, filas[i].PotenciaNominal, filas[i].Rendimiento,
                        filas[i].TipoEnergia, filas[i].ModoObtencion});
    };
    equipos("calefaccion", modelo.ListaEquiposCal);
    equipos("refrigeracion", modelo.ListaEquiposRef);
    equipos("acs", modelo.ListaEquiposACS);
    for (std::size_t i = 0; i < modelo.ListaConsumos.size(); ++i) {
      const CONSUMO& c = modelo.ListaConsumos[i];
      fila("consumo", i, {c.Nombre, c.Vector, c.Servicio, c.Consumo});
    }
    for (std::size_t i = 0; i < modelo.ListaProducciones.size(); ++i) {
      const PRODUCCION& c = modelo.ListaProducciones[i];
      fila("produccion", i, {c.Origen, c.Vector, c.Servicio, c.Energia});
    }
    // The rating the documents round, to the float.
    const BaseCalculo& b = Calculo().Base();
    const auto cifra = [&](const char* nombre, float x) { v[p + "calificacion/" + nombre] = rtl::FormatShortest(x); };
    cifra("EPriNoRTotales", b.EPriNoRTotales);
    cifra("EmisionesTotales", b.EmisionesTotales);
    v[p + "calificacion/letras"] = b.LetraEPriNoRTotales + b.LetraEmisionesTotales + b.LetraEPriNoRCalefaccion +
                                   b.LetraEPriNoRRefrigeracion + b.LetraEPriNoRACS + b.LetraEmisionesCalefaccion +
                                   b.LetraEmisionesRefrigeracion + b.LetraEmisionesACS + b.LetraDemandaCalefaccion +
                                   b.LetraDemandaRefrigeracion;
  }

  // Certified, saved as the results window saves, reopened and certified
  // again: what was printed before the save, and after.
  std::pair<std::map<std::string, std::string>, std::map<std::string, std::string>> IdaYVuelta(
      const std::string& nombre) {
    const std::map<std::string, std::string> antes = CertificarEImprimir();
    const fs::path guardado = Carpeta() / "proyectos" / (nombre + "_guardado.xml");
    // The main window's date shows the base building's, which the save writes.
    Ventana().PonerTexto("DateTimePicker1", Gestor().GetEdificio("Viejo")->GetDatosGenerales().Fecha);
    {
      RegistroFuenteResultados fuente;
      host.Limpiar();
      EXPECT_TRUE(TGuardar().GuardarProyectoXML(guardado.string())) << ::testing::PrintToString(host.Textos());
    }
    Abrir(guardado);
    return {antes, CertificarEImprimir()};
  }

  // Where each building was when the project opened.
  std::map<std::string, Localizacion> suyas_;
  void RecordarLugares() {
    suyas_.clear();
    for (const char* n : kVariantes)
      if (const Edificio* e = Gestor().GetEdificio(n)) suyas_[n] = e->GetLocalizacion();
  }

  OperacionesVentanaPrincipal operaciones_;

 private:
  CalculoLimitesHE1 he1_;
};

// The generator's building for `uso` (an item of the main window's use
// list) with installation `tipo`, made on the building the program starts
// with, as its box makes it.
bool EdificioDelAsistente(GestorEdifActivo& g, const fs::path& valoresU, const std::string& uso, int indice,
                          bool individual, const std::string& tipo) {
  g.Reiniciar();
  Edificio& a = *g.activo;
  DatosGenerales d = a.GetDatosGenerales();
  inicio::DatosGeneralesDeInicio(d);
  d.PerfilUso = indice;
  a.SetDatosGenerales(d);
  Localizacion l = a.GetLocalizacion();
  inicio::LocalizacionDeInicio(l);
  a.SetLocalizacion(l);
  Construccion k = a.GetConstruccion();
  inicio::ConstruccionDeInicio(k);
  a.SetConstruccion(k);
  principal::AplicarPerfilUso(a, principal::CodigoPerfilDeUso(indice));
  asistente::EntradasAsistente in;
  const asistente::AperturaAsistente abierta = asistente::AbrirAsistente(1, uso);
  in.periodo = asistente::kPeriodos[static_cast<std::size_t>(abierta.periodo)];
  if (abierta.cubierta != asistente::Cubierta::Ninguna) in.tipoCubierta = abierta.cubierta;
  if (abierta.suelo != asistente::Suelo::Ninguno) in.tipoSuelo = abierta.suelo;
  in.usoTexto = uso;
  in.usoIndice = indice;
  in.individual = individual;
  in.fachadas = {"30", "30", "0", "30", "0", "30"};
  in.huecos[0] = {"2", "2", "0", "2", "0", "2"};
  if (indice >= 1) {
    in.volumen = "1500";
    in.superficie = "500";
    in.cubierta = in.suelo = "500";
  }
  in.instalacion = tipo;
  return asistente::ConstruirEdificioAsistente(a, in, valoresU);
}

TEST_F(GuardarYReabrirCertificaIgual, EnSoriaYDeVuelta) {
  const auto inicio = std::chrono::steady_clock::now();
  std::vector<Proyecto> proyectos;
  for (const char* carpeta : {"app/tests/recorrido/fixtures", "app/project/tests/fixtures/anterior"}) {
    std::vector<fs::path> ficheros;
    for (const auto& f : fs::directory_iterator(prueba::RaizFuentes() / carpeta))
      if (f.path().extension() == ".xml") ficheros.push_back(f.path());
    std::sort(ficheros.begin(), ficheros.end());
    for (const fs::path& f : ficheros) proyectos.push_back({f.stem().string(), f, nullptr});
  }
  const std::size_t deFicheros = proyectos.size();
  // The generator: each use of the list, each installation kind it offers
  // a dwelling and a block's collective plant, the one it proposes elsewhere.
  struct Uso {
    const char* texto;
    int indice;
    bool individual;
    bool todos;
  };
  for (const Uso& u : {Uso{"Vivienda Unifamiliar", 0, true, true}, Uso{"Edificios en Bloque", 1, false, true},
                       Uso{"Vivienda dentro de un Bloque", 2, true, false},
                       Uso{"Terciario 8h Carga interna Media", 4, true, false}}) {
    const asistente::TiposInstalacion tipos = asistente::TiposInstalacionAsistente(u.texto, u.individual, !u.individual);
    std::vector<std::string> elegidos = tipos.items;
    if (!u.todos && !elegidos.empty()) elegidos = {tipos.items[static_cast<std::size_t>(std::max(tipos.elegido, 0))]};
    for (const std::string& tipo : elegidos) {
      const std::string uso = u.texto;
      const int indice = u.indice;
      const bool individual = u.individual;
      proyectos.push_back({"asistente " + uso + " " + tipo, {}, [this, uso, indice, individual, tipo] {
                             return EdificioDelAsistente(Gestor(), Carpeta() / "database" / "ValoresDefectoU.xml", uso,
                                                         indice, individual, tipo);
                           }});
    }
  }
  ASSERT_GE(deFicheros, 30u);
  ASSERT_GE(proyectos.size(), deFicheros + 6);

  Localizacion soria;
  soria.Provincia = "Soria";
  soria.Municipio = "Soria";
  soria.asnm = 1063;
  soria.latitud = 41.76f;
  soria.zona_radiante = "III";
  soria.ZonaClimatica = "E1";
  int comparadas = 0;
  for (const Proyecto& p : proyectos) {
    SCOPED_TRACE(p.nombre);
    if (p.construir) {
      host.Limpiar();
      ASSERT_TRUE(p.construir()) << ::testing::PrintToString(host.Textos());
    } else {
      const fs::path copia = Carpeta() / "proyectos" / p.fichero.filename();
      fs::copy_file(p.fichero, copia, fs::copy_options::overwrite_existing);
      Abrir(copia);
    }
    // A road's first file, which its road completes: the program's default
    // systems where it has none yet, as its title tab offers.
    if (!motor::RechazosAntesDeCalcular(Gestor()).empty())
      for (const char* n : kVariantes)
        if (Edificio* e = Gestor().GetEdificio(n)) {
          DatosGenerales d = e->GetDatosGenerales();
          d.Equipos_Defecto = "SI";
          e->SetDatosGenerales(d);
        }
    RecordarLugares();
    const Localizacion suya;  // each building's own
    for (const Localizacion* lugar : std::vector<const Localizacion*>{&soria, &suya}) {
      SCOPED_TRACE(lugar == &soria ? "en Soria (1063 m)" : "de vuelta en " + suyas_.at("Viejo").Municipio);
      Situar(*lugar);
      const auto [antes, despues] = IdaYVuelta(p.nombre);
      if (antes.empty()) continue;
      int distintas = 0;
      for (const auto& [cifra, valor] : antes) {
        const auto it = despues.find(cifra);
        if (it == despues.end()) {
          ADD_FAILURE() << cifra << ": " << valor << " antes de guardar y nada al reabrir";
        } else if (it->second != valor && ++distintas <= 10) {
          ADD_FAILURE() << cifra << ": " << valor << " antes de guardar y " << it->second << " al reabrir";
        }
      }
      EXPECT_EQ(distintas, 0);
      EXPECT_EQ(despues.size(), antes.size());
      comparadas += static_cast<int>(antes.size());
    }
  }
  EXPECT_GT(comparadas, 10000);
  std::cout << "[ guardar ] " << proyectos.size() << " proyectos, " << comparadas << " cifras y letras comparadas en "
            << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inicio).count()
            << " s\n";
}

// A certified project opened and saved with no run: the file holds none of
// the figures only a run works out (no code-method U value, no largest air
// change, none of the fans' yearly energies) and vorda2EPCv3 refuses it in
// one line with exit status 1, leaving no exchange file. Certified and saved
// from its results, the file holds the run's figures and the converter
// writes the exchange file, no wall or roof of it at a U of 0, with the
// digits the project holds past its fields' decimals (a floor 0,0456 m²
// over the shop's): valid against the exchange schema and read by tooZUKs.
TEST_F(GuardarYReabrirCertificaIgual, SinCalculoNingunaCifraDelCalculo) {
  const fs::path copia = Carpeta() / "proyectos" / "local_comercial.xml";
  fs::copy_file(prueba::RaizFuentes() / "app/tests/recorrido/fixtures/local_comercial.xml", copia,
                fs::copy_options::overwrite_existing);
  Abrir(copia);
  const fs::path sinCalculo = Carpeta() / "proyectos" / "sin_calculo.xml";
  host.Limpiar();
  ASSERT_TRUE(TGuardar().GuardarProyectoXML(sinCalculo.string())) << ::testing::PrintToString(host.Textos());
  const std::string texto = prueba::Leer(sinCalculo);
  for (const char* hoja : {"UCTE_Muro_ext_W_m2K", "UCTE_Cubierta_horiz_sol_W_m2K", "UCTE_Suelo_terreno_W_m2K",
                           "WEnergiaFinalVent", "ConsumoVentilacionAExt", "WBombCAPST", "<Indicadores>"})
    EXPECT_EQ(texto.find(hoja), std::string::npos) << hoja;
  XMLResults r;
  XMLNode v = XMLNode::openFileHelper(sinCalculo, "DatosEnergeticosDelEdificio", &r)
                  .getChildNode("DatosPersonalizados")
                  .getChildNode("Vorda");
  ASSERT_FALSE(v.isEmpty());
  XMLNode global = v.getChildNode("Datos_Globales").getChildNode("Modelo").getChildNode("Global");
  ASSERT_FALSE(global.getChildNode("IntercambioAire").isEmpty());
  EXPECT_EQ(global.getChildNode("IntercambioAire").getText(), nullptr);
  const fs::path sinIntercambio = Carpeta() / "proyectos" / "sin_calculo_certi.xml";
  const os::Resultado rechazo = ConvertirCertificado(sinCalculo, sinIntercambio);
  EXPECT_EQ(rechazo.fin, os::Fin::Terminado) << rechazo.error;
  EXPECT_EQ(rechazo.codigo, 1);
  EXPECT_EQ(rechazo.errores, "El proyecto " + sinCalculo.string() +
                                 " no tiene los resultados de un cálculo: certifique el edificio y guárdelo desde la "
                                 "ventana de resultados antes de generar el certificado.\n");
  EXPECT_FALSE(fs::exists(sinIntercambio));

  const float suelo = Activo().GetRecinto(0)->Suelo_habitable_m2 + 0.0456f;
  Activo().GetRecinto(0)->Suelo_habitable_m2 = suelo;
  ASSERT_NE(rtl::NumeroATextoComa(suelo, 1), rtl::FormatExacto(suelo, 1));
  // The certifier, whom the exchange file names (descriptive: the results stay).
  NombrarCertificador();
  ASSERT_FALSE(CertificarEImprimir().empty());
  const BaseCalculo b = Calculo().Base();
  const float intercambio = Activo().GetVentilacion().IntercambioAire;
  ASSERT_GT(intercambio, 0.0f);
  const fs::path calculado = Carpeta() / "proyectos" / "calculado.xml";
  {
    RegistroFuenteResultados fuente;
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(calculado.string())) << ::testing::PrintToString(host.Textos());
  }
  v = XMLNode::openFileHelper(calculado, "DatosEnergeticosDelEdificio", &r)
          .getChildNode("DatosPersonalizados")
          .getChildNode("Vorda");
  ASSERT_GT(b.UCTE_MuroExt1, 0.0f);
  EXPECT_EQ(std::string(v.getChildNode("Muros").getChildNode("MurosExt").getChildNode(0).getChildNode(
                            "UCTE_Muro_ext_W_m2K").getAttribute("name")),
            rtl::NumeroATextoComa(b.UCTE_MuroExt1, 2));
  EXPECT_EQ(std::string(v.getChildNode("Datos_Globales").getChildNode("Modelo").getChildNode("Global").getChildNode(
                            "IntercambioAire").getText()),
            rtl::FormatFixedCompleto(intercambio, 5, 2, '.'));
  const fs::path conIntercambio = Carpeta() / "proyectos" / "calculado_certi.xml";
  const os::Resultado conversion = ConvertirCertificado(calculado, conIntercambio);
  ASSERT_TRUE(conversion.Correcto()) << conversion.error << "\n" << conversion.errores;
  const XMLNode opacos = XMLNode::openFileHelper(conIntercambio, "DatosEnergeticosDelEdificio", &r)
                             .getChildNode("Modelo")
                             .getChildNode("Opacos");
  int conU = 0;
  for (int i = 0; i < opacos.nChildNode("Opaco"); ++i) {
    const XMLNode o = opacos.getChildNode("Opaco", i);
    const char* u = o.getChildNode("Transmitancia").getText();
    const char* nombre = o.getChildNode("Nombre").getText();
    ASSERT_NE(u, nullptr);
    EXPECT_NE(std::string(u), "0.00") << (nombre ? nombre : "");
    ++conU;
  }
  EXPECT_GT(conU, 3);
  const char* superficie = XMLNode::openFileHelper(conIntercambio, "DatosEnergeticosDelEdificio", &r)
                               .getChildNode("Modelo")
                               .getChildNode("Espacios")
                               .getChildNode("Espacio")
                               .getChildNode("Superficie")
                               .getText();
  ASSERT_NE(superficie, nullptr);
  EXPECT_EQ(std::string(superficie), rtl::FormatShortest(suelo));
  // The exchange readers take it: its schema, and the gbXML converter.
  const os::Resultado esquema =
      os::Ejecutar("xmllint", {"--noout", "--schema",
                               (prueba::RaizFuentes() / "tools/certificate/tests/fixtures/EPCv3.xsd").string(),
                               conIntercambio.string()},
                   {Carpeta(), std::chrono::seconds(120), true, true});
  EXPECT_TRUE(esquema.Correcto()) << esquema.error << "\n" << esquema.errores;
  const fs::path gbxml = Carpeta() / "gbxml";
  fs::create_directories(gbxml);
  const os::Resultado zuk = os::Ejecutar((fs::path(PV_BIN_DIR) / "tooZUKs").string(),
                                         {"c", (gbxml / "paquete.oZUK").string(), conIntercambio.string()},
                                         {gbxml, std::chrono::seconds(120), true, true});
  EXPECT_TRUE(zuk.Correcto()) << zuk.error << "\n" << zuk.errores;
}

}  // namespace
