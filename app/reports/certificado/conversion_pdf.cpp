#include "app/reports/certificado/conversion_pdf.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <random>
#include <vector>

#include "platform/os/procesos.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

namespace fs = std::filesystem;

namespace certificado {

namespace {

// Helvetica advance widths (1/1000 of the size) of the Windows-1252 codes 32
// to 255; the codes Windows leaves unassigned show a bullet.
constexpr std::array<short, 224> kAnchos = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,    // 32-47
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,    // 48-63
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,   // 64-79
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,    // 80-95
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,    // 96-111
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 350,    // 112-127
    556, 350, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350, // 128-143
    350, 222, 222, 333, 333, 350, 556, 1000, 333, 1000, 500, 333, 944, 350, 500, 667,  // 144-159
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,    // 160-175
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,    // 176-191
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,   // 192-207
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,    // 208-223
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,    // 224-239
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,    // 240-255
};

constexpr double kAnchoA4 = 595.276, kAltoA4 = 841.89;
constexpr double kMargen = 28.3465;  // 10 mm
constexpr double kLineaBase = 14;     // inside the 11 mm band under the body
constexpr double kPuntos = 8;

std::string Num(double v) { return rtl::FormatDecimals(v, 3, '.'); }

// A footer text as Windows-1252 bytes, control characters as blanks.
std::string TextoPie(std::string_view utf8) {
  std::string t = rtl::Utf8ToCp1252(utf8, '?');
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return t;
}

std::string CadenaPdf(std::string_view t) {
  std::string s = "(";
  for (char c : t) {
    if (c == '(' || c == ')' || c == '\\') s.push_back('\\');
    s.push_back(c);
  }
  return s + ")";
}

std::string Texto(double x, std::string_view t) {
  return "BT /F1 " + Num(kPuntos) + " Tf " + Num(x) + " " + Num(kLineaBase) + " Td " + CadenaPdf(t) + " Tj ET\n";
}

std::string Entero(long long n) { return rtl::FormatDecimals(static_cast<long double>(n), 0); }

// Work files beside the PDF, removed when it goes out of scope.
class Temporales {
 public:
  explicit Temporales(fs::path carpeta) : carpeta_(std::move(carpeta)) {}
  ~Temporales() {
    std::error_code ec;
    for (const fs::path& p : rutas_) fs::remove(p, ec);
  }
  Temporales(const Temporales&) = delete;
  Temporales& operator=(const Temporales&) = delete;

  fs::path Nuevo(std::string_view papel) {
    static std::atomic<unsigned> contador{0};
    std::random_device azar;
    fs::path p = carpeta_ / (".pv-" + std::string(papel) + "-" + Entero(::getpid()) + "-" + Entero(contador++) +
                             "-" + Entero(azar() % 1000000) + ".pdf");
    rutas_.push_back(p);
    return p;
  }

 private:
  fs::path carpeta_;
  std::vector<fs::path> rutas_;
};

bool NoVacio(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0 && !ec;
}

// The reason a run failed, with the last line the program wrote on its
// standard error.
std::string Motivo(const os::Resultado& r) {
  std::string motivo = r.error;
  std::string_view err = r.errores;
  while (!err.empty() && (err.back() == '\n' || err.back() == '\r' || err.back() == ' ')) err.remove_suffix(1);
  size_t corte = err.find_last_of('\n');
  if (corte != std::string_view::npos) err.remove_prefix(corte + 1);
  if (err.size() > 200) err = err.substr(0, 200);
  // wkhtmltopdf's last line for a file the document could not load (a
  // missing picture) is English: it is told in Spanish.
  if (err.find("due to network error") != std::string_view::npos)
    return motivo + " (no se pudo cargar una imagen u otro fichero del documento)";
  if (!err.empty()) motivo += " (" + std::string(err) + ")";
  return motivo;
}

fs::path BuscarConversor() {
  fs::path propio = rtl::ResolverRuta(rtl::CarpetaPrograma(), "\\bmp\\wkhtmltopdf\\wkhtmltopdf");
  if (::access(propio.c_str(), X_OK) == 0 && fs::is_regular_file(propio)) return propio;
  return os::BuscarPrograma("wkhtmltopdf");
}

}  // namespace

fs::path NombrePdf(const fs::path& html) {
  std::string nombre = html.filename().string();
  constexpr std::string_view kHtml = ".html";
  if (nombre.size() >= kHtml.size() && rtl::EqualsIgnoreCase(nombre.substr(nombre.size() - kHtml.size()), kHtml))
    nombre.resize(nombre.size() - kHtml.size());
  return html.parent_path() / (nombre + ".pdf");
}

double AnchoHelvetica(std::string_view cp1252, double puntos) {
  long ancho = 0;
  for (unsigned char c : cp1252) ancho += c >= 32 ? kAnchos[c - 32] : kAnchos[0];
  return ancho * puntos / 1000.0;
}

std::string PiePdf(int paginas, std::string_view fecha, std::string_view referencia) {
  std::string izquierda = TextoPie("Fecha " + std::string(fecha));
  std::string centro = TextoPie("Ref. Catastral " + std::string(referencia));

  std::vector<std::string> objetos;
  objetos.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  std::string hijos;
  for (int i = 0; i < paginas; ++i) hijos += (i ? " " : "") + Entero(4 + 2 * i) + " 0 R";
  objetos.push_back("<< /Type /Pages /Kids [" + hijos + "] /Count " + Entero(paginas) + " >>");
  objetos.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  for (int i = 0; i < paginas; ++i) {
    objetos.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(kAnchoA4) + " " + Num(kAltoA4) +
                      "] /Resources << /Font << /F1 3 0 R >> >> /Contents " + Entero(5 + 2 * i) + " 0 R >>");
    std::string derecha = TextoPie("Página " + Entero(i + 1) + " de " + Entero(paginas));
    std::string contenido = Texto(kMargen, izquierda) +
                            Texto((kAnchoA4 - AnchoHelvetica(centro, kPuntos)) / 2, centro) +
                            Texto(kAnchoA4 - kMargen - AnchoHelvetica(derecha, kPuntos), derecha);
    objetos.push_back("<< /Length " + Entero(static_cast<long long>(contenido.size())) + " >>\nstream\n" + contenido +
                      "endstream");
  }

  std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> posiciones;
  for (size_t k = 0; k < objetos.size(); ++k) {
    posiciones.push_back(pdf.size());
    pdf += Entero(static_cast<long long>(k + 1)) + " 0 obj\n" + objetos[k] + "\nendobj\n";
  }
  size_t xref = pdf.size();
  pdf += "xref\n0 " + Entero(static_cast<long long>(objetos.size() + 1)) + "\n0000000000 65535 f \n";
  for (size_t p : posiciones) {
    std::string n = Entero(static_cast<long long>(p));
    pdf += std::string(10 - n.size(), '0') + n + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + Entero(static_cast<long long>(objetos.size() + 1)) +
         " /Root 1 0 R >>\nstartxref\n" + Entero(static_cast<long long>(xref)) + "\n%%EOF\n";
  return pdf;
}

std::string ConvertirPdf(const fs::path& htmlDado, const fs::path& pdfDado, std::string_view fecha,
                         std::string_view referencia, std::chrono::milliseconds limite) {
  std::error_code ec;
  // Absolute paths: no name can be taken for an option.
  const fs::path html = fs::absolute(htmlDado, ec);
  const fs::path pdf = fs::absolute(pdfDado, ec);
  const fs::path carpeta = html.parent_path();

  fs::path conversor = BuscarConversor();
  if (conversor.empty()) return "no se encuentra el programa wkhtmltopdf (paquete wkhtmltopdf)";
  fs::path qpdf = os::BuscarPrograma("qpdf");
  if (qpdf.empty()) return "no se encuentra el programa qpdf (paquete qpdf)";

  Temporales temporales(pdf.parent_path());
  const fs::path cuerpo = temporales.Nuevo("cuerpo");
  const fs::path pie = temporales.Nuevo("pie");
  const fs::path final = temporales.Nuevo("final");

  os::Opciones opciones;
  opciones.carpeta = carpeta;
  opciones.limite = limite;
  opciones.capturarErrores = true;
  os::Resultado r = os::Ejecutar(conversor.string(),
                                 {"-q", "--disable-javascript", "--encoding", "windows-1252", "--page-width", "210mm",
                                  "--page-height", "275mm", "--allow", carpeta.string(), html.string(), cuerpo.string()},
                                 opciones);
  if (!r.Correcto()) return Motivo(r);
  if (!NoVacio(cuerpo)) return "el programa wkhtmltopdf no escribió el documento";

  opciones.capturarSalida = true;
  r = os::Ejecutar(qpdf.string(), {"--show-npages", cuerpo.string()}, opciones);
  if (!r.Correcto()) return Motivo(r);
  std::optional<long long> paginas = rtl::ParseInteger(r.salida);
  if (!paginas || *paginas < 1 || *paginas > 100000)
    return "el programa qpdf no dio el número de páginas del documento";

  std::string error;
  if (!rtl::EscribirFicheroSeguro(pie, PiePdf(static_cast<int>(*paginas), fecha, referencia), &error)) return error;

  opciones.capturarSalida = false;
  r = os::Ejecutar(qpdf.string(), {"--warning-exit-0", pie.string(), "--overlay", cuerpo.string(), "--", final.string()},
                   opciones);
  if (!r.Correcto()) return Motivo(r);
  if (!NoVacio(final)) return "el programa qpdf no escribió el documento";

  fs::rename(final, pdf, ec);
  if (ec) return "no se pudo escribir el fichero " + pdf.string() + ": " + rtl::DescripcionError(ec.value());
  return {};
}

}  // namespace certificado
