#include "Survey/SurveySoundTable.h"

#include <cstdio>
#include <cwchar>

#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Utils/Paths/FolderRoots.h"

namespace SURVEY {
namespace {

bool IsStakeOutType(int type) { return type >= 7 && type <= 9; }

}  // namespace

SurveySoundTable::SurveySoundTable(std::wstring programFolder) {
  if (programFolder.empty()) programFolder = Util::GetFolderRoot(Util::FolderRoot::Program);
  const std::wstring sounds = programFolder + L"/Sounds/";
  for (int n = 1; n <= 19; ++n) {
    wchar_t name[16];
    std::swprintf(name, 16, L"tone%02d.wav", n);
    tones_[static_cast<std::size_t>(n - 1)] = sounds + name;
  }
  tiltOut_ = sounds + L"bulleye_out.wav";
  linkOk_ = sounds + L"radiolink_ok.wav";
}

std::wstring SurveySoundTable::ToneOf(const std::string& settingKey) const {
  // A stake-out that has not started follows the position without announcing it.
  if (IsStakeOutType(GetCurrentSurveyActionType()) && !IsSurveyStarted()) return {};
  const std::wstring text = SettingText(settingKey);
  wchar_t* end = nullptr;
  const long n = std::wcstol(text.c_str(), &end, 10);
  if (text.empty() || end == text.c_str() || *end != L'\0' || n < 1 || n > 19) return {};
  return tones_[static_cast<std::size_t>(n - 1)];
}

void SurveySoundTable::PlayPositionSound(int kind) {
  static const char* const kKeys[] = {"Stng/Common/PositionCom/Standalone", "Stng/Common/PositionCom/DGPS",
                                      "Stng/Common/PositionCom/RTKFloat", "Stng/Common/PositionCom/RTKFixed"};
  std::wstring sound;
  if (GetCurrentSurveyActionType() == 10) sound = ToneOf("Stng/Common/PositionCom/Transmit");
  if (sound.empty() && kind >= 1 && kind <= 4) sound = ToneOf(kKeys[kind - 1]);
  if (!sound.empty()) Play(sound);
}

void SurveySoundTable::PlayTiltOutSound() { Play(tiltOut_); }

void SurveySoundTable::PlayLinkOkSound() { Play(linkOk_); }

void SurveySoundTable::Play(const std::wstring& path) {
  if (IDeviceFacade* device = GetSurveyEnvironment().device) device->PlaySound(path);
}

}  // namespace SURVEY
