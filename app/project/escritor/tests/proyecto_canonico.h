#pragma once
// A project built in memory whose every value is one the file keeps as it
// is: values with the places of their leaves, codes inside their tables,
// one zone, windows in zone 0, one installation per system. A tertiary
// "Viejo" and two variants (the second residential), every envelope group
// at its most types, two window groups with windows in every written
// orientation, materials shared by several constructions, one system per
// service with catalogue curves, two remote obstacles, texts with accents
// and characters that XML reserves, three cadastral rows, two unalterable
// elements, a photo and a plan, and a selection of improvement measures.

#include <cmath>
#include <string>

#include "app/entry/funbas.h"
#include "app/project/lectura.h"
#include "app/project/tests/imagenes_prueba.h"
#include "platform/rtl/numeros.h"
#include "escritor_prueba.h"

namespace prueba_escritor {

// A value different for every (field, variant) pair, with `decimales` places.
inline float V(int campo, int variante, int decimales = 2) {
  const float entero = 1.0f + static_cast<float>(campo % 97);
  if (decimales == 0) return entero + static_cast<float>(variante);
  if (decimales == 1) return entero + static_cast<float>(variante) + 0.5f;
  return entero + 0.25f * static_cast<float>(variante) + 0.75f;
}

inline void RellenarDatosGenerales(DatosGenerales& d, int variante, bool terciario) {
  d.PerfilUso = terciario ? 7 : 1;
  d.Version = "VORDA 2026.09.30";
  d.Tiposimulacion = "Certificacion";
  d.Equipos_Defecto = "NO";
  d.Modo_Vision = "Completo";
  d.Fecha = "15/03/2024";  // the project's certificate date, as the date picker shows it
  d.TipoCertificado = variante == 0 ? "Existente" : "ProyectoReforma";
  d.ModoTrabajo = "Existente";  // the state the reader derives from the type
  d.Uso = terciario ? "Docente" : "Otro";
  d.Reforma = "Reforma >25% envolvente + Clima";
  d.Alcance = "Completo";
  d.Edificio_Titulo = "Colegio «Año» n.º " + std::to_string(variante) + " & <anexo>";
  d.Direccion = "Calle Mayor, 3";
  d.CodigoPostal = "46001";
  d.AnoConstruccion = "1979-2005";
  d.NormativaEdificacion = "NBE-CT-79";
  d.NormativaInstalaciones = "RITE";
  d.Otra_legislacion_aplicable = "Ordenanza";
  // The title page keeps its legislation text in both copies.
  d.NormativaVigente = d.Otra_legislacion_aplicable;
  d.ReferenciaCatastral = "9872023VH5797S0001WX";
  d.GradoProteccion = "Integral";
  // Each building its own elements.
  d.ElementosInalterables = {{"Fachada", "Fachada principal de ladrillo"}, {"Cubierta", "Teja árabe"}};
  if (variante > 0) d.ElementosInalterables = {{"Portal", "Portal " + std::to_string(variante)}};
  d.Certificador_Nombre = "Ana García";
  d.Certificador_NIF = "12345678Z";
  d.Certificador_Empresa = "Energía SL";
  d.Certificador_CIF = "B12345678";
  d.Certificador_Direccion = "Avenida del Puerto, 10";
  d.Certificador_Localidad = "Valencia";
  d.Certificador_Provincia = "Valencia";
  d.Certificador_CP = "46023";
  d.Certificador_email = "ana@example.com";
  d.Certificador_Profesion = "Arquitecta";
  d.Certificador_Movil = "600111222";
  // Definition texts, visits and measures.
  d.Memo[0][0] = "Recomendación: bajar persianas < 12h & ventilar";
  d.Memo[0][2] = "Texto con ]]> dentro";
  d.Memo[1][0] = "Visita 1";
  d.Memo[7][39] = "Última línea";
  d.NumeroVisitas = 2;
  d.FechaVisita1 = "01/02/2026";
  d.FechaVisita2 = "02/02/2026";
  d.FechaVisita3 = "03/02/2026";
  d.NumeroObservaciones = 3;
  d.FechaObservacion1 = "04/02/2026";
  d.FechaObservacion2 = "05/02/2026";
  d.FechaObservacion3 = "06/02/2026";
  d.MedidaMejora = variante == 0 ? "Mejora" : "Aislamiento de fachada";
  d.CBConfort = d.CBMovilidad = d.CBIncendios = d.CBOtros = true;
  d.Coste = 2 + variante;
  d.PlazoAmortizacion = 1 + variante;
  d.CBHuecos = d.CBFachadas = d.CBSombras = d.CBRenovables = d.CBDistribucion = d.CBUsoIntervencion = true;
  // Use data.
  d.Tipo = terciario ? "Terciario" : "Residencial";
  d.Sensibleocupantes = V(1, variante);
  d.Latenteocupantes = V(2, variante);
  d.Ventilacion = V(3, variante, 0);
  d.Iluminacion = V(4, variante);
  d.Equipos = V(5, variante);
  d.QOCUPSSimple = V(6, variante);
  d.QOCUPLSimple = V(7, variante);
  d.Actividad = "Sentado, actividad ligera";
  d.CriterioACS = "CTE";
  d.Nm2_p = V(8, variante);
  if (terciario) {
    d.Lux = 500;
    d.EPotIluMax = 10;
    d.VEII = 100.0f * d.EPotIluMax / d.Lux;
    d.Qescaparates = 120;
    d.VEIIMax = V(9, variante);
    d.TipoVEIIMax = "Administrativo en general";
  }
  // The fans' powers as the systems window sizes them (a unit of 5 250 m3/h):
  // kept with every digit.
  d.WRecuperadorr = 5250.0f * 2000 / 3600 + static_cast<float>(variante);
  d.Teminrec = V(11, variante, 1);
  d.Temaxrec = V(12, variante, 1);
  d.TminImp = V(13, variante, 1);
  d.HRmin = V(14, variante, 0);
  d.NEquiposVent = V(15, variante, 0);
  d.ManejoVentilacion = "UTA";
  d.TipoCO2 = "Coef. operacionales";
  d.ControlVent = "Control por compuertas";
  d.UTAFreeCooling = "FreeCoolingEntalpico";
  d.UTAHumectacion = "HumectadorSi";
  d.TminFreeCooling = V(16, variante, 0);
  d.CaudalUTA = V(17, variante, 0);
  d.RendVentToma = 0.75f;
  d.PerdPresionToma = V(18, variante, 0);
  d.SuperficieTotalHE5 = V(19, variante);
  d.SuperficieCubiertaHE5 = V(20, variante);
  d.SuperficieCaptadorestermHE5 = V(21, variante);
  d.RehabIntegralHE5 = "Si";
  for (int g = 0; g < DatosGenerales::NumGruposPerfil; ++g)
    for (int t = 0; t < DatosGenerales::NumTiposDia; ++t)
      for (int h = 1; h <= 24; ++h) d.Perfil(g, t)[static_cast<std::size_t>(h)] = static_cast<float>((g * 7 + t * 3 + h) % 40) * 0.25f;
  for (int dia = 1; dia <= 365; ++dia) d.TipoDia[static_cast<std::size_t>(dia)] = (dia + variante) % 10;
  const char* acciones[] = {"Sólo Cale", "Sólo Refri", "Cale+Refri", "Nada"};
  for (int m = 1; m <= 12; ++m) d.AccionMes[static_cast<std::size_t>(m)] = acciones[(m + variante) % 4];
  // Renewables, airtightness and ventilation.
  d.Aporte_fotovoltaico_kwh_ano = V(22, variante);
  d.Existe_fotovoltaica = "Si";
  d.Uso_fotovoltaico = "ACS+Calefaccion";
  d.PotPico_FV = V(23, variante);
  d.PotPico_FV2 = V(24, variante);
  d.PotPico_FV3 = V(25, variante);
  d.Super_FV = V(26, variante);
  d.Super_FV2 = V(27, variante);
  d.Super_FV3 = V(28, variante);
  d.Az_FV = -15;
  d.Az_FV2 = 10;
  d.Az_FV3 = 0;
  d.Incli_FV = 30;
  d.Incli_FV2 = 35;
  d.Incli_FV3 = 40;
  d.PSuciedad_FV = 6;
  d.PTcelula_FV = 9;
  d.PConversor_FV = 4;
  d.Aporte_solar_tanto_por_cien = V(29, variante);
  d.N_colec_term = 8;
  d.Sup_colec_term = V(30, variante);
  d.Incli_colec_term = 45;
  d.Azimut_colec_term = -5;
  d.AA_colec_term = 0.6722f;
  d.BB_colec_term = 3.8074f;
  d.CC_colec_term = 0.0098f;
  d.Tipo_Inst_ST = 2;
  d.Volumen_Dep_ST = 2000;
  d.LD_Dep_ST = 2;
  d.UA_Dep_ST = 5;
  d.Caudal_Col_ST = 600;
  d.PerdP_Col_ST = V(31, variante);
  d.Caudal_Dep_ST = 500;
  d.PerdP_Dep_ST = V(32, variante);
  d.Caudal_Rec_ST = 300;
  d.PerdP_Rec_ST = V(33, variante);
  d.Efi_Inter_ST = 90;
  d.Long_Tub_ST = 40;
  d.PerdCalor_Tub_ST = V(34, variante);
  d.Control_Tmin_ST = 7;
  d.Area_Serp_ST = V(35, variante);
  d.Tipon50 = "Medido";
  d.Valorn50 = V(36, variante);
  d.TipoVentilacion2 = terciario ? "Mecanica" : "Mecanica";
  d.ManejoVentanas2 = "Cerradas";
  d.Recuperador = "SensibleConBypass";
  d.ERelaMasa = V(37, variante);
  d.NVBloqueF = 12;
  d.WRecuperador = 5250.0f * 2300 / 3600;
  d.Eficiencia_recuperador = 75;
  d.Eficiencia_recuperador_Ental = 25;
  d.DemandaDiariaAcs = V(38, variante);
}

inline void RellenarConstruccion(Construccion& c, int variante) {
  c.NPlantasSobreRasante = 4 + variante;
  c.NPlantasBajoRasante = 1;
  c.Espesor_forjado = 0.25f;
  c.Anchura_pilar = 0.35f;
  c.Def_Puentes_termicos = variante == 0 ? 4 : 1;
  c.Def_Puentes_termicos_pilares = 2;
  c.Existencia_pilares = 0;
  c.Def_Puentes_termicos_ventanas = 1;
  c.U_L_Puentes_ventanas = 0.25f;
  c.U_L_Puentes_forjados = 0.5f;
  c.U_L_Puentes_cubiertas = 0.75f;
  c.U_L_Puentes_suelo_exterior = 0.5f;
  c.U_L_Puentes_esquina_saliente = 0.25f;
  c.U_L_Puentes_pilares = 0.75f;
  c.U_L_Puentes_suelo_terreno = 0.5f;
  c.fi_Puentes_ventanas = 0.5f;
  c.fi_Puentes_forjados = 0.75f;
  c.fi_Puentes_cubiertas = 0.25f;
  c.fi_Puentes_suelo_exterior = 0.5f;
  c.fi_Puentes_esquina_saliente = 0.75f;
  c.fi_Puentes_pilares = 0.5f;
  c.fi_Puentes_suelo_terreno = 0.25f;
  c.Clase_de_higrometria = 1;
  // Lengths given by the user: the file keeps them as they are.
  c.Longitud_puentes_termicos_modo = "Facilitados";
  c.Long_pilares_Norte = 12.5f;
  c.Long_pilares_Oeste = 10;
  c.Long_pilares_SurOeste = 2.25f;
  c.Long_pilares_Sur = 11;
  c.Long_pilares_SurEste = 1.5f;
  c.Long_pilares_Este = 9.75f;
  c.Perimetro_forjados = 120;
  c.Perimetro_cubiertas = 60.5f;
  c.Longitud_esquinas_sal_menos_ent = 24;
  c.Perimetro_suelo_ext = 8;
  c.Perimetro_huecos = 150.25f;
  c.Perimetro_suelo_terreno = 40;
  c.Renovacion_Buhardilla = {1, 4};
  c.Renovacion_Otro_Local_suelo = {2, 3};
  c.Profundidad_suelo_enterrado_m = {0.5f, 1.5f, 2.5f};
  c.Tipo_aislamiento_suelo = {"Periferico", "Continuo", "SinAislamiento"};
  c.D_Longitud_aislamiento_m = {0.5f, 1.25f, 0};
  c.Ra_Resitencia_aislante_m2K_W = {1.5f, 2.25f, 0};
  c.Orientacion_Otro_Local = {3, 5};
  c.Renovacion_Otro_Local = {0, 2};
  c.Profundidad_muro_enterrado_m = {1.5f, 3};
  c.MurosExt = 4;
  c.NColorMurosExt = 1;
  c.MurosOtros = 1;
  c.SuelosTerreno = 2;
  c.SuelosOtros = 1;
  c.CubiertasHz = 2;
  c.NColorCubiertasExt = 2;
  c.CubiertasIncl = 2;
  c.CubiertasOtras = 1;
}

inline void RellenarZona(Recinto& z, int variante) {
  int k = 100 * variante;
  auto llenar = [&](auto& areas) {
    for (float& a : areas) a = 1.5f + static_cast<float>(++k % 50);
  };
  z.Volumen_total_m3 = 3000.5f;
  z.Suelo_habitable_m2 = 1000.5f;
  for (auto* a : {&z.Cubierta_horiz_sol_m2, &z.Cubierta_horiz_sombra_m2, &z.Cubierta_incl_norte_m2,
                  &z.Cubierta_incl_oeste_m2, &z.Cubierta_incl_sur_oeste_m2, &z.Cubierta_incl_sur_m2,
                  &z.Cubierta_incl_sur_este_m2, &z.Cubierta_incl_este_m2, &z.Cubierta_incl_norte_Sombra_m2,
                  &z.Cubierta_incl_oeste_Sombra_m2, &z.Cubierta_incl_sur_oeste_Sombra_m2,
                  &z.Cubierta_incl_sur_Sombra_m2, &z.Cubierta_incl_sur_este_Sombra_m2,
                  &z.Cubierta_incl_este_Sombra_m2, &z.Suelo_al_terreno_m2, &z.Perimetro_Ext_Suelo_Terreno_m})
    llenar(*a);
  for (auto* a : {&z.Cubierta_techo_ventilado_m2, &z.Cubierta_buhardilla_ext_m2, &z.Cubierta_adiabatico_m2,
                  &z.Cubierta_terreno_m2, &z.Muro_otro_local_m2, &z.Muro_otro_local_ext_m2, &z.Muro_al_terreno_m2,
                  &z.Muro_adiabatico_m2, &z.Suelo_ext_m2, &z.Suelo_otro_local_m2, &z.Suelo_otro_local_ext_m2,
                  &z.Suelo_vacio_sanitario_m2, &z.Suelo_adiabatico_m2, &z.Perimetro_Ext_Vacio_Sanitario_m})
    llenar(*a);
  for (auto* a : {&z.Muro_ext_norte_m2, &z.Muro_ext_oeste_m2, &z.Muro_ext_sur_oeste_m2, &z.Muro_ext_sur_m2,
                  &z.Muro_ext_sur_este_m2, &z.Muro_ext_este_m2, &z.Muro_ext_Var_oeste_m2, &z.Muro_ext_Var_sur_oeste_m2,
                  &z.Muro_ext_Var_sur_m2, &z.Muro_ext_Var_sur_este_m2, &z.Muro_ext_Var_este_m2})
    llenar(*a);
  int i = variante;
  for (const auto& m : Recinto::MarcasRehabilitacion()) z.*m.campo = (++i % 3 == 0) ? 1 : 0;
}

inline material* Material(const char* nombre, float espesor, float conductividad, float resistencia) {
  return new material(nombre, espesor, conductividad, 1200.5f, 1000, "LM", resistencia, 10, "Fábrica", "Fábricas",
                      "SI", "F");
}

// Constructions in every slot, the three materials shared between them.
inline void RellenarComposiciones(Edificio& e, int variante) {
  material* a = e.AnadirMaterial(Material("Ladrillo perforado", 0.115f, 0.35f, 0.329f), nullptr);
  material* b = e.AnadirMaterial(
      Material("Lana mineral", static_cast<float>(40 + 10 * variante) / 1000.0f, 0.037f, 1.081f), nullptr);
  material* c = e.AnadirMaterial(Material("Enlucido de yeso & cal", 0.015f, 0.57f, 0.026f), nullptr);
  e.AnadirMaterial(Material("Sin uso", 0.002f, 1.5f, 0.001f), nullptr);
  for (int s = 0; s < Edificio::NumComposiciones; ++s) {
    composicion* comp = e.GetComposicion(s);
    comp->NombreComposicion = "Composición " + std::to_string(s) + (s % 2 ? " <doble>" : "");
    comp->AnadirCapa(a);
    if (s % 3 != 0) comp->AnadirCapa(b);
    comp->AnadirCapa(c);
    if (s % 5 == 0) comp->AnadirCapa(a);
    // The U its layers give (the reader names any other); elements without
    // surface coefficients keep a U of their own.
    const std::optional<float> u = lectura::UDeLasCapas(*comp, FunBas->NombreTipoElemento(s));
    comp->U = u ? rtl::ComoSeMuestra(*u, 2) : static_cast<float>(25 + s + variante) / 100.0f;
  }
}

inline void RellenarHuecos(Edificio& e, int variante) {
  while (e.NumHuecos() > 0) e.BorrarHuecos(0);
  Recinto* z = e.GetRecinto(0);
  for (int g = 0; g < 2; ++g) {
    auto* h = new Huecos(&e);
    h->Nombre_hueco = "Grupo " + std::to_string(g + 1) + " «sur»";
    h->Ancho_m = 1.25f + static_cast<float>(g);
    h->Alto_m = 1.5f;
    h->Tipo_de_hueco = g == 0 ? 0 : 2;
    h->Distancia_alero_m = 0.25f;
    h->Longitud_alero_m = 0.75f;
    h->Retranqueo_m = 0.15f;
    h->Indice_tipo_cristal = 2 + g;
    h->Indice_cristal_concreto = 7;
    h->Indice_marco = 3;
    h->Indice_tipo_junta = 4;
    h->Indice_tipo_sombra_fija = 1;
    h->Indice_tipo_sombra_movil = 3 * g;
    h->Indice_tipo_control_Verano = 1;
    h->Indice_tipo_control_Invierno = 2;
    h->U_cristal_W_m2K = 1.75f;
    h->HuecoReh = g;
    h->FS_cristal_tanto_por_uno = 0.65f;
    h->U_marco_W_m2K = 2.25f;
    h->Fraccion_marco_tanto_por_cien = 25;
    h->Valor_multiplicativo_FS_verano = 0.75f;
    h->Valor_multiplicativo_FS_invierno = 0.5f;
    h->Valor_multiplicativo_U_verano = 1.25f;
    h->Valor_multiplicativo_U_invierno = 1.5f;
    h->Permeabilidad_Ventanas = 27;
    h->Existe_Caja_persiana = g == 0 ? 0 : 1;
    h->Tipo_de_U_Caja_persiana = 3;
    h->U_Caja_de_persiana_W_m2K = 1.5f;
    h->Tipo_de_Vinf_Caja_persiana = 2;
    h->Vinf_Caja_de_persiana_m3_h = 12.5f;
    h->Altura_Caja_de_persiana_m = 0.3f;
    for (int k : {0, 1, 2, 3, 4, 5, 7}) {
      ColumnaHuecos& c = h->Columna(k);
      c.AnadirRecintos(k + g + 1 + variante, z);
      if (k == 0 || k == 7) continue;  // spacing and obstacles only for west to east
      c.Separacion_ventanas_vertical = 2.5f + static_cast<float>(k);
      c.AlturaObstaculo = {k == 5 ? 0.0f : 4.5f, 6.25f, k == 1 ? 0.0f : 8.5f};
      c.DistanciaObstaculo = {k == 5 ? 0.0f : 10.5f, 12.75f, k == 1 ? 0.0f : 14};
    }
  }
}

inline void RellenarSistemas(Edificio& e, int variante) {
  const char* servicios[] = {"ACS", "Calefaccion", "Refrigeracion", "Calefaccion+Refrigeracion", "ACS+Calefaccion",
                             "ACS+Calefaccion+Refrigeracion"};
  for (int s = 0; s < 6; ++s) {
    auto* sistema = new SistemaResidencial("Sistema " + std::to_string(s + 1) + " «" + servicios[s] + "»",
                                           100.5f + s, 200.25f + s, 300.75f + s, servicios[s]);
    Instalaciones r{};
    r.Seleccion = s == 0 ? "1 Caldera" : "1 BC aire-agua";
    r.TipoInstalacionesG = s % 2 ? "Individual/Vivienda" : "Centralizada/Bloque";
    r.TipoGenerador1 = "Condensacion";
    r.TipoBC1 = "Monoblock";
    r.TipoGenerador2 = "Biomasa";
    r.TipoBC12 = "Partida";
    // The hot-water boiler with the store the systems window makes.
    r.Distribucion = s == 0 ? "Intercamb+Depósito" : "Con colector";
    r.Distribucion2 = "Intercamb+Depósito";
    r.Retorno = "Con retorno";
    r.Alimentacion = "Alimentación agua red";
    r.Alimentacion2 = "Recirculado solar";
    r.Alimentacion3 = "Recirculado solar intercambiador";
    r.Alimentacion4 = "Directo solar intercambiador";
    r.EControlTe = -2.5f;
    r.NEmisores = 12 + s;
    r.Emisor = "Fancoil";
    r.ConsumoEmisor = "Añadir consumo ventilador interior";
    r.NEquipos = 2 + variante;
    r.Long_tuberias = 25.5f;
    r.Pot_perdida_m_tub = 0.25f;
    r.NHretorno = 1;
    r.Distanciaext_int = 7.5f;
    r.Perdida_m_tub_ext_int = 0.75f;
    r.Volumen = 150.5f;
    r.UA_deposito = 2.25f;
    r.LD_deposito = 2.5f;
    r.TaltaD = 60.5f;
    r.TbajaD = 55.25f;
    r.AintermbD = 1.25f;
    r.AintermbD2 = 0.75f;
    r.EfiIntercamb = 85.5f;
    float base = 1;
    for (auto c : {&Instalaciones::CaudalSBZ, &Instalaciones::CaudalGEN1, &Instalaciones::CaudalGEN2,
                   &Instalaciones::CaudalDEP, &Instalaciones::CaudalINT, &Instalaciones::CaudalRET})
      r.*c = 500.25f + (base += 1);
    r.DTSBZ = 5.5f, r.DTGEN1 = 6.5f, r.DTGEN2 = 7.5f, r.DTDEP = 8.5f, r.DTINT = 9.5f, r.DTRET = 5;
    r.PSBZ = 3.25f, r.PGEN1 = 2.5f, r.PGEN2 = 2.75f, r.PDEP = 1.5f, r.PINT = 1.25f, r.PRET = 1.75f;
    r.RendSBZ = 0.6f, r.RendGEN1 = 0.55f, r.RendGEN2 = 0.5f, r.RendDEP = 0.45f, r.RendINT = 0.4f, r.RendRET = 0.35f;
    r.controlSBZ = "Cte", r.controlGEN1 = "Vble P=Cte", r.controlGEN2 = "Vble Po=P/2";
    r.controlDEP = "Vble DT=Cte", r.controlINT = "Cte", r.controlRET = "Vble P=Cte";
    r.TimpCalor = 70, r.saltoGenerador = 20, r.TimpACS = 60, r.TimpFrio = 7, r.saltoZona = 10;
    r.CaudalVent = 1200, r.SaltoPVent = 150, r.rendVent = 0.65f;
    r.QcalorCaldera1 = 24.5f, r.RendCalor1 = 0.95f, r.CombCalor1 = "GasNatural", r.CombCalorBio1 = "Biomasa_Pellet";
    r.RadiadorElectrico = 1.5f, r.Nradiadores = 3;
    r.QcalorCaldera2 = 30.25f, r.RendCalor2 = 0.9f, r.CombCalor2 = "Gasoleo_C", r.CombCalorBio2 = "Biomasa_Otros";
    r.QcalorBC1 = 8.5f, r.WeCalor1 = 2.75f, r.QcalorBC2 = 10.5f, r.WeCalor2 = 3.25f;
    r.RendCalorEst = 3.45f, r.RendFrioEst = 2.85f, r.RendACSEst = 0.95f, r.SCOP = 2.65f;
    r.QFrioSen1 = 7.5f, r.QFrioTot1 = 9.25f, r.WeFrio1 = 3.5f;
    r.QFrioSen2 = 6.5f, r.QFrioTot2 = 8.25f, r.WeFrio2 = 3;
    r.QApoyoEquipo = 1.5f, r.QApoyoTermo = 2, r.CombEst = "Electricidad";
    r.Fabricante = "Marca «Ñ» & Cía";
    r.Modelo = "Modelo " + std::to_string(s);
    float* curvas[] = {&r.aaQ0, &r.aaQ1, &r.aaQ2, &r.aaQ3, &r.aaQ4, &r.aaQ5, &r.abQ0, &r.abQ1, &r.abQ2, &r.abQ3,
                       &r.abQ4, &r.abQ5, &r.baQ0, &r.baQ1, &r.baQ2, &r.baQ3, &r.baQ4, &r.baQ5, &r.bbQ0, &r.bbQ1,
                       &r.bbQ2, &r.bbQ3, &r.bbQ4, &r.bbQ5, &r.cQ0,  &r.cQ1,  &r.cQ2,  &r.cQ3,  &r.aR0,  &r.aR1,
                       &r.aR2,  &r.aR3,  &r.aR4,  &r.aR5,  &r.eR0,  &r.eR1,  &r.eR2,  &r.eR3,  &r.eR4,  &r.eR5,
                       &r.eR6,  &r.bR0,  &r.bR1,  &r.bR2,  &r.bR3,  &r.bR4,  &r.bR5,  &r.cR0,  &r.cR1,  &r.cR2,
                       &r.cR3,  &r.cC0,  &r.cC1,  &r.cC2,  &r.cC3,  &r.gC0,  &r.gC1,  &r.gC2,  &r.gC3,  &r.TeCambio};
    int k = s;
    for (float* c : curvas) *c = static_cast<float>((++k % 17) - 8) * 0.125f;
    sistema->AnadirInstalaciones(r);
    e.AnadirSistemaResidencial(sistema);
  }
}

// The canonical project in the environment's holder, "Viejo" active.
inline void ConstruirProyectoCanonico(Entorno& en) {
  en.Gestor().Reiniciar();
  en.Gestor().CrearMejora("Mejora_1");
  en.Gestor().CrearMejora("Mejora_2");
  const char* nombres[] = {"Viejo", "Mejora_1", "Mejora_2"};
  for (int v = 0; v < 3; ++v) {
    Edificio& e = en.Edif(nombres[v]);
    en.Gestor().ActivarEdificio(nombres[v]);
    const bool terciario = v != 2;
    ConDatosGenerales(e, [&](DatosGenerales& d) { RellenarDatosGenerales(d, v, terciario); });
    Localizacion l;
    l.asnm = 15;
    l.Pt = 101145;
    l.mesmin = 6;
    l.mesmax = 9;
    l.latitud = 39.4667f;
    l.ZonaClimatica = "B3";
    l.zona_radiante = "IV";
    l.Municipio = "Valencia";
    // The province as the list names it («Valencia» alone, as earlier
    // versions wrote it, reads as this item, said).
    l.Provincia = "Valencia/València";
    e.SetLocalizacion(l);
    ObstaculosRemotos o;
    o.Sur_Altura = 12.5f;
    o.Sur_Distancia = 30;
    o.Este_Distancia = 45.25f;
    e.SetObstaculosRemotos(o);
    Ventilacion vent = Ventilacion::PorDefecto();
    vent.UltimaTipologia = 5;
    for (int t = 0; t < 6; ++t) {
      vent.N_viviendas[static_cast<std::size_t>(t)] = 2 + t;
      vent.N_dormitorios_dobles[static_cast<std::size_t>(t)] = 1 + t % 3;
      vent.N_salas_estar_comedor[static_cast<std::size_t>(t)] = 1;
      vent.N_cuartos_de_banyo[static_cast<std::size_t>(t)] = 1 + t % 2;
    }
    vent.nrenovventilacion = 0.63f;
    vent.Calcular_Renov_h_segun_HS3 = "No";
    e.SetVentilacion(vent);
    ConConstruccion(e, [&](Construccion& c) { RellenarConstruccion(c, v); });
    RellenarZona(*e.GetRecinto(0), v);
    // The design flow is the air changes times the volume, as the file keeps it.
    ConDatosGenerales(e, [&](DatosGenerales& d) {
      d.Ventilacion = std::round(vent.nrenovventilacion * e.GetRecinto(0)->Volumen_total_m3);
    });
    RellenarComposiciones(e, v);
    RellenarHuecos(e, v);
    RellenarSistemas(e, v);
    EstudioModificaciones est = e.GetEstudioModificaciones();
    est.Seleccionada()[3] = 1;
    est.precio()[3] = 1200.8f;
    est.amortizacion()[3] = 7.5f;
    est.Seleccionada()[48] = 1;
    est.Seleccionada()[101] = 1;
    est.precio()[101] = 15000 + static_cast<float>(v);
    e.SetEstudioModificaciones(est);
  }
  en.Gestor().ActivarEdificio("Viejo");
  VentanaPrincipal& w = en.ventana;
  w.PonerTexto("DateTimePicker1", "15/03/2024");
  w.PonerTexto("CBCatastro", "AFA");
  w.PonerFilas("SGCatastro", 4);
  for (int f = 1; f <= 3; ++f) {
    w.PonerCelda("SGCatastro", 0, f, "AF1234567" + std::to_string(f));
    w.PonerCelda("SGCatastro", 1, f, "AB12345678C" + std::to_string(f));
    w.PonerCelda("SGCatastro", 2, f, "000" + std::to_string(f));
  }
  w.PonerMarcado("CBZonaclimatica", true);
  w.Imagen = DataURLPNG(3, 2);
  w.Plano = DataURLJPEG(4, 4);
}

}  // namespace prueba_escritor
