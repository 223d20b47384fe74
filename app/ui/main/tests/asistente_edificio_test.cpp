// The quick building generator, second half of a run: window groups, roofs
// and floors, the default hot-water installation, the operating and tertiary
// settings, and a whole run through the box.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/inicio.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/main/tests/asistente_prueba.h"

namespace principal::prueba {
namespace {

using asistente::Cubierta;
using asistente::DemandaAsistente;
using asistente::EntradasAsistente;
using asistente::Puerta;
using asistente::Sombra;
using asistente::Suelo;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;

// An area as the project file keeps it.
double AreaGuardada(float m2) { return ComoEnFichero(m2, kDecimalesAreaEnvolvente); }
using V = std::vector<std::string>;

// The zone index of every window of a column.
std::vector<int> Zonas(const Edificio& e, const ColumnaHuecos& c) {
  std::vector<int> v;
  for (const Recinto* z : c.Recintos) v.push_back(e.IndiceRecinto(z));
  return v;
}

// ---------------------------------------------------------------------------
// Window groups
// ---------------------------------------------------------------------------

using AsistenteHuecos = AsistenteTest;

TEST_F(AsistenteHuecos, TablaDeGrupos) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradasAsistente&)> poner;
    std::function<void(const Edificio&)> comprobar;
  };
  const Caso casos[] = {
      {"textos de diseño: solo la puerta", [](EntradasAsistente&) {},
       [](const Edificio& e) {
         ASSERT_EQ(e.NumHuecos(), 1);
         const Huecos& p = *e.GetHuecos(0);
         EXPECT_EQ(p.Nombre_hueco, "Grupo 1");
         EXPECT_EQ(p.Tipo_de_hueco, 1);
         EXPECT_FLOAT_EQ(p.Ancho_m, 1.8f);
         EXPECT_FLOAT_EQ(p.Alto_m, 2);
         EXPECT_EQ(p.Indice_marco, 3);
         EXPECT_FLOAT_EQ(p.Fraccion_marco_tanto_por_cien, 100);
         EXPECT_FLOAT_EQ(p.U_marco_W_m2K, 2.2f);
         EXPECT_FLOAT_EQ(p.U_cristal_W_m2K, 5.7f);
         EXPECT_EQ(p.Indice_cristal_concreto, 1);
         EXPECT_EQ(p.Indice_tipo_junta, 6);
         EXPECT_FLOAT_EQ(p.Permeabilidad_Ventanas, 139);
         EXPECT_FLOAT_EQ(p.Retranqueo_m, 0.1f);
         EXPECT_EQ(p.Existe_Caja_persiana, 1);
         EXPECT_FLOAT_EQ(p.Altura_Caja_de_persiana_m, 0.2f);
         EXPECT_EQ(p.Tipo_de_U_Caja_persiana, 0);
         EXPECT_EQ(Zonas(e, p.Columna(0)), std::vector<int>{0});
         for (int o = 1; o < Huecos::NumColumnas; ++o) EXPECT_EQ(p.Columna(o).NumVentanas(), 0) << o;
       }},
      {"solo el tipo 3 y una puerta de madera",
       [](EntradasAsistente& in) {
         in.huecos[2][3] = "2";
         in.huecos[2][5] = "1";
         in.fachadas[3] = "10";
         in.fachadas[5] = "10";
       },
       [](const Edificio& e) {
         ASSERT_EQ(e.NumHuecos(), 2);
         const Huecos& g = *e.GetHuecos(0);
         EXPECT_EQ(g.Tipo_de_hueco, 0);
         EXPECT_FLOAT_EQ(g.Ancho_m, 2);
         EXPECT_FLOAT_EQ(g.Alto_m, 1.25f);
         EXPECT_EQ(Zonas(e, g.Columna(3)), (std::vector<int>{0, 0}));
         EXPECT_EQ(Zonas(e, g.Columna(5)), std::vector<int>{0});
         EXPECT_EQ(g.Columna(0).NumVentanas(), 0);
         EXPECT_EQ(e.GetHuecos(1)->Tipo_de_hueco, 1);
         EXPECT_EQ(e.GetHuecos(1)->Nombre_hueco, "Grupo 2");
       }},
      {"los cuatro tipos, el 2 doble con persiana",
       [](EntradasAsistente& in) {
         for (int t = 0; t < 4; ++t) in.huecos[t][t] = "1";
         for (auto& f : in.fachadas) f = "10";
         in.vidrioDoble[1] = true;
         in.sombras[1] = Sombra::Persiana;
         in.sombras[3] = Sombra::Contraventana;
         in.puerta = Puerta::Metalica;
       },
       [](const Edificio& e) {
         ASSERT_EQ(e.NumHuecos(), 5);
         const Huecos& s = *e.GetHuecos(0);  // single glazing
         EXPECT_EQ(s.Indice_tipo_cristal, 0);
         EXPECT_EQ(s.Indice_cristal_concreto, 1);
         EXPECT_FLOAT_EQ(s.U_cristal_W_m2K, 5.7f);
         EXPECT_FLOAT_EQ(s.FS_cristal_tanto_por_uno, 0.85f);
         EXPECT_EQ(s.Indice_marco, 3);
         EXPECT_FLOAT_EQ(s.U_marco_W_m2K, 2.2f);
         EXPECT_FLOAT_EQ(s.Fraccion_marco_tanto_por_cien, 20);
         EXPECT_EQ(s.Indice_tipo_junta, 6);
         EXPECT_FLOAT_EQ(s.Permeabilidad_Ventanas, 139);
         EXPECT_EQ(s.Indice_tipo_sombra_movil, 0);
         EXPECT_EQ(s.Existe_Caja_persiana, 1);
         const Huecos& d = *e.GetHuecos(1);  // type 2
         EXPECT_FLOAT_EQ(d.Ancho_m, 1.5f);
         EXPECT_EQ(d.Indice_tipo_cristal, 1);
         EXPECT_EQ(d.Indice_cristal_concreto, 0);
         EXPECT_FLOAT_EQ(d.U_cristal_W_m2K, 3.3f);
         EXPECT_FLOAT_EQ(d.FS_cristal_tanto_por_uno, 0.75f);
         EXPECT_EQ(d.Indice_marco, 1);
         EXPECT_FLOAT_EQ(d.U_marco_W_m2K, 4.0f);
         EXPECT_FLOAT_EQ(d.Fraccion_marco_tanto_por_cien, 10);
         EXPECT_EQ(d.Indice_tipo_junta, 8);
         EXPECT_FLOAT_EQ(d.Permeabilidad_Ventanas, 27);
         EXPECT_EQ(d.Indice_tipo_sombra_movil, 2);
         EXPECT_EQ(d.Existe_Caja_persiana, 0);
         EXPECT_FLOAT_EQ(d.Altura_Caja_de_persiana_m, 0.2f);
         EXPECT_EQ(Zonas(e, d.Columna(1)), std::vector<int>{0});
         EXPECT_EQ(e.GetHuecos(3)->Indice_tipo_sombra_movil, 13);
         EXPECT_EQ(e.GetHuecos(3)->Existe_Caja_persiana, 1);
         const Huecos& p = *e.GetHuecos(4);
         EXPECT_EQ(p.Tipo_de_hueco, 1);
         EXPECT_EQ(p.Indice_marco, 0);
         EXPECT_FLOAT_EQ(p.U_marco_W_m2K, 5.7f);
         EXPECT_FLOAT_EQ(p.Fraccion_marco_tanto_por_cien, 50);
         for (int g = 0; g < 5; ++g) EXPECT_EQ(e.GetHuecos(g)->Nombre_hueco, "Grupo " + std::to_string(g + 1));
       }},
      {"una cuenta vacía no cambia la columna",
       [](EntradasAsistente& in) {
         in.huecos[0][0] = "";
         in.huecos[0][3] = "2";
         in.fachadas[3] = "10";
       },
       [](const Edificio& e) {
         ASSERT_EQ(e.NumHuecos(), 2);
         EXPECT_EQ(e.GetHuecos(0)->Columna(0).NumVentanas(), 0);
         EXPECT_EQ(e.GetHuecos(0)->Columna(3).NumVentanas(), 2);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradasAsistente in = Entradas();
    c.poner(in);
    host.Limpiar();
    ASSERT_TRUE(Construir(in));
    if (std::string(c.nombre).starts_with("una cuenta vacía"))
      EXPECT_EQ(Titulos(), V(2, "Se espera un nº entero y no una letra")) << "the totals and the check read it";
    else
      EXPECT_TRUE(host.mensajes.empty()) << host.Textos()[0];
    c.comprobar(Activo());
  }
}

TEST_F(AsistenteHuecos, CuentasRechazadasValenCero) {
  const std::vector<std::pair<std::string, std::string>> casos = {{"1000", "Se espera un menor o igual al máximo"},
                                                                  {"letras", "Se espera un nº entero y no una letra"}};
  for (const auto& [texto, titulo] : casos) {
    SCOPED_TRACE(texto);
    EntradasAsistente in = Entradas();
    in.huecos[0][0] = texto;
    host.Limpiar();
    ASSERT_TRUE(Construir(in));
    EXPECT_EQ(Titulos(), V(3, titulo)) << "the totals, the check and the group";
    ASSERT_EQ(Activo().NumHuecos(), 1) << "type 1 counts 0 and loses its group";
    EXPECT_EQ(Activo().GetHuecos(0)->Tipo_de_hueco, 1);
    EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_norte_m2[0], 0);
  }
}

TEST_F(AsistenteHuecos, ElPrimerGrupoAnteriorNoConservaNadaAjeno) {
  Edificio& e = Activo();
  auto* z1 = new Recinto();
  e.AnadirRecinto(z1);
  Huecos& viejo = *e.GetHuecos(0);
  viejo.Columna(3).AnadirRecintos(5, z1);
  viejo.Columna(6).AnadirRecintos(2, e.GetRecinto(0));
  viejo.Columna(7).AnadirRecintos(1, z1);
  viejo.HuecoReh = 1;
  viejo.Valor_multiplicativo_U_invierno = 0.5f;
  viejo.Columna(3).Separacion_ventanas_vertical = 7;
  viejo.Columna(3).DistanciaObstaculo = {4, 5, 6};
  viejo.Tipo_de_hueco = 1;
  new Huecos(&e);
  EntradasAsistente in = Entradas();
  in.huecos[0][3] = "3";
  in.fachadas[3] = "20";
  ASSERT_TRUE(Construir(in));
  ASSERT_EQ(e.NumHuecos(), 2);
  const Huecos& g = *e.GetHuecos(0);
  EXPECT_EQ(Zonas(e, g.Columna(3)), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(g.Columna(6).NumVentanas(), 0);
  EXPECT_EQ(g.Columna(7).NumVentanas(), 0);
  EXPECT_EQ(g.Tipo_de_hueco, 0);
  EXPECT_EQ(g.HuecoReh, 0);
  EXPECT_FLOAT_EQ(g.Valor_multiplicativo_U_invierno, 1);
  EXPECT_FLOAT_EQ(g.Columna(3).Separacion_ventanas_vertical, 3);
  EXPECT_EQ(g.Columna(3).DistanciaObstaculo, (std::array<float, 3>{}));
  for (int k = 0; k < e.NumHuecos(); ++k)
    for (const ColumnaHuecos& c : e.GetHuecos(k)->Columnas)
      for (int z : Zonas(e, c)) EXPECT_EQ(z, 0);
}

TEST_F(AsistenteHuecos, UnEdificioSinGruposRecibeLosSuyos) {
  Activo().BorrarHuecos(0);
  ASSERT_EQ(Activo().NumHuecos(), 0);
  EntradasAsistente in = Entradas();
  for (int t = 0; t < 4; ++t) in.huecos[t][3] = "1";
  in.fachadas[3] = "20";
  ASSERT_TRUE(Construir(in));
  ASSERT_EQ(Activo().NumHuecos(), 5);
  const std::array<float, 4> anchos = {1, 1.5f, 2, 1.5f};
  for (int t = 0; t < 4; ++t) {
    EXPECT_FLOAT_EQ(Activo().GetHuecos(t)->Ancho_m, anchos[t]) << t;
    EXPECT_EQ(Activo().GetHuecos(t)->Columna(3).NumVentanas(), 1) << t;
  }
  EXPECT_EQ(Activo().GetHuecos(4)->Tipo_de_hueco, 1);
}

// ---------------------------------------------------------------------------
// Roofs, floors and the records
// ---------------------------------------------------------------------------

using AsistenteCubiertasSuelos = AsistenteTest;

TEST_F(AsistenteCubiertasSuelos, TablaDeTipos) {
  struct Caso {
    const char* nombre;
    Cubierta cubierta;
    Suelo suelo;
    std::string areaCubierta, areaSuelo;
    // (obtained, expected) pairs.
    std::function<std::vector<std::pair<float, float>>(const Edificio&)> campos;
    int buhardilla, sueloLocal;  // Renovacion_Buhardilla[0], Renovacion_Otro_Local_suelo[0]
  };
  const Caso casos[] = {
      {"valores de partida", Cubierta::Exterior, Suelo::Terreno, "100", "100",
       [](const Edificio& e) -> std::vector<std::pair<float, float>> {
         const Recinto& z = *e.GetRecinto(0);
         return {{z.Cubierta_horiz_sol_m2[0], 100},
                 {z.Suelo_al_terreno_m2[0], 100},
                 {z.Perimetro_Ext_Suelo_Terreno_m[0], 40},
                 {e.GetComposicion(15)->U, 0.44f},
                 {e.GetComposicion(31)->U, 0.37f}};
       },
       3, 0},
      {"vacío sanitario 64", Cubierta::Exterior, Suelo::VacioSanitario, "100", "64",
       [](const Edificio& e) -> std::vector<std::pair<float, float>> {
         const Recinto& z = *e.GetRecinto(0);
         return {{z.Suelo_vacio_sanitario_m2[0], 64},
                 {z.Perimetro_Ext_Vacio_Sanitario_m[0], 32},
                 {e.GetComposicion(40)->U, 0.39f},
                 {z.Suelo_al_terreno_m2[0], 0},
                 {e.GetComposicion(31)->U, 0}};
       },
       3, 0},
      {"vacío sanitario 0", Cubierta::Exterior, Suelo::VacioSanitario, "100", "0",
       [](const Edificio& e) -> std::vector<std::pair<float, float>> {
         return {{e.GetRecinto(0)->Perimetro_Ext_Vacio_Sanitario_m[0], 0}};
       },
       3, 0},
      {"terreno 12,25", Cubierta::Exterior, Suelo::Terreno, "100", "12,25",
       [](const Edificio& e) -> std::vector<std::pair<float, float>> {
         // The area as the file keeps it, with one decimal: 12,25 is written
         // "12,2" (an exact half goes to the even digit); its perimeter
         // 4·√12,2 = 13,97, kept as 14,0.
         return {{e.GetRecinto(0)->Suelo_al_terreno_m2[0], 12.2f},
                 {e.GetRecinto(0)->Perimetro_Ext_Suelo_Terreno_m[0], 14}};
       },
       3, 0},
      {"a buhardilla 80", Cubierta::Buhardilla, Suelo::Terreno, "80", "100",
       [](const Edificio& e) -> std::vector<std::pair<float, float>> {
         const Recinto& z = *e.GetRecinto(0);
         return {{z.Cubierta_techo_ventilado_m2[0], 80}, {z.Cubierta_buhardilla_ext_m2[0], 80},
                 {e.GetComposicion(27)->U, 0.45f},       {e.GetComposicion(28)->U, 0.46f},
                 {z.Cubierta_horiz_sol_m2[0], 0},        {e.GetComposicion(15)->U, 0}};
       },
       1, 0},
      {"sobre local no acondicionado", Cubierta::Exterior, Suelo::LocalNoAcondicionado, "100", "70",
       [](const Edificio& e) -> std::vector<std::pair<float, float>> {
         const Recinto& z = *e.GetRecinto(0);
         return {{z.Suelo_otro_local_m2[0], 70},
                 {z.Suelo_otro_local_ext_m2[0], 70},
                 {e.GetComposicion(36)->U, 0.41f},
                 {e.GetComposicion(37)->U, 0.42f}};
       },
       3, 1},
      {"locales acondicionados", Cubierta::LocalAcondicionado, Suelo::LocalAcondicionado, "60", "50",
       [](const Edificio& e) -> std::vector<std::pair<float, float>> {
         const Recinto& z = *e.GetRecinto(0);
         return {{z.Cubierta_adiabatico_m2[0], 60},
                 {z.Suelo_adiabatico_m2[0], 50},
                 {e.GetComposicion(23)->U, 0.45f},
                 {e.GetComposicion(42)->U, 0.41f}};
       },
       3, 0},
      {"sin cubierta ni suelo", Cubierta::Ninguna, Suelo::Ninguno, "100", "100",
       [](const Edificio& e) -> std::vector<std::pair<float, float>> {
         std::vector<std::pair<float, float>> v;
         for (int r : {15, 23, 27, 28, 31, 36, 37, 40, 42}) v.push_back({e.GetComposicion(r)->U, 0});
         const Recinto& z = *e.GetRecinto(0);
         for (float a : {z.Cubierta_horiz_sol_m2[0], z.Cubierta_adiabatico_m2[0], z.Suelo_al_terreno_m2[0],
                         z.Perimetro_Ext_Suelo_Terreno_m[0], z.Suelo_adiabatico_m2[0]})
           v.push_back({a, 0});
         return v;
       },
       3, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Construccion antes = Activo().GetConstruccion();
    antes.Renovacion_Buhardilla[0] = 3;
    antes.Renovacion_Otro_Local_suelo[0] = 4;
    Activo().SetConstruccion(antes);
    EntradasAsistente in = Entradas();
    in.tipoCubierta = c.cubierta;
    in.tipoSuelo = c.suelo;
    in.cubierta = c.areaCubierta;
    in.suelo = c.areaSuelo;
    host.Limpiar();
    ASSERT_TRUE(Construir(in));
    EXPECT_TRUE(host.mensajes.empty());
    for (const auto& [obtenido, esperado] : c.campos(Activo())) EXPECT_NEAR(obtenido, esperado, 1e-5f);
    EXPECT_EQ(Activo().GetConstruccion().Renovacion_Buhardilla[0], c.buhardilla);
    EXPECT_EQ(Activo().GetConstruccion().Renovacion_Otro_Local_suelo[0], c.sueloLocal);
  }
}

TEST_F(AsistenteCubiertasSuelos, CadaCampoLeeElAreaOtraVez) {
  const std::vector<std::tuple<Cubierta, Suelo, size_t>> casos = {
      {Cubierta::Buhardilla, Suelo::Terreno, 4},
      {Cubierta::Exterior, Suelo::VacioSanitario, 3},
      {Cubierta::LocalAcondicionado, Suelo::LocalNoAcondicionado, 3},
      {Cubierta::Exterior, Suelo::LocalAcondicionado, 2}};
  for (const auto& [cubierta, suelo, cajas] : casos) {
    EntradasAsistente in = Entradas();
    in.tipoCubierta = cubierta;
    in.tipoSuelo = suelo;
    in.cubierta = in.suelo = "mucho";
    host.Limpiar();
    ASSERT_TRUE(Construir(in));
    EXPECT_EQ(Titulos(), V(cajas, "Se espera un nº real y no una letra"));
  }
}

TEST_F(AsistenteCubiertasSuelos, NombresPuentesTermicosYSistemas) {
  Edificio& e = Activo();
  for (int i = 0; i < 4; ++i)
    e.AnadirSistemaResidencial(new SistemaResidencial("Viejo " + std::to_string(i), 10, 10, 10, "ACS"));
  Construccion c = e.GetConstruccion();
  c.U_L_Puentes_forjados = 9;
  c.fi_Puentes_pilares = 9;
  e.SetConstruccion(c);
  EntradasAsistente in = Entradas();
  in.huecos[0][3] = "1";
  in.huecos[1][3] = "1";
  in.fachadas[3] = "20";
  in.instalacion = "1 Caldera";
  ASSERT_TRUE(Construir(in));
  ASSERT_EQ(e.NumHuecos(), 3);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(e.GetHuecos(g)->Nombre_hueco, "Grupo " + std::to_string(g + 1));
  ASSERT_EQ(e.NumSistemasResidenciales(), 1);
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetNombre(), "ACS-Asistente");
  // The thermal bridges of the climate zone in mode 5.
  Construccion esperada = e.GetConstruccion();
  esperada.U_L_Puentes_forjados = esperada.fi_Puentes_pilares = 0;
  FunBas->ConstruccionPorDefecto(esperada, "B3");
  EXPECT_TRUE(e.GetConstruccion() == esperada);
  EXPECT_NE(e.GetConstruccion().U_L_Puentes_forjados, 9);
}

// ---------------------------------------------------------------------------
// Default installation
// ---------------------------------------------------------------------------

using AsistenteInstalacion = AsistenteTest;

Instalaciones Dimensionar(const std::string& tipo, const DemandaAsistente& d,
                          const std::string& tipologia = "Individual/Vivienda") {
  Instalaciones r = asistente::InstalacionDefectoAsistente("ACS", tipologia);
  r.Seleccion = tipo;
  asistente::DimensionarInstalacionAsistente(r, d);
  return r;
}

DemandaAsistente Unifamiliar(float demanda = 112, int banos = 2, float superficie = 100) {
  DemandaAsistente d;
  d.perfilUso = 0;
  d.demandaDiaria = demanda;
  d.banos = banos;
  d.superficie = superficie;
  return d;
}

TEST_F(AsistenteInstalacion, EjemploDeUnTermoElectrico) {
  const Instalaciones r = Dimensionar("1 Termo electrico", Unifamiliar());
  EXPECT_NEAR(r.QcalorCaldera1, 2.926f, 5e-4);
  EXPECT_NEAR(r.QcalorCaldera2, 2.926f, 5e-4);
  EXPECT_NEAR(r.QcalorBC1, 2.926f, 5e-4);
  EXPECT_NEAR(r.WeCalor1, 2.926f / 3, 5e-4);
  EXPECT_FLOAT_EQ(r.Volumen, 112);
  EXPECT_FLOAT_EQ(r.QApoyoEquipo, 2);
  EXPECT_FLOAT_EQ(r.QApoyoTermo, 2);
  EXPECT_NEAR(r.AintermbD, 0.6634f, 5e-5);
  EXPECT_NEAR(r.AintermbD2, 0.6634f, 5e-5);
  EXPECT_NEAR(std::cbrt(0.112 / 12.56), 0.2074, 5e-5);
  EXPECT_NEAR(r.UA_deposito, 1.364f, 5e-4);
  EXPECT_FLOAT_EQ(r.LD_deposito, 2);
  EXPECT_FLOAT_EQ(r.Long_tuberias, 30);
  EXPECT_NEAR(r.CaudalGEN1, 504, 0.05);
  EXPECT_NEAR(r.CaudalGEN2, 504, 0.05);
  EXPECT_NEAR(r.CaudalDEP, 252, 0.05);
  EXPECT_NEAR(r.CaudalINT, 504, 0.05);
  EXPECT_FLOAT_EQ(r.CaudalRET, 250);
  EXPECT_EQ(r.NEquipos, 1);
  EXPECT_EQ(r.Distribucion2, "Directo");
  EXPECT_EQ(r.Distribucion, "");
  EXPECT_FLOAT_EQ(r.TaltaD, 53);
  EXPECT_FLOAT_EQ(r.TbajaD, 45);
  EXPECT_FLOAT_EQ(r.TimpCalor, 55);
  EXPECT_FLOAT_EQ(r.saltoGenerador, 5);
  EXPECT_EQ(r.CombCalor1, "Electricidad");
  EXPECT_EQ(r.CombCalor2, "GasNatural");
  EXPECT_EQ(r.TipoGenerador1, "Condensacion");
  EXPECT_EQ(r.TipoBC1, "Monoblock");
  EXPECT_EQ(r.Retorno, "Sin retorno");
  EXPECT_EQ(r.Alimentacion, "Alimentación agua red");
  EXPECT_EQ(r.Alimentacion4, "Alimentación agua red");
  EXPECT_EQ(r.CombEst, "Electricidad");
  EXPECT_FLOAT_EQ(r.RendCalorEst, 3.6f);
  EXPECT_FLOAT_EQ(r.RendFrioEst, 0.9f);
  EXPECT_FLOAT_EQ(r.Perdida_m_tub_ext_int, 0.3f);
  EXPECT_FLOAT_EQ(r.SCOP, 2.65f);
  EXPECT_FLOAT_EQ(r.RendCalor1, 0.95f);
  EXPECT_FLOAT_EQ(r.Distanciaext_int, 1);
  for (float p : {r.PGEN1, r.PGEN2, r.PDEP, r.PINT, r.PRET}) EXPECT_FLOAT_EQ(p, 2);
  EXPECT_FLOAT_EQ(r.PSBZ, 0);
  for (const std::string& c : {r.controlSBZ, r.controlGEN1, r.controlRET}) EXPECT_EQ(c, "Cte");
  // What no step names keeps the default.
  EXPECT_FLOAT_EQ(r.Pot_perdida_m_tub, 0);
  EXPECT_EQ(r.Emisor, "");
  EXPECT_EQ(r.NEmisores, 0);
  EXPECT_EQ(r.TipoBC12, "");
  EXPECT_EQ(r.Alimentacion2, "");
  for (float dt : {r.DTSBZ, r.DTGEN1, r.DTGEN2, r.DTDEP, r.DTINT, r.DTRET}) EXPECT_EQ(dt, 0);
  EXPECT_FLOAT_EQ(r.TimpACS, 60);
  EXPECT_FLOAT_EQ(r.EfiIntercamb, 75);
  EXPECT_EQ(r.NHretorno, 1);
  EXPECT_FLOAT_EQ(r.rendVent, 0.6f);
  EXPECT_FLOAT_EQ(r.EControlTe, 7);
}

TEST_F(AsistenteInstalacion, CalderasPequenasPorBanos) {
  struct Caso {
    const char* tipo;
    float demanda;
    int banos;
    float q, gen1;
  };
  const float p16 = 612.4402465820312f, pMenos = 612.440185546875f;  // P just above and just below 16 kW
  const Caso casos[] = {
      {"1 Caldera", 112, 1, 10, 430.6f},    {"1 Caldera", 112, 2, 10, 430.6f},    {"1 Caldera", 112, 3, 16, 689.0f},
      {"1 Caldera", p16, 1, 16.0f, 689.0f}, {"1 Caldera", pMenos, 3, 16, 689.0f}, {"1 Caldera", pMenos, 1, 10, 430.6f},
      {"1 Calentador", 112, 2, 10, 430.6f}, {"1 Calentador", 112, 3, 16, 689.0f}, {"1 Calentador", 2000, 2, 10, 430.6f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.demanda) + " " + std::to_string(c.banos));
    const Instalaciones r = Dimensionar(c.tipo, Unifamiliar(c.demanda, c.banos));
    EXPECT_NEAR(r.QcalorCaldera1, c.q, 1e-5);
    EXPECT_NEAR(r.QcalorCaldera2, c.q, 1e-5);
    EXPECT_NEAR(r.CaudalGEN1, c.gen1, 0.05);
    EXPECT_NEAR(r.CaudalDEP, c.gen1 / 2, 0.05);
    EXPECT_EQ(r.CaudalGEN2, 0);
    EXPECT_FLOAT_EQ(r.TaltaD, 60);
    EXPECT_FLOAT_EQ(r.TimpCalor, 60);
    EXPECT_FLOAT_EQ(r.saltoGenerador, 20);
    EXPECT_EQ(r.CombCalor1, "GasNatural");
  }
  EXPECT_GT(Dimensionar("1 Caldera", Unifamiliar(p16)).QcalorCaldera1, 16.0f) << "P >= 16 keeps P";
  EXPECT_EQ(Dimensionar("1 Caldera", Unifamiliar()).Distribucion, "Intercamb+Depósito");
  EXPECT_EQ(Dimensionar("1 Calentador", Unifamiliar()).Distribucion2, "Directo");
  // The mixed kind: the boiler of generator 2 sized as a small boiler.
  const Instalaciones m = Dimensionar("1 BC aire-agua + 1 Caldera", Unifamiliar(112, 3));
  EXPECT_NEAR(m.CaudalGEN1, 504, 0.05);
  EXPECT_NEAR(m.CaudalGEN2, 16 * 3600 / (4.18 * 20), 0.05);
  EXPECT_FLOAT_EQ(m.QcalorCaldera1, 16);
}

TEST_F(AsistenteInstalacion, BloquesYViviendas) {
  DemandaAsistente d = Unifamiliar(560);
  // Block, individual: per dwelling.
  d.perfilUso = 1;
  d.viviendas = 5;
  Instalaciones r = Dimensionar("1 Termo electrico", d);
  EXPECT_NEAR(r.QcalorCaldera1, 560 * 0.5 * 4.18 * 45 / 3600 / 5, 1e-4);
  EXPECT_FLOAT_EQ(r.Volumen, 112);
  EXPECT_FLOAT_EQ(r.Long_tuberias, 15) << "3 x 10 / 5 = 6, raised to 15";
  EXPECT_EQ(r.NEquipos, 5);
  // Block, collective: one installation, half the daily volume.
  r = Dimensionar("1 BC aire-agua", d, "Centralizada/Bloque");
  EXPECT_FLOAT_EQ(r.Volumen, 280);
  EXPECT_EQ(r.NEquipos, 1);
  EXPECT_NEAR(r.QcalorCaldera1, 560 * 0.5 * 4.18 * 45 / 3600, 1e-4);
  // Dwelling in a block, collective, ten dwellings.
  d = Unifamiliar(112);
  d.perfilUso = 2;
  d.viviendasBloque = 10;
  r = Dimensionar("1 Caldera", d, "Centralizada/Bloque");
  EXPECT_NEAR(r.QcalorCaldera1, 29.26f, 1e-3);
  EXPECT_FLOAT_EQ(r.Volumen, 560);
  EXPECT_NEAR(r.Long_tuberias, 3 * std::sqrt(1000.0), 1e-4);
  EXPECT_EQ(r.NEquipos, 1);
  // A dwelling count kept from a project that is 0 or negative serves one dwelling.
  for (int n : {0, -3}) {
    d = Unifamiliar(112);
    d.perfilUso = 1;
    d.viviendas = n;
    r = Dimensionar("1 BC aire-agua", d);
    EXPECT_FLOAT_EQ(r.Volumen, 112) << n;
    EXPECT_EQ(r.NEquipos, 1) << n;
    EXPECT_TRUE(std::isfinite(r.Long_tuberias));
  }
}

TEST_F(AsistenteInstalacion, ApoyosTuberiasYDemandaNula) {
  for (const auto& [v, apoyo] : std::vector<std::pair<float, float>>{{199, 2}, {250, 3}, {400, 3}, {0, 1}})
    EXPECT_FLOAT_EQ(Dimensionar("1 Termo electrico", Unifamiliar(v)).QApoyoTermo, apoyo) << v;
  EXPECT_FLOAT_EQ(Dimensionar("1 Termo electrico", Unifamiliar(112, 2, 16)).Long_tuberias, 15);
  // No demand: the smallest store the rule book takes, 1 litre. Its coil
  // -0,0051 × 0,01² + 0,3569 × 0,01 + 0,2701 = 0,27367 m²; a cylinder of
  // 0,001 m³ twice as long as wide, r = (0,001 / 12,56)^(1/3) = 0,04302 m,
  // h = 4 r, UA = (6,28 r² + 6,28 h r) × 1,01 = 0,0587 W/ºC.
  Instalaciones r = Dimensionar("1 Termo electrico", Unifamiliar(0));
  EXPECT_EQ(r.QcalorCaldera1, 0);
  EXPECT_EQ(r.Volumen, 1);
  EXPECT_NEAR(r.AintermbD, 0.27367f, 1e-5);
  EXPECT_NEAR(r.UA_deposito, 0.0587f, 1e-4);
  for (float q : {r.CaudalGEN1, r.CaudalGEN2, r.CaudalDEP, r.CaudalINT}) EXPECT_EQ(q, 0);
  EXPECT_FLOAT_EQ(r.CaudalRET, 250);
  r = Dimensionar("1 Caldera", Unifamiliar(0));
  EXPECT_FLOAT_EQ(r.QcalorCaldera1, 10);
  EXPECT_NEAR(r.CaudalGEN1, 430.6, 0.05);
  // A typed kind outside the list.
  r = Dimensionar("Rend. estacional conocido", Unifamiliar());
  EXPECT_FLOAT_EQ(r.TaltaD, 60);
  EXPECT_FLOAT_EQ(r.TimpCalor, 55);
  EXPECT_FLOAT_EQ(r.saltoGenerador, 5);
  EXPECT_EQ(r.NEquipos, 1);
  EXPECT_EQ(r.CombCalor1, "GasNatural");
  EXPECT_NEAR(r.CaudalGEN1, 504, 0.05);
  EXPECT_NEAR(r.QcalorCaldera1, 2.926f, 5e-4);
}

TEST_F(AsistenteInstalacion, ElSistemaCreado) {
  Edificio& e = Activo();
  DatosGenerales d = e.GetDatosGenerales();
  d.DemandaDiariaAcs = 112;
  e.SetDatosGenerales(d);
  struct Caso {
    const char* tipo;
    bool curvasCaldera, curvasBomba;
  };
  const Caso casos[] = {{"1 Caldera", true, false},
                        {"1 BC aire-agua", false, true},
                        {"1 BC aire-agua + 1 Caldera", true, true},
                        {"1 Termo electrico", false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    EntradasAsistente in = Entradas();
    in.instalacion = c.tipo;
    in.superficie = "120";
    host.Limpiar();
    ASSERT_TRUE(Construir(in));
    ASSERT_EQ(e.NumSistemasResidenciales(), 1);
    const SistemaResidencial& s = *e.GetSistemaResidencial(0);
    EXPECT_EQ(s.GetNombre(), "ACS-Asistente");
    EXPECT_EQ(s.GetTipoSistema(), "ACS");
    EXPECT_FLOAT_EQ(s.GetSupACS(), 120);
    EXPECT_EQ(s.GetSupCalefaccion(), 0);
    EXPECT_EQ(s.GetSupRefrigeracion(), 0);
    ASSERT_EQ(s.NumInstalaciones(), 1);
    const Instalaciones& r = *s.GetInstalaciones(0);
    EXPECT_EQ(r.Seleccion, c.tipo);
    EXPECT_EQ(r.ServicioInstalacion, "ACS");
    EXPECT_FLOAT_EQ(r.SupInstalacion, 120);
    EXPECT_EQ(r.TipoInstalacionesG, "Individual/Vivienda");
    EXPECT_EQ(r.Fabricante, "Defecto");
    EXPECT_EQ(r.Modelo, "");
    EXPECT_FLOAT_EQ(r.cC0, c.curvasCaldera ? 1.0914f : 0);
    EXPECT_FLOAT_EQ(r.gC0, c.curvasCaldera ? 1 : 0);
    EXPECT_EQ(r.TeCambio, c.curvasBomba ? 5 : 0);
    EXPECT_EQ(r.aaQ0 != 0, c.curvasBomba);
    EXPECT_FLOAT_EQ(r.Long_tuberias, ComoEnFichero(static_cast<float>(3 * std::sqrt(120.0)), 2));
  }
  // The typology: a block with "Colectiva".
  EntradasAsistente in = Entradas();
  in.usoTexto = "Edificios en Bloque";
  in.individual = false;
  in.instalacion = "1 Caldera";
  ASSERT_TRUE(Construir(in));
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetInstalaciones(0)->TipoInstalacionesG, "Centralizada/Bloque");
}

// ---------------------------------------------------------------------------
// Operating and tertiary settings
// ---------------------------------------------------------------------------

using AsistenteTerciario = AsistenteTest;

TEST_F(AsistenteTerciario, RenovacionesPorCalidadDeAire) {
  struct Caso {
    std::string calidad;
    float s, v, m2p, renov;
  };
  const Caso casos[] = {{"IDA2", 100, 300, 10, 1.5f}, {"IDA1", 100, 300, 10, 2.4f}, {"IDA3", 100, 300, 10, 0.96f},
                        {"ida1", 100, 300, 10, 1.5f}, {"", 100, 300, 10, 1.5f},     {"IDA4", 100, 300, 10, 1.5f},
                        {"IDA2", 100, 300, 0, 0},     {"IDA2", 100, 0, 10, 0},      {"IDA2", 100, 300, -2, 0}};
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(asistente::RenovacionesTerciario(c.calidad, c.s, c.v, c.m2p), c.renov)
        << c.calidad << " " << c.v << " " << c.m2p;
}

TEST_F(AsistenteTerciario, UsoTerciarioYResidencial) {
  Edificio& e = Activo();
  DatosGenerales d = e.GetDatosGenerales();
  d.PerfilUso = 5;
  d.Nm2_p = 10;
  d.CriterioACS = "Otros";
  e.SetDatosGenerales(d);
  EntradasAsistente in = Entradas();
  in.usoIndice = 5;
  in.usoTexto = "Terciario 8h Carga interna Alta";
  in.calidadAire = "IDA1";
  in.criterioACS = "Un criterio escrito";
  ASSERT_TRUE(Construir(in));
  Ventilacion v = e.GetVentilacion();
  EXPECT_FLOAT_EQ(v.nrenovventilacion, 2.4f);
  EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "Si");
  EXPECT_EQ(v.N_dormitorios_dobles[0], 3) << "the dwelling data of the run stay";
  EXPECT_EQ(e.GetDatosGenerales().CriterioACS, "Un criterio escrito");
  // A volume of 0: no air changes, and no undefined number anywhere.
  in.volumen = "0";
  ASSERT_TRUE(Construir(in));
  EXPECT_EQ(e.GetVentilacion().nrenovventilacion, 0);
  // Residential: what the input step stored stays.
  d = e.GetDatosGenerales();
  d.PerfilUso = 1;
  d.CriterioACS = "Otros";
  e.SetDatosGenerales(d);
  in = Entradas();
  in.usoIndice = 1;
  in.calidadAire = "IDA1";
  in.criterioACS = "Oficinas";
  in.renovaciones = "0,7";
  ASSERT_TRUE(Construir(in));
  EXPECT_FLOAT_EQ(e.GetVentilacion().nrenovventilacion, 0.7f);
  EXPECT_EQ(e.GetVentilacion().Calcular_Renov_h_segun_HS3, "No");
  EXPECT_EQ(e.GetDatosGenerales().CriterioACS, "Otros");
}

// The peak typed, with its tilt; a peak on no panel area gets the area the
// photovoltaic page proposes for it (0,17 kWp per m²: 7 kWp on 41,18 m²,
// 5,5 on 32,35), said in one box; an area held stays.
TEST_F(AsistenteTerciario, PotenciaFotovoltaica) {
  Edificio& e = Activo();
  struct Caso {
    std::string texto;
    float areaAntes, pico, inclinacion, area;
    std::vector<std::string> cajas;
  };
  const std::string propuesta = "no tenía superficie de captación: se toma la que propone para ella la ventana "
                                "«Instalaciones», página «E.Solar fotovoltaica (sistema centralizado)»: ";
  const Caso casos[] = {
      {"", 0, 7, 45, 41.18f, {"La instalación fotovoltaica de 7 kWp " + propuesta + "41,18 m²"}},
      {"", 20, 7, 45, 20, {}},
      {"0", 0, 0, 30, 0, {}},
      {"5,5", 0, 5.5f, 30, 32.35f, {"La instalación fotovoltaica de 5,5 kWp " + propuesta + "32,35 m²"}},
      {"5,5", 40, 5.5f, 30, 40, {}},
      {"x", 0, 0, 30, 0, {"debe ser un número"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto + " " + std::to_string(c.areaAntes));
    DatosGenerales d = e.GetDatosGenerales();
    d.PotPico_FV = 7;
    d.Incli_FV = 45;
    d.Super_FV = c.areaAntes;
    e.SetDatosGenerales(d);
    EntradasAsistente in = Entradas();
    in.fotovoltaica = c.texto;
    host.Limpiar();
    ASSERT_TRUE(Construir(in));
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().PotPico_FV, c.pico);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().Incli_FV, c.inclinacion);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().Super_FV, c.area);
    ASSERT_EQ(host.mensajes.size(), c.cajas.size()) << ::testing::PrintToString(host.Textos());
    for (std::size_t i = 0; i < c.cajas.size(); ++i)
      EXPECT_NE(host.mensajes[i].texto.find(c.cajas[i]), std::string::npos) << host.mensajes[i].texto;
    // Whatever the peak, the area it is set on can give it.
    for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e))
      EXPECT_EQ(v.motivo.find("kWp por m²"), std::string::npos) << v.motivo;
  }
}

// The road's shop (10 W/m² and 840 W of shop windows on 420 m², its load
// the 12 W/m² they give), certified, rebuilt by the generator on another
// floor: the load goes with it as the floor edit takes it, 10 + 840 / 500 =
// 11,68 W/m² on 500 m², 10 + 840 / 300 = 12,8 on 300 m²; a load below
// what was installed stays unless the new floor installs less. Outside a
// certification it stays whatever the floor.
TEST_F(AsistenteTerciario, LaCargaDeIluminacionSigueAlSuelo) {
  struct Caso {
    const char* objetivo;
    float carga;
    const char* superficie;
    float despues;
  };
  const Caso casos[] = {
      {"Certificacion", 12, "500", 11.68f},   {"Certificacion", 12, "300", 12.8f},
      {"CertificacionSolo", 12, "500", 11.68f}, {"Certificacion", 11, "300", 11},
      {"Certificacion", 11.9f, "500", 11.68f}, {"Simulacion", 12, "500", 12},
  };
  Edificio& e = Activo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.objetivo) + " " + c.superficie);
    e.GetRecinto(0)->Suelo_habitable_m2 = 420;
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = 5;
    d.Nm2_p = 10;
    d.Tiposimulacion = c.objetivo;
    d.EPotIluMax = 10;
    d.Qescaparates = 840;
    d.Iluminacion = c.carga;
    e.SetDatosGenerales(d);
    EntradasAsistente in = Entradas();
    in.usoIndice = 5;
    in.superficie = c.superficie;
    // 3 m high: a volume the floor can have.
    in.volumen = std::to_string(3 * std::stoi(c.superficie));
    host.Limpiar();
    ASSERT_TRUE(Construir(in));
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().Iluminacion, c.despues);
    for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e))
      EXPECT_EQ(v.motivo.find("la carga de iluminación"), std::string::npos) << v.motivo;
  }
}

// The generator's tertiary buildings certify: a shop whose lighting has
// 840 W of shop windows, made anew on 500 m² with 3 kWp of photovoltaics
// typed and no panel area, with the default equipment; an office of 500 m²
// alike. Nothing is refused before the run and nothing named of the load or
// the panels.
TEST_F(AsistenteTerciario, LosEdificiosTerciariosDelAsistenteSeCertifican) {
  // A copy of the whole program folder: a run reads its use tables and writes
  // its work files beside them, never into the build's own folder, which
  // other tests copy while this one runs.
  ASSERT_FALSE(principal::prueba::CarpetaCompletaDelPrograma().empty()) << "Faltan las tablas en " << PV_BIN_DIR;
  Abrir(principal::prueba::CarpetaCompletaDelPrograma());
  MotorCalculoActual motor;
  struct Caso {
    const char* nombre;
    int uso;
    float escaparates;
  };
  const Caso casos[] = {{"local", 5, 840}, {"oficina", 4, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Edificio& e = Activo();
    e.GetRecinto(0)->Suelo_habitable_m2 = 420;
    // The use as the main window's list applies it.
    principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(c.uso));
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = c.uso;
    d.Tiposimulacion = "Certificacion";
    d.Equipos_Defecto = "SI";
    d.EPotIluMax = 10;
    d.Qescaparates = c.escaparates;
    d.Iluminacion = 10 + c.escaparates / 420;
    d.Super_FV = 0;
    e.SetDatosGenerales(d);
    EntradasAsistente in = Entradas();
    in.usoIndice = c.uso;
    in.superficie = "500";
    in.volumen = "1500";
    in.fachadas = {"60", "20", "0", "60", "0", "20"};
    in.huecos[0][3] = "4";
    in.fotovoltaica = "3";
    in.instalacion = "1 BC aire-agua";
    host.Limpiar();
    ASSERT_TRUE(Construir(in)) << ::testing::PrintToString(host.Textos());
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().Iluminacion, 10 + std::round(c.escaparates / 500 * 100) / 100);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().Super_FV, 17.65f);
    for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e)) ADD_FAILURE() << v.motivo;
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    ASSERT_TRUE(form->Gestor->ActivarEdificio("Viejo"));
    EXPECT_FALSE(Activo().GetCalculo()->Base().LetraEPriNoRTotales.empty());
  }
}

TEST_F(AsistenteTerciario, LongitudesDePuentesEstimadas) {
  EntradasAsistente in = Entradas();
  in.fachadas = {"30", "20", "0", "30", "0", "20"};
  in.huecos[0][0] = "2";
  ASSERT_TRUE(Construir(in));
  const Construccion c = Activo().GetConstruccion();
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Estimados");
  EXPECT_GT(c.Perimetro_huecos, 0);
  EXPECT_GT(c.Perimetro_suelo_terreno, 0);
  Construccion esperada = c;
  esperada.Perimetro_huecos = esperada.Perimetro_suelo_terreno = 0;
  Activo().SetConstruccion(esperada);
  FunBas->EstimarPuentesTermicos(Activo());
  EXPECT_TRUE(Activo().GetConstruccion() == c);
}

// ---------------------------------------------------------------------------
// A whole run through the box
// ---------------------------------------------------------------------------

using AsistenteRecorrido = AsistenteTest;

TEST_F(AsistenteRecorrido, UnBloqueDesdeLaCaja) {
  Edificio& e = Activo();
  // A building with a second zone, systems and window groups of its own.
  auto* z1 = new Recinto();
  z1->Nombre = "Planta 2";
  z1->Volumen_total_m3 = 200;
  z1->Muro_ext_sur_m2[0] = 25;
  z1->Suelo_adiabatico_m2[0] = 70;
  e.AnadirRecinto(z1);
  for (int i = 0; i < 2; ++i) e.AnadirSistemaResidencial(new SistemaResidencial("Viejo", 50, 50, 50, "ACS"));
  e.GetHuecos(0)->Columna(0).AnadirRecintos(3, z1);
  (new Huecos(&e))->Columna(3).AnadirRecintos(2, e.GetRecinto(0));
  new Huecos(&e);
  DatosGenerales d = e.GetDatosGenerales();
  d.DemandaDiariaAcs = 560;
  e.SetDatosGenerales(d);
  const FotoEdificio::Zona segunda = Fotografiar(e).zonas[1];

  Ver(form->TabSheet5);
  ASSERT_TRUE(ui::prueba::ElegirItem(form->CBUso, 1));  // "Edificios en Bloque"
  AbrirCaja();
  for (auto [campo, texto] : std::vector<std::pair<ui::TEdit*, const char*>>{{form->EVAcond_2, "250"},
                                                                             {form->ESAcond_2, "90"},
                                                                             {form->ENVBloque_2, "12"},
                                                                             {form->EditDD_2, "2"},
                                                                             {form->EditCB_2, "1"},
                                                                             {form->Enrenov2, "0,8"},
                                                                             {form->AMURO[0], "30"},
                                                                             {form->AMURO[1], "5"},
                                                                             {form->AMURO[3], "40"},
                                                                             {form->AMURO[5], "10"},
                                                                             {form->AMUROADI_2, "15"},
                                                                             {form->AMUROOL1_2, "10"},
                                                                             {form->ENHUECO[0][0], "2"},
                                                                             {form->ENHUECO[0][3], "4"},
                                                                             {form->ENHUECO[1][1], "1"},
                                                                             {form->ENHUECO[2][5], "1"},
                                                                             {form->ACUBIERTAH1_2, "90"},
                                                                             {form->ASUELOTE1_2, "90"},
                                                                             {form->EditFV, "3,2"}})
    ASSERT_TRUE(Escribir(campo, texto)) << campo->Name();
  ASSERT_TRUE(Pulsar(form->RBVidrioD[1]));
  ASSERT_TRUE(Pulsar(form->RBSombraP[0]));
  ASSERT_TRUE(Pulsar(form->RBPuertaMetalica));
  ASSERT_TRUE(Pulsar(form->RBTaBuh));
  ASSERT_TRUE(Pulsar(form->RadioButton3));
  EXPECT_EQ(form->CBInstalacion->Text(), "1 Caldera");
  EXPECT_TRUE(form->RBST->Checked()) << "the block preset";
  e.MarcarConResultados();
  host.Limpiar();
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
  // The question, and the panel area given to the 3,2 kWp: 18,82 m².
  ASSERT_EQ(host.mensajes.size(), 2u) << host.Textos().back();
  EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::YesNo);
  EXPECT_NE(host.mensajes[1].texto.find("La instalación fotovoltaica de 3,2 kWp no tenía superficie de captación"),
            std::string::npos)
      << host.mensajes[1].texto;
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Super_FV, 18.82f);
  EXPECT_FALSE(form->GBMagico->Visible());
  EXPECT_FALSE(e.TieneResultados());

  const Recinto& z = *e.GetRecinto(0);
  const Ventilacion v = e.GetVentilacion();
  const DatosGenerales dg = e.GetDatosGenerales();
  const Construccion c = e.GetConstruccion();
  ASSERT_FLOAT_EQ(dg.DemandaDiariaAcs, 560);  // one collective installation of 14.63 kW: a small boiler
  const std::vector<std::tuple<const char*, double, double>> campos = {
      {"Volumen_total_m3", z.Volumen_total_m3, 250},
      {"Suelo_habitable_m2", z.Suelo_habitable_m2, 90},
      // The net walls and the sized values as the project file keeps them.
      {"Muro_ext_norte_m2", z.Muro_ext_norte_m2[0], AreaGuardada(30 - 2 * 1.25f)},
      {"Muro_ext_oeste_m2", z.Muro_ext_oeste_m2[0], AreaGuardada(5 - 1.5f * 1.25f)},
      {"Muro_ext_sur_m2", z.Muro_ext_sur_m2[0], AreaGuardada(40 - 4 * 1.25f)},
      {"Muro_ext_este_m2", z.Muro_ext_este_m2[0], AreaGuardada(10 - 2 * 1.25f)},
      {"Muro_ext_sur_oeste_m2", z.Muro_ext_sur_oeste_m2[0], 0},
      {"Muro_adiabatico_m2", z.Muro_adiabatico_m2[0], 15},
      {"Muro_otro_local_m2", z.Muro_otro_local_m2[0], 10},
      {"Muro_otro_local_ext_m2", z.Muro_otro_local_ext_m2[0], 10},
      {"Cubierta_techo_ventilado_m2", z.Cubierta_techo_ventilado_m2[0], 90},
      {"Cubierta_buhardilla_ext_m2", z.Cubierta_buhardilla_ext_m2[0], 90},
      {"Cubierta_horiz_sol_m2", z.Cubierta_horiz_sol_m2[0], 0},
      {"Suelo_al_terreno_m2", z.Suelo_al_terreno_m2[0], 90},
      // 4 × √90 = 37,947…, kept with the file's one decimal.
      {"Perimetro_Ext_Suelo_Terreno_m", z.Perimetro_Ext_Suelo_Terreno_m[0], AreaGuardada(37.9f)},
      {"U MuroExt1", e.GetComposicion(0)->U, 0.51},
      {"U MuroOtro1", e.GetComposicion(7)->U, 0.52},
      {"U MuroOtro3", e.GetComposicion(11)->U, 0.52},
      {"U MuroExt6", e.GetComposicion(12)->U, 0.53},
      {"U TechoVent1", e.GetComposicion(27)->U, 0.45},
      {"U TechoVent2", e.GetComposicion(28)->U, 0.46},
      {"U SueloTerr1", e.GetComposicion(31)->U, 0.37},
      {"U TechoExt1", e.GetComposicion(15)->U, 0},
      {"N_viviendas", v.N_viviendas[0], 12},
      {"N_dormitorios_dobles", v.N_dormitorios_dobles[0], 2},
      {"N_salas_estar_comedor", v.N_salas_estar_comedor[0], 1},
      {"N_cuartos_de_banyo", v.N_cuartos_de_banyo[0], 2},
      {"nrenovventilacion", v.nrenovventilacion, 0.8},
      {"NVBloqueF", dg.NVBloqueF, 1},
      {"PotPico_FV", dg.PotPico_FV, 3.2},
      {"Incli_FV", dg.Incli_FV, 30},
      {"Renovacion_Otro_Local", c.Renovacion_Otro_Local[0], 1},
      {"Renovacion_Buhardilla", c.Renovacion_Buhardilla[0], 1},
      {"Renovacion_Otro_Local_suelo", c.Renovacion_Otro_Local_suelo[0], 0},
      {"MurosExt", c.MurosExt, 0},
      {"Def_Puentes_termicos", c.Def_Puentes_termicos, 5},
      {"grupos", e.NumHuecos(), 4},
      {"sistemas", e.NumSistemasResidenciales(), 1},
      {"QcalorCaldera1", e.GetSistemaResidencial(0)->GetInstalaciones(0)->QcalorCaldera1, 10},
      {"QcalorBC1", e.GetSistemaResidencial(0)->GetInstalaciones(0)->QcalorBC1, 14.63},
      {"CaudalGEN1", e.GetSistemaResidencial(0)->GetInstalaciones(0)->CaudalGEN1,
       ComoEnFichero(static_cast<float>(10 * 3600 / (4.18 * 20)), 2)},
      {"Volumen", e.GetSistemaResidencial(0)->GetInstalaciones(0)->Volumen, 280},
      {"NEquipos", e.GetSistemaResidencial(0)->GetInstalaciones(0)->NEquipos, 1},
      {"Sup_ACS", e.GetSistemaResidencial(0)->GetSupACS(), 90},
  };
  for (const auto& [nombre, obtenido, esperado] : campos) EXPECT_NEAR(obtenido, esperado, 1e-4) << nombre;
  EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "No");
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Estimados");
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetInstalaciones(0)->TipoInstalacionesG, "Centralizada/Bloque");
  const std::array<std::pair<int, int>, 4> grupos = {{{0, 0}, {0, 0}, {0, 0}, {1, 1}}};  // (type, door)
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(e.GetHuecos(g)->Nombre_hueco, "Grupo " + std::to_string(g + 1));
    EXPECT_EQ(e.GetHuecos(g)->Tipo_de_hueco, grupos[g].first);
  }
  EXPECT_EQ(e.GetHuecos(0)->Indice_tipo_sombra_movil, 2);
  EXPECT_EQ(e.GetHuecos(1)->Indice_tipo_cristal, 1);
  EXPECT_EQ(Zonas(e, e.GetHuecos(0)->Columna(3)), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(e.GetHuecos(3)->Indice_marco, 0);
  EXPECT_TRUE(Fotografiar(e).zonas[1] == segunda) << "the second zone keeps what it had";

  // A second run gives the same building.
  const FotoEdificio primera = Fotografiar(e);
  AbrirCaja();
  host.Limpiar();
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_TRUE(Fotografiar(e) == primera);
}

}  // namespace
}  // namespace principal::prueba
