/*
 * Keeps a list of captioned bands and a current index that wraps when stepped. Assign replaces the
 * list but not the index, so the index may lie past the end; Current then falls back to the
 * default entry.
 */
#include "Screens/SpectrumScreens/BandSelector.h"

#include "SpectrumModel/FrequencyBand.h"

namespace SpectrumScreens {

namespace {

// The entry the list starts with and the one an index out of range gives.
const BandSelector::Item kDefaultBand{L"", 0};

}  // namespace

BandSelector::BandSelector() : items_(1, kDefaultBand) {}

void BandSelector::Assign(const std::vector<int>& bands) {
  items_.clear();
  for (int band : bands) items_.push_back({GetFrequencyBandCaption(static_cast<EFrequencyBand>(band)), band});
}

const BandSelector::Item& BandSelector::Current() const {
  return index_ < items_.size() ? items_[index_] : kDefaultBand;
}

void BandSelector::Next() {
  if (items_.empty()) return;
  // With three items, index 2 becomes 3 and wraps to 0; an index left beyond a shortened list also
  // returns to 0.
  ++index_;
  if (index_ >= items_.size()) index_ = 0;
}

void BandSelector::Previous() {
  if (items_.empty()) return;
  index_ = index_ == 0 ? static_cast<unsigned>(items_.size() - 1) : index_ - 1;
}

void BandSelector::Select(unsigned index) {
  // An index out of range leaves the selection unchanged.
  if (index < items_.size()) index_ = index;
}

bool BandSelector::IndexOfBand(int band, unsigned& index) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].band == band) {
      index = static_cast<unsigned>(i);
      return true;
    }
  }
  return false;
}

}  // namespace SpectrumScreens
