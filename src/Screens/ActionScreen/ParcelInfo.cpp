/*
 * Formats the length, perimeter and area of the current survey action when that action is a
 * parcel. Each public function looks the action up afresh through a cast that yields null for
 * another kind of action, so without a parcel the texts are empty.
 */
#include "Screens/ActionScreen/ParcelInfo.h"

#include <memory>

#include "Core/Units/MeasurementTexts.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Survey/AveragingActions.h"
#include "Survey/SurveyManager.h"

namespace ActionScreen {

namespace {

std::shared_ptr<SURVEY::CSurveyParcel> CurrentParcel() {
  return std::dynamic_pointer_cast<SURVEY::CSurveyParcel>(SURVEY::GetSurveyActionShared());
}

}  // namespace

ValueWithUnit FormatParcelPerimeter() {
  ValueWithUnit text;
  const auto parcel = CurrentParcel();
  if (parcel && parcel->GetStoredCount() > 1) FormatDistanceWithPrecision(parcel->GetLength(), text.value, text.unit, 1);
  return text;
}

ValueWithUnit FormatParcelArea() {
  ValueWithUnit text;
  const auto parcel = CurrentParcel();
  if (parcel && parcel->GetStoredCount() > 2) FormatArea(parcel->GetArea(), text.value, text.unit);
  return text;
}

std::wstring MakeParcelInfoText() {
  const auto parcel = CurrentParcel();
  if (!parcel) return {};
  const int points = parcel->GetStoredCount();
  if (points < 2) return {};
  const ValueWithUnit perimeter = FormatParcelPerimeter();
  // Both forms hold two line breaks: here the last one leaves the third line blank, where the
  // longer form below puts the perimeter.
  if (points == 2) return L" \n" + Tr(L"L:") + L" " + perimeter.value + L" " + perimeter.unit + L"\n";
  const ValueWithUnit area = FormatParcelArea();
  return L" \n" + Tr(L"S:") + L" " + area.value + L" " + area.unit + L"\n" + Tr(L"P:") + L" " + perimeter.value +
         L" " + perimeter.unit;
}

}  // namespace ActionScreen
