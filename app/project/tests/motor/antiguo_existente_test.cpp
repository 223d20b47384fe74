// An existing building of an earlier XML version that gives no certificate
// type of its own (work mode «Existente», objective «Certificacion», no kind
// of works): read with the type of its mode, named once, it certifies, and
// its first save reopens with the same type, mode and letters, opened as
// the project or brought in with "Añadir".

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"

namespace {

namespace fs = std::filesystem;

// The road's block of dwellings (current format, «Existente») written as
// a file of `version` writes it: the work mode in place of the certificate
// type, the use and postal code under their names of then, the simulation
// kind among the use data and the place in its own section, no kind of
// works.
std::string BloqueDeVersion(const std::string& version) {
  std::string t = prueba::Leer(prueba::RaizFuentes() / "app/tests/recorrido/fixtures/bloque_viviendas.xml");
  const auto cambiar = [&t](const std::string& de, const std::string& a) {
    const std::size_t p = t.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) t.replace(p, de.size(), a);
  };
  // The value of a leaf of the general data, taken out of them.
  const auto sacar = [&t](const std::string& hoja) {
    const std::regex r("\\s*<" + hoja + " name=\"([^\"]*)\"/>");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(t, m, r)) << hoja;
    const std::string v = m[1].str();
    t = std::regex_replace(t, r, "", std::regex_constants::format_first_only);
    return v;
  };
  const auto hoja = [](const std::string& h, const std::string& v) { return "<" + h + " name=\"" + v + "\"/>"; };
  cambiar("<Version name=\"VORDA 2026.09.30\"/>", hoja("Version", version));
  cambiar("<TipoCertificado name=\"Existente\"/>", hoja("Modo_trabajo", "Existente"));
  cambiar("<PerfilUso name=", "<Tipologia_edificio name=");
  cambiar("<CodigoPostal name=", "<Edificio_CP name=");
  sacar("Reforma");
  const std::string simulacion = sacar("Tiposimulacion");
  sacar("mesmin");
  sacar("mesmax");
  std::string geograficos = "<Datos_Geograficos>";
  for (auto [de, a] : {std::pair{"Provincia", "Provincia"}, std::pair{"Municipio", "Ciudad"}, std::pair{"asnm", "asnm"},
                       std::pair{"Pt", "Pt"}, std::pair{"ZonaClimatica", "zona_temperatura"},
                       std::pair{"zona_radiante", "zona_radiante"}, std::pair{"latitud", "latitud"},
                       std::pair{"Cambio_zona_temperatura", "Cambio_zona_temperatura"}})
    geograficos += hoja(a, sacar(de));
  geograficos += "</Datos_Geograficos>";
  cambiar("<Datos_Uso>", "<Datos_Uso>" + hoja("Tiposimulacion", simulacion));
  cambiar("</Datos_Uso>", "</Datos_Uso>" + geograficos);
  return t;
}

class AntiguoExistente : public prueba::ProyectosEnCarpeta {
 protected:
  // Opened in mode `modo`: the lines of its message, all of them.
  std::vector<std::string> AbrirEn(const fs::path& f, const std::string& modo) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(f.string(), modo);
    EXPECT_TRUE(abrir.Abierto()) << ::testing::PrintToString(host.Textos());
    return abrir.Anotados();
  }

  // Every building certified: the letters of `nombre` (none when it is not).
  std::vector<std::string> Letras(const std::string& nombre) {
    host.Limpiar();
    Certificacion c;
    if (c.CertificarVariantes() != Certificacion::Resultado::Completa) {
      ADD_FAILURE() << "no se certifica: " << ::testing::PrintToString(host.Textos());
      return {};
    }
    const BaseCalculo& b = Gestor().GetEdificio(nombre)->GetCalculo()->Base();
    return {b.LetraEPriNoRTotales,         b.LetraEPriNoRCalefaccion, b.LetraEPriNoRRefrigeracion,
            b.LetraEPriNoRACS,             b.LetraEmisionesTotales,   b.LetraEmisionesCalefaccion,
            b.LetraEmisionesRefrigeracion, b.LetraEmisionesACS,       b.LetraDemandaCalefaccion,
            b.LetraDemandaRefrigeracion};
  }
};

TEST_F(AntiguoExistente, CertificaComoExistenteYReabreConSusLetras) {
  const fs::path actual = Carpeta() / "proyectos" / "bloque_actual.xml";
  fs::copy_file(prueba::RaizFuentes() / "app/tests/recorrido/fixtures/bloque_viviendas.xml", actual,
                fs::copy_options::overwrite_existing);
  for (const char* version : {"VORDAPLUS v4.2", "VORDAPLUS v5.08", "VORDAPLUS v6.1"})
    for (const char* modo : {"Nuevo", "Anadir"}) {
      SCOPED_TRACE(std::string(version) + ", " + modo);
      const fs::path antiguo = Carpeta() / "proyectos" / "bloque_antiguo.xml";
      prueba::Escribir(antiguo, BloqueDeVersion(version));
      const bool anadido = std::string(modo) == "Anadir";
      if (anadido) AbrirEn(actual, "Nuevo");
      const std::vector<std::string> lineas = AbrirEn(antiguo, modo);
      const std::string nombre = anadido ? "Mejora_1" : "Viejo";
      const Edificio& e = *Gestor().GetEdificio(nombre);
      // Its mode's type, named once, before any other line.
      EXPECT_EQ(e.GetDatosGenerales().ModoTrabajo, "Existente");
      EXPECT_EQ(e.GetDatosGenerales().TipoCertificado, "Existente");
      int nombrada = 0;
      for (const std::string& l : lineas)
        if (l.find("Modo_trabajo: el edificio existente no dice qué certificado es") != std::string::npos) ++nombrada;
      EXPECT_EQ(nombrada, 1) << ::testing::PrintToString(lineas);
      EXPECT_NE(lineas.empty() ? std::string::npos : lineas.front().find("Modo_trabajo"), std::string::npos);
      const std::vector<std::string> primeras = Letras(nombre);
      ASSERT_FALSE(primeras.empty());
      // Saved and reopened: the same type, mode and letters, nothing said of
      // the type again.
      const fs::path hoy = Carpeta() / "proyectos" / "bloque_hoy.xml";
      host.Limpiar();
      ASSERT_TRUE(TGuardar().GuardarProyectoXML(hoy.string()));
      for (const std::string& l : AbrirEn(hoy, "Nuevo")) EXPECT_EQ(l.find("Modo_trabajo"), std::string::npos) << l;
      const Edificio& r = *Gestor().GetEdificio(nombre);
      EXPECT_EQ(r.GetDatosGenerales().ModoTrabajo, "Existente");
      EXPECT_EQ(r.GetDatosGenerales().TipoCertificado, "Existente");
      EXPECT_EQ(r.Anadido(), anadido);
      EXPECT_EQ(Letras(nombre), primeras);
    }
}

}  // namespace
