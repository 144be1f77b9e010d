#include "Screens/RadioScreens/UhfFrequencyList.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <limits>

#include "Core/Settings/SettingAccessors.h"

namespace RadioScreens {

namespace {

constexpr std::uint32_t kLowest = 406000000;
constexpr std::uint32_t kBand = 470000000 - kLowest;

}  // namespace

FrequencyCheck CheckUhfFrequency(const std::wstring& text) {
  // Read as a 32-bit long reads it: a number beyond its range is held at the nearest end, and a
  // negative one turns into a large unsigned value that fails the range.
  const long read = std::wcstol(text.c_str(), nullptr, 10);
  const auto held = std::int32_t(std::clamp<long>(read, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
  const auto hz = std::uint32_t(held);
  if (hz - kLowest > kBand) return FrequencyCheck::kRange;
  if (hz % 6250 != 0 && hz % 10000 != 0) return FrequencyCheck::kRaster;
  return FrequencyCheck::kValid;
}

std::wstring FrequencyCheckMessage(FrequencyCheck result) {
  switch (result) {
    case FrequencyCheck::kRange:
      return L"Invalid Frequency.\n The Frequency must be from 406000000 to 470000000 Hz.";
    case FrequencyCheck::kRaster:
      return L"Invalid Frequency.\n The Frequency must be divided on 6250 or 10000 Hz.";
    case FrequencyCheck::kValid:
      break;
  }
  return std::wstring();
}

std::string SlotSetting(int slot) { return "Stng/Communication/UHFModem/FrequencyList/Frequency" + std::to_string(slot); }

FrequencyCheck UhfFrequencyList::Load() {
  entries_.clear();
  for (int slot = 0; slot < kFrequencySlots; ++slot) {
    std::wstring text = Settings::GetValueTextById(SlotSetting(slot));
    if (text != L"0") entries_.push_back(std::move(text));
  }
  FrequencyCheck current = FrequencyCheck::kValid;
  Add(Settings::GetValueTextById(kUhfFrequencySetting), &current);
  Sort();
  return current;
}

void UhfFrequencyList::Save() const {
  for (int slot = 0; slot < kFrequencySlots; ++slot)
    Settings::SetValue<std::wstring>(SlotSetting(slot),
                                     std::size_t(slot) < entries_.size() ? entries_[std::size_t(slot)] : L"0",
                                     Settings::kDeferChange);
}

UhfFrequencyList::AddResult UhfFrequencyList::Add(const std::wstring& text, FrequencyCheck* check) {
  if (IsListed(text)) return AddResult::kListed;
  const FrequencyCheck checked = CheckUhfFrequency(text);
  if (check) *check = checked;
  if (checked != FrequencyCheck::kValid) return AddResult::kInvalid;
  if (entries_.size() >= std::size_t(kFrequencySlots)) return AddResult::kFull;
  entries_.push_back(text);
  Save();
  return AddResult::kAdded;
}

bool UhfFrequencyList::Edit(int index, const std::wstring& text, FrequencyCheck* check) {
  if (IsListed(text)) return false;
  const FrequencyCheck checked = CheckUhfFrequency(text);
  if (check) *check = checked;
  if (checked != FrequencyCheck::kValid) return false;
  if (index < 0 || std::size_t(index) >= entries_.size() || IsCurrent(entries_[std::size_t(index)])) return false;
  entries_[std::size_t(index)] = text;
  Save();
  return true;
}

bool UhfFrequencyList::Delete(int index) {
  if (index < 0 || std::size_t(index) >= entries_.size() || IsCurrent(entries_[std::size_t(index)])) return false;
  // The entry's slot holds the empty-slot mark until the next load closes the gap.
  entries_[std::size_t(index)] = L"0";
  Save();
  return true;
}

bool UhfFrequencyList::IsListed(const std::wstring& text) const {
  return std::find(entries_.begin(), entries_.end(), text) != entries_.end();
}

bool UhfFrequencyList::IsCurrent(const std::wstring& text) {
  return Settings::GetValueTextById(kUhfFrequencySetting) == text;
}

void UhfFrequencyList::Sort() { std::sort(entries_.begin(), entries_.end(), std::greater<std::wstring>()); }

UhfFrequencyList& GetUhfFrequencyList() {
  static UhfFrequencyList list;
  return list;
}

int& SelectedFrequencyIndex() {
  static int index = -1;
  return index;
}

}  // namespace RadioScreens
