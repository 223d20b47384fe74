// The main window as a user meets it: start-up, the tab router with its
// calculation checks and exit flag, and the project commands.

#include <gtest/gtest.h>

#include <functional>

#include "app/ui/main/tests/ventana_prueba.h"
#include <QImage>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/model/version.h"
#include "app/project/lectores_del_programa.h"
#include "platform/rtl/ficheros.h"

namespace principal::prueba {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;
using V = std::vector<std::string>;

// A routed window as the router needs it: it asks to close the application
// when it opens; the test decides where it goes next.
class VentanaFalsa : public ui::TForm {
 public:
  explicit VentanaFalsa(std::string nombre) : TForm(std::move(nombre)) {
    static_cast<TForm1*>(Form1)->CerrarAplicacion = "Si";
    DoCreate();
  }
  ~VentanaFalsa() override { DoDestroy(); }
};

void Registrar(VentanaRuteada v, const std::string& nombre) {
  RegistrarVentanaRuteada(v, [nombre] { return std::make_unique<VentanaFalsa>(nombre); });
}

// What a routed window does when the user picks another page in it.
std::function<void(ui::TForm&)> IrA(TForm1& f, std::string pagina) {
  return [&f, pagina](ui::TForm& v) {
    f.PaginaSiguiente = pagina;
    f.CerrarAplicacion = "No";
    v.SetModalResult(ui::mrOk);
  };
}

using Inicio = VentanaPrincipalTest;

TEST_F(Inicio, EdificioViejoConLosValoresPorDefecto) {
  EXPECT_TRUE(host.mensajes.empty()) << (host.mensajes.empty() ? "" : host.mensajes[0].texto);
  ASSERT_EQ(Form1, form.get());
  EXPECT_EQ(form->Gestor->NumEdificios(), 1);
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  EXPECT_EQ(form->Caption(), "Nuevo.xml");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_FALSE(form->TSComparacion->TabVisible());
  EXPECT_FALSE(form->RGEdificio->Visible());
  EXPECT_EQ(form->AvisoRecorteTexto,
            "Se han definido más de 40 líneas, se recorta el texto a las 40 primeras líneas");
  EXPECT_EQ(form->UltimaCarpeta, (carpeta_ / "proyectos").string());
  EXPECT_EQ(form->CarpetaPrograma, carpeta_.string());
  EXPECT_EQ(form->CarpetaEjecutable.back(), '/');
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_EQ(form->ActualizandoListaEdificios, "No");

  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Tiposimulacion, "Certificacion");
  EXPECT_EQ(d.ModoTrabajo, "Nuevo");
  EXPECT_EQ(d.TipoCertificado, "ProyectoNuevaConstruccion");
  EXPECT_EQ(d.Equipos_Defecto, "SI");
  EXPECT_EQ(d.Reforma, "Reforma >25% envolvente + Clima + ACS");
  EXPECT_EQ(d.Modo_Vision, "Simplificado");
  EXPECT_EQ(d.AnoConstruccion, "POST-2018");
  EXPECT_EQ(d.Tipo, "Residencial");
  EXPECT_EQ(d.TipoVEIIMax, "VIEElim=(Definir)    Otros (iluminancia media)");
  EXPECT_FLOAT_EQ(d.QOCUPSSimple, 37.88f);
  EXPECT_FLOAT_EQ(d.AA_colec_term, 0.6722f);
  EXPECT_FLOAT_EQ(d.RendVentToma, 0.6f);
  EXPECT_EQ(d.Coste, 6);
  EXPECT_EQ(d.PlazoAmortizacion, 3);
  EXPECT_FLOAT_EQ(d.C1Laborable[7], 0.54f);  // the residential profile
  const Localizacion l = Activo().GetLocalizacion();
  EXPECT_EQ(l.ZonaClimatica, "B3");
  EXPECT_EQ(l.asnm, 23);
  EXPECT_EQ(l.Pt, 101325);
  EXPECT_EQ(l.mesmin, 6);
  EXPECT_EQ(l.mesmax, 9);
  EXPECT_EQ(l.Municipio, "Valencia");
  EXPECT_EQ(l.Provincia, "Valencia/València");
  const Construccion c = Activo().GetConstruccion();
  EXPECT_EQ(c.NPlantasSobreRasante, 1);
  EXPECT_FLOAT_EQ(c.Espesor_forjado, 0.2f);
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  EXPECT_EQ(c.Def_Puentes_termicos_ventanas, 2);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Estimados");

  // The tab shows the building.
  EXPECT_TRUE(form->RBCertificacion->Checked());
  EXPECT_TRUE(form->TSHE1->TabVisible());
  EXPECT_EQ(form->CBProvinciaxml->Items->Count(), 52);
  EXPECT_EQ(form->CBProvinciaxml->Text(), "Valencia/València");
  EXPECT_EQ(form->CBCiudadxml->Text(), "Valencia");
  EXPECT_EQ(form->EEdifCA->Text(), "Comunitat Valenciana");
  EXPECT_EQ(form->Easnmxml->Text(), "23");
  EXPECT_EQ(form->EZTxml->Text(), "B3");
  EXPECT_EQ(form->CBEZT->Text(), "B3");
  EXPECT_TRUE(form->RadioButton2->Checked());
  EXPECT_EQ(form->CBTipo_certificado->ItemIndex(), 1);
  EXPECT_FALSE(form->ProyectoModificado());
}

// Whatever the window's size, the tool bar ends at its right edge and the
// page control fills it.
TEST_F(Inicio, LaBarraDeHerramientasAcabaEnElBordeDerecho) {
  for (auto [ancho, alto] : {std::pair{1280, 900}, std::pair{1920, 1040}}) {
    form->SetBounds(0, 0, ancho, alto);
    form->FormResize(form.get());
    EXPECT_EQ(form->ToolBarPrincipal->Left() + form->ToolBarPrincipal->Width(), form->Width()) << ancho;
    EXPECT_EQ(form->PageControl1->Width(), form->Width()) << ancho;
  }
}

TEST_F(Inicio, SinListaDeProvinciasNiCertificadorLaVentanaSigueUtil) {
  const fs::path carpeta = CopiarCarpetaPrograma("sin_tablas", false, false);
  Abrir(carpeta);
  // The certifier file is made, empty, where the user's data are written.
  EXPECT_TRUE(fs::exists(carpeta / "database" / "Certificador.xml"));
  EXPECT_TRUE(host.Mostrado("se ha creado vacío"));
  int errores = 0;
  for (const auto& m : host.mensajes) errores += m.titulo == "XML Parsing error";
  EXPECT_EQ(errores, 1) << "the missing table is reported once";
  EXPECT_TRUE(host.Mostrado("Capitales.xml"));
  EXPECT_EQ(form->CBProvinciaxml->Items->Count(), 0);
  // Still usable: the tab stores and shows.
  Ver(form->TabSheet2);
  ui::prueba::Escribir(form->EEdifTitulo, "Casa");
  form->GuardarDatosGenerales();
  EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "Casa");
  // The created file is read back at the next start.
  host.Limpiar();
  Abrir(carpeta);
  EXPECT_FALSE(host.Mostrado("se ha creado vacío"));
  form.reset();
  fs::remove_all(carpeta);
}

TEST_F(Inicio, ConElMotorCadaEdificioTieneSuCalculoYSuClima) {
  MotorCalculoActual motor;
  host.Limpiar();
  Abrir(carpeta_);
  ASSERT_NE(Activo().GetCalculo(), nullptr);
  EXPECT_EQ(form->Label11->Caption().rfind("ZonaB3", 0), 0u) << form->Label11->Caption();
  EXPECT_EQ(form->Easnmxml->Text(), "23") << "the tab shows the building's altitude";
  EdificioCorrecto();
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_NE(Activo().GetCalculo(), nullptr);
  EXPECT_NE(Activo().GetCalculo(), form->Gestor->GetEdificio("Viejo")->GetCalculo());
  form.reset();  // the buildings go with their calculation objects while the engine is installed
}

// --- Router -----------------------------------------------------------------------

using Router = VentanaPrincipalTest;

TEST_F(Router, ResidencialSinAcsNoSeCalcula) {
  EdificioCorrecto(false);
  Registrar(VentanaRuteada::ResultadosT, "ResultadosT");
  AlMostrarModal modal;
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  ASSERT_EQ(Textos().size(), 1u);
  EXPECT_TRUE(EnOrden(Textos()[0], {"Edificio \"Base\": Se debe definir una instalación de ACS.",
                                    "ventana \"Instalaciones\", pestaña \"Instalaciones\", campo \"Servicio\"",
                                    "No se calcula"}))
      << Textos()[0];
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_TRUE(modal.Mostrados().empty());
}

TEST_F(Router, TerciarioSinAcsSeCalcula) {
  EdificioCorrecto(false);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.PerfilUso = 7;
  Activo().SetDatosGenerales(d);
  form->MostrarDatosGenerales();
  Registrar(VentanaRuteada::ResultadosT, "ResultadosT");
  AlMostrarModal modal;
  modal.Luego("ResultadosT", IrA(*form, "TituloAutor"));
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(modal.Mostrados(), V{"ResultadosT"});
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(Router, EscaparateEnResidencial) {
  EdificioCorrecto();
  Activo().GetHuecos(0)->Tipo_de_hueco = 3;
  AlMostrarModal modal;
  ASSERT_TRUE(ElegirPagina(form->TSHE1));
  ASSERT_EQ(Textos().size(), 1u);
  EXPECT_TRUE(EnOrden(Textos()[0], {"Existe un hueco definido como escaparate en un edificio residencial.",
                                    "ventana \"Edificio\", pestaña \"Huecos\", campo \"Tipo\"", "No se calcula"}))
      << Textos()[0];
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(Router, TresAvisosEnOrdenEnUnaCaja) {
  EdificioCorrecto(false);
  // 99 m³ over 100 m²: lower than 1 m, which the rule book refuses.
  Activo().GetRecinto(0)->Volumen_total_m3 = 99;
  Activo().GetHuecos(0)->Tipo_de_hueco = 3;
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  ASSERT_EQ(Textos().size(), 1u) << ::testing::PrintToString(Textos());
  EXPECT_TRUE(EnOrden(Textos()[0], {"Hay 3 datos que impiden el cálculo",
                                    "El volumen (99 m³) no puede contener la superficie útil habitable (100 m²)",
                                    "ventana \"Global\", pestaña \"Global/Ventilación/ACS\", campo \"Volumen total (m3)\"",
                                    "Se debe definir una instalación de ACS.",
                                    "Existe un hueco definido como escaparate en un edificio residencial.",
                                    "No se calcula"}))
      << Textos()[0];
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
}

TEST_F(Router, CadenaDeVentanasHastaTitulo) {
  EdificioCorrecto();
  Registrar(VentanaRuteada::DefEdificio, "DefEdificio");
  Registrar(VentanaRuteada::TEquipos, "TEquipos");
  Registrar(VentanaRuteada::ResultadosT, "ResultadosT");
  form->ColorPanel = "";
  form->Panel9->SetColor(ui::clSilver);
  AlMostrarModal modal;
  modal.Luego("DefEdificio", [&](ui::TForm& v) {
    EXPECT_EQ(form->PaginaSiguiente, "Global");
    EXPECT_EQ(form->CerrarAplicacion, "Si");
    IrA(*form, "Equipos")(v);
  });
  modal.Luego("TEquipos", IrA(*form, "Resultados"));
  modal.Luego("ResultadosT", IrA(*form, "TituloAutor"));
  ASSERT_TRUE(ElegirPagina(form->TSGlobales));
  EXPECT_EQ(modal.Mostrados(), (V{"DefEdificio", "TEquipos", "ResultadosT"}));
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_EQ(form->Panel9->Color(), ui::clWhite);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Router, HeConComprobacionesYComparacionSinEllas) {
  EdificioCorrecto();
  Registrar(VentanaRuteada::HE1, "HE1");
  Registrar(VentanaRuteada::ResultadosT, "ResultadosT");
  AlMostrarModal modal;
  modal.Luego("HE1", [&](ui::TForm& v) {
    EXPECT_EQ(form->PaginaSiguiente, "HE1");
    IrA(*form, "Definicion")(v);
  });
  modal.Luego("ResultadosT", [&](ui::TForm& v) {
    EXPECT_EQ(form->PaginaSiguiente, "Comparacion");
    IrA(*form, "TituloAutor")(v);
  });
  ASSERT_TRUE(ElegirPagina(form->TSHE1));
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TBDefinicionD);
  // "Comparación" opens the results window even for a building that would not pass the check.
  Activo().GetRecinto(0)->Volumen_total_m3 = 100;
  form->TSComparacion->SetTabVisible(true);
  ASSERT_TRUE(ElegirPagina(form->TSComparacion));
  EXPECT_EQ(modal.Mostrados(), (V{"HE1", "ResultadosT"}));
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(Router, CierreConLaCruzTerminaLaAplicacion) {
  Registrar(VentanaRuteada::TEquipos, "TEquipos");
  form->Show();
  form->Panel44->Hide();
  AlMostrarModal modal;  // no answer: the window is closed with its close box
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), V{"TEquipos"});
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  EXPECT_FALSE(form->Visible()) << "an unmodified project closes without a question";
}

TEST_F(Router, CierreCanceladoConTrabajoSinGuardar) {
  Registrar(VentanaRuteada::TEquipos, "TEquipos");
  form->Show();
  form->Panel44->Hide();
  Ver(form->TabSheet2);
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifTitulo, "Bloque A"));
  form->GuardarDatosGenerales();
  host.Responder(rtl::Respuesta::Cancel);
  AlMostrarModal modal;
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::YesNoCancel);
  EXPECT_EQ(host.mensajes[0].texto, "¿Quiere guardar el proyecto?");
  EXPECT_TRUE(form->Visible());
  // The exit request stays: the next chain without window asks again.
  host.Responder(rtl::Respuesta::No);
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  EXPECT_EQ(host.mensajes.size(), 2u);
  EXPECT_FALSE(form->Visible());
}

TEST_F(Router, GuardarCanceladoCancelaElCierre) {
  InstalarPasosProyecto({nullptr, [](TForm1&) { return false; }, nullptr});
  form->Show();
  form->Panel44->Hide();
  Ver(form->TabSheet2);
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifTitulo, "Bloque A"));
  form->GuardarDatosGenerales();
  host.Responder(rtl::Respuesta::Yes);
  form->Close();
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(host.mensajes[0].texto, "¿Quiere guardar el proyecto?");
  host.Responder(rtl::Respuesta::No);
  form->Close();
  EXPECT_FALSE(form->Visible());
}

TEST_F(Router, VentanaNoDisponibleVuelveATitulo) {
  AlMostrarModal modal;
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_TRUE(host.Mostrado("todavía no está disponible"));
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_EQ(form->CerrarAplicacion, "No");
}

TEST_F(Router, DefinicionSoloGuardaYMuestraLaPagina) {
  Ver(form->TabSheet2);
  ui::prueba::Escribir(form->EEdifDireccion, "Calle Mayor 1");
  AlMostrarModal modal;
  ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TBDefinicionD);
  EXPECT_EQ(Activo().GetDatosGenerales().Direccion, "Calle Mayor 1");
  EXPECT_TRUE(modal.Mostrados().empty());
}

TEST_F(Router, ExcepcionAlAbrirVuelveATitulo) {
  RegistrarVentanaRuteada(VentanaRuteada::TEquipos,
                          []() -> std::unique_ptr<ui::TForm> { throw std::runtime_error("fallo"); });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

// --- Project commands ------------------------------------------------------------

using Proyecto = VentanaPrincipalTest;

TEST_F(Proyecto, DuplicarHastaSeisEdificios) {
  EdificioCorrecto();
  for (int i = 1; i <= 5; ++i) ASSERT_TRUE(Pulsar(form->SBDuplicar));
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(form->Gestor->NumEdificios(), 6);
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_5"));
  EXPECT_EQ(form->RGEdificio->Items->Vector(),
            (V{"Base", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"}));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 5);
  EXPECT_EQ(form->RGEdificio->Height(), 115);
  // At the most buildings "Duplicar" stays in its place, disabled.
  EXPECT_TRUE(form->SBDuplicar->Visible());
  EXPECT_FALSE(form->SBDuplicar->Enabled());
  EXPECT_FALSE(Pulsar(form->SBDuplicar));
  EXPECT_TRUE(form->TSComparacion->TabVisible());
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetDatosGenerales().MedidaMejora, "Mejora_1");
  EXPECT_EQ(form->Gestor->GetEdificio("Viejo")->GetDatosGenerales().MedidaMejora, "");
  // The command itself refuses too.
  form->SBDuplicar->SetEnabled(true);
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  EXPECT_EQ(Textos(), V{"No se pueden duplicar más edificios. Máximo 5"});
  EXPECT_EQ(host.mensajes[0].titulo, "Acción no válida");
  form->DuplicarEdificio();  // the same limit for the other windows
  EXPECT_EQ(host.mensajes.size(), 2u);
  EXPECT_EQ(form->Gestor->NumEdificios(), 6);
}

TEST_F(Proyecto, DuplicarConProblemaNoDuplica) {
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Valor incorrecto");
  EXPECT_EQ(form->Gestor->NumEdificios(), 1);
}

TEST_F(Proyecto, CambioDeEdificioGuardaYMuestra) {
  EdificioCorrecto();
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  Ver(form->TabSheet2);
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifTitulo, "Variante"));
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  EXPECT_EQ(form->EEdifTitulo->Text(), "");
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetDatosGenerales().Edificio_Titulo, "Variante");
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
  EXPECT_EQ(form->EEdifTitulo->Text(), "Variante");
}

TEST_F(Proyecto, BorrarVarianteIntermedia) {
  EdificioCorrecto();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 2));
  ASSERT_TRUE(form->Gestor->EsActivo("Mejora_2"));
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->SBBorrar));
  EXPECT_EQ(host.mensajes.back().botones, rtl::Botones::YesNo);
  EXPECT_EQ(form->Gestor->NumEdificios(), 4);
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  // The moved variants carry the names of their new slots.
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_2")->GetDatosGenerales().MedidaMejora, "Mejora_2");
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_3")->GetDatosGenerales().MedidaMejora, "Mejora_3");
  EXPECT_EQ(form->RGEdificio->Items->Count(), 4);
  EXPECT_TRUE(form->SBBorrar->Enabled());
  EXPECT_TRUE(form->SBDuplicar->Enabled());
}

TEST_F(Proyecto, BorrarPreguntaYNoBorraSiSeContestaNo) {
  EdificioCorrecto();
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  host.Responder(rtl::Respuesta::No);
  ASSERT_TRUE(Pulsar(form->SBBorrar));
  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
}

TEST_F(Proyecto, BorrarViejoDeTres) {
  EdificioCorrecto();
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
  ASSERT_TRUE(Pulsar(form->SBBorrar));  // the first button answers Yes
  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
  EXPECT_EQ(form->Gestor->GetEdificio("Viejo")->GetDatosGenerales().MedidaMejora, "");
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetDatosGenerales().MedidaMejora, "Mejora_1");
}

// After "Borrar", "Definición" shows each variant that moved down under the
// name of its new slot, as "Duplicar" names a new one; a name the user typed
// stays, and the former first variant becomes a base without one. The
// buildings are followed by their titles.
TEST_F(Proyecto, BorrarDaASusNombresALasVariantesQueBajan) {
  const char* const huecos[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4"};
  struct Caso {
    int variantes;  // made with "Duplicar"
    int borrado;    // the building deleted
    int nombrado;   // the variant the user names
  } const casos[] = {{4, 2, 4}, {4, 1, 3}, {2, 0, 2}};
  const std::string nombreUsuario = "Ventanas nuevas";
  for (const Caso& c : casos) {
    SCOPED_TRACE("borrado " + std::to_string(c.borrado));
    Abrir(carpeta_);
    Ver(form->TabSheet2);
    host.Limpiar();
    EdificioCorrecto();
    for (int i = 0; i < c.variantes; ++i) ASSERT_TRUE(Pulsar(form->SBDuplicar));
    V nombres{""}, titulos;
    for (int i = 0; i <= c.variantes; ++i) {
      Edificio& e = *form->Gestor->GetEdificio(huecos[i]);
      DatosGenerales d = e.GetDatosGenerales();
      d.Edificio_Titulo = "Edificio " + std::to_string(i);
      e.SetDatosGenerales(d);
      titulos.push_back(d.Edificio_Titulo);
      if (i > 0) nombres.push_back(i == c.nombrado ? nombreUsuario : huecos[i]);
    }
    ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
    ASSERT_TRUE(ElegirItem(form->RGEdificio, c.nombrado));
    ASSERT_EQ(form->Edit1->Text(), huecos[c.nombrado]);
    ASSERT_TRUE(ui::prueba::Escribir(form->Edit1, nombreUsuario));
    ui::prueba::Salir(form->Edit1);
    ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
    ASSERT_TRUE(ElegirItem(form->RGEdificio, c.borrado));
    ASSERT_TRUE(Pulsar(form->SBBorrar));  // the first button answers Yes
    ASSERT_EQ(form->Gestor->NumEdificios(), c.variantes);

    // Slot k now holds the building that was at k, or at k + 1 from the
    // deleted one on; named after its slot it takes the new slot's name.
    ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
    for (int k = 0; k < c.variantes; ++k) {
      const int antes = k < c.borrado ? k : k + 1;
      const bool deSuSlot = antes > 0 && nombres[static_cast<size_t>(antes)] == huecos[antes];
      const std::string esperado = deSuSlot ? (k == 0 ? "" : huecos[k]) : nombres[static_cast<size_t>(antes)];
      const Edificio& e = *form->Gestor->GetEdificio(huecos[k]);
      EXPECT_EQ(e.GetDatosGenerales().Edificio_Titulo, titulos[static_cast<size_t>(antes)]) << huecos[k];
      EXPECT_EQ(e.GetDatosGenerales().MedidaMejora, esperado) << huecos[k];
      if (k == 0) continue;  // the base's panel has no name
      ASSERT_TRUE(ElegirItem(form->RGEdificio, k));
      EXPECT_EQ(form->RGEdificio->Items->Get(k), huecos[k]);
      EXPECT_EQ(form->Edit1->Text(), esperado) << huecos[k];
    }
    ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  }
}

TEST_F(Proyecto, BorrarElUnicoEdificioEsProyectoNuevoQueConservaLaLocalizacion) {
  Ver(form->TabSheet2);
  ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Soria"));
  host.Limpiar();
  // The button does not apply to the only building; the command itself still
  // starts a new project.
  EXPECT_FALSE(form->SBBorrar->Enabled());
  ASSERT_TRUE(form->BorrarEdificio());
  EXPECT_EQ(form->Gestor->NumEdificios(), 1);
  EXPECT_EQ(Activo().GetLocalizacion().Provincia, "Soria");
  EXPECT_FALSE(form->RGEdificio->Visible());
  EXPECT_FALSE(form->TSComparacion->TabVisible());
}

TEST_F(Proyecto, NuevoPreguntaAntesDePerderCambios) {
  Ver(form->TabSheet2);
  ui::prueba::Escribir(form->EEdifTitulo, "Edificio de prueba");
  form->GuardarDatosGenerales();
  host.Responder(rtl::Respuesta::Cancel);
  ASSERT_TRUE(Pulsar(form->SBNuevo));
  EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "Edificio de prueba");
  EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::YesNoCancel);
  host.Responder(rtl::Respuesta::No);  // go on without saving
  form->MemoRecomendaciones->SetText("uso");
  ASSERT_TRUE(Pulsar(form->SBNuevo));
  EXPECT_EQ(host.mensajes.size(), 2u);
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Edificio_Titulo, "");
  EXPECT_FLOAT_EQ(d.Incli_FV, 40);
  EXPECT_FLOAT_EQ(d.Incli_FV3, 40);
  EXPECT_EQ(d.Certificador_Nombre, "");
  EXPECT_EQ(d.Fecha, form->DateTimePicker1->Text());
  EXPECT_EQ(form->Caption(), "Nuevo.xml");
  EXPECT_EQ(form->MemoRecomendaciones->Text(), "");
  EXPECT_FALSE(form->ProyectoModificado());
  host.Limpiar();
  ASSERT_TRUE(Pulsar(form->SBNuevo));  // nothing to lose: no question
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Proyecto, AbrirCanceladoNoCambiaNada) {
  form->Show();
  ASSERT_TRUE(Pulsar(form->SBAbrir));  // the dialog is cancelled
  EXPECT_EQ(host.dialogos.size(), 1u);
  EXPECT_EQ(form->ModoApertura, "Nuevo");
  EXPECT_EQ(form->Gestor->NumEdificios(), 1);
  EXPECT_EQ(form->Caption(), "Nuevo.xml");
  EXPECT_TRUE(form->Visible());
}

TEST_F(Proyecto, AbrirProyectoDeTresEdificios) {
  const fs::path fichero = fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/tres_edificios.xml";
  ASSERT_TRUE(fs::exists(fichero)) << "Falta el proyecto de prueba del lector " << fichero;
  form->Show();
  host.FicheroAbrir(fichero.string());
  ASSERT_TRUE(Pulsar(form->SBAbrir));
  EXPECT_EQ(form->Gestor->NumEdificios(), 3);
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  EXPECT_EQ(form->RGEdificio->Items->Vector(), (V{"Base", "Mejora_1", "Mejora_2"}));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
  EXPECT_TRUE(form->RGEdificio->Visible());
  EXPECT_TRUE(form->TSComparacion->TabVisible());
  EXPECT_EQ(form->NombreFichero, fichero.string());
  EXPECT_EQ(form->Caption(), fichero.string());
  EXPECT_EQ(form->CBProvinciaxml->Text(), Activo().GetLocalizacion().Provincia);
  EXPECT_FALSE(form->ProyectoModificado());
  // Opening again replaces the project after the question, when it was changed.
  Ver(form->TabSheet2);
  ASSERT_TRUE(ui::prueba::Escribir(form->EEdifTitulo, "Cambio"));
  form->GuardarDatosGenerales();
  host.Responder(rtl::Respuesta::Cancel);
  ASSERT_TRUE(Pulsar(form->SBAbrir));
  EXPECT_EQ(host.dialogos.size(), 1u) << "no dialog after the user kept the changes";
}

TEST_F(Proyecto, AbrirCuatroEdificiosPasaCadaUnoPorElTitulo) {
  std::vector<std::string> activos;
  InstalarPasosProyecto({[](TForm1& f) {
                           f.Gestor->Reiniciar();
                           for (const char* n : {"Mejora_1", "Mejora_2", "Mejora_3"}) {
                             f.Gestor->CrearMejora(n);
                             DatosGenerales d = f.Gestor->activo->GetDatosGenerales();
                             d.Edificio_Titulo = std::string("Edificio ") + n;
                             d.Tiposimulacion = "Certificacion";
                             f.Gestor->activo->SetDatosGenerales(d);
                           }
                           return true;
                         },
                         nullptr, nullptr});
  form->RGEdificio->OnClick = [&](ui::TObject* s) {
    activos.push_back(form->Gestor->NombreActivo());
    form->RGEdificioClick(s);
  };
  form->Show();
  ASSERT_TRUE(Pulsar(form->SBAbrir));
  EXPECT_EQ(activos, (V{"Viejo", "Viejo", "Mejora_1", "Mejora_2", "Mejora_3"}));
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
  EXPECT_TRUE(form->RGEdificio->Visible());
  EXPECT_TRUE(form->TSComparacion->TabVisible());
  EXPECT_TRUE(form->SBBorrar->Enabled());
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_3")->GetDatosGenerales().Edificio_Titulo, "Edificio Mejora_3");
  EXPECT_FALSE(form->ProyectoModificado());
}

TEST_F(Proyecto, AnadirConProblemaAbreComoNuevo) {
  InstalarPasosProyecto({[](TForm1&) { return false; }, nullptr, nullptr});
  ASSERT_TRUE(Pulsar(form->SpeedButton4));
  EXPECT_EQ(host.mensajes[0].texto,
            "Se abre como si fuera nuevo, ya que el edificio que existe no tierne datos coherentes");
  EXPECT_EQ(form->ModoApertura, "Nuevo");
  EdificioCorrecto();
  host.Limpiar();
  ASSERT_TRUE(Pulsar(form->SpeedButton4));
  EXPECT_EQ(form->ModoApertura, "Anadir");
}

TEST_F(Proyecto, GuardarSinPasoAbreElDialogoDeGuardar) {
  // The save window asks for the file; a cancelled dialog writes nothing.
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  EXPECT_TRUE(host.mensajes.empty());
  ASSERT_EQ(host.dialogos.size(), 1u);
  EXPECT_EQ(host.dialogos[0].filtro, "Proyectos (*.xml)|*.xml");
  EXPECT_EQ(host.dialogos[0].nombreInicial, "Nuevo.xml");
  EXPECT_FALSE(form->GenerarCertificado);
}

TEST_F(Proyecto, ImprimirConProblema) {
  ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
  form->ImprimirProyecto();
  EXPECT_EQ(host.mensajes.back().titulo, "Valor incorrecto");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(Proyecto, PortadaYAcercaDe) {
  form->Show();
  ASSERT_TRUE(form->Panel44->Visible());
  form->Close();  // the first close only hides the cover
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(form->Panel44->Visible());
  ASSERT_TRUE(Pulsar(form->SBAcerca));
  EXPECT_TRUE(form->Panel44->Visible());
  const auto parrafos = form->Memo1->Parrafos();
  ASSERT_EQ(parrafos.size(), 26u);
  // The version the about box names is the one "Título" shows.
  EXPECT_EQ(form->EditVersion->Text(), "VORDA 2026.09.30");
  EXPECT_EQ(parrafos[24], "Es la versión 2026.09.30");
  EXPECT_EQ(parrafos[1], "\t- Campo de aplicación de VORDA");
  EXPECT_EQ(form->SBAcerca->Hint(), "Versión 2026.09.30. Acerca de.");
  ASSERT_TRUE(Pulsar(form->BBZonaClimatica));
  EXPECT_FALSE(form->Panel44->Visible());
}

TEST_F(Proyecto, DibujoDeCapas) {
  const fs::path carpeta = CopiarCarpetaPrograma("capas");
  auto pintar = [&](const std::string& rel, int w, int h) {
    fs::create_directories((carpeta / rel).parent_path());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::gray);
    ASSERT_TRUE(img.save(QString::fromStdString((carpeta / rel).string()), "BMP"));
  };
  pintar("bmp/Materiales/vacio.bmp", 4, 4);
  pintar("bmp/Materiales/AC.BMP", 10, 74);
  pintar("bmp/Materiales/CapaSinDibujo.bmp", 10, 74);
  pintar("bmp/Materiales/TerrenoPared.BMP", 12, 74);
  pintar("bmp/MaterialesT/CapaSinDibujo.bmp", 200, 10);
  pintar("bmp/MaterialesT/TT.BMP", 200, 10);
  pintar("bmp/MaterialesT/TerrenoSuelo.BMP", 200, 15);
  Abrir(carpeta);
  QImage muro = form->DibujarCapasCerramiento({"AC", "QQ"}, {"0,015", "0,24"}, 2, "Muros_exterior-interior");
  EXPECT_EQ(muro.width(), 3 + 48);
  EXPECT_EQ(muro.height(), 74);
  QImage terreno = form->DibujarCapasCerramiento({"AC"}, {"0,015"}, 1, "Muros_terreno-interior");
  EXPECT_EQ(terreno.width(), 12 + 3);
  QImage suelo = form->DibujarCapasCerramiento({"TT", "AC"}, {"0,50", "0,50"}, 2, "Forjados_interior-terreno");
  EXPECT_EQ(suelo.width(), 200);
  EXPECT_EQ(suelo.height(), 20 + 50 + 15);
  fs::remove(carpeta / "bmp/Materiales/vacio.bmp");
  EXPECT_TRUE(form->DibujarCapasCerramiento({"AC"}, {"0,1"}, 1, "Muros_exterior-interior").isNull());
  form.reset();
  fs::remove_all(carpeta);
}

TEST_F(Proyecto, TipoCerramientoSeRecuerda) {
  EXPECT_EQ(form->TipoCerramientoDeElemento("SueloOtro3"), "Forjados_interior-interior");
  EXPECT_EQ(form->TipoCerramientoDeElemento("MuroOtro4"), "Forjados_interior-interior");
  EXPECT_EQ(form->TipoCerramiento, "Forjados_interior-interior");
  EXPECT_EQ(TForm1::CarpetaDeRuta("C:\\a\\b.exe"), "C:\\a");
  EXPECT_EQ(TForm1::CarpetaDeRuta("b.exe"), "b.exe");
  EXPECT_EQ(TForm1::CarpetaDeRuta("C:\\a\\"), "C:\\a");
  EXPECT_EQ(TForm1::CarpetaDeRuta(""), "");
}

TEST_F(Proyecto, PermeabilidadDelGrupoActivo) {
  Huecos& h = *Activo().GetHuecos(0);
  h.Indice_tipo_junta = 1;
  h.Indice_marco = 3;
  EXPECT_EQ(form->PermeabilidadVentana(1), 457);
  EXPECT_EQ(form->PermeabilidadVentana(2), 0);  // no such group
}

TEST_F(Proyecto, ControlesPorNombre) {
  VentanaPrincipal& v = *form;
  v.PonerTexto("EEdifTitulo", "Por nombre");
  EXPECT_EQ(form->EEdifTitulo->Text(), "Por nombre");
  EXPECT_EQ(v.Texto("EditVersion"), "VORDA 2026.09.30");
  v.PonerCelda("SGCatastro", 0, 1, "1234567AB1234C");
  EXPECT_EQ(form->SGCatastro->Cell(0, 1), "1234567AB1234C");
  EXPECT_EQ(v.Filas("SGCatastro"), 2);
  EXPECT_EQ(v.Texto("CBCatastro"), "DGC");
  EXPECT_FALSE(v.Visible("TSComparacion"));
  v.PonerVisible("TSComparacion", true);
  EXPECT_TRUE(form->TSComparacion->TabVisible());
  EXPECT_FALSE(v.Marcado("CBZonaclimatica"));
  EXPECT_EQ(v.Indice("CBDatabase"), 0);
}

// "Borrar" applies only while the project holds more than one building:
// the same at start-up, after "Nuevo", after "Duplicar" and "Borrar", and
// after opening a project of one building or of three.
TEST_F(Proyecto, BorrarSoloConMasDeUnEdificio) {
  const fs::path fixtures = fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures";
  form->Show();
  const auto abrir = [&](const char* fichero) {
    host.FicheroAbrir((fixtures / fichero).string());
    host.Responder(rtl::Respuesta::No);  // nothing is saved
    return Pulsar(form->SBAbrir);
  };
  struct Paso {
    const char* que;
    std::function<bool()> hacer;
  };
  const Paso pasos[] = {
      {"al empezar", [] { return true; }},
      {"duplicar", [&] { EdificioCorrecto(); return Pulsar(form->SBDuplicar); }},
      {"borrar la variante", [&] { host.Responder(rtl::Respuesta::Yes); return Pulsar(form->SBBorrar); }},
      {"duplicar otra vez", [&] { return Pulsar(form->SBDuplicar); }},
      {"nuevo", [&] { host.Responder(rtl::Respuesta::No); return Pulsar(form->SBNuevo); }},
      {"abrir un edificio", [&] { return abrir("un_edificio.xml"); }},
      {"abrir tres edificios", [&] { return abrir("tres_edificios.xml"); }},
      {"abrir un edificio tras tres", [&] { return abrir("un_edificio.xml"); }},
  };
  for (const Paso& p : pasos) {
    ASSERT_TRUE(p.hacer()) << p.que;
    const int n = form->Gestor->NumEdificios();
    EXPECT_EQ(form->SBBorrar->Enabled(), n > 1) << p.que << ": " << n << " edificios";
    EXPECT_TRUE(form->SBBorrar->Visible()) << p.que;
    EXPECT_EQ(form->RGEdificio->Visible(), n > 1) << p.que;
  }
}

// "Título" names the program's version, whatever the format of the files
// opened before: an earlier project (with its companion) and then a current one.
TEST_F(Proyecto, LaVersionEsLaDelPrograma) {
  const fs::path fixtures = fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures";
  // The program's readers of the earlier formats, for this test.
  struct Lectores {
    LectoresAnteriores antes = InstalarLectoresAnteriores(LectoresDelPrograma());
    ~Lectores() { InstalarLectoresAnteriores(antes); }
  } lectores;
  form->Show();
  for (const char* fichero : {"antiguo_v61.xml", "version61.xml", "un_edificio.xml", "antiguo_sin_version.xml"}) {
    host.FicheroAbrir((fixtures / fichero).string());
    host.Limpiar();
    ASSERT_TRUE(Pulsar(form->SBAbrir)) << fichero;
    ASSERT_EQ(form->NombreFichero, (fixtures / fichero).string()) << fichero << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(form->EditVersion->Text(), version::kTexto) << fichero;
    EXPECT_EQ(form->EditVersion->Hint(), "Versión del programa, no modificable") << fichero;
  }
}

}  // namespace
}  // namespace principal::prueba
