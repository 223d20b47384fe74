#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/model/campos.h"
#include "app/model/edificio.h"
#include "app/model/tests/calculo_de_prueba.h"

// Every field of every record of a building, with what a change of it does
// to the building's stored results: descriptive data keep them, data a
// calculation reads clear them, derived values keep them when stored as
// derived. A record that gains a field fails the coverage check until the
// field is listed here.

namespace {

enum class Clase { Descriptivo, Calculo, Derivado };
constexpr Clase kD = Clase::Descriptivo, kC = Clase::Calculo, kV = Clase::Derivado;

void Alterar(std::string& v) { v += "x"; }
void Alterar(float& v) { v += 1.5f; }
void Alterar(int& v) { v += 1; }
void Alterar(bool& v) { v = !v; }
void Alterar(std::vector<ElementoInalterable>& v) { v.push_back({"Portal", "x"}); }
// The last element: elements 0 of the arrays indexed from 1 are not stored.
template <typename T, std::size_t N>
void Alterar(std::array<T, N>& a) {
  Alterar(a[N - 1]);
}

template <typename R>
struct Campo {
  std::string nombre;
  std::size_t desplazamiento, tamano, alineacion;
  std::function<void(R&)> alterar;
  Clase clase;
};

template <typename R, typename T>
Campo<R> Hacer(T R::*m, const char* nombre, Clase clase) {
  static const R muestra{};
  const auto* base = reinterpret_cast<const char*>(&muestra);
  const auto* campo = reinterpret_cast<const char*>(&(muestra.*m));
  return {nombre, static_cast<std::size_t>(campo - base), sizeof(T), alignof(T), [m](R& r) { Alterar(r.*m); },
          clase};
}
#define F(miembro, clase) Hacer(miembro, #miembro, clase)

using G = DatosGenerales;
using L = Localizacion;
using CL = CondicionesLocalidad;
using O = ObstaculosRemotos;
using V = Ventilacion;
using K = Construccion;
using E = EstudioModificaciones;

const std::vector<Campo<DatosGenerales>> kDatosGenerales = {
    F(&G::PerfilUso, kC), F(&G::ModoTrabajo, kC), F(&G::TipoCertificado, kC), F(&G::Equipos_Defecto, kC),
    F(&G::Reforma, kC), F(&G::Modo_Vision, kC), F(&G::TipoImpresion, kC), F(&G::Version, kC), F(&G::Fecha, kD),
    F(&G::Tipo_certificado, kC), F(&G::Uso, kC), F(&G::Alcance, kC), F(&G::NormativaEdificacion, kC),
    F(&G::NormativaInstalaciones, kC), F(&G::Otra_legislacion_aplicable, kC), F(&G::Catastro, kD),
    F(&G::GradoProteccion, kC), F(&G::Elemento_inalterable, kC), F(&G::ElementosInalterables, kD), F(&G::NExpedienteP, kC), F(&G::Edificio_Titulo, kD),
    F(&G::Direccion, kD), F(&G::CodigoPostal, kC), F(&G::TextoAuxiliar1, kC), F(&G::TextoAuxiliar2, kC),
    F(&G::TextoAuxiliar3, kC), F(&G::TextoAuxiliar4, kC), F(&G::TextoAuxiliar5, kC), F(&G::TextoAuxiliar6, kC),
    F(&G::TextoAuxiliar7, kC), F(&G::TextoAuxiliar8, kC), F(&G::TextoAuxiliar9, kC), F(&G::TextoAuxiliar10, kC),
    F(&G::TextoAuxiliar11, kC), F(&G::TextoAuxiliar12, kC), F(&G::Proyectista_Apellidos, kD),
    F(&G::Proyectista_Nombre, kD), F(&G::Proyectista_Direccion, kD), F(&G::Proyectista_NIF, kD),
    F(&G::Proyectista_CP, kD), F(&G::Proyectista_Localidad, kD), F(&G::Proyectista_Provincia, kD),
    F(&G::Proyectista_Telefono, kD), F(&G::TextoAuxiliar13, kC), F(&G::Proyectista_email, kD),
    F(&G::Proyectista_Empresa, kD), F(&G::Proyectista_N_Colegiado, kD), F(&G::Proyectista_Colegio_Profesional, kD),
    F(&G::Proyectista_Profesion, kD), F(&G::NExpediente_ICE, kC), F(&G::EdificioNumero, kD),
    F(&G::ReferenciaCatastral, kD), F(&G::EdificioEsc, kD), F(&G::AnoConstruccion, kC), F(&G::NormativaVigente, kC),
    F(&G::Certificador_Empresa, kD), F(&G::Certificador_Apellidos, kD), F(&G::Certificador_Nombre, kD),
    F(&G::Certificador_Direccion, kD), F(&G::Certificador_NIF, kD), F(&G::Certificador_CP, kD),
    F(&G::Certificador_Localidad, kD), F(&G::Certificador_Provincia, kD), F(&G::Certificador_Telefono, kD),
    F(&G::Certificador_Movil, kD), F(&G::Certificador_CIF, kD), F(&G::Certificador_email, kD),
    F(&G::Certificador_Colegio_Profesional, kD), F(&G::Certificador_Profesion, kD), F(&G::CBConfort, kD),
    F(&G::CBIluminacion, kD), F(&G::CBMovilidad, kD), F(&G::CBSeguridad, kD), F(&G::CBAccesibilidad, kD),
    F(&G::CBIncendios, kD), F(&G::CBSalubridad, kD), F(&G::CBRuido, kD), F(&G::CBOtros, kD), F(&G::Coste, kD),
    F(&G::PlazoAmortizacion, kD), F(&G::CBHuecos, kD), F(&G::CBCubiertas, kD), F(&G::CBFachadas, kD),
    F(&G::CBSuelos, kD), F(&G::CBMedianeras, kD), F(&G::CBSombras, kD), F(&G::CBGeneracionTermica, kD),
    F(&G::CBRenovables, kD), F(&G::CBIluminacion2, kD), F(&G::CBDistribucion, kD), F(&G::CBRecuperacion, kD),
    F(&G::CBOtras, kD), F(&G::CBUsoIntervencion, kD), F(&G::Memo, kD), F(&G::Tipo, kC), F(&G::Tiposimulacion, kC),
    F(&G::MedidaMejora, kD), F(&G::Sensibleocupantes, kC), F(&G::Latenteocupantes, kC), F(&G::Ventilacion, kC),
    F(&G::Iluminacion, kC), F(&G::Equipos, kC), F(&G::Lux, kC), F(&G::VEII, kC), F(&G::VEIIMax, kC),
    F(&G::EPotIluMax, kC), F(&G::Qescaparates, kC), F(&G::QOCUPSSimple, kC), F(&G::QOCUPLSimple, kC),
    F(&G::C1Laborable, kC), F(&G::C1Sabado, kC), F(&G::C1Domingo, kC), F(&G::C1E1, kC), F(&G::C1E2, kC),
    F(&G::C1E3, kC), F(&G::C1E4, kC), F(&G::C1E5, kC), F(&G::C1E6, kC), F(&G::C2Laborable, kC), F(&G::C2Sabado, kC),
    F(&G::C2Domingo, kC), F(&G::C2E1, kC), F(&G::C2E2, kC), F(&G::C2E3, kC), F(&G::C2E4, kC), F(&G::C2E5, kC),
    F(&G::C2E6, kC), F(&G::CIluLaborable, kC), F(&G::CIluSabado, kC), F(&G::CIluDomingo, kC), F(&G::CIluE1, kC),
    F(&G::CIluE2, kC), F(&G::CIluE3, kC), F(&G::CIluE4, kC), F(&G::CIluE5, kC), F(&G::CIluE6, kC),
    F(&G::CEqLaborable, kC), F(&G::CEqSabado, kC), F(&G::CEqDomingo, kC), F(&G::CEqE1, kC), F(&G::CEqE2, kC),
    F(&G::CEqE3, kC), F(&G::CEqE4, kC), F(&G::CEqE5, kC), F(&G::CEqE6, kC), F(&G::CTChLaborable, kC),
    F(&G::CTChSabado, kC), F(&G::CTChDomingo, kC), F(&G::CTChE1, kC), F(&G::CTChE2, kC), F(&G::CTChE3, kC),
    F(&G::CTChE4, kC), F(&G::CTChE5, kC), F(&G::CTChE6, kC), F(&G::CTRhLaborable, kC), F(&G::CTRhSabado, kC),
    F(&G::CTRhDomingo, kC), F(&G::CTRhE1, kC), F(&G::CTRhE2, kC), F(&G::CTRhE3, kC), F(&G::CTRhE4, kC),
    F(&G::CTRhE5, kC), F(&G::CTRhE6, kC), F(&G::CNRLaborable, kC), F(&G::CNRSabado, kC), F(&G::CNRDomingo, kC),
    F(&G::CNRE1, kC), F(&G::CNRE2, kC), F(&G::CNRE3, kC), F(&G::CNRE4, kC), F(&G::CNRE5, kC), F(&G::CNRE6, kC),
    F(&G::CCACLaborable, kC), F(&G::CCACSabado, kC), F(&G::CCACDomingo, kC), F(&G::CCACE1, kC), F(&G::CCACE2, kC),
    F(&G::CCACE3, kC), F(&G::CCACE4, kC), F(&G::CCACE5, kC), F(&G::CCACE6, kC), F(&G::TipoDia, kC),
    F(&G::AccionMes, kC), F(&G::SueloCalefaccion, kC), F(&G::SueloRefrigeracion, kC), F(&G::ValorAuxiliar1, kC),
    F(&G::Aporte_solar_tanto_por_cien, kC), F(&G::Existe_fotovoltaica, kC), F(&G::Aporte_fotovoltaico_kwh_ano, kC),
    F(&G::Uso_fotovoltaico, kC), F(&G::Tipon50, kC), F(&G::Valorn50, kC), F(&G::TipoVentilacion2, kC),
    F(&G::ManejoVentanas2, kC), F(&G::ManejoVentilacion, kC), F(&G::TipoVEIIMax, kC), F(&G::TipoCO2, kC),
    F(&G::ControlVent, kC), F(&G::UTAFreeCooling, kC), F(&G::UTAHumectacion, kC), F(&G::TminFreeCooling, kC),
    F(&G::CaudalUTA, kC), F(&G::RendVentToma, kC), F(&G::PerdPresionToma, kC), F(&G::Recuperador, kC),
    F(&G::Eficiencia_recuperador, kC), F(&G::Eficiencia_recuperador_Ental, kC), F(&G::ERelaMasa, kC),
    F(&G::WRecuperador, kC), F(&G::WRecuperadorr, kC), F(&G::Teminrec, kC), F(&G::Temaxrec, kC), F(&G::TminImp, kC),
    F(&G::HRmin, kC), F(&G::NEquiposVent, kC), F(&G::SuperficieTotalHE5, kV), F(&G::SuperficieCubiertaHE5, kV),
    F(&G::SuperficieCaptadorestermHE5, kV), F(&G::NVBloqueF, kC), F(&G::RehabIntegralHE5, kV),
    F(&G::ValorAuxiliar2, kC), F(&G::Nm2_p, kC), F(&G::Actividad, kC), F(&G::CriterioACS, kC),
    F(&G::ValorAuxiliar3, kC), F(&G::ValorAuxiliar4, kC), F(&G::DemandaDiariaAcs, kC), F(&G::TextoAuxiliar14, kC),
    F(&G::ValorAuxiliar5, kC), F(&G::PotPico_FV, kC), F(&G::PotPico_FV2, kC), F(&G::PotPico_FV3, kC),
    F(&G::Super_FV, kC), F(&G::Super_FV2, kC), F(&G::Super_FV3, kC), F(&G::Az_FV, kC), F(&G::Az_FV2, kC),
    F(&G::Az_FV3, kC), F(&G::Incli_FV, kC), F(&G::Incli_FV2, kC), F(&G::Incli_FV3, kC), F(&G::PSuciedad_FV, kC),
    F(&G::PTcelula_FV, kV), F(&G::PConversor_FV, kC), F(&G::N_colec_term, kC), F(&G::Sup_colec_term, kC),
    F(&G::Incli_colec_term, kC), F(&G::Azimut_colec_term, kC), F(&G::AA_colec_term, kC), F(&G::BB_colec_term, kC),
    F(&G::CC_colec_term, kC), F(&G::Tipo_Inst_ST, kC), F(&G::Volumen_Dep_ST, kC), F(&G::LD_Dep_ST, kC),
    F(&G::UA_Dep_ST, kC), F(&G::Caudal_Col_ST, kC), F(&G::PerdP_Col_ST, kC), F(&G::Caudal_Dep_ST, kC),
    F(&G::PerdP_Dep_ST, kC), F(&G::Caudal_Rec_ST, kC), F(&G::PerdP_Rec_ST, kC), F(&G::Efi_Inter_ST, kC),
    F(&G::Long_Tub_ST, kC), F(&G::PerdCalor_Tub_ST, kC), F(&G::Control_Tmin_ST, kC), F(&G::Area_Serp_ST, kC),
    F(&G::WBombRECST, kC), F(&G::WBombCAPST, kC), F(&G::WBombDEPST, kC), F(&G::FechaVisita1, kD),
    F(&G::FechaVisita2, kD), F(&G::FechaVisita3, kD), F(&G::FechaObservacion1, kD), F(&G::FechaObservacion2, kD),
    F(&G::FechaObservacion3, kD), F(&G::NumeroVisitas, kD), F(&G::NumeroObservaciones, kD),
};

const std::vector<Campo<Localizacion>> kLocalizacion = {
    F(&L::asnm, kC), F(&L::Pt, kC), F(&L::mesmin, kC), F(&L::mesmax, kC), F(&L::latitud, kC),
    F(&L::ZonaClimatica, kC), F(&L::zona_radiante, kC), F(&L::Municipio, kC), F(&L::Provincia, kC),
};

const std::vector<Campo<CondicionesLocalidad>> kCondicionesLocalidad = {
    F(&CL::TempAguaRedAnual, kC), F(&CL::TempAguaRed, kC), F(&CL::TempExteriorMediaAnual, kC),
    F(&CL::AmplitudTempExterior, kC), F(&CL::TempEneroEdificio, kC), F(&CL::HumedadEneroEdificio, kC),
    F(&CL::Cota, kC), F(&CL::TMEDENE, kC), F(&CL::HUMENE, kC), F(&CL::PresionVaporEnero, kC),
};

const std::vector<Campo<ObstaculosRemotos>> kObstaculosRemotos = {
    F(&O::Oeste_Altura, kC), F(&O::Oeste_Distancia, kC), F(&O::SurOeste_Altura, kC), F(&O::SurOeste_Distancia, kC),
    F(&O::Sur_Altura, kC), F(&O::Sur_Distancia, kC), F(&O::SurEste_Altura, kC), F(&O::SurEste_Distancia, kC),
    F(&O::Este_Altura, kC), F(&O::Este_Distancia, kC),
};

const std::vector<Campo<Ventilacion>> kVentilacion = {
    F(&V::N_viviendas, kC), F(&V::N_dormitorios_dobles, kC), F(&V::N_salas_estar_comedor, kC),
    F(&V::N_cuartos_de_banyo, kC), F(&V::nrenovventilacion, kC), F(&V::Calcular_Renov_h_segun_HS3, kC),
    F(&V::IntercambioAire, kC), F(&V::UltimaTipologia, kC),
};

const std::vector<Campo<Construccion>> kConstruccion = {
    F(&K::NPlantasSobreRasante, kC), F(&K::NPlantasBajoRasante, kC), F(&K::TextoAuxiliarConstruccion, kC),
    F(&K::Espesor_forjado, kC), F(&K::Anchura_pilar, kC), F(&K::Def_Puentes_termicos, kC),
    F(&K::Def_Puentes_termicos_pilares, kC), F(&K::Existencia_pilares, kC), F(&K::Def_Puentes_termicos_ventanas, kC),
    F(&K::U_L_Puentes_ventanas, kC), F(&K::U_L_Puentes_forjados, kC), F(&K::U_L_Puentes_cubiertas, kC),
    F(&K::U_L_Puentes_suelo_exterior, kC), F(&K::U_L_Puentes_esquina_saliente, kC), F(&K::U_L_Puentes_pilares, kC),
    F(&K::U_L_Puentes_suelo_terreno, kC), F(&K::fi_Puentes_ventanas, kC), F(&K::fi_Puentes_forjados, kC),
    F(&K::fi_Puentes_cubiertas, kC), F(&K::fi_Puentes_suelo_exterior, kC), F(&K::fi_Puentes_esquina_saliente, kC),
    F(&K::fi_Puentes_pilares, kC), F(&K::fi_Puentes_suelo_terreno, kC), F(&K::ValorAuxiliarConstruccion1, kC),
    F(&K::Clase_de_higrometria, kC), F(&K::Longitud_puentes_termicos_modo, kC), F(&K::Long_pilares_Norte, kV),
    F(&K::Long_pilares_Oeste, kV), F(&K::Long_pilares_SurOeste, kV), F(&K::Long_pilares_Sur, kV),
    F(&K::Long_pilares_SurEste, kV), F(&K::Long_pilares_Este, kV), F(&K::Perimetro_forjados, kV),
    F(&K::Perimetro_cubiertas, kV), F(&K::Longitud_esquinas_sal_menos_ent, kV), F(&K::Perimetro_suelo_ext, kV),
    F(&K::Perimetro_huecos, kV), F(&K::Perimetro_suelo_terreno, kV), F(&K::Renovacion_Buhardilla, kC),
    F(&K::Renovacion_Otro_Local_suelo, kC), F(&K::ValorAuxiliarConstruccion2, kC),
    F(&K::Profundidad_suelo_enterrado_m, kC), F(&K::Tipo_aislamiento_suelo, kC), F(&K::D_Longitud_aislamiento_m, kC),
    F(&K::Ra_Resitencia_aislante_m2K_W, kC), F(&K::Orientacion_Otro_Local, kC), F(&K::Renovacion_Otro_Local, kC),
    F(&K::Profundidad_muro_enterrado_m, kC), F(&K::ValorAuxiliarConstruccion3, kC), F(&K::MurosExt, kC),
    F(&K::NColorMurosExt, kC), F(&K::MurosOtros, kC), F(&K::SuelosTerreno, kC), F(&K::SuelosOtros, kC),
    F(&K::CubiertasHz, kC), F(&K::NColorCubiertasExt, kC), F(&K::CubiertasIncl, kC), F(&K::CubiertasOtras, kC),
    F(&K::fRsi_min, kV),
};

const std::vector<Campo<EstudioModificaciones>> kEstudioModificaciones = {
    F(&E::TextosEstudio1, kD), F(&E::TextosEstudio2, kD), F(&E::BloquesReales, kD), F(&E::BloquesTextos, kD),
    F(&E::ValoresFinales, kD), F(&E::MotivoSinCalificacion, kD),
};

// The fields listed fill the record: every gap between them is the padding
// that the next field's alignment asks for.
template <typename R>
void CubreElRegistro(std::vector<Campo<R>> t, const char* registro) {
  std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.desplazamiento < b.desplazamiento; });
  std::size_t fin = 0;
  for (const Campo<R>& c : t) {
    const std::size_t alineado = (fin + c.alineacion - 1) / c.alineacion * c.alineacion;
    EXPECT_EQ(c.desplazamiento, alineado) << registro << ": a field is missing from the table before " << c.nombre;
    fin = c.desplazamiento + c.tamano;
  }
  EXPECT_EQ((fin + alignof(R) - 1) / alignof(R) * alignof(R), sizeof(R))
      << registro << ": a field is missing from the table at the end";
}

template <typename R>
struct Accesos {
  R (Edificio::*leer)() const;
  void (Edificio::*guardar)(const R&);
};

// Each field changed alone through the record's setter.
template <typename R>
void CadaCampoPorElSetter(const std::vector<Campo<R>>& t, Accesos<R> a) {
  MotorDePrueba motor;
  for (const Campo<R>& c : t) {
    Edificio e;
    SimularResultados(e);
    const int borrados = e.GetCalculo()->resultadosBorrados;
    R r = (e.*a.leer)();
    c.alterar(r);
    (e.*a.guardar)(r);
    EXPECT_TRUE((e.*a.leer)() == r) << c.nombre << " is stored";
    if (c.clase == kD) {
      EXPECT_TRUE(e.TieneResultados()) << c.nombre;
      EXPECT_EQ(e.GetCalculo()->resultadosBorrados, borrados) << c.nombre;
      EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 12.5f) << c.nombre;
    } else {
      EXPECT_FALSE(e.TieneResultados()) << c.nombre;
      EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 0.0f) << c.nombre;
    }
  }
}

TEST(CamposDeLosRegistros, TheTablesListEveryField) {
  CubreElRegistro(kDatosGenerales, "DatosGenerales");
  CubreElRegistro(kLocalizacion, "Localizacion");
  CubreElRegistro(kCondicionesLocalidad, "CondicionesLocalidad");
  CubreElRegistro(kObstaculosRemotos, "ObstaculosRemotos");
  CubreElRegistro(kVentilacion, "Ventilacion");
  CubreElRegistro(kConstruccion, "Construccion");
  CubreElRegistro(kEstudioModificaciones, "EstudioModificaciones");
}

TEST(CamposDeLosRegistros, DescriptiveFieldsKeepTheResultsAndTheRestClearThem) {
  CadaCampoPorElSetter(kDatosGenerales, {&Edificio::GetDatosGenerales, &Edificio::SetDatosGenerales});
  CadaCampoPorElSetter(kLocalizacion, {&Edificio::GetLocalizacion, &Edificio::SetLocalizacion});
  CadaCampoPorElSetter(kCondicionesLocalidad,
                       {&Edificio::GetCondicionesLocalidad, &Edificio::SetCondicionesLocalidad});
  CadaCampoPorElSetter(kObstaculosRemotos, {&Edificio::GetObstaculosRemotos, &Edificio::SetObstaculosRemotos});
  CadaCampoPorElSetter(kVentilacion, {&Edificio::GetVentilacion, &Edificio::SetVentilacion});
  CadaCampoPorElSetter(kConstruccion, {&Edificio::GetConstruccion, &Edificio::SetConstruccion});
  CadaCampoPorElSetter(kEstudioModificaciones,
                       {&Edificio::GetEstudioModificaciones, &Edificio::SetEstudioModificaciones});
}

// Stored as derived values, the derived fields keep the results; the other
// fields of the record given are not taken.
template <typename R>
void CadaCampoComoDerivado(const std::vector<Campo<R>>& t, R (Edificio::*leer)() const) {
  MotorDePrueba motor;
  int derivados = 0;
  for (const Campo<R>& c : t) {
    Edificio e;
    SimularResultados(e);
    const R antes = (e.*leer)();
    R r = antes;
    c.alterar(r);
    e.GuardarDerivados(r);
    EXPECT_TRUE(e.TieneResultados()) << c.nombre;
    EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 12.5f) << c.nombre;
    if (c.clase == kV) {
      ++derivados;
      EXPECT_TRUE((e.*leer)() == r) << c.nombre << " is stored";
    } else {
      EXPECT_TRUE((e.*leer)() == antes) << c.nombre << " is not a derived value and is not taken";
    }
  }
  EXPECT_GT(derivados, 0);
}

TEST(CamposDeLosRegistros, DerivedStoresKeepTheResultsAndTakeOnlyDerivedFields) {
  CadaCampoComoDerivado(kDatosGenerales, &Edificio::GetDatosGenerales);
  CadaCampoComoDerivado(kConstruccion, &Edificio::GetConstruccion);
}

TEST(CamposDeLosRegistros, ADescriptiveChangeTogetherWithAnotherClears) {
  MotorDePrueba motor;
  Edificio e;
  SimularResultados(e);
  DatosGenerales d = e.GetDatosGenerales();
  d.Edificio_Titulo = "Casa";
  d.Certificador_Nombre = "Ana";
  e.SetDatosGenerales(d);
  EXPECT_TRUE(e.TieneResultados());
  d.Direccion = "Calle Mayor 1";
  d.PerfilUso = 4;
  e.SetDatosGenerales(d);
  EXPECT_FALSE(e.TieneResultados());
  EXPECT_EQ(e.GetDatosGenerales().Direccion, "Calle Mayor 1");
}

TEST(CamposDeLosRegistros, TheModelListsMatchTheTables) {
  // The model's own lists say the same as this test's tables: a field the
  // model calls descriptive or derived is one here.
  DatosGenerales a, b;
  for (const auto& c : kDatosGenerales) {
    DatosGenerales x = a;
    c.alterar(x);
    EXPECT_EQ(campos::SoloDescriptivos(a, x), c.clase == kD) << c.nombre;
    b = a;
    campos::CopiarDerivados(x, b);
    EXPECT_EQ(b == x, c.clase == kV) << c.nombre;
  }
}

TEST(CamposDeLosRegistros, ThePartsWrittenInPlaceHaveDescriptiveNamesOnly) {
  static_assert(campos::EsDescriptivo(&Recinto::Nombre));
  static_assert(campos::EsDescriptivo(&Huecos::Nombre_hueco));
  static_assert(campos::EsDescriptivo(&composicion::NombreComposicion));
  static_assert(!campos::EsDescriptivo(&Recinto::Uso));
  static_assert(!campos::EsDescriptivo(&Recinto::Suelo_habitable_m2));
  static_assert(!campos::EsDescriptivo(&Huecos::U_cristal_W_m2K));
  static_assert(!campos::EsDescriptivo(&composicion::U));
  static_assert(campos::EsDescriptivo(&DatosGenerales::Direccion));
  static_assert(!campos::EsDescriptivo(&DatosGenerales::PerfilUso));
  EXPECT_TRUE(campos::EsDescriptivo(&Recinto::Nombre));
}

}  // namespace
