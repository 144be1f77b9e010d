#include "Screens/HelpScreens/Support/CKP4SupportScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Utils/Logging/Log.h"

namespace {

constexpr int kInternetCounter = 27;
constexpr int kSupportUnreadCounter = 23;
constexpr int kMakerUnreadCounter = 22;
constexpr int kUpdatesCounter = 24;

std::wstring SupportText(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Support")).Text.ToWide();
}

Localization::TranslatedText Caption(const wchar_t* text) { return Localization::TranslatedText(SupportText(text)); }

bool OwnBoard() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices && devices->GetControllingMode() == 1;
}

HelpScreens::SupportCounters ReadCounters() {
  HelpScreens::SupportCounters counters;
  if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance()) {
    SystemState& state = devices->GetSystemState();
    counters.internet = state.GetValue(kInternetCounter);
    counters.supportUnread = state.GetValue(kSupportUnreadCounter);
    counters.makerUnread = state.GetValue(kMakerUnreadCounter);
    counters.updates = state.GetValue(kUpdatesCounter);
  }
  return counters;
}

void Show(CKP4ButtonControl* button, const HelpScreens::CaptionAndHint& text) {
  if (button) button->SetTextAndHint(eC_String(text.caption), eC_String(text.hint));
}

const bool registered = RegisterScreen(CKP4SupportScreen::kScreenId, L"Support", &CreateScreen<CKP4SupportScreen>, 8, 0);

}  // namespace

CKP4SupportScreen::CKP4SupportScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = 2;
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  const StylesGen::ILabel centred = controlTemplates.GetLabel_Center();
  connection_ = builder->AddLabelSized(Caption(L""), &centred.Storage(), false);
  grid.SetRowGapSmall();
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.NextRow();
  grid.SetRowGapSmall();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  update_ = builder->AddMenuButton(
      Localization::TranslatedText(eC_String(SupportText(L"Update Software")),
                                   eC_String(SupportText(L"Check and Install available software updates.")),
                                   eC_String(L"Support"), eC_String(L"Update Software")),
      kUpdateScreen);
  grid.SetRowGapNormal();
  if (OwnBoard()) {
    grid.NextRow();
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    technical_ = builder->AddMenuButton(Caption(L"Communicate Technical Issues"), kTechnicalScreen);
    grid.NextRow();
    maker_ = builder->AddMenuButton(Caption(L"Write to the Founder"), kMakerScreen);
    grid.SetRowGapSmall();
    grid.NextRow();
    builder->AddBoundCheckBox(Caption(L"Treat My New Communications as Public"), "Stng/Support/Community/Send");
    grid.NextRow();
    builder->AddBoundCheckBox(Caption(L"I want to receive Public Communications"), "Stng/Support/Community/Receive");
  }
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
}

CKP4SupportScreen::~CKP4SupportScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4SupportScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseScreenWithModel::DoInitialize(std::move(dto));
  mediator_.SetScreen(this);
  mediator_.Refresh();
}

void CKP4SupportScreen::DoAnimate(const eC_Value&) {
  // The model's event thread may hold its lock for a while: the tick never waits for it.
  const bool locked = GetModel().TryLock();
  // The trace line keeps the spelling that existing log filters search for.
  Util::Log("CKP4SuportScreen::DoAnimate", true, Util::LogDefault);
  if (!locked) ++busyTicks_;
  mediator_.Refresh();
  if (locked) GetModel().Unlock();
}

void CKP4SupportScreen::Mediator::Refresh() {
  if (!screen_) return;
  const HelpScreens::SupportTexts texts =
      HelpScreens::MakeSupportTexts(ReadCounters(), [](const wchar_t* text) { return SupportText(text); });
  screen_->connection_->SetTextAndHint(eC_String(texts.connection), eC_String());
  Show(screen_->update_, texts.update);
  if (OwnBoard()) {
    Show(screen_->technical_, texts.technical);
    Show(screen_->maker_, texts.maker);
  }
}

bool SupportScreenRegistered() { return registered; }
