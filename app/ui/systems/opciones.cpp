#include "app/ui/systems/opciones.h"

#include <algorithm>
#include <cmath>

#include "app/model/edificio.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/solar_termica.h"
#include "platform/rtl/numeros.h"

namespace equipos {

namespace {

using I = Instalaciones;

struct FilaOpcion {
  std::string I::*texto;
  int I::*indice;
  // Lists of "ACS", "Refrigeracion", "Calefaccion", "Calefaccion+Refrigeracion", "ACS+Calefaccion",
  // "ACS+Calefaccion+Refrigeracion"; several names separated by a blank.
  const char* listas[6];
  // The lists whose change refills ("*": every list of the row).
  const char* rellenan;
};

const std::vector<FilaOpcion>& Filas() {
  static const std::vector<FilaOpcion> f = {
      {&I::Seleccion, nullptr, {"CBRaizACS", "CBRaizRefri", "CBRaizCale", "CBRaizCaleRefri", "CBRaizMixto", "CBRaizT"},
       "*"},
      {&I::TipoGenerador1, nullptr, {"CBTipoCalderaACS", "", "CBTipoCalderaCale", "", "CBTipoCalderaMixto", ""},
       "CBTipoCalderaACS"},
      {&I::TipoBC1,
       nullptr,
       {"CBTipoBCACS", "CBTipoBCRefri", "CBTipoBCCale", "CBTipoBCCaleRefri", "CBTipoBCMixto", "CBTipoBCT"},
       "CBTipoBCRefri"},
      {&I::TipoGenerador2, nullptr, {"CBTipoCalderaACS2", "", "CBTipoCalderaCale2", "", "CBTipoCalderaMixto2", ""},
       ""},
      {&I::TipoBC12,
       nullptr,
       {"CBTipoBCACS2", "CBTipoBCRefri2", "CBTipoBCCale2", "CBTipoBCCaleRefri2", "CBTipoBCMixto2", ""},
       "CBTipoBCRefri2"},
      {&I::Distribucion,
       nullptr,
       {"RBTipoDistriACS", "RBTipoDistriRefri", "RBTipoDistriCale", "RBTipoDistriCaleRefri", "RBTipoDistriMixto",
        "RBTipoDistriT"},
       "*"},
      {&I::Distribucion2, nullptr, {"RBTipoDistriACS2", "", "", "", "", ""}, "*"},
      {&I::Retorno, nullptr, {"RGRetornoACS", "", "", "", "RGRetornoMixto", "RGRetornoT"}, ""},
      {&I::Alimentacion, nullptr, {"RGAlimentacion", "", "", "", "RGAlimentacionMixto", "RGAlimentacionT"}, "*"},
      {&I::Alimentacion2, nullptr, {"RGAlimentacion2", "", "", "", "", ""}, "*"},
      {&I::Alimentacion3, nullptr, {"RGAlimentacion3", "", "", "", "", ""}, "*"},
      {&I::Alimentacion4, nullptr, {"RGAlimentacion4", "", "", "", "", ""}, "*"},
      {&I::Emisor,
       nullptr,
       {"", "RGEmisorRefri RGEmisorRefriVRV", "RGEmisorCale RGEmisorCaleVRV",
        "RGEmisorCaleRefri RGEmisorCaleRefriVRV", "RGEmisorMixto", "RGEmisorT"},
       "*"},
      {&I::ConsumoEmisor, nullptr, {"", "RGConsumoEmisorRefri", "", "RGConsumoEmisorCaleRefri", "", ""}, "*"},
      {&I::CombCalor1, nullptr, {"RGACSComb", "", "RGRadCombCale", "", "RGMixtoComb", ""}, ""},
      {&I::CombCalorBio1, nullptr, {"RGACSCombBio", "", "RGRadCombCaleBio", "", "RGMixtoCombBio", ""}, ""},
      {&I::CombCalor2, nullptr, {"RGACSComb2", "", "RGRadCombCale2", "", "RGMixtoComb2", ""}, ""},
      {&I::CombCalorBio2, nullptr, {"RGACSCombBio2", "", "RGRadCombCaleBio2", "", "RGMixtoCombBio2", ""}, ""},
      {&I::CombEst,
       nullptr,
       {"CBCombEstACS", "CBCombEstRefri", "CBCombEstCale", "CBCombEstCaleRefri", "CBCombEstMixto", ""},
       ""},
      {nullptr, &I::NHretorno, {"CB24hACS", "", "", "", "CB24hMixto", "CB24hT"}, ""},
      // The typology letter stores its index and refills nothing.
      {nullptr, &I::Nradiadores, {"TipologiaV", "", "", "", "TipologiaV", ""}, ""},
  };
  return f;
}

int Columna(std::string_view servicio) {
  static constexpr const char* kServicios[] = {"ACS",
                                               "Refrigeracion",
                                               "Calefaccion",
                                               "Calefaccion+Refrigeracion",
                                               "ACS+Calefaccion",
                                               "ACS+Calefaccion+Refrigeracion"};
  for (int c = 0; c < 6; ++c)
    if (servicio == kServicios[c]) return c;
  return -1;
}

bool Nombra(std::string_view listas, std::string_view lista) {
  size_t i = 0;
  while (i < listas.size()) {
    size_t j = listas.find(' ', i);
    if (j == std::string_view::npos) j = listas.size();
    if (listas.substr(i, j - i) == lista) return true;
    i = j + 1;
  }
  return false;
}

}  // namespace

bool OpcionDe(std::string_view servicio, std::string_view lista, OpcionPanel& opcion) {
  const int c = Columna(servicio);
  if (c < 0 || lista.empty()) return false;
  for (const FilaOpcion& f : Filas()) {
    if (!Nombra(f.listas[c], lista)) continue;
    opcion.texto = f.texto;
    opcion.indice = f.indice;
    opcion.rellena = std::string_view(f.rellenan) == "*" || Nombra(f.rellenan, lista);
    return true;
  }
  return false;
}

const std::vector<std::string>& ListasOpcion() {
  static const std::vector<std::string> listas = [] {
    std::vector<std::string> r;
    for (const FilaOpcion& f : Filas())
      for (const char* l : f.listas) {
        std::string_view v = l;
        size_t i = 0;
        while (i < v.size()) {
          size_t j = v.find(' ', i);
          if (j == std::string_view::npos) j = v.size();
          std::string nombre(v.substr(i, j - i));
          bool ya = false;
          for (const std::string& x : r) ya = ya || x == nombre;
          if (!ya && !nombre.empty()) r.push_back(nombre);
          i = j + 1;
        }
      }
    return r;
  }();
  return listas;
}

std::string RechazoRaiz(std::string_view lista, const std::vector<std::string>& servicios, const std::string& tipo) {
  struct Regla {
    const char* lista;
    std::vector<const char*> necesidad;
    const char* mensaje;
  };
  static const Regla kReglas[] = {
      {"CBRaizCale",
       {"Calefaccion", "Calefaccion+Refrigeracion", "ACS+Calefaccion", "ACS+Calefaccion+Refrigeracion"},
       "Ya existe un equipo de calefacción, no se puede añadir un equipo de rendimiento conocido para calefacción. "
       "No se construye el sistema"},
      {"CBRaizRefri",
       {"Refrigeracion", "Calefaccion+Refrigeracion", "ACS+Calefaccion+Refrigeracion"},
       "Ya existe un equipo de refrigeración, no se puede añadir un equipo de rendimiento conocido para "
       "refrigeración. No se construye el sistema"},
      {"CBRaizCaleRefri",
       {"Calefaccion", "Refrigeracion", "Calefaccion+Refrigeracion", "ACS+Calefaccion",
        "ACS+Calefaccion+Refrigeracion"},
       "Ya existe un equipo de calefacción y/o refrigeración, no se puede añadir un equipo de rendimiento conocido "
       "para calefacción y refrigeración. No se construye el sistema"},
  };
  if (tipo != "Rend. estacional (agua)" && tipo != "Rend. estacional (refrigerante)" && tipo != "Rend. estacional")
    return "";
  for (const Regla& r : kReglas) {
    if (lista != r.lista) continue;
    int n = 0;
    for (const std::string& s : servicios)
      for (const char* k : r.necesidad)
        if (s == k) ++n;
    return n >= 2 ? r.mensaje : "";
  }
  return "";
}

SolarTermicaDefecto CalcularSolarTermicaDefecto(const DatosGenerales& d, float litrosDia, int tipoInstalacion) {
  const long double demanda = d.PerfilUso == 2 ? static_cast<long double>(litrosDia) * d.NVBloqueF
                                               : static_cast<long double>(litrosDia);
  // The head of the collector loop is lower with the exchanger inside the tank.
  return CampoSolarDefecto(static_cast<double>(demanda), tipoInstalacion == 1 || tipoInstalacion == 3 ? 3.0f : 4.0f);
}

SolarTermicaDefecto CampoSolarDefecto(double litros, float perdidaColector) {
  SolarTermicaDefecto s;
  s.colectores = litros > 0 ? static_cast<int>(static_cast<long double>(litros) / 110) : 0;
  const auto texto = [](float v, int decimales) { return rtl::FormatVentana(v, 5, decimales); };
  using D = DatosGenerales;
  s.valores = {
      {"EditSupColector", &D::Sup_colec_term, texto(2, 0)},
      {"EditAzimutColector", &D::Azimut_colec_term, texto(0, 0)},
      {"EditIncliColector", &D::Incli_colec_term, texto(50, 0)},
      {"EditAAColector", &D::AA_colec_term, texto(0.722f, 4)},
      {"EditBBColector", &D::BB_colec_term, texto(5.503f, 4)},
      {"EditCCColector", &D::CC_colec_term, texto(0.027f, 4)},
  };
  // The installation data of a field of 2 m2 collectors.
  const DimensionadoSolar dim = DimensionarSolarTermico(static_cast<float>(2 * s.colectores), perdidaColector);
  for (const ValorSolar& v : dim.valores) s.valores.push_back({v.edit, v.campo, v.texto});
  s.rotuloIntercambiador = dim.rotuloIntercambiador;
  return s;
}

int EsquemaSolarDe(const std::string& servicio, const Instalaciones& i, int perfilUso) {
  const LectorCajas leer = [&](std::string_view caja) -> std::string {
    OpcionPanel o;
    return OpcionDe(servicio, caja, o) && o.texto != nullptr ? i.*o.texto : std::string();
  };
  const ContextoDisposicion c{true, perfilUso};
  Disposicion d;
  if (servicio == "ACS")
    d = DisponerACS(leer, c);
  else if (servicio == "ACS+Calefaccion")
    d = DisponerMixto(leer, c);
  else if (servicio == "ACS+Calefaccion+Refrigeracion")
    d = DisponerT(leer, c);
  else
    return -1;
  return d.pestanaSolar && d.esquemaSolar >= 0 ? d.esquemaSolar : -1;
}

CampoSolarPedido CampoSolarDe(const Edificio& e, float litrosDia) {
  CampoSolarPedido p;
  const DatosGenerales& d = e.ConsultarDatosGenerales();
  bool central = false;
  float perdida = 0;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sistema = *e.GetSistemaResidencial(s);
    for (int k = 0; k < sistema.NumInstalaciones(); ++k) {
      const Instalaciones& i = *sistema.GetInstalaciones(k);
      const int esquema = EsquemaSolarDe(sistema.GetTipoSistema(), i, d.PerfilUso);
      if (esquema < 0) continue;
      p.alimentado = true;
      central = central || i.TipoInstalacionesG == "Centralizada/Bloque";
      perdida = std::max(perdida, esquema == 1 || esquema == 3 ? 3.0f : 4.0f);
    }
  }
  if (!p.alimentado) return p;
  p.perdidaColector = perdida;
  p.litros = d.PerfilUso == 2 && central ? static_cast<double>(litrosDia) * static_cast<double>(d.NVBloqueF)
                                         : static_cast<double>(litrosDia);
  // A store fed from the field has one collector at least.
  p.litros = std::max(p.litros, 110.0);
  return p;
}

void AplicarSolarTermicaDefecto(DatosGenerales& d, const SolarTermicaDefecto& s, int tipoInstalacion) {
  d.N_colec_term = s.colectores;
  for (const SolarTermicaDefecto::Valor& v : s.valores)
    d.*v.campo = static_cast<float>(rtl::ParseNumber(v.texto).value_or(0));
  d.Tipo_Inst_ST = tipoInstalacion;
}

}  // namespace equipos
