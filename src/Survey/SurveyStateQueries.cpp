/*
 * Answers questions about the current survey from the receiver, the device, the survey manager and
 * the current action, and keeps no changing state, so an answer holds only for the moment of the
 * call. The start and stop checks look at three things: a running survey, an armed auto starter
 * and an armed delay. Accuracy queries prefer the action's averages and fall back to the
 * receiver's last solution. Two functions act instead of asking: SetRemeasureTarget marks the
 * point action, and SetReferencePositionToReceiver writes to the receiver.
 */
#include "Survey/SurveyStateQueries.h"

#include <cmath>
#include <cstdio>

#include "Coordinates/ConvertAndFormat.h"
#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Survey/AveragingActions.h"
#include "Survey/PathStatistics.h"
#include "Survey/PointNames.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyScreenHooks.h"
#include "Survey/SurveySetting.h"
#include "Utils/Receiver/GeodeticPosition.h"
#include "Utils/Text/TextConversion.h"

namespace SURVEY {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// A nil id means that no target is set; HasRemeasureTarget relies on this.
bool IsNull(const GUID& id) { return id == GUID{}; }

bool DelayArmed() {
  SurveyManager* manager = SurveyManager::GetInstance();
  return manager != nullptr && manager->GetSurveyDelay().IsArmed();
}

bool AutoStarterArmed() {
  SurveyManager* manager = SurveyManager::GetInstance();
  return manager != nullptr && manager->GetAutoStarter().IsArmed();
}

bool LastSolutionOf(LastSolution& out) {
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  return receiver != nullptr && receiver->GetLastSolution(out);
}

// Angles are copied in the solution's degrees. The key is set first so that the record names its
// system before it reaches a converter.
CoordPoint RecordOf(const LastSolution& solution) {
  CoordPoint r;
  CS::MakeHorizontalOnlyKey(r.Keys, CS::Wgs84SystemKey);
  r.SetLatitude(solution.latitude).SetLongitude(solution.longitude).SetHeight(solution.height);
  r.SolutionType = solution.solutionType;
  r.HRms = solution.hrms;
  r.VRms = solution.vrms;
  return r;
}

// Empty when the current action is of another class, so callers must test the result even after
// checking the type number.
std::shared_ptr<CSurveyPoint> PointAction() {
  return std::dynamic_pointer_cast<CSurveyPoint>(GetSurveyActionShared());
}

// Returns a copy, so a caller works with one set of keys throughout. Without a manager the keys
// are empty, and callers test for that before reading a setting.
SurveySettingKeys LastKeys() {
  SurveyManager* manager = SurveyManager::GetInstance();
  return manager != nullptr ? manager->GetLastSurveyInfo() : SurveySettingKeys{};
}

// Heights above the mark of the antenna reference point and of its L1 phase centre, for the
// antenna input in use.
void GetAntennaHeights(double& referencePoint, double& phaseCentre) {
  if (const auto& heights = GetSurveyEnvironment().antennaHeights) {
    heights(referencePoint, phaseCentre);
    // The reference point is repaired first because the phase centre may fall back to it; in the
    // other order a NaN could be copied across.
    if (std::isnan(referencePoint)) referencePoint = 0;
    if (std::isnan(phaseCentre)) phaseCentre = referencePoint;
    return;
  }
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  const bool internal = receiver != nullptr && receiver->GetAntennaInput() == 1;
  referencePoint = GetAntennaHeight();
  if (std::isnan(referencePoint)) referencePoint = 0;
  const double up = SettingDouble(internal ? "Stng/Antenna/internal/L1offset/DegAll/Up"
                                           : "Stng/Antenna/external/L1offset/DegAll/Up");
  // The offset setting is in thousandths of the height's unit: a height of 2.000 and an offset of
  // 80 give 2.080. An unreadable offset adds nothing.
  phaseCentre = referencePoint + (std::isnan(up) ? 0.0 : up / 1000.0);
}

}  // namespace

bool IsSurveyActive() { return IsSurveyStarted() || AutoStarterArmed() || DelayArmed(); }

// The first matching reason wins, so the order decides what the user is told: a lost connection
// hides an active survey, and both hide the screen checks.
StartRefusal GetStartRefusal() {
  IDeviceFacade* device = GetSurveyEnvironment().device;
  if (device == nullptr || device->GetConnectionState() != 2) return StartRefusal::kBoardNotWorking;
  if (DelayArmed() || IsSurveyStarted() || AutoStarterArmed()) return StartRefusal::kSurveyActive;
  if (auto blocked = GetSurveyScreenHooks().isStartBlocked) {
    if (blocked()) return StartRefusal::kScreenCheck;
  }
  // Only type 8 needs both ends of its line before it can start; other types skip this test.
  if (GetCurrentSurveyActionType() == 8) {
    if (auto line = std::dynamic_pointer_cast<CSurveyStakeLine>(GetSurveyActionShared()))
      if (!line->IsStartSet() || !line->IsEndSet()) return StartRefusal::kStakeLineIncomplete;
  }
  return StartRefusal::kNone;
}

bool CanStartSurvey() { return GetStartRefusal() == StartRefusal::kNone; }

// An armed start counts as well, so a survey that is still waiting to begin can be called off.
bool CanStopSurvey() { return IsSurveyStarted() || AutoStarterArmed() || DelayArmed(); }

bool CanEndSurvey() {
  if (IsSurveyStarted()) return false;
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  // There must be something stored and an object still open; a running survey has to be stopped
  // first.
  return action && action->GetStoredCount() > 0 && !action->IsObjectClosed();
}

bool IsPointSurvey() { return GetCurrentSurveyActionType() == 1; }

bool HasRemeasureTarget() {
  if (!IsPointSurvey()) return false;
  const std::shared_ptr<CSurveyPoint> point = PointAction();
  return point && !IsNull(point->GetRemeasureId());
}

// Refused during a survey, so the target cannot change under a running measurement. Passing a nil
// id clears the target.
bool SetRemeasureTarget(const GUID& id) {
  if (!IsPointSurvey() || IsSurveyStarted()) return false;
  const std::shared_ptr<CSurveyPoint> point = PointAction();
  if (!point) return false;
  point->SetRemeasureId(id);
  return true;
}

void GetCurrentRms(double& horizontal, double& vertical) {
  horizontal = vertical = kNan;
  if (const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared()) action->GetAverageRms(horizontal, vertical);
  // If either average is missing, both values are replaced, so that the pair comes from one
  // source. Without a solution the action's values stay as they are, NaN included.
  if (!std::isnan(horizontal) && !std::isnan(vertical)) return;
  LastSolution solution;
  if (!LastSolutionOf(solution)) return;
  horizontal = solution.hrms;
  vertical = solution.vrms;
}

double GetCurrentPdop() {
  double hdop = kNan, vdop = kNan, tdop = kNan;
  if (const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared()) action->GetAverageDops(hdop, vdop, tdop);
  // Combines the two parts as a root of squares: 0.8 and 1.5 give 1.7. A NaN in either part
  // carries through and leads to the last solution's value.
  const double pdop = std::sqrt(hdop * hdop + vdop * vdop);
  if (!std::isnan(pdop)) return pdop;
  LastSolution solution;
  return LastSolutionOf(solution) ? solution.pdop : kNan;
}

// Without an action, out is returned untouched, so the caller's initial values remain. For stake
// points of types 7 and 9, kind is ignored and out receives the offset to the target.
CoordPoint& GetCurrentCoordinate(CoordPoint& out, int kind) {
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  if (!action) return out;
  const int type = action->GetType();
  if (type == 7 || type == 9) {
    if (auto stake = std::dynamic_pointer_cast<CStakePoint>(action)) {
      out = stake->GetStakeDelta();
      return out;
    }
  }
  return action->GetCoordinate(out, kind);
}

double GetStakeAzimuth() {
  CoordPoint d;
  GetCurrentCoordinate(d, 2);
  // Gives degrees clockwise from north, from 0 to 360, without a separate step for negative
  // angles. East 1 and north 0 give 180 - 90 = 90; east -1 and north 0 give 180 + 90 = 270.
  return 180.0 - std::atan2(d.GetEast(), -d.GetNorth()) * kDegreesPerRadian;
}

double GetStakeDistance() {
  CoordPoint d;
  GetCurrentCoordinate(d, 2);
  return std::hypot(d.GetEast(), d.GetNorth());
}

bool GetDistanceToBase(double& distance) {
  // Set before the first check, so every false return leaves NaN and not an old distance.
  distance = kNan;
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  if (receiver == nullptr || !receiver->IsCommandPortConnected()) return false;
  LastSolution solution;
  if (!receiver->GetLastSolution(solution) || !solution.hasPosition) return false;
  Util::GeodeticPosition base;
  if (!ReadReceivedBasePosition(base)) return false;
  std::unique_ptr<CS::CConvertAndFormat> converter(CS::CConvertAndFormat::Create(L""));
  if (!converter) return false;
  CoordPoint rover = RecordOf(solution);
  // Starting from a copy of the rover gives both points the same system keys. Both then pass
  // through the same converter, which makes their plane coordinates comparable.
  CoordPoint atBase = rover;
  atBase.SetLatitude(base.GetLatitude()).SetLongitude(base.GetLongitude()).SetHeight(base.GetHeight());
  if (!converter->ToLocalPlane(rover) || !converter->ToLocalPlane(atBase)) return false;
  distance = SpatialDistance(rover, atBase);
  return true;
}

bool GetLastLinkRecord(WQRM::DataLinkRecord& out) {
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  std::vector<WQRM::DataLinkRecord> links;
  if (receiver == nullptr || !receiver->IsCommandPortConnected() || !receiver->GetLastLinkRecords(links)) return false;
  for (const WQRM::DataLinkRecord& link : links) {
    // The first record marked 'D' is taken and later ones are ignored; out is written only on
    // success.
    if (link.first == 'D') {
      out = link;
      return true;
    }
  }
  return false;
}

std::wstring FormatCurrentPosition() {
  static const std::wstring kUnknown = L"??\u00BA??\u2032??.?????\u2033  ???\u00BA??\u2032??.?????\u2033  ????.???";
  static const std::wstring kNone = L"--\u00BA--\u2032--.-----\u2033  ---\u00BA--\u2032--.-----\u2033  ----.---";
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  LastSolution solution;
  if (receiver == nullptr || !receiver->GetLastSolution(solution))
    return receiver != nullptr && receiver->IsCommandPortConnected() ? kUnknown : kNone;
  if (!solution.hasPosition) return kUnknown;
  std::wstring lat, lon, height;
  // The formatter is given radians while the solution holds degrees: 45 becomes about 0.7854.
  if (!FormatCoordinateText(solution.latitude * kRadiansPerDegree, solution.longitude * kRadiansPerDegree,
                            solution.height, lat, lon, height, 2, true))
    return kUnknown;
  return lat + L" " + lon + L" " + height;
}

std::string GetCodeSuffix() {
  const SurveySettingKeys keys = LastKeys();
  const std::wstring code = keys.codeName.empty() ? std::wstring() : SettingText(keys.codeName);
  if (code.empty()) return {};
  // Only the first five characters are shown, so "ABCDEFG" becomes " [ABCDE]"; the leading space
  // lets callers append it directly to a name.
  return " [" + Util::WideToUtf8(code.substr(0, 5)) + "]";
}

std::wstring GetPointNameWithCode() {
  const SurveySettingKeys keys = LastKeys();
  const std::wstring name = keys.name.empty() ? std::wstring() : SettingText(keys.name);
  return name + Util::Utf8ToWide(GetCodeSuffix());
}

std::wstring GetSurveyDisplayName() {
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  const std::shared_ptr<ISurveySetting> setting = action ? action->GetSurveySetting() : nullptr;
  if (!setting) return {};
  switch (action->GetType()) {
    case 2: return setting->GetParcelName();
    case 7:
    case 9: {
      // The hook is copied out and tested first, since it stays empty until the screens install
      // theirs.
      auto name = GetSurveyScreenHooks().stakeTargetName;
      return name ? name() : std::wstring();
    }
    case 12:
    case 13:
    case 14: {
      auto title = GetSurveyScreenHooks().offsetTitle;
      return title ? title() : std::wstring();
    }
    case 11:
      // The stored count is added to the name, for example "P1 (3)" after three stored points.
      return setting->GetPointName() + L" (" + std::to_wstring(action->GetStoredCount()) + L")";
    default:
      return setting->GetPointName();
  }
}

int DbmToMilliwatts(int dBm) {
  static const int kTable[] = {30,   40,   50,   60,   80,   100,  120,   160,   200,   250,   320,
                               400,  500,  630,  800,  1000, 1300, 1600,  2000,  2500,  3200,  4000,
                               5000, 6300, 8000, 10000, 13000, 16000, 20000, 25000, 35000};
  static_assert(sizeof(kTable) / sizeof(kTable[0]) == 31, "15 to 45 dBm");
  // The index is the level minus 15: 20 dBm reads entry 5, 100 mW, and 30 dBm reads entry 15, 1000
  // mW. Levels outside 15 to 45 give 0.
  return dBm >= 15 && dBm <= 45 ? kTable[dBm - 15] : 0;
}

}  // namespace SURVEY

namespace Commands {
namespace SurveyCommands {

bool SetReferencePositionToReceiver(const CoordPoint& position) {
  using namespace SURVEY;
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  if (receiver == nullptr) return false;
  double referencePoint = 0, phaseCentre = 0;
  GetAntennaHeights(referencePoint, phaseCentre);
  // The position's height is that of the mark, so each antenna height is added to it: a mark at
  // 100.00 with heights 2.08 and 2.00 gives 102.08 for the phase centre and 102.00 for the
  // reference point.
  const Util::GeodeticPosition phase("W84", position.GetLatitude(), position.GetLongitude(),
                                     position.GetHeight() + phaseCentre);
  const Util::GeodeticPosition arp("W84", position.GetLatitude(), position.GetLongitude(),
                                   position.GetHeight() + referencePoint);
  // This write's result does not affect the return value; only the two position writes decide it,
  // and the second is sent only if the first succeeds.
  receiver->WriteParameter("/par/ref/avg/mode", "0", 3000);
  if (!receiver->WriteParameter("/par/ref/pos//geo", phase.ToText(), 3000)) return false;
  return receiver->WriteParameter("/par/ref/arp//geo", arp.ToText(), 3000);
}

}  // namespace SurveyCommands
}  // namespace Commands
