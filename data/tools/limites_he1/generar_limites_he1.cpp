// Writes the HE1 limit tables "ValorMaximoU.xml", "Klimite.xml",
// "RadJulio.xml" and "Accesorios.xml" from the compiled code tables, one row
// per climate zone of the zone list (the zones the program offers).
// Usage: generar_limites_he1 <inputs folder> <zones.csv> <output folder>

#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/entry/rutinas/envolvente/tablas_he1.h"  // names of the rows and values the program reads
#include "data/tools/comun/comun.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

struct Columna {
  const char* atributo;  // written to the file
  const char* csv;       // read from the source
};

// The row of a zone; throws when the source lacks it or holds it twice.
size_t FilaDeZona(const datos::Csv& csv, const std::string& clave, const std::string& zona) {
  size_t fila = csv.Filas();
  for (size_t i = 0; i < csv.Filas(); ++i) {
    if (csv.Valor(i, clave) != zona) continue;
    if (fila != csv.Filas()) throw std::runtime_error("La zona " + zona + " está repetida");
    fila = i;
  }
  if (fila == csv.Filas()) throw std::runtime_error("Falta la zona " + zona);
  return fila;
}

// A number of the source as the file writes it: its own text with a decimal
// point, or with `decimales` fixed decimals and a decimal comma.
std::string Punto(const datos::Csv& csv, size_t fila, const char* columna) {
  csv.Numero(fila, columna);  // refuses a text that is not a number
  return csv.Valor(fila, columna);
}
std::string Coma(const datos::Csv& csv, size_t fila, const char* columna, int decimales) {
  const double v = csv.Numero(fila, columna);
  const std::string t = rtl::FormatDecimals(v, decimales, ',');
  if (std::fabs(*rtl::ParseNumber(t) - v) > 1e-9)
    throw std::runtime_error(std::string(columna) + " tiene más de " + rtl::FormatDecimals(decimales, 0) +
                             " decimales");
  return t;
}

std::string Documento(const std::string& raiz, const std::vector<std::string>& filas) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + raiz + ">\n";
  for (const auto& f : filas) x += "  <L " + f + "/>\n";
  return x + "</" + raiz + ">\n";
}

std::string Atributo(const std::string& nombre, const std::string& valor) {
  return nombre + "=\"" + datos::EscaparXml(valor) + "\"";
}

void ValorMaximoU(const datos::Csv& csv, const std::vector<std::string>& zonas, const fs::path& out) {
  std::vector<std::string> filas;
  for (const auto& z : zonas) {
    const size_t i = FilaDeZona(csv, "HE1", z);
    std::string f = Atributo("HE1", z);
    // Shown unchanged by the pages: U values with two decimals, the
    // permeability as a whole number, decimal comma.
    for (const char* a : kValoresMaximosU)
      f += " " + Atributo(a, Coma(csv, i, a, std::string(a) == "PermeabilidadMax" ? 0 : 2));
    filas.push_back(f);
  }
  datos::EscribirTexto(out / "ValorMaximoU.xml", Documento("VALORMAXIMOU", filas));
}

void PorZona(const datos::Csv& csv, const std::vector<std::string>& zonas, const std::string& clave,
             const std::vector<Columna>& columnas, const std::string& raiz, const fs::path& fichero) {
  std::vector<std::string> filas;
  for (const auto& z : zonas) {
    const size_t i = FilaDeZona(csv, clave, z);
    std::string f = Atributo("HE1", z);
    for (const auto& c : columnas) f += " " + Atributo(c.atributo, Punto(csv, i, c.csv));
    filas.push_back(f);
  }
  datos::EscribirTexto(fichero, Documento(raiz, filas));
}

// Accesorios.xml: each row a cell of Table 12 over the reference glazing of
// each column.
void Accesorios(const datos::Csv& filas, const datos::Csv& tabla12, const fs::path& out) {
  const auto& kColumnas = kColumnasAccesorios;
  std::vector<std::string> vidrio, ggl;
  for (size_t i = 0; i < filas.Filas(); ++i) {
    const std::string& r = filas.Valor(i, "registro");
    if (r == "vidrio")
      for (const char* c : kColumnas) vidrio.push_back(filas.Valor(i, c));
    if (r == "g_gl")
      for (const char* c : kColumnas) ggl.push_back(Punto(filas, i, c));
  }
  if (vidrio.size() != 4 || ggl.size() != 4) throw std::runtime_error("Faltan las filas 'vidrio' y 'g_gl'");

  std::vector<std::string> salida;
  for (size_t i = 0; i < filas.Filas(); ++i) {
    if (filas.Valor(i, "registro") != "fila") continue;
    const std::string& tipo = filas.Valor(i, "Tipo");
    const double tau = filas.Numero(i, "tau_e_B");
    std::string f = Atributo("Tipo", tipo);
    for (size_t c = 0; c < 4; ++c) {
      size_t celda = tabla12.Filas();
      for (size_t k = 0; k < tabla12.Filas(); ++k)
        if (tabla12.Numero(k, "tau_e_B") == tau && tabla12.Valor(k, "side") == filas.Valor(i, "side") &&
            tabla12.Valor(k, "glazing") == vidrio[c] && tabla12.Valor(k, "colour") == filas.Valor(i, "colour"))
          celda = k;
      if (celda == tabla12.Filas())
        throw std::runtime_error("La fila '" + tipo + "' no tiene celda en la tabla 12 para " + vidrio[c]);
      const double factor = tabla12.Numero(celda, "g_gl_sh_wi") / *rtl::ParseNumber(ggl[c]);
      f += " " + Atributo(kColumnas[c], rtl::FormatDecimals(factor, 3, '.'));
    }
    salida.push_back(f);
  }
  if (salida.size() != 16) throw std::runtime_error("Se esperaban 16 filas de accesorios");
  datos::EscribirTexto(out / "Accesorios.xml", Documento("Accesorios", salida));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Uso: generar_limites_he1 <carpeta de datos> <zones.csv> <carpeta de salida>\n";
    return 1;
  }
  try {
    fs::path in = argv[1], out = argv[3];
    auto zonasCsv = datos::Csv::Leer(argv[2]);
    std::vector<std::string> zonas;
    for (size_t i = 0; i < zonasCsv.Filas(); ++i) zonas.push_back(zonasCsv.Valor(i, "zone_code"));
    if (zonas.size() != 32) throw std::runtime_error("Se esperaban 32 zonas");

    ValorMaximoU(datos::Csv::Leer(in / "he1_valor_maximo_u.csv"), zonas, out);
    PorZona(datos::Csv::Leer(in / "he1_klimite.csv"), zonas, "HE1",
            {{"Compacidad1", "Compacidad1"},
             {"Compacidad4", "Compacidad4"},
             {"Compacidad1R", "Compacidad1R"},
             {"Compacidad4R", "Compacidad4R"},
             {"VA2", "VA2"},
             {"VA4", "VA4"}},
            "Klimite", out / "Klimite.xml");
    PorZona(datos::Csv::Leer(in / "july_radiation_by_orientation.csv"), zonas, "zone_code",
            {{"Horiz", "HZ"},
             {"N", "N"},
             {"NE", "NE"},
             {"E", "E"},
             {"SE", "SE"},
             {"S", "S"},
             {"SO", "SW"},
             {"O", "W"},
             {"NO", "NW"}},
            "RadJulio", out / "RadJulio.xml");
    Accesorios(datos::Csv::Leer(in / "accesorios_filas.csv"),
               datos::Csv::Leer(in / "shading_devices_da_dbhe1_table12.csv"), out);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generar_limites_he1: " << e.what() << "\n";
    return 1;
  }
}
