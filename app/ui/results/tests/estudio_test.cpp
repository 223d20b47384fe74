// The improvement study from the results window, as a user runs it: marks,
// the button, the gauge and the remaining time while it runs, "Cancelar"
// and Esc, the caption put back, the trend page and Panel20 afterwards, and
// a picture of the window in the middle of a study.

#include <gtest/gtest.h>

#include <QtCore/Qt>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/results/reglas_mejoras.h"
#include "app/ui/results/tests/resultados_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;
using ui::prueba::PulsarTecla;

// Watches the window while a study runs: at each question between cases
// and each progress step of a run (the engine reports them) the gauge and
// the caption; at each question an action of the user.
class Observador : public rtl::RecordingHost {
 public:
  TResultadosT* r = nullptr;
  std::function<void(int)> alPreguntar;  // with the question's number, from 1
  std::function<void()> alAvanzar;
  int preguntas = 0;
  std::vector<std::pair<int, std::string>> vistos;  // (gauge, caption), each change once
  std::vector<bool> gaugeVisible, cancelarVisible, pestanasHabilitadas;

  bool ProcesarEventos() override {
    ++preguntas;
    Ver();
    if (alPreguntar) alPreguntar(preguntas);
    return true;
  }
  void Progreso(int porcentaje, std::string_view texto) override {
    RecordingHost::Progreso(porcentaje, texto);
    Ver();
  }

 private:
  void Ver() {
    if (r == nullptr) return;
    const std::pair<int, std::string> v{r->CGauge5->Progress(), r->Caption()};
    if (vistos.empty() || vistos.back() != v) {
      vistos.push_back(v);
      gaugeVisible.push_back(r->CGauge5->Visible());
      cancelarVisible.push_back(r->BCancelarEstudio->Visible());
      pestanasHabilitadas.push_back(r->PageControl1->Enabled());
      if (alAvanzar) alAvanzar();
    }
  }
};

class VentanaEstudioMejoras : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    RegistrarVentanaResultados();
  }

  // The window open on the trend tab; its creation certifies for real.
  TResultadosT& Tendencias(int perfil = 0) {
    Proyecto(perfil);
    TResultadosT& r = AbrirResultados();
    EXPECT_TRUE(ElegirPagina(r.TabSheet5));
    EXPECT_TRUE(r.BBAnalisisPuntual->Visible());
    host.Limpiar();
    return r;
  }
  // Ticks the box of measure n, on its page.
  void Marcar(TResultadosT& r, int n, ui::TTabSheet* pagina) {
    if (r.PageControl5->ActivePage() != pagina) {
      ASSERT_TRUE(ElegirPagina(pagina));
    }
    ASSERT_TRUE(Pulsar(r.Medida(n).CB)) << n;
  }
  int Mensajes(const rtl::RecordingHost& h, std::string_view texto) {
    int n = 0;
    for (const auto& m : h.mensajes) n += m.texto.find(texto) != std::string::npos;
    return n;
  }
  // The window after a study: everything given back.
  void Terminado(TResultadosT& r, const std::string& titulo) {
    EXPECT_EQ(r.Caption(), titulo);
    EXPECT_FALSE(r.CGauge5->Visible());
    EXPECT_FALSE(r.BCancelarEstudio->Visible());
    EXPECT_FALSE(r.EstudioEnCurso());
    EXPECT_FALSE(static_cast<bool>(r.OnCloseQuery)) << "the window closes as before";
    EXPECT_TRUE(r.PageControl1->Enabled());
    EXPECT_TRUE(r.BBAnalisisPuntual->Enabled());
    EXPECT_TRUE(r.SBGuardar->Enabled());
    EXPECT_TRUE(Gestor().EsActivo("Viejo"));
  }
  // The building's own results, as the creation's certification left them.
  void MismosResultados(const BaseCalculo& a) {
    const BaseCalculo& b = Edif("Viejo").GetCalculo()->Base();
    EXPECT_TRUE(Edif("Viejo").TieneResultados());
    EXPECT_FLOAT_EQ(a.EmisionesTotales, b.EmisionesTotales);
    EXPECT_EQ(a.DemandaCalefaccion, b.DemandaCalefaccion);
    EXPECT_EQ(a.LetraEmisionesTotales, b.LetraEmisionesTotales);
    EXPECT_EQ(b.RAnadidaMuros, 0.0f);
    EXPECT_EQ(b.MejoraFotovoltaica, 0.0f);
    EXPECT_EQ(b.ModoSistemaACS, "Normales");
  }
};

TEST_F(VentanaEstudioMejoras, TresMedidasConIndicadorYTiempoRestante) {
  TResultadosT& r = Tendencias();
  Marcar(r, 60, r.TabSheet11);
  Marcar(r, 9, r.TabSheet10);
  Marcar(r, 26, r.TabSheet10);
  const BaseCalculo propio = Edif("Viejo").GetCalculo()->Base();
  const std::string titulo = r.Caption();
  Observador o;
  o.r = &r;
  {
    rtl::HostActual actual(o);
    ASSERT_TRUE(Pulsar(r.BBAnalisisPuntual));
  }
  EXPECT_TRUE(o.mensajes.empty()) << o.Textos().front();
  // One step per run: the base case with the caption as it was, then the
  // three measures at 25, 50 and 75 with 4, 3 and 2 runs left; the closing
  // case keeps the last.
  ASSERT_EQ(o.vistos.size(), 4u);
  EXPECT_EQ(o.vistos[0].second, titulo);
  const int gauge[3] = {25, 50, 75};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(o.vistos[static_cast<std::size_t>(i)].first, gauge[i - 1]);
    EXPECT_EQ(o.vistos[static_cast<std::size_t>(i)].second.rfind("Quedan: ", 0), 0u) << o.vistos[i].second;
  }
  for (std::size_t i = 0; i < o.vistos.size(); ++i) {
    EXPECT_TRUE(o.gaugeVisible[i]);
    EXPECT_TRUE(o.cancelarVisible[i]);
    EXPECT_FALSE(o.pestanasHabilitadas[i]) << "the window waits for the study";
  }
  EXPECT_EQ(o.preguntas, 4) << "before cases 1, 9, 26 and 60";
  Terminado(r, titulo);
  // The gauge ends full, never half-way: the last step it saw was 75.
  EXPECT_EQ(r.CGauge5->PercentDone(), 100);
  EXPECT_TRUE(r.Panel20->Visible());
  // Beside the study button, on the row of the page's tabs.
  EXPECT_GE(r.Panel20->Left(), r.BBAnalisisPuntual->Left() + r.BBAnalisisPuntual->Width());
  EXPECT_EQ(r.Panel20->Top(), 0);
  EXPECT_EQ(r.Label376->Parent(), r.Panel20);
  MismosResultados(propio);
  // The active trend page shows the new cases.
  EXPECT_EQ(r.PageControl5->ActivePage(), r.TabSheet10);
  EXPECT_NE(r.Medida(9).LL->Caption(), "----");
  EXPECT_NE(r.Medida(26).LL->Caption(), "----");
  EXPECT_EQ(r.Medida(3).LL->Caption(), "----");
  EXPECT_NE(r.Label376->Caption(), "144 C (114 D)   ");
  for (int n : {1, 9, 26, 60}) EXPECT_TRUE(Edif("Viejo").CasoEstudioVigente(n)) << n;
  // Entering the trend tab again hides the panel.
  ASSERT_TRUE(ElegirPagina(r.TabSheet3));
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  EXPECT_FALSE(r.Panel20->Visible());
}

TEST_F(VentanaEstudioMejoras, SinMedidasElTituloNoCambia) {
  TResultadosT& r = Tendencias();
  const std::string titulo = r.Caption();
  Observador o;
  o.r = &r;
  {
    rtl::HostActual actual(o);
    ASSERT_TRUE(Pulsar(r.BBAnalisisPuntual));
  }
  EXPECT_TRUE(o.mensajes.empty());
  for (const auto& [gauge, texto] : o.vistos) EXPECT_EQ(texto, titulo);
  EXPECT_EQ(o.preguntas, 1);
  Terminado(r, titulo);
  EXPECT_TRUE(r.Panel20->Visible());
  EXPECT_TRUE(Edif("Viejo").CasoEstudioVigente(1));
  EXPECT_NE(r.Label376->Caption(), "144 C (114 D)   ");
}

TEST_F(VentanaEstudioMejoras, CuatroMarcadasSoloAvisa) {
  TResultadosT& r = Tendencias();
  for (int n : {3, 9, 26}) Marcar(r, n, r.TabSheet10);
  Marcar(r, 60, r.TabSheet11);
  host.Limpiar();
  const auto antes = Bloques();
  const EstudioModificaciones estudio = Edif("Viejo").GetEstudioModificaciones();
  const std::string titulo = r.Caption();
  ASSERT_TRUE(Pulsar(r.BBAnalisisPuntual));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, reglas_mejoras::kAvisoMaximo);
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  Terminado(r, titulo);
  EXPECT_FALSE(r.Panel20->Visible());
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), estudio);
  EXPECT_EQ(Bloques().at("Viejo").EmisionesTotales, antes.at("Viejo").EmisionesTotales);
  EXPECT_FALSE(Edif("Viejo").CasoEstudioVigente(1));
}

TEST_F(VentanaEstudioMejoras, CancelarConElBotonConEscOCerrando) {
  for (const char* como : {"Cancelar", "Esc", "cerrar"}) {
    SCOPED_TRACE(como);
    TResultadosT& r = Tendencias();
    Marcar(r, 9, r.TabSheet10);
    Marcar(r, 26, r.TabSheet10);
    const BaseCalculo propio = Edif("Viejo").GetCalculo()->Base();
    const std::string titulo = r.Caption();
    Observador o;
    o.r = &r;
    // The user stops the study while measure 9 runs: it is asked before 26.
    o.alPreguntar = [&](int n) {
      if (n != 3) return;
      const std::string c = como;
      if (c == "Esc")
        PulsarTecla(&r, Qt::Key_Escape);
      else if (c == "cerrar")
        r.Close();
      else
        EXPECT_TRUE(Pulsar(r.BCancelarEstudio));
    };
    {
      rtl::HostActual actual(o);
      ASSERT_TRUE(Pulsar(r.BBAnalisisPuntual));
    }
    EXPECT_EQ(o.mensajes.size(), 1u);
    EXPECT_EQ(Mensajes(o, "Se ha cancelado el estudio de mejoras"), 1);
    Terminado(r, titulo);
    EXPECT_EQ(r.CGauge5->PercentDone(), 0) << "a study stopped leaves the gauge empty";
    EXPECT_TRUE(r.Visible()) << "a close asked for during the study only cancels it";
    EXPECT_TRUE(r.Panel20->Visible());
    MismosResultados(propio);
    EXPECT_TRUE(Edif("Viejo").CasoEstudioVigente(9));
    EXPECT_FALSE(Edif("Viejo").CasoEstudioVigente(26));
    EXPECT_NE(r.Medida(9).LL->Caption(), "----");
    EXPECT_EQ(r.Medida(26).LL->Caption(), "----");
    // The button waits for the next study; a click now changes nothing.
    r.CancelarEstudio();
    ventana.reset();
    AbrirPrincipal(carpeta_);
  }
}

TEST_F(VentanaEstudioMejoras, UnFalloInterrumpeConUnSoloAviso) {
  TResultadosT& r = Tendencias();
  Marcar(r, 9, r.TabSheet10);
  const std::string titulo = r.Caption();
  Observador o;
  o.r = &r;
  // A run that throws something unforeseen, once, in the measure's case.
  bool lanzado = false;
  o.alPreguntar = [&](int n) {
    if (n == 2)
      o.alAvanzar = [&] {
        if (lanzado) return;
        lanzado = true;
        throw 7;
      };
  };
  {
    rtl::HostActual actual(o);
    ASSERT_TRUE(Pulsar(r.BBAnalisisPuntual));
  }
  EXPECT_EQ(o.mensajes.size(), 1u);
  EXPECT_EQ(Mensajes(o, "Se ha interrumpido el estudio de mejoras"), 1);
  Terminado(r, titulo);
  EXPECT_FALSE(Edif("Viejo").CasoEstudioVigente(9));
}

TEST_F(VentanaEstudioMejoras, LosTitulosDelAnalisisTecnicoLanzanElEstudio) {
  TResultadosT& r = Tendencias();
  Marcar(r, 9, r.TabSheet10);
  ASSERT_TRUE(ElegirPagina(r.TabSheet6));
  const std::string titulo = r.Caption();
  // Each service caption of the analysis runs the study of the ticked measure.
  for (ui::TLabel* l : {r.Label64, r.Label65, r.Label66, r.Label75, r.Label76, r.Label77}) {
    Edif("Viejo").InvalidarResultados();
    ASSERT_FALSE(Edif("Viejo").CasoEstudioVigente(9)) << l->Name();
    host.Limpiar();
    ASSERT_TRUE(Pulsar(l)) << l->Name();
    EXPECT_TRUE(host.mensajes.empty()) << l->Name();
    EXPECT_TRUE(Edif("Viejo").CasoEstudioVigente(1)) << l->Name();
    EXPECT_TRUE(Edif("Viejo").CasoEstudioVigente(9)) << l->Name();
    EXPECT_TRUE(Edif("Viejo").TieneResultados()) << l->Name();
    Terminado(r, titulo);
  }
}

// The window's measures are those the study knows.
TEST_F(VentanaEstudioMejoras, LasMedidasDeLaPaginaSonLasDelEstudio) {
  std::set<int> pagina, estudio;
  for (const reglas_mejoras::Medida& m : reglas_mejoras::Medidas()) pagina.insert(m.numero);
  for (const EstudioMejoras::Medida& m : EstudioMejoras::Medidas()) estudio.insert(m.numero);
  EXPECT_EQ(pagina, estudio);
}

class CapturasEstudioMejoras : public ui::prueba::PruebaCapturas {};

TEST_F(CapturasEstudioMejoras, PaginaDeTendenciasDuranteUnEstudio) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_estudio");
  RegistrarVentanaResultados();
  VentanaDeCaptura v(0);
  TResultadosT& r = *v.r;
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  for (int n : {9, 26}) ASSERT_TRUE(Pulsar(r.Medida(n).CB));
  Observador o;
  o.r = &r;
  std::filesystem::path png;
  o.alAvanzar = [&] {
    if (png.empty() && r.Caption().rfind("Quedan: ", 0) == 0)
      png = ui::prueba::Capturar(r, "resultados_estudio_en_curso");
  };
  {
    rtl::HostActual actual(o);
    ASSERT_TRUE(Pulsar(r.BBAnalisisPuntual));
  }
  ASSERT_FALSE(png.empty());
  EXPECT_TRUE(std::filesystem::exists(png));
  ui::prueba::Capturar(r, "resultados_estudio_terminado");
  RegistrarPaginaResultados(PaginaResultados::Tendencias, {});
}

// A measure with which the building would not be rated reads so in its
// column, in every row but the demand's, beside a measure that was rated.
// (The measure's slot as such a study leaves it: its demands and their
// letters, every other figure 0 and no letter.)
TEST_F(CapturasEstudioMejoras, MedidaSinCalificacionEnLaPaginaDeTendencias) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_estudio_sin_calificacion");
  RegistrarVentanaResultados();
  VentanaDeCaptura v(0);
  TResultadosT& r = *v.r;
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  for (int n : {9, 26}) ASSERT_TRUE(Pulsar(r.Medida(n).CB));
  ASSERT_TRUE(Pulsar(r.BBAnalisisPuntual));
  Edificio& e = *v.form->Gestor->GetEdificio("Viejo");
  EstudioModificaciones estudio = e.GetEstudioModificaciones();
  const auto& demandas = {&estudio.DemandaTotal(), &estudio.DemandaCale(), &estudio.DemandaRef()};
  const auto& letrasDemanda = {&estudio.LetraDemandaCalefaccion(), &estudio.LetraDemandaRefrigeracion()};
  for (int b = 0; b < EstudioModificaciones::NumBloques; ++b)
    if (EstudioModificaciones::EsBloqueTexto(b)) {
      if (std::find(letrasDemanda.begin(), letrasDemanda.end(), &estudio.Textos(b)) == letrasDemanda.end())
        estudio.Textos(b)[26] = EstudioMejoras::kSinCalificacion;
    } else if ((b < 41 || b > 43) &&
               std::find(demandas.begin(), demandas.end(), &estudio.Reales(b)) == demandas.end()) {
      estudio.Reales(b)[26] = 0.0f;
    }
  e.SetEstudioModificaciones(estudio);
  for (int n : {1, 9, 26}) e.SellarCasoEstudio(n);
  r.MostrarResultadosTendencias(r.TipoDatosPaginaTendencias());
  EXPECT_EQ(r.Medida(26).LL->Caption(), "Sin calificación");
  EXPECT_NE(r.Medida(9).LL->Caption(), "Sin calificación");
  EXPECT_NE(r.Medida(9).LL->Caption(), "----");
  ui::prueba::Capturar(r, "resultados_estudio_sin_calificacion");
  // Its demand is no rating: that row shows it.
  ASSERT_TRUE(ElegirItem(r.RGTipoDatosMejoraDemanda, 0));
  EXPECT_EQ(r.Medida(26).LL->Caption(), reglas_mejoras::TextoNumero(estudio.DemandaTotal()[26]));
  ui::prueba::Capturar(r, "resultados_estudio_sin_calificacion_demanda");
  RegistrarPaginaResultados(PaginaResultados::Tendencias, {});
}

}  // namespace
}  // namespace resultados_prueba
