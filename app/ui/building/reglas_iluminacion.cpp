#include "app/ui/building/reglas_iluminacion.h"

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"

#include "platform/rtl/numeros.h"

namespace editor {

namespace {

struct FilaVEEI {
  const char* texto;
  float limite;
};

constexpr FilaVEEI kFilas[] = {
    {"VIEElim=3     Administrativo en general", 3},
    {"VIEElim=3     Andenes de estaciones de transporte", 3},
    {"VIEElim=3     Pabellones de exposición o ferias", 3},
    {"VIEElim=3,5  Salas de diagnóstico", 3.5f},
    {"VIEElim=3,5  Aulas y laboratorios", 3.5f},
    {"VIEElim=4     Habitaciones de hospital", 4},
    {"VIEElim=4     Recintos interiores no descritos en este listado", 4},
    {"VIEElim=4     Zonas comunes", 4},
    {"VIEElim=4     Almacenes, archivos, salastécnicas y cocinas", 4},
    {"VIEElim=4     Aparcamientos", 4},
    {"VIEElim=4     Espacios deportivos", 4},
    {"VIEElim=5     Estacione de transporte", 5},
    {"VIEElim=5     Supermercados, hipermercados y grandes almacenes", 5},
    {"VIEElim=5     Bibliotecas, museos y galerías de arte", 5},
    {"VIEElim=6     Zonas comunes en edificios no residenciales", 6},
    {"VIEElim=6     Centros comerciales (excluidas tiendas)", 6},
    {"VIEElim=8     Hostelería y restauración", 8},
    {"VIEElim=8     Religioso en general", 8},
    {"VIEElim=8     Salones de actos, auditorios y salas de usos múltiples y convenciones", 8},
    {"VIEElim=8     Salas de ocio o espectáculo, salas de v y zsalas de conferencias", 8},
    {"VIEElim=8     Tiendas y pequeño comercio", 8},
    {"VIEElim=10    Habitaciones de hoteles, hostales, etc.", 10},
    {"VIEElim=2,5   Locales con nivel de iluminación superior a 600lux", 2.5f},
};
constexpr const char* kFilaPropia = "VIEElim=(Definir)    Otros (iluminancia media)";

}  // namespace

const std::vector<std::string>& FilasVEEIlim() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> r;
    for (const FilaVEEI& f : kFilas) r.emplace_back(f.texto);
    r.emplace_back(kFilaPropia);
    return r;
  }();
  return v;
}

int IndiceTipoVEIIMax(std::string_view texto) {
  for (int i = 0; i < kFilaVEEIPropia; ++i)
    if (texto == kFilas[i].texto) return i;
  return kFilaVEEIPropia;
}

std::optional<float> LimiteVEEI(std::string_view texto) {
  const int i = IndiceTipoVEIIMax(texto);
  if (i == kFilaVEEIPropia) return std::nullopt;
  return kFilas[i].limite;
}

float CargaMaximaIluminacion(float lux) { return lux >= 600.0f ? 25.0f : 10.0f; }

std::string TextoCargaMaxima(float lux) { return lux >= 600.0f ? "Carga máxima 25 W/m2" : "Carga máxima 10 W/m2"; }

float IluminacionMaxima(float potencia, float escaparates, float suelo) {
  if (!(suelo > 0.0f)) return potencia;
  return potencia + escaparates / suelo;
}

std::string MotivoIluminacionMaxima(float potencia, float escaparates, float suelo) {
  const rangos::Rango& r = rangos::CampoDe(&DatosGenerales::Iluminacion)->rango;
  const float carga = IluminacionMaxima(potencia, escaparates, suelo);
  if (rangos::Motivo(r, carga).empty()) return {};
  std::string origen = creible::TextoExacto(potencia) + " W/m2 instalados";
  if (suelo > 0.0f && escaparates > 0.0f)
    origen += " y " + creible::TextoExacto(escaparates) + " W de escaparates en " + creible::TextoExacto(suelo) + " m2";
  return origen + " dan una carga de iluminación de " + creible::Texto(carga) +
         " W/m2, más de lo que da edificio alguno (entre " + creible::Texto(r.minimo) + " y " +
         creible::Texto(r.maximo) + " W/m2)";
}

std::string TextoCFI(float carga) { return "CFI = " + rtl::FormatVentana(carga, 5, 2) + " W/m2"; }

std::string NivelCargaInterna(float carga) {
  if (carga >= 12.0f) return "Nivel muy alta >=12";
  if (carga >= 9.0f) return "Nivel alta 9<=CFI<12";
  if (carga >= 6.0f) return "Nivel media 6<=CFI<9";
  return "Nivel baja <6";
}

const std::array<EditIluminacion, 4>& EditsIluminacion() {
  static const std::array<EditIluminacion, 4> kEdits = {{
      {"ELux", &DatosGenerales::Lux},
      {"EPotIlu", &DatosGenerales::EPotIluMax},
      {"EVEIIMax", &DatosGenerales::VEIIMax},
      {"Eescaparates", &DatosGenerales::Qescaparates},
  }};
  return kEdits;
}

const char* ClaveIluminacion(float DatosGenerales::*miembro) {
  const rangos::Campo<DatosGenerales>* c = rangos::CampoDe(miembro);
  return c != nullptr && c->clave != nullptr ? c->clave : "Cualquiera";
}

}  // namespace editor
