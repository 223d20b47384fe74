#pragma once
// Validation by key, code-section applicability, clearing of results,
// catalogue and cadastral codes, calendar, moist air, fans, internal loads and
// class letters.
//
// The routines keep no state. Those that need building data read the active
// building of the main window (Form1->Gestor->activo) at the moment of the
// call and copy the records they read.

#include <filesystem>
#include <string>

class Edificio;

class RutinasBasicas {
 public:
  virtual ~RutinasBasicas() = default;

  // --- Typed numbers -------------------------------------------------------
  // Reads a typed text against the entry `clave` of the key table; an
  // unusable or out-of-range text, or a fraction for an integer key, is
  // replaced by an allowed value and the user is told so. Returns the
  // accepted value.
  float ValidarDato(std::string texto, std::string clave);
  // The same with the caller's value taken instead of the key's substitute
  // (a rejected count that keeps the count it had).
  float ValidarDato(std::string texto, std::string clave, float sustituto);
  // A form text to a number: "", "0" and "00" give 0 silently, anything else
  // goes through the key "Cualquiera".
  float TextoANumero(const std::string& texto);
  // A stored text to a number: no kind or range test, no message.
  float CadenaANumero(std::string texto);
  std::string CambiarComasPorPuntos(std::string texto);

  // --- Code sections and stale results ------------------------------------
  // "SI", "NO" or "" for "HE0", "HE1Kq", "HE1Klim", "HE4".
  std::string AplicaSeccionHE(std::string seccion);
  // Clears the stored results of the building so that the next run
  // simulates it again.
  void InvalidarResultados(Edificio* edificio);

  // --- Material pictures and cadastral references -------------------------
  bool ExisteDibujoMaterial(const std::string& codigo);
  // "correcto" or "incorrecto".
  std::string ValidarReferenciaCatastral(std::string referencia, std::string registro, std::string tipo);
  // Every row of the main window's grid SGCatastro with the format of CBCatastro.
  bool ValidarReferenciasCatastrales();

  // --- Hour-of-year calendar (fixed non-leap year starting on a Monday) ----
  int MesDeHora(float hora);
  int DiaDelMesDeHora(float hora);
  int HoraDelDia(float hora);
  int DiaDelMes(int dia);
  int MesDelDia(int dia);
  int CeldaCalendarioDelDia(int dia);
  int DiaDeCeldaCalendario(int mes, int celda);
  int DiaDeLaSemana(int dia);
  int SemanaDelAno(int dia);

  // --- Moist air (ºC, Pa, kg/kg, %, kJ/kg, m3/kg) --------------------------
  double PresionSaturacion(double T);
  float HumedadAbsolutaDePresionVapor(float pv, float P);
  float HumedadAbsoluta(float T, float HR, float P);
  float HumedadAbsolutaSaturacion(float T, float P);
  float PresionVapor(float W, float P);
  float TemperaturaRocio(float W, float P);
  float EcuacionBulboHumedo(float t, float W, float Wsat);
  float TemperaturaBulboHumedo(float t, float W, float P);
  float HumedadAbsolutaPsicrometrica(float t, float tbh, float Wsat);
  float HumedadAbsolutaDeBulboHumedo(float t, float tbh, float P);
  float Entalpia(float T, float W);
  float HumedadAbsolutaDeEntalpia(float T, float h);
  float HumedadRelativa(float T, float W, float P);
  float VolumenEspecifico(float T, float W, float P);
  // At the altitude of the active building.
  float PresionAtmosferica();
  float TemperaturaIsentalpica(float x, float h, float P);
  float TemperaturaRocioAparato(float x, float T, float W, float P);
  float FactorCalorSensible(float T1, float HR1, float P, float T2);
  float RelacionSensibleBateria(float tn, float tbhn, float texn, float Qn, float Qsn, float P, float t, float tbh,
                                float tex, float Q);

  // --- Ventilation fans ----------------------------------------------------
  // Fan consumption of the hour (W), written into the first zone of the
  // active building together with the by-pass mark.
  float BalanceVentilacionHora(int hora, float coeficiente, float temperaturaExterior, std::string modo);
  // Fan power as a fraction of its design power.
  float FactorCargaVentilador(float porcentaje, std::string control);

  // --- Internal loads ------------------------------------------------------
  // Mean density (W/m2) of occupancy, lighting and equipment over the year.
  float CargaInternaMedia();

  // --- Province capitals (database\Capitales.xml) -------------------------
  // The attribute `campo` ("C" the capital, "CA" the autonomous community)
  // of the province's row of the capitals table `tabla`: exact comparison,
  // the last matching row counts, empty for a province the table lacks. A
  // table that is missing or does not parse gives the empty text too; its
  // "XML Parsing error" text goes to *error when given, else it is shown
  // once per run (caption "XML Parsing error").
  std::string DatoDeProvincia(const std::filesystem::path& tabla, const std::string& provincia, const char* campo,
                              std::string* error = nullptr);
  // The same on the table of the main window's program folder (Form1).
  std::string CapitalDeProvincia(const std::string& provincia, std::string* error = nullptr);
  std::string ComunidadAutonomaDeProvincia(const std::string& provincia, std::string* error = nullptr);

  // --- Class letters -------------------------------------------------------
  // "A".."G", or "( - )" where the indicator is not rated.
  std::string ClaseEnergetica(std::string indicador, float valor);

  // --- Catalogue codes -----------------------------------------------------
  int IndiceOrientacion(const std::string& orientacion);
  std::string CodigoVidrioMonolitico(int posicion);
  std::string CodigoVidrioDoble(int posicion);
  std::string CodigoVidrioBajoEmisivo02(int posicion);
  std::string CodigoVidrioBajoEmisivo01(int posicion);
  std::string CodigoVidrioBajoEmisivo003(int posicion);
  // -1 for a text that is none of the 52 names.
  int IndiceTipoElemento(const std::string& nombre);
  std::string NombreTipoElemento(int indice);
  // The building editor page that holds an element: "Muros", "Cubiertas" or "Suelos".
  std::string PaginaTipoElemento(int indice);
  // Family of the element the main window is editing (Form1->ElementoEditado).
  std::string FamiliaElemento();
  std::string EtiquetaCombustible(const std::string& combustible);
};
