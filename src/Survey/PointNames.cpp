#include "Survey/PointNames.h"

#include "Survey/ISurveyAction.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Text/TextConversion.h"

#include <cmath>
#include <cwctype>

namespace SURVEY {

void IncrementName(std::wstring& name) {
  std::size_t start = name.size();
  while (start > 0 && name[start - 1] >= L'0' && name[start - 1] <= L'9') --start;
  if (start == name.size()) {
    name += L"1";
    return;
  }
  std::wstring digits = name.substr(start);
  const std::size_t firstSignificant = digits.find_first_not_of(L'0');
  digits = firstSignificant == std::wstring::npos ? L"0" : digits.substr(firstSignificant);
  // Add one to the decimal string itself: no width limit, no overflow.
  std::size_t at = digits.size();
  while (at > 0) {
    --at;
    if (digits[at] != L'9') {
      ++digits[at];
      break;
    }
    digits[at] = L'0';
    if (at == 0) digits.insert(digits.begin(), L'1');
  }
  name = name.substr(0, start) + digits;
}

std::wstring ApplyStopAndGoPrefix(const std::wstring& name, const ISurveyAction* action) {
  if (action == nullptr || action->GetType() != 5) return name;
  const bool prefixed = name.compare(0, 2, L"t_") == 0;
  if (action->GetMode() == 2) return prefixed ? name : L"t_" + name;
  return prefixed ? name.substr(2) : name;
}

namespace {

bool NameExists(const std::wstring& name) {
  ISurveyMapStore* map = GetSurveyEnvironment().map;
  return map != nullptr && map->PointNameExists(name);
}

void AdvanceWhileTaken(std::wstring& name) {
  for (int queries = 0; queries < kMaxNameQueries; ++queries) {
    if (!NameExists(name)) return;
    IncrementName(name);
  }
}

const SurveySettingKeys* CurrentKeys() {
  SurveyManager* manager = SurveyManager::GetInstance();
  return manager != nullptr ? &manager->GetLastSurveyInfo() : nullptr;
}

}  // namespace

std::wstring MakeUniquePointName(const std::wstring& name, const ISurveyAction* action) {
  std::wstring unique = action != nullptr ? ApplyStopAndGoPrefix(name, action) : name;
  AdvanceWhileTaken(unique);
  return unique;
}

void ApplyPrefixToPointName() {
  const SurveySettingKeys* keys = CurrentKeys();
  if (keys == nullptr || keys->name.empty()) return;
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  SetSettingText(keys->name, ApplyStopAndGoPrefix(SettingText(keys->name), action.get()));
}

void AdvancePointName() {
  if (const SurveySettingKeys* keys = CurrentKeys()) AdvancePointName(keys->name);
}

void AdvancePointName(const std::string& nameSetting) {
  if (nameSetting.empty()) return;
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  std::wstring name = ApplyStopAndGoPrefix(SettingText(nameSetting), action.get());
  AdvanceWhileTaken(name);
  SetSettingText(nameSetting, name);
}

void IncrementPointName() {
  const SurveySettingKeys* keys = CurrentKeys();
  if (keys == nullptr || keys->name.empty()) return;
  std::wstring name = SettingText(keys->name);
  IncrementName(name);
  SetSettingText(keys->name, name);
}

void AdvanceParcelName() {
  const int type = GetCurrentSurveyActionType();
  const SurveySettingKeys* keys = CurrentKeys();
  if ((type != 2 && type != 3) || keys == nullptr || keys->parcelName.empty()) return;
  std::wstring name = SettingText(keys->parcelName);
  IncrementName(name);
  SetSettingText(keys->parcelName, name);
}

std::wstring GetCurrentPointName() {
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  // A stake survey names what it measures after its target point: the raw-data file and the
  // event marks of the staked point carry that point's stored name.
  if (action->GetType() == 9) {
    const auto* stake = dynamic_cast<const StakeSurvey*>(action.get());
    std::wstring name;
    if (stake == nullptr || stake->GetTargetPointId() == GUID{} || !ReadShapeName(stake->GetTargetPointId(), name))
      return std::wstring();
    return name;
  }
  const std::shared_ptr<ISurveySetting> setting = action->GetSurveySetting();
  return setting ? setting->GetPointName() : std::wstring();
}

std::wstring GetCurrentComment() {
  const std::shared_ptr<ISurveySetting> setting = GetSurveyActionShared()->GetSurveySetting();
  return setting ? setting->GetComment() : std::wstring();
}

int GetCurrentEpochCount() { return GetSurveyActionShared()->GetEpochCount(); }
int GetCurrentStoredCount() { return GetSurveyActionShared()->GetStoredCount(); }
int GetNextVertexNumber() { return GetCurrentStoredCount() + 1; }
GUID NewObjectId() { return NewObjectGuid(); }

int GetSurveyDuration() {
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  const double interval = receiver != nullptr ? receiver->GetEpochIntervalSeconds() : 1.0;
  return static_cast<int>(std::floor(GetSurveyActionShared()->GetMeasurementCount() * interval + 0.5));
}

}  // namespace SURVEY
