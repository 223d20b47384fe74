#pragma once
// The file kinds the file dialogs offer, as the class library writes a
// filter ("description (*.ext)|*.ext").

namespace rtl {

inline constexpr const char* kFiltroProyecto = "Proyectos (*.xml)|*.xml";
inline constexpr const char* kFiltroProyectoOTexto =
    "Proyectos (*.xml)|*.xml|Proyectos de texto antiguos (*.txt)|*.TXT";
inline constexpr const char* kFiltroTexto = "Ficheros de texto (*.txt)|*.TXT";

}  // namespace rtl
