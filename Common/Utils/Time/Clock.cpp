#include "Utils/Time/Clock.h"

#include <ctime>

namespace Util {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

struct ClockChoice {
  TimeMsForm form;
  int shift;
  std::uint64_t frequency;
};

const ClockChoice& Choice() {
  static const ClockChoice choice = [] {
    std::int64_t frequency = 0;
    GetPerformanceFrequency(frequency);
    ClockChoice c{TimeMsForm::Division, 0, static_cast<std::uint64_t>(frequency)};
    c.form = SelectTimeMsForm(c.frequency, c.shift);
    return c;
  }();
  return choice;
}

}  // namespace

bool QueryPerformanceCount(std::int64_t& count) {
  timespec ts{};
  if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return false;
  count = static_cast<std::int64_t>(ts.tv_sec) * kNanosecondsPerSecond + ts.tv_nsec;
  return true;
}

bool GetPerformanceFrequency(std::int64_t& frequency) {
  frequency = kNanosecondsPerSecond;
  return true;
}

int GetPerformanceFrequencyLog2() {
  std::int64_t frequency = 0;
  GetPerformanceFrequency(frequency);
  int exponent = 0;
  IsPowerOfTwo(static_cast<std::uint64_t>(frequency), exponent);
  return exponent;
}

bool IsPowerOfTwo(std::uint64_t value, int& exponent) {
  exponent = 0;
  while (exponent < 64 && (std::uint64_t(1) << exponent) < value) ++exponent;
  return exponent < 64 && value == (std::uint64_t(1) << exponent);
}

bool IsPowerOfTwo(std::uint64_t value) {
  int exponent = 0;
  return IsPowerOfTwo(value, exponent);
}

std::uint64_t CountToMsByDivision(std::uint64_t count, std::uint64_t frequency) {
  if (frequency == 0) return 0;
  return static_cast<std::uint64_t>(static_cast<unsigned __int128>(count) * 1000 / frequency);
}

std::uint64_t CountToMsByShift(std::uint64_t count, int shift) {
  return static_cast<std::uint64_t>((static_cast<unsigned __int128>(count) * 1000) >> shift);
}

TimeMsForm SelectTimeMsForm(std::uint64_t frequency, int& shift) {
  int exponent = 0;
  if (frequency != 0 && IsPowerOfTwo(frequency, exponent)) {
    shift = exponent;
    return TimeMsForm::Shift;
  }
  shift = 0;
  return TimeMsForm::Division;
}

std::int64_t GetTimeMsByDivision() {
  std::int64_t count = 0;
  QueryPerformanceCount(count);
  return static_cast<std::int64_t>(CountToMsByDivision(static_cast<std::uint64_t>(count), Choice().frequency));
}

std::int64_t GetTimeMsByShift() {
  std::int64_t count = 0;
  QueryPerformanceCount(count);
  return static_cast<std::int64_t>(
      CountToMsByShift(static_cast<std::uint64_t>(count), GetPerformanceFrequencyLog2()));
}

TimeMsFunction SelectTimeMsFunction() {
  return Choice().form == TimeMsForm::Shift ? &GetTimeMsByShift : &GetTimeMsByDivision;
}

std::uint64_t GetTimeMs() {
  std::int64_t count = 0;
  if (!QueryPerformanceCount(count)) return 0;
  const ClockChoice& choice = Choice();
  const auto unsignedCount = static_cast<std::uint64_t>(count);
  return choice.form == TimeMsForm::Shift ? CountToMsByShift(unsignedCount, choice.shift)
                                          : CountToMsByDivision(unsignedCount, choice.frequency);
}

std::int64_t GetPerformanceTimeMs() {
  std::int64_t count = 0;
  std::int64_t frequency = 0;
  if (!GetPerformanceFrequency(frequency) || frequency == 0) return 0;
  if (!QueryPerformanceCount(count)) return 0;
  return static_cast<std::int64_t>(
      CountToMsByDivision(static_cast<std::uint64_t>(count), static_cast<std::uint64_t>(frequency)));
}

std::uint32_t TickCount() { return static_cast<std::uint32_t>(GetTimeMs()); }

}  // namespace Util
