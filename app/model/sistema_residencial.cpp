#include "app/model/sistema_residencial.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "app/model/edificio.h"

SistemaResidencial::SistemaResidencial(std::string nombre, float supACS, float supCalefaccion,
                                       float supRefrigeracion, std::string tipo)
    : Nombre_sistema(std::move(nombre)),
      Tipo_sistema(std::move(tipo)),
      Sup_ACS(supACS),
      Sup_Calefaccion(supCalefaccion),
      Sup_Refrigeracion(supRefrigeracion) {}

SistemaResidencial::SistemaResidencial(const SistemaResidencial& o)
    : Nombre_sistema(o.Nombre_sistema),
      Tipo_sistema(o.Tipo_sistema),
      Sup_ACS(o.Sup_ACS),
      Sup_Calefaccion(o.Sup_Calefaccion),
      Sup_Refrigeracion(o.Sup_Refrigeracion) {
  for (const auto& i : o.instalaciones_) AnadirInstalaciones(*i);
}

SistemaResidencial::~SistemaResidencial() {
  if (edificio_) edificio_->QuitarSistemaResidencial(this);
}

void SistemaResidencial::CambioDeDatos() {
  if (edificio_) edificio_->InvalidarResultados();
}

void SistemaResidencial::SetNombreSistema(const std::string& nombre) {
  // A name: no calculation reads it, the results stay.
  Nombre_sistema = nombre;
}

void SistemaResidencial::SetTipoSistema(const std::string& tipo) {
  if (tipo == Tipo_sistema) return;
  Tipo_sistema = tipo;
  CambioDeDatos();
}

void SistemaResidencial::SetSupACS(float v) {
  if (v == Sup_ACS) return;
  Sup_ACS = v;
  CambioDeDatos();
}

void SistemaResidencial::SetSupCalefaccion(float v) {
  if (v == Sup_Calefaccion) return;
  Sup_Calefaccion = v;
  CambioDeDatos();
}

void SistemaResidencial::SetSupRefrigeracion(float v) {
  if (v == Sup_Refrigeracion) return;
  Sup_Refrigeracion = v;
  CambioDeDatos();
}

Instalaciones* SistemaResidencial::GetInstalaciones(int i) const {
  if (i < 0 || i >= NumInstalaciones()) throw std::out_of_range("Instalación inexistente");
  return instalaciones_[static_cast<std::size_t>(i)].get();
}

void SistemaResidencial::AnadirInstalaciones(const Instalaciones& r) {
  auto nueva = std::make_unique<Instalaciones>();
  CopiarInstalaciones(*nueva, r);
  instalaciones_.push_back(std::move(nueva));
  CambioDeDatos();
}

void SistemaResidencial::BorrarInstalaciones(int i) {
  if (i < 0 || i >= NumInstalaciones()) throw std::out_of_range("Instalación inexistente");
  instalaciones_.erase(instalaciones_.begin() + i);
  CambioDeDatos();
}

void SistemaResidencial::CopiarInstalaciones(Instalaciones& destino, const Instalaciones& origen) {
  destino = origen;
}

bool IluminacionSigueAlSuelo(DatosGenerales& d, float suelo, float sueloAnterior) {
  // A certified tertiary building's lighting load is its installed power
  // and its shop windows over the floor: it follows the floor where it
  // followed the old one, and never stays above what the new one installs.
  const bool certificado = d.Tiposimulacion == "Certificacion" || d.Tiposimulacion == "CertificacionSolo";
  if (!(d.PerfilUso >= 3 && certificado && suelo > 0.0f)) return false;
  const float instalada = std::round((d.EPotIluMax + d.Qescaparates / suelo) * 100.0f) / 100.0f;
  // Kept to two decimals, as the windows keep it.
  const bool seguia =
      sueloAnterior > 0.0f && std::fabs(d.Iluminacion - (d.EPotIluMax + d.Qescaparates / sueloAnterior)) < 0.0051f;
  if (!(seguia || d.Iluminacion > instalada) || d.Iluminacion == instalada) return false;
  d.Iluminacion = instalada;
  return true;
}

void SeguirSueloHabitable(Edificio& e, float sueloAnterior) {
  if (e.NumRecintos() == 0) return;
  const float suelo = e.GetRecinto(0)->Suelo_habitable_m2;
  if (suelo == sueloAnterior) return;
  auto igual = [sueloAnterior](float a) { return std::fabs(a - sueloAnterior) < 0.005f; };
  DatosGenerales d = e.GetDatosGenerales();
  if (IluminacionSigueAlSuelo(d, suelo, sueloAnterior)) e.SetDatosGenerales(d);
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sis = *e.GetSistemaResidencial(s);
    if (igual(sis.GetSupACS())) sis.SetSupACS(suelo);
    if (igual(sis.GetSupCalefaccion())) sis.SetSupCalefaccion(suelo);
    if (igual(sis.GetSupRefrigeracion())) sis.SetSupRefrigeracion(suelo);
  }
}

namespace {
bool TodosCero(std::initializer_list<float> v) {
  for (float x : v)
    if (x != 0.0f) return false;
  return true;
}
}  // namespace

bool SinCurvasDeCalor(const Instalaciones& i) {
  return TodosCero({i.aaQ0, i.aaQ1, i.aaQ2, i.aaQ3, i.aaQ4, i.aaQ5}) &&
         TodosCero({i.abQ0, i.abQ1, i.abQ2, i.abQ3, i.abQ4, i.abQ5});
}

bool SinCurvaDeFrio(const Instalaciones& i) { return TodosCero({i.aR0, i.aR1, i.aR2, i.aR3, i.aR4, i.aR5}); }
