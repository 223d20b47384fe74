#include "app/model/edificio.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {

GanchosCalculo& Ganchos() {
  static GanchosCalculo g;
  return g;
}

template <typename T>
int Posicion(const std::vector<std::unique_ptr<T>>& lista, const T* objeto) {
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (lista[i].get() == objeto) return static_cast<int>(i);
  return -1;
}

template <typename T>
T* En(const std::vector<std::unique_ptr<T>>& lista, int posicion, const char* mensaje) {
  if (posicion < 0 || posicion >= static_cast<int>(lista.size())) throw std::out_of_range(mensaje);
  return lista[static_cast<std::size_t>(posicion)].get();
}

}  // namespace

GanchosCalculo InstalarGanchosCalculo(const GanchosCalculo& ganchos) {
  GanchosCalculo anteriores = Ganchos();
  Ganchos() = ganchos;
  return anteriores;
}

const GanchosCalculo& GanchosCalculoInstalados() { return Ganchos(); }

// ---------------------------------------------------------------------------
// Construction, copy, destruction
// ---------------------------------------------------------------------------

Edificio::Edificio() {
  try {
    IniciarComposiciones();
    AnadirRecinto(new Recinto());
    new Huecos(this);  // registers itself with this building
    datos_ = DatosGenerales::PorDefecto();
    ventilacion_ = Ventilacion::PorDefecto();
    construccion_ = Construccion::PorDefecto();
    instalacion_.NEquipos = 1;
    CrearCalculoSiHayMotor();
  } catch (...) {
    Liberar();
    throw;
  }
  conResultados_ = false;
}

Edificio::Edificio(const Edificio& origen) {
  try {
    IniciarComposiciones();
    CopiarDe(origen);
    CrearCalculoSiHayMotor();
  } catch (...) {
    Liberar();
    throw;
  }
  conResultados_ = false;
}

Edificio::~Edificio() { Liberar(); }

void Edificio::Liberar() {
  // Parts are told they no longer belong to the building before they go, so
  // that their destructors do not try to leave it.
  while (!huecos_.empty()) {
    std::unique_ptr<Huecos> g = std::move(huecos_.front());
    huecos_.erase(huecos_.begin());
    g->edificio_ = nullptr;
  }
  while (!recintos_.empty()) {
    std::unique_ptr<Recinto> r = std::move(recintos_.front());
    recintos_.erase(recintos_.begin());
    r->edificio_ = nullptr;
  }
  while (!sistemas_.empty()) {
    std::unique_ptr<SistemaResidencial> s = std::move(sistemas_.front());
    sistemas_.erase(sistemas_.begin());
    s->edificio_ = nullptr;
  }
  calculo_.reset();
  composiciones_.clear();
  materiales_.clear();
}

void Edificio::IniciarComposiciones() {
  for (int k = 0; k < NumComposiciones; ++k) AnadirComposicion(new composicion("No definido", 0.0f));
}

void Edificio::AnadirComposicion(composicion* c) {
  if (Posicion(composiciones_, c) >= 0) return;
  c->edificio_ = this;
  composiciones_.emplace_back(c);
}

namespace {

// Origin numbers are never given twice, so a building never takes another
// origin's by chance, whatever the buildings deleted or copied.
int NuevoOrigen() {
  static std::atomic<int> ultimo{0};
  return ++ultimo;
}

}  // namespace

void Edificio::MarcarAnadido(bool anadido, Enlace enlace) {
  if (anadido == anadido_ && (anadido || origen_ == 0)) return;
  anadido_ = anadido;
  origen_ = anadido ? NuevoOrigen() : 0;
  // Its reference, so its rating, is another.
  if (enlace == Enlace::Cambiado) InvalidarResultados();
}

void Edificio::HacerVarianteDe(const Edificio& base, Enlace enlace) {
  if (!anadido_ && origen_ == base.origen_) return;
  anadido_ = false;
  origen_ = base.origen_;
  if (enlace == Enlace::Cambiado) InvalidarResultados();
}

void Edificio::HacerBase() {
  if (anadido_ || origen_ == 0) return;
  anadido_ = true;
  InvalidarResultados();
}

namespace {

// `l` at the place of `de`: all of `de`'s record but the summer months and
// the latitude, which every run takes afresh from the weather year of the
// zone (the same file for both).
Localizacion EnElLugarDe(Localizacion l, const Localizacion& de) {
  const int mesmin = l.mesmin, mesmax = l.mesmax;
  const float latitud = l.latitud;
  l = de;
  l.mesmin = mesmin;
  l.mesmax = mesmax;
  l.latitud = latitud;
  return l;
}

}  // namespace

bool Edificio::MismoLugar(const Edificio& otro) const {
  return EnElLugarDe(localizacion_, otro.localizacion_) == localizacion_ &&
         ConjuntoDeDatos(datos_.CodigoPostal) == ConjuntoDeDatos(otro.datos_.CodigoPostal) &&
         zonaModificada_ == otro.zonaModificada_;
}

bool Edificio::TomarLugarDe(const Edificio& otro) {
  if (&otro == this || MismoLugar(otro)) return false;
  SetLocalizacion(EnElLugarDe(localizacion_, otro.localizacion_));
  // The field holds a postal code or a data set's mark: another data set
  // comes with the other's field (its mark, or its code where this one held
  // a mark and no code).
  if (ConjuntoDeDatos(datos_.CodigoPostal) != ConjuntoDeDatos(otro.datos_.CodigoPostal)) {
    DatosGenerales d = datos_;
    d.CodigoPostal = otro.datos_.CodigoPostal;
    SetDatosGenerales(d);
  }
  zonaModificada_ = otro.zonaModificada_;
  return true;
}

void Edificio::CopiarDe(const Edificio& o) {
  anadido_ = o.anadido_;
  origen_ = o.origen_;
  zonaModificada_ = o.zonaModificada_;
  localizacion_ = o.GetLocalizacion();
  condiciones_ = o.GetCondicionesLocalidad();
  obstaculos_ = o.GetObstaculosRemotos();
  SetDatosGenerales(o.GetDatosGenerales());
  ventilacion_ = o.GetVentilacion();
  construccion_ = o.GetConstruccion();
  instalacion_ = o.GetInstalaciones();
  estudio_ = o.GetEstudioModificaciones();
  estudio_.TextosEstudio2 = EstudioModificaciones::TablaTextos{};

  for (const auto& r : o.recintos_) AnadirRecinto(ClonarRecinto(*r));

  // Each group is cloned without passing through the source building (which
  // must not change, nor lose its results), adopted here and re-pointed to
  // the zones of this building at the same positions.
  for (const auto& g : o.huecos_) {
    std::unique_ptr<Huecos> copia(new Huecos(*g, Huecos::SinRegistro{}));
    AnadirHuecos(copia.get());
    Huecos* adoptado = copia.release();
    ReapuntarHuecos(*adoptado, &o);
  }

  for (const auto& s : o.sistemas_) AnadirSistemaResidencial(ClonarSistemaResidencial(*s));

  for (int k = 0; k < NumComposiciones; ++k) {
    const composicion* c = o.composiciones_[static_cast<std::size_t>(k)].get();
    composicion* destino = composiciones_[static_cast<std::size_t>(k)].get();
    destino->NombreComposicion = c->NombreComposicion;
    destino->U = c->U;
    for (int i = 0; i < c->NumCapas(); ++i) AnadirMaterial(c->GetCapa(i)->Duplicar(), destino);
  }
}

void Edificio::CrearCalculoSiHayMotor() {
  if (!calculo_ && Ganchos().Crear) Ganchos().Crear(*this);
}

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

void Edificio::SetLocalizacion(const Localizacion& l) { GuardarRegistro(localizacion_, l); }

void Edificio::SetCondicionesLocalidad(const CondicionesLocalidad& c) { GuardarRegistro(condiciones_, c); }

void Edificio::SetObstaculosRemotos(const ObstaculosRemotos& o) { GuardarRegistro(obstaculos_, o); }

void Edificio::SetDatosGenerales(const DatosGenerales& d) {
  DatosGenerales nuevo = d;
  // Element 0 of the arrays indexed from 1 is no hour, day or month: it keeps
  // the building's value.
  for (int g = 0; g < DatosGenerales::NumGruposPerfil; ++g)
    for (int t = 0; t < DatosGenerales::NumTiposDia; ++t) nuevo.Perfil(g, t)[0] = datos_.Perfil(g, t)[0];
  nuevo.TipoDia[0] = datos_.TipoDia[0];
  nuevo.AccionMes[0] = datos_.AccionMes[0];
  GuardarRegistro(datos_, std::move(nuevo));
}

void Edificio::SetVentilacion(const Ventilacion& v) { GuardarRegistro(ventilacion_, v); }

void Edificio::SetConstruccion(const Construccion& c) { GuardarRegistro(construccion_, c); }

void Edificio::SetEstudioModificaciones(const EstudioModificaciones& e) { GuardarRegistro(estudio_, e); }

void Edificio::GuardarDerivados(const DatosGenerales& d) { campos::CopiarDerivados(d, datos_); }

void Edificio::GuardarDerivados(const Construccion& c) { campos::CopiarDerivados(c, construccion_); }

// ---------------------------------------------------------------------------
// Zones
// ---------------------------------------------------------------------------

Recinto* Edificio::GetRecinto(int posicion) const { return En(recintos_, posicion, "Zona inexistente"); }

int Edificio::IndiceRecinto(const Recinto* zona) const {
  const int p = Posicion(recintos_, zona);
  return p < 0 ? NumRecintos() : p;
}

void Edificio::AnadirRecinto(Recinto* zona) {
  if (!zona) throw std::invalid_argument("Zona nula");
  if (Posicion(recintos_, zona) >= 0) return;
  if (zona->edificio_ && zona->edificio_ != this) zona->edificio_->QuitarRecinto(zona);
  recintos_.emplace_back(zona);
  zona->edificio_ = this;
  InvalidarResultados();
}

void Edificio::QuitarRecinto(Recinto* zona) {
  if (!zona) return;
  const int p = Posicion(recintos_, zona);
  if (zona->edificio_ == this || zona->edificio_ == nullptr) zona->edificio_ = nullptr;
  if (p < 0) return;
  recintos_[static_cast<std::size_t>(p)].release();
  recintos_.erase(recintos_.begin() + p);
  DesligarZonaDeHuecos(zona);
  InvalidarResultados();
}

void Edificio::BorrarRecinto(int posicion) {
  Recinto* zona = GetRecinto(posicion);
  QuitarRecinto(zona);
  delete zona;
}

void Edificio::DesligarZonaDeHuecos(const Recinto* zona) {
  Recinto* sustituta = recintos_.empty() ? nullptr : recintos_.front().get();
  for (const auto& g : huecos_) {
    for (ColumnaHuecos& c : g->Columnas) {
      if (sustituta) {
        std::replace(c.Recintos.begin(), c.Recintos.end(), const_cast<Recinto*>(zona), sustituta);
      } else {
        c.Recintos.erase(std::remove(c.Recintos.begin(), c.Recintos.end(), zona), c.Recintos.end());
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Window groups
// ---------------------------------------------------------------------------

Huecos* Edificio::GetHuecos(int posicion) const { return En(huecos_, posicion, "Grupo de huecos inexistente"); }

void Edificio::AnadirHuecos(Huecos* grupo) {
  if (!grupo) throw std::invalid_argument("Grupo de huecos nulo");
  if (Posicion(huecos_, grupo) >= 0) return;
  Edificio* anterior = grupo->edificio_;
  if (anterior && anterior != this) anterior->QuitarHuecos(grupo);
  huecos_.emplace_back(grupo);
  grupo->edificio_ = this;
  if (anterior && anterior != this) ReapuntarHuecos(*grupo, anterior);
  InvalidarResultados();
}

void Edificio::ReapuntarHuecos(Huecos& grupo, const Edificio* origen) {
  for (ColumnaHuecos& c : grupo.Columnas) {
    std::vector<Recinto*> nuevas;
    nuevas.reserve(c.Recintos.size());
    for (Recinto* z : c.Recintos) {
      if (Posicion(recintos_, z) >= 0) {
        nuevas.push_back(z);
        continue;
      }
      const int i = origen->IndiceRecinto(z);
      if (i < NumRecintos())
        nuevas.push_back(GetRecinto(i));
      else if (NumRecintos() > 0)
        nuevas.push_back(GetRecinto(0));
      // No zone to name: the entry is dropped.
    }
    c.Recintos = std::move(nuevas);
  }
}

void Edificio::QuitarHuecos(Huecos* grupo) {
  if (!grupo) return;
  const int p = Posicion(huecos_, grupo);
  if (grupo->edificio_ == this || grupo->edificio_ == nullptr) grupo->edificio_ = nullptr;
  if (p < 0) return;
  huecos_[static_cast<std::size_t>(p)].release();
  huecos_.erase(huecos_.begin() + p);
  InvalidarResultados();
}

void Edificio::BorrarHuecos(int posicion) {
  Huecos* grupo = GetHuecos(posicion);
  QuitarHuecos(grupo);
  delete grupo;
}

// ---------------------------------------------------------------------------
// Constructions and materials
// ---------------------------------------------------------------------------

composicion* Edificio::GetComposicion(int slot) const {
  return En(composiciones_, slot, "Composición inexistente (0 a 51)");
}

void Edificio::VaciarComposicion(int slot) {
  composicion* c = GetComposicion(slot);
  const bool cambio = c->NumCapas() > 0 || c->U != 0.0f || c->NombreComposicion != "No definido";
  c->VaciarCapas();
  c->U = 0.0f;
  c->NombreComposicion = "No definido";
  bool borrados = false;
  for (std::size_t i = 0; i < materiales_.size();) {
    if (materiales_[i]->GetUsos() == 0) {
      materiales_.erase(materiales_.begin() + static_cast<std::ptrdiff_t>(i));
      borrados = true;
    } else {
      ++i;
    }
  }
  if (cambio || borrados) InvalidarResultados();
}

material* Edificio::GetMaterial(int posicion) const { return En(materiales_, posicion, "Material inexistente"); }

int Edificio::IndiceMaterial(const material* m) const {
  if (!m) return -1;
  for (std::size_t i = 0; i < materiales_.size(); ++i)
    if (materiales_[i]->EsIgual(*m)) return static_cast<int>(i);
  return -1;
}

material* Edificio::AnadirMaterial(material* m, composicion* c) {
  if (!m) throw std::invalid_argument("Material nulo");
  material* usado = nullptr;
  bool anadido = false;
  if (Posicion(materiales_, m) >= 0) {
    usado = m;  // already ours: never destroy a listed material
  } else {
    const int i = IndiceMaterial(m);
    if (i >= 0) {
      usado = materiales_[static_cast<std::size_t>(i)].get();
      delete m;
    } else {
      materiales_.emplace_back(m);
      usado = m;
      anadido = true;
    }
  }
  if (c) c->AnadirCapa(usado);  // the layer itself marks the change
  else if (anadido) InvalidarResultados();
  return usado;
}

bool Edificio::BorrarMaterial(int posicion) {
  material* m = GetMaterial(posicion);
  if (m->GetUsos() != 0) return false;
  materiales_.erase(materiales_.begin() + posicion);
  InvalidarResultados();
  return true;
}

// ---------------------------------------------------------------------------
// Systems
// ---------------------------------------------------------------------------

SistemaResidencial* Edificio::GetSistemaResidencial(int posicion) const {
  return En(sistemas_, posicion, "Sistema inexistente");
}

void Edificio::AnadirSistemaResidencial(SistemaResidencial* s) {
  if (!s) throw std::invalid_argument("Sistema nulo");
  if (Posicion(sistemas_, s) >= 0) return;
  if (s->edificio_ && s->edificio_ != this) s->edificio_->QuitarSistemaResidencial(s);
  sistemas_.emplace_back(s);
  s->edificio_ = this;
  InvalidarResultados();
}

void Edificio::QuitarSistemaResidencial(SistemaResidencial* s) {
  if (!s) return;
  const int p = Posicion(sistemas_, s);
  if (p < 0) return;
  sistemas_[static_cast<std::size_t>(p)].release();
  sistemas_.erase(sistemas_.begin() + p);
  s->edificio_ = nullptr;
  InvalidarResultados();
}

void Edificio::BorrarSistemaResidencial(int posicion) {
  SistemaResidencial* s = GetSistemaResidencial(posicion);
  QuitarSistemaResidencial(s);
  delete s;
}

// ---------------------------------------------------------------------------
// Calculation object and results
// ---------------------------------------------------------------------------

void Edificio::SetCalculo(calculo* c) {
  if (!c) throw std::invalid_argument("Objeto de cálculo nulo");
  if (calculo_.get() == c) return;
  if (calculo_) throw std::logic_error("m_ptrcalculo==NULL");
  const GanchosCalculo& g = Ganchos();
  if (!g.Destruir) throw std::logic_error("No hay motor de cálculo instalado que destruya el objeto de cálculo");
  calculo_ = std::unique_ptr<calculo, EliminadorCalculo>(c, EliminadorCalculo{g.Destruir});
  borrarResultados_ = g.BorrarResultados;
}

calculo* Edificio::AsegurarCalculo() {
  CrearCalculoSiHayMotor();
  return calculo_.get();
}

void Edificio::InvalidarResultados() {
  if (escriturasCalculo_ > 0) return;
  ++version_;
  cifrasLeidas_.reset();
  BorrarResultadosParaEstudio();
}

void Edificio::BorrarResultadosParaEstudio() {
  conResultados_ = false;
  if (calculo_ && borrarResultados_) borrarResultados_(*calculo_);
}

void Edificio::SellarCasoEstudio(int n) {
  if (n < 0 || n >= EstudioModificaciones::NumMedidas) throw std::out_of_range("Caso del estudio inexistente");
  sellos_[static_cast<std::size_t>(n)] = version_;
}

bool Edificio::CasoEstudioVigente(int n) const {
  if (n < 0 || n >= EstudioModificaciones::NumMedidas) return false;
  return sellos_[static_cast<std::size_t>(n)] == version_;
}

// ---------------------------------------------------------------------------
// Clones
// ---------------------------------------------------------------------------

Recinto* ClonarRecinto(const Recinto& zona) { return new Recinto(zona); }

Huecos* ClonarHuecos(const Huecos& grupo) { return new Huecos(grupo); }

SistemaResidencial* ClonarSistemaResidencial(const SistemaResidencial& sistema) {
  return new SistemaResidencial(sistema);
}
