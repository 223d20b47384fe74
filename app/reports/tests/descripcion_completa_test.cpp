// The whole one-building description ("Todo") of a realistic building,
// compared line by line with the stored text
// app/reports/tests/fixtures/descripcion_completa.txt (UTF-8, one line per
// memo line). PV_ACTUALIZAR_DESCRIPCION=1 rewrites the file; review it by
// hand before committing.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Capa;
using prueba::Texto;

const std::filesystem::path kFichero =
    std::filesystem::path(PV_SOURCE_DIR) / "app/reports/tests/fixtures/descripcion_completa.txt";

// An office building of two storeys in Valencia: envelope with layered
// constructions, two window groups, a boiler for heating and hot water, a
// split unit for cooling, photovoltaic panels, an air handling unit and a
// tertiary calendar (working days, Saturdays, Sundays and a holiday type).
std::unique_ptr<Edificio> Oficinas() {
  auto e = prueba::Nuevo();
  prueba::EnValencia(*e);

  Ventilacion v = e->GetVentilacion();
  v.nrenovventilacion = 0.8f;
  e->SetVentilacion(v);

  ObstaculosRemotos o;
  o.Sur_Altura = 15.0f;
  o.Sur_Distancia = 22.0f;
  e->SetObstaculosRemotos(o);

  Recinto& z = prueba::Zona(*e);
  z.Volumen_total_m3 = 1650.0f;
  z.Suelo_habitable_m2 = 550.0f;
  z.Muro_ext_norte_m2[0] = 120.0f;
  z.Muro_ext_sur_m2[0] = 95.5f;
  z.Muro_ext_Var_sur_m2[0] = 12.0f;
  z.Muro_ext_este_m2[0] = 60.0f;
  z.Muro_ext_oeste_m2[0] = 60.0f;
  z.Muro_adiabatico_m2[0] = 80.0f;
  z.Cubierta_horiz_sol_m2[0] = 250.0f;
  z.Cubierta_horiz_sombra_m2[0] = 25.0f;
  z.Suelo_al_terreno_m2[0] = 275.0f;
  z.Perimetro_Ext_Suelo_Terreno_m[0] = 68.0f;

  const Capa ladrillo{"1/2 pie LP métrico o catalán 40 mm< G < 50 mm", 0.115f, 0.991f, 2170, 1000, 0.116f, 10};
  const Capa lana{"MW Lana mineral [0.04 W/[mK]]", 0.06f, 0.041f, 40, 1000, 1.463f, 1};
  const Capa yeso{"Enlucido de yeso 1000 < d < 1300", 0.015f, 0.57f, 1150, 1000, 0.026f, 6};
  prueba::Construir(*e, "MuroExt1", "Fachada ladrillo con aislamiento", 0.49f, {ladrillo, lana, yeso});
  prueba::Construir(*e, "MuroOtro1", "Medianera", 0.9f, {ladrillo, yeso});
  prueba::Construir(
      *e, "TechoExt1", "Cubierta plana invertida", 0.38f,
      {{"XPS Expandido con dióxido de carbono CO2 [ 0.034 W/[mK]]", 0.08f, 0.034f, 37.5f, 1000, 2.353f, 100},
       {"FU Entrevigado de hormigón -Canto 300 mm", 0.3f, 1.422f, 1240, 1000, 0.211f, 80}});
  prueba::Construir(*e, "SueloTerr1", "Solera", 0.52f,
                    {{"Hormigón armado 2300 < d < 2500", 0.15f, 2.3f, 2400, 1000, 0.065f, 80}});
  prueba::Construir(*e, "TechoInt1", "Forjado entre plantas", 1.7f);

  prueba::CambiarConstruccion(*e, [](Construccion& c) {
    c.NColorMurosExt = 1;
    c.NColorCubiertasExt = 0;
    c.Tipo_aislamiento_suelo[0] = "Periferico";
    c.D_Longitud_aislamiento_m[0] = 1.0f;
    c.Ra_Resitencia_aislante_m2K_W[0] = 1.5f;
    c.Perimetro_forjados = 136.0f;
    c.Perimetro_cubiertas = 68.0f;
    c.Longitud_esquinas_sal_menos_ent = 28.0f;
    c.Perimetro_huecos = 182.4f;
    c.Perimetro_suelo_terreno = 68.0f;
    c.U_L_Puentes_forjados = 0.37f;
    c.U_L_Puentes_cubiertas = 0.44f;
    c.U_L_Puentes_esquina_saliente = 0.08f;
    c.U_L_Puentes_ventanas = 0.26f;
    c.U_L_Puentes_suelo_terreno = 0.45f;
    c.U_L_Puentes_pilares = 1.05f;
    c.Long_pilares_Sur = 14.0f;
    c.Long_pilares_Norte = 14.0f;
    c.Anchura_pilar = 0.3f;
    c.Espesor_forjado = 0.3f;
  });

  // Windows.
  auto* v1 = new Huecos(*e);
  v1->Nombre_hueco = "Ventana oficina";
  v1->Ancho_m = 1.5f;
  v1->Alto_m = 1.6f;
  v1->Retranqueo_m = 0.1f;
  v1->Indice_tipo_cristal = 2;
  v1->Indice_cristal_concreto = 13;
  v1->U_cristal_W_m2K = 1.8f;
  v1->FS_cristal_tanto_por_uno = 0.6f;
  v1->Indice_marco = 1;
  v1->U_marco_W_m2K = 3.2f;
  v1->Fraccion_marco_tanto_por_cien = 20.0f;
  v1->Indice_tipo_junta = 12;
  v1->Permeabilidad_Ventanas = 9.0f;
  v1->Indice_tipo_sombra_movil = 7;
  v1->Indice_tipo_control_Verano = 9;
  v1->Indice_tipo_control_Invierno = 0;
  v1->Existe_Caja_persiana = 0;
  v1->Tipo_de_U_Caja_persiana = 1;
  v1->Tipo_de_Vinf_Caja_persiana = 1;
  v1->Altura_Caja_de_persiana_m = 0.25f;
  v1->Columna(0).AnadirRecintos(10, &z);
  v1->Columna(3).AnadirRecintos(12, &z);
  v1->Columna(3).AlturaObstaculo = {0.0f, 15.0f, 6.0f};
  v1->Columna(3).DistanciaObstaculo = {0.0f, 22.0f, 9.0f};
  v1->Columna(3).Separacion_ventanas_vertical = 3.4f;
  v1->Columna(5).AnadirRecintos(4, &z);
  auto* l1 = new Huecos(*e);
  l1->Nombre_hueco = "Lucernario escalera";
  l1->Tipo_de_hueco = 2;
  l1->Ancho_m = 1.2f;
  l1->Alto_m = 2.4f;
  l1->Longitud_alero_m = 0.3f;
  l1->Indice_tipo_cristal = 5;
  l1->U_cristal_W_m2K = 2.7f;
  l1->FS_cristal_tanto_por_uno = 0.7f;
  l1->Indice_marco = 0;
  l1->Columna(7).AnadirRecintos(1, &z);

  // Systems.
  Instalaciones caldera;
  caldera.Seleccion = "1 Caldera";
  caldera.TipoInstalacionesG = "Centralizada/Bloque";
  caldera.NEquipos = 1;
  caldera.TipoGenerador1 = "Condensacion";
  caldera.Distribucion = "Depósito";
  caldera.Alimentacion = "Impulsión a temperatura constante";
  caldera.Emisor = "Fancoil";
  caldera.Retorno = "Con retorno";
  caldera.NHretorno = 0;
  caldera.Pot_perdida_m_tub = 0.15f;
  caldera.Volumen = 500.0f;
  caldera.UA_deposito = 2.5f;
  caldera.LD_deposito = 2.0f;
  caldera.TaltaD = 60.0f;
  caldera.TbajaD = 50.0f;
  caldera.EfiIntercamb = 85.0f;
  caldera.TimpCalor = 50.0f;
  caldera.CaudalVent = 2400.0f;
  caldera.SaltoPVent = 120.0f;
  caldera.rendVent = 0.55f;
  caldera.QcalorCaldera1 = 60.0f;
  caldera.RendCalor1 = 1.04f;
  caldera.CombCalor1 = "Gas Natural";
  caldera.CaudalSBZ = 3000.0f;
  caldera.PSBZ = 4.0f;
  caldera.RendSBZ = 0.6f;
  caldera.controlSBZ = "Variable";
  caldera.CaudalGEN1 = 2600.0f;
  caldera.PGEN1 = 3.0f;
  caldera.RendGEN1 = 0.55f;
  caldera.CaudalDEP = 800.0f;
  caldera.PDEP = 2.0f;
  caldera.RendDEP = 0.5f;
  caldera.CaudalINT = 800.0f;
  caldera.PINT = 2.0f;
  caldera.RendINT = 0.5f;
  caldera.CaudalRET = 300.0f;
  caldera.PRET = 1.5f;
  caldera.RendRET = 0.45f;
  caldera.cC0 = 0.0814f;
  caldera.cC1 = 0.9186f;
  caldera.gC0 = 1.0f;
  auto* s1 = new SistemaResidencial("Calefacción y ACS", 550, 550, 0, "ACS+Calefaccion");
  s1->AnadirInstalaciones(caldera);
  e->AnadirSistemaResidencial(s1);

  Instalaciones split;
  split.Seleccion = "Equipo Split";
  split.TipoInstalacionesG = "Individual/Vivienda";
  split.NEquipos = 6;
  split.Distanciaext_int = 8.0f;
  split.Perdida_m_tub_ext_int = 10.0f;
  split.QFrioSen1 = 5.6f;
  split.QFrioTot1 = 7.1f;
  split.WeFrio1 = 2.2f;
  split.aR0 = 0.88f;
  split.aR1 = 0.0142f;
  split.bR0 = 0.12f;
  split.bR5 = -0.0003f;
  split.cR0 = 0.2f;
  split.cR1 = 0.8f;
  split.eR0 = 0.5f;
  auto* s2 = new SistemaResidencial("Refrigeración", 0, 0, 550, "Refrigeracion");
  s2->AnadirInstalaciones(split);
  e->AnadirSistemaResidencial(s2);

  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.CodigoPostal = "46001";
    d.PerfilUso = 4;
    d.Equipos_Defecto = "No";
    d.DemandaDiariaAcs = 110.0f;
    d.Nm2_p = 10.0f;
    d.Actividad = "Oficinas";
    d.QOCUPSSimple = 70.0f;
    d.QOCUPLSimple = 45.0f;
    d.Sensibleocupantes = 7.0f;
    d.Latenteocupantes = 4.5f;
    d.Lux = 500.0f;
    d.Iluminacion = 8.5f;
    d.Equipos = 4.5f;
    d.PotPico_FV = 10.0f;
    d.Az_FV = 0.0f;
    d.Incli_FV = 30.0f;
    d.PSuciedad_FV = 6.0f;
    d.PConversor_FV = 4.0f;
    d.N_colec_term = 0;
    d.ManejoVentilacion = "UTA";
    d.NEquiposVent = 1.0f;
    d.CaudalUTA = 4400.0f;
    d.Recuperador = "EntalpicoConBypass";
    d.Eficiencia_recuperador = 70.0f;
    d.Eficiencia_recuperador_Ental = 60.0f;
    d.ERelaMasa = 1.0f;
    d.TipoCO2 = "Coef. operacionales";
    d.WRecuperador = 1500.0f;
    d.ControlVent = "Control por compuertas";
    d.UTAHumectacion = "HumectadorNo";
    d.Temaxrec = 26.0f;
    for (int m = 1; m <= 12; ++m)
      d.AccionMes[static_cast<std::size_t>(m)] = m <= 4 || m >= 11 ? "Sólo Cale" : (m == 8 ? "Nada" : "Sólo Refri");
    // Monday to Friday working days, Saturdays and Sundays; 1 January and
    // 15 August special days of type 4.
    for (int dia = 1; dia <= 365; ++dia) {
      const int semana = (dia - 1) % 7;
      d.TipoDia[static_cast<std::size_t>(dia)] = semana < 5 ? 1 : (semana == 5 ? 2 : 3);
    }
    d.TipoDia[1] = 4;
    d.TipoDia[227] = 4;
    for (int h = 1; h <= 24; ++h) {
      const bool abierta = h >= 8 && h <= 19;
      const auto i = static_cast<std::size_t>(h);
      d.C1Laborable[i] = abierta ? 100.0f : 0.0f;
      d.CNRLaborable[i] = abierta ? 100.0f : 0.0f;
      d.CIluLaborable[i] = abierta ? 100.0f : 10.0f;
      d.CEqLaborable[i] = abierta ? 100.0f : 25.0f;
      d.CTChLaborable[i] = abierta ? 21.0f : 0.0f;
      d.CTRhLaborable[i] = abierta ? 25.0f : 0.0f;
      d.CCACLaborable[i] = abierta ? 8.3f : 0.0f;
      d.C1Sabado[i] = h >= 9 && h <= 14 ? 30.0f : 0.0f;
      d.CIluSabado[i] = h >= 9 && h <= 14 ? 30.0f : 10.0f;
      d.CTChSabado[i] = h >= 9 && h <= 14 ? 21.0f : 0.0f;
      d.CIluDomingo[i] = 10.0f;
      d.CIluE1[i] = 10.0f;
      d.CTChE1[i] = -1.5f;
    }
  });
  return e;
}

Texto Leer(const std::filesystem::path& p) {
  Texto lineas;
  std::ifstream f(p, std::ios::binary);
  for (std::string l; std::getline(f, l);) lineas.push_back(l);
  return lineas;
}

TEST(DescripcionCompleta, TodoDeUnEdificioDeOficinas) {
  auto e = Oficinas();
  const Lineas l = prueba::Uno("Todo", *e);
  EXPECT_TRUE(l.A.empty());
  EXPECT_TRUE(l.B.empty());
  if (std::getenv("PV_ACTUALIZAR_DESCRIPCION")) {
    std::ofstream f(kFichero, std::ios::binary | std::ios::trunc);
    for (const std::string& linea : l.D) f << linea << '\n';
  }
  const Texto esperado = Leer(kFichero);
  ASSERT_FALSE(esperado.empty()) << "falta " << kFichero;
  for (std::size_t i = 0; i < std::max(esperado.size(), l.D.size()); ++i) {
    const std::string a = i < esperado.size() ? esperado[i] : "<fin>";
    const std::string b = i < l.D.size() ? l.D[i] : "<fin>";
    ASSERT_EQ(b, a) << "línea " << i + 1;
  }
}

}  // namespace
}  // namespace descripcion
