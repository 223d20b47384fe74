#include "app/reports/medidas/medidas_mejora.h"

#include <array>

namespace {

// Where an insulation measure adds its layer.
enum class Lugar { SinLugar, Cubiertas, Muros, Suelos, CubiertasMurosSuelos, MurosCubiertas };
// The thermal-bridge part of a package.
enum class Puente { SinPuente, PilaresYHuecos, Continuo };
// The window part of a package.
enum class Ventana { SinVentana, MaderaU25, PvcU18 };

// One measure: a fixed text, or the parts it is built from.
struct Medida {
  int numero;
  const char* texto = nullptr;
  Lugar lugar = Lugar::SinLugar;
  int cm = 0;
  Puente puente = Puente::SinPuente;
  Ventana ventana = Ventana::SinVentana;
};

constexpr const char* kPuenteContinuo = "Puentes térmicos. Aislamiento contínuo en fachada";
constexpr const char* kVentanaMadera = "Vidrio doble bajo emisivo U=2,5 W/m2K y Marco madera U=2,2 W/m2K";
constexpr const char* kVentanaPvc = "Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K y Marco PVC 3 cámaras U=1,8 W/m2K";
constexpr const char* kPermeabilidad9 = "Permebilidad huecos 9 (m3/hm2 100Pa)";
constexpr const char* kSeparador = "  +   ";

Medida Aislar(int n, Lugar l, int cm) { return {n, nullptr, l, cm}; }
Medida Paquete(int n, Lugar l, int cm, Puente p, Ventana v) { return {n, nullptr, l, cm, p, v}; }
Medida Fijo(int n, const char* t) { return {n, t}; }

using enum Lugar;
using enum Puente;
using enum Ventana;

const std::array<Medida, 70> kMedidas = {
    // Insulation alone.
    Aislar(3, Cubiertas, 2), Aislar(5, Cubiertas, 4), Aislar(6, Cubiertas, 6),
    Aislar(9, Muros, 2), Aislar(11, Muros, 4), Aislar(12, Muros, 6),
    Aislar(15, Suelos, 2), Aislar(17, Suelos, 4), Aislar(18, Suelos, 6),
    Aislar(21, CubiertasMurosSuelos, 2), Aislar(23, CubiertasMurosSuelos, 4), Aislar(24, CubiertasMurosSuelos, 6),
    // Single measures.
    Fijo(26, kPuenteContinuo),
    Fijo(27, "Puentes térmicos. Pilares aislados"),
    Fijo(29, "Puentes térmicos. Pilares aislados y huecos con aislamiento hasta el marco"),
    Fijo(31, "Vidrio doble bajo emisivo U=2,5 W/m2K"),
    Fijo(32, "Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K"),
    Fijo(34, "Marco madera U=2,2 W/m2K"),
    Fijo(35, "Marco PVC 3 cámaras U=1,8 W/m2K"),
    Fijo(37, kVentanaMadera),
    Fijo(38, kVentanaPvc),
    Fijo(40, "Factor solar vidrio 0,5"),
    Fijo(41, "Factor solar vidrio 0,25"),
    Fijo(43, "Factor solar modificado sólo verano vidrio (toldos o similares) 0,5"),
    Fijo(44, "Factor solar modificado sólo verano vidrio (toldos o similares) 0,25"),
    Fijo(46, kPermeabilidad9),
    Fijo(47, "Permebilidad huecos 3 (m3/hm2 100Pa)"),
    Fijo(48, "Recuperador Efi.térmica=75% con by-pass"),
    Fijo(49, "Recuperador Efi.térmica=84% con by-pass"),
    Fijo(50, "Recuperador Efi.térmica=93% con by-pass"),
    Fijo(51, "Instalación Calefacción. Caldera rendimiento estacional 75%. Biomasa."),
    Fijo(52, "Instalación Calefacción bomba calor. COP estacional 3. Combustible:Electricidad."),
    Fijo(53, "Instalación Refrigeración. EER estacional 4. Combustible:Electricidad."),
    Fijo(54, "Instalación ACS. Caldera rendimiento estacional 75%. Combustible:Biomasa."),
    Fijo(55, "Instalación ACS. Aporte solar térmico 70%."),
    Fijo(56, "Instalación ACS. Bomba de calor aire-agua. COP estacional 3. Combustible:Electricidad."),
    Fijo(57, "Instalación Fotovoltáica extra de 1 kW pico"),
    Fijo(58, "Instalación Fotovoltáica extra de 3 kW pico"),
    Fijo(59, "Instalación Fotovoltáica extra de 5 kW pico"),
    Fijo(60, "Instalación Fotovoltáica extra de 10 kW pico"),
    // Combined packages: insulation, thermal bridges, windows, airtightness.
    Paquete(61, Muros, 2, SinPuente, MaderaU25), Paquete(62, Muros, 2, SinPuente, PvcU18),
    Paquete(64, Muros, 4, SinPuente, MaderaU25), Paquete(65, Muros, 4, SinPuente, PvcU18),
    Paquete(67, Muros, 6, SinPuente, MaderaU25), Paquete(68, Muros, 6, SinPuente, PvcU18),
    Paquete(70, MurosCubiertas, 2, SinPuente, MaderaU25), Paquete(71, MurosCubiertas, 2, SinPuente, PvcU18),
    Paquete(73, MurosCubiertas, 4, SinPuente, MaderaU25), Paquete(74, MurosCubiertas, 4, SinPuente, PvcU18),
    Paquete(76, MurosCubiertas, 6, SinPuente, MaderaU25), Paquete(77, MurosCubiertas, 6, SinPuente, PvcU18),
    Paquete(79, MurosCubiertas, 2, PilaresYHuecos, MaderaU25), Paquete(80, MurosCubiertas, 2, PilaresYHuecos, PvcU18),
    Paquete(82, MurosCubiertas, 4, PilaresYHuecos, MaderaU25), Paquete(83, MurosCubiertas, 4, PilaresYHuecos, PvcU18),
    Paquete(85, MurosCubiertas, 6, PilaresYHuecos, MaderaU25), Paquete(86, MurosCubiertas, 6, PilaresYHuecos, PvcU18),
    Paquete(88, MurosCubiertas, 2, Continuo, MaderaU25), Paquete(89, MurosCubiertas, 2, Continuo, PvcU18),
    Paquete(91, MurosCubiertas, 4, Continuo, MaderaU25), Paquete(92, MurosCubiertas, 4, Continuo, PvcU18),
    Paquete(94, MurosCubiertas, 6, Continuo, MaderaU25), Paquete(95, MurosCubiertas, 6, Continuo, PvcU18),
    // Later single measures.
    Fijo(96, "Instalación ACS. Bomba de calor aire-agua. COP estacional 3,5. Combustible:Electricidad."),
    Fijo(97, "Instalación ACS. Aporte solar térmico 80%."),
    Fijo(98, "Instalación ACS. Caldera rendimiento estacional 85%. Combustible:Biomasa."),
    Fijo(99, "Instalación Refrigeración. EER estacional 4,5. Combustible:Electricidad."),
    Fijo(100, "Instalación Calefacción bomba calor. COP estacional 3,5. Combustible:Electricidad."),
    Fijo(101, "Instalación Calefacción. Caldera rendimiento estacional 85%. Biomasa."),
};

const char* NombreLugar(Lugar l) {
  switch (l) {
    case Cubiertas: return "las cubiertas";
    case Muros: return "los muros";
    case Suelos: return "los suelos";
    case CubiertasMurosSuelos: return "las cubiertas, muros y suelos";
    case MurosCubiertas: return "los muros y cubiertas";
    case SinLugar: break;
  }
  return "";
}

std::string Construir(const Medida& m) {
  if (m.texto) return m.texto;
  std::vector<std::string> partes;
  partes.push_back("Añadir " + std::to_string(m.cm) + " cm de aislamiento conductividad 0,04 W/m2K a " +
                   NombreLugar(m.lugar));
  if (m.puente == PilaresYHuecos) partes.emplace_back("Puentes térmicos. Pilares aislados y huecos aislamiento hasta el marco");
  if (m.puente == Continuo) partes.emplace_back(kPuenteContinuo);
  if (m.ventana != SinVentana) {
    partes.emplace_back(m.ventana == MaderaU25 ? kVentanaMadera : kVentanaPvc);
    partes.emplace_back(kPermeabilidad9);
  }
  std::string texto;
  for (size_t i = 0; i < partes.size(); ++i) texto += (i ? kSeparador : "") + partes[i];
  return texto;
}

}  // namespace

std::string TextoMedidaMejora(int numero) {
  for (const Medida& m : kMedidas)
    if (m.numero == numero) return Construir(m);
  return {};
}

std::vector<int> NumerosMedidasMejora() {
  std::vector<int> v;
  for (const Medida& m : kMedidas) v.push_back(m.numero);
  return v;
}
