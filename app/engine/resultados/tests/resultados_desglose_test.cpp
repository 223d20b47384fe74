// The breakdown of a building's annual results by service, carrier and
// envelope element: on a small hand-made recorder, on hand-made monthly
// results, and on real runs of a project of two buildings.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_desglose.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"

namespace desglose_prueba {

using namespace desglose;

// One zone of 100 m2: heating hours 1..10, cooling hours 5001..5010.
class Registro {
 public:
  Registro() {
    for (int h = 1; h <= 10; ++h) calefaccion[static_cast<std::size_t>(h)] = -1;
    for (int h = 5001; h <= 5010; ++h) refrigeracion[static_cast<std::size_t>(h)] = 1;
  }
  // A series named `nombre` (the recorder's order) with `calor` Wh spread
  // over the heating hours and `frio` over the cooling hours.
  Valores& Serie(const std::string& nombre, const std::string& grupo, float calor = 0, float frio = 0,
                 const std::string& subgrupo = "", const std::string& elemento = "",
                 const std::string& orientacion = "") {
    Valores& v = series[nombre];
    v.Zona = "0";
    v.Grupo = grupo;
    v.Subgrupo = subgrupo;
    v.Elemento = elemento;
    v.Orientacion = orientacion;
    for (int h = 1; h <= 10; ++h) v.ValorHora[static_cast<std::size_t>(h)] = calor / 10;
    for (int h = 5001; h <= 5010; ++h) v.ValorHora[static_cast<std::size_t>(h)] = frio / 10;
    return v;
  }
  Entradas Datos() const {
    Entradas e;
    e.series = &series;
    e.area = area;
    e.calefaccionHoraria = &calefaccion;
    e.refrigeracionHoraria = &refrigeracion;
    e.demandaCalefaccion = demandaCalefaccion;
    e.demandaRefrigeracion = demandaRefrigeracion;
    e.grupos = grupos;
    return e;
  }
  Registrador series;
  SerieHoraria calefaccion, refrigeracion;
  float area = 100;
  float demandaCalefaccion = 12;
  float demandaRefrigeracion = 5;
  std::vector<std::string> grupos;
};

std::vector<float> Valores_(const Grafica& g) {
  std::vector<float> v;
  for (const Porcion& p : g.porciones) v.push_back(p.valor);
  return v;
}
std::vector<std::string> Etiquetas(const Grafica& g) {
  std::vector<std::string> v;
  for (const Porcion& p : g.porciones) v.push_back(p.etiqueta);
  return v;
}
double Suma(const Grafica& g) {
  double s = 0;
  for (const Porcion& p : g.porciones) s += p.valor;
  return s;
}
std::vector<double> Xs(const Grafica& g) {
  std::vector<double> v;
  for (const Porcion& p : g.porciones) v.push_back(p.x);
  return v;
}

void Cerca(const std::vector<float>& real, const std::vector<float>& esperado, const std::string& que) {
  ASSERT_EQ(real.size(), esperado.size()) << que;
  for (std::size_t i = 0; i < real.size(); ++i) EXPECT_NEAR(real[i], esperado[i], 1e-5) << que << " " << i;
}

// The four heating classes of the worked example: -600000, -200000, -150000
// and -50000 Wh over the heating hours.
Registro Ejemplo() {
  Registro r;
  r.Serie("0-Muro1N", "Opacos", -600000, 0, "Muros", "Muro1", "NORTE");
  r.Serie("0-SemiTransp", "SemiTransp.", -200000, 0, "G-1", "1", "SUR");
  r.Serie("0Ventilacion", "Ventilacion", -150000);
  r.Serie("0PuentesT", "PuentesT", -50000);
  return r;
}

TEST(Desglose, EjemploDeLasClasesAjusteYFactor) {
  Registro r = Ejemplo();
  // A heat gain in a heating hour, a loss in a cooling hour and a loss in
  // an hour that needs neither count for nothing.
  r.Serie("0-CubHzExt", "Opacos", 50000, 0, "Cubiertas", "HzExt1", "HORIZONTAL");
  r.series["0PuentesT"].ValorHora[20] = -99999;
  r.series["0Ventilacion"].ValorHora[5005] = -400;
  r.demandaCalefaccion = 10;
  Clases c = CalcularClases(r.Datos());
  EXPECT_FLOAT_EQ(c.ajusteCalefaccion, 1.0f);
  Cerca({c.calefaccion.begin(), c.calefaccion.end()}, {6, 2, 1.5f, 0.5f}, "sin ajuste");

  r.demandaCalefaccion = 12;
  c = CalcularClases(r.Datos());
  EXPECT_FLOAT_EQ(c.ajusteCalefaccion, 1.2f);
  Cerca({c.calefaccion.begin(), c.calefaccion.end()}, {7.2f, 2.4f, 1.8f, 0.6f}, "ajuste 1,2");

  BaseCalculo b;
  b.DemandaCalefaccion[0] = 12;
  b.EmisionesCalefaccion[0] = 3;
  const Factores f = FactoresConversion(b, Salida::Emisiones);
  EXPECT_FLOAT_EQ(f.calefaccion, 0.25f);
  EXPECT_FLOAT_EQ(f.refrigeracion, 0.0f) << "sin demanda de refrigeración el factor es 0";
  const Vista v = VistaElementos(r.Datos(), c, f, Salida::Emisiones, kSeparados, Analisis::Globales);
  EXPECT_EQ(Etiquetas(v.calefaccion), (std::vector<std::string>{"Opacos", "Semitransp.", "Renov. aire", "Puentes T."}));
  Cerca(Valores_(v.calefaccion), {1.8f, 0.6f, 0.45f, 0.15f}, "emisiones");
  EXPECT_EQ(v.calefaccion.titulo, std::vector<std::string>{"Emisiones Calef. 3,00 kgCO2/m2 año."});
  EXPECT_EQ(v.calefaccion.tituloLeyenda, "Emisiones Calefacción kgCO2/m2 año");
  EXPECT_EQ(Etiquetas(v.refrigeracion),
            (std::vector<std::string>{"Opacos", "Semitransp.", "Renov. aire", "Puentes T.", "CargaInterna"}));
  EXPECT_EQ(v.refrigeracion.titulo, std::vector<std::string>{"Emisiones Refrig. 0,00 kgCO2/m2 año."});
  EXPECT_TRUE(v.total.borrada && v.total.porciones.empty() && v.total.titulo.empty());

  // The same added in Chart3, demand.
  const Vista j = VistaElementos(r.Datos(), c, Factores{}, Salida::Demanda, kJuntos, Analisis::Globales);
  EXPECT_TRUE(j.calefaccion.porciones.empty() && j.calefaccion.borrada);
  Cerca(Valores_(j.total), {7.2f, 2.4f, 1.8f, 0.6f, 0}, "juntos");
  EXPECT_EQ(Xs(j.total), (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(j.total.titulo, std::vector<std::string>{"Demanda Calef.+Refrig. 12,00 kWh/m2 año."});
  EXPECT_EQ(j.total.tituloLeyenda, "Demanda Calef.+Refrig. kWh/m2 año");
}

TEST(Desglose, FactoresPorTipoDeSalida) {
  BaseCalculo b;
  b.DemandaCalefaccion[0] = 20;
  b.DemandaRefrigeracion[0] = 4;
  b.EmisionesCalefaccion[0] = 5, b.EmisionesRefrigeracion[0] = 1;
  b.EPTotalCalefaccion[0] = 30, b.EPTotalRefrigeracion[0] = 8;
  b.EPRCalefaccion[0] = 2, b.EPRRefrigeracion[0] = 2;
  b.EPriNoRCalefaccion[0] = 28, b.EPriNoRRefrigeracion[0] = 6;
  struct Caso {
    int item;
    Salida clave;
    const char* texto;
    float calor, frio;
  };
  const Caso casos[] = {{0, Salida::Demanda, "Demanda", 1, 1},
                        {1, Salida::Emisiones, "Emisiones", 0.25f, 0.25f},
                        {2, Salida::EnergiaPrimaria, "EnergiaPrimaria", 1.5f, 2},
                        {3, Salida::EnergiaPrimariaRenovable, "EnergiaPrimariaRenovable", 0.1f, 0.5f},
                        {4, Salida::EnergiaPrimariaNoRenovable, "EnergiaPrimariaNoRenovable", 1.4f, 1.5f},
                        {5, Salida::Fuentes, "Fuentes", 1, 1},
                        {9, Salida::Fuentes, "Fuentes", 1, 1}};
  for (const Caso& k : casos) {
    EXPECT_EQ(ClaveSalida(k.item), k.clave) << k.item;
    EXPECT_STREQ(TextoClave(k.clave), k.texto);
    const Factores f = FactoresConversion(b, k.clave);
    EXPECT_FLOAT_EQ(f.calefaccion, k.calor) << k.item;
    EXPECT_FLOAT_EQ(f.refrigeracion, k.frio) << k.item;
  }
  // A stored heating demand of 0: every kind but demand and carriers gives 0.
  b.DemandaCalefaccion[0] = 0;
  for (int item = 1; item <= 4; ++item) EXPECT_EQ(FactoresConversion(b, ClaveSalida(item)).calefaccion, 0.0f) << item;
  EXPECT_EQ(FactoresConversion(b, Salida::Demanda).calefaccion, 1.0f);
}

TEST(Desglose, SinHorasDeCalefaccionNiGruposDesconocidosNiCargasEnInvierno) {
  // A year without heating hours: every heating class and slot is 0.
  Registro r = Ejemplo();
  r.Serie("0CargaInterna", "CargaInterna", -30000, 40000);
  r.Serie("0Otro", "Otro", -70000, 70000);
  r.Serie("0SinGrupo", "", -70000, 70000);
  r.series["0-Muro1N"].ValorHora[5001] = 1000;  // cooling: opaque 1000 Wh
  r.series["0-SemiTransp"].ValorHora[5002] = 9000;
  Clases c = CalcularClases(r.Datos());
  // Internal loads count for cooling only, unknown groups for nothing:
  // cooling 1000, 9000, 0, 0, 40000 Wh over 100 m2 scaled to 5 kWh/m2.
  EXPECT_FLOAT_EQ(c.ajusteRefrigeracion, 5.0f / 0.5f);
  Cerca({c.refrigeracion.begin(), c.refrigeracion.end()}, {0.1f, 0.9f, 0, 0, 4}, "refrigeración");
  Cerca({c.calefaccion.begin(), c.calefaccion.end()}, {7.2f, 2.4f, 1.8f, 0.6f}, "la carga interna no calienta");

  r.calefaccion.fill(0);
  c = CalcularClases(r.Datos());
  EXPECT_EQ(c.ajusteCalefaccion, 0.0f);
  for (float v : c.calefaccion) EXPECT_EQ(v, 0.0f);
  BaseCalculo b;
  b.DemandaCalefaccion[0] = 12;
  b.DemandaRefrigeracion[0] = 5;
  for (Analisis a : {Analisis::Globales, Analisis::Elementos, Analisis::Opacos, Analisis::HuecosGrupos,
                     Analisis::HuecosOrientacion}) {
    r.grupos = {"Grupo_1"};
    const Vista v = VistaElementos(r.Datos(), c, FactoresConversion(b, Salida::Demanda), Salida::Demanda, kSeparados, a);
    for (const Porcion& p : v.calefaccion.porciones) EXPECT_EQ(p.valor, 0.0f) << p.etiqueta;
    ASSERT_EQ(v.calefaccion.titulo.size(), 1u);
    EXPECT_NE(v.calefaccion.titulo[0].find(" 0,00 kWh/m2 año."), std::string::npos) << v.calefaccion.titulo[0];
    EXPECT_EQ(v.calefaccion.porciones.size(), v.refrigeracion.porciones.size() - (a <= Analisis::Elementos ? 1 : 0));
  }
}

TEST(Desglose, PrimeraZonaSinSuperficieDaCeros) {
  Registro r = Ejemplo();
  r.Serie("0-Cub", "Opacos", -1000, 2000, "Cubiertas", "HzExt1", "HORIZONTAL");
  r.grupos = {"Grupo_1"};
  r.area = 0;
  const Clases c = CalcularClases(r.Datos());
  EXPECT_EQ(c.ajusteCalefaccion, 0.0f);
  EXPECT_EQ(c.ajusteRefrigeracion, 0.0f);
  for (float v : c.calefaccion) EXPECT_EQ(v, 0.0f);
  for (float v : c.refrigeracion) EXPECT_EQ(v, 0.0f);
  for (int modo : {kSeparados, kJuntos})
    for (Analisis a : {Analisis::Globales, Analisis::Elementos, Analisis::Opacos, Analisis::HuecosGrupos,
                       Analisis::HuecosOrientacion}) {
      const Vista v = VistaElementos(r.Datos(), c, Factores{}, Salida::Demanda, modo, a);
      for (const Grafica* g : {&v.calefaccion, &v.refrigeracion, &v.total}) {
        for (const Porcion& p : g->porciones) EXPECT_EQ(p.valor, 0.0f) << p.etiqueta;
        for (const std::string& t : g->titulo) EXPECT_NE(t.find(" 0,00 "), std::string::npos) << t;
      }
      EXPECT_EQ((modo == kSeparados ? v.calefaccion : v.total).titulo.size(), 1u);
    }
}

TEST(Desglose, HuecosOpacosYTitulos) {
  struct Caso {
    const char* subgrupo;
    const char* elemento;
    const char* orientacion;
    int hueco;
    const char* etiqueta;
  };
  const Caso casos[] = {{"Cubiertas", "HzExt1", "HORIZONTAL", 0, "C.Hz.Sol1"},
                        {"Cubiertas", "Incli30N1", "NORTE", 3, "C.incl.30ºN1"},
                        {"Cubiertas", "Incli30N2", "NORTE", 9, "C.incl.30ºN2"},
                        {"Cubiertas", "Incli302", "OESTE", 10, "C.incl.30ºO2"},
                        {"Cubiertas", "Incli303", "ESTE", 20, "C.incl.30ºE3"},
                        {"Cubiertas", "AbuarL_B2", "", 22, "C.a no aco2."},
                        {"Cubiertas", "Terreno", "", 23, "C. enterrada1"},
                        {"Muros", "Muro1", "SURESTE", 29, "M.(1). SE"},
                        {"Muros", "LocalNoHabL_N1", "", 31, "M.a no aco1."},
                        {"Muros", "MuroTerreno2", "", 34, "M.Terreno2"},
                        {"Muros", "Muro2", "NORTE", 35, "M.(2). N"},
                        {"Muros", "Muro5", "ESTE", 58, "M.(5). E"},
                        {"Suelos", "Ext2", "", 60, "S.Ext2."},
                        {"Suelos", "LocalNoHabL_N1", "", 61, "S.a no aco1."},
                        {"Suelos", "LocalNoHabL_N2", "", 62, "S.a no aco2."},
                        {"Suelos", "VacioSanitario1", "", 63, "S.vacio s1."},
                        {"Suelos", "Terreno2", "", 66, "S.Terreno2"},
                        {"Suelos", "Terreno3", "", 67, "S.Terreno3"},
                        {"Suelos", "Muro9", "NORTE", -1, ""}};
  for (const Caso& k : casos) {
    Valores v;
    v.Grupo = "Opacos";
    v.Subgrupo = k.subgrupo;
    v.Elemento = k.elemento;
    v.Orientacion = k.orientacion;
    EXPECT_EQ(HuecoOpaco(v), k.hueco) << k.elemento << " " << k.orientacion;
    EXPECT_EQ(EtiquetaOpaco(k.hueco), k.etiqueta) << k.hueco;
  }

  const std::pair<float, const char*> titulos[] = {
      {1234.567f, "1234,60"}, {12.3456f, "12,35"}, {0.004f, "0,00"}, {0, "0,00"}, {123456.7f, "1,2346E5"}};
  for (const auto& [valor, texto] : titulos)
    EXPECT_EQ(LineaTitulo("Demanda Calef. ", valor, " kWh/m2 año."), std::string("Demanda Calef. ") + texto + " kWh/m2 año.");

  // Only slots with a share show; their x values count the shown slots.
  Registro r;
  r.Serie("0-CubIncli30N2", "Opacos", -30000, 0, "Cubiertas", "Incli30N2", "NORTE");
  r.Serie("0-CubIncli30O2", "Opacos", 0, 20000, "Cubiertas", "Incli302", "OESTE");
  r.Serie("0-SueloLocalNoHabL_N", "Opacos", -10000, 0, "Suelos", "LocalNoHabL_N1");
  r.Serie("1-SueloLocalNoHabL_N", "Opacos", -10000, 0, "Suelos", "LocalNoHabL_N1");  // second zone, same slot
  r.Serie("0-Ventilacion", "Ventilacion", -50000, 0);
  r.demandaCalefaccion = 1;
  r.demandaRefrigeracion = 0.2f;
  const Clases c = CalcularClases(r.Datos());
  EXPECT_FLOAT_EQ(c.ajusteCalefaccion, 1.0f);
  const Vista v = VistaElementos(r.Datos(), c, Factores{}, Salida::Demanda, kSeparados, Analisis::Opacos);
  EXPECT_EQ(Etiquetas(v.calefaccion), (std::vector<std::string>{"C.incl.30ºN2", "C.incl.30ºO2", "S.a no aco1."}));
  EXPECT_EQ(Xs(v.calefaccion), (std::vector<double>{1, 2, 3}));
  Cerca(Valores_(v.calefaccion), {0.3f, 0, 0.2f}, "calefacción");
  Cerca(Valores_(v.refrigeracion), {0, 0.2f, 0}, "refrigeración");
  EXPECT_EQ(v.calefaccion.titulo, std::vector<std::string>{"Demanda Calef. 0,50 kWh/m2 año."});
  EXPECT_EQ(v.refrigeracion.titulo, std::vector<std::string>{"Demanda Refrig. 0,20 kWh/m2 año."});
  const Vista j = VistaElementos(r.Datos(), c, Factores{2, 10}, Salida::Emisiones, kJuntos, Analisis::Opacos);
  Cerca(Valores_(j.total), {0.6f, 2, 0.4f}, "juntos");
  EXPECT_EQ(j.total.titulo, std::vector<std::string>{"Emisiones Calef.+Refrig. 3,00 kgCO2/m2 año."});
}

TEST(Desglose, GruposDeHuecosYOrientaciones) {
  Registro r;
  r.grupos = {"Grupo_1", "Salón", "Cocina"};
  r.Serie("0-H1N", "SemiTransp.", -20000, 0, "G-1", "1", "NORTE");          // heating only
  r.Serie("0-H2S", "SemiTransp.", -10000, 30000, "G-2", "2", "SUR");
  r.Serie("0-H2H", "SemiTransp.", -10000, 0, "G-2", "2", "HORIZONTAL");    // groups, not orientations
  r.Serie("0-Hx", "SemiTransp.", -40000, 0, "G-x", "x", "ESTE");            // no group
  r.Serie("0-H0", "SemiTransp.", -40000, 0, "G-0", "0", "ESTE");            // no group
  r.demandaCalefaccion = 1.2f;  // the classes: 1,2 kWh/m2 of windows
  r.demandaRefrigeracion = 0.3f;
  const Clases c = CalcularClases(r.Datos());
  EXPECT_FLOAT_EQ(c.ajusteCalefaccion, 1.0f);
  EXPECT_FLOAT_EQ(c.ajusteRefrigeracion, 1.0f);

  const Vista g = VistaElementos(r.Datos(), c, Factores{}, Salida::Demanda, kSeparados, Analisis::HuecosGrupos);
  EXPECT_EQ(Etiquetas(g.calefaccion), (std::vector<std::string>{"H-Grupo_1", "H-Salón"}));
  EXPECT_EQ(Etiquetas(g.refrigeracion), Etiquetas(g.calefaccion));
  Cerca(Valores_(g.calefaccion), {0.2f, 0.2f}, "grupos, calor");
  Cerca(Valores_(g.refrigeracion), {0, 0.3f}, "grupos, frío: el grupo 1 sale con 0");
  EXPECT_EQ(g.calefaccion.titulo, std::vector<std::string>{"Demanda Calef. 0,40 kWh/m2 año."});

  const Vista o = VistaElementos(r.Datos(), c, Factores{}, Salida::Emisiones, kSeparados, Analisis::HuecosOrientacion);
  EXPECT_EQ(Etiquetas(o.calefaccion), (std::vector<std::string>{"Huecos Norte", "Huecos Sur", "Huecos Este"}));
  Cerca(Valores_(o.calefaccion), {0.2f, 0.1f, 0.8f}, "orientaciones sin la horizontal");
  EXPECT_EQ(o.calefaccion.titulo, std::vector<std::string>{"Emisiones  Huecos Calef. 1,10 kgCO2/m2 año."});
  EXPECT_EQ(o.refrigeracion.titulo, std::vector<std::string>{"Emisiones Huecos Refrig. 0,30 kgCO2/m2 año."});
  const Vista oj = VistaElementos(r.Datos(), c, Factores{}, Salida::EnergiaPrimaria, kJuntos, Analisis::HuecosOrientacion);
  EXPECT_EQ(oj.total.titulo, std::vector<std::string>{"Energía primaria  Huecos Calef.+Refrig. 1,40 kWh/m2 año."});

  // "Elementos": five fixed slices, one per group (also without a share),
  // internal loads closing the cooling side.
  const Vista e = VistaElementos(r.Datos(), c, Factores{}, Salida::Demanda, kSeparados, Analisis::Elementos);
  EXPECT_EQ(Etiquetas(e.calefaccion), (std::vector<std::string>{"Cubiertas", "Muros", "Suelos", "Renov. aire",
                                                                "Puentes T.", "H-Grupo_1", "H-Salón", "H-Cocina"}));
  EXPECT_EQ(Xs(e.refrigeracion), (std::vector<double>{1, 2, 3, 4, 5, 7, 8, 9, 9}));
  EXPECT_EQ(e.refrigeracion.porciones.back().etiqueta, "CargaInterna");
  Cerca(Valores_(e.calefaccion), {0, 0, 0, 0, 0, 0.2f, 0.2f, 0}, "elementos");
  // The title takes the windows class (all window series), not the groups.
  EXPECT_EQ(e.calefaccion.titulo, std::vector<std::string>{"Demanda Calef. 1,20 kWh/m2 año."});

  // 150 groups: no overflow, each its slice.
  Registro m;
  for (int g = 1; g <= 150; ++g) {
    m.grupos.push_back("G" + std::to_string(g));
    m.Serie("0-H" + std::to_string(1000 + g), "SemiTransp.", -100.0f * static_cast<float>(g), 0, "G", std::to_string(g), "SUR");
  }
  m.demandaCalefaccion = 1;
  const Clases cm = CalcularClases(m.Datos());
  const Vista gm = VistaElementos(m.Datos(), cm, Factores{}, Salida::Demanda, kJuntos, Analisis::HuecosGrupos);
  ASSERT_EQ(gm.total.porciones.size(), 150u);
  EXPECT_EQ(gm.total.porciones[149].etiqueta, "H-G150");
  EXPECT_NEAR(gm.total.porciones[149].valor, 150.0f / (150 * 151 / 2), 1e-6);
  const Vista em = VistaElementos(m.Datos(), cm, Factores{}, Salida::Demanda, kJuntos, Analisis::Elementos);
  EXPECT_EQ(em.total.porciones.size(), 5u + 150u + 1u);
}

// --- Totals, on hand-made monthly results -------------------------------------------------

class DesgloseTotales : public prueba::Motor {
 protected:
  void SetUp() override {
    Perfil(0);
    Activo().GetRecinto(0)->Suelo_habitable_m2 = 100;
  }
  void Perfil(int perfil) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = perfil;
    Activo().SetDatosGenerales(d);
  }
  void Resultados(const std::function<void(BaseCalculo&)>& f) {
    BaseCalculo b = Calculo().Base();
    f(b);
    Calculo().Base() = b;
  }
  static void Meses(BaseCalculo::RegistroMensual& r, float v) {
    for (std::size_t m = 1; m <= 12; ++m) r[m] = v;
  }
  // The "ANUAL/m2" cell of a table filled on its own.
  float Celda(int seleccion, int tipo, int servicio, int fila, bool demanda = false) {
    TablasMensuales t;
    t.Rellenar(seleccion, servicio, tipo, Activo());
    return motor::CadenaANumero((demanda ? t.SGDemanda_Mensual : t.SGMensual_Cale).Celda(14, fila));
  }
  Vista Totales(Salida s, int servicio = 0) {
    return VistaTotales(s, servicio, Activo(), tablas, Selectores{0, 2, 1}, finales);
  }
  TablasMensuales tablas;
  Selectores finales;
};

TEST_F(DesgloseTotales, PorServicioResidencialYTerciario) {
  Resultados([](BaseCalculo& b) {
    b.FactorCO2[1] = 1;  // grid electricity
    b.FactorCO2[8] = 0.25f;
    b.FactorEPNoR[1] = 2;
    Meses(b.ElecEquiposCalefaccion, 102.88f);  // 1234,56 kg a year: 12,3456 per m2
    Meses(b.ElecEquiposRefrigeracion, 10);
    Meses(b.GasNaturalACS, 40);
    Meses(b.EFinalVentilacion, 5);
    Meses(b.EFinalIlu, 20);
  });
  Vista v = Totales(Salida::Emisiones);
  EXPECT_EQ(Etiquetas(v.total), (std::vector<std::string>{"Calef.", "Refrig.", "ACS", "Vent."}));
  EXPECT_EQ(v.total.porciones[0].color, 0xFF8000u);
  EXPECT_EQ(v.total.porciones[3].color, 0x0000FFu);
  // Each slice is the service's certified year, the tables' row "TOTAL"
  // before rounding: with no yearly figures in the block, 0.
  EXPECT_FLOAT_EQ(v.total.porciones[0].valor, Celda(0, 4, 1, 11));
  EXPECT_FLOAT_EQ(v.total.porciones[1].valor, Celda(0, 4, 2, 11));
  EXPECT_FLOAT_EQ(v.total.porciones[2].valor, Celda(0, 4, 4, 11));
  EXPECT_FLOAT_EQ(v.total.porciones[3].valor, 0.0f);
  EXPECT_EQ(v.total.tituloLeyenda, "Emisiones por servicio kgCO2/m2");
  // The title writes the certification's total, not a sum of the cells:
  // with no yearly figures in the block it is 0.
  EXPECT_EQ(v.total.titulo, std::vector<std::string>{"Emisiones Totales 0,00 kgCO2/m2."});
  EXPECT_EQ(finales, (Selectores{0, 4, 3}));
  EXPECT_TRUE(v.total.borrada);
  EXPECT_FALSE(v.calefaccion.borrada || v.refrigeracion.borrada);

  // The certification's yearly figures: heating 12,3449, no cooling, hot
  // water 2,0049, ventilation 0,0049 and lighting 9 (not counted for a
  // dwelling) add up to 14,3547: 14,35 (the services rounded first would
  // give 12,34 + 2,00 + 0,00 = 14,34).
  Resultados([](BaseCalculo& b) {
    b.EmisionesCalefaccion[0] = 12.3449f;
    b.EmisionesRefrigeracion[0] = 0.0f;
    b.EmisionesACS[0] = 2.0049f;
    b.EmisionesVentilacion[0] = 0.0049f;
    b.EmisionesIlu[0] = 9.0f;
  });
  v = Totales(Salida::Emisiones);
  EXPECT_EQ(v.total.titulo, std::vector<std::string>{"Emisiones Totales 14,35 kgCO2/m2."});
  // The slices are those figures unrounded: they add up to the title.
  EXPECT_FLOAT_EQ(v.total.porciones[0].valor, 12.3449f);
  EXPECT_FLOAT_EQ(v.total.porciones[2].valor, 2.0049f);
  EXPECT_FLOAT_EQ(v.total.porciones[3].valor, 0.0049f);
  EXPECT_NEAR(Suma(v.total), 14.3547, 1e-5);
  EXPECT_NEAR(v.total.porciones[0].valor, Celda(0, 4, 1, 11), 0.005);

  // A tertiary building counts its lighting: 20 + 1,5 + 3 + 0,5 + 7,126 = 32,126: 32,13.
  Perfil(3);
  Resultados([](BaseCalculo& b) {
    b.EPriNoRCalefaccion[0] = 20.0f;
    b.EPriNoRRefrigeracion[0] = 1.5f;
    b.EPriNoRACS[0] = 3.0f;
    b.EPriNoRVentilacion[0] = 0.5f;
    b.EPriNoRIlu[0] = 7.126f;
  });
  v = Totales(Salida::EnergiaPrimariaNoRenovable);
  EXPECT_EQ(Etiquetas(v.total), (std::vector<std::string>{"Calef.", "Refrig.", "ACS", "Vent.", "Ilum."}));
  EXPECT_EQ(v.total.porciones[4].color, 0xFF0000u);
  EXPECT_FLOAT_EQ(v.total.porciones[4].valor, 7.126f);
  EXPECT_EQ(v.total.titulo, std::vector<std::string>{"Energía primaria no renovable total 32,13 kWh/m2."});
  EXPECT_NEAR(Suma(v.total), 32.126, 1e-5);
  EXPECT_EQ(finales, (Selectores{0, 2, 5}));
}

TEST_F(DesgloseTotales, DemandaPorServicio) {
  Resultados([](BaseCalculo& b) {
    for (std::size_t m = 1; m <= 12; ++m) b.DemandaCalefaccion[m] = -2;
    Meses(b.DemandaRefrigeracion, 1);
    Meses(b.DemandaACS, 0.5f);
    Meses(b.EFinalVentilacion, 3);
    Meses(b.EFinalIlu, 6);
  });
  Vista v = Totales(Salida::Demanda);
  EXPECT_EQ(Etiquetas(v.total), (std::vector<std::string>{"Calef.(calor)", "Refrig.(frio)", "ACS (calor)",
                                                           "Vent. (elec.)"}));
  EXPECT_FLOAT_EQ(v.total.porciones[0].valor, Celda(1, 0, 0, 2, true));
  EXPECT_FLOAT_EQ(v.total.porciones[2].valor, Celda(1, 0, 0, 1, true));
  EXPECT_FLOAT_EQ(v.total.porciones[3].valor, Celda(0, 0, 3, 3));
  EXPECT_GT(v.total.porciones[0].valor, 0.0f);
  EXPECT_EQ(v.total.titulo, std::vector<std::string>{"Demanda energía diversa por servicio en kWh/m2"});
  EXPECT_EQ(v.total.tituloLeyenda, "Demanda kWh/m2 año");
  EXPECT_EQ(finales, (Selectores{0, 0, 3}));
  Perfil(4);
  v = Totales(Salida::Demanda);
  EXPECT_EQ(v.total.porciones.back().etiqueta, "Ilum.(elec.)");
  EXPECT_FLOAT_EQ(v.total.porciones.back().valor, 0.72f);
  EXPECT_EQ(finales, (Selectores{0, 0, 5}));
}

TEST_F(DesgloseTotales, PorPortadores) {
  Resultados([](BaseCalculo& b) {
    Meses(b.GasNaturalCalefaccion, 50);
    Meses(b.GLPCalefaccion, 5);
    Meses(b.ElecEquiposCalefaccion, 10);
    Meses(b.FVCompensadaCalefaccion, 2);
    Meses(b.EFinalIlu, 20);
    Meses(b.FVCompensadaIlu, 1);
  });
  struct Caso {
    int perfil, servicio;
    std::vector<std::string> etiquetas;
    Selectores finales;
  };
  const Caso casos[] = {
      {0, 2, {"GasNatural", "GLP", "Elec.Red", "Fotovoltáica"}, {0, 0, 1}},
      {0, 0, {"GasNatural", "GLP", "Elec.Red", "Fotovoltáica"}, {0, 0, 0}},
      {0, 1, {}, {0, 0, 4}},
      {0, 4, {"Elec.Red"}, {0, 0, 3}},  // ventilation always has grid electricity
      {3, 0, {"GasNatural", "GLP", "Elec.Red", "Fotovoltáica"}, {0, 0, 0}},
      {3, 5, {"Elec.Red", "Fotovoltáica"}, {0, 0, 5}},
  };
  for (const Caso& k : casos) {
    Perfil(k.perfil);
    const Vista v = Totales(Salida::Fuentes, k.servicio);
    const std::string que = std::to_string(k.perfil) + "/" + std::to_string(k.servicio);
    EXPECT_EQ(Etiquetas(v.total), k.etiquetas) << que;
    EXPECT_EQ(finales, k.finales) << que;
    EXPECT_EQ(v.total.titulo, std::vector<std::string>{"Energía final por fuentes kWh"}) << que;
    EXPECT_EQ(v.total.tituloLeyenda, "Energía kWh/m2") << que;
    for (const Porcion& p : v.total.porciones) EXPECT_FALSE(p.color.has_value()) << que;
  }
  // The tertiary "Total": its table holds lighting already (heating's 8 and
  // lighting's 19 kWh of grid electricity a month over 100 m2: 0,96 + 2,28),
  // counted once; the slices add up to the table's "TOTAL".
  Perfil(3);
  const Vista t = Totales(Salida::Fuentes, 0);
  EXPECT_NEAR(t.total.porciones[2].valor, Celda(0, 0, 0, 1), 0.005);
  EXPECT_NEAR(t.total.porciones[2].valor, 3.24f, 1e-5);
  EXPECT_NEAR(t.total.porciones[3].valor, Celda(0, 0, 0, 9), 0.005);
  EXPECT_NEAR(t.total.porciones[3].valor, 0.36f, 1e-5);
  EXPECT_FLOAT_EQ(t.total.porciones[0].valor, 6.0f);
  EXPECT_FLOAT_EQ(t.total.porciones[1].valor, 0.6f);
  EXPECT_NEAR(Suma(t.total), Celda(0, 0, 0, 1) + Celda(0, 0, 0, 2) + Celda(0, 0, 0, 4) + Celda(0, 0, 0, 9), 0.02);
  // Lighting's own pie: its grid and photovoltaic electricity alone.
  const Vista i = Totales(Salida::Fuentes, 5);
  EXPECT_NEAR(i.total.porciones[0].valor, 2.28f, 1e-5);
  EXPECT_NEAR(i.total.porciones[1].valor, 0.12f, 1e-5);
}

// --- Real runs: each building keeps its own series ---------------------------------------

class DesgloseCorrida : public prueba::ConDatosDelPrograma {};

TEST_F(DesgloseCorrida, CadaEdificioConservaSusSeries) {
  Edificio& viejo = *Gestor().GetEdificio("Viejo");
  proyecto_prueba::PrepararEdificio(viejo, 0);
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  ASSERT_TRUE(Gestor().DuplicarActivo());
  proyecto_prueba::MejorarMuros(*Gestor().GetEdificio("Mejora_1"), 3);
  Ventana().PonerIndice("RGEdificio", 0);
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (host.mensajes.empty() ? "" : host.Textos().front());
  // The improvement ran last: the recorder holds its series.
  const Edificio& mejora = *Gestor().GetEdificio("Mejora_1");
  EXPECT_EQ(Ventana().Registro.size(), mejora.GetCalculo()->SeriesDesglose.size());
  ASSERT_FALSE(viejo.GetCalculo()->SeriesDesglose.empty());

  auto vistas = [&](const Edificio& e, const Registrador* series) {
    Entradas ent;
    EXPECT_TRUE(EntradasDe(e, ent));
    if (series != nullptr) ent.series = series;
    const Clases c = CalcularClases(ent);
    std::vector<Vista> v;
    for (Analisis a : {Analisis::Globales, Analisis::Elementos, Analisis::Opacos, Analisis::HuecosOrientacion})
      v.push_back(VistaElementos(ent, c, FactoresConversion(e.GetCalculo()->Base(), Salida::Emisiones),
                                 Salida::Emisiones, kSeparados, a));
    return v;
  };
  const std::vector<Vista> base = vistas(viejo, nullptr);
  const std::vector<Vista> mezcla = vistas(viejo, &Ventana().Registro);

  // "Viejo" simulated alone: the recorder now holds its own series.
  viejo.InvalidarResultados();
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  ASSERT_TRUE(viejo.GetCalculo()->Calcular(&Ventana().Registro, "Todo"));
  const std::vector<Vista> sola = vistas(viejo, &Ventana().Registro);
  ASSERT_EQ(base.size(), sola.size());
  for (std::size_t i = 0; i < base.size(); ++i)
    for (const auto& [g, s] : {std::pair{&base[i].calefaccion, &sola[i].calefaccion},
                               std::pair{&base[i].refrigeracion, &sola[i].refrigeracion}}) {
      EXPECT_EQ(Etiquetas(*g), Etiquetas(*s)) << i;
      EXPECT_EQ(Valores_(*g), Valores_(*s)) << i;
      EXPECT_EQ(g->titulo, s->titulo) << i;
    }
  // Walls of "Viejo" read with the improvement's series would be wrong.
  EXPECT_NE(Valores_(base[0].calefaccion), Valores_(mezcla[0].calefaccion));
  // The demand splits add up to the stored demand.
  const Vista& global = base[0];
  float suma = 0;
  for (float v : Valores_(global.calefaccion)) suma += v;
  EXPECT_NEAR(suma, viejo.GetCalculo()->Base().EmisionesCalefaccion[0], 1e-3);
  EXPECT_GT(Valores_(global.calefaccion)[0], 0.0f) << "los muros pierden calor en invierno";
}

}  // namespace desglose_prueba
