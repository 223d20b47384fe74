// The texts every window shows, read as a certifier reads them: Spanish
// words spelt right, decimal commas, accents where they belong, and no name
// the program keeps for itself (stored codes, control names, picture files).
// The windows are walked with the residential block and the shop, every
// page, every system of the systems window and the dialogs a user opens;
// the certificate and the compliance report of both are printed and their
// text read line by line.

#include <gtest/gtest.h>

#include <QWidget>

#include <array>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/tests/disposicion/textos_mostrados.h"
#include "app/tests/disposicion/recorrido_ventanas.h"
#include "app/ui/results/resultados_horarios.h"
#include "platform/ui/listas_mostradas.h"
#include "platform/ui/prueba/disposicion.h"

namespace recorrido {
namespace {

using textos::Falta;
using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// --- The rules, case by case -------------------------------------------------------

struct CasoTexto {
  const char* texto;
  std::vector<std::pair<Falta, std::string>> faltas;  // empty: a right text
};

TEST(ReglasTextos, CadaFaltaSeVeYLoBienEscritoPasa) {
  const CasoTexto casos[] = {
      // English.
      {"Text files (*.xml)|*.xml", {{Falta::Ingles, "Text"}, {Falta::Ingles, "files"}}},
      {"Pot (0W) Tcapt,e(60ºC) Tload,e(45º)", {{Falta::Ingles, "Tload"}}},
      {"PlugIn", {{Falta::Ingles, "PlugIn"}, {Falta::NombreInterno, "PlugIn"}}},
      // A decimal point between digits.
      {"f = (Tpi - Te)/(20-Te)  = 1- 0.25 U", {{Falta::PuntoDecimal, "0.25"}}},
      // Names kept inside.
      {"ProyectoNuevaConstruccion",
       {{Falta::SinTilde, "ProyectoNuevaConstruccion"}, {Falta::NombreInterno, "ProyectoNuevaConstruccion"}}},
      {"Antes_1979", {{Falta::NombreInterno, "Antes_1979"}}},
      {"ModoTrabajo", {{Falta::NombreInterno, "ModoTrabajo"}}},
      {"bdEquipos", {{Falta::NombreInterno, "bdEquipos"}}},
      {"GasNatural", {{Falta::NombreInterno, "GasNatural"}}},
      {"Esquema ACSDepositoSolar.bmp",
       {{Falta::NombreInterno, "ACSDepositoSolar"}, {Falta::NombreInterno, "ACSDepositoSolar.bmp"}}},
      // Misspellings.
      {"Colpiar Laborable", {{Falta::Errata, "Colpiar"}}},
      {"Datos niminales del equipo", {{Falta::Errata, "niminales"}}},
      {"Electricidad Penisular", {{Falta::Errata, "Penisular"}}},
      {"Individdual", {{Falta::Errata, "Individdual"}}},
      {"Pot. pico instalción", {{Falta::Errata, "instalción"}}},
      {"Caracteriración de los puentes térmicos", {{Falta::Errata, "Caracteriración"}}},
      {"Tipo Caja persinas", {{Falta::Errata, "persinas"}}},
      {"Calor iuminación DILU(kWh)", {{Falta::Errata, "iuminación"}}},
      {"Caudal de aire exterior exterior m3/h", {{Falta::Errata, "exterior exterior"}}},
      {"Guardar la tablas visibles", {{Falta::Errata, "Guardar la tablas"}}},
      {"Aislamiento contínuo", {{Falta::Errata, "contínuo"}}},
      {"con valores estandard que el certificador debe verificar", {{Falta::Errata, "estandard"}}},
      {"de forma que se ajuste lo mas posible al edificio", {{Falta::Errata, "lo mas posible"}}},
      {"Faltan datos generales obligatorios del edificio y(o del certificador", {{Falta::Errata, "y(o"}}},
      {"Recuperador calor en la UTAp.", {{Falta::Errata, "UTAp."}}},
      {"UTAprimario (aire exterior)", {{Falta::Errata, "UTAprimario"}}},
      {"Datos perdida presión para el aire exterior", {{Falta::Errata, "Datos perdida"}}},
      {"No sepuede definir más de una tipología", {{Falta::Errata, "sepuede"}}},
      {"Hay más superficie de ventanas que superficie total (ventans+muros)", {{Falta::Errata, "ventans"}}},
      {"Protección frente al ruido y condiciones acuústicas", {{Falta::Errata, "acuústic"}}},
      {"Se han definido mas de 40 líneas", {{Falta::Errata, " mas de "}}},
      {"Indice", {{Falta::SinTilde, "Indice"}}},
      {"Deposito ACS", {{Falta::SinTilde, "Deposito"}}},
      {"Perd.tuberias campo", {{Falta::SinTilde, "tuberias"}}},
      {"Comp.Rehabilitado", {{Falta::Errata, "Comp.Rehabilitado"}}},
      {"Permebilidad huecos 9 (m3/hm2 100Pa)", {{Falta::Errata, "Permebilidad"}}},
      {"Instalación Fotovoltáica extra", {{Falta::Errata, "Fotovoltáic"}}},
      {"Persina", {{Falta::Errata, "Persina"}}},
      {"(sino se conocen utilizar 0,63 renov./h)", {{Falta::Errata, "sino se conocen"}}},
      {"Si cumple", {{Falta::Errata, "Si cumple"}}},
      {"Atención.", {{Falta::Errata, "Atención."}}},
      {"Se pone la area total", {{Falta::Errata, "la area"}, {Falta::SinTilde, "area"}}},
      {"Ocubre", {{Falta::Errata, "Ocubre"}}},
      {"Valor limite 2 [kWh/m2]", {{Falta::Errata, "Valor limite"}}},
      {"Cerramientos exterior", {{Falta::Errata, "Cerramientos exterior"}}},
      {"SI", {{Falta::Errata, "SI"}}},
      {"VIEElim=(Definir)    Otros (iluminancia media)", {{Falta::Errata, "VIEE"}}},
      {"VEElim (valor utilizado en el edificio de referencia)", {{Falta::Errata, "VEEl"}}},
      {"El VEIIlím es 4,00", {{Falta::Errata, "VEII"}}},
      {"W/m2 por cada 100lux", {{Falta::Errata, "0lux"}}},
      {"Abiertas (4renov/h)", {{Falta::Errata, "4renov"}}},
      {"Nº renovaciones/h ventilación = 0,80 renv/h", {{Falta::Errata, "renv/h"}}},
      {"Suciedad, polvo, cableado,(%)", {{Falta::Errata, ",("}}},
      {"Consumo ventiladores  (modo recuperación)", {{Falta::Errata, "ventiladores  ("}}},
      {"E.primaria no renov.Calef.", {{Falta::Errata, "renov.C"}}},
      {"kgCO2/m2año", {{Falta::Errata, "m2año"}}},
      {"U_CTE local no hab.", {{Falta::Errata, "U_CTE local"}}},
      {"Como Kedificio (0,814) > Klimite(0,552)", {{Falta::Errata, "Kedificio"}, {Falta::Errata, "Klimite("}}},
      {"tenemos nv50limite= 3,120 [h-1]", {{Falta::Errata, "nv50"}}},
      {"n50edificio (4,2) > n50limite(3,1)", {{Falta::Errata, "n50edificio"}, {Falta::Errata, "n50limite("}}},
      {"2,5 W/m2K  (doble b.emisivo)", {{Falta::Errata, "b.emisivo"}}},
      {"1,8 W/m2K (d.bajo emisivo <0,03)", {{Falta::Errata, "d.bajo emisivo"}}},
      {"Pilares aisl+aisl hasta el marco", {{Falta::Errata, "aisl+aisl"}}},
      {"debe desticar alguna", {{Falta::Errata, "desticar"}}},
      {"VORDA V_6.1  Fecha: mayo-2024", {{Falta::Errata, "V_6.1"}}},
      {"Parte (3 a 36 nº ó letras incluidos -_)", {{Falta::Errata, "incluidos -_"}}},
      {"Generador1", {{Falta::Errata, "Generador1"}}},
      // Accents.
      {"Titulo", {{Falta::SinTilde, "Titulo"}}},
      {"Copiar Sabado", {{Falta::SinTilde, "Sabado"}}},
      {"Dia L", {{Falta::SinTilde, "Dia"}}},
      {"Imagenes", {{Falta::SinTilde, "Imagenes"}}},
      {"Energia Final", {{Falta::SinTilde, "Energia"}}},
      {"Calefaccion", {{Falta::SinTilde, "Calefaccion"}}},
      {"Codigo Postal", {{Falta::SinTilde, "Codigo"}}},
      {"Telefono:", {{Falta::SinTilde, "Telefono"}}},
      {"Teorico", {{Falta::SinTilde, "Teorico"}}},
      {"Tipologias", {{Falta::SinTilde, "Tipologias"}}},
      {"Hibrida constante año", {{Falta::SinTilde, "Hibrida"}}},
      {"1 Termo electrico", {{Falta::SinTilde, "electrico"}}},
      {"Metalica 50% cristal", {{Falta::SinTilde, "Metalica"}}},
      {"Vacio sanitario", {{Falta::SinTilde, "Vacio"}}},
      {"Fabrica (0,24m)", {{Falta::SinTilde, "Fabrica"}}},
      {"Consumo diario ACS = 110 litros/dia", {{Falta::SinTilde, "dia"}}},
      {"Alava", {{Falta::SinTilde, "Alava"}}},
      {"Sin elementos moviles", {{Falta::SinTilde, "moviles"}}},
      {"ACS+Calefaccion", {{Falta::SinTilde, "Calefaccion"}}},
      // Units.
      {"U (W/m2ºC)", {{Falta::Unidad, "W/m2ºC"}}},
      {"λ = 0,04 W/m2K", {{Falta::Unidad, "λ = 0,04 W/m2K"}}},
      {"Añadir 2 cm de aislamiento conductividad 0,04 W/m2K a los muros",
       {{Falta::Unidad, "conductividad 0,04 W/m2K"}}},
      // Right texts.
      {"Título", {}},
      {"Se han definido más de 40 líneas", {}},
      {"Además de la caldera", {}},
      {"Índice", {}},
      {"Copiar Sábado", {}},
      {"Energía final", {}},
      {"Calefacción + Refrigeración", {}},
      {"Instalaciones", {}},
      {"Código postal", {}},
      {"Ficheros XML (*.xml)|*.xml", {}},
      {"f = (Tpi - Te)/(20-Te)  = 1 - 0,25 U", {}},
      {"Demanda DACS(kWh)", {}},
      {"Consumo 12,5 kWh/m2 año  34 kgCO2/m2 año  U (W/m2K)", {}},
      {"VORDA 2026.09.30", {}},
      {"VORDA 6.1 - Certificación", {}},
      {"Nº de renovaciones (Tabla 2.1 CTE-HS3 2019)", {}},
      {"Nivel de nivel", {}},
      {"Aislamiento continuo", {}},
      {"UTA aire primario a U.T.", {}},
      {"Sí cumple", {}},
      {"Atención", {}},
      {"Comparación", {}},
      {"Híbrida constante año", {}},
      {"Después de 2019", {}},
      {"λ = 0,04 W/mK", {}},
      {"Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los muros  +   Vidrio doble U=2,5 W/m2K", {}},
      {"U (W/m²K)", {}},
      {"VEEIlím (valor utilizado en el edificio de referencia), tabla 3.1 - HE3 (valor máximo)", {}},
      {"E. primaria no renov. Calef.", {}},
      {"Abiertas (4 renov/h)", {}},
      {"W/m2 por cada 100 lux", {}},
      {"Suciedad, polvo, cableado (%)", {}},
      {"Emisiones kg CO2/m2 año", {}},
      {"Umax local no hab.", {}},
      {"Como K edificio (0,814) > K límite (0,552)", {}},
      {"n50 edificio (4,2) > n50 límite (3,1)", {}},
      {"2,5 W/m2K (doble bajo emisivo)", {}},
      {"Pilares y jambas aislados", {}},
      {"1,8 W/m2K (doble, ε < 0,03)", {}},
      {"9 m3/hm2 (100 Pa)", {}},
      {"Parte (3 a 36 nº, letras, - ó _)", {}},
      {"Generador 1", {}},
      {"Octubre", {}},
      {"Sí", {}},
      // Units, symbols of formulas and the hourly variables' codes.
      {"Conductividad (W/mK)  J/kgK  m2K/W", {}},
      {"El valor f (fRsi)  U_CTE  cC0 = 0,97", {}},
      {"Calor aporte Caldera 1QCAL_CA(kWh)  EER Equipo Split 1RendREF_ES()", {}},
      {"Electricidad_Red", {{Falta::NombreInterno, "Electricidad_Red"}}},
      {"CapRef_T", {{Falta::NombreInterno, "CapRef_T"}}},
  };
  for (const CasoTexto& c : casos) {
    std::vector<std::pair<Falta, std::string>> vistas;
    for (const textos::Hallazgo& h : textos::Revisar(c.texto)) vistas.emplace_back(h.falta, h.palabra);
    EXPECT_EQ(vistas, c.faltas) << c.texto;
  }
}

TEST(ReglasTextos, UnTextoPermitidoNoCuentaYCadaTextoUnaVez) {
  constexpr std::array kPermitidos = {textos::Permitido{"Ventana", "Ver: *.pdf", "a guide the user opens by name"}};
  textos::Informe informe(kPermitidos);
  informe.Anadir({{"Ventana A", "L1", "Ver: Guia_catastro.pdf"}, {"Otra", "L1", "Ver: Guia_catastro.pdf"},
                  {"Ventana A", "L2", "Titulo"}, {"Ventana A", "L2", "Titulo"}, {"Otra", "L3", "Titulo"}});
  EXPECT_EQ(informe.Revisados(), 4u);
  EXPECT_EQ(informe.Faltas(), 2u) << informe.Texto();  // the guide elsewhere, and the title once
  EXPECT_TRUE(informe.Visto("Guia_catastro"));
  EXPECT_FALSE(informe.Visto("Telefono"));
}

// One window writes areas one way: "m2" beside "m²" is a fault there, not
// across windows; two groups beside each other with one caption are too.
TEST(ReglasTextos, UnaNotacionPorVentanaYGruposDistintos) {
  textos::Informe informe(std::span<const textos::Permitido>{});
  informe.Anadir({{"Composición", "LHE", "Coef. convección exterior he (W/m2K)"},
                  {"Composición", "LUT", "U (W/m²K)"},
                  {"Otra", "L1", "Superficie (m2)"},
                  {"documento informe", "línea 3", "U (W/m²K)"},
                  {"Comparación", "RGTipoResul y RGTipoValor", "Tipo resultado", false, true}});
  EXPECT_EQ(informe.Faltas(), 2u) << informe.Texto();
  EXPECT_NE(informe.Texto().find("«m2» y «m²» en una ventana (Composición"), std::string::npos) << informe.Texto();
  EXPECT_NE(informe.Texto().find("rótulo repetido «Tipo resultado»"), std::string::npos) << informe.Texto();
}

// A box narrower than its text shows the text's start; one that shows its
// end ("spués de 2019") hides it.
TEST(ReglasTextos, UnTextoVistoDesdeSuMitadCuenta) {
  textos::Informe informe(std::span<const textos::Permitido>{});
  informe.Anadir({{"Asistente", "CBAnoConst", "Después de 2019", true}, {"Asistente", "CBOtro", "Antes de 1979"}});
  ASSERT_EQ(informe.Faltas(), 1u) << informe.Texto();
  EXPECT_NE(informe.Texto().find("principio oculto «Después de 2019»"), std::string::npos) << informe.Texto();
  EXPECT_NE(informe.Texto().find("CBAnoConst"), std::string::npos) << informe.Texto();
}

// A printed document's text is read line by line, each cell of a table
// row apart; the blanks of the layout are no text.
TEST(ReglasTextos, UnDocumentoSeLeePorLineasYCeldas) {
  const std::vector<textos::TextoMostrado> t = textos::TextosDe(
      "  Combustible   GasNatural\n\f\n   Si cumple  \nfRsi          fRsi,min\nUna frase con espacios.", "informe");
  std::vector<std::string> textos;
  for (const textos::TextoMostrado& x : t) textos.push_back(x.texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"Combustible", "GasNatural", "Si cumple", "fRsi", "fRsi,min",
                                              "Una frase con espacios."}));
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[2].ventana, "documento informe");
  EXPECT_EQ(t[2].control, "línea 3");
  EXPECT_EQ(t[5].control, "línea 5");
}

// --- The walk ------------------------------------------------------------------------

// Texts the windows show on purpose that read like a fault.
constexpr std::array kPermitidos = {
    textos::Permitido{"", "Ver: Guia_incorporacion_ReferenciasCatastrales-*.pdf",
                      "the registry's guide, named as the user finds it"},
    textos::Permitido{"", "*/proyectos/textos_*.xml", "the caption names the project's file"},
    textos::Permitido{"", "Zona*: año climático GENERADO*", "the weather file's own title line, shown as read"},
    textos::Permitido{"Impresión", "Carpeta del programa: *", "the folders of the program and the converter"},
    textos::Permitido{"", "*Mejora_*", "the improved variants are named Mejora_1 to Mejora_5 in every window and file"},
    // The wall library's and the composer's lists name the catalogue's
    // constructions and materials as the catalogue has them.
    textos::Permitido{"Biblioteca de muros", "*(CEC F *)", "a construction of the catalogue, by its code"},
    textos::Permitido{"Composición de muros", "Panel de *", "a material of the catalogue"},
};

class TextosMostrados : public RecorridoVentanas {
 protected:
  // Every page of the form, each as shown.
  void Revisar(ui::TForm& f, const std::string& ventana) override {
    AnotarPestanas(f);
    ui::prueba::RecorrerPaginas(f, Navegacion, [&](const std::string& pagina) {
      informe.Anadir(textos::TextosDe(f, ventana + (pagina.empty() ? "" : " / " + pagina)));
    });
  }

  void Principal(const std::string& proyecto) {
    Revisar(*form, "Principal (" + proyecto + ")");
    // The definition tab with the building's description.
    ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
    Revisar(*form, "Principal (" + proyecto + ")");
    ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  }

  // The text of a printed document, line by line.
  void LeerDocumento(const fs::path& pdf, const std::string& nombre) {
    ASSERT_TRUE(fs::is_regular_file(pdf)) << nombre;
    const std::string texto = TextoPdf(pdf);
    EXPECT_GT(texto.size(), 1000u) << nombre;
    informe.Anadir(textos::TextosDe(texto, nombre));
    ++documentos;
  }

  // The results window with a few hourly variables drawn, its exports
  // (cancelled) and the print window; then the compliance window. With a
  // panel of the print window, the certificate is printed there and the
  // compliance report from the compliance window, and both are read.
  void Resultados(const std::string& proyecto, bool impresion, const std::string& panel = "") {
    const bool imprimir = impresion && !panel.empty() && HayConversores();
    fs::path pdf;
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      Revisar(r, "Resultados (" + proyecto + ")");
      ASSERT_TRUE(ElegirPagina(r.TabSheet9));
      if (r.PageControl3->ActivePage() != r.TSGrafica) { ASSERT_TRUE(ElegirPagina(r.TSGrafica)); }
      int dibujadas = 0;
      for (int i = 0; i < r.Horarios->LVVariables->Items->Count(); ++i) {
        ui::TTreeNode* n = r.Horarios->LVVariables->Items->Item(i);
        if (n->Level() != 1 || n->Index() > 0) continue;  // the first of each group
        ASSERT_TRUE(ui::prueba::ClicNodo(r.Horarios->LVVariables, n));
        informe.Anadir(textos::TextosDe(r, "Resultados (" + proyecto + ") horarios"));
        ++dibujadas;
      }
      EXPECT_GT(dibujadas, 3);
      ASSERT_TRUE(ElegirPagina(r.TabSheet2));
      ASSERT_TRUE(Pulsar(r.SpeedButton1));
      if (impresion) { ASSERT_TRUE(Pulsar(r.SBImpresor)); }
      if (imprimir) LeerDocumento(pdf, proyecto + " certificado");
      ASSERT_TRUE(ElegirPagina(r.TSHE1));
    });
    if (impresion)
      modal.Luego("Impresor", [&](ui::TForm& v) {
        Revisar(v, "Impresión (" + proyecto + ")");
        if (imprimir) ImprimirEn(panel, &pdf)(v);
      });
    modal.Luego("HE1", [&](ui::TForm& f) {
      Revisar(f, "HE (" + proyecto + ")");
      if (imprimir) {
        ASSERT_TRUE(Pulsar(f.Buscar<ui::TSpeedButton>("SBImpresor")));
        LeerDocumento(pdf, proyecto + " informe");
      }
      ASSERT_TRUE(ElegirPagina(f.Buscar<ui::TTabSheet>("TSTituloAutor")));
    });
    if (imprimir) modal.Luego("Impresor", ImprimirEn("PHE1", &pdf));
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados().size(), (impresion ? 3u : 2u) + (imprimir ? 1u : 0u)) << Mensajes();
  }

  // The tab strip every window carries on itself, as each window names its
  // tabs: one tab, one name.
  void AnotarPestanas(ui::TForm& f) {
    auto* pc = f.Buscar<ui::TPageControl>("PageControl1");
    if (pc == nullptr || pc->Parent() != pc->Form()) return;
    for (int i = 0; i < pc->PageCount(); ++i) pestanas[pc->Pages(i)->Name()].insert(pc->Pages(i)->Caption());
  }

  textos::Informe informe{kPermitidos};
  int documentos = 0;  // printed documents read
  std::map<std::string, std::set<std::string>> pestanas;  // tab -> its names in the windows walked
};

TEST_F(TextosMostrados, SinErratasNiNombresInternos) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "textos_bloque.xml"));
  // The data a print asks for.
  if (!form->DatosAdministrativosCompletos()) CompletarCertificador();
  // The open and save dialogs, cancelled.
  ASSERT_TRUE(Pulsar(form->SBAbrir));
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  ASSERT_GE(host.dialogos.size(), 3u) << Mensajes();
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  Principal("bloque");
  Editor("bloque");
  Equipos("bloque");
  Resultados("bloque", true, "PExistente");

  host.Responder(rtl::Respuesta::No);  // the block is not saved
  AbrirConBoton(CopiarFixture("local_comercial.xml", "textos_local.xml"));
  if (!form->DatosAdministrativosCompletos()) CompletarCertificador();
  TeclearReferencias({{"4417501YJ2741N", "0001KT", "A"}});
  Principal("local");
  Editor("local");
  Resultados("local", true, "Pnuevo1");
  SistemaDeCadaServicio(Activo());
  UnidadTodoAire(Activo());
  Equipos("local");
  EXPECT_TRUE(catalogo) << "no se abrió la base de datos de equipos";

  informe.Anadir(textos::TextosDe(host));
  // The walk reached what it must have read.
  for (const char* visto : {"Demanda DACS", "Nº Visitas", "Copiar Laborable", "Datos problema", "Condiciones Exteriores",
                            "Puentes térmicos", "Aplicabilidad"})
    EXPECT_TRUE(informe.Visto(visto)) << visto;
  // The texts mended, where the walk meets them.
  for (const char* visto : {"Aislamiento continuo", "estándar que el certificador", "lo más posible",
                            "UTA de aire primario (aire exterior)", "Recuperador de calor en la UTA",
                            "Datos de pérdida de presión", "Sin elementos móviles", "Teórico", "Tipologías",
                            "Híbrida constante año", "1 Termo eléctrico", "Metálica 50% cristal", "Vacío sanitario",
                            "Fábrica (", "litros/día", "U (W/m²K)", "λ = 0,04 W/mK", "Sí cumple", "Gas natural",
                            "Termo eléctrico", "ACS + calefacción", "Después de 2019", "De vacío", "Persiana",
                            "Ventanas (Dobles)", "Octubre", "VEEIlím", "Abiertas (4 renov/h)", "Sí",
                            "Umax local no hab.", "K límite", "n50 límite", "(doble bajo emisivo)",
                            "Pilares y jambas aislados", "(doble, ε < 0,03)", "m3/hm2 (100 Pa)", "Generador 1",
                            "Parte (3 a 36 nº, letras, - ó _)"})
    EXPECT_TRUE(informe.Visto(visto)) << visto;
  EXPECT_GT(informe.Revisados(), 5000u);
  // Every window names each tab of the strip alike ("Comparación").
  ASSERT_GT(pestanas.size(), 6u);
  for (const auto& [pestana, nombres] : pestanas) {
    std::string todos;
    for (const std::string& n : nombres) todos += " «" + n + "»";
    EXPECT_EQ(nombres.size(), 1u) << pestana << ":" << todos;
  }
  EXPECT_EQ(pestanas["TSComparacion"], std::set<std::string>{"Comparación"});
  // Both projects' certificate and compliance report, where the converters are.
  if (HayConversores()) {
    EXPECT_EQ(documentos, 4);
    // Both documents print the version "Título" shows.
    EXPECT_TRUE(informe.Visto(form->EditVersion->Text())) << form->EditVersion->Text();
  } else {
    std::cout << "[ AVISO    ] sin wkhtmltopdf o pdftotext: no se leen los documentos impresos\n";
  }
  EXPECT_EQ(informe.Faltas(), 0u) << informe.Faltas() << " textos mal escritos:" << informe.Texto();
}

// --- Figures that agree -----------------------------------------------------------------

// The block as a certifier reads it: the title page, the description of the
// building, the compliance window, the envelope pages and the results tell
// the same figures.
class CifrasQueConcuerdan : public TextosMostrados {
 protected:
  // Shows the page as a click on its tab does, unless it is the one shown.
  static void Mostrar(ui::TTabSheet* p) {
    if (p->PageControl()->ActivePage() != p) { ASSERT_TRUE(ElegirPagina(p)) << p->Name(); }
  }
  // The line of the description memo that begins with `etiqueta`.
  static std::string Linea(ui::TMemo* m, const std::string& etiqueta) {
    for (const std::string& l : m->Lines->Vector())
      if (l.find(etiqueta) != std::string::npos) return l;
    return {};
  }
};

TEST_F(CifrasQueConcuerdan, PortadaDescripcionCumplimientoYResultados) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "cifras_bloque.xml"));
  // The title page: the stored latitude 40,4 and the pressure of 657 m,
  // 101325 × e^(−0.0001184 × 657) = 93741,8 Pa (the file's 93900 stands for
  // "function of the altitude").
  Mostrar(form->TabSheet2);
  const std::string latitud = form->Elatitudxml->Text();
  EXPECT_EQ(latitud, "40,40");
  EXPECT_TRUE(form->RBPresiontotal->Checked());
  EXPECT_EQ(form->RBPresiontotal->Caption(), "Pt=f(a.s.n.m)  93741 Pa");
  // The description ("Datos problema") says the same.
  Mostrar(form->TBDefinicionD);
  Mostrar(form->TabSheet10);
  Mostrar(form->TabSheet11);
  ASSERT_TRUE(ui::prueba::ElegirItem(form->CBTipoCompa2, "Condiciones exteriores"));
  EXPECT_EQ(Linea(form->MemoD, "Latitud"), "          Latitud = " + latitud + " º");
  EXPECT_EQ(Linea(form->MemoD, " Pt "), "          Pt = 93741 Pa");
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  // An existing building under "Reforma >25% envolvente": by the code's
  // table neither HE0 nor HE4 applies to that work.
  const std::string aplicables = form->Label47->Caption();
  EXPECT_EQ(aplicables, "HE1");
  EXPECT_TRUE(form->Label47->Visible());

  // The envelope pages: every family whose first group is shown has a count.
  EnVentana(form->TSEdificio, "DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    for (auto [pagina, cuentas] :
         {std::pair{ed.TSCubiertas, std::vector<ui::TComboBox*>{ed.CBTechosHzTipo, ed.CBTechosInclTipo,
                                                              ed.CBTechosOtrosTipo}},
          std::pair{ed.TSSuelos, std::vector<ui::TComboBox*>{ed.CBSuelosTipo, ed.CBSuelosOtrosTipo}}}) {
      Mostrar(pagina);
      for (ui::TComboBox* c : cuentas) EXPECT_FALSE(ui::TextoEnPantalla(c).empty()) << c->Name();
    }
  });

  // The results: visits shown only with their count; the hourly hot-water
  // demand never negative; then the compliance window.
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    Mostrar(r.TabSheet23);
    Mostrar(r.TabSheet24);
    EXPECT_EQ(r.PageControl8->Visible(), !r.CBVisitas->Text().empty()) << "«" << r.CBVisitas->Text() << "»";
    Mostrar(r.TabSheet9);
    Mostrar(r.TSGrafica);
    ui::TTreeNode* dacs = nullptr;
    for (int i = 0; i < r.Horarios->LVVariables->Items->Count(); ++i)
      if (r.Horarios->LVVariables->Items->Item(i)->Text() == "Demanda DACS(kWh)") dacs = r.Horarios->LVVariables->Items->Item(i);
    ASSERT_NE(dacs, nullptr);
    ASSERT_TRUE(ui::prueba::ClicNodo(r.Horarios->LVVariables, dacs));
    int puntos = 0, positivos = 0;
    for (int s = 0; s < r.Chart8->SeriesCount(); ++s)
      for (int i = 0; i < r.Chart8->Series(s)->Count(); ++i) {
        const double y = r.Chart8->Series(s)->YValue(i);
        EXPECT_GE(y, 0.0) << i;
        ++puntos;
        positivos += y > 0.0;
      }
    EXPECT_EQ(puntos, 8760);
    EXPECT_GT(positivos, 365);
    ASSERT_TRUE(ElegirPagina(r.TSHE1));
  });
  modal.Luego("HE1", [&](ui::TForm& f) {
    auto& h = dynamic_cast<THE1&>(f);
    // The sections the title page listed are those the checks apply.
    EXPECT_EQ(aplicables.find("HE0") != std::string::npos, h.LHE0->Caption() != "No Aplicable") << aplicables;
    EXPECT_EQ(aplicables.find("HE4") != std::string::npos, h.LabelCUMPEHE4->Caption() != "No aplicable")
        << aplicables << " / " << h.LabelCUMPEHE4->Caption();
    EXPECT_NE(aplicables.find("HE1"), std::string::npos);
    ASSERT_TRUE(ElegirPagina(h.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_EQ(modal.Mostrados().size(), 2u) << Mensajes();
}

// --- Pictures ------------------------------------------------------------------------------

// The windows whose texts changed, as the user sees them (build/capturas).
class CapturasTextos : public CifrasQueConcuerdan {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run";
    CifrasQueConcuerdan::SetUp();
  }
  void Foto(ui::TForm& f, const char* nombre) { EXPECT_FALSE(ui::prueba::Capturar(f, nombre).empty()) << nombre; }
};

TEST_F(CapturasTextos, VentanasConSusTextos) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "capturas_textos.xml"));
  Mostrar(form->TabSheet5);
  Foto(*form, "textos_portada_objetivo");
  Mostrar(form->TabSheet2);
  Foto(*form, "textos_portada_zona");
  Mostrar(form->TBDefinicionD);
  Mostrar(form->TabSheet10);
  Mostrar(form->TabSheet11);
  ASSERT_TRUE(ui::prueba::ElegirItem(form->CBTipoCompa2, "Instalaciones"));
  Foto(*form, "textos_datos_problema");
  Mostrar(form->TSTituloAutor);
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i)
      if (v.LVSistemas->Items->Item(i)->Text().rfind("ACS", 0) == 0) {
        ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i)));
        break;
      }
    Foto(v, "textos_equipos_acs");
  });
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    Mostrar(r.TabSheet23);
    Mostrar(r.TabSheet24);
    Foto(r, "textos_visitas");
    Mostrar(r.TabSheet9);
    Mostrar(r.TSGrafica);
    for (int i = 0; i < r.Horarios->LVVariables->Items->Count(); ++i)
      if (r.Horarios->LVVariables->Items->Item(i)->Text() == "Demanda DACS(kWh)") {
        ASSERT_TRUE(ui::prueba::ClicNodo(r.Horarios->LVVariables, r.Horarios->LVVariables->Items->Item(i)));
      }
    Foto(r, "textos_horario_dacs");
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
}

}  // namespace
}  // namespace recorrido
