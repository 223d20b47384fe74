#pragma once
// The equipment database window: the performance-curve coefficients of one
// installation's generator as texts in edits, the charts they give, and the
// store of edited coefficients into that installation. The systems window
// creates it for one showing (MostrarCurvasEquipo), makes visible the page
// of the generator kind, loads the edits, shows it modally and destroys it.
//
// The installation is the one the systems window's panel showed when the
// window was created, looked up again in the active building at every use:
// when it is gone, nothing is stored. The drawings read the edits without
// messages (a text that is no number draws as 0); the store reads only the
// edits whose text differs from the text loaded (equipos::GuardarCoeficientesCurvas).

#include <map>
#include <string>
#include <string_view>

#include "app/ui/systems/uequipos.h"
#include "platform/ui/kit.h"

namespace equipos {
struct GraficaCurva;
}

class TbdEquipos : public ui::TForm {
 public:
  explicit TbdEquipos(const TTEquipos::DestinoPanel& destino);
  ~TbdEquipos() override;

  ui::TPageControl* PageControl1;
  ui::TTabSheet *TSGeneradores, *TSEquiposAA, *TSEquiposAW;
  ui::TPageControl *PCGeneradores, *PCEquiposAA, *PCEquiposAW;
  ui::TTabSheet *TabSheet12, *TabSheet11, *TabSheet9, *TabSheet4, *TabSheet5;
  ui::TBitBtn *BitBtn28, *BitBtn29, *BitBtn83, *BitBtn74, *BitBtn21, *BitBtn22, *BitBtn27;
  ui::TBitBtn *BitBtn77, *BitBtn71, *BitBtn76, *BitBtn75;
  ui::TEdit *EditTeCambio, *EditTeCambioAA;

  // A coefficient edit or a chart of the window by name (null when none).
  ui::TEdit* Edicion(std::string_view nombre) const;
  ui::TChart* Grafica(std::string_view nombre) const;

  // Every coefficient edit from the installation, remembered as loaded.
  void CargarCoeficientes(const Instalaciones& instalacion);
  // A coefficient edit left: its text checked as a number; refused, the
  // text it last held comes back.
  void CoeficienteExit(ui::TEdit* edit);

  void FormActivate(ui::TObject* Sender);
  // The edits of the visible pages into the installation; true when a field changed.
  bool GuardarCoeficientesEquipo();
  void BitBtn74Click(ui::TObject* Sender);
  void BitBtn21Click(ui::TObject* Sender);
  void BitBtn83Click(ui::TObject* Sender);
  void BitBtn77Click(ui::TObject* Sender);
  void BitBtn71Click(ui::TObject* Sender);
  void BitBtn76Click(ui::TObject* Sender);
  void BitBtn75Click(ui::TObject* Sender);
  void TabSheet4Show(ui::TObject* Sender);
  void TabSheet5Show(ui::TObject* Sender);
  void TabSheet11Show(ui::TObject* Sender);
  void TabSheet9Show(ui::TObject* Sender);
  void EditTeCambioChange(ui::TObject* Sender);
  void EditTeCambioAAChange(ui::TObject* Sender);
  // The sub-pages fill their pages; under the machines' sub-pages, their
  // "Aceptar cambios" and "Cerrar" stay in view.
  void FormResize(ui::TObject* Sender);

  void DibujarCurvasFrioAW();
  void DibujarCurvasCalorAW();
  void DibujarCurvasFrioAA();
  void DibujarCurvasCalorAA();
  void DibujarRendimientoGenerador();

 private:
  Instalaciones* Instalacion() const;
  std::string Texto(std::string_view edit) const;
  void PonerPuntos(const std::vector<equipos::GraficaCurva>& graficas);
  // Once per drawing that met letters, unless the store before it said so.
  void AvisarLetras(bool letras);
  void Redibujar(void (TbdEquipos::*dibujo)());
  void CrearControles();
  void EnlazarEventos();

  TTEquipos::DestinoPanel destino_;
  std::map<std::string, std::string, std::less<>> cargados_;
  std::map<std::string, std::string, std::less<>> aceptados_;  // each edit's last number taken
  bool letrasAvisadas_ = false;
};

// The window while it is open (null otherwise).
extern TbdEquipos* bdEquipos;
