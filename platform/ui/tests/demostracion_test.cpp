// A small window built from a control table (name, kind, parent, place,
// caption, handler), as the windows are specified, driven end to end
// without a screen: typing, tabbing out with a message, lists, groups,
// check boxes, a button that fills a grid and shows a page, cell clicks and
// a modal question.

#include <gtest/gtest.h>

#include <map>

#include "platform/rtl/numeros.h"
#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"

namespace ui {
namespace {

enum class Tipo { Paginas, Pagina, Edit, Etiqueta, Combo, GrupoRadio, Casilla, Boton, Rejilla };

struct FilaControl {
  const char* nombre;
  Tipo tipo;
  const char* padre;
  int left, top, width, height;
  const char* caption;
};

// The control table of the window.
const FilaControl kControles[] = {
    {"PageControl1", Tipo::Paginas, "", 0, 0, 640, 420, ""},
    {"TSDatos", Tipo::Pagina, "PageControl1", 0, 0, 0, 0, "Datos del edificio"},
    {"TSResultados", Tipo::Pagina, "PageControl1", 0, 0, 0, 0, "Resultados"},
    {"Easnm", Tipo::Edit, "TSDatos", 8, 16, 80, 21, ""},
    {"LPresion", Tipo::Etiqueta, "TSDatos", 100, 18, 200, 13, "Pt=f(a.s.n.m)"},
    {"CBZona", Tipo::Combo, "TSDatos", 8, 48, 120, 21, ""},
    {"RGUso", Tipo::GrupoRadio, "TSDatos", 8, 80, 185, 105, "Uso"},
    {"CBReforma", Tipo::Casilla, "TSDatos", 200, 80, 120, 17, "Reforma"},
    {"BBCalcular", Tipo::Boton, "TSDatos", 8, 200, 100, 25, "Calcular"},
    {"SGResultados", Tipo::Rejilla, "TSResultados", 8, 8, 400, 200, ""},
};

struct Datos {
  float asnm = 0;
  int zona = 0;
  int uso = 0;
  bool reforma = false;
  bool resultadosValidos = false;
};

class TVentanaDemo : public TForm {
 public:
  explicit TVentanaDemo(Datos& d) : TForm("TVentanaDemo"), datos(d) {
    std::map<std::string, TWinControl*> padres{{"", this}};
    for (const auto& f : kControles) {
      TWinControl* padre = padres.at(f.padre);
      TControl* c = nullptr;
      switch (f.tipo) {
        case Tipo::Paginas: c = new TPageControl(padre, f.nombre); break;
        case Tipo::Pagina: c = new TTabSheet(static_cast<TPageControl*>(padre), f.nombre); break;
        case Tipo::Edit: c = new TEdit(padre, f.nombre); break;
        case Tipo::Etiqueta: c = new TLabel(padre, f.nombre); break;
        case Tipo::Combo: c = new TComboBox(padre, f.nombre); break;
        case Tipo::GrupoRadio: c = new TRadioGroup(padre, f.nombre); break;
        case Tipo::Casilla: c = new TCheckBox(padre, f.nombre); break;
        case Tipo::Boton: c = new TButton(padre, f.nombre); break;
        case Tipo::Rejilla: c = new TStringGrid(padre, f.nombre); break;
      }
      if (f.width > 0) c->SetBounds(f.left, f.top, f.width, f.height);
      c->SetCaption(f.caption);
      if (auto* w = dynamic_cast<TWinControl*>(c)) padres[f.nombre] = w;
    }
    PageControl1 = Buscar<TPageControl>("PageControl1");
    TSDatos = Buscar<TTabSheet>("TSDatos");
    TSResultados = Buscar<TTabSheet>("TSResultados");
    Easnm = Buscar<TEdit>("Easnm");
    LPresion = Buscar<TLabel>("LPresion");
    CBZona = Buscar<TComboBox>("CBZona");
    RGUso = Buscar<TRadioGroup>("RGUso");
    CBReforma = Buscar<TCheckBox>("CBReforma");
    BBCalcular = Buscar<TButton>("BBCalcular");
    SGResultados = Buscar<TStringGrid>("SGResultados");

    CBZona->SetStyle(csDropDownList);
    CBZona->Items->Assign(std::vector<std::string>{"A3", "B3", "C2", "D3"});
    RGUso->Items->Assign(std::vector<std::string>{"Vivienda Unifamiliar", "Edificios en Bloque", "Pequeño terciario"});

    // Handlers, as the table binds them.
    OnCreate = Metodo(this, &TVentanaDemo::FormCreate);
    Easnm->OnChange = Metodo(this, &TVentanaDemo::EasnmChange);
    Easnm->OnExit = Metodo(this, &TVentanaDemo::EasnmExit);
    CBZona->OnChange = Metodo(this, &TVentanaDemo::CBZonaChange);
    RGUso->OnClick = Metodo(this, &TVentanaDemo::RGUsoClick);
    CBReforma->OnClick = Metodo(this, &TVentanaDemo::CBReformaClick);
    BBCalcular->OnClick = Metodo(this, &TVentanaDemo::BBCalcularClick);
    PageControl1->OnChange = Metodo(this, &TVentanaDemo::PageControl1Change);
    TSResultados->OnShow = Metodo(this, &TVentanaDemo::TSResultadosShow);
    SGResultados->OnSelectCell = Metodo(this, &TVentanaDemo::SGResultadosSelectCell);
    DoCreate();
  }
  ~TVentanaDemo() override { DoDestroy(); }

  void FormCreate(TObject*) {
    SetCaption("Nuevo.xml");
    SetBounds(0, 0, 660, 460);
    MostrarDatos();
  }

  // Fills the controls from the model; handlers store nothing meanwhile.
  void MostrarDatos() {
    EdicionActiva = "No";
    Easnm->SetText(rtl::FormatDecimals(datos.asnm, 0));
    CBZona->SetItemIndex(datos.zona);
    RGUso->SetItemIndex(datos.uso);
    CBReforma->SetChecked(datos.reforma);
    EdicionActiva = "Si";
  }

  void EasnmChange(TObject*) { LPresion->SetCaption("Pt=f(a.s.n.m)  " + Easnm->Text()); }

  void EasnmExit(TObject*) {
    auto v = rtl::ParseNumber(Easnm->Text());
    if (!v) {
      Application()->MessageBox("La altitud debe ser un número, se toma un valor de: 0", "Valor incorrecto");
      v = 0;
    } else if (*v > 3000) {
      Application()->MessageBox("Altitud fuera de rango, se toma un valor de: 3000", "Valor incorrecto");
      v = 3000;
    }
    Easnm->SetText(rtl::FormatDecimals(*v, 0));
    Guardar([&] { datos.asnm = static_cast<float>(*v); });
  }

  void CBZonaChange(TObject*) {
    Guardar([&] { datos.zona = CBZona->ItemIndex(); });
  }
  void RGUsoClick(TObject*) {
    if (EdicionActiva == "Si") ++clicsUso;
    Guardar([&] { datos.uso = RGUso->ItemIndex(); });
  }
  void CBReformaClick(TObject*) {
    Guardar([&] { datos.reforma = CBReforma->Checked(); });
  }

  void BBCalcularClick(TObject*) {
    if (datos.resultadosValidos &&
        Application()->MessageBox("¿Calcular de nuevo?", "Atención.", rtl::Botones::YesNo) != rtl::Respuesta::Yes)
      return;
    SGResultados->SetColCount(3);
    SGResultados->SetRowCount(3);
    SGResultados->Cells[0][0] = "Indicador";
    SGResultados->Cells[1][0] = "Valor";
    SGResultados->Cells[0][1] = "Altitud";
    SGResultados->Cells[1][1] = rtl::FormatDecimals(datos.asnm, 1);
    SGResultados->Cells[0][2] = "Zona";
    SGResultados->Cells[1][2] = CBZona->Text();
    datos.resultadosValidos = true;
    PageControl1->SetActivePage(TSResultados);
  }

  void PageControl1Change(TObject*) { ++cambiosDePagina; }
  void TSResultadosShow(TObject*) { ++muestrasResultados; }
  void SGResultadosSelectCell(TObject*, int, int fila, bool& puede) {
    puede = fila != 2;
    if (puede) filaElegida = fila;
  }

  Datos& datos;
  std::string EdicionActiva = "Si";
  int clicsUso = 0, cambiosDePagina = 0, muestrasResultados = 0, filaElegida = -1;
  TPageControl* PageControl1;
  TTabSheet *TSDatos, *TSResultados;
  TEdit* Easnm;
  TLabel* LPresion;
  TComboBox* CBZona;
  TRadioGroup* RGUso;
  TCheckBox* CBReforma;
  TButton* BBCalcular;
  TStringGrid* SGResultados;

 private:
  template <typename F>
  void Guardar(F f) {
    if (EdicionActiva != "Si") return;
    f();
    datos.resultadosValidos = false;
  }
};

class Demostracion : public prueba::PruebaVentanas {
 protected:
  Datos datos{23, 1, 0, false, false};
};

TEST_F(Demostracion, LaTablaDeControlesCreaLaVentana) {
  TVentanaDemo v(datos);
  EXPECT_EQ(v.Caption(), "Nuevo.xml");
  EXPECT_EQ(v.Easnm->Parent(), v.TSDatos);
  EXPECT_EQ(v.RGUso->BoundsRect(), Bounds(8, 80, 185, 105));
  EXPECT_EQ(v.BBCalcular->Caption(), "Calcular");
  EXPECT_EQ(v.TSResultados->Caption(), "Resultados");
  // The fill wrote every control and stored nothing.
  EXPECT_EQ(v.Easnm->Text(), "23");
  EXPECT_EQ(v.LPresion->Caption(), "Pt=f(a.s.n.m)  23");
  EXPECT_EQ(v.CBZona->Text(), "B3");
  EXPECT_EQ(v.RGUso->ItemIndex(), 0);
  EXPECT_EQ(v.clicsUso, 0);
  EXPECT_EQ(datos.asnm, 23.0f);
}

TEST_F(Demostracion, UnUsuarioRellenaLaVentanaYCalcula) {
  TVentanaDemo v(datos);
  v.Show();
  EXPECT_EQ(v.ActiveControl(), v.PageControl1) << "the first control in tab order";

  // A wrong altitude: the message at tabbing out, the value replaced.
  ASSERT_TRUE(prueba::Escribir(v.Easnm, "4500"));
  EXPECT_EQ(v.LPresion->Caption(), "Pt=f(a.s.n.m)  4500");
  prueba::Salir(v.Easnm);
  EXPECT_EQ(host.Textos(), (std::vector<std::string>{"Altitud fuera de rango, se toma un valor de: 3000"}));
  EXPECT_EQ(host.mensajes[0].titulo, "Valor incorrecto");
  EXPECT_EQ(v.Easnm->Text(), "3000");
  EXPECT_EQ(datos.asnm, 3000.0f);
  EXPECT_EQ(v.ActiveControl(), v.CBZona);

  ASSERT_TRUE(prueba::ElegirItem(v.CBZona, "D3"));
  ASSERT_TRUE(prueba::ElegirItem(v.RGUso, 2));
  ASSERT_TRUE(prueba::Pulsar(v.CBReforma));
  EXPECT_EQ(datos.zona, 3);
  EXPECT_EQ(datos.uso, 2);
  EXPECT_TRUE(datos.reforma);
  EXPECT_EQ(v.clicsUso, 1);

  ASSERT_TRUE(prueba::Pulsar(v.BBCalcular));
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TSResultados);
  EXPECT_EQ(v.muestrasResultados, 1);
  EXPECT_EQ(v.cambiosDePagina, 0) << "a page chosen by code runs no change handler";
  EXPECT_EQ(v.SGResultados->Fila(1), (std::vector<std::string>{"Altitud", "3000,0", ""}));
  EXPECT_EQ(v.SGResultados->Cell(1, 2), "D3");

  ASSERT_TRUE(prueba::ClicCelda(v.SGResultados, 1, 1));
  ASSERT_TRUE(prueba::ClicCelda(v.SGResultados, 1, 2));  // refused
  EXPECT_EQ(v.filaElegida, 1);
  EXPECT_EQ(v.SGResultados->Row(), 1);

  // Back to the data by the user's pick, and a second run answered "No".
  ASSERT_TRUE(prueba::ElegirPagina(v.TSDatos));
  EXPECT_EQ(v.cambiosDePagina, 1);
  host.Responder(rtl::Respuesta::No);
  ASSERT_TRUE(prueba::Pulsar(v.BBCalcular));
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TSDatos);
  EXPECT_EQ(host.mensajes.back().texto, "¿Calcular de nuevo?");
  EXPECT_EQ(host.mensajes.back().botones, rtl::Botones::YesNo);
  v.Hide();
}

TEST_F(Demostracion, VentanaModalContestadaPorLaPrueba) {
  TVentanaDemo v(datos);
  auto* aceptar = Crear<TButton>(v.TSDatos, "BAceptar", 200, 200, 75, 25);
  aceptar->SetModalResult(mrOk);
  prueba::AlMostrarModal modal;
  modal.Luego("TVentanaDemo", [&](TForm&) {
    prueba::Escribir(v.Easnm, "abc");
    prueba::Pulsar(aceptar);  // leaving the edit stores it first
  });
  EXPECT_EQ(v.ShowModal(), mrOk);
  EXPECT_TRUE(host.Mostrado("debe ser un número"));
  EXPECT_EQ(v.Easnm->Text(), "0");
  EXPECT_EQ(datos.asnm, 0.0f);
}

}  // namespace
}  // namespace ui
