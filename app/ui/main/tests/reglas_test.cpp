// The rules of the main window that need no window: project check, queries,
// use profiles, climate-zone and pressure rules, shared routines.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/ui/main/reglas.h"

namespace principal {
namespace {

// A building that passes every check: 100 m2 of ground floor with its
// construction, 100 m2 habitable, 300 m3, the residential profile.
std::unique_ptr<Edificio> EdificioValido() {
  auto e = std::make_unique<Edificio>();
  Recinto& r = *e->GetRecinto(0);
  r.Suelo_habitable_m2 = 100;
  r.Volumen_total_m3 = 300;
  r.Suelo_al_terreno_m2[0] = 100;
  e->GetComposicion(31)->U = 0.5f;
  AplicarPerfilUso(*e, "Residencial");
  return e;
}

Instalaciones Instalacion(int equipos, std::string tipo = "Centralizada/Bloque", int tipologia = -1,
                         std::string alimentacion = "Alimentación agua red") {
  Instalaciones i;
  i.NEquipos = equipos;
  i.TipoInstalacionesG = std::move(tipo);
  i.Nradiadores = tipologia;
  i.Seleccion = "1 Caldera";
  i.Distribucion = "Directo";
  i.Alimentacion = std::move(alimentacion);
  return i;
}

void Sistema(Edificio& e, const std::string& servicio, std::initializer_list<Instalaciones> instalaciones) {
  auto* s = new SistemaResidencial("S", 100, 100, 100, servicio);
  for (const Instalaciones& i : instalaciones) s->AnadirInstalaciones(i);
  e.AnadirSistemaResidencial(s);
}

void PonerPerfilUso(Edificio& e, int perfil) {
  DatosGenerales d = e.GetDatosGenerales();
  d.PerfilUso = perfil;
  e.SetDatosGenerales(d);
}

TEST(ComprobarDatosProyecto, EdificioCorrectoNoDaMensajeYNoCambiaNada) {
  auto e = EdificioValido();
  const DatosGenerales antes = e->GetDatosGenerales();
  EXPECT_EQ(ComprobarDatosProyecto(*e), "");
  EXPECT_EQ(ComprobarDatosProyecto(*e), "");
  EXPECT_EQ(e->GetDatosGenerales(), antes);
}

struct CasoFila {
  const char* nombre;
  std::function<void(Edificio&)> preparar;
  std::string mensaje;  // "" = passes
};

class FilasDeComprobacion : public ::testing::TestWithParam<CasoFila> {};

TEST_P(FilasDeComprobacion, UnaFilaCadaVez) {
  auto e = EdificioValido();
  GetParam().preparar(*e);
  EXPECT_EQ(ComprobarDatosProyecto(*e), GetParam().mensaje);
}

const std::string kMuroExt1 = "Falta definir la composición ó el Coef. Global de los muros exteriores Tipo 1";

INSTANTIATE_TEST_SUITE_P(
    Filas, FilasDeComprobacion,
    ::testing::Values(
        CasoFila{"SinSuelos", [](Edificio& e) { e.GetRecinto(0)->Suelo_al_terreno_m2[0] = 0; },
                 "Faltan definir características de los suelos, (si no se quiere contabilizar intercambio de calor "
                 "por ellos deben definirse como adiabáticos)"},
        // The floors against the habitable floor and the volume against it
        // are the rule book's ties: floors up to twice the floor (a
        // one-storey building measured by its walls' outer faces) and down
        // to its fiftieth, a mean height from 1 to 100 m, are taken.
        CasoFila{"SuelosMayoresQueElHabitablePasan",
                 [](Edificio& e) {
                   e.GetRecinto(0)->Suelo_habitable_m2 = 90;
                   e.GetRecinto(0)->Volumen_total_m3 = 270;
                 },
                 ""},
        CasoFila{"SuelosAlDobleDelHabitablePasan", [](Edificio& e) { e.GetRecinto(0)->Suelo_al_terreno_m2[0] = 200; },
                 ""},
        CasoFila{"SuelosPasadoElDobleFallan",
                 [](Edificio& e) { e.GetRecinto(0)->Suelo_al_terreno_m2[0] = 200.1f; },
                 "Los suelos en contacto con el terreno suman 200,1 m², más del doble (200 m²) de la superficie "
                 "útil habitable del edificio (100 m²): ningún edificio tiene tanto, aun medido por las caras "
                 "exteriores de sus muros."},
        // Every floor kind counts: 150 m² on the ground and 50,1 adiabatic.
        CasoFila{"SuelosDeTodasClasesPasadoElDobleFallan",
                 [](Edificio& e) {
                   e.GetRecinto(0)->Suelo_al_terreno_m2[0] = 150;
                   e.GetRecinto(0)->Suelo_adiabatico_m2[0] = 50.1f;
                   e.GetComposicion(42)->U = 0.5f;
                 },
                 "Los suelos suman 200,1 m², más del doble (200 m²) de la superficie útil habitable del edificio "
                 "(100 m²): ningún edificio tiene tanto, aun medido por las caras exteriores de sus muros."},
        CasoFila{"CincuentaVecesPasa",
                 [](Edificio& e) {
                   e.GetRecinto(0)->Suelo_al_terreno_m2[0] = 2;
                   e.GetRecinto(0)->Suelo_habitable_m2 = 100;
                 },
                 ""},
        CasoFila{"MasDeCincuentaVecesFalla",
                 [](Edificio& e) {
                   e.GetRecinto(0)->Suelo_al_terreno_m2[0] = 1.9f;
                 },
                 "Los suelos suman 1,9 m², menos de la 50ª parte (2 m²) de la superficie útil habitable del edificio "
                 "(100 m²): faltan suelos por definir (si no se quiere contar el intercambio de calor por ellos, "
                 "deben definirse como adiabáticos)."},
        CasoFila{"VolumenDoblePasa", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 200; }, ""},
        CasoFila{"VolumenQuintuplePasa", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 500; }, ""},
        CasoFila{"UnMetroPasa", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 100; }, ""},
        CasoFila{"CienMetrosPasan", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 10000; }, ""},
        CasoFila{"MenosDeUnMetroFalla", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 99.9f; },
                 "El volumen (99,9 m³) no puede contener la superficie útil habitable (100 m²): "
                 "con 1 m de altura libre necesita al menos 100 m³."},
        CasoFila{"MasDeCienMetrosFalla", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 10001; },
                 "El volumen (10001 m³) sobre 100 m² de superficie útil da 100,01 m de altura "
                 "libre, más de 100 m."},
        CasoFila{"VolumenDosYMedioPasa", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 250; }, ""},
        CasoFila{"SinHabitableSeDaLaFila4", [](Edificio& e) { e.GetRecinto(0)->Suelo_habitable_m2 = 0; },
                 "Falta definir el suelo habitable"},
        CasoFila{"LaUltimaFilaQueFallaGana",
                 [](Edificio& e) {
                   e.GetRecinto(0)->Suelo_habitable_m2 = 0;
                   e.GetRecinto(0)->Muro_ext_norte_m2[0] = 10;
                 },
                 kMuroExt1},
        CasoFila{"OtrasZonasCuentanEnSuelosPeroNoEnComposiciones",
                 [](Edificio& e) {
                   auto* z = new Recinto();
                   z->Suelo_habitable_m2 = 100;
                   z->Volumen_total_m3 = 300;
                   z->Suelo_ext_m2[0] = 100;
                   e.AnadirRecinto(z);
                 },
                 ""},
        CasoFila{"AreaSoloEnVarNoFalla", [](Edificio& e) { e.GetRecinto(0)->Muro_ext_Var_sur_m2[0] = 20; }, ""},
        CasoFila{"CubiertaInclinadaTipo3NoFalla",
                 [](Edificio& e) { e.GetRecinto(0)->Cubierta_incl_sur_m2[2] = 20; }, ""},
        CasoFila{"CubiertaInclinadaTipo2SombraFalla",
                 [](Edificio& e) { e.GetRecinto(0)->Cubierta_incl_este_Sombra_m2[1] = 5; },
                 "Falta definir la composición ó el Coef. Global de la cubierta inclinada exterior Tipo 2"},
        CasoFila{"CubiertaHorizontalTipo3",
                 [](Edificio& e) { e.GetRecinto(0)->Cubierta_horiz_sombra_m2[2] = 5; },
                 "Falta definir la composición ó el Coef. Global de la cubierta horizontal exterior Tipo 3"},
        CasoFila{"SueloAdiabaticoTipo2",
                 [](Edificio& e) { e.GetRecinto(0)->Suelo_adiabatico_m2[1] = 5; },
                 "Falta definir la composición ó el Coef. Global del suelo adiabático Tipo 2"},
        CasoFila{"MuroConComposicionPasa",
                 [](Edificio& e) {
                   e.GetRecinto(0)->Muro_otro_local_ext_m2[1] = 5;
                   e.GetComposicion(14)->U = 1.2f;
                 },
                 ""},
        CasoFila{"UnifamiliarConDosInstalacionesDeAcs",
                 [](Edificio& e) { Sistema(e, "ACS", {Instalacion(1), Instalacion(1)}); },
                 "No se puede definir más de una tipología de equipos de ACS en una vivienda unifamiliar"},
        CasoFila{"BloqueConDosInstalacionesDeAcsPasa7y8",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 1);
                   Sistema(e, "ACS", {Instalacion(1), Instalacion(1)});
                 },
                 ""},
        CasoFila{"ViviendaEnBloqueConDosInstalaciones",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 2);
                   Sistema(e, "ACS", {Instalacion(1), Instalacion(1)});
                 },
                 "No se puede definir más de una tipología de equipos de ACS en una vivienda dentro de un bloque"},
        CasoFila{"BloqueIndividualDiezEquiposDoceViviendas",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 1);
                   Ventilacion v = e.GetVentilacion();
                   v.N_viviendas = {10, 2, 0, 0, 0, 0};
                   e.SetVentilacion(v);
                   Sistema(e, "ACS", {Instalacion(10, "Individual/Vivienda", 0)});
                 },
                 // row 12 also fails (typology B has 2 dwellings, no units) and comes last
                 "El nº de equipos definido para cada tipología de vivienda no coincide con el nº de equipos "
                 "definidos para esa tipología. Rectificar"},
        CasoFila{"BloqueIndividualSoloFila9",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 1);
                   Ventilacion v = e.GetVentilacion();
                   v.N_viviendas = {10, 0, 0, 0, 0, 0};
                   e.SetVentilacion(v);
                   // 10 units for typology A plus 2 with no typology: totals differ, typologies match
                   Sistema(e, "ACS", {Instalacion(10, "Individual/Vivienda", 0)});
                   Sistema(e, "ACS", {Instalacion(2, "Individual/Vivienda", 6)});
                 },
                 "No coincide el nº de viviendas con el nº de instalaciones individuales de ACS. Rectificar"},
        CasoFila{"BloqueCentralizadoConTodoElServicioPasa9",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 1);
                   Ventilacion v = e.GetVentilacion();
                   v.N_viviendas = {12, 0, 0, 0, 0, 0};
                   e.SetVentilacion(v);
                   Sistema(e, "ACS+Calefaccion+Refrigeracion", {Instalacion(10, "Individual/Vivienda", 0)});
                 },
                 ""},
        // A central system beside the individual ones: its unit (type A by
        // default) is no dwelling's, and the double hot water is refused by
        // the check before a run, naming it; the counts say nothing.
        CasoFila{"BloqueIndividualMasCentralNoCuentaLaCentral",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 1);
                   Ventilacion v = e.GetVentilacion();
                   v.N_viviendas = {10, 5, 0, 0, 0, 0};
                   e.SetVentilacion(v);
                   Sistema(e, "ACS", {Instalacion(10, "Individual/Vivienda", 0)});
                   Sistema(e, "ACS", {Instalacion(5, "Individual/Vivienda", 1)});
                   Sistema(e, "ACS", {Instalacion(1, "Centralizada/Bloque", 0)});
                 },
                 ""},
        CasoFila{"BloqueCentralMasUnTipoIndividualSinContar",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 1);
                   Ventilacion v = e.GetVentilacion();
                   v.N_viviendas = {10, 5, 0, 0, 0, 0};
                   e.SetVentilacion(v);
                   Sistema(e, "ACS", {Instalacion(1, "Centralizada/Bloque", 0)});
                   Sistema(e, "ACS+Calefaccion", {Instalacion(5, "Individual/Vivienda", 1)});
                 },
                 ""},
        CasoFila{"AlimentacionesDistintas",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 1);
                   Sistema(e, "ACS", {Instalacion(1)});
                   Sistema(e, "ACS", {Instalacion(1, "Centralizada/Bloque", -1, "Directo solar intercambiador")});
                 },
                 "Todas las instalaciones de energía solar deben ser de la misma tipología. Sólo existe una y es "
                 "centralizada"},
        CasoFila{"CalefaccionSinEquipos", [](Edificio& e) { Sistema(e, "Calefaccion", {Instalacion(0)}); },
                 "El nº de equipos definido en cualquier sistema debe ser mayor de cero. Rectificar"},
        CasoFila{"SinCoeficientes",
                 [](Edificio& e) {
                   DatosGenerales d = e.GetDatosGenerales();
                   for (int g = 0; g < 8; ++g)
                     for (int t = 0; t < 9; ++t) d.Perfil(g, t).fill(0);
                   e.SetDatosGenerales(d);
                 },
                 "No existen coeficientes operacionales. Volver a seleccionar el Tipo de edificio en la pestaña "
                 "global"},
        CasoFila{"UnSoloCoeficienteBasta",
                 [](Edificio& e) {
                   DatosGenerales d = e.GetDatosGenerales();
                   for (int g = 0; g < 8; ++g)
                     for (int t = 0; t < 9; ++t) d.Perfil(g, t).fill(0);
                   d.Perfil(7, 8)[24] = 0.5f;
                   e.SetDatosGenerales(d);
                 },
                 ""},
        CasoFila{"TerciarioConFancoilYVentilacionIncoherente",
                 [](Edificio& e) {
                   PonerPerfilUso(e, 5);
                   Instalaciones i = Instalacion(1);
                   i.Emisor = "Fancoil + Sist.Vent.";
                   Sistema(e, "Calefaccion", {i});
                 },
                 "La definición de equipos debe ser coherente con el sistema de ventilación definido."},
        CasoFila{"TerciarioConUtaPasa",
                 [](Edificio& e) {
                   DatosGenerales d = e.GetDatosGenerales();
                   d.PerfilUso = 5;
                   d.ManejoVentilacion = "UTA";
                   e.SetDatosGenerales(d);
                   Instalaciones i = Instalacion(1);
                   i.Emisor = "Fancoil + Sist.Vent.";
                   Sistema(e, "Calefaccion", {i});
                 },
                 ""},
        CasoFila{"ResidencialNuncaFalla53",
                 [](Edificio& e) {
                   Instalaciones i = Instalacion(1);
                   i.Emisor = "Sist.Vent.";
                   Sistema(e, "Refrigeracion", {i});
                 },
                 ""}),
    [](const ::testing::TestParamInfo<CasoFila>& i) { return std::string(i.param.nombre); });

TEST(DatosAdministrativos, CamposObligatorios) {
  DatosGenerales d;
  for (std::string* t : {&d.Certificador_Nombre, &d.Certificador_Empresa, &d.Certificador_Direccion,
                         &d.Certificador_CP, &d.Certificador_email, &d.Certificador_Movil, &d.Certificador_Profesion,
                         &d.Certificador_Provincia, &d.Certificador_Localidad, &d.Edificio_Titulo, &d.AnoConstruccion,
                         &d.Direccion, &d.CodigoPostal, &d.Certificador_CIF})
    *t = "x";
  EXPECT_TRUE(DatosAdministrativosCompletos(d));  // NIF empty, CIF given
  d.Certificador_CIF.clear();
  EXPECT_FALSE(DatosAdministrativosCompletos(d));
  d.Certificador_NIF = " ";  // a blank counts as filled
  EXPECT_TRUE(DatosAdministrativosCompletos(d));
  d.CodigoPostal.clear();
  EXPECT_FALSE(DatosAdministrativosCompletos(d));
}

// Each missing text is named with its label and the page of the "Titulo"
// tab that holds it, in the order the pages show them.
TEST(DatosAdministrativos, CadaFaltaNombraSuCampoYSuPagina) {
  DatosGenerales lleno;
  for (std::string* t : {&lleno.Certificador_Nombre, &lleno.Certificador_Empresa, &lleno.Certificador_Direccion,
                         &lleno.Certificador_CP, &lleno.Certificador_email, &lleno.Certificador_Movil,
                         &lleno.Certificador_Profesion, &lleno.Certificador_Provincia, &lleno.Certificador_Localidad,
                         &lleno.Edificio_Titulo, &lleno.AnoConstruccion, &lleno.Direccion, &lleno.CodigoPostal,
                         &lleno.Certificador_NIF})
    *t = "x";
  const std::string edificio = "Datos del edificio y zona climática", certificador = "Datos del Certificador";
  struct Caso {
    std::vector<std::string DatosGenerales::*> vacios;
    std::vector<std::pair<std::string, std::string>> faltan;  // field label, page
  };
  const Caso casos[] = {
      {{}, {}},
      {{&DatosGenerales::Certificador_Profesion}, {{"Titulación habilitante", certificador}}},
      {{&DatosGenerales::Certificador_email, &DatosGenerales::Edificio_Titulo},
       {{"Nombre del edificio", edificio}, {"e-mail", certificador}}},
      {{&DatosGenerales::CodigoPostal, &DatosGenerales::Certificador_CP},
       {{"CP", edificio}, {"CP", certificador}}},
      {{&DatosGenerales::Certificador_NIF}, {{"NIF", certificador}}},  // nor CIF: one fault for the pair
  };
  for (const Caso& c : casos) {
    DatosGenerales d = lleno;
    for (auto campo : c.vacios) (d.*campo).clear();
    const std::vector<motor::Rechazo> faltan = DatosAdministrativosQueFaltan(d, "Mejora_2");
    std::vector<std::pair<std::string, std::string>> nombrados;
    for (const motor::Rechazo& r : faltan) {
      nombrados.emplace_back(r.campo, r.pestana);
      EXPECT_EQ(r.ventana, "Título");
      EXPECT_EQ(r.edificio, "Mejora_2");
    }
    EXPECT_EQ(nombrados, c.faltan);
    EXPECT_EQ(DatosAdministrativosCompletos(d), c.faltan.empty());
  }
  DatosGenerales d = lleno;
  d.Certificador_Profesion.clear();
  d.Direccion.clear();
  const std::string texto = TextoFaltanDatosAdministrativos(DatosAdministrativosQueFaltan(d, "Base"));
  const std::vector<std::string> partes = {kNoSeImprime,
                                           "Edificio \"Base\"",
                                           "ventana \"Título\"",
                                           "pestaña \"Datos del edificio y zona climática\"",
                                           "campo \"Dirección\"",
                                           "pestaña \"Datos del Certificador\"",
                                           "campo \"Titulación habilitante\""};
  std::size_t desde = 0;
  for (const std::string& parte : partes) {
    const std::size_t i = texto.find(parte, desde);
    ASSERT_NE(i, std::string::npos) << parte << "\n" << texto;
    desde = i + parte.size();
  }
  EXPECT_EQ(texto.rfind(kNoSeImprime, 0), 0u);
}

TEST(AcsConAporteSolar, ReglasDeAlimentacion) {
  struct Caso {
    std::string servicio, generador, distribucion, distribucion2, campo, valor, siNo, alimentacion;
  };
  const Caso casos[] = {
      {"ACS", "1 Caldera", "Depósito", "", "Alimentacion4", "Recirculado solar interacumulador", "Si",
       "Recirculado solar interacumulador"},
      {"ACS", "1 Caldera", "Depósito", "", "Alimentacion4", "Alimentación agua red", "No", "Alimentación agua red"},
      {"ACS", "1 Calentador", "Directo", "Intercambiador", "Alimentacion3", "Recirculado solar intercambiador", "Si",
       "Recirculado solar intercambiador"},
      {"ACS", "1 BC aire-agua dedicada", "Intercambiador", "", "Alimentacion", "Directo solar intercambiador", "Si",
       "Directo solar intercambiador"},
      {"ACS+Calefaccion", "1 Caldera", "Directo", "", "Alimentacion", "Directo solar intercambiador", "No",
       "Directo solar intercambiador"},
      {"ACS+Calefaccion", "1 Caldera", "Depósito", "", "Alimentacion", "Directo solar intercambiador", "Si",
       "Directo solar intercambiador"},
      {"ACS+Calefaccion+Refrigeracion", "1 Caldera Mixta", "", "", "Alimentacion", "Directo solar intercambiador",
       "No", "sin tocar"},
  };
  for (const Caso& c : casos) {
    Instalaciones i;
    i.Seleccion = c.generador;
    i.Distribucion = c.distribucion;
    i.Distribucion2 = c.distribucion2;
    if (c.campo == "Alimentacion") i.Alimentacion = c.valor;
    if (c.campo == "Alimentacion3") i.Alimentacion3 = c.valor;
    if (c.campo == "Alimentacion4") i.Alimentacion4 = c.valor;
    std::string siNo = "?", alimentacion = "sin tocar";
    AcsConAporteSolar(i, siNo, c.servicio, alimentacion);
    EXPECT_EQ(siNo, c.siNo) << c.servicio << " " << c.generador << " " << c.valor;
    EXPECT_EQ(alimentacion, c.alimentacion) << c.servicio << " " << c.generador;
  }
}

TEST(NumeroEquiposAcs, SoloServiciosDeAcs) {
  Edificio e;
  Sistema(e, "ACS", {Instalacion(3), Instalacion(1)});
  Sistema(e, "Calefaccion", {Instalacion(5)});
  EXPECT_EQ(NumeroEquiposAcs(e), 4.0f);
}

TEST(ReiniciarEstudio, BorraMedidasYValores) {
  EstudioModificaciones e;
  e.Seleccionada()[3] = 1;
  e.precio()[3] = 1200;
  e.amortizacion()[95] = 7;
  e.Reales(0)[3] = 9;
  e.TextosEstudio1[0][0] = "texto";
  ReiniciarEstudioModificaciones(e);
  EXPECT_EQ(e.Seleccionada()[3], 0);
  EXPECT_EQ(e.precio()[3], 0);
  EXPECT_EQ(e.amortizacion()[95], 0);
  EXPECT_EQ(e.Reales(0)[3], 9);  // other blocks kept
  EXPECT_EQ(e.TextosEstudio1[0][0], "texto");
}

// --- Use profiles ---------------------------------------------------------

TEST(PerfilUso, Residencial) {
  Edificio e;
  AplicarPerfilUso(e, "Residencial");
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.C1Laborable[6], 2.15f);
  EXPECT_FLOAT_EQ(d.C1Laborable[7], 0.54f);
  EXPECT_FLOAT_EQ(d.C2Laborable[16], 0.68f);
  EXPECT_FLOAT_EQ(d.C1Sabado[10], 2.15f);
  EXPECT_FLOAT_EQ(d.CTRhLaborable[7], 0);
  EXPECT_FLOAT_EQ(d.CTRhLaborable[14], 0);
  EXPECT_FLOAT_EQ(d.CTRhLaborable[24], 27);
  EXPECT_FLOAT_EQ(d.CIluLaborable[23], 2.2f);
  EXPECT_FLOAT_EQ(d.CIluLaborable[24], 0.44f);
  EXPECT_FLOAT_EQ(d.CTChDomingo[1], 17);
  EXPECT_FLOAT_EQ(d.CNRSabado[12], 100);
  EXPECT_EQ(d.AccionMes[1], "Sólo Cale");
  EXPECT_EQ(d.AccionMes[6], "Sólo Refri");
  EXPECT_EQ(d.AccionMes[9], "Sólo Refri");
  EXPECT_EQ(d.AccionMes[10], "Sólo Cale");
  float suma = 0;
  for (int h = 1; h <= 24; ++h) suma += d.CCACLaborable[h];
  EXPECT_FLOAT_EQ(suma, 100);
  for (int h = 1; h <= 24; ++h) {
    EXPECT_EQ(d.CCACE1[h], 0);
    EXPECT_EQ(d.CCACE3[h], 0);
  }
  EXPECT_EQ(d.TipoDia[1], 1);
  EXPECT_EQ(d.TipoDia[6], 2);
  EXPECT_EQ(d.TipoDia[7], 3);
  EXPECT_EQ(d.TipoDia[364], 3);
  EXPECT_EQ(d.TipoDia[365], 1);
}

TEST(PerfilUso, TerciariosPorClaseYCarga) {
  Edificio e;  // first zone of 300 m3
  ASSERT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 300);
  AplicarPerfilUso(e, "24hA");
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Ventilacion, 750);
  AplicarPerfilUso(e, "8hB");
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Ventilacion, 150);
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Lux, 50);

  AplicarPerfilUso(e, "12hB");
  DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.C1Laborable[14], 100);
  EXPECT_EQ(d.C1Laborable[15], 0);
  EXPECT_EQ(d.C1Laborable[16], 0);
  EXPECT_EQ(d.C1Laborable[17], 100);
  EXPECT_EQ(d.CTChLaborable[15], 0);
  EXPECT_EQ(d.CTChLaborable[17], 20);

  AplicarPerfilUso(e, "24hM");
  d = e.GetDatosGenerales();
  for (int h = 1; h <= 24; ++h) {
    EXPECT_EQ(d.CTRhLaborable[h], 25);
    EXPECT_EQ(d.CTRhSabado[h], (h >= 7 && h <= 14) ? 25 : 0);
    EXPECT_EQ(d.CTRhDomingo[h], 0);
  }
  EXPECT_EQ(d.AccionMes[7], "Cale+Refri");
}

TEST(PerfilUso, ResidencialTrasTerciarioConservaLosMaximos) {
  Edificio e;
  DatosGenerales d0 = e.GetDatosGenerales();
  d0.C1E4[5] = 33;  // a special day edited by the user
  d0.Qescaparates = 80;
  e.SetDatosGenerales(d0);
  AplicarPerfilUso(e, "8hM");
  AplicarPerfilUso(e, "Residencial");
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.Sensibleocupantes, 6);
  EXPECT_FLOAT_EQ(d.Latenteocupantes, 3.79f);
  EXPECT_FLOAT_EQ(d.Iluminacion, 4.5f);
  EXPECT_FLOAT_EQ(d.Equipos, 4.5f);
  EXPECT_FLOAT_EQ(d.VEII, 3);
  EXPECT_FLOAT_EQ(d.Lux, 150);
  EXPECT_FLOAT_EQ(d.VEIIMax, 8);
  EXPECT_FLOAT_EQ(d.Nm2_p, 10);
  EXPECT_EQ(d.Actividad, "Certificación");
  EXPECT_FLOAT_EQ(e.GetVentilacion().nrenovventilacion, 1.5f);
  EXPECT_FLOAT_EQ(d.Ventilacion, 450);
  EXPECT_EQ(d.Qescaparates, 0);
  EXPECT_EQ(d.C1E4[5], 33);
}

TEST(PerfilUso, CodigoDesconocidoSoloParteComun) {
  Edificio e;
  AplicarPerfilUso(e, "Residencial");
  const DatosGenerales antes = e.GetDatosGenerales();
  AplicarPerfilUso(e, "12hm");  // letter case counts
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.C1Laborable, antes.C1Laborable);
  EXPECT_EQ(d.AccionMes[1], "Cale+Refri");
  EXPECT_EQ(CodigoPerfilDeUso(15), "12hM");
  EXPECT_EQ(CodigoPerfilDeUso(2), "Residencial");
  EXPECT_EQ(CodigoPerfilDeUso(14), "24hA");
}

// --- Climate zone and pressure ------------------------------------------------

TEST(ZonaClimatica, BordesDeLasBandas) {
  struct Caso {
    const char* capital;
    int altitud;
    const char* zona;
  };
  const Caso casos[] = {
      {"Valencia", 6, "B3"},       {"Valencia", 49, "B3"},     {"Valencia", 50, "C3"},
      {"Valencia", 949, "D2"},     {"Valencia", 950, "E1"},    {"Badajoz", 399, "C4"},
      {"Badajoz", 400, "C3"},      {"Badajoz", 450, "D3"},     {"Soria", 750, "D1"},
      {"Soria", 800, "E1"},        {"León", 0, "E1"},          {"León", 3000, "E1"},
      {"Santa Cruz de Tenerife", 349, "alfa3c"}, {"Santa Cruz de Tenerife", 350, "A2c"},
      {"Santa Cruz de Tenerife", 1000, "C2c"}, {"Palmas de Gran Canaria (Las)", 350, "A2c"},
      {"Palma de Mallorca", 249, "B3c"}, {"Palma de Mallorca", 250, "C3c"}, {"Ceuta", 500, "B3c"},
      {"Melilla", 0, "A3c"},       {"Granada", -10, "A4"},     {"Granada", 1300, "E1"},
      {"Madrid", 667, "D3"},       {"Madrid", 950, "D2"},      {"Madrid", 1000, "E1"},
      {"Almería", 250, "B3"},      {"Cádiz", 600, "C2"},       {"Teruel", 450, "C2"},
      {"Teruel", 500, "D2"},       {"Bilbao", 250, "D1"},      {"Coruña (A)", 199, "C1"},
      {"Donostia-San Sebastián", 400, "E1"}, {"Castellón de la Plana/Castelló de la Plana", 600, "D2"},
      {"Pamplona/Iruña", 350, "D1"}, {"Zaragoza", 650, "E1"},  {"Capital inventada", 100, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(ZonaClimaticaDeCapital(c.capital, c.altitud), c.zona) << c.capital << " " << c.altitud;
}

TEST(ZonaClimatica, CadaCapitalTieneZonaEnSuBandaMasBaja) {
  const char* capitales[] = {
      "Albacete", "Alicante/Alacant", "Almería", "Ávila", "Badajoz", "Barcelona", "Bilbao", "Burgos", "Cáceres",
      "Cádiz", "Castellón de la Plana/Castelló de la Plana", "Ceuta", "Ciudad Real", "Córdoba", "Coruña (A)",
      "Cuenca", "Girona", "Granada", "Guadalajara", "Huelva", "Huesca", "Jaén", "León", "Lleida", "Logroño", "Lugo",
      "Madrid", "Málaga", "Melilla", "Murcia", "Ourense", "Oviedo", "Palencia", "Palma de Mallorca",
      "Pamplona/Iruña", "Pontevedra", "Salamanca", "Donostia-San Sebastián", "Santander", "Segovia", "Sevilla",
      "Soria", "Tarragona", "Teruel", "Toledo", "Valencia", "Valladolid", "Vitoria-Gasteiz", "Zamora", "Zaragoza",
      "Palmas de Gran Canaria (Las)", "Santa Cruz de Tenerife"};
  EXPECT_EQ(std::size(capitales), 52u);
  for (const char* c : capitales) {
    EXPECT_FALSE(ZonaClimaticaDeCapital(c, -300).empty()) << c;
    EXPECT_EQ(ZonaClimaticaDeCapital(c, 4000), ZonaClimaticaDeCapital(c, 1300)) << c;
  }
}

TEST(Presion, PorAltitud) {
  EXPECT_EQ(PresionTotalPorAltitud(667), 93630);
  EXPECT_EQ(PresionTotalPorAltitud(1000), 90011);
  EXPECT_EQ(PresionTotalPorAltitud(0), 101325);
}

// --- Shared routines -----------------------------------------------------------

TEST(Permeabilidad, TablaDeJuntasYMarcos) {
  EXPECT_EQ(PermeabilidadJuntaMarco(1, 2), 300);
  EXPECT_EQ(PermeabilidadJuntaMarco(1, 3), 457);
  EXPECT_EQ(PermeabilidadJuntaMarco(1, 5), 379);
  EXPECT_EQ(PermeabilidadJuntaMarco(6, 4), 139);
  EXPECT_EQ(PermeabilidadJuntaMarco(12, 7), 9);
  for (int m = 0; m <= 7; ++m) EXPECT_EQ(PermeabilidadJuntaMarco(10, m), 0);
  EXPECT_EQ(PermeabilidadJuntaMarco(0, 1), 0);
  EXPECT_EQ(PermeabilidadJuntaMarco(-1, 1), 0);
}

TEST(CoeficienteSuperficial, TablaYNombresExactos) {
  EXPECT_EQ(CoeficienteSuperficial("he", "Muros_terreno-interior"), 9999);
  EXPECT_FLOAT_EQ(CoeficienteSuperficial("hi", "Muros_exterior-interior"), 7.69f);
  EXPECT_FLOAT_EQ(CoeficienteSuperficial("he", "Forjados_interior-exterior"), 5.88f);
  EXPECT_EQ(CoeficienteSuperficial("hi", "Forjados_interior-terreno"), 9999);
  EXPECT_EQ(CoeficienteSuperficial("HE", "Muros_terreno-interior"), 0);
  EXPECT_EQ(CoeficienteSuperficial("he", "Otro"), 0);
}

TEST(TipoCerramiento, ClavesDeElemento) {
  EXPECT_EQ(TipoCerramientoDe("SueloOtro3"), "Forjados_interior-interior");
  EXPECT_EQ(TipoCerramientoDe("TechoVent2"), "Forjados_exterior-interior");
  EXPECT_EQ(TipoCerramientoDe("TechoVent1"), "Forjados_interior-interior");
  EXPECT_EQ(TipoCerramientoDe("MuroTerr2"), "Muros_terreno-interior");
  EXPECT_EQ(TipoCerramientoDe("SueloExt2"), "Forjados_interior-exterior");
  EXPECT_EQ(TipoCerramientoDe("SueloTerr3"), "Forjados_interior-terreno");
  EXPECT_EQ(TipoCerramientoDe("MuroExt9"), "Muros_exterior-interior");
  EXPECT_EQ(TipoCerramientoDe("MuroOtro4"), "");
  EXPECT_EQ(TipoCerramientoDe(""), "");
}

}  // namespace
}  // namespace principal
