#pragma once
// The converter's run: "c" writes the package interface XML and the gbXML
// file of an exchange file into the current folder and packs them with 7za;
// "a" packs the two files already there into an existing package. An exchange
// file that is one of the two interface files is refused (exit code 1) and
// left as it was.

namespace tooZUKs {

inline constexpr const char* FileNameVORDAoZUK = "interfazVORDA_oZUK.xml";
inline constexpr const char* FileNameVORDAgbXML = "interfazVORDA_gbXML.xml";

// The whole program: output to standard output and error, the exit code
// returned (0 done, 1 failed, 255 an exchange file that does not parse).
int Principal(int argc, const char* const* argv);

}  // namespace tooZUKs
