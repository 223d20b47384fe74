#include "platform/ui/graficos.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace ui {

TColor ColorToRGB(TColor c) {
  if ((c & 0xFF000000u) != 0xFF000000u) return c & 0x00FFFFFFu;
  switch (c) {
    case clScrollBar: return RGB(200, 200, 200);
    case clBackground: return RGB(0, 0, 0);
    case clActiveCaption: return RGB(153, 180, 209);
    case clWindow: return RGB(255, 255, 255);
    case clWindowText: return RGB(0, 0, 0);
    case clHighlight: return RGB(0, 120, 215);
    case clHighlightText: return RGB(255, 255, 255);
    case clBtnFace: return RGB(240, 240, 240);
    case clBtnShadow: return RGB(160, 160, 160);
    case clGrayText: return RGB(109, 109, 109);
    case clBtnText: return RGB(0, 0, 0);
    case clBtnHighlight: return RGB(255, 255, 255);
    case clInfoBk: return RGB(255, 255, 225);
    default: return RGB(240, 240, 240);
  }
}

QColor AQColor(TColor c) {
  if (c == clNone || c == clDefault) return QColor(Qt::transparent);
  TColor v = ColorToRGB(c);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

TColor DeQColor(const QColor& c) {
  if (c.alpha() == 0) return clNone;
  return RGB(c.red(), c.green(), c.blue());
}

// ---------------------------------------------------------------- TFont

void TFont::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Cambio();
}

void TFont::SetStyle(TFontStyles s) {
  if (s == style_) return;
  style_ = s;
  Cambio();
}

void TFont::SetSize(int puntos) {
  size_ = puntos;
  pixeles_ = 0;
  Cambio();
}

int TFont::Height() const {
  if (pixeles_ > 0) return -pixeles_;
  return -static_cast<int>(std::lround(size_ * 96.0 / 72.0));
}

void TFont::SetHeight(int pixeles) {
  int p = std::abs(pixeles);
  if (p == 0) return;
  pixeles_ = p;
  size_ = static_cast<int>(std::lround(p * 72.0 / 96.0));
  Cambio();
}

void TFont::SetName(std::string_view n) {
  name_ = std::string(n);
  Cambio();
}

void TFont::Assign(const TFont& f) {
  color_ = f.color_;
  style_ = f.style_;
  size_ = f.size_;
  pixeles_ = f.pixeles_;
  name_ = f.name_;
  Cambio();
}

QFont TFont::AQFont() const {
  QFont f = QGuiApplication::font();
  if (!name_.empty()) f.setFamily(QString::fromStdString(name_));
  if (pixeles_ > 0) {
    f.setPixelSize(pixeles_);
  } else if (size_ > 0) {
    f.setPointSize(size_);
  }
  f.setBold(style_.Contains(fsBold));
  f.setItalic(style_.Contains(fsItalic));
  f.setUnderline(style_.Contains(fsUnderline));
  f.setStrikeOut(style_.Contains(fsStrikeOut));
  return f;
}

// ---------------------------------------------------------------- TCanvas

TCanvas::TCanvas(QImage* imagen, std::function<void()> alCambiar) : imagen_(imagen), alCambiar_(std::move(alCambiar)) {}

TCanvas::TCanvas(QPainter* pintor) : pintor_(pintor) {}

template <typename F>
void TCanvas::Pintar(F&& f) {
  if (pintor_) {
    pintor_->save();
    f(*pintor_);
    pintor_->restore();
    return;
  }
  if (!imagen_ || imagen_->isNull()) return;
  {
    QPainter p(imagen_);
    f(p);
  }
  if (alCambiar_) alCambiar_();
}

void TCanvas::Preparar(QPainter& p, bool relleno, bool linea) const {
  if (relleno && brush_.Style() == bsSolid) {
    p.setBrush(AQColor(brush_.Color()));
  } else {
    p.setBrush(Qt::NoBrush);
  }
  if (linea && pen_.Style() != psClear) {
    QPen q(AQColor(pen_.Color()));
    q.setWidth(pen_.Width());
    q.setJoinStyle(Qt::MiterJoin);
    switch (pen_.Style()) {
      case psDash: q.setStyle(Qt::DashLine); break;
      case psDot: q.setStyle(Qt::DotLine); break;
      case psDashDot: q.setStyle(Qt::DashDotLine); break;
      default: q.setStyle(Qt::SolidLine); break;
    }
    p.setPen(q);
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setFont(font_.AQFont());
}

void TCanvas::FillRect(const TRect& r) {
  if (brush_.Style() == bsClear) return;
  Pintar([&](QPainter& p) { p.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), AQColor(brush_.Color())); });
}

void TCanvas::FrameRect(const TRect& r) {
  Pintar([&](QPainter& p) {
    QColor c = AQColor(brush_.Color());
    p.fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
  });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Pintar([&](QPainter& p) {
    // The class library's rectangle covers x1..x2-1 and y1..y2-1, outline included.
    if (brush_.Style() == bsSolid) p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), AQColor(brush_.Color()));
    if (pen_.Style() != psClear) {
      Preparar(p, false, true);
      int w = pen_.Width();
      p.drawRect(QRectF(x1 + w / 2.0, y1 + w / 2.0, x2 - x1 - w, y2 - y1 - w));
    }
  });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Pintar([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    Preparar(p, true, true);
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  });
}

void TCanvas::Polygon(const std::vector<TPoint>& puntos) {
  Pintar([&](QPainter& p) {
    QPolygon q;
    for (const auto& pt : puntos) q << QPoint(pt.X, pt.Y);
    Preparar(p, true, true);
    p.drawPolygon(q);
  });
}

void TCanvas::LineTo(int x, int y) {
  TPoint desde = penPos_;
  Pintar([&](QPainter& p) {
    Preparar(p, false, true);
    p.drawLine(desde.X, desde.Y, x, y);
  });
  penPos_ = {x, y};
}

void TCanvas::TextOut(int x, int y, std::string_view texto) {
  Pintar([&](QPainter& p) {
    Preparar(p, false, false);
    QString s = QString::fromUtf8(texto.data(), static_cast<int>(texto.size()));
    QFontMetrics fm(p.font());
    if (brush_.Style() == bsSolid)
      p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), AQColor(brush_.Color()));
    p.setPen(AQColor(font_.Color()));
    p.drawText(x, y + fm.ascent(), s);
  });
  penPos_ = {x + TextWidth(texto), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view texto) {
  Pintar([&](QPainter& p) {
    Preparar(p, false, false);
    QRect q(r.Left, r.Top, r.Width(), r.Height());
    if (brush_.Style() == bsSolid) p.fillRect(q, AQColor(brush_.Color()));
    p.setClipRect(q);
    QFontMetrics fm(p.font());
    p.setPen(AQColor(font_.Color()));
    p.drawText(x, y + fm.ascent(), QString::fromUtf8(texto.data(), static_cast<int>(texto.size())));
  });
}

void TCanvas::TextAlineado(const TRect& r, std::string_view texto, TAlignment h, TTextLayout v, int margen) {
  int w = TextWidth(texto);
  int th = TextHeight(texto);
  int x = r.Left + margen;
  if (h == taRightJustify) x = r.Right - margen - w;
  if (h == taCenter) x = r.Left + (r.Width() - w) / 2;
  int y = r.Top + margen;
  if (v == tlCenter) y = r.Top + (r.Height() - th) / 2;
  if (v == tlBottom) y = r.Bottom - margen - th;
  TBrushStyle antes = brush_.Style();
  brush_.SetStyle(bsClear);
  TextRect(r, x, y, texto);
  brush_.SetStyle(antes);
}

int TCanvas::TextWidth(std::string_view texto) const {
  QFontMetrics fm(font_.AQFont());
  return fm.horizontalAdvance(QString::fromUtf8(texto.data(), static_cast<int>(texto.size())));
}

int TCanvas::TextHeight(std::string_view) const {
  QFontMetrics fm(font_.AQFont());
  return fm.height();
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!imagen_ || !imagen_->valid(x, y)) return clNone;
  return DeQColor(imagen_->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  if (!imagen_ || !imagen_->valid(x, y)) return;
  imagen_->setPixelColor(x, y, AQColor(c));
  if (alCambiar_) alCambiar_();
}

// ---------------------------------------------------------------- TPicture

TPicture::TPicture() = default;

bool TPicture::LoadFromFile(const std::filesystem::path& fichero) {
  QImageReader lector(QString::fromStdString(fichero.string()));
  lector.setDecideFormatFromContent(true);
  QImage img = lector.read();
  if (img.isNull()) return false;
  SetImagen(img);
  return true;
}

bool TPicture::LoadFromBytes(std::string_view bytes) {
  if (bytes.empty()) return false;
  QImage img;
  if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) return false;
  SetImagen(img);
  return true;
}

namespace {

const char* FormatoDeExtension(const std::filesystem::path& f) {
  std::string e = f.extension().string();
  for (auto& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (e == ".jpg" || e == ".jpeg") return "JPG";
  if (e == ".png") return "PNG";
  return "BMP";
}

}  // namespace

bool TPicture::SaveToFile(const std::filesystem::path& fichero, int calidadJpeg) const {
  if (imagen_.isNull()) return false;
  const char* formato = FormatoDeExtension(fichero);
  return imagen_.save(QString::fromStdString(fichero.string()), formato,
                      std::string_view(formato) == "JPG" ? calidadJpeg : -1);
}

std::string TPicture::ABytes(std::string_view formato, int calidadJpeg) const {
  if (imagen_.isNull()) return {};
  QByteArray datos;
  QBuffer buf(&datos);
  buf.open(QIODevice::WriteOnly);
  std::string f(formato);
  for (auto& c : f) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (f == "JPEG") f = "JPG";
  if (!imagen_.save(&buf, f.c_str(), f == "JPG" ? calidadJpeg : -1)) return {};
  return std::string(datos.constData(), static_cast<size_t>(datos.size()));
}

void TPicture::Assign(const TPicture& otra) {
  if (&otra == this) return;
  SetImagen(otra.imagen_);
}

void TPicture::Clear() {
  imagen_ = QImage();
  Cambio();
}

void TPicture::SetSize(int w, int h) {
  QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  img.fill(Qt::white);
  SetImagen(img);
}

TCanvas* TPicture::Canvas() {
  if (imagen_.isNull()) SetSize(100, 100);
  if (imagen_.format() != QImage::Format_RGB32 && imagen_.format() != QImage::Format_ARGB32 &&
      imagen_.format() != QImage::Format_ARGB32_Premultiplied)
    imagen_ = imagen_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(&imagen_, [this] { Cambio(); });
  return canvas_.get();
}

void TPicture::SetImagen(const QImage& img) {
  imagen_ = img;
  Cambio();
}

void TPicture::Cambio() {
  if (OnChange) OnChange();
}

}  // namespace ui
