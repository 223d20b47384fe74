#pragma once
// File dialogs, the Qt message host, the clipboard and the print preview of
// a picture. The dialogs and message boxes go through rtl::host(), so tests
// answer them with an rtl::RecordingHost.

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/host.h"
#include "platform/ui/controles.h"

class QFileDialog;
class QPrinter;
class QWidget;

namespace ui {

class TCGauge;
class TPicture;

// "Texto (*.txt)|*.txt|Todos (*.*)|*.*" -> "Texto (*.txt);;Todos (*.*)"
std::string FiltroQt(std::string_view filtro);
// The patterns of the n-th (1-based) pair of a filter ("*.txt").
std::string PatronesDelFiltro(std::string_view filtro, int indice);

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* owner, std::string name = {});

  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string_view f) { filter_ = std::string(f); }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int i) { filterIndex_ = i; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(std::string_view d) { initialDir_ = std::string(d); }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view f) { fileName_ = std::string(f); }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(std::string_view e) { defaultExt_ = std::string(e); }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view t) { title_ = std::string(t); }

  // Asks for a file; true and FileName set when one was chosen.
  virtual bool Execute();

 protected:
  rtl::DialogoFichero Peticion() const;
  std::string filter_, initialDir_, fileName_, defaultExt_, title_;
  int filterIndex_ = 1;
};

class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* owner, std::string name = {}) : TOpenDialog(owner, std::move(name)) {}
  bool Execute() override;
};

// The window program's host: Qt message boxes with the Spanish caption and
// buttons, Qt file dialogs, progress in a gauge. Without a screen it writes
// messages to standard error and answers with the first button, never waiting.
// What a message box does to the focus without a screen to show it on: it
// takes the keyboard focus into a window of its own over the active form,
// as a real box does while it waits for its answer. Hosts that show no box
// (offscreen, the tests' recording host) call it for every message, so an
// exit check that would run again on a screen runs again here too.
void FocoEnCajaSinPantalla();

class QtHost : public rtl::Host {
 public:
  rtl::Respuesta Mensaje(std::string_view texto, std::string_view titulo, rtl::Botones botones,
                         rtl::Icono icono) override;
  void Progreso(int porcentaje, std::string_view texto) override;
  void Estado(std::string_view texto) override;
  std::string ElegirFicheroAbrir(const rtl::DialogoFichero& d) override;
  std::string ElegirFicheroGuardar(const rtl::DialogoFichero& d) override;
  bool ProcesarEventos() override;

  // Where progress and status show (optional).
  void SetGauge(TCGauge* g) { gauge_ = g; }
  std::function<void(std::string_view)> AlEstado;
  std::function<void(std::string_view)> AlTextoProgreso;
  // A long run stops at its next check when this is set.
  void Cancelar() { cancelado_ = true; }
  void Reanudar() { cancelado_ = false; }

 private:
  TCGauge* gauge_ = nullptr;
  bool cancelado_ = false;
};

// The file dialog the host shows: Qt's own dialog, not the desktop's, so
// that its texts are those of the Qt translations.
std::unique_ptr<QFileDialog> CrearDialogoFichero(const rtl::DialogoFichero& d, bool guardar, QWidget* padre = nullptr);

// The button texts of a message box, in order ("Aceptar", "Cancelar" ...).
std::vector<std::string> TextosBotones(rtl::Botones b);

class TClipboard {
 public:
  std::string AsText() const;
  void SetAsText(std::string_view t);
  // Copies a picture (as the class library's Assign of a bitmap).
  void Assign(const TPicture& p);
  void Assign(const QImage& img);
  bool HasPicture() const;
  QImage Picture() const;
  void Clear();
};

TClipboard* Clipboard();

// The print preview of a picture: one page with the picture scaled to fit.
class TVistaPrevia {
 public:
  explicit TVistaPrevia(QImage imagen, std::string titulo = {});
  // Draws the page on a printer (what the preview shows and prints).
  void Dibujar(QPrinter* impresora) const;
  // The page drawn into a picture of the given size.
  QImage Pagina(int ancho, int alto) const;
  // Shows the preview window and waits; without a screen it prepares the
  // preview (its window and one page) and returns at once.
  void Mostrar();
  // Pages prepared by the last Mostrar.
  int PaginasPreparadas() const { return paginas_; }

 private:
  void DibujarEn(QPainter& p, const QRect& pagina) const;
  QImage imagen_;
  std::string titulo_;
  int paginas_ = 0;
};

}  // namespace ui
