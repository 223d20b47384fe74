#include <cmath>

#include "app/engine/calculo.h"
#include "app/model/ventana_principal.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/certificado/listas_interno.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace listas {

// A document is read by people: a figure that would need the exponent form
// ("1,2839E5") is written with all its integer digits instead (its decimals,
// past the precision, as zeros), and one too small for the precision as 0.
std::string General(long double valor, int precision) {
  if (!std::isfinite(valor)) return "-";
  const std::string t = rtl::FormatGeneral(valor, precision);
  if (t.find('E') == std::string::npos) return t;
  return std::fabs(valor) >= 1 ? rtl::FormatDecimals(valor, 0) : "0";
}

std::string Fijo(long double valor, int precision, int decimales) {
  if (!std::isfinite(valor)) return "-";
  const std::string t = rtl::FormatFixed(valor, precision, decimales);
  if (t.find('E') == std::string::npos) return t;
  // The integer digits are past the precision already: the decimals are 0.
  return rtl::FormatDecimals(valor, 0) + (decimales > 0 ? "," + std::string(static_cast<std::size_t>(decimales), '0') : "");
}

std::string Coma(float valor, int decimales) {
  if (!std::isfinite(valor)) return "-";
  return rtl::NumeroATextoComa(valor, decimales);
}

std::string Etiqueta(int n, std::string_view palabra) {
  return "(" + rtl::FormatFixed(n, 5, 0) + "x) " + TextoHTML(palabra);
}

void Interrumpir(const std::string& texto) {
  rtl::host().Mensaje(texto, "Atención");
  throw ImpresionInterrumpida(texto);
}

Edificio& EdificioActivo() {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) Interrumpir("No hay edificio activo");
  return *Form1->Gestor->activo;
}

const Recinto& PrimerRecinto(const Edificio& e) {
  if (e.NumRecintos() == 0) Interrumpir("El edificio no tiene recintos");
  return *e.GetRecinto(0);
}

BaseCalculo BloqueConResultados(const Edificio& e) {
  const calculo* c = e.GetCalculo();
  if (c == nullptr) Interrumpir("El edificio no tiene cálculo");
  BaseCalculo b(c->Base());
  if (!b.TieneResultados()) Interrumpir("El edificio no tiene resultados de cálculo");
  return b;
}

}  // namespace listas

bool ImpresorCertificado::RellenarListasCertificado(VORDA_TO_MODELOCERTIFICADO& modelo) {
  const std::string tipo = "Certi";
  try {
    RellenarListaCerramientos(modelo, tipo);
    RellenarListaHuecos(modelo, tipo);
    RellenarListaEspacios(modelo, tipo);
    RellenarListaEquiposCal(modelo, tipo);
    RellenarListaEquiposRef(modelo, tipo);
    RellenarListaEquiposACS(modelo, tipo);
  } catch (const ImpresionInterrumpida&) {
    return false;
  }
  return true;
}

bool ImpresorCertificado::RellenarListasHE(VORDA_TO_MODELOCERTIFICADO& modelo) {
  const std::string tipo = "HE";
  try {
    RellenarListaCerramientos(modelo, tipo);
    RellenarListaHuecos(modelo, tipo);
    RellenarListaPuentesTermicos(modelo, tipo);
    RellenarListaEspacios(modelo, tipo);
    RellenarListaEquiposCal(modelo, tipo);
    RellenarListaEquiposRef(modelo, tipo);
    RellenarListaEquiposACS(modelo, tipo);
    RellenarListaProducciones(modelo, tipo);
  } catch (const ImpresionInterrumpida&) {
    return false;
  }
  return true;
}
