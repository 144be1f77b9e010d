#pragma once
// The four sound tests, each only a template on the test screen base: 80 "Speaker Test" and 74
// "Headset SP Test" play the music file; 79 "Microphone Test" and 73 "Headset Mic. Test"
// record the operator's voice during a 5 s countdown and play it back.

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

namespace Diagnostics {
namespace Screens {

class CKP4SpeakerTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 80;
  explicit CKP4SpeakerTestScreen(const ScreenCreateArgs& args);
};

class CKP4HeadsetSPTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 74;
  explicit CKP4HeadsetSPTestScreen(const ScreenCreateArgs& args);
};

class CKP4MicrophoneTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 79;
  static constexpr const wchar_t* kRecordingFile = L"mic_test.wav";
  explicit CKP4MicrophoneTestScreen(const ScreenCreateArgs& args);
};

class CKP4HeadsetMicrophoneTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 73;
  static constexpr const wchar_t* kRecordingFile = L"headset_mic_test.wav";
  explicit CKP4HeadsetMicrophoneTestScreen(const ScreenCreateArgs& args);
};

}  // namespace Screens
}  // namespace Diagnostics
