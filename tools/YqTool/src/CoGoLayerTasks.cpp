#include "CoGoLayerTasks.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Coordinates/ICWSConverter.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapObject.h"
#include "MapSession.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/LocalSystemConverter.h"
#include "Screens/Bases/CoGoLayerPoints.h"
#include "Screens/CoGoScreens/CoGoTasks.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kCoGoLayerUsage =
    "cogo --map <data folder>/Maps/<map> --layer <0-9|name> area|length|points [alphabetical|chronological]";

namespace {

using namespace _MapAnticorruptionLayer_;
using MapAccess::ExecuteMapCommand;
using MapAccess::GetMapCommandFactory;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

struct Request {
  std::filesystem::path mapFolder;
  std::string layer;
  std::string task;
  bool alphabetical = true;
};

bool Parse(const Arguments& args, Request& request) {
  if (args.size() < 5 || args.size() > 6 || args[0] != "--map" || args[2] != "--layer") return false;
  request.mapFolder = std::filesystem::path(args[1]).lexically_normal();
  if (request.mapFolder.filename().empty()) request.mapFolder = request.mapFolder.parent_path();
  request.layer = args[3];
  request.task = args[4];
  if (request.task != "area" && request.task != "length" && request.task != "points") return false;
  if (args.size() == 6) {
    if (args[5] != "alphabetical" && args[5] != "chronological") return false;
    request.alphabetical = args[5] == "alphabetical";
  }
  // The maps root is the data folder's "Maps".
  return !request.layer.empty() && !request.mapFolder.filename().empty() &&
         request.mapFolder.parent_path().filename() == "Maps";
}

// The data folder of the map folder becomes the program's, as `maps --data` makes it.
void UseDataFolder(const std::filesystem::path& mapFolder) {
  setenv("YQ_DATA_DIR", mapFolder.parent_path().parent_path().string().c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
}

bool ChooseMap(const std::wstring& name, std::ostream& err) {
  auto factory = GetMapCommandFactory();
  boost::shared_ptr<MapObject> existing;
  if (!factory || !ExecuteMapCommand(factory->GetCurMapCommands()->ReadMap_byName(name, &existing)) || !existing ||
      !ExecuteMapCommand(factory->GetCurMapCommands()->ChooseCurMapByName(name))) {
    err << "map " << Util::WideToUtf8(name) << " cannot be opened\n";
    return false;
  }
  return true;
}

// The layer by its position 0-9, else by its name.
bool FindLayer(const std::string& wanted, int& index, LayerObject& layer, std::ostream& err) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers) {
    err << "the layers cannot be read\n";
    return false;
  }
  const bool byPosition = wanted.size() == 1 && wanted[0] >= '0' && wanted[0] <= '9';
  for (std::size_t i = 0; i < layers->size(); ++i) {
    const LayerObject& candidate = (*layers)[i];
    if (byPosition ? i == static_cast<std::size_t>(wanted[0] - '0')
                   : Util::WideToUtf8(candidate.Name.Value) == wanted) {
      index = static_cast<int>(i);
      layer = candidate;
      return true;
    }
  }
  err << "the map has no layer " << wanted << "\n";
  return false;
}

struct PlanePoint {
  std::wstring name;
  CoordPoint point;
};

int Report(const Request& request, const std::vector<PlanePoint>& points, std::ostream& out, std::ostream& err) {
  if (request.task == "points") {
    for (const PlanePoint& p : points)
      out << Util::WideToUtf8(p.name) << "\t" << p.point.GetNorth() << "\t" << p.point.GetEast() << "\t"
          << p.point.GetElevation() << "\n";
    return kDone;
  }
  CoGo::PointList plane;
  for (const PlanePoint& p : points) plane.push_back(p.point);
  const CoGoScreens::RingMeasure measure = CoGoScreens::MeasureRing(plane);
  out << "count\t" << measure.count << "\n";
  if (measure.count == 0) {
    err << "Selected layer is empty.\n";
    return kFailed;
  }
  if (request.task == "length") {
    if (measure.count < 2) {
      err << "Too few points in the layer\n";
      return kFailed;
    }
    out << "L\t" << measure.perimeter << "\n";
    return kDone;
  }
  if (measure.count < 3) {
    err << "Too few points in the layer\n";
    return kFailed;
  }
  out << "P\t" << measure.perimeter << "\n";
  if (!measure.simple) {
    out << "S\t--\n";
    err << "The sides of this order cross: no area\n";
    return kFailed;
  }
  out << "S\t" << measure.area << "\n";
  return kDone;
}

}  // namespace

int RunCoGoLayerTask(const Arguments& args, std::ostream& out, std::ostream& err) {
  Request request;
  if (!Parse(args, request)) {
    err << "usage: yq-tool " << kCoGoLayerUsage << "\n";
    return kBadArguments;
  }
  if (!std::filesystem::is_directory(request.mapFolder)) {
    err << "no map folder " << request.mapFolder.string() << "\n";
    return kFailed;
  }
  UseDataFolder(request.mapFolder);
  MapSession session;
  int index = -1;
  LayerObject layer;
  if (!session.IsOpen() || !ChooseMap(Util::Utf8ToWide(request.mapFolder.filename().string()), err) ||
      !FindLayer(request.layer, index, layer, err))
    return kFailed;
  if (layer.CoordSysID.Value.is_nil()) {
    err << "layer " << request.layer << " has no coordinate system\n";
    return kFailed;
  }
  const GUID system = SCREEN_MODEL::Ids::FromStorageOrder(layer.CoordSysID.Value);
  std::unique_ptr<CS::ICWSConverter> converter(
      TransformationHelper::CreateICWSConverter(CoGoScreens::SystemKeyText(system)));
  if (!converter) return kFailed;
  converter->ResetOrigin();
  std::vector<PlanePoint> points;
  bool converted = true;
  const bool read = CoGoScreens::VisitLayerPoints(
      index, request.alphabetical, system, [&](const ShapeObject& shape, std::size_t, const CoordPoint& point) {
        CoordPoint plane = point;
        if (!converter->ToLocalPlane(plane)) {
          converted = false;
          return;
        }
        points.push_back({shape.Name.Value, plane});
      });
  if (!read) {
    err << "the points of layer " << request.layer << " cannot be read\n";
    return kFailed;
  }
  if (!converted) {
    err << "a point of the layer cannot be put into the plane of the layer's system\n";
    return kFailed;
  }
  return Report(request, points, out, err);
}

}  // namespace YqTool
