// The equipment catalogue in the service panels: the brand boxes, the grid
// of a brand's models over the panels, the copy of the model chosen into the
// shown installation, the return to the default equipment, and the curve
// buttons that open the equipment database window. The catalogue
// file is read anew at every use; when it cannot be read its error is shown
// and nothing is listed, shown or copied.

#include <memory>
#include <optional>

#include "app/model/campos.h"
#include "app/model/edificio.h"
#include "app/project/catalogo_equipos.h"
#include "app/ui/main/form1.h"
#include "app/ui/systems/catalogo.h"
#include "app/ui/systems/coeficientes.h"
#include "app/ui/systems/dbequipos.h"
#include "app/ui/systems/uequipos.h"
#include "platform/rtl/host.h"

using namespace ui;

namespace {

// The catalogue, or none after its "XML Parsing error" box. The brand lists,
// refilled twice at every showing of a panel, give the box of one failure
// once per run; a brand chosen or a model confirmed gives it every time.
std::optional<CatalogoEquipos> AbrirCatalogo(const TForm1& principal, bool unaVez = false) {
  LecturaCatalogoEquipos l = LeerCatalogoEquipos(principal.RutaDatos("\\database\\Equipos.xml"));
  if (!l.error) return std::move(l.catalogo);
  if (unaVez)
    rtl::host().AvisoUnaVez(l.error->texto, l.error->texto, XML_PARSING_ERROR_CAPTION);
  else
    rtl::host().Mensaje(l.error->texto, XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
  return std::nullopt;
}

}  // namespace

void TTEquipos::EnlazarCatalogo() {
  SGEquiposMarca->SetFixedRows(0);
  SGEquiposMarca->SetFixedCols(0);
  SGEquiposMarca->SetOptions(TGridOptions{goRowSelect});
  // Without fixed rows the grid starts on its first row, the headings.
  SGEquiposMarca->SetTopRow(0);
  SGEquiposMarca->SetSelection(TGridRect{0, 0, 0, 0});
  SGEquiposMarca->OnDrawCell = Metodo(this, &TTEquipos::SGEquiposMarcaDrawCell);
  Button1->OnClick = Metodo(this, &TTEquipos::Button1Click);
  Button2->OnClick = Metodo(this, &TTEquipos::Button2Click);

  CBElecMarcaMixto->OnChange = Metodo(this, &TTEquipos::CBElecMarcaMixtoChange);
  CBElecMarcaACS->OnChange = Metodo(this, &TTEquipos::CBElecMarcaACSChange);
  CBElecMarcaCale->OnChange = Metodo(this, &TTEquipos::CBElecMarcaCaleChange);
  CBElecMarcaRefri->OnChange = Metodo(this, &TTEquipos::CBElecMarcaRefriChange);
  CBElecMarcaCaleRefri->OnChange = Metodo(this, &TTEquipos::CBElecMarcaCaleRefriChange);
  CBElecMarcaT->OnChange = Metodo(this, &TTEquipos::CBElecMarcaTChange);
  // Choosing a brand is an input of the panel, except in the all-services panel.
  for (TComboBox* c : {CBElecMarcaMixto, CBElecMarcaACS, CBElecMarcaCale, CBElecMarcaRefri, CBElecMarcaCaleRefri})
    c->OnClick = Metodo(this, &TTEquipos::ENEquiposMixtoClick);

  for (TSpeedButton* b : {SBCurvasACS, SBCurvasRefri, SBCurvasCaleRefri, SBCurvasT, SBCurvasCale, SBCurvasMixto})
    b->OnClick = Metodo(this, &TTEquipos::SBCurvasCaleRefriClick);
  for (TSpeedButton* b : {SBCurvasACS2, SBCurvasCale2, SBCurvasMixto2})
    b->OnClick = Metodo(this, &TTEquipos::SBCurvasMixto2Click);
}

void TTEquipos::ListarMarcasEquipo(const std::string& clave, const std::string& grupo, const std::string& elemento) {
  const equipos::PanelCatalogo* p = equipos::PanelCatalogoDeClave(clave);
  auto* caja = p ? Buscar<TComboBox>(p->marca) : nullptr;
  if (caja == nullptr) return;
  caja->Items->Clear();
  caja->SetText("");
  const std::optional<CatalogoEquipos> catalogo = AbrirCatalogo(Principal(), true);
  if (!catalogo) return;
  caja->Items->Assign(catalogo->MarcasConElemento(grupo, elemento));
}

bool TTEquipos::MostrarModelosMarca(const std::string& marca, const std::string& grupo, const std::string& elemento) {
  SGEquiposMarca->SetColCount(equipos::kColumnasModelos);
  for (int c = 0; c < equipos::kColumnasModelos; ++c) SGEquiposMarca->SetColWidths(c, equipos::AnchosModelos()[c]);
  const std::optional<CatalogoEquipos> catalogo = AbrirCatalogo(Principal());
  if (!catalogo) return false;
  const auto filas = equipos::FilasModelos(*catalogo, marca, grupo, elemento);
  if (!filas) return true;
  SGEquiposMarca->SetRowCount(static_cast<int>(filas->size()));
  for (size_t r = 0; r < filas->size(); ++r)
    for (size_t c = 0; c < (*filas)[r].size(); ++c)
      SGEquiposMarca->SetCell(static_cast<int>(c), static_cast<int>(r), (*filas)[r][c]);
  return true;
}

bool TTEquipos::AplicarModeloCatalogo(int posicion, const std::string& marca, const std::string& grupo,
                                      const std::string& elemento, Instalaciones& instalacion) {
  const std::optional<CatalogoEquipos> catalogo = AbrirCatalogo(Principal());
  if (!catalogo) return false;
  return equipos::AplicarModeloCatalogo(*catalogo, posicion, marca, grupo, elemento, instalacion);
}

// ---------------------------------------------------------------------------
// Brand boxes
// ---------------------------------------------------------------------------

void TTEquipos::CBElecMarcaMixtoChange(TObject*) { CambioMarca("Mixto"); }
void TTEquipos::CBElecMarcaACSChange(TObject*) { CambioMarca("ACS"); }
void TTEquipos::CBElecMarcaCaleChange(TObject*) { CambioMarca("Cale"); }
void TTEquipos::CBElecMarcaRefriChange(TObject*) { CambioMarca("Refri"); }
void TTEquipos::CBElecMarcaCaleRefriChange(TObject*) { CambioMarca("CaleRefri"); }
void TTEquipos::CBElecMarcaTChange(TObject*) { CambioMarca("T"); }

void TTEquipos::CambioMarca(const std::string& clave) {
  if (Rellenando()) return;
  const equipos::PanelCatalogo* p = equipos::PanelCatalogoDeClave(clave);
  auto* marca = Buscar<TComboBox>(p->marca);
  TControl* etiqueta = Control(p->etiqueta);
  TControl* nombre = Control(p->nombre);
  const int posicion = marca->ItemIndex();
  if (posicion > 0) {
    const equipos::EntradaCatalogo e = equipos::EntradaCatalogoEquipo(Buscar<TComboBox>(p->raiz)->Text());
    if (!MostrarModelosMarca(marca->Text(), e.grupo, e.elemento)) return;
    GBEquiposMarca->Show();
    etiqueta->Show();
    nombre->Show();
  } else if (posicion == 0) {
    etiqueta->Hide();
    nombre->Hide();
    LeerSeleccionSistema();
    // Only the installation the panel shows goes back to the default equipment.
    Instalaciones* ins = InstalacionDestino();
    if (ins == nullptr) return;
    const Instalaciones antes = *ins;
    ClaveCatalogoEquipo(*ins);
    if (!(*ins == antes) && !campos::SoloDescriptivos(antes, *ins)) Activo().InvalidarResultados();
  }
}

// ---------------------------------------------------------------------------
// Model grid
// ---------------------------------------------------------------------------

void TTEquipos::SGEquiposMarcaDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  TCanvas* lienzo = SGEquiposMarca->Canvas();
  lienzo->FillRect(Rect);
  const TAlignment alineado = ARow == 0 ? taCenter : (ACol == 0 ? taLeftJustify : taRightJustify);
  lienzo->TextAlineado(Rect, SGEquiposMarca->Cell(ACol, ARow), alineado);
}

void TTEquipos::Button1Click(TObject*) {
  const int fila = SGEquiposMarca->Row();
  // Only into the installation the panel shows.
  Instalaciones* ins = InstalacionDestino();
  if (fila > 0 && ins != nullptr) {
    const equipos::PanelCatalogo* p = equipos::PanelCatalogoDeServicio(ins->ServicioInstalacion);
    const auto* caja = p ? Buscar<TComboBox>(p->marca) : nullptr;
    const std::string marca = caja ? caja->Text() : std::string();
    const equipos::EntradaCatalogo e = equipos::EntradaCatalogoEquipo(ins->Seleccion);
    const Instalaciones antes = *ins;
    AplicarModeloCatalogo(fila, marca, e.grupo, e.elemento, *ins);
    if (!(*ins == antes) && !campos::SoloDescriptivos(antes, *ins)) Activo().InvalidarResultados();
    SeleccionarSistema();
    LeerSeleccionSistema();
    SistemaMostrado = SistemaActual;
  }
  GBEquiposMarca->Hide();
}

void TTEquipos::Button2Click(TObject*) {
  GBEquiposMarca->Hide();
  SeleccionarSistema();
  LeerSeleccionSistema();
  SistemaMostrado = SistemaActual;
}

// ---------------------------------------------------------------------------
// Curve buttons
// ---------------------------------------------------------------------------

void TTEquipos::SBCurvasCaleRefriClick(TObject*) {
  GuardarSistema("Todo", SistemaMostrado);
  MostrarCurvasEquipo(1);
}

void TTEquipos::SBCurvasMixto2Click(TObject*) {
  GuardarSistema("Todo", SistemaMostrado);
  MostrarCurvasEquipo(2);
}

void TTEquipos::MostrarCurvasEquipo(int generador) {
  const Instalaciones* ins = InstalacionDestino();
  if (ins == nullptr) return;
  auto ventana = std::make_unique<TbdEquipos>(destino_);
  TbdEquipos& v = *ventana;
  for (TTabSheet* p : {v.TSGeneradores, v.TSEquiposAA, v.TSEquiposAW}) p->SetTabVisible(false);
  TTabSheet* pagina = nullptr;
  switch (equipos::PaginaDeGenerador(ins->Seleccion, generador)) {
    case equipos::PaginaCurvas::Generadores:
      pagina = v.TSGeneradores;
      break;
    case equipos::PaginaCurvas::EquiposAA:
      pagina = v.TSEquiposAA;
      break;
    case equipos::PaginaCurvas::EquiposAW:
      pagina = v.TSEquiposAW;
      break;
    case equipos::PaginaCurvas::Ninguna:
      break;
  }
  if (pagina) {
    pagina->SetTabVisible(true);
    v.PageControl1->SetActivePage(pagina);
  }
  v.CargarCoeficientes(*ins);
  v.ShowModal();
}
