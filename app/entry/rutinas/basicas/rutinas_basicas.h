#pragma once
// Validation by key, code-section applicability, clearing of results,
// catalogue and cadastral codes, calendar, moist air, fans, internal loads and
// class letters.

class RutinasBasicas {
 public:
  virtual ~RutinasBasicas() = default;
};
