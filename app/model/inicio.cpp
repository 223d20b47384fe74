#include "app/model/inicio.h"

#include <array>

namespace principal {

namespace {

constexpr const char* kResidencial = "Residencial";

// Groups and day types of the schedules.
enum Grupo { kC1, kC2, kCIlu, kCEq, kCTCh, kCTRh, kCNR, kCCAC };
enum Dia { kLaborable, kSabado, kDomingo, kE1, kE2, kE3 };

constexpr float kAgua[25] = {0, 0, 0, 0, 0, 1, 3, 10, 7, 7, 6, 6, 5, 5, 4, 3, 4, 4, 5, 7, 6, 6, 5, 5, 1};

// A residential row by its values for hours 1–6, 7–14, 15–17, 18, 19–22, 23, 24.
void FilaResidencial(PerfilHorario& p, const std::array<float, 7>& v) {
  for (int h = 1; h <= 24; ++h) {
    int tramo = h <= 6 ? 0 : h <= 14 ? 1 : h <= 17 ? 2 : h == 18 ? 3 : h <= 22 ? 4 : h == 23 ? 5 : 6;
    p[h] = v[tramo];
  }
}

bool HoraOcupada(int clase, int dia, int h) {
  if (dia == kDomingo) return false;
  if (dia == kSabado) return h >= 7 && h <= 14;
  switch (clase) {
    case 8: return h >= 7 && h <= 14;
    case 12: return (h >= 7 && h <= 14) || (h >= 17 && h <= 20);
    case 16: return h >= 7 && h <= 22;
    default: return true;  // 24
  }
}

void FilasAgua(DatosGenerales& d) {
  for (int dia : {kLaborable, kSabado, kDomingo}) {
    PerfilHorario& p = d.Perfil(kCCAC, dia);
    for (int h = 1; h <= 24; ++h) p[h] = kAgua[h];
  }
  for (int dia : {kE1, kE2, kE3}) {
    PerfilHorario& p = d.Perfil(kCCAC, dia);
    for (int h = 1; h <= 24; ++h) p[h] = 0;
  }
}

struct Terciario {
  int clase;
  char carga;
};

bool PerfilTerciario(const std::string& codigo, Terciario& t) {
  static const char* kCodigos[] = {"8hB",  "8hM",  "8hA",  "12hB", "12hM", "12hA",
                                   "16hB", "16hM", "16hA", "24hB", "24hM", "24hA"};
  for (const char* c : kCodigos)
    if (codigo == c) {
      t.clase = std::stoi(codigo);
      t.carga = codigo.back();
      return true;
    }
  return false;
}

// Low, medium or high internal load.
int IndiceCarga(const Terciario& t) { return t.carga == 'B' ? 0 : t.carga == 'M' ? 1 : 2; }
constexpr float kLimitesVEEI[] = {5, 8, 10};

}  // namespace

float LimiteVEEIDeUso(int perfilUso) {
  Terciario t{};
  if (!PerfilTerciario(CodigoPerfilDeUso(perfilUso), t)) return 0;
  return kLimitesVEEI[IndiceCarga(t)];
}

std::string CodigoPerfilDeUso(int perfilUso) {
  static const char* kCodigos[] = {"8hB",  "8hM",  "8hA",  "12hB", "12hM", "12hA",
                                   "16hB", "16hM", "16hA", "24hB", "24hM", "24hA"};
  if (perfilUso < 3) return kResidencial;
  if (perfilUso >= 3 && perfilUso <= 14) return kCodigos[perfilUso - 3];
  return "12hM";  // the user's own tertiary profile starts from the medium 12-hour one
}

void AplicarPerfilUso(Edificio& edificio, const std::string& perfil) {
  Ventilacion v = edificio.GetVentilacion();
  DatosGenerales d = edificio.GetDatosGenerales();

  // The year starts on a Monday.
  for (int dia = 1; dia <= 365; ++dia) {
    const int w = (dia - 1) % 7 + 1;
    d.TipoDia[dia] = w <= 5 ? 1 : w == 6 ? 2 : 3;
  }
  for (int m = 1; m <= 12; ++m) d.AccionMes[m] = "Cale+Refri";

  if (perfil == kResidencial) {
    FilaResidencial(d.Perfil(kC1, kLaborable), {2.15f, 0.54f, 1.08f, 1.08f, 1.08f, 2.15f, 2.15f});
    FilaResidencial(d.Perfil(kC2, kLaborable), {1.36f, 0.34f, 0.68f, 0.68f, 0.68f, 1.36f, 1.36f});
    for (int dia : {kSabado, kDomingo}) {
      FilaResidencial(d.Perfil(kC1, dia), {2.15f, 2.15f, 2.15f, 2.15f, 2.15f, 2.15f, 2.15f});
      FilaResidencial(d.Perfil(kC2, dia), {1.36f, 1.36f, 1.36f, 1.36f, 1.36f, 1.36f, 1.36f});
    }
    for (int dia : {kLaborable, kSabado, kDomingo}) {
      FilaResidencial(d.Perfil(kCIlu, dia), {0.44f, 1.32f, 1.32f, 2.2f, 4.4f, 2.2f, 0.44f});
      FilaResidencial(d.Perfil(kCEq, dia), {0.44f, 1.32f, 1.32f, 2.2f, 4.4f, 2.2f, 0.44f});
      FilaResidencial(d.Perfil(kCTCh, dia), {17, 20, 20, 20, 20, 17, 17});
      FilaResidencial(d.Perfil(kCTRh, dia), {27, 0, 25, 25, 25, 27, 27});
      FilaResidencial(d.Perfil(kCNR, dia), {100, 100, 100, 100, 100, 100, 100});
    }
    FilasAgua(d);
    for (int m = 1; m <= 12; ++m) d.AccionMes[m] = (m >= 6 && m <= 9) ? "Sólo Refri" : "Sólo Cale";
  }

  d.Qescaparates = 0;

  Terciario t{};
  if (PerfilTerciario(perfil, t)) {
    for (int dia : {kLaborable, kSabado, kDomingo})
      for (int h = 1; h <= 24; ++h) {
        const bool ocupada = HoraOcupada(t.clase, dia, h);
        for (int g : {kC1, kC2, kCIlu, kCEq, kCNR}) d.Perfil(g, dia)[h] = ocupada ? 100.0f : 0.0f;
        d.Perfil(kCTCh, dia)[h] = ocupada ? 20.0f : 0.0f;
        d.Perfil(kCTRh, dia)[h] = ocupada ? 25.0f : 0.0f;
      }
    FilasAgua(d);
    const int n = IndiceCarga(t);
    const float sensible[] = {2, 6, 10}, latente[] = {1.26f, 3.79f, 6.31f}, carga[] = {1.5f, 4.5f, 7.5f},
                m2p[] = {30, 10, 6}, renov[] = {0.5f, 1.5f, 2.5f};
    d.Sensibleocupantes = sensible[n];
    d.Latenteocupantes = latente[n];
    d.Iluminacion = carga[n];
    d.Equipos = carga[n];
    d.VEIIMax = kLimitesVEEI[n];
    d.Nm2_p = m2p[n];
    d.VEII = 3;
    d.Actividad = "Certificación";
    v.nrenovventilacion = renov[n];
    d.EPotIluMax = d.Iluminacion;
    d.Lux = 100 * d.Iluminacion / d.VEII;
  }

  edificio.SetVentilacion(v);
  if (edificio.NumRecintos() > 0)
    d.Ventilacion = edificio.GetRecinto(0)->Volumen_total_m3 * edificio.GetVentilacion().nrenovventilacion;
  edificio.SetDatosGenerales(d);
}

}  // namespace principal

namespace inicio {

void EleccionesTituloNuevas(DatosGenerales& d) {
  d.ModoTrabajo = "Nuevo";
  d.TipoCertificado = "ProyectoNuevaConstruccion";
  d.Equipos_Defecto = "SI";
  d.Reforma = "Reforma >25% envolvente + Clima + ACS";
  d.Modo_Vision = "Simplificado";
  d.Uso = "Otro";
  // The scope list shows "Completo" first; a text it does not offer would
  // show one thing and hold another.
  d.Alcance = "Completo";
  d.NormativaEdificacion = "CTE_DB_HE_2019";
  d.NormativaInstalaciones = "RITE_2021";
  d.Otra_legislacion_aplicable = "Ninguna";
  d.GradoProteccion = "Ninguna";
  d.Tipo = "Residencial";
}

void DatosGeneralesDeInicio(DatosGenerales& d) {
  EleccionesTituloNuevas(d);
  d.AnoConstruccion = "POST-2018";
  d.NormativaVigente = "Ninguna";
  d.Tiposimulacion = "No_Existe";
  d.QOCUPSSimple = 37.88f;
  d.QOCUPLSimple = 60;
  d.Nm2_p = 1;
  d.Actividad = "Certificación";
  d.CriterioACS = "Oficinas";
  d.MedidaMejora.clear();
  d.Coste = 6;
  d.PlazoAmortizacion = 3;
  d.CBConfort = d.CBIluminacion = d.CBMovilidad = d.CBSeguridad = d.CBAccesibilidad = d.CBIncendios =
      d.CBSalubridad = d.CBRuido = d.CBOtros = false;
  d.CBHuecos = d.CBCubiertas = d.CBFachadas = d.CBSuelos = d.CBMedianeras = d.CBSombras = d.CBGeneracionTermica =
      d.CBRenovables = d.CBDistribucion = d.CBRecuperacion = d.CBOtras = d.CBUsoIntervencion = false;
  d.PonerVentilacionPorDefecto();
  d.NVBloqueF = 1;
  d.TipoVEIIMax = "VIEElim=(Definir)    Otros (iluminancia media)";
  // The photovoltaic fields keep a new building's values.
  d.PonerRenovablesPorDefecto();
  d.PonerSolarTermicaPorDefecto();
  d.NumeroVisitas = 1;
  d.NumeroObservaciones = 1;
}

void DatosGeneralesNuevos(DatosGenerales& d, const std::string& fecha) {
  EleccionesTituloNuevas(d);
  d.Tiposimulacion = "Certificacion";
  d.Certificador_Profesion = kTitulacionPorDefecto;
  d.PerfilUso = 0;
  d.Edificio_Titulo.clear();
  d.ReferenciaCatastral.clear();
  d.AnoConstruccion.clear();
  d.NormativaVigente.clear();
  d.Direccion.clear();
  d.CodigoPostal.clear();
  d.PonerVentilacionPorDefecto();
  d.Otra_legislacion_aplicable = "Ninguna";
  d.PonerRenovablesPorDefecto();
  d.PotPico_FV = d.PotPico_FV2 = d.PotPico_FV3 = 0;
  d.Super_FV = d.Super_FV2 = d.Super_FV3 = 0;
  d.Az_FV = d.Az_FV2 = d.Az_FV3 = 0;
  d.Incli_FV = d.Incli_FV2 = d.Incli_FV3 = 40;
  d.NVBloqueF = 1;
  // The solar-thermal parameters keep their values.
  d.Fecha = fecha;
}

void LocalizacionDeInicio(Localizacion& l) {
  l.ZonaClimatica = "B3";
  l.asnm = 23;
  l.Pt = 101325;
  l.mesmin = 6;
  l.mesmax = 9;
  l.Municipio = "Valencia";
  l.Provincia = "Valencia/València";
}

void ConstruccionDeInicio(Construccion& c) {
  c.NPlantasSobreRasante = 1;
  c.Espesor_forjado = 0.2f;
  c.Anchura_pilar = 0.3f;
  c.Def_Puentes_termicos = 5;
  c.Def_Puentes_termicos_pilares = 0;
  c.Existencia_pilares = 0;
  c.Def_Puentes_termicos_ventanas = 2;
  c.Clase_de_higrometria = 0;
  c.Longitud_puentes_termicos_modo = "Estimados";
}

}  // namespace inicio
