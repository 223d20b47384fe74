#include "app/project/lectores_del_programa.h"

#include "app/project/lector_xml_antiguo.h"

LectoresAnteriores LectoresDelPrograma() {
  LectoresAnteriores l;
  l.LeerXMLAntiguo = LeerXMLAntiguo;
  return l;
}
