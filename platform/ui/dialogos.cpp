#include "platform/ui/dialogos.h"

#include "platform/ui/gancho_modal.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QListView>
#include <QSplitter>
#include <QStyle>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMargins>
#include <QScrollArea>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <iostream>

#include "platform/ui/estandar.h"
#include "platform/ui/formulario.h"
#include "platform/ui/graficos.h"

namespace ui {

namespace {

std::vector<std::string> Partes(std::string_view s, char sep) {
  std::vector<std::string> v;
  size_t i = 0;
  while (true) {
    size_t j = s.find(sep, i);
    v.emplace_back(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
  return v;
}

std::string Reemplazar(std::string s, char de, char a) {
  for (auto& c : s)
    if (c == de) c = a;
  return s;
}

}  // namespace

std::string FiltroQt(std::string_view filtro) {
  if (filtro.empty()) return {};
  auto p = Partes(filtro, '|');
  std::string r;
  for (size_t i = 0; i < p.size(); i += 2) {
    std::string desc = p[i];
    std::string patrones = i + 1 < p.size() ? Reemplazar(p[i + 1], ';', ' ') : std::string("*");
    if (desc.empty() && patrones.empty()) continue;
    if (!r.empty()) r += ";;";
    if (desc.find("(" + patrones + ")") != std::string::npos) {
      r += desc;
    } else {
      r += desc + " (" + patrones + ")";
    }
  }
  return r;
}

std::string PatronesDelFiltro(std::string_view filtro, int indice) {
  auto p = Partes(filtro, '|');
  size_t k = static_cast<size_t>(std::max(indice, 1) - 1) * 2 + 1;
  return k < p.size() ? p[k] : std::string();
}

// ---------------------------------------------------------------- dialogs

TOpenDialog::TOpenDialog(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

rtl::DialogoFichero TOpenDialog::Peticion() const {
  rtl::DialogoFichero d;
  d.titulo = title_;
  d.filtro = filter_;
  d.carpetaInicial = initialDir_;
  d.nombreInicial = fileName_;
  d.extensionPorDefecto = defaultExt_;
  return d;
}

bool TOpenDialog::Execute() {
  std::string f = rtl::host().ElegirFicheroAbrir(Peticion());
  if (f.empty()) return false;
  fileName_ = f;
  return true;
}

bool TSaveDialog::Execute() {
  std::string f = rtl::host().ElegirFicheroGuardar(Peticion());
  if (f.empty()) return false;
  fileName_ = f;
  return true;
}

// ---------------------------------------------------------------- QtHost

std::vector<std::string> TextosBotones(rtl::Botones b) {
  switch (b) {
    case rtl::Botones::Ok: return {"Aceptar"};
    case rtl::Botones::OkCancel: return {"Aceptar", "Cancelar"};
    case rtl::Botones::YesNo: return {"Sí", "No"};
    case rtl::Botones::YesNoCancel: return {"Sí", "No", "Cancelar"};
    case rtl::Botones::RetryCancel: return {"Reintentar", "Cancelar"};
    case rtl::Botones::AbortRetryIgnore: return {"Anular", "Reintentar", "Omitir"};
  }
  return {"Aceptar"};
}

namespace {

std::vector<rtl::Respuesta> Respuestas(rtl::Botones b) {
  using R = rtl::Respuesta;
  switch (b) {
    case rtl::Botones::Ok: return {R::Ok};
    case rtl::Botones::OkCancel: return {R::Ok, R::Cancel};
    case rtl::Botones::YesNo: return {R::Yes, R::No};
    case rtl::Botones::YesNoCancel: return {R::Yes, R::No, R::Cancel};
    case rtl::Botones::RetryCancel: return {R::Retry, R::Cancel};
    case rtl::Botones::AbortRetryIgnore: return {R::Abort, R::Retry, R::Ignore};
  }
  return {R::Ok};
}

QWidget* VentanaActiva() { return qApp ? QApplication::activeWindow() : nullptr; }

// A message box that fits the screen's work area, frame and title bar
// included: a text the box would pass its edge for lies in a view that
// scrolls, as tall and wide as the room left, its buttons below in sight.
class CajaMensaje : public QMessageBox {
 public:
  explicit CajaMensaje(QWidget* padre) : QMessageBox(padre) {}

 protected:
  // Sized by QMessageBox here, before the window is mapped.
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    Encajar();
  }
  // Placed by the window manager, which knows its frame: moved back onto
  // the work area where it passes an edge.
  void moveEvent(QMoveEvent* e) override {
    QMessageBox::moveEvent(e);
    Colocar();
  }
  void resizeEvent(QResizeEvent* e) override {
    QMessageBox::resizeEvent(e);
    Colocar();
  }

 private:
  void Encajar();
  void Colocar();
  QScrollArea* vista_ = nullptr;
  int recolocada_ = 0;
};

void CajaMensaje::Colocar() {
  const TRect a = AreaTrabajo();
  // A few times at most: a window manager that keeps it where it put it wins.
  if (!isVisible() || a.Width() <= 0 || a.Height() <= 0 || recolocada_ >= 3) return;
  const QRect area(a.Left, a.Top, a.Width(), a.Height());
  const QRect marco = frameGeometry();
  if (area.contains(marco)) return;
  ++recolocada_;
  move(std::clamp(marco.left(), area.left(), std::max(area.right() + 1 - marco.width(), area.left())),
       std::clamp(marco.top(), area.top(), std::max(area.bottom() + 1 - marco.height(), area.top())));
}

void CajaMensaje::Encajar() {
  const TRect a = AreaTrabajo();
  if (vista_ != nullptr || a.Width() <= 0 || a.Height() <= 0) return;
  const QSize cabe = QSize(a.Width(), a.Height()).shrunkBy(MarcoDeVentana(this));
  if (width() <= cabe.width() && height() <= cabe.height()) return;
  auto* rejilla = qobject_cast<QGridLayout*>(layout());
  auto* texto = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const int indice = rejilla != nullptr && texto != nullptr ? rejilla->indexOf(texto) : -1;
  if (indice < 0) return;
  rejilla->invalidate();
  rejilla->activate();
  // What the box takes beside its text, and the room that leaves it.
  const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int ancho = std::max(std::min(texto->width(), cabe.width() - (width() - texto->width()) - barra),
                             10 * fontMetrics().averageCharWidth());
  const int alto = std::max(cabe.height() - (height() - texto->height()), 3 * fontMetrics().height());
  auto* copia = new QLabel;
  copia->setTextFormat(texto->textFormat());
  copia->setText(texto->text());
  copia->setWordWrap(true);
  copia->setAlignment(texto->alignment());
  copia->setContentsMargins(texto->contentsMargins());
  copia->setTextInteractionFlags(texto->textInteractionFlags());
  copia->resize(std::max(ancho, copia->minimumSizeHint().width()), copia->heightForWidth(ancho));
  vista_ = new QScrollArea(this);
  vista_->setFrameShape(QFrame::NoFrame);
  vista_->setWidget(copia);
  vista_->setFixedSize(ancho + barra, std::min(copia->height(), alto));
  BarrasVisibles(vista_);
  int fila = 0, columna = 0, filas = 1, columnas = 1;
  rejilla->getItemPosition(indice, &fila, &columna, &filas, &columnas);
  rejilla->removeWidget(texto);
  texto->hide();  // it keeps the text the box reports
  rejilla->addWidget(vista_, fila, columna, filas, columnas);
  // The box sized round the view now, before it is mapped.
  QEvent pedido(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &pedido);
}

}  // namespace

void FocoEnCajaSinPantalla() {
  if (!qApp) return;
  QWidget* padre = VentanaActiva();
  if (!padre && FormaActiva()) padre = FormaActiva()->Widget();
  if (!padre) return;
  QWidget caja(padre, Qt::Dialog);
  QPushButton aceptar(&caja);
  SeguirFocoQt(&aceptar);
  // Answered, the box gives the focus back to the control the form holds.
}

rtl::Respuesta QtHost::Mensaje(std::string_view texto, std::string_view titulo, rtl::Botones botones,
                               rtl::Icono icono) {
  if (SinPantalla()) {
    FocoEnCajaSinPantalla();
    std::cerr << titulo << ": " << texto << '\n';
    return rtl::PrimerBoton(botones);
  }
  CajaMensaje caja(VentanaActiva());
  caja.setWindowTitle(AQString(titulo));
  caja.setText(AQString(texto));
  switch (icono) {
    case rtl::Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    case rtl::Icono::Aviso: caja.setIcon(QMessageBox::Warning); break;
    case rtl::Icono::Error: caja.setIcon(QMessageBox::Critical); break;
    case rtl::Icono::Pregunta: caja.setIcon(QMessageBox::Question); break;
    default: caja.setIcon(QMessageBox::NoIcon); break;
  }
  auto textos = TextosBotones(botones);
  auto respuestas = Respuestas(botones);
  std::vector<QPushButton*> pulsadores;
  for (size_t i = 0; i < textos.size(); ++i) {
    QMessageBox::ButtonRole rol = QMessageBox::AcceptRole;
    if (respuestas[i] == rtl::Respuesta::Cancel || respuestas[i] == rtl::Respuesta::No) rol = QMessageBox::RejectRole;
    pulsadores.push_back(caja.addButton(AQString(textos[i]), rol));
  }
  caja.setDefaultButton(pulsadores.front());
  // Escape presses the cancelling button, whatever the buttons (Qt finds
  // none among two that refuse, "No" and "Cancelar").
  const rtl::Respuesta cancelar = rtl::BotonDeCancelar(botones);
  for (size_t i = 0; i < pulsadores.size(); ++i)
    if (respuestas[i] == cancelar) caja.setEscapeButton(pulsadores[i]);
  caja.exec();
  for (size_t i = 0; i < pulsadores.size(); ++i)
    if (caja.clickedButton() == pulsadores[i]) return respuestas[i];
  // Closed with the window's close box: as by its cancelling button.
  return cancelar;
}

void QtHost::Progreso(int porcentaje, std::string_view texto) {
  if (gauge_) gauge_->SetProgress(porcentaje);
  if (!texto.empty() && AlTextoProgreso) AlTextoProgreso(texto);
}

void QtHost::Estado(std::string_view texto) {
  if (AlEstado) AlEstado(texto);
}

std::unique_ptr<QFileDialog> CrearDialogoFichero(const rtl::DialogoFichero& d, bool guardar, QWidget* padre) {
  auto f = std::make_unique<QFileDialog>(padre, AQString(d.titulo), AQString(d.carpetaInicial),
                                         AQString(FiltroQt(d.filtro)));
  f->setOption(QFileDialog::DontUseNativeDialog, true);
  f->setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  f->setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (guardar && !d.extensionPorDefecto.empty()) f->setDefaultSuffix(AQString(d.extensionPorDefecto));
  if (!d.nombreInicial.empty()) f->selectFile(AQString(d.nombreInicial));
  // The detail view, whatever a window manager or the last dialog chose:
  // the list view cuts long names in their middle.
  f->setViewMode(QFileDialog::Detail);
  // Roomy, but within the screen's work area, frame and title bar included.
  QSize tamano = f->sizeHint().expandedTo(QSize(900, 540));
  if (const TRect a = AreaTrabajo(); a.Width() > 0 && a.Height() > 0)
    tamano = tamano.boundedTo(QSize(a.Width(), a.Height()).shrunkBy(MarcoDeVentana(f.get())));
  f->resize(tamano);
  // The detail view's columns as wide as what they show ("15,2 KiB",
  // "documento.xml"), the name taking the rest.
  if (auto* vista = f->findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* cabecera = vista->header();
    cabecera->setStretchLastSection(false);
    cabecera->setMinimumSectionSize(60);
    for (int c = 1; c < cabecera->count(); ++c) cabecera->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
    vista->setTextElideMode(Qt::ElideRight);
  }
  // The places on the left as wide as their longest name ("Equipo").
  if (auto* lugares = f->findChild<QListView*>(QStringLiteral("sidebar")); lugares && lugares->model()) {
    int ancho = 0;
    for (int i = 0; i < lugares->model()->rowCount(); ++i)
      ancho = std::max(ancho, lugares->fontMetrics().horizontalAdvance(
                                  lugares->model()->index(i, 0).data(Qt::DisplayRole).toString()));
    ancho += lugares->iconSize().width() + 4 * lugares->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 24;
    lugares->setMinimumWidth(ancho);
    if (auto* division = f->findChild<QSplitter*>(QStringLiteral("splitter")))
      division->setSizes({ancho, std::max(f->width() - ancho, 300)});
  }
  return f;
}

namespace {

std::string Elegido(QFileDialog& f) {
  if (f.exec() != QDialog::Accepted) return {};
  const QStringList elegidos = f.selectedFiles();
  return elegidos.isEmpty() ? std::string() : DeQString(elegidos.front());
}

}  // namespace

std::string QtHost::ElegirFicheroAbrir(const rtl::DialogoFichero& d) {
  if (SinPantalla()) return {};
  return Elegido(*CrearDialogoFichero(d, false, VentanaActiva()));
}

std::string QtHost::ElegirFicheroGuardar(const rtl::DialogoFichero& d) {
  if (SinPantalla()) return {};
  QString f = AQString(Elegido(*CrearDialogoFichero(d, true, VentanaActiva())));
  if (!f.isEmpty() && !d.extensionPorDefecto.empty() && QFileInfo(f).suffix().isEmpty())
    f += QLatin1Char('.') + AQString(d.extensionPorDefecto);
  return DeQString(f);
}

bool QtHost::ProcesarEventos() {
  if (qApp) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return !cancelado_;
}

// ---------------------------------------------------------------- clipboard

std::string TClipboard::AsText() const { return qApp ? DeQString(QGuiApplication::clipboard()->text()) : std::string(); }

void TClipboard::SetAsText(std::string_view t) {
  if (qApp) QGuiApplication::clipboard()->setText(AQString(t));
}

void TClipboard::Assign(const TPicture& p) { Assign(p.Imagen()); }

void TClipboard::Assign(const QImage& img) {
  if (qApp) QGuiApplication::clipboard()->setImage(img);
}

bool TClipboard::HasPicture() const {
  if (!qApp) return false;
  const QMimeData* m = QGuiApplication::clipboard()->mimeData();
  return m && m->hasImage();
}

QImage TClipboard::Picture() const { return qApp ? QGuiApplication::clipboard()->image() : QImage(); }

void TClipboard::Clear() {
  if (qApp) QGuiApplication::clipboard()->clear();
}

TClipboard* Clipboard() {
  static TClipboard c;
  return &c;
}

// ---------------------------------------------------------------- print preview

TVistaPrevia::TVistaPrevia(QImage imagen, std::string titulo) : imagen_(std::move(imagen)), titulo_(std::move(titulo)) {}

void TVistaPrevia::DibujarEn(QPainter& p, const QRect& pagina) const {
  if (imagen_.isNull() || pagina.isEmpty()) return;
  QSize s = imagen_.size();
  s.scale(pagina.size(), Qt::KeepAspectRatio);
  QRect destino(QPoint(0, 0), s);
  destino.moveCenter(pagina.center());
  destino.moveTop(pagina.top());
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(destino, imagen_);
}

void TVistaPrevia::Dibujar(QPrinter* impresora) const {
  QPainter p(impresora);
  DibujarEn(p, impresora->pageLayout().paintRectPixels(impresora->resolution()).translated(
                   -impresora->pageLayout().paintRectPixels(impresora->resolution()).topLeft()));
}

QImage TVistaPrevia::Pagina(int ancho, int alto) const {
  QImage img(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  DibujarEn(p, img.rect());
  return img;
}

void TVistaPrevia::Mostrar() {
  paginas_ = 0;
  QPrinter impresora(QPrinter::ScreenResolution);
  impresora.setDocName(AQString(titulo_));
  QPrintPreviewDialog dialogo(&impresora, VentanaActiva());
  dialogo.setWindowTitle(AQString(titulo_.empty() ? std::string("Vista preliminar") : titulo_));
  QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [this](QPrinter* p) {
    Dibujar(p);
    paginas_ = 1;
  });
  if (SinPantalla() || HayGanchoModal()) {
    // Nobody to look at it: the page is drawn once, into a picture.
    Pagina(impresora.pageLayout().paintRectPixels(impresora.resolution()).width(),
           impresora.pageLayout().paintRectPixels(impresora.resolution()).height());
    paginas_ = imagen_.isNull() ? 0 : 1;
    return;
  }
  dialogo.exec();
}

}  // namespace ui
