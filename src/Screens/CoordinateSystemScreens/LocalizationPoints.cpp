#include "Screens/CoordinateSystemScreens/LocalizationPoints.h"

#include <algorithm>
#include <cmath>

#include <boost/shared_ptr.hpp>

#include "Coordinates/IdenticalPointMatching.h"
#include "Coordinates/LocalizationFit.h"
#include "Coordinates/SystemKeyForms.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"

namespace Localizing {

namespace {

using namespace _MapAnticorruptionLayer_;

constexpr double kDegree = 0.017453292519943295;
constexpr double kRadian = 57.29577951308232;
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 0.0033528106647474805;

// The layer's position in the current map's layer set; -1 when it is not there or the set cannot
// be read.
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

// The partner of candidate `index` on the given side: the other side's index of the first
// identical point made from that candidate; -1 none.
std::int32_t PartnerOf(const std::vector<SCREEN_MODEL::IdenticalPoint>& points, std::size_t index, bool wgsSide) {
  for (const SCREEN_MODEL::IdenticalPoint& point : points)
    if ((wgsSide ? point.wgsIndex : point.localIndex) == static_cast<std::int32_t>(index))
      return wgsSide ? point.localIndex : point.wgsIndex;
  return -1;
}

// A pair made again of the same two points keeps the use flags the user chose for it: the points
// are paired anew whenever a localization screen is built again, and a point left out of the
// height fit would otherwise be back in it, and in the saved system, unasked. The same two points
// are the same two candidate indices, or the same two names where the pair has no indices.
void KeepUseFlags(const std::vector<SCREEN_MODEL::IdenticalPoint>& earlier, SCREEN_MODEL::IdenticalPoint& made) {
  for (const SCREEN_MODEL::IdenticalPoint& point : earlier) {
    const bool indexed = point.wgsIndex >= 0 && point.localIndex >= 0;
    const bool same = indexed ? point.wgsIndex == made.wgsIndex && point.localIndex == made.localIndex
                              : made.wgsIndex < 0 && made.localIndex < 0 && point.wgsName == made.wgsName &&
                                    point.localName == made.localName;
    if (!same) continue;
    made.useForPlane = point.useForPlane;
    made.useForHeight = point.useForHeight;
    return;
  }
}

}  // namespace

int ReadLayerPoints(const GUID& layerId, CandidateList& list) {
  list.clear();
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return 0;
  ShapesFilterCriteria criteria;
  criteria.objectType = _DB_Specs_::e_Point;
  criteria.currentMapOnly = true;
  criteria.sortMode = 1;
  // A layer the current map does not hold, or one past the ten positions, leaves no position
  // selected, and the read of the current map then lists nothing.
  criteria.SelectOnly(LayerPosition(*factory, layerId));
  boost::shared_ptr<std::vector<ShapeObject>> shapes;
  if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&shapes, criteria, true, true, true)) ||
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

int AutoPairIdenticalPoints(SCREEN_MODEL::LocalizationModel& model, const CandidateList& wgs, const CandidateList& local) {
  if (wgs.empty() || local.empty()) return 0;
  SCREEN_MODEL::LocalizationRecord& data = model.localization;
  data.sourceSystem = wgs.front().point.Keys;
  data.targetSystem = local.front().point.Keys;
  std::vector<SCREEN_MODEL::IdenticalPoint>& points = data.pairs;
  if (wgs.size() == 1 && local.size() == 1) {
    SCREEN_MODEL::IdenticalPoint point(local.front(), wgs.front());
    KeepUseFlags(points, point);
    points.assign(1, std::move(point));
    return 1;
  }
  IdenticalPoints::MatchList wgsList, localList;
  for (std::size_t i = 0; i < wgs.size(); ++i)
    wgsList.push_back({wgs[i].name, wgs[i].point.GetLatitude() * kDegree, wgs[i].point.GetLongitude() * kDegree,
                       wgs[i].point.GetHeight(), PartnerOf(points, i, true)});
  for (std::size_t i = 0; i < local.size(); ++i)
    localList.push_back({local[i].name, local[i].point.GetNorth(), local[i].point.GetEast(), local[i].point.GetHeight(),
                         PartnerOf(points, i, false)});
  const int found = IdenticalPoints::MatchIdenticalPoints(wgsList, IdenticalPoints::kGeographic, localList,
                                                          IdenticalPoints::kPlane, {0.05, 0.0005});
  if (found <= 0) return static_cast<int>(points.size());
  // The matches replace every pair: each is made anew from the matched entries, with the keys of
  // the first candidate of its layer.
  const std::vector<SCREEN_MODEL::IdenticalPoint> earlier = std::move(points);
  points.clear();
  for (std::size_t i = 0; i < wgsList.size(); ++i) {
    const std::int32_t p = wgsList[i].match;
    if (p < 0 || static_cast<std::size_t>(p) >= local.size()) continue;
    const IdenticalPoints::MatchPoint& matchedLocal = localList[static_cast<std::size_t>(p)];
    IdenticalPointCandidate wgsCandidate = wgs.front();
    wgsCandidate.name = wgsList[i].name;
    wgsCandidate.point.SetLatitude(wgsList[i].first * kRadian)
        .SetLongitude(wgsList[i].second * kRadian)
        .SetHeight(wgsList[i].third);
    IdenticalPointCandidate localCandidate = local.front();
    localCandidate.name = matchedLocal.name;
    localCandidate.point.SetNorth(matchedLocal.first).SetEast(matchedLocal.second).SetHeight(matchedLocal.third);
    SCREEN_MODEL::IdenticalPoint point(localCandidate, wgsCandidate);
    point.wgsIndex = static_cast<std::int32_t>(i);
    point.localIndex = p;
    KeepUseFlags(earlier, point);
    points.push_back(std::move(point));
  }
  return static_cast<int>(points.size());
}

int FitParameters(SCREEN_MODEL::LocalizationRecord& data) {
  data.parametersValid = false;
  if (data.pairs.empty()) return kNoIdenticalPoints;
  std::vector<LocalizationFit::IdenticalPoint> source, target;
  for (const SCREEN_MODEL::IdenticalPoint& p : data.pairs) {
    const double plane = p.useForPlane ? 1.0 : 0.0;
    const double height = p.useForHeight ? 1.0 : 0.0;
    source.push_back({p.wgsLatitude * kDegree, p.wgsLongitude * kDegree, p.wgsHeight, plane, height});
    target.push_back({p.localNorth, p.localEast, p.localHeight, plane, height});
  }
  LocalizationFit::Parameters parameters{};
  std::vector<LocalizationFit::Residual> residuals(data.pairs.size(), LocalizationFit::Residual{});
  const int result = LocalizationFit::ComputeParameters(source.data(), kSemiMajorAxis, kFlattening, target.data(), -1.0,
                                                        -1.0, static_cast<int>(data.pairs.size()),
                                                        LocalizationFit::kAllUnknowns, parameters, residuals.data());
  if (result != LocalizationFit::kOk) return result;
  const double block[] = {parameters.ShiftNorth, parameters.ShiftEast,     parameters.Rotation,
                          parameters.ScaleMinusOne, parameters.VerticalShift, parameters.TiltNorth,
                          parameters.TiltEast,   parameters.Origin1,       parameters.Origin2};
  std::copy(std::begin(block), std::end(block), data.parameters.begin());
  data.parameters[9] = 0.0;
  for (std::size_t i = 0; i < data.pairs.size(); ++i) {
    data.pairs[i].residualNorth = residuals[i].North;
    data.pairs[i].residualEast = residuals[i].East;
    data.pairs[i].residualHeight = residuals[i].Height;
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
