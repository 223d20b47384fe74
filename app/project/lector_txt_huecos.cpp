// Window groups of the text project reader. The group list line replaces
// the building's groups by new ones; the group number selects the group the
// following lines fill; a count line appends that many windows of the first
// zone to a column and makes its orientation current, and in a tertiary
// building the zone lines that follow place those windows one by one.

#include <array>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/project/lector_txt_estado.h"
#include "app/model/creible.h"
#include "app/project/lectura.h"
#include "platform/rtl/numeros.h"

namespace lectura_txt {

namespace {

// More windows or groups than any building has: a count above it is a
// damaged file (the building reader's limit).
constexpr int kMaxVentanas = 100000;

Huecos& Grupo(Estado& e) {
  if (e.elemento < 1 || e.elemento > e.edificio.NumHuecos())
    e.Error("no existe el grupo de huecos nº " + rtl::FormatDecimals(e.elemento, 0) + " (hay " +
            rtl::FormatDecimals(e.edificio.NumHuecos(), 0) + ")");
  return *e.edificio.GetHuecos(e.elemento - 1);
}

void ListaDeGrupos(Estado& e) {
  const int n = e.Entero();
  if (n > kMaxVentanas) e.Error("el número de grupos de huecos no es posible");
  Edificio& ed = e.edificio;
  // The building owns its groups: the ones replaced are destroyed.
  while (ed.NumHuecos() > 0) ed.BorrarHuecos(ed.NumHuecos() - 1);
  for (int i = 0; i < n; ++i) ed.AnadirHuecos(new Huecos(&ed));
}

template <float Huecos::*Campo>
void RealGrupo(Estado& e) {
  Grupo(e).*Campo = e.Real();
}
template <int Huecos::*Campo>
void EnteroGrupo(Estado& e) {
  Grupo(e).*Campo = e.Entero();
}
// An item of a list of the windows page: one the list does not have is no
// project of the program, as in every format.
template <int Huecos::*Campo>
void ItemGrupo(Estado& e) {
  const int i = e.Entero();
  const rangos::Rango& r = rangos::CampoDe(Campo)->rango;
  if (i < r.minimo || i > r.maximo)
    e.Error("no es ninguna de las opciones del programa (de " + rtl::FormatDecimals(r.minimo, 0) + " a " +
            rtl::FormatDecimals(r.maximo, 0) + ")");
  Grupo(e).*Campo = i;
}

const Fila kGrupos[] = {
    // Without the leading "*".
    {{"[I] Numero total grupos huecos definidos"}, kTodos, ListaDeGrupos},
    {{"*[I] Numero grupo huecos"}, kTodos, [](Estado& e) { e.elemento = e.Entero(); }},
    {{"*[S] Nombre hueco"}, kTodos, [](Estado& e) { Grupo(e).Nombre_hueco = e.valor; }},
    {{"*[F] Ancho m"}, kTodos, RealGrupo<&Huecos::Ancho_m>},
    {{"*[F] Alto m"}, kTodos, RealGrupo<&Huecos::Alto_m>},
    {{"*[F] Retranqueo m"}, kTodos, RealGrupo<&Huecos::Retranqueo_m>},
    {{"*[F] Distancia alero m"}, kTodos, RealGrupo<&Huecos::Distancia_alero_m>},
    {{"*[F] Longitud alero m"}, kTodos, RealGrupo<&Huecos::Longitud_alero_m>},
    {{"*[I] Indice tipo cristal"}, kTodos, ItemGrupo<&Huecos::Indice_tipo_cristal>},
    {{"*[I] Indice cristal concreto"}, kTodos, EnteroGrupo<&Huecos::Indice_cristal_concreto>},
    {{"*[I] Indice marco"}, kTodos, ItemGrupo<&Huecos::Indice_marco>},
    {{"*[I] Indice tipo junta"}, kTodos, ItemGrupo<&Huecos::Indice_tipo_junta>},
    {{"*[I] Indice tipo sombra fija"}, kTodos, ItemGrupo<&Huecos::Indice_tipo_sombra_fija>},
    {{"*[F] U cristal W/m2K"}, kTodos, RealGrupo<&Huecos::U_cristal_W_m2K>},
    {{"*[F] FS cristal tanto por uno"}, kTodos, RealGrupo<&Huecos::FS_cristal_tanto_por_uno>},
    {{"*[F] U marco W/m2K"}, kTodos, RealGrupo<&Huecos::U_marco_W_m2K>},
    {{"*[F] Fraccion marco %"}, kTodos, RealGrupo<&Huecos::Fraccion_marco_tanto_por_cien>},
    // Without a kind mark: a line with "*[F] " before the words is not this label.
    {{"*Valor multiplicativo FS verano"}, kTodos, RealGrupo<&Huecos::Valor_multiplicativo_FS_verano>},
    {{"*[F] Valor multiplicativo FS invierno"}, kTodos, RealGrupo<&Huecos::Valor_multiplicativo_FS_invierno>},
    {{"*[F] Valor multiplicativo U verano"}, kTodos, RealGrupo<&Huecos::Valor_multiplicativo_U_verano>},
    {{"*[F] Valor multiplicativo U invierno"}, kTodos, RealGrupo<&Huecos::Valor_multiplicativo_U_invierno>},
    {{"*[F] U Caja de persiana"}, kTodos, RealGrupo<&Huecos::U_Caja_de_persiana_W_m2K>},
    {{"*[F] Altura Caja de persiana m.", true}, kTodos, RealGrupo<&Huecos::Altura_Caja_de_persiana_m>},
    {{"*[F] Vinf Caja de persiana"}, kTodos, RealGrupo<&Huecos::Vinf_Caja_de_persiana_m3_h>},
    {{"*[F] Permeabilidad Ventanas"}, kTodos, RealGrupo<&Huecos::Permeabilidad_Ventanas>},
    {{"*[S] Existe Caja persiana: Existe/No existe"}, kTodos,
     [](Estado& e) { Clave(e, "Existe_Caja_persiana", Grupo(e).Existe_Caja_persiana); }},
    {{"*[S] Tipo de U Caja persiana:Existe Caja persiana: Sin aislamiento/1-2 cm aislamiento/2-4 cm "
      "aislamiento/Se falicita U"},
     kTodos,
     [](Estado& e) { Clave(e, "Tipo_de_U_Caja_persiana", Grupo(e).Tipo_de_U_Caja_persiana); }},
    {{"*[S] Tipo de Vinf Caja persiana: Estanco/1 mm rendija/2 mm rendija/Se facilita V"}, kTodos,
     [](Estado& e) { Clave(e, "Tipo_de_Vinf_Caja_persiana", Grupo(e).Tipo_de_Vinf_Caja_persiana); }},
    {{"*[S] Tipo de hueco: Ventana/Puerta/Lucernario"}, kTodos,
     [](Estado& e) { Clave(e, "Tipo_de_hueco", Grupo(e).Tipo_de_hueco); }},
};

// The count of a column: windows of the first zone appended, orientation
// made current.
template <int Columna>
void Cuenta(Estado& e) {
  const float leido = e.Real();
  if (leido > kMaxVentanas) e.Error("el número de ventanas no es posible");
  Huecos& g = Grupo(e);
  // A negative or broken count is named as the other formats name it.
  const int n = lectura::CuentaDe(e.valor, leido, e.Linea(), "huecos del grupo " + creible::Entre(g.Nombre_hueco));
  g.Columna(Columna).AnadirRecintos(n, &e.Zona(0));
  e.orientacion = Columna;
  e.posicionVentana = 0;
}

// "... sur" is part of "... sur-oeste" and "... sur-este".
const Fila kCuentas[] = {
    {{"*[I] Numero ventanas norte"}, kTodos, Cuenta<0>},
    {{"*[I] Numero ventanas oeste"}, kTodos, Cuenta<1>},
    {{"*[I] Numero ventanas sur-oeste"}, kTodos, Cuenta<2>},
    {{"*[I] Numero ventanas sur-este"}, kTodos, Cuenta<4>},
    {{"*[I] Numero ventanas sur"}, kTodos, Cuenta<3>},
    {{"*[I] Numero ventanas este"}, kTodos, Cuenta<5>},
    {{"*[I] Numero lucernarios Hz"}, kTodos, Cuenta<7>},
};

// A zone line of a tertiary building places the next window of the current
// column; zones are counted from 0.
void ZonaDeVentana(Estado& e) {
  if (e.selectorTipologia != 3 || e.orientacion < 0) return;
  const int z = e.Entero();
  Recinto& zona = e.Zona(z);
  ColumnaHuecos& c = Grupo(e).Columna(e.orientacion);
  if (e.posicionVentana >= c.NumVentanas())
    e.Error("la columna tiene " + rtl::FormatDecimals(c.NumVentanas(), 0) + " ventanas y esta sería la nº " +
            rtl::FormatDecimals(e.posicionVentana + 1, 0));
  c.Recintos[static_cast<std::size_t>(e.posicionVentana)] = &zona;
  ++e.posicionVentana;
}

// Spacing and obstacles of the current column. Obstacle slot 0 lies toward
// the east, 1 in the column's own orientation, 2 toward the west.
template <int Columna>
void Separacion(Estado& e) {
  Grupo(e).Columna(Columna).Separacion_ventanas_vertical = e.Real();
}
template <int Columna, int Hueco>
void AlturaObstaculo(Estado& e) {
  Grupo(e).Columna(Columna).AlturaObstaculo[Hueco] = e.Real();
}
template <int Columna, int Hueco>
void DistanciaObstaculo(Estado& e) {
  Grupo(e).Columna(Columna).DistanciaObstaculo[Hueco] = e.Real();
}

#define PV_OBSTACULO(col, hueco, vista, hacia)                                                                 \
  Fila{{"*[F] Ventana " vista " altura obstaculo " hacia}, kTodos, AlturaObstaculo<col, hueco>},              \
      Fila {                                                                                                   \
    {"*[F] Ventana " vista " distancia obstaculo " hacia}, kTodos, DistanciaObstaculo<col, hueco>              \
  }

const Fila kOeste[] = {
    {{"*[F] Separacion ventanas vertical oeste"}, kTodos, Separacion<1>},
    PV_OBSTACULO(1, 0, "oeste", "sur-oeste"),
    PV_OBSTACULO(1, 1, "oeste", "oeste"),
};
const Fila kSurOeste[] = {
    {{"*[F] Separacion ventanas vertical sur-oeste"}, kTodos, Separacion<2>},
    PV_OBSTACULO(2, 1, "sur-oeste", "sur-oeste"),
    PV_OBSTACULO(2, 2, "sur-oeste", "oeste"),
    PV_OBSTACULO(2, 0, "sur-oeste", "sur"),
};
const Fila kSur[] = {
    {{"*[F] Separacion ventanas vertical sur"}, kTodos, Separacion<3>},
    PV_OBSTACULO(3, 0, "sur", "sur-este"),
    PV_OBSTACULO(3, 2, "sur", "sur-oeste"),
    PV_OBSTACULO(3, 1, "sur", "sur"),
};
const Fila kSurEste[] = {
    {{"*[F] Separacion ventanas vertical sur-este"}, kTodos, Separacion<4>},
    PV_OBSTACULO(4, 1, "sur-este", "sur-este"),
    PV_OBSTACULO(4, 0, "sur-este", "este"),
    PV_OBSTACULO(4, 2, "sur-este", "sur"),
};
const Fila kEste[] = {
    {{"*[F] Separacion ventanas vertical este"}, kTodos, Separacion<5>},
    PV_OBSTACULO(5, 2, "este", "sur-este"),
    PV_OBSTACULO(5, 1, "este", "este"),
};
#undef PV_OBSTACULO

// The rows of the facade columns by orientation index (north and skylights have none).
const std::array<std::span<const Fila>, 8> kColumnas = {
    std::span<const Fila>(), kOeste, kSurOeste, kSur, kSurEste, kEste, std::span<const Fila>(), std::span<const Fila>()};

}  // namespace

void SeccionHuecos(Estado& e) {
  if (Cadena(e, kGrupos) || Cadena(e, kCuentas)) return;
  if (Contiene(e, {"*[I] Numero Recinto"})) {
    ZonaDeVentana(e);
    return;
  }
  if (e.orientacion >= 0) Cadena(e, kColumnas[static_cast<std::size_t>(e.orientacion)]);
}

}  // namespace lectura_txt
