#pragma once
// Processor usage of every thread of the machine between the latest two samples, for the system
// screens. Threads of this process are listed by their registered names; other processes are
// summed per process, and processes under 1 percent together as "~Other processes".

#include "Utils/Diagnostics/ThreadTimesSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class IdleThread;

class CpuUsageTable {
 public:
  struct Record {
    std::int32_t processId = 0;
    std::int32_t threadId = 0;
    std::int64_t kernelTime = 0;
    std::int64_t userTime = 0;
    std::int64_t sampleTime = 0;
    std::int64_t kernelDelta = 0;
    std::int64_t userDelta = 0;
    std::int64_t timeDelta = 0;
  };

  using NameLookup = std::function<std::string(std::int32_t threadId)>;
  using Clock = std::function<std::int64_t()>;

  // Defaults: the /proc source, the performance counter and this process's id.
  explicit CpuUsageTable(NameLookup names, std::unique_ptr<IThreadTimesSource> source = nullptr,
                         Clock clock = nullptr, std::int32_t ownProcessId = 0);
  ~CpuUsageTable();
  CpuUsageTable(const CpuUsageTable&) = delete;
  CpuUsageTable& operator=(const CpuUsageTable&) = delete;

  void Update();
  void GetUsage(std::map<std::string, double>& usage) const;
  static double GetUsagePercent(const Record& record);

  std::int64_t GetLastUpdateTime() const;
  std::int64_t GetUpdateInterval() const;

  IdleThread& GetIdleThread();

 private:
  std::string OwnThreadLabel(std::int32_t threadId) const;

  mutable std::mutex lock_;
  std::map<std::int32_t, Record> records_;
  std::int32_t ownProcessId_;
  std::unique_ptr<IdleThread> idleThread_;
  std::int64_t lastUpdateTime_ = 0;
  std::int64_t updateInterval_ = 0;
  NameLookup names_;
  std::unique_ptr<IThreadTimesSource> source_;
  Clock clock_;
};
