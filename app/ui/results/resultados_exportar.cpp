// The text export of the monthly tables: every table, or the ones of the
// current selection, written as the grids show them.

#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/resultados.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/filtros.h"

using namespace ui;

namespace {

// Puts the three selectors back on every path and refills the tables once.
class RestaurarSelectores {
 public:
  explicit RestaurarSelectores(TResultadosT& v)
      : v_(v),
        seleccion_(v.RGSeleccion->ItemIndex()),
        servicio_(v.RGServicioMes->ItemIndex()),
        tipo_(v.RGTipoResultado->ItemIndex()) {}
  ~RestaurarSelectores() {
    v_.RGTipoResultado->SetItemIndex(tipo_);
    v_.RGServicioMes->SetItemIndex(servicio_);
    v_.RGSeleccion->SetItemIndex(seleccion_);
    v_.RellenarTablasMensuales();
  }
  RestaurarSelectores(const RestaurarSelectores&) = delete;
  RestaurarSelectores& operator=(const RestaurarSelectores&) = delete;

  int seleccion() const { return seleccion_; }
  int servicio() const { return servicio_; }
  int tipo() const { return tipo_; }

 private:
  TResultadosT& v_;
  int seleccion_, servicio_, tipo_;
};

}  // namespace

void TResultadosT::GuardarTablasMensuales(const std::string& modo) {
  using reglas_resultados::AnadirBloque;
  SaveDialog1->SetFilter(rtl::kFiltroTexto);
  SaveDialog1->SetFileName("");
  SaveDialog1->SetInitialDir(Principal().RutaPrograma("\\proyectos\\").string());
  SaveDialog1->SetDefaultExt("");
  if (!SaveDialog1->Execute()) return;
  const std::string fichero = TablaReferencia::NombreFicheroExportacion(SaveDialog1->FileName());

  const bool todas = modo == "Todas";
  std::string texto;
  {
    RestaurarSelectores restaurar(*this);
    const int seleccion = restaurar.seleccion();
    if (seleccion == 1 || todas) {
      if (todas) RGSeleccion->SetItemIndex(1);
      RellenarTablasMensuales();
      AnadirBloque(texto, "Detalle demanda de ACS", true, Tablas.SGMensual_Cale);
      AnadirBloque(texto, "Detalle inst. termica solar para de ACS", true, Tablas.SGMensual_Solar);
      AnadirBloque(texto, "Demanda Total", true, Tablas.SGDemanda_Mensual);
    }
    if (seleccion == 0 || todas) {
      if (todas) RGSeleccion->SetItemIndex(0);
      // Lighting, a service of tertiary buildings only, comes after hot water.
      const int servicios = RGServicioMes->Items->Count() > 5 ? 6 : 5;
      for (int t = 0; t < 5; ++t) {
        RGTipoResultado->SetItemIndex(t);
        for (int s = 0; s < servicios; ++s) {
          RGServicioMes->SetItemIndex(s);
          if (!todas && !(t == restaurar.tipo() && s == restaurar.servicio())) continue;
          RellenarTablasMensuales();
          AnadirBloque(texto, reglas_resultados::TituloTipoResultado(t) + reglas_resultados::SufijoServicio(s), true,
                       Tablas.SGMensual_Cale);
          if (Tablas.SGDefecto.Visible)
            AnadirBloque(texto, reglas_resultados::TituloDefecto(s), false, Tablas.SGDefecto);
        }
      }
      RGTipoResultado->SetItemIndex(restaurar.tipo());
      RGServicioMes->SetItemIndex(restaurar.servicio());
    }
    if (seleccion == 2 || todas) {
      if (todas) RGSeleccion->SetItemIndex(2);
      RellenarTablasMensuales();
      AnadirBloque(texto, "Calculo Energia electrica (kW) total compensada debido a FV para EPBD", true,
                   Tablas.SGMensual_Cale);
      AnadirBloque(texto, "Energia eléctrica (kWh) a compensar en cada servicio debido a FV para EPBD", true,
                   Tablas.SGDemanda_Mensual, true);
    }
  }

  std::string error;
  if (!rtl::EscribirFicheroSeguro(fichero, rtl::Utf8ToCp1252(texto), &error))
    rtl::host().Mensaje(error, "AVISO", rtl::Botones::Ok);
}

void TResultadosT::SpeedButton1Click(TObject*) { GuardarTablasMensuales("Todas"); }

void TResultadosT::SpeedButton3Click(TObject*) { GuardarTablasMensuales("Visible"); }
