#include "Screens/Diagnostics/Screens/CKP4AudioTestScreens.h"

#include "Core/Ports/ReceiverPortHost.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Diagnostics/Commands/CKP4AudioTestCommands.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace Screens {
namespace {

using namespace Commands::AudioTest;

constexpr int kCountdownSeconds = 5;
const char* const kWhenReady = "Press Start when ready.";

class CKP4SilentTickCommand : public CKP4TimerTickCommand {
 public:
  using CKP4TimerTickCommand::CKP4TimerTickCommand;
  void Do() override {}
};

std::unique_ptr<CKP4TestScreenTemplate> MusicTemplate(CKP4LocalTestScreenBase* screen, const char* instruction,
                                                      int back, int next) {
  return std::make_unique<CKP4TestScreenTemplate>(
      CKP4LocalTestsModel::GetInstance().GetModel(screen->GetScreenId()), instruction, kWhenReady,
      CGUICommandPtr(new CKP4PlayMusicCommand(screen)), CGUICommandPtr(new CKP4TestCommandOKBase(screen)),
      CGUICommandPtr(new CKP4TestCommandNotOKBase(screen)), CGUICommandPtr(), back, next);
}

std::unique_ptr<CKP4TestScreenTemplate> RecordingTemplate(CKP4LocalTestScreenBase* screen, const char* instruction,
                                                          const char* threadName, const wchar_t* file, int back,
                                                          int next) {
  auto* record = new CKP4RecordCommand(screen, threadName, file, kCountdownSeconds);
  const CGUICommandPtr start(record);
  return std::make_unique<CKP4TestScreenTemplate>(
      CKP4LocalTestsModel::GetInstance().GetModel(screen->GetScreenId()), instruction, kWhenReady, start,
      CGUICommandPtr(new CKP4TestCommandOKBase(screen)), CGUICommandPtr(new CKP4TestCommandNotOKBase(screen)),
      CGUICommandPtr(new CKP4PlayRecordingCommand(screen, file)), new CKP4SilentTickCommand(screen),
      new CKP4SilentTickCommand(screen), new CKP4RecordingFinishedCommand(screen, record->GetRun()), kCountdownSeconds,
      back, next);
}

const bool registered[] = {
    RegisterScreen(CKP4SpeakerTestScreen::kScreenId, L"Speaker Test", &CreateScreen<CKP4SpeakerTestScreen>, 8, 1),
    RegisterScreen(CKP4MicrophoneTestScreen::kScreenId, L"Microphone Test", &CreateScreen<CKP4MicrophoneTestScreen>, 8, 1),
    RegisterScreen(CKP4HeadsetSPTestScreen::kScreenId, L"Headset SP Test", &CreateScreen<CKP4HeadsetSPTestScreen>, 8, 1),
    RegisterScreen(CKP4HeadsetMicrophoneTestScreen::kScreenId, L"Headset Mic. Test",
                   &CreateScreen<CKP4HeadsetMicrophoneTestScreen>, 8, 1),
};

}  // namespace

CKP4SpeakerTestScreen::CKP4SpeakerTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  SetTemplate(MusicTemplate(this, "Click \"Start\" and validate that you hear the music.", 0, 79));
}

CKP4HeadsetSPTestScreen::CKP4HeadsetSPTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  SetTemplate(MusicTemplate(this, "Click \"Start\" and validate that you hear music from headset.", 79, 73));
}

CKP4MicrophoneTestScreen::CKP4MicrophoneTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  SetTemplate(RecordingTemplate(this,
                                "Click \"Start\", speak for 5 seconds and validate that you hear your recording.",
                                "RecorderThread", kRecordingFile, 80, 74));
}

CKP4HeadsetMicrophoneTestScreen::CKP4HeadsetMicrophoneTestScreen(const ScreenCreateArgs& args)
    : CKP4LocalTestScreenBase(args) {
  Core::IReceiverPortHost* host = Core::GetReceiverPortHost();
  const int next = host && host->GetControllingMode() == 1 ? 77 : 75;
  SetTemplate(RecordingTemplate(
      this, "Connect the headset, click \"Start\", speak for 5 seconds and validate that you hear your recording.",
      "HeadsetRecorderThread", kRecordingFile, 74, next));
}

}  // namespace Screens
}  // namespace Diagnostics
