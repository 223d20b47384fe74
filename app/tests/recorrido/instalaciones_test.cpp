// The certifier's road through the systems window of the shop: "Instalaciones"
// shows the system tree, "Crear instalación" adds a hot-water boiler whose
// capacity and efficiency are typed in its panel, an existing heat pump gets
// a better efficiency, "Certificación" from the window's tab strip shows the
// services' figures moving the right way and equal to the engine's, and
// "Guardar" / "Abrir" bring the systems and their values back with the same
// figures; a system deleted from the tree is gone from the project.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/model/edificio.h"
#include "app/tests/recorrido/recorrido_prueba.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ClicNodo;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;

// "12,34" -> 12.34; -1 when the text is no number.
double Valor(std::string t) {
  for (char& c : t)
    if (c == ',') c = '.';
  try {
    return std::stod(t);
  } catch (...) {
    return -1;
  }
}

// From the tree's root, "Crear instalación" of a hot-water system with one
// boiler (for the whole building where the typology is asked).
void CrearCalderaACS(TTEquipos& v) {
  ASSERT_GT(v.LVSistemas->Items->Count(), 0);
  ASSERT_TRUE(ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(0)));
  ASSERT_TRUE(ElegirItem(v.RGTipoServicio, 3));
  if (v.RGTipologiaInstalacion->Visible()) {
    ASSERT_TRUE(ElegirItem(v.RGTipologiaInstalacion, 0));
  }
  ASSERT_TRUE(ElegirItem(v.CBRaiz, "1 Caldera"));
  ASSERT_TRUE(Pulsar(v.BitBtn3));
}

// What the results window shows of the services, in emissions.
struct Servicios {
  double calefaccion = -1, acs = -1, total = -1;  // the value panels
  double escalaCalefaccion = -1, escalaTotal = -1;
};

class RecorridoInstalaciones : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    fichero = CopiarFixture("local_instalaciones.xml", "local_instalaciones.xml");
    copia = carpeta / "proyectos" / "local_instalaciones_copia.xml";
    fs::remove(copia);
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    ASSERT_TRUE(host.mensajes.empty()) << Mensajes();
  }

  std::vector<std::string> Arbol(TTEquipos& v) const {
    std::vector<std::string> t;
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) t.push_back(v.LVSistemas->Items->Item(i)->Text());
    return t;
  }
  // From the tree's root, "Crear instalación" of a hot-water system with one
  // boiler.
  static void CrearCalderaACS(TTEquipos& v) {
    ASSERT_TRUE(Clic(v, 0));
    ASSERT_TRUE(ElegirItem(v.RGTipoServicio, 3));
    ASSERT_TRUE(ElegirItem(v.CBRaiz, "1 Caldera"));
    ASSERT_TRUE(Pulsar(v.BitBtn3));
  }

  // The results window: the summary read, and every emissions figure equal
  // to the engine's block of the building.
  Servicios LeerServicios(TResultadosT& r) {
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
    EXPECT_EQ(r.PageControl1->ActivePage(), r.TSResultados);
    const Figuras f = Leer(r);
    EXPECT_FALSE(f.letras.empty());
    Servicios s;
    s.calefaccion = Valor(r.LabelEmiCALE->Caption());
    s.acs = Valor(r.LabelEmiACS->Caption());
    s.total = Valor(r.LabelEmiTOT->Caption());
    s.escalaCalefaccion = Numero(f.emisionesCalefaccion);
    s.escalaTotal = Numero(f.emisiones);
    const BaseCalculo b = Activo().GetCalculo()->Base();
    EXPECT_NEAR(s.calefaccion, b.EmisionesCalefaccion[0], 0.006) << r.LabelEmiCALE->Caption();
    EXPECT_NEAR(s.acs, b.EmisionesACS[0], 0.006) << r.LabelEmiACS->Caption();
    EXPECT_NEAR(s.escalaCalefaccion, b.EmisionesCalefaccion[0], 0.006) << f.emisionesCalefaccion;
    // The shop's total is the engine's total rounded once; the five service
    // figures as shown add up to it within their rounding.
    double suma = 0;
    for (ui::TLabel* l : {r.LabelEmiCALE, r.LabelEmiREFRI, r.LabelEmiACS, r.LabelEmiILU, r.LabelEmiVENT})
      suma += Valor(l->Caption());
    EXPECT_NEAR(s.total, b.EmisionesTotales, 0.005 + 1e-6) << r.LabelEmiTOT->Caption();
    EXPECT_NEAR(s.escalaTotal, b.EmisionesTotales, 0.005 + 1e-6) << f.emisiones;
    EXPECT_NEAR(s.escalaTotal, suma, 0.026) << f.emisiones;
    EXPECT_EQ(f.emisiones.substr(0, 1), b.LetraEmisionesTotales) << f.emisiones;
    return s;
  }

  const Instalaciones& Instalacion(int sistema) { return *Activo().GetSistemaResidencial(sistema)->GetInstalaciones(0); }

  fs::path fichero, copia;
};

TEST_F(RecorridoInstalaciones, CalderaDeACSNuevaYBombaDeCalorMejorada) {
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  ASSERT_EQ(Instalacion(0).Seleccion, "Equipo Split");
  ASSERT_FLOAT_EQ(Instalacion(0).WeCalor1, 4.2f);

  // --- Systems window: the tree; a hot-water boiler added and typed; then
  // "Certificación" from the window's tab strip --------------------------------------
  Servicios primera, segunda;
  std::vector<std::string> arbol;
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      arbol = Arbol(v);
      // The building, the heat pump's system and installation, the ventilation.
      ASSERT_EQ(arbol.size(), 4u);
      EXPECT_EQ(arbol[2], "Equipo Split");
      // "Crear instalación": service "ACS", a boiler.
      ASSERT_TRUE(Clic(v, 0));
      ASSERT_TRUE(v.RGTipoServicio->Visible());
      ASSERT_TRUE(ElegirItem(v.RGTipoServicio, 3));
      if (v.RGTipologiaInstalacion->Visible()) {
        ASSERT_TRUE(ElegirItem(v.RGTipologiaInstalacion, 0));
      }
      ASSERT_TRUE(ElegirItem(v.CBRaiz, "1 Caldera"));
      host.Limpiar();
      ASSERT_TRUE(Pulsar(v.BitBtn3));
      EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
      ASSERT_EQ(Arbol(v).size(), 6u);
      EXPECT_EQ(Arbol(v)[4], "1 Caldera");
      EXPECT_EQ(Arbol(v)[5], arbol[3]);
      EXPECT_TRUE(v.GeneradorACS->Visible());
      EXPECT_EQ(v.CBRaizACS->Text(), "1 Caldera");
      EXPECT_EQ(v.Destino().sistema, 2);
      // Capacity and efficiency typed in the boiler's panel.
      Teclear(v, "EditVolAcumACS", "300");
      Teclear(v, "EditQcalorACS", "30");
      Teclear(v, "EditRendACS", "0,8");
      EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
      EXPECT_FLOAT_EQ(Instalacion(1).QcalorCaldera1, 30.0f);
      EXPECT_FLOAT_EQ(Instalacion(1).RendCalor1, 0.8f);
      EXPECT_EQ(Instalacion(1).Seleccion, "1 Caldera");
      EXPECT_EQ(Activo().GetSistemaResidencial(1)->GetTipoSistema(), "ACS");
      EXPECT_FALSE(Activo().TieneResultados());
      ASSERT_TRUE(ElegirPagina(v.TSResultados)) << Mensajes();
    });
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      primera = LeerServicios(r);
      ASSERT_TRUE(ElegirPagina(r.TSEquipos)) << Mensajes();
    });
    // Back in the systems window: better efficiencies for both systems.
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      EXPECT_EQ(Arbol(v).size(), 6u);
      ASSERT_TRUE(Clic(v, 4));
      ASSERT_TRUE(v.GeneradorACS->Visible());
      EXPECT_EQ(Texto(v, "EditQcalorACS"), "30,00");
      EXPECT_EQ(Texto(v, "EditRendACS"), "0,80");
      Teclear(v, "EditRendACS", "0,95");
      EXPECT_FLOAT_EQ(Instalacion(1).RendCalor1, 0.95f);
      EXPECT_FALSE(Activo().TieneResultados()) << "the efficiency clears the results";
      ASSERT_TRUE(Clic(v, 2));
      ASSERT_TRUE(v.GeneradorCaleRefri->Visible());
      EXPECT_EQ(Texto(v, "EditWeCalCaleRefri"), "4,20");
      Teclear(v, "EditWeCalCaleRefri", "3");
      EXPECT_FLOAT_EQ(Instalacion(0).WeCalor1, 3.0f);
      EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
      ASSERT_TRUE(ElegirPagina(v.TSResultados)) << Mensajes();
    });
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      segunda = LeerServicios(r);
      host.FicheroGuardar(copia.string());
      ASSERT_TRUE(Pulsar(r.SBGuardar));
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT", "TEquipos", "ResultadosT"}));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  // The better boiler burns less for the same hot water; the better heat
  // pump less for the same heating.
  EXPECT_GT(primera.acs, 0);
  EXPECT_LT(segunda.acs, primera.acs);
  EXPECT_NEAR(segunda.acs / primera.acs, 0.8 / 0.95, 0.05);
  EXPECT_GT(primera.calefaccion, 0);
  EXPECT_LT(segunda.calefaccion, primera.calefaccion);
  EXPECT_LT(segunda.total, primera.total);
  ASSERT_TRUE(fs::is_regular_file(copia));
  EXPECT_EQ(form->NombreFichero, copia.string());
  EXPECT_FALSE(form->ProyectoModificado());

  // --- New project, "Abrir": the systems and their values are back ------------------
  form->NuevoProyecto();
  EXPECT_EQ(Activo().NumSistemasResidenciales(), 0);
  AbrirConBoton(copia);
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
  EXPECT_EQ(Activo().GetSistemaResidencial(1)->GetTipoSistema(), "ACS");
  EXPECT_EQ(Instalacion(1).Seleccion, "1 Caldera");
  EXPECT_FLOAT_EQ(Instalacion(1).QcalorCaldera1, 30.0f);
  EXPECT_FLOAT_EQ(Instalacion(1).RendCalor1, 0.95f);
  EXPECT_FLOAT_EQ(Instalacion(0).WeCalor1, 3.0f);
  EXPECT_FLOAT_EQ(Instalacion(0).QcalorBC1, 14.0f);
  Servicios tercera;
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      const std::vector<std::string> t = Arbol(v);
      ASSERT_EQ(t.size(), 6u);
      EXPECT_EQ(t[2], "Equipo Split");
      EXPECT_EQ(t[4], "1 Caldera");
      ASSERT_TRUE(Clic(v, 4));
      EXPECT_EQ(Texto(v, "EditQcalorACS"), "30,00");
      EXPECT_EQ(Texto(v, "EditRendACS"), "0,95");
      ASSERT_TRUE(Clic(v, 2));
      EXPECT_EQ(Texto(v, "EditWeCalCaleRefri"), "3,00");
      ASSERT_TRUE(ElegirPagina(v.TSResultados)) << Mensajes();
    });
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      tercera = LeerServicios(dynamic_cast<TResultadosT&>(f));
      ASSERT_TRUE(ElegirPagina(dynamic_cast<TResultadosT&>(f).TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT"}));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_DOUBLE_EQ(tercera.calefaccion, segunda.calefaccion);
  EXPECT_DOUBLE_EQ(tercera.acs, segunda.acs);
  EXPECT_DOUBLE_EQ(tercera.total, segunda.total);
  EXPECT_DOUBLE_EQ(tercera.escalaTotal, segunda.escalaTotal);
}

TEST_F(RecorridoInstalaciones, BorrarUnSistemaDelArbol) {
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_NO_FATAL_FAILURE(CrearCalderaACS(v));
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
      // The heat pump's node, "Eliminar", answered "No": nothing goes.
      ASSERT_TRUE(Clic(v, 1));
      ASSERT_TRUE(v.BBEliminaServicio->Visible());
      host.Limpiar();
      host.Responder(rtl::Respuesta::No);
      ASSERT_TRUE(Pulsar(v.BBEliminaServicio));
      ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
      EXPECT_EQ(host.mensajes[0].texto, "¿Desea eliminar el sistema seleccionado? Se pierden todos sus datos.");
      EXPECT_EQ(Activo().NumSistemasResidenciales(), 2);
      // "Yes": the heat pump goes, the boiler stays.
      ASSERT_TRUE(Clic(v, 1));
      host.Responder(rtl::Respuesta::Yes);
      ASSERT_TRUE(Pulsar(v.BBEliminaServicio));
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
      EXPECT_EQ(Instalacion(0).Seleccion, "1 Caldera");
      ASSERT_EQ(Arbol(v).size(), 4u);
      EXPECT_EQ(Arbol(v)[2], "1 Caldera");
      EXPECT_FALSE(Activo().TieneResultados());
      ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  }
  host.FicheroGuardar(copia.string());
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  form->NuevoProyecto();
  AbrirConBoton(copia);
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  EXPECT_EQ(Instalacion(0).Seleccion, "1 Caldera");
  EXPECT_EQ(Activo().GetSistemaResidencial(0)->GetTipoSistema(), "ACS");
}

// "Guardar" of the systems window pressed while the efficiency just typed is
// still in its edit: the file holds the typed value.
TEST_F(RecorridoInstalaciones, GuardarConLaEdicionSinSalir) {
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_TRUE(Clic(v, 2));
      ASSERT_TRUE(v.GeneradorCaleRefri->Visible());
      ui::TEdit* e = v.Buscar<ui::TEdit>("EditWeCalCaleRefri");
      ASSERT_NE(e, nullptr);
      ui::prueba::Enfocar(e);
      ASSERT_TRUE(Escribir(e, "3,5"));
      EXPECT_FLOAT_EQ(Instalacion(0).WeCalor1, 4.2f) << "not stored before it is left or saved";
      host.FicheroGuardar(copia.string());
      ASSERT_TRUE(Pulsar(v.SBGuardar));
      EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
      EXPECT_FLOAT_EQ(Instalacion(0).WeCalor1, 3.5f);
      ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  }
  ASSERT_TRUE(fs::is_regular_file(copia));
  form->NuevoProyecto();
  AbrirConBoton(copia);
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  EXPECT_FLOAT_EQ(Instalacion(0).WeCalor1, 3.5f);
}

// A boiler efficiency the key refuses: the message says so, the edit and the
// model take the substitute (letters keep the old value), nothing else of the
// system changes.
TEST_F(RecorridoInstalaciones, RendimientoFueraDeRangoEnElPanel) {
  struct Caso {
    const char* texto;
    const char* titulo;
  };
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_NO_FATAL_FAILURE(CrearCalderaACS(v));
    Teclear(v, "EditQcalorACS", "30");
    for (const Caso& c : {Caso{"1,5", "Se espera un menor o igual al máximo"},
                          Caso{"0,2", "Se espera un mayor o igual al mínimo"},
                          Caso{"abc", "Se espera un nº real y no una letra"}}) {
      Teclear(v, "EditRendACS", "0,8");
      ASSERT_FLOAT_EQ(Instalacion(1).RendCalor1, 0.8f);
      host.Limpiar();
      Teclear(v, "EditRendACS", c.texto);
      ASSERT_EQ(host.mensajes.size(), 1u) << c.texto << Mensajes();
      EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
      // Out of range the key's substitute is taken; letters keep the old
      // value. Both are written as the edit writes them, not as float noise,
      // and the box names the field by its caption.
      const bool letras = std::string(c.texto) == "abc";
      const std::string tomado = letras ? "0,8" : "0,95";
      EXPECT_EQ(host.mensajes[0].texto, "«Rend. sobre PCI», debe estar entre 0,5 y 1,1, se toma un valor de: " + tomado);
      EXPECT_FLOAT_EQ(Instalacion(1).RendCalor1, letras ? 0.8f : 0.95f) << c.texto;
      EXPECT_EQ(Texto(v, "EditRendACS"), letras ? "0,80" : "0,95") << c.texto;
      EXPECT_FLOAT_EQ(Instalacion(1).QcalorCaldera1, 30.0f) << c.texto;
      EXPECT_FLOAT_EQ(Instalacion(0).WeCalor1, 4.2f) << c.texto;
    }
    ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos"}));
}

// The conditioned area of a new system is the building's; the window offers
// no edit for it (its group stays hidden), and "Guardar" / "Abrir" keep it.
TEST_F(RecorridoInstalaciones, SuperficieDelSistemaNuevo) {
  float area = 0;
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_TRUE(Clic(v, 0));
      area = static_cast<float>(Valor(v.ESAcondDoble->Text()));
      EXPECT_FLOAT_EQ(area, Activo().GetRecinto(0)->Suelo_habitable_m2) << v.ESAcondDoble->Text();
      ASSERT_TRUE(ElegirItem(v.RGTipoServicio, 3));
      ASSERT_TRUE(ElegirItem(v.CBRaiz, "1 Caldera"));
      ASSERT_TRUE(Pulsar(v.BitBtn3));
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
      const SistemaResidencial& s = *Activo().GetSistemaResidencial(1);
      EXPECT_FLOAT_EQ(s.GetSupACS(), area);
      EXPECT_EQ(s.GetSupCalefaccion(), 0.0f);
      EXPECT_EQ(s.GetSupRefrigeracion(), 0.0f);
      EXPECT_FALSE(v.GroupBox2->Visible());
      EXPECT_FLOAT_EQ(Activo().GetSistemaResidencial(0)->GetSupCalefaccion(), 420.0f);
      host.FicheroGuardar(copia.string());
      ASSERT_TRUE(Pulsar(v.SBGuardar));
      ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  }
  EXPECT_GT(area, 0.0f);
  form->NuevoProyecto();
  AbrirConBoton(copia);
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
  EXPECT_FLOAT_EQ(Activo().GetSistemaResidencial(1)->GetSupACS(), area);
  EXPECT_EQ(Activo().GetSistemaResidencial(1)->GetNombre(), "ACS");
  EXPECT_EQ(Activo().GetSistemaResidencial(1)->GetTipoSistema(), "ACS");
}

// The shop holds no daily hot-water demand and its criterion is "Otros"
// (none to compute), so the boiler added for hot water gets a tank of 0
// litres: "Certificación" says why it does not calculate, shows no results
// and leaves nothing calculated.
TEST_F(RecorridoInstalaciones, DepositoSinVolumenNoSeCertifica) {
  ASSERT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, 0.0f);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.CriterioACS = "Otros";
  Activo().SetDatosGenerales(d);
  ASSERT_EQ(Activo().GetCalculo()->DemandaACSDiaria(), 0.0f);
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_NO_FATAL_FAILURE(CrearCalderaACS(v));
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
    EXPECT_EQ(Instalacion(1).Volumen, 0.0f);
    EXPECT_EQ(Texto(v, "EditVolAcumACS"), "0");
    host.Limpiar();
    ASSERT_TRUE(ElegirPagina(v.TSResultados));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos"}));
  // One box: the system, its installation, the field and where it is.
  ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
  const std::string& caja = host.mensajes[0].texto;
  const std::string sistema = Activo().GetSistemaResidencial(1)->GetNombre();
  for (const std::string& parte : {"Edificio \"Base\", sistema \"" + sistema + "\", instalación 1:",
                                   std::string("0 litros"),
                                   std::string("ventana \"Instalaciones\", pestaña \"Instalaciones\", campo "
                                               "\"Volumen (litros)\"")})
    EXPECT_NE(caja.find(parte), std::string::npos) << parte << "\n" << caja;
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_NE(form->PageControl1->ActivePage(), form->TSResultados);
}

// The boiler's fuel chosen in its panel: heating oil emits more than natural
// gas for the same hot water, and the choice is kept by "Guardar" / "Abrir".
TEST_F(RecorridoInstalaciones, CombustibleDeLaCaldera) {
  Servicios gas, gasoleo;
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_NO_FATAL_FAILURE(CrearCalderaACS(v));
      Teclear(v, "EditVolAcumACS", "300");
      EXPECT_EQ(Instalacion(1).CombCalor1, "GasNatural");
      ASSERT_TRUE(ElegirPagina(v.TSResultados));
    });
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      gas = LeerServicios(dynamic_cast<TResultadosT&>(f));
      ASSERT_TRUE(ElegirPagina(dynamic_cast<TResultadosT&>(f).TSEquipos));
    });
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_TRUE(Clic(v, 4));
      auto* combustible = v.Buscar<ui::TComboBox>("RGACSComb");
      ASSERT_NE(combustible, nullptr);
      ASSERT_TRUE(combustible->Visible());
      EXPECT_EQ(combustible->Text(), "GasNatural");
      ASSERT_TRUE(ElegirItem(combustible, "Gasoleo_C"));
      EXPECT_EQ(Instalacion(1).CombCalor1, "Gasoleo_C");
      EXPECT_FALSE(Activo().TieneResultados());
      ASSERT_TRUE(ElegirPagina(v.TSResultados));
    });
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      gasoleo = LeerServicios(dynamic_cast<TResultadosT&>(f));
      host.FicheroGuardar(copia.string());
      ASSERT_TRUE(Pulsar(dynamic_cast<TResultadosT&>(f).SBGuardar));
      ASSERT_TRUE(ElegirPagina(dynamic_cast<TResultadosT&>(f).TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT", "TEquipos", "ResultadosT"}));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_GT(gas.acs, 0);
  EXPECT_GT(gasoleo.acs, gas.acs);
  EXPECT_DOUBLE_EQ(gasoleo.calefaccion, gas.calefaccion);
  form->NuevoProyecto();
  AbrirConBoton(copia);
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
  EXPECT_EQ(Instalacion(1).CombCalor1, "Gasoleo_C");
  EXPECT_FLOAT_EQ(Instalacion(1).Volumen, 300.0f);
}

// Deleting a system after a certification leaves no results of the old set
// of systems: the next "Certificación" calculates without it. Without its
// hot-water boiler the shop's hot-water demand has nothing that covers it
// (no default equipment), so that certification is refused with the box
// that says so, and no figure of the deleted boiler is shown.
TEST_F(RecorridoInstalaciones, BorrarTrasCertificarLimpiaLosResultados) {
  Servicios con;
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_NO_FATAL_FAILURE(CrearCalderaACS(v));
    Teclear(v, "EditVolAcumACS", "300");
    ASSERT_TRUE(ElegirPagina(v.TSResultados));
  });
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    con = LeerServicios(dynamic_cast<TResultadosT&>(f));
    ASSERT_TRUE(ElegirPagina(dynamic_cast<TResultadosT&>(f).TSEquipos));
  });
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_TRUE(Activo().TieneResultados());
    ASSERT_TRUE(Clic(v, 3));
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(v.BBEliminaServicio));
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
    EXPECT_FALSE(Activo().TieneResultados()) << "results of a deleted system";
    host.Limpiar();
    ASSERT_TRUE(ElegirPagina(v.TSResultados));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT", "TEquipos"}));
  EXPECT_GT(con.acs, 0.0);
  std::vector<std::string> avisos;
  for (const auto& m : host.mensajes)
    if (m.texto.find("impide") != std::string::npos) avisos.push_back(m.texto);
  ASSERT_EQ(avisos.size(), 1u) << Mensajes();
  EXPECT_NE(avisos[0].find(": tiene demanda de ACS"), std::string::npos) << avisos[0];
  EXPECT_NE(avisos[0].find("Se corrige en: ventana \"Instalaciones\", pestaña \"ACS\", campo \"Sistema de ACS\"."),
            std::string::npos)
      << avisos[0];
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_NE(form->PageControl1->ActivePage(), form->TSResultados);
}

// "Duplicar" in the systems window while a typed power is still in its edit:
// the base and the new variant both hold it, with the added boiler.
TEST_F(RecorridoInstalaciones, DuplicarConLaEdicionSinSalir) {
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_NO_FATAL_FAILURE(CrearCalderaACS(v));
    ASSERT_TRUE(Clic(v, 2));
    ui::TEdit* e = v.Buscar<ui::TEdit>("EditWeCalCaleRefri");
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(Escribir(e, "3,5"));
    ASSERT_FLOAT_EQ(Instalacion(0).WeCalor1, 4.2f);
    host.Limpiar();
    ASSERT_TRUE(Pulsar(v.SBDuplicar));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    ASSERT_EQ(form->Gestor->NumEdificios(), 2);
    ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  for (const char* nombre : {"Viejo", "Mejora_1"}) {
    Edificio* e = form->Gestor->GetEdificio(nombre);
    ASSERT_NE(e, nullptr) << nombre;
    ASSERT_EQ(e->NumSistemasResidenciales(), 2) << nombre;
    EXPECT_FLOAT_EQ(e->GetSistemaResidencial(0)->GetInstalaciones(0)->WeCalor1, 3.5f) << nombre;
    EXPECT_EQ(e->GetSistemaResidencial(1)->GetInstalaciones(0)->Seleccion, "1 Caldera") << nombre;
  }
}

}  // namespace
}  // namespace recorrido

namespace recorrido {
namespace {

// The systems window of the shop with the boiler just added and typed, at
// the pictures' size, saved under capturas/ to be looked at.
class CapturasRecorridoInstalaciones : public RecorridoInstalaciones {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
    RecorridoInstalaciones::SetUp();
  }
};

TEST_F(CapturasRecorridoInstalaciones, CalderaDeACSAnadidaAlLocal) {
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    v.SetWindowState(ui::wsNormal);
    v.SetBounds(0, 0, 1280, 900);
    v.FormResize(&v);
    ASSERT_NO_FATAL_FAILURE(CrearCalderaACS(v));
    Teclear(v, "EditVolAcumACS", "300");
    Teclear(v, "EditQcalorACS", "30");
    Teclear(v, "EditRendACS", "0,8");
    ASSERT_EQ(Arbol(v).size(), 6u);
    EXPECT_EQ(v.LVSistemas->Selected()->AbsoluteIndex(), 4);
    EXPECT_TRUE(v.GeneradorACS->Visible());
    EXPECT_FALSE(ui::prueba::Capturar(v, "recorrido_instalaciones_local").empty());
    ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos"}));
}

// The block keeps no final daily figure: its run takes the demand worked out
// from its dwellings. A hot-water boiler fed straight from solar collectors,
// made through the systems window, sizes its collectors and solar store from
// those litres, and the block certifies with a solar share.
class SolarSinLitrosGuardados : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "bloque_solar.xml")));
    ASSERT_TRUE(host.mensajes.empty()) << Mensajes();
  }
};

TEST_F(SolarSinLitrosGuardados, CaptadoresYDepositoSolarConLaDemandaDelEdificio) {
  ASSERT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, 0.0f);
  // 10 dwellings of 3 double bedrooms (4 people) and 5 of 2 (3 people), 28
  // litres a person, 0,90 for 15 dwellings.
  const float litros = (10 * 4.0f + 5 * 3.0f) * 28.0f * 0.90f;
  ASSERT_FLOAT_EQ(litros, 1386.0f);
  // One 2 m2 collector per whole 110 litres, 75 litres of solar store a m2.
  const int colectores = 1386 / 110;
  const float volumen = 2.0f * static_cast<float>(colectores) * 75.0f;
  ASSERT_EQ(colectores, 12);

  // The block's boiler for hot water and heating goes (the default
  // equipment heats).
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_TRUE(Clic(v, 1));
      host.Responder(rtl::Respuesta::Yes);
      ASSERT_TRUE(Pulsar(v.BBEliminaServicio));
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 0);
      ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  }
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    // A hot-water boiler for the whole block.
    host.Limpiar();
    ASSERT_NO_FATAL_FAILURE(CrearCalderaACS(v));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
    ASSERT_TRUE(v.GeneradorACS->Visible());
    // A store heated through an exchanger, fed straight from the collectors.
    ASSERT_TRUE(ElegirItem(v.Buscar<ui::TComboBox>("RBTipoDistriACS"), "Intercamb+Depósito"));
    ASSERT_TRUE(ElegirItem(v.Buscar<ui::TComboBox>("RGAlimentacion4"), "Directo solar intercambiador"));
    const Instalaciones& i = *Activo().GetSistemaResidencial(0)->GetInstalaciones(0);
    EXPECT_EQ(i.Alimentacion4, "Directo solar intercambiador");
    EXPECT_FLOAT_EQ(i.Volumen, litros / 2) << "a central store holds half a day";
    ASSERT_TRUE(v.TabSheet3->TabVisible());
    ASSERT_TRUE(ElegirPagina(v.TabSheet3));
    EXPECT_EQ(Texto(v, "EditNcolectores"), "12");
    EXPECT_EQ(Texto(v, "EditVolumenDS"), "1800");
    const DatosGenerales d = Activo().GetDatosGenerales();
    EXPECT_EQ(d.N_colec_term, colectores);
    EXPECT_EQ(d.Sup_colec_term, 2.0f);
    EXPECT_EQ(d.Volumen_Dep_ST, volumen);
    EXPECT_EQ(d.DemandaDiariaAcs, 0.0f) << "sizing sets no final figure";
    host.Limpiar();
    ASSERT_TRUE(ElegirPagina(v.TSResultados));
  });
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT"}));
  ASSERT_TRUE(Activo().TieneResultados()) << Mensajes();
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  const calculo& c = *Activo().GetCalculo();
  EXPECT_EQ(c.LitrosACSDia, litros);
  float captada = 0;
  for (std::size_t m = 1; m <= 12; ++m) captada += c.Base().EnergiaCaptadaSolar[m];
  EXPECT_GT(captada, 0.0f);
  const cumplimiento::ComprobacionHE4 he4 = cumplimiento::ComprobarHE4(Activo());
  EXPECT_FLOAT_EQ(he4.litrosDia, litros);
  EXPECT_GT(he4.porcentaje, 0.0f) << "a solar share of the hot water";
}

}  // namespace
}  // namespace recorrido
