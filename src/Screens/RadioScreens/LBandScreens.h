#pragma once
// The L-band module's screens: 298 "Data Output", 299 "Data Rate", 300 "L-Band Frequency" (by
// id only: the two fixed channels) and 301 "Scrambling". Data Output greys the message choices
// out while "Raw Data" is chosen, Scrambling the link id while "Auto" is.

#include <memory>

#include "Controls/Basics/KP4Subject.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4CheckBoxControl;
class CKP4PanelControl;
class CKP4RadioButtonControl;
class CKP4ValueButtonControl;

// Re-runs the screen's grey-out whenever a watched radio button changes.
class RadioChoiceObserver : public KP4Observer {
 public:
  explicit RadioChoiceObserver(std::function<void()> update) : update_(std::move(update)) {}
  void Update(CGUIObject*) override { update_(); }

 private:
  std::function<void()> update_;
};

class KP4LbandDataOutput : public CKP4BaseScreen {
 public:
  explicit KP4LbandDataOutput(const ScreenCreateArgs& args);
  ~KP4LbandDataOutput() override;
  void UpdateMessageChecks();
  CKP4CheckBoxControl* GetMessageCheck(int i) const { return checks_[i]; }
  CKP4RadioButtonControl* GetUnsolicited() const { return unsolicited_; }

 private:
  CKP4RadioButtonControl* raw_ = nullptr;
  CKP4RadioButtonControl* unsolicited_ = nullptr;
  CKP4CheckBoxControl* checks_[3] = {};
  RadioChoiceObserver rawObserver_;
  RadioChoiceObserver unsolicitedObserver_;
};

class KP4LbandScrambling : public CKP4BaseScreen {
 public:
  explicit KP4LbandScrambling(const ScreenCreateArgs& args);
  ~KP4LbandScrambling() override;
  void UpdateLinkId();
  CKP4ValueButtonControl* GetLinkId() const { return linkId_; }
  CKP4RadioButtonControl* GetAuto() const { return auto_; }
  CKP4RadioButtonControl* GetSeed() const { return seed_; }

 private:
  CKP4RadioButtonControl* auto_ = nullptr;
  CKP4RadioButtonControl* seed_ = nullptr;
  CKP4ValueButtonControl* linkId_ = nullptr;
  RadioChoiceObserver autoObserver_;
  RadioChoiceObserver seedObserver_;
};

class KP4LbandFrequencyList : public CKP4BaseScreen {
 public:
  explicit KP4LbandFrequencyList(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  const CGUITableModel& GetRows() const { return *rows_; }

 private:
  CKP4PanelControl* list_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
};
