// Draws every picture of the name list into the program folder.
//
//   pv_dibujos LISTA CARPETA_PROGRAMA [SELLO]
//
// LISTA holds one path per line relative to the program folder ("bmp/U.bmp");
// blank lines and lines starting with '#' are skipped. SELLO, when given, is
// written after every picture was written, so the build knows the run ended.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "data/tools/pictures/dibujos.h"
#include "data/tools/pictures/fuente.h"
#include "data/tools/pictures/lista.h"

int main(int argc, char** argv) {
  using namespace dibujos;
  if (argc < 3) {
    std::cerr << "Uso: pv_dibujos LISTA CARPETA_PROGRAMA [SELLO]\n";
    return 2;
  }
  std::string error;
  auto rutas = LeerLista(argv[1], error);
  if (!error.empty()) {
    std::cerr << error << "\n";
    return 1;
  }
  const std::filesystem::path base = argv[2];
  int escritos = 0;
  for (const auto& r : rutas) {
    Dibujo d = DibujarPorRuta(r);
    auto bytes = d.jpeg ? CodificarJpeg(d.lienzo) : CodificarBmp(d.lienzo, d.base_de_dibujo);
    if (!EscribirFichero(base / std::filesystem::path(r), bytes, error)) {
      std::cerr << error << "\n";
      return 1;
    }
    ++escritos;
  }
  if (!Lienzo::SinGlifo().empty()) {
    std::cerr << "Hay textos con caracteres que la fuente no dibuja:";
    for (char32_t c : Lienzo::SinGlifo()) std::cerr << " U+" << std::hex << static_cast<uint32_t>(c) << std::dec;
    std::cerr << "\n";
    return 1;
  }
  if (argc > 3) {
    std::ofstream sello(argv[3], std::ios::trunc);
    sello << escritos << "\n";
    if (!sello) {
      std::cerr << "No se pudo escribir " << argv[3] << "\n";
      return 1;
    }
  }
  std::cout << escritos << " dibujos en " << (base / "bmp").string() << "\n";
  return 0;
}
