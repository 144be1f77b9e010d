/*
 * Splits running time into alive and failed seconds: whichever mark comes next decides where the
 * interval since the stamp goes. Marks, resets, reloads and restamps change a counter under lock_
 * and mirror it into the system state before letting go. Settings are touched only when storing or
 * reloading. A reload also brings back the saved stamp, so RestampAll has to run before the next
 * mark, which would otherwise add the difference of two clocks.
 */
#include "DeviceManager/UsageCounters.h"

#include <climits>

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include "DeviceManager/SystemState.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"

const char* const UsageCounters::kNames[kCount] = {"Total", "Last", "GNSS", "Comm", "WinCE"};

namespace {

bool Valid(int index) { return index >= 0 && index < UsageCounters::kCount; }

// The stored text as a whole int (sign and digits); -1 for any text that is not one, so a damaged
// setting shows as such instead of passing for a counter that never ran.
std::int64_t ReadSeconds(const std::string& id) {
  int value = -1;
  // The whole text has to convert, so "12.5" gives -1 and not 12.
  if (!boost::conversion::try_lexical_convert(Util::WideToUtf8(Settings::GetObjectById(id)->GetValue()), value))
    return -1;
  return value;
}

}  // namespace

UsageCounters::UsageCounters(SystemState* state, Clock nowSeconds) : state_(state), now_(std::move(nowSeconds)) {
  // Read once, so that all counters begin at the same second.
  const std::int64_t now = Now();
  for (auto& counter : counters_) counter.start = now;
}

std::int64_t UsageCounters::Now() const {
  return now_ ? now_() : Util::GetPerformanceTimeMs() / 1000;
}

std::string UsageCounters::SettingId(int index, const char* value) {
  return std::string("Stng/Counters/") + kNames[index] + "/" + value;
}

// Called with lock_ held, so the mirrored triples arrive in the order in which the counters
// changed.
void UsageCounters::Publish(int index, const UsageCounter& counter) {
  if (!state_) return;
  // Three ids in a row per counter: index 2 gives 31 + 6 = 37 for the stamp, 38 for alive and 39
  // for failed.
  const int id = kFirstStateId + 3 * index;
  // The table holds ints; a reloaded -1 (no number stored) is mirrored as it is.
  auto clamp = [](std::int64_t v) {
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(v, INT_MIN), INT_MAX));
  };
  state_->SetParameter(id, clamp(counter.start));
  state_->SetParameter(id + 1, clamp(counter.alive));
  state_->SetParameter(id + 2, clamp(counter.failed));
}

bool UsageCounters::MarkAlive(int index) {
  if (!Valid(index)) return false;
  std::lock_guard<std::mutex> guard(lock_);
  UsageCounter& counter = counters_[static_cast<std::size_t>(index)];
  const std::int64_t now = Now();
  // With stamp 100, alive 5 and now 130, alive becomes 35 and the stamp 130; without moving the
  // stamp the next mark would count these 30 seconds again.
  counter.alive += now - counter.start;
  counter.start = now;
  Publish(index, counter);
  return true;
}

bool UsageCounters::MarkFailed(int index) {
  if (!Valid(index)) return false;
  std::lock_guard<std::mutex> guard(lock_);
  UsageCounter& counter = counters_[static_cast<std::size_t>(index)];
  const std::int64_t now = Now();
  counter.failed += now - counter.start;
  counter.start = now;
  Publish(index, counter);
  return true;
}

UsageCounter UsageCounters::GetUsage(int index) {
  if (!Valid(index)) return {};
  std::lock_guard<std::mutex> guard(lock_);
  return counters_[static_cast<std::size_t>(index)];
}

bool UsageCounters::ResetUsage(int index) {
  if (!Valid(index)) return false;
  std::lock_guard<std::mutex> guard(lock_);
  UsageCounter& counter = counters_[static_cast<std::size_t>(index)];
  counter = UsageCounter{Now(), 0, 0};
  Publish(index, counter);
  return true;
}

void UsageCounters::Store() {
  std::array<UsageCounter, kCount> copy;
  {
    // The settings are written from a copy, so marks on other threads do not wait for them.
    std::lock_guard<std::mutex> guard(lock_);
    copy = counters_;
  }
  for (int i = 0; i < kCount; ++i) {
    const UsageCounter& counter = copy[static_cast<std::size_t>(i)];
    Settings::SetValueTextById(SettingId(i, "Start"), std::to_wstring(counter.start), 2);
    Settings::SetValueTextById(SettingId(i, "Alive"), std::to_wstring(counter.alive), 2);
    Settings::SetValueTextById(SettingId(i, "Failed"), std::to_wstring(counter.failed), 2);
  }
}

bool UsageCounters::Reload(int index) {
  if (!Valid(index)) return false;
  const UsageCounter read{ReadSeconds(SettingId(index, "Start")), ReadSeconds(SettingId(index, "Alive")),
                          ReadSeconds(SettingId(index, "Failed"))};
  std::lock_guard<std::mutex> guard(lock_);
  counters_[static_cast<std::size_t>(index)] = read;
  Publish(index, read);
  return true;
}

void UsageCounters::ReloadAll() {
  // No lock is taken here: Reload locks for itself, and the mutex is not recursive.
  for (int i = 0; i < kCount; ++i) Reload(i);
}

void UsageCounters::RestampAll() {
  std::lock_guard<std::mutex> guard(lock_);
  const std::int64_t now = Now();
  for (int i = 0; i < kCount; ++i) {
    // Alive and failed stay as they are; the time since the old stamp is counted in neither.
    counters_[static_cast<std::size_t>(i)].start = now;
    Publish(i, counters_[static_cast<std::size_t>(i)]);
  }
}
