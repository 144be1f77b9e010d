#include "Screens/CoordinateSystemScreens/LocalizationPoints.h"

#include <algorithm>
#include <cmath>

#include <boost/shared_ptr.hpp>

#include "Coordinates/IdenticalPointMatching.h"
#include "Coordinates/LocalizationFit.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"

namespace Localizing {

namespace {

using namespace _MapAnticorruptionLayer_;

constexpr double kDegree = 0.017453292519943295;
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 0.0033528106647474805;
constexpr std::size_t kLayerPositions = 10;

int LayerPosition(CommandFactoryX& factory, const GUID& layerId) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  if (!MapAccess::ExecuteMapCommand(factory.GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers) return -1;
  for (std::size_t i = 0; i < layers->size(); ++i)
    if (ToGuid((*layers)[i].ID.Value) == layerId) return static_cast<int>(i);
  return -1;
}

CS::KeyPair KeysOfSystem(CommandFactoryX& factory, const boost::uuids::uuid& systemId) {
  boost::shared_ptr<CoordSysObject> system;
  if (!MapAccess::ExecuteMapCommand(factory.GetCoordSysCommands()->ReadCoordSys_CurMap(systemId, &system)) || !system)
    return {CS::EmptyKey, CS::EmptyKey};
  return {CS::MakeSystemKey(system->Sys.Value, system->Zone.Value),
          CS::MakeSystemKey(system->VSys.Value, system->VZone.Value)};
}

// The candidate index the identical points pair with index on the given side; -1 none.
std::int32_t PartnerOf(const std::vector<SCREEN_MODEL::IdenticalPoint>& points, std::size_t index, bool wgsSide,
                       std::size_t partnerCount) {
  for (const SCREEN_MODEL::IdenticalPoint& point : points) {
    const std::int32_t own = wgsSide ? point.wgsIndex : point.localIndex;
    const std::int32_t other = wgsSide ? point.localIndex : point.wgsIndex;
    if (own == static_cast<std::int32_t>(index))
      return other >= 0 && static_cast<std::size_t>(other) < partnerCount ? other : -1;
  }
  return -1;
}

// The candidate index of a pair's point: the stored one while it still names that point, else the
// first candidate of the name (the layer may have changed since the pair was made); -1 none.
std::int32_t ResolveIndex(std::int32_t index, const std::wstring& name, const CandidateList& list) {
  if (index >= 0 && static_cast<std::size_t>(index) < list.size() && list[static_cast<std::size_t>(index)].name == name)
    return index;
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&name](const IdenticalPointCandidate& candidate) { return candidate.name == name; });
  return found == list.end() ? -1 : static_cast<std::int32_t>(found - list.begin());
}

}  // namespace

int ReadLayerPoints(const GUID& layerId, CandidateList& list) {
  list.clear();
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return 0;
  // A layer outside the ten selectable positions cannot be asked for alone: reading every layer
  // instead would mix foreign points into the pairing.
  const int position = LayerPosition(*factory, layerId);
  if (position < 0 || static_cast<std::size_t>(position) >= kLayerPositions) return 0;
  ShapesFilterCriteria criteria;
  criteria.objectType = _DB_Specs_::e_Point;
  criteria.currentMapOnly = true;
  criteria.layerFlags.resize(kLayerPositions);
  criteria.SelectOnly(static_cast<std::size_t>(position));
  criteria.sortMode = 1;
  boost::shared_ptr<std::vector<ShapeObject>> shapes;
  if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&shapes, criteria, false, false, false)) ||
      !shapes)
    return 0;
  for (const ShapeObject& shape : *shapes) {
    boost::shared_ptr<std::vector<CoordObject>> coords;
    if (!MapAccess::ExecuteMapCommand(factory->GetCoordCommands()->ReadCoordList_CurMap(&coords, ToGuid(shape.ID.Value))) ||
        !coords || coords->empty())
      continue;
    const CoordObject& first = coords->front();
    IdenticalPointCandidate candidate;
    candidate.point.Keys = KeysOfSystem(*factory, first.CoordSysID.Value);
    candidate.point.SetLatitude(first.R1.Value).SetLongitude(first.R2.Value).SetHeight(first.R3.Value);
    candidate.name = shape.Name.Value;
    list.push_back(std::move(candidate));
  }
  return static_cast<int>(list.size());
}

SCREEN_MODEL::IdenticalPoint MakeIdenticalPoint(const IdenticalPointCandidate& local, const IdenticalPointCandidate& wgs) {
  SCREEN_MODEL::IdenticalPoint point;
  point.wgsName = wgs.name;
  point.localName = local.name;
  point.wgsLatitude = wgs.point.GetLatitude();
  point.wgsLongitude = wgs.point.GetLongitude();
  point.wgsHeight = wgs.point.GetHeight();
  point.localNorth = local.point.GetNorth();
  point.localEast = local.point.GetEast();
  point.localHeight = local.point.GetHeight();
  return point;
}

int AutoPairIdenticalPoints(SCREEN_MODEL::LocalizationModel& model, const CandidateList& wgs, const CandidateList& local) {
  if (wgs.empty() || local.empty()) return 0;
  SCREEN_MODEL::LocalizationData& data = model.localization;
  data.sourceSystem = wgs.front().point.Keys;
  data.targetSystem = local.front().point.Keys;
  std::vector<SCREEN_MODEL::IdenticalPoint>& points = data.points;
  if (wgs.size() == 1 && local.size() == 1) {
    if (points.empty()) points.push_back(MakeIdenticalPoint(local.front(), wgs.front()));
    return static_cast<int>(points.size());
  }
  for (SCREEN_MODEL::IdenticalPoint& point : points) {
    point.wgsIndex = ResolveIndex(point.wgsIndex, point.wgsName, wgs);
    point.localIndex = ResolveIndex(point.localIndex, point.localName, local);
  }
  IdenticalPoints::MatchList wgsList, localList;
  for (std::size_t i = 0; i < wgs.size(); ++i)
    wgsList.push_back({wgs[i].name, wgs[i].point.GetLatitude() * kDegree, wgs[i].point.GetLongitude() * kDegree,
                       wgs[i].point.GetHeight(), PartnerOf(points, i, true, local.size())});
  for (std::size_t i = 0; i < local.size(); ++i)
    localList.push_back({local[i].name, local[i].point.GetNorth(), local[i].point.GetEast(), local[i].point.GetHeight(),
                         PartnerOf(points, i, false, wgs.size())});
  const int found = IdenticalPoints::MatchIdenticalPoints(wgsList, IdenticalPoints::kGeographic, localList,
                                                          IdenticalPoints::kPlane, {0.05, 0.0005});
  if (found <= 0) return static_cast<int>(points.size());
  const auto taken = [&points](std::size_t i, std::size_t p) {
    return std::any_of(points.begin(), points.end(), [&](const SCREEN_MODEL::IdenticalPoint& point) {
      return point.wgsIndex == static_cast<std::int32_t>(i) || point.localIndex == static_cast<std::int32_t>(p);
    });
  };
  for (std::size_t i = 0; i < wgsList.size(); ++i) {
    const std::int32_t p = wgsList[i].match;
    if (p < 0 || static_cast<std::size_t>(p) >= local.size() || taken(i, static_cast<std::size_t>(p))) continue;
    SCREEN_MODEL::IdenticalPoint point = MakeIdenticalPoint(local[static_cast<std::size_t>(p)], wgs[i]);
    point.wgsIndex = static_cast<std::int32_t>(i);
    point.localIndex = p;
    points.push_back(std::move(point));
  }
  return static_cast<int>(points.size());
}

int FitParameters(SCREEN_MODEL::LocalizationData& data) {
  data.parametersValid = false;
  if (data.points.empty()) return kNoIdenticalPoints;
  std::vector<LocalizationFit::IdenticalPoint> source, target;
  for (const SCREEN_MODEL::IdenticalPoint& p : data.points) {
    const double plane = p.useForPlane ? 1.0 : 0.0;
    const double height = p.useForHeight ? 1.0 : 0.0;
    source.push_back({p.wgsLatitude * kDegree, p.wgsLongitude * kDegree, p.wgsHeight, plane, height});
    target.push_back({p.localNorth, p.localEast, p.localHeight, plane, height});
  }
  LocalizationFit::Parameters parameters{};
  std::vector<LocalizationFit::Residual> residuals(data.points.size(), LocalizationFit::Residual{});
  const int result = LocalizationFit::ComputeParameters(source.data(), kSemiMajorAxis, kFlattening, target.data(), -1.0,
                                                        -1.0, static_cast<int>(data.points.size()),
                                                        LocalizationFit::kAllUnknowns, parameters, residuals.data());
  if (result != LocalizationFit::kOk) return result;
  const double block[] = {parameters.ShiftNorth, parameters.ShiftEast,     parameters.Rotation,
                          parameters.ScaleMinusOne, parameters.VerticalShift, parameters.TiltNorth,
                          parameters.TiltEast,   parameters.Origin1,       parameters.Origin2};
  std::copy(std::begin(block), std::end(block), data.parameters.begin());
  data.parameters[9] = 0.0;
  for (std::size_t i = 0; i < data.points.size(); ++i) {
    data.points[i].residualNorth = residuals[i].North;
    data.points[i].residualEast = residuals[i].East;
    data.points[i].residualHeight = residuals[i].Height;
  }
  data.parametersValid = true;
  return kFitDone;
}

std::wstring FitFailureText(int result, const wchar_t* context) {
  const auto translated = [context](const wchar_t* text) {
    return Localization::Translate(eC_String(text), eC_String(context)).Text.ToWide();
  };
  switch (result) {
    case kFitDone:
      return std::wstring();
    case kNoIdenticalPoints:
      return translated(L"No identical points in the layer!");
    case LocalizationFit::kNoHorizontalSolution:
    case LocalizationFit::kNoVerticalPair:
      return translated(L"Error: Count!!!");
    case LocalizationFit::kGeographicTargetPlanarSource:
      return translated(L"Error: No line");
    default:
      // Points too close or out of range, and a degenerate arrangement of the points.
      if (result <= LocalizationFit::kInvalidPoints) return translated(L"Error: Geometry!!!");
      return L"-";
  }
}

}  // namespace Localizing
