// The thickness of a layer, typed into the composer's grid on the user's
// road (walls page, the wall library, "Crear solución"): each box names the
// grid's column the editor lies in, as the heading over it reads, and
// states the range the thickness takes.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/ui/building/ucrearmuro.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// The heading over a control among the parts of a label spaced into
// columns ("  esp        λ      rterm"): the part nearest its centre.
std::string CabeceraSobre(const ui::TLabel* cabecera, const ui::TControl* c) {
  const QWidget* w = cabecera->Widget();
  const QFontMetrics m(w->font());
  const std::string t = cabecera->Caption();
  const int centro = c->Widget()->mapTo(w->window(), QPoint(c->Width() / 2, 0)).x();
  const int x0 = w->mapTo(w->window(), QPoint(0, 0)).x();
  std::string mejor;
  int distancia = 1 << 30;
  for (std::size_t i = 0; i < t.size();) {
    while (i < t.size() && t[i] == ' ') ++i;
    const std::size_t j = std::min(t.find("  ", i), t.size());
    if (j > i) {
      const int a = x0 + m.horizontalAdvance(QString::fromStdString(t.substr(0, i)));
      const int b = a + m.horizontalAdvance(QString::fromStdString(t.substr(i, j - i)));
      if (std::abs((a + b) / 2 - centro) < distancia) {
        distancia = std::abs((a + b) / 2 - centro);
        mejor = t.substr(i, j - i);
      }
    }
    i = j;
  }
  return mejor;
}

class EspesorDeCapa : public PruebaRecorrido {};

TEST_F(EspesorDeCapa, LaCajaNombraLaColumnaDelEspesor) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "espesor_bloque.xml"));
  int cajas = 0;
  AlMostrarModal modal;
  modal.Luego("DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    if (ed.PageControl4->ActivePage() != ed.TSMuros) {
      ASSERT_TRUE(ElegirPagina(ed.TSMuros));
    }
    AlMostrarModal muros;
    muros.Luego("FMuros", [&](ui::TForm& v) {
      auto& m = static_cast<TFMuros&>(v);
      ASSERT_GT(m.CBSubtipo->Items->Count(), 1);
      ASSERT_TRUE(ui::prueba::ElegirItem(m.CBSubtipo, 1));
      ASSERT_TRUE(Pulsar(m.BitBtnAnadirNuevoCerra)) << Mensajes();
    });
    muros.Luego("FCrearMuro", [&](ui::TForm& v) {
      auto& c = static_cast<TFCrearMuro&>(v);
      // The first layer whose thickness may be typed.
      int fila = 0;
      while (fila < c.SG_CompoPro->RowCount() && !c.sEspesor->Visible())
        ui::prueba::DobleClicCelda(c.SG_CompoPro, 1, fila++);
      ASSERT_TRUE(c.sEspesor->Visible()) << "ninguna capa deja teclear su espesor";
      --fila;
      auto* cabecera = c.Buscar<ui::TLabel>("LCabeceraCapas");
      ASSERT_NE(cabecera, nullptr);
      const std::string columna = CabeceraSobre(cabecera, c.sEspesor);
      ASSERT_FALSE(columna.empty());
      for (const char* t : {"abc", "-5", "0", "10", "1e30"}) {
        // The editor over the cell, as a double click shows it.
        if (!c.sEspesor->Visible()) ui::prueba::DobleClicCelda(c.SG_CompoPro, 1, fila);
        ASSERT_TRUE(c.sEspesor->Visible()) << t;
        host.Limpiar();
        ASSERT_TRUE(ui::prueba::Enfocar(c.sEspesor) && ui::prueba::Escribir(c.sEspesor, t)) << t;
        ui::prueba::Salir(c.sEspesor);
        ASSERT_EQ(host.mensajes.size(), 1u) << t << Mensajes();
        const std::string& caja = host.mensajes[0].texto;
        // The column, and the range a layer takes: above 0, up to a metre.
        EXPECT_EQ(caja.rfind("«" + columna + "», debe ", 0), 0u) << t << ": " << caja;
        EXPECT_NE(caja.find(" mayor que 0 m y menor o igual que 1 m, se toma un valor de: "), std::string::npos) << t << ": " << caja;
        ++cajas;
      }
      ASSERT_TRUE(Pulsar(c.CancelBtn));
    });
    bool abierta = false;
    for (int i = 0; i < ed.ComponentCount() && !abierta; ++i) {
      auto* b = dynamic_cast<ui::TSpeedButton*>(ed.Components(i));
      if (b && b->Name().rfind("SBMuro", 0) == 0 && b->Enabled() && b->Widget()->isVisibleTo(ed.Widget()))
        abierta = Pulsar(b);
    }
    ASSERT_TRUE(abierta);
    ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEdificio));
  EXPECT_EQ(cajas, 5);
}

}  // namespace
}  // namespace recorrido
