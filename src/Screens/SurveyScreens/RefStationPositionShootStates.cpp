// The gallery's states of the base position screen: its first look follows the catalogue's
// "Calculate" (nothing known before the start), so a state picks the sample map's "P1" from the
// list as a surveyor does, with the screen reached directly rather than from the fixed-base screen.

#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/PointLookup.h"
#include "Screens/SurveyScreens/RefStationPositionScreen.h"

namespace {

constexpr const char* kSource = "Stng/Survey/Actions/FixedBaseStation/PositionFrom";

GUID SamplePoint() {
  boost::uuids::uuid id{};
  return SCREEN_MODEL::FindPointOfCurrentMap(L"P1", id) ? SCREEN_MODEL::Ids::FromStorageOrder(id) : GUID{};
}

const bool fromListState = ShootStates::Register(RefStationPositionScreen::kScreenId, "from-list", [](CKP4BaseScreen& screen) {
  Settings::SetValueTextById(kSource, L"FromList", Settings::kStoreAndMap);
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::RefStationPositionModel>();
  // The fixed-base screen hands the record over in the survey layer's system before a pick; here
  // the record takes the sample point's own system, so the pick converts as it does on a device.
  const GUID point = SamplePoint();
  _MapAnticorruptionLayer_::CoordObject record;
  SCREEN_MODEL::PositionWithSystem start;
  if (SCREEN_MODEL::ReadPointCoordinate(point, record, nullptr)) start.system = record.CoordSysID.Value;
  model->SetPosition(start);
  model->SetPositionFromList(point);
  dynamic_cast<RefStationPositionScreen&>(screen).RefreshPositionRows();
});

// The screens after it see the catalogue's choice again.
const bool leave = ShootStates::RegisterLeave(RefStationPositionScreen::kScreenId,
                                              [] { Settings::SetValueTextById(kSource, L"Calculate", Settings::kStoreAndMap); });

}  // namespace
