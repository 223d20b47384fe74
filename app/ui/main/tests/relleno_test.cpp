// Fills store nothing: showing the main window's tabs and switching
// buildings leave every record as it was and keep the stored results;
// descriptive edits of the "Titulo" tab keep them too; the weather file's
// altitude is shown without becoming the building's.

#include <gtest/gtest.h>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/ui/main/tests/ventana_prueba.h"

namespace principal::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;

// Every record of a building, to compare before and after.
struct Registros {
  DatosGenerales datos;
  Localizacion localizacion;
  CondicionesLocalidad condiciones;
  ObstaculosRemotos obstaculos;
  Ventilacion ventilacion;
  Construccion construccion;
  EstudioModificaciones estudio;
  bool operator==(const Registros&) const = default;
};

Registros De(const Edificio& e) {
  return {e.GetDatosGenerales(), e.GetLocalizacion(), e.GetCondicionesLocalidad(), e.GetObstaculosRemotos(),
          e.GetVentilacion(),    e.GetConstruccion(),  e.GetEstudioModificaciones()};
}

class Relleno : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    if (HasFatalFailure()) return;
    Abrir(carpeta_);  // again, with the engine installed
  }

  // Three buildings whose general data differ from what a store of the
  // shown tab would write (as an opened file may have them): the regulation
  // copy of an older file, a scope the list does not hold, another date than
  // the picker's, a municipality the list lacks.
  void TresEdificios() {
    EdificioCorrecto();
    ASSERT_TRUE(Pulsar(form->SBDuplicar));
    ASSERT_TRUE(Pulsar(form->SBDuplicar));
    ASSERT_EQ(form->Gestor->NumEdificios(), 3);
    int i = 0;
    for (Edificio* e : Edificios()) {
      DatosGenerales d = e->GetDatosGenerales();
      d.NormativaVigente = "ANTES";
      d.Otra_legislacion_aplicable = i == 1 ? "Ordenanza" : "Ninguna";
      d.Alcance = "Ninguna";
      d.Fecha = "01/02/200" + std::to_string(i);
      d.Reforma = "Ampliación";
      d.Memo[0][0] = "Recomendación";
      d.Memo[7][1] = "Secuencia";
      d.Edificio_Titulo = "Edificio " + std::to_string(i);
      e->SetDatosGenerales(d);
      Localizacion l = e->GetLocalizacion();
      l.Municipio = "Pueblo que no está en la lista";
      l.latitud = 39.5f;
      e->SetLocalizacion(l);
      ++i;
    }
    // The active building shown, as after an open.
    form->MostrarDatosGenerales();
  }

  std::vector<Edificio*> Edificios() {
    std::vector<Edificio*> v;
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) v.push_back(form->Gestor->GetEdificio(n));
    return v;
  }

  void ConResultados() {
    for (Edificio* e : Edificios()) e->MarcarConResultados();
  }

  std::vector<Registros> Antes() {
    std::vector<Registros> r;
    for (Edificio* e : Edificios()) r.push_back(De(*e));
    return r;
  }

  void NadaGuardado(const std::vector<Registros>& antes, const std::string& que) {
    const std::vector<Edificio*> e = Edificios();
    for (std::size_t i = 0; i < e.size(); ++i) {
      const Registros r = De(*e[i]);
      EXPECT_TRUE(r == antes[i]) << que << ": building " << i << " changed"
                                 << (r.datos == antes[i].datos ? "" : " (general data)")
                                 << (r.localizacion == antes[i].localizacion ? "" : " (location)")
                                 << (r.condiciones == antes[i].condiciones ? "" : " (local conditions)")
                                 << (r.construccion == antes[i].construccion ? "" : " (construction)")
                                 << (r.ventilacion == antes[i].ventilacion ? "" : " (ventilation)")
                                 << (r.estudio == antes[i].estudio ? "" : " (improvement study)");
      EXPECT_TRUE(e[i]->TieneResultados()) << que << ": building " << i << " lost its results";
    }
  }

  MotorCalculoActual motor_;
};

TEST_F(Relleno, MostrarCadaPestanaNoGuardaNada) {
  TresEdificios();
  form->Show();
  form->Panel44->Hide();
  ConResultados();
  const std::vector<Registros> antes = Antes();
  // Each tab as the user picks it: the routed windows are not registered, so
  // the router says so and comes back to "Titulo".
  struct Pestana {
    const char* nombre;
    ui::TTabSheet* TForm1::*hoja;
  };
  const Pestana pestanas[] = {{"Global", &TForm1::TSGlobales},        {"Edificio", &TForm1::TSEdificio},
                              {"Instalaciones", &TForm1::TSEquipos},  {"Certificación", &TForm1::TSResultados},
                              {"Comparación", &TForm1::TSComparacion}, {"HE", &TForm1::TSHE1},
                              {"Definición", &TForm1::TBDefinicionD}, {"Titulo", &TForm1::TSTituloAutor}};
  for (const Pestana& p : pestanas) {
    ui::TTabSheet* hoja = (*form).*p.hoja;
    if (hoja->TabVisible()) ElegirPagina(hoja);
    NadaGuardado(antes, p.nombre);
    // A bare show of the "Titulo" tab as well.
    form->TSTituloAutorShow(form->TSTituloAutor);
    NadaGuardado(antes, std::string(p.nombre) + ", then the Titulo tab shown");
  }
}

TEST_F(Relleno, CambiarDeEdificioNoGuardaNada) {
  TresEdificios();
  form->Show();
  form->Panel44->Hide();
  ConResultados();
  const std::vector<Registros> antes = Antes();
  for (int i : {1, 2, 0, 2, 1, 0}) {
    ASSERT_TRUE(ElegirItem(form->RGEdificio, i));
    NadaGuardado(antes, "switch to item " + std::to_string(i));
  }
  // The same on the "Definición" tab, whose memos the switch refills.
  ElegirPagina(form->TBDefinicionD);
  for (int i : {1, 0, 2, 0}) {
    ASSERT_TRUE(ElegirItem(form->RGEdificio, i));
    NadaGuardado(antes, "Definición, switch to item " + std::to_string(i));
  }
  ElegirPagina(form->TSTituloAutor);
  NadaGuardado(antes, "back to Titulo");
}

TEST_F(Relleno, UnRellenoDevuelveLasBanderasComoEstabanTambienConExcepcion) {
  form->EdicionActiva = "Si";
  form->ActualizandoListaEdificios = "No";
  try {
    TForm1::Relleno r(*form);
    EXPECT_TRUE(form->Rellenando());
    EXPECT_EQ(form->EdicionActiva, "No");
    EXPECT_EQ(form->ActualizandoListaEdificios, "Si");
    {
      TForm1::Relleno dentro(*form);  // nested, as MostrarDatosGenerales inside TSTituloAutorShow
      form->MostrarDatosGenerales();
    }
    EXPECT_TRUE(form->Rellenando()) << "the inner fill leaves the outer one on";
    EXPECT_EQ(form->EdicionActiva, "No");
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(form->Rellenando());
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_EQ(form->ActualizandoListaEdificios, "No");
}

TEST_F(Relleno, NombreDireccionCatastroYCertificadorConservanLosResultados) {
  Ver(form->TabSheet2);
  Activo().MarcarConResultados();
  ASSERT_TRUE(Escribir(form->EEdifTitulo, "Casa de la playa"));
  ASSERT_TRUE(Escribir(form->EEdifDireccion, "Calle del Mar 4"));
  ASSERT_TRUE(Escribir(form->ERefCatastral, "9872023VH5797S0001WX"));
  form->GuardarDatosGenerales();
  Ver(form->TabSheet3);
  ASSERT_TRUE(Escribir(form->ECertificadorNombre, "Ana Ruiz"));
  ASSERT_TRUE(Escribir(form->ECertificadoremail, "ana@example.com"));
  form->GuardarDatosGenerales();
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Edificio_Titulo, "Casa de la playa");
  EXPECT_EQ(d.Direccion, "Calle del Mar 4");
  EXPECT_EQ(d.ReferenciaCatastral, "9872023VH5797S0001WX");
  EXPECT_EQ(d.Certificador_Nombre, "Ana Ruiz");
  EXPECT_EQ(d.Certificador_email, "ana@example.com");
  EXPECT_TRUE(Activo().TieneResultados());
  // What a calculation reads clears them: the certificate type.
  Ver(form->TabSheet5);
  ASSERT_TRUE(ElegirItem(form->CBTipo_certificado, "Existente"));
  EXPECT_EQ(Activo().GetDatosGenerales().TipoCertificado, "Existente");
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(Relleno, LaAltitudDelClimaSeMuestraYNoSeVuelveLaDelEdificio) {
  // Valencia, 23 m, zone B3: the weather file of B3 says 667 m.
  ASSERT_EQ(Activo().GetLocalizacion().asnm, 23);
  ASSERT_EQ(Activo().GetLocalizacion().ZonaClimatica, "B3");
  Ver(form->TabSheet2);
  form->RecargarClima();
  EXPECT_EQ(form->Easnmxml->Text(), "667") << "the weather file's altitude, where it is shown, as the window shows numbers";
  EXPECT_NE(form->Label11->Caption().find("ZonaB3"), std::string::npos);
  // Entering and leaving the edit and storing the tab keep the building's altitude.
  ASSERT_TRUE(ui::prueba::Enfocar(form->Easnmxml));
  ui::prueba::Salir(form->Easnmxml);
  form->GuardarDatosGenerales();
  form->TSTituloAutorExit(form->TSTituloAutor);
  EXPECT_EQ(Activo().GetLocalizacion().asnm, 23);
  EXPECT_EQ(Activo().GetLocalizacion().ZonaClimatica, "B3");
  EXPECT_EQ(form->Easnmxml->Text(), "23") << "the tab shown again shows the building's altitude";
  // An altitude the user types is the building's.
  form->RecargarClima();
  ASSERT_TRUE(Escribir(form->Easnmxml, "40"));
  ui::prueba::Salir(form->Easnmxml);
  EXPECT_EQ(Activo().GetLocalizacion().asnm, 40);
}

}  // namespace
}  // namespace principal::prueba
