#pragma once
// oZUK_to_EPC: takes the certificate exchange XML out of a package interface
// XML (oZUKxml > Spain > EPC > VORDA > DatosEnergeticosDelEdificio) into a
// file of its own, with a log "log.txt" in the current folder.

namespace ozuk_to_epc {

// The program: oZUK_to_EPC <interfaz.xml> <salida.xml>; returns the exit code
// (0 written, 1 failed, 255 an input that does not parse or has another root).
// An argument that names the log (whatever their number), an output that is
// the input file itself or the program, and a folder as input or output are
// refused with 1, however the path is written; the input stays as it was.
int Principal(int argc, const char* const* argv);

}  // namespace ozuk_to_epc
