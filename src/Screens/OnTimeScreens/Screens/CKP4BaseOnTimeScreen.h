#pragma once
// What the alarms and schedule screens share: the clock in the status bar while the screen is
// active, and the editing row of one item (switch, time button to the time-of-day editor, days
// button to the week-days editor, payload button). Captions are read when the screen is built;
// the screens are not cached, so every visit shows fresh ones.

#include <array>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class IStatusBarTitleStyle;

class CKP4BaseOnTimeScreen : public CKP4BaseScreen {
 public:
  static constexpr unsigned kClockPeriodMs = 1000;

  // Writes the seven day setting ids (Monday first) into the week-days model and opens the
  // week-days editor forward.
  class DaysEditorCommand : public CGUICommand {
   public:
    explicit DaysEditorCommand(std::array<std::string, 7> dayIds) : dayIds_(std::move(dayIds)) {}
    void Do() override;
    const std::array<std::string, 7>& GetDayIds() const { return dayIds_; }

   private:
    std::array<std::string, 7> dayIds_;
  };

  explicit CKP4BaseOnTimeScreen(const ScreenCreateArgs& args);
  ~CKP4BaseOnTimeScreen() override;

  void OnActivate() override;
  void OnDeactivate() override;
  void DoAnimate(const eC_Value& tick) override;

  // The days button's caption of a group, translated in the context "Schedule".
  static eC_String MakeDaysText(const std::string& group);

 protected:
  // The rows of the groups <prefix>1 to <prefix>5, then the layout.
  void BuildRows(const wchar_t* context, const char* payloadKey, const char* groupPrefix);
  // One row; `context` translates the captions, `payloadKey` names the group's payload setting.
  void AddItemRow(const wchar_t* context, const char* payloadKey, const std::string& group);

 private:
  // The main window's status bar when it lets its title's look be changed.
  static IStatusBarTitleStyle* TitleStyle();
};
