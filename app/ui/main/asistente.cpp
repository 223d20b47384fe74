// The quick building generator's box "Asistente mágico" on the "Titulo" tab:
// its controls, opening and closing, and the handlers that read the box and
// call the generator's rules (asistente_reglas.h).

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/model/creible.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "platform/rtl/host.h"
#include "platform/ui/listas_mostradas.h"

using namespace ui;
using namespace asistente;

namespace {

template <typename T>
T* Colocar(TWinControl* padre, const std::string& nombre, int x, int y, int w, int h) {
  return Crear<T>(padre, nombre, x, y, w, h);
}

TLabel* Rotulo(TWinControl* padre, const std::string& nombre, std::string_view texto, int x, int y) {
  auto* l = new TLabel(padre, nombre);
  l->SetBounds(x, y, 100, 16);
  l->SetCaption(texto);
  return l;
}

TEdit* Campo(TWinControl* padre, const std::string& nombre, const std::string& texto, int x, int y, int w,
             std::string_view pista) {
  auto* e = Colocar<TEdit>(padre, nombre, x, y, w, 21);
  e->SetText(texto);
  if (!pista.empty()) {
    e->SetHint(pista);
    e->SetShowHint(true);
  }
  return e;
}

TComboBox* Desplegable(TWinControl* padre, const std::string& nombre, int x, int y, int w,
                       const std::vector<std::string>& items, const std::string& texto) {
  auto* c = Colocar<TComboBox>(padre, nombre, x, y, w, 21);
  c->SetStyle(csDropDown);
  c->Items->Assign(items);
  c->SetDropDownCount(20);
  c->SetText(texto);
  return c;
}

TPanel* Marco(TWinControl* padre, const std::string& nombre, int x, int y, int w, int h) {
  auto* p = Colocar<TPanel>(padre, nombre, x, y, w, h);
  p->SetBevelOuter(bvNone);
  return p;
}

TRadioButton* Opcion(TWinControl* padre, const std::string& nombre, std::string_view texto, int x, int y, int w,
                     bool marcada) {
  auto* r = Colocar<TRadioButton>(padre, nombre, x, y, w, 20);
  r->SetCaption(texto);
  r->SetChecked(marcada);
  return r;
}

// A number of the box left: the text to keep (the entry as the run reads
// it, or `aceptado` again after a refusal's one box). `decimales`: those of
// the building's edit the number fills, which the run stores it with (none
// for a number the run works on further).
std::string NumeroAsistente(TEdit* e, const char* clave, entrada::Magnitud magnitud, const std::string& aceptado,
                            std::optional<int> decimales) {
  // One box naming the caption, about this edit only; the old text back.
  const entrada::CampoEnCurso campo = rotulos::CampoDe(e);
  const float anterior = entrada::LeerTecleado(aceptado).value_or(0.0f);
  std::optional<entrada::Escritura> escritura;
  if (decimales) escritura = entrada::Escritura{*decimales, 15, *decimales == 0};
  const std::optional<float> v = entrada::ValidarEntrada(e->Text(), clave, anterior, magnitud, std::nullopt, escritura);
  if (!v) return aceptado;
  if (*v == anterior) return aceptado;
  // Shown as the run will store it.
  return decimales ? creible::Texto(*v, *decimales) : creible::TextoExacto(*v);
}

constexpr const char* kPistaSuperficie = "Superficie total en esa orientación";
constexpr const char* kPistaViviendas = "Nº de viviendas tipo";
constexpr std::array<const char*, kOrientaciones> kCodigos = {"N", "O", "SO", "S", "SE", "E"};
constexpr std::array<const char*, kOrientaciones> kFilasOrientacion = {"N,NO,NE....", "O....", "SO....",
                                                                       "S....",       "SE",    "E...."};

}  // namespace

// ---------------------------------------------------------------------------
// The box
// ---------------------------------------------------------------------------

void TForm1::CrearAsistente() {
  const EntradasAsistente diseno;
  TWinControl* pagina = GBMagico->Parent();
  LabelDefinicionExpress = Rotulo(pagina, "LabelDefinicionExpress", "Definición express", 660, 250);
  SpeedButton16 = Colocar<TSpeedButton>(pagina, "SpeedButton16", 660, 270, 140, 25);
  SpeedButton16->SetCaption("Asistente mágico");
  SpeedButton16->SetHint("Construir el edificio a partir de unos pocos datos");
  SpeedButton16->SetShowHint(true);

  TGroupBox* b = GBMagico;
  b->SetBounds(2, 2, 1066, 606);
  b->SetColor(clBtnFace);  // opaque over the page it covers
  b->Hide();
  {
    TLabel* l = Rotulo(b, "LabelAsistente1", "Atención:", 10, 18);
    l->Font->SetStyle({fsBold});
    Rotulo(b, "LabelAsistente2",
           "Se construye el edificio con valores en función del año de construcción y zona climática con valores "
           "estándar que el certificador debe verificar",
           10, 34);
    Rotulo(b, "LabelAsistente3", "Si el edificio tiene sistemas de calefacción o refrigeración deben añadirse", 10, 50);
    Rotulo(b, "LabelAsistente4",
           "El certificador es responsable de comprobar todos los valores de forma que se ajuste lo más posible al "
           "edificio que se pretende certificar",
           10, 66);
  }

  // First column: general data, dwellings, air changes or tertiary data,
  // installation and door.
  BDGeneralesVA = Colocar<TGroupBox>(b, "BDGeneralesVA", 8, 88, 300, 112);
  BDGeneralesVA->SetCaption("Generales");
  Rotulo(BDGeneralesVA, "LabelVAcond", RotuloDe(Figura::Volumen), 10, 24);
  EVAcond_2 = Campo(BDGeneralesVA, "EVAcond_2", diseno.volumen, 150, 20, 70, {});
  Rotulo(BDGeneralesVA, "LabelSAcond", RotuloDe(Figura::Superficie), 10, 52);
  ESAcond_2 = Campo(BDGeneralesVA, "ESAcond_2", diseno.superficie, 150, 48, 70,
                    "Recinto interior destinado al uso de personas cuya densidad de ocupación y tiempo de estancia "
                    "exigen unas condiciones acústicas, térmicas y de salubridad adecuadas. En general: viviendas y "
                    "zonas comunes de circulación en el interior de los edificios");
  Rotulo(BDGeneralesVA, "LabelAnoConst", "Periodo construcción", 10, 80);
  // Wide enough for the longest period as shown ("Después de 2019").
  CBAnoConst = Desplegable(BDGeneralesVA, "CBAnoConst", 138, 76, 134, kPeriodos, diseno.periodo);
  basicas::MostrarComo(CBAnoConst, basicas::ListaMostrada::PeriodoConstruccion);
  BitBtn59 = Colocar<TBitBtn>(BDGeneralesVA, "BitBtn59", 226, 19, 26, 23);
  BitBtn6 = Colocar<TBitBtn>(BDGeneralesVA, "BitBtn6", 274, 75, 24, 23);
  for (TBitBtn* a : {BitBtn59, BitBtn6}) {
    a->SetCaption("?");
    a->SetHint("Ayuda");
    a->SetShowHint(true);
  }

  GBTipoEdificio = Colocar<TGroupBox>(b, "GBTipoEdificio", 8, 204, 300, 100);
  GBTipoEdificio->SetCaption("Viviendas");
  Label50 = Rotulo(GBTipoEdificio, "Label50", "Número viviendas del bloque", 10, 24);
  ENVBloque_2 = Campo(GBTipoEdificio, "ENVBloque_2", diseno.viviendasBloque, 210, 20, 60, kPistaViviendas);
  Label50->Hide();
  ENVBloque_2->Hide();
  Rotulo(GBTipoEdificio, "LabelDD", "nº dormitorios/vivienda", 10, 50);
  EditDD_2 = Campo(GBTipoEdificio, "EditDD_2", diseno.dormitorios, 210, 46, 60, kPistaViviendas);
  Rotulo(GBTipoEdificio, "LabelCB", "nº cuartos baño/vivienda", 10, 76);
  EditCB_2 = Campo(GBTipoEdificio, "EditCB_2", diseno.banos, 210, 72, 60, kPistaViviendas);

  GroupBox4 = Colocar<TGroupBox>(b, "GroupBox4", 8, 308, 300, 68);
  GroupBox4->SetCaption("Ventilación (renov/h)");
  Enrenov2 = Campo(GroupBox4, "Enrenov2", diseno.renovaciones, 10, 20, 60, {});
  Rotulo(GroupBox4, "LabelRenov", "(si no se conocen, utilizar 0,63 renov./h)", 10, 46);

  // The tertiary data take the place of the dwellings and air changes.
  GroupBox17 = Colocar<TGroupBox>(b, "GroupBox17", 8, 204, 300, 172);
  GroupBox17->SetCaption("Terciario");
  Rotulo(GroupBox17, "LabelIDA", "Calidad aire interior", 10, 28);
  ComboBox1 = Desplegable(GroupBox17, "ComboBox1", 150, 24, 100, kCalidadesAire, diseno.calidadAire);
  Rotulo(GroupBox17, "LabelCriterioACS", "Criterio demanda ACS", 10, 62);
  CBCriterioACS = Desplegable(GroupBox17, "CBCriterioACS", 10, 80, 270, kCriteriosACS, diseno.criterioACS);
  GroupBox17->Hide();

  GroupBox5 = Colocar<TGroupBox>(b, "GroupBox5", 8, 380, 300, 124);
  GroupBox5->SetCaption("Instalación");
  Rotulo(GroupBox5, "LabelInstalacion", "Tipo", 10, 24);
  CBInstalacion = Desplegable(GroupBox5, "CBInstalacion", 50, 20, 240, kInstalacionesDiseno, diseno.instalacion);
  basicas::MostrarComo(CBInstalacion, basicas::ListaMostrada::Instalacion);
  {
    TPanel* tipo = Marco(GroupBox5, "PanelTipoInstalacion", 8, 48, 204, 22);
    RadioButton1 = Opcion(tipo, "RadioButton1", "Individual", 2, 1, 100, diseno.individual);
    RadioButton3 = Opcion(tipo, "RadioButton3", "Colectiva", 106, 1, 96, !diseno.individual);
    TPanel* servicio = Marco(GroupBox5, "PanelServicio", 216, 48, 70, 22);
    RadioButton7 = Opcion(servicio, "RadioButton7", "ACS", 2, 1, 60, true);
  }
  {
    TLabel* l = Rotulo(GroupBox5, "LabelFV", "Pot. pico instalación fotovoltaica              kW", 10, 82);
    l->SetAutoSize(false);
    l->SetBounds(10, 82, 280, 16);
    EditFV = Campo(GroupBox5, "EditFV", diseno.fotovoltaica, 214, 78, 40, kPistaSuperficie);
  }

  GroupBox15 = Colocar<TGroupBox>(b, "GroupBox15", 8, 508, 300, 78);
  GroupBox15->SetCaption("Puerta");
  RBPuertaMadera = Opcion(GroupBox15, "RBPuertaMadera", "Madera", 10, 20, 80, diseno.puerta == Puerta::Madera);
  RBPuertaMetalica =
      Opcion(GroupBox15, "RBPuertaMetalica", "Metálica 50% cristal", 100, 20, 190, diseno.puerta == Puerta::Metalica);
  Rotulo(GroupBox15, "LabelPuerta", "ancho x alto (m)", 10, 50);
  EAncho_P = Campo(GroupBox15, "EAncho_P", diseno.anchoPuerta, 120, 46, 44, kPistaSuperficie);
  Rotulo(GroupBox15, "LabelPuertaPor", "x", 170, 50);
  EAlto_P = Campo(GroupBox15, "EAlto_P", diseno.altoPuerta, 182, 46, 44, kPistaSuperficie);

  // Second column: façades and horizontal elements.
  GBMurosTipo1 = Colocar<TGroupBox>(b, "GBMurosTipo1", 314, 88, 276, 262);
  GBMurosTipo1->SetCaption("m2 fachada/orientación");
  // Column headings on two lines, clear of the caption and of each other.
  for (const auto& [nombre, texto, x] : {std::tuple{"LabelOpacoHuecos", "Opaco+huecos         (m2)", 90},
                                         std::tuple{"LabelNetaMuros", "Neta muros (m2)", 182}}) {
    TLabel* l = Rotulo(GBMurosTipo1, nombre, basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, texto), x, 20);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(x, 20, 84, 32);
  }
  for (int o = 0; o < kOrientaciones; ++o) {
    const int y = 54 + 26 * o;
    const std::string codigo = kCodigos[static_cast<size_t>(o)];
    Rotulo(GBMurosTipo1, "LabelMuro" + codigo, kFilasOrientacion[static_cast<size_t>(o)], 10, y + 4);
    AMURO[o] = Campo(GBMurosTipo1, "AMURO" + codigo + "1_2", diseno.fachadas[o], 90, y, 80, kPistaSuperficie);
    MURONeta[o] = Campo(GBMurosTipo1, "MURO" + codigo + "Neta", "0", 180, y, 80, kPistaSuperficie);
    MURONeta[o]->SetReadOnly(true);
    MURONeta[o]->SetColor(clSilver);
  }
  Rotulo(GBMurosTipo1, "LabelMedianeras", "Medianeras", 10, 212);
  AMUROADI_2 = Campo(GBMurosTipo1, "AMUROADI_2", diseno.medianeras, 120, 208, 80, kPistaSuperficie);
  Rotulo(GBMurosTipo1, "LabelLocalNoAcond", "A local no acond.", 10, 238);
  AMUROOL1_2 = Campo(GBMurosTipo1, "AMUROOL1_2", diseno.localNoAcond, 120, 234, 80, kPistaSuperficie);

  GroupBox6 = Colocar<TGroupBox>(b, "GroupBox6", 314, 354, 276, 232);
  GroupBox6->SetCaption("Opacos horizontales (m2)");
  Rotulo(GroupBox6, "LabelCubierta", RotuloDe(Figura::Cubierta), 10, 24);
  ACUBIERTAH1_2 = Campo(GroupBox6, "ACUBIERTAH1_2", diseno.cubierta, 90, 20, 80, kPistaSuperficie);
  {
    TPanel* p = Marco(GroupBox6, "PanelCubierta", 20, 46, 250, 64);
    RBTExt = Opcion(p, "RBTExt", "Al exterior", 0, 0, 200, diseno.tipoCubierta == Cubierta::Exterior);
    RBTaBuh = Opcion(p, "RBTaBuh", "A buhardilla", 0, 21, 200, diseno.tipoCubierta == Cubierta::Buhardilla);
    RBTaLA =
        Opcion(p, "RBTaLA", "A local acondicionado", 0, 42, 200, diseno.tipoCubierta == Cubierta::LocalAcondicionado);
  }
  Rotulo(GroupBox6, "LabelSuelo", RotuloDe(Figura::Suelo), 10, 122);
  ASUELOTE1_2 = Campo(GroupBox6, "ASUELOTE1_2", diseno.suelo, 90, 118, 80, kPistaSuperficie);
  {
    TPanel* p = Marco(GroupBox6, "PanelSuelo", 20, 144, 250, 86);
    RBST = Opcion(p, "RBST", "Al terreno", 0, 0, 200, diseno.tipoSuelo == Suelo::Terreno);
    RBSVS = Opcion(p, "RBSVS", "Vacío sanitario", 0, 21, 200, diseno.tipoSuelo == Suelo::VacioSanitario);
    RBSaLA = Opcion(p, "RBSaLA", "A local acondicionado", 0, 42, 200, diseno.tipoSuelo == Suelo::LocalAcondicionado);
    RBSNA = Opcion(p, "RBSNA", "A local no acond.", 0, 63, 200, diseno.tipoSuelo == Suelo::LocalNoAcondicionado);
  }
  GroupBox6->SetHeight(236);

  // Third column: windows by orientation and size.
  GroupBox7 = Colocar<TGroupBox>(b, "GroupBox7", 596, 88, 462, 450);
  GroupBox7->SetCaption("Nº de huecos según orientación y dimensiones");
  for (int o = 0; o < kOrientaciones; ++o) {
    TLabel* l = Rotulo(GroupBox7, std::string("LabelHuecos") + kCodigos[static_cast<size_t>(o)],
                       kFilasOrientacion[static_cast<size_t>(o)], 0, 20);
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    // Centred over its column, on two rows by turns: the headings are wider
    // than the columns. Each stays clear of the next columns' edits, so that
    // an edit's heading is its own (the first has room on its left).
    const int x = 50 + 52 * o;
    const int izquierda = o == 0 ? x - 30 : x - 11;
    l->SetBounds(izquierda, 20 + 15 * ((o + 1) % 2), x + 51 - izquierda, 16);
  }
  for (int t = 0; t < kTiposHueco; ++t) {
    const int y = 54 + 100 * t;
    const std::string columna = std::to_string(t + 2);
    const std::string tipo = std::to_string(t + 1);
    Rotulo(GroupBox7, "LabelTipo" + columna, "Tipo " + tipo, 8, y + 4);
    for (int o = 0; o < kOrientaciones; ++o)
      ENHUECO[t][o] = Campo(GroupBox7, std::string("ENHUECO") + kCodigos[static_cast<size_t>(o)] + "_" + columna,
                            diseno.huecos[t][o], 50 + 52 * o, y, 40, kPistaSuperficie);
    Rotulo(GroupBox7, "LabelMedidas" + columna, t + 1 < kTiposHueco ? "ancho x alto" : "ancho x alto (m)", 356, y - 16);
    EAncho[t] = Campo(GroupBox7, "EAncho_" + columna, diseno.anchos[t], 362, y, 38, kPistaSuperficie);
    Rotulo(GroupBox7, "LabelPor" + columna, "x", 404, y + 4);
    EAlto[t] = Campo(GroupBox7, "EAlto_" + columna, diseno.altos[t], 414, y, 38, kPistaSuperficie);

    auto* vidrios = Colocar<TGroupBox>(GroupBox7, "GBVidrios" + columna, 8, y + 28, 146, 48);
    vidrios->SetCaption("Vidrios tipo " + tipo);
    RBVidrioS[t] = Opcion(vidrios, "RBVidrioS" + columna, "Sencillo", 6, 22, 78, !diseno.vidrioDoble[t]);
    RBVidrioD[t] = Opcion(vidrios, "RBVidrioD" + columna, "Doble", 84, 22, 58, diseno.vidrioDoble[t]);
    auto* sombras = Colocar<TGroupBox>(GroupBox7, "GBSombras" + columna, 158, y + 28, 298, 48);
    sombras->SetCaption("Sombras móviles tipo " + tipo);
    RBSombraN[t] =
        Opcion(sombras, "RBSombraN" + columna, "No existen", 6, 22, 94, diseno.sombras[t] == Sombra::Ninguna);
    RBSombraP[t] =
        Opcion(sombras, "RBSombraP" + columna, "Persiana", 102, 22, 74, diseno.sombras[t] == Sombra::Persiana);
    RBSombraV[t] = Opcion(sombras, "RBSombraV" + columna, "Contraventana", 178, 22, 116,
                          diseno.sombras[t] == Sombra::Contraventana);
  }

  BitBtnBaseDatos = Colocar<TBitBtn>(b, "BitBtnBaseDatos", 866, 560, 90, 28);
  BitBtnBaseDatos->SetCaption("Aceptar");
  BitBtn8 = Colocar<TBitBtn>(b, "BitBtn8", 966, 560, 90, 28);
  BitBtn8->SetCaption("Cancelar");

  // Events.
  SpeedButton16->OnClick = Metodo(this, &TForm1::SpeedButton16Click);
  BitBtnBaseDatos->OnClick = Metodo(this, &TForm1::BitBtnBaseDatosClick);
  BitBtn8->OnClick = Metodo(this, &TForm1::BitBtn8Click);
  BitBtn59->OnClick = Metodo(this, &TForm1::BitBtn59Click);
  BitBtn6->OnClick = Metodo(this, &TForm1::BitBtn1Click);
  RadioButton1->OnClick = Metodo(this, &TForm1::RadioButton1Click);
  RadioButton3->OnClick = Metodo(this, &TForm1::RadioButton3Click);
  // Every number of the box is checked when it is left, by the key the run
  // reads it with; leaving a façade, a window count or a window size
  // recomputes the net walls.
  using entrada::Magnitud;
  // What leaving a number of the box does: `tomar` turns the text typed
  // into the text to keep (the one last taken again after a refusal's one
  // box); with `netas` the net walls are recomputed.
  const auto alSalir = [this](TEdit* e, bool netas, std::function<std::string(const std::string&)> tomar) {
    // The text last taken: what a refused entry shows again.
    auto aceptado = std::make_shared<std::string>(e->Text());
    e->OnExit = [this, e, netas, aceptado, tomar = std::move(tomar)](TObject*) {
      if (e->Text() != *aceptado) *aceptado = tomar(*aceptado);
      if (e->Text() != *aceptado) e->SetText(*aceptado);
      if (netas) CalcularSuperficieNetaMuros();
    };
  };
  const auto numero = [&alSalir](TEdit* e, const char* clave, Magnitud magnitud, bool netas,
                                 std::optional<int> decimales) {
    alSalir(e, netas, [e, clave, magnitud, decimales](const std::string& aceptado) {
      return NumeroAsistente(e, clave, magnitud, aceptado, decimales);
    });
  };
  // Counts are whole; the façades are worked on (less their windows) before
  // they are stored.
  constexpr std::optional<int> kEntero = 0, kLibre = std::nullopt;
  // The volume, the floor, and the floor's and the roof's areas, by the
  // rule book's ties between them (TamanoDelAsistente), which bind pairs: a
  // certifier types one figure of a pair, then the other, in either order.
  // A value is refused (one box, the one taken kept) only where no value of
  // the other figure of its tie would make a building of it; one that needs
  // the other changed is taken, and named once the other was typed too
  // (Aceptar builds nothing until the pair makes a building). An unusual one
  // (a hall's height, an attic's, a one-storey building's slab) is taken, said.
  const auto atado = [this, &alSalir](TEdit* e, Figura figura, const char* clave, Magnitud magnitud, int decimales,
                                      const char* unidad) {
    alSalir(e, false, [this, e, figura, clave, magnitud, decimales, unidad](const std::string& aceptado) {
      const std::string nuevo = NumeroAsistente(e, clave, magnitud, aceptado, decimales);
      if (nuevo == aceptado) return aceptado;
      const auto con = [this, e](const std::string& texto) {
        EntradasAsistente in = LeerEntradasAsistente();
        if (e == EVAcond_2) in.volumen = texto;
        if (e == ESAcond_2) in.superficie = texto;
        if (e == ASUELOTE1_2) in.suelo = texto;
        if (e == ACUBIERTAH1_2) in.cubierta = texto;
        return in;
      };
      const EntradasAsistente in = con(nuevo);
      const TamanoAsistente antes = TamanoDelAsistente(con(aceptado)), despues = TamanoDelAsistente(in);
      const entrada::CampoEnCurso campo = rotulos::CampoDe(e);
      const AtaduraRota* nombrada = nullptr;
      for (const AtaduraRota& r : despues.rotas) {
        if (!r.Ata(figura)) continue;
        if (!SeArreglaCon(in, r, r.OtraQue(figura))) {
          rtl::host().Mensaje(entrada::ConCampo(r.motivo + ", se toma un valor de: " + aceptado + unidad),
                              "Se espera un menor o igual al máximo", rtl::Botones::Ok);
          return aceptado;
        }
        if (nombrada == nullptr && tecleadasAsistente_.count(r.OtraQue(figura)) > 0) nombrada = &r;
      }
      const bool yaTecleada = tecleadasAsistente_.count(figura) > 0;
      tecleadasAsistente_.insert(figura);
      if (nombrada != nullptr) {
        rtl::host().Mensaje(std::string("«") + RotuloDe(figura) + "» y «" + RotuloDe(nombrada->OtraQue(figura)) +
                                "»: " + nombrada->motivo + "; se toma tal cual, pero el edificio no se construye " +
                                "hasta que se corrija uno de los dos",
                            "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
        return nuevo;
      }
      // The word of a tie of this figure, said once for each finding, when
      // both its figures were typed (till then the pair is on its way; what
      // is left unsaid is said as the building is made): the same one (its
      // words before the figures) already there is not said again, unless
      // it was not said then (the tie was broken, or this figure was typed
      // now for the first time).
      const auto clave = [](const std::string& t) { return t.substr(0, std::min(t.find(" ("), t.find(" suman "))); };
      for (const AtaduraRota& a : despues.avisos) {
        if (!a.Ata(figura) || tecleadasAsistente_.count(a.OtraQue(figura)) == 0) continue;
        const bool rota = std::any_of(antes.rotas.begin(), antes.rotas.end(),
                                      [&](const AtaduraRota& b) { return b.una == a.una && b.otra == a.otra; });
        const bool estaba = !rota && yaTecleada &&
                            std::any_of(antes.avisos.begin(), antes.avisos.end(), [&](const AtaduraRota& b) {
                              return b.una == a.una && clave(b.motivo) == clave(a.motivo);
                            });
        if (estaba) continue;
        rtl::host().Mensaje(entrada::ConCampo(a.motivo + "; se toma tal cual y se calculará así: compruébelo"),
                            "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
        break;
      }
      return nuevo;
    });
  };
  atado(EVAcond_2, Figura::Volumen, "Volumen", Magnitud::Positiva, kDecimalesZona, " m³");
  atado(ESAcond_2, Figura::Superficie, "Area", Magnitud::Positiva, kDecimalesZona, " m²");
  numero(ENVBloque_2, "Entero1", Magnitud::NoNegativa, false, kEntero);
  numero(EditDD_2, "DormitoriosDobles", Magnitud::NoNegativa, false, kEntero);
  numero(EditCB_2, "CuartoBano", Magnitud::NoNegativa, false, kEntero);
  numero(Enrenov2, "Renov", Magnitud::NoNegativa, false, kDecimalesRenovaciones);
  // The peak power has no key: any power, not negative (the run stores it
  // as the photovoltaic page keeps it).
  numero(EditFV, "Cualquiera", Magnitud::NoNegativa, false, kLibre);
  // A window's or the door's side: its key's range, then each one's size as
  // the building editor takes it, with the other side as the box shows it.
  const auto lado = [&alSalir](TEdit* e, TEdit* otro, bool ancho, std::string que, bool netas) {
    alSalir(e, netas, [e, otro, ancho, que = std::move(que)](const std::string& aceptado) {
      const std::string nuevo = NumeroAsistente(e, "Long", Magnitud::NoNegativa, aceptado, kDecimalesHueco);
      if (nuevo == aceptado) return aceptado;
      const float este = entrada::LeerTecleado(nuevo).value_or(0.0f);
      const float aquel = entrada::LeerTecleado(otro->Text()).value_or(0.0f);
      const std::string motivo = MotivoTamanoHueco(que, ancho ? este : aquel, ancho ? aquel : este);
      if (motivo.empty()) return nuevo;
      const entrada::CampoEnCurso campo = rotulos::CampoDe(e);
      rtl::host().Mensaje(entrada::ConCampo(motivo + ", se toma un valor de: " + aceptado + " m"),
                          "Se espera un menor o igual al máximo", rtl::Botones::Ok);
      return aceptado;
    });
  };
  lado(EAncho_P, EAlto_P, true, "cada puerta", false);
  lado(EAlto_P, EAncho_P, false, "cada puerta", false);
  for (TEdit* e : AMURO) numero(e, "Area", Magnitud::NoNegativa, true, kLibre);
  for (TEdit* e : {AMUROADI_2, AMUROOL1_2})
    numero(e, "Area", Magnitud::NoNegativa, false, kDecimalesAreaEnvolvente);
  atado(ACUBIERTAH1_2, Figura::Cubierta, "Area", Magnitud::NoNegativa, kDecimalesAreaEnvolvente, " m²");
  atado(ASUELOTE1_2, Figura::Suelo, "Area", Magnitud::NoNegativa, kDecimalesAreaEnvolvente, " m²");
  for (int t = 0; t < kTiposHueco; ++t) {
    for (TEdit* e : ENHUECO[t]) numero(e, "NVentanas", Magnitud::NoNegativa, true, kEntero);
    const std::string ventana = "cada ventana del tipo " + std::to_string(t + 1);
    lado(EAncho[t], EAlto[t], true, ventana, true);
    lado(EAlto[t], EAncho[t], false, ventana, true);
  }
}


// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void TForm1::SpeedButton16Click(TObject*) {
  tecleadasAsistente_.clear();
  const AperturaAsistente a = AbrirAsistente(CBTipo_certificado->ItemIndex(), CBUso->Text());
  CBAnoConst->SetItemIndex(a.periodo);
  GroupBox17->SetVisible(a.terciario);
  GBTipoEdificio->SetVisible(!a.terciario);
  GroupBox4->SetVisible(!a.terciario);
  if (!a.terciario) {
    Label50->SetVisible(a.viviendasBloque);
    ENVBloque_2->SetVisible(a.viviendasBloque);
  }
  if (a.cubierta == Cubierta::LocalAcondicionado) RBTaLA->SetChecked(true);
  switch (a.suelo) {
    case Suelo::Terreno:
      RBST->SetChecked(true);
      break;
    case Suelo::VacioSanitario:
      RBSVS->SetChecked(true);
      break;
    case Suelo::LocalAcondicionado:
      RBSaLA->SetChecked(true);
      break;
    default:
      break;
  }
  RellenarTiposInstalacionAsistente();
  GBMagico->Show();
  GBMagico->BringToFront();
}

void TForm1::BitBtnBaseDatosClick(TObject*) {
  // A run that did not start leaves the box open with what the user typed.
  if (ConstruirEdificioAsistente()) GBMagico->Hide();
}

void TForm1::BitBtn8Click(TObject*) { GBMagico->Hide(); }

void TForm1::BitBtn59Click(TObject*) {
  rtl::host().Mensaje(
      "Volumen total de los espacios habitables (contabilizado desde el exterior). De forma exacta, será la "
      "superficie por la altura, contabilizando: las longitudes en planta se deberán tomar desde el interior, y la "
      "altura considerada será la correspondiente 'entre suelos', es decir, contabilizando el espesor de los forjados",
      "Aclaración", rtl::Botones::Ok);
}

void TForm1::AMURON1_2Exit(TObject*) { CalcularSuperficieNetaMuros(); }

void TForm1::CalcularSuperficieNetaMuros() {
  const auto netas = SuperficiesNetasMuros(LeerEntradasAsistente());
  for (int o = 0; o < kOrientaciones; ++o) MURONeta[o]->SetText(netas[o]);
}

void TForm1::RellenarTiposInstalacionAsistente() {
  const TiposInstalacion t = TiposInstalacionAsistente(CBUso->Text(), RadioButton1->Checked(), RadioButton3->Checked());
  RadioButton1->SetVisible(t.botonesVisibles);
  RadioButton3->SetVisible(t.botonesVisibles);
  CBInstalacion->Items->Assign(t.items);
  CBInstalacion->SetItemIndex(t.elegido);
}

void TForm1::RadioButton1Click(TObject*) {
  RellenarTiposInstalacionAsistente();
  Label50->Hide();
  ENVBloque_2->Hide();
}

void TForm1::RadioButton3Click(TObject*) {
  RellenarTiposInstalacionAsistente();
  Label50->Show();
  ENVBloque_2->Show();
}

asistente::EntradasAsistente TForm1::LeerEntradasAsistente() const {
  EntradasAsistente in;
  in.volumen = EVAcond_2->Text();
  in.superficie = ESAcond_2->Text();
  in.periodo = CBAnoConst->Text();
  in.usoTexto = CBUso->Text();
  in.usoIndice = CBUso->ItemIndex();
  in.viviendasBloque = ENVBloque_2->Text();
  in.dormitorios = EditDD_2->Text();
  in.banos = EditCB_2->Text();
  in.renovaciones = Enrenov2->Text();
  for (int o = 0; o < kOrientaciones; ++o) in.fachadas[o] = AMURO[o]->Text();
  in.medianeras = AMUROADI_2->Text();
  in.localNoAcond = AMUROOL1_2->Text();
  for (int t = 0; t < kTiposHueco; ++t) {
    for (int o = 0; o < kOrientaciones; ++o) in.huecos[t][o] = ENHUECO[t][o]->Text();
    in.anchos[t] = EAncho[t]->Text();
    in.altos[t] = EAlto[t]->Text();
    in.vidrioDoble[t] = RBVidrioD[t]->Checked();
    in.sombras[t] = RBSombraP[t]->Checked()   ? Sombra::Persiana
                    : RBSombraV[t]->Checked() ? Sombra::Contraventana
                                              : Sombra::Ninguna;
  }
  in.puerta = RBPuertaMadera->Checked()     ? Puerta::Madera
              : RBPuertaMetalica->Checked() ? Puerta::Metalica
                                            : Puerta::Ninguna;
  in.anchoPuerta = EAncho_P->Text();
  in.altoPuerta = EAlto_P->Text();
  in.cubierta = ACUBIERTAH1_2->Text();
  in.suelo = ASUELOTE1_2->Text();
  // The first selected button decides, in this order.
  in.tipoCubierta = RBTExt->Checked()    ? Cubierta::Exterior
                    : RBTaBuh->Checked() ? Cubierta::Buhardilla
                    : RBTaLA->Checked()  ? Cubierta::LocalAcondicionado
                                         : Cubierta::Ninguna;
  in.tipoSuelo = RBST->Checked()     ? Suelo::Terreno
                 : RBSVS->Checked()  ? Suelo::VacioSanitario
                 : RBSNA->Checked()  ? Suelo::LocalNoAcondicionado
                 : RBSaLA->Checked() ? Suelo::LocalAcondicionado
                                     : Suelo::Ninguno;
  in.instalacion = CBInstalacion->Text();
  in.individual = RadioButton1->Checked();
  in.fotovoltaica = EditFV->Text();
  in.calidadAire = ComboBox1->Text();
  in.criterioACS = CBCriterioACS->Text();
  return in;
}

bool TForm1::ConstruirEdificioAsistente() {
  const EntradasAsistente entradas = LeerEntradasAsistente();
  if (const std::string sinSitio = asistente::FachadasSinSitioAsistente(entradas); !sinSitio.empty()) {
    rtl::host().Mensaje(sinSitio, "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
    return false;
  }
  // An unusual pair (a hall's height, a one-storey building's slab) not
  // named at its edits, for a figure of it was never typed: said once now.
  for (const asistente::AtaduraRota& a : asistente::TamanoDelAsistente(entradas).avisos) {
    if (tecleadasAsistente_.count(a.una) > 0 && tecleadasAsistente_.count(a.otra) > 0) continue;
    rtl::host().Mensaje("«" + std::string(asistente::RotuloDe(a.una)) + "» y «" + asistente::RotuloDe(a.otra) +
                            "»: " + a.motivo + "; se toma tal cual y se calculará así: compruébelo",
                        "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
    break;
  }
  // A run has no undo: it asks before it replaces what the user made.
  if (HayDatosQueSustituir(*Gestor->activo) &&
      rtl::host().Mensaje("Se va a sustituir la envolvente, los huecos y las instalaciones del edificio activo. "
                          "¿Desea continuar?",
                          "Atención", rtl::Botones::YesNo, rtl::Icono::Pregunta) != rtl::Respuesta::Yes)
    return false;
  return asistente::ConstruirEdificioAsistente(*Gestor->activo, entradas,
                                               RutaDatos("\\database\\ValoresDefectoU.xml"));
}
