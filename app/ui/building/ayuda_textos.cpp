// The fixed help texts of the building editor: page help, field notes, the
// remote-obstacle procedures and the thermal-bridge guide.

#include <initializer_list>

#include "app/ui/building/reglas.h"

namespace editor {

namespace {

using Bloque = std::initializer_list<const char*>;

// A part of a help text: a heading line (a tab, "- " and the title; a plain
// line when `plano`), then its blocks. Lines of one block follow each other
// (list items, table rows); a single blank separates the heading from the
// text, the blocks from each other and the part from the next.
void Parte(std::vector<std::string>& lineas, const char* titulo, std::initializer_list<Bloque> bloques,
           bool plano = false) {
  if (titulo != nullptr) {
    lineas.push_back(plano ? std::string(titulo) : std::string("\t- ") + titulo);
    lineas.push_back(" ");
  }
  for (const Bloque& b : bloques) {
    for (const char* l : b) lineas.push_back(l);
    lineas.push_back(" ");
  }
}

void AyudaGlobal(std::vector<std::string>& l) {
  Parte(l, "Local habitable acondicionado/Local no habitable",
        {{"Se sigue la terminología del apéndice de términos del CTE-HE1."},
         {"\tEspacios no habitables: garajes, cajas de ascensor, trasteros y cuartos de instalaciones. Se "
          "suponen a una temperatura intermedia entre la exterior y la de confort interior.",
          "\tEspacios habitables no acondicionados: escaleras, portales, pasillos y rellanos. Se suponen a una "
          "temperatura próxima a la de confort y en la calificación se atienden con el sistema por defecto.",
          "\tEspacios habitables acondicionados: cocinas, baños y similares, acondicionados por los sistemas "
          "declarados o, si no los hay, por el sistema por defecto.",
          "\tLos armarios forman parte de las estancias que los contienen."}});
  Parte(l, "Volumen total ",
        {{"Volumen de los espacios habitables (viviendas y zonas comunes interiores de circulación): la "
          "superficie útil habitable multiplicada por la altura de suelo a suelo de la planta tipo."}});
  Parte(l, "Suelo habitable ", {{"Superficie útil de los espacios habitables."}});
  Parte(l, "Suelo acondicionado en calefacción",
        {{"Superficie calefactada por los equipos declarados: sin la superficie bajo los muros exteriores ni "
          "bajo los muros a espacios no acondicionados, y con la superficie bajo las particiones interiores. "
          "Se introduce en la pestaña de instalaciones."}});
  Parte(l, "Suelo acondicionado en refrigeración",
        {{"Superficie refrigerada por los equipos declarados, medida del mismo modo que la de calefacción. Se "
          "introduce en la pestaña de instalaciones."}});
  Parte(l, "Nº de renovaciones/hora",
        {{"Nº de renovaciones por hora = volumen de aire exterior aportado en una hora / volumen total (que "
          "incluye forjados y particiones interiores)."},
         {"El mínimo es el que fija el CTE-HS3; más aire del necesario aumenta el consumo."},
         {"Para estimar las pérdidas por ventilación se supone un espesor de forjado de 20 cm."},
         {"El valor se introduce en la pestaña Global."}});
  Parte(l, "Clase higrométrica",
        {{"Clases higrométricas según EN ISO 13788:2016:"},
         {"\tClase 5: espacios con gran producción de humedad (lavanderías, piscinas).",
          "\tClase 4: espacios con alta producción de humedad (cocinas industriales, restaurantes, pabellones "
          "deportivos, duchas colectivas).",
          "\tClase 3: el resto de espacios y todos los espacios residenciales."},
         {"Los edificios residenciales son siempre de clase 3, salvo que tengan piscina interior (clase 5)."},
         {"La clase sólo se usa en la comprobación del CTE-HE1 y se introduce en la pestaña Global."}});
}

void AyudaEntorno(std::vector<std::string>& l) {
  Parte(l, "Ciudad:",
        {{"Si la localidad está en la lista del CTE-HE4, quedan fijadas a la vez la zona climática del HE1 y la "
          "zona de radiación solar del HE4."},
         {"Si no lo está, se elige la provincia y la entrada de otra localidad, y se dan la altitud de la "
          "localidad sobre el nivel del mar (para estimar la zona climática del HE1) y la zona de radiación del "
          "HE4 (necesaria para la contribución solar mínima de ACS)."}});
  Parte(l, "Sombras entorno:",
        {{"Los datos del entorno sólo sombrean los elementos opacos; los huecos se sombrean con los datos de "
          "obstáculos de sus grupos."},
         {"Sectores de orientación de la rosa:",
          "\tSur\tmuros orientados al sur ± 18º",
          "\tSurEste\tentre 24º y -27º del sureste",
          "\tSurOeste\tentre 24º y -27º del suroeste",
          "\tEste\tentre 30º y -21º del este",
          "\tOeste\tentre 30º y -21º del oeste",
          "\tNorte\tmuros orientados al norte ± 60º"},
         {"Para cada orientación se da la distancia al edificio o al terreno que más sombra representativa "
          "arroja y su altura sobre el punto más bajo del edificio. Se recomienda medir sobre los planos "
          "catastrales."}});
}

void AyudaHuecos(std::vector<std::string>& l) {
  Parte(l, nullptr,
        {{"Un grupo de huecos es un conjunto de huecos de iguales propiedades térmicas y tamaño situados en una "
          "misma vertical."},
         {"Las sombras de los huecos se estudian aparte: los datos del entorno de la pestaña \"Entorno\" no se "
          "usan para los huecos."},
         {"Para cada grupo se dan las distancias y alturas de los obstáculos según su orientación:",
          "\tGrupo al este: obstáculos al este y al sureste.",
          "\tGrupo al sureste: obstáculos al este, al sureste y al sur.",
          "\tGrupo al sur: obstáculos al sureste, al sur y al suroeste.",
          "\tGrupo al suroeste: obstáculos al oeste, al suroeste y al sur.",
          "\tGrupo al oeste: obstáculos al oeste y al suroeste."},
         {"Las distancias y alturas se miden desde el centro del hueco más bajo del grupo."},
         {"El factor solar por defecto es el de un vidrio claro sin tratar."},
         {"La permeabilidad es el caudal de aire en m3/h m2 que pasa por la ventana con una diferencia de "
          "presión de 100 Pa; la facilita el fabricante de la ventana."},
         {"Los factores de invierno y de verano multiplican el factor solar y la U de la ventana; los valores "
          "propuestos proceden de prEN 13363-1 y prEN ISO 10077-1. En los edificios residenciales se cuentan "
          "por defecto persianas con una acción del 30 %."},
         {"Para el método simplificado del HE1 no se debe contar ningún elemento que se retire a mano "
          "(cortinas, estores)."},
         {"La caja de persiana se da por su altura (su anchura es la de la ventana), su U y su infiltración en "
          "m3/h por metro de rendija, media de los valores con viento de 4 m/s y de 0 m/s."}});
}

void AyudaMuros(std::vector<std::string>& l) {
  Parte(l, "Clasificación",
        {{"\tMuros al exterior.",
          "\tMuros a un espacio no habitable: se dan también los muros de ese espacio al exterior, no los que "
          "lindan con otros edificios o con el terreno.",
          "\tMuros en contacto con el terreno.",
          "\tMedianeras o muros adiabáticos: sin flujo de calor, pero se cuenta su inercia; también el muro a "
          "una vivienda vecina cuando se califica una vivienda de un bloque.",
          "\tParticiones interiores a zonas comunes no calefactadas (datos para la comprobación simplificada "
          "del HE1)."}});
  Parte(l, "Areas",
        {{"Las áreas son exteriores y con la altura de suelo a suelo (el programa descuenta por sí mismo un "
          "forjado de 20 cm)."},
         {"\tÁrea total por orientación.",
          "\tÁrea fuera del primer plano de fachada por orientación: superficie de muro retranqueada a la que "
          "la propia forma del edificio da sombra en algún momento del año.",
          "\tEspacio no habitable: sólo su área en contacto con el exterior."}});
  Parte(l, "Orientaciones.",
        {{"Las orientaciones siguen la rosa de la pestaña \"Entorno\"."},
         {"Un muro a un espacio no habitable toma la orientación de la superficie que separa los dos "
          "espacios; una superficie con dos orientaciones se introduce como dos superficies."}});
  Parte(l, "Coef. Global de transmisión de calor (U ó transmitancia)",
        {{"U = 1/(Rsi + Σ(e/λ) + Rse), con las resistencias superficiales en m2K/W:",
          "\tMuro exterior\tRse 0,04\tRsi 0,13",
          "\tMuro a otro espacio\tRse 0,13\tRsi 0,13",
          "\tMuro al terreno\tRsi 0,13 (sin Rse)"},
         {"Las conductividades de las capas proceden del catálogo de elementos constructivos del CTE."},
         {"Una cámara de aire vertical cuenta por su resistencia térmica en lugar de espesor y conductividad:",
          "\t10 mm\t0,15",
          "\t20 mm\t0,17",
          "\t50 mm o más\t0,18"},
         {"Una cámara ligeramente ventilada (aberturas de más de 500 y como mucho 1500 mm2 por metro de "
          "longitud horizontal) cuenta la mitad."},
         {"Para un muro a un espacio no habitable, la U de la envolvente de ese espacio al exterior es la media "
          "de las U de sus elementos ponderada por sus áreas."}});
  Parte(l, "Bases de datos",
        {{"La biblioteca de muros sigue el catálogo de elementos constructivos (un muro típico por "
          "subdivisión) y admite composiciones nuevas."},
         {"Las capas de material proceden de dos ficheros:",
          "\tLa base oficial de materiales, agrupada por familias: se admiten otros espesores y se mantienen los "
          "datos térmicos.",
          "\tLos materiales del usuario: espesor, conductividad, densidad, calor específico y factor de "
          "resistencia relativa al vapor de agua."}});
}

void AyudaCubiertas(std::vector<std::string>& l) {
  Parte(l, "Clasificación",
        {{"\tHorizontales al exterior: cubiertas planas y cubiertas inclinadas sobre forjado horizontal, cuya "
          "cámara toma la altura media del bajo cubierta.",
          "\tInclinadas al exterior: sobre forjado inclinado.",
          "\tA espacios no habitables: desvanes de más de 1 m de altura.",
          "\tEnterradas: cubiertas de tierra o ajardinadas.",
          "\tAdiabáticas: un espacio acondicionado encima que no forma parte del edificio, o una vivienda de un "
          "bloque calificada sola.",
          "\tParticiones interiores a zonas comunes no calefactadas (para el HE1)."}});
  Parte(l, "Areas",
        {{"\tÁrea total: sin el área bajo los muros exteriores, con las particiones interiores y con la mitad "
          "del área bajo los muros a espacios no habitables.",
          "\tÁrea en sombra: la que está en sombra en todo momento (captadores solares, construcciones a modo de "
          "toldo).",
          "\tUna cubierta inclinada sobre forjado horizontal toma el área del forjado.",
          "\tEspacio no habitable: sólo el área al exterior."}});
  Parte(l, "Orientaciones.", {{"Las orientaciones siguen la rosa de la pestaña \"Entorno\"."}});
  Parte(l, "Coef. Global de transmisión de calor.",
        {{"U = 1/(Rsi + Σ(e/λ) + Rse), con las resistencias superficiales en m2K/W:",
          "\tCubierta exterior\tRse 0,04\tRsi 0,1",
          "\tCubierta a otro espacio\tRse 0,1\tRsi 0,1"},
         {"Cámara de aire horizontal:",
          "\t10 mm\t0,15",
          "\t20 mm\t0,16",
          "\t50 mm o más\t0,16"},
         {"Una cámara ligeramente ventilada (aberturas de más de 500 y como mucho 1500 mm2) cuenta la mitad."},
         {"Con un espacio no habitable encima, la U es la media de las U de sus elementos ponderada por sus "
          "áreas."}});
}

void AyudaSuelos(std::vector<std::string>& l) {
  Parte(l, "Clasificación",
        {{"\tEn contacto con el terreno: el perímetro que se pide es el que da al exterior.",
          "\tAl exterior.",
          "\tA espacios no habitables, normalmente garajes: sólo el área del espacio al exterior.",
          "\tSobre cámara sanitaria: perímetro al exterior.",
          "\tAdiabáticos: un espacio acondicionado debajo que no forma parte del edificio, o una vivienda de un "
          "bloque calificada sola.",
          "\tParticiones interiores a zonas comunes no calefactadas (para el HE1)."}});
  Parte(l, "Areas",
        {{"\tÁrea sin la superficie bajo los muros exteriores, con las particiones interiores y con la mitad del "
          "área bajo los muros a otros espacios.",
          "\tEspacio no habitable: sólo el área al exterior."}});
  Parte(l, "Coef. Global de transmisión de calor.",
        {{"U = 1/(Rsi + Σ(e/λ) + Rse), con las resistencias superficiales en m2K/W:",
          "\tSuelo exterior\tRse 0,04\tRsi 0,17",
          "\tSuelo a otro espacio o a cámara sanitaria\tRse 0,17\tRsi 0,17",
          "\tSuelo sobre el terreno\tRsi 0,17 (sin Rse)"},
         {"Cámara de aire horizontal:",
          "\t10 mm\t0,15",
          "\t20 mm\t0,16",
          "\t50 mm o más\t0,16"},
         {"Una cámara ligeramente ventilada cuenta la mitad."},
         {"Con un espacio no habitable debajo, la U es la media de las U de sus elementos ponderada por sus "
          "áreas."}});
}

// Field notes. The message texts state what the help buttons of the pages explain.
constexpr NotaAyuda kNotas[] = {
    {"BitBtn5", "Aclaración",
     "El nº de renovaciones a introducir es directamente el caudal de aire en una hora (m3/h) dividido por el "
     "volumen total (m3)"},
    {"BitBtn48", "Aclaración",
     "Se puede calificar una vivienda unifamiliar, un bloque de viviendas o una vivienda dentro de un bloque, "
     "introduciendo los datos del caso elegido. Las instalaciones pueden ser individuales o centralizadas."},
    {"BitBtn59", "Aclaración",
     "El volumen total es el de los espacios habitables, contado desde el exterior: en rigor, su superficie en "
     "planta por la altura, con las longitudes en planta medidas por el interior y la altura medida entre "
     "forjados, es decir, incluyendo el espesor de los forjados."},
    {"BitBtn1", "Aclaración",
     "Superficie habitable: la de los espacios interiores destinados a las personas, cuya ocupación y "
     "permanencia exigen condiciones acústicas, térmicas y de salubridad adecuadas; en general las viviendas y "
     "las zonas comunes interiores de circulación."},
    {"BitBtn67", "Aclaración",
     "Clases de calidad del aire interior:\n"
     "IDA1: hospitales, clínicas, laboratorios y guarderías.\n"
     "IDA2: oficinas, residencias, salas de lectura, museos, aulas de enseñanza y similares.\n"
     "IDA3: comercios, cines, teatros, salones de actos, habitaciones de hotel, restaurantes, cafeterías, "
     "gimnasios y locales deportivos."},
    {"BitBtn7", "Clase de higrometría",
     "Clases higrométricas según EN ISO 13788:2016:\n"
     "Clase 5: espacios con gran producción de humedad (lavanderías, piscinas).\n"
     "Clase 4: espacios con alta producción de humedad (cocinas industriales, restaurantes, pabellones "
     "deportivos, duchas colectivas y similares).\n"
     "Clase 3: espacios sin alta producción de humedad, que incluye todos los espacios de los edificios "
     "residenciales y todos los no citados antes."},
    {"BitBtn8", "Muros adiabáticos",
     "Los muros adiabáticos son los que separan espacios entre los que no hay intercambio de calor. En la "
     "simulación los muros contra otros edificios (medianeras) se consideran adiabáticos."},
    {"BitBtn16", "Cubiertas adiabáticas",
     "Las cubiertas adiabáticas son aquellas que separan espacios entre los que no hay intercambio de calor."},
    {"BitBtn17", "Suelos adiabáticos",
     "Los suelos adiabáticos son aquellos que separan espacios entre los que no hay intercambio de calor, por "
     "ejemplo el suelo sobre un local comercial."},
    {"BitBtn6", "Longitud de pilares",
     "Se introduce la longitud de pilares en las fachadas exteriores (no contabilizar esquinas, está en otro "
     "item)."},
    {"BitBtn35", "ATENCION",
     "La certificación de edificios residenciales supone siempre persianas que actúan al 30 % de la forma más "
     "favorable en cada estación.\n"
     "Estos factores multiplicadores nunca deben ser menores de 0,5 y sólo deben usarse para elementos que "
     "actúen de forma automática, no para elementos móviles que dependan de los ocupantes.\n"
     "Los valores de las tablas (prEN 13363-1 y prEN ISO 10077-1) suponen un elemento añadido plenamente "
     "eficaz."},
    {"BitBtn68", "El valor de U hueco se estima mediante UNE EN ISO 10077",
     "El coeficiente lineal de la junta entre la ventana y el muro es 0, porque esa junta se cuenta entre los "
     "puentes térmicos, y el coeficiente lineal del borde del vidrio es el que fija la norma. Cuando el vidrio "
     "o el marco no es de los tipos de la lista (su entrada \"Otros\"), se toma un valor medio de 0,06."},
};

}  // namespace

std::vector<std::string> LineasAyudaPagina(PaginaAyuda pagina) {
  std::vector<std::string> l;
  switch (pagina) {
    case PaginaAyuda::Global: AyudaGlobal(l); break;
    case PaginaAyuda::Entorno: AyudaEntorno(l); break;
    case PaginaAyuda::Huecos: AyudaHuecos(l); break;
    case PaginaAyuda::Muros: AyudaMuros(l); break;
    case PaginaAyuda::Cubiertas: AyudaCubiertas(l); break;
    case PaginaAyuda::Suelos: AyudaSuelos(l); break;
    case PaginaAyuda::PuentesTermicos: break;
  }
  return l;
}

std::span<const NotaAyuda> NotasAyuda() { return kNotas; }

std::string ProcedimientoObstaculos(bool grupo) {
  std::vector<std::string> pasos;
  pasos.push_back(grupo ? "A- Dibujar las orientaciones desde el centro del hueco más bajo, como en la figura 3.1 "
                          "del CTE HE1."
                        : "A- Dibujar el centro supuesto del edificio en estudio y situar las orientaciones como "
                          "en la figura 3.1 del CTE HE1.");
  pasos.push_back("B- Para cada orientación del diagrama, buscar el obstáculo remoto que puede dar sombra a los "
                  "huecos, con esta prioridad:");
  pasos.push_back("1-\tel objeto más alto");
  pasos.push_back("2-\ta igualdad de alturas el más cercano a la bisectriz");
  if (grupo) {
    pasos.push_back("C- Cada obstáculo toma dos valores: d, la distancia horizontal entre la vertical de los "
                    "huecos y el obstáculo (o el propio edificio); h, la altura del obstáculo sobre el centro "
                    "del hueco más bajo.");
    pasos.push_back("D- Cada grupo toma la distancia s entre los centros de sus huecos, que suele ser la altura "
                    "de suelo a suelo.");
  } else {
    pasos.push_back("C- Cada obstáculo toma dos valores: D, la distancia horizontal entre el edificio y el "
                    "obstáculo (o el propio edificio); H, la altura del obstáculo sobre el edificio (ver el "
                    "dibujo).");
  }
  pasos.push_back("El dibujo sólo sugiere los obstáculos remotos: el usuario modela, por orientación, los "
                  "obstáculos o las partes del propio edificio que pueden dar sombra a los huecos en estudio.");
  std::string texto;
  for (std::size_t i = 0; i < pasos.size(); ++i) texto += (i ? "\n" : "") + pasos[i];
  return texto;
}

std::vector<std::string> LineasGuiaPuentes() {
  std::vector<std::string> l;
  Parte(l, "Clasificación:",
        {{"Los puentes térmicos se agrupan en:"},
         {"\tNo integrados en los cerramientos:",
          "\t\tEncuentros horizontales de fachada: forjados, cubiertas y suelo exterior.",
          "\t\tEncuentros verticales de fachada: esquina saliente y esquina entrante.",
          "\t\tEncuentro con el terreno.",
          "\tIntegrados en los cerramientos:",
          "\t\tPilares en muros exteriores que no están en esquina.",
          "\t\tContornos de huecos.",
          "\t\tCajas de persiana."}});
  Parte(l, "Coeficiente lineal de pérdidas:",
        {{"Los valores de algunos tipos se encuentran en el catálogo de elementos constructivos del CTE."},
         {"\tSe puede dar el coeficiente en detalle para cada tipo, igual para cada tipo en todo el edificio (el "
          "de la caja de persiana se da con el hueco).",
          "\tSe pueden tomar los valores por defecto.",
          "\tSe puede asignar un conjunto global de valores según la zona climática."},
         {"Como no se modela la geometría del edificio, no se conoce el número de esquinas: se suponen 4 esquinas "
          "salientes, y las esquinas salientes de más se compensan con esquinas entrantes, cuyo coeficiente es "
          "igual y de signo contrario."}});
  Parte(l, "Longitud de los puentes térmicos:",
        {{"\tLos puentes no integrados se estiman a partir de las áreas introducidas.",
          "\tLa longitud de los huecos es la suma de sus perímetros.",
          "\tLa longitud de los pilares se da o se estima a partir de las áreas, con pilares cada 4 m.",
          "\tLa longitud de las cajas de persiana se deduce de la anchura de los huecos."}});
  Parte(l, "Proceso de 'estimación' de dimensiones representativas del edificio",
        {{"Las dimensiones representativas se estiman a partir de los datos introducidos:"},
         {"\tAltura global media = volumen total / superficie habitable",
          "\tNº de plantas = (volumen / superficie de suelos) / altura global media",
          "\tAltura media = altura global media - 0,2 m",
          "\tRelación muro interior / muro exterior = altura media / altura global media",
          "\tPerímetro de suelos = 4 × raíz cuadrada de la suma de las áreas de suelo",
          "\tPerímetro de muros = suma de las áreas de muro / altura global media (y del mismo modo para los "
          "muros exteriores y los adiabáticos)",
          "\tNº de pilares = perímetro de suelos / 4 - 4 + 1",
          "\tAltura total = altura global media × nº de plantas",
          "\tParte de muros exteriores por orientación = área de muro exterior de la orientación / área total de "
          "muro exterior",
          "\tÁrea de forjados interiores = superficie habitable - suma de las áreas de suelo",
          "\tLongitud de pilares por orientación = nº de pilares × parte de la orientación × altura media × nº de "
          "plantas",
          "\tLongitud de esquinas salientes = 4 × (perímetro de muros / perímetro de muros exteriores) × altura "
          "media × nº de plantas",
          "\tLongitud de encuentros con forjados interiores = perímetro de muros - perímetro de suelos",
          "\tLongitud de encuentros con el terreno = perímetro de los suelos sobre el terreno",
          "\tLongitud de encuentros con la cubierta = perímetro de la cubierta"},
         {"Por último, cada valor se pondera por la parte adiabática del área total respectiva (muros, "
          "cubiertas, suelos)."}},
        true);
  return l;
}

}  // namespace editor
