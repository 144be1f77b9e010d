#include "Screens/CoGoScreens/SelectPointCoordsScreen.h"

#include <boost/bind/bind.hpp>

#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Localization/Translate.h"
#include "MapAccess/CoordObject.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModels/Ids/ObjectIds.h"
#include "ScreenModels/Map/KP4AllPointsScreenModel.h"
#include "ScreenModels/ModelAccess.h"
#include "ScreenModels/Points/PointLookup.h"

namespace {

const eC_String kContext(L"Select Point Coords");
const CoGoPointSettings kCurrent{"Stng/Temporary/MapDraw/Point/PositionInType/CS",
                                 "Stng/Temporary/MapDraw/Point/PositionInType/Latitude",
                                 "Stng/Temporary/MapDraw/Point/PositionInType/Longitude",
                                 "Stng/Temporary/MapDraw/Point/PositionInType/Altitude"};

// The input point the picker was last opened for; it outlives the trips to the points list.
std::shared_ptr<CoordinatesParameters>& Target() {
  static std::shared_ptr<CoordinatesParameters> target;
  return target;
}

Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

void CopyPoint(const CoGoPointSettings& from, const CoGoPointSettings& to) {
  for (const auto& [source, target] : {std::pair{&from.cs, &to.cs}, std::pair{&from.latitude, &to.latitude},
                                       std::pair{&from.longitude, &to.longitude},
                                       std::pair{&from.height, &to.height}})
    Settings::SetValue<std::wstring>(*target, Settings::GetValueTextById(*source), 0);
}

CKP4BaseScreen* CreateScreen(ScreenCreateArgs& args) { return new SelectPointCoordsScreen(args); }
const bool registered =
    RegisterScreen(SelectPointCoordsScreen::kScreenId, L"Select Point Coords", &CreateScreen, 8, 0);

}  // namespace

const CoGoPointSettings& SelectPointCoordsScreen::CurrentPoint() { return kCurrent; }

SelectPointCoordsScreen::SelectPointCoordsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineRecords::MakeBackApplyVariant1();
  // A switch from a point row starts from that input point; a return from the list keeps the
  // point chosen there.
  if (auto parameters = std::dynamic_pointer_cast<CoordinatesParameters>(GetScreenArgs())) {
    Target() = parameters;
    CopyPoint(parameters->point, kCurrent);
  }
  if (Target()) layerCsId_ = Target()->layerCsId;

  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  CAbstractRadioButtonGroup* group = builder->BeginRadioGroup();
  auto fromList = CGUICommandPtr(new Commands::SwitchToPointsListCommand([] {
    ModelStorage* storage = GetModelStorage();
    if (!storage) return;
    auto* points = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>(*storage);
    points->SetSelectionRequest(Text(L"Select Position").Text.ToWide(), kScreenId, Text(L"Select").Text.ToWide(),
                                [](const GUID& id) { CopyFromMapPoint(id); }, false, false);
  }));
  builder->AddAdvancedRadioCommandButton(Text(L"Copy Position from List"), group, "Stng/Maps/Point/GetPoint/FromList",
                                         fromList);
  builder->AddAdvancedRadioCommandButton(Text(L"Type-in Position"), group, "Stng/Maps/Point/GetPoint/TypeIN",
                                         CGUICommandPtr());
  grid.NextRow();
  // The typed position: each coordinate through the keyboard, in the target layer's system.
  for (const auto& [caption, id] : {std::pair{L"1", &kCurrent.latitude}, std::pair{L"2", &kCurrent.longitude},
                                     std::pair{L"3", &kCurrent.height}}) {
    CKP4MultiValueButton* row = builder->AddBoundMultiValueButton(Text(caption), *id, nullptr);
    if (row) row->SetAutoTestId(std::string("Coordinate") + static_cast<char>(caption[0]));
  }
  grid.SetRowGapLarge();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  pointLabel_ = builder->AddLabel(Localization::TranslatedText(FormatCurrentPoint()));
  builder->PopColumnWidth();
  grid.Arrange();
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::BackScreenCommand([] { ApplySelection(); })));
}

bool SelectPointCoordsScreen::CopyFromMapPoint(const GUID& id) {
  _MapAnticorruptionLayer_::CoordObject coordinate;
  if (SCREEN_MODEL::Ids::IsNil(id) ||
      !SCREEN_MODEL::ReadPointCoordinate(SCREEN_MODEL::Ids::ToStorageOrder(id), coordinate, nullptr))
    return false;
  Settings::SetValue<std::wstring>(kCurrent.cs, SCREEN_MODEL::Ids::BracedText(coordinate.CoordSysID.Value), 0);
  Settings::SetValue(kCurrent.latitude, coordinate.R1.Value, 0);
  Settings::SetValue(kCurrent.longitude, coordinate.R2.Value, 0);
  Settings::SetValue(kCurrent.height, coordinate.R3.Value, 0);
  return true;
}

bool SelectPointCoordsScreen::ApplySelection() {
  if (!Target()) return false;
  CopyPoint(kCurrent, Target()->point);
  return true;
}

std::wstring SelectPointCoordsScreen::FormatCurrentPoint() const {
  CoordPoint point;
  BaseCoGoScreen::LoadPointFromSettings(point, kCurrent);
  const GUID source = SCREEN_MODEL::Ids::GuidOfText(Settings::GetValueTextById(kCurrent.cs));
  const GUID target = SCREEN_MODEL::Ids::IsNil(layerCsId_) ? source : layerCsId_;
  std::wstring texts[3], sourceName, targetName;
  if (!ConvertAndFormatCoordinates(point.GetLatitude(), point.GetLongitude(), point.GetHeight(), source, target,
                                   texts[0], texts[1], texts[2], sourceName, targetName))
    return std::wstring();
  return texts[0] + L"  " + texts[1] + L"  " + texts[2];
}
