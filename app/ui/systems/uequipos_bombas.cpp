// The circulation pumps of the shown installation: the sizing pass and the
// fill of the pump table.

#include "app/model/edificio.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;

void TTEquipos::CrearPanelesServicio() {
  CrearPanelACS();
  CrearPanelMixto();
  CrearPanelCale();
  CrearPanelRefri();
  CrearPanelCaleRefri();
  CrearPanelT();
}

void TTEquipos::DimensionarBombas(Instalaciones& instalacion, const std::string& servicio) {
  const equipos::PotenciasDefecto p = PotenciasDeCadaUnidad(instalacion);
  equipos::DimensionarBombas(instalacion, servicio, p.calefaccion, p.refrigeracion);
  // The derived temperature differences as the project file keeps them.
  Instalaciones guardada = instalacion;
  RedondearComoEnFichero(guardada);
  for (const std::string& nombre : equipos::NombresBombas())
    *equipos::Bomba(instalacion, nombre).salto = *equipos::Bomba(guardada, nombre).salto;
}

void TTEquipos::RellenarTablaBombas(const Instalaciones& instalacion) {
  Instalaciones copia = instalacion;  // the fill reads only
  for (const std::string& nombre : equipos::NombresBombas()) {
    const equipos::CamposBomba b = equipos::Bomba(copia, nombre);
    for (int fila = 1; fila <= 6; ++fila) {
      if (CeldaBomba(fila, 0)->Text() != nombre) continue;
      const equipos::TextosBomba t = equipos::TextosFilaBomba(*b.caudal, *b.altura, *b.rendimiento, *b.salto);
      EscribirEdit(CeldaBomba(fila, 1), t.caudal);
      EscribirEdit(CeldaBomba(fila, 2), t.altura);
      EscribirEdit(CeldaBomba(fila, 3), t.rendimiento);
      EscribirEdit(CeldaBomba(fila, 4), t.salto);
      TComboBox* caja = CajaBomba(fila);
      if (nombre == "BSBZ") {
        caja->SetEnabled(true);
        caja->SetColor(clWindow);
      }
      SeleccionarTexto(caja, *b.control);
    }
  }
}
