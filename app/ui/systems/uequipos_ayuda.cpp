// The help panel: help pictures and the help text.

#include "app/ui/main/form1.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;

void TTEquipos::MostrarImagenAyuda(const std::string& clave) {
  const std::string relativa = equipos::FicheroImagenAyuda(clave);
  if (relativa.empty()) return;
  const std::filesystem::path fichero = Principal().RutaDatos(relativa);
  if (!ImageUFSMax->Picture->LoadFromFile(fichero)) {
    rtl::host().Mensaje("No se encuentra la imagen de ayuda: " + fichero.string(), "AVISO", rtl::Botones::Ok);
    return;
  }
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

void TTEquipos::BitBtn6Click(TObject*) {
  ImageUFSMax->Show();
  Memo1->Hide();
  MostrarImagenAyuda("Eurovent1");
}

void TTEquipos::BitBtn7Click(TObject* Sender) { BitBtn6Click(Sender); }

void TTEquipos::BitBtn13Click(TObject*) {
  ImageUFSMax->Show();
  Memo1->Hide();
  MostrarImagenAyuda("Eurovent");
}

void TTEquipos::BitBtn11Click(TObject*) {
  ImageUFSMax->Show();
  Memo1->Hide();
  MostrarImagenAyuda("Recuperador");
}

void TTEquipos::SBAcercaClick(TObject*) {
  ImageUFSMax->Hide();
  Memo1->Show();
  Memo1->Clear();
  for (const std::string& l : equipos::LineasAyuda()) Memo1->Lines->Add(l);
  Memo1->Show();
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

void TTEquipos::BBZonaClimaticaClick(TObject*) { PanelUFSMax->Hide(); }
