// The object-versus-reference table and its text export.

#include "app/engine/resultados/resultados_tabla_referencia.h"

#include <string>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/funbas.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/filtros.h"

namespace {

using rtl::NumeroATextoComa;

struct Rotulo {
  int fila;
  const char* totales;
  const char* porM2;
};
constexpr Rotulo kRotulos[] = {
    {1, "Demanda calefacción (kWh)", "Demanda calefacción (kWh/m2)"},
    {2, "Demanda refrigeración (kWh)", "Demanda refrigeración (kWh/m2)"},
    {3, "Demanda ACS (kWh)", "Demanda ACS (kWh/m2)"},
    {4, "Energía iluminación (kWh)", "Energía iluminación (kWh/m2)"},
    {5, "Energía ventilación (kWh)", "Energía ventilación (kWh/m2)"},
    {6, "", ""},
    {7, "Emisiones Calefacción (kgCO2)", "Emisiones Calefacción (kgCO2/m2)"},
    {8, "Emisiones Refrigeración (kgCO2)", "Emisiones Refrigeración (kgCO2/m2)"},
    {9, "Emisiones ACS (kgCO2)", "Emisiones ACS (kgCO2/m2)"},
    {10, "Emisiones Iluminación (kgCO2)", "Emisiones Iluminación (kgCO2/m2)"},
    {11, "Emisiones Ventilación (kgCO2)", "Emisiones Ventilación (kgCO2/m2)"},
    {12, "Emisiones Totales (kgCO2)", "Emisiones Totales (kgCO2/m2)"},
    {13, "", ""},
    {14, "Energia primaria no renovable Calefacción (kWh)", "Energia primaria no renovable Calefacción (kWh/m2)"},
    {15, "Energia primaria no renovable Refrigeración (kWh)",
     "Energia primaria no renovable Refrigeración (kWh/m2)"},
    {16, "Energia primaria no renovable ACS (kWh)", "Energia primaria no renovable ACS (kWh/m2)"},
    {17, "Energia primaria no renovable Iluminación (kWh)", "Energia primaria no renovable Iluminación (kWh/m2)"},
    {18, "Energia primaria no renovable Ventilación (kWh)", "Energia primaria no renovable Ventilación (kWh/m2)"},
    {19, "* Energia primaria no renovable Totales (kWh)", "* Energia primaria no renovable Totales (kWh/m2)"},
};

}  // namespace

void TablaReferencia::RellenarTablaReferencia() {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  Edificio& activo = *Form1->Gestor->activo;
  const DatosGenerales dg = activo.GetDatosGenerales();
  if (dg.Tiposimulacion == "Simulacion") return;
  Label50Visible = false;
  calculo* c = activo.AsegurarCalculo();
  if (c == nullptr) return;
  const BaseCalculo b = c->Base();
  const float f = RGUnidades == 1 ? 1.0f : resultados::SuperficiePrimerRecinto(activo);
  const bool residencial = dg.PerfilUso < 3;

  bool hayACS = residencial, hayCalefaccion = residencial, hayRefrigeracion = residencial;
  for (int i = 0; i < activo.NumSistemasResidenciales(); ++i) {
    const std::string s = activo.GetSistemaResidencial(i)->GetTipoSistema();
    if (s == "ACS" || s == "ACS+Calefaccion" || s == "ACS+Calefaccion+Refrigeracion") hayACS = true;
    if (s == "Calefaccion" || s == "Calefaccion+Refrigeracion" || s == "ACS+Calefaccion") hayCalefaccion = true;
    if (s == "Refrigeracion" || s == "Calefaccion+Refrigeracion" || s == "ACS+Calefaccion+Refrigeracion")
      hayRefrigeracion = true;
  }
  if (!hayACS) Cells[5][9] = Cells[5][16] = "No existe equipo ACS";
  if (!hayRefrigeracion) Cells[5][8] = Cells[5][15] = "No existe equipo Refri.";
  if (!hayCalefaccion) Cells[5][7] = Cells[5][14] = "No existe equipo Calef.";

  AnchoColumna[0] = 310;
  AnchoColumna[5] = 150;
  Cells[0][0] = "Indicador Energético";
  Cells[1][0] = "Edif. Objeto";
  Cells[2][0] = "Edif. Referencia";
  Cells[3][0] = "Indice";
  Cells[4][0] = "Calificación";

  if (RGUnidades == 0 || RGUnidades == 1) {
    for (const Rotulo& r : kRotulos) {
      const bool vacio = residencial && (r.fila == 4 || r.fila == 10 || r.fila == 17);
      Cells[0][static_cast<std::size_t>(r.fila)] = vacio ? "" : (RGUnidades == 0 ? r.totales : r.porM2);
    }
  }

  auto anual = [&b](int fila) { return b.ResultadosMensuales(fila)[0]; };
  auto celda = [this](int columna, int fila) -> std::string& {
    return Cells[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)];
  };
  // An indicator row: object and reference per m2, index and letter when the
  // reference is above 0 (the letter only with a key, by the rating's own
  // routine, so the rating's letter of the same figure); "( - )" for an
  // indicator the rating leaves unrated.
  auto indicador = [&](int fila, float objeto, float referencia, const char* clave) {
    celda(1, fila) = NumeroATextoComa(objeto * f, 2);
    celda(2, fila) = NumeroATextoComa(referencia * f, 2);
    const std::string letra = clave != nullptr ? FunBas->ClaseEnergetica(clave, objeto) : std::string();
    if (letra == "( - )") {
      celda(3, fila) = letra;
      celda(4, fila) = letra;
    } else if (referencia > 0.0f) {
      celda(3, fila) = NumeroATextoComa(objeto / referencia, 2);
      celda(4, fila) = clave != nullptr ? letra : "-";
    } else {
      celda(3, fila) = "-";
      celda(4, fila) = "-";
    }
  };
  auto vaciarFila = [&](int fila) {
    for (int col = 1; col <= 4; ++col) celda(col, fila).clear();
  };

  indicador(1, anual(74), b.RefEdificioDemandaCalefaccion, "DemandaCalefaccion");
  indicador(2, anual(73), b.RefEdificioDemandaRefrigeracion, "DemandaRefrigeracion");

  celda(1, 3) = NumeroATextoComa(anual(75) * f, 2);
  celda(2, 3) = NumeroATextoComa(anual(75) * f, 2);
  celda(3, 3) = "-";
  celda(4, 3) = "-";

  // The lighting figure only: the routine also rewrites the block's lighting
  // rows in kWh, where the building's stored results hold them per m2.
  const float L = c->ConsumoIluminacion();
  c->Base() = b;
  celda(1, 4) = NumeroATextoComa(L * f, 2);
  celda(2, 4) = dg.VEII > 0.0f ? NumeroATextoComa(dg.VEIIMax / dg.VEII * L * f, 2) : "-";
  celda(3, 4) = "-";
  celda(4, 4) = "-";
  if (residencial) vaciarFila(4);

  celda(1, 5) = rtl::FormatFixedCompleto(static_cast<long double>(anual(14) * f), 5, 2, ',');
  celda(2, 5) = NumeroATextoComa(0.0f, 2);
  celda(3, 5) = "-";
  celda(4, 5) = "-";

  indicador(7, anual(1), b.RefEdificioEmisionesCalefaccion, "EmisionesCalefaccion");
  indicador(8, anual(0), b.RefEdificioEmisionesRefrigeracion, "EmisionesRefrigeracion");
  indicador(9, anual(2), b.RefEdificioEmisionesACS, "EmisionesACS");
  indicador(10, anual(3), b.RefEdificioEmisionesIluminacion, "EmisionesIlu");
  if (residencial) vaciarFila(10);
  indicador(11, anual(4), b.RefEdificioEmisionesVentilacion, nullptr);
  // The totals are the certified ones: the services the certification counts.
  const resultados::ServiciosContados contados = resultados::ServiciosQueCuenta(activo, b);
  indicador(12, resultados::TotalContado(b, 4, contados), b.RefEdificioEmisionesTotales, "EmisionesTotales");

  indicador(14, anual(16), b.RefEdificioEPriNoRCalefaccion, "EPriNoRCalefaccion");
  indicador(15, anual(15), b.RefEdificioEPriNoRRefrigeracion, "EPriNoRRefrigeracion");
  indicador(16, anual(17), b.RefEdificioEPriNoRACS, "EPriNoRACS");
  indicador(17, anual(18), b.RefEdificioEPriNoRIluminacion, "EPriNoRIlu");
  if (residencial) vaciarFila(17);
  indicador(18, anual(19), b.RefEdificioEPriNoRVentilacion, nullptr);
  indicador(19, resultados::TotalContado(b, 2, contados), b.RefEdificioEPriNoRTotales, "EPriNoRTotales");
}

TablaReferencia::Alineacion TablaReferencia::AlineacionCelda(int columna, int fila) {
  if (fila == 0) return Alineacion::Centro;
  if (columna == 0) return Alineacion::Izquierda;
  if (columna == 4 || columna == 5) return Alineacion::Centro;
  return Alineacion::Derecha;
}

std::string TablaReferencia::TextoExportacion() const {
  std::string t = "Detalle edificio objeto / referencia;\r\n";
  for (int fila = 0; fila < NumFilas; ++fila) {
    for (int col = 0; col < NumColumnas; ++col)
      t += Cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(fila)] + ";";
    t += "\r\n";
  }
  return rtl::Utf8ToCp1252(t);
}

std::string TablaReferencia::NombreFicheroExportacion(const std::string& elegido) {
  std::string nombre = elegido;
  const std::size_t p = nombre.rfind(".txt");
  if (p != std::string::npos && p <= 9999) nombre.erase(p);
  return nombre + ".txt";
}

bool TablaReferencia::GuardarDatos() {
  rtl::DialogoFichero d;
  d.filtro = rtl::kFiltroTexto;
  d.nombreInicial = "";
  if (Form1 != nullptr) d.carpetaInicial = Form1->RutaPrograma("\\proyectos\\").string();
  const std::string elegido = rtl::host().ElegirFicheroGuardar(d);
  if (elegido.empty()) return false;
  const std::string fichero = NombreFicheroExportacion(elegido);
  std::string error;
  if (!rtl::EscribirFicheroSeguro(fichero, TextoExportacion(), &error)) {
    rtl::host().Mensaje("No se han podido guardar los datos del edificio objeto y de referencia.\n" + error,
                        "Guardar datos", rtl::Botones::Ok, rtl::Icono::Error);
    return false;
  }
  return true;
}
