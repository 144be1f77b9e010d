#include "Surface/Map/SurfacePointSources.h"

#include <new>
#include <stdexcept>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Coordinates/CoGoPrimitives.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapObject.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "Surface/Map/ECEFTransformer.h"
#include "Surface/SurfaceModel.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyStorage.h"

namespace {

using namespace _MapAnticorruptionLayer_;

const char kFixedOnlyId[] = "Stng/Surface/UseOnlyRTKFixedSol";

bool FixedOnly(SurfaceEngine& engine) { return engine.Environment().GetText(kFixedOnlyId) == L"on"; }

int SolutionOf(const CoordObject& c) { return static_cast<int>(c.DataType.Value) & 0xFF; }

std::string FilteredText(int filtered, int total) {
  return std::to_string(filtered) + " of " + std::to_string(total) +
         " stand-alone, code diff, RTK float points are to be filtered out";
}

// Adds the points as one object and tells the user how many were dropped.
void Finish(SurfaceEngine& engine, ISurfaceScreens& screens, const std::vector<double>& xyz, int filtered) {
  const int n = static_cast<int>(xyz.size() / 3);
  if (n > 0) {
    engine.AddPoints(xyz.data(), n);
    engine.SetSurfaceModelModified(true);
  }
  if (filtered > 0) {
    screens.ShowMessageThenSwitch(FilteredText(filtered, n + filtered), kSurfaceScreenId, 1);
  } else {
    screens.SwitchToScreen(kSurfaceScreenId, 1);
  }
}

}  // namespace

bool IsUnfixedSolution(int solution) {
  const int type = solution & 0xFF;
  return type == 1 || type == 2 || type == 3;
}

SurfaceLayerRead ReadSurfaceLayerPoints(int layerIndex, bool dropUnfixed, SurfaceLayerPoints& out) {
  out = SurfaceLayerPoints{};
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || layerIndex < 0 || layerIndex > 9) return SurfaceLayerRead::Failed;
  boost::shared_ptr<MapObject> map;
  if (!MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&map))) return SurfaceLayerRead::Failed;
  ShapesFilterCriteria filter;
  filter.objectType = 1;
  filter.currentMapOnly = true;
  filter.SelectOnly(layerIndex);
  filter.sortMode = 2;
  // The layer's list, then each point with its records; a point that cannot be read is skipped.
  boost::shared_ptr<std::vector<ShapeObject>> listed;
  if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&listed, filter, true, true, true)))
    return SurfaceLayerRead::Failed;
  std::vector<ShapeObject> shapes;
  if (listed) {
    shapes.reserve(listed->size());
    for (const ShapeObject& header : *listed) {
      boost::shared_ptr<ShapeObject> shape;
      if (MapAccess::ExecuteMapCommand(
              factory->GetShapeCommands()->ReadShape(header.ID.Value, &shape, true, false, false)) &&
          shape)
        shapes.push_back(*shape);
    }
  }
  if (shapes.empty()) return SurfaceLayerRead::Empty;
  // No memory for the points: nothing is added, as after a failed read.
  try {
    out.xyz.reserve(shapes.size() * 3);
  } catch (const std::bad_alloc&) {
    return SurfaceLayerRead::Failed;
  }
  ECEFTransformer transformer;
  for (const ShapeObject& point : shapes) {
    if (point.Coords.Value.empty()) continue;
    const CoordObject& first = point.Coords.Value.front();
    if (dropUnfixed && IsUnfixedSolution(SolutionOf(first))) {
      ++out.filtered;
      continue;
    }
    double x = 0, y = 0, z = 0;
    if (transformer.ToEcef(first, x, y, z)) out.xyz.insert(out.xyz.end(), {x, y, z});
  }
  return SurfaceLayerRead::Read;
}

void GetPointsFromLayer(SurfaceEngine& engine, ISurfaceScreens& screens) {
  SurfaceLayerPoints points;
  const SurfaceLayerRead read = ReadSurfaceLayerPoints(SURVEY::GetSurveyLayerIndex(), FixedOnly(engine), points);
  if (read == SurfaceLayerRead::Failed) return;
  if (read == SurfaceLayerRead::Empty) {
    screens.ShowMessage("Selected layer is empty");
    return;
  }
  Finish(engine, screens, points.xyz, points.filtered);
}

void GetPointsFromList(SurfaceEngine& engine, ISurfaceScreens& screens, bool collected,
                       const std::vector<SurfaceListPoint>& points) {
  if (!collected || points.size() != 1) {
    screens.ShowMessage("Can't get point");
    return;
  }
  const SurfaceListPoint& p = points[0];
  if (FixedOnly(engine) && IsUnfixedSolution(p.solution)) {
    screens.ShowMessage("Can't get point: solution type isn't fixed");
    return;
  }
  const double toRadians = 0.017453292519943295;
  double xyz[3] = {0, 0, 0};
  if (CoGo::GeodeticToEcef(p.latitude * toRadians, p.longitude * toRadians, p.height, xyz[0], xyz[1], xyz[2]) == 0)
    return;
  engine.AddPoints(xyz, 1);
  engine.SetSurfaceModelModified(true);
  screens.SwitchToScreen(kSurfaceScreenId, 1);
}

void GetPointsFromTrajectory(SurfaceEngine& engine, ISurfaceScreens& screens, const boost::uuids::uuid& trajectory) {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return;
  boost::shared_ptr<ShapeObject> shape;
  if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShape(trajectory, &shape, true, false, false)) ||
      !shape)
    return;
  if (shape->Coords.Value.empty()) {
    screens.ShowMessage("Selected trajectory is empty");
    return;
  }
  const bool fixedOnly = FixedOnly(engine);
  std::vector<double> xyz;
  try {
    xyz.reserve(shape->Coords.Value.size() * 3);
  } catch (const std::bad_alloc&) {
    return;  // no memory for the points: nothing is added
  }
  int filtered = 0;
  ECEFTransformer transformer;
  for (const CoordObject& c : shape->Coords.Value) {
    if (fixedOnly && IsUnfixedSolution(SolutionOf(c))) {
      ++filtered;
      continue;
    }
    double x = 0, y = 0, z = 0;
    if (!transformer.ToEcef(c, x, y, z)) return;
    xyz.insert(xyz.end(), {x, y, z});
  }
  Finish(engine, screens, xyz, filtered);
}

bool ComputeLayerHullVolume(const GUID& layer, double& volume) {
  SurfaceLayerPoints points;
  if (ReadSurfaceLayerPoints(SURVEY::FindLayerIndexByID(MapsDb::Guid::FromGUID(layer)), false, points) != SurfaceLayerRead::Read ||
      points.Count() == 0)
    return false;
  return ComputeHullVolume(points.xyz, volume);
}

bool ComputeHullVolume(const std::vector<double>& xyz, double& volume) {
  const int count = static_cast<int>(xyz.size() / 3);
  if (count == 0) return false;
  // The points go into a model as the surface screens' points do, and the volume comes from the
  // model's own hull computation, so it is the one those screens show for the same points: a
  // copy of the model's conversion to its local frame here was compiled differently (an
  // optimised build kept the coordinates in double precision) and gave another volume. The
  // hull's mesh, which the volume does not need, is not built (most of a 10 000-point layer's
  // time).
  try {
    SurfaceModel model;
    model.Init();
    if (model.AddPoints(xyz.data(), count) != SurfaceOk) return false;
    return model.HullVolume(nullptr, 0, volume);
  } catch (const std::bad_alloc&) {
    return false;
  }
}
