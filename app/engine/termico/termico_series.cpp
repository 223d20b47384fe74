// Series of the thermal model: opaque elements, glazing, zone loads, and the
// series pointers the hourly steps resolve once per run.

#include "app/engine/termico/termico_series.h"

#include <array>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

namespace termico {

namespace {

const char* const kOrientacionTexto[6] = {"NORTE", "OESTE", "SUROESTE", "SUR", "SURESTE", "ESTE"};
const char* const kOrientacionLetras[6] = {"N", "O", "SO", "S", "SE", "E"};

std::vector<RanuraOpaca> ConstruirRanuras() {
  std::vector<RanuraOpaca> v;
  auto numero = [](int k) { return rtl::FormatGeneral(k); };
  auto conClase = [](const char* base, int k) { return k == 0 ? std::string(base) : base + rtl::FormatGeneral(k + 1); };
  for (int k = 0; k < 3; ++k)
    v.push_back({(conClase("-CubHzExt", k)), "Cubiertas", "HzExt" + numero(k + 1), "HORIZONTAL",
                 ReglaOpaca::RH, 6, k});
  for (int o = 0; o < 6; ++o)
    for (int k = 0; k < 3; ++k)
      v.push_back({(conClase((std::string("-CubIncli30") + kOrientacionLetras[o]).c_str(), k)), "Cubiertas",
                   "Incli30" + numero(k + 1), kOrientacionTexto[o], ReglaOpaca::RI, o, k});
  for (int k = 0; k < 2; ++k)
    v.push_back({(conClase("-CubAbuarL_B", k)), "Cubiertas", "AbuarL_B" + numero(k + 1), "", ReglaOpaca::RA,
                 -1, k});
  for (int k = 0; k < 2; ++k)
    v.push_back({(conClase("-CubTerreno", k)), "Cubiertas", k == 0 ? std::string("Terreno") : "Terreno2", "",
                 ReglaOpaca::RT, -1, k});
  for (int o = 0; o < 6; ++o)
    for (int k = 0; k < 5; ++k)
      v.push_back({("-Muro" + numero(k + 1) + kOrientacionLetras[o]), "Muros", "Muro" + numero(k + 1),
                   kOrientacionTexto[o], o == 0 ? ReglaOpaca::WN : ReglaOpaca::WX, o, k});
  for (int k = 0; k < 2; ++k)
    v.push_back({(conClase("-MuroLocalNoHabL_N", k)), "Muros", "LocalNoHabL_N" + numero(k + 1), "",
                 ReglaOpaca::WL, -1, k});
  for (int k = 0; k < 2; ++k)
    v.push_back({(conClase("-MuroTerreno", k)), "Muros", "MuroTerreno" + numero(k + 1), "", ReglaOpaca::WT,
                 -1, k});
  for (int k = 0; k < 2; ++k)
    v.push_back({(conClase("-SueloExt", k)), "Suelos", "Ext" + numero(k + 1), "", ReglaOpaca::SE, -1, k});
  for (int k = 0; k < 2; ++k)
    v.push_back({(conClase("-SueloLocalNoHabL_N", k)), "Suelos", "LocalNoHabL_N" + numero(k + 1), "",
                 ReglaOpaca::SL, -1, k});
  for (int k = 0; k < 2; ++k)
    v.push_back({(conClase("-SueloVacioSanitario", k)), "Suelos", "VacioSanitario" + numero(k + 1), "",
                 ReglaOpaca::SV, -1, k});
  for (int k = 0; k < 3; ++k)
    v.push_back({(conClase("-SueloTerreno", k)), "Suelos", "Terreno" + numero(k + 1), "", ReglaOpaca::ST, -1,
                 k});
  return v;
}

const std::vector<RanuraOpaca>& Ranuras() {
  static const std::vector<RanuraOpaca> v = ConstruirRanuras();
  return v;
}

template <std::size_t N>
float En(const std::array<float, N>& a, int k) {
  return a[static_cast<std::size_t>(k)];
}

}  // namespace

const RanuraOpaca& Ranura(int s) { return Ranuras()[static_cast<std::size_t>(s)]; }

std::string TextoZona(int zona) { return rtl::FormatGeneral(zona); }

AreasRanura AreasDeRanura(const Recinto& r, int s) {
  const RanuraOpaca& q = Ranura(s);
  const int k = q.clase;
  switch (q.regla) {
    case ReglaOpaca::RH:
      return {En(r.Cubierta_horiz_sol_m2, k), En(r.Cubierta_horiz_sombra_m2, k)};
    case ReglaOpaca::RI: {
      const std::array<float, 3>* area[6] = {&r.Cubierta_incl_norte_m2, &r.Cubierta_incl_oeste_m2,
                                             &r.Cubierta_incl_sur_oeste_m2, &r.Cubierta_incl_sur_m2,
                                             &r.Cubierta_incl_sur_este_m2, &r.Cubierta_incl_este_m2};
      const std::array<float, 3>* sombra[6] = {
          &r.Cubierta_incl_norte_Sombra_m2, &r.Cubierta_incl_oeste_Sombra_m2,    &r.Cubierta_incl_sur_oeste_Sombra_m2,
          &r.Cubierta_incl_sur_Sombra_m2,   &r.Cubierta_incl_sur_este_Sombra_m2, &r.Cubierta_incl_este_Sombra_m2};
      return {En(*area[q.orientacionIndice], k), En(*sombra[q.orientacionIndice], k)};
    }
    case ReglaOpaca::RA:
      return {En(r.Cubierta_techo_ventilado_m2, k), En(r.Cubierta_buhardilla_ext_m2, k)};
    case ReglaOpaca::RT:
      return {En(r.Cubierta_terreno_m2, k), En(r.Cubierta_terreno_m2, k)};
    case ReglaOpaca::WN:
      return {En(r.Muro_ext_norte_m2, k), 0.0f};
    case ReglaOpaca::WX: {
      const std::array<float, 5>* area[6] = {&r.Muro_ext_norte_m2,  &r.Muro_ext_oeste_m2,     &r.Muro_ext_sur_oeste_m2,
                                             &r.Muro_ext_sur_m2,    &r.Muro_ext_sur_este_m2,  &r.Muro_ext_este_m2};
      const std::array<float, 5>* var[6] = {nullptr,           &r.Muro_ext_Var_oeste_m2,    &r.Muro_ext_Var_sur_oeste_m2,
                                            &r.Muro_ext_Var_sur_m2, &r.Muro_ext_Var_sur_este_m2, &r.Muro_ext_Var_este_m2};
      return {En(*area[q.orientacionIndice], k), En(*var[q.orientacionIndice], k)};
    }
    case ReglaOpaca::WL:
      return {En(r.Muro_otro_local_m2, k), En(r.Muro_otro_local_ext_m2, k)};
    case ReglaOpaca::WT:
      return {En(r.Muro_al_terreno_m2, k), 0.0f};
    case ReglaOpaca::SE:
      return {En(r.Suelo_ext_m2, k), 0.0f};
    case ReglaOpaca::SL:
      return {En(r.Suelo_otro_local_m2, k), En(r.Suelo_otro_local_ext_m2, k)};
    case ReglaOpaca::SV:
      return {En(r.Suelo_vacio_sanitario_m2, k), 0.0f};
    case ReglaOpaca::ST:
      return {En(r.Suelo_al_terreno_m2, k), 0.0f};
  }
  return {};
}

}  // namespace termico

// ---------------------------------------------------------------------------
// Opaque-element series
// ---------------------------------------------------------------------------

void calculo::CrearSeriesOpacos(Registrador* registro) {
  if (registro == nullptr) return;
  InvalidarCacheSeries();
  const float F = Base().FraccionAlturaNeta;
  const int n = edificio->NumRecintos();
  for (int i = 0; i < n; ++i) {
    const Recinto& r = *edificio->GetRecinto(i);
    const std::string zona = termico::TextoZona(i);
    for (int s = 0; s < termico::kRanurasOpacas; ++s) {
      const termico::RanuraOpaca& q = termico::Ranura(s);
      const termico::AreasRanura a = termico::AreasDeRanura(r, s);
      bool presente = false;
      float sup = 0.0f, parcial = 0.0f;
      switch (q.regla) {
        case termico::ReglaOpaca::RH:
        case termico::ReglaOpaca::RI:
        case termico::ReglaOpaca::WX:
          presente = a.area > 0.0f;
          sup = a.area * F;
          parcial = a.segunda * F;
          break;
        case termico::ReglaOpaca::RA:
        case termico::ReglaOpaca::WL:
          presente = a.area + a.segunda != 0.0f;
          sup = a.area * F;
          parcial = a.segunda * F;
          break;
        case termico::ReglaOpaca::RT:
          presente = a.area != 0.0f;
          sup = a.area * F;
          parcial = a.area * F;
          break;
        case termico::ReglaOpaca::WN:
        case termico::ReglaOpaca::WT:
          presente = a.area > 0.0f;
          sup = a.area * F;
          break;
        case termico::ReglaOpaca::SL:
          presente = a.area + a.segunda != 0.0f;
          sup = a.area;
          parcial = a.segunda;
          break;
        case termico::ReglaOpaca::SE:
        case termico::ReglaOpaca::SV:
        case termico::ReglaOpaca::ST:
          presente = a.area > 0.0f;
          sup = a.area;
          break;
      }
      if (!presente) continue;
      Valores& v = AnadirSerie(*registro, zona + q.sufijo);
      v.Zona = zona;
      v.Grupo = "Opacos";
      v.Subgrupo = q.subgrupo;
      v.Elemento = q.elemento;
      v.Orientacion = q.orientacion;
      v.CoeficienteSol = sup;
      v.CoeficienteSombra = parcial;
    }
  }
}

// ---------------------------------------------------------------------------
// Glazing and zone-load series
// ---------------------------------------------------------------------------

namespace {

const char* const kOrientacionColumna[8] = {"NORTE", "OESTE", "SUROESTE", "SUR", "SURESTE", "ESTE", "", "HORIZONTAL"};
const char* const kSufijoVentana[8] = {"-N-G-", "-O-G-", "-SO-G-", "-S-G-", "-SE-G-", "-E-G-", "", "-LH-G-"};
const char* const kSufijoLucernario[8] = {"-LN-G-", "-LO-G-", "-LSO-G-", "-LS-G-", "-LSE-G-", "-LE-G-", "", "-LH-G-"};

}  // namespace

namespace termico {
const char* SufijoVidrio(int columna, bool lucernario) {
  return lucernario ? kSufijoLucernario[columna] : kSufijoVentana[columna];
}
}  // namespace termico

void calculo::CrearSeriesHuecos(Registrador* registro) {
  InvalidarCacheSeries();
  const int nz = edificio->NumRecintos();
  for (int g = 1; g <= edificio->NumHuecos(); ++g) {
    Huecos& h = *edificio->GetHuecos(g - 1);
    const float F = h.Alto_m * h.Ancho_m;
    for (int k = 0; k <= 5; ++k) {
      ColumnaHuecos& col = h.Columna(k);
      col.SuperficieHuecos = static_cast<float>(col.NumVentanas()) * col.FactorArea * F;
    }
    h.Columna(7).SuperficieHuecos = static_cast<float>(h.Columna(7).NumVentanas()) * F;
    if (registro == nullptr) continue;
    const std::string grupo = rtl::FormatGeneral(g);
    for (int k : {0, 1, 2, 3, 4, 5, 7}) {
      const ColumnaHuecos& col = h.Columna(k);
      if (!(col.SuperficieHuecos > 0.0f)) continue;
      for (int z = 0; z < nz; ++z) {
        const int m = col.NumVentanasEn(edificio->GetRecinto(z));
        if (m <= 0) continue;
        const std::string zona = termico::TextoZona(z);
        Valores& v = AnadirSerie(*registro, zona + termico::SufijoVidrio(k, h.Tipo_de_hueco == 2) + grupo);
        v.Zona = zona;
        v.Grupo = "SemiTransp.";
        v.Subgrupo = "G-" + grupo;
        v.Elemento = grupo;
        v.Orientacion = kOrientacionColumna[k];
        v.CoeficienteSol = static_cast<float>(m) * F;
        v.CoeficienteSombra = 0.0f;
        v.NumeroElementos = static_cast<float>(m);
      }
    }
  }
}

void calculo::CrearSeriesCargas(Registrador* registro) {
  if (registro == nullptr) return;
  InvalidarCacheSeries();
  for (int i = 0; i < edificio->NumRecintos(); ++i) {
    const std::string zona = termico::TextoZona(i);
    for (const char* tipo : {"CargaInterna", "PuentesT", "Ventilacion"}) {
      Valores& v = AnadirSerie(*registro, zona + "-" + tipo);
      v.Zona = zona;
      v.Grupo = tipo;
      v.Subgrupo = tipo;
      v.Elemento.clear();
      v.Orientacion.clear();
    }
  }
}

// ---------------------------------------------------------------------------
// Working state and the series pointers of a run
// ---------------------------------------------------------------------------

void calculo::BorrarEstadoTermico(EstadoTermico* e) { delete e; }

calculo::EstadoTermico& calculo::Termico() {
  if (!estadoTermico_) estadoTermico_.reset(new EstadoTermico);
  return *estadoTermico_;
}

void calculo::InvalidarCacheSeries() {
  if (estadoTermico_) estadoTermico_->valida = false;
}

namespace termico {

void ResolverSeries(calculo& c, Registrador& registro) {
  calculo::EstadoTermico& t = c.Termico();
  if (t.valida && t.registro == &registro) return;
  const Edificio& e = *c.edificio;
  const int nz = e.NumRecintos();
  const int ng = e.NumHuecos();
  t.registro = &registro;
  t.datos = e.GetDatosGenerales();
  t.localizacion = e.GetLocalizacion();
  t.construccion = e.GetConstruccion();
  t.condiciones = e.GetCondicionesLocalidad();
  t.obstaculos = e.GetObstaculosRemotos();
  t.recintos.clear();
  for (int i = 0; i < nz; ++i) t.recintos.push_back(e.GetRecinto(i));
  t.zonas.assign(static_cast<std::size_t>(nz), {});
  for (int z = 0; z < nz; ++z) {
    calculo::EstadoTermico::SeriesZona& sz = t.zonas[static_cast<std::size_t>(z)];
    const std::string zona = TextoZona(z);
    for (int s = 0; s < kRanurasOpacas; ++s)
      sz.ranuras[static_cast<std::size_t>(s)] = BuscarSerie(registro, zona + Ranura(s).sufijo);
    sz.cargaInterna = BuscarSerie(registro, zona + "-CargaInterna");
    sz.puentes = BuscarSerie(registro, zona + "-PuentesT");
    sz.ventilacion = BuscarSerie(registro, zona + "-Ventilacion");
    sz.ganancias.assign(static_cast<std::size_t>(ng), {});
    sz.soleamiento.assign(static_cast<std::size_t>(ng), {});
    for (int g = 0; g < ng; ++g) {
      const Huecos& h = *e.GetHuecos(g);
      const std::string grupo = rtl::FormatGeneral(g + 1);
      for (int k : {0, 1, 2, 3, 4, 5, 7})
        sz.ganancias[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)].serie =
            BuscarSerie(registro, zona + SufijoVidrio(k, h.Tipo_de_hueco == 2) + grupo);
      for (int o = 0; o < 5; ++o)
        sz.soleamiento[static_cast<std::size_t>(g)][static_cast<std::size_t>(o)] =
            BuscarSerie(registro, zona + SufijoVidrio(o + 1, false) + grupo);
    }
  }
  // Opaque and glazing series by their labels, as the balance selects them.
  for (auto& [nombre, v] : registro) {
    (void)nombre;
    for (int z = 0; z < nz; ++z) {
      if (v.Zona != TextoZona(z)) continue;
      calculo::EstadoTermico::SeriesZona& sz = t.zonas[static_cast<std::size_t>(z)];
      if (v.Grupo == "Opacos") {
        sz.opacas.push_back(&v);
      } else if (v.Grupo == "SemiTransp.") {
        calculo::EstadoTermico::SerieVidrio sv;
        sv.serie = &v;
        sv.previo.assign(kElementosHorarios, 0.0f);
        sv.conConduccion.assign(kElementosHorarios, 0);
        const long long g = rtl::ParseIntegerPrefix(v.Elemento);
        sv.grupo = g >= 1 && g <= ng ? static_cast<int>(g - 1) : -1;
        for (int k : {0, 1, 2, 3, 4, 5, 7})
          if (v.Orientacion == kOrientacionColumna[k]) sv.columna = k;
        sz.vidrios.push_back(sv);
      }
      break;
    }
  }
  t.valida = true;
}

calculo::EstadoTermico& EstadoRun(calculo& c) {
  calculo::EstadoTermico& t = c.Termico();
  if (!t.valida) ResolverSeries(c, t.vacio);
  return t;
}

}  // namespace termico
