#pragma once
// A console program stopped by a signal (SIGTERM, SIGINT, SIGHUP, SIGQUIT,
// SIGPIPE) leaves nothing behind: it stops the program it is waiting for,
// removes the temporary files listed now (rtl::TemporalListado) and then
// ends by that signal, as it would have without this.

namespace herramientas {

// Installs that handling; called first thing in main.
void LimpiarAlTerminar();

}  // namespace herramientas
