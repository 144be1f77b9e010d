#include "Screens/StatusScreens/BaseSatelliteScreen.h"

#include "Core/Settings/SettingAccessors.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/StatusBarDevices.h"

BaseSatelliteScreen::BaseSatelliteScreen(const ScreenCreateArgs& args) : CKP4StatusBarScreen(args) {
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
}

BaseSatelliteScreen::~BaseSatelliteScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

eC_String BaseSatelliteScreen::GetTitle() const {
  std::wstring title = KP4ScreensFactory::Instance()->GetTitle(GetScreenId()).ToWide();
  if (Settings::GetValueBoolById(kHoldSetting))
    title += Localization::Translate(eC_String(L" (frozen)"), eC_String(L"No name group")).Text.ToWide();
  return eC_String(title);
}

boost::intrusive_ptr<WQRM::IEpoch> BaseSatelliteScreen::CurrentEpoch() const {
  WQRM::WQReceiver* receiver = GetStatusBarDevices().GetReceiver();
  if (!receiver || !receiver->IsPortConnected(0)) return nullptr;
  return receiver->GetLastEpoch();
}

void BaseSatelliteScreen::DoAnimate(const eC_Value&) {
  if (frozen_) return;
  UpdateSatellites(CurrentEpoch());
  // A held table shows the epoch of the moment of holding and then stays.
  frozen_ = Settings::GetValueBoolById(kHoldSetting);
}

void BaseSatelliteScreen::OnActivate() { DoAnimate(0); }
