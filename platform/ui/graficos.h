#pragma once
// Fonts, brushes, pens, the drawing canvas and pictures (BMP, JPEG, PNG).

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/tipos.h"

class QColor;
class QFont;
class QPainter;

namespace ui {

QColor AQColor(TColor c);
TColor DeQColor(const QColor& c);

class TFont {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles s);
  // Size in points.
  int Size() const { return size_; }
  void SetSize(int puntos);
  // Height in pixels as the class library gives it (negative: character height).
  int Height() const;
  void SetHeight(int pixeles);
  // Family name; empty keeps the application's family.
  std::string Name() const { return name_; }
  void SetName(std::string_view n);
  void Assign(const TFont& f);

  QFont AQFont() const;
  // Called after every change.
  std::function<void()> OnChange;

 private:
  void Cambio() {
    if (OnChange) OnChange();
  }
  TColor color_ = clWindowText;
  TFontStyles style_;
  int size_ = 8;
  int pixeles_ = 0;  // > 0 when the height was given in pixels
  std::string name_;
};

class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle s) { style_ = s; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

class TPen {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }
  int Width() const { return width_; }
  void SetWidth(int w) { width_ = w < 1 ? 1 : w; }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle s) { style_ = s; }

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
};

// A drawing surface: a picture's image, or a widget while it paints (grid
// cells drawn by their owner).
class TCanvas {
 public:
  // Drawing into an image; `alCambiar` runs after every drawing call.
  explicit TCanvas(QImage* imagen, std::function<void()> alCambiar = {});
  // Drawing through a painter that the caller keeps open.
  explicit TCanvas(QPainter* pintor);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont* const Font = &font_;
  TBrush* const Brush = &brush_;
  TPen* const Pen = &pen_;

  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const std::vector<TPoint>& puntos);
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }
  // Text with its top-left corner at (x, y); with a solid brush the text
  // background is filled with the brush colour.
  void TextOut(int x, int y, std::string_view texto);
  // Text at (x, y), clipped to r.
  void TextRect(const TRect& r, int x, int y, std::string_view texto);
  // Text on one line inside r, aligned horizontally and vertically (the grid
  // handlers' "centred vertically, right-aligned").
  void TextAlineado(const TRect& r, std::string_view texto, TAlignment h, TTextLayout v = tlCenter, int margen = 2);
  int TextWidth(std::string_view texto) const;
  int TextHeight(std::string_view texto) const;
  // The colour of one pixel (image canvases only; clNone elsewhere or outside).
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

 private:
  template <typename F>
  void Pintar(F&& f);
  void Preparar(QPainter& p, bool relleno, bool linea) const;

  QImage* imagen_ = nullptr;
  QPainter* pintor_ = nullptr;
  std::function<void()> alCambiar_;
  TFont font_;
  TBrush brush_;
  TPen pen_;
  TPoint penPos_;
};

// A picture: loads BMP, JPEG and PNG files or bytes, can be drawn on and saved.
class TPicture {
 public:
  TPicture();
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // Loads a file; false (and the picture left as it was) when it is missing
  // or is not a picture.
  bool LoadFromFile(const std::filesystem::path& fichero);
  // Loads from the bytes of a picture file (JPEG, PNG, BMP ...).
  bool LoadFromBytes(std::string_view bytes);
  // Saves by the file's extension (.jpg, .png, .bmp); false when it fails.
  bool SaveToFile(const std::filesystem::path& fichero, int calidadJpeg = 90) const;
  // The bytes of the picture written as JPEG ("jpg"), PNG ("png") or BMP ("bmp").
  std::string ABytes(std::string_view formato, int calidadJpeg = 90) const;
  void Assign(const TPicture& otra);
  void Clear();
  bool Empty() const { return imagen_.isNull(); }
  int Width() const { return imagen_.width(); }
  int Height() const { return imagen_.height(); }
  // Makes a blank picture of this size (filled with white).
  void SetSize(int w, int h);
  // The picture's canvas; an empty picture gets a white 100 x 100 bitmap.
  TCanvas* Canvas();

  const QImage& Imagen() const { return imagen_; }
  void SetImagen(const QImage& img);
  std::function<void()> OnChange;

 private:
  void Cambio();
  QImage imagen_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace ui
