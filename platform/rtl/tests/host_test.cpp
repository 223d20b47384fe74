#include <gtest/gtest.h>

#include "platform/rtl/host.h"
#include "platform/rtl/host_reenvio.h"

using namespace rtl;

TEST(Host, RecordingHostAnswersFromScriptThenFirstButton) {
  RecordingHost h;
  HostActual activo(h);
  h.Responder(Respuesta::No);
  EXPECT_EQ(host().Mensaje("¿Guardar?", "AVISO", Botones::YesNoCancel), Respuesta::No);
  EXPECT_EQ(host().Mensaje("¿Otra vez?", "AVISO", Botones::YesNoCancel), Respuesta::Yes);
  host().ShowMessage("Hecho");
  ASSERT_EQ(h.mensajes.size(), 3u);
  EXPECT_EQ(h.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(h.mensajes[1].respuesta, Respuesta::Yes);
  EXPECT_EQ(h.mensajes[2].respuesta, Respuesta::Ok);
  EXPECT_TRUE(h.Mostrado("Guardar"));
}

TEST(Host, ScopedHostIsRestoredOnEveryPath) {
  RecordingHost exterior, interior;
  HostActual a(exterior);
  try {
    HostActual b(interior);
    host().ShowMessage("dentro");
    throw 1;
  } catch (int) {
  }
  host().ShowMessage("fuera");
  ASSERT_EQ(interior.mensajes.size(), 1u);
  ASSERT_EQ(exterior.mensajes.size(), 1u);
  EXPECT_EQ(exterior.mensajes[0].texto, "fuera");
}

TEST(Host, OncePerRunWarningsRepeatOnlyAfterANewRun) {
  RecordingHost h;
  EXPECT_TRUE(h.AvisoUnaVez("resistencia", "Aviso", "AVISO"));
  EXPECT_FALSE(h.AvisoUnaVez("resistencia", "Aviso", "AVISO"));
  EXPECT_TRUE(h.AvisoUnaVez("otro", "Otro", "AVISO"));
  EXPECT_EQ(h.mensajes.size(), 2u);
  h.NuevaEjecucion();
  EXPECT_TRUE(h.AvisoUnaVez("resistencia", "Aviso", "AVISO"));
  EXPECT_EQ(h.mensajes.size(), 3u);
}

TEST(Host, DialogsReturnScriptedFilesThenCancel) {
  RecordingHost h;
  h.FicheroAbrir("/tmp/a.xml");
  DialogoFichero d{"Abrir", "XML|*.xml", "/tmp", "", "xml"};
  EXPECT_EQ(h.ElegirFicheroAbrir(d), "/tmp/a.xml");
  EXPECT_EQ(h.ElegirFicheroAbrir(d), "");
  EXPECT_EQ(h.dialogos.size(), 2u);
  EXPECT_EQ(h.dialogos[0].filtro, "XML|*.xml");
}

namespace {

// A host behind the forwarding one whose pauses report a cancel.
class HostCancelado : public RecordingHost {
 public:
  bool ProcesarEventos() override {
    ++pausas;
    return false;
  }
  int pausas = 0;
};

// Keeps the messages of one title to itself and passes the rest on.
class HostFiltro : public HostReenvio {
 public:
  using HostReenvio::HostReenvio;
  Respuesta Mensaje(std::string_view texto, std::string_view titulo, Botones botones, Icono icono) override {
    if (titulo == "Guardado") {
      guardados.emplace_back(texto);
      return Respuesta::Ok;
    }
    return Siguiente().Mensaje(texto, titulo, botones, icono);
  }
  std::vector<std::string> guardados;
};

}  // namespace

TEST(Host, ForwardingHostPassesEverythingOn) {
  HostCancelado detras;
  detras.Responder(Respuesta::No);
  detras.FicheroAbrir("/tmp/a.xml");
  detras.FicheroGuardar("/tmp/b.xml");
  HostReenvio h(detras);
  HostActual activo(h);
  EXPECT_EQ(host().Mensaje("¿Seguir?", "AVISO", Botones::YesNo, Icono::Pregunta), Respuesta::No);
  host().Progreso(40, "Calculando");
  host().Estado("Listo");
  DialogoFichero d{"Abrir", "XML|*.xml", "/tmp", "", "xml"};
  EXPECT_EQ(host().ElegirFicheroAbrir(d), "/tmp/a.xml");
  EXPECT_EQ(host().ElegirFicheroGuardar(d), "/tmp/b.xml");
  EXPECT_FALSE(host().ProcesarEventos());
  ASSERT_EQ(detras.mensajes.size(), 1u);
  EXPECT_EQ(detras.mensajes[0].texto, "¿Seguir?");
  EXPECT_EQ(detras.mensajes[0].botones, Botones::YesNo);
  EXPECT_EQ(detras.mensajes[0].icono, Icono::Pregunta);
  EXPECT_EQ(detras.progresos, std::vector<int>{40});
  EXPECT_EQ(detras.estados, std::vector<std::string>{"Listo"});
  EXPECT_EQ(detras.dialogos.size(), 2u);
  EXPECT_EQ(detras.pausas, 1);
}

TEST(Host, ForwardingHostLetsADerivedHostKeepPartOfIt) {
  RecordingHost detras;
  HostFiltro h(detras);
  EXPECT_EQ(h.Mensaje("Proyecto guardado", "Guardado", Botones::OkCancel, Icono::Ninguno), Respuesta::Ok);
  h.Mensaje("Falta un dato", "AVISO", Botones::Ok, Icono::Aviso);
  EXPECT_EQ(h.guardados, std::vector<std::string>{"Proyecto guardado"});
  ASSERT_EQ(detras.mensajes.size(), 1u);
  EXPECT_EQ(detras.mensajes[0].texto, "Falta un dato");
}
