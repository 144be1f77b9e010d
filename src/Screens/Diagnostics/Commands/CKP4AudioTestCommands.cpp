#include "Screens/Diagnostics/Commands/CKP4AudioTestCommands.h"

#include <mutex>

#include "Commands/CommandWithHandler.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Diagnostics/Helpers/CKP4AudioManager.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

namespace Diagnostics {
namespace Commands {
namespace AudioTest {

// The playback of a recording: a failure of it is dropped, the operator judges what is heard.
void PlayDropping(const std::wstring& fileName) {
  try {
    CKP4AudioManager::PlayFile(fileName);
  } catch (...) {
  }
}

struct RecordingRun : IRunnable {
  std::wstring fileName;
  int milliseconds = 0;
  std::mutex lock;
  bool recorded = true;
  bool countdownOver = true;

  void Begin() {
    std::lock_guard<std::mutex> guard(lock);
    recorded = false;
    countdownOver = false;
  }
  // Plays when the other half is over already: exactly one playback per run.
  void OnRecorded() {
    {
      std::lock_guard<std::mutex> guard(lock);
      recorded = true;
      if (!countdownOver) return;
    }
    const std::wstring name = fileName;
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new ::Commands::CommandWithHandler([name] { PlayDropping(name); })));
  }
  void OnCountdownOver() {
    {
      std::lock_guard<std::mutex> guard(lock);
      countdownOver = true;
      if (!recorded) return;
    }
    PlayDropping(fileName);
  }
  void Run() override {
    try {
      CKP4AudioManager::RecordToFile(CKP4AudioManager::SoundPath(fileName), milliseconds);
    } catch (...) {
      // A failed recording leaves only its debugger texts; the operator judges what is heard.
    }
    OnRecorded();
  }
};

void CKP4PlayMusicCommand::Do() { CKP4AudioManager::PlayFile(kMusicFile); }

CKP4RecordCommand::CKP4RecordCommand(CKP4BaseScreen* screen, const char* threadName, std::wstring fileName,
                                     int countdownSeconds)
    : CKP4TestCommandBase(screen), run_(std::make_shared<RecordingRun>()) {
  run_->fileName = std::move(fileName);
  run_->milliseconds = countdownSeconds * 1000 + kRecordingExtraMs;
  thread_ = std::make_unique<Util::Thread>(threadName, run_);
}

CKP4RecordCommand::~CKP4RecordCommand() {
  // The capture looks at no stop request: leaving the screen waits for the recording.
  thread_->RequestStop();
  thread_->Join(-1);
}

void CKP4RecordCommand::Do() {
  // A Start while the last recording is still captured starts no second one.
  if (thread_->IsRunning()) return;
  run_->Begin();
  thread_->Start();
}

bool CKP4RecordCommand::IsRecording() const { return thread_->IsRunning(); }

CKP4RecordingFinishedCommand::CKP4RecordingFinishedCommand(CKP4BaseScreen* screen, std::shared_ptr<RecordingRun> run)
    : CKP4TimerTickCommand(screen), run_(std::move(run)) {}

void CKP4RecordingFinishedCommand::Do() { run_->OnCountdownOver(); }

CKP4PlayRecordingCommand::CKP4PlayRecordingCommand(CKP4BaseScreen* screen, std::wstring fileName)
    : CKP4TestCommandBase(screen), fileName_(std::move(fileName)) {}

void CKP4PlayRecordingCommand::Do() { PlayDropping(fileName_); }

}  // namespace AudioTest
}  // namespace Commands
}  // namespace Diagnostics
