#pragma once
// The variables a printed document receives, with plausible values, in the
// order the print appends them: identification and certifier, compliance
// indicators, ratings by service, rating scales, visits, the improvement
// entries, arrows, pictures and kind marks, renewables, and the results of
// the envelope checks. The list fillers of the model add their own
// variables after these. The document templates are checked against these
// names: a template placeholder that is not among them would reach the
// reader as "_NAME_".

#include <string>
#include <vector>

#include "app/reports/certificado/modelo_certificado.h"

namespace plantillas::prueba {

// Pictures are named through the model, which copies them beside the
// document; `foto` and `plano` are the project's own pictures.
struct Imagenes {
  std::string flecha[7];  // A to G
  std::string escala, marcado, blanco, foto, plano;
  static Imagenes De(VORDA_TO_MODELOCERTIFICADO& m, std::vector<unsigned char> foto, std::vector<unsigned char> plano) {
    Imagenes i;
    for (int k = 0; k < 7; ++k) i.flecha[k] = m.ImagenPrograma(std::string("flecha") + char('A' + k) + ".bmp");
    i.escala = m.ImagenPrograma("escala.bmp");
    i.marcado = m.ImagenPrograma("marcado.bmp");
    i.blanco = m.ImagenPrograma("blanco.bmp");
    i.foto = m.ImagenGenerada("foto.bmp", std::move(foto));
    i.plano = m.ImagenGenerada("plano.bmp", std::move(plano));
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

// The document's own variables, in the order of appending; `mejoras`
// improvement entries are appended to the model's list on the way.
inline void VariablesDocumento(VORDA_TO_MODELOCERTIFICADO& m, bool terciario, const std::string& tipo, int mejoras,
                               const Imagenes& img) {
  std::vector<VBLE>& v = m.ListaVariables;
  auto add = [&v](const std::string& nombre, std::string valor) { v.emplace_back(nombre, std::move(valor)); };
  // Identification and certifier.
  add("NOMBRE", terciario ? "Oficinas de la calle Aragó" : "Vivienda unifamiliar en la calle de Sants");
  add("DIRECCION", terciario ? "Carrer d&#39;Aragó, 214, planta baja" : "Carrer de Sants, 112");
  add("MUNICIPIO", "Barcelona");
  add("CP", terciario ? "08011" : "08014");
  add("PROVINCIA", "Barcelona");
  add("CA", "Cataluña");
  add("ZC", "C2");
  add("ANOCONSTRUCCION", terciario ? "2026" : "1978");
  add("NORM", terciario ? "CTE 2019" : "Anterior a la NBE-CT-79");
  add("REFCAT", terciario ? "0834512DF3803C0001RK" : "1234567DF2813C0001XY");
  add("NOMBRECERT", "Ana García Puig");
  add("NIF", "12345678Z");
  add("RAZON", "Estudio de Arquitectura García, S.L.P.");
  add("CIF", "B12345674");
  add("DOMICILIO", "Carrer de Provença, 45, 3º 2ª");
  add("MUNI", "Barcelona");
  add("CPCERT", "08029");
  add("PROV", "Barcelona");
  add("CACERT", "Cataluña");
  add("MAIL", "ana.garcia@estudiogarcia.es");
  add("TITULO", "Arquitecta");
  add("PROC", "VORDA V_6.1  Fecha: mayo-2024");
  add("SUP", "100");
  add("AUTIL", "100");
  // Compliance indicators.
  add("CEPNREN", "97,77");
  add("CEPNRENLIM", "70,00");
  add("CEPNRENCUMPLE", "No cumple");
  add("CEPTOT", "128,40");
  add("CEPTOTLIM", "140,00");
  add("CEPTOTCUMPLE", "Si cumple");
  add("HORASFUERACONSIGNA", "2,3");
  add("HORASFUERACONSIGNACUMPLE", "Si cumple");
  add("HORASFUERACONSIGNALIM", "4");
  add("CFI", terciario ? "9,640" : "4,812");
  add("K", "0,812");
  add("KCUMPLE", "Si cumple");
  add("KLIM", "0,850");
  add("QSOLJUL", "1,640");
  add("QSOLJULCUMPLE", "Si cumple");
  add("QSOLJULLIM", "2,000");
  add("N50", "No aplicable");
  add("N50LIM", "No aplicable");
  add("N50CUMPLE", "No aplicable");
  add("VA", "1,4");
  add("VOL", "270,0");
  add("VOLINF", "270,0");
  add("CAUDALVENT", "170,1");
  add("RECCALOR", "No existe recuperador");
  add("POTENCIARENOVABLE", "3,20");
  add("RERACSNRB", "64,5");
  add("RERACSCUMPLE", "Si cumple");
  add("RERACSNRBMIN", "60,0");
  add("ZC_", "C2");
  add("USO_CALIF", "Residencial");
  // Ratings by service: ratio and letter before the value of each service.
  add("I_EMI_CAL_CO2", "0,71");
  add("W_EMI_CAL_CO2", "C");
  add("I__EMI_ACS_CO2", "0,93");
  add("W__EMI_ACS_CO2", "D");
  add("EMI_CAL_CO2", "13,98");
  add("EMI_ACS_CO2", "4,17");
  add("I__EMI_REF_CO2", "0,62");
  add("W__EMI_REF_CO2", "B");
  add("EMI_GL_CO2", "18,93");
  add("DEM_GL_CAL", "56,20");
  add("I_PRIM_CAL", "0,70");
  add("W_PRIM_CAL", "C");
  add("I_PRIM_ACS", "0,94");
  add("W__PRIM_ACS", "D");
  add("PRIM_CAL", "70,45");
  add("PRIM_ACS", "22,65");
  add("I_PRIM_REF", "0,61");
  add("W_PRIM_REF", "B");
  add("PRIM_GL", "97,77");
  add("EMI_REF_CO2", "0,78");
  add("DEM_GL_REF", "10,96");
  add("PRIM_REF", "4,67");
  if (terciario) {
    add("W__EMI_ILU_CO2", "B");
    add("EMI_ILU_CO2", "1,36");
    add("W_ILU_REF", "B");
    add("PRIM_ILU", "8,10");
  }
  // The certificate's scales.
  Escala(v, Familia("LIMAEPNR", "MIN#EPNR"), kLimitesEPNR);
  Escala(v, Familia("LIMACO2", "MIN#CO2"), kLimitesCO2);
  Escala(v, Familia("LIM_A_M2", "LIM_#_M2"), kLimitesCO2);
  Escala(v, Familia("LIM_A_P1", "MIN_#_P1"), kLimitesCO2);
  Escala(v, Familia("LIM_A_P2", "MIN_#_P2"), kLimitesEPNR);
  Escala(v, Familia("LIM_A_P3", "MIN_#_P3"), kLimitesCal);
  Escala(v, Familia("LIM_A_P4", "MIN_#_P4"), kLimitesRef);
  Escala(v, Familia("MIM_A_M1", "MIM_#_M1"), kLimitesEPNR);
  Escala(v, Familia("MIM_A_M2", "MIM_#_M2"), kLimitesCO2);
  Escala(v, Familia("MIM_A_M3", "MIM_#_M3"), kLimitesCal);
  Escala(v, Familia("MIM_A_M4", "MIM_#_M4"), kLimitesRef);
  // Visits and tests.
  add("CO2GL", "18,93");
  add("DEMGLCAL", "56,20");
  add("DEMGLREF", "10,96");
  const char* const kPruebas[] = {"Inspección visual de fachadas, cubierta y carpinterías.",
                                  "Medición de las dimensiones de los huecos y comprobación del tipo de vidrio.",
                                  "Comprobación de la placa de características de la caldera."};
  for (int visita = 0; visita < 3; ++visita) {
    add("FECHAVISITA" + std::to_string(visita + 1), visita == 0   ? "Visita1. Fecha: 02/12/2026"
                                                    : visita == 1 ? "Visita2. Fecha: 09/12/2026"
                                                                  : "");
    for (int k = 0; k < 10; ++k)
      add("PRUEBA" + std::to_string(visita * 10 + k), visita < 2 && k < 3 - visita ? kPruebas[k + visita] : "");
  }
  add("MARCADO.BMP", img.marcado);
  add("BLANCO.BMP", img.blanco);
  add("ESCALA.BMP", img.escala);
  add("LOCAL.BMP", img.blanco);
  add("COMPLETO.BMP", img.marcado);
  // Improvement entries.
  for (int n = 1; n <= mejoras; ++n) {
    m.ListaMejoras.emplace_back("TITULO_DE_LA_MEJORA");
    m.ListaMejoras.back().Variables = VariablesMejora(n, img);
  }
  // The building's arrows, date and reference.
  add("PRUEBAS", "");
  add("AÑO", "16/12/2026");
  add("REFCAT", terciario ? "0834512DF3803C0001RK" : "1234567DF2813C0001XY");
  add("IMG_GLOBAL_CO2.bmp", img.Flecha('D'));
  add("IMG_DEM_GL_CAL.bmp", img.Flecha('D'));
  add("IMG_DEM_GL_REF.bmp", img.Flecha('C'));
  add("IMG_PRIM_GL.bmp", img.Flecha('D'));
  // Pictures and kind marks.
  add("IMG_EDIFICIO.bmp", img.foto);
  add("IMG_PLANO.bmp", img.plano);
  add("EXISTENTE.BMP", terciario ? img.blanco : img.marcado);
  add("NUEVO.BMP", terciario ? img.marcado : img.blanco);
  add("UNIFAMILIAR.bmp", terciario ? img.blanco : img.marcado);
  add("BLOQUE.bmp", terciario ? img.marcado : img.blanco);
  add("BLOQUECOMPLETO.bmp", img.blanco);
  add("BLOQUEVIVIENDA.bmp", terciario ? img.marcado : img.blanco);
  add("AMPLIACION.BMP", img.blanco);
  add("CAMBIOUSO.BMP", img.blanco);
  for (int k = 1; k <= 8; ++k)
    add("REFORMA" + std::to_string(k) + ".BMP", !terciario && k == 6 ? img.marcado : img.blanco);
  add("REFORMA.BMP", terciario ? img.blanco : img.marcado);
  // Kind of document, renewables, emissions and demand limits.
  add("TIPOCERTI", tipo);
  add("TELEFONO", "600 123 456");
  add("DEMACS", "112");
  for (const char* n : {"BIOCAL", "BIOREF", "BIOACS"}) add(n, "0,00");
  for (const char* n : {"BCCAL", "BCREF", "BCACS"}) add(n, "0,00");
  add("SOLARCAL", "0,00");
  add("SOLARREF", "0,00");
  add("SOLARACS", "61,38");
  add("TOTCALREN", "0,00");
  add("TOTREFREN", "0,00");
  add("TOTACSREN", "61,38");
  add("SOLARDEMACS", "64,50");
  add("BIODEMACS", "0,00");
  add("BCDEMACS", "0,00");
  add("TOTDEMACS", "64,50");
  add("FOTOVOLT", "1840,25");
  add("TOTALFOTOVOLT", "1840,25");
  add("CO2ELECM2", "3,12");
  add("CO2ELEC", "312,00");
  add("CO2COMBM2", "15,81");
  add("CO2COMB", "1581,00");
  add("DCAL", "56,20");
  add("DREF", "10,96");
  add("DCALLIM", "45,00");
  add("DREFLIM", "15,00");
  add("DCALSINO", "No cumple");
  add("DREFSINO", "Sí cumple");
  add("CEP", "97,77");
  add("CEPLIM", "70,00");
  add("CEPSINO", "No cumple");
  // The envelope checks.
  const char* const kSufijos[] = {"ME", "ST", "MT", "MO",     "SE",     "TE",   "VE",
                                  "ES", "SI", "MI", "VEPER1", "VEPER2", "VEPER"};
  const char* const kU[] = {"0,80", "0,60", "---", "---", "---", "0,50", "2,70",
                            "---",  "---",  "---", "---", "---", "9"};
  const char* const kUmax[] = {"0,70", "0,70", "0,85", "1,20", "0,70", "0,50", "2,10",
                               "5,70", "5,70", "1,20", "2,00", "0,90", "27"};
  for (int k = 0; k < 13; ++k) {
    add(std::string("UMAX") + kSufijos[k], kU[k]);
    add(std::string("ULIM") + kSufijos[k], kUmax[k]);
    add(std::string("CUMPLE") + kSufijos[k], k == 0 || k == 6 ? "No cumple" : "Cumple");
  }
  const char* const kUniones[] = {"FORJADO", "CUBIERTA", "SUELO", "ESQUINA", "VENTANA", "PILAR", "TERRENO"};
  const char* const kFrsi[] = {"0,72", "0,68", "0,74", "0,70", "0,59", "0,66", "0,78"};
  for (int k = 0; k < 7; ++k) {
    add(std::string("FRSI") + kUniones[k], kFrsi[k]);
    add(std::string("FRSIMIN") + kUniones[k], "0,61");
    add(std::string("CUMPLIMIENTO") + kUniones[k], k == 4 ? "No Cumple" : "Cumple");
  }
  add("TIEMPOOCUPACION", terciario ? "3120" : "8760");
  add("INTENSIDADCARGAS", terciario ? "9,640" : "4,812");
}

// The rows the compliance print takes from the envelope checks and the
// photovoltaic fields.
inline void FilasDocumento(VORDA_TO_MODELOCERTIFICADO& m) {
  m.ListaProducciones = {{"Fotovoltaica insitu", "ELECTRICIDAD", "ACS", "612"},
                         {"Fotovoltaica insitu", "ELECTRICIDAD", "CAL", "845"},
                         {"Fotovoltaica insitu", "ELECTRICIDAD", "REF", "383"}};
  for (const char* nombre : {"Fachada de ladrillo", "Cubierta plana"}) {
    CONDENSACION_COMPO c;
    c.Nombre = nombre;
    c.Tipo = nombre[0] == 'F' ? "Muro" : "Cubierta";
    c.F1_1 = "fRsi";
    c.F1_2 = "fRsi,min";
    c.F2_1 = "0,79";
    c.F2_2 = "0,61";
    c.Cumplimiento = "Cumple";
    for (int k = 0; k <= 10; ++k) {
      c.Capas_1.push_back(k < 4 ? std::to_string(1100 - 90 * k) : "");
      c.Capas_2.push_back(k < 4 ? std::to_string(1500 - 80 * k) : "");
    }
    m.ListaCondensaciones.push_back(std::move(c));
  }
}

}  // namespace plantillas::prueba
