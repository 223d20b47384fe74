#include "data/tools/coeftransf/conduccion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace conduccion {

double Transmitancia(const std::vector<Capa>& capas, double he, double hi) {
  double r = 1.0 / he + 1.0 / hi;
  for (const Capa& c : capas) r += c.espesor / c.k;
  return 1.0 / r;
}

std::vector<double> FactoresRespuesta(const std::vector<Capa>& capas, double he, double hi, int horas) {
  // Volumes: each layer split into equal slices of at most 5 mm.
  std::vector<double> cap;  // heat capacity per m2 of each volume, J/m2K
  std::vector<double> res;  // half-resistances: res[2i] left half, res[2i+1] right half of volume i
  for (const Capa& c : capas) {
    if (c.espesor <= 0 || c.k <= 0) throw std::invalid_argument("capa sin espesor o conductividad");
    int n = std::max(1, static_cast<int>(std::ceil(c.espesor / 0.005)));
    double dx = c.espesor / n;
    for (int i = 0; i < n; ++i) {
      cap.push_back(std::max(c.den * c.cp * dx, 1e-3));
      res.push_back(dx / (2 * c.k));
      res.push_back(dx / (2 * c.k));
    }
  }
  const int n = static_cast<int>(cap.size());
  // Conductances between neighbours; the outer ones include the surface films.
  std::vector<double> g(n + 1);
  g[0] = 1.0 / (1.0 / he + res[0]);
  for (int i = 1; i < n; ++i) g[i] = 1.0 / (res[2 * i - 1] + res[2 * i]);
  g[n] = 1.0 / (res[2 * n - 1] + 1.0 / hi);

  const double dt = 30.0;
  const int pasosHora = static_cast<int>(3600 / dt);
  std::vector<double> t(n, 0.0), a(n), b(n), c(n), d(n);
  std::vector<double> y(horas, 0.0);
  auto Exterior = [](double seg) { return std::max(0.0, 1.0 - std::fabs(seg) / 3600.0); };
  // From -1 h to horas - 1 h; the room stays at 0.
  const int total = pasosHora * horas;
  for (int paso = 1; paso <= total; ++paso) {
    double tiempo = -3600.0 + paso * dt;
    double te = Exterior(tiempo);
    for (int i = 0; i < n; ++i) {
      double gi = g[i], gd = g[i + 1];
      a[i] = -gi;
      c[i] = -gd;
      b[i] = cap[i] / dt + gi + gd;
      d[i] = cap[i] / dt * t[i];
    }
    d[0] += g[0] * te;
    a[0] = 0;
    c[n - 1] = 0;
    // Thomas algorithm.
    for (int i = 1; i < n; ++i) {
      double m = a[i] / b[i - 1];
      b[i] -= m * c[i - 1];
      d[i] -= m * d[i - 1];
    }
    t[n - 1] = d[n - 1] / b[n - 1];
    for (int i = n - 2; i >= 0; --i) t[i] = (d[i] - c[i] * t[i + 1]) / b[i];
    if ((paso % pasosHora) == 0) {
      int k = paso / pasosHora - 1;  // hour 0 at tiempo 0
      if (k >= 0 && k < horas) y[k] = g[n] * t[n - 1];
    }
  }
  return y;
}

}  // namespace conduccion
