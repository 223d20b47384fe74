// The HE0 and HE1 checks of a building, with small limit tables of known
// values in a temporary program folder, and one whole run of the 100 m2
// building in zone C2.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/cumplimiento/cumplimiento_interno.h"
#include "app/engine/cumplimiento/tests/cumplimiento_capas.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/envolvente/limites_he1.h"
#include "platform/rtl/rutas.h"

namespace {

using cumplimiento::ComprobacionHE1;
using cumplimiento::ComprobarHE1;
using cumplimiento::FicheroHE1;

class CumplimientoHE1 : public prueba::Motor {
 protected:
  void SetUp() override {
    rtl::FijarCarpetaPrograma(Carpeta());
    rtl::FijarRaizDatos(Carpeta());
    EscribirTablasHE1();
    ASSERT_TRUE(CopiarDeLaConstruccion("database/PuentesTermicos.xml"))
        << "La construcción debe dejar database/PuentesTermicos.xml en " << PV_BIN_DIR;
    proyecto_prueba::PrepararEdificio(Activo(), 0);
    host.mensajes.clear();
  }

  // Zone B3 and C2 rows; K1 1.0 and K4 0.5 (R columns 2.0 and 1.0), VA2 6, VA4 3.
  void EscribirTablasHE1(const std::string& muroMax = "0,70") {
    prueba::Escribir(Database("Klimite.xml"),
                     "<Klimite><L HE1=\"B3\" Compacidad1=\"1,0\" Compacidad4=\"0,5\" Compacidad1R=\"2\" "
                     "Compacidad4R=\"1\" VA2=\"6\" VA4=\"3\"/>"
                     "<L HE1=\"C2\" Compacidad1=\"1,0\" Compacidad4=\"0,5\" Compacidad1R=\"2\" Compacidad4R=\"1\" "
                     "VA2=\"6\" VA4=\"3\"/></Klimite>");
    prueba::Escribir(Database("RadJulio.xml"),
                     "<RadJulio><L HE1=\"C2\" Horiz=\"200\" NE=\"1\" E=\"110\" SE=\"100\" S=\"90\" SO=\"100\" "
                     "O=\"110\" NO=\"1\" N=\"50\"/>"
                     "<L HE1=\"B3\" Horiz=\"200\" NE=\"1\" E=\"110\" SE=\"100\" S=\"90\" SO=\"100\" O=\"110\" NO=\"1\" "
                     "N=\"50\"/></RadJulio>");
    std::string acc = "<Accesorios>";
    int i = 1;
    for (const char* fila : kFilasAccesorios) {
      const std::string v = "0," + std::to_string(i++ + 10);
      acc += std::string("<L Tipo=\"") + fila + "\" Sencillo=\"" + v + "\" Doble=\"" + v +
             "\" Doblebajoemisivo=\"" + v + "\" Triplebajoemisivo=\"" + v + "\"/>";
    }
    prueba::Escribir(Database("Accesorios.xml"), acc + "</Accesorios>");
    std::string vm = "<VALORMAXIMOU>";
    for (const char* zona : {"B3", "C2"}) {
      vm += std::string("<L HE1=\"") + zona + "\"";
      for (const char* a : kValoresMaximosU)
        vm += std::string(" ") + a + "=\"" + (std::string(a) == "MuroMax" ? muroMax : std::string("100")) + "\"";
      vm += "/>";
    }
    prueba::Escribir(Database("ValorMaximoU.xml"), vm + "</VALORMAXIMOU>");
  }

  // Results without a run: the check reads the calculation block.
  BaseCalculo& Resultados(float calefaccion = 20, float refrigeracion = 5) {
    BaseCalculo& b = Calculo().Base();
    b.EmisionesTotales = 10;
    b.DemandaCalefaccion[0] = calefaccion;
    b.DemandaRefrigeracion[0] = refrigeracion;
    b.CEPNRENLIM = 50;
    b.CEPTOTLIM = 80;
    b.UCTE_MuroExt1 = 0.5f;
    b.UCTE_CubiertaHz1 = 0.4f;
    b.UCTE_SueloTerreno1 = 0.3f;
    Activo().MarcarConResultados();
    return b;
  }

  void Reforma(const std::string& modo, const std::string& reforma) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.ModoTrabajo = modo;
    d.Reforma = reforma;
    Activo().SetDatosGenerales(d);
  }

  ComprobacionHE1 Comprobar() { return ComprobarHE1(Activo(), "Viejo"); }
};

// ---- Tables --------------------------------------------------------------------------------

TEST_F(CumplimientoHE1, ComprobacionHE1TablasZonaEnMinusculasYColumnasDeReforma) {
  struct Caso {
    const char* modo;
    const char* reforma;
    bool esReforma;
  };
  for (const Caso& c : {Caso{"Nuevo", "Cambio de uso", false}, Caso{"Existente", "Ampliación", false},
                        Caso{"Existente", "Reforma <25% envolvente + Clima", false},
                        Caso{"Existente", "Reforma >25% envolvente", true}, Caso{"Existente", "Cambio de uso", true}}) {
    Reforma(c.modo, c.reforma);
    EXPECT_EQ(EsReformaHE1(Activo().GetDatosGenerales()), c.esReforma) << c.modo << " " << c.reforma;
    const LecturaTablasHE1 t = LeerTablasHE1("b3", c.esReforma);
    ASSERT_FALSE(t.error);
    EXPECT_EQ(t.tablas.K1, c.esReforma ? 2.0f : 1.0f) << c.reforma;
    EXPECT_EQ(t.tablas.K4, c.esReforma ? 1.0f : 0.5f) << c.reforma;
    EXPECT_EQ(t.tablas.VA2, 6.0f);
    EXPECT_EQ(t.tablas.VA4, 3.0f);
    EXPECT_TRUE(t.tablas.faltas.empty());
  }
}

TEST(LimitesHE1, LimitesPorCompacidad) {
  struct Caso {
    float C, K, n50;
  };
  for (const Caso& c : {Caso{0.5f, 1.0f, 6.0f}, Caso{1.0f, 1.0f, 6.0f}, Caso{2.5f, 0.75f, 5.25f},
                        Caso{3.0f, 2.0f / 3.0f, 4.5f}, Caso{4.0f, 0.5f, 3.0f}, Caso{9.0f, 0.5f, 3.0f}}) {
    EXPECT_NEAR(KLimitePorCompacidad(c.C, 1.0f, 0.5f), c.K, 1e-6) << c.C;
    EXPECT_NEAR(N50LimitePorCompacidad(c.C, 6.0f, 3.0f), c.n50, 1e-6) << c.C;
  }
}

TEST_F(CumplimientoHE1, ComprobacionHE1DosVecesEscribeLosMismosFicheros) {
  Resultados();
  ASSERT_TRUE(Comprobar().comprobado);
  const std::string a = prueba::Leer(Database("ValorMaximo.xml"));
  const std::string b = prueba::Leer(Database("Condensacion.xml"));
  const std::string p = prueba::Leer(Database("PuentesTermicos.xml"));
  ASSERT_TRUE(Comprobar().comprobado);
  EXPECT_EQ(prueba::Leer(Database("ValorMaximo.xml")), a);
  EXPECT_EQ(prueba::Leer(Database("Condensacion.xml")), b);
  EXPECT_EQ(prueba::Leer(Database("PuentesTermicos.xml")), p);
  // The header and the thirteen labels in order.
  XMLNode raiz = XMLNode::parseFile(Database("ValorMaximo.xml").string().c_str(), "VALORMAXIMO");
  ASSERT_EQ(raiz.nChildNode(), 14);
  EXPECT_STREQ(raiz.getChildNode(0).getAttribute("CERRAMIENTO"), "Cerramientos y particiones interiores");
  EXPECT_STREQ(raiz.getChildNode(0).getAttribute("UMAX"), "U máxima (W/m2K)");
  EXPECT_STREQ(raiz.getChildNode(1).getAttribute("CERRAMIENTO"), "Muros de fachada en contacto con el aire exterior");
  EXPECT_STREQ(raiz.getChildNode(13).getAttribute("CERRAMIENTO"), "Permeabilidad al aire de huecos (m3/h m2)");
}

// ---- HE0 -------------------------------------------------------------------------------------

TEST_F(CumplimientoHE1, ComprobacionHE0Veredictos) {
  struct Caso {
    float ocupadas, fuera1, fuera2;
    float noRenovable, total;  // consumption of heating
    const char* horas;
    const char* lhe0;
    const char* lhe01;
  };
  for (const Caso& c : {Caso{1000, 30, 10, 50, 50, "Cumple", "Cumple", "Cumple"},
                        Caso{1000, 31, 10, 50.01f, 80.01f, "No Cumple", "No Cumple", "No Cumple"},
                        Caso{0, 1, 0, 10, 10, "No Cumple", "Cumple", "Cumple"},
                        Caso{0, 0, 0, 10, 10, "Cumple", "Cumple", "Cumple"}}) {
    BaseCalculo& b = Resultados();
    b.HorasFueraConsigna1 = c.fuera1;
    b.HorasFueraConsigna2 = c.fuera2;
    b.EPriNoRCalefaccion[0] = c.noRenovable;
    b.EPTotalCalefaccion[0] = c.total;
    Activo().GetRecinto(0)->HorasOcupadas = c.ocupadas;
    const ComprobacionHE1 r = Comprobar();
    EXPECT_EQ(r.LHEHoras, c.horas) << c.ocupadas << " " << c.fuera1;
    EXPECT_EQ(r.LHE0, c.lhe0) << c.noRenovable;
    EXPECT_EQ(r.LHE01, c.lhe01) << c.total;
    EXPECT_EQ(r.resaltadoHE0, std::string(c.horas) == "No Cumple" || std::string(c.lhe0) == "No Cumple");
    ASSERT_EQ(r.ChartHE0.size(), 2u);
    EXPECT_EQ(r.ChartHE0[0].etiqueta, "Límite");
    EXPECT_EQ(r.ChartHE0[0].color, cumplimiento::kRojo);
    EXPECT_EQ(r.ChartHE0[1].etiqueta, "Real");
    EXPECT_EQ(r.ChartHE0[1].color, cumplimiento::kVerde);
    EXPECT_EQ(r.ChartHE01.size(), 2u);
  }
}

// Both HE0 consumptions count heating, cooling, hot water and the
// ventilation fans; lighting only for other uses than residential.
TEST_F(CumplimientoHE1, ComprobacionHE0IluminacionYVentilacion) {
  struct Caso {
    int perfil;
    const char* total;        // 1 + 2 + 4 + 100 (fans), + 7 (lighting)
    const char* noRenovable;  // 10 + 20 + 40 + 3 (fans), + 100 (lighting)
  };
  for (const Caso& c : {Caso{0, "107,00", "73,00"}, Caso{1, "107,00", "73,00"}, Caso{3, "114,00", "173,00"}}) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = c.perfil;
    Activo().SetDatosGenerales(d);
    BaseCalculo& b = Resultados();
    b.EPTotalCalefaccion[0] = 1;
    b.EPTotalRefrigeracion[0] = 2;
    b.EPTotalACS[0] = 4;
    b.EPTotalVentilacion[0] = 100;
    b.EPTotalIlu[0] = 7;
    b.EPriNoRCalefaccion[0] = 10;
    b.EPriNoRRefrigeracion[0] = 20;
    b.EPriNoRACS[0] = 40;
    b.EPriNoRVentilacion[0] = 3;
    b.EPriNoRIlu[0] = 100;
    const ComprobacionHE1 r = Comprobar();
    EXPECT_EQ(r.LConsumoRealEnergiaprimariaTotal, c.total) << c.perfil;
    EXPECT_EQ(r.LConsumoRealEnergiaprimaria, c.noRenovable) << c.perfil;
    EXPECT_EQ(r.LConsumoLimiteEnergiaprimaria, "50,00");
    // 107 and 114 pass the total limit of 80; 73 and 173 the non-renewable
    // one of 50.
    EXPECT_EQ(r.LHE01, "No Cumple") << c.perfil;
    EXPECT_EQ(r.LHE0, "No Cumple") << c.perfil;
  }
}

TEST_F(CumplimientoHE1, ComprobacionHE0ReformaNoAplica) {
  Reforma("Existente", "Reforma >25% envolvente");
  BaseCalculo& b = Resultados();
  b.EPriNoRCalefaccion[0] = 500;
  const ComprobacionHE1 r = Comprobar();
  EXPECT_EQ(r.LHE0, "No Aplicable");
  EXPECT_EQ(r.LHE01, "No Aplicable");
  EXPECT_EQ(r.LHEHoras, "No Aplicable");
  EXPECT_FALSE(r.resaltadoHE0);
  EXPECT_EQ(r.LConsumoRealEnergiaprimaria, "500,00");
  EXPECT_EQ(r.ChartHE0.size(), 2u);
}

// ---- Maximum U ----------------------------------------------------------------------------------

TEST_F(CumplimientoHE1, ComprobacionHE1ValoresMaximos) {
  struct Caso {
    float u1, u2;
    const char* texto;
    const char* cumple;
  };
  for (const Caso& c : {Caso{0.50f, 0.75f, "0,75", "No cumple"}, Caso{0.704f, 0.2f, "0,70", "No cumple"},
                        Caso{0.70f, 0.2f, "0,70", "Cumple"}}) {
    BaseCalculo& b = Resultados();
    Activo().GetRecinto(0)->Muro_ext_sur_m2[1] = 10;
    b.UCTE_MuroExt1 = c.u1;
    b.UCTE_MuroExt2 = c.u2;
    b.UCTE_MuroExt3 = 0.9f;  // no area: does not count
    const ComprobacionHE1 r = Comprobar();
    EXPECT_EQ(r.SGValorMaximo[1][1], c.texto) << c.u1;
    EXPECT_EQ(r.SGValorMaximo[1][2], "0,70");
    EXPECT_EQ(r.SGValorMaximo[1][3], c.cumple);
    EXPECT_EQ(r.LabelVMG, std::string(c.cumple) == "Cumple" ? "Cumple U valores máximos" : "No Cumple U valores máximos");
  }
}

TEST_F(CumplimientoHE1, ComprobacionHE1ValoresMaximosHuecosYParticiones) {
  Resultados();
  Edificio& e = Activo();
  e.GetComposicion(FunBas->IndiceTipoElemento("MuroOtro2"))->U = 1.2f;
  // The default group (a window without windows placed) counts in 7 and 13.
  ASSERT_GE(e.NumHuecos(), 1);
  e.GetHuecos(0)->Permeabilidad_Ventanas = 27;
  auto* puerta = new Huecos(e);
  puerta->Tipo_de_hueco = 1;
  puerta->Permeabilidad_Ventanas = 99;
  puerta->U_cristal_W_m2K = puerta->U_marco_W_m2K = 3.0f;
  auto* escaparate = new Huecos(e);
  escaparate->Tipo_de_hueco = 3;
  escaparate->Permeabilidad_Ventanas = 12;
  Resultados();
  const ComprobacionHE1 r = Comprobar();
  ASSERT_TRUE(r.comprobado) << r.motivo;
  EXPECT_NE(r.SGValorMaximo[7][1], "---");
  EXPECT_NE(r.SGValorMaximo[8][1], "---");
  EXPECT_NE(r.SGValorMaximo[9][1], "---");
  EXPECT_EQ(r.SGValorMaximo[11][1], "1,20");
  EXPECT_EQ(r.SGValorMaximo[13][1], "27,00");  // the door's 99 does not count

  // An unknown kind of work: nothing applies.
  Reforma("Existente", "Otra cosa");
  Resultados();
  const ComprobacionHE1 s = Comprobar();
  ASSERT_TRUE(s.comprobado);
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(s.SGValorMaximo[static_cast<std::size_t>(i)][1], "---") << i;
    EXPECT_EQ(s.SGValorMaximo[static_cast<std::size_t>(i)][3], "Cumple") << i;
  }
  // A renovation counts only the renovated elements.
  Reforma("Existente", "Reforma >25% envolvente");
  e.GetRecinto(0)->RMuroInteriorMUso1Reh = 1;
  Resultados();
  const ComprobacionHE1 t = Comprobar();
  ASSERT_TRUE(t.comprobado);
  EXPECT_EQ(t.SGValorMaximo[11][1], "1,20");
  EXPECT_EQ(t.SGValorMaximo[1][1], "---");
}

// ---- K, n50, solar control -----------------------------------------------------------------------

TEST_F(CumplimientoHE1, ComprobacionHE1KN50YControlSolar) {
  Resultados();
  Edificio& e = Activo();
  while (e.NumHuecos() > 0) delete e.GetHuecos(0);
  // 100 m2 habitable, 270 m3; walls 90 m2 (U 0.5), roof 50 (0.4), ground 50 (0.3): K = (45+20+15)/190.
  Construccion cons = e.GetConstruccion();
  cons.U_L_Puentes_forjados = cons.U_L_Puentes_cubiertas = cons.U_L_Puentes_suelo_exterior = 0;
  cons.U_L_Puentes_esquina_saliente = cons.U_L_Puentes_ventanas = cons.U_L_Puentes_suelo_terreno = 0;
  cons.U_L_Puentes_pilares = 0;
  e.SetConstruccion(cons);
  Resultados();
  ComprobacionHE1 r = Comprobar();
  ASSERT_TRUE(r.limites.K);
  EXPECT_NEAR(*r.limites.K, 80.0f / 190.0f, 1e-5);
  EXPECT_NEAR(*r.limites.C, 270.0f / 190.0f, 1e-5);
  EXPECT_NEAR(*r.limites.Klim, KLimitePorCompacidad(270.0f / 190.0f, 1.0f, 0.5f), 1e-6);
  EXPECT_TRUE(r.CumpleK);
  EXPECT_EQ(r.LabelKg, "Cumple K edificio");
  EXPECT_NEAR(Calculo().Base().K, 80.0f / 190.0f, 1e-5);
  EXPECT_EQ(r.Labelq_A1, "Valor de suma (qsol,julio)/A = 0,000");
  EXPECT_TRUE(r.CumpleControlSolar);
  // The solar-control grid names its rows as the window shows an orientation.
  std::vector<std::string> filas;
  for (const auto& fila : r.SGqjulio_A) filas.push_back(fila.empty() ? "" : fila[0]);
  EXPECT_EQ(filas, (std::vector<std::string>{"", "Norte", "Oeste", "Suroeste", "Sur", "Sureste", "Este", "Hz."}));

  // A skylight adds nothing to K but to the horizontal gain; an awning takes the awning row.
  auto* g = new Huecos(e);
  g->Ancho_m = 1;
  g->Alto_m = 1;
  g->Fraccion_marco_tanto_por_cien = 0;
  g->FS_cristal_tanto_por_uno = 1;
  g->Indice_tipo_sombra_movil = 4;  // "Toldo exterior blanco": row 14 of the table, 0.24
  g->Columna(7).FijarNumVentanas(1, e.GetRecinto(0));
  Resultados();
  r = Comprobar();
  EXPECT_NEAR(*r.limites.K, 80.0f / 190.0f, 1e-5);
  EXPECT_FLOAT_EQ(r.limites.AvH[6], 200.0f);
  EXPECT_NEAR(r.limites.q[6], 200.0f * 0.24f, 1e-3);
  g->Indice_tipo_sombra_movil = 10;  // "Cortina interior blanca": row 9, 0.19
  r = Comprobar();
  EXPECT_NEAR(r.limites.q[6], 200.0f * 0.19f, 1e-3);
  for (int fuera : {0, 14, -1}) {
    g->Indice_tipo_sombra_movil = fuera;
    r = Comprobar();
    EXPECT_NEAR(r.limites.q[6], 200.0f, 1e-3) << fuera;
  }
  // Ratio 2 passes, a little more fails.
  g->Indice_tipo_sombra_movil = 0;
  e.GetRecinto(0)->Suelo_habitable_m2 = 100;
  r = Comprobar();
  EXPECT_TRUE(r.CumpleControlSolar);  // 200 / 100 = 2
  e.GetRecinto(0)->Suelo_habitable_m2 = 99.9f;
  r = Comprobar();
  EXPECT_FALSE(r.CumpleControlSolar);
  EXPECT_EQ(r.Labelq_A3, "No Cumple el valor del control solar");

  // Habitable area 0: "-" and a failing check; volume 0: no compactness nor n50.
  e.GetRecinto(0)->Suelo_habitable_m2 = 0;
  e.GetRecinto(0)->Volumen_total_m3 = 0;
  r = Comprobar();
  EXPECT_EQ(r.Labelq_A1, "Valor de suma (qsol,julio)/A = -");
  EXPECT_FALSE(r.CumpleControlSolar);
  EXPECT_FALSE(r.CumpleK);
  EXPECT_NE(r.LabelKlimite3.find("= -m"), std::string::npos) << r.LabelKlimite3;
}

TEST_F(CumplimientoHE1, ComprobacionHE1CifrasDeLaPaginaDeHuecos) {
  // The windows page: U values as its envelope pages show them (two
  // decimals) and C0 by the kind of building.
  Edificio& e = Activo();
  while (e.NumHuecos() > 0) delete e.GetHuecos(0);
  e.GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U = 0.456f;
  e.GetComposicion(FunBas->IndiceTipoElemento("TechoExt1"))->U = 0.0f;
  Reforma("Nuevo", "");
  std::string error;
  std::optional<ResultadoLimitesHE1> l = cumplimiento::LimitesHE1DeLasPaginas(e, &error);
  ASSERT_TRUE(l) << error;
  EXPECT_NEAR(l->KAext, 90.0f * 0.46f, 1e-4);
  EXPECT_EQ(l->C0, 16.0f);
  EXPECT_NEAR(*l->n50, (16.0f * l->Aext + l->ChAh) * 0.629f / 270.0f, 1e-4);
  Reforma("Existente", "Ampliación");
  l = cumplimiento::LimitesHE1DeLasPaginas(e, &error);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->C0, 29.0f);
  // A table that cannot be read gives nothing and says why.
  prueba::Escribir(Database("RadJulio.xml"), "<RadJulio>");
  EXPECT_FALSE(cumplimiento::LimitesHE1DeLasPaginas(e, &error));
  EXPECT_NE(error.find("RadJulio.xml"), std::string::npos) << error;
}

TEST_F(CumplimientoHE1, ComprobacionHE1N50) {
  Resultados();
  Edificio& e = Activo();
  DatosGenerales d = e.GetDatosGenerales();
  d.ModoTrabajo = "Nuevo";
  d.Tipon50 = "Medido";
  d.Valorn50 = 4.5f;
  e.SetDatosGenerales(d);
  e.GetRecinto(0)->Suelo_habitable_m2 = 150;
  e.GetRecinto(0)->Volumen_total_m3 = 3.0f * 190.0f;  // compactness 3 without windows
  while (e.NumHuecos() > 0) delete e.GetHuecos(0);
  Resultados();
  ComprobacionHE1 r = Comprobar();
  EXPECT_FALSE(r.SGNV50limiteVisible);
  EXPECT_NEAR(*r.limites.n50Limite, 4.5f, 1e-5);
  EXPECT_TRUE(r.CumpleN50);  // equal passes
  EXPECT_EQ(r.Labelnv50, "Cumple el valor de relación cambio aire");
  EXPECT_NEAR(Calculo().Base().N50LIM, 4.5f, 1e-5);

  e.GetRecinto(0)->Suelo_habitable_m2 = 120;
  r = Comprobar();
  EXPECT_EQ(r.Labelnv52, " No aplicable en este caso ya que Ahabitable es <= 120 m2 ; luego CUMPLE");
  EXPECT_TRUE(r.CumpleN50);

  Reforma("Existente", "Ampliación");
  e.GetRecinto(0)->Suelo_habitable_m2 = 500;
  Resultados();
  r = Comprobar();
  ASSERT_TRUE(r.comprobado);
  EXPECT_EQ(r.Labelnv50, "No aplicable");
  EXPECT_EQ(Calculo().Base().N50, 0.0f);
  EXPECT_EQ(Calculo().Base().N50LIM, 0.0f);
}

// ---- Condensation -----------------------------------------------------------------------------

TEST(CondensacionHE1, FRsiMinimoPorClase) {
  struct Caso {
    int clase;
    float te, f;
  };
  for (const Caso& c : {Caso{0, 5, 0.6059f}, Caso{1, 5, 0.7300f}, Caso{2, 5, 0.8573f}, Caso{1, 20, 0.0f}}) {
    const float f = cumplimiento::interno::FRsiMinimo(c.clase, c.te);
    EXPECT_NEAR(f, c.f, 0.01f) << c.clase;
  }
  EXPECT_EQ(cumplimiento::interno::Texto(cumplimiento::interno::FRsiMinimo(0, 5), 5, 2), "0,61");
  EXPECT_EQ(cumplimiento::interno::Texto(cumplimiento::interno::FRsiMinimo(1, 5), 5, 2), "0,73");
  EXPECT_EQ(cumplimiento::interno::Texto(cumplimiento::interno::FRsiMinimo(2, 5), 5, 2), "0,86");
}

TEST_F(CumplimientoHE1, CondensacionHE1PuentesTermicos) {
  Resultados();
  Construccion c = Activo().GetConstruccion();
  c.Existencia_pilares = 1;  // no pillars
  c.fi_Puentes_forjados = 0.5f;
  Activo().SetConstruccion(c);
  Resultados();
  const ComprobacionHE1 r = Comprobar();
  ASSERT_GT(r.fRsiMin, 0.5f);
  EXPECT_EQ(r.SGPuentes[1][2], "0,50");
  EXPECT_EQ(r.SGPuentes[1][4], "No Cumple");
  EXPECT_EQ(r.SGPuentes[6][2], "-");
  EXPECT_EQ(r.SGPuentes[6][4], "No aplicable");
  EXPECT_EQ(r.LabelPTG, "No Cumple condensaciones puentes térmicos");
  EXPECT_TRUE(r.resaltadoCondensaciones);
  EXPECT_TRUE(r.resaltadoHE1);
  XMLNode raiz = XMLNode::parseFile(Database("PuentesTermicos.xml").string().c_str(), "PUENTESTERMICOS");
  EXPECT_STREQ(raiz.getChildNode(6).getAttribute("FRSI"), "-");
  EXPECT_STREQ(raiz.getChildNode(6).getAttribute("Cumplimiento"), "No aplicable");
  // fRsi,min is stored and the results are still there.
  EXPECT_FLOAT_EQ(Activo().GetConstruccion().fRsi_min, r.fRsiMin);
  EXPECT_TRUE(Calculo().Base().TieneResultados());
}

// ---- Verdicts, files per building, broken tables -----------------------------------------------

TEST_F(CumplimientoHE1, ComprobacionHE1DemandaBajaNoAplicaK) {
  struct Caso {
    float cal, ref;
    bool demanda;
  };
  for (const Caso& c : {Caso{14.9f, 15.0f, true}, Caso{14.9f, 14.9f, false}}) {
    Resultados(c.cal, c.ref);
    const ComprobacionHE1 r = Comprobar();
    if (c.demanda)
      EXPECT_EQ(r.LabelKg.rfind("Cumple K", 0) == 0 || r.LabelKg.rfind("No Cumple K", 0) == 0, true) << r.LabelKg;
    else
      EXPECT_EQ(r.LabelKg, "No aplicable. Demanda (ambos<15kW/hm2 año).");
    const BaseCalculo& b = Calculo().Base();
    EXPECT_GT(b.K, 0.0f);
    EXPECT_GT(b.KLIM, 0.0f);
    EXPECT_GT(b.VA, 0.0f);
    EXPECT_EQ(b.QSOLJULLIM, 2.0f);
    EXPECT_TRUE(b.TieneResultados());
  }
}

TEST_F(CumplimientoHE1, ComprobacionHE1EdificioNuevoQueCumple) {
  Reforma("Nuevo", "");
  for (int s = 0; s < Edificio::NumComposiciones; ++s) Activo().VaciarComposicion(s);
  CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
  cl.TempEneroEdificio = 10;  // a mild January: fRsi,min 0.47
  Activo().SetCondicionesLocalidad(cl);
  Resultados(20, 5);
  const ComprobacionHE1 r = Comprobar();
  ASSERT_TRUE(r.comprobado) << r.motivo;
  for (const std::string* t : {&r.LabelVMG, &r.LabelKg, &r.Labelnv50, &r.Labelq_A3, &r.LabelPTG, &r.LabelCCG})
    EXPECT_EQ(t->rfind("Cumple", 0), 0u) << *t;
  EXPECT_FALSE(r.resaltadoHE1);
  EXPECT_FALSE(r.resaltadoTlimite);
  EXPECT_FALSE(r.resaltadoMaximos);
  EXPECT_FALSE(r.resaltadoCondensaciones);
}

TEST_F(CumplimientoHE1, ComprobacionHE1NoAplicaKqEnReforma) {
  Reforma("Existente", "Reforma <25% envolvente");
  Resultados(40, 5);
  const ComprobacionHE1 r = Comprobar();
  ASSERT_TRUE(r.comprobado);
  ASSERT_EQ(basicas::SeccionHEAplica("HE1Kq", "Existente", "Reforma <25% envolvente"), "NO");
  EXPECT_EQ(r.LabelKg1, "No Aplicable");
  EXPECT_EQ(r.LabelKg, "No Aplicable");
  EXPECT_EQ(r.Labelq_A3, "No Aplicable");
  EXPECT_TRUE(r.CumpleK);
  EXPECT_EQ(r.Labelnv50, "No aplicable");
  EXPECT_GT(Calculo().Base().K, 0.0f) << "K is computed and stored all the same";
}

TEST_F(CumplimientoHE1, ComprobacionHE1FicherosPorEdificio) {
  Resultados();
  ASSERT_TRUE(Comprobar().comprobado);
  ASSERT_TRUE(Gestor().DuplicarActivo());
  ASSERT_EQ(Gestor().NombreActivo(), "Mejora_1");
  Activo().GetRecinto(0)->Muro_ext_sur_m2[0] = 5;
  Resultados();
  Calculo().Base().UCTE_MuroExt1 = 0.65f;
  ASSERT_TRUE(ComprobarHE1(Activo(), "Mejora_1").comprobado);
  EXPECT_TRUE(std::filesystem::exists(Database("ValorMaximoR1.xml")));
  EXPECT_TRUE(std::filesystem::exists(Database("CondensacionR1.xml")));
  EXPECT_TRUE(std::filesystem::exists(Database("PuentesTermicosR1.xml")));
  EXPECT_NE(prueba::Leer(Database("ValorMaximoR1.xml")), prueba::Leer(Database("ValorMaximo.xml")));
}

TEST_F(CumplimientoHE1, ComprobacionHE1TablaRotaNoCumpleNada) {
  Resultados();
  struct Caso {
    const char* fichero;
    const char* contenido;
    bool error;  // an open that fails, else a missing piece
  };
  for (const Caso& c : {Caso{"Klimite.xml", "<Klimite><L HE1=", true},
                        Caso{"PuentesTermicos.xml", "<OTRA/>", true},
                        Caso{"RadJulio.xml", "<RadJulio><L HE1=\"A1\" Horiz=\"1\"/></RadJulio>", false}}) {
    const std::string antes = prueba::Leer(Database(c.fichero));
    prueba::Escribir(Database(c.fichero), c.contenido);
    host.mensajes.clear();
    const ComprobacionHE1 r = Comprobar();
    ASSERT_FALSE(host.mensajes.empty()) << c.fichero;
    EXPECT_NE(host.mensajes.back().texto.find(c.fichero), std::string::npos) << host.mensajes.back().texto;
    EXPECT_EQ(r.comprobado, !c.error) << c.fichero;
    if (c.error) {
      for (const std::string* t : {&r.LHE0, &r.LHE01, &r.LHEHoras, &r.LabelVMG, &r.LabelKg, &r.Labelnv50,
                                   &r.Labelq_A3, &r.LabelPTG, &r.LabelCCG})
        EXPECT_EQ(t->rfind("Cumple", 0), std::string::npos) << c.fichero << ": " << *t;
      EXPECT_NE(r.LabelVMG.find(c.fichero), std::string::npos);
    } else {
      EXPECT_FALSE(r.CumpleControlSolar);
      EXPECT_EQ(r.Labelq_A3, "No Cumple el valor del control solar");
    }
    prueba::Escribir(Database(c.fichero), antes);
  }
}

// ---- The certified building -------------------------------------------------------------------

class CumplimientoHE1Certificado : public CumplimientoHE1 {
 protected:
  void SetUp() override {
    CumplimientoHE1::SetUp();
    for (const char* t : proyecto_prueba::kFicherosDelPrograma)
      ASSERT_TRUE(CopiarDeLaConstruccion(t)) << "Falta " << t;
    ASSERT_TRUE(CopiarDeLaConstruccion("database/Klimite.xml"));
    ASSERT_TRUE(CopiarDeLaConstruccion("database/RadJulio.xml"));
    ASSERT_TRUE(CopiarDeLaConstruccion("database/Accesorios.xml"));
    ASSERT_TRUE(CopiarDeLaConstruccion("database/ValorMaximoU.xml"));
  }
};

TEST_F(CumplimientoHE1Certificado, ComprobacionHE1KDelEdificioCertificado) {
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  ASSERT_TRUE(Calculo().Base().TieneResultados());
  const ComprobacionHE1 r = Comprobar();
  ASSERT_TRUE(r.comprobado) << r.motivo;
  const BaseCalculo& b = Calculo().Base();
  const Edificio& e = Activo();
  const Construccion& c = e.GetConstruccion();
  float KA = 90 * b.UCTE_MuroExt1 + 50 * b.UCTE_CubiertaHz1 + 50 * b.UCTE_SueloTerreno1;
  float A = 190;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    int n = 0;
    for (int k = 0; k < 6; ++k) n += h.Columna(k).NumVentanas();
    A += h.Ancho_m * h.Alto_m * static_cast<float>(n);
    KA += h.Ancho_m * h.Alto_m * static_cast<float>(n) * FunBas->CalcularUHueco(h, 0, 0);
  }
  KA += c.U_L_Puentes_forjados * c.Perimetro_forjados + c.U_L_Puentes_cubiertas * c.Perimetro_cubiertas +
        c.U_L_Puentes_suelo_exterior * c.Perimetro_suelo_ext +
        c.U_L_Puentes_esquina_saliente * c.Longitud_esquinas_sal_menos_ent +
        c.U_L_Puentes_ventanas * c.Perimetro_huecos + c.U_L_Puentes_suelo_terreno * c.Perimetro_suelo_terreno +
        c.U_L_Puentes_pilares * (c.Long_pilares_Norte + c.Long_pilares_Oeste + c.Long_pilares_SurOeste +
                                 c.Long_pilares_Sur + c.Long_pilares_SurEste + c.Long_pilares_Este);
  ASSERT_GT(b.UCTE_MuroExt1, 0.0f);
  EXPECT_NEAR(b.K, KA / A, 0.01f);
  EXPECT_EQ(r.SGValorMaximo.size(), 14u);
  EXPECT_EQ(r.SGPuentes.size(), 8u);
  EXPECT_GE(r.SGCondensacion.size(), 1u);
  EXPECT_TRUE(b.TieneResultados());
}


// ---- Condensation in the constructions ---------------------------------------------------------

namespace condensacion {

using capas_prueba::Capa;

class CondensacionHE1Capas : public CumplimientoHE1 {
 protected:
  void SetUp() override {
    CumplimientoHE1::SetUp();
    for (int s = 0; s < Edificio::NumComposiciones; ++s) Activo().VaciarComposicion(s);
    CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
    cl.TempEneroEdificio = 5;
    cl.PresionVaporEnero = 700;
    Activo().SetCondicionesLocalidad(cl);
  }
  void Poner(const std::string& tipo, const std::string& nombre, const std::vector<Capa>& capas, float u = 0) {
    capas_prueba::PonerCapas(Activo(), tipo, nombre, capas, 0.17f);
    if (u != 0) Activo().GetComposicion(FunBas->IndiceTipoElemento(tipo))->U = u;
  }
  ComprobacionHE1 ComprobarConResultados() {
    Resultados();
    ComprobacionHE1 r = Comprobar();
    EXPECT_TRUE(r.comprobado) << r.motivo;
    return r;
  }
  // Cell of a row of the grid by the file's attribute name.
  static std::string Celda(const ComprobacionHE1& r, std::size_t fila, const std::string& atributo) {
    for (std::size_t c = 0; c < r.SGCondensacion[0].size(); ++c)
      if (r.SGCondensacion[0][c] == atributo) return r.SGCondensacion[fila][c];
    return "?";
  }
};

TEST_F(CondensacionHE1Capas, CondensacionHE1FRsiConU5NoCumple) {
  Poner("MuroExt1", "Muro", {{"Ladrillo", 0.1f, 0.5f, 0, 10}}, 5.0f);
  const ComprobacionHE1 r = ComprobarConResultados();
  ASSERT_EQ(r.SGCondensacion.size(), 3u);
  EXPECT_EQ(Celda(r, 1, "F2"), "-0,25");
  EXPECT_EQ(Celda(r, 2, "F1"), "fRsi,min");
  EXPECT_EQ(Celda(r, 2, "CUMPLE"), "No Cumple");
  EXPECT_FALSE(r.CumpleCondensaciones);
  EXPECT_EQ(r.LabelCCG, "No Cumple condensaciones cerramientos");
}

TEST_F(CondensacionHE1Capas, CondensacionHE1CamaraVentiladaYCapasEscritas) {
  // A ventilated cavity in position 2 of a wall (exterior first).
  std::vector<Capa> capas = {{"Ladrillo", 0.1f, 0.7f, 0, 10},
                             {"Mortero", 0.02f, 1.0f, 0, 10},
                             {"Cámara de aire ligeramente ventilada", 0.03f, 0.0f, 0.09f, 1},
                             {"Aislante", 0.05f, 0.035f, 0, 20},
                             {"Yeso", 0.015f, 0.4f, 0, 6}};
  Poner("MuroExt1", "Ventilado", capas);
  // Twelve layers: interfaces 0 to 9 only.
  std::vector<Capa> doce(12, Capa{"Capa", 0.01f, 1.0f, 0, 5});
  Poner("TechoExt1", "Doce", doce);
  // A floor of nine layers, interior first: CAPA0 (interior surface) to CAPA9.
  std::vector<Capa> nueve(9, Capa{"Capa", 0.02f, 1.0f, 0, 5});
  Poner("SueloExt1", "Nueve", nueve);
  const ComprobacionHE1 r = ComprobarConResultados();
  ASSERT_EQ(r.SGCondensacion.size(), 7u);
  EXPECT_EQ(r.SGCondensacion[1][0], "MuroExt1");
  for (const char* k : {"CAPA0", "CAPA1", "CAPA2", "CAPA3"}) EXPECT_EQ(Celda(r, 1, k), "700") << k;
  const std::string pi = rtl::FormatFixed(55.0f * FunBas->PresionSaturacion(20.0f) * 0.01f, 5, 0);
  EXPECT_EQ(Celda(r, 1, "CAPA5"), pi);
  EXPECT_EQ(Celda(r, 1, "CAPA6"), "");
  EXPECT_EQ(r.SGCondensacion[3][0], "TechoExt1");
  EXPECT_NE(Celda(r, 3, "CAPA9"), "");
  EXPECT_EQ(Celda(r, 3, "CAPA10"), "");
  EXPECT_EQ(r.SGCondensacion[5][0], "SueloExt1");
  EXPECT_EQ(Celda(r, 5, "CAPA0"), pi) << "a floor lists the interior surface first";
  EXPECT_EQ(Celda(r, 5, "CAPA9"), "700");
  EXPECT_EQ(Celda(r, 5, "CAPA10"), "");
  // The file holds the same rows, header first.
  XMLNode raiz = XMLNode::parseFile(Database("Condensacion.xml").string().c_str(), "CONDENSACION");
  ASSERT_EQ(raiz.nChildNode(), 7);
  EXPECT_STREQ(raiz.getChildNode(0).getAttribute("Tipo"), "TIPO");
  EXPECT_STREQ(raiz.getChildNode(1).getAttribute("F1"), "fRsi");
  EXPECT_STREQ(raiz.getChildNode(2).getAttribute("F1"), "fRsi,min");
  EXPECT_STREQ(raiz.getChildNode(2).getAttribute("Cumplimiento"), r.SGCondensacion[2][15].c_str());
}

TEST_F(CondensacionHE1Capas, CondensacionHE1DuplicadosYMuCero) {
  const std::vector<Capa> ladrillo = {{"Ladrillo", 0.2f, 0.7f, 0, 10}};
  Poner("MuroExt1", "Igual", ladrillo);
  Poner("MuroExt2", "Igual", ladrillo);
  Poner("TechoExt1", "Igual", ladrillo);  // another group: examined
  Poner("MuroExt3", "SinVapor", {{"Chapa", 0.01f, 50.0f, 0, 0}, {"Lana", 0.05f, 0.04f, 0, 0}});
  const ComprobacionHE1 r = ComprobarConResultados();
  ASSERT_EQ(r.SGCondensacion.size(), 7u);
  EXPECT_EQ(r.SGCondensacion[1][0], "MuroExt1");
  EXPECT_EQ(r.SGCondensacion[3][0], "MuroExt3");
  EXPECT_EQ(r.SGCondensacion[5][0], "TechoExt1");
  EXPECT_EQ(Celda(r, 3, "CAPA1"), "-");
  EXPECT_EQ(Celda(r, 4, "CUMPLE"), "No Cumple");
  EXPECT_FALSE(r.CumpleCondensaciones);
}

TEST_F(CondensacionHE1Capas, CondensacionHE1EdificioCertificadoConCapas) {
  capas_prueba::CapasDelEdificio(Activo());
  const ComprobacionHE1 r = ComprobarConResultados();
  ASSERT_EQ(r.SGCondensacion.size(), 5u);
  EXPECT_EQ(r.SGCondensacion[1][1], "LP + cámara + 4 cm XPS + LH doble (CEC F 3.02)");
  EXPECT_EQ(Celda(r, 2, "CUMPLE"), "Cumple");
  // The roof's PVC sheet lies on the outer side of the insulation: the
  // vapour pressure under it (1243 Pa) exceeds saturation (910 Pa).
  EXPECT_EQ(Celda(r, 3, "CAPA3"), "1243");
  EXPECT_EQ(Celda(r, 4, "CAPA3"), "910");
  EXPECT_EQ(Celda(r, 4, "CUMPLE"), "No Cumple");
  EXPECT_EQ(r.LabelCCG, "No Cumple condensaciones cerramientos");
}

}  // namespace condensacion

// ---- Writing the files -----------------------------------------------------------------------

TEST_F(CumplimientoHE1, ComprobacionHE1EscrituraFallidaSeAvisa) {
  Resultados();
  prueba::Escribir(Database("Condensacion.xml"), "<CONDENSACION/>");
  std::filesystem::create_directories(Database("ValorMaximo.xml"));
  const ComprobacionHE1 r = Comprobar();
  EXPECT_TRUE(r.comprobado);
  ASSERT_FALSE(host.mensajes.empty());
  EXPECT_EQ(host.mensajes.back().titulo, "AVISO");
  EXPECT_NE(host.mensajes.back().texto.find("ValorMaximo.xml"), std::string::npos) << host.mensajes.back().texto;
  EXPECT_NE(prueba::Leer(Database("Condensacion.xml")), "<CONDENSACION/>") << "the other files are written";
}

}  // namespace
