// Opaque elements of `Opacos`: exterior walls, other walls and ground
// floors, other floors and roofs, inclined roofs and the virtual walls that
// carry the windows. Each element points to the project's composition of its
// application or, when the project has none, to a one-layer equivalent
// construction made from its U value.

#include "tools/certificate/epc_conversor.h"
#include "tools/certificate/epc_textos.h"

namespace epc {

namespace {

// The one rule for an area: its "%.2f" text, read back, is above 0.
bool AreaPositiva(double area, std::string* texto) {
  *texto = RealATextoDosDecimales(area);
  return NumeroDe(*texto) > 0.0;
}

struct Orientacion {
  const char* codigo;
  const char* area;
};

}  // namespace

// A kind of element of a group: its fields, names and constants. The
// construction names follow the project's construction applications.
struct Conversor::TipoOpaco {
  const char* area;
  const char* transmitancia;
  const char* prefijoNombre;
  int (*sufijoNombre)(int i);
  const char* prefijoConstruccion;
  int (*sufijoConstruccion)(int i);
  const char* condicion;
  const char* tipo;
  bool absortividadPropia;  // the filler's absorptivity instead of "0.6"
};

namespace {

int Uno(int i) { return i + 1; }
int Impar(int i) { return 2 * i + 1; }
int Par(int i) { return 2 * i + 2; }
int SeisMasTres(int i) { return 6 * i + 3; }
int SeisMasUno(int i) { return 6 * i + 1; }
// Walls to other premises: MuroOtro3, then MuroOtro7 for the second group.
int MuroOtroLocal(int i) { return i == 0 ? 3 : i == 1 ? 7 : 6 * i + 3; }
// Party walls: MuroOtro1, then MuroOtro5.
int MuroMedianera(int i) { return i == 0 ? 1 : i == 1 ? 5 : 6 * i + 1; }

using Tipo = Conversor::TipoOpaco;

}  // namespace

void Conversor::EscribeOpaco(XMLNode opacos, Opaco o) {
  registro_.RegistraElemento(o.nombre);
  CompruebaReferencia(o.construccion, "la construcción del elemento opaco " + o.nombre);
  XMLNode e = opacos.addChild("Opaco");
  AgregaElementoTexto(e, "Id", registro_.IdPorNombre(o.nombre));
  AgregaElementoTexto(e, "Nombre", o.nombre);
  AgregaElementoTexto(e, "CondicionContorno", o.condicion);
  AgregaElementoTexto(e, "Construccion", o.construccion);
  AgregaElementoTexto(e, "Espacio", IdReferencia("Unico", "el espacio del elemento opaco " + o.nombre));
  e.addChild("EspacioAdyacente");
  XMLNode g = e.addChild("Geometria");
  AgregaElementoTexto(g, "Azimut", o.azimut);
  AgregaElementoTexto(g, "Inclinacion", o.inclinacion);
  AgregaElementoTexto(e, "Superficie", o.superficie);
  AgregaElementoTexto(e, "Tipo", o.tipo);
  AgregaElementoTexto(e, "Orientacion", o.orientacion);
  AgregaElementoTexto(e, "Transmitancia", o.transmitancia);
}

void Conversor::CreaOpacoMuroExterior(XMLNode opacos, std::string nombre, const std::string& codigo,
                                      const std::string& area, const std::string& construccion,
                                      const std::string& transmitancia) {
  EscribeOpaco(opacos, {std::move(nombre), "Exterior", construccion, OrientacionAAzimut(codigo), "90", area, "Fachada",
                        codigo, transmitancia});
}

void Conversor::CreaMuroVirtual(const std::string& codigo, XMLNode opacos, XMLNode construcciones) {
  if (registro_.IdPorNombre("composicion_muro_virtual").empty()) CreaComposicionMuroVirtual(construcciones);
  const std::string construccion = registro_.IdPorNombre("composicion_muro_virtual");
  EscribeOpaco(opacos, {"muro_virtual_" + codigo, "Exterior", construccion, OrientacionAAzimut(codigo), "90", "0",
                        "Fachada", codigo, "0.1"});
}

void Conversor::RellenaMurosExteriores(XMLNode opacos, const XMLNode& murosExt, XMLNode construcciones) {
  static constexpr Orientacion kOrientaciones[] = {
      {"N", "Muro_ext_norte_m2"}, {"W", "Muro_ext_oeste_m2"},     {"SW", "Muro_ext_sur_oeste_m2"},
      {"S", "Muro_ext_sur_m2"},   {"SE", "Muro_ext_sur_este_m2"}, {"E", "Muro_ext_este_m2"},
  };
  const int n = murosExt.nChildNode("MuroExt");
  for (int k = 1; k <= n; ++k) {
    const XMLNode muro = murosExt.getChildNode("MuroExt", k - 1);
    const std::string construccion = "MuroExt" + EnteroATexto(k);
    std::string id = registro_.IdPorNombre(construccion);
    const std::string U = NumeroCopiado(LeeAtributo(muro, "UCTE_Muro_ext_W_m2K"), "UCTE_Muro_ext_W_m2K");
    if (id.empty()) {
      CreaComposicionEquivalente(construccion, NumeroDe(U), construcciones, absortividadMuros_);
      id = registro_.IdPorNombre(construccion);
    }
    for (const Orientacion& o : kOrientaciones) {
      const std::string leida = LeeAtributo(muro, o.area);
      std::string comprobada;
      if (!AreaPositiva(NumeroDe(leida), &comprobada)) continue;
      const std::string area = NumeroCopiado(leida, o.area);
      // The area keeps the project's digits.
      CreaOpacoMuroExterior(opacos, construccion + o.codigo, o.codigo, area, id, U);
    }
  }
}

void Conversor::RellenaGrupos(XMLNode opacos, const XMLNode& seccion, const char* grupo, const TipoOpaco* tipos,
                              int nTipos, XMLNode construcciones, const std::string& absortividad, bool enFachada) {
  const int n = seccion.nChildNode(grupo);
  for (int i = 0; i < n; ++i) {
    const XMLNode g = seccion.getChildNode(grupo, i);
    for (int t = 0; t < nTipos; ++t) {
      const TipoOpaco& tipo = tipos[t];
      std::string area;
      if (!AreaPositiva(NumeroDe(LeeAtributo(g, tipo.area)), &area)) continue;
      const std::string nombre = tipo.prefijoNombre + EnteroATexto(tipo.sufijoNombre(i));
      const std::string construccion = tipo.prefijoConstruccion + EnteroATexto(tipo.sufijoConstruccion(i));
      std::string id = registro_.IdPorNombre(construccion);
      const double U = NumeroDe(LeeAtributo(g, tipo.transmitancia));
      if (id.empty()) {
        CreaComposicionEquivalente(construccion, U, construcciones, tipo.absortividadPropia ? absortividad : "0.6");
        id = registro_.IdPorNombre(construccion);
      }
      // Walls and ground floors stand vertical facing north; other floors and roofs lie flat.
      EscribeOpaco(opacos, {nombre, tipo.condicion, id, "0", enFachada ? "90" : "0", area, tipo.tipo,
                            enFachada ? "N" : "H", RealATextoDosDecimales(U)});
    }
  }
}

void Conversor::RellenaMurosOtros(XMLNode opacos, const XMLNode& murosOtros, XMLNode construcciones) {
  static constexpr Tipo kTipos[] = {
      {"Muro_otro_local_m2", "U_Muro_otro_local_W_m2K", "MuroOtroLocal", SeisMasTres, "MuroOtro", MuroOtroLocal,
       "Adiabatico", "Fachada", false},
      {"Muro_al_terreno_m2", "UCTE_Muro_terreno_W_m2K", "MuroTerreno", Uno, "MuroTerr", Uno, "Terreno", "Fachada",
       false},
      {"Muro_adiabatico_m2", "UCTE_Muro_adiabatico_W_m2K", "MuroAdiabatico", SeisMasUno, "MuroOtro", MuroMedianera,
       "Adiabatico", "Adiabatico", false},
  };
  RellenaGrupos(opacos, murosOtros, "Muro_otro", kTipos, 3, construcciones, "0.6", true);
}

void Conversor::RellenaSuelosTerreno(XMLNode opacos, const XMLNode& suelosTerreno, XMLNode construcciones) {
  static constexpr Tipo kTipos[] = {
      {"Suelo_al_terreno_m2", "UCTE_Suelo_terreno_W_m2K", "SueloTerreno", Uno, "SueloTerr", Uno, "Terreno", "Suelo",
       false},
  };
  RellenaGrupos(opacos, suelosTerreno, "Suelo_terreno", kTipos, 1, construcciones, "0.6", true);
}

void Conversor::RellenaSuelosOtros(XMLNode opacos, const XMLNode& suelosOtros, XMLNode construcciones) {
  static constexpr Tipo kTipos[] = {
      {"Suelo_ext_m2", "UCTE_Suelo_ext_W_m2K", "SueloExterior", Uno, "SueloExt", Uno, "Exterior", "Suelo", false},
      // Floors over other premises: SueloVent1, then SueloVent3.
      {"Suelo_otro_local_m2", "U_Suelo_otro_local_W_m2K", "SueloOtroLocal", Uno, "SueloVent", Impar, "Adiabatico",
       "Suelo", false},
      {"Suelo_vacio_sanitario_m2", "UCTE_Suelo_vacio_sanitario_W_m2K", "SueloVentilado", Impar, "SueloOtro", Impar,
       "Adiabatico", "Suelo", false},
      {"Suelo_adiabatico_m2", "UCTE_Suelo_adiabatico_W_m2K", "SueloAdiabatico", Impar, "SueloOtro", Par, "Adiabatico",
       "Adiabatico", false},
  };
  RellenaGrupos(opacos, suelosOtros, "Suelo_otro", kTipos, 4, construcciones, "0.6", false);
}

void Conversor::RellenaCubiertasHz(XMLNode opacos, const XMLNode& cubiertasHz, XMLNode construcciones) {
  static constexpr Tipo kTipos[] = {
      {"Cubierta_horiz_sol_m2", "U_Cubierta_horiz_sol_W_m2K", "CubiertaHz", Uno, "TechoExt", Uno, "Exterior",
       "Cubierta", true},
  };
  RellenaGrupos(opacos, cubiertasHz, "CubiertaHz", kTipos, 1, construcciones, absortividadCubiertas_, false);
}

void Conversor::RellenaCubiertasOtras(XMLNode opacos, const XMLNode& cubiertasOtras, XMLNode construcciones) {
  static constexpr Tipo kTipos[] = {
      // Buried and party roofs: TechoTerr1/TechoOtro1, then TechoTerr2/TechoOtro2.
      {"Cubierta_terreno_m2", "U_Cubierta_terreno_W_m2K", "TechoTerreno", Impar, "TechoTerr", Uno, "Terreno",
       "Cubierta", false},
      {"Cubierta_buhardilla_ext_m2", "UCTE_Cubierta_buhardilla_ext_W_m2K", "TechoOtroLocal", Impar, "TechoVent", Impar,
       "Adiabatico", "Cubierta", false},
      {"Cubierta_adiabatico_m2", "UCTE_Cubierta_adiabatico_W_m2K", "TechoAdiabatico", Impar, "TechoOtro", Uno,
       "Adiabatico", "Adiabatico", false},
  };
  RellenaGrupos(opacos, cubiertasOtras, "CubiertaOtras", kTipos, 3, construcciones, "0.6", false);
}

void Conversor::RellenaCubiertasInclinadas(XMLNode opacos, const XMLNode& cubiertasIncl, XMLNode construcciones) {
  static constexpr Orientacion kOrientaciones[] = {
      {"N", "Cubierta_incl_norte_m2"}, {"W", "Cubierta_incl_oeste_m2"},     {"SW", "Cubierta_incl_sur_oeste_m2"},
      {"S", "Cubierta_incl_sur_m2"},   {"SE", "Cubierta_incl_sur_este_m2"}, {"E", "Cubierta_incl_este_m2"},
  };
  const int n = cubiertasIncl.nChildNode("CubiertaIncl");
  for (int i = 0; i < n; ++i) {
    const XMLNode g = cubiertasIncl.getChildNode("CubiertaIncl", i);
    const double U = NumeroDe(LeeAtributo(g, "UCTE_Cubierta_incl_W_m2K"));
    const std::string construccion = "TechoInc" + EnteroATexto(i + 1);
    std::string id = registro_.IdPorNombre(construccion);
    if (id.empty()) {
      CreaComposicionEquivalente(construccion, U, construcciones, absortividadCubiertas_);
      id = registro_.IdPorNombre(construccion);
    }
    for (const Orientacion& o : kOrientaciones) {
      std::string area;
      if (!AreaPositiva(NumeroDe(LeeAtributo(g, o.area)), &area)) continue;
      CreaOpacoCubiertaInclinada(opacos, RealATextoDosDecimales(U), id, area, o.codigo,
                                 std::string("CubiertaInclinada") + o.codigo + EnteroATexto(i + 1));
    }
  }
}

void Conversor::CreaOpacoCubiertaInclinada(XMLNode opacos, const std::string& transmitancia,
                                           const std::string& construccion, const std::string& area,
                                           const std::string& codigo, std::string nombre) {
  EscribeOpaco(opacos, {std::move(nombre), "Exterior", construccion, OrientacionAAzimut(codigo), "30", area, "Cubierta",
                        codigo, transmitancia});
}

}  // namespace epc
