// The place lists of the old text project files and the climate of a place
// from the program's climate table.

#include <string_view>
#include <utility>
#include <vector>

#include "app/model/ventana_principal.h"
#include "app/project/error_lectura.h"
#include "app/project/lector_txt.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "platform/rtl/numeros.h"
#include "app/project/lectura.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"

namespace {

using Lista = std::vector<std::pair<std::string_view, std::vector<std::string_view>>>;

// The 52 provinces in the files' order, each with its cities; an index of
// the files is a position in these lists, misspellings included.
const Lista& Lugares() {
  static const Lista kLugares = {
      {"A Coruña",
       {"Arteixo", "Carballo", "Coruña (A)", "Ferrol", "Narón", "Oleiros", "Riveira",
        "Santiago de Compostela", "Otra"}},
      {"Álava",
       {"Vitoria-Gasteiz", "Otra"}},
      {"Albacete",
       {"Albacete", "Almansa", "Hellín", "Villarrobledo", "Otra"}},
      {"Alicante/Alacant",
       {"Alcoy/Alcoi", "Alicante/Alacant", "Benidorm", "Crevillent", "Dénia", "Elche/Elx", "Elda", "Ibi",
        "Jávea/Xàbia", "Novelda", "Orihuela", "Petrer", "San Vicente del Raspeig/Sant Vicent del Raspeig",
        "Torrevieja", "Villajoyosa", "Villena", "Otra"}},
      {"Almería",
       {"Adra", "Almería", "Ejido (El)", "Roquetas del mar", "Otra"}},
      {"Asturias",
       {"Avilés", "Castrillón", "Gijón", "Langreo", "Mieres", "Oviedo", "San Martín del Rey Aurelio",
        "Siero", "Otra"}},
      {"Ávila",
       {"Ávila", "Otra"}},
      {"Badajoz",
       {"Almendralejo", "Badajoz", "Don Benito", "Mérida", "Villanueva de la Serena", "Otra"}},
      {"Barcelona",
       {"Badalona", "Barberà del Vallès", "Barcelona", "Castelldefels", "Cerdanyola del Vallès",
        "Cornellà de Llobregat", "Gavà", "Granollers", "Hospitalet de Llobregat (L')",
        "Cabrera d'igualada", "Manresa", "Masnou (El)", "Mataró", "Mollet del Vallès", "Montcada i Reixac",
        "Prat de Llobregat (El)", "Premià de Mar", "Ripollet", "Rubí", "Sabadell", "Sant Adrià de Besòs",
        "Sant Boi de Llobregat", "Sant Cugat del Vallès", "Sant Feliu de Llobregat", "Sant Joan Despí",
        "Sant Pere de Ribes", "Sant Vicenç dels Horts", "Santa Coloma de Gramenet", "Terrassa", "Vic",
        "Viladecans", "Vilafranca del Penedès", "Vilanova i la Geltrú", "Otra"}},
      {"Burgos",
       {"Aranda de Duero", "Burgos", "Miranda de Ebro", "Otra"}},
      {"Cáceres",
       {"Cáceres", "Plasencia", "Otra"}},
      {"Cádiz",
       {"Algeciras", "Arcos de la Frontera", "Barbate", "Cádiz", "Chiclana de la Frontera",
        "Jerez de la Frontera", "Línea de la Concepción (La)", "Puerto de Santa María (El)", "Puerto Real",
        "Rota", "San Fernando", "San Roque", "Sanlúcar de Barrameda", "Otra"}},
      {"Cantabria",
       {"Camargo", "Santander", "Torrelavega", "Otra"}},
      {"Castellón/Castelló",
       {"Borriana/Burriana", "Castellón de la Plana/Castellò de la Plana", "Vall d'Uixó (la)",
        "Villarreal/Vila-real", "Vinaròs", "Otra"}},
      {"Ceuta",
       {"Ceuta", "Otra"}},
      {"Ciudad Real",
       {"Alcázar de San Juan", "Ciudad Real", "Puertollano", "Tomelloso", "Valdepeñas", "Otra"}},
      {"Córdoba",
       {"Baena", "Cabra", "Córdoba", "Lucena", "Montilla", "Priego de Córdoba", "Puente Genil", "Otra"}},
      {"Cuenca",
       {"Cuenca", "Otra"}},
      {"Girona",
       {"Blanes", "Figueres", "Girona", "Olot", "Salt", "Otra"}},
      {"Granada",
       {"Almuñécar", "Baza", "Granada", "Guadix", "Loja", "Motril", "Otra"}},
      {"Guadalajara",
       {"Guadalajara", "Otra"}},
      {"Guipúzcoa",
       {"Arrasate/Mondragón", "Donostia-San Sebastián", "Eibar", "Errenteria", "Irun", "Otra"}},
      {"Huelva",
       {"Huelva", "Otra"}},
      {"Huesca",
       {"Huesca", "Otra"}},
      {"Illes Balears",
       {"Calvià", "Ciutadella de Menorca", "Eivissa", "Inca", "Llucmajor", "Mahón", "Manacor",
        "Palma de Mallorca", "Santa Eulalia del Río", "Otra"}},
      {"Jaén",
       {"Alcalá la Real", "Andújar", "Jaén", "Linares", "Martos", "Úbeda", "Otra"}},
      {"La Rioja",
       {"Logroño", "Otra"}},
      {"Las Palmas",
       {"Arrecife", "Arucas", "Galdar", "Ingenio", "Las Palmas de Gran Canaria",
        "San Bartolomé de Tirajana", "Santa Lucía", "Telde", "Otra"}},
      {"León",
       {"León", "Ponferrada", "San Andrés del Rabanedo", "Otra"}},
      {"Lugo",
       {"Lugo", "Otra"}},
      {"Lleida",
       {"Lleida", "Otra"}},
      {"Madrid",
       {"Alcalá deBadalona", "Alcobendas", "Alcorcón", "Arganda del Rey", "Colmenar Viejo",
        "Collado Villalba", "Coslada", "Fuenlabrada", "Getafe", "Leganés", "Madrid", "Majadahonda",
        "Móstoles", "Parla", "Pinto", "Pozuelo de Alarcón", "Rivas-Vaciamadrid", "Rozas de Madrid (Las)",
        "San Fernando de Henares", "San Sebastián de los Reyes", "Torrejón de Ardoz", "Tres Cantos",
        "Valdemoro", "Otra"}},
      {"Málaga",
       {"Antequera", "Benalmádena", "Estepona", "Fuengirola", "Málaga", "Marbella", "Mijas",
        "Rincón de la Victoria", "Ronda", "Torremolinos", "Vélez-Málaga", "Otra"}},
      {"Melilla",
       {"Melilla", "Otra"}},
      {"Murcia",
       {"Águilas", "Alcantarilla", "Caravana de la Cruz", "Cartagena", "Cieza", "Jumilla", "Lorca",
        "Molina de Segura", "Murcia", "Torre-Pacheco", "Totana", "Yecla", "Otra"}},
      {"Navarra",
       {"Barañain", "Pamplona/Iruña", "Tudela", "Otra"}},
      {"Ourense",
       {"Ourense", "Otra"}},
      {"Palencia",
       {"Palencia", "Otra"}},
      {"Pontevedra",
       {"Cangas", "Estrada (A)", "Lalín", "Marín", "Pontevedra", "Redondela", "Vigo",
        "Villagarcía de Aurosa", "Otra"}},
      {"Salamanca",
       {"Salamanca", "Otra"}},
      {"Santa Cruz de Tenerife",
       {"Arona", "Icod de los Vinos", "Orotava (La)", "Puerto de la Cruz", "Realejos (Los)",
        "San Cristóbal de la Laguna", "Santa Cruz de Tenerife", "Tacoronte", "Otra"}},
      {"Segovia",
       {"Segovia", "Otra"}},
      {"Sevilla",
       {"Alcalá de Guadaíra", "Camas", "Carmona", "Costa del Río", "Dos Hermanas", "Écija", "Lebrija",
        "Mairena del Aljarafe", "Morón de la Frontera", "Palacios y Villafranca (Los)", "Rinconada (La)",
        "San Juan de Aznalfarache", "Sevilla", "Utrera", "Otra"}},
      {"Soria",
       {"Soria", "Otra"}},
      {"Tarragona",
       {"Reus", "Tarragona", "Tortosa", "Valls", "Vendrell (El)", "Otra"}},
      {"Teruel",
       {"Teruel", "Otra"}},
      {"Toledo",
       {"Talavera de la Reina", "Toledo", "Otra"}},
      {"Valencia/València",
       {"Alaquàs", "Aldaia", "Algemesí", "Alzira", "Burjasot", "Carcaixent", "Catarroja", "Cullera",
        "Gandía", "Manises", "Mislata", "Oliva", "Ontinyent", "Paterna", "Quart de poblet",
        "Sagunto/Sagunt", "Sueca", "Torrent", "Valencia", "Xirivella", "Otra"}},
      {"Zamora",
       {"Zamora", "Otra"}},
      {"Zaragoza",
       {"Zaragoza", "Otra"}},
      {"Valladolid",
       {"Medina del Campo", "Valladolid", "Otra"}},
      {"Vizcaya",
       {"Barakaldo", "Basauri", "Bilbao", "Durango", "Erandio", "Galdakao", "Getxo", "Leiola",
        "Portugalete", "Santurtzi", "Sestao", "Otra"}},
  };
  return kLugares;
}

constexpr const char* kTabla = "ZONACLIMATICATEMPYRAD";
constexpr const char* kValencia = "Valencia";
constexpr const char* kProvinciaValencia = "Valencia/València";

bool ConSufijoC(const std::string& provincia) {
  for (const char* p : {"Santa Cruz de Tenerife", "Las Palmas", "Illes Balears", "Ceuta", "Melilla"})
    if (provincia == p) return true;
  return false;
}

}  // namespace

std::string NombreProvincia(int indice) {
  const Lista& l = Lugares();
  if (indice < 0 || indice >= static_cast<int>(l.size())) return {};
  return std::string(l[static_cast<std::size_t>(indice)].first);
}

std::string NombreCiudad(const std::string& provincia, int indice) {
  for (const auto& [p, ciudades] : Lugares()) {
    if (p != provincia) continue;
    if (indice < 0 || indice >= static_cast<int>(ciudades.size())) return {};
    return std::string(ciudades[static_cast<std::size_t>(indice)]);
  }
  return {};
}

std::string LocalidadDeLaTabla(const std::string& provincia, const std::string& municipio) {
  struct Correccion {
    const char* provincia;
    const char* antiguo;
    const char* tabla;
  };
  static constexpr Correccion kCorrecciones[] = {{"Madrid", "Alcalá deBadalona", "Alcalá de Henares"}};
  for (const Correccion& c : kCorrecciones)
    if (provincia == c.provincia && municipio == c.antiguo) return c.tabla;
  return municipio;
}

void AsignarClimaLocalidad(Edificio& edificio) {
  using namespace lectura;
  Localizacion l = edificio.GetLocalizacion();
  l.Municipio = LocalidadDeLaTabla(l.Provincia, l.Municipio);
  if (l.Provincia.empty() || l.Municipio.empty()) {
    rtl::host().Mensaje(
        "No se ha identificado la ciudad/provincia, por favor revise esos datos. Se pone provisionalmente el "
        "edificio en Valencia",
        "AVISO", rtl::Botones::Ok);
    l.Municipio = kValencia;
    l.Provincia = kProvinciaValencia;
    l.asnm = 23;
    edificio.SetLocalizacion(l);
  }

  if (!Form1) throw ErrorLectura("No hay ventana principal con la carpeta del programa.");
  const std::string ruta = Form1->RutaPrograma("\\database\\ZONACLIMATICATEMPYRAD.xml").string();
  XMLResults resultado;
  XMLNode tabla = XMLNode::openFileHelper(ruta.c_str(), kTabla, &resultado);
  if (tabla.isEmpty()) throw ErrorLectura(XMLNode::openFileErrorText(ruta, kTabla, resultado));

  // The file's own altitude and latitude give way to the locality's; one
  // outside its range is said, with the locality's taken.
  const int cotaLeida = l.asnm;
  const float latitudLeida = l.latitud;
  bool hallada = false;
  for (int i = 0; i < tabla.nChildNode(); ++i) {
    XMLNode lugar = tabla.getChildNode(i);
    if (TextoAtributo(lugar, "P") != l.Provincia || TextoAtributo(lugar, "C") != l.Municipio) continue;
    hallada = true;
    // The last matching row counts.
    l.asnm = Truncar(NumeroAtributo(lugar, "A"));
    l.latitud = NumeroAtributo(lugar, "LAT");
    l.ZonaClimatica = TextoAtributo(lugar, "ZL") + TextoAtributo(lugar, "ZN") + (ConSufijoC(l.Provincia) ? "c" : "");
    l.zona_radiante = TextoAtributo(lugar, "RAD");
  }
  if (hallada) {
    const rangos::Rango& cota = *rangos::RangoDeHoja("asnm");
    const rangos::Rango& latitud = *rangos::RangoDeHoja("latitud");
    if (!rangos::EnRango("asnm", cotaLeida))
      Anotar("Altura sobre nivel mar", "la cota (" + rtl::FormatDecimals(cotaLeida, 0) + " m) no está entre " +
                                           creible::Texto(cota.minimo) + " y " + creible::Texto(cota.maximo) +
                                           " m; se toma la de " + l.Municipio + ": " + rtl::FormatDecimals(l.asnm, 0) +
                                           " m");
    if (!rangos::EnRango("latitud", latitudLeida))
      Anotar("Latitud", "la latitud (" + creible::TextoExacto(latitudLeida) + " º) no está entre " +
                            creible::Texto(latitud.minimo) + " y " + creible::Texto(latitud.maximo) +
                            " º; se toma la de " + l.Municipio + ": " + creible::Texto(l.latitud, 4) + " º");
  }
  if (l.ZonaClimatica.empty()) {
    l.ZonaClimatica = "B3";
    l.Municipio = kValencia;
    l.Provincia = kProvinciaValencia;
    l.asnm = 23;
  }
  edificio.SetLocalizacion(l);
}
