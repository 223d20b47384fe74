// The cooling panel (GeneradorRefri) and its twin, the heating and cooling
// panel (GeneradorCaleRefri): their controls, display branches and layout
// branches.

#include "app/model/edificio.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

namespace {

constexpr const char* kPistaFrio =
    "Condiciones nominales de refrigeración: unidad interior 27ºC temperatura seca y 19ºC temperatura húmeda, unidad "
    "exterior 35ºC temperatura seca y 24ºC temperatura húmeda";
constexpr const char* kPistaCalor =
    "Condiciones nominales de calefacción: unidad interior 20ºC temperatura seca y como máximo 12ºC temperatura "
    "húmeda, unidad exterior 7ºC temperatura seca y 6ºC temperatura húmeda";
const std::vector<std::string> kTipos = {"Equipo de Ventana",
                                         "Equipo Split",
                                         "Equipo Conductos",
                                         "Equipo MultiSplit",
                                         "Caudal refrigerante variable",
                                         "1 BC aire-agua",
                                         "Rend. estacional (agua)",
                                         "Rend. estacional (refrigerante)"};
const std::vector<std::string> kConsumos = {"Consumo vent. unidad int. incluido", "Añadir consumo ventilador interior"};

bool Estacional(const std::string& tipo) {
  return tipo == "Rend. estacional (agua)" || tipo == "Rend. estacional (refrigerante)";
}

// The parts of the two panels whose names differ and that both build alike.
struct NombresFrio {
  const char *panel, *caja, *tipologia, *etiquetaEquipos, *equipos, *etiquetaEmisores, *textoEmisores, *emisores,
      *lcontrol, *lcontrol2, *control, *emisor, *interior, *distribucion, *consumo, *distancia, *lDistancia, *lPerdida,
      *lExterior, *extint, *perdextint, *ventilador, *lCaudal, *lSalto, *lRend, *lUnidades, *lSuma, *caudal, *salto,
      *rend, *grupo1, *etiquetaTipo, *tipo, *marca, *modelo, *nombre, *curvas, *generador, *esquema, *imagenEmisores,
      *imagenVentilacion;
};

constexpr NombresFrio kRefri = {"GeneradorRefri",
                                "CBRaizRefri",
                                "LabelTipologiaRefri",
                                "Label26",
                                "ENEquiposRefri",
                                "Label129",
                                "Nº  emisores/equipo",
                                "NemisoresRefri",
                                "LcontrolRefri",
                                "LcontrolRefri2",
                                "EControlTeRefri",
                                "RGEmisorRefri",
                                "RGEmisorRefriVRV",
                                "RBTipoDistriRefri",
                                "RGConsumoEmisorRefri",
                                "Pext_intRefri",
                                "Label155",
                                "Label157",
                                "Label161",
                                "ELextintRefri",
                                "EPerdextintRefri",
                                "GBEmisorRefrigeracion",
                                "Label124",
                                "Label125",
                                "Label126",
                                "Label182",
                                "Label38",
                                "EEmiCaudalRefri",
                                "EEmiSaltoPRefri",
                                "EEmiRendRefri",
                                "GBGenerador_1Refri",
                                "Label143",
                                "CBTipoBCRefri",
                                "CBElecMarcaRefri",
                                "Label114",
                                "EditNombreEqRefri",
                                "SBCurvasRefri",
                                "IMRefrig",
                                "IMAGESQRefri",
                                "IMAGESEmiRefri",
                                "IMAGESVentRefri"};
constexpr NombresFrio kCaleRefri = {"GeneradorCaleRefri",
                                    "CBRaizCaleRefri",
                                    "LabelTipologiaCaleRefri",
                                    "Label30",
                                    "ENEquiposCaleRefri",
                                    "Label25",
                                    "Nº emisores/equipo",
                                    "NemisoresCaleRefri",
                                    "LcontrolCaleRefri",
                                    "LcontrolCaleRefri2",
                                    "EControlTeCaleRefri",
                                    "RGEmisorCaleRefri",
                                    "RGEmisorCaleRefriVRV",
                                    "RBTipoDistriCaleRefri",
                                    "RGConsumoEmisorCaleRefri",
                                    "Pext_intCaleRefri",
                                    "Label1",
                                    "Label109",
                                    "Label154",
                                    "ELextintCaleRefri",
                                    "EPerdextintCaleRefri",
                                    "GBEmisorCaleRefri",
                                    "LCaudalCaleRefri",
                                    "LSaltoCaleRefri",
                                    "LRendCaleRefri",
                                    "Label207",
                                    "LSumaCaleRefri",
                                    "EEmiCaudalCaleRefri",
                                    "EEmiSaltoPCaleRefri",
                                    "EEmiRendCaleRefri",
                                    "GBGenerador_1CaleRefri",
                                    "Label159",
                                    "CBTipoBCCaleRefri",
                                    "CBElecMarcaCaleRefri",
                                    "Label63",
                                    "EditNombreEqCaleRefri",
                                    "SBCurvasCaleRefri",
                                    "IMRefrigCalef",
                                    "IMAGESQCaleRefri",
                                    "IMAGESEmiCaleRefri",
                                    "IMAGESVentCaleRefri"};

// The common frame of both panels; returns the panel and its first generator group.
std::pair<TPanel*, TGroupBox*> CrearFrio(TWinControl* padre, const NombresFrio& n, bool reversible) {
  TPanel* p = Panel(padre, n.panel, TTEquipos::kIzquierdaPaneles, 4, 740, 560);
  p->SetBevelOuter(bvRaised);
  TComboBox* caja = Caja(p, n.caja, 8, 8, 220, kTipos, {}, csDropDown);
  caja->SetEnabled(false);
  caja->SetDropDownCount(9);
  Etiqueta(p, n.tipologia, "Centralizada", 236, 4);
  Etiqueta(p, n.etiquetaEquipos, "Nº equipos", 236, 26);
  Edicion(p, n.equipos, 306, 22, 50, "1");
  Etiqueta(p, n.etiquetaEmisores, n.textoEmisores, 370, 26);
  Edicion(p, n.emisores, 492, 22, 40, "1");
  // The set-point between its caption and its unit, clear of both.
  ConUnidad(Etiqueta(p, n.lcontrol, "Funciona Bomba de calor si T exterior >        ºC", 8, 208),
            Edicion(p, n.control, 214, 204, 36, "7"));
  Etiqueta(p, n.lcontrol2, "Funciona la caldera en caso contrario", 8, 228);

  Caja(p, n.distribucion, 8, 250, 130, {"Con colector", "Directo"});
  Caja(p, n.emisor, 146, 250, 200,
       {"Fancoil", "Conductos", "Fancoil + Sist.Vent.", "Conductos + Sist.Vent.", "Sist.Vent."}, {}, csDropDown);
  Caja(p, n.interior, 354, 250, 200, {"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."}, {}, csDropDown);
  Caja(p, n.consumo, 376, 278, 250, kConsumos);

  TPanel* split = Panel(p, n.distancia, 8, 278, 360, 44);
  Etiqueta(split, n.lDistancia, reversible ? "Distancia unidad (m) " : "Distancia unidad   (m)", 4, 4);
  Etiqueta(split, n.lExterior, reversible ? "exterior/interior   " : "exterior/interior        ", 4, 20);
  DistanciaYPerdidaExtInt(split, n.extint, n.lPerdida, n.perdextint);

  TGroupBox* fan = Grupo(p, n.ventilador, "Datos ventilador", 376, 332, 240, 94);
  Etiqueta(fan, n.lCaudal, "Caudal(*)", 8, 18);
  Etiqueta(fan, n.lSalto, "Salto P", 76, 18);
  Etiqueta(fan, n.lRend, "Rend.", 136, 18);
  Edicion(fan, n.caudal, 8, 34, 60, "500");
  Edicion(fan, n.salto, 76, 34, 52, "75");
  Edicion(fan, n.rend, 136, 34, 52, "0,6");
  Etiqueta(fan, n.lUnidades, reversible ? "m3/h             Pa         " : "m3/h             Pa            ", 8, 58);
  Etiqueta(fan, n.lSuma, "(*) suma unidades terminales", 8, 74);

  const CabeceraGenerador c1 = Generador(
      p,
      {"Generador 1", n.grupo1, n.etiquetaTipo, "Tipo", nullptr, nullptr, n.tipo, n.marca, n.modelo, n.nombre, n.curvas},
      8, 360);
  TGroupBox* g1 = c1.grupo;

  Imagen(p, n.generador, 8, 446, 170, 106);
  Imagen(p, n.esquema, 186, 446, 170, 106);
  Imagen(p, n.imagenEmisores, 364, 446, 170, 106);
  Imagen(p, n.imagenVentilacion, 542, 446, 170, 106);
  return {p, g1};
}

}  // namespace

void TTEquipos::CrearPanelRefri() {
  auto [p, g1] = CrearFrio(PEquipos, kRefri, false);
  GeneradorRefri = p;
  CBRaizRefri = Buscar<TComboBox>("CBRaizRefri");
  RGEmisorRefri = Buscar<TComboBox>("RGEmisorRefri");
  RGEmisorRefriVRV = Buscar<TComboBox>("RGEmisorRefriVRV");
  CBElecMarcaRefri = Buscar<TComboBox>("CBElecMarcaRefri");
  Label114 = Buscar<TLabel>("Label114");
  EditNombreEqRefri = Buscar<TEdit>("EditNombreEqRefri");
  SBCurvasRefri = Buscar<TSpeedButton>("SBCurvasRefri");

  TGroupBox* timp = Grupo(p, "GBTimpRefri", "Temp. Impulsión circuito agua", 8, 326, 240, 48);
  Etiqueta(timp, "Label123", "Refrig(ºC)", 8, 22);
  Edicion(timp, "EditTimpRefriRefri", 80, 18, 40, "7");

  TGroupBox* potencia = Grupo(g1, "PfrioPotRefri", "Datos nominales del equipo", 8, 44, 344, 98);
  Etiqueta(potencia, "Label70", "Total refrigeración (kW)", 8, 22);
  Pista(Edicion(potencia, "EditQTRefRefri", 180, 18, 60, "10"), kPistaFrio);
  Etiqueta(potencia, "Label71", "Sensible refrigeración (kW)", 8, 46);
  Pista(Edicion(potencia, "EditQSRefRefri", 180, 42, 60, "7,5"), kPistaFrio);
  Etiqueta(potencia, "Label72", "Eléctrica consumida (kW)", 8, 70);
  Pista(Edicion(potencia, "EditWeRefRefri", 180, 66, 60, "3"), kPistaFrio);
  auto* ayuda = Poner<TBitBtn>(potencia, "BitBtn7", 300, 18, 25, 25, "?");
  ayuda->SetHint("Ayuda");
  ayuda->OnClick = Metodo(this, &TTEquipos::BitBtn7Click);
  TGroupBox* estacional = Grupo(g1, "PDescRefri", "Datos equipo", 8, 44, 344, 98);
  Etiqueta(estacional, "Label39", "SEER(%)", 8, 22);
  Edicion(estacional, "ERefriRendRefri", 120, 18, 60, "3,6");
  Caja(estacional, "CBCombEstRefri", 190, 18, 146, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);

  TGroupBox* g2 = Grupo(p, "GBGenerador_2Refri", "Generador 2", 376, 50, 356, 150);
  Etiqueta(g2, "Label158", "Tipo", 8, 22);
  Caja(g2, "CBTipoBCRefri2", 40, 18, 150, {"Monoblock", "Partida"}, {}, csDropDown);
  Etiqueta(g2, "Label40", "Equipo comercial", 196, 22)->Hide();
  BotonRapido(g2, "SpeedButton10", 324, 16, "E", "Equipo comercial")->Hide();
  Edicion(g2, "EditNombreEqRefri2", 196, 40, 120, "Defecto")->Hide();
  TGroupBox* potencia2 = Grupo(g2, "PfrioPotRefri2", "Datos nominales del equipo", 8, 44, 340, 98);
  Etiqueta(potencia2, "LTotalRefri2", "Total refrigeración (kW)", 8, 22);
  Pista(Edicion(potencia2, "EditQTRefRefri2", 180, 18, 60, "10"), kPistaFrio);
  Etiqueta(potencia2, "LSensibleRefri2", "Sensible refrigeración (kW)", 8, 46);
  Pista(Edicion(potencia2, "EditQSRefRefri2", 180, 42, 60, "7,5"), kPistaFrio);
  Etiqueta(potencia2, "LElectricaRefri2", "Eléctrica consumida (kW)", 8, 70);
  Pista(Edicion(potencia2, "EditWeRefRefri2", 180, 66, 60, "3"), kPistaFrio);
  auto* ayuda2 = Poner<TBitBtn>(potencia2, "BitBtn12", 300, 18, 25, 25, "?");
  ayuda2->SetHint("Ayuda");
  ayuda2->OnClick = Metodo(this, &TTEquipos::BitBtn7Click);

  OcultarReinicio(p);
  EventosPanel ev;
  ev.sinEventos = {"EditNombreEqRefri", "EditNombreEqRefri2", "RGEmisorRefri", "CBElecMarcaRefri"};
  ev.salidaPropia = {"EditQTRefRefri", "EditQTRefRefri2"};
  EnlazarPanel(p, ev);
}

void TTEquipos::CrearPanelCaleRefri() {
  auto [p, g1] = CrearFrio(PEquipos, kCaleRefri, true);
  GeneradorCaleRefri = p;
  CBRaizCaleRefri = Buscar<TComboBox>("CBRaizCaleRefri");
  RGEmisorCaleRefri = Buscar<TComboBox>("RGEmisorCaleRefri");
  RGEmisorCaleRefriVRV = Buscar<TComboBox>("RGEmisorCaleRefriVRV");
  CBElecMarcaCaleRefri = Buscar<TComboBox>("CBElecMarcaCaleRefri");
  Label63 = Buscar<TLabel>("Label63");
  EditNombreEqCaleRefri = Buscar<TEdit>("EditNombreEqCaleRefri");
  SBCurvasCaleRefri = Buscar<TSpeedButton>("SBCurvasCaleRefri");

  TGroupBox* timp = Grupo(p, "GBTimpCaleRefri", "Temp. Impulsión circuito agua", 8, 326, 240, 48);
  Etiqueta(timp, "Label130", "Calef(ºC)", 8, 22);
  Edicion(timp, "EditTimpCaleCaleRefri", 70, 18, 40, "45");
  Etiqueta(timp, "Label131", "Refrig(ºC)", 120, 22);
  Edicion(timp, "EditTimpRefriCaleRefri", 190, 18, 40, "7");

  struct Columna {
    const char *etiqueta, *texto, *edit, *defecto, *pista;
    int x, y;
  };
  // Two columns of label and edit, the heating column clear of the cooling
  // edits ("13,00" never runs into "Total (kW)").
  // Each column under its heading, below the box's caption.
  const auto potencias = [this](TGroupBox* g, std::initializer_list<Columna> columnas, const char* ayuda) {
    // One label spaced over both columns: a box about an edit names the
    // part over its column.
    Etiqueta(g, g->Name() + "Columnas", "Refrigeración                   Calefacción  ", 94, 19);
    for (const Columna& c : columnas) {
      Etiqueta(g, c.etiqueta, c.texto, c.x, c.y + 4);
      Pista(Edicion(g, c.edit, c.x + 102, c.y, 42, c.defecto), c.pista);
    }
    auto* b = Poner<TBitBtn>(g, ayuda, 314, 37, 25, 25, "?");
    b->SetHint("Ayuda");
    b->OnClick = Metodo(this, &TTEquipos::BitBtn6Click);
  };
  TGroupBox* potencia = Grupo(g1, "PBCAireAirePotCaleRefri", "Datos potencia nominal bomba de calor", 8, 44, 344, 104);
  potencias(potencia,
            {{"Label73", "Total (kW)", "EditQTRefCaleRefri", "10", kPistaFrio, 4, 37},
             {"Label74", "Sensible (kW)", "EditQSRefCaleRefri", "7,5", kPistaFrio, 4, 58},
             {"Label75", "Consumida (kW)", "EditWeRefCaleRefri", "3", kPistaFrio, 4, 79},
             {"Label76", "Total (kW)", "EditCalorCaleRefri", "10", kPistaCalor, 160, 37},
             {"Label77", "Consumida (kW)", "EditWeCalCaleRefri", "3", kPistaCalor, 160, 79}},
            "BitBtn6");
  TGroupBox* estacional = Grupo(g1, "PDescCaleRefri", "Datos equipo", 8, 44, 344, 98);
  Etiqueta(estacional, "Label78", "SEER           Frio", 8, 22);
  Edicion(estacional, "ERefriRendCaleRefri", 130, 18, 50, "3,6");
  Etiqueta(estacional, "Label264", "SCOP           Calor", 8, 48);
  Edicion(estacional, "ECaleRendCaleRefri", 130, 44, 50, "0,9");
  Caja(estacional, "CBCombEstCaleRefri", 190, 18, 146, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);

  TGroupBox* g2 = Grupo(p, "GBGenerador_2CaleRefri", "Generador 2", 376, 50, 356, 150);
  Etiqueta(g2, "Label160", "Tipo", 8, 22);
  Caja(g2, "CBTipoBCCaleRefri2", 40, 18, 150, {"Monoblock", "Partida"}, {}, csDropDown);
  Etiqueta(g2, "Label8", "Equipo comercial", 196, 22)->Hide();
  BotonRapido(g2, "SpeedButton11", 324, 16, "E", "Equipo comercial")->Hide();
  Edicion(g2, "EditNombreEqCaleRefri2", 196, 40, 120, "Defecto")->Hide();
  TGroupBox* potencia2 = Grupo(g2, "PBCAireAirePotCaleRefri2", "Datos potencia nominal bomba de calor", 8, 44, 340, 104);
  potencias(potencia2,
            {{"LTotalFrioCaleRefri2", "Total (kW)", "EditQTRefCaleRefri2", "10", kPistaFrio, 4, 37},
             {"LSensibleCaleRefri2", "Sensible (kW)", "EditQSRefCaleRefri2", "7,5", kPistaFrio, 4, 58},
             {"LConsumidaFrioCaleRefri2", "Consumida (kW)", "EditWeRefCaleRefri2", "3", kPistaFrio, 4, 79},
             {"LTotalCalorCaleRefri2", "Total (kW)", "EditCalorCaleRefri2", "10", kPistaCalor, 160, 37},
             {"LConsumidaCalorCaleRefri2", "Consumida (kW)", "EditWeCalCaleRefri2", "3", kPistaCalor, 160, 79}},
            "BitBtn21");

  OcultarReinicio(p);
  EventosPanel ev;
  ev.sinEventos = {"EditNombreEqCaleRefri", "EditNombreEqCaleRefri2", "CBElecMarcaCaleRefri"};
  ev.salidaPropia = {"EditCalorCaleRefri", "EditQTRefCaleRefri", "EditCalorCaleRefri2", "EditQTRefCaleRefri2"};
  EnlazarPanel(p, ev);
}

// ---------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------

void TTEquipos::MostrarFrio(Instalaciones& ins, const std::string& clave) {
  const DatosGenerales d = Activo().GetDatosGenerales();
  const bool reversible = clave == "CaleRefri";
  Elegir("CBRaiz" + clave, ins.Seleccion);
  RellenarCampos(ins, clave);
  ElegirLadoInterior("RGEmisor" + clave + "VRV", ins.Emisor);
  const std::string tipo = Buscar<TComboBox>("CBRaiz" + clave)->Text();
  ListarMarcasEquipo(clave, equipos::GrupoCatalogoEquipo(tipo), equipos::ElementoCatalogoEquipo(tipo));
  AplicarTipologia("LabelTipologia" + clave, "ENEquipos" + clave,
                   equipos::TipologiaPanel(clave, ins.TipoInstalacionesG, d.PerfilUso, d.NVBloqueF));
  Elegir("CBElecMarca" + clave, ins.Fabricante, true);
  auto* nombre = Buscar<TEdit>("EditNombreEq" + clave);
  EscribirEdit(nombre, ins.Modelo);
  TLabel* etiqueta = reversible ? Label63 : Label114;
  const bool conMarca = Buscar<TComboBox>("CBElecMarca" + clave)->ItemIndex() > 0;
  const bool modelo = conMarca && !Estacional(ins.Seleccion);
  nombre->SetVisible(modelo);
  // The cooling panel's label follows the brand alone; its twin's, the model name.
  if (reversible)
    etiqueta->SetVisible(modelo);
  else if (!conMarca)
    etiqueta->Hide();
  VisibleSiExiste("SBCurvas" + clave, !Estacional(ins.Seleccion));
}

void TTEquipos::MostrarRefri(Instalaciones& ins) { MostrarFrio(ins, "Refri"); }
void TTEquipos::MostrarCaleRefri(Instalaciones& ins) { MostrarFrio(ins, "CaleRefri"); }

void TTEquipos::DisponerRefri(int& filas) {
  AplicarDisposicion(equipos::DisponerRefri(LectorPanel(), Contexto()), filas);
}

void TTEquipos::DisponerCaleRefri(int& filas) {
  AplicarDisposicion(equipos::DisponerCaleRefri(LectorPanel(), Contexto()), filas);
}
