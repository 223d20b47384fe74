#pragma once
// The reader of project XML files written by earlier versions of the program
// (those whose building element carries no Datos_Geograficos/mesmin and whose
// version is not a current one), and of their improvement companion "_M.xml".

#include <string>

class TAbrir;

// Parses `fichero` (root "DatosEnergeticosDelEdificio") and reads its first
// building element into the active building of the main window's holder,
// which the open step has made active and reset. The general data, location,
// remote obstacles, ventilation and construction records are filled in
// working copies and stored at the end; zones, window groups, constructions,
// materials, systems and the improvement study are filled in place. Changes
// of the main window's controls go to the open's held changes. A file that
// does not parse, or a value that cannot be read (the altitude, a date, a
// layer or construction key that names nothing, an impossible count), throws
// ErrorLectura with a Spanish message; the open then puts everything back.
void LeerXMLAntiguo(TAbrir& abrir, const std::string& fichero);
