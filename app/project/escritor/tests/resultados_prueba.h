#pragma once
// The writer tests with results: a results source of given texts (per
// active building, view and cell), buildings that hold results, and systems
// with given yearly sums.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/project/escritor/fuente_resultados.h"
#include "escritor_prueba.h"
#include "platform/rtl/numeros.h"

namespace prueba_escritor {

// Answers the texts it was given for the active building; "" for any other cell.
class FuenteFija : public FuenteResultados {
 public:
  using Clave = std::tuple<std::string, int, int, int, int, int, int>;

  void Poner(const std::string& edificio, VistaMensual v, RejillaResultados r, int columna, int fila,
             std::string texto) {
    celdas[{edificio, v.seleccion, v.tipoResultado, v.servicio, static_cast<int>(r), columna, fila}] =
        std::move(texto);
  }
  void PonerReferencia(const std::string& edificio, int columna, int fila, std::string texto) {
    referencia[{edificio, columna, fila}] = std::move(texto);
  }

  void NuevaEscritura() override { ++escrituras; }
  std::string CeldaMensual(const VistaMensual& v, RejillaResultados r, int columna, int fila) override {
    ++lecturas;
    const auto i = celdas.find({Activo(), v.seleccion, v.tipoResultado, v.servicio, static_cast<int>(r), columna, fila});
    return i == celdas.end() ? std::string() : i->second;
  }
  std::string CeldaReferencia(int columna, int fila) override {
    const auto i = referencia.find({Activo(), columna, fila});
    return i == referencia.end() ? std::string() : i->second;
  }

  std::map<Clave, std::string> celdas;
  std::map<std::tuple<std::string, int, int>, std::string> referencia;
  int escrituras = 0;
  int lecturas = 0;

 private:
  static std::string Activo() { return Form1 != nullptr ? Form1->Gestor->NombreActivo() : std::string(); }
};

// A fixed source registered for the object's life.
struct ConFuenteFija {
  ConFuenteFija() : registro(std::make_unique<FuenteFija>()) {}
  FuenteFija& f() { return static_cast<FuenteFija&>(registro.Fuente()); }
  RegistroFuenteResultados registro;
};

using R = RejillaResultados;

// A number as a table cell shows it (comma decimal).
inline std::string C(float v, int decimales = 2) { return rtl::NumeroATextoComa(v, decimales); }

// Every cell the writer reads, for one building: distinct texts built from
// `k` (the year in column 13 with one place, per m2 in column 14 with two,
// months with one).
inline void RellenarFuente(FuenteFija& f, const std::string& edificio, float k) {
  auto fila = [&](VistaMensual v, R r, int n, float base) {
    for (int m = 1; m <= 12; ++m) f.Poner(edificio, v, r, m, n, C(base + static_cast<float>(m), 1));
    f.Poner(edificio, v, r, 13, n, C(base * 12.0f, 1));
    f.Poner(edificio, v, r, 14, n, C(base * 0.125f, 2));
  };
  for (int t = 0; t <= 4; ++t)
    for (int s = 0; s <= 5; ++s) {
      const int filas = s == 3 || s == 5 ? 3 : 11;
      for (int n = 1; n <= filas; ++n) fila({0, t, s}, R::SGMensual_Cale, n, k + 10.0f * t + s + 0.5f * n);
    }
  for (int n = 1; n <= 3; ++n) fila({1, 0, 0}, R::SGDemanda_Mensual, n, k + 3.0f * n);
  for (int n = 1; n <= 4; ++n) fila({1, 0, 0}, R::SGMensual_Cale, n, k + 4.0f * n);
  for (int n = 1; n <= 5; ++n) fila({1, 0, 0}, R::SGMensual_Solar, n, k + 5.0f * n);
  for (int n = 1; n <= 9; ++n) fila({2, 0, 0}, R::SGMensual_Cale, n, k + 6.0f * n);
  for (int n = 1; n <= 19; ++n) f.PonerReferencia(edificio, 2, n, C(k + 0.25f * n));
}

// Made-up results of a calculation in a building's calculation block.
inline void DarResultados(Edificio& e, float k = 1.0f) {
  BaseCalculo& b = e.AsegurarCalculo()->Base();
  b.EmisionesTotales = 25.5f * k;
  b.DemandaACSAnual = 15.25f * k;
  b.DemandaCalefaccion[0] = 30 * k;
  b.DemandaRefrigeracion[0] = 10 * k;
  b.DemandaACS[0] = 15.25f * k;
  b.LetraDemandaCalefaccion = "C";
  b.LetraDemandaRefrigeracion = "B";
  b.LetraEmisionesCalefaccion = "D";
  b.LetraEmisionesRefrigeracion = "( - )";
  b.LetraEmisionesACS = "E";
  b.LetraEPriNoRCalefaccion = "D";
  b.LetraEPriNoRRefrigeracion = "A";
  b.LetraEPriNoRACS = "F";
  b.LetraEmisionesTotales = "D";
  b.LetraEPriNoRTotales = "E";
  for (int f = 0; f < 6; ++f)
    for (std::size_t i = 0; i < 12; ++i) b.LimitesEscala(f)[i] = k * (10.0f * static_cast<float>(f + 1) + static_cast<float>(i));
}

// The yearly sums a calculation leaves in an installation (kWh).
struct Sumas {
  float consumoACS = 0, produccionACS = 0, consumoCal = 0, produccionCal = 0, consumoRef = 0, produccionRef = 0;
  float consumoACS2 = 0, produccionACS2 = 0, consumoCal2 = 0, produccionCal2 = 0, consumoTotal = 0,
        produccionTotal = 0;
  // The heat its generators took from their surroundings, as the run books it.
  float ambienteACS = 0, ambienteCal = 0;
};
inline void PonerSumas(Instalaciones& i, const Sumas& s) {
  instal::ConsumoACS(i) = s.consumoACS;
  instal::ProduccionACS(i) = s.produccionACS;
  instal::ConsumoCalefaccion(i) = s.consumoCal;
  instal::ProduccionCalefaccion(i) = s.produccionCal;
  instal::ConsumoRefrigeracion(i) = s.consumoRef;
  instal::ProduccionRefrigeracion(i) = s.produccionRef;
  instal::ConsumoACS2(i) = s.consumoACS2;
  instal::ProduccionACS2(i) = s.produccionACS2;
  instal::ConsumoCalefaccion2(i) = s.consumoCal2;
  instal::ProduccionCalefaccion2(i) = s.produccionCal2;
  instal::ConsumoTotal(i) = s.consumoTotal;
  instal::ProduccionTotal(i) = s.produccionTotal;
  i.MedioAmbienteACS = s.ambienteACS;
  i.MedioAmbienteCalefaccion = s.ambienteCal;
}

// A system of one installation added to a building; its installation.
inline Instalaciones& AnadirSistema(Edificio& e, const std::string& servicio, const Instalaciones& r,
                                    const std::string& nombre = "S") {
  auto* s = new SistemaResidencial(nombre, 100, 100, 100, servicio);
  s->AnadirInstalaciones(r);
  e.AnadirSistemaResidencial(s);
  return *s->GetInstalaciones(0);
}

// The names of an element's descendants, depth first (the element itself excluded).
inline void Descendientes(XMLNode e, std::vector<std::string>& nombres) {
  for (int i = 0; i < e.nChildNode(); ++i) {
    nombres.push_back(e.getChildNode(i).getName());
    Descendientes(e.getChildNode(i), nombres);
  }
}

}  // namespace prueba_escritor
