/*
 * Turns the survey-type setting into a set of setting keys and a type number, and reads survey
 * values through those keys. A SurveySetting holds only a pointer to the key record, so refilling
 * that record redirects existing setting objects to the new type's values at their next call.
 * Antenna values do not depend on the survey type: they combine settings with the antenna input
 * the receiver reports.
 */
#include "Survey/SurveySetting.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Text/TextConversion.h"

#include <climits>

namespace SURVEY {

// The prefix is joined as it is, so it must end with a slash: "Stng/Common/Survey/StakeOut/" gives
// "Stng/Common/Survey/StakeOut/Name".
void FillSettingKeys(SurveySettingKeys& keys, const std::string& prefix) {
  keys.name = prefix + "Name";
  keys.comment = prefix + "Comment";
  keys.parcelName = prefix + "ParcelName";
  keys.startPoint = prefix + "StartPoint";
  keys.endPoint = prefix + "EndPoint";
  keys.codeName = prefix + "CodeName";
  keys.codeNumber = prefix + "CodeNumber";
  keys.codeDescription = prefix + "CodeDescription";
  keys.codeCategory = prefix + "CodeCategory";
  keys.symbol = prefix + "Symbol";
  // The record is reused between types; without clearing, a refill would append five more keys to
  // the old ones.
  keys.attributeNames.clear();
  keys.attributeValues.clear();
  for (int i = 1; i <= 5; ++i) {
    keys.attributeNames.push_back(prefix + "AttrName_" + std::to_string(i));
    keys.attributeValues.push_back(prefix + "AttrValue_" + std::to_string(i));
  }
}

std::string SettingPrefixOfSurveyType(const std::wstring& text) {
  if (text == L"PointDraw") return "Stng/Temporary/MapDraw/Point/";
  // The three offset surveys share the point survey's keys, so a name or code entered for one
  // applies to the others.
  if (text == L"PointSurvey" || text == L"OffsetOfflineSurvey" || text == L"OffsetTraverseSurvey" ||
      text == L"OffsetIntersectionSurvey")
    return "Stng/Common/Survey/PointSurvey/";
  // For these types the setting's text is itself the folder name, so a rename here moves the place
  // where their values are read.
  const wchar_t* const own[] = {L"ParcelSurvey",     L"FixedBaseStation", L"StopAndGoSurvey", L"AutoStopAndGoSurvey",
                                L"MonitorStructure", L"TrajectorySurvey", L"StakeOut",        L"StakeOutLine",
                                L"StakeSurvey"};
  for (const wchar_t* name : own)
    if (text == name) return "Stng/Common/Survey/" + Util::WideToUtf8(name) + "/";
  return std::string();
}

void SelectSettingKeys(SurveySettingKeys& keys) {
  const std::string prefix = SettingPrefixOfSurveyType(SettingText("Stng/Survey/Actions/ActionType"));
  if (!prefix.empty()) FillSettingKeys(keys, prefix);
}

// The match is exact and case-sensitive. No text gives 3, and "PointDraw" gives 0 although it has
// a key prefix of its own.
int SurveyTypeOfText(const std::wstring& text) {
  static const std::pair<const wchar_t*, int> table[] = {
      {L"PointSurvey", 1},          {L"ParcelSurvey", 2},         {L"StakeOut", 7},
      {L"StakeOutLine", 8},         {L"StakeSurvey", 9},          {L"TrajectorySurvey", 4},
      {L"MonitorStructure", 11},    {L"StopAndGoSurvey", 5},      {L"FixedBaseStation", 10},
      {L"AutoStopAndGoSurvey", 6},  {L"OffsetOfflineSurvey", 12}, {L"OffsetTraverseSurvey", 13},
      {L"OffsetIntersectionSurvey", 14}, {L"Guidance", 15},       {L"Surface", 16},
      {L"Reserved", 17}};
  for (const auto& [name, type] : table)
    if (text == name) return type;
  return 0;
}

int GetSurveyTypeFromSetting() { return SurveyTypeOfText(SettingText("Stng/Survey/Actions/ActionType")); }

std::wstring SurveySetting::GetPointName() { return SettingText(keys_->name); }
GUID SurveySetting::GetLayerId() { return GetSurveyLayerID(); }
GUID SurveySetting::GetCoordinateSystemId() { return CS::Wgs84SystemId; }
std::wstring SurveySetting::GetComment() { return SettingText(keys_->comment); }
std::wstring SurveySetting::GetCodeName() { return SettingText(keys_->codeName); }
int SurveySetting::GetCodeNumber() { return SettingInt(keys_->codeNumber); }
std::wstring SurveySetting::GetCodeCategory() { return SettingText(keys_->codeCategory); }
std::wstring SurveySetting::GetCodeDescription() { return SettingText(keys_->codeDescription); }

wchar_t SurveySetting::GetSymbol() {
  const std::wstring text = SettingText(keys_->symbol);
  // An empty setting falls back to an asterisk; otherwise only the first character counts.
  return text.empty() ? L'*' : text[0];
}

// An empty setting still takes its place in the list, so entry i here belongs to entry i of
// GetAttributeValues.
std::vector<std::wstring> SurveySetting::GetAttributeNames() {
  std::vector<std::wstring> texts;
  for (const std::string& key : keys_->attributeNames) texts.push_back(SettingText(key));
  return texts;
}

std::vector<std::wstring> SurveySetting::GetAttributeValues() {
  std::vector<std::wstring> texts;
  for (const std::string& key : keys_->attributeValues) texts.push_back(SettingText(key));
  return texts;
}

std::wstring SurveySetting::GetParcelName() { return SettingText(keys_->parcelName); }
GUID SurveySetting::GetShapeLayerId() { return GetLayerId(); }
int SurveySetting::GetAverageTime() { return SettingInt("Stng/Common/Survey/AverageTime"); }
double SurveySetting::GetDeltaDistance() { return SettingDouble("Stng/Common/Survey/delta_distance"); }

void SurveySetting::GetAntennaInfo(std::wstring& name, double& height, int& heightMode) {
  name = Util::Utf8ToWide(GetAntennaName());
  height = GetAntennaHeight();
  // Any orientation other than "Vertical", an empty one included, counts as mode 2.
  heightMode = SettingText("Stng/Antenna/Orientation") == L"Vertical" ? 1 : 2;
}

namespace {
// Without a receiver the answer is 0, which the callers treat as not internal.
int AntennaInput() {
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  return receiver != nullptr ? receiver->GetAntennaInput() : 0;
}
}  // namespace

bool IsVerticalInternalAntenna() {
  return SettingText("Stng/Antenna/Orientation") == L"Vertical" && AntennaInput() == 1;
}

double GetMeasuredAntennaHeight() { return SettingDouble("Stng/Antenna/measured_height"); }

double GetAntennaHeightOffset() {
  return IsVerticalInternalAntenna() ? SettingDouble("Stng/Antenna/measured_height_offset") : 0.0;
}

// With 1.800 measured and an offset of 0.050, a vertical internal antenna gives 1.850; any other
// gives 1.800.
double GetAntennaHeight() { return GetMeasuredAntennaHeight() + GetAntennaHeightOffset(); }

std::string GetAntennaName() {
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  // Only input 1 takes the name from the receiver; other inputs, or no receiver, use the external
  // antenna's setting.
  if (receiver != nullptr && receiver->GetAntennaInput() == 1) return receiver->GetInternalAntennaName();
  return Util::WideToUtf8(SettingText("Stng/Antenna/external/name"));
}

int GetSurveyLayerIndex() {
  const int index = SurveyManager::GetCurrentLayerIndex();
  // Both -1 and 10 become 0, so a layer id is always looked up with an index from 0 to 9.
  return index >= 0 && index <= 9 ? index : 0;
}

GUID GetSurveyLayerID() { return GetLayerIDByIndex(GetSurveyLayerIndex()); }

}  // namespace SURVEY
