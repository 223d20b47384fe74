#pragma once
// The period arithmetic of the hourly viewer's charts and the summary line
// of the one-variable chart: the hours of the year, month, week or day the
// user chose, the time read-out under the mouse, the running statistics of
// a drawing and the title written from them. Pure functions: the windows
// read their selectors, draw, and take their texts from here.
//
// Hours are counted over one non-leap year, 1 (the first hour of 1 January)
// to 8760.

#include <string>
#include <vector>

class Edificio;

namespace horarios {

// --- Periods ------------------------------------------------------------------------

// The first hour of month k (1..12): 1, 745, 1417 ... 8017.
int HoraInicioMes(int k);

// The month names of the month selectors ("Enero" .. "Diciembre"), the 52
// week labels ("1 enero al 7 enero" .. "24 diciembre al 30 diciembre") and
// the day texts ("1" .. "31").
const std::vector<std::string>& NombresMeses();
const std::vector<std::string>& EtiquetasSemanas();
const std::vector<std::string>& TextosDias();

// A period as its selectors hold it, by item index: tipo 0 "Anual",
// 1 "Mensual", 2 "Semanal", 3 "Diario"; mes 0..11, semana 0..51, dia 0..30.
// An index outside its list (no item chosen) counts as the first item.
struct Periodo {
  int tipo = 0;
  int mes = 0;
  int semana = 0;
  int dia = 0;
};
int HoraInicioPeriodo(const Periodo& p);
// The last hour, inclusive, of the period that starts at `primera`.
int HoraFinPeriodo(const Periodo& p, int primera);
// False for "31" in April, June, September and November and for "29" to
// "31" in February.
bool ExisteDiaElegido(int mes, int dia);

// The read-out of an hour of the year: "14h   3/7" (hour of the day, three
// blanks, day/month); empty when the hour of the day falls outside 1..24 or
// the day of the month is 32 or more.
std::string TextoInstante(float hora);

// --- Summary of a drawing --------------------------------------------------------------

// The texts of a period for the title: the label and the units per m2 and
// period (u1), per period (u2) and per m2 after the per-m2 sum (u3).
struct TextosPeriodo {
  std::string etiqueta, u1, u2, u3;
};
// `mes`, `semana`, `dia`: the texts the selectors show.
TextosPeriodo TextosDePeriodo(int tipo, const std::string& mes, const std::string& semana, const std::string& dia);

// The statistics of the values of a period, in single precision.
struct Estadisticas {
  int cuenta = 0;
  float suma = 0;
  float maximo = -1e10f;
  int horaMaximo = 0;
  float minimo = 1e10f;
  int horaMinimo = 0;
  // "Suma>0" and "Suma<0": by sign for a tertiary use, June to September
  // against the other months for a residential one.
  float sumaPrimera = 0;
  float sumaSegunda = 0;
  void Anadir(int hora, float valor, bool terciario);
  float Media() const { return cuenta > 0 ? suma / static_cast<float>(cuenta) : 0.0f; }
};

// What some groups add from a second pass or from the building.
struct DatosTitulo {
  float horasFueraCalor = 0;  // whole year
  float horasFueraFrio = 0;
  float horasContadas = 0;  // free-cooling or by-pass hours of the period
  float sumaCalor = 0;  // heat and consumption of an efficiency over the period
  float sumaConsumo = 0;
  float area = 0;  // first zone
};

// The second pass a variable needs.
enum class Pasada { Ninguna, FreeCooling, ByPass, Rendimiento };
Pasada SegundaPasada(const std::string& texto);

// The title of the one-variable chart: the period label followed by the
// statistics of the group that accepts the text; a text that no group
// accepts (a marked text, a variable of no group) gets the label alone.
// A seasonal ratio with heat but no consumption, and a per-m2 sum without
// floor area, are written "-".
std::string TituloGrafica(const std::string& texto, const Estadisticas& e, const TextosPeriodo& t,
                          const DatosTitulo& d);

// The bounds of the left axis: 5 % of the range beyond each end.
void LimitesEje(float maximo, float minimo, double& inferior, double& superior);

// --- The one-variable chart --------------------------------------------------------------

// What the chart of one variable shows for a period: the points (hour of the
// year, value) of the line, the surface points (day of the year, value,
// hour of the day), the summary title and the bounds of the left axis.
struct DibujoHorario {
  // False when the drawing was refused (`aviso` says why, caption "AVISO")
  // or the work files could not be read (the reader has told the user).
  bool dibujado = false;
  std::string aviso;
  struct Punto {
    int hora;
    float valor;
  };
  std::vector<Punto> linea;
  struct PuntoSuperficie {
    int dia;
    float valor;
    int hora;
  };
  std::vector<PuntoSuperficie> superficie;
  std::string titulo;
  double ejeMinimo = 0, ejeMaximo = 0;
  Estadisticas estadisticas;
};

inline constexpr const char* kDiaInexistente = "Ese día no existe";
inline constexpr const char* kSinTresDDiario = "No se puede representar una gráficaen 3D para un sólo día";

// Reads `texto` of the building `e` (the active building) from its work
// files over the period and computes what the chart shows. The day check is
// made only for the daily period; "3D" with "Diario" is refused. An hour
// without a value gives no point and takes no part in the statistics.
DibujoHorario DibujarVariable(const Edificio& e, const std::string& texto, const Periodo& p, bool tresD);

}  // namespace horarios
