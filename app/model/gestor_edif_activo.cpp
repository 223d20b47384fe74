#include "app/model/gestor_edif_activo.h"

#include <algorithm>

GestorEdifActivo::GestorEdifActivo() : activo(activo_) {}

GestorEdifActivo::~GestorEdifActivo() { BorrarTodos(); }

int GestorEdifActivo::Slot(const std::string& nombre) {
  for (std::size_t i = 0; i < NombresEdificios.size(); ++i)
    if (nombre == NombresEdificios[i]) return static_cast<int>(i);
  return -1;
}

int GestorEdifActivo::SlotDe(const Edificio* e) const {
  if (!e) return -1;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].get() == e) return static_cast<int>(i);
  return -1;
}

bool GestorEdifActivo::ActivarEdificio(const std::string& nombre) {
  const int s = Slot(nombre);
  if (s < 0 || !slots_[static_cast<std::size_t>(s)]) return false;
  activo_ = slots_[static_cast<std::size_t>(s)].get();
  return true;
}

bool GestorEdifActivo::EsActivo(const std::string& nombre) const {
  const int s = Slot(nombre);
  return s >= 0 && slots_[static_cast<std::size_t>(s)] && slots_[static_cast<std::size_t>(s)].get() == activo_;
}

int GestorEdifActivo::NumEdificios() const {
  int n = 1;
  for (int s = kMejora1; s < static_cast<int>(slots_.size()); ++s)
    if (slots_[static_cast<std::size_t>(s)]) ++n;
  return n;
}

Edificio* GestorEdifActivo::GetEdificio(const std::string& nombre) const {
  const int s = Slot(nombre);
  return s < 0 ? nullptr : slots_[static_cast<std::size_t>(s)].get();
}

std::string GestorEdifActivo::NombreActivo() const {
  const int s = SlotDe(activo_);
  return s < 0 ? std::string() : std::string(NombresEdificios[static_cast<std::size_t>(s)]);
}

void GestorEdifActivo::BorrarTodos() {
  activo_ = nullptr;
  for (auto& e : slots_) e.reset();
}

void GestorEdifActivo::Reiniciar() {
  // The new building is made first: a failure leaves the project as it was.
  auto nuevo = std::make_unique<Edificio>();
  BorrarTodos();
  slots_[kViejo] = std::move(nuevo);
  activo_ = slots_[kViejo].get();
}

void GestorEdifActivo::ReiniciarConservandoLocalizacion() {
  if (!activo_) {
    Reiniciar();
    return;
  }
  const Localizacion localizacion = activo_->GetLocalizacion();
  const CondicionesLocalidad condiciones = activo_->GetCondicionesLocalidad();
  auto nuevo = std::make_unique<Edificio>();
  nuevo->SetLocalizacion(localizacion);
  nuevo->SetCondicionesLocalidad(condiciones);
  BorrarTodos();
  slots_[kViejo] = std::move(nuevo);
  activo_ = slots_[kViejo].get();
}

bool GestorEdifActivo::CrearMejora(const std::string& nombre) {
  const int s = Slot(nombre);
  if (s < kMejora1) return false;
  auto nuevo = std::make_unique<Edificio>();
  if (activo_ == slots_[static_cast<std::size_t>(s)].get()) activo_ = nullptr;
  slots_[static_cast<std::size_t>(s)] = std::move(nuevo);
  activo_ = slots_[static_cast<std::size_t>(s)].get();
  return true;
}

bool GestorEdifActivo::DuplicarActivo() {
  if (!activo_) return false;
  for (int s = kMejora1; s < static_cast<int>(slots_.size()); ++s) {
    if (slots_[static_cast<std::size_t>(s)]) continue;
    slots_[static_cast<std::size_t>(s)] = ClonarEdificio(*activo_);
    Edificio* copia = slots_[static_cast<std::size_t>(s)].get();
    copia->HacerVarianteDe(*activo_);
    activo_ = copia;
    return true;
  }
  return false;
}

const Edificio* GestorEdifActivo::OrigenReferencia(const Edificio* e) const {
  if (e == nullptr || e->Origen() == 0) return slots_[kViejo].get();
  if (e->Anadido() && SlotDe(e) >= kMejora1) return e;
  for (int s = kMejora1; s < static_cast<int>(slots_.size()); ++s) {
    const Edificio* b = slots_[static_cast<std::size_t>(s)].get();
    if (b && b->Anadido() && b->Origen() == e->Origen()) return b;
  }
  // Not held with its base (a building being made): its own.
  return e;
}

bool GestorEdifActivo::CrearReferencia() {
  if (!slots_[kViejo]) return false;
  const Edificio* origen = OrigenReferencia(activo_);
  auto copia = ClonarEdificio(*origen);
  copia->HacerVarianteDe(*origen);
  const bool eraActiva = slots_[kReferencia] && activo_ == slots_[kReferencia].get();
  slots_[kReferencia] = std::move(copia);
  if (eraActiva) activo_ = slots_[kReferencia].get();
  return true;
}

bool GestorEdifActivo::HacerVariante(const std::string& variante, const std::string& base) {
  const int v = Slot(variante), b = Slot(base);
  if (v < kMejora1 || b < 0 || b == kReferencia || v == b) return false;
  Edificio* ev = slots_[static_cast<std::size_t>(v)].get();
  const Edificio* eb = slots_[static_cast<std::size_t>(b)].get();
  if (!ev || !eb) return false;
  ev->HacerVarianteDe(*OrigenReferencia(eb));
  return true;
}

int GestorEdifActivo::BaseEnFichero(const std::string& nombre) const {
  const int s = Slot(nombre);
  if (s < 0 || s == kReferencia || !slots_[static_cast<std::size_t>(s)]) return 0;
  if (s == kViejo) return 0;
  const Edificio* e = slots_[static_cast<std::size_t>(s)].get();
  if (e->Origen() == 0) return kVarianteDeViejo;
  if (e->Anadido()) return kBaseAnadida;
  const int b = SlotDe(OrigenReferencia(e));
  if (b < kMejora1) return kVarianteDeViejo;
  // Its position among the buildings the file holds, "Viejo" being 0.
  int k = 0;
  for (int m = kMejora1; m <= b; ++m)
    if (slots_[static_cast<std::size_t>(m)]) ++k;
  return k;
}

GestorEdifActivo::Parecido GestorEdifActivo::ParecidoA(const Edificio& e, const Edificio& base) {
  const DatosGenerales& a = e.ConsultarDatosGenerales();
  const DatosGenerales& b = base.ConsultarDatosGenerales();
  Parecido p;
  p.uso = a.PerfilUso == b.PerfilUso && a.Uso == b.Uso;
  p.espacios = e.NumRecintos() == base.NumRecintos();
  for (int i = 0; p.espacios && i < e.NumRecintos(); ++i) {
    const Recinto& x = *e.GetRecinto(i);
    const Recinto& y = *base.GetRecinto(i);
    p.espacios = x.Nombre == y.Nombre && x.Suelo_habitable_m2 == y.Suelo_habitable_m2;
  }
  return p;
}

std::vector<GestorEdifActivo::LeidoSinBase> GestorEdifActivo::EnlazarLeidos(const std::vector<std::string>& nombres,
                                                                           const std::vector<int>& bases,
                                                                           bool anadidos) {
  const auto leido = [&](std::size_t k) -> Edificio* {
    return k < nombres.size() ? GetEdificio(nombres[k]) : nullptr;
  };
  const auto base = [&](std::size_t k) { return k < bases.size() ? bases[k] : 0; };
  const auto anadida = [&](std::size_t k) { return base(k) == kBaseAnadida; };
  constexpr auto kComoSeGuardo = Edificio::Enlace::ComoSeGuardo;
  // The bases of their own among the file's buildings, as they are known.
  std::vector<bool> propia(nombres.size(), false);
  // The bases first: the file's own, then those it marks as added.
  for (std::size_t k = 0; k < nombres.size(); ++k) {
    Edificio* e = leido(k);
    if (!e) continue;
    propia[k] = k == 0 || anadida(k);
    const bool esBase = k == 0 ? anadidos : anadida(k);
    if (esBase && SlotDe(e) >= kMejora1)
      e->MarcarAnadido(true, kComoSeGuardo);
    else if (k == 0 || anadida(k))
      e->MarcarAnadido(false, kComoSeGuardo);
  }
  std::vector<LeidoSinBase> sinBase;
  Edificio* delFichero = leido(0);
  for (std::size_t k = 1; k < nombres.size(); ++k) {
    Edificio* e = leido(k);
    if (!e || anadida(k)) continue;
    const int b = base(k);
    // The base the file names (its own base, or an added base of the file)
    // holds as named.
    if (b == kVarianteDeViejo && delFichero) {
      e->HacerVarianteDe(*delFichero, kComoSeGuardo);
      continue;
    }
    if (b >= 1 && static_cast<std::size_t>(b) != k && anadida(static_cast<std::size_t>(b))) {
      if (Edificio* suya = leido(static_cast<std::size_t>(b))) {
        e->HacerVarianteDe(*suya, kComoSeGuardo);
        continue;
      }
    }
    if (!delFichero) {
      e->MarcarAnadido(false);
      continue;
    }
    // The bases before it it is most like, and of those the ones at its place.
    std::vector<std::size_t> antes, parecidas, aqui;
    int grado = 0;
    for (std::size_t j = 0; j < k; ++j) {
      if (!propia[j] || !leido(j)) continue;
      antes.push_back(j);
      const int g = ParecidoA(*e, *leido(j)).Grado();
      if (g > grado) {
        grado = g;
        parecidas.clear();
      }
      if (g == grado && g > 0) parecidas.push_back(j);
    }
    for (std::size_t j : parecidas)
      if (e->MismoLugar(*leido(j))) aqui.push_back(j);
    std::size_t bajo = k;  // k: a base of its own
    auto como = LeidoSinBase::Como::PorSuLugar;
    if (aqui.size() == 1) {
      bajo = aqui.front();
      como = LeidoSinBase::Como::PorSuParecido;
    } else if (!parecidas.empty() && aqui.empty()) {
      como = LeidoSinBase::Como::ParecidoEnOtroLugar;
    } else {
      // Nothing tells its source: by its place, among the bases it is as
      // like (every base before it when it is like none), the file's base
      // first, then the nearest.
      const std::vector<std::size_t>& entre = aqui.empty() ? antes : aqui;
      for (auto j = entre.rbegin(); j != entre.rend(); ++j)
        if (*j != 0 && e->MismoLugar(*leido(*j))) {
          bajo = *j;
          break;
        }
      if (entre.front() == 0 && e->MismoLugar(*delFichero)) bajo = 0;
    }
    if (bajo == k) {
      e->MarcarAnadido(true);
      propia[k] = true;
    } else {
      e->HacerVarianteDe(*leido(bajo));
    }
    // A variant of the file's base that is most like it: nothing to say.
    if (bajo == 0 && como == LeidoSinBase::Como::PorSuParecido) continue;
    LeidoSinBase l{nombres[k], nombres[bajo], {}, como};
    for (std::size_t j : parecidas) l.parecidos.push_back({nombres[j], ParecidoA(*e, *leido(j))});
    sinBase.push_back(std::move(l));
  }
  SanearOrigenes();
  return sinBase;
}

void GestorEdifActivo::SanearOrigenes() {
  // The building in "Viejo" and its origin's are the project's base and its
  // variants.
  if (Edificio* v = slots_[kViejo].get(); v && v->Origen() != 0) {
    const int origen = v->Origen();
    for (auto& e : slots_)
      if (e && e->Origen() == origen) e->MarcarAnadido(false);
  }
  for (int s = kMejora1; s < static_cast<int>(slots_.size()); ++s) {
    Edificio* e = slots_[static_cast<std::size_t>(s)].get();
    if (!e || e->Origen() == 0 || OrigenReferencia(e) != e || e->Anadido()) continue;
    // Its base is gone: the first copy left is the base, and every copy of
    // the origin is rated against it now.
    e->HacerBase();
    for (int m = s + 1; m < static_cast<int>(slots_.size()); ++m)
      if (Edificio* c = slots_[static_cast<std::size_t>(m)].get(); c && c->Origen() == e->Origen())
        c->InvalidarResultados();
  }
}

std::vector<GestorEdifActivo::LugarTomado> GestorEdifActivo::LlevarLugaresAVariantes() {
  std::vector<LugarTomado> tomados;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    Edificio* e = s == static_cast<std::size_t>(kReferencia) ? nullptr : slots_[s].get();
    const Edificio* base = e ? OrigenReferencia(e) : nullptr;
    if (base == nullptr || base == e) continue;
    LugarTomado antes{NombresEdificios[s], NombresEdificios[static_cast<std::size_t>(SlotDe(base))],
                      e->GetLocalizacion(), e->GetDatosGenerales().CodigoPostal, e->ZonaModificada()};
    if (e->TomarLugarDe(*base)) tomados.push_back(std::move(antes));
  }
  return tomados;
}

const Edificio* GestorEdifActivo::SucesorDeViejo() const {
  for (int m = kMejora1; m < static_cast<int>(slots_.size()); ++m)
    if (slots_[static_cast<std::size_t>(m)] && slots_[static_cast<std::size_t>(m)]->Origen() == 0)
      return slots_[static_cast<std::size_t>(m)].get();
  return slots_[kMejora1].get();
}

bool GestorEdifActivo::EliminarEdificio(const std::string& nombre) {
  const int s = Slot(nombre);
  if (s < 0 || !slots_[static_cast<std::size_t>(s)]) return false;

  const GanchosCalculo& ganchos = GanchosCalculoInstalados();
  if (s == kReferencia) {
    if (activo_ == slots_[kReferencia].get()) activo_ = slots_[kViejo].get();
    slots_[kReferencia].reset();
    if (ganchos.MoverFicheros) ganchos.MoverFicheros(NombresEdificios[kReferencia], nullptr);
    return true;
  }

  if (s == kViejo && !slots_[kMejora1]) return false;

  // The buildings rated against the one deleted, and those holding figures.
  const Edificio* ido = slots_[static_cast<std::size_t>(s)].get();
  std::vector<Edificio*> frenteAlBorrado, conCifras;
  for (int m = 0; m < static_cast<int>(slots_.size()); ++m) {
    Edificio* e = m == kReferencia ? nullptr : slots_[static_cast<std::size_t>(m)].get();
    if (!e || e == ido) continue;
    if (OrigenReferencia(e) == ido) frenteAlBorrado.push_back(e);
    if (e->TieneResultados() || e->GetCifrasLeidas() != nullptr) conCifras.push_back(e);
  }

  // The slots from the deleted one upwards, each building moving down one
  // slot when its slot is not empty: Mejora_k .. Mejora_5 for a variant. For
  // "Viejo", its first variant left takes its slot (else Mejora_1), and the
  // buildings after that one move down.
  std::array<int, 7> cadena{};
  int n = 0;
  int desde = s;
  if (s == kViejo) {
    cadena[n++] = kViejo;
    desde = std::max(kMejora1, SlotDe(SucesorDeViejo()));
  }
  for (int m = desde; m < static_cast<int>(slots_.size()); ++m) cadena[n++] = m;

  activo_ = nullptr;
  slots_[static_cast<std::size_t>(cadena[0])].reset();
  if (ganchos.MoverFicheros) ganchos.MoverFicheros(NombresEdificios[static_cast<std::size_t>(cadena[0])], nullptr);
  for (int i = 0; i + 1 < n; ++i) {
    auto& abajo = slots_[static_cast<std::size_t>(cadena[i])];
    auto& arriba = slots_[static_cast<std::size_t>(cadena[i + 1])];
    if (!arriba) continue;
    abajo = std::move(arriba);
    // Its files go with it, or it has no results of its own any more.
    if (ganchos.MoverFicheros &&
        !ganchos.MoverFicheros(NombresEdificios[static_cast<std::size_t>(cadena[i + 1])],
                               NombresEdificios[static_cast<std::size_t>(cadena[i])]))
      abajo->InvalidarResultados();
  }
  SanearOrigenes();
  // Its figures were rated against a building that is gone.
  for (Edificio* e : frenteAlBorrado) e->InvalidarResultados();
  for (Edificio* e : conCifras)
    if (!e->TieneResultados() && e->GetCifrasLeidas() == nullptr) e->MarcarCifrasBorradas();
  activo_ = slots_[kViejo].get();
  return true;
}

std::unique_ptr<Edificio> GestorEdifActivo::ClonarEdificio(const Edificio& e) {
  return std::make_unique<Edificio>(e);
}

// ---------------------------------------------------------------------------
// ActivacionTemporal
// ---------------------------------------------------------------------------

ActivacionTemporal::ActivacionTemporal(GestorEdifActivo& gestor)
    : gestor_(gestor), anterior_(gestor.activo_), slotAnterior_(gestor.SlotDe(gestor.activo_)) {}

ActivacionTemporal::ActivacionTemporal(GestorEdifActivo& gestor, const std::string& nombre)
    : ActivacionTemporal(gestor) {
  activado_ = gestor_.ActivarEdificio(nombre);
}

ActivacionTemporal::~ActivacionTemporal() {
  if (!anterior_) {
    gestor_.activo_ = nullptr;
    return;
  }
  if (gestor_.SlotDe(anterior_) >= 0) {
    gestor_.activo_ = anterior_;
    return;
  }
  // The building that was active is gone: take the one now in its slot.
  Edificio* enSlot =
      slotAnterior_ >= 0 ? gestor_.slots_[static_cast<std::size_t>(slotAnterior_)].get() : nullptr;
  gestor_.activo_ = enSlot ? enSlot : gestor_.slots_[GestorEdifActivo::kViejo].get();
}
