#include "app/model/ventana_principal.h"

#include "platform/rtl/rutas.h"

VentanaPrincipal* Form1 = nullptr;

namespace {

template <typename M, typename V>
V Buscar(const M& mapa, const typename M::key_type& clave, V porDefecto) {
  auto it = mapa.find(clave);
  return it == mapa.end() ? porDefecto : it->second;
}

}  // namespace

VentanaPrincipal::VentanaPrincipal() : Gestor(std::make_unique<GestorEdifActivo>()) { Gestor->Reiniciar(); }

VentanaPrincipal::~VentanaPrincipal() {
  if (Form1 == this) Form1 = nullptr;
}

std::filesystem::path VentanaPrincipal::RutaPrograma(std::string_view relativa) const {
  return rtl::ResolverRuta(CarpetaPrograma, relativa);
}

std::string VentanaPrincipal::Texto(const std::string& control) const {
  return Buscar(textos_, control, std::string());
}
void VentanaPrincipal::PonerTexto(const std::string& control, const std::string& texto) { textos_[control] = texto; }

bool VentanaPrincipal::Marcado(const std::string& control) const { return Buscar(marcados_, control, false); }
bool VentanaPrincipal::ZonaModificada(const Edificio& e) const {
  if (e.Origen() == 0) return Marcado("CBZonaclimatica");
  const Edificio* base = Gestor ? Gestor->OrigenReferencia(&e) : nullptr;
  return (base ? *base : e).ZonaModificada();
}
void VentanaPrincipal::PonerMarcado(const std::string& control, bool marcado) { marcados_[control] = marcado; }

int VentanaPrincipal::Indice(const std::string& control) const { return Buscar(indices_, control, -1); }
void VentanaPrincipal::PonerIndice(const std::string& control, int indice) { indices_[control] = indice; }

std::vector<std::string> VentanaPrincipal::Elementos(const std::string& control) const {
  return Buscar(elementos_, control, std::vector<std::string>());
}
void VentanaPrincipal::PonerElementos(const std::string& control, const std::vector<std::string>& elementos) {
  elementos_[control] = elementos;
}

std::string VentanaPrincipal::Celda(const std::string& control, int columna, int fila) const {
  return Buscar(celdas_, std::make_tuple(control, columna, fila), std::string());
}
void VentanaPrincipal::PonerCelda(const std::string& control, int columna, int fila, const std::string& texto) {
  celdas_[std::make_tuple(control, columna, fila)] = texto;
}

int VentanaPrincipal::Filas(const std::string& control) const { return Buscar(filas_, control, 0); }
void VentanaPrincipal::PonerFilas(const std::string& control, int filas) { filas_[control] = filas; }

int VentanaPrincipal::Columnas(const std::string& control) const { return Buscar(columnas_, control, 0); }
void VentanaPrincipal::PonerColumnas(const std::string& control, int columnas) { columnas_[control] = columnas; }

bool VentanaPrincipal::Visible(const std::string& control) const { return Buscar(visibles_, control, true); }
void VentanaPrincipal::PonerVisible(const std::string& control, bool visible) { visibles_[control] = visible; }
bool VentanaPrincipal::Habilitado(const std::string& control) const { return Buscar(habilitados_, control, true); }
void VentanaPrincipal::PonerHabilitado(const std::string& control, bool habilitado) {
  habilitados_[control] = habilitado;
}
