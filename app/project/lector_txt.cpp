// The frame of the text project reader: the file as lines, the reading loop
// with its section dispatch and its end, and what follows the loop.

#include "app/project/lector_txt.h"

#include <array>
#include <cmath>
#include <limits>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/grafias_anteriores.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/error_lectura.h"
#include "app/project/lector_txt_estado.h"
#include "app/project/lectura.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace lectura_txt {

namespace {

// The oldest files give no slab nor pillar: they take a new building's.
constexpr Lector kAntiguo_{Formato::Antiguo, false, false, false, false, "", true, false, "*[S] Final"};
constexpr Lector kV20_{Formato::V20, true,  true, true, false, "No se han realizado pruebas ni comprobaciones",
                       true, true, "*[S] Final."};
constexpr Lector kV24_{Formato::V24, true,  true, true, true,  "No se han realizado pruebas ni comporbaciones",
                       true, true, "*[S] Final."};

struct Seccion {
  const char* nombre;
  unsigned lectores;
  void (*leer)(Estado&);
};

// In the order the readers test them.
constexpr std::array<Seccion, 11> kSecciones = {{
    {"Datos Generales", kTodos, SeccionGenerales},
    {"Datos Geograficos/obstaculos remotos", kTodos, SeccionLocalizacion},
    {"Datos Globales", kTodos, SeccionGlobales},
    {"Puentes Termicos", kTodos, SeccionPuentes},
    {"Cubiertas", kTodos, SeccionCubiertas},
    {"Muros", kTodos, SeccionMuros},
    {"Suelos", kTodos, SeccionSuelos},
    {"Huecos", kTodos, SeccionHuecos},
    {"Capas materiales", kTodos, SeccionCapas},
    {"Composiciones", kTodos, SeccionComposiciones},
    {"Pruebas", kV20 | kV24, SeccionPruebas},
}};

// The texts of the file that a window shows, by the file's label and as the
// window labels them (with the page where captions repeat).
constexpr std::pair<const char*, const char*> kCamposDeVentana[] = {
    {"*[S] Edificio Titulo", "Nombre del edificio"},
    {"*[S] Edificio Direccion", "Dirección"},
    {"*[S] Edificio Nº", "Dirección"},
    {"*[S] Edificio Esc", "Dirección"},
    {"*[S] Edificio Código Postal", "CP (Datos del edificio y zona climática)"},
    {"*[S] Edificio Localidad", "Municipio (Datos del edificio y zona climática)"},
    {"*[S] Edificio Provincia", "Provincia (Datos del edificio y zona climática)"},
    {"*[S] Referencia Catastral", "Ref.catastral"},
    {"*[S] Ano Construccion", "Año construcción"},
    {"*[S] Certificador Nombre", "Nombre apellidos"},
    {"*[S] Certificador Direccion", "Domicilio"},
    {"*[S] Certificador NIF", "NIF"},
    {"*[S] CIF certificador", "NIF Entidad"},
    {"*[S] Certificador CP", "CP (Datos del Certificador)"},
    {"*[S] Certificador Localidad", "Municipio (Datos del Certificador)"},
    {"*[S] Certificador Provincia", "Provincia (Datos del Certificador)"},
    {"*[S] Certificador Movil", "Teléfono"},
    {"*[S] Certificador email", "e-mail"},
    {"*[S] Certificador Empresa", "Razón social"},
    {"*[S] Certificador Profesion", "Titulación habilitante"},
    {"*[S] Nombre hueco", "Nombre (Huecos)"},
};

// How the reader's notes name a line's field: as the window labels it, or,
// for a value no window shows as a text, by the file's label without its
// type mark, its list of options and its final ".".
std::string CampoDeVentana(std::string etiqueta) {
  auto sinFinal = [](std::string& t) {
    while (!t.empty() && (t.back() == '.' || t.back() == ' ')) t.pop_back();
  };
  sinFinal(etiqueta);
  for (const auto& [fichero, ventana] : kCamposDeVentana)
    if (etiqueta == fichero) return ventana;
  if (etiqueta.rfind("*[", 0) == 0 && etiqueta.find("] ") != std::string::npos)
    etiqueta.erase(0, etiqueta.find("] ") + 2);
  if (const std::size_t opciones = etiqueta.find(':'); opciones != std::string::npos) etiqueta.erase(opciones);
  sinFinal(etiqueta);
  return etiqueta;
}

// The file's lines without their line ends, as UTF-8.
std::vector<std::string> Lineas(const std::string& fichero) {
  const std::optional<std::string> contenido = rtl::LeerFichero(fichero);
  if (!contenido) throw ErrorLectura("No se puede leer el fichero «" + fichero + "».");
  const std::string texto = rtl::ToUtf8Guess(*contenido);
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string l = texto.substr(inicio, fin - inicio);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(std::move(l));
    inicio = fin + 1;
  }
  return lineas;
}

bool VersionConNombresPropios(const std::string& version) {
  for (const char* v : {"VORDA v2.7", "VORDA v4.0", "VORDA v4.1", "VORDA v4.2"})
    if (version == v) return true;
  return false;
}

// The project's date is the building's: the file's, else today's as a new
// project has it. The date control shows it, so nothing of the project open
// before is kept.
void FechaDelProyecto(Estado& e) {
  if (!rtl::ParseFecha(e.dg.Fecha)) e.dg.Fecha = rtl::FormatFecha(rtl::Hoy());
  e.abrir.PendienteDelProyecto([fecha = e.dg.Fecha](VentanaPrincipal& v) { v.PonerTexto("DateTimePicker1", fecha); });
}

// These files keep the building's state, not its certificate type: the
// type follows the state (the title page derives the state from the type, and
// a save keeps only the type). The certifier's surnames go with the name, in
// the one text the title page shows and the project file keeps.
void DatosDelModoYDelCertificador(DatosGenerales& d) {
  if (d.ModoTrabajo == "Existente") d.TipoCertificado = "Existente";
  if (d.ModoTrabajo == "Nuevo") d.TipoCertificado = "ProyectoNuevaConstruccion";
  lectura::TipoDeModoDesconocido(d);
  lectura::TipoDeSuModo(d);
  if (d.Certificador_Apellidos.empty()) return;
  d.Certificador_Nombre += (d.Certificador_Nombre.empty() ? "" : " ") + d.Certificador_Apellidos;
  d.Certificador_Apellidos.clear();
}

void Leer(const Lector& lector, TAbrir& abrir, const std::string& fichero) {
  if (!Form1 || !Form1->Gestor || !Form1->Gestor->activo) throw ErrorLectura("No hay ningún edificio activo.");
  Edificio& edificio = *Form1->Gestor->activo;
  const std::vector<std::string> lineas = Lineas(fichero);

  Estado e(lector, abrir, edificio);
  if (lector.reiniciaPruebas) {
    for (auto& fila : e.est.TextosEstudio2) fila.fill("");
    if (lector.borraMejoras)
      for (auto& fila : e.est.TextosEstudio1) fila.fill("");
    e.est.TextosEstudio2[0][0] = lector.textoPruebas;
    edificio.SetEstudioModificaciones(e.est);
  }
  if (lector.defectosConstruccion) {
    e.cons.Espesor_forjado = 0.2f;
    e.cons.Anchura_pilar = 0.3f;
  }

  const std::string cabecera = lector.punto ? "** Seccion." : "** Seccion";
  // Lines 1 and 2 hold the version; pairs start at line 3.
  std::size_t i = 2;
  auto siguiente = [&](std::string& destino) {
    if (i >= lineas.size()) return false;
    destino = lineas[i++];
    return true;
  };
  bool fin = false;
  while (!fin) {
    e.linea = static_cast<int>(i) + 1;
    if (!siguiente(e.etiqueta)) break;
    bool conValor = siguiente(e.valor);
    if (lector.lineasSueltas && e.etiqueta.find('*') == std::string::npos &&
        e.etiqueta.find('[') == std::string::npos) {
      e.linea = static_cast<int>(i);
      e.etiqueta = e.valor;
      conValor = conValor && siguiente(e.valor);
    }
    const bool esFinal = e.etiqueta.find(lector.etiquetaFinal) != std::string::npos;
    if (!conValor && !esFinal) break;
    if (!conValor) e.valor.clear();
    e.valor = lectura::TextoSinControl(std::move(e.valor), CampoDeVentana(e.etiqueta));

    if (e.etiqueta == cabecera) e.seccion = e.valor;
    for (const Seccion& s : kSecciones) {
      if (!e.Es(s.lectores)) continue;
      if (e.seccion == std::string(s.nombre) + (lector.punto ? "." : "")) {
        s.leer(e);
        break;
      }
    }
    fin = esFinal;
  }
  if (!fin)
    throw ErrorLectura(std::string("El fichero termina sin la línea «") + lector.etiquetaFinal + "».");

  e.cons.TextoAuxiliarConstruccion = "Si";
  if (lector.nombresYClima && !VersionConNombresPropios(Form1->Texto("EditVersion"))) {
    e.loc.Provincia = NombreProvincia(e.indiceProvincia);
    e.loc.Municipio = NombreCiudad(e.loc.Provincia, e.indiceCiudad);
  }
  e.loc.Provincia = lectura::ComoItem(rangos::kListaProvincias, e.loc.Provincia, "Provincia");
  e.loc.Municipio = LocalidadDeLaTabla(e.loc.Provincia, e.loc.Municipio);
  DatosDelModoYDelCertificador(e.dg);
  FechaDelProyecto(e);
  edificio.SetDatosGenerales(e.dg);
  edificio.SetConstruccion(e.cons);
  edificio.SetVentilacion(e.vent);
  edificio.SetLocalizacion(e.loc);
  edificio.SetObstaculosRemotos(e.obs);
  if (lector.reiniciaPruebas) edificio.SetEstudioModificaciones(e.est);
  if (lector.nombresYClima) AsignarClimaLocalidad(edificio);
  edificio.InvalidarResultados();
}

}  // namespace

// --- Reading state -------------------------------------------------------------

Estado::Estado(const Lector& l, TAbrir& a, Edificio& e)
    : lector(l),
      abrir(a),
      edificio(e),
      // The general data keep the reset building's values for what the file
      // does not give; the other records start empty, as the files carry them.
      dg(e.GetDatosGenerales()),
      loc(e.GetLocalizacion()),
      est(e.GetEstudioModificaciones()) {}

bool Estado::Es(unsigned lectores) const {
  const unsigned bit = lector.formato == Formato::Antiguo ? kAntiguo : lector.formato == Formato::V20 ? kV20 : kV24;
  return (lectores & bit) != 0;
}

int Estado::Entero() const {
  const auto n = rtl::ParseInteger(valor);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
    Error("el valor no es un número entero");
  return static_cast<int>(*n);
}

namespace {

// A value that begins with no number at all (letters): the written zeros
// and the empty text are numbers.
bool EsLetra(const std::string& v) {
  if (v.empty() || v == "0" || v == "00") return false;
  std::size_t i = v.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  if (v[i] == '+' || v[i] == '-') ++i;
  auto digito = [&](std::size_t k) { return k < v.size() && v[k] >= '0' && v[k] <= '9'; };
  if (digito(i)) return false;
  return !((i < v.size() && (v[i] == '.' || v[i] == ',')) && digito(i + 1));
}

}  // namespace

float Estado::Real() const {
  if (EsLetra(valor)) {
    rtl::host().Mensaje("Línea " + rtl::FormatDecimals(linea, 0) + " («" + etiqueta + "», valor «" + creible::Cita(valor) +
                            "»): se espera un nº real y no una letra, se toma un valor de: 0",
                        "Se espera un nº real y no una letra", rtl::Botones::Ok);
    return 0.0f;
  }
  // A number, read from its start; one beyond single precision gives 0.
  const float n = FunBas->CadenaANumero(valor);
  return std::isfinite(n) ? n : 0.0f;
}

void Estado::Error(const std::string& motivo) const {
  throw ErrorLectura("Línea " + rtl::FormatDecimals(linea, 0) + " («" + etiqueta + "», valor «" + creible::Cita(valor) +
                     "»): " + motivo + ".");
}

Recinto& Estado::Zona(int indice) const {
  if (indice < 0 || indice >= edificio.NumRecintos())
    Error("el edificio no tiene el recinto nº " + rtl::FormatDecimals(indice + 1, 0) + " (tiene " +
          rtl::FormatDecimals(edificio.NumRecintos(), 0) + ")");
  return *edificio.GetRecinto(indice);
}

composicion& Estado::Slot(int slot) const { return *edificio.GetComposicion(slot); }

std::string Texto(const Estado& e, Etiqueta et) {
  return e.lector.punto && !et.sinPunto ? std::string(et.texto) + "." : std::string(et.texto);
}

bool Contiene(const Estado& e, Etiqueta et) { return e.etiqueta.find(Texto(e, et)) != std::string::npos; }

namespace {

bool Aplica(const Estado& e, const Fila& f) {
  if (!e.Es(f.lectores)) return false;
  if ((f.desde != 0 || f.hasta != 0) && (e.elemento < f.desde || e.elemento > f.hasta)) return false;
  return Contiene(e, f.etiqueta);
}

}  // namespace

bool Cadena(Estado& e, std::span<const Fila> filas) {
  for (const Fila& f : filas)
    if (Aplica(e, f)) {
      f.accion(e);
      return true;
    }
  return false;
}

void CadaUna(Estado& e, std::span<const Fila> filas) {
  for (const Fila& f : filas)
    if (Aplica(e, f)) f.accion(e);
}

std::string Estado::Linea() const { return "Línea " + rtl::FormatDecimals(linea, 0) + " («" + etiqueta + "»)"; }

namespace {
// The item of the list the value holds (of several, the longest); none
// for a value that holds no item.
const std::string* ItemDelValor(const Estado& e, const rangos::Opcion& o) {
  const std::string* hallada = nullptr;
  for (const std::string& item : o.lista)
    if (e.valor.find(item) != std::string::npos && (hallada == nullptr || item.size() > hallada->size()))
      hallada = &item;
  return hallada;
}
}  // namespace

void Clave(const Estado& e, const char* hoja, int& campo) {
  const rangos::Opcion& o = *rangos::OpcionDeHoja(hoja);
  if (const std::string* item = ItemDelValor(e, o)) {
    campo = *rangos::CodigoDeOpcion(o, *item);
    return;
  }
  if (!e.valor.empty()) lectura::Anotar(e.Linea(), lectura::NingunaOpcion(e.valor, hoja, campo));
}

void Clave(const Estado& e, const char* hoja, std::string& campo) {
  if (const std::string* item = ItemDelValor(e, *rangos::OpcionDeHoja(hoja))) {
    campo = *item;
    return;
  }
  if (!e.valor.empty()) lectura::Anotar(e.Linea(), lectura::NingunaOpcion(e.valor, hoja, std::string_view(campo)));
}

}  // namespace lectura_txt

void LeerTxtAntiguo(TAbrir& abrir, const std::string& fichero) {
  lectura_txt::Leer(lectura_txt::kAntiguo_, abrir, fichero);
}
void LeerTxtV20(TAbrir& abrir, const std::string& fichero) { lectura_txt::Leer(lectura_txt::kV20_, abrir, fichero); }
void LeerTxtV24(TAbrir& abrir, const std::string& fichero) { lectura_txt::Leer(lectura_txt::kV24_, abrir, fichero); }
