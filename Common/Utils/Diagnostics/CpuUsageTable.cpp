/*
 * Turns successive samples of thread processor times into usage percentages. Update takes a sample
 * from the source and stores, under the lock, how far each thread's times moved since its previous
 * sample; GetUsage later labels and sums those stored differences without sampling again. A thread
 * therefore needs two successful Update calls before its figure can differ from zero.
 */
#include "Utils/Diagnostics/CpuUsageTable.h"

#include "Utils/Formats/TextHelpers.h"
#include "Utils/Threads/IdleThread.h"
#include "Utils/Threads/ThreadId.h"
#include "Utils/Time/Clock.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr std::size_t kNameLength = 20;
constexpr double kListedShare = 1.0;

std::string Hex(std::int32_t value) { return "0x" + Util::ToUpperHex(static_cast<std::uint32_t>(value)); }

}  // namespace

CpuUsageTable::CpuUsageTable(NameLookup names, std::unique_ptr<IThreadTimesSource> source, Clock clock,
                             std::int32_t ownProcessId)
    : ownProcessId_(ownProcessId ? ownProcessId : Util::GetCurrentProcessId()),
      idleThread_(std::make_unique<IdleThread>()),
      names_(std::move(names)),
      source_(source ? std::move(source) : std::make_unique<ProcThreadTimesSource>()),
      clock_(clock ? std::move(clock) : Clock(&Util::GetPerformanceTimeMs)) {}

// Defined here because the header only declares IdleThread, and unique_ptr needs the complete type
// to delete it.
CpuUsageTable::~CpuUsageTable() = default;

void CpuUsageTable::Update() {
  std::vector<ThreadTimesSample> samples;
  // A failed or empty sample leaves records, time and interval untouched, so readers keep the last
  // good figures.
  if (!source_->Sample(samples) || samples.empty()) return;
  const std::int64_t now = clock_();
  std::lock_guard<std::mutex> guard(lock_);
  if (lastUpdateTime_ != 0) updateInterval_ = now - lastUpdateTime_;
  lastUpdateTime_ = now;
  std::set<std::int32_t> seen;
  for (const ThreadTimesSample& sample : samples) {
    seen.insert(sample.threadId);
    auto found = records_.find(sample.threadId);
    if (found == records_.end()) {
      // A new thread has nothing to compare with: its times become the baseline, and timeDelta 0
      // makes GetUsagePercent return 0.
      records_.emplace(sample.threadId, Record{sample.processId, sample.threadId, sample.kernelTime,
                                               sample.userTime, now, 0, 0, 0});
      continue;
    }
    Record& record = found->second;
    record.kernelDelta = sample.kernelTime - record.kernelTime;
    record.userDelta = sample.userTime - record.userTime;
    record.timeDelta = now - record.sampleTime;
    record.kernelTime = sample.kernelTime;
    record.userTime = sample.userTime;
    record.sampleTime = now;
  }
  for (auto it = records_.begin(); it != records_.end();) {
    it = seen.count(it->first) ? std::next(it) : records_.erase(it);
  }
}

// 2 500 000 units (250 ms) over 1000 ms give 2 500 000 / 100 000 = 25 percent of one processor.
// Rounds to one decimal: 12.34 becomes 12.3.
double CpuUsageTable::GetUsagePercent(const Record& record) {
  if (record.timeDelta == 0) return 0.0;
  // Processor time is counted in 100 ns units and the interval in milliseconds.
  const double share = static_cast<double>(record.kernelDelta + record.userDelta) /
                       (static_cast<double>(record.timeDelta) * 100.0);
  return std::floor(share * 10.0 + 0.5) * 0.1;
}

std::string CpuUsageTable::OwnThreadLabel(std::int32_t threadId) const {
  // GetUsage holds the lock during this call, so the lookup must not call a locking method of this
  // table.
  const std::string name = names_ ? names_(threadId) : std::string();
  if (name.empty()) return Hex(threadId);
  return name.substr(0, kNameLength) + " (" + Hex(threadId) + ")";
}

void CpuUsageTable::GetUsage(std::map<std::string, double>& usage) const {
  usage.clear();
  std::map<std::int32_t, double> processSums;
  std::lock_guard<std::mutex> guard(lock_);
  for (const auto& entry : records_) {
    const Record& record = entry.second;
    const double percent = GetUsagePercent(record);
    if (record.processId == ownProcessId_) {
      usage.emplace(OwnThreadLabel(record.threadId), percent);
      continue;
    }
    processSums[record.processId] += percent;
  }
  double rest = 0.0;
  for (const auto& process : processSums) {
    // The limit applies to the process sum: three threads at 0.4 percent make 1.2, and the process
    // gets its own entry.
    if (process.second >= kListedShare) {
      usage.emplace("~Proc_" + Hex(process.first), process.second);
    } else {
      rest += process.second;
    }
  }
  if (rest > 0.0) usage.emplace("~Other processes", rest);
}

std::int64_t CpuUsageTable::GetLastUpdateTime() const {
  std::lock_guard<std::mutex> guard(lock_);
  return lastUpdateTime_;
}

std::int64_t CpuUsageTable::GetUpdateInterval() const {
  std::lock_guard<std::mutex> guard(lock_);
  return updateInterval_;
}

IdleThread& CpuUsageTable::GetIdleThread() { return *idleThread_; }
