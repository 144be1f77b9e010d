#include "Core/Settings/DisplayText.h"

#include <vector>

#include "Core/Settings/SettingAccessors.h"
#include "Core/Text/Translation.h"
#include "Core/Units/LengthUnits.h"
#include "Core/Units/NumberTexts.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Generic/WideToInt.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Units/UnitTable.h"

namespace Settings {

const wchar_t* const kDefaultIntegerDisplayFormat = L"VER01:+########0";
const wchar_t* const kDefaultRealDisplayFormat = L"VER01:+########0.0##";

namespace {

constexpr double kMetresToUsFeet = 3.2808333333333337;
constexpr double kUsFeetToMetres = 0.3048006096012192;
constexpr double kMetresToInternationalFeet = 3.280839895013123;
constexpr double kInternationalFeetToMetres = 0.3048;

// The factor for a length setting in the chosen foot unit, 0 when no conversion applies.
double FootFactor(const SettingObjectPtr& object, bool toFeet) {
  if (object->GetUnitKind() != kLengthInMetresUnit) return 0.0;
  const std::wstring unit = GetValueTextById(kDistanceUnitSettingId);
  if (unit == L"LENGTH_US_FEET") return toFeet ? kMetresToUsFeet : kUsFeetToMetres;
  if (unit == L"LENGTH_INT_FEET") return toFeet ? kMetresToInternationalFeet : kInternationalFeetToMetres;
  return 0.0;
}

std::wstring Text(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }

// A stored value in the unit the user reads it in.
std::wstring DisplayValueOf(const SettingObjectPtr& object, const std::wstring& value) {
  const double factor = FootFactor(object, true);
  if (factor == 0.0) return value;
  return Util::ToWString(WStringToDouble(value) * factor);
}

// The item of `valueText` by its caption; otherwise `shown` (a switch, a number with its format
// and unit, or the text as it stands).
std::wstring Format(const SettingObjectPtr& object, const std::wstring& valueText, const std::wstring& shown,
                    const SettingViewPtr& view, bool withUnit) {
  if (view) {
    if (const IValueEnumerator* item = view->FindItem(valueText.c_str())) {
      std::wstring caption = Text(item->GetCaption());
      if (!caption.empty()) return caption;
      std::wstring name = Text(item->GetName());
      AppendUnitName(withUnit, object, name);
      return name;
    }
  } else if (object->GetValueType() == kBooleanValue) {
    return TranslateUtf8(ValueTextToBool(shown) ? "on" : "off", "Setting Value");
  }
  const std::wstring value = DisplayValueOf(object, shown);
  std::wstring format = GetDisplayFormat(object, view);
  std::wstring text;
  if (object->GetUnitKind() == kAngleInDegreesUnit) {
    FormatAngleText(WStringToDouble(value), text);
    return text;
  }
  switch (object->GetValueType()) {
    case kRealValue:
      FormatNumberText(WStringToDouble(value), format.empty() ? kDefaultRealDisplayFormat : format, text);
      break;
    case kIntegerValue:
      FormatIntegerText(Util::WideToInt(value), format.empty() ? kDefaultIntegerDisplayFormat : format, text);
      break;
    default:
      text = value;
      break;
  }
  AppendUnitName(withUnit, object, text);
  return text;
}

}  // namespace

SettingViewPtr GetSettingView(const std::string& id, int viewKind) {
  ISettingViewModel* views = GetViewModel();
  if (!views) return SettingViewPtr();
  SettingViewPtr view = views->GetView(id, viewKind);
  if (!view && viewKind == kPresetListView) view = views->GetView(id, kChoiceListView);
  return view;
}

std::wstring GetDisplayTextById(const std::string& id, bool withUnit) {
  return GetDisplayText(GetObjectById(id), withUnit);
}

std::wstring GetDisplayText(const SettingObjectPtr& object, bool withUnit) {
  const SettingViewPtr view = GetSettingView(object->GetId().Text(), kPresetListView);
  return FormatDisplayText(object, object->GetValue(), view, withUnit);
}

std::wstring GetValueDisplayText(const std::string& id, const std::wstring& valueText, int viewKind, bool withUnit) {
  const SettingViewPtr view = GetSettingView(id, viewKind);
  return FormatDisplayText(GetObjectById(id), valueText, view, withUnit);
}

std::wstring GetDisplayFormat(const SettingObjectPtr& object, const SettingViewPtr& view) {
  if (view && view->GetFormat() && *view->GetFormat()) return view->GetFormat();
  ISettingViewModel* views = GetViewModel();
  if (!views) return std::wstring();
  std::vector<SettingViewPtr> all;
  views->GetViews(object->GetId().Text(), all);
  for (const SettingViewPtr& candidate : all)
    if (candidate && candidate->GetFormat() && *candidate->GetFormat()) return candidate->GetFormat();
  return std::wstring();
}

std::wstring GetUnitNameOfObject(const SettingObjectPtr& object, bool longName) {
  return GetUnitName(object->GetUnitKind(), longName);
}

void AppendUnitName(bool withUnit, const SettingObjectPtr& object, std::wstring& text) {
  if (!withUnit) return;
  const std::wstring symbol = GetUnitNameOfObject(object, false);
  if (!symbol.empty()) text += L" " + symbol;
}

std::wstring GetDisplayValueText(const SettingObjectPtr& object) { return DisplayValueOf(object, object->GetValue()); }

void SetValueFromDisplayText(const SettingObjectPtr& object, const std::wstring& text) {
  const double factor = FootFactor(object, false);
  const std::wstring stored = factor == 0.0 ? text : Util::ToWString(WStringToDouble(text) * factor);
  SetObjectValue(object, stored, kDeferChange);
}

std::wstring FormatDisplayText(const SettingObjectPtr& object, const std::wstring& valueText,
                               const SettingViewPtr& view, bool withUnit) {
  return Format(object, valueText, object->GetValue(), view, withUnit);
}

std::wstring FormatValueText(const SettingObjectPtr& object, const std::wstring& valueText,
                             const SettingViewPtr& view, bool withUnit) {
  return Format(object, valueText, valueText, view, withUnit);
}

}  // namespace Settings

std::wstring GetUnitName(int unitKind, bool longName) {
  static const Util::UnitTable units;
  int kind = unitKind;
  if (kind == Settings::kLengthInMetresUnit) {
    const int lengthUnit = GetLengthUnit();
    if (lengthUnit == kLengthUsSurveyFeet)
      kind = Settings::kUsSurveyFootUnit;
    else if (lengthUnit == kLengthInternationalFeet)
      kind = Settings::kInternationalFootUnit;
  }
  const Util::UnitRecord& record = units.Find(kind);
  return longName ? record.longName : record.shortName;
}
