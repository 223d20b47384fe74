#pragma once
// Shared set-up of the quick building generator's tests: a picture of a whole
// building to compare before and after, the envelope fields of a zone, a small
// default U value file written into the test's program folder, and the
// fixture that opens the box.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/ui/main/asistente_reglas.h"
#include "app/ui/main/tests/ventana_prueba.h"

namespace principal::prueba {

// Every envelope area and perimeter of a zone, entry by entry.
inline std::vector<float> AreasEnvolvente(const Recinto& z) {
  using A2 = std::array<float, 2> Recinto::*;
  using A3 = std::array<float, 3> Recinto::*;
  using A5 = std::array<float, 5> Recinto::*;
  static const A3 k3[] = {&Recinto::Cubierta_horiz_sol_m2,
                          &Recinto::Cubierta_horiz_sombra_m2,
                          &Recinto::Cubierta_incl_norte_m2,
                          &Recinto::Cubierta_incl_oeste_m2,
                          &Recinto::Cubierta_incl_sur_oeste_m2,
                          &Recinto::Cubierta_incl_sur_m2,
                          &Recinto::Cubierta_incl_sur_este_m2,
                          &Recinto::Cubierta_incl_este_m2,
                          &Recinto::Cubierta_incl_norte_Sombra_m2,
                          &Recinto::Cubierta_incl_oeste_Sombra_m2,
                          &Recinto::Cubierta_incl_sur_oeste_Sombra_m2,
                          &Recinto::Cubierta_incl_sur_Sombra_m2,
                          &Recinto::Cubierta_incl_sur_este_Sombra_m2,
                          &Recinto::Cubierta_incl_este_Sombra_m2,
                          &Recinto::Suelo_al_terreno_m2,
                          &Recinto::Perimetro_Ext_Suelo_Terreno_m};
  static const A2 k2[] = {&Recinto::Cubierta_techo_ventilado_m2,
                          &Recinto::Cubierta_buhardilla_ext_m2,
                          &Recinto::Cubierta_adiabatico_m2,
                          &Recinto::Cubierta_terreno_m2,
                          &Recinto::Muro_otro_local_m2,
                          &Recinto::Muro_otro_local_ext_m2,
                          &Recinto::Muro_al_terreno_m2,
                          &Recinto::Muro_adiabatico_m2,
                          &Recinto::Suelo_ext_m2,
                          &Recinto::Suelo_otro_local_m2,
                          &Recinto::Suelo_otro_local_ext_m2,
                          &Recinto::Suelo_vacio_sanitario_m2,
                          &Recinto::Perimetro_Ext_Vacio_Sanitario_m,
                          &Recinto::Suelo_adiabatico_m2};
  static const A5 k5[] = {
      &Recinto::Muro_ext_norte_m2,        &Recinto::Muro_ext_oeste_m2,         &Recinto::Muro_ext_sur_oeste_m2,
      &Recinto::Muro_ext_sur_m2,          &Recinto::Muro_ext_sur_este_m2,      &Recinto::Muro_ext_este_m2,
      &Recinto::Muro_ext_Var_oeste_m2,    &Recinto::Muro_ext_Var_sur_oeste_m2, &Recinto::Muro_ext_Var_sur_m2,
      &Recinto::Muro_ext_Var_sur_este_m2, &Recinto::Muro_ext_Var_este_m2};
  std::vector<float> v;
  for (A3 c : k3) v.insert(v.end(), (z.*c).begin(), (z.*c).end());
  for (A2 c : k2) v.insert(v.end(), (z.*c).begin(), (z.*c).end());
  for (A5 c : k5) v.insert(v.end(), (z.*c).begin(), (z.*c).end());
  return v;
}

// What a building holds, to compare whole buildings.
struct FotoEdificio {
  struct Zona {
    std::string nombre;
    float volumen, suelo;
    std::vector<float> areas;
    std::vector<int> marcas;
    bool operator==(const Zona&) const = default;
  };
  struct Columna {
    std::vector<int> zonas;
    float separacion;
    std::array<float, 3> distancias, alturas;
    bool operator==(const Columna&) const = default;
  };
  struct Grupo {
    std::string nombre;
    std::vector<float> reales;
    std::vector<int> enteros;
    std::vector<Columna> columnas;
    bool operator==(const Grupo&) const = default;
  };
  struct Ranura {
    std::string nombre;
    float u;
    std::vector<std::string> capas;
    bool operator==(const Ranura&) const = default;
  };
  struct Sistema {
    std::string nombre, tipo;
    float acs, calefaccion, refrigeracion;
    std::vector<Instalaciones> instalaciones;
    bool operator==(const Sistema&) const = default;
  };
  Localizacion localizacion;
  CondicionesLocalidad condiciones;
  ObstaculosRemotos obstaculos;
  DatosGenerales datos;
  Ventilacion ventilacion;
  Construccion construccion;
  EstudioModificaciones estudio;
  std::vector<Zona> zonas;
  std::vector<Grupo> grupos;
  std::vector<Ranura> ranuras;
  std::vector<std::string> materiales;
  std::vector<Sistema> sistemas;
  bool operator==(const FotoEdificio&) const = default;
};

inline FotoEdificio Fotografiar(const Edificio& e) {
  FotoEdificio f;
  f.localizacion = e.GetLocalizacion();
  f.condiciones = e.GetCondicionesLocalidad();
  f.obstaculos = e.GetObstaculosRemotos();
  f.datos = e.GetDatosGenerales();
  f.ventilacion = e.GetVentilacion();
  f.construccion = e.GetConstruccion();
  f.estudio = e.GetEstudioModificaciones();
  for (int i = 0; i < e.NumRecintos(); ++i) {
    const Recinto& z = *e.GetRecinto(i);
    FotoEdificio::Zona fz{z.Nombre, z.Volumen_total_m3, z.Suelo_habitable_m2, AreasEnvolvente(z), {}};
    for (const auto& m : Recinto::MarcasRehabilitacion()) fz.marcas.push_back(z.*m.campo);
    f.zonas.push_back(std::move(fz));
  }
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    FotoEdificio::Grupo fg;
    fg.nombre = h.Nombre_hueco;
    fg.reales = {h.Ancho_m,
                 h.Alto_m,
                 h.Distancia_alero_m,
                 h.Longitud_alero_m,
                 h.Retranqueo_m,
                 h.U_cristal_W_m2K,
                 h.FS_cristal_tanto_por_uno,
                 h.U_marco_W_m2K,
                 h.Fraccion_marco_tanto_por_cien,
                 h.Valor_multiplicativo_FS_verano,
                 h.Valor_multiplicativo_FS_invierno,
                 h.Valor_multiplicativo_U_verano,
                 h.Valor_multiplicativo_U_invierno,
                 h.Permeabilidad_Ventanas,
                 h.U_Caja_de_persiana_W_m2K,
                 h.Vinf_Caja_de_persiana_m3_h,
                 h.Altura_Caja_de_persiana_m};
    fg.enteros = {h.Tipo_de_hueco,
                  h.Indice_tipo_cristal,
                  h.Indice_cristal_concreto,
                  h.Indice_marco,
                  h.Indice_tipo_junta,
                  h.Indice_tipo_sombra_fija,
                  h.Indice_tipo_sombra_movil,
                  h.Indice_tipo_control_Verano,
                  h.Indice_tipo_control_Invierno,
                  h.HuecoReh,
                  h.Existe_Caja_persiana,
                  h.Tipo_de_U_Caja_persiana,
                  h.Tipo_de_Vinf_Caja_persiana};
    for (const ColumnaHuecos& c : h.Columnas) {
      FotoEdificio::Columna fc{{}, c.Separacion_ventanas_vertical, c.DistanciaObstaculo, c.AlturaObstaculo};
      for (const Recinto* z : c.Recintos) fc.zonas.push_back(e.IndiceRecinto(z));
      fg.columnas.push_back(std::move(fc));
    }
    f.grupos.push_back(std::move(fg));
  }
  for (int s = 0; s < Edificio::NumComposiciones; ++s) {
    const composicion& c = *e.GetComposicion(s);
    FotoEdificio::Ranura r{c.NombreComposicion, c.U, {}};
    for (int k = 0; k < c.NumCapas(); ++k) r.capas.push_back(c.GetCapa(k)->Nombre_material);
    f.ranuras.push_back(std::move(r));
  }
  for (int m = 0; m < e.NumMateriales(); ++m) f.materiales.push_back(e.GetMaterial(m)->Nombre_material);
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sr = *e.GetSistemaResidencial(s);
    FotoEdificio::Sistema fs{sr.GetNombre(),         sr.GetTipoSistema(),      sr.GetSupACS(),
                             sr.GetSupCalefaccion(), sr.GetSupRefrigeracion(), {}};
    for (int i = 0; i < sr.NumInstalaciones(); ++i) fs.instalaciones.push_back(*sr.GetInstalaciones(i));
    f.sistemas.push_back(std::move(fs));
  }
  return f;
}

// The default U values the tests write: one value per attribute, all
// different, so that each slot shows where its value came from.
struct ValoresU {
  std::string murosext = "0,51", murosl_ln = "0,52", murosln_ext = "0,53", cubext = "0,44", cubl_ln = "0,45",
              cubln_ext = "0,46", suelot = "0,37", sueloext = "0,38", suelovs = "0,39", suelol_ln = "0,41",
              sueloln_ext = "0,42", hueco = "3,1";
  std::string Atributos() const {
    const std::pair<const char*, const std::string*> a[] = {
        {"murosext", &murosext}, {"murosl_ln", &murosl_ln}, {"murosln_ext", &murosln_ext}, {"cubext", &cubext},
        {"cubl_ln", &cubl_ln},   {"cubln_ext", &cubln_ext}, {"suelot", &suelot},           {"sueloext", &sueloext},
        {"suelovs", &suelovs},   {"suelol_ln", &suelol_ln}, {"sueloln_ext", &sueloln_ext}, {"hueco", &hueco}};
    std::string s;
    for (const auto& [n, v] : a) s += std::string(" ") + n + "=\"" + *v + "\"";
    return s;
  }
};

// A file with the four periods (tags as given) and the classes B, D and alfa.
inline std::string DocumentoValoresU(const ValoresU& v = {},
                                     std::vector<std::string> periodos = {"Antes_1979", "1979-2013", "2013-2019",
                                                                          "Despues_2019"}) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ValoresDefectoU>\n";
  for (const std::string& p : periodos) {
    s += " <" + p + ">\n";
    for (const char* c : {"alfa", "B", "D"}) s += "  <" + std::string(c) + v.Atributos() + "/>\n";
    s += " </" + p + ">\n";
  }
  return s + "</ValoresDefectoU>\n";
}

inline void EscribirFichero(const fs::path& ruta, const std::string& contenido) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f << contenido;
}

// The main-window fixture with the default U value file in the program
// folder and the box at hand.
class AsistenteTest : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    if (IsSkipped()) return;
    EscribirValoresU(DocumentoValoresU());
  }

  fs::path FicheroU() const { return carpeta_ / "database" / "ValoresDefectoU.xml"; }
  void EscribirValoresU(const std::string& contenido) const { EscribirFichero(FicheroU(), contenido); }

  // The box opened as the user does it.
  void AbrirCaja() {
    Ver(form->TabSheet5);
    ASSERT_TRUE(ui::prueba::Pulsar(form->SpeedButton16));
    ASSERT_TRUE(form->GBMagico->Visible());
  }

  // The run without the window, on the active building.
  bool Construir(const asistente::EntradasAsistente& in) {
    return asistente::ConstruirEdificioAsistente(Activo(), in, FicheroU());
  }

  // Inputs with a period the file has.
  static asistente::EntradasAsistente Entradas() {
    asistente::EntradasAsistente in;
    in.periodo = "Despues_2019";
    return in;
  }

  std::vector<std::string> Titulos() const {
    std::vector<std::string> t;
    for (const auto& m : host.mensajes) t.push_back(m.titulo);
    return t;
  }
};

}  // namespace principal::prueba
