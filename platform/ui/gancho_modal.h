#pragma once
// Inside the kit: whether a test's hook answers modal windows (set with
// EstablecerGanchoModal). With one set, nobody is there to answer: a form
// the hook leaves open is closed as by its close box and the print preview
// prepares its page without showing a window, on any display.

namespace ui {
bool HayGanchoModal();
}  // namespace ui
