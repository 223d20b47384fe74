#include "app/ui/main/asistente_reglas.h"

#include <initializer_list>

#include "app/entry/funbas.h"
#include "app/project/valores_defecto_u.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace asistente {

const std::vector<std::string> kPeriodos = {"Antes_1979", "1979-2013", "2013-2019", "Despues_2019"};
const std::vector<std::string> kCalidadesAire = {"IDA1", "IDA2", "IDA3"};
const std::vector<std::string> kCriteriosACS = {"Hospitales y clínicas",
                                                "Ambulatorio y centro de salud",
                                                "Hotel *****",
                                                "Hotel ****",
                                                "Hotel ***",
                                                "Hotel/hostal **",
                                                "Camping",
                                                "Hostal/pensión *",
                                                "Residencia",
                                                "Centro penitenciario",
                                                "Albergue",
                                                "Vestuarios/Duchas colectivas",
                                                "Escuela sin ducha",
                                                "Escuela con ducha",
                                                "Cuarteles",
                                                "Fábricas y talleres",
                                                "Oficinas",
                                                "Gimnasios",
                                                "Restaurantes",
                                                "Cafeterías"};
const std::vector<std::string> kInstalacionesDiseno = {"1 BC aire-agua", "Rend. estacional conocido"};

namespace {

float Validar(const std::string& texto, const char* clave) { return FunBas->ValidarDato(texto, clave); }

// The exterior-wall areas of the first entry, by orientation N..E.
using AreasMuro = std::array<float, 5> Recinto::*;
constexpr std::array<AreasMuro, kOrientaciones> kFachadas = {
    &Recinto::Muro_ext_norte_m2, &Recinto::Muro_ext_oeste_m2,    &Recinto::Muro_ext_sur_oeste_m2,
    &Recinto::Muro_ext_sur_m2,   &Recinto::Muro_ext_sur_este_m2, &Recinto::Muro_ext_este_m2};
constexpr std::array<const char*, kOrientaciones> kNombresOrientacion = {"Norte", "Oeste",   "SurOeste",
                                                                         "Sur",   "SurEste", "Este"};

composicion& Ranura(Edificio& e, const char* nombre) { return *e.GetComposicion(FunBas->IndiceTipoElemento(nombre)); }

// The area of every window type: width × height, read in that order.
std::array<float, kTiposHueco> AreasTipoHueco(const EntradasAsistente& in) {
  std::array<float, kTiposHueco> a{};
  for (int t = 0; t < kTiposHueco; ++t) {
    const float ancho = Validar(in.anchos[t], "Long");
    const float alto = Validar(in.altos[t], "Long");
    a[t] = ancho * alto;
  }
  return a;
}

// The window area of an orientation: its four counts read again, each times its type's area.
float AreaHuecos(const EntradasAsistente& in, int orientacion, const std::array<float, kTiposHueco>& areas) {
  float w = 0;
  for (int t = 0; t < kTiposHueco; ++t) w += Validar(in.huecos[t][orientacion], "NVentanas") * areas[t];
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening the box
// ---------------------------------------------------------------------------

AperturaAsistente AbrirAsistente(int tipoCertificado, std::string_view uso) {
  AperturaAsistente a;
  a.periodo = (tipoCertificado == 1 || tipoCertificado == 4) ? 3 : 0;
  if (uso == "Vivienda Unifamiliar") {
    a.suelo = Suelo::VacioSanitario;
  } else if (uso == "Edificios en Bloque") {
    a.viviendasBloque = true;
    a.suelo = Suelo::Terreno;
  } else if (uso == "Vivienda dentro de un Bloque") {
    a.cubierta = Cubierta::LocalAcondicionado;
    a.suelo = Suelo::LocalAcondicionado;
  } else {
    a.terciario = true;
  }
  return a;
}

TiposInstalacion TiposInstalacionAsistente(std::string_view uso, bool individual, bool colectiva) {
  static const std::vector<std::string> kIndividuales = {"1 Calentador", "1 Caldera", "1 BC aire-agua",
                                                         "1 BC aire-agua dedicada", "1 Termo electrico"};
  TiposInstalacion r;
  if (uso == "Vivienda Unifamiliar") {
    r.botonesVisibles = false;
    r.items = kIndividuales;
    r.elegido = 4;
    return r;
  }
  if (individual) {
    r.items = kIndividuales;
    r.elegido = 4;
  }
  if (colectiva) {
    r.items = {"1 Caldera", "1 BC aire-agua"};
    r.elegido = 0;
  }
  return r;
}

std::array<std::string, kOrientaciones> SuperficiesNetasMuros(const EntradasAsistente& in) {
  std::array<float, kOrientaciones> bruta{};
  for (int o = 0; o < kOrientaciones; ++o) bruta[o] = Validar(in.fachadas[o], "Area");
  const auto areas = AreasTipoHueco(in);
  std::array<std::string, kOrientaciones> netas;
  for (int o = 0; o < kOrientaciones; ++o) netas[o] = rtl::FormatFixed(bruta[o] - AreaHuecos(in, o, areas), 5, 2);
  return netas;
}

// ---------------------------------------------------------------------------
// Checks before a run
// ---------------------------------------------------------------------------

std::string ClaseZonaClimatica(std::string_view zona) {
  struct Fila {
    const char* clase;
    std::initializer_list<std::string_view> zonas;
  };
  static const Fila kFilas[] = {
      {"alfa", {"alfa1c", "alfa2c", "alfa3c", "alfa4c"}},
      {"A", {"A1", "A2", "A3", "A4", "A1c", "A2c", "A3c", "A4c"}},
      {"B", {"B1", "B2", "B3", "B4", "B1c", "B2c", "B3c", "B4c"}},
      {"C", {"C1", "C2", "C3", "C4", "C1c", "C2c", "C3c", "C4c"}},
      {"D", {"D1", "D2", "D3", "D4", "D1c", "D2c", "D3c", "D4c"}},
      {"E", {"E1", "E2", "E3", "E4", "E1c", "E2c", "E3c", "E4c"}},
  };
  for (const Fila& f : kFilas)
    for (std::string_view z : f.zonas)
      if (z == zona) return f.clase;
  return {};
}

bool HayDatosQueSustituir(const Edificio& e) {
  if (e.NumSistemasResidenciales() > 0 || e.NumHuecos() > 1) return true;
  for (int s = 0; s < Edificio::NumComposiciones; ++s)
    if (e.GetComposicion(s)->NumCapas() > 0) return true;
  for (int g = 0; g < e.NumHuecos(); ++g)
    for (const ColumnaHuecos& c : e.GetHuecos(g)->Columnas)
      if (c.NumVentanas() > 0) return true;
  return false;
}

namespace {

constexpr const char* kAviso = "AVISO";

// The default U values of the run, or nothing after telling the user why not.
bool LeerValoresU(const std::filesystem::path& fichero, const std::string& periodo, const std::string& clase,
                  std::array<float, 12>& u) {
  const LecturaValoresDefectoU l = LeerValoresDefectoU(fichero, periodo, clase);
  if (l.error) {
    rtl::host().Mensaje(l.error->texto, XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
    return false;
  }
  if (!l.faltas.empty()) {
    std::string texto = "No se ha construido el edificio: faltan valores de U por defecto.";
    for (const std::string& f : l.faltas) texto += "\n" + f;
    rtl::host().Mensaje(texto, kAviso, rtl::Botones::Ok, rtl::Icono::Aviso);
    return false;
  }
  u = l.valores;
  return true;
}

}  // namespace

bool ConstruirEdificioAsistente(Edificio& e, const EntradasAsistente& in, const std::filesystem::path& ficheroU) {
  const std::string zona = e.GetLocalizacion().ZonaClimatica;
  const std::string clase = ClaseZonaClimatica(zona);
  if (clase.empty()) {
    rtl::host().Mensaje(
        "No se ha construido el edificio: la zona climática \"" + zona + "\" no tiene valores de U por defecto.",
        kAviso, rtl::Botones::Ok, rtl::Icono::Aviso);
    return false;
  }
  EstadoAsistente s;
  if (!LeerValoresU(ficheroU, in.periodo, clase, s.u)) return false;

  PrepararEdificioAsistente(e, s);
  LeerDatosGeneralesAsistente(e, in, s);
  ComprobarHuecosAsistente(e, in, s);
  e.SetDatosGenerales(s.datos);
  e.SetVentilacion(s.ventilacion);
  e.SetConstruccion(s.construccion);
  e.InvalidarResultados();
  return true;
}

// ---------------------------------------------------------------------------
// Phases
// ---------------------------------------------------------------------------

void PrepararEdificioAsistente(Edificio& e, EstadoAsistente& s) {
  s.datos = e.GetDatosGenerales();
  s.ventilacion = e.GetVentilacion();
  s.zona = e.GetLocalizacion().ZonaClimatica;
  s.clase = ClaseZonaClimatica(s.zona);
  Construccion c = e.GetConstruccion();
  c.MurosExt = c.MurosOtros = c.SuelosTerreno = c.SuelosOtros = c.CubiertasHz = c.CubiertasIncl = c.CubiertasOtras = 0;
  c.Def_Puentes_termicos = 5;
  c.Longitud_puentes_termicos_modo = "Estimados";
  e.SetConstruccion(c);
  VaciarEnvolvente(e);
  s.construccion = e.GetConstruccion();
  e.InvalidarResultados();
}

void LeerDatosGeneralesAsistente(Edificio& e, const EntradasAsistente& in, EstadoAsistente& s) {
  Recinto& z = *e.GetRecinto(0);
  z.Volumen_total_m3 = Validar(in.volumen, "Volumen");
  z.Suelo_habitable_m2 = Validar(in.superficie, "Area");

  Ventilacion& v = s.ventilacion;
  v.N_viviendas[0] = in.usoIndice == 1 ? static_cast<int>(Validar(in.viviendasBloque, "Entero1")) : 1;
  s.datos.NVBloqueF = (in.usoIndice == 0 || in.usoIndice == 1) ? 1.0f : Validar(in.viviendasBloque, "Entero1");
  v.N_dormitorios_dobles[0] = static_cast<int>(Validar(in.dormitorios, "DormitoriosDobles"));
  v.N_cuartos_de_banyo[0] = static_cast<int>(Validar(in.banos, "CuartoBano") + 1);
  v.nrenovventilacion = Validar(in.renovaciones, "Renov");
  v.N_salas_estar_comedor[0] = 1;
  v.Calcular_Renov_h_segun_HS3 = "No";

  // Walls: gross façade areas (the windows come off later), party walls and
  // the unconditioned space, which gets as much wall to the outside as it
  // shares with the conditioned space.
  for (int o = 0; o < kOrientaciones; ++o) (z.*kFachadas[o])[0] = Validar(in.fachadas[o], "Area");
  z.Muro_adiabatico_m2[0] = Validar(in.medianeras, "Area");
  z.Muro_otro_local_m2[0] = Validar(in.localNoAcond, "Area");
  z.Muro_otro_local_ext_m2[0] = Validar(in.localNoAcond, "Area");
  Ranura(e, "MuroExt1").U = s.u[kMurosExt];
  Ranura(e, "MuroOtro1").U = s.u[kMurosLnl];
  Ranura(e, "MuroOtro3").U = s.u[kMurosLnl];
  Ranura(e, "MuroExt6").U = s.u[kMurosLnExt];
  s.construccion.Renovacion_Otro_Local[0] = 1;
  e.InvalidarResultados();
}

void ComprobarHuecosAsistente(Edificio& e, const EntradasAsistente& in, EstadoAsistente& s) {
  for (int t = 0; t < kTiposHueco; ++t) {
    int total = 0;
    for (int o = 0; o < kOrientaciones; ++o) total += static_cast<int>(Validar(in.huecos[t][o], "NVentanas"));
    s.totalHuecos[t] = total;
  }
  s.areaHueco = AreasTipoHueco(in);
  Recinto& z = *e.GetRecinto(0);
  for (int o = 0; o < kOrientaciones; ++o) {
    float& neta = (z.*kFachadas[o])[0];
    neta = neta - AreaHuecos(in, o, s.areaHueco);
    if (!(neta >= 0))
      rtl::host().Mensaje(std::string("Datos ilógicos introducidos al ") + kNombresOrientacion[o] +
                              ". Hay mas superficie de ventanas que superficie total (ventans+muros) en esa "
                              "orientación)",
                          kAviso, rtl::Botones::Ok);
  }
  e.InvalidarResultados();
}

// ---------------------------------------------------------------------------
// Envelope resets
// ---------------------------------------------------------------------------

namespace {

void Vaciar(Edificio& e, std::initializer_list<const char*> ranuras) {
  for (const char* r : ranuras) e.VaciarComposicion(FunBas->IndiceTipoElemento(r));
}

template <typename... Areas>
void Ceros(std::size_t k, Areas&... areas) {
  ((areas[k] = 0.0f), ...);
}

void CubiertaHz(Edificio& e, std::size_t k, const char* ranura) {
  Recinto& z = *e.GetRecinto(0);
  Ceros(k, z.Cubierta_horiz_sol_m2, z.Cubierta_horiz_sombra_m2);
  Vaciar(e, {ranura});
}

void CubiertaIncl(Edificio& e, std::size_t k, const char* ranura) {
  Recinto& z = *e.GetRecinto(0);
  Ceros(k, z.Cubierta_incl_norte_m2, z.Cubierta_incl_oeste_m2, z.Cubierta_incl_sur_oeste_m2, z.Cubierta_incl_sur_m2,
        z.Cubierta_incl_sur_este_m2, z.Cubierta_incl_este_m2, z.Cubierta_incl_norte_Sombra_m2,
        z.Cubierta_incl_oeste_Sombra_m2, z.Cubierta_incl_sur_oeste_Sombra_m2, z.Cubierta_incl_sur_Sombra_m2,
        z.Cubierta_incl_sur_este_Sombra_m2, z.Cubierta_incl_este_Sombra_m2);
  Vaciar(e, {ranura});
}

void CubiertaOtras(Edificio& e, std::size_t k, std::initializer_list<const char*> ranuras) {
  Recinto& z = *e.GetRecinto(0);
  Ceros(k, z.Cubierta_techo_ventilado_m2, z.Cubierta_buhardilla_ext_m2, z.Cubierta_adiabatico_m2,
        z.Cubierta_terreno_m2);
  Vaciar(e, ranuras);
}

void MuroExt(Edificio& e, std::size_t k, const char* ranura) {
  Recinto& z = *e.GetRecinto(0);
  Ceros(k, z.Muro_ext_norte_m2, z.Muro_ext_oeste_m2, z.Muro_ext_sur_oeste_m2, z.Muro_ext_sur_m2, z.Muro_ext_sur_este_m2,
        z.Muro_ext_este_m2, z.Muro_ext_Var_oeste_m2, z.Muro_ext_Var_sur_oeste_m2, z.Muro_ext_Var_sur_m2,
        z.Muro_ext_Var_sur_este_m2, z.Muro_ext_Var_este_m2);
  Vaciar(e, {ranura});
}

void MuroOtros(Edificio& e, std::size_t k, std::initializer_list<const char*> ranuras) {
  Construccion c = e.GetConstruccion();
  Recinto& z = *e.GetRecinto(0);
  Ceros(k, z.Muro_otro_local_m2, z.Muro_otro_local_ext_m2, z.Muro_al_terreno_m2, z.Muro_adiabatico_m2);
  c.Profundidad_muro_enterrado_m[k] = 1.0f;
  c.Renovacion_Otro_Local[k] = 0;
  c.Orientacion_Otro_Local[k] = 0;
  Vaciar(e, ranuras);
  e.SetConstruccion(c);
}

void SueloTerreno(Edificio& e, std::size_t k, const char* ranura) {
  Construccion c = e.GetConstruccion();
  Recinto& z = *e.GetRecinto(0);
  Ceros(k, z.Suelo_al_terreno_m2, z.Perimetro_Ext_Suelo_Terreno_m);
  c.Profundidad_suelo_enterrado_m[k] = 0.0f;
  c.Tipo_aislamiento_suelo[k] = "SinAislamiento";
  c.D_Longitud_aislamiento_m[k] = 0.0f;
  c.Ra_Resitencia_aislante_m2K_W[k] = 0.0f;
  Vaciar(e, {ranura});
  e.SetConstruccion(c);
}

void SueloOtros(Edificio& e, std::size_t k, std::initializer_list<const char*> ranuras) {
  Construccion c = e.GetConstruccion();
  Recinto& z = *e.GetRecinto(0);
  Ceros(k, z.Suelo_ext_m2, z.Suelo_otro_local_m2, z.Suelo_otro_local_ext_m2, z.Suelo_vacio_sanitario_m2,
        z.Perimetro_Ext_Vacio_Sanitario_m, z.Suelo_adiabatico_m2);
  c.Renovacion_Otro_Local_suelo[k] = 0;
  Vaciar(e, ranuras);
  e.SetConstruccion(c);
}

}  // namespace

void VaciarCubiertaHz1(Edificio& e) { CubiertaHz(e, 0, "TechoExt1"); }
void VaciarCubiertaHz2(Edificio& e) { CubiertaHz(e, 1, "TechoExt2"); }
void VaciarCubiertaHz3(Edificio& e) { CubiertaHz(e, 2, "TechoExt3"); }
void VaciarCubiertaIncl1(Edificio& e) { CubiertaIncl(e, 0, "TechoInc1"); }
void VaciarCubiertaIncl2(Edificio& e) { CubiertaIncl(e, 1, "TechoInc2"); }
void VaciarCubiertaIncl3(Edificio& e) { CubiertaIncl(e, 2, "TechoInc3"); }
void VaciarCubiertaOtras1(Edificio& e) {
  CubiertaOtras(e, 0, {"TechoTerr1", "TechoOtro1", "TechoInt1", "TechoInt3", "TechoVent1", "TechoVent2"});
}
void VaciarCubiertaOtras2(Edificio& e) {
  CubiertaOtras(e, 1, {"TechoTerr2", "TechoOtro2", "TechoInt2", "TechoInt4", "TechoVent3", "TechoVent4"});
}
void VaciarMuroExt1(Edificio& e) { MuroExt(e, 0, "MuroExt1"); }
void VaciarMuroExt2(Edificio& e) { MuroExt(e, 1, "MuroExt2"); }
void VaciarMuroExt3(Edificio& e) { MuroExt(e, 2, "MuroExt3"); }
void VaciarMuroExt4(Edificio& e) { MuroExt(e, 3, "MuroExt4"); }
void VaciarMuroExt5(Edificio& e) { MuroExt(e, 4, "MuroExt5"); }
void VaciarMuroOtros1(Edificio& e) {
  MuroOtros(e, 0, {"MuroTerr1", "MuroOtro1", "MuroOtro2", "MuroOtro8", "MuroOtro3", "MuroExt6"});
}
void VaciarMuroOtros2(Edificio& e) {
  MuroOtros(e, 1, {"MuroTerr2", "MuroOtro5", "MuroOtro6", "MuroOtro9", "MuroOtro7", "MuroExt7"});
}
void VaciarSueloTerreno1(Edificio& e) { SueloTerreno(e, 0, "SueloTerr1"); }
void VaciarSueloTerreno2(Edificio& e) { SueloTerreno(e, 1, "SueloTerr2"); }
void VaciarSueloTerreno3(Edificio& e) { SueloTerreno(e, 2, "SueloTerr3"); }
void VaciarSueloOtros1(Edificio& e) {
  SueloOtros(e, 0, {"SueloExt1", "SueloVent1", "MuroExt8", "SueloOtro1", "SueloOtro2", "SueloInt1", "SueloInt3"});
}
void VaciarSueloOtros2(Edificio& e) {
  SueloOtros(e, 1, {"SueloExt2", "SueloVent3", "MuroExt9", "SueloOtro3", "SueloOtro4", "SueloInt2", "SueloInt4"});
}

void VaciarEnvolvente(Edificio& e) {
  for (void (*vaciar)(Edificio&) :
       {VaciarCubiertaHz1,   VaciarCubiertaHz2,    VaciarCubiertaHz3,    VaciarCubiertaIncl1, VaciarCubiertaIncl2,
        VaciarCubiertaIncl3, VaciarCubiertaOtras1, VaciarCubiertaOtras2, VaciarMuroExt1,      VaciarMuroExt2,
        VaciarMuroExt3,      VaciarMuroExt4,       VaciarMuroExt5,       VaciarMuroOtros1,    VaciarMuroOtros2,
        VaciarSueloTerreno1, VaciarSueloTerreno2,  VaciarSueloTerreno3,  VaciarSueloOtros1,   VaciarSueloOtros2})
    vaciar(e);
}

}  // namespace asistente
