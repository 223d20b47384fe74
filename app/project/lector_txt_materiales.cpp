// Material layers and compositions of the text project reader.
//
// Each material block ends with its application label, where the material
// is made from the values read so far (they carry over to the next block)
// and offered to the building's list. A composition's layers name materials
// by the number of their block in the file: layer n is the material that the
// n-th block became, also when an equal block was merged into an earlier one.

#include "app/entry/funbas.h"
#include "app/project/lector_txt_estado.h"
#include "platform/rtl/numeros.h"

namespace lectura_txt {

namespace {

template <std::string MaterialPendiente::*Campo>
void TextoMaterial(Estado& e) {
  e.pendiente.*Campo = e.valor;
}
template <float MaterialPendiente::*Campo>
void RealMaterial(Estado& e) {
  e.pendiente.*Campo = e.Real();
}

void CrearMaterial(Estado& e) {
  MaterialPendiente& p = e.pendiente;
  p.aplicacion = e.valor;
  // "Ladrillo (11,5cm)": the base name and the thickness in cm.
  p.nombre = p.base + " (" + rtl::FormatFixed(static_cast<long double>(p.espesor) * 100.0L, 5, 1) + "cm)";
  auto* nuevo = new material(p.nombre, p.espesor, p.conductividad, p.densidad, p.calorEspecifico, p.iniciales,
                             p.resistencia, p.vapor, p.base, p.grupo, p.cte, p.aplicacion);
  // The later bands keep a repeated block as a material of its own.
  if (e.lector.formato != Formato::Antiguo && e.edificio.IndiceMaterial(nuevo) != -1) {
    ++e.duplicados;
    nuevo->Nombre_material += "duplicado-" + rtl::FormatDecimals(e.duplicados, 0);
  }
  e.materialesCreados.push_back(e.edificio.AnadirMaterial(nuevo, nullptr));
}

void Entero(Estado& e) { e.Entero(); }

const Fila kCapas[] = {
    {{"*[I] Numero capas materiales"}, kTodos, Entero},
    {{"*[I] Indice capa material"}, kTodos, [](Estado& e) { e.elemento = e.Entero(); }},
    {{"*[S] Material"}, kTodos, TextoMaterial<&MaterialPendiente::base>},
    {{"*[S] Nombre material"}, kTodos, TextoMaterial<&MaterialPendiente::nombre>},
    {{"*[F] Espesor"}, kTodos, RealMaterial<&MaterialPendiente::espesor>},
    {{"*[F] Conductividad"}, kTodos, RealMaterial<&MaterialPendiente::conductividad>},
    {{"*[F] Densidad"}, kTodos, RealMaterial<&MaterialPendiente::densidad>},
    {{"*[F] CalorEspecifico"}, kTodos, RealMaterial<&MaterialPendiente::calorEspecifico>},
    {{"*[S] Iniciales"}, kTodos, TextoMaterial<&MaterialPendiente::iniciales>},
    {{"*[F] Resistencia termica"}, kTodos, RealMaterial<&MaterialPendiente::resistencia>},
    {{"*[F] Resisvidad relativa"}, kTodos, RealMaterial<&MaterialPendiente::vapor>},
    {{"*[S] Grupo"}, kTodos, TextoMaterial<&MaterialPendiente::grupo>},
    {{"*[S] Pertenece a base de datos CTE"}, kTodos, TextoMaterial<&MaterialPendiente::cte>},
    {{"*[S] Aplicacion: F/M"}, kTodos, CrearMaterial},
};

composicion& Actual(Estado& e) {
  if (!e.composicionActual) e.Error("no hay ninguna composición elegida (falta «*[S] Aplicacion» antes)");
  return *e.composicionActual;
}

const Fila kComposiciones[] = {
    {{"*[I] Numero composiciones"}, kTodos, Entero},
    {{"*[S] Aplicacion"}, kTodos,
     [](Estado& e) {
       const int slot = FunBas->IndiceTipoElemento(e.valor);
       if (slot < 0 || slot >= Edificio::NumComposiciones) e.Error("no es ningún tipo de elemento del edificio");
       e.composicionActual = &e.Slot(slot);
     }},
    {{"*[S] NombreComposicion"}, kTodos, [](Estado& e) { Actual(e).NombreComposicion = e.valor; }},
    // Before "*[I] NumeroCapa", which it holds.
    {{"*[I] NumeroCapasComposicion"}, kTodos, Entero},
    {{"*[I] NumeroCapa"}, kTodos, [](Estado& e) { e.elemento = e.Entero(); }},
    {{"*[I] IndiceMaterial"}, kTodos,
     [](Estado& e) {
       const int n = e.Entero();
       composicion& c = Actual(e);
       if (n < 1 || n > static_cast<int>(e.materialesCreados.size()))
         e.Error("no hay material nº " + rtl::FormatDecimals(n, 0) + " en las capas de materiales (hay " +
                 rtl::FormatDecimals(static_cast<long double>(e.materialesCreados.size()), 0) + ")");
       c.AnadirCapa(e.materialesCreados[static_cast<std::size_t>(n - 1)]);
     }},
};

}  // namespace

void SeccionCapas(Estado& e) { Cadena(e, kCapas); }
void SeccionComposiciones(Estado& e) { Cadena(e, kComposiciones); }

}  // namespace lectura_txt
