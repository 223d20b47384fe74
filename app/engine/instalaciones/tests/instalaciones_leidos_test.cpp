// The fields of an installation whose 0 the rule book takes as "none" where
// the calculation does not read them: for every service but the one of
// three, every generator kind and every distribution of the book's lists,
// with radiators and with fan coils, an installation with every field given
// is run for a few hours, then again with one field at 0. The book asks for
// the field exactly where the 0 changes what the hours give (schemes the
// calculation refuses aside).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/instalaciones/tests/instalaciones_prueba.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"

namespace {

using prueba_instalaciones::Entorno;

// The store, the supply temperatures, the pumps, the fans and the generators' efficiencies.
const char* const kCampos[] = {"Volumen", "LD_deposito", "TaltaD", "TbajaD", "TimpCalor", "RendSBZ", "RendGEN1", "RendGEN2", "RendDEP", "RendINT", "RendRET", "RendCalor1", "RendCalor2", "RendCalorEst", "SCOP", "rendVent", "TimpFrio"};

const rangos::Campo<Instalaciones>& CampoDe(const char* hoja) {
  for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion())
    if (c.hoja == std::string(hoja)) return c;
  ADD_FAILURE() << hoja;
  return rangos::CamposInstalacion().front();
}

// Every field given: what a new installation of the kind gets where the book
// has it, powers, flows and curves that follow the temperatures.
Instalaciones Completa(const std::string& servicio, const std::string& tipo, const std::string& distribucion,
                       const std::string& emisor) {
  Instalaciones i;
  i.Seleccion = tipo;
  i.TipoInstalacionesG = tipo == "1 Calentador" ? "Individual/Vivienda" : "Centralizada/Bloque";
  i.Distribucion = i.Distribucion2 = distribucion;
  i.Alimentacion = i.Alimentacion4 = "Alimentación agua red";
  i.Retorno = "Sin retorno";
  i.Emisor = emisor;
  i.ConsumoEmisor = "Añadir consumo ventilador interior";
  i.CaudalVent = 2000.0f;
  i.SaltoPVent = 125.0f;
  i.TipoGenerador1 = i.TipoGenerador2 = "Condensacion";
  i.CombCalor1 = i.CombCalor2 = "GasNatural";
  i.CombEst = "Electricidad";
  i.TipoBC1 = "Monoblock";
  i.NEquipos = i.NEmisores = 1;
  i.EControlTe = -50.0f;
  i.QcalorCaldera1 = i.QcalorCaldera2 = 30.0f;
  i.QcalorBC1 = 20.0f;
  i.WeCalor1 = 7.0f;
  i.QApoyoTermo = i.QApoyoEquipo = 2.0f;
  i.UA_deposito = 2.0f;
  i.AintermbD = i.AintermbD2 = 1.0f;
  i.EfiIntercamb = 75.0f;
  i.TimpACS = 60.0f;
  for (float Instalaciones::*caudal : {&Instalaciones::CaudalSBZ, &Instalaciones::CaudalGEN1, &Instalaciones::CaudalGEN2,
                                       &Instalaciones::CaudalDEP, &Instalaciones::CaudalINT, &Instalaciones::CaudalRET})
    i.*caudal = 1000.0f;
  for (float Instalaciones::*altura : {&Instalaciones::PSBZ, &Instalaciones::PGEN1, &Instalaciones::PGEN2,
                                       &Instalaciones::PDEP, &Instalaciones::PINT, &Instalaciones::PRET})
    i.*altura = 2.0f;
  i.controlSBZ = i.controlGEN1 = i.controlGEN2 = i.controlDEP = i.controlINT = i.controlRET = "Cte";
  // A heat pump's capacity and input, and a boiler's efficiency, change with
  // the water's temperature.
  i.TeCambio = -50.0f;
  i.aaQ0 = 0.7f;
  i.aaQ1 = 0.005f;
  i.baQ0 = 0.8f;
  i.baQ1 = 0.004f;
  i.cQ1 = 1.0f;
  // Cooling: an air unit's sensible, total and input factors, a water
  // unit's capacity following the water's temperature.
  i.eR0 = 1.0f;
  i.aR0 = 0.8f;
  i.aR1 = 0.01f;
  i.bR0 = 1.0f;
  i.bR1 = -0.01f;
  i.cR1 = 1.0f;
  i.cC0 = 1.0f;
  i.gC0 = 1.1f;
  i.gC1 = -0.002f;
  for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion())
    if (c.real != nullptr)
      if (const std::optional<rangos::ValorNuevo> v = rangos::ValorNuevoEnInstalacion(servicio, i, c.hoja))
        i.*c.real = v->valor;
  return i;
}

// What twelve hours leave behind, with the generator's heat pump below and
// above its switch temperature: hot water and heating in the first two,
// heating alone in the next seven (the store hot), cooling alone in the last
// three. The hour's series, the installation's sums and its pumps' energy.
std::string Horas(const std::string& servicio, const Instalaciones& dada) {
  std::ostringstream o;
  for (float cambio : {-50.0f, 50.0f}) {
    Instalaciones i = dada;
    i.EControlTe = cambio;
    Entorno e;
    Instalaciones& inst = e.Sistema(servicio, i);
    e.c->LitrosACSDia = 400.0f;
    // A warm room, whose cooling coil takes out some moisture.
    for (int hora = 1; hora <= 12; ++hora) {
      e.Zona().TempSecaLocal[hora] = 26.0f;
      e.Zona().HumedadEspecificaLocal[hora] = 0.009f;
    }
    for (int hora = 1; hora <= 12; ++hora) {
      e.c->CCACh[hora] = hora <= 2 ? 30.0f : 0.0f;
      const float LA = hora <= 2 ? 6.0f : 0.0f, LH = hora <= 9 ? 8.0f : 0.0f, LR = hora > 9 ? 8.0f : 0.0f;
      float noACS = 0, noCal = 0, noRef = 0;
      XMLNode item = e.Item();
      // A run the calculation stops (a store without volume) reads the field too.
      try {
        e.c->SimularInstalacionHora(e.c->THE[hora], 18.0f, 21.0f, e.c->TSE[hora], inst, servicio, LA, LH, LR,
                                    &noACS, &noCal, &noRef, hora, item, 0);
      } catch (const std::exception& x) {
        o << "interrumpido: " << x.what();
        for (const std::string& m : e.host.Textos()) o << " " << m;
        break;
      }
      char* texto = item.createXMLString(0);
      o << noACS << " " << noCal << " " << noRef << " " << (texto ? texto : "");
      free(texto);
      for (int serie = instal::ConsumoBombasACSHora; serie <= instal::PerdidaDepositoSolarHora; ++serie)
        o << " " << e.Serie(static_cast<instal::SalidaInstalacion>(serie), hora);
      o << "\n";
    }
    for (float v : inst.EnergiaGenerador) o << v << " ";
    for (float v : inst.SumasInstalacion) o << v << " ";
    o << inst.ConsumoBombaSBZ << " " << inst.ConsumoBombaGEN1 << " " << inst.ConsumoBombaGEN2 << " "
      << inst.ConsumoBombaDEP << " " << inst.ConsumoBombaINT << " " << inst.ConsumoBombaRET << " "
      << e.host.Textos().size() << "\n";
  }
  return o.str();
}

TEST(CamposLeidos, ElLibroPideLoQueElCalculoLee) {
  const rangos::Opcion* tipos = rangos::OpcionDeHoja("Seleccion");
  const rangos::Opcion* distribuciones = rangos::OpcionDeHoja("Distribucion");
  const rangos::Opcion* distribuciones2 = rangos::OpcionDeHoja("Distribucion2");
  ASSERT_NE(tipos, nullptr);
  ASSERT_NE(distribuciones, nullptr);
  ASSERT_NE(distribuciones2, nullptr);
  std::vector<std::string> todas(distribuciones->lista.begin(), distribuciones->lista.end());
  for (const auto& d : distribuciones2->lista)
    if (std::find(todas.begin(), todas.end(), d) == todas.end()) todas.push_back(d);
  int leidos = 0, sinLeer = 0;
  std::set<std::string> distintos;
  for (const char* servicio : {"ACS", "ACS+Calefaccion", "Calefaccion", "Calefaccion+Refrigeracion", "Refrigeracion"}) {
    for (const auto& tipo : tipos->lista) {
      for (const std::string& distribucion : todas) {
       for (const char* emisor : {"Radiadores", "Fancoil"}) {
        const Instalaciones base = Completa(servicio, tipo, distribucion, emisor);
        // What the calculation refuses is not run.
        if (!instal::FaltasEsquema(servicio, base).empty()) continue;
        const std::string antes = Horas(servicio, base);
        for (const char* hoja : kCampos) {
          const rangos::Campo<Instalaciones>& c = CampoDe(hoja);
          Instalaciones cero = base;
          cero.*c.real = 0.0f;
          const bool lee = Horas(servicio, cero) != antes;
          (lee ? leidos : sinLeer) += 1;
          if (lee != rangos::PedidoEnInstalacion(servicio, cero, hoja))
            distintos.insert(std::string(hoja) + (lee ? " leído sin pedir: " : " pedido sin leer: ") + servicio +
                             " «" + std::string(tipo) + "» «" + distribucion + "» «" + emisor + "»");
        }
       }
      }
    }
  }
  std::ostringstream d;
  for (const std::string& x : distintos) d << x << "\n";
  EXPECT_TRUE(distintos.empty()) << distintos.size() << ":\n" << d.str();
  // Stores and heat pumps among them, and kinds that read none of these.
  EXPECT_GT(leidos, 20);
  EXPECT_GT(sinLeer, 20);
}

}  // namespace
