// The numbers the windows page and the new-material panel store have the
// range the project readers check a file against: the page validates each
// by the key of the range table's entry, its lists hold as many items as
// the table's ranges allow, and every material of the shipped libraries
// lies within the layers' ranges.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/huecos.h"
#include "app/ui/building/huecos_reglas.h"
#include "app/ui/building/ucrearmuro_reglas.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;
namespace hu = editor::huecos;

void MismoRangoQueSuClave(const rangos::Rango& r, const char* clave) {
  ASSERT_NE(clave, nullptr);
  const rangos::Rango* k = rangos::RangoDeClave(clave);
  ASSERT_NE(k, nullptr) << clave;
  EXPECT_EQ(r.minimo, k->minimo) << clave;
  EXPECT_EQ(r.maximo, k->maximo) << clave;
  EXPECT_EQ(r.unidad, k->unidad) << clave;
}

TEST(UnRangoPorCampo, LasEdicionesDeLaPaginaDeHuecosYLaTablaDeRangos) {
  for (const hu::EditTabla& f : hu::EditsTabla()) {
    SCOPED_TRACE(f.edit);
    const rangos::Campo<Huecos>* c = rangos::CampoDe(f.campo);
    ASSERT_NE(c, nullptr) << "el campo de la edición no tiene rango";
    MismoRangoQueSuClave(c->rango, c->clave);
  }
  // Every number of a group the table holds with a member is written by
  // one edit of the page, once.
  int reales = 0;
  for (const rangos::Campo<Huecos>& c : rangos::CamposHuecos()) {
    if (c.real == nullptr) continue;
    ++reales;
    int escritos = 0;
    for (const hu::EditTabla& f : hu::EditsTabla()) escritos += f.campo == c.real ? 1 : 0;
    EXPECT_EQ(escritos, 1) << c.hoja;
  }
  EXPECT_EQ(reales, static_cast<int>(hu::EditsTabla().size()));
  // The obstacles' edits: their key's range.
  MismoRangoQueSuClave(rangos::CampoSeparacionVentanas().rango, rangos::CampoSeparacionVentanas().clave);
  MismoRangoQueSuClave(rangos::CampoDistanciaObstaculo().rango, rangos::CampoDistanciaObstaculo().clave);
}

TEST(UnRangoPorCampo, LasListasDeLaPaginaDeHuecosYLaTablaDeRangos) {
  struct Lista {
    int Huecos::*campo;
    std::size_t items;
  };
  const Lista listas[] = {
      {&Huecos::Indice_tipo_cristal, hu::kTiposVidrio.size()},
      {&Huecos::Indice_marco, hu::kMarcos.size()},
      {&Huecos::Indice_tipo_junta, hu::kJuntas.size()},
      {&Huecos::Indice_tipo_sombra_fija, std::size(hu::kSombrasFijas)},
      {&Huecos::Indice_tipo_sombra_movil, std::size(hu::kSombrasMoviles)},
      {&Huecos::Indice_tipo_control_Verano, std::size(hu::kControlVerano)},
      {&Huecos::Indice_tipo_control_Invierno, std::size(hu::kControlInvierno)},
  };
  for (const Lista& l : listas) {
    const rangos::Campo<Huecos>* c = rangos::CampoDe(l.campo);
    ASSERT_NE(c, nullptr);
    SCOPED_TRACE(c->hoja);
    EXPECT_EQ(c->rango.minimo, 0.0f);
    EXPECT_EQ(c->rango.maximo, static_cast<float>(l.items - 1));
    EXPECT_TRUE(c->rango.entero);
  }
  // The compositions of each glazing kind; "Otros" has none.
  const auto vidrios = hu::ListasVidrio();
  for (std::size_t k = 0; k < vidrios.size(); ++k) {
    const rangos::Rango* r = rangos::RangoComposicionVidrio(static_cast<int>(k));
    ASSERT_NE(r, nullptr) << k;
    EXPECT_EQ(r->minimo, 0.0f) << k;
    EXPECT_EQ(r->maximo, static_cast<float>(vidrios[k].composiciones.size() - 1)) << k;
  }
  EXPECT_EQ(rangos::RangoComposicionVidrio(hu::kVidrioOtros), nullptr);
  // The mark "Reh." is 0 or 1.
  const rangos::Campo<Huecos>* reh = rangos::CampoDe(&Huecos::HuecoReh);
  ASSERT_NE(reh, nullptr);
  EXPECT_EQ(rangos::Motivo(reh->rango, 1), "");
  EXPECT_NE(rangos::Motivo(reh->rango, 2), "");
}

// Every element of a library table with the figures of a material (a
// material entry, a layer of a construction).
void ParaCadaMaterial(XMLNode n, const std::function<void(XMLNode)>& f) {
  if (n.getAttribute("espesor") != nullptr) f(n);
  for (int i = 0; i < n.nChildNode(); ++i) ParaCadaMaterial(n.getChildNode(i), f);
}

TEST(UnRangoPorCampo, LasCifrasDeUnMaterialNuevoYLasDeLasBibliotecas) {
  // The attribute of the library that gives each figure of a layer.
  const std::pair<float material::*, const char*> kAtributos[] = {
      {&material::Espesor, "espesor"},           {&material::Conductividad, "k"},
      {&material::Densidad, "den"},
      {&material::CalorEspecifico, "cp"},        {&material::Resisvidad_relativa_vapor, "rvapor"},
      {&material::Resistencia_termica, "rterm"},
  };
  for (const editor::crear::EditMaterial& m : editor::crear::EditsMaterial()) {
    SCOPED_TRACE(m.edit);
    const rangos::Campo<material>* c = rangos::CampoDe(m.campo);
    ASSERT_NE(c, nullptr) << "la edición no tiene rango";
    int atributos = 0;
    for (const auto& [campo, atributo] : kAtributos) atributos += campo == m.campo ? 1 : 0;
    EXPECT_EQ(atributos, 1);
  }
  EXPECT_EQ(editor::crear::EditsMaterial().size(), rangos::CamposMaterial().size());

  int vistos = 0;
  for (const auto& [tabla, raiz] :
       {std::pair{"Materiales.xml", "MaterialesVorda"}, std::pair{"Composiciones.xml", "ComposicionesVorda"}}) {
    SCOPED_TRACE(tabla);
    const fs::path ruta = fs::path(PV_BIN_DIR) / "database" / tabla;
    XMLResults r;
    XMLNode x = XMLNode::openFileHelper(ruta.string().c_str(), raiz, &r);
    ASSERT_FALSE(x.isEmpty()) << ruta;
    ParaCadaMaterial(x, [&](XMLNode n) {
      ++vistos;
      for (const auto& [campo, atributo] : kAtributos) {
        const char* texto = n.getAttribute(atributo);
        // A figure the library leaves blank (an air gap's density) is read as
        // 0.
        const std::string t = texto != nullptr ? texto : "";
        const auto v = t.empty() ? std::optional<double>(0.0) : rtl::ParseNumber(t);
        ASSERT_TRUE(v.has_value()) << atributo << " = " << t;
        const std::string motivo = rangos::Motivo(rangos::CampoDe(campo)->rango, static_cast<double>(*v));
        EXPECT_EQ(motivo, "") << n.getAttribute("especificacion") << ", " << atributo << " = " << t;
      }
    });
  }
  EXPECT_GT(vistos, 400);
}

}  // namespace
