#pragma once
// Spoken stake-out guidance for one marker: at most one sound every 2 s (none in the first 2 s
// after creation), "here" once when the marker comes inside the view, otherwise the direction
// of the pinned marker in four fixed sectors. Only while "Stng/Temporary/AudioNavigation/On" is
// on.

#include <cstdint>
#include <functional>
#include <string>

namespace ActionScreen {

class NavigationAnnouncer {
 public:
  using Clock = std::function<std::uint32_t()>;
  static constexpr std::uint32_t kIntervalMs = 2000;

  // The default clock is the steady clock in milliseconds.
  explicit NavigationAnnouncer(Clock clock = {});
  // (x, y): the marker's map-area pixels.
  void Announce(bool pinned, double x, double y);

  // Where the sounds go: the device manager's audio unless a test puts its own; the path is the
  // full one under the program folder. Null restores the default.
  using Player = std::function<void(const std::wstring& path)>;
  static void SetPlayer(Player player);
  // The full path of "Sounds/<name>.wav" under the program folder.
  static std::wstring SoundPath(const std::wstring& name);

 private:
  Clock clock_;
  bool herePlayed_ = false;
  std::uint32_t last_;
};

// Plays the named navigation sound through the device's audio (a missing file is the audio
// device's to handle).
void PlayNavigationSound(const std::wstring& name);

}  // namespace ActionScreen
