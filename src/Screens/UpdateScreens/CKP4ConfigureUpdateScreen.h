#pragma once
// Screen 391: how an update runs as a whole: the number of download attempts, where updates are
// looked for (the update service, the SD card) and where the downloaded packages wait (SD card
// or NAND flash), and the way on to the choice of components. Every control is bound to its
// setting and writes it at once.

#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4IconCheckboxButtonControl;
class CKP4RadioButtonControl;
class CKP4ValueButtonControl;

class CKP4ConfigureUpdateScreen : public CKP4BaseScreen {
 public:
  static constexpr ImageResource_t kInternetImage = IMG_CONTROLS_SUPPORT_INTERNET;
  static constexpr ImageResource_t kSdCardImage = IMG_CONTROLS_SUPPORT_SD;

  explicit CKP4ConfigureUpdateScreen(const ScreenCreateArgs& args);

  CKP4ValueButtonControl* GetRetryButton() const { return retry_; }
  CKP4IconCheckboxButtonControl* GetInternetBox() const { return internet_; }
  CKP4IconCheckboxButtonControl* GetSdCardBox() const { return sdCard_; }
  CKP4RadioButtonControl* GetSdSwapButton() const { return sdSwap_; }
  CKP4RadioButtonControl* GetNandSwapButton() const { return nandSwap_; }

 private:
  CKP4ValueButtonControl* retry_ = nullptr;
  CKP4IconCheckboxButtonControl* internet_ = nullptr;
  CKP4IconCheckboxButtonControl* sdCard_ = nullptr;
  CKP4RadioButtonControl* sdSwap_ = nullptr;
  CKP4RadioButtonControl* nandSwap_ = nullptr;
};
