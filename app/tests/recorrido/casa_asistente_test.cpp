// The house of the quick building generator reopens to what was printed:
// "Nuevo" in Collado Villalba, the "Asistente mágico" with four façades,
// seven windows of two types, a roof and a floor on the ground and an
// electric water heater, "Certificación", both documents, "Guardar"; then a
// heating boiler added, certified, printed and saved as a second file. Each
// file opened again certifies and prints the same figures, and the walls the
// box showed are the walls stored, saved and calculated.

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"
#include "platform/rtl/ficheros.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;

// What one certification showed and printed.
struct Certificado {
  Figuras figuras;
  std::string primaria;  // non-renewable primary energy, total ("C 125,47")
  std::string documento, informe;  // the two PDFs' texts (empty without the converters)
};

class CasaDelAsistenteReabre : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    for (const char* f : {"casa_asistente.xml", "casa_asistente_caldera.xml", "casa_asistente.pdf",
                          "casa_asistente_caldera.pdf"})
      fs::remove(carpeta / "proyectos" / f);
  }

  // "Nuevo", a new house in Collado Villalba (Madrid) built after 2018, its
  // reference and the certifier.
  void DatosGenerales() {
    ASSERT_NO_FATAL_FAILURE(DatosDeLaCasaDelAsistente());
    ASSERT_TRUE(form->DatosAdministrativosCompletos()) << Mensajes();
  }

  // The "Asistente mágico" box as a certifier fills it for a small house. The net
  // walls it shows, worked by hand (window type 1 is 1 × 1,25 = 1,25 m2,
  // type 2 1,5 × 1,25 = 1,875 m2):
  //   N 50 - 2 × 1,25 = 47,5;  O 40 - 1,25 = 38,75, kept and shown as 38,8;
  //   S 50 - 3 × 1,25 - 2 × 1,875 = 42,5;  E as O, 38,8.
  void Generar() {
    ASSERT_NO_FATAL_FAILURE(RellenarAsistenteDeLaCasa());
    EXPECT_EQ(form->LeerEntradasAsistente().instalacion, "1 Termo electrico");
    const std::array<const char*, 6> netas = {"47,5", "38,8", "0,0", "42,5", "0,0", "38,8"};
    for (int o = 0; o < 6; ++o) EXPECT_EQ(form->MURONeta[o]->Text(), netas[o]) << o;
    host.Limpiar();
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
    EXPECT_FALSE(form->GBMagico->Visible());
    host.Limpiar();
    // What the box showed is what the building holds.
    const Recinto& z = *Activo().GetRecinto(0);
    const std::array<float, 6> guardadas = {z.Muro_ext_norte_m2[0],     z.Muro_ext_oeste_m2[0], z.Muro_ext_sur_oeste_m2[0],
                                            z.Muro_ext_sur_m2[0],       z.Muro_ext_sur_este_m2[0], z.Muro_ext_este_m2[0]};
    for (int o = 0; o < 6; ++o) EXPECT_EQ(rtl::FormatFixed(guardadas[o], 5, 1), netas[o]) << o;
    EXPECT_FLOAT_EQ(z.Muro_ext_oeste_m2[0], 38.8f);
    EXPECT_FLOAT_EQ(z.Suelo_al_terreno_m2[0], 75);
    // 4 × √75 = 34,641…: kept as the file keeps it.
    EXPECT_FLOAT_EQ(z.Perimetro_Ext_Suelo_Terreno_m[0], 34.6f);
  }

  // "Certificación" from the main window, the figures read, the certificate
  // printed from the results window and the report from the compliance
  // window; then "Guardar" into `guardar` when given.
  Certificado Certificar(const fs::path& guardar = {}) {
    Certificado c;
    fs::path pdf;
    const bool imprimir = HayConversores();
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      c.figuras = Leer(r);
      c.primaria = c.figuras.primaria;
      if (!guardar.empty()) {
        host.FicheroGuardar(guardar.string());
        ASSERT_TRUE(Pulsar(r.SBGuardar));
      }
      if (imprimir) {
        ASSERT_TRUE(Pulsar(r.SBImpresor));
        ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
        c.documento = TextoPdf(pdf);
      }
      ASSERT_TRUE(ElegirPagina(r.TSHE1));
    });
    if (imprimir) modal.Luego("Impresor", ImprimirEn("Pnuevo1", &pdf));
    modal.Luego("HE1", [&](ui::TForm& f) {
      auto& he = dynamic_cast<THE1&>(f);
      if (imprimir) {
        ASSERT_TRUE(Pulsar(he.SBImpresor));
        ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
        c.informe = TextoPdf(pdf);
      }
      ASSERT_TRUE(ElegirPagina(he.TSTituloAutor));
    });
    if (imprimir) modal.Luego("Impresor", ImprimirEn("PHE1", &pdf));
    EXPECT_TRUE(ElegirPagina(form->TSResultados));
    return c;
  }

  // The areas the file keeps for the first zone's walls, roof and floor.
  static std::vector<std::string> AreasGuardadas(const fs::path& fichero) {
    const std::string texto = rtl::LeerFichero(fichero).value_or("");
    EXPECT_FALSE(texto.empty()) << fichero;
    std::vector<std::string> v;
    for (const char* hoja : {"Muro_ext_norte_m2", "Muro_ext_oeste_m2", "Muro_ext_sur_m2", "Muro_ext_este_m2",
                             "Cubierta_horiz_sol_m2", "Suelo_al_terreno_m2", "Perimetro_Ext_Suelo_Terreno_m"}) {
      std::smatch m;
      EXPECT_TRUE(std::regex_search(texto, m, std::regex("<" + std::string(hoja) + " name=\"([^\"]*)\"")))
          << hoja;
      v.push_back(m.size() > 1 ? hoja + std::string("=") + m[1].str() : hoja);
    }
    return v;
  }

  // "Abrir" of a saved file, then the same certification and prints.
  Certificado Reabrir(const fs::path& fichero) {
    // The results of the last certification are not saved: "No".
    if (form->ProyectoModificado()) host.Responder(rtl::Respuesta::No);
    EXPECT_TRUE(form->NuevoProyecto());
    host.Limpiar();
    AbrirConBoton(fichero);
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    return Certificar();
  }

  // The first line where two printed texts differ ("" when they are equal).
  static std::string PrimeraDiferencia(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
      const bool ha = static_cast<bool>(std::getline(ia, la)), hb = static_cast<bool>(std::getline(ib, lb));
      if (!ha && !hb) return "";
      if (!ha || !hb || la != lb) return "línea " + std::to_string(n) + ":\n  [" + la + "]\n  [" + lb + "]";
    }
  }

  static void Iguales(const Certificado& antes, const Certificado& despues) {
    EXPECT_EQ(despues.figuras, antes.figuras);
    EXPECT_EQ(despues.primaria, antes.primaria);
    EXPECT_EQ(PrimeraDiferencia(antes.documento, despues.documento), "") << "certificado";
    EXPECT_EQ(PrimeraDiferencia(antes.informe, despues.informe), "") << "informe HE";
  }

  // A certificate of a project with no visits prints no visit and no date
  // for one.
  static void SinVisitas(const Certificado& c) {
    if (c.documento.empty()) return;
    EXPECT_EQ(c.documento.find("Visita"), std::string::npos) << "a visit line where there was no visit";
  }
};

TEST_F(CasaDelAsistenteReabre, LoImpresoEsLoQueSeReabre) {
  ASSERT_NO_FATAL_FAILURE(DatosGenerales());
  ASSERT_NO_FATAL_FAILURE(Generar());
  const fs::path casa = carpeta / "proyectos" / "casa_asistente.xml";
  const fs::path conCaldera = carpeta / "proyectos" / "casa_asistente_caldera.xml";

  const Certificado termo = Certificar(casa);
  ASSERT_TRUE(fs::is_regular_file(casa)) << Mensajes();
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(AnadirCalderaDeCalefaccion());
  const Certificado caldera = Certificar(conCaldera);
  ASSERT_TRUE(fs::is_regular_file(conCaldera)) << Mensajes();
  // The boiler changes the rating: two different houses are compared below.
  EXPECT_NE(caldera.primaria, termo.primaria);
  std::cout << "[ casa ] energía primaria con termo " << termo.primaria << ", con caldera " << caldera.primaria
            << "\n";

  // The file keeps the areas the box showed and the run used.
  const std::vector<std::string> areas = {"Muro_ext_norte_m2=47,5", "Muro_ext_oeste_m2=38,8",
                                          "Muro_ext_sur_m2=42,5",   "Muro_ext_este_m2=38,8",
                                          "Cubierta_horiz_sol_m2=75,0", "Suelo_al_terreno_m2=75,0",
                                          "Perimetro_Ext_Suelo_Terreno_m=34,6"};
  EXPECT_EQ(AreasGuardadas(casa), areas);
  EXPECT_EQ(AreasGuardadas(conCaldera), areas);

  const Certificado termoReabierto = Reabrir(casa);
  std::cout << "[ casa ] reabierta: con termo " << termoReabierto.primaria << "\n";
  Iguales(termo, termoReabierto);
  const Certificado calderaReabierta = Reabrir(conCaldera);
  std::cout << "[ casa ] reabierta: con caldera " << calderaReabierta.primaria << "\n";
  Iguales(caldera, calderaReabierta);
  for (const Certificado* c : {&termo, &caldera, &termoReabierto, &calderaReabierta}) SinVisitas(*c);
  // The walls reopened are those the box showed: 40 - 1,25 = 38,75, kept as 38,8.
  EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->Muro_ext_oeste_m2[0], 38.8f);
  if (!HayConversores()) GTEST_SKIP() << "Faltan wkhtmltopdf o pdftotext: los documentos no se imprimen";
  // The figure the results window shows is the one printed.
  EXPECT_NE(caldera.documento.find(Cifra(caldera.primaria)), std::string::npos) << caldera.documento;
}

// The house of the box with a floor typed finer than its edits keep
// (100,35 and 100,347 m²) and façades of two decimals, with the default
// equipment: certified, saved, reopened and certified, every figure is the
// same, and the building editor shows what the building holds. The box's
// floor edit, like the editor's «Suelo habitable», keeps one decimal:
// float 100,35 is 100,34999…, shown and kept as 100,3; 100,347 as 100,3. The
// north façade 50,25 less two windows of 1 × 1,25 is 47,75, kept as 47,8
// (an exact half to the even digit); the south 60,15 less three is 56,4.
// West and east walls of 10 m² each close the plan: no façade is larger
// than the others together.
TEST_F(CasaDelAsistenteReabre, ConMasDecimalesDeLosQueSeGuardan) {
  for (const char* superficie : {"100,35", "100,347"}) {
    SCOPED_TRACE(superficie);
    ASSERT_NO_FATAL_FAILURE(DatosGenerales());
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    if (!form->CBModoCalculoInstDefecto->Checked()) {
      ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
    }
    ASSERT_TRUE(Pulsar(form->SpeedButton16));
    for (auto [campo, texto] : std::vector<std::pair<ui::TEdit*, const char*>>{{form->EVAcond_2, "301,05"},
                                                                               {form->ESAcond_2, superficie},
                                                                               {form->AMURO[0], "50,25"},
                                                                               {form->AMURO[3], "60,15"},
                                                                               {form->AMURO[1], "10"},
                                                                               {form->AMURO[5], "10"},
                                                                               {form->ENHUECO[0][0], "2"},
                                                                               {form->ENHUECO[0][3], "3"},
                                                                               {form->ACUBIERTAH1_2, "100,35"},
                                                                               {form->ASUELOTE1_2, "100,35"}})
      TeclearYSalir(campo, texto);
    EXPECT_EQ(form->ESAcond_2->Text(), "100,3");
    EXPECT_EQ(form->MURONeta[0]->Text(), "47,8");
    EXPECT_EQ(form->MURONeta[3]->Text(), "56,4");
    host.Limpiar();
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
    ASSERT_FALSE(form->GBMagico->Visible()) << Mensajes();
    host.Limpiar();
    const Recinto& z = *Activo().GetRecinto(0);
    EXPECT_FLOAT_EQ(z.Suelo_habitable_m2, 100.3f);
    EXPECT_FLOAT_EQ(z.Muro_ext_norte_m2[0], 47.8f);
    EXPECT_FLOAT_EQ(z.Cubierta_horiz_sol_m2[0], 100.3f);

    const fs::path casa = carpeta / "proyectos" / "casa_asistente.xml";
    fs::remove(casa);
    const Certificado antes = Certificar(casa);
    ASSERT_TRUE(fs::is_regular_file(casa)) << Mensajes();
    const Certificado despues = Reabrir(casa);
    EXPECT_EQ(despues.figuras, antes.figuras);
    EXPECT_EQ(despues.primaria, antes.primaria);
    std::cout << "[ casa ] suelo " << superficie << ": energía primaria " << antes.primaria << ", reabierta "
              << despues.primaria << "\n";

    // The editor shows each figure of the zone as the building holds it.
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      const Recinto& r = *Activo().GetRecinto(0);
      EXPECT_EQ(ed.ESAcond->Text(), "100,3");
      EXPECT_EQ(ed.ESAcond->Text(), rtl::FormatFixed(r.Suelo_habitable_m2, 5, 1));
      EXPECT_EQ(ed.EVAcond->Text(), rtl::FormatFixed(r.Volumen_total_m3, 5, 1));
      ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSGlobales));
    host.Responder(rtl::Respuesta::No);
  }
}

}  // namespace
}  // namespace recorrido
