/*
 * Keeps one record of where the base station stands and passes it on when the screen applies. The
 * source comes from the settings, the coordinates from a typed position or a map point. A position
 * has to be set before a point is picked, because the point is converted into the system that the
 * record already holds.
 */
#include "ScreenModel/Points/RefStationPositionModel.h"

#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/PointLookup.h"

namespace SCREEN_MODEL {

RefStationPositionModel::RefStationPositionModel() { info_.source = ReadPositionSource(); }

RefStationPositionModel::~RefStationPositionModel() { handler_.clear(); }

int RefStationPositionModel::ReadPositionSource() {
  const std::wstring text = Settings::GetValueTextById("Stng/Survey/Actions/FixedBaseStation/PositionFrom");
  if (text == L"FromList") return 1;
  if (text == L"TypeIN") return 2;
  if (text == L"Calculate") return 3;
  return 0;
}

int RefStationPositionModel::ReadAverageCount() {
  return Settings::GetValueIntById("Stng/Survey/BasePosition/CalculatedPosition/AverageCount");
}

std::string RefStationPositionModel::Translated(const char* text) const {
  std::string out;
  GetTranslatedFormat(text, "Base Position").ToString(out);
  return out;
}

void RefStationPositionModel::SetPositionFromList(const GUID& pointId) {
  if (Ids::IsNil(pointId)) {
    SetErrorText(Translated("Point with NULL ID"));
    return;
  }
  _MapAnticorruptionLayer_::CoordObject record;
  std::string error;
  if (!ReadPointCoordinate(pointId, record, &error)) {
    SetErrorText(error);
    return;
  }
  double first = 0, second = 0, third = 0;
  // Converts into locals so that a failure leaves the record's coordinates as they were. The
  // system id stays the same, as the results are already expressed in it.
  if (!ConvertCoordinates(record.R1.Value, record.R2.Value, record.R3.Value,
                          Ids::FromStorageOrder(record.CoordSysID.Value), Ids::FromStorageOrder(info_.position.system),
                          first, second, third)) {
    SetErrorText(Translated("Can't convert coordinate system of selected point"));
    return;
  }
  info_.position.first = first;
  info_.position.second = second;
  info_.position.third = third;
}

bool RefStationPositionModel::Apply() {
  // The stored setting is read again here and replaces whatever SetPositionSource put in the
  // record. The average count is refreshed for source 3 only; for other sources it keeps its last
  // value.
  info_.source = ReadPositionSource();
  if (info_.source == 3) info_.averageCount = ReadAverageCount();
  // The handler receives the record itself by reference, so changes it makes stay in the model.
  if (handler_) handler_(info_);
  return true;
}

}  // namespace SCREEN_MODEL
