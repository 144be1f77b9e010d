#pragma once
// The commands of the four sound tests. The speaker tests play the music file; the microphone
// tests record 1.5 s more than their countdown on a thread of their own and play the recording
// back when both the countdown and this run's recording are over (whichever ends last asks for
// it), and again on "Repeat".

#include <memory>
#include <string>

#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

namespace Util {
class Thread;
}

namespace Diagnostics {
namespace Commands {
namespace AudioTest {

constexpr const wchar_t* kMusicFile = L"audio_test_two_channels.wav";
constexpr int kRecordingExtraMs = 1500;

class CKP4PlayMusicCommand : public CKP4TestCommandBase {
 public:
  using CKP4TestCommandBase::CKP4TestCommandBase;
  void Do() override;
};

// What a recording run and its countdown share.
struct RecordingRun;

class CKP4RecordCommand : public CKP4TestCommandBase {
 public:
  CKP4RecordCommand(CKP4BaseScreen* screen, const char* threadName, std::wstring fileName, int countdownSeconds);
  ~CKP4RecordCommand() override;
  void Do() override;
  bool IsRecording() const;
  const std::shared_ptr<RecordingRun>& GetRun() const { return run_; }

 private:
  std::shared_ptr<RecordingRun> run_;
  std::unique_ptr<Util::Thread> thread_;
};

// The countdown's end: plays this run's recording once it has been written.
class CKP4RecordingFinishedCommand : public CKP4TimerTickCommand {
 public:
  CKP4RecordingFinishedCommand(CKP4BaseScreen* screen, std::shared_ptr<RecordingRun> run);
  void Do() override;

 private:
  std::shared_ptr<RecordingRun> run_;
};

class CKP4PlayRecordingCommand : public CKP4TestCommandBase {
 public:
  CKP4PlayRecordingCommand(CKP4BaseScreen* screen, std::wstring fileName);
  void Do() override;

 private:
  std::wstring fileName_;
};

}  // namespace AudioTest
}  // namespace Commands
}  // namespace Diagnostics
