// Chapter "Instalaciones": system pairing, line groups and parameter lines.

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

// An installation whose texts are all set, so that every text line of a
// switched-on group shows; the conditions of the line groups are off.
Instalaciones Instalacion(const std::string& seleccion) {
  Instalaciones i;
  i.Seleccion = seleccion;
  i.TipoInstalacionesG = "Individual/Vivienda";
  i.NEquipos = 1;
  for (std::string Instalaciones::*t :
       {&Instalaciones::TipoGenerador1, &Instalaciones::TipoGenerador2, &Instalaciones::Alimentacion,
        &Instalaciones::Alimentacion2, &Instalaciones::Alimentacion3, &Instalaciones::Alimentacion4,
        &Instalaciones::CombCalor1, &Instalaciones::CombCalorBio1, &Instalaciones::CombCalor2,
        &Instalaciones::CombCalorBio2, &Instalaciones::CombEst, &Instalaciones::controlSBZ})
    i.*t = "t";
  i.TipoBC1 = "Compacta";
  i.Distribucion = "x";
  i.Distribucion2 = "x";
  i.Retorno = "Sin retorno";
  i.Emisor = "Radiadores";
  i.ConsumoEmisor = "Consumo vent. unidad int. incluido";
  return i;
}

SistemaResidencial& Sistema(Edificio& e, const std::string& servicio, const Instalaciones* i) {
  auto* s = new SistemaResidencial("S", 100, 100, 100, servicio);
  if (i) s->AnadirInstalaciones(*i);
  e.AnadirSistemaResidencial(s);
  return *s;
}

// The chapter's D lines without the closing ventilation section.
Texto LineasSistemas(const Lineas& l) {
  Texto d = l.D;
  const auto v = std::find(d.begin(), d.end(), "Inst: Ventilación  ");
  d.erase(v, d.end());
  return d;
}

// The labels of D lines: the text before " = ", or "Bomba X" for a pump summary.
std::string Etiquetas(const Texto& d) {
  std::string r;
  for (const std::string& l : d) {
    std::string s = l.substr(l.find_first_not_of(' '));
    if (s.rfind("Bomba ", 0) == 0)
      s = s.substr(0, s.find(' ', 6));
    else
      s = s.substr(0, s.find(" = "));
    r += (r.empty() ? "" : "|") + s;
  }
  return r;
}

struct CasoGrupos {
  const char* servicio;
  const char* seleccion;
  std::vector<std::pair<std::string Instalaciones::*, const char*>> condiciones;
  const char* etiquetas;  // the header first
};

TEST(DescripcionInstalaciones, LineasDeCadaServicioYTipo) {
  using I = Instalaciones;
  const CasoGrupos casos[] = {
      {"ACS",
       "1 Calentador",
       {},
       "Inst: ACS 1 Calentador 1 Eq.|Tipo generador 1|Distribución 2|Retorno|Alimentación 3|Efi.Intercambiador|T impulsión ACS|"
       "Potencia caldera 1|Rendimiento caldera 1|Combustible caldera 1"},
      {"ACS",
       "1 Calentador",
       {{&I::Distribucion2, "Directo"}, {&I::TipoGenerador1, "Biomasa"}, {&I::Retorno, "Con retorno"}},
       "Inst: ACS 1 Calentador 1 Eq.|Tipo generador 1|Distribución 2|Retorno|Alimentación|Pérdida calor por tuberías|"
       "Funcionamiento retorno|T impulsión ACS|Potencia caldera 1|Rendimiento caldera 1|Biomasa caldera 1|Bomba RET"},
      {"ACS",
       "1 Caldera",
       {},
       "Inst: ACS 1 Caldera 1 Eq.|Tipo generador 1|Distribución|Retorno|Alimentación 4|Volumen|UA depósito|L/D depósito|"
       "T alta depósito|T baja depósito|Efi.Intercambiador|Potencia caldera 1|Rendimiento caldera 1|Combustible caldera 1|Bomba GEN1|Bomba DEP"},
      {"ACS",
       "1 Caldera",
       {{&I::Distribucion, "Interacumu+lado_generador"}},
       "Inst: ACS 1 Caldera 1 Eq.|Tipo generador 1|Distribución|Retorno|Alimentación 4|Volumen|UA depósito|L/D depósito|"
       "T alta depósito|T baja depósito|Área serpentín depósito|Potencia caldera 1|Rendimiento caldera 1|Combustible caldera 1|Bomba GEN1"},
      {"ACS",
       "1 BC aire-agua",
       {},
       "Inst: ACS 1 BC aire-agua 1 Eq.|Tipo bomba de calor 1|Distribución|Retorno|Alimentación 4|Volumen|UA depósito|L/D depósito|"
       "T alta depósito|T baja depósito|Efi.Intercambiador|Potencia calor bomba de calor|Consumo bomba de calor|Potencia apoyo termo|Bomba GEN1|Bomba DEP"},
      {"ACS",
       "1 BC aire-agua",
       {{&I::TipoBC1, "Partida"}},
       "Inst: ACS 1 BC aire-agua 1 Eq.|Tipo bomba de calor 1|Distribución|Retorno|Alimentación 4|Distancia ext.-int.|"
       "Pérdida tubería ext.-int.|Volumen|UA depósito|L/D depósito|T alta depósito|T baja depósito|Efi.Intercambiador|Potencia calor bomba de calor|Consumo bomba de calor|"
       "Potencia apoyo termo|Bomba GEN1|Bomba DEP"},
      {"ACS",
       "1 BC aire-agua + 1 Caldera",
       {},
       "Inst: ACS 1 BC aire-agua + 1 Caldera 1 Eq.|Tipo bomba de calor 1|Tipo generador 2|Distribución|Retorno|Alimentación 4|"
       "Temp.ext.acción 2º equipo|Volumen|UA depósito|L/D depósito|T alta depósito|T baja depósito|Efi.Intercambiador|Potencia caldera 2|"
       "Rendimiento caldera 2|Combustible caldera 2|Potencia calor bomba de calor|Consumo bomba de calor|Bomba GEN1|Bomba GEN2|Bomba DEP"},
      {"ACS", "1 BC aire-agua dedicada", {}, "Inst: ACS 1 BC aire-agua dedicada 1 Eq.|Retorno|Alimentación|SCOP"},
      {"ACS",
       "1 Termo electrico",
       {},
       "Inst: ACS 1 Termo eléctrico 1 Eq.|Retorno|Alimentación 4|Volumen|UA depósito|L/D depósito|T alta depósito|T baja depósito|"
       "Potencia apoyo equipo"},
      {"ACS",
       "1 Interacumulador electrico",
       {{&I::Retorno, "Con retorno"}},
       "Inst: ACS 1 Interacumulador eléctrico 1 Eq.|Retorno|Alimentación 2|Pérdida calor por tuberías|"
       "Funcionamiento retorno|Volumen|UA depósito|L/D depósito|T alta depósito|T baja depósito|Aintermb. serpentín depósito|"
       "Potencia apoyo equipo|Bomba RET"},
      {"ACS+Calefaccion",
       "1 Caldera",
       {},
       "Inst: ACS + calefacción 1 Caldera 1 Eq.|Tipo generador 1|Distribución|Alimentación|Emisor|Volumen|UA depósito|"
       "L/D depósito|T alta depósito|T baja depósito|Área serpentín depósito|T impulsión calor|Potencia caldera 1|Rendimiento caldera 1|Combustible caldera 1|Bomba SBZ|"
       "Bomba GEN1|Bomba DEP"},
      {"ACS+Calefaccion",
       "1 Caldera",
       {{&I::Distribucion, "Depósito"}, {&I::Emisor, "Fancoil"}},
       "Inst: ACS + calefacción 1 Caldera 1 Eq.|Tipo generador 1|Distribución|Alimentación|Emisor|Volumen|UA depósito|"
       "L/D depósito|T alta depósito|T baja depósito|Efi.Intercambiador|T impulsión calor|Caudal ventilador|Salto presión ventilador|Rendimiento ventilador|Potencia caldera 1|"
       "Rendimiento caldera 1|Combustible caldera 1|Bomba SBZ|Bomba GEN1|Bomba DEP|Bomba INT"},
      {"ACS+Calefaccion",
       "1 BC aire-agua",
       {},
       "Inst: ACS + calefacción 1 BC aire-agua 1 Eq.|Tipo bomba de calor 1|Distribución|Alimentación|Emisor|Volumen|UA depósito|"
       "L/D depósito|T alta depósito|T baja depósito|Área serpentín depósito|T impulsión calor|Combustible caldera 1|Potencia calor bomba de calor|Consumo bomba de calor|Potencia apoyo termo|"
       "Bomba SBZ|Bomba GEN1|Bomba DEP"},
      {"ACS+Calefaccion",
       "1 BC aire-agua + 1 Caldera",
       {},
       "Inst: ACS + calefacción 1 BC aire-agua + 1 Caldera 1 Eq.|Tipo bomba de calor 1|Tipo generador 2|Distribución|Alimentación|"
       "Temp.ext.acción 2º equipo|Emisor|Volumen|UA depósito|L/D depósito|T alta depósito|T baja depósito|Área serpentín depósito|"
       "T impulsión calor|Potencia caldera 2|Rendimiento caldera 2|Combustible caldera 2|Potencia calor bomba de calor|Consumo bomba de calor|Potencia apoyo termo|Bomba SBZ|Bomba GEN1|"
       "Bomba GEN2|Bomba DEP"},
      {"ACS+Calefaccion",
       "1 Caldera Mixta",
       {},
       "Inst: ACS + calefacción 1 Caldera Mixta 1 Eq.|Tipo generador 1|Alimentación|Emisor|T impulsión calor|T impulsión ACS|"
       "Potencia caldera 1|Rendimiento caldera 1|Combustible caldera 1|Bomba SBZ"},
      {"Calefaccion",
       "1 Caldera",
       {},
       "Inst: Calefacción 1 Caldera 1 Eq.|Tipo generador 1|Distribución|Emisor|T impulsión calor|Potencia caldera 1|Rendimiento caldera 1|"
       "Combustible caldera 1|Bomba SBZ|Bomba GEN1"},
      {"Calefaccion",
       "1 Caldera",
       {{&I::Distribucion, "Directo"}},
       "Inst: Calefacción 1 Caldera 1 Eq.|Tipo generador 1|Distribución|Emisor|T impulsión calor|Potencia caldera 1|Rendimiento caldera 1|"
       "Combustible caldera 1|Bomba GEN1"},
      {"Calefaccion",
       "1 BC aire-agua",
       {},
       "Inst: Calefacción 1 BC aire-agua 1 Eq.|Tipo bomba de calor 1|Distribución|Emisor|T impulsión calor|Combustible caldera 1|Potencia calor bomba de calor|Consumo bomba de calor|"
       "Bomba GEN1"},
      {"Calefaccion",
       "1 BC aire-agua",
       {{&I::Distribucion, "Directo"}},
       "Inst: Calefacción 1 BC aire-agua 1 Eq.|Tipo bomba de calor 1|Distribución|Emisor|T impulsión calor|Combustible caldera 1|Potencia calor bomba de calor|Consumo bomba de calor|"
       "Bomba SBZ|Bomba GEN1"},
      {"Calefaccion",
       "1 BC aire-agua + 1 Caldera",
       {},
       "Inst: Calefacción 1 BC aire-agua + 1 Caldera 1 Eq.|Tipo bomba de calor 1|Tipo generador 2|Distribución|"
       "Temp.ext.acción 2º equipo|Emisor|T impulsión calor|Potencia caldera 2|Rendimiento caldera 2|Combustible caldera 2|Potencia calor bomba de calor|Consumo bomba de calor|"
       "Bomba GEN1|Bomba GEN2"},
      {"Calefaccion",
       "1 BC aire-agua + 1 Caldera",
       {{&I::Distribucion, "Directo"}, {&I::TipoGenerador2, "Biomasa"}},
       "Inst: Calefacción 1 BC aire-agua + 1 Caldera 1 Eq.|Tipo bomba de calor 1|Tipo generador 2|Distribución|"
       "Temp.ext.acción 2º equipo|Emisor|T impulsión calor|Potencia caldera 2|Rendimiento caldera 2|Biomasa caldera 2|Potencia calor bomba de calor|Consumo bomba de calor|"
       "Bomba SBZ|Bomba GEN1|Bomba GEN2"},
      {"Calefaccion", "Radiadores eléctricos", {}, "Inst: Calefacción Radiadores eléctricos 1 Eq.|Radiador eléctrico"},
      {"Calefaccion",
       "Rend. estacional (agua)",
       {},
       "Inst: Calefacción Rend. estacional (agua) 1 Eq.|Distribución|T impulsión calor|SCOP|Combustible rend. estacional|Bomba GEN1"},
      {"Calefaccion", "Rend. estacional", {}, "Inst: Calefacción Rend. estacional 1 Eq.|SCOP|Combustible rend. estacional"},
      {"Calefaccion",
       "Rend. estacional (refrigerante)",
       {},
       "Inst: Calefacción Rend. estacional (refrigerante) 1 Eq.|SCOP|Combustible rend. estacional"},
      {"Refrigeracion",
       "Equipo de Ventana",
       {},
       "Inst: Refrigeración Equipo de Ventana 1 Eq.|Potencia refrig. sensible|Potencia refrig. total|"
       "Consumo eléctrico en frío"},
      {"Refrigeracion",
       "Equipo Split",
       {},
       "Inst: Refrigeración Equipo Split 1 Eq.|Distancia ext.-int.|Pérdida tubería ext.-int.|Potencia refrig. sensible|"
       "Potencia refrig. total|Consumo eléctrico en frío"},
      {"Refrigeracion",
       "Equipo MultiSplit",
       {{&I::ConsumoEmisor, "Añadir consumo ventilador interior"}},
       "Inst: Refrigeración Equipo multisplit 1 Eq.|Distancia ext.-int.|Pérdida tubería ext.-int.|Caudal ventilador|Salto presión ventilador|"
       "Rendimiento ventilador|Potencia refrig. sensible|Potencia refrig. total|Consumo eléctrico en frío"},
      {"Refrigeracion",
       "Caudal refrigerante variable",
       {},
       "Inst: Refrigeración Caudal refrigerante variable 1 Eq.|Distancia ext.-int.|Pérdida tubería ext.-int.|"
       "Potencia refrig. total|Consumo eléctrico en frío"},
      {"Refrigeracion",
       "Enfriadora agua cond.aire",
       {{&I::Distribucion, "Con colector"}},
       "Inst: Refrigeración Enfriadora agua cond.aire 1 Eq.|Distribución|Distancia ext.-int.|Pérdida tubería ext.-int.|"
       "T impulsión frío|Potencia refrig. total|Consumo eléctrico en frío|Bomba SBZ|Bomba GEN1"},
      {"Refrigeracion",
       "Rend. estacional (agua)",
       {},
       "Inst: Refrigeración Rend. estacional (agua) 1 Eq.|Distribución|T impulsión frío|SEER|Combustible rend. estacional|Bomba GEN1"},
      {"Refrigeracion",
       "Rend. estacional (refrigerante)",
       {},
       "Inst: Refrigeración Rend. estacional (refrigerante) 1 Eq.|SEER|Combustible rend. estacional"},
      {"Calefaccion+Refrigeracion",
       "Equipo de Ventana",
       {},
       "Inst: Calefacción + refrigeración Equipo de Ventana 1 Eq.|Potencia refrig. sensible|Potencia refrig. total|"
       "Consumo eléctrico en frío|Potencia calorífica|Consumo eléctrico en calor"},
      {"Calefaccion+Refrigeracion",
       "Equipo Conductos",
       {},
       "Inst: Calefacción + refrigeración Equipo Conductos 1 Eq.|Distancia ext.-int.|Pérdida tubería ext.-int.|"
       "Potencia refrig. sensible|Potencia refrig. total|Consumo eléctrico en frío|Potencia calorífica|"
       "Consumo eléctrico en calor"},
      {"Calefaccion+Refrigeracion",
       "Equipo MultiSplit",
       {},
       "Inst: Calefacción + refrigeración Equipo multisplit 1 Eq.|Distancia ext.-int.|Pérdida tubería ext.-int.|"
       "Potencia refrig. sensible|Potencia refrig. total|Consumo eléctrico en frío|Potencia calorífica|"
       "Consumo eléctrico en calor"},
      {"Calefaccion+Refrigeracion",
       "Caudal refrigerante variable",
       {},
       "Inst: Calefacción + refrigeración Caudal refrigerante variable 1 Eq.|Distancia ext.-int.|Pérdida tubería ext.-int.|"
       "Potencia refrig. total|Consumo eléctrico en frío|Potencia calorífica|Consumo eléctrico en calor"},
      {"Calefaccion+Refrigeracion",
       "1 BC aire-agua",
       {{&I::Emisor, "Conductos"}},
       "Inst: Calefacción + refrigeración 1 BC aire-agua 1 Eq.|Distribución|Distancia ext.-int.|Pérdida tubería ext.-int.|"
       "T impulsión calor|T impulsión frío|Caudal ventilador|Salto presión ventilador|Rendimiento ventilador|Potencia refrig. total|Consumo eléctrico en frío|"
       "Potencia calorífica|Consumo eléctrico en calor|Bomba GEN1"},
      {"Calefaccion+Refrigeracion",
       "Rend. estacional (agua)",
       {},
       "Inst: Calefacción + refrigeración Rend. estacional (agua) 1 Eq.|Distribución|T impulsión calor|T impulsión frío|SCOP|SEER|"
       "Combustible rend. estacional|Bomba GEN1"},
      {"Calefaccion+Refrigeracion",
       "Rend. estacional (refrigerante)",
       {},
       "Inst: Calefacción + refrigeración Rend. estacional (refrigerante) 1 Eq.|SCOP|SEER|Combustible rend. estacional"},
      {"ACS+Calefaccion+Refrigeracion", "1 Caldera", {}, "Inst: ACS + calefacción + refrigeración 1 Caldera 1 Eq."},
      {"Calefaccion", "Equipo Split", {}, "Inst: Calefacción Equipo Split 1 Eq."},
  };
  for (const CasoGrupos& c : casos) {
    auto e = prueba::Nuevo();
    Instalaciones i = Instalacion(c.seleccion);
    for (const auto& [campo, valor] : c.condiciones) i.*campo = valor;
    Sistema(*e, c.servicio, &i);
    const Lineas l = prueba::Uno("Instalaciones", *e);
    EXPECT_EQ(Etiquetas(LineasSistemas(l)), c.etiquetas) << c.servicio << " / " << c.seleccion;
    EXPECT_TRUE(l.A.empty() && l.B.empty()) << c.servicio << " / " << c.seleccion;
  }
}

TEST(DescripcionInstalaciones, LineasExactasDeUnaCaldera) {
  auto e = prueba::Nuevo();
  Instalaciones i = Instalacion("1 Caldera");
  i.Distribucion = "Con colector";
  i.TipoGenerador1 = "Condensacion";
  i.Emisor = "Radiadores";
  i.TimpCalor = 70.0f;
  i.QcalorCaldera1 = 24.0f;
  i.RendCalor1 = 0.98f;
  i.CombCalor1 = "Gas Natural";
  i.CaudalSBZ = 1200.0f;
  i.PSBZ = 3.0f;
  i.RendSBZ = 0.65f;
  i.controlSBZ = "Variable";
  i.NEquipos = 2;
  Sistema(*e, "Calefaccion", &i);
  const std::string s8(8, ' ');
  EXPECT_EQ(
      LineasSistemas(prueba::Uno("Instalaciones", *e)),
      (Texto{
          "Inst: Calefacción 1 Caldera 2 Eq.", "          Tipo generador 1 = Condensación",
          "          Distribución = Con colector", "          Emisor = Radiadores", "          T impulsión calor = 70 ºC",
          "          Potencia caldera 1 = 24,00 kW", "          Rendimiento caldera 1 = 0,98 ", "          Combustible caldera 1 = Gas Natural",
          "  " + s8 + "Bomba SBZ     " + s8 +
              "Caudal SBZ  = 1200 litros/h        Salto SBZ  = 3 m.c.a.       Rend. SBZ  = 0,65        control "
              "bomba SBZ Variable",
          "  " + s8 + "Bomba GEN1   " + s8 + "Caudal GEN1= 0 litros/h        Salto GEN1= 0 m.c.a.       Rend. GEN1= 0,00"}));
}

TEST(DescripcionInstalaciones, BombasComparadasLineaALinea) {
  auto a = prueba::Nuevo();
  Instalaciones i = Instalacion("1 Caldera");
  Sistema(*a, "Calefaccion", &i);
  auto b = prueba::Nuevo();
  Instalaciones j = i;
  j.CaudalGEN1 = 900.0f;
  j.controlSBZ = "Constante";
  j.NHretorno = 5;  // not a line of this kind
  Sistema(*b, "Calefaccion", &j);
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Inst: Calefacción 1 Caldera 1 Eq.    ", "          Control bomba SBZ = t",
                        "          Caudal bomba GEN1 = 0 litros/h"}));
  EXPECT_EQ(r.B, (Texto{"Inst: Calefacción 1 Caldera 1 Eq.    ", "          Control bomba SBZ = Constante",
                        "          Caudal bomba GEN1 = 900 litros/h"}));
}

TEST(DescripcionInstalaciones, HorasDeRetornoComparanElTexto) {
  auto a = prueba::Nuevo();
  Instalaciones i = Instalacion("1 Termo electrico");
  i.Retorno = "Con retorno";
  i.NHretorno = 2;
  Sistema(*a, "ACS", &i);
  auto b = prueba::Nuevo();
  i.NHretorno = 5;
  Sistema(*b, "ACS", &i);
  Lineas r = prueba::Comparar("Instalaciones", *a, *b, *a);
  EXPECT_TRUE(r.A.empty() && r.B.empty());
  const Texto d = r.D;
  EXPECT_NE(std::find(d.begin(), d.end(), "          Funcionamiento retorno = cuando hay consumo"), d.end());
  b->GetSistemaResidencial(0)->GetInstalaciones(0)->NHretorno = 0;
  r = prueba::Comparar("Instalaciones", *a, *b, *a);
  EXPECT_EQ(r.A,
            (Texto{"Inst: ACS 1 Termo eléctrico 1 Eq.    ", "          Funcionamiento retorno = cuando hay consumo"}));
  EXPECT_EQ(r.B, (Texto{"Inst: ACS 1 Termo eléctrico 1 Eq.    ", "          Funcionamiento retorno = 24 h"}));
}

TEST(DescripcionInstalaciones, UnidadesDistintasSoloLasInformaLaPrimeraPasada) {
  auto a = prueba::Nuevo();
  Instalaciones i = Instalacion("1 Caldera");
  Sistema(*a, "Calefaccion", &i);
  auto b = prueba::Nuevo();
  i.NEquipos = 3;
  Sistema(*b, "Calefaccion", &i);
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *a);
  EXPECT_EQ(r.A, Texto{"Inst: Calefacción 1 Caldera 1 Eq. existente"});
  EXPECT_EQ(r.B, Texto{"**    Inst: Calefacción 1 Caldera 1 Eq. no encontrado"});
}

TEST(DescripcionInstalaciones, SistemasSinParejaEnAmbasPasadas) {
  auto a = prueba::Nuevo();
  Instalaciones i = Instalacion("1 Caldera");
  Sistema(*a, "Calefaccion", &i);
  auto b = prueba::Nuevo();
  Instalaciones j = Instalacion("Equipo Split");
  Sistema(*b, "Refrigeracion", &j);
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Inst: Calefacción 1 Caldera 1 Eq. existente",
                        "**    Inst: Refrigeración Equipo Split 1 Eq. no encontrado"}));
  EXPECT_EQ(r.B, (Texto{"**    Inst: Calefacción 1 Caldera 1 Eq. no encontrado",
                        "Inst: Refrigeración Equipo Split 1 Eq. existente"}));
  // In this use the system headers do not go to D, and a system without a
  // partner writes no D line: D starts with the ventilation section.
  EXPECT_EQ(r.D.front(), "Inst: Ventilación  ");
}

TEST(DescripcionInstalaciones, UnSistemaQueCasaConDosSeEscribeDosVeces) {
  auto a = prueba::Nuevo();
  Instalaciones i = Instalacion("1 Caldera");
  Sistema(*a, "Calefaccion", &i);
  auto b = prueba::Nuevo();
  Instalaciones j = i;
  j.TimpCalor = 60.0f;
  Sistema(*b, "Calefaccion", &j);
  j.TimpCalor = 45.0f;
  Sistema(*b, "Calefaccion", &j);
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *a);
  const std::string h = "Inst: Calefacción 1 Caldera 1 Eq.    ";
  EXPECT_EQ(r.A, (Texto{h, "          T impulsión calor = 0 ºC", h, "          T impulsión calor = 0 ºC"}));
  EXPECT_EQ(r.B, (Texto{h, "          T impulsión calor = 60 ºC", h, "          T impulsión calor = 45 ºC"}));
  // Two systems of A matching one of B: B's system is described for each.
  const Lineas s = prueba::Comparar("Instalaciones", *b, *a, *b);
  EXPECT_EQ(s.B, (Texto{h, "          T impulsión calor = 0 ºC", h, "          T impulsión calor = 0 ºC"}));
}

TEST(DescripcionInstalaciones, EnUnEdificioLasBombasSoloComoResumen) {
  auto e = prueba::Nuevo();
  Instalaciones i = Instalacion("1 Caldera");
  Sistema(*e, "Calefaccion", &i);
  const Texto d = prueba::Uno("Instalaciones", *e).D;
  for (const char* l : {"Caudal bomba", "Salto presiones bomba", "Rendimiento bomba", "Control bomba"})
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [l](const std::string& x) { return x.find(l) != x.npos; }), 0) << l;
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& x) { return x.find("Bomba ") != x.npos; }), 2);
}

TEST(DescripcionInstalaciones, UnSistemaSinInstalacionesSoloSuCabecera) {
  auto e = prueba::Nuevo();
  Sistema(*e, "Calefaccion", nullptr);
  EXPECT_EQ(LineasSistemas(prueba::Uno("Instalaciones", *e)), Texto{"Inst: Calefacción  0 Eq."});
  auto otro = prueba::Nuevo();
  Sistema(*otro, "Calefaccion", nullptr);
  const Lineas r = prueba::Comparar("Instalaciones", *e, *otro, *e);
  EXPECT_TRUE(r.A.empty() && r.B.empty());
}

}  // namespace
}  // namespace descripcion
