#pragma once
// 363 "FTP Server Settings", reached from the analyzer's settings: where the light pusher uploads
// the spectrum files. The password button shows a fixed mask, never the value nor its length; the
// keyboard edits it as a secret setting.

#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ValueButtonControl;

class CKP4SpectrumUploadToFTPServerSettings : public CKP4BaseScreen {
 public:
  explicit CKP4SpectrumUploadToFTPServerSettings(const ScreenCreateArgs& args);

  // "" for no password, else the same mask whatever the value.
  static std::wstring MaskedPassword(const std::wstring& value);
  std::wstring GetShownPassword() const;

 private:
  void OnActivate() override;
  void ShowPassword();

  CKP4ValueButtonControl* password_ = nullptr;
};
