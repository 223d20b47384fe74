// The "Titulo" tab: location and climate, use profiles, objective, the
// round trip of every control through the building, certifier file and the
// cadastral and unalterable-element grids.

#include <gtest/gtest.h>

#include <QComboBox>

#include "app/ui/main/reglas.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "platform/rtl/ficheros.h"
#include "platform/ui/listas_mostradas.h"

namespace principal::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using V = std::vector<std::string>;

using Localizacion_ = VentanaPrincipalTest;

TEST_F(Localizacion_, MadridTomaSuCotaLatitudYZonaDeLasTablas) {
  Ver(form->TabSheet2);
  ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Madrid"));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos()[0];
  const Localizacion l = Activo().GetLocalizacion();
  EXPECT_EQ(l.Municipio, "Madrid");
  EXPECT_EQ(l.asnm, 655);
  EXPECT_NEAR(l.latitud, 40.41f, 1e-4);
  EXPECT_EQ(l.ZonaClimatica, "D3");
  EXPECT_EQ(form->EEdifCA->Text(), "Comunidad de Madrid");
}

TEST_F(Localizacion_, ProvinciaYMunicipioRellenanAltitudLatitudZonaYClima) {
  Ver(form->TabSheet2);
  ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Badajoz"));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos()[0];
  EXPECT_EQ(form->CBCiudadxml->Text(), "Badajoz");
  EXPECT_EQ(form->EEdifCA->Text(), "Extremadura");
  const Localizacion l = Activo().GetLocalizacion();
  EXPECT_EQ(l.Provincia, "Badajoz");
  EXPECT_EQ(l.Municipio, "Badajoz");
  EXPECT_GT(l.asnm, 0);
  EXPECT_EQ(form->Easnmxml->Text(), std::to_string(l.asnm));
  EXPECT_EQ(l.ZonaClimatica, principal::ZonaClimaticaDeCapital("Badajoz", l.asnm));
  EXPECT_EQ(form->EZTxml->Text(), l.ZonaClimatica);
  EXPECT_EQ(form->CBEZT->Text(), l.ZonaClimatica);
  EXPECT_GT(l.latitud, 37.0f);
  EXPECT_LT(l.latitud, 40.0f);
  EXPECT_EQ(form->Elatitudxml->Text().find(','), form->Elatitudxml->Text().size() - 3);
  EXPECT_FALSE(l.zona_radiante.empty());
  EXPECT_EQ(form->EZRxml->Text(), l.zona_radiante);
  EXPECT_EQ(l.Pt, 101325) << "the pressure is not touched";
  // The weather header of the building's zone.
  EXPECT_NE(form->Label11->Caption().find("Zona" + l.ZonaClimatica), std::string::npos) << form->Label11->Caption();

  // Another municipality of the province.
  const auto localidades = form->CBCiudadxml->Items->Vector();
  ASSERT_GT(localidades.size(), 1u);
  const std::string otra = localidades[0] == "Badajoz" ? localidades[1] : localidades[0];
  ASSERT_TRUE(ElegirItem(form->CBCiudadxml, otra));
  EXPECT_EQ(Activo().GetLocalizacion().Municipio, otra);
}

TEST_F(Localizacion_, CadaProvinciaDeLaTablaTieneCapitalConZona) {
  // The capitals of the shipped table are written as the zone rule knows them.
  const auto provincias = form->CBProvinciaxml->Items->Vector();
  ASSERT_EQ(provincias.size(), 52u);
  for (const std::string& p : provincias) {
    EXPECT_FALSE(form->ZonaClimaticaPorAltitud(p, 0).empty()) << p << " -> " << form->CapitalDeProvincia(p);
    form->CargarLocalidades(p, "Edificio");
    EXPECT_GE(form->IndiceLocalidad(form->CapitalDeProvincia(p), "Edificio"), 0) << p;
  }
  EXPECT_EQ(form->ZonaClimaticaPorAltitud("Valencia/València", 49), "B3");
  EXPECT_EQ(form->ZonaClimaticaPorAltitud("Valencia/València", 50), "C3");
  EXPECT_EQ(form->ZonaClimaticaPorAltitud("Badajoz", 399), "C4");
  EXPECT_EQ(form->ZonaClimaticaPorAltitud("Santa Cruz de Tenerife", 350), "A2c");
  EXPECT_EQ(form->ZonaClimaticaPorAltitud("Provincia inventada", 10), "");
  EXPECT_EQ(form->IndiceLocalidad("", "Edificio"), -1);
}

TEST_F(Localizacion_, AltitudConZonaAutomaticaYConZonaModificada) {
  Ver(form->TabSheet2);
  // Valencia: 49 m B3, 50 m C3, 950 m E1, stored when the edit is left.
  for (auto [texto, zona] : std::vector<std::pair<std::string, std::string>>{{"49", "B3"}, {"50", "C3"}, {"950", "E1"}}) {
    ASSERT_TRUE(Escribir(form->Easnmxml, texto));
    EXPECT_EQ(form->EZTxml->Text(), zona);
    ui::prueba::Salir(form->Easnmxml);
    EXPECT_EQ(Activo().GetLocalizacion().asnm, std::stoi(texto));
    EXPECT_EQ(Activo().GetLocalizacion().ZonaClimatica, zona);
  }
  // Override on: the altitude changes the pressure caption only.
  ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
  EXPECT_TRUE(form->CBEZT->Enabled());
  ASSERT_TRUE(Escribir(form->Easnmxml, "667"));
  // The caption shows the pressure the button stores and the description
  // shows: 101325 × e^(−0.0001184 × 667) = 93630,9, truncated.
  EXPECT_EQ(form->RBPresiontotal->Caption(), "Pt=f(a.s.n.m)  93630 Pa");
  ui::prueba::Salir(form->Easnmxml);
  EXPECT_EQ(form->EZTxml->Text(), "E1");
  EXPECT_EQ(Activo().GetLocalizacion().asnm, 950);
  // A zone chosen by hand is stored, and the edit beside the list shows it.
  ASSERT_TRUE(ElegirItem(form->CBEZT, "D3"));
  EXPECT_EQ(Activo().GetLocalizacion().ZonaClimatica, "D3");
  EXPECT_EQ(form->EZTxml->Text(), "D3");
  // Unchecking recomputes from the tables.
  ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
  EXPECT_EQ(Activo().GetLocalizacion().ZonaClimatica, principal::ZonaClimaticaDeCapital("Valencia", Activo().GetLocalizacion().asnm));
}

// What the altitude edit shows once left is the altitude stored, with the
// zone stored: "1e3" is 1000 m; "1.5" is no whole number of metres (one box,
// the 1000 m kept);
// a refused text shows the altitude and zone kept, not the zone previewed
// while it was typed ("950" of "950abc" would be E1 in Valencia); "1e30"
// passes 4000 m and takes the key's 0 (one box).
TEST_F(Localizacion_, LaCotaMostradaEsLaGuardada) {
  Ver(form->TabSheet2);
  struct Caso {
    const char* texto;
    int cota;
    const char* caja;
  };
  const std::string provincia = form->CBProvinciaxml->Text();
  // A fraction is refused like letters: the altitude had stays.
  for (const Caso& c : {Caso{"1e3", 1000, ""}, Caso{"1.5", 1000, "Se espera un nº entero y no un real"},
                        Caso{"950abc", 1000, "Se espera un nº entero y no una letra"},
                        Caso{"1e30", 0, "Se espera un menor o igual al máximo"}}) {
    host.Limpiar();
    ASSERT_TRUE(Escribir(form->Easnmxml, c.texto));
    ui::prueba::Salir(form->Easnmxml);
    const Localizacion l = Activo().GetLocalizacion();
    EXPECT_EQ(l.asnm, c.cota) << c.texto;
    EXPECT_EQ(form->Easnmxml->Text(), std::to_string(c.cota)) << c.texto;
    EXPECT_EQ(l.ZonaClimatica, form->ZonaClimaticaPorAltitud(provincia, c.cota)) << c.texto;
    EXPECT_EQ(form->EZTxml->Text(), l.ZonaClimatica) << c.texto;
    EXPECT_EQ(form->CBEZT->Text(), l.ZonaClimatica) << c.texto;
    EXPECT_EQ(host.mensajes.size(), std::string(c.caja).empty() ? 0u : 1u) << c.texto;
    if (!host.mensajes.empty()) {
      EXPECT_EQ(host.mensajes[0].titulo, c.caja);
    }
  }
  EXPECT_EQ(form->ZonaClimaticaPorAltitud("Valencia/València", 950), "E1");
}

// With "Modificar Zona climática" ticked the altitude is not stored (it
// would choose the zone): whatever is typed, the edit shows the stored
// altitude once left, and the pressure caption is the stored altitude's.
// Another number or letters give one box naming the field; the stored text
// typed again gives none.
using CotaConZonaModificada = Localizacion_;

TEST_F(CotaConZonaModificada, LaCotaMostradaYSuPresionSonLasGuardadas) {
  Ver(form->TabSheet2);
  // 667 m stored with the zone by the rule, then the zone chosen by hand.
  ASSERT_TRUE(Escribir(form->Easnmxml, "667"));
  ui::prueba::Salir(form->Easnmxml);
  ASSERT_EQ(Activo().GetLocalizacion().asnm, 667);
  ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
  ASSERT_TRUE(ElegirItem(form->CBEZT, "C2"));
  const Localizacion antes = Activo().GetLocalizacion();
  ASSERT_EQ(antes.ZonaClimatica, "C2");
  // 101325 × e^(−0.0001184 × 667) = 93630,9 Pa, truncated.
  const std::string presion = "Pt=f(a.s.n.m)  93630 Pa";
  struct Caso {
    const char* texto;
    bool caja;
  };
  for (const Caso& c : {Caso{"1500", true}, Caso{"abc", true}, Caso{"1.5", true}, Caso{"", true},
                        Caso{"99999999999999999999", true}, Caso{"667", false}}) {
    host.Limpiar();
    Activo().MarcarConResultados();
    ASSERT_TRUE(Escribir(form->Easnmxml, c.texto));
    ui::prueba::Salir(form->Easnmxml);
    EXPECT_EQ(form->Easnmxml->Text(), "667") << c.texto;
    EXPECT_EQ(form->RBPresiontotal->Caption(), presion) << c.texto;
    const Localizacion l = Activo().GetLocalizacion();
    EXPECT_EQ(l.asnm, antes.asnm) << c.texto;
    EXPECT_EQ(l.ZonaClimatica, "C2") << c.texto;
    EXPECT_EQ(l.Pt, antes.Pt) << c.texto;
    EXPECT_TRUE(Activo().TieneResultados()) << c.texto << ": nothing stored, the results stay";
    ASSERT_EQ(host.mensajes.size(), c.caja ? 1u : 0u) << c.texto;
    if (c.caja) {
      EXPECT_NE(host.mensajes[0].texto.find("«a.s.n.m. (m)»"), std::string::npos) << host.mensajes[0].texto;
      EXPECT_NE(host.mensajes[0].texto.find("se toma un valor de: 667 m"), std::string::npos)
          << host.mensajes[0].texto;
    }
  }
  // Unticked, a typed altitude is stored again, with its zone.
  ASSERT_TRUE(Pulsar(form->CBZonaclimatica));
  ASSERT_TRUE(Escribir(form->Easnmxml, "50"));
  ui::prueba::Salir(form->Easnmxml);
  EXPECT_EQ(Activo().GetLocalizacion().asnm, 50);
  EXPECT_EQ(form->Easnmxml->Text(), "50");
}

TEST_F(Localizacion_, PresionFuncionDeLaAltura) {
  Ver(form->TabSheet2);
  Localizacion l = Activo().GetLocalizacion();
  l.asnm = 667;
  Activo().SetLocalizacion(l);
  ASSERT_TRUE(Pulsar(form->RBPresiontotal));
  EXPECT_EQ(Activo().GetLocalizacion().Pt, 93630);
  ASSERT_TRUE(Pulsar(form->RadioButton2));
  EXPECT_EQ(Activo().GetLocalizacion().Pt, 101325);
}

TEST_F(Localizacion_, ConjuntoDeDatosClimaticos) {
  Ver(form->TabSheet2);
  ASSERT_TRUE(Escribir(form->EEdifCP, "-5"));
  EXPECT_TRUE(form->CBDatabase->Visible());
  EXPECT_TRUE(form->Label11->Visible());
  ASSERT_TRUE(ElegirItem(form->CBDatabase, "2002"));
  EXPECT_EQ(form->EEdifCP->Text(), "-2002");
  EXPECT_TRUE(form->Easnmxml->ReadOnly());
  EXPECT_TRUE(form->CBZonaclimatica->Checked());
  // The historical sets are not shipped: their absence is reported.
  EXPECT_TRUE(host.Mostrado("No se pudo abrir el fichero .met"));
  form->GuardarDatosGenerales();
  EXPECT_EQ(Activo().GetDatosGenerales().CodigoPostal, "-2002");
  host.Limpiar();
  form->ActualizandoListaEdificios = "No";
  ASSERT_TRUE(ElegirItem(form->CBDatabase, "Oficial"));
  EXPECT_EQ(form->EEdifCP->Text(), "");
  EXPECT_FALSE(form->CBDatabase->Visible());
  EXPECT_FALSE(form->CBZonaclimatica->Checked());
  EXPECT_FALSE(form->Easnmxml->ReadOnly());
  EXPECT_EQ(Activo().GetDatosGenerales().CodigoPostal, "");
}

using Uso = VentanaPrincipalTest;

TEST_F(Uso, PerfilTerciarioBorraSistemasTrasPreguntar) {
  EdificioCorrecto();
  Ver(form->TabSheet5);
  host.Responder(rtl::Respuesta::No);
  ASSERT_TRUE(ElegirItem(form->CBUso, 7));
  EXPECT_EQ(Activo().NumSistemasResidenciales(), 1);
  EXPECT_EQ(Activo().GetDatosGenerales().PerfilUso, 0);
  EXPECT_EQ(form->CBUso->ItemIndex(), 0);
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(ElegirItem(form->CBUso, 7));
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(Activo().NumSistemasResidenciales(), 0);
  EXPECT_EQ(d.PerfilUso, 7);
  EXPECT_EQ(d.Tipo, "Terciario");
  EXPECT_EQ(d.Recuperador, "No");
  EXPECT_EQ(d.ManejoVentanas2, "Cerradas");
  EXPECT_FLOAT_EQ(d.Sensibleocupantes, 6);  // 12hM
  EXPECT_EQ(d.C1Laborable[17], 100);
  EXPECT_TRUE(form->CBUsoNuevo->Visible());
  // Within the tertiary uses the systems stay.
  auto* s = new SistemaResidencial("C", 0, 100, 0, "Calefaccion");
  Activo().AnadirSistemaResidencial(s);
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(form->CBUso, 14));
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(Activo().NumSistemasResidenciales(), 1);
}

TEST_F(Uso, ResidencialRellenaLosHorarios) {
  Ver(form->TabSheet5);
  DatosGenerales d = Activo().GetDatosGenerales();
  for (int g = 0; g < 8; ++g)
    for (int t = 0; t < 9; ++t) d.Perfil(g, t).fill(0);
  Activo().SetDatosGenerales(d);
  ASSERT_TRUE(ElegirItem(form->CBUso, 1));
  d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.PerfilUso, 1);
  EXPECT_FLOAT_EQ(d.C1Laborable[7], 0.54f);
  EXPECT_FLOAT_EQ(d.CTRhLaborable[24], 27);
  EXPECT_FALSE(form->CBUsoNuevo->Visible());
}

TEST_F(Uso, PerfilDeUsuarioSoloGuardaElUsoTerciario) {
  Ver(form->TabSheet5);
  ASSERT_TRUE(ElegirItem(form->CBUso, 15));
  EXPECT_FLOAT_EQ(Activo().GetDatosGenerales().Iluminacion, 4.5f);
  ASSERT_TRUE(ElegirItem(form->CBUsoNuevo, "Docente"));
  EXPECT_EQ(Activo().GetDatosGenerales().Uso, "Docente");
  ASSERT_TRUE(ElegirItem(form->CBUso, 3));
  EXPECT_EQ(Activo().GetDatosGenerales().PerfilUso, 15);
  EXPECT_EQ(form->CBUso->ItemIndex(), 15);
}

TEST_F(Uso, ObjetivoSimulacionYVuelta) {
  Ver(form->TabSheet5);
  ASSERT_TRUE(Pulsar(form->RBSimulacion));
  EXPECT_EQ(Activo().GetDatosGenerales().Tiposimulacion, "Simulacion");
  EXPECT_FALSE(form->TSHE1->TabVisible());
  EXPECT_EQ(form->TSResultados->Caption(), "Simulación");
  EXPECT_TRUE(form->CBmesmin->Visible());
  EXPECT_EQ(form->CBmesmin->Text(), "6");
  ASSERT_TRUE(ElegirItem(form->CBmesmin, 5));
  EXPECT_EQ(Activo().GetLocalizacion().mesmin, 5);
  // A last month before the first, or a first after the last, is refused
  // with one box and the list shows the stored month again.
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(form->CBmesmax, 4));
  EXPECT_EQ(Activo().GetLocalizacion().mesmax, 9);
  EXPECT_EQ(form->CBmesmax->Text(), "9");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("«Mes fin verano»: el primer mes de verano (5) va después del último (4)"),
            std::string::npos)
      << host.mensajes[0].texto;
  ASSERT_TRUE(ElegirItem(form->CBmesmin, 10));
  EXPECT_EQ(Activo().GetLocalizacion().mesmin, 5);
  EXPECT_EQ(host.mensajes.size(), 2u);
  // A last month after the first is taken.
  ASSERT_TRUE(ElegirItem(form->CBmesmax, 13));
  EXPECT_EQ(Activo().GetLocalizacion().mesmax, 13);
  EXPECT_EQ(host.mensajes.size(), 2u);
  ASSERT_TRUE(Pulsar(form->RBCertificacionSolo));
  EXPECT_EQ(Activo().GetDatosGenerales().Tiposimulacion, "CertificacionSolo");
  EXPECT_FALSE(form->TSHE1->TabVisible());
  EXPECT_EQ(form->TSResultados->Caption(), "Certificación");
  EXPECT_FALSE(form->CBTipoCalculoHE->Visible());
  EXPECT_TRUE(form->CBTipo_certificado->Visible());
  ASSERT_TRUE(Pulsar(form->RBCertificacion));
  EXPECT_TRUE(form->TSHE1->TabVisible());
}

using IdaVuelta = VentanaPrincipalTest;

TEST_F(IdaVuelta, CadaControlVuelveDelEdificio) {
  Ver(form->TabSheet5);
  // Set every transferred control of the tab.
  ASSERT_TRUE(ElegirItem(form->CBTipo_certificado, "ProyectoReforma"));
  ASSERT_TRUE(ElegirItem(form->CBTipoCalculoHE, 2));
  ASSERT_TRUE(ElegirItem(form->RGModo_Vision, 1));
  ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));  // "SI" -> "NO"
  ASSERT_TRUE(ElegirItem(form->CBAlcance, 1));
  Ver(form->TabSheet2);
  ASSERT_TRUE(ElegirItem(form->CBEAnoConstruccion, "1960-1978"));
  ASSERT_TRUE(ElegirItem(form->CBConstruccion, "NBE_CT_79"));
  ASSERT_TRUE(ElegirItem(form->CBInstTermicas, "RITE_1998"));
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Ambiental"));
  ASSERT_TRUE(ElegirItem(form->CBProvinciaxml, "Zaragoza"));
  const std::vector<std::pair<ui::TEdit*, std::string>> textos = {
      {form->EEdifTitulo, "Residencial Ebro"},   {form->EEdifDireccion, "Av. Goya 3"},
      {form->EEdifCP, "50006"},                  {form->ERefCatastral, "1234567XM7113S0001PA"},
      {form->ELegislacion, "Ordenanza local"},   {form->ECertificadorNombre, "Ana Pérez"},
      {form->ECertificadorNIF, "12345678Z"},     {form->ECertificadorEmpresa, "Energía SL"},
      {form->ECIFCertificador, "B12345678"},     {form->ECertificadorDireccion, "C/ Mayor 2"},
      {form->ECertificadorCP, "50001"},          {form->ECertificadoremail, "ana@ejemplo.es"},
      {form->ECertificadorMovil, "600000000"}};
  for (const auto& [e, t] : textos) {
    Ver(e->Parent() == form->TabSheet1 ? form->TabSheet3 : form->TabSheet2);
    ASSERT_TRUE(Escribir(e, t)) << e->Name();
  }
  ASSERT_TRUE(ElegirItem(form->ECertificadorProvincia, "Huesca"));
  ASSERT_TRUE(ElegirItem(form->CBTitulacion, "Ingeniería Industrial"));
  form->GuardarDatosGenerales();
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.TipoCertificado, "ProyectoReforma");
  EXPECT_EQ(d.ModoTrabajo, "Existente");
  EXPECT_EQ(d.Reforma, "Reforma >25% envolvente + Clima");
  EXPECT_EQ(d.Modo_Vision, "Completo");
  EXPECT_EQ(d.Equipos_Defecto, "NO");
  EXPECT_EQ(d.Alcance, "Parte");
  EXPECT_EQ(d.GradoProteccion, "Ambiental");
  EXPECT_EQ(d.NormativaVigente, "Ordenanza local");
  EXPECT_EQ(d.Otra_legislacion_aplicable, "Ordenanza local");
  EXPECT_EQ(d.Certificador_Localidad, "Huesca");
  EXPECT_EQ(d.Certificador_Profesion, "Ingeniería Industrial");

  // Another building in between empties the view; coming back shows it all.
  form->Gestor->CrearMejora("Mejora_1");
  form->MostrarDatosGenerales();
  EXPECT_EQ(form->EEdifTitulo->Text(), "");
  form->Gestor->ActivarEdificio("Viejo");
  form->MostrarDatosGenerales();
  for (const auto& [e, t] : textos) EXPECT_EQ(e->Text(), t) << e->Name();
  EXPECT_EQ(form->CBTipo_certificado->Text(), "ProyectoReforma");
  EXPECT_EQ(form->CBTipoCalculoHE->ItemIndex(), 2);
  EXPECT_TRUE(form->CBTipoCalculoHE->Visible());
  EXPECT_EQ(form->RGModo_Vision->ItemIndex(), 1);
  EXPECT_FALSE(form->CBModoCalculoInstDefecto->Checked());
  EXPECT_EQ(form->CBAlcance->ItemIndex(), 1);
  EXPECT_EQ(form->CBEAnoConstruccion->Text(), "1960-1978");
  EXPECT_EQ(form->CBConstruccion->Text(), "NBE_CT_79");
  EXPECT_EQ(form->CBInstTermicas->Text(), "RITE_1998");
  EXPECT_EQ(form->CBGradoProteccion->Text(), "Ambiental");
  EXPECT_TRUE(form->SGInalterables->Visible());
  EXPECT_EQ(form->CBProvinciaxml->Text(), "Zaragoza");
  EXPECT_EQ(form->CBCiudadxml->Text(), "Zaragoza");
  EXPECT_EQ(form->EEdifCA->Text(), "Aragón");
  EXPECT_EQ(form->ECertificadorProvincia->Text(), "Huesca");
  EXPECT_EQ(form->ECertificadorLocalidad->Text(), "Huesca");
  EXPECT_EQ(form->ECertificadorCA->Text(), "Aragón");
  EXPECT_EQ(form->CBTitulacion->Text(), "Ingeniería Industrial");
  // A store right after the show changes nothing.
  const DatosGenerales antes = Activo().GetDatosGenerales();
  const Localizacion lAntes = Activo().GetLocalizacion();
  form->GuardarDatosGenerales();
  EXPECT_EQ(Activo().GetDatosGenerales(), antes);
  EXPECT_EQ(Activo().GetLocalizacion(), lAntes);
}

TEST_F(IdaVuelta, ReformaAmpliacionNoSeSobrescribe) {
  DatosGenerales d = Activo().GetDatosGenerales();
  d.TipoCertificado = "Existente";
  d.Reforma = "Cambio de uso";
  Activo().SetDatosGenerales(d);
  form->MostrarDatosGenerales();
  EXPECT_TRUE(form->CBTipoCalculoHE->Visible());
  EXPECT_EQ(form->CBTipoCalculoHE->ItemIndex(), -1);
  form->GuardarDatosGenerales();
  EXPECT_EQ(Activo().GetDatosGenerales().Reforma, "Cambio de uso");
}

using Certificador = VentanaPrincipalTest;

TEST_F(Certificador, AlmacenarYRecuperar) {
  Ver(form->TabSheet3);
  const fs::path fichero = carpeta_ / "database" / "Certificador.xml";
  const auto original = rtl::LeerFichero(fichero);
  ASSERT_TRUE(original);
  // A blank field refuses the store and leaves the file as it was.
  ASSERT_TRUE(Pulsar(form->SpeedButton1));
  EXPECT_EQ(Textos(), V{"No se almacena por existir algún campo en blanco"});
  EXPECT_EQ(host.mensajes[0].titulo, "Atención");
  EXPECT_EQ(rtl::LeerFichero(fichero), original);

  for (const auto& [e, t] : std::vector<std::pair<ui::TEdit*, std::string>>{
           {form->ECertificadorNombre, "Íñigo Núñez"}, {form->ECertificadorNIF, "1X"},
           {form->ECertificadorEmpresa, "A & B"}, {form->ECIFCertificador, "B1"},
           {form->ECertificadorDireccion, "C/ Ñ 1"}, {form->ECertificadorCP, "28001"},
           {form->ECertificadoremail, "i@n.es"}, {form->ECertificadorMovil, "611"}})
    ASSERT_TRUE(Escribir(e, t));
  ASSERT_TRUE(ElegirItem(form->ECertificadorProvincia, "Madrid"));
  ASSERT_TRUE(ElegirItem(form->CBTitulacion, 5));
  host.Limpiar();
  ASSERT_TRUE(Pulsar(form->SpeedButton1));
  EXPECT_TRUE(host.mensajes.empty());

  // A new building recalls it.
  form->Gestor->CrearMejora("Mejora_1");
  form->MostrarDatosGenerales();
  EXPECT_EQ(form->ECertificadorNombre->Text(), "");
  ASSERT_TRUE(Pulsar(form->SpeedButton2));
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Certificador_Nombre, "Íñigo Núñez");
  EXPECT_EQ(d.Certificador_Empresa, "A & B");
  EXPECT_EQ(d.Certificador_Provincia, "Madrid");
  EXPECT_EQ(d.Certificador_Localidad, "Madrid");
  EXPECT_EQ(d.Certificador_Profesion, "Ingeniería Industrial");
  EXPECT_EQ(form->CBTitulacion->ItemIndex(), 5);
  EXPECT_EQ(form->Gestor->GetEdificio("Viejo")->GetDatosGenerales().Certificador_Nombre, "Íñigo Núñez");
  rtl::EscribirFicheroSeguro(fichero, *original);
}

// Only the exact text is an item: a degree the list does not offer shows
// none (the list never shows a degree the building does not hold).
TEST_F(Certificador, TitulacionDesconocidaNoEsNingunItem) {
  EXPECT_EQ(form->IndiceTitulacion("Ingeniería industrial"), -1);
  EXPECT_EQ(form->IndiceTitulacion(""), -1);
  EXPECT_EQ(form->IndiceTitulacion("Arquitectura"), 0);
  EXPECT_EQ(form->IndiceTitulacion("Otra(.*)"), 20);
}

// The stored certifier file with a degree the list does not offer (or
// none) recalls the list's first degree, as the list then shows it.
TEST_F(Certificador, RecuperarTitulacionDesconocidaGuardaArquitectura) {
  Ver(form->TabSheet3);
  const fs::path fichero = carpeta_ / "database" / "Certificador.xml";
  const auto original = rtl::LeerFichero(fichero);
  ASSERT_TRUE(original);
  struct Restaurar {
    fs::path f;
    std::string c;
    ~Restaurar() { rtl::EscribirFicheroSeguro(f, c); }
  } restaurar{fichero, *original};
  for (const char* titulacion : {"", "Ingeniero de caminos", "Ingeniería Química"}) {
    SCOPED_TRACE(titulacion);
    std::string contenido = *original;
    const std::string vacio = "<titulacion name=\"\"/>";
    const std::size_t i = contenido.find(vacio);
    ASSERT_NE(i, std::string::npos) << contenido;
    contenido.replace(i, vacio.size(), std::string("<titulacion name=\"") + titulacion + "\"/>");
    ASSERT_TRUE(rtl::EscribirFicheroSeguro(fichero, contenido));
    ASSERT_TRUE(Pulsar(form->SpeedButton2));
    const std::string esperado = std::string(titulacion) == "Ingeniería Química" ? titulacion : "Arquitectura";
    EXPECT_EQ(Activo().GetDatosGenerales().Certificador_Profesion, esperado);
    EXPECT_EQ(form->CBTitulacion->Text(), esperado);
  }
}

using Catastro = VentanaPrincipalTest;

TEST_F(Catastro, FilasYAlturas) {
  Ver(form->TabSheet2);
  ui::TStringGrid* g = form->SGCatastro;
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(Pulsar(form->BVentanasMas));
  EXPECT_EQ(g->RowCount(), 9);
  // Rows of 24 pixels and their 1-pixel lines: 7 × 25 shows seven rows whole.
  EXPECT_EQ(g->Height(), 7 * 25) << "grows up to 7 rows";
  for (int r = 1; r <= 3; ++r) g->SetCell(0, r, "P" + std::to_string(r));
  form->MostrarDatosGenerales();
  EXPECT_EQ(g->RowCount(), 4);
  EXPECT_EQ(g->Height(), 4 * 25);
  EXPECT_EQ(g->VisibleRowCount(), 3) << "the heading and three references, none cut";
  // Deleting row 1 of three moves the others up.
  g->SetSelection({0, 1, 0, 1});
  ASSERT_TRUE(Pulsar(form->BVentanasMenos));
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->Cell(0, 1), "P2");
  EXPECT_EQ(g->Cell(0, 2), "P3");
  EXPECT_EQ(form->EValor->Text(), "P2");
  // The only reference row is emptied, not removed.
  ASSERT_TRUE(Pulsar(form->BVentanasMenos));
  ASSERT_TRUE(Pulsar(form->BVentanasMenos));
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(g->Cell(0, 1), "");
  // Editing a cell through the floating editor.
  ASSERT_TRUE(ui::prueba::ClicCelda(g, 1, 1));
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_TRUE(form->EValor->Visible());
  ASSERT_TRUE(Escribir(form->EValor, "0001AB"));
  ui::prueba::Salir(form->EValor);
  EXPECT_EQ(g->Cell(1, 1), "0001AB");
  // A new registry format drops the references.
  ASSERT_TRUE(ElegirItem(form->CBCatastro, "AFA"));
  EXPECT_EQ(g->Cell(1, 1), "");
  EXPECT_EQ(g->Cell(2, 1), "Completo");
  EXPECT_EQ(g->Cell(0, 0), "Parcela (8 nº)");
}

// A click on a cell puts the keyboard in the floating editor: what the user
// types next lands in the cell, none of it lost; a click on the next cell
// keeps the first.
TEST_F(Catastro, ClicEnCeldaYLasTeclasLlenanLaCelda) {
  Ver(form->TabSheet2);
  ui::TStringGrid* g = form->SGCatastro;
  struct Caso {
    int columna;
    const char* texto;
  };
  for (const Caso& c : {Caso{0, "2749704VK4724G"}, Caso{1, "0001XB"}, Caso{2, "B2"}}) {
    SCOPED_TRACE(c.texto);
    ASSERT_TRUE(ui::prueba::ClicCelda(g, c.columna, 1));
    EXPECT_EQ(form->ActiveControl(), form->EValor);
    EXPECT_TRUE(form->EValor->Visible());
    // The cell's text is replaced by what is typed.
    ASSERT_TRUE(ui::prueba::TeclearEnFoco(form.get(), c.texto));
    EXPECT_EQ(form->EValor->Text(), c.texto);
  }
  // Leaving the editor (a click on another control) stores the last one.
  ASSERT_TRUE(Pulsar(form->BVentanasMas));
  EXPECT_EQ(g->Fila(1), (V{"2749704VK4724G", "0001XB", "B2"}));
  // A heading cell opens nothing.
  form->EValor->Hide();
  ui::prueba::ClicCelda(g, 0, 0);
  EXPECT_FALSE(form->EValor->Visible());
}

TEST_F(Catastro, CadaRegistroMuestraSusEncabezadosEnterosYLosBotonesEnLaPagina) {
  Ver(form->TabSheet2);
  ui::TStringGrid* g = form->SGCatastro;
  for (const char* registro : {"AFA", "BFA", "GFA", "RRTN", "DGC"}) {
    ASSERT_TRUE(ElegirItem(form->CBCatastro, registro));
    int total = 0;
    for (int c = 0; c < g->ColCount(); ++c) {
      // The grid writes a cell's text 2 pixels in from its left edge.
      EXPECT_LE(g->Canvas()->TextWidth(g->Cell(c, 0)) + 4, g->ColWidths(c)) << registro << " " << g->Cell(c, 0);
      total += g->ColWidths(c) + g->GridLineWidth();
    }
    EXPECT_LE(total, g->Width()) << registro << ": no column out of view";
    // The grid and its buttons stay on the page, the buttons clear of the grid.
    const int pagina = g->Parent()->Width();
    for (ui::TButton* b : {form->BVentanasMas, form->BVentanasMenos}) {
      EXPECT_GT(b->Left(), g->Left() + g->Width()) << registro;
      EXPECT_LE(b->Left() + b->Width(), pagina) << registro;
    }
    EXPECT_GE(form->BVentanasMenos->Top(), form->BVentanasMas->Top() + form->BVentanasMas->Height()) << registro;
  }
}

TEST_F(Catastro, LaGuiaDeReferenciasEstaJuntoAlRegistro) {
  Ver(form->TabSheet2);
  auto* guia = form->Buscar<ui::TLabel>("LGuiaCatastro");
  ASSERT_NE(guia, nullptr);
  EXPECT_EQ(guia->Caption(), "Ver: Guia_incorporacion_ReferenciasCatastrales-20260710.pdf");
  EXPECT_EQ(guia->Parent(), form->CBCatastro->Parent());
  EXPECT_TRUE(guia->Showing());
  EXPECT_EQ(guia->Top(), form->CBCatastro->Top() + 4);
  EXPECT_GT(guia->Left(), form->CBCatastro->Left() + form->CBCatastro->Width());
}

TEST_F(Catastro, ProteccionMuestraYVaciaInalterables) {
  Ver(form->TabSheet2);
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Integral"));
  EXPECT_EQ(Activo().GetDatosGenerales().GradoProteccion, "Integral");
  EXPECT_TRUE(form->SGInalterables->Visible());
  EXPECT_EQ(form->SGInalterables->RowCount(), 2);
  EXPECT_EQ(form->SGInalterables->Cell(0, 0), "Tipo");
  form->SGInalterables->SetCell(1, 1, "Fachada histórica");
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Ninguna"));
  EXPECT_FALSE(form->SGInalterables->Visible());
  EXPECT_EQ(form->SGInalterables->RowCount(), 1);
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Integral"));
  EXPECT_EQ(form->SGInalterables->Cell(1, 1), "");
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Pulsar(form->Button1));
  EXPECT_EQ(form->SGInalterables->RowCount(), 6);
  // "+" grows the grid up to four rows whole (4 × 25 pixels), then it scrolls.
  EXPECT_EQ(form->SGInalterables->Height(), 4 * 25);
}

// The lists of stored texts read as Spanish: what the user picks by its
// display text is stored under the program's own text, and shown again as
// the display text.
TEST_F(IdaVuelta, LasListasMuestranTextosYGuardanLosDelPrograma) {
  struct Caso {
    ui::TTabSheet* pagina;
    ui::TComboBox* lista;
    const char* mostrado;
    const char* guardado;
    std::string DatosGenerales::*campo;
  };
  const Caso casos[] = {
      {form->TabSheet5, form->CBTipo_certificado, "Proyecto: nueva construcción", "ProyectoNuevaConstruccion",
       &DatosGenerales::TipoCertificado},
      {form->TabSheet5, form->CBTipo_certificado, "Obra terminada: reforma", "ObraReforma",
       &DatosGenerales::TipoCertificado},
      {form->TabSheet2, form->CBConstruccion, "CTE DB-HE 2013", "CTE_DB_HE_2013", &DatosGenerales::NormativaEdificacion},
      {form->TabSheet2, form->CBInstTermicas, "Anterior al RD 1490/1975", "ANTE_RD_1490_1975",
       &DatosGenerales::NormativaInstalaciones},
      {form->TabSheet3, form->CBTitulacion, "Ingeniería de Telecomunicación", "Ingeniería dde Telecomunicación",
       &DatosGenerales::Certificador_Profesion},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mostrado);
    Ver(c.pagina);
    ASSERT_TRUE(ElegirItem(c.lista, c.mostrado));
    form->GuardarDatosGenerales();
    EXPECT_EQ(Activo().GetDatosGenerales().*c.campo, c.guardado);
    form->MostrarDatosGenerales();
    EXPECT_EQ(ui::TextoEnPantalla(c.lista), c.mostrado);
    EXPECT_EQ(c.lista->Text(), c.guardado);
  }
  // No list item shows a stored name.
  for (ui::TComboBox* l : {form->CBTipo_certificado, form->CBUsoNuevo, form->CBConstruccion, form->CBInstTermicas})
    for (int i = 0; i < l->Combo()->count(); ++i) {
      const std::string t = l->Combo()->itemText(i).toStdString();
      EXPECT_EQ(t.find('_'), std::string::npos) << t;
      EXPECT_EQ(t.find("Construccion"), std::string::npos) << t;
    }
  EXPECT_EQ(form->CBUsoNuevo->Combo()->itemText(0).toStdString(), "Residencial público");
}

TEST_F(Catastro, TipoDeCertificadoBorraResultadosYMuestraReforma) {
  Ver(form->TabSheet5);
  ASSERT_TRUE(ElegirItem(form->CBTipo_certificado, "ObraAmpliacion"));
  EXPECT_EQ(Activo().GetDatosGenerales().ModoTrabajo, "Existente");
  EXPECT_FALSE(form->CBTipoCalculoHE->Visible());
  ASSERT_TRUE(ElegirItem(form->CBTipo_certificado, "ObraNuevaConstruccion"));
  EXPECT_EQ(Activo().GetDatosGenerales().ModoTrabajo, "Nuevo");
  ASSERT_TRUE(ElegirItem(form->CBTipo_certificado, "Existente"));
  EXPECT_TRUE(form->CBTipoCalculoHE->Visible());
}

// The certificate date is the project's: the picker edited stores it in
// every building, so that each building's documents and the saved file say
// the same date; other data stay each building's own.
using FechaCertificado = VentanaPrincipalTest;

TEST_F(FechaCertificado, LaFechaEditadaEsLaDeTodosLosEdificios) {
  form->NuevoProyecto();  // editing enabled, as after "Nuevo"
  const std::string tituloViejo = Activo().GetDatosGenerales().Edificio_Titulo;
  ASSERT_TRUE(form->Gestor->DuplicarActivo());  // "Mejora_1", active
  DatosGenerales m = Activo().GetDatosGenerales();
  m.Edificio_Titulo = "Variante";
  Activo().SetDatosGenerales(m);
  form->MostrarDatosGenerales();
  Ver(form->TabSheet5);
  ASSERT_TRUE(ui::prueba::ElegirFecha(form->DateTimePicker1, rtl::Fecha{12, 5, 2025}));
  EXPECT_EQ(form->DateTimePicker1->Text(), "12/05/2025");
  for (const char* n : {"Viejo", "Mejora_1"}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(form->Gestor->GetEdificio(n)->GetDatosGenerales().Fecha, "12/05/2025");
  }
  EXPECT_EQ(form->Gestor->GetEdificio("Viejo")->GetDatosGenerales().Edificio_Titulo, tituloViejo);
  EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "Variante");
}

}  // namespace
}  // namespace principal::prueba
