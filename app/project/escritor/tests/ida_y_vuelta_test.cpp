// Write, read, write again: the second file equals the first byte for byte
// and the project read back equals the project written, field by field, in
// everything the reader reads (apart from what the file format changes by
// rule).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "escritor_prueba.h"
#include "platform/rtl/numeros.h"
#include "proyecto_canonico.h"
#include "resultados_prueba.h"

namespace prueba_escritor {
namespace {

// A number of the lists compared, as the file keeps it: with every digit
// (the places of its leaf are only where it is written).
std::string N(float v, int /*decimales*/) { return rtl::FormatShortest(v); }

using Lista = std::vector<std::string>;

// --- What the file keeps of a building, as comparable lines ----------------------

int Tipos(int ultimo, int maximo) { return std::clamp(ultimo + 1, 0, maximo); }

Lista DescribirZona(const Edificio& e) {
  Lista r;
  const Construccion c = e.GetConstruccion();
  const Recinto& z = *e.GetRecinto(0);
  auto anadir = [&](const char* nombre, auto& areas, int n) {
    for (int k = 0; k < n; ++k) r.push_back(std::string(nombre) + "[" + std::to_string(k) + "]=" + N(areas[k], 1));
  };
  r.push_back("Volumen=" + N(z.Volumen_total_m3, 1));
  r.push_back("Suelo=" + N(z.Suelo_habitable_m2, 1));
  const int hz = Tipos(c.CubiertasHz, 3), incl = Tipos(c.CubiertasIncl, 3), otras = Tipos(c.CubiertasOtras, 2);
  const int mext = Tipos(c.MurosExt, 5), motros = Tipos(c.MurosOtros, 2);
  const int ster = Tipos(c.SuelosTerreno, 3), sotros = Tipos(c.SuelosOtros, 2);
  anadir("CubHzSol", z.Cubierta_horiz_sol_m2, hz);
  anadir("CubHzSombra", z.Cubierta_horiz_sombra_m2, hz);
  for (auto* a : {&z.Cubierta_incl_norte_m2, &z.Cubierta_incl_oeste_m2, &z.Cubierta_incl_sur_oeste_m2,
                  &z.Cubierta_incl_sur_m2, &z.Cubierta_incl_sur_este_m2, &z.Cubierta_incl_este_m2,
                  &z.Cubierta_incl_norte_Sombra_m2, &z.Cubierta_incl_oeste_Sombra_m2,
                  &z.Cubierta_incl_sur_oeste_Sombra_m2, &z.Cubierta_incl_sur_Sombra_m2,
                  &z.Cubierta_incl_sur_este_Sombra_m2, &z.Cubierta_incl_este_Sombra_m2})
    anadir("CubIncl", *a, incl);
  for (auto* a : {&z.Cubierta_techo_ventilado_m2, &z.Cubierta_buhardilla_ext_m2, &z.Cubierta_adiabatico_m2,
                  &z.Cubierta_terreno_m2})
    anadir("CubOtras", *a, otras);
  for (auto* a : {&z.Muro_ext_norte_m2, &z.Muro_ext_oeste_m2, &z.Muro_ext_sur_oeste_m2, &z.Muro_ext_sur_m2,
                  &z.Muro_ext_sur_este_m2, &z.Muro_ext_este_m2, &z.Muro_ext_Var_oeste_m2, &z.Muro_ext_Var_sur_oeste_m2,
                  &z.Muro_ext_Var_sur_m2, &z.Muro_ext_Var_sur_este_m2, &z.Muro_ext_Var_este_m2})
    anadir("MuroExt", *a, mext);
  for (auto* a : {&z.Muro_otro_local_m2, &z.Muro_otro_local_ext_m2, &z.Muro_al_terreno_m2, &z.Muro_adiabatico_m2})
    anadir("MuroOtro", *a, motros);
  anadir("SueloTerreno", z.Suelo_al_terreno_m2, ster);
  anadir("PerimetroTerreno", z.Perimetro_Ext_Suelo_Terreno_m, ster);
  for (auto* a : {&z.Suelo_ext_m2, &z.Suelo_otro_local_m2, &z.Suelo_otro_local_ext_m2, &z.Suelo_vacio_sanitario_m2,
                  &z.Suelo_adiabatico_m2, &z.Perimetro_Ext_Vacio_Sanitario_m})
    anadir("SueloOtro", *a, sotros);
  // The renovation marks of the types written.
  const Recinto::MarcaRehabilitacion* m = Recinto::MarcasRehabilitacion().data();
  auto marca = [&](const char* nombre, int tipo, int escritos) {
    for (std::size_t i = 0; i < Recinto::MarcasRehabilitacion().size(); ++i)
      if (std::string(m[i].nombre) == nombre && tipo < escritos)
        r.push_back(std::string(nombre) + "=" + std::to_string(z.*m[i].campo));
  };
  for (int k = 0; k < 5; ++k) marca(("RMuroExt" + std::to_string(k + 1) + "Reh").c_str(), k, mext);
  for (int k = 0; k < 3; ++k) {
    marca(("RCubiertaExt" + std::to_string(k + 1) + "Reh").c_str(), k, hz);
    marca(("RCubiertaExtInc" + std::to_string(k + 1) + "Reh").c_str(), k, incl);
    marca(("RSueloTerreno" + std::to_string(k + 1) + "Reh").c_str(), k, ster);
  }
  for (int k = 0; k < 2; ++k) {
    const std::string t = std::to_string(k + 1) + "Reh";
    for (const char* n : {"RMuroOLocal", "RMuroTerreno", "RMuroDusoMedianera", "RMuroInteriorDUso", "RMuroInteriorMUso"})
      marca((n + t).c_str(), k, motros);
    for (const char* n : {"RCubiertaOLocal", "RCubiertaTerreno", "RCubiertaDUsoMedianera", "RCubiertaInteriorMUso",
                          "RCubiertaInteriorDUso"})
      marca((n + t).c_str(), k, otras);
    for (const char* n : {"RSueloOLocal", "RSueloVacio", "RSueloExterior", "RSueloDUsoMedianera",
                          "RSueloInteriorMUso", "RSueloInteriorDUso"})
      marca((n + t).c_str(), k, sotros);
  }
  return r;
}

// The slots whose U value travels in the envelope leaves written.
std::vector<int> SlotsConU(const Construccion& c) {
  std::vector<int> s;
  for (int k = 0; k < Tipos(c.CubiertasHz, 3); ++k) s.push_back(15 + k);
  for (int k = 0; k < Tipos(c.CubiertasIncl, 3); ++k) s.push_back(18 + k);
  const int otras[2][6] = {{27, 28, 23, 21, 25, 48}, {29, 30, 24, 22, 26, 49}};
  for (int k = 0; k < Tipos(c.CubiertasOtras, 2); ++k) s.insert(s.end(), otras[k], otras[k] + 6);
  for (int k = 0; k < Tipos(c.MurosExt, 5); ++k) s.push_back(k);
  const int muros[2][6] = {{11, 12, 5, 7, 9, 46}, {13, 14, 6, 8, 10, 47}};
  for (int k = 0; k < Tipos(c.MurosOtros, 2); ++k) s.insert(s.end(), muros[k], muros[k] + 6);
  for (int k = 0; k < Tipos(c.SuelosTerreno, 3); ++k) s.push_back(31 + k);
  const int suelos[2][7] = {{34, 36, 37, 40, 42, 44, 50}, {35, 38, 39, 41, 43, 45, 51}};
  for (int k = 0; k < Tipos(c.SuelosOtros, 2); ++k) s.insert(s.end(), suelos[k], suelos[k] + 7);
  std::sort(s.begin(), s.end());
  return s;
}

Lista DescribirMaterial(const material& m) {
  return {m.Material + "|" + m.Nombre_material + "|" + N(m.Espesor, 3) + "|" + N(m.Conductividad, 3) + "|" +
          N(m.Densidad, 3) + "|" + N(m.CalorEspecifico, 3) + "|" + m.Iniciales + "|" + N(m.Resistencia_termica, 3) +
          "|" + N(m.Resisvidad_relativa_vapor, 3) + "|" + m.Grupo + "|" + m.Pertenece_a_base_de_datos_CTE + "|" +
          m.Aplicacion};
}

Lista DescribirConstrucciones(const Edificio& e) {
  Lista r;
  for (int i = 0; i < e.NumMateriales(); ++i) r.push_back("material " + std::to_string(i) + ": " + DescribirMaterial(*e.GetMaterial(i))[0]);
  for (int s = 0; s < Edificio::NumComposiciones; ++s) {
    const composicion& c = *e.GetComposicion(s);
    std::string linea = "slot " + std::to_string(s) + ": ";
    linea += c.NumCapas() > 0 && !c.NombreComposicion.empty() ? c.NombreComposicion : "No definido";
    for (int j = 0; j < c.NumCapas(); ++j) linea += " " + std::to_string(e.IndiceMaterial(c.GetCapa(j)));
    r.push_back(linea);
  }
  for (int s : SlotsConU(e.GetConstruccion())) r.push_back("U " + std::to_string(s) + "=" + N(e.GetComposicion(s)->U, 2));
  return r;
}

template <std::size_t M>
int Codigo(int v, const int (&dentro)[M], int fuera) {
  return std::find(std::begin(dentro), std::end(dentro), v) != std::end(dentro) ? v : fuera;
}

Lista DescribirHuecos(const Edificio& e) {
  Lista r;
  const int cuatro[] = {0, 1, 2, 3};
  const int dos[] = {0, 1};
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    std::ostringstream o;
    o << h.Nombre_hueco << "|" << N(h.Ancho_m, 2) << "|" << N(h.Alto_m, 2) << "|" << Codigo(h.Tipo_de_hueco, cuatro, 0) << "|"
      << N(h.Distancia_alero_m, 2) << "|" << N(h.Longitud_alero_m, 2) << "|" << N(h.Retranqueo_m, 2) << "|"
      << h.Indice_tipo_cristal << "|" << (h.Indice_tipo_cristal <= 4 ? h.Indice_cristal_concreto : 0) << "|"
      << h.Indice_marco << "|" << h.Indice_tipo_junta << "|" << h.Indice_tipo_sombra_fija << "|"
      << h.Indice_tipo_sombra_movil << "|" << h.Indice_tipo_control_Verano << "|" << h.Indice_tipo_control_Invierno
      << "|" << N(h.U_cristal_W_m2K, 2) << "|" << h.HuecoReh << "|" << N(h.FS_cristal_tanto_por_uno, 2) << "|"
      << N(h.U_marco_W_m2K, 2) << "|" << N(h.Fraccion_marco_tanto_por_cien, 2) << "|" << N(h.Valor_multiplicativo_FS_verano, 2)
      << "|" << N(h.Valor_multiplicativo_FS_invierno, 2) << "|" << N(h.Valor_multiplicativo_U_verano, 2) << "|"
      << N(h.Valor_multiplicativo_U_invierno, 2) << "|" << N(h.Permeabilidad_Ventanas, 2) << "|"
      << Codigo(h.Existe_Caja_persiana, dos, 1) << "|" << Codigo(h.Tipo_de_U_Caja_persiana, cuatro, 1) << "|"
      << N(h.U_Caja_de_persiana_W_m2K, 2) << "|" << Codigo(h.Tipo_de_Vinf_Caja_persiana, cuatro, 0) << "|"
      << N(h.Vinf_Caja_de_persiana_m3_h, 2) << "|" << N(h.Altura_Caja_de_persiana_m, 2);
    r.push_back(o.str());
    // Counts of every written orientation, in zone 0; spacing and obstacles
    // of west to east (the obstacles the file carries).
    const Recinto* z0 = e.GetRecinto(0);
    for (int k : {0, 1, 2, 3, 4, 5, 7}) {
      const ColumnaHuecos& c = h.Columna(k);
      std::ostringstream col;
      col << "  " << k << ": " << c.NumVentanas() << " en zona 0: " << c.NumVentanasEn(z0);
      if (k >= 1 && k <= 5) {
        col << " sep " << N(c.Separacion_ventanas_vertical, 2);
        for (int o2 = 0; o2 < 3; ++o2) {
          const bool escrito = !(k == 1 && o2 == 2) && !(k == 5 && o2 == 0);
          if (escrito) col << " obs" << o2 << " " << N(c.AlturaObstaculo[o2], 2) << "/" << N(c.DistanciaObstaculo[o2], 2);
        }
      }
      r.push_back(col.str());
    }
  }
  return r;
}

// The installation record without what the engine and the panels keep.
Instalaciones SinTrabajo(Instalaciones r) {
  const Instalaciones d{};
  r.SeleccionLeida = d.SeleccionLeida;
  r.ServicioInstalacion = d.ServicioInstalacion;
  r.SupInstalacion = d.SupInstalacion;
  r.ConsumoBombaSBZ = r.ConsumoBombaSBZR = r.ConsumoBombaSBZC = 0;
  r.ConsumoBombaGEN1 = r.ConsumoBombaGEN1C = r.ConsumoBombaGEN1R = 0;
  r.ConsumoBombaGEN2 = r.ConsumoBombaDEP = r.ConsumoBombaINT = r.ConsumoBombaRET = 0;
  r.ConsumoVentUTC = r.ConsumoVentUTR = 0;
  r.EstadoDepositoACS = d.EstadoDepositoACS;
  r.EstadoDepositoSolar = d.EstadoDepositoSolar;
  r.SolarACS = d.SolarACS;
  r.CalorDepositosACS = d.CalorDepositosACS;
  r.EstadoACS = d.EstadoACS;
  r.EnergiaGenerador = d.EnergiaGenerador;
  r.ResultadosCombustible = d.ResultadosCombustible;
  r.SumasInstalacion = d.SumasInstalacion;
  return r;
}

struct Foto {
  std::string nombre;
  DatosGenerales dg;
  Localizacion loc;
  Ventilacion vent;
  Construccion cons;
  ObstaculosRemotos obs;
  std::array<EstudioModificaciones::BloqueReales, 3> seleccion;
  Lista zona, construcciones, huecos, sistemas;
  std::vector<Instalaciones> instalaciones;
};

struct FotoProyecto {
  std::vector<Foto> edificios;
  std::string activo;
  Lista ventana;
};

Foto Fotografiar(const std::string& nombre, const Edificio& e) {
  Foto f{nombre,
         e.GetDatosGenerales(),
         e.GetLocalizacion(),
         e.GetVentilacion(),
         e.GetConstruccion(),
         e.GetObstaculosRemotos(),
         {e.GetEstudioModificaciones().Seleccionada(), e.GetEstudioModificaciones().precio(),
          e.GetEstudioModificaciones().amortizacion()},
         DescribirZona(e),
         DescribirConstrucciones(e),
         DescribirHuecos(e),
         {},
         {}};
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(i);
    f.sistemas.push_back(s.GetTipoSistema() + "|" + s.GetNombre() + "|" + N(s.GetSupACS(), 2) + "|" +
                         N(s.GetSupCalefaccion(), 2) + "|" + N(s.GetSupRefrigeracion(), 2));
    f.instalaciones.push_back(SinTrabajo(*s.GetInstalaciones(0)));
  }
  return f;
}

FotoProyecto FotografiarProyecto(Entorno& en) {
  FotoProyecto p;
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
    if (const Edificio* e = en.Gestor().GetEdificio(n)) p.edificios.push_back(Fotografiar(n, *e));
  p.activo = en.Gestor().NombreActivo();
  VentanaPrincipal& v = en.ventana;
  p.ventana = {"fecha " + v.Texto("DateTimePicker1"), "registro " + v.Texto("CBCatastro"),
               std::string("zona ") + (v.Marcado("CBZonaclimatica") ? "SI" : "NO"), "imagen " + v.Imagen,
               "plano " + v.Plano};
  for (int f = 1; f < v.Filas("SGCatastro"); ++f)
    p.ventana.push_back("catastro " + v.Celda("SGCatastro", 0, f) + "|" + v.Celda("SGCatastro", 1, f) +
                                           "|" + v.Celda("SGCatastro", 2, f));
  return p;
}

// --- What the format changes by rule (applied to the project written) ---------------

bool UsoTerciario(const std::string& u) {
  for (const char* t : {"ResidencialPublico", "Administrativo", "Sanitario", "Comercial", "Docente", "Cultural",
                        "Deportivo", "Restauración", "Transporte", "ActividadesRecreativas", "Religioso"})
    if (u == t) return true;
  return false;
}

void SegunFormato(Foto& m, const Foto& m1) {
  DatosGenerales& d = m.dg;
  const DatosGenerales& r = m1.dg;
  // Every number is written with every digit it holds: none is rounded.
  for (int k = 0; k < ObstaculosRemotos::NumValores; k += 2) {
    // A pair is written when one of its values is above 0.
    const bool escrito = m.obs[k] > 0 || m.obs[k + 1] > 0;
    for (int j : {k, k + 1}) m.obs[j] = escrito ? m.obs[j] : m1.obs[j];
  }
  // Not carried by the file: the fresh values of the building read.
#define PV_NO_GUARDADO(x) d.x = r.x
  PV_NO_GUARDADO(Proyectista_Apellidos);
  PV_NO_GUARDADO(Proyectista_Nombre);
  PV_NO_GUARDADO(Proyectista_Direccion);
  PV_NO_GUARDADO(Proyectista_NIF);
  PV_NO_GUARDADO(Proyectista_CP);
  PV_NO_GUARDADO(Proyectista_Localidad);
  PV_NO_GUARDADO(Proyectista_Provincia);
  PV_NO_GUARDADO(Proyectista_Telefono);
  PV_NO_GUARDADO(Proyectista_email);
  PV_NO_GUARDADO(Proyectista_Empresa);
  PV_NO_GUARDADO(Proyectista_N_Colegiado);
  PV_NO_GUARDADO(Proyectista_Colegio_Profesional);
  PV_NO_GUARDADO(Proyectista_Profesion);
  PV_NO_GUARDADO(NExpedienteP);
  PV_NO_GUARDADO(NExpediente_ICE);
  PV_NO_GUARDADO(Certificador_Telefono);
  PV_NO_GUARDADO(Certificador_Apellidos);
  PV_NO_GUARDADO(Certificador_Colegio_Profesional);
  PV_NO_GUARDADO(Catastro);
  PV_NO_GUARDADO(Elemento_inalterable);
  PV_NO_GUARDADO(TextoAuxiliar1);
  PV_NO_GUARDADO(TextoAuxiliar2);
  PV_NO_GUARDADO(TextoAuxiliar3);
  PV_NO_GUARDADO(TextoAuxiliar4);
  PV_NO_GUARDADO(TextoAuxiliar5);
  PV_NO_GUARDADO(TextoAuxiliar6);
  PV_NO_GUARDADO(TextoAuxiliar7);
  PV_NO_GUARDADO(TextoAuxiliar8);
  PV_NO_GUARDADO(TextoAuxiliar9);
  PV_NO_GUARDADO(TextoAuxiliar10);
  PV_NO_GUARDADO(TextoAuxiliar11);
  PV_NO_GUARDADO(TextoAuxiliar12);
  PV_NO_GUARDADO(TextoAuxiliar13);
  PV_NO_GUARDADO(TextoAuxiliar14);
  PV_NO_GUARDADO(ValorAuxiliar1);
  PV_NO_GUARDADO(ValorAuxiliar2);
  PV_NO_GUARDADO(ValorAuxiliar3);
  PV_NO_GUARDADO(ValorAuxiliar4);
  PV_NO_GUARDADO(ValorAuxiliar5);
  PV_NO_GUARDADO(SueloCalefaccion);
  PV_NO_GUARDADO(SueloRefrigeracion);
  PV_NO_GUARDADO(TipoImpresion);
  PV_NO_GUARDADO(Version);
  PV_NO_GUARDADO(Fecha);
  PV_NO_GUARDADO(Tipo_certificado);
  PV_NO_GUARDADO(ModoTrabajo);
  PV_NO_GUARDADO(WBombRECST);
  PV_NO_GUARDADO(WBombCAPST);
  PV_NO_GUARDADO(WBombDEPST);
  if (d.PerfilUso < 3) {
    PV_NO_GUARDADO(VEII);
    PV_NO_GUARDADO(Lux);
    PV_NO_GUARDADO(EPotIluMax);
    PV_NO_GUARDADO(Qescaparates);
    PV_NO_GUARDADO(VEIIMax);
    PV_NO_GUARDADO(TipoVEIIMax);
  } else if (d.Lux > 0) {
    d.VEII = 100.0f * d.EPotIluMax / d.Lux;
  }
#undef PV_NO_GUARDADO
  if (d.PerfilUso < 3 || !UsoTerciario(d.Uso)) d.Uso = "Otro";
  if (d.Coste < 0 || d.Coste > 6) d.Coste = 1;
  if (d.PlazoAmortizacion < 0 || d.PlazoAmortizacion > 3) d.PlazoAmortizacion = 0;
  if (d.ManejoVentilacion.empty()) d.ManejoVentilacion = "TomaUT";
  if (d.TipoCO2 == "Caudal definido en coef. operacionales") d.TipoCO2 = "Coef. operacionales";
  if (d.ERelaMasa == 0) d.ERelaMasa = 1;
  if (d.NVBloqueF == 0) d.NVBloqueF = 1;
  if (d.Tipon50 != "Teorico" && d.Tipon50 != "Medido") d.Tipon50 = "Teorico";

  Ventilacion& v = m.vent;
  v.IntercambioAire = m1.vent.IntercambioAire;
  v.UltimaTipologia = std::clamp(v.UltimaTipologia, -1, Ventilacion::NumTipologias - 1);
  for (int t = v.UltimaTipologia + 1; t < Ventilacion::NumTipologias; ++t) {
    const auto k = static_cast<std::size_t>(t);
    v.N_viviendas[k] = m1.vent.N_viviendas[k];
    v.N_dormitorios_dobles[k] = m1.vent.N_dormitorios_dobles[k];
    v.N_salas_estar_comedor[k] = m1.vent.N_salas_estar_comedor[k];
    v.N_cuartos_de_banyo[k] = m1.vent.N_cuartos_de_banyo[k];
  }

  Construccion& c = m.cons;
  const Construccion& c1 = m1.cons;
  c.TextoAuxiliarConstruccion = c1.TextoAuxiliarConstruccion;
  c.ValorAuxiliarConstruccion1 = c1.ValorAuxiliarConstruccion1;
  c.ValorAuxiliarConstruccion2 = c1.ValorAuxiliarConstruccion2;
  c.ValorAuxiliarConstruccion3 = c1.ValorAuxiliarConstruccion3;
  c.fRsi_min = c1.fRsi_min;
  auto dentro = [](int v2, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v2) != l.end(); };
  if (!dentro(c.Def_Puentes_termicos, {0, 1, 2, 4, 5})) c.Def_Puentes_termicos = c1.Def_Puentes_termicos;
  if (!dentro(c.Def_Puentes_termicos_pilares, {0, 1, 2, 3})) c.Def_Puentes_termicos_pilares = c1.Def_Puentes_termicos_pilares;
  if (!dentro(c.Existencia_pilares, {0, 1})) c.Existencia_pilares = c1.Existencia_pilares;
  if (!dentro(c.Def_Puentes_termicos_ventanas, {0, 1, 2})) c.Def_Puentes_termicos_ventanas = c1.Def_Puentes_termicos_ventanas;
  for (int* n : {&c.CubiertasHz, &c.CubiertasIncl, &c.MurosExt, &c.SuelosTerreno})
    *n = std::clamp(*n, -1, n == &c.MurosExt ? 4 : 2);
  for (int* n : {&c.CubiertasOtras, &c.MurosOtros, &c.SuelosOtros}) *n = std::clamp(*n, -1, 1);
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (k >= Tipos(c.CubiertasOtras, 2) || !dentro(c.Renovacion_Buhardilla[i], {0, 1, 2, 3, 4}))
      c.Renovacion_Buhardilla[i] = c1.Renovacion_Buhardilla[i];
    if (k >= Tipos(c.SuelosOtros, 2) || !dentro(c.Renovacion_Otro_Local_suelo[i], {0, 1, 2, 3, 4}))
      c.Renovacion_Otro_Local_suelo[i] = c1.Renovacion_Otro_Local_suelo[i];
    if (k >= Tipos(c.MurosOtros, 2)) {
      c.Renovacion_Otro_Local[i] = c1.Renovacion_Otro_Local[i];
      c.Orientacion_Otro_Local[i] = c1.Orientacion_Otro_Local[i];
      c.Profundidad_muro_enterrado_m[i] = c1.Profundidad_muro_enterrado_m[i];
    }
    if (!dentro(c.Renovacion_Otro_Local[i], {0, 1, 2, 3, 4})) c.Renovacion_Otro_Local[i] = c1.Renovacion_Otro_Local[i];
    if (!dentro(c.Orientacion_Otro_Local[i], {0, 1, 2, 3, 4, 5})) c.Orientacion_Otro_Local[i] = c1.Orientacion_Otro_Local[i];
  }
  for (int k = Tipos(c.SuelosTerreno, 3); k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    c.Profundidad_suelo_enterrado_m[i] = c1.Profundidad_suelo_enterrado_m[i];
    c.Tipo_aislamiento_suelo[i] = c1.Tipo_aislamiento_suelo[i];
    c.D_Longitud_aislamiento_m[i] = c1.D_Longitud_aislamiento_m[i];
    c.Ra_Resitencia_aislante_m2K_W[i] = c1.Ra_Resitencia_aislante_m2K_W[i];
  }

  for (std::size_t i = 0; i < m.instalaciones.size() && i < m.sistemas.size(); ++i) {
    Instalaciones& r2 = m.instalaciones[i];
    if (r2.Seleccion == "Rend. estacional (refrigerante)" && r2.TipoInstalacionesG == "Individual/Vivienda" &&
        m.sistemas[i].rfind("Calefaccion|", 0) == 0)
      r2.Seleccion = "Rend. estacional";
  }
}

// --- The round trip ---------------------------------------------------------------------

void CompararListas(const std::string& que, const Lista& esperada, const Lista& leida) {
  EXPECT_EQ(esperada.size(), leida.size()) << que;
  int diferencias = 0;
  for (std::size_t i = 0; i < std::min(esperada.size(), leida.size()) && diferencias < 10; ++i)
    if (esperada[i] != leida[i]) {
      ++diferencias;
      ADD_FAILURE() << que << " [" << i << "]\n  escrito: " << esperada[i] << "\n  leído:   " << leida[i];
    }
}

// The first lines in which two texts differ.
void Volcar(const char* que, const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string l1, l2;
  int n = 0;
  while (std::getline(x, l1) && std::getline(y, l2))
    if (l1 != l2 && n++ < 20) ADD_FAILURE() << que << "\n" << l1 << "\n" << l2;
}

void CompararFotos(FotoProyecto m, const FotoProyecto& m1, bool segunFormato) {
  ASSERT_EQ(m.edificios.size(), m1.edificios.size());
  EXPECT_EQ(m.activo, m1.activo);
  CompararListas("ventana", m.ventana, m1.ventana);
  for (std::size_t i = 0; i < m.edificios.size(); ++i) {
    Foto& a = m.edificios[i];
    const Foto& b = m1.edificios[i];
    SCOPED_TRACE(a.nombre);
    if (segunFormato) SegunFormato(a, b);
    EXPECT_TRUE(a.dg == b.dg) << "DatosGenerales";
    EXPECT_TRUE(a.loc == b.loc) << "Localizacion";
    EXPECT_TRUE(a.vent == b.vent) << "Ventilacion";
    EXPECT_TRUE(a.cons == b.cons) << "Construccion";
    EXPECT_TRUE(a.obs == b.obs) << "ObstaculosRemotos";
    EXPECT_TRUE(a.seleccion == b.seleccion) << "selección de medidas";
    CompararListas("zona 0", a.zona, b.zona);
    CompararListas("construcciones", a.construcciones, b.construcciones);
    CompararListas("huecos", a.huecos, b.huecos);
    CompararListas("sistemas", a.sistemas, b.sistemas);
    ASSERT_EQ(a.instalaciones.size(), b.instalaciones.size());
    for (std::size_t s = 0; s < a.instalaciones.size(); ++s)
      EXPECT_TRUE(a.instalaciones[s] == b.instalaciones[s]) << "instalación del sistema " << s;
  }
}

// W1 = write(M); M1 = read(W1); W2 = write(M1): W2 == W1 and M1 == M.
// `calcular`, when given, gives the buildings read back the results of M
// (the file keeps no results) before W2.
void IdaYVuelta(Entorno& en, bool segunFormato, const std::function<void()>& calcular = {}) {
  const std::string w1 = en.EscribirTexto();
  const FotoProyecto m = FotografiarProyecto(en);
  const std::string fichero = en.EscribirFichero("w1.xml");
  en.host.Limpiar();
  ASSERT_TRUE(en.Abrir(fichero));
  // The systems whose hot water the program cannot calculate (the canonical
  // project's service without a hot-water hour) are named at open, in one
  // message; nothing else is said.
  std::vector<std::string> noProducibles;
  for (const char* nombre : GestorEdifActivo::NombresEdificios)
    if (const Edificio* e = en.Gestor().GetEdificio(nombre))
      for (int k = 0; k < e->NumSistemasResidenciales(); ++k) {
        const SistemaResidencial& s = *e->GetSistemaResidencial(k);
        if (!instal::EsquemaNoProducible(s.GetTipoSistema(), *s.GetInstalaciones(0)).empty())
          noProducibles.push_back("- sistema «" + s.GetNombre() + "»: ");
      }
  // The canonical project's numbers are distinct, not such as the windows
  // make: those outside their ranges are named in one more message, each
  // read as it stands (none replaced).
  std::vector<rtl::RecordingHost::MensajeMostrado> mensajes;
  for (const auto& m : en.host.mensajes) {
    if (m.titulo != "Valor incorrecto") {
      mensajes.push_back(m);
      continue;
    }
    EXPECT_EQ(m.texto.find("se toma"), std::string::npos) << m.texto;
    EXPECT_NE(m.texto.find("se ha leído tal cual"), std::string::npos) << m.texto;
  }
  ASSERT_EQ(mensajes.size(), noProducibles.empty() ? 0u : 1u) << ::testing::PrintToString(en.host.Textos());
  for (const std::string& n : noProducibles)
    EXPECT_NE(mensajes[0].texto.find(n), std::string::npos) << n << "\n" << mensajes[0].texto;
  en.host.Limpiar();
  // The main window shows the base building after an open.
  en.Gestor().ActivarEdificio(m.activo);
  // The reader does not give the cadastral grid its row count.
  en.ventana.PonerFilas("SGCatastro", Seccion(XMLNode::parseString(w1.c_str(), "DatosEnergeticosDelEdificio"),
                                              "Datos_Generales")
                                          .getChildNode("ReferenciasCatastrales")
                                          .nChildNode("Ref") +
                                      1);
  if (calcular) calcular();
  const std::string w2 = en.EscribirTexto();
  const FotoProyecto m1 = FotografiarProyecto(en);
  EXPECT_TRUE(w1 == w2) << "la segunda escritura difiere de la primera";
  if (w1 != w2) Volcar("W1 / W2", w1, w2);
  CompararFotos(m, m1, segunFormato);
  EXPECT_TRUE(en.host.mensajes.empty());
}

TEST(IdaYVuelta, ProyectoCanonico) {
  Entorno en;
  ConstruirProyectoCanonico(en);
  IdaYVuelta(en, false);
}

// With the closing sections and the results of the system records: written
// while a results source is registered and every building holds results.
TEST(IdaYVuelta, ProyectoCanonicoConResultados) {
  Entorno en;
  ConstruirProyectoCanonico(en);
  ConFuenteFija fuente;
  auto calcular = [&] {
    float k = 1;
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) {
      Edificio& e = en.Edif(n);
      for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
        Instalaciones& i = *e.GetSistemaResidencial(s)->GetInstalaciones(0);
        PonerSumas(i, {100 * k, 250 * k, 400 * k, 900 * k, 150 * k, 420 * k, 50 * k, 40 * k, 60 * k, 45 * k,
                       1000 * k, 2400 * k});
        i.ConsumoBombaSBZ = 750 * k;
        i.ConsumoVentUTC = 12.5f * k;
      }
      DarResultados(e, k);
      RellenarFuente(fuente.f(), n, 100 * k);
      k += 1;
    }
  };
  calcular();
  const std::string w1 = en.EscribirTexto();
  for (const char* s : {"<Sistemas>", "<Indicadores>", "<IndicadoresReferencia>", "<MedidasMejora>",
                        "<SecuenciaTemporal>", "<OtrosIndicadores>", "CaleTotalProducido_1", "Caudal2VentUTR"})
    EXPECT_NE(w1.find(s), std::string::npos) << s;
  IdaYVuelta(en, false, calcular);
}

// --- Every number with every digit ---------------------------------------------------

// A number of the file: where it lies (element path with positions, and
// attribute), the float it reads as.
struct Cifra {
  std::string lugar;
  XMLNode elemento;
  std::string atributo;
  std::string hoja;  // the leaf's name, as the rule book names it
  float valor;
};

// Every value of the building elements that reads as a number other than 0,
// with its place: the value of every leaf, every attribute of the elements
// with attributes (a measure's "name" is its number in the list, no value).
void CifrasDe(XMLNode e, const std::string& camino, std::vector<Cifra>& v) {
  for (int i = 0; i < e.nAttribute(); ++i) {
    const XMLAttribute a = e.getAttributeAt(i);
    const std::string atributo = a.name;
    if (a.value == nullptr || (atributo == "name" && e.nAttribute() > 1)) continue;
    const std::optional<double> n = rtl::ParseNumber(a.value);
    if (n && *n != 0.0 && std::isfinite(*n))
      v.push_back({camino + "@" + atributo, e, atributo, atributo == "name" ? e.getName() : atributo,
                   static_cast<float>(*n)});
  }
  std::map<std::string, int> vistos;
  for (int i = 0; i < e.nChildNode(); ++i) {
    XMLNode h = e.getChildNode(i);
    const std::string nombre = h.getName();
    CifrasDe(h, camino + "/" + nombre + "[" + std::to_string(vistos[nombre]++) + "]", v);
  }
}

std::vector<Cifra> CifrasDelProyecto(XMLNode raiz) {
  std::vector<Cifra> v;
  XMLNode datos = raiz.getChildNode("DatosPersonalizados");
  for (int i = 0; i < datos.nChildNode("Vorda"); ++i)
    CifrasDe(datos.getChildNode("Vorda", i), "Vorda[" + std::to_string(i) + "]", v);
  return v;
}

std::map<std::string, float> CifrasPorLugar(const std::string& texto) {
  std::map<std::string, float> m;
  for (const Cifra& c : CifrasDelProyecto(XMLNode::parseString(texto.c_str()).getChildNode("DatosEnergeticosDelEdificio")))
    m[c.lugar] = c.valor;
  return m;
}

// A value of many significant digits near `v` (v by 1 ± 3,1415926e-5), on
// the side where its leaf's range keeps it: the same for equal values, as a
// file's copies of one field are.
float ConMuchasCifras(float v, const std::string& hoja) {
  const rangos::Rango* r = rangos::RangoDeHoja(hoja);
  for (const double s : {1.0, -1.0}) {
    const auto x = static_cast<float>(static_cast<double>(v) * (1.0 + s * 3.1415926e-5));
    if (r == nullptr || !rangos::Motivo(*r, v).empty() || rangos::Motivo(*r, x).empty()) return x;
  }
  return v;
}

// The file `w1` with the number at each place of `nuevos` changed to its
// value there, written with every digit: the file and what it holds.
std::string ConCifras(const std::string& w1, const std::map<std::string, float>& nuevos) {
  XMLNode doc = XMLNode::parseString(w1.c_str());
  for (Cifra& c : CifrasDelProyecto(doc.getChildNode("DatosEnergeticosDelEdificio")))
    if (const auto it = nuevos.find(c.lugar); it != nuevos.end())
      c.elemento.updateAttribute(rtl::FormatShortest(it->second, ',').c_str(), nullptr, c.atributo.c_str());
  return doc.createXMLStdString(1);
}

// The leaves the program works out from others, whatever the file gave: the
// design flow and the fans' specific power of a dwelling's mechanical
// ventilation (air changes by volume, fans' power by that flow), written at
// every save, and a tertiary use's lighting efficiency (power by
// illuminance), worked out as the file is read.
const std::set<std::string> kCalculadasAlGuardar = {"Caudal2Vent", "PotenciaEspecificaVent", "VEII"};

// The canonical project, every number of its file changed to one of many
// significant digits (0,75002356 where the field keeps two decimals, curve
// coefficients past their eight decimals), read back: every field the
// reader fills holds such a number. Saved and reopened, the project holds
// every field bit for bit as before (the records compared whole, the lists
// by their shortest texts), the second save equals the first byte for byte,
// and every number of the save is the float the file gave, but for the
// whole numbers (counts, codes, day types, which the reader takes whole: a
// fraction put in their place is written as its whole part), the leaves the
// program derives from another field (an absorptivity from its colour)
// and those it works out at every save.
TEST(IdaYVuelta, CadaCifraConTodasSusDigitos) {
  Entorno en;
  ConstruirProyectoCanonico(en);
  const std::string w1 = en.EscribirTexto();
  std::map<std::string, float> originales, inyectadas;
  const std::vector<Cifra> cifras =
      CifrasDelProyecto(XMLNode::parseString(w1.c_str()).getChildNode("DatosEnergeticosDelEdificio"));
  ASSERT_GT(cifras.size(), 3000u);
  std::map<std::string, std::string> hojas;
  for (const Cifra& c : cifras) {
    originales[c.lugar] = c.valor;
    inyectadas[c.lugar] = ConMuchasCifras(c.valor, c.hoja);
    hojas[c.lugar] = c.hoja;
  }
  // Opens `texto`, saves it: the save's text, once the project is active as after an open.
  const auto guardar = [&](const std::string& nombre, const std::string& texto) {
    const fs::path f = en.carpeta.ruta / nombre;
    std::ofstream(f, std::ios::binary) << texto;
    en.host.Limpiar();
    EXPECT_TRUE(en.Abrir(f.string())) << ::testing::PrintToString(en.host.Textos());
    en.Gestor().ActivarEdificio("Viejo");
    return en.EscribirTexto();
  };
  const std::string w2 = guardar("inyectado.xml", ConCifras(w1, inyectadas));
  const FotoProyecto m1 = FotografiarProyecto(en);
  const std::string w3 = guardar("guardado.xml", w2);
  const FotoProyecto m2 = FotografiarProyecto(en);
  EXPECT_TRUE(w2 == w3) << "la segunda escritura difiere de la primera";
  if (w2 != w3) Volcar("W2 / W3", w2, w3);
  CompararFotos(m1, m2, false);

  // Every number of the save against the one the file gave.
  const std::map<std::string, float> escritas = CifrasPorLugar(w2);
  const auto escrita = [&](const std::map<std::string, float>& m, const std::string& lugar) {
    const auto it = m.find(lugar);
    return it != m.end() ? std::optional<float>(it->second) : std::nullopt;
  };
  int iguales = 0, derivadas = 0;
  std::map<std::string, float> enteras;  // a whole number written whole: a count, a code, or a field rounded
  std::vector<std::string> distintas;
  for (const auto& [lugar, x] : inyectadas) {
    const std::optional<float> w = escrita(escritas, lugar);
    const float v = originales.at(lugar);
    if (w && *w == x) {
      ++iguales;
    } else if (w && *w == v && std::trunc(x) != v) {
      ++derivadas;  // the file's value is not read: the program derives the leaf
    } else if (w && std::trunc(v) == v && *w == std::trunc(x)) {
      enteras[lugar] = v + (v < 0 ? -0.5f : 0.5f) + x - v;  // v and a half: a field that rounds shows it
    } else if (kCalculadasAlGuardar.count(hojas.at(lugar)) == 0) {
      distintas.push_back(lugar + ": leído " + rtl::FormatShortest(x, ',') + ", escrito " +
                          (w ? rtl::FormatShortest(*w, ',') : std::string("nada")));
    }
  }
  // The whole numbers once more with a half: a field that holds whole
  // numbers writes the whole part again; one that keeps a fraction and
  // rounded it would write the half.
  const std::map<std::string, float> conMedio = CifrasPorLugar(guardar("medio.xml", ConCifras(w1, enteras)));
  int cuentas = 0;
  for (const auto& [lugar, x] : enteras) {
    const std::optional<float> w = escrita(conMedio, lugar);
    if (w && *w == std::trunc(x)) {
      ++cuentas;
      continue;
    }
    distintas.push_back(lugar + ": leído " + rtl::FormatShortest(inyectadas.at(lugar), ',') + " y " +
                        rtl::FormatShortest(x, ',') + ", escrito " + rtl::FormatShortest(escritas.at(lugar), ',') +
                        " y " + (w ? rtl::FormatShortest(*w, ',') : std::string("nada")));
  }
  std::string texto;
  for (const std::string& d : distintas) texto += "\n  " + d;
  EXPECT_TRUE(distintas.empty()) << distintas.size() << " cifras no se guardan como se leyeron:" << texto;
  // The canonical project holds some 8 800 numbers of fields with a
  // fraction, 1 600 whole ones (most the day types of its calendars) and
  // the absorptivities of its colours.
  EXPECT_GT(iguales, 8000);
  EXPECT_GT(cuentas, 1000);
  EXPECT_GT(derivadas, 0);
  std::cout << "[ cifras ] " << iguales << " con todas sus cifras, " << cuentas << " enteras, " << derivadas
            << " derivadas\n";
}

class IdaYVueltaFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(IdaYVueltaFixture, FicheroDelLector) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixtureLector(GetParam())));
  // The reader does not give the cadastral grid its row count.
  XMLNode raiz = XMLNode::parseFile(RutaFixtureLector(GetParam()).c_str(), "DatosEnergeticosDelEdificio");
  en.ventana.PonerFilas("SGCatastro",
                        Seccion(raiz, "Datos_Generales").getChildNode("ReferenciasCatastrales").nChildNode("Ref") + 1);
  en.host.Limpiar();
  IdaYVuelta(en, true);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IdaYVueltaFixture,
                         ::testing::Values("un_edificio.xml", "tres_edificios.xml", "version61.xml", "version508.xml",
                                           "version42.xml"));

}  // namespace
}  // namespace prueba_escritor
