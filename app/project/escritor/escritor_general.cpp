// General data, certificate and certifier data, definition texts, remote
// obstacles, global data and dwelling typologies of the project writer.

#include <algorithm>
#include <array>
#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/modelo.h"
#include "app/project/cifras_leidas.h"
#include "app/project/escritor/secciones.h"
#include "platform/rtl/fechas.h"
#include "app/model/version.h"

namespace escritura {

namespace {

bool Terciario(const DatosGenerales& dg) { return dg.PerfilUso >= 3; }

void EscribirReferenciasCatastrales(XMLNode padre) {
  XMLNode r = Hijo(padre, "ReferenciasCatastrales");
  Hoja(r, "Registro", Form1->Texto("CBCatastro"));
  // Rows left blank are not references: the grid always keeps one data row,
  // so a project without references reads back and saves again the same.
  for (int fila = 1; fila < Form1->Filas("SGCatastro"); ++fila) {
    const std::string parcela = Form1->Celda("SGCatastro", 0, fila), inmueble = Form1->Celda("SGCatastro", 1, fila),
                      parte = Form1->Celda("SGCatastro", 2, fila);
    if (parcela.empty() && inmueble.empty() && parte.empty()) continue;
    XMLNode ref = Hijo(r, "Ref");
    Hoja(ref, "Parcela", parcela);
    Hoja(ref, "Inmueble", inmueble);
    Hoja(ref, "Parte", parte);
  }
}

void EscribirInalterables(XMLNode padre, const DatosGenerales& dg) {
  XMLNode r = Hijo(padre, "ElementosInalterables");
  for (const ElementoInalterable& i : dg.ElementosInalterables) {
    XMLNode e = Hijo(r, "Elemento");
    Hoja(e, "Tipo", i.Tipo);
    Hoja(e, "Descripcion", i.Descripcion);
  }
}

// Use units: the dwellings of a block of dwellings, 1 for every other use.
int UnidadesUso(const DatosGenerales& dg, const Ventilacion& v) {
  if (dg.PerfilUso != 1) return 1;
  int n = 0;
  for (int viviendas : v.N_viviendas) n += viviendas;
  return n;
}

// The building's text blocks: one Linea per line up to the last line that
// is not empty.
void EscribirMemos(XMLNode definicion, const DatosGenerales& dg) {
  const int max = std::clamp(Form1->MaxLineasTexto, 0, DatosGenerales::LineasMemo);
  for (int k = 0; k < DatosGenerales::NumMemos; ++k) {
    const std::string nombre = "Memo" + std::to_string(k);
    XMLNode memo = Hijo(definicion, nombre.c_str());
    const auto& lineas = dg.Memo[static_cast<std::size_t>(k)];
    int n = 0;
    for (int j = max - 1; j >= 0; --j)
      if (!lineas[static_cast<std::size_t>(j)].empty()) {
        n = j + 1;
        break;
      }
    for (int j = 0; j < n; ++j) Hoja(memo, "Linea", lineas[static_cast<std::size_t>(j)]);
  }
}

const char* PerfilUsoEspacio(int perfil) {
  static constexpr std::array<const char*, 13> kTerciarios = {
      "noresidencial-8h-baja",   "noresidencial-8h-media",  "noresidencial-8h-alta",   "noresidencial-12h-baja",
      "noresidencial-12h-media", "noresidencial-12h-alta",  "noresidencial-16h-baja",  "noresidencial-16h-media",
      "noresidencial-16h-alta",  "noresidencial-24h-baja",  "noresidencial-24h-media", "noresidencial-24h-alta",
      "perfildeusuario0"};
  if (perfil < 3) return "residencial-24h-baja";
  if (perfil <= 15) return kTerciarios[static_cast<std::size_t>(perfil - 3)];
  return "";
}

}  // namespace

std::string FechaCertificado() {
  const auto f = rtl::ParseFecha(Form1->Texto("DateTimePicker1"));
  return f ? rtl::FormatFecha(*f) : std::string();
}

void EscribirVersionYDatosGenerales(PaseEscritura& p) {
  Hoja(p.vorda, "Version", std::string(version::kTexto));
  // The calculation whose run the figures written with it come from.
  Hoja(p.vorda, lectura::kHojaRevisionCalculo, std::to_string(version::kRevisionCalculo));
  // Whether the building came in with "Añadir" (rated against its own
  // reference) or is a variant; a variant names its base ("Viejo" or an
  // added building), so the reader never has to decide it.
  const int base = p.indice > 1 && Form1->Gestor ? Form1->Gestor->BaseEnFichero(p.nombre) : 0;
  Hoja(p.vorda, "EdificioAnadido", base == GestorEdifActivo::kBaseAnadida ? "SI" : "NO");
  if (base == GestorEdifActivo::kVarianteDeViejo)
    Hoja(p.vorda, "EdificioBase", GestorEdifActivo::NombresEdificios[0]);
  else if (base > 0)
    Hoja(p.vorda, "EdificioBase", GestorEdifActivo::NombresEdificios[static_cast<std::size_t>(base + 1)]);
  const DatosGenerales& dg = p.dg;
  const Localizacion& loc = p.loc;
  XMLNode d = p.datosGenerales = Hijo(p.vorda, "Datos_Generales");
  Hoja(d, "Tiposimulacion", dg.Tiposimulacion);
  Hoja(d, "Equipos_Defecto", dg.Equipos_Defecto);
  HojaComa(d, "mesmin", static_cast<float>(loc.mesmin), 0);
  HojaComa(d, "mesmax", static_cast<float>(loc.mesmax), 0);
  Hoja(d, "Fecha", FechaCertificado());
  Hoja(d, "Modo_Vision", dg.Modo_Vision);
  Hoja(d, "TipoCertificado", dg.TipoCertificado);
  HojaComa(d, "PerfilUso", static_cast<float>(dg.PerfilUso), 0);
  if (Terciario(dg)) Hoja(d, "Uso", dg.Uso);
  Hoja(d, "Reforma", dg.Reforma);
  Hoja(d, "Alcance", dg.Alcance);
  HojaTexto(d, "NumUnidadesUso", TextoFijo(UnidadesUso(dg, p.vent), 5, 0));
  Hoja(d, "Edificio_Titulo", dg.Edificio_Titulo);
  Hoja(d, "Direccion", dg.Direccion);
  Hoja(d, "Provincia", loc.Provincia);
  Hoja(d, "Municipio", loc.Municipio);
  Hoja(d, "ComunidadAutonoma", p.llamada.ComunidadAutonoma(loc.Provincia));
  Hoja(d, "CodigoPostal", dg.CodigoPostal);
  EscribirReferenciasCatastrales(d);
  // The reference typed as one text on the title page (or read so from an
  // older project), where there is one.
  if (!dg.ReferenciaCatastral.empty()) Hoja(d, "ReferenciaCatastral", dg.ReferenciaCatastral);
  Hoja(d, "AnoConstruccion", dg.AnoConstruccion);
  Hoja(d, "NormativaEdificacion", dg.NormativaEdificacion);
  Hoja(d, "NormativaInstalaciones", dg.NormativaInstalaciones);
  Hoja(d, "Otra_legislacion_aplicable", dg.Otra_legislacion_aplicable);
  // An older project's regulation text that is not the title page's.
  if (!dg.NormativaVigente.empty() && dg.NormativaVigente != dg.Otra_legislacion_aplicable)
    Hoja(d, "NormativaVigente", dg.NormativaVigente);
  Hoja(d, "GradoProteccion", dg.GradoProteccion);
  Hoja(d, "Uso", Terciario(dg) ? dg.Uso : std::string("ResidencialPrivado"));
  if (dg.GradoProteccion != "Ninguna") EscribirInalterables(d, dg);
  Hoja(d, "ZonaClimatica", loc.ZonaClimatica);
  HojaComa(d, "asnm", static_cast<float>(loc.asnm), 0);
  HojaComa(d, "Pt", static_cast<float>(loc.Pt), 0);
  Hoja(d, "Cambio_zona_temperatura", Form1->ZonaModificada(p.edificio) ? "SI" : "NO");
  Hoja(d, "zona_radiante", loc.zona_radiante);
  HojaComa(d, "latitud", loc.latitud, 5);
  Hoja(d, "Certificador_Nombre", dg.Certificador_Nombre);
  Hoja(d, "Certificador_NIF", dg.Certificador_NIF);
  Hoja(d, "Certificador_Empresa", dg.Certificador_Empresa);
  Hoja(d, "Certificador_CIF", dg.Certificador_CIF);
  Hoja(d, "Certificador_Direccion", dg.Certificador_Direccion);
  Hoja(d, "Certificador_Localidad", dg.Certificador_Localidad);
  Hoja(d, "Certificador_Provincia", dg.Certificador_Provincia);
  Hoja(d, "Certificador_CP", dg.Certificador_CP);
  Hoja(d, "Certificador_email", dg.Certificador_email);
  Hoja(d, "Certificador_Profesion", dg.Certificador_Profesion);
  Hoja(d, "Certificador_Movil", dg.Certificador_Movil);
}

void EscribirDatosCertificado(PaseEscritura& p) {
  const DatosGenerales& dg = p.dg;
  XMLNode c = Hijo(p.vorda, "DatosCertificado");
  HojaTexto(c, "TipoCertificado", dg.TipoCertificado);
  HojaTexto(c, "Escala", dg.PerfilUso == 0                          ? "ViviendaUnifamiliar"
                         : dg.PerfilUso == 1 || dg.PerfilUso == 2 ? "ViviendaBloque"
                                                                    : "Terciario");
  XMLNode procedimiento = Hijo(c, "Procedimiento");
  HojaTexto(procedimiento, "Nombre", std::string(version::kNombre));
  HojaTexto(procedimiento, "Version", std::string(version::kNumero));
  HojaTexto(c, "FechaGeneracion", p.Hoy());
  HojaTexto(c, "FechaCalificacion", FechaCertificado());

  XMLNode r = Hijo(p.vorda, "DatosCertificador");
  Hoja(r, "NombreApellidos", dg.Certificador_Nombre);
  Hoja(r, "Nif", dg.Certificador_NIF);
  Hoja(r, "RazonSocial", dg.Certificador_Empresa);
  Hoja(r, "NifEntidad", dg.Certificador_CIF);
  Hoja(r, "Domicilio", dg.Certificador_Direccion);
  Hoja(r, "Municipio", dg.Certificador_Localidad);
  Hoja(r, "CodigoPostal", dg.Certificador_CP);
  Hoja(r, "Certificador_Provincia", dg.Certificador_Provincia);
  HojaTexto(r, "Certificador_ComunidadAutonoma", p.llamada.ComunidadAutonoma(dg.Certificador_Provincia));
  Hoja(r, "Email", dg.Certificador_email);
  Hoja(r, "Telefono", dg.Certificador_Movil);
  Hoja(r, "Titulacion", dg.Certificador_Profesion);
}

void EscribirDefinicion(PaseEscritura& p) {
  const DatosGenerales& dg = p.dg;
  XMLNode d = Hijo(p.vorda, "Definicion");
  EscribirMemos(d, dg);
  HojaComa(d, "NumeroVisitas", dg.NumeroVisitas, 0);
  // Dates as stored: a visit or observation nobody dated keeps its empty date.
  Hoja(d, "FechaVisita1", dg.FechaVisita1);
  Hoja(d, "FechaVisita2", dg.FechaVisita2);
  Hoja(d, "FechaVisita3", dg.FechaVisita3);
  HojaComa(d, "NumeroObservaciones", dg.NumeroObservaciones, 0);
  Hoja(d, "FechaObservacion1", dg.FechaObservacion1);
  Hoja(d, "FechaObservacion2", dg.FechaObservacion2);
  Hoja(d, "FechaObservacion3", dg.FechaObservacion3);
  Hoja(d, "MedidaMejora", dg.MedidaMejora);

  XMLNode c = Hijo(d, "CondicionesMejora");
  Hoja(c, "CBConfort", SiNo(dg.CBConfort));
  Hoja(c, "CBIluminacion", SiNo(dg.CBIluminacion));
  Hoja(c, "CBMovilidad", SiNo(dg.CBMovilidad));
  Hoja(c, "CBSeguridad", SiNo(dg.CBSeguridad));
  Hoja(c, "CBAccesibilidad", SiNo(dg.CBAccesibilidad));
  Hoja(c, "CBIncendios", SiNo(dg.CBIncendios));
  Hoja(c, "CBSalubridad", SiNo(dg.CBSalubridad));
  Hoja(c, "CBRuido", SiNo(dg.CBRuido));
  Hoja(c, "CBOtros", SiNo(dg.CBOtros));
  Hoja(d, "Coste", rangos::TextoDeOpcion("Coste", dg.Coste));
  Hoja(d, "PlazoAmortizacion", rangos::TextoDeOpcion("PlazoAmortizacion", dg.PlazoAmortizacion));

  XMLNode i = Hijo(d, "Intervenciones");
  Hoja(i, "CBHuecos", SiNo(dg.CBHuecos));
  Hoja(i, "CBCubiertas", SiNo(dg.CBCubiertas));
  Hoja(i, "CBFachadas", SiNo(dg.CBFachadas));
  Hoja(i, "CBSuelos", SiNo(dg.CBSuelos));
  Hoja(i, "CBMedianeras", SiNo(dg.CBMedianeras));
  Hoja(i, "CBSombras", SiNo(dg.CBSombras));
  Hoja(i, "CBGeneracionTermica", SiNo(dg.CBGeneracionTermica));
  Hoja(i, "CBRenovables", SiNo(dg.CBRenovables));
  Hoja(i, "CBIluminacion2", SiNo(dg.CBIluminacion2));
  Hoja(i, "CBDistribucion", SiNo(dg.CBDistribucion));
  Hoja(i, "CBRecuperacion", SiNo(dg.CBRecuperacion));
  Hoja(i, "CBOtras", SiNo(dg.CBOtras));
  Hoja(i, "CBUsoIntervencion", SiNo(dg.CBUsoIntervencion));
}

void EscribirObstaculosRemotos(PaseEscritura& p) {
  static constexpr std::array<std::pair<const char*, const char*>, 5> kPares = {{{"Oeste_Altura", "Oeste_Distancia"},
                                                                                 {"SurOeste_Altura", "SurOeste_Distancia"},
                                                                                 {"Sur_Altura", "Sur_Distancia"},
                                                                                 {"SurEste_Altura", "SurEste_Distancia"},
                                                                                 {"Este_Altura", "Este_Distancia"}}};
  const ObstaculosRemotos& o = p.obs;
  bool alguno = false;
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i) alguno = alguno || o[i] > 0.0f;
  if (!alguno) return;
  XMLNode s = Hijo(p.vorda, "Obstaculos_remotos");
  for (int k = 0; k < 5; ++k) {
    const float altura = o[2 * k], distancia = o[2 * k + 1];
    if (!(altura > 0.0f || distancia > 0.0f)) continue;
    HojaComa(s, kPares[static_cast<std::size_t>(k)].first, altura, 2);
    HojaComa(s, kPares[static_cast<std::size_t>(k)].second, distancia, 2);
  }
}

void EscribirDatosGlobales(PaseEscritura& p) {
  const DatosGenerales& dg = p.dg;
  const Ventilacion& v = p.vent;
  const Recinto& z = Zona0(p.edificio);
  XMLNode d = Hijo(p.vorda, "Datos_Globales");
  HojaComa(d, "Suelo_habitable_m2", z.Suelo_habitable_m2, kDecimalesZona);
  HojaComa(d, "Volumen_total_m3", z.Volumen_total_m3, kDecimalesZona);
  HojaComa(d, "NPlantasSobreRasante", static_cast<float>(p.cons.NPlantasSobreRasante), 0);
  HojaComa(d, "NPlantasBajoRasante", static_cast<float>(p.cons.NPlantasBajoRasante), 0);
  HojaComa(d, "nrenovventilacion", v.nrenovventilacion, kDecimalesRenovaciones);
  Hoja(d, "Calcular_Renov_h_segun_HS3", v.Calcular_Renov_h_segun_HS3);

  // The record holds six typologies: never more entries than that.
  XMLNode t = Hijo(d, "Tipologias");
  const int ultima = std::min(v.UltimaTipologia, Ventilacion::NumTipologias - 1);
  for (int i = 0; i <= ultima; ++i) {
    const auto k = static_cast<std::size_t>(i);
    XMLNode tipo = Hijo(t, "Tipologia");
    HojaComa(tipo, "N_viviendas", static_cast<float>(v.N_viviendas[k]), 0);
    HojaComa(tipo, "N_dormitorios_dobles", static_cast<float>(v.N_dormitorios_dobles[k]), 0);
    HojaComa(tipo, "N_salas_estar_comedor", static_cast<float>(v.N_salas_estar_comedor[k]), 0);
    HojaComa(tipo, "N_cuartos_de_banyo", static_cast<float>(v.N_cuartos_de_banyo[k]), 0);
  }

  XMLNode modelo = Hijo(d, "Modelo");
  XMLNode global = Hijo(modelo, "Global");
  // The building's one daily figure, the litres the run simulates.
  HojaTexto(global, "DemandaDiariaAcs", DosDecimales(resultados::LitrosACSDiaUsados(p.edificio)));
  HojaTexto(global, "VentilacionDiseno", DosDecimales(v.nrenovventilacion));
  HojaTexto(global, "N50Ensayo", dg.Tipon50 == "Teorico" ? std::string() : DosDecimales(dg.Valorn50));
  // The largest air change of the building's run (or as its file had it);
  // none without one.
  const char* leido = Leido(p, global).getChildNode("IntercambioAire").getText();
  HojaTexto(global, "IntercambioAire",
            p.calculado ? DosDecimales(v.IntercambioAire) : leido != nullptr ? std::string(leido) : std::string());
  // The building condition that the general-data page derives from the
  // certificate type: new buildings 16, the others 29.
  const bool nuevo =
      dg.TipoCertificado == "ProyectoNuevaConstruccion" || dg.TipoCertificado == "ObraNuevaConstruccion";
  HojaTexto(global, "PermeabilidadOpacos", TextoFijo(nuevo ? 16 : 29, 5, 0));
  HojaTexto(global, "CargaInternaMedia", DosDecimales(Terciario(dg) ? FunBas->CargaInternaMedia() : 4.81f));

  bool calefaccion = false, refrigeracion = false;
  for (int i = 0; i < p.edificio.NumSistemasResidenciales(); ++i) {
    const std::string s = p.edificio.GetSistemaResidencial(i)->GetTipoSistema();
    if (s == "ACS+Calefaccion" || s == "Calefaccion" || s == "Calefaccion+Refrigeracion" ||
        s == "ACS+Calefaccion+Refrigeracion")
      calefaccion = true;
    if (s == "Refrigeracion" || s == "Calefaccion+Refrigeracion" || s == "ACS+Calefaccion+Refrigeracion")
      refrigeracion = true;
  }
  XMLNode espacio = Hijo(Hijo(modelo, "Espacios"), "Espacio");
  HojaTexto(espacio, "PerfilUso", PerfilUsoEspacio(dg.PerfilUso));
  if (Terciario(dg)) {
    HojaTexto(espacio, "IluminacionPotenciaInstalada", DosDecimales(dg.EPotIluMax));
    HojaTexto(espacio, "IluminanciaMedia", DosDecimales(dg.Lux));
  }
  HojaTexto(espacio, "TieneCal", SiNo(calefaccion));
  HojaTexto(espacio, "TieneRef", SiNo(refrigeracion));
  float veei = 1.65f;
  if (Terciario(dg)) {
    veei = dg.Lux != 0.0f ? static_cast<float>(100.0 * dg.EPotIluMax / dg.Lux) : 0.0f;
    if (!std::isfinite(veei)) veei = 0.0f;
  }
  HojaTexto(espacio, "Veei", DosDecimales(veei));
}

}  // namespace escritura
