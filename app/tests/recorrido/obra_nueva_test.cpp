// A new building from "Nuevo" to its certificate, as a new user walks it:
// the general data (Madrid, Getafe: the zone fills in by itself), the quick
// building generator with four façades, five windows and a boiler for the
// hot water, heating added in the systems window as the generator's note
// asks, "Con equipos por defecto" ticked for the cooling the house has no
// system for, "Certificación" with its letters, "Guardar", "Abrir" to the
// same figures and the printed certificate. The same road with no hot-water demand
// at all ends in one box that says which system, field and window to mend.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/ui/main/asistente_reglas.h"
#include "app/ui/main/reglas.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ClicNodo;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;

class RecorridoObraNueva : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    fichero = carpeta / "proyectos" / "obra_nueva.xml";
    for (const char* f : {"obra_nueva.xml", "obra_nueva.pdf"}) fs::remove(carpeta / "proyectos" / f);
  }

  void Teclear(ui::TEdit* e, const std::string& texto) {
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(Escribir(e, texto)) << e->Name() << " " << e->Text();
    ui::prueba::Salir(e);
  }

  // "Nuevo", the certificate type and use, the building's administrative
  // data, and the location chosen in the lists.
  void EscribirDatosGenerales() {
    ASSERT_TRUE(Pulsar(form->SBNuevo));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    EXPECT_EQ(form->Caption(), "Nuevo.xml");
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet5) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    }
    ASSERT_TRUE(ElegirItem(form->CBTipo_certificado, "ObraNuevaConstruccion"));
    ASSERT_TRUE(ElegirItem(form->CBUso, "Vivienda Unifamiliar"));

    ASSERT_TRUE(ElegirPagina(form->TabSheet2));
    Teclear(form->EEdifTitulo, "Vivienda nueva Calle del Pez");
    Teclear(form->EEdifDireccion, "Calle del Pez, 7");
    Teclear(form->EEdifCP, "28901");
    ASSERT_TRUE(ElegirItem(form->CBEAnoConstruccion, 0));
    // Between province and municipality the location shows the capital's
    // figures, as the window shows numbers.
    ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Madrid"));
    for (ui::TEdit* e : {form->Easnmxml, form->Elatitudxml}) {
      EXPECT_EQ(e->Text().find('.'), std::string::npos) << e->Name() << " " << e->Text();
      EXPECT_FALSE(e->Text().empty()) << e->Name();
    }
    EXPECT_TRUE(std::regex_match(form->Elatitudxml->Text(), std::regex("[0-9]+,[0-9]{2}")))
        << form->Elatitudxml->Text();
    EXPECT_TRUE(std::regex_match(form->Easnmxml->Text(), std::regex("-?[0-9]+"))) << form->Easnmxml->Text();
    ASSERT_TRUE(ElegirItem(form->CBCiudadxml, "Getafe"));
    EXPECT_EQ(form->EZTxml->Text(), "D3");
    EXPECT_TRUE(std::regex_match(form->Elatitudxml->Text(), std::regex("[0-9]+,[0-9]{2}")))
        << form->Elatitudxml->Text();
    EXPECT_TRUE(std::regex_match(form->Easnmxml->Text(), std::regex("-?[0-9]+"))) << form->Easnmxml->Text();
    const Localizacion l = Activo().GetLocalizacion();
    EXPECT_EQ(l.Provincia, "Madrid");
    EXPECT_EQ(l.Municipio, "Getafe");
    EXPECT_EQ(l.ZonaClimatica, "D3");

    // The certifier, as the "Datos del Certificador" page asks for it.
    ASSERT_NO_FATAL_FAILURE(TeclearCertificador());
    ASSERT_TRUE(ElegirItem(form->CBTitulacion, 1));
    const ::DatosGenerales d = Activo().GetDatosGenerales();
    EXPECT_TRUE(form->DatosAdministrativosCompletos())
        << Mensajes() << "\n[" << d.Certificador_Nombre << "][" << d.Certificador_Empresa << "]["
        << d.Certificador_Direccion << "][" << d.Certificador_CP << "][" << d.Certificador_email << "]["
        << d.Certificador_Movil << "][" << d.Certificador_Profesion << "][" << d.Certificador_Provincia << "]["
        << d.Certificador_Localidad << "][" << d.Edificio_Titulo << "][" << d.AnoConstruccion << "][" << d.Direccion
        << "][" << d.CodigoPostal << "][" << d.Certificador_NIF << "]";
  }

  // The certifier's data but the degree, typed on "Datos del Certificador".
  void TeclearCertificador() {
    ASSERT_TRUE(ElegirPagina(form->TabSheet3));
    for (auto [e, t] : {std::pair{form->ECertificadorNombre, "Marta Soler"},
                        std::pair{form->ECertificadorNIF, "12345678Z"},
                        std::pair{form->ECertificadorEmpresa, "Soler Ingenieros SL"},
                        std::pair{form->ECertificadorDireccion, "Calle de la Paz, 3"},
                        std::pair{form->ECertificadorCP, "46003"},
                        std::pair{form->ECertificadoremail, "marta@example.com"},
                        std::pair{form->ECertificadorMovil, "600000023"}})
      Teclear(e, t);
    ASSERT_TRUE(ElegirItem(form->ECertificadorProvincia, "Valencia/València"));
  }

  // "Asistente mágico": a detached house of 100 m2 with four façades, five
  // windows and a boiler for the hot water; `dormitorios` per dwelling.
  void Generar(const char* dormitorios) {
    ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    ASSERT_TRUE(Pulsar(form->SpeedButton16));
    ASSERT_TRUE(form->GBMagico->Visible());
    for (auto [campo, texto] : std::vector<std::pair<ui::TEdit*, const char*>>{{form->EVAcond_2, "270"},
                                                                               {form->ESAcond_2, "100"},
                                                                               {form->EditDD_2, dormitorios},
                                                                               {form->EditCB_2, "1"},
                                                                               {form->AMURO[0], "40"},
                                                                               {form->AMURO[1], "30"},
                                                                               {form->AMURO[3], "40"},
                                                                               {form->AMURO[5], "30"},
                                                                               {form->ENHUECO[0][0], "1"},
                                                                               {form->ENHUECO[1][3], "2"},
                                                                               {form->ENHUECO[0][1], "1"},
                                                                               {form->ENHUECO[0][5], "1"},
                                                                               {form->ACUBIERTAH1_2, "100"},
                                                                               {form->ASUELOTE1_2, "100"}})
      ASSERT_TRUE(Escribir(campo, texto)) << campo->Name();
    ASSERT_TRUE(ElegirItem(form->CBInstalacion, "1 Caldera"));
    host.Limpiar();
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
    EXPECT_FALSE(form->GBMagico->Visible());
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
    EXPECT_EQ(Activo().GetSistemaResidencial(0)->GetNombre(), asistente::kSistemaAsistente);
    int ventanas = 0;
    for (int g = 0; g < Activo().NumHuecos(); ++g)
      for (const ColumnaHuecos& c : Activo().GetHuecos(g)->Columnas) ventanas += static_cast<int>(c.Recintos.size());
    EXPECT_GE(ventanas, 5);  // the five windows (and the door)
    host.Limpiar();
  }

  // "Con equipos por defecto" on the "Titulo" tab, ticked as the user does:
  // the house has no cooling system.
  void ConEquiposPorDefecto() {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet5) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    }
    // A new project's box may show the last project's tick: the user ticks
    // it again so that the project holds it.
    if (form->CBModoCalculoInstDefecto->Checked()) {
      ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
    }
    ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
    ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "SI");
  }

  // In the systems window, "Crear instalación" of a heating boiler, then
  // "Certificación" from its tab strip; `en` reads the results window.
  void AnadirCalefaccionYCertificar(const std::function<void(TResultadosT&)>& en) {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_GT(v.LVSistemas->Items->Count(), 0);
      ASSERT_TRUE(ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(0)));
      ASSERT_TRUE(ElegirItem(v.RGTipoServicio, 2));  // "Calefacción"
      ASSERT_TRUE(ElegirItem(v.CBRaiz, "1 Caldera"));
      ASSERT_TRUE(Pulsar(v.BitBtn3));
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
      EXPECT_EQ(Activo().GetSistemaResidencial(1)->GetTipoSistema(), "Calefaccion");
      ASSERT_TRUE(ElegirPagina(v.TSResultados)) << Mensajes();
    });
    // Without `en` the results window must not come on screen.
    if (en) modal.Luego("ResultadosT", [&](ui::TForm& f) { en(dynamic_cast<TResultadosT&>(f)); });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  }

  fs::path fichero;
};

TEST_F(RecorridoObraNueva, DeNuevoAlCertificado) {
  ASSERT_NO_FATAL_FAILURE(EscribirDatosGenerales());
  ASSERT_NO_FATAL_FAILURE(Generar("3"));
  ASSERT_NO_FATAL_FAILURE(ConEquiposPorDefecto());
  // The tank holds the daily demand the "Global" page computes for the
  // house: nobody had stored one.
  const Instalaciones acs = *Activo().GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, 0.0f);
  const float demanda = Activo().GetCalculo()->DemandaACSDiaria();
  EXPECT_GT(demanda, 0.0f);
  EXPECT_FLOAT_EQ(acs.Volumen, demanda);
  EXPECT_EQ(acs.Seleccion, "1 Caldera");

  Figuras primera;
  bool capturada = false;
  ASSERT_NO_FATAL_FAILURE(AnadirCalefaccionYCertificar([&](TResultadosT& r) {
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
    EXPECT_EQ(r.PageControl1->ActivePage(), r.TSResultados);
    primera = Leer(r);
    if (ui::prueba::PantallaX()) {
      r.SetWindowState(ui::wsNormal);
      r.SetBounds(0, 0, 1280, 900);
      r.FormResize(&r);
      capturada = !ui::prueba::Capturar(r, "recorrido_obra_nueva").empty();
      EXPECT_TRUE(capturada);
    }
    host.FicheroGuardar(fichero.string());
    ASSERT_TRUE(Pulsar(r.SBGuardar));
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  }));
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_TRUE(Activo().TieneResultados());
  ASSERT_FALSE(primera.letras.empty());
  for (const std::string& l : primera.letras)
    EXPECT_NE(std::string("ABCDEFG").find(l.substr(0, 1)), std::string::npos) << l;
  for (const std::string& l : {primera.calefaccion, primera.emisiones, primera.primaria, primera.emisionesCalefaccion})
    EXPECT_GT(Numero(l), 0) << l;
  ASSERT_TRUE(fs::is_regular_file(fichero));
  EXPECT_EQ(form->NombreFichero, fichero.string());
  EXPECT_FALSE(form->ProyectoModificado());

  // --- "Abrir" the saved file: the same figures; "Imprimir" the certificate ----------
  ASSERT_TRUE(form->NuevoProyecto());
  AbrirConBoton(fichero);
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_EQ(form->EEdifTitulo->Text(), "Vivienda nueva Calle del Pez");
  EXPECT_EQ(form->CBCiudadxml->Text(), "Getafe");
  EXPECT_EQ(form->EZTxml->Text(), "D3");
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
  Figuras segunda;
  fs::path certificado;
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      segunda = Leer(r);
      if (HayConversores()) {
        ASSERT_TRUE(Pulsar(r.SBImpresor));
      }
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    modal.Luego("Impresor", ImprimirEn("Pnuevo1", &certificado));
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  // What was saved is what was computed from: the same letters and figures.
  EXPECT_EQ(segunda, primera);
  if (!HayConversores()) GTEST_SKIP() << "Faltan wkhtmltopdf o pdftotext: el certificado no se imprime";
  ASSERT_TRUE(fs::is_regular_file(certificado));
  const std::string texto = TextoPdf(certificado);
  EXPECT_NE(texto.find("Vivienda nueva Calle del Pez"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Getafe"), std::string::npos) << texto;
  const BaseCalculo b = Activo().GetCalculo()->Base();
  const std::string cifra = reglas_resultados::NumeroEtiqueta(b.EmisionesTotales, 2);
  EXPECT_NE(texto.find(cifra), std::string::npos) << cifra << "\n" << texto;
}

// After "Abrir" and a fresh "Certificación" the results are not saved: "Abrir"
// in each window that can ask says so, and "Cancelar" keeps that window open
// and the project as it was.
TEST_F(RecorridoObraNueva, CancelarLaPreguntaDeAbrirDejaLaVentana) {
  ASSERT_NO_FATAL_FAILURE(EscribirDatosGenerales());
  ASSERT_NO_FATAL_FAILURE(Generar("3"));
  ASSERT_NO_FATAL_FAILURE(ConEquiposPorDefecto());
  ASSERT_NO_FATAL_FAILURE(AnadirCalefaccionYCertificar([&](TResultadosT& r) {
    host.FicheroGuardar(fichero.string());
    ASSERT_TRUE(Pulsar(r.SBGuardar));
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  }));
  ASSERT_TRUE(form->NuevoProyecto());
  AbrirConBoton(fichero);
  ASSERT_FALSE(form->ProyectoModificado());
  host.Limpiar();

  // "Abrir" answered "Cancelar" in the window: one question, the window stays.
  auto cancelarAbrir = [&](ui::TForm& ventana, ui::TSpeedButton* abrir, bool textoDeResultados) {
    host.Limpiar();
    host.Responder(rtl::Respuesta::Cancel);
    const std::string pagina = form->PaginaSiguiente;
    ASSERT_TRUE(Pulsar(abrir)) << ventana.Name();
    ASSERT_EQ(host.mensajes.size(), 1u) << ventana.Name() << Mensajes();
    EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::YesNoCancel);
    if (textoDeResultados) {
      EXPECT_EQ(host.mensajes[0].texto.rfind("Los resultados de la certificación todavía no se han guardado.", 0), 0u)
          << host.mensajes[0].texto;
    }
    EXPECT_EQ(ventana.ModalResult(), ui::mrNone) << ventana.Name() << " se ha cerrado";
    EXPECT_EQ(form->PaginaSiguiente, pagina);
    EXPECT_EQ(form->NombreFichero, fichero.string());
    EXPECT_TRUE(Activo().TieneResultados()) << ventana.Name();
    EXPECT_EQ(Activo().NumSistemasResidenciales(), 2);
  };
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    ASSERT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
    ASSERT_TRUE(form->SoloResultadosSinGuardar());
    cancelarAbrir(r, r.SBAbrir, true);
    ASSERT_TRUE(ElegirPagina(r.TSHE1));
  });
  modal.Luego("HE1", [&](ui::TForm& f) {
    auto& he = dynamic_cast<THE1&>(f);
    cancelarAbrir(he, he.SBAbrir, false);
    ASSERT_TRUE(ElegirPagina(he.TSEdificio));
  });
  modal.Luego("DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    cancelarAbrir(ed, ed.SBAbrir, false);
    ASSERT_TRUE(ElegirPagina(ed.TSEquipos));
  });
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    cancelarAbrir(v, v.SBAbrir, false);
    ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT", "HE1", "DefEdificio", "TEquipos"}));
}

// No bedrooms: the house has no hot-water demand. The generator's tank is
// the smallest store the rule book takes, 1 litre (a tank of 0 litres no
// check takes), and "Certificación" certifies the house with its heating
// boiler, naming nothing before the run.
TEST_F(RecorridoObraNueva, SinDemandaElDepositoMasPequenoSeCertifica) {
  ASSERT_NO_FATAL_FAILURE(EscribirDatosGenerales());
  ASSERT_NO_FATAL_FAILURE(Generar("0"));
  ASSERT_EQ(Activo().GetCalculo()->DemandaACSDiaria(), 0.0f);
  ASSERT_EQ(Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->Volumen, 1.0f);
  bool completa = false;
  ASSERT_NO_FATAL_FAILURE(AnadirCalefaccionYCertificar([&](TResultadosT& r) {
    completa = r.ResultadoCertificacion == Certificacion::Resultado::Completa;
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  }));
  EXPECT_TRUE(completa) << Mensajes();
  EXPECT_TRUE(Activo().TieneResultados());
}

// The same new house from "Nuevo", as a new user who trusts the defaults:
// the degree never touched, the cadastral reference typed into the grid,
// the quick generator, "Certificación" with the default equipment shown
// ticked, and both documents printed. What the tab shows is what the run,
// the save and the print checks read.
class ObraNuevaImprime : public RecorridoObraNueva {
 protected:
  static constexpr const char* kParcela = "2749704VK4724G";
  static constexpr const char* kInmueble = "0001XB";

  struct Documento {
    std::string texto;  // pdftotext -layout
  };

  // "Nuevo", the building's administrative data and place, and the
  // reference typed cell by cell: a click on the cell, then the keys.
  void DatosDelEdificio() {
    ASSERT_TRUE(Pulsar(form->SBNuevo));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    ASSERT_TRUE(ElegirPagina(form->TabSheet2));
    Teclear(form->EEdifTitulo, "Casa nueva Camino Real");
    Teclear(form->EEdifDireccion, "Camino Real, 12");
    Teclear(form->EEdifCP, "28901");
    ASSERT_TRUE(ElegirItem(form->CBEAnoConstruccion, "POST-2018"));
    ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Madrid"));
    ASSERT_TRUE(ElegirItem(form->CBCiudadxml, "Getafe"));
    for (auto [columna, texto] : {std::pair{0, kParcela}, std::pair{1, kInmueble}}) {
      ASSERT_TRUE(ui::prueba::ClicCelda(form->SGCatastro, columna, 1));
      ASSERT_TRUE(ui::prueba::TeclearEnFoco(form.get(), texto));
    }
    ui::prueba::Salir(form->EValor);
    EXPECT_EQ(form->SGCatastro->Fila(1), (std::vector<std::string>{kParcela, kInmueble, "Completo"}));
  }

  // The certifier's data, all but the degree, which stays as "Nuevo" left it.
  void DatosDelCertificador() {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    ASSERT_NO_FATAL_FAILURE(TeclearCertificador());
    EXPECT_EQ(form->CBTitulacion->Text(), "Arquitectura");
    EXPECT_TRUE(form->DatosAdministrativosCompletos()) << Mensajes();
  }

  // A PDF's first page as a picture under build/capturas, for the eye.
  static void Fotografiar(const fs::path& pdf, const std::string& nombre) {
    const fs::path capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas";
    fs::create_directories(capturas);
    certificado::prueba::Salida("pdftoppm", {"-r", "60", "-png", "-f", "1", "-l", "1", "-singlefile", pdf.string(),
                                             (capturas / nombre).string()});
  }
};

TEST_F(ObraNuevaImprime, DeNuevoALosDosDocumentosSinTocarLaTitulacion) {
  ASSERT_NO_FATAL_FAILURE(DatosDelEdificio());
  ASSERT_NO_FATAL_FAILURE(Generar("3"));
  ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "SI");
  ASSERT_TRUE(form->CBModoCalculoInstDefecto->Checked());

  // "Certificación" with the defaults; "Imprimir" before the certifier is
  // typed names each missing field and its page; "Abrir", "No" to saving and
  // "Cancelar" in the file dialog keep the window and its results.
  Figuras conDefecto;
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      ASSERT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      conDefecto = Leer(r);
      host.Limpiar();
      ASSERT_TRUE(Pulsar(r.SBImpresor));
      ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
      const std::string& t = host.mensajes[0].texto;
      EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
      EXPECT_EQ(t.rfind(principal::kNoSeImprime, 0), 0u) << t;
      for (const char* parte : {"Edificio \"Base\"", "ventana \"Título\"", "pestaña \"Datos del Certificador\"",
                                "campo \"Nombre apellidos\"", "campo \"Razón social\"", "campo \"Teléfono\"",
                                "campo \"NIF\""})
        EXPECT_NE(t.find(parte), std::string::npos) << parte << "\n" << t;
      // The building's page and the degree are complete.
      EXPECT_EQ(t.find("Titulación habilitante"), std::string::npos) << t;
      EXPECT_EQ(t.find("Datos del edificio"), std::string::npos) << t;
      EXPECT_EQ(r.ModalResult(), ui::mrNone);

      host.Limpiar();
      host.Responder(rtl::Respuesta::No);  // do not save; the dialog then gets no file
      ASSERT_TRUE(Pulsar(r.SBAbrir));
      EXPECT_EQ(host.dialogos.size(), 1u);
      EXPECT_EQ(r.ModalResult(), ui::mrNone) << "la ventana de resultados se ha cerrado";
      EXPECT_TRUE(Activo().TieneResultados());
      EXPECT_EQ(Activo().NumSistemasResidenciales(), 1);
      EXPECT_EQ(form->Caption(), "Nuevo.xml");
      EXPECT_EQ(Leer(r), conDefecto);
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
  }
  // The default equipment covers heating and cooling: both are rated.
  EXPECT_GT(Numero(conDefecto.emisionesCalefaccion), 0) << conDefecto;
  EXPECT_NE(conDefecto.valores[6], "0,00") << conDefecto;  // cooling emissions (LabelEmiREFRI)

  ASSERT_NO_FATAL_FAILURE(DatosDelCertificador());
  // Unticking and ticking the box the user saw ticked changes nothing of the
  // rating: the building held "SI" from "Nuevo" on.
  ASSERT_TRUE(ElegirPagina(form->TabSheet5));
  ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
  EXPECT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "NO");
  EXPECT_FALSE(Activo().TieneResultados());
  ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
  EXPECT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "SI");

  host.FicheroGuardar(fichero.string());
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  ASSERT_TRUE(fs::is_regular_file(fichero)) << Mensajes();

  Figuras trasMarcar;
  fs::path pdf;
  Documento cert, inf;
  {
    AlMostrarModal modal;
    auto leer = [&](Documento& d, const char* nombre) {
      ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
      d.texto = TextoPdf(pdf);
      Fotografiar(pdf, nombre);
    };
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      ASSERT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      trasMarcar = Leer(r);
      if (!HayConversores()) {
        ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
        return;
      }
      ASSERT_TRUE(Pulsar(r.SBImpresor));
      leer(cert, "obra_nueva_imprime_certificado");
      ASSERT_TRUE(ElegirPagina(r.TSHE1));
    });
    if (HayConversores()) {
      modal.Luego("Impresor", ImprimirEn("Pnuevo1", &pdf));
      modal.Luego("HE1", [&](ui::TForm& f) {
        auto& he = dynamic_cast<THE1&>(f);
        ASSERT_TRUE(Pulsar(he.SBImpresor));
        leer(inf, "obra_nueva_imprime_informe");
        ASSERT_TRUE(ElegirPagina(he.TSTituloAutor));
      });
      modal.Luego("Impresor", ImprimirEn("PHE1", &pdf));
    }
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
  }
  EXPECT_EQ(trasMarcar, conDefecto);
  if (!HayConversores()) GTEST_SKIP() << "Faltan wkhtmltopdf o pdftotext: los documentos no se imprimen";

  const std::string referencia = std::string(kParcela) + kInmueble;  // 14 + 6 = 20 characters
  ASSERT_EQ(referencia.size(), 20u);
  for (const Documento* d : {&cert, &inf}) {
    SCOPED_TRACE(d == &cert ? "certificado" : "informe");
    EXPECT_NE(d->texto.find(referencia), std::string::npos) << d->texto;
    EXPECT_EQ(d->texto.find(referencia + "Completo"), std::string::npos) << d->texto;
    // Every footer: the reference alone, then the page number.
    const std::regex pie("Ref\\. Catastral " + referencia + "\\s+P");
    const auto pies = std::distance(std::sregex_iterator(d->texto.begin(), d->texto.end(), pie), std::sregex_iterator());
    EXPECT_GE(pies, 2) << d->texto;
    EXPECT_EQ(pies, std::count(d->texto.begin(), d->texto.end(), '\f') + (d->texto.back() == '\f' ? 0 : 1))
        << d->texto;
    // No figure in exponent form ("1,2839E5").
    std::smatch m;
    EXPECT_FALSE(std::regex_search(d->texto, m, std::regex("[0-9],[0-9]+E-?[0-9]"))) << m.str(0);
  }
  // The degree "Nuevo" stored is the one printed.
  EXPECT_NE(cert.texto.find("Arquitectura"), std::string::npos) << cert.texto;
}

}  // namespace
}  // namespace recorrido
