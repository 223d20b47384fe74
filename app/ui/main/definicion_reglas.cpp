#include "app/ui/main/definicion_reglas.h"

#include <algorithm>

namespace principal::definicion {

std::optional<MemoBloque> BloqueDeMemo(std::string_view nombre) {
  struct Fila {
    const char* nombre;
    MemoBloque memo;
  };
  static const Fila kFilas[] = {
      {"MemoRecomendaciones", {Origen::Pestana, 0}}, {"MemoDescripcion", {Origen::Pestana, 0}},
      {"MemoSecuencia", {Origen::Pestana, 7}},       {"MemoOtrosDatos", {Origen::Pestana, 7}},
      {"Memo1", {Origen::Resultados, 1}},            {"Memo2", {Origen::Resultados, 2}},
      {"Memo3", {Origen::Resultados, 3}},            {"Memo4", {Origen::Resultados, 4}},
      {"Memo5", {Origen::Resultados, 5}},            {"Memo6", {Origen::Resultados, 6}},
  };
  for (const Fila& f : kFilas)
    if (nombre == f.nombre) return f.memo;
  return std::nullopt;
}

namespace {

int Limite(int limite) { return std::clamp(limite, 0, DatosGenerales::LineasMemo); }

}  // namespace

bool GuardarBloque(DatosGenerales& datos, int bloque, const std::vector<std::string>& lineas, int limite) {
  if (bloque < 0 || bloque >= DatosGenerales::NumMemos) return false;
  auto& b = datos.Memo[static_cast<size_t>(bloque)];
  const size_t n = static_cast<size_t>(Limite(limite));
  for (size_t i = 0; i < b.size(); ++i) b[i] = i < n && i < lineas.size() ? lineas[i] : std::string();
  return lineas.size() > n;
}

std::vector<std::string> LineasDeBloque(const DatosGenerales& datos, int bloque, int limite) {
  if (bloque < 0 || bloque >= DatosGenerales::NumMemos) return {};
  const auto& b = datos.Memo[static_cast<size_t>(bloque)];
  std::vector<std::string> v(b.begin(), b.begin() + Limite(limite));
  while (!v.empty() && v.back().empty()) v.pop_back();
  return v;
}

std::string NombreMejora(std::string_view texto) {
  // Characters, not bytes: a UTF-8 continuation byte starts none.
  const auto caracteres = std::count_if(texto.begin(), texto.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return caracteres < 3 ? std::string("Mejora") : std::string(texto);
}

const std::array<Condicion, 9> Condiciones = {{
    {"CheckBox2", "Confort térmico y bienestar", &DatosGenerales::CBConfort},
    {"CheckBox3", "Iluminación", &DatosGenerales::CBIluminacion},
    {"CheckBox4", "Movilidad sostenible (puntos de recarga,...)", &DatosGenerales::CBMovilidad},
    {"CheckBox5", "Seguridad estructural", &DatosGenerales::CBSeguridad},
    {"CheckBox6", "Seguridad de utilización y/o accesibilidad", &DatosGenerales::CBAccesibilidad},
    {"CheckBox7", "Protección frente a incendios", &DatosGenerales::CBIncendios},
    {"CheckBox8", "Salubridad (calidad del aire, radón,...)", &DatosGenerales::CBSalubridad},
    {"CheckBox9", "Protección frente al ruido y condiciones acústicas", &DatosGenerales::CBRuido},
    {"CheckBox10", "Otras", &DatosGenerales::CBOtros},
}};

const std::vector<std::string> Costes = {"<500",        "500-1000",     "1000-10000", "10000-25000",
                                         "25000-50000", "50000-100000", ">100000"};
const std::vector<std::string> Plazos = {"< 5 años", "5-10 años", "10-15 años", ">15 años"};
const std::vector<std::string> Capitulos = {"Todo",    "Condiciones exteriores", "Datos globales",   "Condiciones Uso",
                                            "Sombras Entorno", "Muros",          "Cubiertas",        "Suelos",
                                            "Puentes termicos", "Huecos",        "Instalaciones"};

std::vector<std::string> EdificiosComparables(int n) {
  std::vector<std::string> v;
  if (n >= 1) v.emplace_back("Base");
  for (int k = 1; k <= 5; ++k)
    if (n > k) v.push_back("Mejora_" + std::to_string(k));
  return v;
}

std::string TituloPaginaTextos(bool base, int n) {
  if (!base) return "Descripción mejora /Otros datos";
  return n < 2 ? "Recomendaciones Uso" : "Recomendaciones Uso /Justificación secuencia";
}

VistaTextos RellenarTextos(const DatosGenerales& datos, bool base, int limite) {
  VistaTextos v;
  v.base = base;
  v.memo0 = LineasDeBloque(datos, 0, limite);
  v.memo7 = LineasDeBloque(datos, 7, limite);
  for (size_t i = 0; i < Condiciones.size(); ++i) v.condiciones[i] = datos.*Condiciones[i].campo;
  v.coste = datos.Coste;
  v.plazo = datos.PlazoAmortizacion;
  v.nombre = datos.MedidaMejora;
  return v;
}

}  // namespace principal::definicion
