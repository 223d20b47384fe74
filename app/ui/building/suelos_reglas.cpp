#include "app/ui/building/suelos_reglas.h"

#include <algorithm>

#include "app/engine/termico/termico_particiones.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"

namespace editor::suelos {

namespace {

using R = Recinto;

constexpr TipoTerreno kTerreno[] = {
    {{"SueloTerr1", "USUELOTE1", "NombreSueloTerr1", "SBSueloTerr1", "CBSueloTerreno1", &R::RSueloTerreno1Reh,
      "SueloTerr"},
     "GBSuelosTipo1", "ASUELOTE1", "EPerimetroSueloTerreno", "Profundidad1", "D1", "Ra1", "LD1", "LRa1",
     "GBAislamiento", {"RBPeriferico", "RBContinuo", "RBSinAislamiento"}, "EUCTESueloTerreno"},
    {{"SueloTerr2", "USUELOTE12", "NombreSueloTerr2", "SBSueloTerr2", "CBSueloTerreno2", &R::RSueloTerreno2Reh,
      "SueloTerr"},
     "GBSuelosTipo2", "ASUELOTE12", "EPerimetroSueloTerreno2", "Profundidad12", "D12", "Ra12", "LD12", "LRa12",
     "GBAislamiento2", {"RBPeriferico2", "RBContinuo2", "RBSinAislamiento2"}, "EUCTESueloTerreno2"},
    {{"SueloTerr3", "USUELOTE13", "NombreSueloTerr3", "SBSueloTerr3", "CBSueloTerreno3", &R::RSueloTerreno3Reh,
      "SueloTerr"},
     "GBSuelosTipo3", "ASUELOTE13", "EPerimetroSueloTerreno3", "Profundidad13", "D13", "Ra13", "LD13", "LRa13",
     "GBAislamiento3", {"RBPeriferico3", "RBContinuo3", "RBSinAislamiento3"}, "EUCTESueloTerreno3"},
};

// In the order of the page and of the stores.
constexpr FilaOtroSuelo kOtros[] = {
    {"Exterior",
     {{{"SueloExt1", "USUELOEX1", "NombreSueloExt1", "SBSueloExt1", "CBSueloExterior1", &R::RSueloExterior1Reh,
        "SueloExt"},
       {"SueloExt2", "USUELOEX12", "NombreSueloExt2", "SBSueloExt2", "CBSueloExterior2", &R::RSueloExterior2Reh,
        "SueloExt"}}},
     {"ASUELOEX1", "ASUELOEX12"},
     &R::Suelo_ext_m2,
     "EUmaxCTESueloExterior"},
    {"Local acond/no hab.",
     {{{"SueloVent1", "USUELOOL1", "NombreSueloLN1", "SBSueloLN1", "CBSueloOLocal1", &R::RSueloOLocal1Reh,
        "SueloOtro"},
       {"SueloVent3", "USUELOOL12", "NombreSueloLN2", "SBSueloLN2", "CBSueloOLocal2", &R::RSueloOLocal2Reh,
        "SueloOtro"}}},
     {"ASUELOOL1", "ASUELOOL12"},
     &R::Suelo_otro_local_m2,
     "EUmaxCTESueloOLocal"},
    {"Local no hab./Exterior",
     {{{"MuroExt8", "USUELOOL3", "NombreSueloNE1", "SBSueloNE1", nullptr, nullptr, "SueloOtro"},
       {"MuroExt9", "USUELOOL32", "NombreSueloNE2", "SBSueloNE2", nullptr, nullptr, "SueloOtro"}}},
     {"ASUELOOL3", "ASUELOOL32"},
     &R::Suelo_otro_local_ext_m2,
     nullptr},
    {"Vacío sanitario",
     {{{"SueloOtro1", "USUELOOL2", "NombreSueloVSan1", "SBSueloVacioS1", "CBSueloVacio1", &R::RSueloVacio1Reh,
        "SueloVacio"},
       {"SueloOtro3", "USUELOOL22", "NombreSueloVSan2", "SBSueloVacioS2", "CBSueloVacio2", &R::RSueloVacio2Reh,
        "SueloVacio"}}},
     {"ASUELOOL2", "ASUELOOL22"},
     &R::Suelo_vacio_sanitario_m2,
     "EUmaxCTESueloVacio"},
    {"Medianeras",
     {{{"SueloOtro2", "USUELOADI", "NombreSueloMedianera1", "SBSueloMedianera1", "CBSueloDUsoMedianera1",
        &R::RSueloDUsoMedianera1Reh, "SueloAdi"},
       {"SueloOtro4", "USUELOADI2", "NombreSueloMedianera2", "SBSueloMedianera2", "CBSueloDUsoMedianera2",
        &R::RSueloDUsoMedianera2Reh, "SueloAdi"}}},
     {"ASUELOADI", "ASUELOADI2"},
     &R::Suelo_adiabatico_m2,
     "EUmaxCTESueloDUsoMedianera"},
    {"Partición mismo uso",
     {{{"SueloInt1", "USUELOPI", "NombreSueloPart1", "SBSueloPart1", "CBSueloInteriorMUso1",
        &R::RSueloInteriorMUso1Reh, "SueloInt"},
       {"SueloInt2", "USUELOPI2", "NombreSueloPart2", "SBSueloPart2", "CBSueloInteriorMUso2",
        &R::RSueloInteriorMUso2Reh, "SueloInt"}}},
     {nullptr, nullptr},
     nullptr,
     "EUmaxCTESueloInteriorMUso"},
    {"Partición distinto uso",
     {{{"SueloInt3", "USUELOPID", "NombreSueloPartD1", "SBSueloPartD1", "CBSueloInteriorDUso1",
        &R::RSueloInteriorDUso1Reh, "SueloInt"},
       {"SueloInt4", "USUELOPID2", "NombreSueloPartD2", "SBSueloPartD2", "CBSueloInteriorDUso2",
        &R::RSueloInteriorDUso2Reh, "SueloInt"}}},
     {nullptr, nullptr},
     nullptr,
     "EUmaxCTESueloInteriorDUso"},
};

constexpr GrupoOtrosSuelos kGrupos[] = {
    {"GBSuelosOtrosTipo1", "RGLNASuelo", "EPerimetroVacioSani", "EUCTESueloOLocal", "EUCTESueloVacio1"},
    {"GBSuelosOtrosTipo2", "RGLNASuelo2", "EPerimetroVacioSani2", "EUCTESueloOLocal2", "EUCTESueloVacio2"},
};

constexpr EditLimite kLimites[] = {
    {"EUmaxCTESueloTerreno", "CerraTerrMax"},
    {"EUmaxCTESueloOLocal", "ParticionMax"},
    {"EUmaxCTESueloVacio", "ParticionMax"},
    {"EUmaxCTESueloExterior", "SueloExtMax"},
    {"EUmaxCTESueloDUsoMedianera", "ParticionMedianeraMax"},
    {"EUmaxCTESueloInteriorMUso", "ParticionesIntMaxHz"},
    {"EUmaxCTESueloInteriorDUso", "ParticionesDUsoMax"},
};

constexpr ComprobacionU kComprobaciones[] = {
    {"EUCTESueloTerreno", "CerraTerrMax", &R::RSueloTerreno1Reh},
    {"EUCTESueloTerreno2", "CerraTerrMax", &R::RSueloTerreno2Reh},
    {"EUCTESueloTerreno3", "CerraTerrMax", &R::RSueloTerreno3Reh},
    {"EUCTESueloOLocal", "ParticionMax", &R::RSueloOLocal1Reh},
    {"EUCTESueloOLocal2", "ParticionMax", &R::RSueloOLocal2Reh},
    {"EUCTESueloVacio1", "ParticionMax", &R::RSueloVacio1Reh},
    {"EUCTESueloVacio2", "ParticionMax", &R::RSueloVacio2Reh},
    {"USUELOEX1", "SueloExtMax", &R::RSueloExterior1Reh},
    {"USUELOEX12", "SueloExtMax", &R::RSueloExterior2Reh},
    {"USUELOADI", "ParticionMedianeraMax", &R::RSueloDUsoMedianera1Reh},
    {"USUELOADI2", "ParticionMedianeraMax", &R::RSueloDUsoMedianera2Reh},
    {"USUELOPI", "ParticionesIntMaxHz", &R::RSueloInteriorMUso1Reh},
    {"USUELOPI2", "ParticionesIntMaxHz", &R::RSueloInteriorMUso2Reh},
    {"USUELOPID", "ParticionesDUsoMax", &R::RSueloInteriorDUso1Reh},
    {"USUELOPID2", "ParticionesDUsoMax", &R::RSueloInteriorDUso2Reh},
};

const std::array<FilaElemento, 17>& TodasLasFilas() {
  static const auto filas = FilasDePagina<17>(kOtros, kTerreno);
  return filas;
}

const FilaOtroSuelo& Fila(const char* titulo) {
  for (const FilaOtroSuelo& o : kOtros)
    if (std::string_view(o.titulo) == titulo) return o;
  return kOtros[0];
}

}  // namespace

std::span<const TipoTerreno> TiposTerreno() { return kTerreno; }
std::span<const FilaOtroSuelo> FilasOtrosSuelos() { return kOtros; }
std::span<const GrupoOtrosSuelos> GruposOtrosSuelos() { return kGrupos; }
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

  v.visibles["PUDefectoSuelosExistentes"] = d.ModoTrabajo != "Nuevo";
  MostrarLimites(v, kLimites, limites);
  // A family read without types (-1) still shows its first type: its count reads 1.
  v.indices["CBSuelosTipo"] = std::max(c.SuelosTerreno, 0);
  v.indices["CBSuelosOtrosTipo"] = std::max(c.SuelosOtros, 0);

  for (std::size_t n = 0; n < std::size(kTerreno); ++n) {
    const TipoTerreno& t = kTerreno[n];
    if (n > 0) v.visibles[t.grupo] = TipoEnUso(n, c.SuelosTerreno);
    MostrarConstruccion(v, e, t.fila);
    v.Numero(t.profundidad, c.Profundidad_suelo_enterrado_m[n], 1);
    v.Numero(t.d, c.D_Longitud_aislamiento_m[n], 1);
    v.Numero(t.ra, c.Ra_Resitencia_aislante_m2K_W[n], 2);
    const std::string& tipo = c.Tipo_aislamiento_suelo[n];
    for (std::size_t b = 0; b < kAislamientos.size(); ++b) v.marcas[t.botones[b]] = tipo == kAislamientos[b];
    // "Continuo" runs the whole floor: no width; without insulation neither.
    // Another text leaves them as they are.
    if (tipo == "Periferico" || tipo == "Continuo" || tipo == "SinAislamiento") {
      const bool ancho = tipo == "Periferico";
      const bool resistencia = tipo != "SinAislamiento";
      v.visibles[t.etiquetaD] = v.visibles[t.d] = ancho;
      v.visibles[t.etiquetaRa] = v.visibles[t.ra] = resistencia;
    }
    v.visibles[t.aislamiento] = c.Profundidad_suelo_enterrado_m[n] <= 0.5f;
    v.Numero(t.area, z.Suelo_al_terreno_m2[n], 1);
    v.Numero(t.perimetro, z.Perimetro_Ext_Suelo_Terreno_m[n], 1);
    MostrarUCalculada(v, t.uCte,
                      FunBas->CalcularUSolera(v.Mostrado(t.fila.u), v.Mostrado(t.area), v.Mostrado(t.perimetro),
                                              v.Mostrado(t.profundidad), tipo, v.Mostrado(t.d), v.Mostrado(t.ra)));
  }

  v.visibles[kGrupos[1].grupo] = c.SuelosOtros >= 1;
  const FilaOtroSuelo& vacio = Fila("Vacío sanitario");
  for (std::size_t g = 0; g < 2; ++g) {
    const GrupoOtrosSuelos& gr = kGrupos[g];
    MostrarFilasOtros(v, e, kOtros, g);
    v.Numero(gr.perimetroVacio, z.Perimetro_Ext_Vacio_Sanitario_m[g], 1);
    v.indices[gr.nivel] = c.Renovacion_Otro_Local_suelo[g];
    // The floor to the unconditioned space as the engine uses it.
    MostrarUCalculada(v, gr.uLocal,
                      termico::UNoHabitable(e, g == 0 ? termico::ParticionNoHabitable::Suelo1
                                                      : termico::ParticionNoHabitable::Suelo2)
                          .equivalente);
    MostrarUCalculada(v, gr.uVacio,
                      FunBas->CalcularUSueloVentilado(v.Mostrado(vacio.filas[g].u), v.Mostrado(vacio.area[g]),
                                                      v.Mostrado(gr.perimetroVacio)));
  }

  ColorearLimites(v, kComprobaciones, limites, d, z);
  MostrarCasillas(v, "Suelos", TodasLasFilas(), d, z);
  return v;
}

// --- Stores ----------------------------------------------------------------------------

namespace {

// The kind of the buttons of a ground type: the last one ticked; none keeps `tipo`.
void LeerAislamiento(Formulario& f, const TipoTerreno& t, std::string& tipo) {
  for (std::size_t b = 0; b < kAislamientos.size(); ++b)
    if (f.Marcada(t.botones[b])) tipo = kAislamientos[b];
}

}  // namespace

void GuardarU(Formulario& f, Edificio& e) {
  Construccion c = e.GetConstruccion();
  for (std::size_t n = 0; n < std::size(kTerreno); ++n) {
    if (!TipoEnUso(n, c.SuelosTerreno)) continue;
    const TipoTerreno& t = kTerreno[n];
    editor::GuardarU(f, e, t.fila.u, t.fila.clave);
    GuardarNumero(f, t.profundidad, "Long", 1, c.Profundidad_suelo_enterrado_m[n]);
    GuardarNumero(f, t.d, "Long", 1, c.D_Longitud_aislamiento_m[n]);
    GuardarNumero(f, t.ra, rangos::kClaveResistencia, 2, c.Ra_Resitencia_aislante_m2K_W[n]);
    LeerAislamiento(f, t, c.Tipo_aislamiento_suelo[n]);
  }
  for (std::size_t g = 0; g < 2; ++g) {
    if (g == 1 && c.SuelosOtros < 1) break;
    GuardarUFilasOtros(f, e, kOtros, g);
    if (const int nivel = f.Indice(kGrupos[g].nivel); nivel >= 0) c.Renovacion_Otro_Local_suelo[g] = nivel;
  }
  e.SetConstruccion(c);
}

void GuardarAreas(Formulario& f, Edificio& e) {
  GuardarMarcas(f, e, TodasLasFilas());
  const Construccion c = e.GetConstruccion();
  // Floors larger than the useful floor (a one-storey building's slab) are
  // taken, said once.
  AvisoPocoHabitual aviso(e);
  for (std::size_t n = 0; n < std::size(kTerreno); ++n) {
    if (!TipoEnUso(n, c.SuelosTerreno)) continue;
    GuardarArea(f, e, kTerreno[n].area, &R::Suelo_al_terreno_m2, n, "Area", &aviso);
    GuardarArea(f, e, kTerreno[n].perimetro, &R::Perimetro_Ext_Suelo_Terreno_m, n, "Long");
  }
  for (std::size_t g = 0; g < 2; ++g) {
    if (g == 1 && c.SuelosOtros < 1) break;
    for (const FilaOtroSuelo& o : kOtros) {
      if (o.area[g] == nullptr) continue;
      GuardarArea(f, e, o.area[g], o.campoArea, g, "Area", &aviso);
      if (o.campoArea == &R::Suelo_vacio_sanitario_m2)
        GuardarArea(f, e, kGrupos[g].perimetroVacio, &R::Perimetro_Ext_Vacio_Sanitario_m, g, "Long");
    }
  }
}

void GuardarAislamientos(Formulario& f, Edificio& e) {
  Construccion c = e.GetConstruccion();
  for (std::size_t n = 0; n < std::size(kTerreno); ++n) LeerAislamiento(f, kTerreno[n], c.Tipo_aislamiento_suelo[n]);
  e.SetConstruccion(c);
}

// --- Selectors ------------------------------------------------------------------------------

void CambiarTerreno(Edificio& e, int tipos) {
  if (tipos < 0 || tipos > 2) return;
  Construccion c = e.GetConstruccion();
  c.SuelosTerreno = tipos;
  Recinto& z = *e.GetRecinto(0);
  for (std::size_t n = 1; n < std::size(kTerreno); ++n) {
    if (TipoEnUso(n, tipos)) continue;
    VaciarElemento(e, kTerreno[n].fila.clave);
    c.Profundidad_suelo_enterrado_m[n] = 0;
    c.D_Longitud_aislamiento_m[n] = 0;
    c.Ra_Resitencia_aislante_m2K_W[n] = 0;
    c.Tipo_aislamiento_suelo[n] = "SinAislamiento";
    CambiarEnSitio(e, z, &R::Suelo_al_terreno_m2, n, 0.0f);
    CambiarEnSitio(e, z, &R::Perimetro_Ext_Suelo_Terreno_m, n, 0.0f);
  }
  e.SetConstruccion(c);
}

void CambiarOtros(Edificio& e, int tipos) {
  if (tipos < 0 || tipos > 1) return;
  Construccion c = e.GetConstruccion();
  c.SuelosOtros = tipos;
  if (tipos < 1) {
    c.Renovacion_Otro_Local_suelo[1] = 0;
    for (const char* clave : {"SueloExt2", "SueloVent3", "MuroExt9", "SueloOtro3", "SueloOtro4", "SueloInt2",
                              "SueloInt4"})
      VaciarElemento(e, clave);
    AnularAreasGrupo2(e, kOtros);
    CambiarEnSitio(e, *e.GetRecinto(0), &R::Perimetro_Ext_Vacio_Sanitario_m, 1, 0.0f);
  }
  e.SetConstruccion(c);
}

void CambiarNivel(Edificio& e, int grupo, int nivel) {
  CambiarNivelGrupo(e, &Construccion::Renovacion_Otro_Local_suelo, grupo, nivel);
}

}  // namespace editor::suelos
