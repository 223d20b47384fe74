#pragma once
// oZUK_to_EPC: takes the certificate exchange XML out of a package interface
// XML (oZUKxml > Spain > EPC > VORDA > DatosEnergeticosDelEdificio) into a
// file of its own, with a log "log.txt" in the current folder.

namespace ozuk_to_epc {

// The program: oZUK_to_EPC <interfaz.xml> <salida.xml>; returns the exit code
// (0 written, 1 failed, 255 an input that does not parse or has another root).
// An argument that names the log (whatever their number), an input that is
// not a regular file that can be read and holds something, an output that
// is the input file itself, a program of the program's folder or the
// archiver, and a folder, a pipe, a socket or a device as output are refused
// with 1, however the path is written; the input stays as it was. The log is
// made afresh: a link in its place is removed, never followed.
int Principal(int argc, const char* const* argv);

}  // namespace ozuk_to_epc
