// The equipment database window opened from the curve buttons of the
// systems window: pages by generator, the loaded texts, activation, accept,
// redraw and close.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/model/creible.h"
#include "app/project/catalogo_equipos.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/systems/coeficientes.h"
#include "app/ui/systems/dbequipos.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::Pulsar;

class VentanaCurvas : public VentanaEquiposTest {
 protected:
  // One system of the service with the installation, shown in its panel.
  TTEquipos& Mostrar(const std::string& servicio, const Instalaciones& ins) {
    AnadirSistema(Activo(), servicio, ins);
    TTEquipos& v = Abrir();
    EXPECT_TRUE(Clic(2));
    return v;
  }
  Instalaciones& Mostrada() { return *Activo().GetSistemaResidencial(0)->GetInstalaciones(0); }

  // Clicks the button and runs `f` on the window it opens; the window is
  // closed with "Cerrar" afterwards when `f` left it open.
  void Curvas(ui::TSpeedButton* boton, const std::function<void(TbdEquipos&)>& f) {
    AlMostrarModal modal;
    modal.Luego("bdEquipos", [&](ui::TForm& w) {
      auto& bd = dynamic_cast<TbdEquipos&>(w);
      EXPECT_EQ(bdEquipos, &bd);
      f(bd);
      if (bd.Visible()) bd.Close();
    });
    ASSERT_TRUE(Pulsar(boton));
    EXPECT_EQ(modal.Mostrados().size(), 1u);
    EXPECT_EQ(bdEquipos, nullptr) << "destroyed when closed";
  }

  static std::string T(TbdEquipos& bd, const char* edit) {
    ui::TEdit* e = bd.Edicion(edit);
    EXPECT_NE(e, nullptr) << edit;
    return e ? e->Text() : "";
  }
};

Instalaciones ConCurvas(const std::string& tipo) {
  Instalaciones i = InstalacionValida(tipo);
  ClaveCatalogoEquipo(i);
  i.aR0 = 0;
  i.aR1 = 1;
  i.aR2 = 0.1f;
  i.aR3 = 1.380931f;
  i.cQ1 = 1;
  i.bR5 = -0.000000001f;
  i.TeCambio = 6;
  i.cC0 = 0.97f;
  return i;
}

bool IgualBit(const Instalaciones& a, const Instalaciones& b) {
  for (const EditCoeficiente& e : EditsCoeficientes())
    if (std::memcmp(&(a.*e.campo), &(b.*e.campo), sizeof(float)) != 0) return false;
  return a == b;
}

TEST_F(VentanaCurvas, TextosCargadosYSoloLaPaginaDelGenerador) {
  TTEquipos& v = Mostrar("Refrigeracion", ConCurvas("Equipo Split"));
  Curvas(v.SBCurvasRefri, [&](TbdEquipos& bd) {
    EXPECT_EQ(bd.Caption(), "Base de datos de equipos");
    EXPECT_TRUE(bd.TSEquiposAA->TabVisible());
    EXPECT_FALSE(bd.TSEquiposAW->TabVisible());
    EXPECT_FALSE(bd.TSGeneradores->TabVisible());
    EXPECT_EQ(T(bd, "EaaR0AA"), "0");
    EXPECT_EQ(T(bd, "EaaR1AA"), "1");
    EXPECT_EQ(T(bd, "EaaR2AA"), "0,1");
    EXPECT_EQ(T(bd, "EaaR3AA"), "1,380931");
    EXPECT_EQ(T(bd, "EcQ1AA"), "1");
    EXPECT_EQ(T(bd, "EbaR5AA"), "-0,000000001");
    // The other pages are filled too.
    EXPECT_EQ(T(bd, "EaaR1"), "1");
    EXPECT_EQ(T(bd, "EcQ1"), "1");
    // The boiler's coefficient as typed in the catalogue, not the float's noise.
    EXPECT_EQ(T(bd, "EcC0"), "0,97");
    for (const char* e : {"EditTeCambioAA", "Edit2", "Edit131", "Edit1", "EditTeCambio", "Edit83", "Edit3", "Edit4"})
      EXPECT_EQ(T(bd, e), "6,0") << e;
    // Activation on "Refrigeracion": the cold-mode sub-pages only, drawn.
    EXPECT_FALSE(bd.TabSheet11->TabVisible());
    EXPECT_FALSE(bd.TabSheet4->TabVisible());
    EXPECT_TRUE(bd.TabSheet9->TabVisible());
    EXPECT_TRUE(bd.TabSheet5->TabVisible());
    ui::TChart* c = bd.Grafica("ChartCapRef_TAA");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Series(1)->Count(), 26);
    EXPECT_EQ(c->Series(0)->Count(), 0);
    EXPECT_FALSE(c->Series(0)->Active());
    EXPECT_EQ(c->Series(1)->Title(), "Thi=17ºC");
  });
}

TEST_F(VentanaCurvas, BombaYCalderaAbrePorGenerador) {
  Instalaciones ins = ConCurvas("1 BC aire-agua + 1 Caldera");
  TTEquipos& v = Mostrar("ACS", ins);
  Curvas(v.SBCurvasACS, [](TbdEquipos& bd) {
    EXPECT_TRUE(bd.TSEquiposAW->TabVisible());
    EXPECT_FALSE(bd.TSEquiposAA->TabVisible());
    EXPECT_FALSE(bd.TSGeneradores->TabVisible());
    // "ACS": heat mode only.
    EXPECT_TRUE(bd.TabSheet4->TabVisible());
    EXPECT_FALSE(bd.TabSheet5->TabVisible());
  });
  ASSERT_TRUE(v.SBCurvasACS2->Visible());
  Curvas(v.SBCurvasACS2, [](TbdEquipos& bd) {
    EXPECT_TRUE(bd.TSGeneradores->TabVisible());
    EXPECT_FALSE(bd.TSEquiposAW->TabVisible());
    EXPECT_EQ(bd.Grafica("ChartRendT")->Series(1)->Count(), 61);
  });
}

TEST_F(VentanaCurvas, SinPaginaParaOtrosGeneradores) {
  for (const auto& [tipo, generador] : {std::pair{"1 Caldera", 2}, std::pair{"Rend. estacional (agua)", 1}}) {
    SCOPED_TRACE(tipo);
    TearDown();
    SetUp();
    TTEquipos& v = Mostrar("Calefaccion", ConCurvas(tipo));
    AlMostrarModal modal;
    modal.Luego("bdEquipos", [](ui::TForm& w) {
      auto& bd = dynamic_cast<TbdEquipos&>(w);
      EXPECT_FALSE(bd.TSGeneradores->TabVisible());
      EXPECT_FALSE(bd.TSEquiposAA->TabVisible());
      EXPECT_FALSE(bd.TSEquiposAW->TabVisible());
      EXPECT_EQ(bd.Edicion("EcC0")->Text(), "0,97") << "every edit is still filled";
      bd.Close();
    });
    v.MostrarCurvasEquipo(generador);
    EXPECT_EQ(modal.Mostrados().size(), 1u);
  }
}

TEST_F(VentanaCurvas, SinInstalacionMostradaNoSeAbre) {
  TTEquipos& v = Mostrar("Refrigeracion", ConCurvas("Equipo Split"));
  v.OlvidarDestino();
  AlMostrarModal modal;
  ASSERT_TRUE(Pulsar(v.SBCurvasRefri));
  EXPECT_TRUE(modal.Mostrados().empty());
}

TEST_F(VentanaCurvas, AceptarSinTeclearNoCambiaNada) {
  TTEquipos& v = Mostrar("Calefaccion+Refrigeracion", ConCurvas("Equipo Split"));
  Instalaciones antes;
  Curvas(v.SBCurvasCaleRefri, [&](TbdEquipos& bd) {
    // As the panel's store left it when the window opened.
    antes = Mostrada();
    Activo().MarcarConResultados();
    EXPECT_TRUE(bd.TabSheet11->TabVisible());
    EXPECT_TRUE(bd.TabSheet9->TabVisible());
    ASSERT_TRUE(Pulsar(bd.BitBtn74));
    ASSERT_TRUE(ui::prueba::ElegirPagina(bd.TabSheet9));
    ASSERT_TRUE(Pulsar(bd.BitBtn75));
  });
  EXPECT_TRUE(IgualBit(Mostrada(), antes)) << "untouched values keep every bit, tiny negatives included";
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(VentanaCurvas, AceptarYRedibujarGuardanLoTecleado) {
  TTEquipos& v = Mostrar("Refrigeracion", ConCurvas("1 BC aire-agua"));
  Curvas(v.SBCurvasRefri, [&](TbdEquipos& bd) {
    EXPECT_TRUE(bd.TabSheet5->TabVisible());
    EXPECT_FALSE(bd.TabSheet4->TabVisible());
    Activo().MarcarConResultados();
    ASSERT_TRUE(ui::prueba::Escribir(bd.Edicion("EaaR0"), "2,5"));
    ASSERT_TRUE(Pulsar(bd.BitBtn71));
    EXPECT_EQ(Mostrada().aR0, 2.5f) << "a redraw stores";
    EXPECT_FALSE(Activo().TieneResultados()) << "a changed coefficient makes the results stale";
    EXPECT_EQ(bd.Grafica("ChartCapRef_T")->Series(1)->Count(), 26);

    Activo().MarcarConResultados();
    ASSERT_TRUE(ui::prueba::Escribir(bd.Edicion("EcR1"), "0.5"));
    ASSERT_TRUE(Pulsar(bd.BitBtn22));
    EXPECT_EQ(Mostrada().cR1, 0.5f);
    EXPECT_FALSE(Activo().TieneResultados());
  });
}

TEST_F(VentanaCurvas, CerrarNoGuardaNada) {
  TTEquipos& v = Mostrar("Refrigeracion", ConCurvas("1 BC aire-agua"));
  Instalaciones antes;
  Curvas(v.SBCurvasRefri, [&](TbdEquipos& bd) {
    antes = Mostrada();
    ASSERT_TRUE(ui::prueba::Escribir(bd.Edicion("EaaR0"), "7"));
    ASSERT_TRUE(Pulsar(bd.BitBtn27));
  });
  EXPECT_TRUE(IgualBit(Mostrada(), antes));
  // A second showing is a fresh window with the stored values.
  Curvas(v.SBCurvasRefri, [&](TbdEquipos& bd) { EXPECT_EQ(bd.Edicion("EaaR0")->Text(), "0"); });
}

TEST_F(VentanaCurvas, LaTemperaturaDeCambioSeCopiaAlTeclear) {
  TTEquipos& v = Mostrar("Calefaccion", ConCurvas("1 BC aire-agua"));
  Curvas(v.SBCurvasCale, [&](TbdEquipos& bd) {
    host.Limpiar();
    ASSERT_TRUE(ui::prueba::Escribir(bd.EditTeCambio, "-3,5"));
    for (const char* e : {"Edit83", "Edit3", "Edit4"}) EXPECT_EQ(T(bd, e), "-3,5") << e;
    ASSERT_TRUE(ui::prueba::Escribir(bd.EditTeCambio, ""));
    for (const char* e : {"Edit83", "Edit3", "Edit4"}) EXPECT_EQ(T(bd, e), "") << e;
    // An empty text is no temperature: left for "Aceptar cambios", one box,
    // the 6 ºC it had back in the edit and its copies, and kept.
    ASSERT_TRUE(Pulsar(bd.BitBtn22));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_NE(host.mensajes[0].texto.find("se toma un valor de: 6"), std::string::npos) << host.mensajes[0].texto;
    for (const char* e : {"EditTeCambio", "Edit83", "Edit3", "Edit4"}) EXPECT_EQ(T(bd, e), "6,0") << e;
    EXPECT_EQ(Mostrada().TeCambio, 6.0f);
  });
}

// Letters in a coefficient still being typed: a drawing says so once and
// draws no curve from them. Left, the edit refuses them with one box naming
// the coefficient, and shows the number it had again.
TEST_F(VentanaCurvas, LetrasAvisanUnaVezPorDibujoYSuCurvaNoSeDibuja) {
  TTEquipos& v = Mostrar("Refrigeracion", ConCurvas("Equipo Split"));
  Curvas(v.SBCurvasRefri, [&](TbdEquipos& bd) {
    host.Limpiar();
    const std::string antes = T(bd, "EbaR1AA");
    ASSERT_TRUE(ui::prueba::Escribir(bd.Edicion("EbaR1AA"), "abc"));
    bd.DibujarCurvasFrioAA();
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
    // No curve from 0: consumption and EER stay empty; capacity and part load are drawn.
    for (const char* g : {"ChartConRef_TAA", "ChartEER_TAA"})
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(bd.Grafica(g)->Series(k)->Count(), 0) << g << " " << k;
    EXPECT_EQ(bd.Grafica("ChartCapRef_TAA")->Series(1)->Count(), 26);
    EXPECT_EQ(bd.Grafica("ChartConRef_FAA")->Series(1)->Count(), 101);
    // A second drawing says it again.
    bd.DibujarCurvasFrioAA();
    EXPECT_EQ(host.mensajes.size(), 2u);
    // The other drawings read no letters.
    host.Limpiar();
    bd.DibujarCurvasCalorAA();
    bd.DibujarCurvasFrioAW();
    bd.DibujarRendimientoGenerador();
    EXPECT_TRUE(host.mensajes.empty());
    // "Redibujar curvas": the edit is left first; one box for it, the old
    // number back, every curve drawn and nothing stored from the letters.
    const Instalaciones guardada = Mostrada();
    ASSERT_TRUE(Pulsar(bd.BitBtn75));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
    EXPECT_EQ(host.mensajes[0].texto.rfind("«Consumo · Coef. 1»", 0), 0u) << host.mensajes[0].texto;
    EXPECT_EQ(bd.Edicion("EbaR1AA")->Text(), antes);
    EXPECT_EQ(bd.Grafica("ChartConRef_TAA")->Series(1)->Count(), 26);
    EXPECT_TRUE(IgualBit(Mostrada(), guardada));
    // Numbers: every curve, without messages.
    host.Limpiar();
    ASSERT_TRUE(ui::prueba::Escribir(bd.Edicion("EbaR1AA"), "0,5"));
    ASSERT_TRUE(ui::prueba::Escribir(bd.Edicion("EbaR3AA"), "0"));
    bd.DibujarCurvasFrioAA();
    EXPECT_TRUE(host.mensajes.empty());
    EXPECT_EQ(bd.Grafica("ChartConRef_TAA")->Series(1)->Count(), 26);
    EXPECT_EQ(bd.Grafica("ChartEER_TAA")->Series(3)->Count(), 26);
  });
}

TEST_F(VentanaCurvas, LetrasAlActivarUnAvisoPorDibujo) {
  TTEquipos& v = Mostrar("Calefaccion+Refrigeracion", ConCurvas("1 BC aire-agua"));
  Curvas(v.SBCurvasCaleRefri, [&](TbdEquipos& bd) {
    host.Limpiar();
    // Letters on the cold and the heat sub-pages: the activation's five drawings say it twice.
    bd.Edicion("EaaR0")->SetText("uno");
    bd.Edicion("EcR1")->SetText("dos");
    bd.Edicion("EditTeCambio")->SetText("seis");
    bd.FormActivate(&bd);
    EXPECT_EQ(host.mensajes.size(), 2u);
    EXPECT_EQ(bd.Grafica("ChartCapRef_T")->Series(2)->Count(), 0);
    EXPECT_EQ(bd.Grafica("ChartEER_F")->Series(1)->Count(), 0);
    EXPECT_EQ(bd.Grafica("ChartConRef_T")->Series(2)->Count(), 26);
    // Without a switch temperature no heating temperature curve; part load still drawn.
    EXPECT_EQ(bd.Grafica("ChartCapCal_T")->Series(1)->Count(), 0);
    EXPECT_EQ(bd.Grafica("ChartConCal_F")->Series(1)->Count(), 101);
  });
}

// Every coefficient edit of the window's three pages, found among its
// controls, given each entry that is no number: one box when the edit is
// left, naming the coefficient by its caption (its row and column) and the
// value it had, which the edit shows again; "Aceptar cambios" then stores
// nothing. A number typed is taken and written as it is read.
void ControlesEdit(ui::TWinControl* c, std::vector<ui::TEdit*>& v) {
  for (int i = 0; i < c->ControlCount(); ++i) {
    if (auto* e = dynamic_cast<ui::TEdit*>(c->Controls(i))) v.push_back(e);
    if (auto* w = dynamic_cast<ui::TWinControl*>(c->Controls(i))) ControlesEdit(w, v);
  }
}

TEST_F(VentanaCurvas, CadaCoeficienteConCadaEntradaMala) {
  const char* const malas[] = {"abc", "",      "12,5,3", "1,2,3", "NaN", "inf", "12abc", "1e308",
                               "9999999999999999999999999999999999999999", " "};
  struct Caso {
    const char* servicio;
    const char* tipo;
    ui::TSpeedButton* TTEquipos::*boton;
  };
  int probadas = 0;
  for (const Caso& c : {Caso{"Calefaccion+Refrigeracion", "Equipo Split", &TTEquipos::SBCurvasCaleRefri},
                        Caso{"Calefaccion+Refrigeracion", "1 BC aire-agua", &TTEquipos::SBCurvasCaleRefri},
                        Caso{"Calefaccion", "1 Caldera", &TTEquipos::SBCurvasCale}}) {
    SCOPED_TRACE(c.tipo);
    while (Activo().NumSistemasResidenciales() > 0) Activo().BorrarSistemaResidencial(0);
    TTEquipos& v = Mostrar(c.servicio, ConCurvas(c.tipo));
    Curvas(v.*c.boton, [&](TbdEquipos& bd) {
      const Instalaciones antes = Mostrada();
      for (ui::TTabSheet* hoja : {bd.TabSheet11, bd.TabSheet9, bd.TabSheet4, bd.TabSheet5, bd.TabSheet12}) {
        if (!hoja->TabVisible() || !hoja->Parent()->Showing()) continue;
        ASSERT_TRUE(hoja->Showing() || ui::prueba::ElegirPagina(hoja)) << hoja->Name();
        std::vector<ui::TEdit*> edits;
        ControlesEdit(hoja, edits);
        for (ui::TEdit* e : edits) {
          if (!e->Showing() || e->ReadOnly()) continue;
          // Every editable number of the page is a coefficient of the table.
          const auto& tabla = EditsCoeficientes();
          EXPECT_TRUE(std::any_of(tabla.begin(), tabla.end(), [e](const EditCoeficiente& k) { return k.edit == e->Name(); }))
              << e->Name();
          // Its row and the heading of its column: "Coef. n", "Cambio" over
          // the switch temperature.
          const std::string rotulo = rotulos::RotuloDe(e);
          const bool cambio = e->Name().rfind("EditTeCambio", 0) == 0;
          const std::string columna = cambio ? " · Cambio" : " · Coef. ";
          EXPECT_NE(rotulo.find(columna), std::string::npos) << e->Name() << ": «" << rotulo << "»";
          EXPECT_GT(rotulo.find(columna), 0u) << e->Name() << ": «" << rotulo << "»";
          for (const char* mala : malas) {
            const std::string viejo = e->Text();
            const std::string id = e->Name() + " ← \"" + mala + "\"";
            host.Limpiar();
            ASSERT_TRUE(ui::prueba::Enfocar(e) && ui::prueba::Escribir(e, mala)) << id;
            ui::prueba::Salir(e);
            ASSERT_EQ(host.mensajes.size(), 1u) << id;
            const std::string& caja = host.mensajes[0].texto;
            EXPECT_EQ(caja.rfind("«" + rotulo + "»", 0), 0u) << id << ": " << caja;
            EXPECT_NE(caja.find("se toma un valor de: " + creible::TextoExacto(*entrada::LeerTecleado(viejo))),
                      std::string::npos)
                << id << ": " << caja;
            EXPECT_EQ(e->Text(), viejo) << id;
            ++probadas;
          }
        }
      }
      host.Limpiar();
      ASSERT_TRUE(Pulsar(bd.TSGeneradores->TabVisible() ? bd.BitBtn28
                                                        : bd.TSEquiposAA->TabVisible() ? bd.BitBtn74 : bd.BitBtn22));
      EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
      EXPECT_TRUE(IgualBit(Mostrada(), antes));
      // A number with both separators is taken and written as read.
      ui::TEdit* e = bd.TSGeneradores->TabVisible() ? bd.Edicion("EcC1") : bd.Edicion(bd.TSEquiposAA->TabVisible() ? "EaaR1AA" : "EaaR1");
      if (!e->Showing()) {
        ASSERT_TRUE(ui::prueba::ElegirPagina(dynamic_cast<ui::TTabSheet*>(e->Parent())));
      }
      ASSERT_TRUE(ui::prueba::Enfocar(e) && ui::prueba::Escribir(e, "1.234,5"));
      ui::prueba::Salir(e);
      EXPECT_TRUE(host.mensajes.empty());
      EXPECT_EQ(e->Text(), "1234,5");
    });
  }
  // Air-to-air: 24 heat, 4 part-load and the switch temperature; 16 cold.
  // Air-to-water the same; boilers 8. Each with ten entries.
  EXPECT_EQ(probadas, (29 + 16 + 29 + 16 + 8) * 10);
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

class CapturasCurvas : public VentanaCurvas {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con ctest -L capturas.";
    VentanaCurvas::SetUp();
  }
};

TEST_F(CapturasCurvas, TresPaginas) {
  Instalaciones split = InstalacionValida("Equipo Split");
  ClaveCatalogoEquipo(split);
  AnadirSistema(Activo(), "Calefaccion+Refrigeracion", split);
  Instalaciones bomba = InstalacionValida("1 BC aire-agua + 1 Caldera");
  bomba.TipoGenerador2 = "Condensacion";
  ClaveCatalogoEquipo(bomba);
  AnadirSistema(Activo(), "ACS", bomba);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  Curvas(v.SBCurvasCaleRefri, [](TbdEquipos& bd) {
    ASSERT_TRUE(ui::prueba::ElegirPagina(bd.TabSheet9));
    EXPECT_FALSE(ui::prueba::Capturar(bd, "bdequipos_aire_aire_frio").empty());
  });
  ASSERT_TRUE(Clic(4));
  Curvas(v.SBCurvasACS, [](TbdEquipos& bd) {
    // "ACS" shows the heat mode only, already on its page.
    EXPECT_EQ(bd.PCEquiposAW->ActivePage(), bd.TabSheet4);
    EXPECT_FALSE(ui::prueba::Capturar(bd, "bdequipos_aire_agua_calor").empty());
  });
  Curvas(v.SBCurvasACS2, [](TbdEquipos& bd) {
    EXPECT_FALSE(ui::prueba::Capturar(bd, "bdequipos_generadores").empty());
  });
}

}  // namespace
}  // namespace equipos::prueba
