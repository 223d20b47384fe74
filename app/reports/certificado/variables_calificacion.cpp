// The certificate's named variables: the rating by service, the letter
// bands of the rating scales, and the visits with their test lines.

#include <array>
#include <cmath>

#include "app/entry/funbas.h"
#include "app/reports/certificado/variables_interno.h"
#include "app/ui/results/reglas_resultados.h"

namespace variables {

// ---- Rating by service ----------------------------------------------------------------------

namespace {

using reglas_resultados::EscalaCalificacion;
using reglas_resultados::FiguraEscala;

// The figure over the locality's reference figure; `sinReferencia` when the
// reference is not above 0 (or not a number).
std::string Cociente(float valor, float referencia, const char* sinReferencia) {
  if (!(referencia > 0.0f)) return sinReferencia;
  return Fijo(static_cast<long double>(valor) / static_cast<long double>(referencia), 2);
}

FiguraEscala Figura(const Entradas& in, EscalaCalificacion e, bool emisiones) {
  return reglas_resultados::FiguraDeEscala(e, emisiones, in.bloque, in.Referencia(), in.Terciario(), in.datos.ModoTrabajo);
}

// The names of one rating (emissions or primary energy) and the locality's
// reference figures of heating, hot water and cooling.
struct NombresCalificacion {
  bool emisiones;
  const char *indiceCal, *letraCal, *indiceACS, *letraACS, *cifraCal, *cifraACS, *indiceRef, *letraRef, *total;
  float BaseCalculo::*refCal, BaseCalculo::*refACS, BaseCalculo::*refRef;
  const char* refSinReferencia;  // the cooling ratio without a reference figure
};

using B = BaseCalculo;
constexpr NombresCalificacion kCalificacionEmisiones = {
    true, "I_EMI_CAL_CO2", "W_EMI_CAL_CO2", "I__EMI_ACS_CO2", "W__EMI_ACS_CO2", "EMI_CAL_CO2", "EMI_ACS_CO2",
    "I__EMI_REF_CO2", "W__EMI_REF_CO2", "EMI_GL_CO2",
    &B::RefZonaEmisionesCalefaccion, &B::RefZonaEmisionesACS, &B::RefZonaEmisionesRefrigeracion, "( - )"};
constexpr NombresCalificacion kCalificacionPrimaria = {
    false, "I_PRIM_CAL", "W_PRIM_CAL", "I_PRIM_ACS", "W__PRIM_ACS", "PRIM_CAL", "PRIM_ACS",
    "I_PRIM_REF", "W_PRIM_REF", "PRIM_GL",
    &B::RefZonaCEPcalefaccion, &B::RefZonaCEPACS, &B::RefZonaCEPrefrigeracion, ""};

// The heating, hot-water and cooling ratios and letters of one rating, its
// heating and hot-water figures and its total; the cooling figure is
// appended by the caller, after both ratings.
void AnadirCalificacion(const Entradas& in, const NombresCalificacion& n, std::vector<VBLE>& lista) {
  const BaseCalculo& b = in.bloque;
  const FiguraEscala cal = Figura(in, EscalaCalificacion::Calefaccion, n.emisiones),
                     acs = Figura(in, EscalaCalificacion::ACS, n.emisiones),
                     ref = Figura(in, EscalaCalificacion::Refrigeracion, n.emisiones);
  auto letra = [](const FiguraEscala& f) { return f.dibujada ? f.letra : std::string("( - )"); };
  auto indice = [&](const FiguraEscala& f, float referenciaZona, const char* sinReferencia) {
    if (!f.dibujada) return std::string("( - )");
    if (in.Terciario()) return f.indice;
    return Cociente(f.valor, referenciaZona, sinReferencia);
  };
  Anadir(lista, n.indiceCal, indice(cal, b.*n.refCal, ""));
  Anadir(lista, n.letraCal, letra(cal));
  Anadir(lista, n.indiceACS, indice(acs, b.*n.refACS, ""));
  Anadir(lista, n.letraACS, letra(acs));
  Anadir(lista, n.cifraCal, in.ExentoCalefaccion() || !cal.dibujada ? std::string("( - )") : cal.cifra);
  Anadir(lista, n.cifraACS, acs.dibujada ? acs.cifra : std::string("( - )"));
  Anadir(lista, n.indiceRef, indice(ref, b.*n.refRef, n.refSinReferencia));
  Anadir(lista, n.letraRef, letra(ref));
  const FiguraEscala total = Figura(in, EscalaCalificacion::Total, n.emisiones);
  Anadir(lista, n.total, total.dibujada ? total.cifra : std::string("( - )"));
}

}  // namespace

// Every figure and letter as the window "Resultados" shows it
// (reglas_resultados::FiguraDeEscala): a service the window rates prints its
// letter, "( - )" only where the window draws no scale. The relation with the
// reference is the object-versus-reference table's "Índice" for other uses
// than residential, and the figure over the locality's reference for a
// dwelling.
void Calificacion(const Entradas& in, std::vector<VBLE>& lista) {
  // A figure of a service the zone does not rate, or of a scale without bands.
  auto sinCalificar = [](bool exento, const FiguraEscala& f) {
    return exento || !f.dibujada ? std::string("( - )") : f.cifra;
  };
  const bool exentoCalor = in.ExentoCalefaccion(), exentoFrio = in.ExentoRefrigeracion();
  AnadirCalificacion(in, kCalificacionEmisiones, lista);
  Anadir(lista, "DEM_GL_CAL", sinCalificar(exentoCalor, Figura(in, EscalaCalificacion::DemandaCalefaccion, true)));
  AnadirCalificacion(in, kCalificacionPrimaria, lista);
  Anadir(lista, "EMI_REF_CO2", sinCalificar(exentoFrio, Figura(in, EscalaCalificacion::Refrigeracion, true)));
  Anadir(lista, "DEM_GL_REF", sinCalificar(exentoFrio, Figura(in, EscalaCalificacion::DemandaRefrigeracion, true)));
  Anadir(lista, "PRIM_REF", sinCalificar(exentoFrio, Figura(in, EscalaCalificacion::Refrigeracion, false)));
  if (!in.Terciario()) return;
  const FiguraEscala emiIlu = Figura(in, EscalaCalificacion::Iluminacion, true),
                     priIlu = Figura(in, EscalaCalificacion::Iluminacion, false);
  auto ilu = [](const FiguraEscala& f, bool letra) {
    return !f.dibujada ? std::string("( - )") : letra ? f.letra : f.cifra;
  };
  Anadir(lista, "W__EMI_ILU_CO2", ilu(emiIlu, true));
  Anadir(lista, "EMI_ILU_CO2", ilu(emiIlu, false));
  Anadir(lista, "W_ILU_REF", ilu(priIlu, true));
  Anadir(lista, "PRIM_ILU", ilu(priIlu, false));
}

// ---- Rating scales ---------------------------------------------------------------------------

namespace {

// Columns of the rating-limit table.
constexpr int kEmisiones = 0, kDemandaCalefaccion = 1, kDemandaRefrigeracion = 2, kEPNoRenovable = 9;

struct Escala {
  int columna;
  std::array<const char*, 7> nombres;  // letters A to G
};

constexpr std::array<Escala, 11> kEscalasCertificado = {{
    {kEPNoRenovable, {"LIMAEPNR", "MINBEPNR", "MINCEPNR", "MINDEPNR", "MINEEPNR", "MINFEPNR", "MINGEPNR"}},
    {kEmisiones, {"LIMACO2", "MINBCO2", "MINCCO2", "MINDCO2", "MINECO2", "MINFCO2", "MINGCO2"}},
    {kEmisiones, {"LIM_A_M2", "LIM_B_M2", "LIM_C_M2", "LIM_D_M2", "LIM_E_M2", "LIM_F_M2", "LIM_G_M2"}},
    {kEmisiones, {"LIM_A_P1", "MIN_B_P1", "MIN_C_P1", "MIN_D_P1", "MIN_E_P1", "MIN_F_P1", "MIN_G_P1"}},
    {kEPNoRenovable, {"LIM_A_P2", "MIN_B_P2", "MIN_C_P2", "MIN_D_P2", "MIN_E_P2", "MIN_F_P2", "MIN_G_P2"}},
    {kDemandaCalefaccion, {"LIM_A_P3", "MIN_B_P3", "MIN_C_P3", "MIN_D_P3", "MIN_E_P3", "MIN_F_P3", "MIN_G_P3"}},
    {kDemandaRefrigeracion, {"LIM_A_P4", "MIN_B_P4", "MIN_C_P4", "MIN_D_P4", "MIN_E_P4", "MIN_F_P4", "MIN_G_P4"}},
    {kEPNoRenovable, {"MIM_A_M1", "MIM_B_M1", "MIM_C_M1", "MIM_D_M1", "MIM_E_M1", "MIM_F_M1", "MIM_G_M1"}},
    {kEmisiones, {"MIM_A_M2", "MIM_B_M2", "MIM_C_M2", "MIM_D_M2", "MIM_E_M2", "MIM_F_M2", "MIM_G_M2"}},
    {kDemandaCalefaccion, {"MIM_A_M3", "MIM_B_M3", "MIM_C_M3", "MIM_D_M3", "MIM_E_M3", "MIM_F_M3", "MIM_G_M3"}},
    {kDemandaRefrigeracion, {"MIM_A_M4", "MIM_B_M4", "MIM_C_M4", "MIM_D_M4", "MIM_E_M4", "MIM_F_M4", "MIM_G_M4"}},
}};

constexpr std::array<Escala, 4> kEscalasMejora = {{
    {kEPNoRenovable, {"LIM_A_M1", "MIN_B_M1", "MIN_C_M1", "MIN_D_M1", "MIN_E_M1", "MIN_F_M1", "MIN_G_M1"}},
    {kEmisiones, {"LIM_A_M2", "MIN_B_M2", "MIN_C_M2", "MIN_D_M2", "MIN_E_M2", "MIN_F_M2", "MIN_G_M2"}},
    {kDemandaCalefaccion, {"LIM_A_M3", "MIN_B_M3", "MIN_C_M3", "MIN_D_M3", "MIN_E_M3", "MIN_F_M3", "MIN_G_M3"}},
    {kDemandaRefrigeracion, {"LIM_A_M4", "MIN_B_M4", "MIN_C_M4", "MIN_D_M4", "MIN_E_M4", "MIN_F_M4", "MIN_G_M4"}},
}};

// The seven band texts of one scale, the band numbers as the window's
// scale writes them beside the figure of its letter, with `decimales`
// decimals (FiguraEscala::decimales, CifraEnBanda::decimalesBandas). A new
// building's scale ends at E, and so does the heating demand's of an
// existing one without an E|F limit, as in the window.
void AnadirEscala(const Entradas& in, const Escala& escala, int decimales, std::vector<VBLE>& lista) {
  reglas_resultados::Limites L{};
  for (int r = 0; r < 6; ++r)
    L[static_cast<std::size_t>(r)] = in.bloque.LimitesEscala(r)[static_cast<std::size_t>(escala.columna)];
  const bool calefaccion = escala.columna == kDemandaCalefaccion;
  const bool nuevo = reglas_resultados::EscalaDeNuevo(L, in.datos.ModoTrabajo, calefaccion);
  const std::array<std::string, 6> t = reglas_resultados::NumerosBandas(
      L, decimales, reglas_resultados::LimitesEscritos(L, in.datos.ModoTrabajo, calefaccion));
  const auto& n = escala.nombres;
  Anadir(lista, n[0], "     A < " + t[0]);
  Anadir(lista, n[1], t[0] + " <= B <" + t[1]);
  Anadir(lista, n[2], t[1] + " <= C <" + t[2]);
  Anadir(lista, n[3], t[2] + " <= D <" + t[3]);
  if (nuevo) {
    Anadir(lista, n[4], "     E >= " + t[3]);
    Anadir(lista, n[5], " ");
    Anadir(lista, n[6], " ");
  } else {
    Anadir(lista, n[4], t[3] + " <= E <" + t[4]);
    Anadir(lista, n[5], t[4] + " <= F <" + t[5]);
    Anadir(lista, n[6], "     G >= " + t[5]);
  }
}

// The scale of the figure the document prints beside these bands: the
// demands', or the total's in the scale's rating.
FiguraEscala FiguraDeLaEscala(const Entradas& in, const Escala& escala) {
  const auto cual = escala.columna == kDemandaCalefaccion     ? EscalaCalificacion::DemandaCalefaccion
                    : escala.columna == kDemandaRefrigeracion ? EscalaCalificacion::DemandaRefrigeracion
                                                              : EscalaCalificacion::Total;
  return Figura(in, cual, escala.columna != kEPNoRenovable);
}

// A scale the window does not draw (a dwelling's unrated cooling demand; a
// total of a building without any rating) prints no bands either.
void SinBandas(const Escala& escala, std::vector<VBLE>& lista) {
  for (const char* n : escala.nombres) Anadir(lista, n, " ");
}

}  // namespace

void EscalasCertificado(const Entradas& in, std::vector<VBLE>& lista) {
  for (const Escala& e : kEscalasCertificado) {
    const FiguraEscala f = FiguraDeLaEscala(in, e);
    if (f.dibujada)
      AnadirEscala(in, e, f.decimales, lista);
    else
      SinBandas(e, lista);
  }
}

void EscalasMejora(const Entradas& in, const DecimalesPorIndicador& decimales, std::vector<VBLE>& lista) {
  for (const Escala& e : kEscalasMejora) {
    if (FiguraDeLaEscala(in, e).dibujada)
      AnadirEscala(in, e, decimales[static_cast<std::size_t>(e.columna)], lista);
    else
      SinBandas(e, lista);
  }
}

// ---- Visits and test lines -------------------------------------------------------------------

void Visitas(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo) {
  std::vector<VBLE>& lista = modelo.ListaVariables;
  const BaseCalculo& b = in.bloque;
  const DatosGenerales& d = in.datos;
  Anadir(lista, "CO2GL", Fijo(b.EmisionesTotales, 2));
  Anadir(lista, "DEMGLCAL", Fijo(b.DemandaCalefaccion[0], 2));
  Anadir(lista, "DEMGLREF", Fijo(b.DemandaRefrigeracion[0], 2));
  const std::array<const std::string*, 3> fechas = {&d.FechaVisita1, &d.FechaVisita2, &d.FechaVisita3};
  for (int v = 0; v < 3; ++v) {
    // A visit is one the count takes and the user dated (the first one also
    // under a count nobody set); one without a date was never entered and
    // prints nothing.
    const bool hecha = !fechas[static_cast<std::size_t>(v)]->empty() && (d.NumeroVisitas >= static_cast<float>(v + 1) || v == 0);
    const std::string numero = EnteroACadena(v + 1);
    Anadir(lista, "FECHAVISITA" + numero,
           hecha ? "Visita" + numero + ". Fecha: " + TextoHTML(*fechas[static_cast<std::size_t>(v)]) : "");
    const auto& pruebas = in.estudio.TextosEstudio2[static_cast<std::size_t>(v)];
    for (int k = 0; k < 10; ++k)
      Anadir(lista, "PRUEBA" + EnteroACadena(10 * v + k), TextoHTML(pruebas[static_cast<std::size_t>(k)]));
  }
  // The pictures of the program's bmp folder, copied beside the document.
  const std::string marcado = modelo.ImagenPrograma("marcado.bmp");
  const std::string blanco = modelo.ImagenPrograma("blanco.bmp");
  Anadir(lista, "MARCADO.BMP", marcado);
  Anadir(lista, "BLANCO.BMP", blanco);
  Anadir(lista, "ESCALA.BMP", modelo.ImagenPrograma("escala.bmp"));
  Anadir(lista, "LOCAL.BMP", blanco);
  Anadir(lista, "COMPLETO.BMP", marcado);
}

}  // namespace variables
