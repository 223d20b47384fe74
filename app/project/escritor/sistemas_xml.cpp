// The systems section of the base building: its installations as a flat
// list of generators, solar generators, secondary systems, pumps and fans
// and hot-water stores, in the vocabulary of the certificate exchange file.
// Every value is element text with a decimal point.

#include <array>
#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/resultados/aporte_solar.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/model/modelo.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/textos.h"
#include "platform/rtl/numeros.h"

namespace {

using namespace escritura;

// The five services that get numbers and names; any other text gets neither.
enum Servicio { kAcsCal, kCal, kCalRef, kRef, kAcs, kNinguno };

Servicio ServicioDe(const std::string& s) {
  if (s == "ACS+Calefaccion") return kAcsCal;
  if (s == "Calefaccion") return kCal;
  if (s == "Calefaccion+Refrigeracion") return kCalRef;
  if (s == "Refrigeracion") return kRef;
  if (s == "ACS") return kAcs;
  return kNinguno;
}

constexpr std::array<const char*, 5> kPrefijos = {"ACSCAL-", "CAL-", "CALREF-", "REF-", "ACS-"};

// The systems of the building with their first installation; the numbers of
// a pass count the systems of each service met so far.
struct Paso {
  std::array<int, 5> n{};
  // Raises the service's counter and gives its base name ("CAL-2"); empty for
  // a service without number.
  std::string Nombre(Servicio s) {
    if (s == kNinguno) return {};
    return kPrefijos[s] + std::to_string(++n[s]);
  }
};

// Two-decimal text; an undefined value is written as 0.
std::string F(double v) { return DosDecimales(std::isfinite(v) ? v : 0.0); }
// a / b, or "0.00" when b is exactly 0.
std::string Ratio(double a, double b) { return b == 0 ? "0.00" : F(a / b); }
// Yearly consumption: two decimals, a point, never an exponent.
std::string Consumo(double v) {
  const auto f = static_cast<float>(v);
  return ComaAPunto(rtl::NumeroATextoComa(std::isfinite(f) ? f : 0.0f, 2));
}

XMLNode Registro(XMLNode sistemas, const char* elemento, const std::string& nombre) {
  XMLNode r = Hijo(sistemas, elemento);
  Hijo(r, "Id");
  HojaTexto(r, "Nombre", nombre);
  return r;
}

struct Generador {
  std::string nombre;
  std::string multiplicador;
  std::string tipo;
  std::string servicio;
  std::string potencia;
  std::string nominal;
  std::string estacional;
  std::string vector;
};

void Escribir(XMLNode sistemas, const Generador& g) {
  XMLNode r = Registro(sistemas, "Generador", g.nombre);
  HojaTexto(r, "Multiplicador", g.multiplicador);
  HojaTexto(r, "Tipo", g.tipo);
  HojaTexto(r, "Servicio", g.servicio);
  HojaTexto(r, "PotenciaNominal", g.potencia);
  HojaTexto(r, "RendimientoNominal", g.nominal);
  HojaTexto(r, "RendimientoEstacional", g.estacional);
  HojaTexto(r, "VectorEnergetico", g.vector);
}

std::string Caldera(const std::string& tipo) {
  if (tipo == "Biomasa") return "CalderaBiomasa";
  if (tipo == "Baja temperatura") return "CalderaBajaTemperatura";
  if (tipo == "Condensacion") return "CalderaCondensacion";
  if (tipo == "Convencional") return "CalderaConvencional";
  return {};
}

bool Es(const std::string& s, std::initializer_list<const char*> textos) { return instal::Es(s, textos); }

const std::string kElectricidad = VectorEnergeticoDeCombustible("Electricidad");

// The yearly sums of the last calculation (kWh).
struct Sumas {
  double consumoCal, produccionCal, consumoRef, produccionRef, consumoTotal, produccionTotal;
};

Sumas SumasDe(Instalaciones& i) {
  return {instal::ConsumoCalefaccion(i),   instal::ProduccionCalefaccion(i), instal::ConsumoRefrigeracion(i),
          instal::ProduccionRefrigeracion(i), instal::ConsumoTotal(i),          instal::ProduccionTotal(i)};
}

// --- Generators by service ------------------------------------------------------------

struct Filas {
  XMLNode sistemas;
  std::string base;  // "CAL-1"
  Instalaciones& i;
  Sumas s;
  std::string equipos;

  // Seasonal ratio of the whole installation: over a positive consumption,
  // or over any consumption that is not zero.
  std::string EstacionalPositivo() const {
    return s.consumoTotal > 0 ? F(s.produccionTotal / s.consumoTotal) : "0.00";
  }
  std::string EstacionalNoCero() const { return Ratio(s.produccionTotal, s.consumoTotal); }
  // The fuel of the first and of the second boiler (the kind of the first
  // decides both, as the calculation does).
  std::string Combustible1() const { return i.TipoGenerador1 == "Biomasa" ? i.CombCalorBio1 : i.CombCalor1; }
  std::string Combustible2() const { return i.TipoGenerador1 == "Biomasa" ? i.CombCalorBio2 : i.CombCalor2; }

  Generador Caldera1(const char* servicio, const std::string& estacional) const {
    return {base + ":GEN1",  equipos,          Caldera(i.TipoGenerador1), servicio, F(i.QcalorCaldera1),
            F(i.RendCalor1), estacional,       VectorEnergeticoDeCombustible(Combustible1())};
  }
  Generador Caldera2(const char* servicio, const std::string& estacional) const {
    return {base + ":GEN2",  equipos,          Caldera(i.TipoGenerador2), servicio, F(i.QcalorCaldera2),
            F(i.RendCalor2), estacional,       VectorEnergeticoDeCombustible(Combustible2())};
  }
  Generador BombaCalor(const char* servicio, const std::string& estacional) const {
    return {base + ":GEN1", equipos, "ExpansionDirectaAireAgua", servicio, F(i.WeCalor1),
            Ratio(i.QcalorBC1, i.WeCalor1), estacional, kElectricidad};
  }
  Generador Constante(const char* servicio, float nominal, const std::string& estacional) const {
    return {base + ":GEN1", equipos,    "RendimientoConstante", servicio, "0.00",
            F(nominal),     estacional, VectorEnergeticoDeCombustible(i.CombEst)};
  }
  void operator()(const Generador& g) const { Escribir(sistemas, g); }
};

void Calefaccion(const Filas& f, Servicio servicio) {
  const std::string& sel = f.i.Seleccion;
  const Instalaciones& i = f.i;
  const bool mixta = servicio == kAcsCal && sel == "1 Caldera Mixta";
  if (sel == "1 Caldera" || mixta) f(f.Caldera1("CAL", f.EstacionalPositivo()));
  if (sel == "1 BC aire-agua") f(f.BombaCalor("CAL", f.EstacionalNoCero()));
  if (sel == "1 BC aire-agua + 1 Caldera") {
    f(f.BombaCalor("CAL", f.EstacionalNoCero()));
    f(f.Caldera2("CAL", f.EstacionalPositivo()));
  }
  if (servicio != kCal) return;
  if (sel == "Rend. estacional (agua)") f(f.Constante("CAL", i.RendCalorEst, F(i.RendCalorEst)));
  if (sel == "Rend. estacional (refrigerante)" || sel == "Rend. estacional")
    f(f.Constante("CAL", i.RendCalorEst,
                  f.s.consumoCal != 0 ? F(f.s.produccionCal / f.s.consumoCal) : F(i.RendCalorEst)));
  if (sel == "Radiadores eléctricos")
    f({f.base + ":GEN1", f.equipos, "CalefaccionElectrica", "CAL", F(i.RadiadorElectrico), "1.00", "1.00",
       kElectricidad});
}

bool EquipoAire(const std::string& sel) {
  return Es(sel, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                  "Caudal refrigerante variable", "1 BC aire-agua", "Rooftop"});
}

std::string TipoExpansion(const std::string& sel) {
  return sel == "1 BC aire-agua" || sel == "Enfriadora agua cond.aire" ? "ExpansionDirectaAireAgua"
                                                                       : "ExpansionDirectaAireAire";
}

Generador FrioAire(const Filas& f) {
  const Instalaciones& i = f.i;
  return {f.base + ":GEN1",  f.equipos, TipoExpansion(i.Seleccion), "REF", F(i.WeFrio1), Ratio(i.QFrioTot1, i.WeFrio1),
          Ratio(f.s.produccionRef, f.s.consumoRef), kElectricidad};
}

Generador FrioConstante(const Filas& f) {
  const Instalaciones& i = f.i;
  return f.Constante("REF", i.RendFrioEst,
                     f.s.consumoRef != 0 ? F(f.s.produccionRef / f.s.consumoRef) : F(i.RendFrioEst));
}

void CalefaccionRefrigeracion(const Filas& f) {
  const std::string& sel = f.i.Seleccion;
  const Instalaciones& i = f.i;
  if (EquipoAire(sel))
    f({f.base + ":GEN1", f.equipos, TipoExpansion(sel), "CAL", F(i.WeCalor1), Ratio(i.QcalorBC1, i.WeCalor1),
       Ratio(f.s.produccionCal, f.s.consumoCal), kElectricidad});
  if (sel == "Rend. estacional (refrigerante)" || sel == "Rend. estacional")
    f(f.Constante("CAL", i.RendCalorEst,
                  f.s.consumoCal != 0 ? F(f.s.produccionCal / f.s.consumoCal) : F(i.RendCalorEst)));
  if (sel == "Rend. estacional (agua)") f(f.Constante("CAL", i.RendCalorEst, F(i.RendCalorEst)));
  if (EquipoAire(sel)) f(FrioAire(f));
  if (sel == "Rend. estacional (agua)") f(FrioConstante(f));
}

void Refrigeracion(const Filas& f) {
  const std::string& sel = f.i.Seleccion;
  if (EquipoAire(sel) || sel == "Enfriadora agua cond.aire") f(FrioAire(f));
  if (Es(sel, {"Rend. estacional (agua)", "Rend. estacional (refrigerante)", "Rend. estacional"})) f(FrioConstante(f));
}

void AguaCaliente(const Filas& f) {
  const std::string& sel = f.i.Seleccion;
  const Instalaciones& i = f.i;
  if (sel == "1 Caldera" || sel == "1 Calentador") f(f.Caldera1("ACS", f.EstacionalPositivo()));
  if (sel == "1 BC aire-agua dedicada")
    f({f.base + ":GEN1", f.equipos, "ExpansionDirectaAireAgua", "ACS", "0.00", F(i.SCOP), F(i.SCOP), kElectricidad});
  if (sel == "1 BC aire-agua" || sel == "1 BC aire-agua + 1 Caldera")
    f(f.BombaCalor("ACS", f.EstacionalNoCero()));
  if (sel == "1 Termo electrico" || sel == "1 Interacumulador electrico")
    f({f.base + ":GEN1", f.equipos, "CalderaElectrica", "ACS", F(i.QApoyoEquipo), "1.00", "1.00", kElectricidad});
  // The second generator carries its units like every other one.
  if (sel == "1 BC aire-agua + 1 Caldera") f(f.Caldera2("ACS", f.EstacionalPositivo()));
}

// --- The section --------------------------------------------------------------------------

class Seccion {
 public:
  Seccion(Edificio& e, XMLNode vorda)
      : e_(e),
        dg_(e.GetDatosGenerales()),
        b_(e.GetCalculo() != nullptr ? e.GetCalculo()->Base() : BaseCalculo{}),
        c_(e.GetCalculo()),
        n_(e.NumSistemasResidenciales()) {
    sistemas_ = Hijo(vorda, "Sistemas");
    for (int m = 1; m <= 12; ++m) S_ += b_.RadiacionCaptadores[static_cast<std::size_t>(m)];
  }

  void Escribir() {
    const Paso generadores = Generadores();
    Apoyos(generadores);
    Solares();
    Secundarios();
    RegistroVentilacion();
    Bombas();
    BombasSolares();
    Ventiladores();
    Acumuladores();
    AcumuladorSolar();
  }

 private:
  // Calls `f(servicio, base, instalacion)` for every system of the list, each
  // with the base name of a fresh pass (systems of no known service: base
  // empty).
  template <typename F>
  Paso Recorrer(F f) {
    Paso p;
    for (int k = 0; k < n_; ++k) {
      SistemaResidencial& s = *e_.GetSistemaResidencial(k);
      if (s.NumInstalaciones() == 0) continue;  // nothing to describe
      const Servicio servicio = ServicioDe(s.GetTipoSistema());
      f(servicio, p.Nombre(servicio), *s.GetInstalaciones(0));
    }
    return p;
  }

  Paso Generadores() {
    return Recorrer([&](Servicio servicio, const std::string& base, Instalaciones& i) {
      const Filas f{sistemas_, base, i, SumasDe(i), std::to_string(i.NEquipos)};
      switch (servicio) {
        case kAcsCal:
        case kCal:
          Calefaccion(f, servicio);
          break;
        case kCalRef:
          CalefaccionRefrigeracion(f);
          break;
        case kRef:
          Refrigeracion(f);
          break;
        case kAcs:
          AguaCaliente(f);
          break;
        case kNinguno:
          break;
      }
    });
  }

  // The default systems the calculation assumed for uncovered demand.
  void Apoyos(const Paso& p) {
    if (dg_.Equipos_Defecto != "SI") return;
    auto apoyo = [&](const std::string& nombre, const char* tipo, const char* servicio, float rend,
                     const std::string& combustible) {
      ::Escribir(sistemas_, {nombre, "1", tipo, servicio, "0.00", F(rend), F(rend),
                             VectorEnergeticoDeCombustible(combustible)});
    };
    if (b_.DefectoACS[0] != 0)
      apoyo("ACS-" + std::to_string(p.n[kAcs] + p.n[kAcsCal] + 1) + ":SUS",
            dg_.PerfilUso < 3 ? "CalderaConvencional" : "CalderaElectrica", "ACS", b_.RendACS, b_.CombACS);
    if (b_.DefectoCalefaccion[0] != 0)
      apoyo("CAL-" + std::to_string(p.n[kCal] + p.n[kCalRef] + p.n[kAcsCal] + 1) + ":SUS", "CalderaConvencional",
            "CAL", b_.RendCale, b_.CombCale);
    if (b_.DefectoRefrigeracion[0] != 0)
      apoyo("REF-" + std::to_string(p.n[kRef] + p.n[kCalRef] + 1) + ":SUS", "ExpansionDirectaAireAgua", "REF",
            b_.RendRefri, b_.CombRefri);
  }

  void Solares() {
    // One collector field, however many hot-water systems use it.
    bool acs = false;
    for (int k = 0; k < n_; ++k) {
      const Servicio s = ServicioDe(e_.GetSistemaResidencial(k)->GetTipoSistema());
      acs = acs || s == kAcs || s == kAcsCal;
    }
    // A typed share is a field that delivers its heat with no collectors:
    // its power and area are 0, and it has no collector efficiency.
    const bool declarado = aporte_solar::Declarado(e_) && c_ != nullptr;
    if (acs && (S_ > 0 || declarado)) {
      XMLNode r = Registro(sistemas_, "GeneradorTermosolar", "SOLTER:CAP");
      HojaTexto(r, "Multiplicador", "1");
      HojaTexto(r, "Tipo", "Otro");
      HojaTexto(r, "Servicio", "ACS");
      HojaTexto(r, "PotenciaNominal", F(static_cast<double>(dg_.N_colec_term) * 0.7 * dg_.Sup_colec_term));
      if (S_ > 0) HojaTexto(r, "Eficiencia", F(dg_.AA_colec_term));
      HojaTexto(r, "Superficie", F(static_cast<double>(dg_.N_colec_term) * dg_.Sup_colec_term));
    }
    const double pico = static_cast<double>(dg_.PotPico_FV) + dg_.PotPico_FV2 + dg_.PotPico_FV3;
    if (pico > 0) {
      XMLNode r = Registro(sistemas_, "GeneradorElectrico", "SOLFOT:FV");
      HojaTexto(r, "Multiplicador", "1");
      HojaTexto(r, "Tipo", "Fotovoltaica");
      HojaTexto(r, "PotenciaNominal", F(pico));
      HojaTexto(r, "Eficiencia", F(0.18));
      HojaTexto(r, "Superficie", F(static_cast<double>(dg_.Super_FV) + dg_.Super_FV2 + dg_.Super_FV3));
    }
  }

  static std::string Terminal(Servicio servicio, const Instalaciones& i) {
    const std::string& sel = i.Seleccion;
    const bool fancoil = i.Emisor == "Fancoil" || i.Emisor == "Fancoil + Sist.Vent.";
    switch (servicio) {
      case kCal:
        if (Es(sel, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Rend. estacional (agua)"}))
          return fancoil ? "FanCoil" : "CalefactoAgua";
        if (sel == "Radiadores eléctricos") return "EfectoJoule";
        if (sel == "Rend. estacional") return "Otro";
        return {};
      case kAcsCal:
        if (Es(sel, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 Caldera Mixta"}))
          return fancoil ? "FanCoil" : "CalefactoAgua";
        return {};
      case kCalRef:
      case kRef:
        if (sel == "1 BC aire-agua" || (servicio == kRef && sel == "Enfriadora agua cond.aire"))
          return fancoil ? "FanCoil" : servicio == kCalRef ? "CalefactoAgua" : "Otro";
        if (sel == "Equipo de Ventana" || sel == "Rooftop") return "Autonomo";
        if (sel == "Equipo Split") return "Split";
        if (sel == "Equipo Conductos") return "AireCaudalConstante";
        if (sel == "Equipo MultiSplit") return "MultiSplit";
        if (sel == "Caudal refrigerante variable") return "VRV";
        if (sel == "Rend. estacional (refrigerante)") return "Otro";
        return {};
      default:
        return {};
    }
  }

  void Secundarios() {
    Recorrer([&](Servicio servicio, const std::string& base, Instalaciones& i) {
      if (servicio == kAcs || servicio == kNinguno) return;
      XMLNode r = Registro(sistemas_, "SistemaSecundario", base);
      HojaTexto(r, "Multiplicador", std::to_string(i.NEquipos));
      HojaTexto(r, "Tipo", Terminal(servicio, i));
      Hijo(r, "Zonas");
      HojaTexto(r, "EnfriamientoEvaporativo", "No");
      HojaTexto(r, "RecuperacionEnergia", "No");
      HojaTexto(r, "EnfriamientoGratuito", "No");
    });
  }

  void RegistroVentilacion() {
    const DatosGenerales& d = dg_;
    const std::string gratuito = d.TipoCO2 == "Coef. operacionales + freecooling" || d.TipoCO2 == "SondaCO2 con freecooling"
                                     ? "Si"
                                     : "No";
    const std::string recuperacion = d.Recuperador == "No" ? "No" : "Si";
    // The design flow the fans are rated on.
    const float caudal = basicas::CaudalDiseno(e_);
    if (d.PerfilUso >= 3) {
      // An empty typology is the intakes of the terminal units, as the reader takes it.
      const std::string manejo = d.ManejoVentilacion.empty() ? "TomaUT" : d.ManejoVentilacion;
      XMLNode r = Registro(sistemas_, "SistemaSecundario", "VENT");
      HojaTexto(r, "Multiplicador", "1");
      if (manejo == "TomaUT") {
        HojaTexto(r, "Tipo", "SoloVentilacion");
        Hijo(r, "Zonas");
        const float potencia =
            d.RendVentToma != 0 ? static_cast<float>(0.001 * d.PerdPresionToma * caudal / d.RendVentToma) : 0.0f;
        HojaTexto(r, "PotenciaVentilacion", F(potencia));
        HojaTexto(r, "CaudalImpulsion", F(caudal));
      } else {
        const bool primario = manejo == "UTAprimario_Ventilacion_indep." || manejo == "UTAprimario_a_unid_terminales";
        std::string tipo;
        if (primario) tipo = "ClimatizadoraAirePrimario";
        if (manejo == "UTA") tipo = d.ControlVent == "Variador de frecuencia" ? "AireCaudalConstante" : "AireCaudalVariable";
        HojaTexto(r, "Tipo", tipo);
        Hijo(r, "Zonas");
        HojaTexto(r, "PotenciaVentilacion", F(d.WRecuperador));
        HojaTexto(r, "CaudalImpulsion", F(primario ? caudal : manejo == "UTA" ? d.CaudalUTA : 0.0f));
      }
      HojaTexto(r, "EnfriamientoGratuito", gratuito);
      HojaTexto(r, "EnfriamientoEvaporativo", "No");
      HojaTexto(r, "RecuperacionEnergia", recuperacion);
      return;
    }
    if (d.TipoVentilacion2 != "Mecanica") return;
    XMLNode r = Registro(sistemas_, "SistemaSecundario", "VENT");
    HojaTexto(r, "Multiplicador", TextoFijo(d.NVBloqueF, 5, 0));
    HojaTexto(r, "Tipo", "SoloVentilacion");
    Hijo(r, "Zonas");
    HojaTexto(r, "PotenciaVentilacion", F(d.WRecuperador));
    HojaTexto(r, "CaudalImpulsion", F(caudal));
    HojaTexto(r, "EnfriamientoEvaporativo", "No");
    HojaTexto(r, "RecuperacionEnergia", recuperacion);
    HojaTexto(r, "EnfriamientoGratuito", "No");
  }

  float PotenciaBomba(float caudal, float altura, float rendimiento, const std::string& control) const {
    return PotenciaEspecificaBomba(c_, caudal, altura, rendimiento, control);
  }

  void Bomba(const std::string& nombre, const std::string& multiplicador, const char* servicio, float caudal,
             float potencia, double energia) {
    XMLNode r = Registro(sistemas_, "VentiladorBomba", nombre);
    HojaTexto(r, "Multiplicador", multiplicador);
    HojaTexto(r, "Tipo", "Bomba");
    HojaTexto(r, "Servicio", servicio);
    HojaTexto(r, "Caudal", F(caudal));
    HojaTexto(r, "PotenciaEspecifica", F(potencia));
    HojaTexto(r, "ConsumoAnual", Consumo(energia * 0.001));
  }

  void Bombas() {
    Recorrer([&](Servicio servicio, const std::string& base, Instalaciones& i) {
      if (servicio == kNinguno) return;
      const std::string m = std::to_string(i.NEquipos);
      auto circuito = [&](const std::string& sufijo, const char* serv, float Instalaciones::*caudal,
                          float Instalaciones::*altura, float Instalaciones::*rend,
                          std::string Instalaciones::*control, double energia) {
        Bomba(base + sufijo, m, serv, i.*caudal, PotenciaBomba(i.*caudal, i.*altura, i.*rend, i.*control), energia);
      };
      const bool combinado = servicio == kCalRef;
      static constexpr std::array<const char*, 5> kGen1 = {"ACS CAL", "CAL", "CAL", "REF", "ACS"};
      static constexpr std::array<const char*, 5> kGen2 = {"ACS CAL", "CAL", "CAL REF", "REF", "ACS"};
      static constexpr std::array<const char*, 5> kInt = {"ACS CAL", "CAL", "CAL REF", "REF", "ACS"};
      bool sbz = false;
      if (combinado && (i.ConsumoBombaSBZC > 0 || i.ConsumoBombaSBZR > 0)) {
        circuito(":SBZ", "CAL REF", &Instalaciones::CaudalSBZ, &Instalaciones::PSBZ, &Instalaciones::RendSBZ,
                 &Instalaciones::controlSBZ, static_cast<double>(i.ConsumoBombaSBZC) + i.ConsumoBombaSBZR);
        sbz = true;
      }
      if (!sbz && i.ConsumoBombaSBZ > 0)
        circuito(":BSBZ", servicio == kRef ? "REF" : "CAL", &Instalaciones::CaudalSBZ, &Instalaciones::PSBZ,
                 &Instalaciones::RendSBZ, &Instalaciones::controlSBZ, i.ConsumoBombaSBZ);
      // The generator pump of a combined system once: split by season when it can be.
      bool gen1 = false;
      if (combinado && (i.ConsumoBombaGEN1C > 0 || i.ConsumoBombaGEN1R > 0)) {
        circuito(":BGEN1", "CAL REF", &Instalaciones::CaudalGEN1, &Instalaciones::PGEN1, &Instalaciones::RendGEN1,
                 &Instalaciones::controlGEN1, static_cast<double>(i.ConsumoBombaGEN1C) + i.ConsumoBombaGEN1R);
        gen1 = true;
      }
      if (!gen1 && i.ConsumoBombaGEN1 > 0)
        circuito(":BGEN1", kGen1[servicio], &Instalaciones::CaudalGEN1, &Instalaciones::PGEN1,
                 &Instalaciones::RendGEN1, &Instalaciones::controlGEN1, i.ConsumoBombaGEN1);
      if (i.ConsumoBombaGEN2 > 0)
        circuito(":BGEN2", kGen2[servicio], &Instalaciones::CaudalGEN2, &Instalaciones::PGEN2,
                 &Instalaciones::RendGEN2, &Instalaciones::controlGEN2, i.ConsumoBombaGEN2);
      if (i.ConsumoBombaDEP > 0)
        circuito(":BDEP", "ACS", &Instalaciones::CaudalDEP, &Instalaciones::PDEP, &Instalaciones::RendDEP,
                 &Instalaciones::controlDEP, i.ConsumoBombaDEP);
      if (i.ConsumoBombaINT > 0)
        circuito(":BINT", kInt[servicio], &Instalaciones::CaudalINT, &Instalaciones::PINT, &Instalaciones::RendINT,
                 &Instalaciones::controlINT, i.ConsumoBombaINT);
      if (i.ConsumoBombaRET > 0)
        circuito(":BRET", "ACS", &Instalaciones::CaudalRET, &Instalaciones::PRET, &Instalaciones::RendRET,
                 &Instalaciones::controlRET, i.ConsumoBombaRET);
    });
  }

  void BombasSolares() {
    if (!(S_ > 0)) return;
    const DatosGenerales& d = dg_;
    const std::array<std::tuple<const char*, float, float, float>, 3> kBombas = {{
        {"SOLTER:BREC", d.Caudal_Rec_ST, d.PerdP_Rec_ST, d.WBombRECST},
        {"SOLTER:BCAP", d.Caudal_Col_ST, d.PerdP_Col_ST, d.WBombCAPST},
        {"SOLTER:BDEP", d.Caudal_Dep_ST, d.PerdP_Dep_ST, d.WBombDEPST},
    }};
    for (const auto& [nombre, caudal, altura, energia] : kBombas)
      if (energia > 0) Bomba(nombre, "1", "ACS", caudal, PotenciaBomba(caudal, altura, 0.55f, "Cte"), energia);
  }

  void Ventiladores() {
    Recorrer([&](Servicio servicio, const std::string& base, Instalaciones& i) {
      if (servicio == kNinguno) return;
      const float potencia = PotenciaVentilador(c_, i.CaudalVent, i.SaltoPVent, i.rendVent);
      // The fans' yearly energy is kept in kWh, the unit of the pumps' figure.
      auto ventilador = [&](const char* serv, double energia) {
        XMLNode r = Registro(sistemas_, "VentiladorBomba", base + ":VENUT");
        HojaTexto(r, "Multiplicador", "1");
        HojaTexto(r, "Tipo", "Ventilador");
        HojaTexto(r, "Servicio", serv);
        HojaTexto(r, "Caudal", F(i.CaudalVent));
        HojaTexto(r, "PotenciaEspecifica", F(potencia));
        HojaTexto(r, "ConsumoAnual", Consumo(energia));
      };
      if (servicio == kCalRef) {
        if (i.ConsumoVentUTC > 0 || i.ConsumoVentUTR > 0)
          ventilador("CAL REF", static_cast<double>(i.ConsumoVentUTC) + i.ConsumoVentUTR);
        return;
      }
      if (i.ConsumoVentUTC > 0) ventilador("CAL", i.ConsumoVentUTC);
      if (i.ConsumoVentUTR > 0) ventilador("REF", i.ConsumoVentUTR);
    });
  }

  void Acumuladores() {
    Recorrer([&](Servicio servicio, const std::string& base, Instalaciones& i) {
      bool deposito = false;
      if (servicio == kAcsCal) deposito = i.Seleccion != "1 Caldera Mixta";
      if (servicio == kAcs) deposito = i.Seleccion != "1 Calentador" && i.Seleccion != "1 BC aire-agua dedicada";
      if (!deposito) return;
      Acumulador(base + ":ACU", i.Volumen, i.UA_deposito, i.TaltaD);
    });
  }

  void AcumuladorSolar() {
    if (!(S_ > 0)) return;
    // The solar energy is stored in that system's own store.
    if (n_ > 0) {
      const SistemaResidencial& ultimo = *e_.GetSistemaResidencial(n_ - 1);
      if (ultimo.NumInstalaciones() > 0) {
        const Instalaciones& i = *ultimo.GetInstalaciones(0);
        if (i.Seleccion == "1 Interacumulador electrico" && i.Alimentacion2 == "Recirculado solar") return;
      }
    }
    Acumulador("SOLTER:ACU", dg_.Volumen_Dep_ST, dg_.UA_Dep_ST, 0.0f);
  }

  void Acumulador(const std::string& nombre, float volumen, float perdidas, float temperatura) {
    XMLNode r = Registro(sistemas_, "Acumulador", nombre);
    HojaTexto(r, "Multiplicador", "1");
    HojaTexto(r, "Tipo", "AcumuladorAguaCaliente");
    HojaTexto(r, "Servicio", "ACS");
    HojaTexto(r, "Volumen", F(volumen));
    HojaTexto(r, "Perdidas", F(perdidas));
    HojaTexto(r, "Temperatura", F(temperatura));
  }

  Edificio& e_;
  DatosGenerales dg_;
  BaseCalculo b_;
  const calculo* c_;
  int n_;
  XMLNode sistemas_;
  float S_ = 0;
};

}  // namespace

void EscribirSistemasXML(XMLNode vorda) {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  Seccion(*Form1->Gestor->activo, vorda).Escribir();
}
