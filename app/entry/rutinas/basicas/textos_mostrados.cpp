#include "app/entry/rutinas/basicas/textos_mostrados.h"

#include <cctype>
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

// What the systems window's lists hold, as the installations store them.
constexpr Par kInstalaciones[] = {
    {"GasNatural", "Gas natural"},
    {"Gasoleo_C", "Gasóleo C"},
    {"Carbon", "Carbón"},
    {"Biomasa_Pellet", "Biomasa pellet"},
    {"Biomasa_Otros", "Otra biomasa"},
    {"1 Termo electrico", "1 Termo eléctrico"},
    {"1 Interacumulador electrico", "1 Interacumulador eléctrico"},
    {"Equipo MultiSplit", "Equipo multisplit"},
    {"Condensacion", "Condensación"},
    {"Interacumu+lado_generador", "Interacumulador + lado generador"},
    {"Interacumu+lado_solar", "Interacumulador + lado solar"},
    {"Recirculado solar DepIntercambiador", "Recirculado solar depósito intercambiador"},
    {"Recirculado solar intercambiadorS", "Recirculado solar intercambiador (S)"},
    {"Recirculado solar interacumuladorS", "Recirculado solar interacumulador (S)"},
    {"Calefaccion", "Calefacción"},
    {"Refrigeracion", "Refrigeración"},
    {"ACS+Calefaccion", "ACS + calefacción"},
    {"Calefac+Refrigeracion", "Calefac. + refrigeración"},
    {"Calefaccion+Refrigeracion", "Calefacción + refrigeración"},
    {"ACS+Calefaccion+Refrigeracion", "ACS + calefacción + refrigeración"},
    {"SondaCO2 con freecooling", "Sonda CO2 con freecooling"},
    {"Termo electrico", "Termo eléctrico"},
    {"Interacumulador electrico", "Interacumulador eléctrico"},
    // Codes of the energy carriers and services the documents' tables carry.
    {"GASNATURAL", "Gas natural"},
    {"ELECTRICIDAD", "Electricidad"},
    {"GASOLEO", "Gasóleo C"},
    {"GASOLEO_C", "Gasóleo C"},
    {"CARBON", "Carbón"},
    {"BIOMASA", "Biomasa"},
    {"BIOMASADENSIFICADA", "Biomasa densificada"},
    {"MEDIOAMBIENTE", "Medio ambiente"},
    {"CAL", "Calefacción"},
    {"REF", "Refrigeración"},
    // Carriers of the results' tables.
    {"Electricidad_Red", "Electricidad de red"},
    {"Medio_Ambiente", "Medio ambiente"},
    {"Solar Termica", "Solar térmica"},
    // Rows of the results' monthly tables (their export keeps these names).
    {"Instalacion ACS kWh", "Instalación ACS kWh"},
    {"Deposito ACS", "Depósito ACS"},
    {"Recirculacion", "Recirculación"},
    {"Perd.tuberias campo", "Pérd. tuberías campo"},
    {"Perd.deposito solar", "Pérd. depósito solar"},
    {"Total Energia aportada", "Total energía aportada"},
    {"Ventilacion", "Ventilación"},
    {"Iluminacion", "Iluminación"},
    // The insulation of a ground floor, as the building's description shows it.
    {"SinAislamiento", "Sin aislamiento"},
    {"Periferico", "Periférico"},
    // A chapter of the description.
    {"Puentes termicos", "Puentes térmicos"},
    // Orientations of the walls to other spaces.
    {"SurOeste", "Suroeste"},
    {"SurEste", "Sureste"},
    // The order of the windows' tree.
    {"ZonaTermica-Grupo-Orientación-Orden", "Zona térmica-Grupo-Orientación-Orden"},
    {"ZonaTermica-Orientación-Grupo-Orden", "Zona térmica-Orientación-Grupo-Orden"},
    {"Orientación-ZonaTermica-Grupo-Orden", "Orientación-Zona térmica-Grupo-Orden"},
    {"Orientación-Grupo-ZonaTermica-Orden", "Orientación-Grupo-Zona térmica-Orden"},
    {"Grupo-Orientación-ZonaTermica-Orden", "Grupo-Orientación-Zona térmica-Orden"},
    {"Grupo-ZonaTermica-Orientación-Orden", "Grupo-Zona térmica-Orientación-Orden"},
    // Ventilation and air handling.
    {"TomaUT", "Toma a unidades terminales"},
    {"UTAprimario_a_unid_terminales", "UTA de aire primario a unidades terminales"},
    {"UTAprimario_Ventilacion_indep.", "UTA de aire primario y ventilación independiente"},
    {"SensibleConBypass", "Sensible con by-pass"},
    {"SensibleSinBypass", "Sensible sin by-pass"},
    {"EntalpicoConBypass", "Entálpico con by-pass"},
    {"EntalpicoSinBypass", "Entálpico sin by-pass"},
    {"FreeCoolingTermico", "Freecooling térmico"},
    {"FreeCoolingEntalpico", "Freecooling entálpico"},
    {"HumectadorAgua", "Humectador de agua"},
    {"HumectadorVapor", "Humectador de vapor"},
    {"HumectadorNo", "Sin humectador"},
    // The ventilation of a dwelling.
    {"Hibrida", "Híbrida"},
    {"Mecanica", "Mecánica"},
};

constexpr Par kEnvolvente[] = {
    {"Teorico", "Teórico"},
    {"Fabrica", "Fábrica"},
    // The constructions the condensation check examines, by their slot.
    {"MuroExt1", "Muro exterior 1"},
    {"MuroExt2", "Muro exterior 2"},
    {"MuroExt3", "Muro exterior 3"},
    {"MuroExt4", "Muro exterior 4"},
    {"MuroExt5", "Muro exterior 5"},
    {"TechoExt1", "Cubierta horizontal 1"},
    {"TechoExt2", "Cubierta horizontal 2"},
    {"TechoExt3", "Cubierta horizontal 3"},
    {"TechoInc1", "Cubierta inclinada 1"},
    {"TechoInc2", "Cubierta inclinada 2"},
    {"TechoInc3", "Cubierta inclinada 3"},
    {"TechoTerr1", "Cubierta enterrada 1"},
    {"TechoTerr2", "Cubierta enterrada 2"},
    {"SueloExt1", "Suelo exterior 1"},
    {"SueloExt2", "Suelo exterior 2"},
    // The kinds of thermal bridge the documents list, and how their figures
    // were obtained.
    {"FRENTE_FORJADO", "Frente de forjado"},
    {"UNION_CUBIERTA", "Unión con cubierta"},
    {"ESQUINA_CONVEXA_FORJADO", "Esquina convexa de forjado"},
    {"ESQUINA_CONCAVA_CERRAMIENTO", "Esquina cóncava de cerramiento"},
    {"ESQUINA_CONVEXA_CERRAMIENTO", "Esquina convexa de cerramiento"},
    {"PILAR", "Pilar"},
    {"UNION_SOLERA_PAREDEXT", "Unión de solera con pared exterior"},
    {"HUECO_VENTANA", "Contorno de hueco"},
    {"SDINT", "Según datos introducidos"},
};

// Whole texts a window or document has always written with a slip.
constexpr Par kRotulos[] = {
    {"Ocubre", "Octubre"},
    {"Opaco+huecos         (m2)", "Opaco + huecos (m2)"},
    {"Valor limite 2 [kWh/m2]", "Valor límite 2 [kWh/m2]"},
    {"Cerramientos exterior", "Cerramientos exteriores"},
    {"SI", "Sí"},
    {"NO", "No"},
    {"VEII Instalación = 100*(W/m2) / Lux", "VEEI instalación = 100·(W/m2) / lux"},
    {"W/m2 por cada 100lux", "W/m2 por cada 100 lux"},
    {"VEElim (valor utilizado en el edificio de referencia)  Tabla 3.1 - HE3   (Valor máximo)",
     "VEEIlím (valor utilizado en el edificio de referencia), tabla 3.1 - HE3 (valor máximo)"},
    {"Abiertas (4renov/h)", "Abiertas (4 renov/h)"},
    {" renv/h", " renov/h"},
    {"Suciedad, polvo, cableado,(%)", "Suciedad, polvo, cableado (%)"},
    {"kgCO2/m2año", "kg CO2/m2 año"},
    {"kWh/m2año", "kWh/m2 año"},
    {"E.primaria no renov.Vent.", "E. primaria no renov. Vent."},
    {"E.primaria no renov.Calef.", "E. primaria no renov. Calef."},
    {"E.primaria no renov.Refrig.", "E. primaria no renov. Refrig."},
    {"E.primaria no renov.ACS", "E. primaria no renov. ACS"},
    {"E.primaria no renov.Total", "E. primaria no renov. Total"},
};

// Parts of the lighting limit rows written with a slip; the rows keep
// their stored text (the model compares it).
constexpr Par kFragmentosVEEI[] = {
    {"VIEElim=", "VEEIlím="},
    {"salastécnicas", "salas técnicas"},
    {"Estacione de", "Estaciones de"},
    {"salas de v y zsalas", "salas de reuniones y salas"},
    {"600lux", "600 lux"},
};

std::string Sustituir(std::string t, std::span<const Par> fragmentos, bool aMostrado) {
  for (const Par& f : fragmentos) {
    const std::string_view de = aMostrado ? f.guardado : f.mostrado, a = aMostrado ? f.mostrado : f.guardado;
    for (std::size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + a.size())) t.replace(p, de.size(), a);
  }
  return t;
}

// A catalogue material names its conductivity with a decimal point
// ("MW Lana mineral [0.04 W/[mK]]"); the screen writes a comma.
std::string ConductividadMaterial(std::string t, bool aMostrado) {
  const std::size_t fin = t.rfind(" W/[mK]]");
  const std::size_t ini = fin == std::string::npos ? fin : t.rfind('[', fin);
  if (ini == std::string::npos) return t;
  const char de = aMostrado ? '.' : ',', a = aMostrado ? ',' : '.';
  for (std::size_t i = ini + 1; i < fin; ++i)
    if (t[i] == de && i > 0 && std::isdigit(static_cast<unsigned char>(t[i - 1])) && i + 1 < fin &&
        std::isdigit(static_cast<unsigned char>(t[i + 1])))
      t[i] = a;
  return t;
}

std::span<const Par> Tabla(ListaMostrada l) {
  switch (l) {
    case ListaMostrada::TipoCertificado: return kTiposCertificado;
    case ListaMostrada::PeriodoConstruccion: return kPeriodos;
    case ListaMostrada::UsoTerciario: return kUsosTerciarios;
    case ListaMostrada::Titulacion: return kTitulaciones;
    case ListaMostrada::NormaEdificacion: return kNormasEdificacion;
    case ListaMostrada::NormaInstalaciones: return kNormasInstalaciones;
    case ListaMostrada::Instalacion: return kInstalaciones;
    case ListaMostrada::Envolvente: return kEnvolvente;
    case ListaMostrada::Rotulo: return kRotulos;
    case ListaMostrada::LimiteVEEI:
    case ListaMostrada::Material: return {};
  }
  return {};
}

}  // namespace

std::string TextoMostrado(ListaMostrada lista, std::string_view guardado) {
  if (lista == ListaMostrada::LimiteVEEI) return Sustituir(std::string(guardado), kFragmentosVEEI, true);
  if (lista == ListaMostrada::Material) return ConductividadMaterial(std::string(guardado), true);
  for (const Par& p : Tabla(lista))
    if (p.guardado == guardado) return std::string(p.mostrado);
  return std::string(guardado);
}

std::string TextoGuardado(ListaMostrada lista, std::string_view mostrado) {
  if (lista == ListaMostrada::LimiteVEEI) return Sustituir(std::string(mostrado), kFragmentosVEEI, false);
  if (lista == ListaMostrada::Material) return ConductividadMaterial(std::string(mostrado), false);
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
