// The reader of hourly values: the rows of the chain with the worked
// figures, texts that name no variable, the work files of each building and
// broken files.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/engine/horarios/horarios_ficheros.h"
#include "app/engine/horarios/horarios_lector.h"
#include "app/engine/horarios/tests/horarios_prueba.h"

namespace {

using horarios::LectorVariables;
using horarios::prueba::Raiz;
using horarios::prueba::TextoTrabajo;

class VariablesHorariasLector : public ::prueba::Motor {
 protected:
  VariablesHorariasLector() {
    Recinto& r = *Activo().GetRecinto(0);
    r.Volumen_total_m3 = 300;
    r.Suelo_habitable_m2 = 100;
    Ventilacion v = Activo().GetVentilacion();
    v.nrenovventilacion = 0.63f;
    Activo().SetVentilacion(v);
  }
  void General(const std::function<void(DatosGenerales&)>& cambio) {
    DatosGenerales d = Activo().GetDatosGenerales();
    cambio(d);
    Activo().SetDatosGenerales(d);
  }
  Recinto& Zona() { return *Activo().GetRecinto(0); }
};

// One row of the chain at one hour: the attributes of that hour's items.
struct Caso {
  const char* nombre;
  std::function<void()> preparar;
  const char* texto;
  int hora;
  const char* prueba;
  const char* bis;
  bool hayValor;
  float valor;
  float tolerancia = 1e-5f;
};

TEST_F(VariablesHorariasLector, FilasDeLaCadena) {
  auto nada = [] {};
  auto perfil = [this](int p, const char* ventanas) {
    return [=, this] {
      General([&](DatosGenerales& d) {
        d.PerfilUso = p;
        d.ManejoVentanas2 = ventanas;
      });
    };
  };
  auto zona = [this](std::function<void(Recinto&)> f) { return [=, this] { f(Zona()); }; };
  auto general = [this](std::function<void(DatosGenerales&)> f) { return [=, this] { General(f); }; };
  const float nr = 0.63f;
  const Caso casos[] = {
      {"TSE", nada, "Temp.seca TSE(ºC)", 5, "TSE=\"21.5\"", "", true, 21.5f},
      {"coma decimal", nada, "Temp.seca TSE(ºC)", 5, "TSE=\"21,5\"", "", true, 21.5f},
      {"WE", nada, "Hum.específica WE(gr/kg)", 1, "WE=\"0.012\"", "", true, 12.0f},
      {"RDIR", nada, "Rad.directa RDIR(kWh/m2)", 1, "IDIRECTA=\"650\"", "", true, 0.65f},
      {"TWR enero", nada, "Temp.agua red TWR(ºC)", 744, "", "", true, 8.0f},
      {"TWR febrero", nada, "Temp.agua red TWR(ºC)", 745, "", "", true, 9.0f},
      {"TWR diciembre", nada, "Temp.agua red TWR(ºC)", 8760, "", "", true, 19.0f},
      {"QV abiertas", perfil(0, "Abiertas"), "Caudal ventilación QV(m3/h)", 3, "NRR=\"400\"", "", true, 1200.0f,
       1e-3f},
      {"QV cerradas", perfil(1, "Cerradas"), "Caudal ventilación QV(m3/h)", 3, "NRR=\"400\"", "", true, 300 * nr,
       1e-3f},
      {"QV 50 residencial", perfil(2, "Abiertas"), "Caudal ventilación QV(m3/h)", 3, "NRR=\"50\"", "", true, 300 * nr,
       1e-3f},
      {"QV 50 terciario", perfil(4, "Cerradas"), "Caudal ventilación QV(m3/h)", 3, "NRR=\"50\"", "", true, 150.0f,
       1e-3f},
      {"QV 400 terciario", perfil(3, "Cerradas"), "Caudal ventilación QV(m3/h)", 3, "NRR=\"400\"", "", true, 1200.0f,
       1e-3f},
      {"DOCUP", nada, "Calor sensible ocupantes DOCUP(kWh)", 9, "QOCUPShT=\"5\"", "", true, 0.5f},
      {"DILU", nada, "Calor iuminación DILU(kWh)", 9, "QILUhT=\"4,4\"", "", true, 0.44f},
      {"WL", zona([](Recinto& r) { r.HumedadEspecificaLocal[7] = 0.0085f; }), "Hum.específica local WL(gr/kg)", 7,
       "", "", true, 8.5f},
      {"DT", zona([](Recinto& r) { r.DemandaCalefaccionHoraria[7] = 2.0f, r.DemandaRefrigeracionHoraria[7] = -0.5f; }),
       "Demanda calef+refrig. DT(kWh)", 7, "", "", true, 1.5f},
      // A demand is shown as the run keeps it: heat the water needs, never negative.
      {"DACS", zona([](Recinto& r) { r.DemandaACSHoraria[7] = 1.2f; }), "Demanda DACS(kWh)", 7, "", "", true, 1.2f},
      {"DVENT", zona([](Recinto& r) { r.DemandaVentilacion[7] = 0.3f; }), "Demanda Sensible Ventilación DVENT(kWh)",
       7, "", "", true, -0.3f},
      {"DACSD", zona([](Recinto& r) { r.CalorACSDefecto[7] = 900; }), "Calor aportado defecto DACSD(kWh)", 7, "", "",
       true, 0.9f},
      {"CACSD", zona([](Recinto& r) { r.CalorACSDefecto[7] = 900; }), "Consumo defecto CACSD(kWh)", 7, "", "", true,
       1.0f},
      {"CCALD sin rendimiento", zona([](Recinto& r) { r.CalorDefecto[7] = 900; }), "Consumo defecto CCALD(kWh)", 7,
       "", "", true, 0.0f},
      {"TDS3", zona([](Recinto& r) { r.TempDepositoSolar[2][40] = 55.5f; }), "Temp.depósito solar TDS3(ºC)", 40, "",
       "", true, 55.5f},
      {"PDACS", nada, "Pérdidas depósito acs 1PDACS(kWh)", 2, "", "1PDACS=\"250\"", true, 0.25f},
      {"PDACS sistema 2", nada, "Pérdidas depósito acs 2PDACS(kWh)", 2, "", "1PDACS=\"250\" 2PDACS=\"500\"", true,
       0.5f},
      {"TD1_ sistema 12", nada, "Temp.salida depósito acs 12TD1_(ºC)", 2, "", "12TD1_=\"48\"", true, 48.0f},
      {"Calentador 10", nada, "Calor aporte Calentador 10QACS_CL(kWh)", 2, "", "10QACS_CL=\"1.5\"", true, 1.5f},
      {"EER split", nada, "EER Equipo Split 1RendREF_ES()", 2, "", "1QREF_ES=\"4\" 1QTREF_ES=\"6\" 1CREF_ES=\"2\"",
       true, 3.0f},
      {"EER sin consumo", nada, "EER Equipo Split 1RendREF_ES()", 2, "", "1QTREF_ES=\"0\" 1CREF_ES=\"0\"", true, 0.0f},
      {"Frio sensible", nada, "Frio Sensible Equipo Split 1QREF_ES(kWh)", 2, "", "1QREF_ES=\"4\" 1QTREF_ES=\"6\"", true,
       4.0f},
      {"COP sistema 3", nada, "COP Bomba Calor Aire-Agua 3RendCAL_BC()", 2, "",
       "1QCAL_BC=\"9\" 1CCAL_BC=\"1\" 3QCAL_BC=\"7.5\" 3CCAL_BC=\"2.5\"", true, 3.0f},
      {"Rendimiento sistema 10", nada, "Rendimiento Caldera 10RendCAL_CA()", 2, "",
       "10QCAL_CA=\"9\" 10CCAL_CA=\"10\"", true, 0.9f},
      {"REW tal cual", nada, "COP E.Rend.Est.Agua 1RendCAL_REW()", 2, "",
       "1QCAL_REW=\"9\" 1CCAL_REW=\"1\" 1RendCAL_REW=\"2.75\"", true, 2.75f},
      {"atributo en minúsculas", nada, "Calor aporte Calentador 1QACS_CL(kWh)", 2, "", "1qacs_cl=\"3\"", true, 3.0f},
      {"BDEPS", nada, "Consumo bomba depósito solar BDEPS(Wh)", 2, "", "WDEPS=\"12\"", true, 12.0f},
      {"EASC", [this] { Calculo().AjusteBalance = 0.95f; },
       "Aporte solar captadores EASC(kWh)", 2, "", "EASC=\"3,5\"", true, 3.325f},
      {"RTC", general([](DatosGenerales& d) {
         d.N_colec_term = 4, d.Sup_colec_term = 2, d.Incli_colec_term = 0, d.PerfilUso = 1, d.NVBloqueF = 8;
       }),
       "Rad.total captadores RTC(kWh)", 12, "AZIMUTS=\"10\" CENITS=\"40\" IDIRECTA=\"0\" IDIFUSA=\"500\"", "", true,
       4.0f, 1e-4f},
      {"RTC un bloque", general([](DatosGenerales& d) {
         d.N_colec_term = 4, d.Sup_colec_term = 2, d.Incli_colec_term = 0, d.PerfilUso = 2, d.NVBloqueF = 8;
       }),
       "Rad.total captadores RTC(kWh)", 12, "AZIMUTS=\"10\" CENITS=\"40\" IDIRECTA=\"0\" IDIFUSA=\"500\"", "", true,
       0.5f, 1e-5f},
      {"RTC sin viviendas", general([](DatosGenerales& d) { d.N_colec_term = 4, d.Sup_colec_term = 2, d.PerfilUso = 2, d.NVBloqueF = 0; }),
       "Rad.total captadores RTC(kWh)", 12, "AZIMUTS=\"10\" CENITS=\"40\" IDIRECTA=\"0\" IDIFUSA=\"500\"", "", true,
       0.0f},
      // Sun overhead: 320 direct and 280 diffuse give 600 on the horizontal and 400 on a 60º tilt.
      {"RTP", general([](DatosGenerales& d) {
         d.Super_FV = 10, d.Incli_FV = 0, d.Super_FV2 = 0, d.Incli_FV2 = 30, d.Super_FV3 = 5, d.Incli_FV3 = 60;
         d.PerfilUso = 0;
       }),
       "Rad.total paneles RTP(kWh)", 12, "AZIMUTS=\"0\" CENITS=\"0\" IDIRECTA=\"320\" IDIFUSA=\"280\"", "", true, 8.0f,
       1e-4f},
      {"RTS de noche", nada, "Rad.total Sur RTS(kWh/m2)", 1, "AZIMUTS=\"0\" CENITS=\"100\" IDIRECTA=\"0\" IDIFUSA=\"0\"",
       "", true, 0.0f},
      // Texts that name no variable.
      {"mayúsculas", nada, "temp.seca TSE(ºC)", 5, "TSE=\"21.5\"", "", false, 0.0f},
      {"blanco final", nada, "Temp.seca TSE(ºC) ", 5, "TSE=\"21.5\"", "", false, 0.0f},
      {"grupo", nada, "Varios", 5, "", "", false, 0.0f},
      {"sistema", nada, "Instalación ACS", 5, "", "", false, 0.0f},
      {"instalación", nada, "1 Caldera (2 equipos)", 5, "", "", false, 0.0f},
      {"código en minúsculas", nada, "Calor aporte Calentador 1qacs_cl(kWh)", 2, "", "1QACS_CL=\"3\"", false, 0.0f},
      // An attribute that is missing or empty.
      {"sin atributo", nada, "Temp.seca TSE(ºC)", 5, "THE=\"15\"", "", false, 0.0f},
      {"atributo vacío", nada, "Temp.seca TSE(ºC)", 5, "TSE=\"\"", "", false, 0.0f},
      {"sin consumo", nada, "EER Equipo Split 1RendREF_ES()", 2, "", "1QTREF_ES=\"6\"", false, 0.0f},
      {"fuera del año", nada, "Demanda DACS(kWh)", 8761, "", "", false, 0.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
    for (int m = 0; m < 12; ++m) cl.TempAguaRed[static_cast<std::size_t>(m)] = 8.0f + static_cast<float>(m);
    Activo().SetCondicionesLocalidad(cl);
    Calculo().RendACS = 0.9f;
    Calculo().RendCale = 0.0f;
    c.preparar();
    const int horas = std::min(c.hora, 8760);
    const XMLNode prueba = Raiz(TextoTrabajo(horas, [&](int h) { return h == c.hora ? std::string(c.prueba) : ""; }));
    const XMLNode bis = Raiz(TextoTrabajo(horas, [&](int h) { return h == c.hora ? std::string(c.bis) : ""; }));
    bool hay = !c.hayValor;
    const float v = horarios::LeerVariableHoraria(c.hora, prueba, bis, c.texto, &hay);
    EXPECT_EQ(hay, c.hayValor);
    EXPECT_NEAR(v, c.valor, c.tolerancia);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(host.mensajes.empty());
  }
}

TEST_F(VariablesHorariasLector, ResolverUnaVezLeerCadaHora) {
  const XMLNode prueba = Raiz(TextoTrabajo(48, [](int h) { return "TSE=\"" + std::to_string(h) + ".5\""; }));
  const XMLNode bis = Raiz(TextoTrabajo(48, [](int) { return std::string(); }));
  LectorVariables lector(Activo(), prueba, bis);
  const horarios::VariableHoraria v = lector.Resolver("Temp.seca TSE(ºC)");
  ASSERT_TRUE(v.EsVariable());
  for (int h : {1, 2, 47, 48}) EXPECT_FLOAT_EQ(lector.Leer(v, h), static_cast<float>(h) + 0.5f);
  EXPECT_FALSE(lector.Resolver("Varios").EsVariable());
  EXPECT_FALSE(lector.Resolver("****Temp.seca TSE(ºC)").EsVariable());
  // The zone series follow the building's values of the moment of the read.
  const horarios::VariableHoraria tsl = lector.Resolver("Temp.seca local TSL(ºC)");
  Zona().TempSecaLocal[30] = 24.0f;
  EXPECT_FLOAT_EQ(lector.Leer(tsl, 30), 24.0f);
}

TEST_F(VariablesHorariasLector, UnAvisoPorDibujo) {
  const XMLNode prueba = Raiz(TextoTrabajo(8760, [](int) { return std::string("TSE=\"abc\""); }));
  const XMLNode bis = Raiz(TextoTrabajo(8760, [](int) { return std::string(); }));
  for (int dibujo = 1; dibujo <= 2; ++dibujo) {
    LectorVariables lector(Activo(), prueba, bis);
    const horarios::VariableHoraria v = lector.Resolver("Temp.seca TSE(ºC)");
    for (int h = 1; h <= 8760; ++h) {
      float x = -1;
      EXPECT_TRUE(lector.Leer(v, h, &x));
      ASSERT_EQ(x, 0.0f);
    }
    EXPECT_EQ(host.mensajes.size(), static_cast<std::size_t>(dibujo));
  }
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
}

// The pair of work files of each building, and files that cannot be used.
class VariablesHorariasFicheros : public VariablesHorariasLector {
 protected:
  static std::string Anual(const std::string& atributos, int horas = 8760) {
    return TextoTrabajo(horas, [&](int) { return atributos; });
  }
};

TEST_F(VariablesHorariasFicheros, CadaEdificioSusFicheros) {
  prueba::Escribir(Database("Prueba.xml"), Anual("TSE=\"1\""));
  prueba::Escribir(Database("PruebaBis.xml"), Anual("CW60=\"1\""));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Gestor().DuplicarActivo());
  prueba::Escribir(Database("PruebaR3.xml"), Anual("TSE=\"3\""));
  prueba::Escribir(Database("PruebaBisR3.xml"), Anual("CW60=\"33\""));
  ASSERT_TRUE(Gestor().ActivarEdificio("Mejora_3"));
  EXPECT_EQ(horarios::RutaFicheroHorario(Activo(), horarios::FicheroHorario::Prueba).filename(), "PruebaR3.xml");
  EXPECT_EQ(horarios::RutaFicheroHorario(Activo(), horarios::FicheroHorario::PruebaBis).filename(), "PruebaBisR3.xml");
  const horarios::FicherosHorarios f = horarios::AbrirFicherosHorarios(Activo());
  ASSERT_TRUE(f.Abiertos());
  LectorVariables lector(Activo(), f.prueba, f.pruebaBis);
  EXPECT_FLOAT_EQ(lector.Leer(lector.Resolver("Temp.seca TSE(ºC)"), 100), 3.0f);
  EXPECT_FLOAT_EQ(lector.Leer(lector.Resolver("Caudal agua a 60ºC CW60(l/h)"), 8760), 33.0f);
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  const horarios::FicherosHorarios viejo = horarios::AbrirFicherosHorarios(Activo());
  ASSERT_TRUE(viejo.Abiertos());
  LectorVariables lectorViejo(Activo(), viejo.prueba, viejo.pruebaBis);
  EXPECT_FLOAT_EQ(lectorViejo.Leer(lectorViejo.Resolver("Temp.seca TSE(ºC)"), 100), 1.0f);
  EXPECT_TRUE(host.mensajes.empty());
  // The files live under the data root the engine writes to.
  EXPECT_EQ(horarios::RutaFicheroHorario(Activo(), horarios::FicheroHorario::Prueba).parent_path(),
            Carpeta() / "database");
  // A building outside the project has none.
  Edificio suelto;
  EXPECT_TRUE(horarios::RutaFicheroHorario(suelto, horarios::FicheroHorario::PruebaBis).empty());
  EXPECT_FALSE(horarios::AbrirFicherosHorarios(suelto).Abiertos());
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("no tiene resultados horarios"), std::string::npos);
}

TEST_F(VariablesHorariasFicheros, FicherosQueNoSirven) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"falta PruebaBis", [] {}, "XML Parsing error inside file"},
      {"100 horas", [this] { prueba::Escribir(Database("PruebaBis.xml"), Anual("CW60=\"1\"", 100)); },
       "está incompleto: tiene 100 horas"},
      {"no se lee",
       [this] { prueba::Escribir(Database("PruebaBis.xml"), "<DatosVORDA6.1><Item CW60=\"1\"></DatosVORDA6.1>"); },
       "XML Parsing error inside file"},
  };
  prueba::Escribir(Database("Prueba.xml"), Anual("TSE=\"1\""));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    host.Limpiar();
    std::filesystem::remove(Database("PruebaBis.xml"));
    c.preparar();
    const horarios::FicherosHorarios f = horarios::AbrirFicherosHorarios(Activo());
    EXPECT_FALSE(f.Abiertos());
    EXPECT_TRUE(f.prueba.isEmpty());
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
    EXPECT_NE(host.mensajes[0].texto.find(c.mensaje), std::string::npos) << host.mensajes[0].texto;
    EXPECT_NE(host.mensajes[0].texto.find("PruebaBis.xml"), std::string::npos);
  }
}

}  // namespace
