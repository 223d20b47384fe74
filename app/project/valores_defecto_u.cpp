#include "app/project/valores_defecto_u.h"

#include "app/entry/funbas.h"

LecturaValoresDefectoU LeerValoresDefectoU(std::string_view periodo, std::string_view clase) {
  return LeerValoresDefectoU(RutaTablaDatos("ValoresDefectoU.xml"), periodo, clase);
}

LecturaValoresDefectoU LeerValoresDefectoU(const std::filesystem::path& ruta, std::string_view periodo,
                                           std::string_view clase) {
  LecturaValoresDefectoU r;
  XMLNode raiz = AbrirTablaDatos(ruta, "ValoresDefectoU", r.error);
  if (r.error) return r;
  const std::string p(periodo), c(clase);
  XMLNode nodoPeriodo = raiz.getChildNode(p.c_str());
  if (nodoPeriodo.isEmpty()) {
    r.faltas.push_back(FaltaEnTabla(ruta, "no existe el periodo \"" + p + "\""));
    return r;
  }
  XMLNode nodoClase = nodoPeriodo.getChildNode(c.c_str());
  if (nodoClase.isEmpty()) {
    r.faltas.push_back(FaltaEnTabla(ruta, "el periodo \"" + p + "\" no tiene la clase \"" + c + "\""));
    return r;
  }
  for (const char* v : kValoresDefectoU)
    if (!nodoClase.getAttribute(v))
      r.faltas.push_back(
          FaltaEnTabla(ruta, "la clase \"" + c + "\" del periodo \"" + p + "\" no tiene el valor \"" + v + "\""));
  if (!r.faltas.empty()) return r;
  for (size_t i = 0; i < kValoresDefectoU.size(); ++i)
    r.valores[i] = FunBas->ValidarDato(nodoClase.getAttribute(kValoresDefectoU[i]),
                                       i + 1 < kValoresDefectoU.size() ? "CoefU" : "CoefUH");
  return r;
}
