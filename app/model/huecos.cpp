#include "app/model/huecos.h"

#include <algorithm>

#include "app/model/edificio.h"
#include "app/model/recinto.h"

// ---------------------------------------------------------------------------
// ColumnaHuecos
// ---------------------------------------------------------------------------

ColumnaHuecos::ColumnaHuecos(int n, float s, int k, Edificio* edificio)
    : Separacion_ventanas_vertical(s), Orientacion(static_cast<unsigned char>(k)) {
  // A building without zones has nowhere to put the openings.
  if (n > 0 && edificio && edificio->NumRecintos() > 0) Recintos.assign(n, edificio->GetRecinto(0));
}

ColumnaHuecos::ColumnaHuecos(const ColumnaHuecos& o)
    : Recintos(o.Recintos),
      DistanciaObstaculo(o.DistanciaObstaculo),
      AlturaObstaculo(o.AlturaObstaculo),
      Separacion_ventanas_vertical(o.Separacion_ventanas_vertical),
      FactorArea(o.FactorArea),
      FactorFS(o.FactorFS),
      FactorReferencia(o.FactorReferencia),
      FactorSoleamiento(o.FactorSoleamiento),
      FactorSombra(o.FactorSombra),
      HistoriaHoraria(o.HistoriaHoraria),
      Orientacion(o.Orientacion),
      SuperficieHuecos(o.SuperficieHuecos) {}

ColumnaHuecos& ColumnaHuecos::operator=(const ColumnaHuecos& o) {
  if (this == &o) return *this;
  Recintos = o.Recintos;
  DistanciaObstaculo = o.DistanciaObstaculo;
  AlturaObstaculo = o.AlturaObstaculo;
  Separacion_ventanas_vertical = o.Separacion_ventanas_vertical;
  FactorArea = o.FactorArea;
  FactorFS = o.FactorFS;
  FactorReferencia = o.FactorReferencia;
  FactorSoleamiento = o.FactorSoleamiento;
  FactorSombra = o.FactorSombra;
  HistoriaHoraria = o.HistoriaHoraria;
  Orientacion = o.Orientacion;
  SuperficieHuecos = o.SuperficieHuecos;
  return *this;
}

void ColumnaHuecos::CambioDeDatos() {
  if (grupo_ && grupo_->edificio_) grupo_->edificio_->InvalidarResultados();
}

void ColumnaHuecos::AnadirRecintos(int n, Recinto* zona) {
  if (n <= 0) return;
  Recintos.insert(Recintos.end(), static_cast<std::size_t>(n), zona);
  CambioDeDatos();
}

void ColumnaHuecos::QuitarRecintos(int n) {
  bool cambio = false;
  for (int i = 0; i < n && !Recintos.empty(); ++i) {
    Recintos.pop_back();
    cambio = true;
  }
  if (cambio) CambioDeDatos();
}

void ColumnaHuecos::FijarNumVentanas(int n, Recinto* zona) {
  const int actual = NumVentanas();
  if (n > actual)
    AnadirRecintos(n - actual, zona);
  else if (n < actual)
    QuitarRecintos(actual - n);
}

int ColumnaHuecos::NumVentanasEn(const Recinto* zona) const {
  return static_cast<int>(std::count(Recintos.begin(), Recintos.end(), zona));
}

// ---------------------------------------------------------------------------
// Huecos
// ---------------------------------------------------------------------------

void Huecos::EnlazarColumnas() {
  for (ColumnaHuecos& c : Columnas) c.grupo_ = this;
}

Huecos::Huecos(Edificio* edificio) {
  for (int k = 0; k < NumColumnas; ++k) Columnas[k] = ColumnaHuecos(0, 3.0f, k, edificio);
  EnlazarColumnas();
  if (edificio) edificio->AnadirHuecos(this);
}

Huecos::Huecos(const Huecos& g) : Huecos(g, SinRegistro{}) {
  if (g.edificio_) g.edificio_->AnadirHuecos(this);
}

Huecos::Huecos(const Huecos& g, SinRegistro)
    : Nombre_hueco(g.Nombre_hueco),
      Ancho_m(g.Ancho_m),
      Alto_m(g.Alto_m),
      Tipo_de_hueco(g.Tipo_de_hueco),
      Distancia_alero_m(g.Distancia_alero_m),
      Longitud_alero_m(g.Longitud_alero_m),
      Retranqueo_m(g.Retranqueo_m),
      Indice_tipo_cristal(g.Indice_tipo_cristal),
      Indice_cristal_concreto(g.Indice_cristal_concreto),
      Indice_marco(g.Indice_marco),
      Indice_tipo_junta(g.Indice_tipo_junta),
      Indice_tipo_sombra_fija(g.Indice_tipo_sombra_fija),
      Indice_tipo_sombra_movil(g.Indice_tipo_sombra_movil),
      Indice_tipo_control_Verano(g.Indice_tipo_control_Verano),
      Indice_tipo_control_Invierno(g.Indice_tipo_control_Invierno),
      U_cristal_W_m2K(g.U_cristal_W_m2K),
      HuecoReh(g.HuecoReh),
      FS_cristal_tanto_por_uno(g.FS_cristal_tanto_por_uno),
      U_marco_W_m2K(g.U_marco_W_m2K),
      Fraccion_marco_tanto_por_cien(g.Fraccion_marco_tanto_por_cien),
      Valor_multiplicativo_FS_verano(g.Valor_multiplicativo_FS_verano),
      Valor_multiplicativo_FS_invierno(g.Valor_multiplicativo_FS_invierno),
      Valor_multiplicativo_U_verano(g.Valor_multiplicativo_U_verano),
      Valor_multiplicativo_U_invierno(g.Valor_multiplicativo_U_invierno),
      Permeabilidad_Ventanas(g.Permeabilidad_Ventanas),
      Existe_Caja_persiana(g.Existe_Caja_persiana),
      Tipo_de_U_Caja_persiana(g.Tipo_de_U_Caja_persiana),
      U_Caja_de_persiana_W_m2K(g.U_Caja_de_persiana_W_m2K),
      Tipo_de_Vinf_Caja_persiana(g.Tipo_de_Vinf_Caja_persiana),
      Vinf_Caja_de_persiana_m3_h(g.Vinf_Caja_de_persiana_m3_h),
      Altura_Caja_de_persiana_m(g.Altura_Caja_de_persiana_m),
      UHueco(0.0f),
      FSHueco(0.0f),
      FactorHorarioVerano(g.FactorHorarioVerano),
      FactorHorarioInvierno(g.FactorHorarioInvierno) {
  for (int k = 0; k < NumColumnas; ++k) Columnas[k] = g.Columnas[k];
  EnlazarColumnas();
}

Huecos::~Huecos() {
  if (edificio_) edificio_->QuitarHuecos(this);
}
