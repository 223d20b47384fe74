// Chapter "Huecos": the window groups, paired by name between buildings A
// and B. The D values of a pair are those of B's group; in the one-building
// use every group of the active building is its own pair.

#include <array>

#include "app/reports/descripcion/capitulos.h"

namespace descripcion {

namespace {

enum class Cuando { Siempre, Lucernario, NoLucernario, Control, Caja };

// A group line: an option text (lista set) or a number.
struct LineaGrupo {
  const char* etiqueta;
  int Huecos::*codigo;
  const char* lista;
  float Huecos::*numero;
  int decimales;
  const char* unidad;
  Cuando cuando;
};

constexpr LineaGrupo Opcion(const char* etiqueta, int Huecos::*codigo, const char* lista,
                            Cuando cuando = Cuando::Siempre) {
  return {etiqueta, codigo, lista, nullptr, 0, nullptr, cuando};
}
constexpr LineaGrupo Numero(const char* etiqueta, float Huecos::*numero, int decimales, const char* unidad,
                            Cuando cuando = Cuando::Siempre) {
  return {etiqueta, nullptr, nullptr, numero, decimales, unidad, cuando};
}

constexpr LineaGrupo kLineasGrupo[] = {
    Opcion("        Tipo hueco", &Huecos::Tipo_de_hueco, "TipoHueco"),
    Numero("        Largo hueco", &Huecos::Alto_m, 2, " m", Cuando::Lucernario),
    Numero("        Ancho hueco", &Huecos::Ancho_m, 2, " m", Cuando::Lucernario),
    Numero("        Alto lucernario", &Huecos::Longitud_alero_m, 2, " m", Cuando::Lucernario),
    Numero("        Alto hueco", &Huecos::Alto_m, 2, " m", Cuando::NoLucernario),
    Numero("        Ancho hueco", &Huecos::Ancho_m, 2, " m", Cuando::NoLucernario),
    Numero("        Retranqueo", &Huecos::Retranqueo_m, 2, " m", Cuando::NoLucernario),
    Numero("        Distancia voladizo", &Huecos::Distancia_alero_m, 2, " m", Cuando::NoLucernario),
    Numero("        Longitud voladizo", &Huecos::Longitud_alero_m, 2, " m", Cuando::NoLucernario),
    Opcion("        Familia Cristal", &Huecos::Indice_tipo_cristal, "TipoFamiliaCristal"),
    // The glass: the family's code with the glass's position in it.
    Opcion("        Tipo vidrio", &Huecos::Indice_tipo_cristal, "TipoVidrio"),
    Numero("        Coef. Transf. Calor vidrio", &Huecos::U_cristal_W_m2K, 2, " W/m2K"),
    Numero("        Factor solar vidrio", &Huecos::FS_cristal_tanto_por_uno, 2, " "),
    Opcion("        Tipo marco", &Huecos::Indice_marco, "TipoMarco"),
    Numero("        Coef. Transf. Calor marco", &Huecos::U_marco_W_m2K, 2, " W/m2K"),
    Numero("        Fracción de marco", &Huecos::Fraccion_marco_tanto_por_cien, 0, " %"),
    Opcion("        Tipo junta hueco", &Huecos::Indice_tipo_junta, "TipoJunta"),
    Numero("        Permeabilidad", &Huecos::Permeabilidad_Ventanas, 2, " m3/hm2"),
    Opcion("        Tipo sombra fija", &Huecos::Indice_tipo_sombra_fija, "SombrasFijas"),
    Opcion("        Tipo sombra móvil", &Huecos::Indice_tipo_sombra_movil, "SombrasMoviles"),
    Opcion("        Tipo control verano", &Huecos::Indice_tipo_control_Verano, "ControlVerano", Cuando::Control),
    Opcion("        Tipo control invierno", &Huecos::Indice_tipo_control_Invierno, "ControlInvierno", Cuando::Control),
    Opcion("        Existe caja persianas", &Huecos::Existe_Caja_persiana, "ExisteCajaPersinanas"),
    Numero("        Altura caja persianas", &Huecos::Altura_Caja_de_persiana_m, 2, " m", Cuando::Caja),
    Opcion("        Tipo Aisl. caja persiana", &Huecos::Tipo_de_U_Caja_persiana, "TipoUCajaPersianas", Cuando::Caja),
    Numero("        Coef. Transf. Calor caja persianas", &Huecos::U_Caja_de_persiana_W_m2K, 2, " W/m2K", Cuando::Caja),
    Opcion("        Tipo Infiltraciones caja persiana", &Huecos::Tipo_de_Vinf_Caja_persiana, "TipoInfilCajaPersianas",
           Cuando::Caja),
    Numero("        Caudal infiltrado DP(10 Pa)", &Huecos::Vinf_Caja_de_persiana_m3_h, 2, " m3/hm2", Cuando::Caja),
};

// Obstacles are numbered as in the project file: 1 toward the west, 2 in the
// column's own orientation, 3 toward the east (positions 2, 1, 0 of the
// column's arrays).
struct ObstaculoColumna {
  const char* palabra;
  const char* codigo;
  int numero;
};

struct Orientacion {
  int columna;
  const char* recuento;
  const char* palabra;  // null: no spacing or obstacle lines
  std::array<ObstaculoColumna, 3> obstaculos;
  int numObstaculos;
};

const std::array<Orientacion, 7> kOrientaciones = {{
    {0, "        Número huecos N", nullptr, {}, 0},
    {1, "        Número huecos O", "Oeste", {{{"Oeste", "O", 2}, {"SurOeste", "SO", 3}}}, 2},
    {2, "        Número huecos SO", "SurOeste", {{{"Oeste", "O", 1}, {"SurOeste", "SO", 2}, {"Sur", "S", 3}}}, 3},
    {3, "        Número huecos S", "Sur", {{{"SurOeste", "SO", 1}, {"Sur", "S", 2}, {"SurEste", "SE", 3}}}, 3},
    {4, "        Número huecos SE", "SurEste", {{{"Sur", "S", 1}, {"SurEste", "SE", 2}, {"Este", "E", 3}}}, 3},
    {5, "        Número huecos E", "Este", {{{"SurEste", "SE", 1}, {"Este", "E", 2}}}, 2},
    {7, "        Número huecos Hz", nullptr, {}, 0},
}};

float Altura(const ColumnaHuecos& c, int numero) { return c.AlturaObstaculo[static_cast<std::size_t>(3 - numero)]; }
float Distancia(const ColumnaHuecos& c, int numero) {
  return c.DistanciaObstaculo[static_cast<std::size_t>(3 - numero)];
}

bool Aplica(Cuando cuando, const Huecos& a, const Huecos& b) {
  switch (cuando) {
    case Cuando::Siempre:
      return true;
    case Cuando::Lucernario:
      return a.Tipo_de_hueco == 2;
    case Cuando::NoLucernario:
      return a.Tipo_de_hueco != 2;
    case Cuando::Control:
      return a.Indice_tipo_sombra_movil > 0 && b.Indice_tipo_sombra_movil >= 0;
    case Cuando::Caja:
      return a.Existe_Caja_persiana == 0 && b.Existe_Caja_persiana == 0;
  }
  return false;
}

std::string TextoOpcion(const LineaGrupo& l, const Huecos& g) {
  const int indice = l.codigo == &Huecos::Indice_tipo_cristal && std::string_view(l.lista) == "TipoVidrio"
                         ? g.Indice_cristal_concreto
                         : 0;
  return NombreOpcionHueco(g.*l.codigo, indice, l.lista);
}

void LineasOrientacion(Bloque& b, const Orientacion& o, const Huecos& ga, const Huecos& gb, const Huecos& gd) {
  const ColumnaHuecos& a = ga.Columna(o.columna);
  const ColumnaHuecos& bb = gb.Columna(o.columna);
  const ColumnaHuecos& d = gd.Columna(o.columna);
  if (a.NumVentanas() < 1 && bb.NumVentanas() < 1 && d.NumVentanas() < 1) return;
  b.Numero(o.recuento, static_cast<float>(a.NumVentanas()), static_cast<float>(bb.NumVentanas()),
           static_cast<float>(d.NumVentanas()), " ", 0, "0");
  if (!o.palabra) return;

  const std::string separacion = std::string("        Separación en altura de los huecos a ") + o.palabra;
  b.Numero(separacion, a.Separacion_ventanas_vertical, bb.Separacion_ventanas_vertical, 0.0f, " m", 2, "0");
  float suma = 0.0f;
  std::string obstaculos;
  for (int k = 0; k < o.numObstaculos; ++k) {
    const ObstaculoColumna& ob = o.obstaculos[static_cast<std::size_t>(k)];
    const std::string hueco = std::string("        Hueco a ") + o.palabra;
    b.Numero(hueco + " altura obstáculo " + ob.palabra, Altura(a, ob.numero), Altura(bb, ob.numero), 0.0f, " m", 2,
             "0");
    b.Numero(hueco + " distancia obstáculo " + ob.palabra, Distancia(a, ob.numero), Distancia(bb, ob.numero), 0.0f,
             " m", 2, "0");
    suma += Altura(d, ob.numero) + Distancia(d, ob.numero);
    obstaculos += std::string(" h_") + ob.codigo + "=" + Cifra(Altura(d, ob.numero), 2) + " d_" + ob.codigo + "=" +
                  Cifra(Distancia(d, ob.numero), 2);
  }
  if (suma > 0.0f) {
    b.Numero(separacion, 0.0f, 0.0f, d.Separacion_ventanas_vertical, " m", 2, "");
    b.Texto("            Obst.(m)", "", "", obstaculos, "");
  }
}

// The lines of one pair: A's group, B's group and the group of the D values.
void LineasGrupo(Bloque& b, const Huecos& a, const Huecos& bb, const Huecos& d) {
  for (const LineaGrupo& l : kLineasGrupo) {
    if (!Aplica(l.cuando, a, bb)) continue;
    if (l.lista)
      b.Texto(l.etiqueta, TextoOpcion(l, a), TextoOpcion(l, bb), TextoOpcion(l, d), "");
    else
      b.Numero(l.etiqueta, a.*l.numero, bb.*l.numero, d.*l.numero, l.unidad, l.decimales, "0");
  }
  for (const Orientacion& o : kOrientaciones) LineasOrientacion(b, o, a, bb, d);
}

std::vector<const Huecos*> Grupos(const DatosEdificio& e) {
  std::vector<const Huecos*> g;
  for (int i = 0; i < e.huecos; ++i)
    if (const Huecos* h = e.edificio.GetHuecos(i)) g.push_back(h);
  return g;
}

}  // namespace

Lineas CapituloHuecos(const Entrada& en) {
  Escritor e;
  Bloque b(e);
  if (en.unEdificio) {
    for (const Huecos* g : Grupos(en.D)) {
      b.Empezar("Hueco : " + g->Nombre_hueco);
      e.LineaD(b.Titulo());
      LineasGrupo(b, *g, *g, *g);
    }
    return e.lineas;
  }

  const std::vector<const Huecos*> gruposA = Grupos(en.A);
  const std::vector<const Huecos*> gruposB = Grupos(en.B);
  for (const Huecos* ga : gruposA) {
    const std::string titulo = "Hueco : " + ga->Nombre_hueco;
    bool encontrado = false;
    for (const Huecos* gb : gruposB) {
      if (gb->Nombre_hueco != ga->Nombre_hueco) continue;
      encontrado = true;
      b.Empezar(titulo);
      LineasGrupo(b, *ga, *gb, *gb);
    }
    if (!encontrado) {
      e.LineaA(titulo + " existente");
      e.LineaB("**    " + titulo + " no encontrado");
    }
  }
  for (const Huecos* gb : gruposB) {
    bool encontrado = false;
    for (const Huecos* ga : gruposA) encontrado = encontrado || ga->Nombre_hueco == gb->Nombre_hueco;
    if (!encontrado) {
      e.LineaA("**    Hueco : " + gb->Nombre_hueco + " no encontrado");
      e.LineaB("Hueco : " + gb->Nombre_hueco + " existente");
    }
  }
  return e.lineas;
}

}  // namespace descripcion
