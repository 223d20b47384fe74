#pragma once
// The certificate of the active building filled as the print command fills
// it: the compliance check first (its figures are printed), then the
// variables of an existing building's certificate and the list of its
// spaces.

#include <filesystem>
#include <string>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/model/edificio.h"
#include "app/reports/certificado/impresor_certificado.h"

namespace prueba {

// `e` is the active building, `nombre` its slot; the document is named
// `documento`. The compliance check's reason when it could not check the
// building, else empty.
inline std::string RellenarCertificado(ImpresorCertificado& impresor, VORDA_TO_MODELOCERTIFICADO& modelo, Edificio& e,
                                       const std::string& nombre, const std::filesystem::path& documento) {
  const cumplimiento::ComprobacionHE1 he1 = cumplimiento::ComprobarHE1(e, nombre);
  impresor.FigurasComprobacion = FigurasHE1{he1.limites.K, he1.limites.Klim, he1.limites.qsolA};
  modelo.NombreDocumento(documento);
  impresor.RellenarVariablesCertificado(modelo, TipoDocumento(false, "EXISTENTES", e.GetDatosGenerales().ModoTrabajo));
  impresor.RellenarListaEspacios(modelo, "Certi");
  return he1.comprobado ? std::string() : (he1.motivo.empty() ? std::string("sin comprobar") : he1.motivo);
}

}  // namespace prueba
