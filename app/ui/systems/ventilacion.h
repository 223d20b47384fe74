#pragma once
// The ventilation group of the systems window without controls: the texts
// its options store, the layout tables of its drawing, the coil rule, the
// derived flows, the fan consumption of the recovery unit, its keyed edits
// and its help texts.

#include <array>
#include <string>
#include <string_view>

#include "app/entry/rutinas/basicas/recuperador.h"
#include "app/model/registros.h"

class Edificio;

namespace equipos {

// --- Options: item of a control -> stored text -----------------------------------
// `actual` is what an item-less group leaves.
std::string RecuperadorDeItem(int item, const std::string& actual);
std::string FreeCoolingDeItem(int item);
std::string HumectacionDeItem(int item);
std::string TipoVentilacionDeItem(int item, const std::string& actual);
std::string ManejoVentanasDeItem(int item, const std::string& actual);
std::string ControlVentDeItem(int item);
// The typology from the item of "Tipología" (k) and of the primary unit (s).
std::string TipologiaDeItems(int k, int s);
// The typology the items name is the one stored already (item 2 never is).
bool TipologiaGuardada(int k, const std::string& tipologia);

// --- Drawing tables ------------------------------------------------------------------
bool EsPrimario(const std::string& manejo);
bool EsUnidadTratamiento(const std::string& manejo);  // a primary unit or "UTA"

struct FilaTipologia {
  int caudalMovido;    // item of "Tipología"
  int primario;        // item of the primary-unit group; -1 leaves it
  const char* esquema; // picture of the scheme
};
FilaTipologia Tipologia(const std::string& manejo);

struct FilaRecuperador {
  int item;
  const char* recuperador;     // picture of the recovery unit
  const char* mezclaUTA;       // mixing picture with "UTA"
  const char* mezclaPrimario;  // with a primary unit
  bool sensible, latente, masa, bypass;
};
// Null for a text that names no kind.
const FilaRecuperador* Recuperador(const std::string& recuperador);

// Item of the flow modulation box and whether it brings the free-cooling controls.
int ItemCO2(const std::string& tipo);
bool CO2ConFreeCooling(const std::string& tipo);

// The coil picture of the air handling unit (default equipment, the systems
// served by the ventilation, the fan control).
std::string ImagenBateria(const Edificio& edificio, const DatosGenerales& d);

// --- Derived figures ---------------------------------------------------------------------
// Units of a residential building: the dwellings of a mechanically
// ventilated block, otherwise 1.
int UnidadesResidenciales(const Edificio& edificio, const DatosGenerales& d);
// Outdoor-air flow of a residential building, m3/h.
float CaudalResidencial(const Edificio& edificio);
// A flow per unit in l/s; "-" when there is no unit to divide by.
std::string TextoCaudalUnidad(float caudal, float unidades, int decimales);
// A figure of the group as written into its edit: whole numbers plainly
// ("150000"), others with their decimals.
std::string TextoVentilacion(float valor, int decimales);

// --- Fan consumption of the recovery unit ---------------------------------------------------
using EntradaConsumo = basicas::EntradaConsumo;
using Consumo = basicas::Consumo;
Consumo ConsumoVentiladores(const EntradaConsumo& e);
// The fans' inputs as the building holds them, on its one design flow
// (basicas::CaudalDiseno).
EntradaConsumo EntradaConsumoDe(const Edificio& edificio);

// --- The thirteen keyed edits ------------------------------------------------------------------
struct EditVentilacion {
  const char* edit;
  int decimales;
  float DatosGenerales::* miembro;
};
const std::array<EditVentilacion, 13>& EditsVentilacion();
// The key an edit is checked by: the range table's for its field.
const char* ClaveDe(const EditVentilacion& e);

// --- Help --------------------------------------------------------------------------------------
const std::string& AyudaPotenciaEspecifica();
const std::string& AyudaReduccionCaudal();

}  // namespace equipos
