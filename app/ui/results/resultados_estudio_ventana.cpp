// The improvement study command of the results window: the study of the
// active building with the gauge, the remaining time in the caption and a
// "Cancelar" button (or Esc) beside the gauge; the trend page refreshed at
// the end.

#include <QCoreApplication>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/reports/medidas/medidas_mejora.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_mejoras.h"
#include "app/ui/results/resultados.h"
#include "platform/rtl/host_reenvio.h"
#include "platform/ui/dialogos.h"

using namespace ui;

namespace {

// While a study lasts: the current host's messages and dialogs as they are;
// each question between cases also handles the user's input, so that the
// "Cancelar" button and Esc reach the window, and a cancel stops the study.
class HostEstudio : public rtl::HostReenvio {
 public:
  HostEstudio() : rtl::HostReenvio(rtl::host()), qt_(dynamic_cast<QtHost*>(&Siguiente())), actual_(*this) {
    if (qt_ != nullptr) qt_->Reanudar();
  }
  ~HostEstudio() override {
    if (qt_ != nullptr) qt_->Reanudar();
  }
  HostEstudio(const HostEstudio&) = delete;
  HostEstudio& operator=(const HostEstudio&) = delete;

  bool ProcesarEventos() override {
    const bool sigue = Siguiente().ProcesarEventos();
    if (qApp != nullptr && !SinPantalla()) QCoreApplication::processEvents();
    return sigue && !cancelado_;
  }
  void Cancelar() {
    cancelado_ = true;
    if (qt_ != nullptr) qt_->Cancelar();
  }

 private:
  QtHost* qt_;
  rtl::HostActual actual_;
  bool cancelado_ = false;
};

// Disables the window's controls for a scope (the study handles user input
// for its "Cancelar" button only) and gives each its state back.
class Bloqueo {
 public:
  explicit Bloqueo(std::vector<TControl*> controles) {
    for (TControl* c : controles) {
      antes_.emplace_back(c, c->Enabled());
      c->SetEnabled(false);
    }
  }
  ~Bloqueo() {
    for (auto& [c, habilitado] : antes_) c->SetEnabled(habilitado);
  }
  Bloqueo(const Bloqueo&) = delete;
  Bloqueo& operator=(const Bloqueo&) = delete;

 private:
  std::vector<std::pair<TControl*, bool>> antes_;
};

constexpr const char* kCancelado =
    "Se ha cancelado el estudio de mejoras. Las mejoras ya calculadas conservan sus resultados y el edificio "
    "vuelve a tener los suyos propios.";

void Pintar() {
  if (qApp != nullptr) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void TResultadosT::CrearEstudio() {
  BCancelarEstudio = Crear<TButton>(this, "BCancelarEstudio", 0, 1, 80, 22);
  BCancelarEstudio->SetCaption("Cancelar");
  BCancelarEstudio->SetCancel(true);
  BCancelarEstudio->Hide();
}

void TResultadosT::EnlazarEstudio() {
  BBAnalisisPuntual->OnClick = Metodo(this, &TResultadosT::BBAnalisisPuntualClick);
  // The service captions of the technical analysis start the same study.
  for (ui::TLabel* l : {Label64, Label65, Label66, Label75, Label76, Label77})
    l->OnClick = Metodo(this, &TResultadosT::BBAnalisisPuntualClick);
  BCancelarEstudio->OnClick = [this](TObject*) { CancelarEstudio(); };
}

void TResultadosT::CancelarEstudio() {
  if (cancelarEstudio_) cancelarEstudio_();
}

void TResultadosT::MostrarTiempoRestante(float segundosPorCaso, float casosQuedan) {
  SetCaption(EstudioMejoras::TextoTiempoRestante(segundosPorCaso, casosQuedan));
  Pintar();
}

void TResultadosT::MostrarPanelCasoBase() {
  // Beside the study button, on the row of the trend page's tabs, where the
  // page control does not cover it.
  QWidget* boton = BBAnalisisPuntual->Widget();
  const QPoint p =
      TabSheet5->Contenedor()->mapFrom(Widget(), boton->mapTo(Widget(), QPoint(boton->width() + 10, 0)));
  const int arriba = std::max(p.y(), 0);
  Panel20->SetBounds(p.x(), arriba, 180, 22);
  Label376->SetBounds(8, 1, 164, 20);
  Label376->SetLayout(tlCenter);
  Panel20->Show();
  Panel20->BringToFront();
}

void TResultadosT::BBAnalisisPuntualClick(TObject*) {
  if (estudioEnCurso_ || Principal().Gestor->activo == nullptr) return;
  const std::string titulo = Caption();
  EstudioMejoras::Resultado resultado;
  {
    estudioEnCurso_ = true;
    HostEstudio host;
    cancelarEstudio_ = [&host] { host.Cancelar(); };
    // Everything but the gauge and the "Cancelar" button waits for the study.
    std::vector<TControl*> controles = {PageControl1, RGEdificio, BBAnalisisPuntual};
    for (int i = 0; i < ToolBarPrincipal->ControlCount(); ++i)
      if (ToolBarPrincipal->Controls(i) != CGauge5) controles.push_back(ToolBarPrincipal->Controls(i));
    Bloqueo bloqueo(std::move(controles));
    // A close asked for meanwhile cancels the study; the window stays.
    TCloseQueryEvent alCerrar = std::exchange(OnCloseQuery, [this](TObject*, bool& puede) {
      CancelarEstudio();
      puede = false;
    });
    // Shown until the study ends, on every path.
    struct Fin {
      TResultadosT& r;
      const std::string& titulo;
      TCloseQueryEvent& alCerrar;
      ~Fin() {
        r.CGauge5->Hide();
        r.BCancelarEstudio->Hide();
        r.SetCaption(titulo);
        r.OnCloseQuery = std::move(alCerrar);
        r.cancelarEstudio_ = nullptr;
        r.estudioEnCurso_ = false;
      }
    } fin{*this, titulo, alCerrar};
    CGauge5->Show();
    BCancelarEstudio->SetBounds(ToolBarPrincipal->Left() - BCancelarEstudio->Width() - 4, 1,
                                BCancelarEstudio->Width(), BCancelarEstudio->Height());
    BCancelarEstudio->Show();
    BCancelarEstudio->BringToFront();
    Pintar();
    Estudio.NombreMedida = ::TextoMedidaMejora;
    resultado = Estudio.Ejecutar([this](const EstudioMejoras::Progreso& p) {
      CGauge5->SetProgress(EstudioMejoras::Porcentaje(p));
      MostrarTiempoRestante(static_cast<float>(p.segundosPorCaso), static_cast<float>(p.quedan));
    });
  }
  // The gauge ends full when every case ran, else empty: never half-way.
  CGauge5->SetProgress(resultado == EstudioMejoras::Resultado::Completo ? CGauge5->MaxValue() : CGauge5->MinValue());
  if (resultado == EstudioMejoras::Resultado::Rechazado) {
    rtl::host().Mensaje(reglas_mejoras::kAvisoMaximo, "AVISO", rtl::Botones::Ok);
    return;
  }
  if (const std::string tipo = TipoDatosPaginaTendencias(); !tipo.empty())
    MostrarResultadosTendencias(tipo);
  else if (PageControl5->ActivePage() == TabSheet8)
    MostrarOtrosDatosInteres();
  MostrarPanelCasoBase();
  if (resultado == EstudioMejoras::Resultado::Cancelado) rtl::host().Mensaje(kCancelado, "AVISO", rtl::Botones::Ok);
}
