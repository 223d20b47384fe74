// A program the process tests start. The first argument says what to do:
//   eco ARGS...        writes each argument followed by a NUL byte to stdout
//   salir N            ends with exit code N
//   dormir MS          sleeps MS milliseconds, then ends with 0
//   carpeta            writes the working folder
//   entrada            writes how many bytes standard input held
//   mucho N            writes N bytes to stdout and N to stderr
//   senal              ends by SIGKILL
//   nieto MS           starts a process that keeps stdout open and sleeps MS ms,
//                      writes its pid and ends at once
//   familia MS         the same, but then sleeps MS ms itself
//   anotar FICHERO ARGS...  writes its parent pid and the arguments, NUL
//                      separated, to FICHERO (through a rename, so the file
//                      appears whole)
// Called under the name "xdg-open" it behaves as "anotar $PV_AYUDANTE_NOTA".
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace {

int Anotar(const std::string& fichero, int argc, char** argv, int desde) {
  std::string tmp = fichero + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary);
    f << getppid() << '\0';
    for (int i = desde; i < argc; ++i) f << argv[i] << '\0';
  }
  std::rename(tmp.c_str(), fichero.c_str());
  return 0;
}

void Dormir(long ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

int main(int argc, char** argv) {
  std::string nombre = std::filesystem::path(argv[0]).filename().string();
  if (nombre == "xdg-open") {
    const char* nota = std::getenv("PV_AYUDANTE_NOTA");
    return nota ? Anotar(nota, argc, argv, 1) : 3;
  }
  if (argc < 2) return 2;
  std::string modo = argv[1];
  if (modo == "eco") {
    for (int i = 2; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, stdout);
    return 0;
  }
  if (modo == "salir" && argc > 2) return std::atoi(argv[2]);
  if (modo == "dormir" && argc > 2) {
    Dormir(std::atol(argv[2]));
    return 0;
  }
  if (modo == "carpeta") {
    std::cout << std::filesystem::current_path().string();
    return 0;
  }
  if (modo == "entrada") {
    long n = 0;
    while (std::cin.get() != EOF) ++n;
    std::cout << n;
    return 0;
  }
  if (modo == "mucho" && argc > 2) {
    long n = std::atol(argv[2]);
    std::string a(static_cast<size_t>(n), 'o'), e(static_cast<size_t>(n), 'e');
    std::fwrite(a.data(), 1, a.size(), stdout);
    std::fflush(stdout);
    std::fwrite(e.data(), 1, e.size(), stderr);
    return 0;
  }
  if (modo == "senal") {
    ::raise(SIGKILL);
    return 0;
  }
  if ((modo == "nieto" || modo == "familia") && argc > 2) {
    pid_t p = ::fork();
    if (p == 0) {
      Dormir(std::atol(argv[2]));
      ::_exit(0);
    }
    std::cout << p << std::flush;
    if (modo == "familia") Dormir(std::atol(argv[2]));
    return 0;
  }
  if (modo == "anotar" && argc > 2) return Anotar(argv[2], argc, argv, 3);
  return 2;
}
