#pragma once
// The choice lists of the service panels: which field of the installation
// each list stores, by service, and whether the change refills the
// equipment; and the default solar-thermal installation a refill resets the
// building to.

#include <string>
#include <string_view>
#include <vector>

#include "app/model/registros.h"
#include "app/model/sistema_residencial.h"

class Edificio;

namespace equipos {

struct OpcionPanel {
  std::string Instalaciones::*texto = nullptr;  // a text field, or
  int Instalaciones::*indice = nullptr;         // an item index
  bool rellena = false;                         // the change refills the equipment
};

// The row of list `lista` for the service text; false when the service has
// no such list ("TipologiaV" names the dwelling-typology list of the panel).
bool OpcionDe(std::string_view servicio, std::string_view lista, OpcionPanel& opcion);

// Every list name of the table, each once.
const std::vector<std::string>& ListasOpcion();

// Whether a root-generator list refuses a known-efficiency kind when another
// system serves the same need: the message, empty when the change is accepted.
std::string RechazoRaiz(std::string_view lista, const std::vector<std::string>& servicios, const std::string& tipo);

// The default solar-thermal installation sized from the building's daily
// hot-water figure (resultados::LitrosACSDiaUsados): the texts its edits show
// and the values stored (the numbers those texts read).
struct SolarTermicaDefecto {
  struct Valor {
    const char* edit;
    float DatosGenerales::*campo;
    std::string texto;
  };
  int colectores = 0;
  std::vector<Valor> valores;  // every edit of the tab but the collector count
  std::string rotuloIntercambiador;
};
// `litrosDia` is that of one dwelling when `d` is a dwelling in a block
// (PerfilUso 2, times NVBloqueF dwellings). `tipoInstalacion` is the item of
// the scheme selector (1 and 3: exchanger in the tank).
SolarTermicaDefecto CalcularSolarTermicaDefecto(const DatosGenerales& d, float litrosDia, int tipoInstalacion);
// The default field sized on `litros` a day (110 litres per 2 m2
// collector), its collector loop with head `perdidaColector` (m.c.a.).
SolarTermicaDefecto CampoSolarDefecto(double litros, float perdidaColector);

// The scheme item of the solar-thermal tab that installation `i` of a
// system of service `servicio` lays out (0 to 4; -1 when the field feeds no
// store of it), from its stored choices as its panel would show them.
int EsquemaSolarDe(const std::string& servicio, const Instalaciones& i, int perfilUso);

// What the building's hot-water installations ask of its collector field,
// whatever order they were made in: whether any is fed from it, the draw the
// field serves (`litrosDia`, the building's; a block's, `litrosDia` times its
// dwellings, when a dwelling in a block is fed by a central plant; a
// dwelling's own system serves its own draw) and the collector-loop head the
// most demanding of their schemes needs (3 m.c.a. with the exchanger inside
// the tank, else 4). A fed field has one collector at least (110 litres);
// unfed, it serves nothing.
struct CampoSolarPedido {
  bool alimentado = false;
  double litros = 0;
  float perdidaColector = 4;
};
CampoSolarPedido CampoSolarDe(const Edificio& e, float litrosDia);

// Writes the defaults into the record, as the edits' texts read.
void AplicarSolarTermicaDefecto(DatosGenerales& d, const SolarTermicaDefecto& s, int tipoInstalacion);

}  // namespace equipos
