// The display texts of the coded options.

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

struct Lista {
  const char* nombre;
  int ultimo;
  const char* primero;
  const char* textoUltimo;
};

TEST(DescripcionOpciones, PrimeroYUltimoDeCadaLista) {
  const Lista listas[] = {
      {"TipoHueco", 3, "Ventana", "Escaparate"},
      {"TipoFamiliaCristal", 5, "Monolíticos", "Otros"},
      {"TipoMarco", 7, "Metálico sin rotura puente térmico", "Otros"},
      {"TipoJunta", 12, "Se facilita la permeabilidad", "Clase 3   <=9m3/hm2"},
      {"SombrasFijas", 10, "Sin elementos fijos", "Lamas verticales 60º"},
      {"SombrasMoviles", 13, "Sin elementos móviles", "Contraventanas"},
      {"ControlVerano", 9, "Manual: Día (Activo un 50% si Rad>300 W/m2) Noche(NO Activo)", "Defecto (30% activa)"},
      {"ControlInvierno", 4, "Día (NO Activo) Noche (Activo al 50%)", "Defecto (30% activa)"},
      {"ExisteCajaPersinanas", 1, "Sí", "No"},
      {"TipoUCajaPersianas", 3, "Sin aislamiento", "Se facilita el U (W/m2K)"},
      {"TipoInfilCajaPersianas", 3, "Estanco", "Se facilita Vinf"},
      {"Color", 2, "Claro/pastel", "Oscuro"},
      {"renov/h", 4, "0 renov/h", "10 renov/h"},
      {"TipoInstSolar", 5, "Directo solar intercambiador", "Recirculado solar intercambiador"},
  };
  for (const Lista& l : listas) {
    EXPECT_EQ(NombreOpcionHueco(0, 0, l.nombre), l.primero) << l.nombre;
    EXPECT_EQ(NombreOpcionHueco(l.ultimo, 0, l.nombre), l.textoUltimo) << l.nombre;
    EXPECT_EQ(NombreOpcionHueco(l.ultimo + 1, 0, l.nombre), "") << l.nombre;
    EXPECT_EQ(NombreOpcionHueco(-1, 0, l.nombre), "") << l.nombre;
  }
}

TEST(DescripcionOpciones, NombresDeListaExactos) {
  EXPECT_EQ(NombreOpcionHueco(0, 0, "color"), "");
  EXPECT_EQ(NombreOpcionHueco(0, 0, "TIPOHUECO"), "");
  EXPECT_EQ(NombreOpcionHueco(0, 0, "ExisteCajaPersianas"), "");
  EXPECT_EQ(NombreOpcionHueco(0, 0, "tipovidrio"), "");
  EXPECT_EQ(NombreOpcionHueco(0, 0, ""), "");
}

TEST(DescripcionOpciones, VidrioPorFamilia) {
  struct Caso {
    int familia, indice;
    const char* texto;
  };
  const Caso casos[] = {
      {0, 0, "4"},       {0, 6, "661a"},   {0, 7, ""},        {1, 0, "4-6-4"}, {1, 29, "4-20-661a"},
      {2, 0, "4-6-331"}, {3, 0, "4-6-4"},  {4, 1, "4-6-331"}, {4, 30, ""},     {5, 0, "Otros"},
      {5, 99, "Otros"},  {5, -3, "Otros"}, {6, 0, ""},        {-1, 0, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NombreOpcionHueco(c.familia, c.indice, "TipoVidrio"), c.texto) << c.familia << " " << c.indice;
}

TEST(DescripcionOpciones, TextosConSusBlancosInteriores) {
  EXPECT_EQ(NombreOpcionHueco(11, 0, "TipoJunta"), "Clase 2   <=27m3/hm2");
  EXPECT_EQ(NombreOpcionHueco(8, 0, "ControlVerano"),
            "Automático: Día ( Activo un 90% si le da el sol) Noche(NO Activo)");
  EXPECT_EQ(NombreOpcionHueco(10, 0, "SombrasMoviles"), "Cortina interior blanca");
  EXPECT_EQ(NombreOpcionHueco(12, 0, "SombrasMoviles"), "Cortina interior oscura");
  EXPECT_EQ(NombreOpcionHueco(5, 0, "TipoInstSolar"), NombreOpcionHueco(4, 0, "TipoInstSolar"));
  EXPECT_EQ(NombreOpcionHueco(1, 0, "renov/h"), "0,5 renov/h");
}

}  // namespace
}  // namespace descripcion
