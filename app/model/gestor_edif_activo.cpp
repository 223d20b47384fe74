#include "app/model/gestor_edif_activo.h"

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
    activo_ = slots_[static_cast<std::size_t>(s)].get();
    activo_->MarcarAnadido(false);
    return true;
  }
  return false;
}

const Edificio* GestorEdifActivo::OrigenReferencia(const Edificio* e) const {
  const int s = SlotDe(e);
  if (s >= kMejora1 && e->Anadido()) return e;
  return slots_[kViejo].get();
}

bool GestorEdifActivo::CrearReferencia() {
  if (!slots_[kViejo]) return false;
  auto copia = ClonarEdificio(*OrigenReferencia(activo_));
  copia->MarcarAnadido(false);
  const bool eraActiva = slots_[kReferencia] && activo_ == slots_[kReferencia].get();
  slots_[kReferencia] = std::move(copia);
  if (eraActiva) activo_ = slots_[kReferencia].get();
  return true;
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

  // The slots from the deleted one upwards: Viejo, Mejora_1 .. Mejora_5 for
  // "Viejo", else Mejora_k .. Mejora_5. Each building moves down one slot
  // when its slot is not empty.
  std::array<int, 6> cadena{};
  int n = 0;
  if (s == kViejo) cadena[n++] = kViejo;
  for (int m = (s == kViejo ? kMejora1 : s); m < static_cast<int>(slots_.size()); ++m) cadena[n++] = m;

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
