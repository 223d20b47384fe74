#include "app/engine/instalaciones/instalaciones_rendimiento.h"

#include <cmath>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/instalaciones/instalaciones_reparto.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/sistema_residencial.h"
#include "platform/rtl/numeros.h"

namespace instal {

int GeneradorCaldera(Equipo e) {
  switch (e) {
  case Equipo::Caldera:
  case Equipo::CalderaMixta:
  case Equipo::Calentador:
    return 1;
  case Equipo::BCAireAguaCaldera:
    return 2;
  default:
    return 0;
  }
}

namespace {

bool Estacional(Equipo e) {
  return e == Equipo::EstacionalAgua || e == Equipo::EstacionalRefrigerante || e == Equipo::Estacional;
}

bool Positivo(float x) { return x > 0.0f && std::isfinite(x); }

bool CurvaNula(float a, float b, float c, float d) { return a == 0.0f && b == 0.0f && c == 0.0f && d == 0.0f; }

// A name between quotes, a long one cut.
std::string Entre(const std::string& t) { return "\"" + creible::Cita(t) + "\""; }
// A generator's stored choice between quotes, as the systems window shows it.
std::string Mostrado(const std::string& t) {
  return Entre(basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, t));
}

std::string Linea(const GeneradorSinRendimiento& g) {
  std::string s = "Sistema " + Entre(g.sistema);
  if (g.instalaciones > 1) s += ", instalación " + std::to_string(g.instalacion);
  s += ", generador " + std::to_string(g.generador) + " (" + Mostrado(g.seleccion);
  switch (g.falta) {
  case FaltaRendimiento::EstacionalCalor:
    return s + "): el rendimiento estacional de calefacción no es mayor que 0, no cubre la demanda de calor.";
  case FaltaRendimiento::EstacionalFrio:
    return s + "): el rendimiento estacional de refrigeración no es mayor que 0, no cubre la demanda de frío.";
  default:
    break;
  }
  s += ", ";
  s += g.tipo.empty() ? std::string("sin tipo") : "tipo " + Mostrado(g.tipo);
  s += "): ";
  s += g.falta == FaltaRendimiento::RendimientoNominal ? "el rendimiento nominal de la caldera es 0"
                                                       : "la caldera no tiene curva de rendimiento para su tipo";
  s += ", no cubre ninguna demanda.";
  return s;
}

// One line per generator, then what to do: the boiler advice when a boiler
// is named, the seasonal one when a seasonal generator is.
std::string Aviso(const std::vector<GeneradorSinRendimiento>& generadores, const std::vector<std::string>& lineas) {
  if (lineas.empty()) return "";
  bool calderas = false;
  bool estacionales = false;
  for (const GeneradorSinRendimiento& g : generadores) {
    const bool e = g.falta == FaltaRendimiento::EstacionalCalor || g.falta == FaltaRendimiento::EstacionalFrio;
    estacionales = estacionales || e;
    calderas = calderas || !e;
  }
  std::string s = "Hay generadores sin datos de rendimiento:\n";
  for (const std::string& l : lineas) s += l + "\n";
  if (calderas)
    s += "Elija un tipo de caldera con curva de rendimiento (\"Condensación\", \"Baja temperatura\", \"Convencional\" "
         "o \"Biomasa\") o un equipo del catálogo, indique un rendimiento nominal mayor que 0";
  if (estacionales) s += calderas ? ", indique los rendimientos estacionales mayores que 0" : "Indique los rendimientos estacionales mayores que 0";
  s += ", o marque \"Con equipos por defecto\" en la pestaña \"Título\". No se calcula";
  return s;
}

}  // namespace

std::vector<FaltaRendimiento> FaltaRendimientoEstacional(const std::string& servicio, const Instalaciones& i) {
  std::vector<FaltaRendimiento> faltas;
  const ClaseInstalacion clase = ClaseDe(servicio, i);
  if (!Estacional(clase.equipo)) return faltas;
  if (ConCalefaccion(clase.servicio) && !Positivo(i.RendCalorEst)) faltas.push_back(FaltaRendimiento::EstacionalCalor);
  if (ConRefrigeracion(clase.servicio) && !Positivo(i.RendFrioEst)) faltas.push_back(FaltaRendimiento::EstacionalFrio);
  return faltas;
}

FaltaRendimiento FaltaRendimientoCaldera(const std::string& servicio, const Instalaciones& i, int generador) {
  const ClaseInstalacion clase = ClaseDe(servicio, i);
  if (!(ConACS(clase.servicio) || ConCalefaccion(clase.servicio)) || GeneradorCaldera(clase.equipo) != generador) return FaltaRendimiento::Ninguna;
  const float nominal = generador == 2 ? i.RendCalor2 : i.RendCalor1;
  if (!(nominal > 0.0f) || !std::isfinite(nominal)) return FaltaRendimiento::RendimientoNominal;
  if (CurvaNula(i.cC0, i.cC1, i.cC2, i.cC3) || CurvaNula(i.gC0, i.gC1, i.gC2, i.gC3)) return FaltaRendimiento::Curvas;
  return FaltaRendimiento::Ninguna;
}

std::vector<GeneradorSinRendimiento> GeneradoresSinRendimiento(const Edificio& edificio) {
  std::vector<GeneradorSinRendimiento> lista;
  if (edificio.GetDatosGenerales().Equipos_Defecto == "SI") return lista;
  for (int s = 0; s < edificio.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = edificio.GetSistemaResidencial(s);
    if (sistema == nullptr) continue;
    const std::string servicio = sistema->GetTipoSistema();
    const int n = sistema->NumInstalaciones();
    for (int k = 0; k < n; ++k) {
      const Instalaciones* i = sistema->GetInstalaciones(k);
      if (i == nullptr) continue;
      for (int generador : {1, 2}) {
        const FaltaRendimiento falta = FaltaRendimientoCaldera(servicio, *i, generador);
        if (falta == FaltaRendimiento::Ninguna) continue;
        lista.push_back({sistema->GetNombre(), k + 1, n, generador, i->Seleccion,
                         generador == 2 ? i->TipoGenerador2 : i->TipoGenerador1, falta});
      }
      for (FaltaRendimiento falta : FaltaRendimientoEstacional(servicio, *i))
        lista.push_back({sistema->GetNombre(), k + 1, n, 1, i->Seleccion, "", falta});
    }
  }
  return lista;
}

std::string AvisoGeneradoresSinRendimiento(const Edificio& edificio) {
  const std::vector<GeneradorSinRendimiento> generadores = GeneradoresSinRendimiento(edificio);
  std::vector<std::string> lineas;
  for (const GeneradorSinRendimiento& g : generadores) lineas.push_back(Linea(g));
  return Aviso(generadores, lineas);
}

std::string AvisoGeneradoresSinRendimiento(const GestorEdifActivo& gestor) {
  const bool varios = gestor.NumEdificios() > 1;
  std::vector<GeneradorSinRendimiento> generadores;
  std::vector<std::string> lineas;
  for (const std::string nombre : GestorEdifActivo::NombresEdificios) {
    if (nombre == "Referencia") continue;
    const Edificio* e = gestor.GetEdificio(nombre);
    if (e == nullptr) continue;
    for (const GeneradorSinRendimiento& g : GeneradoresSinRendimiento(*e)) {
      generadores.push_back(g);
      lineas.push_back(varios ? (nombre == "Viejo" ? std::string("Base") : nombre) + ": " + Linea(g) : Linea(g));
    }
  }
  return Aviso(generadores, lineas);
}

namespace {

constexpr const char* kVentanaInstalaciones = "Instalaciones";
constexpr const char* kPestanaInstalaciones = "Instalaciones";

// The generator as a refusal names it, with its choices as the systems
// window shows them: "generador 1 ("1 Caldera", tipo "Condensación")".
std::string ElementoGenerador(const GeneradorSinRendimiento& g) {
  std::string s = "generador " + std::to_string(g.generador) + " (" + Mostrado(g.seleccion);
  const bool estacional = g.falta == FaltaRendimiento::EstacionalCalor || g.falta == FaltaRendimiento::EstacionalFrio;
  if (!estacional) s += ", " + (g.tipo.empty() ? std::string("sin tipo") : "tipo " + Mostrado(g.tipo));
  return s + ")";
}

// The way out every generator refusal offers besides typing the datum.
constexpr const char* kOEquiposPorDefecto = "o marque \"Con equipos por defecto\" en la pestaña \"Título\".";

motor::Rechazo RechazoGenerador(const std::string& edificio, const GeneradorSinRendimiento& g) {
  motor::Rechazo r;
  r.edificio = edificio;
  r.sistema = g.sistema;
  r.instalacion = g.instalacion;
  r.elemento = ElementoGenerador(g);
  r.ventana = kVentanaInstalaciones;
  r.pestana = kPestanaInstalaciones;
  switch (g.falta) {
  case FaltaRendimiento::EstacionalCalor:
    r.motivo = "el rendimiento estacional de calefacción no es mayor que 0, no cubre la demanda de calor.";
    r.campo = "Rendimiento";
    r.remedio = std::string("Indique un rendimiento estacional mayor que 0, ") + kOEquiposPorDefecto;
    break;
  case FaltaRendimiento::EstacionalFrio:
    r.motivo = "el rendimiento estacional de refrigeración no es mayor que 0, no cubre la demanda de frío.";
    r.campo = "Rendimiento";
    r.remedio = std::string("Indique un rendimiento estacional mayor que 0, ") + kOEquiposPorDefecto;
    break;
  case FaltaRendimiento::RendimientoNominal:
    r.motivo = "el rendimiento nominal de la caldera es 0, no cubre ninguna demanda.";
    r.campo = "Rend. sobre PCI";
    r.remedio = std::string("Indique un rendimiento nominal mayor que 0, ") + kOEquiposPorDefecto;
    break;
  default:
    r.motivo = "la caldera no tiene curva de rendimiento para su tipo, no cubre ninguna demanda.";
    r.campo = "Tipo de caldera";
    r.remedio = "Elija un tipo de caldera con curva de rendimiento (\"Condensación\", \"Baja temperatura\", "
                "\"Convencional\" o \"Biomasa\") o un equipo del catálogo, o marque \"Con equipos por defecto\" en la "
                "pestaña \"Título\".";
    break;
  }
  return r;
}

}  // namespace

std::vector<motor::Rechazo> RechazosGeneradores(const Edificio& edificio) {
  std::vector<motor::Rechazo> lista;
  const std::string nombre = motor::NombreEdificioEnLista(edificio);
  for (const GeneradorSinRendimiento& g : GeneradoresSinRendimiento(edificio)) lista.push_back(RechazoGenerador(nombre, g));
  return lista;
}

float VolumenMinimoDeposito() {
  const basicas::ClaveValidacion* clave = basicas::BuscarClave("VolumenAcu");
  return clave != nullptr ? clave->minimo : 1.0f;
}

float TemperaturaUsoDeposito(const Instalaciones& i) {
  static const float minimo = [] {
    const basicas::ClaveValidacion* clave = basicas::BuscarClave("Tbaja");
    return clave != nullptr ? clave->minimo : 45.0f;
  }();
  return i.TbajaD >= minimo ? i.TbajaD : minimo;
}

std::vector<motor::Rechazo> RechazosDepositos(const Edificio& edificio) {
  std::vector<motor::Rechazo> lista;
  const std::string nombre = motor::NombreEdificioEnLista(edificio);
  const float minimo = VolumenMinimoDeposito();
  const float solar = edificio.GetDatosGenerales().Volumen_Dep_ST;
  bool solarAvisado = false;
  for (int s = 0; s < edificio.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = edificio.GetSistemaResidencial(s);
    if (sistema == nullptr) continue;
    for (int k = 0; k < sistema->NumInstalaciones(); ++k) {
      const Instalaciones* i = sistema->GetInstalaciones(k);
      if (i == nullptr) continue;
      const EsquemaACS esquema = EsquemaACSDe(ClaseDe(sistema->GetTipoSistema(), *i), *i);
      motor::Rechazo r;
      r.edificio = nombre;
      r.sistema = sistema->GetNombre();
      r.instalacion = k + 1;
      r.ventana = kVentanaInstalaciones;
      if (esquema.deposito && !(i->Volumen >= minimo)) {
        r.motivo = "el depósito de acumulación de ACS tiene " + rtl::FormatDecimals(i->Volumen, 0, ',') +
                   " litros; el cálculo necesita al menos " + rtl::FormatDecimals(minimo, 0, ',') + " litro" +
                   (minimo == 1.0f ? "" : "s") + ".";
        r.pestana = kPestanaInstalaciones;
        r.campo = "Volumen (litros)";
        lista.push_back(r);
      } else if (esquema.depositoSolar && !(solar > 0.0f) && !solarAvisado) {
        solarAvisado = true;
        r.motivo = "la instalación toma agua del depósito solar, que no tiene volumen.";
        r.pestana = "E.Solar térmica  (sistema centralizado)";
        r.campo = "Volumen depósito";
        lista.push_back(r);
      }
    }
  }
  return lista;
}

std::vector<motor::Rechazo> RechazosEsquemas(const Edificio& edificio) {
  using E = Equipo;
  std::vector<motor::Rechazo> lista;
  const std::string nombre = motor::NombreEdificioEnLista(edificio);
  for (int s = 0; s < edificio.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = edificio.GetSistemaResidencial(s);
    if (sistema == nullptr) continue;
    const std::string servicio = sistema->GetTipoSistema();
    for (int k = 0; k < sistema->NumInstalaciones(); ++k) {
      const Instalaciones* i = sistema->GetInstalaciones(k);
      if (i == nullptr) continue;
      motor::Rechazo r;
      r.edificio = nombre;
      r.sistema = sistema->GetNombre();
      r.instalacion = k + 1;
      r.ventana = kVentanaInstalaciones;
      r.pestana = kPestanaInstalaciones;
      const std::vector<FaltaEsquema> faltas = FaltasEsquema(servicio, *i);
      for (const FaltaEsquema& f : faltas) {
        r.motivo = f.motivo + ".";
        r.campo = f.campo;
        r.remedio = f.campo == kCampoEsquema
                        ? "Elija en la ventana de sistemas un esquema que ofrezca, o vuelva a crear la instalación."
                        : "";
        lista.push_back(r);
      }
      if (!faltas.empty()) continue;
      r.remedio = "";
      const ClaseInstalacion clase = ClaseDe(servicio, *i);
      const EsquemaACS esquema = EsquemaACSDe(clase, *i);
      const bool acs = clase.servicio == Servicio::ACS;
      const bool electrico = clase.equipo == E::TermoElectrico || clase.equipo == E::InteracumuladorElectrico;
      auto cero = [&](bool usa, float valor, const char* campo, const std::string& motivo) {
        if (!usa || Positivo(valor)) return;
        r.campo = campo;
        r.motivo = motivo;
        lista.push_back(r);
      };
      if (esquema.deposito && !electrico) {
        const std::string& d = esquema.distribucion;
        cero(d == "Intercamb+Depósito" || (!acs && d == "Depósito"), i->EfiIntercamb, "Eficiencia intercambiador (%)",
             "la eficiencia del intercambiador del depósito es 0: el generador no calentaría el ACS.");
        cero(d == "Interacumu+lado_generador" || (!acs && d == "Interacumulador"), i->AintermbD,
             "Área intercamb (m2)", "el área del serpentín del depósito es 0: el generador no calentaría el ACS.");
      }
      cero(electrico, i->QApoyoEquipo, "Resist.apoyo (kW)",
           "la resistencia del termo eléctrico es 0 kW: no calentaría el ACS.");
      cero(acs && clase.equipo == E::InteracumuladorElectrico && esquema.solar, i->AintermbD2,
           "Área intercamb.solar (m2)", "el área del serpentín solar del depósito es 0: no recibiría el calor solar.");
      cero(acs && clase.equipo == E::BCAireAguaDedicada, i->SCOP, "SCOP",
           "el SCOP de la bomba de calor dedicada es 0: no calentaría el ACS.");
      // A heat pump or air-to-air unit without its electric input would
      // give heat or cold for free (its capacity at 0 is the check before
      // a run's, with the curves).
      const Servicio sv = clase.servicio;
      const E g = clase.equipo;
      const bool aireAire = g == E::EquipoVentana || g == E::EquipoSplit || g == E::EquipoConductos ||
                            g == E::EquipoMultiSplit || g == E::CaudalRefrigeranteVariable || g == E::Rooftop;
      const bool calor = ConACS(sv) || ConCalefaccion(sv);
      cero(calor && (aireAire || g == E::BCAireAgua || g == E::BCAireAguaCaldera), i->WeCalor1,
           "Pot. eléctrica (kW)", "la potencia eléctrica de la bomba de calor es 0 kW: daría calor sin consumo.");
      cero(ConRefrigeracion(sv) && (aireAire || g == E::BCAireAgua || g == E::EnfriadoraAguaAire), i->WeFrio1,
           "Refrigeración: Consumida (kW)",
           "la potencia eléctrica de refrigeración del equipo es 0 kW: daría frío sin consumo.");
    }
  }
  if (const std::optional<ACSDoble> doble = RepartirACS(edificio).doble) {
    motor::Rechazo r;
    r.edificio = nombre;
    r.sistema = doble->central;
    r.instalacion = doble->instalacion;
    r.ventana = kVentanaInstalaciones;
    r.pestana = kPestanaInstalaciones;
    r.campo = "Tipología instalación";
    r.motivo = doble->motivo + ".";
    r.remedio = doble->remedio;
    lista.push_back(r);
  }
  return lista;
}

std::vector<motor::Rechazo> RechazosInstalaciones(const Edificio& edificio) {
  std::vector<motor::Rechazo> lista = RechazosGeneradores(edificio);
  for (motor::Rechazo& r : RechazosDepositos(edificio)) lista.push_back(std::move(r));
  for (motor::Rechazo& r : RechazosEsquemas(edificio)) lista.push_back(std::move(r));
  return lista;
}

std::vector<motor::Rechazo> RechazosInstalaciones(const GestorEdifActivo& gestor) {
  std::vector<motor::Rechazo> lista;
  for (const std::string nombre : GestorEdifActivo::NombresEdificios) {
    if (nombre == "Referencia") continue;
    const Edificio* e = gestor.GetEdificio(nombre);
    if (e == nullptr) continue;
    for (motor::Rechazo& r : RechazosInstalaciones(*e)) {
      r.edificio = motor::NombreEdificioEnLista(nombre);
      lista.push_back(std::move(r));
    }
  }
  return lista;
}

}  // namespace instal
