#include "app/ui/systems/disposicion.h"

#include <initializer_list>

#include "platform/rtl/numeros.h"

namespace equipos {

int Disposicion::VisibleFinal(std::string_view c) const {
  int v = -1;
  for (const auto& [nombre, visible] : visibles)
    if (nombre == c) v = visible ? 1 : 0;
  return v;
}

std::string Disposicion::ImagenFinal(std::string_view i) const {
  std::string f;
  for (const auto& [imagen, fichero] : imagenes)
    if (imagen == i) f = fichero;
  return f;
}

namespace {

// The emitters a unit has beside their fans' data, wherever those show:
// the flow is each emitter's, and a unit's fans are that many of them.
void EmisoresConSusVentiladores(Disposicion& d, const char* ventiladores, const char* etiqueta,
                                const char* emisores) {
  const bool v = d.VisibleFinal(ventiladores) == 1;
  d.Poner(etiqueta, v);
  d.Poner(emisores, v);
}

bool Es(const std::string& t, std::initializer_list<const char*> textos) {
  for (const char* x : textos)
    if (t == x) return true;
  return false;
}

// The first name for "Sin retorno", the second for "Con retorno", none for any other return.
std::string PorRetorno(const std::string& r, const std::string& sin, const std::string& con) {
  if (r == "Sin retorno") return sin;
  if (r == "Con retorno") return con;
  return "";
}

void Cargar(Disposicion& d, const char* imagen, const std::string& fichero) {
  if (fichero.empty()) return;
  d.Imagen(imagen, fichero);
}

// A load that also shows the image.
void MostrarImagen(Disposicion& d, const char* imagen, const std::string& fichero) {
  if (fichero.empty()) return;
  d.Mostrar(imagen);
  d.Imagen(imagen, fichero);
}

const char* const kDSIntercambiador = "Directo solar intercambiador";
const char* const kDSInteracumulador = "Directo solar interacumulador";
const char* const kRed = "Alimentación agua red";

bool SolarDirecto(const std::string& f) { return f == kDSIntercambiador || f == kDSInteracumulador; }

}  // namespace

// ---------------------------------------------------------------------------
// Hot water
// ---------------------------------------------------------------------------

Disposicion DisponerACS(const LectorCajas& leer, const ContextoDisposicion& c) {
  Disposicion d;
  d.Mostrar("GeneradorACS");
  d.Mostrar("CBRaizACS");
  const std::string k = leer("CBRaizACS");
  std::string dist, f, r, h, b1, b2;

  const bool caldera = k == "1 Caldera", calentador = k == "1 Calentador", bc = k == "1 BC aire-agua",
             bcCaldera = k == "1 BC aire-agua + 1 Caldera", dedicada = k == "1 BC aire-agua dedicada",
             termo = k == "1 Termo electrico", interacumulador = k == "1 Interacumulador electrico",
             estacional = k == "Rend. estacional (agua)";
  const auto alimentacion = [&](const char* caja) {
    d.Mostrar(caja);
    f = leer(caja);
  };
  const auto retorno = [&] {
    d.Mostrar("RGRetornoACS");
    r = leer("RGRetornoACS");
  };
  if (calentador) {
    d.Mostrar("RBTipoDistriACS2");
    d.Ocultar("RBTipoDistriACS");
    dist = leer("RBTipoDistriACS2");
    if (dist == "Directo")
      alimentacion("RGAlimentacion");
    else if (dist == "Intercambiador")
      alimentacion("RGAlimentacion3");
    retorno();
  } else if (caldera || bcCaldera) {
    d.Mostrar("RBTipoDistriACS");
    if (caldera) d.Ocultar("RBTipoDistriACS2");
    dist = leer("RBTipoDistriACS");
    if (Es(dist, {"Intercamb+Depósito", "Interacumu+lado_generador"})) alimentacion("RGAlimentacion4");
    retorno();
  } else if (dedicada) {
    alimentacion("RGAlimentacion");
    retorno();
  } else if (termo) {
    alimentacion("RGAlimentacion4");
    retorno();
  } else if (interacumulador) {
    alimentacion("RGAlimentacion2");
    retorno();
  } else if (bc || estacional) {
    d.Mostrar("RBTipoDistriACS");
    dist = leer("RBTipoDistriACS");
    if (Es(dist, {"Intercamb+Depósito", "Interacumu+lado_generador", "Depósito"}))
      alimentacion("RGAlimentacion4");
    else if (dist == "Interacumu+lado_solar")
      alimentacion("RGAlimentacion2");
    retorno();
  }

  // Consumption picture.
  d.Mostrar("IMAGESQACS");
  MostrarImagen(d, "IMAGESEmiACS1", PorRetorno(r, "ConsumoACS.bmp", "ConsumoACSRet.bmp"));

  // Solar feed.
  struct Solar {
    std::initializer_list<const char*> feeds;
    const char* imagen;
    int esquema;
  };
  for (const Solar& s : {Solar{{"Recirculado solar DepIntercambiador", "Recirculado solar intercambiador",
                                "Recirculado solar intercambiadorS"},
                               "Recirculado_solar_DepIntercambiadorP.bmp",
                               4},
                         Solar{{"Recirculado solar interacumulador", "Recirculado solar interacumuladorS"},
                               "Recirculado_solar_interacumuladorP.bmp",
                               3},
                         Solar{{"Recirculado solar"}, "Recirculado_solarP.bmp", 2},
                         Solar{{kDSIntercambiador}, "Directo_solar_intercambiadorP.bmp", 0},
                         Solar{{kDSInteracumulador}, "Directo_solar_interacumuladorP.bmp", 1}}) {
    if (!Es(f, s.feeds)) continue;
    d.pestanaSolar = true;
    d.Mostrar("IMAGESEmiACS2");
    d.Mostrar("Label327");
    d.Imagen("IMAGESEmiACS2", s.imagen);
    d.esquemaSolar = s.esquema;
  }

  // Generator and scheme pictures, in order; a later rule replaces an earlier picture.
  const bool red = f == kRed, directo = SolarDirecto(f),
             recirculado = Es(f, {"Recirculado solar interacumulador", "Recirculado solar intercambiador"});
  const auto leerBomba = [&] {
    d.Mostrar("CBTipoBCACS");
    h = leer("CBTipoBCACS");
  };
  if (bc && Es(dist, {"Depósito", "Interacumu+lado_solar", "Intercamb+Depósito", "Interacumu+lado_generador"})) {
    leerBomba();
    MostrarImagen(d, "IMACS", h == "Monoblock" ? "BCACS.bmp" : "BCACSPart.bmp");
  }
  if ((caldera || bcCaldera) &&
      Es(dist, {"Intercambiador", "Intercamb+Depósito", "Interacumu+lado_generador", "Interacumu+lado_solar"})) {
    if (caldera) {
      MostrarImagen(d, "IMACS", "CalACSDeposito.bmp");
    } else {
      leerBomba();
      MostrarImagen(d, "IMACS", h == "Monoblock" ? "1BC1CalACS.bmp" : "1BC1CalACSPart.bmp");
    }
  }
  if (calentador && dist == "Intercambiador")
    MostrarImagen(d, "IMACS", PorRetorno(r, "CalenACSDirectoSolar.bmp", "CalenACSDirectoSolarRet.bmp"));
  if (((caldera || calentador) && dist == "Directo") || dedicada) {
    // Generator pictures by kind: mains and solar direct feed, without and with return.
    struct Directo {
      const char* red[2];
      const char* solar[2];
    };
    static constexpr Directo kCaldera = {{"CalACSDirectoRed.bmp", "CalACSDirectoRedRet.bmp"},
                                         {"CalACSDirectoSolar.bmp", "CalACSDirectoSolarRet.bmp"}};
    static constexpr Directo kCalentador = {{"CalenACSDirectoRed.bmp", "CalenACSDirectoRedRet.bmp"},
                                            {"CalenACSDirectoSolar.bmp", "CalenACSDirectoSolarRet.bmp"}};
    static constexpr Directo kDedicada = {{"BBCACSDirectoRed.bmp", "BBCACSDirectoRedRet.bmp"},
                                          {"BBCACSDirectoSolar.bmp", "BBCACSDirectoSolarRet.bmp"}};
    const Directo& g = caldera ? kCaldera : calentador ? kCalentador : kDedicada;
    if (red) {
      MostrarImagen(d, "IMACS", PorRetorno(r, g.red[0], g.red[1]));
      Cargar(d, "IMAGESQACS", PorRetorno(r, "PasoACSDirecto.bmp", "PasoACSDirectoRet.bmp"));
    } else if (directo) {
      MostrarImagen(d, "IMACS", PorRetorno(r, g.solar[0], g.solar[1]));
      Cargar(d, "IMAGESQACS", PorRetorno(r, "PasoACSDirectoSolar.bmp", "PasoACSDirectoSolarRet.bmp"));
    }
  }
  if (termo) {
    if (red) {
      MostrarImagen(d, "IMACS", PorRetorno(r, "TermoDirecto.bmp", "TermoDirectoRet.bmp"));
      Cargar(d, "IMAGESQACS", PorRetorno(r, "PasoACSDirecto.bmp", "PasoACSDirectoRet.bmp"));
    } else if (directo) {
      MostrarImagen(d, "IMACS", PorRetorno(r, "TermoDirectoSolar.bmp", "TermoDirectoSolarRet.bmp"));
      Cargar(d, "IMAGESQACS", PorRetorno(r, "PasoACSDirectoSolar.bmp", "PasoACSDirectoSolarRet.bmp"));
    } else if (recirculado) {
      MostrarImagen(d, "IMACS", PorRetorno(r, "InterACSDirectoSolar2.bmp", "InterACSDirectoSolarRet2.bmp"));
      Cargar(d, "IMAGESQACS", PorRetorno(r, "PasoACSInterDirectoSolar.bmp", "PasoACSInterDirectoSolarRet.bmp"));
    }
  }
  if (interacumulador) {
    MostrarImagen(d, "IMACS", PorRetorno(r, "ACSInteracumuSolarResist.bmp", "ACSInteracumuSolarResistRet.bmp"));
    Cargar(d, "IMAGESQACS", PorRetorno(r, "PasoACSInterDirectoSolar.bmp", "PasoACSInterDirectoSolarRet.bmp"));
  }
  struct Deposito {
    bool aplica;
    const char* red[2];
    const char* directo[2];
    const char* recirculado[2];
  };
  for (const Deposito& t : {Deposito{caldera && dist == "Intercamb+Depósito",
                                     {"ACSDeposito.bmp", "ACSDepositoRet.bmp"},
                                     {"ACSDepositoSolar.bmp", "ACSDepositoSolarRet.bmp"},
                                     {"ACSDepositoSolar2.bmp", "ACSDepositoSolarRet2.bmp"}},
                            Deposito{bcCaldera && dist == "Intercamb+Depósito",
                                     {"ACSDepositoBC.bmp", "ACSDepositoRetBC.bmp"},
                                     {"ACSDepositoSolarBC.bmp", "ACSDepositoSolarRetBC.bmp"},
                                     {"ACSDepositoSolar2BC.bmp", "ACSDepositoSolarRet2BC.bmp"}},
                            Deposito{bc && dist == "Intercamb+Depósito",
                                     {"ACSDepositoResistBC.bmp", "ACSDepositoRetResistBC.bmp"},
                                     {"ACSDepositoSolarResistBC.bmp", "ACSDepositoSolarResistRetBC.bmp"},
                                     {"ACSDepositoSolarResist2BC.bmp", "ACSDepositoSolarResistRet2BC.bmp"}},
                            Deposito{(caldera || bcCaldera) && dist == "Interacumu+lado_generador",
                                     {"ACSInteracumu.bmp", "ACSInteracumuRet.bmp"},
                                     {"ACSInteracumuSolar.bmp", "ACSInteracumuSolarRet.bmp"},
                                     {"ACSInteracumuSolar2.bmp", "ACSInteracumuSolarRet2.bmp"}},
                            Deposito{bc && dist == "Interacumu+lado_generador",
                                     {"ACSInteracumu3.bmp", "ACSInteracumuRet3.bmp"},
                                     {"ACSInteracumuSolar3.bmp", "ACSInteracumuSolarRet3.bmp"},
                                     {"ACSInteracumuSolar4.bmp", "ACSInteracumuSolarRet4.bmp"}},
                            Deposito{bc && dist == "Depósito",
                                     {"ACSDepositoSolo2.bmp", "ACSDepositoSoloRet2.bmp"},
                                     {"ACSDepositoSoloSolar3.bmp", "ACSDepositoSoloSolarRet4.bmp"},
                                     {"ACSDepositoSoloSolar4.bmp", "ACSDepositoSoloSolarRet3.bmp"}}}) {
    if (!t.aplica) continue;
    const char* const* par = red ? t.red : directo ? t.directo : recirculado ? t.recirculado : nullptr;
    if (par) Cargar(d, "IMAGESQACS", PorRetorno(r, par[0], par[1]));
  }
  if ((caldera || bcCaldera) && dist == "Interacumu+lado_solar")
    Cargar(d, "IMAGESQACS", PorRetorno(r, "Interacusolar.bmp", "InteracusolarRet.bmp"));
  if (bc && dist == "Interacumu+lado_solar")
    Cargar(d, "IMAGESQACS", PorRetorno(r, "InteracusolarResit.bmp", "InteracusolarRetResist.bmp"));
  if ((caldera || calentador || bcCaldera) && dist == "Intercambiador") {
    Cargar(d, "IMAGESQACS", PorRetorno(r, "Intercamb.bmp", "IntercambRet.bmp"));
    if (caldera) MostrarImagen(d, "IMACS", "CalderaRet2.bmp");
  }

  // Pump rows.
  if (r == "Con retorno") d.bombas.emplace_back("BRET");
  if ((caldera && dist != "Directo" && dist != "Intercambiador") || bc || bcCaldera) d.bombas.emplace_back("BGEN1");
  if (bcCaldera) d.bombas.emplace_back("BGEN2");
  if (dist == "Intercamb+Depósito") d.bombas.emplace_back("BDEP");

  if ((caldera || calentador) && (dist == "Directo" || dist == "Intercambiador")) d.Mostrar("GBTimp");

  if (c.detalles) {
    if (!d.bombas.empty()) d.Mostrar("PBombas");
    if (r == "Con retorno") {
      d.Mostrar("PanelRetorno");
      d.Mostrar("BitBtn1islamACS");
    }
    if ((bc || bcCaldera) && h != "Monoblock") d.Mostrar("Pext_intACS");
    if (Es(dist, {"Intercamb+Depósito", "Interacumu+lado_generador", "Interacumu+lado_solar", "Intercambiador"})) {
      d.Mostrar("PinterACS");
      if (Es(dist, {"Intercamb+Depósito", "Intercambiador"})) {
        d.Mostrar("EfiIntercambACS");
        d.Mostrar("Label48");
      }
      if (Es(dist, {"Interacumu+lado_generador", "Interacumu+lado_solar"})) {
        d.Mostrar("EAintermbDACS");
        d.Mostrar("Label105");
      }
    }
    if (interacumulador) {
      d.Mostrar("PinterACS2");
      d.Mostrar("EAintermbDACS2");
    }
  }

  // Generator groups.
  if (bcCaldera) d.Mostrar("PACSBCPot");
  if (bc) {
    d.Mostrar("PACSBCPot");
    d.Mostrar("GRResistTermo");
  }
  if (dedicada) d.Mostrar("PACSBCSCOP");
  if (bcCaldera)
    for (const char* n : {"GBGenerador_2ACS", "CBTipoCalderaACS2", "LTipoCalderaACS2", "PanelCalderaACS2", "RGACSComb2",
                          "EControlTeACS", "LcontrolACS", "LcontrolACS2"})
      d.Mostrar(n);
  if (caldera || calentador) {
    d.Mostrar("CBTipoCalderaACS");
    d.Mostrar("LTipoCalderaACS");
    d.Mostrar("PanelCalderaACS");
    b1 = leer("CBTipoCalderaACS");
    d.Mostrar(b1 == "Biomasa" ? "RGACSCombBio" : "RGACSComb");
  }
  if (bcCaldera) {
    b2 = leer("CBTipoCalderaACS2");
    if (Es(b2, {"Convencional", "Baja temperatura", "Condensacion"})) {
      d.Mostrar("RGACSComb2");
      d.Ocultar("RGACSCombBio2");
    } else if (b2 == "Biomasa") {
      d.Mostrar("RGACSCombBio2");
      d.Ocultar("RGACSComb2");
    }
  }
  if (Es(dist, {"Depósito", "Intercamb+Depósito", "Interacumu+lado_generador", "Interacumu+lado_solar"}) || termo ||
      interacumulador) {
    d.Mostrar("GBAcumulACS");
    d.Mostrar("BitBtn4mixto2");
  }
  if (bc) d.Mostrar("GRResistTermo");
  if (termo || interacumulador) d.Mostrar("GBResistApoyo");
  return d;
}

// ---------------------------------------------------------------------------
// Hot water and heating
// ---------------------------------------------------------------------------

namespace {

// The fuel box of a boiler by its type.
void CombustibleCaldera(Disposicion& d, const std::string& tipo, const char* fosil, const char* biomasa) {
  if (Es(tipo, {"Convencional", "Baja temperatura", "Condensacion"}))
    d.Mostrar(fosil);
  else if (tipo == "Biomasa")
    d.Mostrar(biomasa);
}

}  // namespace

Disposicion DisponerMixto(const LectorCajas& leer, const ContextoDisposicion& c) {
  Disposicion d;
  const std::string k = leer("CBRaizMixto");
  d.Mostrar("GeneradorMixto");
  d.Mostrar("CBRaizMixto");
  d.Mostrar("GBGenerador_1Mixto");
  const bool caldera = k == "1 Caldera", mixta = k == "1 Caldera Mixta", bc = k == "1 BC aire-agua",
             bcCaldera = k == "1 BC aire-agua + 1 Caldera", agua = k == "Rend. estacional (agua)",
             refrigerante = k == "Rend. estacional (refrigerante)";
  std::string deposito, f, r, e, h;

  if (caldera || mixta || agua) {
    d.Mostrar("RGRetornoMixto");
    d.Mostrar("RGAlimentacionMixto");
    r = leer("RGRetornoMixto");
    f = leer("RGAlimentacionMixto");
  }
  if (caldera) {
    d.Mostrar("RBTipoDistriMixto");
    deposito = leer("RBTipoDistriMixto");
  }
  if (bc || bcCaldera) {
    for (const char* n : {"RBTipoDistriMixto", "RGRetornoMixto", "RGAlimentacionMixto", "CBTipoBCMixto"}) d.Mostrar(n);
    deposito = leer("RBTipoDistriMixto");
    r = leer("RGRetornoMixto");
    f = leer("RGAlimentacionMixto");
    h = leer("CBTipoBCMixto");
  }

  d.Mostrar("IMAGESEmiACSMixto");
  d.Mostrar("RGEmisorMixto");
  e = leer("RGEmisorMixto");
  if (e == "Radiadores")
    d.Imagen("IMAGESEmiACSMixto", "RadiadorCalor.bmp");
  else if (Es(e, {"Fancoil", "Fancoil + Sist.Vent."}))
    d.Imagen("IMAGESEmiACSMixto", "FancoilCalor.bmp");
  else if (Es(e, {"Conductos", "Conductos + Sist.Vent."}))
    d.Imagen("IMAGESEmiACSMixto", "TConductosCalor.bmp");
  else if (e == "Suelo radiante")
    d.Imagen("IMAGESEmiACSMixto", "SueloCalor.bmp");

  const bool solar = SolarDirecto(f);
  const auto pestanaSolar = [&] {
    d.pestanaSolar = true;
    d.Mostrar("IMAGESEmiACSMixto2");
    d.Mostrar("Label93");
    d.Imagen("IMAGESEmiACSMixto2",
             f == kDSIntercambiador ? "Directo_solar_intercambiadorP.bmp" : "Directo_solar_interacumuladorP.bmp");
  };
  const bool conRetorno = r == "Con retorno", retornoConocido = r == "Sin retorno" || conRetorno;

  if (mixta || agua) {
    if (solar) {
      pestanaSolar();
      d.esquemaSolar = f == kDSIntercambiador ? 0 : 1;
    }
    if ((f == kRed || solar) && retornoConocido) {
      // By feed (mains, solar) and return (without, with): combination boiler,
      // seasonal unit, scheme.
      struct Mixta {
        const char* caldera;
        const char* estacional;
        const char* esquema;
      };
      static constexpr Mixta kMixtas[2][2] = {
          {{"CalMixtaDirectoRed.bmp", "CalMixtaDescDirectoRed.bmp", "MixtaDirectoRed.bmp"},
           {"CalMixtaDirectoRedRet.bmp", "CalMixtaDescDirectoRedRet.bmp", "MixtaDirectoRedRet.bmp"}},
          {{"CalMixtaDirectoSolar.bmp", "CalMixtaDescDirectoSolar.bmp", "MixtaDirectoSolar.bmp"},
           {"CalMixtaDirectoSolarRet.bmp", "CalMixtaDescDirectoSolarRet.bmp", "MixtaDirectoSolarRet.bmp"}}};
      const Mixta& m = kMixtas[solar ? 1 : 0][conRetorno ? 1 : 0];
      MostrarImagen(d, "IMMixto", mixta ? m.caldera : m.estacional);
      MostrarImagen(d, "IMAGESQACSMixto", m.esquema);
      MostrarImagen(d, "IMAGESEmiACSMixto1", conRetorno ? "ConsumoACSRet.bmp" : "ConsumoACS.bmp");
    }
  }

  if (deposito == "Depósito" || deposito == "Interacumulador") {
    const bool monoblock = h == "Monoblock";
    if (caldera)
      MostrarImagen(d, "IMMixto", "CalACSDeposito.bmp");
    else if (bc)
      MostrarImagen(d, "IMMixto", monoblock ? "BCACS.bmp" : "BCACSPart.bmp");
    else if (bcCaldera)
      MostrarImagen(d, "IMMixto", monoblock ? "1BC1CalACS.bmp" : "1BC1CalACSPart.bmp");
    if (solar) {
      pestanaSolar();
      if (deposito == "Interacumulador") d.esquemaSolar = f == kDSIntercambiador ? 0 : 1;
    }
    if ((f == kRed || solar) && retornoConocido) {
      // By storage (tank, coil), feed (mains, solar) and return (without,
      // with): the scheme with a support resistance ("1 BC aire-agua") and without.
      static constexpr const char* kEsquemas[2][2][2][2] = {
          {{{"MixtoDepositoRedResis.bmp", "MixtoDepositoRed.bmp"},
            {"MixtoDepositoIRedRetResis.bmp", "MixtoDepositoIRedRet.bmp"}},
           {{"MixtoDepositoISolarResis.bmp", "MixtoDepositoISolar.bmp"},
            {"MixtoDepositoSolarRetResis.bmp", "MixtoDepositoSolarRet.bmp"}}},
          {{{"MixtoInteracumuRedResis.bmp", "MixtoInteracumuRed.bmp"},
            {"MixtoInteracumuRedRetResis.bmp", "MixtoInteracumuRedRet.bmp"}},
           {{"MixtoInteracumuSolarResis.bmp", "MixtoInteracumuSolar.bmp"},
            {"MixtoInteracumuSolarRetResis.bmp", "MixtoInteracumuSolarRet.bmp"}}}};
      const bool deDeposito = deposito == "Depósito";
      if (deDeposito && solar) d.esquemaSolar = bc ? 0 : 1;
      MostrarImagen(d, "IMAGESQACSMixto", kEsquemas[deDeposito ? 0 : 1][solar ? 1 : 0][conRetorno ? 1 : 0][bc ? 0 : 1]);
      MostrarImagen(d, "IMAGESEmiACSMixto1", conRetorno ? "ConsumoACSRet.bmp" : "ConsumoACS.bmp");
    }
  }

  d.bombas.emplace_back("BSBZ");
  if (!mixta && !agua) d.bombas.emplace_back("BGEN1");
  if (bcCaldera) d.bombas.emplace_back("BGEN2");
  if (conRetorno) d.bombas.emplace_back("BRET");
  if (deposito == "Depósito" || deposito == "Interacumulador") d.bombas.emplace_back("BDEP");
  if (deposito == "Depósito") d.bombas.emplace_back("BINT");

  if (c.detalles) {
    d.Mostrar("GBMixtoTimp");
    d.Poner("Label108", mixta || agua);
    d.Poner("ETimpACSMixto", mixta || agua);
    if (deposito == "Interacumulador")
      for (const char* n : {"EditAintermbDMixto", "Label106", "PinterACSMixto"}) d.Mostrar(n);
    if (deposito == "Depósito")
      for (const char* n : {"EfiIntercambMixto", "Label107", "PinterACSMixto"}) d.Mostrar(n);
    if ((bc || bcCaldera) && h != "Monoblock") d.Mostrar("Pext_intMixto");
    if (!d.bombas.empty()) d.Mostrar("PBombas");
    if (conRetorno) {
      d.Mostrar("RetornoMixto");
      d.Mostrar("BitBtn1islamMixto");
    }
    if (Es(e, {"Fancoil", "Conductos", "Fancoil + Sist.Vent.", "Conductos + Sist.Vent."})) d.Mostrar("GBEmisorMixto");
    d.Poner("BitBtnRadiaMixto", e != "Suelo radiante");
  } else {
    d.Ocultar("GBEmisorMixto");
  }

  if (!mixta && !agua) {
    d.Mostrar("GBAcumulMixto");
    d.Mostrar("BitBtn1mixto2");
  }
  if (caldera || mixta) {
    const std::string b1 = leer("CBTipoCalderaMixto");
    for (const char* n : {"CBTipoCalderaMixto", "LTipoCalderaMixto", "PMixtoPot"}) d.Mostrar(n);
    CombustibleCaldera(d, b1, "RGMixtoComb", "RGMixtoCombBio");
  }
  if (bc || bcCaldera) {
    d.Mostrar("PMixtoPotBC");
    d.Mostrar("GBResisApoyoMixto");
  }
  if (bcCaldera) {
    d.Mostrar("GBGenerador_2Mixto");
    const std::string b2 = leer("CBTipoCalderaMixto2");
    for (const char* n : {"CBTipoCalderaMixto2", "LTipoCalderaMixto2", "PMixtoPot2"}) d.Mostrar(n);
    CombustibleCaldera(d, b2, "RGMixtoComb2", "RGMixtoCombBio2");
    for (const char* n : {"EControlTeMixto", "LcontrolMixto", "LcontrolMixto2"}) d.Mostrar(n);
  }
  if (agua || refrigerante) {
    d.Mostrar("PDescMixto");
    d.Poner("Label261", leer("CBCombEstMixto") != "Electricidad");
  }
  EmisoresConSusVentiladores(d, "GBEmisorMixto", "Label50", "NemisoresMixto");
  return d;
}

// ---------------------------------------------------------------------------
// All services
// ---------------------------------------------------------------------------

std::string TipoPanelT(const std::string& seleccion) {
  return seleccion == "Rend. estacional conocido" ? "Rend. estacional (agua)" : seleccion;
}

Disposicion DisponerT(const LectorCajas& leer, const ContextoDisposicion& c) {
  Disposicion d;
  for (const char* n : {"GeneradorT", "IMT", "CBRaizT"}) d.Mostrar(n);
  const std::string k = leer("CBRaizT");
  const bool bc = k == "1 BC aire-agua",
             estacional = Es(k, {"Rend. estacional (agua)", "Rend. estacional (refrigerante)"});
  std::string b;
  if (bc) {
    d.Mostrar("CBTipoBCT");
    d.Mostrar("Label225");
    b = leer("CBTipoBCT");
  }
  for (const char* n : {"RGAlimentacionT", "RGRetornoT", "IMT", "IMAGESQT", "IMAGESEmiT", "IMAGESEmiT1"}) d.Mostrar(n);
  const std::string dist = leer("RBTipoDistriT"), e = leer("RGEmisorT"), f = leer("RGAlimentacionT"),
                    r = leer("RGRetornoT");
  d.Mostrar("RBTipoDistriT");
  d.Mostrar("RGEmisorT");

  const bool solar = SolarDirecto(f);
  if (solar) {
    d.pestanaSolar = true;
    d.Mostrar("IMAGESEmiT2");
    d.Imagen("IMAGESEmiT2",
             f == kDSIntercambiador ? "Directo_solar_intercambiadorP.bmp" : "Directo_solar_interacumuladorP.bmp");
    d.esquemaSolar = f == kDSIntercambiador ? 0 : 1;
  }
  const bool conRetorno = r == "Con retorno";
  if (r == "Sin retorno" || conRetorno) {
    // By return (without, with) and feed (mains, solar).
    static constexpr const char* kColector[2][2] = {{"TCole.bmp", "TColeSolar.bmp"},
                                                    {"TColeRetRed.bmp", "TColeRetSolar.bmp"}};
    static constexpr const char* kDirecto[2][2] = {{"TDire.bmp", "TDireSolar.bmp"},
                                                   {"TDireRetRed.bmp", "TDireRetSolar.bmp"}};
    static constexpr const char* kMonoblock[2][2] = {{"TMonoRed.bmp", "TMonoSolar.bmp"},
                                                     {"TMonoRetRed.bmp", "TMonoRetSolar.bmp"}};
    static constexpr const char* kPartida[2][2] = {{"TPartRed.bmp", "TPartSolar.bmp"},
                                                   {"TPartRetRed.bmp", "TPartRetSolar.bmp"}};
    static constexpr const char* kEstacional[2][2] = {{"TDescRed.bmp", "TDescSolar.bmp"},
                                                      {"TDescRetRed.bmp", "TDescRetSolar.bmp"}};
    const int ret = conRetorno ? 1 : 0, alimentacion = solar ? 1 : 0;
    d.Imagen("IMAGESQT", (dist == "Con colector" ? kColector : kDirecto)[ret][alimentacion]);
    if (bc)
      d.Imagen("IMT", (b == "Monoblock" ? kMonoblock : kPartida)[ret][alimentacion]);
    else if (estacional)
      d.Imagen("IMT", kEstacional[ret][alimentacion]);
    d.Imagen("IMAGESEmiT1", conRetorno ? "ConsumoACSRet.bmp" : "ConsumoACS.bmp");
  }
  if (Es(e, {"Fancoil", "Fancoil + Sist.Vent."}))
    d.Imagen("IMAGESEmiT", "FancoilFrioCalor.bmp");
  else if (Es(e, {"Conductos", "Conductos + Sist.Vent."}))
    d.Imagen("IMAGESEmiT", "TConductosFrioCalor.bmp");
  else if (e == "Suelo radiante/refresc.")
    d.Imagen("IMAGESEmiT", "SueloCalor.bmp");

  d.bombas.emplace_back("BGEN1");
  if (dist == "Con colector") d.bombas.emplace_back("BSBZ");
  if (conRetorno) d.bombas.emplace_back("BRET");

  if (c.detalles) {
    d.Mostrar("GBTimpT");
    d.Mostrar("PBombas");
    if (conRetorno) {
      d.Mostrar("PanelPerdTuberiasT");
      d.Mostrar("BitBtn1islamT");
    }
    if (bc && Es(e, {"Fancoil", "Fancoil + Sist.Vent.", "Conductos", "Conductos + Sist.Vent."})) d.Mostrar("GBEmisorT");
  } else {
    d.Ocultar("GBEmisorT");
  }
  if (estacional) {
    d.Mostrar("PDescT");
    d.Mostrar("GBAcumulT");
    for (const char* n : {"Label240", "Label241", "Label238", "EditVolAcumT", "EditUAT"}) d.Ocultar(n);
    d.titulos.emplace_back("Label230",
                           leer("CBCombEstT") != "Electricidad" ? "Rend. sobre PCI" : "SEER ó SCOP según el caso");
  }
  if (bc) {
    for (const char* n : {"GBAcumulT", "Label240", "Label241", "Label238", "EditVolAcumT", "EditUAT", "GBResisApoyoT",
                          "PBCAireAirePotT"})
      d.Mostrar(n);
    if (b == "Partida") d.Mostrar("Pext_intT");
  }
  return d;
}

// ---------------------------------------------------------------------------
// Heating
// ---------------------------------------------------------------------------

namespace {

const char* const kVentilacionInterior[] = {"Unid.Interior + Sist.Vent.", "Sist.Vent.", "Fancoil + Sist.Vent.",
                                            "Conductos + Sist.Vent."};

bool ConVentilacion(const std::string& u) {
  for (const char* t : kVentilacionInterior)
    if (u == t) return true;
  return false;
}

bool FancoilOConductos(const std::string& e) {
  return Es(e, {"Fancoil", "Fancoil + Sist.Vent.", "Conductos", "Conductos + Sist.Vent."});
}

// The indoor side of an air unit: its list in tertiary uses, with the
// air-handling picture when it works with the ventilation system.
void LadoInterior(Disposicion& d, const LectorCajas& leer, const ContextoDisposicion& c, const char* lista,
                  const char* ventilacion, const char* emisores, bool residencialMuestraEmisores = true) {
  if (c.perfilUso < 3) {
    d.Ocultar(lista);
    d.Ocultar(ventilacion);
    if (residencialMuestraEmisores) d.Mostrar(emisores);
    return;
  }
  d.Mostrar(lista);
  const std::string u = leer(lista);
  if (ConVentilacion(u))
    MostrarImagen(d, ventilacion, "UTAVRV.bmp");
  else
    d.Ocultar(ventilacion);
  d.Poner(emisores, u != "Sist.Vent.");
}

}  // namespace

bool EsLadoInterior(const std::string& emisor) {
  return Es(emisor, {"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."});
}

Disposicion DisponerCale(const LectorCajas& leer, const ContextoDisposicion& c) {
  Disposicion d;
  const std::string k = leer("CBRaizCale");
  for (const char* n : {"GeneradorCale", "CBRaizCale", "GBGenerador_1Cale"}) d.Mostrar(n);
  d.Ocultar("IMAGESVentCalefaccion");
  d.Ocultar("RGEmisorCaleVRV");
  const bool caldera = k == "1 Caldera", bc = k == "1 BC aire-agua", bcCaldera = k == "1 BC aire-agua + 1 Caldera",
             agua = k == "Rend. estacional (agua)", electricos = k == "Radiadores eléctricos", rooftop = k == "Rooftop",
             refrigerante = k == "Rend. estacional (refrigerante)", estacional = k == "Rend. estacional";
  std::string dist, h, e;

  if (refrigerante || estacional)
    LadoInterior(d, leer, c, "RGEmisorCaleVRV", "IMAGESVentCalefaccion", "IMAGESEmiCalefaccion");
  if (caldera || agua) {
    d.Mostrar("RBTipoDistriCale");
    dist = leer("RBTipoDistriCale");
  }
  if (bc || bcCaldera) {
    d.Mostrar("RBTipoDistriCale");
    dist = leer("RBTipoDistriCale");
    d.Mostrar("CBTipoBCCale");
    h = leer("CBTipoBCCale");
    d.Mostrar("LTipoCalderaCale");
  }
  const bool sinAgua = electricos || refrigerante || estacional;
  if (!sinAgua) {
    d.Mostrar("IMAGESEmiCalefaccion");
    d.Mostrar("RGEmisorCale");
    e = leer("RGEmisorCale");
    struct Emisor {
      const char* texto;
      const char* imagen;
      bool ventilacion;
    };
    for (const Emisor& x :
         {Emisor{"Radiadores", "RadiadorCalor.bmp", false}, Emisor{"Fancoil", "FancoilCalor.bmp", false},
          Emisor{"Conductos", "TConductosCalor.bmp", false}, Emisor{"Suelo radiante", "SueloCalor.bmp", false},
          Emisor{"Radiadores + Sist.Vent.", "RadiadorCalor.bmp", true},
          Emisor{"Fancoil + Sist.Vent.", "FancoilCalor.bmp", true},
          Emisor{"Conductos + Sist.Vent.", "TConductosCalor.bmp", true},
          Emisor{"Suelo radiante + Sist.Vent.", "SueloCalor.bmp", true}}) {
      if (e != x.texto) continue;
      d.Imagen("IMAGESEmiCalefaccion", x.imagen);
      if (x.ventilacion) MostrarImagen(d, "IMAGESVentCalefaccion", "UTACalor.bmp");
    }
    if (e == "Sist.Vent.") {
      d.Ocultar("IMAGESEmiCalefaccion");
      MostrarImagen(d, "IMAGESVentCalefaccion", "UTACalor.bmp");
    }
  }
  if (rooftop) {
    d.Mostrar("PRadiaPotBCCale");
    for (const char* n : {"RGEmisorCale", "RGEmisorCaleVRV", "IMAGESEmiCalefaccion"}) d.Ocultar(n);
    MostrarImagen(d, "IMAGESVentCalefaccion", "UTAVRV.bmp");
    MostrarImagen(d, "IMCalef", "SplitGfriocalor.bmp");
    MostrarImagen(d, "IMAGESQCalefaccion", "SplitDistri.bmp");
  }
  if (electricos) {
    MostrarImagen(d, "IMCalef", "RadiadorElectrico.bmp");
  } else if (refrigerante || estacional) {
    MostrarImagen(d, "IMCalef", "DescRefri.bmp");
    MostrarImagen(d, "IMAGESQCalefaccion", "SplitDistri.bmp");
    d.Imagen("IMAGESEmiCalefaccion", "Splitfrio.bmp");
  }
  if (caldera || agua || bc || bcCaldera) {
    const bool monoblock = h == "Monoblock";
    // Heating alone: the generator without the hot-water store.
    const char* generador = caldera ? "CalderaCalor.bmp"
                            : agua  ? "DescCalor.bmp"
                            : bc    ? (monoblock ? "BCCalor.bmp" : "BCPartCalor.bmp")
                                    : (monoblock ? "1BC1CalCalor.bmp" : "1BC1CalPartCalor.bmp");
    MostrarImagen(d, "IMCalef", generador);
    d.Mostrar("IMAGESQCalefaccion");
    if (dist == "Con colector")
      d.Imagen("IMAGESQCalefaccion", "CaleConColector.bmp");
    else if (dist == "Directo")
      d.Imagen("IMAGESQCalefaccion", "CaleSinColector.bmp");
  }
  if (!sinAgua) {
    d.bombas.emplace_back("BGEN1");
    if (bcCaldera) d.bombas.emplace_back("BGEN2");
    if (dist == "Con colector") d.bombas.emplace_back("BSBZ");
  }
  if (c.detalles) {
    if (!sinAgua) d.Mostrar("GBSCTimpCalefaccion");
    if ((bc || bcCaldera) && h == "Partida") d.Mostrar("Pext_intCale");
    if (!d.bombas.empty()) d.Mostrar("PBombas");
    if (FancoilOConductos(e)) d.Mostrar("GBEmisorCalefaccion");
    d.Poner("BitBtnRadiaCale", e != "Suelo radiante");
  } else {
    d.Ocultar("GBEmisorCalefaccion");
  }
  EmisoresConSusVentiladores(d, "GBEmisorCalefaccion", "Label6", "NemisoresCale");
  if (caldera) {
    const std::string b1 = leer("CBTipoCalderaCale");
    for (const char* n : {"CBTipoCalderaCale", "LTipoCalderaCale", "PRadiadoresPotCale"}) d.Mostrar(n);
    CombustibleCaldera(d, b1, "RGRadCombCale", "RGRadCombCaleBio");
  }
  if (bc || bcCaldera) d.Mostrar("PRadiaPotBCCale");
  if (bcCaldera) {
    d.Mostrar("GBGenerador_2Cale");
    const std::string b2 = leer("CBTipoCalderaCale2");
    for (const char* n : {"CBTipoCalderaCale2", "PRadiadoresPotCale2", "LTipoCalderaCale2"}) d.Mostrar(n);
    CombustibleCaldera(d, b2, "RGRadCombCale2", "RGRadCombCaleBio2");
    for (const char* n : {"EControlTeCale", "LcontrolCale", "LcontrolCale2"}) d.Mostrar(n);
  }
  if (agua || refrigerante || estacional) {
    d.Mostrar("PDescCale");
    d.titulos.emplace_back("Label253", leer("CBCombEstCale") != "Electricidad" ? "Rend. sobre PCI" : "SCOP");
  }
  if (electricos) d.Mostrar("PRadiadoresElecPotCale");
  return d;
}

// ---------------------------------------------------------------------------
// Cooling, and heating and cooling
// ---------------------------------------------------------------------------

namespace {

// The controls of the two panels that share the cooling panel's rules.
struct ControlesFrio {
  const char *panel, *caja, *generador, *esquema, *emisores, *ventilacion, *interior, *emisor, *distribucion, *consumo,
      *tipoBC, *etiquetaTipoBC, *grupo1, *sensible, *etiquetaSensible, *potencia, *estacional, *combustible, *distancia,
      *ventilador, *impulsion;
  bool reversible;
};

constexpr ControlesFrio kRefri = {"GeneradorRefri",
                                  "CBRaizRefri",
                                  "IMRefrig",
                                  "IMAGESQRefri",
                                  "IMAGESEmiRefri",
                                  "IMAGESVentRefri",
                                  "RGEmisorRefriVRV",
                                  "RGEmisorRefri",
                                  "RBTipoDistriRefri",
                                  "RGConsumoEmisorRefri",
                                  "CBTipoBCRefri",
                                  "Label143",
                                  "GBGenerador_1Refri",
                                  "EditQSRefRefri",
                                  "Label71",
                                  "PfrioPotRefri",
                                  "PDescRefri",
                                  "CBCombEstRefri",
                                  "Pext_intRefri",
                                  "GBEmisorRefrigeracion",
                                  "GBTimpRefri",
                                  false};
constexpr ControlesFrio kCaleRefri = {"GeneradorCaleRefri",
                                      "CBRaizCaleRefri",
                                      "IMRefrigCalef",
                                      "IMAGESQCaleRefri",
                                      "IMAGESEmiCaleRefri",
                                      "IMAGESVentCaleRefri",
                                      "RGEmisorCaleRefriVRV",
                                      "RGEmisorCaleRefri",
                                      "RBTipoDistriCaleRefri",
                                      "RGConsumoEmisorCaleRefri",
                                      "CBTipoBCCaleRefri",
                                      "Label159",
                                      "GBGenerador_1CaleRefri",
                                      "EditQSRefCaleRefri",
                                      "Label74",
                                      "PBCAireAirePotCaleRefri",
                                      "PDescCaleRefri",
                                      "CBCombEstCaleRefri",
                                      "Pext_intCaleRefri",
                                      "GBEmisorCaleRefri",
                                      "GBTimpCaleRefri",
                                      true};

void TitulosEstacional(Disposicion& d, const ControlesFrio& x, const LectorCajas& leer) {
  const bool electrico = leer(x.combustible) == "Electricidad";
  if (!x.reversible) {
    d.titulos.emplace_back("Label39", electrico ? "SEER" : "Rend. sobre PCI");
    return;
  }
  d.titulos.emplace_back("Label78", electrico ? "SEER           Frio" : "Rend.sobre PCI Frio ");
  d.titulos.emplace_back("Label264", electrico ? "SCOP          Calor" : "Rend.sobre PCI Calor");
}

Disposicion DisponerFrio(const ControlesFrio& x, const LectorCajas& leer, const ContextoDisposicion& c) {
  Disposicion d;
  d.Mostrar(x.panel);
  d.Mostrar(x.caja);
  // The reversible panel shows its generator picture only through a family's rule.
  if (!x.reversible) d.Mostrar(x.generador);
  d.Ocultar(x.interior);
  d.Ocultar(x.ventilacion);
  const std::string k = leer(x.caja);
  const bool ventana = k == "Equipo de Ventana", split = k == "Equipo Split", conductos = k == "Equipo Conductos",
             multi = k == "Equipo MultiSplit", vrf = k == "Caudal refrigerante variable", rooftop = k == "Rooftop",
             refrigerante = k == "Rend. estacional (refrigerante)", bc = k == "1 BC aire-agua",
             enfriadora = !x.reversible && k == "Enfriadora agua cond.aire", agua = k == "Rend. estacional (agua)";
  const bool unidad = ventana || split || conductos || multi || vrf;

  if (ventana || split || conductos || multi || refrigerante) {
    d.Mostrar(x.sensible);
    d.Mostrar(x.etiquetaSensible);
  }
  if (vrf) {
    // Only hidden: the edit keeps the installation's value, so nothing typed
    // into the layout can reach the model.
    d.Ocultar(x.sensible);
    d.Ocultar(x.etiquetaSensible);
    LadoInterior(d, leer, c, x.interior, x.ventilacion, x.emisores, !x.reversible);
  }
  if (refrigerante) LadoInterior(d, leer, c, x.interior, x.ventilacion, x.emisores);
  if (rooftop) {
    for (const char* n : {x.potencia, x.ventilacion, x.generador, x.esquema}) d.Mostrar(n);
    d.Ocultar(x.interior);
    d.Ocultar(x.emisores);
    d.Imagen(x.ventilacion, "UTAVRV.bmp");
    d.Imagen(x.generador, "SplitGfriocalor.bmp");
    d.Imagen(x.esquema, "SplitDistri.bmp");
  }

  if (unidad || refrigerante) {
    // Pictures of the split units, cooling only or reversible: generator, distribution, indoor side.
    struct Partida {
      const char* generador;
      const char* distribucion;
      const char* emisores;
    };
    static constexpr Partida kFrio[4] = {{"SplitGfrio.bmp", "SplitDistri.bmp", "Splitfrio.bmp"},
                                         {"SplitGfrio.bmp", "SplitDistri.bmp", "Conductosfrio.bmp"},
                                         {"SplitGfrio.bmp", "SplitDistri.bmp", "VRVfrio.bmp"},
                                         {"MultiSplitGfrio.bmp", "MultiSplitDistri.bmp", "MultiSplitfrio.bmp"}};
    static constexpr Partida kFrioCalor[4] = {
        {"SplitGfriocalor.bmp", "SplitDistri.bmp", "Splitfriocalor.bmp"},
        {"SplitGfriocalor.bmp", "SplitDistri.bmp", "Conductosfriocalor.bmp"},
        {"SplitGfriocalor.bmp", "SplitDistri.bmp", "VRVfriocalor.bmp"},
        {"MultiSplitGfriocalor.bmp", "MultiSplitDistri.bmp", "MultiSplitfriocalor.bmp"}};
    if (ventana) {
      MostrarImagen(d, x.generador, "Ventana.bmp");
    } else if (refrigerante) {
      MostrarImagen(d, x.generador, "DescRefri.bmp");
      MostrarImagen(d, x.esquema, "SplitDistri.bmp");
      d.Imagen(x.emisores, "Splitfrio.bmp");  // its visibility is the indoor side's
    } else {
      const Partida& u = (x.reversible ? kFrioCalor : kFrio)[split ? 0 : conductos ? 1 : vrf ? 2 : 3];
      MostrarImagen(d, x.generador, u.generador);
      MostrarImagen(d, x.esquema, u.distribucion);
      MostrarImagen(d, x.emisores, u.emisores);
    }
    if (vrf || multi) d.Mostrar(x.consumo);
    if (c.detalles) {
      if (!ventana && !refrigerante) d.Mostrar(x.distancia);
      if ((vrf || multi) && leer(x.consumo) == "Añadir consumo ventilador interior") d.Mostrar(x.ventilador);
    } else {
      d.Ocultar(x.ventilador);
    }
    if (refrigerante) {
      d.Mostrar(x.estacional);
      TitulosEstacional(d, x, leer);
    }
    if (unidad) d.Mostrar(x.potencia);
  }

  if (bc || enfriadora || agua) {
    std::string t1;
    if (!x.reversible || bc) {
      d.Mostrar(x.tipoBC);
      d.Mostrar(x.etiquetaTipoBC);
    }
    if (bc || enfriadora) t1 = leer(x.tipoBC);
    for (const char* n : {x.grupo1, x.distribucion, x.emisor, x.generador, x.esquema, x.emisores}) d.Mostrar(n);
    const std::string dist = leer(x.distribucion), e = leer(x.emisor);
    const bool monoblock = t1 == "Monoblock";
    if (x.reversible)
      d.Imagen(x.generador, agua ? "DescRever.bmp" : monoblock ? "1BCRever.bmp" : "1BCReverPart1.bmp");
    else
      d.Imagen(x.generador, agua ? "DescFrio.bmp" : monoblock ? "1Frio.bmp" : "1BCfrioPart.bmp");
    if (dist == "Con colector")
      d.Imagen(x.esquema, x.reversible ? "Colectorfriocalor.bmp" : "Colectorfrio.bmp");
    else if (dist == "Directo")
      d.Imagen(x.esquema, x.reversible ? "DistriBCfriocalor.bmp" : "Distrifrio.bmp");

    // Emitters: picture (empty: hidden) and whether the air-handling picture shows.
    struct Emisor {
      const char* texto;
      const char* imagen;
      bool ventilacion;
    };
    const char* fancoil = x.reversible ? "FancoilFrioCalor.bmp" : "Fancoilfrio.bmp";
    const char* enConductos = x.reversible ? "TConductosFrioCalor.bmp" : "TConductosFrio.bmp";
    std::vector<Emisor> emisores = {{"Fancoil", fancoil, false},
                                    {"Conductos", enConductos, false},
                                    {"Suelo radiante/refresc.", "SueloCalor.bmp", false},
                                    {"Fancoil + Sist.Vent.", fancoil, true},
                                    {"Conductos + Sist.Vent.", enConductos, true},
                                    {"Sist.Vent.", "", true}};
    if (!x.reversible) emisores.push_back({"Suelo radiante/refresc. + Sist.Vent.", "SueloCalor.bmp", true});
    const Emisor* m = nullptr;
    for (const Emisor& candidato : emisores)
      if (e == candidato.texto) m = &candidato;
    if (m == nullptr) {
      d.Ocultar(x.ventilacion);
    } else {
      if (*m->imagen == '\0')
        d.Ocultar(x.emisores);
      else
        d.Imagen(x.emisores, m->imagen);
      if (m->ventilacion)
        MostrarImagen(d, x.ventilacion, x.reversible ? "UTACalorFrio.bmp" : "UTAFrio.bmp");
      else
        d.Ocultar(x.ventilacion);
    }

    d.bombas.emplace_back("BGEN1");
    if (dist == "Con colector") d.bombas.emplace_back("BSBZ");
    if (c.detalles) {
      d.Mostrar(x.impulsion);
      d.Mostrar("PBombas");
      d.Poner(x.ventilador, FancoilOConductos(e));
      if (t1 == "Partida") d.Mostrar(x.distancia);
    }
    if (!x.reversible || bc) {
      d.Mostrar(x.potencia);
      d.Ocultar(x.sensible);
      d.Ocultar(x.etiquetaSensible);
    }
    if (agua) {
      d.Mostrar(x.estacional);
      TitulosEstacional(d, x, leer);
    }
  }
  if (vrf && leer(x.interior) == "Sist.Vent.") d.Ocultar(x.emisores);
  if (!x.reversible) {
    // The seasonal data lie where the nominal power does; when both show,
    // beside it, in the first generator's group widened over the room of
    // the second one, which this panel never shows.
    const bool ambos = d.VisibleFinal(x.potencia) == 1 && d.VisibleFinal(x.estacional) == 1;
    d.Colocar(x.grupo1, 8, 50, ambos ? 724 : 360, 150);
    d.Colocar(x.estacional, ambos ? 360 : 8, 44, 344, 98);
  }
  return d;
}

}  // namespace

Disposicion DisponerRefri(const LectorCajas& leer, const ContextoDisposicion& c) {
  Disposicion d = DisponerFrio(kRefri, leer, c);
  EmisoresConSusVentiladores(d, kRefri.ventilador, "Label129", "NemisoresRefri");
  return d;
}

Disposicion DisponerCaleRefri(const LectorCajas& leer, const ContextoDisposicion& c) {
  Disposicion d = DisponerFrio(kCaleRefri, leer, c);
  EmisoresConSusVentiladores(d, kCaleRefri.ventilador, "Label25", "NemisoresCaleRefri");
  return d;
}

// ---------------------------------------------------------------------------
// Typology captions
// ---------------------------------------------------------------------------

TituloTipologia TipologiaPanel(std::string_view panel, const std::string& tipologia, int perfilUso,
                               float viviendasBloque) {
  using E = EstadoEquipos;
  const std::string bloque = "Centralizada: Datos de la instalación de todo el bloque";
  const std::string bloqueParte =
      bloque + " (le corresponde en consumo 1/" + rtl::FormatFixed(viviendasBloque, 15, 0) + ")";
  const std::string vivienda = "Individual: Datos de la instalación de la vivienda";
  const bool acs = panel == "ACS";
  const std::string individualesBloque = "Individual: Datos de las instalaciones que existen en todo el bloque";
  const std::string individualesTerciario =
      acs ? "Individual: Datos de las instalaciones que existen en todo el edificio terciario"
          : "Individual: Datos de las instalaciones que existen en el edificio terciario";
  const std::string centralTerciario = "Centralizada: Datos de la instalación de todo el edificio terciario";
  const int p = perfilUso >= 3 ? 3 : perfilUso;
  if (panel != "ACS" && panel != "Mixto") {
    // The all-services, heating and cooling panels share one table. Every
    // typology names itself: a caption left by the system shown before
    // would call an individual system central. The count is typed where
    // the store reads it (the units of an individual installation) and
    // grey where it keeps one installation (a central one).
    if (tipologia == "Centralizada/Bloque") {
      if (p == 0) return {true, "Centralizada", E::Gris};
      if (p == 1) return {true, bloque, E::Gris};
      if (p == 2) return {true, bloqueParte, E::Gris};
      return {true, centralTerciario, E::Gris};
    } else if (tipologia == "Individual/Vivienda") {
      if (p == 0 || p == 2) return {true, vivienda, E::Blanco};
      if (p == 1) return {true, individualesBloque, E::Blanco};
      return {true, individualesTerciario, E::Blanco};
    }
    return {};
  }
  if (tipologia == "Centralizada/Bloque") {
    switch (p) {
      case 0:
        return {false, "", E::Gris};
      case 1:
        return {true, bloque, E::Gris};
      case 2:
        return {true, bloqueParte, E::Gris};
      case 3:
        return {true, centralTerciario, E::Gris};
    }
  } else if (tipologia == "Individual/Vivienda") {
    switch (p) {
      case 0:
        return {true, vivienda, E::Gris};
      case 1:
        return {true, individualesBloque, E::Blanco};
      case 2:
        return {true, vivienda, E::Gris};
      case 3:
        return {true, individualesTerciario, E::Blanco};
    }
  }
  return {};
}

}  // namespace equipos
