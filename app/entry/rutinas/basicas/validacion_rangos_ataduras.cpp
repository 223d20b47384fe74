// The rules that tie the envelope to the building's size, and the lighting
// load to the power installed.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace {

using C = Construccion;
using D = DatosGenerales;

// Sums of single-precision areas carry noise past their digits: compared as
// the reasons write them (two decimals), a value at its bound is never more
// than it.
bool Pasa(double valor, double limite) { return std::round(valor * 100.0) > std::round(limite * 100.0); }

std::string M2(double v) { return creible::Texto(v) + " m²"; }

using creible::Lista;

// The building's floor as the reasons quote it.
std::string DelSuelo(double suelo) { return "la superficie útil habitable del edificio (" + M2(suelo) + ")"; }

// The areas of some faces of the envelope over every zone and type, each
// within its range (one out of it is named for that), with the largest.
struct Suma {
  double total = 0.0;
  float mayor = -1.0f;
  std::string nombre, hoja;
  std::size_t tipo = 0;
  int zona = 0;
};
Suma SumaDeCaras(const Edificio& e, const std::vector<std::string>& hojas) {
  Suma s;
  for (int z = 0; z < e.NumRecintos(); ++z)
    for (const creible::Familia& f : creible::FamiliasEnvolvente())
      for (const creible::Cara& cara : f.caras) {
        bool suya = false;
        for (const std::string& h : hojas) suya = suya || h == cara.hoja;
        if (!suya) continue;
        const auto areas = cara.areas(*e.GetRecinto(z));
        for (std::size_t k = 0; k < areas.size(); ++k) {
          if (!EnRango(cara.hoja, areas[k])) continue;
          s.total += areas[k];
          if (areas[k] > s.mayor) {
            s.mayor = areas[k];
            s.nombre = cara.nombre;
            s.hoja = cara.hoja;
            s.tipo = k;
            s.zona = z;
          }
        }
      }
  return s;
}

std::string DeZona(const Edificio& e, int z) {
  return z == 0 ? "" : ", zona " + creible::Entre(e.GetRecinto(z)->Nombre);
}

// Floors on the ground, or flat roofs, larger than the floor they bound:
// past twice it (`tomadas` false), or past it and within twice it (true).
// Whether it named them.
bool CarasSobreSuelo(Revision& r, const Edificio& e, double suelo, const std::vector<std::string>& hojas,
                     const char* cuales, Donde donde, bool tomadas) {
  const Suma s = SumaDeCaras(e, hojas);
  if (s.mayor < 0.0f) return false;
  const std::string motivo = tomadas ? CarasPocoHabituales(s.total, suelo, cuales)
                                     : MotivoCarasSobreSuelo(s.total, suelo, cuales, false);
  // Within twice the floor a refusal is none; past it a word is none.
  if (motivo.empty() || (tomadas && !MotivoCarasSobreSuelo(s.total, suelo, cuales, false).empty())) return false;
  std::vector<std::string> atadas = {"Suelo_habitable_m2"};
  for (const std::string& h : hojas)
    if (h != s.hoja) atadas.push_back(h);
  r.Anadir(s.nombre + ", tipo " + std::to_string(s.tipo + 1) + DeZona(e, s.zona), "", 0, "Superficie (m2)", s.hoja,
           donde, motivo, std::move(atadas));
  return true;
}

// The floors the useful floor lies on: those on the ground, and, where
// floors of other kinds have area, all of them together (named where those
// on the ground alone are not).
void Suelos(Revision& r, const Edificio& e, double suelo, bool tomadas) {
  if (CarasSobreSuelo(r, e, suelo, {"Suelo_al_terreno_m2"}, "los suelos en contacto con el terreno", kSuelos, tomadas))
    return;
  if (SumaDeCaras(e, HojasDeSuelos()).total > SumaDeCaras(e, {"Suelo_al_terreno_m2"}).total)
    CarasSobreSuelo(r, e, suelo, HojasDeSuelos(), "los suelos", kSuelos, tomadas);
}

// Floors of every kind under the fiftieth of the useful floor (none at all
// is a building without floors, which the project check names).
void SuelosDeMenos(Revision& r, const Edificio& e, double suelo) {
  const Suma s = SumaDeCaras(e, HojasDeSuelos());
  if (!(s.mayor > 0.0f)) return;
  const std::string motivo = MotivoCarasSobreSuelo(s.total, suelo, "los suelos", true);
  if (motivo.empty() || !MotivoCarasSobreSuelo(s.total, suelo, "los suelos", false).empty()) return;
  std::vector<std::string> atadas = {"Suelo_habitable_m2"};
  for (const std::string& h : HojasDeSuelos())
    if (h != s.hoja) atadas.push_back(h);
  r.Anadir(s.nombre + ", tipo " + std::to_string(s.tipo + 1) + DeZona(e, s.zona), "", 0, "Superficie (m2)", s.hoja,
           kSuelos, motivo, std::move(atadas));
}

// Both faces the floor bounds.
void CarasDelSuelo(Revision& r, const Edificio& e, double suelo, bool tomadas) {
  Suelos(r, e, suelo, tomadas);
  // The shaded part of a flat roof is a part of its area.
  CarasSobreSuelo(r, e, suelo, {"Cubierta_horiz_sol_m2"}, "las cubiertas horizontales", kCubiertas, tomadas);
}

// A zone's mean height: past its bounds (`tomadas` false) or, within
// them, outside the usual ones (true).
void Altura(Revision& r, const Edificio& e, int z, bool tomadas) {
  const Recinto& zona = *e.GetRecinto(z);
  const float suelo = zona.Suelo_habitable_m2, volumen = zona.Volumen_total_m3;
  // A floor or a volume out of its range is named for that.
  if (!EnRango("Suelo_habitable_m2", suelo) || !EnRango("Volumen_total_m3", volumen)) return;
  std::string motivo = MotivoAltura(volumen, suelo);
  if (tomadas) motivo = motivo.empty() ? AlturaPocoHabitual(volumen, suelo) : std::string();
  if (motivo.empty()) return;
  // Named by the caption of the edit on "Global" that gives it.
  r.Anadir(z == 0 ? "" : "zona " + creible::Entre(zona.Nombre), "", 0, "Volumen total (m3)", "Volumen_total_m3",
           kGlobal, motivo, {"Suelo_habitable_m2"});
}

void Alturas(Revision& r, const Edificio& e, bool tomadas) {
  for (int z = 0; z < e.NumRecintos(); ++z) Altura(r, e, z, tomadas);
}

// The skylights of every group: the openings of a skylight group and those
// of the horizontal column.
void Lucernarios(Revision& r, const Edificio& e, double suelo) {
  constexpr std::size_t kHorizontal = 7;
  double total = 0.0;
  std::vector<std::string> grupos, detalle;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const double a = static_cast<double>(h.Ancho_m) * h.Alto_m;
    // Sides or a size out of their rule are named for that.
    if (!EnRango("Ancho_m", h.Ancho_m) || !EnRango("Alto_m", h.Alto_m) || !MotivoSuperficieHueco(a).empty()) continue;
    int n = 0;
    for (std::size_t k = 0; k < h.Columnas.size(); ++k)
      if (h.Tipo_de_hueco == 2 || k == kHorizontal) n += h.Columnas[k].NumVentanas();
    if (n == 0) continue;
    total += n * a;
    grupos.push_back(creible::Entre(h.Nombre_hueco));
    detalle.push_back(std::to_string(n) + " de " + creible::Entre(h.Nombre_hueco) + " de " + creible::Texto(a, 3) +
                      " m²");
  }
  if (!Pasa(total, suelo)) return;
  r.Anadir((grupos.size() == 1 ? "hueco " : "huecos ") + Lista(grupos), "", 0, "Número de huecos",
           "Numero_lucernarios_Hz", kHuecos,
           "los lucernarios (" + Lista(detalle) + ") suman " + M2(total) + ", más que " + DelSuelo(suelo) +
               ", sobre el que se abren",
           {"Ancho_m", "Alto_m", "Suelo_habitable_m2"});
}

// One length of the thermal bridges or of a floor against the longest the
// floor can have.
void Perimetro(Revision& r, const std::string& elemento, const std::string& campo, const std::string& hoja,
               Donde donde, float valor, double suelo, bool forjados) {
  if (!EnRango(hoja, valor)) return;
  const double maximo = forjados ? FrentesDeForjadoMaximos(suelo) : PerimetroMaximo(suelo);
  if (!Pasa(valor, maximo)) return;
  const std::string fondo = creible::Texto(kFondoMinimo) + " m";
  r.Anadir(elemento, "", 0, campo, hoja, donde,
           "la longitud (" + creible::Texto(valor) + " m) pasa de " + creible::Texto(maximo) + " m, " +
               (forjados ? "los frentes de todas las plantas que caben en " + DelSuelo(suelo) + " con " + fondo +
                               " de fondo"
                         : "el contorno de " + DelSuelo(suelo) + " tendida en una franja de " + fondo + " de ancho"),
           {"Suelo_habitable_m2"});
}

void Perimetros(Revision& r, const Edificio& e, double suelo) {
  const Construccion& c = e.GetConstruccion();
  // The lengths the mode "Estimados" estimates are the program's, from the
  // areas tied here.
  if (c.Longitud_puentes_termicos_modo != "Estimados")
    for (float C::*m : {&C::Perimetro_forjados, &C::Perimetro_cubiertas, &C::Perimetro_suelo_ext,
                        &C::Perimetro_suelo_terreno}) {
      const Campo<C>* f = CampoDe(m);
      Perimetro(r, "", f->rotulo, f->hoja, f->donde, c.*m, suelo, m == &C::Perimetro_forjados);
    }
  for (int z = 0; z < e.NumRecintos(); ++z) {
    const Recinto& zona = *e.GetRecinto(z);
    const auto una = [&](std::span<const float> valores, const char* nombre, const char* hoja) {
      for (std::size_t n = 0; n < valores.size(); ++n)
        Perimetro(r, std::string(nombre) + ", tipo " + std::to_string(n + 1) + DeZona(e, z), "Perímetro (m)", hoja,
                  kSuelos, valores[n], suelo, false);
    };
    una(zona.Perimetro_Ext_Suelo_Terreno_m, "Suelo en contacto con el terreno", "Perimetro_Ext_Suelo_Terreno_m");
    una(zona.Perimetro_Ext_Vacio_Sanitario_m, "Suelo sobre cámara sanitaria", "Perimetro_Ext_Vacio_Sanitario_m");
  }
}

// The vertical elements of the envelope that are no facade.
const std::vector<std::string>& HojasVerticales() {
  static const std::vector<std::string> h = {"Muro_otro_local_m2", "Muro_otro_local_ext_m2", "Muro_al_terreno_m2",
                                             "Muro_adiabatico_m2"};
  return h;
}

}  // namespace

std::optional<double> SueloDelEdificio(const Edificio& e) {
  double suelo = 0.0;
  for (int z = 0; z < e.NumRecintos(); ++z) {
    const float a = e.GetRecinto(z)->Suelo_habitable_m2;
    if (!EnRango("Suelo_habitable_m2", a)) return std::nullopt;
    suelo += a;
  }
  return suelo;
}

double PerimetroMaximo(double suelo) { return 2.0 * (suelo / kFondoMinimo + kFondoMinimo); }

double FrentesDeForjadoMaximos(double suelo) { return 4.0 * suelo / kFondoMinimo; }

double VerticalesSalvo(const Edificio& e, int orientacion) {
  double otras = SumaDeCaras(e, HojasVerticales()).total;
  for (int k = 0; k < kOrientacionesFachada; ++k)
    if (k != orientacion) otras += FachadaDe(e, k).Superficie();
  return otras;
}

std::vector<FueraDeRango> FachadasQueDominan(const Edificio& e) {
  static constexpr const char* kNombres[kOrientacionesFachada] = {"norte", "oeste", "suroeste", "sur", "sureste", "este"};
  static constexpr const char* kVentanas[kOrientacionesFachada] = {
      "Numero_ventanas_norte", "Numero_ventanas_oeste", "Numero_ventanas_sur_oeste",
      "Numero_ventanas_sur",   "Numero_ventanas_sur_este", "Numero_ventanas_este"};
  static constexpr const char* kMurosExt[kOrientacionesFachada] = {
      "Muro_ext_norte_m2", "Muro_ext_oeste_m2", "Muro_ext_sur_oeste_m2",
      "Muro_ext_sur_m2",   "Muro_ext_sur_este_m2", "Muro_ext_este_m2"};
  std::vector<FueraDeRango> lista;
  Revision r(lista);
  // An envelope given by its windows alone, without a wall, has nothing to
  // weigh them against.
  // Each facade worked out once; the other walls summed as VerticalesSalvo does.
  const double caras = SumaDeCaras(e, HojasVerticales()).total;
  std::array<Fachada, kOrientacionesFachada> fachadas;
  for (int k = 0; k < kOrientacionesFachada; ++k) fachadas[static_cast<std::size_t>(k)] = FachadaDe(e, k);
  double muros = caras;
  for (const Fachada& f : fachadas) muros += f.muros;
  if (!(muros > 0.0)) return lista;
  for (int k = 0; k < kOrientacionesFachada; ++k) {
    const Fachada& f = fachadas[static_cast<std::size_t>(k)];
    // One the volume cannot hold is refused for that.
    if (!f.motivo.empty() || !(f.Superficie() > 0.0)) continue;
    double otras = caras;
    for (int j = 0; j < kOrientacionesFachada; ++j)
      if (j != k) otras += fachadas[static_cast<std::size_t>(j)].Superficie();
    if (!Pasa(f.Superficie(), otras)) continue;
    const std::string motivo =
        "la fachada al " + std::string(kNombres[k]) + " (" + M2(f.muros) + " de muro exterior y " + M2(f.huecos) +
        " de huecos, " + M2(f.Superficie()) + ") es mayor que todos los demás cerramientos verticales del edificio " +
        "juntos (" + M2(otras) + ": las demás fachadas y los muros a otros locales, al terreno y adiabáticos), lo " +
        "que una planta cerrada no tiene";
    std::vector<std::string> atadas = HojasVerticales();
    for (int j = 0; j < kOrientacionesFachada; ++j)
      if (j != k) atadas.push_back(kMurosExt[j]);
    if (f.grupos.empty()) {
      r.Anadir("Muro exterior " + std::string(kNombres[k]), "", 0, "Superficie (m2)", kMurosExt[k], kMuros, motivo,
               std::move(atadas));
    } else {
      atadas.insert(atadas.end(), {"Ancho_m", "Alto_m", kMurosExt[k]});
      r.Anadir((f.grupos.size() == 1 ? "hueco " : "huecos ") + Lista(f.grupos), "", 0, "Número de huecos",
               kVentanas[k], kHuecos, motivo, std::move(atadas));
    }
  }
  return lista;
}

std::vector<FueraDeRango> CarasMayoresQueElSuelo(const Edificio& e) {
  std::vector<FueraDeRango> lista;
  Revision r(lista);
  const std::optional<double> suelo = SueloDelEdificio(e);
  if (suelo && *suelo > 0.0) CarasDelSuelo(r, e, *suelo, true);
  return lista;
}

std::vector<FueraDeRango> PocoHabituales(const Edificio& e) {
  std::vector<FueraDeRango> lista = FachadasQueDominan(e);
  for (FueraDeRango& f : CarasMayoresQueElSuelo(e)) lista.push_back(std::move(f));
  Revision r(lista);
  Alturas(r, e, true);
  return lista;
}

const std::vector<std::string>& HojasDeSuelos() {
  static const std::vector<std::string> h = {"Suelo_al_terreno_m2", "Suelo_ext_m2", "Suelo_otro_local_m2",
                                             "Suelo_vacio_sanitario_m2", "Suelo_adiabatico_m2"};
  return h;
}

namespace {

// The two sides of the mean-height tie, in the single precision the zone
// keeps its figures in.
bool DemasiadoBaja(float volumen, float suelo) { return volumen < suelo * static_cast<float>(kAlturaMinima); }
bool DemasiadoAlta(float volumen, float suelo) { return suelo > 0.0f && volumen > suelo * kAlturaMaxima; }

// An end of an interval moved, float by float, until the tie passes there.
float Hasta(float desde, float hacia, const std::function<bool(float)>& pasa) {
  while (!pasa(desde) && desde != hacia) desde = std::nextafter(desde, hacia);
  return desde;
}

}  // namespace

std::string MotivoAltura(float volumen, float suelo) {
  if (DemasiadoBaja(volumen, suelo))
    return "el volumen (" + Numero(volumen) + " m³) no puede contener la superficie útil habitable (" + Numero(suelo) +
           " m²): con " + Numero(static_cast<float>(kAlturaMinima)) + " m de altura libre necesita al menos " +
           Numero(suelo * static_cast<float>(kAlturaMinima)) + " m³";
  if (DemasiadoAlta(volumen, suelo))
    return "el volumen (" + ConUnidad(Numero(volumen), "m³") + ") sobre " + ConUnidad(Numero(suelo), "m²") +
           " de superficie útil da " +
           ConUnidad(FueraDe(static_cast<double>(volumen) / suelo, 0.0, kAlturaMaxima), "m") +
           " de altura libre, más de " + ConUnidad(Numero(kAlturaMaxima), "m");
  return "";
}

std::string AlturaPocoHabitual(float volumen, float suelo) {
  if (!(suelo > 0.0f) || !MotivoAltura(volumen, suelo).empty()) return "";
  const double altura = static_cast<double>(volumen) / suelo;
  const double centimetros = std::round(altura * 100.0);
  const bool baja = centimetros < kAlturaHabitualMinima * 100.0, alta = centimetros > kAlturaHabitualMaxima * 100.0;
  if (!baja && !alta) return "";
  const std::string minima = creible::Texto(kAlturaHabitualMinima), maxima = creible::Texto(kAlturaHabitualMaxima);
  return std::string("la altura libre media ") + (baja ? "no llega a " + minima : "pasa de " + maxima) + " m (" +
         ConUnidad(Numero(volumen), "m³") + " sobre " + ConUnidad(Numero(suelo), "m²") + " de superficie útil dan " +
         ConUnidad(FueraDe(altura, kAlturaHabitualMinima, kAlturaHabitualMaxima), "m") + "): lo habitual es de " +
         minima + " a " + maxima + " m; " +
         (baja ? "así es un bajo cubierta o una entreplanta"
               : "así es una nave, un pabellón o un local de doble altura");
}

std::string MotivoCarasSobreSuelo(double caras, double suelo, const std::string& cuales, bool suelos) {
  if (!(suelo > 0.0)) return "";
  if (Pasa(caras, kVecesSuelo * suelo))
    return cuales + " suman " + M2(caras) + ", más del doble (" + M2(kVecesSuelo * suelo) + ") de " + DelSuelo(suelo) +
           ": ningún edificio tiene tanto, aun medido por las caras exteriores de sus muros";
  if (suelos && caras > 0.0 && Pasa(suelo, kPlantasSobreSuelos * caras))
    return cuales + " suman " + M2(caras) + ", menos de la " + creible::Texto(kPlantasSobreSuelos) +
           "ª parte (" + M2(suelo / kPlantasSobreSuelos) + ") de " + DelSuelo(suelo) +
           ": faltan suelos por definir (si no se quiere contar el intercambio de calor por ellos, deben definirse "
           "como adiabáticos)";
  return "";
}

std::string CarasPocoHabituales(double caras, double suelo, const std::string& cuales) {
  if (!(suelo > 0.0) || !Pasa(caras, suelo) || Pasa(caras, kVecesSuelo * suelo)) return "";
  return cuales + " suman " + M2(caras) + ", más que " + DelSuelo(suelo) +
         ", como en un edificio de una planta medido por las caras exteriores de sus muros";
}

Intervalo SuelosParaVolumen(double volumen) {
  const float v = static_cast<float>(volumen);
  const auto pasa = [v](float s) { return !DemasiadoBaja(v, s) && !DemasiadoAlta(v, s); };
  const float inf = std::numeric_limits<float>::infinity();
  return {Hasta(static_cast<float>(volumen / kAlturaMaxima), inf, pasa),
          Hasta(static_cast<float>(volumen / kAlturaMinima), 0.0f, pasa)};
}

Intervalo VolumenesParaSuelo(double suelo) {
  const float s = static_cast<float>(suelo);
  const auto pasa = [s](float v) { return !DemasiadoBaja(v, s) && !DemasiadoAlta(v, s); };
  const float inf = std::numeric_limits<float>::infinity();
  return {Hasta(static_cast<float>(suelo * kAlturaMinima), inf, pasa),
          Hasta(static_cast<float>(suelo * kAlturaMaxima), 0.0f, pasa)};
}

Intervalo SuelosParaCaras(double caras, bool suelos) {
  if (!(caras > 0.0)) return {};
  return {caras / kVecesSuelo, suelos ? caras * kPlantasSobreSuelos : std::numeric_limits<double>::infinity()};
}

Intervalo CarasParaSuelo(double suelo, bool suelos) {
  return {suelos ? suelo / kPlantasSobreSuelos : 0.0, suelo * kVecesSuelo};
}

std::optional<double> ValorDelPar(std::string_view hoja, const Intervalo& i, double cerca, int decimales,
                                  bool positivo) {
  const Rango* r = RangoDeHoja(hoja);
  if (r == nullptr) return std::nullopt;
  const double paso = std::pow(10.0, -decimales);
  // Inward to what the edit writes, within the leaf's range.
  double desde = std::ceil(std::max(i.desde, static_cast<double>(r->minimo)) / paso - 1e-9) * paso;
  const double hasta = std::floor(std::min(i.hasta, static_cast<double>(r->maximo)) / paso + 1e-9) * paso;
  if (positivo && !(desde > 0.0)) desde = paso;
  if (desde > hasta) return std::nullopt;
  return std::clamp(std::round(cerca / paso) * paso, desde, hasta);
}

std::vector<FueraDeRango> SueloYVolumen(const Edificio& e) {
  std::vector<FueraDeRango> lista;
  Revision r(lista);
  Alturas(r, e, false);
  const std::optional<double> suelo = SueloDelEdificio(e);
  if (suelo && *suelo > 0.0) {
    Suelos(r, e, *suelo, false);
    SuelosDeMenos(r, e, *suelo);
  }
  return lista;
}

std::vector<FueraDeRango> SueloYVolumenPocoHabituales(const Edificio& e) {
  std::vector<FueraDeRango> lista;
  Revision r(lista);
  Alturas(r, e, true);
  const std::optional<double> suelo = SueloDelEdificio(e);
  if (suelo && *suelo > 0.0) Suelos(r, e, *suelo, true);
  return lista;
}

bool CargaSigueALaInstalada(const DatosGenerales& d) {
  return d.PerfilUso >= 3 && (d.Tiposimulacion == "Certificacion" || d.Tiposimulacion == "CertificacionSolo");
}

double PotenciaIluminacionInstalada(const DatosGenerales& d, float suelo) {
  const double escaparates = suelo > 0.0f ? d.Qescaparates / static_cast<double>(suelo) : 0.0;
  return static_cast<double>(d.EPotIluMax) + escaparates;
}

std::string MotivoCargaIluminacion(const DatosGenerales& d, float suelo, float carga) {
  if (!CargaSigueALaInstalada(d)) return "";
  const double instalada = PotenciaIluminacionInstalada(d, suelo);
  // The windows keep the installed figure to two decimals, worked out in
  // single precision: a load half a hundredth above it is that figure.
  if (!(std::round(static_cast<double>(carga) * 100.0) > std::floor(instalada * 100.0 + 0.5 + 1e-3))) return "";
  std::string potencia = ConUnidad(creible::TextoExacto(d.EPotIluMax), "W/m²");
  if (suelo > 0.0f && d.Qescaparates > 0.0f)
    potencia += " y " + ConUnidad(creible::TextoExacto(d.Qescaparates), "W") + " de escaparates en " + M2(suelo) +
                ", " + ConUnidad(creible::Texto(instalada), "W/m²");
  return "la carga de iluminación (" + ConUnidad(creible::TextoExacto(carga), "W/m²") +
         ") pasa de la potencia instalada (" + potencia + "): no se puede encender más de lo instalado";
}

std::vector<FueraDeRango> EnvolventeSinSitio(const Edificio& e) {
  std::vector<FueraDeRango> lista;
  Revision r(lista);
  for (int k = 0; k < kOrientacionesFachada; ++k) {
    const Fachada f = FachadaDe(e, k);
    if (!f.motivo.empty())
      r.Anadir(f.elemento, "", 0, f.campo, f.hoja, f.grupos.empty() ? kMuros : kHuecos, f.motivo, f.atadas);
  }
  RevisarTamano(r, e);
  return lista;
}

std::vector<FueraDeRango> SueloSinSitio(const Edificio& e) {
  std::vector<FueraDeRango> lista;
  Revision r(lista);
  RevisarTamano(r, e);
  return lista;
}

namespace tabla {

void RevisarTamano(Revision& r, const Edificio& e) {
  const std::optional<double> suelo = SueloDelEdificio(e);
  // Without a floor there is nothing to hold the envelope to: a building of
  // no floor is refused for that.
  if (!suelo || !(*suelo > 0.0)) return;
  Lucernarios(r, e, *suelo);
  CarasDelSuelo(r, e, *suelo, false);
  SuelosDeMenos(r, e, *suelo);
  Perimetros(r, e, *suelo);
}

void RevisarAltura(Revision& r, const Edificio& e, int zona) { Altura(r, e, zona, false); }

void RevisarCargaIluminacion(Revision& r, const Edificio& e) {
  const D& d = e.GetDatosGenerales();
  if (e.NumRecintos() == 0) return;
  // A figure out of its own range is named for that.
  for (const char* hoja : {"Iluminacion", "EPotIluMax", "Qescaparates", "Suelo_habitable_m2"})
    if (r.Nombrada(hoja, 0)) return;
  const std::string motivo = MotivoCargaIluminacion(d, e.GetRecinto(0)->Suelo_habitable_m2, d.Iluminacion);
  if (motivo.empty()) return;
  const Campo<D>* carga = CampoDe(&D::Iluminacion);
  r.Anadir("", "", 0, carga->rotulo, carga->hoja, carga->donde, motivo,
           {"EPotIluMax", "Qescaparates", "Suelo_habitable_m2"});
}

}  // namespace tabla

}  // namespace rangos
