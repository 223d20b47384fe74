// Scheme diagrams of the systems window. A scheme name strings together the
// parts of the installation ("ACSDepositoSolarRetBC": hot water, storage tank,
// solar feed, return loop, heat pump); the drawing puts one box per part in
// the order the water or air flows (source, generator, exchanger, storage,
// distribution, emitters or taps) joined by arrows, with a dashed return loop
// when the name asks for one.

#include <algorithm>
#include <cctype>
#include <set>

#include "data/tools/pictures/dibujos.h"
#include "data/tools/pictures/fuente.h"

namespace dibujos {
namespace {

enum class Icono {
  kRed, kSolar, kCaldera, kBomba, kTermo, kFrio, kGenerico, kIntercambiador, kDeposito,
  kInteracumulador, kResistencia, kColector, kGrifo, kRadiador, kSuelo, kFancoil, kConductos,
  kSplit, kUta, kVentana, kFiltro, kRecuperador, kMezcla, kBateria, kHumectador, kVentilador,
  kLocal, kExterior
};

struct Parte {
  int orden;  // position along the flow
  Icono icono;
  std::string etiqueta;
};

// Words of the scheme names and the parts they stand for. Longer words are
// tried first at each position of the name.
struct Palabra {
  const char* texto;
  std::vector<Parte> partes;
};

const std::vector<Palabra>& Vocabulario() {
  static const std::vector<Palabra> v = [] {
    std::vector<Palabra> p = {
        {"Recirculado_solar_DepIntercambiador", {{1, Icono::kSolar, "Captador solar"}, {3, Icono::kIntercambiador, "Intercamb."}, {4, Icono::kDeposito, "Depósito solar"}}},
        {"Recirculado_solar_interacumulador", {{1, Icono::kSolar, "Captador solar"}, {4, Icono::kInteracumulador, "Interacum. solar"}}},
        {"Recirculado_solar", {{1, Icono::kSolar, "Captador solar"}, {3, Icono::kIntercambiador, "Intercamb."}, {4, Icono::kDeposito, "Depósito ACS"}}},
        {"Directo_solar_intercambiador", {{1, Icono::kSolar, "Captador solar"}, {3, Icono::kIntercambiador, "Intercamb."}, {4, Icono::kDeposito, "Depósito solar"}}},
        {"Directo_solar_interacumulador", {{1, Icono::kSolar, "Captador solar"}, {4, Icono::kInteracumulador, "Interacum. solar"}}},
        {"Ventilacion_en_unidades_terminales", {{0, Icono::kExterior, "Aire exterior"}, {6, Icono::kFancoil, "Unidad terminal"}, {7, Icono::kLocal, "Local"}}},
        {"UTAP_A_UT", {{0, Icono::kExterior, "Aire exterior"}, {2, Icono::kUta, "UTA aire primario"}, {6, Icono::kFancoil, "Unidad terminal"}, {7, Icono::kLocal, "Local"}}},
        {"UTAP_Indep", {{0, Icono::kExterior, "Aire exterior"}, {2, Icono::kUta, "UTA aire primario"}, {6, Icono::kFancoil, "Unidad terminal indep."}, {7, Icono::kLocal, "Local"}}},
        {"MezclaConByPass", {{3, Icono::kMezcla, "Mezcla con bypass"}}},
        {"MezclaSinByPass", {{3, Icono::kMezcla, "Mezcla sin bypass"}}},
        {"SinMezclaByPass", {{3, Icono::kMezcla, "Sin mezcla, bypass"}}},
        {"SinMezcla", {{3, Icono::kMezcla, "Sin mezcla"}}},
        {"HumectadorNo", {{5, Icono::kHumectador, "Sin humectación"}}},
        {"Humectador", {{5, Icono::kHumectador, "Humectador"}}},
        {"Ventilador", {{6, Icono::kVentilador, "Ventilador"}}},
        {"Frecu", {{6, Icono::kVentilador, "Variador frecuencia"}}},
        {"Filtros", {{1, Icono::kFiltro, "Filtros"}}},
        {"RecupNo", {{2, Icono::kRecuperador, "Sin recuperador"}}},
        {"RecupSen", {{2, Icono::kRecuperador, "Recuperador sensible"}}},
        {"RecupEnt", {{2, Icono::kRecuperador, "Recuperador entálpico"}}},
        {"Bateria0", {{4, Icono::kBateria, "Sin baterías"}}},
        {"Bateria1Calor", {{4, Icono::kBateria, "Batería calor"}}},
        {"Bateria1Frio", {{4, Icono::kBateria, "Batería frío"}}},
        {"Bateria2FrioCalor", {{4, Icono::kBateria, "Baterías frío y calor"}}},
        {"1BC1Cal", {{2, Icono::kBomba, "Bomba de calor"}, {2, Icono::kCaldera, "Caldera"}}},
        {"1BCRever", {{2, Icono::kBomba, "Bomba calor reversible"}}},
        {"1BCfrio", {{2, Icono::kFrio, "Bomba calor sólo frío"}}},
        {"1Frio", {{2, Icono::kFrio, "Enfriadora"}}},
        {"BBC", {{2, Icono::kBomba, "Bomba calor dedicada"}}},
        {"BC", {{2, Icono::kBomba, "Bomba de calor"}}},
        {"Caldera", {{2, Icono::kCaldera, "Caldera"}}},
        {"CalACS", {{2, Icono::kCaldera, "Caldera"}}},
        {"CalMixta", {{2, Icono::kCaldera, "Caldera mixta"}}},
        {"Calen", {{2, Icono::kCaldera, "Calentador"}}},
        {"Mixta", {{2, Icono::kCaldera, "Caldera mixta"}}},
        {"Mixto", {{2, Icono::kCaldera, "Generador mixto"}}},
        {"Termo", {{2, Icono::kTermo, "Termo eléctrico"}}},
        {"Desc", {{2, Icono::kGenerico, "Equipo rend. estacional"}}},
        {"Rever", {{2, Icono::kBomba, "Bomba calor reversible"}}},
        {"Interacusolar", {{1, Icono::kSolar, "Captador solar"}, {4, Icono::kInteracumulador, "Interacum. lado solar"}}},
        {"Interacumu", {{4, Icono::kInteracumulador, "Interacum."}}},
        {"InterACS", {{4, Icono::kInteracumulador, "Interacum."}}},
        {"PasoACSInter", {{4, Icono::kInteracumulador, "Interacum."}, {6, Icono::kGrifo, "Consumo ACS"}}},
        {"PasoACS", {{6, Icono::kGrifo, "Paso a consumo"}}},
        {"Intercamb", {{3, Icono::kIntercambiador, "Intercamb."}}},
        {"DepositoI", {{4, Icono::kInteracumulador, "Depósito interacum."}}},
        {"Deposito", {{4, Icono::kDeposito, "Depósito"}}},
        {"DepositoSolo", {{4, Icono::kDeposito, "Sólo depósito"}}},
        {"Resist", {{4, Icono::kResistencia, "Resistencia apoyo"}}},
        {"Resis", {{4, Icono::kResistencia, "Resistencia apoyo"}}},
        {"Resit", {{4, Icono::kResistencia, "Resistencia apoyo"}}},
        {"Solar", {{1, Icono::kSolar, "Captador solar"}}},
        {"Red", {{0, Icono::kRed, "Agua de red"}}},
        {"Directo", {{5, Icono::kColector, "Directo"}}},
        {"Consumo", {{6, Icono::kGrifo, "Consumo ACS"}}},
        {"ConColector", {{5, Icono::kColector, "Con colector"}}},
        {"SinColector", {{5, Icono::kColector, "Sin colector"}}},
        {"Colector", {{5, Icono::kColector, "Colector"}}},
        {"Cole", {{5, Icono::kColector, "Colector"}}},
        {"TDire", {{5, Icono::kColector, "Distribución directa"}}},
        {"Distri", {{5, Icono::kColector, "Distribución"}}},
        {"Conductos", {{6, Icono::kConductos, "Conductos"}}},
        {"TConductos", {{6, Icono::kConductos, "Conductos"}}},
        {"Fancoil", {{6, Icono::kFancoil, "Fancoil"}}},
        {"RadiadorElectrico", {{2, Icono::kRadiador, "Radiador eléctrico"}}},
        {"Radiador", {{6, Icono::kRadiador, "Radiadores"}}},
        {"SueloCalor", {{6, Icono::kSuelo, "Suelo radiante"}}},
        {"MultiSplitG", {{2, Icono::kSplit, "Multisplit ud. exterior"}}},
        {"MultiSplit", {{6, Icono::kSplit, "Multisplit"}}},
        {"SplitG", {{2, Icono::kSplit, "Split ud. exterior"}}},
        {"Split", {{6, Icono::kSplit, "Split ud. interior"}}},
        {"VRV", {{2, Icono::kSplit, "Sistema VRV"}}},
        {"UTAVRV", {{2, Icono::kSplit, "Sistema VRV"}, {6, Icono::kUta, "UTA"}}},
        {"UTA", {{6, Icono::kUta, "UTA"}}},
        {"Ventana", {{2, Icono::kVentana, "Equipo de ventana"}}},
        {"Refri", {{2, Icono::kFrio, "Equipo frío"}}},
    };
    std::stable_sort(p.begin(), p.end(), [](const Palabra& a, const Palabra& b) {
      return std::string_view(a.texto).size() > std::string_view(b.texto).size();
    });
    return p;
  }();
  return v;
}

struct Lectura {
  std::vector<Parte> partes;
  bool reconocido = true;
  bool retorno = false, acs = false, calor = false, frio = false, aire = false, clima = false;
  std::string variante;
};

Lectura Leer(std::string_view nombre) {
  Lectura r;
  std::string_view s = nombre;
  size_t i = 0;
  std::set<std::string> vistos;
  auto anadir = [&](const Parte& p) {
    if (vistos.insert(p.etiqueta).second) r.partes.push_back(p);
  };
  while (i < s.size()) {
    std::string_view resto = s.substr(i);
    // Flags that colour the pipes or add the return loop.
    if (resto.starts_with("Ret")) {
      r.retorno = true;
      i += 3;
      continue;
    }
    if (resto.starts_with("ACS")) {
      r.acs = true;
      i += 3;
      continue;
    }
    // The build of a heat pump qualifies the pump already named, or names one.
    if (resto.starts_with("Mono") || resto.starts_with("Part")) {
      const char* tipo = resto.starts_with("Mono") ? "compacta" : "partida";
      auto bc = std::find_if(r.partes.begin(), r.partes.end(), [](const Parte& p) { return p.icono == Icono::kBomba; });
      if (bc != r.partes.end())
        bc->etiqueta += std::string(" (") + tipo + ")";
      else
        anadir({2, Icono::kBomba, std::string("Bomba calor ") + tipo});
      i += 4;
      continue;
    }
    bool hallado = false;
    for (const auto& w : Vocabulario()) {
      if (resto.starts_with(w.texto)) {
        for (const auto& p : w.partes) anadir(p);
        i += std::string_view(w.texto).size();
        hallado = true;
        break;
      }
    }
    if (hallado) continue;
    if (resto.starts_with("FrioCalor") || resto.starts_with("friocalor") || resto.starts_with("CalorFrio")) {
      r.frio = r.calor = true;
      i += 9;
    } else if (resto.starts_with("Frio") || resto.starts_with("frio")) {
      r.frio = true;
      i += 4;
    } else if (resto.starts_with("Calor") || resto.starts_with("calor")) {
      r.calor = true;
      i += 5;
    } else if (resto.starts_with("Cale")) {
      r.calor = true;
      i += 4;
    } else if (resto[0] >= '0' && resto[0] <= '9' && i + 1 == s.size()) {
      r.variante = std::string(1, resto[0]);
      ++i;
    } else {
      ++i;
    }
  }
  if (r.partes.empty()) {
    r.reconocido = false;
    r.partes.push_back({3, Icono::kGenerico, std::string(nombre)});
  }
  // Services the words name, wherever they stand in the name.
  auto tiene = [&](std::string_view w) { return s.find(w) != std::string_view::npos; };
  if (tiene("frio") || tiene("Frio") || tiene("Refri") || tiene("Rever")) r.frio = true;
  if (tiene("Calor") || tiene("calor") || tiene("Radiador") || tiene("Rever") || tiene("Mixt")) r.calor = true;
  for (size_t k = s.find("Cale"); k != std::string_view::npos; k = s.find("Cale", k + 1))
    if (k + 4 >= s.size() || s[k + 4] != 'n') r.calor = true;
  if (tiene("Mixt")) r.acs = true;
  // Pictures of the all-services panel start with "T" (TDire, TMonoRed ...).
  if (s.size() > 1 && s[0] == 'T' && std::isupper(static_cast<unsigned char>(s[1])) && !tiene("Termo"))
    r.acs = r.calor = r.frio = true;
  // The service: what the name says, else what its parts serve.
  auto hay = [&](std::initializer_list<Icono> iconos) {
    return std::any_of(r.partes.begin(), r.partes.end(), [&](const Parte& p) {
      return std::find(iconos.begin(), iconos.end(), p.icono) != iconos.end();
    });
  };
  if (!r.acs && !r.calor && !r.frio) {
    if (hay({Icono::kFiltro, Icono::kRecuperador, Icono::kMezcla, Icono::kBateria, Icono::kHumectador,
             Icono::kVentilador, Icono::kExterior}))
      r.aire = true;
    else if (hay({Icono::kDeposito, Icono::kInteracumulador, Icono::kSolar, Icono::kGrifo, Icono::kTermo,
                  Icono::kIntercambiador, Icono::kResistencia, Icono::kCaldera}))
      r.acs = true;
    else
      r.clima = true;
  }
  // A return loop comes back from the taps: show them.
  if (r.retorno && r.acs && !hay({Icono::kGrifo})) anadir({6, Icono::kGrifo, "Consumo ACS"});
  // A lone part is shown with what it connects to.
  if (r.partes.size() == 1) {
    const Parte p = r.partes.front();
    if (r.aire) {
      anadir({0, Icono::kExterior, "Aire exterior"});
      anadir({7, Icono::kLocal, "Local"});
    } else if (r.acs && !r.calor && !r.frio) {
      if (p.orden <= 4)
        anadir({6, Icono::kGrifo, "Consumo ACS"});
      else
        anadir({2, Icono::kGenerico, "Producción ACS"});
    } else if (p.orden >= 5) {
      anadir({2, Icono::kGenerico, "Generador"});
    } else {
      anadir({7, Icono::kLocal, "Local"});
    }
  }
  std::stable_sort(r.partes.begin(), r.partes.end(), [](const Parte& a, const Parte& b) { return a.orden < b.orden; });
  return r;
}

void DibujarIcono(Lienzo& l, Icono ic, int x, int y, int w, int h) {
  using namespace colores;
  const int cx = x + w / 2, cy = y + h / 2;
  switch (ic) {
    case Icono::kRed:
      for (int k = 0; k < 3; ++k)
        for (int i = 0; i < w - 8; ++i) l.PonerPixel(x + 4 + i, cy - 6 + k * 6 + ((i / 3) % 2), kAzul);
      break;
    case Icono::kSolar:
      l.Poligono({{x + 6, y + h - 4}, {x + w - 14, y + h - 4}, {x + w - 6, y + 10}, {x + 14, y + 10}}, {40, 70, 140});
      for (int k = 1; k < 4; ++k) l.Linea(x + 6 + k * (w - 20) / 4 + 2, y + h - 4, x + 14 + k * (w - 20) / 4, y + 10, kCielo);
      l.Circulo(x + w - 8, y + 5, 4, kAmarillo, true);
      break;
    case Icono::kCaldera:
      l.Marco(x + 8, y + 2, w - 16, h - 4, kGrisOscuro, 2);
      l.Poligono({{cx - 7, y + h - 7}, {cx + 7, y + h - 7}, {cx + 2, y + 8}, {cx, y + 14}, {cx - 3, y + 6}}, kNaranja);
      break;
    case Icono::kBomba:
    case Icono::kFrio:
      l.Marco(x + 4, y + 2, w - 8, h - 4, kGrisOscuro, 2);
      l.Circulo(cx, cy, std::min(w, h) / 2 - 6, ic == Icono::kFrio ? kAzul : kRojo, false, 2);
      l.Linea(cx - 6, cy - 6, cx + 6, cy + 6, kGrisOscuro, 2);
      l.Linea(cx - 6, cy + 6, cx + 6, cy - 6, kGrisOscuro, 2);
      break;
    case Icono::kTermo:
      l.Rectangulo(cx - 9, y + 2, 18, h - 4, {235, 235, 235});
      l.Marco(cx - 9, y + 2, 18, h - 4, kGrisOscuro, 2);
      for (int k = 0; k < 4; ++k) l.Linea(cx - 5, y + 8 + k * 5, cx + 5, y + 10 + k * 5, kRojo, 2);
      break;
    case Icono::kGenerico:
      l.Marco(x + 6, y + 4, w - 12, h - 8, kGrisOscuro, 2);
      l.TextoCentrado(cx, cy - 6, "Gen.", kGrisOscuro);
      break;
    case Icono::kIntercambiador:
      l.Marco(x + 10, y + 2, w - 20, h - 4, kGrisOscuro, 2);
      for (int k = 0; k < 4; ++k) {
        l.Linea(x + 12 + k * (w - 24) / 4, y + 6, x + 12 + (k + 1) * (w - 24) / 4, y + h - 6, kRojo);
        l.Linea(x + 12 + k * (w - 24) / 4, y + h - 6, x + 12 + (k + 1) * (w - 24) / 4, y + 6, kAzul);
      }
      break;
    case Icono::kDeposito:
    case Icono::kInteracumulador:
      l.Rectangulo(cx - 11, y + 2, 22, h - 4, {230, 236, 245});
      l.Marco(cx - 11, y + 2, 22, h - 4, kGrisOscuro, 2);
      l.Rectangulo(cx - 9, y + 4, 18, (h - 8) / 2, {250, 200, 190});
      if (ic == Icono::kInteracumulador)
        for (int k = 0; k < 4; ++k) l.Linea(cx - 7, y + h - 8 - k * 4, cx + 7, y + h - 10 - k * 4, kRojo, 2);
      break;
    case Icono::kResistencia:
      for (int k = 0; k < 6; ++k) l.Linea(x + 8 + k * (w - 16) / 6, cy + (k % 2 ? 6 : -6), x + 8 + (k + 1) * (w - 16) / 6, cy + (k % 2 ? -6 : 6), kRojo, 2);
      l.Linea(x + 4, cy, x + 8, cy - 6, kRojo, 2);
      break;
    case Icono::kColector:
      l.Rectangulo(x + 4, cy - 3, w - 8, 6, kGrisOscuro);
      for (int k = 0; k < 4; ++k) l.Rectangulo(x + 8 + k * (w - 16) / 4, cy + 3, 3, 8, kGrisOscuro);
      break;
    case Icono::kGrifo:
      l.Rectangulo(x + 8, y + 8, w - 24, 5, kGrisOscuro);
      l.Rectangulo(x + w - 18, y + 8, 5, 12, kGrisOscuro);
      for (int k = 0; k < 3; ++k) l.Rectangulo(x + w - 17 + (k % 2), y + 24 + k * 5, 2, 3, kAzul);
      break;
    case Icono::kRadiador:
      for (int k = 0; k < 5; ++k) l.Rectangulo(x + 8 + k * (w - 16) / 5, y + 4, (w - 16) / 5 - 2, h - 8, {220, 220, 220});
      for (int k = 0; k < 5; ++k) l.Marco(x + 8 + k * (w - 16) / 5, y + 4, (w - 16) / 5 - 2, h - 8, kGrisOscuro);
      break;
    case Icono::kSuelo:
      l.Rectangulo(x + 4, y + h - 8, w - 8, 6, kHormigon);
      for (int k = 0; k < 5; ++k) l.Linea(x + 8 + k * (w - 16) / 5, y + 6, x + 8 + k * (w - 16) / 5, y + h - 12, kRojo, 2);
      for (int k = 0; k < 4; ++k) l.Linea(x + 8 + k * (w - 16) / 5, k % 2 ? y + 6 : y + h - 12, x + 8 + (k + 1) * (w - 16) / 5, k % 2 ? y + 6 : y + h - 12, kRojo, 2);
      break;
    case Icono::kFancoil:
    case Icono::kConductos:
    case Icono::kSplit:
    case Icono::kUta:
    case Icono::kVentana: {
      int hh = ic == Icono::kConductos ? 10 : h - 8;
      l.Marco(x + 4, cy - hh / 2, w - 8, hh, kGrisOscuro, 2);
      if (ic == Icono::kConductos)
        for (int k = 0; k < 3; ++k) l.Rectangulo(x + 10 + k * (w - 20) / 3, cy + hh / 2, 6, 4, kGrisOscuro);
      else if (ic == Icono::kSplit)
        for (int k = 0; k < 3; ++k) l.Linea(x + 8, cy + 2 + k * 3, x + w - 8, cy + 2 + k * 3, kGrisOscuro);
      else
        l.Circulo(cx, cy, hh / 2 - 4, kGrisOscuro, false, 2);
      if (ic == Icono::kUta) l.Linea(x + 12, cy - hh / 2, x + 12, cy + hh / 2, kGrisOscuro);
      break;
    }
    case Icono::kFiltro:
      for (int k = 0; k < 4; ++k) l.LineaDiscontinua(x + 10 + k * 6, y + 4, x + 10 + k * 6, y + h - 4, kGrisOscuro, 2, 2);
      break;
    case Icono::kRecuperador:
      l.Marco(cx - 14, y + 2, 28, h - 4, kGrisOscuro, 2);
      l.Linea(cx - 14, y + 2, cx + 14, y + h - 3, kRojo, 2);
      l.Linea(cx - 14, y + h - 3, cx + 14, y + 2, kAzul, 2);
      break;
    case Icono::kMezcla:
      l.Marco(x + 6, y + 2, w - 12, h - 4, kGrisOscuro, 2);
      for (int k = 0; k < 3; ++k) l.Linea(cx - 8, y + 8 + k * 7, cx + 8, y + 4 + k * 7, kGrisOscuro, 2);
      break;
    case Icono::kBateria:
      l.Marco(x + 10, y + 2, w - 20, h - 4, kGrisOscuro, 2);
      for (int k = 0; k < 5; ++k) l.Linea(x + 14, y + 6 + k * (h - 12) / 5, x + w - 14, y + 6 + k * (h - 12) / 5, k % 2 ? kAzul : kRojo, 2);
      break;
    case Icono::kHumectador:
      for (int k = 0; k < 3; ++k) l.Poligono({{x + 12 + k * 10, y + 6}, {x + 8 + k * 10, y + 16}, {x + 16 + k * 10, y + 16}}, kAzul);
      break;
    case Icono::kVentilador:
      l.Circulo(cx, cy, std::min(w, h) / 2 - 3, kGrisOscuro, false, 2);
      l.Poligono({{cx, cy}, {cx - 4, cy - 10}, {cx + 4, cy - 10}}, kGrisOscuro);
      l.Poligono({{cx, cy}, {cx + 10, cy + 4}, {cx + 8, cy + 8}}, kGrisOscuro);
      l.Poligono({{cx, cy}, {cx - 10, cy + 4}, {cx - 8, cy + 8}}, kGrisOscuro);
      break;
    case Icono::kLocal:
      l.Poligono({{x + 8, cy}, {cx, y + 2}, {x + w - 8, cy}}, kMarron);
      l.Marco(x + 12, cy, w - 24, h / 2 - 2, kGrisOscuro, 2);
      break;
    case Icono::kExterior:
      l.Circulo(cx, cy - 4, 7, kAmarillo, true);
      for (int k = 0; k < 3; ++k) l.Flecha(x + 4, y + h - 10 + k * 3 - 3, x + w - 6, y + h - 10 + k * 3 - 3, kAzul);
      break;
  }
}

}  // namespace

std::vector<std::string> PartesEsquema(std::string_view nombre) {
  std::vector<std::string> r;
  for (const auto& p : Leer(SinExtension(nombre)).partes) r.push_back(p.etiqueta);
  return r;
}

bool EsquemaReconocido(std::string_view nombre) { return Leer(SinExtension(nombre)).reconocido; }

namespace {

// "ACS + calefacción", "climatización", ...; empty for a scheme of no service.
std::string ServicioEsquema(const Lectura& lec) {
  std::string servicio = lec.acs ? "ACS" : "";
  auto anadir = [&](const std::string& s) { servicio += (servicio.empty() ? "" : " + ") + s; };
  if (lec.calor) anadir("calefacción");
  if (lec.frio) anadir("refrigeración");
  if (lec.aire) anadir("tratamiento de aire");
  if (lec.clima) anadir("climatización");
  return servicio;
}

}  // namespace

std::string TituloEsquema(std::string_view nombre) {
  const std::string servicio = ServicioEsquema(Leer(SinExtension(nombre)));
  return servicio.empty() ? "Esquema de la instalación" : "Esquema de " + servicio;
}

Lienzo DibujarEsquema(std::string_view nombre_fichero) {
  using namespace colores;
  const std::string nombre = SinExtension(nombre_fichero);
  Lectura lec = Leer(nombre);
  const int n = static_cast<int>(lec.partes.size());
  const int caja_w = 80, caja_h = 88, hueco = 22, margen = 14;
  const int ancho = std::max(300, margen * 2 + n * caja_w + (n - 1) * hueco);
  const int alto = 200;
  Lienzo l(ancho, alto);
  Color tuberia = lec.frio && lec.calor ? kMorado : lec.frio ? kAzul : lec.aire ? kGrisOscuro : kRojo;
  const std::string titulo = TituloEsquema(nombre);
  std::string sub = lec.retorno ? "Con retorno" : "";
  if (!lec.variante.empty()) sub += (sub.empty() ? "Variante " : " · variante ") + lec.variante;
  if (AnchoTexto(sub) + 16 > ancho || AnchoTexto(titulo, 2) + 16 > ancho) {
    // Widen to the texts, keeping the boxes centred.
    Lienzo ancha(std::max(AnchoTexto(sub), AnchoTexto(titulo, 2)) + 16, alto);
    l = ancha;
  }
  Titulo(l, titulo, sub);

  const int total = n * caja_w + (n - 1) * hueco;
  int x = (l.Ancho() - total) / 2;
  const int y = 48;
  std::vector<int> centros;
  for (int i = 0; i < n; ++i) {
    const Parte& p = lec.partes[i];
    l.Rectangulo(x, y, caja_w, caja_h, {248, 248, 248});
    l.Marco(x, y, caja_w, caja_h, kGrisOscuro);
    DibujarIcono(l, p.icono, x + 2, y + 3, caja_w - 4, 44);
    l.TextoAjustado(x + 2, y + 48, caja_w - 4, p.etiqueta, kNegro);
    if (i > 0) l.Flecha(x - hueco + 1, y + 24, x - 2, y + 24, tuberia, 2, 7);
    centros.push_back(x + caja_w / 2);
    x += caja_w + hueco;
  }
  if (lec.retorno && n >= 2) {
    // Return loop from the last part back to the storage or generator.
    int desde = centros.back(), hasta = centros[n - 2];
    for (int i = 0; i + 1 < n; ++i)
      if (lec.partes[i].orden >= 2 && lec.partes[i].orden <= 4) hasta = centros[i];
    int yr = y + caja_h + 14;
    l.LineaDiscontinua(desde, y + caja_h, desde, yr, tuberia, 4, 2);
    l.LineaDiscontinua(desde, yr, hasta, yr, tuberia, 4, 2);
    l.Flecha(hasta, yr, hasta, y + caja_h + 2, tuberia, 2, 7);
    l.TextoCentrado((desde + hasta) / 2, yr + 3, "Retorno", tuberia);
  }
  l.Marco(0, 0, l.Ancho(), alto, kGris);
  return l;
}

}  // namespace dibujos
