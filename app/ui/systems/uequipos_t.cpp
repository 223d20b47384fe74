// The all-services panel (GeneradorT): its controls, its display branch and
// its layout branch.

#include "app/model/edificio.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

void TTEquipos::CrearPanelT() {
  TPanel* p = GeneradorT = Panel(PEquipos, "GeneradorT", kIzquierdaPaneles, 4, 740, 560);
  p->SetBevelOuter(bvRaised);
  p->SetCaption("Equipos por vivienda");
  p->SetAlignment(taRightJustify);
  CBRaizT = Caja(p, "CBRaizT", 8, 8, 220, {"1 BC aire-agua", "Rend. estacional (agua)"}, {}, csDropDown);
  CBRaizT->SetEnabled(false);
  Etiqueta(p, "LabelTipologiaT", "Centralizada", 236, 4);
  Etiqueta(p, "Label111", "Nº inst.", 236, 26);
  Edicion(p, "ENEquiposT", 306, 22, 50, "1");
  Etiqueta(p, "Label11", "Nº emisores/equipo", 370, 26);
  Edicion(p, "NemisoresT", 480, 22, 40, "1");

  // The generator.
  TGroupBox* g1 = Grupo(p, "GroupBox13", "Generador 1", 8, 50, 360, 194);
  Etiqueta(g1, "Label225", "Tipo", 8, 22);
  Caja(g1, "CBTipoBCT", 40, 18, 150, {"Monoblock", "Partida"}, "Condensación", csDropDown);
  CBElecMarcaT = Caja(g1, "CBElecMarcaT", 196, 18, 120, {"Defecto"});
  SBCurvasT = BotonRapido(g1, "SBCurvasT", 324, 16, "C", kPistaCurvas);
  Label22 = Etiqueta(g1, "Label22", "Modelo", 196, 46);
  EditNombreEqT = Edicion(g1, "EditNombreEqT", 240, 42, 110, "Defecto");
  for (TControl* c : std::initializer_list<TControl*>{CBElecMarcaT, Label22, EditNombreEqT}) c->Hide();

  TGroupBox* estacional = Grupo(g1, "PDescT", "Datos equipo", 8, 70, 344, 116);
  Etiqueta(estacional, "Label186", "Refrigeración", 110, 18);
  Etiqueta(estacional, "Label227", "Calefacción", 190, 18);
  Etiqueta(estacional, "Label229", "ACS", 270, 18);
  Etiqueta(estacional, "Label230", "Rend.", 8, 40);
  Edicion(estacional, "ERefriRendT", 110, 36, 60, "3,6");
  Edicion(estacional, "ECaleRendT", 190, 36, 60, "0,95");
  Edicion(estacional, "EACSRendT", 270, 36, 60, "0,95");
  Caja(estacional, "CBCombEstT", 110, 70, 150,
       {"Electricidad", "GasNatural", "Gasoleo_C", "GLP", "Carbon", "Biomasa_Pellet", "Biomasa_Otros"},
       "Biomasa_Pellet", csDropDown);

  TGroupBox* bomba = Grupo(g1, "PBCAireAirePotT", "Datos potencia nominal bomba de calor", 8, 70, 344, 116);
  Etiqueta(bomba, "Label237", "Refrigeración  Calefacción   ACS", 110, 16);
  Etiqueta(bomba, "Label232", "Total (kW)", 8, 38);
  Edicion(bomba, "EditQTRefT", 110, 34, 60, "10");
  Edicion(bomba, "EditCalorT", 190, 34, 60, "10");
  Etiqueta(bomba, "Label233", "Sensible (kW)", 8, 62);
  Edicion(bomba, "EditQSRefT", 110, 58, 60, "7,5");
  Etiqueta(bomba, "Label234", "Consumida (kW)", 8, 86);
  Edicion(bomba, "EditWeRefT", 110, 82, 60, "3");
  Edicion(bomba, "EditWeCalT", 190, 82, 60, "3");
  auto* ayuda = Poner<TBitBtn>(bomba, "BitBtn11", 300, 34, 25, 25, "?");
  ayuda->SetHint("Ayuda");
  ayuda->OnClick = Metodo(this, &TTEquipos::BitBtn6Click);

  // Outdoor-indoor distance, supply temperatures and fan.
  TPanel* split = Panel(p, "Pext_intT", 376, 50, 356, 44);
  Etiqueta(split, "Label217", "Distancia unidad (m) ", 4, 4);
  Etiqueta(split, "Label219", "exterior/interior   ", 4, 20);
  DistanciaYPerdidaExtInt(split, "ELextintT", "Label218", "EPerdextintT");
  TGroupBox* timp = Grupo(p, "GBTimpT", "Temp. Impulsión", 376, 98, 240, 48);
  Etiqueta(timp, "Label220", "Calef(ºC)", 8, 22);
  Edicion(timp, "EditTimpCaleT", 64, 18, 40, "45");
  Etiqueta(timp, "Label221", "Refrig(ºC)", 120, 22);
  Edicion(timp, "EditTimpRefriT", 184, 18, 40, "7");
  TGroupBox* fan = Grupo(p, "GBEmisorT", "Datos ventilador", 376, 150, 240, 94);
  Etiqueta(fan, "Label246", "Caudal(*)", 8, 18);
  Etiqueta(fan, "Label247", "Salto P", 76, 18);
  Etiqueta(fan, "Label248", "Rend.", 136, 18);
  Edicion(fan, "EEmiCaudalT", 8, 34, 60, "500");
  Edicion(fan, "EEmiSaltoPT", 76, 34, 52, "75");
  Edicion(fan, "EEmiRendT", 136, 34, 52, "0,6");
  Etiqueta(fan, "Label249", "m3/h             Pa           ", 8, 58);
  Etiqueta(fan, "Label121", "(*) suma unidades terminales", 8, 74);

  // Choices.
  Caja(p, "RBTipoDistriT", 8, 250, 130, {"Con colector", "Sin colector"});
  Caja(p, "RGEmisorT", 146, 250, 170, {"Fancoil", "Conductos", "Suelo radiante/refresc."});
  Caja(p, "RGAlimentacionT", 324, 250, 230,
       {"Alimentación agua red", "Directo solar intercambiador", "Directo solar interacumulador"});
  Caja(p, "RGRetornoT", 562, 250, 120, {"Sin retorno", "Con retorno", ""});
  Poner<TBitBtn>(p, "BitBtnRadiaT", 690, 248, 25, 25, "?")->SetHint("Ayuda");
  VisibleSiExiste("BitBtnRadiaT", false);

  // Storage tank.
  TGroupBox* acumulador = Grupo(p, "GBAcumulT", "", 8, 278, 360, 112);
  Etiqueta(acumulador, "Label241", "Volumen", 8, 8);
  Etiqueta(acumulador, "Label238", "(litros)", 8, 24);
  Edicion(acumulador, "EditVolAcumT", 110, 12, 50, "200");
  Etiqueta(acumulador, "Label226", "Temp. consigna ACS", 172, 4);
  Etiqueta(acumulador, "Label239", "alta (ºC)", 172, 22);
  Edicion(acumulador, "EditTaT", 230, 18, 40, "60");
  Etiqueta(acumulador, "Label214", "baja (ºC)", 172, 46);
  Edicion(acumulador, "EditTbT", 230, 42, 40, "50");
  Etiqueta(acumulador, "Label240", "    UA (W/ºC)", 8, 46);
  Edicion(acumulador, "EditUAT", 110, 42, 50, "1");
  Etiqueta(acumulador, "Label228", "L/D", 8, 76);
  Edicion(acumulador, "EditLDT", 110, 72, 50, "2");
  TGroupBox* apoyo = Grupo(acumulador, "GBResisApoyoT", "Resist. apoyo", 172, 64, 150, 44);
  Edicion(apoyo, "EResistTTermo", 8, 16, 50, "2");
  Etiqueta(apoyo, "Label244", "(kW)", 64, 20);
  // "(kW)" beside the edit already gives the unit.
  Etiqueta(apoyo, "Label245", "kW", 100, 20)->SetVisible(false);

  // Return loop.
  TPanel* retorno = Panel(p, "PanelPerdTuberiasT", 376, 300, 360, 46);
  Etiqueta(retorno, "Label215", "Long.tub.", 4, 4);
  Etiqueta(retorno, "Label231", "retorno(m)", 4, 20);
  Edicion(retorno, "ELongTubT", 70, 8, 45, "50");
  Etiqueta(retorno, "Label216", "Calor Perdido", 124, 4);
  Etiqueta(retorno, "Label242", "(W/mºC)", 124, 20);
  Edicion(retorno, "EPerCalorTubT", 204, 8, 45, "0,2");
  // The hours follow the list over it: the edit is never typed into.
  Edicion(retorno, "ENHorasT", 258, 8, 40, "24")->Hide();
  Caja(retorno, "CB24hT", 258, 8, 96, {"24 horas", "Consumo"}, "24 horas", csDropDown);
  Poner<TBitBtn>(p, "BitBtn1islamT", 376, 350, 25, 25, "?")->SetHint("Ayuda");

  // Scheme pictures.
  Imagen(p, "IMT", 8, 456, 136, 92);
  Imagen(p, "IMAGESQT", 150, 456, 136, 92);
  Imagen(p, "IMAGESEmiT", 292, 456, 136, 92);
  Imagen(p, "IMAGESEmiT1", 434, 456, 136, 92);
  Imagen(p, "IMAGESEmiT2", 576, 456, 156, 92);

  OcultarReinicio(p);

  // No control of this panel clears the results when touched; the emitter
  // count stores nothing when left.
  EventosPanel ev;
  ev.limpia = false;
  ev.sinEventos = {"EditNombreEqT", "NemisoresT", "CBElecMarcaT", "ENHorasT"};
  ev.salidaPropia = {"EditCalorT", "EditQTRefT"};
  ev.conEntrada = {"EditWeCalT", "EditWeRefT", "EditQSRefT"};
  EnlazarPanel(p, ev);
  Buscar<TComboBox>("CBCombEstT")->OnChange = Metodo(this, &TTEquipos::EditfExit);
}

void TTEquipos::MostrarT(Instalaciones& ins) {
  const DatosGenerales d = Activo().GetDatosGenerales();
  // The kind as the panel shows it; the stored text stays as it is.
  const std::string tipo = equipos::TipoPanelT(ins.Seleccion);
  Elegir("CBRaizT", tipo);
  RellenarCampos(ins, "T");
  ListarMarcasEquipo("T", equipos::GrupoCatalogoEquipo(CBRaizT->Text()),
                     equipos::ElementoCatalogoEquipo(CBRaizT->Text()));
  AplicarTipologia("LabelTipologiaT", "ENEquiposT",
                   equipos::TipologiaPanel("T", ins.TipoInstalacionesG, d.PerfilUso, d.NVBloqueF));
  Elegir("CBElecMarcaT", ins.Fabricante, true);
  EscribirEdit(EditNombreEqT, ins.Modelo);
  const bool modelo =
      CBElecMarcaT->ItemIndex() > 0 && tipo != "Rend. estacional (agua)" && tipo != "Rend. estacional (refrigerante)";
  Label22->SetVisible(modelo);
  EditNombreEqT->SetVisible(modelo);
}

void TTEquipos::DisponerT(int& filas) { AplicarDisposicion(equipos::DisponerT(LectorPanel(), Contexto()), filas); }
