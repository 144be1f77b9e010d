#include "Screens/Diagnostics/TestRunner/TestRunnerScreen.h"

#include <mutex>

#include "Commands/BasicCommand.h"
#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Core/Controllers/MainControllerServices.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Diagnostics/TestRunner/FileTransferTrial.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

const char* const kOutcomeMessage = "Stng/RemoteControl/Research/OutcomeMssage";
const char* const kIncomeMessage = "Stng/RemoteControl/Research/IncomeMessage";
const char* const kSessionId = "Stng/RemoteControl/Research/SessionID";
const char* const kFileId = "Stng/RemoteControl/Research/FileID";

std::mutex& ChannelLock() {
  static std::mutex lock;
  return lock;
}

// The program's remote-control host, looked up at each use: it comes and goes with the
// automation module.
TestRunnerScreen::MessageChannel HostChannel() {
  return {[] {
            Core::IRemoteControlHost* host = Core::GetRemoteControlHost();
            return host != nullptr && host->IsRemoteControlActive();
          },
          [](const std::string& utf8) {
            Core::IRemoteControlHost* host = Core::GetRemoteControlHost();
            return host != nullptr && host->SendRemoteMessage(utf8);
          }};
}

TestRunnerScreen::MessageChannel& Channel() {
  static TestRunnerScreen::MessageChannel channel = HostChannel();
  return channel;
}

std::atomic<int>& TransferPort() {
  static std::atomic<int> port{Diagnostics::TestRunner::FileTransferTrial::kDefaultPort};
  return port;
}

const Localization::ContextTexts Caption(L"TestRunnerScreen");

std::wstring Setting(const char* id) { return Settings::GetObjectById(id)->GetValue(); }

class SendMsgCommand : public Commands::BasicCommand {
 public:
  bool CanExecute() override {
    const TestRunnerScreen::MessageChannel channel = TestRunnerScreen::GetMessageChannel();
    return channel.isActive && channel.isActive();
  }
  void Execute() override {
    const TestRunnerScreen::MessageChannel channel = TestRunnerScreen::GetMessageChannel();
    if (channel.send) channel.send(Util::WideToUtf8(Setting(kOutcomeMessage)));
  }
};

const bool registered = RegisterScreen(TestRunnerScreen::kScreenId, L"TestRunnerScreen", &CreateScreen<TestRunnerScreen>, 8, 1);

}  // namespace

void TestRunnerScreen::SetMessageChannel(MessageChannel channel) {
  std::lock_guard<std::mutex> guard(ChannelLock());
  Channel() = channel.isActive || channel.send ? std::move(channel) : HostChannel();
}

TestRunnerScreen::MessageChannel TestRunnerScreen::GetMessageChannel() {
  std::lock_guard<std::mutex> guard(ChannelLock());
  return Channel();
}

void TestRunnerScreen::SetTransferPort(int port) { TransferPort() = port; }

TestRunnerScreen::TestRunnerScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  bottomLine.SetFirstOption(true);
  GridLayout& grid = builder->GetGrid();
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Caption(L"Outcome Message"), kOutcomeMessage, 0, nullptr);
  send_ = builder->AddCommandButton(Caption(L"Send"), CGUICommandPtr(new SendMsgCommand()));
  grid.NextRow();
  builder->AddBoundLabel(kIncomeMessage);
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Caption(L"Session ID"), kSessionId, 0, nullptr);
  sendFile_ = builder->AddCommandButton(Caption(L"Send file"),
                                        CGUICommandPtr(new Commands::CommandWithHandler([this] { OnSendFile(); })));
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Caption(L"File ID"), kFileId, 0, nullptr);
  getFile_ = builder->AddCommandButton(Caption(L"Get file"),
                                       CGUICommandPtr(new Commands::CommandWithHandler([this] { OnGetFile(); })));
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kSendStateCheckMs);
}

TestRunnerScreen::~TestRunnerScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void TestRunnerScreen::DoAnimate(const eC_Value&) {
  // The remote controller comes and goes without telling the screens: "Send" is greyed out
  // exactly while there is none.
  const MessageChannel channel = GetMessageChannel();
  const bool active = channel.isActive && channel.isActive();
  if (send_ && send_->IsGrayedOut() == active) send_->Refresh();
}

// The transfers run on the GUI thread and are bounded by the trial's time-out.
void TestRunnerScreen::OnSendFile() {
  const Diagnostics::TestRunner::FileTransferTrial trial(TransferPort());
  trial.Upload(trial.UploadUrl(Setting(kSessionId)), Util::GetDataDirectory() + L"/YQ_TRACE.txt");
}

void TestRunnerScreen::OnGetFile() {
  const Diagnostics::TestRunner::FileTransferTrial trial(TransferPort());
  trial.Download(trial.DownloadUrl(Setting(kSessionId), Setting(kFileId)), Util::GetDataDirectory() + L"/http_get.bin");
}

bool TestRunnerScreenRegistered() { return registered; }
