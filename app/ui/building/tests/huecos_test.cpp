// The windows page: its rules as tables (catalogues, solar factor, tree,
// new groups, copying, shutter box) and the page in the editor as a user
// works it, with pictures under Xvfb.

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/model/recinto.h"
#include "app/ui/building/huecos_reglas.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/ui/building/tests/envolvente_prueba.h"
#include "app/ui/main/reglas.h"
#include "app/ui/main/rotulos.h"

namespace editor::prueba {
namespace {

using ui::prueba::ClicItem;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Enfocar;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

// ===========================================================================
// Rules
// ===========================================================================

class PaginaHuecosReglas : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    g = e.GetHuecos(0);
  }
  Edificio e;
  Huecos* g = nullptr;
};

TEST_F(PaginaHuecosReglas, EveryGlazingOfTheCatalogueHasBothUValuesAndItsKindsSolarFactor) {
  const auto listas = huecos::ListasVidrio();
  ASSERT_EQ(listas.size(), 5u);
  std::size_t entradas = 0;
  for (int tipo = 0; tipo < 5; ++tipo) {
    const auto lista = listas[static_cast<std::size_t>(tipo)].composiciones;
    EXPECT_EQ(lista.size(), tipo == 0 ? 7u : 30u);
    entradas += lista.size();
    for (int lucernario = 0; lucernario < 2; ++lucernario) {
      g->Tipo_de_hueco = lucernario ? 2 : 0;
      for (std::size_t i = 0; i < lista.size(); ++i) {
        const auto u = huecos::UVidrioCatalogo(tipo, lista[i], lucernario != 0);
        ASSERT_TRUE(u) << tipo << " " << lista[i];
        huecos::AplicarVidrio(e, *g, tipo, static_cast<int>(i));
        EXPECT_EQ(g->Indice_tipo_cristal, tipo);
        EXPECT_EQ(g->Indice_cristal_concreto, static_cast<int>(i));
        EXPECT_EQ(g->U_cristal_W_m2K, *u) << tipo << " " << lista[i];
        EXPECT_EQ(g->FS_cristal_tanto_por_uno, tipo == 0 ? 0.85f : tipo == 1 ? 0.75f : 0.70f);
      }
    }
  }
  EXPECT_EQ(entradas, 127u);
  // Values of the table, both columns.
  struct Caso {
    int tipo;
    const char* composicion;
    float otros, lucernario;
  };
  const Caso casos[] = {{0, "4", 5.7f, 6.9f},          {0, "661a", 5.4f, 6.5f},      {0, "441a", 5.6f, 6.7f},
                        {1, "4-6-4", 3.3f, 3.6f},      {1, "4-20-661a", 2.7f, 3.2f}, {2, "4-6-6", 2.7f, 3.0f},
                        {2, "4-12-661a", 2.0f, 2.5f},  {3, "4-9-4", 2.1f, 2.5f},     {3, "4-15-331", 1.6f, 2.3f},
                        {4, "4-20-661a", 1.4f, 2.1f},  {4, "4-15-661a", 1.4f, 2.1f}, {4, "4-6-6", 2.4f, 2.6f}};
  for (const Caso& c : casos) {
    EXPECT_EQ(huecos::UVidrioCatalogo(c.tipo, c.composicion, false), c.otros) << c.tipo << c.composicion;
    EXPECT_EQ(huecos::UVidrioCatalogo(c.tipo, c.composicion, true), c.lucernario) << c.tipo << c.composicion;
  }
  EXPECT_FALSE(huecos::UVidrioCatalogo(5, "4", false));
  EXPECT_FALSE(huecos::UVidrioCatalogo(0, "4-6-4", false));
  EXPECT_FALSE(huecos::UVidrioCatalogo(1, "4-6-4 ", false));
}

TEST_F(PaginaHuecosReglas, FrameKindsGiveTheirCatalogueUAndOtrosKeepsTheTypedOne) {
  const float otros[] = {5.7f, 4.0f, 3.2f, 2.2f, 2.0f, 2.2f, 1.8f};
  const float lucernario[] = {7.2f, 4.5f, 3.5f, 2.4f, 2.1f, 2.4f, 1.9f};
  for (int tipo : {0, 2}) {
    g->Tipo_de_hueco = tipo;
    for (int m = 0; m < 7; ++m) {
      huecos::CambiarMarco(e, *g, m, 1.5f);
      EXPECT_EQ(g->Indice_marco, m);
      EXPECT_EQ(g->U_marco_W_m2K, tipo == 2 ? lucernario[m] : otros[m]) << m;
    }
    huecos::CambiarMarco(e, *g, 7, 1.5f);
    EXPECT_EQ(g->U_marco_W_m2K, 1.5f);
  }
  EXPECT_FALSE(huecos::UMarcoCatalogo(7, false));
  EXPECT_EQ(std::string(huecos::kMarcos[0]), "Metálico sin rotura puente térmico ");
}

TEST_F(PaginaHuecosReglas, TheJointSetsThePermeabilityByFrameMaterial) {
  huecos::CambiarMarco(e, *g, 0, std::nullopt);
  huecos::CambiarJunta(e, *g, 1);  // "Corredera, Ajuste Malo"
  EXPECT_EQ(g->Permeabilidad_Ventanas, 300);
  huecos::CambiarMarco(e, *g, 3, std::nullopt);
  EXPECT_EQ(g->Permeabilidad_Ventanas, 457);
  huecos::CambiarMarco(e, *g, 6, std::nullopt);
  EXPECT_EQ(g->Permeabilidad_Ventanas, 379);
  // Joint kind 0: the permeability stays as typed.
  g->Permeabilidad_Ventanas = 33;
  huecos::CambiarJunta(e, *g, 0);
  huecos::CambiarMarco(e, *g, 0, std::nullopt);
  EXPECT_EQ(g->Permeabilidad_Ventanas, 33);
  for (int j = 1; j <= 12; ++j) {
    huecos::CambiarJunta(e, *g, j);
    EXPECT_EQ(g->Permeabilidad_Ventanas, principal::PermeabilidadJuntaMarco(j, 0)) << j;
  }
}

TEST_F(PaginaHuecosReglas, SolarFactorOfTheOpening) {
  g->Fraccion_marco_tanto_por_cien = 10;
  g->FS_cristal_tanto_por_uno = 0.85f;
  g->U_marco_W_m2K = 5.7f;
  EXPECT_EQ(TextoNumero(huecos::FactorSolarHueco(*g), 2), "0,78");
  EXPECT_NEAR(huecos::FactorSolarHueco(*g), 0.765 + 0.01596, 1e-5);
  g->Fraccion_marco_tanto_por_cien = 100;
  EXPECT_EQ(huecos::FactorSolarHueco(*g), 0.0f);
}

TEST_F(PaginaHuecosReglas, TheKindLaysOutCaptionsAndButtonsByUseAndWorkingMode) {
  struct Caso {
    int uso;
    const char* vision;
    int tipo;
    bool norte, cinco, claraboya;
    const char* boton;
    const char* sur;
  };
  const Caso casos[] = {
      {1, "Completo", 0, false, true, false, "Asignar/Sombra", "Ventana S..."},
      {1, "Simplificado", 3, false, false, false, "Asignar/Sombra", "Ventana S..."},
      {6, "Completo", 1, true, true, false, "Asignar/Sombra", "Ventana S..."},
      {6, "Simplificado", 0, true, false, false, "Asignar/Sombra", "Ventana S..."},
      {0, "Completo", 2, false, false, false, "Asignar", "Inclinada S..."},
      {6, "Simplificado", 2, true, true, true, "Asignar", "Inclinada S..."},
  };
  const LimitesPagina sin;  // no row for the zone: no limit, no colour
  for (const Caso& c : casos) {
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = c.uso;
    d.Modo_Vision = c.vision;
    d.ModoTrabajo = "Nuevo";
    d.Tiposimulacion = "Certificacion";
    e.SetDatosGenerales(d);
    g->Tipo_de_hueco = c.tipo;
    const VistaPagina v = huecos::Rellenar(e, 1, sin, 9.0f);
    EXPECT_EQ(v.Visible("BB_N"), c.norte) << c.uso << c.vision << c.tipo;
    EXPECT_EQ(v.Visible("BB_SE"), c.cinco) << c.uso << c.vision << c.tipo;
    EXPECT_EQ(v.Visible("BB_Claraboya"), c.claraboya) << c.uso << c.vision << c.tipo;
    EXPECT_EQ(v.Texto("BB_SE"), c.boton);
    EXPECT_EQ(v.Texto("Label485"), c.sur);
    EXPECT_EQ(v.Visible("ENHUECOH"), c.tipo == 2);
    EXPECT_EQ(v.Visible("CBSombrasFijas"), c.tipo != 2);
    EXPECT_EQ(v.Texto("EUmaxCTEHueco"), "");
    EXPECT_EQ(v.Color("EUHueco"), ColorEdit::Plata);
    EXPECT_EQ(v.Color("EPermeabilidad"), ColorEdit::Blanco);
  }
}

TEST_F(PaginaHuecosReglas, TheTreeCountsByOrientationAndGroupInBothArrangements) {
  g->Columna(3).AnadirRecintos(2, e.GetRecinto(0));
  g->Columna(5).AnadirRecintos(1, e.GetRecinto(0));
  auto textos = [](const huecos::NodoArbol& n) {
    std::vector<std::string> v{n.texto};
    for (const auto& a : n.hijos) {
      v.push_back("> " + a.texto);
      for (const auto& b : a.hijos) v.push_back(">> " + b.texto);
    }
    return v;
  };
  EXPECT_EQ(textos(huecos::ArbolHuecos(e, 0)),
            (std::vector<std::string>{"Edificio  (3)", "> Sur  (2)", ">> Grupo_1  (2) ", "> Este  (1)",
                                      ">> Grupo_1  (1) "}));
  EXPECT_EQ(textos(huecos::ArbolHuecos(e, 1)),
            (std::vector<std::string>{"Edificio  (3)", "> Grupo_1  (3)", ">> Sur  (2) ", ">> Este  (1) "}));
  EXPECT_EQ(textos(huecos::ArbolHuecos(e, 5)), (std::vector<std::string>{"Edificio  (3)"}));

  // One south opening in each of two zones: the group is listed twice.
  Edificio dos;
  Recinto* z1 = new Recinto();
  dos.AnadirRecinto(z1);
  Huecos& h = *dos.GetHuecos(0);
  h.Columna(3).AnadirRecintos(1, dos.GetRecinto(0));
  h.Columna(3).AnadirRecintos(1, z1);
  EXPECT_EQ(textos(huecos::ArbolHuecos(dos, 1)),
            (std::vector<std::string>{"Edificio  (2)", "> Grupo_1  (1)", ">> Sur  (1) ", "> Grupo_1  (1)",
                                      ">> Sur  (1) "}));
  EXPECT_EQ(huecos::ContarHuecos(dos, "Recinto", 1, -1, -1), 1);
  EXPECT_EQ(huecos::ContarHuecos(dos, "Orientacion", -1, 3, 0), 2);
  EXPECT_EQ(huecos::ContarHuecos(dos, "Grupo", 0, 3, 0), 1);
  EXPECT_EQ(huecos::ContarHuecos(dos, "Otro", -1, -1, -1), 0);
  // The "Sombra" column ends with " )"; an opening of no zone counts in the root only.
  Recinto suelta;
  h.Columna(6).AnadirRecintos(1, dos.GetRecinto(0));
  h.Columna(7).AnadirRecintos(1, &suelta);
  const auto arbol = textos(huecos::ArbolHuecos(dos, 1));
  EXPECT_EQ(arbol.front(), "Edificio  (4)");
  EXPECT_EQ(arbol[2], ">> Sur  (1) ");
  EXPECT_EQ(arbol[3], ">> Sombra  (1 )");
  EXPECT_EQ(huecos::ContarHuecos(dos, "Edificio", -1, -1, -1), 4);
  h.Columna(7).QuitarRecintos(1);
}

TEST_F(PaginaHuecosReglas, ANewGroupTakesItsNameSizeAndThePermeabilityOfItsZone) {
  struct Caso {
    const char* zona;
    float permeabilidad;
  };
  for (const Caso& c : {Caso{"B3", 50}, Caso{"alfa3c", 50}, Caso{"A4", 50}, Caso{"D3", 27}, Caso{"alfa2c", 27},
                        Caso{"b3", 27}}) {
    Edificio b;
    Localizacion l = b.GetLocalizacion();
    l.ZonaClimatica = c.zona;
    b.SetLocalizacion(l);
    Huecos* h = new Huecos(&b);
    huecos::InicializarGrupo(b, *h, b.NumHuecos());
    EXPECT_EQ(h->Nombre_hueco, "Grupo_2");
    EXPECT_EQ(h->Ancho_m, 1.0f);
    EXPECT_EQ(h->Alto_m, 1.0f);
    EXPECT_EQ(h->Existe_Caja_persiana, 1);
    EXPECT_EQ(h->Permeabilidad_Ventanas, c.permeabilidad) << c.zona;
  }
}

TEST_F(PaginaHuecosReglas, ShutterBoxDefaultsFollowPresenceAndKinds) {
  // A new group: "Existe" brings kind 1 with U 1.3 and "Estanco".
  huecos::CambiarExisteCaja(e, *g, 0);
  EXPECT_EQ(g->Tipo_de_U_Caja_persiana, 1);
  EXPECT_EQ(g->U_Caja_de_persiana_W_m2K, 1.3f);
  EXPECT_EQ(g->Tipo_de_Vinf_Caja_persiana, 0);
  EXPECT_EQ(g->Vinf_Caja_de_persiana_m3_h, 0.0f);
  EXPECT_EQ(g->Altura_Caja_de_persiana_m, 0.25f);
  huecos::CambiarTipoUCaja(e, *g, 2);
  EXPECT_EQ(g->U_Caja_de_persiana_W_m2K, 0.8f);
  huecos::CambiarTipoVinfCaja(e, *g, 2);
  EXPECT_EQ(g->Vinf_Caja_de_persiana_m3_h, 2.0f);
  g->Altura_Caja_de_persiana_m = 0.3f;
  huecos::CambiarExisteCaja(e, *g, 1);
  EXPECT_EQ(g->Tipo_de_U_Caja_persiana, 3);
  EXPECT_EQ(g->U_Caja_de_persiana_W_m2K, 0.0f);
  EXPECT_EQ(g->Tipo_de_Vinf_Caja_persiana, 0);
  EXPECT_EQ(g->Vinf_Caja_de_persiana_m3_h, 0.0f);
  EXPECT_EQ(g->Altura_Caja_de_persiana_m, 0.3f);
  // "Existe" again keeps kind 3 and its U until a kind is chosen.
  huecos::CambiarExisteCaja(e, *g, 0);
  EXPECT_EQ(g->Tipo_de_U_Caja_persiana, 3);
  EXPECT_EQ(g->U_Caja_de_persiana_W_m2K, 0.0f);
}

TEST_F(PaginaHuecosReglas, CopyingTakesOnlyTheTickedPropertiesBetweenWindows) {
  for (int i = 0; i < 3; ++i) new Huecos(&e);  // four groups
  Huecos& s = *e.GetHuecos(1);
  s.Indice_marco = 3;
  s.U_marco_W_m2K = 2.2f;
  s.Fraccion_marco_tanto_por_cien = 30;
  s.Indice_tipo_cristal = 2;
  s.U_cristal_W_m2K = 1.8f;
  s.Indice_tipo_junta = 8;
  s.Permeabilidad_Ventanas = 27;
  s.Existe_Caja_persiana = 0;
  s.Altura_Caja_de_persiana_m = 0.4f;
  s.Indice_tipo_sombra_movil = 5;
  s.Valor_multiplicativo_U_verano = 0.5f;
  // Frame only, to the third.
  std::array<bool, 8> marco{};
  marco[1] = true;
  huecos::CopiarPropiedades(e, 2, {false, true, true, false}, marco);
  const Huecos& t = *e.GetHuecos(2);
  EXPECT_EQ(t.Indice_marco, 3);
  EXPECT_EQ(t.U_marco_W_m2K, 2.2f);
  EXPECT_EQ(t.Fraccion_marco_tanto_por_cien, 30);
  EXPECT_EQ(t.Indice_tipo_cristal, 0);
  EXPECT_EQ(t.Permeabilidad_Ventanas, 50);
  EXPECT_EQ(e.GetHuecos(0)->Indice_marco, 0);
  // Everything to every window; the door and the skylight keep theirs.
  e.GetHuecos(0)->Tipo_de_hueco = 1;
  e.GetHuecos(3)->Tipo_de_hueco = 2;
  std::array<bool, 8> todo;
  todo.fill(true);
  huecos::CopiarPropiedades(e, 2, {true, true, true, true}, todo);
  EXPECT_EQ(t.Indice_tipo_cristal, 2);
  EXPECT_EQ(t.U_cristal_W_m2K, 1.8f);
  EXPECT_EQ(t.Indice_tipo_junta, 8);
  EXPECT_EQ(t.Permeabilidad_Ventanas, 27);
  EXPECT_EQ(t.Existe_Caja_persiana, 0);
  EXPECT_EQ(t.Altura_Caja_de_persiana_m, 0.4f);
  EXPECT_EQ(t.Indice_tipo_sombra_movil, 5);
  EXPECT_EQ(t.Valor_multiplicativo_U_verano, 0.5f);
  for (int i : {0, 3}) {
    EXPECT_EQ(e.GetHuecos(i)->Indice_marco, 0) << i;
    EXPECT_EQ(e.GetHuecos(i)->Existe_Caja_persiana, 1) << i;
  }
  // A source that is not a window copies nothing.
  s.Tipo_de_hueco = 3;
  s.Indice_marco = 6;
  huecos::CopiarPropiedades(e, 2, {true, true, true, true}, todo);
  EXPECT_EQ(t.Indice_marco, 3);
}

TEST_F(PaginaHuecosReglas, CopyingToEveryGroupReachesOnlyWindows) {
  for (int i = 0; i < 4; ++i) new Huecos(&e);  // five groups: the source and one of each kind
  Huecos& s = *e.GetHuecos(0);
  s.Indice_marco = 3;
  s.U_marco_W_m2K = 2.2f;
  s.Indice_tipo_cristal = 2;
  s.Existe_Caja_persiana = 0;
  const int kinds[] = {0, 0, 1, 2, 3};  // window, window, door, skylight, shop window
  for (int i = 1; i < 5; ++i) e.GetHuecos(i)->Tipo_de_hueco = kinds[i];
  const float uAntes = e.GetHuecos(1)->U_marco_W_m2K;
  ASSERT_NE(uAntes, 2.2f);
  std::array<bool, 8> todo;
  todo.fill(true);
  huecos::CopiarPropiedades(e, 1, {true, true, true, true, true}, todo);
  for (int i = 1; i < 5; ++i) {
    const Huecos& t = *e.GetHuecos(i);
    const bool ventana = kinds[i] == 0;
    EXPECT_EQ(t.Indice_marco, ventana ? 3 : 0) << "kind " << kinds[i];
    EXPECT_EQ(t.U_marco_W_m2K, ventana ? 2.2f : uAntes) << "kind " << kinds[i];
    EXPECT_EQ(t.Indice_tipo_cristal, ventana ? 2 : 0) << "kind " << kinds[i];
    EXPECT_EQ(t.Existe_Caja_persiana, ventana ? 0 : 1) << "kind " << kinds[i];
  }
}

// ===========================================================================
// The page in the editor
// ===========================================================================

class PaginaHuecos : public PruebaPaginaEnvolvente {
 protected:
  TDefEdificio& Huecos_(int edificios = 1) { return Pagina("TSHuecos", edificios); }
  Huecos& G(int n) { return *Activo().GetHuecos(n - 1); }
  void Elegir(int n) {
    ASSERT_TRUE(ClicItem(editor->LVHuecos, n - 1));
    host.Limpiar();
  }
  // Types a text into an edit and leaves it.
  void Teclear(const char* edit, const std::string& texto) {
    ASSERT_NE(E(edit), nullptr) << edit;
    ASSERT_TRUE(Escribir(E(edit), texto)) << edit;
    Salir(E(edit));
  }
};

struct CasoIdaVuelta {
  const char* control;
  const char* texto;
  const char* mostrado;
  std::function<float(const Huecos&)> campo;
  float esperado;
};

TEST_F(PaginaHuecos, EveryEditableControlGoesToItsFieldAndFollowsItsBuilding) {
  TDefEdificio& ed = Huecos_(2);
  EXPECT_EQ(ed.PageControl4->ActivePage(), ed.TSHuecos);
  EXPECT_EQ(ed.LVHuecos->Items->Count(), 3);
  EXPECT_EQ(E("ENombreGrupo")->Text(), "Ventana salón");
  // Joint kind 0 and glazing and frame "Otros" make their edits the user's.
  ASSERT_TRUE(ElegirItem(ed.CBTipoJuntasVentana, 0));
  ASSERT_TRUE(ElegirItem(ed.CBCristal, 5));
  ASSERT_TRUE(ElegirItem(ed.CBMarco, 7));
  ASSERT_TRUE(ElegirItem(ed.RGUCajaPersiana, 3));
  ASSERT_TRUE(ElegirItem(ed.RGInfCajaPersiana, 3));
  host.Limpiar();
  const CasoIdaVuelta casos[] = {
      {"EAncho", "1,234", "1,23", [](const Huecos& h) { return h.Ancho_m; }, 1.23f},
      {"EAlto", "1,456", "1,46", [](const Huecos& h) { return h.Alto_m; }, 1.46f},
      {"EOB", "0,3", "0,30", [](const Huecos& h) { return h.Distancia_alero_m; }, 0.3f},
      {"EOD", "1,25", "1,25", [](const Huecos& h) { return h.Longitud_alero_m; }, 1.25f},
      {"ERetranqueo", "0,155", "0,16", [](const Huecos& h) { return h.Retranqueo_m; }, 0.16f},
      {"ENHUECOS", "3", "3", [](const Huecos& h) { return float(h.Columna(3).NumVentanas()); }, 3},
      {"ENHUECOE", "4", "4", [](const Huecos& h) { return float(h.Columna(5).NumVentanas()); }, 4},
      {"EFMARCO", "12,6", "13", [](const Huecos& h) { return h.Fraccion_marco_tanto_por_cien; }, 13},
      {"EUCRISTAL", "2,345", "2,35", [](const Huecos& h) { return h.U_cristal_W_m2K; }, 2.35f},
      {"EUMARCO", "1,9", "1,90", [](const Huecos& h) { return h.U_marco_W_m2K; }, 1.9f},
      {"EFSCRISTAL", "0,62", "0,62", [](const Huecos& h) { return h.FS_cristal_tanto_por_uno; }, 0.62f},
      {"EPermeabilidad", "9", "9", [](const Huecos& h) { return h.Permeabilidad_Ventanas; }, 9},
      {"EUCajaPersiana", "1,75", "1,75", [](const Huecos& h) { return h.U_Caja_de_persiana_W_m2K; }, 1.75f},
      {"EVinfCajaPersiana", "0,5", "0,50", [](const Huecos& h) { return h.Vinf_Caja_de_persiana_m3_h; }, 0.5f},
      {"EUAlturaPersiana", "0,3", "0,30", [](const Huecos& h) { return h.Altura_Caja_de_persiana_m; }, 0.3f},
  };
  for (const CasoIdaVuelta& c : casos) {
    const float otro = c.campo(*Edif("Mejora_1").GetHuecos(0));
    Teclear(c.control, c.texto);
    EXPECT_EQ(c.campo(G(1)), c.esperado) << c.control;
    EXPECT_EQ(E(c.control)->Text(), c.mostrado) << c.control;
    Cambiar(1);
    EXPECT_EQ(c.campo(G(1)), otro) << c.control;
    EXPECT_NE(E(c.control)->Text(), c.mostrado) << c.control;
    Cambiar(0);
    EXPECT_EQ(E(c.control)->Text(), c.mostrado) << c.control;
  }
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
  // Name, kind and box.
  Teclear("ENombreGrupo", "Salón este");
  EXPECT_EQ(G(1).Nombre_hueco, "Salón este");
  EXPECT_EQ(ed.LVHuecos->Items->Item(0)->Caption(), "Salón este");
  ASSERT_TRUE(ElegirItem(ed.RGTipoHueco, 3));
  EXPECT_EQ(G(1).Tipo_de_hueco, 3);
  ASSERT_TRUE(Pulsar(ed.CBHueco));
  EXPECT_EQ(G(1).HuecoReh, 0);
  Cambiar(1);
  EXPECT_EQ(E("ENombreGrupo")->Text(), "Ventana salón");
  EXPECT_EQ(ed.RGTipoHueco->ItemIndex(), 0);
  EXPECT_TRUE(ed.CBHueco->Checked());
  Cambiar(0);
  EXPECT_EQ(E("ENombreGrupo")->Text(), "Salón este");
  EXPECT_EQ(ed.RGTipoHueco->ItemIndex(), 3);
  EXPECT_FALSE(ed.CBHueco->Checked());
}

TEST_F(PaginaHuecos, AFillAloneStoresNothingAndKeepsTheResults) {
  AbrirBloque();
  // A box U the kind would not give, and a multiplier above 1, from "the file".
  Activo().GetHuecos(0)->Tipo_de_U_Caja_persiana = 1;
  Activo().GetHuecos(0)->U_Caja_de_persiana_W_m2K = 2.0f;
  Activo().GetHuecos(1)->Valor_multiplicativo_FS_verano = 1.5f;
  Activo().GetHuecos(2)->Indice_tipo_sombra_fija = 3;
  Edificios(2);
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  for (int n : {2, 3, 1}) Elegir(n);
  Cambiar(1);
  Cambiar(0);
  ASSERT_TRUE(ElegirPagina(ed.TSSuelos));
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
  EXPECT_EQ(G(1).U_Caja_de_persiana_W_m2K, 2.0f);
  EXPECT_EQ(G(3).Indice_tipo_sombra_fija, 3);
  // The page's commit with nothing edited changes nothing.
  for (int n : {1, 2}) {
    Elegir(n);
    ed.GuardarPaginasEdificio();
  }
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_EQ(G(1).U_Caja_de_persiana_W_m2K, 2.0f);
  EXPECT_EQ(G(2).Valor_multiplicativo_FS_verano, 1.5f);
  EXPECT_EQ(E("EVARFSV")->Text(), "1,50");
  EXPECT_EQ(G(1).Columna(0).NumVentanas(), 10);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

TEST_F(PaginaHuecos, TheSelectedGroupSurvivesAStoreAndTheShowReturnsToTheFirst) {
  TDefEdificio& ed = Huecos_();
  Elegir(3);
  EXPECT_EQ(E("ENombreGrupo")->Text(), "Lucernario escalera");
  Teclear("EAncho", "1,1");
  EXPECT_EQ(ed.IndiceGrupoSeleccionado(), 3);
  EXPECT_EQ(G(3).Ancho_m, 1.1f);
  EXPECT_TRUE(ed.LVHuecos->Items->Item(2)->Checked());
  ASSERT_TRUE(ElegirPagina(ed.TSMuros));
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  EXPECT_EQ(ed.IndiceGrupoSeleccionado(), 1);
  EXPECT_EQ(E("ENombreGrupo")->Text(), "Ventana salón");
}

TEST_F(PaginaHuecos, LimitsBySolarFactorKindAndObjective) {
  TDefEdificio& ed = Huecos_();
  const LimitesPagina limites = huecos::LeerLimites(Activo());
  struct Caso {
    int tipo;
    const char* limite;
  };
  for (const Caso& c : {Caso{1, "PuertasMax"}, Caso{3, "EscaparateMax"}, Caso{0, "HuecosMax"}, Caso{2, "HuecosMax"}}) {
    ASSERT_TRUE(ElegirItem(ed.RGTipoHueco, c.tipo));
    ASSERT_TRUE(limites.Valor(c.limite)) << c.limite;
    EXPECT_EQ(E("EUmaxCTEHueco")->Text(), TextoNumero(*limites.Valor(c.limite), 2)) << c.limite;
    EXPECT_EQ(E("EPermemaxCTEHueco")->Text(), limites.Texto("PermeabilidadMax"));
  }
  EXPECT_NE(limites.Valor("PuertasMax"), limites.Valor("HuecosMax"));
  // Solar factor: Ff 10, g 0,85, Um 5,7.
  ASSERT_TRUE(ElegirItem(ed.RGTipoHueco, 0));
  ASSERT_TRUE(ElegirItem(ed.CBCristal, 0));
  ASSERT_TRUE(ElegirItem(ed.CBMarco, 0));
  Teclear("EFMARCO", "10");
  EXPECT_EQ(E("EFSHueco")->Text(), "0,78");
  Teclear("EFMARCO", "100");
  EXPECT_EQ(E("EFSHueco")->Text(), "0,00");
  // An existing building, group not renovated: the U stays in the scroll-bar colour.
  ASSERT_TRUE(Pulsar(ed.CBHueco));
  EXPECT_EQ(G(1).HuecoReh, 0);
  EXPECT_EQ(E("EUHueco")->Color(), ui::clScrollBar);
  ASSERT_TRUE(Pulsar(ed.CBHueco));
  EXPECT_EQ(E("EUHueco")->Color(), ui::clRed);  // single glazing and metal frame
  // "Simulacion": the HE1 panel's values hide.
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Tiposimulacion = "Simulacion";
  Activo().SetDatosGenerales(d);
  ed.RellenarPagina(ed.TSHuecos);
  EXPECT_EQ(ed.GroupBox4->Caption(), "Edificio");
  EXPECT_TRUE(ed.Panel10->Visible());
  EXPECT_FALSE(E("EKlimCTEEdificio")->Visible());
  EXPECT_FALSE(E("ECompacidad")->Visible());
  EXPECT_FALSE(ed.CBHueco->Visible());
  d.Tiposimulacion = "Certificacion";
  Activo().SetDatosGenerales(d);
  ed.RellenarPagina(ed.TSHuecos);
  EXPECT_EQ(ed.GroupBox4->Caption(), "Edificio CTE");
  EXPECT_TRUE(E("EKlimCTEEdificio")->Visible());
}

TEST_F(PaginaHuecos, KindLaysThePageOutByUseAndWorkingMode) {
  TDefEdificio& ed = Huecos_();
  auto L = [&](const char* n) { return ed.Buscar<ui::TLabel>(n); };
  EXPECT_EQ(L("Label485")->Caption(), "Ventana S...");
  EXPECT_FALSE(E("ENHUECOH")->Visible());
  EXPECT_TRUE(E("EOB")->Visible());
  EXPECT_TRUE(ed.CBSombrasFijas->Visible());
  EXPECT_EQ(ed.BB_S->Caption(), "Asignar/Sombra");
  EXPECT_FALSE(ed.BB_N->Visible());  // residential
  Elegir(3);
  EXPECT_EQ(L("Label485")->Caption(), "Inclinada S...");
  EXPECT_EQ(L("Label488")->Caption(), "Inclinada N...");
  EXPECT_TRUE(E("ENHUECOH")->Visible());
  EXPECT_FALSE(E("EOB")->Visible());
  EXPECT_FALSE(E("ERetranqueo")->Visible());
  EXPECT_FALSE(ed.CBSombrasFijas->Visible());
  EXPECT_EQ(ed.BB_S->Caption(), "Asignar");
  EXPECT_FALSE(ed.BB_S->Visible());
  EXPECT_FALSE(ed.BB_Claraboya->Visible());
  EXPECT_EQ(E("ENHUECOH")->Text(), "2");
}

// A window too large to be one is refused with one box that names the side
// typed as the page labels it, and both sides stay.
TEST_F(PaginaHuecos, ElHuecoDemasiadoGrandeNombraElLadoTecleado) {
  Huecos_();
  const float ancho = G(1).Ancho_m, alto = G(1).Alto_m;
  for (const char* lado : {"EAncho", "EAlto"}) {
    SCOPED_TRACE(lado);
    const std::string rotulo = rotulos::RotuloDe(E(lado));
    EXPECT_EQ(rotulo, std::string(lado) == "EAncho" ? "Anchura" : "Altura");
    host.Limpiar();
    // 100000 m by a side of more than 0,1 m passes 10000 m².
    Teclear(lado, "100000");
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    const std::string& caja = host.mensajes[0].texto;
    EXPECT_EQ(caja.rfind("«" + rotulo + "»: cada hueco del grupo «", 0), 0u) << caja;
    EXPECT_EQ(G(1).Ancho_m, ancho);
    EXPECT_EQ(G(1).Alto_m, alto);
  }
}

TEST_F(PaginaHuecos, GeometryIsValidatedAndStoredAsShown) {
  TDefEdificio& ed = Huecos_();
  // An empty width is refused: the 1,80 it had stays.
  Teclear("EAncho", "");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
  EXPECT_EQ(G(1).Ancho_m, 1.8f);
  EXPECT_EQ(E("EAncho")->Text(), "1,80");
  host.Limpiar();
  // Leaving the height stores the five edits.
  E("EAncho")->SetText("2,2");
  E("EOD")->SetText("0,7");
  E("EOB")->SetText("0,355");
  E("ERetranqueo")->SetText("0,1");
  Teclear("EAlto", "1,444");
  EXPECT_EQ(G(1).Ancho_m, 2.2f);
  EXPECT_EQ(G(1).Longitud_alero_m, 0.7f);
  EXPECT_EQ(G(1).Alto_m, 1.44f);
  EXPECT_EQ(G(1).Distancia_alero_m, FunBas->TextoANumero(E("EOB")->Text()));
  EXPECT_EQ(E("EOB")->Text().size(), 4u);  // two decimals, as stored
  EXPECT_EQ(G(1).Retranqueo_m, 0.1f);
  for (const char* c : {"EAncho", "EAlto", "EOB", "EOD", "ERetranqueo"})
    EXPECT_EQ(E(c)->Text().find(',') + 3, E(c)->Text().size()) << c;
  // Clicking into the width clears the results like the others.
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(E("EAncho")));
  EXPECT_FALSE(Activo().TieneResultados());
  (void)ed;
}

// Each window of a group is at most 10 000 m², the same rule the open and the
// check before a run apply: sides past it are refused in one box, both sides
// as they were; up to it they are stored.
TEST_F(PaginaHuecos, SidesOfAWindowLargerThanAnyAreRefusedWhole) {
  Huecos_();
  // A building whose facades hold the group's 25 windows of 10 000 m²:
  // 400 000 m³ have 200 000 m² of facade to each side.
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 100000;
  Activo().GetRecinto(0)->Volumen_total_m3 = 400000;
  Teclear("EAlto", "1,25");
  ASSERT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  ASSERT_EQ(G(1).Alto_m, 1.25f);
  const float ancho = G(1).Ancho_m;
  struct Caso {
    const char* edit;
    const char* texto;
    float ancho, alto;    // the group's afterwards
    const char* mensaje;  // a fragment of the one box; nullptr: none
    const char* titulo = "Se espera un menor o igual al máximo";
  };
  const Caso casos[] = {
      // 100 000 m × 1,25 m = 125 000 m².
      {"EAncho", "100000", ancho, 1.25f, "la superficie de cada hueco (125000 m²) pasa de 10000 m²"},
      // 8 000 m × 1,25 m = 10 000 m²: the largest window there can be,
      // taken. The south's 15 (150 335,5 m² with the wall) are more than all
      // the rest together, the north's 10 among them (101 328,8 m²): said.
      {"EAncho", "8000", 8000.0f, 1.25f,
       "la fachada al sur (335,5 m² de muro exterior y 150000 m² de huecos, 150335,5 m²) es mayor que todos los "
       "demás cerramientos verticales del edificio juntos (101328,8 m²",
       "AVISO"},
      // 8 000 m × 1,26 m = 10 080 m².
      {"EAlto", "1,26", 8000.0f, 1.25f, "la superficie de cada hueco (10080 m²) pasa de 10000 m²"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.texto);
    host.Limpiar();
    Teclear(c.edit, c.texto);
    EXPECT_EQ(G(1).Ancho_m, c.ancho);
    EXPECT_EQ(G(1).Alto_m, c.alto);
    EXPECT_EQ(E("EAncho")->Text(), editor::TextoNumero(c.ancho, 2));
    EXPECT_EQ(E("EAlto")->Text(), editor::TextoNumero(c.alto, 2));
    if (c.mensaje == nullptr) {
      EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
      continue;
    }
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
    EXPECT_NE(host.mensajes[0].texto.find(c.mensaje), std::string::npos) << host.mensajes[0].texto;
  }
}

// The block, given 1860,75 m³, holds at most 1860,75 m² of facade to one
// side, at 1 m deep. Its south facade has 335,5 m² of wall and 15 windows of
// 1,8 × 1,5 m (40,5 m²). A count or a side that would make it larger is
// refused where it is typed, in the words of the check at open, and
// nothing is stored; a facade already past may shrink.
TEST_F(PaginaHuecos, AFacadeTheVolumeCannotHoldIsRefusedWhereItIsTyped) {
  Huecos_();
  Activo().GetRecinto(0)->Volumen_total_m3 = 1860.75f;
  Activo().MarcarConResultados();
  // 564 windows: 335,5 + 1522,8 = 1858,3 m², taken; larger than the rest of
  // the vertical envelope (1355,8 m²), which is said.
  Teclear("ENHUECOS", "564");
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(G(1).Columna(3).NumVentanas(), 564);
  // 565: 335,5 + 1525,5 = 1861 m².
  host.Limpiar();
  Activo().MarcarConResultados();
  Teclear("ENHUECOS", "565");
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un menor o igual al máximo");
  EXPECT_EQ(host.mensajes[0].texto,
            "«Ventana S»: los huecos al sur (565 de «Ventana salón» de 2,7 m²) suman 1525,5 m², que con los 335,5 m² de muro "
            "exterior al sur hacen una fachada de 1861 m², más que toda la fachada que puede tener un edificio de "
            "1860,75 m³ (1860,75 m² con 1 m de fondo); se toma un valor de: 564");
  EXPECT_EQ(G(1).Columna(3).NumVentanas(), 564);
  EXPECT_EQ(E("ENHUECOS")->Text(), "564");
  EXPECT_TRUE(Activo().TieneResultados());

  // Back to 15; the sides: 15 × 67,7 × 1,5 = 1523,25 m² pass, 67,8 m
  // (1525,5 m²) does not. The group's 10 to the north widen too (1365,5 m²
  // of north facade): the south is not larger than the rest.
  Teclear("ENHUECOS", "15");
  host.Limpiar();
  Teclear("EAncho", "67,7");
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(G(1).Ancho_m, 67.7f);
  Teclear("EAncho", "67,8");
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto,
            "«Anchura»: los huecos al sur (15 de «Ventana salón» de 101,7 m²) suman 1525,5 m², que con los 335,5 m² de muro "
            "exterior al sur hacen una fachada de 1861 m², más que toda la fachada que puede tener un edificio de "
            "1860,75 m³ (1860,75 m² con 1 m de fondo); se toma un valor de: 67,7 m de ancho y 1,5 m de alto");
  EXPECT_EQ(G(1).Ancho_m, 67.7f);
  EXPECT_EQ(E("EAncho")->Text(), "67,70");

  // A facade past the volume from a file: fewer windows are taken, more
  // are not.
  Teclear("EAncho", "1,8");
  Activo().GetRecinto(0)->Muro_ext_sur_m2[0] = 2000;
  host.Limpiar();
  Teclear("ENHUECOS", "10");
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(G(1).Columna(3).NumVentanas(), 10);
  Teclear("ENHUECOS", "11");
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(G(1).Columna(3).NumVentanas(), 10);
}

// A skylight group with openings on a facade, made a window, stands in that
// facade: the block's north (350 m² of wall and 27 m² of windows; given
// 1860,75 m³, 1860,75 m² at most) does not take 1000 skylights of 1,5 m² as
// windows.
TEST_F(PaginaHuecos, ASkylightMadeAWindowMustFitItsFacade) {
  TDefEdificio& ed = Huecos_();
  Activo().GetRecinto(0)->Volumen_total_m3 = 1860.75f;
  Elegir(3);
  ASSERT_EQ(G(3).Tipo_de_hueco, 2);
  G(3).Columna(0).FijarNumVentanas(999, Activo().GetRecinto(0));
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.RGTipoHueco, 0));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto,
            "«Tipo»: los huecos al norte (10 de «Ventana salón» de 2,7 m² y 999 de «Lucernario escalera» de 1,5 m²) "
            "suman 1525,5 m², que con los 350 m² de muro exterior al norte hacen una fachada de 1875,5 m², más que "
            "toda la fachada que puede tener un edificio de 1860,75 m³ (1860,75 m² con 1 m de fondo); se toma un valor "
            "de: Lucernario");
  EXPECT_EQ(G(3).Tipo_de_hueco, 2);
  EXPECT_EQ(ed.RGTipoHueco->ItemIndex(), 2);
  EXPECT_TRUE(Activo().TieneResultados());
  // 980 of them (1470 m², a facade of 1847 m²) fit, larger than all the
  // rest, which is said.
  G(3).Columna(0).FijarNumVentanas(980, Activo().GetRecinto(0));
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(ed.RGTipoHueco, 0));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(host.mensajes[0].texto.rfind("«Tipo»: la fachada al norte (350 m² de muro exterior y 1497 m² de huecos, "
                                         "1847 m²) es mayor que todos",
                                         0),
            0u)
      << host.mensajes[0].texto;
  EXPECT_EQ(G(3).Tipo_de_hueco, 0);
}

// The block's south facade, 335,5 m² of wall and 15 windows of 1,8 × 1,5 m,
// against the rest of its vertical envelope: north 350 + 27, west and east
// 120 + 14,4 each, walls to other spaces 110 and 60, to the ground 70, party
// walls 470: 1355,8 m². 377 windows make the south 335,5 + 1017,9 =
// 1353,4 m²: no word. 378, 1356,1 m²: one box says it is larger than all
// the rest, and they are taken; more say nothing more. Fewer windows to the
// north (none: the rest 1328,8 m²) make the south of 377 the larger too.
TEST_F(PaginaHuecos, AFacadeLargerThanAllTheRestIsSaidOnceAndTaken) {
  Huecos_();
  Activo().MarcarConResultados();
  Teclear("ENHUECOS", "377");
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(G(1).Columna(3).NumVentanas(), 377);
  Activo().MarcarConResultados();
  Teclear("ENHUECOS", "378");
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(host.mensajes[0].texto,
            "«Ventana S»: la fachada al sur (335,5 m² de muro exterior y 1020,6 m² de huecos, 1356,1 m²) es mayor "
            "que todos los demás cerramientos verticales del edificio juntos (1355,8 m²: las demás fachadas y los "
            "muros a otros locales, al terreno y adiabáticos), lo que una planta cerrada no tiene; se toma tal cual "
            "y se calculará así: compruébelo");
  EXPECT_EQ(G(1).Columna(3).NumVentanas(), 378);
  EXPECT_EQ(E("ENHUECOS")->Text(), "378");
  EXPECT_FALSE(Activo().TieneResultados());
  host.Limpiar();
  Teclear("ENHUECOS", "400");
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(G(1).Columna(3).NumVentanas(), 400);
  Teclear("ENHUECOS", "377");
  host.Limpiar();
  Teclear("ENHUECON", "0");
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto.rfind("«Ventana N»: la fachada al sur (335,5 m² de muro exterior y 1017,9 m² de "
                                         "huecos, 1353,4 m²) es mayor que todos los demás cerramientos verticales "
                                         "del edificio juntos (1328,8 m²",
                                         0),
            0u)
      << host.mensajes[0].texto;
  EXPECT_EQ(G(1).Columna(0).NumVentanas(), 0);
}

TEST_F(PaginaHuecos, KindChangesClearTheResultsAndOnlySkylightsKeepHorizontalOpenings) {
  TDefEdificio& ed = Huecos_();
  Elegir(3);
  Teclear("ENHUECOH", "3");
  ASSERT_EQ(G(3).Columna(7).NumVentanas(), 3);
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.RGTipoHueco, 0));
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_EQ(G(3).Columna(7).NumVentanas(), 0);
  EXPECT_EQ(E("ENHUECOH")->Text(), "0");
  // A window with N and S openings becomes a skylight: both counts stay,
  // its fixed shading goes.
  Elegir(1);
  G(1).Indice_tipo_sombra_fija = 4;
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.RGTipoHueco, 2));
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_EQ(G(1).Columna(0).NumVentanas(), 10);
  EXPECT_EQ(G(1).Columna(3).NumVentanas(), 15);
  EXPECT_EQ(G(1).Indice_tipo_sombra_fija, 0);
  EXPECT_EQ(E("ENHUECOS")->Text(), "15");
}

TEST_F(PaginaHuecos, CountsGrowAndShrinkAtTheEndAndARejectedCountKeepsTheColumn) {
  TDefEdificio& ed = Huecos_();
  Recinto* z1 = new Recinto();
  Activo().AnadirRecinto(z1);
  Teclear("ENHUECOSE", "3");
  ASSERT_EQ(G(1).Columna(4).NumVentanas(), 3);
  for (Recinto* r : G(1).Columna(4).Recintos) EXPECT_EQ(r, Activo().GetRecinto(0));
  G(1).Columna(4).Recintos[0] = z1;
  Teclear("ENHUECOSE", "1");
  ASSERT_EQ(G(1).Columna(4).NumVentanas(), 1);
  EXPECT_EQ(G(1).Columna(4).Recintos[0], z1);
  // A fraction is no count: refused, the column kept.
  Teclear("ENHUECOSE", "2,5");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº entero y no un real");
  EXPECT_EQ(G(1).Columna(4).NumVentanas(), 1);
  EXPECT_EQ(E("ENHUECOSE")->Text(), "1");
  Teclear("ENHUECOSE", "2");
  ASSERT_EQ(G(1).Columna(4).NumVentanas(), 2);
  struct Caso {
    const char* texto;
    const char* titulo;
  };
  for (const Caso& c : {Caso{"1000", "Se espera un menor o igual al máximo"},
                        Caso{"muchas", "Se espera un nº entero y no una letra"},
                        Caso{"-1", "Se espera un mayor o igual al mínimo"}}) {
    host.Limpiar();
    Teclear("ENHUECOS", c.texto);
    ASSERT_EQ(host.mensajes.size(), 1u) << c.texto;
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
    EXPECT_NE(host.mensajes[0].texto.find("se toma un valor de: 15"), std::string::npos) << host.mensajes[0].texto;
    EXPECT_EQ(G(1).Columna(3).NumVentanas(), 15) << c.texto;
    EXPECT_EQ(E("ENHUECOS")->Text(), "15");
  }
  (void)ed;
}

TEST_F(PaginaHuecos, CatalogueChoicesThroughThePage) {
  TDefEdificio& ed = Huecos_();
  ASSERT_TRUE(ElegirItem(ed.CBcrsitalTipoD, 5));
  EXPECT_EQ(G(1).Indice_cristal_concreto, 5);
  ASSERT_TRUE(ElegirItem(ed.CBCristal, 1));  // "Dobles": back to "4-6-4"
  EXPECT_EQ(E("EUCRISTAL")->Text(), "3,30");
  EXPECT_EQ(E("EFSCRISTAL")->Text(), "0,75");
  EXPECT_EQ(G(1).U_cristal_W_m2K, 3.3f);
  EXPECT_EQ(G(1).FS_cristal_tanto_por_uno, 0.75f);
  EXPECT_EQ(ed.CBcrsitalTipoD->ItemIndex(), 0);
  EXPECT_TRUE(ed.CBcrsitalTipoD->Visible());
  EXPECT_FALSE(ed.CBcrsitalTipo->Visible());
  EXPECT_TRUE(E("EUCRISTAL")->ReadOnly());
  ASSERT_TRUE(ElegirItem(ed.CBCristal, 2));
  EXPECT_EQ(ed.CBcrsitalTipoDB->Text(), "4-6-331");
  // "Otros" keeps U, g and the composition.
  ASSERT_TRUE(ElegirItem(ed.CBcrsitalTipoDB, 7));
  const float u = G(1).U_cristal_W_m2K;
  ASSERT_TRUE(ElegirItem(ed.CBCristal, 5));
  EXPECT_EQ(G(1).U_cristal_W_m2K, u);
  EXPECT_EQ(G(1).FS_cristal_tanto_por_uno, 0.70f);
  EXPECT_EQ(G(1).Indice_cristal_concreto, 7);
  EXPECT_FALSE(E("EUCRISTAL")->ReadOnly());
  for (const char* l : {"CBcrsitalTipo", "CBcrsitalTipoD", "CBcrsitalTipoDB", "CBcrsitalTipoDBB", "CBcrsitalTipoDBBB"})
    EXPECT_FALSE(ed.Buscar<ui::TComboBox>(l)->Visible()) << l;
  // Permeability 300 -> 457 with "Corredera, Ajuste Malo" from metal to wood.
  ASSERT_TRUE(ElegirItem(ed.CBMarco, 0));
  ASSERT_TRUE(ElegirItem(ed.CBTipoJuntasVentana, 1));
  EXPECT_EQ(E("EPermeabilidad")->Text(), "300");
  ASSERT_TRUE(ElegirItem(ed.CBMarco, 3));
  EXPECT_EQ(G(1).Permeabilidad_Ventanas, 457);
  EXPECT_TRUE(E("EPermeabilidad")->ReadOnly());
  // A skylight: "Dobles" 3.6, then single glazing and a metal frame keep
  // 6,9 and 7,2 through every store of the page.
  Elegir(3);
  ASSERT_TRUE(ElegirItem(ed.CBCristal, 1));
  EXPECT_EQ(G(3).U_cristal_W_m2K, 3.6f);
  ASSERT_TRUE(ElegirItem(ed.CBCristal, 0));
  ASSERT_TRUE(ElegirItem(ed.CBMarco, 1));
  ASSERT_TRUE(ElegirItem(ed.CBMarco, 0));
  EXPECT_EQ(G(3).U_cristal_W_m2K, 6.9f);
  EXPECT_EQ(G(3).U_marco_W_m2K, 7.2f);
  host.Limpiar();
  Teclear("EFMARCO", "15");
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(G(3).U_cristal_W_m2K, 6.9f);
  EXPECT_EQ(G(3).U_marco_W_m2K, 7.2f);
  EXPECT_EQ(E("EUCRISTAL")->Text(), "6,90");
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

TEST_F(PaginaHuecos, ThermalStoreValidatesWhatTheUserCanEdit) {
  TDefEdificio& ed = Huecos_();
  struct Caso {
    const char* edit;
    const char* texto;
    const char* titulo;
    const char* mostrado;
    float Huecos::*campo;
    float esperado;
  };
  ASSERT_TRUE(ElegirItem(ed.CBTipoJuntasVentana, 0));
  host.Limpiar();
  const Caso casos[] = {
      {"EFMARCO", "120", "Se espera un menor o igual al máximo", "10", &Huecos::Fraccion_marco_tanto_por_cien, 10},
      {"EFMARCO", "", "Se espera un nº real y no una letra", "1", &Huecos::Fraccion_marco_tanto_por_cien, 1},
      // A fraction where the edit writes whole numbers: the value it had.
      {"EPermeabilidad", "27,5", "Se espera un nº entero y no un real", "1", &Huecos::Permeabilidad_Ventanas, 1},
      {"EPermeabilidad", "", "Se espera un nº entero y no una letra", "1", &Huecos::Permeabilidad_Ventanas, 1},
      {"EFSCRISTAL", "0,95", "Se espera un menor o igual al máximo", "0,80", &Huecos::FS_cristal_tanto_por_uno,
       0.8f},
  };
  for (const Caso& c : casos) {
    Escribir(E(c.edit), "1");
    Salir(E(c.edit));
    host.Limpiar();
    Teclear(c.edit, c.texto);
    ASSERT_EQ(host.mensajes.size(), 1u) << c.edit << c.texto;
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo) << c.edit << c.texto;
    EXPECT_EQ(E(c.edit)->Text(), c.mostrado) << c.edit;
    EXPECT_EQ(G(1).*c.campo, c.esperado) << c.edit;
  }
  // Catalogue values of read-only edits are not stored from their texts.
  host.Limpiar();
  G(1).U_marco_W_m2K = 3.2345f;
  ed.RellenarPagina(ed.TSHuecos);
  Teclear("EFMARCO", "22");
  EXPECT_EQ(G(1).U_marco_W_m2K, 3.2345f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaHuecos, ShutterBoxThroughThePage) {
  TDefEdificio& ed = Huecos_();
  ASSERT_TRUE(Pulsar(ed.BVentanasMas));
  ASSERT_EQ(ed.IndiceGrupoSeleccionado(), 4);
  EXPECT_FALSE(ed.GBCajaPersianas->Visible());
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.RGCajaPersiana, 0));
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(ed.GBCajaPersianas->Visible());
  EXPECT_EQ(ed.RGUCajaPersiana->ItemIndex(), 1);
  EXPECT_EQ(E("EUCajaPersiana")->Text(), "1,30");
  EXPECT_EQ(ed.RGInfCajaPersiana->Text(), "Estanco");
  EXPECT_EQ(E("EUAlturaPersiana")->Text(), "0,25");
  EXPECT_TRUE(E("EUCajaPersiana")->ReadOnly());
  EXPECT_TRUE(E("EVinfCajaPersiana")->ReadOnly());
  ASSERT_TRUE(ElegirItem(ed.RGUCajaPersiana, 2));
  EXPECT_EQ(G(4).U_Caja_de_persiana_W_m2K, 0.8f);
  Teclear("EUAlturaPersiana", "0");
  EXPECT_EQ(G(4).Altura_Caja_de_persiana_m, 0.2f);
  ASSERT_TRUE(ElegirItem(ed.RGCajaPersiana, 1));
  EXPECT_FALSE(ed.GBCajaPersianas->Visible());
  EXPECT_EQ(G(4).Tipo_de_U_Caja_persiana, 3);
  EXPECT_EQ(G(4).U_Caja_de_persiana_W_m2K, 0.0f);
  EXPECT_EQ(G(4).Altura_Caja_de_persiana_m, 0.2f);
  ASSERT_TRUE(ElegirItem(ed.RGCajaPersiana, 0));
  EXPECT_EQ(ed.RGUCajaPersiana->ItemIndex(), 3);
  EXPECT_FALSE(E("EUCajaPersiana")->ReadOnly());
  host.Limpiar();
  Teclear("EUCajaPersiana", "6");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(G(4).U_Caja_de_persiana_W_m2K, 2.0f);
  // Selecting a group changes no box value.
  G(1).Tipo_de_U_Caja_persiana = 1;
  G(1).U_Caja_de_persiana_W_m2K = 2.0f;
  Elegir(1);
  Elegir(4);
  Elegir(1);
  EXPECT_EQ(G(1).U_Caja_de_persiana_W_m2K, 2.0f);
  EXPECT_EQ(E("EUCajaPersiana")->Text(), "2,00");
}

TEST_F(PaginaHuecos, PlusMinusAndTheTree) {
  TDefEdificio& ed = Huecos_();
  // Three groups, the second shown: "-" shows the first; with the first, the former second.
  Elegir(2);
  ASSERT_TRUE(Pulsar(ed.BVentanasMenos));
  ASSERT_EQ(Activo().NumHuecos(), 2);
  EXPECT_EQ(E("ENombreGrupo")->Text(), "Ventana salón");
  EXPECT_EQ(ed.IndiceGrupoSeleccionado(), 1);
  ASSERT_TRUE(Pulsar(ed.BVentanasMenos));
  ASSERT_EQ(Activo().NumHuecos(), 1);
  EXPECT_EQ(E("ENombreGrupo")->Text(), "Lucernario escalera");
  // One group: "-" does nothing.
  ASSERT_TRUE(Pulsar(ed.BVentanasMenos));
  EXPECT_EQ(Activo().NumHuecos(), 1);
  EXPECT_TRUE(host.mensajes.empty());
  // "+": a 1.0 x 1.0 group, permeability 27 in D3.
  ASSERT_TRUE(Pulsar(ed.BVentanasMas));
  ASSERT_EQ(Activo().NumHuecos(), 2);
  EXPECT_EQ(E("ENombreGrupo")->Text(), "Grupo_2");
  EXPECT_EQ(E("EAncho")->Text(), "1,00");
  EXPECT_EQ(E("EPermeabilidad")->Text(), "27");
  // The tree of the page.
  Teclear("ENHUECOS", "2");
  Teclear("ENHUECOE", "1");
  ASSERT_TRUE(ElegirItem(ed.CBVisualizacionResidencial, 1));
  std::vector<std::string> nodos;
  for (int i = 0; i < ed.TreeView1->Items->Count(); ++i) nodos.push_back(ed.TreeView1->Items->Item(i)->Text());
  EXPECT_EQ(nodos, (std::vector<std::string>{"Edificio  (5)", "Lucernario escalera  (2)", "Horizontal  (2) ",
                                             "Grupo_2  (3)", "Sur  (2) ", "Este  (1) "}));
  EXPECT_TRUE(ed.TreeView1->Items->Item(3)->Expanded());
  // Renaming keeps the results.
  Activo().MarcarConResultados();
  Teclear("ENombreGrupo", "Cocina");
  EXPECT_EQ(G(2).Nombre_hueco, "Cocina");
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(PaginaHuecos, CopyingPropertiesThroughThePanel) {
  TDefEdificio& ed = Huecos_();
  // One group: the message, and the results cleared all the same.
  ASSERT_TRUE(Pulsar(ed.BVentanasMenos));
  ASSERT_TRUE(Pulsar(ed.BVentanasMenos));
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(ed.BitBtn3));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "Sólo existe 1 grupo, por lo tanto no se puede copiar propiedades a otros");
  EXPECT_EQ(host.mensajes[0].titulo, "Atención");
  EXPECT_FALSE(ed.AsignarPropiedades->Visible());
  EXPECT_FALSE(Activo().TieneResultados());
  host.Limpiar();
  // Three windows, the second shown; frame only to the third.
  G(1).Tipo_de_hueco = 0;
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Pulsar(ed.BVentanasMas));
  Elegir(2);
  ASSERT_TRUE(ElegirItem(ed.CBMarco, 4));
  ASSERT_TRUE(ElegirItem(ed.CBCristal, 2));
  ASSERT_TRUE(Pulsar(ed.BitBtn3));
  ASSERT_TRUE(ed.AsignarPropiedades->Visible());
  ASSERT_EQ(ed.ListCopia->Items->Count(), 3);
  EXPECT_EQ(ed.ListCopia->Items->Item(1)->Caption(), "");
  EXPECT_TRUE(ed.ListCopia->Items->Item(1)->Checked());
  EXPECT_EQ(ed.ListCopia->Items->Item(2)->Caption(), "Grupo_3");
  EXPECT_EQ(ed.Label218->Caption(), "Copiar las propiedades térmicas de los huecos grupo Grupo_2 a los grupos: ");
  ed.ListCopia->MarcarPorUsuario(2, true);
  for (ui::TCheckBox* c : {ed.CBCristalCopia, ed.CBTipoModificadoresCopia, ed.CBSombrasCopia,
                           ed.CBSombraMovilesCopia, ed.CBTipoControlCopia, ed.CBPermeabilidadCopia,
                           ed.CBCajaPersianasCopia})
    ASSERT_TRUE(Pulsar(c));
  ASSERT_TRUE(Pulsar(ed.BitBtnAplicarPropGrupos));
  EXPECT_FALSE(ed.AsignarPropiedades->Visible());
  EXPECT_EQ(G(3).Indice_marco, 4);
  EXPECT_EQ(G(3).U_marco_W_m2K, 2.0f);
  EXPECT_EQ(G(3).Indice_tipo_cristal, 0);
  EXPECT_EQ(G(1).Indice_marco, Edif("Viejo").GetHuecos(0)->Indice_marco);
  EXPECT_NE(G(1).Indice_marco, 4);
  // "Todos los grupos" with every box: the skylight keeps its own.
  G(1).Tipo_de_hueco = 2;
  ASSERT_TRUE(Pulsar(ed.BitBtn3));
  for (ui::TCheckBox* c : {ed.CBCristalCopia, ed.CBTipoModificadoresCopia, ed.CBSombrasCopia,
                           ed.CBSombraMovilesCopia, ed.CBTipoControlCopia, ed.CBPermeabilidadCopia,
                           ed.CBCajaPersianasCopia})
    ASSERT_TRUE(Pulsar(c));
  ASSERT_TRUE(Pulsar(ed.CBGTodos));
  ASSERT_TRUE(Pulsar(ed.CBGTodos));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ed.ListCopia->Items->Item(i)->Checked()) << i;
  ASSERT_TRUE(Pulsar(ed.BitBtnAplicarPropGrupos));
  EXPECT_EQ(G(3).Indice_tipo_cristal, 2);
  EXPECT_NE(G(1).Indice_tipo_cristal, 2);
  // "Ocultar" changes nothing but the results are cleared on opening.
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(ed.BitBtn3));
  ASSERT_TRUE(Pulsar(ed.BitBtnOcultarPropGrupos));
  EXPECT_FALSE(ed.AsignarPropiedades->Visible());
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(PaginaHuecos, AllGroupsCopyingSkipsDoorsSkylightsAndShopWindows) {
  TDefEdificio& ed = Huecos_();
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Pulsar(ed.BVentanasMas));
  ASSERT_EQ(Activo().NumHuecos(), 5);
  const int kinds[] = {0, 3, 2, 1, 0};  // source, shop window, skylight, door, window
  for (int i = 0; i < 5; ++i) G(i + 1).Tipo_de_hueco = kinds[i];
  std::vector<int> marcos;
  for (int i = 1; i <= 5; ++i) marcos.push_back(G(i).Indice_marco);
  Elegir(1);
  const int nuevo = G(1).Indice_marco == 4 ? 3 : 4;
  ASSERT_TRUE(ElegirItem(ed.CBMarco, nuevo));
  ASSERT_EQ(G(1).Indice_marco, nuevo);
  ASSERT_TRUE(Pulsar(ed.BitBtn3));
  ASSERT_TRUE(ed.AsignarPropiedades->Visible());
  for (ui::TCheckBox* c : {ed.CBCristalCopia, ed.CBTipoModificadoresCopia, ed.CBSombrasCopia,
                           ed.CBSombraMovilesCopia, ed.CBTipoControlCopia, ed.CBPermeabilidadCopia,
                           ed.CBCajaPersianasCopia})
    ASSERT_TRUE(Pulsar(c));
  ASSERT_TRUE(Pulsar(ed.CBGTodos));
  if (!ed.ListCopia->Items->Item(4)->Checked()) { ASSERT_TRUE(Pulsar(ed.CBGTodos)); }
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(ed.ListCopia->Items->Item(i)->Checked()) << i;
  ASSERT_TRUE(Pulsar(ed.BitBtnAplicarPropGrupos));
  EXPECT_EQ(G(5).Indice_marco, nuevo);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(G(i).Indice_marco, marcos[i - 1]) << "kind " << kinds[i - 1];
}

// ===========================================================================
// Pictures
// ===========================================================================

class CapturasPaginaHuecos : public PaginaHuecos {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaHuecos::SetUp();
  }
  void Foto(TDefEdificio& ed, const std::string& nombre) {
    ed.SetWindowState(ui::wsNormal);
    ed.SetBounds(0, 0, 1280, 900);
    QApplication::processEvents();
    EXPECT_FALSE(ui::prueba::Capturar(ed, nombre).empty()) << nombre;
  }
};

TEST_F(CapturasPaginaHuecos, VentanaPuertaLucernarioYCopia) {
  AbrirBloque();
  Activo().GetHuecos(1)->Tipo_de_hueco = 1;  // a door
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  Foto(ed, "huecos_ventana");
  Elegir(2);
  Foto(ed, "huecos_puerta");
  Elegir(3);
  Foto(ed, "huecos_lucernario");
  Elegir(1);
  ASSERT_TRUE(Pulsar(ed.BitBtn3));
  Foto(ed, "huecos_copia");
}

}  // namespace
}  // namespace editor::prueba
