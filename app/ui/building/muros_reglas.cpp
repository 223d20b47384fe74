#include "app/ui/building/muros_reglas.h"

#include <algorithm>
#include <optional>

#include "app/engine/termico/termico_particiones.h"
#include "app/entry/funbas.h"
#include "app/ui/building/reglas.h"
#include "platform/rtl/host.h"

namespace editor::muros {

namespace {

using R = Recinto;

constexpr TipoExterior kTipos[] = {
    {{"MuroExt1", "UMURO1", "NombreMuroExt1", "SBMuroExt1", "CBMuroExt1", &R::RMuroExt1Reh, "MuroExt"}, "GBMurosTipo1"},
    {{"MuroExt2", "UMURO2", "NombreMuroExt2", "SBMuroExt2", "CBMuroExt2", &R::RMuroExt2Reh, "MuroExt"}, "GBMurosTipo2"},
    {{"MuroExt3", "UMURO3", "NombreMuroExt3", "SBMuroExt3", "CBMuroExt3", &R::RMuroExt3Reh, "MuroExt"}, "GBMurosTipo3"},
    {{"MuroExt4", "UMURO4", "NombreMuroExt4", "SBMuroExt4", "CBMuroExt4", &R::RMuroExt4Reh, "MuroExt"}, "GBMurosTipo4"},
    {{"MuroExt5", "UMURO5", "NombreMuroExt5", "SBMuroExt5", "CBMuroExt5", &R::RMuroExt5Reh, "MuroExt"}, "GBMurosTipo5"},
};

constexpr Orientacion kOrientaciones[] = {
    {"N", kTituloNorte, &R::Muro_ext_norte_m2, nullptr},
    {"O", "O", &R::Muro_ext_oeste_m2, &R::Muro_ext_Var_oeste_m2},
    {"SO", "SO", &R::Muro_ext_sur_oeste_m2, &R::Muro_ext_Var_sur_oeste_m2},
    {"S", "S", &R::Muro_ext_sur_m2, &R::Muro_ext_Var_sur_m2},
    {"SE", "SE", &R::Muro_ext_sur_este_m2, &R::Muro_ext_Var_sur_este_m2},
    {"E", "E", &R::Muro_ext_este_m2, &R::Muro_ext_Var_este_m2},
};

// In the order of the page and of the U store.
constexpr FilaOtroMuro kOtros[] = {
    {"Local no hab.",
     {{{"MuroOtro3", "UMUROOL1", "NombreMuroLN1", "SBMuroLN1", "CBMuroOLocal1", &R::RMuroOLocal1Reh, "MuroOtro"},
       {"MuroOtro7", "UMUROOL12", "NombreMuroLN2", "SBMuroLN2", "CBMuroOLocal2", &R::RMuroOLocal2Reh, "MuroOtro"}}},
     {"AMUROOL1", "AMUROOL12"},
     &R::Muro_otro_local_m2,
     "EUmaxCTEMuroOLocal"},
    {"Local no hab./Ext.",
     {{{"MuroExt6", "UMUROOL3", "NombreMuroNE1", "SBMuroNE1", nullptr, nullptr, "MuroOtro"},
       {"MuroExt7", "UMUROOL32", "NombreMuroNE2", "SBMuroNE2", nullptr, nullptr, "MuroOtro"}}},
     {"AMUROOL3", "AMUROOL32"},
     &R::Muro_otro_local_ext_m2,
     nullptr},
    {"En contacto terreno",
     {{{"MuroTerr1", "UMUROTE1", "NombreMuroTerr1", "SBMuroTerr1", "CBMuroTerreno1", &R::RMuroTerreno1Reh, "MuroTerr"},
       {"MuroTerr2", "UMUROTE12", "NombreMuroTerr2", "SBMuroTerr2", "CBMuroTerreno2", &R::RMuroTerreno2Reh,
        "MuroTerr"}}},
     {"AMUROTE1", "AMUROTE12"},
     &R::Muro_al_terreno_m2,
     "EUmaxCTEMuroTerreno"},
    {"Medianeras",
     {{{"MuroOtro1", "UMUROADI", "NombreMuroMedianera1", "SBMuroMedianera1", "CBMuroDusoMedianera1",
        &R::RMuroDusoMedianera1Reh, "MuroAdi"},
       {"MuroOtro5", "UMUROADI2", "NombreMuroMedianera2", "SBMuroMedianera2", "CBMuroDusoMedianera2",
        &R::RMuroDusoMedianera2Reh, "MuroAdi"}}},
     {"AMUROADI", "AMUROADI2"},
     &R::Muro_adiabatico_m2,
     "EUmaxCTEMuroDDUsoMedianera"},
    {"Partición mismo uso",
     {{{"MuroOtro2", "UMUROPI", "NombreMuroPart1", "SBMuroPart1", "CBMuroInteriorMUso1", &R::RMuroInteriorMUso1Reh,
        "MuroInt"},
       {"MuroOtro6", "UMUROPI2", "NombreMuroPart2", "SBMuroPart2", "CBMuroInteriorMUso2", &R::RMuroInteriorMUso2Reh,
        "MuroInt"}}},
     {nullptr, nullptr},
     nullptr,
     "EUmaxCTEMuroInteriorMUso"},
    {"Partición distinto uso",
     {{{"MuroOtro8", "UMUROPID", "NombreMuroPartD1", "SBMuroPartD1", "CBMuroInteriorDUso1", &R::RMuroInteriorDUso1Reh,
        "MuroInt"},
       {"MuroOtro9", "UMUROPID2", "NombreMuroPartD2", "SBMuroPartD2", "CBMuroInteriorDUso2",
        &R::RMuroInteriorDUso2Reh, "MuroInt"}}},
     {nullptr, nullptr},
     nullptr,
     "EUmaxCTEMuroInteriorDUso"},
};

constexpr GrupoOtrosMuros kGrupos[] = {
    {"GBMurosOtrosTipo1", "ProfundidadMuro1", "RGLNAMuro", "CBOriMuroL_N", "EUCTEMuroOLocal", "EUCTEMuroTerreno"},
    {"GBMurosOtrosTipo2", "ProfundidadMuro12", "RGLNAMuro2", "CBOriMuroL_N2", "EUCTEMuroOLocal2", "EUCTEMuroTerreno2"},
};

constexpr EditLimite kLimites[] = {
    {"EUmaxCTEMuroExterior", "MuroMax"},
    {"EUmaxCTEMuroOLocal", "ParticionMax"},
    {"EUmaxCTEMuroTerreno", "CerraTerrMax"},
    {"EUmaxCTEMuroDDUsoMedianera", "ParticionMedianeraMax"},
    {"EUmaxCTEMuroInteriorMUso", "ParticionesIntMaxV"},
    {"EUmaxCTEMuroInteriorDUso", "ParticionesDUsoMax"},
};

constexpr ComprobacionU kComprobaciones[] = {
    {"UMURO1", "MuroMax", &R::RMuroExt1Reh},
    {"UMURO2", "MuroMax", &R::RMuroExt2Reh},
    {"UMURO3", "MuroMax", &R::RMuroExt3Reh},
    {"UMURO4", "MuroMax", &R::RMuroExt4Reh},
    {"UMURO5", "MuroMax", &R::RMuroExt5Reh},
    {"EUCTEMuroOLocal", "ParticionMax", &R::RMuroOLocal1Reh},
    {"EUCTEMuroOLocal2", "ParticionMax", &R::RMuroOLocal2Reh},
    {"EUCTEMuroTerreno", "CerraTerrMax", &R::RMuroTerreno1Reh},
    {"EUCTEMuroTerreno2", "CerraTerrMax", &R::RMuroTerreno2Reh},
    {"UMUROADI", "ParticionMedianeraMax", &R::RMuroDusoMedianera1Reh},
    {"UMUROADI2", "ParticionMedianeraMax", &R::RMuroDusoMedianera2Reh},
    {"UMUROPI", "ParticionesIntMaxV", &R::RMuroInteriorMUso1Reh},
    {"UMUROPI2", "ParticionesIntMaxV", &R::RMuroInteriorMUso2Reh},
    {"UMUROPID", "ParticionesDUsoMax", &R::RMuroInteriorDUso1Reh},
    {"UMUROPID2", "ParticionesDUsoMax", &R::RMuroInteriorDUso2Reh},
};

// The rows of the page: the five types, then group 1's six and group 2's six.
const std::array<FilaElemento, 17>& TodasLasFilas() {
  static const auto filas = FilasDePagina<17>(kOtros, kTipos);
  return filas;
}


}  // namespace

std::span<const TipoExterior> TiposExteriores() { return kTipos; }
std::span<const Orientacion> Orientaciones() { return kOrientaciones; }
std::string EditArea(const Orientacion& o, int tipo) { return std::string("AMURO") + o.sufijo + std::to_string(tipo); }
std::string EditFuera(const Orientacion& o, int tipo) { return EditArea(o, tipo) + "Var"; }
std::span<const FilaOtroMuro> FilasOtrosMuros() { return kOtros; }
std::span<const GrupoOtrosMuros> GruposOtrosMuros() { return kGrupos; }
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

  v.visibles["PUDefectoMurosExistentes"] = d.ModoTrabajo != "Nuevo";
  MostrarLimites(v, kLimites, limites);
  // A family read without types (-1) still shows its first type: its count reads 1.
  v.indices["CBMurosTipo"] = std::max(c.MurosExt, 0);
  v.indices["CBColorMuro"] = c.NColorMurosExt;
  v.indices["CBMurosOtrosTipo"] = std::max(c.MurosOtros, 0);

  // Exterior types: constructions and areas, every type; boxes of the types in use.
  for (std::size_t n = 0; n < std::size(kTipos); ++n) {
    const TipoExterior& t = kTipos[n];
    if (n > 0) v.visibles[t.grupo] = TipoEnUso(n, c.MurosExt);
    MostrarConstruccion(v, e, t.fila);
    for (const Orientacion& o : kOrientaciones) {
      const int tipo = static_cast<int>(n) + 1;
      v.Numero(EditArea(o, tipo), (z.*o.total)[n], 1);
      if (o.fuera != nullptr) v.Numero(EditFuera(o, tipo), (z.*o.fuera)[n], 1);
    }
  }

  // Other walls, both groups.
  v.visibles[kGrupos[1].grupo] = c.MurosOtros >= 1;
  for (std::size_t g = 0; g < 2; ++g) {
    const GrupoOtrosMuros& gr = kGrupos[g];
    MostrarFilasOtros(v, e, kOtros, g);
    v.Numero(gr.profundidad, c.Profundidad_muro_enterrado_m[g], 1);
    v.indices[gr.nivel] = c.Renovacion_Otro_Local[g];
    v.indices[gr.orientacion] = c.Orientacion_Otro_Local[g];

    // Equivalent U values: the wall to the unconditioned space as the engine
    // uses it; the wall to the ground from the values as shown.
    const FilaOtroMuro& terreno = kOtros[2];
    const float uLocal =
        termico::UNoHabitable(e, g == 0 ? termico::ParticionNoHabitable::Muro1 : termico::ParticionNoHabitable::Muro2)
            .equivalente;
    const float uTerreno = FunBas->CalcularUMuroTerreno(v.Mostrado(terreno.filas[g].u), v.Mostrado(gr.profundidad));
    MostrarUCalculada(v, gr.uLocal, uLocal);
    MostrarUCalculada(v, gr.uTerreno, uTerreno);
  }

  ColorearLimites(v, kComprobaciones, limites, d, z);
  MostrarCasillas(v, "Muros", TodasLasFilas(), d, z);
  return v;
}

// --- Stores ----------------------------------------------------------------------------

namespace {

void GuardarProfundidad(Formulario& f, const std::string& edit, float& campo) {
  // A buried wall has a depth: what shows as 0 is refused, as its box says.
  if (const auto v = f.Tecleado(edit, "ProfundidadMuro", 1, entrada::Magnitud::Positiva)) campo = *v;
}

// An exterior wall's area of one orientation, and its part outside the
// facade's first plane; an area that would make a facade the building's
// volume cannot hold is refused, both edits showing what is kept.
void GuardarAreaFachada(Formulario& f, Edificio& e, const Orientacion& o, int orientacion, std::size_t n, int tipo,
                        AvisoPocoHabitual& aviso) {
  Recinto& z = *e.GetRecinto(0);
  const std::string total = EditArea(o, tipo);
  std::optional<float> t;
  float p = 0.0f;
  if (o.fuera == nullptr) {
    t = f.Tecleado(total, rangos::kClaveArea, 1);
  } else {
    const auto par = ResolverParDeAreas(f, total, EditFuera(o, tipo), (z.*o.total)[n], (z.*o.fuera)[n],
                                        "El área total es inferior al área fuera del 1º plano de fachada",
                                        "Atención. Se pone como área 1º plano la nueva área total");
    t = par.first;
    p = par.second;
  }
  if (!t) return;
  const float antes = (z.*o.total)[n];
  if (*t > antes && (FachadaNoCabe(e, orientacion, FachadaCon(e, orientacion, (z.*o.total)[n], *t),
                                   f.Rotulo(total), TextoNumero(antes, 1) + " m²") ||
                     NoCabeEnElSuelo(
                         e, [&] { (z.*o.total)[n] = *t; }, [&] { (z.*o.total)[n] = antes; }, f.Rotulo(total),
                         TextoNumero(antes, 1) + " m²"))) {
    f.Escribir(total, TextoNumero(antes, 1));
    if (o.fuera != nullptr) f.Escribir(EditFuera(o, tipo), TextoNumero((z.*o.fuera)[n], 1));
    return;
  }
  CambiarEnSitio(e, z, o.total, n, *t);
  if (o.fuera != nullptr) CambiarEnSitio(e, z, o.fuera, n, p);
  aviso.Tomado(e, f.Rotulo(total));
}

}  // namespace

void GuardarU(Formulario& f, Edificio& e) {
  Construccion c = e.GetConstruccion();
  for (std::size_t n = 0; n < std::size(kTipos); ++n)
    if (TipoEnUso(n, c.MurosExt)) editor::GuardarU(f, e, kTipos[n].fila.u, kTipos[n].fila.clave);
  for (std::size_t g = 0; g < 2; ++g) {
    if (g == 1 && c.MurosOtros < 1) break;
    GuardarUFilasOtros(f, e, kOtros, g);
    GuardarProfundidad(f, kGrupos[g].profundidad, c.Profundidad_muro_enterrado_m[g]);
    if (const int nivel = f.Indice(kGrupos[g].nivel); nivel >= 0) c.Renovacion_Otro_Local[g] = nivel;
  }
  e.SetConstruccion(c);
}

void GuardarAreas(Formulario& f, Edificio& e) {
  const Construccion c = e.GetConstruccion();
  AvisoPocoHabitual aviso(e);
  GuardarMarcas(f, e, TodasLasFilas());
  for (std::size_t n = 0; n < std::size(kTipos); ++n) {
    if (!TipoEnUso(n, c.MurosExt)) continue;
    const int tipo = static_cast<int>(n) + 1;
    for (std::size_t k = 0; k < std::size(kOrientaciones); ++k) {
      const Orientacion& o = kOrientaciones[k];
      GuardarAreaFachada(f, e, o, static_cast<int>(k), n, tipo, aviso);
    }
  }
  for (std::size_t g = 0; g < 2; ++g) {
    if (g == 1 && c.MurosOtros < 1) break;
    GuardarAreasFilasOtros(f, e, kOtros, g, &aviso);
  }
}

// --- Selectors ------------------------------------------------------------------------------

void CambiarTipos(Edificio& e, int tipos, int color) {
  if (tipos < 0 || color < 0) return;
  Construccion c = e.GetConstruccion();
  c.MurosExt = tipos;
  c.NColorMurosExt = color;
  e.SetConstruccion(c);
  Recinto& z = *e.GetRecinto(0);
  for (std::size_t n = 1; n < std::size(kTipos); ++n) {
    if (TipoEnUso(n, tipos)) continue;
    for (const Orientacion& o : kOrientaciones) {
      CambiarEnSitio(e, z, o.total, n, 0.0f);
      if (o.fuera != nullptr) CambiarEnSitio(e, z, o.fuera, n, 0.0f);
    }
    VaciarElemento(e, kTipos[n].fila.clave);
  }
}

void CambiarOtros(Edificio& e, int grupos, int orientacion1, int orientacion2) {
  if (grupos < 0) return;
  Construccion c = e.GetConstruccion();
  c.MurosOtros = grupos;
  if (orientacion1 >= 0) c.Orientacion_Otro_Local[0] = orientacion1;
  if (grupos >= 1) {
    if (orientacion2 >= 0) c.Orientacion_Otro_Local[1] = orientacion2;
  } else {
    AnularAreasGrupo2(e, kOtros);
    c.Profundidad_muro_enterrado_m[1] = 1;
    c.Renovacion_Otro_Local[1] = 0;
    c.Orientacion_Otro_Local[1] = 0;
    for (const char* clave : {"MuroTerr2", "MuroOtro5", "MuroOtro6", "MuroOtro9", "MuroOtro7", "MuroExt7"})
      VaciarElemento(e, clave);
  }
  e.SetConstruccion(c);
}

void CambiarNivel(Edificio& e, int grupo, int nivel) {
  CambiarNivelGrupo(e, &Construccion::Renovacion_Otro_Local, grupo, nivel);
}

}  // namespace editor::muros
