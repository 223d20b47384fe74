// Qt's own texts in Spanish: the file dialogs the host shows and the
// standard buttons, with Qt's translations loaded; without them the kit
// goes on in English and says why on standard error only.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileIconProvider>
#include <QListView>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/dialogos.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/traducciones.h"

namespace ui {
namespace {

std::string SinAtajo(const QString& t) {
  QString s = t;
  s.remove(QLatin1Char('&'));
  return DeQString(s);
}

std::string Boton(QFileDialog& f, QDialogButtonBox::StandardButton b) {
  auto* caja = f.findChild<QDialogButtonBox*>();
  QPushButton* p = caja != nullptr ? caja->button(b) : nullptr;
  return p != nullptr ? SinAtajo(p->text()) : std::string("(sin botón)");
}

std::string Etiqueta(QFileDialog& f, const char* nombre) {
  auto* l = f.findChild<QLabel*>(QLatin1String(nombre));
  return l != nullptr ? SinAtajo(l->text()) : std::string("(sin etiqueta)");
}

rtl::DialogoFichero Peticion() {
  rtl::DialogoFichero d;
  d.titulo = "Guardar proyecto";
  d.filtro = "Proyectos (*.xml)|*.xml";
  d.carpetaInicial = "/tmp";
  d.nombreInicial = "vivienda.xml";
  d.extensionPorDefecto = "xml";
  return d;
}

class TraduccionesQt : public prueba::PruebaVentanas {};

struct CasoDialogo {
  bool guardar;
  const char* aceptar;
  QDialogButtonBox::StandardButton boton;
};

TEST_F(TraduccionesQt, LosDialogosDeFicheroHablanEspanol) {
  ASSERT_TRUE(CargarTraduccionesQt()) << "faltan las traducciones en "
                                      << DeQString(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  for (const CasoDialogo& c : {CasoDialogo{true, "Guardar", QDialogButtonBox::Save},
                               CasoDialogo{false, "Abrir", QDialogButtonBox::Open}}) {
    SCOPED_TRACE(c.aceptar);
    std::unique_ptr<QFileDialog> f = CrearDialogoFichero(Peticion(), c.guardar);
    EXPECT_TRUE(f->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(f->acceptMode(), c.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(Boton(*f, c.boton), c.aceptar);
    EXPECT_EQ(Boton(*f, QDialogButtonBox::Cancel), "Cancelar");
    // The labels no longer read in English.
    for (const auto& [etiqueta, ingles] : {std::pair{"lookInLabel", "Look in:"}, std::pair{"fileNameLabel", "File name:"},
                                           std::pair{"fileTypeLabel", "Files of type:"}}) {
      const std::string texto = Etiqueta(*f, etiqueta);
      EXPECT_NE(texto, ingles) << etiqueta;
      EXPECT_NE(texto, "(sin etiqueta)") << etiqueta;
      EXPECT_FALSE(texto.empty()) << etiqueta;
    }
    EXPECT_EQ(DeQString(f->windowTitle()), "Guardar proyecto");
    EXPECT_EQ(f->nameFilters(), QStringList{QStringLiteral("Proyectos (*.xml)")});
  }
}

// The detail view's headings in Spanish with their accents, and its
// columns as wide as what they show.
TEST_F(TraduccionesQt, LasColumnasDelDialogoHablanEspanolYSeVenEnteras) {
  ASSERT_TRUE(CargarTraduccionesQt());
  std::unique_ptr<QFileDialog> f = CrearDialogoFichero(Peticion(), false);
  auto* vista = f->findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(vista, nullptr);
  QAbstractItemModel* m = vista->model();
  ASSERT_NE(m, nullptr);
  std::vector<std::string> titulos;
  for (int c = 0; c < m->columnCount(); ++c) titulos.push_back(DeQString(m->headerData(c, Qt::Horizontal).toString()));
  EXPECT_EQ(titulos, (std::vector<std::string>{"Nombre", "Tamaño", "Tipo", "Fecha de modificación"}));
  QHeaderView* h = vista->header();
  for (int c = 1; c < h->count(); ++c) EXPECT_EQ(h->sectionResizeMode(c), QHeaderView::ResizeToContents) << c;
  EXPECT_EQ(h->sectionResizeMode(0), QHeaderView::Stretch);
  EXPECT_EQ(SinAtajo(QCoreApplication::translate("QFileSystemModel", "Date Modified")), "Fecha de modificación");
}

// As a window manager shows it: a folder's kind in Spanish, the detail view,
// every name whole where the dialog has room, the places on the left whole.
TEST_F(TraduccionesQt, ElDialogoNombraLasCarpetasYMuestraLosNombresEnteros) {
  ASSERT_TRUE(CargarTraduccionesQt());
  EXPECT_EQ(DeQString(QFileIconProvider().type(QFileInfo(QDir::tempPath()))), "Carpeta");
  namespace fs = std::filesystem;
  const fs::path carpeta = fs::temp_directory_path() / "pv_dialogo_nombres";
  fs::remove_all(carpeta);
  fs::create_directories(carpeta / "casa7_ventana_imagenes");
  std::ofstream(carpeta / "bloque_viviendas_reformadas.xml") << "<Vorda/>";
  rtl::DialogoFichero d = Peticion();
  d.carpetaInicial = carpeta.string();
  d.nombreInicial.clear();
  d.filtro = "Todos (*)|*";
  std::unique_ptr<QFileDialog> f = CrearDialogoFichero(d, false);
  EXPECT_EQ(f->viewMode(), QFileDialog::Detail);
  f->show();
  auto* vista = f->findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(vista, nullptr);
  QElapsedTimer reloj;
  reloj.start();
  while (vista->model()->rowCount(vista->rootIndex()) < 2 && reloj.elapsed() < 5000) QCoreApplication::processEvents();
  ASSERT_EQ(vista->model()->rowCount(vista->rootIndex()), 2);
  QCoreApplication::processEvents();
  const QFontMetrics m(vista->font());
  for (int i = 0; i < 2; ++i) {
    const QModelIndex n = vista->model()->index(i, 0, vista->rootIndex());
    const QString nombre = n.data().toString();
    EXPECT_GE(vista->visualRect(n).width(), m.horizontalAdvance(nombre) + vista->iconSize().width() + 8)
        << DeQString(nombre);
    // A folder says so.
    if (nombre.startsWith(QStringLiteral("casa7"))) {
      EXPECT_EQ(DeQString(vista->model()->index(i, 2, vista->rootIndex()).data().toString()), "Carpeta");
    }
  }
  auto* lugares = f->findChild<QListView*>(QStringLiteral("sidebar"));
  ASSERT_NE(lugares, nullptr);
  ASSERT_GT(lugares->model()->rowCount(), 0);
  for (int i = 0; i < lugares->model()->rowCount(); ++i) {
    const QModelIndex n = lugares->model()->index(i, 0);
    EXPECT_GE(lugares->viewport()->width(), lugares->fontMetrics().horizontalAdvance(n.data().toString()) +
                                                lugares->iconSize().width() + 8)
        << DeQString(n.data().toString());
  }
  f->hide();
  fs::remove_all(carpeta);
}

TEST_F(TraduccionesQt, LosBotonesEstandarHablanEspanol) {
  ASSERT_TRUE(CargarTraduccionesQt());
  QMessageBox caja(QMessageBox::Question, QStringLiteral("Confirmar"), QStringLiteral("¿Seguro?"),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
  EXPECT_EQ(SinAtajo(caja.button(QMessageBox::Yes)->text()), "Sí");
  EXPECT_EQ(SinAtajo(caja.button(QMessageBox::No)->text()), "No");
  EXPECT_EQ(SinAtajo(caja.button(QMessageBox::Cancel)->text()), "Cancelar");
  EXPECT_EQ(SinAtajo(caja.button(QMessageBox::Ok)->text()), "Aceptar");
}

TEST_F(TraduccionesQt, SinCarpetaDeTraduccionesSigueEnInglesYLoDice) {
  ::testing::internal::CaptureStderr();
  const bool cargadas = CargarTraduccionesQt("/no/existe/traducciones");
  const std::string errores = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(cargadas);
  EXPECT_NE(errores.find("No se han podido cargar las traducciones de Qt al español (qtbase_es) de la carpeta "
                         "/no/existe/traducciones"),
            std::string::npos)
      << errores;
  EXPECT_EQ(std::count(errores.begin(), errores.end(), '\n'), 1) << errores;
  EXPECT_TRUE(host.mensajes.empty());
  // The dialogs still work, in Qt's own English.
  std::unique_ptr<QFileDialog> f = CrearDialogoFichero(Peticion(), true);
  EXPECT_EQ(Boton(*f, QDialogButtonBox::Save), "Save");
  EXPECT_EQ(Etiqueta(*f, "fileNameLabel"), "File name:");
  // Loading them again brings the Spanish back.
  ASSERT_TRUE(CargarTraduccionesQt());
  EXPECT_EQ(Boton(*CrearDialogoFichero(Peticion(), true), QDialogButtonBox::Save), "Guardar");
}

class CapturasTraduccionesQt : public prueba::PruebaCapturas {};

TEST_F(CapturasTraduccionesQt, DialogoDeGuardar) {
  ASSERT_TRUE(CargarTraduccionesQt());
  std::unique_ptr<QFileDialog> f = CrearDialogoFichero(Peticion(), true);
  f->resize(760, 460);
  f->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Boton(*f, QDialogButtonBox::Save), "Guardar");
  EXPECT_FALSE(prueba::Capturar(*f, "dialogo_guardar").empty());
  f->hide();
}

}  // namespace
}  // namespace ui
