#pragma once
// Screen 408 "TestRunnerScreen", a developer's screen for the remote-control connection: it
// sends the "Outcome Message" text to the remote automation service, shows the last message
// received from it, uploads the program trace to the loopback file-transfer test service and
// downloads a file from it into "http_get.bin" of the data folder.
//
// Everything runs on the GUI thread: a transfer holds it until it ends (at most the trial's
// time-out). The files lie in the data folder.

#include <functional>
#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;

class TestRunnerScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 408;
  static constexpr int kSendStateCheckMs = 1000;

  // How "Send" reaches the remote automation service. By default (and after an empty channel is
  // set) the program's remote-control host, looked up at each use; while no host has an open
  // connection "Send" stays greyed out.
  struct MessageChannel {
    std::function<bool()> isActive;
    std::function<bool(const std::string& utf8)> send;
  };
  static void SetMessageChannel(MessageChannel channel);
  static MessageChannel GetMessageChannel();
  // The loopback port of the file-transfer service (8888 unless a test changes it).
  static void SetTransferPort(int port);

  explicit TestRunnerScreen(const ScreenCreateArgs& args);
  ~TestRunnerScreen() override;

  void OnSendFile();
  void OnGetFile();

  CKP4ButtonControl* GetSendButton() const { return send_; }
  CKP4ButtonControl* GetSendFileButton() const { return sendFile_; }
  CKP4ButtonControl* GetGetFileButton() const { return getFile_; }

 private:
  void DoAnimate(const eC_Value& tickFactor) override;

  CKP4ButtonControl* send_ = nullptr;
  CKP4ButtonControl* sendFile_ = nullptr;
  CKP4ButtonControl* getFile_ = nullptr;
};
