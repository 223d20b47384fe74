// Use data, lighting, air-handling options, schedules, calendar and monthly
// actions of the project writer, and the project's pictures.

#include <array>
#include <optional>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/modelo.h"
#include "app/project/escritor/secciones.h"
#include "app/project/tablas_proyecto.h"

namespace escritura {

namespace {

void Atributo(XMLNode e, const char* nombre, const std::string& valor) {
  e.addAttribute(nombre, rangos::SinControl(valor).c_str());
}
void AtributoComa(XMLNode e, const char* nombre, float valor, int decimales) {
  Atributo(e, nombre, ComaEnFichero(valor, decimales));
}

using D = DatosGenerales;

// The attributes of the use data.
constexpr CampoGeneral kValoresMaximos[] = {
    {"Sensibleocupantes", &D::Sensibleocupantes, nullptr, nullptr, 2},
    {"Latenteocupantes", &D::Latenteocupantes, nullptr, nullptr, 2},
    {"Ventilacion", &D::Ventilacion, nullptr, nullptr, 0},
    {"Iluminacion", &D::Iluminacion, nullptr, nullptr, 2},
    {"Equipos", &D::Equipos, nullptr, nullptr, 2},
    {"QOCUPSSimple", &D::QOCUPSSimple, nullptr, nullptr, 2},
    {"QOCUPLSimple", &D::QOCUPLSimple, nullptr, nullptr, 2},
    {"Actividad", nullptr, nullptr, &D::Actividad},
    {"CriterioACS", nullptr, nullptr, &D::CriterioACS},
    {"Nm2_p", &D::Nm2_p, nullptr, nullptr, 2},
};
constexpr CampoGeneral kIluminacion[] = {
    {"VEII", &D::VEII, nullptr, nullptr, 2},
    {"Lux", &D::Lux, nullptr, nullptr, 2},
    {"EPotIluMax", &D::EPotIluMax, nullptr, nullptr, 2},
    {"Qescaparates", &D::Qescaparates, nullptr, nullptr, 0},
    {"VEIIMax", &D::VEIIMax, nullptr, nullptr, 2},
    {"TipoVEIIMax", nullptr, nullptr, &D::TipoVEIIMax},
};

template <std::size_t N>
void EscribirAtributos(XMLNode e, const DatosGenerales& dg, const CampoGeneral (&atributos)[N]) {
  for (const CampoGeneral& a : atributos) {
    if (a.real != nullptr)
      AtributoComa(e, a.nombre, dg.*a.real, a.decimales);
    else
      Atributo(e, a.nombre, dg.*a.texto);
  }
}

void EscribirValoresMaximos(XMLNode uso, const DatosGenerales& dg) {
  EscribirAtributos(Hijo(uso, "Valores_Maximos"), dg, kValoresMaximos);
}

void EscribirIluminacion(XMLNode uso, const DatosGenerales& dg) {
  EscribirAtributos(Hijo(uso, "Iluminacion"), dg, kIluminacion);
}

void EscribirVarios(XMLNode uso, const DatosGenerales& dg) {
  XMLNode v = Hijo(uso, "Varios");
  // The by-pass fans' power as the window sized or the user typed it.
  AtributoComa(v, "WRecuperadorr", dg.WRecuperadorr, 0);
  AtributoComa(v, "Teminrec", dg.Teminrec, 1);
  AtributoComa(v, "Temaxrec", dg.Temaxrec, 1);
  AtributoComa(v, "TminImp", dg.TminImp, 1);
  AtributoComa(v, "HRmin", dg.HRmin, 0);
  AtributoComa(v, "NEquiposVent", dg.NEquiposVent, 0);
  // The reader takes an empty typology for the outdoor-air intakes ("TomaUT"):
  // written so, a second save gives the same file.
  Atributo(v, "ManejoVentilacion", dg.ManejoVentilacion.empty() ? std::string("TomaUT") : dg.ManejoVentilacion);
  Atributo(v, "TipoCO2", dg.TipoCO2);
  Atributo(v, "ControlVent", dg.ControlVent);
  Atributo(v, "UTAFreeCooling", dg.UTAFreeCooling);
  Atributo(v, "UTAHumectacion", dg.UTAHumectacion);
  AtributoComa(v, "TminFreeCooling", dg.TminFreeCooling, 0);
  AtributoComa(v, "CaudalUTA", dg.CaudalUTA, 0);
  AtributoComa(v, "RendVentToma", dg.RendVentToma, 2);
  AtributoComa(v, "PerdPresionToma", dg.PerdPresionToma, 0);
  AtributoComa(v, "SuperficieTotalHE5", dg.SuperficieTotalHE5, 2);
  AtributoComa(v, "SuperficieCubiertaHE5", dg.SuperficieCubiertaHE5, 2);
  AtributoComa(v, "SuperficieCaptadorestermHE5", dg.SuperficieCaptadorestermHE5, 2);
  Atributo(v, "RehabIntegralHE5", dg.RehabIntegralHE5);
}

void EscribirHorarios(XMLNode uso, const DatosGenerales& dg) {
  for (const auto& [tipo, grupo] : tablas_proyecto::kTiposHorario)
    for (int d = 0; d < DatosGenerales::NumTiposDia; ++d) {
      const std::string nombre = std::string(tipo) + tablas_proyecto::kDiasHorario[static_cast<std::size_t>(d)];
      XMLNode e = Hijo(uso, nombre.c_str());
      const PerfilHorario& perfil = dg.Perfil(grupo, d);
      for (int h = 1; h <= 24; ++h)
        AtributoComa(e, ("C" + std::to_string(h)).c_str(), perfil[static_cast<std::size_t>(h)], 2);
    }
}

void EscribirCalendario(XMLNode uso, const DatosGenerales& dg) {
  int anteriores = 0;
  for (const auto& [mes, dias] : tablas_proyecto::kMeses) {
    XMLNode e = Hijo(uso, mes);
    for (int d = 1; d <= dias; ++d)
      AtributoComa(e, ("C" + std::to_string(d)).c_str(),
                   static_cast<float>(dg.TipoDia[static_cast<std::size_t>(anteriores + d)]), 2);
    anteriores += dias;
  }
  XMLNode acciones = Hijo(uso, "AccionMes");
  for (int m = 1; m <= 12; ++m)
    Atributo(acciones, ("C" + std::to_string(m)).c_str(), dg.AccionMes[static_cast<std::size_t>(m)]);
}

// One picture of the project: one CDATA section holding the text without the
// closing marker the building editor keeps at its end, so that the section
// is closed once. A text with that marker anywhere else is no picture the
// program made: the element stays empty and the user is told.
void EscribirImagen(PaseEscritura& p, const char* nombre, const std::string& texto, const char* cual) {
  XMLNode e = Hijo(p.datosGenerales, nombre);
  if (texto.empty()) return;
  std::string contenido = texto;
  static const std::string kCierre = "]]>";
  if (contenido.size() >= kCierre.size() && contenido.compare(contenido.size() - kCierre.size(), kCierre.size(), kCierre) == 0)
    contenido.resize(contenido.size() - kCierre.size());
  if (contenido.find(kCierre) != std::string::npos) {
    p.llamada.Avisar(nombre, std::string(cual) + " del proyecto no se guarda: su texto contiene «]]>» y no es una "
                                                 "imagen del programa.");
    return;
  }
  e.addClear(contenido.c_str());
}

}  // namespace

void EscribirDatosUso(PaseEscritura& p) {
  const DatosGenerales& dg = p.dg;
  XMLNode uso = Hijo(p.vorda, "Datos_Uso");
  Hoja(uso, "Tipo", dg.Tipo);
  EscribirValoresMaximos(uso, dg);
  EscribirIluminacion(uso, dg);
  EscribirVarios(uso, dg);
  EscribirHorarios(uso, dg);
  EscribirCalendario(uso, dg);
  if (p.indice == 1) {
    EscribirImagen(p, "Imagen", Form1->Imagen, "La foto del edificio");
    EscribirImagen(p, "Plano", Form1->Plano, "El plano del edificio");
  }
}

std::optional<int> DecimalesDeUso(float DatosGenerales::*campo) {
  if (const std::optional<int> d = DecimalesEn(kValoresMaximos, campo)) return d;
  return DecimalesEn(kIluminacion, campo);
}

}  // namespace escritura
