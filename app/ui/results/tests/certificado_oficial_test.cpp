// The official certificate file command of the results window, clicked as
// the user does: its checks, the save with the certificate flag, the
// converter and the filler (stand-in programs in a program folder of the
// test's own), the notice and the main window's building selector.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/project/escritor/guardar.h"
#include "app/ui/results/reglas_visitas.h"
#include "app/ui/results/tests/visitas_prueba.h"
#include "platform/os/procesos.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;

std::vector<std::string> Lineas(const fs::path& f) {
  std::ifstream in(f);
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Waits up to five seconds for a program started without waiting to write
// `n` lines of its record.
std::vector<std::string> EsperarRegistro(const fs::path& f, size_t n) {
  std::vector<std::string> v;
  for (int i = 0; i < 100 && (v = Lineas(f)).size() < n; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return v;
}

class CertificadoOficial : public VisitasPrueba {
 protected:
  void SetUp() override {
    VisitasPrueba::SetUp();
    programa_ = CopiarCarpetaPrograma("certificado");
    AbrirPrincipal(programa_);
    ASSERT_EQ(fs::path(form->CarpetaPrograma), programa_);
    proyectos_ = programa_ / "mis proyectos ñ";
    fs::create_directories(proyectos_);
  }
  void TearDown() override {
    VisitasPrueba::TearDown();
    std::error_code ec;
    fs::remove_all(programa_, ec);
  }


 public:
  void Sustitutos(std::initializer_list<const char*> nombres) {
    for (const char* n : nombres) {
      fs::copy_file(PV_SUSTITUTO, programa_ / n, fs::copy_options::overwrite_existing);
      fs::permissions(programa_ / n, fs::perms::owner_all, fs::perm_options::add);
    }
  }
  void Comportamiento(const char* fichero, const std::string& contenido) {
    std::ofstream(programa_ / fichero) << contenido;
  }

 protected:
  // A building ready for the certificate: the administrative data, one
  // visit, valid references (DGC); "Mejora_1" with a title of its own.
  TResultadosT& Listo(bool completos = true, float visitas = 1) {
    TResultadosT& r = AbrirCon(
        [&](DatosGenerales& d) {
          if (completos) {
            for (std::string* t : {&d.Certificador_Nombre, &d.Certificador_Empresa, &d.Certificador_Direccion,
                                   &d.Certificador_CP, &d.Certificador_email, &d.Certificador_Movil,
                                   &d.Certificador_Profesion, &d.Certificador_Provincia, &d.Certificador_Localidad,
                                   &d.Certificador_NIF})
              *t = "dato";
            d.AnoConstruccion = "1980";
            d.Direccion = "Calle Mayor 1";
            d.CodigoPostal = "28001";
          }
          d.Edificio_Titulo = "Casa base";
          d.NumeroVisitas = visitas;
        },
        1);
    DatosGenerales m = Datos("Mejora_1");
    m.Edificio_Titulo = "Título de la mejora";
    Edif("Mejora_1").SetDatosGenerales(m);
    Referencias(true);
    return r;
  }
  void Referencias(bool validas, bool vacia = false) {
    form->CBCatastro->SetText("DGC");
    form->SGCatastro->SetRowCount(vacia ? 1 : 2);
    if (vacia) return;
    form->SGCatastro->SetCell(0, 1, validas ? "1234567AB1234C" : "1234567AB123");
    form->SGCatastro->SetCell(1, 1, "0001AB");
    form->SGCatastro->SetCell(2, 1, "AB-12");
  }
  // The main window's selector on "Mejora_1", its general tab showing that
  // building; the results window back on the base building.
  void PrincipalEnLaMejora(TResultadosT& r) {
    form->RGEdificio->SetItemIndex(1);
    ASSERT_EQ(form->EEdifTitulo->Text(), "Título de la mejora");
    ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
    ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
    ASSERT_TRUE(Gestor().EsActivo("Viejo"));
    ASSERT_EQ(form->RGEdificio->ItemIndex(), 1);
    host.Limpiar();
  }

  fs::path programa_, proyectos_;
};

TEST_F(CertificadoOficial, LasDosOrdenes) {
  struct Caso {
    const char* nombre;
    bool corta;  // Panel5
    bool completos, validas, vacia;
    float visitas;
    bool cancelar;
    std::vector<std::string> mensajes;
  };
  const std::string relleno = "Relleno el pdf del certificado";
  const std::vector<Caso> casos = {
      {"todo correcto", false, true, true, false, 1, false, {relleno, reglas_visitas::kEscritoCompleto}},
      {"sin visitas", false, true, true, false, 0, false, {reglas_visitas::kFaltanVisitas}},
      {"faltan datos y referencias", false, false, false, false, 1, false, {reglas_visitas::kFaltanAdministrativos}},
      {"referencias incorrectas", false, true, false, false, 1, false, {reglas_visitas::kFaltaCatastro}},
      {"rejilla sin filas", false, true, true, true, 2, false, {relleno, reglas_visitas::kEscritoCompleto}},
      {"corta sin referencias ni visitas", true, true, false, false, 0, false, {relleno, reglas_visitas::kEscritoCorto}},
      {"corta sin datos", true, false, true, false, 1, false, {reglas_visitas::kFaltanAdministrativos}},
      {"guardado cancelado", false, true, true, false, 1, true, {}},
      {"corta cancelada", true, true, true, false, 1, true, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    AbrirPrincipal(programa_);
    for (const char* f : {"vorda2EPCv3.registro", "lumaprint.registro"}) fs::remove(programa_ / f);
    Sustitutos({"vorda2EPCv3", "lumaprint"});
    TResultadosT& r = Listo(c.completos, c.visitas);
    PrincipalEnLaMejora(r);
    Referencias(c.validas, c.vacia);
    const fs::path proyecto = proyectos_ / (std::string(c.nombre) + ".xml");
    const fs::path certificado = proyectos_ / (std::string(c.nombre) + "_certi.xml");
    const bool guarda = !c.mensajes.empty() && c.mensajes[0] == relleno;
    // The save dialog answers with the file, or is cancelled.
    if (guarda || c.cancelar) host.FicheroGuardar(c.cancelar ? "" : proyecto.string());
    ASSERT_TRUE(r.BitBtn6->Visible() && r.Panel5->Visible());
    ASSERT_TRUE(Pulsar(c.corta ? static_cast<ui::TControl*>(r.Panel5) : r.BitBtn6));

    EXPECT_EQ(host.Textos(), c.mensajes);
    for (const auto& m : host.mensajes)
      if (m.texto.rfind("No se genera", 0) == 0 || m.texto.rfind("Escrito", 0) == 0) { EXPECT_EQ(m.titulo, "AVISO"); }
    EXPECT_EQ(host.dialogos.size(), guarda || c.cancelar ? 1u : 0u);
    EXPECT_EQ(fs::exists(proyecto), guarda);
    EXPECT_EQ(fs::exists(certificado), guarda);
    EXPECT_EQ(fs::exists(programa_ / "vorda2EPCv3.registro"), guarda) << "el conversor solo con la marca";
    EXPECT_FALSE(form->GenerarCertificado);
    // Only the full command's success moves the main window's selector; the
    // general tab is refilled from the base building, not stored into it.
    const bool mueve = guarda && !c.corta;
    EXPECT_EQ(form->RGEdificio->ItemIndex(), mueve ? 0 : 1);
    EXPECT_TRUE(Gestor().EsActivo("Viejo"));
    EXPECT_EQ(Datos().Edificio_Titulo, "Casa base");
    EXPECT_EQ(Datos("Mejora_1").Edificio_Titulo, "Título de la mejora");
    if (mueve) { EXPECT_EQ(form->EEdifTitulo->Text(), "Casa base"); }
    SigueConResultados();
    if (guarda) EsperarRegistro(programa_ / "lumaprint.registro", 2);
  }
}

TEST_F(CertificadoOficial, LosTextosSeGuardanAntesDelFichero) {
  Sustitutos({"vorda2EPCv3", "lumaprint"});
  TResultadosT& r = Listo();
  ASSERT_TRUE(ui::prueba::ElegirPagina(r.TabSheet23));
  ASSERT_TRUE(ui::prueba::ElegirPagina(r.TabSheet3));
  // A text the memo holds but has not handed over (it was never left).
  r.Memo1->Lines->Assign(std::vector<std::string>{"revisión de la caldera"});
  EXPECT_EQ(Datos().Memo[1][0], "");
  const fs::path proyecto = proyectos_ / "casa.xml";
  host.FicheroGuardar(proyecto.string());
  ASSERT_TRUE(Pulsar(r.Image1));
  EXPECT_EQ(Datos().Memo[1][0], "revisión de la caldera");
  std::ifstream in(proyecto);
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(xml.find("revisi&#243;n de la caldera"), std::string::npos);
  EsperarRegistro(programa_ / "lumaprint.registro", 2);
}

TEST_F(CertificadoOficial, ConversorYRellenador) {
  Sustitutos({"vorda2EPCv3", "lumaprint"});
  TResultadosT& r = Listo();
  const fs::path proyecto = proyectos_ / "casa nueva.xml";
  const fs::path certificado = proyectos_ / "casa nueva_certi.xml";
  host.FicheroGuardar((proyectos_ / "casa nueva.txt").string());
  bool rellenadorAntesDelAviso = true;
  host.responder = [&](const rtl::RecordingHost::MensajeMostrado& m) {
    if (m.texto == "Relleno el pdf del certificado") {
      EXPECT_EQ(m.titulo, "ATENCION");
      EXPECT_TRUE(fs::exists(certificado)) << "el conversor ha terminado";
      rellenadorAntesDelAviso = fs::exists(programa_ / "lumaprint.registro");
    }
    return rtl::Respuesta::Ok;
  };
  ASSERT_TRUE(Pulsar(r.BitBtn6));
  EXPECT_FALSE(rellenadorAntesDelAviso);
  EXPECT_EQ(host.Textos(),
            (std::vector<std::string>{"Relleno el pdf del certificado", reglas_visitas::kEscritoCompleto}));
  EXPECT_EQ(Lineas(programa_ / "vorda2EPCv3.registro"),
            (std::vector<std::string>{"carpeta=" + programa_.string(), "argumento=" + proyecto.string(),
                                      "argumento=" + certificado.string()}));
  EXPECT_EQ(EsperarRegistro(programa_ / "lumaprint.registro", 2),
            (std::vector<std::string>{"carpeta=" + programa_.string(), "argumento=" + certificado.string()}));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(Lineas(programa_ / "lumaprint.registro").size(), 2u) << "una sola vez";
  SigueConResultados();
}

TEST_F(CertificadoOficial, SinCertificadoNoHayAviso) {
  struct Caso {
    const char* nombre;
    std::function<void(CertificadoOficial&)> preparar;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {"termina con 1",
       [](CertificadoOficial& t) {
         t.Sustitutos({"vorda2EPCv3", "lumaprint"});
         t.Comportamiento("vorda2EPCv3.codigo", "1");
       },
       "terminó con el código 1"},
      {"no escribe nada",
       [](CertificadoOficial& t) {
         t.Sustitutos({"vorda2EPCv3", "lumaprint"});
         t.Comportamiento("vorda2EPCv3.sin_salida", "");
       },
       "no ha escrito"},
      {"sin conversor", [](CertificadoOficial& t) { t.Sustitutos({"lumaprint"}); },
       "no se encuentra el programa vorda2EPCv3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    AbrirPrincipal(programa_);
    for (const char* f : {"vorda2EPCv3", "vorda2EPCv3.codigo", "vorda2EPCv3.sin_salida", "vorda2EPCv3.registro",
                          "lumaprint.registro"})
      fs::remove(programa_ / f);
    c.preparar(*this);
    TResultadosT& r = Listo();
    PrincipalEnLaMejora(r);
    const fs::path proyecto = proyectos_ / (std::string(c.nombre) + ".xml");
    host.FicheroGuardar(proyecto.string());
    ASSERT_TRUE(Pulsar(r.BitBtn6));
    ASSERT_EQ(host.Textos().size(), 1u);
    EXPECT_NE(host.Textos()[0].find(c.mensaje), std::string::npos) << host.Textos()[0];
    EXPECT_TRUE(fs::exists(proyecto)) << "el proyecto sí se ha escrito";
    if (std::string(c.nombre) != "termina con 1") {
      EXPECT_FALSE(fs::exists(proyectos_ / (std::string(c.nombre) + "_certi.xml")));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(programa_ / "lumaprint.registro"));
    EXPECT_FALSE(form->GenerarCertificado);
    EXPECT_EQ(form->RGEdificio->ItemIndex(), 1) << "sin aviso ni cambio de edificio";
    SigueConResultados();
  }
}

TEST_F(CertificadoOficial, SinRellenador) {
  if (!os::BuscarPrograma("lumaprint").empty()) GTEST_SKIP() << "lumaprint está instalado en esta máquina";
  Sustitutos({"vorda2EPCv3"});
  TResultadosT& r = Listo();
  const fs::path certificado = proyectos_ / "casa_certi.xml";
  host.FicheroGuardar((proyectos_ / "casa.xml").string());
  ASSERT_TRUE(Pulsar(r.BitBtn6));
  EXPECT_EQ(host.Textos(), (std::vector<std::string>{"El certificado se ha escrito en «" + certificado.string() +
                                                         "»; el programa lumaprint, que rellena el PDF, no está "
                                                         "instalado.",
                                                     reglas_visitas::kEscritoCompleto}));
  EXPECT_TRUE(fs::exists(certificado));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
}

}  // namespace
}  // namespace resultados_prueba
