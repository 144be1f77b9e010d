#pragma once
// The five usage counters "Total", "Last", "GNSS", "Comm" and "WinCE": each a time stamp, an alive
// time and a failed time in seconds of the program's monotonic clock. Marking a counter adds the
// time since its stamp to the alive or the failed time and moves the stamp to now. Each counter's
// three values are mirrored into the system state (ids 31-33, 34-36, 37-39, 40-42, 43-45) and
// stored into "Stng/Counters/<name>/Start", "/Alive" and "/Failed".

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

class SystemState;

struct UsageCounter {
  std::int64_t start = 0;
  std::int64_t alive = 0;
  std::int64_t failed = 0;
};

class UsageCounters {
 public:
  enum Index : int { Total = 0, Last = 1, Gnss = 2, Comm = 3, WinCE = 4 };
  static constexpr int kCount = 5;
  static constexpr int kFirstStateId = 31;
  static const char* const kNames[kCount];
  using Clock = std::function<std::int64_t()>;  // seconds

  // The state is not owned and may be null; an empty clock is the program's monotonic clock.
  explicit UsageCounters(SystemState* state = nullptr, Clock nowSeconds = {});

  // False for an index outside 0-4.
  bool MarkAlive(int index);
  bool MarkFailed(int index);
  UsageCounter GetUsage(int index);
  // Zero alive and failed time, stamp now.
  bool ResetUsage(int index);
  // Writes every counter into its settings (written at once, no mappers run).
  void Store();
  // Reads one counter back from its settings; a value that is not an integer reads as -1.
  bool Reload(int index);
  void ReloadAll();
  // Moves every stamp to now: a stamp of an earlier run counts on another clock.
  void RestampAll();
  static std::string SettingId(int index, const char* value);

 private:
  void Publish(int index, const UsageCounter& counter);
  std::int64_t Now() const;

  SystemState* state_;
  Clock now_;
  std::mutex lock_;
  std::array<UsageCounter, kCount> counters_{};
};
