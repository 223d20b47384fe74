#pragma once
// What the roads through the real windows share: a copy of the program
// folder, the windows registered as the program entry registers them, the
// main window shown, and the readers of what "Certificación" and the
// printed documents show.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/entry/piezas_programa.h"
#include "app/reports/tests/salida_programa.h"
#include "app/reports/uimpresor.h"
#include "app/ui/building/envolvente.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/building/umuros.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/resultados.h"
#include "app/ui/systems/uequipos.h"
#include "platform/os/procesos.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"

namespace recorrido {

namespace fs = std::filesystem;

// A copy of the build's program folder (tables, weather years, templates,
// pictures), made once for the program and removed at exit.
inline const fs::path& CarpetaDelPrograma() { return principal::prueba::CarpetaCompletaDelPrograma(); }

// A road fixture copied into the program folder's projects.
inline fs::path CopiarFixture(const std::string& fixture, const std::string& destino) {
  const fs::path f = CarpetaDelPrograma() / "proyectos" / destino;
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / fixture, f,
                fs::copy_options::overwrite_existing);
  return f;
}

// The contents of every element of that name, in order (not nested).
inline std::vector<std::string> Bloques(const std::string& texto, const std::string& e) {
  std::vector<std::string> v;
  for (std::size_t a = texto.find("<" + e + ">"); a != std::string::npos; a = texto.find("<" + e + ">", a + 1)) {
    const std::size_t b = texto.find("</" + e + ">", a);
    if (b == std::string::npos) break;
    v.push_back(texto.substr(a + e.size() + 2, b - a - e.size() - 2));
  }
  return v;
}

// What "Certificación" shows: the letter label of every scale shown
// ("C 45,12") and the value panels, in emissions and in non-renewable
// primary energy.
struct Figuras {
  std::vector<std::string> letras;
  std::vector<std::string> valores;
  std::string calefaccion;  // the heating-demand scale's label
  std::string emisiones, emisionesCalefaccion;  // total and heating, emissions
  std::string primaria, primariaCalefaccion;    // the same in primary energy
  bool operator==(const Figuras&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Figuras& f) {
  for (const std::string& l : f.letras) os << "[" << l << "] ";
  for (const std::string& v : f.valores) os << v << " ";
  return os;
}

// Reads the summary in both units, as the user's choice in "Calificación"
// shows them, and leaves it in emissions.
inline Figuras Leer(TResultadosT& r) {
  Figuras f;
  EXPECT_EQ(r.RGCalificacion->ItemIndex(), 0);
  for (int unidad : {0, 1}) {
    EXPECT_TRUE(ui::prueba::ElegirItem(r.RGCalificacion, unidad));
    for (TResultadosT::Escala* e :
         {&r.DemCalef, &r.DemRefrig, &r.COCalef, &r.CORefrig, &r.COACS, &r.COILU, &r.COTotal})
      if (e->Panel->Visible()) f.letras.push_back(e->Letra->Caption());
    for (ui::TLabel* l : {r.LabelDemCALE, r.LabelDemREFRI, r.LabelDemACS, r.LabelDemILU, r.LabelDemVENT,
                          r.LabelEmiCALE, r.LabelEmiREFRI, r.LabelEmiACS, r.LabelEmiILU, r.LabelEmiVENT, r.LabelEmiTOT})
      f.valores.push_back(l->Caption());
    (unidad == 0 ? f.emisiones : f.primaria) = r.COTotal.Letra->Caption();
    (unidad == 0 ? f.emisionesCalefaccion : f.primariaCalefaccion) = r.COCalef.Letra->Caption();
  }
  EXPECT_TRUE(ui::prueba::ElegirItem(r.RGCalificacion, 0));
  f.calefaccion = r.DemCalef.Letra->Caption();
  return f;
}

// The figure of a scale's label ("C 45,12" -> "45,12").
inline std::string Cifra(const std::string& etiqueta) { return etiqueta.size() > 2 ? etiqueta.substr(2) : ""; }

// True when the text shows `cifra` followed, on its line, by the letter
// `letra` (a partial indicator's row: "Calefacción   19,91   D   0,36").
inline bool CifraConLetra(const std::string& texto, const std::string& cifra, char letra) {
  const std::regex r("(^|\\s)" + cifra + "[ \\t]+" + letra + "(\\s|$)");
  return std::regex_search(texto, r);
}

// The number after the letter of a scale's label ("C 45,12" -> 45.12).
inline double Numero(const std::string& etiqueta) {
  std::string n = Cifra(etiqueta);
  for (char& c : n)
    if (c == ',') c = '.';
  return n.empty() ? -1 : std::stod(n);
}

// The text of a PDF as pdftotext reads it.
inline std::string TextoPdf(const fs::path& pdf) {
  return certificado::prueba::Salida("pdftotext", {"-layout", pdf.string(), "-"});
}

// The program's pieces as the program entry installs them, and the main
// window on screen.
class PruebaRecorrido : public ui::prueba::PruebaVentanas {
 protected:
  void SetUp() override {
    ASSERT_FALSE(CarpetaDelPrograma().empty()) << "Faltan las tablas de datos en " << PV_BIN_DIR;
    carpeta = CarpetaDelPrograma();
    rtl::FijarCarpetaPrograma(carpeta);
    CarpetaProgramaGlobal = carpeta.string();
    InstalarPiezasPrograma();
    form = std::make_unique<TForm1>();
    form->Show();
    form->Panel44->Hide();
    host.Limpiar();
  }
  void TearDown() override {
    form.reset();
    QuitarPiezasPrograma();
  }

  // The documents need the converters; without them the road is skipped.
  static bool HayConversores() {
    return !os::BuscarPrograma("wkhtmltopdf").empty() && !os::BuscarPrograma("pdftotext").empty();
  }

  Edificio& Activo() { return *form->Gestor->activo; }
  std::string Mensajes() const {
    std::string t;
    for (const std::string& m : host.Textos()) t += "\n  " + m;
    return t;
  }

  // The certifier's mandatory data the project lacks, typed on the
  // "Titulo" tab as the user does.
  void CompletarCertificador() {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TabSheet3));
    for (auto [e, t] : {std::pair{form->ECertificadorEmpresa, "Soler Ingenieros SL"},
                        std::pair{form->ECertificadorDireccion, "Calle de la Paz, 3"},
                        std::pair{form->ECertificadorCP, "46003"},
                        std::pair{form->ECertificadoremail, "marta@example.com"},
                        std::pair{form->ECertificadorMovil, "600000023"}}) {
      ASSERT_TRUE(ui::prueba::Escribir(e, t)) << e->Name();
      ui::prueba::Salir(e);
    }
    ASSERT_TRUE(ui::prueba::ElegirItem(form->ECertificadorProvincia, "Valencia/València"));
    EXPECT_EQ(form->ECertificadorLocalidad->Text(), "Valencia");
    EXPECT_EQ(form->ECertificadorCA->Text(), "Comunitat Valenciana");
    const DatosGenerales d = Activo().GetDatosGenerales();
    EXPECT_EQ(d.Certificador_Empresa, "Soler Ingenieros SL");
    EXPECT_EQ(d.Certificador_Movil, "600000023");
    EXPECT_EQ(d.Certificador_Provincia, "Valencia/València");
    EXPECT_EQ(d.Certificador_Localidad, "Valencia");
    EXPECT_TRUE(form->DatosAdministrativosCompletos());
  }

  // Types into an edit and leaves it as the user's Tab does.
  void TeclearYSalir(ui::TEdit* e, const std::string& texto) {
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(ui::prueba::Escribir(e, texto)) << e->Name() << " " << e->Text();
    ui::prueba::Salir(e);
  }

  // The house of the quick building generator: "Nuevo", a new house in
  // Collado Villalba (Madrid) built after 2018, its reference and the
  // certifier.
  void DatosDeLaCasaDelAsistente() {
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBNuevo));
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet5) {
      ASSERT_TRUE(ui::prueba::ElegirPagina(form->TabSheet5));
    }
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBTipo_certificado, "ObraNuevaConstruccion"));
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBUso, "Vivienda Unifamiliar"));
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TabSheet2));
    TeclearYSalir(form->EEdifTitulo, "Casa del asistente");
    TeclearYSalir(form->EEdifDireccion, "Calle Real, 5");
    TeclearYSalir(form->EEdifCP, "28400");
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBEAnoConstruccion, "POST-2018"));
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBProvinciaxml, "Madrid"));
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBCiudadxml, "Collado Villalba"));
    for (auto [columna, texto] : {std::pair{0, "2749704VK4724G"}, std::pair{1, "0001XB"}}) {
      ASSERT_TRUE(ui::prueba::ClicCelda(form->SGCatastro, columna, 1));
      ASSERT_TRUE(ui::prueba::TeclearEnFoco(form.get(), texto));
    }
    ui::prueba::Salir(form->EValor);
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TabSheet3));
    for (auto [e, t] : {std::pair{form->ECertificadorNombre, "Marta Soler"},
                        std::pair{form->ECertificadorNIF, "12345678Z"}})
      TeclearYSalir(e, t);
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TabSheet2));
    ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
  }

  // That house's "Asistente mágico" box opened and filled, not accepted yet:
  // four façades, seven windows of two types, a roof and a floor on the
  // ground, double glazing, and an electric water heater.
  void RellenarAsistenteDeLaCasa() {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TabSheet5));
    ASSERT_TRUE(ui::prueba::Pulsar(form->SpeedButton16));
    ASSERT_TRUE(form->GBMagico->Visible());
    for (auto [campo, texto] : std::vector<std::pair<ui::TEdit*, const char*>>{{form->EVAcond_2, "450"},
                                                                               {form->ESAcond_2, "150"},
                                                                               {form->AMURO[0], "50"},
                                                                               {form->AMURO[1], "40"},
                                                                               {form->AMURO[3], "50"},
                                                                               {form->AMURO[5], "40"},
                                                                               {form->ENHUECO[0][0], "2"},
                                                                               {form->ENHUECO[0][1], "1"},
                                                                               {form->ENHUECO[0][3], "3"},
                                                                               {form->ENHUECO[0][5], "1"},
                                                                               {form->ENHUECO[1][3], "2"},
                                                                               {form->ACUBIERTAH1_2, "75"},
                                                                               {form->ASUELOTE1_2, "75"}})
      TeclearYSalir(campo, texto);
    ASSERT_TRUE(ui::prueba::Pulsar(form->RBVidrioD[1]));
    ASSERT_TRUE(ui::prueba::Pulsar(form->RBST));
    ASSERT_TRUE(ui::prueba::ElegirItem(form->CBInstalacion, 4));
  }

  // In the systems window, "Crear instalación" of a heating boiler beside
  // the one system the house has.
  void AnadirCalderaDeCalefaccion() {
    ui::prueba::AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_GT(v.LVSistemas->Items->Count(), 0);
      ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(0)));
      ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipoServicio, 2));  // "Calefacción"
      ASSERT_TRUE(ui::prueba::ElegirItem(v.CBRaiz, "1 Caldera"));
      ASSERT_TRUE(ui::prueba::Pulsar(v.BitBtn3));
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
      ASSERT_TRUE(ui::prueba::ElegirPagina(v.TSTituloAutor));
    });
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TSEquipos));
  }

  // Cadastral references (parcel, property, part) typed on the "Título"
  // tab cell by cell through the grid's floating editor.
  void TeclearReferencias(const std::vector<std::array<const char*, 3>>& referencias) {
    if (referencias.empty()) return;
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TabSheet2));
    for (std::size_t r = 0; r < referencias.size(); ++r) {
      if (r > 0) {
        ASSERT_TRUE(ui::prueba::Pulsar(form->BVentanasMas));
      }
      for (int col = 0; col < 3; ++col) {
        ASSERT_TRUE(ui::prueba::ClicCelda(form->SGCatastro, col, static_cast<int>(r) + 1));
        ASSERT_TRUE(ui::prueba::Escribir(form->EValor, referencias[r][static_cast<std::size_t>(col)]));
        ui::prueba::Salir(form->EValor);
      }
    }
  }

  // "Abrir" on the main window's tool bar, the file dialog answered.
  void AbrirConBoton(const fs::path& fichero) {
    host.FicheroAbrir(fichero.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBAbrir));
    ASSERT_EQ(form->NombreFichero, fichero.string()) << Mensajes();
  }

  // In the editor on the walls page: types the U of a wall without layers
  // and leaves the edit as the user's Tab does.
  static void TeclearUMuro(TDefEdificio& ed, const char* editU, const char* u) {
    ASSERT_EQ(ed.PageControl4->ActivePage(), ed.TSMuros);
    ui::TEdit* e = ed.Buscar<ui::TEdit>(editU);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(ui::prueba::Escribir(e, u)) << editU << " " << e->Text();
    ui::prueba::Salir(e);
  }

  // In "Equipos": a click on node `nodo` of the systems' tree.
  static bool Clic(TTEquipos& v, int nodo) {
    if (nodo >= v.LVSistemas->Items->Count()) return false;
    return ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(nodo));
  }
  // In "Equipos": types into a panel's edit and leaves it as the user's Tab
  // does.
  static void Teclear(TTEquipos& v, const char* nombre, const char* texto) {
    ui::TEdit* e = v.Buscar<ui::TEdit>(nombre);
    ASSERT_NE(e, nullptr) << nombre;
    ASSERT_TRUE(e->Visible()) << nombre;
    ASSERT_TRUE(ui::prueba::Escribir(e, texto)) << nombre << " " << e->Text();
    ui::prueba::Salir(e);
  }
  static std::string Texto(TTEquipos& v, const char* nombre) {
    ui::TEdit* e = v.Buscar<ui::TEdit>(nombre);
    return e ? e->Text() : "<" + std::string(nombre) + ">";
  }

  // "Imprimir" in the print window: presses the given panel's button and
  // returns the PDF written (the viewer is not started).
  std::function<void(ui::TForm&)> ImprimirEn(const std::string& panel, fs::path* pdf) {
    return [this, panel, pdf](ui::TForm& f) {
      auto& w = dynamic_cast<TImpresor&>(f);
      w.PrepararModelo = [pdf](VORDA_TO_MODELOCERTIFICADO& m) {
        m.AbrirPdf = [pdf](const fs::path& p, std::string*) {
          *pdf = p;
          return true;
        };
      };
      ui::TPanel* boton = nullptr;
      if (panel == "PExistente") boton = w.BB_Imprimir;
      if (panel == "Pnuevo1") boton = w.Panel6;
      if (panel == "PHE1") boton = w.BBHE1Simpli;
      ASSERT_NE(boton, nullptr);
      EXPECT_TRUE(w.Buscar<ui::TPanel>(panel)->Visible()) << panel;
      ASSERT_TRUE(ui::prueba::Pulsar(boton));
      EXPECT_EQ(w.Caption(), "Documento escrito") << w.LabelEstado->Caption() << Mensajes();
      ASSERT_TRUE(ui::prueba::Pulsar(w.BitBtn1));
    };
  }

  fs::path carpeta;
  MotorCalculoActual motor;
  std::unique_ptr<TForm1> form;
};

}  // namespace recorrido
