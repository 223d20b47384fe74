// The solar-thermal store (volume and L/D), whose 0 the rule book takes as
// "none" only where the systems window does not ask for it: for every
// hot-water service, every generator kind the window offers and every item
// of every list its panel's layout reads, whether the solar-thermal tab
// comes against the book; and where it comes, for every mode and every
// scheme of the tab, whether the store's edits are shown against the book's
// answer for the building the window stores. Where they are shown the
// stored store holds no 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_solar.h"
#include "app/ui/systems/campos.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/tests/recorrido_cajas.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;


bool TieneCaptadores(const DatosGenerales& d) { return d.N_colec_term > 0 && d.Sup_colec_term > 0.0f; }

bool ConAgua(std::string_view servicio) {
  return servicio == "ACS" || servicio == "ACS+Calefaccion" || servicio == "ACS+Calefaccion+Refrigeracion";
}

class PedidosSolar : public VentanaEquiposTest {
 protected:
  void Reiniciar() {
    TearDown();
    SetUp();
  }

  std::string Estado(const Servicio& s, const Instalaciones& ins) {
    std::ostringstream o;
    o << s.texto << " «" << ins.Seleccion << "»";
    for (const CampoPanel& p : CamposPanel(s.sufijo))
      if (p.texto != nullptr && !(ins.*p.texto).empty()) o << " " << p.control << "=" << ins.*p.texto;
    return o.str();
  }

  // A page chosen as a user does (none where it is the one shown).
  bool Pagina(ui::TTabSheet* p) { return p->PageControl()->ActivePage() == p || ElegirPagina(p); }

  // Every mode and every scheme of the tab, chosen as a user does; the
  // tab left (which stores it) and shown again.
  void Barrer(const std::string& estado) {
    auto* modo = ventana->RGModo_Vision2;
    auto* esquema = ventana->RBTipoInstalacionST;
    for (int m = 0; m < modo->Items->Count(); ++m) {
      ASSERT_TRUE(Pagina(ventana->TabSheet1));
      ASSERT_TRUE(ElegirItem(modo, m));
      for (int k = 0; k < esquema->Items->Count(); ++k) {
        ASSERT_TRUE(ventana->TabSheet3->TabVisible()) << estado;
        // The store a new building has: the tab must size it where it asks for it.
        DatosGenerales nuevo = Activo().GetDatosGenerales();
        nuevo.Volumen_Dep_ST = nuevo.LD_Dep_ST = 0;
        Activo().SetDatosGenerales(nuevo);
        ASSERT_TRUE(Pagina(ventana->TabSheet3));
        // The scheme clicked (the focus in the tab, which leaving it stores).
        ui::prueba::Enfocar(esquema);
        ElegirItem(esquema, k);
        // "Guardar" of the toolbar stores the tabs as the project is written.
        const std::string fichero =
            (std::filesystem::temp_directory_path() / ("pv_pedidos_solar_" + std::to_string(::getpid()) + ".xml"))
                .string();
        host.FicheroGuardar(fichero);
        ASSERT_TRUE(Pulsar(ventana->SBGuardar));
        std::filesystem::remove(fichero);
        ASSERT_TRUE(Pagina(ventana->TabSheet1));
        ASSERT_TRUE(Pagina(ventana->TabSheet3));
        const DatosGenerales d = Activo().GetDatosGenerales();
        const std::string donde = estado + ", " + d.Modo_Vision + ", esquema " + std::to_string(d.Tipo_Inst_ST);
        const bool pedido = rangos::pedidos::PideDepositoSolar(Activo());
        ++barridos;
        // Without collectors the tab is there for the typed share: the book
        // asks for no store of a field that is not there.
        if (!TieneCaptadores(d)) {
          if (pedido) distintos.insert("pedido sin captadores: " + donde);
          continue;
        }
        ++conCaptadores;
        for (const char* edit : {"EditVolumenDS", "EditLDDS"}) {
          const bool visto = ui::prueba::AlAlcance(ventana->Buscar<ui::TControl>(edit));
          vistos += visto ? 1 : 0;
          if (visto != pedido) distintos.insert(std::string(edit) + (visto ? " mostrado" : " oculto") + ": " + donde);
        }
        if (pedido && (d.Volumen_Dep_ST == 0.0f || d.LD_Dep_ST == 0.0f)) ceros.insert(donde);
      }
    }
    ASSERT_TRUE(Pagina(ventana->TabSheet1));
  }

  void Comprobar(const Servicio& s) {
    // The installation chosen again in the tree: the window lays it out
    // afresh from what it stores, as when the user comes to it.
    ui::TTreeNode* nodo = ventana->LVSistemas->Selected();
    ASSERT_NE(nodo, nullptr);
    ASSERT_TRUE(ui::prueba::ClicNodo(ventana->LVSistemas, nodo));
    Instalaciones* ins = ventana->InstalacionDestino();
    ASSERT_NE(ins, nullptr);
    ++estados;
    const bool pestana = ventana->TabSheet3->TabVisible();
    // The tab comes with a solar feed, and for the typed share of a
    // building without collectors.
    const bool libro =
        rangos::pedidos::TraePestanaSolar(s.texto, *ins) || !TieneCaptadores(Activo().GetDatosGenerales());
    const std::string estado = Estado(s, *ins);
    if (pestana != libro) distintos.insert(std::string("pestaña") + (pestana ? " mostrada" : " oculta") + ": " + estado);
    // The tab depends on the feed: every mode and scheme once for each.
    if (pestana && barridas.insert(std::string(s.texto) + " " + ins->Seleccion + " " + ins->Alimentacion + ins->Alimentacion2 +
                                   ins->Alimentacion3 + ins->Alimentacion4)
                       .second)
      Barrer(estado);
    if (!pestana && rangos::pedidos::PideDepositoSolar(Activo())) distintos.insert("pedido sin pestaña: " + estado);
  }

  void Recorrer(const Servicio& s, std::set<std::string> fijadas, int perfil) {
    RecorrerCajas(*ventana, s.sufijo, s.caja, perfil, std::move(fijadas), [&] { Comprobar(s); });
  }

  int estados = 0, barridos = 0, vistos = 0, conCaptadores = 0;
  std::set<std::string> distintos, ceros, barridas;
};

TEST_F(PedidosSolar, LaPestanaSolarMuestraElDepositoDondeElLibroLoPide) {
  const int perfil = 1;
  for (const Servicio& s : Servicios()) {
    if (!ConAgua(s.texto)) continue;
    std::map<std::string, int> tipos;
    for (int t : {1, 0})
      for (const std::string& k : ListarGeneradores(TextoTipologia(t), s.texto, perfil)) tipos.emplace(k, t);
    ASSERT_FALSE(tipos.empty()) << s.texto;
    for (const auto& [tipo, tipologia] : tipos) {
      Reiniciar();
      EdificioCorrecto();
      Perfil(perfil);
      Modo("Completo");
      // A collector field (8 of 2,1 m2) with the store a new building has.
      DatosGenerales d = Activo().GetDatosGenerales();
      d.N_colec_term = 8;
      d.Sup_colec_term = 2.1f;
      d.Tipo_Inst_ST = 0;
      d.Volumen_Dep_ST = d.LD_Dep_ST = 0;
      // A draw that gives the solar defaults a field: 2000 l a day, 18 collectors.
      d.DemandaDiariaAcs = 2000;
      Activo().SetDatosGenerales(d);
      ASSERT_NO_FATAL_FAILURE(AbrirConInstalacion(s, tipo, tipologia));
      Recorrer(s, {}, perfil);
    }
  }
  // Many layouts; the tab's sweep for some, and the store shown in some.
  EXPECT_GT(estados, 50);
  EXPECT_GT(barridos, 0);
  EXPECT_GT(vistos, 0);
  EXPECT_GT(conCaptadores, 0);
  std::ostringstream d, c;
  for (const std::string& x : distintos) d << x << "\n";
  for (const std::string& x : ceros) c << x << "\n";
  EXPECT_TRUE(distintos.empty()) << distintos.size() << " distintos:\n" << d.str();
  EXPECT_TRUE(ceros.empty()) << ceros.size() << " ceros:\n" << c.str();
}

}  // namespace
}  // namespace equipos::prueba
