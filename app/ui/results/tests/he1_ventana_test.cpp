// The compliance window through the harness: creation and recalculation,
// the tab strip, the toolbar, the building switch and the HE2 to HE5 tabs.

#include <algorithm>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/ui/results/tests/abrir_sin_leer.h"
#include "app/ui/results/tests/he1_prueba.h"

namespace {

using he1_prueba::ResultadosFicticios;
using he1_prueba::VentanaHE1Test;
namespace fs = std::filesystem;

// ---- Creation and recalculation ----------------------------------------------------------

TEST_F(VentanaHE1Test, UnEdificioUnCalculoYViejoActivo) {
  Proyecto(0);
  ASSERT_FALSE(Edif("Viejo").TieneResultados());
  ui::prueba::AlMostrarModal modal;
  bool visto = false;
  modal.Luego("HE1", [&](ui::TForm& f) {
    auto& v = dynamic_cast<THE1&>(f);
    visto = true;
    EXPECT_EQ(v.RGEdificio->Items->Count(), 1);
    EXPECT_EQ(v.RGEdificio->Items->Get(0), "Base");
    EXPECT_TRUE(v.PageControl1->ActivePage() == v.TSHE1);
    EXPECT_EQ(form->CerrarAplicacion, "Si");
    ui::prueba::ElegirPagina(v.TSTituloAutor);
  });
  form->IrAPagina("HE1");
  ASSERT_TRUE(visto);
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
  EXPECT_TRUE(Edif("Viejo").GetCalculo()->Base().TieneResultados());
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
  EXPECT_EQ(Gestor().GetEdificio("Referencia"), nullptr) << "a residential building has no reference building";
  EXPECT_TRUE(fs::exists(Database("Prueba.xml")));
  EXPECT_TRUE(form->PageControl1->ActivePage() == form->TSTituloAutor);
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
}

TEST_F(VentanaHE1Test, SegundaAperturaSinCambiosNoSimula) {
  Proyecto(0);
  { auto v = AbrirVentana(); }
  ASSERT_TRUE(Edif("Viejo").TieneResultados());
  const float emisiones = Edif("Viejo").GetCalculo()->Base().EmisionesTotales;
  fs::remove(Database("Prueba.xml"));
  fs::remove(Database("PruebaBis.xml"));
  { auto v = AbrirVentana(); }
  EXPECT_FALSE(fs::exists(Database("Prueba.xml"))) << "nothing was simulated";
  EXPECT_FALSE(fs::exists(Database("PruebaBis.xml")));
  EXPECT_EQ(Edif("Viejo").GetCalculo()->Base().EmisionesTotales, emisiones);
}

TEST_F(VentanaHE1Test, CuatroEdificiosConMejora2Elegida) {
  Proyecto(3, 3, 2);
  const char* nombres[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3"};
  for (int i = 0; i < 4; ++i) {
    Edificio& e = Edif(nombres[i]);
    DatosGenerales d = e.GetDatosGenerales();
    d.Lux = 500.0f + 10.0f * static_cast<float>(i);
    d.DemandaDiariaAcs = 200.0f + static_cast<float>(i);
    e.SetDatosGenerales(d);
    ResultadosFicticios(e);
  }
  Elegir(2);
  ASSERT_TRUE(Gestor().EsActivo("Mejora_2"));
  auto v = AbrirVentana();
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
  EXPECT_EQ(v->RGEdificio->Items->Count(), 4);
  EXPECT_EQ(v->RGEdificio->ItemIndex(), 2);
  EXPECT_TRUE(v->RGEdificio->Visible());
  EXPECT_EQ(v->LabelHE3_1->Caption(), "Los lux de la instalación de iluminación son 520");
  EXPECT_EQ(v->EditConsumoACS->Text(), "202");
}

TEST_F(VentanaHE1Test, UnCalculoDetenidoCierraHaciaTitulo) {
  Proyecto(0);
  // A zone whose weather year the program folder lacks: the run stops.
  Localizacion l = Edif("Viejo").GetLocalizacion();
  l.ZonaClimatica = "D3";
  Edif("Viejo").SetLocalizacion(l);
  form->CalculoCancelado = true;
  ui::prueba::AlMostrarModal modal;
  form->IrAPagina("HE1");
  EXPECT_TRUE(modal.Mostrados().empty()) << "the window ended before anybody could use it";
  EXPECT_FALSE(form->CalculoCancelado);
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->CerrarAplicacion, "No");
  EXPECT_TRUE(form->PageControl1->ActivePage() == form->TSTituloAutor);
  EXPECT_FALSE(Edif("Viejo").TieneResultados());
  EXPECT_FALSE(host.mensajes.empty()) << "the run said why it stopped";
}

// A tertiary building edited since its last rating, checked first in this
// window and then rated in the results window, gets the letters of a
// rating made in the results window alone.
TEST_F(VentanaHE1Test, TerciarioEditadoMismasLetrasQueLaCertificacion) {
  auto letras = [](const Edificio& e) {
    const BaseCalculo& b = e.GetCalculo()->Base();
    return std::vector<std::string>{b.LetraEmisionesTotales, b.LetraEPriNoRTotales, b.LetraDemandaCalefaccion,
                                    b.LetraDemandaRefrigeracion, b.LetraEmisionesACS};
  };
  auto editar = [](Edificio& e) {
    e.GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U = 0.45f;
    e.InvalidarResultados();
  };
  // The results window alone.
  Proyecto(4);
  {
    Certificacion c;
    ASSERT_EQ(c.CertificarVariantes(), Certificacion::Resultado::Completa);
  }
  editar(Edif("Viejo"));
  {
    Certificacion c;
    ASSERT_EQ(c.CertificarVariantes(), Certificacion::Resultado::Completa);
  }
  const std::vector<std::string> solo = letras(Edif("Viejo"));
  const float emisiones = Edif("Viejo").GetCalculo()->Base().EmisionesTotales;
  ASSERT_NE(solo[0].find_first_of("ABCDEFG"), std::string::npos);

  // The same project, the compliance window first.
  Abrir(carpeta_);
  Proyecto(4);
  {
    Certificacion c;
    ASSERT_EQ(c.CertificarVariantes(), Certificacion::Resultado::Completa);
  }
  editar(Edif("Viejo"));
  { auto v = AbrirVentana(); }
  ASSERT_TRUE(Edif("Viejo").TieneResultados());
  {
    Certificacion c;
    ASSERT_EQ(c.CertificarVariantes(), Certificacion::Resultado::Completa);
  }
  EXPECT_EQ(letras(Edif("Viejo")), solo);
  EXPECT_EQ(Edif("Viejo").GetCalculo()->Base().EmisionesTotales, emisiones);
}

// ---- Tab strip, toolbar, cover, closing ---------------------------------------------------

TEST_F(VentanaHE1Test, LaTiraDePestanasSaleConElNombreDeLaPagina) {
  Proyecto(0);
  ResultadosFicticios(Edif("Viejo"));
  struct Caso {
    ui::TTabSheet* THE1::*pestana;
    const char* pagina;
  };
  const Caso casos[] = {{&THE1::TSEdificio, "Muros"},       {&THE1::TSResultados, "Resultados"},
                        {&THE1::TSTituloAutor, "TituloAutor"}, {&THE1::TSGlobales, "Global"},
                        {&THE1::TSEquipos, "Equipos"},      {&THE1::TSDefinicion, "Definicion"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pagina);
    auto v = AbrirVentana();
    ASSERT_TRUE(ui::prueba::ElegirPagina((*v).*c.pestana));
    EXPECT_EQ(form->PaginaSiguiente, c.pagina);
    EXPECT_EQ(form->CerrarAplicacion, "No");
    EXPECT_FALSE(v->Visible()) << "the window closed";
  }
  // "HE" keeps the window open.
  auto v = AbrirVentana();
  form->PaginaSiguiente = "Muros";
  v->PageControl1->SetActivePage(v->TSTituloAutor);
  ASSERT_TRUE(ui::prueba::ElegirPagina(v->TSHE1));
  EXPECT_EQ(form->PaginaSiguiente, "HE1");
  EXPECT_TRUE(v->Visible());
}

TEST_F(VentanaHE1Test, CerrarConLaPortadaSoloLaOculta) {
  Proyecto(0);
  ResultadosFicticios(Edif("Viejo"));
  auto v = AbrirVentana();
  ASSERT_TRUE(ui::prueba::Pulsar(v->SBAcerca));
  ASSERT_TRUE(v->PanelUFSMax->Visible());
  EXPECT_FALSE(v->ImageUFSMax->Picture->Empty());
  v->Close();
  EXPECT_FALSE(v->PanelUFSMax->Visible());
  EXPECT_TRUE(v->Visible()) << "the window stays open";
  v->Close();
  EXPECT_FALSE(v->Visible());
}

TEST_F(VentanaHE1Test, PortadaQueNoSeCargaDaUnMensaje) {
  Proyecto(0);
  ResultadosFicticios(Edif("Viejo"));
  fs::rename(fs::path(form->CarpetaPrograma) / "bmp" / "caratulaglobal.bmp",
             fs::path(form->CarpetaPrograma) / "bmp" / "caratulaglobal.bak");
  auto v = AbrirVentana();
  ui::prueba::Pulsar(v->SBAcerca);
  fs::rename(fs::path(form->CarpetaPrograma) / "bmp" / "caratulaglobal.bak",
             fs::path(form->CarpetaPrograma) / "bmp" / "caratulaglobal.bmp");
  EXPECT_FALSE(v->PanelUFSMax->Visible());
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.Textos()[0].find("caratulaglobal.bmp"), std::string::npos);
}

// "Abrir" that reads nothing keeps the window and the project: "Cancelar"
// at the question, "No" and then "Cancelar" in the file dialog, or a file
// that is no project.
TEST_F(VentanaHE1Test, AbrirSinLeerNadaDejaLaVentana) {
  Proyecto(0);
  // Work the project has not saved.
  DatosGenerales d = Edif("Viejo").GetDatosGenerales();
  d.Edificio_Titulo = "Sin guardar";
  Edif("Viejo").SetDatosGenerales(d);
  ASSERT_TRUE(form->ProyectoModificado());
  ResultadosFicticios(Edif("Viejo"));
  auto v = AbrirVentana();
  resultados::prueba::AbrirSinLeerNada(host, v->SBAbrir, [&] {
    EXPECT_TRUE(v->Visible());
    EXPECT_FALSE(v->PanelAbrir->Visible());
    EXPECT_EQ(Edif("Viejo").GetDatosGenerales().Edificio_Titulo, "Sin guardar");
    EXPECT_TRUE(Edif("Viejo").TieneResultados());
  });
}

TEST_F(VentanaHE1Test, DuplicarConSeisEdificiosSeRechaza) {
  Proyecto(0, 5);
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
    ResultadosFicticios(Edif(n));
  auto v = AbrirVentana();
  v->SBDuplicar->SetEnabled(true);
  ASSERT_TRUE(ui::prueba::Pulsar(v->SBDuplicar));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "No se pueden duplicar más edificios. Máximo 5");
  EXPECT_EQ(host.mensajes[0].titulo, "Acción no válida");
  EXPECT_EQ(Gestor().NumEdificios(), 6);
  EXPECT_TRUE(v->Visible());
}

TEST_F(VentanaHE1Test, DuplicarConMenosDeSeisSaleHaciaTitulo) {
  Proyecto(0);
  ResultadosFicticios(Edif("Viejo"));
  auto v = AbrirVentana();
  ASSERT_TRUE(ui::prueba::Pulsar(v->SBDuplicar));
  EXPECT_EQ(Gestor().NumEdificios(), 2);
  EXPECT_EQ(form->RGEdificio->Items->Count(), 2);
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->CerrarAplicacion, "No");
  EXPECT_FALSE(v->Visible());
}

TEST_F(VentanaHE1Test, ImprimirSinDatosAdministrativosSeRechaza) {
  Proyecto(0);
  ResultadosFicticios(Edif("Viejo"));
  auto v = AbrirVentana();
  ASSERT_TRUE(ui::prueba::Pulsar(v->SBImpresor));
  ASSERT_EQ(host.mensajes.size(), 1u);
  // The refusal, then each missing field with the page where it is typed.
  EXPECT_EQ(host.mensajes[0].texto.rfind(
                "No se imprime nada. Faltan datos generales obligatorios del edificio y/o del certificador:", 0),
            0u)
      << host.mensajes[0].texto;
  EXPECT_NE(host.mensajes[0].texto.find("Se corrige en: ventana \"Título\", pestaña \"Datos del Certificador\""),
            std::string::npos)
      << host.mensajes[0].texto;
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_TRUE(v->Visible());
}

// ---- Chart buttons ---------------------------------------------------------------------------

TEST_F(VentanaHE1Test, CadaBotonActuaSobreSuGrafica) {
  Proyecto(0);
  ResultadosFicticios(Edif("Viejo"));
  auto v = AbrirVentana();
  struct Caso {
    ui::TBitBtn* THE1::*copiar;
    ui::TBitBtn* THE1::*previa;
    ui::TChart* THE1::*grafica;
  };
  const Caso casos[] = {{&THE1::BitBtn1, &THE1::BitBtn2, &THE1::ChartHE0},
                        {&THE1::BitBtn11, &THE1::BitBtn12, &THE1::ChartHE01},
                        {&THE1::BitBtn42, &THE1::BitBtn43, &THE1::ChartHE1Cale},
                        {&THE1::BitBtn46, &THE1::BitBtn47, &THE1::ChartHE1Refri},
                        {&THE1::BitBtn6, &THE1::BitBtn7, &THE1::Chart6},
                        {&THE1::BitBtn4, &THE1::BitBtn5, &THE1::Chart5}};
  for (const Caso& c : casos) {
    ui::TChart* g = (*v).*c.grafica;
    SCOPED_TRACE(g->Name());
    ui::Clipboard()->Clear();
    ((*v).*c.copiar)->Click();
    ASSERT_TRUE(ui::Clipboard()->HasPicture());
    EXPECT_TRUE(ui::Clipboard()->Picture() == g->Imagen());
    ((*v).*c.previa)->Click();
    EXPECT_EQ(v->ChartPreviewer1->Chart(), g);
    EXPECT_EQ(v->ChartPreviewer1->PaginasPreparadas(), 1);
  }
}

// ---- HE5 tab -------------------------------------------------------------------------------

TEST_F(VentanaHE1Test, LaSuperficieDelPrimerRecintoSubeSYConservaLosResultados) {
  Proyecto(0);
  Edif("Viejo").GetRecinto(0)->Suelo_habitable_m2 = 1500;
  ResultadosFicticios(Edif("Viejo"));
  ASSERT_EQ(Edif("Viejo").GetDatosGenerales().SuperficieTotalHE5, 0.0f);
  auto v = AbrirVentana();
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().SuperficieTotalHE5, 1500.0f);
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
  EXPECT_TRUE(Edif("Viejo").GetCalculo()->Base().TieneResultados());
  EXPECT_EQ(v->Label5->Caption(), "Es obligatoria la instalación fotovoltaica por ser la superficie mayor o igual a 1000 m2");
  EXPECT_EQ(v->Label45->Caption(), "La potencia en función de la superficie total sería 7,5 kW");
  EXPECT_EQ(v->Label30->Caption(), "Cumple");  // P2 is 0
  // An area at or above the zone's stays.
  DatosGenerales d = Edif("Viejo").GetDatosGenerales();
  d.SuperficieTotalHE5 = 1600;
  Edif("Viejo").GuardarDerivados(d);
  v.reset();
  v = AbrirVentana();
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().SuperficieTotalHE5, 1600.0f);
}

TEST_F(VentanaHE1Test, MostrarLaPestanaNoGuardaNiRedondea) {
  Proyecto(0);
  DatosGenerales d = Edif("Viejo").GetDatosGenerales();
  d.SuperficieTotalHE5 = 1234.567f;
  d.SuperficieCubiertaHE5 = 600;
  Edif("Viejo").SetDatosGenerales(d);
  ResultadosFicticios(Edif("Viejo"));
  auto v = AbrirVentana();
  ASSERT_TRUE(ui::prueba::ElegirPagina(v->TabSheet6));
  EXPECT_EQ(v->EditS->Text(), "1234,57");
  EXPECT_EQ(v->EditSc->Text(), "600,00");
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().SuperficieTotalHE5, 1234.567f);
  // Editing another area stores the typed one and keeps S as it was.
  ASSERT_TRUE(ui::prueba::Escribir(v->EditSc, "700"));
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().SuperficieCubiertaHE5, 700.0f);
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().SuperficieTotalHE5, 1234.567f);
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
  EXPECT_EQ(v->Label31->Caption(),
            "La potencia en función de la superficie cubierta y la ocupada por captadoress térmicos sería 35,0 kW");
  EXPECT_TRUE(host.mensajes.empty());
}

// An area typed key by key is stored while it reads as one; a text that
// does not (letters, below 0, past the key's maximum) changes nothing, and
// leaving the edit gives one box and shows the stored area again.
TEST_F(VentanaHE1Test, UnaEntradaRechazadaDaUnaCajaYNoCambiaNada) {
  Proyecto(0);
  DatosGenerales d = Edif("Viejo").GetDatosGenerales();
  d.SuperficieTotalHE5 = 2000;
  Edif("Viejo").SetDatosGenerales(d);
  ResultadosFicticios(Edif("Viejo"));
  auto v = AbrirVentana();
  ASSERT_TRUE(ui::prueba::ElegirPagina(v->TabSheet6));
  const std::string etiqueta = v->Label30->Caption();
  struct Caso {
    const char* texto;
    const char* titulo;
  };
  for (const Caso& c : {Caso{"abc", "Se espera un nº real y no una letra"},
                        Caso{"-5", "Se espera un mayor o igual al mínimo"},
                        Caso{"1000000", "Se espera un menor o igual al máximo"}}) {
    host.Limpiar();
    const std::string texto = c.texto;
    for (std::size_t n = 1; n <= texto.size(); ++n)
      ASSERT_TRUE(ui::prueba::Escribir(v->EditS, texto.substr(0, n)));
    EXPECT_TRUE(host.mensajes.empty()) << c.texto << ": no box while typing";
    ui::prueba::Salir(v->EditS);
    ASSERT_EQ(host.mensajes.size(), 1u) << c.texto;
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
    EXPECT_NE(host.mensajes[0].texto.find(", se toma un valor de: 2000 m2"), std::string::npos)
        << host.mensajes[0].texto;
    // "1000000" passed 1, 10 ... 100000 on its way: the area stored when the
    // edit was entered is stored again.
    EXPECT_EQ(Edif("Viejo").GetDatosGenerales().SuperficieTotalHE5, 2000.0f) << c.texto;
    EXPECT_EQ(v->EditS->Text(), "2000,00") << c.texto;
    EXPECT_TRUE(Edif("Viejo").TieneResultados());
    // Back to 2000 for the next case.
    ASSERT_TRUE(ui::prueba::Escribir(v->EditS, "2000"));
    ui::prueba::Salir(v->EditS);
  }
  EXPECT_EQ(v->Label30->Caption(), etiqueta);
}

TEST_F(VentanaHE1Test, RehabilitacionIntegral) {
  Proyecto(0);
  DatosGenerales d = Edif("Viejo").GetDatosGenerales();
  d.ModoTrabajo = "Existente";
  d.Reforma = "Reforma >25% envolvente";
  d.SuperficieTotalHE5 = 2000;
  d.SuperficieCubiertaHE5 = 1000;
  Edif("Viejo").SetDatosGenerales(d);
  ResultadosFicticios(Edif("Viejo"));
  auto v = AbrirVentana();
  ASSERT_TRUE(ui::prueba::ElegirPagina(v->TabSheet6));
  EXPECT_FALSE(v->EditS->Visible());
  EXPECT_FALSE(v->Label5->Visible());
  EXPECT_TRUE(v->CBRehabIntegral->Visible());
  EXPECT_EQ(v->Label30->Caption(), "No es de aplicación en este caso.  Cumple");
  ASSERT_TRUE(ui::prueba::Pulsar(v->CBRehabIntegral));
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().RehabIntegralHE5, "Si");
  EXPECT_TRUE(v->EditS->Visible());
  EXPECT_TRUE(v->Label5->Visible());
  EXPECT_TRUE(v->CBRehabIntegral->Visible());
  EXPECT_EQ(v->Label30->Caption(), "No Cumple");
  EXPECT_TRUE(v->TabSheet6->Highlighted());
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
}

// ---- Building switch -------------------------------------------------------------------------

TEST_F(VentanaHE1Test, CambioDeEdificioRefrescaTodasLasPestanas) {
  Proyecto(0, 1, 0);
  {
    Edificio& m = Edif("Mejora_1");
    DatosGenerales d = m.GetDatosGenerales();
    d.PerfilUso = 4;
    d.Lux = 550;
    d.EPotIluMax = 12;
    d.DemandaDiariaAcs = 321;
    d.SuperficieTotalHE5 = 2500;
    m.SetDatosGenerales(d);
    ResultadosFicticios(m, 33, 7);
  }
  {
    Edificio& b = Edif("Viejo");
    DatosGenerales d = b.GetDatosGenerales();
    d.DemandaDiariaAcs = 150;
    d.SuperficieTotalHE5 = 1200;
    b.SetDatosGenerales(d);
    ResultadosFicticios(b, 11, 3);
  }
  Elegir(0);
  const DatosGenerales viejo = Edif("Viejo").GetDatosGenerales();
  const DatosGenerales mejora = Edif("Mejora_1").GetDatosGenerales();
  auto v = AbrirVentana();
  ASSERT_TRUE(ui::prueba::ElegirPagina(v->TabSheet6));
  EXPECT_EQ(v->EditS->Text(), "1200,00");
  EXPECT_EQ(v->LabelHE3_1->Caption(), "No es de aplicación en edificios residenciales en las viviendas");
  EXPECT_EQ(v->EditConsumoACS->Text(), "150");

  ASSERT_TRUE(ui::prueba::ElegirItem(v->RGEdificio, 1));
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_EQ(v->LabelHE3_1->Caption(), "Los lux de la instalación de iluminación son 550");
  EXPECT_EQ(v->LabelHE3_4->Caption(), "No cumple");
  EXPECT_TRUE(v->TabSheet4->Highlighted());
  EXPECT_EQ(v->EditConsumoACS->Text(), "321");
  EXPECT_NE(v->Chart6->SubTitle->Text->Get(0).find("Calef. 33,0"), std::string::npos)
      << v->Chart6->SubTitle->Text->Get(0);
  EXPECT_EQ(v->EditS->Text(), "2500,00");
  EXPECT_EQ(v->Label45->Caption(), "La potencia en función de la superficie total sería 25,0 kW");
  EXPECT_TRUE(Edif("Viejo").GetDatosGenerales() == viejo);
  EXPECT_TRUE(Edif("Mejora_1").GetDatosGenerales() == mejora);

  // An edit now stores into the building shown.
  ASSERT_TRUE(ui::prueba::Escribir(v->EditSoc, "10"));
  EXPECT_EQ(Edif("Mejora_1").GetDatosGenerales().SuperficieCaptadorestermHE5, 10.0f);
  EXPECT_EQ(Edif("Mejora_1").GetDatosGenerales().SuperficieTotalHE5, 2500.0f);
  EXPECT_TRUE(Edif("Viejo").GetDatosGenerales() == viejo);
}

}  // namespace
