#pragma once
// The voice screens' start/stop command: starts a recording of at most ten minutes into a new
// file of the dated media sub-folder on the chosen storage (internal memory first, else the
// card; with both, a copy goes to the card when the recording is stopped while both still pass
// their checks), or stops the running one. A medium that is missing or has less than 1 MiB free
// is skipped, and at a start the reason shown. Stop always stops; before the copy it waits until
// the recorder has written the file, and a copy that could not be made is reported.

#include <cstdint>
#include <functional>
#include <string>

#include "Commands/BasicCommand.h"

class SoundIn;

namespace Commands {

class CommandMicrophone : public BasicCommand {
 public:
  static constexpr int kMaxDurationMs = 600000;
  static constexpr std::int64_t kMinimumFreeBytes = 1048576;

  // "Start Recording" while idle, "Stop" while recording.
  Localization::TranslatedText GetCaption() override;
  void Execute() override;

  // The recording in progress and its copy on the card (empty when none), shared by every
  // instance: a recording outlives the screen that started it.
  static const std::wstring& GetRecordingPath();
  static const std::wstring& GetCopyPath();

 private:
  void Start(SoundIn& input, bool internal, bool card);
  // `bothKept`: the internal memory and the card passed their checks at this press.
  void Stop(SoundIn& input, bool bothKept);
};

// The recorder the voice screens drive: the one set here, else the device manager's; null
// without either.
SoundIn* GetVoiceInput();
// Not owned; null goes back to the device manager's.
void SetVoiceInput(SoundIn* input);

}  // namespace Commands
