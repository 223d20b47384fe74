// The lists of the stored texts in the range table.

#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace {

const std::vector<std::string> kRenovaciones = {"renovh=0.", "renovh=05", "renovh=1.", "renovh=5", "renovh=10"};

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
  };
  return t;
}

const Opcion* OpcionDeHoja(std::string_view hoja) {
  for (const Opcion& o : Opciones())
    if (hoja == o.hoja) return &o;
  return nullptr;
}

std::string MotivoOpcion(const Opcion& o, std::string_view texto) {
  if (o.sinTexto && texto.empty()) return {};
  if (o.conAno && !texto.empty() && texto.size() <= 4 &&
      texto.find_first_not_of("0123456789") == std::string_view::npos)
    return {};
  std::string lista;
  for (const std::string& t : o.lista) {
    if (t == texto) return {};
    lista += (lista.empty() ? "«" : ", «") + t + "»";
  }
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

namespace tabla {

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
  static constexpr const char* kMeses[13] = {"",      "Enero",  "Febrero", "Marzo",      "Abril",   "Mayo",    "Junio",
                                             "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  for (std::size_t m = 1; m <= 12; ++m) revisar("AccionMes", d.AccionMes[m], std::string("mes ") + kMeses[m]);
}

}  // namespace tabla

}  // namespace rangos
