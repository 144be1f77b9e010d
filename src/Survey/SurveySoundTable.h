#pragma once
// The survey's sounds: a tone per solution kind of an accepted epoch (chosen in the position
// sound settings), the tilt-out sound of a rejected epoch and the link sound at the end of a
// survey driver run. Playing hands the file to the device's audio sink, which never blocks; the
// table is built once and only read afterwards, so the receiver data thread may play.

#include <array>
#include <functional>
#include <string>

namespace SURVEY {

// Where the table reads its settings and the survey's state and where it plays; an empty
// source takes the survey environment's.
struct SoundSources {
  // A sound setting's value as an integer, the largest int for a text that is not exactly one
  // (as the settings' view cache reads it).
  std::function<int(const std::string& settingPath)> settingInt;
  std::function<int()> surveyActionType;
  std::function<bool()> surveyRunning;
  std::function<void(const std::wstring& path)> play;
};

class SurveySoundTable {
 public:
  static constexpr int kToneCount = 19;
  // The settings whose tone an accepted epoch plays: the four solution kinds', then Transmit's.
  static constexpr const char* kSoundSettings[] = {
      "Stng/Common/PositionCom/Standalone", "Stng/Common/PositionCom/DGPS", "Stng/Common/PositionCom/RTKFloat",
      "Stng/Common/PositionCom/RTKFixed", "Stng/Common/PositionCom/Transmit"};

  // Paths programFolder + "/Sounds/<name>", as the resource registration prepares them; the
  // program folder of the folder roots when empty.
  explicit SurveySoundTable(std::wstring programFolder = {}, SoundSources sources = {});

  void PlayPositionSound(int kind);
  void PlayTiltOutSound();
  void PlayLinkOkSound();
  // What PlayPositionSound plays for that solution kind now; empty for none.
  std::wstring PositionSound(int kind) const;
  // The tone of a sound setting's value (1-19), or empty.
  std::wstring ToneOf(const std::string& settingKey) const;
  const std::wstring& Tone(int n) const { return tones_.at(static_cast<std::size_t>(n - 1)); }
  const std::array<std::wstring, kToneCount>& Tones() const { return tones_; }

 private:
  void Play(const std::wstring& path) const;

  SoundSources sources_;
  std::array<std::wstring, kToneCount> tones_;
  std::wstring tiltOut_;
  std::wstring linkOk_;
};

}  // namespace SURVEY
