// The quick generator at every size its edits offer: every use it builds (a
// house, a block, a dwelling in a block, and every tertiary activity of its
// own list), floors from a flat's to the largest the edit takes, mean
// heights of a flat, an office and a hall, the floor and the volume typed
// in either order into the box as it first opens, and every installation
// kind it offers in turn. Each building is made with no refusal, and
// "Certificación" asks nothing of it; a sample that holds every use, every
// floor and every height is certified, saved, reopened and certified again
// with the same letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/motor.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/main/reglas.h"
#include "app/ui/main/tests/asistente_prueba.h"
#include "platform/rtl/numeros.h"

namespace principal::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

// The floors (m²) and mean heights (m) of the matrix, the floors up to the
// largest its edit takes.
constexpr double kSuelos[] = {50, 500, 1300, 2000, 5000, 20000, 100000, 900000};
constexpr int kNumSuelos = static_cast<int>(std::size(kSuelos));
constexpr double kAlturas[] = {2.5, 3, 6};

// A use of the generator: the item of the main window's list, and for a
// tertiary building the activity of the box's own list.
struct Uso {
  int indice;
  std::string criterio;  // empty for a residential use
  std::string Nombre() const { return listas_titulo::Usos[static_cast<std::size_t>(indice)] + (criterio.empty() ? "" : ", " + criterio); }
};

// Every use the generator builds: the three residential ones of the main
// window's list, then every activity of the box's hot-water list, each on
// a tertiary use of the main list in turn.
std::vector<Uso> UsosDelAsistente() {
  std::vector<Uso> u = {{0, ""}, {1, ""}, {2, ""}};
  const int terciarios = static_cast<int>(listas_titulo::Usos.size()) - 3;
  for (std::size_t a = 0; a < asistente::kCriteriosACS.size(); ++a)
    u.push_back({3 + static_cast<int>(a) % terciarios, asistente::kCriteriosACS[a]});
  return u;
}

// The figures a certifier types for a building of `suelo` m² and `altura` m
// of mean height: up to 1 300 m² on one storey, then storeys of 1 000 m²,
// at most twenty of them (larger storeys beyond 20 000 m²);
// the slab and the roof the storey's floor, four facades of a square plan
// each a quarter of its outline times the building's height, two windows
// of type 1 on the south.
struct Medidas {
  std::string volumen, suelo, losa, fachada;
  int viviendas = 1;
};
Medidas MedidasDe(double suelo, double altura) {
  const double plantas = suelo <= 1300 ? 1 : std::min(20.0, std::round(suelo / 1000));
  const double planta = suelo / plantas;
  // As typed: to the tenth the edits keep, with no trailing zeros.
  const auto texto = [](double v) { return rtl::FormatShortest(std::round(v * 10) / 10, ','); };
  Medidas m;
  m.suelo = texto(suelo);
  m.volumen = texto(suelo * altura);
  m.losa = texto(planta);
  m.fachada = texto(std::sqrt(planta) * altura * plantas);
  // A dwelling of the block each 100 m², as many as the count takes.
  m.viviendas = std::clamp(static_cast<int>(suelo / 100), 1, static_cast<int>(rangos::RangoDeClave("Entero1")->maximo));
  return m;
}

class AsistenteDeCualquierTamano : public AsistenteTest {
 protected:
  void SetUp() override {
    AsistenteTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_FALSE(CarpetaCompletaDelPrograma().empty()) << "Faltan las tablas en " << PV_BIN_DIR;
    motor_.emplace();
    Abrir(CarpetaCompletaDelPrograma());
    host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) { return rtl::PrimerBoton(m.botones); };
  }
  void TearDown() override {
    AsistenteTest::TearDown();
    motor_.reset();
  }

  // The word that takes an unusual height or slab.
  static bool PalabraQueToma(const rtl::RecordingHost::MensajeMostrado& m) {
    return m.titulo == "AVISO" && m.texto.find("se toma tal cual y se calculará así") != std::string::npos;
  }

  // Typed and left: the boxes it gave but the word that takes an unusual
  // height or slab ("se toma tal cual y se calculará así").
  std::vector<std::string> Teclear(ui::TEdit* e, const std::string& texto) {
    host.mensajes.clear();
    if (!Escribir(e, texto)) return {e->Name() + ": no se teclea"};
    Salir(e);
    std::vector<std::string> cajas;
    for (const auto& m : host.mensajes)
      if (!PalabraQueToma(m)) cajas.push_back(e->Name() + ": " + m.texto);
    if (e->Text() != texto) cajas.push_back(e->Name() + " muestra «" + e->Text() + "», no «" + texto + "»");
    return cajas;
  }

  // The building of `uso` made through the box at `suelo` m² and `altura`
  // m, the floor typed before the volume or after it, with the `instalacion`-th
  // kind the box offers (in turn over the individual and collective ones),
  // in a new project, the box as it first opens (100 m², 300 m³): what
  // went wrong on the way, empty when it was made with no refusal.
  std::vector<std::string> Hacer(const Uso& uso, double suelo, double altura, bool sueloPrimero, int instalacion) {
    Abrir(CarpetaCompletaDelPrograma());
    std::vector<std::string> fallos;
    const auto anadir = [&](std::vector<std::string> v) { fallos.insert(fallos.end(), v.begin(), v.end()); };
    Ver(form->TabSheet5);
    if (form->CBUso->ItemIndex() != uso.indice && !ElegirItem(form->CBUso, uso.indice)) return {"no se elige el uso"};
    // A tertiary project that already draws its activity's hot water.
    if (!uso.criterio.empty()) {
      DatosGenerales d = Activo().GetDatosGenerales();
      d.CriterioACS = uso.criterio;
      Activo().SetDatosGenerales(d);
    }
    host.mensajes.clear();
    if (!Pulsar(form->SpeedButton16)) return {"no se abre el asistente"};
    const Medidas m = MedidasDe(suelo, altura);
    if (sueloPrimero) {
      anadir(Teclear(form->ESAcond_2, m.suelo));
      anadir(Teclear(form->EVAcond_2, m.volumen));
    } else {
      anadir(Teclear(form->EVAcond_2, m.volumen));
      anadir(Teclear(form->ESAcond_2, m.suelo));
    }
    anadir(Teclear(form->ASUELOTE1_2, m.losa));
    anadir(Teclear(form->ACUBIERTAH1_2, m.losa));
    for (int o : {0, 1, 3, 5}) anadir(Teclear(form->AMURO[o], m.fachada));
    anadir(Teclear(form->ENHUECO[0][3], "2"));
    // The kinds the box offers: the individual ones, then (but for a house)
    // the collective ones.
    const bool unifamiliar = uso.indice == 0;
    const std::vector<std::string> individuales =
        asistente::TiposInstalacionAsistente(listas_titulo::Usos[0], true, false).items;
    const std::vector<std::string> colectivas =
        asistente::TiposInstalacionAsistente(listas_titulo::Usos[1], false, true).items;
    const int kinds = static_cast<int>(individuales.size() + (unifamiliar ? 0 : colectivas.size()));
    const int k = instalacion % kinds;
    const bool colectiva = k >= static_cast<int>(individuales.size());
    if (!unifamiliar && !Pulsar(colectiva ? form->RadioButton3 : form->RadioButton1)) return {"no se elige la modalidad"};
    const std::string tipo = colectiva ? colectivas[k - individuales.size()] : individuales[k];
    if (!ElegirItem(form->CBInstalacion, tipo)) return {"no se elige «" + tipo + "»"};
    if (form->ENVBloque_2->Showing()) anadir(Teclear(form->ENVBloque_2, std::to_string(m.viviendas)));
    if (!uso.criterio.empty() && !ElegirItem(form->CBCriterioACS, uso.criterio))
      return {"no se elige «" + uso.criterio + "»"};
    host.mensajes.clear();
    if (!Pulsar(form->BitBtnBaseDatos)) return {"no se pulsa «Aceptar»"};
    // A figure the box opened with (its 300 m³ kept for a 50 m² hall) was
    // not typed: the word for its pair is said here, once, and taken.
    int palabras = 0;
    for (const auto& c : host.mensajes)
      if (PalabraQueToma(c) && ++palabras == 1) continue;
      else if (c.botones != rtl::Botones::YesNo) fallos.push_back("Aceptar: " + c.texto);
    if (form->GBMagico->Visible()) {
      fallos.push_back("el edificio no se construye");
      Pulsar(form->BitBtn8);
      return fallos;
    }
    // The gate of "Certificación": its tab's check, then the check before the run.
    for (const motor::Rechazo& r : RechazosCertificacion(Activo(), form->CBUso->ItemIndex()))
      fallos.push_back("Certificación: " + r.motivo);
    for (const motor::Rechazo& r : motor::RechazosAntesDeCalcular(Activo()))
      fallos.push_back("antes del cálculo: " + r.sistema + " · " + r.campo + ": " + r.motivo);
    return fallos;
  }

  // The base building certified: its letters, empty when it did not certify.
  std::string Letras() {
    host.Limpiar();
    Certificacion c;
    const Certificacion::Resultado r = c.CertificarVariantes();
    EXPECT_EQ(r, Certificacion::Resultado::Completa) << ::testing::PrintToString(host.Textos());
    if (r != Certificacion::Resultado::Completa) return "";
    EXPECT_TRUE(form->Gestor->ActivarEdificio("Viejo"));
    const BaseCalculo& b = Activo().GetCalculo()->Base();
    return b.LetraEPriNoRTotales + b.LetraEmisionesTotales + b.LetraEPriNoRCalefaccion + b.LetraEPriNoRRefrigeracion +
           b.LetraEPriNoRACS + b.LetraEmisionesCalefaccion + b.LetraEmisionesRefrigeracion + b.LetraEmisionesACS +
           b.LetraDemandaCalefaccion + b.LetraDemandaRefrigeracion;
  }

  std::optional<MotorCalculoActual> motor_;
};

std::string Nombre(const Uso& u, double suelo, double altura, bool sueloPrimero) {
  return u.Nombre() + ", " + rtl::FormatShortest(suelo, ',') + " m², " + rtl::FormatShortest(altura, ',') + " m, " +
         (sueloPrimero ? "suelo y volumen" : "volumen y suelo");
}

// Every use × floor × height × order, made through the box: nothing refused
// on the way, nothing asked by the gate.
TEST_F(AsistenteDeCualquierTamano, CadaUsoSueloAlturaYOrdenSeConstruyeYPasaLaPuerta) {
  const std::vector<Uso> usos = UsosDelAsistente();
  ASSERT_EQ(usos.size(), 3 + asistente::kCriteriosACS.size());
  // A volume past what its edit takes makes no building the box offers.
  const double volumenMaximo = rangos::RangoDeClave("Volumen")->maximo;
  std::vector<std::string> fallos;
  int hechos = 0, instalacion = 0, fuera = 0;
  for (const Uso& u : usos)
    for (double suelo : kSuelos)
      for (double altura : kAlturas)
        for (bool sueloPrimero : {true, false}) {
          if (suelo * altura > volumenMaximo) {
            ++fuera;
            continue;
          }
          for (const std::string& f : Hacer(u, suelo, altura, sueloPrimero, instalacion++))
            fallos.push_back(Nombre(u, suelo, altura, sueloPrimero) + ": " + f);
          ++hechos;
        }
  EXPECT_EQ(hechos + fuera, static_cast<int>(usos.size() * kNumSuelos * 3 * 2));
  EXPECT_EQ(fuera, static_cast<int>(usos.size() * 2)) << "only 900 000 m² at 6 m";
  std::string t;
  for (std::size_t i = 0; i < fallos.size() && i < 6000; ++i) t += "\n  " + fallos[i];
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " fallos:" << t;
}

// A sample holding every use, every floor and every height (the i-th use
// at the i-th floor and height, in both orders by turns), certified, saved,
// reopened and certified again: the same letters.
TEST_F(AsistenteDeCualquierTamano, UnaMuestraSeCertificaYReabreConLasMismasLetras) {
  const std::vector<Uso> usos = UsosDelAsistente();
  std::set<double> suelos, alturas;
  for (std::size_t i = 0; i < usos.size(); ++i) {
    const double suelo = kSuelos[i % kNumSuelos], altura = kAlturas[i % 3];
    const bool sueloPrimero = i % 2 == 0;
    const std::string nombre = Nombre(usos[i], suelo, altura, sueloPrimero);
    SCOPED_TRACE(nombre);
    ASSERT_LE(suelo * altura, rangos::RangoDeClave("Volumen")->maximo);
    const std::vector<std::string> fallos = Hacer(usos[i], suelo, altura, sueloPrimero, static_cast<int>(i));
    EXPECT_EQ(fallos, std::vector<std::string>{});
    if (!fallos.empty()) continue;
    const std::string letras = Letras();
    ASSERT_FALSE(letras.empty());
    const fs::path fichero = CarpetaCompletaDelPrograma() / "proyectos" / ("tamano_" + std::to_string(i) + ".xml");
    host.Limpiar();
    host.FicheroGuardar(fichero.string());
    ASSERT_TRUE(Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::is_regular_file(fichero)) << ::testing::PrintToString(host.Textos());
    host.Limpiar();
    host.FicheroAbrir(fichero.string());
    ASSERT_TRUE(Pulsar(form->SBAbrir));
    // A hall's height is named at the opening, and taken; nothing else is.
    const std::vector<std::string> abrir = host.Textos();
    if (altura > 5) {
      ASSERT_EQ(abrir.size(), 1u) << ::testing::PrintToString(abrir);
      EXPECT_NE(abrir.front().find("la altura libre media pasa de 5 m"), std::string::npos) << abrir.front();
      EXPECT_NE(abrir.front().find("se ha leído tal cual"), std::string::npos) << abrir.front();
    } else {
      EXPECT_EQ(abrir, std::vector<std::string>{});
    }
    EXPECT_EQ(Letras(), letras);
    suelos.insert(suelo);
    alturas.insert(altura);
  }
  EXPECT_EQ(suelos.size(), std::size(kSuelos));
  EXPECT_EQ(alturas.size(), 3u);
}

// The hot water of the buildings the box makes is held by what it
// proposes, at every size: an office of «Terciario 12h Carga interna Media»
// (50 000 m² and 150 000 m³ among the sizes) with the box's own kind, an
// electric store, and the same building drawing a hospital's hot water with
// each kind the box offers in turn, every kind at 50 000 m². Each
// certifies with no word of a store that misses its temperature and none
// of its draw left to the default equipment.
TEST_F(AsistenteDeCualquierTamano, ElAcsQueProponeSeSostieneATodoTamano) {
  constexpr int kOficina = 7;
  ASSERT_EQ(listas_titulo::Usos[kOficina], "Terciario 12h Carga interna Media");
  std::vector<double> suelos(std::begin(kSuelos), std::end(kSuelos));
  suelos.push_back(50000);
  std::sort(suelos.begin(), suelos.end());
  // The box's own kind, an electric store, among its individual ones.
  const std::vector<std::string> individuales =
      asistente::TiposInstalacionAsistente(listas_titulo::Usos[0], true, false).items;
  const int termo = static_cast<int>(std::find(individuales.begin(), individuales.end(), "1 Termo electrico") -
                                     individuales.begin());
  ASSERT_LT(termo, static_cast<int>(individuales.size()));
  const int kinds = static_cast<int>(
      individuales.size() + asistente::TiposInstalacionAsistente(listas_titulo::Usos[1], false, true).items.size());
  struct Caso {
    Uso uso;
    double suelo;
    int instalacion;
  };
  std::vector<Caso> casos;
  int turno = 0;
  for (double suelo : suelos) {
    casos.push_back({{kOficina, "Oficinas"}, suelo, termo});
    casos.push_back({{kOficina, "Hospitales y clínicas"}, suelo, turno++});
    if (suelo == 50000)
      for (int k = 0; k < kinds; ++k)
        if (k != termo) casos.push_back({{kOficina, "Oficinas"}, suelo, k});
  }
  std::set<std::string> tipos;
  for (const Caso& c : casos) {
    const std::string nombre = Nombre(c.uso, c.suelo, 3, true) + ", instalación " + std::to_string(c.instalacion);
    SCOPED_TRACE(nombre);
    ASSERT_EQ(Hacer(c.uso, c.suelo, 3, true, c.instalacion), std::vector<std::string>{});
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
    tipos.insert(Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->Seleccion +
                 Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->TipoInstalacionesG);
    ASSERT_FALSE(Letras().empty());
    for (const std::string& m : host.Textos())
      EXPECT_EQ(m.find("no se consigue la temperatura mínima del ACS"), std::string::npos) << m;
    const instal::CoberturaServicio acs = instal::CoberturaServicios(Activo())[0];
    EXPECT_GT(acs.demanda, 0);
    EXPECT_EQ(acs.noCubierta, 0) << "ACS no cubierta: " << acs.Porcentaje() << " %";
  }
  EXPECT_EQ(static_cast<int>(tipos.size()), kinds) << "every kind the box offers, individual and collective";
}

// Each figure a tie binds typed first, the box just opened, at every edge
// its edit's key takes (its lowest, 1, its highest) and at a thousand times
// the design's: taken with no refusal, whatever the others hold, since a
// value of its pair would make a building of it; its pair typed next at
// 3 m of mean height (or the floor a slab or roof bounds) makes one.
TEST_F(AsistenteDeCualquierTamano, CadaCifraAtadaTecleadaPrimeroSeToma) {
  struct Atada {
    ui::TEdit* edit;
    const char* clave;
    bool positiva;
    double diseno;
  };
  const Atada atadas[] = {{form->EVAcond_2, "Volumen", true, 300},
                          {form->ESAcond_2, "Area", true, 100},
                          {form->ASUELOTE1_2, "Area", false, 100},
                          {form->ACUBIERTAH1_2, "Area", false, 100}};
  Ver(form->TabSheet5);
  int tomados = 0;
  for (const Atada& a : atadas) {
    const rangos::Rango* r = rangos::RangoDeClave(a.clave);
    ASSERT_NE(r, nullptr) << a.clave;
    for (double valor : {a.positiva ? 0.1 : 0.0, 1.0, a.diseno * 1000, static_cast<double>(r->maximo)}) {
      const std::string texto = rtl::FormatShortest(static_cast<float>(valor), ',');
      SCOPED_TRACE(a.edit->Name() + " " + texto);
      ASSERT_TRUE(Pulsar(form->SpeedButton16));
      std::vector<std::string> cajas = Teclear(a.edit, texto);
      EXPECT_EQ(cajas, std::vector<std::string>{});
      // The others typed next: the floor a third of a volume (3 m high),
      // or as large as a slab or a roof, within what its edit takes; the
      // volume three times the floor, the slab and the roof as large as it.
      const double area = rangos::RangoDeClave("Area")->maximo, volumen = rangos::RangoDeClave("Volumen")->maximo;
      const double suelo = std::clamp(a.edit == form->EVAcond_2 ? std::round(valor / 3 * 10) / 10 : valor, 0.1, area);
      std::vector<std::pair<ui::TEdit*, double>> par;
      if (a.edit != form->ESAcond_2) par.push_back({form->ESAcond_2, suelo});
      if (a.edit != form->EVAcond_2) par.push_back({form->EVAcond_2, std::min(suelo * 3, volumen)});
      for (ui::TEdit* caras : {form->ASUELOTE1_2, form->ACUBIERTAH1_2})
        if (a.edit != caras) par.push_back({caras, suelo});
      for (const auto& [e, v] : par) {
        const std::string t = rtl::FormatShortest(static_cast<float>(std::round(v * 10) / 10), ',');
        for (const std::string& c : Teclear(e, t))
          if (c.find("pero el edificio no se construye") == std::string::npos) cajas.push_back(c);
      }
      EXPECT_EQ(cajas, std::vector<std::string>{});
      const asistente::TamanoAsistente t = asistente::TamanoDelAsistente(form->LeerEntradasAsistente());
      EXPECT_TRUE(t.rotas.empty()) << t.rotas.front().motivo << " "
                                   << ::testing::PrintToString(form->LeerEntradasAsistente().superficie);
      tomados += cajas.empty();
      ASSERT_TRUE(Pulsar(form->BitBtn8));
    }
  }
  EXPECT_EQ(tomados, 16);
}

// The store is sized on the criterion the box gives: a project of offices
// made anew by the box as a hospital of 1000 m² gets the hospital's draw
// in its stores (units × store = the daily draw of an individual store),
// not the offices'.
TEST_F(AsistenteDeCualquierTamano, ElDepositoSigueAlCriterioDeLaCaja) {
  Edificio& e = Activo();
  DatosGenerales d = e.GetDatosGenerales();
  d.PerfilUso = 4;
  d.CriterioACS = "Oficinas";
  e.SetDatosGenerales(d);
  asistente::EntradasAsistente in = Entradas();
  in.usoIndice = 4;
  in.usoTexto = listas_titulo::Usos[4];
  in.superficie = in.suelo = in.cubierta = "1000";
  in.volumen = "3000";
  in.instalacion = "1 Termo electrico";
  in.criterioACS = "Oficinas";
  ASSERT_TRUE(Construir(in));
  const float oficinas = resultados::LitrosACSDiaUsados(e);
  in.criterioACS = "Hospitales y clínicas";
  ASSERT_TRUE(Construir(in));
  ASSERT_EQ(e.GetDatosGenerales().CriterioACS, "Hospitales y clínicas");
  const float hospital = resultados::LitrosACSDiaUsados(e);
  ASSERT_GT(hospital, 2 * oficinas);
  const Instalaciones& i = *e.GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_NEAR(static_cast<double>(i.Volumen) * i.NEquipos, hospital, 0.01 * hospital);
}

// Every figure of the generated installation, for every use and every
// kind the box offers it, from a floor of 0,1 m² to the 900 000 m² the
// floor's edit takes at most (the block with a dwelling each 100 m²): one
// the rule book takes. A draw past the largest store the book takes (a
// hospital of 10 000 m² draws 1 100 000 l a day) is shared by like units,
// the draw heated whole: units × store ≥ the draw's share.
TEST_F(AsistenteDeCualquierTamano, CadaCifraDeLaInstalacionEstaEnElLibroATodoTamano) {
  const double maximo = rangos::RangoDeClave("Area")->maximo;
  const std::vector<double> suelos = {0.1, 1, 10, 100, 1000, 10000, 100000, maximo};
  std::vector<std::string> fallos;
  int hechos = 0, repartidos = 0;
  for (const Uso& u : UsosDelAsistente())
    for (bool individual : {true, false}) {
      if (u.indice == 0 && !individual) continue;
      for (const std::string& tipo : asistente::TiposInstalacionAsistente(listas_titulo::Usos[static_cast<std::size_t>(
                                                                             u.indice)],
                                                                         individual, !individual)
                                         .items)
        for (double suelo : suelos) {
          Edificio& e = Activo();
          DatosGenerales d = e.GetDatosGenerales();
          d.PerfilUso = u.indice;
          e.SetDatosGenerales(d);
          asistente::EntradasAsistente in = Entradas();
          in.usoIndice = u.indice;
          in.usoTexto = listas_titulo::Usos[static_cast<std::size_t>(u.indice)];
          in.individual = individual;
          in.instalacion = tipo;
          if (!u.criterio.empty()) in.criterioACS = u.criterio;
          in.superficie = rtl::FormatShortest(static_cast<float>(suelo), ',');
          in.volumen = rtl::FormatShortest(static_cast<float>(suelo * 3), ',');
          in.suelo = in.cubierta = in.superficie;
          in.puerta = asistente::Puerta::Ninguna;
          in.viviendasBloque = std::to_string(std::max(1, static_cast<int>(suelo / 100)));
          const std::string id = u.Nombre() + ", " + tipo + (individual ? " individual, " : " colectiva, ") +
                                 in.superficie + " m²";
          host.Limpiar();
          if (!Construir(in)) {
            fallos.push_back(id + ": no se construye: " + ::testing::PrintToString(host.Textos()));
            continue;
          }
          ++hechos;
          for (const rangos::FueraDeRango& f : rangos::ValoresFueraDeRango(e))
            if (f.sistema == asistente::kSistemaAsistente) fallos.push_back(id + ": " + f.campo + ": " + f.motivo);
          const Instalaciones& i = *e.GetSistemaResidencial(0)->GetInstalaciones(0);
          // Units × store hold the share of the daily draw a store of the
          // kind holds: all of it for an individual one, half for a
          // collective one (a dwelling in a block: its block's).
          // The smallest store the book takes is no smaller than a tiny draw's.
          const double minimo = rangos::CampoDe(&Instalaciones::Volumen)->rango.minimo;
          if (u.indice != 2 && i.Volumen > minimo) {
            const double litros = resultados::LitrosACSDiaUsados(e) / (individual ? 1.0 : 2.0);
            const double guardados = static_cast<double>(i.Volumen) * i.NEquipos;
            if (std::abs(guardados - litros) > 0.01 * litros + 1)
              fallos.push_back(id + ": " + rtl::FormatShortest(static_cast<float>(guardados), ',') +
                               " l en los depósitos para " + rtl::FormatShortest(static_cast<float>(litros), ',') +
                               " l");
          }
          repartidos += i.NEquipos > 1 && !(u.indice == 1 && individual);
        }
    }
  EXPECT_GT(hechos, 1000);
  EXPECT_GT(repartidos, 0);
  std::string t;
  for (std::size_t i = 0; i < fallos.size() && i < 60; ++i) t += "\n  " + fallos[i];
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " fallos:" << t;
}

}  // namespace
}  // namespace principal::prueba
