#include "app/ui/systems/guardado_solar.h"

#include <cmath>

#include "app/entry/funbas.h"
#include "app/ui/systems/guardado.h"
#include "platform/rtl/numeros.h"

namespace equipos {

namespace {

using D = DatosGenerales;

struct FilaSolar {
  const char* edit;
  float D::*real;
  const char* clave;  // null: read as a plain number
  int D::*entero = nullptr;  // a count, truncated toward zero
};

// In the order the members stand in the record.
const FilaSolar kFilasReales[] = {
    {"EPotPico", &D::PotPico_FV, nullptr},
    {"EPotPico2", &D::PotPico_FV2, nullptr},
    {"EPotPico3", &D::PotPico_FV3, nullptr},
    {"EditSupFV", &D::Super_FV, nullptr},
    {"EditSupFV2", &D::Super_FV2, nullptr},
    {"EditSupFV3", &D::Super_FV3, nullptr},
    {"EditAzFV", &D::Az_FV, nullptr},
    {"EditAzFV2", &D::Az_FV2, nullptr},
    {"EditAzFV3", &D::Az_FV3, nullptr},
    {"EditIncliFV", &D::Incli_FV, nullptr},
    {"EditIncliFV2", &D::Incli_FV2, nullptr},
    {"EditIncliFV3", &D::Incli_FV3, nullptr},
    {"EditPSuciedadFV", &D::PSuciedad_FV, nullptr},
    {"EditPConversorFV", &D::PConversor_FV, nullptr},
    {"EditNcolectores", nullptr, "NColectores", &D::N_colec_term},
    {"EditSupColector", &D::Sup_colec_term, "Area"},
    {"EditIncliColector", &D::Incli_colec_term, nullptr},
    {"EditAzimutColector", &D::Azimut_colec_term, nullptr},
    {"EditAAColector", &D::AA_colec_term, nullptr},
    {"EditBBColector", &D::BB_colec_term, nullptr},
    {"EditCCColector", &D::CC_colec_term, nullptr},
    {"EditVolumenDS", &D::Volumen_Dep_ST, nullptr},
    {"EditLDDS", &D::LD_Dep_ST, nullptr},
    {"EditUADS", &D::UA_Dep_ST, nullptr},
    {"EditCaudalColectorST", &D::Caudal_Col_ST, nullptr},
    {"EditPerdidaPColectorST", &D::PerdP_Col_ST, nullptr},
    {"EditCaudalDepositoST", &D::Caudal_Dep_ST, nullptr},
    {"EditPerdidaPDepositoST", &D::PerdP_Dep_ST, nullptr},
    {"EditCaudalRecirST", &D::Caudal_Rec_ST, nullptr},
    {"EditPerdidaPRecirST", &D::PerdP_Rec_ST, nullptr},
    {"EditEfiInterST", &D::Efi_Inter_ST, nullptr},
    {"EditLongitudTuberias", &D::Long_Tub_ST, nullptr},
    {"EditPerdCalorTuberias", &D::PerdCalor_Tub_ST, nullptr},
    {"EditControlTmin", &D::Control_Tmin_ST, nullptr},
    {"EditAreaSerpentin", &D::Area_Serp_ST, nullptr},
};

// True when the window wrote this very text and it reads without a message.
bool SinEditar(const EdicionesSolares& e, const std::string& edit, const std::string& texto, const char* clave) {
  const std::string* escrito = e.escrito ? e.escrito(edit) : nullptr;
  if (escrito == nullptr || *escrito != texto) return false;
  if (clave == nullptr && texto.empty()) return true;
  return TextoValido(texto, clave ? clave : "Cualquiera");
}

float Leer(const std::string& texto, const char* clave) {
  return clave ? FunBas->ValidarDato(texto, clave) : FunBas->TextoANumero(texto);
}

}  // namespace

GuardadoSolar GuardarSolar(const DatosGenerales& antes, const EdicionesSolares& e) {
  GuardadoSolar g{antes, {}};
  D& d = g.datos;
  const auto texto = [&](const std::string& edit) { return e.texto ? e.texto(edit) : std::string(); };

  // The share is validated, written back with one decimal and stored as shown.
  const std::string f = texto("Editf");
  if (!SinEditar(e, "Editf", f, "Porcentaje_solar")) {
    const std::string devuelto = rtl::FormatFixed(FunBas->ValidarDato(f, "Porcentaje_solar"), 5, 1);
    g.devueltos["Editf"] = devuelto;
    d.Aporte_solar_tanto_por_cien = FunBas->TextoANumero(devuelto);
  }
  d.Uso_fotovoltaico = e.usoFotovoltaico;
  for (const FilaSolar& fila : kFilasReales) {
    const std::string t = texto(fila.edit);
    if (SinEditar(e, fila.edit, t, fila.clave)) continue;
    const float v = Leer(t, fila.clave);
    if (fila.entero)
      d.*fila.entero = static_cast<int>(std::trunc(v));
    else
      d.*fila.real = v;
  }
  d.Tipo_Inst_ST = e.tipoInstalacion >= 0 && e.tipoInstalacion <= 4 ? e.tipoInstalacion : -1;
  return g;
}

}  // namespace equipos
