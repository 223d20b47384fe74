#pragma once
// What a user sees of a window's edits: an edit lying under another control
// (a list put over it) or over one (its caption), found by position on the
// screen.

#include <string>
#include <vector>

#include "platform/ui/kit.h"

namespace recorrido {

// Each shown edit of the window that overlaps another control shown there,
// as "edit / other" with their names. A control under a panel or a group
// raised over it is not on screen and overlaps nothing; a label counts by
// the extent of its words, not by its frame.
std::vector<std::string> EdicionesTapadas(const ui::TForm& f);

}  // namespace recorrido
