#pragma once
// The converter's run: "c" writes the package interface XML and the gbXML
// file of an exchange file into the current folder and packs them with 7za;
// "a" packs the two files already there into an existing package. An exchange
// file that is a folder or one of the two interface files is refused (exit
// code 1) and left as it was. The package is written at the path named,
// nothing added to its name; one that is a folder, the exchange file, an
// interface file, the program or the archiver is refused before anything is
// written.

namespace tooZUKs {

inline constexpr const char* FileNameVORDAoZUK = "interfazVORDA_oZUK.xml";
inline constexpr const char* FileNameVORDAgbXML = "interfazVORDA_gbXML.xml";

// The whole program: output to standard output and error, the exit code
// returned (0 done, 1 failed, 255 an exchange file that does not parse).
int Principal(int argc, const char* const* argv);

}  // namespace tooZUKs
