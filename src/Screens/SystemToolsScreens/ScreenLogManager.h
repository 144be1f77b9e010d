#pragma once
// Screen 183 "Log Manager": switches the program's logger at run time (the logger, its three
// outputs, 21 of its 24 categories), holds the debug port's address and re-opens that port. The
// boxes show the logger as it is when the screen is built; a change goes straight to the logger.
// "CPU loading" and "CPU usage test" also run the idle thread of the thread statistics,
// "HeapInfo" writes its setting, "UhfOutStream" starts and stops the UHF-to-GNSS data logger in
// the SD card's root (the device's root while no card is in).

#include <memory>
#include <vector>

#include "Controls/Basics/KP4Subject.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4CheckBoxControl;

class ScreenLogManager : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 183;
  static constexpr const char* kPortAddressSetting = "Stng/Common/DebugLogging/PortAddress";
  static constexpr const char* kHeapInfoSetting = "Stng/Temporary/MainController/UpdateHeapInfo";

  explicit ScreenLogManager(const ScreenCreateArgs& args);
  ~ScreenLogManager() override;

  // The category's untranslated name; "Unknown" outside 0-23.
  static const wchar_t* CategoryName(int category);
  // 4, 9 and 16 have no box.
  static bool HasCategoryBox(int category);

  const std::vector<CKP4CheckBoxControl*>& GetCategoryBoxes() const { return categoryBoxes_; }
  CKP4ButtonControl* GetReconnectButton() const { return reconnect_; }

 private:
  class ReconnectObserver : public KP4Observer {
   public:
    void Update(CGUIObject* argument) override;
  };

  CKP4CheckBoxControl* AddBox(const wchar_t* caption, bool checked, std::shared_ptr<KP4Observer> observer,
                              const StylesGen::StyleGroup* style);

  std::vector<std::shared_ptr<KP4Observer>> observers_;
  std::vector<CKP4CheckBoxControl*> categoryBoxes_;
  CKP4ButtonControl* reconnect_ = nullptr;
  ReconnectObserver reconnectObserver_;
};
