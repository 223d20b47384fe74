// The store of the two solar tabs into the building's general record.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/ui/systems/guardado_solar.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace equipos {
namespace {

class GuardarEnergiaSolar : public ::testing::Test {
 protected:
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  std::map<std::string, std::string> textos, escritos;

  EdicionesSolares Ediciones(int tipo = -1, const std::string& uso = "Refrigeracion") {
    EdicionesSolares e;
    e.texto = [this](const std::string& edit) {
      auto i = textos.find(edit);
      return i == textos.end() ? std::string("0") : i->second;  // an edit left at 0
    };
    e.escrito = [this](const std::string& edit) -> const std::string* {
      auto i = escritos.find(edit);
      return i == escritos.end() ? nullptr : &i->second;
    };
    e.tipoInstalacion = tipo;
    e.usoFotovoltaico = uso;
    return e;
  }
};

TEST_F(GuardarEnergiaSolar, ElPorcentajeSolar) {
  struct Caso {
    const char* texto;
    float guardado;
    const char* mostrado;
    std::size_t cajas;
  };
  // A text that is no number is refused: the share kept, its text shown.
  const float inicial = DatosGenerales{}.Aporte_solar_tanto_por_cien;
  const std::string textoInicial = rtl::FormatFixed(inicial, 5, 1);
  const Caso casos[] = {
      {"75", 75, "75,0", 0},   {"12,36", 12.4f, "12,4", 0},        {"0", 0, "0,0", 0},
      {"101", 50, "50,0", 1},  {"-3", 50, "50,0", 1},              {"", inicial, textoInicial.c_str(), 1},
      {"abc", inicial, textoInicial.c_str(), 1},                   {"1.234,5", 50, "50,0", 1},
  };
  for (const Caso& c : casos) {
    host.mensajes.clear();
    textos = {{"Editf", c.texto}};
    const GuardadoSolar g = GuardarSolar(DatosGenerales{}, Ediciones());
    EXPECT_EQ(g.datos.Aporte_solar_tanto_por_cien, c.guardado) << c.texto;
    EXPECT_EQ(g.devueltos.at("Editf"), c.mostrado) << c.texto;
    EXPECT_EQ(host.mensajes.size(), c.cajas) << c.texto;
  }
}

TEST_F(GuardarEnergiaSolar, UnValorSinEditarNoDeriva) {
  DatosGenerales antes;
  antes.Aporte_solar_tanto_por_cien = 12.36f;  // read from the file
  antes.Az_FV = 12.6f;
  antes.N_colec_term = 8;
  textos = {{"Editf", "12,4"}, {"EditAzFV", "13"}, {"EditNcolectores", "8"}};
  escritos = textos;
  const GuardadoSolar g = GuardarSolar(antes, Ediciones());
  EXPECT_EQ(g.datos.Aporte_solar_tanto_por_cien, 12.36f);
  EXPECT_EQ(g.datos.Az_FV, 12.6f);
  EXPECT_EQ(g.datos.N_colec_term, 8);
  for (const char* edit : {"Editf", "EditAzFV", "EditNcolectores"}) EXPECT_EQ(g.devueltos.count(edit), 0u) << edit;
  EXPECT_TRUE(host.mensajes.empty());
  // Typed over, the same text stores what it shows.
  escritos["EditAzFV"] = "12,6";
  EXPECT_EQ(GuardarSolar(antes, Ediciones()).datos.Az_FV, 13.0f);
}

TEST_F(GuardarEnergiaSolar, CamposDeLasDosPestanas) {
  DatosGenerales antes;
  antes.Existe_fotovoltaica = "Si";
  antes.Aporte_fotovoltaico_kwh_ano = 1234;
  antes.PTcelula_FV = 8.6f;
  antes.Modo_Vision = "Completo";
  textos = {{"Editf", "60"},           {"EPotPico", "3"},         {"EPotPico2", "1,5"},  {"EditSupFV", "17,65"},
            {"EditAzFV", "12,6"},      {"EditIncliFV", "30"},     {"EditPSuciedadFV", "4"},
            {"EditPConversorFV", "3"}, {"EditNcolectores", "3"},   {"EditSupColector", "2,5"},
            {"EditAAColector", "0,722"}, {"EditCCColector", "0.027"}, {"EditAreaSerpentin", "1,2"}};
  const GuardadoSolar g = GuardarSolar(antes, Ediciones(3, "ACS de mi casa"));
  EXPECT_TRUE(host.mensajes.empty());
  const DatosGenerales& d = g.datos;
  EXPECT_EQ(d.Aporte_solar_tanto_por_cien, 60.0f);
  EXPECT_EQ(d.PotPico_FV, 3.0f);
  EXPECT_EQ(d.PotPico_FV2, 1.5f);
  EXPECT_EQ(d.PotPico_FV3, 0.0f);
  EXPECT_EQ(d.Super_FV, 17.65f);
  EXPECT_EQ(d.Az_FV, 13.0f);  // whole degrees, as the tab shows and the file keeps
  EXPECT_EQ(d.Incli_FV, 30.0f);
  EXPECT_EQ(d.PSuciedad_FV, 4.0f);
  EXPECT_EQ(d.PConversor_FV, 3.0f);
  EXPECT_EQ(d.N_colec_term, 3);
  EXPECT_EQ(d.Sup_colec_term, 2.5f);
  EXPECT_EQ(d.AA_colec_term, 0.722f);
  EXPECT_EQ(d.CC_colec_term, 0.027f);
  EXPECT_EQ(d.Area_Serp_ST, 1.2f);
  EXPECT_EQ(d.Tipo_Inst_ST, 3);
  EXPECT_EQ(d.Uso_fotovoltaico, "ACS de mi casa");
  // Members the store does not own.
  EXPECT_EQ(d.Existe_fotovoltaica, "Si");
  EXPECT_EQ(d.Aporte_fotovoltaico_kwh_ano, 1234.0f);
  EXPECT_EQ(d.PTcelula_FV, 8.6f);
  EXPECT_EQ(d.Modo_Vision, "Completo");
  EXPECT_EQ(GuardarSolar(antes, Ediciones(-1)).datos.Tipo_Inst_ST, -1);
}

TEST_F(GuardarEnergiaSolar, TextosMalos) {
  struct Caso {
    const char* edit;
    const char* texto;
    float DatosGenerales::*real;
    int DatosGenerales::*entero;
    const char* caption;
  };
  using D = DatosGenerales;
  // Refused: one box, the field keeps its value.
  const Caso casos[] = {
      {"EPotPico", "tres", &D::PotPico_FV, nullptr, "Se espera un nº real y no una letra"},
      {"EPotPico", "-5", &D::PotPico_FV, nullptr, "Se espera un mayor o igual al mínimo"},
      {"EPotPico", "1e30", &D::PotPico_FV, nullptr, "Se espera un menor o igual al máximo"},
      {"EditIncliFV", "-5", &D::Incli_FV, nullptr, "Se espera un mayor o igual al mínimo"},
      {"EditAzFV", "1e30", &D::Az_FV, nullptr, "Se espera un menor o igual al máximo"},
      {"EditVolumenDS", "-5", &D::Volumen_Dep_ST, nullptr, "Se espera un mayor o igual al mínimo"},
      {"EditUADS", "", &D::UA_Dep_ST, nullptr, "Se espera un nº real y no una letra"},
      {"EditLongitudTuberias", "-5", &D::Long_Tub_ST, nullptr, "Se espera un mayor o igual al mínimo"},
      {"EditSupColector", "-2", &D::Sup_colec_term, nullptr, "Se espera un mayor o igual al mínimo"},
      {"EditNcolectores", "-4", nullptr, &D::N_colec_term, "Se espera un mayor o igual al mínimo"},
      {"EditNcolectores", "ocho", nullptr, &D::N_colec_term, "Se espera un nº real y no una letra"},
      // A count is a whole number, as in every whole-number edit: a
      // fraction is refused, not cut to its whole part.
      {"EditNcolectores", "2,5", nullptr, &D::N_colec_term, "Se espera un nº entero y no un real"},
      {"EditNcolectores", "0,47", nullptr, &D::N_colec_term, "Se espera un nº entero y no un real"},
      {"EditNcolectores", "3.7", nullptr, &D::N_colec_term, "Se espera un nº entero y no un real"},
  };
  for (const Caso& c : casos) {
    host.mensajes.clear();
    DatosGenerales antes;
    antes.PotPico_FV = 5;
    antes.Sup_colec_term = 2;
    antes.N_colec_term = 8;
    antes.Incli_FV = 30;
    antes.Az_FV = 15;
    antes.Volumen_Dep_ST = 200;
    antes.UA_Dep_ST = 1.5f;
    antes.Long_Tub_ST = 12;
    textos = {{"Editf", "50"}, {c.edit, c.texto}};
    const GuardadoSolar g = GuardarSolar(antes, Ediciones());
    const DatosGenerales& d = g.datos;
    if (c.real) { EXPECT_EQ(d.*c.real, antes.*c.real) << c.edit << " " << c.texto; }
    if (c.entero) { EXPECT_EQ(d.*c.entero, antes.*c.entero) << c.edit << " " << c.texto; }
    EXPECT_EQ(g.devueltos.count(c.edit), 1u) << c.edit << " " << c.texto;
    ASSERT_EQ(host.mensajes.size(), 1u) << c.edit << " " << c.texto;
    EXPECT_EQ(host.mensajes[0].titulo, c.caption) << c.edit << " " << c.texto;
  }
}

TEST_F(GuardarEnergiaSolar, UnaCuentaOUnaSuperficieSustituidaSeMuestraComoSeGuarda) {
  struct Caso {
    const char* edit;
    const char* texto;
    const char* mostrado;  // nullptr: the edit keeps what was typed
    std::size_t cajas;
  };
  const Caso casos[] = {
      {"EditNcolectores", "-2", "8", 1},        {"EditNcolectores", "ocho", "8", 1},
      {"EditSupColector", "-2,1", "2,00", 1},   {"EditNcolectores", "3,7", "8", 1},
      {"EditNcolectores", "1e1", "10", 0},
      {"EditSupColector", "2,5", "2,50", 0},  // written back as the tab writes it
  };
  for (const Caso& c : casos) {
    host.mensajes.clear();
    DatosGenerales antes;
    antes.Sup_colec_term = 2;
    antes.N_colec_term = 8;
    textos = {{"Editf", "50"}, {"EditNcolectores", "8"}, {"EditSupColector", "2"}};
    textos[c.edit] = c.texto;
    escritos = {{"Editf", "50"}};
    const GuardadoSolar g = GuardarSolar(antes, Ediciones());
    EXPECT_EQ(host.mensajes.size(), c.cajas) << c.edit << " " << c.texto;
    if (c.mostrado) {
      ASSERT_EQ(g.devueltos.count(c.edit), 1u) << c.edit << " " << c.texto;
      EXPECT_EQ(g.devueltos.at(c.edit), c.mostrado) << c.edit << " " << c.texto;
      // The next store finds the text it wrote and asks nothing.
      host.mensajes.clear();
      textos[c.edit] = c.mostrado;
      escritos[c.edit] = c.mostrado;
      const GuardadoSolar otra = GuardarSolar(g.datos, Ediciones());
      EXPECT_TRUE(host.mensajes.empty()) << c.edit << " " << c.texto;
      EXPECT_TRUE(otra.datos == g.datos) << c.edit << " " << c.texto;
    } else {
      EXPECT_EQ(g.devueltos.count(c.edit), 0u) << c.edit << " " << c.texto;
    }
  }
}

// A typed number is kept as the project file keeps it (peak power with 2
// decimals, degrees and losses whole, the tank's UA with 2 and its L/D with
// 1) and shown so: a saved and reopened project holds what was shown. Where
// the tab shows fewer decimals than the file keeps (the pumps' pressure
// drops, one), it is kept as the tab shows it: 1,23 is 1,2 and 0,96 is 1,0.
TEST_F(GuardarEnergiaSolar, LoTecleadoSeGuardaComoLoGuardaElFichero) {
  DatosGenerales antes;
  antes.Volumen_Dep_ST = 200;
  textos = {{"Editf", "50"},        {"EPotPico", "7,3456"}, {"EditAzFV", "12,6"}, {"EditPSuciedadFV", "3,4"},
            {"EditUADS", "4,183"}, {"EditLDDS", "2,46"},   {"EditVolumenDS", "200"},
            {"EditPerdidaPColectorST", "1,23"}, {"EditPerdidaPDepositoST", "0,96"}};
  escritos = {{"Editf", "50"}, {"EditVolumenDS", "200"}};
  const GuardadoSolar g = GuardarSolar(antes, Ediciones(1));
  EXPECT_TRUE(host.mensajes.empty());
  const DatosGenerales& d = g.datos;
  EXPECT_EQ(d.PotPico_FV, 7.35f);
  EXPECT_EQ(d.Az_FV, 13.0f);
  EXPECT_EQ(d.PSuciedad_FV, 3.0f);
  EXPECT_EQ(d.UA_Dep_ST, 4.18f);
  EXPECT_EQ(d.LD_Dep_ST, 2.5f);
  EXPECT_EQ(d.PerdP_Col_ST, 1.2f);
  EXPECT_EQ(d.PerdP_Dep_ST, 1.0f);
  const std::map<std::string, std::string> mostrados = {
      {"EPotPico", "7,35"}, {"EditAzFV", "13"},     {"EditPSuciedadFV", "3"},          {"EditUADS", "4,18"},
      {"EditLDDS", "2,5"},  {"EditPerdidaPColectorST", "1,2"}, {"EditPerdidaPDepositoST", "1,0"}};
  for (const auto& [edit, texto] : mostrados) {
    ASSERT_EQ(g.devueltos.count(edit), 1u) << edit;
    EXPECT_EQ(g.devueltos.at(edit), texto) << edit;
  }
}

TEST_F(GuardarEnergiaSolar, ElTextoAnteriorTecleadoDeNuevoSeGuarda) {
  // Filled with 0,00; "3" typed and stored; "0,00" typed back stores 0.
  DatosGenerales antes;
  textos = {{"EPotPico", "0,00"}};
  escritos = textos;
  textos["EPotPico"] = "3";
  GuardadoSolar g = GuardarSolar(antes, Ediciones());
  EXPECT_EQ(g.datos.PotPico_FV, 3.0f);
  ASSERT_EQ(g.devueltos.count("EPotPico"), 1u);
  escritos["EPotPico"] = g.devueltos.at("EPotPico");
  textos["EPotPico"] = "0,00";
  g = GuardarSolar(g.datos, Ediciones());
  EXPECT_EQ(g.datos.PotPico_FV, 0.0f);
  // A refused entry shows the window's text again.
  escritos["EPotPico"] = g.devueltos.at("EPotPico");
  textos["EPotPico"] = "-5";
  g = GuardarSolar(g.datos, Ediciones());
  EXPECT_EQ(g.datos.PotPico_FV, 0.0f);
  EXPECT_EQ(g.devueltos.at("EPotPico"), "0,00");
  EXPECT_EQ(host.mensajes.size(), 1u);
}

}  // namespace
}  // namespace equipos
