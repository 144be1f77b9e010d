#pragma once
// Where the processor-usage table reads the processor time of every thread of the machine.

#include <cstdint>
#include <vector>

struct ThreadTimesSample {
  std::int32_t processId = 0;
  std::int32_t threadId = 0;
  std::int64_t kernelTime = 0;  // 100 ns units
  std::int64_t userTime = 0;    // 100 ns units
};

class IThreadTimesSource {
 public:
  virtual ~IThreadTimesSource() = default;
  // Replaces `samples` with one record per thread whose times could be read; false when the
  // thread list itself cannot be read.
  virtual bool Sample(std::vector<ThreadTimesSample>& samples) = 0;
};

// Reads /proc/<pid>/task/<tid>/stat of every process.
class ProcThreadTimesSource : public IThreadTimesSource {
 public:
  bool Sample(std::vector<ThreadTimesSample>& samples) override;
};
