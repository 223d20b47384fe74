#pragma once
// Operations of the main window that the project reader calls. The reader
// stays free of window code: the window application's TForm1 derives from
// this class and overrides what it implements; on its own the class keeps a
// record of every call (what tests read) and does the little that needs no
// window.

#include <string>
#include <vector>

class Edificio;

class OperacionesVentanaPrincipal {
 public:
  struct Llamada {
    std::string operacion;
    std::vector<std::string> argumentos;
    const Edificio* edificio = nullptr;
  };

  virtual ~OperacionesVentanaPrincipal() = default;

  // Looks the province and municipality up in the climate-zone table and
  // sets the latitude and the climate zones of the building's location (and
  // of the general tab); with conAltitud "SI" the altitude as well, with "NO"
  // the building keeps its altitude. Called once the open has succeeded.
  virtual void ActualizarLocalizacionClima(Edificio& edificio, const std::string& provincia,
                                           const std::string& municipio, const std::string& conAltitud);
  // Applies the named use profile ("Residencial") to the building: its
  // general data and its schedules. Called while the building is read.
  virtual void AplicarPerfilUso(Edificio& edificio, const std::string& perfil);
  // Clears the building's improvement study (chosen measures, prices and
  // amortisations). The default does exactly that.
  virtual void ReiniciarEstudioModificaciones(Edificio& edificio);
  // Places the edit EValor over the first reference of the cadastral grid
  // SGCatastro, showing that cell's text.
  virtual void SituarEValor();

  std::vector<Llamada> Llamadas;

  // Calls of one operation, in order.
  std::vector<Llamada> LlamadasA(const std::string& operacion) const;

 protected:
  void Anotar(std::string operacion, std::vector<std::string> argumentos, const Edificio* edificio = nullptr);
};
