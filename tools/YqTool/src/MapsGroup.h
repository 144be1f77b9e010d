#pragma once
// `yq-tool maps [--data <folder>] [--store sql|orm] <subcommand>`: runs the program's map
// data-access start-up on the data folder and then the map commands through the factory, as the
// program does; "--store orm" runs them with "Stng/Common/UormSelector/IsOldUormUsed" off (the
// domain model), "--store sql" with it on, whatever the setting holds.
//
//   init              the start-up (maps root, general database, registry versions) and the
//                     start map (the one marked current, else the first, else a new one)
//   (none)            the names of the maps, one per line
//   --current         the name of the map the program starts with (the start map is opened)
//   fill <map> <n>    makes the map when missing and adds n surveyed points straight through the
//                     maps store (test data)
//   add-point <map> <name> <lat> <lon> <h>   a surveyed point through the shape group
//   points <map>      name, latitude, longitude, height of every point, tab-separated
//   members <map>     each polyline, then its point names in member order, tab-separated
//   map-of <id>       the map that holds the object (the cross-map lookup)
//   link <map> --new-polyline <name> <point>...   a new polyline with the named points appended
//   rename-map <old> <new> [<brief>], delete-map <map>
// Every subcommand that names a map makes it current first (add-point, points and link make it
// when it does not exist).

#include <string>

#include <boost/uuid/uuid.hpp>

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kMapsUsage;

int RunMapsGroup(const Arguments& args, std::ostream& out, std::ostream& err);

// The map made current through the commands; made first when it does not exist yet.
bool UseMap(const std::string& mapName, std::ostream& err);
// The whole text as a number.
bool ParseNumber(const std::string& text, double& value);

// A point's name at args[nameIndex] and its three coordinates after it; 0, else 2 with the
// reason on err.
int ParsePointArguments(const Arguments& args, std::size_t nameIndex, std::wstring& name, double position[3],
                        std::ostream& err);
// Stores a surveyed point of one coordinate record in the current map and prints its id; 0, else 1.
int StoreSurveyedPoint(const std::wstring& name, const boost::uuids::uuid& layer, const boost::uuids::uuid& system,
                       const double position[3], std::ostream& out, std::ostream& err);

}  // namespace YqTool
