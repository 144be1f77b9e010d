/*
 * Gives the satellite screens their epoch and a timed redraw. A tick runs DoAnimate and then the
 * derived Refresh, which asks GetSatelliteEpoch for the data; that call sets frozen_ as soon as it
 * sees the hold setting, so the ticks after it stop early. OnKeyDown flips the hold setting and
 * keeps the receiver's cached epoch in step with it.
 */
#include "Screens/StatusScreens/BaseSatelliteScreen.h"

#include "Core/Settings/SettingAccessors.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/StatusScreens/StatusBarDevices.h"

BaseSatelliteScreen::BaseSatelliteScreen(const ScreenCreateArgs& args) : CKP4StatusBarScreen(args) {
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
}

BaseSatelliteScreen::~BaseSatelliteScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

eC_String BaseSatelliteScreen::GetCaption() const { return CKP4StatusBarScreen::GetTitle(); }

eC_String BaseSatelliteScreen::GetTitle() const {
  std::wstring title = GetCaption().ToWide();
  if (Settings::GetValueBoolById(kHoldSetting))
    title += Localization::Translate(eC_String(L" (frozen)"), eC_String(L"No name group")).Text.ToWide();
  return eC_String(title);
}

boost::intrusive_ptr<WQRM::IEpoch> BaseSatelliteScreen::GetSatelliteEpoch() {
  WQRM::WQReceiver* receiver = GetStatusBarDevices().GetReceiver();
  if (Settings::GetValueBoolById(kHoldSetting)) {
    frozen_ = true;
    return receiver ? receiver->GetCachedEpoch() : nullptr;
  }
  // The held path above skips this test, so a frozen epoch stays visible after the port closes.
  if (!receiver || !receiver->IsPortConnected(0)) return nullptr;
  return receiver->GetLastEpoch();
}

void BaseSatelliteScreen::DoAnimate(const eC_Value&) {
  if (frozen_) return;
  Refresh();
}

// The derived screens run the status bar screen's activation themselves.
void BaseSatelliteScreen::OnActivate() { DoAnimate(0); }

bool BaseSatelliteScreen::OnKeyDown(int key) {
  if (key != kEnterKey) {
    CKP4StatusBarScreen::OnKeyDown(key);
    return false;
  }
  const bool held = Settings::GetValueBoolById(kHoldSetting);
  WQRM::WQReceiver* receiver = GetStatusBarDevices().GetReceiver();
  if (held) {
    frozen_ = false;
    if (receiver) receiver->ClearCachedEpoch();
  } else if (receiver) {
    receiver->CacheLastEpoch();
  }
  // The setting flips even without a receiver, and must be stored before GetTitle below reads it
  // for the message.
  Settings::SetValue<bool>(kHoldSetting, !held, Settings::kStoreAndMap);
  ShowStatusMessage(GetTitle());
  return false;
}
