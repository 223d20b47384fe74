#include "app/reports/descripcion/descripcion.h"

#include <cmath>

#include "app/entry/funbas.h"
#include "app/reports/descripcion/capitulos.h"
#include "platform/rtl/numeros.h"

namespace descripcion {

namespace {

const std::string kNoDefinido = "No definido";

}  // namespace

void Anadir(Lineas& destino, const Lineas& otras) {
  destino.A.insert(destino.A.end(), otras.A.begin(), otras.A.end());
  destino.B.insert(destino.B.end(), otras.B.begin(), otras.B.end());
  destino.D.insert(destino.D.end(), otras.D.begin(), otras.D.end());
}

std::string Cifra(float valor, int decimales) {
  if (!std::isfinite(valor)) return "-";
  return rtl::NumeroATextoComa(valor, decimales);
}

bool Distintos(float a, float b) { return a < b || a > b; }

// ---------------------------------------------------------------------------
// Line routines
// ---------------------------------------------------------------------------

void Escritor::EscribirTitulo(const std::string& primero, const std::string& segundo, const std::string& tercero) {
  const std::string linea = primero + segundo + "    " + tercero;
  LineaA(linea);
  LineaB(linea);
  LineaD(linea);
}

void Escritor::EscribirDato(const std::string& etiqueta, const std::string& valorA, const std::string& valorB,
                            const std::string& modo) {
  if (modo == "C") {
    LineaD("  " + etiqueta + " " + valorA);
  } else if (modo == "C1") {
    LineaD(valorA);
  } else {
    LineaA("  " + etiqueta + " " + valorA);
    LineaB("  " + etiqueta + " " + valorB);
  }
}

void Escritor::EscribirCapas(const composicion& c) {
  for (int i = 0; i < c.NumCapas(); ++i) {
    const material* m = c.GetCapa(i);
    if (!m) continue;
    EscribirDato("", std::string(16, ' ') + m->Nombre_material, "", "C1");
    EscribirDato("",
                 std::string(18, ' ') + "   esp.=" + Cifra(m->Espesor, 3) + "   k  =" + Cifra(m->Conductividad, 3) +
                     "   ro =" + Cifra(m->Densidad, 2) + "   Cp =" + Cifra(m->CalorEspecifico, 2) +
                     "   Rv =" + Cifra(m->Resisvidad_relativa_vapor, 2) + "   Rt =" + Cifra(m->Resistencia_termica, 3),
                 "", "C1");
  }
}

bool Escritor::CompararTexto(const std::string& etiqueta, const std::string& valorA, const std::string& valorB,
                             const std::string& valorD, const std::string& modo, bool tituloEscrito,
                             const std::string& titulo) {
  if (valorA != valorB) {
    if (!tituloEscrito) {
      EscribirTitulo(titulo, "", "");
      tituloEscrito = true;
    }
    if (modo.empty()) {
      LineaA("  " + etiqueta + " = " + valorA);
      LineaB("  " + etiqueta + " = " + valorB);
    } else if (modo == "SinIgual") {
      LineaA("  " + etiqueta + valorA);
      LineaB(" " + etiqueta + valorB);
    }
  }
  if (!valorD.empty()) {
    if (modo == "C1")
      LineaD(valorD);
    else if (modo == "_")
      LineaD("  " + etiqueta + valorD);
    else
      LineaD("  " + etiqueta + " = " + valorD);
  }
  return tituloEscrito;
}

bool Escritor::CompararNumero(const std::string& etiqueta, float valorA, float valorB, float valorD,
                              const std::string& unidad, int decimales, const std::string& modo, bool tituloEscrito,
                              const std::string& titulo) {
  if (Distintos(valorA, valorB)) {
    if (!tituloEscrito) {
      EscribirTitulo(titulo, "", "");
      tituloEscrito = true;
    }
    LineaA("  " + etiqueta + " = " + Cifra(valorA, decimales) + unidad);
    LineaB("  " + etiqueta + " = " + Cifra(valorB, decimales) + unidad);
  }
  if (modo != "0" || valorD > 0.0f) LineaD("  " + etiqueta + " = " + Cifra(valorD, decimales) + unidad);
  return tituloEscrito;
}

// ---------------------------------------------------------------------------
// What a description reads
// ---------------------------------------------------------------------------

DatosEdificio::DatosEdificio(const Edificio& e)
    : edificio(e),
      general(e.GetDatosGenerales()),
      localizacion(e.GetLocalizacion()),
      ventilacion(e.GetVentilacion()),
      obstaculos(e.GetObstaculosRemotos()),
      construccion(e.GetConstruccion()),
      zona(*e.GetRecinto(0)),
      huecos(e.NumHuecos()),
      sistemas(e.NumSistemasResidenciales()) {}

const composicion& DatosEdificio::Composicion(const char* tipo) const {
  static const composicion vacia(kNoDefinido);
  const int slot = FunBas->IndiceTipoElemento(tipo);
  const composicion* c = slot >= 0 && slot < Edificio::NumComposiciones ? edificio.GetComposicion(slot) : nullptr;
  return c ? *c : vacia;
}

Entrada::Entrada(bool unEdificio, const Edificio& a, const Edificio& b, const Edificio& d)
    : unEdificio(unEdificio), A(unEdificio ? d : a), B(unEdificio ? d : b), D(d) {}

void LineasConstruccion(Bloque& b, const Entrada& en, const char* tipo, const char* etiquetaU,
                        const char* etiquetaNombre) {
  const composicion& cA = en.A.Composicion(tipo);
  const composicion& cB = en.B.Composicion(tipo);
  const composicion& cD = en.D.Composicion(tipo);
  b.Numero(etiquetaU, cA.U, cB.U, cD.U, " W/m2K", 2, "0");
  b.Texto(etiquetaNombre, cA.NombreComposicion, cB.NombreComposicion, cD.NombreComposicion, "");
  if (cD.NombreComposicion != kNoDefinido) b.e.EscribirCapas(cD);
}

void LineasParticion(Bloque& b, const Entrada& en, const char* tipo, const char* etiquetaU,
                     const char* etiquetaNombre) {
  const composicion& cA = en.A.Composicion(tipo);
  const composicion& cB = en.B.Composicion(tipo);
  const composicion& cD = en.D.Composicion(tipo);
  const bool presente = cD.U > 0.0f;
  b.Numero(etiquetaU, cA.U, cB.U, cD.U, " W/m2K", 2, "0");
  b.Texto(etiquetaNombre, cA.NombreComposicion, cB.NombreComposicion, presente ? cD.NombreComposicion : "", "");
  if (presente && cD.NombreComposicion != kNoDefinido) b.e.EscribirCapas(cD);
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

namespace {

struct Capitulo {
  const char* clave;
  Lineas (*escribir)(const Entrada&);
};

const std::array<Capitulo, 10> kCapitulos = {{
    {kClavesCapitulos[0], CapituloCondicionesExteriores},
    {kClavesCapitulos[1], CapituloDatosGlobales},
    {kClavesCapitulos[2], CapituloSombrasEntorno},
    {kClavesCapitulos[3], CapituloMuros},
    {kClavesCapitulos[4], CapituloCubiertas},
    {kClavesCapitulos[5], CapituloSuelos},
    {kClavesCapitulos[6], CapituloPuentesTermicos},
    {kClavesCapitulos[7], CapituloHuecos},
    {kClavesCapitulos[8], CapituloInstalaciones},
    {kClavesCapitulos[9], CapituloCondicionesUso},
}};

}  // namespace

Lineas Describir(const std::string& modo, const std::string& clave, const Edificio& A, const Edificio& B,
                 const Edificio& D) {
  const bool unEdificio = modo == "C";
  const Edificio& a = unEdificio ? D : A;
  const Edificio& b = unEdificio ? D : B;
  if (a.NumRecintos() == 0 || b.NumRecintos() == 0 || D.NumRecintos() == 0) return {};
  const Entrada en(unEdificio, a, b, D);
  Lineas todas;
  for (const Capitulo& c : kCapitulos)
    if (clave == "Todo" || clave == c.clave) Anadir(todas, c.escribir(en));
  return todas;
}

std::string ClaveCapitulo(const std::string& paginaPrincipal, const std::string& paginaDatosProblema,
                          const std::string& tipoCompa, const std::string& tipoCompa2) {
  if (paginaPrincipal != "TBDefinicionD") return "";
  if (paginaDatosProblema == "TabSheet12") return tipoCompa;
  if (paginaDatosProblema == "TabSheet11") return tipoCompa2;
  return "";
}

std::string SlotDeSelector(int indice) {
  if (indice >= 1 && indice <= 5) return std::string("Mejora_") + static_cast<char>('0' + indice);
  return "Viejo";
}

}  // namespace descripcion
