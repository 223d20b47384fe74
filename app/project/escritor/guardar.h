#pragma once
// The save command: asks for the file, writes the whole project there and,
// when the main window asked for the official certificate, produces it with
// the certificate converter vorda2EPCv3 and hands it to the filler lumaprint.
//
// The save form TGuardar lives for one save; its FormCreate runs the whole
// command on the main window in use (Form1). Nothing is shown but the host's
// save dialog and messages. A file that cannot be written leaves the old file
// as it was, changes nothing of the main window and starts nothing. The
// building active when the command starts is active again when it ends, on
// every path.

#include <chrono>
#include <string>

#include "common/xml/xml.h"

// How the certificate step of a save ended.
enum class EstadoCertificado {
  NoPedido,      // the certificate flag was not set (or the project was not written)
  Rellenando,    // the certificate was written and the filler started
  SinRellenador, // the certificate was written; the filler is not installed
  Fallido,       // no certificate: converter missing, failed, timed out or wrote nothing
};

class TGuardar {
 public:
  TGuardar() = default;
  TGuardar(const TGuardar&) = delete;
  TGuardar& operator=(const TGuardar&) = delete;

  // The whole command: the dialog (filter of project files, the
  // main window's caption and last folder), the name forced to end in
  // ".xml", the file, the main window's folder, file name and caption, and
  // the certificate when the main window's flag is set.
  void FormCreate();

  // Outcome of the command.
  bool Guardado() const { return guardado_; }
  const std::string& Fichero() const { return fichero_; }  // the name written
  EstadoCertificado Certificado() const { return certificado_; }

  // Longest wait for the certificate converter.
  std::chrono::milliseconds LimiteConversor{std::chrono::seconds(300)};

  // --- Steps --------------------------------------------------------------------
  // The name under which a chosen name is written: within the file name
  // (after the last "/" or "\"), cut at the last ".txt", then at the last
  // ".xml" (case as typed), and ".xml" appended; the folder never changes.
  static std::string NombreProyecto(const std::string& elegido);
  // The certificate file of a project file: without its ".xml", "_certi.xml".
  static std::string NombreCertificado(const std::string& fichero);

  // The document (declaration, DatosEnergeticosDelEdificio,
  // DatosPersonalizados and the writer's buildings) written to `fichero`.
  // False, after the message "No se ha podido guardar el proyecto en
  // «fichero»: motivo" (caption "Error al guardar el proyecto"), when the
  // writer refused the project or the file could not be written.
  bool GuardarProyectoXML(const std::string& fichero);
  // The certificate of the project file just written, when the main
  // window's certificate flag is set.
  void GenerarCertificadoSiMarcado(const std::string& fichero);
  // The certificate: the converter from the program folder (its working
  // folder), waited for; then the filler when it is installed.
  void GenerarCertificadoOficial(const std::string& fichero);

 private:
  bool guardado_ = false;
  std::string fichero_;
  EstadoCertificado certificado_ = EstadoCertificado::NoPedido;
};
