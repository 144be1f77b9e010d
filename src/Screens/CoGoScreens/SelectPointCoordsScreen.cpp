/*
 * Lets the user choose one coordinate position and hands it to the input point that asked for it.
 * Positions travel between groups of four settings, a system id and three coordinates, and the
 * current group is what the label shows and "Apply" copies out. The constructor first settles the
 * current group from the requesting point or the chosen source, then builds the controls from it.
 * While the screen stands, the radio group's observer passes a new choice to OnSourceChanged,
 * which copies that source and redraws the label. FormatCurrentPoint also writes settings, so
 * showing a point prepares the next type-in.
 */
#include "Screens/CoGoScreens/SelectPointCoordsScreen.h"

#include <utility>

#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CAbstractRadioButtonGroup.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Coordinates/SystemKeyForms.h"
#include "Core/Maps/MapHelpers.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/CoordinateSettings.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapAccess/CoordObject.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapControl/Controller/CMapController.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "ScreenModel/Points/PointLookup.h"
#include "Survey/SurveySetting.h"

namespace {

const eC_String kContext(L"Select Point Coords");
// Holds the chosen source as text. The constructor compares it with "FromList", "TypeIN" and
// "FromCurMap", which are also the last parts of the three radio buttons' setting ids, so the
// spelling, capitals included, has to stay the same in both places.
const char kSource[] = "Stng/Maps/Point/GetPoint";
// The order inside the braces is system first, then first, second and third coordinate; TypedPoint
// fills the same structure in the same order.
const CoGoPointSettings kCurrent{"Stng/Temporary/MapDraw/Point/PositionInType/CS",
                                 "Stng/Temporary/MapDraw/Point/PositionInType/Latitude",
                                 "Stng/Temporary/MapDraw/Point/PositionInType/Longitude",
                                 "Stng/Temporary/MapDraw/Point/PositionInType/Altitude"};
const CoGoPointSettings kFromMap{"Stng/Temporary/MapDraw/Point/PositionFromMap/CS",
                                 "Stng/Temporary/MapDraw/Point/PositionFromMap/Latitude",
                                 "Stng/Temporary/MapDraw/Point/PositionFromMap/Longitude",
                                 "Stng/Temporary/MapDraw/Point/PositionFromMap/Altitude"};
const CoGoPointSettings kFromList{"Stng/Temporary/MapDraw/Point/PositionFromList/CS",
                                  "Stng/Temporary/MapDraw/Point/PositionFromList/Latitude",
                                  "Stng/Temporary/MapDraw/Point/PositionFromList/Longitude",
                                  "Stng/Temporary/MapDraw/Point/PositionFromList/Altitude"};

// What outlives the builds of the screen: the picker's model.
SCREEN_MODEL::SelectPointCoordsModel& Model() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::SelectPointCoordsModel>();
}

Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

// Copies the values as text, so no number is parsed or rounded here, and takes the system id
// along, because the three coordinates mean nothing without it. A pair naming the same setting on
// both sides is skipped.
void CopyPoint(const CoGoPointSettings& from, const CoGoPointSettings& to) {
  for (const auto& [source, target] : {std::pair{&from.cs, &to.cs}, std::pair{&from.latitude, &to.latitude},
                                       std::pair{&from.longitude, &to.longitude},
                                       std::pair{&from.height, &to.height}})
    if (*source != *target) Settings::SetValue<std::wstring>(*target, Settings::GetValueTextById(*source), 0);
}

// This model belongs to the program and not to this screen, so its applied state and its settings
// are still there when the screen is built again.
SCREEN_MODEL::EnterPositionModel* EnterPosition() {
  return SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
}

GUID SurveyLayerSystem() { return _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID()); }

// The initializer runs for its side effect: it registers the screen's number and factory function
// during static initialization.
const bool registered =
    RegisterScreen(SelectPointCoordsScreen::kScreenId, L"Select Point Coords", &CreateScreen<SelectPointCoordsScreen>, 8, 0);

}  // namespace

// Forwards both forms of notification to one handler, which ignores the notification's value and
// asks the group itself which button is selected.
class SelectPointCoordsScreen::SourceObserver : public CGUIObserver {
 public:
  explicit SourceObserver(SelectPointCoordsScreen& screen) : screen_(screen) {}
  using CGUIObserver::OnNotification;
  void OnNotification(const CGUIValue&, CGUIObject*) override { Changed(); }
  void OnNotification() override { Changed(); }

 private:
  void Changed() {
    // The observer is made in the constructor's initializer list, before the group exists, hence
    // the null test.
    if (screen_.group_) screen_.OnSourceChanged(static_cast<int>(screen_.group_->IndexOfSelected()));
  }
  SelectPointCoordsScreen& screen_;
};

const CoGoPointSettings& SelectPointCoordsScreen::CurrentPoint() { return kCurrent; }
const CoGoPointSettings& SelectPointCoordsScreen::MapPoint() { return kFromMap; }
const CoGoPointSettings& SelectPointCoordsScreen::ListPoint() { return kFromList; }

// Returned by value, unlike the three groups above, because the setting ids are read from the
// model at each call.
CoGoPointSettings SelectPointCoordsScreen::TypedPoint() {
  const SCREEN_MODEL::EnterPositionModel* model = EnterPosition();
  return {model->systemSetting, model->firstSetting, model->secondSetting, model->thirdSetting};
}

void SelectPointCoordsScreen::RequestFreshStart() { Model().reinitialize = true; }

SelectPointCoordsScreen::SelectPointCoordsScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::SelectPointCoordsModel>(args), observer_(std::make_unique<SourceObserver>(*this)) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  const CoGoPointSettings typed = TypedPoint();
  auto parameters = std::dynamic_pointer_cast<CoordinatesParameters>(GetScreenArgs());
  SCREEN_MODEL::SelectPointCoordsModel& model = GetModel();
  if (model.reinitialize && parameters) {
    // From a point row: the choice starts from that input point, with every source at it and none
    // chosen.
    model.parameters = std::make_shared<CoordinatesParameters>(*parameters);
    CopyPoint(parameters->Point(), kCurrent);
    CopyPoint(parameters->Point(), kFromList);
    CopyPoint(parameters->Point(), typed);
    Settings::SetValue<std::wstring>(kSource, std::wstring(), 0);
    layerCsId_ = parameters->layerCsId;
  } else {
    // A return from a source screen need not bring arguments; without them, or with a nil system,
    // the survey layer's system stands in. TargetSystem uses this member only when the model's
    // parameters name no system.
    layerCsId_ = parameters && !SCREEN_MODEL::Ids::IsNil(parameters->layerCsId) ? parameters->layerCsId
                                                                                   : SurveyLayerSystem();
  }
  // Back from "Enter Position" with a position applied: it is the current point, whatever source.
  if (EnterPosition()->IsApplied()) CopyPoint(typed, kCurrent);
  // Cleared once the first build has used it. Left set, a later build with arguments would copy
  // the row's point over the position just chosen.
  model.reinitialize = false;
  // Read on every build, so returning from the list or the map takes in the position selected
  // there without any message from that screen.
  const std::wstring source = Settings::GetValueTextById(kSource);
  if (source == L"FromList")
    TakeListChoice();
  else if (source == L"FromCurMap")
    CopyPoint(kFromMap, kCurrent);
  else if (source == L"TypeIN")
    CopyPoint(typed, kCurrent);

  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  grid.NextRow();
  grid.NextRow();
  group_ = builder->BeginRadioGroup();
  {
    // Each build asks the points list for a position that returns here; the choice is the map's
    // selected point, which the rebuilt picker takes from the list's model.
    ModelStorage& storage = SCREEN_MODEL::GetProgramModelStorage();
    auto* points = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>(storage);
    SCREEN_MODEL::MapModel* map = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::MapModel>(storage);
    // The callback captures the map model and not this screen, which may be gone by the time the
    // list calls it.
    points->SetSelectionRequest(Text(L"Select Position").Text.ToWide(), kScreenId, Text(L"Select").Text.ToWide(),
                                [map](const GUID& id) { map->SetSelectedObjectId(id); }, false, false);
  }
  // The order in which the three buttons are added gives their index in the group: 0 list, 1
  // typed, 2 map. The array in OnSourceChanged relies on the same order.
  builder->AddAdvancedRadioCommandButton(Text(L"Copy Position from List"), group_, "Stng/Maps/Point/GetPoint/FromList",
                                         CGUICommandPtr(new Commands::SwitchToPointsListCommand([] {})));
  builder->AddAdvancedRadioCommandButton(Text(L"Type-in Position"), group_, "Stng/Maps/Point/GetPoint/TypeIN",
                                         CGUICommandPtr(new Commands::CommandWithHandler([] { StartTypeIn(); })));
  grid.NextRow();
  auto* pick = new Commands::SwitchToScreen(kMapScreenId, nullptr, Commands::kForward);
  pick->SetPreSwitchCallback([](ScreenArgs*) { StartPickOnMap(); });
  builder->AddAdvancedRadioCommandButton(Text(L"Pick From The Map"), group_, "Stng/Maps/Point/GetPoint/FromCurMap",
                                         CGUICommandPtr(pick));
  grid.SetRowGapLarge();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // The point in the value look, in the bold 34 px type the position texts of the map use.
  const StylesGen::ILabel value = controlTemplates.GetLabelValue();
  // Formatting the text also stores the converted point in the enter-position settings, so merely
  // building the screen prepares a type-in.
  pointLabel_ =
      builder->AddLabelSized(Localization::TranslatedText(FormatCurrentPoint()), &value.Storage(), false);
  if (pointLabel_) {
    TextStyleValues style = pointLabel_->GetStoredTextStyle();
    style.SetFont(static_cast<int>(FontResource_t_FromString(L"FNT_34_BOLD")));
    pointLabel_->SetTextStyle(style);
  }
  builder->PopColumnWidth();
  // Attached after the buttons and the label are made, so a notification finds the finished
  // screen.
  group_->AddObserver(observer_.get());
  grid.Arrange();
  // "Apply" writes the point back, returns to the task and commits what was edited on the way.
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::BackScreenCommand([] { ApplySelection(); })));
  bottomLine.right.AddCommand(CGUICommandPtr(new Commands::CloseSettingTransCommand(true)));
}

// The group holds a plain pointer to the observer. The body runs before observer_ is destroyed, so
// the pointer is taken out while it is still valid.
SelectPointCoordsScreen::~SelectPointCoordsScreen() {
  if (group_) group_->RemoveObserver(observer_.get());
}

// Tries the measured position first and the point's own record second. The current point is
// written in one place at the end, so both early returns leave it as it was.
bool SelectPointCoordsScreen::TakeListChoice() {
  const GUID id = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>()->selectedObjectId;
  if (SCREEN_MODEL::Ids::IsNil(id)) return false;
  // The point's measured position (a stake point's, not its design).
  CoordPoint point;
  if (!LoadPointCoordinates(SCREEN_MODEL::Ids::ToStorageOrder(id), point)) {
    // A point that was never measured (a CoGo result, a typed target) has its own record only;
    // left untaken, "Apply" would hand the task the position shown before the choice.
    _MapAnticorruptionLayer_::CoordObject coordinate;
    if (!SCREEN_MODEL::ReadPointCoordinate(id, coordinate, nullptr)) return false;
    // The three values go in by position: for a projected system the latitude and longitude
    // members carry its first and second coordinate.
    point.SetLatitude(coordinate.R1.Value).SetLongitude(coordinate.R2.Value).SetHeight(coordinate.R3.Value);
    point.Keys = CS::SplitCompoundKey(UuidToWString(coordinate.CoordSysID.Value));
  }
  // The system id comes last in this list, whereas CoGoPointSettings starts with it. Passing the
  // members in that structure's order would store the coordinates under the wrong settings.
  StoreCoordinateToSettings({kCurrent.latitude, kCurrent.longitude, kCurrent.height, kCurrent.cs}, point);
  return true;
}

// Static, so the "Apply" command needs no pointer to the screen. Before the first fresh start the
// model has no parameters, and then nothing is written.
bool SelectPointCoordsScreen::ApplySelection() {
  if (!Model().parameters) return false;
  CopyPoint(kCurrent, Model().parameters->Point());
  return true;
}

void SelectPointCoordsScreen::OnSourceChanged(int index) {
  // A named local, because the array below keeps its address until the copy is done.
  const CoGoPointSettings typed = TypedPoint();
  const CoGoPointSettings* sources[] = {&kFromList, &typed, &kFromMap};
  // No source chosen (-1) copies nothing; the point is shown again all the same.
  if (index >= 0 && index <= 2) CopyPoint(*sources[index], kCurrent);
  if (!pointLabel_) return;
  // Must follow the copy, since the text is made from the current point. With index 1 the typed
  // position becomes current, and formatting it then rewrites the typed settings in the target
  // system.
  pointLabel_->SetTextIfChanged(eC_String(FormatCurrentPoint()));
  pointLabel_->InvalidateArea();
}

void SelectPointCoordsScreen::StartTypeIn() {
  SCREEN_MODEL::EnterPositionModel* model = EnterPosition();
  // A handler another screen left behind must not take this position.
  model->SetApplyHandler({});
  // Loads what FormatCurrentPoint last stored, so the editors start from the shown point if it
  // could be converted. This comes before the switch is queued, so the model is ready when the
  // screen opens.
  model->LoadFromSettings();
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kEnterPositionScreenId, nullptr, Commands::kForward)));
}

void SelectPointCoordsScreen::StartPickOnMap() {
  // Without a map controller no pick is begun.
  if (MapControl::CMapController* controller = MapControl::GetMapController()) controller->BeginPickCoord();
}

// The system of the point being edited has priority; a nil id or missing parameters fall back to
// the one settled at construction.
GUID SelectPointCoordsScreen::TargetSystem() const {
  const GUID chosen = Model().parameters ? Model().parameters->layerCsId : GUID{};
  return SCREEN_MODEL::Ids::IsNil(chosen) ? layerCsId_ : chosen;
}

std::wstring SelectPointCoordsScreen::FormatCurrentPoint() const {
  CoordPoint point;
  BaseCoGoScreen::LoadPointFromSettings(point, kCurrent);
  const GUID source = SCREEN_MODEL::Ids::GuidOfText(Settings::GetValueTextById(kCurrent.cs));
  const GUID target = TargetSystem();
  double x = 0, y = 0, z = 0;
  // The enter-position settings change only if the conversion succeeds; otherwise they keep their
  // earlier point. System and coordinates are written together, so that the four settings describe
  // one position.
  if (ConvertCoordinates(point.GetLatitude(), point.GetLongitude(), point.GetHeight(), source, target, x, y, z)) {
    const CoGoPointSettings typed = TypedPoint();
    const std::wstring system = SCREEN_MODEL::Ids::BracedText(SCREEN_MODEL::Ids::ToStorageOrder(target));
    Settings::SetValue<std::wstring>(typed.cs, system, 0);
    Settings::SetValue(typed.latitude, x, 0);
    Settings::SetValue(typed.longitude, y, 0);
    Settings::SetValue(typed.height, z, 0);
  }
  std::wstring sourceName, targetName;
  // Gets the unconverted point with both systems, not x, y and z, which serve the settings above.
  // The two names are required by the call and not used afterwards.
  return ConvertAndFormatLine(point.GetLatitude(), point.GetLongitude(), point.GetHeight(), source, target, sourceName,
                              targetName);
}
