// The building as a certifier builds it, in any order: the use chosen on the
// main window is the use rated, whatever page is shown after it (every use
// of the main window's list, with "Global" never shown, shown first or shown
// after the systems), and a save keeps it; a heater or boiler never delivers
// more than its capacity, nor more than its fuel through its own curve read
// up to full load, the rest uncovered and named; an undersized plant
// certifies with its uncovered share named.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/tests/recorrido/recorrido_prueba.h"

namespace {

namespace fs = std::filesystem;
using recorrido::Figuras;
using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// The program's pieces and the main window on screen for one road (the
// cases are plain tests of the suite, so the road is an object of its own).
class Certificador : public recorrido::PruebaRecorrido {
 public:
  Certificador() { SetUp(); }
  ~Certificador() override { TearDown(); }
  void TestBody() override {}

  using PruebaRecorrido::Activo;
  using PruebaRecorrido::form;
  using PruebaRecorrido::host;
  using PruebaRecorrido::Mensajes;

  // A fixture of the roads opened with "Abrir", with no box.
  // (the question about the changes of the project open answered "No").
  void Abrir(const std::string& fixture, const std::string& copia) {
    ASSERT_NO_FATAL_FAILURE(AbrirFichero(recorrido::CopiarFixture(fixture, copia)));
    ASSERT_TRUE(host.mensajes.empty()) << Mensajes();
  }
  void AbrirFichero(const fs::path& fichero) {
    const bool cambios = form->ProyectoModificado();
    host.Limpiar();
    if (cambios) host.Responder(rtl::Respuesta::No);
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    if (cambios && !host.mensajes.empty() && host.mensajes[0].texto.find("cambios sin guardar") != std::string::npos)
      host.mensajes.erase(host.mensajes.begin());
  }

  // The use item `uso` of the main window's list, chosen on the "Titulo"
  // tab; the question about deleting the systems answered "Yes".
  void ElegirUso(int uso) {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet5) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    }
    const bool cambiaDeClase = (Activo().GetDatosGenerales().PerfilUso >= 3) != (uso >= 3);
    if (cambiaDeClase && Activo().NumSistemasResidenciales() > 0) host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(ElegirItem(form->CBUso, uso));
    ASSERT_EQ(Activo().GetDatosGenerales().PerfilUso, uso);
  }

  // "Con equipos por defecto" of the "Titulo" tab, unticked as the user does.
  void SinEquiposPorDefecto() {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet5) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    }
    if (form->CBModoCalculoInstDefecto->Checked()) {
      ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
    }
    ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "NO");
  }

  // The boxes shown since the last Limpiar whose text holds `parte`.
  std::vector<std::string> Cajas(const std::string& parte) const {
    std::vector<std::string> v;
    for (const auto& m : host.mensajes)
      if (m.texto.find(parte) != std::string::npos) v.push_back(m.texto);
    return v;
  }

  // Types into an edit of a window and leaves it as the user's Tab does.
  static void Teclear(ui::TForm& f, const char* nombre, const std::string& texto) {
    ui::TEdit* e = f.Buscar<ui::TEdit>(nombre);
    ASSERT_NE(e, nullptr) << nombre;
    ASSERT_TRUE(ui::prueba::AlAlcance(e)) << nombre;
    ASSERT_TRUE(ui::prueba::Escribir(e, texto)) << nombre << " " << e->Text();
    ui::prueba::Salir(e);
  }

  // In "Equipos": a click on node `nodo` of the tree.
  static bool Clic(TTEquipos& v, int nodo) {
    if (nodo >= v.LVSistemas->Items->Count()) return false;
    return ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(nodo));
  }
  // "Eliminar" of every system, each answered "Yes".
  void EliminarTodos(TTEquipos& v) {
    while (Activo().NumSistemasResidenciales() > 0) {
      const int n = Activo().NumSistemasResidenciales();
      ASSERT_TRUE(Clic(v, 1));
      host.Responder(rtl::Respuesta::Yes);
      ASSERT_TRUE(Pulsar(v.BBEliminaServicio));
      ASSERT_EQ(Activo().NumSistemasResidenciales(), n - 1);
    }
  }
  // From the tree's root, "Crear instalación" of the service item, the
  // typology by its text (when the group offers it) and the generator kind.
  static void Crear(TTEquipos& v, int servicio, const std::string& tipologia, const std::string& tipo) {
    ASSERT_TRUE(Clic(v, 0));
    ASSERT_TRUE(ElegirItem(v.RGTipoServicio, servicio));
    if (v.RGTipologiaInstalacion->Visible()) {
      int item = -1;
      for (int k = 0; k < v.RGTipologiaInstalacion->Items->Count(); ++k)
        if (v.RGTipologiaInstalacion->Items->Strings(k) == tipologia) item = k;
      ASSERT_GE(item, 0) << tipologia;
      ASSERT_TRUE(ElegirItem(v.RGTipologiaInstalacion, item));
    }
    ASSERT_TRUE(ElegirItem(v.CBRaiz, tipo)) << tipo;
    ASSERT_TRUE(Pulsar(v.BitBtn3));
  }

  // The results window of "Certificación", however it is reached: the run
  // complete, `leer` looking at it, then back to the main window.
  std::function<void(ui::TForm&)> Resultados(const std::function<void(TResultadosT&)>& leer) {
    return [this, leer](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      if (leer) {
        ASSERT_NO_FATAL_FAILURE(leer(r));
      }
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    };
  }
  // "Global" shown and left, as the router shows the building window.
  static std::function<void(ui::TForm&)> VerGlobal(ui::TTabSheet* TDefEdificio::*siguiente) {
    return [siguiente](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      if (ed.PageControl2->ActivePage() != ed.TabSheet1) {
        ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
      }
      ASSERT_TRUE(ElegirPagina(ed.*siguiente));
    };
  }
};

// --- The use chosen is the use rated ---------------------------------------------------

// The orders a certifier may take after choosing the use.
enum class Orden { SoloPrincipal, GlobalAntes, GlobalDespues };
const char* Nombre(Orden o) {
  return o == Orden::SoloPrincipal ? "sin «Global»" : o == Orden::GlobalAntes ? "«Global» antes" : "«Global» después";
}

// What a road rates: the summary of "Certificación" and the hot-water
// demand and fuel of the run.
struct Calificado {
  Figuras figuras;
  double demandaACS = 0, consumoACS = 0;
  int tipologias = -1, viviendas = -1;
};

// The block of dwellings with use `uso` chosen on the main window, its
// systems made anew in "Equipos" (a split and an individual water heater;
// the block itself keeps its central plant),
// "Global" shown as `orden` says, then "Certificación".
Calificado Certificar(Certificador& c, int uso, Orden orden) {
  Calificado k;
  c.Abrir("bloque_viviendas.xml", "como_uso.xml");
  c.ElegirUso(uso);
  auto sistemas = [&](TTEquipos& v) {
    // The block keeps its central plant (its dwelling types each need their
    // own units of an individual system).
    if (uso == 1) return;
    c.EliminarTodos(v);
    Certificador::Crear(v, 0, "Individual/Vivienda", "Equipo Split");
    Certificador::Crear(v, 3, "Individual/Vivienda", "1 Calentador");
    EXPECT_EQ(c.Activo().NumSistemasResidenciales(), 2);
  };
  auto leer = [&](TResultadosT& r) { k.figuras = recorrido::Leer(r); };
  AlMostrarModal modal;
  std::vector<std::string> esperados;
  if (orden == Orden::GlobalAntes) {
    modal.Luego("DefEdificio", Certificador::VerGlobal(&TDefEdificio::TSEquipos));
    esperados.push_back("DefEdificio");
  }
  modal.Luego("TEquipos", [&, orden](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_NO_FATAL_FAILURE(sistemas(v));
    ASSERT_TRUE(ElegirPagina(orden == Orden::GlobalDespues ? v.TSGlobales : v.TSResultados));
  });
  esperados.push_back("TEquipos");
  if (orden == Orden::GlobalDespues) {
    modal.Luego("DefEdificio", Certificador::VerGlobal(&TDefEdificio::TSResultados));
    esperados.push_back("DefEdificio");
  }
  modal.Luego("ResultadosT", c.Resultados(leer));
  esperados.push_back("ResultadosT");
  EXPECT_TRUE(ElegirPagina(orden == Orden::GlobalAntes ? c.form->TSGlobales : c.form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), esperados) << c.Mensajes();
  const BaseCalculo b = c.Activo().GetCalculo()->Base();
  k.demandaACS = b.DemandaAnualACS;
  for (std::size_t m = 1; m <= 12; ++m) k.consumoACS += b.GasNaturalACS[m] + b.ElecEquiposACS[m] + b.GLPACS[m];
  const Ventilacion v = c.Activo().GetVentilacion();
  k.tipologias = v.UltimaTipologia + 1;
  k.viviendas = v.NumeroViviendas();
  return k;
}

// The hot water of the dwellings the use holds, by hand: each type's
// dwellings × the occupants of its double bedrooms × 28 litres a day, the
// block's centralisation factor, heated from the month's mains temperature
// to 60 ºC.
double DemandaACSAMano(const Edificio& e, int uso) {
  const Ventilacion v = e.GetVentilacion();
  double personas = 0;
  int viviendas = 0;
  const int tipos = uso == 1 ? Ventilacion::NumTipologias : 1;
  for (int t = 0; t < tipos; ++t) {
    const int n = uso == 1 ? v.N_viviendas[static_cast<std::size_t>(t)] : 1;
    personas += n * resultados::OcupantesPorDormitorios(v.N_dormitorios_dobles[static_cast<std::size_t>(t)]);
    viviendas += n;
  }
  const double factor = viviendas <= 3 ? 1.0 : viviendas <= 10 ? 0.95 : viviendas <= 20 ? 0.90 : 0.85;
  const double litros = personas * 28.0 * factor;
  const CondicionesLocalidad cl = e.GetCondicionesLocalidad();
  const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double demanda = 0;
  for (std::size_t m = 0; m < 12; ++m) demanda += dias[m] * litros * 4.184 * (60.0 - cl.TempAguaRed[m]) / 3600.0;
  return demanda;
}

TEST(ComoLoConstruyeElCertificador, CadaUsoDeLaListaSeCalificaIgualSeaCualSeaElOrdenDeLasPaginas) {
  Certificador c;
  const int usos = c.form->CBUso->Items->Count();
  ASSERT_EQ(usos, 16);
  for (int uso = 0; uso < usos; ++uso) {
    const std::string texto = c.form->CBUso->Items->Strings(uso);
    SCOPED_TRACE(texto);
    std::vector<Calificado> k;
    for (Orden o : {Orden::SoloPrincipal, Orden::GlobalAntes, Orden::GlobalDespues}) {
      SCOPED_TRACE(Nombre(o));
      k.push_back(Certificar(c, uso, o));
      ASSERT_FALSE(HasFatalFailure());
      ASSERT_GT(k.back().demandaACS, 0.0) << c.Mensajes();
    }
    for (std::size_t i = 1; i < k.size(); ++i) {
      EXPECT_EQ(k[i].figuras, k[0].figuras) << Nombre(Orden(i)) << ": " << k[i].figuras << "\n"
                                            << Nombre(Orden::SoloPrincipal) << ": " << k[0].figuras;
      EXPECT_NEAR(k[i].demandaACS, k[0].demandaACS, 1e-4 * k[0].demandaACS) << Nombre(Orden(i));
      EXPECT_NEAR(k[i].consumoACS, k[0].consumoACS, 1e-4 * k[0].consumoACS) << Nombre(Orden(i));
    }
    if (uso <= 2) {
      // The use's dwellings: one of one type for a single dwelling and one
      // inside a block, the block's fifteen of two types otherwise, rated
      // as the hand working gives.
      EXPECT_EQ(k[0].tipologias, uso == 1 ? 2 : 1);
      EXPECT_EQ(k[0].viviendas, uso == 1 ? 15 : 1);
      const double demanda = DemandaACSAMano(c.Activo(), uso);
      EXPECT_NEAR(k[0].demandaACS, demanda, 0.005 * demanda);
    }
  }
}

// The road: «Vivienda dentro de un Bloque» on the main window, the
// systems, "Certificación" and "Guardar": the file keeps one dwelling of
// one type and reopens to the same figures.
TEST(ComoLoConstruyeElCertificador, UnaViviendaDelBloqueGuardadaSeReabreIgual) {
  Certificador c;
  const Calificado antes = Certificar(c, 2, Orden::SoloPrincipal);
  ASSERT_FALSE(HasFatalFailure());
  const fs::path fichero = recorrido::CarpetaDelPrograma() / "proyectos" / "como_uso_guardado.xml";
  c.host.FicheroGuardar(fichero.string());
  ASSERT_TRUE(Pulsar(c.form->SBGuardar));
  ASSERT_TRUE(fs::is_regular_file(fichero)) << c.Mensajes();
  const std::string texto = rtl::LeerFichero(fichero).value_or("");
  EXPECT_EQ(recorrido::Bloques(texto, "Tipologia").size(), 1u);
  c.AbrirFichero(fichero);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(c.host.mensajes.empty()) << c.Mensajes();
  EXPECT_EQ(c.Activo().GetVentilacion().NumeroViviendas(), 1);
  Figuras despues;
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", c.Resultados([&](TResultadosT& r) { despues = recorrido::Leer(r); }));
    ASSERT_TRUE(ElegirPagina(c.form->TSResultados));
  }
  EXPECT_EQ(despues, antes.figuras);
  EXPECT_NEAR(c.Activo().GetCalculo()->Base().DemandaAnualACS, antes.demandaACS, 1e-4 * antes.demandaACS);
}

// A file whose dwelling types its use does not hold (a save of an earlier
// release, where the main window's use left the block's fifteen dwellings
// in a single dwelling): named in the open's one message, taken as the use
// holds them, and rated as the main window's road rates it.
TEST(ComoLoConstruyeElCertificador, UnFicheroConViviendasQueSuUsoNoTieneSeNombraYSeCalificaComoSuUso) {
  Certificador c;
  const Calificado camino = Certificar(c, 2, Orden::SoloPrincipal);
  ASSERT_FALSE(HasFatalFailure());
  // The same building saved with the block's types, as an earlier release
  // saved it.
  const fs::path guardado = recorrido::CarpetaDelPrograma() / "proyectos" / "como_uso_anterior.xml";
  c.host.FicheroGuardar(guardado.string());
  ASSERT_TRUE(Pulsar(c.form->SBGuardar));
  std::string texto = rtl::LeerFichero(guardado).value_or("");
  const std::string una = "<Tipologias>" + recorrido::Bloques(texto, "Tipologias").at(0) + "</Tipologias>";
  const std::string bloque = rtl::LeerFichero(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures/bloque_viviendas.xml")
                                 .value_or("");
  const std::string quince = "<Tipologias>" + recorrido::Bloques(bloque, "Tipologias").at(0) + "</Tipologias>";
  ASSERT_NE(texto.find(una), std::string::npos);
  texto.replace(texto.find(una), una.size(), quince);
  ASSERT_TRUE(rtl::EscribirFicheroSeguro(guardado, texto));
  c.AbrirFichero(guardado);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::string> cajas = c.Cajas("«Nº de viviendas»");
  ASSERT_EQ(cajas.size(), 1u) << c.Mensajes();
  EXPECT_NE(cajas[0].find("«Nº de viviendas»: el fichero da 15 viviendas de 2 tipos y el uso «Vivienda dentro de un "
                          "Bloque» es una sola vivienda; se toma una vivienda del tipo A, como la página «Global»"),
            std::string::npos)
      << cajas[0];
  EXPECT_EQ(c.Activo().GetVentilacion().NumeroViviendas(), 1);
  EXPECT_EQ(c.Activo().GetVentilacion().UltimaTipologia, 0);
  Figuras leidas;
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", c.Resultados([&](TResultadosT& r) { leidas = recorrido::Leer(r); }));
    ASSERT_TRUE(ElegirPagina(c.form->TSResultados));
  }
  EXPECT_EQ(leidas, camino.figuras);
}

// --- An undersized plant certifies ------------------------------------------------------

// A central hot-water plant of the block as the window makes it: its service
// ("ACS" or "ACS + Calefacción"), its generator kind and the store its panel
// offers, fed from the mains.
struct Planta {
  int servicio;  // item of "Añadir tipo de servicio"
  std::string tipo, caja, distribucion;
};
std::ostream& operator<<(std::ostream& os, const Planta& p) {
  return os << (p.servicio == 3 ? "ACS" : "ACS+Calefacción") << " «" << p.tipo << "» " << p.distribucion;
}

// Every such plant the two panels offer.
std::vector<Planta> PlantasCentrales() {
  std::vector<Planta> r;
  auto anadir = [&](int servicio, const std::vector<instal::EsquemaPanelACS>& esquemas) {
    for (const instal::EsquemaPanelACS& e : esquemas) {
      if (!e.alimentacion.empty() && e.alimentacion != "Alimentación agua red") continue;
      const bool repetida = std::any_of(r.begin(), r.end(), [&](const Planta& p) {
        return p.servicio == servicio && p.tipo == e.seleccion && p.distribucion == e.distribucion;
      });
      if (!repetida) r.push_back({servicio, e.seleccion, e.cajaDistribucion, e.distribucion});
    }
  };
  anadir(3, instal::EsquemasPanelACS("Centralizada/Bloque", 1));
  anadir(4, instal::EsquemasPanelMixto("Centralizada/Bloque", 1));
  return r;
}

// In "Equipos": the block's systems replaced by a central heat pump for the
// rest of the services and the plant (system 2), its store chosen.
void HacerPlanta(Certificador& c, TTEquipos& v, const Planta& p) {
  ASSERT_NO_FATAL_FAILURE(c.EliminarTodos(v));
  ASSERT_NO_FATAL_FAILURE(Certificador::Crear(v, p.servicio == 3 ? 0 : 1, "Centralizada/Edificio", "1 BC aire-agua"));
  ASSERT_NO_FATAL_FAILURE(Certificador::Crear(v, p.servicio, "Centralizada/Edificio", p.tipo));
  ASSERT_EQ(c.Activo().NumSistemasResidenciales(), 2);
  ASSERT_TRUE(Certificador::Clic(v, 4));
  if (!p.caja.empty()) {
    auto* caja = v.Buscar<ui::TComboBox>(p.caja);
    ASSERT_NE(caja, nullptr) << p.caja;
    if (caja->Text() != p.distribucion) {
      ASSERT_TRUE(ElegirItem(caja, p.distribucion)) << p.caja;
    }
  }
  EXPECT_EQ(c.Activo().GetSistemaResidencial(1)->GetInstalaciones(0)->Distribucion,
            p.distribucion.empty() ? c.Activo().GetSistemaResidencial(1)->GetInstalaciones(0)->Distribucion
                                   : p.distribucion);
}

// What a certification without default equipment of a plant too small for
// the block shows: it certifies (no «Es un error del programa»), the results
// give each service's uncovered share the run left, the message after it
// names every share above 5 % with the systems that left it and their kind
// (a store may carry a small plant's hot water through the day, leaving the
// heating of a combined one), and what the plant delivered, with what it
// left, is what it was handed and its losses.
void CertificaConLoQueNoCubre(Certificador& c, const std::string& resultados) {
  EXPECT_TRUE(c.Cajas("Es un error del programa").empty()) << c.Mensajes();
  ASSERT_TRUE(c.Activo().TieneResultados()) << c.Mensajes();
  const BaseCalculo b = c.Activo().GetCalculo()->Base();
  ASSERT_GT(b.DemandaAnualACS, 0.0f);
  const std::array<instal::CoberturaServicio, 3> servicios = instal::CoberturaServicios(c.Activo());
  const std::vector<std::string> avisos = c.Cajas("Los sistemas no cubren toda la demanda");
  bool nombrado = false;
  for (const instal::CoberturaServicio& s : servicios) {
    if (!(s.demanda > 0.0f)) continue;
    EXPECT_NE(resultados.find(std::string(s.servicio) + " " + instal::TextoPorcentaje(s.Porcentaje())),
              std::string::npos)
        << resultados;
    if (s.Porcentaje() <= instal::kPorcentajeNoCubiertoAviso) continue;
    nombrado = true;
    ASSERT_EQ(avisos.size(), 1u) << c.Mensajes();
    EXPECT_NE(avisos[0].find(std::string("- ") + s.servicio + ": el " + instal::TextoPorcentaje(s.Porcentaje()) +
                             " de la demanda queda sin cubrir"),
              std::string::npos)
        << avisos[0];
    for (const instal::CoberturaServicio::Parte& parte : s.sistemas)
      EXPECT_NE(avisos[0].find("«" + parte.sistema + "» («" + parte.generador + "»)"), std::string::npos)
          << avisos[0];
  }
  EXPECT_TRUE(nombrado || avisos.empty()) << c.Mensajes();
  SistemaResidencial& sis = *c.Activo().GetSistemaResidencial(1);
  Instalaciones& i = *sis.GetInstalaciones(0);
  const auto& cobertura = c.Activo().GetCalculo()->CoberturaSistemas().at(1);
  const double entregado = instal::ProduccionACS(i) + instal::ProduccionACS2(i) + i.CalorDepositosACS;
  EXPECT_NEAR(entregado + cobertura.noCubierta[0], cobertura.carga[0] + instal::PerdidaACS(i) - i.SolarACS,
              0.005 * b.DemandaAnualACS);
}

// Each central plant made while "Global" holds one dwelling of one type, the
// block's forty dwellings typed after it: sized for one dwelling's draw, it
// serves forty.
TEST(ComoLoConstruyeElCertificador, CentralHechaAntesDelNumeroDeViviendasCertificaConLoQueNoCubre) {
  const std::vector<Planta> plantas = PlantasCentrales();
  ASSERT_GE(plantas.size(), 6u);
  for (const Planta& p : plantas) {
    SCOPED_TRACE(::testing::PrintToString(p));
    Certificador c;
    c.Abrir("bloque_viviendas.xml", "como_central_antes.xml");
    ASSERT_NO_FATAL_FAILURE(c.SinEquiposPorDefecto());
    std::string resultados;
    AlMostrarModal modal;
    auto global = [&c](const char* viviendas, ui::TTabSheet* TDefEdificio::*siguiente) {
      return [&c, viviendas, siguiente](ui::TForm& f) {
        auto& ed = dynamic_cast<TDefEdificio&>(f);
        if (ed.PageControl2->ActivePage() != ed.TabSheet1) {
          ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
        }
        if (ed.CBTipologia->ItemIndex() != 0) {
          ASSERT_TRUE(ElegirItem(ed.CBTipologia, "1"));
        }
        ASSERT_NO_FATAL_FAILURE(Certificador::Teclear(ed, "ENViviendas", viviendas));
        c.host.Limpiar();
        ASSERT_TRUE(ElegirPagina(ed.*siguiente));
      };
    };
    modal.Luego("DefEdificio", global("1", &TDefEdificio::TSEquipos));
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_EQ(c.Activo().GetVentilacion().NumeroViviendas(), 1);
      ASSERT_NO_FATAL_FAILURE(HacerPlanta(c, v, p));
      ASSERT_TRUE(ElegirPagina(v.TSGlobales));
    });
    modal.Luego("DefEdificio", global("40", &TDefEdificio::TSResultados));
    modal.Luego("ResultadosT", c.Resultados([&](TResultadosT& r) { resultados = r.LabelNoCubierta->Caption(); }));
    ASSERT_TRUE(ElegirPagina(c.form->TSGlobales));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"DefEdificio", "TEquipos", "DefEdificio", "ResultadosT"}))
        << c.Mensajes();
    EXPECT_EQ(c.Activo().GetVentilacion().NumeroViviendas(), 40);
    CertificaConLoQueNoCubre(c, resultados);
  }
}

// Each central plant of the block with its generators typed at a tenth of
// the power the window proposes (a heat pump's electric power with it).
TEST(ComoLoConstruyeElCertificador, CentralALaDecimaPartePropuestaCertificaConLoQueNoCubre) {
  const std::vector<Planta> plantas = PlantasCentrales();
  ASSERT_GE(plantas.size(), 6u);
  for (const Planta& p : plantas) {
    SCOPED_TRACE(::testing::PrintToString(p));
    Certificador c;
    c.Abrir("bloque_viviendas.xml", "como_central_decima.xml");
    ASSERT_NO_FATAL_FAILURE(c.SinEquiposPorDefecto());
    std::string resultados;
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_NO_FATAL_FAILURE(HacerPlanta(c, v, p));
      const std::string suf = p.servicio == 3 ? "ACS" : "Mixto";
      Instalaciones& i = *c.Activo().GetSistemaResidencial(1)->GetInstalaciones(0);
      // Typed as a certifier would: the heat and electric powers of a heat
      // pump in turns (half, a quarter, a tenth), so that their ratio stays a
      // performance the window accepts at every step.
      struct Campo {
        std::string edit;
        float Instalaciones::*campo;
        float propuesta;
      };
      std::vector<Campo> campos;
      if (p.tipo != "1 BC aire-agua") {
        const bool caldera = p.tipo == "1 Caldera";
        float Instalaciones::*q = caldera ? &Instalaciones::QcalorCaldera1 : &Instalaciones::QcalorCaldera2;
        campos.push_back({"EditQcalor" + suf + (caldera ? "" : "2"), q, i.*q});
      }
      std::vector<Campo> bomba;
      if (p.tipo != "1 Caldera")
        bomba = {{"EditCalor" + suf, &Instalaciones::QcalorBC1, i.QcalorBC1},
                 {"EditWe" + suf, &Instalaciones::WeCalor1, i.WeCalor1}};
      auto teclear = [&](const Campo& k, float factor) {
        ASSERT_GT(k.propuesta, 0.0f) << k.edit;
        ASSERT_NO_FATAL_FAILURE(
            Certificador::Teclear(v, k.edit.c_str(), rtl::FormatDecimals(k.propuesta * factor, 2, ',')));
        EXPECT_NEAR(i.*k.campo, k.propuesta * factor, 0.006f) << k.edit << c.Mensajes();
      };
      for (const Campo& k : campos) ASSERT_NO_FATAL_FAILURE(teclear(k, 0.1f));
      for (float factor : {0.5f, 0.25f, 0.1f})
        for (const Campo& k : bomba) ASSERT_NO_FATAL_FAILURE(teclear(k, factor));
      c.host.Limpiar();
      ASSERT_TRUE(ElegirPagina(v.TSResultados));
    });
    modal.Luego("ResultadosT", c.Resultados([&](TResultadosT& r) { resultados = r.LabelNoCubierta->Caption(); }));
    ASSERT_TRUE(ElegirPagina(c.form->TSEquipos));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT"})) << c.Mensajes();
    CertificaConLoQueNoCubre(c, resultados);
  }
}

// Each central plant of the block with a boiler, the boiler typed at the top
// its box takes (99 999 kW): the run certifies; a plant the window takes is
// never rated as a fault of the program.
TEST(ComoLoConstruyeElCertificador, CentralConSuCalderaAlTopeDeSuCajaCertifica) {
  int calderas = 0;
  for (const Planta& p : PlantasCentrales()) {
    if (p.tipo.find("Caldera") == std::string::npos) continue;
    SCOPED_TRACE(::testing::PrintToString(p));
    Certificador c;
    c.Abrir("bloque_viviendas.xml", "como_central_tope.xml");
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_NO_FATAL_FAILURE(HacerPlanta(c, v, p));
      const bool caldera = p.tipo == "1 Caldera";
      const std::string edit = std::string("EditQcalor") + (p.servicio == 3 ? "ACS" : "Mixto") + (caldera ? "" : "2");
      c.host.Limpiar();
      ASSERT_NO_FATAL_FAILURE(Certificador::Teclear(v, edit.c_str(), "99999"));
      EXPECT_TRUE(c.host.mensajes.empty()) << c.Mensajes();
      const Instalaciones& i = *c.Activo().GetSistemaResidencial(1)->GetInstalaciones(0);
      EXPECT_EQ(caldera ? i.QcalorCaldera1 : i.QcalorCaldera2, 99999.0f);
      ASSERT_TRUE(ElegirPagina(v.TSResultados));
    });
    modal.Luego("ResultadosT", c.Resultados(nullptr));
    ASSERT_TRUE(ElegirPagina(c.form->TSEquipos));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT"})) << c.Mensajes();
    EXPECT_TRUE(c.Cajas("Es un error del programa").empty()) << c.Mensajes();
    EXPECT_TRUE(c.Activo().TieneResultados()) << c.Mensajes();
    ++calderas;
  }
  EXPECT_GE(calderas, 4) << "the boiler and the heat pump's boiler of both panels";
}

// --- No generator delivers more than its capacity --------------------------------------

// The part-load curve of an installation's boiler as its record holds it.
double Curva(const Instalaciones& i, double x) { return i.cC0 + i.cC1 * x + i.cC2 * x * x + i.cC3 * x * x * x; }
// Its lowest and highest value up to full load.
std::pair<double, double> CurvaHastaPlenaCarga(const Instalaciones& i) {
  double lo = 1e9, hi = -1e9;
  for (int k = 0; k <= 1000; ++k) {
    const double c = Curva(i, k / 1000.0);
    lo = std::min(lo, c);
    hi = std::max(hi, c);
  }
  return {lo, hi};
}

// A series of the first zone (kWh, or W for the heating) as it stands.
std::vector<double> Horas(Edificio& e, instal::SalidaInstalacion s, double escala) {
  const ::SerieHoraria& v = instal::Serie(*e.GetRecinto(0), s);
  std::vector<double> r(8761, 0.0);
  for (std::size_t h = 1; h <= 8760; ++h) r[h] = v[h] * escala;
  return r;
}

// In "Equipos": the installation of system `sistema` (from 1) shown, its
// boiler type chosen by the panel's item `tipo` and its power typed.
void TipoYPotencia(Certificador& c, TTEquipos& v, int sistema, const char* caja, int tipo, const char* edit,
                   float potencia) {
  ASSERT_TRUE(Certificador::Clic(v, 2 * sistema));
  auto* cb = v.Buscar<ui::TComboBox>(caja);
  ASSERT_NE(cb, nullptr) << caja;
  ASSERT_TRUE(ui::prueba::AlAlcance(cb)) << caja;
  ASSERT_TRUE(ElegirItem(cb, tipo)) << caja;
  ASSERT_NO_FATAL_FAILURE(Certificador::Teclear(v, edit, rtl::FormatDecimals(potencia, 2, ',')));
  const Instalaciones& i = *c.Activo().GetSistemaResidencial(sistema - 1)->GetInstalaciones(0);
  ASSERT_NEAR(i.QcalorCaldera1, potencia, 0.006f) << edit;
}

// In "Equipos": every pump flow of the pump table that the installation of
// system `sistema` (from 1) shows typed as `caudal` l/h, so that the
// temperature drops the window works out from a typed power stay small.
void CaudalesBombas(TTEquipos& v, int sistema, const char* caudal) {
  ASSERT_TRUE(Certificador::Clic(v, 2 * sistema));
  int escritos = 0;
  for (int fila = 1; fila <= 6; ++fila) {
    const std::string nombre = "E_" + std::to_string(fila) + "1";
    auto* e = v.Buscar<ui::TEdit>(nombre);
    if (e == nullptr || !ui::prueba::AlAlcance(e) || !e->Enabled() || e->ReadOnly()) continue;
    ASSERT_NO_FATAL_FAILURE(Certificador::Teclear(v, nombre.c_str(), caudal));
    ++escritos;
  }
  ASSERT_GT(escritos, 0);
}

// "Equipos" opened, `cambios` made there, then "Certificación" from it.
void CertificarTrasCambios(Certificador& c, const std::function<void(TTEquipos&)>& cambios) {
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_NO_FATAL_FAILURE(cambios(v));
    c.host.Limpiar();
    ASSERT_TRUE(ElegirPagina(v.TSResultados));
  });
  modal.Luego("ResultadosT", c.Resultados(nullptr));
  ASSERT_TRUE(ElegirPagina(c.form->TSEquipos));
  ASSERT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT"})) << c.Mensajes();
  ASSERT_TRUE(c.Activo().TieneResultados());
  EXPECT_TRUE(c.Cajas("Es un error del programa").empty()) << c.Mensajes();
}

// The factors of the hour's peak load the generators are given.
constexpr float kFactores[] = {0.25f, 0.5f, 1.0f, 2.0f};

// A single dwelling without default equipment, its hot water a water heater
// and its heating a boiler, each of every type the panels list, given 0,25,
// 0,5, 1 and 2 times its peak hour's load: the heater delivers each hour its
// load up to its power and burns for it what its efficiency and its own
// curve at that load over its power (at most 1) give, by a hand working
// over the hours' loads; the boiler never delivers more in an hour than its
// power, nor over the year more than its fuel through its curve up to full
// load; what they leave is uncovered and named.
TEST(ComoLoConstruyeElCertificador, CalentadorYCalderaNoEntreganMasQueSuPotenciaNiQueSuCombustible) {
  Certificador c;
  c.Abrir("bloque_viviendas.xml", "como_curvas.xml");
  c.ElegirUso(0);
  ASSERT_NO_FATAL_FAILURE(c.SinEquiposPorDefecto());
  // The loads of the hours, with generators that cover them.
  ASSERT_NO_FATAL_FAILURE(CertificarTrasCambios(c, [&](TTEquipos& v) {
    ASSERT_NO_FATAL_FAILURE(c.EliminarTodos(v));
    ASSERT_NO_FATAL_FAILURE(Certificador::Crear(v, 1, "Individual/Vivienda", "Equipo Split"));
    ASSERT_NO_FATAL_FAILURE(Certificador::Crear(v, 2, "Individual/Vivienda", "1 Caldera"));
    ASSERT_NO_FATAL_FAILURE(Certificador::Crear(v, 3, "Individual/Vivienda", "1 Calentador"));
    ASSERT_EQ(c.Activo().NumSistemasResidenciales(), 3);
    ASSERT_EQ(c.Activo().GetSistemaResidencial(2)->GetInstalaciones(0)->Distribucion2, "Directo");
    // Four times the proposal, the pumps' flows raised with it.
    const float propuesta = c.Activo().GetSistemaResidencial(1)->GetInstalaciones(0)->QcalorCaldera1;
    ASSERT_NO_FATAL_FAILURE(CaudalesBombas(v, 2, "20000"));
    ASSERT_NO_FATAL_FAILURE(TipoYPotencia(c, v, 2, "CBTipoCalderaCale", 0, "EditQcalorCale", 4.0f * propuesta));
    ASSERT_NO_FATAL_FAILURE(TipoYPotencia(c, v, 3, "CBTipoCalderaACS", 0, "EditQcalorACS", 500.0f));
  }));
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<double> acs = Horas(c.Activo(), instal::ACSEntregadaHora, 1.0);
  const std::vector<double> calor = Horas(c.Activo(), instal::CalefaccionEntregadaHora, 0.001);
  const double picoACS = *std::max_element(acs.begin(), acs.end());
  const double picoCalor = *std::max_element(calor.begin(), calor.end());
  ASSERT_GT(picoACS, 0.1);
  ASSERT_GT(picoCalor, 1.0);
  ASSERT_LT(c.Activo().GetCalculo()->Base().NoCubiertaAnualCalefaccion, 1e-3f) << "the first boiler covers every hour";
  ASSERT_LT(c.Activo().GetCalculo()->Base().NoCubiertaAnualACS, 1e-3f) << "the first heater covers every hour";

  int tipos = 0;
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      tipos = dynamic_cast<TTEquipos&>(f).Buscar<ui::TComboBox>("CBTipoCalderaACS")->Items->Count();
      ASSERT_TRUE(ElegirPagina(dynamic_cast<TTEquipos&>(f).TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(c.form->TSEquipos));
  }
  ASSERT_EQ(tipos, 4);
  for (int tipo = 0; tipo < tipos; ++tipo) {
    for (float f : kFactores) {
      const float pACS = std::round(static_cast<float>(f * picoACS) * 100.0f) / 100.0f;
      const float pCalor = std::round(static_cast<float>(f * picoCalor) * 100.0f) / 100.0f;
      ASSERT_NO_FATAL_FAILURE(CertificarTrasCambios(c, [&](TTEquipos& v) {
        ASSERT_NO_FATAL_FAILURE(TipoYPotencia(c, v, 2, "CBTipoCalderaCale", tipo, "EditQcalorCale", pCalor));
        ASSERT_NO_FATAL_FAILURE(TipoYPotencia(c, v, 3, "CBTipoCalderaACS", tipo, "EditQcalorACS", pACS));
      }));
      Instalaciones& caldera = *c.Activo().GetSistemaResidencial(1)->GetInstalaciones(0);
      Instalaciones& calentador = *c.Activo().GetSistemaResidencial(2)->GetInstalaciones(0);
      SCOPED_TRACE(calentador.TipoGenerador1 + " × " + std::to_string(f));
      const BaseCalculo b = c.Activo().GetCalculo()->Base();

      // The heater by hand over the hours' loads.
      const double C = calentador.NEquipos * calentador.QcalorCaldera1;
      double entregado = 0, combustible = 0, sinCubrir = 0;
      for (std::size_t h = 1; h <= 8760; ++h) {
        if (!(acs[h] > 0.0)) continue;
        const double q = std::min(acs[h], C);
        entregado += q;
        sinCubrir += acs[h] - q;
        combustible += q / (calentador.RendCalor1 * Curva(calentador, std::min(acs[h] / C, 1.0)) * calentador.gC0);
      }
      EXPECT_NEAR(instal::ProduccionACS(calentador), entregado, 1e-3 * entregado);
      EXPECT_NEAR(instal::ConsumoACS(calentador), combustible, 1e-3 * combustible);
      EXPECT_NEAR(b.NoCubiertaAnualACS, sinCubrir, 1e-3 * entregado + 0.01);
      // Its efficiency within its curve up to full load (a biomass heater
      // never above its nominal one).
      const auto [minimo, maximo] = CurvaHastaPlenaCarga(calentador);
      const double eficiencia = instal::ProduccionACS(calentador) / instal::ConsumoACS(calentador);
      EXPECT_LE(eficiencia, calentador.RendCalor1 * calentador.gC0 * maximo * 1.0001);
      EXPECT_GE(eficiencia, calentador.RendCalor1 * calentador.gC0 * minimo * 0.9999);

      // The boiler: no hour above its power, the year within its curve.
      const double Cb = caldera.NEquipos * caldera.QcalorCaldera1;
      const std::vector<double> dada = Horas(c.Activo(), instal::CalefaccionEntregadaHora, 0.001);
      EXPECT_LE(*std::max_element(dada.begin(), dada.end()), Cb * 1.0001);
      const auto [bajo, alto] = CurvaHastaPlenaCarga(caldera);
      const double rendimiento = instal::ProduccionCalefaccion(caldera) / instal::ConsumoCalefaccion(caldera);
      EXPECT_LE(rendimiento, caldera.RendCalor1 * caldera.gC0 * alto * 1.0001);
      EXPECT_GE(rendimiento, caldera.RendCalor1 * caldera.gC0 * bajo * 0.9999);

      // What they leave, named after the certification.
      const std::vector<std::string> avisos = c.Cajas("Los sistemas no cubren toda la demanda");
      const float partes[2] = {100.0f * b.NoCubiertaAnualACS / b.DemandaAnualACS,
                               100.0f * b.NoCubiertaAnualCalefaccion / b.DemandaAnualCalefaccion};
      if (f < 1.0f) {
        EXPECT_GT(partes[0], instal::kPorcentajeNoCubiertoAviso);
      }
      if (f > 1.0f) {
        EXPECT_LT(partes[0], 1e-3f);
      }
      const char* const lineas[2] = {"- ACS: el ", "- calefacción: el "};
      const std::string sistemas[2] = {" de la demanda queda sin cubrir (sistema «" +
                                           c.Activo().GetSistemaResidencial(2)->GetNombre() + "» («1 Calentador»)",
                                       " de la demanda queda sin cubrir (sistema «" +
                                           c.Activo().GetSistemaResidencial(1)->GetNombre() + "» («1 Caldera»)"};
      for (int k = 0; k < 2; ++k) {
        if (partes[k] <= instal::kPorcentajeNoCubiertoAviso) continue;
        ASSERT_EQ(avisos.size(), 1u) << c.Mensajes();
        EXPECT_NE(avisos[0].find(lineas[k] + instal::TextoPorcentaje(partes[k]) + sistemas[k]), std::string::npos)
            << avisos[0];
      }
    }
  }
}

// The same for the shop's combined boiler («1 Caldera Mixta», hot water
// first; the one it proposes covers every hour): no hour above its power
// for both services, the year within its curve, what it leaves named.
TEST(ComoLoConstruyeElCertificador, CalderaMixtaNoEntregaMasQueSuPotenciaNiQueSuCombustible) {
  Certificador c;
  c.Abrir("local_comercial.xml", "como_curvas_mixta.xml");
  ASSERT_NO_FATAL_FAILURE(c.SinEquiposPorDefecto());
  ASSERT_NO_FATAL_FAILURE(CertificarTrasCambios(c, [&](TTEquipos& v) {
    ASSERT_NO_FATAL_FAILURE(c.EliminarTodos(v));
    ASSERT_NO_FATAL_FAILURE(Certificador::Crear(v, 1, "Individual/Vivienda", "Equipo Split"));
    ASSERT_NO_FATAL_FAILURE(Certificador::Crear(v, 4, "Individual/Vivienda", "1 Caldera Mixta"));
    ASSERT_EQ(c.Activo().NumSistemasResidenciales(), 2);
  }));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_LT(c.Activo().GetCalculo()->Base().NoCubiertaAnualCalefaccion, 1e-3f) << "the first boiler covers every hour";
  ASSERT_LT(c.Activo().GetCalculo()->Base().NoCubiertaAnualACS, 1e-3f);
  std::vector<double> carga = Horas(c.Activo(), instal::ACSEntregadaHora, 1.0);
  const std::vector<double> calor = Horas(c.Activo(), instal::CalefaccionEntregadaHora, 0.001);
  for (std::size_t h = 1; h <= 8760; ++h) carga[h] += calor[h];
  const double pico = *std::max_element(carga.begin(), carga.end());
  ASSERT_GT(pico, 1.0);
  for (int tipo = 0; tipo < 4; ++tipo) {
    for (float f : kFactores) {
      const float p = std::round(static_cast<float>(f * pico) * 100.0f) / 100.0f;
      ASSERT_NO_FATAL_FAILURE(CertificarTrasCambios(c, [&](TTEquipos& v) {
        ASSERT_NO_FATAL_FAILURE(TipoYPotencia(c, v, 2, "CBTipoCalderaMixto", tipo, "EditQcalorMixto", p));
      }));
      Instalaciones& i = *c.Activo().GetSistemaResidencial(1)->GetInstalaciones(0);
      SCOPED_TRACE(i.TipoGenerador1 + " × " + std::to_string(f));
      const double C = i.NEquipos * i.QcalorCaldera1;
      std::vector<double> dada = Horas(c.Activo(), instal::ACSEntregadaHora, 1.0);
      const std::vector<double> dadaCalor = Horas(c.Activo(), instal::CalefaccionEntregadaHora, 0.001);
      for (std::size_t h = 1; h <= 8760; ++h) dada[h] += dadaCalor[h];
      EXPECT_LE(*std::max_element(dada.begin(), dada.end()), C * 1.0001);
      const auto [bajo, alto] = CurvaHastaPlenaCarga(i);
      const double entregado = instal::ProduccionACS(i) + instal::ProduccionCalefaccion(i);
      const double combustible = instal::ConsumoACS(i) + instal::ConsumoCalefaccion(i);
      EXPECT_LE(entregado, combustible * i.RendCalor1 * i.gC0 * alto * 1.0001);
      EXPECT_GE(entregado, combustible * i.RendCalor1 * i.gC0 * bajo * 0.9999);
      const BaseCalculo b = c.Activo().GetCalculo()->Base();
      if (f < 1.0f) {
        const float parte = 100.0f * (b.NoCubiertaAnualACS + b.NoCubiertaAnualCalefaccion) /
                            (b.DemandaAnualACS + b.DemandaAnualCalefaccion);
        EXPECT_GT(parte, 0.0f);
        EXPECT_FALSE(c.Cajas("Los sistemas no cubren toda la demanda").empty()) << c.Mensajes();
      }
    }
  }
}

}  // namespace
