// Result files of the HE1 check, the U values the HE1 figures take, and
// the maximum U values of the envelope.

#include <cmath>
#include <functional>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento_interno.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

namespace cumplimiento {

// ---- Result files ----------------------------------------------------------------------

namespace {

const char* Base(FicheroHE1 f) {
  switch (f) {
    case FicheroHE1::ValorMaximo: return "ValorMaximo";
    case FicheroHE1::Condensacion: return "Condensacion";
    case FicheroHE1::PuentesTermicos: return "PuentesTermicos";
  }
  return "";
}

// "" for "Viejo", "R1" .. "R5" for the variants, "Referencia"; none for another name.
std::optional<std::string> Sufijo(std::string_view variante) {
  if (variante == "Viejo") return std::string();
  if (variante == "Referencia") return std::string("Referencia");
  if (variante.size() == 8 && variante.substr(0, 7) == "Mejora_" && variante[7] >= '1' && variante[7] <= '5')
    return std::string("R") + variante[7];
  return std::nullopt;
}

}  // namespace

std::string NombreFicheroCumplimiento(std::string_view variante, FicheroHE1 fichero) {
  const std::optional<std::string> s = Sufijo(variante);
  if (!s) return {};
  return std::string(Base(fichero)) + *s + ".xml";
}

std::vector<std::string> FicherosCumplimiento(std::string_view variante) {
  std::vector<std::string> f;
  for (FicheroHE1 x : {FicheroHE1::ValorMaximo, FicheroHE1::Condensacion, FicheroHE1::PuentesTermicos}) {
    std::string n = NombreFicheroCumplimiento(variante, x);
    if (!n.empty()) f.push_back(std::move(n));
  }
  return f;
}

std::filesystem::path RutaFicheroCumplimiento(std::string_view variante, FicheroHE1 fichero) {
  return rtl::RutaEscritura("\\database\\" + NombreFicheroCumplimiento(variante, fichero));
}

bool EsPlantillaDelPrograma(std::string_view nombre) { return nombre == "PuentesTermicos.xml"; }

// ---- U values of the HE1 figures ------------------------------------------------------------

UOpacosHE1 UOpacosDelCalculo(const BaseCalculo& b) {
  UOpacosHE1 u;
  u.MuroExt = {b.UCTE_MuroExt1, b.UCTE_MuroExt2, b.UCTE_MuroExt3, b.UCTE_MuroExt4, b.UCTE_MuroExt5};
  u.SueloTerr = {b.UCTE_SueloTerreno1, b.UCTE_SueloTerreno2, b.UCTE_SueloTerreno3};
  u.MuroTerr = {b.UCTE_MuroTerreno1, b.UCTE_MuroTerreno2};
  u.SueloExt = {b.UCTE_SueloExt1, b.UCTE_SueloExt2};
  u.TechoInc = {b.UCTE_CubiertaIncl1, b.UCTE_CubiertaIncl2, b.UCTE_CubiertaIncl3};
  u.TechoExt = {b.UCTE_CubiertaHz1, b.UCTE_CubiertaHz2, b.UCTE_CubiertaHz3};
  return u;
}

namespace {

// A construction's U as its page shows it.
float UComposicion(const Edificio& e, const std::string& nombre) {
  return rtl::ComoSeMuestra(e.GetComposicion(FunBas->IndiceTipoElemento(nombre))->U, 2);
}

}  // namespace

UOpacosHE1 UOpacosDeLasPaginas(const Edificio& e) {
  UOpacosHE1 u;
  for (std::size_t k = 0; k < 5; ++k) u.MuroExt[k] = UComposicion(e, "MuroExt" + std::to_string(k + 1));
  for (std::size_t k = 0; k < 2; ++k) u.SueloExt[k] = UComposicion(e, "SueloExt" + std::to_string(k + 1));
  for (std::size_t k = 0; k < 3; ++k) {
    u.TechoInc[k] = UComposicion(e, "TechoInc" + std::to_string(k + 1));
    u.TechoExt[k] = UComposicion(e, "TechoExt" + std::to_string(k + 1));
  }
  const BaseCalculo b = e.GetCalculo() != nullptr ? e.GetCalculo()->Base() : BaseCalculo{};
  const UOpacosHE1 calculo = UOpacosDelCalculo(b);
  for (std::size_t k = 0; k < 3; ++k) u.SueloTerr[k] = rtl::ComoSeMuestra(calculo.SueloTerr[k], 2);
  for (std::size_t k = 0; k < 2; ++k) u.MuroTerr[k] = rtl::ComoSeMuestra(calculo.MuroTerr[k], 2);
  return u;
}

std::optional<ResultadoLimitesHE1> LimitesHE1DeLasPaginas(const Edificio& e, std::string* error) {
  const DatosGenerales d = e.GetDatosGenerales();
  const LecturaTablasHE1 t = LeerTablasHE1(e.GetLocalizacion().ZonaClimatica, EsReformaHE1(d));
  if (t.error) {
    if (error) *error = t.error->texto;
    return std::nullopt;
  }
  return CalcularLimitesHE1(e, UOpacosDeLasPaginas(e), PermeabilidadOpacosHE1(d), t.tablas);
}

// ---- Maximum U values ------------------------------------------------------------------------

namespace interno {

std::string Texto(std::optional<float> v, int precision, int decimales) {
  if (!v || !std::isfinite(*v)) return "-";
  return rtl::FormatFixed(*v, precision, decimales);
}

namespace {

// The labels of the file's rows, header first.
constexpr const char* kCabecera[4] = {"Cerramientos y particiones interiores", "U proyecto (W/m2K)",
                                      "U máxima (W/m2K)", "Cumplimiento"};
struct Clase {
  const char* etiqueta;
  const char* limite;  // attribute of ValorMaximoU.xml
};
constexpr Clase kClases[13] = {
    {"Muros de fachada en contacto con el aire exterior", "MuroMax"},
    {"Suelos y muros en contacto con el terreno", "CerraTerrMax"},
    {"Particiones en contacto con espacios no habitables y suelos sobre cámara sanitaria", "ParticionMax"},
    {"Medianerías (muros, cubiertas y suelos)", "ParticionMedianeraMax"},
    {"Suelos en contacto con el aire exterior", "SueloExtMax"},
    {"Cubiertas en contacto con el aire exterior", "TechoExtMax"},
    {"Huecos y lucernarios", "HuecosMax"},
    {"Escaparates", "EscaparateMax"},
    {"Puertas", "PuertasMax"},
    {"Particiones interiores horizontales entre unidades del mismo uso", "ParticionesIntMaxHz"},
    {"Particiones interiores verticales entre unidades del mismo uso", "ParticionesIntMaxV"},
    {"Particiones interiores entre unidades de distinto uso", "ParticionesDUsoMax"},
    {"Permeabilidad al aire de huecos (m3/h m2)", "PermeabilidadMax"},
};

// An element type of rows 1 to 6: its row, the U of the last run, whether
// the first zone has it, and its renovation flag.
struct Elemento {
  int fila;
  float BaseCalculo::*u;
  std::function<bool(const Recinto&)> presente;
  int Recinto::*reh;
};

bool AlgunaPositiva(std::initializer_list<float> areas) {
  for (float a : areas)
    if (a > 0.0f) return true;
  return false;
}

std::vector<Elemento> ElementosEnvolvente() {
  using B = BaseCalculo;
  using R = Recinto;
  auto fachada = [](std::size_t k) {
    return [k](const R& z) {
      return AlgunaPositiva({z.Muro_ext_norte_m2[k], z.Muro_ext_oeste_m2[k], z.Muro_ext_sur_oeste_m2[k],
                             z.Muro_ext_sur_m2[k], z.Muro_ext_sur_este_m2[k], z.Muro_ext_este_m2[k]});
    };
  };
  auto inclinada = [](std::size_t k) {
    return [k](const R& z) {
      return AlgunaPositiva({z.Cubierta_incl_norte_m2[k], z.Cubierta_incl_oeste_m2[k],
                             z.Cubierta_incl_sur_oeste_m2[k], z.Cubierta_incl_sur_m2[k],
                             z.Cubierta_incl_sur_este_m2[k], z.Cubierta_incl_este_m2[k]});
    };
  };
  auto area = [](auto campo, std::size_t k) { return [campo, k](const R& z) { return (z.*campo)[k] > 0.0f; }; };
  return {
      {1, &B::UCTE_MuroExt1, fachada(0), &R::RMuroExt1Reh},
      {1, &B::UCTE_MuroExt2, fachada(1), &R::RMuroExt2Reh},
      {1, &B::UCTE_MuroExt3, fachada(2), &R::RMuroExt3Reh},
      {1, &B::UCTE_MuroExt4, fachada(3), &R::RMuroExt4Reh},
      {1, &B::UCTE_MuroExt5, fachada(4), &R::RMuroExt5Reh},
      {2, &B::UCTE_SueloTerreno1, area(&R::Suelo_al_terreno_m2, 0), &R::RSueloTerreno1Reh},
      {2, &B::UCTE_SueloTerreno2, area(&R::Suelo_al_terreno_m2, 1), &R::RSueloTerreno2Reh},
      {2, &B::UCTE_SueloTerreno3, area(&R::Suelo_al_terreno_m2, 2), &R::RSueloTerreno3Reh},
      {2, &B::UCTE_MuroTerreno1, area(&R::Muro_al_terreno_m2, 0), &R::RMuroTerreno1Reh},
      {2, &B::UCTE_MuroTerreno2, area(&R::Muro_al_terreno_m2, 1), &R::RMuroTerreno2Reh},
      // b·U of the partitions to unconditioned spaces; floors over a crawl space.
      {3, &B::UCTE_MuroOtroLocal1, area(&R::Muro_otro_local_m2, 0), &R::RMuroOLocal1Reh},
      {3, &B::UCTE_MuroOtroLocal2, area(&R::Muro_otro_local_m2, 1), &R::RMuroOLocal2Reh},
      {3, &B::UCTE_CubiertaBuhardilla1, area(&R::Cubierta_techo_ventilado_m2, 0), &R::RCubiertaOLocal1Reh},
      {3, &B::UCTE_CubiertaBuhardilla2, area(&R::Cubierta_techo_ventilado_m2, 1), &R::RCubiertaOLocal2Reh},
      {3, &B::UCTE_SueloOtroLocal1, area(&R::Suelo_otro_local_m2, 0), &R::RSueloOLocal1Reh},
      {3, &B::UCTE_SueloOtroLocal2, area(&R::Suelo_otro_local_m2, 1), &R::RSueloOLocal2Reh},
      {3, &B::UCTE_SueloVacioSanitario1, area(&R::Suelo_vacio_sanitario_m2, 0), &R::RSueloVacio1Reh},
      {3, &B::UCTE_SueloVacioSanitario2, area(&R::Suelo_vacio_sanitario_m2, 1), &R::RSueloVacio2Reh},
      {4, &B::UCTE_MuroAdiabatico1, area(&R::Muro_adiabatico_m2, 0), &R::RMuroDusoMedianera1Reh},
      {4, &B::UCTE_MuroAdiabatico2, area(&R::Muro_adiabatico_m2, 1), &R::RMuroDusoMedianera2Reh},
      {4, &B::UCTE_CubiertaAdiabatica1, area(&R::Cubierta_adiabatico_m2, 0), &R::RCubiertaDUsoMedianera1Reh},
      {4, &B::UCTE_CubiertaAdiabatica2, area(&R::Cubierta_adiabatico_m2, 1), &R::RCubiertaDUsoMedianera2Reh},
      {4, &B::UCTE_SueloAdiabatico1, area(&R::Suelo_adiabatico_m2, 0), &R::RSueloDUsoMedianera1Reh},
      {4, &B::UCTE_SueloAdiabatico2, area(&R::Suelo_adiabatico_m2, 1), &R::RSueloDUsoMedianera2Reh},
      {5, &B::UCTE_SueloExt1, area(&R::Suelo_ext_m2, 0), &R::RSueloExterior1Reh},
      {5, &B::UCTE_SueloExt2, area(&R::Suelo_ext_m2, 1), &R::RSueloExterior2Reh},
      {6, &B::UCTE_CubiertaHz1, area(&R::Cubierta_horiz_sol_m2, 0), &R::RCubiertaExt1Reh},
      {6, &B::UCTE_CubiertaHz2, area(&R::Cubierta_horiz_sol_m2, 1), &R::RCubiertaExt2Reh},
      {6, &B::UCTE_CubiertaHz3, area(&R::Cubierta_horiz_sol_m2, 2), &R::RCubiertaExt3Reh},
      {6, &B::UCTE_CubiertaIncl1, inclinada(0), &R::RCubiertaExtInc1Reh},
      {6, &B::UCTE_CubiertaIncl2, inclinada(1), &R::RCubiertaExtInc2Reh},
      {6, &B::UCTE_CubiertaIncl3, inclinada(2), &R::RCubiertaExtInc3Reh},
  };
}

// Interior partitions (rows 10 to 12): the U of the slot's construction.
struct Particion {
  int fila;
  const char* slot;
  int Recinto::*reh;
};
constexpr Particion kParticiones[] = {
    {10, "TechoInt1", &Recinto::RCubiertaInteriorMUso1Reh}, {10, "TechoInt2", &Recinto::RCubiertaInteriorMUso2Reh},
    {10, "SueloInt1", &Recinto::RSueloInteriorMUso1Reh},    {10, "SueloInt2", &Recinto::RSueloInteriorMUso2Reh},
    {11, "MuroOtro2", &Recinto::RMuroInteriorMUso1Reh},     {11, "MuroOtro6", &Recinto::RMuroInteriorMUso2Reh},
    {12, "MuroOtro8", &Recinto::RMuroInteriorDUso1Reh},     {12, "MuroOtro9", &Recinto::RMuroInteriorDUso2Reh},
    {12, "TechoInt3", &Recinto::RCubiertaInteriorDUso1Reh}, {12, "TechoInt4", &Recinto::RCubiertaInteriorDUso2Reh},
    {12, "SueloInt3", &Recinto::RSueloInteriorDUso1Reh},    {12, "SueloInt4", &Recinto::RSueloInteriorDUso2Reh},
};

}  // namespace

ValoresMaximos ComprobarValoresMaximos(const Edificio& e, const BaseCalculo& b, const DatosGenerales& d,
                                       const ValoresTabla& limites) {
  // Which element types take part: all of them when the section applies,
  // the renovated ones under a renovation ("NO"), none otherwise.
  const std::string A = basicas::SeccionHEAplica("HE1Klim", d.ModoTrabajo, d.Reforma);
  auto aplica = [&](int reh) { return A == "SI" || (A == "NO" && reh == 1); };

  std::array<float, 14> V{};
  if (e.NumRecintos() > 0) {
    const Recinto& z = *e.GetRecinto(0);
    for (const Elemento& el : ElementosEnvolvente()) {
      const float u = b.*el.u;
      float& v = V[static_cast<std::size_t>(el.fila)];
      if (el.presente(z) && aplica(z.*el.reh) && u > v) v = u;
    }
    for (const Particion& p : kParticiones) {
      const float u = e.GetComposicion(FunBas->IndiceTipoElemento(p.slot))->U;
      float& v = V[static_cast<std::size_t>(p.fila)];
      if (u > v && aplica(z.*p.reh)) v = u;
    }
  }
  // Window groups: windows and skylights, shop windows, doors; the
  // permeability of every group that is not a door.
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    if (!aplica(h.HuecoReh)) continue;
    const int k = h.Tipo_de_hueco;
    const int fila = k == 0 || k == 2 ? 7 : k == 3 ? 8 : k == 1 ? 9 : 0;
    if (fila != 0) {
      const float u = FunBas->CalcularUHueco(h, 0.0f, 0.0f);
      if (u > V[static_cast<std::size_t>(fila)]) V[static_cast<std::size_t>(fila)] = u;
    }
    if (k != 1 && h.Permeabilidad_Ventanas > V[13]) V[13] = h.Permeabilidad_Ventanas;
  }

  ValoresMaximos r;
  r.rejilla = RejillaVacia(14, 4);
  r.documento = XMLNode::createXMLTopNode("VALORMAXIMO");
  auto fila = [&](int i, const std::string& cerramiento, const std::string& u, const std::string& umax,
                  const std::string& cumplimiento) {
    XMLNode l = r.documento.addChild("L");
    l.addAttribute("CERRAMIENTO", cerramiento.c_str());
    l.addAttribute("UPROYECTO", u.c_str());
    l.addAttribute("UMAX", umax.c_str());
    l.addAttribute("CUMPLIMIENTO", cumplimiento.c_str());
    r.rejilla[static_cast<std::size_t>(i)] = {cerramiento, u, umax, cumplimiento};
  };
  fila(0, kCabecera[0], kCabecera[1], kCabecera[2], kCabecera[3]);
  for (int i = 1; i <= 13; ++i) {
    const Clase& c = kClases[i - 1];
    const float v = V[static_cast<std::size_t>(i)];
    const std::optional<float> L = limites.Valor(c.limite);
    // A limit the table lacks cannot be met.
    const bool cumple = L.has_value() && !(v > *L);
    if (!cumple) r.cumple = false;
    fila(i, c.etiqueta, v != 0.0f ? Texto(v, 5, 2) : "---", Texto(L, 5, 2), cumple ? "Cumple" : "No cumple");
  }
  return r;
}

}  // namespace interno

}  // namespace cumplimiento
