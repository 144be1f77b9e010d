/*
 * Turns a marker's position into a rate-limited sound: Announce checks the setting and the clock,
 * picks a sound name and passes it to PlayNavigationSound, which resolves the file path and hands
 * it to the installed player or, without one, to the device's audio. The player is shared by the
 * whole process, while the clock, the last tick and the "here" flag belong to each announcer.
 */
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
  // The unsigned difference stays right when the 32-bit tick wraps: last_ = 4294967000 and now =
  // 1704 give 2000, which is enough to go on.
  if (static_cast<std::uint32_t>(now - last_) < kIntervalMs) return;
  // The interval is used up even if no sound follows, as for a repeated "here".
  last_ = now;
  if (!pinned) {
    if (!herePlayed_) PlayNavigationSound(L"Navigation_Here");
    herePlayed_ = true;
    return;
  }
  herePlayed_ = false;
  if (const std::optional<std::wstring> sound = NavigationSoundForAngle(AnnouncementAngle(x, y)))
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
