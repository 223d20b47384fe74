// General data, definition texts, location, remote obstacles, global data
// and dwelling typologies of the building reader.

#include <algorithm>
#include <array>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/grafias_anteriores.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/error_lectura.h"
#include "app/project/lector_edificio.h"
#include "app/project/lector_txt.h"
#include "app/project/lectura.h"
#include "app/project/operaciones_ventana.h"
#include "app/project/periodo_construccion.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/numeros.h"

namespace lectura {

namespace {

// The summer months as the title page takes them.
int MesMinimo() { return static_cast<int>(rangos::RangoMesVerano().minimo); }
int MesMaximo() { return static_cast<int>(rangos::RangoMesVerano().maximo); }

// The use as the file gives it; a file without one is "Otro", and so is a
// text the list does not hold, which is said.
std::string Uso(XMLNode datos) {
  const std::string v = Texto(datos, "Uso");
  // The writer's word for a dwelling, whose use no list shows.
  if (v.empty() || v == "ResidencialPrivado") return "Otro";
  if (const std::string m = rangos::MotivoOpcion(*rangos::OpcionDeHoja("Uso"), v); !m.empty()) {
    Anotar("Uso", m + ", se toma «Otro»");
    return "Otro";
  }
  return v;
}

// The certificate date (dd/mm/yyyy) is the building's and goes to
// DateTimePicker1 when the file becomes the project. An empty date leaves
// both as they are; a text that is not a date stops the read.
void LeerFecha(Lectura& l, XMLNode datos) {
  const std::string v = Texto(datos, "Fecha");
  if (v.empty()) return;
  const auto f = rtl::ParseFecha(v);
  if (!f)
    throw ErrorLectura("'" + creible::Cita(v) + "' no es una fecha válida (elemento Fecha; se espera dd/mm/aaaa).");
  const std::string fecha = rtl::FormatFecha(*f);
  l.dg.Fecha = fecha;
  l.abrir.PendienteDelProyecto([fecha](VentanaPrincipal& v) { v.PonerTexto("DateTimePicker1", fecha); });
}

void LeerReferenciasCatastrales(Lectura& l, XMLNode datos) {
  XMLNode r = datos.getChildNode("ReferenciasCatastrales");
  std::string registro = Texto(r, "Registro");
  // The list offers the registry formats alone.
  if (const std::string m = rangos::MotivoOpcion(*rangos::OpcionDeHoja("Registro"), registro); !m.empty()) {
    Anotar("Registro", NingunaOpcion(registro, "Registro", std::string_view("DGC")));
    registro = "DGC";
  }
  std::vector<TAbrir::ReferenciaCatastral> filas;
  ComprobarCuenta(r.nChildNode() - 1, kMaxFilasRejilla, "ReferenciasCatastrales", "referencias catastrales");
  for (int i = 1; i < r.nChildNode(); ++i) {
    XMLNode ref = r.getChildNode(i);
    filas.push_back({Texto(ref, "Parcela"), Texto(ref, "Inmueble"), Texto(ref, "Parte")});
  }
  // The grid holds this file's references, however many, and nothing of a
  // project read before.
  l.abrir.ReferenciasCatastralesDelProyecto(registro, std::move(filas));
}

// The building's own elements: the main window shows those of the building
// its selector names.
void LeerInalterables(Lectura& l, XMLNode datos) {
  const char* grado = Valor(datos, "GradoProteccion");
  l.dg.GradoProteccion = grado ? grado : "Ninguna";
  l.dg.ElementosInalterables.clear();
  if (l.dg.GradoProteccion == "Ninguna") return;
  XMLNode elementos = datos.getChildNode("ElementosInalterables");
  ComprobarCuenta(elementos.nChildNode(), kMaxFilasRejilla, "ElementosInalterables", "elementos inalterables");
  for (int i = 0; i < elementos.nChildNode(); ++i) {
    XMLNode e = elementos.getChildNode(i);
    l.dg.ElementosInalterables.push_back({Texto(e, "Tipo"), Texto(e, "Descripcion")});
  }
}

// A box's leaf: ticked by `si` alone; a text no item of the leaf's list
// holds is said, and leaves the box clear.
bool Casilla(XMLNode padre, const char* hoja, const char* si, const char* no) {
  const char* v = Valor(padre, hoja);
  if (v != nullptr && !rangos::MotivoOpcion(*rangos::OpcionDeHoja(hoja), v).empty())
    Anotar(hoja, NingunaOpcion(v, hoja, std::string_view(no)));
  return v != nullptr && std::string_view(v) == si;
}

void LeerCambioZona(Lectura& l, XMLNode padre) {
  const bool marcado = Casilla(padre, "Cambio_zona_temperatura", "SI", "NO");
  l.abrir.ZonaElegidaEnFichero(marcado);
  // The box of a building of its own origin is its own; the project's is
  // that of the base, which its variants share.
  l.edificio.MarcarZonaModificada(marcado);
  Edificio* leido = &l.edificio;
  l.abrir.PendienteDelProyecto([marcado, leido](VentanaPrincipal& v) {
    if (v.Gestor && v.Gestor->GetEdificio("Viejo") == leido) v.PonerMarcado("CBZonaclimatica", marcado);
  });
}

// The autonomous community is the province's, which the writer writes
// afresh: another the file gives is said.
void LeerComunidadAutonoma(XMLNode d, const std::string& provincia) {
  const std::string ca = Texto(d, "ComunidadAutonoma");
  if (ca.empty()) return;
  std::string error;
  const std::string propia = FunBas->ComunidadAutonomaDeProvincia(provincia, &error);
  if (propia.empty() || ca == propia) return;
  if (!rangos::MotivoOpcion(*rangos::OpcionDeHoja("ComunidadAutonoma"), ca).empty())
    Anotar("ComunidadAutonoma", NingunaOpcion(ca, "ComunidadAutonoma", std::string_view(propia)));
  else
    Anotar("ComunidadAutonoma", creible::Entre(ca) + " no es la comunidad autónoma de la provincia " +
                                    creible::Entre(provincia) + ", que es la que cuenta: se toma " +
                                    creible::Entre(propia));
}

// The certifier's leaves, named alike in the current files and in those of
// version 6.1.
void LeerCertificador(XMLNode d, DatosGenerales& dg) {
  dg.Certificador_Nombre = Texto(d, "Certificador_Nombre");
  dg.Certificador_NIF = Texto(d, "Certificador_NIF");
  dg.Certificador_Empresa = Texto(d, "Certificador_Empresa");
  dg.Certificador_CIF = Texto(d, "Certificador_CIF");
  dg.Certificador_Direccion = Texto(d, "Certificador_Direccion");
  dg.Certificador_Localidad = Texto(d, "Certificador_Localidad");
  dg.Certificador_Provincia = Texto(d, "Certificador_Provincia");
  dg.Certificador_CP = Texto(d, "Certificador_CP");
  dg.Certificador_email = Texto(d, "Certificador_email");
  dg.Certificador_Profesion = Texto(d, "Certificador_Profesion");
}

}  // namespace

bool EdificioAnadido(XMLNode vorda) {
  // No window edits the mark: "SI" or "NO" as the writer writes it; another
  // text is said and read as "NO".
  const char* v = Valor(vorda, "EdificioAnadido");
  if (v == nullptr || std::string_view(v) == "NO") return false;
  if (std::string_view(v) == "SI") return true;
  AnotarCalificacion("EdificioAnadido", creible::Entre(v) +
                                            " no es «SI» (añadido al proyecto) ni «NO» (no añadido): se lee como "
                                            "«NO», y el edificio se lee por su lugar");
  return false;
}

int BaseDelEdificio(XMLNode vorda, int k, int n) {
  if (EdificioAnadido(vorda)) return GestorEdifActivo::kBaseAnadida;
  const char* v = Valor(vorda, "EdificioBase");
  if (v == nullptr) return 0;
  if (k > 0 && std::string_view(v) == GestorEdifActivo::NombresEdificios[0]) return GestorEdifActivo::kVarianteDeViejo;
  for (int j = 1; j < n && j < GestorEdifActivo::MaxEdificios; ++j)
    if (j != k && std::string_view(v) == GestorEdifActivo::NombresEdificios[static_cast<std::size_t>(j + 1)]) return j;
  AnotarCalificacion("EdificioBase", creible::Entre(v) +
                                         " no es otro edificio del fichero («Viejo», o «Mejora_1» a «Mejora_" +
                                         std::to_string(std::max(1, std::min(n, GestorEdifActivo::MaxEdificios) - 1)) +
                                         "»): no se toma como su base, y el edificio se lee por su lugar");
  return 0;
}

void LeerDatosGeneralesActuales(Lectura& l) {
  XMLNode d = l.datosGenerales;
  DatosGenerales& dg = l.dg;
  Localizacion& loc = l.loc;
  dg.Tiposimulacion = Texto(d, "Tiposimulacion");
  dg.Equipos_Defecto = Texto(d, "Equipos_Defecto");
  // The summer months' lists show only for a simulation: one out of range
  // kept would stop every run with nothing on screen to mend it, so it is
  // replaced, said.
  // An empty month reads as 0, as any empty integer of the file.
  const auto mes = [&d](const char* hoja, int sustituto, const char* que) {
    const char* v = Valor(d, hoja);
    return v && *v ? EnteroEnRango(d, hoja, MesMinimo(), MesMaximo(), sustituto, que) : Entero(d, hoja);
  };
  loc.mesmin = mes("mesmin", 6, "El primer mes de verano");
  loc.mesmax = mes("mesmax", 9, "El último mes de verano");
  LeerFecha(l, d);
  dg.Modo_Vision = Texto(d, "Modo_Vision");
  dg.TipoCertificado = Texto(d, "TipoCertificado");
  dg.DerivarModoTrabajo();  // the file does not keep the state
  dg.PerfilUso = Indice(d, "PerfilUso", 15);
  dg.Uso = Uso(d);
  dg.Reforma = Texto(d, "Reforma");
  dg.Alcance = Texto(d, "Alcance");
  dg.Edificio_Titulo = Texto(d, "Edificio_Titulo");
  dg.Direccion = Texto(d, "Direccion");
  loc.Provincia = ComoItem(rangos::kListaProvincias, Texto(d, "Provincia"), "Provincia");
  loc.Municipio = LocalidadDeLaTabla(loc.Provincia, Texto(d, "Municipio"));
  LeerComunidadAutonoma(d, loc.Provincia);
  dg.CodigoPostal = Texto(d, "CodigoPostal");
  LeerReferenciasCatastrales(l, d);
  dg.ReferenciaCatastral = Texto(d, "ReferenciaCatastral");
  dg.AnoConstruccion = Texto(d, "AnoConstruccion");
  dg.NormativaEdificacion = Texto(d, "NormativaEdificacion");
  dg.NormativaInstalaciones = Texto(d, "NormativaInstalaciones");
  dg.Otra_legislacion_aplicable = Texto(d, "Otra_legislacion_aplicable");
  // The title page keeps the legislation it shows in both copies; a file
  // keeps the second only where an older project gave it another text.
  dg.NormativaVigente = Valor(d, "NormativaVigente") != nullptr ? Texto(d, "NormativaVigente")
                                                                : dg.Otra_legislacion_aplicable;
  LeerInalterables(l, d);
  loc.ZonaClimatica = Texto(d, "ZonaClimatica");
  loc.asnm = Entero(d, "asnm");
  // A file without the pressure had it worked out from the altitude.
  loc.Pt = TieneValor(d, "Pt") ? PresionLeida(Entero(d, "Pt"), loc.asnm) : basicas::PresionTotalPorCota(loc.asnm);
  LeerCambioZona(l, d);
  loc.zona_radiante = Texto(d, "zona_radiante");
  loc.latitud = Numero(d, "latitud");
  LeerCertificador(d, dg);
  dg.Certificador_Movil = Texto(d, "Certificador_Movil");
}

void LeerDefinicion(Lectura& l) {
  XMLNode d = l.vorda.getChildNode("Definicion");
  DatosGenerales& dg = l.dg;
  static constexpr std::array<const char*, DatosGenerales::NumMemos> kMemos = {"Memo0", "Memo1", "Memo2", "Memo3",
                                                                               "Memo4", "Memo5", "Memo6", "Memo7"};
  for (int m = 0; m < DatosGenerales::NumMemos; ++m) {
    XMLNode b = d.getChildNode(kMemos[static_cast<std::size_t>(m)]);
    auto& lineas = dg.Memo[static_cast<std::size_t>(m)];
    const int n = b.nChildNode();
    for (int j = 0; j < n && j < DatosGenerales::LineasMemo; ++j)
      lineas[static_cast<std::size_t>(j)] = TextoSinControl(ComoTexto(b.getChildNode(j).getAttribute("name")),
                                                            kMemos[static_cast<std::size_t>(m)]);
    if (n < DatosGenerales::LineasMemo) lineas[static_cast<std::size_t>(n)].clear();
  }
  dg.NumeroVisitas = Numero(d, "NumeroVisitas");
  dg.FechaVisita1 = Texto(d, "FechaVisita1");
  dg.FechaVisita2 = Texto(d, "FechaVisita2");
  dg.FechaVisita3 = Texto(d, "FechaVisita3");
  dg.NumeroObservaciones = Numero(d, "NumeroObservaciones");
  dg.FechaObservacion1 = Texto(d, "FechaObservacion1");
  dg.FechaObservacion2 = Texto(d, "FechaObservacion2");
  dg.FechaObservacion3 = Texto(d, "FechaObservacion3");
  dg.MedidaMejora = Texto(d, "MedidaMejora");

  XMLNode c = d.getChildNode("CondicionesMejora");
  dg.CBConfort = Casilla(c, "CBConfort", "Si", "No");
  dg.CBIluminacion = Casilla(c, "CBIluminacion", "Si", "No");
  dg.CBMovilidad = Casilla(c, "CBMovilidad", "Si", "No");
  dg.CBSeguridad = Casilla(c, "CBSeguridad", "Si", "No");
  dg.CBAccesibilidad = Casilla(c, "CBAccesibilidad", "Si", "No");
  dg.CBIncendios = Casilla(c, "CBIncendios", "Si", "No");
  dg.CBSalubridad = Casilla(c, "CBSalubridad", "Si", "No");
  dg.CBRuido = Casilla(c, "CBRuido", "Si", "No");
  dg.CBOtros = Casilla(c, "CBOtros", "Si", "No");

  // "<500" is what the project writer writes for band 0.
  dg.Coste = 1;
  Eleccion(d, "Coste", dg.Coste);
  dg.PlazoAmortizacion = 0;
  Eleccion(d, "PlazoAmortizacion", dg.PlazoAmortizacion);

  XMLNode i = d.getChildNode("Intervenciones");
  dg.CBHuecos = Casilla(i, "CBHuecos", "Si", "No");
  dg.CBCubiertas = Casilla(i, "CBCubiertas", "Si", "No");
  dg.CBFachadas = Casilla(i, "CBFachadas", "Si", "No");
  dg.CBSuelos = Casilla(i, "CBSuelos", "Si", "No");
  dg.CBMedianeras = Casilla(i, "CBMedianeras", "Si", "No");
  dg.CBSombras = Casilla(i, "CBSombras", "Si", "No");
  dg.CBGeneracionTermica = Casilla(i, "CBGeneracionTermica", "Si", "No");
  dg.CBRenovables = Casilla(i, "CBRenovables", "Si", "No");
  dg.CBIluminacion2 = Casilla(i, "CBIluminacion2", "Si", "No");
  dg.CBDistribucion = Casilla(i, "CBDistribucion", "Si", "No");
  dg.CBRecuperacion = Casilla(i, "CBRecuperacion", "Si", "No");
  dg.CBOtras = Casilla(i, "CBOtras", "Si", "No");
  dg.CBUsoIntervencion = Casilla(i, "CBUsoIntervencion", "Si", "No");
}

void LeerDatosGenerales61(Lectura& l) {
  XMLNode d = l.datosGenerales;
  DatosGenerales& dg = l.dg;
  auto textoODefecto = [&](const char* hoja, const char* defecto) {
    const char* v = Valor(d, hoja);
    return v ? std::string(v) : std::string(defecto);
  };

  dg.PerfilUso = Indice(d, "Tipologia_edificio", 15);
  dg.ModoTrabajo = Texto(d, "Modo_trabajo");
  dg.Modo_Vision = Texto(d, "Modo_Vision");
  dg.Equipos_Defecto = Texto(d, "Equipos_Defecto");
  dg.Reforma = Texto(d, "TipoCalculoHE");
  LeerFecha(l, d);

  XMLNode uso = l.vorda.getChildNode("Datos_Uso");
  dg.Tiposimulacion = TieneValor(uso, "Tipo") ? Texto(uso, "Tiposimulacion") : std::string("Certificacion");

  // The certificate type: the file's own, else the one its work mode and
  // kind of works give. The type and the mode agree (TipoDeSuModo): the first
  // run takes the mode, a save keeps the type.
  std::string propio = Texto(d, "Tipo_certificado");
  if (!propio.empty() && !rangos::MotivoOpcion(*rangos::OpcionDeHoja("TipoCertificado"), propio).empty()) {
    AnotarCalificacion("Tipo_certificado", creible::Entre(propio) + " no es ningún tipo de certificado: se toma el "
                                                                     "que da su modo de trabajo");
    propio.clear();
  }
  if (!propio.empty()) {
    dg.Tipo_certificado = dg.TipoCertificado = propio;
  } else if (dg.ModoTrabajo == "Nuevo") {
    dg.Tipo_certificado = dg.TipoCertificado = "ProyectoNuevaConstruccion";
  } else if (dg.ModoTrabajo == "Existente") {
    const std::string& r = dg.Reforma;
    // An existing building of no kind of works is certified as it stands.
    std::string tipo = "Existente";
    if (dg.Tiposimulacion != "CertificacionSolo" && (r == "Ampliación" || r == "Cambio de uso"))
      tipo = "ProyectoAmpliacion";
    else if (dg.Tiposimulacion != "CertificacionSolo")
      for (const char* reforma :
           {"Reforma >25% envolvente + Clima + ACS", "Reforma <25% envolvente + Clima + ACS",
            "Reforma >25% envolvente + Clima", "Reforma <25% envolvente + Clima", "Reforma >25% envolvente + ACS",
            "Reforma <25% envolvente + ACS", "Reforma >25% envolvente", "Reforma <25% envolvente"})
        if (r == reforma) tipo = "ProyectoReforma";
    if (dg.Tiposimulacion != "CertificacionSolo" && tipo == "Existente")
      AnotarCalificacion("Modo_trabajo", "el edificio existente no dice qué certificado es (ni «Tipo_certificado» ni "
                                         "una reforma o ampliación en «TipoCalculoHE»): se certifica como "
                                         "«Existente», el tipo de su modo de trabajo");
    dg.Tipo_certificado = dg.TipoCertificado = tipo;
  }
  // A work mode no version wrote gives no type: kept as the type, which the
  // check at open names and the check before a run refuses, as a current
  // file's unknown type.
  if (propio.empty()) TipoDeModoDesconocido(dg);

  dg.Uso = Uso(d);
  dg.Alcance = textoODefecto("Alcance", "Completo");
  dg.NormativaEdificacion = Texto(d, "Norma_Edificacion");
  dg.NormativaInstalaciones = Texto(d, "Norma_Inst_Termicas");
  dg.Otra_legislacion_aplicable = Texto(d, "Otra_legislacion_aplicable");
  dg.Catastro = textoODefecto("Catastro", "DGC");
  dg.GradoProteccion = textoODefecto("Grado_de_proteccion", "Ninguna");
  dg.Elemento_inalterable = textoODefecto("Elemento_inalterable", "Ninguno");
  dg.Edificio_Titulo = Texto(d, "Edificio_Titulo");
  dg.ReferenciaCatastral = Texto(d, "ReferenciaCatastral");
  dg.AnoConstruccion = PeriodoConstruccion(Texto(d, "AnoConstruccion"));
  dg.NormativaVigente = Texto(d, "NormativaVigente");
  dg.Direccion = Texto(d, "Edificio_Direccion");

  dg.CodigoPostal = Texto(d, "Edificio_CP");
  int conjunto = 0;
  if (dg.CodigoPostal == "-1992") conjunto = 1;
  if (dg.CodigoPostal == "-2002") conjunto = 2;
  if (dg.CodigoPostal == "-2012") conjunto = 3;
  if (dg.CodigoPostal == "-2022") conjunto = 4;
  l.abrir.Pendiente([conjunto](VentanaPrincipal& v) { v.PonerIndice("CBDatabase", conjunto); });

  LeerCertificador(d, dg);
  dg.NExpedienteP = Texto(d, "NExpedienteP");
  dg.NExpediente_ICE = Texto(d, "NExpediente_ICE");
  dg.Certificador_Telefono = Texto(d, "Certificador_Telefono");
  dg.Certificador_Movil = Texto(d, "Certificador_Movil");
  if (dg.Certificador_Movil.empty()) dg.Certificador_Movil = "333333333";
  dg.Certificador_Colegio_Profesional = Texto(d, "Certificador_Colegio_Profesional");
  dg.Proyectista_Empresa = Texto(d, "Proyectista_Empresa");
  dg.Proyectista_NIF = Texto(d, "Proyectista_NIF");
  dg.Proyectista_Nombre = Texto(d, "Proyectista_Nombre");
  dg.Proyectista_Apellidos = Texto(d, "Proyectista_Apellidos");
  dg.Proyectista_email = Texto(d, "Proyectista_email");
  dg.Proyectista_Direccion = Texto(d, "Proyectista_Direccion");
  dg.Proyectista_Telefono = Texto(d, "Proyectista_Telefono");
  dg.Proyectista_Localidad = Texto(d, "Proyectista_Localidad");
  dg.Proyectista_Provincia = Texto(d, "Proyectista_Provincia");
  dg.Proyectista_CP = Texto(d, "Proyectista_CP");
  dg.Proyectista_N_Colegiado = Texto(d, "Proyectista_N_Colegiado");
  dg.Proyectista_Colegio_Profesional = Texto(d, "Proyectista_Colegio_Profesional");
  dg.Proyectista_Profesion = Texto(d, "Proyectista_Profesion");
}

void LeerDatosGeograficos61(Lectura& l) {
  XMLNode g = l.vorda.getChildNode("Datos_Geograficos");
  Localizacion& loc = l.loc;
  loc.Provincia = ComoItem(rangos::kListaProvincias, Texto(g, "Provincia"), "Provincia");
  loc.Municipio = LocalidadDeLaTabla(loc.Provincia, Texto(g, "Ciudad"));
  loc.asnm = EnteroEstricto(g, "asnm");
  loc.Pt = TieneValor(g, "Pt") ? PresionLeida(EnteroEstricto(g, "Pt"), loc.asnm) : 101325;
  loc.mesmin =
      TieneValor(g, "mesmin") ? EnteroEnRango(g, "mesmin", MesMinimo(), MesMaximo(), 6, "El primer mes de verano") : 6;
  loc.mesmax =
      TieneValor(g, "mesmax") ? EnteroEnRango(g, "mesmax", MesMinimo(), MesMaximo(), 9, "El último mes de verano") : 9;
  const int pt = loc.Pt;
  Edificio* leido = &l.edificio;
  l.abrir.Pendiente([pt, leido](VentanaPrincipal& v) {
    v.PonerMarcado("RadioButton2", pt == 101325);
    v.PonerMarcado("RBPresiontotal", pt != 101325);
    // Choosing a button stores that button's pressure into the active
    // building; the building read keeps the pressure of its file.
    Localizacion L = leido->GetLocalizacion();
    if (L.Pt != pt) {
      L.Pt = pt;
      leido->SetLocalizacion(L);
    }
  });
  loc.ZonaClimatica = Texto(g, "zona_temperatura");
  LeerCambioZona(l, g);
  loc.latitud = Numero(g, "latitud");
  loc.zona_radiante = Texto(g, "zona_radiante");
}

void LeerObstaculosRemotos(Lectura& l) {
  XMLNode o = l.vorda.getChildNode("Obstaculos_remotos");
  // Files whose writer put the obstacles last inside the general data.
  if (o.isEmpty()) o = l.datosGenerales.getChildNode("Obstaculos_remotos");
  static constexpr std::array<const char*, ObstaculosRemotos::NumValores> kHojas = {
      "Oeste_Altura",  "Oeste_Distancia", "SurOeste_Altura",   "SurOeste_Distancia", "Sur_Altura",
      "Sur_Distancia", "SurEste_Altura",  "SurEste_Distancia", "Este_Altura",        "Este_Distancia"};
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i) {
    const char* hoja = kHojas[static_cast<std::size_t>(i)];
    if (TieneValor(o, hoja)) l.obs[i] = Numero(o, hoja);
  }
}

void LeerDatosGlobales(Lectura& l) {
  XMLNode d = l.vorda.getChildNode("Datos_Globales");
  Recinto& z = l.Zona0();
  z.Suelo_habitable_m2 = Numero(d, "Suelo_habitable_m2");
  z.Volumen_total_m3 = Numero(d, "Volumen_total_m3");
  l.cons.NPlantasSobreRasante = Entero(d, "NPlantasSobreRasante");
  l.cons.NPlantasBajoRasante = Entero(d, "NPlantasBajoRasante");
  l.vent.nrenovventilacion = Numero(d, "nrenovventilacion");
  l.vent.Calcular_Renov_h_segun_HS3 = Texto(d, "Calcular_Renov_h_segun_HS3");

  XMLNode t = d.getChildNode("Tipologias");
  const int n = t.nChildNode();
  // The record holds six typologies; a count beyond them would send the
  // editing pages past its end.
  l.vent.UltimaTipologia = std::min(n, Ventilacion::NumTipologias) - 1;
  const bool v4 = l.VersionEs({"VORDAPLUS v4.1", "VORDAPLUS v4.2"});
  for (int i = 0; i < n && i < Ventilacion::NumTipologias; ++i) {
    XMLNode tipo = t.getChildNode(i);
    const auto k = static_cast<std::size_t>(i);
    // Dwellings and rooms are whole and not negative: what is not is named.
    const std::string deTipo = " de la tipología " + std::to_string(i + 1);
    l.vent.N_viviendas[k] = CuentaLeida(tipo, "N_viviendas", "viviendas" + deTipo);
    l.vent.N_salas_estar_comedor[k] = CuentaLeida(tipo, "N_salas_estar_comedor", "salas de estar-comedor" + deTipo);
    if (v4) {
      l.vent.N_dormitorios_dobles[k] = CuentaLeida(tipo, "N_dormitorios_simples", "dormitorios" + deTipo);
      l.vent.N_cuartos_de_banyo[k] = CuentaLeida(tipo, "N_cuartos_de_banyo", "cuartos de baño" + deTipo) + 1;
    } else {
      l.vent.N_dormitorios_dobles[k] = CuentaLeida(tipo, "N_dormitorios_dobles", "dormitorios dobles" + deTipo);
      l.vent.N_cuartos_de_banyo[k] = CuentaLeida(tipo, "N_cuartos_de_banyo", "cuartos de baño" + deTipo);
    }
  }
}

}  // namespace lectura
