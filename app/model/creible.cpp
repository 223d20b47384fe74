#include "app/model/creible.h"

#include <array>
#include <map>
#include <cmath>
#include <string_view>

#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

namespace creible {

namespace {

// Past these no building goes: a floor of a square kilometre, a window of
// a hundred metres a side, lengths of a hundred kilometres. Above 0 a U
// reaches a few W/m²K (bare glass, about 6); a metal conducts a few hundred.
constexpr Regla kReglas[] = {
    /* Superficie */ {"la superficie", "m²", 1.0e6, true, false},
    /* SuperficieHueco */ {"la superficie de cada hueco", "m²", 1.0e4, true, false},
    /* Longitud */ {"la longitud", "m", 1.0e5, true, false},
    /* Volumen */ {"el volumen", "m³", 1.0e7, true, false},
    /* U */ {"la U", "W/m²K", 50.0, false, false},
    /* Conductividad */ {"la conductividad", "W/mK", 1000.0, true, false},
    /* Cuenta */ {"el número", "", 100000.0, true, true},
    /* Otra */ {"el valor", "", 1.0e9, true, false},
    /* Fraccion */ {"el valor", "", 1.0, true, false},
    /* Porcentaje */ {"el porcentaje", "%", 100.0, true, false},
};

std::string ConUnidad(const Regla& r, double valor) {
  return Texto(valor) + (*r.unidad != '\0' ? std::string(" ") + r.unidad : std::string());
}

template <std::size_t N>
std::span<const float> Vista(const std::array<float, N>& a) {
  return std::span<const float>(a.data(), a.size());
}

#define PV_CARA(nombre, campo) \
  Cara { nombre, #campo, [](const Recinto& r) { return Vista(r.campo); } }

std::vector<Familia> Construir() {
  return {
      {"Muro exterior",
       "Muros",
       "U_Muro_ext_W_m2K",
       {PV_CARA("Muro exterior norte", Muro_ext_norte_m2), PV_CARA("Muro exterior oeste", Muro_ext_oeste_m2),
        PV_CARA("Muro exterior suroeste", Muro_ext_sur_oeste_m2), PV_CARA("Muro exterior sur", Muro_ext_sur_m2),
        PV_CARA("Muro exterior sureste", Muro_ext_sur_este_m2), PV_CARA("Muro exterior este", Muro_ext_este_m2)},
       {0, 1, 2, 3, 4},
       true},
      {"Muro a otro local", "Muros", "U_Muro_otro_local_W_m2K", {PV_CARA("Muro a otro local", Muro_otro_local_m2)},
       {11, 13}, true},
      {"Muro a otro local exterior",
       "Muros",
       "U_Muro_otro_local_ext_W_m2K",
       {PV_CARA("Muro a otro local exterior", Muro_otro_local_ext_m2)},
       {12, 14},
       true},
      {"Muro en contacto con el terreno",
       "Muros",
       "U_Muro_terreno_W_m2K",
       {PV_CARA("Muro en contacto con el terreno", Muro_al_terreno_m2)},
       {5, 6},
       true},
      {"Muro adiabático", "Muros", "U_Muro_adiabatico_W_m2K", {PV_CARA("Muro adiabático", Muro_adiabatico_m2)},
       {7, 8}, false},
      {"Cubierta horizontal",
       "Cubiertas",
       "U_Cubierta_horiz_sol_W_m2K",
       {PV_CARA("Cubierta horizontal al sol", Cubierta_horiz_sol_m2),
        PV_CARA("Cubierta horizontal a la sombra", Cubierta_horiz_sombra_m2)},
       {15, 16, 17},
       true},
      {"Cubierta inclinada",
       "Cubiertas",
       "U_Cubierta_incl_W_m2K",
       {PV_CARA("Cubierta inclinada norte", Cubierta_incl_norte_m2),
        PV_CARA("Cubierta inclinada oeste", Cubierta_incl_oeste_m2),
        PV_CARA("Cubierta inclinada suroeste", Cubierta_incl_sur_oeste_m2),
        PV_CARA("Cubierta inclinada sur", Cubierta_incl_sur_m2),
        PV_CARA("Cubierta inclinada sureste", Cubierta_incl_sur_este_m2),
        PV_CARA("Cubierta inclinada este", Cubierta_incl_este_m2),
        PV_CARA("Cubierta inclinada norte a la sombra", Cubierta_incl_norte_Sombra_m2),
        PV_CARA("Cubierta inclinada oeste a la sombra", Cubierta_incl_oeste_Sombra_m2),
        PV_CARA("Cubierta inclinada suroeste a la sombra", Cubierta_incl_sur_oeste_Sombra_m2),
        PV_CARA("Cubierta inclinada sur a la sombra", Cubierta_incl_sur_Sombra_m2),
        PV_CARA("Cubierta inclinada sureste a la sombra", Cubierta_incl_sur_este_Sombra_m2),
        PV_CARA("Cubierta inclinada este a la sombra", Cubierta_incl_este_Sombra_m2)},
       {18, 19, 20},
       true},
      {"Cubierta de techo ventilado",
       "Cubiertas",
       "U_Cubierta_techo_ventilado_W_m2K",
       {PV_CARA("Cubierta de techo ventilado", Cubierta_techo_ventilado_m2)},
       {27, 29},
       true},
      {"Cubierta bajo buhardilla",
       "Cubiertas",
       "U_Cubierta_buhardilla_ext_W_m2K",
       {PV_CARA("Cubierta bajo buhardilla", Cubierta_buhardilla_ext_m2)},
       {28, 30},
       true},
      {"Cubierta adiabática",
       "Cubiertas",
       "U_Cubierta_adiabatico_W_m2K",
       {PV_CARA("Cubierta adiabática", Cubierta_adiabatico_m2)},
       {23, 24},
       false},
      {"Cubierta en contacto con el terreno",
       "Cubiertas",
       "U_Cubierta_terreno_W_m2K",
       {PV_CARA("Cubierta en contacto con el terreno", Cubierta_terreno_m2)},
       {21, 22},
       true},
      {"Suelo en contacto con el terreno",
       "Suelos",
       "U_Suelo_terreno_W_m2K",
       {PV_CARA("Suelo en contacto con el terreno", Suelo_al_terreno_m2)},
       {31, 32, 33},
       true},
      {"Suelo exterior", "Suelos", "U_Suelo_ext_W_m2K", {PV_CARA("Suelo exterior", Suelo_ext_m2)}, {34, 35}, true},
      {"Suelo a otro local", "Suelos", "U_Suelo_otro_local_W_m2K", {PV_CARA("Suelo a otro local", Suelo_otro_local_m2)},
       {36, 38}, true},
      {"Suelo a otro local exterior",
       "Suelos",
       "U_Suelo_otro_local_ext_W_m2K",
       {PV_CARA("Suelo a otro local exterior", Suelo_otro_local_ext_m2)},
       {37, 39},
       true},
      {"Suelo sobre cámara sanitaria",
       "Suelos",
       "U_Suelo_vacio_sanitario_W_m2K",
       {PV_CARA("Suelo sobre cámara sanitaria", Suelo_vacio_sanitario_m2)},
       {40, 41},
       true},
      {"Suelo adiabático", "Suelos", "U_Suelo_adiabatico_W_m2K", {PV_CARA("Suelo adiabático", Suelo_adiabatico_m2)},
       {42, 43}, false},
  };
}

#undef PV_CARA

std::string Tipo(std::size_t k) { return "tipo " + std::to_string(k + 1); }

// "la superficie (1E30 m²) pasa de 1000000 m²", with the quantity's own
// subject or another ("el ancho"); empty when the value holds.
std::string Frase(Cantidad c, double valor, const char* sujeto = nullptr) {
  const std::string m = Motivo(c, valor);
  if (m.empty()) return m;
  // The value as the file or the window gave it, not rounded: -0,001 is no
  // 0 and 1,001 is no 1.
  const Regla& r = ReglaDe(c);
  return std::string(sujeto ? sujeto : r.que) + " (" + TextoExacto(valor) +
         (*r.unidad != '\0' ? std::string(" ") + r.unidad : std::string()) + ") " + m;
}

// The page of the building window that holds a construction slot.
std::string PaginaDeSlot(int slot) {
  for (const Familia& f : FamiliasEnvolvente())
    for (int s : f.ranuras)
      if (s == slot) return f.pagina;
  for (int s : {25, 26, 48, 49})
    if (s == slot) return "Cubiertas";
  for (int s : {44, 45, 50, 51})
    if (s == slot) return "Suelos";
  return "Muros";
}

// The walls, roofs or floors of a zone together: past what any building has,
// the largest of them is named (each within its own rule, or it is named
// for that).
void SumaDePagina(const Recinto& r, const std::string& deZona, const char* pagina, const char* cuales,
                  const std::function<void(std::string, const char*, const char*, std::string)>& anadir) {
  double suma = 0.0;
  const Familia* familia = nullptr;
  const Cara* mayor = nullptr;
  std::size_t tipo = 0;
  float area = 0.0f;
  for (const Familia& f : FamiliasEnvolvente()) {
    if (std::string_view(f.pagina) != pagina) continue;
    for (const Cara& c : f.caras) {
      const std::span<const float> v = c.areas(r);
      for (std::size_t k = 0; k < v.size(); ++k) {
        if (!Creible(Cantidad::Superficie, v[k])) return;
        suma += v[k];
        if (v[k] > area) {
          area = v[k];
          familia = &f;
          mayor = &c;
          tipo = k;
        }
      }
    }
  }
  const double maximo = ReglaDe(Cantidad::Superficie).maximo;
  if (mayor == nullptr || !(suma > maximo)) return;
  anadir(std::string(mayor->nombre) + ", " + Tipo(tipo) + deZona, mayor->hoja, familia->pagina,
         "la superficie (" + Texto(Cantidad::Superficie, area) + ") hace que " + cuales + " sumen " +
             Texto(Cantidad::Superficie, suma) + ", más de " + Texto(Cantidad::Superficie, maximo));
}

// A zone whose volume, within its rule, cannot hold its floor area at the
// lowest height a zone has.
bool NoContieneSuSuelo(const Recinto& r) {
  return Creible(Cantidad::Superficie, r.Suelo_habitable_m2) && Creible(Cantidad::Volumen, r.Volumen_total_m3) &&
         r.Volumen_total_m3 < r.Suelo_habitable_m2 * kAlturaMinima;
}

// The windows of each facade orientation against the building's volume:
// behind a facade the building is at least kFondoMinimo deep, so no
// orientation has more facade, let alone glass, than the volume over that
// depth. The wall areas the building keeps are net of the windows, so a
// facade all of glass (no wall) is a building's own choice, not a fault.
void HuecosSinFachada(const Edificio& e, const std::function<void(std::string, const char*, std::string)>& anadir) {
  static constexpr const char* kOrientacion[6] = {"norte", "oeste", "suroeste", "sur", "sureste", "este"};
  static constexpr const char* kHoja[6] = {"Numero_ventanas_norte",     "Numero_ventanas_oeste",
                                           "Numero_ventanas_sur_oeste", "Numero_ventanas_sur",
                                           "Numero_ventanas_sur_este",  "Numero_ventanas_este"};
  double volumen = 0.0;
  for (int z = 0; z < e.NumRecintos(); ++z) {
    const Recinto& r = *e.GetRecinto(z);
    // A volume past its rule, or one that cannot hold its floor, is named
    // for that.
    if (!Creible(Cantidad::Volumen, r.Volumen_total_m3) || NoContieneSuSuelo(r)) return;
    volumen += r.Volumen_total_m3;
  }
  if (!(volumen > 0.0)) return;
  const double fachada = volumen / kFondoMinimo;
  for (std::size_t k = 0; k < 6; ++k) {
    double huecos = 0.0;
    std::vector<std::string> grupos, detalle;
    for (int g = 0; g < e.NumHuecos(); ++g) {
      const Huecos& h = *e.GetHuecos(g);
      const int n = h.Columnas[k].NumVentanas();
      const double area = static_cast<double>(h.Ancho_m) * h.Alto_m;
      // Skylights lie in the roof; a size past its rule is named for that.
      if (h.Tipo_de_hueco == 2 || n == 0 || !Creible(Cantidad::SuperficieHueco, area)) continue;
      huecos += n * area;
      grupos.push_back(Entre(h.Nombre_hueco));
      detalle.push_back(std::to_string(n) + " de " + Entre(h.Nombre_hueco) + " de " +
                        Texto(Cantidad::SuperficieHueco, area));
    }
    if (!(huecos > fachada)) continue;
    auto lista = [](const std::vector<std::string>& v) {
      std::string t;
      for (std::size_t i = 0; i < v.size(); ++i) t += (i == 0 ? "" : i + 1 == v.size() ? " y " : ", ") + v[i];
      return t;
    };
    anadir((grupos.size() == 1 ? "hueco " : "huecos ") + lista(grupos), kHoja[k],
           std::string("los huecos al ") + kOrientacion[k] + " (" + lista(detalle) + ") suman " +
               Texto(Cantidad::Superficie, huecos) + ", más que toda la fachada que puede tener un edificio de " +
               Texto(Cantidad::Volumen, volumen) + " (" + Texto(Cantidad::Superficie, fachada) + " con " +
               Texto(kFondoMinimo) + " m de fondo)");
  }
}

}  // namespace

const Regla& ReglaDe(Cantidad c) { return kReglas[static_cast<std::size_t>(c)]; }

std::string Motivo(Cantidad c, double valor) {
  const Regla& r = ReglaDe(c);
  if (!std::isfinite(valor)) return "no es un número";
  if (valor < 0.0) return "es menor que 0";
  if (valor == 0.0 && !r.conCero) return "es 0";
  if (valor > r.maximo) return "pasa de " + ConUnidad(r, r.maximo);
  if (r.entera && valor != std::trunc(valor)) return "no es un número entero";
  return {};
}

double MaximoDeClave(std::string_view clave) {
  struct Clave {
    std::string_view clave;
    Cantidad cantidad;
  };
  static constexpr Clave kClaves[] = {
      {"Area", Cantidad::Superficie},      {"Cocina", Cantidad::Superficie},     {"Long", Cantidad::Longitud},
      {"LongPer", Cantidad::Longitud},     {"Espesor", Cantidad::Longitud},      {"EspesorTerreno", Cantidad::Longitud},
      {"EspesorNuevo", Cantidad::Longitud}, {"Volumen", Cantidad::Volumen},      {"CoefU", Cantidad::U},
      {"CoefUH", Cantidad::U},             {"K", Cantidad::Conductividad},       {"NVentanas", Cantidad::Cuenta},
      {"NViviendas", Cantidad::Cuenta},    {"DormitoriosDobles", Cantidad::Cuenta},
      {"DormitoriosSimples", Cantidad::Cuenta}, {"EstarComedor", Cantidad::Cuenta}, {"CuartoBano", Cantidad::Cuenta},
      {"NEquipos", Cantidad::Cuenta},      {"NEmisores", Cantidad::Cuenta},
  };
  for (const Clave& k : kClaves)
    if (k.clave == clave) return ReglaDe(k.cantidad).maximo;
  return ReglaDe(Cantidad::Otra).maximo;
}

std::string Texto(double valor, int decimales) {
  if (!std::isfinite(valor) || std::fabs(valor) >= 1e15) return rtl::FormatGeneral(valor, 7);
  std::string t = rtl::FormatDecimals(valor, decimales);
  if (t.find(',') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == ',') t.pop_back();
  }
  return t == "-0" ? "0" : t;
}

std::string Texto(Cantidad c, double valor) { return ConUnidad(ReglaDe(c), valor); }

std::string TextoExacto(double valor) {
  if (!std::isfinite(valor) || std::fabs(valor) >= 1e15) return Texto(valor);
  return rtl::FormatShortest(static_cast<float>(valor), ',');
}

std::string Cita(std::string_view texto) {
  constexpr std::size_t kLargo = 60;   // characters shown whole
  constexpr std::size_t kInicio = 40;  // characters shown of a longer text
  auto inicioDeCaracter = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  std::size_t caracteres = 0, corte = texto.size();
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (!inicioDeCaracter(texto[i])) continue;
    if (caracteres == kInicio) corte = i;
    ++caracteres;
  }
  if (caracteres <= kLargo) return std::string(texto);
  return std::string(texto.substr(0, corte)) + "… (" + rtl::FormatDecimals(static_cast<long double>(caracteres), 0) +
         " caracteres)";
}

std::string Entre(std::string_view texto) { return "«" + Cita(texto) + "»"; }

const std::vector<Familia>& FamiliasEnvolvente() {
  static const std::vector<Familia> familias = Construir();
  return familias;
}

float AreaDeTipo(const Familia& f, const Recinto& r, std::size_t k) {
  float a = 0.0f;
  for (const Cara& c : f.caras) {
    const std::span<const float> v = c.areas(r);
    if (k < v.size() && std::isfinite(v[k]) && v[k] > 0.0f) a += v[k];
  }
  return a;
}

std::optional<Cantidad> CantidadDeHoja(std::string_view hoja) {
  using Q = Cantidad;
  static const std::map<std::string, Q, std::less<>> porHoja = [] {
    std::map<std::string, Q, std::less<>> m = {
        {"Suelo_habitable_m2", Q::Superficie},     {"Volumen_total_m3", Q::Volumen},
        {"Ancho_m", Q::Longitud},                  {"Alto_m", Q::Longitud},
        {"U_cristal_W_m2K", Q::U},                 {"U_marco_W_m2K", Q::U},
        {"FS_cristal_tanto_por_uno", Q::Fraccion}, {"Fraccion_marco_tanto_por_cien", Q::Porcentaje},
        {"Conductividad", Q::Conductividad},
    };
    for (const Familia& f : FamiliasEnvolvente()) {
      m.emplace(f.hojaU, Q::U);
      for (const Cara& c : f.caras) m.emplace(c.hoja, Q::Superficie);
    }
    return m;
  }();
  const auto it = porHoja.find(hoja);
  if (it == porHoja.end()) return std::nullopt;
  return it->second;
}

std::vector<Increible> ValoresIncreibles(const Edificio& e) {
  std::vector<Increible> lista;
  auto anadir = [&](std::string elemento, std::string campo, std::string hoja, const char* ventana,
                    std::string pestana, std::string m) {
    if (!m.empty())
      lista.push_back(
          {std::move(elemento), std::move(campo), std::move(hoja), ventana, std::move(pestana), std::move(m)});
  };
  constexpr const char* kGlobal = "Global/Ventilación/ACS";

  for (int z = 0; z < e.NumRecintos(); ++z) {
    const Recinto& r = *e.GetRecinto(z);
    const std::string zona = z == 0 ? "" : "zona " + Entre(r.Nombre);
    const std::string deZona = z == 0 ? "" : ", " + zona;
    anadir(zona, "Superficie útil habitable", "Suelo_habitable_m2", "Global", kGlobal,
           Frase(Cantidad::Superficie, r.Suelo_habitable_m2));
    anadir(zona, "Volumen", "Volumen_total_m3", "Global", kGlobal, Frase(Cantidad::Volumen, r.Volumen_total_m3));
    const float suelo = r.Suelo_habitable_m2, volumen = r.Volumen_total_m3;
    if (NoContieneSuSuelo(r)) {
      anadir(zona, "Volumen", "Volumen_total_m3", "Global", kGlobal,
             "el volumen (" + TextoExacto(volumen) + " m³) no puede contener la superficie útil habitable (" +
                 TextoExacto(suelo) + " m²): con " + Texto(kAlturaMinima) + " m de altura libre necesita al menos " +
                 TextoExacto(suelo * kAlturaMinima) + " m³");
      lista.back().atadas = {"Suelo_habitable_m2"};
    }
    for (const Familia& f : FamiliasEnvolvente())
      for (const Cara& c : f.caras) {
        const std::span<const float> v = c.areas(r);
        for (std::size_t k = 0; k < v.size(); ++k)
          anadir(std::string(c.nombre) + ", " + Tipo(k) + deZona, "Superficie", c.hoja, "Edificio", f.pagina,
                 Frase(Cantidad::Superficie, v[k]));
      }
    const std::string de = z == 0 ? " del edificio" : " de la " + zona;
    auto superficie = [&](std::string elemento, const char* hoja, const char* pagina, std::string m) {
      anadir(std::move(elemento), "Superficie", hoja, "Edificio", pagina, std::move(m));
    };
    SumaDePagina(r, deZona, "Muros", ("los muros" + de).c_str(), superficie);
    SumaDePagina(r, deZona, "Cubiertas", ("las cubiertas" + de).c_str(), superficie);
    SumaDePagina(r, deZona, "Suelos", ("los suelos" + de).c_str(), superficie);
  }

  // The construction of every element that has area.
  for (const Familia& f : FamiliasEnvolvente())
    for (std::size_t k = 0; k < f.ranuras.size(); ++k) {
      float area = 0.0f;
      for (int z = 0; z < e.NumRecintos(); ++z) area += AreaDeTipo(f, *e.GetRecinto(z), k);
      const composicion* c = e.GetComposicion(f.ranuras[k]);
      if (!(area > 0.0f) || c == nullptr) continue;
      std::string m = Frase(Cantidad::U, c->U);
      if (c->U == 0.0f) m += ": el elemento se calcularía como un aislante perfecto";
      anadir(std::string(f.nombre) + ", " + Tipo(k) + " (" + Entre(c->NombreComposicion) + ")", "U", f.hojaU,
             "Edificio", f.pagina, m);
    }

  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    int ventanas = 0;
    for (const ColumnaHuecos& c : h.Columnas) ventanas += c.NumVentanas();
    if (ventanas == 0) continue;
    const std::string hueco = "hueco " + Entre(h.Nombre_hueco);
    const float marco = h.Fraccion_marco_tanto_por_cien;
    anadir(hueco, "Fracc.marco", "Fraccion_marco_tanto_por_cien", "Edificio", "Huecos",
           Frase(Cantidad::Porcentaje, marco, "la fracción de marco"));
    if (marco < 100.0f)
      anadir(hueco, "Factor solar (tanto por uno)", "FS_cristal_tanto_por_uno", "Edificio", "Huecos",
             Frase(Cantidad::Fraccion, h.FS_cristal_tanto_por_uno, "el factor solar"));
    const std::string mAncho = Frase(Cantidad::Longitud, h.Ancho_m, "el ancho");
    const std::string mAlto = Frase(Cantidad::Longitud, h.Alto_m, "el alto");
    anadir(hueco, "Ancho", "Ancho_m", "Edificio", "Huecos", mAncho);
    anadir(hueco, "Alto", "Alto_m", "Edificio", "Huecos", mAlto);
    if (!mAncho.empty() || !mAlto.empty()) continue;
    const double area = static_cast<double>(h.Ancho_m) * h.Alto_m;
    if (area == 0.0) {
      anadir(hueco, "Ancho y alto", h.Ancho_m == 0.0f ? "Ancho_m" : "Alto_m", "Edificio", "Huecos",
             std::to_string(ventanas) + (ventanas == 1 ? " hueco sin superficie" : " huecos sin superficie") +
                 " (ancho " + Texto(h.Ancho_m) + " m, alto " + Texto(h.Alto_m) + " m)");
      continue;
    }
    const std::string mUno = Frase(Cantidad::SuperficieHueco, area);
    anadir(hueco, "Ancho y alto", "Ancho_m", "Edificio", "Huecos", mUno);
    if (mUno.empty())
      anadir(hueco, "Número de huecos", "Numero_ventanas_norte", "Edificio", "Huecos",
             Frase(Cantidad::Superficie, area * ventanas, "la superficie de todos sus huecos"));
    if (marco < 100.0f)
      anadir(hueco, "U del vidrio", "U_cristal_W_m2K", "Edificio", "Huecos", Frase(Cantidad::U, h.U_cristal_W_m2K));
    if (marco > 0.0f)
      anadir(hueco, "U del marco", "U_marco_W_m2K", "Edificio", "Huecos", Frase(Cantidad::U, h.U_marco_W_m2K));
  }

  HuecosSinFachada(e, [&](std::string elemento, const char* hoja, std::string m) {
    anadir(std::move(elemento), "Número de huecos", hoja, "Edificio", "Huecos", std::move(m));
    lista.back().atadas = {"Ancho_m", "Alto_m", "Volumen_total_m3"};
  });

  // Layers: a conductivity below 0 or past any material (0 is a layer given
  // by its thermal resistance).
  ParaCadaCapa(e, [&](int slot, const composicion& c, const material& m) {
    anadir("material " + Entre(m.Nombre_material) + " de " + Entre(c.NombreComposicion), "Conductividad",
           "Conductividad", "Edificio", PaginaDeSlot(slot) + ", composición por capas",
           Frase(Cantidad::Conductividad, m.Conductividad));
  });
  return lista;
}

std::string PaginaDeConstruccion(int slot) { return PaginaDeSlot(slot); }

void ParaCadaCapa(const Edificio& e, const std::function<void(int slot, const composicion&, const material&)>& f) {
  for (int slot = 0; slot < Edificio::NumComposiciones; ++slot) {
    const composicion* c = e.GetComposicion(slot);
    if (c == nullptr) continue;
    for (int j = 0; j < c->NumCapas(); ++j)
      if (const material* m = c->GetCapa(j)) f(slot, *c, *m);
  }
}

bool IntercambiaCalor(const Edificio& e) {
  for (const Familia& f : FamiliasEnvolvente()) {
    if (!f.intercambia) continue;
    for (int z = 0; z < e.NumRecintos(); ++z)
      for (std::size_t k = 0; k < f.ranuras.size(); ++k)
        if (AreaDeTipo(f, *e.GetRecinto(z), k) > 0.0f) return true;
  }
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    if (!(h.Ancho_m * h.Alto_m > 0.0f)) continue;
    for (const ColumnaHuecos& c : h.Columnas)
      if (c.NumVentanas() > 0) return true;
  }
  return false;
}

}  // namespace creible
