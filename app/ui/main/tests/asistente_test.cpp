// The quick building generator: its box, the envelope reset, the default U
// values, the input checks and the walls.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

#include <functional>

#include "app/project/escritor/escritor.h"
#include "app/ui/main/tests/asistente_prueba.h"
#include "platform/ui/listas_mostradas.h"

namespace principal::prueba {
namespace {

using asistente::EntradasAsistente;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;
using V = std::vector<std::string>;

// ---------------------------------------------------------------------------
// The box and the installation kinds
// ---------------------------------------------------------------------------

using AsistenteCaja = AsistenteTest;

TEST_F(AsistenteCaja, ElPeriodoSeFijaPorElTipoDeCertificadoEnCadaApertura) {
  const std::vector<std::pair<int, std::string>> casos = {{0, "Antes_1979"}, {1, "Despues_2019"}, {2, "Antes_1979"},
                                                          {3, "Antes_1979"}, {4, "Despues_2019"}, {5, "Antes_1979"},
                                                          {6, "Antes_1979"}};
  EXPECT_EQ(form->CBAnoConst->Text(), "despues 2019");
  EXPECT_FALSE(form->GBMagico->Visible());
  Ver(form->TabSheet5);
  for (const auto& [tipo, periodo] : casos) {
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBTipo_certificado, tipo));
    form->CBAnoConst->SetItemIndex(2);  // the user's earlier choice
    AbrirCaja();
    EXPECT_EQ(form->CBAnoConst->Text(), periodo) << tipo;
    ASSERT_TRUE(Pulsar(form->BitBtn8));
    EXPECT_FALSE(form->GBMagico->Visible());
  }
}

// The periods read as Spanish; the generator looks the stored name up in
// the default-U file, and a typed text goes as typed.
TEST_F(AsistenteCaja, ElPeriodoMostradoBuscaSuNombreDelFichero) {
  AbrirCaja();
  const std::vector<std::pair<std::string, std::string>> casos = {{"Antes de 1979", "Antes_1979"},
                                                                  {"1979-2013", "1979-2013"},
                                                                  {"2013-2019", "2013-2019"},
                                                                  {"Después de 2019", "Despues_2019"}};
  for (const auto& [mostrado, guardado] : casos) {
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBAnoConst, mostrado));
    EXPECT_EQ(ui::TextoEnPantalla(form->CBAnoConst), mostrado);
    // Read from its start however narrow the box ("Después de 2019", not "spués de 2019").
    EXPECT_EQ(form->CBAnoConst->Combo()->lineEdit()->cursorPosition(), 0) << mostrado;
    // And whole: the box is wide enough for each period as shown.
    const QLineEdit* linea = form->CBAnoConst->Combo()->lineEdit();
    EXPECT_LE(linea->fontMetrics().horizontalAdvance(QString::fromStdString(mostrado)),
              linea->contentsRect().width() - 4)
        << mostrado;
    EXPECT_EQ(form->LeerEntradasAsistente().periodo, guardado);
  }
  const ui::TLabel* rotulo = form->Buscar<ui::TLabel>("LabelAnoConst");
  ASSERT_NE(rotulo, nullptr);
  const QFontMetrics letra(rotulo->Widget()->font());
  EXPECT_LE(rotulo->Left() + letra.horizontalAdvance(QString::fromStdString(rotulo->Caption())),
            form->CBAnoConst->Left());
  // A period the list does not hold, typed, is refused when the list is
  // left: one box, and the period shown before is the one read.
  host.Limpiar();
  ASSERT_TRUE(Escribir(form->CBAnoConst, "despues 2019"));
  EXPECT_EQ(form->LeerEntradasAsistente().periodo, "Despues_2019");
  ui::prueba::Salir(form->CBAnoConst);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_NE(host.mensajes[0].texto.find("«despues 2019» no es ninguna de las opciones («Antes de 1979», "),
            std::string::npos)
      << host.mensajes[0].texto;
  EXPECT_NE(host.mensajes[0].texto.find("; se mantiene «Después de 2019»."), std::string::npos)
      << host.mensajes[0].texto;
  EXPECT_EQ(ui::TextoEnPantalla(form->CBAnoConst), "Después de 2019");
  EXPECT_EQ(form->LeerEntradasAsistente().periodo, "Despues_2019");
}

TEST_F(AsistenteCaja, GruposVisiblesYTiposDeSueloYCubiertaPorUso) {
  struct Caso {
    int uso;
    bool terciario, bloque;
    ui::TRadioButton *cubierta, *suelo;
  };
  const Caso casos[] = {
      {0, false, false, form->RBTExt, form->RBSVS},  // roof kind as the user left it
      {1, false, true, form->RBTExt, form->RBST},
      {2, false, false, form->RBTaLA, form->RBSaLA},
      {7, true, false, form->RBTaBuh, form->RBSNA},  // tertiary: both as the user left them
  };
  for (const Caso& c : casos) {
    form->CBUso->SetItemIndex(c.uso);
    form->RBTaBuh->SetChecked(c.uso == 7);
    form->RBTExt->SetChecked(c.uso != 7);
    form->RBSNA->SetChecked(true);
    AbrirCaja();
    SCOPED_TRACE(form->CBUso->Text());
    EXPECT_EQ(form->GroupBox17->Visible(), c.terciario);
    EXPECT_EQ(form->GBTipoEdificio->Visible(), !c.terciario);
    EXPECT_EQ(form->GroupBox4->Visible(), !c.terciario);
    if (!c.terciario) {
      EXPECT_EQ(form->Label50->Visible(), c.bloque);
      EXPECT_EQ(form->ENVBloque_2->Visible(), c.bloque);
    }
    EXPECT_TRUE(c.cubierta->Checked());
    EXPECT_TRUE(c.suelo->Checked());
    ASSERT_TRUE(Pulsar(form->BitBtn8));
  }
}

TEST_F(AsistenteCaja, CancelarNoCambiaNadaYGuardaLoEscrito) {
  const FotoEdificio antes = Fotografiar(Activo());
  AbrirCaja();
  ASSERT_TRUE(Escribir(form->EVAcond_2, "450"));
  ASSERT_TRUE(Escribir(form->AMURO[3], "35"));
  ASSERT_TRUE(Escribir(form->ENHUECO[1][3], "4"));
  ASSERT_TRUE(Pulsar(form->RBVidrioD[1]));
  ASSERT_TRUE(Pulsar(form->BitBtn8));
  EXPECT_FALSE(form->GBMagico->Visible());
  EXPECT_TRUE(Fotografiar(Activo()) == antes);
  AbrirCaja();
  EXPECT_EQ(form->EVAcond_2->Text(), "450");
  EXPECT_EQ(form->AMURO[3]->Text(), "35");
  EXPECT_EQ(form->ENHUECO[1][3]->Text(), "4");
  EXPECT_TRUE(form->RBVidrioD[1]->Checked());
}

TEST_F(AsistenteCaja, ControlesConSusTextosDeDiseno) {
  EXPECT_EQ(form->GBMagico->Caption(), "Asistente mágico");
  EXPECT_EQ(form->EVAcond_2->Text(), "300");
  EXPECT_EQ(form->ESAcond_2->Text(), "100");
  EXPECT_EQ(form->CBAnoConst->Items->Vector(), (V{"Antes_1979", "1979-2013", "2013-2019", "Despues_2019"}));
  EXPECT_EQ(form->ENVBloque_2->Text(), "10");
  EXPECT_EQ(form->EditDD_2->Text(), "3");
  EXPECT_EQ(form->EditCB_2->Text(), "1");
  EXPECT_EQ(form->Enrenov2->Text(), "0,63");
  EXPECT_EQ(form->CBInstalacion->Items->Vector(), (V{"1 BC aire-agua", "Rend. estacional conocido"}));
  EXPECT_EQ(form->CBInstalacion->Text(), "");
  EXPECT_EQ(form->ComboBox1->Text(), "IDA2");
  EXPECT_EQ(form->CBCriterioACS->Items->Count(), 20);
  EXPECT_EQ(form->CBCriterioACS->Text(), "Oficinas");
  EXPECT_EQ(form->EditFV->Text(), "0");
  for (int o = 0; o < 6; ++o) {
    EXPECT_EQ(form->AMURO[o]->Text(), "0");
    EXPECT_EQ(form->MURONeta[o]->Text(), "0");
    EXPECT_TRUE(form->MURONeta[o]->ReadOnly());
  }
  const V anchos = {"1", "1,5", "2", "1,5"}, altos = {"1,25", "1,25", "1,25", "2"};
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(form->EAncho[t]->Text(), anchos[t]);
    EXPECT_EQ(form->EAlto[t]->Text(), altos[t]);
    EXPECT_TRUE(form->RBVidrioS[t]->Checked());
    EXPECT_TRUE(form->RBSombraN[t]->Checked());
  }
  EXPECT_EQ(form->Buscar<ui::TEdit>("ENHUECOSO_3"), form->ENHUECO[1][2]);
  EXPECT_EQ(form->Buscar<ui::TEdit>("MUROSENeta"), form->MURONeta[4]);
  EXPECT_TRUE(form->RBPuertaMadera->Checked());
  EXPECT_EQ(form->EAncho_P->Text(), "1,8");
  EXPECT_EQ(form->EAlto_P->Text(), "2");
  EXPECT_TRUE(form->RBTExt->Checked());
  EXPECT_TRUE(form->RBST->Checked());
  EXPECT_TRUE(form->RadioButton1->Checked());
  EXPECT_TRUE(form->RadioButton7->Checked());
  EXPECT_EQ(form->ENVBloque_2->Hint(), "Nº de viviendas tipo");
  EXPECT_EQ(form->EAncho[0]->Hint(), "Superficie total en esa orientación");
  EXPECT_TRUE(form->EVAcond_2->Hint().empty());
  EXPECT_EQ(form->BitBtn59->Hint(), "Ayuda");
  EXPECT_EQ(form->BitBtnBaseDatos->Caption(), "Aceptar");
  EXPECT_EQ(form->BitBtn8->Caption(), "Cancelar");
}

TEST_F(AsistenteCaja, AyudasDelVolumenYDeLaZona) {
  fs::create_directories(carpeta_ / "bmp");
  fs::copy_file(fs::path(PV_BIN_DIR) / "bmp" / "zona termica radiacion.bmp",
                carpeta_ / "bmp" / "zona termica radiacion.bmp", fs::copy_options::overwrite_existing);
  AbrirCaja();
  ASSERT_TRUE(Pulsar(form->BitBtn59));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Aclaración");
  EXPECT_EQ(host.mensajes[0].texto.find("Volumen total de los espacios habitables (contabilizado desde el exterior). "
                                        "De forma exacta, será la superficie por la altura"),
            0u);
  EXPECT_EQ(host.mensajes[0].texto.find("LIDER"), std::string::npos);
  ASSERT_TRUE(Pulsar(form->BitBtn6));
  EXPECT_TRUE(form->Panel44->Visible());
  EXPECT_FALSE(form->Label36->Visible()) << "the zone map hides the credits";
}

TEST_F(AsistenteCaja, PreguntaAntesDeSustituirYNoNoCambiaNada) {
  EdificioCorrecto(true);
  Activo().GetHuecos(0)->Columna(3).AnadirRecintos(2, Activo().GetRecinto(0));
  const FotoEdificio antes = Fotografiar(Activo());
  AbrirCaja();
  host.Responder(rtl::Respuesta::No);
  ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto,
            "Se va a sustituir la envolvente, los huecos y las instalaciones del edificio activo. ¿Desea continuar?");
  EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::YesNo);
  EXPECT_TRUE(Fotografiar(Activo()) == antes);
  EXPECT_TRUE(form->GBMagico->Visible()) << "the box stays open with what was typed";
}

TEST_F(AsistenteCaja, QueHacePreguntar) {
  EXPECT_FALSE(asistente::HayDatosQueSustituir(Activo())) << "a new building: one group without windows";
  const std::vector<std::pair<const char*, std::function<void(Edificio&)>>> casos = {
      {"sistema", [](Edificio& e) { e.AnadirSistemaResidencial(new SistemaResidencial("S", 1, 0, 0, "ACS")); }},
      {"capa",
       [](Edificio& e) {
         e.AnadirMaterial(new material("Ladrillo", 0.1f, 0.8f, 1000, 1000, "L", 0, 10, "", "", "SI", "F"),
                          e.GetComposicion(5));
       }},
      {"segundo grupo", [](Edificio& e) { new Huecos(&e); }},
      {"ventana", [](Edificio& e) { e.GetHuecos(0)->Columna(7).AnadirRecintos(1, e.GetRecinto(0)); }},
  };
  for (const auto& [nombre, poner] : casos) {
    Edificio e;
    poner(e);
    EXPECT_TRUE(asistente::HayDatosQueSustituir(e)) << nombre;
  }
}

TEST_F(AsistenteCaja, SinNadaQueSustituirNoPreguntaYConstruye) {
  AbrirCaja();
  ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos()[0];
  EXPECT_FALSE(form->GBMagico->Visible());
  EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 300);
  EXPECT_FLOAT_EQ(Activo().GetComposicion(0)->U, 0.51f);
}

// A hall's volume typed alone (3000 m³ over the 100 m² the box opens
// with: 30 m) waits at its edit for the floor; the floor left as it was,
// "Aceptar" says the pair's word once, naming both edits, and builds it.
TEST_F(AsistenteCaja, LaPalabraDelParQueNoSeTecleoSeDiceAlConstruir) {
  AbrirCaja();
  host.Limpiar();
  ASSERT_TRUE(Escribir(form->EVAcond_2, "3000"));
  ui::prueba::Salir(form->EVAcond_2);
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(host.mensajes[0].texto.rfind("«Volumen total (m3)» y «Suelo habitable (m2)»: la altura libre media pasa "
                                         "de 5 m (3000 m³ sobre 100 m² de superficie útil dan 30 m)",
                                         0),
            0u)
      << host.mensajes[0].texto;
  EXPECT_FALSE(form->GBMagico->Visible());
  EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 3000);
}

// The box's volume, floor, slab and roof ask the rule book's ties where
// they are typed, as pairs: one figure typed, the certifier types its pair
// next. Over the design's 100 m² of floor: 3000 m³ is a hall 30 m high,
// taken with no word yet, the floor not typed (its word waits for it);
// 10 001 m³ (100,01 m) is taken with no box either; 101 m² under it
// (99,02 m) is a hall, said now that both are typed;
// 60 m² under it (166,68 m) no building is: both typed, one box names the
// pair and the 60 is taken, and "Aceptar" builds nothing, naming both
// edits. 300 m³ over the 60 m² (5 m) mends it; 3000,1 m² under the 300 m³
// (less than 1 m) is named alike. A slab of 150 m² over 100 m² of floor is
// a one-storey building's, said; 200,1 m² (past twice it) and a roof of
// 250 m² are named with the floor, and taken. Opened again, nothing is
// typed yet: 3000,1 m² under the 300 m³ is taken with no box.
TEST_F(AsistenteCaja, ElVolumenYLosSuelosPidenLasAtadurasDelLibro) {
  AbrirCaja();
  const auto teclear = [&](ui::TEdit* e, const std::string& t) {
    host.Limpiar();
    EXPECT_TRUE(Escribir(e, t));
    ui::prueba::Salir(e);
    EXPECT_EQ(e->Text(), t);
    return host.mensajes;
  };
  const auto par = [](const rtl::RecordingHost::MensajeMostrado& m, const std::string& campos,
                      const std::string& motivo) {
    EXPECT_EQ(m.titulo, "AVISO");
    EXPECT_EQ(m.texto.rfind(campos + ": " + motivo, 0), 0u) << m.texto;
    EXPECT_NE(m.texto.find("; se toma tal cual, pero el edificio no se construye hasta que se corrija uno de los dos"),
              std::string::npos)
        << m.texto;
  };
  auto cajas = teclear(form->EVAcond_2, "3000");
  EXPECT_TRUE(cajas.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_TRUE(teclear(form->EVAcond_2, "10001").empty()) << ::testing::PrintToString(host.Textos());
  cajas = teclear(form->ESAcond_2, "101");
  ASSERT_EQ(cajas.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(cajas[0].titulo, "AVISO");
  EXPECT_EQ(cajas[0].texto.rfind("«Suelo habitable (m2)»: la altura libre media pasa de 5 m (10001 m³ sobre 101 m² de "
                                 "superficie útil dan 99,02 m)",
                                 0),
            0u)
      << cajas[0].texto;
  EXPECT_NE(cajas[0].texto.find("se toma tal cual"), std::string::npos) << cajas[0].texto;
  cajas = teclear(form->ESAcond_2, "60");
  ASSERT_EQ(cajas.size(), 1u) << ::testing::PrintToString(host.Textos());
  par(cajas[0], "«Suelo habitable (m2)» y «Volumen total (m3)»",
      "el volumen (10001 m³) sobre 60 m² de superficie útil da 166,68 m de altura libre, más de 100 m");
  // "Aceptar": nothing built, both edits named.
  const float volumen = Activo().GetRecinto(0)->Volumen_total_m3;
  host.Limpiar();
  ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto,
            "No se ha construido el edificio: el volumen (10001 m³) sobre 60 m² de superficie útil da 166,68 m de "
            "altura libre, más de 100 m; se corrige en «Volumen total (m3)» o en «Suelo habitable (m2)».");
  EXPECT_TRUE(form->GBMagico->Visible());
  EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, volumen);
  EXPECT_TRUE(teclear(form->EVAcond_2, "300").empty()) << ::testing::PrintToString(host.Textos());
  cajas = teclear(form->ESAcond_2, "3000,1");
  ASSERT_EQ(cajas.size(), 1u) << ::testing::PrintToString(host.Textos());
  par(cajas[0], "«Suelo habitable (m2)» y «Volumen total (m3)»",
      "el volumen (300 m³) no puede contener la superficie útil habitable (3000,1 m²)");
  EXPECT_TRUE(teclear(form->ESAcond_2, "100").empty()) << ::testing::PrintToString(host.Textos());

  cajas = teclear(form->ASUELOTE1_2, "150");
  ASSERT_EQ(cajas.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(cajas[0].titulo, "AVISO");
  EXPECT_NE(cajas[0].texto.find("los suelos suman 150 m², más que la superficie útil habitable del edificio (100 m²)"),
            std::string::npos)
      << cajas[0].texto;
  cajas = teclear(form->ASUELOTE1_2, "200,1");
  ASSERT_EQ(cajas.size(), 1u) << ::testing::PrintToString(host.Textos());
  par(cajas[0], "«Suelo» y «Suelo habitable (m2)»", "los suelos suman 200,1 m², más del doble (200 m²)");
  cajas = teclear(form->ACUBIERTAH1_2, "250");
  ASSERT_EQ(cajas.size(), 1u) << ::testing::PrintToString(host.Textos());
  par(cajas[0], "«Cubierta» y «Suelo habitable (m2)»", "las cubiertas horizontales suman 250 m², más del doble");
  ASSERT_TRUE(Pulsar(form->BitBtn8));
  AbrirCaja();
  for (auto [e, t] : {std::pair{form->ASUELOTE1_2, "100"}, std::pair{form->ACUBIERTAH1_2, "100"}})
    EXPECT_TRUE(teclear(e, t).empty()) << ::testing::PrintToString(host.Textos());
  ASSERT_TRUE(Pulsar(form->BitBtn8));
  AbrirCaja();
  EXPECT_TRUE(teclear(form->ESAcond_2, "3000,1").empty()) << ::testing::PrintToString(host.Textos());
  ASSERT_TRUE(Pulsar(form->BitBtn8));

  // The run with what no edit took: one box, nothing built.
  asistente::EntradasAsistente in = Entradas();
  in.volumen = "50";
  host.Limpiar();
  EXPECT_FALSE(Construir(in));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto.rfind("No se ha construido el edificio: el volumen (50 m³) no puede contener la "
                                         "superficie útil habitable (100 m²)",
                                         0),
            0u)
      << host.mensajes[0].texto;
  EXPECT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, volumen);
  EXPECT_TRUE(asistente::TamanoDelAsistente(Entradas()).rotas.empty());
  EXPECT_TRUE(asistente::TamanoDelAsistente(Entradas()).avisos.empty());
}

TEST_F(AsistenteCaja, TiposDeInstalacionPorUsoYModalidad) {
  const V cinco = {"1 Calentador", "1 Caldera", "1 BC aire-agua", "1 BC aire-agua dedicada", "1 Termo electrico"};
  const V dos = {"1 Caldera", "1 BC aire-agua"};
  for (int uso : {0, 1, 2, 3, 10, 15}) {
    form->CBUso->SetItemIndex(uso);
    SCOPED_TRACE(form->CBUso->Text());
    AbrirCaja();
    EXPECT_EQ(form->RadioButton1->Visible(), uso != 0);
    EXPECT_EQ(form->RadioButton3->Visible(), uso != 0);
    EXPECT_EQ(form->CBInstalacion->Items->Vector(), cinco);
    EXPECT_EQ(form->CBInstalacion->Text(), "1 Termo electrico");
    if (uso == 0) {
      ASSERT_TRUE(Pulsar(form->BitBtn8));
      continue;
    }
    for (int vez = 0; vez < 3; ++vez) {
      ASSERT_TRUE(Pulsar(form->RadioButton3));
      EXPECT_EQ(form->CBInstalacion->Items->Vector(), dos);
      EXPECT_EQ(form->CBInstalacion->Text(), "1 Caldera");
      EXPECT_TRUE(form->Label50->Visible());
      EXPECT_TRUE(form->ENVBloque_2->Visible());
      ASSERT_TRUE(Pulsar(form->RadioButton1));
      EXPECT_EQ(form->CBInstalacion->Items->Vector(), cinco);
      EXPECT_EQ(form->CBInstalacion->Text(), "1 Termo electrico");
      EXPECT_FALSE(form->Label50->Visible());
      EXPECT_FALSE(form->ENVBloque_2->Visible());
      EXPECT_EQ(form->ENVBloque_2->Text(), "10");
    }
    // A click on the selected option or on "ACS" changes nothing.
    ASSERT_TRUE(Escribir(form->CBInstalacion, "1 BC aire-agua"));
    ASSERT_TRUE(Pulsar(form->RadioButton1));
    ASSERT_TRUE(Pulsar(form->RadioButton7));
    EXPECT_EQ(form->CBInstalacion->Text(), "1 BC aire-agua");
    EXPECT_EQ(form->CBInstalacion->Items->Vector(), cinco);
    ASSERT_TRUE(Pulsar(form->BitBtn8));
  }
  // Rules without the window: a collective building keeps the two kinds.
  EXPECT_EQ(asistente::TiposInstalacionAsistente("Edificios en Bloque", false, true).items, dos);
  EXPECT_EQ(asistente::TiposInstalacionAsistente("Edificios en Bloque", false, true).elegido, 0);
}

// ---------------------------------------------------------------------------
// Envelope reset
// ---------------------------------------------------------------------------

class AsistenteReinicio : public AsistenteTest {
 protected:
  // Three horizontal roofs, layered constructions sharing a material, a
  // second zone and construction data in every family.
  void Preparar() {
    Edificio& e = Activo();
    Construccion c = e.GetConstruccion();
    c.CubiertasHz = 2;
    c.MurosExt = 3;
    c.MurosOtros = 1;
    c.SuelosTerreno = 2;
    c.SuelosOtros = 1;
    c.CubiertasIncl = 1;
    c.CubiertasOtras = 1;
    c.Def_Puentes_termicos = 1;
    c.Longitud_puentes_termicos_modo = "Dar valores";
    c.Renovacion_Buhardilla = {3, 4};
    c.Renovacion_Otro_Local_suelo = {2, 2};
    c.Renovacion_Otro_Local = {4, 3};
    c.Orientacion_Otro_Local = {2, 5};
    c.Profundidad_muro_enterrado_m = {2.5f, 3};
    c.Profundidad_suelo_enterrado_m = {1, 1, 1};
    c.Tipo_aislamiento_suelo = {"Continuo", "Periferico", "Continuo"};
    c.D_Longitud_aislamiento_m = {1, 1, 1};
    c.Ra_Resitencia_aislante_m2K_W = {2, 2, 2};
    e.SetConstruccion(c);
    Recinto& z = *e.GetRecinto(0);
    z.Cubierta_horiz_sol_m2 = {10, 20, 30};
    z.Cubierta_horiz_sombra_m2 = {1, 2, 3};
    z.Cubierta_incl_sur_Sombra_m2 = {4, 5, 6};
    z.Muro_ext_norte_m2 = {1, 2, 3, 4, 5};
    z.Muro_ext_Var_este_m2 = {1, 2, 3, 4, 5};
    z.Muro_al_terreno_m2 = {7, 8};
    z.Suelo_al_terreno_m2 = {9, 9, 9};
    z.Perimetro_Ext_Vacio_Sanitario_m = {6, 6};
    z.Cubierta_terreno_m2 = {2, 2};
    z.Volumen_total_m3 = 123;
    auto* z1 = new Recinto();
    z1->Nombre = "Segunda";
    z1->Muro_ext_sur_m2[0] = 44;
    z1->Cubierta_horiz_sol_m2[1] = 55;
    e.AnadirRecinto(z1);
    for (int s : {15, 16, 17, 0, 31, 40}) {
      e.AnadirMaterial(new material("Ladrillo", 0.1f, 0.8f, 1000, 1000, "L", 0, 10, "", "", "SI", "F"),
                       e.GetComposicion(s));
      e.GetComposicion(s)->NombreComposicion = "Propia";
      e.GetComposicion(s)->U = 1.5f;
    }
    e.AnadirMaterial(new material("Aislante", 0.05f, 0.035f, 30, 1000, "A", 0, 1, "", "", "SI", "F"),
                     e.GetComposicion(17));
  }
};

TEST_F(AsistenteReinicio, LaFaseAVaciaTodoLoQueDice) {
  Preparar();
  const FotoEdificio::Zona segunda = Fotografiar(Activo()).zonas[1];
  ASSERT_EQ(Activo().NumMateriales(), 2);
  asistente::EstadoAsistente s;
  asistente::PrepararEdificioAsistente(Activo(), s);
  const Edificio& e = Activo();
  const Construccion c = e.GetConstruccion();
  EXPECT_TRUE(s.construccion == c) << "the working copy carries the resets";
  EXPECT_TRUE(s.datos == e.GetDatosGenerales());
  EXPECT_TRUE(s.ventilacion == e.GetVentilacion());
  EXPECT_EQ(s.clase, "B");
  for (int n :
       {c.MurosExt, c.MurosOtros, c.SuelosTerreno, c.SuelosOtros, c.CubiertasHz, c.CubiertasIncl, c.CubiertasOtras})
    EXPECT_EQ(n, 0);
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Estimados");
  for (int k = 0; k < 2; ++k) {
    EXPECT_FLOAT_EQ(c.Profundidad_muro_enterrado_m[k], 1.0f);
    EXPECT_EQ(c.Renovacion_Otro_Local[k], 0);
    EXPECT_EQ(c.Orientacion_Otro_Local[k], 0);
    EXPECT_EQ(c.Renovacion_Otro_Local_suelo[k], 0);
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(c.Profundidad_suelo_enterrado_m[k], 0);
    EXPECT_EQ(c.Tipo_aislamiento_suelo[k], "SinAislamiento");
    EXPECT_EQ(c.D_Longitud_aislamiento_m[k], 0);
    EXPECT_EQ(c.Ra_Resitencia_aislante_m2K_W[k], 0);
  }
  EXPECT_EQ(c.Renovacion_Buhardilla, (std::array<int, 2>{3, 4}));
  for (int r = 0; r < Edificio::NumComposiciones; ++r) {
    EXPECT_EQ(e.GetComposicion(r)->NombreComposicion, "No definido") << r;
    EXPECT_EQ(e.GetComposicion(r)->U, 0) << r;
    EXPECT_EQ(e.GetComposicion(r)->NumCapas(), 0) << r;
  }
  EXPECT_EQ(e.NumMateriales(), 0);
  for (float a : AreasEnvolvente(*e.GetRecinto(0))) EXPECT_EQ(a, 0);
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 123) << "the volume is no envelope field";
  EXPECT_TRUE(Fotografiar(Activo()).zonas[1] == segunda);
}

TEST_F(AsistenteReinicio, UnMaterialCompartidoViveHastaQueSeVaciaSuUltimaRanura) {
  Preparar();
  Edificio& e = Activo();
  asistente::VaciarCubiertaHz1(e);
  EXPECT_EQ(e.NumMateriales(), 2) << "the brick is still used by other slots";
  for (void (*f)(Edificio&) : {asistente::VaciarCubiertaHz2, asistente::VaciarMuroExt1, asistente::VaciarSueloTerreno1,
                               asistente::VaciarSueloOtros1})
    f(e);
  EXPECT_EQ(e.NumMateriales(), 2);
  asistente::VaciarCubiertaHz3(e);
  EXPECT_EQ(e.NumMateriales(), 0);
}

TEST_F(AsistenteReinicio, VaciarDosVecesEsComoVaciarUna) {
  Preparar();
  asistente::VaciarEnvolvente(Activo());
  const FotoEdificio una = Fotografiar(Activo());
  asistente::VaciarEnvolvente(Activo());
  EXPECT_TRUE(Fotografiar(Activo()) == una);
  asistente::VaciarMuroOtros2(Activo());
  asistente::VaciarSueloTerreno3(Activo());
  EXPECT_TRUE(Fotografiar(Activo()) == una);
}

// ---------------------------------------------------------------------------
// Default U values
// ---------------------------------------------------------------------------

using AsistenteValoresU = AsistenteTest;

TEST_F(AsistenteValoresU, ClasesDeZona) {
  for (const std::string& z : listas_titulo::ZonasClimaticas)
    EXPECT_FALSE(asistente::ClaseZonaClimatica(z).empty()) << z;
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"B3", "B"}, {"alfa3c", "alfa"}, {"alfa3", ""}, {"A1", "A"}, {"E1c", "E"},
      {"D4", "D"}, {"b3", ""},         {"", ""},      {"F1", ""},  {"C4c", "C"}};
  for (const auto& [zona, clase] : casos) EXPECT_EQ(asistente::ClaseZonaClimatica(zona), clase) << zona;
}

TEST_F(AsistenteValoresU, UnaZonaSinClaseNoCambiaNada) {
  Localizacion l = Activo().GetLocalizacion();
  l.ZonaClimatica = "alfa3";
  Activo().SetLocalizacion(l);
  const FotoEdificio antes = Fotografiar(Activo());
  EXPECT_FALSE(Construir(Entradas()));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("\"alfa3\""), std::string::npos) << host.mensajes[0].texto;
  EXPECT_TRUE(Fotografiar(Activo()) == antes);
}

TEST_F(AsistenteValoresU, ElPeriodoSeBuscaSinMirarMayusculas) {
  EscribirValoresU(DocumentoValoresU({}, {"despues_2019", "ANTES_1979"}));
  for (const char* periodo : {"Despues_2019", "Antes_1979"}) {
    EntradasAsistente in = Entradas();
    in.periodo = periodo;
    EXPECT_TRUE(Construir(in)) << periodo;
    EXPECT_FLOAT_EQ(Activo().GetComposicion(0)->U, 0.51f);
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(AsistenteValoresU, ComprobacionDeCadaValor) {
  struct Caso {
    std::string ValoresU::*atributo;
    std::string texto;
    std::string titulo;  // empty: no box
    std::string tomado;  // end of the box text
    float u;             // MuroExt1 (murosext) or unused for hueco
  };
  const Caso casos[] = {
      {&ValoresU::murosext, "0", "", "", 0},
      {&ValoresU::murosext, "10", "", "", 10},
      {&ValoresU::murosext, "0.6", "", "", 0.6f},
      {&ValoresU::murosext, "10,5", "Se espera un menor o igual al máximo", "se toma un valor de: 1 W/m2K", 1},
      {&ValoresU::murosext, "-1", "Se espera un mayor o igual al mínimo", "se toma un valor de: 1 W/m2K", 1},
      {&ValoresU::murosext, "abc", "Se espera un nº real y no una letra", "se toma un valor de: 1 W/m2K", 1},
      {&ValoresU::hueco, "5,8", "", "", 0.51f},
      {&ValoresU::hueco, "8", "Se espera un menor o igual al máximo", "se toma un valor de: 5 W/m2K", 0.51f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    ValoresU v;
    v.*c.atributo = c.texto;
    EscribirValoresU(DocumentoValoresU(v));
    host.Limpiar();
    ASSERT_TRUE(Construir(Entradas()));
    if (c.titulo.empty()) {
      EXPECT_TRUE(host.mensajes.empty());
    } else {
      ASSERT_EQ(host.mensajes.size(), 1u);
      EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
      const std::string& t = host.mensajes[0].texto;
      EXPECT_EQ(t.substr(t.size() - c.tomado.size()), c.tomado) << t;
    }
    EXPECT_FLOAT_EQ(Activo().GetComposicion(0)->U, c.u);
  }
}

TEST_F(AsistenteValoresU, UnFicheroQueFallaDejaElEdificioComoEstaba) {
  std::string sinAtributo = DocumentoValoresU();
  for (size_t p; (p = sinAtributo.find(" cubln_ext=\"0,46\"")) != std::string::npos;) sinAtributo.erase(p, 17);
  struct Caso {
    const char* nombre;
    std::string contenido;  // empty: no file
    std::string titulo;
    std::string fragmento;
    std::string periodo = "Despues_2019";
  };
  const Caso casos[] = {
      {"sin fichero", "", "XML Parsing error", "ValoresDefectoU.xml"},
      {"roto", "<ValoresDefectoU><Despues_2019><B murosext=\"1\"></Despues_2019>", "XML Parsing error",
       "ValoresDefectoU.xml"},
      {"otra raiz", "<Otra/>", "XML Parsing error", "First Tag should be 'ValoresDefectoU'"},
      {"sin periodo", DocumentoValoresU({}, {"Antes_1979"}), "AVISO", "Despues_2019"},
      {"periodo de diseño", DocumentoValoresU(), "AVISO", "despues 2019", "despues 2019"},
      {"sin atributo", sinAtributo, "AVISO", "cubln_ext"},
  };
  // Something to lose: a layered construction, a system and windows.
  EdificioCorrecto(true);
  Activo().GetHuecos(0)->Columna(0).AnadirRecintos(3, Activo().GetRecinto(0));
  Activo().AnadirMaterial(new material("Ladrillo", 0.1f, 0.8f, 1000, 1000, "L", 0, 10, "", "", "SI", "F"),
                          Activo().GetComposicion(0));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove(FicheroU());
    if (!c.contenido.empty()) EscribirValoresU(c.contenido);
    const FotoEdificio antes = Fotografiar(Activo());
    host.Limpiar();
    EntradasAsistente in = Entradas();
    in.periodo = c.periodo;
    EXPECT_FALSE(Construir(in));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
    EXPECT_NE(host.mensajes[0].texto.find(c.fragmento), std::string::npos) << host.mensajes[0].texto;
    EXPECT_TRUE(Fotografiar(Activo()) == antes);
  }
}

// ---------------------------------------------------------------------------
// Input checks
// ---------------------------------------------------------------------------

using AsistenteEntradas = AsistenteTest;

TEST_F(AsistenteEntradas, ConLosTextosDeDisenoNoHayAvisos) {
  EntradasAsistente in = Entradas();
  ASSERT_TRUE(Construir(in));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos()[0];
  const Recinto& z = *Activo().GetRecinto(0);
  EXPECT_FLOAT_EQ(z.Volumen_total_m3, 300);
  EXPECT_FLOAT_EQ(z.Suelo_habitable_m2, 100);
  const Ventilacion v = Activo().GetVentilacion();
  EXPECT_EQ(v.N_viviendas[0], 1);
  EXPECT_EQ(v.N_dormitorios_dobles[0], 3);
  EXPECT_EQ(v.N_salas_estar_comedor[0], 1);
  EXPECT_EQ(v.N_cuartos_de_banyo[0], 2);
  EXPECT_FLOAT_EQ(v.nrenovventilacion, 0.63f);
  EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "No");
  EXPECT_FLOAT_EQ(Activo().GetDatosGenerales().NVBloqueF, 1);
}

TEST_F(AsistenteEntradas, TablaDeComprobaciones) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradasAsistente&)> poner;
    std::vector<std::string> titulos;  // the boxes, in order
    std::function<void(const Edificio&)> comprobar;
  };
  const std::string kMaximo = "Se espera un menor o igual al máximo", kMinimo = "Se espera un mayor o igual al mínimo",
                    kEntero = "Se espera un nº entero y no un real", kLetra = "Se espera un nº real y no una letra";
  const Caso casos[] = {
      {"31 renovaciones",
       [](EntradasAsistente& in) { in.renovaciones = "31"; },
       {kMaximo},
       [](const Edificio& e) { EXPECT_FLOAT_EQ(e.GetVentilacion().nrenovventilacion, 0.5f); }},
      {"0 viviendas en bloque",
       [](EntradasAsistente& in) {
         in.usoIndice = 1;
         in.usoTexto = "Edificios en Bloque";
         in.viviendasBloque = "0";
       },
       {kMinimo},
       [](const Edificio& e) {
         EXPECT_EQ(e.GetVentilacion().N_viviendas[0], 1);
         EXPECT_FLOAT_EQ(e.GetDatosGenerales().NVBloqueF, 1);
       }},
      {"10 viviendas en bloque",
       [](EntradasAsistente& in) {
         in.usoIndice = 1;
         in.viviendasBloque = "10";
       },
       {},
       [](const Edificio& e) {
         EXPECT_EQ(e.GetVentilacion().N_viviendas[0], 10);
         EXPECT_FLOAT_EQ(e.GetDatosGenerales().NVBloqueF, 1);
       }},
      {"vivienda dentro de un bloque",
       [](EntradasAsistente& in) {
         in.usoIndice = 2;
         in.viviendasBloque = "10";
       },
       {},
       [](const Edificio& e) {
         EXPECT_EQ(e.GetVentilacion().N_viviendas[0], 1);
         EXPECT_FLOAT_EQ(e.GetDatosGenerales().NVBloqueF, 10);
       }},
      {"terciario",
       [](EntradasAsistente& in) {
         in.usoIndice = 5;
         in.viviendasBloque = "7";
       },
       {},
       [](const Edificio& e) {
         EXPECT_EQ(e.GetVentilacion().N_viviendas[0], 1);
         EXPECT_FLOAT_EQ(e.GetDatosGenerales().NVBloqueF, 7);
       }},
      {"unifamiliar no lee el bloque",
       [](EntradasAsistente& in) { in.viviendasBloque = "letras"; },
       {},
       [](const Edificio& e) { EXPECT_FLOAT_EQ(e.GetDatosGenerales().NVBloqueF, 1); }},
      {"baños 0",
       [](EntradasAsistente& in) { in.banos = "0"; },
       {},
       [](const Edificio& e) { EXPECT_EQ(e.GetVentilacion().N_cuartos_de_banyo[0], 1); }},
      {"volumen de letras",
       [](EntradasAsistente& in) { in.volumen = "mucho"; },
       {kLetra},
       [](const Edificio& e) { EXPECT_EQ(e.GetRecinto(0)->Volumen_total_m3, 0); }},
      {"2,5 ventanas",
       [](EntradasAsistente& in) {
         in.fachadas[0] = "20";
         in.huecos[0][0] = "2,5";
       },
       // The totals, the check and the window group read it; a fraction is
       // no count: the key's 0, never its integer part (the box refuses it
       // when the edit is left).
       {kEntero, kEntero, kEntero},
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(e.GetRecinto(0)->Muro_ext_norte_m2[0], 20);
         // The type without windows loses its group: the first is the door.
         EXPECT_EQ(e.GetHuecos(0)->Tipo_de_hueco, 1);
       }},
      {"ancho de letras",
       [](EntradasAsistente& in) {
         in.fachadas[3] = "100";
         in.huecos[0][3] = "1";
         in.anchos[0] = "ancho";
       },
       {kLetra, kLetra},  // the check and the window group
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(e.GetRecinto(0)->Muro_ext_sur_m2[0], 100 - 50 * 1.25f);
         EXPECT_FLOAT_EQ(e.GetHuecos(0)->Ancho_m, 50);
       }},
      {"norte justo",
       [](EntradasAsistente& in) {
         in.fachadas[0] = "20";
         in.huecos[0][0] = "8";
         in.huecos[2][0] = "4";
       },
       {},
       [](const Edificio& e) { EXPECT_EQ(e.GetRecinto(0)->Muro_ext_norte_m2[0], 0); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    host.Limpiar();
    EntradasAsistente in = Entradas();
    c.poner(in);
    ASSERT_TRUE(Construir(in));
    EXPECT_EQ(Titulos(), c.titulos) << (host.mensajes.empty() ? "" : host.mensajes[0].texto);
    c.comprobar(Activo());
  }
  {
    // One window too many on the north (9 × 1,25 + 4 × 2,5 = 21,25 m² on
    // 20 m²): nothing is built and one box says where.
    SCOPED_TRACE("norte con una ventana de mas");
    host.Limpiar();
    EntradasAsistente in = Entradas();
    in.fachadas[0] = "20";
    in.huecos[0][0] = "9";
    in.huecos[2][0] = "4";
    const float norte = Activo().GetRecinto(0)->Muro_ext_norte_m2[0];
    const int grupos = Activo().NumHuecos();
    EXPECT_FALSE(Construir(in));
    ASSERT_EQ(Titulos(), std::vector<std::string>{"AVISO"});
    EXPECT_NE(host.mensajes[0].texto.find("al norte, ventanas de 21,25 m² en una fachada de 20 m²"), std::string::npos)
        << host.mensajes[0].texto;
    EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_norte_m2[0], norte);
    EXPECT_EQ(Activo().NumHuecos(), grupos);
  }
}

TEST_F(AsistenteEntradas, SeisOrientacionesConDemasiadasVentanasSeNombranEnUnaCajaEmpezandoPorElNorte) {
  EntradasAsistente in = Entradas();
  for (int o = 0; o < 6; ++o) in.huecos[3][o] = "1";  // 3 m2 each, façades 0
  const int grupos = Activo().NumHuecos();
  EXPECT_FALSE(Construir(in));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  const std::string& caja = host.mensajes[0].texto;
  EXPECT_NE(caja.find("en 6 orientaciones"), std::string::npos) << caja;
  std::size_t antes = 0;
  for (const char* o : {"norte", "oeste", "suroeste", "sur", "sureste", "este"}) {
    const std::size_t p = caja.find(std::string("al ") + o + ", ventanas de 3 m² en una fachada de 0 m²");
    ASSERT_NE(p, std::string::npos) << o << ": " << caja;
    EXPECT_GE(p, antes) << o;
    antes = p;
  }
  EXPECT_EQ(Activo().NumHuecos(), grupos);
}

// ---------------------------------------------------------------------------
// Walls and the net wall display
// ---------------------------------------------------------------------------

using AsistenteMuros = AsistenteTest;

TEST_F(AsistenteMuros, LaVistaNetaSoloCambiaAlSalirDeSusCampos) {
  AbrirCaja();
  for (ui::TEdit* e : form->MURONeta) EXPECT_EQ(e->Text(), "0");
  ASSERT_TRUE(Escribir(form->AMUROADI_2, "5"));
  ASSERT_TRUE(Escribir(form->AMUROOL1_2, "7"));
  Salir(form->AMUROOL1_2);
  for (ui::TEdit* e : form->MURONeta) EXPECT_EQ(e->Text(), "0") << "party walls and unconditioned walls do not refresh";
  ASSERT_TRUE(Escribir(form->EAlto[3], "2"));
  Salir(form->EAlto[3]);
  for (ui::TEdit* e : form->MURONeta) EXPECT_EQ(e->Text(), "0,0");
}

TEST_F(AsistenteMuros, NetaPorOrientacion) {
  const FotoEdificio antes = Fotografiar(Activo());
  AbrirCaja();
  ASSERT_TRUE(Escribir(form->AMURO[0], "20"));
  ASSERT_TRUE(Escribir(form->ENHUECO[0][0], "2"));
  ASSERT_TRUE(Escribir(form->AMURO[3], "1234,567"));
  ASSERT_TRUE(Escribir(form->ENHUECO[0][5], "2"));
  Salir(form->ENHUECO[0][5]);
  // Shown as the run stores them, with the project file's one decimal:
  // 20 - 2 × 1 × 1,25 = 17,5; 1234,567 with no windows keeps 1234,6;
  // 0 - 2 × 1,25 = -2,5.
  EXPECT_EQ(form->MURONeta[0]->Text(), "17,5");
  EXPECT_EQ(form->MURONeta[3]->Text(), "1234,6");
  EXPECT_EQ(form->MURONeta[5]->Text(), "-2,5") << "windows without a façade";
  EXPECT_EQ(form->MURONeta[1]->Text(), "0,0");
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_TRUE(Fotografiar(Activo()) == antes) << "the display stores nothing";
}

TEST_F(AsistenteMuros, MurosYSusValoresDeU) {
  EntradasAsistente in = Entradas();
  in.localNoAcond = "12";
  in.medianeras = "30";
  in.fachadas = {"10", "11", "12", "13", "14", "15"};
  Activo().MarcarConResultados();
  ASSERT_TRUE(Construir(in));
  EXPECT_FALSE(Activo().TieneResultados());
  const Recinto& z = *Activo().GetRecinto(0);
  EXPECT_FLOAT_EQ(z.Muro_otro_local_m2[0], 12);
  EXPECT_FLOAT_EQ(z.Muro_otro_local_ext_m2[0], 12);
  EXPECT_FLOAT_EQ(z.Muro_adiabatico_m2[0], 30);
  EXPECT_EQ(z.Muro_al_terreno_m2[0], 0);
  const std::array<float, 6> fachadas = {z.Muro_ext_norte_m2[0], z.Muro_ext_oeste_m2[0],    z.Muro_ext_sur_oeste_m2[0],
                                         z.Muro_ext_sur_m2[0],   z.Muro_ext_sur_este_m2[0], z.Muro_ext_este_m2[0]};
  EXPECT_EQ(fachadas, (std::array<float, 6>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(Activo().GetConstruccion().Renovacion_Otro_Local[0], 1);
  const std::vector<std::pair<int, float>> ranuras = {{0, 0.51f}, {7, 0.52f}, {11, 0.52f}, {12, 0.53f}};
  for (const auto& [r, u] : ranuras) {
    EXPECT_FLOAT_EQ(Activo().GetComposicion(r)->U, u) << r;
    EXPECT_EQ(Activo().GetComposicion(r)->NombreComposicion, "No definido") << r;
  }
}

}  // namespace
}  // namespace principal::prueba

// ---------------------------------------------------------------------------
// Pictures (under xvfb-run: ctest -L capturas)
// ---------------------------------------------------------------------------

namespace principal::prueba {
namespace {

class CapturasAsistente : public AsistenteTest {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    AsistenteTest::SetUp();
  }
};

TEST_F(CapturasAsistente, CajaAbierta) {
  Ver(form->TabSheet5);
  ui::prueba::ElegirItem(form->CBUso, 1);
  EXPECT_FALSE(ui::prueba::Capturar(*form, "asistente_cerrado").empty());
  AbrirCaja();
  ASSERT_TRUE(ui::prueba::Escribir(form->AMURO[0], "20"));
  ASSERT_TRUE(ui::prueba::Escribir(form->ENHUECO[0][0], "2"));
  ui::prueba::Salir(form->ENHUECO[0][0]);
  ASSERT_TRUE(ui::prueba::Pulsar(form->RadioButton3));
  EXPECT_FALSE(ui::prueba::Capturar(*form, "asistente_bloque").empty());
  ASSERT_TRUE(ui::prueba::Pulsar(form->BitBtn8));
  host.Responder(rtl::Respuesta::Yes);
  ui::prueba::ElegirItem(form->CBUso, 7);
  AbrirCaja();
  EXPECT_FALSE(ui::prueba::Capturar(*form, "asistente_terciario").empty());
}

}  // namespace
}  // namespace principal::prueba
