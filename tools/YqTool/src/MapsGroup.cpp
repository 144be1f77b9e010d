/*
 * Turns one argument list into one map operation and an exit code. RunMapsGroup strips the
 * options, starts the map access with the resulting settings, picks a handler by the first word
 * and the argument count, and closes the access again. The handlers here work through the command
 * factory, except Fill, which writes records straight to the store. Commands ending in _CurMap act
 * on the current map, so the handlers that use them call UseMap first. UseMap, ParsePointArguments
 * and StoreSurveyedPoint also serve the layer commands.
 */
#include "MapsGroup.h"
#include "MapsLayerCommands.h"
#include "MapsStoreCommands.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include <boost/make_shared.hpp>

#include "MapAccess/ShapeNames.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

// Printed after "usage: yq-tool " by RunMapsGroup. A subcommand added to or changed in the
// dispatch there has to be changed here too.
const char* const kMapsUsage =
    "maps [--data <folder>] [--store sql|orm] [init | --current | fill <map> <n> |\n"
    "       add-point <map> <name> <lat> <lon> <h> | points <map> | members <map> | map-of <point id> |\n"
    "       link <map> --new-polyline <name> <point>... | rename-map <old> <new> [<brief>] |\n"
    "       delete-map <map> | orm-read <map folder> | codes list | codes add <name> [<symbol>] |\n"
    "       codes find <text> | layers <map> | layer-cs <map> <layer> <system> geodetic|grid|local |\n"
    "       layer-point <map> <layer> <name> <r1> <r2> <r3>]";

using namespace _MapAnticorruptionLayer_;
using MapAccess::ExecuteMapCommand;
using MapAccess::GetMapCommandFactory;

// The map made current through the commands; made first when it does not exist yet.
bool UseMap(const std::string& mapName, std::ostream& err) {
  auto factory = GetMapCommandFactory();
  const std::wstring name = Util::Utf8ToWide(mapName);
  boost::shared_ptr<MapObject> existing;
  // The read serves only as an existence test and the object it fills is dropped. A failed read
  // counts as "not there" and leads to AddMap.
  const bool known = ExecuteMapCommand(factory->GetCurMapCommands()->ReadMap_byName(name, &existing));
  const bool chosen = known ? ExecuteMapCommand(factory->GetCurMapCommands()->ChooseCurMapByName(name))
                            : ExecuteMapCommand(factory->GetMapCommands()->AddMap(name, name));
  if (!chosen) err << "map " << mapName << " cannot be made current\n";
  return chosen;
}

// std::stod stops at the first character it cannot use, so the count of used characters is
// compared with the length: "12x" uses 2 of 3 and is refused. Empty text and values out of range
// make it throw, which also gives false. The value may already be overwritten when the result is
// false, as with "12x".
bool ParseNumber(const std::string& text, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

// Reads args[nameIndex] to args[nameIndex + 3] without a bounds check, so the caller must have
// checked the argument count. add-point passes index 2 with 6 arguments, layer-point index 3 with
// 7. On a refusal, position may be partly filled.
int ParsePointArguments(const Arguments& args, std::size_t nameIndex, std::wstring& name, double position[3],
                        std::ostream& err) {
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string& text = args[nameIndex + 1 + i];
    if (!ParseNumber(text, position[i])) {
      err << "not a number: " << text << "\n";
      return 2;
    }
  }
  name = Util::Utf8ToWide(args[nameIndex]);
  // The name is tested here, before the callers touch a map, so a refused name ends as a bad
  // argument (2) and not as a failed store (1).
  if (!MapAccess::IsStorableShapeName(name)) {
    err << "the point name is refused: " << MapAccess::kShapeNameRefused << "\n";
    return 2;
  }
  return 0;
}

// Writes to whichever map is current, so the caller must have run UseMap and must pass a layer and
// a system of that same map. The ids go into the records as given, without a check here.
int StoreSurveyedPoint(const std::wstring& name, const boost::uuids::uuid& layer, const boost::uuids::uuid& system,
                       const double position[3], std::ostream& out, std::ostream& err) {
  auto point = boost::make_shared<ShapeObject>();
  point->OType.Set(_DB_Specs_::e_Point);
  point->Name.Set(name);
  point->Layer.Set(layer);
  CoordObject coordinate;
  coordinate.R1.Set(position[0]);
  coordinate.R2.Set(position[1]);
  coordinate.R3.Set(position[2]);
  coordinate.CoordSysID.Set(system);
  coordinate.CoordsType.Set(_DB_Specs_::e_Survey);
  // Coords is a list; a point made here gets exactly one entry, the one ListPoints later prints as
  // the first.
  point->Coords.Set({coordinate});
  boost::uuids::uuid id{};
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetShapeCommands()->AddShape_CurMap(point, &id))) {
    err << "the point was not stored\n";
    return 1;
  }
  out << Util::UuidToString(id) << "\n";
  return 0;
}

namespace {

// Takes "--data <folder>" out of the arguments and points the data folder at it.
bool TakeDataFolder(Arguments& args, std::ostream& err) {
  // Takes the option at any position but only its first occurrence. A second --data stays in the
  // arguments, where it upsets the count or the first word that the dispatch looks at.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--data") continue;
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      err << "--data needs a folder\n";
      return false;
    }
    // The variable is set, replacing any earlier value, before the roots are reloaded and the
    // paths reset, so that paths worked out earlier do not keep pointing at the old folder.
    setenv("YQ_DATA_DIR", args[i + 1].c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
  }
  return true;
}

// Takes "--store sql|orm" out of the arguments: the SQL stores or the domain model, whatever the
// setting says.
bool TakeStore(Arguments& args, MapAccess::MapDataAccessSettings& settings, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--store") continue;
    // A missing value becomes an empty string, which the next check refuses like any other unknown
    // word.
    const std::string store = i + 1 < args.size() ? args[i + 1] : std::string();
    if (store != "sql" && store != "orm") {
      err << "--store needs sql or orm\n";
      return false;
    }
    // Changes only the settings object of this run; nothing is written back to the stored setting.
    // Without --store the value that was read stays in force.
    settings.isOldUormUsed = store == "sql";
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
  }
  return true;
}

// Needs no current map, so it neither opens the start map nor calls UseMap.
int ListMaps(std::ostream& out, std::ostream& err) {
  boost::shared_ptr<std::vector<MapObject>> maps;
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetMapCommands()->ReadMapsX(&maps))) {
    err << "the maps cannot be read\n";
    return 1;
  }
  for (const MapObject& map : *maps) out << Util::WideToUtf8(map.Name.Value) << "\n";
  return 0;
}

// The map the program would have current after its start: the start map is opened first.
int ShowCurrentMap(std::ostream& out, std::ostream& err) {
  auto* curMap = GetMapCommandFactory()->GetCurMapCommands();
  boost::shared_ptr<MapObject> map;
  if (!ExecuteMapCommand(curMap->InitMapOnStart()) || !ExecuteMapCommand(curMap->ReadCurMap(&map))) {
    err << "the current map cannot be read\n";
    return 1;
  }
  out << Util::WideToUtf8(map->Name.Value) << "\n";
  return 0;
}

// Digits only, so signs, spaces and decimals are refused. The limit of 7 characters keeps the
// largest value at 9999999, which fits an int, so std::stoi cannot throw. 0 is accepted and makes
// Fill add nothing.
bool ParseCount(const std::string& text, int& count) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 7) return false;
  count = std::stoi(text);
  return true;
}

// Surveyed points as the survey stores them: a point shape on layer 0 with one survey coordinate.
int Fill(const std::string& mapName, int count, std::ostream& out, std::ostream& err) {
  auto store = MapsDb::MapsStoreHolder::Get();
  if (!store) {
    err << "no maps store\n";
    return 1;
  }
  const std::wstring name = Util::Utf8ToWide(mapName);
  MapsDb::MapRow row;
  // Any result but Ok counts as "no such map" and leads to CreateCurrentMap. This happens before
  // the transaction below begins.
  const bool exists = store->General().ReadMapByName(row, name) == MapsDb::Result::Ok;
  const int opened = exists ? store->ChooseCurrentMap(name) : store->CreateCurrentMap(name);
  if (opened != MapsDb::Result::Ok) {
    err << "map " << mapName << " cannot be opened (" << opened << ")\n";
    return 1;
  }
  MapsDb::MapDb& map = store->CurrentMap();
  MapsDb::MapsDbLayerRecord layer;
  int existing = 0;
  if (map.GetLayerByNumber(layer, 0) != MapsDb::Result::Ok || map.CountObjects(1, existing) != MapsDb::Result::Ok) {
    err << "map " << mapName << " has no usable layer\n";
    return 1;
  }
  // All points go into one transaction: a refused point rolls back those added before it, so a run
  // adds either the full count or none.
  if (map.BeginTransaction() != MapsDb::Result::Ok) return 1;
  for (int i = 1; i <= count; ++i) {
    MapsDb::MapsDbShapeRecord shape;
    shape.SetType(1);
    // Numbering goes on from the count of objects found at the start: with 10 present and a count
    // of 2 the new names are P11 and P12.
    shape.SetName(L"P" + std::to_wstring(existing + i));
    shape.layer = layer.ID();
    MapsDb::MapsDbCoordRecord coordinate;
    coordinate.SetType(4);
    // Each point moves by one millionth in the first two values so that points of one run differ:
    // i = 3 gives 47.000003, 19.000003 and 120. The offset starts again at 1 in each run, so a
    // second run repeats the positions under new names.
    coordinate.r = {47.0 + i * 1e-6, 19.0 + i * 1e-6, 120.0};
    coordinate.SetCoordsType(2);
    shape.AddCoordinate(coordinate);
    if (const int rc = map.AddShape(shape, false); rc != MapsDb::Result::Ok) {
      map.RollbackTransaction();
      err << "point " << i << " was refused (" << rc << ")\n";
      return 1;
    }
  }
  if (map.CommitTransaction() != MapsDb::Result::Ok) return 1;
  out << "added " << count << " points to " << mapName << "\n";
  return 0;
}

// Layer 0 of the current map, where the tool puts what it makes.
bool FirstLayer(ObjectID& layer, std::ostream& err) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  // The empty check is what makes front() below valid; a failed read and a map without layers give
  // the same message.
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || layers->empty()) {
    err << "the current map has no layers\n";
    return false;
  }
  layer.Set(layers->front().ID.Value);
  return true;
}

// Arguments are, in order, the subcommand, the map, the name and three coordinates. They are
// checked before UseMap, because UseMap makes a missing map and a mistyped number should not leave
// a new map behind.
int AddPoint(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::wstring name;
  double position[3] = {};
  if (const int refused = ParsePointArguments(args, 2, name, position, err)) return refused;
  if (!UseMap(args[1], err)) return 1;
  ObjectID layer;
  if (!FirstLayer(layer, err)) return 1;
  // In the map's own system, which later moves and conversions of the point start from.
  boost::uuids::uuid system{};
  // A nil id is refused even when the command succeeds, so no point is stored without a system.
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetCoordSysCommands()->GetCoordSysID_CurMap(&system)) || system.is_nil()) {
    err << "the map has no coordinate system\n";
    return 1;
  }
  return StoreSurveyedPoint(name, layer.Value, system, position, out, err);
}

// Goes through UseMap, so listing a map that does not exist creates it and then prints its points.
int ListPoints(const std::string& mapName, std::ostream& out, std::ostream& err) {
  if (!UseMap(mapName, err)) return 1;
  ShapeList points, trajectories, polylines, parcels;
  LoadProgress progress;
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetShapeCommands()->ReadAllShapes_CurMap(
          &points, &trajectories, &polylines, &parcels, &progress, true, false, false))) {
    err << "the points cannot be read\n";
    return 1;
  }
  for (const auto& point : points) {
    out << Util::WideToUtf8(point->Name.Value);
    // A point without coordinates is printed as its name alone, with no tabs. Of several
    // coordinate records only the first is shown.
    if (!point->Coords.Value.empty()) {
      const CoordObject& c = point->Coords.Value.front();
      out << "\t" << Util::ToString(c.R1.Value) << "\t" << Util::ToString(c.R2.Value) << "\t"
          << Util::ToString(c.R3.Value);
    }
    out << "\n";
  }
  return 0;
}

// Each polyline of the map, then the names of its points in member order, tab-separated.
int ListMembers(const std::string& mapName, std::ostream& out, std::ostream& err) {
  if (!UseMap(mapName, err)) return 1;
  ShapeList points, trajectories, polylines, parcels;
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetShapeCommands()->ReadAllShapes_CurMap(
          &points, &trajectories, &polylines, &parcels, nullptr, false, true, false))) {
    err << "the polylines cannot be read\n";
    return 1;
  }
  // Polylines hold only the ids of their members, so the names are looked up in an index built
  // from the points of the same read.
  std::map<boost::uuids::uuid, std::wstring> names;
  for (const auto& point : points) names[point->ID.Value] = point->Name.Value;
  for (const auto& polyline : polylines) {
    out << Util::WideToUtf8(polyline->Name.Value);
    // An id missing from the index yields an empty name through operator[], so the member still
    // takes its column: a polyline of three members always prints three tabs.
    for (const auto& member : polyline->Components.Value) out << "\t" << Util::WideToUtf8(names[member.ID.Value]);
    out << "\n";
  }
  return 0;
}

// The map that holds the object, as the cross-map lookup finds it.
int MapOf(const std::string& idText, std::ostream& out, std::ostream& err) {
  const boost::uuids::uuid id = Util::WStringToUuid(Util::Utf8ToWide(idText));
  // A nil result stands for text that is no identifier, so a nil id typed out in full is refused
  // as well, with exit code 2. No current map is needed, since the lookup goes by id.
  if (id.is_nil()) {
    err << "not an identifier: " << idText << "\n";
    return 2;
  }
  boost::shared_ptr<MapObject> map;
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetCurMapCommands()->ReadMap_byObjID(ToGuid(id), &map))) {
    err << "no map holds " << idText << "\n";
    return 1;
  }
  out << Util::WideToUtf8(map->Name.Value) << "\n";
  return 0;
}

// args[3] is the polyline's name and the points start at args[4]; the dispatch ensures at least
// one. The work runs in three steps: find every point, store the empty polyline, then link the
// points to its end one by one.
int LinkPoints(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!UseMap(args[1], err)) return 1;
  auto factory = GetMapCommandFactory();
  ShapesFilterCriteria filter;
  filter.objectType = _DB_Specs_::e_Point;
  filter.currentMapOnly = true;
  boost::shared_ptr<std::vector<ShapeObject>> points;
  if (!ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&points, filter, false, false, false))) {
    err << "the points cannot be read\n";
    return 1;
  }
  std::vector<boost::uuids::uuid> members;
  // All names are resolved before anything is stored, so an unknown name ends the command without
  // leaving a polyline. Names are compared exactly; where several points share one, the first in
  // the list is taken. A name given twice is linked twice.
  for (std::size_t i = 4; i < args.size(); ++i) {
    const std::wstring wanted = Util::Utf8ToWide(args[i]);
    const auto found = std::find_if(points->begin(), points->end(),
                                    [&](const ShapeObject& p) { return p.Name.Value == wanted; });
    if (found == points->end()) {
      err << "no point " << args[i] << "\n";
      return 1;
    }
    members.push_back(found->ID.Value);
  }
  auto polyline = boost::make_shared<ShapeObject>();
  if (!FirstLayer(polyline->Layer, err)) return 1;
  polyline->OType.Set(_DB_Specs_::e_Polyline);
  polyline->Name.Set(Util::Utf8ToWide(args[3]));
  boost::uuids::uuid polylineId{};
  if (!ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(polyline, &polylineId))) {
    err << "the polyline was not stored\n";
    return 1;
  }
  // Each link appends at the end, so the order of the arguments becomes the member order that
  // ListMembers prints.
  for (const auto& member : members) {
    if (!ExecuteMapCommand(factory->GetShapeCommands()->LinkPointToTheEndOfPolyShape_CurMap(member, polylineId))) {
      err << "a point could not be linked\n";
      return 1;
    }
  }
  out << Util::UuidToString(polylineId) << "\n";
  return 0;
}

// Without a fourth argument the new name is also the brief: "rename-map A B" passes B for both.
// The old map is addressed by name and not through UseMap, so a missing one is not created first.
int RenameMap(const Arguments& args, std::ostream& err) {
  const std::wstring brief = Util::Utf8ToWide(args.size() > 3 ? args[3] : args[2]);
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetMapCommands()->RenameMap(Util::Utf8ToWide(args[1]),
                                                                             Util::Utf8ToWide(args[2]), brief))) {
    err << "map " << args[1] << " was not renamed\n";
    return 1;
  }
  return 0;
}

// Does not call UseMap, which would first make a missing map only to delete it.
int DeleteMap(const std::string& name, std::ostream& err) {
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetMapCommands()->DeleteMap(Util::Utf8ToWide(name)))) {
    err << "map " << name << " was not deleted\n";
    return 1;
  }
  return 0;
}

}  // namespace

// The order at the start matters: the data folder must be switched before the settings are read,
// and --store must override them before the access starts. The two early returns come before
// InitMapDataAccess and so have nothing to close; later paths must fall through to the closing
// lines. Since the options are removed first, "points M --data D" is dispatched as two arguments.
int RunMapsGroup(const Arguments& given, std::ostream& out, std::ostream& err) {
  Arguments args = given;
  MapAccess::MapDataAccessSettings settings;
  if (!TakeDataFolder(args, err)) return 2;
  settings = MapAccess::ReadMapDataAccessSettings();
  if (!TakeStore(args, settings, err)) return 2;
  MapAccess::InitMapDataAccess(settings);
  // Stays 2 for a bad fill count and for an unknown subcommand. The handlers index args without
  // checks of their own, so the size tests below are their bounds checks.
  int rc = 2;
  if (args.empty()) {
    rc = ListMaps(out, err);
  } else if (args[0] == "init" && args.size() == 1) {
    rc = ExecuteMapCommand(GetMapCommandFactory()->GetCurMapCommands()->InitMapOnStart()) ? 0 : 1;
  } else if (args[0] == "--current" && args.size() == 1) {
    rc = ShowCurrentMap(out, err);
  } else if (args[0] == "fill" && args.size() == 3) {
    int count = 0;
    if (ParseCount(args[2], count)) {
      rc = Fill(args[1], count, out, err);
    } else {
      err << "fill needs a number of points\n";
    }
  } else if (args[0] == "add-point" && args.size() == 6) {
    rc = AddPoint(args, out, err);
  } else if (args[0] == "points" && args.size() == 2) {
    rc = ListPoints(args[1], out, err);
  } else if (args[0] == "members" && args.size() == 2) {
    rc = ListMembers(args[1], out, err);
  } else if (args[0] == "map-of" && args.size() == 2) {
    rc = MapOf(args[1], out, err);
  } else if (args[0] == "link" && args.size() >= 5 && args[2] == "--new-polyline") {
    rc = LinkPoints(args, out, err);
  } else if (args[0] == "rename-map" && (args.size() == 3 || args.size() == 4)) {
    rc = RenameMap(args, err);
  } else if (args[0] == "delete-map" && args.size() == 2) {
    rc = DeleteMap(args[1], err);
  } else if (args[0] == "layers" || args[0] == "layer-cs" || args[0] == "layer-point") {
    // Argument counts are checked inside the call, which answers 2 for a wrong count and for a bad
    // value alike; the usage text then follows any message already printed.
    rc = RunMapsLayerCommand(args, out, err);
    if (rc == 2) err << "usage: yq-tool " << kMapsUsage << "\n";
  } else if (args[0] == "orm-read" || args[0] == "codes") {
    rc = args[0] == "orm-read" ? RunMapsOrmRead(args, out, err) : RunMapsCodes(args, out, err);
    if (rc == 2) err << "usage: yq-tool " << kMapsUsage << "\n";
  } else {
    err << "usage: yq-tool " << kMapsUsage << "\n";
  }
  MapAccess::CloseMapDataAccess();
  // The holder is shared by the process, so it is emptied after the close to keep later code from
  // picking up this run's store.
  MapsDb::MapsStoreHolder::Set(nullptr);
  return rc;
}

}  // namespace YqTool
