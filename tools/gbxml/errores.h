#pragma once
// How the converter's errors travel: a text thrown by value and caught by the
// program's entry, which prints it to standard error. The reader, the models
// and the mapping append their error to the run's message text first and
// throw the whole message text; the gbXML writer throws a text of its own.

#include <string>
#include <utility>

namespace tooZUKs {

struct TextoError {
  std::string texto;
};

// Appends `error` to the run's message text and throws the whole text.
[[noreturn]] inline void Fallar(std::string& msg, const std::string& error) {
  msg += error;
  throw TextoError{msg};
}

// A file that does not parse, or whose root element has another name. The
// entry prints the text to standard error and ends with exit code 255.
struct ErrorParseo {
  std::string texto;
};

}  // namespace tooZUKs
