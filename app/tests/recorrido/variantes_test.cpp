// The road of a certifier who studies improvements, through the real
// windows: the residential block opened, "Duplicar" twice, a better wall in
// the first variant and better glazing in the second, each with its name
// and description on "Definición"; "Certificación" certifies the three, the
// results window's selector shows each one's letters and figures and
// "Comparación" sets them side by side; "Guardar" writes their measures and
// "Abrir" brings them back; "Borrar" takes one away and leaves the others as
// they were; "Imprimir" writes the certificate of the building the window
// shows; the official file and "Añadir" carry the variants too.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/ui/results/reglas_visitas.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

constexpr const char* kNombres[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
constexpr const char* kMuro = "MuroExt2";  // a wall without layers, U 1,69 in the file
constexpr const char* kEditUMuro = "UMURO2";

// The improvement texts the user types on "Definición".
struct TextosMejora {
  const char* nombre;
  const char* descripcion;
};
constexpr TextosMejora kFachada{"Aislamiento de fachada", "Trasdosado interior con 8 cm de lana mineral"};
constexpr TextosMejora kVentanas{"Ventanas de baja emisividad", "Vidrio doble bajo emisivo en el salón"};

// The content of the first element of each name in turn, one inside the
// other ("" when one is missing).
std::string Dentro(std::string texto, const std::vector<std::string>& camino) {
  for (const std::string& e : camino) {
    const std::size_t a = texto.find("<" + e + ">");
    const std::size_t b = a == std::string::npos ? a : texto.find("</" + e + ">", a);
    if (b == std::string::npos) return "";
    texto = texto.substr(a + e.size() + 2, b - a - e.size() - 2);
  }
  return texto;
}

class RecorridoVariantes : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    fichero = CopiarFixture("bloque_viviendas.xml", "variantes.xml");
    nuevo = carpeta / "proyectos" / "variantes_mejoras.xml";
    for (const char* ext : {".xml", ".pdf"}) fs::remove(fs::path(nuevo).replace_extension(ext));
    AbrirConBoton(fichero);
    ASSERT_TRUE(host.mensajes.empty()) << Mensajes();
    ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "SI");
  }

  GestorEdifActivo& Gestor() { return *form->Gestor; }
  Edificio& Edif(const char* nombre) { return *Gestor().GetEdificio(nombre); }
  float UMuro(const char* edificio) {
    return Edif(edificio).GetComposicion(editor::ElementoDeClave(kMuro)->slot)->U;
  }
  float UVidrio(const char* edificio) { return Edif(edificio).GetHuecos(0)->U_cristal_W_m2K; }

  // The main window's building selector, as the user clicks it.
  void ElegirEdificio(int i) {
    ASSERT_TRUE(ElegirItem(form->RGEdificio, i));
    ASSERT_TRUE(Gestor().EsActivo(kNombres[i])) << Gestor().NombreActivo();
  }

  // The building editor opened from the main window's tab, `editar` run in
  // it, then back to "Titulo".
  void EnEditor(const std::function<void(TDefEdificio&)>& editar) {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      editar(ed);
      ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEdificio));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"DefEdificio"}));
  }

  // "Definición" of the active variant: its name and description typed.
  void EscribirMejora(const TextosMejora& t) {
    ASSERT_FALSE(form->PanelBase->Visible());
    ASSERT_TRUE(form->Edit1->Visible());
    ASSERT_TRUE(Escribir(form->Edit1, t.nombre));
    Salir(form->Edit1);
    ASSERT_TRUE(Escribir(form->MemoDescripcion, t.descripcion));
    Salir(form->MemoDescripcion);
  }

  // "Definición" for building i of the main window's selector: the name and
  // description it shows; back to "Titulo" afterwards.
  std::pair<std::string, std::vector<std::string>> Definicion(int i) {
    EXPECT_TRUE(ElegirPagina(form->TBDefinicionD));
    EXPECT_TRUE(ElegirItem(form->RGEdificio, i));
    EXPECT_TRUE(Gestor().EsActivo(kNombres[i])) << Gestor().NombreActivo();
    std::pair<std::string, std::vector<std::string>> d{form->Edit1->Text(), form->MemoDescripcion->Lines->Vector()};
    EXPECT_EQ(form->PanelBase->Visible(), i == 0);
    EXPECT_TRUE(ElegirPagina(form->TSTituloAutor));
    return d;
  }

  // What the variant holds of its improvement texts.
  void EsperarMejora(const char* edificio, const TextosMejora& t) {
    const DatosGenerales d = Edif(edificio).GetDatosGenerales();
    EXPECT_EQ(d.MedidaMejora, t.nombre) << edificio;
    EXPECT_EQ(d.Memo[0][0], t.descripcion) << edificio;
  }

  // "Certificación" from the main window's tab; `en` runs in the results
  // window, which is left for "Titulo" afterwards.
  void Certificar(const std::function<void(TResultadosT&)>& en) {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      en(r);
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados().front(), "ResultadosT");
  }

  // Every building through the results window's selector: the figures it
  // shows, checked against the block of the building made active.
  std::vector<Figuras> LeerCadaEdificio(TResultadosT& r, int edificios) {
    std::vector<Figuras> f;
    EXPECT_TRUE(r.RGEdificio->Visible());
    EXPECT_EQ(r.RGEdificio->Items->Count(), edificios);
    const int principal = form->RGEdificio->ItemIndex();
    for (int i = 0; i < edificios; ++i) {
      EXPECT_TRUE(ElegirItem(r.RGEdificio, i));
      EXPECT_TRUE(Gestor().EsActivo(kNombres[i])) << Gestor().NombreActivo();
      // Visits and observations belong to the base; the main window's
      // selector keeps its own choice.
      EXPECT_EQ(r.TabSheet23->TabVisible(), i == 0) << kNombres[i];
      EXPECT_EQ(form->RGEdificio->ItemIndex(), principal) << kNombres[i];
      f.push_back(Leer(r));
      const BaseCalculo b = Activo().GetCalculo()->Base();
      EXPECT_EQ(f.back().calefaccion,
                b.LetraDemandaCalefaccion + " " + reglas_resultados::NumeroEtiqueta(b.DemandaCalefaccion[0], 2))
          << kNombres[i];
      EXPECT_EQ(f.back().emisiones,
                b.LetraEmisionesTotales + " " + reglas_resultados::NumeroEtiqueta(b.EmisionesTotales, 2))
          << kNombres[i];
      EXPECT_EQ(f.back().primaria,
                b.LetraEPriNoRTotales + " " + reglas_resultados::NumeroEtiqueta(b.EPriNoRTotales, 2))
          << kNombres[i];
    }
    EXPECT_TRUE(ElegirItem(r.RGEdificio, 0));
    return f;
  }

  // "Comparación": one bar per building with the heating demand and the
  // emissions the summary showed, and the rating column with their letters.
  void EsperarComparacion(TResultadosT& r, const std::vector<Figuras>& f) {
    ASSERT_TRUE(r.TSComparacion->TabVisible());
    ASSERT_TRUE(ElegirPagina(r.TSComparacion));
    ASSERT_EQ(r.RGTipoResul->ItemIndex(), 4);  // "Emisiones CO2"
    ASSERT_EQ(r.RGTipoValor->ItemIndex(), 0);
    const std::size_t n = f.size();
    ui::TChartSeries* demanda = r.ChartDemandaCale->Series(0);
    ui::TChartSeries* total = r.ChartEmisionesTotales->Series(0);
    ASSERT_EQ(demanda->Count(), static_cast<int>(n));
    ASSERT_EQ(total->Count(), static_cast<int>(n));
    const std::array<ui::TLabel*, 3> lineas = {r.LabelLetraActual, r.LabelLetraMejorado1, r.LabelLetraMejorado2};
    for (std::size_t i = 0; i < n; ++i) {
      const int k = static_cast<int>(i);
      EXPECT_NEAR(demanda->YValue(k), Numero(f[i].calefaccion), 0.006) << kNombres[i];
      EXPECT_NEAR(total->YValue(k), Numero(f[i].emisiones), 0.006) << kNombres[i];
      EXPECT_TRUE(lineas[i]->Visible()) << kNombres[i];
      // The base named as the main window's list names it.
      EXPECT_EQ(lineas[i]->Caption(), (i == 0 ? std::string("Base") : std::string(kNombres[i])) + ": " +
                                          f[i].emisiones);
    }
    for (std::size_t i = n; i < lineas.size(); ++i) EXPECT_FALSE(lineas[i]->Visible()) << i;
  }

  // "Duplicar" twice, a better wall in Mejora_1 and better glazing in
  // Mejora_2 through the building editor, and their names and descriptions
  // on "Definición", as the user does it.
  void CrearMejoras() {
    uMuroBase = UMuro("Viejo");
    uVidrioBase = UVidrio("Viejo");
    ASSERT_GT(uMuroBase, 1.0f);
    ASSERT_GT(uVidrioBase, 3.0f);

    // --- "Duplicar" twice: the selector shows the three buildings ----------------------------
    EXPECT_FALSE(form->RGEdificio->Visible());
    EXPECT_FALSE(form->SBBorrar->Enabled());
    for (int i = 1; i <= 2; ++i) {
      ASSERT_TRUE(Pulsar(form->SBDuplicar));
      EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
      EXPECT_EQ(Gestor().NumEdificios(), i + 1);
      EXPECT_TRUE(Gestor().EsActivo(kNombres[i]));
      EXPECT_EQ(form->RGEdificio->ItemIndex(), i);
    }
    EXPECT_EQ(form->RGEdificio->Items->Vector(), (std::vector<std::string>{"Base", "Mejora_1", "Mejora_2"}));
    EXPECT_TRUE(form->RGEdificio->Visible());
    EXPECT_TRUE(form->SBBorrar->Enabled());
    EXPECT_TRUE(form->SBDuplicar->Enabled());
    EXPECT_TRUE(form->TSComparacion->TabVisible());
    EXPECT_TRUE(form->ProyectoModificado());

    // --- A better wall in Mejora_1, better glazing in Mejora_2 --------------------------------
    ElegirEdificio(1);
    EnEditor([&](TDefEdificio& ed) {
      if (ed.PageControl4->ActivePage() != ed.TSMuros) {
        ASSERT_TRUE(ElegirPagina(ed.TSMuros));
      }
      TeclearUMuro(ed, kEditUMuro, "0,3");
    });
    ElegirEdificio(2);
    EnEditor([&](TDefEdificio& ed) {
      ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
      ASSERT_EQ(ed.Buscar<ui::TEdit>("ENombreGrupo")->Text(), "Ventana salón");
      ASSERT_TRUE(ElegirItem(ed.CBCristal, 5));  // "Otros": the U is the user's
      ui::TEdit* u = ed.Buscar<ui::TEdit>("EUCRISTAL");
      ASSERT_TRUE(Escribir(u, "1,1"));
      Salir(u);
    });
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    EXPECT_FLOAT_EQ(UMuro("Mejora_1"), 0.3f);
    EXPECT_FLOAT_EQ(UVidrio("Mejora_2"), 1.1f);
    for (const char* n : {"Viejo", "Mejora_2"}) EXPECT_FLOAT_EQ(UMuro(n), uMuroBase) << n;
    for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_FLOAT_EQ(UVidrio(n), uVidrioBase) << n;

    // --- Their names and descriptions on "Definición" ----------------------------------------
    ElegirEdificio(1);
    ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
    EXPECT_EQ(form->TabSheet8->Caption(), "Descripción mejora /Otros datos");
    EXPECT_EQ(form->Edit1->Text(), "Mejora_1");  // a new variant is named after its slot
    EscribirMejora(kFachada);
    // The switch on "Definición" shows the other variant's texts.
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 2));
    ASSERT_TRUE(Gestor().EsActivo("Mejora_2"));
    EXPECT_EQ(form->Edit1->Text(), "Mejora_2");
    EXPECT_EQ(form->MemoDescripcion->Text().find("lana mineral"), std::string::npos);
    EscribirMejora(kVentanas);
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
    EXPECT_EQ(form->Edit1->Text(), kFachada.nombre);
    EXPECT_EQ(form->MemoDescripcion->Lines->Vector(), std::vector<std::string>{kFachada.descripcion});
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
    EXPECT_TRUE(form->PanelBase->Visible());
    ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
    EsperarMejora("Mejora_1", kFachada);
    EsperarMejora("Mejora_2", kVentanas);
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  }

  float uMuroBase = 0, uVidrioBase = 0;
  fs::path fichero, nuevo;
};

TEST_F(RecorridoVariantes, DosMejorasDelBloqueDeViviendas) {
  ASSERT_NO_FATAL_FAILURE(CrearMejoras());

  // --- "Certificación": each building by the selector, and "Comparación" -------------------
  std::vector<Figuras> figuras;
  Certificar([&](TResultadosT& r) {
    figuras = LeerCadaEdificio(r, 3);
    EsperarComparacion(r, figuras);
    ASSERT_TRUE(ElegirPagina(r.TSResultados));
    // "Guardar" to a new file while the window shows Mejora_2: it goes on
    // showing Mejora_2, with its own figures.
    ASSERT_TRUE(ElegirItem(r.RGEdificio, 2));
    host.FicheroGuardar(nuevo.string());
    ASSERT_TRUE(Pulsar(r.SBGuardar));
    EXPECT_TRUE(Gestor().EsActivo("Mejora_2")) << Gestor().NombreActivo();
    EXPECT_EQ(r.RGEdificio->ItemIndex(), 2);
    EXPECT_EQ(Leer(r), figuras[2]);
  });
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_EQ(figuras.size(), 3u);
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
  // Less heat is lost through the better wall and the better glazing.
  EXPECT_LT(Numero(figuras[1].calefaccion), Numero(figuras[0].calefaccion)) << figuras[0] << "\n" << figuras[1];
  EXPECT_LT(Numero(figuras[2].calefaccion), Numero(figuras[0].calefaccion)) << figuras[0] << "\n" << figuras[2];
  EXPECT_NE(figuras[1], figuras[2]);
  ASSERT_TRUE(fs::is_regular_file(nuevo));
  // The file's improvement measures: each variant's name, description,
  // figures and letters as the window showed them, and the sequence.
  {
    const std::string xml = rtl::LeerFichero(nuevo).value_or("");
    const std::vector<std::string> medidas = Bloques(Dentro(xml, {"MedidasMejora"}), "MedidaMejora");
    ASSERT_EQ(medidas.size(), 2u) << xml;
    const std::array<TextosMejora, 2> textos = {kFachada, kVentanas};
    for (std::size_t k = 0; k < 2; ++k) {
      const std::string& m = medidas[k];
      const Figuras& f = figuras[k + 1];
      EXPECT_EQ(Dentro(m, {"Nombre"}), textos[k].nombre);
      // (its first words: the file writes other letters as references)
      const std::string inicio = std::string(textos[k].descripcion).substr(0, 20);
      EXPECT_NE(Dentro(m, {"Descripcion"}).find(inicio), std::string::npos) << inicio << "\n" << m;
      for (auto [camino, etiqueta] :
           {std::pair{std::vector<std::string>{"Indicadores", "Demanda", "Cal"}, f.calefaccion},
            std::pair{std::vector<std::string>{"Indicadores", "Emisiones", "Tot"}, f.emisiones},
            std::pair{std::vector<std::string>{"Indicadores", "Emisiones", "Cal"}, f.emisionesCalefaccion},
            std::pair{std::vector<std::string>{"Indicadores", "EnergiaPrimariaNoRenovable", "Tot"}, f.primaria},
            std::pair{std::vector<std::string>{"Indicadores", "EnergiaPrimariaNoRenovable", "Cal"},
                      f.primariaCalefaccion}}) {
        std::string cifra = Cifra(etiqueta);
        std::replace(cifra.begin(), cifra.end(), ',', '.');
        EXPECT_EQ(Dentro(m, camino), cifra) << textos[k].nombre << " " << camino[1] << "/" << camino[2];
        camino[0] = "Calificacion";
        EXPECT_EQ(Dentro(m, camino), etiqueta.substr(0, 1))
            << textos[k].nombre << " " << camino[1] << "/" << camino[2];
      }
    }
    EXPECT_EQ(Bloques(Dentro(xml, {"MedidasMejora", "SecuenciaTemporal"}), "Medida"),
              (std::vector<std::string>{kFachada.nombre, kVentanas.nombre}));
  }
  EXPECT_EQ(form->NombreFichero, nuevo.string());
  EXPECT_FALSE(form->ProyectoModificado());

  // --- The file opens again with the variants, their edits, names and figures --------------
  form->NuevoProyecto();
  ASSERT_EQ(Gestor().NumEdificios(), 1);
  AbrirConBoton(nuevo);
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_EQ(Gestor().NumEdificios(), 3);
  EXPECT_EQ(form->RGEdificio->Items->Vector(), (std::vector<std::string>{"Base", "Mejora_1", "Mejora_2"}));
  EXPECT_TRUE(form->RGEdificio->Visible());
  EXPECT_TRUE(form->SBBorrar->Enabled());
  EXPECT_FLOAT_EQ(UMuro("Mejora_1"), 0.3f);
  EXPECT_FLOAT_EQ(UVidrio("Mejora_2"), 1.1f);
  for (const char* n : {"Viejo", "Mejora_2"}) EXPECT_FLOAT_EQ(UMuro(n), uMuroBase) << n;
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_FLOAT_EQ(UVidrio(n), uVidrioBase) << n;
  EsperarMejora("Mejora_1", kFachada);
  EsperarMejora("Mejora_2", kVentanas);
  using Textos = std::pair<std::string, std::vector<std::string>>;
  EXPECT_EQ(Definicion(1), (Textos{kFachada.nombre, {kFachada.descripcion}}));
  EXPECT_EQ(Definicion(2), (Textos{kVentanas.nombre, {kVentanas.descripcion}}));
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
  Certificar([&](TResultadosT& r) {
    const std::vector<Figuras> otra = LeerCadaEdificio(r, 3);
    ASSERT_EQ(otra.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(otra[i], figuras[i]) << kNombres[i];
  });
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  std::array<BaseCalculo, 3> bloques;
  for (std::size_t i = 0; i < 3; ++i) bloques[i] = Edif(kNombres[i]).GetCalculo()->Base();

  // --- "Borrar" Mejora_1: Mejora_2 moves down with its data and results --------------------
  ElegirEdificio(1);
  host.Limpiar();
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->SBBorrar));
  ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
  EXPECT_NE(host.mensajes[0].texto.find("Mejora_1"), std::string::npos) << Mensajes();
  host.Limpiar();
  ASSERT_EQ(Gestor().NumEdificios(), 2);
  EXPECT_EQ(Gestor().GetEdificio("Mejora_2"), nullptr);
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
  EXPECT_EQ(form->RGEdificio->Items->Vector(), (std::vector<std::string>{"Base", "Mejora_1"}));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
  EXPECT_TRUE(form->SBBorrar->Enabled());
  EXPECT_TRUE(form->TSComparacion->TabVisible());
  // The former Mejora_2, now Mejora_1: its glazing, its wall and its texts.
  EXPECT_FLOAT_EQ(UVidrio("Mejora_1"), 1.1f);
  EXPECT_FLOAT_EQ(UMuro("Mejora_1"), uMuroBase);
  EsperarMejora("Mejora_1", kVentanas);
  EXPECT_EQ(Definicion(1), (Textos{kVentanas.nombre, {kVentanas.descripcion}}));
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
  EXPECT_FLOAT_EQ(UMuro("Viejo"), uMuroBase);
  EXPECT_FLOAT_EQ(UVidrio("Viejo"), uVidrioBase);
  // Results stay with their building: the base keeps its own, the moved
  // variant its own or none, never those of the deleted one.
  ASSERT_TRUE(Edif("Viejo").TieneResultados());
  EXPECT_EQ(Edif("Viejo").GetCalculo()->Base().EmisionesTotales, bloques[0].EmisionesTotales);
  EXPECT_EQ(Edif("Viejo").GetCalculo()->Base().DemandaCalefaccion[0], bloques[0].DemandaCalefaccion[0]);
  if (Edif("Mejora_1").TieneResultados()) {
    EXPECT_EQ(Edif("Mejora_1").GetCalculo()->Base().EmisionesTotales, bloques[2].EmisionesTotales);
    EXPECT_EQ(Edif("Mejora_1").GetCalculo()->Base().DemandaCalefaccion[0], bloques[2].DemandaCalefaccion[0]);
  }

  // --- "Certificación" again, then "Imprimir" the variant and the base ---------------------
  const fs::path pdf = fs::path(nuevo).replace_extension(".pdf");
  std::array<std::string, 2> textos;
  std::vector<Figuras> tras;
  {
    AlMostrarModal modal;
    int impreso = 0;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      tras = LeerCadaEdificio(r, 2);
      EsperarComparacion(r, tras);
      ASSERT_TRUE(ElegirPagina(r.TSResultados));
      // The certificate of the building the selector shows: the variant,
      // then the base.
      for (int i : {1, 0}) {
        ASSERT_TRUE(ElegirItem(r.RGEdificio, i));
        fs::remove(pdf);
        AlMostrarModal impresor;
        fs::path escrito;
        impresor.Luego("Impresor", ImprimirEn("PExistente", &escrito));
        ASSERT_TRUE(Pulsar(r.SBImpresor));
        EXPECT_EQ(impresor.Mostrados(), (std::vector<std::string>{"Impresor"}));
        EXPECT_EQ(escrito, pdf);
        ASSERT_TRUE(fs::is_regular_file(pdf)) << Mensajes();
        textos[static_cast<std::size_t>(i)] = TextoPdf(pdf);
        ++impreso;
      }
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(impreso, 2);
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_EQ(tras.size(), 2u);
  EXPECT_EQ(tras[0], figuras[0]);
  EXPECT_EQ(tras[1], figuras[2]);
  for (std::size_t i = 0; i < 2; ++i) {
    const Figuras& f = tras[i];
    const std::string& t = textos[i];
    ASSERT_FALSE(t.empty()) << kNombres[i];
    EXPECT_NE(t.find("Bloque de viviendas Calle del Olmo"), std::string::npos) << t;
    for (const std::string& global : {f.emisiones, f.primaria})
      EXPECT_NE(t.find(Cifra(global)), std::string::npos) << kNombres[i] << " " << global << "\n" << t;
    for (const std::string& parcial : {f.emisionesCalefaccion, f.primariaCalefaccion})
      EXPECT_TRUE(CifraConLetra(t, Cifra(parcial), parcial[0])) << kNombres[i] << " " << parcial << "\n" << t;
  }
  // Each document lists its own building's glazing, as calculated.
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string u = reglas_resultados::NumeroEtiqueta(Edif(kNombres[i]).GetHuecos(0)->UHueco, 2);
    EXPECT_TRUE(std::regex_search(textos[i], std::regex("Grupo 1 [^\\n]*\\s" + u + "\\s")))
        << kNombres[i] << " " << u << "\n" << textos[i];
  }
  EXPECT_LT(Edif("Mejora_1").GetHuecos(0)->UHueco, Edif("Viejo").GetHuecos(0)->UHueco - 1.0f);
  // Each document holds its own building's heating figures, not the other's.
  for (const std::string& parcial : {tras[1].emisionesCalefaccion, tras[1].primariaCalefaccion})
    EXPECT_FALSE(CifraConLetra(textos[0], Cifra(parcial), parcial[0])) << parcial << "\n" << textos[0];
}

// "Borrar" in the results window deletes the building its selector shows;
// "Borrar" of the base makes the first variant the base.
TEST_F(RecorridoVariantes, BorrarDesdeResultadosYBorrarLaBase) {
  ASSERT_NO_FATAL_FAILURE(CrearMejoras());
  std::vector<Figuras> figuras;
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      figuras = LeerCadaEdificio(r, 3);
      ASSERT_TRUE(ElegirItem(r.RGEdificio, 2));
      host.Limpiar();
      host.Responder(rtl::Respuesta::Yes);
      ASSERT_TRUE(Pulsar(r.SBBorrar));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT"}));
  }
  ASSERT_EQ(figuras.size(), 3u);
  ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
  EXPECT_NE(host.mensajes[0].texto.find("Mejora_2"), std::string::npos) << Mensajes();
  host.Limpiar();
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  ASSERT_EQ(Gestor().NumEdificios(), 2);
  EXPECT_EQ(Gestor().GetEdificio("Mejora_2"), nullptr);
  EXPECT_EQ(form->RGEdificio->Items->Vector(), (std::vector<std::string>{"Base", "Mejora_1"}));
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
  EXPECT_FLOAT_EQ(UMuro("Mejora_1"), 0.3f);
  EXPECT_FLOAT_EQ(UVidrio("Mejora_1"), uVidrioBase);
  EsperarMejora("Mejora_1", kFachada);
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
  const BaseCalculo mejora = Edif("Mejora_1").GetCalculo()->Base();

  // The base goes: the former Mejora_1 is the project's only building.
  ElegirEdificio(0);
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->SBBorrar));
  ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
  host.Limpiar();
  ASSERT_EQ(Gestor().NumEdificios(), 1);
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
  EXPECT_FLOAT_EQ(UMuro("Viejo"), 0.3f);
  EXPECT_FALSE(form->RGEdificio->Visible());
  EXPECT_FALSE(form->SBBorrar->Enabled());
  EXPECT_FALSE(form->TSComparacion->TabVisible());
  if (Edif("Viejo").TieneResultados()) {
    EXPECT_EQ(Edif("Viejo").GetCalculo()->Base().DemandaCalefaccion[0], mejora.DemandaCalefaccion[0]);
    EXPECT_EQ(Edif("Viejo").GetCalculo()->Base().EmisionesTotales, mejora.EmisionesTotales);
  }
  Figuras sola;
  Certificar([&](TResultadosT& r) {
    EXPECT_FALSE(r.RGEdificio->Visible());
    sola = Leer(r);
  });
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_EQ(sola, figuras[1]) << sola << "\n" << figuras[1];
}

// The official certificate file of the project with its two variants, from
// the results window as the user makes it (one visit, then "Genera el fichero
// para la administración"): the exchange file the converter writes carries
// each variant's name and figures as the window showed them.
TEST_F(RecorridoVariantes, FicheroOficialConLasMejoras) {
  // The converter beside the program, for this test only.
  struct Conversor {
    fs::path carpeta;
    const std::array<const char*, 3> ficheros = {"vorda2EPCv3", "EPC_base.xml", "utf8vorda"};
    explicit Conversor(fs::path c) : carpeta(std::move(c)) {
      for (const char* f : ficheros)
        if (fs::exists(fs::path(PV_BIN_DIR) / f))
          fs::copy_file(fs::path(PV_BIN_DIR) / f, carpeta / f, fs::copy_options::overwrite_existing);
    }
    ~Conversor() {
      std::error_code ec;
      for (const char* f : ficheros) fs::remove(carpeta / f, ec);
    }
  } conversor(carpeta);
  if (!fs::exists(carpeta / "vorda2EPCv3")) GTEST_SKIP() << "Falta vorda2EPCv3";
  ASSERT_NO_FATAL_FAILURE(CrearMejoras());
  const fs::path proyecto = carpeta / "proyectos" / "oficial.xml";
  const fs::path intercambio = carpeta / "proyectos" / "oficial_certi.xml";
  for (const fs::path& p : {proyecto, intercambio}) fs::remove(p);
  // The cadastral reference of the base with the structure the file needs
  // (the fixture splits it otherwise), typed into the grid of "Titulo".
  ElegirEdificio(0);
  ASSERT_EQ(form->CBCatastro->Text(), "DGC");
  ASSERT_GE(form->SGCatastro->RowCount(), 2);
  form->SGCatastro->SetCell(0, 1, "9872023VK4797A");
  form->SGCatastro->SetCell(1, 1, "0001FQ");
  std::vector<Figuras> figuras;
  Certificar([&](TResultadosT& r) {
    figuras = LeerCadaEdificio(r, 3);
    ASSERT_TRUE(ElegirPagina(r.TabSheet23));
    ASSERT_TRUE(ElegirPagina(r.TabSheet24));
    ASSERT_TRUE(ElegirItem(r.CBVisitas, 0));  // one visit
    ASSERT_TRUE(ElegirPagina(r.TabSheet3));
    ASSERT_TRUE(r.BitBtn6->Visible());
    host.Limpiar();
    host.FicheroGuardar(proyecto.string());
    ASSERT_TRUE(Pulsar(r.BitBtn6));
  });
  ASSERT_EQ(figuras.size(), 3u);
  ASSERT_TRUE(fs::is_regular_file(intercambio)) << Mensajes();
  EXPECT_TRUE(host.Mostrado(reglas_visitas::kEscritoCompleto)) << Mensajes();
  // The filler is not shipped: said plainly, with the file that was written.
  ASSERT_EQ(host.mensajes.size(), 2u) << Mensajes();
  EXPECT_NE(host.mensajes[0].texto.find(intercambio.string()), std::string::npos) << Mensajes();
  EXPECT_NE(host.mensajes[0].texto.find("no está instalado"), std::string::npos) << Mensajes();
  const std::string xml = rtl::LeerFichero(intercambio).value_or("");
  const std::vector<std::string> medidas = Bloques(Dentro(xml, {"MedidasMejora"}), "MedidaMejora");
  ASSERT_EQ(medidas.size(), 2u) << xml;
  const std::array<const char*, 2> nombres = {kFachada.nombre, kVentanas.nombre};
  for (std::size_t k = 0; k < 2; ++k) {
    const Figuras& f = figuras[k + 1];
    EXPECT_EQ(Dentro(medidas[k], {"Nombre"}), nombres[k]);
    for (auto [grupo, etiqueta] :
         {std::pair{"Emisiones", f.emisiones}, std::pair{"EnergiaPrimariaNoRenovable", f.primaria}}) {
      std::string cifra = Cifra(etiqueta);
      std::replace(cifra.begin(), cifra.end(), ',', '.');
      EXPECT_EQ(Dentro(medidas[k], {"Indicadores", grupo, "Tot"}), cifra) << nombres[k] << " " << grupo;
      EXPECT_EQ(Dentro(medidas[k], {"Calificacion", grupo, "Tot"}), etiqueta.substr(0, 1))
          << nombres[k] << " " << grupo;
    }
  }
}

// "Añadir edificios al proyecto actual" with a file of three buildings: they
// follow the open project's base as Mejora_1 to Mejora_3 with their data and
// names; a second add that would pass six buildings is refused and changes
// nothing.
TEST_F(RecorridoVariantes, AnadirLosEdificiosDeOtroFichero) {
  ASSERT_NO_FATAL_FAILURE(CrearMejoras());
  host.FicheroGuardar(nuevo.string());
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  ASSERT_TRUE(fs::is_regular_file(nuevo)) << Mensajes();
  AbrirConBoton(fichero);
  ASSERT_EQ(Gestor().NumEdificios(), 1);
  host.Limpiar();

  host.FicheroAbrir(nuevo.string());
  ASSERT_TRUE(Pulsar(form->SpeedButton4));
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_EQ(Gestor().NumEdificios(), 4);
  EXPECT_EQ(form->RGEdificio->Items->Vector(),
            (std::vector<std::string>{"Base", "Mejora_1", "Mejora_2", "Mejora_3"}));
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
  EXPECT_TRUE(form->ProyectoModificado());
  EXPECT_FLOAT_EQ(UMuro("Mejora_1"), uMuroBase);
  EXPECT_FLOAT_EQ(UMuro("Mejora_2"), 0.3f);
  EXPECT_FLOAT_EQ(UVidrio("Mejora_3"), 1.1f);
  EsperarMejora("Mejora_2", kFachada);
  EsperarMejora("Mejora_3", kVentanas);

  // Seven buildings would be too many.
  host.FicheroAbrir(nuevo.string());
  ASSERT_TRUE(Pulsar(form->SpeedButton4));
  ASSERT_EQ(host.Textos(), std::vector<std::string>{"El nº total de edificios sería mayor de 6"});
  EXPECT_EQ(host.mensajes[0].titulo, "No se abre ningún fichero nuevo");
  EXPECT_EQ(Gestor().NumEdificios(), 4);
  EXPECT_EQ(form->RGEdificio->Items->Count(), 4);
  EXPECT_FLOAT_EQ(UVidrio("Mejora_3"), 1.1f);
  host.Limpiar();

  Certificar([&](TResultadosT& r) {
    EXPECT_EQ(r.RGEdificio->Items->Count(), 4);
    std::vector<Figuras> f;
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(ElegirItem(r.RGEdificio, i));
      f.push_back(Leer(r));
    }
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[1], f[0]);  // the file's base is the same building
    EXPECT_LT(Numero(f[2].calefaccion), Numero(f[0].calefaccion));
    EXPECT_LT(Numero(f[3].calefaccion), Numero(f[0].calefaccion));
  });
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();

  // A change in one variant clears its results only.
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3"}) ASSERT_TRUE(Edif(n).TieneResultados()) << n;
  ElegirEdificio(3);
  EnEditor([&](TDefEdificio& ed) {
    ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
    ui::TEdit* u = ed.Buscar<ui::TEdit>("EUCRISTAL");
    ASSERT_TRUE(Escribir(u, "1,3"));
    Salir(u);
  });
  EXPECT_FLOAT_EQ(UVidrio("Mejora_3"), 1.3f);
  EXPECT_FALSE(Edif("Mejora_3").TieneResultados());
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
}

// "HE" from the results window, its own selector on each building: the
// envelope's K of each, lower for both improvements, under one limit.
TEST_F(RecorridoVariantes, ComprobacionHEDeCadaEdificio) {
  ASSERT_NO_FATAL_FAILURE(CrearMejoras());
  ElegirEdificio(0);
  std::vector<double> k;
  std::vector<std::string> limites;
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    ASSERT_TRUE(ElegirPagina(dynamic_cast<TResultadosT&>(f).TSHE1));
  });
  modal.Luego("HE1", [&](ui::TForm& f) {
    auto& he = dynamic_cast<THE1&>(f);
    ASSERT_TRUE(he.RGEdificio->Visible());
    ASSERT_EQ(he.RGEdificio->Items->Count(), 3);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(ElegirItem(he.RGEdificio, i));
      EXPECT_TRUE(Gestor().EsActivo(kNombres[i])) << Gestor().NombreActivo();
      std::smatch m;
      const std::string texto = he.LabelKlimite2->Caption();
      ASSERT_TRUE(std::regex_search(texto, m, std::regex("= ([0-9]+),([0-9]+) \\["))) << texto;
      k.push_back(std::stod(m[1].str() + "." + m[2].str()));
      limites.push_back(he.LabelKlimite4->Caption());
    }
    ASSERT_TRUE(ElegirPagina(he.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT", "HE1"}));
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_EQ(k.size(), 3u);
  EXPECT_LT(k[1], k[0]);
  EXPECT_LT(k[2], k[0]);
  EXPECT_NE(k[1], k[2]);
  EXPECT_EQ(limites[1], limites[0]);
  EXPECT_EQ(limites[2], limites[0]);
}

// The results window of the three buildings as the road leaves it: the
// summary of Mejora_1 chosen in its selector, and "Comparación".
class CapturasVariantes : public RecorridoVariantes {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
    RecorridoVariantes::SetUp();
  }
};

TEST_F(CapturasVariantes, ResultadosYComparacionDeTresEdificios) {
  ASSERT_NO_FATAL_FAILURE(CrearMejoras());
  Certificar([&](TResultadosT& r) {
    r.SetWindowState(ui::wsNormal);
    r.SetBounds(0, 0, 1280, 900);
    r.FormResize(&r);
    ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
    EXPECT_TRUE(r.RGEdificio->Visible());
    EXPECT_FALSE(ui::prueba::Capturar(r, "recorrido_variantes_resultados").empty());
    ASSERT_TRUE(ElegirPagina(r.TSComparacion));
    ASSERT_EQ(r.ChartDemandaCale->Series(0)->Count(), 3);
    EXPECT_FALSE(ui::prueba::Capturar(r, "recorrido_variantes_comparacion").empty());
  });
}

}  // namespace
}  // namespace recorrido
