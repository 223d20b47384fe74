// The hot-water and heating panel (GeneradorMixto): its controls, its
// display branch and its layout branch.

#include <QComboBox>

#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/model/edificio.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

void TTEquipos::CrearPanelMixto() {
  TPanel* p = GeneradorMixto = Panel(PEquipos, "GeneradorMixto", kIzquierdaPaneles, 4, 740, 560);
  p->SetBevelOuter(bvRaised);
  CBRaizMixto =
      Caja(p, "CBRaizMixto", 8, 8, 220,
           {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 Caldera Mixta", "Rend. estacional (agua)"},
           {}, csDropDown);
  CBRaizMixto->SetEnabled(false);
  Etiqueta(p, "LabelTipologiaMixto", "Centralizada", 236, 4);
  Etiqueta(p, "Label190", "Nº equipos", 236, 26);
  Edicion(p, "ENEquiposMixto", 306, 22, 50, "1");
  Etiqueta(p, "Label236", "Tipología vivienda", 370, 26);
  Caja(p, "CBTipologiaVMixto", 480, 22, 50, {"A", "B", "C", "D", "E", "F"}, "A", csDropDown);

  // Generator 1.
  const CabeceraGenerador c1 =
      Generador(p,
                {"Generador 1", "GBGenerador_1Mixto", "LTipoCalderaMixto", "Tipo", "CBTipoCalderaMixto", "Condensación",
                 "CBTipoBCMixto", "CBElecMarcaMixto", "Label19", "EditNombreEqMixto", "SBCurvasMixto"},
                8, 360);
  CBElecMarcaMixto = c1.marca;
  Label19 = c1.modelo;
  EditNombreEqMixto = c1.nombre;
  SBCurvasMixto = c1.curvas;
  TGroupBox* g1 = c1.grupo;
  GrupoDatos(g1, "PMixtoPotBC", "Datos nominales Bomba calor", 344,
             {{"Label27", "Pot. calorífica (kW)", "EditCalorMixto", "10", kPistaCalorBC},
              {"Label28", "Pot. eléctrica (kW)", "EditWeMixto", "3", kPistaElectricaBC}});
  GrupoDatos(g1, "PMixtoPot", "Datos nominales caldera", 344,
             {{"Label31", "Pot. calorífica (kW)", "EditQcalorMixto", "24", "Potencia nominal de la caldera"},
              {"Label32", "Rend. sobre PCI", "EditRendMixto", "0,9", kPistaRendCaldera}},
             "RGMixtoComb", "RGMixtoCombBio");
  TGroupBox* estacional = Grupo(g1, "PDescMixto", "Datos equipo", 8, 44, 344, 98);
  Etiqueta(estacional, "Label52", "Rend.", 8, 22);
  Pista(Edicion(estacional, "ECaleRendMixto", 60, 18, 60, "0,9"),
        "100 * Energía calorífica suministrada dividido por la energía consumida estacional (puede ser mayor de 100 "
        "en bombas de calor) . En TODO tipo de calderas el rendimiento debe ser menor de 100 por estar referido al "
        "PCS ");
  Etiqueta(estacional, "Label261", "sobre PCI", 126, 22);
  Caja(estacional, "CBCombEstMixto", 200, 18, 136, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);

  // Generator 2.
  const CabeceraGenerador c2 =
      Generador(p,
                {"Generador 2", "GBGenerador_2Mixto", "LTipoCalderaMixto2", "Tipo", "CBTipoCalderaMixto2",
                 "De condensación", "CBTipoBCMixto2", nullptr, "Label44", "Edit15", "SBCurvasMixto2"},
                376, 356);
  SBCurvasMixto2 = c2.curvas;
  VisibleSiExiste("CBTipoBCMixto2", false);
  GrupoDatos(c2.grupo, "PMixtoPot2", "Datos nominales caldera", 340,
             {{"Label169", "Pot. calorífica (kW)", "EditQcalorMixto2", "24", "Potencia nominal de la caldera"},
              {"Label170", "Rend. sobre PCI", "EditRendMixto2", "0,9", kPistaRendCaldera}},
             "RGMixtoComb2", "RGMixtoCombBio2");
  GrupoDatos(c2.grupo, "PMixtoPotBC2", "Datos nominales Bomba calor", 340,
             {{"LPotBombaMixto2", "Pot. calorífica (kW)", "EditCalorMixto2", "10", kPistaCalorBC},
              {"LPotElectricaMixto2", "Pot. eléctrica (kW)", "EditWeMixto2", "3", kPistaElectricaBC}});

  // The set-point between its caption and its unit, clear of both.
  ConUnidad(Etiqueta(p, "LcontrolMixto", "Funciona Bomba de calor si T exterior >        ºC", 8, 208),
            Edicion(p, "EControlTeMixto", 214, 204, 36, "7"));
  Etiqueta(p, "LcontrolMixto2", "Si la BC no puede con la demanda le ayuda la Caldera", 8, 228);

  // Hot water choices and emitters.
  Caja(p, "RBTipoDistriMixto", 8, 250, 150, instal::ItemsCajaACS("RBTipoDistriMixto"));
  Caja(p, "RGAlimentacionMixto", 166, 250, 230, instal::ItemsCajaACS("RGAlimentacionMixto"));
  Caja(p, "RGRetornoMixto", 404, 250, 120, {"Sin retorno", "Con retorno"});
  Caja(p, "RGEmisorMixto", 532, 250, 150, {"Radiadores", "Fancoil", "Conductos", "Suelo radiante"});
  // A list with nothing chosen names what it chooses, in grey.
  for (auto [lista, que] : {std::pair{"RBTipoDistriMixto", "Acumulación"},
                            std::pair{"RGAlimentacionMixto", "Alimentación"}, std::pair{"RGRetornoMixto", "Retorno"},
                            std::pair{"RGEmisorMixto", "Emisores"}}) {
    Buscar<TComboBox>(lista)->Combo()->setPlaceholderText(QString::fromUtf8(que));
    Buscar<TComboBox>(lista)->SetHint(que);
  }
  Poner<TBitBtn>(p, "BitBtnRadiaMixto", 690, 248, 25, 25, "?")->SetHint("Ayuda");
  VisibleSiExiste("BitBtnRadiaMixto", false);
  // The emitters of a unit, above the emitters' list, where the fans' data show.
  Etiqueta(p, "Label50", "Nº emisores/equipo", 536, 204);
  Edicion(p, "NemisoresMixto", 662, 200, 40, "1");

  // Storage tank.
  TGroupBox* acumulador = Grupo(p, "GBAcumulMixto", "", 8, 278, 360, 112);
  Etiqueta(acumulador, "Label15", "Volumen", 8, 8);
  Etiqueta(acumulador, "Label16", "(litros)", 8, 24);
  Pista(Edicion(acumulador, "EditVolAcumMixto", 110, 12, 50, "200"), "Volumen del acumulador");
  Etiqueta(acumulador, "Label14", "Temp. consigna", 172, 4);
  Etiqueta(acumulador, "Label17", "alta (ºC)", 172, 22);
  Pista(Edicion(acumulador, "EditTaMixto", 230, 18, 40, "60"),
        "Temperatura de consigna a la cual se para el sistema de calentamiento");
  Etiqueta(acumulador, "Label13", "baja (ºC)", 172, 46);
  Pista(Edicion(acumulador, "EditTbMixto", 230, 42, 40, "50"),
        "Temperatura de consigna a la cual se pone en marcha el sistema de calentamiento");
  Etiqueta(acumulador, "Label12", "  UA (W/ºC)", 8, 46);
  Pista(Edicion(acumulador, "EditUAMixto", 110, 42, 50, "1"),
        "UA del acumulador (de forma aproximada es el consumo de mantenimiento dividido por 40");
  Etiqueta(acumulador, "Label193", "L/D", 8, 76);
  Pista(Edicion(acumulador, "EditLDMixto", 110, 72, 50, "2"), "Altura dividio por el diámetro del depósito (esbeltez)");
  Poner<TBitBtn>(acumulador, "BitBtn1mixto2", 280, 16, 25, 25, "?")->SetHint("Ayuda");
  TGroupBox* apoyo = Grupo(acumulador, "GBResisApoyoMixto", "Resist. apoyo", 172, 64, 150, 44);
  Pista(Edicion(apoyo, "EResistMixtoTermo", 8, 16, 50, "2"), "Potencia de la resisstencia de apoyo en kW");
  Etiqueta(apoyo, "Label53", "(kW)", 64, 20);
  // "(kW)" beside the edit already gives the unit.
  Etiqueta(apoyo, "Label116", "kW", 100, 20)->SetVisible(false);

  // Supply temperatures, exchanger, fan and split unit.
  // The hot-water edit right of its whole caption.
  TGroupBox* timp = Grupo(p, "GBMixtoTimp", "Temp. Impulsión", 376, 278, 186, 48);
  Etiqueta(timp, "Label86", "Calef.(ºC)", 8, 22);
  Pista(Edicion(timp, "ETimpCaleMixto", 68, 18, 30, "60"), "Temperatura de impulsión para Calefacción");
  Etiqueta(timp, "Label108", "ACS(ºC)", 104, 22)->Hide();
  Edicion(timp, "ETimpACSMixto", 154, 18, 26, "60")->Hide();
  TPanel* inter = Panel(p, "PinterACSMixto", 376, 330, 190, 58);
  Etiqueta(inter, "Label106", "Área intercamb (m2)", 4, 4);
  Edicion(inter, "EditAintermbDMixto", 4, 22, 50, "1")->SetReadOnly(true);
  Etiqueta(inter, "Label107", "Eficiencia intercambiador (%)", 4, 4);
  Edicion(inter, "EfiIntercambMixto", 4, 22, 50, "75")->SetReadOnly(true);
  TGroupBox* fan = Grupo(p, "GBEmisorMixto", "Datos ventilador", 572, 278, 164, 110);
  // Three columns in the narrow group: each heading clear of the next.
  Etiqueta(fan, "Label102", "Caudal(*)", 8, 18);
  Etiqueta(fan, "Label103", "Salto P", 68, 18);
  Etiqueta(fan, "Label115", "Rend.", 116, 18);
  Edicion(fan, "EEmiCaudalMixto", 8, 36, 54, "500");
  Edicion(fan, "EEmiSaltoPMixto", 68, 36, 42, "75");
  Edicion(fan, "EEmiRendMixto", 116, 36, 42, "0,6");
  Etiqueta(fan, "Label173", "m3/h             Pa            ", 8, 62);
  Etiqueta(fan, "Label192", "(*) suma unid. terminales", 8, 84);
  TPanel* split = Panel(p, "Pext_intMixto", 376, 394, 356, 44);
  Etiqueta(split, "Label113", "Distancia unidad  (m)", 4, 4);
  Etiqueta(split, "Label136", "exterior/interior      ", 4, 20);
  DistanciaYPerdidaExtInt(split, "ELextintMixto", "Label132", "EPerdextintMixto");

  // Return loop.
  TPanel* retorno = Panel(p, "RetornoMixto", 8, 394, 360, 46);
  Etiqueta(retorno, "Label23", "Long.tub.", 4, 4);
  Etiqueta(retorno, "Label24", "ida+ret(m)", 4, 20);
  Edicion(retorno, "ELongTubMixto", 70, 8, 45, "50");
  Etiqueta(retorno, "Label42", "Calor Perdido", 124, 4);
  Etiqueta(retorno, "Label49", "(W/mºC)", 124, 20);
  Edicion(retorno, "EPerCalorTubMixto", 204, 8, 45, "0,2");
  // The hours follow the list over it: the edit is never typed into.
  Edicion(retorno, "ENHorasMixto", 258, 8, 40, "24")->Hide();
  Caja(retorno, "CB24hMixto", 258, 8, 96, {"24 horas", "Consumo"}, "24 horas", csDropDown);
  Poner<TBitBtn>(p, "BitBtn1islamMixto", 340, 368, 25, 25, "?")->SetHint("Ayuda");

  // Scheme pictures.
  Imagen(p, "IMMixto", 8, 456, 136, 92);
  Imagen(p, "IMAGESQACSMixto", 150, 456, 136, 92);
  Imagen(p, "IMAGESEmiACSMixto", 292, 456, 136, 92);
  Imagen(p, "IMAGESEmiACSMixto1", 434, 456, 136, 92);
  Etiqueta(p, "Label93", "Sist.solar centralizado", 576, 440);
  Imagen(p, "IMAGESEmiACSMixto2", 576, 456, 156, 92);

  OcultarReinicio(p);

  EventosPanel ev;
  ev.soloClic = {"ENEquiposMixto"};
  ev.soloSalida = {"ENHorasMixto"};
  ev.sinEventos = {"EditNombreEqMixto", "Edit15", "CBRaizMixto", "CBTipologiaVMixto", "CBElecMarcaMixto"};
  ev.salidaPropia = {"EditCalorMixto", "EditQcalorMixto", "EditCalorMixto2", "EditQcalorMixto2"};
  EnlazarPanel(p, ev);
}

void TTEquipos::MostrarMixto(Instalaciones& ins) {
  const DatosGenerales d = Activo().GetDatosGenerales();
  Elegir("CBRaizMixto", ins.Seleccion);
  RellenarCampos(ins, "Mixto");
  ListarMarcasEquipo("Mixto", equipos::GrupoCatalogoEquipo(CBRaizMixto->Text()),
                     equipos::ElementoCatalogoEquipo(CBRaizMixto->Text()));
  const bool tipologiaVivienda = d.PerfilUso == 1 && ins.TipoInstalacionesG == "Individual/Vivienda";
  if (tipologiaVivienda) Buscar<TComboBox>("CBTipologiaVMixto")->SetItemIndex(ins.Nradiadores);
  VisibleSiExiste("Label236", tipologiaVivienda);
  VisibleSiExiste("CBTipologiaVMixto", tipologiaVivienda);
  AplicarTipologia("LabelTipologiaMixto", "ENEquiposMixto",
                   equipos::TipologiaPanel("Mixto", ins.TipoInstalacionesG, d.PerfilUso, d.NVBloqueF));
  Elegir("CBElecMarcaMixto", ins.Fabricante, true);
  EscribirEdit(EditNombreEqMixto, ins.Modelo);
  const bool modelo = CBElecMarcaMixto->ItemIndex() > 0;
  EditNombreEqMixto->SetVisible(modelo);
  Label19->SetVisible(modelo);
}

void TTEquipos::DisponerMixto(int& filas) {
  AplicarDisposicion(equipos::DisponerMixto(LectorPanel(), Contexto()), filas);
}
