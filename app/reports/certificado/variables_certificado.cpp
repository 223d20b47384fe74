// The certificate's named variables: the frame, the identification of the
// building and its certifier, and the compliance indicators.

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/model/edificio.h"
#include "app/model/recinto.h"
#include "app/reports/certificado/listas_interno.h"
#include "app/reports/certificado/variables_interno.h"
#include "platform/rtl/numeros.h"
#include "app/model/version.h"

namespace variables {

bool Entradas::ExentoCalefaccion() const { return resultados::ServicioSinCalificar(localizacion.ZonaClimatica, datos, bloque, 1); }

bool Entradas::ExentoRefrigeracion() const { return resultados::ServicioSinCalificar(localizacion.ZonaClimatica, datos, bloque, 2); }

float Entradas::EPNoRenovable() const { return resultados::ConsumoHE0(bloque, 2, datos); }

float Entradas::EPTotal() const { return resultados::ConsumoHE0(bloque, 1, datos); }

const TablaReferencia& Entradas::Referencia() const {
  if (!tablaReferencia) {
    tablaReferencia.emplace();
    tablaReferencia->RGUnidades = 1;
    tablaReferencia->RellenarTablaReferencia();
  }
  return *tablaReferencia;
}

double Entradas::CargaInterna() const { return Terciario() ? FunBas->CargaInternaMedia() : 4.812; }

// A figure printed with d decimals is that figure to d decimals: every
// integer digit is kept.
std::string Fijo(long double valor, int decimales) { return listas::Fijo(valor, 18, decimales); }

void Anadir(std::vector<VBLE>& lista, std::string nombre, std::string valor) {
  lista.emplace_back(std::move(nombre), std::move(valor));
}

// ---- Identification and certifier ------------------------------------------------------

void Identificacion(const Entradas& in, std::vector<VBLE>& lista) {
  const DatosGenerales& d = in.datos;
  const Localizacion& l = in.localizacion;
  auto texto = [&](const char* nombre, const std::string& valor) { Anadir(lista, nombre, TextoHTML(valor)); };
  texto("NOMBRE", d.Edificio_Titulo);
  texto("DIRECCION", d.Direccion);
  texto("MUNICIPIO", l.Municipio);
  texto("CP", d.CodigoPostal);
  texto("PROVINCIA", l.Provincia);
  texto("CA", FunBas->ComunidadAutonomaDeProvincia(l.Provincia));
  texto("ZC", l.ZonaClimatica);
  texto("ANOCONSTRUCCION", d.AnoConstruccion);
  texto("NORM", NormativaDocumento(d));
  texto("REFCAT", ReferenciaCatastralDocumento(d));
  texto("NOMBRECERT", d.Certificador_Nombre + " " + d.Certificador_Apellidos);
  texto("NIF", d.Certificador_NIF);
  texto("RAZON", d.Certificador_Empresa);
  texto("CIF", d.Certificador_CIF);
  texto("DOMICILIO", d.Certificador_Direccion);
  texto("MUNI", d.Certificador_Localidad);
  texto("CPCERT", d.Certificador_CP);
  texto("PROV", d.Certificador_Provincia);
  texto("CACERT", FunBas->ComunidadAutonomaDeProvincia(d.Certificador_Provincia));
  texto("MAIL", d.Certificador_email);
  texto("TITULO", basicas::TextoMostrado(basicas::ListaMostrada::Titulacion, d.Certificador_Profesion));
  Anadir(lista, "PROC", std::string(version::kTexto));
  const std::string superficie = listas::General(in.zona.Suelo_habitable_m2, 5);
  Anadir(lista, "SUP", superficie);
  Anadir(lista, "AUTIL", superficie);
}

// ---- Compliance indicators ----------------------------------------------------------------

namespace {

constexpr const char* kCumple = "Sí cumple";
constexpr const char* kNoCumple = "No cumple";
constexpr const char* kNoAplicable = "No aplicable";

const char* Veredicto(bool falla) { return falla ? kNoCumple : kCumple; }

// A value against its maximum: a value or limit that is absent fails.
const char* VeredictoMaximo(const std::optional<float>& valor, const std::optional<float>& limite) {
  if (!valor || !limite || !std::isfinite(*valor) || !std::isfinite(*limite)) return kNoCumple;
  return Veredicto(*valor > *limite);
}

std::string Fijo(const std::optional<float>& valor, int decimales) {
  return valor ? variables::Fijo(*valor, decimales) : std::string("-");
}

void EnergiaPrimaria(const Entradas& in, std::vector<VBLE>& lista, bool aplicaHE0) {
  const BaseCalculo& b = in.bloque;
  auto indicador = [&](const char* nombre, float valor, float limite) {
    const std::string n(nombre);
    Anadir(lista, n, Fijo(valor, 2));
    Anadir(lista, n + "LIM", aplicaHE0 ? Fijo(limite, 2) : "-");
    Anadir(lista, n + "CUMPLE", aplicaHE0 ? VeredictoMaximo(valor, limite) : kNoAplicable);
  };
  indicador("CEPNREN", in.EPNoRenovable(), b.CEPNRENLIM);
  indicador("CEPTOT", in.EPTotal(), b.CEPTOTLIM);
}

void HorasFueraDeConsigna(const Entradas& in, std::vector<VBLE>& lista, bool aplicaHE0) {
  const float ocupadas = in.zona.HorasOcupadas;
  const bool hayOcupacion = ocupadas > 0.0f;
  const float porcentaje =
      hayOcupacion ? 100.0f * (in.bloque.HorasFueraConsigna1 + in.bloque.HorasFueraConsigna2) / ocupadas : 0.0f;
  Anadir(lista, "HORASFUERACONSIGNA", hayOcupacion ? Fijo(porcentaje, 1) : "0");
  if (aplicaHE0 && hayOcupacion) {
    Anadir(lista, "HORASFUERACONSIGNACUMPLE", VeredictoMaximo(porcentaje, 4.0f));
    Anadir(lista, "HORASFUERACONSIGNALIM", "4");
  } else {
    Anadir(lista, "HORASFUERACONSIGNACUMPLE", kNoAplicable);
    Anadir(lista, "HORASFUERACONSIGNALIM", "-");
  }
}

void EnvolventeHE1(const Entradas& in, std::vector<VBLE>& lista, bool aplicaKq) {
  const BaseCalculo& b = in.bloque;
  // The print's own check says which figures it could compute.
  const std::optional<float> K = in.he1 ? in.he1->K : std::optional<float>(b.K);
  const std::optional<float> KLIM = in.he1 ? in.he1->KLIM : std::optional<float>(b.KLIM);
  const std::optional<float> QSOL = in.he1 ? in.he1->QSOLJUL : std::optional<float>(b.QSOLJUL);

  Anadir(lista, "K", Fijo(K, 3));
  if (!aplicaKq) {
    Anadir(lista, "KCUMPLE", kNoAplicable);
    Anadir(lista, "KLIM", "-");
  } else if (b.DemandaCalefaccion[0] >= 15.0f || b.DemandaRefrigeracion[0] >= 15.0f) {
    Anadir(lista, "KCUMPLE", VeredictoMaximo(K, KLIM));
    Anadir(lista, "KLIM", Fijo(KLIM, 3));
  } else {
    Anadir(lista, "KCUMPLE", "No aplicable por demanda");
    Anadir(lista, "KLIM", "-");
  }

  Anadir(lista, "QSOLJUL", Fijo(QSOL, 3));
  if (aplicaKq) {
    Anadir(lista, "QSOLJULCUMPLE", VeredictoMaximo(QSOL, b.QSOLJULLIM));
    Anadir(lista, "QSOLJULLIM", Fijo(b.QSOLJULLIM, 3));
  } else {
    Anadir(lista, "QSOLJULCUMPLE", kNoAplicable);
    Anadir(lista, "QSOLJULLIM", "-");
  }

  if (b.N50 != 0.0f || b.N50LIM != 0.0f) {
    Anadir(lista, "N50", Fijo(b.N50, 2));
    Anadir(lista, "N50LIM", Fijo(b.N50LIM, 2));
    Anadir(lista, "N50CUMPLE", VeredictoMaximo(b.N50, b.N50LIM));
  } else {
    for (const char* n : {"N50", "N50LIM", "N50CUMPLE"}) Anadir(lista, n, kNoAplicable);
  }
}

void VentilacionYRecuperador(const Entradas& in, std::vector<VBLE>& lista) {
  const float volumen = in.zona.Volumen_total_m3;
  Anadir(lista, "VA", Fijo(in.bloque.VA, 1));
  Anadir(lista, "VOL", Fijo(volumen, 1));
  Anadir(lista, "VOLINF", Fijo(volumen, 1));
  Anadir(lista, "CAUDALVENT", Fijo(basicas::CaudalDiseno(in.edificio), 1));

  const DatosGenerales& d = in.datos;
  const std::string sensible = Fijo(d.Eficiencia_recuperador, 2);
  const std::string humedad = Fijo(d.Eficiencia_recuperador_Ental, 2);
  std::string recuperador;
  if (d.Recuperador == "No")
    recuperador = "No existe recuperador";
  else if (d.Recuperador == "SensibleSinBypass")
    recuperador = "Recuperador sensbile sin by-pass, rendimiento " + sensible;
  else if (d.Recuperador == "SensibleConBypass")
    recuperador = "Recuperador sensbile con by-pass, rendimiento " + sensible;
  else if (d.Recuperador == "EntalpicoSinBypass")
    recuperador = "Recuperador entalpico sin by-pass, sensible " + sensible + " humedad " + humedad;
  else if (d.Recuperador == "EntalpicoConBypass")
    recuperador = "Recuperador entalpico con by-pass, sensible " + sensible + " humedad " + humedad;
  Anadir(lista, "RECCALOR", recuperador);
}

void Fotovoltaica(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo) {
  const DatosGenerales& d = in.datos;
  const float potencia = d.PotPico_FV + d.PotPico_FV2 + d.PotPico_FV3;
  Anadir(modelo.ListaVariables, "POTENCIARENOVABLE", potencia != 0.0f ? Fijo(potencia, 2) : "-");
  if (potencia == 0.0f) return;
  const BaseCalculo& b = in.bloque;
  for (auto [servicio, serie] : {std::pair{"ACS", &b.FVCompensadaACS}, std::pair{"CAL", &b.FVCompensadaCalefaccion},
                                 std::pair{"REF", &b.FVCompensadaRefrigeracion}}) {
    float suma = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) suma += (*serie)[m];
    modelo.ListaProducciones.emplace_back("Fotovoltaica insitu", "ELECTRICIDAD", servicio, Fijo(suma, 0));
  }
}

void RenovableACS(const Entradas& in, std::vector<VBLE>& lista) {
  const cumplimiento::ComprobacionHE4 he4 = cumplimiento::ComprobarHE4(in.edificio);
  Anadir(lista, "RERACSNRB", Fijo(he4.porcentaje, 1));
  if (he4.aplica) {
    Anadir(lista, "RERACSCUMPLE", Veredicto(he4.minimo > he4.porcentaje));
    Anadir(lista, "RERACSNRBMIN", Fijo(he4.minimo, 1));
  } else {
    Anadir(lista, "RERACSCUMPLE", kNoAplicable);
    Anadir(lista, "RERACSNRBMIN", "-");
  }
}

}  // namespace

void Cumplimiento(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo) {
  std::vector<VBLE>& lista = modelo.ListaVariables;
  const DatosGenerales& d = in.datos;
  const bool aplicaHE0 = basicas::SeccionHEAplica("HE0", d.ModoTrabajo, d.Reforma) == "SI";
  const bool aplicaKq = basicas::SeccionHEAplica("HE1Kq", d.ModoTrabajo, d.Reforma) == "SI";
  EnergiaPrimaria(in, lista, aplicaHE0);
  HorasFueraDeConsigna(in, lista, aplicaHE0);
  Anadir(lista, "CFI", Fijo(in.CargaInterna(), 3));
  EnvolventeHE1(in, lista, aplicaKq);
  VentilacionYRecuperador(in, lista);
  Fotovoltaica(in, modelo);
  RenovableACS(in, lista);
  Anadir(lista, "ZC_", TextoHTML(in.localizacion.ZonaClimatica));
  Anadir(lista, "USO_CALIF", "Residencial");
}

}  // namespace variables

// ---- The filler ----------------------------------------------------------------------------

void ImpresorCertificado::RellenarVariablesCertificado(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo) {
  Edificio& e = listas::EdificioActivo();
  const Recinto& zona = listas::PrimerRecinto(e);
  const calculo* c = e.GetCalculo();
  if (c == nullptr) listas::Interrumpir("El edificio no tiene cálculo");
  // The copies, taken once; every stretch reads them.
  const variables::Entradas in{e,
                               zona,
                               *c,
                               e.GetDatosGenerales(),
                               e.GetVentilacion(),
                               e.GetLocalizacion(),
                               c->Base(),
                               e.GetEstudioModificaciones(),
                               FigurasComprobacion};
  std::vector<VBLE>& lista = modelo.ListaVariables;
  variables::Identificacion(in, lista);
  variables::Cumplimiento(in, modelo);
  variables::Calificacion(in, lista);
  variables::EscalasCertificado(in, lista);
  variables::Visitas(in, modelo);
  variables::Mejoras(in, modelo);
  variables::FlechasDocumento(in, modelo);
  variables::ImagenesYTipos(in, modelo);
  variables::Renovables(in, lista, tipo);
  variables::Comprobaciones(in, modelo);
}
