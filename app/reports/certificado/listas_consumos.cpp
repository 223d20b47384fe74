// The consumption list by system, service and energy carrier.

#include "app/engine/resultados/aporte_solar.h"
#include "app/entry/funbas.h"
#include "app/model/modelo.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/certificado/listas_interno.h"
#include "app/reports/certificado/listas_sistemas.h"

using sistemas::Leer;

namespace {

constexpr const char* kMedioAmbiente = "MEDIOAMBIENTE";
constexpr float Instalaciones::*kAmbienteCal = &Instalaciones::MedioAmbienteCalefaccion;
constexpr float Instalaciones::*kAmbienteACS = &Instalaciones::MedioAmbienteACS;

std::string Vector(const std::string& combustible) { return TextoHTML(FunBas->EtiquetaCombustible(combustible)); }

// The rows of one system's first installation.
class FilasSistema {
 public:
  FilasSistema(std::vector<CONSUMO>& lista, const Instalaciones& i) : lista_(lista), i_(i) {}

  // The name of the next rows: "(n x) " + the generator word.
  void Nombre(std::string_view palabra) { nombre_ = listas::Etiqueta(i_.NEquipos, palabra); }
  void Fila(const char* servicio, const std::string& vector, long double valor) {
    lista_.emplace_back(nombre_, vector, servicio, listas::Fijo(valor, 5, 0));
  }
  // Final energy of a service in the carrier of fuel `combustible`.
  void Final(const char* servicio, const std::string& combustible, sistemas::Suma consumo) {
    Fila(servicio, Vector(combustible), Leer(i_, consumo));
  }
  // The heat the unit took from its surroundings, as the run booked it
  // (never below 0).
  void Ambiente(const char* servicio, float Instalaciones::*ambiente) { Fila(servicio, kMedioAmbiente, i_.*ambiente); }
  // A seasonal unit above 1 takes ambient heat whatever its fuel.
  void AmbienteEstacional(const char* servicio, float Instalaciones::*ambiente) {
    if (i_.RendCalorEst > 1.0f) Ambiente(servicio, ambiente);
  }

 private:
  std::vector<CONSUMO>& lista_;
  const Instalaciones& i_;
  std::string nombre_;
};

using namespace sistemas;

void FilasACSCalefaccion(FilasSistema& f, const Instalaciones& i) {
  const std::string& sel = i.Seleccion;
  if (sel == "1 Caldera" || sel == "1 Caldera Mixta") {
    f.Nombre(sel.substr(2));
    f.Final("CAL", CombustibleCaldera1(i), ConsumoCal1);
    f.Final("ACS", CombustibleCaldera1(i), ConsumoACS1);
  } else if (sel == "1 BC aire-agua" || sel == "1 BC aire-agua + 1 Caldera") {
    f.Nombre("BC aire-agua");
    f.Final("CAL", "Electricidad", ConsumoCal1);
    f.Final("ACS", "Electricidad", ConsumoACS1);
    f.Ambiente("CAL", kAmbienteCal);
    f.Ambiente("ACS", kAmbienteACS);
    if (sel == "1 BC aire-agua + 1 Caldera") {
      f.Nombre("Caldera");
      f.Final("CAL", CombustibleCaldera2(i), ConsumoCal2);
      f.Final("ACS", CombustibleCaldera2(i), ConsumoACS2);
    }
  } else if (sel == "Rend. estacional (agua)") {
    f.Nombre(sel);
    f.Final("CAL", i.CombEst, ConsumoCal1);
    f.Final("ACS", i.CombEst, ConsumoACS1);
    f.AmbienteEstacional("CAL", kAmbienteCal);
    f.AmbienteEstacional("ACS", kAmbienteACS);
  }
}

void FilasCalefaccion(FilasSistema& f, const Instalaciones& i) {
  const std::string& sel = i.Seleccion;
  if (sel == "Radiadores eléctricos") {
    f.Nombre(sel);
    f.Final("CAL", "Electricidad", ConsumoCal1);
  } else if (sel == "Rend. estacional (agua)" || sel == "Rend. estacional (refrigerante)" ||
             sel == "Rend. estacional") {
    f.Nombre(sel == "Rend. estacional (agua)" ? sel : std::string("Rend. estacional"));
    f.Final("CAL", i.CombEst, ConsumoCal1);
    f.AmbienteEstacional("CAL", kAmbienteCal);
  } else if (sel == "1 Caldera") {
    f.Nombre("Caldera");
    f.Final("CAL", CombustibleCaldera1(i), ConsumoCal1);
  } else if (sel == "1 BC aire-agua" || sel == "1 BC aire-agua + 1 Caldera") {
    f.Nombre("BC aire-agua");
    f.Final("CAL", "Electricidad", ConsumoCal1);
    f.Ambiente("CAL", kAmbienteCal);
    if (sel == "1 BC aire-agua + 1 Caldera") {
      f.Nombre("Caldera");
      f.Final("CAL", CombustibleCaldera2(i), ConsumoCal2);
    }
  }
}

void FilasCalefaccionRefrigeracion(FilasSistema& f, const Instalaciones& i) {
  const std::string& sel = i.Seleccion;
  if (EsUnidadAire(sel) || sel == "1 BC aire-agua") {
    f.Nombre(sel == "1 BC aire-agua" ? std::string("BC aire-agua") : sel);
    f.Final("CAL", "Electricidad", ConsumoCal1);
    f.Ambiente("CAL", kAmbienteCal);
    f.Final("REF", "Electricidad", ConsumoRef);
  } else if (sel == "Rend. estacional (agua)" || sel == "Rend. estacional (refrigerante)") {
    f.Nombre(sel);
    f.Final("CAL", i.CombEst, ConsumoCal1);
    f.AmbienteEstacional("CAL", kAmbienteCal);
    f.Final("REF", i.CombEst, ConsumoRef);
  }
}

void FilasRefrigeracion(FilasSistema& f, const Instalaciones& i) {
  const std::string& sel = i.Seleccion;
  if (EsUnidadAire(sel) || sel == "Enfriadora agua cond.aire" || sel == "1 BC aire-agua") {
    f.Nombre(sel == "1 BC aire-agua" ? std::string("BC aire-agua") : sel);
    f.Final("REF", "Electricidad", ConsumoRef);
  } else if (sel == "Rend. estacional (agua)" || sel == "Rend. estacional (refrigerante)") {
    f.Nombre(sel);
    f.Final("REF", i.CombEst, ConsumoRef);
  }
}

void FilasACS(FilasSistema& f, const Instalaciones& i) {
  const std::string& sel = i.Seleccion;
  if (sel == "1 Caldera" || sel == "1 Calentador") {
    f.Nombre(sel.substr(2));
    f.Final("ACS", CombustibleCaldera1(i), ConsumoACS1);
  } else if (sel == "1 BC aire-agua dedicada" || sel == "1 BC aire-agua" || sel == "1 BC aire-agua + 1 Caldera") {
    f.Nombre(sel == "1 BC aire-agua dedicada" ? "BC aire-agua dedicada" : "BC aire-agua");
    f.Final("ACS", "Electricidad", ConsumoACS1);
    f.Ambiente("ACS", kAmbienteACS);
    if (sel == "1 BC aire-agua + 1 Caldera") {
      f.Nombre("Caldera");
      f.Final("ACS", CombustibleCaldera2(i), ConsumoACS2);
    }
  } else if (sel == "1 Termo electrico" || sel == "1 Interacumulador electrico") {
    f.Nombre(sel.substr(2));
    f.Final("ACS", "Electricidad", ConsumoACS1);
  }
}

}  // namespace

void ImpresorCertificado::RellenarListaProducciones(VORDA_TO_MODELOCERTIFICADO& modelo, std::string) {
  const Edificio& e = listas::EdificioActivo();
  const long double area = listas::PrimerRecinto(e).Suelo_habitable_m2;
  const BaseCalculo b = listas::BloqueConResultados(e);
  const DatosGenerales d = e.GetDatosGenerales();
  auto& lista = modelo.ListaConsumos;
  lista.clear();
  // The solar-thermal contribution is a building total: it is listed once,
  // after the rows of the first hot-water system.
  bool solarListada = false;
  // A share typed without collectors is the field's energy, and is said so.
  const bool tecleada = aporte_solar::Declarado(e);

  PrimerasInstalaciones(e, [&](const std::string& servicio, const Instalaciones& i) {
    FilasSistema f(lista, i);
    bool aguaCaliente = false;
    if (servicio == "ACS+Calefaccion") {
      FilasACSCalefaccion(f, i);
      aguaCaliente = true;
    } else if (servicio == "Calefaccion") {
      FilasCalefaccion(f, i);
    } else if (servicio == "Calefaccion+Refrigeracion") {
      FilasCalefaccionRefrigeracion(f, i);
    } else if (servicio == "Refrigeracion") {
      FilasRefrigeracion(f, i);
    } else if (servicio == "ACS") {
      FilasACS(f, i);
      aguaCaliente = true;
    }
    if (aguaCaliente && (d.N_colec_term > 0 || tecleada) && !solarListada) {
      float solar = 0.0f;
      for (std::size_t m = 1; m <= 12; ++m)
        solar = static_cast<float>(static_cast<long double>(solar) + b.EnergiaCaptadaSolar[m] -
                                   b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m]);
      lista.emplace_back(std::string("Inst. solar térmica") + aporte_solar::TextoDeclarado(e), kMedioAmbiente, "ACS",
                         listas::Fijo(solar, 5, 0));
      solarListada = true;
    }
  });

  // Substitute systems, in the order hot water, heating, cooling: the
  // final energy of the year that the default equipment supplied (the block
  // keeps it per m2 of the first zone).
  if (d.Equipos_Defecto == "SI") {
    const bool residencial = d.PerfilUso < 3;
    struct Sustituto {
      const char* vector;
      const char* servicio;
      float porArea;
    };
    const Sustituto sustitutos[] = {
        {residencial ? "GASNATURAL" : "ELECTRICIDAD", "ACS", b.DefectoACS[0]},
        {residencial ? "GASNATURAL" : "GASOLEO_C", "CAL", b.DefectoCalefaccion[0]},
        {"ELECTRICIDAD", "REF", b.DefectoRefrigeracion[0]},
    };
    for (const Sustituto& s : sustitutos)
      if (s.porArea != 0.0f)
        lista.emplace_back("Sistema sustitución", s.vector, s.servicio, listas::Fijo(area * s.porArea, 5, 0));
  }

  if (d.TipoVentilacion2 == "Mecanica")
    lista.emplace_back("EQUIPO EXCLUSIVO VENTILACIÓN", "ELECTRICIDAD", "VEN",
                       listas::Fijo(area * b.EFinalVentilacion[0], 5, 0));
}
