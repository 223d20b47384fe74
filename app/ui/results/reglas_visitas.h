#pragma once
// Rules of the visits, observations and interventions page of the results
// window and of the official certificate file command, without the window:
// what the count boxes, date pickers and sub-pages show for a building's
// general data, what a count choice stores, the intervention flags by box,
// and the checks and notices of the command.

#include <array>
#include <string>
#include <vector>

#include "app/model/registros.h"
#include "platform/rtl/fechas.h"

namespace reglas_visitas {

// The six dated entries: visits 1 to 3, then observations 1 to 3.
inline constexpr int kNumEntradas = 6;
// "visita 2", "observación 1" ... for entry i (0 to 5).
std::string NombreEntrada(int entrada);
// The date field of entry i.
std::string& CampoFecha(DatosGenerales& d, int entrada);
const std::string& CampoFecha(const DatosGenerales& d, int entrada);

// The item of a count box for a stored count: the count less one,
// truncated toward zero; a count above 3 read from a file shows "3"; -1
// (nothing selected) below 1 and for a count that is no number.
int IndiceCuenta(float cuenta);
// The sub-pages a count shows: as many as its box says, none when the box
// shows nothing (no visit chosen yet).
struct SubpaginasVisibles {
  bool primera = false;
  bool segunda = false;
  bool tercera = false;
};
SubpaginasVisibles Subpaginas(float cuenta);

// The dates a fill shows; it stores none. An empty field shows `hoy` and
// stays empty until a date or a count is chosen; a field read as a date
// (one- or two-digit day and month) is shown as written; a text that is no
// date shows `hoy` and its entry is listed in `invalidas`.
struct FechasRellenadas {
  std::array<rtl::Fecha, kNumEntradas> fechas{};
  std::vector<int> invalidas;
};
FechasRellenadas RellenarFechas(const DatosGenerales& d, const rtl::Fecha& hoy);
// The one message of a fill for the entries `invalidas` of `d` ("" for none).
std::string AvisoFechasInvalidas(const DatosGenerales& d, const std::vector<int>& invalidas);

// A count chosen in the visits (or observations) box: item `indice` (-1 for
// none) gives the count indice + 1; the dates of the entries in use come
// from their pickers, those of the others are stored empty; a stored text
// of an entry in use that is no date stays until a date is chosen for it.
// The texts are not touched.
void GuardarCuenta(DatosGenerales& d, bool visitas, int indice, const std::array<rtl::Fecha, 3>& pickers);

// The intervention flags by check box number (1 to 13); null for another number.
bool* Intervencion(DatosGenerales& d, int caja);
// Box numbers in the order of the flags in the record (CBHuecos first).
inline constexpr std::array<int, 13> kCajasEnOrden = {2, 3, 4, 5, 6, 7, 1, 8, 9, 10, 11, 12, 13};

// --- The official certificate file command ----------------------------------------------------
inline constexpr const char* kFaltanAdministrativos =
    "No se genera el fichero. Faltan datos generales obligatorios del edificio y/o del certificador";
inline constexpr const char* kFaltaCatastro =
    "No se genera el fichero. Faltan datos catastro o no tienen la estructura correcta";
inline constexpr const char* kFaltanVisitas = "No se genera el fichero. Faltan definir visitas edificio (mínimo una)";
inline constexpr const char* kEscritoCompleto =
    "Escrito en el mismo subdirectorio, nombre fichero acabado en '_certi.xml'";
inline constexpr const char* kEscritoCorto =
    "Escrito en el subdirectorio, con el nombre indicado acabado en '_certi.xml'               ! ATENCION !  SE "
    "GENERA EL CERTIFICADO DEL EDIFICIO SELECCIONADO";
inline constexpr const char* kAviso = "AVISO";

// The message of the first condition of the full command that fails, in the
// order administrative data, cadastral references, visits (strictly more
// than 0); "" when all hold.
std::string FaltaParaFicheroCompleto(bool administrativos, bool catastro, float numeroVisitas);

}  // namespace reglas_visitas
