#include "app/ui/systems/guardado_solar.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/solar_termica.h"
#include "platform/rtl/numeros.h"

namespace equipos {

namespace {

using D = DatosGenerales;

// In the order the members stand in the record. Each is read by the range
// the range table gives its member.
const FilaSolar kFilasReales[] = {
    {"EPotPico", &D::PotPico_FV},
    {"EPotPico2", &D::PotPico_FV2},
    {"EPotPico3", &D::PotPico_FV3},
    {"EditSupFV", &D::Super_FV},
    {"EditSupFV2", &D::Super_FV2},
    {"EditSupFV3", &D::Super_FV3},
    {"EditAzFV", &D::Az_FV},
    {"EditAzFV2", &D::Az_FV2},
    {"EditAzFV3", &D::Az_FV3},
    {"EditIncliFV", &D::Incli_FV},
    {"EditIncliFV2", &D::Incli_FV2},
    {"EditIncliFV3", &D::Incli_FV3},
    {"EditPSuciedadFV", &D::PSuciedad_FV},
    {"EditPConversorFV", &D::PConversor_FV},
    {"EditNcolectores", nullptr, &D::N_colec_term, true},
    {"EditSupColector", &D::Sup_colec_term, nullptr, true},
    {"EditIncliColector", &D::Incli_colec_term},
    {"EditAzimutColector", &D::Azimut_colec_term},
    {"EditAAColector", &D::AA_colec_term},
    {"EditBBColector", &D::BB_colec_term},
    {"EditCCColector", &D::CC_colec_term},
    {"EditVolumenDS", &D::Volumen_Dep_ST},
    {"EditLDDS", &D::LD_Dep_ST},
    {"EditUADS", &D::UA_Dep_ST},
    {"EditCaudalColectorST", &D::Caudal_Col_ST},
    {"EditPerdidaPColectorST", &D::PerdP_Col_ST},
    {"EditCaudalDepositoST", &D::Caudal_Dep_ST},
    {"EditPerdidaPDepositoST", &D::PerdP_Dep_ST},
    {"EditCaudalRecirST", &D::Caudal_Rec_ST},
    {"EditPerdidaPRecirST", &D::PerdP_Rec_ST},
    {"EditEfiInterST", &D::Efi_Inter_ST},
    {"EditLongitudTuberias", &D::Long_Tub_ST},
    {"EditPerdCalorTuberias", &D::PerdCalor_Tub_ST},
    {"EditControlTmin", &D::Control_Tmin_ST},
    {"EditAreaSerpentin", &D::Area_Serp_ST},
};

const rangos::Rango& RangoDe(const FilaSolar& fila) {
  const rangos::Campo<D>* c = fila.entero ? rangos::CampoDe(fila.entero) : rangos::CampoDe(fila.real);
  static const rangos::Rango kNinguno{0, 0, ""};
  return c ? c->rango : kNinguno;  // every row has its entry: a test holds it
}

// The tab's own description of a stored row: its tab and its decimals.
const CampoSolar& CampoDe(const FilaSolar& fila) {
  for (const CampoSolar& c : CamposSolares())
    if (fila.edit == std::string_view(c.edit)) return c;
  static const CampoSolar kNinguno{"", nullptr, 0, false};
  return kNinguno;
}

// True when the window wrote this very text: the field keeps its value.
bool SinEditar(const EdicionesSolares& e, const std::string& edit, const std::string& texto) {
  const std::string* escrito = e.escrito ? e.escrito(edit) : nullptr;
  return escrito != nullptr && *escrito == texto;
}

// A typed row, checked as its edit will show it against its range: nothing
// when refused (a box names the value kept).
std::optional<float> Leer(const std::string& texto, const FilaSolar& fila, float anterior, int decimales,
                          bool sinNinguno) {
  // A count takes whole numbers only: a fraction is refused like in any
  // whole-number edit (3,7 collectors are no count).
  const entrada::Escritura escritura =
      fila.entero == nullptr ? entrada::Escritura{decimales, 5, false} : entrada::Escritura{0, 5, true};
  const rangos::Campo<D>* c = fila.entero ? rangos::CampoDe(fila.entero) : rangos::CampoDe(fila.real);
  if (fila.porClave && c && c->clave)
    return entrada::ValidarEntrada(texto, c->clave, anterior, entrada::Magnitud::SegunClave, std::nullopt, escritura);
  const rangos::Rango& r = RangoDe(fila);
  // 0 stands for "none" where the range says so and the tab does not ask for the field.
  return entrada::ValidarEntradaEntre(texto, r.minimo, r.maximo, anterior, escritura, r.ceroEsNada && !sinNinguno);
}

// The text an edit shows after a store: the value stored, as the tab writes it.
std::string Devuelto(float guardado, int decimales, bool entero) {
  return entero ? rtl::FormatDecimals(guardado, 0) : rtl::FormatVentana(guardado, 5, decimales);
}

}  // namespace

GuardadoSolar GuardarSolar(const DatosGenerales& antes, const EdicionesSolares& e) {
  GuardadoSolar g{antes, {}};
  D& d = g.datos;
  const auto texto = [&](const std::string& edit) { return e.texto ? e.texto(edit) : std::string(); };

  // The share is validated, written back with one decimal and stored as shown.
  const auto rotulo = [&](const std::string& edit) { return e.rotulo ? e.rotulo(edit) : std::string(); };
  const std::string f = texto("Editf");
  if (e.termica && !SinEditar(e, "Editf", f)) {
    const entrada::CampoEnCurso campo(std::function<std::string()>([&] { return rotulo("Editf"); }));
    const std::optional<float> v =
        entrada::ValidarEntrada(f, rangos::CampoDe(&D::Aporte_solar_tanto_por_cien)->clave,
                                d.Aporte_solar_tanto_por_cien, entrada::Magnitud::SegunClave, std::nullopt,
                                entrada::Escritura{1, 5, false});
    const std::string* escrito = e.escrito ? e.escrito("Editf") : nullptr;
    if (!v) {
      g.devueltos["Editf"] = escrito ? *escrito : rtl::FormatVentana(d.Aporte_solar_tanto_por_cien, 5, 1);
    } else {
      const std::string devuelto = rtl::FormatVentana(*v, 5, 1);
      g.devueltos["Editf"] = devuelto;
      d.Aporte_solar_tanto_por_cien = FunBas->TextoANumero(devuelto);
    }
  }
  if (e.fotovoltaica) d.Uso_fotovoltaico = e.usoFotovoltaico;
  for (const FilaSolar& fila : kFilasReales) {
    const CampoSolar& campo = CampoDe(fila);
    if (!(campo.fotovoltaica ? e.fotovoltaica : e.termica)) continue;
    const std::string t = texto(fila.edit);
    if (SinEditar(e, fila.edit, t)) continue;
    const float anterior = fila.entero ? static_cast<float>(d.*fila.entero) : d.*fila.real;
    const entrada::CampoEnCurso nombre(std::function<std::string()>([&] { return rotulo(fila.edit); }));
    const bool deposito = fila.real == &D::Volumen_Dep_ST || fila.real == &D::LD_Dep_ST;
    const std::optional<float> v =
        Leer(t, fila, anterior, campo.decimales, deposito && e.depositoPedido && e.depositoPedido(antes));
    if (!v) {
      // Refused: the edit shows what it showed, the field keeps its value.
      const std::string* escrito = e.escrito ? e.escrito(fila.edit) : nullptr;
      g.devueltos[fila.edit] = escrito ? *escrito : rtl::FormatVentana(anterior, 5, campo.decimales);
      continue;
    }
    if (fila.entero)
      d.*fila.entero = static_cast<int>(std::trunc(*v));
    else
      d.*fila.real = ComoEnFichero(fila.real, *v);  // kept as the project file will keep it
    // Written back into an edit the window filled (and wherever a value was
    // replaced), so its text is the window's own again and typing an earlier
    // text stores it.
    const float guardado = fila.entero ? static_cast<float>(d.*fila.entero) : d.*fila.real;
    const std::string devuelto = Devuelto(guardado, campo.decimales, fila.entero != nullptr);
    if ((e.escrito && e.escrito(fila.edit) != nullptr) || devuelto != t) g.devueltos[fila.edit] = devuelto;
  }
  if (e.termica && !e.tipoSinCambiar) d.Tipo_Inst_ST = e.tipoInstalacion >= 0 && e.tipoInstalacion <= 4 ? e.tipoInstalacion : -1;
  // A store the tab asks for is never left at 0: it gets the tab's sizing
  // for the collector field (75 l for each m2, L/D 2).
  if (e.termica && e.depositoPedido && e.depositoPedido(d)) {
    const DimensionadoSolar dim =
        DimensionarSolarTermico(static_cast<float>(d.N_colec_term) * d.Sup_colec_term);
    for (const ValorSolar& x : dim.valores)
      if ((x.campo == &D::Volumen_Dep_ST || x.campo == &D::LD_Dep_ST) && d.*x.campo == 0.0f) {
        d.*x.campo = FunBas->TextoANumero(x.texto);
        g.devueltos[x.edit] = x.texto;
      }
  }
  return g;
}

std::span<const FilaSolar> FilasSolares() { return kFilasReales; }

const std::vector<CampoSolar>& CamposSolares() {
  static const std::vector<CampoSolar> kCampos = {
      {"EPotPico", &D::PotPico_FV, 2, true},
      {"EPotPico2", &D::PotPico_FV2, 2, true},
      {"EPotPico3", &D::PotPico_FV3, 2, true},
      {"EditSupFV", &D::Super_FV, 2, true},
      {"EditSupFV2", &D::Super_FV2, 2, true},
      {"EditSupFV3", &D::Super_FV3, 2, true},
      {"EditAzFV", &D::Az_FV, 0, true},
      {"EditAzFV2", &D::Az_FV2, 0, true},
      {"EditAzFV3", &D::Az_FV3, 0, true},
      {"EditIncliFV", &D::Incli_FV, 0, true},
      {"EditIncliFV2", &D::Incli_FV2, 0, true},
      {"EditIncliFV3", &D::Incli_FV3, 0, true},
      {"EditPSuciedadFV", &D::PSuciedad_FV, 0, true},
      {"EditPTcelulaFV", &D::PTcelula_FV, 0, true},
      {"EditPConversorFV", &D::PConversor_FV, 0, true},
      {"EditNcolectores", nullptr, 0, false},
      {"EditSupColector", &D::Sup_colec_term, 2, false},
      {"EditIncliColector", &D::Incli_colec_term, 0, false},
      {"EditAzimutColector", &D::Azimut_colec_term, 0, false},
      {"EditAAColector", &D::AA_colec_term, 4, false},
      {"EditBBColector", &D::BB_colec_term, 4, false},
      {"EditCCColector", &D::CC_colec_term, 4, false},
      {"EditVolumenDS", &D::Volumen_Dep_ST, 0, false},
      {"EditLDDS", &D::LD_Dep_ST, 1, false},
      {"EditUADS", &D::UA_Dep_ST, 2, false},
      {"EditCaudalColectorST", &D::Caudal_Col_ST, 0, false},
      {"EditPerdidaPColectorST", &D::PerdP_Col_ST, 1, false},
      {"EditCaudalDepositoST", &D::Caudal_Dep_ST, 0, false},
      {"EditPerdidaPDepositoST", &D::PerdP_Dep_ST, 1, false},
      {"EditCaudalRecirST", &D::Caudal_Rec_ST, 0, false},
      {"EditPerdidaPRecirST", &D::PerdP_Rec_ST, 1, false},
      {"EditEfiInterST", &D::Efi_Inter_ST, 0, false},
      {"EditLongitudTuberias", &D::Long_Tub_ST, 0, false},
      {"EditPerdCalorTuberias", &D::PerdCalor_Tub_ST, 2, false},
      {"EditControlTmin", &D::Control_Tmin_ST, 0, false},
      {"EditAreaSerpentin", &D::Area_Serp_ST, 2, false},
      {"Editf", &D::Aporte_solar_tanto_por_cien, 1, false},
  };
  return kCampos;
}

const std::array<const char*, 11>& EditsEntradasFV() {
  static constexpr std::array<const char*, 11> kEdits = {
      "EPotPico",     "EPotPico2",    "EPotPico3",       "EditAzFV",        "EditAzFV2",  "EditAzFV3",
      "EditIncliFV",  "EditIncliFV2", "EditIncliFV3",    "EditPSuciedadFV", "EditPConversorFV"};
  return kEdits;
}

EntradasFV LeerEntradasFV(const DatosGenerales& antes, const EdicionesSolares& e) {
  EntradasFV x = EntradasDe(antes);
  float* destinos[] = {&x.potPico[0], &x.potPico[1], &x.potPico[2], &x.azimut[0], &x.azimut[1],
                       &x.azimut[2],  &x.inclinacion[0], &x.inclinacion[1], &x.inclinacion[2],
                       &x.suciedad,   &x.conversor};
  static constexpr float D::*kMiembros[] = {&D::PotPico_FV,  &D::PotPico_FV2, &D::PotPico_FV3,  &D::Az_FV,
                                            &D::Az_FV2,      &D::Az_FV3,      &D::Incli_FV,     &D::Incli_FV2,
                                            &D::Incli_FV3,   &D::PSuciedad_FV, &D::PConversor_FV};
  for (int i = 0; i < 11; ++i) {
    const char* edit = EditsEntradasFV()[i];
    const std::string t = e.texto ? e.texto(edit) : std::string();
    // Read without a box; a text that is no number, or a value the store
    // would refuse, leaves the stored value.
    if (SinEditar(e, edit, t)) continue;
    const rangos::Campo<D>* c = rangos::CampoDe(kMiembros[i]);
    if (const std::optional<float> v = entrada::LeerTecleado(t); v && c && rangos::Motivo(c->rango, *v).empty())
      *destinos[i] = *v;
  }
  return x;
}

}  // namespace equipos
