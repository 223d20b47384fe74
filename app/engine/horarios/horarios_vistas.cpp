#include "app/engine/horarios/horarios_vistas.h"

#include <algorithm>

#include "app/engine/horarios/horarios_ficheros.h"
#include "app/engine/horarios/horarios_lector.h"
#include "app/engine/horarios/horarios_nombres.h"
#include "app/entry/rutinas/basicas/rutinas_basicas.h"
#include "platform/rtl/numeros.h"

namespace horarios {

namespace {

constexpr int kHoras = 8760;

RutinasBasicas& Calendario() {
  static RutinasBasicas r;
  return r;
}

int Indice(int i, int n) { return i >= 0 && i < n ? i : 0; }

std::string LineaDe(const Periodo& p) {
  return LineaPeriodo(p.tipo, NombresMeses()[static_cast<std::size_t>(Indice(p.mes, 12))],
                      EtiquetasSemanas()[static_cast<std::size_t>(Indice(p.semana, 52))],
                      TextosDias()[static_cast<std::size_t>(Indice(p.dia, 31))]);
}

}  // namespace

// ---------------------------------------------------------------------------
// Numeric table
// ---------------------------------------------------------------------------

bool RellenarTablaHoraria(const Edificio& e, const std::vector<std::string>& marcados, TablaHoraria* tabla) {
  const std::size_t columnas = 4 + marcados.size();
  tabla->filas.assign(kHoras + 1, std::vector<std::string>(columnas));
  std::vector<std::string>& cabecera = tabla->filas[0];
  cabecera[0] = "conta";
  cabecera[1] = "hora";
  cabecera[2] = "dia";
  cabecera[3] = "mes";
  for (std::size_t i = 0; i < marcados.size(); ++i) cabecera[4 + i] = CabeceraVariable(marcados[i]);

  int horaDia = 0, dia = 1, mesAnterior = 1;
  for (int h = 1; h <= kHoras; ++h) {
    if (++horaDia > 24) {
      horaDia = 1;
      ++dia;
    }
    const int mes = Calendario().MesDeHora(static_cast<float>(h));
    if (mes != mesAnterior) dia = 1;
    mesAnterior = mes;
    std::vector<std::string>& fila = tabla->filas[static_cast<std::size_t>(h)];
    fila[0] = std::to_string(h);
    fila[1] = std::to_string(horaDia);
    fila[2] = std::to_string(dia);
    fila[3] = std::to_string(mes);
  }
  if (marcados.empty()) return true;

  const FicherosHorarios f = AbrirFicherosHorarios(e);
  if (!f.Abiertos()) return false;
  LectorVariables lector(e, f.prueba, f.pruebaBis);
  for (std::size_t i = 0; i < marcados.size(); ++i) {
    const VariableHoraria v = lector.Resolver(AlternarMarca(marcados[i]));
    if (!v.EsVariable()) continue;
    for (int h = 1; h <= kHoras; ++h) {
      float x = 0;
      if (lector.Leer(v, h, &x)) tabla->filas[static_cast<std::size_t>(h)][4 + i] = rtl::FormatFixedCompleto(x, 5, 2);
    }
  }
  return true;
}

std::string TextoTablaHoraria(const TablaHoraria& t) {
  std::string texto;
  for (const std::vector<std::string>& fila : t.filas) {
    for (const std::string& celda : fila) {
      texto += celda;
      texto += ';';
    }
    texto += "\r\n";
  }
  return texto;
}

// ---------------------------------------------------------------------------
// XY chart
// ---------------------------------------------------------------------------

std::string LineaPeriodo(int tipo, const std::string& mes, const std::string& semana, const std::string& dia) {
  switch (tipo) {
    case 1:
      return mes;
    case 2:
      return semana;
    case 3:
      return dia + "  " + mes;
    default:
      return "Anual";
  }
}

DibujoXY DibujarXY(const Edificio& e, const std::string& x, const std::string& y, const Periodo& p) {
  DibujoXY d;
  if (p.tipo == 3 && !ExisteDiaElegido(p.mes, p.dia)) {
    d.aviso = kDiaInexistente;
    return d;
  }
  d.titulo = LineaDe(p);
  if (EstaMarcada(x) || EstaMarcada(y)) return d;
  const FicherosHorarios f = AbrirFicherosHorarios(e);
  if (!f.Abiertos()) return d;
  LectorVariables lector(e, f.prueba, f.pruebaBis);
  const bool porHora = x == kEjeHora;
  const VariableHoraria vx = porHora ? VariableHoraria() : lector.Resolver(x);
  const VariableHoraria vy = lector.Resolver(y);
  const int primera = HoraInicioPeriodo(p), ultima = HoraFinPeriodo(p, primera);
  for (int h = std::max(primera, 1); h <= std::min(ultima, kHoras); ++h) {
    float vxh = static_cast<float>(h), vyh = 0;
    if (!porHora && !lector.Leer(vx, h, &vxh)) continue;
    if (!lector.Leer(vy, h, &vyh)) continue;
    d.puntos.push_back({vxh, vyh});
  }
  d.dibujado = true;
  return d;
}

// ---------------------------------------------------------------------------
// Multiple chart
// ---------------------------------------------------------------------------

void LimitesEjeMultiple(float maximo, float minimo, double& inferior, double& superior) {
  const float rango = maximo - minimo;
  superior = static_cast<double>(maximo + 0.05f * rango);
  inferior = static_cast<double>(minimo - 0.05f * rango);
}

DibujoMultiple DibujarMultiple(const Edificio& e, const std::array<std::string, 10>& textos, const Periodo& p) {
  DibujoMultiple d;
  if (p.tipo == 3 && !ExisteDiaElegido(p.mes, p.dia)) {
    d.aviso = kDiaInexistente;
    return d;
  }
  d.titulo = LineaDe(p);
  const FicherosHorarios f = AbrirFicherosHorarios(e);
  if (!f.Abiertos()) return d;
  LectorVariables lector(e, f.prueba, f.pruebaBis);
  std::array<VariableHoraria, 10> v;
  int dibujadas = 0, ultimaDibujada = -1;
  for (std::size_t i = 0; i < 10; ++i) {
    if (textos[i] == kNinguno || EstaMarcada(textos[i])) continue;
    v[i] = lector.Resolver(textos[i]);
    if (!v[i].EsVariable()) continue;
    d.series[i].activa = true;
    d.series[i].titulo = textos[i];
    ++dibujadas;
    ultimaDibujada = static_cast<int>(i);
  }
  // One unit per axis: the last drawn selector's, which the others must share.
  bool iguales = true;
  for (std::size_t lado = 0; lado < 2; ++lado) {
    std::string& unidad = lado == 0 ? d.unidadIzquierda : d.unidadDerecha;
    for (std::size_t i = 5 * lado; i < 5 * lado + 5; ++i)
      if (d.series[i].activa) unidad = UnidadVariable(textos[i]);
    for (std::size_t i = 5 * lado; i < 5 * lado + 5; ++i)
      if (d.series[i].activa && UnidadVariable(textos[i]) != unidad) iguales = false;
  }

  float maxIzq = 0, minIzq = 0, maxDer = 0, minDer = 0;
  const int primera = HoraInicioPeriodo(p), ultima = HoraFinPeriodo(p, primera);
  for (std::size_t i = 0; i < 10; ++i) {
    if (!d.series[i].activa) continue;
    float& maximo = i < 5 ? maxIzq : maxDer;
    float& minimo = i < 5 ? minIzq : minDer;
    for (int h = std::max(primera, 1); h <= std::min(ultima, kHoras); ++h) {
      float x = 0;
      if (!lector.Leer(v[i], h, &x)) continue;
      d.series[i].puntos.push_back({h, x});
      maximo = std::max(maximo, x);
      minimo = std::min(minimo, x);
    }
  }
  if (dibujadas == 1) {
    d.leyenda = false;
    d.titulo += "    " + textos[static_cast<std::size_t>(ultimaDibujada)];
  }
  LimitesEjeMultiple(maxIzq, minIzq, d.izquierdaMinimo, d.izquierdaMaximo);
  LimitesEjeMultiple(maxDer, minDer, d.derechaMinimo, d.derechaMaximo);
  if (!iguales) {
    for (DibujoMultiple::Serie& s : d.series) s.activa = false;
    d.aviso = kUnidadesDistintas;
  }
  d.dibujado = true;
  return d;
}

}  // namespace horarios
