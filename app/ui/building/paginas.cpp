// The page registry of the building editor: filling the pages, committing
// the page on view, the refresh after a building switch, and typed numbers.

#include <optional>

#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"

using namespace ui;

void TDefEdificio::RegistrarPagina(TTabSheet* hoja, Pagina pagina) {
  paginas_[hoja].pagina = std::move(pagina);
  hoja->OnShow = [this, hoja](TObject*) { RellenarPagina(hoja); };
}

void TDefEdificio::RellenarPagina(TTabSheet* hoja) {
  auto it = paginas_.find(hoja);
  if (it == paginas_.end() || !it->second.pagina.Rellenar) return;
  {
    editor::Relleno relleno(principal_);
    it->second.edificio = nullptr;  // a fill that fails leaves the page unfilled
    it->second.pagina.Rellenar();
    it->second.edificio = principal_.Gestor->activo;
    AplicarColorPaneles();
  }
}

bool TDefEdificio::PaginaAlDia(const TTabSheet* hoja) const {
  auto it = paginas_.find(hoja);
  return it != paginas_.end() && it->second.edificio != nullptr && it->second.edificio == principal_.Gestor->activo;
}

bool TDefEdificio::PuedeGuardar(const TTabSheet* hoja) const {
  return principal_.EdicionActiva != "No" && PaginaAlDia(hoja);
}

void TDefEdificio::GuardarPaginasEdificio() {
  auto guardar = [this](const TTabSheet* hoja) {
    auto it = paginas_.find(hoja);
    if (it != paginas_.end() && it->second.pagina.Guardar && PaginaAlDia(hoja)) it->second.pagina.Guardar();
  };
  if (PageControl1->ActivePage() == TSGlobales) {
    // The general sub-page's values stay in its controls while another
    // sub-page of "Global" is on view.
    guardar(TabSheet1);
    if (PageControl2->ActivePage() == TabSheetIlu) guardar(TabSheetIlu);
    return;
  }
  guardar(PageControl4->ActivePage());
}

void TDefEdificio::RefrescarPaginas() {
  editor::Relleno relleno(principal_);
  if (PageControl1->ActivePage() == TSGlobales) {
    RellenarPagina(TabSheet1);
    if (PageControl2->ActivePage() != TabSheet1) RellenarPagina(PageControl2->ActivePage());
  }
  RellenarPagina(PageControl4->ActivePage());
  AplicarColorPaneles();
}

// ---------------------------------------------------------------------------
// Typed numbers
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarNumero(TEdit* edit, double valor, int decimales, bool entero) {
  const std::string texto = editor::TextoNumero(valor, decimales, entero);
  {
    editor::Relleno relleno(principal_);
    edit->SetText(texto);
  }
  numerosEscritos_[edit] = texto;
}

std::optional<editor::NumeroTecleado> TDefEdificio::LeerNumero(TEdit* edit, const std::string& clave, int decimales,
                                                              editor::GuardaNumero guarda, bool entero,
                                                              std::optional<entrada::Magnitud> magnitud) {
  const auto it = numerosEscritos_.find(edit);
  const std::string recordado = it == numerosEscritos_.end() ? std::string() : it->second;
  // A box names the field by the caption beside the edit.
  const entrada::CampoEnCurso campo = rotulos::CampoDe(edit);
  auto leido = editor::LeerNumeroTecleado(edit->Text(), recordado, clave, decimales, guarda, entero, magnitud);
  if (!leido) return leido;
  {
    editor::Relleno relleno(principal_);
    edit->SetText(leido->texto);
  }
  numerosEscritos_[edit] = leido->texto;
  if (leido->rechazado) return std::nullopt;
  return leido;
}

bool TDefEdificio::GuardarNumero(TEdit* edit, float& campo, const std::string& clave, int decimales,
                                 editor::GuardaNumero guarda, std::optional<entrada::Magnitud> magnitud) {
  const auto leido = LeerNumero(edit, clave, decimales, guarda, false, magnitud);
  // A value typed as the field shows keeps the field's own (finer) value.
  if (!leido || leido->valor == campo || leido->valor == entrada::ComoSeEscribe(campo, {decimales, 5, false}))
    return false;
  campo = leido->valor;
  return true;
}

bool TDefEdificio::GuardarNumero(TEdit* edit, int& campo, const std::string& clave) {
  const auto leido = LeerNumero(edit, clave, 0, editor::GuardaNumero::Validado, true);
  if (!leido || static_cast<int>(leido->valor) == campo) return false;
  campo = static_cast<int>(leido->valor);
  return true;
}
