/*
 * Lays out the whole screen in the constructor: the retry button first, then rows that pair a
 * download source with a swap device, and last the button to the component choice. Captions share
 * one translation context and settings one root path.
 */
#include "Screens/UpdateScreens/CKP4ConfigureUpdateScreen.h"

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/UpdateScreens/UpdateScreenIds.h"
#include "Screens/UpdateScreens/UpdateScreenTexts.h"

namespace {

constexpr wchar_t kContext[] = L"Update Settings";
constexpr char kRoot[] = "Stng/Support/UpdateFirmware/";

Localization::TranslatedText Caption(const wchar_t* text) { return UpdateScreenTexts::Caption(text, kContext); }

// The root ends in a slash, so names come without a leading one: "LocalStorage/SD" gives
// "Stng/Support/UpdateFirmware/LocalStorage/SD".
std::string Setting(const char* name) { return std::string(kRoot) + name; }

}  // namespace

CKP4ConfigureUpdateScreen::CKP4ConfigureUpdateScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  // Opened once, ahead of both radio buttons, because they are added in different rows with a
  // check box between them.
  builder->BeginRadioGroup();

  grid.SetRowGapSmall();
  grid.SetRowAlignment(2);
  retry_ = builder->AddValueButtonWithTemplate(UpdateScreenTexts::CaptionWithHint(L"Retry Attempts:", kContext),
                                               Setting("RetryDownload"), 0, nullptr);

  grid.NextRow();
  grid.SetRowGap(0.0f);
  builder->AddLabel(Caption(L"download from:"));
  builder->AddLabel(Caption(L"swap device:"));

  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  internet_ = builder->AddBoundIconCheckbox(Caption(L"Internet"), Setting("Internet"));
  // Both arguments are the same image, so the picture does not change with the box's state.
  internet_->SetIcons(kInternetImage, kInternetImage);
  sdSwap_ = builder->AddRadioButton(Caption(L"SD Card"), Setting("LocalStorage/SD"));

  grid.NextRow();
  grid.SetRowAlignment(2);
  grid.SetRowGapNormal();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // Shares its caption with the radio button above but not its setting: this one is a download
  // source, that one a swap device.
  sdCard_ = builder->AddBoundIconCheckbox(Caption(L"SD Card"), Setting("ExternalFileSystem"));
  sdCard_->SetIcons(kSdCardImage, kSdCardImage);
  nandSwap_ = builder->AddRadioButton(Caption(L"NAND Flash"), Setting("LocalStorage/NAND"));

  grid.NextRow();
  grid.SetRowAlignment(1);
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddMenuButton(Caption(L"Select Software"), UpdateScreenIds::kApplicationChoosing);
  grid.Arrange();
}
