/*
 * Translates between the text item stored in the action type setting and a numeric action type,
 * and builds the buttons that change it. Pressing a button runs SelectActionType, which writes the
 * item first and then queues a command that opens the matching screen. Reads and writes go through
 * the installed services, or through the settings model where a service is empty.
 */
#include "ScreenFramework/ActionSelection/ActionSelection.h"

#include <utility>

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl2.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"

namespace ActionSelection {

namespace {

Services& Slot() {
  static Services services;
  return services;
}

std::wstring ReadItem() {
  if (Slot().readActionType) return Slot().readActionType();
  return Settings::GetObjectValue(Settings::GetObjectById(kActionTypeSetting));
}

void WriteItem(const std::wstring& item) {
  if (Slot().writeActionType)
    Slot().writeActionType(item);
  else
    Settings::SetValueTextById(kActionTypeSetting, item, 1);
}

// Several items may share one number: "StakeOut" and "StakeOutLine" both give 2, and the three
// offset items give 6. The comparison is exact, so text that differs in case gives 0.
const std::pair<const wchar_t*, int> kItems[] = {
    {L"PointSurvey", 1},      {L"StakeOut", 2},         {L"StakeOutLine", 2},
    {L"ParcelSurvey", 3},     {L"StakeSurvey", 4},      {L"StopAndGoSurvey", 8},
    {L"AutoStopAndGoSurvey", 10}, {L"FixedBaseStation", 9}, {L"Guidance", 11},
    {L"Surface", 12},         {L"MonitorStructure", 7}, {L"TrajectorySurvey", 5},
    {L"OffsetOfflineSurvey", 6}, {L"OffsetIntersectionSurvey", 6}, {L"OffsetTraverseSurvey", 6},
};

}  // namespace

void SetServices(Services services) { Slot() = std::move(services); }

int GetCurrentActionType() {
  const std::wstring item = ReadItem();
  for (const auto& entry : kItems) {
    if (item == entry.first) return entry.second;
  }
  return 0;
}

std::wstring ActionTypeToItem(int type) {
  // The number alone cannot tell the variants apart, so the stored item decides: with
  // "StakeOutLine" stored, type 2 returns "StakeOutLine", but type 6 falls back to
  // "OffsetOfflineSurvey".
  const std::wstring now = ReadItem();
  switch (type) {
    case 1: return L"PointSurvey";
    case 2: return now == L"StakeOut" || now == L"StakeOutLine" ? now : L"StakeOut";
    case 3: return L"ParcelSurvey";
    case 4: return L"StakeSurvey";
    case 5: return L"TrajectorySurvey";
    case 6: return now == L"OffsetIntersectionSurvey" || now == L"OffsetTraverseSurvey" ? now : L"OffsetOfflineSurvey";
    case 7: return L"MonitorStructure";
    case 8: return L"StopAndGoSurvey";
    case 9: return L"FixedBaseStation";
    case 10: return L"AutoStopAndGoSurvey";
    case 11: return L"Guidance";
    case 12: return L"Surface";
    default: return L"Reserved";
  }
}

void SelectActionType(int type) {
  // Written before the command is made, so makeSurveyScreenCommand already finds the new item in
  // the setting.
  WriteItem(ActionTypeToItem(type));
  CGUICommandPtr command;
  switch (type) {
    case 2:
      command = CGUICommandPtr(new Commands::SwitchToScreen(365, nullptr, 1));
      break;
    case 6:
      command = CGUICommandPtr(new Commands::SwitchToScreen(214, nullptr, 1));
      break;
    case 11:
      command = CGUICommandPtr(new Commands::SwitchToScreen(127, nullptr, 1));
      break;
    default:
      if (Slot().makeSurveyScreenCommand) command = Slot().makeSurveyScreenCommand();
      break;
  }
  // The command stays null when no survey screen service is installed; the choice is then stored
  // without a screen change.
  if (command) CGUICommandHandler::Instance().AddCommand(command);
}

CKP4AdvancedRadioButtonControl* AddRadioCommandButton(ScreenBuilder& builder, const Localization::TranslatedText& caption,
                                                      const std::string& settingId, const CGUICommandPtr& command) {
  // The first button opens a group and later ones join it, which makes their selections exclude
  // each other.
  CAbstractRadioButtonGroup* group = builder.GetRadioGroup() ? builder.GetRadioGroup() : builder.BeginRadioGroup();
  return builder.AddAdvancedRadioCommandButton(caption, group, settingId, command);
}

CKP4AdvancedRadioButtonControl* AddActionTypeButton(ScreenBuilder& builder, const Localization::TranslatedText& caption,
                                                    int type) {
  // The type is captured by value because the handler runs on a press, after this function has
  // returned.
  auto* command = new Commands::CommandWithHandler([type] { SelectActionType(type); });
  CKP4AdvancedRadioButtonControl* button =
      AddRadioCommandButton(builder, caption, Settings::kNullId, CGUICommandPtr(command));
  // Compared once, while the button is built; a later change of the setting does not pass through
  // here.
  if (button && type == GetCurrentActionType()) button->GetRadioMark()->Select();
  return button;
}

}  // namespace ActionSelection
