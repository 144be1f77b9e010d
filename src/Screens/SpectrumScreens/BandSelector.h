#pragma once
// The bands the spectrum analyzer steps through, with the selected one. Stepping wraps at both
// ends; an index beyond the list selects nothing and reads as the empty band.

#include <string>
#include <vector>

namespace SpectrumScreens {

class BandSelector {
 public:
  struct Item {
    std::wstring text;
    int band = 0;
  };

  BandSelector();

  // The index stays.
  void Assign(const std::vector<int>& bands);
  const Item& Current() const;
  void Next();
  void Previous();
  void Select(unsigned index);
  // The index of the band in the list; false when the list does not hold it.
  bool IndexOfBand(int band, unsigned& index) const;

  unsigned GetIndex() const { return index_; }
  std::size_t Size() const { return items_.size(); }

 private:
  std::vector<Item> items_;
  unsigned index_ = 0;
};

}  // namespace SpectrumScreens
