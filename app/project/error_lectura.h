#pragma once
// Failures of an open. Both stop the open under way; the open command then
// leaves the open project exactly as it was.

#include <stdexcept>
#include <string>

// A project file that cannot be read; what() is the Spanish text shown to
// the user.
class ErrorLectura : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user chose, in a question of the reader, not to go on; nothing more
// is shown.
class AperturaCancelada : public std::exception {
 public:
  const char* what() const noexcept override { return "Apertura cancelada"; }
};
