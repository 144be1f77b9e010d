/*
 * Shows the two input points and the result of the running offset task and keeps them current
 * while the screen is active. The rows are filled once when they are built and again when the
 * survey manager reports a stop, each time from the task and not from copies in the screen.
 * MeasurePoint sets the task's input index, and the refresh after the stop reads it back to find
 * the row to update. Row builders switch context_ before adding captions, so a kind screen has to
 * call AddChartAndInputRows, which sets kindContext_, before its parameter rows.
 */
#include "Screens/SurveyScreens/BaseOffsetSurveyScreen.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Settings/CustomSettings.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "Screens/SurveyScreens/OffsetTaskAccess.h"
#include "Survey/SurveyManager.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr int kStoppedEvent = 2;
const eC_String kOffsetContext(L"Offset Survey");

}  // namespace

BaseOffsetSurveyScreen::BaseOffsetSurveyScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  // The left button leads to the setup screen by a forward switch, not to whichever screen was
  // open before.
  bottomLine.left.SetCommand(BackToSetup());
}

BaseOffsetSurveyScreen::~BaseOffsetSurveyScreen() {
  // The subscribed handler captures this, so it is removed here as well, in case the screen is
  // destroyed without being deactivated.
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance())
    manager->GetEvent(kStoppedEvent).Unsubscribe(EventHandling::KeyOf(this));
}

CGUICommandPtr BaseOffsetSurveyScreen::BackToSetup() const {
  return CGUICommandPtr(new Commands::SwitchToScreen(kSetupScreenId, ScreenArgsPtr(), Commands::kForward));
}

void BaseOffsetSurveyScreen::MeasurePoint(int type) {
  const auto task = SurveyScreens::GetCurrentOffsetTask();
  if (!task) return;
  // The index is set before the switch so that the action screen finds the right point current and
  // OnSurveyStopped knows which row to refresh.
  task->SetInputIndex(type);
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kActionScreenId, ScreenArgsPtr(), Commands::kForward)));
}

// A point not yet measured, or no task at all, gives three empty texts. This differs from "---",
// which FormatOffsetPoint gives for a point that exists but cannot be shown.
void BaseOffsetSurveyScreen::InputTexts(int type, std::wstring texts[3]) const {
  const auto task = SurveyScreens::GetCurrentOffsetTask();
  CoordPoint point;
  if (task && task->GetPoint(type, point)) {
    FormatOffsetPoint(point, texts);
  } else {
    for (int i = 0; i < 3; ++i) texts[i].clear();
  }
}

void BaseOffsetSurveyScreen::FormatOffsetPoint(const CoordPoint& point, std::wstring texts[3]) const {
  std::wstring source, target;
  if (!point.IsValid() ||
      !ConvertAndFormatCoordinates(point.GetLatitude(), point.GetLongitude(), point.GetHeight(), CS::Wgs84SystemId,
                                   GetLayerSystemId(), texts[0], texts[1], texts[2], source, target)) {
    // All three texts are replaced together, so a failed conversion leaves no half-filled row.
    for (int i = 0; i < 3; ++i) texts[i] = L"---";
  }
}

void BaseOffsetSurveyScreen::AddInputPointRow(int type) {
  context_ = kOffsetContext;
  const std::wstring caption = SurveyScreens::GetOffsetPointCaption(type);
  AddRowCaption(Localization::TranslatedText(eC_String(caption)));
  CKP4MultiValueButton* button = builder->AddMultiValueCommandButton(
      Localization::TranslatedText(eC_String(caption)),
      CGUICommandPtr(new Commands::DelegatedCommand([type] { MeasurePoint(type); })), nullptr);
  DrawValuesOnly(button);
  if (!button) return;
  std::wstring texts[3];
  InputTexts(type, texts);
  // Three texts are added even when they are empty, because RefreshInputPoint later sets them by
  // the indexes 0 to 2.
  for (const std::wstring& text : texts) button->AddValueText(eC_String(text));
  button->SetAutoTestId(type == 1 ? "P1" : "P2");
  (type == 1 ? p1_ : p2_) = button;
}

void BaseOffsetSurveyScreen::AddChartAndInputRows(const wchar_t* kindContext, ImageResource_t chart) {
  // AddInputPointRow moves context_ to the point rows' context, so the kind's own one is kept
  // apart for the parameter rows that follow.
  kindContext_ = eC_String(kindContext);
  GridLayout& grid = builder->GetGrid();
  AddChart(chart);
  AddInputPointRow(1);
  grid.NextRow();
  AddInputPointRow(2);
  grid.NextRow();
}

void BaseOffsetSurveyScreen::AddResultRow() {
  context_ = kOffsetContext;
  const auto task = SurveyScreens::GetCurrentOffsetTask();
  CoordPoint result;
  const bool has = task && task->GetResult(result);
  p3_ = AddResultPointRow(L"P3", result, has, true);
  // The row's texts are replaced with ones from FormatOffsetPoint, so P3 is written in the same
  // system and form as P1 and P2.
  if (p3_ && has) {
    std::wstring texts[3];
    FormatOffsetPoint(result, texts);
    for (std::size_t i = 0; i < 3; ++i) p3_->SetValueText(i, eC_String(texts[i]));
  }
  if (p3_ && p3_->GetCaptionButton()) p3_->GetCaptionButton()->SetCommand(BackToSetup());
  // Captions added after this row belong to the kind again.
  context_ = kindContext_;
}

// The key is the caption as written in the code, not its translation, so a lookup works in
// whatever language is active.
std::string BaseOffsetSurveyScreen::ParameterSettingId(const wchar_t* caption) const {
  const auto found = parameterSettings_.find(caption);
  return found == parameterSettings_.end() ? std::string() : found->second;
}

std::string BaseOffsetSurveyScreen::ParameterName(const wchar_t* caption, bool translateCaption) const {
  const std::wstring title = GetTitle().ToWide();
  const std::wstring text =
      translateCaption ? Localization::Translate(eC_String(caption), kindContext_).Text.ToWide() : caption;
  // With the title "Shift" and the caption "Length" the name is "Shift_Shift_Length". A translated
  // caption gives another name, and with it another setting, for each language.
  return Util::WideToUtf8(title + L"_" + title + L"_" + text);
}

std::string BaseOffsetSurveyScreen::CreateOffsetParameterSetting(const char* prototype, const wchar_t* caption,
                                                                 Settings::ICustomProperty* property,
                                                                 bool translateCaption) {
  const std::string name = ParameterName(caption, translateCaption);
  const std::wstring text =
      translateCaption ? Localization::Translate(eC_String(caption), kindContext_).Text.ToWide() : caption;
  // The name decides between finding and creating: a screen built again with the same title and
  // caption asks for the same setting.
  const Settings::SettingObjectPtr setting =
      Settings::GetOrCreateObject(prototype, name, property, GetTitle().ToWide(), text);
  // If no setting comes back, the name itself serves as the id, so the caller still gets a text
  // that is not empty.
  const std::string id = setting ? setting->GetId().Text() : name;
  parameterSettings_[caption] = id;
  return id;
}

CKP4MultiValueButton* BaseOffsetSurveyScreen::AddParameterRow(const char* prototype, const wchar_t* caption,
                                                              Settings::ICustomProperty* property) {
  context_ = kindContext_;
  return AddValueRow(caption, CreateOffsetParameterSetting(prototype, caption, property), true);
}

// A type other than 1 or 2, or a row that was never added, has no button, and the call does
// nothing.
void BaseOffsetSurveyScreen::RefreshInputPoint(int type) {
  CKP4MultiValueButton* button = GetInputButton(type);
  if (!button) return;
  std::wstring texts[3];
  InputTexts(type, texts);
  for (std::size_t i = 0; i < 3; ++i) button->SetValueText(i, eC_String(texts[i]));
  button->InvalidateArea();
}

void BaseOffsetSurveyScreen::RefreshResult() {
  const auto task = SurveyScreens::GetCurrentOffsetTask();
  CoordPoint result;
  const bool has = task && task->GetResult(result);
  std::wstring texts[3] = {L"---", L"---", L"---"};
  if (has) FormatOffsetPoint(result, texts);
  if (p3_) {
    for (std::size_t i = 0; i < 3; ++i) p3_->SetValueText(i, eC_String(texts[i]));
    p3_->InvalidateArea();
  }
  // The state is set even when there is no P3 row, so it follows the task and not the display.
  SetResultState(has);
}

void BaseOffsetSurveyScreen::OnSurveyStopped() {
  // The command holds only a weak pointer, so it does not keep the screen's token alive. It must
  // be tested before this is touched, because the command may run after the screen is destroyed.
  std::weak_ptr<int> alive = alive_;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::DelegatedCommand([this, alive] {
    if (!alive.lock()) return;
    // The task is looked up when the command runs, since it may have ended after the command was
    // posted.
    const auto task = SurveyScreens::GetCurrentOffsetTask();
    if (!task) return;
    RefreshInputPoint(task->GetInputIndex());
    RefreshResult();
  })));
}

// The same key is used to subscribe and to unsubscribe, which is how OnDeactivate and the
// destructor find this screen's handler.
void BaseOffsetSurveyScreen::OnActivate() {
  BaseCoGoScreen::OnActivate();
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance())
    manager->GetEvent(kStoppedEvent).Subscribe([this] { OnSurveyStopped(); }, EventHandling::KeyOf(this));
}

void BaseOffsetSurveyScreen::OnDeactivate() {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance())
    manager->GetEvent(kStoppedEvent).Unsubscribe(EventHandling::KeyOf(this));
  BaseCoGoScreen::OnDeactivate();
}

bool BaseOffsetSurveyScreen::FillPreview(MapControl::MapSelection& selection) {
  const auto task = SurveyScreens::GetCurrentOffsetTask();
  CoordPoint p1, p2, p3;
  // The preview is all or nothing: with P1 measured but P2 missing, it returns false and
  // PreviewPoints is not called.
  if (!task || !task->GetPoint(1, p1) || !task->GetPoint(2, p2) || !task->GetResult(p3)) return false;
  PreviewPoints(p1, p2, p3, selection);
  return true;
}

bool BaseOffsetSurveyScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // Storing comes first, and a failure leaves showOnMap and the selection untouched. Without
  // create nothing is stored, and the result depends only on whether all three points exist.
  if (create && !SurveyScreens::StoreOffsetResult()) return false;
  showOnMap = true;
  return FillPreview(selection);
}
