/*
 * Builds the vessel guidance settings menu, the forms it leads to and the debug form. Each
 * constructor lays its controls out row by row in the builder's grid and ends with Arrange; value
 * buttons and check boxes are given setting ids, so the forms themselves hold no copies of the
 * values. The forms that share HydroSettingsForm put their title in the status bar at activation.
 * The commands at the end serve the debug form, apart from a helper that keeps the heading filter
 * depth at 1 or more.
 */
#include "Screens/HydroGuidanceScreens/HydroSettingsScreens.h"


#include "GuiKit/Object/CGUICompositeObject.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Enumerations/StyleEnumerations.h"
#include "Guidance/EngineParameters.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Screens/Bases/GuidancePanels/GuidanceSettings.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Generic/WideToInt.h"

namespace {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

// The forced flag is tested first, so a forced test mode needs no device manager. Without a
// manager the answer is false.
bool TestMode() {
  if (CKP4HGSettingsScreen::ForcedTestMode()) return true;
  auto* devices = WQKP4DeviceManager::GetInstance();
  return devices && devices->GetSystemState().IsTestMode();
}

// Both closing commands of the debug form call this last, after their settings work is done.
void QueueBack() { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand())); }

// One line of a form: `text` is the untranslated caption, which AddRows translates in the form's
// context, and `setting` is the id the control is bound to.
struct Row {
  enum Kind { Value, Check };
  Kind kind;
  const wchar_t* text;
  const char* setting;
};

// A row's gap stands below it, so the gap before what follows the rows goes on their last row.
void AddRows(ScreenBuilder& builder, const wchar_t* context, const Row* rows, std::size_t count,
             void (GridLayout::*gapBelowLast)() = nullptr) {
  GridLayout& grid = builder.GetGrid();
  for (std::size_t i = 0; i < count; ++i) {
    if (rows[i].kind == Row::Value)
      builder.AddValueButtonWithTemplate(Text(rows[i].text, context), rows[i].setting, 0, nullptr);
    else
      builder.AddBoundCheckBox(Text(rows[i].text, context), rows[i].setting);
    // The gap belongs to the grid's current row, so it has to be set before NextRow. With three
    // rows it is set at i = 2 only; with a count of zero nothing is added and no gap is set.
    if (gapBelowLast && i + 1 == count) (grid.*gapBelowLast)();
    grid.NextRow();
  }
}

}  // namespace

// Returned by reference so that callers can switch it. The menu consults it only while it is being
// constructed, so a change shows in the next menu built, not in one already open.
bool& CKP4HGSettingsScreen::ForcedTestMode() {
  static bool forced = false;
  return forced;
}

CKP4HGSettingsScreen::CKP4HGSettingsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // The menu only leads to other screens and has nothing to apply, so the right button is left
  // without a command.
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  // Read once, so that the row height and the presence of the "Debug" entry are decided by the
  // same answer even if the device's state changes meanwhile.
  const bool testMode = TestMode();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // The test mode adds a sixth entry, so the rows are made lower: six at 0.93 take 5.58 button
  // heights, gaps aside, instead of 6.
  builder->PushRowHeight(testMode ? layout.GetButtonHeight() * 0.93f : layout.GetButtonHeight());
  // `target` is the id of the screen the entry opens; the order here is the order on the screen.
  const struct {
    const wchar_t* caption;
    int target;
  } entries[] = {{L"Vessel Setup", 162}, {L"Colors", 133}, {L"Interface", 165}, {L"Behavior", 161}, {L"Data Quality", 163}};
  // The entry must be taken by reference: the test for the last one below compares addresses, and
  // a copy would never match an element of the array.
  for (const auto& entry : entries) {
    builder->AddIconButton(Text(entry.caption, L"Guidance Settings"), entry.target, IMG_SMALLICONS_SYSTEM_RESOURCES,
                           IMG_SMALLICONS_SYSTEM_RESOURCES);
    // The large gap stands between the last entry and "Debug".
    if (&entry == &entries[std::size(entries) - 1]) grid.SetRowGapLarge();
    grid.NextRow();
  }
  // Outside the test mode the menu has no "Debug" entry at all.
  if (testMode) AddDebugButton();
  grid.Arrange();
}

// The button goes into the row opened by the last NextRow of the constructor's loop. The caller
// has to run Arrange afterwards. debug_ also serves as the mark that the entry exists.
void CKP4HGSettingsScreen::AddDebugButton() {
  debug_ = builder->AddIconButton(Text(L"Debug", L"Guidance Settings"), CKP4HGDebugScreen::kScreenId,
                                  IMG_SMALLICONS_SYSTEM_RESOURCES, IMG_SMALLICONS_SYSTEM_RESOURCES);
}

// This only adds: false does not remove the button, and a second call with true returns early, so
// there is never a duplicate entry. Added this way to a menu built outside the test mode, the
// button joins rows of full height, since the 0.93 factor is chosen in the constructor. The
// constructor's layout is already done, hence the new Arrange and the repaint.
void CKP4HGSettingsScreen::ShowDebugButton(bool shown) {
  if (!shown || debug_) return;
  AddDebugButton();
  builder->GetGrid().Arrange();
  InvalidateArea();
}

bool CKP4HGSettingsScreen::DebugButtonShown() const { return debug_ != nullptr; }

// `context` is the translation context for both the captions and the status title. The base adds
// no rows; each derived constructor fills the grid and arranges it. The right button gets no
// command, as the controls work on the settings by their ids.
HydroSettingsForm::HydroSettingsForm(const ScreenCreateArgs& args, const wchar_t* context, const wchar_t* statusTitle)
    : CKP4BaseScreen(args), context_(context), statusTitle_(statusTitle) {
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
}

// Done at each activation and not in the constructor, so the title is put back when the form
// becomes current again after another screen has used the status bar.
void HydroSettingsForm::OnActivate() {
  CKP4BaseScreen::OnActivate();
  if (auto* bar = dynamic_cast<IScreenStatusBar*>(GetStatusBar())) bar->SetTitle(Text(statusTitle_, context_).Text);
}

CKP4HGSettingsBehaviorScreen::CKP4HGSettingsBehaviorScreen(const ScreenCreateArgs& args)
    : HydroSettingsForm(args, L"Guidance Behavior Settings", L"Behavior Settings") {
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  static const Row rows[] = {
      {Row::Value, L"Warning points ambiguity, m", "Stng/HydroGuidance/Behavior/WarningPointsAmbiguity"},
      {Row::Value, L"Warning signal distance, m", "Stng/HydroGuidance/Behavior/WarningDistance"},
      {Row::Check, L"Hide non-captured tracks when tracking", "Stng/HydroGuidance/Behavior/isHidingNonTracked"},
      {Row::Check, L"Center view on the guided track", "Stng/HydroGuidance/Behavior/isCenterOnGuidedTrack"},
      {Row::Check, L"Do not stop following a single track at its end",
       "Stng/HydroGuidance/Behavior/isRecapturingOnTrackFinish"},
  };
  // No gap is passed, because nothing follows the last row.
  AddRows(*builder, context_, rows, std::size(rows));
  builder->GetGrid().Arrange();
}

CKP4HGSettingsBoatSetupScreen::CKP4HGSettingsBoatSetupScreen(const ScreenCreateArgs& args)
    : HydroSettingsForm(args, L"Vessel setup", L"Vessel setup") {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddLabel(Text(L"Enter the GNSS antenna offset relative to the vessel fore:", context_));
  grid.NextRow();
  // The label's row keeps the whole width; from here on columns are half as wide, so the two
  // offset buttons stand side by side. They share one row because no NextRow comes between them.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueButtonWithTemplate(Text(L"Offset right", context_), "Stng/HydroGuidance/Boat/OffsetRight", 0, nullptr);
  builder->AddValueButtonWithTemplate(Text(L"Offset forward", context_), "Stng/HydroGuidance/Boat/OffsetForward", 0,
                                      nullptr);
  grid.Arrange();
}

// The value buttons know only the setting ids, while the guidance works from the shared state.
// Copying here brings both offsets into that state each time the form becomes current; an edit
// made while it stays current is not copied until the next activation.
void CKP4HGSettingsBoatSetupScreen::OnActivate() {
  HydroSettingsForm::OnActivate();
  auto& settings = HydroGuidanceScreens::HydroSession::Instance().State().settings;
  // Read as reals: a text that is not exactly a number gives NaN, which the guidance screen's own
  // settings load replaces when it next becomes current.
  const auto real = [](const char* id) {
    return static_cast<float>(WStringToDouble(HydroGuidanceCommands::ReadSetting(id)));
  };
  settings.OffsetRight = real("Stng/HydroGuidance/Boat/OffsetRight");
  settings.OffsetForward = real("Stng/HydroGuidance/Boat/OffsetForward");
}

CKP4HGSettingsDataQualityScreen::CKP4HGSettingsDataQualityScreen(const ScreenCreateArgs& args)
    : HydroSettingsForm(args, L"Guidance Data Qual Settings", L"Data Qual Settings") {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  // The first id lies under the tractor guidance's settings, so this check box changes the same
  // value that is stored for the tractor. The second is the hydro guidance's own.
  static const Row rows[] = {
      {Row::Check, L"Use only RTK Fixed points", "Stng/Guidance/Tractor/UseOnlyRTKFixedSol"},
      {Row::Value, L"Recorded path precision, m", "Stng/HydroGuidance/TrackCreation/minRecPathPointsDist"},
  };
  // The normal gap lands below "Recorded path precision, m", the second of the two rows, and sets
  // the "Heading parameters" button apart from them.
  AddRows(*builder, context_, rows, std::size(rows), &GridLayout::SetRowGapNormal);
  builder->AddIconButton(Text(L"Heading parameters", context_), CKP4HGSettingsHeadingScreen::kScreenId,
                         IMG_SMALLICONS_SYSTEM_RESOURCES, IMG_SMALLICONS_SYSTEM_RESOURCES);
  grid.Arrange();
  // The depth is not shown here, but the heading form behind the button edits it, so a value below
  // 1 is already corrected when this form is built.
  HydroGuidanceCommands::RaiseHeadingFilterDepth();
}

// The status title is the same as on the data quality form that leads here, but it is translated
// in this form's own context, so the two need separate translations.
CKP4HGSettingsHeadingScreen::CKP4HGSettingsHeadingScreen(const ScreenCreateArgs& args)
    : HydroSettingsForm(args, L"Guidance Heading Settings", L"Data Qual Settings") {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // Seven rows at 0.8 take 5.6 button heights, gaps aside.
  builder->PushRowHeight(layout.GetButtonHeight() * 0.8f);
  static const Row groups[3][3] = {
      {{Row::Value, L"Min velocity to maintain heading, m/s", "Stng/HydroGuidance/Filtering/NoHeadingVThreshold"},
       {Row::Check, L"Use N-S orientation below \"maintain velocity\"",
        "Stng/HydroGuidance/Filtering/isUsingNoHeadingVThreshold"}},
      {{Row::Value, L"Min velocity to define heading, m/s", "Stng/HydroGuidance/Filtering/HeadingDefiningVThreshold"},
       {Row::Check, L"Filter velocity-defined heading", "Stng/HydroGuidance/Filtering/IsFilteringHeading"},
       {Row::Value, L"Heading Filter depth", "Stng/HydroGuidance/Filtering/HeadingFilterDepth"}},
      {{Row::Check, L"Use 2-antennae heading", "Stng/HydroGuidance/MultiAntenna/isUsingTwoAntennas"},
       {Row::Check, L"Antennas are installed along the vessel", "Stng/HydroGuidance/MultiAntenna/isOrientationAlong"}},
  };
  // The numbers of rows filled in each group, to be kept in step with the table. The first and
  // last groups leave their third element zeroed, with null text and setting; counting it would
  // hand those nulls to AddRows.
  const std::size_t sizes[3] = {2, 3, 2};
  // Small gaps follow groups 0 and 1 and so separate the three groups; the last has nothing below
  // it.
  for (int g = 0; g < 3; ++g) AddRows(*builder, context_, groups[g], sizes[g], g < 2 ? &GridLayout::SetRowGapSmall : nullptr);
  grid.Arrange();
  HydroGuidanceCommands::RaiseHeadingFilterDepth();
}

CKP4HGSettingsInterfaceScreen::CKP4HGSettingsInterfaceScreen(const ScreenCreateArgs& args)
    : HydroSettingsForm(args, L"Guidance Interface Settings", L"Interface Settings") {
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // Eight rows at 0.75 take 6 button heights, gaps aside. Another row calls for a new look at this
  // factor.
  builder->PushRowHeight(layout.GetButtonHeight() * 0.75f);
  static const Row rows[] = {
      {Row::Check, L"Draw boat as diamond", "Stng/HydroGuidance/Rendering/IsBoatDiamond"},
      {Row::Value, L"Scale factor step, times", "Stng/HydroGuidance/Scaling/ScaleFactorStep"},
      {Row::Value, L"Preferred screen grid size, px", "Stng/HydroGuidance/Scaling/PreferredGridSize"},
      {Row::Check, L"Use Auto Scale", "Stng/HydroGuidance/Scaling/isAutoScale"},
      {Row::Value, L"Auto Scale outer radius, portion", "Stng/HydroGuidance/Scaling/AutoScaleR0"},
      {Row::Value, L"Auto Scale inner radius, portion", "Stng/HydroGuidance/Scaling/AutoScaleR2"},
      {Row::Value, L"Auto Scale max scale, times", "Stng/HydroGuidance/Scaling/AutoScaleMaxScale"},
      {Row::Value, L"Screen tap precision, px", "Stng/HydroGuidance/Interface/MaxTapAmbiguity"},
  };
  AddRows(*builder, context_, rows, std::size(rows));
  builder->GetGrid().Arrange();
}

// Unlike the other forms, this one has a real choice between cancel and apply, so it builds on the
// base screen directly and gives both bottom buttons a command. Each command settles the debug
// settings and then queues the step back.
CKP4HGDebugScreen::CKP4HGDebugScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeCancelApply();
  bottomLine.left.SetCommand(CGUICommandPtr(new HydroGuidanceCommands::CancelDebugSettingsCommand));
  bottomLine.right.SetCommand(CGUICommandPtr(new HydroGuidanceCommands::ApplyDebugSettingsCommand));
  const wchar_t* context = L"Debug Settings";
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  // This id too belongs to the tractor guidance, so the simulator switch is shared with it.
  builder->AddBoundCheckBox(Text(L"Use Simulator", context), "Stng/Guidance/Tractor/UseSimulator");
  // As in AddRows, the gap is set while its row is still current, before NextRow moves on.
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Centered heading filter depth", context),
                                      "Stng/HydroGuidance/Debug/CenteredHeadingFilterDepth", 0, nullptr);
  grid.SetRowGapNormal();
  grid.NextRow();
  // The reset runs as soon as the button is pressed and queues no step back, so the form stays
  // open.
  builder->AddCommandButton(Text(L"Reset Debug Data", context),
                            CGUICommandPtr(new HydroGuidanceCommands::ResetDebugDataCommand));
  grid.SetRowGapLarge();
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Center sim vessel on the loaded task", context),
                            "Stng/HydroGuidance/Debug/isCenteringOnLoadedTask");
  grid.Arrange();
}

namespace HydroGuidanceCommands {

// Keeps the stored depth at 1 or more: "0" and "-4" are rewritten as "1", while "5" is left alone
// and causes no write. The forms call it when they are built, so it does not watch later edits.
void RaiseHeadingFilterDepth() {
  const char* id = "Stng/HydroGuidance/Filtering/HeadingFilterDepth";
  // A text that is not exactly an integer reads as the largest integer and stays as it is.
  if (Util::WideToInt(ReadSetting(id)) < 1) WriteSetting(id, L"1");
}

void ApplyDebugSettingsCommand::Do() {
  Guidance::ApplyDebugSettings();
  QueueBack();
}

void CancelDebugSettingsCommand::Do() {
  Guidance::RevertDebugSettings();
  QueueBack();
}

// Clears the shared state, not a copy, so the guidance screen sees the result. The vessel position
// and origin are zeroed before Recalculate, so that it works from the cleared values. The path is
// then marked for rebuilding before its strip is updated.
void ResetDebugDataCommand::Do() {
  auto& state = HydroGuidanceScreens::HydroSession::Instance().State();
  state.ResetState();
  state.vesselPosition = {};
  state.origin = {};
  state.Recalculate();
  state.task.display.pathRebuild = true;
  state.UpdateRecordedPathStrip();
}

}  // namespace HydroGuidanceCommands
