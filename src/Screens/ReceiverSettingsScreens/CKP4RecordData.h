#pragma once
// Screen 311 "Record Data": what the receiver records into the internal memory and the SD card
// (format, period through Record Period 312, file rotation), the satellite limit and the FTP
// upload switch. While uploads were on when the screen was built, the switch's caption shows the
// upload pipeline's state once a second. The SD card row exists only while the program drives
// the communication board itself (controlling mode 1); its rotation period is shown, not edited.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4CheckBoxControl;
class CKP4ValueButtonControl;

namespace YQService {
class FtpUploadQueue;
}

class CKP4RecordData : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 311;
  static constexpr unsigned kFtpRefreshMs = 1000;
  static constexpr const char* kFtpPusherId = "Stng/Gnss/RecordData/FTPPusher";

  explicit CKP4RecordData(const ScreenCreateArgs& args);
  ~CKP4RecordData() override;

  void DoAnimate(const eC_Value& tickFactor) override;

  CKP4CheckBoxControl* GetFtpCheckBox() const { return ftpUpload_; }
  CKP4ValueButtonControl* GetSdCardRotationButton() const { return sdRotation_; }

  // The pusher the caption follows: the application registry's, unless one is given (tests,
  // the gallery; null gives back the registry's).
  static void SetFtpStatusSource(YQService::FtpUploadQueue* queue);

 // One storage's row: its label, the value buttons' captions and settings.
  struct StorageRow {
    const wchar_t* label;
    const wchar_t* formatCaption;
    const wchar_t* periodCaption;
    const char* formatId;
    const char* periodId;
    const char* rotationId;
  };

 private:
  // The row's rotation-period button.
  CKP4ValueButtonControl* AddStorageRow(const StorageRow& row, float labelWidth, float cellWidth);

  CKP4CheckBoxControl* ftpUpload_ = nullptr;
  CKP4ValueButtonControl* sdRotation_ = nullptr;
  bool following_ = false;
};
