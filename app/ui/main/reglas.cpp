#include "app/ui/main/reglas.h"

#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "platform/rtl/numeros.h"

namespace principal {

namespace {

// The main window's tabs that lead to the windows where a check is mended,
// and the pages inside them.
constexpr const char* kGlobal = "Global";
constexpr const char* kPestanaGlobal = "Global/Ventilación/ACS";
constexpr const char* kEdificio = "Edificio";
constexpr const char* kInstalaciones = "Instalaciones";

bool EsServicioCalefaccionORefrigeracion(const std::string& s) {
  return s == "Calefaccion" || s == "Calefaccion+Refrigeracion" || s == "Refrigeracion";
}

// One construction row of the check: the slot, the areas of the first zone
// and the end of its message.
struct FilaComposicion {
  int slot;
  float (*area)(const Recinto&);
  const char* final;
};

template <std::size_t N>
float Orientaciones(const Recinto& r, std::size_t k) {
  (void)N;
  return r.Muro_ext_norte_m2[k] + r.Muro_ext_oeste_m2[k] + r.Muro_ext_sur_oeste_m2[k] + r.Muro_ext_sur_m2[k] +
         r.Muro_ext_sur_este_m2[k] + r.Muro_ext_este_m2[k];
}

float Inclinada(const Recinto& r, std::size_t k) {
  return r.Cubierta_incl_norte_m2[k] + r.Cubierta_incl_oeste_m2[k] + r.Cubierta_incl_sur_oeste_m2[k] +
         r.Cubierta_incl_sur_m2[k] + r.Cubierta_incl_sur_este_m2[k] + r.Cubierta_incl_este_m2[k] +
         r.Cubierta_incl_norte_Sombra_m2[k] + r.Cubierta_incl_oeste_Sombra_m2[k] +
         r.Cubierta_incl_sur_oeste_Sombra_m2[k] + r.Cubierta_incl_sur_Sombra_m2[k] +
         r.Cubierta_incl_sur_este_Sombra_m2[k] + r.Cubierta_incl_este_Sombra_m2[k];
}

const FilaComposicion kFilasComposicion[] = {
    {0, [](const Recinto& r) { return Orientaciones<5>(r, 0); }, "de los muros exteriores Tipo 1"},
    {1, [](const Recinto& r) { return Orientaciones<5>(r, 1); }, "de los muros exteriores Tipo 2"},
    {2, [](const Recinto& r) { return Orientaciones<5>(r, 2); }, "de los muros exteriores Tipo 3"},
    {3, [](const Recinto& r) { return Orientaciones<5>(r, 3); }, "de los muros exteriores Tipo 4"},
    {4, [](const Recinto& r) { return Orientaciones<5>(r, 4); }, "de los muros exteriores Tipo 5"},
    {11, [](const Recinto& r) { return r.Muro_otro_local_m2[0]; }, "del muro entre el local y el no hab. Tipo 1"},
    {13, [](const Recinto& r) { return r.Muro_otro_local_m2[1]; }, "del muro entre el local y el no hab. Tipo 2"},
    {12, [](const Recinto& r) { return r.Muro_otro_local_ext_m2[0]; },
     "del muro entre el local no hab. y el exterior Tipo 1"},
    {14, [](const Recinto& r) { return r.Muro_otro_local_ext_m2[1]; },
     "del muro entre el local no hab. y el exterior Tipo 2"},
    {5, [](const Recinto& r) { return r.Muro_al_terreno_m2[0]; }, "del muro en contacto con el terreno Tipo 1"},
    {6, [](const Recinto& r) { return r.Muro_al_terreno_m2[1]; }, "del muro en contacto con el terreno Tipo 2"},
    {7, [](const Recinto& r) { return r.Muro_adiabatico_m2[0]; }, "del muro adiabático Tipo 1"},
    {8, [](const Recinto& r) { return r.Muro_adiabatico_m2[1]; }, "del muro adiabático Tipo 2"},
    {15, [](const Recinto& r) { return r.Cubierta_horiz_sol_m2[0] + r.Cubierta_horiz_sombra_m2[0]; },
     "de la cubierta horizontal extrior Tipo 1"},
    {16, [](const Recinto& r) { return r.Cubierta_horiz_sol_m2[1] + r.Cubierta_horiz_sombra_m2[1]; },
     "de la cubierta horizontal extrior Tipo 2"},
    {17, [](const Recinto& r) { return r.Cubierta_horiz_sol_m2[2] + r.Cubierta_horiz_sombra_m2[2]; },
     "de la cubierta horizontal exterior Tipo 3"},
    {18, [](const Recinto& r) { return Inclinada(r, 0); }, "de la cubierta inclinada exterior Tipo 1"},
    {19, [](const Recinto& r) { return Inclinada(r, 1); }, "de la cubierta inclinada exterior Tipo 2"},
    {27, [](const Recinto& r) { return r.Cubierta_techo_ventilado_m2[0]; },
     "de la cubierta entre el local y el no hab. Tipo 1"},
    {29, [](const Recinto& r) { return r.Cubierta_techo_ventilado_m2[1]; },
     "de la cubierta entre el local y el no hab. Tipo 2"},
    {28, [](const Recinto& r) { return r.Cubierta_buhardilla_ext_m2[0]; },
     "de la cubierta entre el local no hab. y el exterior Tipo 1"},
    {30, [](const Recinto& r) { return r.Cubierta_buhardilla_ext_m2[1]; },
     "de la cubierta entre el local no hab. y el exterior Tipo 2"},
    {21, [](const Recinto& r) { return r.Cubierta_terreno_m2[0]; }, "de la cubierta en contacto con el terreno Tipo 1"},
    {22, [](const Recinto& r) { return r.Cubierta_terreno_m2[1]; }, "de la cubierta en contacto con el terreno Tipo 2"},
    {23, [](const Recinto& r) { return r.Cubierta_adiabatico_m2[0]; }, "de la cubierta adiabático Tipo 1"},
    {24, [](const Recinto& r) { return r.Cubierta_adiabatico_m2[1]; }, "de la cubierta adiabático Tipo 2"},
    {31, [](const Recinto& r) { return r.Suelo_al_terreno_m2[0]; }, "del suelo al terreno Tipo 1"},
    {32, [](const Recinto& r) { return r.Suelo_al_terreno_m2[1]; }, "del suelo al terreno Tipo 2"},
    {33, [](const Recinto& r) { return r.Suelo_al_terreno_m2[2]; }, "del suelo al terreno Tipo 3"},
    {34, [](const Recinto& r) { return r.Suelo_ext_m2[0]; }, "del suelo al exterior Tipo 1"},
    {35, [](const Recinto& r) { return r.Suelo_ext_m2[1]; }, "del suelo al exterior Tipo 2"},
    {36, [](const Recinto& r) { return r.Suelo_otro_local_m2[0]; }, "del suelo entre el local y el no hab. Tipo 1"},
    {38, [](const Recinto& r) { return r.Suelo_otro_local_m2[1]; }, "del suelo entre el local y el no hab. Tipo 2"},
    {37, [](const Recinto& r) { return r.Suelo_otro_local_ext_m2[0]; },
     "del suelo entre el local no hab. y el exterior Tipo 1"},
    {39, [](const Recinto& r) { return r.Suelo_otro_local_ext_m2[1]; },
     "del suelo entre el local no hab. y el exterior Tipo 2"},
    {40, [](const Recinto& r) { return r.Suelo_vacio_sanitario_m2[0]; }, "del suelo a vacío sanitario Tipo 1"},
    {41, [](const Recinto& r) { return r.Suelo_vacio_sanitario_m2[1]; }, "del suelo a vacío sanitario Tipo 2"},
    {42, [](const Recinto& r) { return r.Suelo_adiabatico_m2[0]; }, "del suelo adiabático Tipo 1"},
    {43, [](const Recinto& r) { return r.Suelo_adiabatico_m2[1]; }, "del suelo adiabático Tipo 2"},
};

}  // namespace

bool EsServicioAcs(const std::string& s) {
  return s == "ACS" || s == "ACS+Calefaccion" || s == "ACS+Calefaccion+Refrigeracion";
}

std::vector<ProblemaProyecto> ProblemasProyecto(const Edificio& edificio) {
  std::vector<ProblemaProyecto> problemas;
  auto fallo = [&problemas](std::string texto, const char* ventana, const std::string& pestana, const char* campo,
                            std::string sistema = {}, int instalacion = 0) {
    problemas.push_back({std::move(texto), ventana, pestana, campo, std::move(sistema), instalacion, {}});
  };
  const DatosGenerales datos = edificio.GetDatosGenerales();

  // Floors and volume, over every zone.
  float suelo = 0, habitable = 0, volumen = 0;
  for (int i = 0; i < edificio.NumRecintos(); ++i) {
    const Recinto& r = *edificio.GetRecinto(i);
    for (int k = 0; k < 3; ++k) suelo += r.Suelo_al_terreno_m2[k];
    for (int k = 0; k < 2; ++k)
      suelo += r.Suelo_ext_m2[k] + r.Suelo_otro_local_m2[k] + r.Suelo_vacio_sanitario_m2[k] + r.Suelo_adiabatico_m2[k];
    habitable += r.Suelo_habitable_m2;
    volumen += r.Volumen_total_m3;
  }
  // What no stored value holds: floors and a habitable floor at all. How
  // they stand to each other and to the volume is the rule book's, which
  // the edits that write them and the readers ask too.
  if (suelo == 0)
    fallo("Faltan definir características de los suelos, (si no se quiere contabilizar intercambio de calor por ellos "
          "deben definirse como adiabáticos)",
          kEdificio, "Suelos", "Superficie");
  if (habitable == 0) {
    fallo("Falta definir el suelo habitable", kGlobal, kPestanaGlobal, "Suelo habitable (m2)");
  } else {
    for (const rangos::FueraDeRango& f : rangos::SueloYVolumen(edificio)) {
      std::string texto = f.motivo + ".";
      texto[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[0])));
      fallo(std::move(texto), f.ventana.c_str(), f.pestana, f.campo.c_str());
      problemas.back().elemento = f.elemento;
    }
  }

  // Hot-water installations.
  std::string alimentacion, referencia, siNo;
  bool mezcla = false, individual = false, central = false, sinEquipos = false;
  std::string sistemaMezcla, sistemaSinEquipos, ultimoAcs;
  int instalacionSinEquipos = 0;
  int numAcs = 0, equiposAcs = 0;
  std::array<int, 6> equiposTipologia{};
  for (int s = 0; s < edificio.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sistema = *edificio.GetSistemaResidencial(s);
    const std::string servicio = sistema.GetTipoSistema();
    for (int i = 0; i < sistema.NumInstalaciones(); ++i) {
      const Instalaciones& ins = *sistema.GetInstalaciones(i);
      AcsConAporteSolar(ins, siNo, servicio, alimentacion);
      if (EsServicioAcs(servicio)) {
        if (referencia.empty()) referencia = alimentacion;
        if (referencia != alimentacion && !mezcla) {
          mezcla = true;
          sistemaMezcla = sistema.GetNombre();
        }
        ultimoAcs = sistema.GetNombre();
        ++numAcs;
        // A central installation is no dwelling's unit: the counts by
        // dwelling and by type are of the individual ones.
        if (ins.TipoInstalacionesG == "Centralizada/Bloque") {
          central = true;
        } else {
          equiposAcs += ins.NEquipos;
          if (ins.Nradiadores >= 0 && ins.Nradiadores <= 5) equiposTipologia[ins.Nradiadores] += ins.NEquipos;
        }
      }
      if ((servicio == "ACS" || servicio == "ACS+Calefaccion") && ins.TipoInstalacionesG == "Individual/Vivienda")
        individual = true;
      if (ins.NEquipos == 0 && !sinEquipos) {
        sinEquipos = true;
        sistemaSinEquipos = sistema.GetNombre();
        instalacionSinEquipos = i + 1;
      }
    }
  }
  const Ventilacion ventilacion = edificio.GetVentilacion();
  int viviendas = 0;
  for (int n : ventilacion.N_viviendas) viviendas += n;
  if (datos.PerfilUso == 0 && numAcs > 1)
    fallo("No se puede definir más de una tipología de equipos de ACS en una vivienda unifamiliar", kInstalaciones,
          kInstalaciones, "Servicio", ultimoAcs);
  if (datos.PerfilUso == 2 && numAcs > 1)
    fallo("No se puede definir más de una tipología de equipos de ACS en una vivienda dentro de un bloque",
          kInstalaciones, kInstalaciones, "Servicio", ultimoAcs);
  // A block whose hot water is both central and individual is refused by
  // the check before a run, which names the double hot water: the counts of
  // its units say nothing then.
  const bool contarUnidades = datos.PerfilUso == 1 && individual && !central;
  if (contarUnidades && equiposAcs != viviendas)
    fallo("No coincide el nº de viviendas con el nº de instalaciones individuales de ACS. Rectificar", kInstalaciones,
          kInstalaciones, "Nº equipos", ultimoAcs);
  if (mezcla)
    fallo("Todas las instalaciones de energía solar deben ser de la misma tipología. Sólo existe una y es centralizada",
          kInstalaciones, kInstalaciones, "Alimentación", sistemaMezcla);
  if (sinEquipos)
    fallo("El nº de equipos definido en cualquier sistema debe ser mayor de cero. Rectificar", kInstalaciones,
          kInstalaciones, "Nº equipos", sistemaSinEquipos, instalacionSinEquipos);
  // The typology check applies to a block whose hot-water installations are
  // individual: the same flag as the dwelling-count check.
  if (contarUnidades && numAcs > 0) {
    for (int k = 0; k < 6; ++k)
      if (ventilacion.N_viviendas[k] != equiposTipologia[k]) {
        fallo("El nº de equipos definido para cada tipología de vivienda no coincide con el nº de equipos definidos "
              "para esa tipología. Rectificar",
              kInstalaciones, kInstalaciones, "Nº equipos", ultimoAcs);
        break;
      }
  }

  // Operating coefficients.
  float suma = 0;
  for (int g = 0; g < DatosGenerales::NumGruposPerfil; ++g)
    for (int d = 0; d < DatosGenerales::NumTiposDia; ++d) {
      const PerfilHorario& p = datos.Perfil(g, d);
      for (int h = 1; h <= 24; ++h) suma += p[h];
    }
  if (!(suma > 0))
    fallo("No existen coeficientes operacionales. Volver a seleccionar el Tipo de edificio en la pestaña global", kGlobal,
          kPestanaGlobal, "Tipo de edificio");

  // Constructions of the envelope elements of the first zone that have area.
  for (const ElementoSinComposicion& s : ElementosSinComposicion(edificio))
    fallo(FaltaComposicion(s.familia), kEdificio, FunBas->PaginaTipoElemento(s.slot), "Composición");

  // Ventilation coherence of a tertiary building.
  if (datos.PerfilUso >= 3) {
    const std::string& m = datos.ManejoVentilacion;
    if (m != "UTA" && m != "UTAprimario_a_unid_terminales" && m != "UTAprimario_Ventilacion_indep.") {
      bool incoherente = false;
      for (int s = 0; s < edificio.NumSistemasResidenciales(); ++s) {
        const SistemaResidencial& sistema = *edificio.GetSistemaResidencial(s);
        if (!EsServicioCalefaccionORefrigeracion(sistema.GetTipoSistema())) continue;
        for (int i = 0; i < sistema.NumInstalaciones(); ++i) {
          const std::string& e = sistema.GetInstalaciones(i)->Emisor;
          if (e == "Radiadores + Sist.Vent." || e == "Fancoil + Sist.Vent." || e == "Conductos + Sist.Vent." ||
              e == "Suelo radiante + Sist.Vent." || e == "Unid.Interior + Sist.Vent." || e == "Sist.Vent.")
            incoherente = true;
        }
      }
      if (incoherente)
        fallo("La definición de equipos debe ser coherente con el sistema de ventilación definido.", kInstalaciones,
              kInstalaciones, "Emisor");
    }
  }
  return problemas;
}

ProblemaProyecto ComprobarProyecto(const Edificio& edificio) {
  // Each check that fails replaces what an earlier one found.
  std::vector<ProblemaProyecto> problemas = ProblemasProyecto(edificio);
  return problemas.empty() ? ProblemaProyecto{} : std::move(problemas.back());
}

std::string FaltaComposicion(const std::string& familias) {
  return "Falta definir la composición ó el Coef. Global " + familias;
}

std::vector<ElementoSinComposicion> ElementosSinComposicion(const Edificio& edificio) {
  std::vector<ElementoSinComposicion> r;
  if (edificio.NumRecintos() == 0) return r;
  const Recinto& primero = *edificio.GetRecinto(0);
  for (const FilaComposicion& f : kFilasComposicion) {
    const composicion* c = edificio.GetComposicion(f.slot);
    if (f.area(primero) > 0 && c != nullptr && c->U == 0) r.push_back({f.slot, f.final});
  }
  return r;
}

std::string ComprobarDatosProyecto(const Edificio& edificio) { return ComprobarProyecto(edificio).texto; }

std::vector<motor::Rechazo> RechazosCalculo(const Edificio& edificio, bool residencial, bool hayAcs, bool escaparate) {
  std::vector<motor::Rechazo> lista;
  const std::string nombre = motor::NombreEdificioEnLista(edificio);
  const ProblemaProyecto p = ComprobarProyecto(edificio);
  if (!p.texto.empty()) {
    motor::Rechazo r;
    r.edificio = nombre;
    r.sistema = p.sistema;
    r.instalacion = p.instalacion;
    r.motivo = p.texto;
    r.elemento = p.elemento;
    r.ventana = p.ventana;
    r.pestana = p.pestana;
    r.campo = p.campo;
    lista.push_back(r);
  }
  if (residencial && !hayAcs) {
    motor::Rechazo r;
    r.edificio = nombre;
    r.motivo = "Se debe definir una instalación de ACS.";
    r.ventana = kInstalaciones;
    r.pestana = kInstalaciones;
    r.campo = "Servicio";
    r.remedio = "Añada un sistema cuyo servicio incluya el ACS.";
    lista.push_back(r);
  }
  if (residencial && escaparate) {
    motor::Rechazo r;
    r.edificio = nombre;
    r.motivo = "Existe un hueco definido como escaparate en un edificio residencial.";
    r.ventana = kEdificio;
    r.pestana = "Huecos";
    r.campo = "Tipo";
    for (int i = 0; i < edificio.NumHuecos(); ++i)
      if (edificio.GetHuecos(i)->Tipo_de_hueco == 3) {
        r.elemento = "grupo de huecos \"" + edificio.GetHuecos(i)->Nombre_hueco + "\"";
        break;
      }
    lista.push_back(r);
  }
  return lista;
}

std::vector<motor::Rechazo> RechazosCertificacion(const Edificio& edificio, int usoLista) {
  bool hayAcs = false, escaparate = false;
  for (int s = 0; s < edificio.NumSistemasResidenciales(); ++s)
    hayAcs = hayAcs || EsServicioAcs(edificio.GetSistemaResidencial(s)->GetTipoSistema());
  for (int i = 0; i < edificio.NumHuecos(); ++i) escaparate = escaparate || edificio.GetHuecos(i)->Tipo_de_hueco == 3;
  return RechazosCalculo(edificio, edificio.GetDatosGenerales().PerfilUso < 3, hayAcs, escaparate && usoLista < 3);
}

bool DatosAdministrativosCompletos(const DatosGenerales& d) { return DatosAdministrativosQueFaltan(d, "").empty(); }

std::vector<motor::Rechazo> DatosAdministrativosQueFaltan(const DatosGenerales& d, const std::string& edificio) {
  static constexpr const char* kPaginaEdificio = "Datos del edificio y zona climática";
  static constexpr const char* kPaginaCertificador = "Datos del Certificador";
  struct Obligatorio {
    std::string DatosGenerales::*campo;
    const char* etiqueta;
    const char* pagina;
  };
  // In the order the pages show them.
  static const Obligatorio kObligatorios[] = {
      {&DatosGenerales::Edificio_Titulo, "Nombre del edificio", kPaginaEdificio},
      {&DatosGenerales::Direccion, "Dirección", kPaginaEdificio},
      {&DatosGenerales::CodigoPostal, "CP", kPaginaEdificio},
      {&DatosGenerales::AnoConstruccion, "Año construcción", kPaginaEdificio},
      {&DatosGenerales::Certificador_Nombre, "Nombre apellidos", kPaginaCertificador},
      {&DatosGenerales::Certificador_Empresa, "Razón social", kPaginaCertificador},
      {&DatosGenerales::Certificador_Direccion, "Domicilio", kPaginaCertificador},
      {&DatosGenerales::Certificador_Provincia, "Provincia", kPaginaCertificador},
      {&DatosGenerales::Certificador_Localidad, "Municipio", kPaginaCertificador},
      {&DatosGenerales::Certificador_CP, "CP", kPaginaCertificador},
      {&DatosGenerales::Certificador_email, "e-mail", kPaginaCertificador},
      {&DatosGenerales::Certificador_Profesion, "Titulación habilitante", kPaginaCertificador},
      {&DatosGenerales::Certificador_Movil, "Teléfono", kPaginaCertificador},
  };
  std::vector<motor::Rechazo> faltan;
  auto falta = [&](const char* etiqueta, const char* pagina, const std::string& motivo) {
    motor::Rechazo r;
    r.edificio = edificio;
    r.motivo = motivo;
    r.ventana = "Título";
    r.pestana = pagina;
    r.campo = etiqueta;
    faltan.push_back(r);
  };
  for (const Obligatorio& o : kObligatorios)
    if ((d.*o.campo).empty()) falta(o.etiqueta, o.pagina, "falta " + std::string(o.etiqueta) + ".");
  if (d.Certificador_NIF.empty() && d.Certificador_CIF.empty())
    falta("NIF", kPaginaCertificador, "falta el NIF del certificador o el de su entidad (\"NIF Entidad\").");
  return faltan;
}

std::string TextoFaltanDatosAdministrativos(const std::vector<motor::Rechazo>& faltan) {
  return std::string(kNoSeImprime) + ":\n" + motor::TextoFaltas(faltan);
}

void ReiniciarEstudioModificaciones(EstudioModificaciones& e) {
  // Every measure's mark and both values are cleared (the second values of
  // all measures too, so that no amount of an earlier project stays behind).
  e.Seleccionada().fill(0.0f);
  e.precio().fill(0.0f);
  e.amortizacion().fill(0.0f);
}

void AcsConAporteSolar(const Instalaciones& ins, std::string& resultado, const std::string& servicio,
                       std::string& alimentacion) {
  resultado = "No";
  const std::vector<std::string> directos = {"Directo solar intercambiador", "Directo solar interacumulador"};
  const std::vector<std::string> cuatro = {"Directo solar intercambiador", "Directo solar interacumulador",
                                           "Recirculado solar intercambiador", "Recirculado solar interacumulador"};
  const std::vector<std::string> recirculadosS = {"Recirculado solar", "Recirculado solar intercambiadorS",
                                                  "Recirculado solar interacumuladorS"};
  const std::vector<std::string> recirculados = {"Recirculado solar intercambiador",
                                                 "Recirculado solar interacumulador"};
  auto aplicar = [&](const std::string& campo, const std::vector<std::string>& solares) {
    alimentacion = campo;
    for (const std::string& s : solares)
      if (campo == s) resultado = "Si";
  };
  const std::string& g = ins.Seleccion;
  if (servicio == "ACS") {
    if (g == "1 BC aire-agua dedicada") {
      aplicar(ins.Alimentacion, directos);
    } else if (g == "1 Caldera" || g == "1 BC aire-agua" || g == "1 BC aire-agua + 1 Caldera" || g == "1 Calentador") {
      const std::string& d = g == "1 Calentador" ? ins.Distribucion2 : ins.Distribucion;
      if (d == "Directo")
        aplicar(ins.Alimentacion, directos);
      else if (d == "Depósito" || d == "Intercamb+Depósito" || d == "Interacumu+lado_generador")
        aplicar(ins.Alimentacion4, cuatro);
      else if (d == "Interacumu+lado_solar")
        aplicar(ins.Alimentacion2, recirculadosS);
      else if (d == "Intercambiador")
        aplicar(ins.Alimentacion3, recirculados);
    } else if (g == "1 Termo electrico") {
      aplicar(ins.Alimentacion4, cuatro);
    } else if (g == "1 Interacumulador electrico") {
      aplicar(ins.Alimentacion2, recirculadosS);
    }
  } else if (servicio == "ACS+Calefaccion") {
    if (g == "1 Caldera" || g == "1 BC aire-agua" || g == "1 BC aire-agua + 1 Caldera") {
      alimentacion = ins.Alimentacion;
      if ((ins.Distribucion == "Depósito" || ins.Distribucion == "Interacumulador") &&
          (ins.Alimentacion == directos[0] || ins.Alimentacion == directos[1]))
        resultado = "Si";
    } else if (g == "1 Caldera Mixta") {
      aplicar(ins.Alimentacion, directos);
    }
  }
}

float NumeroEquiposAcs(const Edificio& edificio) {
  long long total = 0;
  for (int s = 0; s < edificio.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sistema = *edificio.GetSistemaResidencial(s);
    if (!EsServicioAcs(sistema.GetTipoSistema())) continue;
    for (int i = 0; i < sistema.NumInstalaciones(); ++i) total += sistema.GetInstalaciones(i)->NEquipos;
  }
  return static_cast<float>(total);
}

// ---------------------------------------------------------------------------
// Climate zone and pressure
// ---------------------------------------------------------------------------

namespace {

struct ReglaZona {
  const char* capital;
  const char* inferior;
  std::vector<std::pair<int, const char*>> tramos;
};

const std::vector<ReglaZona>& ReglasZona() {
  static const std::vector<ReglaZona> r = {
      {"Albacete", "C3", {{450, "D3"}, {950, "E1"}}},
      {"Alicante/Alacant", "B4", {{250, "C3"}, {700, "D3"}}},
      {"Almería", "A4", {{100, "B4"}, {250, "B3"}, {400, "C3"}, {800, "D3"}}},
      {"Ávila", "D2", {{550, "D1"}, {850, "E1"}}},
      {"Badajoz", "C4", {{400, "C3"}, {450, "D3"}}},
      {"Barcelona", "C2", {{250, "D2"}, {450, "D1"}, {750, "E1"}}},
      {"Bilbao", "C1", {{250, "D1"}}},
      {"Burgos", "D1", {{600, "E1"}}},
      {"Cáceres", "C4", {{600, "D3"}, {1050, "E1"}}},
      {"Cádiz", "A3", {{150, "B3"}, {450, "C3"}, {600, "C2"}, {850, "D2"}}},
      {"Castellón de la Plana/Castelló de la Plana", "B3", {{100, "C3"}, {500, "D3"}, {600, "D2"}, {1000, "E1"}}},
      {"Ceuta", "B3c", {}},
      {"Ciudad Real", "C4", {{450, "C3"}, {500, "D3"}}},
      {"Córdoba", "B4", {{150, "C4"}, {550, "D3"}}},
      {"Coruña (A)", "C1", {{200, "D1"}}},
      {"Cuenca", "D3", {{800, "D2"}, {1050, "E1"}}},
      {"Girona", "C2", {{100, "D2"}, {600, "E1"}}},
      {"Granada", "A4", {{50, "B4"}, {350, "C4"}, {600, "C3"}, {800, "D3"}, {1300, "E1"}}},
      {"Guadalajara", "D3", {{950, "D2"}, {1000, "E1"}}},
      {"Huelva", "A4", {{50, "B4"}, {150, "B3"}, {350, "C3"}, {800, "D3"}}},
      {"Huesca", "C3", {{200, "D3"}, {400, "D2"}, {700, "E1"}}},
      {"Jaén", "B4", {{350, "C4"}, {750, "C3"}, {1250, "E1"}}},
      {"León", "E1", {}},
      {"Lleida", "C3", {{100, "D3"}, {600, "E1"}}},
      {"Logroño", "C2", {{200, "D2"}, {700, "E1"}}},
      {"Lugo", "D1", {{500, "E1"}}},
      {"Madrid", "C3", {{500, "D3"}, {950, "D2"}, {1000, "E1"}}},
      {"Málaga", "A3", {{100, "B3"}, {300, "C3"}, {700, "D3"}}},
      {"Melilla", "A3c", {}},
      {"Murcia", "B3", {{100, "C3"}, {550, "D3"}}},
      {"Ourense", "C3", {{150, "C2"}, {300, "D2"}, {800, "E1"}}},
      {"Oviedo", "C1", {{50, "D1"}, {550, "E1"}}},
      {"Palencia", "D1", {{800, "E1"}}},
      {"Palma de Mallorca", "B3c", {{250, "C3c"}}},
      {"Pamplona/Iruña", "C2", {{100, "D2"}, {350, "D1"}, {600, "E1"}}},
      {"Pontevedra", "C1", {{350, "D1"}}},
      {"Salamanca", "D2", {{850, "E1"}}},
      {"Donostia-San Sebastián", "D1", {{400, "E1"}}},
      {"Santander", "C1", {{150, "D1"}, {650, "E1"}}},
      {"Segovia", "D2", {{1050, "E1"}}},
      {"Sevilla", "B4", {{200, "C4"}}},
      {"Soria", "D2", {{750, "D1"}, {800, "E1"}}},
      {"Tarragona", "B3", {{100, "C3"}, {500, "D3"}}},
      {"Teruel", "C3", {{450, "C2"}, {500, "D2"}, {1000, "E1"}}},
      {"Toledo", "C4", {{500, "D3"}}},
      {"Valencia", "B3", {{50, "C3"}, {500, "D2"}, {950, "E1"}}},
      {"Valladolid", "D2", {{800, "E1"}}},
      {"Vitoria-Gasteiz", "D1", {{600, "E1"}}},
      {"Zamora", "D2", {{800, "E1"}}},
      {"Zaragoza", "C3", {{200, "D3"}, {650, "E1"}}},
      {"Palmas de Gran Canaria (Las)", "alfa3c", {{350, "A2c"}, {750, "B2c"}, {1000, "C2c"}}},
      {"Santa Cruz de Tenerife", "alfa3c", {{350, "A2c"}, {750, "B2c"}, {1000, "C2c"}}},
  };
  return r;
}

}  // namespace

std::string ZonaClimaticaDeCapital(const std::string& capital, int altitud) {
  for (const ReglaZona& r : ReglasZona()) {
    if (capital != r.capital) continue;
    std::string zona = r.inferior;
    for (const auto& [umbral, z] : r.tramos)
      if (altitud >= umbral) zona = z;
    return zona;
  }
  return {};
}

double PresionPorAltitud(int altitud) { return basicas::PresionPorCota(altitud); }

int PresionTotalPorAltitud(int altitud) { return basicas::PresionTotalPorCota(altitud); }

// ---------------------------------------------------------------------------
// Shared routines
// ---------------------------------------------------------------------------

float PermeabilidadJuntaMarco(int junta, int marco) {
  static const float kTabla[13][3] = {
      {0, 0, 0},       {300, 457, 379}, {207, 285, 246}, {105, 113, 113}, {50, 50, 50}, {146, 223, 185},
      {100, 139, 119}, {50, 50, 50},    {27, 27, 27},    {27, 27, 27},    {0, 0, 0},    {27, 27, 27},
      {9, 9, 9}};
  if (junta < 1 || junta > 12) return 0;
  const int columna = marco < 3 ? 0 : marco <= 4 ? 1 : 2;
  return kTabla[junta][columna];
}

float CoeficienteSuperficial(const std::string& coeficiente, const std::string& tipo) {
  return basicas::CoeficienteSuperficial(coeficiente, tipo);
}

std::string TipoCerramientoDe(const std::string& e) { return basicas::TipoCerramientoDe(e); }

}  // namespace principal
