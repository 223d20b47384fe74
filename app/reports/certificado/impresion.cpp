// The two print commands: the document's name, the building brought up to
// date (certification run, compliance check and, for the certificate, the
// improvement study of the selected measures), then the model filled and
// written.

#include <exception>

#include "app/reports/medidas/medidas_mejora.h"
#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/model/ventana_principal.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/certificado/variables_interno.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/host.h"
#include "platform/rtl/rutas.h"

namespace fs = std::filesystem;

std::string NombreDocumentoDeProyecto(const std::string& proyecto, bool informeHE) {
  const fs::path p(proyecto);
  const std::string extension = p.extension().string();
  if (p.stem().empty() || !(rtl::EqualsIgnoreCase(extension, ".xml") || rtl::EqualsIgnoreCase(extension, ".txt")))
    return {};
  return (p.parent_path() / (p.stem().string() + (informeHE ? "_HE.html" : ".html"))).string();
}

std::string ReferenciaCatastralDocumento(const DatosGenerales& d) {
  if (!d.ReferenciaCatastral.empty() || Form1 == nullptr) return d.ReferenciaCatastral;
  std::string texto;
  for (int fila = 1; fila < Form1->Filas("SGCatastro"); ++fila) {
    // The reference is parcel and property; the part of the building (the
    // third column, "Completo" ...) is no piece of it.
    const std::string ref = Form1->Celda("SGCatastro", 0, fila) + Form1->Celda("SGCatastro", 1, fila);
    if (ref.empty()) continue;
    texto += (texto.empty() ? "" : ", ") + ref;
  }
  return texto;
}

std::string FechaDocumento(const DatosGenerales& d) {
  if (const std::optional<rtl::Fecha> f = rtl::ParseFecha(d.Fecha)) return rtl::FormatFecha(*f);
  return d.Fecha;
}

std::string NormativaDocumento(const DatosGenerales& d) {
  if (!d.NormativaVigente.empty() && d.NormativaVigente != "Ninguna") return d.NormativaVigente;
  std::string texto;
  // The regulations as the title page shows them.
  using basicas::ListaMostrada;
  if (!d.NormativaEdificacion.empty())
    texto = "Edificación: " + basicas::TextoMostrado(ListaMostrada::NormaEdificacion, d.NormativaEdificacion);
  if (!d.NormativaInstalaciones.empty())
    texto += (texto.empty() ? "" : ". ") + std::string("Instalaciones térmicas: ") +
             basicas::TextoMostrado(ListaMostrada::NormaInstalaciones, d.NormativaInstalaciones);
  return texto.empty() ? d.NormativaVigente : texto;
}

std::string TipoDocumento(bool informeHE, const std::string& pedido, const std::string& modoTrabajo) {
  const bool existente = modoTrabajo == "Existente";
  if (informeHE) return existente ? "EXISTENTE" : "NUEVO";
  if (existente) return "EXISTENTES";
  return pedido.rfind("NUEVOS", 0) == 0 ? pedido : "NUEVOS. PROYECTO";
}

PanelImpresion ElegirPanelImpresion(const std::string& paginaSiguiente, const std::string& modoTrabajo) {
  if (paginaSiguiente == "HE1") return PanelImpresion::InformeHE;
  if (modoTrabajo == "Nuevo") return PanelImpresion::CertificadoNuevo;
  if (modoTrabajo == "Existente") return PanelImpresion::CertificadoExistente;
  return PanelImpresion::Ninguno;
}

namespace {

constexpr const char* kAviso = "AVISO";

ResultadoImpresion NoSeImprime(const std::string& motivo, bool mostrar = true) {
  ResultadoImpresion r;
  r.motivo = motivo;
  if (mostrar) rtl::host().Mensaje(motivo, kAviso, rtl::Botones::Ok, rtl::Icono::Aviso);
  return r;
}

// The document's name: beside the project file, or chosen in a dialog for
// a project never saved. Empty when the user cancelled.
std::string NombreDelDocumento(const VentanaPrincipal& f, bool informeHE) {
  std::string nombre = NombreDocumentoDeProyecto(f.NombreFichero, informeHE);
  if (!nombre.empty()) return nombre;
  rtl::DialogoFichero d;
  d.titulo = informeHE ? "Guardar el informe de cumplimiento del CTE-HE" : "Guardar el certificado energético";
  d.filtro = "Documento (*.html)|*.html";
  d.carpetaInicial = rtl::RutaEscritura("\\proyectos").string();
  d.nombreInicial = informeHE ? "Nuevo_HE.html" : "Nuevo.html";
  d.extensionPorDefecto = "html";
  nombre = rtl::host().ElegirFicheroGuardar(d);
  if (!nombre.empty() && !rtl::EqualsIgnoreCase(fs::path(nombre).extension().string(), ".html")) nombre += ".html";
  return nombre;
}

constexpr const char* kMasDeTresMejoras =
    "Los resultados de las mejoras señaladas no corresponden al estado actual del edificio y hay más de 3 mejoras "
    "señaladas: calcúlelas en «Tendencias de Rehabilitaciones», como máximo 3 cada vez.";

}  // namespace

ImpresorCertificado::EstadoEstudio ImpresorCertificado::EstudioDelCertificado(const Edificio& e) {
  std::vector<int> medidas;
  for (int n : variables::MedidasSeleccionadas(e.GetEstudioModificaciones()))
    if (EstudioMejoras::BuscarMedida(n) != nullptr) medidas.push_back(n);  // the study computes these
  if (medidas.empty()) return EstadoEstudio::Vigente;
  for (int n : medidas)
    if (!variables::MedidaVigente(e, n))
      return medidas.size() > 3 ? EstadoEstudio::Imposible : EstadoEstudio::Necesario;
  return EstadoEstudio::Vigente;
}

// The selected measures' figures of the building's present data: the study
// runs when one of them (or the base case) is missing or stale. Empty when
// the print may go on, else why not (already shown).
std::string ImpresorCertificado::EstudioAlDia(Edificio& e) {
  switch (EstudioDelCertificado(e)) {
    case EstadoEstudio::Vigente: return {};
    case EstadoEstudio::Imposible:
      rtl::host().Mensaje(kMasDeTresMejoras, kAviso, rtl::Botones::Ok, rtl::Icono::Aviso);
      return kMasDeTresMejoras;
    case EstadoEstudio::Necesario: break;
  }
  EstudioMejoras estudio;
  estudio.NombreMedida = ::TextoMedidaMejora;
  switch (estudio.Ejecutar(ProgresoEstudio)) {
    case EstudioMejoras::Resultado::Completo: return {};
    case EstudioMejoras::Resultado::Cancelado: {
      const std::string motivo = "Estudio de mejoras cancelado: no se ha impreso ningún documento.";
      rtl::host().Mensaje(motivo, kAviso, rtl::Botones::Ok);
      return motivo;
    }
    case EstudioMejoras::Resultado::Rechazado:
      rtl::host().Mensaje(kMasDeTresMejoras, kAviso, rtl::Botones::Ok, rtl::Icono::Aviso);
      return kMasDeTresMejoras;
    case EstudioMejoras::Resultado::Interrumpido: break;  // the study has said why
  }
  return "El estudio de las mejoras no se ha completado: no se ha impreso ningún documento.";
}

ResultadoImpresion ImpresorCertificado::ImprimirCertificado(std::string tipo) { return ImprimirSeguro(false, std::move(tipo)); }

ResultadoImpresion ImpresorCertificado::ImprimirVerificacionHE(std::string tipo) {
  return ImprimirSeguro(true, std::move(tipo));
}

// A fault nobody foresaw ends the print with a message, not the program.
ResultadoImpresion ImpresorCertificado::ImprimirSeguro(bool informeHE, std::string tipo) {
  try {
    return Imprimir(informeHE, std::move(tipo));
  } catch (const std::exception& e) {
    return NoSeImprime(std::string("No se ha podido imprimir el documento: ") + e.what());
  }
}

ResultadoImpresion ImpresorCertificado::Imprimir(bool informeHE, std::string tipo) {
  VentanaPrincipal* f = Form1;
  if (f == nullptr || !f->Gestor || f->Gestor->activo == nullptr) return NoSeImprime("No hay edificio activo");

  // 1. The name: a cancelled dialog ends the command silently.
  const std::string html = NombreDelDocumento(*f, informeHE);
  if (html.empty()) {
    ResultadoImpresion r;
    r.cancelado = true;
    return r;
  }

  // 2. Results of the building's current data.
  if (!f->Gestor->activo->TieneResultados()) {
    Certificacion certificacion;
    Certificacion::Resultado fin = Certificacion::Resultado::Interrumpida;
    try {
      fin = certificacion.CertificarVariantes();
    } catch (const std::exception& e) {
      rtl::host().Mensaje(std::string("No se ha podido completar el cálculo: ") + e.what(), kAviso, rtl::Botones::Ok);
    }
    if (fin != Certificacion::Resultado::Completa || !f->Gestor->activo->TieneResultados())
      return NoSeImprime(fin == Certificacion::Resultado::Cancelada
                             ? "Cálculo cancelado: no se ha impreso ningún documento."
                             : "El edificio no tiene resultados calculados: no se ha impreso ningún documento.");
  }
  Edificio& e = *f->Gestor->activo;

  // 3. The compliance check of this building (its figures are derived
  // values: the results stay).
  const cumplimiento::ComprobacionHE1 he1 = cumplimiento::ComprobarHE1(e, f->Gestor->NombreActivo());
  if (!he1.comprobado) return NoSeImprime(he1.motivo + ": no se ha impreso ningún documento.");
  FigurasComprobacion = FigurasHE1{he1.limites.K, he1.limites.Klim, he1.limites.qsolA};

  // 4. The certificate's improvement pages need the study of the present
  // data (the compliance report shows none).
  if (!informeHE) {
    const std::string motivo = EstudioAlDia(e);
    if (!motivo.empty()) return NoSeImprime(motivo, false);
    if (!e.TieneResultados())
      return NoSeImprime("El edificio no tiene resultados calculados: no se ha impreso ningún documento.");
  }

  // 5. The model, filled and written.
  const DatosGenerales d = e.GetDatosGenerales();
  std::string plantilla;
  if (informeHE)
    plantilla = rtl::RutaLectura(d.PerfilUso < 3 ? "\\database\\PLANTILLA_CERTIFICADO_VIVIENDA_HE.html"
                                                 : "\\database\\VERIFICACION_DE_REQUISITOS_DE_CTE-HE0_Y_HE1.html")
                    .string();
  VORDA_TO_MODELOCERTIFICADO modelo(plantilla);
  if (PrepararModelo) PrepararModelo(modelo);
  modelo.NombreDocumento(html);
  try {
    RellenarVariablesCertificado(modelo, TipoDocumento(informeHE, tipo, d.ModoTrabajo));
  } catch (const ImpresionInterrumpida& ex) {
    return NoSeImprime(ex.what(), false);
  }
  if (!(informeHE ? RellenarListasHE(modelo) : RellenarListasCertificado(modelo)))
    return NoSeImprime("No se ha impreso ningún documento.", false);

  const ResultadoDocumento doc = modelo.EscribirDocumento(html, ReferenciaCatastralDocumento(d), FechaDocumento(d));
  ResultadoImpresion r;
  r.escrito = doc.Correcto();
  r.motivo = doc.error;
  r.html = doc.rutaHtml;
  r.pdf = doc.rutaPdf;
  return r;
}
