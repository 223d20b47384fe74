// Window groups of the building reader: the building's groups are replaced
// by one new group per child of Huecos.

#include <algorithm>
#include <array>
#include <utility>

#include "app/model/creible.h"
#include "app/project/error_lectura.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/project/lectura.h"
#include "app/project/tablas_proyecto.h"
#include "platform/rtl/numeros.h"

namespace lectura {

namespace {

// More windows than any building has in one orientation of one group: a
// count above it is a damaged file, not a building.
constexpr int kMaxVentanasColumna = 100000;

using tablas_proyecto::kOrientacionesHuecos;
using Obstaculo = tablas_proyecto::ObstaculoHueco;
using Orientacion = tablas_proyecto::OrientacionHueco;

// A count of windows: a negative or broken count is named with what is
// taken (none, or its whole part); one past the rule is refused below, with
// the group named.
int CuentaDeVentanas(XMLNode g, const char* hoja, const std::string& grupo) {
  return std::max(CuentaLeida(g, hoja, "huecos del grupo " + creible::Entre(grupo), true), 0);
}

// The last item of a list of the windows page, as the rule book holds it.
int UltimoItem(int Huecos::*campo) { return static_cast<int>(rangos::CampoDe(campo)->rango.maximo); }

void LeerGrupo(Lectura& l, XMLNode g, Huecos& h, long long& ventanas) {
  h.Nombre_hueco = Texto(g, "Nombre_hueco");
  h.Ancho_m = Numero(g, "Ancho_m");
  h.Alto_m = Numero(g, "Alto_m");
  h.Retranqueo_m = Numero(g, "Retranqueo_m");
  h.Distancia_alero_m = Numero(g, "Distancia_alero_m");
  h.Longitud_alero_m = Numero(g, "Longitud_alero_m");
  // Items of the windows page's lists: glass kind, frame, joint, fixed and
  // movable shading, summer and winter control.
  h.Indice_tipo_cristal = Indice(g, "Indice_tipo_cristal", UltimoItem(&Huecos::Indice_tipo_cristal));
  h.Indice_cristal_concreto = Entero(g, "Indice_cristal_concreto");
  h.Indice_marco = Indice(g, "Indice_marco", UltimoItem(&Huecos::Indice_marco));
  h.Indice_tipo_junta = Indice(g, "Indice_tipo_junta", UltimoItem(&Huecos::Indice_tipo_junta));
  h.Indice_tipo_sombra_fija = Indice(g, "Indice_tipo_sombra_fija", UltimoItem(&Huecos::Indice_tipo_sombra_fija));
  h.Indice_tipo_sombra_movil = Indice(g, "Indice_tipo_sombra_movil", UltimoItem(&Huecos::Indice_tipo_sombra_movil));
  h.Indice_tipo_control_Verano = Indice(g, "Indice_tipo_control_Verano", UltimoItem(&Huecos::Indice_tipo_control_Verano));
  h.Indice_tipo_control_Invierno = Indice(g, "Indice_tipo_control_Invierno", UltimoItem(&Huecos::Indice_tipo_control_Invierno));
  h.U_cristal_W_m2K = Numero(g, "U_cristal_W_m2K");
  h.HuecoReh = Entero(g, "HuecoReh");
  h.FS_cristal_tanto_por_uno = Numero(g, "FS_cristal_tanto_por_uno");
  h.U_marco_W_m2K = Numero(g, "U_marco_W_m2K");
  h.Fraccion_marco_tanto_por_cien = Numero(g, "Fraccion_marco_tanto_por_cien");
  // The season multipliers scale the group's U and solar factor: a file
  // without them (written by another program) keeps the group's 1, as a 0
  // would make its windows neither lose heat nor let the sun in.
  for (auto [hoja, campo] : {std::pair{"Valor_multiplicativo_FS_verano", &h.Valor_multiplicativo_FS_verano},
                             std::pair{"Valor_multiplicativo_FS_invierno", &h.Valor_multiplicativo_FS_invierno},
                             std::pair{"Valor_multiplicativo_U_verano", &h.Valor_multiplicativo_U_verano},
                             std::pair{"Valor_multiplicativo_U_invierno", &h.Valor_multiplicativo_U_invierno}})
    if (TieneValor(g, hoja)) *campo = Numero(g, hoja);
  h.U_Caja_de_persiana_W_m2K = Numero(g, "U_Caja_de_persiana_W_m2K");
  // A file without the box's height keeps a new group's.
  if (TieneValor(g, "Altura_Caja_de_persiana_m")) h.Altura_Caja_de_persiana_m = Numero(g, "Altura_Caja_de_persiana_m");
  h.Vinf_Caja_de_persiana_m3_h = Numero(g, "Vinf_Caja_de_persiana_m3_h");
  h.Permeabilidad_Ventanas = Numero(g, "Permeabilidad_Ventanas");
  Eleccion(g, "Existe_Caja_persiana", h.Existe_Caja_persiana);
  Eleccion(g, "Tipo_de_U_Caja_persiana", h.Tipo_de_U_Caja_persiana);
  Eleccion(g, "Tipo_de_Vinf_Caja_persiana", h.Tipo_de_Vinf_Caja_persiana);
  Eleccion(g, "Tipo_de_hueco", h.Tipo_de_hueco);

  Recinto* zona = l.edificio.GetRecinto(0);
  for (const Orientacion& o : kOrientacionesHuecos) {
    ColumnaHuecos& columna = h.Columna(o.columna);
    const int w = CuentaDeVentanas(g, o.ventanas, h.Nombre_hueco);
    if (w > kMaxVentanasColumna)
      throw ErrorLectura("El grupo de huecos " + creible::Entre(h.Nombre_hueco) + " tiene " + rtl::FormatDecimals(w, 0) +
                         " ventanas en una orientación (elemento " + o.ventanas + "): el número no es posible.");
    if (w > 0) ventanas += w;
    ComprobarCuenta(ventanas, kMaxVentanas, o.ventanas, "ventanas en total");
    columna.AnadirRecintos(w, zona);
    if (o.separacion) columna.Separacion_ventanas_vertical = Numero(g, o.separacion);
    for (const Obstaculo& ob : o.obstaculos) {
      if (!ob.altura) break;
      const auto k = static_cast<std::size_t>(ob.hueco);
      columna.AlturaObstaculo[k] = Numero(g, ob.altura);
      columna.DistanciaObstaculo[k] = Numero(g, ob.distancia);
    }
  }
}

}  // namespace

void LeerHuecos(Lectura& l) {
  XMLNode huecos = l.vorda.getChildNode("Huecos");
  const int n = huecos.nChildNode();
  ComprobarCuenta(n, kMaxGruposHuecos, "Huecos", "grupos de huecos");
  Edificio& e = l.edificio;
  // The groups the building held are not used again.
  while (e.NumHuecos() > 0) e.BorrarHuecos(e.NumHuecos() - 1);
  for (int i = 0; i < n; ++i) e.AnadirHuecos(new Huecos(&e));
  long long ventanas = 0;
  for (int i = 0; i < n; ++i) LeerGrupo(l, huecos.getChildNode(i), *e.GetHuecos(i), ventanas);
}

}  // namespace lectura
