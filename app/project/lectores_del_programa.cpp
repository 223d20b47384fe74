#include "app/project/lectores_del_programa.h"

#include "app/project/lector_txt.h"
#include "app/project/lector_xml_antiguo.h"

LectoresAnteriores LectoresDelPrograma() {
  LectoresAnteriores l;
  l.LeerXMLAntiguo = LeerXMLAntiguo;
  l.LeerTxtAntiguo = LeerTxtAntiguo;
  l.LeerTxtV20 = LeerTxtV20;
  l.LeerTxtV24 = LeerTxtV24;
  return l;
}
