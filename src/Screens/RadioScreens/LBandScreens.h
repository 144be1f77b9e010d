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

class KP4LbandDataOutput : public CKP4BaseScreen {
 public:
  // Both re-run the message grey-out when their radio button ("Raw Data", "Unsolicited
  // Messages") changes.
  class RawData_Observer : public KP4Observer {
   public:
    explicit RawData_Observer(KP4LbandDataOutput* screen) : screen_(screen) {}
    void Update(CGUIObject*) override { screen_->UpdateMessageChecks(); }

   private:
    KP4LbandDataOutput* screen_;
  };
  class Unsolis_Observer : public KP4Observer {
   public:
    explicit Unsolis_Observer(KP4LbandDataOutput* screen) : screen_(screen) {}
    void Update(CGUIObject*) override { screen_->UpdateMessageChecks(); }

   private:
    KP4LbandDataOutput* screen_;
  };

  explicit KP4LbandDataOutput(const ScreenCreateArgs& args);
  ~KP4LbandDataOutput() override;
  void UpdateMessageChecks();
  CKP4CheckBoxControl* GetMessageCheck(int i) const { return checks_[i]; }
  CKP4RadioButtonControl* GetUnsolicited() const { return unsolicited_; }

 private:
  CKP4RadioButtonControl* raw_ = nullptr;
  CKP4RadioButtonControl* unsolicited_ = nullptr;
  CKP4CheckBoxControl* checks_[3] = {};
  std::unique_ptr<RawData_Observer> rawObserver_;
  std::unique_ptr<Unsolis_Observer> unsolicitedObserver_;
};

class KP4LbandScrambling : public CKP4BaseScreen {
 public:
  // Both re-run the link id's grey-out when their radio button ("Auto", "Seed") changes.
  class Auto_Observer : public KP4Observer {
   public:
    explicit Auto_Observer(KP4LbandScrambling* screen) : screen_(screen) {}
    void Update(CGUIObject*) override { screen_->UpdateLinkId(); }

   private:
    KP4LbandScrambling* screen_;
  };
  class Scram_Observer : public KP4Observer {
   public:
    explicit Scram_Observer(KP4LbandScrambling* screen) : screen_(screen) {}
    void Update(CGUIObject*) override { screen_->UpdateLinkId(); }

   private:
    KP4LbandScrambling* screen_;
  };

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
  std::unique_ptr<Auto_Observer> autoObserver_;
  std::unique_ptr<Scram_Observer> seedObserver_;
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
