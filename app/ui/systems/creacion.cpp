#include "app/ui/systems/creacion.h"

#include <algorithm>

#include "app/project/catalogo_equipos.h"

namespace equipos::crear {

const std::vector<std::string> kTiposCaldera = TextosTiposCaldera();
const std::vector<std::string> kTiposBomba = {"Monoblock", "Partida"};
const std::vector<std::string> kCombustibles = {"GasNatural", "Gasoleo_C", "GLP", "Carbon"};
const std::vector<std::string> kBiomasas = {"Biomasa_Pellet", "Biomasa_Otros"};
const std::vector<std::string> kCombustiblesEstacional = {"Electricidad", "GasNatural",     "Gasoleo_C",    "GLP",
                                                          "Carbon",       "Biomasa_Pellet", "Biomasa_Otros"};
const char* const kPistaCurvas = "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
const char* const kPistaCalorBC =
    "Potencia nominal de calor en condiciones nominales de la bomba de calor aire-agua (condiciones eurovent, unidad "
    "interior entrada 40ºC salida 45ºC, unidad exterior temp. seca 7ºC temperatura húmeda 6ºC)";
const char* const kPistaElectricaBC =
    "Potencia eléctrica consumida en condiciones nominales de la bomba de calor aire-agua (condiciones eurovent, "
    "unidad interior entrada 40ºC salida 45ºC, unidad exterior temp. seca 7ºC temperatura húmeda 6ºC)";
const char* const kPistaRendCaldera =
    "Rendimiento nominal de la caldera, menor del 110% (en caso de condensación puede ser superior al 100%)";

ui::TEdit* Pista(ui::TEdit* e, const char* pista) {
  e->SetHint(pista);
  e->SetShowHint(true);
  return e;
}

ui::TGroupBox* GrupoDatos(ui::TWinControl* padre, const char* nombre, const char* titulo, int ancho,
                          std::initializer_list<FilaDatos> filas, const char* combustible, const char* biomasa) {
  ui::TGroupBox* g = Grupo(padre, nombre, titulo, 8, 44, ancho, 98);
  int y = 18;
  for (const FilaDatos& f : filas) {
    Etiqueta(g, f.etiqueta, f.texto, 8, y + 4);
    ui::TEdit* e = Edicion(g, f.edit, 150, y, 60, f.defecto);
    if (f.pista) Pista(e, f.pista);
    y += 28;
  }
  if (combustible) Caja(g, combustible, 220, 18, ancho - 228, kCombustibles, "Gas Natural", ui::csDropDown);
  if (biomasa) Caja(g, biomasa, 220, 18, ancho - 228, kBiomasas, "Biomasa_Pellet", ui::csDropDown);
  return g;
}

CabeceraGenerador Generador(ui::TWinControl* padre, const NombresGenerador& n, int l, int ancho) {
  CabeceraGenerador c{};
  c.grupo = Grupo(padre, n.grupo, n.titulo, l, 50, ancho, 150);
  if (n.etiquetaTipo) Etiqueta(c.grupo, n.etiquetaTipo, n.textoTipo, 8, 22);
  if (n.caldera) Caja(c.grupo, n.caldera, 40, 18, 150, kTiposCaldera, n.textoCaldera, ui::csDropDown);
  if (n.bomba) Caja(c.grupo, n.bomba, 40, 18, 150, kTiposBomba, "Condensación", ui::csDropDown);
  if (n.marca) {
    c.marca = Caja(c.grupo, n.marca, 196, 18, 120, {"Defecto"});
    c.marca->Hide();
  }
  if (n.modelo) {
    c.modelo = Etiqueta(c.grupo, n.modelo, "Modelo", 196, 46);
    c.modelo->Hide();
  }
  if (n.nombre) {
    c.nombre = Edicion(c.grupo, n.nombre, 240, 42, 110, "Defecto");
    c.nombre->Hide();
  }
  if (n.curvas) c.curvas = BotonRapido(c.grupo, n.curvas, ancho - 36, 16, "C", kPistaCurvas);
  return c;
}

void DistanciaYPerdidaExtInt(ui::TWinControl* panel, std::string distancia, std::string etiquetaPerdida,
                             std::string perdida) {
  Edicion(panel, std::move(distancia), 140, 8, 36, "10")->SetReadOnly(true);
  // The loss edit between the caption's words and its unit.
  ui::TLabel* texto = Etiqueta(panel, std::move(etiquetaPerdida), "Pérdida eficiencia/m            %", 180, 12);
  ui::TEdit* edit = Edicion(panel, std::move(perdida), 306, 8, 34, "0,3");
  edit->SetReadOnly(true);
  ConUnidad(texto, edit);
}

std::pair<std::string, std::string> PartirEnHueco(std::string_view texto) {
  const std::size_t hueco = texto.find("   ");
  if (hueco == std::string_view::npos) return {std::string(texto), {}};
  const std::size_t tras = texto.find_first_not_of(' ', hueco);
  return {std::string(texto.substr(0, hueco)),
          tras == std::string_view::npos ? std::string() : std::string(texto.substr(tras))};
}

ui::TLabel* ConUnidad(ui::TLabel* etiqueta, ui::TEdit* edit) {
  constexpr int kSeparacion = 4;
  auto [antes, unidad] = PartirEnHueco(etiqueta->Caption());
  etiqueta->SetCaption(antes);
  edit->SetLeft(std::max(edit->Left(), etiqueta->Left() + etiqueta->Width() + kSeparacion));
  auto* u = Etiqueta(etiqueta->Parent(), etiqueta->Name() + "Unidad", unidad,
                     edit->Left() + edit->Width() + kSeparacion, etiqueta->Top());
  ui::Acompanar(etiqueta, u);
  return u;
}

}  // namespace equipos::crear
