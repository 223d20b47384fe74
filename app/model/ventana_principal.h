#pragma once
// The part of the main window that the core reads and writes: the project's
// buildings, the recorder of hourly series, the program folder and a few
// flags and texts; and the main window's controls that the core reaches by
// name. The window application's TForm1 derives from it and overrides the
// control functions to reach its real controls; on its own the class keeps
// the controls' values in memory (what tests use).
//
// `Form1` is the main window in use: null until a main window or a test
// installs one (Form1Actual installs one for a scope).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/model/gestor_edif_activo.h"
#include "app/model/valores.h"

class VentanaPrincipal {
 public:
  // The holder is made with a default "Viejo" active (as the main window's
  // creation leaves it).
  VentanaPrincipal();
  virtual ~VentanaPrincipal();
  VentanaPrincipal(const VentanaPrincipal&) = delete;
  VentanaPrincipal& operator=(const VentanaPrincipal&) = delete;

  std::unique_ptr<GestorEdifActivo> Gestor;
  Registrador Registro;
  // Program folder without trailing separator.
  std::string CarpetaPrograma;
  bool ModoBateria = false;
  std::string ElementoEditado;
  std::string ModoApertura;  // "Nuevo" / "Anadir"
  std::string UltimaCarpeta;
  std::string NombreFichero;
  std::string Imagen;
  std::string Plano;
  std::vector<unsigned char> ImagenPixeles;
  std::vector<unsigned char> PlanoPixeles;
  bool EquiposDeCatalogo = true;
  bool AvisoEstancamientoDado = false;
  bool CalculoCancelado = false;
  bool GenerarCertificado = false;
  int MaxLineasTexto = 40;

  // A path relative to the program folder ("\database\Capitales.xml").
  std::filesystem::path RutaPrograma(std::string_view relativa) const;

  // --- Controls reached by name ------------------------------------------
  // Text or caption.
  virtual std::string Texto(const std::string& control) const;
  virtual void PonerTexto(const std::string& control, const std::string& texto);
  // Checked state (false for a control never set).
  virtual bool Marcado(const std::string& control) const;
  virtual void PonerMarcado(const std::string& control, bool marcado);
  // The «Modificar Zona climática» that decides for `e`: the project's box
  // ("CBZonaclimatica") for the base and its variants, the added building's
  // own for a building of an added origin.
  bool ZonaModificada(const Edificio& e) const;
  // Item index (-1 for a control never set).
  virtual int Indice(const std::string& control) const;
  virtual void PonerIndice(const std::string& control, int indice);
  // Items of a combo, list or radio group; lines of a memo.
  virtual std::vector<std::string> Elementos(const std::string& control) const;
  virtual void PonerElementos(const std::string& control, const std::vector<std::string>& elementos);
  // Cells of a string grid, Cells[columna][fila].
  virtual std::string Celda(const std::string& control, int columna, int fila) const;
  virtual void PonerCelda(const std::string& control, int columna, int fila, const std::string& texto);
  virtual int Filas(const std::string& control) const;
  virtual void PonerFilas(const std::string& control, int filas);
  virtual int Columnas(const std::string& control) const;
  virtual void PonerColumnas(const std::string& control, int columnas);
  // Visibility (true for a control never set).
  virtual bool Visible(const std::string& control) const;
  virtual void PonerVisible(const std::string& control, bool visible);
  // Whether a control takes clicks (true for a control never set): a tool
  // bar button that does not apply stays in its place, disabled.
  virtual bool Habilitado(const std::string& control) const;
  virtual void PonerHabilitado(const std::string& control, bool habilitado);
  // Sets controls as a fill does: their handlers store nothing into the
  // model (an open sets the window to what the building it read holds).
  virtual void ComoRelleno(const std::function<void()>& cambios) { cambios(); }

 private:
  std::map<std::string, std::string> textos_;
  std::map<std::string, bool> marcados_;
  std::map<std::string, int> indices_;
  std::map<std::string, std::vector<std::string>> elementos_;
  std::map<std::tuple<std::string, int, int>, std::string> celdas_;
  std::map<std::string, int> filas_;
  std::map<std::string, int> columnas_;
  std::map<std::string, bool> visibles_;
  std::map<std::string, bool> habilitados_;
};

extern VentanaPrincipal* Form1;

// Installs a main window for a scope and restores the previous one on every path.
class Form1Actual {
 public:
  explicit Form1Actual(VentanaPrincipal& ventana) : anterior_(Form1) { Form1 = &ventana; }
  ~Form1Actual() { Form1 = anterior_; }
  Form1Actual(const Form1Actual&) = delete;
  Form1Actual& operator=(const Form1Actual&) = delete;

 private:
  VentanaPrincipal* anterior_;
};
