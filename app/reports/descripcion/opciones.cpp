// The display texts of the coded options, by list name.

#include <span>
#include <string_view>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/envolvente/sombras_huecos.h"
#include "app/reports/descripcion/descripcion.h"

namespace descripcion {

namespace {

constexpr const char* kTipoHueco[] = {"Ventana", "Puerta", "Lucernario", "Escaparate"};

constexpr const char* kTipoFamiliaCristal[] = {
    "Monolíticos", "Dobles", "Dob.bajo emisivo 0,1-0,2", "Dob.bajo emisivo 0,03-0,1", "Dob.bajo emisivo <0,03",
    "Otros"};

constexpr const char* kTipoMarco[] = {"Metálico sin rotura puente térmico",
                                      "Metálico con rotura puente térmico 4-12mm",
                                      "Metálico con rotura puente térmico >12mm",
                                      "Madera densidad media alta",
                                      "Madera densidad media baja",
                                      "PVC DOS cámaras",
                                      "PVC TRES cámaras",
                                      "Otros"};

constexpr const char* kTipoJunta[] = {"Se facilita la permeabilidad",
                                      "Corredera, Ajuste Malo",
                                      "Corredera, Ajuste Regular",
                                      "Corredera, Ajuste Bueno",
                                      "Corred. Ajuste Bueno c.Burl",
                                      "Abatible, Ajuste Malo",
                                      "Abatible, Ajuste Regular",
                                      "Abatible, Ajuste Bueno",
                                      "Abat. Ajuste Bueno c.Burl",
                                      "Doble Ventana",
                                      "Ventana Fija",
                                      "Clase 2   <=27m3/hm2",
                                      "Clase 3   <=9m3/hm2"};

constexpr const char* kExisteCaja[] = {"Sí", "No"};
constexpr const char* kTipoUCaja[] = {"Sin aislamiento", "2 cm aislamiento", "4 cm aislamiento",
                                      "Se facilita el U (W/m2K)"};
constexpr const char* kTipoInfilCaja[] = {"Estanco", "0,2 mm rendija", "0,4 mm rendija", "Se facilita Vinf"};
constexpr const char* kColor[] = {"Claro/pastel", "Medio", "Oscuro"};
constexpr const char* kRenovaciones[] = {"0 renov/h", "0,5 renov/h", "1 renov/h", "5 renov/h", "10 renov/h"};
constexpr const char* kTipoInstSolar[] = {
    "Directo solar intercambiador",      "Directo solar interacumulador",    "Recirculado solar",
    "Recirculado solar interacumulador", "Recirculado solar intercambiador", "Recirculado solar intercambiador"};

struct Lista {
  std::string_view nombre;
  std::span<const char* const> textos;
};

// "TipoVidrio" is not a table: it asks the glass catalogue.
constexpr Lista kListas[] = {
    {"TipoHueco", kTipoHueco},
    {"TipoFamiliaCristal", kTipoFamiliaCristal},
    {"TipoMarco", kTipoMarco},
    {"TipoJunta", kTipoJunta},
    {"SombrasFijas", sombras_huecos::kFijas},
    {"SombrasMoviles", sombras_huecos::kMoviles},
    {"ControlVerano", sombras_huecos::kControlVerano},
    {"ControlInvierno", sombras_huecos::kControlInvierno},
    {"ExisteCajaPersinanas", kExisteCaja},
    {"TipoUCajaPersianas", kTipoUCaja},
    {"TipoInfilCajaPersianas", kTipoInfilCaja},
    {"Color", kColor},
    {"renov/h", kRenovaciones},
    {"TipoInstSolar", kTipoInstSolar},
};

std::string Vidrio(int familia, int indice) {
  switch (familia) {
    case 0:
      return FunBas->CodigoVidrioMonolitico(indice);
    case 1:
      return FunBas->CodigoVidrioDoble(indice);
    case 2:
      return FunBas->CodigoVidrioBajoEmisivo02(indice);
    case 3:
      return FunBas->CodigoVidrioBajoEmisivo01(indice);
    case 4:
      return FunBas->CodigoVidrioBajoEmisivo003(indice);
    case 5:
      return "Otros";
    default:
      return "";
  }
}

}  // namespace

std::string NombreOpcionHueco(int codigo, int indice, const std::string& lista) {
  if (lista == "TipoVidrio") return Vidrio(codigo, indice);
  for (const Lista& l : kListas)
    if (l.nombre == lista) {
      if (codigo < 0 || codigo >= static_cast<int>(l.textos.size())) return "";
      return l.textos[static_cast<std::size_t>(codigo)];
    }
  return "";
}

}  // namespace descripcion
