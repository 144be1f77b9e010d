#include "Commands/HydroCommands/SpecialPointCommands.h"

#include <cmath>
#include <limits>
#include <string>

#include "Commands/HydroCommands/CommandEnvironment.h"

namespace HydroGuidanceCommands {

namespace PointFields {
const char* const kGeoLat = "Stng/HydroGuidance/NewSpecialPoint/GeoLat";
const char* const kGeoLon = "Stng/HydroGuidance/NewSpecialPoint/GeoLon";
const char* const kGeoAlt = "Stng/HydroGuidance/NewSpecialPoint/GeoAlt";
const char* const kUtmX = "Stng/HydroGuidance/NewSpecialPoint/UtmX";
const char* const kUtmY = "Stng/HydroGuidance/NewSpecialPoint/UtmY";
const char* const kUtmH = "Stng/HydroGuidance/NewSpecialPoint/UtmH";
const char* const kPointName = "Stng/HydroGuidance/NewSpecialPoint/PointName";
const char* const kSolType = "Stng/HydroGuidance/NewSpecialPoint/SolType";
const char* const kTmpInd = "Stng/HydroGuidance/NewSpecialPoint/TmpInd";
}  // namespace PointFields

namespace {

using namespace PointFields;

constexpr double kDegrees = 57.29577951308232;
constexpr double kRadians = 0.017453292519943295;
const wchar_t* const kConversionFailed = L"Failed to convert coordinates";

bool Ready(Environment*& environment) {
  environment = GetEnvironment();
  return environment && environment->state && environment->grid;
}

Yt::YVector3d ReadGrid() { return {ReadNumberSetting(kUtmX), ReadNumberSetting(kUtmY), ReadNumberSetting(kUtmH)}; }

void WriteGrid(const Yt::YVector3d& g) {
  WriteNumberSetting(kUtmX, g.x);
  WriteNumberSetting(kUtmY, g.y);
  WriteNumberSetting(kUtmH, g.z);
}

Yt::YVector3d NotANumber() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {nan, nan, nan};
}

void WriteGeo(const Yt::YVector3d& geodetic) {
  WriteNumberSetting(kGeoLat, geodetic.x * kDegrees);
  WriteNumberSetting(kGeoLon, geodetic.y * kDegrees);
  WriteNumberSetting(kGeoAlt, geodetic.z);
}

// The geographic fields in the survey layer's grid; false when they cannot be converted.
bool GeoFieldsToGrid(const Environment& environment, Yt::YVector3d& grid) {
  const Yt::YVector3d geodetic{ReadNumberSetting(kGeoLat) * kRadians, ReadNumberSetting(kGeoLon) * kRadians,
                               ReadNumberSetting(kGeoAlt)};
  return geodetic.IsFinite() && environment.grid->Forward(geodetic, grid) && grid.IsFinite();
}

// The point under edit, null when TmpInd names none.
HydroGuidance::SpecialPoint* EditedPoint(HydroGuidance::GuidanceState& state) {
  const int index = ReadIntSetting(kTmpInd);
  if (index < 0 || static_cast<std::size_t>(index) >= state.task.specialPoints.size()) return nullptr;
  return &state.task.specialPoints[static_cast<std::size_t>(index)];
}

void MovePoint(HydroGuidance::SpecialPoint& point, const Yt::YVector3d& grid, const Yt::YVector3d& origin) {
  const Yt::YVector3d local = grid - origin;
  point.position = {static_cast<float>(local.x), static_cast<float>(local.y), static_cast<float>(local.z)};
}

void EndEdit(CGUICommand& command, HydroGuidance::GuidanceState& state) {
  state.Recalculate();
  WriteNumberSetting(kTmpInd, -1);
  ReturnAfterEdit(command, kPointListToEditScreen);
}

// A new point named by the name field at the grid fields, offered as the origin at the fields'
// solution type; then back to the special point screen.
void AddPointFromGridFields(CGUICommand& command, HydroGuidance::GuidanceState& state) {
  const std::wstring name = ReadSetting(kPointName);
  if (name.empty()) {
    ShowMessage(L"Name can't be empty");
    return;
  }
  const Yt::YVector3d grid = ReadGrid();
  if (!grid.IsFinite()) {
    ShowMessage(kConversionFailed);
    return;
  }
  state.MoveOrigin(grid, ReadIntSetting(kSolType), true);
  HydroGuidance::SpecialPoint point;
  point.name = name;
  MovePoint(point, grid, state.origin);
  state.task.AddSpecialPoint(point);
  state.Recalculate();
  QueueSwitch(command, kAddSpecialPointScreen);
}

}  // namespace

void PlaceEventCommand::Do() {
  Environment* environment = nullptr;
  if (!Ready(environment)) return;
  auto& state = *environment->state;
  const std::wstring name = L"Event Point " + std::to_wstring(state.task.specialPoints.size() + 1);
  if (state.AddSpecialPointAt(name, state.vesselPosition)) state.SetStatusText(Translate(L"New event placed"), 30);
}

void LoadCurPositionInAddPointScreenCommand::Do() {
  Environment* environment = nullptr;
  if (!Ready(environment)) return;
  // One copy under the records' lock, so the three coordinates come from one message.
  const auto fix = (environment->fixes ? *environment->fixes : HydroGuidance::FixRecords::Instance()).Copy();
  WriteNumberSetting(kSolType, fix.receiver.pgSolutionType);
  WriteGeo(fix.receiver.pg);
  // A position the survey system cannot take leaves "nan" in the grid fields, which the make
  // commands refuse, rather than the grid of an earlier position beside this one's latitude.
  Yt::YVector3d grid;
  if (!fix.receiver.pg.IsFinite() || !environment->grid->Forward(fix.receiver.pg, grid)) grid = NotANumber();
  WriteGrid(grid);
}

void ClearCoordsFieldsInAddPointScreenCommand::Do() {
  WriteNumberSetting(kSolType, 5);
  for (const char* id : {kGeoLat, kGeoLon, kGeoAlt, kUtmX, kUtmY, kUtmH}) WriteNumberSetting(id, 0);
}

void MakeNewSpecialPointFromUTMCommand::Do() {
  Environment* environment = nullptr;
  if (Ready(environment)) AddPointFromGridFields(*this, *environment->state);
}

void MakeNewSpecialPointFromGeoCommand::Do() {
  Environment* environment = nullptr;
  if (!Ready(environment)) return;
  Yt::YVector3d grid;
  if (!GeoFieldsToGrid(*environment, grid)) grid = NotANumber();
  WriteGrid(grid);
  // The grid command's work, done here: a follow-up's own follow-ups (its switch) never run.
  AddPointFromGridFields(*this, *environment->state);
}

void RunEditSpecialPointScreenCommand::Do() {
  Environment* environment = nullptr;
  if (!Ready(environment)) return;
  auto& state = *environment->state;
  const int index = selected_ ? *selected_ : -1;
  if (index < 0 || static_cast<std::size_t>(index) >= state.task.specialPoints.size()) return;
  const auto& point = state.task.specialPoints[static_cast<std::size_t>(index)];
  const Yt::YVector3d grid =
      Yt::YVector3d{point.position.x, point.position.y, point.position.z} + state.origin;
  Yt::YVector3d geodetic;
  WriteNumberSetting(kTmpInd, index);
  WriteGrid(grid);
  if (environment->grid->Inverse(grid, geodetic) && geodetic.IsFinite()) {
    WriteGeo(geodetic);
  } else {
    // Without a way back to WGS-84 the point is still edited by name and grid; empty fields
    // read as no number, so a geographic reset is refused rather than moving the point.
    for (const char* id : {kGeoLat, kGeoLon, kGeoAlt}) WriteSetting(id, L"");
  }
  WriteSetting(kPointName, point.name);
  QueueSwitch(*this, kEditSpecialPointScreen);
}

void ResetSpecialPointFromGeoCommand::Do() {
  Environment* environment = nullptr;
  if (!Ready(environment)) return;
  auto& state = *environment->state;
  if (auto* point = EditedPoint(state)) {
    // Fields that do not convert leave the point where it was (no NaN position), said so; the
    // edit ends as after a move.
    Yt::YVector3d grid;
    if (GeoFieldsToGrid(*environment, grid))
      MovePoint(*point, grid, state.origin);
    else
      ShowMessage(kConversionFailed);
  }
  EndEdit(*this, state);
}

void ResetSpecialPointFromUtmCommand::Do() {
  Environment* environment = nullptr;
  if (!Ready(environment)) return;
  auto& state = *environment->state;
  if (auto* point = EditedPoint(state)) {
    const Yt::YVector3d grid = ReadGrid();
    if (grid.IsFinite())
      MovePoint(*point, grid, state.origin);
    else
      ShowMessage(kConversionFailed);
  }
  EndEdit(*this, state);
}

}  // namespace HydroGuidanceCommands
