#pragma once
// The converter's run: "c" writes the package interface XML and the gbXML
// file of an exchange file into the current folder and packs them with 7za;
// "a" packs the two files already there into an existing package. An exchange
// file that is not a regular file that can be read and holds something, or
// is one of the two interface files, is refused (exit code 1) and left as it
// was. The interface files are made afresh: a link in their place is
// replaced, never followed. The package is written at the path named,
// nothing added to its name; one that is a folder, a pipe, a socket or a
// device, the exchange file, an interface file, a program of the program's
// folder or the archiver is refused before anything is written. A failure
// to write it is one line naming it as the user did and what went wrong.

namespace tooZUKs {

inline constexpr const char* FileNameVORDAoZUK = "interfazVORDA_oZUK.xml";
inline constexpr const char* FileNameVORDAgbXML = "interfazVORDA_gbXML.xml";

// The whole program: output to standard output and error, the exit code
// returned (0 done, 1 failed, 255 an exchange file that does not parse).
int Principal(int argc, const char* const* argv);

}  // namespace tooZUKs
