#pragma once
// The samples of one spectrum reading: per band three float sequences of equal length (a sample
// never received is NaN), collected in a map by band and shared by the listener and snapshots.

#include <map>
#include <memory>
#include <vector>

#include "SpectrumModel/FrequencyBand.h"

namespace Gnss {
namespace Spectrum {

class SpectrumData {
 public:
  // Every element of the three sequences, old and new, becomes NaN at the new length.
  void Reset(std::size_t count);
  // Throws std::out_of_range at or beyond the length, before anything is stored.
  void SetSample(std::size_t index, float first, float second, float third);
  void Clear();
  std::size_t Size() const { return first_.size(); }

  const std::vector<float>& First() const { return first_; }
  const std::vector<float>& Second() const { return second_; }
  const std::vector<float>& Third() const { return third_; }
  // Ascending frequency for a band read high to low.
  void Reverse();

 private:
  std::vector<float> first_, second_, third_;
};

}  // namespace Spectrum
}  // namespace Gnss

using SpectrumCollection = std::map<EFrequencyBand, Gnss::Spectrum::SpectrumData>;
using SpectrumCollectionPtr = std::shared_ptr<SpectrumCollection>;

// GPS L1's number of sample points; 0 without a collection or without GPS L1.
int CountSamples(const SpectrumCollectionPtr& collection);
// The ASIC frequency x 50, truncated toward zero.
int ExpectedSampleCount(double asicFrequency);
// A collection whose GPS L1 holds exactly the expected number of samples.
bool IsCollectionComplete(const SpectrumCollectionPtr& collection, double asicFrequency);
inline int GetSpectrumSampleCount(const SpectrumCollectionPtr& collection) { return CountSamples(collection); }
inline int GetExpectedSampleCount(double asicFrequency) { return ExpectedSampleCount(asicFrequency); }
inline bool IsSpectrumComplete(const SpectrumCollectionPtr& collection, double asicFrequency) {
  return IsCollectionComplete(collection, asicFrequency);
}
