#include "app/entry/rutinas/basicas/textos_mostrados.h"

#include <span>

namespace basicas {

namespace {

struct Par {
  std::string_view guardado, mostrado;
};

constexpr Par kTiposCertificado[] = {
    {"Existente", "Edificio existente"},
    {"ProyectoNuevaConstruccion", "Proyecto: nueva construcción"},
    {"ProyectoAmpliacion", "Proyecto: ampliación"},
    {"ProyectoReforma", "Proyecto: reforma"},
    {"ObraNuevaConstruccion", "Obra terminada: nueva construcción"},
    {"ObraAmpliacion", "Obra terminada: ampliación"},
    {"ObraReforma", "Obra terminada: reforma"},
};

constexpr Par kPeriodos[] = {
    {"Antes_1979", "Antes de 1979"},
    {"Despues_2019", "Después de 2019"},
};

constexpr Par kUsosTerciarios[] = {
    {"ResidencialPublico", "Residencial público"},
    {"ActividadesRecreativas", "Actividades recreativas"},
};

// The qualifications as the certifier file and the certificate carry them.
constexpr Par kTitulaciones[] = {
    {"Ingenierría Aeronáutica", "Ingeniería Aeronáutica"},
    {"Ingeniería dde Telecomunicación", "Ingeniería de Telecomunicación"},
    {"Ingeniería Técnia Agrícola", "Ingeniería Técnica Agrícola"},
    {"Ingeneiería Técnica Topógrafía", "Ingeniería Técnica Topográfica"},
    {"Otra(.*)", "Otra"},
};

constexpr Par kNormasEdificacion[] = {
    {"ANTE_NBE_CT_79", "Anterior a NBE-CT-79"},
    {"NBE_CT_79", "NBE-CT-79"},
    {"CTE_DB_HE_2006", "CTE DB-HE 2006"},
    {"CTE_DB_HE_2013", "CTE DB-HE 2013"},
    {"CTE_DB_HE_2019", "CTE DB-HE 2019"},
};

constexpr Par kNormasInstalaciones[] = {
    {"ANTE_RD_1490_1975", "Anterior al RD 1490/1975"},
    {"RD_1490_1975", "RD 1490/1975"},
    {"RICCACS_RD_1618_1980", "RICCACS (RD 1618/1980)"},
    {"RITE_1998", "RITE 1998"},
    {"RITE_2007", "RITE 2007"},
    {"RITE_2013", "RITE 2013"},
    {"RITE_2021", "RITE 2021"},
};

std::span<const Par> Tabla(ListaMostrada l) {
  switch (l) {
    case ListaMostrada::TipoCertificado: return kTiposCertificado;
    case ListaMostrada::PeriodoConstruccion: return kPeriodos;
    case ListaMostrada::UsoTerciario: return kUsosTerciarios;
    case ListaMostrada::Titulacion: return kTitulaciones;
    case ListaMostrada::NormaEdificacion: return kNormasEdificacion;
    case ListaMostrada::NormaInstalaciones: return kNormasInstalaciones;
  }
  return {};
}

}  // namespace

std::string TextoMostrado(ListaMostrada lista, std::string_view guardado) {
  for (const Par& p : Tabla(lista))
    if (p.guardado == guardado) return std::string(p.mostrado);
  return std::string(guardado);
}

std::string TextoGuardado(ListaMostrada lista, std::string_view mostrado) {
  for (const Par& p : Tabla(lista))
    if (p.mostrado == mostrado) return std::string(p.guardado);
  return std::string(mostrado);
}

std::vector<std::string> TextosMostrados(ListaMostrada lista, const std::vector<std::string>& guardados) {
  std::vector<std::string> r;
  r.reserve(guardados.size());
  for (const std::string& g : guardados) r.push_back(TextoMostrado(lista, g));
  return r;
}

}  // namespace basicas
