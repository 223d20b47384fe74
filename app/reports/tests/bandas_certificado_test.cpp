// The certificate prints every figure beside a letter inside that letter's
// band: its four scales (total CO2, total non-renewable primary energy, the
// heating and cooling demands) beside their figures and arrows, each
// improvement page's four beside the measure's figures and letters, and the
// partial indicators beside the bands the results window writes for them.
// The scales are the program's: every climate zone of its zone list on each
// dwelling table (a single-family house, a block), new and existing, read
// from the program folder's tables; and the tertiary scales of references
// from 0,0025 (the smallest whose largest limit prints above 0,00) to 10^4.
// The figures are those each scale gives its letters hardest (the results
// window's test kit, bandas_prueba::Sondas), set on the block as a run
// leaves it, each with the rating's letter; no simulation.

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/reports/certificado/variables_interno.h"
#include "app/reports/tests/impresion_prueba.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/tests/bandas_prueba.h"

namespace impresion::prueba {
namespace {

using B = BaseCalculo;
using reglas_resultados::Limites;

using bandas_prueba::Figura;
using bandas_prueba::Indicador;
using bandas_prueba::LimitesDe;
const std::array<Indicador, 12>& kIndicadores = bandas_prueba::Indicadores();

// The certificate's printed scales: the indicator, the figure and the
// arrow beside them, the names of the band texts A .. G.
struct EscalaImpresa {
  int indicador;
  const char* cifra;
  const char* flecha;
  std::array<const char*, 7> bandas;
};
const EscalaImpresa kCertificado[4] = {
    {0, "EMI_GL_CO2", "IMG_GLOBAL_CO2.bmp",
     {"LIMACO2", "MINBCO2", "MINCCO2", "MINDCO2", "MINECO2", "MINFCO2", "MINGCO2"}},
    {9, "PRIM_GL", "IMG_PRIM_GL.bmp", {"LIMAEPNR", "MINBEPNR", "MINCEPNR", "MINDEPNR", "MINEEPNR", "MINFEPNR", "MINGEPNR"}},
    {1, "DEM_GL_CAL", "IMG_DEM_GL_CAL.bmp",
     {"LIM_A_P3", "MIN_B_P3", "MIN_C_P3", "MIN_D_P3", "MIN_E_P3", "MIN_F_P3", "MIN_G_P3"}},
    {2, "DEM_GL_REF", "IMG_DEM_GL_REF.bmp",
     {"LIM_A_P4", "MIN_B_P4", "MIN_C_P4", "MIN_D_P4", "MIN_E_P4", "MIN_F_P4", "MIN_G_P4"}}};
// An improvement page's: the figure and the letter beside them.
const EscalaImpresa kPagina[4] = {
    {9, "PRIT", "PRITW", {"LIM_A_M1", "MIN_B_M1", "MIN_C_M1", "MIN_D_M1", "MIN_E_M1", "MIN_F_M1", "MIN_G_M1"}},
    {0, "CO2T", "CO2TW", {"LIM_A_M2", "MIN_B_M2", "MIN_C_M2", "MIN_D_M2", "MIN_E_M2", "MIN_F_M2", "MIN_G_M2"}},
    {1, "DEMC", "DEMCW", {"LIM_A_M3", "MIN_B_M3", "MIN_C_M3", "MIN_D_M3", "MIN_E_M3", "MIN_F_M3", "MIN_G_M3"}},
    {2, "DEMR", "DEMRW", {"LIM_A_M4", "MIN_B_M4", "MIN_C_M4", "MIN_D_M4", "MIN_E_M4", "MIN_F_M4", "MIN_G_M4"}}};
// The partial indicators, whose bands the results window prints: the
// figure and the letter beside it, on the certificate and on a page.
struct Parcial {
  int indicador;
  const char *cifra, *letra, *cifraPagina, *letraPagina;
  reglas_resultados::EscalaCalificacion escala;
  bool emisiones;
};
using reglas_resultados::EscalaCalificacion;
const Parcial kParciales[8] = {
    {3, "EMI_CAL_CO2", "W_EMI_CAL_CO2", "CO2C", "CO2CW", EscalaCalificacion::Calefaccion, true},
    {4, "EMI_REF_CO2", "W__EMI_REF_CO2", "CO2R", "CO2RW", EscalaCalificacion::Refrigeracion, true},
    {5, "EMI_ACS_CO2", "W__EMI_ACS_CO2", "CO2ACS", "CO2ACSW", EscalaCalificacion::ACS, true},
    {6, "PRIM_CAL", "W_PRIM_CAL", "PRIC", "PRICW", EscalaCalificacion::Calefaccion, false},
    {7, "PRIM_REF", "W_PRIM_REF", "PRIR", "PRIRW", EscalaCalificacion::Refrigeracion, false},
    {8, "PRIM_ACS", "W__PRIM_ACS", "PRIACS", "PRIACSW", EscalaCalificacion::ACS, false},
    {10, "EMI_ILU_CO2", "W__EMI_ILU_CO2", "CO2ILU", "CO2ILUW", EscalaCalificacion::Iluminacion, true},
    {11, "PRIM_ILU", "W_ILU_REF", "PRIILU", "PRIILUW", EscalaCalificacion::Iluminacion, false}};

std::map<std::string, std::string> Mapa(const std::vector<VBLE>& lista) {
  std::map<std::string, std::string> m;
  for (const VBLE& v : lista) m.emplace(v.Nombre, v.Valor);
  return m;
}

// The letter an arrow picture names ("Casa_imagenes/flechaC.bmp"), or the
// text itself.
std::string LetraDe(const std::string& v) {
  const std::size_t f = v.rfind("flecha");
  return f != std::string::npos && f + 7 <= v.size() ? v.substr(f + 6, 1) : v;
}

class BandasQueSeDistinguen : public Impresion {
 protected:
  void SetUp() override {
    Impresion::SetUp();
    if (HasFatalFailure()) return;
    const fs::path tabla = fs::path(PV_BIN_DIR) / "database" / "Localidades.xml";
    ASSERT_TRUE(fs::exists(tabla)) << "Faltan las tablas de datos en " << PV_BIN_DIR;
    fs::copy_file(tabla, programa / "database" / "Localidades.xml", fs::copy_options::overwrite_existing);
  }

  variables::Entradas In() {
    return variables::Entradas{E(), Zona(), *E().GetCalculo(), E().GetDatosGenerales(), E().GetVentilacion(),
                               E().GetLocalizacion(), Bloque(), E().GetEstudioModificaciones(), std::nullopt};
  }

  // The figure `cifra` beside `letra` on a band text of `bandas` (A .. G).
  void Comprobar(const std::string& donde, const std::string& cifra, const std::string& letra,
                 const std::array<std::string, 7>& bandas, float valor) {
    const std::size_t k = std::string("ABCDEFG").find(letra);
    if (letra.size() != 1 || k == std::string::npos) return;  // no letter: no band to read it in
    ++leidas;
    const auto banda = bandas_prueba::LeerBanda(bandas[k]);
    if (!banda || !banda->Contiene(cifra))
      fuera.push_back(donde + ": " + letra + " " + cifra + " fuera de «" + bandas[k] + "»");
    else if (bandas_prueba::Decimales(cifra) < 2 || !bandas_prueba::EsLaCifra(cifra, valor))
      fuera.push_back(donde + ": " + cifra + " no es " + std::to_string(valor));
  }

  // Every round of figures on the scales the block holds now, `donde` the
  // scales' source: the certificate's figures and one improvement page per
  // round.
  void Leer(const std::string& donde) {
    const std::string estado = E().GetDatosGenerales().ModoTrabajo;
    std::array<std::vector<float>, 12> sondas;
    std::size_t rondas = 0;
    for (std::size_t i = 0; i < 12; ++i) {
      const Limites L = LimitesDe(Bloque(), static_cast<int>(i));
      const bool calefaccion = i == 1 || i == 3 || i == 6;
      const int escritos = reglas_resultados::LimitesEscritos(L, estado, calefaccion);
      sondas[i] = bandas_prueba::Sondas(L, reglas_resultados::DecimalesBandas(L, i >= 10 ? 2 : 1, escritos));
      rondas = std::max(rondas, sondas[i].size());
    }
    // The study: one measure per round, current, its figures the round's.
    EstudioModificaciones estudio = E().GetEstudioModificaciones();
    for (std::size_t ronda = 0; ronda < rondas; ++ronda) {
      const std::size_t caso = ronda + 2;
      estudio.Seleccionada()[caso] = 1.0f;
      for (std::size_t i = 0; i < 12; ++i)
        estudio.Reales(kIndicadores[i].bloqueEstudio)[caso] = sondas[i][ronda % sondas[i].size()];
    }
    E().SetEstudioModificaciones(estudio);
    E().SellarCasoEstudio(1);
    for (std::size_t ronda = 0; ronda < rondas; ++ronda) E().SellarCasoEstudio(static_cast<int>(ronda + 2));

    for (std::size_t ronda = 0; ronda < rondas; ++ronda) {
      B& b = Bloque();
      for (std::size_t i = 0; i < 12; ++i) Figura(b, kIndicadores[i]) = sondas[i][ronda % sondas[i].size()];
      for (const Indicador& i : kIndicadores)
        if (i.letra != nullptr) b.*i.letra = FunBas->ClaseEnergetica(i.nombre, Figura(b, i));
      const variables::Entradas in = In();
      std::vector<VBLE> lista;
      variables::Calificacion(in, lista);
      variables::EscalasCertificado(in, lista);
      VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
      modelo.NombreDocumento(tmp / "documentos" / "Casa.html");
      variables::FlechasDocumento(in, modelo);
      std::map<std::string, std::string> v = Mapa(lista);
      for (const auto& [n, x] : Mapa(modelo.ListaVariables)) v.emplace(n, x);
      for (const EscalaImpresa& e : kCertificado) {
        std::array<std::string, 7> bandas;
        for (std::size_t k = 0; k < 7; ++k) bandas[k] = v.at(e.bandas[k]);
        Comprobar(donde + ", certificado, " + e.cifra, v.at(e.cifra), LetraDe(v.at(e.flecha)), bandas,
                  Figura(b, kIndicadores[e.indicador]));
      }
      // The partial indicators against the bands of the window's scale.
      for (const Parcial& p : kParciales) {
        if (v.count(p.cifra) == 0) continue;  // lighting, of a tertiary building only
        const reglas_resultados::FiguraEscala f =
            reglas_resultados::FiguraDeEscala(p.escala, p.emisiones, b, in.Referencia(), in.Terciario(), estado);
        const Limites L = LimitesDe(b, p.indicador);
        const auto textos =
            reglas_resultados::TextosBandas(L, estado, f.decimales, p.escala == EscalaCalificacion::Calefaccion);
        std::array<std::string, 7> bandas;
        for (std::size_t k = 0; k < 7; ++k) bandas[k] = textos[k].value_or("");
        Comprobar(donde + ", certificado, " + p.cifra, v.at(p.cifra), v.at(p.letra), bandas,
                  Figura(b, kIndicadores[p.indicador]));
      }
    }

    // The improvement pages, each on the building's scales.
    VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
    modelo.NombreDocumento(tmp / "documentos" / "Casa.html");
    const variables::Entradas in = In();
    variables::Mejoras(in, modelo);
    EXPECT_EQ(modelo.ListaMejoras.size(), rondas) << donde;
    for (std::size_t ronda = 0; ronda < modelo.ListaMejoras.size(); ++ronda) {
      const std::map<std::string, std::string> v = Mapa(modelo.ListaMejoras[ronda].Variables);
      const std::string pagina = donde + ", mejora " + std::to_string(ronda + 2);
      for (const EscalaImpresa& e : kPagina) {
        std::array<std::string, 7> bandas;
        for (std::size_t k = 0; k < 7; ++k) bandas[k] = v.at(e.bandas[k]);
        Comprobar(pagina + ", " + e.cifra, v.at(e.cifra), v.at(e.flecha), bandas,
                  sondas[static_cast<std::size_t>(e.indicador)][ronda % sondas[static_cast<std::size_t>(e.indicador)].size()]);
      }
      for (const Parcial& p : kParciales) {
        if (v.count(p.cifraPagina) == 0 || v.count(p.letraPagina) == 0) continue;
        const auto i = static_cast<std::size_t>(p.indicador);
        const Limites L = LimitesDe(Bloque(), p.indicador);
        const reglas_resultados::CifraEnBanda c =
            reglas_resultados::EscalasEdificio(Bloque(), estado).Cifra(p.indicador, sondas[i][ronda % sondas[i].size()],
                                                                     v.at(p.letraPagina));
        const auto textos =
            reglas_resultados::TextosBandas(L, estado, c.decimalesBandas, p.escala == EscalaCalificacion::Calefaccion);
        std::array<std::string, 7> bandas;
        for (std::size_t k = 0; k < 7; ++k) bandas[k] = textos[k].value_or("");
        Comprobar(pagina + ", " + p.cifraPagina, v.at(p.cifraPagina), v.at(p.letraPagina), bandas,
                  sondas[i][ronda % sondas[i].size()]);
      }
    }
    // The next source starts from no study.
    E().SetEstudioModificaciones(EstudioModificaciones{});
  }

  int leidas = 0;
  std::vector<std::string> fuera;
};

TEST_F(BandasQueSeDistinguen, CadaCifraDelCertificadoEnLaBandaDeSuLetra) {
  const std::vector<std::string>& zonas = rangos::OpcionDeHoja("ZonaClimatica")->lista;
  ASSERT_GE(zonas.size(), 32u);
  int fuentes = 0;
  for (const char* modo : {"Nuevo", "Existente"}) {
    // The dwellings' tables: a single-family house and a block, each zone.
    for (int perfil : {0, 1}) {
      ResidencialExistente();
      Datos([&](DatosGenerales& d) {
        d.PerfilUso = perfil;
        d.ModoTrabajo = modo;
      });
      for (const std::string& zona : zonas) {
        Zona(zona, zona.back() == 'c' ? "Santa Cruz de Tenerife" : "Madrid");
        E().GetCalculo()->LeerEscalaCalificacion();
        Leer(std::string(modo) + ", perfil " + std::to_string(perfil) + ", " + zona);
        ++fuentes;
      }
    }
    // The tertiary scales: every reference figure r, the total's the sum of
    // the four services' (4 r).
    TerciarioNuevo();
    Datos([&](DatosGenerales& d) { d.ModoTrabajo = modo; });
    for (double r = 0.0025; r < 1e4; r *= 1.37) {
      B& b = Bloque();
      for (float B::*ref : {&B::RefEdificioEmisionesCalefaccion, &B::RefEdificioEmisionesRefrigeracion,
                            &B::RefEdificioEmisionesACS, &B::RefEdificioEmisionesIluminacion,
                            &B::RefEdificioDemandaCalefaccion, &B::RefEdificioDemandaRefrigeracion,
                            &B::RefEdificioEPriNoRCalefaccion, &B::RefEdificioEPriNoRRefrigeracion,
                            &B::RefEdificioEPriNoRACS, &B::RefEdificioEPriNoRTotales,
                            &B::RefEdificioEPriNoRIluminacion})
        b.*ref = static_cast<float>(r);
      E().GetCalculo()->LeerEscalaCalificacion();
      Leer(std::string(modo) + ", terciario, referencia " + std::to_string(r));
      ++fuentes;
    }
  }
  std::cout << "[ bandas   ] certificado: " << fuentes << " juegos de escalas, " << leidas
            << " cifras leídas junto a su letra, " << fuera.size() << " fuera\n";
  EXPECT_GT(leidas, 20000);
  EXPECT_TRUE(fuera.empty()) << fuera.size() << " de " << leidas << " fuera de su banda; las primeras:\n" << [&] {
    std::string t;
    for (std::size_t k = 0; k < std::min<std::size_t>(fuera.size(), 20); ++k) t += fuera[k] + "\n";
    return t;
  }();
}

}  // namespace
}  // namespace impresion::prueba
