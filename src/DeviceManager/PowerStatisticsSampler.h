#pragma once
// Fills the power statistics history of the running program: a reading of the power and
// temperature quantities once a period (a second in the program), and every `samplesPerRecord`
// readings one record of the window's instant (the last reading), minimum, maximum and average
// value per quantity; a quantity without any finite reading in the window stays NaN. The first
// record comes with the first reading, so the statistics screen has a current value at once.
// The program starts the sampler before the boards work, so that record lacks their figures:
// until the first window is full, a reading that brings a quantity the newest record lacks adds
// a record at once and the window starts anew from it.
// Runs on a thread of its own (the power board's answers may take their time-out); Stop wakes and
// joins it.

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "DeviceManager/CPowerStatistics.h"

class WQKP4DeviceManager;

using PowerQuantities = std::array<double, PowerStatRecord::kQuantities>;

class PowerStatisticsSampler {
 public:
  using Reader = std::function<PowerQuantities()>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr int kSamplesPerRecord = 60;

  PowerStatisticsSampler(CPowerStatistics& history, Reader reader, int samplesPerRecord = kSamplesPerRecord,
                         Clock clock = &std::chrono::system_clock::now);
  ~PowerStatisticsSampler();
  PowerStatisticsSampler(const PowerStatisticsSampler&) = delete;
  PowerStatisticsSampler& operator=(const PowerStatisticsSampler&) = delete;

  // One reading into the window; adds the record when the window is full (or, before the first
  // full window, when the reading brings a quantity the newest record lacks).
  void Sample();
  // Quantities read once for every `everyRecords`-th record only (the first record, the sixth, ...),
  // at the window's first reading: the slower boards' temperatures. None by default.
  void SetSlowReader(Reader reader, int everyRecords);

  void Start(std::chrono::milliseconds period);
  void Stop();

 private:
  void AddRecord();

  CPowerStatistics& history_;
  Reader reader_;
  int samplesPerRecord_;
  Clock clock_;
  PowerQuantities last_{};
  PowerQuantities min_{}, max_{}, sum_{};
  std::array<int, PowerStatRecord::kQuantities> count_{};
  int samples_ = 0;
  Reader slowReader_;
  int slowEvery_ = 1;
  long records_ = 0;
  bool firstRecordDone_ = false;
  bool firstWindowDone_ = false;
  // The quantities the newest record has a value of.
  std::array<bool, PowerStatRecord::kQuantities> recorded_{};

  std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread worker_;
};

// The quantities the device manager's devices give now (NaN where none does): the battery
// temperatures (analogue channels 6 and 7, tenths of a degree) and the external input (channel
// 10, hundredths of a volt) of a connected power board, else the external supply the dummy board
// stands on; the GNSS board's temperature while the board is connected.
PowerQuantities ReadPowerQuantities(WQKP4DeviceManager& devices);
// The two temperatures the statistics take every fifth record, each while its battery-test choice
// is on: the communication board's (the number its temperature text begins with) and the
// Windows CE board's (where the device manager has such a board).
PowerQuantities ReadSlowPowerQuantities(WQKP4DeviceManager& devices);
constexpr int kSlowPowerQuantitiesEveryRecords = 5;
