#pragma once
// The survey's sounds: a tone per solution kind of an accepted epoch (chosen in the position
// sound settings), the tilt-out sound of a rejected epoch and the link sound at the end of a
// survey driver run. Playing hands the file to the device's audio sink, which never blocks; the
// table is built once and only read afterwards, so the receiver data thread may play.

#include <array>
#include <string>

namespace SURVEY {

class SurveySoundTable {
 public:
  // Paths under programFolder + "/Sounds"; the program folder of the folder roots when empty.
  explicit SurveySoundTable(std::wstring programFolder = {});

  void PlayPositionSound(int kind);
  void PlayTiltOutSound();
  void PlayLinkOkSound();
  // The tone of a sound setting's text (1-19), or empty.
  std::wstring ToneOf(const std::string& settingKey) const;
  const std::wstring& Tone(int n) const { return tones_.at(static_cast<std::size_t>(n - 1)); }

 private:
  void Play(const std::wstring& path);

  std::array<std::wstring, 19> tones_;
  std::wstring tiltOut_;
  std::wstring linkOk_;
};

}  // namespace SURVEY
