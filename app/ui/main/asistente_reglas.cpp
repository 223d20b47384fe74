#include "app/ui/main/asistente_reglas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/engine/calculo.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/tipologias_uso.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/inicio.h"
#include "app/model/ventana_principal.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/escritor/escritor.h"
#include "app/project/valores_defecto_u.h"
#include "app/model/sistema_residencial.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/fotovoltaica.h"
#include "app/ui/systems/propuestas.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"
#include "platform/rtl/host_reenvio.h"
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

// A number of the box as the building keeps it: read by its key, at the
// decimals of the edit it fills (those the project file keeps), so that
// what is certified before a save is what the editor shows and reopens.
float Guardado(const std::string& texto, const char* clave, int decimales) {
  return ComoEnFichero(Validar(texto, clave), decimales);
}

// The exterior-wall areas of the first entry, by orientation N..E.
using AreasMuro = std::array<float, 5> Recinto::*;
constexpr std::array<AreasMuro, kOrientaciones> kFachadas = {
    &Recinto::Muro_ext_norte_m2, &Recinto::Muro_ext_oeste_m2,    &Recinto::Muro_ext_sur_oeste_m2,
    &Recinto::Muro_ext_sur_m2,   &Recinto::Muro_ext_sur_este_m2, &Recinto::Muro_ext_este_m2};
constexpr std::array<const char*, kOrientaciones> kNombresOrientacion = {"norte", "oeste",   "suroeste",
                                                                         "sur",   "sureste", "este"};

composicion& Ranura(Edificio& e, const char* nombre) { return *e.GetComposicion(FunBas->IndiceTipoElemento(nombre)); }

// The area of every window type: width × height, read in that order.
std::array<float, kTiposHueco> AreasTipoHueco(const EntradasAsistente& in) {
  std::array<float, kTiposHueco> a{};
  for (int t = 0; t < kTiposHueco; ++t) {
    const float ancho = Guardado(in.anchos[t], "Long", kDecimalesHueco);
    const float alto = Guardado(in.altos[t], "Long", kDecimalesHueco);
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

// A worked-out area or length as the building keeps it: with the decimals
// the project file keeps, so that what the box shows, what is certified and
// what reopens are one figure.
float AreaGuardada(float area) { return ComoEnFichero(area, kDecimalesAreaEnvolvente); }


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
  for (int o = 0; o < kOrientaciones; ++o)
    netas[o] = rtl::FormatVentana(AreaGuardada(bruta[o] - AreaHuecos(in, o, areas)), 5, kDecimalesAreaEnvolvente);
  return netas;
}

// ---------------------------------------------------------------------------
// Checks before a run
// ---------------------------------------------------------------------------

namespace {

// Reads the counts and sides as the run does, without its boxes: the run
// that follows gives them once.
class SinCajas : public rtl::HostReenvio {
 public:
  using rtl::HostReenvio::HostReenvio;
  rtl::Respuesta Mensaje(std::string_view, std::string_view, rtl::Botones b, rtl::Icono) override {
    return rtl::PrimerBoton(b);
  }
};

}  // namespace

std::string FachadasSinSitioAsistente(const EntradasAsistente& in) {
  SinCajas sinCajas(rtl::host());
  const rtl::HostActual callado(sinCajas);
  const auto areas = AreasTipoHueco(in);
  const float volumen = Guardado(in.volumen, "Volumen", kDecimalesZona);
  std::string lista, grandes;
  int n = 0, g = 0;
  for (int o = 0; o < kOrientaciones; ++o) {
    const float bruta = Validar(in.fachadas[o], "Area");
    const float huecos = AreaHuecos(in, o, areas);
    // The facade the run builds, its wall as the building keeps it and its
    // windows: the building's own rule for its facades.
    const double fachada = bruta < huecos ? huecos : static_cast<double>(AreaGuardada(bruta - huecos)) + huecos;
    if (const std::string m = rangos::MotivoFachada(fachada, volumen); !m.empty())
      grandes += std::string(g++ == 0 ? "" : "; ") + "al " + kNombresOrientacion[o] + ", " + creible::Texto(fachada) +
                 " m²: " + m;
    if (bruta - huecos >= 0) continue;
    lista += std::string(n++ == 0 ? "" : "; ") + "al " + kNombresOrientacion[o] + ", ventanas de " +
             creible::Texto(huecos) + " m² en una fachada de " + creible::Texto(bruta) + " m²";
  }
  const TamanoAsistente tamano = TamanoDelAsistente(in);
  if (n == 0 && g == 0 && tamano.rotas.empty()) return {};
  std::string texto = "No se ha construido el edificio:";
  if (!tamano.rotas.empty()) {
    // Named by the two edits of its pair, either of which mends it.
    const AtaduraRota& r = tamano.rotas.front();
    texto += " " + r.motivo + "; se corrige en «" + RotuloDe(r.una) + "» o en «" + RotuloDe(r.otra) + "».";
    if (n == 0 && g == 0) return texto;
  }
  if (n > 0)
    texto += std::string(" hay más superficie de ventanas que superficie total (ventanas + muros) ") +
             (n == 1 ? "en una orientación (" : "en " + std::to_string(n) + " orientaciones (") + lista + ").";
  if (g > 0)
    texto += std::string(n > 0 ? " Además, " : " ") + (g == 1 ? "una fachada no cabe" : "hay fachadas que no caben") +
             " en el volumen (" + grandes + ").";
  return texto;
}

const char* RotuloDe(Figura f) {
  switch (f) {
    case Figura::Volumen:
      return "Volumen total (m3)";
    case Figura::Superficie:
      return "Suelo habitable (m2)";
    case Figura::Suelo:
      return "Suelo";
    case Figura::Cubierta:
      return "Cubierta";
  }
  return "";
}

namespace {

// What the box's edit of each figure holds: the text, its key and the
// decimals the building keeps it with, the leaf whose range the edit reads,
// and whether 0 is refused.
struct Edicion {
  std::string EntradasAsistente::*texto;
  const char* clave;
  int decimales;
  const char* hoja;
  bool positiva;
};
const Edicion& EdicionDe(Figura f) {
  static const Edicion kVolumen{&EntradasAsistente::volumen, "Volumen", kDecimalesZona, "Volumen_total_m3", true};
  static const Edicion kSuperficie{&EntradasAsistente::superficie, "Area", kDecimalesZona, "Suelo_habitable_m2", true};
  static const Edicion kSuelo{&EntradasAsistente::suelo, "Area", kDecimalesAreaEnvolvente, "Suelo_al_terreno_m2",
                              false};
  static const Edicion kCubierta{&EntradasAsistente::cubierta, "Area", kDecimalesAreaEnvolvente,
                                 "Cubierta_horiz_sol_m2", false};
  switch (f) {
    case Figura::Volumen:
      return kVolumen;
    case Figura::Superficie:
      return kSuperficie;
    case Figura::Suelo:
      return kSuelo;
    case Figura::Cubierta:
      break;
  }
  return kCubierta;
}

// A figure as the run reads it; a floor or roof of a kind the run does not
// build is none.
double Valor(const EntradasAsistente& in, Figura f) {
  if (f == Figura::Suelo && in.tipoSuelo == Suelo::Ninguno) return 0.0;
  if (f == Figura::Cubierta && in.tipoCubierta != Cubierta::Exterior) return 0.0;
  const Edicion& ed = EdicionDe(f);
  return Guardado(in.*ed.texto, ed.clave, ed.decimales);
}

constexpr const char* kSuelos = "los suelos";
constexpr const char* kCubiertas = "las cubiertas horizontales";

}  // namespace

TamanoAsistente TamanoDelAsistente(const EntradasAsistente& in) {
  SinCajas sinCajas(rtl::host());
  const rtl::HostActual callado(sinCajas);
  const float volumen = static_cast<float>(Valor(in, Figura::Volumen));
  const float superficie = static_cast<float>(Valor(in, Figura::Superficie));
  const double suelo = Valor(in, Figura::Suelo), cubierta = Valor(in, Figura::Cubierta);
  TamanoAsistente t;
  if (!(superficie > 0.0f) || !(volumen > 0.0f)) return t;
  const AtaduraRota ataduras[] = {
      {rangos::MotivoAltura(volumen, superficie), Figura::Volumen, Figura::Superficie},
      {rangos::MotivoCarasSobreSuelo(suelo, superficie, kSuelos, true), Figura::Suelo, Figura::Superficie},
      {rangos::MotivoCarasSobreSuelo(cubierta, superficie, kCubiertas, false), Figura::Cubierta, Figura::Superficie}};
  const AtaduraRota pocoHabituales[] = {
      {rangos::AlturaPocoHabitual(volumen, superficie), Figura::Volumen, Figura::Superficie},
      {rangos::CarasPocoHabituales(suelo, superficie, kSuelos), Figura::Suelo, Figura::Superficie},
      {rangos::CarasPocoHabituales(cubierta, superficie, kCubiertas), Figura::Cubierta, Figura::Superficie}};
  for (const AtaduraRota& a : ataduras)
    if (!a.motivo.empty()) t.rotas.push_back(a);
  for (const AtaduraRota& a : pocoHabituales)
    if (!a.motivo.empty()) t.avisos.push_back(a);
  return t;
}

bool SeArreglaCon(const EntradasAsistente& in, const AtaduraRota& a, Figura cambiada) {
  if (!a.Ata(cambiada)) return false;
  SinCajas sinCajas(rtl::host());
  const rtl::HostActual callado(sinCajas);
  const Figura fija = a.OtraQue(cambiada);
  const double dada = Valor(in, fija);
  // What the other figure can be beside the one kept, by the rule book.
  const bool suelos = fija == Figura::Suelo || cambiada == Figura::Suelo;
  rangos::Intervalo intervalo;
  if (cambiada == Figura::Superficie)
    intervalo = fija == Figura::Volumen ? rangos::SuelosParaVolumen(dada) : rangos::SuelosParaCaras(dada, suelos);
  else
    intervalo = cambiada == Figura::Volumen ? rangos::VolumenesParaSuelo(dada) : rangos::CarasParaSuelo(dada, suelos);
  const Edicion& ed = EdicionDe(cambiada);
  const std::optional<double> valor =
      rangos::ValorDelPar(ed.hoja, intervalo, Valor(in, cambiada), ed.decimales, ed.positiva);
  if (!valor) return false;
  // That value typed: the tie holds.
  EntradasAsistente otra = in;
  otra.*ed.texto = creible::Texto(*valor, ed.decimales);
  for (const AtaduraRota& r : TamanoDelAsistente(otra).rotas)
    if (r.Ata(fija) && r.Ata(cambiada)) return false;
  return true;
}

std::string MotivoTamanoHueco(const std::string& que, float ancho, float alto) {
  const double area = static_cast<double>(ancho) * alto;
  const std::string motivo = rangos::MotivoSuperficieHueco(area);
  if (motivo.empty()) return {};
  return que + " mediría " + creible::Texto(ancho) + " m de ancho por " + creible::Texto(alto) +
         " m de alto: la superficie de cada hueco (" + creible::Texto(area) + " m²) " + motivo;
}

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
  // Nothing is replaced for windows that do not fit their facades.
  if (const std::string sinSitio = FachadasSinSitioAsistente(in); !sinSitio.empty()) {
    rtl::host().Mensaje(sinSitio, kAviso, rtl::Botones::Ok, rtl::Icono::Aviso);
    return false;
  }
  EstadoAsistente s;
  if (!LeerValoresU(ficheroU, in.periodo, clase, s.u)) return false;

  // Fans sized before follow the design flow the new building has.
  const equipos::Consumo ventiladores = equipos::ConsumoVentiladores(equipos::EntradaConsumoDe(e));
  PrepararEdificioAsistente(e, s);
  LeerDatosGeneralesAsistente(e, in, s);
  PrepararGruposHuecos(e);
  ComprobarHuecosAsistente(e, in, s);
  RellenarGruposHuecos(e, in, s);
  CubiertasYSuelosAsistente(e, in, s);
  CrearInstalacionesAsistente(e, in);
  CompletarDatosAsistente(e, in);
  equipos::SeguirVentiladores(e, ventiladores);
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
  z.Volumen_total_m3 = Guardado(in.volumen, "Volumen", kDecimalesZona);
  const float sueloAnterior = z.Suelo_habitable_m2;
  z.Suelo_habitable_m2 = Guardado(in.superficie, "Area", kDecimalesZona);
  // The lighting load goes with the floor, as the floor edit takes it.
  IluminacionSigueAlSuelo(s.datos, z.Suelo_habitable_m2, sueloAnterior);

  Ventilacion& v = s.ventilacion;
  v.N_viviendas[0] = in.usoIndice == 1 ? static_cast<int>(Validar(in.viviendasBloque, "Entero1")) : 1;
  s.datos.NVBloqueF = (in.usoIndice == 0 || in.usoIndice == 1) ? 1.0f : Validar(in.viviendasBloque, "Entero1");
  v.N_dormitorios_dobles[0] = static_cast<int>(Validar(in.dormitorios, "DormitoriosDobles"));
  v.N_cuartos_de_banyo[0] = static_cast<int>(Validar(in.banos, "CuartoBano") + 1);
  v.nrenovventilacion = Guardado(in.renovaciones, "Renov", kDecimalesRenovaciones);
  v.N_salas_estar_comedor[0] = 1;
  v.Calcular_Renov_h_segun_HS3 = "No";
  v = basicas::TipologiasSegunUso(v, in.usoIndice);  // the types the use holds

  // Walls: gross façade areas (the windows come off later), party walls and
  // the unconditioned space, which gets as much wall to the outside as it
  // shares with the conditioned space.
  for (int o = 0; o < kOrientaciones; ++o) (z.*kFachadas[o])[0] = Validar(in.fachadas[o], "Area");
  z.Muro_adiabatico_m2[0] = Guardado(in.medianeras, "Area", kDecimalesAreaEnvolvente);
  z.Muro_otro_local_m2[0] = Guardado(in.localNoAcond, "Area", kDecimalesAreaEnvolvente);
  z.Muro_otro_local_ext_m2[0] = Guardado(in.localNoAcond, "Area", kDecimalesAreaEnvolvente);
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
    // As the box showed it: a reopened building has the same walls. No
    // facade has less than its windows (FachadasSinSitioAsistente).
    neta = AreaGuardada(neta - AreaHuecos(in, o, s.areaHueco));
  }
  e.InvalidarResultados();
}

// ---------------------------------------------------------------------------
// Window groups
// ---------------------------------------------------------------------------

namespace {

void Vidrio(Huecos& g, bool doble) {
  g.Indice_tipo_cristal = doble ? 1 : 0;
  g.Indice_cristal_concreto = doble ? 0 : 1;
  g.U_cristal_W_m2K = doble ? 3.3f : 5.7f;
  g.FS_cristal_tanto_por_uno = doble ? 0.75f : 0.85f;
  g.Indice_marco = doble ? 1 : 3;
  g.U_marco_W_m2K = doble ? 4.0f : 2.2f;
  g.Fraccion_marco_tanto_por_cien = doble ? 10.0f : 20.0f;
  g.Indice_tipo_junta = doble ? 8 : 6;
  g.Permeabilidad_Ventanas = doble ? 27.0f : 139.0f;
  g.Retranqueo_m = 0.1f;
}

void SombraMovil(Huecos& g, Sombra s) {
  g.Indice_tipo_sombra_movil = s == Sombra::Persiana ? 2 : s == Sombra::Contraventana ? 13 : 0;
  g.Existe_Caja_persiana = s == Sombra::Persiana ? 0 : 1;
}

void ValoresComunes(Huecos& g) {
  g.Distancia_alero_m = 0;
  g.Longitud_alero_m = 0;
  g.Indice_tipo_sombra_fija = 0;
  g.Indice_tipo_control_Verano = 0;
  g.Indice_tipo_control_Invierno = 0;
  g.Altura_Caja_de_persiana_m = 0.2f;
  g.Tipo_de_U_Caja_persiana = 0;
  g.U_Caja_de_persiana_W_m2K = 0;
  g.Tipo_de_Vinf_Caja_persiana = 0;
  g.Vinf_Caja_de_persiana_m3_h = 0;
}

void ValoresPuerta(Huecos& g, Puerta p) {
  const bool madera = p == Puerta::Madera;
  g.Tipo_de_hueco = 1;
  g.Indice_tipo_cristal = 0;
  g.Indice_cristal_concreto = 1;
  g.U_cristal_W_m2K = 5.7f;
  g.FS_cristal_tanto_por_uno = 0.85f;
  g.Indice_marco = madera ? 3 : 0;
  g.U_marco_W_m2K = madera ? 2.2f : 5.7f;
  g.Fraccion_marco_tanto_por_cien = madera ? 100.0f : 50.0f;
  g.Indice_tipo_junta = 6;
  g.Permeabilidad_Ventanas = 139;
  g.Retranqueo_m = 0.1f;
  g.Indice_tipo_sombra_movil = 0;
  g.Existe_Caja_persiana = 1;
}

}  // namespace

void PrepararGruposHuecos(Edificio& e) {
  // Every group is made anew, the first one too: an earlier group may hold
  // windows of other zones and data the box does not set, and after a run
  // the groups hold exactly the windows typed, all in the first zone.
  for (int g = e.NumHuecos() - 1; g >= 0; --g) e.BorrarHuecos(g);
  for (int t = 0; t < kTiposHueco; ++t) new Huecos(&e);
}

void RellenarGruposHuecos(Edificio& e, const EntradasAsistente& in, const EstadoAsistente& s) {
  Recinto* zona = e.GetRecinto(0);
  if (in.puerta != Puerta::Ninguna) new Huecos(&e);
  for (int t = 0; t < kTiposHueco; ++t) {
    Huecos& g = *e.GetHuecos(t);
    g.Ancho_m = Guardado(in.anchos[t], "Long", kDecimalesHueco);
    g.Alto_m = Guardado(in.altos[t], "Long", kDecimalesHueco);
    if (t == 0) g.Tipo_de_hueco = 0;
    Vidrio(g, in.vidrioDoble[t]);
    SombraMovil(g, in.sombras[t]);
    ValoresComunes(g);
    for (int o = 0; o < kOrientaciones; ++o) {
      if (in.huecos[t][o].empty()) continue;
      ColumnaHuecos& c = g.Columna(o);
      const int d = static_cast<int>(Validar(in.huecos[t][o], "NVentanas") - static_cast<float>(c.NumVentanas()));
      if (d > 0) c.AnadirRecintos(d, zona);
      if (d < 0) c.QuitarRecintos(-d);
    }
  }
  // Types without windows lose their group, from the highest index down.
  int puerta = kTiposHueco;
  for (int t = kTiposHueco - 1; t >= 0; --t)
    if (s.totalHuecos[t] == 0) {
      e.BorrarHuecos(t);
      --puerta;
    }
  if (in.puerta != Puerta::Ninguna) {
    Huecos& g = *e.GetHuecos(puerta);
    g.Tipo_de_hueco = 1;
    g.Columna(0).AnadirRecintos(1, zona);  // one door on the north façade
    g.Ancho_m = Guardado(in.anchoPuerta, "Long", kDecimalesHueco);
    g.Alto_m = Guardado(in.altoPuerta, "Long", kDecimalesHueco);
    ValoresPuerta(g, in.puerta);
    ValoresComunes(g);
  }
  e.InvalidarResultados();
}

// ---------------------------------------------------------------------------
// Roofs, floors and the records
// ---------------------------------------------------------------------------

void CubiertasYSuelosAsistente(Edificio& e, const EntradasAsistente& in, EstadoAsistente& s) {
  for (int k = 0; k < e.NumHuecos(); ++k) e.GetHuecos(k)->Nombre_hueco = "Grupo " + std::to_string(k + 1);

  // The area text is read again for every field it fills.
  auto cubierta = [&] { return Guardado(in.cubierta, "Area", kDecimalesAreaEnvolvente); };
  auto suelo = [&] { return Guardado(in.suelo, "Area", kDecimalesAreaEnvolvente); };
  auto perimetro = [](float area) {
    return AreaGuardada(static_cast<float>(4.0 * std::sqrt(static_cast<double>(area))));
  };
  switch (in.tipoCubierta) {
    case Cubierta::Exterior:
      e.GetRecinto(0)->Cubierta_horiz_sol_m2[0] = cubierta();
      Ranura(e, "TechoExt1").U = s.u[kCubExt];
      break;
    case Cubierta::Buhardilla:
      e.GetRecinto(0)->Cubierta_techo_ventilado_m2[0] = cubierta();
      e.GetRecinto(0)->Cubierta_buhardilla_ext_m2[0] = cubierta();
      Ranura(e, "TechoVent1").U = s.u[kCubLnl];
      Ranura(e, "TechoVent2").U = s.u[kCubLnExt];
      s.construccion.Renovacion_Buhardilla[0] = 1;
      break;
    case Cubierta::LocalAcondicionado:
      e.GetRecinto(0)->Cubierta_adiabatico_m2[0] = cubierta();
      Ranura(e, "TechoOtro1").U = s.u[kCubLnl];
      break;
    case Cubierta::Ninguna:
      break;
  }
  switch (in.tipoSuelo) {
    case Suelo::Terreno:
      e.GetRecinto(0)->Suelo_al_terreno_m2[0] = suelo();
      e.GetRecinto(0)->Perimetro_Ext_Suelo_Terreno_m[0] = perimetro(suelo());
      Ranura(e, "SueloTerr1").U = s.u[kSueloT];
      break;
    case Suelo::VacioSanitario:
      e.GetRecinto(0)->Suelo_vacio_sanitario_m2[0] = suelo();
      e.GetRecinto(0)->Perimetro_Ext_Vacio_Sanitario_m[0] = perimetro(suelo());
      Ranura(e, "SueloOtro1").U = s.u[kSueloVS];
      break;
    case Suelo::LocalNoAcondicionado:
      e.GetRecinto(0)->Suelo_otro_local_m2[0] = suelo();
      e.GetRecinto(0)->Suelo_otro_local_ext_m2[0] = suelo();
      Ranura(e, "SueloVent1").U = s.u[kSueloLnl];
      Ranura(e, "MuroExt8").U = s.u[kSueloLnExt];
      s.construccion.Renovacion_Otro_Local_suelo[0] = 1;
      break;
    case Suelo::LocalAcondicionado:
      e.GetRecinto(0)->Suelo_adiabatico_m2[0] = suelo();
      Ranura(e, "SueloOtro2").U = s.u[kSueloLnl];
      break;
    case Suelo::Ninguno:
      break;
  }
  e.InvalidarResultados();

  e.SetDatosGenerales(s.datos);
  e.SetVentilacion(s.ventilacion);
  e.SetConstruccion(s.construccion);
  // The thermal-bridge values of the climate zone (not in batch mode).
  if (Form1 == nullptr || !Form1->ModoBateria) {
    Construccion c = e.GetConstruccion();
    FunBas->ConstruccionPorDefecto(c, e.GetLocalizacion().ZonaClimatica);
    e.SetConstruccion(c);
  }
  for (int i = e.NumSistemasResidenciales() - 1; i >= 0; --i) e.BorrarSistemaResidencial(i);
}

// ---------------------------------------------------------------------------
// Default installation
// ---------------------------------------------------------------------------

Instalaciones InstalacionDefectoAsistente(const std::string& servicio, const std::string& tipologia) {
  Instalaciones r;
  r.ServicioInstalacion = servicio;
  r.TipoInstalacionesG = tipologia;
  r.EControlTe = 7.0f;
  r.NHretorno = 1;
  r.LD_deposito = 2.0f;
  r.EfiIntercamb = 75.0f;
  r.RendSBZ = r.RendGEN1 = r.RendGEN2 = r.RendDEP = r.RendINT = r.RendRET = 0.55f;
  r.controlSBZ = r.controlGEN1 = r.controlGEN2 = r.controlDEP = r.controlINT = r.controlRET = "Cte";
  r.saltoGenerador = 5.0f;
  r.TimpACS = 60.0f;
  r.saltoZona = 5.0f;
  r.rendVent = 0.6f;
  r.RendCalorEst = r.RendFrioEst = r.RendACSEst = 0.9f;
  return r;
}

void DimensionarInstalacionAsistente(Instalaciones& r, const DemandaAsistente& dem) {
  const std::string& k = r.Seleccion;
  const bool individual = r.TipoInstalacionesG == "Individual/Vivienda";
  const int u = dem.perfilUso;
  const double b = dem.viviendasBloque, d = dem.demandaDiaria;
  // Dwellings served by each installation; a count kept from a project may be
  // 0 or negative, and at least one dwelling is served.
  const double dwellings = (u == 1 && individual) ? std::max(1, dem.viviendas) : 1;
  const double m = individual ? 1.0 : b;
  // A draw that no one store or generator the rule book takes could heat
  // (a large hospital's) is shared by like units, each sized on its part;
  // the run shares the draw among them. A dwelling's part of its block's
  // central plant is not shared so.
  double unidades = 1;
  if (u != 2) {
    const double volumen = individual ? d / dwellings : d / (2 * dwellings);
    const double potencia = d * 0.5 * 4.18 * 45 / 3600 / dwellings;
    unidades = std::max({1.0, std::ceil(volumen / rangos::CampoDe(&Instalaciones::Volumen)->rango.maximo),
                         std::ceil(potencia / rangos::CampoDe(&Instalaciones::QcalorCaldera1)->rango.maximo)});
  }
  const double n = dwellings * unidades;

  // Pumps.
  r.PGEN1 = r.PGEN2 = r.PDEP = r.PINT = r.PRET = 2.0f;
  r.RendSBZ = r.RendGEN1 = r.RendGEN2 = r.RendDEP = r.RendINT = r.RendRET = 0.55f;
  r.controlSBZ = r.controlGEN1 = r.controlGEN2 = r.controlDEP = r.controlINT = r.controlRET = "Cte";

  // Half the daily volume heated by 45 K in one hour, kW.
  const double p = d * 0.5 * 4.18 * 45 / 3600 * (u == 2 ? m : 1 / n);

  const bool intercambiador = k == "1 Caldera" || k == "1 BC aire-agua";
  r.TipoBC1 = "Monoblock";
  if (intercambiador)
    r.Distribucion = "Intercamb+Depósito";
  else
    r.Distribucion2 = "Directo";
  r.Retorno = "Sin retorno";
  r.Alimentacion = r.Alimentacion4 = "Alimentación agua red";
  r.NEquipos = 1;
  r.CombEst = "Electricidad";
  r.RendCalorEst = 3.6f;
  r.Perdida_m_tub_ext_int = 0.3f;
  r.EControlTe = 7.0f;

  // Storage, no smaller than the smallest store the rule book takes (a
  // floor of a few m², or no draw at all).
  const double v = std::max(individual ? d / n : (u == 2 ? d * b / (2 * n) : d / (2 * n)),
                            static_cast<double>(rangos::CampoDe(&Instalaciones::Volumen)->rango.minimo));
  r.Volumen = static_cast<float>(v);
  // Each unit's part of the busiest hour (a dwelling's central plant heats its block's).
  const double punta = dem.calorPunta * (u == 2 && !individual ? b : 1) / n;
  r.QApoyoEquipo = r.QApoyoTermo = equipos::ApoyoElectricoDeposito(r.Volumen, static_cast<float>(punta));
  // The coils and the store's losses as the systems window proposes them
  // for that volume: a cylinder whose height is twice its diameter.
  r.AintermbD = r.AintermbD2 = equipos::AreaIntercambiador(r.Volumen);
  r.LD_deposito = 2.0f;
  r.UA_deposito = equipos::UADeposito(r.Volumen, r.LD_deposito);

  // Pipes, supply and return.
  double tuberia = (!individual && u == 2) ? 3 * std::sqrt(dem.superficie * b) / n : 3 * std::sqrt(dem.superficie) / n;
  if (!(tuberia >= 15)) tuberia = 15;
  r.Long_tuberias = static_cast<float>(tuberia);

  // Generators.
  const float pf = static_cast<float>(p);
  r.TaltaD = 60.0f;
  r.TbajaD = 45.0f;
  r.QcalorCaldera1 = r.QcalorCaldera2 = r.QcalorBC1 = pf;
  r.WeCalor1 = static_cast<float>(p / 3);
  r.TipoGenerador1 = r.TipoGenerador2 = "Condensacion";
  r.CombCalor1 = r.CombCalor2 = "GasNatural";
  r.RendCalor1 = r.RendCalor2 = 0.95f;
  r.TimpCalor = 55.0f;
  r.SCOP = 2.65f;
  r.Distanciaext_int = 1.0f;
  r.saltoGenerador = 5.0f;

  const int equipos = static_cast<int>((u == 1 ? dwellings : 1) * unidades);
  const bool caldera = k == "1 Caldera" || k == "1 Calentador";
  const bool electrica = k == "1 BC aire-agua" || k == "1 BC aire-agua dedicada" || k == "1 Termo electrico" ||
                         k == "1 Interacumulador electrico" || k == "1 BC aire-agua + 1 Caldera";
  if (caldera) {
    r.TaltaD = 60.0f;
    r.NEquipos = equipos;
    r.CombCalor1 = "GasNatural";
    r.TimpCalor = 60.0f;
    r.saltoGenerador = 20.0f;
  } else if (electrica) {
    r.TaltaD = 53.0f;
    r.NEquipos = equipos;
    r.CombCalor1 = "Electricidad";
    r.TimpCalor = 55.0f;
    r.saltoGenerador = 5.0f;
  } else {
    r.TaltaD = 60.0f;
    r.NEquipos = 1;
    r.CombCalor1 = "GasNatural";
    r.TimpCalor = 55.0f;
    r.saltoGenerador = 5.0f;
  }

  // A small demand gets a common boiler size, by the bathrooms; a water
  // heater heats the draw as it is drawn, never less than its part of the
  // busiest hour.
  const bool mixta = k == "1 BC aire-agua + 1 Caldera";
  const float minimo = dem.banos <= 2 ? 10.0f : 16.0f;
  if (k == "1 Calentador")
    r.QcalorCaldera1 = r.QcalorCaldera2 = std::max(minimo, static_cast<float>(punta));
  else if (p < 16 && (k == "1 Caldera" || mixta))
    r.QcalorCaldera1 = r.QcalorCaldera2 = minimo;

  // The flows as the systems window works them out.
  if (caldera) {
    r.CaudalGEN1 = equipos::Caudal(r.QcalorCaldera1, 20);
  } else if (mixta) {
    r.CaudalGEN1 = equipos::Caudal(r.QcalorBC1, 5);
    r.CaudalGEN2 = equipos::Caudal(r.QcalorCaldera1, 20);
  } else {
    r.QcalorCaldera1 = r.QcalorCaldera2 = pf;
    r.CaudalGEN1 = r.CaudalGEN2 = equipos::Caudal(pf, r.saltoGenerador);
  }
  r.CaudalDEP = 0.5f * r.CaudalGEN1;
  r.CaudalINT = r.CaudalGEN1;
  r.CaudalRET = equipos::CaudalRetorno(r);
}

void CrearInstalacionesAsistente(Edificio& e, const EntradasAsistente& in) {
  const std::string tipologia =
      (in.usoTexto == "Vivienda Unifamiliar" || in.individual) ? "Individual/Vivienda" : "Centralizada/Bloque";
  // The floor the zone keeps.
  const float superficie = e.GetRecinto(0)->Suelo_habitable_m2;
  Instalaciones r = InstalacionDefectoAsistente("ACS", tipologia);
  r.Seleccion = in.instalacion;
  r.SupInstalacion = superficie;
  // A tertiary building's store is sized on the draw of the criterion the
  // box gives it (CompletarDatosAsistente keeps it).
  if (e.GetDatosGenerales().PerfilUso >= 3) {
    DatosGenerales c = e.GetDatosGenerales();
    c.CriterioACS = in.criterioACS;
    e.SetDatosGenerales(c);
  }
  const DatosGenerales d = e.GetDatosGenerales();
  const Ventilacion v = e.GetVentilacion();
  DemandaAsistente dem;
  dem.perfilUso = d.PerfilUso;
  dem.viviendasBloque = d.NVBloqueF;
  dem.demandaDiaria = resultados::LitrosACSDiaUsados(e);
  dem.viviendas = v.NumeroViviendas();
  dem.banos = v.N_cuartos_de_banyo[0];
  dem.superficie = e.GetRecinto(0)->Suelo_habitable_m2;
  dem.calorPunta = equipos::CalorHoraPuntaACS(e, dem.demandaDiaria);
  DimensionarInstalacionAsistente(r, dem);
  ClaveCatalogoEquipo(r);
  RedondearComoEnFichero(r);
  auto* sistema = new SistemaResidencial(kSistemaAsistente, superficie, 0, 0, "ACS");
  sistema->AnadirInstalaciones(r);
  e.AnadirSistemaResidencial(sistema);
}

// ---------------------------------------------------------------------------
// Operating and tertiary settings
// ---------------------------------------------------------------------------

float RenovacionesTerciario(const std::string& calidadAire, float superficie, float volumen, float m2PorPersona) {
  const float tasa = calidadAire == "IDA1" ? 72.0f : calidadAire == "IDA3" ? 28.8f : 45.0f;
  if (!(m2PorPersona > 0) || !(volumen > 0)) return 0;
  const float caudal = tasa * superficie / m2PorPersona;
  return caudal / volumen;
}

std::string TextoSuperficieFVPropuesta(float pico, float superficie) {
  return "La instalación fotovoltaica de " + creible::TextoExacto(pico) +
         " kWp no tenía superficie de captación: se toma la que propone para ella la ventana «Instalaciones», "
         "página «E.Solar fotovoltaica (sistema centralizado)»: " +
         creible::TextoExacto(superficie) + " m²";
}

void CompletarDatosAsistente(Edificio& e, const EntradasAsistente& in) {
  DatosGenerales d = e.GetDatosGenerales();
  if (!in.fotovoltaica.empty()) {
    d.PotPico_FV = ComoEnFichero(&DatosGenerales::PotPico_FV, FunBas->TextoANumero(in.fotovoltaica));
    d.Incli_FV = 30;
  }
  // A peak on no panel area gets the area the photovoltaic page proposes
  // for it, said.
  if (d.PotPico_FV > 0.0f && !(d.Super_FV > 0.0f)) {
    d.Super_FV = ComoEnFichero(&DatosGenerales::Super_FV, equipos::SuperficieFV(d.PotPico_FV));
    rtl::host().Mensaje(TextoSuperficieFVPropuesta(d.PotPico_FV, d.Super_FV), kAviso, rtl::Botones::Ok,
                        rtl::Icono::Aviso);
  }
  e.SetDatosGenerales(d);
  FunBas->EstimarPuentesTermicos(e);
  if (d.PerfilUso < 3) return;
  // The area and volume the run validated and stored in the first zone.
  const Recinto& z = *e.GetRecinto(0);
  Ventilacion v = e.GetVentilacion();
  v.nrenovventilacion = ComoEnFichero(
      RenovacionesTerciario(in.calidadAire, z.Suelo_habitable_m2, z.Volumen_total_m3, d.Nm2_p), kDecimalesRenovaciones);
  v.Calcular_Renov_h_segun_HS3 = "Si";
  e.SetVentilacion(v);
  DatosGenerales d2 = e.GetDatosGenerales();
  d2.CriterioACS = in.criterioACS;
  // The lighting page asks a tertiary building for its illuminance and
  // limit: those of a new building of the use where none is held.
  if (d2.Lux == 0.0f || d2.VEIIMax == 0.0f) {
    Edificio nuevo;
    principal::AplicarPerfilUso(nuevo, principal::CodigoPerfilDeUso(d2.PerfilUso));
    const DatosGenerales n = nuevo.GetDatosGenerales();
    if (d2.Lux == 0.0f) d2.Lux = n.Lux;
    if (d2.VEIIMax == 0.0f) d2.VEIIMax = n.VEIIMax;
  }
  e.SetDatosGenerales(d2);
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
