#pragma once
// A page's controls as a table, for the rules tests of the envelope pages:
// it shows a fill's view as the form does (numbers remembered as written),
// takes typed texts, and answers the stores as the form does.

#include <map>
#include <optional>
#include <string>

#include "app/ui/building/envolvente.h"
#include "app/ui/building/reglas.h"

namespace editor::prueba {

class FormularioDePrueba : public Formulario {
 public:
  FormularioDePrueba() = default;
  explicit FormularioDePrueba(const VistaPagina& v) { Mostrar(v); }

  void Mostrar(const VistaPagina& v) {
    for (const auto& [n, t] : v.textos) textos[n] = t;
    for (const auto& [n, x] : v.numeros) textos[n] = escritos[n] = TextoNumero(x.valor, x.decimales);
    for (const auto& [n, m] : v.marcas) marcas[n] = m;
    for (const auto& [n, i] : v.indices) indices[n] = i;
  }
  void Teclear(const std::string& edit, const std::string& texto) { textos[edit] = texto; }

  std::optional<float> Tecleado(const std::string& edit, const std::string& clave, int decimales,
                                std::optional<entrada::Magnitud> magnitud = std::nullopt) override {
    const auto r =
        LeerNumeroTecleado(textos[edit], escritos[edit], clave, decimales, GuardaNumero::Mostrado, false, magnitud);
    if (!r) return std::nullopt;
    textos[edit] = escritos[edit] = r->texto;
    return r->valor;
  }
  std::string Texto(const std::string& edit) const override {
    auto it = textos.find(edit);
    return it == textos.end() ? std::string() : it->second;
  }
  void Escribir(const std::string& edit, const std::string& texto) override { textos[edit] = escritos[edit] = texto; }
  bool Marcada(const std::string& control) const override {
    auto it = marcas.find(control);
    return it != marcas.end() && it->second;
  }
  int Indice(const std::string& control) const override {
    auto it = indices.find(control);
    return it == indices.end() ? -1 : it->second;
  }

  std::map<std::string, std::string> textos;
  std::map<std::string, std::string> escritos;
  std::map<std::string, bool> marcas;
  std::map<std::string, int> indices;
};

}  // namespace editor::prueba
