#pragma once
// The drawings of every picture family. `DibujarPorRuta` chooses the drawing
// from the path relative to the program folder ("bmp/Equipos/TDire.bmp").

#include <string>
#include <vector>
#include <string_view>

#include "data/tools/pictures/lienzo.h"

namespace dibujos {

// Layer swatches. `vertical`: wall stripe (40 x 74); otherwise a roof or
// floor band (200 x 20). `codigo` is the two-letter material code.
Lienzo DibujarCapa(std::string_view codigo, bool vertical);
Lienzo DibujarCapaSinDibujo(bool vertical);
Lienzo DibujarTerreno(bool vertical);
Lienzo DibujarVacio();

// Family of a material code ("Metales", "Aislantes" ...), empty if unknown.
std::string FamiliaMaterial(std::string_view codigo);

// Scheme diagrams of bmp/Equipos, composed from the parts the name mentions.
Lienzo DibujarEsquema(std::string_view nombre);
// The parts a scheme name mentions, as their labels in drawing order.
std::vector<std::string> PartesEsquema(std::string_view nombre);
// Whether the name holds at least one known part.
bool EsquemaReconocido(std::string_view nombre);
// The title drawn on a scheme: what it serves ("Esquema de ACS +
// calefacción"), never its file name.
std::string TituloEsquema(std::string_view nombre);

// Rating pictures.
Lienzo DibujarFlecha(char letra);
Lienzo DibujarEscala(std::string_view titulo);
Lienzo DibujarCasilla(bool marcada);
// Label colour of a rating letter A to G.
Color ColorCalificacion(char letra);

// Envelope, help, start-up and other named pictures of the bmp folder; a name
// without a drawing of its own gets a captioned figure titled after it.
Lienzo DibujarFigura(std::string_view nombre);
// Whether the name has a drawing of its own (else it gets the captioned frame).
bool TieneFiguraPropia(std::string_view nombre);

// The picture for a relative path and the format it is written in.
struct Dibujo {
  Lienzo lienzo;
  bool jpeg = false;
  // A picture that others are drawn onto keeps true colour, so that the
  // result it starts does not inherit a palette.
  bool base_de_dibujo = false;
};
Dibujo DibujarPorRuta(std::string_view ruta);

// Helpers shared by the drawings.
std::string SinExtension(std::string_view nombre);
void Titulo(Lienzo& l, std::string_view titulo, std::string_view subtitulo = {});

}  // namespace dibujos
