#pragma once
// The reader of one building element of a current project file.

#include "common/xml/xml.h"

class TAbrir;

// Reads the building element `edificio` (a child of DatosPersonalizados) into
// the active building of the main window's holder, section by section. The
// five records it fills (general data, location, remote obstacles,
// ventilation, construction data) are copied out at the start and stored back
// only at the end; zones, window groups, constructions, materials, systems
// and the improvement study are filled in place. Changes of the main window's
// controls go to the open's held changes. `raiz` is the document's root
// element (the pictures step reads it). A value that cannot be read (a date
// or a whole number that does not convert, a layer or construction key that
// names nothing, an impossible count) throws ErrorLectura; the open then puts
// everything back.
void LeerXMLEdificio(TAbrir& abrir, XMLNode edificio, XMLNode raiz);

class Edificio;

namespace lectura {

// What the open checks of a building element read from a current project
// file, after its read: without "Datos_Generales" or "Datos_Globales" it is
// refused (ErrorLectura); the sections the program always writes and the
// element lacks are named in one note, with what was read instead.
void ComprobarSeccionesDelFichero(XMLNode edificio);

// Names in the open's one message, for a building read from a file of any
// format, a floor area of 0 and every value that is outside its range, or
// against a rule that ties it to another (rangos::ValoresFueraDeRango), kept
// as read; a pressure no altitude gives is named and computed afresh from
// the building's altitude.
void AnotarValoresFueraDeRango(Edificio& leido);

// The figures of a building's installations that an earlier release's
// quick generator wrote out of their ranges (its store's coils, by a
// parabola that passes its top; a large building's store and generator past
// any one the rule book takes): each named once in the open's one message
// and taken as the program derives it today, so the building certifies. A
// coil area out of its range is the one the systems window derives from the
// store's volume (equipos::AreaIntercambiador), where the volume is in its
// range; a hot-water store past its bound whose coil is that generator's,
// in a system whose units share the draw, is taken as like units that
// together give what the file gives, each with the coils and the UA of its
// store.
void TomarCifrasDerivadasDeInstalaciones(Edificio& leido);

// The dwelling types of a building read from a file that states its use,
// as that use holds them (one dwelling of one type for a single dwelling and
// a dwelling inside a block): dwellings the use does not hold are named in
// the open's one message and taken as the use has them, so the windows, the
// run and a save agree.
void AjustarTipologiasLeidas(Edificio& leido);

// The pressure a file writes for a building at `cota` m: one no altitude
// gives, 0 among them, is named and the altitude's taken instead.
int PresionLeida(int escrita, int cota);

}  // namespace lectura
