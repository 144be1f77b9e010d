#include "Screens/Bases/BaseCoGoScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Commands/CommandFunctions.h"
#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Buttons/PictureButtons.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Base/ReadableColour.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapControl/Controller/CMapController.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/LocalSystemConverter.h"
#include "Screens/Bases/CoGoLayerPoints.h"
#include "Screens/Bases/CoGoResultStore.h"
#include "Screens/Bases/SelectPointCoordsModel.h"
#include "Styles.h"
#include "Survey/SurveySetting.h"

namespace {

const eC_String kCommonContext(L"Common CoGo Screens Data Used By Others");
// Captions black, computed values blue and results red, as designed for light screens. Where a
// dark look puts a background behind them that swallows them (black stands at 1.6:1 on the dark
// panel, the blue at 1.4:1 and the red at 2:1 on the grey buttons, either at 1.2 to 2.5:1 on the
// selection blue), they are lightened by the least share that reads as the look's own small
// texts do, 4.5:1.
const StyleColor kCaptionBlack = StyleColor::FromStyle({0, 0, 0, 255});
const StyleColor kOutputBlue = StyleColor::FromStyle({0, 0, 198, 255});
const StyleColor kResultRed = StyleColor::FromStyle({255, 0, 0, 255});
// The backgrounds of the dark looks (the palette's panel, button and selection colours): captions
// stand on the screen's own ground (the grey look's panel, the black look's black), values on the
// button at rest and greyed, on the selection while active.
const StyleColor kDarkPanel = StyleColor::FromStyle({0x2e, 0x33, 0x38, 255});
const StyleColor kDarkButton = StyleColor::FromStyle({0x4a, 0x50, 0x57, 255});
const StyleColor kDarkSelection = StyleColor::FromStyle({0x23, 0x79, 0xbb, 255});
constexpr double kSmallTextContrast = 4.5;

std::wstring BracedText(const GUID& id) { return CoGoScreens::SystemKeyText(id); }

// The map system named in a point's keys; WGS-84 for a key without a braced id.
GUID SystemOfPoint(const CoordPoint& point) {
  const std::wstring text = CS::JoinCompoundKey(point.Keys);
  const auto open = text.find(L'{');
  if (open == std::wstring::npos) return SCREEN_MODEL::Ids::kWgs84Geodetic;
  const auto close = text.find(L'}', open);
  return SCREEN_MODEL::Ids::GuidOfText(text.substr(open, close == std::wstring::npos ? close : close - open + 1));
}

// A light look (its own texts dark) shows the colour as designed; a dark one where it reads.
StyleColor Shown(const StyleColor& designed, const StyleColor& themeText, const StyleColor& darkBackground) {
  if (RelativeLuminance(themeText) < 0.5) return designed;
  return ReadableAgainst(designed, darkBackground, kSmallTextContrast);
}

}  // namespace

StyleColor GroundColour(StylesGen::IStyle* style) {
  if (!style) return kDarkPanel;
  return StyleColor::FromStyle(style->Root().GetCommon().GetBackgroundColor());
}

namespace {

// The value texts in every state of the button.
void SetValueColour(CKP4MultiValueButton* button, const StyleColor& designed) {
  TextStyleValues normal = button->GetValueTextStyleOf(vs_Normal);
  TextStyleValues active = button->GetValueTextStyleOf(vs_Active);
  TextStyleValues disabled = button->GetValueTextStyleOf(vs_Disabled);
  normal.SetColor(Shown(designed, normal.GetColor(), kDarkButton));
  active.SetColor(Shown(designed, active.GetColor(), kDarkSelection));
  disabled.SetColor(Shown(designed, disabled.GetColor(), kDarkButton));
  button->SetNormalValueTextStyle(normal);
  button->SetActiveValueTextStyle(active);
  button->SetDisabledValueTextStyle(disabled);
}

// The three texts of a point in the target system; left as they are when it does not convert.
void FormatPoint(const CoordPoint& point, const GUID& target, std::wstring texts[3]) {
  std::wstring source, shown;
  ConvertAndFormatCoordinates(point.GetLatitude(), point.GetLongitude(), point.GetHeight(), SystemOfPoint(point),
                              target, texts[0], texts[1], texts[2], source, shown);
}

// The switch runs at once, inside the chart's or "Create"'s own command; nothing of the screen is
// touched after it.
void Switch(int screenId) {
  Commands::CallCommandDo(CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), Commands::kForward)));
}

}  // namespace

CoGoPointSettings CoGoPointSettings::Of(const std::string& group) {
  return {group + "/CS", group + "/Lat", group + "/Lon", group + "/Height"};
}

BaseCoGoScreen::BaseCoGoScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  layerSystemId_ = _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
  converter_.reset(TransformationHelper::CreateICWSConverter(LayerSystemText()));
  ResetGrid();
}

BaseCoGoScreen::~BaseCoGoScreen() = default;

CSelectPointObserver::CSelectPointObserver(const GUID& layerSystem) : layerSystem_(layerSystem) {}

CSelectPointObserver::~CSelectPointObserver() {
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) observers->UnsubscribeAll(this);
}

void CSelectPointObserver::OnChanged(Settings::ISettingObject*) {
  // The settings may tell the change on their own thread: the row is redrawn from the GUI thread.
  const std::weak_ptr<bool> alive = alive_;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([alive, this] {
    if (alive.lock()) Show(Settings::GetValueTextById(selectionId));
  })));
}

void CSelectPointObserver::Show(const std::wstring& selection) {
  if (!resultButton) return;
  std::wstring texts[3];
  FormatPoint(selection == L"Right" ? rightPoint : leftPoint, layerSystem_, texts);
  if (!showHeight) texts[2].clear();
  for (int i = 0; i < 3; ++i) resultButton->SetValueText(i, eC_String(texts[i]));
  resultButton->InvalidateArea();
}

Localization::TranslatedText BaseCoGoScreen::Text(const wchar_t* text) const {
  return Localization::Translate(eC_String(text), context_);
}

eC_String BaseCoGoScreen::CountText(const wchar_t* text, int count) const {
  std::wstring translated = Text(text).Text.ToWide();
  const auto at = translated.find(L"%1%");
  if (at != std::wstring::npos) translated.replace(at, 3, std::to_wstring(count));
  return eC_String(translated);
}

Localization::TranslatedText BaseCoGoScreen::CommonText(const wchar_t* text) {
  return Localization::Translate(eC_String(text), kCommonContext);
}

std::wstring BaseCoGoScreen::LayerSystemText() const { return BracedText(layerSystemId_); }

GUID BaseCoGoScreen::GetTargetLayerId() { return SURVEY::GetSurveyLayerID(); }

void BaseCoGoScreen::OnLayerPointLoaded(const std::wstring&, const CoordPoint&,
                                        const _MapAnticorruptionLayer_::ShapeObject&) {}

void BaseCoGoScreen::OnLayerShapeLoaded(const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t,
                                        const CoordPoint& point) {
  OnLayerPointLoaded(shape.Name.Value, point, shape);
}

bool BaseCoGoScreen::CalculatePreview(MapControl::MapSelection& selection) {
  bool showOnMap = false;
  return Calculate(selection, showOnMap, false);
}

float BaseCoGoScreen::GetChartSide() const {
  const CKP4BottomLine* bar = GetBottomLine();
  const float bottom = bar ? bar->GetHeight() : layout.GetButtonHeight();
  return GetHeight() - builder->GetGrid().area.y1 - bottom - 4;
}

// Rows run to the right of the chart: captions up to the middle, values in the right half.
void BaseCoGoScreen::ResetGrid() {
  GridLayout& grid = builder->GetGrid();
  grid.Clear();
  grid.area.x1 = GetChartSide() + 5;
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.UseSmallGap();
}

void BaseCoGoScreen::AddLayerAndChart(ImageResource_t chart) { AddChartRows(chart, true); }

void BaseCoGoScreen::AddChart(ImageResource_t chart) { AddChartRows(chart, false); }

void BaseCoGoScreen::AddChartRows(ImageResource_t chart, bool withLayer) {
  GridLayout& grid = builder->GetGrid();
  const float top = grid.area.y1;
  const float width = GetChartSide();
  const float chartTop = top + layout.GetVerticalGapSmall() + layout.GetButtonHeight();
  const float chartHeight = GetChartSide() + 4 - layout.GetButtonHeight();
  grid.area.x1 = 2;
  if (withLayer) {
    builder->PushColumnWidth(width);
    // The setting object exists (filled with the current map's layers) only once it is asked for:
    // a button bound to its bare name before then shows no layer.
    const Settings::SettingObjectPtr layer = GetCurrentMapLayer();
    layerButton_ = builder->AddValueButtonWithTemplate(CommonText(L"Layer"), layer ? layer->GetId().Text() : std::string(),
                                                       0, nullptr);
    builder->PopColumnWidth();
  }
  auto* button = new KP4ButtonWithImageAndBorder(this, width, chartHeight, NO_HANDLE);
  button->SetXPos(2);
  button->SetYPos(chartTop);
  button->SetImage(chart);
  button->SetBorderImage(IMG_CONTROLS_COGO_BIG_ICONSELECTED);
  button->ShowBorder(false);
  const eC_String hint = CommonText(L"Press CoGo chart to see preview on map").Text;
  button->SetTextAndHint(hint, hint);
  button->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this] { OnPreview(); })));
  grid.Arrange();
  // The rows beside the chart start again as the constructor set them up.
  ResetGrid();
}

void BaseCoGoScreen::AddRowCaption(const Localization::TranslatedText& caption) {
  // The caption column between the chart and the middle of the screen.
  const float width = GetWidth() / 2 - builder->GetGrid().area.x1;
  builder->PushColumnWidth(std::max(0.0f, width));
  CKP4LabelControl* label = builder->AddLabel(caption);
  builder->PopColumnWidth();
  if (!label) return;
  TextStyleValues style = label->GetStoredTextStyle();
  style.SetColor(Shown(kCaptionBlack, style.GetColor(), GroundColour(GetStyle())));
  label->SetTextStyle(style);
  // The row's button answers to the caption's own text; the label is found beside it.
  if (!caption.SourceText.IsEmpty()) label->SetAutoTestId("Caption:" + caption.SourceText.ToUtf8());
}

void BaseCoGoScreen::DrawValuesOnly(CKP4MultiValueButton* button) {
  if (button) button->GetCaptionButton()->SetLabel(eC_String());
}

CKP4MultiValueButton* BaseCoGoScreen::AddValueRow(const wchar_t* caption, const std::string& settingId,
                                                   bool editable) {
  AddRowCaption(Text(caption));
  CKP4MultiValueButton* button = builder->AddBoundMultiValueButton(Text(caption), settingId, nullptr);
  if (button && !editable) {
    SetValueColour(button, kOutputBlue);
    // A computed value is shown, not edited (Inverse's "B"): the row takes no command.
    if (auto* command = button->GetCaptionButton()) command->SetCommand(CGUICommandPtr());
  }
  if (button) button->SetAutoTestId(eC_String(caption).ToUtf8());
  return button;
}

void BaseCoGoScreen::FormatRowTexts(const CoordPoint& point, std::wstring texts[3]) const {
  FormatPoint(point, layerSystemId_, texts);
}

void BaseCoGoScreen::FormatInLayerSystem(const CoordPoint& point, std::wstring texts[3]) const {
  std::wstring source, target;
  if (!point.IsValid() ||
      !ConvertAndFormatCoordinates(point.GetLatitude(), point.GetLongitude(), point.GetHeight(), SystemOfPoint(point),
                                   layerSystemId_, texts[0], texts[1], texts[2], source, target)) {
    for (int i = 0; i < 3; ++i) texts[i] = L"---";
  }
}

CKP4MultiValueButton* BaseCoGoScreen::AddCommandRow(const wchar_t* caption) {
  AddRowCaption(Text(caption));
  return builder->AddMultiValueCommandButton(Text(caption), CGUICommandPtr(), nullptr);
}

CKP4MultiValueButton* BaseCoGoScreen::AddResultRow(const wchar_t* caption) {
  CKP4MultiValueButton* button = AddCommandRow(caption);
  if (button) SetValueColour(button, kResultRed);
  return button;
}

CKP4MultiValueButton* BaseCoGoScreen::AddPointRow(const wchar_t* name, const CoGoPointSettings& ids) {
  CKP4MultiValueButton* button = AddCommandRow(name);
  auto parameters = std::make_shared<CoordinatesParameters>();
  parameters->SetPoint(ids);
  parameters->layerCsId = layerSystemId_;
  auto* pick = new Commands::SwitchToScreen(kPointPickerScreenId, parameters, Commands::kForward);
  // The picker starts from this row's point; its returns from the source screens do not.
  pick->SetPreSwitchCallback(
      [](ScreenArgs*) { SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::SelectPointCoordsModel>()->reinitialize = true; });
  const CGUICommandPtr command(pick);
  // A point never given a system is taken in the layer's.
  if (SCREEN_MODEL::Ids::IsNil(SCREEN_MODEL::Ids::GuidOfText(Settings::GetValueTextById(ids.cs))))
    Settings::SetValue<std::wstring>(ids.cs, LayerSystemText(), 0);
  CoordPoint point;
  LoadPointFromSettings(point, ids);
  std::wstring texts[3];
  FormatRowTexts(point, texts);
  if (button) {
    for (const std::wstring& text : texts) button->AddValueText(eC_String(text));
    button->GetCaptionButton()->SetCommand(command);
    button->SetAutoTestId(eC_String(name).ToUtf8());
  }
  return button;
}

CKP4MultiValueButton* BaseCoGoScreen::AddResultPointRow(const wchar_t* name, const CoordPoint& point, bool hasResult,
                                                         bool showHeight) {
  // The row takes the value column's width whatever width the rows above left pushed.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->GetGrid().NextRow();
  std::wstring texts[3] = {L"---", L"---", L"---"};
  if (hasResult) {
    for (std::wstring& text : texts) text.clear();
    FormatRowTexts(point, texts);
    if (!showHeight) texts[2].clear();
  }
  CKP4MultiValueButton* button = AddResultRow(name);
  if (button) {
    for (const std::wstring& text : texts) button->AddValueText(eC_String(text));
    button->GetCaptionButton()->SetCommand(
        CGUICommandPtr(new Commands::SwitchToScreen(kResultSetupScreenId, ScreenArgsPtr(), Commands::kForward)));
    button->SetAutoTestId("Result");
  }
  AddCreateButton(hasResult);
  return button;
}

CKP4MultiValueButton* BaseCoGoScreen::AddTwoSolutionResult(const wchar_t* name, const std::string& selectionId,
                                                            const std::string& leftItemId,
                                                            const std::string& rightItemId, const CoordPoint& left,
                                                            const CoordPoint& right, bool hasResult,
                                                            bool showHeight) {
  // Touching circles or a tangent line give one point twice: there is nothing to choose then.
  if (!hasResult || left.EqualsWithin(right, 1e-9, 1e-4)) return AddResultPointRow(name, left, hasResult, showHeight);
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  GridLayout& grid = builder->GetGrid();
  grid.NextRow();
  const std::wstring leftCaption = std::wstring(name) + L"1" + CommonText(L"(Left)").Text.ToWide();
  const std::wstring rightCaption = std::wstring(name) + L"2" + CommonText(L"(Right)").Text.ToWide();
  twoSolutionObserver_ = std::make_unique<CSelectPointObserver>(layerSystemId_);
  twoSolutionObserver_->leftPoint = left;
  twoSolutionObserver_->rightPoint = right;
  twoSolutionObserver_->showHeight = showHeight;
  twoSolutionObserver_->selectionId = selectionId;
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler())
    observers->Subscribe(selectionId, twoSolutionObserver_.get());
  AddRowCaption(Localization::TranslatedText(L""));
  builder->AddRadioButton(Localization::TranslatedText(leftCaption), leftItemId);
  builder->AddRadioButton(Localization::TranslatedText(rightCaption), rightItemId);
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.NextRow();
  CKP4MultiValueButton* button = AddResultPointRow(name, left, hasResult, showHeight);
  twoSolutionObserver_->resultButton = button;
  twoSolutionObserver_->Show(Settings::GetValueTextById(selectionId));
  return button;
}

void BaseCoGoScreen::AddCreateButton(bool hasResult) {
  bottomLine.right.caption = CommonText(L"Create").Text;
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this] { OnCreate(); })));
  bottomLine.SetFirstOption(true);
  GridLayout& grid = builder->GetGrid();
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  AddStatusLine();
  SetResultState(hasResult);
}

void BaseCoGoScreen::AddStatusLine() {
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  statusLabel_ = builder->AddLabel(Localization::TranslatedText(L""));
  builder->PopRowHeight();
}

void BaseCoGoScreen::SetResultState(bool hasResult) {
  hasResult_ = hasResult;
  // The bar hides a disabled button; its command stays for the next result.
  bottomLine.right.shown = hasResult;
  if (CKP4BottomLine* bar = GetBottomLine()) bar->SetButtons(bottomLine);
  SetStatusText(CommonText(hasResult ? L"Click \"Create\" and see on map" : L"No solution for the data").Text);
}

void BaseCoGoScreen::SetStatusText(const eC_String& text) {
  if (statusLabel_) statusLabel_->SetTextIfChanged(text);
}

std::wstring BaseCoGoScreen::GetStatusText() const {
  return statusLabel_ ? statusLabel_->GetLabel()->GetText().ToWide() : std::wstring();
}

void BaseCoGoScreen::LoadPointFromSettings(CoordPoint& point, const CoGoPointSettings& ids) {
  point = CoordPoint();
  point.Keys = CS::SplitCompoundKey(Settings::GetValueTextById(ids.cs));
  point.SetLatitude(ReadDoubleSetting(ids.latitude))
      .SetLongitude(ReadDoubleSetting(ids.longitude))
      .SetHeight(ReadDoubleSetting(ids.height));
}

double BaseCoGoScreen::ReadDoubleSetting(const std::string& id) { return Settings::GetValueDoubleById(id); }

bool BaseCoGoScreen::PointsToPlane(std::vector<CoordPoint*> points) {
  converter_->ResetOrigin();
  inputsInPlane_ = false;
  for (CoordPoint* point : points) {
    if (!converter_->ToLocalPlane(*point)) return false;
  }
  inputsInPlane_ = true;
  return true;
}

bool BaseCoGoScreen::PointsFromPlane(std::vector<CoordPoint>& points) {
  for (CoordPoint& point : points) {
    if (!converter_->ToGeodetic(point)) return false;
  }
  return true;
}

void BaseCoGoScreen::LoadLayerPoints() {
  if (!MapAccess::GetMapCommandFactory()) return;
  converter_->ResetOrigin();
  CoGoScreens::VisitLayerPoints(
      SURVEY::GetSurveyLayerIndex(), Settings::GetValueTextById("Stng/Cogo/Common/AreaOrder") == L"Alphabetical",
      layerSystemId_,
      [this](const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t record, const CoordPoint& point) {
        OnLayerShapeLoaded(shape, record, point);
      });
}

bool BaseCoGoScreen::LoadShapePoint(const _MapAnticorruptionLayer_::ShapeObject& shape, CoordPoint& point) const {
  std::size_t record = 0;
  return CoGoScreens::ShapePoint(shape, layerSystemId_, point, record);
}

bool BaseCoGoScreen::CreateResultPoints(const std::vector<CoordPoint>& points) {
  if (!CoGoScreens::StoreResultPoints(points, GetTargetLayerId()).empty()) return true;
  ShowMessageBox(CommonText(L"The result could not be stored").Text, 0, 1);
  return false;
}

bool BaseCoGoScreen::CreateResultParcel(const std::vector<CoordPoint>& corners, const std::wstring& name,
                                        double length, double area, const eC_String& refusal) {
  if (CoGoScreens::StoreResultParcel(corners, GetTargetLayerId(), name, length, area)) return true;
  ShowMessageBox(refusal, 0, 1);
  return false;
}

void BaseCoGoScreen::HandOverToMap(MapControl::MapSelection& selection) {
  // The map takes WGS-84 degrees. A point in the layer's system is converted; one measured by the
  // receiver (an offset survey's points) is in WGS-84 already, and converting its figures as if
  // they were the layer's would put it near the equator.
  for (auto* list : {&selection.second, &selection.first, &selection.third}) {
    for (MapControl::NamedPoint& named : *list) {
      CoordPoint& point = named.coordinate;
      const bool wgs84 = point.Keys.first == CS::Wgs84SystemKey ||
                         (point.Keys.first.find(L'{') != std::wstring::npos &&
                          SystemOfPoint(point) == SCREEN_MODEL::Ids::kWgs84Geodetic);
      if (wgs84)
        point.Keys = CS::MakeHorizontalOnlyKey(CS::Wgs84SystemKey);
      else
        converter_->AssignWgs84(point);
    }
  }
  MapControl::CMapController* controller = MapControl::GetMapController();
  if (!controller) return;
  controller->BeginCoGo();
  if (controller->IsCoGoActive()) controller->GetCoGoState().Selection() = selection;
}

void BaseCoGoScreen::OnPreview() {
  MapControl::MapSelection selection;
  if (!CalculatePreview(selection)) return;
  HandOverToMap(selection);
  Switch(kMapScreenId);
}

void BaseCoGoScreen::OnCreate() {
  MapControl::MapSelection selection;
  bool showOnMap = false;
  // The right key posts this command while "Create" is hidden too: the task decides.
  if (!Calculate(selection, showOnMap, true)) return;
  if (showOnMap) HandOverToMap(selection);
  Switch(showOnMap ? kMapScreenId : kMenuScreenId);
}
