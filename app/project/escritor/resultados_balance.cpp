// The energy balance that closes the base building's element: the balance
// data (reference area, conversion factors, the monthly flows by carrier and
// service and the on-site production), the primary energy per m2 and the
// other indicators. Every value is element text with a decimal point.

#include <array>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/funbas.h"
#include "app/model/modelo.h"
#include "app/project/escritor/secciones.h"

namespace escritura {

namespace {

using R = RejillaResultados;

struct Factor {
  const char* vector;
  const char* origen;
  const char* destino;
  const char* combustible;  // as the conversion routines name it
  const char* comentario;
};
constexpr std::array<Factor, 9> kFactores = {{
    {"BIOMASA", "RED", "SUMINISTRO", "Biomasa_Otros", "Factores paso biomasa"},
    {"BIOMASADENSIFICADA", "RED", "SUMINISTRO", "Biomasa_Pellet", "Factores paso biomasa densificada"},
    {"CARBON", "RED", "SUMINISTRO", "Carbon", "Factores paso CARBON"},
    {"ELECTRICIDAD", "RED", "SUMINISTRO", "Electricidad", "Factores paso electricidad desde la red"},
    {"ELECTRICIDAD", "INSITU", "A_RED", "Energiasolarfotovoltaica", "Electricidad fotovoltaica a red"},
    {"GASNATURAL", "RED", "SUMINISTRO", "GasNatural", "Factores paso Gas Natural"},
    {"GASOLEO", "RED", "SUMINISTRO", "Gasoleo_C", "Factores paso GASOLEO"},
    {"GLP", "RED", "SUMINISTRO", "GLP", "Factores paso GLP"},
    {"MEDIOAMBIENTE", "RED", "SUMINISTRO", "MedioAmbiente",
     "Recursos usados para obtener energía térmica del medioambiente (aire o solar térmica)"},
}};

// Rows of the carrier tables: the vector and the source named in comments.
struct FilaVector {
  const char* vector;
  const char* fuente;
};
constexpr std::array<FilaVector, 10> kFilasVectores = {{{"ELECTRICIDAD", "ELECTRICIDAD"},
                                                        {"GASNATURAL", "GASNATURAL"},
                                                        {"GASOLEO", "GASOLEO"},
                                                        {"GLP", "GLP"},
                                                        {"CARBON", "CARBON"},
                                                        {"BIOMASADENSIFICADA", "BIOMASADENSIFICADA"},
                                                        {"BIOMASA", "BIOMASA"},
                                                        {"MEDIOAMBIENTE", "SOLAR TERMICA"},
                                                        {"MEDIOAMBIENTE", "FOTOVOLTAICA"},
                                                        {"MEDIOAMBIENTE", "AIRE EXTERIOR"}}};
// Ventilation and lighting: grid and photovoltaic electricity.
constexpr std::array<FilaVector, 2> kFilasElectricas = {{{"ELECTRICIDAD", "ELECTRICIDAD"},
                                                         {"MEDIOAMBIENTE", "FOTOVOLTAICA"}}};

struct ServicioBalance {
  int servicio;  // of the monthly tables
  const char* codigo;
  const char* sufijo;
};

// One monthly flow: its twelve months of a row of a grid, one blank between.
struct Flujo {
  LecturaResultados& l;
  VistaMensual vista;
  R rejilla;
  int fila;

  bool Existe() { return l.Numero(vista, rejilla, 13, fila) > 0.0f; }
  std::string Valores() {
    std::string v;
    for (int m = 1; m <= 12; ++m) {
      if (m > 1) v += ' ';
      v += DosDecimalesCompletos(l.Numero(vista, rejilla, m, fila));
    }
    return v;
  }
};

void Dato(XMLNode datos, const char* vector, const char* tipo, const char* subtipo, const char* servicio,
          const std::string& valores, const std::string& comentario) {
  XMLNode d = Hijo(datos, "Dato");
  HojaTexto(d, "Vector", vector);
  HojaTexto(d, "Tipo", tipo);
  HojaTexto(d, "Subtipo", subtipo);
  HojaTexto(d, "Servicio", servicio);
  HojaTexto(d, "Valores", valores);
  HojaTexto(d, "Comentario", comentario);
}

void EscribirComponentes(XMLNode datosBalance, LecturaResultados& l, bool terciario) {
  XMLNode datos = Hijo(Hijo(datosBalance, "Componentes"), "Datos");
  auto consumos = [&](const ServicioBalance& s, const FilaVector* filas, int n) {
    for (int fila = 1; fila <= n; ++fila) {
      Flujo f{l, VistaServicio(0, s.servicio), R::SGMensual_Cale, fila};
      if (!f.Existe()) continue;
      const FilaVector& v = filas[fila - 1];
      Dato(datos, v.vector, "CONSUMO", "EPB", s.codigo, f.Valores(), std::string(v.fuente) + s.sufijo);
    }
  };
  for (const ServicioBalance& s : {ServicioBalance{1, "CAL", " para calefaccion"},
                                   ServicioBalance{2, "REF", " para refrigeración"},
                                   ServicioBalance{4, "ACS", " para ACS"}})
    consumos(s, kFilasVectores.data(), static_cast<int>(kFilasVectores.size()));
  consumos({3, "VEN", " para ventilación"}, kFilasElectricas.data(), static_cast<int>(kFilasElectricas.size()));
  // Lighting is a service of tertiary buildings only.
  if (terciario)
    consumos({5, "ILU", " para iluminación"}, kFilasElectricas.data(), static_cast<int>(kFilasElectricas.size()));

  Flujo fotovoltaica{l, VistaFotovoltaica(), R::SGMensual_Cale, 8};
  if (fotovoltaica.Existe())
    Dato(datos, "ELECTRICIDAD", "PRODUCCION", "INSITU", "NDEF", fotovoltaica.Valores(),
         "Paneles solares fotovoltaicos");
  Flujo solar{l, VistaDemanda(), R::SGMensual_Solar, 5};
  if (solar.Existe())
    Dato(datos, "MEDIOAMBIENTE", "PRODUCCION", "INSITU", "ACS", solar.Valores(), "Paneles solares térmicos ");
}

}  // namespace

void EscribirBalance(PaseEscritura& p, LecturaResultados& l) {
  const bool terciario = p.dg.PerfilUso >= 3;
  const Recinto& zona = Zona0(p.edificio);

  XMLNode balance = Hijo(p.vorda, "DatosBalance");
  HojaTexto(balance, "kexp", "0.00");
  HojaTexto(balance, "AreaRef", DosDecimalesCompletos(zona.Suelo_habitable_m2));
  XMLNode datos = Hijo(Hijo(balance, "FactoresPaso"), "Datos");
  const calculo* c = p.edificio.GetCalculo();
  auto factor = [&](float (calculo::*aplicar)(const std::string&, float) const, const char* combustible) {
    return TextoFijo(c != nullptr ? (c->*aplicar)(combustible, 1.0f) : 0.0f, 5, 3);
  };
  for (const Factor& f : kFactores) {
    XMLNode d = Hijo(datos, "Dato");
    HojaTexto(d, "Vector", f.vector);
    HojaTexto(d, "Origen", f.origen);
    HojaTexto(d, "Destino", f.destino);
    HojaTexto(d, "Paso", "A");
    HojaTexto(d, "ren", factor(&calculo::AplicarFactorEPR, f.combustible));
    HojaTexto(d, "nren", factor(&calculo::AplicarFactorEPNoR, f.combustible));
    HojaTexto(d, "co2", factor(&calculo::AplicarFactorCO2, f.combustible));
    HojaTexto(d, "Comentario", f.comentario);
  }
  EscribirComponentes(balance, l, terciario);

  // Primary energy per m2 of the year, total and non-renewable: the
  // consumption HE0 checks, rounded once (for a dwelling it counts cooling
  // also where the rating leaves it unrated).
  XMLNode epm2 = Hijo(Hijo(p.vorda, "ResultadosBalance"), "Epm2");
  HojaTexto(epm2, "tot", TextoFijo(resultados::ConsumoHE0(p.base, 1, p.dg), 5, 1));
  HojaTexto(epm2, "nren", TextoFijo(resultados::ConsumoHE0(p.base, 2, p.dg), 5, 1));

  // The HE1 texts are those of the base building, whichever was active
  // when the save began.
  XMLNode otros = Hijo(p.vorda, "OtrosIndicadores");
  const TextosLimitesHE1& he1 = p.Limites();
  HojaTexto(otros, "VersionHE", "HE2019");
  HojaTexto(otros, "Volumen", DosDecimalesCompletos(zona.Volumen_total_m3));
  HojaTexto(otros, "Compacidad", ComaAPunto(he1.Compacidad));
  HojaTexto(otros, "CargaInternaMedia", DosDecimalesCompletos(terciario ? FunBas->CargaInternaMedia() : 4.81f));
  HojaTexto(otros, "n50", ComaAPunto(he1.n50));
  HojaTexto(otros, "K", ComaAPunto(he1.K));
  HojaTexto(otros, "qsoljul", ComaAPunto(he1.qsoljul));
}

}  // namespace escritura
