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

constexpr const char* kPistaResistencias =
    "Potencia calorífica nominal de las resistencias eléctricas (en general debe coincidir con la potencia eléctrica "
    "consumida)";
constexpr const char* kPistaEstacional =
    "Energía calorífica suministrada dividido por la energía consumida estacional (puede ser mayor de 1 en bombas de "
    "calor, calderas de condensación,...)";

// The seasonal kinds and the electric radiators show no model and no curves.
bool SinModelo(const std::string& tipo) {
  return tipo == "Radiadores eléctricos" || tipo == "Rend. estacional (agua)" ||
         tipo == "Rend. estacional (refrigerante)" || tipo == "Rend. estacional";
}

}  // namespace

void TTEquipos::CrearPanelCale() {
  TPanel* p = GeneradorCale = Panel(PEquipos, "GeneradorCale", kIzquierdaPaneles, 4, 740, 560);
  p->SetBevelOuter(bvRaised);
  CBRaizCale = Caja(p, "CBRaizCale", 8, 8, 220,
                    {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Radiadores eléctricos",
                     "Rend. estacional (agua)", "Rend. estacional (refrigerante)"},
                    {}, csDropDown);
  CBRaizCale->SetEnabled(false);
  Etiqueta(p, "LabelTipologiaCale", "Centralizada", 236, 4);
  Etiqueta(p, "Label171", "Nº equipos", 236, 26);
  Edicion(p, "ENEquiposCale", 306, 22, 50, "1");
  // The emitters of a unit beside the units' count, where the fans' data show.
  Etiqueta(p, "Label6", "Nº emisores/equipo", 370, 26);
  Edicion(p, "NemisoresCale", 492, 22, 40, "1");

  // Generator 1.
  const CabeceraGenerador c1 =
      Generador(p,
                {"Generador 1", "GBGenerador_1Cale", "LTipoCalderaCale", "Tipo", "CBTipoCalderaCale", "Condensación",
                 "CBTipoBCCale", "CBElecMarcaCale", "Label20", "EditNombreEqCale", "SBCurvasCale"},
                8, 360);
  CBElecMarcaCale = c1.marca;
  Label20 = c1.modelo;
  EditNombreEqCale = c1.nombre;
  SBCurvasCale = c1.curvas;
  TGroupBox* g1 = c1.grupo;
  GrupoDatos(g1, "PRadiadoresPotCale", "Datos de cada caldera", 344,
             {{"Label33", "Pot. calorífica (kW)", "EditQcalorCale", "24", "Potencia nominal de la caldera"},
              {"Label34", "Rend. sobre PCI", "EditRendCale", "0,9", kPistaRendCaldera}},
             "RGRadCombCale", "RGRadCombCaleBio");
  GrupoDatos(g1, "PRadiaPotBCCale", "Datos nominales de cada Bomba de calor", 344,
             {{"Label35", "Pot. calorífica (kW)", "EditCalorCale", "10", kPistaCalorBC},
              {"Label36", "Pot. eléctrica (kW)", "EditWeCale", "3", kPistaElectricaBC}});
  GrupoDatos(g1, "PRadiadoresElecPotCale", "Datos de cada radiador eléctrico", 344,
             {{"Label37", "Pot. calorífica (kW)", "EditQcalorRadiadElecCale", "1", kPistaResistencias}});
  TGroupBox* estacional = GrupoDatos(g1, "PDescCale", "Datos equipo", 344,
                                     {{"Label253", "Rend. sobre PCI", "ECaleRendCale", "0,9", kPistaEstacional}});
  Caja(estacional, "CBCombEstCale", 220, 18, 116, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);

  // Generator 2.
  const CabeceraGenerador c2 = Generador(
      p,
      {"Generador 2", "GBGenerador_2Cale", "LTipoCalderaCale2", "Tipo ", "CBTipoCalderaCale2",
       "Rend. estacional conocido", "CBTipoBCCale2", nullptr, "Label83", "EditNombreEqCale2", "SBCurvasCale2"},
      376, 356);
  SBCurvasCale2 = c2.curvas;
  VisibleSiExiste("CBTipoBCCale2", false);
  GrupoDatos(c2.grupo, "PRadiadoresPotCale2", "Datos de cada caldera", 340,
             {{"Label166", "Pot. calorífica (kW)", "EditQcalorCale2", "24", "Potencia nominal de la caldera"},
              {"Label172", "Rend. sobre PCI", "EditRendCale2", "0,9", kPistaRendCaldera}},
             "RGRadCombCale2", "RGRadCombCaleBio2");
  GrupoDatos(c2.grupo, "PRadiaPotBCCale2", "Datos nominales Bomba Calor", 340,
             {{"Label175", "Pot. calorífica (kW)", "EditCalorCale2", "10", kPistaCalorBC},
              {"Label176", "Pot. eléctrica (kW)", "EditPotConRadiaBCCale2", "3", kPistaElectricaBC}});
  GrupoDatos(c2.grupo, "PRadiadoresElecPotCale2", "Datos de cada radiador eléctrico", 340,
             {{"Label185", "Pot. calorífica (kW)", "EditQcalorCale22", "1", kPistaResistencias},
              {"Label187", "Pot. eléctrica (kW)", "EditWeCale2", "1",
               "Potencia nominal del consumo de las resistencias eléctricas (en genral debe coincidir con su pot. "
               "calorífica)"}});
  VisibleSiExiste("Label187", false);
  VisibleSiExiste("EditWeCale2", false);
  TGroupBox* estacional2 = GrupoDatos(c2.grupo, "PDescCale2", "Datos equipo", 340,
                                      {{"Label188", "Rendimiento", "ECaleRendCale2", "0,9", kPistaEstacional}});
  Caja(estacional2, "CBCombRDCale2", 220, 18, 112, kCombustiblesEstacional, "Biomasa_Pellet", csDropDown);

  // The set-point between its caption and its unit, clear of both.
  ConUnidad(Etiqueta(p, "LcontrolCale", "Funciona Bomba de calor si T exterior >        ºC", 8, 208),
            Edicion(p, "EControlTeCale", 214, 204, 36, "7"));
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

  TPanel* split = Panel(p, "Pext_intCale", 8, 278, 360, 44);
  Etiqueta(split, "Label211", "Distancia unidad  (m) ", 4, 4);
  Etiqueta(split, "Label213", "exterior/interior      ", 4, 20);
  DistanciaYPerdidaExtInt(split, "ELextintCale", "Label212", "EPerdextintCale");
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
