#pragma once
// The list fillers of the certificate documents. Each one reads the active
// building of the main window (Form1->Gestor) and the results of its last
// calculation run, and appends finished texts (numbers with a decimal comma,
// project texts escaped for HTML) to a certificate model. The flavour text
// chooses the layout: exactly "HE" gives the verification of the building
// code, any other text the energy certificate.
//
// The print window TImpresor derives from ImpresorCertificado; the fillers
// use nothing of the window, so they are tested without one.
//
// A filler that cannot read what it needs (no active building, no zone, no
// calculation object, no calculation results) shows why (caption "Atención")
// and throws ImpresionInterrumpida: the print stops there. The two fill
// orders of the documents (RellenarListasCertificado, RellenarListasHE)
// catch it and return false.

#include <stdexcept>
#include <string>

#include "app/reports/certificado/modelo_certificado.h"

class composicion;
class material;

class ImpresionInterrumpida : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ImpresorCertificado {
 public:
  virtual ~ImpresorCertificado() = default;

  // The fill orders of the two documents, after their variables: the energy
  // certificate ("Certi") and the verification of the code ("HE"). False
  // when a filler stopped the print (its message has been shown).
  bool RellenarListasCertificado(VORDA_TO_MODELOCERTIFICADO& modelo);
  bool RellenarListasHE(VORDA_TO_MODELOCERTIFICADO& modelo);

  // --- Opaque envelope ------------------------------------------------------
  // Refills ListaCerramientos and ListaCerramientosCapas from the first
  // zone's areas and the 52 construction slots; returns the rows of
  // ListaCerramientos.
  int RellenarListaCerramientos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  // The construction's name, escaped.
  std::string NombreComposicion(const composicion& c) const;
  // Its U value in general-5.
  std::string TransmitanciaComposicion(const composicion& c) const;
  // How the U value was obtained: by its layers, a default value of the
  // element with slot `codigo`, or typed by the user.
  std::string ModoObtencionCerramiento(const composicion& c, int codigo) const;
  // The seven texts of a layer row.
  void TextosCapa(const material& m, std::string& nombre, std::string& conductividad, std::string& densidad,
                  std::string& calorEspecifico, std::string& factorVapor, std::string& resistenciaTermica,
                  std::string& espesor) const;

  // --- Windows, thermal bridges, spaces ------------------------------------
  // Refills ListaHuecos; returns its rows.
  int RellenarListaHuecos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  // "HE" only: appends the eight kinds of linear thermal bridge.
  void RellenarListaPuentesTermicos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  // Appends the variables of the space, operation, auxiliary energy,
  // lighting, secondary systems and photovoltaic sentence (same for both
  // flavours).
  void RellenarListaEspacios(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);

  // --- Equipment ----------------------------------------------------------------
  // Each refills its list, appends its total-power variables and returns its
  // rows.
  int RellenarListaEquiposCal(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  int RellenarListaEquiposRef(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
  int RellenarListaEquiposACS(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);

  // --- Consumption by system (fills ListaConsumos) --------------------------
  void RellenarListaProducciones(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo);
};
