#pragma once
// The object-versus-reference table of the results window: the active
// building beside its reference building, indicator by indicator, with the
// quotient of the two and the class letter, in totals or per m2; and its
// export as a text file.
//
// The table is kept as texts (Cells[columna][fila], as the window's grid
// SGRef holds them); the results window copies them into its grid and draws
// each cell with AlineacionCelda.

#include <array>
#include <string>

class TablaReferencia {
 public:
  static constexpr int NumColumnas = 6;
  static constexpr int NumFilas = 20;

  // Cells[columna][fila]; every cell starts empty and keeps its text until a
  // fill rewrites it.
  std::array<std::array<std::string, NumFilas>, NumColumnas> Cells;
  // Widths the fill gives columns 0 and 5 (the others keep 120).
  std::array<int, NumColumnas> AnchoColumna{120, 120, 120, 120, 120, 120};
  // Unit: 0 "Valores totales", 1 "Valores /m2 " (chosen when the window is
  // created).
  int RGUnidades = 1;
  // The monthly tab's label "Valor/m2 útil", which the fill hides.
  bool Label50Visible = true;

  // Fills the table for the active building of the main window's project;
  // nothing changes for a project whose objective is "Simulacion".
  void RellenarTablaReferencia();

  enum class Alineacion { Izquierda, Centro, Derecha };
  // Row 0 centred; elsewhere column 0 left, columns 4 and 5 centred, the
  // rest right.
  static Alineacion AlineacionCelda(int columna, int fila);

  // The export text: the heading line and the 20 rows, each field followed
  // by ";", lines ended by CR LF, in Windows-1252.
  std::string TextoExportacion() const;
  // The file name for a chosen name: cut at its last ".txt" (letter case
  // counts) and ".txt" appended.
  static std::string NombreFicheroExportacion(const std::string& elegido);
  // "Guardar datos": asks for the file through the host's save dialog
  // (starting in the program's "proyectos" folder) and writes the export
  // safely. False when cancelled or when the file could not be written (the
  // user is told why).
  bool GuardarDatos();
};
