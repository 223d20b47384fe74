// An installation's number whose key starts above 0 takes 0 as "none" only
// where the calculation does not read it. For every installation of the road
// projects and every such field of the book: a 0 saved in a field the
// calculation reads (as earlier versions wrote a field they left out) is
// named when the file opens and takes what a new installation gets in the
// window, which the next save writes; refused by nothing. A 0 in a field it
// does not read opens without a word and is refused by nothing.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "app/project/escritor/guardar.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

namespace fs = std::filesystem;

const char* const kRecorridos[] = {"local_comercial.xml", "bloque_viviendas.xml", "local_instalaciones.xml"};

std::vector<const rangos::Campo<Instalaciones>*> CamposConCero() {
  std::vector<const rangos::Campo<Instalaciones>*> v;
  for (const rangos::Campo<Instalaciones>& c : rangos::CamposInstalacion())
    if (c.real != nullptr && c.rango.ceroEsNada && c.rango.minimo > 0.0f) v.push_back(&c);
  return v;
}

bool Contiene(const std::string& t, const std::string& parte) { return t.find(parte) != std::string::npos; }

class CerosInstalaciones : public prueba::ProyectosEnCarpeta {
 protected:
  void AbrirRecorrido(const std::string& nombre) {
    const fs::path fichero = Carpeta() / "proyectos" / nombre;
    prueba::Escribir(fichero, sin_sentido::Recorrido(nombre));
    EXPECT_TRUE(Abrir(fichero).empty()) << nombre << ": " << ::testing::PrintToString(host.Textos());
  }
  Edificio& Activo() { return *Form1->Gestor->activo; }
};

TEST_F(CerosInstalaciones, UnCeroPedidoSeNombraYSeRechazaUnoSinPedirSeToma) {
  const std::vector<const rangos::Campo<Instalaciones>*> campos = CamposConCero();
  ASSERT_FALSE(campos.empty());
  int pedidos = 0, sinPedir = 0;
  std::set<std::tuple<std::string, std::string, std::string>> vistos;
  for (const char* nombre : kRecorridos) {
    AbrirRecorrido(nombre);
    const int sistemas = Activo().NumSistemasResidenciales();
    for (int s = 0; s < sistemas; ++s) {
      for (int k = 0; k < Activo().GetSistemaResidencial(s)->NumInstalaciones(); ++k) {
        for (const rangos::Campo<Instalaciones>* c : campos) {
          const SistemaResidencial& sis = *Activo().GetSistemaResidencial(s);
          const std::string servicio = sis.GetTipoSistema(), sistema = sis.GetNombre();
          const Instalaciones original = *sis.GetInstalaciones(k);
          // One case for a kind of installation and field.
          if (!vistos.insert({servicio, original.Seleccion, c->hoja}).second) continue;
          Instalaciones cero = original;
          cero.*c->real = 0.0f;
          const bool pedido = rangos::PedidoEnInstalacion(servicio, cero, c->hoja);
          SCOPED_TRACE(std::string(nombre) + ", " + sistema + " (" + servicio + ", " + original.Seleccion + "), " +
                       c->hoja + (pedido ? " pedido" : " sin pedir"));
          *Activo().GetSistemaResidencial(s)->GetInstalaciones(k) = cero;
          const fs::path fichero = Carpeta() / "proyectos" / "cero.xml";
          host.Limpiar();
          ASSERT_TRUE(TGuardar().GuardarProyectoXML(fichero.string()));
          const std::vector<std::string> mensajes = Abrir(fichero);
          // Where the window shows the field, 0 is out of its range as the
          // key gives it: "0 kW no está entre 0,01 y 99999 kW".
          rangos::Rango sinNinguno = c->rango;
          sinNinguno.ceroEsNada = false;
          const std::string motivo = rangos::Motivo(sinNinguno, 0.0);
          ASSERT_FALSE(motivo.empty());
          bool nombrada = false;
          for (const std::string& m : mensajes) nombrada = nombrada || Contiene(m, c->hoja + std::string(": "));
          Edificio& e = Activo();
          e.InvalidarResultados();
          const std::vector<motor::Rechazo> rechazos = motor::RechazosAntesDeCalcular(e);
          // The road project's own installations are refused by nothing:
          // every line for this one is the 0's.
          int lineas = 0;
          for (const motor::Rechazo& r : rechazos)
            if (r.sistema == sistema && r.instalacion == k + 1) ++lineas;
          if (pedido) {
            ++pedidos;
            bool conMotivo = false;
            for (const std::string& m : mensajes)
              conMotivo = conMotivo || (Contiene(m, c->hoja + std::string(": ")) && Contiene(m, motivo) &&
                                        Contiene(m, "el de una instalación nueva"));
            EXPECT_TRUE(conMotivo) << motivo << " " << ::testing::PrintToString(mensajes);
            const std::optional<rangos::ValorNuevo> nuevo =
                rangos::ValorNuevoEnInstalacion(servicio, cero, c->hoja);
            ASSERT_TRUE(nuevo.has_value());
            const Instalaciones& leida = *Activo().GetSistemaResidencial(s)->GetInstalaciones(k);
            EXPECT_FLOAT_EQ(leida.*c->real, nuevo->valor);
            // The save writes the value taken: reopened, nothing is said of it.
            const fs::path otra = Carpeta() / "proyectos" / "cero_guardado.xml";
            ASSERT_TRUE(TGuardar().GuardarProyectoXML(otra.string()));
            bool otraVez = false;
            for (const std::string& m : Abrir(otra)) otraVez = otraVez || Contiene(m, c->hoja + std::string(": "));
            EXPECT_FALSE(otraVez) << ::testing::PrintToString(host.Textos());
            EXPECT_FLOAT_EQ(Activo().GetSistemaResidencial(s)->GetInstalaciones(k)->*c->real, nuevo->valor);
          } else {
            ++sinPedir;
            EXPECT_FALSE(nombrada) << ::testing::PrintToString(mensajes);
          }
          EXPECT_EQ(lineas, 0) << motor::TextoRechazo(rechazos);
          AbrirRecorrido(nombre);
        }
      }
    }
  }
  // The road projects hold installations that ask for some of these fields
  // and leave others unused.
  RecordProperty("pedidos", pedidos);
  RecordProperty("sinPedir", sinPedir);
  EXPECT_GT(pedidos, 5);
  EXPECT_GT(sinPedir, 5);
}

}  // namespace
