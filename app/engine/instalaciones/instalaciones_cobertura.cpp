#include "app/engine/instalaciones/instalaciones_cobertura.h"

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/sistema_residencial.h"
#include "platform/rtl/numeros.h"

namespace instal {

namespace {

bool ConEquiposPorDefecto(const Edificio& e) { return e.GetDatosGenerales().Equipos_Defecto == "SI"; }

// The yearly sums are kWh; a share of less than that is no share.
float Cuota(float noCubierta, float demanda) {
  if (!(demanda > 0.0f) || !std::isfinite(noCubierta)) return 0.0f;
  const float p = 100.0f * noCubierta / demanda;
  return p > 0.0f ? std::fmin(p, 100.0f) : 0.0f;
}

}  // namespace

float CoberturaServicio::Porcentaje() const { return Cuota(noCubierta, demanda); }

std::array<CoberturaServicio, 3> CoberturaServicios(const Edificio& e) {
  std::array<CoberturaServicio, 3> r;
  r[0].servicio = "ACS";
  r[1].servicio = "calefacción";
  r[2].servicio = "refrigeración";
  const calculo* c = e.GetCalculo();
  if (c == nullptr) return r;
  const BaseCalculo& b = c->Base();
  r[0].demanda = b.DemandaAnualACS;
  r[0].noCubierta = b.NoCubiertaAnualACS;
  r[1].demanda = b.DemandaAnualCalefaccion;
  r[1].noCubierta = b.NoCubiertaAnualCalefaccion;
  r[2].demanda = b.DemandaAnualRefrigeracion;
  r[2].noCubierta = b.NoCubiertaAnualRefrigeracion;
  const auto& sistemas = c->CoberturaSistemas();
  for (std::size_t k = 0; k < 3; ++k) {
    float deSistemas = 0.0f;
    for (std::size_t s = 0; s < sistemas.size() && static_cast<int>(s) < e.NumSistemasResidenciales(); ++s) {
      const float p = Cuota(sistemas[s].noCubierta[k], r[k].demanda);
      deSistemas += sistemas[s].noCubierta[k];
      if (!(p >= 0.05f)) continue;  // below what a tenth of a per cent shows
      const SistemaResidencial& sis = *e.GetSistemaResidencial(static_cast<int>(s));
      const std::string generador = sis.NumInstalaciones() > 0 ? sis.GetInstalaciones(0)->Seleccion : "";
      r[k].sistemas.push_back({sis.GetNombre(), generador, p});
    }
    r[k].sinSistema = Cuota(r[k].noCubierta - deSistemas, r[k].demanda);
  }
  return r;
}

std::string TextoPorcentaje(float porcentaje) {
  std::string t = rtl::FormatDecimals(porcentaje, 1, ',');
  if (t.size() > 2 && t.compare(t.size() - 2, 2, ",0") == 0) t.resize(t.size() - 2);
  return t + " %";
}

std::string TextoCobertura(const Edificio& e) {
  if (ConEquiposPorDefecto(e) || e.GetCalculo() == nullptr || !e.GetCalculo()->Base().TieneResultados()) return "";
  const std::array<CoberturaServicio, 3> c = CoberturaServicios(e);
  std::string t = "Demanda no cubierta por los sistemas:";
  bool primero = true;
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{0}}) {
    t += primero ? " " : ", ";
    primero = false;
    t += c[k].servicio;
    t += " ";
    t += c[k].demanda > 0.0f ? TextoPorcentaje(c[k].Porcentaje()) : "-";
  }
  return t;
}

std::string AvisoCobertura(const GestorEdifActivo& gestor, const std::vector<std::string>& edificios) {
  std::vector<std::string> lineas;
  const bool varios = edificios.size() > 1;
  for (const std::string& nombre : edificios) {
    const Edificio* e = gestor.GetEdificio(nombre);
    if (e == nullptr || ConEquiposPorDefecto(*e) || e->GetCalculo() == nullptr) continue;
    for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{0}}) {
      const CoberturaServicio c = CoberturaServicios(*e)[k];
      if (!(c.Porcentaje() > kPorcentajeNoCubiertoAviso)) continue;
      std::string l = varios ? (nombre == "Viejo" ? std::string("Base") : nombre) + ", " : "";
      l += c.servicio;
      l += ": el " + TextoPorcentaje(c.Porcentaje()) + " de la demanda queda sin cubrir";
      std::string detalle;
      for (const CoberturaServicio::Parte& p : c.sistemas)
        detalle += (detalle.empty() ? "" : "; ") + std::string("sistema ") + creible::Entre(p.sistema) + " (" +
                   creible::Entre(p.generador) + ") " + TextoPorcentaje(p.porcentaje);
      if (c.sinSistema >= 0.05f)
        detalle += (detalle.empty() ? "" : "; ") + std::string("superficie sin sistema ") +
                   TextoPorcentaje(c.sinSistema);
      if (!detalle.empty()) l += " (" + detalle + ")";
      lineas.push_back(l + ".");
    }
  }
  if (lineas.empty()) return "";
  std::string t = "Los sistemas no cubren toda la demanda y no hay equipos por defecto que cubran el resto:";
  for (const std::string& l : lineas) t += "\n- " + l;
  t += "\nLa demanda de calefacción o refrigeración no cubierta deja la temperatura interior fuera de consigna y "
       "el ACS no cubierta queda sin calentar; ninguna se carga como consumo. Aumente la potencia de los equipos o "
       "marque \"Con equipos por defecto\" en la pestaña \"Título\".";
  return t;
}

std::vector<motor::Rechazo> RechazosServiciosSinSistema(const Edificio& e) {
  std::vector<motor::Rechazo> r;
  if (ConEquiposPorDefecto(e) || e.GetCalculo() == nullptr) return r;
  bool calor = false, frio = false;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const Servicio servicio = ServicioDe(e.GetSistemaResidencial(s)->GetTipoSistema());
    calor = calor || ConCalefaccion(servicio);
    frio = frio || ConRefrigeracion(servicio);
  }
  const BaseCalculo& b = e.GetCalculo()->Base();
  struct Caso {
    bool tiene;
    float demanda;
    const char* servicio;
    const char* campo;
  };
  for (const Caso& c : {Caso{calor, b.DemandaAnualCalefaccion, "calefacción", "Sistema de calefacción"},
                        Caso{frio, b.DemandaAnualRefrigeracion, "refrigeración", "Sistema de refrigeración"}}) {
    if (c.tiene || !(c.demanda > 0.0f)) continue;
    motor::Rechazo x;
    x.edificio = motor::NombreEdificioEnLista(e);
    x.motivo = std::string("tiene demanda de ") + c.servicio + " (" + rtl::FormatDecimals(c.demanda, 0, ',') +
               " kWh al año) y ningún sistema la cubre.";
    x.campo = c.campo;
    x.ventana = "Instalaciones";
    x.pestana = "Instalaciones";
    x.remedio = std::string("Añada un sistema de ") + c.servicio +
                " o marque \"Con equipos por defecto\" en la pestaña \"Título\".";
    r.push_back(x);
  }
  return r;
}

}  // namespace instal
