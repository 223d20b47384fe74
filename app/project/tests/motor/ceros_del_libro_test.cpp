// A 0 of a file stands for "none" only where the program's windows leave a
// number at 0. Where they cannot (the book's range starts above 0 and takes
// no 0), the program's own projects hold no 0, and a 0 given to any such
// leaf of a road project is named when the file opens and refused before a
// run (or named with the value taken in its place).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/inicio.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "app/project/tests/ceros_del_libro.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

namespace fs = std::filesystem;

class CerosDelLibro : public prueba::ProyectosEnCarpeta {
 protected:
  // The open project saved: the file's text.
  std::string Guardado() {
    const std::string texto = ProyectosEnCarpeta::Guardado();
    EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
    return texto;
  }

  // The road project opened (without a word) and saved.
  std::string RecorridoGuardado(const std::string& nombre) {
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, sin_sentido::Recorrido(nombre));
    EXPECT_TRUE(Abrir(fichero).empty()) << nombre << ": " << ::testing::PrintToString(host.Textos());
    return Guardado();
  }
};

const char* const kRecorridos[] = {"local_comercial.xml", "bloque_viviendas.xml", "local_instalaciones.xml"};

// What a save writes of the buildings: the results it adds are the
// program's own, never read back.
std::string Datos(const std::string& texto) {
  return texto.substr(0, std::min(texto.find("<ResultadosBalance"), texto.size()));
}

// The road projects, the reader's building and a new building of every use
// as "Nuevo" (its general data) and the use list make it: saved, none holds
// 0 in a leaf whose range has no "none", and the save opens again without a
// word about such a leaf.
TEST_F(CerosDelLibro, LasObrasDelProgramaNoGuardanUnCeroSinNinguno) {
  // The book has such leaves (a window's sides among them).
  ASSERT_FALSE(ceros::SinNinguno().empty());
  std::vector<std::pair<std::string, std::string>> guardados;
  for (const char* nombre : kRecorridos) guardados.push_back({nombre, RecorridoGuardado(nombre)});
  {
    const fs::path fichero = Carpeta() / "proyectos" / "un_edificio.xml";
    prueba::Escribir(fichero, sin_sentido::Base());
    Abrir(fichero);
    guardados.push_back({"un_edificio.xml", Guardado()});
  }
  for (int uso = 0; uso <= 15; ++uso) {
    Form1->Gestor->Reiniciar();
    Edificio& e = *Form1->Gestor->activo;
    DatosGenerales d = e.GetDatosGenerales();
    inicio::DatosGeneralesNuevos(d, "29/12/2026");
    d.PerfilUso = uso;
    e.SetDatosGenerales(d);
    principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(uso));
    Recinto& z = *e.GetRecinto(0);
    z.Suelo_habitable_m2 = 100;
    z.Volumen_total_m3 = 270;
    guardados.push_back({"nuevo de uso " + std::to_string(uso), Guardado()});
  }
  for (const auto& [nombre, texto] : guardados) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(ceros::CerosSinNinguno(Datos(texto)), std::vector<std::string>{});
    const fs::path fichero = Carpeta() / "proyectos" / "reabierto.xml";
    prueba::Escribir(fichero, texto);
    for (const std::string& m : Abrir(fichero))
      for (const auto& [hoja, r] : ceros::SinNinguno()) EXPECT_EQ(m.find(hoja + ": "), std::string::npos) << m;
  }
}

// Every leaf of the book whose range has no "none", set to 0 wherever a road
// project's save writes it: the open names the leaf with the reason the book
// gives for a 0 ("0 m no está entre 0,01 y 1000000 m"), and the check before a
// run refuses it for that reason, or the open says what it takes instead.
TEST_F(CerosDelLibro, UnCeroSinNingunoSeNombraYSeRechaza) {
  const std::map<std::string, rangos::Rango> sin = ceros::SinNinguno();
  ASSERT_FALSE(sin.empty());
  std::set<std::string> faltan;
  for (const auto& [hoja, r] : sin) faltan.insert(hoja);
  for (const char* nombre : kRecorridos) {
    SCOPED_TRACE(nombre);
    const std::string texto = RecorridoGuardado(nombre);
    const std::vector<ceros::Valor> valores = ceros::Valores(Datos(texto));
    for (const auto& [hoja, rango] : sin) {
      if (faltan.count(hoja) == 0) continue;
      // Every place of the leaf (a copy the installation data keep too),
      // from the last so that the places before stay where they are.
      std::string t = texto;
      bool esta = false;
      for (auto v = valores.rbegin(); v != valores.rend(); ++v)
        if (v->hoja == hoja) {
          t.replace(v->posicion, v->texto.size(), "0");
          esta = true;
        }
      if (!esta) continue;
      faltan.erase(hoja);
      SCOPED_TRACE(hoja);
      const std::string motivo = rangos::Motivo(rango, 0.0);
      ASSERT_FALSE(motivo.empty());
      const fs::path fichero = Carpeta() / "proyectos" / "cero.xml";
      prueba::Escribir(fichero, t);
      bool nombrada = false, tomada = false;
      for (const std::string& m : Abrir(fichero)) {
        nombrada = nombrada || (m.find(hoja + ": ") != std::string::npos && m.find(motivo) != std::string::npos);
        tomada = tomada || (m.find(hoja + ": ") != std::string::npos && m.find("se toma") != std::string::npos);
      }
      EXPECT_TRUE(nombrada || tomada) << ::testing::PrintToString(host.Textos());
      if (tomada) continue;
      Edificio& e = *Form1->Gestor->activo;
      e.InvalidarResultados();
      bool rechazada = false;
      for (const motor::Rechazo& r : motor::RechazosAntesDeCalcular(e))
        rechazada = rechazada || r.motivo.find(motivo) != std::string::npos;
      EXPECT_TRUE(rechazada) << motor::TextoRechazo(motor::RechazosAntesDeCalcular(e));
    }
  }
  // Each is written by some road project.
  EXPECT_TRUE(faltan.empty()) << ::testing::PrintToString(faltan);
}

}  // namespace
