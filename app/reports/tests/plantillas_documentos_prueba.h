#pragma once
// Stand-ins for what the filler's improvement stretch appends: improvement
// entries with fixed, plausible figures (no study run needed), and a guard
// for the building's arrows, date and second cadastral reference. Everything
// else a document receives comes from the real fillers.

#include <map>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"

#include "app/reports/certificado/modelo_certificado.h"

namespace plantillas::prueba {

// Pictures are named through the model, which copies them beside the
// document.
struct Imagenes {
  std::string flecha[7];  // A to G
  std::string escala, vacio;
  static Imagenes De(VORDA_TO_MODELOCERTIFICADO& m) {
    Imagenes i;
    for (int k = 0; k < 7; ++k) i.flecha[k] = m.ImagenPrograma(std::string("flecha") + char('A' + k) + ".bmp");
    i.escala = m.ImagenPrograma("escala.bmp");
    i.vacio = m.ImagenPrograma("vacio.bmp");
    return i;
  }
  const std::string& Flecha(char letra) const { return flecha[letra - 'A']; }
};

// The seven band texts of a scale of an existing building.
inline void Escala(std::vector<VBLE>& v, const std::vector<std::string>& nombres, const double (&limites)[6]) {
  auto t = [](double x) {
    std::string s = std::to_string(static_cast<long long>(x * 100 + 0.5));
    while (s.size() < 3) s.insert(s.begin(), '0');
    return s.substr(0, s.size() - 2) + "," + s.substr(s.size() - 2);
  };
  v.emplace_back(nombres[0], "     A < " + t(limites[0]));
  for (int k = 1; k < 6; ++k)
    v.emplace_back(nombres[k], t(limites[k - 1]) + " <= " + std::string(1, char('A' + k)) + " <" + t(limites[k]));
  v.emplace_back(nombres[6], "     G >= " + t(limites[5]));
}

// Seven names: `a` for A, then `resto` with the letter in place of '#'.
inline std::vector<std::string> Familia(const std::string& a, const std::string& resto) {
  std::vector<std::string> n{a};
  for (char l = 'B'; l <= 'G'; ++l) {
    std::string s = resto;
    s[s.find('#')] = l;
    n.push_back(s);
  }
  return n;
}

constexpr double kLimitesEPNR[6] = {44.6, 72.3, 112.0, 172.3, 303.7, 341.9};
constexpr double kLimitesCO2[6] = {10.0, 16.3, 25.2, 38.8, 66.9, 80.2};
constexpr double kLimitesCal[6] = {23.9, 36.5, 54.4, 81.5, 129.2, 154.0};
constexpr double kLimitesRef[6] = {5.6, 9.1, 14.1, 21.7, 26.8, 33.0};

// The variables of one improvement entry for measure `n` (1 to 3 give
// different figures).
inline std::vector<VBLE> VariablesMejora(int n, const Imagenes& img) {
  static const char* const kNombres[] = {"Aislamiento térmico de fachadas por el exterior (SATE) de 80 mm",
                                         "Sustitución de ventanas por carpintería con rotura de puente térmico",
                                         "Caldera de condensación y válvulas termostáticas"};
  static const char* const kPrecios[] = {"12450", "6830", "3210"};
  static const char* const kAmort[] = {"11,20", "14,75", "6,40"};
  static const char* const kDatos[] = {
      "Poliestireno expandido grafitado de 80 mm, &lambda; 0,031 W/mK, acabado con mortero acrílico. ",
      "Carpintería de PVC, vidrio bajo emisivo 4/16/4 con argón, U<SUB>H</SUB> 1,4 W/m²K. ",
      "Caldera de condensación de 24 kW, rendimiento estacional 98 %. "};
  const int k = (n - 1) % 3;
  std::vector<VBLE> v;
  auto add = [&v](const char* nombre, std::string valor) { v.emplace_back(nombre, std::move(valor)); };
  add("DENOMINACION", kNombres[k]);
  add("PRICF", k == 2 ? "41,82" : "48,60");
  add("PRICWF", " ");
  add("DIFPRICF", k == 2 ? "14,36<BR>(25,56%)" : "7,58<BR>(13,49%)");
  add("PRIRF", "3,05");
  add("PRIRWF", " ");
  add("DIFPRIRF", "0,41<BR>(11,85%)");
  add("PRIACSF", "18,90");
  add("PRIACSWF", " ");
  add("DIFPRIACSF", k == 2 ? "2,10<BR>(10,00%)" : "0,00<BR>(0,00%)");
  add("PRIILUF", "6,20");
  add("PRIILUWF", " ");
  add("DIFPRIILUF", "0,00<BR>(0,0%)");
  add("PRIVENF", "0,55");
  add("DIFPRIVENF", "0,00<BR>(0,00%)");
  add("PRITF", k == 2 ? "63,77" : "70,55");
  add("PRITWF", " ");
  add("DIFPRITF", k == 2 ? "16,46<BR>(20,51%)" : "7,99<BR>(10,17%)");
  add("MEJORASCOSTE",
      std::string(kPrecios[k]) + " euros. Se estima un periodo de amortización de " + kAmort[k] + " años   ");
  add("MEJORASDATOS", std::string(kDatos[k]) + "         ");
  add("CO2GL", k == 2 ? "14,92" : "16,85");
  add("DEMGLCAL", k == 2 ? "56,20" : "44,10");
  add("DEMGLREF", "9,84");
  add("DEMC", k == 2 ? "56,20" : "44,10");
  add("DEMCW", k == 2 ? "D" : "C");
  add("DIFDEMC", k == 2 ? "0,00<BR>(0,00%)" : "12,10<BR>(21,53%)");
  add("DEMR", "9,84");
  add("DEMRW", "C");
  add("DIFDEMR", "1,12<BR>(10,22%)");
  add("PRIC", k == 2 ? "52,40" : "60,85");
  add("PRICW", "C");
  add("DIFPRIC", k == 2 ? "18,05<BR>(25,62%)" : "9,60<BR>(13,63%)");
  add("PRIR", "4,12");
  add("PRIRW", "B");
  add("DIFPRIR", "0,55<BR>(11,78%)");
  add("PRIACS", "22,65");
  add("PRIACSW", "D");
  add("DIFPRIACS", "0,00<BR>(0,00%)");
  add("PRIILU", "8,10");
  add("PRIILUW", "B");
  add("DIFPRIILU", "0,00<BR>(0,0%)");
  add("PRIVEN", "1,27");
  add("DIFPRIVEN", "0,00<BR>(0,00%)");
  add("PRIT", k == 2 ? "79,17" : "87,62");
  add("PRITW", "C");
  add("DIFPRIT", k == 2 ? "18,60<BR>(19,02%)" : "10,15<BR>(10,38%)");
  add("CO2C", k == 2 ? "10,06" : "11,95");
  add("CO2CW", "C");
  add("DIFCO2C", k == 2 ? "3,92<BR>(28,04%)" : "2,03<BR>(14,52%)");
  add("CO2R", "0,69");
  add("CO2RW", "B");
  add("DIFCO2R", "0,09<BR>(11,54%)");
  add("CO2ACS", "4,17");
  add("CO2ACSW", "D");
  add("DIFCO2ACS", "0,00<BR>(0,00%)");
  add("CO2ILU", "1,36");
  add("CO2ILUW", "B");
  add("DIFCO2ILU", "0,00<BR>(0,0%)");
  add("CO2VEN", "0,22");
  add("DIFCO2VEN", "0,00<BR>(0,00%)");
  add("CO2T", k == 2 ? "14,92" : "16,85");
  add("CO2TW", k == 2 ? "B" : "C");
  add("DIFCO2T", k == 2 ? "4,01<BR>(21,18%)" : "2,08<BR>(10,99%)");
  // Arrows of the entry, then its four scales.
  add("MEJORAS", kNombres[k]);
  add("ESCALA.BMP", img.escala);
  add("IMG_PRIM_GL.bmp", img.Flecha('C'));
  add("IMG_CO2.BMP", img.Flecha(k == 2 ? 'B' : 'C'));
  add("IMG_CAL.BMP", img.Flecha(k == 2 ? 'D' : 'C'));
  add("IMG_REF.BMP", img.Flecha('C'));
  Escala(v, Familia("LIM_A_M1", "MIN_#_M1"), kLimitesEPNR);
  Escala(v, Familia("LIM_A_M2", "MIN_#_M2"), kLimitesCO2);
  Escala(v, Familia("LIM_A_M3", "MIN_#_M3"), kLimitesCal);
  Escala(v, Familia("LIM_A_M4", "MIN_#_M4"), kLimitesRef);
  return v;
}

// The names the improvement stretch of the filler appends to the document's
// own list: the building's arrows, the date and the second cadastral
// reference. A name the filler failed to give is stood in for and said, so
// that a test can require that none was.
inline const std::vector<std::string>& NombresDelEstudio() {
  static const std::vector<std::string> n = {"PRUEBAS",           "AÑO",
                                             "REFCAT",            "IMG_GLOBAL_CO2.bmp",
                                             "IMG_DEM_GL_CAL.bmp", "IMG_DEM_GL_REF.bmp",
                                             "IMG_PRIM_GL.bmp"};
  return n;
}

inline bool TieneVariable(const std::vector<VBLE>& v, const std::string& nombre) {
  for (const VBLE& x : v)
    if (x.Nombre == nombre) return true;
  return false;
}

// Appends what the improvement stretch would have given and the filler did
// not: the missing names of NombresDelEstudio (arrows of the building's
// letters) and improvement entries up to `mejoras`. Returns the names stood
// in for, entries as "MEJORA n".
inline std::vector<std::string> SuplirEstudio(VORDA_TO_MODELOCERTIFICADO& m, const BaseCalculo& b,
                                              const std::string& referencia, const std::string& fecha, int mejoras,
                                              const Imagenes& img) {
  std::vector<std::string> suplidos;
  auto flecha = [&img](const std::string& letra) {
    return letra.size() == 1 && letra[0] >= 'A' && letra[0] <= 'G' ? img.Flecha(letra[0]) : img.vacio;
  };
  const std::map<std::string, std::string> valores = {{"PRUEBAS", ""},
                                                      {"AÑO", fecha},
                                                      {"REFCAT", referencia},
                                                      {"IMG_GLOBAL_CO2.bmp", flecha(b.LetraEmisionesTotales)},
                                                      {"IMG_DEM_GL_CAL.bmp", flecha(b.LetraDemandaCalefaccion)},
                                                      {"IMG_DEM_GL_REF.bmp", flecha(b.LetraDemandaRefrigeracion)},
                                                      {"IMG_PRIM_GL.bmp", flecha(b.LetraEPriNoRTotales)}};
  for (const std::string& n : NombresDelEstudio())
    if (!TieneVariable(m.ListaVariables, n)) {
      m.ListaVariables.emplace_back(n, valores.at(n));
      suplidos.push_back(n);
    }
  for (int n = static_cast<int>(m.ListaMejoras.size()) + 1; n <= mejoras; ++n) {
    m.ListaMejoras.emplace_back("TITULO_DE_LA_MEJORA");
    m.ListaMejoras.back().Variables = VariablesMejora(n, img);
    suplidos.push_back("MEJORA " + std::to_string(n));
  }
  return suplidos;
}

}  // namespace plantillas::prueba
