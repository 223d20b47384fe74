// The equipment database window's rules: pages, sub-pages, the coefficient
// edits, their texts and the store, without the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "app/project/catalogo_equipos.h"
#include "app/ui/systems/coeficientes.h"
#include "platform/rtl/host.h"

namespace equipos {
namespace {

using I = Instalaciones;
using P = PaginaCurvas;

TEST(CoeficientesCurvas, PaginaPorGenerador) {
  struct Caso {
    const char* tipo;
    int generador;
    P pagina;
  };
  const Caso casos[] = {
      {"Equipo Split", 1, P::EquiposAA},
      {"Caudal refrigerante variable", 1, P::EquiposAA},
      {"Rooftop", 1, P::EquiposAA},
      {"1 BC aire-agua", 1, P::EquiposAW},
      {"Enfriadora agua cond.aire", 1, P::EquiposAW},
      {"1 BC aire-agua + 1 Caldera", 1, P::EquiposAW},
      {"1 BC aire-agua + 1 Caldera", 2, P::Generadores},
      {"1 Caldera", 1, P::Generadores},
      {"1 Calentador", 1, P::Generadores},
      {"1 Caldera Mixta", 1, P::Generadores},
      {"1 Caldera", 2, P::Ninguna},
      {"Equipo Split", 2, P::Ninguna},
      {"Rend. estacional (agua)", 1, P::Ninguna},
      {"Rend. estacional (agua)", 2, P::Ninguna},
      {"1 BC aire-agua compacta", 1, P::Ninguna},
      {"1 Termo electrico", 1, P::Ninguna},
      {"Equipo Split", 0, P::Ninguna},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PaginaDeGenerador(c.tipo, c.generador), c.pagina) << c.tipo << " " << c.generador;
}

TEST(CoeficientesCurvas, SubpaginasPorServicio) {
  const std::pair<const char*, SubpaginasCurvas> casos[] = {
      {"Calefaccion", {false, true}},
      {"ACS", {false, true}},
      {"ACS+Calefaccion", {false, true}},
      {"Refrigeracion", {true, false}},
      {"Calefaccion+Refrigeracion", {true, true}},
      {"ACS+Calefaccion+Refrigeracion", {true, true}},
  };
  for (const auto& [servicio, s] : casos) EXPECT_EQ(SubpaginasPorServicio(servicio), s) << servicio;
}

TEST(CoeficientesCurvas, LasEdicionesCubrenCadaCoeficienteUnaVez) {
  using Campo = float I::*;
  const auto contar = [](const std::vector<Campo>& v, Campo c) { return std::count(v.begin(), v.end(), c); };
  std::set<std::string> nombres;
  std::map<P, int> porPagina;
  std::vector<Campo> aa, aw, gen;
  for (const EditCoeficiente& e : EditsCoeficientes()) {
    EXPECT_TRUE(nombres.insert(e.edit).second) << e.edit;
    ++porPagina[e.pagina];
    (e.pagina == P::EquiposAA ? aa : e.pagina == P::EquiposAW ? aw : gen).push_back(e.campo);
  }
  EXPECT_EQ(porPagina[P::EquiposAA], 52);
  EXPECT_EQ(porPagina[P::EquiposAW], 45);
  EXPECT_EQ(porPagina[P::Generadores], 8);
  // The air-to-air page and the generators page hold every curve field of the catalogue once.
  std::vector<Campo> todos = aa;
  todos.insert(todos.end(), gen.begin(), gen.end());
  ASSERT_EQ(todos.size(), kCoeficientesCatalogo.size());
  for (const CoeficienteCatalogo& c : kCoeficientesCatalogo)
    EXPECT_EQ(contar(todos, c.campo), 1) << c.hijo << "/" << c.atributo;
  for (Campo c : {&I::eR0, &I::eR6}) EXPECT_EQ(contar(aw, c), 0) << "no sensible edits on the air-to-water page";
  // Field k of a range goes to edit k.
  const auto campoDe = [](const std::string& edit) {
    for (const EditCoeficiente& e : EditsCoeficientes())
      if (e.edit == edit) return e.campo;
    return static_cast<float I::*>(nullptr);
  };
  EXPECT_EQ(campoDe("EbaR3AA"), &I::bR3);
  EXPECT_EQ(campoDe("EbaR3"), &I::bR3);
  EXPECT_EQ(campoDe("EbbQ5"), &I::bbQ5);
  EXPECT_EQ(campoDe("EeR6AA"), &I::eR6);
  EXPECT_EQ(campoDe("EgC3"), &I::gC3);
  EXPECT_EQ(campoDe("EditTeCambioAA"), &I::TeCambio);
}

Instalaciones ConCurvas() {
  Instalaciones i;
  for (const CoeficienteCatalogo& c : kCoeficientesCatalogo) i.*(c.campo) = 1;
  i.aR0 = 0;
  i.aR1 = 0.1f;
  i.aR2 = 1.380931f;
  i.aaQ4 = 0.0000323028f;
  i.bR5 = -0.000000001f;
  i.TeCambio = 6;
  return i;
}

std::map<std::string, std::string> Mapa(const Instalaciones& i) {
  std::map<std::string, std::string> m;
  for (const auto& [e, t] : TextosCurvas(i)) m[e] = t;
  return m;
}

TEST(CoeficientesCurvas, TextosCargados) {
  const auto m = Mapa(ConCurvas());
  EXPECT_EQ(m.size(), EditsCoeficientes().size() + 6);
  for (const char* e : {"EditTeCambioAA", "Edit2", "Edit131", "Edit1", "EditTeCambio", "Edit83", "Edit3", "Edit4"})
    EXPECT_EQ(m.at(e), "6,0") << e;
  for (const char* e : {"EcQ1AA", "EcQ1", "EcC0", "EgC3"}) EXPECT_EQ(m.at(e), "1") << e;
  EXPECT_EQ(m.at("EaaR0AA"), "0");
  EXPECT_EQ(m.at("EaaR1"), "0,1");
  EXPECT_EQ(m.at("EaaR2AA"), "1,380931");
  EXPECT_EQ(m.at("EaaQ4"), "0,0000323028");
  EXPECT_EQ(m.at("EbaR5AA"), "-0,000000001") << "a tiny negative shows as stored";
  Instalaciones cero;
  EXPECT_EQ(Mapa(cero).at("Edit4"), "0,0");
}

struct Ventana {
  std::map<std::string, std::string> cargado, actual;
  LectorEdits Texto() const {
    return [this](std::string_view e) { return actual.at(std::string(e)); };
  }
  LectorEdits Cargado() const {
    return [this](std::string_view e) { return cargado.at(std::string(e)); };
  }
};

bool IgualBit(const Instalaciones& a, const Instalaciones& b) {
  for (const EditCoeficiente& e : EditsCoeficientes())
    if (std::memcmp(&(a.*e.campo), &(b.*e.campo), sizeof(float)) != 0) return false;
  return a == b;
}

TEST(CoeficientesCurvas, GuardarSinTeclearNoCambiaNada) {
  const Instalaciones antes = ConCurvas();
  Instalaciones ins = antes;
  Ventana v{Mapa(ins), Mapa(ins)};
  rtl::RecordingHost host;
  rtl::HostActual actual(host);
  EXPECT_FALSE(GuardarCoeficientesCurvas(v.Texto(), v.Cargado(), true, true, true, ins));
  EXPECT_TRUE(IgualBit(ins, antes)) << "untouched values keep their full precision";
  EXPECT_TRUE(host.mensajes.empty());
}

TEST(CoeficientesCurvas, GuardarSoloLasPaginasVisibles) {
  rtl::RecordingHost host;
  rtl::HostActual actual(host);
  const Instalaciones antes = ConCurvas();
  Instalaciones ins = antes;
  Ventana v{Mapa(ins), Mapa(ins)};
  v.actual["EaaR0AA"] = "2,5";
  v.actual["EcC1"] = "0.25";
  EXPECT_FALSE(GuardarCoeficientesCurvas(v.Texto(), v.Cargado(), false, false, true, ins));
  EXPECT_TRUE(IgualBit(ins, antes));
  EXPECT_TRUE(GuardarCoeficientesCurvas(v.Texto(), v.Cargado(), false, true, false, ins));
  EXPECT_EQ(ins.aR0, 2.5f);
  EXPECT_EQ(ins.cC1, 1.0f);
  EXPECT_TRUE(GuardarCoeficientesCurvas(v.Texto(), v.Cargado(), true, false, false, ins));
  EXPECT_EQ(ins.cC1, 0.25f);

  // Both machine pages: the air-to-water edit is stored last.
  v.actual["EaaR0"] = "3";
  EXPECT_TRUE(GuardarCoeficientesCurvas(v.Texto(), v.Cargado(), false, true, true, ins));
  EXPECT_EQ(ins.aR0, 3.0f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST(CoeficientesCurvas, GuardarLetrasAvisaYGuardaCero) {
  rtl::RecordingHost host;
  rtl::HostActual actual(host);
  Instalaciones ins = ConCurvas();
  Ventana v{Mapa(ins), Mapa(ins)};
  v.actual["EbaR1"] = "abc";
  v.actual["EditTeCambio"] = "";
  EXPECT_TRUE(GuardarCoeficientesCurvas(v.Texto(), v.Cargado(), false, false, true, ins));
  EXPECT_EQ(ins.bR1, 0.0f);
  EXPECT_EQ(ins.TeCambio, 0.0f) << "an empty switch temperature stores 0 without a message";
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
}

TEST(CoeficientesCurvas, LosDibujosLeenLasEdicionesSinAvisos) {
  rtl::RecordingHost host;
  rtl::HostActual actual(host);
  Instalaciones ins = ConCurvas();
  Ventana v{Mapa(ins), Mapa(ins)};
  v.actual["EbaR1AA"] = "letras";
  v.actual["EditTeCambioAA"] = "4,5";
  const CoeficientesFrio f = LeerFrio(v.Texto(), P::EquiposAA);
  EXPECT_EQ(f.capacidad[0], 0);
  EXPECT_EQ(f.capacidad[1], 0.1f);
  EXPECT_NEAR(f.capacidad[2], 1.380931, 1e-7);
  EXPECT_FALSE(f.consumoValido) << "letters: the set is not drawn";
  EXPECT_TRUE(f.capacidadValida);
  EXPECT_TRUE(f.cargaParcialValida);
  EXPECT_TRUE(ConLetras(f));
  const CoeficientesCalor c = LeerCalor(v.Texto(), P::EquiposAA);
  EXPECT_EQ(c.cambio, 4.5f);
  // The edit shows the coefficient in full: the drawing reads it whole.
  EXPECT_EQ(c.capacidadAlta[4], 0.0000323028f);
  EXPECT_EQ(LeerCalor(v.Texto(), P::EquiposAW).cambio, 6.0f);
  EXPECT_FALSE(ConLetras(c));
  EXPECT_EQ(LeerGenerador(v.Texto()).cargaParcial[0], 1.0f);
  EXPECT_TRUE(host.mensajes.empty());
}

}  // namespace
}  // namespace equipos
