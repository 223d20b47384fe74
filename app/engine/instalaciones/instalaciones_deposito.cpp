// One minute of a hot-water storage tank and of the generator that charges it.

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/engine/calculo.h"
#include "app/model/sistema_residencial.h"

namespace {

constexpr double kDosPi = 6.2832;
constexpr double kPi = 3.1416;
constexpr double kPaso = 60.0;
constexpr int kMaxPasos = 64;  // steps a minute at most

// T at the end of a step of dt seconds of dT/dt = a·T + b from T0.
double Integrar(double T0, double a, double b, double dt) {
  if (a == 0.0) return T0 + dt * b;
  return (T0 + b / a) * std::exp(dt * a) - b / a;
}

// Mean of T over the step.
double Media(double T0, double a, double b, double dt) {
  if (a == 0.0) return T0 + 0.5 * dt * b;
  return (b / a + T0) * (std::exp(dt * a) - 1.0) / (dt * a) - b / a;
}

// Temperature of a coil's water on entering node 3, 4 and 5.
void AguaSerpentin(double x, double Tin, const double* T, double Tc[5]) {
  Tc[2] = Tin;
  Tc[3] = x * Tin + (1 - x) * T[2];
  Tc[4] = x * x * Tin + x * (1 - x) * T[2] + (1 - x) * T[3];
}

double SalidaSerpentin(double x, double Tin, double T3, double T4, double T5) {
  return x * x * x * Tin + (1 - x) * (x * x * T3 + x * T4 + T5);
}

}  // namespace

void calculo::DepositoACSMinuto(const DepositoEntrada& e, DepositoSalida& s) const {
  s = DepositoSalida{};
  const double cp = e.cp;
  const double V = e.V;
  // A tank without volume or shape keeps its temperatures (the callers never
  // pass one; a zero height-to-diameter ratio is taken as 1).
  if (!(V > 0.0)) {
    s.T = e.T0;
    s.salidaSerpentin1 = e.E;
    s.salidaSerpentin2 = e.v;
    return;
  }
  const double LD = e.LD > 0.0f ? e.LD : 1.0;
  const double m = 0.001 * V * 983.0 * 0.2;
  const double M = m * cp;
  const double R = std::pow(0.001 * V / (kDosPi * LD), 0.333333);
  const double H = 2.0 * R * LD;
  const double Alat = kDosPi * R * H * 0.2;
  const double Atop = kPi * R * R;
  const double Atot = 2.0 * Atop + 5.0 * Alat;
  const double U = e.UA / Atot;
  const double Kc = 0.66 * kPi * R * R / (0.2 * H);

  // A coil with flow but no surface exchanges nothing; without flow its water
  // stands at the nodes' temperatures.
  auto factor = [](double area, double caudal, double cpFluido) {
    if (!(caudal > 0.0)) return 0.0;
    if (!(area > 0.0) || !(cpFluido > 0.0)) return 1.0;
    return std::exp(-200.0 * area / (3.0 * caudal * cpFluido));
  };
  const double x1 = factor(e.B, e.D, e.G);
  const double x2 = factor(e.r, e.u, e.A);

  // Net flows across the boundaries n | n+1, positive upwards.
  double Fl[4];
  for (int n = 1; n <= 4; ++n)
    Fl[n - 1] = e.g + (n < e.o ? e.l : 0.0) - (n >= e.F ? e.C : 0.0) - (n >= e.w ? e.t : 0.0);

  // The port energies of a step (J).
  struct Puertos {
    double QC = 0, Qt = 0, Qg = 0, Ql = 0, QD = 0, Qu = 0, Qamb = 0, Qheat = 0;
  };
  // Coefficients of node i, dT/dt = aa·T + bb, with the other temperatures
  // taken from Tref.
  auto coeficientes = [&](const double* Tref, double* aa, double* bb) {
    double Tc1[5] = {0, 0, 0, 0, 0}, Tc2[5] = {0, 0, 0, 0, 0};
    AguaSerpentin(x1, e.E, Tref, Tc1);
    AguaSerpentin(x2, e.v, Tref, Tc2);
    for (int i = 0; i < 5; ++i) {
      const int nodo = i + 1;
      double coef = 0.0, resto = 0.0;
      if (i > 0) { coef += Kc; resto += Kc * Tref[i - 1]; }
      if (i < 4) { coef += Kc; resto += Kc * Tref[i + 1]; }
      const double ua = U * (Alat + ((i == 0 || i == 4) ? Atop : 0.0));
      coef += ua;
      resto += ua * e.Tamb;
      if (nodo == e.nodoResistencia) resto += e.P;
      if (nodo == e.F) { coef += cp * e.C; resto += cp * e.C * e.E; }
      if (nodo == e.w) { coef += cp * e.t; resto += cp * e.t * e.v; }
      if (nodo == e.o) { coef += cp * e.l; resto += cp * e.l * e.tr; }
      if (nodo == 5) { coef += cp * e.g; resto += cp * e.g * e.h; }
      if (nodo >= 3) {
        const double k1 = e.D * e.G * (1.0 - x1), k2 = e.u * e.A * (1.0 - x2);
        coef += k1 + k2;
        resto += k1 * Tc1[i] + k2 * Tc2[i];
      }
      if (i < 4 && Fl[i] > 0.0) { coef += cp * Fl[i]; resto += cp * Fl[i] * Tref[i + 1]; }
      if (i > 0 && Fl[i - 1] < 0.0) {
        coef += cp * -Fl[i - 1];
        resto += cp * -Fl[i - 1] * Tref[i - 1];
      }
      aa[i] = -coef / M;
      bb[i] = resto / M;
    }
  };

  // Inverted layers mix: a pair whose lower layer is warmer takes the mean of
  // the two, the lowest inverted pair first, until the tank is stratified.
  // Repeated, that pairing ends with every inverted run of layers at its
  // mean temperature, which is what pooling adjacent violators gives in one
  // sweep (the pairing alone only gets there in the limit).
  auto mezclar = [](double* T) {
    double suma[5];
    int cuenta[5];
    int bloques = 0;
    for (int i = 0; i < 5; ++i) {
      suma[bloques] = T[i];
      cuenta[bloques] = 1;
      ++bloques;
      while (bloques > 1 && suma[bloques - 2] / cuenta[bloques - 2] < suma[bloques - 1] / cuenta[bloques - 1]) {
        suma[bloques - 2] += suma[bloques - 1];
        cuenta[bloques - 2] += cuenta[bloques - 1];
        --bloques;
      }
    }
    int i = 0;
    for (int k = 0; k < bloques; ++k)
      for (int j = 0; j < cuenta[k]; ++j) T[i++] = suma[k] / cuenta[k];
  };

  // Port energies of a step of dt seconds with the layers at Tm.
  auto puertos = [&](double dt, const double* Tm) {
    const double salida1Media = SalidaSerpentin(x1, e.E, Tm[2], Tm[3], Tm[4]);
    const double salida2Media = SalidaSerpentin(x2, e.v, Tm[2], Tm[3], Tm[4]);
    Puertos p;
    p.QC = e.C * cp * (e.E - Tm[4]) * dt;
    p.Qt = e.t * cp * (e.v - Tm[4]) * dt;
    p.Qg = e.g * cp * (e.h - Tm[0]) * dt;
    p.Ql = e.l * cp * (e.tr - Tm[0]) * dt;
    p.QD = e.D * e.G * (e.E - salida1Media) * dt;
    p.Qu = e.u * e.A * (e.v - salida2Media) * dt;
    p.Qamb = dt * (U * (Alat + Atop) * (e.Tamb - Tm[0]) +
                   U * Alat * ((e.Tamb - Tm[1]) + (e.Tamb - Tm[2]) + (e.Tamb - Tm[3])) +
                   U * (Alat + Atop) * (e.Tamb - Tm[4]));
    p.Qheat = e.P * dt;
    return p;
  };
  auto sumar = [](Puertos& q, const Puertos& p) {
    q.QC += p.QC; q.Qt += p.Qt; q.Qg += p.Qg; q.Ql += p.Ql;
    q.QD += p.QD; q.Qu += p.Qu; q.Qamb += p.Qamb; q.Qheat += p.Qheat;
  };

  // One step of dt seconds from T0 to T, adding its port energies to q;
  // false where its energy does not close (see below).
  auto paso = [&](double dt, const double* T0, double* T, Puertos& q) {
    double a[5], b[5];
    // Predictor, then corrector with the predicted neighbours.
    coeficientes(T0, a, b);
    double Tp[5];
    for (int i = 0; i < 5; ++i) Tp[i] = Integrar(T0[i], a[i], b[i], dt);
    double a2[5], b2[5];
    coeficientes(Tp, a2, b2);
    double Tm[5];
    for (int i = 0; i < 5; ++i) {
      b[i] = 0.5 * (b[i] + b2[i]);
      T[i] = Integrar(T0[i], a[i], b[i], dt);
      Tm[i] = Media(T0[i], a[i], b[i], dt);
    }
    mezclar(T);

    // Port energies of the step from the mean temperatures.
    const Puertos p = puertos(dt, Tm);

    // Energy balance: small residuals are spread over the nodes' changes.
    double dE = 0.0;
    for (int i = 0; i < 5; ++i) dE += M * (T[i] - T0[i]);
    const double residuo = dE - (p.QC + p.Qt + p.Qg + p.Ql + p.QD + p.Qu + p.Qamb + p.Qheat);
    bool cierra = true;
    if (dE != 0.0) {
      const double rel = residuo / dE;
      if (rel > -0.5 && rel < 0.5)
        for (int i = 0; i < 5; ++i) T[i] = T[i] - (T[i] - T0[i]) * rel;
      else
        cierra = false;
    }
    // A residual below a hundredth of a degree of the whole tank is spent.
    if (!cierra && std::fabs(residuo) <= 0.01 * 5.0 * M) cierra = true;
    sumar(q, p);
    return cierra;
  };

  // One backward step of dt seconds: the layers' temperatures at its end
  // solve their five equations together, and the ports are taken at them.
  // Its energy closes whatever the flows, where the step above, which takes
  // each layer's neighbours as known, cannot follow a flow that renews a
  // layer many times a step.
  auto pasoImplicito = [&](double dt, const double* T0, double* T, Puertos& q) {
    // dT/dt = a·T + b0 + L·T, the neighbours' part L taken column by column.
    const double ceros[5] = {0, 0, 0, 0, 0};
    double a[5], b0[5], L[5][5];
    coeficientes(ceros, a, b0);
    for (int j = 0; j < 5; ++j) {
      double u[5] = {0, 0, 0, 0, 0}, aj[5], bj[5];
      u[j] = 1.0;
      coeficientes(u, aj, bj);
      for (int i = 0; i < 5; ++i) L[i][j] = bj[i] - b0[i];
    }
    // (1/dt - a) T - L T = T0/dt + b0, by elimination with partial pivoting.
    double m[5][6];
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) m[i][j] = -L[i][j] + (i == j ? 1.0 / dt - a[i] : 0.0);
      m[i][5] = T0[i] / dt + b0[i];
    }
    for (int c = 0; c < 5; ++c) {
      int p = c;
      for (int r = c + 1; r < 5; ++r)
        if (std::fabs(m[r][c]) > std::fabs(m[p][c])) p = r;
      for (int k = 0; k < 6; ++k) std::swap(m[c][k], m[p][k]);
      for (int r = c + 1; r < 5; ++r) {
        const double f = m[r][c] / m[c][c];
        for (int k = c; k < 6; ++k) m[r][k] -= f * m[c][k];
      }
    }
    for (int i = 4; i >= 0; --i) {
      double x = m[i][5];
      for (int j = i + 1; j < 5; ++j) x -= m[i][j] * T[j];
      T[i] = x / m[i][i];
    }
    sumar(q, puertos(dt, T));
    mezclar(T);
  };

  // The minute in one step; where its energy does not close (flows that
  // renew a layer several times a minute), in 2, 4, ... equal steps until
  // every step closes; where even the most steps do not close, in as many
  // backward steps.
  double T[5];
  Puertos q;
  for (int pasos = 1;; pasos *= 2) {
    double T0[5];
    for (int i = 0; i < 5; ++i) T0[i] = e.T0[i];
    q = Puertos{};
    bool cierra = true;
    for (int k = 0; k < pasos; ++k) {
      cierra = paso(kPaso / pasos, T0, T, q) && cierra;
      for (int i = 0; i < 5; ++i) T0[i] = T[i];
    }
    if (cierra) break;
    if (pasos >= kMaxPasos) {
      s.haciaAtras = true;
      for (int i = 0; i < 5; ++i) T0[i] = e.T0[i];
      q = Puertos{};
      for (int k = 0; k < pasos; ++k) {
        pasoImplicito(kPaso / pasos, T0, T, q);
        for (int i = 0; i < 5; ++i) T0[i] = T[i];
      }
      break;
    }
  }
  const double QC = q.QC, Qt = q.Qt, Qg = q.Qg, Ql = q.Ql, QD = q.QD, Qu = q.Qu, Qamb = q.Qamb, Qheat = q.Qheat;

  for (int i = 0; i < 5; ++i) s.T[i] = static_cast<float>(T[i]);
  s.salidaSerpentin1 = static_cast<float>(SalidaSerpentin(x1, e.E, T[2], T[3], T[4]));
  s.salidaSerpentin2 = static_cast<float>(SalidaSerpentin(x2, e.v, T[2], T[3], T[4]));
  s.QC = static_cast<float>(QC);
  s.Qt = static_cast<float>(Qt);
  s.Qg = static_cast<float>(Qg);
  s.Ql = static_cast<float>(Ql);
  s.QD = static_cast<float>(QD);
  s.Qu = static_cast<float>(Qu);
  s.Qamb = static_cast<float>(Qamb);
  s.Qheat = static_cast<float>(Qheat);
}

float calculo::GeneradorACSHora(const Instalaciones& inst, float cp, float T2, float T3, float T4, float T5,
                                float& calor, float& potencia, float& resistencia, int hora, int paso,
                                float& caudalCircuito, float& caudalGenerador) {
  return GeneradorACS(instal::EquipoDe(inst.Seleccion), inst, cp, T2, T3, T4, T5, calor, potencia, resistencia, hora,
                      paso, caudalCircuito, caudalGenerador);
}

float calculo::GeneradorACS(instal::Equipo equipo, const Instalaciones& inst, float cp, float T2, float T3, float T4,
                            float T5, float& calor, float& potencia, float& resistencia, int hora, int paso,
                            float& caudalCircuito, float& caudalGenerador) {
  using E = instal::Equipo;
  const bool intercambiador = inst.Distribucion == "Intercamb+Depósito";
  const bool serpentin = inst.Distribucion == "Interacumu+lado_generador";
  if (!intercambiador && !serpentin) return 0.0f;

  // Thermostat of the generator loop, on below TbajaD + 2 and off at TaltaD.
  if (T2 < inst.TbajaD + 2.0f) {
    if (intercambiador) {
      caudalCircuito = inst.CaudalDEP / 3600.0f;
      caudalGenerador = inst.CaudalGEN1 / 3600.0f;
    } else {
      caudalCircuito = inst.CaudalGEN1 / 3600.0f;
    }
  }
  if (T2 >= inst.TaltaD) {
    caudalCircuito = 0.0f;
    if (intercambiador) caudalGenerador = 0.0f;
  }

  const float tope = inst.TaltaD + 5.0f;
  const int h = std::clamp(hora, 1, 8760);
  const float The = THE[h], Tse = TSE[h];
  const bool partida = inst.TipoBC1 == "Partida";
  auto nominalBC = [&]() {
    float Qn = 1000.0f * inst.QcalorBC1;
    if (partida) Qn = Qn - inst.Distanciaext_int * inst.Perdida_m_tub_ext_int * Qn * 0.01f;
    return Qn;
  };
  auto apoyo = [&]() {
    if (T2 < inst.TbajaD && resistencia == 0.0f) resistencia = 1000.0f * inst.QApoyoTermo;
    if (T2 > inst.TbajaD + 2.0f) resistencia = 0.0f;
  };
  auto nada = [&]() {
    calor = 0.0f;
    potencia = 0.0f;
    return 0.0f;
  };

  E tipo = equipo;
  float Qcal = inst.QcalorCaldera1, rend = inst.RendCalor1;
  const bool hibrido = equipo == E::BCAireAguaCaldera;
  if (hibrido) {
    Qcal = inst.QcalorCaldera2;
    rend = inst.RendCalor2;
    tipo = inst.EControlTe < Tse ? E::BCAireAgua : E::Caldera;
  }
  // Electric power of the heat pump delivering at Ts with part load plr.
  auto consumoBC = [&](float Ts, float plr) {
    return 1000.0f * inst.WeCalor1 * CurvaConsumoCalorAW(Ts, The, inst) *
           CurvaCargaParcialCalorAW(std::min(plr, 1.0f), inst);
  };
  // The heat pump's resistance: a hybrid's boiler backs it up instead.
  auto finBC = [&](float resultado) {
    if (hibrido)
      resistencia = 0.0f;
    else
      apoyo();
    return resultado;
  };
  // The boiler burns for `calor` at part load plr with its water at Ts and
  // leaves the loop at `salida`; without efficiency it delivers nothing.
  auto finCaldera = [&](float plr, float Ts, float salida) {
    const float eta = rend * CurvaCargaParcialCaldera(plr, inst) * CurvaTemperaturaCaldera(Ts, inst);
    if (!(eta > 0.0f) || !(calor > 0.0f)) return nada();
    potencia = calor / eta;
    resistencia = 0.0f;
    return salida;
  };
  if (tipo != E::Caldera && tipo != E::BCAireAgua) {
    resistencia = 0.0f;
    return nada();
  }

  if (intercambiador) {
    const float eps = inst.EfiIntercamb * 0.01f;
    const float mmin = caudalCircuito <= caudalGenerador ? caudalCircuito : caudalGenerador;
    float Tin;
    if (paso == 1)
      Tin = hora == 1 ? 60.0f : inst.EstadoDepositoACS[0];
    else
      Tin = T5;
    const bool corre = caudalCircuito > 0.0f && caudalGenerador > 0.0f && eps > 0.0f;
    auto entrega = [&](float Qa, float& Ts) {
      Ts = Qa / (mmin * cp * eps) + Tin;
      if (Ts > tope) {
        Ts = tope;
        return mmin * cp * eps * (Ts - Tin);
      }
      return Qa;
    };
    if (tipo == E::Caldera) {
      if (!(corre && Qcal > 0.0f && rend > 0.0f)) return nada();
      const float Qn = 1000.0f * Qcal;
      float Ts;
      calor = entrega(Qn, Ts);
      return finCaldera(calor / Qn, Ts, Tin + calor / (caudalCircuito * cp));
    }
    // Heat pump.
    float resultado = 0.0f;
    if (corre && inst.QcalorBC1 > 0.0f) {
      const float Qn = nominalBC();
      const float Ts0 = Qn / (mmin * cp * eps) + Tin;
      const float Qc = CurvaCapacidadCalorAW(Ts0, The, inst) * Qn;
      if (Qc > 0.0f) {
        float Ts;
        calor = entrega(Qc, Ts);
        const float plr = calor / Qc;
        if (calor > 0.0f) {
          potencia = consumoBC(Ts, plr);
          resultado = Tin + calor / (caudalCircuito * cp);
        } else {
          nada();
        }
      } else {
        nada();
      }
    } else {
      nada();
    }
    return finBC(resultado);
  }

  // Coil scheme.
  const float m = caudalCircuito;
  const float UAn = inst.AintermbD * 200.0f / 3.0f;
  const float x = m > 0.0f ? std::exp(-UAn / (m * cp)) : 1.0f;
  const float x3 = x * x * x;
  const float S = (1 - x) * T5 + (1 - x) * x * T4 + (1 - x) * x * x * T3;
  const bool superficie = x3 < 1.0f;  // a coil without surface heats nothing
  if (tipo == E::Caldera) {
    if (!(m > 0.0f && Qcal > 0.0f && rend > 0.0f && superficie)) return nada();
    const float Qn = 1000.0f * Qcal;
    float Ts = (Qn / (m * cp) + S) / (1 - x3);
    calor = Qn;
    if (Ts > tope) {
      Ts = tope;
      calor = ((1 - x3) * Ts - S) * m * cp;
    }
    return finCaldera(calor / Qn, Ts, Ts);
  }
  float resultado = 0.0f;
  if (inst.QcalorBC1 > 0.0f && m > 0.0f && superficie) {
    const float Qn = nominalBC();
    const float Ts0 = (Qn / (m * cp) + S) / (1 - x3);
    const float Qc = CurvaCapacidadCalorAW(Ts0, The, inst) * Qn;
    float Ts = Ts0;
    if (Ts0 > tope) {
      Ts = tope;
      calor = ((1 - x3) * Ts - S) * m * cp;
    } else {
      calor = Qc;
    }
    if (Qc > 0.0f && calor > 0.0f) {
      potencia = consumoBC(Ts, calor / Qc);
      resultado = Ts;
    } else {
      nada();
    }
  } else {
    nada();
  }
  return finBC(resultado);
}
