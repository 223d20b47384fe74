// A 0 in an envelope or layer number of a project file: where the building
// window asks for the number for that record (the slab, a pillar of a set with
// pillars, the height of a window's shutter box, a layer's thickness, a
// conductive layer's conductivity and specific heat, a resistive layer's
// resistance), it is named when the file opens and refused before a run;
// where the window does not ask for it, it opens without a word. A file that
// leaves such a number out takes what a new record holds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/composicion.h"
#include "app/model/huecos.h"
#include "app/project/escritor/guardar.h"
#include "app/project/tests/ceros_del_libro.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

namespace fs = std::filesystem;

// The road project's first material: a "Fabricas de ladrillo" brick of
// 0,24 m, λ 0,667, cp 1000, R 0,36 (its file's figures).
material& Ladrillo(Edificio& e) { return *e.GetMaterial(0); }

struct Caso {
  const char* nombre;
  const char* hoja;
  std::function<void(Edificio&)> poner;  // the kind chosen and the number set to 0
  bool pedido;                           // whether the window asks for it then
  const char* motivo;                    // why a 0 is refused where asked
};

void Puentes(Edificio& e, int set, int pilares, int existencia) {
  Construccion c = e.GetConstruccion();
  c.Def_Puentes_termicos = set;
  c.Def_Puentes_termicos_pilares = pilares;
  c.Existencia_pilares = existencia;
  c.Anchura_pilar = 0;
  e.SetConstruccion(c);
}

void Caja(Edificio& e, int existe) {
  for (int i = 0; i < e.NumHuecos(); ++i) {
    Huecos& h = *e.GetHuecos(i);
    h.Existe_Caja_persiana = existe;
    if (existe == 1) h.U_Caja_de_persiana_W_m2K = h.Vinf_Caja_de_persiana_m3_h = 0;
    h.Altura_Caja_de_persiana_m = 0;
  }
}

// The reasons are the keys' ranges (Forjado 0,1..0,5 m, AnchuraPilar
// 0,1..0,5 m, LongPer 0,01..1 m, Espesor and K 0,00001..9999, CP 1..9999,
// Resistcapa 0,00001..9999) and the list of classes 3..5.
const Caso kCasos[] = {
    {"forjado", "Espesor_forjado",
     [](Edificio& e) {
       Construccion c = e.GetConstruccion();
       c.Espesor_forjado = 0;
       e.SetConstruccion(c);
     },
     true, "0 m no está entre 0,1 y 0,5 m"},
    {"higrometria", "Clase_de_higrometria",
     [](Edificio& e) {
       Construccion c = e.GetConstruccion();
       c.Clase_de_higrometria = -3;  // written as class 0
       e.SetConstruccion(c);
     },
     true, "0 no está entre 3 y 5"},
    {"pilar no aislado", "Anchura_pilar", [](Edificio& e) { Puentes(e, 0, 0, 0); }, true,
     "0 m no está entre 0,1 y 0,5 m"},
    {"tipicos sin pilares", "Anchura_pilar", [](Edificio& e) { Puentes(e, 0, 3, 1); }, false, ""},
    {"aislamiento continuo", "Anchura_pilar", [](Edificio& e) { Puentes(e, 2, 1, 0); }, false, ""},
    {"lider con pilares", "Anchura_pilar", [](Edificio& e) { Puentes(e, 5, 0, 0); }, true,
     "0 m no está entre 0,1 y 0,5 m"},
    {"lider sin pilares", "Anchura_pilar", [](Edificio& e) { Puentes(e, 5, 0, 1); }, false, ""},
    {"valores sin pilares", "Anchura_pilar", [](Edificio& e) { Puentes(e, 4, 0, 1); }, false, ""},
    {"con caja", "Altura_Caja_de_persiana_m", [](Edificio& e) { Caja(e, 0); }, true,
     "0 m no está entre 0,01 y 1 m"},
    {"sin caja", "Altura_Caja_de_persiana_m", [](Edificio& e) { Caja(e, 1); }, false, ""},
    {"espesor", "Espesor", [](Edificio& e) { Ladrillo(e).Espesor = 0; }, true, "0 m no está entre 0,00001 y 9999 m"},
    // A layer of no conductivity that keeps its resistance is given by it,
    // as an air gap of a group spelt otherwise would be.
    {"conductividad de una capa con su resistencia", "Conductividad",
     [](Edificio& e) { Ladrillo(e).Conductividad = 0; }, false, ""},
    {"calor especifico", "CalorEspecifico", [](Edificio& e) { Ladrillo(e).CalorEspecifico = 0; }, true,
     "0 J/kgK no está entre 1 y 9999 J/kgK"},
    {"resistencia de una capa conductora", "Resistencia_termica",
     [](Edificio& e) { Ladrillo(e).Resistencia_termica = 0; }, false, ""},
    // The same layer given as the composer gives a layer "Sin inercia": its
    // resistance (0,36 as 0,24 / 0,667 gives, so the wall's U stays),
    // no conductivity, density nor specific heat.
    {"capa sin inercia", "Conductividad",
     [](Edificio& e) {
       material& m = Ladrillo(e);
       m.Grupo = "Sin inercia";
       m.Conductividad = m.Densidad = m.CalorEspecifico = 0;
       m.Resistencia_termica = 0.36f;
     },
     false, ""},
    {"resistencia sin inercia", "Resistencia_termica",
     [](Edificio& e) {
       material& m = Ladrillo(e);
       m.Grupo = "Sin inercia";
       m.Conductividad = m.Densidad = m.CalorEspecifico = 0;
       m.Resistencia_termica = 0;
     },
     true, "0 m2K/W no está entre 0,00001 y 9999 m2K/W"},
};

class CerosEnvolvente : public prueba::ProyectosEnCarpeta {
 protected:
  fs::path Fichero(const char* nombre) { return Carpeta() / "proyectos" / nombre; }
  // The road project of a block of dwellings opened without a word.
  void AbrirBloque() {
    const fs::path f = Fichero("bloque.xml");
    prueba::Escribir(f, sin_sentido::Recorrido("bloque_viviendas.xml"));
    ASSERT_EQ(Abrir(f), std::vector<std::string>{});
  }
  void Guardar(const fs::path& f) {
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(f.string()));
  }
  Edificio& Activo() { return *Form1->Gestor->activo; }
  static bool Nombra(const std::vector<std::string>& mensajes, const std::string& texto) {
    for (const std::string& m : mensajes)
      if (m.find(texto) != std::string::npos) return true;
    return false;
  }
};

TEST_F(CerosEnvolvente, UnCeroDondeLaVentanaLoPideSeNombraYSeRechaza) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    AbrirBloque();
    c.poner(Activo());
    const fs::path f = Fichero("cero.xml");
    Guardar(f);
    // The save writes the 0 it holds.
    bool escrito = false;
    for (const ceros::Valor& v : ceros::Valores(prueba::Leer(f)))
      escrito = escrito || (v.hoja == c.hoja && *rtl::ParseNumber(v.texto) == 0.0);
    ASSERT_TRUE(escrito);
    const std::vector<std::string> mensajes = Abrir(f);
    Edificio& e = Activo();
    e.InvalidarResultados();
    const std::vector<motor::Rechazo> rechazos = motor::RechazosAntesDeCalcular(e);
    bool rechazado = false;
    for (const motor::Rechazo& r : rechazos) rechazado = rechazado || r.motivo.find(c.motivo) != std::string::npos;
    if (c.pedido) {
      EXPECT_TRUE(Nombra(mensajes, std::string(c.hoja) + ": ")) << ::testing::PrintToString(mensajes);
      EXPECT_TRUE(Nombra(mensajes, c.motivo)) << ::testing::PrintToString(mensajes);
      EXPECT_TRUE(rechazado) << motor::TextoRechazo(rechazos);
    } else {
      EXPECT_EQ(mensajes, std::vector<std::string>{});
      for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e)) EXPECT_NE(v.hoja, c.hoja) << v.motivo;
    }
  }
}

// A current file without the slab, the pillar, the class and the box's
// height (a box there is) opens without a word with a new record's
// figures, and nothing is refused for them.
TEST_F(CerosEnvolvente, UnaHojaQueFaltaTomaLaDeUnRegistroNuevo) {
  std::string t = sin_sentido::Recorrido("bloque_viviendas.xml");
  for (const char* quitar : {"<Espesor_forjado name=\"0,3\"/>", "<Anchura_pilar name=\"0,3\"/>",
                             "<Clase_de_higrometria name=\"3\"/>", "<Altura_Caja_de_persiana_m name=\"0,25\"/>"})
    t = sin_sentido::Cambiar(t, quitar, "");
  for (const char* hoja : {"Espesor_forjado", "Anchura_pilar", "Clase_de_higrometria", "Altura_Caja_de_persiana_m"})
    ASSERT_EQ(t.find(std::string("<") + hoja + " "), std::string::npos) << hoja;
  const fs::path f = Fichero("sin_hojas.xml");
  prueba::Escribir(f, t);
  EXPECT_EQ(Abrir(f), std::vector<std::string>{});
  Edificio& e = Activo();
  const Construccion c = e.GetConstruccion();
  EXPECT_FLOAT_EQ(c.Espesor_forjado, 0.2f);
  EXPECT_FLOAT_EQ(c.Anchura_pilar, 0.3f);
  EXPECT_EQ(c.Clase_de_higrometria, 0);  // class 3
  ASSERT_GT(e.NumHuecos(), 0);
  EXPECT_EQ(e.GetHuecos(0)->Existe_Caja_persiana, 0);
  EXPECT_FLOAT_EQ(e.GetHuecos(0)->Altura_Caja_de_persiana_m, 0.25f);
  for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e)) ADD_FAILURE() << v.hoja << ": " << v.motivo;
}

// The earlier XML versions wrote neither slab nor pillar: a file of 6.1
// takes a new building's.
TEST_F(CerosEnvolvente, UnaVersionAnteriorSinForjadoTomaElDeUnEdificioNuevo) {
  const fs::path f = Fichero("v61.xml");
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/version61.xml", f,
                fs::copy_options::overwrite_existing);
  ASSERT_EQ(prueba::Leer(f).find("Espesor_forjado"), std::string::npos);
  const std::vector<std::string> mensajes = Abrir(f);
  EXPECT_FALSE(Nombra(mensajes, "Espesor_forjado")) << ::testing::PrintToString(mensajes);
  EXPECT_FALSE(Nombra(mensajes, "Anchura_pilar")) << ::testing::PrintToString(mensajes);
  EXPECT_FLOAT_EQ(Activo().GetConstruccion().Espesor_forjado, 0.2f);
  EXPECT_FLOAT_EQ(Activo().GetConstruccion().Anchura_pilar, 0.3f);
}

// The 5.10 office leaves the specific heat out of three of its layers (a
// plaster, a brick, the EPS): each takes the figure of the composer's edit,
// 1000 J/kgK, and the one that writes it keeps its own; no layer is named
// for it.
TEST_F(CerosEnvolvente, UnaCapaSinCalorEspecificoTomaElDeSuEdicion) {
  const fs::path f = Fichero("v510.xml");
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/antiguo_v510.xml", f,
                fs::copy_options::overwrite_existing);
  const std::vector<std::string> mensajes = Abrir(f);
  EXPECT_FALSE(Nombra(mensajes, "CalorEspecifico")) << ::testing::PrintToString(mensajes);
  Edificio& e = Activo();
  for (int i = 0; i < e.NumMateriales(); ++i) {
    const material& m = *e.GetMaterial(i);
    SCOPED_TRACE(m.Nombre_material);
    EXPECT_FLOAT_EQ(m.CalorEspecifico, 1000.0f);
  }
  EXPECT_EQ(e.NumMateriales(), 3);  // the brick, written twice, is one material
  for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e))
    EXPECT_NE(v.hoja, "CalorEspecifico") << v.motivo;
}

}  // namespace
