// The thermal-bridge page: its option rules as tables, and the page in the
// editor as a user works it (options, pictures, defaults, lengths, values).

#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "app/entry/funbas.h"
#include "app/ui/building/puentes_reglas.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/ui/building/tests/envolvente_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Enfocar;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

// ===========================================================================
// Rules
// ===========================================================================

struct CasoOpciones {
  puentes::Opciones controles;
  int set, pilar, existencia, ventanas;
};

TEST(PaginaPuentesReglas, TheControlsGiveTheStoredCodes) {
  const CasoOpciones casos[] = {
      {{0, 0, 0, 0, 1}, 0, 0, 0, 0},
      {{0, 1, 2, 2, 1}, 1, 2, 0, 2},
      {{0, 0, 3, 1, 0}, 0, 3, 1, 1},
      {{0, 2, 3, 2, 1}, 2, 1, 0, 1},  // continuous insulation fixes pillar, window and pillars
      {{1, 1, 3, 2, 0}, 4, 9, 0, 2},  // pillar type kept
      {{1, 0, 0, 0, 1}, 4, 9, 1, 0},
      {{2, 2, 0, 1, 1}, 5, 9, 1, 1},
  };
  for (const CasoOpciones& c : casos) {
    Construccion k;
    k.Def_Puentes_termicos_pilares = 9;
    puentes::GuardarOpciones(c.controles, k);
    EXPECT_EQ(k.Def_Puentes_termicos, c.set) << c.controles.boton << c.controles.forjados;
    EXPECT_EQ(k.Def_Puentes_termicos_pilares, c.pilar) << c.controles.boton << c.controles.forjados;
    EXPECT_EQ(k.Existencia_pilares, c.existencia) << c.controles.boton << c.controles.forjados;
    EXPECT_EQ(k.Def_Puentes_termicos_ventanas, c.ventanas) << c.controles.boton << c.controles.forjados;
  }
}

struct CasoVista {
  int set, pilar, existencia, ventanas;
  bool forjados, grupoPilar, grupoVentanas, existenciaVisible, anchura, imagenPilar, editables;
  const char* ventana;
  const char* pilarImagen;
};

TEST(PaginaPuentesReglas, EachSetShowsItsPicturesAndControls) {
  const CasoVista casos[] = {
      {0, 0, 0, 0, true, true, true, false, true, true, false, "VentanaSinAislFachada2.bmp", "PilarNoAislado.bmp"},
      {0, 3, 1, 2, true, true, true, false, false, false, false, "VentanaNoAislContinuoMarco2.bmp", ""},
      {1, 2, 0, 1, true, true, true, false, true, true, false, "VentanaAislContinuoMarco2.bmp",
       "PilarAisladoInterior.bmp"},
      {2, 1, 0, 1, true, false, false, false, false, true, false, "VentanaAislContinuoMarco2.bmp",
       "PilarAisladoExterior.bmp"},
      {4, 0, 1, 0, false, false, false, true, false, false, true, "ParticularVentana2.bmp", "ParticularPilar.bmp"},
      {4, 0, 0, 0, false, false, false, true, true, true, true, "ParticularVentana2.bmp", "ParticularPilar.bmp"},
      {5, 3, 0, 2, false, false, false, true, true, true, false, "LiderVentana2.bmp", "LiderPilar.bmp"},
  };
  for (const CasoVista& c : casos) {
    Construccion k;
    k.Def_Puentes_termicos = c.set;
    k.Def_Puentes_termicos_pilares = c.pilar;
    k.Existencia_pilares = c.existencia;
    k.Def_Puentes_termicos_ventanas = c.ventanas;
    const puentes::Vista v = puentes::VistaDe(k);
    const std::string caso = std::to_string(c.set) + "/" + std::to_string(c.pilar) + "/" + std::to_string(c.existencia);
    EXPECT_EQ(v.forjados, c.forjados) << caso;
    EXPECT_EQ(v.pilar, c.grupoPilar) << caso;
    EXPECT_EQ(v.ventanas, c.grupoVentanas) << caso;
    EXPECT_EQ(v.existencia, c.existenciaVisible) << caso;
    EXPECT_EQ(v.anchuraPilar, c.anchura) << caso;
    EXPECT_EQ(v.imagenPilar, c.imagenPilar) << caso;
    EXPECT_EQ(v.editables, c.editables) << caso;
    EXPECT_EQ(v.topVentanas, c.set <= 2 ? 48 : 136) << caso;
    const auto imagenes = puentes::ImagenesDe(k);
    ASSERT_TRUE(imagenes) << caso;
    EXPECT_EQ(imagenes->ventana, c.ventana) << caso;
    EXPECT_EQ(imagenes->pilar, c.pilarImagen) << caso;
  }
  Construccion otro;
  otro.Def_Puentes_termicos = 3;
  EXPECT_FALSE(puentes::ImagenesDe(otro));
}

// ===========================================================================
// The page
// ===========================================================================

class PaginaPuentes : public PruebaPaginaEnvolvente {
 protected:
  TDefEdificio& Puentes(int edificios = 1) { return Pagina("TSPT", edificios); }
  Construccion K() { return Activo().GetConstruccion(); }
  void Poner(const std::function<void(Construccion&)>& f) {
    Construccion k = K();
    f(k);
    Activo().SetConstruccion(k);
  }
  // The page shown again as the user shows it.
  void Mostrar() {
    editor->RellenarPagina(editor->TSPT);
    host.Limpiar();
  }
  void ConResultados() {
    Activo().MarcarConResultados();
    ASSERT_TRUE(Activo().TieneResultados());
  }
  // The defaults of the record's options for the building's zone.
  Construccion Defectos(Construccion k) {
    FunBas->ConstruccionPorDefecto(k, Activo().GetLocalizacion().ZonaClimatica);
    return k;
  }
  void EsperarValores(const Construccion& esperado) {
    const Construccion k = K();
    for (const puentes::Union& u : puentes::Uniones()) {
      EXPECT_FLOAT_EQ(k.*u.ul, esperado.*u.ul) << u.transmitancia;
      EXPECT_FLOAT_EQ(k.*u.fi, esperado.*u.fi) << u.factor;
      EXPECT_EQ(E(u.transmitancia)->Text(), TextoNumero(esperado.*u.ul, 2)) << u.transmitancia;
      EXPECT_EQ(E(u.factor)->Text(), TextoNumero(esperado.*u.fi, 2)) << u.factor;
    }
  }
};

TEST_F(PaginaPuentes, TheShowFillsTheOptionsOfTheBuilding) {
  TDefEdificio& ed = Puentes();
  EXPECT_TRUE(ed.RBPuentesTipicos->Checked());
  EXPECT_EQ(ed.RGForjados->ItemIndex(), 0);
  EXPECT_EQ(ed.RGPuentesPilar->ItemIndex(), 0);
  EXPECT_EQ(ed.RGPuentesVentanas->ItemIndex(), 0);
  EXPECT_TRUE(ed.RGForjados->Visible());
  EXPECT_FALSE(ed.RGPuentesExistenciaPilares->Visible());
  EXPECT_EQ(ed.EForjado->Text(), "0,30");
  EXPECT_EQ(ed.EAnchuraPilar->Text(), "0,30");
  EXPECT_TRUE(ed.RBEstimados->Checked());
  EXPECT_FALSE(ed.ImageFachada->Picture->Empty());
  EXPECT_FALSE(ed.ImagePilar->Picture->Empty());
  EXPECT_TRUE(host.mensajes.empty());
}

// Set × slab front × pillars × window jamb, chosen as a user would.
struct CasoPagina {
  int boton;  // 0 typical, 1 "fijar valores", 2 LIDER
  int forjados, pilar, ventanas, existencia;
  int set, pilarGuardado, existenciaGuardada, ventanasGuardadas;
};

TEST_F(PaginaPuentes, OptionsChosenOnThePageAreStoredAndShown) {
  TDefEdificio& ed = Puentes();
  const CasoPagina casos[] = {
      {0, 1, 2, 2, 0, 1, 2, 0, 2},
      {0, 0, 3, 1, 0, 0, 3, 1, 1},
      {0, 2, 0, 0, 0, 2, 1, 0, 1},
      {1, 0, 0, 2, 1, 4, 1, 1, 1},  // pillar type and window jamb as the typical set left them
      {2, 0, 2, 1, 0, 5, 1, 0, 1},
      {0, 0, 1, 0, 0, 0, 1, 0, 0},
  };
  for (const CasoPagina& c : casos) {
    const std::string caso = std::to_string(c.boton) + "/" + std::to_string(c.forjados) + "/" +
                             std::to_string(c.pilar) + "/" + std::to_string(c.ventanas);
    // Groups first (their clicks store too), the set last.
    if (c.boton == 0) {
      ASSERT_TRUE(Pulsar(ed.RBPuentesTipicos)) << caso;
      ASSERT_TRUE(ElegirItem(ed.RGPuentesPilar, c.pilar)) << caso;
      ASSERT_TRUE(ElegirItem(ed.RGPuentesVentanas, c.ventanas)) << caso;
      ASSERT_TRUE(ElegirItem(ed.RGForjados, c.forjados)) << caso;
    } else {
      if (c.boton == 1) {
        ASSERT_TRUE(Pulsar(ed.RBPuentesEspeciales)) << caso;
      } else {
        ASSERT_TRUE(Pulsar(ed.RBPuentesLider)) << caso;
      }
      ASSERT_TRUE(ElegirItem(ed.RGPuentesExistenciaPilares, c.existencia)) << caso;
    }
    const Construccion k = K();
    EXPECT_EQ(k.Def_Puentes_termicos, c.set) << caso;
    EXPECT_EQ(k.Def_Puentes_termicos_pilares, c.pilarGuardado) << caso;
    EXPECT_EQ(k.Existencia_pilares, c.existenciaGuardada) << caso;
    EXPECT_EQ(k.Def_Puentes_termicos_ventanas, c.ventanasGuardadas) << caso;
    const puentes::Vista v = puentes::VistaDe(k);
    EXPECT_EQ(ed.RGForjados->Visible(), v.forjados) << caso;
    EXPECT_EQ(ed.RGPuentesPilar->Visible(), v.pilar) << caso;
    EXPECT_EQ(ed.RGPuentesVentanas->Visible(), v.ventanas) << caso;
    EXPECT_EQ(ed.BitBtn20->Visible(), v.ventanas) << caso;
    EXPECT_EQ(ed.RGPuentesExistenciaPilares->Visible(), v.existencia) << caso;
    EXPECT_EQ(ed.EAnchuraPilar->Visible(), v.anchuraPilar) << caso;
    EXPECT_EQ(ed.Label84->Visible(), v.anchuraPilar) << caso;
    EXPECT_EQ(ed.ImagePilar->Visible(), v.imagenPilar) << caso;
    EXPECT_EQ(E("EFIP")->Visible(), v.imagenPilar) << caso;
    EXPECT_EQ(E("fiEFIP")->Visible(), v.imagenPilar) << caso;
    for (const puentes::Union& u : puentes::Uniones()) {
      EXPECT_EQ(E(u.transmitancia)->ReadOnly(), c.set != 4) << caso << u.transmitancia;
      EXPECT_EQ(E(u.factor)->Color(), c.set == 4 ? ui::clWhite : ui::clSilver) << caso << u.factor;
    }
    EXPECT_FALSE(ed.ImageFachada->Picture->Empty()) << caso;
    EXPECT_FALSE(ed.ImageVentana->Picture->Empty()) << caso;
    EXPECT_FALSE(ed.Image1->Picture->Empty()) << caso;
    EXPECT_EQ(ed.ImagePilar->Picture->Empty(), k.Def_Puentes_termicos <= 1 && k.Def_Puentes_termicos_pilares == 3)
        << caso;
  }
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
}

TEST_F(PaginaPuentes, ABuildingStoredWithTheLiderSetShowsIt) {
  AbrirBloque();
  Poner([](Construccion& k) {
    k.Def_Puentes_termicos = 5;
    k.Existencia_pilares = 1;
  });
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ui::prueba::ElegirPagina(ed.TSPT));
  EXPECT_TRUE(ed.RBPuentesLider->Checked());
  EXPECT_FALSE(ed.RBPuentesTipicos->Checked());
  EXPECT_EQ(ed.RGForjados->ItemIndex(), 0);
  EXPECT_FALSE(ed.RGForjados->Visible());
  EXPECT_FALSE(ed.RGPuentesPilar->Visible());
  EXPECT_FALSE(ed.RGPuentesVentanas->Visible());
  EXPECT_TRUE(ed.RGPuentesExistenciaPilares->Visible());
  EXPECT_EQ(ed.RGPuentesExistenciaPilares->ItemIndex(), 1);
  EXPECT_FALSE(ed.ImagePilar->Visible());
  EXPECT_FALSE(ed.EAnchuraPilar->Visible());
  EXPECT_EQ(K().Def_Puentes_termicos, 5);
}

TEST_F(PaginaPuentes, APillarTypeThatDisagreesWithThePillarsIsMendedAtTheFirstShow) {
  AbrirBloque();
  Poner([](Construccion& k) {
    k.Def_Puentes_termicos_pilares = 3;
    k.Existencia_pilares = 0;
  });
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ui::prueba::ElegirPagina(ed.TSPT));
  EXPECT_EQ(K().Existencia_pilares, 1);
  EXPECT_FALSE(ed.ImagePilar->Visible());
  // Shown again: nothing moves.
  const Construccion antes = K();
  Mostrar();
  EXPECT_EQ(K(), antes);
}

TEST_F(PaginaPuentes, EveryWinterLetterTakesTheDefaultsOfItsSet) {
  TDefEdificio& ed = Puentes();
  for (const char* zona : {"A3", "B3", "C2", "D3", "E1"}) {
    Localizacion l = Activo().GetLocalizacion();
    l.ZonaClimatica = zona;
    Activo().SetLocalizacion(l);
    for (int set : {0, 1, 2, 5}) {
      Poner([set](Construccion& k) { k.Def_Puentes_termicos = set; });
      Mostrar();
      SCOPED_TRACE(std::string(zona) + " set " + std::to_string(set));
      EXPECT_EQ(K().Def_Puentes_termicos, set);
      EsperarValores(Defectos(K()));
      EXPECT_NE(K().U_L_Puentes_forjados, 0.0f);
    }
  }
  (void)ed;
}

TEST_F(PaginaPuentes, TypedValuesLiveInTheSetOfGivenValuesOnly) {
  TDefEdificio& ed = Puentes();
  const Construccion defectos = K();
  ASSERT_TRUE(Pulsar(ed.RBPuentesEspeciales));
  EsperarValores(defectos);  // kept, now white and editable
  EXPECT_FALSE(E("EFIF")->ReadOnly());
  EXPECT_EQ(E("fiEFIP")->Color(), ui::clWhite);
  ASSERT_TRUE(Escribir(E("EFIF"), "0,456"));
  Salir(E("EFIF"));
  ASSERT_TRUE(Escribir(E("fiEFIT"), "0,75"));
  Salir(E("fiEFIT"));
  EXPECT_FLOAT_EQ(K().U_L_Puentes_forjados, 0.46f);
  EXPECT_FLOAT_EQ(K().fi_Puentes_suelo_terreno, 0.75f);
  Mostrar();
  EXPECT_EQ(E("EFIF")->Text(), "0,46");
  EXPECT_FLOAT_EQ(K().U_L_Puentes_forjados, 0.46f);
  EXPECT_EQ(K().Def_Puentes_termicos, 4);
  // Back to the typical set: the defaults and grey edits.
  ASSERT_TRUE(Pulsar(ed.RBPuentesTipicos));
  EsperarValores(Defectos(K()));
  EXPECT_TRUE(E("EFIF")->ReadOnly());
  // Leaving a grey edit changes nothing in the model.
  const Construccion antes = K();
  ConResultados();
  EXPECT_FALSE(Escribir(E("EFIF"), "1,5"));
  {
    // Even a grey edit whose text is not the model's is not read.
    editor::Relleno relleno(*form);
    E("EFIF")->SetText("1,50");
  }
  ASSERT_TRUE(Enfocar(E("EFIF")));
  Salir(E("EFIF"));
  EXPECT_EQ(K(), antes);
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_TRUE(host.mensajes.empty());
}

struct CasoNumero {
  const char* edit;
  const char* tecleado;
  const char* mostrado;
  float guardado;
  const char* mensaje;  // fragment of the message, or nullptr
};

TEST_F(PaginaPuentes, TransmittancesSlabAndPillarAreValidatedAndStoredAsShown) {
  TDefEdificio& ed = Puentes();
  ASSERT_TRUE(Pulsar(ed.RBPuentesEspeciales));
  host.Limpiar();
  const CasoNumero casos[] = {
      {"EFIV", "2,5", "0,30", 0.3f, "máximo"},
      {"EFIC", "-1", "-1,00", -1.0f, nullptr},
      {"EFIP", "0,456", "0,46", 0.46f, nullptr},
      {"fiEFIF", "0,75", "0,75", 0.75f, nullptr},
      {"fiEFIES", "abc", "0,84", 0.84f, "letra"},  // refused: the 0,84 stays
      {"EForjado", "0,05", "0,20", 0.2f, "mínimo"},
      {"EForjado", "0,1", "0,10", 0.1f, nullptr},
      {"EAnchuraPilar", "0,6", "0,30", 0.3f, "máximo"},
      {"EAnchuraPilar", "0,5", "0,50", 0.5f, nullptr},
  };
  auto campo = [](const Construccion& k, const std::string& edit) -> float {
    if (edit == "EForjado") return k.Espesor_forjado;
    if (edit == "EAnchuraPilar") return k.Anchura_pilar;
    for (const puentes::Union& u : puentes::Uniones()) {
      if (edit == u.transmitancia) return k.*u.ul;
      if (edit == u.factor) return k.*u.fi;
    }
    return -99;
  };
  for (const CasoNumero& c : casos) {
    ConResultados();
    const float antes = campo(K(), c.edit);
    ASSERT_TRUE(Escribir(E(c.edit), c.tecleado)) << c.edit;
    Salir(E(c.edit));
    EXPECT_EQ(E(c.edit)->Text(), c.mostrado) << c.edit << " " << c.tecleado;
    EXPECT_FLOAT_EQ(campo(K(), c.edit), c.guardado) << c.edit << " " << c.tecleado;
    if (c.mensaje) {
      ASSERT_EQ(host.mensajes.size(), 1u) << c.edit << " " << c.tecleado;
      EXPECT_NE(host.mensajes[0].titulo.find(c.mensaje), std::string::npos) << host.mensajes[0].titulo;
    } else {
      EXPECT_TRUE(host.mensajes.empty()) << c.edit << " " << c.tecleado;
    }
    // A changed value clears the results; the same value keeps them.
    EXPECT_EQ(Activo().TieneResultados(), antes == c.guardado) << c.edit << " " << c.tecleado;
    host.Limpiar();
  }
}

TEST_F(PaginaPuentes, ClickingIntoAnEditClearsTheResults) {
  TDefEdificio& ed = Puentes();
  for (const char* nombre : {"EForjado", "EAnchuraPilar", "EFIC", "fiEFIF", "EFIT", "ELPN", "EditPerTerreno"}) {
    ConResultados();
    ASSERT_TRUE(Pulsar(E(nombre))) << nombre;
    EXPECT_FALSE(Activo().TieneResultados()) << nombre;
  }
  // Entering and leaving without typing stores nothing and keeps them.
  ConResultados();
  const Construccion antes = K();
  ASSERT_TRUE(Enfocar(ed.EForjado));
  Salir(ed.EForjado);
  EXPECT_EQ(K(), antes);
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(PaginaPuentes, GivenLengthsAreWholeMetresAndEstimatedOnesAreRecomputed) {
  TDefEdificio& ed = Puentes();
  EXPECT_TRUE(E("ELPN")->ReadOnly());
  EXPECT_EQ(E("ELPN")->Color(), ui::clSilver);
  ASSERT_TRUE(Pulsar(ed.RBFacilitados));
  EXPECT_EQ(K().Longitud_puentes_termicos_modo, "Facilitados");
  EXPECT_FALSE(E("ELPN")->ReadOnly());
  host.Limpiar();
  const CasoNumero casos[] = {
      {"ELPN", "12,6", "13", 13.0f, nullptr},
      {"EditPerForjados", "12,4", "12", 12.0f, nullptr},
      // Refused: the lengths they had stay.
      {"EditPerHuecos", "-3", "271", 271.0f, "mínimo"},
      {"ELPSE", "xyz", "0", 0.0f, "letra"},
  };
  for (const CasoNumero& c : casos) {
    ASSERT_TRUE(Escribir(E(c.edit), c.tecleado)) << c.edit;
    Salir(E(c.edit));
    EXPECT_EQ(E(c.edit)->Text(), c.mostrado) << c.edit;
    const Construccion k = K();
    for (const puentes::Longitud& l : puentes::Longitudes())
      if (std::string(l.edit) == c.edit) {
        EXPECT_FLOAT_EQ(k.*l.campo, c.guardado) << c.edit;
      }
    EXPECT_EQ(host.mensajes.size(), c.mensaje ? 1u : 0u) << c.edit;
    if (c.mensaje && !host.mensajes.empty()) {
      EXPECT_NE(host.mensajes[0].titulo.find(c.mensaje), std::string::npos) << host.mensajes[0].titulo;
    }
    host.Limpiar();
  }
  // Typed lengths survive a show in "Facilitados" and are lost to "Estimados".
  Mostrar();
  EXPECT_EQ(E("ELPN")->Text(), "13");
  ASSERT_TRUE(Pulsar(ed.RBEstimados));
  EXPECT_EQ(K().Longitud_puentes_termicos_modo, "Estimados");
  Construccion estimado = K();
  FunBas->EstimarPuentesTermicos(Activo());
  EXPECT_EQ(K(), estimado);
  EXPECT_NE(K().Perimetro_huecos, 50.0f);
  EXPECT_TRUE(E("EditPerHuecos")->ReadOnly());
  // The estimate at each show follows the geometry and keeps the results.
  ConResultados();
  Recinto* r = Activo().GetRecinto(0);
  {
    Edificio::EscrituraCalculo escritura(Activo());
    r->Volumen_total_m3 *= 2;
  }
  const Construccion antes = K();
  Mostrar();
  bool cambiada = false;
  for (const puentes::Longitud& l : puentes::Longitudes()) {
    cambiada = cambiada || K().*l.campo != antes.*l.campo;
    EXPECT_EQ(E(l.edit)->Text(), TextoNumero(K().*l.campo, 0)) << l.edit;
  }
  EXPECT_TRUE(cambiada);
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(PaginaPuentes, AModeTextOtherThanTheTwoShowsGivenLengths) {
  AbrirBloque();
  Poner([](Construccion& k) { k.Longitud_puentes_termicos_modo = "Otro"; });
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ui::prueba::ElegirPagina(ed.TSPT));
  EXPECT_TRUE(ed.RBFacilitados->Checked());
  EXPECT_FALSE(ed.RBEstimados->Checked());
  EXPECT_FALSE(E("ELPN")->ReadOnly());
  EXPECT_EQ(K().Longitud_puentes_termicos_modo, "Otro");  // the fill stores no mode
}

TEST_F(PaginaPuentes, AClickOnAnOptionDuringAFillStoresNothing) {
  TDefEdificio& ed = Puentes();
  const Construccion antes = K();
  {
    editor::Relleno relleno(*form);
    ed.RGForjados->SetItemIndex(1);
    ed.RBPuentesLider->SetChecked(true);
    ed.RBFacilitados->SetChecked(true);
  }
  EXPECT_EQ(K(), antes);
}

// Round trip of the editable controls: typed, committed, switched away and back.
TEST_F(PaginaPuentes, TypedValuesRoundTripThroughTheCommitAndASwitch) {
  TDefEdificio& ed = Puentes(2);
  ASSERT_TRUE(Pulsar(ed.RBFacilitados));
  ASSERT_TRUE(Pulsar(ed.RBPuentesEspeciales));
  struct Fila {
    const char* edit;
    const char* texto;
    float Construccion::*campo;
    float valor;
    int decimales;
  };
  const Fila filas[] = {
      {"EForjado", "0,25", &Construccion::Espesor_forjado, 0.25f, 2},
      {"EAnchuraPilar", "0,4", &Construccion::Anchura_pilar, 0.4f, 2},
      {"ELPO", "17", &Construccion::Long_pilares_Oeste, 17.0f, 0},
      {"EditPerEsquinas", "33,2", &Construccion::Longitud_esquinas_sal_menos_ent, 33.0f, 0},
      {"EFISE", "0,12", &Construccion::U_L_Puentes_suelo_exterior, 0.12f, 2},
      {"fiEFIV", "0,61", &Construccion::fi_Puentes_ventanas, 0.61f, 2},
  };
  for (const Fila& f : filas) {
    ASSERT_TRUE(Escribir(E(f.edit), f.texto)) << f.edit;
    Salir(E(f.edit));
  }
  // The slab thickness typed last is stored by the commit of the page.
  ASSERT_TRUE(Escribir(ed.EForjado, "0,35"));
  ed.GuardarPaginasEdificio();
  EXPECT_FLOAT_EQ(K().Espesor_forjado, 0.35f);
  ASSERT_TRUE(Escribir(ed.EForjado, "0,25"));
  Cambiar(1);  // the switch commits first
  const std::string otro = form->Gestor->NombreActivo();
  Cambiar(0);
  EXPECT_NE(form->Gestor->NombreActivo(), otro);
  for (const Fila& f : filas) {
    EXPECT_FLOAT_EQ(K().*f.campo, f.valor) << f.edit;
    EXPECT_EQ(E(f.edit)->Text(), TextoNumero(f.valor, f.decimales))
        << f.edit;
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaPuentes, AFillAloneStoresNothingAndKeepsTheResults) {
  TDefEdificio& ed = Puentes(2);
  // A value from a file with more decimals than shown stays as it is.
  Poner([](Construccion& k) { k.Espesor_forjado = 0.345f; });
  Mostrar();
  ConResultados();
  const Construccion antes = K();
  Mostrar();
  EXPECT_EQ(K(), antes);
  EXPECT_TRUE(Activo().TieneResultados());
  ed.GuardarPaginasEdificio();
  EXPECT_FLOAT_EQ(K().Espesor_forjado, 0.345f);
  EXPECT_TRUE(Activo().TieneResultados());
  // Switch with the page on view: the new building is equal before and
  // after the refresh apart from the re-estimated lengths.
  // (The fixture's file holds the defaults of its options.)
  Edificio& otro = Edif("Mejora_1");
  FunBas->EstimarPuentesTermicos(otro);
  otro.MarcarConResultados();
  const Construccion esperado = otro.GetConstruccion();
  Cambiar(1);
  EXPECT_EQ(&Activo(), &otro);
  EXPECT_EQ(otro.GetConstruccion(), esperado);
  EXPECT_TRUE(otro.TieneResultados());
}

TEST_F(PaginaPuentes, TheGlobalDataEditsTakeTheFirstZone) {
  TDefEdificio& ed = Puentes();
  // The global page's own edits, emptied so the fill has to write them.
  ui::TEdit* volumen = ed.EVAcond;
  ui::TEdit* area = ed.ESAcond;
  ASSERT_NE(volumen, nullptr);
  ASSERT_NE(area, nullptr);
  volumen->SetText("");
  area->SetText("");
  Mostrar();
  const Recinto* r = Activo().GetRecinto(0);
  EXPECT_EQ(volumen->Text(), TextoNumero(r->Volumen_total_m3, 1));
  EXPECT_EQ(area->Text(), TextoNumero(r->Suelo_habitable_m2, 1));
  EXPECT_FALSE(ed.PaginaAlDia(ed.TabSheet1));
}

TEST_F(PaginaPuentes, AMissingPictureLeavesItsPlaceBlank) {
  TDefEdificio& ed = Puentes();
  const auto fichero = CarpetaDePrueba() / "bmp" / "LiderVentana2.bmp";
  const auto aparte = CarpetaDePrueba() / "LiderVentana2.bmp.aparte";
  std::filesystem::rename(fichero, aparte);
  ASSERT_TRUE(Pulsar(ed.RBPuentesLider));
  std::filesystem::rename(aparte, fichero);
  EXPECT_TRUE(ed.ImageVentana->Picture->Empty());
  EXPECT_FALSE(ed.ImageFachada->Picture->Empty());
  EXPECT_EQ(K().Def_Puentes_termicos, 5);
}

// ===========================================================================
// Screenshots
// ===========================================================================

class CapturasPaginaPuentes : public PaginaPuentes {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaPuentes::SetUp();
  }
};

TEST_F(CapturasPaginaPuentes, TheThreeKindsOfSet) {
  TDefEdificio& ed = Puentes();
  ed.SetWindowState(ui::wsNormal);
  ed.SetBounds(0, 0, 1280, 900);
  QApplication::processEvents();
  EXPECT_FALSE(ui::prueba::Capturar(ed, "puentes_tipicos").empty());
  ASSERT_TRUE(Pulsar(ed.RBPuentesEspeciales));
  ASSERT_TRUE(Pulsar(ed.RBFacilitados));
  QApplication::processEvents();
  EXPECT_FALSE(ui::prueba::Capturar(ed, "puentes_valores").empty());
  ASSERT_TRUE(Pulsar(ed.RBPuentesLider));
  QApplication::processEvents();
  EXPECT_FALSE(ui::prueba::Capturar(ed, "puentes_lider").empty());
}

}  // namespace
}  // namespace editor::prueba
