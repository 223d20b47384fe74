#pragma once
// What the window application installs before its first window opens: the
// calculation engine, the readers of earlier file formats, the windows that
// other windows open by name, and the HE1 figures the project writer stores.
// The program entry and the tests that run the program as it starts share it.

// Installs every piece.
void InstalarPiezasPrograma();
// Removes what InstalarPiezasPrograma installed (tests).
void QuitarPiezasPrograma();
