#include "SpectrumModel/SpectrumCalibration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "SpectrumModel/ReceiverParameterList.h"

namespace WQRM {
namespace {

constexpr int kTimeoutMs = 3000;
constexpr int kReplyOk = 1;

const char* ParameterOf(int antenna) { return antenna == 1 ? "/par/spectr/calib" : "/par/spectr/calibext"; }

// The item's leading decimal integer, as the receiver's own conversion reads it: an item without
// one counts 0, which the spectrum reader takes for "no correction".
int TenthsOf(const std::string& item) {
  const long long value = std::strtoll(item.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

double InternalAntennaOffset(int band) {
  static const double offsets[] = {1.9, 1.3, 1.2, 1.9, 1.4, 1.5};
  return band >= 1 && band <= 6 ? offsets[band - 1] : 0.0;
}

bool BuildCalibrationVector(const IFSpectrumSnapshot& snapshot, std::vector<double>& out) {
  out.clear();
  for (int band = Gnss::FrequencyBand::kFirstBand; band <= Gnss::FrequencyBand::kLastBand; ++band) {
    double value = snapshot.GetAgcMean(static_cast<EFrequencyBand>(band));
    if (std::isnan(value)) break;
    if (snapshot.IsInternalAntenna()) value += InternalAntennaOffset(band);
    out.push_back(value);
  }
  return !out.empty();
}

bool ReadSpectrumCalibration(ReceiverModelPtr model, int antenna, std::vector<double>& out) {
  out.clear();
  std::vector<std::string> items;
  if (!ReadParameterList(std::move(model), ParameterOf(antenna), &items) || items.empty())
    return false;
  for (const std::string& item : items) {
    out.push_back(TenthsOf(item) * 0.1);
  }
  return true;
}

bool WriteSpectrumCalibration(ReceiverModelPtr model, int antenna, const std::vector<double>& values) {
  if (values.empty() || !model) return false;
  std::size_t written = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double tenths = std::floor(values[i] * 10.0 + 0.5);
    if (!(tenths >= std::numeric_limits<int>::min() && tenths <= std::numeric_limits<int>::max())) break;
    const std::string path = std::string(ParameterOf(antenna)) + "/" + std::to_string(i);
    const std::string text = std::to_string(static_cast<int>(tenths));
    if (model->SetParameter(path.c_str(), text.c_str(), kTimeoutMs, nullptr) != kReplyOk) break;
    ++written;
  }
  return written == values.size();
}

}  // namespace WQRM
