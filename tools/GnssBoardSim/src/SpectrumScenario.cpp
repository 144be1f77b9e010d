#include "SpectrumScenario.h"

#include <cmath>

#include "ByteWriter.h"

namespace GnssSim {
namespace {

constexpr int kBands = 6;

}  // namespace

std::string ParseSpectrumLine(std::istringstream& in, SpectrumScenario& spectrum) {
  std::string what;
  int value = 0;
  if (!(in >> what >> value)) return "spectrum needs a kind and a number";
  if (what == "rate" && value > 0) {
    spectrum.samplesPerEpoch = value;
  } else if (what == "stall" && value >= 0) {
    spectrum.stallAfter = value;
  } else if (what == "skip" && value >= 0) {
    spectrum.skipIndex = value;
  } else if (what == "short" && value >= 0) {
    spectrum.shortIndex = value;
  } else {
    return "spectrum: unknown kind or value '" + what + "'";
  }
  return "";
}

std::string SpectrumSampleBody(int index, int count) {
  ByteWriter w;
  w.U16(static_cast<std::uint16_t>(index)).U16(static_cast<std::uint16_t>(count - 1)).U8(kBands).U8(0);
  // A smooth noise floor per band with a carrier bump in the middle of the sweep; the first band
  // dips below zero at its edge, which the board reports as a negative level.
  const double middle = count / 2.0;
  for (int band = 0; band < kBands; ++band) {
    const double distance = std::fabs(index - middle) / (count > 0 ? count : 1);
    const int level = static_cast<int>(200 + 20 * band + 150 * std::exp(-distance * 40)) - (band == 0 && index == 0 ? 400 : 0);
    w.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(level)));
  }
  for (int band = 0; band < kBands; ++band) w.U8(static_cast<std::uint8_t>(40 + band));
  for (int band = 0; band < kBands; ++band) w.U8(static_cast<std::uint8_t>(60 + (index + band) % 8));
  return w.Bytes();
}

std::vector<std::string> SpectrumSweep::Next(const SpectrumScenario& scenario, double asicFrequency) {
  std::vector<std::string> bodies;
  if (!running_) return bodies;
  const int count = static_cast<int>(asicFrequency * 50);
  const int end = scenario.stallAfter >= 0 && scenario.stallAfter < count ? scenario.stallAfter : count;
  // A skipped sample leaves the sweep one short: the board numbers the rest on from it.
  const bool skipping = scenario.skipIndex >= 0 && scenario.skipIndex < count;
  const int sweepCount = skipping ? count - 1 : count;
  for (int sent = 0; next_ < end && sent < scenario.samplesPerEpoch; ++next_, ++sent) {
    if (skipping && next_ == scenario.skipIndex) continue;
    const int index = skipping && next_ > scenario.skipIndex ? next_ - 1 : next_;
    std::string body = SpectrumSampleBody(index, sweepCount);
    if (next_ == scenario.shortIndex) body.resize(6 + 3 * kBands);
    bodies.push_back(std::move(body));
  }
  return bodies;
}

}  // namespace GnssSim
