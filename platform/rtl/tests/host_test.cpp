#include <gtest/gtest.h>

#include "platform/rtl/host.h"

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
