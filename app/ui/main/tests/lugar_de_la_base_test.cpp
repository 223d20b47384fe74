// A variant stands where its base stands. On a variant the location
// controls of the "Titulo" tab show its base's place, take no edit and a
// hint on each page says why; every change of a base's place through them
// reaches every variant of its origin (their results cleared with the
// base's) and no building of another origin. Generated over every location
// control of the page and the four kinds of building of a project: the
// base, its variant, a building brought in with "Añadir" and its copy.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ui/main/tests/ventana_prueba.h"
#include "platform/rtl/numeros.h"

namespace principal::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Enfocar;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

constexpr const char* kEdificios[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3"};
// Their kinds, by the selector's item: the base, the building added (Madrid),
// the base's variant and the added building's copy.
constexpr const char* kClases[] = {"la base", "el añadido", "la variante de la base", "la copia del añadido"};

// What a building holds of its place, with the data set its postal code
// names and the zone box that decides for it.
struct Lugar {
  Localizacion l;
  std::string conjunto;
  bool caja = false;
  bool operator==(const Lugar&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Lugar& x) {
  return os << x.l.Provincia << " / " << x.l.Municipio << " / conjunto " << x.conjunto << " / " << x.l.asnm << " m / "
            << x.l.Pt << " Pa / " << x.l.ZonaClimatica << " / " << x.l.zona_radiante << " / caja "
            << (x.caja ? "sí" : "no");
}

class LugarDeLaBase : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    if (HasFatalFailure()) return;
    EdificioCorrecto();
    Ver(form->TabSheet2);  // the window shown, without its cover
    ASSERT_NO_FATAL_FAILURE(Preparar());
  }
  void TearDown() override {
    for (const char* n : {"anadido.xml", "proyecto.xml"}) {
      std::error_code ec;
      fs::remove(Ruta(n), ec);
    }
    VentanaPrincipalTest::TearDown();
  }
  static fs::path Ruta(const char* nombre) { return carpeta_ / "proyectos" / nombre; }

  // The building to add, saved alone in Madrid; then the project in
  // Sevilla, the Madrid file added to it ("Mejora_1"), "Duplicar" of the
  // base ("Mejora_2") and of the added building ("Mejora_3").
  void Preparar() {
    ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Madrid"));
    Guardar("anadido.xml");
    ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Sevilla"));
    host.Limpiar();
    host.FicheroAbrir(Ruta("anadido.xml").string());
    ASSERT_TRUE(Pulsar(form->SpeedButton4));
    ASSERT_EQ(form->Gestor->NumEdificios(), 2) << Mensajes();
    ASSERT_TRUE(form->Gestor->GetEdificio("Mejora_1")->Anadido());
    Ver(form->TabSheet2);
    for (int i : {0, 1}) {
      ASSERT_NO_FATAL_FAILURE(Elegir(i));
      ASSERT_TRUE(Pulsar(form->SBDuplicar)) << Mensajes();
    }
    ASSERT_EQ(form->Gestor->NumEdificios(), 4);
    ASSERT_EQ(Base("Mejora_2"), "Viejo");
    ASSERT_EQ(Base("Mejora_3"), "Mejora_1");
    EXPECT_EQ(Edif("Viejo").GetLocalizacion().Provincia, "Sevilla");
    EXPECT_EQ(Edif("Mejora_3").GetLocalizacion().Provincia, "Madrid");
    host.Limpiar();
  }

  std::string Mensajes() const {
    std::string t;
    for (const std::string& m : host.Textos()) t += "\n" + m;
    return t;
  }

  void Guardar(const char* nombre) {
    host.FicheroGuardar(Ruta(nombre).string());
    ASSERT_TRUE(Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::exists(Ruta(nombre))) << Mensajes();
  }

  Edificio& Edif(const char* nombre) { return *form->Gestor->GetEdificio(nombre); }

  // The slot of the base a building is rated against.
  std::string Base(const char* nombre) {
    const Edificio* b = form->Gestor->OrigenReferencia(form->Gestor->GetEdificio(nombre));
    for (const char* n : kEdificios)
      if (form->Gestor->GetEdificio(n) == b) return n;
    return "(ninguno)";
  }

  void Elegir(int i) {
    ASSERT_TRUE(ElegirItem(form->RGEdificio, i));
    ASSERT_TRUE(form->Gestor->EsActivo(kEdificios[i]));
  }

  Lugar LugarDe(const Edificio& e) const {
    Localizacion l = e.GetLocalizacion();
    l.mesmin = l.mesmax = 0;
    l.latitud = 0;  // the weather year's, read by each run
    return {l, ConjuntoDeDatos(e.GetDatosGenerales().CodigoPostal), form->ZonaModificada(e)};
  }

  // Each building's place and whether it keeps results.
  struct Estado {
    std::vector<Lugar> lugares;
    std::vector<bool> resultados;
  };
  Estado Tomar() const {
    Estado s;
    for (const char* n : kEdificios) {
      const Edificio& e = *form->Gestor->GetEdificio(n);
      s.lugares.push_back(LugarDe(e));
      s.resultados.push_back(e.TieneResultados());
    }
    return s;
  }

  // A road through the page's location controls: the controls it uses and
  // the user's action on the building shown (false when the window refuses
  // it). Each road changes the place whatever the building stands at.
  struct Camino {
    const char* nombre;
    std::vector<ui::TControl*> controles;
    std::function<bool()> hacer;
  };

  std::vector<Camino> Caminos() {
    TForm1& f = *form;
    // A store of the tab, as entering another of its edits makes it.
    const auto guardarPagina = [&f] { return Enfocar(f.EEdifTitulo); };
    const auto otroItem = [](ui::TComboBox* c) {
      const int n = c->Items->Count();
      return n > 1 && ElegirItem(c, (c->ItemIndex() + 1) % n);
    };
    const auto sinCaja = [&f] { return !f.CBZonaclimatica->Checked() || Pulsar(f.CBZonaclimatica); };
    const auto conjunto = [&f, guardarPagina] {
      const bool historico = f.EEdifCP->Text() == "-2012";
      if (!historico && !Escribir(f.EEdifCP, "-1")) return false;
      if (ElegirItem(f.CBDatabase, historico ? "Oficial" : "2012")) return guardarPagina();
      // Refused: the negative code is left as it was typed.
      Salir(f.EEdifCP);
      return false;
    };
    return {
        {"Provincia", {f.CBProvinciaxml},
         [&f] { return ElegirItem(f.CBProvinciaxml, f.CBProvinciaxml->Text() == "Burgos" ? "Soria" : "Burgos"); }},
        {"Municipio", {f.CBCiudadxml}, [&f, otroItem] { return otroItem(f.CBCiudadxml); }},
        {"a.s.n.m.", {f.CBZonaclimatica, f.Easnmxml},
         [&f, sinCaja] {
           if (!sinCaja()) return false;
           const int h = f.Gestor->activo->GetLocalizacion().asnm;
           if (!Escribir(f.Easnmxml, std::to_string(h + 37))) return false;
           Salir(f.Easnmxml);
           return true;
         }},
        {"Presión", {f.RadioButton2, f.RBPresiontotal},
         [&f] { return Pulsar(f.RadioButton2->Checked() ? f.RBPresiontotal : f.RadioButton2); }},
        {"Modificar Zona climática", {f.CBZonaclimatica}, [&f] { return Pulsar(f.CBZonaclimatica); }},
        {"Zona climática", {f.CBZonaclimatica, f.CBEZT},
         [&f, otroItem] { return (f.CBZonaclimatica->Checked() || Pulsar(f.CBZonaclimatica)) && otroItem(f.CBEZT); }},
        // A negative postal code offers the data sets: "2012" is chosen,
        // then "Oficial" again (which opens the altitude again).
        {"Conjunto de datos 2012", {f.CBDatabase}, conjunto},
        {"Conjunto de datos oficial", {f.CBDatabase}, conjunto},
    };
  }

  // The page shows building i, a variant, at its base's place, with every
  // location control closed and the hint naming its base.
  void ComprobarMostradoDeVariante(int i, const std::string& base) {
    const Edificio& b = Edif(base.c_str());
    const Localizacion l = b.GetLocalizacion();
    EXPECT_EQ(form->CBProvinciaxml->Text(), l.Provincia);
    EXPECT_EQ(form->CBCiudadxml->Text(), l.Municipio);
    // Its own postal code, which names its base's data set.
    const std::string cp = Edif(kEdificios[i]).GetDatosGenerales().CodigoPostal;
    EXPECT_EQ(form->EEdifCP->Text(), cp);
    EXPECT_EQ(ConjuntoDeDatos(cp), ConjuntoDeDatos(b.GetDatosGenerales().CodigoPostal));
    EXPECT_EQ(form->Easnmxml->Text(), rtl::NumeroATextoComa(static_cast<float>(l.asnm), 0));
    EXPECT_EQ(form->RBPresiontotal->Checked(), l.Pt != 101325);
    EXPECT_EQ(form->RadioButton2->Checked(), l.Pt == 101325);
    EXPECT_EQ(form->CBZonaclimatica->Checked(), form->ZonaModificada(b));
    EXPECT_EQ(form->EZTxml->Text(), l.ZonaClimatica);
    EXPECT_TRUE(form->EZTxml->ReadOnly());
    EXPECT_EQ(form->CBEZT->Text(), l.ZonaClimatica);
    for (const Camino& c : Caminos())
      for (ui::TControl* x : c.controles) EXPECT_FALSE(x->Enabled()) << c.nombre << " " << x->Name();
    const std::string nombre = base == "Viejo" ? "Base" : base;
    for (ui::TLabel* aviso : {form->LLugarBase, form->LLugarBaseClima}) {
      EXPECT_TRUE(ui::prueba::AlAlcance(aviso)) << aviso->Name();
      EXPECT_NE(aviso->Caption().find("«" + nombre + "»"), std::string::npos) << aviso->Caption();
    }
  }
};

TEST_F(LugarDeLaBase, CadaCaminoDelLugarLlegaALasVariantesDeSuBaseYSoloAEllas) {
  const std::vector<std::string> bases = {"Viejo", "Mejora_1", "Viejo", "Mejora_1"};
  int recorridos = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kClases[i]);
    const bool variante = bases[static_cast<std::size_t>(i)] != kEdificios[i];
    ASSERT_NO_FATAL_FAILURE(Elegir(i));
    for (const Camino& c : Caminos()) {
      SCOPED_TRACE(c.nombre);
      for (const char* n : kEdificios) Edif(n).MarcarConResultados();
      const Estado antes = Tomar();
      host.Limpiar();
      if (variante) {
        // No second place: nothing to click, and nothing moves.
        ASSERT_NO_FATAL_FAILURE(ComprobarMostradoDeVariante(i, bases[static_cast<std::size_t>(i)]));
        EXPECT_FALSE(c.hacer());
        const Estado despues = Tomar();
        EXPECT_EQ(despues.lugares, antes.lugares);
        EXPECT_EQ(despues.resultados, antes.resultados);
        continue;
      }
      for (ui::TControl* x : c.controles) EXPECT_TRUE(x->Enabled()) << x->Name();
      EXPECT_FALSE(form->LLugarBase->Visible());
      EXPECT_FALSE(form->LLugarBaseClima->Visible());
      ASSERT_TRUE(c.hacer()) << Mensajes();
      ++recorridos;
      const Estado despues = Tomar();
      // The base moved; every building of its origin stands with it and
      // keeps results only if the base does; the others did not move.
      EXPECT_NE(despues.lugares[static_cast<std::size_t>(i)], antes.lugares[static_cast<std::size_t>(i)]);
      for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(kEdificios[k]);
        if (bases[k] == kEdificios[i]) {
          EXPECT_EQ(despues.lugares[k], despues.lugares[static_cast<std::size_t>(i)]);
          EXPECT_EQ(despues.resultados[k], despues.resultados[static_cast<std::size_t>(i)]);
        } else {
          EXPECT_EQ(despues.lugares[k], antes.lugares[k]);
          EXPECT_TRUE(despues.resultados[k]);
        }
      }
    }
  }
  EXPECT_EQ(recorridos, 2 * static_cast<int>(Caminos().size()));
  // Every variant shows its base's place as it now stands.
  for (int i : {2, 3}) {
    ASSERT_NO_FATAL_FAILURE(Elegir(i));
    ComprobarMostradoDeVariante(i, bases[static_cast<std::size_t>(i)]);
  }
  // Saved and opened again: nothing to name, every variant where its base is.
  ASSERT_NO_FATAL_FAILURE(Guardar("proyecto.xml"));
  ASSERT_TRUE(form->NuevoProyecto());
  host.Limpiar();
  host.FicheroAbrir(Ruta("proyecto.xml").string());
  ASSERT_TRUE(Pulsar(form->SBAbrir));
  EXPECT_EQ(Mensajes().find("no está donde su edificio base"), std::string::npos) << Mensajes();
  EXPECT_EQ(form->Gestor->NumEdificios(), 4);
  for (int i : {2, 3}) EXPECT_TRUE(Edif(kEdificios[i]).MismoLugar(Edif(bases[static_cast<std::size_t>(i)].c_str())));
}

// "Borrar" of the base while an added building follows it: the added
// building is "Viejo", and the project's zone box and pressure are its own.
TEST_F(LugarDeLaBase, BorrarLaBaseTraeLaCajaYLaPresionDelAnadido) {
  // The added building at its altitude's pressure with its zone chosen by
  // hand; the base at the standard pressure with the box unticked.
  ASSERT_NO_FATAL_FAILURE(Elegir(1));
  ASSERT_TRUE(Pulsar(form->RBPresiontotal));
  ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
  const Localizacion anadido = Edif("Mejora_1").GetLocalizacion();
  ASSERT_NE(anadido.Pt, 101325);
  ASSERT_NO_FATAL_FAILURE(Elegir(0));
  EXPECT_FALSE(form->CBZonaclimatica->Checked());
  EXPECT_TRUE(form->RadioButton2->Checked());
  // The base's variant first, then the base: the added building comes in.
  ASSERT_NO_FATAL_FAILURE(Elegir(2));
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->SBBorrar));
  ASSERT_NO_FATAL_FAILURE(Elegir(0));
  ASSERT_NE(form->Gestor->GetEdificio("Mejora_2"), nullptr);
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->SBBorrar));
  ASSERT_EQ(form->Gestor->NumEdificios(), 2);
  EXPECT_EQ(Edif("Viejo").GetLocalizacion(), anadido);
  EXPECT_EQ(Edif("Viejo").Origen(), 0);
  EXPECT_TRUE(form->Marcado("CBZonaclimatica"));
  EXPECT_TRUE(form->CBZonaclimatica->Checked());
  EXPECT_TRUE(form->RBPresiontotal->Checked());
  EXPECT_TRUE(form->Marcado("RBPresiontotal"));
  // Its copy is the base's variant, where it is.
  EXPECT_EQ(Base("Mejora_1"), "Viejo");
  EXPECT_TRUE(Edif("Mejora_1").MismoLugar(Edif("Viejo")));
  ASSERT_NO_FATAL_FAILURE(Elegir(1));
  EXPECT_TRUE(form->CBZonaclimatica->Checked());
  ASSERT_NO_FATAL_FAILURE(Elegir(0));
  EXPECT_TRUE(form->CBZonaclimatica->Checked());
  EXPECT_TRUE(form->CBEZT->Enabled());
}

// A variant's postal code is its own while its base's names no data set; a
// data set's mark typed on it is refused with one box; the base's data set
// reaches it, and leaves it with the base's code.
TEST_F(LugarDeLaBase, UnaVarianteTieneSuCodigoPostalPeroElConjuntoDeSuBase) {
  ASSERT_NO_FATAL_FAILURE(Elegir(2));
  ASSERT_TRUE(Escribir(form->EEdifCP, "41013"));
  ASSERT_TRUE(Enfocar(form->EEdifTitulo));
  EXPECT_EQ(Edif("Mejora_2").GetDatosGenerales().CodigoPostal, "41013");
  const std::string deLaBase = Edif("Viejo").GetDatosGenerales().CodigoPostal;
  EXPECT_NE(deLaBase, "41013");
  host.Limpiar();
  ASSERT_TRUE(Escribir(form->EEdifCP, "-2012"));
  EXPECT_FALSE(form->CBDatabase->Visible());
  ASSERT_TRUE(Enfocar(form->EEdifTitulo));
  ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
  EXPECT_NE(host.mensajes[0].texto.find("el conjunto de datos climáticos de una variante es el de su edificio base"),
            std::string::npos)
      << host.mensajes[0].texto;
  EXPECT_EQ(form->EEdifCP->Text(), "41013");
  EXPECT_EQ(Edif("Mejora_2").GetDatosGenerales().CodigoPostal, "41013");
  // The base on the data set of 2012: its variant with it, its code then
  // the mark; back on the official set, the variant takes the base's code.
  ASSERT_NO_FATAL_FAILURE(Elegir(0));
  ASSERT_TRUE(Escribir(form->EEdifCP, "-1"));
  ASSERT_TRUE(ElegirItem(form->CBDatabase, "2012"));
  ASSERT_TRUE(Enfocar(form->EEdifTitulo));
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().CodigoPostal, "-2012");
  EXPECT_EQ(Edif("Mejora_2").GetDatosGenerales().CodigoPostal, "-2012");
  EXPECT_NE(Edif("Mejora_3").GetDatosGenerales().CodigoPostal, "-2012");
  ASSERT_NO_FATAL_FAILURE(Elegir(2));
  EXPECT_FALSE(form->EEdifCP->Enabled());
  EXPECT_EQ(form->EEdifCP->Text(), "-2012");
  ASSERT_NO_FATAL_FAILURE(Elegir(0));
  ASSERT_TRUE(ElegirItem(form->CBDatabase, "Oficial"));
  ASSERT_TRUE(Enfocar(form->EEdifTitulo));
  EXPECT_EQ(Edif("Mejora_2").GetDatosGenerales().CodigoPostal, Edif("Viejo").GetDatosGenerales().CodigoPostal);
  ASSERT_NO_FATAL_FAILURE(Elegir(2));
  EXPECT_TRUE(form->EEdifCP->Enabled());
}

class CapturasLugarDeLaBase : public LugarDeLaBase {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    LugarDeLaBase::SetUp();
  }
};

// The building and climate page of each kind of building.
TEST_F(CapturasLugarDeLaBase, PaginaDelLugarDeCadaEdificio) {
  const char* capturas[] = {"titulo_lugar_base", "titulo_lugar_anadido", "titulo_lugar_variante",
                            "titulo_lugar_copia_anadido"};
  // The added building at its altitude's pressure: the copy shows it.
  ASSERT_NO_FATAL_FAILURE(Elegir(1));
  ASSERT_TRUE(Pulsar(form->RBPresiontotal));
  for (int i = 0; i < 4; ++i) {
    ASSERT_NO_FATAL_FAILURE(Elegir(i));
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    form->PageControl3->SetActivePage(form->TabSheet2);
    EXPECT_TRUE(ui::prueba::EnVista(form->LLugarBaseClima->Widget(), form->Widget()) || i < 2) << kClases[i];
    ASSERT_FALSE(ui::prueba::Capturar(*form, capturas[i]).empty());
  }
}

}  // namespace
}  // namespace principal::prueba
