// The sections of the project writer, each with its worked examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "app/model/version.h"
#include "escritor_prueba.h"
#include "resultados_prueba.h"

namespace prueba_escritor {
namespace {

// --- Frame -------------------------------------------------------------------------

TEST(Marco, UnVordaPorEdificioConSusSeccionesEnOrden) {
  Entorno en;
  en.Gestor().CrearMejora("Mejora_1");
  en.Gestor().CrearMejora("Mejora_2");
  ObstaculosRemotos o;
  o.Sur_Distancia = 15;
  en.Edif("Mejora_1").SetObstaculosRemotos(o);
  ConDatosGenerales(en.Edif("Mejora_2"), [](DatosGenerales& d) { d.Edificio_Titulo = "Segunda"; });
  // Mejora_2 came in with "Añadir"; Mejora_1 is a variant.
  en.Edif("Mejora_2").MarcarAnadido(true);
  en.Gestor().ActivarEdificio("Mejora_2");
  XMLNode raiz = en.Escribir();
  XMLNode dp = raiz.getChildNode("DatosPersonalizados");
  ASSERT_EQ(dp.nChildNode(), 3);
  const std::vector<std::string> sinObstaculos = {
      "Version",         "RevisionCalculo", "EdificioAnadido", "Datos_Generales", "DatosCertificado",
      "DatosCertificador", "Definicion", "SeleccionMedidasMejora", "Datos_Uso", "Datos_Globales", "Puentes_Termicos",
      "Cubiertas",       "Muros",           "Suelos",          "Huecos",          "Capas_materiales",
      "Composiciones",   "Instalaciones"};
  // The variant names its base.
  std::vector<std::string> conObstaculos = sinObstaculos;
  conObstaculos.insert(conObstaculos.begin() + 9, "Obstaculos_remotos");
  conObstaculos.insert(conObstaculos.begin() + 3, "EdificioBase");
  EXPECT_EQ(Nombres(Vorda(raiz, 0)), sinObstaculos);
  EXPECT_EQ(Nombres(Vorda(raiz, 1)), conObstaculos);
  EXPECT_EQ(Nombres(Vorda(raiz, 2)), sinObstaculos);
  EXPECT_EQ(Valor(Vorda(raiz, 1), "EdificioBase"), "Viejo");
  EXPECT_EQ(Valor(Vorda(raiz, 0), "RevisionCalculo"), std::to_string(version::kRevisionCalculo));
  EXPECT_EQ(Valor(Vorda(raiz, 0), "Version"), "VORDA 2026.09.30");
  EXPECT_EQ(Valor(Vorda(raiz, 0), "EdificioAnadido"), "NO");
  EXPECT_EQ(Valor(Vorda(raiz, 1), "EdificioAnadido"), "NO");
  EXPECT_EQ(Valor(Vorda(raiz, 2), "EdificioAnadido"), "SI");
  EXPECT_EQ(Valor(Seccion(raiz, "Datos_Generales", 2), "Edificio_Titulo"), "Segunda");
  // The pictures go with the first building only, as the last children of its general data.
  const auto generales = Nombres(Seccion(raiz, "Datos_Generales", 0));
  EXPECT_EQ(generales[generales.size() - 2], "Imagen");
  EXPECT_EQ(generales.back(), "Plano");
  EXPECT_TRUE(Seccion(raiz, "Datos_Generales", 1).getChildNode("Imagen").isEmpty());
  // The building active at the call is active again.
  EXPECT_TRUE(en.Gestor().EsActivo("Mejora_2"));
  EXPECT_TRUE(en.host.mensajes.empty());
}

// --- General data --------------------------------------------------------------------

TEST(DatosGenerales, EjemplosDeLasHojas) {
  Entorno en;
  Localizacion l = en.Activo().GetLocalizacion();
  l.latitud = 39.4667f;
  l.Pt = 101325;
  l.asnm = 667;
  l.mesmin = 6;
  l.mesmax = 9;
  l.Provincia = "Sevilla";
  en.Activo().SetLocalizacion(l);
  ConDatosGenerales(en.Activo(), [](DatosGenerales& d) {
    d.PerfilUso = 7;
    d.Uso = "Docente";
    d.GradoProteccion = "Integral";
    d.Certificador_Provincia = "Narnia";
  });
  en.ventana.PonerFilas("SGCatastro", 3);
  en.ventana.PonerCelda("SGCatastro", 0, 1, "P1");
  en.ventana.PonerCelda("SGCatastro", 2, 2, "T2");
  en.ventana.PonerMarcado("CBZonaclimatica", true);
  XMLNode d = Seccion(en.Escribir(), "Datos_Generales");
  EXPECT_EQ(Valor(d, "latitud"), "39,46670");
  EXPECT_EQ(Valor(d, "Pt"), "101325");
  EXPECT_EQ(Valor(d, "asnm"), "667");
  EXPECT_EQ(Valor(d, "mesmin"), "6");
  EXPECT_EQ(Valor(d, "mesmax"), "9");
  EXPECT_EQ(Valor(d, "Fecha"), "03/02/2026");
  EXPECT_EQ(Valor(d, "Cambio_zona_temperatura"), "SI");
  EXPECT_EQ(Valor(d, "ComunidadAutonoma"), "Andalucía");
  EXPECT_EQ(TextoDe(d, "NumUnidadesUso"), "1");
  // A tertiary use twice: after PerfilUso and after GradoProteccion.
  ASSERT_EQ(d.nChildNode("Uso"), 2);
  EXPECT_EQ(d.getChildNode("Uso", 0).getAttribute("name"), std::string("Docente"));
  EXPECT_EQ(d.getChildNode("Uso", 1).getAttribute("name"), std::string("Docente"));
  const auto nombres = Nombres(d);
  EXPECT_EQ(*(std::find(nombres.begin(), nombres.end(), "PerfilUso") + 1), "Uso");
  EXPECT_EQ(*(std::find(nombres.begin(), nombres.end(), "GradoProteccion") + 1), "Uso");
  // Cadastral rows as the grid holds them, empty cells included.
  XMLNode r = d.getChildNode("ReferenciasCatastrales");
  EXPECT_EQ(Nombres(r), (std::vector<std::string>{"Registro", "Ref", "Ref"}));
  EXPECT_EQ(Valor(r.getChildNode("Ref", 0), "Parcela"), "P1");
  EXPECT_EQ(Valor(r.getChildNode("Ref", 1), "Parte"), "T2");
  EXPECT_EQ(Valor(r.getChildNode("Ref", 1), "Parcela"), "");
  // "Integral" with only the heading row: the group, empty.
  EXPECT_FALSE(d.getChildNode("ElementosInalterables").isEmpty());
  EXPECT_EQ(d.getChildNode("ElementosInalterables").nChildNode(), 0);
  // The certifier's community of a province the table lacks: empty text.
  XMLNode c = Seccion(en.Escribir(), "DatosCertificador");
  EXPECT_EQ(TextoDe(c, "Certificador_ComunidadAutonoma"), "");
  EXPECT_EQ(c.getChildNode("Certificador_ComunidadAutonoma").nAttribute(), 0);
}

TEST(DatosGenerales, UnidadesDeUsoYUsoResidencial) {
  struct Caso {
    int perfil;
    std::array<int, 6> viviendas;
    const char* unidades;
  };
  const Caso casos[] = {{1, {10, 4, 0, 0, 2, 0}, "16"}, {1, {0, 0, 0, 0, 0, 0}, "0"}, {2, {10, 4, 0, 0, 2, 0}, "1"},
                        {0, {3, 0, 0, 0, 0, 0}, "1"}};
  for (const Caso& c : casos) {
    Entorno en;
    ConDatosGenerales(en.Activo(), [&](DatosGenerales& d) { d.PerfilUso = c.perfil; });
    ConVentilacion(en.Activo(), [&](Ventilacion& v) { v.N_viviendas = c.viviendas; });
    XMLNode d = Seccion(en.Escribir(), "Datos_Generales");
    EXPECT_EQ(TextoDe(d, "NumUnidadesUso"), c.unidades) << c.perfil;
    EXPECT_EQ(d.getChildNode("NumUnidadesUso").nAttribute(), 0);
    ASSERT_EQ(d.nChildNode("Uso"), 1);
    EXPECT_EQ(Valor(d, "Uso"), "ResidencialPrivado");
    EXPECT_TRUE(d.getChildNode("ElementosInalterables").isEmpty() == (en.Activo().GetDatosGenerales().GradoProteccion == "Ninguna"));
  }
}

TEST(DatosGenerales, FechaQueNoEsFechaSeEscribeVacia) {
  // A picker without a date gives an empty value, which the reader accepts.
  Entorno en;
  en.ventana.PonerTexto("DateTimePicker1", "");
  EXPECT_EQ(Valor(Seccion(en.Escribir(), "Datos_Generales"), "Fecha"), "");
  en.ventana.PonerTexto("DateTimePicker1", "3/7/2025");
  XMLNode raiz = en.Escribir();
  EXPECT_EQ(Valor(Seccion(raiz, "Datos_Generales"), "Fecha"), "03/07/2025");
  EXPECT_EQ(TextoDe(Seccion(raiz, "DatosCertificado"), "FechaCalificacion"), "03/07/2025");
}

TEST(DatosCertificado, EscalaProcedimientoYFechas) {
  const std::pair<int, const char*> escalas[] = {
      {0, "ViviendaUnifamiliar"}, {1, "ViviendaBloque"}, {2, "ViviendaBloque"}, {3, "Terciario"}, {15, "Terciario"}};
  for (const auto& [perfil, escala] : escalas) {
    Entorno en;
    ConDatosGenerales(en.Activo(), [&](DatosGenerales& d) {
      d.PerfilUso = perfil;
      d.TipoCertificado = "Existente";
      d.Certificador_Provincia = "Madrid";
      d.Certificador_Movil = "600";
    });
    XMLNode raiz = en.Escribir();
    XMLNode c = Seccion(raiz, "DatosCertificado");
    EXPECT_EQ(TextoDe(c, "Escala"), escala) << perfil;
    EXPECT_EQ(TextoDe(c, "TipoCertificado"), "Existente");
    EXPECT_EQ(c.getChildNode("TipoCertificado").nAttribute(), 0);
    EXPECT_EQ(Nombres(c.getChildNode("Procedimiento")), (std::vector<std::string>{"Nombre", "Version"}));
    EXPECT_EQ(TextoDe(c.getChildNode("Procedimiento"), "Nombre"), "VORDA");
    EXPECT_EQ(TextoDe(c.getChildNode("Procedimiento"), "Version"), "2026.09.30");
    EXPECT_EQ(TextoDe(c, "FechaGeneracion"), "14/05/2026");
    EXPECT_EQ(TextoDe(c, "FechaCalificacion"), "03/02/2026");
    XMLNode r = Seccion(raiz, "DatosCertificador");
    EXPECT_EQ(TextoDe(r, "Certificador_ComunidadAutonoma"), "Comunidad de Madrid");
    EXPECT_EQ(Valor(r, "Telefono"), "600");
    EXPECT_EQ(Nombres(r), (std::vector<std::string>{"NombreApellidos", "Nif", "RazonSocial", "NifEntidad", "Domicilio",
                                                   "Municipio", "CodigoPostal", "Certificador_Provincia",
                                                   "Certificador_ComunidadAutonoma", "Email", "Telefono",
                                                   "Titulacion"}));
  }
}

// --- Definition ------------------------------------------------------------------------

TEST(Definicion, MemosFechasYBandas) {
  Entorno en;
  ConDatosGenerales(en.Activo(), [](DatosGenerales& d) {
    d.Memo[2][0] = "Primera";
    d.Memo[2][4] = "Quinta";
    d.Memo[5].fill("x");
    d.NumeroVisitas = 2;
    d.FechaVisita1 = "";
    d.FechaVisita2 = "1 de enero";
    d.Coste = 6;
    d.PlazoAmortizacion = 0;
    d.CBRuido = true;
    d.CBUsoIntervencion = true;
  });
  XMLNode d = Seccion(en.Escribir(), "Definicion");
  EXPECT_EQ(d.getChildNode("Memo0").nChildNode(), 0);
  XMLNode m2 = d.getChildNode("Memo2");
  ASSERT_EQ(m2.nChildNode("Linea"), 5);
  EXPECT_EQ(m2.getChildNode("Linea", 0).getAttribute("name"), std::string("Primera"));
  EXPECT_EQ(m2.getChildNode("Linea", 1).getAttribute("name"), std::string(""));
  EXPECT_EQ(m2.getChildNode("Linea", 4).getAttribute("name"), std::string("Quinta"));
  EXPECT_EQ(d.getChildNode("Memo5").nChildNode(), 40);
  EXPECT_EQ(Valor(d, "NumeroVisitas"), "2");
  // A visit nobody dated stays without a date (not the day of the save).
  EXPECT_EQ(Valor(d, "FechaVisita1"), "");
  EXPECT_EQ(Valor(d, "FechaVisita3"), "");
  EXPECT_EQ(Valor(d, "FechaObservacion1"), "");
  EXPECT_EQ(Valor(d, "FechaVisita2"), "1 de enero");
  EXPECT_EQ(en.Activo().GetDatosGenerales().FechaVisita1, "");
  EXPECT_EQ(Valor(d, "Coste"), ">100000");
  EXPECT_EQ(Valor(d, "PlazoAmortizacion"), "<5");
  EXPECT_EQ(Valor(d.getChildNode("CondicionesMejora"), "CBRuido"), "Si");
  EXPECT_EQ(Valor(d.getChildNode("CondicionesMejora"), "CBConfort"), "No");
  EXPECT_EQ(Valor(d.getChildNode("Intervenciones"), "CBUsoIntervencion"), "Si");
  EXPECT_EQ(d.getChildNode("Intervenciones").nChildNode(), 13);
}

// --- Measure selection ----------------------------------------------------------------

TEST(SeleccionMedidas, ValoresComoSeGuardan) {
  Entorno en;
  EstudioModificaciones est = en.Activo().GetEstudioModificaciones();
  est.Seleccionada()[3] = 1;
  est.precio()[3] = 1200.8f;
  est.amortizacion()[3] = 7.5f;
  est.Seleccionada()[48] = 1;
  est.precio()[101] = 1500;
  en.Activo().SetEstudioModificaciones(est);
  XMLNode s = Seccion(en.Escribir(), "SeleccionMedidasMejora");
  ASSERT_EQ(s.nChildNode(), 3);
  XMLNode m = s.getChildNode(0);
  EXPECT_EQ(std::string(m.getName()), "Medida");
  EXPECT_EQ(m.getAttribute("name"), std::string("3"));
  EXPECT_EQ(m.getAttribute("seleccionada"), std::string("1"));
  EXPECT_EQ(m.getAttribute("precio"), std::string("1200.8"));
  EXPECT_EQ(m.getAttribute("amortizacion"), std::string("7.5"));
  EXPECT_EQ(s.getChildNode(1).getAttribute("name"), std::string("48"));
  EXPECT_EQ(s.getChildNode(2).getAttribute("name"), std::string("101"));
  EXPECT_EQ(s.getChildNode(2).getAttribute("seleccionada"), std::string("0"));
  EXPECT_EQ(s.getChildNode(2).getAttribute("precio"), std::string("1500"));
}

TEST(SeleccionMedidas, SinSeleccionElGrupoVacioYSeLeeSinNada) {
  Entorno en;
  XMLNode raiz = en.Escribir();
  XMLNode s = Seccion(raiz, "SeleccionMedidasMejora");
  EXPECT_FALSE(s.isEmpty());
  EXPECT_EQ(s.nChildNode(), 0);
  const std::string f = en.EscribirFichero("vacia.xml");
  EstudioModificaciones est = en.Activo().GetEstudioModificaciones();
  est.Seleccionada()[3] = 1;  // the open replaces the project: nothing of this survives
  en.Activo().SetEstudioModificaciones(est);
  ASSERT_TRUE(en.Abrir(f));
  const EstudioModificaciones leido = en.Activo().GetEstudioModificaciones();
  for (int i = 0; i < EstudioModificaciones::NumMedidas; ++i) EXPECT_EQ(leido.Seleccionada()[i], 0.0f) << i;
}

TEST(SeleccionMedidas, LoGuardadoSeLeeIgual) {
  Entorno en;
  EstudioModificaciones est = en.Activo().GetEstudioModificaciones();
  // Marks with and without amounts, the heat-recovery measures, a cost that a
  // single holds only approximately, an amount of an unmarked measure.
  for (int n : {3, 48, 49, 50, 101}) est.Seleccionada()[static_cast<std::size_t>(n)] = 1;
  est.precio()[3] = 6.3f;
  est.amortizacion()[3] = 12.25f;
  est.precio()[49] = 2000;
  est.amortizacion()[50] = 0.1f;
  est.precio()[61] = 450.5f;
  en.Activo().SetEstudioModificaciones(est);
  const std::string f = en.EscribirFichero("seleccion.xml");
  en.Activo().SetEstudioModificaciones(EstudioModificaciones{});
  ASSERT_TRUE(en.Abrir(f));
  const EstudioModificaciones leido = en.Activo().GetEstudioModificaciones();
  EXPECT_EQ(leido.Seleccionada(), est.Seleccionada());
  EXPECT_EQ(leido.precio(), est.precio());
  EXPECT_EQ(leido.amortizacion(), est.amortizacion());
}

// --- Use data ----------------------------------------------------------------------------

TEST(DatosUso, FormasDeLosNumerosHorariosYCalendario) {
  Entorno en;
  ConDatosGenerales(en.Activo(), [](DatosGenerales& d) {
    d.Ventilacion = 120.4f;
    d.Teminrec = 15;
    d.RendVentToma = 0.6f;
    d.WRecuperadorr = 2000.0f * 1250 / 3600;  // as the systems window sizes it
    d.C1Laborable[1] = 21.5f;
    d.CTChE6[24] = -1;
    d.TipoDia[60] = 2;
    d.TipoDia[365] = 9;
    d.AccionMes[12] = "Cale+Refri";
  });
  XMLNode u = Seccion(en.Escribir(), "Datos_Uso");
  // The design flow with every digit it holds (its field's whole number
  // would be another flow on reopening).
  EXPECT_EQ(u.getChildNode("Valores_Maximos").getAttribute("Ventilacion"), std::string("120,4"));
  XMLNode varios = u.getChildNode("Varios");
  EXPECT_EQ(varios.getAttribute("Teminrec"), std::string("15,0"));
  EXPECT_EQ(varios.getAttribute("RendVentToma"), std::string("0,60"));
  // The by-pass fans' power with every digit: read back, the same float.
  std::string w = varios.getAttribute("WRecuperadorr");
  EXPECT_EQ(w.substr(0, 8), "694,4444") << w;
  std::replace(w.begin(), w.end(), ',', '.');
  EXPECT_EQ(std::stof(w), 2000.0f * 1250 / 3600);
  EXPECT_EQ(varios.nAttribute(), 19);
  EXPECT_EQ(u.getChildNode("Iluminacion").nAttribute(), 6);
  EXPECT_EQ(u.getChildNode("C1Laborable").getAttribute("C1"), std::string("21,50"));
  EXPECT_EQ(u.getChildNode("CTChE6").getAttribute("C24"), std::string("-1,00"));
  EXPECT_EQ(u.getChildNode("CTChE6").nAttribute(), 24);
  EXPECT_EQ(u.getChildNode("C1Laborable").getAttributeAt(0).name, std::string("C1"));
  EXPECT_EQ(u.getChildNode("Febrero").nAttribute(), 28);
  EXPECT_EQ(u.getChildNode("Marzo").getAttribute("C1"), std::string("2,00"));  // day 60
  EXPECT_EQ(u.getChildNode("Diciembre").getAttribute("C31"), std::string("9,00"));
  EXPECT_EQ(u.getChildNode("AccionMes").nAttribute(), 12);
  EXPECT_EQ(u.getChildNode("AccionMes").getAttribute("C12"), std::string("Cale+Refri"));
  // 8 kinds × 9 day kinds, in file order.
  const auto nombres = Nombres(u);
  EXPECT_EQ(nombres[4], "C1Laborable");
  EXPECT_EQ(nombres[4 + 36], "CNRLaborable");
  EXPECT_EQ(nombres[4 + 45], "CTRhLaborable");
  EXPECT_EQ(nombres[4 + 71], "CCACE6");
  EXPECT_EQ(nombres[4 + 72], "Enero");
  EXPECT_EQ(nombres.back(), "AccionMes");
}

// --- Remote obstacles --------------------------------------------------------------------

TEST(ObstaculosRemotos, SoloLosParesConAlgunValor) {
  struct Caso {
    std::array<float, 10> valores;
    std::vector<std::string> hojas;  // name=value
  };
  const Caso casos[] = {
      {{0, 0, 0, 0, 0, 15, 0, 0, 0, 0}, {"Sur_Altura=0,00", "Sur_Distancia=15,00"}},
      {{8.256f, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"Oeste_Altura=8,256", "Oeste_Distancia=0,00"}},
      {{0, 0, 0, 0, 0, 0, -2, 5, 0, 0}, {"SurEste_Altura=-2,00", "SurEste_Distancia=5,00"}},
      {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
  };
  for (const Caso& c : casos) {
    Entorno en;
    ObstaculosRemotos o;
    for (int i = 0; i < 10; ++i) o[i] = c.valores[static_cast<std::size_t>(i)];
    en.Activo().SetObstaculosRemotos(o);
    XMLNode s = Seccion(en.Escribir(), "Obstaculos_remotos");
    EXPECT_EQ(s.isEmpty(), c.hojas.empty());
    std::vector<std::string> hojas;
    for (int i = 0; i < s.nChildNode(); ++i)
      hojas.push_back(std::string(s.getChildNode(i).getName()) + "=" + s.getChildNode(i).getAttribute("name"));
    EXPECT_EQ(hojas, c.hojas);
  }
}

// --- Global data ---------------------------------------------------------------------------

// The exchange section states the daily figure the run uses; the systems
// section keeps the final figure only as it was set.
TEST(DatosGlobales, LaCifraDiariaUsadaYLaFijada) {
  struct Caso {
    const char* nombre;
    float final;
    const char* global;
    const char* consumo;
  };
  // A block of 10 dwellings of 2 double bedrooms: 30 people × 28 litres × 0,95.
  for (const Caso& c : {Caso{"sin cifra final", 0, "798.00", "0,00"}, Caso{"6000 fijados", 6000, "6000.00", "6000,00"},
                        Caso{"50 fijados", 50, "50.00", "50,00"}}) {
    SCOPED_TRACE(c.nombre);
    Entorno en;
    ConVentilacion(en.Activo(), [](Ventilacion& v) {
      v.N_viviendas = {10, 0, 0, 0, 0, 0};
      v.N_dormitorios_dobles[0] = 2;
      v.UltimaTipologia = 0;
    });
    ConDatosGenerales(en.Activo(), [&](DatosGenerales& d) {
      d.PerfilUso = 1;
      d.DemandaDiariaAcs = c.final;
    });
    XMLNode g = Seccion(en.Escribir(), "Datos_Globales").getChildNode("Modelo").getChildNode("Global");
    EXPECT_EQ(TextoDe(g, "DemandaDiariaAcs"), c.global);
    EXPECT_EQ(Valor(Seccion(en.Escribir(), "Instalaciones"), "ConsumoAgua_litros_dia"), c.consumo);
  }
}

// The zone's floor and volume with one decimal when it holds them, with
// every digit the float holds otherwise (the shortest text that reads back
// as the same float): what a file gave is written as it was rated.
TEST(DatosGlobales, SueloYVolumenConTodasSusCifras) {
  struct Caso {
    float valor;
    const char* escrito;
  };
  for (const Caso& c : {Caso{100, "100,0"}, Caso{270.5f, "270,5"}, Caso{1945.35f, "1945,35"},
                        Caso{257.85f, "257,85"}, Caso{123.456f, "123,456"}}) {
    SCOPED_TRACE(c.escrito);
    Entorno en;
    Recinto& z = *en.Activo().GetRecinto(0);
    z.Suelo_habitable_m2 = c.valor;
    z.Volumen_total_m3 = c.valor;  // 1 m high, inside every range
    XMLNode d = Seccion(en.Escribir(), "Datos_Globales");
    EXPECT_EQ(Valor(d, "Suelo_habitable_m2"), c.escrito);
    EXPECT_EQ(Valor(d, "Volumen_total_m3"), c.escrito);
  }
}

TEST(DatosGlobales, HojasModeloYEspacio) {
  Entorno en;
  Recinto& z = *en.Activo().GetRecinto(0);
  z.Suelo_habitable_m2 = 100;
  z.Volumen_total_m3 = 300;
  ConVentilacion(en.Activo(), [](Ventilacion& v) {
    v.nrenovventilacion = 0.63f;
    v.IntercambioAire = 1.25f;
    v.UltimaTipologia = 0;
  });
  ConDatosGenerales(en.Activo(), [](DatosGenerales& d) {
    d.PerfilUso = 4;
    d.EPotIluMax = 10;
    d.Lux = 500;
    d.Tipon50 = "Medido";
    d.Valorn50 = 3.5f;
    d.DemandaDiariaAcs = 234.567f;
    d.TipoCertificado = "ObraNuevaConstruccion";
  });
  // Without a run no largest air change is written; with one, its figure.
  EXPECT_EQ(TextoDe(Seccion(en.Escribir(), "Datos_Globales").getChildNode("Modelo").getChildNode("Global"),
                    "IntercambioAire"),
            "");
  DarResultados(en.Activo());
  XMLNode d = Seccion(en.Escribir(), "Datos_Globales");
  EXPECT_EQ(Valor(d, "Suelo_habitable_m2"), "100,0");
  EXPECT_EQ(Valor(d, "Volumen_total_m3"), "300,0");
  EXPECT_EQ(Valor(d, "nrenovventilacion"), "0,63");
  EXPECT_EQ(d.getChildNode("Tipologias").nChildNode(), 1);
  XMLNode g = d.getChildNode("Modelo").getChildNode("Global");
  EXPECT_EQ(TextoDe(g, "DemandaDiariaAcs"), "234.57");
  EXPECT_EQ(TextoDe(g, "VentilacionDiseno"), "0.63");
  EXPECT_EQ(TextoDe(g, "N50Ensayo"), "3.50");
  EXPECT_EQ(TextoDe(g, "IntercambioAire"), "1.25");
  EXPECT_EQ(TextoDe(g, "PermeabilidadOpacos"), "16");
  XMLNode e = d.getChildNode("Modelo").getChildNode("Espacios").getChildNode("Espacio");
  EXPECT_EQ(TextoDe(e, "PerfilUso"), "noresidencial-8h-media");
  EXPECT_EQ(TextoDe(e, "IluminacionPotenciaInstalada"), "10.00");
  EXPECT_EQ(TextoDe(e, "IluminanciaMedia"), "500.00");
  EXPECT_EQ(TextoDe(e, "Veei"), "2.00");
  EXPECT_EQ(TextoDe(e, "TieneCal"), "No");
  EXPECT_EQ(TextoDe(e, "TieneRef"), "No");
}

TEST(DatosGlobales, ResidencialYPerfiles) {
  const std::pair<int, const char*> perfiles[] = {{0, "residencial-24h-baja"}, {2, "residencial-24h-baja"},
                                                  {3, "noresidencial-8h-baja"}, {14, "noresidencial-24h-alta"},
                                                  {15, "perfildeusuario0"}, {16, ""}};
  for (const auto& [perfil, texto] : perfiles) {
    Entorno en;
    ConDatosGenerales(en.Activo(), [&](DatosGenerales& d) {
      d.PerfilUso = perfil;
      d.Tipon50 = "Teorico";
      d.Valorn50 = 7;
      d.Lux = 300;
      d.EPotIluMax = 9;
    });
    XMLNode m = Seccion(en.Escribir(), "Datos_Globales").getChildNode("Modelo");
    XMLNode e = m.getChildNode("Espacios").getChildNode("Espacio");
    EXPECT_EQ(TextoDe(e, "PerfilUso"), texto) << perfil;
    EXPECT_EQ(e.getChildNode("IluminanciaMedia").isEmpty(), perfil < 3) << perfil;
    EXPECT_EQ(TextoDe(e, "Veei"), perfil < 3 ? "1.65" : "3.00") << perfil;
    EXPECT_FALSE(m.getChildNode("Global").getChildNode("N50Ensayo").isEmpty());
    EXPECT_EQ(TextoDe(m.getChildNode("Global"), "N50Ensayo"), "");
    if (perfil < 3) {
      EXPECT_EQ(TextoDe(m.getChildNode("Global"), "CargaInternaMedia"), "4.81");
    }
    EXPECT_EQ(TextoDe(m.getChildNode("Global"), "PermeabilidadOpacos"), "16");  // a new building's certificate type
  }
}

TEST(DatosGlobales, CalefaccionYRefrigeracionPorServicio) {
  struct Caso {
    std::vector<const char*> servicios;
    const char* cal;
    const char* ref;
  };
  const Caso casos[] = {{{}, "No", "No"},
                        {{"ACS"}, "No", "No"},
                        {{"Calefaccion+Refrigeracion"}, "Si", "Si"},
                        {{"ACS+Calefaccion", "Refrigeracion"}, "Si", "Si"},
                        {{"Calefaccion"}, "Si", "No"},
                        {{"ACS+Calefaccion+Refrigeracion"}, "Si", "Si"}};
  for (const Caso& c : casos) {
    Entorno en;
    for (const char* s : c.servicios) en.Activo().AnadirSistemaResidencial(new SistemaResidencial("S", 1, 1, 1, s));
    XMLNode e =
        Seccion(en.Escribir(), "Datos_Globales").getChildNode("Modelo").getChildNode("Espacios").getChildNode("Espacio");
    EXPECT_EQ(TextoDe(e, "TieneCal"), c.cal) << c.servicios.size();
    EXPECT_EQ(TextoDe(e, "TieneRef"), c.ref) << c.servicios.size();
  }
}

TEST(DatosGlobales, PermeabilidadPorTipoDeCertificado) {
  const std::pair<const char*, const char*> casos[] = {{"ProyectoNuevaConstruccion", "16"},
                                                       {"ObraNuevaConstruccion", "16"},
                                                       {"Existente", "29"},
                                                       {"ProyectoReforma", "29"},
                                                       {"ObraAmpliacion", "29"}};
  for (const auto& [tipo, valor] : casos) {
    Entorno en;
    ConDatosGenerales(en.Activo(), [&](DatosGenerales& d) { d.TipoCertificado = tipo; });
    XMLNode g = Seccion(en.Escribir(), "Datos_Globales").getChildNode("Modelo").getChildNode("Global");
    EXPECT_EQ(TextoDe(g, "PermeabilidadOpacos"), valor) << tipo;
  }
}

TEST(DatosGlobales, SinIluminanciaVeeiCero) {
  // A tertiary building without illuminance writes 0.00, never INF or NAN.
  Entorno en;
  ConDatosGenerales(en.Activo(), [](DatosGenerales& d) {
    d.PerfilUso = 5;
    d.Lux = 0;
    d.EPotIluMax = 10;
  });
  XMLNode e =
      Seccion(en.Escribir(), "Datos_Globales").getChildNode("Modelo").getChildNode("Espacios").getChildNode("Espacio");
  EXPECT_EQ(TextoDe(e, "Veei"), "0.00");
}

TEST(DatosGlobales, TipologiasComoMucho6) {
  for (int ultima : {-1, 0, 5, 7}) {
    Entorno en;
    ConVentilacion(en.Activo(), [&](Ventilacion& v) {
      v.UltimaTipologia = ultima;
      v.N_viviendas = {1, 2, 3, 4, 5, 6};
    });
    XMLNode t = Seccion(en.Escribir(), "Datos_Globales").getChildNode("Tipologias");
    EXPECT_EQ(t.nChildNode(), std::clamp(ultima + 1, 0, 6)) << ultima;
    if (t.nChildNode() > 0) {
      EXPECT_EQ(Valor(t.getChildNode(t.nChildNode() - 1), "N_viviendas"), std::to_string(t.nChildNode()));
    }
  }
}

// --- Thermal bridges --------------------------------------------------------------------------

// Factors and transmittances with two decimals, or with every digit they
// hold: the third decimal of a temperature factor the code's tables give,
// a transmittance typed finer.
TEST(PuentesTermicos, FactorDeTablaConTresDecimales) {
  Entorno en;
  ConConstruccion(en.Activo(), [&](Construccion& k) {
    k.fi_Puentes_pilares = 0.644f;
    k.fi_Puentes_forjados = 0.64f;
    k.fi_Puentes_ventanas = 0.7f;
    k.U_L_Puentes_pilares = 0.456f;
  });
  XMLNode p = Seccion(en.Escribir(), "Puentes_Termicos");
  EXPECT_EQ(Valor(p, "fi_Puentes_pilares"), "0,644");
  EXPECT_EQ(Valor(p, "fi_Puentes_forjados"), "0,64");
  EXPECT_EQ(Valor(p, "fi_Puentes_ventanas"), "0,70");
  EXPECT_EQ(Valor(p, "U_L_Puentes_pilares"), "0,456");
}

TEST(PuentesTermicos, TextosDeLasTablas) {
  struct Caso {
    int definicion, pilares, existencia, ventanas, higrometria;
    const char* def;
    const char* pil;
    const char* exi;
    const char* ven;
    const char* clase;
  };
  const Caso casos[] = {
      {4, 3, 1, 0, 2, "Dar valores", "Sin pilares", "Sin pilares", "Sin aislamiento", "5"},
      {5, 0, 0, 2, 0, "Lider", "Pilares no aislados", "Con pilares", "Aislamiento sin contacto marco", "3"},
      {3, 9, 2, -1, 1, "<sin name>", "<sin name>", "<sin name>", "<sin name>", "4"},
  };
  for (const Caso& c : casos) {
    Entorno en;
    ConConstruccion(en.Activo(), [&](Construccion& k) {
      k.Def_Puentes_termicos = c.definicion;
      k.Def_Puentes_termicos_pilares = c.pilares;
      k.Existencia_pilares = c.existencia;
      k.Def_Puentes_termicos_ventanas = c.ventanas;
      k.Clase_de_higrometria = c.higrometria;
      k.U_L_Puentes_ventanas = 0.456f;
    });
    XMLNode p = Seccion(en.Escribir(), "Puentes_Termicos");
    EXPECT_EQ(p.nChildNode(), 34);
    EXPECT_EQ(Valor(p, "Def_Puentes_termicos"), c.def);
    EXPECT_EQ(Valor(p, "Def_Puentes_termicos_pilares"), c.pil);
    EXPECT_EQ(Valor(p, "Existencia_pilares"), c.exi);
    EXPECT_EQ(Valor(p, "Def_Puentes_termicos_ventanas"), c.ven);
    EXPECT_EQ(Valor(p, "Clase_de_higrometria"), c.clase);
    EXPECT_EQ(Valor(p, "U_L_Puentes_ventanas"), "0,456");
    EXPECT_EQ(Valor(p, "Espesor_forjado"), "0,20");
    EXPECT_EQ(Valor(p, "Anchura_pilar"), "0,30");
  }
}

// --- Roofs, walls, floors ----------------------------------------------------------------------

TEST(Envolvente, EntradasPorTipoColorYCodigos) {
  Entorno en;
  ConConstruccion(en.Activo(), [](Construccion& c) {
    c.CubiertasHz = 5;
    c.CubiertasIncl = -1;
    c.CubiertasOtras = 1;
    c.NColorCubiertasExt = 1;
    c.NColorMurosExt = 7;
    c.Renovacion_Buhardilla = {1, 7};
    c.MurosExt = 4;
    c.MurosOtros = 1;
    c.Orientacion_Otro_Local = {3, 9};
    c.Renovacion_Otro_Local = {1, -2};
    c.Profundidad_muro_enterrado_m = {2.5f, 1};
    c.SuelosTerreno = 0;
    c.SuelosOtros = 3;
    c.Profundidad_suelo_enterrado_m[0] = 0.8f;
  });
  Recinto& z = *en.Activo().GetRecinto(0);
  z.Cubierta_horiz_sol_m2[2] = 12.34f;
  z.RCubiertaExt3Reh = 1;
  en.Activo().GetComposicion(16)->U = 0.456f;
  // The roof of type 3 has area: with a U of 0 the building would be
  // refused for it, and its areas kept with every digit.
  en.Activo().GetComposicion(17)->U = 0.5f;
  // Calculated: every entry carries its code-method U values.
  DarResultados(en.Activo());
  XMLNode raiz = en.Escribir();
  XMLNode cub = Seccion(raiz, "Cubiertas");
  XMLNode color = cub.getChildNode("NColorCubiertasExt");
  EXPECT_EQ(color.getAttribute("name"), std::string("1"));
  EXPECT_EQ(Valor(color, "AbsortividadCubiertasExt"), "0,70");
  ASSERT_EQ(cub.getChildNode("CubiertasHz").nChildNode(), 3);
  XMLNode hz3 = cub.getChildNode("CubiertasHz").getChildNode(2);
  // An area with every digit it holds, past its field's one decimal.
  EXPECT_EQ(Valor(hz3, "Cubierta_horiz_sol_m2"), "12,34");
  EXPECT_EQ(Valor(hz3, "RCubiertaExt3Reh"), "1");
  EXPECT_EQ(Valor(cub.getChildNode("CubiertasHz").getChildNode(1), "U_Cubierta_horiz_sol_W_m2K"), "0,456");
  EXPECT_FALSE(cub.getChildNode("CubiertasIncl").isEmpty());
  EXPECT_EQ(cub.getChildNode("CubiertasIncl").nChildNode(), 0);
  XMLNode otras = cub.getChildNode("CubiertasOtras");
  ASSERT_EQ(otras.nChildNode(), 2);
  EXPECT_EQ(Valor(otras.getChildNode(0), "Renovacion_Buhardilla"), "renovh=05");
  EXPECT_EQ(Valor(otras.getChildNode(1), "Renovacion_Buhardilla"), "");
  EXPECT_EQ(otras.getChildNode(0).nChildNode(), 20);
  EXPECT_EQ(Valor(otras.getChildNode(1), "RCubiertaInteriorDUso2Reh"), "0");

  XMLNode muros = Seccion(raiz, "Muros");
  // A colour code outside the table: its absorptivity from the nearest colour.
  EXPECT_EQ(muros.getChildNode("NColorMurosExt").getAttribute("name"), std::string("7"));
  EXPECT_EQ(Valor(muros.getChildNode("NColorMurosExt"), "AbsortividadMurosExt"), "0,80");
  EXPECT_EQ(muros.getChildNode("MurosExt").nChildNode(), 5);
  EXPECT_EQ(muros.getChildNode("MurosExt").getChildNode(0).nChildNode(), 14);
  XMLNode mo = muros.getChildNode("MurosOtros");
  ASSERT_EQ(mo.nChildNode(), 2);
  EXPECT_EQ(mo.getChildNode(0).nChildNode(), 23);
  EXPECT_EQ(Valor(mo.getChildNode(0), "Orientacion_Otro_Local"), "Sur");
  EXPECT_EQ(Valor(mo.getChildNode(0), "Renovacion_Otro_Local"), "renovh=05");
  EXPECT_EQ(Valor(mo.getChildNode(0), "Profundidad_muro_enterrado_m"), "2,5");
  // Codes outside their tables write empty values.
  EXPECT_EQ(Valor(mo.getChildNode(1), "Orientacion_Otro_Local"), "");
  EXPECT_EQ(Valor(mo.getChildNode(1), "Renovacion_Otro_Local"), "");

  XMLNode suelos = Seccion(raiz, "Suelos");
  ASSERT_EQ(suelos.getChildNode("SuelosTerreno").nChildNode(), 1);
  EXPECT_EQ(Valor(suelos.getChildNode("SuelosTerreno").getChildNode(0), "Profundidad_suelo_enterrado_m"), "0,8");
  ASSERT_EQ(suelos.getChildNode("SuelosOtros").nChildNode(), 2);
  const auto uno = Nombres(suelos.getChildNode("SuelosOtros").getChildNode(0));
  const auto dos = Nombres(suelos.getChildNode("SuelosOtros").getChildNode(1));
  ASSERT_EQ(uno.size(), 25u);
  ASSERT_EQ(dos.size(), 25u);
  EXPECT_EQ(uno[5], "Perimetro_Ext_Vacio_Sanitario_m");
  EXPECT_EQ(uno[14], "UCTE_Suelo_adiabatico_W_m2K");
  // The second type puts its party-floor value right after its party-floor area.
  EXPECT_EQ(dos[4], "Suelo_adiabatico_m2");
  EXPECT_EQ(dos[5], "UCTE_Suelo_adiabatico_W_m2K");
  EXPECT_EQ(dos[6], "Perimetro_Ext_Vacio_Sanitario_m");
  EXPECT_EQ(dos[19], "RSueloOLocal2Reh");
}

// A family without types (index -1) whose first type holds data typed on its
// page (an area, a perimeter, a U value, a buried depth) writes that type; one
// holding only what a new building's unused type holds writes none.
TEST(Envolvente, FamiliaSinTiposConDatosEscribeSuPrimerTipo) {
  struct Caso {
    const char* seccion;
    const char* familia;
    int Construccion::*indice;
    std::function<void(Edificio&)> teclear;  // empty: nothing typed
    const char* hoja;
    const char* escrito;
  };
  const Caso casos[] = {
      {"Cubiertas", "CubiertasOtras", &Construccion::CubiertasOtras,
       [](Edificio& e) { e.GetRecinto(0)->Cubierta_techo_ventilado_m2[0] = 12.5f; }, "Cubierta_techo_ventilado_m2",
       "12,5"},
      {"Suelos", "SuelosOtros", &Construccion::SuelosOtros,
       [](Edificio& e) { e.GetRecinto(0)->Perimetro_Ext_Vacio_Sanitario_m[0] = 12.5f; },
       "Perimetro_Ext_Vacio_Sanitario_m", "12,5"},
      {"Muros", "MurosOtros", &Construccion::MurosOtros,
       [](Edificio& e) { e.GetRecinto(0)->Muro_al_terreno_m2[0] = 12.5f; }, "Muro_al_terreno_m2", "12,5"},
      {"Cubiertas", "CubiertasOtras", &Construccion::CubiertasOtras,
       [](Edificio& e) { e.GetComposicion(27)->U = 0.45f; }, "U_Cubierta_techo_ventilado_W_m2K", "0,45"},
      {"Suelos", "SuelosOtros", &Construccion::SuelosOtros, [](Edificio& e) { e.GetComposicion(40)->U = 1.5f; },
       "U_Suelo_vacio_sanitario_W_m2K", "1,50"},
      {"Muros", "MurosOtros", &Construccion::MurosOtros,
       [](Edificio& e) {
         Construccion c = e.GetConstruccion();
         c.Profundidad_muro_enterrado_m[0] = 2.5f;
         e.SetConstruccion(c);
       },
       "Profundidad_muro_enterrado_m", "2,5"},
      {"Suelos", "SuelosTerreno", &Construccion::SuelosTerreno,
       [](Edificio& e) {
         Construccion c = e.GetConstruccion();
         c.Profundidad_suelo_enterrado_m[0] = 1.5f;
         e.SetConstruccion(c);
       },
       "Profundidad_suelo_enterrado_m", "1,5"},
      {"Cubiertas", "CubiertasOtras", &Construccion::CubiertasOtras, {}, nullptr, nullptr},
      {"Muros", "MurosOtros", &Construccion::MurosOtros, {}, nullptr, nullptr},
      {"Suelos", "SuelosTerreno", &Construccion::SuelosTerreno, {}, nullptr, nullptr},
  };
  for (const Caso& k : casos) {
    Entorno en;
    en.Activo().SetConstruccion(Construccion::PorDefecto());
    Construccion c = en.Activo().GetConstruccion();
    c.*k.indice = -1;
    en.Activo().SetConstruccion(c);
    for (int slot = 0; slot < Edificio::NumComposiciones; ++slot) en.Activo().GetComposicion(slot)->U = 0;
    if (k.teclear) k.teclear(en.Activo());
    XMLNode familia = Seccion(en.Escribir(), k.seccion).getChildNode(k.familia);
    ASSERT_EQ(familia.nChildNode(), k.teclear ? 1 : 0) << k.familia << " " << (k.hoja ? k.hoja : "");
    if (k.teclear) {
      EXPECT_EQ(Valor(familia.getChildNode(0), k.hoja), k.escrito) << k.familia;
    }
  }
}

TEST(Envolvente, ValoresDelBloqueDeCalculoYParticiones) {
  Entorno en;
  calculo& c = *en.Activo().GetCalculo();
  c.UCTE_CubiertaHz1 = 0.38f;
  c.UCTE_MuroExt1 = 0.52f;
  c.UCTE_SueloTerreno1 = 0.41f;
  en.Activo().GetComposicion(9)->U = 1.25f;  // partition of the same use, other wall type 1
  // Without a run the code-method U values are not written (a 0 would read
  // as a U value); a partition's copy of its own U is.
  {
    XMLNode raiz = en.Escribir();
    XMLNode m = Seccion(raiz, "Muros");
    EXPECT_EQ(Valor(m.getChildNode("MurosExt").getChildNode(0), "UCTE_Muro_ext_W_m2K"), "<ninguno>");
    EXPECT_EQ(Valor(m.getChildNode("MurosOtros").getChildNode(0), "UCTE_Muro_terreno_W_m2K"), "<ninguno>");
    EXPECT_EQ(Valor(m.getChildNode("MurosOtros").getChildNode(0), "UCTE_Muro_interior_W_m2K"), "1,25");
    EXPECT_EQ(Valor(Seccion(raiz, "Cubiertas").getChildNode("CubiertasHz").getChildNode(0),
                    "UCTE_Cubierta_horiz_sol_W_m2K"),
              "<ninguno>");
    const std::string texto = en.EscribirTexto();
    EXPECT_EQ(texto.find("UCTE_Cubierta_horiz"), std::string::npos);
    EXPECT_EQ(texto.find("UCTE_Suelo_terreno"), std::string::npos);
  }
  DarResultados(en.Activo());
  XMLNode raiz = en.Escribir();
  EXPECT_EQ(Valor(Seccion(raiz, "Cubiertas").getChildNode("CubiertasHz").getChildNode(0),
                  "UCTE_Cubierta_horiz_sol_W_m2K"),
            "0,38");
  XMLNode m = Seccion(raiz, "Muros");
  EXPECT_EQ(Valor(m.getChildNode("MurosExt").getChildNode(0), "UCTE_Muro_ext_W_m2K"), "0,52");
  EXPECT_EQ(Valor(m.getChildNode("MurosOtros").getChildNode(0), "U_Muro_interior_W_m2K"), "1,25");
  EXPECT_EQ(Valor(m.getChildNode("MurosOtros").getChildNode(0), "UCTE_Muro_interior_W_m2K"), "1,25");
  EXPECT_EQ(Valor(Seccion(raiz, "Suelos").getChildNode("SuelosTerreno").getChildNode(0), "UCTE_Suelo_terreno_W_m2K"),
            "0,41");
}

// --- Windows ------------------------------------------------------------------------------------

TEST(Huecos, GrupoPorDefectoYValoresCalculados) {
  Entorno en;
  ASSERT_EQ(en.Activo().NumHuecos(), 1);
  XMLNode h = Seccion(en.Escribir(), "Huecos").getChildNode("Hueco");
  EXPECT_EQ(h.nChildNode(), 75);
  EXPECT_EQ(Valor(h, "Ancho_m"), "2,00");
  EXPECT_EQ(Valor(h, "Alto_m"), "1,00");
  EXPECT_EQ(Valor(h, "Existe_Caja_persiana"), "No existe");
  EXPECT_EQ(Valor(h, "Tipo_de_U_Caja_persiana"), "1-2 cm aislamiento");
  EXPECT_EQ(Valor(h, "Tipo_de_Vinf_Caja_persiana"), "Estanco");
  EXPECT_EQ(Valor(h, "Tipo_de_hueco"), "Ventana");
  EXPECT_EQ(TextoDe(h, "C100"), "50.00");
  EXPECT_EQ(TextoDe(h, "Ff"), "0.10");
  EXPECT_EQ(TextoDe(h, "FactorSolar"), "0.78");
  EXPECT_EQ(TextoDe(h, "FactorSolarSombraActivada"), "0.78");
  EXPECT_EQ(TextoDe(h, "UHueco"), "5.70");
  EXPECT_EQ(TextoDe(h, "FSHueco"), "0.78");
  EXPECT_EQ(h.getChildNode("UHueco").nAttribute(), 0);
  EXPECT_EQ(Valor(h, "Numero_ventanas_norte"), "0");
  const auto nombres = Nombres(h);
  EXPECT_EQ(nombres[37], "Numero_ventanas_norte");
  EXPECT_EQ(nombres[38], "Numero_ventanas_oeste");
  EXPECT_EQ(nombres.back(), "Numero_lucernarios_Hz");
  EXPECT_TRUE(h.getChildNode("Separacion_ventanas_vertical_norte").isEmpty());
}

TEST(Huecos, FactorSolarVidrioYCodigos) {
  Entorno en;
  Huecos& g = *en.Activo().GetHuecos(0);
  g.Fraccion_marco_tanto_por_cien = 30;
  g.FS_cristal_tanto_por_uno = 0.75f;
  g.U_marco_W_m2K = 2.0f;
  g.Indice_tipo_cristal = 5;
  g.Indice_cristal_concreto = 12;
  g.Existe_Caja_persiana = 2;
  g.Tipo_de_U_Caja_persiana = 4;
  g.Tipo_de_Vinf_Caja_persiana = -1;
  g.Tipo_de_hueco = 9;
  g.Columna(3).AnadirRecintos(4, en.Activo().GetRecinto(0));
  g.Columna(3).AlturaObstaculo = {1.5f, 2.5f, 3.5f};
  auto* h2 = new Huecos(&en.Activo());
  h2->Fraccion_marco_tanto_por_cien = 100;
  h2->Indice_tipo_cristal = 4;
  h2->Indice_cristal_concreto = 12;
  XMLNode huecos = Seccion(en.Escribir(), "Huecos");
  ASSERT_EQ(huecos.nChildNode(), 2);
  XMLNode h = huecos.getChildNode(0);
  EXPECT_EQ(TextoDe(h, "FactorSolar"), "0.54");
  EXPECT_EQ(TextoDe(h, "Ff"), "0.30");
  EXPECT_EQ(Valor(h, "Indice_cristal_concreto"), "0");
  EXPECT_EQ(Valor(h, "Existe_Caja_persiana"), "");
  EXPECT_EQ(Valor(h, "Tipo_de_U_Caja_persiana"), "");
  EXPECT_EQ(Valor(h, "Tipo_de_Vinf_Caja_persiana"), "");
  EXPECT_EQ(Valor(h, "Tipo_de_hueco"), "");
  EXPECT_EQ(Valor(h, "Numero_ventanas_sur"), "4");
  EXPECT_EQ(Valor(h, "Ventana_sur_altura_obstaculo_sur_oeste"), "3,50");
  EXPECT_EQ(Valor(h, "Ventana_sur_altura_obstaculo_sur"), "2,50");
  EXPECT_EQ(Valor(h, "Ventana_sur_altura_obstaculo_sur_este"), "1,50");
  XMLNode todo = huecos.getChildNode(1);
  EXPECT_EQ(TextoDe(todo, "FactorSolar"), "0.00");
  EXPECT_EQ(TextoDe(todo, "FSHueco"), "0.00");
  EXPECT_EQ(Valor(todo, "Indice_cristal_concreto"), "12");
}

TEST(Huecos, SinGruposElGrupoVacio) {
  Entorno en;
  en.Activo().BorrarHuecos(0);
  XMLNode h = Seccion(en.Escribir(), "Huecos");
  EXPECT_FALSE(h.isEmpty());
  EXPECT_EQ(h.nChildNode(), 0);
}

// --- Materials and compositions ------------------------------------------------------------

TEST(Materiales, PosicionesDeLasCapas) {
  Entorno en;
  Edificio& e = en.Activo();
  std::vector<material*> m;
  for (int i = 0; i < 5; ++i)
    m.push_back(e.AnadirMaterial(new material("M" + std::to_string(i), 0.015f, 0.5f + static_cast<float>(i), 1000, 800,
                                              "I", 0, 10, "Espec", "", "NO", "F"),
                                 nullptr));
  composicion* c = e.GetComposicion(37);
  c->NombreComposicion = "Tres capas";
  c->AnadirCapa(m[0]);
  c->AnadirCapa(m[4]);
  c->AnadirCapa(m[0]);
  XMLNode raiz = en.Escribir();
  XMLNode capas = Seccion(raiz, "Capas_materiales");
  ASSERT_EQ(capas.nChildNode(), 5);
  XMLNode primero = capas.getChildNode(0);
  EXPECT_EQ(primero.nChildNode(), 13);
  EXPECT_EQ(Valor(primero, "Indice_capa_material"), "1");
  EXPECT_EQ(Valor(primero, "Espesor"), "0,015");
  EXPECT_EQ(Valor(primero, "Conductividad"), "0,500");
  EXPECT_EQ(Valor(primero, "Grupo"), "");
  EXPECT_EQ(Valor(primero, "Material"), "Espec");
  XMLNode comps = Seccion(raiz, "Composiciones");
  ASSERT_EQ(comps.nChildNode(), 52);
  EXPECT_EQ(comps.getChildNode(0).getAttribute("name"), std::string("MuroExt1"));
  EXPECT_EQ(comps.getChildNode(51).getAttribute("name"), std::string("SueloInt4"));
  EXPECT_EQ(comps.getChildNode(0).nChildNode(), 0);
  XMLNode a = comps.getChildNode(37);
  EXPECT_EQ(a.getAttribute("name"), std::string("MuroExt8"));
  EXPECT_EQ(Nombres(a), (std::vector<std::string>{"NombreComposicion", "IndiceMaterial", "IndiceMaterial", "IndiceMaterial"}));
  EXPECT_EQ(a.getChildNode("IndiceMaterial", 0).getAttribute("name"), std::string("1"));
  EXPECT_EQ(a.getChildNode("IndiceMaterial", 1).getAttribute("name"), std::string("5"));
  EXPECT_EQ(a.getChildNode("IndiceMaterial", 2).getAttribute("name"), std::string("1"));
}

// --- Installations --------------------------------------------------------------------------

TEST(Instalaciones, VentilacionMecanicaResidencial) {
  struct Caso {
    int perfil;
    const char* tipo;
    float volumen, renovaciones, potencia;
    int hojas;
    const char* caudal;
    const char* especifica;
  };
  const Caso casos[] = {{0, "Mecanica", 300, 0.5f, 140, 66, "150,00", "3360,00"},
                        {2, "Mecanica", 300, 0.5f, 0, 66, "150,00", "0,00"},
                        {1, "Mecanica", 0, 0.5f, 140, 66, "0,00", "0,00"},  // no flow
                        {0, "Hibrida", 300, 0.5f, 140, 63, nullptr, nullptr},
                        {0, "mecanica", 300, 0.5f, 140, 63, nullptr, nullptr},
                        {3, "Mecanica", 300, 0.5f, 140, 63, nullptr, nullptr}};
  for (const Caso& c : casos) {
    Entorno en;
    Edificio& e = en.Activo();
    e.GetRecinto(0)->Volumen_total_m3 = c.volumen;
    e.GetRecinto(0)->ConsumoVentilacion[0] = 321.5f;
    ConVentilacion(e, [&](Ventilacion& v) { v.nrenovventilacion = c.renovaciones; });
    ConDatosGenerales(e, [&](DatosGenerales& d) {
      d.PerfilUso = c.perfil;
      d.TipoVentilacion2 = c.tipo;
      d.WRecuperador = c.potencia;
      d.WBombCAPST = 120;
    });
    // Without a run, none of its yearly energies: seven leaves fewer.
    const XMLNode sinCalculo = Seccion(en.Escribir(), "Instalaciones");
    EXPECT_EQ(sinCalculo.nChildNode(), c.hojas - (c.hojas == 66 ? 8 : 7)) << c.perfil << c.tipo;
    EXPECT_EQ(sinCalculo.nChildNode("ConsumoVentilacionAExt"), 0);
    EXPECT_EQ(Valor(sinCalculo, "WBombCAPST"), "<ninguno>");
    DarResultados(e);
    XMLNode s = Seccion(en.Escribir(), "Instalaciones");
    EXPECT_EQ(s.nChildNode(), c.hojas) << c.perfil << c.tipo;
    EXPECT_EQ(Valor(s, "WBombCAPST"), "0,12");
    EXPECT_EQ(s.nChildNode("ConsumoVentilacionAExt"), c.hojas == 66 ? 2 : 1);
    EXPECT_EQ(s.getChildNode("ConsumoVentilacionAExt", -1).getAttribute("name"), std::string("321,50"));
    if (c.caudal) {
      EXPECT_EQ(Valor(s, "Caudal2Vent"), c.caudal);
      EXPECT_EQ(Valor(s, "PotenciaEspecificaVent"), c.especifica);
    } else {
      EXPECT_TRUE(s.getChildNode("Caudal2Vent").isEmpty());
    }
  }
}

TEST(Instalaciones, HojasDelEdificioYEnergias) {
  Entorno en;
  Edificio& e = en.Activo();
  e.GetRecinto(0)->Suelo_habitable_m2 = 100;
  calculo& c = *e.GetCalculo();
  c.EFinalVentilacion[0] = 2.5f;
  for (int m = 0; m <= 12; ++m) c.ElecVentiladoresCalefaccion[static_cast<std::size_t>(m)] = 10;
  c.ElecVentiladoresRefrigeracion[7] = 1.25f;
  ConDatosGenerales(e, [](DatosGenerales& d) {
    d.AA_colec_term = 0.6722f;
    d.BB_colec_term = 3.8074f;
    d.CC_colec_term = 0.0098f;
    d.Incli_colec_term = 37.6f;
    d.Existe_fotovoltaica = "";
    d.DemandaDiariaAcs = 1500.5f;
    d.UA_Dep_ST = 4.18f;
    d.LD_Dep_ST = 2.5f;
  });
  DarResultados(e);
  XMLNode s = Seccion(en.Escribir(), "Instalaciones");
  EXPECT_EQ(s.getChildNode(0).getName(), std::string("Aporte_fotovoltaico_kwh_ano"));
  EXPECT_EQ(Valor(s, "AA_colec_term"), "0,6722");
  EXPECT_EQ(Valor(s, "BB_colec_term"), "3,8074");
  EXPECT_EQ(Valor(s, "CC_colec_term"), "0,0098");
  // An inclination finer than its field's whole degrees, with every digit.
  EXPECT_EQ(Valor(s, "Incli_colec_term"), "37,6");
  EXPECT_EQ(Valor(s, "Existe_fotovoltaica"), "");
  EXPECT_EQ(Valor(s, "WEnergiaFinalVent"), "250,00");
  EXPECT_EQ(Valor(s, "WEnergiaFinalVentUTC"), "120,00");
  EXPECT_EQ(Valor(s, "WEnergiaFinalVentUTR"), "1,25");
  EXPECT_EQ(Valor(s, "ConsumoAgua_litros_dia"), "1500,50");
  // The solar tank keeps the decimals its tab shows.
  EXPECT_EQ(Valor(s, "UA_Dep_ST"), "4,18");
  EXPECT_EQ(Valor(s, "LD_Dep_ST"), "2,5");
  const auto nombres = Nombres(s);
  EXPECT_EQ(nombres[41], "WBombCAPST");
  EXPECT_EQ(nombres[42], "WBombDEPST");
  EXPECT_EQ(nombres[43], "WBombRECST");
  // The by-pass fans' power has its one leaf in the use data.
  EXPECT_EQ(std::count(nombres.begin(), nombres.end(), "WRecuperadorr"), 0);
  EXPECT_EQ(nombres[62], "ConsumoVentilacionAExt");
}

TEST(Instalaciones, RegistroDeSistema) {
  Entorno en;
  auto* s = new SistemaResidencial("Caldera & BC", 100.5f, 0, 0, "ACS");
  Instalaciones r{};
  r.Seleccion = "";
  r.EControlTe = -5;
  r.NEmisores = 12;
  r.NEquipos = 1;
  r.DTSBZ = 5;
  r.DTRET = 5;
  r.CaudalSBZ = 600;
  r.RendSBZ = 0.6f;
  r.LD_deposito = 2;
  r.TaltaD = 60;
  r.TimpACS = 60;
  r.Nradiadores = 3;
  r.RendCalorEst = 3.456f;
  r.Fabricante = "Defecto";
  r.aaQ0 = -0.5f;
  r.TeCambio = 5;
  s->AnadirInstalaciones(r);
  s->AnadirInstalaciones(Instalaciones{});  // an installation after the first goes nowhere
  en.Activo().AnadirSistemaResidencial(s);
  en.Activo().AnadirSistemaResidencial(new SistemaResidencial("Frío", 0, 0, 50, "Refrigeracion"));
  XMLNode inst = Seccion(en.Escribir(), "Instalaciones");
  ASSERT_EQ(inst.nChildNode("Tipo_sistema"), 2);
  XMLNode t = inst.getChildNode("Tipo_sistema", 0);
  EXPECT_EQ(t.nAttribute(), 0);
  EXPECT_EQ(t.nChildNode(), 5 + 18 + 51 + 27 + 62);
  EXPECT_EQ(Valor(t, "Tipo_sistema"), "ACS");
  EXPECT_EQ(Valor(t, "Nombre_sistema"), "Caldera & BC");
  EXPECT_EQ(Valor(t, "Sup_ACS"), "100,50");
  EXPECT_EQ(Valor(t, "Sup_Refrigeracion"), "0,00");
  EXPECT_EQ(Valor(t, "Seleccion"), "");
  EXPECT_EQ(Valor(t, "EControlTe"), "-5,0");
  EXPECT_EQ(Valor(t, "NEmisores"), "12");
  EXPECT_EQ(Valor(t, "NEquipos"), "1");
  EXPECT_EQ(Valor(t, "CaudalSBZ"), "600,00");
  EXPECT_EQ(Valor(t, "RendSBZ"), "0,60");
  EXPECT_EQ(Valor(t, "DTSBZ"), "5,0");
  EXPECT_EQ(Valor(t, "DTRET"), "5");
  EXPECT_EQ(Valor(t, "LD_deposito"), "2,0");
  EXPECT_EQ(Valor(t, "TaltaD"), "60,00");
  EXPECT_EQ(Valor(t, "TimpACS"), "60");
  EXPECT_EQ(Valor(t, "Nradiadores"), "3");
  EXPECT_EQ(Valor(t, "RendCalorEst"), "3,456");
  EXPECT_EQ(Valor(t, "Fabricante"), "Defecto");
  EXPECT_EQ(Valor(t, "Modelo"), "");
  EXPECT_EQ(Valor(t, "aaQ0"), "-0,50000000");
  EXPECT_EQ(Valor(t, "TeCambio"), "5,00000000");
  const auto nombres = Nombres(t);
  EXPECT_EQ(nombres[0], "Tipo_sistema");
  EXPECT_EQ(nombres[22], "NEquipos");
  EXPECT_EQ(nombres[23], "Long_tuberias");
  EXPECT_EQ(nombres[73], "rendVent");
  EXPECT_EQ(nombres[74], "QcalorCaldera1");
  EXPECT_EQ(nombres[100], "CombEst");
  EXPECT_EQ(nombres[101], "Fabricante");
  EXPECT_EQ(nombres.back(), "TeCambio");
  // Without catalogue equipment the records end with the generators.
  en.ventana.EquiposDeCatalogo = false;
  XMLNode sin = Seccion(en.Escribir(), "Instalaciones").getChildNode("Tipo_sistema", 1);
  EXPECT_EQ(sin.nChildNode(), 101);
  EXPECT_EQ(std::string(sin.getChildNode(100).getName()), "CombEst");
}

TEST(Instalaciones, PuntosDeExtension) {
  // Later sections join after the generator leaves of each record and after
  // Instalaciones in every pass.
  Entorno en;
  en.Gestor().CrearMejora("Mejora_1");
  en.Activo().AnadirSistemaResidencial(new SistemaResidencial("A", 0, 0, 0, "ACS"));
  en.Activo().AnadirSistemaResidencial(new SistemaResidencial("B", 0, 0, 0, "Calefaccion"));
  std::vector<std::string> llamadas;
  ExtensionesEscritor ext;
  ext.TrasGeneradores = [&](PaseEscritura& p, XMLNode registro, SistemaResidencial& s, Instalaciones&) {
    llamadas.push_back(p.nombre + " " + s.GetNombre() + " tras " + registro.getChildNode(registro.nChildNode() - 1).getName());
    registro.addChild("Resultados");
  };
  ext.TrasInstalaciones = [&](PaseEscritura& p) {
    llamadas.push_back(p.nombre + " tras " + p.vorda.getChildNode(p.vorda.nChildNode() - 1).getName());
    p.vorda.addChild("Cierre");
  };
  const ExtensionesEscritor antes = InstalarExtensionesEscritor(ext);
  XMLNode raiz = en.Escribir();
  InstalarExtensionesEscritor(antes);
  EXPECT_EQ(llamadas, (std::vector<std::string>{"Viejo tras Instalaciones", "Mejora_1 A tras CombEst",
                                                "Mejora_1 B tras CombEst", "Mejora_1 tras Instalaciones"}));
  XMLNode r = Seccion(raiz, "Instalaciones", 1).getChildNode("Tipo_sistema", 0);
  EXPECT_EQ(std::string(r.getChildNode(101).getName()), "Resultados");
  EXPECT_EQ(std::string(r.getChildNode(102).getName()), "Fabricante");
  EXPECT_EQ(std::string(Vorda(raiz, 0).getChildNode(Vorda(raiz, 0).nChildNode() - 1).getName()), "Cierre");
}

}  // namespace
}  // namespace prueba_escritor
