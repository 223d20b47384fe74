// The reference envelope of a tertiary building's reference building and the
// window limit values it uses.

#include <array>
#include <string>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/entry/funbas.h"

namespace {

// Winter group of a climate zone: 0 alfa, 1 A, 2 B, 3 C, 4 D, 5 E; -1 none.
int GrupoInvierno(const std::string& z) {
  static const char* const kGrupos[6][8] = {
      {"alfa1c", "alfa2c", "alfa3c", "alfa4c", nullptr, nullptr, nullptr, nullptr},
      {"A1", "A2", "A3", "A4", "A1c", "A2c", "A3c", "A4c"},
      {"B1", "B2", "B3", "B4", "B1c", "B2c", "B3c", "B4c"},
      {"C1", "C2", "C3", "C4", "C1c", "C2c", "C3c", "C4c"},
      {"D1", "D2", "D3", "D4", "D1c", "D2c", "D3c", "D4c"},
      {"E1", "E2", "E3", "E4", "E1c", "E2c", "E3c", "E4c"}};
  for (int g = 0; g < 6; ++g)
    for (const char* t : kGrupos[g])
      if (t != nullptr && z == t) return g;
  return -1;
}

// Moves `origen` into `destino` and clears it.
inline void Mover(float& destino, float& origen) {
  destino = destino + origen;
  origen = 0.0f;
}

// Stage 1: the envelope classes of the first zone merged into class 1.
void FusionarClases(Recinto& r) {
  // Exterior walls.
  for (std::array<float, 5>* campo :
       {&r.Muro_ext_norte_m2, &r.Muro_ext_oeste_m2, &r.Muro_ext_Var_oeste_m2, &r.Muro_ext_sur_oeste_m2,
        &r.Muro_ext_Var_sur_oeste_m2, &r.Muro_ext_sur_m2, &r.Muro_ext_Var_sur_m2, &r.Muro_ext_sur_este_m2,
        &r.Muro_ext_Var_sur_este_m2, &r.Muro_ext_este_m2, &r.Muro_ext_Var_este_m2})
    for (std::size_t k = 1; k < 5; ++k) Mover((*campo)[0], (*campo)[k]);
  // Other walls onto the north exterior wall.
  float& norte = r.Muro_ext_norte_m2[0];
  Mover(norte, r.Muro_otro_local_m2[0]);
  r.Muro_otro_local_ext_m2[0] = 0.0f;
  Mover(norte, r.Muro_otro_local_m2[1]);
  r.Muro_otro_local_ext_m2[1] = 0.0f;
  Mover(norte, r.Muro_al_terreno_m2[0]);
  Mover(norte, r.Muro_al_terreno_m2[1]);
  // Horizontal and inclined roofs.
  for (std::array<float, 3>* campo :
       {&r.Cubierta_horiz_sol_m2, &r.Cubierta_horiz_sombra_m2, &r.Cubierta_incl_norte_m2, &r.Cubierta_incl_oeste_m2,
        &r.Cubierta_incl_sur_oeste_m2, &r.Cubierta_incl_sur_m2, &r.Cubierta_incl_sur_este_m2,
        &r.Cubierta_incl_este_m2, &r.Cubierta_incl_norte_Sombra_m2, &r.Cubierta_incl_este_Sombra_m2,
        &r.Cubierta_incl_sur_este_Sombra_m2, &r.Cubierta_incl_sur_Sombra_m2, &r.Cubierta_incl_sur_oeste_Sombra_m2,
        &r.Cubierta_incl_oeste_Sombra_m2})
    for (std::size_t k = 1; k < 3; ++k) Mover((*campo)[0], (*campo)[k]);
  // Other roofs onto the horizontal roof.
  float& cubierta = r.Cubierta_horiz_sol_m2[0];
  Mover(cubierta, r.Cubierta_techo_ventilado_m2[0]);
  r.Cubierta_buhardilla_ext_m2[0] = 0.0f;
  Mover(cubierta, r.Cubierta_techo_ventilado_m2[1]);
  r.Cubierta_buhardilla_ext_m2[1] = 0.0f;
  Mover(cubierta, r.Cubierta_terreno_m2[0]);
  Mover(cubierta, r.Cubierta_terreno_m2[1]);
  // Floors onto the floor to the outside air (ground class 3 stays).
  float& suelo = r.Suelo_ext_m2[0];
  Mover(suelo, r.Suelo_ext_m2[1]);
  Mover(suelo, r.Suelo_al_terreno_m2[0]);
  Mover(suelo, r.Suelo_al_terreno_m2[1]);
  Mover(suelo, r.Suelo_otro_local_m2[0]);
  r.Suelo_otro_local_ext_m2[0] = 0.0f;
  Mover(suelo, r.Suelo_otro_local_m2[1]);
  r.Suelo_otro_local_ext_m2[1] = 0.0f;
  Mover(suelo, r.Suelo_vacio_sanitario_m2[0]);
  Mover(suelo, r.Suelo_vacio_sanitario_m2[1]);
  // Party elements.
  Mover(r.Muro_adiabatico_m2[0], r.Muro_adiabatico_m2[1]);
  Mover(r.Cubierta_adiabatico_m2[0], r.Cubierta_adiabatico_m2[1]);
  Mover(r.Suelo_adiabatico_m2[0], r.Suelo_adiabatico_m2[1]);
}

// Stage 2: reference constructions.
void ConstruccionesReferencia(Edificio& e, int grupo) {
  struct PorGrupo {
    const char* ranura;
    float u[6];  // alfa, A, B, C, D, E
  };
  static constexpr PorGrupo kPorGrupo[4] = {
      {"MuroExt1", {0.9765253f, 0.9765253f, 0.84742963f, 0.75185764f, 0.6779482f, 0.5834173f}},
      {"TechoExt1", {0.5461497f, 0.5461497f, 0.48709205f, 0.44052863f, 0.40617386f, 0.37202382f}},
      {"SueloExt1", {0.5299226f, 0.5299226f, 0.5200024f, 0.49998298f, 0.48993957f, 0.46575144f}},
      {"MuroOtro1", {1.2208849f, 1.2208849f, 1.0372604f, 0.97174364f, 0.97174364f, 0.97174364f}}};
  struct Fija {
    const char* ranura;
    float u;
  };
  static constexpr Fija kFijas[16] = {
      {"MuroOtro2", 2.426725f},   {"MuroOtro6", 2.426725f},   {"MuroOtro8", 2.426725f},  {"MuroOtro9", 2.426725f},
      {"TechoOtro1", 5.5555553f}, {"TechoOtro2", 5.5555553f}, {"TechoInt1", 5.5555553f}, {"TechoInt2", 5.5555553f},
      {"TechoInt3", 5.5555553f},  {"TechoInt4", 5.5555553f},  {"SueloOtro2", 5.5555553f}, {"SueloOtro4", 5.5555553f},
      {"SueloInt1", 5.5555553f},  {"SueloInt2", 5.5555553f},  {"SueloInt3", 5.5555553f}, {"SueloInt4", 5.5555553f}};
  auto fijar = [&e](const char* ranura, float u, bool conValor) {
    const int i = FunBas->IndiceTipoElemento(ranura);
    e.VaciarComposicion(i);
    if (conValor) e.GetComposicion(i)->U = u;
  };
  for (const PorGrupo& p : kPorGrupo) fijar(p.ranura, grupo >= 0 ? p.u[grupo] : 0.0f, grupo >= 0);
  for (const Fija& f : kFijas) fijar(f.ranura, f.u, true);
}

// Stage 4: thermal bridges by winter group.
void PuentesReferencia(Edificio& e, int grupo) {
  if (grupo < 0) return;
  // forjados, cubiertas, suelo exterior, esquina saliente, ventanas, pilares, suelo terreno
  static constexpr float kPuentes[6][7] = {{0.80f, 0.0f, 0.20f, -0.60f, 0.40f, 0.85f, -0.10f},
                                           {0.80f, 0.45f, 0.20f, 0.15f, 0.40f, 0.85f, 0.45f},
                                           {0.75f, 0.45f, 0.25f, 0.15f, 0.40f, 0.85f, 0.45f},
                                           {0.70f, 0.45f, 0.25f, 0.15f, 0.40f, 0.80f, 0.45f},
                                           {0.65f, 0.45f, 0.30f, 0.15f, 0.40f, 0.75f, 0.45f},
                                           {0.60f, 0.45f, 0.30f, 0.15f, 0.40f, 0.70f, 0.45f}};
  Construccion c = e.GetConstruccion();
  const float* v = kPuentes[grupo];
  c.U_L_Puentes_forjados = v[0];
  c.U_L_Puentes_cubiertas = v[1];
  c.U_L_Puentes_suelo_exterior = v[2];
  c.U_L_Puentes_esquina_saliente = v[3];
  c.U_L_Puentes_ventanas = v[4];
  c.U_L_Puentes_pilares = v[5];
  c.U_L_Puentes_suelo_terreno = v[6];
  e.SetConstruccion(c);
}

bool EsVentana(const Huecos& g) { return g.Tipo_de_hueco == 0 || g.Tipo_de_hueco == 3; }
bool EsLucernario(const Huecos& g) { return g.Tipo_de_hueco == 2; }

// Stage 5: skylights, movable protections, window limits, 60 % facades and
// permeability.
void HuecosReferencia(Edificio& e, Recinto& r, const std::string& zonaClimatica, int perfilUso) {
  static const char* const kOrientaciones[6] = {"N", "O", "SO", "S", "SE", "E"};
  std::array<float, 5>* const muros[6] = {&r.Muro_ext_norte_m2, &r.Muro_ext_oeste_m2, &r.Muro_ext_sur_oeste_m2,
                                          &r.Muro_ext_sur_m2,   &r.Muro_ext_sur_este_m2, &r.Muro_ext_este_m2};
  auto numero = [](const Huecos& g, int k) { return static_cast<float>(g.Columna(k).NumVentanas()); };
  auto area = [](const Huecos& g) { return g.Ancho_m * g.Alto_m; };

  float S[6] = {}, W[6] = {}, f[6] = {}, A[6] = {};
  float L = 0.0f;
  for (int i = 0; i < e.NumHuecos(); ++i) {
    const Huecos& g = *e.GetHuecos(i);
    for (int k = 0; k < 6; ++k) {
      if (EsVentana(g)) S[k] += numero(g, k) * area(g);
      if (EsLucernario(g)) L += numero(g, k) * area(g);
    }
  }
  for (int k = 0; k < 6; ++k) {
    W[k] = (*muros[k])[0];
    f[k] = W[k] > 0.0f ? S[k] / (S[k] + W[k]) : 0.0f;
  }
  const float R = r.Cubierta_horiz_sol_m2[0] + r.Cubierta_incl_norte_m2[0] + r.Cubierta_incl_oeste_m2[0] +
                  r.Cubierta_incl_sur_oeste_m2[0] + r.Cubierta_incl_sur_m2[0] + r.Cubierta_incl_sur_este_m2[0] +
                  r.Cubierta_incl_este_m2[0];
  float q = 1.0f;
  if (L > 0.0f && L / (L + R) > 0.05f) {
    const float permitida = 0.05f * (L + R);
    r.Cubierta_horiz_sol_m2[0] += L - permitida;
    q = permitida / L;
  }
  for (int i = 0; i < e.NumHuecos(); ++i) {
    Huecos& g = *e.GetHuecos(i);
    if (EsLucernario(g)) g.Alto_m *= q;
  }
  for (int k = 0; k < 6; ++k)
    if (f[k] > 0.6f && S[k] > 0.0f) A[k] = 0.6f * (W[k] + S[k]);

  const std::string invierno = Certificacion::ZonaInvierno(zonaClimatica);
  for (int i = 0; i < e.NumHuecos(); ++i) {
    Huecos& g = *e.GetHuecos(i);
    g.Indice_tipo_sombra_movil = 0;
    if (!EsVentana(g)) continue;
    const float U = FunBas->CalcularUHueco(g, g.U_cristal_W_m2K, g.U_marco_W_m2K);
    bool tratada[6] = {};
    float Fref[6] = {};
    for (int k = 0; k < 6; ++k) {
      if (!(f[k] > 0.0f) || g.Columna(k).NumVentanas() <= 0) continue;
      tratada[k] = true;
      // A zone without a winter letter has no limit U: the window keeps its
      // U and glass solar factor. A window without U of its own cannot be
      // scaled to the limit and keeps its multiplier.
      if (!invierno.empty()) {
        const float Uref = Certificacion::TransmitanciaHuecoReferencia(invierno, f[k], kOrientaciones[k]);
        if (U > 0.0f) g.Columna(k).FactorReferencia = Uref / U;
        g.FS_cristal_tanto_por_uno = Certificacion::FactorSolarVidrioSegunU(Uref);
      }
      Fref[k] = Certificacion::FactorSolarModificadoReferencia(zonaClimatica, f[k], kOrientaciones[k], perfilUso);
    }
    // The group has one glass solar factor, the one of its last orientation:
    // every column's multiplier refers to it, so that each orientation ends
    // with its own limit.
    for (int k = 0; k < 6; ++k)
      if (tratada[k])
        g.Columna(k).FactorFS = Fref[k] == 1.0f ? 1.0f : resultados::Cociente(Fref[k], g.FS_cristal_tanto_por_uno);
    for (int k = 0; k < 6; ++k)
      if (f[k] > 0.6f && S[k] > 0.0f && g.Columna(k).NumVentanas() > 0) g.Columna(k).FactorArea = A[k] / S[k];
  }
  for (int k = 0; k < 6; ++k)
    if (f[k] > 0.6f && S[k] > 0.0f) (*muros[k])[0] = 0.4f * (W[k] + S[k]);

  if (!invierno.empty()) {
    const float permeabilidad = (invierno == "D" || invierno == "E") ? 27.0f : 50.0f;
    for (int i = 0; i < e.NumHuecos(); ++i) e.GetHuecos(i)->Permeabilidad_Ventanas = permeabilidad;
  }
}

}  // namespace

std::string Certificacion::ZonaInvierno(const std::string& ZonaClimatica) {
  static const char* const kLetras[6] = {"A", "A", "B", "C", "D", "E"};
  const int g = GrupoInvierno(ZonaClimatica);
  return g >= 0 ? kLetras[g] : "";
}

void Certificacion::AjustarEnvolventeReferencia() {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  Edificio& e = *Form1->Gestor->activo;
  const Localizacion loc = e.GetLocalizacion();
  const int grupo = GrupoInvierno(loc.ZonaClimatica);
  // A building without zones has no envelope areas to merge or to compare
  // windows with: only its constructions, bridges and lighting change.
  Recinto* r = e.NumRecintos() > 0 ? e.GetRecinto(0) : nullptr;
  if (r != nullptr) FusionarClases(*r);
  ConstruccionesReferencia(e, grupo);
  DatosGenerales dg = e.GetDatosGenerales();
  PuentesReferencia(e, grupo);
  if (r != nullptr) HuecosReferencia(e, *r, loc.ZonaClimatica, dg.PerfilUso);
  // The lighting load scaled to the limit efficiency; without the building's
  // own efficiency value there is nothing to scale by.
  if (dg.VEII != 0.0f) dg.Iluminacion = dg.Iluminacion * dg.VEIIMax / dg.VEII;
  e.SetDatosGenerales(dg);
}

float Certificacion::TransmitanciaHuecoReferencia(const std::string& ZonaInvierno, float FraccionHuecos,
                                                  const std::string& Orientacion) {
  static constexpr float kU[3][5][6] = {
      // "N"
      {{5.7f, 4.7f, 4.1f, 3.8f, 3.5f, 3.4f},
       {5.4f, 3.8f, 3.3f, 3.0f, 2.8f, 2.7f},
       {4.4f, 3.4f, 2.9f, 2.6f, 2.4f, 2.2f},
       {3.5f, 3.0f, 2.5f, 2.2f, 2.1f, 1.9f},
       {3.1f, 3.1f, 2.6f, 2.2f, 2.0f, 1.9f}},
      // "E", "O"
      {{5.7f, 5.7f, 5.5f, 5.2f, 5.0f, 4.8f},
       {5.7f, 4.9f, 4.3f, 4.0f, 3.7f, 3.6f},
       {4.4f, 3.9f, 3.3f, 3.0f, 2.8f, 2.7f},
       {3.5f, 3.5f, 2.9f, 2.6f, 2.5f, 2.3f},
       {3.1f, 3.1f, 3.0f, 2.7f, 2.4f, 2.3f}},
      // "S", "SE", "SO"
      {{5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f},
       {5.7f, 5.7f, 5.7f, 5.6f, 5.4f, 5.2f},
       {4.4f, 4.4f, 4.3f, 3.9f, 3.6f, 3.5f},
       {3.5f, 3.5f, 3.5f, 3.4f, 3.2f, 3.0f},
       {3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.0f}}};
  int o;
  if (Orientacion == "N") o = 0;
  else if (Orientacion == "E" || Orientacion == "O") o = 1;
  else if (Orientacion == "S" || Orientacion == "SE" || Orientacion == "SO") o = 2;
  else return 0.0f;
  static const char* const kLetras[5] = {"A", "B", "C", "D", "E"};
  int z = -1;
  for (int i = 0; i < 5; ++i)
    if (ZonaInvierno == kLetras[i]) z = i;
  if (z < 0) return 0.0f;
  const float x = FraccionHuecos;
  const int banda = x <= 0.10f ? 0 : x <= 0.20f ? 1 : x <= 0.30f ? 2 : x <= 0.40f ? 3 : x <= 0.50f ? 4 : 5;
  return kU[o][z][banda];
}

float Certificacion::FactorSolarVidrioSegunU(float U) {
  static constexpr double kU[20] = {1.9, 2.1, 2.3, 2.5, 2.7, 2.9, 3.1, 3.3, 3.5, 3.7,
                                    3.9, 4.1, 4.3, 4.5, 4.7, 4.9, 5.1, 5.3, 5.5, 5.7};
  static constexpr double kFS[20] = {0.63, 0.65, 0.67, 0.68, 0.70, 0.72, 0.73, 0.74, 0.76, 0.77,
                                     0.78, 0.79, 0.80, 0.81, 0.82, 0.83, 0.83, 0.84, 0.85, 0.86};
  const double u = U;
  if (u >= kU[19]) return 0.86f;
  if (u < kU[0]) return 0.63f;
  int i = 18;
  while (u < kU[i]) --i;
  // The intervals starting at 2.1 .. 3.1 keep the value of their start.
  if (i >= 1 && i <= 6) return static_cast<float>(kFS[i]);
  return static_cast<float>(kFS[i] + (u - kU[i]) * (kFS[i + 1] - kFS[i]) / 0.2);
}

float Certificacion::FactorSolarModificadoReferencia(const std::string& ZonaClimatica, float FraccionHuecos,
                                                     const std::string& Orientacion, int PerfilUso) {
  struct Fila {
    const char* zonas[4];
    // By orientation ("E"/"O", "S", "SE"/"SO"): four bands for load "Baja",
    // then four for "Media"/"Alta"; 0 where no limit applies.
    float valores[3][8];
  };
  static constexpr Fila kFilas[12] = {
      {{"alfa1", "A1", "B1", "C1"},
       {{0, 0, 0, 0, 0, 0.56f, 0.47f, 0.42f}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0.60f, 0.52f, 0.46f}}},
      {{"alfa2", "A2", "B2", "C2"},
       {{0, 0, 0.59f, 0.51f, 0.60f, 0.47f, 0.40f, 0.35f},
        {0, 0, 0, 0, 0, 0, 0.58f, 0.52f},
        {0, 0, 0, 0.55f, 0, 0.51f, 0.43f, 0.38f}}},
      {{"alfa3", "A3", nullptr, nullptr},
       {{0, 0, 0.57f, 0.50f, 0.60f, 0.48f, 0.41f, 0.36f},
        {0, 0, 0, 0, 0, 0, 0.57f, 0.51f},
        {0, 0, 0.60f, 0.54f, 0, 0.51f, 0.44f, 0.39f}}},
      {{"alfa4", "A4", nullptr, nullptr},
       {{0, 0.57f, 0.47f, 0.40f, 0.56f, 0.43f, 0.35f, 0.30f},
        {0, 0, 0, 0.55f, 0, 0.59f, 0.49f, 0.42f},
        {0, 0.58f, 0.48f, 0.42f, 0.57f, 0.44f, 0.37f, 0.32f}}},
      {{"B3", nullptr, nullptr, nullptr},
       {{0, 0, 0.53f, 0.46f, 0.57f, 0.45f, 0.38f, 0.33f},
        {0, 0, 0, 0, 0, 0, 0.57f, 0.51f},
        {0, 0, 0.59f, 0.52f, 0, 0.50f, 0.43f, 0.38f}}},
      {{"B4", nullptr, nullptr, nullptr},
       {{0, 0.55f, 0.45f, 0.39f, 0.55f, 0.42f, 0.34f, 0.32f},
        {0, 0, 0, 0.55f, 0, 0.59f, 0.49f, 0.42f},
        {0, 0.58f, 0.48f, 0.41f, 0.57f, 0.44f, 0.36f, 0.31f}}},
      {{"C3", nullptr, nullptr, nullptr},
       {{0, 0, 0.51f, 0.43f, 0.55f, 0.43f, 0.35f, 0.31f},
        {0, 0, 0, 0, 0, 0, 0.52f, 0.46f},
        {0, 0, 0.54f, 0.47f, 0.59f, 0.46f, 0.39f, 0.34f}}},
      {{"C4", nullptr, nullptr, nullptr},
       {{0, 0.54f, 0.47f, 0.38f, 0.54f, 0.46f, 0.34f, 0.29f},
        {0, 0, 0, 0.53f, 0, 0.57f, 0.47f, 0.40f},
        {0, 0.56f, 0.46f, 0.39f, 0.56f, 0.43f, 0.35f, 0.30f}}},
      {{"D1", nullptr, nullptr, nullptr},
       {{0, 0, 0, 0, 0, 0.54f, 0.45f, 0.40f}, {0, 0, 0, 0, 0, 0, 0, 0.57f}, {0, 0, 0, 0, 0, 0.58f, 0.49f, 0.44f}}},
      {{"D2", nullptr, nullptr, nullptr},
       {{0, 0, 0, 0.49f, 0.58f, 0.46f, 0.38f, 0.33f},
        {0, 0, 0, 0, 0, 0, 0.54f, 0.48f},
        {0, 0, 0.61f, 0.53f, 0.61f, 0.49f, 0.41f, 0.36f}}},
      {{"D3", nullptr, nullptr, nullptr},
       {{0, 0, 0.50f, 0.42f, 0.54f, 0.42f, 0.35f, 0.30f},
        {0, 0, 0, 0, 0, 0.58f, 0.49f, 0.43f},
        {0, 0, 0, 0.61f, 0.57f, 0.45f, 0.37f, 0.32f}}},
      {{"E1", nullptr, nullptr, nullptr},
       {{0, 0, 0, 0, 0, 0.54f, 0.45f, 0.40f},
        {0, 0, 0, 0, 0, 0, 0.60f, 0.54f},
        {0, 0, 0, 0, 0, 0.56f, 0.49f, 0.43f}}}};

  bool baja = true;
  switch (PerfilUso) {
    case 4: case 7: case 10: case 13: case 5: case 8: case 11: case 14: baja = false; break;
    default: break;
  }
  int o;
  if (Orientacion == "E" || Orientacion == "O") o = 0;
  else if (Orientacion == "S") o = 1;
  else if (Orientacion == "SE" || Orientacion == "SO") o = 2;
  else return 1.0f;
  const float x = FraccionHuecos;
  if (x <= 0.20f) return 1.0f;
  const int banda = x <= 0.30f ? 0 : x <= 0.40f ? 1 : x <= 0.50f ? 2 : 3;
  float resultado = 0.0f;
  for (const Fila& fila : kFilas)
    for (const char* z : fila.zonas)
      if (z != nullptr && ZonaClimatica == z) resultado = fila.valores[o][(baja ? 0 : 4) + banda];
  return resultado == 0.0f ? 1.0f : resultado;
}
