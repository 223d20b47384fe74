// The fixed calendar year: 365 days, 8760 hours, laid out in the year grid of
// day types as a year that begins on a Monday.

#include "app/entry/rutinas/basicas/rutinas_basicas.h"

namespace {

struct MesCalendario {
  int ultimoDia;       // last day of the year in the month
  int inicioHoras;     // hours of the year before the month
  long double limite;  // upper bound of the month for MesDeHora (inclusive)
  int desplazamiento;  // day of the year minus grid cell
  int primeraCelda;
  int ultimaCelda;
};

// Index 1..12; the bounds of the first three months lie half an hour past
// their last hour.
constexpr MesCalendario kMeses[13] = {
    {0, 0, 0, 0, 0, 0},
    {31, 0, 744.5L, 0, 1, 31},
    {59, 744, 1416.5L, 28, 4, 31},
    {90, 1416, 2160.5L, 56, 4, 34},
    {120, 2160, 2880, 84, 7, 36},
    {151, 2880, 3624, 119, 2, 32},
    {181, 3624, 4344, 147, 5, 34},
    {212, 4344, 5088, 175, 7, 37},
    {243, 5088, 5832, 210, 3, 33},
    {273, 5832, 6552, 238, 6, 35},
    {304, 6552, 7296, 273, 1, 31},
    {334, 7296, 8016, 301, 4, 33},
    {365, 8016, 8760, 329, 6, 36},
};

constexpr long double kUnVeinticuatroavo = 1.0L / 24.0L;

// Month of a day of the year; 0 above 365, 1 for 0 and below.
int MesDeDia(int dia) {
  for (int m = 1; m <= 12; ++m)
    if (dia <= kMeses[m].ultimoDia) return m;
  return 0;
}

}  // namespace

int RutinasBasicas::MesDeHora(float hora) {
  const long double h = hora;
  for (int m = 1; m <= 11; ++m)
    if (h <= kMeses[m].limite) return m;
  return 12;
}

int RutinasBasicas::DiaDelMesDeHora(float hora) {
  const int m = MesDeHora(hora);
  const long double h = hora;
  const long double s = kMeses[m].inicioHoras;
  return static_cast<int>((h - (s + 0.5L)) * kUnVeinticuatroavo + 1.0L);
}

int RutinasBasicas::HoraDelDia(float hora) {
  const long double h = hora;
  const int k = static_cast<int>((h - 1.0L) * kUnVeinticuatroavo);
  return static_cast<int>(h + 0.5L - 24.0L * k);
}

int RutinasBasicas::DiaDelMes(int dia) {
  const int m = MesDeDia(dia);
  if (m == 0) return 0;
  return dia - kMeses[m - 1].ultimoDia;
}

int RutinasBasicas::MesDelDia(int dia) { return MesDeDia(dia); }

int RutinasBasicas::CeldaCalendarioDelDia(int dia) {
  const int m = MesDeDia(dia);
  if (m == 0) return 0;
  return dia - kMeses[m].desplazamiento;
}

int RutinasBasicas::DiaDeCeldaCalendario(int mes, int celda) {
  if (mes < 1 || mes > 12) return 0;
  if (celda < kMeses[mes].primeraCelda || celda > kMeses[mes].ultimaCelda) return 0;
  return celda + kMeses[mes].desplazamiento;
}

int RutinasBasicas::DiaDeLaSemana(int dia) { return dia % 7; }

int RutinasBasicas::SemanaDelAno(int dia) { return (dia - 1) / 7; }
