#pragma once
// The readers of the old text project files: plain text of label lines and
// value lines grouped in sections, written in Windows-1252 by the oldest
// versions of the program. Three version bands share one reader with
// different behaviours: LeerTxtAntiguo ("VORDA v_2.2"), LeerTxtV20 ("VORDA
// v2.0" to "v2.3") and LeerTxtV24 ("VORDA v2.4" on). The open step chooses
// the reader by the version line and puts that line into the main window's
// EditVersion while the reader runs.
//
// Each reads the named file into the active building of the main window's
// holder: zones, window groups, constructions and materials in place while
// it reads, the general data, location, construction, ventilation and
// remote obstacle records (and, in the later bands, the improvement study)
// at the end. Changes of the main window's controls go to the open's held
// changes. A value that cannot be read (an integer label whose value is not
// an integer, a date, a label that addresses nothing, a file without its end
// label, a missing climate table) throws ErrorLectura naming the line; the
// open then puts everything back.

#include <string>

class Edificio;
class TAbrir;

void LeerTxtAntiguo(TAbrir& abrir, const std::string& fichero);
void LeerTxtV20(TAbrir& abrir, const std::string& fichero);
void LeerTxtV24(TAbrir& abrir, const std::string& fichero);

// The place lists of the old files: 52 provinces, index 0 to 51, each with
// its list of cities ending in "Otra". Outside the lists the empty text.
std::string NombreProvincia(int indice);
std::string NombreCiudad(const std::string& provincia, int indice);

// The city as the program's location table names it: an old file's
// misspelt name ("Alcalá deBadalona" in Madrid is Alcalá de Henares) gives
// the table's; any other name comes back as it is.
std::string LocalidadDeLaTabla(const std::string& provincia, const std::string& municipio);

// Looks the building's province and city up in the program's climate table
// (database/ZONACLIMATICATEMPYRAD.xml under the main window's program folder)
// and stores altitude, latitude, climate zone and radiation zone into its
// location; the last matching row counts, and the islands, Ceuta and Melilla
// get the zone suffix "c". A building without province or city is placed in
// "Valencia" after a notice; one the table does not hold keeps its climate,
// or gets "B3" in "Valencia" when it has none. A table that cannot be read
// throws ErrorLectura.
void AsignarClimaLocalidad(Edificio& edificio);
