// Each generator measure of the improvement study built as a certifier
// builds it from its printed text: the figure the text names is typed into
// the systems window's own edit of a generator of that kind, the building is
// certified, and it rates as the study rated the measure. On the road's shop
// (a split heat pump heats and cools, a boiler makes the hot water) the
// heating and hot-water measures; on the block (no cooling system) the
// cooling ones. The solar measures on both: neither has collectors, so the
// share the text names is typed into the solar-thermal tab. The heat-recovery
// measures on the shop given an air-handling unit: the unit the text names
// fitted in the ventilation group.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/estudio_solar.h"
#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/model/gestor_edif_activo.h"
#include "app/reports/medidas/medidas_mejora.h"
#include "app/ui/results/reglas_mejoras.h"
#include "app/ui/results/tests/resultados_prueba.h"
#include "app/ui/systems/dbequipos.h"
#include "app/ui/systems/uequipos.h"
#include "app/ui/systems/ventilacion.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;
using resultados_prueba::VentanaResultadosTest;
using B = BaseCalculo;
using I = Instalaciones;
using Medida = EstudioMejoras::Medida;
using Servicio = EstudioMejoras::Servicio;

constexpr double kTolerancia = 0.01;
constexpr const char* kNombreSistema = "Medida";

// The generator's figure as the measure's text names it ("75%", "4,5").
std::string CifraDelTexto(const std::string& texto) {
  std::smatch m;
  if (!std::regex_search(texto, m, std::regex("estacional ([0-9]+(,[0-9]+)?%?)"))) return "";
  return m[1];
}

// The figure as the window's edit takes it: a percentage as its fraction
// ("75%" is typed 0,75: the edit takes efficiencies from 0,5 to 8).
std::string Tecleada(const std::string& cifra) {
  if (cifra.empty() || cifra.back() != '%') return cifra;
  const double v = rtl::ParseNumber(cifra.substr(0, cifra.size() - 1)).value_or(0) / 100.0;
  return rtl::FormatGeneral(v, 6);
}

// A solar measure's share as its text names it ("60" of "Aporte solar
// térmico 60%"): the per cent the systems window's share edit takes.
std::string CuotaDelTexto(const std::string& texto) {
  std::smatch m;
  if (!std::regex_search(texto, m, std::regex("Aporte solar térmico ([0-9]+(,[0-9]+)?)%"))) return "";
  return m[1];
}

// The column heading the trend tab shows over the measure.
std::string Cabecera(int n) {
  for (const reglas_mejoras::LineaMejoras& l : reglas_mejoras::kLineas) {
    if (l.tipo != reglas_mejoras::TipoLinea::Cabecera) continue;
    for (int c = 0; c < 4; ++c)
      if (l.medidas[static_cast<std::size_t>(c)] == n) return reglas_mejoras::TextoColumna(l, c);
  }
  return "";
}

// The generator a certifier builds for the measure in the systems window:
// its system, its kind and the edit and carrier list of its figure.
struct Unidad {
  const char* servicio;
  const char* seleccion;
  const char* tipologia;
  const char* edit;
  const char* caja;  // carrier list; none where the kind has its carrier
  float I::*campo;
};
Unidad UnidadDe(const Medida& m) {
  const bool electrico = std::string(m.combustible) == "Electricidad";
  switch (m.servicio) {
    case Servicio::Calefaccion:
      return {"Calefaccion", "Rend. estacional (refrigerante)", "Centralizada/Bloque", "ECaleRendCale",
              "CBCombEstCale", &I::RendCalorEst};
    case Servicio::Refrigeracion:
      return {"Refrigeracion", "Rend. estacional (refrigerante)", "Centralizada/Bloque", "ERefriRendRefri",
              "CBCombEstRefri", &I::RendFrioEst};
    default:
      // Hot water: an air-to-water heat pump given by its seasonal COP, or
      // a heater burning the measure's fuel as the water is drawn.
      if (electrico) return {"ACS", "1 BC aire-agua dedicada", "Individual/Vivienda", "EACSSCOP", nullptr, &I::SCOP};
      return {"ACS", "1 Calentador", "Individual/Vivienda", "EditRendACS", "RGACSCombBio", &I::RendCalor1};
  }
}

// The installation the window shows before the certifier types: every
// figure within its range, the efficiency still the window's own.
Instalaciones Inicial(const Unidad& u) {
  Instalaciones i;
  i.Seleccion = i.SeleccionLeida = u.seleccion;
  i.TipoInstalacionesG = u.tipologia;
  i.NEquipos = 1;
  i.RendCalorEst = i.RendFrioEst = i.RendACSEst = 0.9f;
  i.RendCalor1 = 0.9f;
  i.SCOP = 2.65f;
  i.CombEst = "Electricidad";
  i.TimpACS = 60;
  i.TimpCalor = 50;
  i.TimpFrio = 7;
  return i;
}

// How the building's own systems give way to the measure's: false when a
// system that serves the measure's service serves another one the model
// cannot keep apart.
bool QuitarServicio(Edificio& v, const Medida& m) {
  const char* servicio = m.servicio == Servicio::ACS           ? "ACS"
                         : m.servicio == Servicio::Calefaccion ? "Calefaccion"
                                                               : "Refrigeracion";
  for (int k = v.NumSistemasResidenciales() - 1; k >= 0; --k) {
    SistemaResidencial& s = *v.GetSistemaResidencial(k);
    const std::string tipo = s.GetTipoSistema();
    if (tipo == servicio) {
      v.BorrarSistemaResidencial(k);
    } else if (m.servicio == Servicio::Calefaccion && tipo == "Calefaccion+Refrigeracion") {
      // The heat pump keeps cooling.
      s.SetTipoSistema("Refrigeracion");
      s.SetSupCalefaccion(0);
    } else if (tipo.find(servicio) != std::string::npos) {
      return false;
    }
  }
  return true;
}

struct Cifras {
  bool calificado = false;
  double demandaCal = 0, demandaRef = 0, final = 0, primaria = 0, emisiones = 0;
  std::string letraPrimaria, letraEmisiones;
};

Cifras DelEstudio(const EstudioModificaciones& r, int n) {
  const auto k = static_cast<std::size_t>(n);
  return {!EstudioMejoras::SinCalificacion(r, n),
          r.DemandaCale()[k],
          r.DemandaRef()[k],
          r.EnergiaFinalTotalEsp()[k],
          r.EnergiaPrimariaTotal()[k],
          r.EmisionesTotal()[k],
          r.LetraEPriNoRTotales()[k],
          r.LetraEmisionesTotales()[k]};
}

// The certified building's rated totals, letters and final energy as the
// certificate totals it.
Cifras DeLaCertificacion(const Edificio& e) {
  const B& b = e.GetCalculo()->Base();
  const bool terciario = e.GetDatosGenerales().PerfilUso >= 3;
  return {b.TieneResultados(),
          b.DemandaCalefaccion[0],
          b.DemandaRefrigeracion[0],
          static_cast<double>(b.EnergiaNoRenovableCalefaccion) + b.EnergiaNoRenovableRefrigeracion +
              b.EnergiaNoRenovableACS + b.EFinalVentilacion[0] + (terciario ? b.EFinalIlu[0] : 0.0f),
          b.EPriNoRTotales,
          b.EmisionesTotales,
          b.LetraEPriNoRTotales,
          b.LetraEmisionesTotales};
}

// The certified variant `c` rates as the study's case `s`.
void ComoElEstudio(const Cifras& s, const Cifras& c) {
  ASSERT_TRUE(c.calificado);
  EXPECT_NEAR(s.demandaCal, c.demandaCal, kTolerancia);
  EXPECT_NEAR(s.demandaRef, c.demandaRef, kTolerancia);
  EXPECT_NEAR(s.final, c.final, kTolerancia);
  EXPECT_NEAR(s.primaria, c.primaria, kTolerancia);
  EXPECT_NEAR(s.emisiones, c.emisiones, kTolerancia);
  EXPECT_EQ(s.letraPrimaria, c.letraPrimaria);
  EXPECT_EQ(s.letraEmisiones, c.letraEmisiones);
}

class MedidaDesdeSuTexto : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_FALSE(principal::prueba::CarpetaCompletaDelPrograma().empty()) << "Faltan las tablas en " << PV_BIN_DIR;
  }
  void TearDown() override {
    equipos_.reset();
    VentanaResultadosTest::TearDown();
  }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  // A road project opened with the main window's "Abrir".
  void AbrirDelRecorrido(const char* fixture) {
    const fs::path carpeta = principal::prueba::CarpetaCompletaDelPrograma();
    AbrirPrincipal(carpeta);
    const fs::path fichero = carpeta / "proyectos" / fixture;
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / fixture, fichero,
                  fs::copy_options::overwrite_existing);
    host.FicheroAbrir(fichero.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBAbrir));
    ASSERT_EQ(form->NombreFichero, fichero.string());
    host.Limpiar();
  }

  // The systems window opened on the active building, the main window's list
  // showing the building being built as after its duplicate command.
  void AbrirEquipos() {
    const Edificio* variante = Gestor().activo;
    form->ActualizandoListaEdificios = "Si";
    form->MostrarListaEdificios();
    form->BotonesEdificios(Gestor().NumEdificios());
    form->ActualizandoListaEdificios = "No";
    ASSERT_EQ(Gestor().activo, variante);
    form->PaginaSiguiente = "Equipos";
    equipos_ = std::make_unique<TTEquipos>();
    equipos_->Show();
    ASSERT_EQ(Gestor().activo, variante);
  }

  // In the systems window on the active building: the measure's system
  // chosen in the tree, its carrier chosen and the figure typed into its
  // edit, as the certifier does; the window closed.
  void Teclear(const Medida& m, const Unidad& u, const std::string& cifra) {
    ASSERT_NO_FATAL_FAILURE(AbrirEquipos());
    // The tree: the building, then each system over its installation.
    int k = 0;
    while (k < Gestor().activo->NumSistemasResidenciales() &&
           Gestor().activo->GetSistemaResidencial(k)->GetNombre() != kNombreSistema)
      ++k;
    ASSERT_LT(k, Gestor().activo->NumSistemasResidenciales());
    ASSERT_GT(equipos_->LVSistemas->Items->Count(), 2 + 2 * k);
    ASSERT_TRUE(ui::prueba::ClicNodo(equipos_->LVSistemas, equipos_->LVSistemas->Items->Item(2 + 2 * k)));
    if (u.caja != nullptr) {
      auto* caja = equipos_->Buscar<ui::TComboBox>(u.caja);
      ASSERT_NE(caja, nullptr) << u.caja;
      ASSERT_TRUE(ui::prueba::ElegirItem(caja, std::string(m.combustible))) << u.caja << " " << m.combustible;
    }
    auto* edit = equipos_->Buscar<ui::TEdit>(u.edit);
    ASSERT_NE(edit, nullptr) << u.edit;
    ASSERT_TRUE(ui::prueba::Escribir(edit, cifra)) << u.edit;
    ui::prueba::Salir(edit);
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    equipos_.reset();
  }

  // The measure's hot-water heater built in the systems window on the active
  // building as a certifier builds a new one: on the building's node the
  // service "ACS", the typology "Individual/Vivienda", the kind "1 Calentador"
  // and "Crear instalación"; on the new system's panel the boiler type
  // "Biomasa", the measure's fuel, the efficiency and the power typed (none
  // for a `potencia` of 0: the window's own stays), and in its curves window
  // the efficiency made the same at every load (the part-load curve 1 + 0 x,
  // accepted); the window closed. Every other figure is the window's own.
  void CrearCalentador(const Medida& m, const Unidad& u, const std::string& cifra, float potencia) {
    ASSERT_NO_FATAL_FAILURE(AbrirEquipos());
    const int antes = Gestor().activo->NumSistemasResidenciales();
    ASSERT_TRUE(ui::prueba::ClicNodo(equipos_->LVSistemas, equipos_->LVSistemas->Items->Item(0)));
    ASSERT_TRUE(ui::prueba::ElegirItem(equipos_->RGTipoServicio, 3));  // "ACS"
    ASSERT_TRUE(ui::prueba::ElegirItem(equipos_->RGTipologiaInstalacion, 1));
    ASSERT_TRUE(ui::prueba::ElegirItem(equipos_->CBRaiz, std::string(u.seleccion)));
    ASSERT_TRUE(ui::prueba::Pulsar(equipos_->BitBtn3));
    ASSERT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    ASSERT_EQ(Gestor().activo->NumSistemasResidenciales(), antes + 1);
    auto* tipo = equipos_->Buscar<ui::TComboBox>("CBTipoCalderaACS");
    ASSERT_NE(tipo, nullptr);
    ASSERT_TRUE(ui::prueba::ElegirItem(tipo, "Biomasa"));
    auto* caja = equipos_->Buscar<ui::TComboBox>(u.caja);
    ASSERT_NE(caja, nullptr) << u.caja;
    ASSERT_TRUE(caja->Visible()) << u.caja;
    ASSERT_TRUE(ui::prueba::ElegirItem(caja, std::string(m.combustible))) << u.caja << " " << m.combustible;
    for (const auto& [nombre, texto] : {std::pair<const char*, std::string>{u.edit, cifra},
                                        {"EditQcalorACS", rtl::FormatGeneral(potencia, 6)}}) {
      if (texto == "0") continue;
      auto* edit = equipos_->Buscar<ui::TEdit>(nombre);
      ASSERT_NE(edit, nullptr) << nombre;
      ASSERT_TRUE(ui::prueba::Escribir(edit, texto)) << nombre;
      ui::prueba::Salir(edit);
    }
    ui::prueba::AlMostrarModal modal;
    modal.Luego("bdEquipos", [](ui::TForm& w) {
      auto& curvas = dynamic_cast<TbdEquipos&>(w);
      for (const auto& [nombre, texto] : {std::pair{"EcC0", "1"}, {"EcC1", "0"}, {"EcC2", "0"}, {"EcC3", "0"}}) {
        ASSERT_NE(curvas.Edicion(nombre), nullptr) << nombre;
        ASSERT_TRUE(ui::prueba::Escribir(curvas.Edicion(nombre), texto)) << nombre;
      }
      ASSERT_TRUE(ui::prueba::Pulsar(curvas.BitBtn28));  // "Aceptar cambios"
      if (curvas.Visible()) curvas.Close();
    });
    ASSERT_TRUE(ui::prueba::Pulsar(equipos_->SBCurvasACS));
    EXPECT_EQ(modal.Mostrados().size(), 1u);
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    equipos_.reset();
  }

  // The heater's power as a certifier sizes it for "potencia que cubra toda
  // la demanda": from the window's own, doubled until the certified
  // building leaves no hot water uncovered (its results say the share).
  void PotenciaQueCubre(const Medida& m, const Unidad& u, const std::string& cifra, float& potencia) {
    potencia = 0;
    float P = 0;
    for (int k = 0; k < 8 && potencia == 0; ++k, P *= 2) {
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
      ASSERT_TRUE(QuitarServicio(*Gestor().activo, m));
      host.Limpiar();
      ASSERT_NO_FATAL_FAILURE(CrearCalentador(m, u, cifra, P));
      const Edificio& a = *Gestor().activo;
      P = a.GetSistemaResidencial(a.NumSistemasResidenciales() - 1)->GetInstalaciones(0)->QcalorCaldera1;
      ASSERT_GT(P, 0.0f);
      Gestor().activo->InvalidarResultados();
      Certificacion certificacion;
      ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
          << ::testing::PrintToString(host.Textos());
      const Edificio& v = *Gestor().GetEdificio(GestorEdifActivo::NombresEdificios[2]);
      const instal::CoberturaServicio acs = instal::CoberturaServicios(v)[0];
      ASSERT_GT(acs.demanda, 0.0f);
      if (acs.noCubierta == 0.0f) potencia = P;
      ASSERT_TRUE(Gestor().EliminarEdificio(GestorEdifActivo::NombresEdificios[2]));
    }
    ASSERT_GT(potencia, 0.0f) << "ninguna potencia cubre la demanda de ACS";
  }

  // In the systems window on the active building (without collectors): its
  // hot-water installation chosen in the tree, the share typed into the
  // solar-thermal tab's «Fracción de aporte solar a la demanda de ACS (%)»;
  // the window closed.
  void TeclearAporteSolar(const std::string& cifra) {
    ASSERT_NO_FATAL_FAILURE(AbrirEquipos());
    const Edificio* variante = Gestor().activo;
    int k = 0;
    while (k < variante->NumSistemasResidenciales() &&
           variante->GetSistemaResidencial(k)->GetTipoSistema().find("ACS") == std::string::npos)
      ++k;
    ASSERT_LT(k, variante->NumSistemasResidenciales()) << "sin sistema de ACS";
    ASSERT_TRUE(ui::prueba::ClicNodo(equipos_->LVSistemas, equipos_->LVSistemas->Items->Item(2 + 2 * k)));
    ASSERT_TRUE(ui::prueba::ElegirPagina(equipos_->TabSheet3));
    auto* edit = equipos_->Buscar<ui::TEdit>("Editf");
    ASSERT_NE(edit, nullptr);
    ASSERT_FALSE(edit->ReadOnly()) << "sin captadores la fracción se escribe";
    ASSERT_TRUE(ui::prueba::Escribir(edit, cifra));
    ui::prueba::Salir(edit);
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    equipos_.reset();
  }

  // Each measure of `medidas` on the project: its case as the study runs
  // it, then its variant built from its text, five certified at a time.
  void Comprobar(const char* fixture, const std::vector<const Medida*>& medidas, std::set<int>& hechas) {
    SCOPED_TRACE(fixture);
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(fixture));
    std::vector<const Medida*> posibles;
    for (const Medida* m : medidas) {
      const std::unique_ptr<Edificio> copia = GestorEdifActivo::ClonarEdificio(Viejo());
      if (CuotaSolarEstudio(m->combustible) > 0.0f || QuitarServicio(*copia, *m)) posibles.push_back(m);
    }
    ASSERT_FALSE(posibles.empty());

    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    std::map<int, Cifras> estudio;
    EstudioMejoras e;
    for (const Medida* m : posibles) {
      Viejo().BorrarResultadosParaEstudio();
      ASSERT_TRUE(e.SimularMedidaMejora(m->numero)) << m->numero;
      estudio[m->numero] = DelEstudio(Viejo().GetEstudioModificaciones(), m->numero);
      ASSERT_TRUE(estudio[m->numero].calificado) << m->numero;
    }
    Viejo().BorrarResultadosParaEstudio();
    ASSERT_TRUE(e.SimularMedidaMejora(286));

    // The heaters sized first, each on a building of its own.
    std::map<int, float> potencias;
    for (const Medida* m : posibles) {
      if (CuotaSolarEstudio(m->combustible) > 0.0f) continue;  // a share typed, no heater
      const Unidad u = UnidadDe(*m);
      if (std::string(u.seleccion) != "1 Calentador") continue;
      ASSERT_NO_FATAL_FAILURE(
          PotenciaQueCubre(*m, u, Tecleada(CifraDelTexto(TextoMedidaMejora(m->numero))), potencias[m->numero]));
    }

    std::vector<const Medida*> lote;
    auto certificar = [&] {
      if (lote.empty()) return;
      host.Limpiar();
      Certificacion certificacion;
      ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
          << ::testing::PrintToString(host.Textos());
      for (std::size_t j = 0; j < lote.size(); ++j) {
        const int n = lote[j]->numero;
        SCOPED_TRACE("medida " + std::to_string(n) + ": " + TextoMedidaMejora(n));
        const Cifras& s = estudio.at(n);
        const Cifras c = DeLaCertificacion(*Gestor().GetEdificio(GestorEdifActivo::NombresEdificios[2 + j]));
        ASSERT_NO_FATAL_FAILURE(ComoElEstudio(s, c));
        hechas.insert(n);
      }
      for (std::size_t j = lote.size(); j-- > 0;)
        ASSERT_TRUE(Gestor().EliminarEdificio(GestorEdifActivo::NombresEdificios[2 + j]));
      lote.clear();
    };
    for (const Medida* m : posibles) {
      SCOPED_TRACE("medida " + std::to_string(m->numero));
      const std::string texto = TextoMedidaMejora(m->numero);
      if (CuotaSolarEstudio(m->combustible) > 0.0f) {
        // The building's own systems stay: the share is typed.
        const std::string cuota = CuotaDelTexto(texto);
        ASSERT_FALSE(cuota.empty()) << texto;
        EXPECT_EQ(Cabecera(m->numero), cuota + "%");
        ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
        ASSERT_TRUE(Gestor().DuplicarActivo());
        host.Limpiar();
        ASSERT_NO_FATAL_FAILURE(TeclearAporteSolar(cuota));
        EXPECT_FLOAT_EQ(Gestor().activo->GetDatosGenerales().Aporte_solar_tanto_por_cien,
                        static_cast<float>(rtl::ParseNumber(cuota).value_or(0)));
        Gestor().activo->InvalidarResultados();
        lote.push_back(m);
        if (lote.size() == 5) {
          ASSERT_NO_FATAL_FAILURE(certificar());
        }
        continue;
      }
      const std::string cifra = CifraDelTexto(texto);
      ASSERT_FALSE(cifra.empty()) << texto;
      // The trend tab's heading names the same figure.
      EXPECT_EQ(Cabecera(m->numero), cifra);
      const Unidad u = UnidadDe(*m);
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
      Edificio& v = *Gestor().activo;
      ASSERT_TRUE(QuitarServicio(v, *m));
      host.Limpiar();
      if (std::string(u.seleccion) == "1 Calentador") {
        // The text says what else the certifier types.
        EXPECT_NE(texto.find("Rendimiento igual a cualquier carga y potencia que cubra toda la demanda."),
                  std::string::npos);
        ASSERT_NO_FATAL_FAILURE(CrearCalentador(*m, u, Tecleada(cifra), potencias.at(m->numero)));
      } else {
        const float A = v.GetRecinto(0)->Suelo_habitable_m2;
        auto* s = new SistemaResidencial(kNombreSistema, m->servicio == Servicio::ACS ? A : 0,
                                         m->servicio == Servicio::Calefaccion ? A : 0,
                                         m->servicio == Servicio::Refrigeracion ? A : 0, u.servicio);
        s->AnadirInstalaciones(Inicial(u));
        v.AnadirSistemaResidencial(s);
        ASSERT_NO_FATAL_FAILURE(Teclear(*m, u, Tecleada(cifra)));
      }
      // What the window stored is the figure typed.
      const SistemaResidencial* s = v.GetSistemaResidencial(v.NumSistemasResidenciales() - 1);
      const Instalaciones& i = *s->GetInstalaciones(0);
      EXPECT_FLOAT_EQ(i.*(u.campo), static_cast<float>(rtl::ParseNumber(Tecleada(cifra)).value_or(0)));
      if (std::string(u.seleccion) == "1 Calentador") {
        EXPECT_EQ(i.TipoGenerador1, "Biomasa");
        EXPECT_EQ(i.CombCalorBio1, m->combustible);
        EXPECT_FLOAT_EQ(i.QcalorCaldera1, potencias.at(m->numero));
        EXPECT_EQ(std::vector<float>({i.cC0, i.cC1, i.cC2, i.cC3, i.gC0}), std::vector<float>({1, 0, 0, 0, 1}));
      }
      v.InvalidarResultados();
      lote.push_back(m);
      if (lote.size() == 5) {
        ASSERT_NO_FATAL_FAILURE(certificar());
      }
    }
    ASSERT_NO_FATAL_FAILURE(certificar());
  }

  std::unique_ptr<TTEquipos> equipos_;
};

TEST_F(MedidaDesdeSuTexto, CadaGeneradorConstruidoConLaCifraDeSuTextoSeCalificaComoElEstudio) {
  // The generator measures of the study's own table; the collectors of a
  // fixed share of the demand are the share typed for a building without
  // collectors (neither road project has any).
  std::vector<const Medida*> medidas;
  std::set<int> solares;
  for (const Medida& m : EstudioMejoras::Medidas()) {
    if (m.servicio == Servicio::Ninguno) continue;
    if (CuotaSolarEstudio(m.combustible) > 0.0f) solares.insert(m.numero);
    medidas.push_back(&m);
  }
  ASSERT_EQ(medidas.size(), 12u);
  EXPECT_EQ(solares, (std::set<int>{55, 97}));
  std::set<int> hechas;
  ASSERT_NO_FATAL_FAILURE(Comprobar("local_comercial.xml", medidas, hechas));
  ASSERT_NO_FATAL_FAILURE(Comprobar("bloque_viviendas.xml", medidas, hechas));
  std::set<int> todas;
  for (const Medida* m : medidas) todas.insert(m->numero);
  EXPECT_EQ(hechas, todas);
}

}  // namespace

namespace {

// ---- Heat recovery ----------------------------------------------------------------------

// The study's measures that fit a heat-recovery unit.
std::vector<const Medida*> MedidasDeRecuperador() {
  std::vector<const Medida*> medidas;
  for (const Medida& m : EstudioMejoras::Medidas())
    for (const EstudioMejoras::Valor& v : m.valores)
      if (v.campo == &B::MejoraRecuperador && v.valor != 0.0f) medidas.push_back(&m);
  return medidas;
}

// The unit a recovery measure's text names: its efficiency in per cent, as
// the group's edit takes it ("75" of "Recuperador Efi.térmica=75% con
// by-pass"), and the kind of unit, as the group's item says it.
struct UnidadDelTexto {
  std::string eficiencia, item;
};
UnidadDelTexto RecuperadorDelTexto(const std::string& texto) {
  std::smatch m;
  if (!std::regex_search(texto, m, std::regex("Recuperador Efi\\.térmica=([0-9]+)% con by-pass"))) return {};
  // The trend tab's group: "Recuperador de calor sensible".
  return {m[1], "Sensible con by-pass (2 ventiladores)"};
}

// The ventilation of the building as the certifier gives it in the systems
// window's ventilation group. Of a tertiary building, the items of
// "Tipología", of the primary unit (-1 none), of the fan control and of the
// flow modulation box; of dwellings, mechanical ventilation. Then the item
// of the recovery unit, whose fans the group sizes as it is chosen.
struct Tratamiento {
  const char* fichero;
  int caudalMovido, primario, control;
  const char* modulacion;
  int recuperador;
  float kWp;
  std::vector<int> medidas;
};
std::string Nombre(const Tratamiento& t) {
  static const char* const kTipologias[] = {"toma en cada unidad", "UTA de primario", "UTA todo aire"};
  std::string n = std::string(t.fichero) + ", " + std::to_string(static_cast<int>(t.kWp)) + " kWp, ";
  if (t.caudalMovido < 0) {
    n += "ventilación mecánica";
  } else {
    n += kTipologias[t.caudalMovido];
    if (t.primario >= 0) n += t.primario == 0 ? " a unidades terminales" : " con ventilación independiente";
    n += std::string(t.control == 1 ? ", variador" : ", compuertas") + ", " + t.modulacion;
  }
  return n + ", recuperador " + std::to_string(t.recuperador);
}

class MedidaIgualQueVarianteEnRecuperadores : public MedidaDesdeSuTexto {
 protected:
  // The systems window on the active building with its ventilation group shown.
  void AbrirVentilacion() {
    ASSERT_NO_FATAL_FAILURE(AbrirEquipos());
    ASSERT_TRUE(ui::prueba::ClicNodo(equipos_->LVSistemas,
                                     equipos_->LVSistemas->Items->Item(equipos_->LVSistemas->Items->Count() - 1)));
    ASSERT_TRUE(equipos_->GBVentilacion->Visible());
  }

  // The building's ventilation given in the group; the window closed.
  void DarTratamiento(const Tratamiento& t) {
    ASSERT_NO_FATAL_FAILURE(AbrirVentilacion());
    TTEquipos& v = *equipos_;
    if (t.caudalMovido < 0) {
      // The block's file says "Natural", which the group shows as its
      // second item: the first one chosen, then "Mecánica ".
      ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipoVentilacion2, 0));
      ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipoVentilacion2, 1));
      ASSERT_EQ(Gestor().activo->GetDatosGenerales().TipoVentilacion2, "Mecanica");
    } else {
      ASSERT_TRUE(ui::prueba::ElegirItem(v.RGCaudalMovido, t.caudalMovido));
      if (t.primario >= 0) {
        ASSERT_TRUE(ui::prueba::ElegirItem(v.GBUTAPrimario, t.primario));
      }
      ASSERT_TRUE(ui::prueba::ElegirItem(v.RGControlVentilacion, t.control));
      ASSERT_TRUE(ui::prueba::ElegirItem(v.CBCO2, std::string(t.modulacion)));
    }
    ASSERT_TRUE(ui::prueba::ElegirItem(v.RGRecuperador, t.recuperador));
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    equipos_.reset();
  }

  // The measure's unit fitted as a certifier reads its text: the efficiency
  // typed into the building's unit where it is of that kind; otherwise the
  // unit's item chosen, the efficiency typed and the new unit's fans sized
  // with the group's button (a dwelling's follow the efficiency). The window
  // closed.
  void Ajustar(const UnidadDelTexto& u) {
    ASSERT_NO_FATAL_FAILURE(AbrirVentilacion());
    TTEquipos& v = *equipos_;
    int item = -1;
    for (int i = 0; i < v.RGRecuperador->Items->Count(); ++i)
      if (v.RGRecuperador->Items->Strings(i) == u.item) item = i;
    ASSERT_GE(item, 0) << u.item;
    const bool otro = v.RGRecuperador->ItemIndex() != item;
    if (otro) {
      ASSERT_TRUE(ui::prueba::ElegirItem(v.RGRecuperador, item));
    }
    ASSERT_TRUE(ui::prueba::AlAlcance(v.EEfiRecupe));
    ASSERT_TRUE(ui::prueba::Escribir(v.EEfiRecupe, u.eficiencia));
    ui::prueba::Salir(v.EEfiRecupe);
    if (otro) {
      ASSERT_TRUE(ui::prueba::AlAlcance(v.SpeedButton1));
      ASSERT_TRUE(ui::prueba::Pulsar(v.SpeedButton1));
    }
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    equipos_.reset();
  }

  // Each measure's study case on the building as it stands, against its
  // variant built in the group and certified.
  void Comparar(const std::vector<const Medida*>& medidas, int& hechas) {
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    std::map<int, Cifras> estudio;
    EstudioMejoras e;
    for (const Medida* m : medidas) {
      Viejo().BorrarResultadosParaEstudio();
      ASSERT_TRUE(e.SimularMedidaMejora(m->numero)) << m->numero << ::testing::PrintToString(host.Textos());
      estudio[m->numero] = DelEstudio(Viejo().GetEstudioModificaciones(), m->numero);
      ASSERT_TRUE(estudio[m->numero].calificado) << m->numero;
    }
    Viejo().BorrarResultadosParaEstudio();
    ASSERT_TRUE(e.SimularMedidaMejora(286));

    for (const Medida* m : medidas) {
      const UnidadDelTexto u = RecuperadorDelTexto(TextoMedidaMejora(m->numero));
      ASSERT_FALSE(u.eficiencia.empty()) << TextoMedidaMejora(m->numero);
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
      host.Limpiar();
      ASSERT_NO_FATAL_FAILURE(Ajustar(u));
      const DatosGenerales d = Gestor().activo->GetDatosGenerales();
      EXPECT_EQ(d.Recuperador, "SensibleConBypass");
      EXPECT_FLOAT_EQ(d.Eficiencia_recuperador, static_cast<float>(std::stoi(u.eficiencia)));
      Gestor().activo->InvalidarResultados();
    }
    host.Limpiar();
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    for (std::size_t j = 0; j < medidas.size(); ++j) {
      const int n = medidas[j]->numero;
      SCOPED_TRACE("medida " + std::to_string(n) + ": " + TextoMedidaMejora(n));
      const Cifras& s = estudio.at(n);
      const Cifras c = DeLaCertificacion(*Gestor().GetEdificio(GestorEdifActivo::NombresEdificios[2 + j]));
      ASSERT_NO_FATAL_FAILURE(ComoElEstudio(s, c));
      ++hechas;
    }
    for (std::size_t j = medidas.size(); j-- > 0;)
      ASSERT_TRUE(Gestor().EliminarEdificio(GestorEdifActivo::NombresEdificios[2 + j]));
  }
};

// The road's shop with each air-handling arrangement of the group and each
// unit it offers (none, sensible or enthalpic, with or without by-pass),
// either fan control, flow modulation with and without free cooling: the
// all-air unit with all three measures, at 0 kWp and, its unit none or a
// sensible one with by-pass, at 20 kWp; the primary-air units with a
// measure each in turn. The road's block of dwellings given mechanical
// ventilation, with each unit it offers and a measure each.
TEST_F(MedidaIgualQueVarianteEnRecuperadores, CadaRecuperadorComoElEdificioConElRecuperadorDeSuTexto) {
  const std::vector<const Medida*> todas = MedidasDeRecuperador();
  std::vector<int> numeros;
  for (const Medida* m : todas) numeros.push_back(m->numero);
  ASSERT_EQ(numeros, (std::vector<int>{48, 49, 50}));

  std::vector<Tratamiento> casos;
  auto modulacion = [](int recuperador) {
    return recuperador < 3 ? "Coef. operacionales" : "Coef. operacionales + freecooling";
  };
  for (int r = 0; r < 5; ++r) casos.push_back({"local_comercial.xml", 2, -1, r % 2, modulacion(r), r, 0, numeros});
  for (int r : {0, 2}) casos.push_back({"local_comercial.xml", 2, -1, 1, modulacion(r), r, 20, numeros});
  int turno = 0;
  for (int primario : {0, 1})
    for (int r = 0; r < 5; ++r, ++turno)
      casos.push_back({"local_comercial.xml", 1, primario, (r + 1) % 2, modulacion(4 - r), r, 0, {numeros[turno % 3]}});
  for (int r = 0; r < 3; ++r, ++turno)
    casos.push_back({"bloque_viviendas.xml", -1, -1, 0, "", r, 0, {numeros[turno % 3]}});

  int hechas = 0, esperadas = 0;
  std::set<std::string> recorridos;
  for (const Tratamiento& t : casos) {
    SCOPED_TRACE(Nombre(t));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(t.fichero));
    prueba::Fotovoltaica(Viejo(), t.kWp);
    ASSERT_NO_FATAL_FAILURE(DarTratamiento(t));
    const DatosGenerales d = Viejo().GetDatosGenerales();
    ASSERT_EQ(d.Recuperador, equipos::RecuperadorDeItem(t.recuperador, ""));
    recorridos.insert(d.ManejoVentilacion + " " + d.Recuperador);
    std::vector<const Medida*> medidas;
    for (const Medida* m : todas)
      if (std::find(t.medidas.begin(), t.medidas.end(), m->numero) != t.medidas.end()) medidas.push_back(m);
    esperadas += static_cast<int>(medidas.size());
    ASSERT_NO_FATAL_FAILURE(Comparar(medidas, hechas));
  }
  EXPECT_EQ(hechas, esperadas);
  EXPECT_EQ(esperadas, 5 * 3 + 2 * 3 + 10 + 3);
  // Every arrangement with every unit, the dwellings' three.
  EXPECT_EQ(recorridos.size(), 3u * 5u + 3u);
}

}  // namespace
