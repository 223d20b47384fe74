#pragma once
// HTML to PDF. wkhtmltopdf lays the HTML out on 210 x 275 mm pages (it has
// no footers of its own here); the program writes an A4 footer page for each
// of them and qpdf lays every body page, centred, over its footer page, which
// leaves a band of 11 mm above and below the body.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace certificado {

// The PDF beside an HTML document: only a final ".html" (any case) is
// replaced ("Casa.html" gives "Casa.pdf"); another name gets ".pdf" added.
std::filesystem::path NombrePdf(const std::filesystem::path& html);

// A footer document of `paginas` A4 pages: "Fecha <fecha>" at the left,
// "Ref. Catastral <referencia>" in the centre and "Página i de N" at the
// right of the bottom band, Helvetica 8 points. Texts are UTF-8; what
// Windows-1252 cannot hold is written "?".
std::string PiePdf(int paginas, std::string_view fecha, std::string_view referencia);

// Width in points of a Windows-1252 text in Helvetica of that size.
double AnchoHelvetica(std::string_view cp1252, double puntos);

// Converts `html` into `pdf` with the footer above. The programs run with
// argument lists and `limite` each; their work files are temporary files
// beside the PDF, removed on every path, and the PDF appears under its name
// only when complete. Returns "" on success, else the Spanish reason.
std::string ConvertirPdf(const std::filesystem::path& html, const std::filesystem::path& pdf, std::string_view fecha,
                         std::string_view referencia, std::chrono::milliseconds limite);

}  // namespace certificado
