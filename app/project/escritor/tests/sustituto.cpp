// A stand-in for the programs the save command starts (vorda2EPCv3,
// lumaprint), copied into a program folder under their names. In its working
// folder it appends its name, its arguments and the folder itself to
// "<name>.registro", waits the seconds that "<name>.espera" holds, writes its
// second argument as a file unless "<name>.sin_salida" exists, and exits with
// the code that "<name>.codigo" holds (0 without that file).

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

int Numero(const fs::path& fichero) {
  std::ifstream f(fichero);
  int n = 0;
  f >> n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string nombre = fs::path(argv[0]).filename().string();
  const fs::path aqui = fs::current_path();
  {
    std::ofstream registro(aqui / (nombre + ".registro"), std::ios::app);
    registro << "carpeta=" << aqui.string() << "\n";
    for (int i = 1; i < argc; ++i) registro << "argumento=" << argv[i] << "\n";
  }
  if (fs::exists(aqui / (nombre + ".espera")))
    std::this_thread::sleep_for(std::chrono::seconds(Numero(aqui / (nombre + ".espera"))));
  if (argc > 2 && !fs::exists(aqui / (nombre + ".sin_salida"))) std::ofstream(argv[2]) << "<certificado/>\n";
  return fs::exists(aqui / (nombre + ".codigo")) ? Numero(aqui / (nombre + ".codigo")) : 0;
}
