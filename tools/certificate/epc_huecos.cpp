// Windows of `Huecos`, each placed on the virtual wall of its orientation,
// and the thermal bridges of `PuentesTermicos`.

#include <algorithm>

#include "tools/certificate/epc_conversor.h"
#include "tools/certificate/epc_textos.h"

namespace epc {

void Conversor::RellenaHuecos(XMLNode huecos, const XMLNode& huecosProyecto, XMLNode opacos, XMLNode construcciones) {
  struct Grupo {
    const char* contador;
    const char* codigo;
  };
  static constexpr Grupo kGrupos[] = {
      {"Numero_ventanas_norte", "N"},     {"Numero_ventanas_oeste", "W"},    {"Numero_ventanas_sur_oeste", "SW"},
      {"Numero_ventanas_sur", "S"},       {"Numero_ventanas_sur_este", "SE"}, {"Numero_ventanas_este", "E"},
      {"Numero_lucernarios_Hz", "H"},
  };
  const int n = huecosProyecto.nChildNode("Hueco");
  for (int i = 0; i < n; ++i) {
    const XMLNode h = huecosProyecto.getChildNode("Hueco", i);
    const std::string anchoLeido = LeeAtributo(h, "Ancho_m"), altoLeido = LeeAtributo(h, "Alto_m");
    const std::string retranqueoLeido = LeeAtributo(h, "Retranqueo_m");
    const double area = NumeroDe(altoLeido) * NumeroDe(anchoLeido);
    if (!(area > 0.0)) continue;
    const std::string ancho = NumeroCopiado(anchoLeido, "Ancho_m"), alto = NumeroCopiado(altoLeido, "Alto_m");
    const std::string retranqueo = NumeroCopiado(retranqueoLeido, "Retranqueo_m");
    const std::string tipo = LeeAtributo(h, "Nombre_hueco");
    // The construction registered for this window type, which a type of the same name does not share.
    const std::string registrada = static_cast<std::size_t>(i) < construccionesHuecos_.size()
                                       ? construccionesHuecos_[static_cast<std::size_t>(i)]
                                       : "Compo_" + tipo;
    const std::string construccion = IdReferencia(registrada, "la construcción de las ventanas " + tipo);
    const std::string U = RealATextoDosDecimales(NumeroDe(LeeTexto(h, "UHueco")));
    for (const Grupo& g : kGrupos) {
      const long long leido = EnteroDe(LeeAtributo(h, g.contador));
      if (leido <= 0) continue;
      const long long cuantas = std::min(leido, maximoVentanas_);
      if (leido > maximoVentanas_)
        log_.Linea("El número de ventanas " + std::string(g.contador) + " de " + tipo + " vale " + EnteroATexto(leido) +
                   ": se escriben " + EnteroATexto(maximoVentanas_) + ".");
      const std::string superficie = RealATextoDosDecimales(area);
      const std::string muro = std::string("muro_virtual_") + g.codigo;
      if (registro_.IdPorNombre(muro).empty()) CreaMuroVirtual(g.codigo, opacos, construcciones);
      const std::string opaco = IdReferencia(muro, "el muro de las ventanas " + tipo);
      for (long long j = 0; j < cuantas; ++j) {
        std::string nombre = tipo + g.codigo + EnteroATexto(j);
        XMLNode e = NuevoObjeto(huecos, "Hueco", nombre);
        AgregaElementoTexto(e, "Construccion", construccion);
        AgregaElementoTexto(e, "Opaco", opaco);
        XMLNode geometria = e.addChild("Geometria");
        AgregaElementoTexto(geometria, "Alto", alto);
        AgregaElementoTexto(geometria, "Ancho", ancho);
        AgregaElementoTexto(geometria, "Retranqueo", retranqueo);
        AgregaElementoTexto(e, "Superficie", superficie);
        AgregaElementoTexto(e, "Tipo", "Hueco");
        AgregaElementoTexto(e, "Orientacion", g.codigo);
        AgregaElementoTexto(e, "Transmitancia", U);
      }
    }
  }
}

void Conversor::RellenaPuentesTermicos(XMLNode puentes, const XMLNode& puentesProyecto) {
  struct Puente {
    const char* nombre;
    const char* tipo;
    const char* longitud;  // null: the pillars, the sum of six lengths
    const char* transmitancia;
  };
  static constexpr Puente kPuentes[] = {
      {"Forjados", "Forjado", "Perimetro_forjados", "U_L_Puentes_forjados"},
      {"Cubiertas", "Cubierta", "Perimetro_cubiertas", "U_L_Puentes_cubiertas"},
      {"Esquinas", "Esquina", "Longitud_esquinas_sal_menos_ent", "U_L_Puentes_esquina_saliente"},
      {"Huecos", "Hueco", "Perimetro_huecos", "U_L_Puentes_ventanas"},
      {"Solera", "Solera", "Perimetro_suelo_terreno", "U_L_Puentes_suelo_terreno"},
      {"Pilares", "Pilar", nullptr, "U_L_Puentes_pilares"},
      {"SueloExterior", "Generico", "Perimetro_suelo_ext", "U_L_Puentes_suelo_exterior"},
  };
  for (const Puente& p : kPuentes) {
    std::string longitud;
    if (p.longitud != nullptr) {
      longitud = LeeAtributo(puentesProyecto, p.longitud);
    } else {
      double suma = 0.0;
      for (const char* pilar : {"Long_pilares_Norte", "Long_pilares_Oeste", "Long_pilares_SurOeste", "Long_pilares_Sur",
                                "Long_pilares_SurEste", "Long_pilares_Este"})
        suma += NumeroDe(LeeAtributo(puentesProyecto, pilar));
      longitud = RealATextoDosDecimales(suma);
    }
    const std::string transmitancia = LeeAtributo(puentesProyecto, p.transmitancia);
    if (!(NumeroDe(longitud) > 0.0)) continue;
    longitud = NumeroCopiado(longitud, p.longitud != nullptr ? p.longitud : "Long_pilares");
    std::string nombre = p.nombre;
    XMLNode e = NuevoObjeto(puentes, "PuenteTermico", nombre);
    AgregaElementoTexto(e, "Tipo", p.tipo);
    AgregaElementoTexto(e, "Longitud", longitud);
    AgregaElementoTexto(e, "Transmitancia", NumeroCopiado(transmitancia, p.transmitancia));
  }
}

}  // namespace epc
