/*
 * Moves setting texts into the engine and back. An apply method reads its whole group, and the
 * tractor and light bar groups are range-checked before anything is stored, so a refused group
 * leaves the engine as it was. In that case the matching revert method rewrites the texts from the
 * engine's values and commits them, and the collected violations are shown in one message. The
 * debug group holds only switches and has nothing to refuse.
 */
#include "Guidance/SettingsAppliers.h"

#include <cmath>
#include <cwchar>
#include <sstream>

#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Objects/ValueTexts.h"
#include "Settings/Objects/TModelProperty.h"
#include "Settings/Objects/ValueToSettingText.h"
#include "Settings/Views/ValueTextFunctions.h"

namespace Guidance {

namespace {

// Apply and revert share these ids, so a refused text is overwritten exactly where it was read.
const char* const kTurnRadius = "Stng/Guidance/Tractor/MinTurnRadius";
const char* const kImplementWidth = "Stng/Guidance/Tractor/ImplementWidth";
const char* const kOverlap = "Stng/Guidance/Tractor/Overlap";
const char* const kHitch = "Stng/Guidance/Tractor/Hitch";
const char* const kSpeedThreshold = "Stng/Guidance/Tractor/SpeedThreshold";
const char* const kRtkFixedOnly = "Stng/Guidance/Tractor/UseOnlyRTKFixedSol";
const char* const kLedDeviation = "Stng/Guidance/Lightbar/OneLEDDeviation";
const char* const kLedCount = "Stng/Guidance/Lightbar/LEDsCount";
const char* const kUseSimulator = "Stng/Guidance/Tractor/UseSimulator";
const char* const kLogging = "Stng/Guidance/Tractor/Logging";
const char* const kShowDebugInfo = "Stng/Guidance/Field/Show/DoShowDebugInfo";

template <typename Value, typename Low, typename High>
void CheckRange(std::ostringstream& out, Value value, Low low, High high, const char* text) {
  // The test is negated because comparisons with NaN are false: writing it as value < low || value
  // > high would let NaN through. Both limits are allowed, so a radius of 1 passes and 0.5 reports
  // "1..100".
  if (!(value >= low && value <= high)) out << text << low << ".." << high << "\n";
}

// A bool argument picks the plain overload below, since a non-template function wins over a
// template on an equal match.
template <typename T>
std::wstring Text(const T& value) {
  return Settings::ValueToSettingText(value);
}
// A switch setting reads only "on" and "off": the cast's "1" / "0" would read back as off.
std::wstring Text(bool value) { return value ? Settings::OnText() : Settings::OffText(); }

}  // namespace

EngineParameters& EngineParameters::Instance() {
  static EngineParameters parameters;
  return parameters;
}

std::wstring ModelSettingValues::Get(const std::string& id) { return Settings::GetObjectById(id)->GetValue(); }

void ModelSettingValues::Set(const std::string& id, const std::wstring& text) {
  // The change is only deferred here; it takes a Commit to carry it out, so a revert writes all
  // its texts first and commits once.
  Settings::SetValueTextById(id, text, Settings::kDeferChange);
}

void ModelSettingValues::Commit() {
  // Without a settings model this does nothing.
  if (auto* model = Settings::GetSettingObjectModel()) model->CommitChanges(true);
}

// The settings framework's typed reads: a text that is not a number reads as NaN (a float) or
// 2147483647 (an int), which every range check refuses; a switch is on only for its "on" text.
float SettingsAppliers::ReadFloat(const char* id) {
  double value = 0;
  Settings::PropertyText::Parse(settings_.Get(id), value);
  return static_cast<float>(value);
}

int SettingsAppliers::ReadInt(const char* id) {
  int value = 0;
  Settings::PropertyText::Parse(settings_.Get(id), value);
  return value;
}

bool SettingsAppliers::ReadBool(const char* id) { return Settings::ValueTextToBool(settings_.Get(id)); }

bool SettingsAppliers::ApplyTractorSettings() {
  const float r = ReadFloat(kTurnRadius), w = ReadFloat(kImplementWidth), o = ReadFloat(kOverlap),
              h = ReadFloat(kHitch), s = ReadFloat(kSpeedThreshold);
  std::ostringstream violations;
  CheckRange(violations, r, 1, 100, "Turning Radius is out of range ");
  CheckRange(violations, w, 0.5, 100, "Implement Width is out of range ");
  // Equal values are refused because the swath width w - o would be 0, and NaN in either fails the
  // test too. There is no lower limit: a negative overlap passes and makes the swath wider than
  // the implement.
  if (!(o < w)) violations << "Overlap is out of range.\nMust be less than the implement width: " << w << " m\n";
  CheckRange(violations, h, 0, 10, "Hitch is out of range ");
  CheckRange(violations, s, 0, 30, "Speed Threshold is out of range ");
  if (!violations.str().empty()) {
    // The texts are restored before the message appears, so the settings already agree with the
    // engine while it is shown.
    RevertTractorSettings();
    messages_.Show(violations.str());
    return false;
  }
  SetTurnRadius(r);
  EngineParameters::Instance().simulatorTurnRadius = r;
  simulator_.SetSimulatorWheelbase(r);
  SetImplementWidth(w);
  // The engine keeps the swath, not the overlap: width 6 and overlap 0.5 store 5.5.
  SetSwathWidth(w - o);
  SetHitch(h);
  SetSpeedThreshold(s);
  SetUseOnlyFixed(ReadBool(kRtkFixedOnly) ? 1 : 0);
  // Comes after the last value is stored, so the mark covers the complete new geometry.
  MarkVehicleGeometryChanged();
  return true;
}

void SettingsAppliers::RevertTractorSettings() {
  settings_.Set(kTurnRadius, Text(GetTurnRadius()));
  settings_.Set(kImplementWidth, Text(GetImplementWidth()));
  // Recovers the overlap from the two stored widths, for example 6 - 5.5 = 0.5.
  settings_.Set(kOverlap, Text(GetImplementWidth() - GetSwathWidth()));
  settings_.Set(kHitch, Text(GetHitch()));
  settings_.Set(kSpeedThreshold, Text(GetSpeedThreshold()));
  // The comparison yields a bool, which selects the on/off text instead of a number.
  settings_.Set(kRtkFixedOnly, Text(GetUseOnlyFixed() != 0));
  settings_.Commit();
}

bool SettingsAppliers::ApplyLightBarSettings() {
  const float d = ReadFloat(kLedDeviation);
  const int n = ReadInt(kLedCount);
  std::ostringstream violations;
  CheckRange(violations, d, 0.001, 100, "Deviation per one LED is out of range ");
  CheckRange(violations, n, 5, 35, "Number of LEDs is out of range ");
  if (!violations.str().empty()) {
    RevertLightBarSettings();
    messages_.Show(violations.str());
    return false;
  }
  EngineParameters& engine = EngineParameters::Instance();
  engine.ledDeviation = d;
  // The range check has limited n to 5..35, so the narrowing loses nothing.
  engine.ledCount = static_cast<unsigned char>(n);
  engine.lightBarChanged = true;
  return true;
}

void SettingsAppliers::RevertLightBarSettings() {
  const EngineParameters& engine = EngineParameters::Instance();
  settings_.Set(kLedDeviation, Text(engine.ledDeviation));
  // Widened to int so that the text is made from a number and not from a character type.
  settings_.Set(kLedCount, Text(static_cast<int>(engine.ledCount)));
  settings_.Commit();
}

bool SettingsAppliers::ApplyDebugSettings() {
  SetSimulatorOn(ReadBool(kUseSimulator));
  SetLogging(ReadBool(kLogging) ? 1 : 0);
  EngineParameters::Instance().showDebugInfo = ReadBool(kShowDebugInfo);
  return true;
}

void SettingsAppliers::RevertDebugSettings() {
  settings_.Set(kUseSimulator, Text(IsSimulatorOn()));
  settings_.Set(kLogging, Text(GetLogging() != 0));
  settings_.Set(kShowDebugInfo, Text(EngineParameters::Instance().showDebugInfo));
  settings_.Commit();
}

// The results are ignored on purpose of flow: a refused group has already reverted itself and
// shown its message, and the groups after it still load.
void SettingsAppliers::LoadAllSettings(IColourLoaders& colours) {
  ApplyTractorSettings();
  colours.LoadFieldColors();
  colours.LoadVehicleColors();
  colours.LoadHydroColors();
  ApplyLightBarSettings();
  ApplyDebugSettings();
}

}  // namespace Guidance
