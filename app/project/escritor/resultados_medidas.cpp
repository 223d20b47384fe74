// The improvement measures of the base building's closing sections (the use
// recommendations, one record per improved variant with its indicators and
// rating, the measure sequence) and its inspections, observations and
// interventions. Every value is element text.

#include <array>
#include <string>

#include "app/engine/calculo.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/modelo.h"
#include "app/project/cifras_leidas.h"
#include "app/project/escritor/secciones.h"

namespace escritura {

namespace {

constexpr std::array<const char*, 6> kVariantes = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};


// The codes of the ticked flags, in order, each with its leading blank.
template <std::size_t N>
std::string Codigos(const DatosGenerales& dg, const std::array<std::pair<bool DatosGenerales::*, const char*>, N>& t) {
  std::string r;
  for (const auto& [campo, codigo] : t)
    if (dg.*campo) r += codigo;
  return r;
}

const std::array<std::pair<bool DatosGenerales::*, const char*>, 9> kMejoraCondiciones = {{
    {&DatosGenerales::CBConfort, " ConfortTermicoBienestar"},
    {&DatosGenerales::CBIluminacion, " Iluminacion"},
    {&DatosGenerales::CBMovilidad, " MovilidadSostenible"},
    {&DatosGenerales::CBSeguridad, " SeguridadEstructural"},
    {&DatosGenerales::CBAccesibilidad, " SeguridadUtilizacionAccesibilidad"},
    {&DatosGenerales::CBIncendios, " ProteccionIncendios"},
    {&DatosGenerales::CBSalubridad, " Salubridad"},
    {&DatosGenerales::CBRuido, " ProteccionRuido"},
    {&DatosGenerales::CBOtros, " Otras"},
}};

const std::array<std::pair<bool DatosGenerales::*, const char*>, 13> kIntervenciones = {{
    {&DatosGenerales::CBHuecos, " EnvHuecos"},
    {&DatosGenerales::CBCubiertas, " EnvCubierta"},
    {&DatosGenerales::CBFachadas, " EnvFachada"},
    {&DatosGenerales::CBSuelos, " EnvSuelo"},
    {&DatosGenerales::CBMedianeras, " EnvMedianeras"},
    {&DatosGenerales::CBSombras, " EnvProteccionSolar"},
    {&DatosGenerales::CBGeneracionTermica, " InstGeneracionTermica"},
    {&DatosGenerales::CBRenovables, " InstIncorporacionRenovables"},
    {&DatosGenerales::CBIluminacion2, " InstIluminacion"},
    {&DatosGenerales::CBDistribucion, " InstSistemasDistribucion"},
    {&DatosGenerales::CBRecuperacion, " InstRecuperacionEnergia"},
    {&DatosGenerales::CBOtras, " InstOtras"},
    {&DatosGenerales::CBUsoIntervencion, " UsoModificacionCondicionesUso"},
}};

// Characters of a UTF-8 text ("Añ" has two).
std::size_t Caracteres(const std::string& t) {
  std::size_t n = 0;
  for (const char c : t)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The name the windows give a variant: its measure's, or, without one (a
// building brought in with "Añadir"), its slot's. The measure sequence
// names by the slot every measure shorter than three characters.
std::string NombreDeVariante(const Edificio& v, const std::string& slot, std::size_t minimo) {
  const std::string nombre = v.GetDatosGenerales().MedidaMejora;
  return Caracteres(nombre) < minimo ? slot : nombre;
}

// The record of the active variant: its measure, indicators and rating
// (these as its file had them, for a variant whose figures were read).
void EscribirMedida(XMLNode medidas, LecturaResultados& l, const std::string& slot) {
  const Edificio& v = *Form1->Gestor->activo;
  const DatosGenerales dg = v.GetDatosGenerales();
  const BaseCalculo b = v.GetCalculo() != nullptr ? v.GetCalculo()->Base() : BaseCalculo{};
  const bool terciario = dg.PerfilUso >= 3;
  XMLNode m = Hijo(medidas, "MedidaMejora");
  HojaTexto(m, "Nombre", NombreDeVariante(v, slot, 1));
  EscribirMemoXML(Hijo(m, "Descripcion"), 0);
  HojaTexto(m, "CosteEstimado", rangos::TextoDeOpcion("Coste", dg.Coste));
  HojaTexto(m, "PlazoRecuperacion", rangos::TextoDeOpcion("PlazoAmortizacion", dg.PlazoAmortizacion));
  EscribirMemoXML(Hijo(m, "OtrosDatos"), 7);
  HojaTexto(m, "MejoraCondiciones", Codigos(dg, kMejoraCondiciones));
  if (!b.TieneResultados() && v.GetCifrasLeidas() != nullptr) {
    const XMLNode& leida = v.GetCifrasLeidas()->medida;
    for (const char* s : {"Indicadores", "Calificacion"})
      for (int i = 0; i < leida.nChildNode(s); ++i) m.addChild(leida.getChildNode(s, i).deepCopy());
    return;
  }
  // The variant's indicators per m2; its hot-water demand from its calculation.
  XMLNode indicadores = Hijo(m, "Indicadores");
  XMLNode demanda = Hijo(indicadores, "Demanda");
  HojaTexto(demanda, "Cal", l.Rejilla(VistaDemanda(), RejillaResultados::SGDemanda_Mensual, 14, 2));
  HojaTexto(demanda, "Ref", l.Rejilla(VistaDemanda(), RejillaResultados::SGDemanda_Mensual, 14, 3));
  HojaTexto(demanda, "Acs", DosDecimalesCompletos(b.DemandaACSAnual));
  EscribirIndicadoresServicio(l, indicadores, terciario);
  EscribirCalificacion(m, b, terciario);
}

}  // namespace

void EscribirMedidasMejora(PaseEscritura& p, LecturaResultados& l) {
  GestorEdifActivo& g = *Form1->Gestor;
  EscribirMemoXML(Hijo(p.vorda, "RecomendacionesUso"), 0);
  XMLNode medidas = Hijo(p.vorda, "MedidasMejora");
  const int n = std::min(g.NumEdificios(), static_cast<int>(kVariantes.size()));
  if (n <= 1) {
    Hijo(medidas, "SinPosibilidadMejora");
    return;
  }
  // Each variant's record with that variant active: its memos, tables and letters.
  for (int k = 1; k < n; ++k) {
    ActivacionTemporal variante(g, kVariantes[static_cast<std::size_t>(k)]);
    if (variante.Activado()) EscribirMedida(medidas, l, kVariantes[static_cast<std::size_t>(k)]);
  }
  XMLNode secuencia = Hijo(medidas, "SecuenciaTemporal");
  for (int k = 1; k < n; ++k) {
    const Edificio* v = g.GetEdificio(kVariantes[static_cast<std::size_t>(k)]);
    if (v == nullptr) continue;
    HojaTexto(secuencia, "Medida", NombreDeVariante(*v, kVariantes[static_cast<std::size_t>(k)], 3));
  }
  EscribirMemoXML(Hijo(secuencia, "Justificacion"), 7);
}

void EscribirInspeccionesObservaciones(PaseEscritura& p) {
  const DatosGenerales& dg = p.dg;
  XMLNode io = Hijo(p.vorda, "InspeccionesObservaciones");
  // Beyond the three dates and texts the model holds, a visit or observation
  // is written with an empty date and description. A count read from a file
  // is bounded so that it cannot make the file endless.
  constexpr int kMaximo = 1000;
  auto entradas = [&](const char* elemento, float cuantas, const std::array<const std::string*, 3>& fechas,
                      int primerMemo) {
    for (int i = 1; i <= kMaximo && static_cast<float>(i) <= cuantas; ++i) {
      XMLNode e = Hijo(io, elemento);
      if (i <= 3) {
        HojaTexto(e, "Fecha", *fechas[static_cast<std::size_t>(i - 1)]);
        EscribirMemoXML(Hijo(e, "Descripcion"), primerMemo + i - 1);
      } else {
        Hijo(e, "Fecha");
        Hijo(e, "Descripcion");
      }
    }
  };
  entradas("Visita", dg.NumeroVisitas, {&dg.FechaVisita1, &dg.FechaVisita2, &dg.FechaVisita3}, 1);
  entradas("Observacion", dg.NumeroObservaciones,
           {&dg.FechaObservacion1, &dg.FechaObservacion2, &dg.FechaObservacion3}, 4);
  HojaTexto(io, "Intervenciones", Codigos(dg, kIntervenciones));
}

}  // namespace escritura
