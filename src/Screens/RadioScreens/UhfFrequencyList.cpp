#include "Screens/RadioScreens/UhfFrequencyList.h"

#include <algorithm>
#include <cwctype>
#include <functional>

#include "Core/Settings/SettingAccessors.h"

namespace RadioScreens {

namespace {

constexpr std::uint32_t kLowest = 406000000;
constexpr std::uint32_t kHighest = 470000000;
constexpr std::size_t kDigits = 9;

std::wstring Trimmed(const std::wstring& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), [](wchar_t c) { return std::iswspace(c); });
  const auto last = std::find_if_not(text.rbegin(), text.rend(), [](wchar_t c) { return std::iswspace(c); }).base();
  return first < last ? std::wstring(first, last) : std::wstring();
}

}  // namespace

CheckedFrequency CheckUhfFrequency(const std::wstring& text) {
  CheckedFrequency checked;
  const std::wstring digits = Trimmed(text);
  if (digits.size() != kDigits || !std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
    return checked;
  const std::uint32_t hz = std::uint32_t(std::stoul(digits));
  if (hz < kLowest || hz > kHighest) return checked;
  if (hz % 6250 != 0 && hz % 10000 != 0) {
    checked.result = FrequencyCheck::kRaster;
    return checked;
  }
  checked.result = FrequencyCheck::kValid;
  checked.canonical = digits;
  return checked;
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
    const std::wstring text = Settings::GetValueTextById(SlotSetting(slot));
    if (text == L"0") continue;
    // A slot set elsewhere (a recalled settings file) that the radio could not take is not listed.
    const CheckedFrequency checked = CheckUhfFrequency(text);
    if (checked.result == FrequencyCheck::kValid) entries_.push_back(checked.canonical);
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
  const CheckedFrequency checked = CheckUhfFrequency(text);
  if (check) *check = checked.result;
  if (checked.result != FrequencyCheck::kValid) return AddResult::kInvalid;
  if (IsListed(checked.canonical)) return AddResult::kListed;
  if (entries_.size() >= std::size_t(kFrequencySlots)) return AddResult::kFull;
  entries_.push_back(checked.canonical);
  Save();
  return AddResult::kAdded;
}

bool UhfFrequencyList::Edit(int index, const std::wstring& text, FrequencyCheck* check) {
  if (IsListed(text)) return false;
  const CheckedFrequency checked = CheckUhfFrequency(text);
  if (check) *check = checked.result;
  if (checked.result != FrequencyCheck::kValid || IsListed(checked.canonical)) return false;
  if (index < 0 || std::size_t(index) >= entries_.size() || IsCurrent(entries_[std::size_t(index)])) return false;
  entries_[std::size_t(index)] = checked.canonical;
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

bool UhfFrequencyList::IsCurrent(const std::wstring& canonical) {
  return CheckUhfFrequency(Settings::GetValueTextById(kUhfFrequencySetting)).canonical == canonical;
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
