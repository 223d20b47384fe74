// The hot-water panel (GeneradorACS): its controls, its display branch and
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
const std::vector<std::string> kTiposCaldera = {"Convencional", "Baja temperatura", "Condensacion", "Biomasa"};
const std::vector<std::string> kTiposBomba = {"Monoblock", "Partida"};
const std::vector<std::string> kCombustibles = {"GasNatural", "Gasoleo_C", "GLP", "Carbon"};
const std::vector<std::string> kBiomasas = {"Biomasa_Pellet", "Biomasa_Otros"};
const std::vector<std::string> kCombustiblesEstacional = {"Electricidad", "GasNatural",     "Gasoleo_C",    "GLP",
                                                          "Carbon",       "Biomasa_Pellet", "Biomasa_Otros"};

}  // namespace

void TTEquipos::CrearPanelACS() {
  TPanel* p = GeneradorACS = Panel(PEquipos, "GeneradorACS", 256, 4, 740, 560);
  p->SetBevelOuter(bvRaised);
  CBRaizACS = Caja(p, "CBRaizACS", 8, 8, 220,
                   {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua compacta", "1 BC aire-agua + 1 Caldera",
                    "1 Termo electrico", "1 Interacumulador electrico", "Rend. estacional (agua)"},
                   {}, csDropDown);
  CBRaizACS->SetEnabled(false);
  Etiqueta(p, "LabelTipologiaACS", "Centralizada", 236, 4);
  Etiqueta(p, "Label4", "Nº equipos", 236, 26);
  Edicion(p, "ENEquiposACS", 306, 22, 50, "1");
  Etiqueta(p, "Label120", "Tipología vivienda", 370, 26);
  Caja(p, "CBTipologiaV", 480, 22, 50, {"A", "B", "C", "D", "E", "F"}, "A", csDropDown);

  // Generator 1.
  TGroupBox* g1 = Grupo(p, "GBGenerador_1ACS", "Generador1", 8, 50, 360, 150);
  Etiqueta(g1, "LTipoCalderaACS", "Tipo", 8, 22);
  Caja(g1, "CBTipoCalderaACS", 40, 18, 150, kTiposCaldera, "Condensación", csDropDown);
  Caja(g1, "CBTipoBCACS", 40, 18, 150, kTiposBomba, "Condensación", csDropDown);
  CBElecMarcaACS = Caja(g1, "CBElecMarcaACS", 196, 18, 120, {"Defecto"});
  SBCurvasACS = BotonRapido(g1, "SBCurvasACS", 324, 16, "C", kPistaCurvas);
  Label119 = Etiqueta(g1, "Label119", "Modelo", 196, 46);
  EditNombreEqACS = Edicion(g1, "EditNombreEqACS", 240, 42, 110, "Defecto");
  for (TControl* c : std::initializer_list<TControl*>{CBElecMarcaACS, Label119, EditNombreEqACS}) c->Hide();

  TGroupBox* caldera = Grupo(g1, "PanelCalderaACS", "Datos nominales caldera ", 8, 44, 344, 98);
  Etiqueta(caldera, "Label58", "Pot. calorífical (kW)", 8, 22);
  TEdit* e = Edicion(caldera, "EditQcalorACS", 150, 18, 60, "24");
  e->SetHint("Potencia nominal de la caldera");
  Etiqueta(caldera, "Label88", "Rend. sobre PCI", 8, 50);
  e = Edicion(caldera, "EditRendACS", 150, 46, 60, "0,9");
  e->SetHint("Rendimiento nominal de la caldera, (menor del 100%)");
  Caja(caldera, "RGACSComb", 220, 18, 116, kCombustibles, "Gas Natural", csDropDown);
  Caja(caldera, "RGACSCombBio", 220, 18, 116, kBiomasas, "Biomasa_Pellet", csDropDown);

  TGroupBox* bomba = Grupo(g1, "PACSBCPot", "Datos nominales Bomba calor", 8, 44, 344, 98);
  Etiqueta(bomba, "Label65", "Pot. calorífica (kW)", 8, 22);
  Edicion(bomba, "EditCalorACS", 150, 18, 60, "6");
  Etiqueta(bomba, "Label66", "Pot. eléctrica (kW)", 8, 50);
  Edicion(bomba, "EditWeACS", 150, 46, 60, "2");
  bomba->Hide();

  TGroupBox* estacional = Grupo(g1, "PDescACS", "Datos equipo ", 8, 44, 344, 98);
  Etiqueta(estacional, "Label54", "Rendimiento(%) ", 8, 22);
  Etiqueta(estacional, "Label260", "sobre PCI", 8, 38);
  Edicion(estacional, "EACSRendACS", 150, 18, 60, "0,9");
  Caja(estacional, "CBCombEstACS", 220, 18, 116, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);
  Poner<TBitBtn>(estacional, "BitBtn15", 220, 46, 25, 25, "?")->SetHint("Ayuda");
  estacional->Hide();

  TGroupBox* dedicada = Grupo(g1, "PACSBCSCOP", "Datos Bomba calor dedicada  NORMA 16147", 8, 44, 344, 98);
  Etiqueta(dedicada, "Label29", "SCOP", 8, 22);
  Edicion(dedicada, "EACSSCOP", 150, 18, 60, "2,65");
  dedicada->Hide();

  // Generator 2.
  TGroupBox* g2 = Grupo(p, "GBGenerador_2ACS", "Generador2", 376, 50, 356, 150);
  Etiqueta(g2, "LTipoCalderaACS2", "Tipo ", 8, 22);
  Caja(g2, "CBTipoCalderaACS2", 40, 18, 150, kTiposCaldera, "Condensación", csDropDown);
  Caja(g2, "CBTipoBCACS2", 40, 18, 150, kTiposBomba, "Condensación", csDropDown);
  SBCurvasACS2 = BotonRapido(g2, "SBCurvasACS2", 322, 16, "C", kPistaCurvas);
  Etiqueta(g2, "Label55", "Modelo", 196, 22)->Hide();
  Edicion(g2, "EditNombreEqACS2", 240, 18, 70, "Defecto")->Hide();
  TGroupBox* caldera2 = Grupo(g2, "PanelCalderaACS2", "Datos nominales caldera", 8, 44, 340, 98);
  Etiqueta(caldera2, "LPotCalderaACS2", "Pot. calorífica (kW)", 8, 22);
  Edicion(caldera2, "EditQcalorACS2", 150, 18, 60, "24");
  Etiqueta(caldera2, "LRendCalderaACS2", "Rend. sobre PCI", 8, 50);
  Edicion(caldera2, "EditRendACS2", 150, 46, 60, "0,9");
  Caja(caldera2, "RGACSComb2", 220, 18, 112, kCombustibles, "Gas Natural", csDropDown);
  Caja(caldera2, "RGACSCombBio2", 220, 18, 112, kBiomasas, "Biomasa_Pellet", csDropDown);
  TGroupBox* bomba2 = Grupo(g2, "PACSBCPot2", "Datos nominales Bomba calor", 8, 44, 340, 98);
  Etiqueta(bomba2, "LPotBombaACS2", "Pot. calorífica (kW)", 8, 22);
  Edicion(bomba2, "EditCalorACS2", 150, 18, 60, "6");
  Etiqueta(bomba2, "LPotElectricaACS2", "Pot. eléctrica (kW)", 8, 50);
  Edicion(bomba2, "EditWeACS2", 150, 46, 60, "2");
  bomba2->Hide();

  Etiqueta(p, "LcontrolACS", "Funciona Bomba de calor si Text >               ºC", 8, 208);
  Edicion(p, "EControlTeACS", 214, 204, 36, "7");
  Etiqueta(p, "LcontrolACS2", "Funciona la caldera en caso contrario", 8, 228);

  // Distribution, feed and return.
  Caja(p, "RBTipoDistriACS", 8, 250, 180, {"Intercamb+Depósito", "Interacumu+lado_generador"});
  Caja(p, "RBTipoDistriACS2", 8, 250, 180, {"Directo", "Intercambiador"});
  Caja(p, "RGAlimentacion", 196, 250, 250,
       {"Alimentación agua red", "Directo solar intercambiador", "Directo solar interacumulador"});
  Caja(p, "RGAlimentacion2", 196, 250, 250,
       {"Recirculado solar", "Recirculado solar intercambiadorS", "Recirculado solar interacumuladorS"},
       "Inst. solar con intercamb.", csDropDown);
  Caja(p, "RGAlimentacion3", 196, 250, 250, {"Recirculado solar intercambiador", "Recirculado solar interacumulador"},
       "Inst. solar con intercamb.", csDropDown);
  Caja(p, "RGAlimentacion4", 196, 250, 250,
       {"Alimentación agua red", "Directo solar intercambiador", "Directo solar interacumulador",
        "Recirculado solar intercambiador", "Recirculado solar interacumulador"});
  Caja(p, "RGRetornoACS", 454, 250, 130, {"Sin retorno", "Con retorno"});

  // Storage tank.
  TGroupBox* acumulador = Grupo(p, "GBAcumulACS", "", 8, 278, 360, 112);
  Etiqueta(acumulador, "Label79", "Volumen", 8, 8);
  Etiqueta(acumulador, "Label9", "(litros)", 8, 24);
  Edicion(acumulador, "EditVolAcumACS", 110, 12, 50, "200");
  Etiqueta(acumulador, "Label62", "Temp. consigna", 172, 4);
  Etiqueta(acumulador, "Label10", "alta (ºC)", 172, 22);
  Edicion(acumulador, "EditTaACS", 230, 18, 40, "60")
      ->SetHint("Temperatura de consigna a la cual se para el sistema de calentamiento");
  Etiqueta(acumulador, "Label61", "baja (ºC)", 172, 46);
  Edicion(acumulador, "EditTbACS", 230, 42, 40, "45")
      ->SetHint("Temperatura de consigna a la cual se pone en marcha el sistema de calentamiento");
  Etiqueta(acumulador, "Label60", "   UA (W/ºC)", 8, 48);
  Edicion(acumulador, "EditUAACS", 110, 42, 50, "1")
      ->SetHint("UA del acumulador (de forma aproximada es el consumo de mantenimiento dividido por 40");
  Etiqueta(acumulador, "Label243", "L/D", 8, 76);
  Edicion(acumulador, "EditLDACS", 110, 72, 50, "2");
  Poner<TBitBtn>(acumulador, "BitBtn4mixto2", 280, 16, 25, 25, "?")->SetHint("Ayuda");
  TGroupBox* resistencia = Grupo(acumulador, "GRResistTermo", "Resist. apoyo ACS", 172, 64, 150, 44);
  Edicion(resistencia, "EResistACSTermo", 8, 16, 50, "2");
  Etiqueta(resistencia, "Label85", "kW", 64, 20);
  acumulador->Hide();

  TGroupBox* apoyo = Grupo(p, "GBResistApoyo", "Resist.apoyo", 376, 278, 150, 48);
  Edicion(apoyo, "EditACSRApoyo", 8, 18, 50, "2");
  Etiqueta(apoyo, "Label144", "kW", 64, 22);
  TGroupBox* timp = Grupo(p, "GBTimp", "Temp. Impulsión", 534, 278, 150, 48);
  Etiqueta(timp, "Label328", "ACS(ºC)", 8, 22);
  Edicion(timp, "ETimpACS", 70, 18, 40, "60");

  // Exchangers.
  TPanel* inter = Panel(p, "PinterACS", 376, 330, 356, 64);
  Etiqueta(inter, "Label105", "Area intercamb (m2)", 8, 6);
  Edicion(inter, "EAintermbDACS", 200, 2, 50, "1");
  Etiqueta(inter, "Label48", "Eficiencia intercambiador (%)", 8, 26);
  Edicion(inter, "EfiIntercambACS", 200, 22, 50, "75");
  Etiqueta(inter, "Label47", "Area intercamb.solar (m2)", 8, 46);
  Edicion(inter, "EAintermbSACS", 200, 42, 50, "60")->SetReadOnly(true);
  for (const char* n : {"Label105", "EAintermbDACS", "Label48", "EfiIntercambACS", "Label47", "EAintermbSACS"})
    VisibleSiExiste(n, false);
  TPanel* inter2 = Panel(p, "PinterACS2", 376, 330, 356, 64);
  Etiqueta(inter2, "Label41", "Area intercamb (m2)", 8, 6);
  Edicion(inter2, "EAintermbDACS2", 200, 2, 50, "1")->SetReadOnly(true);
  Etiqueta(inter2, "Label184", "Area intercamb.solar (m2)", 8, 26)->Hide();
  Edicion(inter2, "Edit3", 200, 22, 50, "60")->Hide();

  // Return loop and split unit.
  TPanel* retorno = Panel(p, "PanelRetorno", 8, 394, 360, 46);
  Etiqueta(retorno, "Label43", "Long.tub.", 4, 4);
  Etiqueta(retorno, "Label104", "ida+ret(m)", 4, 20);
  Edicion(retorno, "ELongTubACS", 70, 8, 45, "50");
  Etiqueta(retorno, "Label140", "Calor Perdido", 124, 4);
  Etiqueta(retorno, "Label141", "(W/mºC)", 124, 20);
  Edicion(retorno, "EPerCalorTubACS", 204, 8, 45, "0,2");
  Edicion(retorno, "ENHorasACS", 258, 8, 40, "24");
  Caja(retorno, "CB24hACS", 258, 8, 96, {"24 horas", "Consumo"}, "24 horas", csDropDown);
  Poner<TBitBtn>(p, "BitBtn1islamACS", 342, 370, 25, 25, "?")->SetHint("Ayuda");
  TPanel* split = Panel(p, "Pext_intACS", 376, 398, 356, 44);
  Etiqueta(split, "Label208", "Distancia unidad  (m)", 4, 4);
  Etiqueta(split, "Label210", "exterior/interior      ", 4, 20);
  Edicion(split, "ELextintACS", 140, 8, 40, "10")->SetReadOnly(true);
  Etiqueta(split, "Label209", "Pérdida eficiencia/m            %", 190, 12);
  Edicion(split, "EPerdextintACS", 300, 8, 40, "0,3")->SetReadOnly(true);

  // Scheme pictures.
  Imagen(p, "IMACS", 8, 446, 160, 106);
  Imagen(p, "IMAGESQACS", 176, 446, 160, 106);
  Imagen(p, "IMAGESEmiACS1", 344, 446, 160, 106);
  Etiqueta(p, "Label327", "Sist.solar centralizado", 512, 430);
  Imagen(p, "IMAGESEmiACS2", 512, 446, 176, 106);

  OcultarReinicio(p);

  EventosPanel ev;
  ev.soloClic = {"ENHorasACS", "EAintermbDACS", "EfiIntercambACS", "ENEquiposACS"};
  ev.sinEventos = {"EAintermbSACS", "Edit3", "EditNombreEqACS", "EditNombreEqACS2", "CBElecMarcaACS"};
  ev.salidaPropia = {"EditQcalorACS", "EditCalorACS", "EditQcalorACS2", "EditCalorACS2", "EditACSRApoyo"};
  EnlazarPanel(p, ev);
}

void TTEquipos::MostrarACS(Instalaciones& ins) {
  const DatosGenerales d = Activo().GetDatosGenerales();
  Elegir("CBRaizACS", ins.Seleccion);
  RellenarCampos(ins, "ACS");
  ListarMarcasEquipo("ACS", equipos::GrupoCatalogoEquipo(CBRaizACS->Text()),
                     equipos::ElementoCatalogoEquipo(CBRaizACS->Text()));
  const bool tipologiaVivienda = d.PerfilUso == 1 && ins.TipoInstalacionesG == "Individual/Vivienda";
  if (tipologiaVivienda) Buscar<TComboBox>("CBTipologiaV")->SetItemIndex(ins.Nradiadores);
  VisibleSiExiste("Label120", tipologiaVivienda);
  VisibleSiExiste("CBTipologiaV", tipologiaVivienda);
  AplicarTipologia("LabelTipologiaACS", "ENEquiposACS",
                   equipos::TipologiaPanel("ACS", ins.TipoInstalacionesG, d.PerfilUso, d.NVBloqueF));

  Elegir("CBElecMarcaACS", ins.Fabricante, true);
  EscribirEdit(EditNombreEqACS, ins.Modelo);
  const bool modelo = CBElecMarcaACS->ItemIndex() > 0 && ins.Seleccion != "1 BC aire-agua dedicada" &&
                      ins.Seleccion != "1 Termo electrico" && ins.Seleccion != "1 Interacumulador electrico";
  Label119->SetVisible(modelo);
  EditNombreEqACS->SetVisible(modelo);
}

void TTEquipos::DisponerACS(int& filas) { AplicarDisposicion(equipos::DisponerACS(LectorPanel(), Contexto()), filas); }
