#pragma once
// Screen 410 "Tones": one button per item of a tone setting's enumeration ("None", "Tone 1" ...
// "Tone 19"), four to a row. Pressing an item plays its tone three times, one second apart, and
// the screen waits those two seconds before it answers again, so a sequence is always heard
// whole; "Select" stores the last pressed item in the setting named by the switch's ScreenArgs
// text, applies and goes back.

#include <string>
#include <vector>

#include "Commands/BasicCommand.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Utils/Time/Sleeper.h"

class CKP4ButtonControl;

class CKP4SelectToneScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 410;
  static constexpr int kToneCount = 19;
  static constexpr int kPlays = 3;
  static constexpr unsigned kPlayGapMs = 1000;

  // "Select" in the bottom line.
  class SelectedToneCommand : public Commands::BasicCommand {
   public:
    explicit SelectedToneCommand(CKP4SelectToneScreen* screen) : screen_(screen) {}
    void Execute() override;

   private:
    CKP4SelectToneScreen* screen_;
  };

  explicit CKP4SelectToneScreen(const ScreenCreateArgs& args);
  ~CKP4SelectToneScreen() override;

  void OnToneClicked(int index);
  // "Select": the chosen index (if any) to the setting, then apply and back.
  void SelectTone();

  const std::string& GetSettingId() const { return settingId_; }
  int GetSelectedIndex() const { return selected_; }
  const std::vector<CKP4ButtonControl*>& GetItemButtons() const { return items_; }
  // The waits between the plays (a test counts them instead of sleeping); null: real sleeps.
  void SetSleeper(Util::ISleeper* sleeper) { sleeper_ = sleeper ? sleeper : &Util::DefaultSleeper(); }

 private:
  std::string settingId_;
  std::vector<std::wstring> tones_;
  std::vector<CKP4ButtonControl*> items_;
  int selected_ = -1;
  Util::ISleeper* sleeper_ = &Util::DefaultSleeper();
};
