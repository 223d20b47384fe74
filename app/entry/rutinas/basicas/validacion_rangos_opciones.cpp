// The lists of the stored texts in the range table.

#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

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
