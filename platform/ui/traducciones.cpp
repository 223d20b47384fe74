#include "platform/ui/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>
#include <iostream>
#include <memory>

#include "platform/ui/controles.h"

namespace ui {

namespace {

// Qt's Spanish leaves a few texts of its file dialog in English or without
// their accent ("Ultima modificación"); these go before it.
class TraduccionesPropias : public QTranslator {
 public:
  QString translate(const char* contexto, const char* texto, const char* desambiguacion, int n) const override {
    (void)desambiguacion;
    (void)n;
    struct Texto {
      const char *contexto, *ingles, *espanol;
    };
    static constexpr Texto kTextos[] = {
        {"QFileSystemModel", "Name", "Nombre"},
        {"QFileSystemModel", "Size", "Tamaño"},
        {"QFileSystemModel", "Type", "Tipo"},
        {"QFileSystemModel", "Kind", "Tipo"},
        {"QFileSystemModel", "Date Modified", "Fecha de modificación"},
        {"QFileSystemModel", "My Computer", "Equipo"},
        // The kind of a folder, of a drive and of a file without a known type.
        {"QAbstractFileIconProvider", "Folder", "Carpeta"},
        {"QAbstractFileIconProvider", "File Folder", "Carpeta"},
        {"QAbstractFileIconProvider", "Drive", "Unidad"},
        {"QAbstractFileIconProvider", "File", "Fichero"},
        {"QAbstractFileIconProvider", "%1 File", "Fichero %1"},
        {"QFileSystemModel", "Folder", "Carpeta"},
        {"QFileSystemModel", "Computer", "Equipo"},
        {"QFileDialog", "Detail View", "Vista detallada"},
        {"QFileDialog", "List View", "Vista de lista"},
        {"QFileDialog", "Back", "Atrás"},
        {"QFileDialog", "Forward", "Adelante"},
        {"QFileDialog", "Parent Directory", "Carpeta superior"},
        {"QFileDialog", "Create New Folder", "Crear una carpeta nueva"},
        {"QFileDialog", "New Folder", "Carpeta nueva"},
        {"QFileDialog", "Show &hidden files", "Mostrar los ficheros &ocultos"},
        {"QFileDialog", "&Delete", "&Borrar"},
        {"QFileDialog", "&Rename", "Cambiar el &nombre"},
        {"QFileDialog", "Recent Places", "Lugares recientes"},
    };
    if (contexto == nullptr || texto == nullptr) return {};
    for (const Texto& t : kTextos)
      if (std::strcmp(t.contexto, contexto) == 0 && std::strcmp(t.ingles, texto) == 0) return QString::fromUtf8(t.espanol);
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

bool CargarTraduccionesQt(const std::string& carpeta) {
  static QTranslator* instalada = nullptr;
  static TraduccionesPropias* propias = nullptr;
  if (QCoreApplication::instance() == nullptr) return false;
  if (instalada != nullptr) {
    QCoreApplication::removeTranslator(instalada);
    delete instalada;
    instalada = nullptr;
  }
  if (propias != nullptr) {
    QCoreApplication::removeTranslator(propias);
    delete propias;
    propias = nullptr;
  }
  const QString ruta = carpeta.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : AQString(carpeta);
  auto traduccion = std::make_unique<QTranslator>();
  if (!traduccion->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                        ruta)) {
    std::cerr << "No se han podido cargar las traducciones de Qt al español (qtbase_es) de la carpeta "
              << DeQString(ruta)
              << ": los diálogos de Qt se muestran en inglés (las da el paquete de Debian qt6-translations-l10n)."
              << std::endl;
    return false;
  }
  QCoreApplication::installTranslator(traduccion.get());
  instalada = traduccion.release();
  // Installed last, asked first.
  propias = new TraduccionesPropias;
  QCoreApplication::installTranslator(propias);
  return true;
}

}  // namespace ui
