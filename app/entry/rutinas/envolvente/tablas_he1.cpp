#include "app/entry/rutinas/envolvente/tablas_he1.h"

#include "app/entry/funbas.h"
#include "platform/rtl/numeros.h"

namespace {

std::string Entre(std::string_view t) {
  std::string r = "\"";
  r += t;
  r += "\"";
  return r;
}

// The first "L" of the root whose `clave` equals `valor` (case ignored).
ElementoTabla Fila(const XMLNode& raiz, const std::filesystem::path& ruta, const char* clave, std::string_view valor,
                   std::string_view que) {
  const std::string v(valor);
  ElementoTabla e;
  e.nodo = raiz.getChildNodeWithAttribute("L", clave, v.c_str());
  if (!e.Existe()) e.falta = FaltaEnTabla(ruta, "no hay fila para " + std::string(que) + " " + Entre(valor));
  return e;
}

std::optional<std::string> Atributo(const XMLNode& nodo, const char* nombre) {
  const char* v = nodo.getAttribute(nombre);
  if (!v) return std::nullopt;
  return std::string(v);
}

// The named values of the row of a zone in a zone-keyed table.
LecturaValoresTabla ValoresDeZona(const std::filesystem::path& ruta, const char* raizEsperada, std::string_view zona,
                                  const char* const* nombres, size_t n) {
  LecturaValoresTabla r;
  XMLNode raiz = AbrirTablaDatos(ruta, raizEsperada, r.error);
  ValoresTabla& v = r.valores;
  for (size_t i = 0; i < n; ++i) v.nombres.emplace_back(nombres[i]);
  v.valores.assign(n, std::nullopt);
  if (r.error) return r;
  ElementoTabla fila = Fila(raiz, ruta, "HE1", zona, "la zona climática");
  if (!fila.Existe()) {
    v.faltas.push_back(fila.falta);
    return r;
  }
  for (size_t i = 0; i < n; ++i) {
    std::optional<std::string> t = Atributo(fila.nodo, nombres[i]);
    if (!t) {
      v.faltas.push_back(
          FaltaEnTabla(ruta, "la fila de la zona " + Entre(zona) + " no tiene el valor " + Entre(nombres[i])));
      continue;
    }
    v.valores[i] = FunBas->ValidarDato(*t, "Cualquiera");
  }
  return r;
}

}  // namespace

// ---- ValorMaximoU.xml ------------------------------------------------------------

std::optional<std::string> FilaValorMaximoU::Texto(const char* nombre) const { return Atributo(fila_, nombre); }

LecturaFilaValorMaximoU LeerFilaValorMaximoU(std::string_view zona) {
  return LeerFilaValorMaximoU(RutaTablaDatos("ValorMaximoU.xml"), zona);
}

LecturaFilaValorMaximoU LeerFilaValorMaximoU(const std::filesystem::path& ruta, std::string_view zona) {
  LecturaFilaValorMaximoU r;
  XMLNode raiz = AbrirTablaDatos(ruta, "VALORMAXIMOU", r.error);
  if (r.error) return r;
  ElementoTabla fila = Fila(raiz, ruta, "HE1", zona, "la zona climática");
  r.fila = FilaValorMaximoU(raiz, fila.nodo);
  r.falta = fila.falta;
  return r;
}

std::optional<float> ValoresTabla::Valor(std::string_view nombre) const {
  for (size_t i = 0; i < nombres.size() && i < valores.size(); ++i)
    if (IgualesSinMayusculas(nombres[i], nombre)) return valores[i];
  return std::nullopt;
}

LecturaValoresTabla LeerValoresMaximosU(std::string_view zona) {
  return LeerValoresMaximosU(RutaTablaDatos("ValorMaximoU.xml"), zona);
}
LecturaValoresTabla LeerValoresMaximosU(const std::filesystem::path& ruta, std::string_view zona) {
  return ValoresDeZona(ruta, "VALORMAXIMOU", zona, kValoresMaximosU.data(), kValoresMaximosU.size());
}

LecturaValoresTabla LeerKlimite(std::string_view zona) { return LeerKlimite(RutaTablaDatos("Klimite.xml"), zona); }
LecturaValoresTabla LeerKlimite(const std::filesystem::path& ruta, std::string_view zona) {
  return ValoresDeZona(ruta, "Klimite", zona, kValoresKlimite.data(), kValoresKlimite.size());
}

LecturaValoresTabla LeerRadJulio(std::string_view zona) { return LeerRadJulio(RutaTablaDatos("RadJulio.xml"), zona); }
LecturaValoresTabla LeerRadJulio(const std::filesystem::path& ruta, std::string_view zona) {
  return ValoresDeZona(ruta, "RadJulio", zona, kValoresRadJulio.data(), kValoresRadJulio.size());
}

// ---- Accesorios.xml ----------------------------------------------------------------

std::optional<float> TablaAccesorios::Valor(std::string_view tipo, int columna) const {
  if (columna < 0 || columna >= static_cast<int>(kColumnasAccesorios.size())) return std::nullopt;
  for (size_t i = 0; i < kFilasAccesorios.size(); ++i)
    if (IgualesSinMayusculas(kFilasAccesorios[i], tipo)) return valores[i][static_cast<size_t>(columna)];
  return std::nullopt;
}

LecturaAccesorios LeerAccesorios() { return LeerAccesorios(RutaTablaDatos("Accesorios.xml")); }

LecturaAccesorios LeerAccesorios(const std::filesystem::path& ruta) {
  LecturaAccesorios r;
  XMLNode raiz = AbrirTablaDatos(ruta, "Accesorios", r.error);
  if (r.error) return r;
  TablaAccesorios& t = r.tabla;
  for (size_t i = 0; i < kFilasAccesorios.size(); ++i) {
    ElementoTabla fila = Fila(raiz, ruta, "Tipo", kFilasAccesorios[i], "el accesorio");
    if (!fila.Existe()) {
      t.faltas.push_back(fila.falta);
      continue;
    }
    for (size_t c = 0; c < kColumnasAccesorios.size(); ++c) {
      std::optional<std::string> texto = Atributo(fila.nodo, kColumnasAccesorios[c]);
      if (!texto) {
        t.faltas.push_back(FaltaEnTabla(ruta, "la fila del accesorio " + Entre(kFilasAccesorios[i]) +
                                                  " no tiene la columna " + Entre(kColumnasAccesorios[c])));
        continue;
      }
      t.valores[i][c] = FunBas->ValidarDato(*texto, "Cualquiera");
    }
  }
  return r;
}

const char* FilaAccesorioDeSombraMovil(int indice) {
  // Items 1 to 13 of the windows page's list of movable shading.
  static constexpr const char* kFilas[14] = {nullptr,
                                             "Persiana exterior blanca",
                                             "Persiana exterior pastel",
                                             "Persiana exterior oscura",
                                             "Toldo exterior blanco",
                                             "Toldo exterior pastel",
                                             "Toldo exterior oscuro",
                                             "Persiana interior blanca",
                                             "Persiana interior pastel",
                                             "Persiana interior oscura",  // venetian blinds
                                             "Cortina interior blanca",
                                             "Cortina interior pastel",
                                             "Cortina interior oscura",
                                             "Contraventanas"};
  if (indice < 1 || indice > 13) return nullptr;
  return kFilas[indice];
}

std::optional<float> FactorSombraMovil(const TablaAccesorios& tabla, int indiceTipoSombraMovil, int indiceTipoCristal) {
  const char* fila = FilaAccesorioDeSombraMovil(indiceTipoSombraMovil);
  if (!fila) return 1.0f;
  const int columna = indiceTipoCristal <= 0 ? 0 : indiceTipoCristal == 1 ? 1 : 2;
  return tabla.Valor(fila, columna);
}

// ---- PuentesTermicos.xml --------------------------------------------------------------

LecturaPuentesTermicos LeerPuentesTermicos() { return LeerPuentesTermicos(RutaTablaDatos("PuentesTermicos.xml")); }

LecturaPuentesTermicos LeerPuentesTermicos(const std::filesystem::path& ruta) {
  LecturaPuentesTermicos r;
  XMLNode raiz = AbrirTablaDatos(ruta, "PUENTESTERMICOS", r.error);
  if (r.error) return r;
  TablaPuentesTermicos& t = r.tabla;
  const int hijos = raiz.nChildNode();
  if (hijos < 8)
    t.faltas.push_back(FaltaEnTabla(ruta, "tiene " + rtl::FormatDecimals(hijos, 0) + " filas de las 8 esperadas"));
  for (int i = 0; i < 8 && i < hijos; ++i) {
    XMLNode nodo = raiz.getChildNode(i);
    FilaPuentesTermicos fila;
    for (size_t a = 0; a < kAtributosPuentesTermicos.size(); ++a) {
      fila.textos[a] = Atributo(nodo, kAtributosPuentesTermicos[a]);
      if (!fila.textos[a])
        t.faltas.push_back(FaltaEnTabla(ruta, "la fila " + rtl::FormatDecimals(i, 0) + " no tiene el atributo " +
                                                  Entre(kAtributosPuentesTermicos[a])));
    }
    if (i == 0)
      t.cabecera = std::move(fila);
    else
      t.filas[static_cast<size_t>(i - 1)] = std::move(fila);
  }
  return r;
}
