// Use data, lighting, air-handling options, schedules, calendar and monthly
// actions of the building reader, and the hand-off of the pictures.

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/inicio.h"
#include "app/project/imagenes.h"
#include "app/project/lectura.h"
#include "app/project/tablas_proyecto.h"
#include "platform/rtl/numeros.h"

namespace lectura {

namespace {

// Value at position k of a schedule or calendar element: the attribute "C"
// followed by k, else the attribute named by the bare number.
const char* ValorPosicion(XMLNode e, int k) {
  const std::string numero = rtl::FormatDecimals(k, 0);
  const std::string conC = "C" + numero;
  if (const char* v = e.getAttribute(conC.c_str())) return v;
  return e.getAttribute(numero.c_str());
}

void LeerHorarios(Lectura& l, XMLNode uso) {
  const bool terciario = l.dg.PerfilUso >= 3;
  for (const auto& [tipo, grupo] : tablas_proyecto::kTiposHorario)
    for (int d = 0; d < DatosGenerales::NumTiposDia; ++d) {
      const std::string nombre = std::string(tipo) + tablas_proyecto::kDiasHorario[static_cast<std::size_t>(d)];
      XMLNode e = uso.getChildNode(nombre.c_str());
      PerfilHorario& perfil = l.dg.Perfil(grupo, d);
      for (int h = 1; h <= 24; ++h) {
        const char* v = ValorPosicion(e, h);
        // A cell that does not read is named by its grid, row and hour.
        LeyendoElemento(std::string("horario ") + rangos::NombreDia(d) + ", " + rangos::NombreHorario(grupo, terciario) +
                        ", hora " + std::to_string(h));
        perfil[static_cast<std::size_t>(h)] = ComoNumero(v);
      }
    }
}

void LeerCalendario(Lectura& l, XMLNode uso) {
  int anteriores = 0;
  for (const auto& [mes, dias] : tablas_proyecto::kMeses) {
    XMLNode e = uso.getChildNode(mes);
    for (int d = 1; d <= dias; ++d) {
      const char* v = ValorPosicion(e, d);
      LeyendoElemento(std::string("Programa anual, ") + mes + ", día " + std::to_string(d));
      l.dg.TipoDia[static_cast<std::size_t>(anteriores + d)] = ComoEntero(v);
    }
    // A cell past the month's last day (29 February, 31 April) is a day the
    // program's year of 365 days does not have: said, and not read.
    for (int d = dias + 1; d <= 31; ++d)
      if (const char* v = ValorPosicion(e, d))
        Anotar(mes, std::string("Programa anual, ") + mes + ", día " + std::to_string(d) + ": '" +
                        creible::Cita(ComoTexto(v)) + "' es un día que el mes no tiene en el calendario del programa, no se lee");
    anteriores += dias;
  }
  XMLNode acciones = uso.getChildNode("AccionMes");
  for (int m = 1; m <= 12; ++m) l.dg.AccionMes[static_cast<std::size_t>(m)] = ComoTexto(ValorPosicion(acciones, m));
}

// 100 × a / b, or the field's value when that is not a finite number.
float Cociente(float a, float b, float actual) {
  const float r = 100.0f * a / b;
  return std::isfinite(r) ? r : actual;
}

// The file's lighting limit; without one, a new building's of the use.
float LimiteVEEI(XMLNode ilu, int perfilUso) {
  return Atributo(ilu, "VEIIMax") ? NumeroAtributo(ilu, "VEIIMax") : principal::LimiteVEEIDeUso(perfilUso);
}

void LeerIluminacion(Lectura& l, XMLNode ilu) {
  DatosGenerales& dg = l.dg;
  if (Atributo(ilu, "Lux")) {
    dg.Lux = NumeroAtributo(ilu, "Lux");
    dg.EPotIluMax = NumeroAtributo(ilu, "EPotIluMax");
    if (dg.Lux > 0) dg.VEII = Cociente(dg.EPotIluMax, dg.Lux, dg.VEII);
    dg.Qescaparates = NumeroAtributo(ilu, "Qescaparates");
    dg.VEIIMax = LimiteVEEI(ilu, dg.PerfilUso);
    dg.TipoVEIIMax = TextoAtributo(ilu, "TipoVEIIMax");
    // The file's VEII is the program's figure: one outside what any
    // power and illuminance give is named, and the worked-out one taken.
    const rangos::Campo<DatosGenerales>* veii = rangos::CampoDe(&DatosGenerales::VEII);
    if (Atributo(ilu, "VEII") && veii != nullptr)
      if (const std::string m = rangos::Motivo(veii->rango, NumeroAtributo(ilu, "VEII")); !m.empty())
        Anotar("VEII", std::string(veii->rotulo) + ": " + m + "; es una cifra que el programa calcula, se toma " +
                           creible::TextoExacto(dg.VEII) + " " + veii->rango.unidad);
  } else {
    dg.VEII = NumeroAtributo(ilu, "VEII");
    dg.EPotIluMax = NumeroAtributo(ilu, "EPotIluMax");
    dg.Qescaparates = NumeroAtributo(ilu, "Qescaparates");
    dg.VEIIMax = LimiteVEEI(ilu, dg.PerfilUso);
    if (dg.VEII > 0) dg.Lux = Cociente(dg.EPotIluMax, dg.VEII, dg.Lux);
    dg.TipoVEIIMax = "VIEElim=(Definir)    Otros (iluminancia media)";
  }
}

// A residential building's lighting is not read (its calculation has
// none): a figure of the file outside its range is named all the same,
// with the value the building keeps.
void NombrarIluminacionSinUso(const DatosGenerales& dg, XMLNode ilu) {
  for (const rangos::Campo<DatosGenerales>& c : rangos::CamposUsoYVentilacion()) {
    if (c.real == nullptr || std::string_view(c.donde.pestana) != "Iluminación" || !Atributo(ilu, c.hoja)) continue;
    if (const std::string m = rangos::Motivo(c.rango, NumeroAtributo(ilu, c.hoja)); !m.empty())
      Anotar(c.hoja, std::string(c.rotulo) + ": " + m + "; un edificio residencial no usa la iluminación, se toma " +
                         creible::TextoExacto(dg.*c.real) + (c.rango.unidad.empty() ? "" : " " + c.rango.unidad));
  }
}

void LeerVarios(Lectura& l, XMLNode v) {
  DatosGenerales& dg = l.dg;
  auto numero = [&](const char* nombre, float defecto) {
    return Atributo(v, nombre) ? NumeroAtributo(v, nombre) : defecto;
  };
  auto texto = [&](const char* nombre, const char* defecto) {
    const char* a = Atributo(v, nombre);
    return a ? std::string(a) : std::string(defecto);
  };
  dg.WRecuperadorr = numero("WRecuperadorr", 25);
  dg.Teminrec = numero("Teminrec", 15);
  dg.Temaxrec = numero("Temaxrec", 30);
  dg.TminImp = numero("TminImp", 14);
  dg.HRmin = numero("HRmin", 30);
  dg.NEquiposVent = numero("NEquiposVent", 1);
  dg.ManejoVentilacion = texto("ManejoVentilacion", "TomaUT");
  if (dg.ManejoVentilacion.empty()) dg.ManejoVentilacion = "TomaUT";
  dg.UTAFreeCooling = texto("UTAFreeCooling", "FreeCoolingTermico");
  dg.UTAHumectacion = texto("UTAHumectacion", "HumectadorNo");
  // A text no item of its list holds is said, and `tomado` taken: the
  // control that would mend it is not always shown.
  auto deLista = [](const char* nombre, std::string t, const char* tomado) {
    if (rangos::MotivoOpcion(*rangos::OpcionDeHoja(nombre), t).empty()) return t;
    Anotar(nombre, NingunaOpcion(t, nombre, std::string_view(tomado)));
    return std::string(tomado);
  };
  dg.TipoCO2 = texto("TipoCO2", "Coef. operacionales");
  // The earlier versions' word for the schedules' flow.
  if (dg.TipoCO2 == "Caudal definido en coef. operacionales") dg.TipoCO2 = "Coef. operacionales";
  dg.TipoCO2 = deLista("TipoCO2", dg.TipoCO2, "Coef. operacionales");
  dg.ControlVent = texto("ControlVent", "Control por compuertas");
  dg.TminFreeCooling = numero("TminFreeCooling", 10);
  dg.CaudalUTA = numero("CaudalUTA", 0);
  dg.RendVentToma = numero("RendVentToma", 0.6f);
  dg.PerdPresionToma = numero("PerdPresionToma", 75);
  dg.SuperficieTotalHE5 = numero("SuperficieTotalHE5", 0);
  dg.SuperficieCubiertaHE5 = numero("SuperficieCubiertaHE5", 0);
  dg.SuperficieCaptadorestermHE5 = numero("SuperficieCaptadorestermHE5", 0);
  dg.RehabIntegralHE5 = deLista("RehabIntegralHE5", texto("RehabIntegralHE5", "No"), "No");
}

}  // namespace

void LeerDatosUso(Lectura& l) {
  DatosGenerales& dg = l.dg;
  XMLNode uso = l.vorda.getChildNode("Datos_Uso");
  dg.Tipo = Texto(uso, "Tipo");
  // Files of the current versions carry the simulation mode in their general data.
  const bool modoEnGenerales = l.VersionActual();
  if (!TieneValor(uso, "Tipo")) {
    if (!modoEnGenerales) dg.Tiposimulacion = "Certificacion";
  } else {
    if (!modoEnGenerales) dg.Tiposimulacion = Texto(uso, "Tiposimulacion");
    XMLNode vm = uso.getChildNode("Valores_Maximos");
    dg.Sensibleocupantes = NumeroAtributo(vm, "Sensibleocupantes");
    dg.Latenteocupantes = NumeroAtributo(vm, "Latenteocupantes");
    dg.Ventilacion = NumeroAtributo(vm, "Ventilacion");
    dg.Iluminacion = NumeroAtributo(vm, "Iluminacion");
    dg.Equipos = NumeroAtributo(vm, "Equipos");
    dg.QOCUPSSimple = NumeroAtributo(vm, "QOCUPSSimple");
    dg.QOCUPLSimple = NumeroAtributo(vm, "QOCUPLSimple");
    dg.Actividad = TextoAtributo(vm, "Actividad");
    dg.CriterioACS = TextoAtributo(vm, "CriterioACS");
    dg.Nm2_p = NumeroAtributo(vm, "Nm2_p");
    if (dg.PerfilUso >= 3)
      LeerIluminacion(l, uso.getChildNode("Iluminacion"));
    else
      NombrarIluminacionSinUso(dg, uso.getChildNode("Iluminacion"));
    LeerVarios(l, uso.getChildNode("Varios"));
    LeerHorarios(l, uso);
    LeerCalendario(l, uso);
  }

  XMLNode origen = l.raiz.nChildNode() >= 7 ? l.raiz.getChildNode("DatosEdificio") : l.datosGenerales;
  ImportarImagenes(l.abrir, origen);
}

}  // namespace lectura
