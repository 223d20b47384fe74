#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/entry/programa.h"
#include "app/entry/tfunbas.h"
#include "platform/ui/prueba/arnes.h"

namespace {

struct Caso {
  const char* ruta;
  const char* carpeta;
};

TEST(CarpetaDeRutaPrograma, OnlyTheLastBackslashSeparates) {
  const Caso casos[] = {
      {"C:\\A\\B\\app.exe", "C:\\A\\B"},
      {"app.exe", ""},
      {"C:/A/B\\app.exe", "C:/A/B"},
      {"C:/A/B/app.exe", ""},
      {"\\app.exe", ""},
      {"C:\\app.exe", "C:"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(CarpetaDeRutaPrograma(c.ruta), c.carpeta) << c.ruta;
}

class Entrada : public ui::prueba::PruebaVentanas {
 protected:
  // Makers that record the order in which the forms are created and destroyed.
  FormulariosIniciales Registrando(std::vector<std::string>& orden) {
    auto forma = [&orden](std::string nombre) {
      return [&orden, nombre]() -> std::unique_ptr<ui::TForm> {
        orden.push_back(nombre);
        if (nombre == "FunBas") return std::make_unique<TFunBas>();
        return std::make_unique<ui::TForm>(nombre);
      };
    };
    return {forma("Form1"), forma("FunBas"), forma("FDefinicion"), forma("DefEdificio")};
  }
};

TEST_F(Entrada, MoreThanOneArgumentShowsMalUsoAndEndsWithOneBeforeAnyForm) {
  std::vector<std::string> orden;
  const char* argv[] = {"/opt/pvordar/PVORDAR", "a.xml", "b.xml"};
  EXPECT_EQ(WinMain(3, argv, Registrando(orden), "/opt/pvordar", false), 1);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "Mal uso");
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::Ok);
  EXPECT_TRUE(orden.empty());
  EXPECT_EQ(DirectorioPrograma, "/opt/pvordar");
}

TEST_F(Entrada, NoArgumentAndOneArgumentStartAlikeWithTheFormsInOrder) {
  for (int argc : {1, 2}) {
    std::vector<std::string> orden;
    const char* argv[] = {"/opt/pvordar/PVORDAR", "proyecto.xml"};
    EXPECT_EQ(WinMain(argc, argv, Registrando(orden), "/opt/pvordar", false), 0);
    EXPECT_EQ(orden, (std::vector<std::string>{"Form1", "FunBas", "FDefinicion", "DefEdificio"}));
    EXPECT_TRUE(host.mensajes.empty());
  }
}

TEST_F(Entrada, TheRoutineHostFormIsFunBasWhileItLives) {
  bool esLaForma = false;
  std::string titulo, comodin;
  FormulariosIniciales f;
  f.funBas = [] { return std::make_unique<TFunBas>(); };
  f.edificio = [&]() -> std::unique_ptr<ui::TForm> {
    auto* forma = dynamic_cast<TFunBas*>(FunBas);
    esLaForma = forma != nullptr;
    if (forma) {
      titulo = forma->Text();
      comodin = forma->EditComodin->Text();
    }
    return std::make_unique<ui::TForm>("DefEdificio");
  };
  const char* argv[] = {"PVORDAR"};
  EXPECT_EQ(WinMain(1, argv, f, "/tmp", false), 0);
  EXPECT_TRUE(esLaForma);
  EXPECT_EQ(titulo, "FunBas");
  EXPECT_EQ(comodin, "EditComodin");
  // Once the form is gone the routines are served by the default instance.
  EXPECT_EQ(FunBas, &FunBasPorDefecto());
}

TEST_F(Entrada, AnErrorWhileTheMainWindowIsCreatedIsShownAndEndsWithZero) {
  std::vector<std::string> orden;
  FormulariosIniciales f = Registrando(orden);
  f.principal = []() -> std::unique_ptr<ui::TForm> { throw std::runtime_error("No se pudo crear la ventana"); };
  const char* argv[] = {"PVORDAR"};
  EXPECT_EQ(WinMain(1, argv, f, "/tmp", true), 0);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "No se pudo crear la ventana");
  EXPECT_TRUE(orden.empty());
  EXPECT_EQ(ui::Application()->MainForm(), nullptr);
}

TEST_F(Entrada, ClosingTheMainFormEndsTheLoopAlthoughOtherFormsExist) {
  std::vector<std::string> orden;
  FormulariosIniciales f = Registrando(orden);
  f.principal = [&orden]() -> std::unique_ptr<ui::TForm> {
    orden.push_back("Form1");
    auto forma = std::make_unique<ui::TForm>("Form1");
    forma->OnShow = [p = forma.get()](ui::TObject*) { p->Close(); };
    return forma;
  };
  const char* argv[] = {"PVORDAR"};
  EXPECT_EQ(WinMain(1, argv, f, "/tmp", true), 0);
  EXPECT_EQ(orden.size(), 4u);
}

}  // namespace
