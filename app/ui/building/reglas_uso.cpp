#include "app/model/creible.h"
#include "app/ui/building/reglas_uso.h"

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "platform/rtl/numeros.h"

namespace editor {

namespace {

std::string_view Recortado(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

struct FilaValor {
  int grupoResidencial, grupoTerciario;
  const char *tituloResidencial, *tituloTerciario;
  int decimalesResidencial, decimalesTerciario;
};

constexpr FilaValor kFilas[kFilasValor] = {
    {0, 0, "Ocup.Sen.(W/m2)", "Ocupación(%)", 2, 0},
    {1, 6, "Ocup.Lat.(W/m2)", "Ventilación(%)", 2, 0},
    {2, 2, "Iluminación(W/m2)", "Iluminación(%)", 2, 0},
    {3, 3, "Equipos(W/m2)", "Equipos(%)", 2, 0},
    {4, 4, "Ter.Calef.(ºC)", "Ter.Calef.(ºC)", 1, 1},
    {5, 5, "Ter.Refrig.(ºC)", "Ter.Refrig.(ºC)", 1, 1},
    {7, 7, "Cons.ACS (%/día)", "Cons.ACS (%/día)", 0, 0},
};

}  // namespace

int GrupoDeFila(int fila, bool terciario) {
  return terciario ? kFilas[fila].grupoTerciario : kFilas[fila].grupoResidencial;
}

const char* TituloDeFila(int fila, bool terciario) {
  return terciario ? kFilas[fila].tituloTerciario : kFilas[fila].tituloResidencial;
}

int DecimalesDeFila(int fila, bool terciario) {
  return terciario ? kFilas[fila].decimalesTerciario : kFilas[fila].decimalesResidencial;
}

std::string TextoCelda(float valor, int decimales) {
  return valor == 0.0f ? std::string("-") : rtl::FormatVentana(valor, 5, decimales);
}

std::optional<float> ValorCelda(std::string_view texto, std::string_view escrito) {
  if (texto == escrito) return std::nullopt;
  if (texto == "-" || texto.empty()) return 0.0f;
  return entrada::LeerTecleado(std::string(texto));
}

const char* ClaveDeFila(int fila, bool terciario) { return rangos::ClaveHorario(GrupoDeFila(fila, terciario), terciario); }

std::optional<float> EntradaCelda(const std::string& texto, int fila, bool terciario, float anterior) {
  const std::string_view limpio = Recortado(texto);
  if (limpio == "-") return 0.0f;
  const int decimales = DecimalesDeFila(fila, terciario);
  const entrada::Escritura escritura{decimales, 5, false};
  const std::optional<float> tecleado = entrada::LeerTecleado(texto);
  // No set-point that hour.
  if (FilaDeConsigna(fila) && tecleado && entrada::ComoSeEscribe(*tecleado, escritura) == 0.0f) return 0.0f;
  const entrada::Magnitud magnitud = FilaDeConsigna(fila) ? entrada::Magnitud::Libre : entrada::Magnitud::NoNegativa;
  const std::optional<float> v =
      entrada::ValidarEntrada(texto, ClaveDeFila(fila, terciario), anterior, magnitud, anterior, escritura);
  // Out of the row's range the key's box names the value kept.
  if (!v || (tecleado && *v == anterior && entrada::ComoSeEscribe(*tecleado, escritura) !=
                                               entrada::ComoSeEscribe(anterior, escritura)))
    return std::nullopt;
  return *v;
}

std::optional<std::string> EntradaNuevoValor(const std::string& texto, const std::string& anterior) {
  const std::string_view limpio = Recortado(texto);
  if (limpio == "-") return std::string("-");
  const float previo = anterior == "-" ? 0.0f : entrada::LeerTecleado(anterior).value_or(0.0f);
  const std::optional<float> v = entrada::ValidarEntradaEntre(texto, 0.0f, 100.0f, previo);
  if (!v) return std::nullopt;
  return *v == previo ? anterior : creible::TextoExacto(*v);
}

const std::array<std::string, 13>& NombresMeses() {
  static const std::array<std::string, 13> m = {"",      "Enero",   "Febrero", "Marzo",      "Abril",
                                                "Mayo",  "Junio",   "Julio",   "Agosto",     "Septiembre",
                                                "Ocubre", "Noviembre", "Diciembre"};
  return m;
}

std::string AccionDeCelda(std::string_view texto) { return texto == "-" ? "Nada" : std::string(texto); }

}  // namespace editor

namespace editor {

const std::array<BotonCopia, 72>& BotonesCopia() {
  // Button numbers by destination (row) and source (column); 0 on the diagonal.
  static constexpr int kNumeros[9][9] = {
      {0, 3, 4, 5, 6, 7, 42, 43, 44},         {8, 0, 9, 10, 11, 12, 45, 46, 47},
      {13, 14, 0, 15, 16, 17, 48, 49, 50},    {18, 19, 20, 0, 21, 22, 33, 34, 35},
      {23, 24, 25, 26, 0, 27, 36, 37, 38},    {28, 29, 30, 31, 32, 0, 39, 40, 41},
      {51, 52, 53, 56, 54, 55, 0, 57, 58},    {59, 60, 61, 75, 62, 63, 64, 0, 66},
      {67, 68, 69, 65, 70, 71, 72, 73, 0},
  };
  static const std::array<BotonCopia, 72> botones = [] {
    static std::array<std::string, 72> nombres;
    std::array<BotonCopia, 72> b{};
    std::size_t i = 0;
    for (int destino = 1; destino <= 9; ++destino)
      for (int origen = 1; origen <= 9; ++origen) {
        const int n = kNumeros[destino - 1][origen - 1];
        if (n == 0) continue;
        nombres[i] = "Button" + std::to_string(n);
        b[i] = {nombres[i].c_str(), origen, destino};
        ++i;
      }
    return b;
  }();
  return botones;
}

std::string TituloCopia(int origen) {
  switch (origen) {
    case 1: return "Copiar Laborable";
    case 2: return "Copiar Sábado";
    case 3: return "Copiar Domingo";
    default: return "E" + std::to_string(origen);
  }
}

int CodigoDeTipoDia(int item) {
  static constexpr int kCodigos[10] = {1, 2, 3, 0, 4, 5, 6, 7, 8, 9};
  return item >= 0 && item < 10 ? kCodigos[item] : 1;
}

void AplicarAccionCalendario(std::array<int, 366>& calendario, int dia, int bloque, int codigo) {
  if (bloque == 3) {
    for (int e = 1; e <= 365; ++e) calendario[static_cast<std::size_t>(e)] = codigo;
    return;
  }
  if (dia < 1 || dia > 365) return;
  const int previo = calendario[static_cast<std::size_t>(dia)];
  for (int e = 1; e <= 365; ++e) {
    bool alcanza = false;
    switch (bloque) {
      case 0: alcanza = e == dia; break;
      case 1: alcanza = FunBas->SemanaDelAno(e) == FunBas->SemanaDelAno(dia); break;
      case 2: alcanza = FunBas->MesDelDia(e) == FunBas->MesDelDia(dia); break;
      case 4: alcanza = e % 7 == dia % 7; break;
      case 5: alcanza = calendario[static_cast<std::size_t>(e)] == previo; break;
      default: break;
    }
    if (alcanza) calendario[static_cast<std::size_t>(e)] = codigo;
  }
}

int ItemDeAccion(std::string_view texto) {
  for (std::size_t i = 0; i < 3; ++i)
    if (texto == kAcciones[i]) return static_cast<int>(i);
  return 3;
}

}  // namespace editor
