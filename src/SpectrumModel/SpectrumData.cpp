#include "SpectrumModel/SpectrumData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Gnss {
namespace Spectrum {

void SpectrumData::Reset(std::size_t count) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (std::vector<float>* values : {&first_, &second_, &third_}) values->assign(count, nan);
}

void SpectrumData::SetSample(std::size_t index, float first, float second, float third) {
  if (index >= first_.size() || index >= second_.size() || index >= third_.size())
    throw std::out_of_range("spectrum sample index beyond the band's samples");
  first_[index] = first;
  second_[index] = second;
  third_[index] = third;
}

void SpectrumData::Clear() {
  first_.clear();
  second_.clear();
  third_.clear();
}

void SpectrumData::Reverse() {
  for (std::vector<float>* values : {&first_, &second_, &third_})
    std::reverse(values->begin(), values->end());
}

}  // namespace Spectrum
}  // namespace Gnss

int CountSamples(const SpectrumCollectionPtr& collection) {
  if (!collection) return 0;
  const auto band = collection->find(Gnss::FrequencyBand::GPSL1);
  return band == collection->end() ? 0 : static_cast<int>(band->second.Size());
}

int ExpectedSampleCount(double asicFrequency) {
  const double count = asicFrequency * 50.0;
  // Outside int (a garbage reply) there is no sensible count.
  if (!(count > std::numeric_limits<int>::min() && count < std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(count);
}

bool IsCollectionComplete(const SpectrumCollectionPtr& collection, double asicFrequency) {
  return collection && CountSamples(collection) == ExpectedSampleCount(asicFrequency);
}
