// The certificate's named variables: the improvement pages (one per
// selected measure, with its arrows and scales), the improvement indicator
// they read, and the document's own rating arrows.

#include <array>
#include <cmath>
#include <optional>

#include "app/engine/resultados/resultados_estudio.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"
#include "app/model/ventana_principal.h"
#include "app/reports/certificado/variables_interno.h"
#include "app/reports/medidas/medidas_mejora.h"
#include "app/ui/results/reglas_resultados.h"
#include "platform/rtl/fechas.h"

// ---- Improvement indicator ---------------------------------------------------------------------

namespace {

struct IndicadorEstudio {
  const char* nombre;
  int bloque;              // block of EstudioModificaciones
  bool soloAbsoluto = false;
};

constexpr std::array<IndicadorEstudio, 26> kIndicadores = {{
    {"DemandaCale", 1},
    {"DemandaRef", 3},
    {"EnergiaPrimariaCal", 32},
    {"EnergiaPrimariaRef", 34},
    {"EnergiaPrimariaACS", 36},
    {"EnergiaPrimariaIluminacion", 38},
    {"EnergiaPrimariaVen", 40},
    {"EnergiaPrimariaTotal", 30},
    {"EnergiaFinalCal", 17},
    {"EnergiaFinalRef", 18},
    {"EnergiaFinalACS", 15},
    {"EnergiaFinalIluminacion", 16},
    {"EnergiaFinalVen", 19},
    {"EnergiaFinalTotal", 5},
    {"EnergiaFinalCalEsp", 13},
    {"EnergiaFinalRefEsp", 14},
    {"EnergiaFinalACSEsp", 12},
    {"EnergiaFinalTotalEsp", 11},
    {"EmisionesCal", 46},
    {"EmisionesRef", 48},
    {"EmisionesACS", 50},
    {"EmisionesIluminacion", 52},
    {"EmisionesVen", 54},
    {"EmisionesTotal", 44},
    {"PrecioMejora", 42, true},
    {"AmortMejora", 43, true},
}};

}  // namespace

float IndicadorMejora(const EstudioModificaciones& estudio, int caso, const std::string& nombre,
                      const std::string& modo, float base) {
  if (caso < 0 || caso >= EstudioModificaciones::NumMedidas) return 0.0f;
  const IndicadorEstudio* indicador = nullptr;
  for (const IndicadorEstudio& i : kIndicadores)
    if (nombre == i.nombre) indicador = &i;
  if (indicador == nullptr) return 0.0f;
  const double v = estudio.Reales(indicador->bloque)[static_cast<std::size_t>(caso)];
  double resultado = 0.0;
  if (modo == "Absoluto")
    resultado = v;
  else if (indicador->soloAbsoluto)
    return 0.0f;
  else if (modo == "Relativo")
    resultado = base != 0.0f ? (v - base) * 100.0 / base : 0.0;
  else if (modo == "Diferencia")
    resultado = static_cast<double>(base) - v;
  const float r = static_cast<float>(resultado);
  return std::isfinite(r) ? r : 0.0f;
}

float ImpresorCertificado::IndicadorMejora(int caso, const std::string& nombre, const std::string& modo,
                                           float base) const {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return 0.0f;
  return ::IndicadorMejora(Form1->Gestor->activo->GetEstudioModificaciones(), caso, nombre, modo, base);
}

namespace variables {

std::vector<int> MedidasSeleccionadas(const EstudioModificaciones& estudio) {
  std::vector<int> v;
  for (int n = 2; n < EstudioModificaciones::NumMedidas; ++n)
    if (estudio.Seleccionada()[static_cast<std::size_t>(n)] == 1.0f) v.push_back(n);
  return v;
}

bool MedidaVigente(const Edificio& e, int n) { return e.CasoEstudioVigente(1) && e.CasoEstudioVigente(n); }

// ---- Improvement pages ---------------------------------------------------------------------------

namespace {

// The arrow of a letter: the open set gives G's arrow to any text it does
// not know, the closed set nothing.
std::optional<std::string> Flecha(VORDA_TO_MODELOCERTIFICADO& modelo, const std::string& letra, bool cerrado) {
  for (const char* l : {"A", "B", "C", "D", "E", "F", "G"})
    if (letra == l) return modelo.ImagenPrograma(std::string("flecha") + l + ".bmp");
  if (cerrado) return std::nullopt;
  return modelo.ImagenPrograma("flechaG.bmp");
}

// A closed-set arrow that finds no letter names the blank picture, so that
// the template's picture tag is never left with its placeholder.
std::string FlechaCerrada(VORDA_TO_MODELOCERTIFICADO& modelo, const std::string& letra) {
  if (std::optional<std::string> flecha = Flecha(modelo, letra, true)) return *flecha;
  return modelo.ImagenPrograma(kImagenVacia);
}

std::string FlechaAbierta(VORDA_TO_MODELOCERTIFICADO& modelo, const std::string& letra) {
  return *Flecha(modelo, letra, false);
}

// The arrow of a total: none where the building has no rating.
std::string FlechaTotal(VORDA_TO_MODELOCERTIFICADO& modelo, const std::string& letra) {
  return letra == "( - )" ? modelo.ImagenPrograma(kImagenVacia) : FlechaAbierta(modelo, letra);
}

// The saving of a measure against the building without measures, in units
// and in percent (the trend page shows the same); empty without a base
// above 0.
std::string Ahorro(float base, float valor, int decimalesPorcentaje) {
  const auto a = EstudioMejoras::AhorroFrenteABase(base, valor);
  if (!a) return "";
  return Fijo(a->diferencia, 2) + "<BR>(" + Fijo(a->porcentaje, decimalesPorcentaje) + "%)";
}

// One service group of a page: its value, its letter (or the blank of the
// final-energy groups) and its saving.
struct Grupo {
  const char* indicador;   // IndicadorMejora name
  const char* valor;       // variable names
  const char* letra;       // null: the service has no letter (fans)
  const char* ahorro;
  const char* clase;       // ClaseEnergetica indicator; null: a blank in place of the letter
  bool refrigeracion = false;  // no letter under the cooling exemption
  bool iluminacion = false;    // no letter for dwellings; percentage with one decimal
};

// Every service the total counts has its row, so that the rows add up to
// the total: fans too.
constexpr std::array<Grupo, 6> kFinales = {{
    {"EnergiaFinalCalEsp", "PRICF", "PRICWF", "DIFPRICF", nullptr},
    {"EnergiaFinalRefEsp", "PRIRF", "PRIRWF", "DIFPRIRF", nullptr},
    {"EnergiaFinalACSEsp", "PRIACSF", "PRIACSWF", "DIFPRIACSF", nullptr},
    {"EnergiaFinalIluminacion", "PRIILUF", "PRIILUWF", "DIFPRIILUF", nullptr, false, true},
    {"EnergiaFinalVen", "PRIVENF", nullptr, "DIFPRIVENF", nullptr},
    {"EnergiaFinalTotalEsp", "PRITF", "PRITWF", "DIFPRITF", nullptr},
}};

constexpr std::array<Grupo, 14> kServicios = {{
    {"DemandaCale", "DEMC", "DEMCW", "DIFDEMC", "DemandaCalefaccion"},
    {"DemandaRef", "DEMR", "DEMRW", "DIFDEMR", "DemandaRefrigeracion", true},
    {"EnergiaPrimariaCal", "PRIC", "PRICW", "DIFPRIC", "EPriNoRCalefaccion"},
    {"EnergiaPrimariaRef", "PRIR", "PRIRW", "DIFPRIR", "EPriNoRRefrigeracion", true},
    {"EnergiaPrimariaACS", "PRIACS", "PRIACSW", "DIFPRIACS", "EPriNoRACS"},
    {"EnergiaPrimariaIluminacion", "PRIILU", "PRIILUW", "DIFPRIILU", "EPriNoRIlu", false, true},
    {"EnergiaPrimariaVen", "PRIVEN", nullptr, "DIFPRIVEN", nullptr},
    {"EnergiaPrimariaTotal", "PRIT", "PRITW", "DIFPRIT", "EPriNoRTotales"},
    {"EmisionesCal", "CO2C", "CO2CW", "DIFCO2C", "EmisionesCalefaccion"},
    {"EmisionesRef", "CO2R", "CO2RW", "DIFCO2R", "EmisionesRefrigeracion", true},
    {"EmisionesACS", "CO2ACS", "CO2ACSW", "DIFCO2ACS", "EmisionesACS"},
    {"EmisionesIluminacion", "CO2ILU", "CO2ILUW", "DIFCO2ILU", "EmisionesIlu", false, true},
    {"EmisionesVen", "CO2VEN", nullptr, "DIFCO2VEN", nullptr},
    {"EmisionesTotal", "CO2T", "CO2TW", "DIFCO2T", "EmisionesTotales"},
}};

// The twenty figures of the building without measures (study case 1).
constexpr std::array<const char*, 20> kBase = {
    "DemandaCale",          "DemandaRef",         "EmisionesCal",       "EmisionesRef",
    "EmisionesACS",         "EmisionesIluminacion", "EmisionesTotal",   "EnergiaPrimariaCal",
    "EnergiaPrimariaRef",   "EnergiaPrimariaACS", "EnergiaPrimariaIluminacion", "EnergiaPrimariaTotal",
    "EnergiaFinalCalEsp",   "EnergiaFinalRefEsp", "EnergiaFinalACSEsp", "EnergiaFinalIluminacion",
    "EnergiaFinalTotalEsp", "EnergiaFinalVen",    "EnergiaPrimariaVen", "EmisionesVen"};

class PaginaMejora {
 public:
  PaginaMejora(const Entradas& in, const std::array<float, 20>& base, int n, std::vector<VBLE>& lista)
      : in_(in), base_(base), n_(n), lista_(lista), escalas_(in.bloque, in.datos.ModoTrabajo) {
    decimales_.fill(1);
  }

  float Valor(const char* indicador) const { return ::IndicadorMejora(in_.estudio, n_, indicador, "Absoluto", 0.0f); }

  float Base(const char* indicador) const {
    for (std::size_t i = 0; i < kBase.size(); ++i)
      if (std::string_view(kBase[i]) == indicador) return base_[i];
    return 0.0f;
  }

  // The figure, its letter and its saving. A figure beside a letter is
  // written as the window writes it beside that letter on the building's
  // scale, and the page's scale of it takes those band decimals.
  void Servicio(const Grupo& g) {
    const float v = Valor(g.indicador);
    std::string letra;
    if (g.letra != nullptr) {
      if (g.clase == nullptr)
        letra = " ";
      else if ((g.refrigeracion && in_.ExentoRefrigeracion()) || (g.iluminacion && !in_.Terciario()))
        letra = "-";  // not rated for this building
      else {
        letra = FunBas->ClaseEnergetica(g.clase, v);
        if (letra == "( - )") letra = "-";  // the zone's scale rates no such figure
      }
    }
    std::string cifra = Fijo(v, 2);
    if (g.clase != nullptr && std::isfinite(v)) {
      const int columna = basicas::IndiceIndicador(g.clase);
      const reglas_resultados::CifraEnBanda c = escalas_.Cifra(columna, v, letra);
      cifra = c.cifra;
      decimales_[static_cast<std::size_t>(columna)] = c.decimalesBandas;
    }
    Anadir(lista_, g.valor, cifra);
    if (g.letra != nullptr) Anadir(lista_, g.letra, letra);
    Anadir(lista_, g.ahorro, Ahorro(Base(g.indicador), v, g.iluminacion ? 1 : 2));
  }

  // The band decimals of the page's scales.
  const DecimalesPorIndicador& Decimales() const { return decimales_; }

 private:
  const Entradas& in_;
  const std::array<float, 20>& base_;
  int n_;
  std::vector<VBLE>& lista_;
  reglas_resultados::EscalasEdificio escalas_;
  DecimalesPorIndicador decimales_{};
};

// Ten detail texts of the k-th entry (1 to 3), each followed by a blank;
// the table has no row for a fourth entry.
std::string DatosMedida(const EstudioModificaciones& estudio, int k) {
  if (k < 1 || k > static_cast<int>(estudio.TextosEstudio1.size())) return "";
  std::string texto;
  for (int i = 0; i < 10; ++i)
    texto += TextoHTML(estudio.TextosEstudio1[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)]) + " ";
  return texto;
}

// The arrows of the demands of case `i`.
void FlechasDemanda(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo, std::vector<VBLE>& lista, std::size_t i) {
  Anadir(lista, "IMG_CAL.BMP",
         in.ExentoCalefaccion() ? modelo.ImagenPrograma(kImagenVacia)
                                : FlechaAbierta(modelo, in.estudio.LetraDemandaCalefaccion()[i]));
  Anadir(lista, "IMG_REF.BMP",
         in.ExentoRefrigeracion() ? modelo.ImagenPrograma(kImagenVacia)
                                  : FlechaCerrada(modelo, in.estudio.LetraDemandaRefrigeracion()[i]));
}

// A group of the demand, which is no rating.
bool EsDemanda(const Grupo& g) { return std::string_view(g.indicador).rfind("Demanda", 0) == 0; }

// The page of a measure with which the building would not be rated: its
// demands, and why its run gave no rating.
void PaginaSinCalificacion(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo, PaginaMejora& pagina,
                           std::vector<VBLE>& lista, const std::string& texto, const std::string& coste, int n, int k) {
  auto sinCifra = [&](const Grupo& g) {
    Anadir(lista, g.valor, "-");
    if (g.letra != nullptr) Anadir(lista, g.letra, g.clase == nullptr ? " " : "-");
    Anadir(lista, g.ahorro, "");
  };
  for (const Grupo& g : kFinales) sinCifra(g);
  for (const Grupo& g : kServicios) EsDemanda(g) ? pagina.Servicio(g) : sinCifra(g);
  const EstudioModificaciones& estudio = in.estudio;
  const std::size_t i = static_cast<std::size_t>(n);
  const std::string& porque = estudio.MotivoSinCalificacion[i];
  Anadir(lista, "MEJORASCOSTE", coste);
  Anadir(lista, "MEJORASDATOS",
         TextoHTML("Con esta mejora el edificio no se calificaría" + (porque.empty() ? "" : ": " + porque) + ". ") +
             DatosMedida(estudio, k));
  Anadir(lista, "CO2GL", "-");
  Anadir(lista, "DEMGLCAL", Fijo(pagina.Valor("DemandaCale"), 2));
  Anadir(lista, "DEMGLREF", Fijo(pagina.Valor("DemandaRef"), 2));
  Anadir(lista, "MEJORAS", texto);
  Anadir(lista, "ESCALA.BMP", modelo.ImagenPrograma("escala.bmp"));
  for (const char* imagen : {"IMG_PRIM_GL.bmp", "IMG_CO2.BMP"})
    Anadir(lista, imagen, modelo.ImagenPrograma(kImagenVacia));
  FlechasDemanda(in, modelo, lista, i);
  EscalasMejora(in, pagina.Decimales(), lista);
}

}  // namespace

void Mejoras(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo) {
  std::array<float, 20> base{};
  for (std::size_t i = 0; i < kBase.size(); ++i) base[i] = ::IndicadorMejora(in.estudio, 1, kBase[i], "Absoluto", 0.0f);

  const EstudioModificaciones& estudio = in.estudio;
  int k = 0;
  for (int n : MedidasSeleccionadas(estudio)) {
    // Figures of another state of the building are never printed.
    if (!MedidaVigente(in.edificio, n)) continue;
    ++k;
    const std::string texto = TextoHTML(TextoMedidaMejora(n));
    modelo.ListaMejoras.emplace_back("TITULO_DE_LA_MEJORA");
    std::vector<VBLE>& lista = modelo.ListaMejoras.back().Variables;
    PaginaMejora pagina(in, base, n, lista);

    Anadir(lista, "DENOMINACION", texto);
    const std::string coste = Fijo(pagina.Valor("PrecioMejora"), 0) +
                              " euros. Se estima un periodo de amortización de " +
                              Fijo(pagina.Valor("AmortMejora"), 2) + " años   ";
    if (EstudioMejoras::SinCalificacion(estudio, n)) {
      // With the measure the building would not be rated: no figure, no
      // letter and no saving but its demands', and the page says why.
      PaginaSinCalificacion(in, modelo, pagina, lista, texto, coste, n, k);
      continue;
    }
    for (const Grupo& g : kFinales) pagina.Servicio(g);
    Anadir(lista, "MEJORASCOSTE", coste);
    Anadir(lista, "MEJORASDATOS", DatosMedida(estudio, k));
    Anadir(lista, "CO2GL", Fijo(pagina.Valor("EmisionesTotal"), 2));
    Anadir(lista, "DEMGLCAL", Fijo(pagina.Valor("DemandaCale"), 2));
    Anadir(lista, "DEMGLREF", Fijo(pagina.Valor("DemandaRef"), 2));
    for (const Grupo& g : kServicios) pagina.Servicio(g);

    // The page's arrows, then its scales.
    const std::size_t i = static_cast<std::size_t>(n);
    Anadir(lista, "MEJORAS", texto);
    Anadir(lista, "ESCALA.BMP", modelo.ImagenPrograma("escala.bmp"));
    Anadir(lista, "IMG_PRIM_GL.bmp", FlechaTotal(modelo, estudio.LetraEPriNoRTotales()[i]));
    Anadir(lista, "IMG_CO2.BMP", FlechaTotal(modelo, estudio.LetraEmisionesTotales()[i]));
    FlechasDemanda(in, modelo, lista, i);
    EscalasMejora(in, pagina.Decimales(), lista);
  }
}

// ---- The document's rating arrows -------------------------------------------------------------

void FlechasDocumento(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo) {
  std::vector<VBLE>& lista = modelo.ListaVariables;
  const BaseCalculo& b = in.bloque;
  Anadir(lista, "PRUEBAS", "");
  Anadir(lista, "AÑO", TextoHTML(FechaDocumento(in.datos)));
  Anadir(lista, "REFCAT", TextoHTML(ReferenciaCatastralDocumento(in.datos)));
  Anadir(lista, "IMG_GLOBAL_CO2.bmp", FlechaTotal(modelo, b.LetraEmisionesTotales));
  Anadir(lista, "IMG_DEM_GL_CAL.bmp", in.ExentoCalefaccion() ? modelo.ImagenPrograma(kImagenVacia)
                                                               : FlechaAbierta(modelo, b.LetraDemandaCalefaccion));
  Anadir(lista, "IMG_DEM_GL_REF.bmp", FlechaCerrada(modelo, b.LetraDemandaRefrigeracion));
  Anadir(lista, "IMG_PRIM_GL.bmp", FlechaTotal(modelo, b.LetraEPriNoRTotales));
}

}  // namespace variables
