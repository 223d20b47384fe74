#pragma once
// The plain records of a building: general data, location, local conditions,
// remote obstacles, ventilation, construction data and improvement study.
//
// Records travel by value: a caller takes a copy with the building's getter,
// changes it and stores it back whole with the matching setter. Fields are
// named after the project file's elements. A default-constructed record holds
// 0 in every number, false in every flag and the empty text in every text;
// PorDefecto() gives the values a new building starts with.
//
// Arrays "indexed from 1" (hours of a day, days of the year, months) keep an
// unused element 0. Arrays over element classes or dwelling typologies hold
// class 1 (typology A) at index 0.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// General data
// ---------------------------------------------------------------------------

// An element of a protected building that may not be altered: its kind
// ("Fachada", "Portal" ...) and its description.
struct ElementoInalterable {
  std::string Tipo;
  std::string Descripcion;
  bool operator==(const ElementoInalterable&) const = default;
};

// Hourly profile of one day kind: elements 1 to 24 are the hours of the day.
using PerfilHorario = std::array<float, 25>;

struct DatosGenerales {
  // Profile groups and day kinds, in record order.
  static constexpr int NumGruposPerfil = 8;  // C1, C2, CIlu, CEq, CTCh, CTRh, CNR, CCAC
  static constexpr int NumTiposDia = 9;      // Laborable, Sabado, Domingo, E1 .. E6
  static constexpr int NumMemos = 8;
  static constexpr int LineasMemo = 40;

  // Use profile and certificate.
  int PerfilUso = 0;  // 0 single-family, 1-2 dwellings in a block, 3+ tertiary
  std::string ModoTrabajo;     // "Nuevo" / "Existente"
  std::string TipoCertificado;
  std::string Equipos_Defecto;
  std::string Reforma;
  std::string Modo_Vision;
  std::string TipoImpresion;
  std::string Version;
  std::string Fecha;
  std::string Tipo_certificado;
  std::string Uso;
  std::string Alcance;
  std::string NormativaEdificacion;
  std::string NormativaInstalaciones;
  std::string Otra_legislacion_aplicable;
  std::string Catastro;
  std::string GradoProteccion;
  std::string Elemento_inalterable;
  // The building's own unalterable elements (ElementosInalterables in the
  // project file, written only under a protection degree).
  std::vector<ElementoInalterable> ElementosInalterables;
  std::string NExpedienteP;
  std::string Edificio_Titulo;
  std::string Direccion;
  std::string CodigoPostal;
  std::string TextoAuxiliar1, TextoAuxiliar2, TextoAuxiliar3, TextoAuxiliar4, TextoAuxiliar5, TextoAuxiliar6,
      TextoAuxiliar7, TextoAuxiliar8, TextoAuxiliar9, TextoAuxiliar10, TextoAuxiliar11, TextoAuxiliar12;
  std::string Proyectista_Apellidos;
  std::string Proyectista_Nombre;
  std::string Proyectista_Direccion;
  std::string Proyectista_NIF;
  std::string Proyectista_CP;
  std::string Proyectista_Localidad;
  std::string Proyectista_Provincia;
  std::string Proyectista_Telefono;
  std::string TextoAuxiliar13;
  std::string Proyectista_email;
  std::string Proyectista_Empresa;
  std::string Proyectista_N_Colegiado;
  std::string Proyectista_Colegio_Profesional;
  std::string Proyectista_Profesion;
  std::string NExpediente_ICE;
  std::string EdificioNumero;
  std::string ReferenciaCatastral;
  std::string EdificioEsc;
  std::string AnoConstruccion;
  std::string NormativaVigente;
  std::string Certificador_Empresa;
  std::string Certificador_Apellidos;
  std::string Certificador_Nombre;
  std::string Certificador_Direccion;
  std::string Certificador_NIF;
  std::string Certificador_CP;
  std::string Certificador_Localidad;
  std::string Certificador_Provincia;
  std::string Certificador_Telefono;
  std::string Certificador_Movil;
  std::string Certificador_CIF;
  std::string Certificador_email;
  std::string Certificador_Colegio_Profesional;
  std::string Certificador_Profesion;

  // Conditions that the improvement also betters.
  bool CBConfort = false, CBIluminacion = false, CBMovilidad = false, CBSeguridad = false, CBAccesibilidad = false,
       CBIncendios = false, CBSalubridad = false, CBRuido = false, CBOtros = false;
  int Coste = 0;              // band code 0..6
  int PlazoAmortizacion = 0;  // band code 0..3
  // Parts of the building that the intervention touches.
  bool CBHuecos = false, CBCubiertas = false, CBFachadas = false, CBSuelos = false, CBMedianeras = false,
       CBSombras = false, CBGeneracionTermica = false, CBRenovables = false, CBIluminacion2 = false,
       CBDistribucion = false, CBRecuperacion = false, CBOtras = false, CBUsoIntervencion = false;

  // Eight description texts of up to 40 lines (Memo0 .. Memo7 in the project file).
  std::array<std::array<std::string, LineasMemo>, NumMemos> Memo;

  // Use data.
  std::string Tipo;
  std::string Tiposimulacion;
  std::string MedidaMejora;
  float Sensibleocupantes = 0, Latenteocupantes = 0, Ventilacion = 0, Iluminacion = 0, Equipos = 0, Lux = 0,
        VEII = 0, VEIIMax = 0, EPotIluMax = 0, Qescaparates = 0, QOCUPSSimple = 0, QOCUPLSimple = 0;

  // 72 hourly profiles, eight groups of nine day kinds.
  PerfilHorario C1Laborable{}, C1Sabado{}, C1Domingo{}, C1E1{}, C1E2{}, C1E3{}, C1E4{}, C1E5{}, C1E6{};
  PerfilHorario C2Laborable{}, C2Sabado{}, C2Domingo{}, C2E1{}, C2E2{}, C2E3{}, C2E4{}, C2E5{}, C2E6{};
  PerfilHorario CIluLaborable{}, CIluSabado{}, CIluDomingo{}, CIluE1{}, CIluE2{}, CIluE3{}, CIluE4{}, CIluE5{},
      CIluE6{};
  PerfilHorario CEqLaborable{}, CEqSabado{}, CEqDomingo{}, CEqE1{}, CEqE2{}, CEqE3{}, CEqE4{}, CEqE5{}, CEqE6{};
  PerfilHorario CTChLaborable{}, CTChSabado{}, CTChDomingo{}, CTChE1{}, CTChE2{}, CTChE3{}, CTChE4{}, CTChE5{},
      CTChE6{};
  PerfilHorario CTRhLaborable{}, CTRhSabado{}, CTRhDomingo{}, CTRhE1{}, CTRhE2{}, CTRhE3{}, CTRhE4{}, CTRhE5{},
      CTRhE6{};
  PerfilHorario CNRLaborable{}, CNRSabado{}, CNRDomingo{}, CNRE1{}, CNRE2{}, CNRE3{}, CNRE4{}, CNRE5{}, CNRE6{};
  PerfilHorario CCACLaborable{}, CCACSabado{}, CCACDomingo{}, CCACE1{}, CCACE2{}, CCACE3{}, CCACE4{}, CCACE5{},
      CCACE6{};

  // Calendar: day kind of days 1..365 (0 no use, 1 working day, 2 Saturday,
  // 3 Sunday, 4..9 E1..E6) and an action text per month 1..12.
  std::array<int, 366> TipoDia{};
  std::array<std::string, 13> AccionMes;

  // Installation, ventilation, solar and visit data.
  float SueloCalefaccion = 0, SueloRefrigeracion = 0, ValorAuxiliar1 = 0, Aporte_solar_tanto_por_cien = 0;
  std::string Existe_fotovoltaica;
  float Aporte_fotovoltaico_kwh_ano = 0;
  std::string Uso_fotovoltaico;
  std::string Tipon50;
  float Valorn50 = 0;
  std::string TipoVentilacion2, ManejoVentanas2, ManejoVentilacion, TipoVEIIMax, TipoCO2, ControlVent,
      UTAFreeCooling, UTAHumectacion;
  // The intake fan's efficiency, the unit count and the block's dwellings a
  // record holds before any is given are the windows' own (0 is none of them).
  float TminFreeCooling = 0, CaudalUTA = 0, RendVentToma = 0.6f, PerdPresionToma = 0;
  std::string Recuperador;
  float Eficiencia_recuperador = 0, Eficiencia_recuperador_Ental = 0, ERelaMasa = 0, WRecuperador = 0,
        WRecuperadorr = 0, Teminrec = 0, Temaxrec = 0, TminImp = 0, HRmin = 0, NEquiposVent = 1,
        SuperficieTotalHE5 = 0, SuperficieCubiertaHE5 = 0, SuperficieCaptadorestermHE5 = 0, NVBloqueF = 1;
  std::string RehabIntegralHE5;
  float ValorAuxiliar2 = 0, Nm2_p = 0;
  std::string Actividad, CriterioACS;
  float ValorAuxiliar3 = 0, ValorAuxiliar4 = 0, DemandaDiariaAcs = 0;
  std::string TextoAuxiliar14;
  float ValorAuxiliar5 = 0;
  float PotPico_FV = 0, PotPico_FV2 = 0, PotPico_FV3 = 0;
  float Super_FV = 0, Super_FV2 = 0, Super_FV3 = 0;
  float Az_FV = 0, Az_FV2 = 0, Az_FV3 = 0;
  float Incli_FV = 0, Incli_FV2 = 0, Incli_FV3 = 0;
  float PSuciedad_FV = 0, PTcelula_FV = 0, PConversor_FV = 0;
  int N_colec_term = 0;
  float Sup_colec_term = 0, Incli_colec_term = 0, Azimut_colec_term = 0;
  float AA_colec_term = 0, BB_colec_term = 0, CC_colec_term = 0;
  int Tipo_Inst_ST = 0;
  float Volumen_Dep_ST = 0, LD_Dep_ST = 0, UA_Dep_ST = 0;
  float Caudal_Col_ST = 0, PerdP_Col_ST = 0, Caudal_Dep_ST = 0, PerdP_Dep_ST = 0, Caudal_Rec_ST = 0,
        PerdP_Rec_ST = 0;
  float Efi_Inter_ST = 0, Long_Tub_ST = 0, PerdCalor_Tub_ST = 0, Control_Tmin_ST = 0, Area_Serp_ST = 0;
  float WBombRECST = 0, WBombCAPST = 0, WBombDEPST = 0;
  std::string FechaVisita1, FechaVisita2, FechaVisita3;
  std::string FechaObservacion1, FechaObservacion2, FechaObservacion3;
  float NumeroVisitas = 0, NumeroObservaciones = 0;

  // The profile of group g (0 C1 .. 7 CCAC) for day kind k (0 Laborable,
  // 1 Sabado, 2 Domingo, 3..8 E1..E6).
  PerfilHorario& Perfil(int grupo, int tipoDia);
  const PerfilHorario& Perfil(int grupo, int tipoDia) const;

  // The record of a new building: PerfilUso 0, "Nuevo",
  // "ProyectoNuevaConstruccion", TipoImpresion "Nuevo", "VORDA_v2.1" and
  // today's date (dd/mm/yyyy); everything else 0, false or empty.
  static DatosGenerales PorDefecto();

  // The values that a reset of the general data, a new project and the
  // program's start all give, group by group; each caller sets the fields in
  // which they differ (the photovoltaic fields, for one) itself.
  // n50, ventilation kind and window use, outdoor-air handling, the
  // air-handling unit and the heat recovery unit.
  void PonerVentilacionPorDefecto();
  // HE5 areas 0, no full renovation, and the photovoltaic losses 6, 9 and 4 %.
  void PonerRenovablesPorDefecto();
  // Collector and loop parameters of the solar-thermal installation.
  void PonerSolarTermicaPorDefecto();
  // The building state that follows from the certificate type: "Nuevo" for
  // the two new-construction types, "Existente" for any other type. The
  // project file keeps only the type; an empty type leaves the state alone.
  void DerivarModoTrabajo();

  bool operator==(const DatosGenerales&) const = default;
};

// The climate data set a CodigoPostal names: "-1992", "-2002", "-2012" or
// "-2022" for a historical set, empty for the official one (a real postal
// code, or none).
std::string ConjuntoDeDatos(const std::string& codigoPostal);

// ---------------------------------------------------------------------------
// Location, local conditions, remote obstacles
// ---------------------------------------------------------------------------

struct Localizacion {
  int asnm = 0;    // altitude, m
  int Pt = 101325;  // atmospheric pressure, Pa: at sea level until the altitude's is chosen
  int mesmin = 0;  // first summer month
  int mesmax = 0;  // last summer month
  float latitud = 0;
  std::string ZonaClimatica;
  std::string zona_radiante;
  std::string Municipio;
  std::string Provincia;

  bool operator==(const Localizacion&) const = default;
};

// 21 numbers derived from the capitals table and the weather data.
// Temperatures in ºC, humidities in %, pressures in Pa. The block can be
// addressed by position 0..20 (position m, 1..12, is the mains water of
// month m).
struct CondicionesLocalidad {
  static constexpr int NumValores = 21;

  float TempAguaRedAnual = 0;          // 0
  std::array<float, 12> TempAguaRed{};  // 1..12: January (index 0) .. December
  float TempExteriorMediaAnual = 0;    // 13
  float AmplitudTempExterior = 0;      // 14
  float TempEneroEdificio = 0;         // 15
  float HumedadEneroEdificio = 0;      // 16
  float Cota = 0;                      // 17: altitude of the province capital, m
  float TMEDENE = 0;                   // 18
  float HUMENE = 0;                    // 19
  float PresionVaporEnero = 0;         // 20

  float& operator[](int posicion);
  float operator[](int posicion) const;

  bool operator==(const CondicionesLocalidad&) const = default;
};

// The row of the capitals table that the local conditions come from.
struct DatosCapital {
  float Cota = 0;                // altitude of the capital, m
  std::array<float, 12> TR{};    // mains-water temperature, January .. December
  float TMEDENE = 0;             // mean outdoor temperature of January
  float HUMENE = 0;              // relative humidity of January, %
};

// Fills positions 1..12, 0, 18, 19, 15, 16, 17 and 20 (in this order) from the
// capital's row and the building's altitude; `presionSaturacion` is the
// saturation pressure of water vapour (Pa) at a temperature (ºC). The other
// positions keep their values.
void CondicionesDeCapital(CondicionesLocalidad& c, int asnm, const DatosCapital& capital,
                          const std::function<double(double)>& presionSaturacion);
// Fills positions 13 and 14 from the hourly outdoor dry-bulb temperatures of
// the weather data, indexed by the hour 1..8760 (element 0 not read;
// `temperaturaHora` must hold at least 8761 values).
void CondicionesDeClima(CondicionesLocalidad& c, std::span<const float> temperaturaHora);

// Height and distance (m) of the distant obstacles that shade the whole
// building; positions 0..9 in this order.
struct ObstaculosRemotos {
  static constexpr int NumValores = 10;

  float Oeste_Altura = 0, Oeste_Distancia = 0;
  float SurOeste_Altura = 0, SurOeste_Distancia = 0;
  float Sur_Altura = 0, Sur_Distancia = 0;
  float SurEste_Altura = 0, SurEste_Distancia = 0;
  float Este_Altura = 0, Este_Distancia = 0;

  float& operator[](int posicion);
  float operator[](int posicion) const;

  bool operator==(const ObstaculosRemotos&) const = default;
};

// ---------------------------------------------------------------------------
// Ventilation
// ---------------------------------------------------------------------------

struct Ventilacion {
  static constexpr int NumTipologias = 6;

  // Per dwelling typology (index 0 = typology 1, "A" .. index 5 = "F").
  std::array<int, NumTipologias> N_viviendas{};
  std::array<int, NumTipologias> N_dormitorios_dobles{};
  std::array<int, NumTipologias> N_salas_estar_comedor{};
  std::array<int, NumTipologias> N_cuartos_de_banyo{};
  float nrenovventilacion = 0;  // design air changes per hour
  std::string Calcular_Renov_h_segun_HS3;
  float IntercambioAire = 0;
  int UltimaTipologia = 0;  // typologies in use minus one

  // Number of dwellings of the building: N_viviendas summed over the typologies.
  int NumeroViviendas() const;

  // One dwelling of typology 1 with one double bedroom and one bathroom,
  // 1.0 air changes per hour, "No".
  static Ventilacion PorDefecto();

  bool operator==(const Ventilacion&) const = default;
};

// ---------------------------------------------------------------------------
// Construction data
// ---------------------------------------------------------------------------

struct Construccion {
  int NPlantasSobreRasante = 0;
  int NPlantasBajoRasante = 0;
  std::string TextoAuxiliarConstruccion;  // "Si" in a new building
  float Espesor_forjado = 0;              // m
  float Anchura_pilar = 0;                // m
  // 0 "No aislado", 1 "Aislado", 2 "Continuo", 4 "Dar valores", 5 "Lider".
  int Def_Puentes_termicos = 0;
  // 0 "Pilares no aislados", 1 "Pilares aislados ext", 2 "Pilares aislados int", 3 "Sin pilares".
  int Def_Puentes_termicos_pilares = 0;
  int Existencia_pilares = 0;  // 0 "Con pilares", 1 "Sin pilares"
  // 0 "Sin aislamiento", 1 "Aislamiento en contacto marco", 2 "Aislamiento sin contacto marco".
  int Def_Puentes_termicos_ventanas = 0;
  // Linear transmittances, W/mK.
  float U_L_Puentes_ventanas = 0, U_L_Puentes_forjados = 0, U_L_Puentes_cubiertas = 0,
        U_L_Puentes_suelo_exterior = 0, U_L_Puentes_esquina_saliente = 0, U_L_Puentes_pilares = 0,
        U_L_Puentes_suelo_terreno = 0;
  // fRsi of the same junctions.
  float fi_Puentes_ventanas = 0, fi_Puentes_forjados = 0, fi_Puentes_cubiertas = 0, fi_Puentes_suelo_exterior = 0,
        fi_Puentes_esquina_saliente = 0, fi_Puentes_pilares = 0, fi_Puentes_suelo_terreno = 0;
  int ValorAuxiliarConstruccion1 = 0;
  int Clase_de_higrometria = 0;  // class index; the project file stores index + 3
  std::string Longitud_puentes_termicos_modo;  // such as "Estimados"
  // Lengths, m.
  float Long_pilares_Norte = 0, Long_pilares_Oeste = 0, Long_pilares_SurOeste = 0, Long_pilares_Sur = 0,
        Long_pilares_SurEste = 0, Long_pilares_Este = 0;
  float Perimetro_forjados = 0, Perimetro_cubiertas = 0, Longitud_esquinas_sal_menos_ent = 0,
        Perimetro_suelo_ext = 0, Perimetro_huecos = 0, Perimetro_suelo_terreno = 0;
  // Air-change codes of the adjoining spaces: 0 "renovh=0.", 1 "renovh=05",
  // 2 "renovh=1.", 3 "renovh=5", 4 "renovh=10". Index 0 = class 1.
  std::array<int, 2> Renovacion_Buhardilla{};        // other roofs 1, 2
  std::array<int, 2> Renovacion_Otro_Local_suelo{};  // other floors 1, 2
  int ValorAuxiliarConstruccion2 = 0;
  // Floors on the ground 1..3.
  std::array<float, 3> Profundidad_suelo_enterrado_m{};
  std::array<std::string, 3> Tipo_aislamiento_suelo;  // "SinAislamiento", "Continuo", "Periferico"
  std::array<float, 3> D_Longitud_aislamiento_m{};
  std::array<float, 3> Ra_Resitencia_aislante_m2K_W{};
  // Walls to other spaces 1, 2: orientation 0 "Norte", 1 "Oeste",
  // 2 "SurOeste", 3 "Sur", 4 "SurEste", 5 "Este"; air-change code; depth of
  // the buried wall (m).
  std::array<int, 2> Orientacion_Otro_Local{};
  std::array<int, 2> Renovacion_Otro_Local{};
  std::array<float, 2> Profundidad_muro_enterrado_m{};
  int ValorAuxiliarConstruccion3 = 0;
  // Classes in use of each element kind, minus one; colour indexes.
  int MurosExt = 0;
  int NColorMurosExt = 0;
  int MurosOtros = 0;
  int SuelosTerreno = 0;
  int SuelosOtros = 0;
  int CubiertasHz = 0;
  int NColorCubiertasExt = 0;
  int CubiertasIncl = 0;
  int CubiertasOtras = 0;
  // Minimum surface temperature factor of the building, written by the
  // compliance check; not kept in the project file.
  float fRsi_min = 0;

  // "Si", 0.2, 0.3, bridge definition 5, "SinAislamiento" three times, both
  // buried-wall depths 1.0; everything else 0 or empty.
  static Construccion PorDefecto();

  bool operator==(const Construccion&) const = default;
};

// ---------------------------------------------------------------------------
// Improvement study
// ---------------------------------------------------------------------------

// Measures 0..101; most of the record is 56 blocks of one value per measure.
// Blocks 2, 4, 22, 24, 26, 28, 31, 33, 35, 37, 39, 45, 47, 49, 51, 53 and 55
// hold texts, the other 39 hold reals. Block 41 is `Seleccionada` (a measure
// is chosen when its value is exactly 1.0), 42 `precio`, 43 `amortizacion`.
struct EstudioModificaciones {
  static constexpr int NumMedidas = 102;
  static constexpr int NumBloques = 56;
  static constexpr int NumBloquesTexto = 17;
  static constexpr int NumBloquesReales = NumBloques - NumBloquesTexto;

  using TablaTextos = std::array<std::array<std::string, 11>, 3>;
  using BloqueReales = std::array<float, NumMedidas>;
  using BloqueTextos = std::array<std::string, NumMedidas>;

  // Other data of interest on improvements 1 to 3: ten lines each (slot 10
  // is kept as it is).
  TablaTextos TextosEstudio1;
  TablaTextos TextosEstudio2;
  std::array<BloqueReales, NumBloquesReales> BloquesReales{};
  std::array<BloqueTextos, NumBloquesTexto> BloquesTextos;
  std::array<float, 32> ValoresFinales{};
  // Why the building would not be rated with study case n (the end of a
  // sentence, as its run said it); empty for a case that was rated.
  BloqueTextos MotivoSinCalificacion;

  static bool EsBloqueTexto(int bloque);
  // Block b (0..55) of reals or of texts; asking a block for the wrong kind
  // or a number outside 0..55 throws std::out_of_range.
  BloqueReales& Reales(int bloque);
  const BloqueReales& Reales(int bloque) const;
  BloqueTextos& Textos(int bloque);
  const BloqueTextos& Textos(int bloque) const;

  BloqueReales& Seleccionada() { return Reales(41); }
  const BloqueReales& Seleccionada() const { return Reales(41); }
  BloqueReales& precio() { return Reales(42); }
  const BloqueReales& precio() const { return Reales(42); }
  BloqueReales& amortizacion() { return Reales(43); }
  const BloqueReales& amortizacion() const { return Reales(43); }

  // The result blocks by name (slot n holds study case n). Letters are
  // "A" to "G", "( - )" when not rated, empty when never computed.
  BloqueReales& DemandaTotal() { return Reales(0); }
  const BloqueReales& DemandaTotal() const { return Reales(0); }
  BloqueReales& DemandaCale() { return Reales(1); }
  const BloqueReales& DemandaCale() const { return Reales(1); }
  BloqueTextos& LetraDemandaCalefaccion() { return Textos(2); }
  const BloqueTextos& LetraDemandaCalefaccion() const { return Textos(2); }
  BloqueReales& DemandaRef() { return Reales(3); }
  const BloqueReales& DemandaRef() const { return Reales(3); }
  BloqueTextos& LetraDemandaRefrigeracion() { return Textos(4); }
  const BloqueTextos& LetraDemandaRefrigeracion() const { return Textos(4); }
  BloqueReales& EnergiaFinalTotal() { return Reales(5); }
  const BloqueReales& EnergiaFinalTotal() const { return Reales(5); }
  BloqueReales& EnergiaFinalTotalEsp() { return Reales(11); }
  const BloqueReales& EnergiaFinalTotalEsp() const { return Reales(11); }
  BloqueReales& EnergiaFinalACSEsp() { return Reales(12); }
  const BloqueReales& EnergiaFinalACSEsp() const { return Reales(12); }
  BloqueReales& EnergiaFinalCalEsp() { return Reales(13); }
  const BloqueReales& EnergiaFinalCalEsp() const { return Reales(13); }
  BloqueReales& EnergiaFinalRefEsp() { return Reales(14); }
  const BloqueReales& EnergiaFinalRefEsp() const { return Reales(14); }
  BloqueReales& EnergiaFinalACS() { return Reales(15); }
  const BloqueReales& EnergiaFinalACS() const { return Reales(15); }
  BloqueReales& EnergiaFinalIluminacion() { return Reales(16); }
  const BloqueReales& EnergiaFinalIluminacion() const { return Reales(16); }
  BloqueReales& EnergiaFinalCal() { return Reales(17); }
  const BloqueReales& EnergiaFinalCal() const { return Reales(17); }
  BloqueReales& EnergiaFinalRef() { return Reales(18); }
  const BloqueReales& EnergiaFinalRef() const { return Reales(18); }
  BloqueReales& EnergiaFinalVen() { return Reales(19); }
  const BloqueReales& EnergiaFinalVen() const { return Reales(19); }
  BloqueReales& EPTotalTotal() { return Reales(20); }
  const BloqueReales& EPTotalTotal() const { return Reales(20); }
  BloqueReales& EPTotalCal() { return Reales(21); }
  const BloqueReales& EPTotalCal() const { return Reales(21); }
  BloqueReales& EPTotalRef() { return Reales(23); }
  const BloqueReales& EPTotalRef() const { return Reales(23); }
  BloqueReales& EPTotalACS() { return Reales(25); }
  const BloqueReales& EPTotalACS() const { return Reales(25); }
  BloqueReales& EPTotalIluminacion() { return Reales(27); }
  const BloqueReales& EPTotalIluminacion() const { return Reales(27); }
  BloqueReales& EPTotalVen() { return Reales(29); }
  const BloqueReales& EPTotalVen() const { return Reales(29); }
  BloqueReales& EnergiaPrimariaTotal() { return Reales(30); }
  const BloqueReales& EnergiaPrimariaTotal() const { return Reales(30); }
  BloqueTextos& LetraEPriNoRTotales() { return Textos(31); }
  const BloqueTextos& LetraEPriNoRTotales() const { return Textos(31); }
  BloqueReales& EnergiaPrimariaCal() { return Reales(32); }
  const BloqueReales& EnergiaPrimariaCal() const { return Reales(32); }
  BloqueTextos& LetraEPriNoRCalefaccion() { return Textos(33); }
  const BloqueTextos& LetraEPriNoRCalefaccion() const { return Textos(33); }
  BloqueReales& EnergiaPrimariaRef() { return Reales(34); }
  const BloqueReales& EnergiaPrimariaRef() const { return Reales(34); }
  BloqueTextos& LetraEPriNoRRefrigeracion() { return Textos(35); }
  const BloqueTextos& LetraEPriNoRRefrigeracion() const { return Textos(35); }
  BloqueReales& EnergiaPrimariaACS() { return Reales(36); }
  const BloqueReales& EnergiaPrimariaACS() const { return Reales(36); }
  BloqueTextos& LetraEPriNoRACS() { return Textos(37); }
  const BloqueTextos& LetraEPriNoRACS() const { return Textos(37); }
  BloqueReales& EnergiaPrimariaIluminacion() { return Reales(38); }
  const BloqueReales& EnergiaPrimariaIluminacion() const { return Reales(38); }
  BloqueTextos& LetraEPriNoRIlu() { return Textos(39); }
  const BloqueTextos& LetraEPriNoRIlu() const { return Textos(39); }
  BloqueReales& EnergiaPrimariaVen() { return Reales(40); }
  const BloqueReales& EnergiaPrimariaVen() const { return Reales(40); }
  BloqueReales& EmisionesTotal() { return Reales(44); }
  const BloqueReales& EmisionesTotal() const { return Reales(44); }
  BloqueTextos& LetraEmisionesTotales() { return Textos(45); }
  const BloqueTextos& LetraEmisionesTotales() const { return Textos(45); }
  BloqueReales& EmisionesCal() { return Reales(46); }
  const BloqueReales& EmisionesCal() const { return Reales(46); }
  BloqueTextos& LetraEmisionesCalefaccion() { return Textos(47); }
  const BloqueTextos& LetraEmisionesCalefaccion() const { return Textos(47); }
  BloqueReales& EmisionesRef() { return Reales(48); }
  const BloqueReales& EmisionesRef() const { return Reales(48); }
  BloqueTextos& LetraEmisionesRefrigeracion() { return Textos(49); }
  const BloqueTextos& LetraEmisionesRefrigeracion() const { return Textos(49); }
  BloqueReales& EmisionesACS() { return Reales(50); }
  const BloqueReales& EmisionesACS() const { return Reales(50); }
  BloqueTextos& LetraEmisionesACS() { return Textos(51); }
  const BloqueTextos& LetraEmisionesACS() const { return Textos(51); }
  BloqueReales& EmisionesIluminacion() { return Reales(52); }
  const BloqueReales& EmisionesIluminacion() const { return Reales(52); }
  BloqueTextos& LetraEmisionesIlu() { return Textos(53); }
  const BloqueTextos& LetraEmisionesIlu() const { return Textos(53); }
  BloqueReales& EmisionesVen() { return Reales(54); }
  const BloqueReales& EmisionesVen() const { return Reales(54); }

  bool operator==(const EstudioModificaciones&) const = default;
};
