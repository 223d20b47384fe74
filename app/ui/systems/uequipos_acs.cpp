// The hot-water panel (GeneradorACS): its controls, its display branch and
// its layout branch.

#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/model/edificio.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

void TTEquipos::CrearPanelACS() {
  TPanel* p = GeneradorACS = Panel(PEquipos, "GeneradorACS", kIzquierdaPaneles, 4, 740, 560);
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
  const CabeceraGenerador c1 =
      Generador(p,
                {"Generador 1", "GBGenerador_1ACS", "LTipoCalderaACS", "Tipo", "CBTipoCalderaACS", "Condensación",
                 "CBTipoBCACS", "CBElecMarcaACS", "Label119", "EditNombreEqACS", "SBCurvasACS"},
                8, 360);
  CBElecMarcaACS = c1.marca;
  Label119 = c1.modelo;
  EditNombreEqACS = c1.nombre;
  SBCurvasACS = c1.curvas;
  TGroupBox* g1 = c1.grupo;
  GrupoDatos(g1, "PanelCalderaACS", "Datos nominales caldera ", 344,
             {{"Label58", "Pot. calorífica (kW)", "EditQcalorACS", "24", "Potencia nominal de la caldera"},
              {"Label88", "Rend. sobre PCI", "EditRendACS", "0,9",
               "Rendimiento nominal de la caldera, (menor del 100%)"}},
             "RGACSComb", "RGACSCombBio");
  GrupoDatos(
      g1, "PACSBCPot", "Datos nominales Bomba calor", 344,
      {{"Label65", "Pot. calorífica (kW)", "EditCalorACS", "6"}, {"Label66", "Pot. eléctrica (kW)", "EditWeACS", "2"}});
  TGroupBox* estacional =
      GrupoDatos(g1, "PDescACS", "Datos equipo ", 344, {{"Label54", "Rendimiento(%) ", "EACSRendACS", "0,9"}});
  Etiqueta(estacional, "Label260", "sobre PCI", 8, 38);
  Caja(estacional, "CBCombEstACS", 220, 18, 116, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);
  Poner<TBitBtn>(estacional, "BitBtn15", 220, 46, 25, 25, "?")->SetHint("Ayuda");
  GrupoDatos(g1, "PACSBCSCOP", "Datos Bomba calor dedicada  NORMA 16147", 344,
             {{"Label29", "SCOP", "EACSSCOP", "2,65"}});

  // Generator 2.
  const CabeceraGenerador c2 =
      Generador(p,
                {"Generador 2", "GBGenerador_2ACS", "LTipoCalderaACS2", "Tipo ", "CBTipoCalderaACS2", "Condensación",
                 "CBTipoBCACS2", nullptr, "Label55", "EditNombreEqACS2", "SBCurvasACS2"},
                376, 356);
  SBCurvasACS2 = c2.curvas;
  GrupoDatos(c2.grupo, "PanelCalderaACS2", "Datos nominales caldera", 340,
             {{"LPotCalderaACS2", "Pot. calorífica (kW)", "EditQcalorACS2", "24"},
              {"LRendCalderaACS2", "Rend. sobre PCI", "EditRendACS2", "0,9"}},
             "RGACSComb2", "RGACSCombBio2");
  GrupoDatos(c2.grupo, "PACSBCPot2", "Datos nominales Bomba calor", 340,
             {{"LPotBombaACS2", "Pot. calorífica (kW)", "EditCalorACS2", "6"},
              {"LPotElectricaACS2", "Pot. eléctrica (kW)", "EditWeACS2", "2"}});

  // The set-point between its caption and its unit, clear of both.
  ConUnidad(Etiqueta(p, "LcontrolACS", "Funciona Bomba de calor si T exterior >        ºC", 8, 208),
            Edicion(p, "EControlTeACS", 214, 204, 36, "7"));
  Etiqueta(p, "LcontrolACS2", "Funciona la caldera en caso contrario", 8, 228);

  // Distribution, feed and return.
  using instal::ItemsCajaACS;
  Caja(p, "RBTipoDistriACS", 8, 250, 180, ItemsCajaACS("RBTipoDistriACS"));
  Caja(p, "RBTipoDistriACS2", 8, 250, 180, ItemsCajaACS("RBTipoDistriACS2"));
  Caja(p, "RGAlimentacion", 196, 250, 250, ItemsCajaACS("RGAlimentacion"));
  Caja(p, "RGAlimentacion2", 196, 250, 250, ItemsCajaACS("RGAlimentacion2"), "Inst. solar con intercamb.",
       csDropDown);
  Caja(p, "RGAlimentacion3", 196, 250, 250, ItemsCajaACS("RGAlimentacion3"), "Inst. solar con intercamb.",
       csDropDown);
  Caja(p, "RGAlimentacion4", 196, 250, 250, ItemsCajaACS("RGAlimentacion4"));
  Caja(p, "RGRetornoACS", 454, 250, 130, ItemsCajaACS("RGRetornoACS"));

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
  Etiqueta(inter, "Label105", "Área intercamb (m2)", 8, 6);
  Edicion(inter, "EAintermbDACS", 200, 2, 50, "1");
  Etiqueta(inter, "Label48", "Eficiencia intercambiador (%)", 8, 26);
  Edicion(inter, "EfiIntercambACS", 200, 22, 50, "75");
  Etiqueta(inter, "Label47", "Área intercamb.solar (m2)", 8, 46);
  Edicion(inter, "EAintermbSACS", 200, 42, 50, "60")->SetReadOnly(true);
  for (const char* n : {"Label105", "EAintermbDACS", "Label48", "EfiIntercambACS", "Label47", "EAintermbSACS"})
    VisibleSiExiste(n, false);
  TPanel* inter2 = Panel(p, "PinterACS2", 376, 330, 356, 64);
  Etiqueta(inter2, "Label41", "Área intercamb (m2)", 8, 6);
  Edicion(inter2, "EAintermbDACS2", 200, 2, 50, "1")->SetReadOnly(true);
  Etiqueta(inter2, "Label184", "Área intercamb.solar (m2)", 8, 26)->Hide();
  Edicion(inter2, "Edit3", 200, 22, 50, "60")->Hide();

  // Return loop and split unit.
  TPanel* retorno = Panel(p, "PanelRetorno", 8, 394, 360, 46);
  Etiqueta(retorno, "Label43", "Long.tub.", 4, 4);
  Etiqueta(retorno, "Label104", "ida+ret(m)", 4, 20);
  Edicion(retorno, "ELongTubACS", 70, 8, 45, "50");
  Etiqueta(retorno, "Label140", "Calor Perdido", 124, 4);
  Etiqueta(retorno, "Label141", "(W/mºC)", 124, 20);
  Edicion(retorno, "EPerCalorTubACS", 204, 8, 45, "0,2");
  // The hours follow the list over it: the edit is never typed into.
  Edicion(retorno, "ENHorasACS", 258, 8, 40, "24")->Hide();
  Caja(retorno, "CB24hACS", 258, 8, 96, {"24 horas", "Consumo"}, "24 horas", csDropDown);
  Poner<TBitBtn>(p, "BitBtn1islamACS", 342, 370, 25, 25, "?")->SetHint("Ayuda");
  TPanel* split = Panel(p, "Pext_intACS", 376, 398, 356, 44);
  Etiqueta(split, "Label208", "Distancia unidad  (m)", 4, 4);
  Etiqueta(split, "Label210", "exterior/interior      ", 4, 20);
  DistanciaYPerdidaExtInt(split, "ELextintACS", "Label209", "EPerdextintACS");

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
