#include "app/ui/building/reglas_uso.h"

#include "app/entry/funbas.h"
#include "platform/rtl/numeros.h"

namespace editor {

namespace {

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
    {7, 7, "Cons.ACS (%/dia)", "Cons.ACS (%/dia)", 0, 0},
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
  return valor == 0.0f ? std::string("-") : rtl::FormatFixed(valor, 5, decimales);
}

std::optional<float> ValorCelda(std::string_view texto, std::string_view escrito) {
  if (texto == escrito) return std::nullopt;
  if (texto == "-") return 0.0f;
  return FunBas->TextoANumero(std::string(texto));
}

const std::array<std::string, 13>& NombresMeses() {
  static const std::array<std::string, 13> m = {"",      "Enero",   "Febrero", "Marzo",      "Abril",
                                                "Mayo",  "Junio",   "Julio",   "Agosto",     "Septiembre",
                                                "Ocubre", "Noviembre", "Diciembre"};
  return m;
}

std::string AccionDeCelda(std::string_view texto) { return texto == "-" ? "Nada" : std::string(texto); }

}  // namespace editor
