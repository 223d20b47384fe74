#pragma once
// Set-up shared by the tests of the readers of earlier formats: the program's
// readers installed, a main window whose pressure buttons store a pressure
// into the active building as the real window's click handler does, and a
// snapshot of the whole project and of the main window's controls, to see
// that a failed open changes nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/model/modelo.h"
#include "app/model/tests/calculo_de_prueba.h"
#include "app/project/abrir.h"
#include "app/project/lector_xml_antiguo.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "ayudas.h"
#include "platform/rtl/host.h"

// A main window whose two pressure buttons behave like the real ones:
// checking one stores into the active building the pressure it stands for.
class VentanaConPresion : public VentanaPrincipal {
 public:
  void PonerMarcado(const std::string& control, bool marcado) override {
    VentanaPrincipal::PonerMarcado(control, marcado);
    if (!marcado || (control != "RadioButton2" && control != "RBPresiontotal") || !Gestor || !Gestor->activo) return;
    Localizacion l = Gestor->activo->GetLocalizacion();
    l.Pt = control == "RadioButton2" ? 101325
                                     : static_cast<int>(std::trunc(101325.0 * std::exp(-0.0001184 * l.asnm)));
    Gestor->activo->SetLocalizacion(l);
  }
};

// Installs the program's readers of the earlier formats for a scope.
class LectoresInstalados {
 public:
  LectoresInstalados() : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())) {}
  ~LectoresInstalados() { InstalarLectoresAnteriores(anteriores_); }
  LectoresInstalados(const LectoresInstalados&) = delete;
  LectoresInstalados& operator=(const LectoresInstalados&) = delete;

 private:
  LectoresAnteriores anteriores_;
};

// The program's readers of the earlier formats installed, and the window
// whose pressure buttons store their pressure.
class EntornoAntiguo : public EntornoCon<VentanaConPresion> {
 private:
  LectoresInstalados lectores_;
};

// Everything of one building that a reader may touch.
struct FotoEdificio {
  const Edificio* direccion = nullptr;
  DatosGenerales dg;
  Localizacion loc;
  ObstaculosRemotos obs;
  Ventilacion vent;
  Construccion cons;
  EstudioModificaciones est;
  std::vector<const Recinto*> zonas;
  std::vector<std::tuple<std::string, float, float, std::array<float, 5>, std::array<float, 3>>> datosZonas;
  std::vector<std::tuple<const Huecos*, std::string, int, std::vector<int>>> huecos;
  std::vector<std::tuple<const material*, std::string, float, float>> materiales;
  std::vector<std::tuple<std::string, float, std::vector<const material*>>> composiciones;
  std::vector<std::tuple<const SistemaResidencial*, std::string, std::vector<Instalaciones>>> sistemas;

  explicit FotoEdificio(const Edificio& e)
      : direccion(&e),
        dg(e.GetDatosGenerales()),
        loc(e.GetLocalizacion()),
        obs(e.GetObstaculosRemotos()),
        vent(e.GetVentilacion()),
        cons(e.GetConstruccion()),
        est(e.GetEstudioModificaciones()) {
    for (int i = 0; i < e.NumRecintos(); ++i) {
      const Recinto* z = e.GetRecinto(i);
      zonas.push_back(z);
      datosZonas.emplace_back(z->Nombre, z->Volumen_total_m3, z->Suelo_habitable_m2, z->Muro_ext_sur_m2,
                              z->Cubierta_horiz_sol_m2);
    }
    for (int i = 0; i < e.NumHuecos(); ++i) {
      const Huecos* h = e.GetHuecos(i);
      std::vector<int> ventanas;
      for (const ColumnaHuecos& c : h->Columnas) ventanas.push_back(c.NumVentanas());
      huecos.emplace_back(h, h->Nombre_hueco, h->Tipo_de_hueco, ventanas);
    }
    for (int i = 0; i < e.NumMateriales(); ++i) {
      const material* m = e.GetMaterial(i);
      materiales.emplace_back(m, m->Nombre_material, m->Espesor, m->Conductividad);
    }
    for (int s = 0; s < Edificio::NumComposiciones; ++s) {
      const composicion* c = e.GetComposicion(s);
      std::vector<const material*> capas;
      for (int k = 0; k < c->NumCapas(); ++k) capas.push_back(c->GetCapa(k));
      composiciones.emplace_back(c->NombreComposicion, c->U, capas);
    }
    for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
      SistemaResidencial* s = e.GetSistemaResidencial(i);
      std::vector<Instalaciones> inst;
      for (int k = 0; k < s->NumInstalaciones(); ++k) inst.push_back(*s->GetInstalaciones(k));
      sistemas.emplace_back(s, s->GetTipoSistema(), inst);
    }
  }
  bool operator==(const FotoEdificio&) const = default;
};

// The whole project and the main window's controls an open may change.
struct FotoProyecto {
  std::vector<std::optional<FotoEdificio>> edificios;
  std::string activo;
  std::vector<std::string> textos;
  std::vector<int> indices;
  std::vector<bool> marcas;
  std::vector<bool> visibles;
  std::string imagen, plano;

  explicit FotoProyecto(const VentanaPrincipal& v) : activo(v.Gestor->NombreActivo()), imagen(v.Imagen), plano(v.Plano) {
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"}) {
      const Edificio* e = v.Gestor->GetEdificio(n);
      edificios.push_back(e ? std::optional<FotoEdificio>(FotoEdificio(*e)) : std::nullopt);
    }
    for (const char* c : {"DateTimePicker1", "Caption", "EditVersion", "CBCatastro"}) textos.push_back(v.Texto(c));
    for (const char* c : {"CBDatabase", "RGEdificio"}) indices.push_back(v.Indice(c));
    for (const char* c : {"RadioButton2", "RBPresiontotal", "CBZonaclimatica"}) marcas.push_back(v.Marcado(c));
    for (const char* c : {"RGEdificio", "SBBorrar", "SBDuplicar", "TSComparacion"}) visibles.push_back(v.Visible(c));
  }
  bool operator==(const FotoProyecto&) const = default;
};

// An open project of two buildings with values of their own and the main
// window's controls set, for the tests of failed opens.
inline void PrepararProyectoAbierto(EntornoAntiguo& en) {
  en.Gestor().CrearMejora("Mejora_1");
  for (const char* n : {"Viejo", "Mejora_1"}) {
    Edificio& e = en.Edif(n);
    DatosGenerales d = e.GetDatosGenerales();
    d.Edificio_Titulo = std::string("Abierto ") + n;
    d.Fecha = "01/01/2000";  // as the window shows it
    e.SetDatosGenerales(d);
    Localizacion l = e.GetLocalizacion();
    l.Pt = 99000;
    l.asnm = 300;
    e.SetLocalizacion(l);
    e.AnadirHuecos(new Huecos(&e));
  }
  en.Gestor().ActivarEdificio("Mejora_1");
  VentanaPrincipal& w = en.ventana;
  w.Imagen = "foto";
  w.Plano = "plano";
  w.PonerTexto("Caption", "antes.xml");
  w.PonerTexto("DateTimePicker1", "01/01/2000");
  w.PonerTexto("EditVersion", "version anterior");
  w.PonerIndice("CBDatabase", 2);
  w.VentanaPrincipal::PonerMarcado("RadioButton2", true);
  w.VentanaPrincipal::PonerMarcado("RBPresiontotal", false);
  w.PonerMarcado("CBZonaclimatica", true);
  w.PonerVisible("RGEdificio", true);
}

// A project XML of an earlier version: one building element with the given
// version (no Version element when empty) and body. Unless the body brings
// its own, a Datos_Geograficos with an altitude is added, which these files
// always need.
inline std::string DocumentoAntiguo(const std::string& version, const std::string& cuerpo) {
  std::string vorda = version.empty() ? std::string() : Hoja("Version", version);
  if (cuerpo.find("<Datos_Geograficos>") == std::string::npos)
    vorda += "<Datos_Geograficos>" + Hoja("asnm", "100") + "</Datos_Geograficos>";
  return Documento({vorda + cuerpo});
}

// Rows of a field table: the field's name, the value read and the value the
// file should give.
struct FilaTexto {
  const char* campo;
  std::string leido;
  std::string esperado;
};
struct FilaNumero {
  template <typename A, typename B>
  FilaNumero(const char* c, A l, B e) : campo(c), leido(static_cast<double>(l)), esperado(static_cast<double>(e)) {}
  const char* campo;
  double leido;
  double esperado;
};
inline void ComprobarTextos(const std::vector<FilaTexto>& filas) {
  for (const FilaTexto& f : filas) EXPECT_EQ(f.leido, f.esperado) << f.campo;
}
inline void ComprobarNumeros(const std::vector<FilaNumero>& filas) {
  for (const FilaNumero& f : filas) EXPECT_NEAR(f.leido, f.esperado, 1e-4 * (1 + std::fabs(f.esperado))) << f.campo;
}

// Opens the file in both modes and runs `comprobar` on the building read:
// "Viejo" of a new project, and "Mejora_1" added to an open project.
template <typename F>
void EnAmbosModos(const std::string& fichero, F comprobar) {
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    EntornoAntiguo en;
    ASSERT_TRUE(en.Abrir(fichero, modo)) << (en.host.mensajes.empty() ? "" : en.host.mensajes.back().texto);
    Edificio& e = en.Edif(std::string(modo) == "Nuevo" ? "Viejo" : "Mejora_1");
    EXPECT_TRUE(en.Gestor().EsActivo(std::string(modo) == "Nuevo" ? "Viejo" : "Mejora_1"));
    comprobar(en, e);
  }
}

// Opens a document in a new project and gives its building; a refused open
// fails the test with the message shown.
inline Edificio& LeerAntiguo(EntornoAntiguo& en, const std::string& documento) {
  CarpetaTemporal carpeta;
  if (!en.Abrir(carpeta.Escribir("antiguo.xml", documento)))
    throw std::runtime_error("apertura rechazada: " + (en.host.mensajes.empty() ? "" : en.host.mensajes.back().texto));
  return en.Edif("Viejo");
}

// Reads a document straight into the active building, with the values it
// already holds (no open, no resets), and makes the held changes.
inline void LeerAntiguoEnElActivo(EntornoAntiguo& en, const std::string& documento) {
  CarpetaTemporal carpeta;
  TAbrir abrir(&en.operaciones);
  LeerXMLAntiguo(abrir, carpeta.Escribir("antiguo.xml", documento));
  abrir.AplicarCambiosPendientes();
}
