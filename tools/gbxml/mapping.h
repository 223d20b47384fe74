#pragma once
// The mapping of the exchange model to the gbXML model. The steps run in a
// fixed order on one exchange model and one gbXML model; each fills an array
// of property texts per gbXML object, creates the object through the store
// (which gives it a fresh Id) and records in Id_map which gbXML Id stands for
// which exchange key. Each step returns the Ids of what it made joined by
// ",". Warnings are appended to the run's message text `msg`; an error
// appends its text to `msg` and throws the whole text.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/gbxml/modelo_epcv3.h"
#include "tools/gbxml/modelo_gbxml.h"

namespace tooZUKs {

// Exchange key to gbXML Id. Adding never replaces; an absent key reads "".
using IdMap = std::map<std::string, std::string>;

// Components of one system by system name (byte order), in the order met.
using MapaSistemas = std::map<std::string, std::vector<base*>>;

// The systems grouped by name: [iMapComponents] those with at least one
// secondary system, [iMapComponentsNOSs] those without.
enum { iMapComponents = 0, iMapComponentsNOSs = 1 };
using HVACmaps = std::array<MapaSistemas, 2>;

void fEPCv3_gbXML(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg);

// Envelope.
std::string fEPCv3_gbMaterial(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);
std::string fEPCv3_gbLayer(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map,
                           const std::string& MatIds);
std::string fEPCv3_gbConstruction(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);
std::string fEPCv3_gbWindowType(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);
std::string fEPCv3_gbCampus(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);
std::string fEPCv3_gbLocation(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg);
std::string fEPCv3_gbBuilding(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);
std::string fEPCv3_gbSpace(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);
std::string fEPCv3_gbSurface(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);
std::string fEPCv3_gbZone(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);

// Systems.
void find_HVAC_DHW_Systems(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map, HVACmaps& maps);
int AddToMapList(MapaSistemas& maplist, std::string Name, base* ptr_Object);
std::string fEPCv3_gbAirLoopv1(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map, HVACmaps& maps);
std::string fEPCv3_gbHydronicLoopv1(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map, HVACmaps& maps);
std::string fEPCv3_gbPureHydronicLoop(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg, IdMap& Id_map);

// The code tables. A secondary system of type "Otro" has no air-loop type:
// the empty text. Any other type outside the table appends "error: unknown
// SistemaSecundario type <t>\n" and throws.
std::string SistemaSecundarioToAirLoopType(std::string SistemaSecundarioType, std::string& msg);
// The gbXML fuel of an energy vector; "unknown" outside the table. The
// biofuels write a warning to standard output at every call.
std::string VectorEnergetico(std::string vector);

// The system name of a component: its Nombre up to the first ":".
std::string NombreSistema(const std::string& nombre);

// Numbers as the mapping reads and writes them: the leading decimal number
// of a text with "." as decimal point (0 when there is none), and a value
// with `decimales` decimals and a point; a value that is not finite is written as 0.
double LeerNumero(const std::string& texto);
std::string Formato(double valor, int decimales);

}  // namespace tooZUKs
