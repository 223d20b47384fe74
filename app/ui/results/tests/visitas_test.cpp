// The page "Visitas/Observaciones/Intervenciones" of the results window, as
// the user sees and uses it: what it shows for the stored general data,
// what each entry stores, and that nothing on it clears the building's
// results or reaches another building.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/results/reglas_visitas.h"
#include "app/ui/results/tests/visitas_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirFecha;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Enfocar;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;


const char* const kRecorte = "Se han definido más de 40 líneas, se recorta el texto a las 40 primeras líneas";

std::vector<std::string> Numeradas(int n, const std::string& prefijo = "línea ") {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(prefijo + std::to_string(i));
  return v;
}

// Block `k` as its first `n` texts.
std::vector<std::string> Bloque(const DatosGenerales& d, int k, int n = 40) {
  return {d.Memo[static_cast<size_t>(k)].begin(), d.Memo[static_cast<size_t>(k)].begin() + n};
}

void Fechas(DatosGenerales& d, const std::array<const char*, 6>& f) {
  for (int i = 0; i < 6; ++i) reglas_visitas::CampoFecha(d, i) = f[static_cast<size_t>(i)];
}

class VisitasObservaciones : public VisitasPrueba {
 protected:
  // The page shown for "Viejo" with three visits and observations, dated.
  TResultadosT& Pagina(const std::function<void(DatosGenerales&)>& mas = {}) {
    TResultadosT& r = AbrirCon([&](DatosGenerales& d) {
      d.NumeroVisitas = d.NumeroObservaciones = 3;
      Fechas(d, {"01/01/2022", "02/01/2022", "03/01/2022", "04/01/2022", "05/01/2022", "06/01/2022"});
      if (mas) mas(d);
    });
    EXPECT_TRUE(ElegirPagina(r.TabSheet23));
    host.Limpiar();
    return r;
  }
};

// --- Page fill ----------------------------------------------------------------------------------

TEST_F(VisitasObservaciones, RellenoDeLaPagina) {
  struct Caso {
    const char* nombre;
    std::function<void(DatosGenerales&)> datos;
    std::function<void(TResultadosT&, const DatosGenerales& antes, const DatosGenerales& despues)> comprobar;
    std::vector<std::string> mensajes;
  };
  const std::vector<Caso> casos = {
      {"2 visitas y 3 observaciones",
       [](DatosGenerales& d) {
         d.NumeroVisitas = 2;
         d.NumeroObservaciones = 3;
         Fechas(d, {"01/02/2021", "02/02/2021", "03/02/2021", "04/02/2021", "05/02/2021", "06/02/2021"});
       },
       [](TResultadosT& r, const DatosGenerales& antes, const DatosGenerales& despues) {
         EXPECT_EQ(r.CBVisitas->Text(), "2");
         EXPECT_EQ(r.CBObservaciones->Text(), "3");
         EXPECT_TRUE(r.TabSheet28->TabVisible());
         EXPECT_FALSE(r.TabSheet29->TabVisible());
         for (ui::TTabSheet* t : {r.TabSheet30, r.TabSheet31, r.TabSheet32}) EXPECT_TRUE(t->TabVisible());
         EXPECT_EQ(r.DateTimePicker6->Date(), (rtl::Fecha{6, 2, 2021}));
         EXPECT_TRUE(despues == antes) << "el registro no cambia";
       },
       {}},
      {"cuentas 0",
       [](DatosGenerales& d) { d.NumeroVisitas = d.NumeroObservaciones = 0; },
       [](TResultadosT& r, const DatosGenerales&, const DatosGenerales&) {
         EXPECT_EQ(r.CBVisitas->ItemIndex(), -1);
         EXPECT_EQ(r.CBObservaciones->ItemIndex(), -1);
         for (ui::TTabSheet* t : {r.TabSheet28, r.TabSheet29, r.TabSheet31, r.TabSheet32}) EXPECT_FALSE(t->TabVisible());
         // No count chosen: no visit or observation is shown under the empty box.
         EXPECT_FALSE(r.PageControl8->Visible());
         EXPECT_FALSE(r.PageControl10->Visible());
       },
       {}},
      {"4 visitas",
       [](DatosGenerales& d) { d.NumeroVisitas = 4; },
       [](TResultadosT& r, const DatosGenerales&, const DatosGenerales&) {
         // Shown as the three visits there are.
         EXPECT_EQ(r.CBVisitas->Text(), "3");
         EXPECT_TRUE(r.PageControl8->Visible());
         for (ui::TTabSheet* t : {r.TabSheet27, r.TabSheet28, r.TabSheet29}) EXPECT_TRUE(t->TabVisible());
       },
       {}},
      {"0,5 observaciones",
       [](DatosGenerales& d) { d.NumeroObservaciones = 0.5f; },
       [](TResultadosT& r, const DatosGenerales&, const DatosGenerales&) {
         EXPECT_EQ(r.CBObservaciones->Text(), "1");
         EXPECT_FALSE(r.TabSheet31->TabVisible());
         EXPECT_FALSE(r.TabSheet32->TabVisible());
       },
       {}},
      {"fechas vacías con una visita",
       [](DatosGenerales& d) {
         d.NumeroVisitas = 1;
         Fechas(d, {"", "", "", "", "", ""});
       },
       [](TResultadosT& r, const DatosGenerales&, const DatosGenerales& despues) {
         // Today's date shown, none stored.
         for (int i = 0; i < 6; ++i) EXPECT_EQ(reglas_visitas::CampoFecha(despues, i), "") << i;
         for (ui::TDateTimePicker* p : {r.DateTimePicker1, r.DateTimePicker3, r.DateTimePicker6})
           EXPECT_EQ(p->Date(), rtl::Hoy());
       },
       {}},
      {"día y mes de una cifra",
       [](DatosGenerales& d) { d.FechaVisita1 = "5/3/2021"; },
       [](TResultadosT& r, const DatosGenerales&, const DatosGenerales& despues) {
         EXPECT_EQ(r.DateTimePicker1->Date(), (rtl::Fecha{5, 3, 2021}));
         EXPECT_EQ(despues.FechaVisita1, "5/3/2021");
       },
       {}},
      {"texto que no es fecha",
       [](DatosGenerales& d) {
         d.NumeroVisitas = 2;
         Fechas(d, {"", "2021-03-05", "", "", "", ""});
         d.Memo[1][0] = "primera visita";
         d.CBOtras = true;
       },
       [](TResultadosT& r, const DatosGenerales&, const DatosGenerales& despues) {
         EXPECT_EQ(despues.FechaVisita2, "2021-03-05");
         EXPECT_EQ(r.DateTimePicker2->Date(), rtl::Hoy());
         for (int i : {0, 2, 3, 4, 5}) EXPECT_EQ(reglas_visitas::CampoFecha(despues, i), "") << i;
         EXPECT_EQ(r.Memo1->Lines->Strings(0), "primera visita");
         EXPECT_TRUE(r.CheckBox12->Checked());
         EXPECT_TRUE(r.TabSheet28->TabVisible());
       },
       {"La fecha guardada de la visita 2 («2021-03-05») no es una fecha válida (dd/mm/aaaa). Se muestra la "
        "fecha de hoy y el texto guardado se conserva hasta que se elija otra fecha."}},
      {"tres líneas de texto",
       [](DatosGenerales& d) {
         d.Memo[4][0] = "uno";
         d.Memo[4][1] = "";
         d.Memo[4][2] = "tres";
       },
       [](TResultadosT& r, const DatosGenerales&, const DatosGenerales&) {
         // The lines written, not the empty ones kept after them.
         EXPECT_EQ(r.Memo4->Lines->Count(), 3);
         EXPECT_EQ(r.Memo4->Lines->Strings(0), "uno");
         EXPECT_EQ(r.Memo4->Lines->Strings(1), "");
         EXPECT_EQ(r.Memo4->Lines->Strings(2), "tres");
       },
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    AbrirPrincipal(carpeta_);
    TResultadosT& r = AbrirCon(c.datos);
    const DatosGenerales antes = Datos();
    ASSERT_TRUE(r.TabSheet23->TabVisible());
    ASSERT_TRUE(ElegirPagina(r.TabSheet23));
    // The page opens on the interventions, the first visit and observation in front.
    EXPECT_EQ(r.PageControl7->ActivePage(), r.TabSheet26);
    EXPECT_EQ(r.PageControl8->ActivePage(), r.TabSheet27);
    EXPECT_EQ(r.PageControl10->ActivePage(), r.TabSheet30);
    c.comprobar(r, antes, Datos());
    // One message per tab choice, however many fills it runs.
    EXPECT_EQ(host.Textos(), c.mensajes);
    SigueConResultados();
  }
}

TEST_F(VisitasObservaciones, ConUnaMejoraActivaLaPaginaNoHaceNada) {
  TResultadosT& r = AbrirCon(
      [](DatosGenerales& d) {
        d.NumeroVisitas = 2;
        d.Memo[1][0] = "del edificio base";
      },
      1);
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  ASSERT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_FALSE(r.TabSheet23->TabVisible());
  const DatosGenerales mejora = Datos("Mejora_1");
  r.TabSheet23Show(r.TabSheet23);
  r.CargarVisitasObservaciones();
  EXPECT_TRUE(Datos("Mejora_1") == mejora);
  EXPECT_EQ(r.CBVisitas->ItemIndex(), -1);
  EXPECT_EQ(r.Memo1->Lines->Count(), 0);
  SigueConResultados("Mejora_1");
}

// --- Entries --------------------------------------------------------------------------------------


TEST_F(VisitasObservaciones, CuentaDeVisitas) {
  TResultadosT& r = Pagina([](DatosGenerales& d) { d.Memo[3][0] = "tercera"; });
  ASSERT_TRUE(ElegirPagina(r.TabSheet24));
  ASSERT_TRUE(ElegirItem(r.CBVisitas, 1));
  DatosGenerales d = Datos();
  EXPECT_EQ(d.NumeroVisitas, 2.0f);
  EXPECT_EQ(d.FechaVisita2, "02/01/2022");
  EXPECT_EQ(d.FechaVisita3, "");
  EXPECT_EQ(d.Memo[3][0], "tercera");
  EXPECT_FALSE(r.TabSheet29->TabVisible());
  // Back to three: the third picker still shows its date.
  ASSERT_TRUE(ElegirItem(r.CBVisitas, 2));
  EXPECT_EQ(Datos().FechaVisita3, "03/01/2022");
  EXPECT_TRUE(r.TabSheet29->TabVisible());
  ASSERT_TRUE(ElegirItem(r.CBVisitas, 0));
  d = Datos();
  EXPECT_EQ(d.NumeroVisitas, 1.0f);
  EXPECT_EQ(d.FechaVisita1, "01/01/2022");
  EXPECT_EQ(d.FechaVisita2, "");
  EXPECT_EQ(d.FechaVisita3, "");
  EXPECT_FALSE(r.TabSheet28->TabVisible());
  EXPECT_FALSE(r.TabSheet29->TabVisible());
  EXPECT_EQ(d.FechaObservacion3, "06/01/2022") << "las observaciones no cambian";
  // No item selected: a count of 0 and no dates.
  r.CBVisitas->SetItemIndex(-1);
  r.CBVisitasChange(r.CBVisitas);
  d = Datos();
  EXPECT_EQ(d.NumeroVisitas, 0.0f);
  EXPECT_EQ(d.FechaVisita1, "");
  EXPECT_FALSE(r.PageControl8->Visible()) << "no visit under an empty count";
  ASSERT_TRUE(ElegirItem(r.CBVisitas, 0));
  EXPECT_TRUE(r.PageControl8->Visible());
  EXPECT_TRUE(host.Textos().empty());
  SigueConResultados();
}

TEST_F(VisitasObservaciones, CuentaDeObservaciones) {
  TResultadosT& r = Pagina([](DatosGenerales& d) {
    d.NumeroObservaciones = 1;
    Fechas(d, {"01/01/2022", "", "", "04/01/2022", "", ""});
  });
  ASSERT_TRUE(ElegirPagina(r.TabSheet25));
  ASSERT_TRUE(ElegirItem(r.CBObservaciones, 2));
  const DatosGenerales d = Datos();
  const std::string hoy = rtl::FormatFecha(rtl::Hoy());
  EXPECT_EQ(d.NumeroObservaciones, 3.0f);
  EXPECT_EQ(d.FechaObservacion1, "04/01/2022");
  EXPECT_EQ(d.FechaObservacion2, hoy);
  EXPECT_EQ(d.FechaObservacion3, hoy);
  EXPECT_TRUE(r.TabSheet32->TabVisible());
  SigueConResultados();
}

TEST_F(VisitasObservaciones, UnaCuentaNuevaNoPisaUnaFechaIlegible) {
  TResultadosT& r = Pagina([](DatosGenerales& d) {
    d.NumeroVisitas = 2;
    d.FechaVisita2 = "2021-03-05";
  });
  ASSERT_TRUE(ElegirPagina(r.TabSheet24));
  EXPECT_EQ(r.DateTimePicker2->Date(), rtl::Hoy());
  ASSERT_TRUE(ElegirItem(r.CBVisitas, 2));
  DatosGenerales d = Datos();
  EXPECT_EQ(d.NumeroVisitas, 3.0f);
  EXPECT_EQ(d.FechaVisita1, "01/01/2022");
  EXPECT_EQ(d.FechaVisita2, "2021-03-05");
  EXPECT_EQ(d.FechaVisita3, "03/01/2022");
  // A date chosen in its picker replaces the text.
  ASSERT_TRUE(ElegirPagina(r.TabSheet28));
  ASSERT_TRUE(ElegirFecha(r.DateTimePicker2, {9, 10, 2023}));
  ASSERT_TRUE(ElegirItem(r.CBVisitas, 1));
  EXPECT_EQ(Datos().FechaVisita2, "09/10/2023");
  SigueConResultados();
}

TEST_F(VisitasObservaciones, UnaFechaEscribeSoloSuCampo) {
  TResultadosT& r = Pagina([](DatosGenerales& d) { d.NumeroVisitas = 1; });
  // The page was filled with one visit: the second sub-page is hidden,
  // its picker changed by code as the calendar would.
  DatosGenerales esperado = Datos();
  esperado.FechaVisita2 = "07/08/2022";
  r.DateTimePicker2->ElegirPorUsuario({7, 8, 2022});
  EXPECT_TRUE(Datos() == esperado);
  ASSERT_TRUE(ElegirPagina(r.TabSheet24));
  ASSERT_TRUE(ElegirFecha(r.DateTimePicker1, {9, 10, 2023}));
  esperado.FechaVisita1 = "09/10/2023";
  EXPECT_TRUE(Datos() == esperado);
  SigueConResultados();
}

TEST_F(VisitasObservaciones, SalirDeUnTextoGuardaSuBloque) {
  TResultadosT& r = Pagina([](DatosGenerales& d) {
    for (int i = 0; i < 10; ++i) d.Memo[3][static_cast<size_t>(i)] = "antes " + std::to_string(i);
    d.Memo[7][0] = "secuencia";
  });
  form->Memo1->SetText("memo de la ventana principal");
  ASSERT_TRUE(ElegirPagina(r.TabSheet24));
  ASSERT_TRUE(ElegirPagina(r.TabSheet29));
  EXPECT_EQ(r.Memo3->Lines->Strings(9), "antes 9");
  DatosGenerales esperado = Datos();
  // Ten stored lines, three left.
  r.Memo3->Lines->Assign(std::vector<std::string>{"uno", "dos", "tres"});
  ASSERT_TRUE(Enfocar(r.Memo3));
  Salir(r.Memo3);
  for (size_t i = 0; i < 40; ++i) esperado.Memo[3][i] = i < 3 ? std::vector<std::string>{"uno", "dos", "tres"}[i] : "";
  EXPECT_TRUE(Datos() == esperado);
  // Leaving it unchanged stores the same.
  ASSERT_TRUE(Enfocar(r.Memo3));
  Salir(r.Memo3);
  EXPECT_TRUE(Datos() == esperado);
  EXPECT_EQ(form->Memo1->Text(), "memo de la ventana principal");
  EXPECT_EQ(Datos().Memo[7][0], "secuencia");
  EXPECT_TRUE(host.Textos().empty());
  SigueConResultados();
}

TEST_F(VisitasObservaciones, ElPrimerMemoDeLaVentanaNoEsElDeLaPrincipal) {
  TResultadosT& r = Pagina([](DatosGenerales& d) { d.Memo[7][0] = "secuencia"; });
  form->Memo1->SetText("memo de la ventana principal");
  ASSERT_TRUE(ElegirPagina(r.TabSheet24));
  ASSERT_TRUE(Escribir(r.Memo1, "visita al edificio"));
  Salir(r.Memo1);
  const DatosGenerales d = Datos();
  EXPECT_EQ(d.Memo[1][0], "visita al edificio");
  EXPECT_EQ(d.Memo[7][0], "secuencia");
  EXPECT_EQ(form->Memo1->Text(), "memo de la ventana principal");
  SigueConResultados();
}

TEST_F(VisitasObservaciones, TextoDeMasDeCuarentaLineas) {
  TResultadosT& r = Pagina();
  ASSERT_TRUE(ElegirPagina(r.TabSheet24));
  r.Memo1->Lines->Assign(Numeradas(45));
  ASSERT_TRUE(Enfocar(r.Memo1));
  Salir(r.Memo1);
  EXPECT_EQ(Bloque(Datos(), 1), Numeradas(40));
  EXPECT_EQ(host.Textos(), std::vector<std::string>{kRecorte});
  EXPECT_EQ(host.mensajes.at(0).titulo, "ATENCION");
  EXPECT_EQ(r.Memo1->Lines->Count(), 40);
  SigueConResultados();
}

TEST_F(VisitasObservaciones, GuardarTodosLosTextosAntesDeGuardar) {
  TResultadosT& r = Pagina();
  r.Memo5->Lines->Assign(Numeradas(45, "observación "));
  r.Memo2->Lines->Assign(Numeradas(41, "visita "));
  r.Memo6->Lines->Assign(std::vector<std::string>{"corta"});
  // The save button takes no focus; the save dialog is cancelled.
  ASSERT_TRUE(Pulsar(r.SBGuardar));
  EXPECT_EQ(host.Textos(), (std::vector<std::string>{kRecorte, kRecorte}));
  ASSERT_EQ(host.dialogos.size(), 1u);
  const DatosGenerales d = Datos();
  EXPECT_EQ(Bloque(d, 2), Numeradas(40, "visita "));
  EXPECT_EQ(Bloque(d, 5), Numeradas(40, "observación "));
  EXPECT_EQ(d.Memo[6][0], "corta");
  EXPECT_EQ(r.Memo2->Lines->Count(), 40);
  EXPECT_EQ(r.Memo5->Lines->Count(), 40);
  SigueConResultados();
}

TEST_F(VisitasObservaciones, ConUnaMejoraActivaNoSeGuardaNadaEnElla) {
  TResultadosT& r = AbrirCon([](DatosGenerales& d) { d.NumeroVisitas = 1; }, 1);
  ASSERT_TRUE(ElegirPagina(r.TabSheet23));
  r.Memo1->Lines->Assign(std::vector<std::string>{"texto de la visita"});
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  ASSERT_TRUE(Gestor().EsActivo("Mejora_1"));
  const DatosGenerales mejora = Datos("Mejora_1");
  r.GuardarMemosVisitas();
  ASSERT_TRUE(Pulsar(r.SBImpresor));
  // Handlers run while the variant is active store nothing either.
  r.CheckBox2->SetChecked(true);
  r.DateTimePicker1->ElegirPorUsuario({1, 1, 2020});
  r.CBVisitas->SetItemIndex(2);
  r.CBVisitasChange(r.CBVisitas);
  r.Memo1Exit(r.Memo1);
  EXPECT_TRUE(Datos("Mejora_1") == mejora);
  SigueConResultados("Mejora_1");
  // Back on the base building: the page is filled again before it stores.
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
  EXPECT_EQ(Datos().Memo[1][0], "");
}

TEST_F(VisitasObservaciones, LosMemosSonDeLaVentanaQueVive) {
  AbrirCon([](DatosGenerales& d) { d.NumeroVisitas = 1; });
  // A new window made before the old one goes keeps its memos offered.
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet23));
  ASSERT_TRUE(ElegirPagina(r.TabSheet24));
  ASSERT_TRUE(Escribir(r.Memo1, "segunda ventana"));
  Salir(r.Memo1);
  EXPECT_EQ(Datos().Memo[1][0], "segunda ventana");
  // Once the window is gone the names change nothing.
  ventana.reset();
  form->GuardarMemo("Memo1");
  EXPECT_EQ(Datos().Memo[1][0], "segunda ventana");
  EXPECT_TRUE(host.Textos().empty());
  SigueConResultados();
}

// --- Interventions ---------------------------------------------------------------------------------

TEST_F(VisitasObservaciones, CadaCajaGuardaSuMarca) {
  TResultadosT& r = Pagina();
  const std::array<ui::TCheckBox*, 14> cajas = {nullptr,       r.CheckBox1,  r.CheckBox2,  r.CheckBox3, r.CheckBox4,
                                                r.CheckBox5,   r.CheckBox6,  r.CheckBox7,  r.CheckBox8, r.CheckBox9,
                                                r.CheckBox10,  r.CheckBox11, r.CheckBox12, r.CheckBox13};
  for (int caja = 1; caja <= 13; ++caja) {
    SCOPED_TRACE(caja);
    DatosGenerales esperado = Datos();
    ASSERT_TRUE(Pulsar(cajas[static_cast<size_t>(caja)]));
    *reglas_visitas::Intervencion(esperado, caja) = true;
    EXPECT_TRUE(Datos() == esperado);
    ASSERT_TRUE(Pulsar(cajas[static_cast<size_t>(caja)]));
    *reglas_visitas::Intervencion(esperado, caja) = false;
    EXPECT_TRUE(Datos() == esperado);
  }
  EXPECT_EQ(r.CheckBox12->Caption(), "Otras");
  EXPECT_EQ(r.CheckBox1->Parent(), r.GroupBox4);
  EXPECT_EQ(r.CheckBox2->Parent(), r.GroupBox2);
  // The wand button does nothing.
  const DatosGenerales antes = Datos();
  ASSERT_TRUE(Pulsar(r.SpeedButton16));
  EXPECT_TRUE(Datos() == antes);
  EXPECT_TRUE(host.Textos().empty());
  SigueConResultados();
}

TEST_F(VisitasObservaciones, ElRellenoMarcaLasCajasSinCambiarElRegistro) {
  TResultadosT& r = AbrirCon(
      [](DatosGenerales& d) {
        d.NumeroVisitas = 1;
        d.CBHuecos = d.CBGeneracionTermica = d.CBUsoIntervencion = true;
      },
      1);
  DatosGenerales mejora = Datos("Mejora_1");
  mejora.CBOtras = true;
  Edif("Mejora_1").SetDatosGenerales(mejora);
  Edif("Mejora_1").MarcarConResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet23));
  const DatosGenerales viejo = Datos();
  EXPECT_TRUE(r.CheckBox2->Checked());
  EXPECT_TRUE(r.CheckBox1->Checked());
  EXPECT_TRUE(r.CheckBox13->Checked());
  EXPECT_FALSE(r.CheckBox12->Checked());
  // The fill for the variant (as the building switch runs it) takes its flags.
  ASSERT_TRUE(Gestor().ActivarEdificio("Mejora_1"));
  r.MostrarVisitasObservaciones();
  EXPECT_FALSE(r.CheckBox2->Checked());
  EXPECT_TRUE(r.CheckBox12->Checked());
  EXPECT_TRUE(Datos("Mejora_1").CBOtras);
  EXPECT_FALSE(Datos("Mejora_1").CBHuecos);
  EXPECT_TRUE(Datos() == viejo);
  SigueConResultados();
  SigueConResultados("Mejora_1");
}

}  // namespace
}  // namespace resultados_prueba

namespace resultados_prueba {
namespace {

class CapturasVisitas : public ui::prueba::PruebaCapturas {};

TEST_F(CapturasVisitas, PaginaDeVisitasYOrdenDelFicheroOficial) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_visitas");
  auto form = std::make_unique<TForm1>();
  Edificio& viejo = *form->Gestor->GetEdificio("Viejo");
  proyecto_prueba::PrepararEdificio(viejo, 0);
  DatosGenerales d = viejo.GetDatosGenerales();
  d.NumeroVisitas = 2;
  d.NumeroObservaciones = 1;
  d.FechaVisita1 = "14/03/2025";
  d.FechaVisita2 = "2/4/2025";
  d.Memo[1][0] = "Inspección de la envolvente: fachada de ladrillo caravista sin aislamiento.";
  d.Memo[1][1] = "Ventanas de aluminio sin rotura de puente térmico, vidrio simple.";
  d.Memo[1][3] = "Caldera de gas natural de 2004 en la cocina.";
  d.Memo[4][0] = "Se recomienda revisar las persianas de la fachada sur.";
  d.CBHuecos = d.CBFachadas = d.CBGeneracionTermica = true;
  viejo.SetDatosGenerales(d);
  RegistrarVentanaResultados();
  auto r = std::make_unique<TResultadosT>();
  r->SetWindowState(ui::wsNormal);
  r->SetBounds(0, 0, 1280, 900);
  r->Show();
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_fichero_oficial").empty());
  ASSERT_TRUE(ElegirPagina(r->TabSheet23));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_intervenciones").empty());
  ASSERT_TRUE(ElegirPagina(r->TabSheet24));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_visitas").empty());
  ASSERT_TRUE(ElegirPagina(r->TabSheet25));
  const fs::path png = ui::prueba::Capturar(*r, "resultados_observaciones");
  ASSERT_FALSE(png.empty());
  EXPECT_GT(fs::file_size(png), 10000u);
  r.reset();
  form.reset();
}

}  // namespace
}  // namespace resultados_prueba
