// The table writers of the template markers: each appends its rows (or
// pages) at the end of the model's output.

#include <initializer_list>
#include <optional>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/reports/certificado/interno.h"
#include "app/reports/certificado/modelo_certificado.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"
#include "platform/rtl/rutas.h"

namespace {

constexpr const char* kTD = "<TD>";
constexpr const char* kTDBlanco = "<TD >";
constexpr const char* kParrafo = "<P CLASS=\"western\" ALIGN=CENTER>";

void Celda(std::string& s, const char* apertura, const std::string& valor) {
  s += "\t\t";
  s += apertura;
  s += "\n\t\t\t";
  s += kParrafo;
  s += valor;
  s += "</P>\n\t\t</TD>\n";
}

// A cell whose opening and paragraph share one line.
void CeldaUnaLinea(std::string& s, const std::string& valor) {
  s += "\t\t<TD>\t\t\t";
  s += kParrafo;
  s += valor;
  s += "</P>\n\t\t</TD>\n";
}

// A code of the model as the page prints it: its word, HTML-escaped; the
// "(n x) " before a generator's name stays.
std::string Mostrado(basicas::ListaMostrada lista, const std::string& codigo) {
  std::size_t desde = 0;
  if (codigo.starts_with('(')) {
    const std::size_t fin = codigo.find("x) ");
    if (fin != std::string::npos) desde = fin + 3;
  }
  // What the list holds is escaped already: only a word the lookup gives is escaped here.
  const std::string resto = codigo.substr(desde), mostrado = basicas::TextoMostrado(lista, resto);
  return codigo.substr(0, desde) + (mostrado == resto ? resto : TextoHTML(mostrado));
}

void AbrirFila(std::string& s) { s += "\t<TR VALIGN=MIDDLE>\n"; }
void CerrarFila(std::string& s) { s += "\t</TR>\n"; }

void Fila(std::string& s, const char* primera, const char* otras, std::initializer_list<const std::string*> valores) {
  AbrirFila(s);
  const char* apertura = primera;
  for (const std::string* v : valores) {
    Celda(s, apertura, *v);
    apertura = otras;
  }
  CerrarFila(s);
}

template <typename Equipo>
void FilasEquipos(std::string& s, const std::vector<Equipo>& lista) {
  for (const Equipo& e : lista)
    Fila(s, kTDBlanco, kTDBlanco,
         {&e.Nombre, &e.Tipo, &e.PotenciaNominal, &e.Rendimiento, &e.TipoEnergia, &e.ModoObtencion});
}

}  // namespace

void VORDA_TO_MODELOCERTIFICADO::EscribirListadoCerramientos() {
  for (const MC_CERRAMIENTO& c : ListaCerramientos)
    Fila(Salida, kTD, kTD, {&c.Nombre, &c.Tipo, &c.Superficie, &c.Transmitancia, &c.ModoObtencion});
}

void VORDA_TO_MODELOCERTIFICADO::EscribirListadoHuecos() {
  for (const HUECO& h : ListaHuecos)
    Fila(Salida, kTDBlanco, kTD,
         {&h.Nombre, &h.Tipo, &h.Superficie, &h.Transmitancia, &h.FactorSolar, &h.ModoObtencionTransmitancia,
          &h.ModoObtencionFactorSolar, &h.Permeabilidad});
}

void VORDA_TO_MODELOCERTIFICADO::EscribirListadoConsumos() {
  for (const CONSUMO& c : ListaConsumos) {
    // The list keeps the codes; the page prints them as words.
    const std::string nombre = Mostrado(basicas::ListaMostrada::Instalacion, c.Nombre),
                      vector = Mostrado(basicas::ListaMostrada::Instalacion, c.Vector),
                      servicio = Mostrado(basicas::ListaMostrada::Instalacion, c.Servicio);
    Fila(Salida, kTDBlanco, kTD, {&nombre, &vector, &servicio, &c.Consumo});
  }
}

void VORDA_TO_MODELOCERTIFICADO::EscribirListadoProducciones() {
  for (const PRODUCCION& p : ListaProducciones)
    Fila(Salida, kTDBlanco, kTD, {&p.Origen, &p.Vector, &p.Servicio, &p.Energia});
}

void VORDA_TO_MODELOCERTIFICADO::EscribirListadoPuentesTermicos() {
  for (const PUENTETERMICO& p : ListaPuentesTermicos) {
    const std::string tipo = Mostrado(basicas::ListaMostrada::Envolvente, p.Tipo),
                      modo = Mostrado(basicas::ListaMostrada::Envolvente, p.ModoObtencion);
    Fila(Salida, kTDBlanco, kTD, {&p.Nombre, &tipo, &p.Transmitancia, &p.Longitud, &modo});
  }
}

void VORDA_TO_MODELOCERTIFICADO::EscribirListadoFuncionamiento() {
  for (const FUNCIONAMIENTO& f : ListaFuncionamiento)
    Fila(Salida, kTDBlanco, kTD, {&f.Texto1, &f.Texto2, &f.Texto3, &f.Texto4, &f.Texto5, &f.Texto6});
}

void VORDA_TO_MODELOCERTIFICADO::EscribirListadoEquiposCal() { FilasEquipos(Salida, ListaEquiposCal); }
void VORDA_TO_MODELOCERTIFICADO::EscribirListadoEquiposRef() { FilasEquipos(Salida, ListaEquiposRef); }
void VORDA_TO_MODELOCERTIFICADO::EscribirListadoEquiposACS() { FilasEquipos(Salida, ListaEquiposACS); }

void VORDA_TO_MODELOCERTIFICADO::EscribirCerramientosCapas() {
  static const std::string kCabecera[] = {"Nombre de la capa",
                                          "cond<BR>[W/(mK)]",
                                          "den<BR>[kg/m<sup>3</sup>]",
                                          "Cp<BR>[kJ/(kgK)]",
                                          "&mu;<BR>[adim.]",
                                          "rterm<BR>[m<sup>2</sup>K/W]",
                                          "esp<BR>[m]"};
  for (const MC_CERRAMIENTO& c : ListaCerramientosCapas) {
    if (c.Nombre == "No definido") continue;
    Salida += "\t\t\t<P CLASS=\"western\" ALIGN=LEFT>Composici&oacute;n: " + c.Nombre + "</P>\n";
    Salida += "<TABLE BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0 width=\"100%\">\n";
    Salida += "\t<COL WIDTH=40%>\n";
    for (int i = 0; i < 6; ++i) Salida += "\t<COL WIDTH=10%>\n";
    AbrirFila(Salida);
    for (const std::string& t : kCabecera) Celda(Salida, kTD, t);
    CerrarFila(Salida);
    for (const MC_CAPA& k : c.Capas)
      Fila(Salida, kTD, kTD,
           {&k.Nombre, &k.Conductividad, &k.Densidad, &k.CalorEspecifico, &k.FactorVapor, &k.ResistenciaTermica,
            &k.Espesor});
    Salida += "</TABLE>\n";
  }
}

void VORDA_TO_MODELOCERTIFICADO::EscribirMejoras() {
  if (ListaMejoras.empty()) return;
  std::string relativa = certificado::PerfilUsoActivo() >= 3 ? "\\database\\PLANTILLA_MEJORAS_TERCIARIO.html"
                                                : "\\database\\PLANTILLA_MEJORAS.html";
  std::filesystem::path ruta = rtl::RutaLectura(relativa);
  std::optional<std::string> plantilla = rtl::LeerFichero(ruta);
  if (!plantilla && !avisoMejoras_) {
    // Each page keeps its heading; the document goes on.
    avisoMejoras_ = true;
    rtl::host().Mensaje("No se pudo abrir la plantilla de las páginas de mejoras " + ruta.string() +
                            ": las mejoras se imprimen sin su página.",
                        "Atención", rtl::Botones::Ok, rtl::Icono::Aviso);
  }
  std::vector<std::string> lineas = plantilla ? certificado::LineasPlantilla(rtl::Cp1252ToUtf8(*plantilla)) : std::vector<std::string>{};
  for (size_t n = 0; n < ListaMejoras.size(); ++n) {
    Salida += "<P CLASS=\"western\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm\"><B>MEJORA " +
              EnteroACadena(static_cast<int>(n + 1)) + "</B></P>\n";
    for (const std::string& linea : lineas) Salida += SustituirVariable(linea, ListaMejoras[n].Variables) + "\n";
    if (n + 1 < ListaMejoras.size())
      Salida += "<P CLASS=\"TITULOS\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm; page-break-before: always\"> \n";
  }
}

void VORDA_TO_MODELOCERTIFICADO::EscribirCondensaciones() {
  static const std::string kFRsi = "FRsi", kFRsiMin = "FRsi,min";
  std::string& s = Salida;
  AbrirFila(s);
  for (const char* t : {"Tipo", "Nombre", "F1", "F2"}) Celda(s, kTD, t);
  for (int i = 0; i <= 10; ++i) Celda(s, kTD, "Capa" + EnteroACadena(i));
  CeldaUnaLinea(s, "Cumplimiento");
  CerrarFila(s);
  for (const CONDENSACION_COMPO& c : ListaCondensaciones) {
    AbrirFila(s);
    Celda(s, "<TD rowspan=\"2\">", c.Tipo);
    Celda(s, "<TD rowspan=\"2\">", c.Nombre);
    Celda(s, kTD, kFRsi);
    Celda(s, kTD, c.F2_1);
    for (const std::string& capa : c.Capas_1) Celda(s, kTD, capa);
    s += "\t\t<TD></TD>\n";
    CerrarFila(s);
    AbrirFila(s);
    Celda(s, kTD, kFRsiMin);
    Celda(s, kTD, c.F2_2);
    for (const std::string& capa : c.Capas_2) Celda(s, kTD, capa);
    CeldaUnaLinea(s, c.Cumplimiento);
    CerrarFila(s);
  }
}
