// General data, location and remote obstacles, global data and the tests
// block of the text project reader.

#include <algorithm>
#include <array>
#include <span>

#include "app/entry/rutinas/basicas/grafias_anteriores.h"
#include "app/model/creible.h"
#include "app/model/inicio.h"
#include "app/project/abrir.h"
#include "app/project/lectura.h"
#include "app/project/lector_txt_estado.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/numeros.h"

namespace lectura_txt {

namespace {

// More zones than any building this format describes: a count above it is a
// damaged file.
constexpr int kMaxRecintos = 1000;

template <std::string DatosGenerales::*Campo>
void TextoGeneral(Estado& e) {
  e.dg.*Campo = e.valor;
}

// --- General data ----------------------------------------------------------------

constexpr int kPerfilTerciario = 3;  // "Terciario", the fourth kind

// The kind is the item's place in the list; one no version wrote is
// refused, as a current file's use profile no list has. None given, and the
// tertiary kind in the later band, which has none, leave the kind.
void Tipologia(Estado& e) {
  const std::span<const char* const> tipos = rangos::TipologiasDeTexto();
  int codigo = -1;
  for (std::size_t i = 0; i < tipos.size(); ++i)
    if (e.valor == tipos[i]) codigo = static_cast<int>(i);
  if (codigo < 0 && !e.valor.empty()) {
    std::string lista;
    for (const char* t : tipos) lista += (lista.empty() ? "«" : ", «") + std::string(t) + "»";
    e.Error("no es ninguna de las opciones del programa (" + lista + ")");
  }
  if (codigo == kPerfilTerciario && e.lector.formato == Formato::V24) codigo = -1;
  if (codigo < 0) return;
  e.dg.PerfilUso = codigo;
  e.selectorTipologia = codigo;
}

// dd/mm/yyyy, into the general data (the date control shows it when the
// read ends). An empty date changes nothing.
void Fecha(Estado& e) {
  if (e.valor.empty()) return;
  const auto f = rtl::ParseFecha(e.valor);
  if (!f) e.Error("no es una fecha válida (se espera dd/mm/aaaa)");
  e.dg.Fecha = rtl::FormatFecha(*f);
}

// The one legislation text of the file, kept as the title page keeps what
// its «Legislación aplicable» edit shows: in both copies.
void Legislacion(Estado& e) { e.dg.NormativaVigente = e.dg.Otra_legislacion_aplicable = e.valor; }

// The earlier readers complete the address with the number and the
// staircase, and then keep "2013" as the staircase.
void Escalera(Estado& e) {
  e.dg.EdificioEsc = e.valor;
  if (e.lector.formato == Formato::V24) return;
  e.dg.Direccion = e.dg.Direccion + " " + e.dg.EdificioNumero + " " + e.dg.EdificioEsc;
  e.dg.EdificioEsc = "2013";
}

const Fila kGenerales[] = {
    {{"*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario"}, kTodos, Tipologia},
    {{"*[S] Modo trabajo: Existente/Nuevo"}, kTodos, TextoGeneral<&DatosGenerales::ModoTrabajo>},
    {{"*[S] Fecha"}, kTodos, Fecha},
    {{"*[S] NºExpedienteP"}, kTodos, TextoGeneral<&DatosGenerales::NExpedienteP>},
    {{"*[S] NºExpediente ICE"}, kTodos, TextoGeneral<&DatosGenerales::NExpediente_ICE>},
    {{"*[S] Edificio Titulo"}, kTodos, TextoGeneral<&DatosGenerales::Edificio_Titulo>},
    {{"*[S] Edificio Direccion"}, kTodos, TextoGeneral<&DatosGenerales::Direccion>},
    {{"*[S] Edificio Nº"}, kTodos, TextoGeneral<&DatosGenerales::EdificioNumero>},
    {{"*[S] Edificio Esc"}, kTodos, Escalera},
    {{"*[S] Edificio Código Postal"}, kTodos, TextoGeneral<&DatosGenerales::CodigoPostal>},
    {{"*[S] Edificio Localidad"}, kTodos, [](Estado& e) { e.loc.Municipio = e.valor; }},
    {{"*[S] Edificio Provincia"}, kTodos, [](Estado& e) { e.loc.Provincia = e.valor; }},
    {{"*[S] Proyectista Apellidos"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Apellidos>},
    {{"*[S] Proyectista Nombre"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Nombre>},
    {{"*[S] Proyectista Direccion"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Direccion>},
    {{"*[S] Proyectista NIF"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_NIF>},
    {{"*[S] Proyectista CP"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_CP>},
    {{"*[S] Proyectista Localidad"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Localidad>},
    {{"*[S] Proyectista Provincia"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Provincia>},
    {{"*[S] Proyectista Telefono"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Telefono>},
    // The record keeps the designer's fax in its spare text after the telephone.
    {{"*[S] Proyectista Fax"}, kV20, TextoGeneral<&DatosGenerales::TextoAuxiliar13>},
    {{"*[S] Proyectista email"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_email>},
    {{"*[S] Proyectista Empresa"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Empresa>},
    {{"*[S] Proyectista NºColegiado"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_N_Colegiado>},
    {{"*[S] Proyectista Colegio Profesional"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Colegio_Profesional>},
    {{"*[S] Proyectista Profesion"}, kV20, TextoGeneral<&DatosGenerales::Proyectista_Profesion>},
    {{"*[S] Certificador Apellidos"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Apellidos>},
    {{"*[S] Certificador Nombre"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Nombre>},
    {{"*[S] Certificador Direccion"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Direccion>},
    {{"*[S] Certificador NIF"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_NIF>},
    {{"*[S] Certificador CP"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_CP>},
    {{"*[S] Certificador Localidad"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Localidad>},
    {{"*[S] Certificador Provincia"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Provincia>},
    {{"*[S] Certificador Telefono"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Telefono>},
    {{"*[S] Certificador Movil"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Movil>},
    {{"*[S] Certificador email"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_email>},
    {{"*[S] Certificador Empresa"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Empresa>},
    {{"*[S] Certificador Colegio Profesional"}, kTodos,
     TextoGeneral<&DatosGenerales::Certificador_Colegio_Profesional>},
    {{"*[S] Certificador Profesion"}, kTodos, TextoGeneral<&DatosGenerales::Certificador_Profesion>},
    {{"*[S] Referencia Catastral"}, kV24, TextoGeneral<&DatosGenerales::ReferenciaCatastral>},
    {{"*[S] Ano Construccion"}, kV24, TextoGeneral<&DatosGenerales::AnoConstruccion>},
    {{"*[S] Legislacion aplicable"}, kV24, Legislacion},
    {{"*[S] CIF certificador"}, kV24, TextoGeneral<&DatosGenerales::Certificador_CIF>},
};

// --- Location and remote obstacles -------------------------------------------------------

template <int Posicion>
void Obstaculo(Estado& e) {
  e.obs[Posicion] = e.Real();
}

const Fila kLocalizacion[] = {
    {{"*[I] Indice Provincia datos climáticos"}, kTodos, [](Estado& e) { e.indiceProvincia = e.Entero(); }},
    {{"*[I] Indice Ciudad datos climáticos"}, kTodos, [](Estado& e) { e.indiceCiudad = e.Entero(); }},
    {{"*[S] Localidad datos climáticos"}, kTodos, [](Estado& e) { e.localidad = e.valor; }},
    {{"*[I] Altura sobre nivel mar"}, kTodos, [](Estado& e) { e.loc.asnm = e.Entero(); }},
    {{"*[F] Latitud"}, kTodos, [](Estado& e) { e.loc.latitud = e.Real(); }},
    {{"*[S] Indice Zona climatica HE4:  I/II/III/IV/V"}, kTodos, [](Estado&) {}},
    {{"*[S] Ciudadxml", true}, kV24, [](Estado& e) { e.loc.Municipio = e.valor; }},
    {{"*[S] Provinciaxml", true}, kV24, [](Estado& e) { e.loc.Provincia = e.valor; }},
    {{"*[F] Sombra O - h"}, kTodos, Obstaculo<0>},
    {{"*[F] Sombra O - d"}, kTodos, Obstaculo<1>},
    {{"*[F] Sombra SO - h"}, kTodos, Obstaculo<2>},
    {{"*[F] Sombra SO - d"}, kTodos, Obstaculo<3>},
    {{"*[F] Sombra S - h"}, kTodos, Obstaculo<4>},
    {{"*[F] Sombra S - d"}, kTodos, Obstaculo<5>},
    {{"*[F] Sombra SE - h"}, kTodos, Obstaculo<6>},
    {{"*[F] Sombra SE - d"}, kTodos, Obstaculo<7>},
    {{"*[F] Sombra E - h"}, kTodos, Obstaculo<8>},
    {{"*[F] Sombra E - d"}, kTodos, Obstaculo<9>},
};

// --- Global data: the residential reading ----------------------------------------------

std::size_t TipologiaActual(const Estado& e) { return static_cast<std::size_t>(e.tipologia - 1); }

const Fila kTipologias[] = {
    {{"*[I] Numero tipologias totales"}, kTodos,
     [](Estado& e) {
       e.tipologia = e.Entero();
       // The record holds six typologies.
       e.vent.UltimaTipologia = std::clamp(e.tipologia - 1, -1, Ventilacion::NumTipologias - 1);
     }},
    {{"*[I] Numero tipologia"}, kTodos, [](Estado& e) { e.tipologia = e.Entero(); }},
};

// Taken only while the current typology is 1 to 6.
// A count of dwellings or rooms: a negative one is named as the other
// formats name it, with none taken.
int CuentaDeTipologia(Estado& e, const char* que, const char* hoja) {
  return lectura::CuentaDe(e.valor, e.Entero(), e.Linea(),
                           std::string(que) + " de la tipología " + std::to_string(TipologiaActual(e) + 1), false,
                           lectura::CuentaMaximaDe(hoja));
}

const Fila kViviendas[] = {
    {{"*[I] Numero viviendas"}, kTodos,
     [](Estado& e) { e.vent.N_viviendas[TipologiaActual(e)] = CuentaDeTipologia(e, "viviendas", "N_viviendas"); }},
    {{"*[I] Numero dormitorios dobles"}, kTodos,
     [](Estado& e) { e.vent.N_dormitorios_dobles[TipologiaActual(e)] = e.Entero(); }},
    {{"*[I] Numero dormitorios simples"}, kTodos,
     [](Estado& e) { e.vent.N_dormitorios_dobles[TipologiaActual(e)] += e.Entero(); }},
    {{"*[I] Numero salas estar comedor"}, kTodos,
     [](Estado& e) { e.vent.N_salas_estar_comedor[TipologiaActual(e)] = e.Entero(); }},
    {{"*[I] Numero cuartos de banyo"}, kTodos,
     [](Estado& e) { e.vent.N_cuartos_de_banyo[TipologiaActual(e)] = e.Entero() + 1; }},
};

const Fila kResidencial[] = {
    {{"*[S] Calcular Renov/h según HS3: Si/No"}, kTodos,
     [](Estado& e) { e.vent.Calcular_Renov_h_segun_HS3 = e.valor; }},
    {{"*[F] Suelo acondicionado con equipos de calefacción m2"}, kTodos,
     [](Estado& e) { e.dg.SueloCalefaccion = e.Real(); }},
    {{"*[F] Suelo acondicionado con equipos de refrigeración m2"}, kTodos,
     [](Estado& e) { e.dg.SueloRefrigeracion = e.Real(); }},
    {{"*[F] Suelo total acondicionado m2"}, kTodos, [](Estado& e) { e.Zona(0).Suelo_habitable_m2 = e.Real(); }},
    {{"*[F] Volumen total acondicionado m3"}, kTodos, [](Estado& e) { e.Zona(0).Volumen_total_m3 = e.Real(); }},
    {{"*[F] Numero renovaciones/hora"}, kTodos, [](Estado& e) { e.vent.nrenovventilacion = e.Real(); }},
};

// --- Global data: the zone reading -------------------------------------------------------

// The zone list is built anew: the new zones first, then the window entries
// of each old zone move to the new zone at its position (or to the first),
// and only then are the old zones destroyed.
void RehacerRecintos(Estado& e) {
  const int n = e.Entero();
  const int nuevas = e.lector.formato == Formato::Antiguo ? n + 1 : n;
  if (nuevas < 1) e.Error("el edificio quedaría sin ningún recinto");
  if (n > kMaxRecintos) e.Error("el número de recintos no es posible (más de 1000)");
  e.numeroRecintos = n;

  Edificio& ed = e.edificio;
  const int viejas = ed.NumRecintos();
  std::vector<Recinto*> antes;
  for (int i = 0; i < viejas; ++i) antes.push_back(ed.GetRecinto(i));
  std::vector<Recinto*> despues;
  for (int i = 0; i < nuevas; ++i) {
    despues.push_back(new Recinto());
    ed.AnadirRecinto(despues.back());
  }
  for (int g = 0; g < ed.NumHuecos(); ++g)
    for (ColumnaHuecos& c : ed.GetHuecos(g)->Columnas)
      for (Recinto*& z : c.Recintos) {
        const auto p = std::find(antes.begin(), antes.end(), z);
        if (p == antes.end()) continue;
        const auto k = static_cast<std::size_t>(p - antes.begin());
        z = k < despues.size() ? despues[k] : despues.front();
      }
  for (int i = 0; i < viejas; ++i) ed.BorrarRecinto(0);
}

Recinto& ZonaActual(Estado& e) { return e.Zona(e.elemento); }

void NombreRecinto(Estado& e) {
  // The oldest files number their zones: the name is that number.
  ZonaActual(e).Nombre = e.lector.formato == Formato::Antiguo ? rtl::FormatDecimals(e.Entero(), 0) : e.valor;
}

const Fila kRecintos[] = {
    {{"*[I] Numero total recintos"}, kTodos, RehacerRecintos},
    {{"*[I] Numero del recinto"}, kTodos,
     [](Estado& e) { e.elemento = e.Entero() - (e.lector.formato == Formato::Antiguo ? 0 : 1); }},
    {{"*[S] Nombre recinto"}, kTodos, NombreRecinto},
    {{"*[F] Volumen total m3"}, kTodos, [](Estado& e) { ZonaActual(e).Volumen_total_m3 = e.Real(); }},
    {{"*[F] Suelo habitable m3"}, kTodos, [](Estado& e) { ZonaActual(e).Suelo_habitable_m2 = e.Real(); }},
    {{"*[S] Uso"}, kTodos, [](Estado& e) { ZonaActual(e).Uso = e.valor; }},
    {{"*[S] Control"}, kTodos, [](Estado& e) { ZonaActual(e).Control = e.valor; }},
    {{"*[F] Caudal Aire Exterior m3/h"}, kTodos,
     [](Estado& e) { ZonaActual(e).CaudalAireExteriorNominal = e.Real(); }},
    {{"*[F] Eficiencia energetica iluminacion proyecto"}, kTodos,
     [](Estado& e) { ZonaActual(e).EficienciaIluminacionProyecto = e.Real(); }},
    {{"*[F] Eficiencia energetica iluminacion HE3"}, kTodos,
     [](Estado& e) { ZonaActual(e).EficienciaIluminacionHE3 = e.Real(); }},
    {{"*[F] Carga iluminacion W/m2"}, kTodos, [](Estado& e) { ZonaActual(e).CargaIluminacion = e.Real(); }},
};

// --- Tests block ------------------------------------------------------------------------

// "*[S] Linea k" for k = 1 to 30, as one chain.
void LineaPrueba(Estado& e) {
  for (int k = 1; k <= 30; ++k) {
    const std::string etiqueta = "*[S] Linea " + rtl::FormatDecimals(k, 0);
    if (!Contiene(e, {etiqueta.c_str()})) continue;
    e.est.TextosEstudio2[static_cast<std::size_t>((k - 1) / 10)][static_cast<std::size_t>((k - 1) % 10)] = e.valor;
    return;
  }
}

}  // namespace

void SeccionGenerales(Estado& e) { Cadena(e, kGenerales); }
void SeccionLocalizacion(Estado& e) { Cadena(e, kLocalizacion); }

void SeccionGlobales(Estado& e) {
  if (e.selectorTipologia >= 0 && e.selectorTipologia <= 2) {
    Cadena(e, kTipologias);
    if (e.tipologia >= 1 && e.tipologia <= Ventilacion::NumTipologias) Cadena(e, kViviendas);
    Cadena(e, kResidencial);
  } else {
    CadaUna(e, kRecintos);
  }
}

void SeccionPruebas(Estado& e) { LineaPrueba(e); }

void CompletarGenerales(Edificio& ed) {
  DatosGenerales d = ed.GetDatosGenerales();
  if (d.Tipon50 != "Teorico" && d.Tipon50 != "Medido") d.Tipon50 = "Teorico";
  if (d.ERelaMasa == 0.0f) d.ERelaMasa = 1.0f;
  if (d.NVBloqueF == 0.0f) d.NVBloqueF = 1.0f;
  // The lighting page's illuminance and limit, which these projects keep
  // none of: a new building's of the use.
  if (d.PerfilUso >= 3 && (d.Lux == 0.0f || d.VEIIMax == 0.0f)) {
    Edificio nuevo;
    principal::AplicarPerfilUso(nuevo, principal::CodigoPerfilDeUso(d.PerfilUso));
    const DatosGenerales n = nuevo.GetDatosGenerales();
    if (d.Lux == 0.0f) d.Lux = n.Lux;
    if (d.VEIIMax == 0.0f) d.VEIIMax = n.VEIIMax;
  }
  if (d.Uso.empty()) d.Uso = "Otro";
  ed.SetDatosGenerales(d);
}

void UnirZonas(Edificio& ed) {
  const int n = ed.NumRecintos();
  if (n <= 1) return;
  Recinto& a = *ed.GetRecinto(0);
  auto sumar = [&](auto campo) {
    for (int z = 1; z < n; ++z) {
      const Recinto& b = *ed.GetRecinto(z);
      for (std::size_t k = 0; k < (a.*campo).size(); ++k) (a.*campo)[k] += (b.*campo)[k];
    }
  };
  for (auto c : {&Recinto::Cubierta_horiz_sol_m2, &Recinto::Cubierta_horiz_sombra_m2, &Recinto::Cubierta_incl_norte_m2,
                 &Recinto::Cubierta_incl_oeste_m2, &Recinto::Cubierta_incl_sur_oeste_m2, &Recinto::Cubierta_incl_sur_m2,
                 &Recinto::Cubierta_incl_sur_este_m2, &Recinto::Cubierta_incl_este_m2,
                 &Recinto::Cubierta_incl_norte_Sombra_m2, &Recinto::Cubierta_incl_oeste_Sombra_m2,
                 &Recinto::Cubierta_incl_sur_oeste_Sombra_m2, &Recinto::Cubierta_incl_sur_Sombra_m2,
                 &Recinto::Cubierta_incl_sur_este_Sombra_m2, &Recinto::Cubierta_incl_este_Sombra_m2,
                 &Recinto::Suelo_al_terreno_m2, &Recinto::Perimetro_Ext_Suelo_Terreno_m})
    sumar(c);
  for (auto c : {&Recinto::Cubierta_techo_ventilado_m2, &Recinto::Cubierta_buhardilla_ext_m2,
                 &Recinto::Cubierta_adiabatico_m2, &Recinto::Cubierta_terreno_m2, &Recinto::Muro_otro_local_m2,
                 &Recinto::Muro_otro_local_ext_m2, &Recinto::Muro_al_terreno_m2, &Recinto::Muro_adiabatico_m2,
                 &Recinto::Suelo_ext_m2, &Recinto::Suelo_otro_local_m2, &Recinto::Suelo_otro_local_ext_m2,
                 &Recinto::Suelo_vacio_sanitario_m2, &Recinto::Suelo_adiabatico_m2,
                 &Recinto::Perimetro_Ext_Vacio_Sanitario_m})
    sumar(c);
  for (auto c : {&Recinto::Muro_ext_norte_m2, &Recinto::Muro_ext_oeste_m2, &Recinto::Muro_ext_sur_oeste_m2,
                 &Recinto::Muro_ext_sur_m2, &Recinto::Muro_ext_sur_este_m2, &Recinto::Muro_ext_este_m2,
                 &Recinto::Muro_ext_Var_oeste_m2, &Recinto::Muro_ext_Var_sur_oeste_m2, &Recinto::Muro_ext_Var_sur_m2,
                 &Recinto::Muro_ext_Var_sur_este_m2, &Recinto::Muro_ext_Var_este_m2})
    sumar(c);

  double area = 0, volumen = 0, caudal = 0, eficiencia = 0, eficienciaHE3 = 0, carga = 0;
  for (int z = 0; z < n; ++z) {
    const Recinto& b = *ed.GetRecinto(z);
    const double s = b.Suelo_habitable_m2;
    area += s;
    volumen += b.Volumen_total_m3;
    caudal += b.CaudalAireExteriorNominal;
    eficiencia += s * b.EficienciaIluminacionProyecto;
    eficienciaHE3 += s * b.EficienciaIluminacionHE3;
    carga += s * b.CargaIluminacion;
    if (z == 0) continue;
    for (const Recinto::MarcaRehabilitacion& m : Recinto::MarcasRehabilitacion())
      a.*m.campo = std::max(a.*m.campo, b.*m.campo);
  }
  a.Suelo_habitable_m2 = static_cast<float>(area);
  a.Volumen_total_m3 = static_cast<float>(volumen);
  a.CaudalAireExteriorNominal = static_cast<float>(caudal);
  if (area > 0.0) {
    a.EficienciaIluminacionProyecto = static_cast<float>(eficiencia / area);
    a.EficienciaIluminacionHE3 = static_cast<float>(eficienciaHE3 / area);
    a.CargaIluminacion = static_cast<float>(carga / area);
  }
  // The windows of the other zones move to the first as each zone goes.
  while (ed.NumRecintos() > 1) ed.BorrarRecinto(ed.NumRecintos() - 1);
  ed.InvalidarResultados();
  lectura::Anotar("Numero total recintos",
                  "el proyecto describe " + rtl::FormatDecimals(n, 0) +
                      " zonas; se han unido en una sola de " + creible::Texto(area) +
                      " m² y " + creible::Texto(volumen) + " m³" +
                      " (superficies, volúmenes y elementos sumados, cargas de iluminación ponderadas por "
                      "superficie), para que el edificio entero se califique una vez");
}

}  // namespace lectura_txt
