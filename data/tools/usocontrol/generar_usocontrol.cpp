// Writes "NuevoUsoControl.xml": the 8760 hours of the residential use profile
// (occupancy, lighting and equipment loads, ventilation schedule, heating and
// cooling set-points), as the residential profile of the main window defines
// it: a year that begins on a Monday, working days, Saturdays and Sundays,
// heating only from October to May and cooling only from June to September.
// Usage: generar_usocontrol <output folder>

#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "data/tools/comun/comun.h"

namespace {

using Dia = std::array<double, 24>;

// Hourly values by bands of the hour index 1..24: 1-6, 7-14, 15-17, 18, 19-22, 23, 24.
Dia Bandas(double h1_6, double h7_14, double h15_17, double h18, double h19_22, double h23, double h24) {
  Dia d{};
  for (int h = 1; h <= 24; ++h)
    d[h - 1] = h <= 6 ? h1_6 : h <= 14 ? h7_14 : h <= 17 ? h15_17 : h == 18 ? h18 : h <= 22 ? h19_22 : h == 23 ? h23 : h24;
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Uso: generar_usocontrol <carpeta de salida>\n";
    return 1;
  }
  try {
    // Residential schedules (W/m2, ºC, %); the Saturday and Sunday rows differ
    // from the working day only in occupancy.
    const Dia ocupLaborable = Bandas(2.15, 0.54, 1.08, 1.08, 1.08, 2.15, 2.15);
    const Dia ocupFinde = Bandas(2.15, 2.15, 2.15, 2.15, 2.15, 2.15, 2.15);
    const Dia iluminacion = Bandas(0.44, 1.32, 1.32, 2.2, 4.4, 2.2, 0.44);
    const Dia equipos = Bandas(0.44, 1.32, 1.32, 2.2, 4.4, 2.2, 0.44);
    const Dia calefaccion = Bandas(17, 20, 20, 20, 20, 17, 17);
    const Dia refrigeracion = Bandas(27, 0, 25, 25, 25, 27, 27);
    const Dia ventilacion = Bandas(100, 100, 100, 100, 100, 100, 100);
    const std::array<int, 12> diasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CargaInternaVORDA4.0>\n";
    int diaAno = 0;
    for (int mes = 1; mes <= 12; ++mes) {
      bool soloCalefaccion = mes <= 5 || mes >= 10;  // "Sólo Cale"; June to September "Sólo Refri"
      for (int d = 0; d < diasMes[mes - 1]; ++d, ++diaAno) {
        int semana = diaAno % 7;  // 0 Monday ... 5 Saturday, 6 Sunday
        const Dia& ocup = semana < 5 ? ocupLaborable : ocupFinde;
        for (int h = 0; h < 24; ++h) {
          double tcr = soloCalefaccion ? calefaccion[h] : 0.0;
          double trr = soloCalefaccion ? 0.0 : refrigeracion[h];
          x += "  <Hora QOCUPSR=\"" + datos::NumeroCorto(ocup[h], 2) + "\" QILUR=\"" +
               datos::NumeroCorto(iluminacion[h], 2) + "\" QEQR=\"" + datos::NumeroCorto(equipos[h], 2) +
               "\" NRR=\"" + datos::NumeroCorto(ventilacion[h], 2) + "\" TCR=\"" + datos::NumeroCorto(tcr, 2) +
               "\" TRR=\"" + datos::NumeroCorto(trr, 2) + "\"/>\n";
        }
      }
    }
    x += "</CargaInternaVORDA4.0>\n";
    datos::EscribirTexto(std::filesystem::path(argv[1]) / "NuevoUsoControl.xml", x);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generar_usocontrol: " << e.what() << "\n";
    return 1;
  }
}
