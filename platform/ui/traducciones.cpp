#include "platform/ui/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iostream>
#include <memory>

#include "platform/ui/controles.h"

namespace ui {

bool CargarTraduccionesQt(const std::string& carpeta) {
  static QTranslator* instalada = nullptr;
  if (QCoreApplication::instance() == nullptr) return false;
  if (instalada != nullptr) {
    QCoreApplication::removeTranslator(instalada);
    delete instalada;
    instalada = nullptr;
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
  return true;
}

}  // namespace ui
