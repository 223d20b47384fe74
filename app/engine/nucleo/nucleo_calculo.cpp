// The calculation object: construction, the weather reader and the climate reload.

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_interno.h"
#include "app/engine/nucleo/rechazo_calculo.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

calculo::calculo(Edificio* e) : edificio(e) {
  if (e == nullptr) throw std::invalid_argument("Objeto de cálculo sin edificio");
  e->SetCalculo(this);
  // From here on the building owns the object: nothing may escape.
  try {
    // A building that has no climate zone yet (a new building before its
    // location is written) has no weather file to read.
    if (!e->GetLocalizacion().ZonaClimatica.empty()) LeerFicheroMet();
  } catch (...) {
  }
  if (Form1 != nullptr) Form1->AvisoEstancamientoDado = false;
}

calculo::~calculo() = default;

void calculo::CargarClima() { LeerFicheroMet(); }

bool calculo::LeerFicheroMet() {
  motor::LecturaClima lectura;
  if (!motor::LeerClimaEdificio(*edificio, lectura)) return false;
  motor::AplicarCabeceraClima(*edificio, lectura.cabecera);
  motor::SeriesClima(*this, lectura.horas, motor::PresionClima(*edificio));
  return true;
}

namespace motor {

bool LeerClimaEdificio(const Edificio& e, LecturaClima& lectura, bool enCalculo) {
  const DatosGenerales datos = e.GetDatosGenerales();
  const Localizacion loc = e.GetLocalizacion();
  // In a run the fault refuses the calculation and says where it is mended.
  auto fallo = [&](const std::string& texto, const char* campo, rtl::Icono icono) {
    if (!enCalculo) {
      rtl::host().Mensaje(texto, kTituloFicheroMet, rtl::Botones::Ok, icono);
      return false;
    }
    Rechazo r;
    // The zone is the user's: the reference building names the building it
    // stands for.
    const calculo* c = e.GetCalculo();
    r.edificio = c != nullptr && !c->EdificioRepresentado.empty() ? NombreEdificioEnLista(c->EdificioRepresentado)
                                                                  : NombreEdificioEnLista(e);
    r.motivo = texto;
    r.campo = campo;
    r.ventana = kVentanaZona;
    r.pestana = kPaginaZona;
    MostrarRechazo({r});
    return false;
  };
  if (std::string motivo = MotivoZonaClimatica(loc.ZonaClimatica); !motivo.empty()) {
    if (!enCalculo) motivo[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(motivo[0])));
    return fallo(enCalculo ? motivo : motivo + ".", kCampoZona, rtl::Icono::Error);
  }
  const FicheroClima fichero = FicheroClimaDe(datos.CodigoPostal, loc.ZonaClimatica);
  if (!fichero.falta.empty()) return fallo(fichero.falta, fichero.campo, rtl::Icono::Ninguno);
  return LeerFicheroClima(fichero.ruta, lectura);
}

void AplicarCabeceraClima(Edificio& e, const CabeceraClima& cabecera) {
  // The main window shows the active building; another building's file
  // must not replace what it shows.
  const bool ventana = EsEdificioActivo(&e);
  if (ventana) {
    Form1->PonerTexto("Label11", cabecera.descripcion);
    // As the window shows its numbers: whole metres, latitude with two
    // decimals, decimal comma.
    if (cabecera.hayAltitud) {
      const std::optional<double> a = rtl::ParseNumber(cabecera.altitud);
      Form1->PonerTexto("Easnmxml", a ? rtl::NumeroATextoComa(static_cast<float>(std::trunc(*a)), 0) : cabecera.altitud);
    }
    if (cabecera.hayLatitud) {
      const std::optional<double> l = rtl::ParseNumber(cabecera.latitud);
      Form1->PonerTexto("Elatitudxml", l ? rtl::FormatDecimals(*l, 2, ',') : cabecera.latitud);
    }
  }
  if (cabecera.hayLatitud) {
    Localizacion loc = e.GetLocalizacion();
    loc.latitud = FunBas->ValidarDato(cabecera.latitud, "Latitud");
    e.SetLocalizacion(loc);
  }
}

float PresionClima(const Edificio& e) {
  if (Form1 == nullptr) return 101325.0f;
  // The standard pressure or that of the altitude: the buttons of the
  // "Titulo" tab say it for the base and its variants; a building brought in
  // with "Añadir" keeps its own choice, as it was alone, and its copies and
  // its reference take it, at its altitude.
  const Edificio* suya = e.Origen() == 0 || !Form1->Gestor ? nullptr : Form1->Gestor->OrigenReferencia(&e);
  if (suya == nullptr) suya = e.Origen() == 0 ? nullptr : &e;
  if (suya ? suya->GetLocalizacion().Pt == 101325 : !Form1->Marcado("RBPresiontotal")) return 101325.0f;
  if ((suya == nullptr || suya == &e) && EsEdificioActivo(&e)) return FunBas->PresionAtmosferica();
  // The routine reads the active building; this one is not (a building
  // being made), or takes its base's: the same formula at that altitude.
  const long double z = (suya ? *suya : e).GetLocalizacion().asnm;
  const long double base = std::fmax(1.0L - 2.25577e-5L * z, 0.0L);
  return static_cast<float>(101325.0L * std::pow(base, 5.2559L));
}

namespace {

// The moist-air series of a weather year at a pressure. The wet-bulb
// temperature takes an iteration an hour, and every building of a project,
// and every copy a certification makes, reads the same year: the last few
// are kept and found again by their exact inputs (bit for bit), so the
// series are the same numbers the routines give.
struct AireHumedo {
  float presion = 0;
  std::vector<float> T, HR, W;  // hours 1..8760
  std::vector<float> WE, THE;
};

bool MismosBits(const std::vector<float>& a, const float* b) {
  return std::memcmp(a.data(), b + 1, a.size() * sizeof(float)) == 0;
}

const AireHumedo& SeriesAireHumedo(const HorasClima& x, float presion) {
  static std::vector<AireHumedo> guardadas;
  for (const AireHumedo& a : guardadas)
    if (std::memcmp(&a.presion, &presion, sizeof presion) == 0 && MismosBits(a.T, x.T) && MismosBits(a.HR, x.HR) &&
        MismosBits(a.W, x.W))
      return a;
  constexpr int kGuardadas = 4;
  if (static_cast<int>(guardadas.size()) == kGuardadas) guardadas.erase(guardadas.begin());
  AireHumedo a;
  a.presion = presion;
  a.T.assign(x.T + 1, x.T + 8761);
  a.HR.assign(x.HR + 1, x.HR + 8761);
  a.W.assign(x.W + 1, x.W + 8761);
  a.WE.resize(8760);
  a.THE.resize(8760);
  for (std::size_t i = 0; i < 8760; ++i) {
    a.WE[i] = FunBas->HumedadAbsoluta(a.T[i], a.HR[i], presion);
    // The file's own humidity ratio, not the one just computed.
    a.THE[i] = FunBas->TemperaturaBulboHumedo(a.T[i], a.W[i], presion);
  }
  guardadas.push_back(std::move(a));
  return guardadas.back();
}

}  // namespace

void SeriesClima(calculo& c, const HorasClima& x, float presion) {
  const AireHumedo& aire = SeriesAireHumedo(x, presion);
  // Hour 1 has no hour before it: a beam value above the limit there is
  // replaced by element 0, which is kept at 0.
  c.IDIRECTA[0] = 0.0f;
  for (int h = 1; h <= 8760; ++h) {
    const float t = x.T[h];
    c.TSE[h] = t;
    c.WE[h] = aire.WE[static_cast<std::size_t>(h - 1)];
    c.THE[h] = aire.THE[static_cast<std::size_t>(h - 1)];
    c.AZIMUTS[h] = x.Az[h];
    c.CENITS[h] = x.Zen[h];
    c.IDIRECTA[h] = IrradianciaDirecta(x.Ddir[h], x.Zen[h], c.IDIRECTA[h - 1]);
    c.IDIFUSA[h] = x.Ddif[h];
  }
}

}  // namespace motor

namespace motor {

FuentesTrabajo FuentesTrabajoDe(const calculo& c, const float* fie, const float* tcie, const float* radh) {
  FuentesTrabajo f{};
  f[1] = c.TSE.data();
  f[2] = c.WE.data();
  f[3] = c.THE.data();
  f[4] = fie;
  f[5] = tcie;
  f[6] = c.IDIRECTA.data();
  f[7] = c.IDIFUSA.data();
  f[8] = radh;
  f[9] = c.AZIMUTS.data();
  f[10] = c.CENITS.data();
  f[11] = c.MLIGEROS.data();
  f[12] = c.MLIGEROSE.data();
  f[13] = c.MLIGEROE.data();
  f[14] = c.MLIGERON.data();
  f[15] = c.MLIGEROO.data();
  f[16] = c.MLIGEROSO.data();
  f[17] = c.CLIGEROH.data();
  f[18] = c.CLIGEROS.data();
  f[19] = c.CLIGEROSE.data();
  f[20] = c.CLIGEROE.data();
  f[21] = c.CLIGERON.data();
  f[22] = c.CLIGEROO.data();
  f[23] = c.CLIGEROSO.data();
  f[24] = c.CLIGEROS.data();  // CLIGEROSS repeats the south roof
  f[25] = c.SUELOEXT.data();
  f[26] = c.COND.data();
  f[27] = c.IRADS.data();
  f[28] = c.IRADSE.data();
  f[29] = c.IRADE.data();
  f[30] = c.IRADN.data();
  f[31] = c.IRADO.data();
  f[32] = c.IRADSO.data();
  f[33] = c.IRADH.data();
  f[34] = c.TCR.data();
  f[35] = c.TRR.data();
  f[36] = c.NRR.data();
  f[37] = c.QOCUPShT.data();
  f[38] = c.QILUhT.data();
  f[39] = c.QEQhT.data();
  f[40] = c.QOCUPSh.data();
  f[41] = c.QILUh.data();
  f[42] = c.QEQh.data();
  return f;
}

DestinosTrabajo RespuestasTrabajo(calculo& c) {
  return {{"MLIGEROS", c.MLIGEROS.data()},   {"MLIGEROSE", c.MLIGEROSE.data()}, {"MLIGEROE", c.MLIGEROE.data()},
          {"MLIGERON", c.MLIGERON.data()},   {"MLIGEROO", c.MLIGEROO.data()},   {"MLIGEROSO", c.MLIGEROSO.data()},
          {"CLIGEROH", c.CLIGEROH.data()},   {"CLIGEROS", c.CLIGEROS.data()},   {"CLIGEROSE", c.CLIGEROSE.data()},
          {"CLIGEROE", c.CLIGEROE.data()},   {"CLIGERON", c.CLIGERON.data()},   {"CLIGEROO", c.CLIGEROO.data()},
          {"CLIGEROSO", c.CLIGEROSO.data()}, {"CLIGEROSS", c.CLIGEROSS.data()}, {"SUELOEXT", c.SUELOEXT.data()},
          {"COND", c.COND.data()}};
}

}  // namespace motor
