// The results of the active building's envelope checks (maximum U values,
// thermal bridges, condensation) as its compliance check left them in its
// own result files, and the occupancy figures.

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/model/recinto.h"
#include "app/model/ventana_principal.h"
#include "app/reports/certificado/variables_interno.h"
#include "common/xml/aviso_fichero.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"

namespace variables {

namespace {

using cumplimiento::FicheroHE1;

// The root of the active building's result file; a file that is missing or
// does not parse is shown and stops the print.
XMLNode AbrirResultados(FicheroHE1 fichero, const char* raiz) {
  const std::string variante = Form1 && Form1->Gestor ? Form1->Gestor->NombreActivo() : std::string();
  const std::filesystem::path ruta = cumplimiento::RutaFicheroCumplimiento(variante, fichero);
  XMLResults r;
  XMLNode nodo = cumplimiento::NombreFicheroCumplimiento(variante, fichero).empty()
                     ? XMLNode()
                     : XMLNode::openFileHelper(ruta, raiz, &r);
  if (nodo.isEmpty()) {
    if (r.error == eXMLErrorNone) r.error = eXMLErrorFileNotFound;
    const std::string texto = TextoErrorFicheroXML(ClaseFicheroXML::Trabajo, ruta.string(), raiz, r);
    rtl::host().Mensaje(texto, XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
    throw ImpresionInterrumpida(texto);
  }
  return nodo;
}

// An attribute of a row as the document shows it: "-" when the row or the
// attribute is missing.
std::string Atributo(const XMLNode& fila, const char* nombre) {
  const char* valor = fila.getAttribute(nombre);
  return valor ? TextoHTML(valor) : std::string("-");
}

// Row suffixes of the maximum U table, rows 1 to 13.
constexpr const char* kSufijosValorMaximo[13] = {"ME", "ST", "MT", "MO",     "SE",     "TE",   "VE",
                                                 "ES", "SI", "MI", "VEPER1", "VEPER2", "VEPER"};

constexpr const char* kUniones[7] = {"FORJADO", "CUBIERTA", "SUELO", "ESQUINA", "VENTANA", "PILAR", "TERRENO"};

void ValoresMaximos(std::vector<VBLE>& lista) {
  const XMLNode raiz = AbrirResultados(FicheroHE1::ValorMaximo, "VALORMAXIMO");
  for (int r = 1; r <= 13; ++r) {
    const XMLNode fila = raiz.getChildNode(r);
    const std::string sufijo = kSufijosValorMaximo[r - 1];
    Anadir(lista, "UMAX" + sufijo, Atributo(fila, "UPROYECTO"));
    Anadir(lista, "ULIM" + sufijo, Atributo(fila, "UMAX"));
    Anadir(lista, "CUMPLE" + sufijo, Atributo(fila, "CUMPLIMIENTO"));
  }
}

void PuentesTermicos(std::vector<VBLE>& lista) {
  const XMLNode raiz = AbrirResultados(FicheroHE1::PuentesTermicos, "PUENTESTERMICOS");
  for (int r = 1; r <= 7; ++r) {
    const XMLNode fila = raiz.getChildNode(r);
    const std::string union_ = kUniones[r - 1];
    Anadir(lista, "FRSI" + union_, Atributo(fila, "FRSI"));
    Anadir(lista, "FRSIMIN" + union_, Atributo(fila, "FRSIMIN"));
    Anadir(lista, "CUMPLIMIENTO" + union_, Atributo(fila, "Cumplimiento"));
  }
}

// One construction from two rows of the file: the first row opens it, the
// second (when there is one) completes it.
void Condensaciones(std::vector<CONDENSACION_COMPO>& filas) {
  const XMLNode raiz = AbrirResultados(FicheroHE1::Condensacion, "CONDENSACION");
  const int n = raiz.nChildNode();
  for (int p = 1; p < n; ++p) {
    const XMLNode fila = raiz.getChildNode(p);
    if (p % 2 == 1) {
      CONDENSACION_COMPO& c = filas.emplace_back();
      c.Nombre = Atributo(fila, "Nombre");
      c.Tipo = basicas::TextoMostrado(basicas::ListaMostrada::Envolvente, Atributo(fila, "Tipo"));
      c.F1_1 = Atributo(fila, "F1");
      c.F2_1 = Atributo(fila, "F2");
      for (int k = 0; k <= 10; ++k) c.Capas_1.push_back(Atributo(fila, ("CAPA" + EnteroACadena(k)).c_str()));
    } else {
      CONDENSACION_COMPO& c = filas.back();
      c.F1_2 = Atributo(fila, "F1");
      c.F2_2 = Atributo(fila, "F2");
      for (int k = 0; k <= 10; ++k) c.Capas_2.push_back(Atributo(fila, ("CAPA" + EnteroACadena(k)).c_str()));
      c.Cumplimiento = Atributo(fila, "Cumplimiento");
    }
  }
}

}  // namespace

void Comprobaciones(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo) {
  std::vector<VBLE>& lista = modelo.ListaVariables;
  ValoresMaximos(lista);
  PuentesTermicos(lista);
  Condensaciones(modelo.ListaCondensaciones);
  // Dwellings print the whole year.
  Anadir(lista, "TIEMPOOCUPACION", in.Terciario() ? Fijo(in.zona.HorasOcupadas, 0) : std::string("8760"));
  Anadir(lista, "INTENSIDADCARGAS", Fijo(in.CargaInterna(), 3));
}

}  // namespace variables
