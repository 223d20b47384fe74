// The fields whose 0 the rule book takes as "none" only where the
// calculation does not read them: for every service, every generator kind
// the window offers and every item of every list its panel's layout reads,
// each field the book asks for the installation the window stores has its
// edit shown by the panel (the panel may show one the calculation does not
// read). A program-made installation holds no 0 in a field its panel shows.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/campos.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/tests/recorrido_cajas.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;


// The installation fields of the book whose key starts above 0 and whose 0
// may be "none".
std::vector<const rangos::Campo<Instalaciones>*> CamposConCero() {
  std::vector<const rangos::Campo<Instalaciones>*> v;
  for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion())
    if (c.real != nullptr && c.rango.ceroEsNada && c.rango.minimo > 0.0f) v.push_back(&c);
  return v;
}

class CamposPedidos : public VentanaEquiposTest {
 protected:
  void Reiniciar() {
    TearDown();
    SetUp();
  }

  // Whether the panel shows the edit of field `c` of `ins` (a pump's
  // efficiency by its row of the pump table).
  bool Visto(const Servicio& s, Instalaciones& ins, const rangos::Campo<Instalaciones>& c) {
    for (const CampoPanel& p : CamposPanel(s.sufijo))
      if (p.real == c.real)
        if (const auto* e = ventana->Buscar<ui::TControl>(p.control); e && ui::prueba::AlAlcance(e)) return true;
    for (const std::string& nombre : NombresBombas()) {
      if (Bomba(ins, nombre).rendimiento != &(ins.*c.real)) continue;
      for (int fila = 1; fila <= 6; ++fila)
        if (ventana->CeldaBomba(fila, 0)->Text() == nombre && ui::prueba::AlAlcance(ventana->CeldaBomba(fila, 3))) return true;
    }
    return false;
  }

  // The texts of the lists the layout reads, for the messages.
  std::string Estado(const Servicio& s, const Instalaciones& ins) {
    std::ostringstream o;
    o << s.texto << " «" << ins.Seleccion << "»";
    for (const CampoPanel& p : CamposPanel(s.sufijo))
      if (p.texto != nullptr && !(ins.*p.texto).empty()) o << " " << p.control << "=" << ins.*p.texto;
    return o.str();
  }

  void Comprobar(const Servicio& s, bool creada) {
    Instalaciones* ins = ventana->InstalacionDestino();
    ASSERT_NE(ins, nullptr);
    ++estados;
    for (const rangos::Campo<Instalaciones>* c : CamposConCero()) {
      const bool visto = Visto(s, *ins, *c);
      const bool pedido = rangos::PedidoEnInstalacion(s.texto, *ins, c->hoja);
      if (pedido && !visto) distintos.insert(std::string(c->hoja) + " oculto: " + Estado(s, *ins));
      if (creada && visto && ins->*c->real == 0.0f)
        ceros.insert(std::string(c->hoja) + " = 0: " + Estado(s, *ins));
    }
  }

  // A file that leaves out a field the window asks for is read with what a
  // new installation gets in the window: the book's value is the window's
  // (where the window sizes it from the building, one of the field's range).
  void Nueva(const Servicio& s) {
    Instalaciones* ins = ventana->InstalacionDestino();
    ASSERT_NE(ins, nullptr);
    for (const rangos::Campo<Instalaciones>* c : CamposConCero()) {
      if (!rangos::PedidoEnInstalacion(s.texto, *ins, c->hoja)) continue;
      SCOPED_TRACE(std::string(c->hoja) + ": " + Estado(s, *ins));
      const std::optional<rangos::ValorNuevo> v = rangos::ValorNuevoEnInstalacion(s.texto, *ins, c->hoja);
      ASSERT_TRUE(v.has_value());
      if (v->delEdificio) {
        rangos::Rango r = c->rango;
        r.ceroEsNada = false;
        EXPECT_EQ(rangos::Motivo(r, v->valor), "");
      } else {
        EXPECT_FLOAT_EQ(v->valor, ins->*c->real);
      }
    }
  }

  void Recorrer(const Servicio& s, std::set<std::string> fijadas, bool creada, int perfil) {
    RecorrerCajas(*ventana, s.sufijo, s.caja, perfil, std::move(fijadas), [&] { Comprobar(s, creada); });
  }

  int estados = 0;
  std::set<std::string> distintos, ceros;
};

TEST_F(CamposPedidos, LoQueElPanelMuestraEsLoQueElLibroPide) {
  ASSERT_FALSE(CamposConCero().empty());
  for (int perfil : {1, 3}) {
    for (const Servicio& s : Servicios()) {
      // Each kind the window offers, by the first typology that offers it.
      std::map<std::string, int> tipos;
      for (int t : {1, 0})
        for (const std::string& k : ListarGeneradores(TextoTipologia(t), s.texto, perfil)) tipos.emplace(k, t);
      ASSERT_FALSE(tipos.empty()) << s.texto;
      for (const auto& [tipo, tipologia] : tipos) {
        Reiniciar();
        EdificioCorrecto();
        Perfil(perfil);
        Modo("Completo");
        // Made through the window (not read from a file).
        const bool creada = s.posicion <= 4;
        ASSERT_NO_FATAL_FAILURE(AbrirConInstalacion(s, tipo, tipologia));
        ASSERT_EQ(Activo().NumSistemasResidenciales(), 1) << s.texto << " " << tipo;
        if (creada) Nueva(s);
        Recorrer(s, {}, creada, perfil);
      }
    }
  }
  EXPECT_GT(estados, 100);
  std::ostringstream d, c;
  for (const std::string& x : distintos) d << x << "\n";
  for (const std::string& x : ceros) c << x << "\n";
  EXPECT_TRUE(distintos.empty()) << distintos.size() << " pedidos sin mostrar:\n" << d.str();
  EXPECT_TRUE(ceros.empty()) << ceros.size() << " ceros:\n" << c.str();
}

}  // namespace
}  // namespace equipos::prueba
