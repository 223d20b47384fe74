// Surface and interstitial condensation in the user's exterior walls,
// roofs and floors over the outside air under the January conditions of
// the locality, and surface condensation at the thermal bridges.

#include <algorithm>
#include <cmath>

#include "app/engine/cumplimiento/cumplimiento_interno.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"

namespace cumplimiento::interno {

namespace {

constexpr float kTemperaturaInterior = 20.0f;
constexpr const char* kCamaraVentilada = "Cámara de aire ligeramente ventilada";
constexpr int kUltimaInterfaz = 9;

// The attributes of a row of Condensacion.xml, in order.
constexpr const char* kAtributos[16] = {"Tipo",  "Nombre", "F1",    "F2",    "CAPA0", "CAPA1", "CAPA2",  "CAPA3",
                                        "CAPA4", "CAPA5",  "CAPA6", "CAPA7", "CAPA8", "CAPA9", "CAPA10", "Cumplimiento"};

float HumedadInterior(int clase) {
  switch (clase) {
    case 1: return 62.0f;
    case 2: return 70.0f;
    default: return 55.0f;
  }
}

float PresionSaturacion(float t) { return static_cast<float>(FunBas->PresionSaturacion(t)); }

// The examined slots: walls, roofs, roofs to the ground (exterior layer
// first) and floors over the outside air (interior layer first).
struct Grupo {
  std::vector<const char*> slots;
  bool interiorPrimero;
};
const Grupo kGrupos[] = {{{"MuroExt1", "MuroExt2", "MuroExt3", "MuroExt4", "MuroExt5"}, false},
                         {{"TechoExt1", "TechoExt2", "TechoExt3", "TechoInc1", "TechoInc2", "TechoInc3"}, false},
                         {{"TechoTerr1", "TechoTerr2"}, false},
                         {{"SueloExt1", "SueloExt2"}, true}};

// A row of 16 empty cells with the first four set.
std::vector<std::string> Fila(const std::string& tipo, const std::string& nombre, const std::string& f1,
                              const std::string& f2) {
  std::vector<std::string> f(16);
  f[0] = tipo;
  f[1] = nombre;
  f[2] = f1;
  f[3] = f2;
  return f;
}

struct Perfil {
  std::vector<std::optional<float>> P;  // vapour pressure at interfaces 0..min(n, 9)
  std::vector<float> Psat;              // saturation pressure at the same interfaces
  bool cumple = true;
};

// The vapour and temperature profiles of one construction.
Perfil Perfiles(const composicion& c, bool interiorPrimero, float Rse, float Rsi, float te, float Pe, float Pi,
                float fRsi, float fRsiMin) {
  const int n = c.NumCapas();
  std::vector<float> R(static_cast<std::size_t>(n)), sd(static_cast<std::size_t>(n));
  int camara = 0;
  for (int j = 0; j < n; ++j) {
    const material& m = *c.GetCapa(j);
    R[static_cast<std::size_t>(j)] = m.Conductividad != 0.0f ? m.Espesor / m.Conductividad : m.Resistencia_termica;
    sd[static_cast<std::size_t>(j)] = m.Espesor * m.Resisvidad_relativa_vapor;
    if (m.Nombre_material == kCamaraVentilada) camara = j;
  }
  float RT = Rse + Rsi;
  {
    float suma = 0.0f;
    for (float r : R) suma += r;
    RT = Rse + suma + Rsi;
  }
  // The layers that count in the vapour profile: those on the interior side
  // of a ventilated cavity (all of them without one).
  auto cuenta = [&](int j) {
    if (camara == 0) return true;
    return interiorPrimero ? j < camara : j > camara;
  };
  float S = 0.0f;
  for (int j = 0; j < n; ++j)
    if (cuenta(j)) S += sd[static_cast<std::size_t>(j)];

  Perfil p;
  const int ultima = std::min(n, kUltimaInterfaz);
  for (int k = 0; k <= ultima; ++k) {
    // Thermal and vapour resistance between the outside air and interface k.
    float RE = Rse, s = 0.0f;
    const int desde = interiorPrimero ? k : 0;
    const int hasta = interiorPrimero ? n : k;
    for (int j = desde; j < hasta; ++j) {
      RE += R[static_cast<std::size_t>(j)];
      if (cuenta(j)) s += sd[static_cast<std::size_t>(j)];
    }
    const float theta = te - (te - kTemperaturaInterior) * RE / RT;
    p.Psat.push_back(PresionSaturacion(theta));
    std::optional<float> P;
    if (S > 0.0f) {
      const float v = Pe - (Pe - Pi) * s / S;
      if (std::isfinite(v)) P = v;
    }
    p.P.push_back(P);
  }
  // Kind A compares interfaces 1 to 9, kind B 0 to 8.
  p.cumple = fRsi > fRsiMin;
  for (int k = 0; k <= ultima; ++k) {
    const bool comparada = interiorPrimero ? k <= kUltimaInterfaz - 1 : k >= 1;
    if (!comparada) continue;
    const std::optional<float>& P = p.P[static_cast<std::size_t>(k)];
    // Without a vapour profile the construction cannot be judged.
    if (!P || !(*P <= p.Psat[static_cast<std::size_t>(k)])) p.cumple = false;
  }
  return p;
}

}  // namespace

float FRsiMinimo(int clase, float te) {
  const float phi = HumedadInterior(clase);
  const float PsatMin = phi * 0.01f * 2337.0f * 1.25f;
  const float x = std::log(PsatMin / 610.5f);
  const float thetaSiMin = 237.3f * x / (17.269f - x);
  if (te == kTemperaturaInterior) return 0.0f;
  const float f = (thetaSiMin - te) / (kTemperaturaInterior - te);
  return f < 0.0f || !std::isfinite(f) ? 0.0f : f;
}

Condensaciones ComprobarCondensacionCerramientos(const Edificio& e) {
  Condensaciones r;
  const Construccion cons = e.GetConstruccion();
  const CondicionesLocalidad cl = e.GetCondicionesLocalidad();
  const float te = cl.TempEneroEdificio;
  const float Pe = cl.PresionVaporEnero;
  const float phi = HumedadInterior(cons.Clase_de_higrometria);
  const float Pi = phi * PresionSaturacion(kTemperaturaInterior) * 0.01f;
  r.fRsiMin = FRsiMinimo(cons.Clase_de_higrometria, te);

  r.documento = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  XMLNode raiz = r.documento.addChild("CONDENSACION");
  auto anadir = [&](const std::vector<std::string>& celdas) {
    XMLNode l = raiz.addChild("L");
    for (std::size_t i = 0; i < 16; ++i) l.addAttribute(kAtributos[i], celdas[i].c_str());
    r.rejilla.push_back(celdas);
  };
  std::vector<std::string> cabecera(kAtributos, kAtributos + 16);
  cabecera[0] = "TIPO";
  cabecera[1] = "NOMBRE";
  cabecera[15] = "CUMPLE";
  anadir(cabecera);

  for (const Grupo& g : kGrupos) {
    // A construction shared by several elements of a group is examined once,
    // under its first element.
    std::vector<std::string> examinados;
    for (const char* tipo : g.slots) {
      const composicion& c = *e.GetComposicion(FunBas->IndiceTipoElemento(tipo));
      if (c.NumCapas() < 1) continue;
      if (std::find(examinados.begin(), examinados.end(), c.NombreComposicion) != examinados.end()) continue;
      examinados.push_back(c.NombreComposicion);

      const std::string clase = basicas::TipoCerramientoDe(tipo);
      const float he = basicas::CoeficienteSuperficial("he", clase);
      const float hi = basicas::CoeficienteSuperficial("hi", clase);
      const float fRsi = 1.0f - 0.25f * c.U;
      const Perfil p = Perfiles(c, g.interiorPrimero, 1.0f / he, 1.0f / hi, te, Pe, Pi, fRsi, r.fRsiMin);

      std::vector<std::string> vapor = Fila(tipo, c.NombreComposicion, "fRsi", Texto(fRsi, 5, 2));
      std::vector<std::string> saturacion = Fila(tipo, c.NombreComposicion, "fRsi,min", Texto(r.fRsiMin, 5, 2));
      for (std::size_t k = 0; k < p.P.size(); ++k) {
        vapor[4 + k] = Texto(p.P[k], 5, 0);
        saturacion[4 + k] = Texto(p.Psat[k], 5, 0);
      }
      saturacion[15] = p.cumple ? "Cumple" : "No Cumple";
      if (!p.cumple) r.cumple = false;
      anadir(vapor);
      anadir(saturacion);
    }
  }
  return r;
}

Puentes ComprobarCondensacionPuentes(const Construccion& c, float fRsiMin, const TablaPuentesTermicos& plantilla) {
  Puentes r;
  r.rejilla = RejillaVacia(8, 5);
  r.documento = XMLNode::createXMLTopNode("PUENTESTERMICOS");
  auto texto = [](const std::optional<std::string>& t) { return t ? *t : std::string(); };
  auto anadir = [&](int fila, const std::array<std::string, 5>& celdas) {
    XMLNode l = r.documento.addChild("L");
    for (std::size_t a = 0; a < 5; ++a) l.addAttribute(kAtributosPuentesTermicos[a], celdas[a].c_str());
    r.rejilla[static_cast<std::size_t>(fila)].assign(celdas.begin(), celdas.end());
  };
  {
    std::array<std::string, 5> cabecera;
    if (plantilla.cabecera)
      for (std::size_t a = 0; a < 5; ++a) cabecera[a] = texto(plantilla.cabecera->textos[a]);
    anadir(0, cabecera);
  }
  const float fRsi[7] = {c.fi_Puentes_forjados,         c.fi_Puentes_cubiertas, c.fi_Puentes_suelo_exterior,
                         c.fi_Puentes_esquina_saliente, c.fi_Puentes_ventanas,  c.fi_Puentes_pilares,
                         c.fi_Puentes_suelo_terreno};
  for (int i = 0; i < 7; ++i) {
    const std::optional<FilaPuentesTermicos>& f = plantilla.filas[static_cast<std::size_t>(i)];
    std::array<std::string, 5> celdas = {f ? texto(f->Tipo()) : std::string(), f ? texto(f->Nombre()) : std::string()};
    if (i == 5 && c.Existencia_pilares != 0) {
      // Without pillars their junction does not apply.
      celdas[2] = "-";
      celdas[3] = "-";
      celdas[4] = "No aplicable";
    } else {
      const bool cumple = !(fRsiMin > fRsi[i]);
      if (!cumple) r.cumple = false;
      celdas[2] = Texto(fRsi[i], 5, 2);
      celdas[3] = Texto(fRsiMin, 5, 2);
      celdas[4] = cumple ? "Cumple" : "No Cumple";
    }
    anadir(i + 1, celdas);
  }
  return r;
}

}  // namespace cumplimiento::interno
