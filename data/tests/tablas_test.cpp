// The shipped tables, each opened through the system's XML library as the
// program opens it and checked against its sources.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/xml/xml.h"
#include "data/tools/coeftransf/conduccion.h"
#include "data/tools/comun/comun.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

fs::path Tabla(const std::string& nombre) { return fs::path(PV_BIN_DIR) / "database" / nombre; }
fs::path Fuente(const std::string& carpeta) { return fs::path(PV_SOURCE_DIR) / "data/tools" / carpeta / "inputs"; }

XMLNode Abrir(const std::string& nombre, const char* raiz) {
  XMLResults r;
  XMLNode n = XMLNode::openFileHelper(Tabla(nombre), raiz, &r);
  EXPECT_FALSE(n.isEmpty()) << XMLNode::openFileErrorText(Tabla(nombre).string(), raiz, r);
  return n;
}

std::string Texto(const char* s) { return s ? std::string(s) : std::string(); }

// The table value as a number; the tables use a decimal point.
double Num(const XMLNode& n, const char* atributo) {
  const char* v = n.getAttribute(atributo);
  EXPECT_NE(v, nullptr) << "falta " << atributo;
  if (!v) return NAN;
  auto x = rtl::ParseNumber(v);
  EXPECT_TRUE(x.has_value()) << atributo << "=\"" << v << "\" no es un número";
  return x.value_or(NAN);
}

double NumTexto(const XMLNode& n) {
  auto x = rtl::ParseNumber(Texto(n.getText()));
  EXPECT_TRUE(x.has_value()) << Texto(n.getName());
  return x.value_or(NAN);
}

std::string Zona(const std::string& zl, const std::string& zn, const std::string& provincia) {
  static const std::set<std::string> islas = {"Santa Cruz de Tenerife", "Las Palmas", "Illes Balears", "Ceuta",
                                               "Melilla"};
  return zl + zn + (islas.count(provincia) ? "c" : "");
}

}  // namespace

// ------------------------------------------------------------ conversion factors

TEST(Tablas, FactoresDeConversion) {
  XMLNode raiz = Abrir("FactoresConversion.xml", "FACTORES_CONVERSION");
  ASSERT_EQ(raiz.nChildNode(), 13);
  struct Fila { int fila; double co2, epr, epnor, eptotal; };
  // RITE recognised document (2014): peninsular and Canary electricity, natural
  // gas; solar thermal by the renewable convention.
  for (Fila f : {Fila{1, 0.331, 0.414, 1.954, 2.368}, Fila{4, 0.776, 0.070, 2.924, 2.994},
                 Fila{8, 0.252, 0.005, 1.190, 1.195}, Fila{12, 0.0, 1.0, 0.0, 1.0}}) {
    XMLNode n = raiz.getChildNode(f.fila);
    SCOPED_TRACE(f.fila);
    EXPECT_DOUBLE_EQ(Num(n, "CO2"), f.co2);
    EXPECT_DOUBLE_EQ(Num(n, "EPR"), f.epr);
    EXPECT_DOUBLE_EQ(Num(n, "EPNoR"), f.epnor);
    EXPECT_DOUBLE_EQ(Num(n, "EPTotal"), f.eptotal);
  }
  for (int i = 0; i < 13; ++i) {
    XMLNode n = raiz.getChildNode(i);
    EXPECT_NEAR(Num(n, "EPTotal"), Num(n, "EPR") + Num(n, "EPNoR"), 0.0015) << "fila " << i;
    EXPECT_GE(Num(n, "CO2"), 0.0);
  }
  EXPECT_EQ(Texto(raiz.getChildNode(6).getAttribute("Vector")), "Gasoleo_C");
}

TEST(Tablas, InstalacionesPorDefecto) {
  XMLNode raiz = Abrir("Defecto.xml", "DEFECTO");
  XMLNode d = raiz.getChildNode("DEFECTO");
  ASSERT_FALSE(d.isEmpty());
  // Residential set: the HE0 reference systems (natural gas 0.92, cooling EER
  // 2.60 after the engine's factor 0.7).
  EXPECT_DOUBLE_EQ(Num(d, "RENDCALER"), 0.92);
  EXPECT_DOUBLE_EQ(Num(d, "RENDACSR"), 0.92);
  EXPECT_NEAR(Num(d, "RENDREFRIR") * 0.7, 2.60, 0.001);
  EXPECT_NEAR(Num(d, "RENDREFRIT") * 0.7, 1.70, 0.001);
  const std::set<std::string> vectores = {"Electricidad", "GasNatural", "Gasoleo_C", "GLP", "Carbon",
                                          "Biomasa_Pellet", "Biomasa_Otros"};
  for (const char* k : {"COMBACSR", "COMBCALER", "COMBREFRIR", "COMBACST", "COMBCALET", "COMBREFRIT"})
    EXPECT_TRUE(vectores.count(Texto(d.getAttribute(k)))) << k;
  EXPECT_EQ(Texto(d.getAttribute("COMBCALER")), "GasNatural");
  EXPECT_EQ(Texto(d.getAttribute("combrefrir")), "Electricidad");  // names match without regard to case
}

TEST(Tablas, CertificadorVacio) {
  XMLNode c = Abrir("Certificador.xml", "CERTIFICADOR");
  const std::vector<std::string> hijos = {"Nombre", "Razon_social", "Domicilio", "CIF",     "NIF",
                                          "CP",     "email",        "titulacion", "provincia", "municipio",
                                          "Telefono", "Movil",      "Colegio"};
  ASSERT_EQ(c.nChildNode(), static_cast<int>(hijos.size()));
  for (const auto& h : hijos) {
    XMLNode n = c.getChildNode(h.c_str());
    ASSERT_FALSE(n.isEmpty()) << h;
    ASSERT_NE(n.getAttribute("name"), nullptr) << h;
    EXPECT_EQ(Texto(n.getAttribute("name")), "");
  }
}

// ------------------------------------------------------------ places

TEST(Tablas, CapitalesDeProvincia) {
  XMLNode raiz = Abrir("Capitales.xml", "CAPITALES");
  auto csv = datos::Csv::Leer(Fuente("localizacion") / "capitals.csv");
  ASSERT_EQ(raiz.nChildNode(), 52);
  ASSERT_EQ(csv.Filas(), 52u);
  const char* meses[12] = {"TRENE", "TRFEB", "TRMAR", "TRABR", "TRMAY", "TRJUN",
                           "TRJUL", "TRAGO", "TRSEP", "TROCT", "TRNOV", "TRDIC"};
  const char* col[12] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
  for (int i = 0; i < 52; ++i) {
    XMLNode n = raiz.getChildNode(i);
    SCOPED_TRACE(Texto(n.getAttribute("P")));
    // Names decoded from the references are byte-identical to the compiled list.
    EXPECT_EQ(Texto(n.getAttribute("P")), csv.Valor(i, "province"));
    EXPECT_EQ(Texto(n.getAttribute("C")), csv.Valor(i, "capital"));
    EXPECT_EQ(Texto(n.getAttribute("CA")), csv.Valor(i, "autonomous_community"));
    EXPECT_EQ(Num(n, "Cota"), csv.Numero(i, "altitude_m_HE2019_AnejoG"));
    for (int m = 0; m < 12; ++m)
      EXPECT_EQ(Num(n, meses[m]), csv.Numero(i, std::string("mains_water_T_C_") + col[m])) << meses[m];
    EXPECT_EQ(Num(n, "TMEDENE"), csv.Numero(i, "jan_mean_T_C"));
    EXPECT_EQ(Num(n, "HUMENE"), csv.Numero(i, "jan_mean_RH_pct"));
  }
  // Madrid: 655 m, mains water 8 ºC in January and 20 ºC in July, January 6.2 ºC and 71 %.
  XMLNode madrid = raiz.getChildNodeWithAttribute("Capital", "P", "Madrid");
  EXPECT_EQ(Num(madrid, "Cota"), 655);
  EXPECT_EQ(Num(madrid, "TRENE"), 8);
  EXPECT_EQ(Num(madrid, "TRJUL"), 20);
  EXPECT_EQ(Num(madrid, "TMEDENE"), 6.2);
  EXPECT_EQ(Num(madrid, "HUMENE"), 71);
  EXPECT_EQ(Texto(madrid.getAttribute("CA")), "Comunidad de Madrid");
  XMLNode valencia = raiz.getChildNodeWithAttribute("Capital", "P", "Valencia/Val\xC3\xA8ncia");
  EXPECT_EQ(Texto(valencia.getAttribute("C")), "Valencia");
}

TEST(Tablas, LocalidadesConZonaClimatica) {
  XMLNode raiz = Abrir("ZONACLIMATICATEMPYRAD.xml", "ZONACLIMATICATEMPYRAD");
  XMLNode capitales = Abrir("Capitales.xml", "CAPITALES");
  auto mun = datos::Csv::Leer(Fuente("localizacion") / "municipios.csv");
  auto zonas = datos::Csv::Leer(fs::path(PV_SOURCE_DIR) / "data/tools/clima/inputs/zones.csv");
  std::set<std::string> codigos;
  for (size_t i = 0; i < zonas.Filas(); ++i) codigos.insert(zonas.Valor(i, "zone_code"));

  // Every row: known province, whole altitude, a latitude of Spain, radiation
  // zone I..V, and a zone code the program offers.
  std::set<std::string> provincias;
  for (int i = 0; i < capitales.nChildNode(); ++i) provincias.insert(Texto(capitales.getChildNode(i).getAttribute("P")));
  std::map<std::pair<std::string, std::string>, XMLNode> filas;
  std::vector<std::pair<std::string, std::string>> orden;
  for (int i = 0; i < raiz.nChildNode(); ++i) {
    XMLNode n = raiz.getChildNode(i);
    std::string p = Texto(n.getAttribute("P")), c = Texto(n.getAttribute("C"));
    SCOPED_TRACE(p + " / " + c);
    EXPECT_TRUE(provincias.count(p));
    double a = Num(n, "A");
    EXPECT_EQ(a, std::trunc(a));
    EXPECT_GE(Num(n, "LAT"), 27.5);
    EXPECT_LE(Num(n, "LAT"), 43.8);
    EXPECT_TRUE(std::set<std::string>({"I", "II", "III", "IV", "V"}).count(Texto(n.getAttribute("RAD"))));
    EXPECT_TRUE(codigos.count(Zona(Texto(n.getAttribute("ZL")), Texto(n.getAttribute("ZN")), p)));
    EXPECT_FALSE(filas.count({p, c})) << "fila repetida";
    filas[{p, c}] = n;
    orden.emplace_back(p, c);
  }
  // The 348 places of the old projects' lists, byte for byte and in list order.
  ASSERT_EQ(mun.Filas(), 348u);
  size_t j = 0;
  for (size_t i = 0; i < mun.Filas(); ++i) {
    std::pair<std::string, std::string> clave{mun.Valor(i, "provincia"), mun.Valor(i, "municipio")};
    while (j < orden.size() && orden[j] != clave) ++j;
    ASSERT_LT(j, orden.size()) << clave.first << " / " << clave.second << " falta o está fuera de orden";
  }
  // Every capital, under the spelling of Capitales.xml, with the capital's altitude.
  for (int i = 0; i < capitales.nChildNode(); ++i) {
    XMLNode c = capitales.getChildNode(i);
    auto it = filas.find({Texto(c.getAttribute("P")), Texto(c.getAttribute("C"))});
    ASSERT_NE(it, filas.end()) << Texto(c.getAttribute("C"));
    EXPECT_EQ(Num(it->second, "A"), Num(c, "Cota"));
  }
  struct Caso { const char* p; const char* c; double a; const char* zona; };
  for (Caso k : {Caso{"Madrid", "Madrid", 655, "D3"}, Caso{"\xC3\x81vila", "\xC3\x81vila", 1131, "E1"},
                 Caso{"Granada", "Granada", 683, "C3"}, Caso{"Valencia/Val\xC3\xA8ncia", "Valencia", 13, "B3"},
                 Caso{"Las Palmas", "Palmas de Gran Canaria (Las)", 13, "alfa3c"},
                 Caso{"Las Palmas", "Las Palmas de Gran Canaria", 13, "alfa3c"},
                 Caso{"Illes Balears", "Palma de Mallorca", 15, "B3c"}, Caso{"Ceuta", "Ceuta", 40, "B3c"},
                 Caso{"Madrid", "Otra", 655, "D3"}}) {
    auto it = filas.find({k.p, k.c});
    ASSERT_NE(it, filas.end()) << k.c;
    EXPECT_EQ(Num(it->second, "A"), k.a) << k.c;
    EXPECT_EQ(Zona(Texto(it->second.getAttribute("ZL")), Texto(it->second.getAttribute("ZN")), k.p), k.zona) << k.c;
  }
  EXPECT_EQ(Texto(filas.at({"Madrid", "Madrid"}).getAttribute("RAD")), "IV");
  EXPECT_NEAR(Num(filas.at({"Madrid", "Madrid"}), "LAT"), 40.42, 0.02);
}

// ------------------------------------------------------------ rating scale

TEST(Tablas, EscalaDeCalificacionResidencial) {
  XMLNode raiz = Abrir("Localidades.xml", "Base_Datos");
  auto zonas = datos::Csv::Leer(fs::path(PV_SOURCE_DIR) / "data/tools/clima/inputs/zones.csv");
  auto lim = datos::Csv::Leer(Fuente("escala") / "rating_scale_limites.csv");
  ASSERT_EQ(zonas.Filas(), 32u);
  const std::vector<std::string> limites = {"DemandaCalefaccion", "DemandaRefrigeracion", "EmisionesCalefaccion",
                                            "EmisionesRefrigeracion", "EmisionesACS", "CEPcalefaccion",
                                            "CEPrefrigeracion", "CEPACS", "CEPtotal", "EmisionesTotales"};
  const std::vector<std::string> referencia = {"EmisionesCalefaccion", "EmisionesRefrigeracion", "EmisionesACS",
                                               "CEPcalefaccion", "CEPrefrigeracion", "CEPACS",
                                               "DemandaCalefaccion", "DemandaRefrigeracion", "DemandaACS",
                                               "EmisionesTotales", "CEPtotal"};
  // Every zone the program offers, under the name the scale reader looks for.
  for (size_t z = 0; z < zonas.Filas(); ++z) {
    std::string nombre = zonas.Valor(z, "localidades_xml_nombre");
    SCOPED_TRACE(nombre);
    XMLNode loc = raiz.getChildNodeWithAttribute("Localidad", "nombre", nombre.c_str());
    ASSERT_FALSE(loc.isEmpty());
    for (const char* tipo : {"Unifamiliar", "Bloque"}) {
      XMLNode t = loc.getChildNodeWithAttribute("Tipo", "nombre", tipo);
      ASSERT_FALSE(t.isEmpty()) << tipo;
      for (const char* r : {"Nuevo", "Existente"}) {
        XMLNode ref = t.getChildNodeWithAttribute("Referencia", "nombre", r);
        ASSERT_FALSE(ref.isEmpty()) << r;
        for (const auto& v : referencia) EXPECT_GE(NumTexto(ref.getChildNode(v.c_str())), 0.0) << r << " " << v;
      }
      EXPECT_GT(NumTexto(t.getChildNodeWithAttribute("Referencia", "nombre", "Nuevo")
                             .getChildNode("DemandaACS_solar_minima")),
                0.0);
      for (const auto& l : limites) {
        XMLNode b = t.getChildNodeWithAttribute("Limites", "nombre", l.c_str());
        ASSERT_FALSE(b.isEmpty()) << l;
        ASSERT_EQ(b.nChildNode(), 6) << l;
        bool vacio = b.getChildNode(0).getText() == nullptr;
        // Only the cooling indicators of summer zone 1 have no scale.
        bool refrigeracion = l.find("frigeracion") != std::string::npos;
        EXPECT_EQ(vacio, refrigeracion && zonas.Valor(z, "summer_zone") == "1") << l;
        if (vacio) continue;
        for (int k = 1; k < 6; ++k)
          EXPECT_LE(NumTexto(b.getChildNode(k - 1)), NumTexto(b.getChildNode(k))) << l << " limite " << k;
      }
    }
  }
  // The file carries the compiled scale, value for value.
  const char* clases[6] = {"AB", "BC", "CD", "DE", "EF", "FG"};
  for (size_t i = 0; i < lim.Filas(); ++i) {
    XMLNode b = raiz.getChildNodeWithAttribute("Localidad", "nombre", lim.Valor(i, "Localidad").c_str())
                    .getChildNodeWithAttribute("Tipo", "nombre", lim.Valor(i, "Tipo").c_str())
                    .getChildNodeWithAttribute("Limites", "nombre", lim.Valor(i, "Limites").c_str());
    for (int k = 0; k < 6; ++k) {
      if (lim.Vacio(i, clases[k])) continue;
      ASSERT_EQ(NumTexto(b.getChildNode(k)), lim.Numero(i, clases[k]));
    }
  }
  // Single-family dwelling, D3: the limits that published certificates show
  // (non-renewable primary energy 54.2 / 87.8 / 136.1, emissions 12.2 / 19.9 / 30.8).
  XMLNode d3 = raiz.getChildNodeWithAttribute("Localidad", "nombre", "D3_peninsular")
                   .getChildNodeWithAttribute("Tipo", "nombre", "Unifamiliar");
  XMLNode cep = d3.getChildNodeWithAttribute("Limites", "nombre", "CEPtotal");
  XMLNode emi = d3.getChildNodeWithAttribute("Limites", "nombre", "EmisionesTotales");
  const double cepD3[3] = {54.2, 87.8, 136.1}, emiD3[3] = {12.2, 19.9, 30.8};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(NumTexto(cep.getChildNode(k)), cepD3[k]);
    EXPECT_DOUBLE_EQ(NumTexto(emi.getChildNode(k)), emiD3[k]);
  }
  // E1, single-family: a colder scale than D3 and no cooling scale.
  XMLNode e1 = raiz.getChildNodeWithAttribute("Localidad", "nombre", "E1_peninsular")
                   .getChildNodeWithAttribute("Tipo", "nombre", "Unifamiliar");
  const double demE1[6] = {47.5, 68.2, 97.1, 141.5, 232.2, 271.6};
  XMLNode dem = e1.getChildNodeWithAttribute("Limites", "nombre", "DemandaCalefaccion");
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(NumTexto(dem.getChildNode(k)), demE1[k]);
  EXPECT_EQ(e1.getChildNodeWithAttribute("Limites", "nombre", "CEPrefrigeracion").getChildNode(0).getText(), nullptr);
  EXPECT_DOUBLE_EQ(NumTexto(e1.getChildNodeWithAttribute("Referencia", "nombre", "Nuevo").getChildNode("CEPtotal")),
                   165.21);
}

// ------------------------------------------------------------ residential use

TEST(Tablas, UsoResidencialHorario) {
  XMLNode raiz = Abrir("NuevoUsoControl.xml", "CargaInternaVORDA4.0");
  ASSERT_EQ(raiz.nChildNode(), 8760);
  auto Hora = [&](int dia, int hora) { return raiz.getChildNode((dia - 1) * 24 + hora - 1); };  // day of the year
  struct Caso { int dia, hora; double ocup, ilu, tcr, trr; };
  // Day 1 is a Monday; days 6 and 7 are Saturday and Sunday, day 183 (2 July)
  // a Monday again; heating only
  // from October to May, cooling only from June to September.
  for (Caso k : {Caso{1, 1, 2.15, 0.44, 17, 0}, Caso{1, 9, 0.54, 1.32, 20, 0}, Caso{1, 20, 1.08, 4.4, 20, 0},
                 Caso{6, 9, 2.15, 1.32, 20, 0}, Caso{7, 16, 2.15, 1.32, 20, 0}, Caso{183, 10, 0.54, 1.32, 0, 0},
                 Caso{183, 16, 1.08, 1.32, 0, 25}, Caso{183, 24, 2.15, 0.44, 0, 27}, Caso{365, 23, 2.15, 2.2, 17, 0}}) {
    XMLNode n = Hora(k.dia, k.hora);
    SCOPED_TRACE(rtl::FormatDecimals(k.dia, 0) + "/" + rtl::FormatDecimals(k.hora, 0));
    EXPECT_DOUBLE_EQ(Num(n, "QOCUPSR"), k.ocup);
    EXPECT_DOUBLE_EQ(Num(n, "QILUR"), k.ilu);
    EXPECT_DOUBLE_EQ(Num(n, "QEQR"), k.ilu);
    EXPECT_DOUBLE_EQ(Num(n, "TCR"), k.tcr);
    EXPECT_DOUBLE_EQ(Num(n, "TRR"), k.trr);
    EXPECT_DOUBLE_EQ(Num(n, "NRR"), 100);
  }
  // Never heating and cooling in the same hour.
  for (int h = 0; h < 8760; ++h) {
    XMLNode n = raiz.getChildNode(h);
    ASSERT_TRUE(Num(n, "TCR") == 0 || Num(n, "TRR") == 0) << h + 1;
  }
}

// ------------------------------------------------------------ transfer coefficients

namespace {

struct Elemento {
  std::vector<conduccion::Capa> capas;
  double he = 0, hi = 0;
};

Elemento Construccion(const std::string& tipo) {
  auto capas = datos::Csv::Leer(Fuente("coeftransf") / "capas.csv");
  auto sup = datos::Csv::Leer(Fuente("coeftransf") / "superficies.csv");
  Elemento e;
  for (size_t i = 0; i < capas.Filas(); ++i)
    if (capas.Valor(i, "tipo") == tipo)
      e.capas.push_back({capas.Numero(i, "espesor_m"), capas.Numero(i, "k_W_mK"), capas.Numero(i, "den_kg_m3"),
                         capas.Numero(i, "cp_J_kgK")});
  for (size_t i = 0; i < sup.Filas(); ++i)
    if (sup.Valor(i, "tipo") == tipo) {
      e.he = sup.Numero(i, "he_W_m2K");
      e.hi = sup.Numero(i, "hi_W_m2K");
    }
  return e;
}

// EN ISO 13786: periodic thermal transmittance (complex, e^{iwt}) for a 24 h
// period, by the heat transfer matrices of the layers and surface films.
std::complex<double> TransmitanciaPeriodica(const Elemento& e) {
  using C = std::complex<double>;
  const double periodo = 86400.0;
  C z11 = 1, z12 = -1.0 / e.he, z21 = 0, z22 = 1;  // outside film
  auto Multiplicar = [&](C a11, C a12, C a21, C a22) {
    C n11 = a11 * z11 + a12 * z21, n12 = a11 * z12 + a12 * z22;
    C n21 = a21 * z11 + a22 * z21, n22 = a21 * z12 + a22 * z22;
    z11 = n11;
    z12 = n12;
    z21 = n21;
    z22 = n22;
  };
  for (const auto& c : e.capas) {
    double delta = std::sqrt(c.k * periodo / (M_PI * c.den * c.cp));
    C p = C(1, 1) * (c.espesor / delta), kc = C(1, 1) * (c.k / delta);
    Multiplicar(std::cosh(p), -std::sinh(p) / kc, -kc * std::sinh(p), std::cosh(p));
  }
  Multiplicar(1, -1.0 / e.hi, 0, 1);  // inside film
  return -1.0 / z12;
}

}  // namespace

TEST(Tablas, CoeficientesDeTransferencia) {
  XMLNode raiz = Abrir("CoefTransf.xml", "CoefTransf");
  std::map<std::string, double> retardo;
  for (const char* tipo : {"MuroLigero", "TechoMedio"}) {
    SCOPED_TRACE(tipo);
    XMLNode l = raiz.getChildNodeWithAttribute("L", "Tipo", tipo);
    ASSERT_FALSE(l.isEmpty());
    std::vector<double> y(48);
    for (int k = 0; k < 48; ++k) {
      y[k] = Num(l, ("A" + rtl::FormatDecimals(k, 0)).c_str());
      EXPECT_GE(y[k], 0.0);
    }
    Elemento e = Construccion(tipo);
    ASSERT_FALSE(e.capas.empty());
    // The hourly responses add up to the steady transmittance.
    double suma = 0, momento = 0;
    for (int k = 0; k < 48; ++k) {
      suma += y[k];
      momento += k * y[k];
    }
    double u = conduccion::Transmitancia(e.capas, e.he, e.hi);
    EXPECT_NEAR(suma, u, 0.01 * u);
    retardo[tipo] = momento / suma;
    // A daily sine through the coefficients behaves as EN ISO 13786 says:
    // amplitude within 3 %, time shift within a quarter of an hour. (The
    // one-hour triangular pulse scales the daily harmonic by sinc²(pi/24).)
    const double w = 2 * M_PI / 24.0;
    std::complex<double> h = 0;
    for (int k = 0; k < 48; ++k) h += y[k] * std::exp(std::complex<double>(0, -w * k));
    double sinc = std::sin(M_PI / 24) / (M_PI / 24);
    std::complex<double> iso = TransmitanciaPeriodica(e) * sinc * sinc;
    EXPECT_NEAR(std::abs(h), std::abs(iso), 0.03 * std::abs(iso));
    EXPECT_NEAR(std::arg(h) / w, std::arg(iso) / w, 0.25);
  }
  // The medium roof responds later than the light wall.
  EXPECT_LT(retardo["MuroLigero"], retardo["TechoMedio"]);
  EXPECT_LT(retardo["MuroLigero"], 3.0);
}

TEST(Conduccion, CapaSinMasaYLosaHomogenea) {
  // A layer without heat capacity passes the pulse at once: Y0 = U, the rest 0.
  std::vector<conduccion::Capa> sinMasa = {{0.05, 0.04, 1e-6, 1e-3}};
  auto y = conduccion::FactoresRespuesta(sinMasa, 25, 7.69, 6);
  double u = conduccion::Transmitancia(sinMasa, 25, 7.69);
  EXPECT_NEAR(y[0], u, 1e-6);
  for (int k = 1; k < 6; ++k) EXPECT_NEAR(y[k], 0.0, 1e-5);
  // A heavy concrete slab: delayed response, whose sum over a long enough
  // time is still the steady transmittance.
  std::vector<conduccion::Capa> losa = {{0.2, 2.3, 2400, 1000}};
  auto z = conduccion::FactoresRespuesta(losa, 25, 7.69, 120);
  double suma = 0;
  for (double v : z) suma += v;
  EXPECT_NEAR(suma, conduccion::Transmitancia(losa, 25, 7.69), 0.005);
  EXPECT_LT(z[0], z[3]);
}

// ------------------------------------------------------------ generated code tables
// Read where the generators wrote them: the program writes some of them back
// into bin/database.

namespace {

fs::path Generada(const std::string& nombre) { return fs::path(PV_DATOS_GENERADOS) / nombre; }
fs::path Compartida(const std::string& rel) { return fs::path(PV_SOURCE_DIR) / "data/tools" / rel; }

XMLNode AbrirGenerada(const std::string& nombre, const char* raiz) {
  XMLResults r;
  XMLNode n = XMLNode::openFileHelper(Generada(nombre), raiz, &r);
  EXPECT_FALSE(n.isEmpty()) << XMLNode::openFileErrorText(Generada(nombre).string(), raiz, r);
  return n;
}

// The elements `nivel` levels below `n`.
int Descendientes(const XMLNode& n, int nivel) {
  if (nivel == 0) return 1;
  int total = 0;
  for (int i = 0; i < n.nChildNode(); ++i) total += Descendientes(n.getChildNode(i), nivel - 1);
  return total;
}

std::vector<std::string> CodigosDeZona() {
  auto zonas = datos::Csv::Leer(Compartida("clima/inputs/zones.csv"));
  std::vector<std::string> c;
  for (size_t i = 0; i < zonas.Filas(); ++i) c.push_back(zonas.Valor(i, "zone_code"));
  return c;
}

}  // namespace

TEST(Tablas, TablasPorZonaComoSusFuentes) {
  struct Col { const char* atributo; const char* csv; };
  struct Caso {
    const char* fichero;
    const char* raiz;
    const char* fuente;
    const char* clave;
    std::vector<Col> columnas;
  };
  const std::vector<Caso> casos = {
      {"ValorMaximoU.xml", "VALORMAXIMOU", "limites_he1/inputs/he1_valor_maximo_u.csv", "HE1",
       {{"MuroMax", "MuroMax"}, {"CerraTerrMax", "CerraTerrMax"}, {"ParticionMax", "ParticionMax"},
        {"SueloExtMax", "SueloExtMax"}, {"TechoExtMax", "TechoExtMax"}, {"HuecosMax", "HuecosMax"},
        {"EscaparateMax", "EscaparateMax"}, {"PuertasMax", "PuertasMax"}, {"PermeabilidadMax", "PermeabilidadMax"},
        {"ParticionMedianeraMax", "ParticionMedianeraMax"}, {"ParticionesIntMaxHz", "ParticionesIntMaxHz"},
        {"ParticionesIntMaxV", "ParticionesIntMaxV"}, {"ParticionesDUsoMax", "ParticionesDUsoMax"}}},
      {"Klimite.xml", "Klimite", "limites_he1/inputs/he1_klimite.csv", "HE1",
       {{"Compacidad1", "Compacidad1"}, {"Compacidad4", "Compacidad4"}, {"Compacidad1R", "Compacidad1R"},
        {"Compacidad4R", "Compacidad4R"}, {"VA2", "VA2"}, {"VA4", "VA4"}}},
      {"RadJulio.xml", "RadJulio", "limites_he1/inputs/july_radiation_by_orientation.csv", "zone_code",
       {{"Horiz", "HZ"}, {"N", "N"}, {"NE", "NE"}, {"E", "E"}, {"SE", "SE"}, {"S", "S"}, {"SO", "SW"}, {"O", "W"},
        {"NO", "NW"}}},
  };
  const auto codigos = CodigosDeZona();
  ASSERT_EQ(codigos.size(), 32u);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    XMLNode raiz = AbrirGenerada(c.fichero, c.raiz);
    auto csv = datos::Csv::Leer(Compartida(c.fuente));
    // One row for each zone the program offers, in the zone list's order.
    ASSERT_EQ(raiz.nChildNode("L"), static_cast<int>(codigos.size()));
    for (size_t z = 0; z < codigos.size(); ++z) {
      XMLNode n = raiz.getChildNode("L", static_cast<int>(z));
      SCOPED_TRACE(codigos[z]);
      EXPECT_EQ(Texto(n.getAttribute("HE1")), codigos[z]);
      size_t fila = csv.Filas();
      for (size_t i = 0; i < csv.Filas(); ++i)
        if (csv.Valor(i, c.clave) == codigos[z]) fila = i;
      ASSERT_LT(fila, csv.Filas());
      EXPECT_EQ(n.nAttribute(), static_cast<int>(c.columnas.size()) + 1);
      for (size_t k = 0; k < c.columnas.size(); ++k) {
        EXPECT_EQ(Texto(n.getAttributeAt(static_cast<int>(k) + 1).name), c.columnas[k].atributo);
        EXPECT_EQ(Num(n, c.columnas[k].atributo), csv.Numero(fila, c.columnas[k].csv)) << c.columnas[k].atributo;
      }
    }
  }
  // ValorMaximoU.xml is shown as it stands: decimal comma, two decimals for U
  // values, whole numbers for the permeability; shop windows 1.5 × windows.
  XMLNode vmu = AbrirGenerada("ValorMaximoU.xml", "VALORMAXIMOU");
  XMLNode d3 = vmu.getChildNodeWithAttribute("L", "HE1", "D3");
  EXPECT_EQ(Texto(d3.getAttribute("MuroMax")), "0,41");
  EXPECT_EQ(Texto(d3.getAttribute("PuertasMax")), "5,70");
  EXPECT_EQ(Texto(d3.getAttribute("PermeabilidadMax")), "9");
  EXPECT_EQ(Texto(vmu.getChildNodeWithAttribute("L", "HE1", "alfa1c").getAttribute("PermeabilidadMax")), "27");
  for (int i = 0; i < vmu.nChildNode(); ++i) {
    XMLNode n = vmu.getChildNode(i);
    EXPECT_NEAR(Num(n, "EscaparateMax"), 1.5 * Num(n, "HuecosMax"), 1e-9);
    for (int a = 1; a < n.nAttribute(); ++a) {
      const std::string v = Texto(n.getAttributeAt(a).value), nombre = Texto(n.getAttributeAt(a).name);
      const size_t coma = v.find(',');
      if (nombre == "PermeabilidadMax")
        EXPECT_EQ(coma, std::string::npos) << v;
      else
        EXPECT_TRUE(coma != std::string::npos && v.size() - coma == 3) << nombre << "=" << v;
    }
  }
}

TEST(Tablas, AccesoriosComoLaTabla12) {
  XMLNode raiz = AbrirGenerada("Accesorios.xml", "Accesorios");
  ASSERT_EQ(raiz.nChildNode(), 16);
  const char* columnas[4] = {"Sencillo", "Doble", "Doblebajoemisivo", "Triplebajoemisivo"};
  // Rows 1 to 8: the reduction factors of the compiled table.
  auto f = datos::Csv::Leer(Compartida("limites_he1/inputs/shading_accessories.csv"));
  for (int i = 0; i < 8; ++i) {
    XMLNode n = raiz.getChildNode(i);
    SCOPED_TRACE(f.Valor(i, "Tipo"));
    EXPECT_EQ(Texto(n.getAttribute("Tipo")), f.Valor(i, "Tipo"));
    for (const char* c : columnas) EXPECT_EQ(Num(n, c), f.Numero(i, std::string("F_") + c)) << c;
  }
  // Rows 9 to 16: their cell of Table 12 over the reference glazing.
  struct Celda { const char* tipo; double tau; const char* lado; const char* color; };
  const Celda celdas[8] = {{"Cortina interior blanca", 0.4, "interior", "blanco"},
                           {"Cortina interior pastel", 0.4, "interior", "pastel"},
                           {"Cortina interior oscura", 0.4, "interior", "oscuro"},
                           {"Cortina interior negra", 0.4, "interior", "negro"},
                           {"Contraventanas", 0.0, "exterior", "blanco"},
                           {"Toldo exterior blanco", 0.2, "exterior", "blanco"},
                           {"Toldo exterior pastel", 0.2, "exterior", "pastel"},
                           {"Toldo exterior oscuro", 0.2, "exterior", "oscuro"}};
  const char* vidrios[4] = {"sencillo", "doble", "doble_bajo_emisivo", "triple_bajo_emisivo"};
  const double ggl[4] = {0.85, 0.75, 0.67, 0.45};
  auto t12 = datos::Csv::Leer(Compartida("limites_he1/inputs/shading_devices_da_dbhe1_table12.csv"));
  for (int i = 0; i < 8; ++i) {
    XMLNode n = raiz.getChildNode(8 + i);
    SCOPED_TRACE(celdas[i].tipo);
    EXPECT_EQ(Texto(n.getAttribute("Tipo")), celdas[i].tipo);
    for (int c = 0; c < 4; ++c) {
      double g = NAN;
      for (size_t k = 0; k < t12.Filas(); ++k)
        if (t12.Numero(k, "tau_e_B") == celdas[i].tau && t12.Valor(k, "side") == celdas[i].lado &&
            t12.Valor(k, "glazing") == vidrios[c] && t12.Valor(k, "colour") == celdas[i].color)
          g = t12.Numero(k, "g_gl_sh_wi");
      ASSERT_FALSE(std::isnan(g));
      EXPECT_NEAR(Num(n, columnas[c]), g / ggl[c], 0.0005) << columnas[c];
    }
  }
}

TEST(Tablas, BibliotecasComoSusFuentes) {
  // Numbers in the program's own form: decimal comma; the source's value kept.
  auto igual = [](const char* texto, const std::string& fuente, const char* que) {
    if (fuente.empty()) {
      EXPECT_EQ(Texto(texto), "") << que;
      return;
    }
    double esperado = *rtl::ParseNumber(fuente);
    if (esperado >= 1e29) esperado = 1000000;  // "infinite" vapour resistance
    EXPECT_NE(Texto(texto).find(','), std::string::npos) << que << "=" << Texto(texto);
    EXPECT_EQ(rtl::ParseNumber(Texto(texto)).value_or(NAN), esperado) << que << "=" << Texto(texto);
  };
  const char* numeros[6][2] = {{"espesor", "espesor_m"}, {"k", "k_W_mK"},           {"den", "den_kg_m3"},
                               {"cp", "cp_J_kgK"},       {"rvapor", "rvapor_mu"}, {"rterm", "rterm_m2K_W"}};

  XMLNode mat = AbrirGenerada("Materiales.xml", "MaterialesVorda");
  auto m = datos::Csv::Leer(Compartida("construcciones/inputs/materials.csv"));
  // Each row under each of its orientations, in the row order within its group.
  std::map<std::string, int> siguiente;
  int entradas = 0;
  for (size_t i = 0; i < m.Filas(); ++i) {
    for (const std::string o : {"verticales", "horizontales"}) {
      if (m.Valor(i, "orientacion").find(o) == std::string::npos) continue;
      const std::string s = m.Valor(i, "seccion"), g = m.Valor(i, "grupo");
      XMLNode grupo = mat.getChildNode(o.c_str()).getChildNode(s.c_str()).getChildNodeWithAttribute("grupo", "name",
                                                                                                     g.c_str());
      ASSERT_FALSE(grupo.isEmpty()) << o << " " << s << " " << g;
      XMLNode e = grupo.getChildNode(siguiente[o + s + g]++);
      SCOPED_TRACE(m.Valor(i, "especificacion"));
      EXPECT_EQ(Texto(e.getAttribute("especificacion")), m.Valor(i, "especificacion"));
      for (auto& n : numeros) igual(e.getAttribute(n[0]), m.Valor(i, n[1]), n[0]);
      EXPECT_EQ(Texto(e.getAttribute("ini")), m.Valor(i, "ini"));
      EXPECT_EQ(Texto(e.getAttribute("cte")), s);
      EXPECT_EQ(e.nAttribute(), 9);
      ++entradas;
    }
  }
  EXPECT_EQ(Descendientes(mat, 4), entradas);

  XMLNode com = AbrirGenerada("Composiciones.xml", "ComposicionesVorda");
  auto c = datos::Csv::Leer(Compartida("construcciones/inputs/compositions.csv"));
  int capas = 0;
  for (size_t i = 0; i < c.Filas(); ++i) {
    XMLNode comp = com.getChildNode(c.Valor(i, "tipo_cerramiento").c_str())
                       .getChildNodeWithAttribute("grupo", "name", c.Valor(i, "subtipo").c_str())
                       .getChildNodeWithAttribute("Composicion", "name", c.Valor(i, "composicion").c_str());
    ASSERT_FALSE(comp.isEmpty()) << c.Valor(i, "composicion");
    XMLNode capa = comp.getChildNode(static_cast<int>(c.Numero(i, "capa")) - 1);
    SCOPED_TRACE(c.Valor(i, "composicion") + " / " + c.Valor(i, "capa"));
    const char* textos[] = {"grupo_name", "especificacion", "ini", "cte"};
    for (const char* t : textos) EXPECT_EQ(Texto(capa.getAttribute(t)), c.Valor(i, t)) << t;
    for (auto& n : numeros) igual(capa.getAttribute(n[0]), c.Valor(i, n[1]), n[0]);
    EXPECT_EQ(Texto(capa.getAttributeAt(0).name), "grupo_name");
    EXPECT_EQ(Texto(capa.getAttributeAt(9).name), "cte");
    ++capas;
  }
  EXPECT_EQ(Descendientes(com, 4), capas);
  // Digits the fixed decimals would lose are kept.
  XMLNode fu =
      mat.getChildNode("horizontales").getChildNode("nocte").getChildNodeWithAttribute("grupo", "name", "Con inercia");
  bool lambdaLarga = false;
  for (int i = 0; i < fu.nChildNode(); ++i)
    lambdaLarga = lambdaLarga || Texto(fu.getChildNode(i).getAttribute("k")) == "1,33506";
  EXPECT_TRUE(lambdaLarga);
}

TEST(Tablas, ValoresDefectoUDeLasFilasPrimarias) {
  XMLNode raiz = AbrirGenerada("ValoresDefectoU.xml", "ValoresDefectoU");
  auto csv = datos::Csv::Leer(Compartida("construcciones/inputs/default_u_by_period.csv"));
  const char* periodos[4] = {"Antes_1979", "1979-2013", "2013-2019", "Despues_2019"};
  const char* clases[6] = {"alfa", "A", "B", "C", "D", "E"};
  const char* valores[12] = {"murosext", "murosl_ln", "murosln_ext", "cubext",    "cubl_ln",     "cubln_ext",
                             "suelot",   "sueloext",  "suelovs",     "suelol_ln", "sueloln_ext", "hueco"};
  ASSERT_EQ(raiz.nChildNode(), 4);
  int filas = 0;
  for (int p = 0; p < 4; ++p) {
    XMLNode np = raiz.getChildNode(p);
    EXPECT_EQ(Texto(np.getName()), periodos[p]);
    ASSERT_EQ(np.nChildNode(), 6);
    for (int k = 0; k < 6; ++k) {
      XMLNode nc = np.getChildNode(k);
      EXPECT_EQ(Texto(nc.getName()), clases[k]);
      for (size_t i = 0; i < csv.Filas(); ++i) {
        if (csv.Valor(i, "period") != periodos[p] || csv.Valor(i, "winter_class") != clases[k] ||
            csv.Valor(i, "variant") != "primary")
          continue;
        ++filas;
        for (int v = 0; v < 12; ++v) EXPECT_EQ(Num(nc, valores[v]), csv.Numero(i, valores[v])) << valores[v];
      }
      EXPECT_EQ(nc.nAttribute(), 12);
    }
  }
  EXPECT_EQ(filas, 24);
}

TEST(Tablas, CatalogoDeEquiposComoSuFuente) {
  XMLNode raiz = AbrirGenerada("Equipos.xml", "EquiposVorda");
  auto csv = datos::Csv::Leer(Compartida("equipos/inputs/equipos.csv"));
  for (size_t i = 0; i < csv.Filas(); ++i) {
    SCOPED_TRACE(csv.Valor(i, "modelo"));
    XMLNode el = raiz.getChildNodeWithAttribute("Marca", "name", csv.Valor(i, "marca").c_str())
                     .getChildNodeWithAttribute("Grupo", "name", csv.Valor(i, "grupo").c_str())
                     .getChildNodeWithAttribute("Elemento", "name", csv.Valor(i, "elemento").c_str());
    XMLNode mo = el.getChildNodeWithAttribute("Equipo", "modelo", csv.Valor(i, "modelo").c_str());
    ASSERT_FALSE(mo.isEmpty());
    for (const char* c : {"PotTotRef", "PotSenRef", "ConRef", "PotCal", "ConCal"}) {
      if (csv.Vacio(i, c))
        EXPECT_EQ(mo.getAttribute(c), nullptr) << c;  // left out: reads 0
      else
        EXPECT_EQ(Num(mo, c), csv.Numero(i, c)) << c;
    }
  }
  EXPECT_EQ(Descendientes(raiz, 4), static_cast<int>(csv.Filas()));
  EXPECT_EQ(Texto(raiz.getChildNode(1).getAttribute("name")), "Gen\xC3\xA9rico");
  // Generic models are named with a decimal comma.
  EXPECT_FALSE(raiz.getChildNode(1).getChildNodeWithAttribute("Grupo", "name", "EquipoAA")
                   .getChildNodeWithAttribute("Elemento", "name", "Equipo_Split")
                   .getChildNodeWithAttribute("Equipo", "modelo", "Split 3,5 kW").isEmpty());
}
