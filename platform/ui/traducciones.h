#pragma once
// Qt's own texts (file, colour and print dialogs, standard buttons) in
// Spanish whatever the system locale.

#include <string>

namespace ui {

// Loads Qt's Spanish translations (qtbase_es) from `carpeta`, by default
// Qt's translations folder (QLibraryInfo), and installs them in the
// application in place of the ones loaded before. When they cannot be
// loaded it writes one line to standard error, leaves Qt's English texts and
// returns false; it never shows a box. Needs the Qt application.
bool CargarTraduccionesQt(const std::string& carpeta = {});

}  // namespace ui
