#include "app/project/catalogo_equipos.h"

#include <array>
#include <string>

#include "app/model/sistema_residencial.h"

namespace {

bool EsUno(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* t : lista)
    if (s == t) return true;
  return false;
}

void Poner(std::array<float*, 6> campos, const std::array<float, 6>& v) {
  for (std::size_t i = 0; i < campos.size(); ++i) *campos[i] = v[i];
}
void Poner4(std::array<float*, 4> campos, const std::array<float, 4>& v) {
  for (std::size_t i = 0; i < campos.size(); ++i) *campos[i] = v[i];
}

// Capacity curves, written into both sets of each pair.
void PonerCapacidades(Instalaciones& r, const std::array<float, 6>& a, const std::array<float, 6>& b) {
  Poner({&r.aaQ0, &r.aaQ1, &r.aaQ2, &r.aaQ3, &r.aaQ4, &r.aaQ5}, a);
  Poner({&r.abQ0, &r.abQ1, &r.abQ2, &r.abQ3, &r.abQ4, &r.abQ5}, a);
  Poner({&r.baQ0, &r.baQ1, &r.baQ2, &r.baQ3, &r.baQ4, &r.baQ5}, b);
  Poner({&r.bbQ0, &r.bbQ1, &r.bbQ2, &r.bbQ3, &r.bbQ4, &r.bbQ5}, b);
}

void CurvasAireAire(Instalaciones& r) {
  Poner({&r.aR0, &r.aR1, &r.aR2, &r.aR3, &r.aR4, &r.aR5},
        {0.8807845f, 0.014247648f, 0.000554364f, -0.007558056f, 0.0000329832f, -0.000191711f});
  r.eR0 = 0.5006018f;
  r.eR1 = -0.046438333f;
  r.eR2 = -0.000324724f;
  r.eR3 = 0.06995782f;
  r.eR4 = 0.0000342756f;
  r.eR5 = -0.013202081f;
  r.eR6 = 0.0000793065f;
  Poner({&r.bR0, &r.bR1, &r.bR2, &r.bR3, &r.bR4, &r.bR5},
        {0.1117801f, 0.028493334f, -0.000411156f, 0.021414276f, 0.000161125f, -0.000679104f});
  Poner4({&r.cR0, &r.cR1, &r.cR2, &r.cR3}, {0.20123006f, -0.0312175f, 1.9504979f, -1.1205105f});
  PonerCapacidades(r, {0.8147415f, 0.0f, 0.0f, 0.030682603f, 0.0000323028f, 0.0f},
                   {1.2012228f, 0.0f, 0.0f, -0.040063336f, 0.0010877f, 0.0f});
  r.TeCambio = 5.0f;
  Poner4({&r.cQ0, &r.cQ1, &r.cQ2, &r.cQ3}, {0.08565215f, 0.9388137f, -0.1834361f, 0.15897022f});
}

void CurvasAireAgua(Instalaciones& r) {
  PonerCapacidades(r, {0.8232f, 0.0f, 0.0f, 0.030682603f, 0.0000323028f, 0.0f},
                   {0.9496f, 0.0f, 0.0f, 0.009f, -0.0001f, 0.0f});
  r.TeCambio = 5.0f;
  Poner4({&r.cQ0, &r.cQ1, &r.cQ2, &r.cQ3}, {0.08565215f, 0.9388137f, -0.1834361f, 0.15897022f});
  Poner({&r.aR0, &r.aR1, &r.aR2, &r.aR3, &r.aR4, &r.aR5},
        {1.135579f, 0.0321174f, 0.0003726f, -0.0098532f, 0.00000972f, -0.00014904f});
  Poner({&r.bR0, &r.bR1, &r.bR2, &r.bR3, &r.bR4, &r.bR5},
        {0.6247622f, 0.00229039f, 0.00042308f, 0.0080703f, 0.00000829f, 0.00022873f});
  Poner4({&r.cR0, &r.cR1, &r.cR2, &r.cR3}, {0.08565215f, 0.9388137f, -0.1834361f, 0.15897022f});
}

// Part-load curve of a boiler; false for a type without one.
bool CurvaCaldera(Instalaciones& r, const std::string& tipo) {
  float c0 = 0, c1 = 0;
  if (tipo == "Condensacion") {
    c0 = 1.0914f;
    c1 = -0.0914f;
  } else if (tipo == "Baja temperatura") {
    c0 = 1.0f;
    c1 = 0.0f;
  } else if (tipo == "Convencional") {
    c0 = 0.97f;
    c1 = 0.03f;
  } else if (tipo == "Biomasa") {
    c0 = 0.7159f;
    c1 = 0.2841f;
  } else {
    return false;
  }
  r.cC0 = c0;
  r.cC1 = c1;
  r.cC2 = r.cC3 = 0.0f;
  r.gC0 = 1.0f;
  r.gC1 = r.gC2 = r.gC3 = 0.0f;
  return true;
}

void BorrarCurvas(Instalaciones& r) {
  for (float* c :
       {&r.aR0,  &r.aR1,  &r.aR2,  &r.aR3,  &r.aR4,  &r.aR5,  &r.eR0,  &r.eR1,  &r.eR2,  &r.eR3,  &r.eR4,  &r.eR5,
        &r.eR6,  &r.bR0,  &r.bR1,  &r.bR2,  &r.bR3,  &r.bR4,  &r.bR5,  &r.cR0,  &r.cR1,  &r.cR2,  &r.cR3,  &r.aaQ0,
        &r.aaQ1, &r.aaQ2, &r.aaQ3, &r.aaQ4, &r.aaQ5, &r.abQ0, &r.abQ1, &r.abQ2, &r.abQ3, &r.abQ4, &r.abQ5, &r.baQ0,
        &r.baQ1, &r.baQ2, &r.baQ3, &r.baQ4, &r.baQ5, &r.bbQ0, &r.bbQ1, &r.bbQ2, &r.bbQ3, &r.bbQ4, &r.bbQ5, &r.cQ0,
        &r.cQ1,  &r.cQ2,  &r.cQ3,  &r.cC0,  &r.cC1,  &r.cC2,  &r.cC3,  &r.gC0,  &r.gC1,  &r.gC2,  &r.gC3,  &r.TeCambio})
    *c = 0.0f;
}

}  // namespace

void ClaveCatalogoEquipo(Instalaciones& r) {
  r.Fabricante = "Defecto";
  r.Modelo.clear();
  BorrarCurvas(r);
  const std::string& s = r.Seleccion;
  if (EsUno(s, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                "Caudal refrigerante variable", "Rooftop"}))
    CurvasAireAire(r);
  if (EsUno(s, {"1 BC aire-agua", "Enfriadora agua cond.aire", "1 BC aire-agua + 1 Caldera"})) CurvasAireAgua(r);
  if (EsUno(s, {"1 Calentador", "1 Caldera", "1 BC aire-agua + 1 Caldera", "1 Caldera Mixta"}))
    CurvaCaldera(r, s == "1 BC aire-agua + 1 Caldera" ? r.TipoGenerador2 : r.TipoGenerador1);
}
