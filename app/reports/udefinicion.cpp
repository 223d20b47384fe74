#include "app/reports/udefinicion.h"

#include <vector>

#include "app/model/ventana_principal.h"
#include "app/reports/descripcion/descripcion.h"

TFDefinicion* FDefinicion = nullptr;

TFDefinicion::TFDefinicion() : ui::TForm("FDefinicion") {
  FDefinicion = this;
  DoCreate();
}

TFDefinicion::~TFDefinicion() {
  DoDestroy();
  if (FDefinicion == this) FDefinicion = nullptr;
}

namespace {

// The building a selector names; an empty slot gives the base building.
const Edificio* Seleccionado(const GestorEdifActivo& g, int indice) {
  if (const Edificio* e = g.GetEdificio(descripcion::SlotDeSelector(indice))) return e;
  return g.GetEdificio("Viejo");
}

void Anadir(std::vector<std::string>& memo, const std::vector<std::string>& lineas) {
  memo.insert(memo.end(), lineas.begin(), lineas.end());
}

}  // namespace

void TFDefinicion::DescribirEdificio(const std::string& modo) {
  VentanaPrincipal* v = Form1;
  if (!v) return;
  const std::string textoA = v->Texto("CBEdificioA");
  const std::string textoB = v->Texto("CBEdificioB");
  std::vector<std::string> memoA{"             Edificio " + textoA + " comparado con Edificio " + textoB, ""};
  std::vector<std::string> memoB{"             Edificio " + textoB + " comparado con Edificio " + textoA, ""};
  std::vector<std::string> memoD = v->Elementos("MemoD");
  memoD.push_back("           Edificio");

  const std::string clave = descripcion::ClaveCapitulo(v->Texto("PageControl1"), v->Texto("PageControl9"),
                                                       v->Texto("CBTipoCompa"), v->Texto("CBTipoCompa2"));
  if (!clave.empty() && v->Gestor) {
    const GestorEdifActivo& g = *v->Gestor;
    const Edificio* activo = g.activo;
    const Edificio* a = Seleccionado(g, v->Indice("CBEdificioA"));
    const Edificio* b = Seleccionado(g, v->Indice("CBEdificioB"));
    if (activo && a && b) {
      const descripcion::Lineas l = descripcion::Describir(modo, clave, *a, *b, *activo);
      Anadir(memoA, l.A);
      Anadir(memoB, l.B);
      Anadir(memoD, l.D);
    }
  }
  v->PonerElementos("MemoA", memoA);
  v->PonerElementos("MemoB", memoB);
  v->PonerElementos("MemoD", memoD);
}

std::string TFDefinicion::NombreOpcionHueco(int codigo, int indice, const std::string& lista) {
  return descripcion::NombreOpcionHueco(codigo, indice, lista);
}
