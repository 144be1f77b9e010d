/*
 * Turns periodic device readings into history records. The worker thread calls Sample, which
 * merges the fast and the slow reader, folds finite values into a minimum, maximum, sum and count
 * per quantity, and lets AddRecord close the window. The window's fields have no lock, so Sample
 * belongs to one thread at a time; lock_ guards just the stop flag. The two free functions at the
 * end supply readings from the devices and mark with NaN what could not be read.
 */
#include "DeviceManager/PowerStatisticsSampler.h"

#include <cmath>
#include <limits>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"

#include <cwchar>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Indices of a record, as the statistics screen names them.
constexpr std::size_t kBatteryTemperatureLeft = 4, kBatteryTemperatureRight = 5, kExternalVoltage = 7,
                      kGnssTemperature = 8, kComBoardTemperature = 10, kWinCeTemperature = 11;
constexpr std::size_t kBatteryTemperatureChannelA = 6, kBatteryTemperatureChannelB = 7, kExternalInputChannel = 10;

// The battery test's choices of what is read; a reading is taken unless its choice is off, so a
// program without the settings still records everything.
bool IsReadingChosen(const char* setting) { return !Settings::IsValueTextById(setting, L"off"); }

}  // namespace

PowerStatisticsSampler::PowerStatisticsSampler(CPowerStatistics& history, Reader reader, int samplesPerRecord,
                                               Clock clock)
    : history_(history), reader_(std::move(reader)), samplesPerRecord_(samplesPerRecord > 0 ? samplesPerRecord : 1),
      clock_(std::move(clock)) {
  last_.fill(kNaN);
}

PowerStatisticsSampler::~PowerStatisticsSampler() { Stop(); }

void PowerStatisticsSampler::Sample() {
  PowerQuantities reading;
  reading.fill(kNaN);
  if (reader_) reading = reader_();
  // The slow reader runs at a window's first sample. With slowEvery_ 5 that is while records_ is
  // 0, 5, 10 and so on.
  if (slowReader_ && samples_ == 0 && records_ % slowEvery_ == 0) {
    const PowerQuantities slow = slowReader_();
    // A slow NaN is skipped, so it cannot wipe out a value the fast reader gave for the same
    // quantity.
    for (std::size_t q = 0; q < slow.size(); ++q)
      if (std::isfinite(slow[q])) reading[q] = slow[q];
  }
  bool brought = false;
  for (std::size_t q = 0; q < reading.size(); ++q) {
    const double v = reading[q];
    // Stored even when it is NaN: the record's instant value then shows that the last reading
    // failed, while minimum, maximum and average still cover the earlier ones.
    last_[q] = v;
    if (!std::isfinite(v)) continue;
    if (!recorded_[q]) brought = true;
    // A count of 0 makes the first finite value seed both limits, which is why AddRecord need not
    // clear min_ and max_.
    if (count_[q] == 0 || v < min_[q]) min_[q] = v;
    if (count_[q] == 0 || v > max_[q]) max_[q] = v;
    sum_[q] += v;
    ++count_[q];
  }
  ++samples_;
  // With 60 samples per record, sample 1 makes a record by itself. If a board first answers at
  // sample 4, a second record closes over samples 2 to 4, and the next 60 samples can fill the
  // first whole window. After that only full windows make records.
  if (samples_ >= samplesPerRecord_) {
    firstWindowDone_ = true;
    AddRecord();
  } else if (!firstRecordDone_ || (brought && !firstWindowDone_)) {
    AddRecord();
  }
}

void PowerStatisticsSampler::AddRecord() {
  PowerStatRecord record;
  for (std::size_t q = 0; q < last_.size(); ++q) {
    recorded_[q] = count_[q] > 0;
    if (count_[q] == 0) continue;
    // The average divides by the finite readings, not by samples_: 20, NaN, 22 gives instant 22,
    // minimum 20, maximum 22 and average 21.
    record.values[q] = {std::isfinite(last_[q]) ? last_[q] : kNaN, min_[q], max_[q], sum_[q] / count_[q]};
  }
  record.time = clock_();
  history_.Add(record);
  ++records_;
  firstRecordDone_ = true;
  samples_ = 0;
  count_.fill(0);
  sum_.fill(0.0);
}

// To be set before Start, since the worker reads both fields without a lock. A count of 0 or less
// becomes 1, which also keeps the modulo in Sample valid.
void PowerStatisticsSampler::SetSlowReader(Reader reader, int everyRecords) {
  slowReader_ = std::move(reader);
  slowEvery_ = everyRecords > 0 ? everyRecords : 1;
}

void PowerStatisticsSampler::Start(std::chrono::milliseconds period) {
  // Ends a worker that is still running; assigning to a joinable std::thread would terminate the
  // program.
  Stop();
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = false;
  }
  worker_ = std::thread([this, period] {
    std::unique_lock<std::mutex> guard(lock_);
    while (!stopping_) {
      // Unlocked while reading, so Stop can set its flag during a long device answer; its join
      // still waits for that reading to end.
      guard.unlock();
      Sample();
      guard.lock();
      // The predicate is tested before sleeping, so a stop raised during Sample is not missed. The
      // period runs from the end of a reading, not from its start.
      wake_.wait_for(guard, period, [this] { return stopping_; });
    }
  });
}

void PowerStatisticsSampler::Stop() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Not joinable when never started or already stopped, so repeated calls do nothing. The readers
  // must not call Stop, as a thread cannot join itself.
  if (worker_.joinable()) worker_.join();
}

PowerQuantities ReadPowerQuantities(WQKP4DeviceManager& devices) {
  PowerQuantities quantities;
  quantities.fill(kNaN);
  WQPowerBoard* board = IsReadingChosen("Stng/Common/BatStatTest/ReadADCPowerBoard") ? devices.GetPowerBoard() : nullptr;
  if (board != nullptr) {
    std::array<double, 16> readings{};
    if (board->IsConnected()) {
      if (board->GetAnalogReadings(readings)) {
        // Raw tenths and hundredths become units: 253 gives 25.3 degrees, and 1234 on the external
        // input gives 12.34 volts.
        quantities[kBatteryTemperatureLeft] = readings[kBatteryTemperatureChannelA] * 0.1;
        quantities[kBatteryTemperatureRight] = readings[kBatteryTemperatureChannelB] * 0.1;
        quantities[kExternalVoltage] = readings[kExternalInputChannel] * 0.01;
      }
    } else {
      quantities[kExternalVoltage] = board->GetDummyModel().GetExternalSupply() * 0.01;
    }
  }
  SystemState& state = devices.GetSystemState();
  if (IsReadingChosen("Stng/Common/BatStatTest/ReadGNSSInfo") && state.IsGnssBoardReady()) quantities[kGnssTemperature] = state.boardTemperature.load();
  return quantities;
}

PowerQuantities ReadSlowPowerQuantities(WQKP4DeviceManager& devices) {
  PowerQuantities quantities;
  quantities.fill(kNaN);
  if (IsReadingChosen("Stng/Common/BatStatTest/ReadComBoard")) {
    if (WQComBoard* board = devices.GetComBoard()) {
      const std::wstring text = board->GetTemperatureText();
      wchar_t* end = nullptr;
      const double degrees = std::wcstod(text.c_str(), &end);
      // An unmoved end pointer means the text has no leading number, and the quantity stays NaN
      // instead of becoming a false 0.
      if (end != text.c_str() && std::isfinite(degrees)) quantities[kComBoardTemperature] = degrees;
    }
  }
  if (IsReadingChosen("Stng/Common/BatStatTest/ReadWinCETemp_System")) {
    double degrees = 0.0;
    if (WinCeBoardModel* board = devices.GetWinCeBoardModel(); board != nullptr && board->GetTemperature(degrees))
      quantities[kWinCeTemperature] = degrees;
  }
  return quantities;
}
