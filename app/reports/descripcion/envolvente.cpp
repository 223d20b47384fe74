// Chapters "Muros", "Cubiertas", "Suelos" and "Puentes termicos".
//
// Every block is gated on the active building: where it lacks the element,
// the block writes nothing in any list, whatever buildings A and B hold.
// Only the interior partitions are compared in every case (those of the
// other roofs within their group's gate).

#include <array>
#include <utility>
#include <vector>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/reports/descripcion/capitulos.h"

namespace descripcion {

namespace {

using Areas2 = std::array<float, 2> Recinto::*;
using Areas3 = std::array<float, 3> Recinto::*;
using Areas5 = std::array<float, 5> Recinto::*;

// A number of zone 0 of the three buildings.
template <typename Campo>
void NumeroZona(Bloque& b, const Entrada& en, const char* etiqueta, Campo campo, int k, const char* unidad) {
  const auto i = static_cast<std::size_t>(k);
  b.Numero(etiqueta, (en.A.zona.*campo)[i], (en.B.zona.*campo)[i], (en.D.zona.*campo)[i], unidad, 2, "0");
}

template <typename Campo>
float Area(const Entrada& en, Campo campo, int k) {
  return (en.D.zona.*campo)[static_cast<std::size_t>(k)];
}

// The option text of a code of each building.
template <typename Leer>
void Opcion(Bloque& b, const Entrada& en, const char* etiqueta, const char* lista, Leer leer) {
  b.Texto(etiqueta, NombreOpcionHueco(leer(en.A), 0, lista), NombreOpcionHueco(leer(en.B), 0, lista),
          NombreOpcionHueco(leer(en.D), 0, lista), "");
}

float SumaU(const Entrada& en, const char* tipo) {
  return en.A.Composicion(tipo).U + en.B.Composicion(tipo).U + en.D.Composicion(tipo).U;
}

// --- Walls -----------------------------------------------------------------

const std::array<std::pair<const char*, Areas5>, 11> kAreasMuro = {{
    {"        Superficie Total N", &Recinto::Muro_ext_norte_m2},
    {"        Superficie Total O", &Recinto::Muro_ext_oeste_m2},
    {"              Superficie fuera 1 plano O", &Recinto::Muro_ext_Var_oeste_m2},
    {"        Superficie Total SO", &Recinto::Muro_ext_sur_oeste_m2},
    {"              Superficie fuera 1 plano SO", &Recinto::Muro_ext_Var_sur_oeste_m2},
    {"        Superficie Total S", &Recinto::Muro_ext_sur_m2},
    {"              Superficie fuera 1 plano S", &Recinto::Muro_ext_Var_sur_m2},
    {"        Superficie Total SE", &Recinto::Muro_ext_sur_este_m2},
    {"              Superficie fuera 1 plano SE", &Recinto::Muro_ext_Var_sur_este_m2},
    {"        Superficie Total E", &Recinto::Muro_ext_este_m2},
    {"              Superficie fuera 1 plano E", &Recinto::Muro_ext_Var_este_m2},
}};

constexpr const char* kMurosExt[5] = {"MuroExt1", "MuroExt2", "MuroExt3", "MuroExt4", "MuroExt5"};

float AreaMuroExt(const Entrada& en, int k) {
  float s = 0.0f;
  for (const auto& [etiqueta, campo] : kAreasMuro) s += Area(en, campo, k);
  return s;
}

// --- Roofs and floors ------------------------------------------------------

struct AreasInclinadas {
  const char* etiquetaSol;
  const char* etiquetaSombra;
  Areas3 sol;
  Areas3 sombra;
};
const std::array<AreasInclinadas, 6> kCubiertaInclinada = {{
    {"        Superficie Total N", "            Superficie Sombra N", &Recinto::Cubierta_incl_norte_m2,
     &Recinto::Cubierta_incl_norte_Sombra_m2},
    {"        Superficie Total O", "            Superficie Sombra O", &Recinto::Cubierta_incl_oeste_m2,
     &Recinto::Cubierta_incl_oeste_Sombra_m2},
    {"        Superficie Total SO", "            Superficie Sombra SO", &Recinto::Cubierta_incl_sur_oeste_m2,
     &Recinto::Cubierta_incl_sur_oeste_Sombra_m2},
    {"        Superficie Total S", "            Superficie Sombra S", &Recinto::Cubierta_incl_sur_m2,
     &Recinto::Cubierta_incl_sur_Sombra_m2},
    {"        Superficie Total SE", "            Superficie Sombra SE", &Recinto::Cubierta_incl_sur_este_m2,
     &Recinto::Cubierta_incl_sur_este_Sombra_m2},
    {"        Superficie Total E", "            Superficie Sombra E", &Recinto::Cubierta_incl_este_m2,
     &Recinto::Cubierta_incl_este_Sombra_m2},
}};

constexpr const char* kCubiertasHz[3] = {"TechoExt1", "TechoExt2", "TechoExt3"};
constexpr const char* kCubiertasIncl[3] = {"TechoInc1", "TechoInc2", "TechoInc3"};

constexpr const char* kSuelosTerreno[3] = {"SueloTerr1", "SueloTerr2", "SueloTerr3"};

constexpr const char* kU = "        Coef. Transf. Calor";
constexpr const char* kNombre = "        Composición cerramiento";

float AreaCubiertaInclinada(const Entrada& en, int k) {
  float s = 0.0f;
  for (const AreasInclinadas& o : kCubiertaInclinada) s += Area(en, o.sol, k) + Area(en, o.sombra, k);
  return s;
}

// The block protocol: a new heading, and when the gate holds the heading
// into D; returns the gate.
bool AbrirBloque(Bloque& b, std::string titulo, float puerta) {
  b.Empezar(std::move(titulo));
  if (!(puerta > 0.0f)) return false;
  b.e.LineaD(b.Titulo());
  return true;
}

std::string Numerado(const char* titulo, int k) { return titulo + std::string(1, static_cast<char>('1' + k)) + " : "; }

// --- Groups of other walls, roofs and floors --------------------------------

// One element of a group: its area line (and perimeter line), then the
// construction lines of its element type in group 1 or 2.
struct Elemento {
  const char* etiquetaArea;
  Areas2 area;
  std::array<const char*, 2> tipo;
  const char* etiquetaU = kU;
  const char* etiquetaNombre = kNombre;
  const char* etiquetaPerimetro = nullptr;
  Areas2 perimetro = nullptr;
};

// A sub-block, written when the active building has the area of one of its
// elements: its sub-heading into D, its elements, and for a non-habitable
// space the air tightness line.
struct Subbloque {
  const char* subtitulo;
  std::vector<Elemento> elementos;
  bool estanqueidad = false;
};

struct Particion {
  std::array<const char*, 2> tipo;
  const char* etiquetaU;
  const char* etiquetaNombre;
};

struct GrupoOtros {
  const char* titulo;
  std::vector<Subbloque> subbloques;
  std::array<int, 2> Construccion::*renovacion;
  Particion pi, pid;
  // The group's gate covers all its lines (roofs) or only its heading.
  bool puertaCubreElGrupo;
};

void Grupos(Bloque& b, const Entrada& en, const GrupoOtros& grupo) {
  for (int g = 0; g < 2; ++g) {
    const auto i = static_cast<std::size_t>(g);
    float puerta = SumaU(en, grupo.pi.tipo[i]) + SumaU(en, grupo.pid.tipo[i]);
    for (const Subbloque& s : grupo.subbloques)
      for (const Elemento& el : s.elementos) puerta += Area(en, el.area, g);
    if (!AbrirBloque(b, Numerado(grupo.titulo, g), puerta) && grupo.puertaCubreElGrupo) continue;
    for (const Subbloque& s : grupo.subbloques) {
      float area = 0.0f;
      for (const Elemento& el : s.elementos) area += Area(en, el.area, g);
      if (!(area > 0.0f)) continue;
      b.e.LineaD(s.subtitulo);
      for (const Elemento& el : s.elementos) {
        NumeroZona(b, en, el.etiquetaArea, el.area, g, " m2");
        if (el.perimetro) NumeroZona(b, en, el.etiquetaPerimetro, el.perimetro, g, " m");
        LineasConstruccion(b, en, el.tipo[i], el.etiquetaU, el.etiquetaNombre);
      }
      if (s.estanqueidad)
        Opcion(b, en, "        Nivel estanqueidad No hab/Ext", "renov/h",
               [&](const DatosEdificio& x) { return (x.construccion.*grupo.renovacion)[i]; });
    }
    LineasParticion(b, en, grupo.pi.tipo[i], grupo.pi.etiquetaU, grupo.pi.etiquetaNombre);
    LineasParticion(b, en, grupo.pid.tipo[i], grupo.pid.etiquetaU, grupo.pid.etiquetaNombre);
  }
}

const GrupoOtros& OtrosMuros() {
  static const GrupoOtros grupo{
      "Otros muros ",
      {{"     Muro a local no habitable :",
        {{"        Área Habitable/No habitable",
          &Recinto::Muro_otro_local_m2,
          {"MuroOtro3", "MuroOtro7"},
          "        Coef. Transf. Calor Hab/No hab",
          "        Composición cerramiento Hab/No hab"},
         {"        Área No Habitable/Exterior",
          &Recinto::Muro_otro_local_ext_m2,
          {"MuroExt6", "MuroExt7"},
          "        Coef. Transf. Calor No hab/Ext",
          "        Composición cerramiento No hab/Ext"}},
        true},
       {"     Muro al terreno :",
        {{"        Área muro enterrado",
          &Recinto::Muro_al_terreno_m2,
          {"MuroTerr1", "MuroTerr2"},
          "        Coef. Transf. Calor muro enterrado",
          "        Composición cerramiento muro enterrado"}}},
       {"     Muro medianera :",
        {{"        Área muro medianera",
          &Recinto::Muro_adiabatico_m2,
          {"MuroOtro1", "MuroOtro5"},
          "        Coef. Transf. Calor muro medianera",
          "        Composición cerramiento muro medianera"}}}},
      &Construccion::Renovacion_Otro_Local,
      {{"MuroOtro2", "MuroOtro6"}, "        Coef. Transf. Calor muro PI", "        Composición cerramiento muro PI"},
      {{"MuroOtro8", "MuroOtro9"}, "        Coef. Transf. Calor muro PID", "        Composición cerramiento muro PID"},
      false};
  return grupo;
}

const GrupoOtros& OtrasCubiertas() {
  static const GrupoOtros grupo{
      "Otros cubiertas ",
      {{"     Cubierta a local no habitable :",
        {{"        Área Habitable/Buhardilla", &Recinto::Cubierta_techo_ventilado_m2, {"TechoVent1", "TechoVent3"}},
         {"        Área Buhardilla/Exterior", &Recinto::Cubierta_buhardilla_ext_m2, {"TechoVent2", "TechoVent4"}}},
        true},
       {"     Cubierta enterrada (ajardinada) :",
        {{"        Área cubierta enterrada", &Recinto::Cubierta_terreno_m2, {"TechoTerr1", "TechoTerr2"}}}},
       {"     Cubierta medianera :",
        {{"        Área cubierta medianera", &Recinto::Cubierta_adiabatico_m2, {"TechoOtro1", "TechoOtro2"}}}}},
      &Construccion::Renovacion_Buhardilla,
      {{"TechoInt1", "TechoInt2"}, "        Coef. Transf. Calor PI", "        Composición cerramiento PI"},
      {{"TechoInt3", "TechoInt4"}, "        Coef. Transf. Calor PID", "        Composición cerramiento PID"},
      true};
  return grupo;
}

const GrupoOtros& OtrosSuelos() {
  static const GrupoOtros grupo{
      "Otros suelos ",
      {{"     Suelo a local no habitable :",
        {{"        Área Habitable/Garaje", &Recinto::Suelo_otro_local_m2, {"SueloVent1", "SueloVent3"}},
         {"        Área Garaje/Exterior", &Recinto::Suelo_otro_local_ext_m2, {"MuroExt8", "MuroExt9"}}},
        true},
       {"     Suelo a vacío sanitario :",
        {{"        Área suelo a vacío sanitario",
          &Recinto::Suelo_vacio_sanitario_m2,
          {"SueloOtro1", "SueloOtro3"},
          kU,
          kNombre,
          "        Perímetro suelo a vacío sanitario",
          &Recinto::Perimetro_Ext_Vacio_Sanitario_m}}},
       {"     Suelo al exterior :",
        {{"        Área suelo exterior", &Recinto::Suelo_ext_m2, {"SueloExt1", "SueloExt2"}}}},
       {"     Suelo a medianera :",
        {{"        Área suelo medianera", &Recinto::Suelo_adiabatico_m2, {"SueloOtro2", "SueloOtro4"}}}}},
      &Construccion::Renovacion_Otro_Local_suelo,
      {{"SueloInt1", "SueloInt2"}, "        Coef. Transf. Calor suelo PI", "        Composición cerramiento suelo PI"},
      {{"SueloInt3", "SueloInt4"},
       "        Coef. Transf. Calor suelo PID",
       "        Composición cerramiento suelo PID"},
      false};
  return grupo;
}

}  // namespace

Lineas CapituloMuros(const Entrada& en) {
  Escritor e;
  Bloque b(e);

  float total = 0.0f;
  for (int k = 0; k < 5; ++k) total += AreaMuroExt(en, k);
  if (AbrirBloque(b, "Muros exteriores : ", total))
    Opcion(b, en, "        Color muros exteriores", "Color",
           [](const DatosEdificio& x) { return x.construccion.NColorMurosExt; });

  for (int k = 0; k < 5; ++k) {
    if (!AbrirBloque(b, Numerado("Muro Exterior ", k), AreaMuroExt(en, k))) continue;
    for (const auto& [etiqueta, campo] : kAreasMuro) NumeroZona(b, en, etiqueta, campo, k, " m2");
    LineasConstruccion(b, en, kMurosExt[k], kU, kNombre);
  }

  Grupos(b, en, OtrosMuros());
  return e.lineas;
}

Lineas CapituloCubiertas(const Entrada& en) {
  Escritor e;
  Bloque b(e);

  float exteriores = 0.0f;
  for (int k = 0; k < 3; ++k)
    exteriores += Area(en, &Recinto::Cubierta_horiz_sol_m2, k) + Area(en, &Recinto::Cubierta_horiz_sombra_m2, k);
  for (int k = 0; k < 3; ++k) exteriores += AreaCubiertaInclinada(en, k);
  if (AbrirBloque(b, "Cubiertas exteriores : ", exteriores))
    Opcion(b, en, "        Color cubiertas exteriores", "Color",
           [](const DatosEdificio& x) { return x.construccion.NColorCubiertasExt; });

  for (int k = 0; k < 3; ++k) {
    const float puerta = Area(en, &Recinto::Cubierta_horiz_sol_m2, k) + Area(en, &Recinto::Cubierta_horiz_sombra_m2, k);
    if (!AbrirBloque(b, Numerado("Cubierta Hz. Exterior ", k), puerta)) continue;
    NumeroZona(b, en, "        Superficie Total", &Recinto::Cubierta_horiz_sol_m2, k, " m2");
    NumeroZona(b, en, "             Superficie Sombra", &Recinto::Cubierta_horiz_sombra_m2, k, " m2");
    LineasConstruccion(b, en, kCubiertasHz[k], kU, kNombre);
  }

  for (int k = 0; k < 3; ++k) {
    if (!AbrirBloque(b, Numerado("Cubierta Incl. Exterior ", k), AreaCubiertaInclinada(en, k))) continue;
    for (const AreasInclinadas& o : kCubiertaInclinada) {
      NumeroZona(b, en, o.etiquetaSol, o.sol, k, " m2");
      NumeroZona(b, en, o.etiquetaSombra, o.sombra, k, " m2");
    }
    LineasConstruccion(b, en, kCubiertasIncl[k], kU, kNombre);
  }

  Grupos(b, en, OtrasCubiertas());
  return e.lineas;
}

Lineas CapituloSuelos(const Entrada& en) {
  Escritor e;
  Bloque b(e);

  for (int k = 0; k < 3; ++k) {
    if (!AbrirBloque(b, Numerado("Suelo Terreno ", k), Area(en, &Recinto::Suelo_al_terreno_m2, k))) continue;
    const auto i = static_cast<std::size_t>(k);
    const Construccion &a = en.A.construccion, &bb = en.B.construccion, &d = en.D.construccion;
    NumeroZona(b, en, "        Superficie Suelo", &Recinto::Suelo_al_terreno_m2, k, " m2");
    b.Numero("        Profundidad Suelo", a.Profundidad_suelo_enterrado_m[i], bb.Profundidad_suelo_enterrado_m[i],
             d.Profundidad_suelo_enterrado_m[i], " m", 2, "0");
    NumeroZona(b, en, "        Perímetro Suelo", &Recinto::Perimetro_Ext_Suelo_Terreno_m, k, " m");
    LineasConstruccion(b, en, kSuelosTerreno[k], kU, kNombre);
    auto aislamiento = [i](const Construccion& c) {
      return basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, c.Tipo_aislamiento_suelo[i]);
    };
    b.Texto("        Tipo Aislamiento Suelo", aislamiento(a), aislamiento(bb), aislamiento(d), "");
    b.Numero("        Anchura aislamiento perimetral", a.D_Longitud_aislamiento_m[i], bb.D_Longitud_aislamiento_m[i],
             d.D_Longitud_aislamiento_m[i], " m", 2, "0");
    b.Numero("        Resistencia aislamiento perimetral", a.Ra_Resitencia_aislante_m2K_W[i],
             bb.Ra_Resitencia_aislante_m2K_W[i], d.Ra_Resitencia_aislante_m2K_W[i], " m2K/W", 2, "0");
  }

  Grupos(b, en, OtrosSuelos());
  return e.lineas;
}

Lineas CapituloPuentesTermicos(const Entrada& en) {
  struct Linea {
    const char* etiqueta;
    float Construccion::*campo;
    int decimales;
    const char* unidad;
  };
  static constexpr Linea kLineas[] = {
      {"        Longitud puentes forjados", &Construccion::Perimetro_forjados, 0, " m"},
      {"        Pérdida lineal puentes forjados", &Construccion::U_L_Puentes_forjados, 2, " W/mK"},
      {"        Longitud puentes cubiertas", &Construccion::Perimetro_cubiertas, 0, " m"},
      {"        Pérdida lineal puentes cubiertas", &Construccion::U_L_Puentes_cubiertas, 2, " W/mK"},
      {"        Longitud puentes suelo exterior", &Construccion::Perimetro_suelo_ext, 0, " m"},
      {"        Pérdida lineal puentes suelo exterior", &Construccion::U_L_Puentes_suelo_exterior, 2, " W/mK"},
      {"        Longitud puentes esquinas verticales", &Construccion::Longitud_esquinas_sal_menos_ent, 0, " m"},
      {"        Pérdida lineal puentes esquinas verticales", &Construccion::U_L_Puentes_esquina_saliente, 2, " W/mK"},
      {"        Longitud puentes huecos", &Construccion::Perimetro_huecos, 0, " m"},
      {"        Pérdida lineal puentes huecos", &Construccion::U_L_Puentes_ventanas, 2, " W/mK"},
      {"        Longitud puentes suelo terreno", &Construccion::Perimetro_suelo_terreno, 0, " m"},
      {"        Pérdida lineal puentes suelo terreno", &Construccion::U_L_Puentes_suelo_terreno, 2, " W/mK"},
      {"        Longitud puentes pilares N", &Construccion::Long_pilares_Norte, 0, " m"},
      {"        Longitud puentes pilares O", &Construccion::Long_pilares_Oeste, 0, " m"},
      {"        Longitud puentes pilares SO", &Construccion::Long_pilares_SurOeste, 0, " m"},
      {"        Longitud puentes pilares S", &Construccion::Long_pilares_Sur, 0, " m"},
      {"        Longitud puentes pilares SE", &Construccion::Long_pilares_SurEste, 0, " m"},
      {"        Longitud puentes pilares E", &Construccion::Long_pilares_Este, 0, " m"},
  };
  static constexpr Linea kPilares[] = {
      {"        Pérdida lineal puentes pilares", &Construccion::U_L_Puentes_pilares, 2, " W/mK"},
      {"        Anchura pilar", &Construccion::Anchura_pilar, 2, " m"},
      {"        Espesor forjados", &Construccion::Espesor_forjado, 2, " m"},
  };

  Escritor e;
  Bloque b(e, "Puentes Térmicos : ");
  e.LineaD(b.Titulo());
  const auto escribir = [&](const Linea& l) {
    b.Numero(l.etiqueta, en.A.construccion.*l.campo, en.B.construccion.*l.campo, en.D.construccion.*l.campo, l.unidad,
             l.decimales, "0");
  };
  for (const Linea& l : kLineas) escribir(l);
  const Construccion& d = en.D.construccion;
  const float pilares = d.Long_pilares_Norte + d.Long_pilares_Oeste + d.Long_pilares_SurOeste + d.Long_pilares_Sur +
                        d.Long_pilares_SurEste + d.Long_pilares_Este;
  if (pilares > 0.0f)
    for (const Linea& l : kPilares) escribir(l);
  return e.lineas;
}

}  // namespace descripcion
