// Shared routines and project queries of the main window.

#include <QPainter>

#include <cmath>

#include "app/entry/funbas.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/reglas.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

using namespace ui;

std::string TForm1::ComprobarDatosProyecto() { return principal::ComprobarDatosProyecto(*Gestor->activo); }

bool TForm1::DatosAdministrativosCompletos() {
  return principal::DatosAdministrativosCompletos(Gestor->activo->GetDatosGenerales());
}

void TForm1::ImprimirConDatosAdministrativos() {
  const std::vector<motor::Rechazo> faltan = principal::DatosAdministrativosQueFaltan(
      Gestor->activo->GetDatosGenerales(), motor::NombreEdificioEnLista(Gestor->NombreActivo()));
  if (faltan.empty())
    ImprimirProyecto();
  else
    rtl::host().Mensaje(principal::TextoFaltanDatosAdministrativos(faltan), "AVISO", rtl::Botones::Ok);
}

void TForm1::MostrarPortada(TImage* imagen, TPanel* panel, const std::string& aviso) {
  const std::filesystem::path ruta = RutaDatos("\\bmp\\caratulaglobal.bmp");
  if (!imagen->Picture->LoadFromFile(ruta)) {
    rtl::host().Mensaje(aviso + ruta.string(), "AVISO", rtl::Botones::Ok);
    return;
  }
  panel->Show();
  panel->BringToFront();
}

void TForm1::ReiniciarEstudioModificaciones() {
  EstudioModificaciones e = Gestor->activo->GetEstudioModificaciones();
  principal::ReiniciarEstudioModificaciones(e);
  Gestor->activo->SetEstudioModificaciones(e);
}

void TForm1::AcsConAporteSolar(const Instalaciones& instalacion, std::string& resultado, const std::string& servicio,
                               std::string& alimentacion) {
  principal::AcsConAporteSolar(instalacion, resultado, servicio, alimentacion);
}

void TForm1::AplicarPerfilUso(Edificio& edificio, const std::string& perfil) {
  principal::AplicarPerfilUso(edificio, perfil);
}

void TForm1::ReiniciarEstudioModificaciones(Edificio& edificio) {
  EstudioModificaciones e = edificio.GetEstudioModificaciones();
  principal::ReiniciarEstudioModificaciones(e);
  edificio.SetEstudioModificaciones(e);
}

float TForm1::NumeroEquiposAcs() { return principal::NumeroEquiposAcs(*Gestor->activo); }

std::string TForm1::NumeroATextoComa(float valor, int decimales) {
  return rtl::NumeroATextoComa(valor, decimales);
}

float TForm1::PermeabilidadVentana(int grupo) {
  const Edificio& e = *Gestor->activo;
  if (grupo < 1 || grupo > e.NumHuecos()) return 0;
  const Huecos& h = *e.GetHuecos(grupo - 1);
  return principal::PermeabilidadJuntaMarco(h.Indice_tipo_junta, h.Indice_marco);
}

std::string TForm1::RutaEjecutable() {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

std::string TForm1::CarpetaDeRuta(const std::string& ruta) {
  const size_t p = ruta.find_last_of("/\\");
  return p == std::string::npos ? ruta : ruta.substr(0, p);
}

float TForm1::CoeficienteSuperficial(const std::string& coeficiente, const std::string& tipo) {
  return principal::CoeficienteSuperficial(coeficiente, tipo);
}

std::string TForm1::TipoCerramientoDeElemento(const std::string& elemento) {
  const std::string tipo = principal::TipoCerramientoDe(elemento);
  if (!tipo.empty()) TipoCerramiento = tipo;
  return TipoCerramiento;
}

QImage TForm1::DibujarCapasCerramiento(const std::vector<std::string>& codigos,
                                       const std::vector<std::string>& espesores, int numero,
                                       const std::string& tipo) {
  TPicture inicial;
  if (!inicial.LoadFromFile(RutaDatos("\\Bmp\\Materiales\\vacio.bmp"))) return QImage(0, 0, QImage::Format_RGB32);
  const bool vertical =
      tipo == "Muros_exterior-interior" || tipo == "Muros_interior-interior" || tipo == "Muros_terreno-interior";
  const QImage::Format formato = QImage::Format_RGB32;
  QImage resultado(vertical ? 0 : 200, vertical ? 74 : 0, formato);
  int posicion = 0;

  // Grows the result by `mas` pixels along the drawing direction, keeping what is drawn.
  auto crecer = [&](int mas) {
    QImage nueva(vertical ? resultado.width() + mas : 200, vertical ? 74 : resultado.height() + mas, formato);
    nueva.fill(Qt::white);
    QPainter p(&nueva);
    if (!resultado.isNull()) p.drawImage(0, 0, resultado);
    p.end();
    resultado = nueva;
  };
  auto dibujar = [&](const QImage& img, int x, int y) {
    QPainter p(&resultado);
    p.drawImage(x, y, img);
  };

  if (tipo == "Muros_terreno-interior") {
    TPicture terreno;
    if (!terreno.LoadFromFile(RutaDatos("\\Bmp\\Materiales\\TerrenoPared.BMP"))) return QImage();
    crecer(terreno.Width());
    dibujar(terreno.Imagen(), 0, 0);
    posicion += terreno.Width();
  }
  const std::string carpeta = vertical ? "\\bmp\\Materiales\\" : "\\bmp\\MaterialesT\\";
  for (int i = 0; i < numero && i < static_cast<int>(codigos.size()) && i < static_cast<int>(espesores.size()); ++i) {
    const float espesor = FunBas->TextoANumero(espesores[static_cast<size_t>(i)]);
    const std::string& codigo = codigos[static_cast<size_t>(i)];
    TPicture capa;
    bool cargada = FunBas->ExisteDibujoMaterial(codigo) && capa.LoadFromFile(RutaDatos(carpeta + codigo + ".BMP"));
    if (!cargada && !capa.LoadFromFile(RutaDatos(carpeta + "CapaSinDibujo.bmp"))) return QImage();
    if (vertical) {
      const int ancho = static_cast<int>(std::trunc(espesor * 100 * 2 + 0.004));
      if (ancho <= 0) continue;
      const QImage franja = capa.Imagen().scaled(ancho, capa.Height());
      crecer(ancho);
      dibujar(franja, posicion, 0);
      posicion += ancho;
    } else {
      int alto = static_cast<int>(std::trunc(espesor * 100 + 0.004));
      if (codigo == "TT" && alto > 20) alto = 20;
      if (alto <= 0) continue;
      const QImage franja = capa.Imagen().scaled(capa.Width(), alto);
      crecer(alto);
      dibujar(franja, 0, posicion);
      posicion += alto;
    }
  }
  if (tipo == "Forjados_interior-terreno") {
    TPicture terreno;
    if (!terreno.LoadFromFile(RutaDatos("\\Bmp\\MaterialesT\\TerrenoSuelo.BMP"))) return QImage();
    crecer(terreno.Height());
    dibujar(terreno.Imagen(), 0, posicion);
  }
  return resultado;
}
