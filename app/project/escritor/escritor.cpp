// The frame of the project writer: one pass per user building, the derived
// values refreshed at the top of each pass, the sections in file order.

#include <array>
#include <memory>
#include <vector>

#include "app/engine/calculo.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/entry/rutinas/envolvente/indicadores_he1.h"
#include "app/model/creible.h"
#include "app/model/modelo.h"
#include "app/project/cifras_leidas.h"
#include "app/project/escritor/secciones.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/host.h"

namespace {

constexpr std::array<const char*, 6> kVariantes = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};

ExtensionesEscritor& Extensiones() {
  static ExtensionesEscritor e;
  return e;
}

CalculoLimitesHE1& FuncionHE1() {
  static CalculoLimitesHE1 f;
  return f;
}

RelojEscritor& Reloj() {
  static RelojEscritor r;
  return r;
}

std::string TextoHE1(const std::optional<float>& v) { return v ? escritura::TextoFijo(*v, 5, 2) : std::string(); }

// What a calculation derives and stores in the building, refreshed without
// clearing the building's stored results.
void RefrescarValoresDerivados(Escritura& w, Edificio& e, bool base) {
  Edificio::EscrituraCalculo derivados(e);
  FunBas->EstimarPuentesTermicos(e);
  // The design flow of other uses than residential: the air changes times
  // the volume, as the file keeps it (a use profile applied sets its own);
  // from air changes or a volume its check refuses, the flow stays.
  if (e.NumRecintos() > 0 && e.GetDatosGenerales().PerfilUso >= 3) {
    DatosGenerales d = e.GetDatosGenerales();
    const float caudal = ComoEnFichero(&DatosGenerales::Ventilacion, basicas::CaudalDiseno(e));
    if (d.Ventilacion != caudal && rangos::EnRango("nrenovventilacion", e.GetVentilacion().nrenovventilacion) &&
        rangos::EnRango("Volumen_total_m3", e.GetRecinto(0)->Volumen_total_m3) && rangos::EnRango("Ventilacion", caudal)) {
      d.Ventilacion = caudal;
      e.SetDatosGenerales(d);
    }
  }
  const CalculoLimitesHE1& he1 = FuncionHE1();
  if (!he1) return;
  const ValoresHE1 v = he1(e);
  DatosGenerales dg = e.GetDatosGenerales();
  if (dg.Tipon50 == "Teorico" && v.n50) {
    dg.Valorn50 = ComoEnFichero(&DatosGenerales::Valorn50, *v.n50);
    e.SetDatosGenerales(dg);
  }
  if (base) w.limites = {TextoHE1(v.K), TextoHE1(v.qsoljul), TextoHE1(v.n50), TextoHE1(v.Compacidad)};
}

// Whether a building holds the results of a run of its data as they stand.
bool Calculado(const Edificio& e) { return e.GetCalculo() != nullptr && e.GetCalculo()->Base().TieneResultados(); }

// The results source of a call, from whichever window the save comes: the
// registered one (the results window's), else the program's own, when every
// building to be written holds its results or the figures its file held.
// Otherwise no result is written anywhere, and where some building holds
// them, or lost them at a "Borrar", the user is told so: nothing is saved as
// if it were a result.
FuenteResultados* FuenteDeLaLlamada(Escritura& w, const GestorEdifActivo& g) {
  int con = 0, sin = 0;
  std::vector<std::string> borradas;  // the buildings a "Borrar" left without figures
  for (int i = 1; i <= g.NumEdificios() && i <= static_cast<int>(kVariantes.size()); ++i) {
    const std::string nombre = kVariantes[static_cast<std::size_t>(i - 1)];
    const Edificio* e = g.GetEdificio(nombre);
    if (e == nullptr) continue;
    if (Calculado(*e) || e->GetCifrasLeidas() != nullptr) {
      ++con;
      continue;
    }
    ++sin;
    if (e->CifrasBorradas()) borradas.push_back("«" + (i == 1 ? std::string("Base") : nombre) + "»");
  }
  FuenteResultados* f = FuenteResultadosRegistrada();
  if (sin > 0) {
    if (!borradas.empty())
      w.Avisar("resultados", "No se han guardado los resultados: los de " + creible::Lista(borradas) +
                                 " se perdieron al borrar un edificio; se calcularán de nuevo en «Certificación».");
    // The results window registers its source only with results to show.
    else if (con > 0 || f != nullptr)
      w.Avisar("resultados", "No se han guardado los resultados: el cálculo no está completo.");
    return nullptr;
  }
  if (f == nullptr) f = &FuenteResultadosDelPrograma();
  f->NuevaEscritura();
  return f;
}

void AvisarRecintos(Escritura& w, const std::string& nombre, const Edificio& e) {
  if (e.NumRecintos() <= 1) return;
  w.Avisar("recintos " + nombre, "El edificio «" + nombre + "» tiene " + std::to_string(e.NumRecintos()) +
                                     " recintos; el proyecto guarda solo el primero.");
}

void EscribirEdificio(Escritura& w, int indice, const std::string& nombre, Edificio& e, XMLNode datosPersonalizados) {
  RefrescarValoresDerivados(w, e, indice == 1);
  AvisarRecintos(w, nombre, e);
  const calculo* c = e.GetCalculo();
  PaseEscritura p{w,
                  indice,
                  nombre,
                  e,
                  escritura::Hijo(datosPersonalizados, "Vorda"),
                  XMLNode(),
                  XMLNode(),
                  e.GetDatosGenerales(),
                  e.GetLocalizacion(),
                  e.GetVentilacion(),
                  e.GetConstruccion(),
                  c != nullptr ? c->Base() : BaseCalculo{},
                  e.GetObstaculosRemotos(),
                  e.GetEstudioModificaciones(),
                  Calculado(e),
                  Calculado(e) ? nullptr : e.GetCifrasLeidas()};
  using namespace escritura;
  EscribirVersionYDatosGenerales(p);
  EscribirDatosCertificado(p);
  EscribirDefinicion(p);
  EscribirSeleccionMedidas(p);
  EscribirDatosUso(p);
  EscribirObstaculosRemotos(p);
  EscribirDatosGlobales(p);
  EscribirPuentesTermicos(p);
  EscribirCubiertas(p);
  EscribirMuros(p);
  EscribirSuelos(p);
  EscribirHuecos(p);
  EscribirMaterialesYComposiciones(p);
  const ExtensionesEscritor& ext = Extensiones();
  EscribirInstalaciones(p, ext);
  // Only the base building's element closes with the results sections.
  if (indice == 1 && w.resultados != nullptr) EscribirSeccionesResultados(p);
  if (ext.TrasInstalaciones) ext.TrasInstalaciones(p);
}

}  // namespace

// ---------------------------------------------------------------------------

Escritura::Escritura() {
  const RelojEscritor& reloj = Reloj();
  hoy_ = rtl::FormatFecha(reloj ? reloj() : rtl::Hoy());
}

std::string Escritura::ComunidadAutonoma(const std::string& provincia) {
  std::string error;
  std::string ca = FunBas->ComunidadAutonomaDeProvincia(provincia, &error);
  if (!error.empty() && !capitalesAvisadas_) {
    capitalesAvisadas_ = true;
    rtl::host().Mensaje(error, XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
  }
  return ca;
}

void Escritura::Avisar(const std::string& clave, const std::string& texto) {
  for (const std::string& a : avisos_)
    if (a == clave) return;
  avisos_.push_back(clave);
  rtl::host().Mensaje(texto, "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
}

XMLNode Leido(const PaseEscritura& p, XMLNode nodo) {
  if (p.leidas == nullptr || nodo.isEmpty()) return {};
  // The way down from the element: each name and its place among its namesakes.
  std::vector<std::pair<std::string, int>> camino;
  for (XMLNode n = nodo; n != p.vorda; n = n.getParentNode()) {
    const XMLNode padre = n.getParentNode();
    if (padre.isEmpty() || n.getName() == nullptr) return {};
    const std::string nombre = n.getName();
    int lugar = 0;
    for (int i = 0; i < padre.nChildNode(); ++i) {
      const XMLNode h = padre.getChildNode(i);
      if (h == n) break;
      if (h.getName() != nullptr && nombre == h.getName()) ++lugar;
    }
    camino.emplace_back(nombre, lugar);
  }
  XMLNode leido = p.leidas->edificio;
  for (auto it = camino.rbegin(); it != camino.rend(); ++it) leido = leido.getChildNode(it->first.c_str(), it->second);
  return leido;
}

void HojaDelCalculo(const PaseEscritura& p, XMLNode padre, const char* nombre, const std::function<void()>& escribir) {
  if (p.calculado) {
    escribir();
    return;
  }
  const XMLNode hoja = Leido(p, padre).getChildNode(nombre);
  if (!hoja.isEmpty()) padre.addChild(hoja.deepCopy());
}

namespace escritura {

const Recinto& Zona0(const Edificio& e) {
  if (e.NumRecintos() > 0) return *e.GetRecinto(0);
  static const Recinto vacio;
  return vacio;
}

}  // namespace escritura

const TextosLimitesHE1& PaseEscritura::Limites() const { return llamada.limites; }
const std::string& PaseEscritura::Hoy() const { return llamada.Hoy(); }

void EscribirDatosProyecto(XMLNode datosPersonalizados) {
  if (Form1 == nullptr || !Form1->Gestor) throw ErrorEscritura("No hay ningún proyecto que guardar.");
  GestorEdifActivo& g = *Form1->Gestor;
  ActivacionTemporal activo(g);
  Escritura w;
  w.resultados = FuenteDeLaLlamada(w, g);
  const int antes = datosPersonalizados.nChildNode();
  try {
    for (int i = 1; i <= g.NumEdificios() && i <= static_cast<int>(kVariantes.size()); ++i) {
      const std::string nombre = kVariantes[static_cast<std::size_t>(i - 1)];
      if (!g.ActivarEdificio(nombre)) continue;  // the holder keeps no gaps
      EscribirEdificio(w, i, nombre, *g.activo, datosPersonalizados);
    }
  } catch (...) {
    // Nothing of a project that could not be written is left behind.
    while (datosPersonalizados.nChildNode() > antes)
      datosPersonalizados.getChildNode(datosPersonalizados.nChildNode() - 1).deleteNodeContent();
    throw;
  }
}

ExtensionesEscritor InstalarExtensionesEscritor(ExtensionesEscritor extensiones) {
  ExtensionesEscritor anteriores = std::move(Extensiones());
  Extensiones() = std::move(extensiones);
  return anteriores;
}

ValoresHE1 ValoresHE1DeLasTablas(Edificio& e) {
  const LecturaTablasHE1 t = LeerTablasHE1(e.GetLocalizacion().ZonaClimatica, EsReformaHE1(e.GetDatosGenerales()));
  const IndicadoresHE1 r = IndicadoresHE1De(e, 1, t);
  return ValoresHE1{r.limites.K, r.limites.qsolA, r.n50, r.limites.C};
}

CalculoLimitesHE1 InstalarCalculoLimitesHE1(CalculoLimitesHE1 calculo) {
  CalculoLimitesHE1 anterior = std::move(FuncionHE1());
  FuncionHE1() = std::move(calculo);
  return anterior;
}

RelojEscritor InstalarRelojEscritor(RelojEscritor reloj) {
  RelojEscritor anterior = std::move(Reloj());
  Reloj() = std::move(reloj);
  return anterior;
}
