#include "app/project/abrir.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "common/xml/aviso_fichero.h"
#include "app/model/creible.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"
#include "app/project/cifras_leidas.h"
#include "app/project/error_lectura.h"
#include "app/project/lector_edificio.h"
#include "app/project/lector_txt_estado.h"
#include "app/project/lectura.h"
#include "app/project/operaciones_ventana.h"
#include "app/project/reinicios.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"
#include "platform/rtl/host_reenvio.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/filtros.h"

namespace {

constexpr const char* kRaiz = "DatosEnergeticosDelEdificio";
constexpr std::array<const char*, 6> kMejoras = {"", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};

LectoresAnteriores& Lectores() {
  static LectoresAnteriores lectores;
  return lectores;
}

// Position of the last folder separator of a full name (either kind).
std::size_t UltimoSeparador(const std::string& s) { return s.find_last_of("/\\"); }

// The extension of the file name with its dot, as written; empty without one.
std::string Extension(const std::string& fichero) {
  const std::size_t sep = UltimoSeparador(fichero);
  const std::size_t punto = fichero.rfind('.');
  if (punto == std::string::npos || (sep != std::string::npos && punto < sep)) return {};
  return fichero.substr(punto);
}

bool EsXML(const std::string& fichero) { return rtl::EqualsIgnoreCase(Extension(fichero), ".xml"); }

bool SePuedeLeer(const std::string& fichero) { return MotivoFicheroIlegible(fichero).empty(); }

// Readers of the old text files by the version line (the second line of a
// file that starts with "*[S] Version").
enum class LectorTexto { Ninguno, Antiguo, V20, V24 };
struct VersionTexto {
  LectorTexto lector;
  bool companero;  // the companion file is looked for
};

std::optional<VersionTexto> BuscarVersionTexto(const std::string& v) {
  auto es = [&](std::initializer_list<const char*> l) {
    for (const char* t : l)
      if (v == t) return true;
    return false;
  };
  if (es({"VORDA_v2.1", "VORDA v_2.1"})) return VersionTexto{LectorTexto::Ninguno, true};
  if (es({"VORDA v_2.2"})) return VersionTexto{LectorTexto::Antiguo, true};
  if (es({"VORDA v2.0", "VORDA v2.2", "VORDA v2.3"})) return VersionTexto{LectorTexto::V20, true};
  if (es({"VORDA v2.4", "VORDA v2.5", "VORDA v2.6", "VORDA v2.7", "VORDA v4.0", "VORDA v4.1", "VORDA v4.2"}))
    return VersionTexto{LectorTexto::V24, true};
  if (es({"VORDA v5.0", "VORDA v5.01", "VORDA v5.02", "VORDA v5.03", "VORDA v5.04", "VORDA v5.05", "VORDA v5.06",
          "VORDA v5.07", "VORDA v5.08", "VORDA v5.09", "VORDA v5.10", "VORDA v5.11", "VORDA v6.01", "VORDA v6.1"}))
    return VersionTexto{LectorTexto::V24, false};
  return std::nullopt;
}

// The first two lines of a text file (line ends of any kind), as UTF-8.
std::optional<std::array<std::string, 2>> PrimerasLineas(const std::string& fichero) {
  const std::optional<std::string> contenido = rtl::LeerFichero(fichero);
  if (!contenido) return std::nullopt;
  std::array<std::string, 2> lineas;
  std::size_t inicio = 0;
  for (std::string& linea : lineas) {
    if (inicio > contenido->size()) break;
    std::size_t fin = contenido->find('\n', inicio);
    if (fin == std::string::npos) fin = contenido->size();
    std::string l = contenido->substr(inicio, fin - inicio);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linea = rtl::ToUtf8Guess(l);
    inicio = fin + 1;
  }
  return lineas;
}

// The messages about bad values that the readers show while one file is read
// (the validation of a number, a value outside its range): kept, named by the
// element, and shown as one message when the open is over. Every other
// message and question goes to the host as it comes.
class AvisosDeApertura : public rtl::HostReenvio {
 public:
  explicit AvisosDeApertura(rtl::Host& siguiente) : rtl::HostReenvio(siguiente) {}

  rtl::Respuesta Mensaje(std::string_view texto, std::string_view titulo, rtl::Botones botones,
                         rtl::Icono icono) override {
    if (botones == rtl::Botones::Ok && titulo.substr(0, std::strlen(lectura::kTituloValorNoValido)) ==
                                           lectura::kTituloValorNoValido) {
      const bool primera = titulo.substr(0, std::strlen(lectura::kTituloCalificacion)) == lectura::kTituloCalificacion;
      std::string linea = lectura::EdificioEnLectura();
      linea += linea.empty() ? "" : ", ";
      linea += lectura::UltimoElementoLeido();
      linea += lectura::UltimoElementoLeido().empty() ? "" : ": ";
      linea += texto;
      // A value read twice in a row is named once. What changes what a
      // building is rated on (its base, its place, its certificate type)
      // goes before every other line, so that no «… y N más» hides it.
      std::vector<std::string>& lineas = primera ? primeras_ : avisos_;
      if (lineas.empty() || lineas.back() != linea) {
        lineas.push_back(std::move(linea));
        calificacion_ += primera;
      }
      return rtl::Respuesta::Ok;
    }
    return Siguiente().Mensaje(texto, titulo, botones, icono);
  }

  // The one message of the open: every line on how a building was read,
  // then the first values named and how many more.
  // `pie`, a line on the file as a whole, closes it; alone, it is a box of
  // its own.
  void Mostrar(const std::string& fichero, const std::string& pie) {
    Unir();
    if (avisos_.empty()) {
      if (!pie.empty()) Siguiente().Mensaje(pie, "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
      return;
    }
    const auto cuantos = [](std::size_t n, const char* uno, const char* varios) {
      return n == 1 ? std::string(uno) : rtl::FormatDecimals(static_cast<long double>(n), 0) + varios;
    };
    // The lines on how a building was read are not invalid values: said apart.
    const std::size_t valores = avisos_.size() - calificacion_;
    std::string partes;
    if (calificacion_ > 0)
      partes = cuantos(calificacion_, "una nota", " notas") +
               " sobre la base, el lugar o el tipo de certificado de sus edificios";
    if (valores > 0)
      partes += (partes.empty() ? "" : " y ") +
                cuantos(valores, "un valor que no es válido", " valores que no son válidos");
    // Every line on how a building was read, however many; of the values
    // taken, the first few.
    constexpr std::size_t kNombrados = 5;
    const std::size_t mostrados = calificacion_ + std::min(valores, kNombrados);
    std::string texto = "El fichero «" + fichero + "» tiene " + partes + "; cada línea dice qué se ha tomado:";
    for (std::size_t i = 0; i < mostrados; ++i) texto += "\n- " + avisos_[i];
    if (avisos_.size() > mostrados)
      texto += "\n… y " + rtl::FormatDecimals(static_cast<long double>(avisos_.size() - mostrados), 0) + " más.";
    if (!pie.empty()) texto += "\n\n" + pie;
    Siguiente().Mensaje(texto, "Valor incorrecto", rtl::Botones::Ok, rtl::Icono::Aviso);
  }

  const std::vector<std::string>& Lineas() {
    Unir();
    return avisos_;
  }

 private:
  // The lines that go first, before the others.
  void Unir() {
    avisos_.insert(avisos_.begin(), primeras_.begin(), primeras_.end());
    primeras_.clear();
  }

  std::vector<std::string> primeras_, avisos_;
  std::size_t calificacion_ = 0;  // how many of them say how a building was read
};

// A building as the building lists name it.
std::string NombreMostrado(const std::string& slot) { return slot == "Viejo" ? "Base" : slot; }

// The values of a place the windows show, as they show them.
struct LugarMostrado {
  Localizacion l;
  std::string codigoPostal;
  bool caja = false;
};
LugarMostrado LugarDe(const Edificio& e) {
  return {e.GetLocalizacion(), e.GetDatosGenerales().CodigoPostal, e.ZonaModificada()};
}

// Where two places differ: the leaf, the label and the value in each.
struct Diferencia {
  const char* hoja;
  const char* rotulo;
  std::string en, otro;
};
std::vector<Diferencia> Diferencias(const LugarMostrado& x, const LugarMostrado& y) {
  const auto entre = [](const std::string& t) { return t.empty() ? std::string("(vacío)") : creible::Entre(t); };
  const auto presion = [](int pt) {
    return pt == 101325 ? std::string("«Presión total 101325 Pa»")
                        : "«Función de la altura» (" + creible::Texto(pt, 0) + " Pa)";
  };
  const auto caja = [](bool marcada) { return std::string(marcada ? "marcada" : "sin marcar"); };
  const Localizacion& a = x.l;
  const Localizacion& b = y.l;
  const Diferencia valores[] = {
      {"Provincia", "Provincia", entre(a.Provincia), entre(b.Provincia)},
      {"Municipio", "Municipio", entre(a.Municipio), entre(b.Municipio)},
      {"CodigoPostal", "CP", entre(x.codigoPostal), entre(y.codigoPostal)},
      {"asnm", "a.s.n.m. (m)", creible::Texto(a.asnm, 0), creible::Texto(b.asnm, 0)},
      {"Pt", "la presión", presion(a.Pt), presion(b.Pt)},
      {"Cambio_zona_temperatura", "«Modificar Zona climática»", caja(x.caja), caja(y.caja)},
      {"ZonaClimatica", "Zona climática", entre(a.ZonaClimatica), entre(b.ZonaClimatica)},
      {"zona_radiante", "Zona radiación", entre(a.zona_radiante), entre(b.zona_radiante)},
  };
  std::vector<Diferencia> v;
  for (const Diferencia& d : valores)
    if (d.en != d.otro) v.push_back(d);
  return v;
}

// What a building shares with the bases it is most like: «el uso y los
// espacios de «Mejora_1» y de «Mejora_3»», each kind of likeness once.
std::string Rasgos(const std::vector<GestorEdifActivo::BaseParecida>& parecidos) {
  std::vector<std::pair<std::string, std::vector<std::string>>> grupos;
  for (const GestorEdifActivo::BaseParecida& p : parecidos) {
    const std::string que = p.parecido.uso && p.parecido.espacios ? "el uso y los espacios"
                            : p.parecido.uso                       ? "el uso"
                                                                   : "los espacios";
    auto g = std::find_if(grupos.begin(), grupos.end(), [&](const auto& x) { return x.first == que; });
    if (g == grupos.end()) g = grupos.insert(grupos.end(), {que, {}});
    g->second.push_back("«" + NombreMostrado(p.base) + "»");
  }
  std::string t;
  for (std::size_t i = 0; i < grupos.size(); ++i) {
    t += i == 0 ? "" : " y ";
    t += grupos[i].first;
    for (std::size_t j = 0; j < grupos[i].second.size(); ++j)
      t += (j == 0 ? " de " : " y de ") + grupos[i].second[j];
  }
  return t;
}

// What a file that names no base for a building said by the building
// itself: one line for each building read otherwise than as a variant of
// the file's base, or where nothing told which base it was copied from, under
// the first leaf where it stands elsewhere than the file's base.
void NombrarLeidosSinBase(const std::vector<GestorEdifActivo::LeidoSinBase>& leidos, const std::string& base,
                          const GestorEdifActivo& g) {
  using Como = GestorEdifActivo::LeidoSinBase::Como;
  const Edificio* delFichero = g.GetEdificio(base);
  for (const GestorEdifActivo::LeidoSinBase& l : leidos) {
    const Edificio* e = g.GetEdificio(l.edificio);
    if (e == nullptr || delFichero == nullptr) continue;
    const std::vector<Diferencia> d = Diferencias(LugarDe(*e), LugarDe(*delFichero));
    std::string lista;
    for (const Diferencia& v : d)
      lista += std::string(lista.empty() ? "" : ", ") + v.rotulo + " " + v.en + " (su base, " + v.otro + ")";
    const lectura::EdificioLeido leido(l.edificio);
    std::string dicho = "el fichero no dice de qué edificio es variante";
    if (!d.empty()) dicho += ", y no está donde su edificio base «" + NombreMostrado(base) + "» (" + lista + ")";
    const std::string rasgos = Rasgos(l.parecidos);
    switch (l.como) {
      case Como::PorSuParecido: dicho += "; tiene " + rasgos + ": "; break;
      case Como::ParecidoEnOtroLugar:
        dicho += "; tiene " + rasgos + (l.parecidos.size() > 1 ? ", que están" : ", que está") +
                 " en otro lugar, y una variante se califica donde su base: ";
        break;
      case Como::PorSuLugar:
        dicho += l.parecidos.empty() ? "; ni su uso ni sus espacios son los de ningún edificio base anterior, y por su "
                                       "lugar "
                                     : "; tiene " + rasgos + " por igual, y por su lugar ";
        break;
    }
    const std::string como = l.base == l.edificio
                                  ? std::string("se lee como un edificio añadido, que se califica donde está, frente a "
                                                "su propia referencia")
                                  : "se lee como variante de «" + NombreMostrado(l.base) +
                                        "», que está en su mismo lugar, y se califica frente a la referencia de ese "
                                        "edificio";
    lectura::AnotarCalificacion(d.empty() ? "EdificioBase" : d.front().hoja, dicho + como);
  }
}

// A variant stands where its base stands: one whose file put it elsewhere
// takes its base's place, and a line says which of its values it took.
void NombrarLugaresTomados(const std::vector<GestorEdifActivo::LugarTomado>& tomados, const GestorEdifActivo& g) {
  for (const GestorEdifActivo::LugarTomado& t : tomados) {
    const Edificio* e = g.GetEdificio(t.variante);
    if (e == nullptr) continue;
    const std::vector<Diferencia> d = Diferencias(LugarDe(*e), {t.antes, t.codigoPostalAntes, t.zonaModificadaAntes});
    if (d.empty()) continue;
    std::string lista;
    for (const Diferencia& v : d)
      lista += std::string(lista.empty() ? "" : ", ") + v.rotulo + " " + v.en + " (tenía " + v.otro + ")";
    const lectura::EdificioLeido leido(t.variante);
    lectura::AnotarCalificacion(d.front().hoja, "no está donde su edificio base «" + NombreMostrado(t.base) +
                                                    "», y una variante se calcula donde su base: se toma " + lista);
  }
}

std::string FormatoNoLegible(const std::string& que) {
  return que + ". Esta versión del programa todavía no puede leer ese formato.";
}

}  // namespace

// ---------------------------------------------------------------------------
// The project an open reads into, and how it is put back.
// ---------------------------------------------------------------------------

// Mode "Nuevo": a fresh holder with one default "Viejo" takes the main
// window's place while the file is read (the routines that work on the active
// building see the building being read); the open project waits aside and
// comes back when the read fails. Mode "Anadir": the new buildings go into
// free variant slots of the open project and are deleted again on failure,
// with the building that was active made active again.
class TAbrir::Transaccion {
 public:
  Transaccion(VentanaPrincipal& ventana, bool nuevo) : ventana_(ventana), nuevo_(nuevo) {
    if (nuevo_) {
      auto fresco = std::make_unique<GestorEdifActivo>();
      fresco->Reiniciar();
      anterior_ = std::move(ventana_.Gestor);
      ventana_.Gestor = std::move(fresco);
      // The file's base is read into "Viejo".
      leidos_.push_back("Viejo");
      bases_.push_back(0);
    } else {
      activoAnterior_ = ventana_.Gestor->NombreActivo();
    }
  }
  ~Transaccion() { Deshacer(); }
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;

  bool Nuevo() const { return nuevo_; }

  void CrearMejora(int numero) {
    if (numero < 1 || numero > 5) throw ErrorLectura("El nº total de edificios sería mayor de 6.");
    GestorEdifActivo& g = *ventana_.Gestor;
    const std::string nombre = kMejoras[static_cast<std::size_t>(numero)];
    // Added buildings only ever go into free slots, so nothing of the open
    // project is replaced.
    if (g.GetEdificio(nombre)) throw ErrorLectura("El hueco de edificio " + nombre + " ya está ocupado.");
    g.CrearMejora(nombre);
    // What an add brings is rated against its own reference.
    if (!nuevo_) g.activo->MarcarAnadido(true);
    creados_.push_back(nombre);
    leidos_.push_back(nombre);
    bases_.push_back(0);
  }

  // What the file keeps of the origin of the building last read (as
  // GestorEdifActivo::BaseEnFichero, positions of the file; 0, none named,
  // until it is given).
  void BaseLeida(int base) {
    if (!bases_.empty()) bases_.back() = base;
  }

  // The file's buildings keep their relations, and each its place: added,
  // its base is an added base, its variants are variants of it, and an
  // added base it holds is one. A building the file names no base for is
  // read under the one it was copied from; what was read otherwise than as
  // the file's base's variant, or where nothing told, is named.
  void Enlazar() {
    if (leidos_.empty()) return;
    NombrarLeidosSinBase(ventana_.Gestor->EnlazarLeidos(leidos_, bases_, !nuevo_), leidos_.front(),
                         *ventana_.Gestor);
  }

  void Confirmar() {
    terminada_ = true;
    anterior_.reset();
  }

  // One certificate date for the project: the added buildings take the one
  // the open project's base building holds (an edited date is already there).
  void TomarFechaDelProyecto() {
    GestorEdifActivo& g = *ventana_.Gestor;
    const Edificio* base = g.GetEdificio("Viejo");
    if (!base) return;
    const std::optional<rtl::Fecha> fecha = rtl::ParseFecha(base->GetDatosGenerales().Fecha);
    if (!fecha) return;
    for (const std::string& nombre : creados_)
      if (Edificio* e = g.GetEdificio(nombre)) {
        DatosGenerales d = e->GetDatosGenerales();
        d.Fecha = rtl::FormatFecha(*fecha);
        e->SetDatosGenerales(d);
      }
  }

  void Deshacer() {
    if (terminada_) return;
    terminada_ = true;
    if (nuevo_) {
      ventana_.Gestor = std::move(anterior_);
      return;
    }
    GestorEdifActivo& g = *ventana_.Gestor;
    for (auto it = creados_.rbegin(); it != creados_.rend(); ++it) g.EliminarEdificio(*it);
    if (!activoAnterior_.empty()) g.ActivarEdificio(activoAnterior_);
  }

 private:
  VentanaPrincipal& ventana_;
  bool nuevo_;
  bool terminada_ = false;
  std::unique_ptr<GestorEdifActivo> anterior_;
  std::string activoAnterior_;
  std::vector<std::string> creados_;
  // Every building read, in the file's order (the file's base first), and
  // what the file keeps of its base.
  std::vector<std::string> leidos_;
  std::vector<int> bases_;
};

// ---------------------------------------------------------------------------
// TAbrir
// ---------------------------------------------------------------------------

TAbrir::TAbrir(OperacionesVentanaPrincipal* operaciones) : operaciones_(operaciones) {
  if (!operaciones_) {
    operacionesPropias_ = std::make_unique<OperacionesVentanaPrincipal>();
    operaciones_ = operacionesPropias_.get();
  }
}

TAbrir::~TAbrir() = default;

void TAbrir::Pendiente(std::function<void(VentanaPrincipal&)> cambio) { pendientes_.push_back(std::move(cambio)); }

bool TAbrir::Anadiendo() const { return transaccion_ != nullptr && !transaccion_->Nuevo(); }

void TAbrir::PendienteDelProyecto(std::function<void(VentanaPrincipal&)> cambio) {
  if (!Anadiendo()) Pendiente(std::move(cambio));
}

void TAbrir::ReferenciasCatastralesDelProyecto(std::string registro, std::vector<ReferenciaCatastral> filas) {
  if (!Anadiendo()) referencias_ = ReferenciasPendientes{std::move(registro), std::move(filas)};
}

void TAbrir::MostrarReferencias(VentanaPrincipal& v, const ReferenciasPendientes& r) {
  v.PonerTexto("CBCatastro", r.registro);
  for (int fila = 1; fila < v.Filas("SGCatastro"); ++fila)
    for (int columna = 0; columna < 3; ++columna) v.PonerCelda("SGCatastro", columna, fila, "");
  v.PonerFilas("SGCatastro", std::max(2, static_cast<int>(r.filas.size()) + 1));
  for (std::size_t i = 0; i < r.filas.size(); ++i) {
    const int fila = static_cast<int>(i) + 1;
    v.PonerCelda("SGCatastro", 0, fila, r.filas[i].parcela);
    v.PonerCelda("SGCatastro", 1, fila, r.filas[i].inmueble);
    v.PonerCelda("SGCatastro", 2, fila, r.filas[i].parte);
  }
  v.PonerTexto("EValor", v.Celda("SGCatastro", 0, 1));
  Operaciones().SituarEValor();
}

void TAbrir::AplicarCambiosPendientes() {
  std::vector<std::function<void(VentanaPrincipal&)>> cambios;
  cambios.swap(pendientes_);
  std::optional<ReferenciasPendientes> referencias;
  referencias.swap(referencias_);
  if (!Form1) return;
  VentanaPrincipal& f = *Form1;
  // What the file set is the building's already: no handler stores it again,
  // nor the window's previous values into the building read.
  f.ComoRelleno([&] {
    for (auto& c : cambios) c(f);
    if (referencias) MostrarReferencias(f, *referencias);
  });
  if (ImagenPendiente.tocada) {
    f.Imagen = std::move(ImagenPendiente.texto);
    f.ImagenPixeles = std::move(ImagenPendiente.pixeles);
  }
  if (PlanoPendiente.tocada) {
    f.Plano = std::move(PlanoPendiente.texto);
    f.PlanoPixeles = std::move(PlanoPendiente.pixeles);
  }
  ImagenPendiente = ImagenLeida{};
  PlanoPendiente = ImagenLeida{};
}

void TAbrir::DescartarCambiosPendientes() {
  pendientes_.clear();
  referencias_.reset();
  ImagenPendiente = ImagenLeida{};
  PlanoPendiente = ImagenLeida{};
}

Edificio& TAbrir::Activo() {
  if (!Form1 || !Form1->Gestor || !Form1->Gestor->activo) throw ErrorLectura("No hay ningún edificio activo.");
  return *Form1->Gestor->activo;
}

void TAbrir::CrearYActivarMejora(int numero) {
  if (!transaccion_) throw ErrorLectura("No hay ninguna apertura en curso.");
  transaccion_->CrearMejora(numero);
}

void TAbrir::SinCompanero() {
  Pendiente([](VentanaPrincipal& f) {
    f.PonerVisible("RGEdificio", false);
    f.PonerIndice("RGEdificio", 0);
    f.PonerHabilitado("SBDuplicar", true);
    f.PonerHabilitado("SBBorrar", false);
    f.PonerVisible("TSComparacion", false);
  });
}

void TAbrir::ActivarCompanero(const std::string& companero, bool nuevo, int antes, const Localizacion& L) {
  CrearYActivarMejora(nuevo ? 1 : antes + 1);
  Activo().SetLocalizacion(L);
  Activo().AsegurarCalculo();
  Pendiente([companero, nuevo](VentanaPrincipal& f) {
    f.PonerHabilitado("SBDuplicar", false);
    f.PonerHabilitado("SBBorrar", true);
    f.PonerVisible("TSComparacion", true);
    f.PonerVisible("RGEdificio", true);
    if (nuevo) f.PonerIndice("RGEdificio", 1);
  });
  PendienteDelProyecto([companero](VentanaPrincipal& f) { f.PonerTexto("Caption", companero); });
}

void TAbrir::FormCreate() {
  VentanaPrincipal* f = Form1;
  if (!f) return;
  abierto_ = false;
  const bool anadir = f->ModoApertura == "Anadir";
  PlanoFijado = ImagenFijada = anadir ? 1 : 0;

  rtl::DialogoFichero d;
  d.titulo = "Abrir";
  d.filtro = rtl::kFiltroProyectoOTexto;
  d.carpetaInicial = f->UltimaCarpeta;
  d.nombreInicial = f->NombreFichero;
  const std::string fichero = rtl::host().ElegirFicheroAbrir(d);
  if (fichero.empty()) return;

  const std::string modo = anadir ? "Anadir" : "Nuevo";
  const std::string extension = Extension(fichero);
  // Checked before the extension, so that a folder is named as one whatever
  // its name.
  if (!SePuedeAbrir(fichero)) return;
  if (rtl::EqualsIgnoreCase(extension, ".xml")) {
    AbrirLegible(fichero, modo);
  } else if (rtl::EqualsIgnoreCase(extension, ".txt")) {
    // The notice about earlier versions only for a file that is one: any
    // other text file gets one box that names it.
    if (ProyectoDeTexto(fichero)) {
      rtl::host().Mensaje(
          "Está leyendo un fichero de anteriores versiones. Debe comprobar los datos del certificador, la "
          "localidad en la que se situa el edificio y el valor de litros día consumido de ACS",
          "AVISO", rtl::Botones::Ok);
      AbrirLegible(fichero, modo);
    }
  } else {
    rtl::host().Mensaje("El fichero «" + fichero + "» no es un proyecto: se abren ficheros .xml y .txt.",
                        "No se abre ningún fichero nuevo", rtl::Botones::Ok, rtl::Icono::Aviso);
  }

  // The folder and name are kept for the next dialog (and the save) only
  // when the file became the project: added buildings leave the project's.
  if (abierto_ && !anadir && Form1 == f) {
    const std::size_t sep = UltimoSeparador(fichero);
    f->UltimaCarpeta = sep == std::string::npos ? std::string() : fichero.substr(0, sep);
    f->NombreFichero = fichero;
  }
}

bool TAbrir::SePuedeAbrir(const std::string& fichero) {
  const std::string motivo = MotivoFicheroIlegible(fichero);
  if (motivo.empty()) return true;
  rtl::host().Mensaje(TextoProyectoIlegible(fichero, motivo), "No se abre ningún fichero nuevo", rtl::Botones::Ok,
                      rtl::Icono::Error);
  return false;
}

void TAbrir::AbrirProyecto(const std::string& fichero, const std::string& modo) {
  abierto_ = false;
  if (SePuedeAbrir(fichero)) AbrirLegible(fichero, modo);
}

void TAbrir::AbrirLegible(const std::string& fichero, const std::string& modo) {
  abierto_ = false;
  numEdificios_ = Form1 && Form1->Gestor ? Form1->Gestor->NumEdificios() : 0;
  if (EsXML(fichero))
    RutaXML(fichero, modo);
  else
    RutaTexto(fichero, modo);
}

void TAbrir::AvisarTipoDesconocido(std::string que) { tiposDesconocidos_.push_back(std::move(que)); }

namespace {

// One message of an open that names things of the file, one line each:
// "El fichero «F» tiene <uno | varios> <que>:" the lines, then `cierre`.
void MostrarNombrados(std::vector<std::string>& nombrados, const std::string& fichero, const char* uno,
                      const char* varios, const char* que, const char* cierre, const char* titulo) {
  if (nombrados.empty()) return;
  std::string texto =
      "El fichero «" + fichero + "» tiene " + (nombrados.size() == 1 ? uno : varios) + " " + que + ":";
  for (const std::string& t : nombrados) texto += "\n- " + t;
  texto += "\n";
  texto += cierre;
  nombrados.clear();
  rtl::host().Mensaje(texto, titulo, rtl::Botones::Ok, rtl::Icono::Aviso);
}

}  // namespace

void TAbrir::MostrarTiposDesconocidos(const std::string& fichero) {
  MostrarNombrados(tiposDesconocidos_, fichero, "un generador de un tipo", "generadores de tipos",
                   "que el programa no conoce",
                   "Sin un tipo conocido el generador no tiene curva de rendimiento y no aporta energía: elija su "
                   "tipo en la ventana de sistemas antes de calcular.",
                   "Valor incorrecto");
}

void TAbrir::AvisarEsquemaNoProducible(std::string que) { esquemasNoProducibles_.push_back(std::move(que)); }

void TAbrir::MostrarEsquemasNoProducibles(const std::string& fichero) {
  MostrarNombrados(esquemasNoProducibles_, fichero, "una instalación de ACS", "instalaciones de ACS",
                   "que la ventana de sistemas no crea y que el programa no puede calcular",
                   "Corríjalas en la ventana de sistemas: la certificación no se calcula con ellas.", "AVISO");
}

bool TAbrir::Abrir(const std::string& fichero, const std::string& modo, const std::function<void()>& lectura) {
  VentanaPrincipal* f = Form1;
  if (!f || !f->Gestor) return false;
  const unsigned char planoAntes = PlanoFijado, imagenAntes = ImagenFijada;
  // Making the buildings' calculation objects clears the main window's
  // once-per-run warning: a failed open leaves it as it was.
  const bool avisoAntes = f->AvisoEstancamientoDado;
  DescartarCambiosPendientes();
  // A file that becomes the project brings its own pictures or none, in any
  // format: a reader that finds one replaces the empty one set here.
  if (modo != "Anadir") ImagenPendiente.tocada = PlanoPendiente.tocada = true;

  std::string error;
  bool hecho = false;
  anotados_.clear();
  tiposDesconocidos_.clear();
  esquemasNoProducibles_.clear();
  cifrasDeOtroCalculo_ = false;
  AvisosDeApertura avisos(rtl::host());
  {
    rtl::HostActual actual(avisos);
    Transaccion t(*f, modo != "Anadir");
    transaccion_ = &t;
    try {
      if (t.Nuevo()) {
        Operaciones().ReiniciarEstudioModificaciones(Activo());
        // Nothing of the project open before: the grid of a new project
        // until the file gives its own (a text project keeps none).
        ReferenciasCatastralesDelProyecto("DGC", {{"", "", "Completo"}});
      }
      lectura();
      t.Enlazar();
      if (!t.Nuevo()) t.TomarFechaDelProyecto();
      t.Confirmar();
      hecho = true;
    } catch (const AperturaCancelada&) {
    } catch (const ErrorLectura& e) {
      error = e.what();
    } catch (const std::exception& e) {
      error = std::string("Error inesperado: ") + e.what();
    }
    // On failure the project is put back before anything is shown.
    t.Deshacer();
    transaccion_ = nullptr;
  }

  numEdificios_ = f->Gestor->NumEdificios();
  if (hecho) {
    AplicarCambiosPendientes();
    {
      // After the window took what the file set (a reader's pressure, the
      // zone its tables give): the variants then take their bases' place.
      rtl::HostActual actual(avisos);
      NombrarLugaresTomados(f->Gestor->LlevarLugaresAVariantes(), *f->Gestor);
    }
    abierto_ = true;
    anotados_ = avisos.Lineas();
    // The figures a file held stand for a run of its buildings as the file
    // has them: an open that named anything (a value taken otherwise, a
    // building read under another base or at another place) keeps none.
    if (modo != "Anadir" && !(anotados_.empty() && tiposDesconocidos_.empty() && esquemasNoProducibles_.empty()))
      for (const char* n : GestorEdifActivo::NombresEdificios)
        if (Edificio* e = f->Gestor->GetEdificio(n)) e->GuardarCifrasLeidas(nullptr);
    // The figures of another calculation: said once, in the open's box.
    avisos.Mostrar(fichero, cifrasDeOtroCalculo_ ? lectura::TextoCifrasDeOtroCalculo(fichero) : std::string());
    MostrarTiposDesconocidos(fichero);
    MostrarEsquemasNoProducibles(fichero);
    return true;
  }
  DescartarCambiosPendientes();
  PlanoFijado = planoAntes;
  ImagenFijada = imagenAntes;
  f->AvisoEstancamientoDado = avisoAntes;
  if (!error.empty())
    rtl::host().Mensaje(
        "No se ha podido abrir el fichero «" + fichero + "».\n" + error + "\nEl proyecto abierto no se ha modificado.",
        "Error al abrir el proyecto", rtl::Botones::Ok, rtl::Icono::Error);
  return false;
}

// --- XML route --------------------------------------------------------------

void TAbrir::RutaXML(const std::string& fichero, const std::string& modo) {
  XMLResults resultado;
  XMLNode raiz = XMLNode::openFileHelper(fichero.c_str(), kRaiz, &resultado);
  if (raiz.isEmpty()) {
    rtl::host().Mensaje(TextoErrorFicheroXML(ClaseFicheroXML::Proyecto, fichero, kRaiz, resultado),
                        XML_PARSING_ERROR_CAPTION,
                        rtl::Botones::Ok, rtl::Icono::Error);
    return;
  }
  XMLNode vorda = raiz.getChildNode("DatosPersonalizados").getChildNode("Vorda");
  const char* mesmin = vorda.getChildNode("Datos_Geograficos").getChildNode("mesmin").getAttribute("name");
  const char* v = vorda.getChildNode("Version").getAttribute("name");
  const std::string version = v ? v : "";
  // A file without buildings is refused by the current reader, whose message says so.
  const bool sinEdificios = raiz.getChildNode("DatosPersonalizados").nChildNode() == 0;
  if (sinEdificios || mesmin != nullptr || version == "VORDA 2026.09.30" || version == "VORDAPLUS v6.2")
    Abrir(fichero, modo, [&] { LeerEdificiosActuales(raiz, fichero, modo); });
  else if (version.empty() && vorda.getChildNode("Datos_Geograficos").isEmpty())
    // Neither the version of a current file nor the location section of an
    // earlier one: nothing says how the building is written.
    Abrir(fichero, modo, [] {
      throw ErrorLectura(
          "El edificio del fichero no tiene el elemento «Version», que dice con qué versión del programa se "
          "escribió, ni la sección «Datos_Geograficos» de las versiones anteriores: no se sabe cómo leerlo.");
    });
  else
    Abrir(fichero, modo, [&] { LeerXMLAnterior(fichero, modo, version); });
}

int TAbrir::AbrirXMLEdificios(XMLNode raiz, const std::string& fichero, const std::string& modo) {
  abierto_ = false;
  if (transaccion_) return LeerEdificiosActuales(raiz, fichero, modo);
  Abrir(fichero, modo, [&] { LeerEdificiosActuales(raiz, fichero, modo); });
  return numEdificios_;
}

int TAbrir::LeerEdificiosActuales(XMLNode raiz, const std::string& fichero, const std::string& modo) {
  GestorEdifActivo& g = *Form1->Gestor;
  const bool nuevo = modo != "Anadir";
  XMLNode datos = raiz.getChildNode("DatosPersonalizados");
  const int n = datos.nChildNode();
  const int a = g.NumEdificios();
  if ((nuevo ? n : a + n) > GestorEdifActivo::MaxEdificios) {
    rtl::host().Mensaje("El nº total de edificios sería mayor de 6", "No se abre ningún fichero nuevo",
                        rtl::Botones::Ok);
    throw AperturaCancelada();
  }
  if (n == 0) throw ErrorLectura("El fichero no contiene ningún edificio (DatosPersonalizados está vacío o falta).");
  // Added buildings bring no figures; a file that becomes the project keeps
  // only this calculation's.
  if (nuevo) cifrasDeOtroCalculo_ = lectura::CifrasDeOtroCalculo(raiz);

  // Every building of the file is of the version this reader takes, the
  // second as the first (the route was chosen by the first).
  for (int k = 1; k < n; ++k) {
    XMLNode vorda = datos.getChildNode(k);
    const char* v = vorda.getChildNode("Version").getAttribute("name");
    const std::string version = v ? v : "";
    if (version == "VORDA 2026.09.30" || version == "VORDAPLUS v6.2") continue;
    throw ErrorLectura("El edificio nº " + std::to_string(k + 1) + " del fichero " +
                       (v == nullptr ? std::string("no tiene el elemento «Version», que dice con qué versión del "
                                                   "programa se escribió")
                                     : "dice ser de la versión «" + creible::Cita(version) +
                                           "» (elemento «Version»), que no es la de este programa («VORDA "
                                           "2026.09.30») ni la del primer edificio") +
                       ": no se sabe cómo leerlo.");
  }
  std::vector<std::string> nombres;
  std::vector<int> bases;
  for (int k = 0; k < n; ++k) {
    if (nuevo && k == 0)
      g.ActivarEdificio("Viejo");
    else
      CrearYActivarMejora(nuevo ? k : a + k);
    const lectura::EdificioLeido leido(n > 1 ? g.NombreActivo() : std::string());
    LeerXMLEdificio(*this, datos.getChildNode(k), raiz);
    // The relations the file keeps (its base's mark is never read): given
    // once every building is read.
    nombres.push_back(g.NombreActivo());
    bases.push_back(k == 0 ? 0 : lectura::BaseDelEdificio(datos.getChildNode(k), k, n));
    if (transaccion_) transaccion_->BaseLeida(bases.back());
    lectura::ComprobarSeccionesDelFichero(datos.getChildNode(k));
    lectura::AnotarValoresFueraDeRango(Activo());
    Activo().AsegurarCalculo();
  }
  for (int k = 1; k < n; ++k) {
    const int b = bases[static_cast<std::size_t>(k)];
    if (b > 0 && bases[static_cast<std::size_t>(b)] != GestorEdifActivo::kBaseAnadida) {
      const lectura::EdificioLeido leido(nombres[static_cast<std::size_t>(k)]);
      lectura::AnotarCalificacion(
          "EdificioBase", "«" + std::string(GestorEdifActivo::NombresEdificios[static_cast<std::size_t>(b + 1)]) +
                              "» no es un edificio añadido del fichero: no se toma como su base, y el edificio se lee "
                              "por su lugar");
    }
  }
  const int c = nuevo ? n : a + n;
  FijarBotonesEdificios(c);
  PendienteDelProyecto([fichero](VentanaPrincipal& f) { f.PonerTexto("Caption", fichero); });
  return c;
}

void TAbrir::FijarBotonesEdificios(int c) {
  Pendiente([c](VentanaPrincipal& f) {
    f.PonerVisible("RGEdificio", c > 1);
    f.PonerHabilitado("SBBorrar", c > 1);
    f.PonerVisible("TSComparacion", c > 1);
    f.PonerHabilitado("SBDuplicar", c != GestorEdifActivo::MaxEdificios);
  });
}

// --- Earlier formats ----------------------------------------------------------

bool TAbrir::LimiteAnteriores(const std::string& modo, bool hayCompanero) {
  const int m = hayCompanero ? 1 : 0;
  const int total = modo == "Anadir" ? Form1->Gestor->NumEdificios() + 1 + m : 1 + m;
  if (total <= GestorEdifActivo::MaxEdificios) return true;
  rtl::host().Mensaje("El nº total de edificios sería mayor de 6", "No se abre ningún fichero nuevo", rtl::Botones::Ok);
  return false;
}

void TAbrir::LeerXMLAnterior(const std::string& fichero, const std::string& modo, const std::string& version) {
  const bool nuevo = modo != "Anadir";
  const int a = Form1->Gestor->NumEdificios();
  if (!LimiteAnteriores(modo, ExisteMejorasXML(fichero))) throw AperturaCancelada();
  const auto lector = LectoresAnterioresInstalados().LeerXMLAntiguo;
  if (!lector)
    throw ErrorLectura(FormatoNoLegible("Es un proyecto XML de una versión anterior" +
                                        (version.empty() ? std::string() : " («" + creible::Cita(version) + "»)")));

  auto leer = [&](const std::string& nombre) {
    Edificio& e = Activo();
    ReiniciarConstruccion(e);
    ReiniciarVentilacion(e);
    ReiniciarObstaculosRemotos(e);
    ReiniciarDatosGenerales(e);
    const lectura::EdificioLeido enLectura(ExisteMejorasXML(fichero) ? Form1->Gestor->NombreActivo() : std::string());
    lector(*this, nombre);
    lectura::AnotarUDeLasCapas(e);
    lectura::AnotarValoresFueraDeRango(e);
    Edificio* leido = &e;
    const Localizacion L = e.GetLocalizacion();
    // Added, a building whose file chose its zone keeps it; the project's
    // box is the project's.
    const bool zonaPropia = Anadiendo() && ZonaElegidaEnFichero();
    ZonaElegidaEnFichero(false);
    Pendiente([this, leido, L, zonaPropia](VentanaPrincipal&) {
      Operaciones().ActualizarLocalizacionClima(*leido, L.Provincia, L.Municipio, "NO");
      if (!zonaPropia) return;
      Localizacion l = leido->GetLocalizacion();
      if (l.ZonaClimatica == L.ZonaClimatica) return;
      l.ZonaClimatica = L.ZonaClimatica;
      leido->SetLocalizacion(l);
    });
    return L;
  };

  if (!nuevo) CrearYActivarMejora(a);
  const Localizacion L = leer(fichero);
  Activo().AsegurarCalculo();
  Pendiente([](VentanaPrincipal& f) { f.PonerVisible("RGEdificio", false); });
  PendienteDelProyecto([fichero](VentanaPrincipal& f) { f.PonerTexto("Caption", fichero); });

  const std::string companero = NombreCompanero(fichero, "_M.xml");
  if (!SePuedeLeer(companero)) {
    SinCompanero();
  } else {
    ActivarCompanero(companero, nuevo, a, L);
    leer(companero);
    PendienteDelProyecto([fichero](VentanaPrincipal& f) { f.PonerTexto("Caption", fichero); });
  }
}

// --- Text route -----------------------------------------------------------------

bool TAbrir::ProyectoDeTexto(const std::string& fichero) {
  const auto lineas = PrimerasLineas(fichero);
  if (!lineas) {
    rtl::host().Mensaje("No se puede leer el fichero «" + fichero + "».", "No se abre ningún fichero nuevo",
                        rtl::Botones::Ok, rtl::Icono::Error);
    return false;
  }
  if ((*lineas)[0] != "*Version" && (*lineas)[0] != "*[S] Version") {
    rtl::host().Mensaje(
        "El fichero «" + fichero + "» no es un proyecto de texto: su primera línea no es la de la versión.",
        "No se abre ningún fichero nuevo", rtl::Botones::Ok, rtl::Icono::Aviso);
    return false;
  }
  return true;
}

void TAbrir::RutaTexto(const std::string& fichero, const std::string& modo) {
  if (!ProyectoDeTexto(fichero)) return;

  Abrir(fichero, modo, [&] {
    const bool nuevo = modo != "Anadir";
    const int a = Form1->Gestor->NumEdificios();
    if (!LimiteAnteriores(modo, ExisteMejorasTxt(fichero))) throw AperturaCancelada();
    // A text project has no zone chosen by hand: its zone is its place's.
    PendienteDelProyecto([](VentanaPrincipal& f) { f.PonerMarcado("CBZonaclimatica", false); });

    // One pass: the resets, then the reader that the version line names.
    // Returns whether the companion is looked for.
    auto leer = [&](const std::string& nombre) {
      Edificio& e = Activo();
      ReiniciarConstruccion(e);
      ReiniciarVentilacion(e);
      ReiniciarObstaculosRemotos(e);
      ReiniciarDatosGeneralesTxt(e);
      const auto l = PrimerasLineas(nombre);
      if (!l) throw ErrorLectura("No se puede leer el fichero «" + nombre + "».");
      if ((*l)[0] != "*[S] Version")
        throw ErrorLectura("El fichero «" + nombre + "» no indica la versión del programa que lo escribió.");
      const std::string& version = (*l)[1];
      const auto v = BuscarVersionTexto(version);
      if (!v)
        throw ErrorLectura("El fichero «" + nombre + "» es de una versión desconocida («" + creible::Cita(version) +
                           "»).");
      const LectoresAnteriores& lectores = LectoresAnterioresInstalados();
      const std::function<void(TAbrir&, const std::string&)>* lector = nullptr;
      if (v->lector == LectorTexto::Antiguo) lector = &lectores.LeerTxtAntiguo;
      if (v->lector == LectorTexto::V20) lector = &lectores.LeerTxtV20;
      if (v->lector == LectorTexto::V24) lector = &lectores.LeerTxtV24;
      if (lector) {
        if (!*lector) throw ErrorLectura(FormatoNoLegible("Es un proyecto de texto de la versión «" + version + "»"));
        // The text readers look at the version text of EditVersion.
        const std::string antes = Form1->Texto("EditVersion");
        Form1->PonerTexto("EditVersion", version);
        try {
          const lectura::EdificioLeido enLectura(
              v->companero && ExisteMejorasTxt(fichero) ? Form1->Gestor->NombreActivo() : std::string());
          (*lector)(*this, nombre);
          lectura_txt::CompletarGenerales(Activo());
          lectura_txt::UnirZonas(Activo());
          lectura::AnotarUDeLasCapas(Activo());
          lectura::AnotarValoresFueraDeRango(Activo());
        } catch (...) {
          Form1->PonerTexto("EditVersion", antes);
          throw;
        }
        Form1->PonerTexto("EditVersion", antes);
      }
      return v->companero;
    };

    if (!nuevo) CrearYActivarMejora(a);
    const bool buscarCompanero = leer(fichero);
    const Localizacion L = Activo().GetLocalizacion();
    Activo().AsegurarCalculo();
    Pendiente([](VentanaPrincipal& f) { f.PonerVisible("RGEdificio", false); });
    PendienteDelProyecto([fichero](VentanaPrincipal& f) { f.PonerTexto("Caption", fichero); });
    if (buscarCompanero) {
      const std::string companero = NombreCompanero(fichero, "_M.txt");
      if (!SePuedeLeer(companero)) {
        SinCompanero();
      } else {
        ActivarCompanero(companero, nuevo, a, L);
        leer(companero);
      }
    }
  });
}

// ---------------------------------------------------------------------------

int AbrirXMLEdificios(TAbrir& abrir, const std::string& fichero, const std::string& modo) {
  XMLResults resultado;
  XMLNode raiz = XMLNode::openFileHelper(fichero.c_str(), kRaiz, &resultado);
  if (raiz.isEmpty()) {
    rtl::host().Mensaje(TextoErrorFicheroXML(ClaseFicheroXML::Proyecto, fichero, kRaiz, resultado),
                        XML_PARSING_ERROR_CAPTION,
                        rtl::Botones::Ok, rtl::Icono::Error);
    return Form1 && Form1->Gestor ? Form1->Gestor->NumEdificios() : 0;
  }
  return abrir.AbrirXMLEdificios(raiz, fichero, modo);
}

std::string NombreCompanero(const std::string& fichero, const std::string& sufijo) {
  const std::string ext = Extension(fichero);
  return fichero.substr(0, fichero.size() - ext.size()) + sufijo;
}

bool ExisteMejorasXML(const std::string& fichero) { return SePuedeLeer(NombreCompanero(fichero, "_M.xml")); }
bool ExisteMejorasTxt(const std::string& fichero) { return SePuedeLeer(NombreCompanero(fichero, "_M.txt")); }

LectoresAnteriores InstalarLectoresAnteriores(LectoresAnteriores lectores) {
  LectoresAnteriores anteriores = std::move(Lectores());
  Lectores() = std::move(lectores);
  return anteriores;
}

const LectoresAnteriores& LectoresAnterioresInstalados() { return Lectores(); }
