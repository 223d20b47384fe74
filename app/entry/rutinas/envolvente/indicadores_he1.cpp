#include "app/entry/rutinas/envolvente/indicadores_he1.h"

#include <cmath>

#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

namespace {

using rtl::ComoSeMuestra;

float USlot(const Edificio& e, const std::string& clave) {
  const composicion* c = e.GetComposicion(FunBas->IndiceTipoElemento(clave));
  return c != nullptr ? ComoSeMuestra(c->U, 2) : 0.0f;
}

// Exceeds its limit, both taken as shown (two decimals).
bool Excede(float valor, float limite) { return ComoSeMuestra(valor, 2) > ComoSeMuestra(limite, 2); }

}  // namespace

std::string TextoIndicadorHE1(const std::optional<float>& v) {
  if (!v || !std::isfinite(*v)) return "-";
  return rtl::NumeroATextoComa(*v, 2);
}

UOpacosHE1 UOpacosComoSeMuestran(const Edificio& e) {
  UOpacosHE1 u;
  for (std::size_t k = 0; k < 5; ++k) u.MuroExt[k] = USlot(e, "MuroExt" + std::to_string(k + 1));
  for (std::size_t k = 0; k < 2; ++k) u.SueloExt[k] = USlot(e, "SueloExt" + std::to_string(k + 1));
  for (std::size_t k = 0; k < 3; ++k) {
    u.TechoInc[k] = USlot(e, "TechoInc" + std::to_string(k + 1));
    u.TechoExt[k] = USlot(e, "TechoExt" + std::to_string(k + 1));
  }
  const Construccion& c = e.GetConstruccion();
  for (std::size_t k = 0; k < 2; ++k) {
    const float uTerreno = FunBas->CalcularUMuroTerreno(USlot(e, "MuroTerr" + std::to_string(k + 1)),
                                                        ComoSeMuestra(c.Profundidad_muro_enterrado_m[k], 1));
    u.MuroTerr[k] = ComoSeMuestra(uTerreno, 2);
  }
  const Recinto* z = e.NumRecintos() > 0 ? e.GetRecinto(0) : nullptr;
  for (std::size_t k = 0; k < 3; ++k) {
    const float area = z != nullptr ? z->Suelo_al_terreno_m2[k] : 0.0f;
    const float perimetro = z != nullptr ? z->Perimetro_Ext_Suelo_Terreno_m[k] : 0.0f;
    const float uSolera = FunBas->CalcularUSolera(
        USlot(e, "SueloTerr" + std::to_string(k + 1)), ComoSeMuestra(area, 1), ComoSeMuestra(perimetro, 1),
        ComoSeMuestra(c.Profundidad_suelo_enterrado_m[k], 1), c.Tipo_aislamiento_suelo[k],
        ComoSeMuestra(c.D_Longitud_aislamiento_m[k], 1), ComoSeMuestra(c.Ra_Resitencia_aislante_m2K_W[k], 2));
    u.SueloTerr[k] = ComoSeMuestra(uSolera, 2);
  }
  return u;
}

IndicadoresHE1 IndicadoresHE1De(const Edificio& e, int grupo, const LecturaTablasHE1& lectura) {
  IndicadoresHE1 r;
  const DatosGenerales d = e.GetDatosGenerales();
  r.teorico = d.Tipon50 == "Teorico";
  r.qmax = TextoIndicadorHE1(kQsolJulioMaximo);
  if (!r.teorico) r.n50 = d.Valorn50;
  if (lectura.error) {
    r.error = lectura.error;
    for (std::string* s : {&r.Compacidad, &r.K, &r.Klim, &r.qsoljul, &r.qGrupoTexto, &r.n50Limite}) *s = "-";
    r.n50Texto = TextoIndicadorHE1(r.n50);
    return r;
  }
  const TablasHE1& t = lectura.tablas;
  OpcionesLimitesHE1 opciones;
  opciones.compacidadConVolumenNulo = true;
  r.limites = CalcularLimitesHE1(e, UOpacosComoSeMuestran(e), PermeabilidadOpacosHE1(d), t, opciones);
  const ResultadoLimitesHE1& l = r.limites;
  r.faltas = t.faltas;
  r.faltas.insert(r.faltas.end(), l.faltas.begin(), l.faltas.end());

  if (r.teorico) r.n50 = l.n50;
  const bool radiacion = [&] {
    for (const auto& h : t.HsolJulio)
      if (!h) return false;
    return true;
  }();
  const bool ganancias = radiacion && l.faltas.empty();
  if (ganancias && grupo >= 1 && grupo <= static_cast<int>(l.Qgrupos.size()) && l.Ahabitable > 0.0f) {
    const float q = l.Qgrupos[static_cast<std::size_t>(grupo - 1)] / l.Ahabitable;
    if (std::isfinite(q)) r.qGrupo = q;
  }

  r.Compacidad = TextoIndicadorHE1(l.C);
  r.K = TextoIndicadorHE1(l.K);
  r.Klim = TextoIndicadorHE1(l.Klim);
  r.qsoljul = TextoIndicadorHE1(l.qsolA);
  r.qGrupoTexto = TextoIndicadorHE1(r.qGrupo);
  r.n50Texto = TextoIndicadorHE1(r.n50);
  r.n50Limite = TextoIndicadorHE1(l.n50Limite);

  if (t.K1 && t.K4) r.falloK = !(l.K && l.Klim) || Excede(*l.K, *l.Klim);
  if (ganancias) r.falloQ = !l.qsolA || Excede(*l.qsolA, kQsolJulioMaximo);
  if (t.VA2 && t.VA4) r.falloN50 = !(r.n50 && std::isfinite(*r.n50) && l.n50Limite) || Excede(*r.n50, *l.n50Limite);
  return r;
}

IndicadoresHE1 CalcularIndicadoresHE1(Edificio& e, int grupo) {
  FunBas->EstimarPuentesTermicos(e);
  const DatosGenerales d = e.GetDatosGenerales();
  const LecturaTablasHE1 t = LeerTablasHE1(e.GetLocalizacion().ZonaClimatica, EsReformaHE1(d));
  return IndicadoresHE1De(e, grupo, t);
}
