// Kinds of the installations: every stored text of the three lists maps to
// its kind and back, and any other text (a near miss included) maps to the
// list's "other" kind.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/model/sistema_residencial.h"

using namespace instal;

namespace {

struct TextoEquipoEsperado {
  const char* texto;
  Equipo equipo;
};

// Every generator kind an installation stores.
const TextoEquipoEsperado kEquiposGuardados[] = {
    {"1 Caldera", Equipo::Caldera},
    {"1 Caldera Mixta", Equipo::CalderaMixta},
    {"1 Calentador", Equipo::Calentador},
    {"1 BC aire-agua", Equipo::BCAireAgua},
    {"1 BC aire-agua compacta", Equipo::BCAireAguaCompacta},
    {"1 BC aire-agua + 1 Caldera", Equipo::BCAireAguaCaldera},
    {"1 BC aire-agua dedicada", Equipo::BCAireAguaDedicada},
    {"1 Termo electrico", Equipo::TermoElectrico},
    {"1 Interacumulador electrico", Equipo::InteracumuladorElectrico},
    {"Rend. estacional (agua)", Equipo::EstacionalAgua},
    {"Rend. estacional (refrigerante)", Equipo::EstacionalRefrigerante},
    {"Rend. estacional", Equipo::Estacional},
    {"Radiadores eléctricos", Equipo::RadiadoresElectricos},
    {"Equipo de Ventana", Equipo::EquipoVentana},
    {"Equipo Split", Equipo::EquipoSplit},
    {"Equipo Conductos", Equipo::EquipoConductos},
    {"Equipo MultiSplit", Equipo::EquipoMultiSplit},
    {"Caudal refrigerante variable", Equipo::CaudalRefrigeranteVariable},
    {"Rooftop", Equipo::Rooftop},
    {"Enfriadora agua cond.aire", Equipo::EnfriadoraAguaAire},
};

struct TextoServicioEsperado {
  const char* texto;
  Servicio servicio;
};

// Every service a system stores.
const TextoServicioEsperado kServiciosGuardados[] = {
    {"ACS", Servicio::ACS},
    {"ACS+Calefaccion", Servicio::ACSCalefaccion},
    {"Calefaccion", Servicio::Calefaccion},
    {"Refrigeracion", Servicio::Refrigeracion},
    {"Calefaccion+Refrigeracion", Servicio::CalefaccionRefrigeracion},
    {"ACS+Calefaccion+Refrigeracion", Servicio::ACSCalefaccionRefrigeracion},
};

}  // namespace

TEST(InstalacionesClases, CadaEquipoGuardadoTieneSuClaseYVuelveASuTexto) {
  std::set<Equipo> vistos;
  for (const auto& e : kEquiposGuardados) {
    SCOPED_TRACE(e.texto);
    EXPECT_EQ(EquipoDe(e.texto), e.equipo);
    EXPECT_STREQ(TextoEquipo(e.equipo), e.texto);
    vistos.insert(e.equipo);
  }
  // The table above names every kind but "other".
  EXPECT_EQ(static_cast<int>(vistos.size()), kNumEquipos - 1);
  EXPECT_EQ(vistos.count(Equipo::Otro), 0u);
  EXPECT_STREQ(TextoEquipo(Equipo::Otro), "");
}

TEST(InstalacionesClases, CadaServicioGuardadoTieneSuClaseYVuelveASuTexto) {
  std::set<Servicio> vistos;
  for (const auto& s : kServiciosGuardados) {
    SCOPED_TRACE(s.texto);
    EXPECT_EQ(ServicioDe(s.texto), s.servicio);
    EXPECT_STREQ(TextoServicio(s.servicio), s.texto);
    vistos.insert(s.servicio);
  }
  EXPECT_EQ(static_cast<int>(vistos.size()), kNumServicios - 1);
  EXPECT_STREQ(TextoServicio(Servicio::Otro), "");
}

TEST(InstalacionesClases, LosTextosCasiIgualesNoSonNingunaClase) {
  for (const char* t : {"", "1 caldera", "1 Caldera ", " 1 Caldera", "1 Caldera\n", "1 BC aire-agua+1 Caldera",
                        "Radiadores electricos", "Rend. estacional (Agua)", "Rend. estacional ", "rooftop",
                        "Equipo Multisplit", "Caldera", "1 BC aire agua", "1 Termo eléctrico"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(EquipoDe(t), Equipo::Otro);
  }
  for (const char* t : {"", "acs", "ACS ", "Calefacción", "Refrigeración", "ACS + Calefaccion",
                        "Calefaccion+Refrigeracion+ACS", "Calefaccion+refrigeracion"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(ServicioDe(t), Servicio::Otro);
  }
}

TEST(InstalacionesClases, SoloConRetornoEsRetorno) {
  EXPECT_EQ(RetornoDe("Con retorno"), Retorno::Con);
  for (const char* t : {"Sin retorno", "", "con retorno", "Con retorno ", "Con Retorno", "Con"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(RetornoDe(t), Retorno::Sin);
  }
}

TEST(InstalacionesClases, LosServiciosConAguaCaliente) {
  EXPECT_TRUE(ConACS(Servicio::ACS));
  EXPECT_TRUE(ConACS(Servicio::ACSCalefaccion));
  EXPECT_TRUE(ConACS(Servicio::ACSCalefaccionRefrigeracion));
  EXPECT_FALSE(ConACS(Servicio::Calefaccion));
  EXPECT_FALSE(ConACS(Servicio::Refrigeracion));
  EXPECT_FALSE(ConACS(Servicio::CalefaccionRefrigeracion));
  EXPECT_FALSE(ConACS(Servicio::Otro));
}

TEST(InstalacionesClases, LaClaseDeUnaInstalacionLeeSusTextos) {
  Instalaciones i;
  i.Seleccion = "1 BC aire-agua + 1 Caldera";
  i.Retorno = "Con retorno";
  const ClaseInstalacion c = ClaseDe("ACS+Calefaccion", i);
  EXPECT_EQ(c.servicio, Servicio::ACSCalefaccion);
  EXPECT_EQ(c.equipo, Equipo::BCAireAguaCaldera);
  EXPECT_TRUE(c.conRetorno());
  i.Retorno = "Sin retorno";
  i.Seleccion = "Equipo Split ";
  const ClaseInstalacion d = ClaseDe("Refrigeracion", i);
  EXPECT_EQ(d.servicio, Servicio::Refrigeracion);
  EXPECT_EQ(d.equipo, Equipo::Otro);
  EXPECT_FALSE(d.conRetorno());
}
