#include "common/xml/aviso_fichero.h"

std::string TextoErrorFicheroXML(ClaseFicheroXML clase, std::string_view ruta, const char* raiz,
                                 const XMLResults& resultado) {
  const std::string nombre = "«" + std::string(ruta) + "»";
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
