// Chapters "Condiciones exteriores", "Datos globales" and "Sombras Entorno".

#include "app/engine/resultados/demanda_acs.h"
#include "app/reports/descripcion/capitulos.h"

#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"

namespace descripcion {

namespace {

std::string Verano(const Localizacion& l) {
  return Cifra(static_cast<float>(l.mesmin), 0) + "  a  " + Cifra(static_cast<float>(l.mesmax), 0);
}

std::string TipoEdificio(int perfilUso) {
  switch (perfilUso) {
    case 0:
      return "Vivienda unifamiliar";
    case 1:
      return "Edificio en bloque";
    case 2:
      return "Vivienda dentro de un bloque";
    default:
      return perfilUso >= 3 ? "Edificio terciario" : "";
  }
}

// A chapter with the plain protocol: its heading into D, then its lines.
struct Capitulo {
  explicit Capitulo(const std::string& titulo) : bloque(e, titulo) { e.LineaD(titulo); }
  Escritor e;
  Bloque bloque;
};

}  // namespace

Lineas CapituloCondicionesExteriores(const Entrada& en) {
  Capitulo c("Condiciones Exteriores : ");
  Bloque& b = c.bloque;
  const Localizacion &a = en.A.localizacion, &bb = en.B.localizacion, &d = en.D.localizacion;
  b.Texto("        Código postal", en.A.general.CodigoPostal, en.B.general.CodigoPostal, en.D.general.CodigoPostal, "");
  b.Texto("        Provincia", a.Provincia, bb.Provincia, d.Provincia, "");
  b.Texto("        Ciudad", a.Municipio, bb.Municipio, d.Municipio, "");
  b.Numero("        Latitud", a.latitud, bb.latitud, d.latitud, " º", 2, "");
  b.Numero("        a.s.n.m", static_cast<float>(a.asnm), static_cast<float>(bb.asnm), static_cast<float>(d.asnm), " m",
           0, "");
  // The pressure as the title page shows it.
  auto pt = [](const Localizacion& l) { return static_cast<float>(basicas::PresionTotalMostrada(l.Pt, l.asnm)); };
  b.Numero("        Pt", pt(a), pt(bb), pt(d), " Pa", 0, "");
  b.Texto("        Zona climática temperatura", a.ZonaClimatica, bb.ZonaClimatica, d.ZonaClimatica, "");
  b.Texto("        Zona climática radiación", a.zona_radiante, bb.zona_radiante, d.zona_radiante, "");
  b.Texto("        El verano se considera entre los meses (inclusive)", Verano(a), Verano(bb), Verano(d), "");
  return c.e.lineas;
}

Lineas CapituloDatosGlobales(const Entrada& en) {
  Capitulo c("Datos Globales : ");
  Bloque& b = c.bloque;
  const DatosGenerales &a = en.A.general, &bb = en.B.general, &d = en.D.general;
  b.Texto("        Tipo Edificio", TipoEdificio(a.PerfilUso), TipoEdificio(bb.PerfilUso), TipoEdificio(d.PerfilUso),
          "");
  b.Texto("        Equipos por defecto", a.Equipos_Defecto, bb.Equipos_Defecto, d.Equipos_Defecto, "");
  b.Numero("        Volumen Total", en.A.zona.Volumen_total_m3, en.B.zona.Volumen_total_m3, en.D.zona.Volumen_total_m3,
           " m3", 0, "");
  b.Numero("        Suelo Habitable", en.A.zona.Suelo_habitable_m2, en.B.zona.Suelo_habitable_m2,
           en.D.zona.Suelo_habitable_m2, " m2", 0, "");
  // The daily figure each building is rated on.
  b.Numero("        Consumo diario ACS", resultados::LitrosACSDiaUsados(en.A.edificio),
           resultados::LitrosACSDiaUsados(en.B.edificio), resultados::LitrosACSDiaUsados(en.D.edificio), " litros/día",
           0, "");
  b.Numero("        Nº renovaciones/h ventilación", en.A.ventilacion.nrenovventilacion,
           en.B.ventilacion.nrenovventilacion, en.D.ventilacion.nrenovventilacion,
           basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, " renv/h"), 2, "");
  return c.e.lineas;
}

Lineas CapituloSombrasEntorno(const Entrada& en) {
  static constexpr const char* kEtiquetas[ObstaculosRemotos::NumValores] = {
      "        Altura obstáculo Oeste",    "        Distancia obstáculo Oeste",
      "        Altura obstáculo Suroeste", "        Distancia obstáculo Suroeste",
      "        Altura obstáculo Sur",      "        Distancia obstáculo Sur",
      "        Altura obstáculo Sureste",  "        Distancia obstáculo Sureste",
      "        Altura obstáculo Este",     "        Distancia obstáculo Este"};
  Capitulo c("Sombras Entorno : ");
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i)
    c.bloque.Numero(kEtiquetas[i], en.A.obstaculos[i], en.B.obstaculos[i], en.D.obstaculos[i], " m", 2, "");
  return c.e.lineas;
}

}  // namespace descripcion
