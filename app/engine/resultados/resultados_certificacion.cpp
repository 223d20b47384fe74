// The certification run over the buildings of a project and the reference
// building of a tertiary building.

#include "app/engine/resultados/resultados_certificacion.h"

#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"

namespace {

// Slot names by building number 1..6 of the project.
const char* NombreVariante(int i) {
  static const char* const kNombres[6] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
  return i >= 1 && i <= 6 ? kNombres[i - 1] : nullptr;
}

// The building the main window's selector "RGEdificio" names (0 "Viejo",
// 1..5 "Mejora_1".."Mejora_5"); null when it names none.
const char* VarianteElegida() { return NombreVariante(Form1->Indice("RGEdificio") + 1); }

// Makes active, when the scope ends on any path, the first of these that the
// project holds: the building of `preferida`, the building of `alternativa`.
class ActivarAlSalir {
 public:
  ActivarAlSalir(std::string preferida, std::string alternativa)
      : preferida_(std::move(preferida)), alternativa_(std::move(alternativa)) {}
  ~ActivarAlSalir() {
    GestorEdifActivo& g = *Form1->Gestor;
    if (!preferida_.empty() && g.ActivarEdificio(preferida_)) return;
    if (!alternativa_.empty()) g.ActivarEdificio(alternativa_);
  }
  ActivarAlSalir(const ActivarAlSalir&) = delete;
  ActivarAlSalir& operator=(const ActivarAlSalir&) = delete;

 private:
  std::string preferida_, alternativa_;
};

bool HayProyecto() { return Form1 != nullptr && Form1->Gestor != nullptr; }

}  // namespace

bool Certificacion::CalcularEdificioReferencia(float* calefaccion, float* refrigeracion, float* acs,
                                               float* iluminacion, float* iluminacion2) {
  float resultados[5] = {0, 0, 0, 0, 0};
  auto entregar = [&]() {
    float* destinos[5] = {calefaccion, refrigeracion, acs, iluminacion, iluminacion2};
    for (int i = 0; i < 5; ++i)
      if (destinos[i] != nullptr) *destinos[i] = resultados[i];
  };
  entregar();
  if (!HayProyecto()) return false;
  GestorEdifActivo& gestor = *Form1->Gestor;

  std::string variante;  // the variant active at the call, if any
  for (int i = 1; i <= 6; ++i)
    if (gestor.EsActivo(NombreVariante(i))) variante = NombreVariante(i);
  if (gestor.activo == nullptr) return false;
  const std::string usuario = gestor.NombreActivo();
  DatosGenerales D = gestor.activo->GetDatosGenerales();
  TabObjetoReferenciaVisible = true;
  if (!gestor.CrearReferencia()) return false;

  bool correcto = false;
  {
    // Whatever happens from here on, the variant active at the call (else
    // the one chosen in the main window) is active again at the end.
    const char* elegida = VarianteElegida();
    ActivarAlSalir restaurar(variante, elegida != nullptr ? elegida : "");
    if (!gestor.ActivarEdificio("Referencia")) return false;
    Edificio& referencia = *gestor.activo;

    // No heat recovery and no pressure drop at the outdoor-air intake in the
    // reference building.
    D.PerdPresionToma = 0;
    D.Eficiencia_recuperador = 0;
    D.Eficiencia_recuperador_Ental = 0;
    D.WRecuperador = 0;
    D.WRecuperadorr = 0;
    referencia.SetDatosGenerales(D);

    AjustarEnvolventeReferencia();

    // The copy has a calculation object of its own. Its run reads the
    // weather of the location and data set of the general data it has just
    // received (the climate step of every run), so no separate reload.
    calculo& c = *referencia.AsegurarCalculo();
    c.EdificioRepresentado = usuario;
    correcto = c.Calcular(&Form1->Registro, "Todo");
    if (correcto) {
      const BaseCalculo b = c.Base();
      float SH = 0.0f, SC = 0.0f, SW = 0.0f;
      for (std::size_t m = 1; m <= 12; ++m) {
        SH += b.ResultadosMensuales(74)[m];
        SC += b.ResultadosMensuales(73)[m];
        SW += b.ResultadosMensuales(75)[m];
      }
      resultados[0] = -SH;
      resultados[1] = SC;
      resultados[2] = SW;
      // The lighting figure only: the routine also rewrites the lighting rows
      // of the block (in kWh, not per m2), and the reference building's
      // results stay as its run left them.
      resultados[4] = c.ConsumoIluminacion();
      c.Base() = b;
      resultados[3] = resultados[4];
    }
  }
  // The variant's general data were never changed: nothing to put back.
  entregar();
  return correcto;
}

Certificacion::Resultado Certificacion::CertificarVariantes() {
  if (!HayProyecto()) return Resultado::Completa;
  GestorEdifActivo& gestor = *Form1->Gestor;
  // A building the engine cannot rate, or a generator that delivers
  // nothing, would give results of 0: no building is calculated.
  if (motor::MostrarRechazo(motor::RechazosAntesDeCalcular(gestor))) return Resultado::Interrumpida;
  // What a real building may have though a closed plan does not is said
  // once, and calculated as it is.
  motor::MostrarAvisos(motor::AvisosAntesDeCalcular(gestor));
  // Every building and its reference building are one run: a warning is
  // shown once for all of them.
  motor::EjecucionConjunta una;
  const char* elegida = VarianteElegida();
  // At the end the selector's building is active; when it names none, the
  // building active before the run.
  ActivarAlSalir restaurar(elegida != nullptr ? elegida : "", gestor.NombreActivo());
  Form1->CalculoCancelado = false;

  const int n = gestor.NumEdificios();
  // The buildings this certification calculates (not those with stored results).
  std::vector<std::string> calculados;
  try {
    for (int i = 1; i <= n; ++i) {
      const char* nombre = NombreVariante(i);
      if (nombre == nullptr || !gestor.ActivarEdificio(nombre)) continue;
      Edificio& edificio = *gestor.activo;
      calculo* c = edificio.AsegurarCalculo();
      if (c == nullptr) continue;
      const BaseCalculo base = c->Base();
      if (!base.TieneResultados()) calculados.push_back(nombre);
      const DatosGenerales dg = edificio.GetDatosGenerales();

      const bool conReferencia = dg.PerfilUso >= 3 && dg.Tiposimulacion != "Simulacion";
      bool referenciaHecha = false;
      float ref[5] = {0, 0, 0, 0, 0};
      if (conReferencia && !base.TieneResultados()) {
        if (!CalcularEdificioReferencia(&ref[0], &ref[1], &ref[2], &ref[3], &ref[4])) return Resultado::Interrumpida;
        referenciaHecha = true;
        if (Form1->CalculoCancelado || !rtl::host().ProcesarEventos()) return Resultado::Cancelada;
      }
      if (!c->Calcular(&Form1->Registro, "Todo")) return Resultado::Interrumpida;
      if (conReferencia && referenciaHecha) {
        c->CalcularIndicadoresReferencia(ref[0], ref[1], ref[2], ref[3]);
        c->CalificarVariante();
      }
      if (Form1->CalculoCancelado || !rtl::host().ProcesarEventos()) return Resultado::Cancelada;
    }
  } catch (const CalculoInterrumpido&) {
    return Resultado::Interrumpida;  // the step has shown why
  }
  // What the systems left uncovered is said once, for every building.
  if (const std::string aviso = instal::AvisoCobertura(gestor, calculados); !aviso.empty())
    rtl::host().Mensaje(aviso, "AVISO", rtl::Botones::Ok);
  return Resultado::Completa;
}
