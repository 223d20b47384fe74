// Draws the package window's pictures into a program folder:
//   ozuk_dibujos CARPETA_PROGRAMA SELLO
#include <fstream>
#include <iostream>

#include "tools/package/dibujos_ozuk.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "Uso: ozuk_dibujos CARPETA_PROGRAMA SELLO\n";
    return 2;
  }
  const std::filesystem::path base = argv[1];
  std::string error;
  for (const auto& imagen : ozuk::ImagenesVentana()) {
    if (!dibujos::EscribirFichero(base / imagen.ruta, dibujos::CodificarBmp(imagen.lienzo), error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  std::ofstream sello(argv[2], std::ios::trunc);
  sello << "ok\n";
  return sello ? 0 : 1;
}
