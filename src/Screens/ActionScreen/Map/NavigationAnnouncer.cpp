#include "Screens/ActionScreen/Map/NavigationAnnouncer.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Screens/ActionScreen/Map/MapGeometry.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

// Read at every announcement, so a sector changed on the "Audio Guidance" screen counts at once.
NavigationSectors SectorsFromSettings() {
  const auto angle = [](const char* key) {
    return Settings::GetValueDoubleById(std::string("Stng/Temporary/AudioNavigation/") + key);
  };
  NavigationSectors sectors;
  sectors.forwardMin = angle("Forward_A1");
  sectors.forwardMax = angle("Forward_A2");
  sectors.rightMin = angle("Right_A1");
  sectors.rightMax = angle("Right_A2");
  sectors.backMin = angle("Back_A1");
  sectors.backMax = angle("Back_A2");
  sectors.leftMin = angle("Left_A1");
  sectors.leftMax = angle("Left_A2");
  return sectors;
}

std::uint32_t SteadyTickMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

NavigationAnnouncer::Player& InstalledPlayer() {
  static NavigationAnnouncer::Player player;
  return player;
}

void PlayThroughDevice(const std::wstring& path) {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  IAudioPlayback* audio = manager != nullptr ? manager->GetAudio() : nullptr;
  if (audio != nullptr) audio->PlayFile(path);
}

}  // namespace

NavigationAnnouncer::NavigationAnnouncer(Clock clock) : clock_(clock ? std::move(clock) : Clock(&SteadyTickMs)) {
  last_ = clock_();
}

void NavigationAnnouncer::SetPlayer(Player player) { InstalledPlayer() = std::move(player); }

std::wstring NavigationAnnouncer::SoundPath(const std::wstring& name) {
  const std::filesystem::path path = std::filesystem::path(Util::GetProgramDirectory()) / "Sounds" / (name + L".wav");
  return path.wstring();
}

void NavigationAnnouncer::Announce(bool pinned, double x, double y) {
  if (!Settings::GetValueBoolById("Stng/Temporary/AudioNavigation/On")) return;
  const std::uint32_t now = clock_();
  if (static_cast<std::uint32_t>(now - last_) < kIntervalMs) return;
  last_ = now;
  if (!pinned) {
    if (!herePlayed_) PlayNavigationSound(L"Navigation_Here");
    herePlayed_ = true;
    return;
  }
  herePlayed_ = false;
  if (const std::optional<std::wstring> sound = NavigationSoundForAngle(AnnouncementAngle(x, y), SectorsFromSettings()))
    PlayNavigationSound(*sound);
}

void PlayNavigationSound(const std::wstring& name) {
  const std::wstring path = NavigationAnnouncer::SoundPath(name);
  if (InstalledPlayer()) {
    InstalledPlayer()(path);
  } else {
    PlayThroughDevice(path);
  }
}

}  // namespace ActionScreen
