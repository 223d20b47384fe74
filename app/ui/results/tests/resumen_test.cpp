// The certification summary of the results window: its show step, the
// validity of the certification, the building switch and the rating scales.

#include <gtest/gtest.h>

#include <cctype>

#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/tests/resultados_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;
using V = std::vector<std::string>;

std::vector<TResultadosT::Escala*> Escalas(TResultadosT& r) {
  return {&r.DemCalef, &r.DemRefrig, &r.COCalef, &r.CORefrig, &r.COACS, &r.COILU, &r.COTotal};
}

// What a scale shows: band texts, letter label and where its panel sits.
struct Vista {
  std::vector<std::string> bandas;
  std::string letra;
  int top = 0;
  ui::TColor color = 0;
  bool operator==(const Vista&) const = default;
};
Vista VistaDe(const TResultadosT::Escala& e) {
  Vista v;
  for (const ui::TLabel* l : e.Bandas) v.bandas.push_back(l->Caption());
  v.letra = e.Letra->Caption();
  v.top = e.Panel->Top();
  v.color = e.Panel->Color();
  return v;
}
std::vector<Vista> Vistas(TResultadosT& r) {
  std::vector<Vista> v;
  for (auto* e : Escalas(r)) v.push_back(VistaDe(*e));
  return v;
}

// The band label beside which a scale's panel sits (-1 when none).
int BandaDelPanel(const TResultadosT::Escala& e) {
  for (int k = 0; k < 7; ++k)
    if (e.Panel->Top() == e.Bandas[static_cast<std::size_t>(k)]->Top() - 16) return k;
  return -1;
}

class ResultadosTResumen : public VentanaResultadosTest {
 protected:
  // Changes the active building's stored results.
  void Bloque(const std::function<void(BaseCalculo&)>& f) {
    BaseCalculo b = Activo().GetCalculo()->Base();
    f(b);
    Activo().GetCalculo()->Base() = b;
  }
};

// --- Validity ---------------------------------------------------------------------

TEST_F(ResultadosTResumen, ValidezDeLaCertificacion) {
  Proyecto(0, 1);
  TResultadosT& r = AbrirResultados();
  struct Caso {
    const char* edificio;
    float debajo, encima, ocupadas;
    bool valida, comando;
    const char* texto;
  };
  const Caso casos[] = {
      {"Viejo", 300, 50, 8760, true, true,
       "Nº horas fuera consigna = 350 h lo que supone un 4,00 % de las horas de ocupación"},
      {"Viejo", 351, 0, 8760, false, false, "Porcentaje horas fuera consigna = 4,01 %. Certificación no válida"},
      {"Viejo", 0, 0, 0, false, false, "Porcentaje horas fuera consigna = - %. Certificación no válida"},
      {"Mejora_1", 350, 0, 8760, true, false,
       "Nº horas fuera consigna = 350 h lo que supone un 4,00 % de las horas de ocupación"},
  };
  for (const Caso& c : casos) {
    Edificio& e = Edif(c.edificio);
    BaseCalculo b = e.GetCalculo()->Base();
    b.HorasFueraConsigna1 = c.debajo;
    b.HorasFueraConsigna2 = c.encima;
    e.GetCalculo()->Base() = b;
    e.GetRecinto(0)->HorasOcupadas = c.ocupadas;
    // The user picks the building in the window's list.
    ASSERT_TRUE(ElegirItem(r.RGEdificio, c.edificio == std::string("Viejo") ? 1 : 0));
    ASSERT_TRUE(ElegirItem(r.RGEdificio, c.edificio == std::string("Viejo") ? 0 : 1));
    const std::string que = std::string(c.edificio) + " " + c.texto;
    EXPECT_EQ(r.Label36->Visible(), c.valida) << que;
    EXPECT_EQ(r.Label38->Visible(), c.valida) << que;
    EXPECT_EQ(r.Label58->Visible(), !c.valida) << que;
    EXPECT_EQ(r.Label60->Visible(), !c.valida) << que;
    EXPECT_EQ((c.valida ? r.Label36 : r.Label58)->Caption(), c.texto);
    EXPECT_EQ((c.valida ? r.Label38 : r.Label60)->Caption(), c.texto);
    for (const ui::TControl* control : std::initializer_list<const ui::TControl*>{r.BitBtn6, r.Panel5, r.Label24,
                                                                                 r.Label25})
      EXPECT_EQ(control->Visible(), c.comando) << que << " " << control->Name();
  }
  // The official-file command is not there yet: it says so.
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
  Edif("Viejo").GetRecinto(0)->HorasOcupadas = 8760;
  r.ComprobarValidezCertificacion();
  ASSERT_TRUE(Pulsar(r.BitBtn6));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
}

// --- Show step ---------------------------------------------------------------------

TEST_F(ResultadosTResumen, ListaDeEdificiosYBandasFyG) {
  for (const char* modo : {"Nuevo", "Existente"}) {
    AbrirPrincipal(carpeta_);
    Proyecto(0, 2);
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) {
      DatosGenerales d = Edif(n).GetDatosGenerales();
      d.ModoTrabajo = modo;
      Edif(n).SetDatosGenerales(d);
    }
    TResultadosT& r = AbrirResultados();
    EXPECT_EQ(r.RGEdificio->Items->Vector(), (V{"Base", "Mejora_1", "Mejora_2"}));
    EXPECT_EQ(r.RGEdificio->Height(), 70);
    EXPECT_EQ(r.RGEdificio->ItemIndex(), 0);
    EXPECT_TRUE(r.RGEdificio->Visible());
    EXPECT_EQ(form->CerrarAplicacion, "Si");
    const bool existente = std::string(modo) == "Existente";
    for (const ui::TLabel* l : {r.LabelDemCalefFG, r.LabelDemCalefG, r.LabefCOTotalFG, r.LabefCOTotalG,
                                r.LabefCOCalefFG, r.LabefCOCalefG, r.LabefCOACSFG, r.LabefCOACSG})
      EXPECT_EQ(l->Visible(), existente) << modo << " " << l->Name();
    // A new building's E band is open-ended.
    if (!existente) {
      EXPECT_EQ(r.DemCalef.Bandas[4]->Caption().rfind("E: >= ", 0), 0u) << r.DemCalef.Bandas[4]->Caption();
    } else {
      EXPECT_NE(r.COTotal.Bandas[6]->Caption().rfind("G: >= ", 0), std::string::npos);
    }
    EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
  }
}

TEST_F(ResultadosTResumen, SimulacionLibreMuestraLasTablasMensuales) {
  Proyecto(0, 0, "Simulacion");
  form->RBSimulacion->SetChecked(true);
  TResultadosT& r = AbrirResultados();
  EXPECT_FALSE(r.TabSheet3->TabVisible());
  EXPECT_FALSE(r.TabSheet5->TabVisible());
  EXPECT_EQ(r.PageControl4->ActivePage(), r.TabSheet2);
  // The activation shows the visits again while "Viejo" is active.
  EXPECT_TRUE(r.TabSheet23->TabVisible());
  EXPECT_TRUE(r.TabSheet2->TabVisible());
  EXPECT_TRUE(r.SGMensual_Cale->Visible());
}

TEST_F(ResultadosTResumen, ColorDeLosPaneles) {
  Proyecto(0);
  struct Caso {
    const char* color;
    ui::TColor esperado;
  };
  for (Caso c : {Caso{"", ui::clWhite}, Caso{"Gris", ui::clSilver}, Caso{"Azul", ui::clWhite}}) {
    form->ColorPanel = c.color;
    TResultadosT& r = AbrirResultados();
    for (const ui::TControl* p : std::initializer_list<const ui::TControl*>{
             r.Chart1, r.Chart2, r.Chart3, r.PMejorasDemanda, r.PMejorasSistema, r.PResultados, r.Chart5D, r.Chart8})
      EXPECT_EQ(p->Color(), c.esperado) << c.color << " " << p->Name();
    ventana.reset();
  }
}

TEST_F(ResultadosTResumen, CopiaElEstadoDeLaVentanaPrincipal) {
  Proyecto(0, 1);
  form->TSHE1->SetTabVisible(false);
  form->TSResultados->SetCaption("Certificación.");
  form->SBDuplicar->SetEnabled(false);
  form->SetCaption("proyecto.xml");
  TResultadosT& r = AbrirResultados();
  EXPECT_FALSE(r.TSHE1->TabVisible());
  EXPECT_EQ(r.TSResultados->Caption(), "Certificación.");
  EXPECT_TRUE(r.TSComparacion->TabVisible());
  EXPECT_FALSE(r.SBDuplicar->Enabled());
  EXPECT_TRUE(r.SBBorrar->Enabled());
  EXPECT_EQ(r.Caption(), "proyecto.xml");
  EXPECT_TRUE(r.CGauge5->Visible());
}

// --- Building switch ---------------------------------------------------------------

// The tab strip's "HE" (and every page the window closes for) hands the
// building chosen here to the main window's list, from which the next
// window takes its choice: it does not jump back to the main window's.
TEST_F(ResultadosTResumen, LaEleccionDeEdificioPasaALaVentanaSiguiente) {
  Proyecto(0, 2);
  TResultadosT& r = AbrirResultados();
  ASSERT_EQ(form->RGEdificio->ItemIndex(), 0);
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 2));
  ASSERT_TRUE(Gestor().EsActivo("Mejora_2"));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0) << "while the window lives the main list keeps its choice";
  const auto generales = Generales();
  ASSERT_TRUE(ElegirPagina(r.TSHE1));
  EXPECT_EQ(form->PaginaSiguiente, "HE1");
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 2);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
  EXPECT_EQ(Generales(), generales) << "the hand-over stores nothing";
}

TEST_F(ResultadosTResumen, CambioDeEdificioConLasTablasMensuales) {
  Proyecto(0, 1);
  int detalle = 0, horarios = 0;
  RegistrarPaginaResultados(PaginaResultados::Detalle, {[&](TResultadosT&) { ++detalle; }, {}});
  RegistrarPaginaResultados(PaginaResultados::Horarios, {[&](TResultadosT&) { ++horarios; }, {}});
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 1));
  const auto generales = Generales();
  const int principal = form->RGEdificio->ItemIndex();
  TablasMensuales base;
  base.Rellenar(1, 0, 0, Edif("Viejo"));
  detalle = horarios = 0;

  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  // The main window keeps its choice; no building's general data changed.
  EXPECT_EQ(form->RGEdificio->ItemIndex(), principal);
  EXPECT_EQ(Generales(), generales);
  // Monthly tables, reference table, validity and scale of the improvement.
  // The scale display leaves the monthly tab on ventilation, final energy.
  EXPECT_EQ(r.RGSeleccion->ItemIndex(), 0);
  EXPECT_EQ(r.RGServicioMes->ItemIndex(), 3);
  TablasMensuales t;
  t.Rellenar(0, 3, 0, Edif("Mejora_1"));
  ASSERT_EQ(r.SGMensual_Cale->RowCount(), 4);
  for (int f = 0; f < 4; ++f)
    for (int c = 0; c < 15; ++c)  // the row names in Spanish
      EXPECT_EQ(r.SGMensual_Cale->Cell(c, f),
                c == 0 ? basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, t.SGMensual_Cale.Celda(c, f))
                       : t.SGMensual_Cale.Celda(c, f));
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 1));
  EXPECT_NE(r.SGDemanda_Mensual->Cell(13, 2), base.SGDemanda_Mensual.Celda(13, 2))
      << "la calefacción de la mejora no es la del edificio base";
  TablaReferencia ref;
  ref.RGUnidades = r.RGUnidades->ItemIndex();
  ref.RellenarTablaReferencia();
  EXPECT_EQ(r.SGRef->Cell(1, 1), ref.Cells[1][1]);
  // The heading with its accent; the table, which "Guardar datos" writes, keeps its text.
  EXPECT_EQ(r.SGRef->Cell(3, 0), "Índice");
  EXPECT_EQ(ref.Cells[3][0], "Indice");
  const BaseCalculo& b = Edif("Mejora_1").GetCalculo()->Base();
  const auto v = reglas_resultados::ComprobarValidez(b.HorasFueraConsigna1, b.HorasFueraConsigna2,
                                                     Edif("Mejora_1").GetRecinto(0)->HorasOcupadas);
  EXPECT_EQ(v.valida ? r.Label36->Caption() : r.Label58->Caption(), v.valida ? v.textoValida : v.textoNoValida);
  EXPECT_EQ(r.DemCalef.Letra->Caption(),
            b.LetraDemandaCalefaccion + " " + reglas_resultados::NumeroEtiqueta(b.DemandaCalefaccion[0], 2));
  // An improvement has no visits and no official-file command.
  EXPECT_FALSE(r.TabSheet23->TabVisible());
  EXPECT_FALSE(r.BitBtn6->Visible());
  // Pages not on display are not refreshed.
  EXPECT_EQ(detalle, 0);
  EXPECT_EQ(horarios, 0);

  ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
  EXPECT_TRUE(r.TabSheet23->TabVisible());
  EXPECT_EQ(r.BitBtn6->Visible(), r.Label36->Visible());
  EXPECT_EQ(Generales(), generales);
  EXPECT_EQ(form->RGEdificio->ItemIndex(), principal);
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ResultadosTResumen, CambioDeEdificioRefrescaSoloLaPaginaVisible) {
  Proyecto(0, 1);
  int detalle = 0, horarios = 0;
  RegistrarPaginaResultados(PaginaResultados::Detalle, {[&](TResultadosT&) { ++detalle; }, {}});
  RegistrarPaginaResultados(PaginaResultados::Horarios, {[&](TResultadosT&) { ++horarios; }, {}});
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet23));
  // A visit text the memo holds and has not handed over yet.
  r.Memo1->Lines->Assign(std::vector<std::string>{"visita"});
  ASSERT_TRUE(ElegirPagina(r.TabSheet4));
  EXPECT_EQ(detalle, 1);
  detalle = horarios = 0;
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  EXPECT_EQ(detalle, 1);
  EXPECT_EQ(horarios, 0);
  EXPECT_EQ(r.EdificioRellenado(PaginaResultados::Detalle), "Mejora_1");
  // The visits page was filled for "Viejo": with "Mejora_1" active it stores nothing.
  EXPECT_EQ(r.EdificioRellenado(PaginaResultados::Visitas), "Viejo");
  ASSERT_TRUE(Pulsar(r.SBGuardar));
  EXPECT_EQ(Edif("Mejora_1").GetDatosGenerales().Memo[1][0], "");
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().Memo[1][0], "");
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
  ASSERT_TRUE(Pulsar(r.SBGuardar));
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().Memo[1][0], "visita");
  EXPECT_EQ(Edif("Mejora_1").GetDatosGenerales().Memo[1][0], "");
}

// --- Rating scale -------------------------------------------------------------------

TEST_F(ResultadosTResumen, EscalasDeUnEdificioResidencial) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  r.MostrarEscalaCalificacion();
  const BaseCalculo b = Activo().GetCalculo()->Base();
  EXPECT_EQ(r.DemCalef.Letra->Caption(),
            b.LetraDemandaCalefaccion + " " + reglas_resultados::NumeroEtiqueta(b.DemandaCalefaccion[0], 2));
  EXPECT_EQ(r.COTotal.Letra->Caption(),
            b.LetraEmisionesTotales + " " + reglas_resultados::NumeroEtiqueta(b.EmisionesTotales, 2));
  EXPECT_EQ(r.LabelEmiVENT->Caption(), reglas_resultados::NumeroEtiqueta(b.EmisionesVentilacion[0], 2));
  EXPECT_EQ(r.DemCalef.Bandas[0]->Caption(), "A: < " + reglas_resultados::NumeroEtiqueta(b.LimiteAB[1], 1));
  // Lighting and the tertiary value panels are not shown.
  EXPECT_FALSE(r.PdILU->Visible());
  EXPECT_FALSE(r.Label29->Visible());
  for (const ui::TPanel* p : {r.Panel18, r.Panel14, r.Panel15, r.Panel17, r.Panel19, r.Panel12, r.Panel11})
    EXPECT_FALSE(p->Visible()) << p->Name();
  EXPECT_TRUE(r.PdVentilacion->Visible());
  // The display leaves the monthly tab on ventilation, final energy.
  EXPECT_EQ(r.RGSeleccion->ItemIndex(), 0);
  EXPECT_EQ(r.RGServicioMes->ItemIndex(), 3);
  EXPECT_EQ(r.RGTipoResultado->ItemIndex(), 0);
  EXPECT_EQ(r.LabelDemVENT->Caption(), r.SGMensual_Cale->Cell(14, 3));
  // Every letter label begins with its letter.
  for (auto* e : Escalas(r))
    if (e->Panel->Visible()) {
      EXPECT_NE(std::string("ABCDEFG").find(e->Letra->Caption().substr(0, 1)), std::string::npos)
          << e->Letra->Name() << ": " << e->Letra->Caption();
      EXPECT_GE(BandaDelPanel(*e), 0) << e->Panel->Name();
    }
  EXPECT_FALSE(r.Label61->Visible());
  EXPECT_TRUE(r.Panel22->Visible());

  // A value equal to the A|B limit is rated B; one equal to the F|G limit
  // G, or E on a new building's scale, which ends at E: each box stands at
  // its letter's band, in that band's colour.
  Bloque([](BaseCalculo& x) {
    x.DemandaCalefaccion[0] = x.LimiteAB[1];
    x.LetraDemandaCalefaccion = FunBas->ClaseEnergetica("DemandaCalefaccion", x.DemandaCalefaccion[0]);
    x.EmisionesACS[0] = x.LimiteFG[5];
    x.LetraEmisionesACS = FunBas->ClaseEnergetica("EmisionesACS", x.EmisionesACS[0]);
  });
  const BaseCalculo limites = Activo().GetCalculo()->Base();
  EXPECT_EQ(limites.LetraDemandaCalefaccion, "B");
  ASSERT_GT(b.LimiteEF[5], 0.0f);
  const bool nuevo = Activo().GetDatosGenerales().ModoTrabajo == "Nuevo";
  EXPECT_EQ(limites.LetraEmisionesACS, nuevo ? "E" : "G");
  r.MostrarEscalaCalificacion();
  EXPECT_EQ(BandaDelPanel(r.DemCalef), 1);
  EXPECT_EQ(BandaDelPanel(r.COACS), nuevo ? 4 : 6);
  const std::uint32_t color = reglas_resultados::ColorClase(1);
  EXPECT_EQ(r.DemCalef.Panel->Color(), ui::RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));

  // Primary energy: headings, service values and service scales change;
  // the demand scales stay.
  const Vista demanda = VistaDe(r.DemCalef);
  const Vista calefaccion = VistaDe(r.COCalef);
  ASSERT_TRUE(ElegirItem(r.RGCalificacion, 1));
  EXPECT_EQ(r.Label98->Caption(), "Energía primaria no renovable (kWh/m2 año)");
  EXPECT_EQ(r.Label117->Caption(), "Energía primaria no renov.(kWh/m2 año)");
  EXPECT_EQ(VistaDe(r.DemCalef), demanda);
  EXPECT_NE(VistaDe(r.COCalef).bandas, calefaccion.bandas);
  const BaseCalculo b2 = Activo().GetCalculo()->Base();
  EXPECT_EQ(r.COCalef.Letra->Caption(),
            b2.LetraEPriNoRCalefaccion + " " + reglas_resultados::NumeroEtiqueta(b2.EPriNoRCalefaccion[0], 2));
  EXPECT_EQ(r.COCalef.Bandas[0]->Caption(), "A: < " + reglas_resultados::NumeroEtiqueta(b2.LimiteAB[6], 1));
  TablaReferencia ref;
  ref.RellenarTablaReferencia();
  EXPECT_EQ(r.LabelEmiCALE->Caption(), ref.Cells[1][14]);
  ASSERT_TRUE(ElegirItem(r.RGCalificacion, 0));
  EXPECT_EQ(r.Label98->Caption(), "Emisiones CO2 (kg/m2 año)");
  EXPECT_EQ(r.LabelEmiCALE->Caption(), ref.Cells[1][7]);
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ResultadosTResumen, ZonaD1SinRefrigeracion) {
  for (const char* objetivo : {"Certificacion", "Simulacion"}) {
    AbrirPrincipal(carpeta_);
    Proyecto(0, 0, objetivo);
    Localizacion l = Activo().GetLocalizacion();
    l.ZonaClimatica = "D1";
    l.Provincia = "Palencia";
    l.asnm = 740;
    Activo().SetLocalizacion(l);
    Activo().InvalidarResultados();
    TResultadosT& r = AbrirResultados();
    r.MostrarEscalaCalificacion();
    const bool simulacion = std::string(objetivo) == "Simulacion";
    EXPECT_EQ(Activo().GetCalculo()->Base().LetraDemandaRefrigeracion, "( - )") << objetivo;
    for (const auto* e : {&r.DemRefrig, &r.CORefrig}) {
      for (const ui::TLabel* l : e->Bandas) EXPECT_FALSE(l->Visible()) << objetivo << " " << l->Name();
      EXPECT_EQ(e->Letra->Caption(), "( - )") << objetivo;
    }
    EXPECT_EQ(r.Label61->Visible(), !simulacion) << objetivo;
    if (!simulacion) {
      EXPECT_EQ(r.Label61->Caption(), "No se contabiliza refrigeración por estar en zona D1");
    }
    EXPECT_TRUE(host.mensajes.empty()) << objetivo << ": " << Textos().front();
  }
}

// A summer zone 1 and the alfa zones of the islands: the scales the zone
// does not rate are not drawn, in emissions and in primary energy, and the
// note names what the certification leaves out.
TEST_F(ResultadosTResumen, SinEscalaDelServicioNoSeDibuja) {
  struct Caso {
    const char* zona;
    const char* provincia;
    bool calefaccion, refrigeracion;
    const char* nota;
  };
  for (const Caso& c :
       {Caso{"D1c", "Santa Cruz de Tenerife", true, false, "No se contabiliza refrigeración por estar en zona D1c"},
        Caso{"alfa3c", "Las Palmas", false, true, "No se contabiliza calefacción por estar en zona alfa3c"},
        Caso{"alfa1c", "Las Palmas", false, false,
             "No se contabilizan calefacción ni refrigeración por estar en zona alfa1c"}}) {
    SCOPED_TRACE(c.zona);
    const std::string clima = std::string("databaseCTE/Zona") + c.zona + ".met";
    fs::copy_file(fs::path(PV_BIN_DIR) / clima, carpeta_ / clima, fs::copy_options::overwrite_existing);
    AbrirPrincipal(carpeta_);
    Proyecto(0, 0, "Certificacion");
    Localizacion l = Activo().GetLocalizacion();
    l.ZonaClimatica = c.zona;
    l.Provincia = c.provincia;
    Activo().SetLocalizacion(l);
    Activo().InvalidarResultados();
    TResultadosT& r = AbrirResultados();
    ASSERT_TRUE(Activo().TieneResultados()) << ::testing::PrintToString(Textos());
    for (int unidad : {0, 1}) {
      ASSERT_TRUE(ElegirItem(r.RGCalificacion, unidad));
      for (const auto* e : {&r.DemCalef, &r.COCalef, &r.DemRefrig, &r.CORefrig}) {
        const bool calor = e == &r.DemCalef || e == &r.COCalef;
        const bool visible = calor ? c.calefaccion : c.refrigeracion;
        // An unrated service draws no bands; its box says «( - )».
        EXPECT_TRUE(e->Panel->Visible()) << unidad << " " << e->Panel->Name();
        if (!visible) {
          for (const ui::TLabel* b : e->Bandas) EXPECT_FALSE(b->Visible()) << unidad << " " << b->Name();
          EXPECT_EQ(e->Letra->Caption(), "( - )") << unidad << " " << e->Panel->Name();
        }
        if (visible) {
          EXPECT_NE(std::string("ABCDEFG").find(e->Letra->Caption().substr(0, 1)), std::string::npos);
        }
      }
      EXPECT_TRUE(r.COTotal.Panel->Visible());
      EXPECT_TRUE(r.Label61->Visible());
      EXPECT_EQ(r.Label61->Caption(), c.nota);
    }
    EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
  }
}

TEST_F(ResultadosTResumen, EscalasDeUnEdificioTerciario) {
  Proyecto(4, 1);
  TResultadosT& r = AbrirResultados();
  EXPECT_TRUE(r.PdILU->Visible());
  EXPECT_TRUE(r.Label29->Visible());
  EXPECT_TRUE(r.Panel9->Visible());
  TablaReferencia ref;
  ref.RGUnidades = 1;
  ref.RellenarTablaReferencia();
  // Demand letters carry the table's texts; the total is the certified
  // total rounded once (not a sum of the rounded service cells), beside the
  // letter the certification gave it.
  EXPECT_EQ(r.DemCalef.Letra->Caption(), ref.Cells[4][1] + " " + ref.Cells[1][1]);
  const BaseCalculo certificado = Activo().GetCalculo()->Base();
  const float total = certificado.EmisionesTotales;
  EXPECT_EQ(r.LabelEmiTOT->Caption(), reglas_resultados::NumeroEtiqueta(total, 2));
  EXPECT_EQ(r.COTotal.Letra->Caption(),
            certificado.LetraEmisionesTotales + " " + reglas_resultados::NumeroEtiqueta(total, 2));
  EXPECT_EQ(r.COILU.Bandas[0]->Caption().find(','), r.COILU.Bandas[0]->Caption().size() - 3)
      << "iluminación con dos decimales: " << r.COILU.Bandas[0]->Caption();
  for (auto* e : Escalas(r)) {
    EXPECT_TRUE(e->Panel->Visible()) << e->Panel->Name();
    EXPECT_NE(std::string("ABCDEFG").find(e->Letra->Caption().substr(0, 1)), std::string::npos)
        << e->Letra->Name() << ": " << e->Letra->Caption();
  }

  // "Valores totales" on the reference tab: a switch there and back draws
  // the scales as before, from per-m2 values.
  const std::vector<Vista> antes = Vistas(r);
  ASSERT_TRUE(ElegirPagina(r.TabSheet7));
  ASSERT_TRUE(ElegirItem(r.RGUnidades, 0));
  EXPECT_NE(r.SGRef->Cell(1, 1), ref.Cells[1][1]) << "la tabla muestra totales";
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
  EXPECT_EQ(r.RGUnidades->ItemIndex(), 0);
  EXPECT_EQ(Vistas(r), antes);

  // Reference totals of 0: the certified letter and 0,00, the panel beside
  // that letter's band.
  Bloque([](BaseCalculo& b) {
    b.RefEdificioEmisionesCalefaccion = b.RefEdificioEmisionesRefrigeracion = b.RefEdificioEmisionesACS = 0;
    b.RefEdificioEmisionesIluminacion = b.RefEdificioEmisionesVentilacion = b.RefEdificioEmisionesTotales = 0;
  });
  r.MostrarEscalaCalificacion();
  EXPECT_EQ(r.COTotal.Letra->Caption(), certificado.LetraEmisionesTotales + " 0,00");
  EXPECT_EQ(BandaDelPanel(r.COTotal),
            static_cast<int>(std::string("ABCDEFG").find(certificado.LetraEmisionesTotales.at(0))));
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ResultadosTResumen, SinTablaDeLocalidadesLasEscalasQuedanVacias) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  const fs::path tabla = carpeta_ / "database" / "Localidades.xml";
  const fs::path aparte = carpeta_ / "Localidades.xml.aparte";
  fs::rename(tabla, aparte);
  struct Devolver {
    fs::path a, b;
    ~Devolver() { fs::rename(a, b); }
  } devolver{aparte, tabla};
  host.Limpiar();
  r.MostrarEscalaCalificacion();
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
  EXPECT_NE(Textos().front().find("Localidades.xml"), std::string::npos) << Textos().front();
  for (auto* e : Escalas(r)) {
    EXPECT_EQ(e->Letra->Caption(), "") << e->Letra->Name();
    EXPECT_FALSE(e->Panel->Visible());
    for (const ui::TLabel* l : e->Bandas) EXPECT_EQ(l->Caption(), "");
  }
  EXPECT_TRUE(r.Visible());
  // The same from the rating choice: the window stays open.
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(r.RGCalificacion, 1));
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_TRUE(r.Visible());
}

// --- Pictures --------------------------------------------------------------------------

class CapturasResultadosResumen : public ui::prueba::PruebaCapturas {
 protected:
  // A main window whose base building, of use `perfil`, is an existing one.
  static std::unique_ptr<TForm1> Principal(int perfil) {
    auto form = std::make_unique<TForm1>();
    proyecto_prueba::PrepararEdificio(*form->Gestor->GetEdificio("Viejo"), perfil);
    DatosGenerales d = form->Gestor->activo->GetDatosGenerales();
    d.ModoTrabajo = "Existente";
    form->Gestor->activo->SetDatosGenerales(d);
    return form;
  }
  // The results window, which certifies as it is made, at the pictures' size.
  static std::unique_ptr<TResultadosT> Resultados() {
    auto r = std::make_unique<TResultadosT>();
    r->SetWindowState(ui::wsNormal);
    r->SetBounds(0, 0, 1280, 900);
    r->Show();
    return r;
  }
};

TEST_F(CapturasResultadosResumen, ResultadosResidencialYTerciario) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_resumen");
  for (int perfil : {0, 4}) {
    auto form = Principal(perfil);
    auto r = Resultados();
    ASSERT_EQ(r->PageControl4->ActivePage(), r->TabSheet3);
    const fs::path png = ui::prueba::Capturar(*r, perfil < 3 ? "resultados_residencial" : "resultados_terciario");
    ASSERT_FALSE(png.empty());
    if (perfil >= 3) {
      ASSERT_TRUE(ElegirPagina(r->TabSheet7));
      ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_objeto_referencia").empty());
    }
  }
}

// The block of dwellings in an alfa zone of summer 1, existing: neither the
// heating nor the cooling scales are drawn (their boxes say «( - )»), and the
// note says so.
TEST_F(CapturasResultadosResumen, ResultadosResidencialSinEscalasDeCalefaccionNiRefrigeracion) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_resumen_alfa");
  fs::copy_file(fs::path(PV_BIN_DIR) / "databaseCTE/Zonaalfa1c.met", carpeta.ruta() / "databaseCTE/Zonaalfa1c.met",
                fs::copy_options::overwrite_existing);
  auto form = Principal(1);
  Localizacion l = form->Gestor->activo->GetLocalizacion();
  l.ZonaClimatica = "alfa1c";
  l.Provincia = "Las Palmas";
  form->Gestor->activo->SetLocalizacion(l);
  auto r = Resultados();
  ASSERT_TRUE(r->Label61->Visible());
  for (const TResultadosT::Escala* e : {&r->COCalef, &r->CORefrig}) {
    EXPECT_EQ(e->Letra->Caption(), "( - )");
    for (const ui::TLabel* b : e->Bandas) EXPECT_FALSE(b->Visible()) << b->Name();
  }
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_residencial_alfa1c").empty());
}

}  // namespace
}  // namespace resultados_prueba
