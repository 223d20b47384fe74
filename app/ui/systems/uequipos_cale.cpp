// The heating panel (GeneradorCale): its controls, its display branch and
// its layout branch.

#include "app/model/edificio.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

namespace {

constexpr const char* kPistaCurvas =
    "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
constexpr const char* kPistaCalorBC =
    "Potencia nominal de calor en condiciones nominales de la bomba de calor aire-agua (condiciones eurovent, unidad "
    "interior entrada 40ºC salida 45ºC, unidad exterior temp. seca 7ºC temperatura húmeda 6ºC)";
constexpr const char* kPistaElectricaBC =
    "Potencia eléctrica consumida en condiciones nominales de la bomba de calor aire-agua (condiciones eurovent, "
    "unidad interior entrada 40ºC salida 45ºC, unidad exterior temp. seca 7ºC temperatura húmeda 6ºC)";
constexpr const char* kPistaRendCaldera =
    "Rendimiento nominal de la caldera, menor del 110% (en caso de condensación puede ser superior al 100%)";
constexpr const char* kPistaResistencias =
    "Potencia calorífica nominal de las resistencias eléctricas (en general debe coincidir con la potencia eléctrica "
    "consumida)";
constexpr const char* kPistaEstacional =
    "Energía calorífica suministrada dividido por la energía consumida estacional (puede ser mayor de 1 en bombas de "
    "calor, calderas de condensación,...)";
const std::vector<std::string> kTiposCaldera = {"Convencional", "Baja temperatura", "Condensacion", "Biomasa"};
const std::vector<std::string> kTiposBomba = {"Monoblock", "Partida"};
const std::vector<std::string> kCombustibles = {"GasNatural", "Gasoleo_C", "GLP", "Carbon"};
const std::vector<std::string> kBiomasas = {"Biomasa_Pellet", "Biomasa_Otros"};
const std::vector<std::string> kCombustiblesEstacional = {"Electricidad", "GasNatural",     "Gasoleo_C",    "GLP",
                                                          "Carbon",       "Biomasa_Pellet", "Biomasa_Otros"};

TEdit* Pista(TEdit* e, const char* pista) {
  e->SetHint(pista);
  e->SetShowHint(true);
  return e;
}

// The seasonal kinds and the electric radiators show no model and no curves.
bool SinModelo(const std::string& tipo) {
  return tipo == "Radiadores eléctricos" || tipo == "Rend. estacional (agua)" ||
         tipo == "Rend. estacional (refrigerante)" || tipo == "Rend. estacional";
}

}  // namespace

void TTEquipos::CrearPanelCale() {
  TPanel* p = GeneradorCale = Panel(PEquipos, "GeneradorCale", 256, 4, 740, 560);
  p->SetBevelOuter(bvRaised);
  CBRaizCale = Caja(p, "CBRaizCale", 8, 8, 220,
                    {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Radiadores eléctricos",
                     "Rend. estacional (agua)", "Rend. estacional (refrigerante)"},
                    {}, csDropDown);
  CBRaizCale->SetEnabled(false);
  Etiqueta(p, "LabelTipologiaCale", "Centralizada", 236, 4);
  Etiqueta(p, "Label171", "Nº equipos", 236, 26);
  Edicion(p, "ENEquiposCale", 306, 22, 50, "1");

  // Generator 1.
  TGroupBox* g1 = Grupo(p, "GBGenerador_1Cale", "Generador1", 8, 50, 360, 150);
  Etiqueta(g1, "LTipoCalderaCale", "Tipo", 8, 22);
  Caja(g1, "CBTipoCalderaCale", 40, 18, 150, kTiposCaldera, "Condensación", csDropDown);
  Caja(g1, "CBTipoBCCale", 40, 18, 150, kTiposBomba, "Condensación", csDropDown);
  CBElecMarcaCale = Caja(g1, "CBElecMarcaCale", 196, 18, 120, {"Defecto"});
  SBCurvasCale = BotonRapido(g1, "SBCurvasCale", 324, 16, "C", kPistaCurvas);
  Label20 = Etiqueta(g1, "Label20", "Modelo", 196, 46);
  EditNombreEqCale = Edicion(g1, "EditNombreEqCale", 240, 42, 110, "Defecto");
  for (TControl* c : std::initializer_list<TControl*>{CBElecMarcaCale, Label20, EditNombreEqCale}) c->Hide();

  TGroupBox* caldera = Grupo(g1, "PRadiadoresPotCale", "Datos de cada caldera", 8, 44, 344, 98);
  Etiqueta(caldera, "Label33", "Pot. calorífica (kW)", 8, 22);
  Pista(Edicion(caldera, "EditQcalorCale", 150, 18, 60, "24"), "Potencia nominal de la caldera");
  Etiqueta(caldera, "Label34", "Rend. sobre PCI", 8, 50);
  Pista(Edicion(caldera, "EditRendCale", 150, 46, 60, "0,9"), kPistaRendCaldera);
  Caja(caldera, "RGRadCombCale", 220, 18, 116, kCombustibles, "Gas Natural", csDropDown);
  Caja(caldera, "RGRadCombCaleBio", 220, 18, 116, kBiomasas, "Biomasa_Pellet", csDropDown);
  TGroupBox* bomba = Grupo(g1, "PRadiaPotBCCale", "Datos nominales de cada Bomba de calor", 8, 44, 344, 98);
  Etiqueta(bomba, "Label35", "Pot. calorífica (kW)", 8, 22);
  Pista(Edicion(bomba, "EditCalorCale", 150, 18, 60, "10"), kPistaCalorBC);
  Etiqueta(bomba, "Label36", "Pot. eléctrica (kW)", 8, 50);
  Pista(Edicion(bomba, "EditWeCale", 150, 46, 60, "3"), kPistaElectricaBC);
  TGroupBox* electrico = Grupo(g1, "PRadiadoresElecPotCale", "Datos de cada radiador eléctrico", 8, 44, 344, 98);
  Etiqueta(electrico, "Label37", "Pot. calorífica (kW)", 8, 22);
  Pista(Edicion(electrico, "EditQcalorRadiadElecCale", 150, 18, 60, "1"), kPistaResistencias);
  TGroupBox* estacional = Grupo(g1, "PDescCale", "Datos equipo", 8, 44, 344, 98);
  Etiqueta(estacional, "Label253", "Rend. sobre PCI", 8, 22);
  Pista(Edicion(estacional, "ECaleRendCale", 120, 18, 60, "0,9"), kPistaEstacional);
  Caja(estacional, "CBCombEstCale", 190, 18, 146, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);

  // Generator 2.
  TGroupBox* g2 = Grupo(p, "GBGenerador_2Cale", "Generador2", 376, 50, 356, 150);
  Etiqueta(g2, "LTipoCalderaCale2", "Tipo ", 8, 22);
  Caja(g2, "CBTipoCalderaCale2", 40, 18, 150, kTiposCaldera, "Rend. estacional conocido", csDropDown);
  Caja(g2, "CBTipoBCCale2", 40, 18, 150, kTiposBomba, "Condensación", csDropDown)->Hide();
  SBCurvasCale2 = BotonRapido(g2, "SBCurvasCale2", 322, 16, "C", kPistaCurvas);
  Etiqueta(g2, "Label83", "Modelo", 196, 22)->Hide();
  Edicion(g2, "EditNombreEqCale2", 240, 18, 70, "Defecto")->Hide();
  TGroupBox* caldera2 = Grupo(g2, "PRadiadoresPotCale2", "Datos de cada caldera", 8, 44, 340, 98);
  Etiqueta(caldera2, "Label166", "Pot. calorífica (kW)", 8, 22);
  Pista(Edicion(caldera2, "EditQcalorCale2", 150, 18, 60, "24"), "Potencia nominal de la caldera");
  Etiqueta(caldera2, "Label172", "Rend. sobre PCI", 8, 50);
  Pista(Edicion(caldera2, "EditRendCale2", 150, 46, 60, "0,9"), kPistaRendCaldera);
  Caja(caldera2, "RGRadCombCale2", 220, 18, 112, kCombustibles, "Gas Natural", csDropDown);
  Caja(caldera2, "RGRadCombCaleBio2", 220, 18, 112, kBiomasas, "Biomasa_Pellet", csDropDown);
  TGroupBox* bomba2 = Grupo(g2, "PRadiaPotBCCale2", "Datos nominales Bomba Calor", 8, 44, 340, 98);
  Etiqueta(bomba2, "Label175", "Pot. calorífica (kW)", 8, 22);
  Pista(Edicion(bomba2, "EditCalorCale2", 150, 18, 60, "10"), kPistaCalorBC);
  Etiqueta(bomba2, "Label176", "Pot. eléctrica (kW)", 8, 50);
  Pista(Edicion(bomba2, "EditPotConRadiaBCCale2", 150, 46, 60, "3"), kPistaElectricaBC);
  TGroupBox* electrico2 = Grupo(g2, "PRadiadoresElecPotCale2", "Datos de cada radiador eléctrico", 8, 44, 340, 98);
  Etiqueta(electrico2, "Label185", "Pot. calorífica (kW)", 8, 22);
  Pista(Edicion(electrico2, "EditQcalorCale22", 150, 18, 60, "1"), kPistaResistencias);
  Etiqueta(electrico2, "Label187", "Pot. eléctrica (kW)", 8, 50)->Hide();
  Pista(Edicion(electrico2, "EditWeCale2", 150, 46, 60, "1"),
        "Potencia nominal del consumo de las resistencias eléctricas (en genral debe coincidir con su pot. calorífica)")
      ->Hide();
  TGroupBox* estacional2 = Grupo(g2, "PDescCale2", "Datos equipo", 8, 44, 340, 98);
  Etiqueta(estacional2, "Label188", "Rendimiento", 8, 22);
  Pista(Edicion(estacional2, "ECaleRendCale2", 120, 18, 60, "0,9"), kPistaEstacional);
  Caja(estacional2, "CBCombRDCale2", 190, 18, 142, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);

  Etiqueta(p, "LcontrolCale", "Funciona Bomba de calor si Text >               ºC", 8, 208);
  Edicion(p, "EControlTeCale", 214, 204, 36, "7");
  Etiqueta(p, "LcontrolCale2", "Si la BC no puede con la demanda le ayuda la caldera", 8, 228);

  // Distribution and emitters.
  Caja(p, "RBTipoDistriCale", 8, 250, 130, {"Con colector", "Directo"});
  RGEmisorCale = Caja(p, "RGEmisorCale", 146, 250, 200,
                      {"Radiadores", "Fancoil", "Conductos", "Suelo radiante", "Radiadores + Sist.Vent.",
                       "Fancoil + Sist.Vent.", "Conductos + Sist.Vent.", "Suelo radiante + Sist.Vent.", "Sist.Vent."});
  RGEmisorCale->SetDropDownCount(9);
  RGEmisorCaleVRV = Caja(p, "RGEmisorCaleVRV", 354, 250, 200,
                         {"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."}, {}, csDropDown);
  auto* ayuda = Poner<TBitBtn>(p, "BitBtnRadiaCale", 562, 248, 25, 25, "?");
  ayuda->SetHint("Ayuda");
  ayuda->Hide();
  Etiqueta(p, "Label6", "Nº emisores/equipo", 596, 254);
  Edicion(p, "NemisoresCale", 700, 250, 32, "1");

  TPanel* split = Panel(p, "Pext_intCale", 8, 278, 360, 44);
  Etiqueta(split, "Label211", "Distancia unidad  (m) ", 4, 4);
  Etiqueta(split, "Label213", "exterior/interior      ", 4, 20);
  Edicion(split, "ELextintCale", 140, 8, 40, "10")->SetReadOnly(true);
  Etiqueta(split, "Label212", "Pérdida eficiencia/m            %", 190, 12);
  Edicion(split, "EPerdextintCale", 300, 8, 40, "0,3")->SetReadOnly(true);
  TGroupBox* timp = Grupo(p, "GBSCTimpCalefaccion", "Temp. Impulsión circuito agua", 376, 278, 240, 48);
  Etiqueta(timp, "Label21", "Calef(ºC)", 8, 22);
  Pista(Edicion(timp, "EditTimpCaleCale", 70, 18, 40, "60"), "Temperatura de impulsión para Calefacción");
  TGroupBox* fan = Grupo(p, "GBEmisorCalefaccion", "Datos ventilador", 376, 332, 240, 94);
  Etiqueta(fan, "Label177", "Caudal(*)", 8, 18);
  Etiqueta(fan, "Label178", "Salto P", 76, 18);
  Etiqueta(fan, "Label179", "Rend.", 136, 18);
  Edicion(fan, "EEmiCaudalCale", 8, 34, 60, "500");
  Edicion(fan, "EEmiSaltoPCale", 76, 34, 52, "75");
  Edicion(fan, "EEmiRendCale", 136, 34, 52, "0,6");
  Etiqueta(fan, "Label180", "m3/h             Pa            ", 8, 58);
  Etiqueta(fan, "Label191", "(*) suma unidades terminales", 8, 74);

  // Scheme pictures.
  Imagen(p, "IMCalef", 8, 446, 170, 106);
  Imagen(p, "IMAGESQCalefaccion", 186, 446, 170, 106);
  Imagen(p, "IMAGESEmiCalefaccion", 364, 446, 170, 106);
  Imagen(p, "IMAGESVentCalefaccion", 542, 446, 170, 106);

  OcultarReinicio(p);

  EventosPanel ev;
  ev.sinEventos = {"EditNombreEqCale", "EditNombreEqCale2", "CBElecMarcaCale"};
  ev.salidaPropia = {"EditQcalorCale", "EditCalorCale", "EditQcalorCale2", "EditCalorCale2"};
  EnlazarPanel(p, ev);
}

void TTEquipos::MostrarCale(Instalaciones& ins) {
  const DatosGenerales d = Activo().GetDatosGenerales();
  Elegir("CBRaizCale", ins.Seleccion);
  RellenarCampos(ins, "Cale");
  ElegirLadoInterior("RGEmisorCaleVRV", ins.Emisor);
  ListarMarcasEquipo("Cale", equipos::GrupoCatalogoEquipo(CBRaizCale->Text()),
                     equipos::ElementoCatalogoEquipo(CBRaizCale->Text()));
  AplicarTipologia("LabelTipologiaCale", "ENEquiposCale",
                   equipos::TipologiaPanel("Cale", ins.TipoInstalacionesG, d.PerfilUso, d.NVBloqueF));
  Elegir("CBElecMarcaCale", ins.Fabricante, true);
  EscribirEdit(EditNombreEqCale, ins.Modelo);
  const bool modelo = CBElecMarcaCale->ItemIndex() > 0 && !SinModelo(ins.Seleccion);
  EditNombreEqCale->SetVisible(modelo);
  Label20->SetVisible(modelo);
  SBCurvasCale->SetVisible(!SinModelo(ins.Seleccion));
}

void TTEquipos::DisponerCale(int& filas) {
  AplicarDisposicion(equipos::DisponerCale(LectorPanel(), Contexto()), filas);
}
