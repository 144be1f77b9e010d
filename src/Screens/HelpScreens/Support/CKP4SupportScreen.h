#pragma once
// "Support" (379), Home's "Support": whether the Internet is reachable, "Update Software" (388)
// and, while the controller drives its own communication board, the two help-desk conversations
// (384 technical, 385 the maker) and the community check boxes. It refreshes itself from the
// device counters every 500 ms; the support model's lock is only tried, never waited for.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Update/CKP4SupportScreenModel.h"
#include "Screens/HelpScreens/Support/SupportCaptions.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class CKP4SupportScreen : public BaseScreenWithModel<CKP4SupportScreenModel, CKP4BaseScreen> {
 public:
  static constexpr int kScreenId = 379;
  static constexpr int kUpdateScreen = 388;
  static constexpr int kTechnicalScreen = 384;
  static constexpr int kMakerScreen = 385;
  static constexpr unsigned kRefreshPeriodMs = 500;

  // Turns the device counters into the screen's captions and hints.
  class Mediator {
   public:
    virtual ~Mediator() = default;
    // The captions and hints from the counters as they are now; nothing before the screen is set.
    virtual void Refresh();
    // Two operations with nothing to do on this screen.
    virtual void EmptySlot1() {}
    virtual void EmptySlot2() {}
    void SetScreen(CKP4SupportScreen* screen) { screen_ = screen; }

   private:
    CKP4SupportScreen* screen_ = nullptr;
  };

  explicit CKP4SupportScreen(const ScreenCreateArgs& args);
  ~CKP4SupportScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void DoAnimate(const eC_Value& tickFactor) override;
  // The mediator's refresh.
  void RefreshTexts() { mediator_.Refresh(); }

  CKP4LabelControl* GetConnectionLabel() const { return connection_; }
  CKP4ButtonControl* GetUpdateButton() const { return update_; }
  CKP4ButtonControl* GetTechnicalButton() const { return technical_; }
  CKP4ButtonControl* GetMakerButton() const { return maker_; }
  // How many ticks found the model's lock taken (and refreshed all the same).
  int GetBusyTicks() const { return busyTicks_; }

 private:
  Mediator mediator_;
  CKP4LabelControl* connection_ = nullptr;
  CKP4ButtonControl* update_ = nullptr;
  CKP4ButtonControl* technical_ = nullptr;
  CKP4ButtonControl* maker_ = nullptr;
  int busyTicks_ = 0;
};
