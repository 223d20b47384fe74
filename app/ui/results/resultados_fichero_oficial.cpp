// The official certificate file command of "Resultados": it checks the
// data the certificate needs and runs the main window's save with the
// certificate flag set; the save writes the project, waits for the
// converter and starts the filler. The notice follows only a save that
// wrote the project and the certificate.

#include <filesystem>

#include "app/entry/funbas.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_visitas.h"
#include "app/ui/results/resultados.h"

using namespace ui;

namespace {

void Aviso(const char* texto) { rtl::host().Mensaje(texto, reglas_visitas::kAviso, rtl::Botones::Ok); }

// Puts the main window's certificate flag back on every path.
class MarcaCertificado {
 public:
  explicit MarcaCertificado(TForm1& f) : f_(f) { f_.GenerarCertificado = true; }
  ~MarcaCertificado() { f_.GenerarCertificado = false; }
  MarcaCertificado(const MarcaCertificado&) = delete;
  MarcaCertificado& operator=(const MarcaCertificado&) = delete;

 private:
  TForm1& f_;
};

}  // namespace

bool TResultadosT::GuardarConCertificado() {
  TForm1& f = Principal();
  GuardarMemosVisitas();
  bool guardado = false;
  {
    MarcaCertificado marca(f);
    guardado = f.GuardarProyecto();
  }
  std::error_code ec;
  return guardado && !f.CertificadoEscrito.empty() && std::filesystem::is_regular_file(f.CertificadoEscrito, ec);
}

void TResultadosT::BitBtn6Click(TObject*) {
  TForm1& f = Principal();
  const DatosGenerales d = f.Gestor->activo->GetDatosGenerales();
  const bool administrativos = f.DatosAdministrativosCompletos();
  const bool catastro = FunBas->ValidarReferenciasCatastrales();
  const std::string falta = reglas_visitas::FaltaParaFicheroCompleto(administrativos, catastro, d.NumeroVisitas);
  if (!falta.empty()) {
    Aviso(falta.c_str());
    return;
  }
  if (!GuardarConCertificado()) return;
  Aviso(reglas_visitas::kEscritoCompleto);
  // The main window's selector back on "Base". The base building is the
  // active one already; the main window's general tab may still show a
  // variant, so it is refilled instead of being stored into "Viejo".
  if (f.RGEdificio->ItemIndex() != 0) {
    PonerIndiceEdificioPrincipal(0);
    f.Gestor->ActivarEdificio("Viejo");
    f.MostrarDatosGenerales();
  }
}

void TResultadosT::Panel5Click(TObject*) {
  if (!Principal().DatosAdministrativosCompletos()) {
    Aviso(reglas_visitas::kFaltanAdministrativos);
    return;
  }
  if (GuardarConCertificado()) Aviso(reglas_visitas::kEscritoCorto);
}
