#pragma once
// Defaults set before a project file of an earlier format is read into a
// building: the data the earlier readers do not fill. Each reset copies its
// record out of the building, changes the listed fields and stores it back.
// The forms without argument work on the active building of the main window.

class Edificio;

// Bridge definition "Lider", pillars not insulated, with pillars, reveals
// without insulation, hygrometry class 3, lengths "Estimados" and all twelve
// lengths 0.
void ReiniciarConstruccion(Edificio& edificio);
// Clears the rooms of typology 2, every count of typologies 3 to 6 and the
// typology count; typology 1, the dwellings of typology 2 and the air
// changes stay.
void ReiniciarVentilacion(Edificio& edificio);
// All ten remote obstacle values 0.
void ReiniciarObstaculosRemotos(Edificio& edificio);
// The block of general data an earlier XML file does not carry (airtightness,
// ventilation and air handling, heat recovery, photovoltaic and solar
// thermal defaults).
void ReiniciarDatosGenerales(Edificio& edificio);
// The shorter reset of the old text files: work mode, photovoltaic
// contribution and its use.
void ReiniciarDatosGeneralesTxt(Edificio& edificio);

void ReiniciarConstruccion();
void ReiniciarVentilacion();
void ReiniciarObstaculosRemotos();
void ReiniciarDatosGenerales();
void ReiniciarDatosGeneralesTxt();
