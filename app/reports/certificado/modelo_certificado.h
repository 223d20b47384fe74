#pragma once
// The certificate model: everything one printed document shows. Named
// variables replace the placeholders "_Nombre_" of an HTML template and typed
// row lists become the tables where the template holds their markers. Every
// value is finished text: the fillers format numbers and escape project texts
// (TextoHTML) before they append them; the writer inserts them as they stand.
//
// A print routine makes one model per document, tells it the document's name
// (NombreDocumento) before it fills the variables, fills it and calls
// EscribirDocumento once.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct VBLE {
  VBLE(std::string nombre, std::string valor) : Nombre(std::move(nombre)), Valor(std::move(valor)) {}
  std::string Nombre;  // the placeholder's name without its underscores
  std::string Valor;
};

struct MC_CAPA {
  MC_CAPA(std::string nombre, std::string conductividad, std::string densidad, std::string calorEspecifico,
          std::string factorVapor, std::string resistenciaTermica, std::string espesor)
      : Nombre(std::move(nombre)),
        Conductividad(std::move(conductividad)),
        Densidad(std::move(densidad)),
        CalorEspecifico(std::move(calorEspecifico)),
        FactorVapor(std::move(factorVapor)),
        ResistenciaTermica(std::move(resistenciaTermica)),
        Espesor(std::move(espesor)) {}
  std::string Nombre, Conductividad, Densidad, CalorEspecifico, FactorVapor, ResistenciaTermica, Espesor;
};

struct MC_CERRAMIENTO {
  MC_CERRAMIENTO(std::string nombre, std::string tipo, std::string superficie, std::string transmitancia,
                 std::string modoObtencion)
      : Nombre(std::move(nombre)),
        Tipo(std::move(tipo)),
        Superficie(std::move(superficie)),
        Transmitancia(std::move(transmitancia)),
        ModoObtencion(std::move(modoObtencion)) {}
  std::string Nombre, Tipo, Superficie, Transmitancia, ModoObtencion;
  std::vector<MC_CAPA> Capas;
};

struct HUECO {
  HUECO(std::string nombre, std::string tipo, std::string superficie, std::string transmitancia,
        std::string factorSolar, std::string modoObtencionTransmitancia, std::string modoObtencionFactorSolar,
        std::string permeabilidad)
      : Nombre(std::move(nombre)),
        Tipo(std::move(tipo)),
        Superficie(std::move(superficie)),
        Transmitancia(std::move(transmitancia)),
        FactorSolar(std::move(factorSolar)),
        ModoObtencionTransmitancia(std::move(modoObtencionTransmitancia)),
        ModoObtencionFactorSolar(std::move(modoObtencionFactorSolar)),
        Permeabilidad(std::move(permeabilidad)) {}
  std::string Nombre, Tipo, Superficie, Transmitancia, FactorSolar, ModoObtencionTransmitancia,
      ModoObtencionFactorSolar, Permeabilidad;
};

struct CONSUMO {
  CONSUMO(std::string nombre, std::string vector, std::string servicio, std::string consumo)
      : Nombre(std::move(nombre)), Vector(std::move(vector)), Servicio(std::move(servicio)), Consumo(std::move(consumo)) {}
  std::string Nombre, Vector, Servicio, Consumo;
};

struct PRODUCCION {
  PRODUCCION(std::string origen, std::string vector, std::string servicio, std::string energia)
      : Origen(std::move(origen)), Vector(std::move(vector)), Servicio(std::move(servicio)), Energia(std::move(energia)) {}
  std::string Origen, Vector, Servicio, Energia;
};

struct PUENTETERMICO {
  PUENTETERMICO(std::string nombre, std::string tipo, std::string transmitancia, std::string longitud,
                std::string modoObtencion)
      : Nombre(std::move(nombre)),
        Tipo(std::move(tipo)),
        Transmitancia(std::move(transmitancia)),
        Longitud(std::move(longitud)),
        ModoObtencion(std::move(modoObtencion)) {}
  std::string Nombre, Tipo, Transmitancia, Longitud, ModoObtencion;
};

struct FUNCIONAMIENTO {
  FUNCIONAMIENTO(std::string t1, std::string t2, std::string t3, std::string t4, std::string t5, std::string t6)
      : Texto1(std::move(t1)),
        Texto2(std::move(t2)),
        Texto3(std::move(t3)),
        Texto4(std::move(t4)),
        Texto5(std::move(t5)),
        Texto6(std::move(t6)) {}
  std::string Texto1, Texto2, Texto3, Texto4, Texto5, Texto6;
};

// The three equipment rows have the same shape.
struct EquipoCertificado {
  EquipoCertificado(std::string nombre, std::string tipo, std::string potenciaNominal, std::string rendimiento,
                    std::string tipoEnergia, std::string modoObtencion)
      : Nombre(std::move(nombre)),
        Tipo(std::move(tipo)),
        PotenciaNominal(std::move(potenciaNominal)),
        Rendimiento(std::move(rendimiento)),
        TipoEnergia(std::move(tipoEnergia)),
        ModoObtencion(std::move(modoObtencion)) {}
  std::string Nombre, Tipo, PotenciaNominal, Rendimiento, TipoEnergia, ModoObtencion;
};
struct EQUIPO_CAL : EquipoCertificado {
  using EquipoCertificado::EquipoCertificado;
};
struct EQUIPO_REF : EquipoCertificado {
  using EquipoCertificado::EquipoCertificado;
};
struct EQUIPO_ACS : EquipoCertificado {
  using EquipoCertificado::EquipoCertificado;
};

struct MEJORA {
  explicit MEJORA(std::string nombre) : Nombre(std::move(nombre)) {}
  std::string Nombre;  // not printed
  std::vector<VBLE> Variables;  // fill the improvement page template
};

// One construction's condensation check: the first row shows Tipo, Nombre,
// F2_1 and Capas_1; the second F2_2, Capas_2 and Cumplimiento. F1_1 and F1_2
// are kept but not printed.
struct CONDENSACION_COMPO {
  std::string Nombre, Tipo, Cumplimiento, F1_1, F1_2, F2_1, F2_2;
  std::vector<std::string> Capas_1, Capas_2;
};

// What EscribirDocumento did. Every failure was also shown to the user.
struct ResultadoDocumento {
  bool html = false;  // the HTML and its pictures were written
  bool pdf = false;   // the PDF was made
  std::string error;  // why the document (or its PDF) was not made
  std::filesystem::path rutaHtml, rutaPdf;
  bool Correcto() const { return html && pdf; }
};

class VORDA_TO_MODELOCERTIFICADO {
 public:
  // An empty `plantilla` chooses the certificate template of the program's
  // data folder by the active building's use profile (residential 0 to 2,
  // tertiary from 3); any other text is the template's path, unchanged.
  explicit VORDA_TO_MODELOCERTIFICADO(const std::string& plantilla);

  // The HTML output, as the marker writers append to it (UTF-8; written out
  // in Windows-1252 by EscribirDocumento).
  std::string Salida;
  std::string RutaPlantilla;
  std::vector<VBLE> ListaVariables;
  std::vector<MC_CERRAMIENTO> ListaCerramientos;
  std::vector<MC_CERRAMIENTO> ListaCerramientosCapas;
  std::vector<HUECO> ListaHuecos;
  std::vector<CONSUMO> ListaConsumos;
  std::vector<PRODUCCION> ListaProducciones;
  std::vector<PUENTETERMICO> ListaPuentesTermicos;
  std::vector<FUNCIONAMIENTO> ListaFuncionamiento;
  std::vector<EQUIPO_CAL> ListaEquiposCal;
  std::vector<EQUIPO_REF> ListaEquiposRef;
  std::vector<EQUIPO_ACS> ListaEquiposACS;
  std::vector<MEJORA> ListaMejoras;
  std::vector<CONDENSACION_COMPO> ListaCondensaciones;

  // --- Pictures ---------------------------------------------------------
  // The document's HTML name; the pictures it names go to the folder
  // "<nombre>_imagenes" beside it. Set before the variables that name pictures.
  void NombreDocumento(const std::filesystem::path& nombreHtml);
  // A picture of the program's "bmp" folder ("flechaB.bmp"); returns its URL
  // relative to the document ("Casa_imagenes/flechaB.bmp", percent-encoded).
  std::string ImagenPrograma(const std::string& nombre);
  // A picture made at print time (the project's photo or plan), under the
  // file name given; returns its URL as ImagenPrograma does.
  std::string ImagenGenerada(const std::string& nombre, std::vector<unsigned char> datos);

  // --- Writing ------------------------------------------------------------
  // Copies the template into `nombreHtml` with its placeholders and markers
  // filled, the recorded pictures beside it, then makes the PDF ("Casa.html"
  // gives "Casa.pdf") with the footer "Fecha <fecha>", "Ref. Catastral
  // <referenciaCatastral>", "Página i de N" and opens it. Nothing is written
  // until the template was read; no file is left under the PDF's name when
  // the conversion fails (the HTML stays). Failures are shown (caption
  // "Atención") and returned.
  ResultadoDocumento EscribirDocumento(const std::string& nombreHtml, const std::string& referenciaCatastral,
                                       const std::string& fecha);

  // The placeholder step: the first variable of `variables`, in list order,
  // whose "_Nombre_" occurs in the line has that first occurrence replaced by
  // its value; at most one replacement per line.
  static std::string SustituirVariable(const std::string& linea, const std::vector<VBLE>& variables);
  std::string SustituirVariable(const std::string& linea) const { return SustituirVariable(linea, ListaVariables); }

  // The marker writers: each appends its lines to Salida.
  void EscribirListadoCerramientos();
  void EscribirListadoHuecos();
  void EscribirListadoConsumos();
  void EscribirListadoProducciones();
  void EscribirListadoPuentesTermicos();
  void EscribirListadoFuncionamiento();
  void EscribirListadoEquiposCal();
  void EscribirListadoEquiposRef();
  void EscribirListadoEquiposACS();
  void EscribirCerramientosCapas();
  void EscribirMejoras();
  void EscribirCondensaciones();

  // How the PDF is opened once made (the desktop's viewer); tests replace it.
  std::function<bool(const std::filesystem::path&, std::string*)> AbrirPdf;
  // Time limit of each outside program of the conversion.
  std::chrono::milliseconds LimiteConversion{std::chrono::seconds(120)};

 private:
  struct Imagen {
    std::string nombre;                // file name inside the pictures folder
    std::filesystem::path origen;      // a program picture, or
    bool generada = false;             // one made at print time, of these bytes
    std::vector<unsigned char> datos;
  };
  std::string RegistrarImagen(Imagen imagen);
  std::string NombreBaseDocumento() const;

  std::filesystem::path nombreDocumento_;
  std::vector<Imagen> imagenes_;
  // Set while a document is written: the improvement page template that
  // could not be opened, so that it is reported once.
  bool avisoMejoras_ = false;
};

// A text from the project, a data file or the user, escaped for HTML:
// & < > " ' become entities. Markup the program composes itself is not
// passed through it.
std::string TextoHTML(std::string_view texto);

// The decimal text of n ("-12").
std::string EnteroACadena(int n);
// The text between two double quotes, unchanged inside.
std::string EntreComillas(std::string_view texto);
