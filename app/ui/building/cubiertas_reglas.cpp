#include "app/ui/building/cubiertas_reglas.h"

#include <algorithm>

#include "app/engine/termico/termico_particiones.h"
#include "app/entry/funbas.h"

namespace editor::cubiertas {

namespace {

using R = Recinto;

constexpr TipoHorizontal kHorizontales[] = {
    {{"TechoExt1", "UCUBIERTAH1", "NombreTechoExt1", "SBTechoHzExt1", "CBCubiertaExt1", &R::RCubiertaExt1Reh,
      "TechoHz"},
     "GBTechosHzTipo1", "ACUBIERTAH1", "ACUBIERTAH2"},
    {{"TechoExt2", "UCUBIERTAH12", "NombreTechoExt2", "SBTechoHzExt2", "CBCubiertaExt2", &R::RCubiertaExt2Reh,
      "TechoHz"},
     "GBTechosHzTipo2", "ACUBIERTAH12", "ACUBIERTAH22"},
    {{"TechoExt3", "UCUBIERTAH13", "NombreTechoExt3", "SBTechoHzExt3", "CBCubiertaExt3", &R::RCubiertaExt3Reh,
      "TechoHz"},
     "GBTechosHzTipo3", "ACUBIERTAH13", "ACUBIERTAH23"},
};

constexpr TipoInclinado kInclinados[] = {
    {{"TechoInc1", "UCUBIERTAN", "NombreTechoIncExt1", "SBTechoIncExt1", "CBCubiertaExtInc1",
      &R::RCubiertaExtInc1Reh, "TechoInc"},
     "GBTechosInclTipo1"},
    {{"TechoInc2", "UCUBIERTAN2", "NombreTechoIncExt2", "SBTechoIncExt2", "CBCubiertaExtInc2",
      &R::RCubiertaExtInc2Reh, "TechoInc"},
     "GBTechosInclTipo2"},
    {{"TechoInc3", "UCUBIERTAN3", "NombreTechoIncExt3", "SBTechoIncExt3", "CBCubiertaExtInc3",
      &R::RCubiertaExtInc3Reh, "TechoInc"},
     "GBTechosInclTipo3"},
};

constexpr Orientacion kOrientaciones[] = {
    {"N", kTituloNorte, &R::Cubierta_incl_norte_m2, &R::Cubierta_incl_norte_Sombra_m2},
    {"O", "O", &R::Cubierta_incl_oeste_m2, &R::Cubierta_incl_oeste_Sombra_m2},
    {"SO", "SO", &R::Cubierta_incl_sur_oeste_m2, &R::Cubierta_incl_sur_oeste_Sombra_m2},
    {"S", "S", &R::Cubierta_incl_sur_m2, &R::Cubierta_incl_sur_Sombra_m2},
    {"SE", "SE", &R::Cubierta_incl_sur_este_m2, &R::Cubierta_incl_sur_este_Sombra_m2},
    {"E", "E", &R::Cubierta_incl_este_m2, &R::Cubierta_incl_este_Sombra_m2},
};

// In the order of the page and of the U store (party before buried).
constexpr FilaOtraCubierta kOtras[] = {
    {"Local/Buhardilla",
     {{{"TechoVent1", "UCUBIERTAOL1", "NombreTechoLB1", "SBTechoLB1", "CBCubiertaOLocal1", &R::RCubiertaOLocal1Reh,
        "TechoOtro"},
       {"TechoVent3", "UCUBIERTAOL12", "NombreTechoLB2", "SBTechoLB2", "CBCubiertaOLocal2", &R::RCubiertaOLocal2Reh,
        "TechoOtro"}}},
     {"ACUBIERTAOL1", "ACUBIERTAOL12"},
     &R::Cubierta_techo_ventilado_m2,
     "EUmaxCTECubiertaOLocal"},
    {"Buhardilla/Exterior",
     {{{"TechoVent2", "UCUBIERTAOL3", "NombreTechoBE1", "SBTechoBE1", nullptr, nullptr, "TechoOtro"},
       {"TechoVent4", "UCUBIERTAOL32", "NombreTechoBE2", "SBTechoBE2", nullptr, nullptr, "TechoOtro"}}},
     {"ACUBIERTAOL3", "ACUBIERTAOL32"},
     &R::Cubierta_buhardilla_ext_m2,
     nullptr},
    {"Medianeras",
     {{{"TechoOtro1", "UCUBIERTAADI", "NombreTechoMedianera1", "SBTechoMedianera1", "CBCubiertaDUsoMedianera1",
        &R::RCubiertaDUsoMedianera1Reh, "TechoAdi"},
       {"TechoOtro2", "UCUBIERTAADI2", "NombreTechoMedianera2", "SBTechoMedianera2", "CBCubiertaDUsoMedianera2",
        &R::RCubiertaDUsoMedianera2Reh, "TechoAdi"}}},
     {"ACUBIERTAADI", "ACUBIERTAADI2"},
     &R::Cubierta_adiabatico_m2,
     "EUmaxCTECubiertaDUsoMedianera"},
    {"En contacto terreno",
     {{{"TechoTerr1", "UCUBIERTATER", "NombreTechoTerr1", "SBTechoTerr1", "CBCubiertaTerreno1",
        &R::RCubiertaTerreno1Reh, "TechoTerr"},
       {"TechoTerr2", "UCUBIERTATER2", "NombreTechoTerr2", "SBTechoTerr2", "CBCubiertaTerreno2",
        &R::RCubiertaTerreno2Reh, "TechoTerr"}}},
     {"ACUBIERTATER", "ACUBIERTATER2"},
     &R::Cubierta_terreno_m2,
     "EUmaxCTECubiertaTerreno"},
    {"Partición mismo uso",
     {{{"TechoInt1", "UCUBIERTAPI", "NombreTechoPart1", "SBTechoPart1", "CBCubiertaInteriorMUso1",
        &R::RCubiertaInteriorMUso1Reh, "TechoInt"},
       {"TechoInt2", "UCUBIERTAPI2", "NombreTechoPart2", "SBTechoPart2", "CBCubiertaInteriorMUso2",
        &R::RCubiertaInteriorMUso2Reh, "TechoInt"}}},
     {nullptr, nullptr},
     nullptr,
     "EUmaxCTECubiertaInteriorMUso"},
    {"Partición distinto uso",
     {{{"TechoInt3", "UCUBIERTAPID", "NombreTechoPartD1", "SBTechoPartD1", "CBCubiertaInteriorDUso1",
        &R::RCubiertaInteriorDUso1Reh, "TechoInt"},
       {"TechoInt4", "UCUBIERTAPID2", "NombreTechoPartD2", "SBTechoPartD2", "CBCubiertaInteriorDUso2",
        &R::RCubiertaInteriorDUso2Reh, "TechoInt"}}},
     {nullptr, nullptr},
     nullptr,
     "EUmaxCTECubiertaInteriorDUso"},
};

constexpr GrupoOtrasCubiertas kGrupos[] = {
    {"GBTechosOtrosTipo1", "RGLNATecho", "EUCTECubiertaOLocal"},
    {"GBTechosOtrosTipo2", "RGLNATecho2", "EUCTECubiertaOLocal2"},
};

constexpr EditLimite kLimites[] = {
    {"EUmaxCTECubiertaExt", "TechoExtMax"},
    {"EUmaxCTECubiertaExtInc", "TechoExtMax"},
    {"EUmaxCTECubiertaOLocal", "ParticionMax"},
    {"EUmaxCTECubiertaTerreno", "CerraTerrMax"},
    {"EUmaxCTECubiertaDUsoMedianera", "ParticionMedianeraMax"},
    {"EUmaxCTECubiertaInteriorMUso", "ParticionesIntMaxHz"},
    {"EUmaxCTECubiertaInteriorDUso", "ParticionesDUsoMax"},
};

constexpr ComprobacionU kComprobaciones[] = {
    {"UCUBIERTAH1", "TechoExtMax", &R::RCubiertaExt1Reh},
    {"UCUBIERTAH12", "TechoExtMax", &R::RCubiertaExt2Reh},
    {"UCUBIERTAH13", "TechoExtMax", &R::RCubiertaExt3Reh},
    {"UCUBIERTAN", "TechoExtMax", &R::RCubiertaExtInc1Reh},
    {"UCUBIERTAN2", "TechoExtMax", &R::RCubiertaExtInc2Reh},
    {"UCUBIERTAN3", "TechoExtMax", &R::RCubiertaExtInc3Reh},
    {"EUCTECubiertaOLocal", "ParticionMax", &R::RCubiertaOLocal1Reh},
    {"EUCTECubiertaOLocal2", "ParticionMax", &R::RCubiertaOLocal2Reh},
    {"UCUBIERTATER", "CerraTerrMax", &R::RCubiertaTerreno1Reh},
    {"UCUBIERTATER2", "CerraTerrMax", &R::RCubiertaTerreno2Reh},
    {"UCUBIERTAADI", "ParticionMedianeraMax", &R::RCubiertaDUsoMedianera1Reh},
    {"UCUBIERTAADI2", "ParticionMedianeraMax", &R::RCubiertaDUsoMedianera2Reh},
    {"UCUBIERTAPI", "ParticionesIntMaxHz", &R::RCubiertaInteriorMUso1Reh},
    {"UCUBIERTAPI2", "ParticionesIntMaxHz", &R::RCubiertaInteriorMUso2Reh},
    {"UCUBIERTAPID", "ParticionesDUsoMax", &R::RCubiertaInteriorDUso1Reh},
    {"UCUBIERTAPID2", "ParticionesDUsoMax", &R::RCubiertaInteriorDUso2Reh},
};

const std::array<FilaElemento, 18>& TodasLasFilas() {
  static const auto filas = FilasDePagina<18>(kOtras, kHorizontales, kInclinados);
  return filas;
}

constexpr const char* kTextoSombra = "El área total es inferior al área a la sombra";
constexpr const char* kTituloSombra = "Atención. Se pone como área a la sombra el área total";

}  // namespace

std::span<const TipoHorizontal> TiposHorizontales() { return kHorizontales; }
std::span<const TipoInclinado> TiposInclinados() { return kInclinados; }
std::span<const Orientacion> Orientaciones() { return kOrientaciones; }
std::string EditArea(const Orientacion& o, int tipo) {
  return std::string("ACUBIERTA") + o.sufijo + "1" + (tipo > 1 ? std::to_string(tipo) : "");
}
std::string EditSombra(const Orientacion& o, int tipo) { return EditArea(o, tipo) + "Sombra"; }
std::span<const FilaOtraCubierta> FilasOtrasCubiertas() { return kOtras; }
std::span<const GrupoOtrasCubiertas> GruposOtrasCubiertas() { return kGrupos; }
std::span<const EditLimite> Limites() { return kLimites; }
std::span<const ComprobacionU> Comprobaciones() { return kComprobaciones; }
std::span<const FilaElemento> Filas() { return TodasLasFilas(); }

// --- Fill --------------------------------------------------------------------------

LimitesPagina LeerLimites(const Edificio& e) { return LeerLimitesPagina(e, kLimites); }

VistaPagina Rellenar(const Edificio& e, const LimitesPagina& limites) {
  VistaPagina v;
  const DatosGenerales d = e.GetDatosGenerales();
  const Construccion c = e.GetConstruccion();
  const Recinto& z = *e.GetRecinto(0);

  v.visibles["PUDefectoCubiertasExistentes"] = d.ModoTrabajo != "Nuevo";
  MostrarLimites(v, kLimites, limites);
  // A family read without types (-1) still shows its first type: its count reads 1.
  v.indices["CBTechosHzTipo"] = std::max(c.CubiertasHz, 0);
  v.indices["CBColorCubiertas"] = c.NColorCubiertasExt;
  v.indices["CBTechosInclTipo"] = std::max(c.CubiertasIncl, 0);
  v.indices["CBTechosOtrosTipo"] = std::max(c.CubiertasOtras, 0);

  for (std::size_t n = 0; n < std::size(kHorizontales); ++n) {
    const TipoHorizontal& t = kHorizontales[n];
    if (n > 0) v.visibles[t.grupo] = TipoEnUso(n, c.CubiertasHz);
    MostrarConstruccion(v, e, t.fila);
    v.Numero(t.total, z.Cubierta_horiz_sol_m2[n], 1);
    v.Numero(t.sombra, z.Cubierta_horiz_sombra_m2[n], 1);
  }
  for (std::size_t n = 0; n < std::size(kInclinados); ++n) {
    const TipoInclinado& t = kInclinados[n];
    if (n > 0) v.visibles[t.grupo] = TipoEnUso(n, c.CubiertasIncl);
    MostrarConstruccion(v, e, t.fila);
    const int tipo = static_cast<int>(n) + 1;
    for (const Orientacion& o : kOrientaciones) {
      v.Numero(EditArea(o, tipo), (z.*o.total)[n], 1);
      v.Numero(EditSombra(o, tipo), (z.*o.sombra)[n], 1);
    }
  }
  v.visibles[kGrupos[1].grupo] = c.CubiertasOtras >= 1;
  for (std::size_t g = 0; g < 2; ++g) {
    MostrarFilasOtros(v, e, kOtras, g);
    v.indices[kGrupos[g].nivel] = c.Renovacion_Buhardilla[g];
    // The ceiling under the loft as the engine uses it.
    MostrarUCalculada(v, kGrupos[g].uLocal,
                      termico::UNoHabitable(e, g == 0 ? termico::ParticionNoHabitable::Techo1
                                                      : termico::ParticionNoHabitable::Techo2)
                          .equivalente);
  }

  ColorearLimites(v, kComprobaciones, limites, d, z);
  MostrarCasillas(v, "Cubiertas", TodasLasFilas(), d, z);
  return v;
}

// --- Stores ----------------------------------------------------------------------------

void GuardarU(Formulario& f, Edificio& e) {
  Construccion c = e.GetConstruccion();
  for (std::size_t n = 0; n < std::size(kHorizontales); ++n)
    if (TipoEnUso(n, c.CubiertasHz)) editor::GuardarU(f, e, kHorizontales[n].fila.u, kHorizontales[n].fila.clave);
  for (std::size_t n = 0; n < std::size(kInclinados); ++n)
    if (TipoEnUso(n, c.CubiertasIncl)) editor::GuardarU(f, e, kInclinados[n].fila.u, kInclinados[n].fila.clave);
  for (std::size_t g = 0; g < 2; ++g) {
    if (g == 1 && c.CubiertasOtras < 1) break;
    GuardarUFilasOtros(f, e, kOtras, g);
    if (const int nivel = f.Indice(kGrupos[g].nivel); nivel >= 0) c.Renovacion_Buhardilla[g] = nivel;
  }
  e.SetConstruccion(c);
}

void GuardarAreas(Formulario& f, Edificio& e) {
  GuardarMarcas(f, e, TodasLasFilas());
  const Construccion c = e.GetConstruccion();
  // A flat roof larger than the floor is taken, said once.
  AvisoPocoHabitual aviso(e);
  for (std::size_t n = 0; n < std::size(kHorizontales); ++n)
    if (TipoEnUso(n, c.CubiertasHz))
      GuardarParDeAreas(f, e, kHorizontales[n].total, &R::Cubierta_horiz_sol_m2, kHorizontales[n].sombra,
                        &R::Cubierta_horiz_sombra_m2, n, kTextoSombra, kTituloSombra, &aviso);
  for (std::size_t n = 0; n < std::size(kInclinados); ++n) {
    if (!TipoEnUso(n, c.CubiertasIncl)) continue;
    const int tipo = static_cast<int>(n) + 1;
    for (const Orientacion& o : kOrientaciones)
      GuardarParDeAreas(f, e, EditArea(o, tipo), o.total, EditSombra(o, tipo), o.sombra, n, kTextoSombra,
                        kTituloSombra);
  }
  for (std::size_t g = 0; g < 2; ++g) {
    if (g == 1 && c.CubiertasOtras < 1) break;
    GuardarAreasFilasOtros(f, e, kOtras, g);
  }
}

// --- Selectors ------------------------------------------------------------------------------

void CambiarHorizontales(Edificio& e, int tipos, int color) {
  if (tipos < 0 || color < 0) return;
  Construccion c = e.GetConstruccion();
  c.CubiertasHz = tipos;
  c.NColorCubiertasExt = color;
  e.SetConstruccion(c);
  Recinto& z = *e.GetRecinto(0);
  for (std::size_t n = 1; n < std::size(kHorizontales); ++n) {
    if (TipoEnUso(n, tipos)) continue;
    VaciarElemento(e, kHorizontales[n].fila.clave);
    CambiarEnSitio(e, z, &R::Cubierta_horiz_sol_m2, n, 0.0f);
    CambiarEnSitio(e, z, &R::Cubierta_horiz_sombra_m2, n, 0.0f);
  }
}

void CambiarInclinados(Edificio& e, int tipos) {
  if (tipos < 0) return;
  Construccion c = e.GetConstruccion();
  c.CubiertasIncl = tipos;
  e.SetConstruccion(c);
  Recinto& z = *e.GetRecinto(0);
  for (std::size_t n = 1; n < std::size(kInclinados); ++n) {
    if (TipoEnUso(n, tipos)) continue;
    VaciarElemento(e, kInclinados[n].fila.clave);
    for (const Orientacion& o : kOrientaciones) {
      CambiarEnSitio(e, z, o.total, n, 0.0f);
      CambiarEnSitio(e, z, o.sombra, n, 0.0f);
    }
  }
}

void CambiarOtras(Edificio& e, int grupos) {
  if (grupos < 0) return;
  Construccion c = e.GetConstruccion();
  c.CubiertasOtras = grupos;
  e.SetConstruccion(c);
  if (grupos >= 1) return;
  for (const char* clave : {"TechoTerr2", "TechoOtro2", "TechoInt2", "TechoInt4", "TechoVent3", "TechoVent4"})
    VaciarElemento(e, clave);
  AnularAreasGrupo2(e, kOtras);
}

void CambiarNivel(Edificio& e, int grupo, int nivel) {
  CambiarNivelGrupo(e, &Construccion::Renovacion_Buhardilla, grupo, nivel);
}

}  // namespace editor::cubiertas
