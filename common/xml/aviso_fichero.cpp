#include "common/xml/aviso_fichero.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

std::string MotivoFicheroIlegible(std::string_view ruta) {
  const std::filesystem::path p{std::string(ruta)};
  std::error_code ec;
  if (std::filesystem::is_directory(p, ec)) return "es una carpeta, no un fichero";
  errno = 0;
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  const int error = errno;
  if (fd >= 0) {
    ::close(fd);
    if (std::filesystem::is_regular_file(p, ec)) return {};
    return "no es un fichero que se pueda leer";
  }
  switch (error) {
    case EACCES:
    case EPERM:
      return "su usuario no tiene permiso para leerlo";
    case ENOENT:
    case ENOTDIR:
      return "no existe";
    default:
      return "el sistema no deja leerlo";
  }
}

std::string TextoProyectoIlegible(std::string_view ruta, std::string_view motivo) {
  return "No se ha podido abrir «" + std::string(ruta) + "»: " + std::string(motivo) +
         ". El proyecto abierto no ha cambiado; elija un proyecto guardado con este programa.";
}

std::string TextoErrorFicheroXML(ClaseFicheroXML clase, std::string_view ruta, const char* raiz,
                                 const XMLResults& resultado) {
  const std::string nombre = "«" + std::string(ruta) + "»";
  // A project the user chose that cannot be read at all is said as such.
  if (clase == ClaseFicheroXML::Proyecto && resultado.error == eXMLErrorFileNotFound)
    if (const std::string motivo = MotivoFicheroIlegible(ruta); !motivo.empty())
      return TextoProyectoIlegible(ruta, motivo);
  std::string frase;
  switch (clase) {
    case ClaseFicheroXML::Proyecto:
      frase = "El fichero " + nombre +
              " no es un proyecto de este programa: no se ha abierto y el proyecto abierto no ha cambiado. "
              "Elija un proyecto guardado con este programa.";
      break;
    case ClaseFicheroXML::Datos:
      frase = "No se ha podido leer el fichero de datos " + nombre +
              ": está dañado o no es el que el programa espera. Recupérelo de la instalación del programa "
              "(su carpeta de datos) y vuelva a intentarlo.";
      break;
    case ClaseFicheroXML::Trabajo:
      frase = "No se ha podido leer el fichero de trabajo del cálculo " + nombre +
              ": falta, está incompleto o dañado. Vuelva a calcular el proyecto; si se repite, compruebe que "
              "queda espacio en el disco.";
      break;
  }
  return frase + "\n\n" + XMLNode::openFileErrorText(ruta, raiz, resultado);
}
