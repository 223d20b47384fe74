// Tree views (nodes by absolute index) and list views with check boxes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"

namespace ui {
namespace {

using V = std::vector<std::string>;

class Arbol : public prueba::PruebaVentanas {
 protected:
  TForm form{"TResultadosT"};
};

TEST_F(Arbol, NodosEnOrdenAbsoluto) {
  auto* t = new TTreeView(&form, "LVVariables");
  TTreeNode* a = t->Items->Add(nullptr, "Temperaturas");
  TTreeNode* b = t->Items->Add(a, "Demandas");  // beside a, at the root level
  t->Items->AddChild(a, "Tint");
  TTreeNode* hr = t->Items->AddChild(a, "HR");
  t->Items->AddChild(b, "Demanda calef+refrig. DT(kWh)");
  t->Items->Insert(b, "Cargas");
  V textos;
  for (TTreeNode* n = t->Items->GetFirstNode(); n; n = n->GetNext()) textos.push_back(n->Text());
  EXPECT_EQ(textos, (V{"Temperaturas", "Tint", "HR", "Cargas", "Demandas", "Demanda calef+refrig. DT(kWh)"}));
  EXPECT_EQ(t->Items->Count(), 6);
  EXPECT_EQ(t->Items->Item(2), hr);
  EXPECT_EQ(hr->AbsoluteIndex(), 2);
  EXPECT_EQ(hr->Parent(), a);
  EXPECT_EQ(hr->Level(), 1);
  EXPECT_EQ(hr->Index(), 1);
  EXPECT_EQ(a->Count(), 2);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(a->GetNextSibling()->Text(), "Cargas");
  EXPECT_THROW(t->Items->Item(6), EListError);
  a->Expand(true);
  EXPECT_TRUE(a->Expanded());
}

// A long node text in a narrow tree: cut with "…" by default; with whole
// texts it wraps onto as many lines as the tree's width asks (at another
// width too), nothing scrolls sideways, and the text (also after a change)
// is the node's hint.
TEST_F(Arbol, TextosEnterosSeDoblanYSonLaPista) {
  const std::string largo = "Ventanas Abiertas noche verano (4 renovaciones/h)";
  for (const bool enteros : {false, true}) {
    auto* t = new TTreeView(&form, enteros ? "LVSistemas" : "LVOtro");
    t->SetBounds(0, 0, 120, 90);
    if (enteros) t->SetTextosEnteros(true);
    TTreeNode* n = t->Items->AddChild(nullptr, largo);
    form.Show();
    QTreeWidget* q = t->Arbol();
    for (int ancho : {120, 180}) {
      t->SetWidth(ancho);
      QCoreApplication::sendPostedEvents();
      q->doItemsLayout();
      const QRect fila = q->visualItemRect(q->topLevelItem(0));
      const QFontMetrics fm = q->fontMetrics();
      // The lines the text takes in the room its row gives it, less the
      // margins the style leaves round an item's text.
      const int margen = 2 * (q->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, q) + 1);
      const QRect texto = fm.boundingRect(QRect(0, 0, fila.width() - margen, 1000), Qt::TextWordWrap,
                                          QString::fromStdString(largo));
      EXPECT_GT(texto.height(), fm.height()) << ancho << ": the text needs more than one line here";
      EXPECT_EQ(fila.height() >= texto.height(), enteros) << ancho << ": row " << fila.height() << ", text " << texto.height();
      EXPECT_LE(fila.right(), q->viewport()->width()) << ancho;
      EXPECT_EQ(q->horizontalScrollBar()->maximum(), 0) << ancho;
    }
    EXPECT_EQ(q->topLevelItem(0)->toolTip(0).toStdString(), enteros ? largo : "");
    n->SetText("Ventilación");
    EXPECT_EQ(q->topLevelItem(0)->toolTip(0).toStdString(), enteros ? "Ventilación" : "");
  }
}

TEST_F(Arbol, BorrarYVaciar) {
  auto* t = new TTreeView(&form, "LVSistemas");
  TTreeNode* s = t->Items->AddChild(nullptr, "Sistema");
  t->Items->AddChild(s, "Instalación 1");
  t->Items->AddChild(s, "Instalación 2");
  t->SetSelected(s->Item(1));
  s->Item(0)->Delete();
  EXPECT_EQ(t->Items->Count(), 2);
  EXPECT_EQ(t->Items->Item(1)->Text(), "Instalación 2");
  EXPECT_EQ(t->Selected(), t->Items->Item(1));
  int cambios = 0;
  t->OnChange = [&](TObject*, TTreeNode*) { ++cambios; };
  t->Items->Clear();
  EXPECT_EQ(t->Items->Count(), 0);
  EXPECT_EQ(t->Selected(), nullptr);
  EXPECT_EQ(t->Items->GetFirstNode(), nullptr);
  EXPECT_EQ(cambios, 0);
}

TEST_F(Arbol, ListaConCasillas) {
  auto* l = new TListView(&form, "LVHuecos");
  l->SetCheckboxes(true);
  for (const char* n : {"Grupo 1", "Grupo 2", "Grupo 3"}) l->Items->Add()->SetCaption(n);
  int clics = 0;
  l->OnClick = [&](TObject*) { ++clics; };
  l->Items->Item(1)->SetChecked(true);
  l->Items->Item(1)->SetSelected(true);
  EXPECT_EQ(l->ItemIndex(), 1);
  EXPECT_TRUE(l->Items->Item(1)->Checked());
  EXPECT_EQ(clics, 0);
  ASSERT_TRUE(prueba::ClicItem(l, 2));
  EXPECT_EQ(l->Selected(), l->Items->Item(2));
  EXPECT_FALSE(l->Items->Item(1)->Selected());
  EXPECT_EQ(clics, 1);
  // Deleting from the last to the first, as the page does.
  for (int i = l->Items->Count() - 1; i >= 0; --i) l->Items->Delete(i);
  EXPECT_EQ(l->Items->Count(), 0);
  EXPECT_EQ(l->Selected(), nullptr);
}

}  // namespace
}  // namespace ui
