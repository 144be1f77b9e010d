#include "Screens/SpectrumScreens/CKP4SpectrumUploadToFTPServerSettings.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"

namespace {

constexpr const wchar_t* kContext = L"FTP Server Settings";
constexpr const char* kGroup = "Stng/Share/Spectrum/FTPServerSettings/";

std::string Id(const char* name) { return std::string(kGroup) + name; }

// With the hint the language file gives, which the bottom line shows for the focused control.
Localization::TranslatedText Caption(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(kContext));
}

}  // namespace

CKP4SpectrumUploadToFTPServerSettings::CKP4SpectrumUploadToFTPServerSettings(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddValueButton(Caption(L"Server IP"), Id("IPAddress"), 0);
  builder->AddValueButton(Caption(L"Username"), Id("Username"), 0);
  builder->GetGrid().NextRow();
  builder->AddValueButton(Caption(L"Port"), Id("TCPport"), 0);
  // Not bound: a bound value button would draw the value itself.
  auto* editor = new BindingCommand;
  editor->SetSettingId(Id("Password"));
  password_ = builder->AddValueTextButton(Caption(L"Password"), eC_String(), CGUICommandPtr(editor), nullptr);
  builder->GetGrid().NextRow();
  builder->AddValueButton(Caption(L"Folder"), Id("Folder"), 0);
  builder->AddBoundCheckBox(Caption(L"Delete File After Upload"), "Stng/Share/Spectrum/FileRotation");
  builder->GetGrid().Arrange();
  ShowPassword();
}

std::wstring CKP4SpectrumUploadToFTPServerSettings::MaskedPassword(const std::wstring& value) {
  return value.empty() ? std::wstring() : std::wstring(8, L'*');
}

std::wstring CKP4SpectrumUploadToFTPServerSettings::GetShownPassword() const {
  return password_ ? password_->GetValueText().ToWide() : std::wstring();
}

// The keyboard is a screen of its own: the new value is shown when this screen comes back.
void CKP4SpectrumUploadToFTPServerSettings::OnActivate() {
  CKP4BaseScreen::OnActivate();
  ShowPassword();
}

void CKP4SpectrumUploadToFTPServerSettings::ShowPassword() {
  if (!password_) return;
  password_->SetValueText(eC_String(MaskedPassword(Settings::GetValueTextById(Id("Password")))));
  password_->InvalidateArea();
}
