// The lists of the stored texts in the range table.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"
#include "app/model/ventana_principal.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "common/xml/xml.h"
#include "platform/rtl/fechas.h"

namespace rangos {

using namespace tabla;

namespace {

constexpr Donde kCapas{"Edificio", "composición por capas"};
const std::vector<std::string> kControlBombas = {"Cte", "Vble P=Cte", "Vble Po=P/2", "Vble DT=Cte"};
const std::vector<std::string> kRenovaciones = {"renovh=0.", "renovh=05", "renovh=1.", "renovh=5", "renovh=10"};
const std::vector<std::string> kTiposCaldera = {"Convencional", "Baja temperatura", "Condensacion", "Biomasa"};
const std::vector<std::string> kBiomasas = {"Biomasa_Pellet", "Biomasa_Otros"};

constexpr Donde kHE5{"HE1", "HE5"};
constexpr Donde kIntervenciones{"Certificación", "Visitas/Observaciones/Intervenciones"};
const std::vector<std::string> kSiNo = {"Si", "No"};

Opcion DeTabla(Opcion o, std::vector<std::string> (*tabla)()) {
  o.deTabla = tabla;
  return o;
}

// The texts of one attribute of the capitals table, each once, in its order.
std::vector<std::string> DeCapitales(const char* atributo) {
  std::vector<std::string> v;
  if (Form1 == nullptr) return v;
  const std::filesystem::path ruta = Form1->RutaPrograma("\\database\\Capitales.xml");
  // Every check asks for the list again: the table is parsed again only when
  // its file is another, or has been written since it was read.
  struct Leida {
    std::filesystem::path ruta;
    std::filesystem::file_time_type escrito;
    std::uintmax_t bytes = 0;
    std::vector<std::string> lista;
  };
  static std::map<std::string, Leida, std::less<>> leidas;
  std::error_code e1, e2;
  const std::filesystem::file_time_type escrito = std::filesystem::last_write_time(ruta, e1);
  const std::uintmax_t bytes = std::filesystem::file_size(ruta, e2);
  const bool existe = !e1 && !e2;
  if (existe) {
    const auto it = leidas.find(atributo);
    if (it != leidas.end() && it->second.ruta == ruta && it->second.escrito == escrito && it->second.bytes == bytes)
      return it->second.lista;
  }
  XMLNode t = XMLNode::openFileHelper(ruta, "CAPITALES");
  for (int i = 0; i < t.nChildNode(); ++i)
    if (const char* a = t.getChildNode(i).getAttribute(atributo); a != nullptr && *a != '\0')
      if (std::find(v.begin(), v.end(), a) == v.end()) v.emplace_back(a);
  if (existe) leidas[atributo] = Leida{ruta, escrito, bytes, v};
  return v;
}

Opcion Numerica(Opcion o, std::vector<int> codigos = {}) {
  o.numerica = true;
  if (codigos.empty())
    for (std::size_t i = 0; i < o.lista.size(); ++i) codigos.push_back(static_cast<int>(i));
  o.codigos = std::move(codigos);
  return o;
}

}  // namespace

const std::vector<Opcion>& Opciones() {
  static const std::vector<Opcion> t = {
      {"Uso", "Uso terciario", kTitulo,
       {"ResidencialPublico", "Administrativo", "Sanitario", "Comercial", "Docente", "Cultural", "Deportivo",
        "Restauración", "Transporte", "ActividadesRecreativas", "Religioso", "Otro"},
       true},
      {"TipoCertificado", "Tipo certificado", kTitulo,
       {"Existente", "ProyectoNuevaConstruccion", "ProyectoAmpliacion", "ProyectoReforma", "ObraNuevaConstruccion",
        "ObraAmpliacion", "ObraReforma"},
       true},
      {"AnoConstruccion", "Año construcción", kTitulo,
       {"ANTE-1900", "1900-1939", "1940-1959", "1960-1978", "1979-2005", "2006-2012", "2013-2018", "POST-2018"},
       true, true},
      {"Longitud_puentes_termicos_modo", "Longitud de los puentes térmicos (m lineales)", kPuentes,
       {"Estimados", "Facilitados"},
       true},
      // The month row of the schedules: "-" on the page is "Nada".
      {"AccionMes", "Control de los meses", kUso, {"Sólo Cale", "Sólo Refri", "Cale+Refri", "Nada"}, true},
      // Lists of the title page, of the systems window and of the global
      // data, kept as their texts (none given: a file of a version without
      // the leaf).
      {"zona_radiante", "Zona climática radiación", kTitulo, {"I", "II", "III", "IV", "V"}, true},
      {"Alcance", "Alcance", kTitulo, {"Completo", "Parte"}, true},
      {"GradoProteccion", "Grado de protección", kTitulo, {"Ninguna", "Integral", "Estructural", "Ambiental"}, true},
      {"Tiposimulacion", "Objetivo del cálculo", kTitulo,
       {"Certificacion", "CertificacionSolo", "Simulacion", "No_Existe"},
       true},
      {"Modo_Vision", "Modo de visión", kSistemas, {"Simplificado", "Completo"}, true},
      {"Recuperador", "Recuperador de calor", kSistemas,
       {"No", "SensibleSinBypass", "SensibleConBypass", "EntalpicoSinBypass", "EntalpicoConBypass"},
       true},
      {"ManejoVentanas2", "Ventanas noche verano", kSistemas, {"Abiertas", "Cerradas"}, true},
      {"Tipon50", "n50", kHuecos, {"Teorico", "Medido"}, true},
      {"Calcular_Renov_h_segun_HS3", "Renovaciones según HS3", kGlobal, {"Si", "No"}, true},
      {"Tipo_aislamiento_suelo", "Aislamiento", kSuelos, {"Periferico", "Continuo", "SinAislamiento"}, true},
      // The ventilation group's two buttons; a residential building's road
      // projects keep "Natural", which runs as neither.
      {"TipoVentilacion2", "Ventilación", kSistemas, {"Hibrida", "Mecanica", "Natural"}, true},
      {"Equipos_Defecto", "Con equipos por defecto", kTitulo, {"SI", "NO"}, true},
      // The zone codes the program has a weather year for; the province,
      // and its autonomous community, which the title page shows and the
      // writer derives from it, as the capitals table names them.
      {"ZonaClimatica", "Zona climática", kTitulo,
       {"A4",  "A3",  "B4",  "B3",  "C1",  "C2",  "C3",  "C4",  "D1",  "D2",  "D3",  "E1",  "alfa1c", "alfa2c", "alfa3c",
        "alfa4c", "A1c", "A2c", "A3c", "A4c", "B1c", "B2c", "B3c", "B4c", "C1c", "C2c", "C3c", "C4c", "D1c", "D2c",
        "D3c", "E1c"}},
      DeTabla({"Provincia", "Provincia", kTitulo, {}, true}, [] { return DeCapitales("P"); }),
      DeTabla({"ComunidadAutonoma", "Comunidad Autónoma", kTitulo, {}, true}, [] { return DeCapitales("CA"); }),
      // The kind of work on an existing building: the title page's, and
      // "Ampliación" and "Cambio de uso" of earlier versions' files.
      {"Reforma", "Tipo de reforma", kTitulo, basicas::TiposDeObra(), true},
      // The box "Modificar Zona climática": only "SI" ticks it ("Si" and
      // "si" of older files leave it clear).
      {"Cambio_zona_temperatura", "Modificar Zona climática", kTitulo, {"SI", "NO", "Si", "si"}, true},
      {"Registro", "Registro", kTitulo, {"DGC", "AFA", "BFA", "GFA", "RRTN"}, true},
      {"RehabIntegralHE5", "Rehabilitación Integral", kHE5, {"Si", "No"}, true},
      {"TipoCO2", "Modulación caudal", kSistemas,
       {"Coef. operacionales", "Coef. operacionales + freecooling", "Proporcional al nº personas (sonda CO2)",
        "SondaCO2 con freecooling"},
       true},
      // The kind of element a layer's material was made for: a wall ("M"),
      // a roof or a floor ("F").
      {"Aplicacion", "Aplicación", kCapas, {"F", "M"}, true},
      // The boxes of an improvement's other benefits and of the
      // interventions the certificate reflects.
      {"CBConfort", "Confort térmico y bienestar", kDefinicion, kSiNo, true},
      {"CBIluminacion", "Iluminación", kDefinicion, kSiNo, true},
      {"CBMovilidad", "Movilidad sostenible (puntos de recarga,...)", kDefinicion, kSiNo, true},
      {"CBSeguridad", "Seguridad estructural", kDefinicion, kSiNo, true},
      {"CBAccesibilidad", "Seguridad de utilización y/o accesibilidad", kDefinicion, kSiNo, true},
      {"CBIncendios", "Protección frente a incendios", kDefinicion, kSiNo, true},
      {"CBSalubridad", "Salubridad (calidad del aire, radón,...)", kDefinicion, kSiNo, true},
      {"CBRuido", "Protección frente al ruido y condiciones acústicas", kDefinicion, kSiNo, true},
      {"CBOtros", "Otras", kDefinicion, kSiNo, true},
      {"CBHuecos", "Huecos", kIntervenciones, kSiNo, true},
      {"CBCubiertas", "Cubierta", kIntervenciones, kSiNo, true},
      {"CBFachadas", "Fachada", kIntervenciones, kSiNo, true},
      {"CBSuelos", "Suelo", kIntervenciones, kSiNo, true},
      {"CBMedianeras", "Medianeras", kIntervenciones, kSiNo, true},
      {"CBSombras", "Sombreamiento / Protección solar", kIntervenciones, kSiNo, true},
      {"CBGeneracionTermica", "Generación térmica", kIntervenciones, kSiNo, true},
      {"CBRenovables", "Incorporación renovables", kIntervenciones, kSiNo, true},
      {"CBIluminacion2", "Iluminación", kIntervenciones, kSiNo, true},
      {"CBDistribucion", "Sistemas de distribución / Acumulación térmica", kIntervenciones, kSiNo, true},
      {"CBRecuperacion", "Equipos recuperación de energía", kIntervenciones, kSiNo, true},
      {"CBOtras", "Otras", kIntervenciones, kSiNo, true},
      {"CBUsoIntervencion", "Modificación de las condiciones de uso", kIntervenciones, kSiNo, true},
      // The photovoltaic field's hidden boxes: whether it exists (nothing
      // reads it: the field is its peak powers; both spellings are kept), and
      // what its energy serves (earlier versions keep "Todo" and "Autoconsumo").
      {"Existe_fotovoltaica", "Instalación fotovoltaica", kFotovoltaica, {"Si", "No", "SI", "NO"}, true},
      {"Uso_fotovoltaico", "Uso de la energía fotovoltaica", kFotovoltaica,
       {"ACS", "Calefaccion", "ACS+Calefaccion", "Refrigeracion", "Calefac+Refrigeracion", "Todo", "Autoconsumo"},
       true},
      // The activity of a tertiary building's occupants ("Otro": the heat per
      // person typed).
      {"Actividad", "Actividad", kGlobal,
       {"Otro", "Certificación", "Sentado reposo (teatro, cine,..)", "Sentado trabajo muy ligero (Oficina,...)",
        "Sentado trabajo ligero (trabajo montaje,...)", "De pie sin movimiento",
        "De pie trabajo reducido (tiendas, bancos,..)", "De pie trabajo moderado (taller, tornero,...)",
        "De pie trabajo pesado (ejercicio, baile,...)", "De pie trabajo muy pesado (gimnasio)"},
       true},
      // The kind of building, which the use chosen on the title page sets.
      {"Tipo", "Tipo de edificio", kTitulo, {"Residencial", "Terciario"}, true},
      // Whether a material of the layers is one of the standard's library,
      // as the box beside the material group of the composer shows it.
      {"Pertenece_a_base_de_datos_CTE", "CTE", kCapas, {"SI", "NO"}, true},
      // An installation's typology, and the lists of its panel.
      {"TipoInstalacionesG", "Tipología instalación", kSistemas, {"Centralizada/Bloque", "Individual/Vivienda"}, true},
      {"TipoBC1", "Tipo bomba de calor", kSistemas, {"Monoblock", "Partida"}, true},
      {"Retorno", "Retorno", kSistemas, {"Sin retorno", "Con retorno"}, true},
      {"Alimentacion", "Alimentación", kSistemas,
       {"Alimentación agua red", "Directo solar intercambiador", "Directo solar interacumulador"},
       true},
      // The control law of each pump.
      {"controlSBZ", "Control bomba BSBZ", kSistemas, kControlBombas, true},
      {"controlGEN1", "Control bomba BGEN1", kSistemas, kControlBombas, true},
      {"controlGEN2", "Control bomba BGEN2", kSistemas, kControlBombas, true},
      {"controlDEP", "Control bomba BDEP", kSistemas, kControlBombas, true},
      {"controlINT", "Control bomba BINT", kSistemas, kControlBombas, true},
      {"controlRET", "Control bomba BRET", kSistemas, kControlBombas, true},
      // Lists the record keeps as a number.
      // The bridges: the set of the building's, the pillars and the window
      // jambs. Set 3 is none ("Dar valores" is 4).
      Numerica({"Def_Puentes_termicos", "Caracterización de los puentes térmicos", kPuentes,
                {"No aislado", "Aislado", "Continuo", "Dar valores", "Lider"}},
               {0, 1, 2, 4, 5}),
      Numerica({"Def_Puentes_termicos_pilares", "Puentes térmicos pilares", kPuentes,
                {"Pilares no aislados", "Pilares aislados ext", "Pilares aislados int", "Sin pilares"}}),
      Numerica({"Existencia_pilares", "Existencia pilares", kPuentes, {"Con pilares", "Sin pilares"}}),
      Numerica({"Def_Puentes_termicos_ventanas", "Tipo de encuentro con jambas de ventanas", kPuentes,
                {"Sin aislamiento", "Aislamiento en contacto marco", "Aislamiento sin contacto marco"}}),
      // The air changes of the spaces beside the building, and where the
      // other space lies.
      Numerica({"Renovacion_Buhardilla", "Nivel estanquidad", kCubiertas, kRenovaciones}),
      Numerica({"Renovacion_Otro_Local", "Nivel estanquidad", kMuros, kRenovaciones}),
      Numerica({"Renovacion_Otro_Local_suelo", "Nivel estanquidad", kSuelos, kRenovaciones}),
      Numerica({"Orientacion_Otro_Local", "Orientación", kMuros, {"Norte", "Oeste", "SurOeste", "Sur", "SurEste", "Este"}}),
      // The windows: their kind and the shutter box.
      Numerica({"Tipo_de_hueco", "Tipo", kHuecos, {"Ventana", "Puerta", "Lucernario", "Escaparate"}}),
      Numerica({"Existe_Caja_persiana", "Caja persianas", kHuecos, {"Existe", "No existe"}}),
      Numerica({"Tipo_de_U_Caja_persiana", "Caja persianas, U (W/m2K)", kHuecos,
                {"Sin aislamiento", "1-2 cm aislamiento", "2-4 cm aislamiento", "Se falicita U"}}),
      Numerica({"Tipo_de_Vinf_Caja_persiana", "Caja persianas, Infiltración (m3/hm)", kHuecos,
                {"Estanco", "1 mm rendija", "2 mm rendija", "Se facilita V"}}),
      // What an improvement costs and how long it takes to pay back.
      Numerica({"Coste", "Coste estimado (sin iva €)", kDefinicion,
                {"<500", "500-1000", "1000-10000", "10000-25000", "25000-50000", "50000-100000", ">100000"}}),
      Numerica({"PlazoAmortizacion", "Plazo estimado de recuperación de la inversión", kDefinicion,
                {"<5", "5-10", "10-15", ">15"}}),
      // A system's service, and the lists of its installation's panels: each
      // list holds what any panel of any service stores in the field (an
      // empty text is a field the service has no list for).
      {"Tipo_sistema", "Añadir tipo de servicio", kSistemas,
       {"ACS", "Refrigeracion", "Calefaccion", "Calefaccion+Refrigeracion", "ACS+Calefaccion",
        "ACS+Calefaccion+Refrigeracion"}},
      {"Seleccion", "Tipo de generador", kSistemas,
       {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 Calentador", "1 BC aire-agua dedicada",
        "1 Termo electrico", "1 Interacumulador electrico", "1 Caldera Mixta", "Rend. estacional (agua)",
        "Rend. estacional (refrigerante)", "Radiadores eléctricos", "Rooftop", "Rend. estacional",
        "Enfriadora agua cond.aire", "Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
        "Caudal refrigerante variable"}},
      {"TipoGenerador1", "Tipo de caldera", kSistemas, kTiposCaldera, true},
      {"TipoGenerador2", "Tipo de caldera 2", kSistemas, kTiposCaldera, true},
      {"TipoBC12", "Tipo bomba de calor 2", kSistemas, {"Monoblock", "Partida"}, true},
      // The road projects keep "Agua", which runs as no store and no collector.
      {"Distribucion", "Distribución", kSistemas,
       {"Intercamb+Depósito", "Interacumu+lado_generador", "Con colector", "Directo", "Depósito", "Interacumulador",
        "Sin colector", "Agua"},
       true},
      // The combined panel's equipment writes the store's text here too.
      {"Distribucion2", "Distribución", kSistemas, {"Directo", "Intercambiador", "Intercamb+Depósito"}, true},
      {"Alimentacion4", "Alimentación", kSistemas,
       {"Alimentación agua red", "Directo solar intercambiador", "Directo solar interacumulador",
        "Recirculado solar intercambiador", "Recirculado solar interacumulador"},
       true},
      // The feed of an electric or solar-side store, and of a water heater
      // with an exchanger.
      {"Alimentacion2", "Alimentación", kSistemas,
       {"Recirculado solar", "Recirculado solar intercambiadorS", "Recirculado solar interacumuladorS"}, true},
      {"Alimentacion3", "Alimentación", kSistemas,
       {"Recirculado solar intercambiador", "Recirculado solar interacumulador"}, true},
      {"ConsumoEmisor", "Consumo ventilador unidad interior", kSistemas,
       {"Consumo vent. unidad int. incluido", "Añadir consumo ventilador interior"}, true},
      {"Emisor", "Emisores", kSistemas,
       {"Radiadores", "Fancoil", "Conductos", "Suelo radiante", "Radiadores + Sist.Vent.", "Fancoil + Sist.Vent.",
        "Conductos + Sist.Vent.", "Suelo radiante + Sist.Vent.", "Sist.Vent.", "Unid.Interior",
        "Unid.Interior + Sist.Vent.", "Suelo radiante/refresc."},
       true},
      // The boilers' fuels; the equipment of an electric kind writes
      // "Electricidad" for the first.
      {"CombCalor1", "Combustible caldera 1", kSistemas, {"GasNatural", "Gasoleo_C", "GLP", "Carbon", "Electricidad"},
       true},
      {"CombCalor2", "Combustible caldera 2", kSistemas, {"GasNatural", "Gasoleo_C", "GLP", "Carbon"}, true},
      {"CombCalorBio1", "Combustible biomasa caldera 1", kSistemas, kBiomasas, true},
      {"CombCalorBio2", "Combustible biomasa caldera 2", kSistemas, kBiomasas, true},
      {"CombEst", "Combustible equipo", kSistemas,
       {"Electricidad", "GasNatural", "Gasoleo_C", "GLP", "Carbon", "Biomasa_Pellet", "Biomasa_Otros"},
       true},
      // The ventilation group (none given: a file without its leaves).
      {"ManejoVentilacion", "Tipología", kSistemas,
       {"TomaUT", "UTAprimario_a_unid_terminales", "UTAprimario_Ventilacion_indep.", "UTA"},
       true},
      {"ControlVent", "Control ventiladores", kSistemas, {"Control por compuertas", "Variador de frecuencia"}, true},
      {"UTAFreeCooling", "Control Freecooling", kSistemas, {"FreeCoolingTermico", "FreeCoolingEntalpico"}, true},
      // Version 4.2 kept "HumectadorSi", which runs as a humidifier.
      {"UTAHumectacion", "Humectación", kSistemas,
       {"HumectadorNo", "HumectadorVapor", "HumectadorAgua", "HumectadorSi"},
       true},
      // A tertiary building's hot-water criterion; the texts earlier files
      // keep ("Otro", "Escuelas", "Litros por persona") count 55 litres a
      // person, as any text outside the table.
      {"CriterioACS", "Criterio de demanda", kGlobal,
       {"Otros", "Hospitales y clínicas", "Ambulatorio y centro de salud", "Hotel *****", "Hotel ****", "Hotel ***",
        "Hotel/hostal **", "Camping", "Hostal/pensión *", "Residencia", "Centro penitenciario", "Albergue",
        "Vestuarios/Duchas colectivas", "Escuela sin ducha", "Escuela con ducha", "Cuarteles", "Fábricas y talleres",
        "Oficinas", "Gimnasios", "Restaurantes", "Cafeterías", "Otro", "Escuelas", "Litros por persona"},
       true},
  };
  return t;
}

const Opcion* OpcionDeHoja(std::string_view hoja) {
  for (const Opcion& o : Opciones())
    if (hoja == o.hoja) return &o;
  return nullptr;
}

std::vector<std::string> Items(const Opcion& o) { return o.deTabla != nullptr ? o.deTabla() : o.lista; }

std::string MotivoOpcion(const Opcion& o, std::string_view texto) {
  if (o.sinTexto && texto.empty()) return {};
  if (o.conAno && !texto.empty() && texto.size() <= 4 &&
      texto.find_first_not_of("0123456789") == std::string_view::npos)
    return {};
  std::vector<std::string> deTabla;
  if (o.deTabla != nullptr) {
    deTabla = o.deTabla();
    if (deTabla.empty()) return {};
  }
  const std::vector<std::string>& items = o.deTabla != nullptr ? deTabla : o.lista;
  if (std::find(items.begin(), items.end(), texto) != items.end()) return {};
  std::string lista;
  for (const std::string& t : items) lista += (lista.empty() ? "«" : ", «") + t + "»";
  return creible::Entre(texto) + " no es ninguna de las opciones (" + lista + ")";
}

std::string TextoDeOpcion(const Opcion& o, int codigo) {
  for (std::size_t i = 0; i < o.codigos.size() && i < o.lista.size(); ++i)
    if (o.codigos[i] == codigo) return o.lista[i];
  return {};
}

std::optional<int> CodigoDeOpcion(const Opcion& o, std::string_view texto) {
  for (std::size_t i = 0; i < o.codigos.size() && i < o.lista.size(); ++i)
    if (o.lista[i] == texto) return o.codigos[i];
  return std::nullopt;
}

std::string TextoDeOpcion(std::string_view hoja, int codigo) {
  const Opcion* o = OpcionDeHoja(hoja);
  return o != nullptr ? TextoDeOpcion(*o, codigo) : std::string();
}

std::string MotivoFecha(std::string_view texto) {
  if (texto.empty()) return {};
  const std::optional<rtl::Fecha> f = rtl::ParseFecha(texto);
  if (!f) return creible::Entre(texto) + " no es una fecha del calendario (dd/mm/aaaa)";
  if (f->anio < kAnoMinimoFecha || f->anio > kAnoMaximoFecha)
    return creible::Entre(texto) + ": el año " + std::to_string(f->anio) + " no está entre " +
           std::to_string(kAnoMinimoFecha) + " y " + std::to_string(kAnoMaximoFecha);
  return {};
}

namespace tabla {

namespace {

constexpr Donde kVisitas{"Certificación", "Visitas/Observaciones/Intervenciones"};

// The lists of each installation of each system.
void Instalaciones_(Revision& r, const Edificio& e) {
  static constexpr struct {
    const char* hoja;
    std::string Instalaciones::*texto;
  } kCampos[] = {{"TipoInstalacionesG", &Instalaciones::TipoInstalacionesG},
                 {"TipoBC1", &Instalaciones::TipoBC1},
                 {"Retorno", &Instalaciones::Retorno},
                 {"Alimentacion", &Instalaciones::Alimentacion},
                 {"controlSBZ", &Instalaciones::controlSBZ},
                 {"controlGEN1", &Instalaciones::controlGEN1},
                 {"controlGEN2", &Instalaciones::controlGEN2},
                 {"controlDEP", &Instalaciones::controlDEP},
                 {"controlINT", &Instalaciones::controlINT},
                 {"controlRET", &Instalaciones::controlRET},
                 {"Seleccion", &Instalaciones::Seleccion},
                 {"TipoGenerador1", &Instalaciones::TipoGenerador1},
                 {"Distribucion", &Instalaciones::Distribucion},
                 {"Distribucion2", &Instalaciones::Distribucion2},
                 {"Alimentacion4", &Instalaciones::Alimentacion4},
                 {"Emisor", &Instalaciones::Emisor},
                 {"CombCalor1", &Instalaciones::CombCalor1},
                 {"CombCalor2", &Instalaciones::CombCalor2},
                 {"CombEst", &Instalaciones::CombEst},
                 {"TipoGenerador2", &Instalaciones::TipoGenerador2},
                 {"TipoBC12", &Instalaciones::TipoBC12},
                 {"Alimentacion2", &Instalaciones::Alimentacion2},
                 {"Alimentacion3", &Instalaciones::Alimentacion3},
                 {"ConsumoEmisor", &Instalaciones::ConsumoEmisor},
                 {"CombCalorBio1", &Instalaciones::CombCalorBio1},
                 {"CombCalorBio2", &Instalaciones::CombCalorBio2}};
  const Opcion* servicio = OpcionDeHoja("Tipo_sistema");
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = e.GetSistemaResidencial(s);
    if (sistema == nullptr) continue;
    const std::string nombre = sistema->GetNombre();
    if (const std::string m = MotivoOpcion(*servicio, sistema->GetTipoSistema()); !m.empty())
      r.Anadir("sistema " + creible::Entre(nombre), nombre, 0, servicio->rotulo, servicio->hoja, servicio->donde, m);
    for (int k = 0; k < sistema->NumInstalaciones(); ++k) {
      const Instalaciones* i = sistema->GetInstalaciones(k);
      if (i == nullptr) continue;
      for (const auto& c : kCampos) {
        const Opcion* o = OpcionDeHoja(c.hoja);
        if (const std::string m = MotivoOpcion(*o, i->*c.texto); !m.empty())
          r.Anadir("sistema " + creible::Entre(nombre), nombre, k + 1, o->rotulo, o->hoja, o->donde, m);
      }
    }
  }
}

// Each material of the layers once, where its first layer lies.
void Materiales(Revision& r, const Edificio& e) {
  static constexpr struct {
    const char* hoja;
    std::string material::*texto;
  } kCampos[] = {{"Pertenece_a_base_de_datos_CTE", &material::Pertenece_a_base_de_datos_CTE},
                 {"Aplicacion", &material::Aplicacion}};
  std::set<const material*> vistos;
  creible::ParaCadaCapa(e, [&](int slot, const composicion& c, const material& m) {
    if (!vistos.insert(&m).second) return;
    for (const auto& campo : kCampos) {
      const Opcion* o = OpcionDeHoja(campo.hoja);
      if (const std::string motivo = MotivoOpcion(*o, m.*campo.texto); !motivo.empty()) {
        const std::string pestana = creible::PaginaDeConstruccion(slot) + ", " + kCapas.pestana;
        r.Anadir("material " + creible::Entre(m.Nombre_material) + " de " + creible::Entre(c.NombreComposicion), "",
                 0, o->rotulo, o->hoja, Donde{kCapas.ventana, pestana.c_str()}, motivo);
      }
    }
  });
}

void Fechas(Revision& r, const DatosGenerales& d) {
  if (const std::string m = MotivoFecha(d.Fecha); !m.empty()) r.Anadir("", "", 0, "Fecha", "Fecha", kTitulo, m);
  const struct {
    const std::string DatosGenerales::*fecha;
    const char* hoja;
    const char* elemento;
  } kFechas[] = {{&DatosGenerales::FechaVisita1, "FechaVisita1", "visita 1"},
                 {&DatosGenerales::FechaVisita2, "FechaVisita2", "visita 2"},
                 {&DatosGenerales::FechaVisita3, "FechaVisita3", "visita 3"},
                 {&DatosGenerales::FechaObservacion1, "FechaObservacion1", "observación 1"},
                 {&DatosGenerales::FechaObservacion2, "FechaObservacion2", "observación 2"},
                 {&DatosGenerales::FechaObservacion3, "FechaObservacion3", "observación 3"}};
  for (const auto& f : kFechas)
    if (const std::string m = MotivoFecha(d.*f.fecha); !m.empty())
      r.Anadir(f.elemento, "", 0, "Fecha", f.hoja, kVisitas, m);
}

}  // namespace

void RevisarOpciones(Revision& r, const Edificio& e) {
  const DatosGenerales& d = e.GetDatosGenerales();
  const auto revisar = [&](const char* hoja, const std::string& texto, const std::string& elemento) {
    const Opcion* o = OpcionDeHoja(hoja);
    if (const std::string m = MotivoOpcion(*o, texto); !m.empty())
      r.Anadir(elemento, "", 0, o->rotulo, o->hoja, o->donde, m);
  };
  revisar("Uso", d.Uso, "");
  revisar("TipoCertificado", d.TipoCertificado, "");
  revisar("AnoConstruccion", d.AnoConstruccion, "");
  revisar("Longitud_puentes_termicos_modo", e.GetConstruccion().Longitud_puentes_termicos_modo, "");
  revisar("zona_radiante", e.GetLocalizacion().zona_radiante, "");
  revisar("Alcance", d.Alcance, "");
  revisar("GradoProteccion", d.GradoProteccion, "");
  revisar("Tiposimulacion", d.Tiposimulacion, "");
  revisar("Modo_Vision", d.Modo_Vision, "");
  revisar("Recuperador", d.Recuperador, "");
  revisar("ManejoVentanas2", d.ManejoVentanas2, "");
  revisar("Tipon50", d.Tipon50, "");
  revisar("Calcular_Renov_h_segun_HS3", e.GetVentilacion().Calcular_Renov_h_segun_HS3, "");
  const Construccion& c = e.GetConstruccion();
  for (std::size_t k = 0; k < c.Tipo_aislamiento_suelo.size(); ++k)
    revisar("Tipo_aislamiento_suelo", c.Tipo_aislamiento_suelo[k],
            "Suelo en contacto con el terreno, tipo " + std::to_string(k + 1));
  static constexpr const char* kMeses[13] = {"",      "Enero",  "Febrero", "Marzo",      "Abril",   "Mayo",    "Junio",
                                             "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  for (std::size_t m = 1; m <= 12; ++m) revisar("AccionMes", d.AccionMes[m], std::string("mes ") + kMeses[m]);
  revisar("TipoVentilacion2", d.TipoVentilacion2, "");
  revisar("Equipos_Defecto", d.Equipos_Defecto, "");
  revisar("Existe_fotovoltaica", d.Existe_fotovoltaica, "");
  revisar("Uso_fotovoltaico", d.Uso_fotovoltaico, "");
  revisar("Actividad", d.Actividad, "");
  revisar("Tipo", d.Tipo, "");
  revisar("Provincia", e.GetLocalizacion().Provincia, "");
  revisar("Reforma", d.Reforma, "");
  revisar("RehabIntegralHE5", d.RehabIntegralHE5, "");
  revisar("TipoCO2", d.TipoCO2, "");
  revisar("ManejoVentilacion", d.ManejoVentilacion, "");
  revisar("ControlVent", d.ControlVent, "");
  revisar("UTAFreeCooling", d.UTAFreeCooling, "");
  revisar("UTAHumectacion", d.UTAHumectacion, "");
  revisar("CriterioACS", d.CriterioACS, "");
  Instalaciones_(r, e);
  Materiales(r, e);
  Fechas(r, d);
}

}  // namespace tabla

}  // namespace rangos
