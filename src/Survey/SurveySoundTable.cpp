/*
 * Builds the full paths of the sound files once, then picks one by the current settings and survey
 * state at each request. The constructor fills each missing source, so later calls use the sources
 * without checking them. An empty path means silence for position sounds.
 */
#include "Survey/SurveySoundTable.h"

#include <cstdio>
#include <cwchar>
#include <utility>

#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Utils/Generic/WideToInt.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"

namespace SURVEY {
namespace {

bool IsStakeOutType(int type) { return type >= 7 && type <= 9; }

void PlayOnDevice(const std::wstring& path) {
  if (IDeviceFacade* device = GetSurveyEnvironment().device) device->PlaySound(path);
}

}  // namespace

// Sources are replaced one by one, so a caller may supply just one, such as play, and keep the
// defaults for the rest.
SurveySoundTable::SurveySoundTable(std::wstring programFolder, SoundSources sources) : sources_(std::move(sources)) {
  if (!sources_.settingInt)
    sources_.settingInt = [](const std::string& path) { return Util::WideToInt(SettingText(path)); };
  if (!sources_.surveyActionType) sources_.surveyActionType = [] { return GetCurrentSurveyActionType(); };
  if (!sources_.surveyRunning) sources_.surveyRunning = [] { return IsSurveyStarted(); };
  if (!sources_.play) sources_.play = &PlayOnDevice;
  if (programFolder.empty()) programFolder = Util::GetFolderRoot(Util::FolderRoot::Program);
  // Joined as the resource registration joins the sound paths it prepares at start-up, so both
  // name each file with the same text.
  const std::wstring sounds = Util::CombinePath(programFolder, L"Sounds");
  for (int n = 1; n <= kToneCount; ++n) {
    wchar_t name[16];
    std::swprintf(name, 16, L"tone%02d.wav", n);
    // File numbers start at 1 and array places at 0: tone07.wav is stored at index 6.
    tones_[static_cast<std::size_t>(n - 1)] = Util::CombinePath(sounds, name);
  }
  tiltOut_ = Util::CombinePath(sounds, L"bulleye_out.wav");
  linkOk_ = Util::CombinePath(sounds, L"radiolink_ok.wav");
}

std::wstring SurveySoundTable::ToneOf(const std::string& settingKey) const {
  // A stake-out that has not started follows the position without announcing it.
  if (IsStakeOutType(sources_.surveyActionType()) && !sources_.surveyRunning()) return {};
  const int n = sources_.settingInt(settingKey);
  // This also catches the largest int that stands for unreadable text, before n is used as an
  // index.
  if (n < 1 || n > kToneCount) return {};
  return tones_[static_cast<std::size_t>(n - 1)];
}

std::wstring SurveySoundTable::PositionSound(int kind) const {
  std::wstring sound;
  // Type 10 tries the Transmit tone first; if that is empty, the solution kind's own tone is used.
  if (sources_.surveyActionType() == 10) sound = ToneOf(kSoundSettings[4]);
  if (sound.empty() && kind >= 1 && kind <= 4) sound = ToneOf(kSoundSettings[kind - 1]);
  return sound;
}

void SurveySoundTable::PlayPositionSound(int kind) {
  const std::wstring sound = PositionSound(kind);
  if (!sound.empty()) Play(sound);
}

void SurveySoundTable::PlayTiltOutSound() { Play(tiltOut_); }

void SurveySoundTable::PlayLinkOkSound() { Play(linkOk_); }

void SurveySoundTable::Play(const std::wstring& path) const { sources_.play(path); }

}  // namespace SURVEY
