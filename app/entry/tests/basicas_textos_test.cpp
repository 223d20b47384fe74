// Display texts of stored texts: each list gives the display text of a
// stored one and the stored one back; texts it does not know pass as they
// are, so a typed text or an older file's text is kept.

#include <gtest/gtest.h>

#include <set>

#include "app/entry/rutinas/basicas/textos_mostrados.h"

namespace {

using basicas::ListaMostrada;

struct Caso {
  ListaMostrada lista;
  const char* guardado;
  const char* mostrado;
};

constexpr Caso kCasos[] = {
    {ListaMostrada::TipoCertificado, "Existente", "Edificio existente"},
    {ListaMostrada::TipoCertificado, "ProyectoNuevaConstruccion", "Proyecto: nueva construcción"},
    {ListaMostrada::TipoCertificado, "ObraReforma", "Obra terminada: reforma"},
    {ListaMostrada::PeriodoConstruccion, "Antes_1979", "Antes de 1979"},
    {ListaMostrada::PeriodoConstruccion, "Despues_2019", "Después de 2019"},
    {ListaMostrada::PeriodoConstruccion, "1979-2013", "1979-2013"},
    {ListaMostrada::UsoTerciario, "ResidencialPublico", "Residencial público"},
    {ListaMostrada::UsoTerciario, "ActividadesRecreativas", "Actividades recreativas"},
    {ListaMostrada::UsoTerciario, "Docente", "Docente"},
    {ListaMostrada::Titulacion, "Ingenierría Aeronáutica", "Ingeniería Aeronáutica"},
    {ListaMostrada::Titulacion, "Ingeniería dde Telecomunicación", "Ingeniería de Telecomunicación"},
    {ListaMostrada::Titulacion, "Arquitectura", "Arquitectura"},
    {ListaMostrada::NormaEdificacion, "CTE_DB_HE_2019", "CTE DB-HE 2019"},
    {ListaMostrada::NormaEdificacion, "ANTE_NBE_CT_79", "Anterior a NBE-CT-79"},
    {ListaMostrada::NormaInstalaciones, "RITE_2021", "RITE 2021"},
    {ListaMostrada::NormaInstalaciones, "RICCACS_RD_1618_1980", "RICCACS (RD 1618/1980)"},
    {ListaMostrada::Instalacion, "GasNatural", "Gas natural"},
    {ListaMostrada::Instalacion, "Interacumu+lado_generador", "Interacumulador + lado generador"},
    {ListaMostrada::Instalacion, "Calefac+Refrigeracion", "Calefac. + refrigeración"},
    {ListaMostrada::Instalacion, "Calefaccion+Refrigeracion", "Calefacción + refrigeración"},
    {ListaMostrada::Instalacion, "1 Caldera", "1 Caldera"},
    {ListaMostrada::Instalacion, "1 Termo electrico", "1 Termo eléctrico"},
    {ListaMostrada::Instalacion, "ACS+Calefaccion", "ACS + calefacción"},
    {ListaMostrada::Instalacion, "Hibrida", "Híbrida"},
    {ListaMostrada::Instalacion, "Mecanica", "Mecánica"},
    {ListaMostrada::Envolvente, "Teorico", "Teórico"},
    {ListaMostrada::Envolvente, "Medido", "Medido"},
    {ListaMostrada::Envolvente, "Fabrica", "Fábrica"},
    {ListaMostrada::Envolvente, "Aislante", "Aislante"},
    {ListaMostrada::Envolvente, "MuroExt1", "Muro exterior 1"},
    {ListaMostrada::Envolvente, "TechoInc3", "Cubierta inclinada 3"},
    {ListaMostrada::Envolvente, "SueloExt2", "Suelo exterior 2"},
};

TEST(TextosMostrados, CadaTextoGuardadoTieneSuTextoYVuelve) {
  for (const Caso& c : kCasos) {
    EXPECT_EQ(basicas::TextoMostrado(c.lista, c.guardado), c.mostrado) << c.guardado;
    EXPECT_EQ(basicas::TextoGuardado(c.lista, c.mostrado), c.guardado) << c.mostrado;
    // A stored text given where a display text is expected stays itself.
    EXPECT_EQ(basicas::TextoGuardado(c.lista, c.guardado), c.guardado) << c.guardado;
  }
}

TEST(TextosMostrados, LoQueLaListaNoConoceSeQuedaComoEsta) {
  for (ListaMostrada l : {ListaMostrada::TipoCertificado, ListaMostrada::PeriodoConstruccion,
                          ListaMostrada::UsoTerciario, ListaMostrada::Titulacion, ListaMostrada::NormaEdificacion,
                          ListaMostrada::NormaInstalaciones, ListaMostrada::Instalacion, ListaMostrada::Envolvente})
    for (const char* t : {"", "despues 2019", "Norma local", "ProyectoNuevaConstruccion "}) {
      EXPECT_EQ(basicas::TextoMostrado(l, t), t);
      EXPECT_EQ(basicas::TextoGuardado(l, t), t);
    }
  // Each list is read by its own table: a certificate type is no period.
  EXPECT_EQ(basicas::TextoMostrado(ListaMostrada::PeriodoConstruccion, "Existente"), "Existente");
}

// No two stored texts of a list share a display text: each is given back.
TEST(TextosMostrados, CadaTextoMostradoDevuelveUnSoloTextoGuardado) {
  const std::vector<std::string> instalacion = {
      "GasNatural",     "Gasoleo_C",       "GLP",  "Carbon",  "Biomasa_Pellet", "Biomasa_Otros",
      "Calefaccion",    "Refrigeracion",   "ACS",  "ACS+Calefaccion", "Calefac+Refrigeracion",
      "Calefaccion+Refrigeracion", "ACS+Calefaccion+Refrigeracion", "Condensacion", "Convencional"};
  const std::vector<std::string> mostrados = basicas::TextosMostrados(ListaMostrada::Instalacion, instalacion);
  EXPECT_EQ(std::set<std::string>(mostrados.begin(), mostrados.end()).size(), instalacion.size());
  for (std::size_t i = 0; i < instalacion.size(); ++i)
    EXPECT_EQ(basicas::TextoGuardado(ListaMostrada::Instalacion, mostrados[i]), instalacion[i]) << mostrados[i];
}

TEST(TextosMostrados, UnaListaSeMuestraEnSuOrdenSinDosTextosIguales) {
  const std::vector<std::string> tipos = {"Existente",         "ProyectoNuevaConstruccion", "ProyectoAmpliacion",
                                          "ProyectoReforma",   "ObraNuevaConstruccion",     "ObraAmpliacion",
                                          "ObraReforma"};
  const std::vector<std::string> mostrados = basicas::TextosMostrados(ListaMostrada::TipoCertificado, tipos);
  ASSERT_EQ(mostrados.size(), tipos.size());
  EXPECT_EQ(mostrados[1], "Proyecto: nueva construcción");
  EXPECT_EQ(mostrados[6], "Obra terminada: reforma");
  EXPECT_EQ(std::set<std::string>(mostrados.begin(), mostrados.end()).size(), tipos.size());
  for (std::size_t i = 0; i < tipos.size(); ++i)
    EXPECT_EQ(basicas::TextoGuardado(ListaMostrada::TipoCertificado, mostrados[i]), tipos[i]);
}

}  // namespace
