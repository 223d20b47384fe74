// Roads of an earlier release (731ec74, 21285fc6) through its own windows,
// for the corpus of its saves (corpus_anterior.sh, compiled with a copy of
// that release's road harness): a house, a block and a shop, each with a
// building of another place brought in with "Añadir" (one of them above
// 1 000 m at its altitude's pressure), "Duplicar" of the added building and
// of its copy, and an improvement variant of the base; a house and a block,
// each with a shop brought in at the base's own place, "Duplicar" of the
// shop twice and of the base once, in both orders, one copy improved;
// certified, then saved from the results window. Beside each save the road
// says which building is an untouched copy of which (guardados_recorrido.h,
// corpus::Copias).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/tests/recorrido/recorrido_prueba.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

class AnadidosDeOtroLugar : public PruebaRecorrido {
 protected:
  // A page of the building's data on the "Titulo" tab shown.
  void MostrarPagina(ui::TTabSheet* hoja) {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet2) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet2));
    }
    if (hoja->PageControl()->ActivePage() != hoja) {
      ASSERT_TRUE(ElegirPagina(hoja));
    }
  }

  void Abrir(const fs::path& fichero) {
    host.Limpiar();
    // The results of the last certification are not saved: "No".
    if (form->ProyectoModificado()) host.Responder(rtl::Respuesta::No);
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    if (!form->DatosAdministrativosCompletos()) {
      form->PageControl1->SetActivePage(form->TSTituloAutor);
      form->PageControl3->SetActivePage(form->TabSheet2);
      ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
    }
    host.Limpiar();
  }

  // "Guardar" of the project open into `fichero`.
  void Guardar(const fs::path& fichero) {
    host.Limpiar();
    host.FicheroGuardar(fichero.string());
    ASSERT_TRUE(Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::is_regular_file(fichero)) << Mensajes();
  }

  // A road fixture opened, given what a certification needs ("Con equipos
  // por defecto" where its systems leave a service uncovered), moved to a
  // province when one is given, at its altitude's pressure or the standard
  // one, and saved as `destino`.
  fs::path Preparar(const std::string& fixture, const std::string& destino, const char* provincia, bool porCota) {
    const fs::path p = CopiarFixture(fixture, destino);
    Abrir(p);
    if (!motor::RechazosAntesDeCalcular(*form->Gestor).empty()) {
      form->PageControl1->SetActivePage(form->TSTituloAutor);
      if (form->PageControl3->ActivePage() != form->TabSheet5) {
        EXPECT_TRUE(ElegirPagina(form->TabSheet5));
      }
      if (form->CBModoCalculoInstDefecto->Checked()) {
        EXPECT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
      }
      EXPECT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
      EXPECT_TRUE(motor::RechazosAntesDeCalcular(*form->Gestor).empty()) << p;
    }
    Situar(provincia, porCota);
    Guardar(p);
    return p;
  }

  // The open project put at the place `l` as the title page takes it: its
  // province and town chosen, its altitude typed, its pressure button.
  void SituarEn(const Localizacion& l) {
    MostrarPagina(form->TabSheet4);
    if (Activo().GetLocalizacion().Provincia != l.Provincia) {
      EXPECT_TRUE(ElegirItem(form->CBProvinciaxml, l.Provincia)) << l.Provincia;
    }
    if (Activo().GetLocalizacion().Municipio != l.Municipio) {
      EXPECT_TRUE(ElegirItem(form->CBCiudadxml, l.Municipio)) << l.Municipio;
    }
    MostrarPagina(form->TabSheet6);
    if (Activo().GetLocalizacion().asnm != l.asnm) {
      EXPECT_TRUE(Escribir(form->Easnmxml, std::to_string(l.asnm)));
      Salir(form->Easnmxml);
    }
    // The button stores its pressure when pressed (at the altitude typed).
    ui::TRadioButton* boton = l.Pt == 101325 ? form->RadioButton2 : form->RBPresiontotal;
    ui::TRadioButton* otro = l.Pt == 101325 ? form->RBPresiontotal : form->RadioButton2;
    if (boton->Checked()) {
      EXPECT_TRUE(Pulsar(otro));
    }
    EXPECT_TRUE(Pulsar(boton));
    const Localizacion aqui = Activo().GetLocalizacion();
    EXPECT_EQ(aqui.Provincia, l.Provincia);
    EXPECT_EQ(aqui.Municipio, l.Municipio);
    EXPECT_EQ(aqui.asnm, l.asnm);
    EXPECT_EQ(aqui.Pt, l.Pt);
    EXPECT_EQ(aqui.ZonaClimatica, l.ZonaClimatica);
    EXPECT_EQ(aqui.zona_radiante, l.zona_radiante);
    EXPECT_EQ(form->CBZonaclimatica->Checked(), false);
  }

  void Situar(const char* provincia, bool porCota) {
    if (provincia != nullptr) {
      MostrarPagina(form->TabSheet4);
      EXPECT_TRUE(ElegirItem(form->CBProvinciaxml, provincia)) << provincia;
    }
    MostrarPagina(form->TabSheet6);
    ui::TRadioButton* boton = porCota ? form->RBPresiontotal : form->RadioButton2;
    if (!boton->Checked()) {
      EXPECT_TRUE(Pulsar(boton));
    }
  }

  // The quick generator's house, moved to a province, saved as `destino`.
  fs::path Casa(const std::string& destino, const char* provincia, bool porCota) {
    const fs::path p = carpeta / "proyectos" / destino;
    fs::remove(p);
    [&] {
      ASSERT_NO_FATAL_FAILURE(DatosDeLaCasaDelAsistente());
      ASSERT_NO_FATAL_FAILURE(RellenarAsistenteDeLaCasa());
      host.Limpiar();
      host.Responder(rtl::Respuesta::Yes);
      ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
      ASSERT_FALSE(form->GBMagico->Visible());
    }();
    Situar(provincia, porCota);
    Guardar(p);
    return p;
  }

  // "Añadir" on the main window's tool bar, the file dialog answered.
  void Anadir(const fs::path& fichero) {
    const int antes = form->Gestor->NumEdificios();
    host.Limpiar();
    host.FicheroAbrir(fichero.string());
    ASSERT_TRUE(Pulsar(form->SpeedButton4));
    ASSERT_EQ(form->Gestor->NumEdificios(), antes + 1) << Mensajes();
  }

  // The building of the main window's selector `i` shown, then "Duplicar".
  void Duplicar(int i) {
    if (form->Gestor->NumEdificios() > 1) {
      ASSERT_TRUE(ElegirItem(form->RGEdificio, i));
    }
    const int antes = form->Gestor->NumEdificios();
    host.Limpiar();
    ASSERT_TRUE(Pulsar(form->SBDuplicar));
    ASSERT_EQ(form->Gestor->NumEdificios(), antes + 1) << Mensajes();
  }

  // The building of the selector `i` improved: better glazing in its first
  // window group, through the building editor.
  void Mejorar(int i) {
    ASSERT_TRUE(ElegirItem(form->RGEdificio, i));
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
      ASSERT_TRUE(ElegirItem(ed.CBCristal, 5));  // "Otros": the U is the user's
      ui::TEdit* u = ed.Buscar<ui::TEdit>("EUCRISTAL");
      ASSERT_NE(u, nullptr);
      ASSERT_TRUE(Escribir(u, "1,1"));
      Salir(u);
      ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEdificio));
    EXPECT_FLOAT_EQ(Activo().GetHuecos(0)->U_cristal_W_m2K, 1.1f);
    form->PageControl1->SetActivePage(form->TSTituloAutor);
  }

  // "Certificación" from the main window, then "Guardar" from the results
  // window into `fichero`.
  void CertificarYGuardar(const fs::path& fichero) {
    fs::remove(fichero);
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      host.FicheroGuardar(fichero.string());
      ASSERT_TRUE(Pulsar(r.SBGuardar));
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    ASSERT_TRUE(fs::is_regular_file(fichero)) << Mensajes();
  }

  // The road with the shop at the base's place: `base` opened, `tienda`
  // brought in, "Duplicar" of it and of its copy, of the base before or
  // after them; the second copy of the shop improved. Certified and saved
  // as `destino`.
  void RecorrerEnSuLugar(const fs::path& base, const fs::path& tienda, bool basePrimero, const std::string& destino) {
    ASSERT_NO_FATAL_FAILURE(Abrir(base));
    std::map<std::string, std::string> copias;
    int en = 1;  // the shop's slot number
    if (basePrimero) {
      ASSERT_NO_FATAL_FAILURE(Duplicar(0));
      copias["Mejora_1"] = "Viejo";
      en = 2;
    }
    ASSERT_NO_FATAL_FAILURE(Anadir(tienda));
    const std::string anadido = "Mejora_" + std::to_string(en);
    ASSERT_TRUE(form->Gestor->GetEdificio(anadido)->Anadido());
    ASSERT_NO_FATAL_FAILURE(Duplicar(en));
    copias["Mejora_" + std::to_string(en + 1)] = anadido;
    ASSERT_NO_FATAL_FAILURE(Duplicar(en + 1));
    ASSERT_NO_FATAL_FAILURE(Mejorar(en + 2));
    const std::map<std::string, std::string> mejoradas = {{"Mejora_" + std::to_string(en + 2), anadido}};
    if (!basePrimero) {
      ASSERT_NO_FATAL_FAILURE(Duplicar(0));
      copias["Mejora_4"] = "Viejo";
    }
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
    const fs::path guardado = carpeta / "proyectos" / destino;
    ASSERT_NO_FATAL_FAILURE(CertificarYGuardar(guardado));
    corpus::Copias(guardado, copias, mejoradas);
  }

  // The road: `base` opened, `anadido` brought in, both copies of it and an
  // improvement of the base, in the order `mejoraPrimero` says; certified
  // and saved as `destino`.
  void Recorrer(const fs::path& base, const fs::path& anadido, bool mejoraPrimero, const std::string& destino) {
    ASSERT_NO_FATAL_FAILURE(Abrir(base));
    std::map<std::string, std::string> copias;
    int anadidoEn = 1;
    if (mejoraPrimero) {
      ASSERT_NO_FATAL_FAILURE(Duplicar(0));
      ASSERT_NO_FATAL_FAILURE(Mejorar(1));
      anadidoEn = 2;
    }
    ASSERT_NO_FATAL_FAILURE(Anadir(anadido));
    ASSERT_TRUE(form->Gestor->GetEdificio("Mejora_" + std::to_string(anadidoEn))->Anadido());
    ASSERT_NO_FATAL_FAILURE(Duplicar(anadidoEn));
    copias["Mejora_" + std::to_string(anadidoEn + 1)] = "Mejora_" + std::to_string(anadidoEn);
    ASSERT_NO_FATAL_FAILURE(Duplicar(anadidoEn + 1));
    copias["Mejora_" + std::to_string(anadidoEn + 2)] = "Mejora_" + std::to_string(anadidoEn);
    if (!mejoraPrimero) {
      ASSERT_NO_FATAL_FAILURE(Duplicar(0));
      ASSERT_NO_FATAL_FAILURE(Mejorar(4));
    }
    ASSERT_TRUE(ElegirItem(form->RGEdificio, 0));
    const fs::path guardado = carpeta / "proyectos" / destino;
    ASSERT_NO_FATAL_FAILURE(CertificarYGuardar(guardado));
    corpus::Copias(guardado, copias);
  }
};

// A house in Valencia at the standard pressure; the road's shop of Valencia
// at its altitude's pressure.
TEST_F(AnadidosDeOtroLugar, CasaConLaTienda) {
  const fs::path casa = Casa("casa_valencia.xml", "Valencia/València", false);
  const fs::path tienda = Preparar("local_comercial.xml", "tienda_valencia.xml", nullptr, true);
  Recorrer(casa, tienda, true, "casa_con_tienda.xml");
}

// The road's block in Madrid; its shop moved to Soria, above 1 000 m, at
// its altitude's pressure.
TEST_F(AnadidosDeOtroLugar, BloqueConLaTiendaDeSoria) {
  const fs::path bloque = Preparar("bloque_viviendas.xml", "bloque_madrid.xml", nullptr, true);
  const fs::path tienda = Preparar("local_comercial.xml", "tienda_soria.xml", "Soria", true);
  EXPECT_GT(Activo().GetLocalizacion().asnm, 1000);
  Recorrer(bloque, tienda, false, "bloque_con_tienda_soria.xml");
}

// The road's shop in Valencia; the generator's house moved to Ávila, above
// 1 000 m, at its altitude's pressure.
TEST_F(AnadidosDeOtroLugar, TiendaConLaCasaDeAvila) {
  const fs::path casa = Casa("casa_avila.xml", "Ávila", true);
  EXPECT_GT(Activo().GetLocalizacion().asnm, 1000);
  const fs::path tienda = Preparar("local_comercial.xml", "tienda.xml", nullptr, true);
  Recorrer(tienda, casa, false, "tienda_con_casa_avila.xml");
}

// A shop at the base's own place: the road's shop, its altitude and
// pressure typed to the house's, in Valencia; the road's block in Madrid
// and the shop moved there. Each road in both orders.
class AnadidosEnSuLugar : public AnadidosDeOtroLugar {
 protected:
  void Recorrer(const fs::path& base, const char* nombre) {
    // The base's pressure as its button gives it at its altitude (a
    // fixture may hold another), saved.
    MostrarPagina(form->TabSheet6);
    const bool porCota = form->RBPresiontotal->Checked();
    EXPECT_TRUE(Pulsar(porCota ? form->RadioButton2 : form->RBPresiontotal));
    EXPECT_TRUE(Pulsar(porCota ? form->RBPresiontotal : form->RadioButton2));
    Guardar(base);
    const Localizacion lugar = Activo().GetLocalizacion();
    const fs::path tienda =
        Preparar("local_comercial.xml", std::string("tienda_") + nombre + ".xml", nullptr, lugar.Pt != 101325);
    SituarEn(lugar);
    Guardar(tienda);
    RecorrerEnSuLugar(base, tienda, true, std::string(nombre) + "_copia_primero.xml");
    RecorrerEnSuLugar(base, tienda, false, std::string(nombre) + "_copia_ultima.xml");
  }
};

// The generator's house in Valencia at the standard pressure.
TEST_F(AnadidosEnSuLugar, CasaConLaTienda) {
  const fs::path casa = Casa("casa.xml", "Valencia/València", false);
  Recorrer(casa, "casa");
}

// The road's block in Madrid at its altitude's pressure.
TEST_F(AnadidosEnSuLugar, BloqueConLaTienda) {
  const fs::path bloque = Preparar("bloque_viviendas.xml", "bloque.xml", nullptr, true);
  Recorrer(bloque, "bloque");
}

}  // namespace
}  // namespace recorrido
