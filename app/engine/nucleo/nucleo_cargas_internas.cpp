// Internal loads of a run: the residential table of hourly loads, the
// hourly series built from the building's schedules and calendar, their
// time lag, and version 2 of the variant's work file.

#include <memory>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_desfase.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/engine/nucleo/nucleo_interno.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

namespace motor {

void AplicarDesfase(float* x, float f) {
  constexpr int n = 8760;
  // Every term uses the values before the lag.
  std::array<float, n + 1> antes;
  std::copy(x, x + n + 1, antes.begin());
  const double resto = (1.0 - static_cast<double>(f)) * 0.01;
  for (int h = 1; h <= n; ++h) {
    double s = 0.0;
    for (int k = 0; k < static_cast<int>(kPesosDesfase.size()); ++k) {
      const int w = kPesosDesfase[static_cast<std::size_t>(k)];
      if (w == 0) continue;
      int j = h - k;
      if (j <= 0) j += n;
      s += static_cast<double>(w) * antes[static_cast<std::size_t>(j)];
    }
    x[h] = static_cast<float>(static_cast<double>(f) * antes[static_cast<std::size_t>(h)] + resto * s);
  }
}

}  // namespace motor

void calculo::LeerCargasInternas() {
  const std::filesystem::path ruta = motor::RutaLecturaDatos("\\database\\NuevoUsoControl.xml");
  const XMLNode raiz = motor::AbrirTabla(ruta, "CargaInternaVORDA4.0");
  const std::string tabla = "La tabla de cargas internas " + motor::TextoRuta(ruta);
  if (raiz.nChildNode() < 8760)
    motor::Interrumpir(tabla + " está incompleta: tiene " + motor::TextoEntero(raiz.nChildNode()) +
                       " horas y el año tiene 8760.");

  static constexpr const char* kAtributos[6] = {"QOCUPSR", "QILUR", "QEQR", "NRR", "TCR", "TRR"};
  SerieCalculo* destino[6] = {&QOCUPSh, &QILUh, &QEQh, &NRR, &TCR, &TRR};
  constexpr std::size_t n = kElementosHorarios;
  // Read whole first: a table that lacks a value changes nothing.
  std::unique_ptr<float[]> leido(new float[6 * n]);
  motor::LectorNumeros lector;
  for (int h = 1; h <= 8760; ++h) {
    const XMLNode hora = raiz.getChildNode(h - 1);
    for (std::size_t a = 0; a < 6; ++a) {
      const char* texto = hora.getAttribute(kAtributos[a]);
      if (texto == nullptr)
        motor::Interrumpir(tabla + " no es válida: a la hora " + motor::TextoEntero(h) + " le falta el valor " +
                           kAtributos[a] + ".");
      leido[a * n + static_cast<std::size_t>(h)] = lector.TextoANumero(texto);
    }
  }
  for (std::size_t a = 0; a < 6; ++a) std::copy(&leido[a * n + 1], &leido[a * n + n], destino[a]->begin() + 1);
}

void calculo::PrepararCargasInternas() {
  constexpr std::size_t n = kElementosHorarios;
  const std::filesystem::path fichero = motor::RutaFicheroTrabajo(edificio);

  // 1. Version 1 of the work file: the three values the file only keeps, and
  // the envelope responses to be lagged.
  std::vector<float> propios(3 * n, 0.0f);
  float* fie = propios.data();
  float* tcie = propios.data() + n;
  float* radh = propios.data() + 2 * n;
  motor::DestinosTrabajo destinos = {{"FIE", fie}, {"TCIE", tcie}, {"RADH", radh}};
  const motor::DestinosTrabajo respuestas = motor::RespuestasTrabajo(*this);
  destinos.insert(destinos.end(), respuestas.begin(), respuestas.end());
  motor::LeerFicheroTrabajo(fichero, destinos);

  // 2. The building's schedules and calendar.
  const DatosGenerales dg = edificio->GetDatosGenerales();
  const Localizacion loc = edificio->GetLocalizacion();
  const bool terciario = dg.PerfilUso >= 3;
  const bool ventilacionUTA = dg.ManejoVentilacion == "UTAprimario_a_unid_terminales" ||
                              dg.ManejoVentilacion == "UTAprimario_Ventilacion_indep." ||
                              dg.ManejoVentilacion == "UTA";
  const bool sondaCO2 =
      dg.TipoCO2 == "Proporcional al nº personas (sonda CO2)" || dg.TipoCO2 == "SondaCO2 con freecooling";
  const bool ventilacionPorOcupacion = terciario && ventilacionUTA && sondaCO2;
  const bool ventanasAbiertasDeNoche = !terciario && dg.ManejoVentanas2 == "Abiertas";
  auto escalado = [terciario](float valor, float maximo) {
    return terciario ? static_cast<float>(static_cast<double>(valor) * 0.01 * maximo) : valor;
  };

  // 3. Hourly schedules.
  int h = 0;
  for (int d = 1; d <= 365; ++d) {
    const int v = dg.TipoDia[static_cast<std::size_t>(d)];
    for (int t = 1; t <= 24; ++t) {
      ++h;
      const int m = FunBas->MesDeHora(static_cast<float>(h));
      if (v >= 1 && v <= 9) {
        const int tipo = v - 1;
        auto valor = [&](int grupo) { return dg.Perfil(grupo, tipo)[static_cast<std::size_t>(t)]; };
        const float c1 = valor(0);
        QOCUPSh[h] = escalado(c1, dg.Sensibleocupantes);
        QOCUPLh[h] = escalado(valor(1), dg.Latenteocupantes);
        QILUh[h] = escalado(valor(2), dg.Iluminacion);
        QEQh[h] = escalado(valor(3), dg.Equipos);
        TCR[h] = valor(4);
        TRR[h] = valor(5);
        // With a CO2 probe the outdoor air follows the occupancy percentage.
        NRR[h] = ventilacionPorOcupacion ? c1 : valor(6);
        CCACh[h] = valor(7);
      } else if (v == 0) {
        QOCUPSh[h] = QOCUPLh[h] = QILUh[h] = QEQh[h] = 0.0f;
        NRR[h] = TCR[h] = TRR[h] = CCACh[h] = 0.0f;
      } else {
        // A day-type code the schedules do not have: the hour keeps the
        // residential table's values; the two series that table has no
        // column for start from 0, not from an earlier run.
        QOCUPLh[h] = 0.0f;
        CCACh[h] = 0.0f;
      }
      if (ventanasAbiertasDeNoche && loc.mesmin <= m && m <= loc.mesmax && t <= 7) NRR[h] = 400.0f;
      const std::string& accion = dg.AccionMes[static_cast<std::size_t>(m)];
      if (accion == "Sólo Cale") {
        TRR[h] = 0.0f;
      } else if (accion == "Sólo Refri") {
        TCR[h] = 0.0f;
      } else if (accion == "Nada") {
        TCR[h] = 0.0f;
        TRR[h] = 0.0f;
      }
    }
  }

  // 4. Loads before their lag.
  QOCUPShT = QOCUPSh;
  QILUhT = QILUh;
  QEQhT = QEQh;

  // 5. Time lag.
  const std::pair<SerieCalculo*, float> desfases[] = {
      {&MLIGEROS, 0.54f}, {&MLIGEROSE, 0.54f}, {&MLIGEROE, 0.54f}, {&MLIGEROSO, 0.54f}, {&MLIGEROO, 0.54f},
      {&MLIGERON, 0.54f}, {&CLIGEROH, 0.4f},   {&CLIGEROS, 0.4f},  {&CLIGEROSE, 0.4f},  {&CLIGEROE, 0.4f},
      {&CLIGEROSO, 0.4f}, {&CLIGEROO, 0.4f},   {&CLIGERON, 0.4f},  {&SUELOEXT, 0.54f},  {&COND, 0.67f},
      {&QOCUPSh, 0.4f},   {&QILUh, 0.2f},      {&QEQh, 0.9f}};
  for (const auto& [serie, f] : desfases) motor::AplicarDesfase(serie->data(), f);

  // 6. Version 2 of the work file.
  motor::EscribirFicheroTrabajo(fichero, motor::kAtributosVersion2, motor::FuentesTrabajoDe(*this, fie, tcie, radh));
}
