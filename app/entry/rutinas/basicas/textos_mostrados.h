#pragma once
// What a window shows for a text the model stores and compares: a
// certificate type "ProyectoNuevaConstruccion" reads "Proyecto: nueva
// construcción", a period "Antes_1979" reads "Antes de 1979". The model,
// the files and every comparison keep the stored text; a list shows the
// display texts and gives the stored one back through the same table.

#include <string>
#include <string_view>
#include <vector>

namespace basicas {

enum class ListaMostrada {
  TipoCertificado,     // DatosGenerales::TipoCertificado
  PeriodoConstruccion, // the quick generator's construction period (ValoresDefectoU.xml)
  UsoTerciario,        // DatosGenerales::Uso of a tertiary building
  Titulacion,          // DatosGenerales::Certificador_Profesion
  NormaEdificacion,    // DatosGenerales::NormativaEdificacion
  NormaInstalaciones,  // DatosGenerales::NormativaInstalaciones
  Instalacion,         // the systems' stored texts (fuels, generator kinds, schemes, services) and
                       // the other codes the results and the description show
  Envolvente,          // the envelope's stored texts: a layer's kind, the way n50 is known, the
                       // slot of a construction, a thermal bridge's kind
  Rotulo,              // captions, headings and items the windows and documents have always
                       // written with a slip ("Ocubre", "Valor limite"), shown mended
  LimiteVEEI,          // the rows of the lighting limit list (DatosGenerales::TipoVEIIMax)
  Material,            // a material of the catalogue, named with its conductivity
};

// The display text of a stored text; a text the list does not know is
// shown as it is.
std::string TextoMostrado(ListaMostrada lista, std::string_view guardado);
// The stored text of a display text; any other text (typed by the user,
// or already a stored one) is given back as it is.
std::string TextoGuardado(ListaMostrada lista, std::string_view mostrado);
// The display texts of stored texts, in order.
std::vector<std::string> TextosMostrados(ListaMostrada lista, const std::vector<std::string>& guardados);

// Gives a window's list (the kit's TComboBox, with platform/ui/
// listas_mostradas.h included) the two directions of `lista`: it shows the
// display texts and keeps the stored ones.
template <typename Lista>
void MostrarComo(Lista* c, ListaMostrada lista) {
  MostrarTraducido(c, [lista](std::string_view t) { return TextoMostrado(lista, t); },
                   [lista](std::string_view t) { return TextoGuardado(lista, t); });
}

}  // namespace basicas
