// Storing the service panel into the installation it was filled from: the
// panel's edits, the pump table (also when one of its cells is left), and
// the deletion of a service.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/model/creible.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/campos.h"
#include "app/model/edificio.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/propuestas.h"
#include "app/ui/systems/uequipos.h"
#include "platform/rtl/host.h"

using namespace ui;

namespace {

// The keys of the pump table's value columns (flow, head, efficiency, DT),
// and how each column writes its numbers (TextosFilaBomba).
constexpr const char* kClavesBomba[] = {"", "CaudalBomba", "DP", "RendB", "DT"};
constexpr entrada::Escritura kEscrituraBomba[] = {{}, {0, 6, true}, {0, 5, true}, {2, 5, false}, {1, 5, false}};

}  // namespace

void TTEquipos::GuardarSistema(const std::string& ambito, int) {
  // Always the installation the panel shows, whatever number the caller holds.
  Instalaciones* ins = InstalacionDestino();
  if (ins == nullptr) return;
  const Instalaciones antes = *ins;
  const bool individual = ins->TipoInstalacionesG == "Individual/Vivienda";
  const auto& filas = equipos::FilasGuardado(SistemaNumero(Destino().sistema)->GetTipoSistema());

  // An edit whose text is still the one the window wrote keeps its fields;
  // a typed text that is refused gets the window's text back and changes
  // nothing.
  std::map<const TEdit*, bool> intactos;
  for (const equipos::FilaGuardado& f : filas) {
    auto* e = Buscar<TEdit>(f.control);
    if (e == nullptr) continue;
    auto [it, primera] = intactos.try_emplace(e, false);
    // An edit still holding what the window wrote is not checked again (a
    // tank volume of 0 written there means "no tank" and stays so).
    if (primera) it->second = e->Text() == TextoEscrito(e);
    if (it->second) continue;

    // A count the typology does not read is neither checked nor stored.
    if (f.como == equipos::ComoGuardar::EquiposSinEscribir && !individual) {
      ins->NEquipos = 1;
      continue;
    }
    const float anterior = f.real != nullptr     ? ins->*f.real
                           : f.entero != nullptr ? static_cast<float>(ins->*f.entero)
                                                 : static_cast<float>(ins->NEquipos);
    // A generator figure or the unit count of an individual installation
    // at 0 would leave the service without heat: refused where typed.
    const bool unidades = individual && (f.como == equipos::ComoGuardar::Equipos ||
                                         f.como == equipos::ComoGuardar::EquiposSinEscribir);
    const entrada::Magnitud magnitud = (f.real != nullptr && equipos::CampoSinCero(f.real)) || unidades
                                           ? entrada::Magnitud::Positiva
                                           : entrada::Magnitud::SegunClave;
    // Checked as the edit will show it; a box names the field by its caption.
    const entrada::Escritura escritura{f.decimales, f.precision, equipos::ClaveEntera(f.clave)};
    const entrada::CampoEnCurso campo = rotulos::CampoDe(e);
    // In a block, 0 units of a dwelling's installation are its dwelling
    // type's: the box names them and they are taken.
    const std::optional<float> delTipo =
        unidades ? UnidadesDelTipo(*ins, SistemaNumero(Destino().sistema)->GetTipoSistema()) : std::nullopt;
    const bool ceroDelTipo = delTipo && entrada::LeerTecleado(e->Text()) == 0.0f;
    // A number past its key's range takes the key's substitute, unless that
    // would break a rule tying the field to another: then it keeps what it
    // had, and the one box says so.
    std::optional<float> sustituto;
    const basicas::ClaveValidacion* k = f.real != nullptr ? basicas::BuscarClave(f.clave) : nullptr;
    if (const std::optional<float> tecleado = entrada::LeerTecleado(e->Text());
        k != nullptr && tecleado && (*tecleado < k->minimo || *tecleado > k->maximo)) {
      Instalaciones conSustituto = *ins;
      conSustituto.*f.real = k->sustituto;
      for (const rangos::Atadura& a : rangos::ReglasQueAtan(conSustituto))
        if ((a.campo != nullptr && a.campo->real == f.real) || (a.otro != nullptr && a.otro->real == f.real))
          sustituto = anterior;
    }
    std::optional<float> leido =
        entrada::ValidarEntrada(e->Text(), f.clave, ceroDelTipo ? delTipo.value_or(anterior) : anterior, magnitud,
                                sustituto, escritura);
    if (ceroDelTipo) leido = delTipo;
    if (!leido) {
      Relleno relleno(*this);
      EscribirEdit(e, TextoEscrito(e));
      it->second = true;
      continue;
    }
    if (f.como == equipos::ComoGuardar::EquiposSinEscribir) {
      ins->NEquipos = individual ? static_cast<int>(*leido) : 1;
      continue;
    }
    const float validado = *leido;
    const std::string texto = equipos::TextoDevuelto(validado, f.clave, f.decimales, f.precision);
    {
      Relleno relleno(*this);
      EscribirEdit(e, texto);
    }
    if (f.como == equipos::ComoGuardar::Equipos && !individual) {
      ins->NEquipos = 1;
      continue;
    }
    // What is stored is the number the edit shows.
    const float mostrado = FunBas->ValidarDato(texto, f.clave);
    if (f.real != nullptr)
      ins->*f.real = mostrado;
    else
      ins->*f.entero = static_cast<int>(mostrado);
  }
  // The rules that tie two fields (the range table's): a store that breaks
  // one keeps the field to mend as it was, with one box. A figure that
  // follows its typed power is judged as it will follow.
  const std::string servicio = SistemaNumero(Destino().sistema)->GetTipoSistema();
  const Instalaciones propuesta = equipos::PropuestaDe(Activo(), servicio, *ins);
  Instalaciones conDerivadas = *ins;
  equipos::SeguirDerivadas(conDerivadas, antes, servicio, &propuesta);
  const std::vector<rangos::Atadura> antesRotas = rangos::ReglasQueAtan(antes);
  for (const rangos::Atadura& a : rangos::ReglasQueAtan(conDerivadas)) {
    if (a.campo == nullptr || a.campo->real == nullptr) continue;
    bool yaRota = false;
    for (const rangos::Atadura& b : antesRotas) yaRota = yaRota || b.campo == a.campo;
    // Only a field typed in this store is refused: a box never names
    // another field than the one entered (the check before a run names it).
    // Either field of a pair may be the one typed last.
    const auto tecleado = [&](const rangos::Campo<Instalaciones>* c) {
      return c != nullptr && c->real != nullptr && ins->*(c->real) != antes.*(c->real);
    };
    const rangos::Campo<Instalaciones>* campoTecleado =
        tecleado(a.campo) ? a.campo : (tecleado(a.otro) ? a.otro : nullptr);
    if (yaRota || campoTecleado == nullptr) continue;
    const float anterior = antes.*(campoTecleado->real);
    // The box names the field by the caption beside its edit on this panel.
    TEdit* edit = nullptr;
    const equipos::FilaGuardado* fila = nullptr;
    for (const equipos::FilaGuardado& f : filas)
      if (f.real == campoTecleado->real && edit == nullptr)
        if (auto* e = Buscar<TEdit>(f.control); e != nullptr && e->Showing()) edit = e, fila = &f;
    {
      const entrada::CampoEnCurso campo = edit != nullptr ? rotulos::CampoDe(edit) : entrada::CampoEnCurso("");
      rtl::host().Mensaje(entrada::NombreCampo(std::string("«") + campoTecleado->rotulo + "»") + ": " + a.motivo +
                              ", se toma un valor de: " + creible::TextoExacto(anterior),
                          "Valor incorrecto", rtl::Botones::Ok);
    }
    ins->*(campoTecleado->real) = anterior;
    if (edit != nullptr) {
      Relleno relleno(*this);
      EscribirEdit(edit, equipos::TextoDevuelto(anterior, fila->clave, fila->decimales, fila->precision));
    }
  }
  if (!filas.empty()) ins->SeleccionLeida = ins->Seleccion;
  // A generator typed larger or smaller carries its own pumps along, each
  // that held its proposal to the proposal for the power typed; the
  // emitters' pump stays on the emitters' load, and a flow typed stays.
  const auto seguir = [&](Instalaciones& i) {
    equipos::SeguirBombas(i, antes, servicio, PotenciasDeCadaUnidad(i), PotenciasDeCadaUnidad(antes));
  };
  {
    // A power no pump can carry within the highest difference is refused
    // where typed, with its pumps as they were.
    Instalaciones seguida = *ins;
    seguir(seguida);
    const std::string motivo = equipos::MotivoSaltoNuevo(SaltosImposibles(antes), SaltosImposibles(seguida));
    if (!motivo.empty()) {
      bool dicho = false;
      for (const equipos::FilaGuardado& f : filas) {
        if (f.real == nullptr || ins->*f.real == antes.*f.real) continue;
        Instalaciones sinEsta = *ins;
        sinEsta.*f.real = antes.*f.real;
        seguir(sinEsta);
        if (SaltosImposibles(sinEsta).size() >= SaltosImposibles(seguida).size()) continue;
        auto* e = Buscar<TEdit>(f.control);
        if (!dicho) {
          const entrada::CampoEnCurso campo = e != nullptr ? rotulos::CampoDe(e) : entrada::CampoEnCurso("");
          rtl::host().Mensaje(entrada::NombreCampo("") + ": " + motivo +
                                  ", se toma un valor de: " + creible::TextoExacto(antes.*f.real),
                              "Valor incorrecto", rtl::Botones::Ok);
          dicho = true;
        }
        ins->*f.real = antes.*f.real;
        if (e != nullptr) {
          Relleno relleno(*this);
          EscribirEdit(e, equipos::TextoDevuelto(antes.*f.real, f.clave, f.decimales, f.precision));
        }
      }
    }
  }
  seguir(*ins);
  {
    // What the run needs that the change asked for, shown as it is proposed.
    const Instalaciones tecleada = *ins;
    // A store's loss and coil areas follow its typed volume and shape.
    equipos::SeguirCifrasDelRelleno(*ins, antes, equipos::EntradasDeEdificio(Activo()),
                                    PotenciaCalefaccionDefecto(*ins), PotenciaRefrigeracionDefecto(*ins));
    equipos::CompletarLoQueElCalculoPide(*ins, antes, servicio, &propuesta);
    if (!(*ins == tecleada)) {
      Relleno relleno(*this);
      MostrarInstalacion(*ins, servicio);
    }
  }
  if (ambito == "Todo") GuardarTablaBombas(*ins, false);
  if (!(*ins == antes) && !campos::SoloDescriptivos(antes, *ins)) Activo().InvalidarResultados();
}

std::optional<float> TTEquipos::UnidadesDelTipo(const Instalaciones& ins, const std::string& servicio) {
  if (Activo().GetDatosGenerales().PerfilUso != 1 || ins.TipoInstalacionesG != "Individual/Vivienda" ||
      (servicio != "ACS" && servicio != "ACS+Calefaccion"))
    return std::nullopt;
  // The type the panel shows, else the stored one.
  int tipo = ins.Nradiadores;
  for (const char* caja : {"CBTipologiaV", "CBTipologiaVMixto"})
    if (const auto* c = Buscar<TComboBox>(caja); c != nullptr && c->Showing() && c->ItemIndex() >= 0)
      tipo = c->ItemIndex();
  if (tipo < 0 || tipo > 5) return std::nullopt;
  const int n = Activo().GetVentilacion().N_viviendas[static_cast<std::size_t>(tipo)];
  if (n <= 0) return std::nullopt;
  return static_cast<float>(n);
}

void TTEquipos::GuardarTablaBombas(Instalaciones& ins, bool conSalto) {
  const int columnas = conSalto ? 4 : 3;
  const std::string servicio = SistemaNumero(Destino().sistema)->GetTipoSistema();
  const equipos::PotenciasDefecto potencias = PotenciasDeCadaUnidad(ins);
  for (int fila = 1; fila <= 6; ++fila) {
    const equipos::CamposBomba b = equipos::Bomba(ins, CeldaBomba(fila, 0)->Text());
    float* campos[] = {nullptr, b.caudal, b.altura, b.rendimiento, b.salto};
    for (int c = 1; c <= columnas; ++c) {
      TEdit* celda = CeldaBomba(fila, c);
      const std::string texto = celda->Text();
      if (texto == TextoEscrito(celda)) continue;
      const float anterior = campos[c] != nullptr ? *campos[c] : 0.0f;
      const entrada::CampoEnCurso campo = rotulos::CampoDe(celda);
      // A flow past its range takes the key's substitute, unless that flow
      // could not carry the pump's heat: then it keeps what it had.
      std::optional<float> sustituto;
      const basicas::ClaveValidacion* k = basicas::BuscarClave(kClavesBomba[c]);
      if (c == 1 && b && k != nullptr) {
        Instalaciones conSustituto = ins;
        *equipos::Bomba(conSustituto, CeldaBomba(fila, 0)->Text()).caudal = k->sustituto;
        if (!equipos::MotivoSaltoNuevo(SaltosImposibles(ins), SaltosImposibles(conSustituto)).empty())
          sustituto = anterior;
      }
      const std::optional<float> leido = entrada::ValidarEntrada(
          texto, kClavesBomba[c], anterior, entrada::Magnitud::SegunClave, sustituto, kEscrituraBomba[c]);
      if (!leido) {
        Relleno relleno(*this);
        EscribirEdit(celda, TextoEscrito(celda));
        continue;
      }
      // A flow typed as the table shows its proposal is the proposal.
      const float v = c == 1 && b ? equipos::CaudalTecleado(ins, servicio, potencias, CeldaBomba(fila, 0)->Text(), *leido)
                                  : *leido;
      if (campos[c] != nullptr) *campos[c] = v;
      // A pump stopped by the user keeps no difference from its old flow.
      if (c == 1 && b && v <= equipos::kCaudalMinimo && anterior > equipos::kCaudalMinimo) *b.salto = 0;
      // The cell shows the value taken, in the table's form.
      const equipos::TextosBomba t = equipos::TextosFilaBomba(v, v, v, v);
      const std::string* escritos[] = {nullptr, &t.caudal, &t.altura, &t.rendimiento, &t.salto};
      Relleno relleno(*this);
      EscribirEdit(celda, *escritos[c]);
    }
    if (b) *b.control = CajaBomba(fila)->Text();
  }
}

std::vector<equipos::SaltoImposible> TTEquipos::SaltosImposibles(const Instalaciones& i) const {
  const equipos::PotenciasDefecto p = PotenciasDeCadaUnidad(i);
  return equipos::SaltosImposibles(i, SistemaNumero(Destino().sistema)->GetTipoSistema(), p.calefaccion,
                                   p.refrigeracion);
}

void TTEquipos::E_11Exit(TObject*) {
  if (Rellenando()) return;
  Instalaciones* ins = InstalacionDestino();
  if (ins == nullptr) return;
  const Instalaciones antes = *ins;
  GuardarTablaBombas(*ins, true);
  // A flow too small for its circuit's heat is refused where typed.
  const std::vector<equipos::SaltoImposible> previos = SaltosImposibles(antes);
  for (const equipos::SaltoImposible& s : SaltosImposibles(*ins)) {
    const std::string motivo = equipos::MotivoSaltoNuevo(previos, {s});
    if (motivo.empty()) continue;
    float& caudal = *equipos::Bomba(*ins, s.bomba).caudal;
    caudal = *equipos::Bomba(const_cast<Instalaciones&>(antes), s.bomba).caudal;
    for (int fila = 1; fila <= 6; ++fila) {
      if (CeldaBomba(fila, 0)->Text() != s.bomba) continue;
      TEdit* celda = CeldaBomba(fila, 1);
      const entrada::CampoEnCurso campo = rotulos::CampoDe(celda);
      rtl::host().Mensaje(entrada::NombreCampo("") + ": " + motivo + ", se toma un valor de: " +
                              creible::TextoExacto(caudal),
                          "Valor incorrecto", rtl::Botones::Ok);
    }
  }
  if (!(*ins == antes) && !campos::SoloDescriptivos(antes, *ins)) Activo().InvalidarResultados();
  MostrarInstalacion(*ins, SistemaNumero(Destino().sistema)->GetTipoSistema());
}

void TTEquipos::BBEliminaServicioClick(TObject*) {
  const TTreeNode* nodo = LVSistemas->Selected();
  if (nodo == nullptr) return;
  const int nivel = nodo->Level();
  LeerSeleccionSistema();
  if (nivel >= 1 && SistemaNumero(SistemaActual) != nullptr) {
    if (rtl::host().Mensaje("¿Desea eliminar el sistema seleccionado? Se pierden todos sus datos.", "Atención",
                            rtl::Botones::YesNo) != rtl::Respuesta::Yes)
      return;
    SistemaResidencial* s = SistemaNumero(SistemaActual);
    if (nivel == 1 || s->NumInstalaciones() <= 1)
      Activo().BorrarSistemaResidencial(SistemaActual - 1);
    else if (InstalacionActual >= 1 && InstalacionActual <= s->NumInstalaciones())
      s->BorrarInstalaciones(InstalacionActual - 1);
    OlvidarDestino();
  }
  MostrarListaSistemas();
  const int n = Activo().NumSistemasResidenciales();
  if (n > 0) {
    SeleccionarNodoSistema(2 * n);
    SeleccionarSistema();
    LeerSeleccionSistema();
    SistemaMostrado = SistemaActual;
  } else {
    SeleccionarNodoSistema(1);
    MostrarVentilacion();
  }
}
