#pragma once
// Sun and shading, solar protections and collectors, ground and window U
// values, unheated spaces, thermal bridges and global geometry.

class RutinasEnvolvente {
 public:
  virtual ~RutinasEnvolvente() = default;
};
